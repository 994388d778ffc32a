// 16 channel timelines (as the playback page shows one per window), each row
// holding a day of 10,000 short event recordings: the time to repaint all 16
// after a pointer move over the rows and after a zoom step, beside the same
// 16 timelines without recordings (the baseline), in the same run. One 60 Hz
// frame is 16.7 ms. Run by hand: bench_timeline [rounds].

#include "../benchsite.h"
#include "playback/timelineview.h"
#include "playback/timelineviewheader.h"

#include <QtCore/QDateTime>
#include <QtCore/QElapsedTimer>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHeaderView>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

const int kTimelines = 16;
const int kRecordsPerDay = 10000;

// Build() hands the model the addresses of fields in here, so a Timeline must not move; the
// vectors hold it by unique_ptr and can reallocate without shifting it. view is declared last and
// so destroyed first, while the data it was given still exists.
struct Timeline
{
    QMap<RECORD_SRC_E, RECORD_LIST> records;
    CHN_ID chn = 1;
    N_TIME_T playTime = -1;
    N_TIME_T clipBegin = -1;
    std::unique_ptr<TimelineView> view;
};

std::vector<std::unique_ptr<Timeline>> Build(bool bWithRecords, int nDayBegin)
{
    std::vector<std::unique_ptr<Timeline>> out;
    for (int i = 0; i < kTimelines; ++i) {
        auto t = std::make_unique<Timeline>();
        if (bWithRecords) {
            RECORD_LIST& list = t->records[RECORD_SRC_DEVICE];
            // Integer division: 86400 / 10000 gives 8, so each recording lasts 4 s with a 4 s gap
            // after it, and the last one starts 79,992 s into the day, at about 22:13.
            const int step = 86400 / kRecordsPerDay;
            for (int k = 0; k < kRecordsPerDay; ++k) {
                CRecordBean r;
                r.nBeginTime = nDayBegin + k * step;
                r.nEndTime = r.nBeginTime + step / 2;
                r.nRecordSrc = RECORD_SRC_DEVICE;
                // Types cycle through 1 to 11, so neighbouring recordings differ in type.
                r.nRecordType = 1 + (k % 11);
                list.push_back(r);
            }
            // The second source gets the same recordings; kRecordsPerDay counts those of one
            // source.
            t->records[RECORD_SRC_CENTER] = list;
        }
        t->playTime = nDayBegin + 43200;
        t->view.reset(new TimelineView);
        t->view->setModel(new RecordResultModel(t->view.get(), &t->records, &t->chn, &t->playTime, &t->clipBegin, t->view.get()));
        t->view->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Fixed);
        t->view->horizontalHeader()->resizeSection(0, 1200);
        t->view->resize(1200, 125);
        t->view->GetHeader()->SetTimeBase(-1, QDateTime::fromSecsSinceEpoch(nDayBegin).date(), true, RECORD_SRC_LOCAL);
        out.push_back(std::move(t));
    }
    return out;
}

// Milliseconds to repaint every timeline once (median of the rounds).
template <class Change>
double RepaintMs(std::vector<std::unique_ptr<Timeline>>& timelines, int nRounds, Change change)
{
    QImage target(1200, 125, QImage::Format_ARGB32);
    std::vector<double> times;
    for (int r = 0; r < nRounds; ++r) {
        // Applied before the clock starts, so the figure covers only the rendering that follows.
        change(r);
        QElapsedTimer clock;
        clock.start();
        // render() paints straight into the image, with no turn of the event loop needed.
        for (auto& t : timelines)
            t->view->render(&target);
        times.push_back(clock.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    // Needs at least one round, which main() ensures. An even count takes the upper of the two
    // middle values: index 15 of 30.
    return times[times.size() / 2];
}

void Run(const char* szWhat, std::vector<std::unique_ptr<Timeline>>& full, std::vector<std::unique_ptr<Timeline>>& bare,
         int nRounds, void (*change)(Timeline&, int))
{
    const double withRecords = RepaintMs(full, nRounds, [&](int r) {
        for (auto& t : full)
            change(*t, r);
    });
    const double baseline = RepaintMs(bare, nRounds, [&](int r) {
        for (auto& t : bare)
            change(*t, r);
    });
    std::printf("%-12s 16 timelines x %d recordings: %7.2f ms   baseline (no recordings): %7.2f ms   ratio %.1f   %s one 60 Hz frame\n",
                szWhat, kRecordsPerDay, withRecords, baseline, baseline > 0 ? withRecords / baseline : 0.0,
                withRecords <= 1000.0 / 60 ? "within" : "OVER");
}

} // namespace

int main(int argc, char** argv)
{
    // Declared before app, so the folder is removed after the timelines and the application are
    // gone.
    QTemporaryDir data;
    UseOwnDataFolder(data);
    QApplication app(argc, argv);
    // An argument that is not a number becomes 0 in atoi and is raised to 1 round.
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 30;
    const int dayBegin = static_cast<int>(QDateTime(QDate(2026, 3, 10), QTime(0, 0)).toSecsSinceEpoch());

    auto full = Build(true, dayBegin);
    auto bare = Build(false, dayBegin);

    // Positions stay within 100 to 1099, inside the 1200-pixel view, and change from round to
    // round: 100, 137, 174.
    Run("pointer move", full, bare, rounds, [](Timeline& t, int r) { t.view->GetHeader()->SetTipPos(100 + (r * 37) % 1000); });
    Run("zoom step", full, bare, rounds, [](Timeline& t, int r) {
        t.view->GetHeader()->SetTipPos(600);
        // Even rounds set 6 and odd rounds 10, so no round repeats the level of the one before it.
        t.view->GetHeader()->SetZoomLevel(r % 2 ? 10 : 6);
    });
    return 0;
}
