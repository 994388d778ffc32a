// Structured records at scale. A new site is built (first start, timed),
// its searches timed over its own week of records (the baseline), then
// 1,000,000 records are added over the same week and the same searches
// timed again: the first page of an attribute search (today, and the whole
// week) through each search form, goal < 100 ms. Run by hand:
// bench_mixdetection_search [records].

#include "../benchsite.h"
#include "analytics/mixdetectionsearches.h"
#include "widgets/custombasecombobox.h"
#include "framework/commonpagecontrolwdt.h"
#include "widgets/customdatetimeedit.h"

#include <QtCore/QElapsedTimer>
#include <QtWidgets/QApplication>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

long long kRecords = 1000000;
const int kRuns = 5;

struct Figures
{
    double dToday = 0;
    double dWeek = 0;
    double dTodaySvc = 0; // of it in the service
    double dWeekSvc = 0;
    int nTotal = 0;
};

double ServiceMs()
{
    long long us = 0;
    for (const SimControl::CallRecord& c : SimControl::CallLog())
        if (c.strOp.find("RecordByDetail") != std::string::npos)
            us += c.nMicroseconds;
    return us / 1000.0;
}

void Choose(QWidget* pForm, const char* szCombo, int nCode)
{
    auto* c = pForm->findChild<CustomBaseComboBox*>(QLatin1String(szCombo));
    c->setCurrentIndex(c->findData(nCode));
}

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// The median time of a search's first page, from the Search button to the filled grid.
Figures Time(MixDetectionSearchPage& page)
{
    Figures f;
    for (int span : {0, 6}) {
        const QDate today = QDate::currentDate();
        page.StartEdit()->setDateTime(QDateTime(today.addDays(-span), QTime(0, 0)));
        page.EndEdit()->setDateTime(QDateTime(today, QTime(23, 59, 59)));
        std::vector<double> ms;
        std::vector<double> svcMs;
        for (int i = 0; i < kRuns; ++i) {
            // A click comes from an idle event loop: what the last search
            // left (its cards' deferred deletes, layouts) is done by then.
            QCoreApplication::sendPostedEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            SimControl::ClearCallLog();
            QElapsedTimer t;
            t.start();
            page.on_queryBtn_clicked();
            ms.push_back(t.nsecsElapsed() / 1e6);
            svcMs.push_back(ServiceMs());
        }
        (span == 0 ? f.dToday : f.dWeek) = Median(ms);
        (span == 0 ? f.dTodaySvc : f.dWeekSvc) = Median(svcMs);
        f.nTotal = static_cast<int>(page.PageControl()->GetTotalCount());
    }
    return f;
}

struct Forms
{
    MixDetectionPerson person;
    MixDetectionVehicle vehicle;
    MixDetectionFace face;
    Forms()
    {
        // A woman in a red top with a backpack; a white car going right; a face with glasses.
        Choose(&person, "oGenderbox", 2);
        Choose(&person, "oJacketColorbox", 4);
        Choose(&person, "oCarryBagbox", 2);
        Choose(&vehicle, "VehicleCorBox", 2);
        Choose(&vehicle, "DriDirectBox", 5);
        Choose(&face, "oGlassesBox", 1);
        Choose(&face, "oGenderbox", 1);
    }
};

void Report(const char* szName, const Figures& base, const Figures& big)
{
    std::printf("  %-8s today %7.1f ms (baseline %6.1f ms, ratio %5.1f)  week %7.1f ms (baseline %6.1f ms, ratio %5.1f)  "
                "matches in the week %d\n",
                szName, big.dToday, base.dToday, big.dToday / std::max(base.dToday, 0.001), big.dWeek, base.dWeek,
                big.dWeek / std::max(base.dWeek, 0.001), big.nTotal);
    std::printf("  %-8s   of it in the service: today %6.1f ms (baseline %6.1f ms), week %6.1f ms (baseline %6.1f ms)\n", "",
                big.dTodaySvc, base.dTodaySvc, big.dWeekSvc, base.dWeekSvc);
}

} // namespace

int main(int argc, char** argv)
{
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    if (argc > 1 && QByteArray(argv[1]).toLongLong() > 0)
        kRecords = QByteArray(argv[1]).toLongLong();
    QTemporaryDir data;
    UseOwnDataFolder(data);
    QApplication app(argc, argv);
    QElapsedTimer build;
    build.start();
    CServiceManager* svc = StartSiteAsAdmin(true);
    if (!svc)
        return 1;
    std::printf("first start (site built with its week of records, logged in): %.2f s\n", build.elapsed() / 1000.0);

    Forms forms;
    const Figures basePerson = Time(forms.person);
    const Figures baseVehicle = Time(forms.vehicle);
    const Figures baseFace = Time(forms.face);

    const long long now = QDateTime::currentSecsSinceEpoch();
    QElapsedTimer fill;
    fill.start();
    if (SimControl::FillStructRecords(kRecords, now - 7 * 86400 + 60, now) != 0) {
        std::fprintf(stderr, "adding the records failed\n");
        return 1;
    }
    std::printf("records added: %lld over the last week in %.1f s\n", kRecords, fill.elapsed() / 1000.0);
    std::printf("first page of an attribute search (20 cards, goal < 100 ms), median of %d:\n", kRuns);
    Report("person", basePerson, Time(forms.person));
    Report("vehicle", baseVehicle, Time(forms.vehicle));
    Report("face", baseFace, Time(forms.face));
    svc->CleanupService();
    return 0;
}
