/*
 * Puts the alarm table's view, model and delegate together over one list of four alarms and checks
 * what a user would see or click. The model works through a pointer to the test's own list, so a
 * sort made through the model reorders that list, and expected values can be read straight from
 * it. Filter tests change the model's level or type set and then call RefreshAll(), after which
 * the view's hidden rows and the header's check-all box give the result. The preview test works
 * through real mouse events instead and listens for the view's signal.
 */
#include "alarmtest.h"
#include "testenv.h"
#include "testmain.h"

#include "alarms/alarmrecord_model.h"

#include "framework/tableviewheaderex.h"

#include <QtTest/QAbstractItemModelTester>
#include <QtWidgets/QHeaderView>

using namespace AlarmTest;

// The table of the alarm lists: cells, level and type filter, check marks
// by alarm id with the header's check-all box, and the preview icon's area.
class TestAlarmTable : public QObject
{
    Q_OBJECT
private:
    // Fixtures keep a pointer to this list, so it has to outlive them. init() refills it, so an
    // order left by a sort does not reach the next test.
    QList<CAlarmBean> list;

    struct Fixture
    {
        // Members are built in the order they are declared, so view must stay first: the other two
        // take its address. Destruction runs the other way round, and the view outlives both.
        explicit Fixture(QList<CAlarmBean>* pList) : view(), model(&view, pList), delegate(&view, pList, &view)
        {
            view.setModel(&model);
            view.setItemDelegate(&delegate);
            // Connected before the first RefreshAll(), so a check-all state reported during that
            // refresh already reaches the header.
            QObject::connect(&model, &ModelEx::AllCheckedChanged, view.HeaderEx(), &TableViewHeaderEx::setbCheckedType);
            view.resize(900, 400);
            model.RefreshAll();
        }
        AlarmRecordViewEx view;
        ALarmRecordModelEx model;
        AlarmDelegate delegate;
    };

    // Filtered rows stay in the model and are only hidden in the view, so row numbers keep
    // matching the list's indexes.
    QList<int> VisibleRows(const Fixture& f) const
    {
        QList<int> rows;
        for (int r = 0; r < list.size(); ++r)
            if (!f.view.isRowHidden(r))
                rows << r;
        return rows;
    }

private slots:
    void initTestCase()
    {
        QCOMPARE(TestEnv::FreshService("alarms"), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
    }
    // QtTest runs this before each test function and each data row. The second and third alarms
    // are out of time order (08:00:03 before 08:00:02), which gives a sort something to move.
    void init()
    {
        // Ids past 32 bits, levels 0..3, one type outside every group.
        list = {MakeAlarm((1LL << 32) + 1, 501, 0, "2026-01-01 08:00:01", 1, "A-Cam 01", "NVR Building A"),
                MakeAlarm((1LL << 32) + 2, 601, 1, "2026-01-01 08:00:03", 2, "Input 1"),
                MakeAlarm((1LL << 32) + 3, 904, 2, "2026-01-01 08:00:02", 3, "Yard"),
                MakeAlarm((1LL << 32) + 4, 505, 3, "2026-01-01 08:00:04", 4, "B-Cam 02")};
    }

    void theModelIsConsistentAndShowsItsCells()
    {
        Fixture f(&list);
        // The tester also listens to the model's change signals, so it is kept alive across the
        // sort below and checks that too.
        QAbstractItemModelTester tester(&f.model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(f.model.columnCount(), 7);
        // The source cell adds the last MakeAlarm() argument in brackets. The second alarm was
        // made without one and shows its bare name.
        QCOMPARE(f.model.index(0, 2).data(ModelEx::kTextRole).toString(), QStringLiteral("A-Cam 01 [NVR Building A]"));
        QCOMPARE(f.model.index(1, 2).data(ModelEx::kTextRole).toString(), QStringLiteral("Input 1"));
        QCOMPARE(f.model.index(2, 3).data(ModelEx::kTextRole).toString(), QStringLiteral("Intrusion Detection"));
        QVERIFY(!f.model.index(0, 1).data(Qt::DisplayRole).isValid());
        // A row past the four alarms must answer with an invalid value, not read beyond the list.
        QVERIFY(!f.model.index(9, 1).data(ModelEx::kTextRole).isValid());
        f.model.sort(ALarmRecordModelEx::ColTime, Qt::DescendingOrder);
        // The owner's list itself is in table order.
        QCOMPARE(list.first().strAlarmTime, std::string("2026-01-01 08:00:04"));
        QCOMPARE(list.last().strAlarmTime, std::string("2026-01-01 08:00:01"));
    }

    void levelAndTypeFilter()
    {
        Fixture f(&list);
        // The rows have levels 0, 1, 2 and 3 in that order, so this set keeps rows 0 and 2.
        f.model.levelSet = {0, 2};
        f.model.RefreshAll();
        QCOMPARE(VisibleRows(f), (QList<int>{0, 2}));
        // A row must pass both sets. The types accept rows 0, 1 and 3, the levels rows 0 and 2,
        // which leaves row 0.
        f.model.typeSet = {501, 601, 505};
        f.model.RefreshAll();
        QCOMPARE(VisibleRows(f), (QList<int>{0}));
        // An empty level set hides all rows; it does not mean "no filter".
        f.model.levelSet.clear();
        f.model.RefreshAll();
        QCOMPARE(VisibleRows(f), QList<int>());
        // With nothing visible, no visible row is unchecked either, yet the box must stay clear.
        QVERIFY(!f.view.HeaderEx()->IsChecked());
    }

    void checkAllFollowsTheVisibleRows()
    {
        Fixture f(&list);
        // Row 3 has level 3 and is hidden, so the header's box depends on rows 0 to 2 alone.
        f.model.levelSet = {0, 1, 2};
        f.model.RefreshAll();
        for (int r : {0, 1})
            f.model.setData(f.model.index(r, 0), Qt::Checked, Qt::CheckStateRole);
        QVERIFY(!f.view.HeaderEx()->IsChecked());
        f.model.setData(f.model.index(2, 0), Qt::Checked, Qt::CheckStateRole);
        QVERIFY(f.view.HeaderEx()->IsChecked()); // every visible row checked
        f.model.setData(f.model.index(1, 0), Qt::Unchecked, Qt::CheckStateRole);
        QVERIFY(!f.view.HeaderEx()->IsChecked());
        // Some unchecked: the press checks exactly the visible rows.
        f.model.ToggleAllChecked();
        // Checked() answers with alarm ids, not rows, and the hidden fourth alarm must not be
        // among them.
        QCOMPARE(f.model.Checked(), (QList<qint64>{list[0].lAlarmId, list[1].lAlarmId, list[2].lAlarmId}));
        QVERIFY(f.model.IsAllChecked());
        // All checked: the press unchecks all.
        f.model.ToggleAllChecked();
        QVERIFY(f.model.Checked().isEmpty());
        QVERIFY(!f.model.IsAllChecked());
    }

    // Offsets are counted from the cell's left edge. Both ends are tested from each side, so the
    // icon answers from 21 to 43 inclusive.
    void thePreviewIconsArea_data()
    {
        QTest::addColumn<int>("dx");
        QTest::addColumn<bool>("opens");
        QTest::newRow("20: edge") << 20 << false;
        QTest::newRow("21") << 21 << true;
        QTest::newRow("43") << 43 << true;
        QTest::newRow("44: edge") << 44 << false;
    }
    void thePreviewIconsArea()
    {
        QFETCH(int, dx);
        QFETCH(bool, opens);
        Fixture f(&list);
        f.view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.view));
        const QRect cell = f.view.visualRect(f.model.index(1, ALarmRecordModelEx::ColPreview));
        const QPoint at(cell.left() + dx, cell.center().y());
        // Moving over the cell repaints it, which records where its icon is.
        QTest::mouseMove(f.view.viewport(), at);
        // The repaint has to be finished before the click, or the click would be judged without a
        // recorded icon area.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QSignalSpy spy(&f.view, &AlarmRecordViewEx::openPreviewSig);
        QTest::mouseClick(f.view.viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QCOMPARE(spy.count(), opens ? 1 : 0);
        if (opens)
            QCOMPARE(spy.first().first().toInt(), 1);
    }

    void hidingTheViewSaysSo()
    {
        Fixture f(&list);
        f.view.show();
        QSignalSpy spy(&f.view, &AlarmRecordViewEx::hideViewSig);
        f.view.hide();
        QCOMPARE(spy.count(), 1);
    }
};

CORVANE_TEST(TestAlarmTable)
#include "tst_alarmtable.moc"
