// The LPR page's live tab and record searches over the real service: a
// plate of a monitored library read at the gate reaching the match table,
// the strip and the alarm search; the strip's order by capture time; the
// alarm lists' bounds, filter and stepping; paging and failures of the
// searches; and the export read back by a reader of the test's own.
#include "answermodal.h"
#include "keypress.h"
#include "testenv.h"
#include "testmain.h"

#include "widgets/pop_info.h"
#include "vehicle/vehicle_livedetail.h"
#include "vehicle/vehicle_liveform.h"
#include "vehicle/vehicle_livetables.h"
#include "vehicle/vehicle_recorddetail.h"
#include "vehicle/vehicle_recordexport.h"
#include "vehicle/vehicle_recordsearch.h"
#include "vehicle/vehicleform.h"
#include "vehicle/vehicleplate.h"
#include "vehicle/vehicle_listitem.h"
#include "framework/customtablewdt.h"
#include "framework/recordkit.h"
#include "widgets/custombasecombobox.h"
#include "widgets/customcheck.h"
#include "widgets/customdatetimeedit.h"
#include "widgets/customedit.h"

#include "ServiceManager.h"
#include "SimControl.h"
#include "SvcResult.h"

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabWidget>

#include <memory>
#include <QtWidgets/QTableWidget>

namespace VehicleLiveTests {

CServiceManager* LiveSvc()
{
    return CServiceManager::GetInstance();
}

long long GateChannel()
{
    return TestEnv::ChannelId(TestEnv::DeviceId("Gate LPR Camera"), CHN_TYPE_VIDEO, 1);
}


CVehicleRecordLogInfo Record(COMMON_ID lId, N_TIME_T nTime, int nAlarm, CHN_ID lChn = 7)
{
    CVehicleRecordLogInfo r;
    r.lRecordId = lId;
    r.nSnapTime = nTime;
    r.nAlarmType = nAlarm;
    r.bPassing = true;
    r.lChnId = lChn;
    r.strPlateNo = "P" + std::to_string(lId);
    return r;
}

bool WaitQuery(VehicleRecordSearch* pPage)
{
    return QTest::qWaitFor([pPage] { return !pPage->IsQuerying(); }, 10000);
}

// RFC 4180 read by hand: quoted fields, doubled quotes, CRLF line ends.
QList<QStringList> ParseCsv(const QByteArray& bytes)
{
    const QString text = QString::fromUtf8(bytes);
    QList<QStringList> rows;
    QStringList row;
    QString field;
    bool quoted = false;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c == QLatin1Char('"') && i + 1 < text.size() && text[i + 1] == QLatin1Char('"')) {
                field += c;
                ++i;
            } else if (c == QLatin1Char('"')) {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == QLatin1Char('"')) {
            quoted = true;
        } else if (c == QLatin1Char(',')) {
            row << field;
            field.clear();
        } else if (c == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n')) {
            row << field;
            rows << row;
            row.clear();
            field.clear();
            ++i;
        } else {
            field += c;
        }
    }
    return rows;
}

} // namespace VehicleLiveTests

using namespace VehicleLiveTests;

class TestVehicleLive : public QObject
{
    Q_OBJECT

    QWidget m_host;

private slots:
    void initTestCase() { PopInfo::GetInstance()->pMainFrame = &m_host; }
    void cleanupTestCase() { PopInfo::GetInstance()->pMainFrame = nullptr; }
    void init()
    {
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
    }

    // All four permissions: five tabs in their order, the library first.
    void pageHoldsFiveTabs()
    {
        VehicleForm page;
        page.InitPage();
        QStringList titles;
        for (int i = 0; i < page.Tabs()->count(); ++i)
            titles << page.Tabs()->tabText(i);
        QCOMPARE(titles, (QStringList{"Vehicle Library Management", "Monitoring Task", "Realtime Monitoring", "Alarm Records",
                                      "Pass-Thru Records"}));
        QCOMPARE(page.Tabs()->currentIndex(), 0);
    }

    // A blacklisted plate at the gate: the match table's newest row, the
    // strip, and the alarm search by its plate; the table is never reset
    // for a new alarm, so the row the operator looks at stays selected.
    void monitoredPlateReachesTableAndSearch()
    {
        VehicleForm page;
        page.InitPage();
        VehicleLiveForm* live = page.LivePage();
        QAbstractItemModelTester tester(live->MatchTable()->model());
        QSignalSpy resets(live->MatchTable()->model(), &QAbstractItemModel::modelReset);
        const std::string plate = TestEnv::FirstPlateOf("Blacklist");
        QVERIFY(!plate.empty());
        QVERIFY(SimControl::InjectVehicleRecord(GateChannel(), plate) > 0);
        QVERIFY(SimControl::InjectVehicleRecord(GateChannel(), "STRANGER1") > 0);
        QVERIFY(QTest::qWaitFor([live] { return live->Strip()->count() == 2; }, 5000));
        QCOMPARE(live->MatchShown().size(), 1);
        QCOMPARE(live->MatchShown().front().strPlateNo, plate);
        QCOMPARE(live->MatchTable()->model()->index(0, 1).data(ModelEx::kTextRole).toString(), QString::fromStdString(plate));
        QCOMPARE(live->MatchTable()->currentIndex().row(), 0);
        QVERIFY(live->DetailPane()->isVisibleTo(live));
        // The selection fetched the scene into the shown record.
        QVERIFY(!live->MatchShown().front().oSnapPic.baData.isEmpty());
        // Another alarm with automatic refresh off: the selected record
        // stays selected, now one row down.
        live->AutoRefresh()->SetChecked(false);
        QVERIFY(SimControl::InjectVehicleRecord(GateChannel(), plate) > 0);
        QVERIFY(QTest::qWaitFor([live] { return live->MatchShown().size() == 2; }, 5000));
        QCOMPARE(live->MatchTable()->currentIndex().row(), 1);
        QCOMPARE(resets.count(), 0);

        VehicleRecordAlarm* alarms = page.AlarmPage();
        alarms->PlateInput()->SetPlateNo(plate);
        alarms->on_queryBtn_clicked();
        QVERIFY(WaitQuery(alarms));
        QVERIFY(alarms->Total() >= 2);
        QCOMPARE(alarms->Table()->item(0, 1)->text(), QString::fromStdString(plate));
        QCOMPARE(alarms->Table()->item(0, 1)->data(Qt::UserRole).toLongLong(), live->MatchShown().front().lRecordId);
    }

    // The first alarm opens the details pane with its picture at the pane's
    // size, not at the size of the pane while it was hidden.
    void firstAlarmPictureIsWhole()
    {
        VehicleForm page;
        page.resize(1400, 860);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        page.InitPage();
        VehicleLiveForm* live = page.LivePage();
        page.Tabs()->setCurrentWidget(live);
        QTRY_VERIFY(live->isVisible());
        QVERIFY(!live->DetailPane()->isVisibleTo(live));
        const std::string plate = TestEnv::FirstPlateOf("Blacklist");
        QVERIFY(SimControl::InjectVehicleRecord(GateChannel(), plate) > 0);
        QVERIFY(QTest::qWaitFor([live] { return live->MatchShown().size() == 1; }, 5000));
        QTRY_VERIFY(live->DetailPane()->isVisible());
        const QPixmap shown = live->DetailPicture()->pixmap(Qt::ReturnByValue);
        QVERIFY2(shown.height() >= 150, qPrintable(QStringLiteral("%1x%2").arg(shown.width()).arg(shown.height())));
    }

    // The strip orders by capture time as a number, newest first, keeps 20
    // and drops what is older than all it keeps; midnight changes nothing.
    void stripOrderAcrossMidnight()
    {
        VehicleLiveForm live;
        const N_TIME_T midnight = static_cast<N_TIME_T>(QDateTime(QDate(2026, 3, 1), QTime(0, 0)).toSecsSinceEpoch());
        live.AddLiveRecord(Record(1, midnight + 5, 2));
        live.AddLiveRecord(Record(2, midnight - 5, 2));
        live.AddLiveRecord(Record(3, midnight + 30, 2));
        live.AddLiveRecord(Record(4, midnight - 3600, 2));
        QStringList order;
        for (int i = 0; i < live.Strip()->count(); ++i)
            order << QString::fromStdString(static_cast<CustomVehicleListWidgetItem*>(live.Strip()->item(i))->m_oInfo.strPlateNo);
        QCOMPARE(order, (QStringList{"P3", "P1", "P2", "P4"}));
        for (int i = 0; i < 20; ++i)
            live.AddLiveRecord(Record(100 + i, midnight + 100 + i, 2));
        QCOMPARE(live.Strip()->count(), 20);
        auto plateAt = [&live](int nRow) {
            return static_cast<CustomVehicleListWidgetItem*>(live.Strip()->item(nRow))->m_oInfo.strPlateNo;
        };
        QCOMPARE(plateAt(0), std::string("P119"));
        QCOMPARE(plateAt(19), std::string("P100"));
        live.AddLiveRecord(Record(5, midnight - 7200, 2));
        QCOMPARE(live.Strip()->count(), 20);
        QCOMPARE(plateAt(19), std::string("P100"));
        // Not an alarm: only the strip.
        QVERIFY(live.MatchAll().isEmpty());
        QVERIFY(live.NoMatchAll().isEmpty());

        // With the pointer on the strip a new capture waits; it takes its
        // place once the pointer leaves.
        QEvent enter(QEvent::Enter);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(live.Strip()->viewport(), &enter);
        live.AddLiveRecord(Record(200, midnight + 200, 2));
        QCOMPARE(plateAt(0), std::string("P119"));
        QApplication::sendEvent(live.Strip()->viewport(), &leave);
        QCOMPARE(plateAt(0), std::string("P200"));
        QCOMPARE(live.Strip()->count(), 20);
    }

    // 101 match alarms keep the newest 100; Previous from the oldest wraps
    // to the newest, Next from the newest to the oldest; "Current" with no
    // playing camera shows nothing and "All" shows everything again.
    void alarmListsBoundsStepAndFilter()
    {
        VehicleLiveForm live;
        for (int i = 1; i <= 101; ++i)
            live.AddLiveRecord(Record(i, 1000 + i, 0));
        live.AddLiveRecord(Record(500, 5000, 1));
        QCOMPARE(live.MatchAll().size(), 100);
        QCOMPARE(live.MatchShown().size(), 100);
        QCOMPARE(live.MatchTable()->model()->rowCount(), 100);
        QCOMPARE(live.MatchShown().front().lRecordId, 101LL);
        QCOMPARE(live.MatchShown().back().lRecordId, 2LL);
        QCOMPARE(live.NoMatchShown().size(), 1);

        live.OnAlarmPreDetailShow(2, 0, false);
        QCOMPARE(live.AlarmDialog()->AlarmId(), 101LL);
        live.OnAlarmNextDetailShow(101, 0, false);
        QCOMPARE(live.AlarmDialog()->AlarmId(), 2LL);
        live.OnAlarmNextDetailShow(2, 0, false);
        QCOMPARE(live.AlarmDialog()->AlarmId(), 3LL);
        live.OnAlarmPreDetailShow(500, 1, false);
        QCOMPARE(live.SnapDialog()->AlarmId(), 500LL);

        live.CameraFilter()->setCurrentIndex(1);
        QVERIFY(live.MatchShown().isEmpty());
        QCOMPARE(live.MatchTable()->model()->rowCount(), 0);
        live.AddLiveRecord(Record(102, 3000, 0));
        QVERIFY(live.MatchShown().isEmpty());
        QCOMPARE(live.MatchAll().front().lRecordId, 102LL);
        live.CameraFilter()->setCurrentIndex(0);
        QCOMPARE(live.MatchShown().size(), 100);
        QCOMPARE(live.MatchTable()->model()->rowCount(), 100);
    }

    // A scene is fetched to be shown and kept while it is: with every alarm
    // selected as it comes, the list holds the selected alarm's scene only;
    // the details stepping through it add the one they show, no more.
    void scenesKeptWhileShown()
    {
        VehicleLiveForm live;
        const std::string plate = TestEnv::FirstPlateOf("Blacklist");
        QVERIFY(!plate.empty());
        for (int i = 0; i < 12; ++i)
            QVERIFY(SimControl::InjectVehicleRecord(GateChannel(), plate) > 0);
        QVERIFY(QTest::qWaitFor([&live] { return live.MatchShown().size() == 12; }, 5000));
        auto withScene = [&live] {
            QList<COMMON_ID> ids;
            for (const CVehicleRecordLogInfo& r : live.MatchShown())
                if (!r.oSnapPic.baData.isEmpty())
                    ids << r.lRecordId;
            return ids;
        };
        auto idAt = [&live](int nRow) { return live.MatchShown().at(nRow).lRecordId; };
        QCOMPARE(live.MatchTable()->currentIndex().row(), 0);
        QCOMPARE(withScene(), QList<COMMON_ID>{idAt(0)});
        live.OnAlarmPreDetailShow(idAt(0), 0, false);
        QCOMPARE(live.AlarmDialog()->AlarmId(), idAt(1));
        QCOMPARE(withScene(), (QList<COMMON_ID>{idAt(0), idAt(1)}));
        live.OnAlarmPreDetailShow(idAt(1), 0, false);
        QCOMPARE(withScene(), (QList<COMMON_ID>{idAt(0), idAt(2)}));
        // Selecting another alarm lets the first one's scene go.
        live.MatchTable()->selectRow(5);
        QCOMPARE(withScene(), QList<COMMON_ID>{idAt(5)});
    }

    // The quick ranges of both searches, clicked or pressed by Space: the
    // time fields show the range, the chosen button alone is checked, and
    // the search that follows asks for that range.
    void quickRangesByMouseAndKeys_data()
    {
        QTest::addColumn<bool>("alarms");
        QTest::addColumn<int>("which");
        QTest::addColumn<int>("daysBack");
        QTest::addColumn<bool>("byKeys");
        QTest::newRow("alarms, today, Space") << true << 0 << 0 << true;
        QTest::newRow("alarms, last 7 days, mouse") << true << 1 << 6 << false;
        QTest::newRow("alarms, last 30 days, Space") << true << 2 << 29 << true;
        QTest::newRow("passes, today, mouse") << false << 0 << 0 << false;
        QTest::newRow("passes, last 7 days, Space") << false << 1 << 6 << true;
        QTest::newRow("passes, last 30 days, Space") << false << 2 << 29 << true;
    }
    void quickRangesByMouseAndKeys()
    {
        QFETCH(bool, alarms);
        QFETCH(int, which);
        QFETCH(int, daysBack);
        QFETCH(bool, byKeys);
        std::unique_ptr<VehicleRecordSearch> page;
        if (alarms)
            page.reset(new VehicleRecordAlarm);
        else
            page.reset(new VehicleRecordPassing);
        page->InitPage();
        page->show();
        QVERIFY(QTest::qWaitForWindowActive(page.get()));
        // A range none of the buttons gives, as a search before left it.
        page->StartEdit()->setDateTime(QDateTime(QDate(2020, 1, 1), QTime(8, 0)));
        page->EndEdit()->setDateTime(QDateTime(QDate(2020, 1, 2), QTime(8, 0)));
        QPushButton* chosen = page->QuickButton(which);
        if (byKeys)
            QVERIFY(KeyPress::On(chosen, Qt::Key_Space));
        else
            QTest::mouseClick(chosen, Qt::LeftButton);
        const QDate today = RecordKit::ClockOf(RecordKit::Records::Vehicles).Today();
        const QDateTime begin(today.addDays(-daysBack), QTime(0, 0));
        const QDateTime end(today, QTime(23, 59, 59));
        QCOMPARE(page->StartEdit()->dateTime(), begin);
        QCOMPARE(page->EndEdit()->dateTime(), end);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(page->QuickButton(i)->isChecked(), i == which);

        QTest::mouseClick(page->SearchButton(), Qt::LeftButton);
        QVERIFY(WaitQuery(page.get()));
        VehicleSearch::Criteria expected = page->ReadCriteria();
        expected.tStart = begin;
        expected.tEnd = end;
        auto bounds = [](const CAlarmQueryCond& cond) {
            QStringList out;
            for (const CAlarmQueryCondItem& item : cond.listItem)
                if (item.nFieldId == 5 && (item.nOperator == 3 || item.nOperator == 4) && !item.strValue.empty())
                    out << QStringLiteral("%1:%2").arg(item.nOperator).arg(QString::fromStdString(item.strValue));
            return out.mid(0, 2);
        };
        QCOMPARE(bounds(page->Condition()), bounds(VehicleSearch::BuildCondition(expected, 20)));
        QCOMPARE(bounds(page->Condition()).size(), 2);
    }

    // Searches: the page over a day of history, paging with its clamps, a
    // page size change going back to page 1, start after end refused, and a
    // failed query leaving the page as it was.
    void searchPagingAndFailures()
    {
        VehicleRecordPassing page;
        page.InitPage();
        page.StartEdit()->setDateTime(QDateTime::currentDateTime().addDays(-3));
        page.EndEdit()->setDateTime(QDateTime::currentDateTime().addSecs(60));
        QTest::mouseClick(page.SearchButton(), Qt::LeftButton);
        QVERIFY(WaitQuery(&page));
        const unsigned int total = page.Total();
        QVERIFY(total > 100);
        QCOMPARE(page.Table()->rowCount(), 20);
        QCOMPARE(page.TotalLabel()->text(), QStringLiteral("1 - 20 Total %1").arg(total));
        QCOMPARE(page.PageCountLabel()->text(), QStringLiteral("/%1").arg((total + 19) / 20));
        QVERIFY(!page.PrevButton()->isEnabled());
        QVERIFY(page.NextButton()->isEnabled());
        const CAlarmQueryCond sent = page.Condition();
        QCOMPARE(sent.listItem.front(), CAlarmQueryCondItem(54, 5, "0"));
        QCOMPARE(sent.listItem.back(), CAlarmQueryCondItem(5, 7, ""));
        // The moment of the search bounds its pages, before the ordering.
        QCOMPARE(int(sent.listItem.size()), 5);
        QCOMPARE(std::prev(sent.listItem.end(), 2)->nOperator, 4);

        QTest::mouseClick(page.NextButton(), Qt::LeftButton);
        QVERIFY(WaitQuery(&page));
        QCOMPARE(page.TotalLabel()->text(), QStringLiteral("21 - 40 Total %1").arg(total));
        page.PageEdit()->setText(QStringLiteral("-4"));
        page.setCurrentPage();
        QVERIFY(WaitQuery(&page));
        QCOMPARE(page.PageEdit()->text(), QStringLiteral("1"));
        page.PageEdit()->setText(QStringLiteral("99999"));
        page.setCurrentPage();
        QVERIFY(WaitQuery(&page));
        QCOMPARE(page.PageEdit()->text(), QString::number((total + 19) / 20));
        QVERIFY(!page.NextButton()->isEnabled());
        // Criteria typed after the search do not change paging.
        page.CameraEdit()->setText(QStringLiteral("nothing like this"));
        page.PerPage()->setCurrentIndex(2);
        QVERIFY(WaitQuery(&page));
        QCOMPARE(page.Table()->rowCount(), 50);
        QCOMPARE(page.PageEdit()->text(), QStringLiteral("1"));

        // A row click shows its record with the scene fetched.
        page.OnCellClicked(0, 3);
        QVERIFY(page.DetailFrame()->isVisibleTo(&page));
        QVERIFY(!page.Records().front().oSnapPic.baData.isEmpty());

        SimControl::FailNext("VehicleRecordGetElement", SVC_ERR_DB_OPERATION_FAILED);
        QTest::mouseClick(page.NextButton(), Qt::LeftButton);
        QVERIFY(WaitQuery(&page));
        QCOMPARE(page.Table()->rowCount(), 50);
        QCOMPARE(page.TotalLabel()->text(), QStringLiteral("1 - 50 Total %1").arg(total));

        page.StartEdit()->setDateTime(page.EndEdit()->dateTime());
        const CAlarmQueryCond before = page.Condition();
        QTest::mouseClick(page.SearchButton(), Qt::LeftButton);
        QVERIFY(!page.IsQuerying());
        QCOMPARE(page.Condition(), before);
    }

    void quickRanges_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QDate>("start");
        QTest::newRow("today") << 0 << QDate(2026, 3, 31) << QDate(2026, 3, 31);
        QTest::newRow("7 days") << 1 << QDate(2026, 3, 31) << QDate(2026, 3, 25);
        QTest::newRow("30 days") << 2 << QDate(2026, 3, 31) << QDate(2026, 3, 2);
        QTest::newRow("30 days over a year") << 2 << QDate(2027, 1, 10) << QDate(2026, 12, 12);
    }
    void quickRanges()
    {
        QFETCH(int, which);
        QFETCH(QDate, today);
        QFETCH(QDate, start);
        const auto range = VehicleSearch::QuickRange(which, today);
        QCOMPARE(range.first, QDateTime(start, QTime(0, 0, 0)));
        QCOMPARE(range.second, QDateTime(today, QTime(23, 59, 59)));
    }

    // The alarm condition: the monitoring type's code, the cause only for
    // match alarms, the items in the service's order.
    void alarmCondition()
    {
        VehicleSearch::Criteria c;
        c.nMonitorType = 1;
        c.tStart = QDateTime::fromSecsSinceEpoch(100);
        c.tEnd = QDateTime::fromSecsSinceEpoch(200);
        c.strCamera = "Gate 门";
        c.nPlateColor = 5;
        c.nCause = 2;
        const CAlarmQueryCond notMatch = VehicleSearch::BuildCondition(c, 30);
        // clang-format off
        const std::list<CAlarmQueryCondItem> expected = {{54, 5, "0"}, {6, 0, "923"}, {5, 3, "100"}, {5, 4, "200"},
                                                         {4, 5, "Gate 门"}, {22, 0, "5"}, {5, 7, ""}};
        // clang-format on
        QCOMPARE(notMatch.listItem, expected);
        QCOMPARE(notMatch.nPageSize, 30);
        c.nMonitorType = 0;
        const CAlarmQueryCond match = VehicleSearch::BuildCondition(c, 20);
        QCOMPARE(*std::next(match.listItem.begin()), CAlarmQueryCondItem(6, 0, "918"));
        QCOMPARE(*std::prev(match.listItem.end(), 2), CAlarmQueryCondItem(25, 0, "2"));
    }

    // The export read back by the test's own reader: byte-order mark, CRLF,
    // quoted and neutralised fields, every match in pages of 200, and the
    // plate pictures under "Image/" with cleaned names.
    void exportReadBack()
    {
        const long long now = QDateTime::currentSecsSinceEpoch();
        QVERIFY(SimControl::StoreVehicleRecords(GateChannel(), now - 7200, 10, 450, 0) == 450);
        QVERIFY(SimControl::InjectVehicleRecord(GateChannel(), "=HYPERLINK(\"x\"),1") > 0);
        VehicleRecordPassing page;
        page.InitPage();
        page.StartEdit()->setDateTime(QDateTime::fromSecsSinceEpoch(now - 7200));
        page.EndEdit()->setDateTime(QDateTime::fromSecsSinceEpoch(now + 600));
        QTest::mouseClick(page.SearchButton(), Qt::LeftButton);
        QVERIFY(WaitQuery(&page));
        const unsigned int total = page.Total();
        QVERIFY(total >= 451);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("passing.csv"));
        page.StartExport(file);
        QVERIFY(QTest::qWaitFor([&page] { return page.ExportThread() && page.ExportThread()->isFinished(); }, 60000));
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
        QVERIFY(bytes.contains("\r\n"));
        const QList<QStringList> rows = ParseCsv(bytes.mid(3));
        QCOMPARE(rows.size(), int(total) + 1);
        QCOMPARE(rows.front(), (QStringList{"Plate Image", "Plate No.", "Plate Color", "Plate Type", "Vehicle Type", "Vehicle Color",
                                            "Camera Name", "Snapshot Time", "Speed"}));
        QStringList plates;
        for (const QStringList& r : rows.mid(1)) {
            QCOMPARE(r.size(), 9);
            plates << r[1];
            QVERIFY2(r[0].startsWith(QLatin1String("Image/")), qPrintable(r[0]));
            QVERIFY(QFileInfo(dir.filePath(r[0])).isFile());
            QVERIFY(QFileInfo(dir.filePath(r[0])).absolutePath() == QDir(dir.filePath(QStringLiteral("Image"))).absolutePath());
        }
        // The formula arrives as text, guarded, with its comma and quotes.
        QVERIFY(plates.contains(QStringLiteral("'=HYPERLINK(\"x\"),1")));
        QCOMPARE(QDir(dir.filePath(QStringLiteral("Image"))).entryList(QDir::Files).size(), int(total));
    }
};

CORVANE_TEST(TestVehicleLive)
#include "tst_vehiclelive.moc"
