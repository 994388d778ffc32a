/*
 * Drives the layout picker as a real widget and compares what it shows with expected grid
 * positions and emitted layout ids. Entries come into being when the picker shows or when
 * MakeEntries runs, so a test sets its list with SetLayoutList first and looks for buttons
 * afterwards. The helpers find widgets by object name and read their hidden flag, which works
 * whether or not the picker itself is on screen. A fresh service and a login precede each test,
 * because the custom section depends on layouts stored there.
 */
#include "testenv.h"
#include "testmain.h"

#include "video/playctrllayout.h"

#include "SimControl.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QtTest>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

namespace {

// "row,column" of the entry whose button has that name, "-" when hidden.
QString Place(PlayCtrlLayout& picker, const char* szButton)
{
    // Entries that were never placed have no parent: hidden.
    auto* btn = picker.findChild<QPushButton*>(QLatin1String(szButton));
    if (!btn)
        return QStringLiteral("-");
    QWidget* entry = btn->parentWidget();
    // isHidden reads the entry's own flag, not whether its ancestors are on screen, so the answer
    // also holds for a picker that was never shown.
    if (entry->isHidden())
        return QStringLiteral("-");
    auto* grid = picker.findChild<QGridLayout*>(QStringLiteral("gridLayout"));
    const int idx = grid->indexOf(entry);
    // The index must be checked first: getItemPosition leaves r and c unset for an index outside
    // the grid.
    if (idx < 0)
        return QStringLiteral("not placed");
    int r, c, rs, cs;
    grid->getItemPosition(idx, &r, &c, &rs, &cs);
    return QStringLiteral("%1,%2").arg(r).arg(c);
}

int ShownEntries(PlayCtrlLayout& picker)
{
    auto* grid = picker.findChild<QGridLayout*>(QStringLiteral("gridLayout"));
    int n = 0;
    // A grid item can be a spacer or a nested layout, for which widget() is null; such items count
    // as 0.
    for (int i = 0; i < grid->count(); ++i)
        n += grid->itemAt(i)->widget() && !grid->itemAt(i)->widget()->isHidden() ? 1 : 0;
    return n;
}

QWidget* CustomSection(PlayCtrlLayout& picker)
{
    return picker.findChild<QWidget*>(QStringLiteral("widget"));
}

} // namespace

// The layout picker: which entries it shows where, what it emits, and the
// custom layouts of the service.
class TestPlayCtrlLayout : public QObject
{
    Q_OBJECT
private slots:
    // QtTest runs this before every test function and every data row, so a layout stored by one
    // test, such as slot 24 in customSection, is not carried into the next.
    void init()
    {
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
    }

    void defaultListIsTwoRowsOfNine()
    {
        PlayCtrlLayout picker(nullptr, true);
        QCOMPARE(picker.objectName(), QStringLiteral("PopWindBackgroud"));
        QCOMPARE(int(picker.windowFlags()), 2051);
        // The entries are made when the picker first shows.
        QCOMPARE(ShownEntries(picker), 0);
        picker.show();
        QCOMPARE(ShownEntries(picker), 18);
        QCOMPARE(Place(picker, "ScreenMN"), QStringLiteral("-"));
        QCOMPARE(Place(picker, "btnScreen2"), QStringLiteral("-"));
        QCOMPARE(Place(picker, "btnScreen5_1"), QStringLiteral("-"));
        QCOMPARE(Place(picker, "btnScreen1"), QStringLiteral("0,0"));
        QCOMPARE(Place(picker, "btnScreen9"), QStringLiteral("0,8"));
        QCOMPARE(Place(picker, "btnScreen10_1"), QStringLiteral("1,0"));
        // With nine columns, "1,8" is position 1 * 9 + 8 = 17 counted from 0, the last of the 18
        // shown entries.
        QCOMPARE(Place(picker, "btnScreen64"), QStringLiteral("1,8"));
    }

    void listsOfEntries_data()
    {
        QTest::addColumn<QList<int>>("list");
        QTest::addColumn<QStringList>("places"); // MN, 1, 4, 9, 16
        QTest::addColumn<int>("shown");
        // M*N takes row 0 for itself and the other four fill two columns below it. "shown" leaves
        // M*N out, so five placed entries give 4.
        QTest::newRow("M*N first") << QList<int>{21, 0, 3, 11, 15} << QStringList{"0,0", "1,0", "1,1", "2,0", "2,1"} << 4;
        // Id 3 given twice still yields one entry at "0,0", and 25 adds none, so one entry is
        // shown.
        QTest::newRow("duplicates count") << QList<int>{3, 3, 25} << QStringList{"-", "-", "0,0", "-", "-"} << 1;
        QTest::newRow("empty") << QList<int>{} << QStringList{"-", "-", "-", "-", "-"} << 0;
        QTest::newRow("-1 dropped") << QList<int>{-1, 15, -1} << QStringList{"-", "-", "-", "-", "0,0"} << 1;
    }
    void listsOfEntries()
    {
        QFETCH(QList<int>, list);
        QFETCH(QStringList, places);
        PlayCtrlLayout picker(nullptr, false);
        QList<VIDEO_LAYOUT_E> layouts;
        for (int id : list)
            layouts << static_cast<VIDEO_LAYOUT_E>(id);
        picker.SetLayoutList(layouts);
        picker.MakeEntries();
        const char* names[] = {"ScreenMN", "btnScreen1", "btnScreen4", "btnScreen9", "btnScreen16"};
        for (int i = 0; i < 5; ++i)
            QCOMPARE(Place(picker, names[i]), places.at(i));
        // The grid count includes the M*N entry while the "shown" column does not, so one is taken
        // off when M*N has a place.
        QTEST(ShownEntries(picker) - (places.at(0) == QLatin1String("-") ? 0 : 1), "shown");
    }

    void choosingEmitsAndCloses_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("layout");
        QTest::newRow("second 5") << "btnScreen5_2" << 7;
        // The suffix in a button's name is not its id: btnScreen4_1 belongs to VIDEO_LAYOUT_4_2
        // and emits 4, while btnScreen4 emits 3.
        QTest::newRow("second 4") << "btnScreen4_1" << 4;
        QTest::newRow("first 4") << "btnScreen4" << 3;
        QTest::newRow("M*N") << "ScreenMN" << 21;
        QTest::newRow("64") << "btnScreen64" << 20;
    }
    void choosingEmitsAndCloses()
    {
        QFETCH(QString, button);
        PlayCtrlLayout picker(nullptr, false);
        picker.SetLayoutList({VIDEO_LAYOUT_M_N, VIDEO_LAYOUT_4, VIDEO_LAYOUT_4_2, VIDEO_LAYOUT_5_2, VIDEO_LAYOUT_64});
        picker.show();
        // Starts as true so that the last check can pass only if the handler really ran and saw a
        // hidden picker.
        bool visibleAtSignal = true;
        QList<int> got;
        connect(&picker, &PlayCtrlLayout::OnClickLayout, this, [&](VIDEO_LAYOUT_E id) {
            got << int(id);
            visibleAtSignal = picker.isVisible();
        });
        picker.findChild<QPushButton*>(button)->click();
        // The size is checked before at(0), which must not be called on an empty list.
        QCOMPARE(got.size(), 1);
        QTEST(got.at(0), "layout");
        QVERIFY(!visibleAtSignal); // hidden before the signal
    }

    void customSection()
    {
        // Slot 24 in use, but without windows: no entry.
        QCOMPARE(SimControl::StoreCustomLayout(24, 1, 1, 0, {-1}), 0);
        PlayCtrlLayout picker(nullptr, true);
        picker.show();
        // The second show must rebuild or reuse the section without adding to it; otherwise the
        // grid count and the number of edit buttons below would grow.
        picker.hide();
        picker.show();
        QVERIFY(!CustomSection(picker)->isHidden());
        auto* grid = picker.findChild<QGridLayout*>(QStringLiteral("gridlayout_custom"));
        QCOMPARE(grid->count(), 3); // "Edit", 22 and 23
        QCOMPARE(picker.findChildren<QPushButton*>(QStringLiteral("BtnCustomEdit")).size(), 1);
        QList<QString> counts;
        for (int i = 1; i < grid->count(); ++i)
            counts << grid->itemAt(i)->widget()->findChild<QLabel*>()->text();
        QCOMPARE(counts, (QList<QString>{"6", "10"}));

        QList<int> got;
        connect(&picker, &PlayCtrlLayout::OnClickLayout, this, [&got](VIDEO_LAYOUT_E id) { got << int(id); });
        // Item 0 is the edit entry, so item 2 is the second custom layout and its click must emit
        // 23.
        grid->itemAt(2)->widget()->findChild<QPushButton*>()->click();
        QCOMPARE(got, QList<int>{23});
    }

    void customSectionNotAllowed()
    {
        PlayCtrlLayout picker(nullptr, false);
        picker.show();
        // False as the second constructor argument hides the custom section, yet the ordinary
        // entries keep working: btnScreen16 still emits 15.
        QVERIFY(CustomSection(picker)->isHidden());
        QList<int> got;
        connect(&picker, &PlayCtrlLayout::OnClickLayout, this, [&got](VIDEO_LAYOUT_E id) { got << int(id); });
        picker.findChild<QPushButton*>(QStringLiteral("btnScreen16"))->click();
        QCOMPARE(got, QList<int>{15});
    }

    void losingActivationHides()
    {
        PlayCtrlLayout picker(nullptr, true);
        picker.show();
        int emitted = 0;
        connect(&picker, &PlayCtrlLayout::OnClickLayout, this, [&emitted] { ++emitted; });
        QEvent deactivate(QEvent::WindowDeactivate);
        // sendEvent delivers at once and does not take ownership, so the event can live on the
        // stack and the result can be checked without running the event loop.
        QApplication::sendEvent(&picker, &deactivate);
        QVERIFY(picker.isHidden());
        QCOMPARE(emitted, 0);
    }
};

// The .moc include that follows is needed because the Q_OBJECT class is defined in this source
// file and not in a header.
CORVANE_TEST(TestPlayCtrlLayout)
#include "tst_playctrllayout.moc"
