// Sixteen windows of the playback page playing yesterday's recordings of a
// recorder's sixteen cameras, on one synchronous clock and (the baseline, in
// the same run) each window on its own from the same moment: frames shown per
// second per window against the recorded stream's 25 fps, and the spread of
// the windows' play times after the run (their drift), at 1x and at 16x,
// and what the clock had to do to the windows meanwhile (pauses, seeks,
// recordings opened again).
// Run by hand: bench_sync_playback [seconds per run, default 60].

#include "../benchsite.h"
#include "core/txt_rc.h"
#include "playback/playbackform.h"
#include "video/video_manager.h"
#include "video/video_play.h"
#include "video/video_playbackmgr.h"
#include "widgets/custom_calendar.h"

#include "ServiceManager.h"
#include "SimControl.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QEventLoop>
#include <QtCore/QFile>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QPushButton>

#include <algorithm>
#include <cstdio>

namespace {

const int kWindows = 16;
const double kStreamFps = 25.0;

void Spin(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

struct Figures
{
    double fpsMean = 0, fpsMin = 0;
    long long driftSeconds = 0;
    int playing = 0;
    int waiting = 0;
    // What the clock did to the windows during the run: pauses to wait for
    // it, seeks to catch up, recordings opened again.
    int pauses = 0, seeks = 0, opens = 0;
};

Figures Measure(PlayBackForm& page, int seconds)
{
    Spin(3000); // the windows open their recordings
    long long before[kWindows];
    for (int i = 0; i < kWindows; ++i)
        before[i] = SimControl::FramesDelivered(page.GetVideoManager()->GetPane(i)->GetPlayWnd());
    SimControl::ClearCallLog();
    QElapsedTimer t;
    t.start();
    Spin(seconds * 1000);
    const double elapsed = t.elapsed() / 1000.0;
    Figures out;
    for (const SimControl::CallRecord& c : SimControl::CallLog()) {
        out.pauses += c.strOp == "AvPausePlay" ? 1 : 0;
        out.seeks += c.strOp == "AvSetPlayTime" ? 1 : 0;
        out.opens += c.strOp == "AvRecordPlay" ? 1 : 0;
    }
    out.fpsMin = 1e9;
    N_TIME_T lo = 0, hi = 0;
    CServiceManager* svc = CServiceManager::GetInstance();
    for (int i = 0; i < kWindows; ++i) {
        VideoPlay* pane = page.GetVideoManager()->GetPane(i);
        const double fps = (SimControl::FramesDelivered(pane->GetPlayWnd()) - before[i]) / elapsed;
        out.fpsMean += fps / kWindows;
        out.fpsMin = std::min(out.fpsMin, fps);
        N_TIME_T dev = 0;
        // A window waiting for the clock (its camera recorded nothing at the
        // clock's time yet) is counted apart, not in the spread.
        CPlayStatusBean status;
        if (svc->AvPlayGetStatus(pane->GetPlayWnd(), status) == 0 && status.bPaused) {
            ++out.waiting;
            continue;
        }
        if (svc->AvGetPlayTime(pane->GetPlayWnd(), dev) == 0 && dev > 0) {
            // Windows of cameras on other clocks compare on this machine's.
            const N_TIME_T now = static_cast<N_TIME_T>(
                TxtRc::SwitchTimeToLocal(pane->GetPlaybackMgr()->GetChnId(), dev, static_cast<RECORD_SRC_E>(0)).toSecsSinceEpoch());
            if (qEnvironmentVariableIsSet("BENCH_VERBOSE"))
                std::printf("  window %d chn %llx at %s\n", i, (long long)pane->GetPlaybackMgr()->GetChnId(),
                            qPrintable(QDateTime::fromSecsSinceEpoch(now).toString()));
            lo = out.playing == 0 ? now : std::min(lo, now);
            hi = out.playing == 0 ? now : std::max(hi, now);
            ++out.playing;
        }
    }
    out.driftSeconds = hi - lo;
    return out;
}

void Print(const char* szWhat, const char* szSpeed, const Figures& f)
{
    std::printf("%-12s %-4s  windows playing %2d  waiting %2d  fps mean %5.1f  min %5.1f  (stream %4.1f)  play-time spread %lld s"
                "   pauses %d seeks %d opens %d\n",
                szWhat, szSpeed, f.playing, f.waiting, f.fpsMean, f.fpsMin, kStreamFps, f.driftSeconds, f.pauses, f.seeks, f.opens);
}

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir data;
    UseOwnDataFolder(data);
    QApplication app(argc, argv);
    const int seconds = argc > 1 ? std::max(1, atoi(argv[1])) : 60;

    CServiceManager* svc = StartSiteAsAdmin(true);
    if (!svc)
        return 1;

    PlayBackForm page(1);
    page.resize(1600, 900);
    page.show();
    QList<CHN_ID> cameras;
    for (int i = 1; i <= kWindows; ++i)
        cameras << static_cast<CHN_ID>((static_cast<long long>(i) << 32) | 1); // the 16-channel recorder
    const QDate day = QDate::currentDate().addDays(-1);
    QDateTime noon(day, QTime(12, 0));

    const struct
    {
        PLAYBACK_SPEED_E speed;
        const char* name;
    } kSpeeds[] = {{PLAYBACK_SPEED_1, "1x"}, {PLAYBACK_SPEED_16, "16x"}};
    for (const auto& s : kSpeeds) {
        // In step: the search only searches, the clock starts every window.
        page.OnCloseAll();
        emit page.GetCalendar()->calendar_clicked(day);
        page.GetVideoManager()->SetSelPane(0);
        page.SetCheckedChnList(cameras);
        page.OnSyncPlay(true);
        page.GetQueryButton()->click();
        Spin(5000); // every window has its day before the clock starts
        page.OnChangeSpeed(s.speed);
        page.OnPlaySyncRecord(noon, RECORD_SRC_DEVICE);
        Print("synchronous", s.name, Measure(page, seconds));
        page.OnSyncPlay(false);

        // Baseline: each window searched and played on its own from noon.
        page.OnCloseAll();
        page.GetVideoManager()->SetSelPane(0);
        page.SetCheckedChnList(cameras);
        page.GetQueryButton()->click();
        Spin(3000);
        for (int i = 0; i < kWindows; ++i) {
            VideoPlaybackMgr* mgr = page.GetVideoManager()->GetPane(i)->GetPlaybackMgr();
            mgr->SetPlaySpeed(s.speed);
            QDateTime at = noon;
            mgr->PlaySyncRecord(at, RECORD_SRC_DEVICE, s.speed, false, true);
        }
        Print("independent", s.name, Measure(page, seconds));
    }
    page.OnCloseAll();
    return 0;
}
