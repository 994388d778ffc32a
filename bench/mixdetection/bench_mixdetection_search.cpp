// Structured records at scale. A new site is built (first start, timed),
// its searches timed over its own week of records, then 1,000,000 records
// are added over the same week and the same searches timed again: the
// first page of an attribute search (today, and the whole week) through
// each search form, count included, from the click to the filled grid
// (goal < 50 ms), beside the plain SQLite count and page of the same
// search on the same store in the same run. The first click after the
// records were added is printed apart (goal < 50 ms), with whether its
// count was SQL's while the service read its kept counts whole on the side
// (timed too) or the kept copy's. Run by hand:
// bench_mixdetection_search [records].

#include "../benchsite.h"
#include "analytics/mixdetectionsearches.h"
#include "widgets/custombasecombobox.h"
#include "framework/commonpagecontrolwdt.h"
#include "widgets/customdatetimeedit.h"

#include "core/Store.h"
#include "structured/StructCounts.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QThread>
#include <QtWidgets/QApplication>

#include <algorithm>
#include <cstdio>
#include <vector>

#include <sqlite3.h>

namespace {

long long kRecords = 1000000;
const int kRuns = 7;

struct Figures
{
    double dToday = 0;
    double dWeek = 0;
    double dTodaySvc = 0; // of it in the service
    double dWeekSvc = 0;
    double dMin[2] = {}, dMax[2] = {};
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
        const int k = span == 0 ? 0 : 1;
        f.dMin[k] = *std::min_element(ms.begin(), ms.end());
        f.dMax[k] = *std::max_element(ms.begin(), ms.end());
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

// The same search as plain SQLite on the store: the count, then the page
// of 20 with the columns the service reads, newest first; the median of
// the runs. where: the form's attributes in the store's columns.
double PlainPage(int nGroup, const char* szWhere, int nSpanDays, long long& nCount)
{
    const QDate today = QDate::currentDate();
    const long long from = QDateTime(today.addDays(-nSpanDays), QTime(0, 0)).toSecsSinceEpoch();
    const long long to = QDateTime(today, QTime(23, 59, 59)).toSecsSinceEpoch();
    sqlite3* db = Svc::Store::Instance().Db();
    const std::string where = std::string(" WHERE grp=?1 AND time>=?2 AND time<=?3") + szWhere;
    std::vector<double> times;
    for (int r = 0; r < kRuns; ++r) {
        QElapsedTimer t;
        t.start();
        Svc::Stmt count(db, ("SELECT COUNT(*) FROM struct_records" + where).c_str());
        count.Bind(1, nGroup).Bind(2, from).Bind(3, to);
        count.Step();
        nCount = count.Int64(0);
        Svc::Stmt rows(db, ("SELECT * FROM struct_records" + where + " ORDER BY time DESC, id DESC LIMIT 20").c_str());
        rows.Bind(1, nGroup).Bind(2, from).Bind(3, to);
        while (rows.Step())
            rows.Int64(2);
        times.push_back(t.nsecsElapsed() / 1e6);
    }
    return Median(times);
}

void Report(const char* szName, const Figures& base, const Figures& big, int nGroup, const char* szWhere)
{
    long long nToday = 0, nWeek = 0;
    const double plainToday = PlainPage(nGroup, szWhere, 0, nToday);
    const double plainWeek = PlainPage(nGroup, szWhere, 6, nWeek);
    std::printf("  %-8s today %6.1f ms [%.1f-%.1f] (goal < 50 ms), plain SQLite %6.1f ms (%lld), ratio %5.2f;"
                " the site's own week %6.1f ms\n",
                szName, big.dToday, big.dMin[0], big.dMax[0], plainToday, nToday, big.dToday / std::max(plainToday, 0.001),
                base.dToday);
    std::printf("  %-8s week  %6.1f ms [%.1f-%.1f] (goal < 50 ms), plain SQLite %6.1f ms (%lld), ratio %5.2f;"
                " the site's own week %6.1f ms; %d matches on the page's bar\n",
                "", big.dWeek, big.dMin[1], big.dMax[1], plainWeek, nWeek, big.dWeek / std::max(plainWeek, 0.001), base.dWeek,
                big.nTotal);
    std::printf("  %-8s of it in the service: today %5.1f ms, week %5.1f ms\n", "", big.dTodaySvc, big.dWeekSvc);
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
    {
        forms.person.StartEdit()->setDateTime(QDateTime(QDate::currentDate().addDays(-6), QTime(0, 0)));
        forms.person.EndEdit()->setDateTime(QDateTime(QDate::currentDate(), QTime(23, 59, 59)));
        QElapsedTimer first;
        first.start();
        forms.person.on_queryBtn_clicked();
        const double firstMs = first.nsecsElapsed() / 1e6;
        const bool reading = Svc::Structured::KeptCountsLoading();
        while (Svc::Structured::KeptCountsLoading())
            QThread::msleep(2);
        if (reading)
            std::printf("the first search after (person, week): %.1f ms, counted in SQL; the service's kept counts read whole %.2f s"
                        " after it began\n",
                        firstMs, first.elapsed() / 1000.0);
        else
            std::printf("the first search after (person, week): %.1f ms, counted from the kept copy (the fill reached it as it"
                        " committed)\n",
                        firstMs);
    }
    std::printf("first page of an attribute search (20 cards), count included, median of %d:\n", kRuns);
    Report("person", basePerson, Time(forms.person), 0, " AND gender=2 AND upper_color=4 AND bag=2");
    Report("vehicle", baseVehicle, Time(forms.vehicle), 2, " AND vehicle_color=2 AND direction=5");
    Report("face", baseFace, Time(forms.face), 1, " AND glasses=1 AND gender=1");
    BENCH_REQUIRE(svc->CleanupService());
    return 0;
}
