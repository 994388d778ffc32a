/*
 * Checks the kit's combo boxes against a reference box in the same window, and the preset box
 * against the simulated service. The pop-up tests open the reference first, note its position or
 * sizes, and then expect the kit's box to match or to differ by a known amount. Whether a pop-up
 * exists at all is seen from the frame found among the combo's children. The preset tests need the
 * service started and logged in to once before them, and an injected fault is cleared after each
 * test.
 */
#include "testenv.h"
#include "testmain.h"
#include "painttexts.h"

#include "widgets/custombasecombobox.h"

#include "ServiceManager.h"
#include "SimControl.h"

#include <QtTest/QtTest>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListView>
#include <QtWidgets/QStyledItemDelegate>
#include <QtWidgets/QTableWidget>

namespace {

// The simulated site's PTZ dome: third device, first video channel
// (channel ids carry the kind and index above the device id).
const CHN_ID kDome = (1LL << 32) | 3;
// A recorder's camera: no presets.
const CHN_ID kRecorderCam = (1LL << 32) | 1;

// Collects the row texts in order, so that a whole list can be compared at once, including the
// number of rows.
QStringList Items(QComboBox& combo)
{
    QStringList items;
    for (int i = 0; i < combo.count(); ++i)
        items << combo.itemText(i);
    return items;
}

// Qt keeps the pop-up in a private QFrame child of the combo box, so it is found by type. The
// result is null while no pop-up has been made, and two tests below rely on that.
QFrame* Container(QComboBox& combo)
{
    return combo.findChild<QFrame*>();
}

} // namespace

// The kit's combos: the pop-up's window, first-focus opening, preset reload
// from the service, identity-document codes.
class TestComboBox : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
    }

    // Runs after each test, also after a failed one, so a fault that was set but not used up
    // cannot reach the next test.
    void cleanup() { SimControl::ClearFaults(); }

    void popupIsFramelessAndOnePixelLower()
    {
        QWidget host;
        CustomBaseComboBox* kit = new CustomBaseComboBox(&host);
        QComboBox* plain = new QComboBox(&host);
        plain->move(0, 0);
        kit->move(0, 0);
        // The cast gives both entries the same type, without which the loop could not deduce one
        // for the braced list.
        for (QComboBox* c : {static_cast<QComboBox*>(kit), plain})
            c->addItems({QStringLiteral("Main"), QStringLiteral("Sub"), QStringLiteral("Third")});
        host.resize(300, 200);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));

        // Made when it first opens, not with the combo box.
        QVERIFY(!Container(*kit));

        plain->showPopup();
        // Both boxes sit at the same place with the same rows, so the two pop-ups differ in height
        // on the screen only by the kit's own shift.
        const int plainY = Container(*plain)->y();
        plain->hidePopup();
        kit->showPopup();
        QVERIFY(Container(*kit) && Container(*kit)->isVisible());
        const Qt::WindowFlags flags = Container(*kit)->windowFlags();
        QVERIFY(flags & Qt::FramelessWindowHint);
        QVERIFY(flags & Qt::NoDropShadowWindowHint);
        // The window type shares its bits with the flags. Adding the frameless and shadow hints
        // must leave it exactly a pop-up, or it would no longer close and grab input as one.
        QCOMPARE(flags & Qt::WindowType_Mask, Qt::Popup);
        QVERIFY(Container(*kit)->testAttribute(Qt::WA_TranslucentBackground));
        QCOMPARE(Container(*kit)->y(), plainY + 1);
        kit->hidePopup();
    }

    // A list view laid out only when it opens: hidden, font changes do not
    // measure its items; open, it looks as a plain list view does.
    void listLaidOutWhenOpen()
    {
        QWidget host;
        auto* lazy = new CustomBaseComboBox(&host);
        lazy->UseListView();
        auto* plain = new CustomBaseComboBox(&host);
        // The reference is the same kit class with an ordinary list view, so a difference can come
        // only from the lazy view.
        plain->setView(new QListView(plain));
        const QStringList items{QStringLiteral("English"), QStringLiteral("A much longer name"), QStringLiteral("Third")};
        for (QComboBox* c : {static_cast<QComboBox*>(lazy), static_cast<QComboBox*>(plain)})
            c->addItems(items);
        host.resize(300, 200);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QFont font = host.font();
        font.setPixelSize(19);
        // The new font passes from the host to both boxes and their lists, which would make an
        // ordinary view measure its rows again.
        host.setFont(font);
        QCoreApplication::processEvents();
        const QModelIndex last = lazy->model()->index(2, 0);
        // An empty rectangle for the last row shows that the closed list has not been laid out.
        QVERIFY(lazy->view()->visualRect(last).isEmpty());

        plain->showPopup();
        // Heights are noted while the reference is open, and later compared row by row with those
        // of the lazy list.
        QList<int> heights;
        for (int row = 0; row < items.size(); ++row)
            heights << plain->view()->visualRect(plain->model()->index(row, 0)).height();
        const QSize plainPopup = Container(*plain)->size();
        plain->hidePopup();
        lazy->showPopup();
        QVERIFY(!lazy->view()->visualRect(last).isEmpty());
        for (int row = 0; row < items.size(); ++row)
            QCOMPARE(lazy->view()->visualRect(lazy->model()->index(row, 0)).height(), heights.at(row));
        QCOMPARE(Container(*lazy)->size(), plainPopup);
        lazy->hidePopup();
        // Open again after a change while closed: laid out anew.
        lazy->addItem(QStringLiteral("Fourth"));
        lazy->showPopup();
        // Row 3 was added while the list was closed. A layout kept from the first opening would
        // have no rectangle for it.
        QVERIFY(!lazy->view()->visualRect(lazy->model()->index(3, 0)).isEmpty());
        lazy->hidePopup();
    }

    // A plain list made as it first opens: nothing of the pop-up before,
    // then the same list as one given at once, with the choice it makes.
    void plainListMadeOnOpen()
    {
        QWidget host;
        auto* late = new CustomBaseComboBox(&host);
        late->UsePlainListOnOpen();
        auto* atOnce = new CustomBaseComboBox(&host);
        atOnce->setView(new QListView(atOnce));
        atOnce->move(0, 100);
        const QStringList items{QStringLiteral("1[Disk]"), QStringLiteral("2[A much longer resource]"), QStringLiteral("3")};
        for (QComboBox* c : {static_cast<QComboBox*>(late), static_cast<QComboBox*>(atOnce)})
            c->addItems(items);
        host.resize(300, 200);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QVERIFY(!Container(*late));
        // The closed box must take the same room in a layout as one that already has its list, so
        // its size hint may not depend on the view.
        QCOMPARE(late->sizeHint(), atOnce->sizeHint());

        atOnce->showPopup();
        const QSize popup = Container(*atOnce)->size();
        const int rowHeight = atOnce->view()->visualRect(atOnce->model()->index(1, 0)).height();
        atOnce->hidePopup();
        late->showPopup();
        QVERIFY(Container(*late) && Container(*late)->isVisible());
        // Comparing meta-objects demands exactly this class, where a cast would also accept a
        // class derived from it. The delegate is checked the same way.
        QCOMPARE(late->view()->metaObject(), &QListView::staticMetaObject);
        QCOMPARE(late->view()->itemDelegate()->metaObject(), &QStyledItemDelegate::staticMetaObject);
        QCOMPARE(late->view()->visualRect(late->model()->index(1, 0)).height(), rowHeight);
        QCOMPARE(Container(*late)->size(), popup);
        // The signal has more than one overload in Qt 5, so the int version is picked explicitly.
        QSignalSpy activated(late, QOverload<int>::of(&QComboBox::activated));
        const QRect row = late->view()->visualRect(late->model()->index(2, 0));
        // An item view gets its mouse events through its viewport, and visualRect gives viewport
        // coordinates, so the click goes there.
        QTest::mouseClick(late->view()->viewport(), Qt::LeftButton, {}, row.center());
        QCOMPARE(activated.count(), 1);
        QCOMPARE(late->currentText(), QStringLiteral("3"));
        // The list stays the one made at the first opening.
        QAbstractItemView* view = late->view();
        late->showPopup();
        // The same pointer shows that the second opening did not build another view, so settings
        // made on the view are kept.
        QCOMPARE(late->view(), view);
        late->hidePopup();
    }

    void streamComboOpensOnFirstFocusOnly()
    {
        QWidget host;
        StreamComobox* combo = new StreamComobox(&host);
        combo->addItems({QStringLiteral("Main"), QStringLiteral("Sub")});
        QLineEdit* other = new QLineEdit(&host);
        other->move(0, 50);
        host.show();
        // Focus events reach a widget only while its window is active, so the test waits for that
        // and not just for the window to be shown.
        QVERIFY(QTest::qWaitForWindowActive(&host));
        QCOMPARE(combo->focusPolicy(), Qt::ClickFocus);

        combo->setFocus(Qt::MouseFocusReason);
        QTRY_VERIFY(Container(*combo)->isVisible());
        combo->hidePopup();
        QTRY_VERIFY(!Container(*combo)->isVisible());

        // Moving the focus away first makes the next call a real second focus-in; setting focus on
        // a widget that already has it would send nothing.
        other->setFocus();
        combo->setFocus(Qt::MouseFocusReason);
        // Gives an opening put off to the event loop the chance to happen before its absence is
        // checked.
        QCoreApplication::processEvents();
        QVERIFY(!Container(*combo)->isVisible());
    }

    void presetsReloadAtEveryOpening()
    {
        PresetComboBox combo(kDome, nullptr);
        QCOMPARE(combo.count(), 0);
        combo.showPopup();
        combo.hidePopup();
        // Row 0 is a blank choice carrying the value 0, so preset n stands in row n with n as its
        // data: row 3 is preset 3.
        QCOMPARE(Items(combo), QStringList({" ", "1[Main Entrance]", "2[Reception Desk]", "3[Lift Lobby]", "4[Stairwell]",
                                            "5[Café Corner]", "6[Atrium Overview]", "7[Loading Door]", "8[大堂全景]"}));
        QCOMPARE(combo.itemData(0).toInt(), 0);
        QCOMPARE(combo.itemData(3).toInt(), 3);

        // The choice survives a reopening while its text is unchanged.
        combo.setCurrentIndex(3);
        combo.showPopup();
        combo.hidePopup();
        QCOMPARE(combo.currentText(), QStringLiteral("3[Lift Lobby]"));

        // When the service no longer lists it, nothing is chosen and only
        // the blank row is left.
        SimControl::FailNext("PtzGetPresetList", 2018);
        combo.showPopup();
        combo.hidePopup();
        QCOMPARE(Items(combo), QStringList({" "}));
        // The blank row is there but is not chosen in place of the lost preset.
        QCOMPARE(combo.currentIndex(), -1);
    }

    void cameraWithoutPresets()
    {
        PresetComboBox combo(kRecorderCam, nullptr);
        combo.showPopup();
        combo.hidePopup();
        // An empty preset list still gives the blank row.
        QCOMPARE(Items(combo), QStringList({" "}));
    }

    void idTypes_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("readBack");
        QTest::newRow("ID card") << 0 << 0 << 0;
        QTest::newRow("passport") << 2 << 1 << 2;
        QTest::newRow("licence") << 3 << 2 << 3;
        // Codes are not row numbers: 99 is stored in row 3 and must be read back as 99.
        QTest::newRow("other") << 99 << 3 << 99;
        // Code 1 has no row, so nothing is selected. Reading back then gives 0, the same value as
        // for an ID card, so a caller cannot tell the two apart from GetIdType alone.
        QTest::newRow("unknown") << 1 << -1 << 0;
    }

    void idTypes()
    {
        QFETCH(int, code);
        CbxIdType combo(nullptr);
        QCOMPARE(Items(combo), QStringList({"ID Card", "Passport", "Driver's License", "Other"}));
        combo.SetIdType(code);
        QTEST(combo.currentIndex(), "row");
        QTEST(combo.GetIdType(), "readBack");
    }

    // A choice wider than the box shows cut with an ellipsis, never
    // mid-letter; one that fits shows whole.
    void wideChoiceIsElided()
    {
        CustomBaseComboBox box(nullptr);
        box.addItems({QStringLiteral("Comparison Record"), QStringLiteral("All")});
        box.setFixedWidth(90);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        // Renders the box onto a device that records the text drawn instead of pixels, and joins
        // the pieces with a bar. The result is what was really painted, not what currentText
        // holds.
        const auto painted = [&box] {
            PaintTexts::Device device;
            box.render(&device);
            QStringList texts;
            for (const PaintTexts::Painted& p : device.Texts())
                texts << p.strText;
            return texts.join(QLatin1Char('|'));
        };
        const QString wide = painted();
        QVERIFY2(wide.contains(QChar(0x2026)) && !wide.contains(QLatin1String("Comparison Record")), qPrintable(wide));
        // The shortened text must also fit: an ellipsis alone would not show that enough was cut
        // for the box of 90 pixels.
        QVERIFY2(box.fontMetrics().horizontalAdvance(wide) < box.width(), qPrintable(wide));
        box.setCurrentIndex(1);
        QCOMPARE(painted(), QStringLiteral("All"));
    }
};

CORVANE_TEST(TestComboBox)
#include "tst_combobox.moc"
