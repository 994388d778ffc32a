// People counting over the simulated service: the unit rules as tables,
// the real-time count against the service's own counts at a fixed clock,
// the report's sums per unit and its limits, the chart's axes and tip, and
// the CSV export read back by an independent reader.
#include "testcodes.h"
#include "analyticstest.h"
#include "testcodes.h"
#include "testenv.h"
#include "testmain.h"

#include "analytics/passenger_logic.h"
#include "analytics/passengerchart.h"
#include "analytics/passengerform.h"
#include "analytics/passengerreal.h"
#include "analytics/passengerreport.h"
#include "framework/recordkit.h"
#include "framework/superexportthread.h"
#include "framework/tableviewex.h"
#include "widgets/cscopeselectwgt.h"
#include "widgets/custombasecombobox.h"

#include "ServiceManager.h"
#include "SimControl.h"

#include <QtCore/QTemporaryDir>
#include <QtTest/QSignalSpy>
#include <QtTest/QtTest>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollBar>

using namespace AnalyticsTest;
using PassengerLogic::RangeCheck;

namespace {

// One finished count straight from the service.
std::list<CTrafficStatisticsData> ServiceCount(const std::list<CHN_ID>& chans, int nType, N_TIME_T tStart, N_TIME_T tEnd)
{
    // Starts a search, waits for it, fetches the result and then stops the search. The id that
    // AvSearchPassengerFlow fills in ties the four calls together, so the order matters. The
    // cameras, unit code and time span come from the caller, and the end of the span is exclusive:
    // a week by day is passed as first day to first day plus 7.
    CServiceManager* svc = CServiceManager::GetInstance();
    CTrafficStatisticsCond cond;
    cond.lstChnId = chans;
    cond.nReportType = nType;
    cond.tStart = tStart;
    cond.tEnd = tEnd;
    long long id = 0;
    std::list<CTrafficStatisticsData> out;
    // A refused search gives an empty list and records no failure here, so callers notice it only
    // through their own comparison.
    if (svc->AvSearchPassengerFlow(cond, id) != 0)
        return out;
    // The wait ends early on a nonzero answer as well as at 100 percent, so an error does not use
    // up the whole 30 seconds. qWaitFor keeps the event loop running meanwhile.
    unsigned int percent = 0;
    // A search that never finishes reads as no data, which the caller's
    // comparison reports.
    (void)QTest::qWaitFor([&] { return svc->AvGetTreafficSearchPro(id, percent) != 0 || percent == 100; }, 30000);
    // qFail marks the running test as failed but does not leave this function, so the search below
    // is still stopped and the caller gets whatever list there is.
    if (const int rc = svc->AvGetTrafficData(id, out); rc != 0)
        QTest::qFail(qPrintable(QStringLiteral("AvGetTrafficData answered %1").arg(rc)), __FILE__, __LINE__);
    CodeNotChecked(svc->AvStopTrafficSearch(id));
    return out;
}

// Seconds since the epoch for a local date and time. With no hour given it is local midnight, the
// form used below for the edges of day ranges.
N_TIME_T At(const QDate& d, int h = 0, int m = 0)
{
    return static_cast<N_TIME_T>(QDateTime(d, QTime(h, m)).toSecsSinceEpoch());
}

} // namespace

// Checks the PassengerLogic functions on fixed inputs. It needs no login, service or simulated
// clock, so a failure here points to the rules themselves and not to the pages.
class TestPassengerLogic : public QObject
{
    Q_OBJECT
private slots:
    // Type codes used throughout: 0 is minutes, 1 hours, 2 days, 3 months. A refused range is
    // expected to report 0 units along with its verdict.
    void units_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QDateTime>("begin");
        QTest::addColumn<QDateTime>("end");
        QTest::addColumn<int>("verdict");
        QTest::addColumn<int>("units");
        const QDate d(2024, 3, 1);
        // The raw distance is only 59 minutes 31 seconds. With seconds dropped it runs from 10:00
        // to 11:00, which is exactly the limit of 60.
        QTest::newRow("60 minutes, seconds dropped") << 0 << QDateTime(d, QTime(10, 0, 59)) << QDateTime(d, QTime(11, 0, 30))
                                                     << int(RangeCheck::Accepted) << 60;
        // The raw distance is 60 minutes and 1 second, but 10:00 to 11:01 makes 61 units, one over
        // the limit.
        QTest::newRow("61 minutes") << 0 << QDateTime(d, QTime(10, 0, 59)) << QDateTime(d, QTime(11, 1)) << int(RangeCheck::TooManyUnits) << 0;
        // Days are counted with both ends included, so two times on the same date make 1 unit, not
        // 0.
        QTest::newRow("one day") << 2 << QDateTime(d, QTime(8, 0)) << QDateTime(d, QTime(9, 0)) << int(RangeCheck::Accepted) << 1;
        // January 2020 to December 2024, both included, is 5 times 12 months. The empty QTime
        // becomes midnight, because QDateTime does that for a valid date.
        QTest::newRow("60 months") << 3 << QDateTime(QDate(2020, 1, 1), QTime()) << QDateTime(QDate(2024, 12, 1), QTime())
                                   << int(RangeCheck::Accepted) << 60;
        QTest::newRow("61 months") << 3 << QDateTime(QDate(2020, 1, 1), QTime()) << QDateTime(QDate(2025, 1, 1), QTime())
                                   << int(RangeCheck::TooManyUnits) << 0;
        QTest::newRow("hours backwards") << 1 << QDateTime(d, QTime(12, 0)) << QDateTime(d, QTime(9, 0))
                                         << int(RangeCheck::StartNotBeforeEnd) << 0;
        // The range itself is in order and short, so only the type can cause the refusal.
        QTest::newRow("unknown unit") << 7 << QDateTime(d, QTime(0, 0)) << QDateTime(d, QTime(9, 0)) << int(RangeCheck::UnknownType) << 0;
    }

    void units()
    {
        QFETCH(int, type);
        QFETCH(QDateTime, begin);
        QFETCH(QDateTime, end);
        QFETCH(int, verdict);
        QFETCH(int, units);
        const RangeCheck c = PassengerLogic::CheckTimeRange(type, begin, end);
        QCOMPARE(int(c.eVerdict), verdict);
        QCOMPARE(c.nUnits, units);
    }

    void monthRangeCoversWholeMonths()
    {
        // November, December, January and February make 4 units, although the two dates are less
        // than three months apart.
        const RangeCheck c = PassengerLogic::CheckTimeRange(3, QDateTime(QDate(2024, 11, 15), QTime(9, 0)),
                                                            QDateTime(QDate(2025, 2, 10), QTime(9, 0)));
        QCOMPARE(c.nUnits, 4);
        QCOMPARE(QDateTime::fromSecsSinceEpoch(c.tStart), QDateTime(QDate(2024, 11, 1), QTime(0, 0)));
        // The end is exclusive: 10 February is widened to the first moment of March, so that all
        // of February is counted.
        QCOMPARE(QDateTime::fromSecsSinceEpoch(c.tEnd), QDateTime(QDate(2025, 3, 1), QTime(0, 0)));
    }

    void timeTexts_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("unit");
        QTest::addColumn<QString>("shortText");
        QTest::addColumn<QString>("longText");
        // Minute and hour units are labelled by their end. The start is 09:00, so minute 1 reads
        // 09:01 and hour 3 reads 12.
        QTest::newRow("minute 1 ends a minute later") << 0 << 1 << "09:01"
                                                      << "2024/11/05 09:01";
        QTest::newRow("hour 3") << 1 << 3 << "12"
                                << "2024/11/05 12";
        // Day and month units are labelled by themselves, so unit 1 is the start and unit n lies n
        // - 1 further on. Month 3 from November 2024 is therefore January 2025.
        QTest::newRow("day 1 is the start day") << 2 << 1 << "11/05"
                                                << "2024/11/05";
        QTest::newRow("month 3 is in the next year") << 3 << 3 << "2025/01"
                                                     << "2025/01";
        QTest::newRow("unknown type") << 5 << 1 << ""
                                      << "";
    }

    void timeTexts()
    {
        QFETCH(int, type);
        QFETCH(int, unit);
        QFETCH(QString, shortText);
        QFETCH(QString, longText);
        const N_TIME_T start = At(QDate(2024, 11, 5), 9, 0);
        QCOMPARE(PassengerLogic::TimeText(type, start, unit, true), shortText);
        QCOMPARE(PassengerLogic::TimeText(type, start, unit, false), longText);
    }

    void exportNames()
    {
        // The end passed in is the exclusive 8 March, while the name shows the last day counted, 7
        // March.
        QCOMPARE(PassengerLogic::ExportName(2, At(QDate(2024, 3, 1)), At(QDate(2024, 3, 8)), QStringLiteral("By Day")),
                 QStringLiteral("By Day_2024-03-01_2024-03-07"));
        // For minutes the end is shown as passed. The times use dashes because a colon is not
        // allowed in Windows file names.
        QCOMPARE(PassengerLogic::ExportName(0, At(QDate(2024, 3, 1), 9), At(QDate(2024, 3, 1), 10), QStringLiteral("By Minute")),
                 QStringLiteral("By Minute_2024-03-01 09-00_2024-03-01 10-00"));
        QCOMPARE(PassengerLogic::ExportName(9, 0, 1, QStringLiteral("x")), QString());
    }

    void sumsAndSamples()
    {
        CTrafficStatisticsData a, b;
        a.nCount = 3;
        b.nCount = 2;
        for (int i = 0; i < 3; ++i) {
            a.arrEnter[i] = 10u * (i + 1);
            a.arrLeft[i] = 1;
            b.arrEnter[i] = 5; // beyond b's count on unit 3: not added
            b.arrLeft[i] = 50;
        }
        // Each unit adds only the entries within their own count. Unit 1 entered is 10 + 5 = 15,
        // unit 3 entered is 30 from a alone, and unit 2 left is 1 + 50 = 51. The result takes the
        // larger count, 3.
        const CTrafficStatisticsData t = PassengerLogic::Totals({a, b}, 3);
        QCOMPARE(t.nCount, 3u);
        QCOMPARE(t.arrEnter[0], 15u);
        QCOMPARE(t.arrEnter[2], 30u);
        QCOMPARE(t.arrLeft[1], 51u);
        QCOMPARE(t.arrLeft[2], 1u);
        // More left than entered: left is cut to entered, nobody remains.
        const CPassengerRealData s = PassengerLogic::RealSample({a, b}, "now");
        // Unlike Totals, the live sample also adds b's third unit, beyond its count of 2: 10 + 20
        // + 30 from a and 3 times 5 from b. Left would be 3 + 150 = 153 and is cut to 75.
        QCOMPARE(s.ulTotalEnter, 60u + 15u);
        QCOMPARE(s.ulTotalLeft, 75u);
        QCOMPARE(s.ulRemainPass, 0u);
        // The axis top is the maximum plus a fifth, cut to a whole number and never below 10: 11
        // gives 13.2 and so 13, 9 gives 10.8 and so 10, and 0 still gives 10.
        QCOMPARE(PassengerLogic::ChartTop(0), 10u);
        QCOMPARE(PassengerLogic::ChartTop(9), 10u);
        QCOMPARE(PassengerLogic::ChartTop(11), 13u);
        QCOMPARE(PassengerLogic::ChartTop(100), 120u);
    }
};

CORVANE_TEST(TestPassengerLogic)

class TestPassengerPages : public QObject
{
    Q_OBJECT
    CHN_ID counter = 0;
    // init looks up both ids again before each test, so tests can use them directly.
    CHN_ID nvrCam1 = 0;

private slots:
    void init()
    {
        // The order matters: service first, then login, then the lookups by device name. If a
        // check fails here, Qt Test skips the test function instead of running it with ids of 0.
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
        counter = TestEnv::ChannelId(TestEnv::DeviceId("Entrance Counter"), 0, 1);
        nvrCam1 = TestEnv::ChannelId(TestEnv::DeviceId("NVR Building A"), 0, 1);
    }

    void cleanup()
    {
        // Qt Test runs cleanup after a failed test too, so a fixed clock or a fault set by one
        // test does not carry over to the next.
        SimControl::SetClock(0);
        SimControl::ClearFaults();
    }

    // Today's figures at 10:30 are the service's counts up to 10:30, and
    // grow as its clock runs.
    void realTimeFollowsTheClock()
    {
        const QDate today = QDate::currentDate();
        // The clock is fixed before the page exists, so everything the page asks for is seen at
        // 10:30.
        SimControl::SetClock(At(today, 10, 30));
        Notes notes;
        PassengerForm page;
        PassengerReal* tab = page.RealTab();
        QCOMPARE(tab->EnterText(), QStringLiteral("--"));
        QVERIFY(CheckChannel(tab->ChannelPanel()->GetModel(), counter));
        QVERIFY(CheckChannel(tab->ChannelPanel()->GetModel(), nvrCam1));
        tab->on_btnCount_clicked();
        QVERIFY(tab->IsCounting());
        // The answer arrives through the event loop. The placeholder going away is the sign that
        // the first sample is in.
        QTRY_VERIFY_WITH_TIMEOUT(tab->EnterText() != QStringLiteral("--"), 10000);
        // The count is by hour, so the end is rounded up from 10:30 to 11:00. That gives 11 units
        // from midnight, which is why the loop below stops at 11.
        const auto expected = ServiceCount({counter, nvrCam1}, 1, At(today), At(today, 10, 30) + 1800);
        unsigned in = 0, out = 0;
        for (const CTrafficStatisticsData& d : expected)
            for (int i = 0; i < 11; ++i) {
                in += d.arrEnter[i];
                out += d.arrLeft[i];
            }
        // Without this check an empty answer from ServiceCount would give 0, and the comparisons
        // below could pass without proving anything.
        QVERIFY(in > 0);
        QCOMPARE(tab->EnterText(), QString::number(in));
        // Left is cut to entered, as RealSample does, so the remaining figure cannot fall below
        // zero.
        QCOMPARE(tab->LeftText(), QString::number(std::min(in, out)));
        QCOMPARE(tab->RemainText(), QString::number(in - std::min(in, out)));
        QCOMPARE(tab->Chart()->Samples().size(), 1);
        QCOMPARE(tab->AxisText(1), QString()); // the chart is not full yet

        // Pressing Count again with the same cameras changes nothing.
        SimControl::ClearCallLog();
        // The call log was emptied just before, so a search found in it can only come from this
        // second press.
        tab->on_btnCount_clicked();
        QCOMPARE(tab->Chart()->Samples().size(), 1);
        for (const SimControl::CallRecord& c : SimControl::CallLog())
            QVERIFY(c.strOp != "AvSearchPassengerFlow");

        // An hour later the next refresh counts more.
        SimControl::AdvanceClock(3600);
        // Calls the refresh slot directly instead of waiting for it to be triggered. The clock now
        // stands at 11:30, so one more hour has begun.
        tab->OnSearchTimeout();
        QTRY_COMPARE_WITH_TIMEOUT(tab->Chart()->Samples().size(), 2, 10000);
        QVERIFY(tab->EnterText().toUInt() > in);
        QVERIFY(notes.texts.isEmpty());

        // Closing the page stops counting and clears the figures.
        page.OnPageClose();
        QVERIFY(!tab->IsCounting());
        QCOMPARE(tab->EnterText(), QStringLiteral("--"));
        QVERIFY(tab->Chart()->Samples().isEmpty());
        QVERIFY(tab->ChannelPanel()->CountingChannels().isEmpty());
    }

    void countWithoutCamerasSaysSo()
    {
        Notes notes;
        PassengerReal tab;
        tab.on_btnCount_clicked();
        // The whole list is compared, so a second message would fail the test as well as a missing
        // one.
        QTRY_COMPARE(notes.texts, QStringList{QStringLiteral("Please select at least one video channel.")});
        QVERIFY(!tab.IsCounting());
    }

    // Two cameras by day over a week: one row per camera and day, the chart
    // the sum of both per day.
    void reportSumsPerUnit()
    {
        SimControl::SetClock(At(QDate::currentDate(), 12));
        Notes notes;
        PassengerReport report;
        QVERIFY(CheckChannel(report.ChannelPanel()->GetModel(), counter));
        QVERIFY(CheckChannel(report.ChannelPanel()->GetModel(), nvrCam1));
        const QDate first = QDate::currentDate().addDays(-10);
        // The last day is given by its midnight and still counts in full, making 7 units. No unit
        // is chosen in this test, so the checks below also rely on the report starting out by day.
        report.RangeField()->SetTimeRange(QDateTime(first, QTime(0, 0)), QDateTime(first.addDays(6), QTime(0, 0)));
        report.on_btn_Statistics_clicked();
        QVERIFY(report.IsSearching());
        QTRY_VERIFY_WITH_TIMEOUT(!report.IsSearching(), 10000);
        QCOMPARE(report.TimeUnits(), 7);
        QCOMPARE(report.Rows().size(), 14);
        // Each camera is counted by itself, so front() is that camera's entry. The end is the
        // exclusive midnight after the seventh day.
        const auto a = ServiceCount({counter}, 2, At(first), At(first.addDays(7)));
        const auto b = ServiceCount({nvrCam1}, 2, At(first), At(first.addDays(7)));
        for (int i = 0; i < 7; ++i)
            QCOMPARE(report.Totals().arrEnter[i], a.front().arrEnter[i] + b.front().arrEnter[i]);
        QVERIFY(report.Chart()->IsChartVisible());
        // Seven units fit the chart without scrolling. isHidden is used because this report is
        // never shown, and isVisible would be false for its children in any case.
        QVERIFY(report.ScrollBar()->isHidden());

        // Sorting by people entered is numeric, and the export follows it.
        report.Model()->sort(2, Qt::AscendingOrder);
        // The cells hold text, and sorted as text "100" would come before "20". Converting them to
        // numbers makes such an order fail.
        for (int i = 1; i < report.Rows().size(); ++i)
            QVERIFY(std::stoul(report.Rows()[i - 1].strEnter) <= std::stoul(report.Rows()[i].strEnter));
        QTemporaryDir dir;
        notes.texts.clear();
        // The spy is connected before the first export so that its end cannot be missed. It keeps
        // collecting, so the second export below is entry 1.
        QSignalSpy ends(report.Export(), &RecordExport::finished);
        const QString path = dir.filePath(QStringLiteral("report.csv"));
        QVERIFY(report.ExportCsv(path, report.GetExportName(2)));
        QVERIFY(ends.wait(10000));
        QCOMPARE(ends.at(0).at(0).toInt(), int(SuperExportThread::ExportSucceeded));
        QTRY_COMPARE_WITH_TIMEOUT(notes.texts, QStringList{"People counting statistics exported successfully."}, 10000);
        const QList<QStringList> rows = ReadCsv(path);
        // One title line, one heading line and 14 data rows.
        QCOMPARE(rows.size(), 16);
        QCOMPARE(rows[0], QStringList{PassengerLogic::ExportName(2, At(first), At(first.addDays(7)), QStringLiteral("By Day"))});
        QCOMPARE(rows[1].size(), 5);
        QCOMPARE(rows[1][0].trimmed(), QStringLiteral("Channel Name"));
        for (int i = 2; i < rows.size(); ++i) {
            QCOMPARE(rows[i].size(), 5);
            // The first two lines are title and headings, so file row i matches report row i - 2
            // in its sorted order.
            QCOMPARE(rows[i][2], QString::fromStdString(report.Rows()[i - 2].strEnter));
            QCOMPARE(rows[i][4], QStringLiteral("Succeeded"));
        }
        // A file that cannot be written is reported, not announced as done.
        notes.texts.clear();
        const QString missing = dir.filePath(QStringLiteral("missing/folder/x.csv"));
        // The folder does not exist, so the file cannot be created. ExportCsv still answers true,
        // since the failure is only known later and comes with the finished signal.
        QVERIFY(report.ExportCsv(missing, QStringLiteral("x")));
        QVERIFY(ends.wait(10000));
        QCOMPARE(ends.at(1).at(0).toInt(), int(SuperExportThread::ExportFailed));
        QTRY_VERIFY_WITH_TIMEOUT(notes.texts.contains(QStringLiteral("Export failed.\n") + missing), 10000);
        QVERIFY(!notes.texts.contains(QStringLiteral("People counting statistics exported successfully.")));
        QVERIFY(!QFile::exists(missing));
    }

    // The rows of each camera carry what the service answered for it: A-Cam
    // 01 counts; A-Cam 02, a counting camera the site has off line, reads
    // "Failed" with zeros in every row; and the Result column is in view.
    void reportRowsFollowEachCamera()
    {
        SimControl::SetClock(At(QDate::currentDate(), 12));
        const CHN_ID nvrCam2 = TestEnv::ChannelId(TestEnv::DeviceId("NVR Building A"), 0, 2);
        CChannelBean cam2;
        // Confirms what the test relies on: the camera counts people but has a nonzero status. If
        // the simulated site changes, the test stops here and not at a puzzling row further down.
        QCOMPARE(CServiceManager::GetInstance()->GetChnInfo(nvrCam2, cam2), 0);
        QVERIFY(cam2.oVideoChn.bPassengerFlow);
        QVERIFY(cam2.nStatus != 0);
        PassengerReport report;
        // The report is given a size and shown because the column checks at the end need a real
        // layout.
        report.resize(1010, 700);
        report.show();
        QVERIFY(CheckChannel(report.ChannelPanel()->GetModel(), nvrCam1));
        QVERIFY(CheckChannel(report.ChannelPanel()->GetModel(), nvrCam2));
        const QDate first = QDate::currentDate().addDays(-6);
        report.RangeField()->SetTimeRange(QDateTime(first, QTime(0, 0)), QDateTime(first.addDays(6), QTime(0, 0)));
        report.on_btn_Statistics_clicked();
        QTRY_VERIFY_WITH_TIMEOUT(!report.IsSearching(), 10000);
        QMap<QString, QStringList> results;
        QMap<QString, unsigned> entered;
        for (const CPassengerInfo& row : report.Rows()) {
            const QString name = QString::fromStdString(row.strChnName);
            // A map entry starts empty on first use, so rows are gathered per camera whatever
            // their order. QMap keeps its keys sorted, so the comparison of keys below has a fixed
            // order.
            results[name] << QString::fromStdString(row.strResult);
            entered[name] += static_cast<unsigned>(std::stoul(row.strEnter));
        }
        QCOMPARE(results.keys(), (QStringList{QStringLiteral("A-Cam 01"), QStringLiteral("A-Cam 02")}));
        QCOMPARE(results.value(QStringLiteral("A-Cam 01")), QVector<QString>(7, QStringLiteral("Succeeded")).toList());
        QVERIFY(entered.value(QStringLiteral("A-Cam 01")) > 0);
        QCOMPARE(results.value(QStringLiteral("A-Cam 02")), QVector<QString>(7, QStringLiteral("Failed")).toList());
        QCOMPARE(entered.value(QStringLiteral("A-Cam 02")), 0u);

        // Every column, the Result too, fits the table's width.
        QTableView* table = report.findChild<QTableView*>(QStringLiteral("oListgraph"));
        QVERIFY(table);
        // Lets pending layout work finish before the widths are measured.
        QApplication::processEvents();
        // Left edge of column 4 within the visible area plus its width, which gives the right edge
        // of the last column.
        const int last = table->horizontalHeader()->sectionViewportPosition(4) + table->columnWidth(4);
        QVERIFY2(last <= table->viewport()->width(), qPrintable(QStringLiteral("%1 > %2").arg(last).arg(table->viewport()->width())));
        // Keeps the fit from being reached by squeezing the column until its text cannot be read.
        QVERIFY(table->columnWidth(4) >= 60);
        QVERIFY(!table->horizontalScrollBar()->isVisible());
    }

    void reportLimitsAndScrolling()
    {
        SimControl::SetClock(At(QDate::currentDate(), 12));
        Notes notes;
        PassengerReport report;
        QVERIFY(CheckChannel(report.ChannelPanel()->GetModel(), counter));
        // The entry is found by its type code and not by its position in the list.
        report.TypeCombo()->setCurrentIndex(report.TypeCombo()->findData(0));
        const QDateTime begin(QDate::currentDate().addDays(-1), QTime(10, 0, 59));
        // From 10:00:59 to 11:01:59 is 61 minute units, one too many. The report must refuse it
        // with a message and leave its unit count at 0.
        report.RangeField()->SetTimeRange(begin, begin.addSecs(61 * 60));
        SimControl::ClearCallLog();
        report.on_btn_Statistics_clicked();
        QTRY_VERIFY(notes.texts.contains(QStringLiteral("The counting time should not exceed 60 time units (min/hour/day/month).")));
        QVERIFY(!report.IsSearching());
        QCOMPARE(report.TimeUnits(), 0);

        // 31 days: the chart shows 30 and scrolls by one.
        report.TypeCombo()->setCurrentIndex(report.TypeCombo()->findData(2));
        const QDate first = QDate::currentDate().addDays(-40);
        report.RangeField()->SetTimeRange(QDateTime(first, QTime(0, 0)), QDateTime(first.addDays(30), QTime(0, 0)));
        report.on_btn_Statistics_clicked();
        QTRY_VERIFY_WITH_TIMEOUT(!report.IsSearching(), 10000);
        QCOMPARE(report.TimeUnits(), 31);
        QVERIFY(!report.ScrollBar()->isHidden());
        // 31 units less the 30 shown leaves one step.
        QCOMPARE(report.ScrollBar()->maximum(), 1);
        QCOMPARE(report.Chart()->xAxis->range().upper, 30.6);
        report.ScrollBar()->setValue(1);
        // One step moves the upper end of the view from 30.6 to 31.6, which brings the bar of day
        // 31 into view.
        QCOMPARE(report.Chart()->xAxis->range().lower, 0.5);
        QCOMPARE(report.Chart()->xAxis->range().upper, 31.6);
    }

    // The bar chart's tip names the series under the mouse.
    void barTipNamesTheHalfUnderTheMouse()
    {
        CustomPlotEx chart;
        chart.resize(800, 300);
        CTrafficStatisticsData d;
        d.nCount = 5;
        for (int i = 0; i < 5; ++i) {
            // Entered runs from 10 to 14 and left from 100 to 104, so each value names both its
            // series and its unit: 103 can only be left on unit 4.
            d.arrEnter[i] = 10 + i;
            d.arrLeft[i] = 100 + i;
        }
        chart.SetShowEntered(true);
        chart.SetShowLeft(true);
        chart.SetCurveMode(false);
        chart.SetTrafficData(d);
        chart.SetReportType(2);
        // The end is exclusive, so 1 to 6 March gives the five days set in nCount.
        chart.SetTimeRange(At(QDate(2024, 3, 1)), At(QDate(2024, 3, 6)));
        chart.InitAxes(5, CustomPlotEx::GetMaxCount(d.arrEnter, d.arrLeft, 5));
        chart.DrawChart(true, true, false, d);
        chart.replot();
        // The largest value over both series is 104. A fifth more is 124.8, cut to 124.
        QCOMPARE(chart.yAxis->range().upper, 124.0);
        QCOMPARE(chart.xAxis->range().upper, 7.6); // five units take seven slots
        // Half way up the chart is far above the entered bar of 13, so the tip must appear without
        // the mouse touching the bar.
        const int y = chart.axisRect()->rect().center().y();
        // Unit 4 is centred on 4, with entered to its left and left to its right. 4.3 therefore
        // picks the left series and 3.8 further down the entered one, both on 4 March.
        chart.HoverAt(QPoint(int(chart.xAxis->coordToPixel(4.3)), y));
        QCOMPARE(chart.TipText(), QStringLiteral("2024/03/04\r\nTotal People Left: 103"));
        // The highlight sits at the bar's own place, 4.2, and not at the mouse position.
        QCOMPARE(chart.HoverBar()->data()->begin()->key, 4.2);
        chart.HoverAt(QPoint(int(chart.xAxis->coordToPixel(3.8)), y));
        QCOMPARE(chart.TipText(), QStringLiteral("2024/03/04\r\nTotal People Entered: 13"));
        // A zero count still stands 5 pixels high.
        CTrafficStatisticsData zero = d;
        zero.arrEnter[0] = 0;
        chart.DrawChart(true, true, false, zero);
        chart.replot();
        const double bottom = chart.yAxis->coordToPixel(0);
        // Pixel rows grow downwards, so the base line minus the top of the bar is its height. 4.9
        // leaves room for rounding when the value is turned back into pixels.
        QVERIFY(bottom - chart.yAxis->coordToPixel(chart.EnteredBars()->data()->begin()->value) >= 4.9);
    }
};

CORVANE_TEST(TestPassengerPages)

#include "tst_passenger.moc"
