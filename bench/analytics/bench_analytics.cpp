// People counting and behaviour search at scale. Run by hand: bench_analytics.
//   1. A report of 256 channels x 60 units: summing the channels per unit,
//      building the table (15,360 rows) and replotting the chart, beside
//      the same for one channel (goal: under 50 ms together).
//   2. A behaviour search of 10,000 events: start and first page of 12
//      (with their pictures), and a page near the end, beside a search of
//      12 events.

#include "../benchsite.h"
#include "../benchstats.h"

#include "analytics/passenger_logic.h"
#include "analytics/passengerchart.h"
#include "analytics/passengerreport.h"

#include "ServiceManager.h"
#include "SimControl.h"

#include <QtCore/QDateTime>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QApplication>

#include <cstdio>
#include <list>

namespace {

std::list<CTrafficStatisticsData> Records(int nChannels)
{
    std::list<CTrafficStatisticsData> records;
    for (int c = 0; c < nChannels; ++c) {
        CTrafficStatisticsData d;
        d.lChnId = 0x7000000000LL + c; // no such channel: the table lists it by id
        d.nCount = 60;
        d.nResult = 1;
        for (int i = 0; i < 60; ++i) {
            d.arrEnter[i] = static_cast<unsigned>((c * 7 + i * 13) % 97);
            d.arrLeft[i] = static_cast<unsigned>((c * 5 + i * 11) % 89);
        }
        records.push_back(d);
    }
    return records;
}

double ReportMs(PassengerReport& report, int nChannels)
{
    const std::list<CTrafficStatisticsData> source = Records(nChannels);
    CustomPlotEx* chart = report.Chart();
    return MedianMs(
        7, [] {},
        [&] {
            std::list<CTrafficStatisticsData> records = source;
            const CTrafficStatisticsData total = PassengerLogic::Totals(records, 60);
            report.FillTable(PassengerLogic::ByHour, 60, records);
            chart->SetShowEntered(true);
            chart->SetShowLeft(true);
            chart->SetTrafficData(total);
            chart->SetReportType(PassengerLogic::ByHour);
            chart->SetTimeRange(1700000000, 1700000000 + 60 * 3600);
            chart->InitAxes(60, CustomPlotEx::GetMaxCount(total.arrEnter, total.arrLeft, 60));
            chart->DrawChart(true, true, false, total);
            chart->replot();
        });
}

struct SearchTimes
{
    double dFirstMs = 0;
    double dFarMs = 0;
};

SearchTimes BehaviorMs(CServiceManager* svc, CHN_ID lChn, long long nFrom, long long nTo, int nFarIndex)
{
    SearchTimes t;
    std::vector<double> first, far;
    for (int run = 0; run < 5; ++run) {
        QElapsedTimer timer;
        timer.start();
        CBehaviorStartCond cond;
        cond.listChnId = {lChn};
        cond.nChnCount = 1;
        cond.nStartTime = static_cast<unsigned>(nFrom);
        cond.nEndTime = static_cast<unsigned>(nTo);
        unsigned int id = 0;
        if (svc->BehaviorSearchStart(ALARM_TYPE_INTRUSION, cond, id) != 0)
            return t;
        CBehaviorSearchInfo page;
        page.nSearchId = id;
        page.nCount = 12;
        CBehaviorSearchResult result;
        BENCH_REQUIRE(svc->BehaviorGetSearchData(ALARM_TYPE_INTRUSION, page, result));
        first.push_back(double(timer.nsecsElapsed()) / 1e6);
        timer.restart();
        page.nStartIndex = nFarIndex;
        BENCH_REQUIRE(svc->BehaviorGetSearchData(ALARM_TYPE_INTRUSION, page, result));
        far.push_back(double(timer.nsecsElapsed()) / 1e6);
        BENCH_REQUIRE(svc->BehaviorSearchStop(ALARM_TYPE_INTRUSION, id));
    }
    t.dFirstMs = Median(first);
    t.dFarMs = Median(far);
    return t;
}

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir data;
    UseOwnDataFolder(data);
    QApplication app(argc, argv);
    CServiceManager* svc = StartSiteAsAdmin(true);
    if (!svc)
        return 1;

    PassengerReport report;
    report.resize(1280, 760);
    report.show();
    const double one = ReportMs(report, 1);
    const double many = ReportMs(report, 256);
    std::printf("report, 1 channel x 60 units:    %8.2f ms\n", one);
    std::printf("report, 256 channels x 60 units: %8.2f ms  (x%.1f; goal < 50 ms)\n", many, one > 0 ? many / one : 0.0);

    // Ten thousand events a minute apart on a camera that analyses nothing
    // else, twenty days back; twelve more a day earlier for the baseline.
    const long long start = QDateTime(QDate::currentDate().addDays(-20), QTime(0, 0)).toSecsSinceEpoch();
    QList<CDeviceBean> devices;
    BENCH_REQUIRE(svc->DevQueryListByType({}, {}, devices));
    long long nvr = -1;
    for (const CDeviceBean& d : devices)
        if (d.strName == "NVR Building A")
            nvr = d.lDevId;
    // Camera 10 of the recorder (kind 0 above its device's id).
    const CHN_ID chn = static_cast<long long>((10ULL << 32) | static_cast<uint32_t>(nvr));
    if (SimControl::InjectBehaviorEvents(ALARM_TYPE_INTRUSION, chn, start, 10000, 60) != 10000
        || SimControl::InjectBehaviorEvents(ALARM_TYPE_INTRUSION, chn, start - 86400, 12, 60) != 12) {
        std::fprintf(stderr, "events could not be stored\n");
        return 1;
    }
    const SearchTimes small = BehaviorMs(svc, chn, start - 86400, start - 1, 0);
    const SearchTimes big = BehaviorMs(svc, chn, start, start + 10000LL * 60, 9984);
    std::printf("behaviour search, 12 results:     first page %7.2f ms\n", small.dFirstMs);
    std::printf("behaviour search, 10,000 results: first page %7.2f ms (x%.1f), page at 9,984 %7.2f ms\n", big.dFirstMs,
                small.dFirstMs > 0 ? big.dFirstMs / small.dFirstMs : 0.0, big.dFarMs);
    BENCH_REQUIRE(svc->CleanupService());
    return 0;
}
