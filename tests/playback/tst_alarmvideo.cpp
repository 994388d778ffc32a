#include "testcodes.h"
#include "testenv.h"
#include "testmain.h"

#include "downloadtasks.h"

#include "../video/videotest.h"

#include "core/txt_rc.h"
#include "shared/recordcut.h"
#include "shared/common_videoplay_wdt.h"
#include "video/video_play.h"
#include "widgets/custombtn.h"
#include "widgets/customdatetimeedit.h"

#include "Beans.h"
#include "ServiceManager.h"
#include "SimControl.h"
#include "SvcEvents.h"

#include <QtCore/QDateTime>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFrame>
#include <QtWidgets/QPushButton>

#include <algorithm>
#include <mutex>
#include <vector>

namespace {

int RecordPlays()
{
    const auto log = SimControl::CallLog();
    return static_cast<int>(
        std::count_if(log.begin(), log.end(), [](const SimControl::CallRecord& r) { return r.strOp == "AvRecordPlay"; }));
}

CPlayStatusBean ServiceStatus(VideoPlay* pWnd)
{
    CPlayStatusBean status;
    if (const int rc = CServiceManager::GetInstance()->AvPlayGetStatus(pWnd->GetPlayWnd(), status); rc != 0)
        QTest::qFail(qPrintable(QStringLiteral("GetPlayWnd answered %1").arg(rc)), __FILE__, __LINE__);
    return status;
}

} // namespace

class TestAlarmVideo : public QObject
{
    Q_OBJECT
private:
    QPushButton* Btn(CommonVideoPlayWdt& w, const char* szName) { return w.findChild<QPushButton*>(QLatin1String(szName)); }
    QFrame* Frame(CommonVideoPlayWdt& w, const char* szName) { return w.findChild<QFrame*>(QLatin1String(szName)); }

    // The page's linked playback of an event of yesterday noon.
    CRecordBean Link(CommonVideoPlayWdt& w, CHN_ID lChn)
    {
        const N_TIME_T event = QDateTime(QDate::currentDate().addDays(-1), QTime(12, 0)).toSecsSinceEpoch();
        const CRecordBean record = CommonVideoPlayWdt::EventRecord(lChn, event, 2, 0);
        w.ClosePlay();
        w.SetPaused(false);
        w.SetDownloadTimeEditable(false);
        w.SetRecord(record);
        w.ResetCtrls(true);
        return record;
    }

private slots:
    void init()
    {
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
    }

    void eventRecordSpansTenSeconds()
    {
        const CRecordBean r = CommonVideoPlayWdt::EventRecord(VideoTest::Channel(5), 1765800000, 2, 1);
        QCOMPARE(r.nBeginTime, N_TIME_T(1765799995));
        QCOMPARE(r.nEndTime, N_TIME_T(1765800005));
        QCOMPARE(r.lChnId, VideoTest::Channel(5));
    }

    // Play and pause share one place from the first reset on; download
    // follows the channel's capability.
    void resetFollowsTheChannel()
    {
        CommonVideoPlayWdt w;
        QVERIFY(!Btn(w, "btnPlayPanel")->isHidden() && !Btn(w, "btnPause")->isHidden());
        Link(w, VideoTest::Channel(VideoTest::kCounterCam));
        QVERIFY(Btn(w, "btnPause")->isHidden());
        QVERIFY(Btn(w, "btnDownload")->isEnabled());
        QVERIFY(!Btn(w, "btnStopPanel")->isEnabled());
        QVERIFY(Btn(w, "btnStopPanel")->isChecked());
        // A channel the service does not know has no download capability.
        CRecordBean unknown = w.GetRecord();
        unknown.lChnId = VideoTest::Channel(4000);
        w.SetRecord(unknown);
        w.ResetCtrls(true);
        QVERIFY(!Btn(w, "btnDownload")->isEnabled());
        w.ResetCtrls(false);
        for (const char* name : {"btnStepBack", "btnPlayPanel", "btnStepForward", "btnFullScreen", "btnDownload"})
            QVERIFY2(!Btn(w, name)->isEnabled(), name);
    }

    // Pause then Play resumes the same playback; Stop then Play starts the
    // record again; a frame step shows Play without touching the paused flag.
    void playPauseStop()
    {
        CommonVideoPlayWdt w;
        w.resize(396, 350);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        VideoPlay* video = w.GetVideoPlay();
        const CRecordBean record = Link(w, VideoTest::Channel(VideoTest::kCounterCam));
        SimControl::ClearCallLog();

        Btn(w, "btnPlayPanel")->click();
        QVERIFY(Btn(w, "btnPlayPanel")->isHidden() && !Btn(w, "btnPause")->isHidden());
        QVERIFY(Btn(w, "btnStopPanel")->isEnabled());
        QVERIFY(VideoTest::WaitFor([&] { return ServiceStatus(video).nPlayType == 4; }, 10000));
        QCOMPARE(ServiceStatus(video).nBeginTime, record.nBeginTime);
        QCOMPARE(ServiceStatus(video).nEndTime, record.nEndTime);

        Btn(w, "btnPause")->click();
        QVERIFY(w.IsPaused());
        QVERIFY(VideoTest::WaitFor([&] { return ServiceStatus(video).bPaused != 0; }));
        Btn(w, "btnPlayPanel")->click();
        QVERIFY(VideoTest::WaitFor([&] { return ServiceStatus(video).bPaused == 0; }));
        QCOMPARE(RecordPlays(), 1);

        Btn(w, "btnStopPanel")->click();
        QVERIFY(!Btn(w, "btnStopPanel")->isEnabled());
        QVERIFY(VideoTest::WaitFor([&] { return ServiceStatus(video).nPlayType == 0; }));
        Btn(w, "btnPlayPanel")->click();
        QVERIFY(VideoTest::WaitFor([&] { return RecordPlays() == 2; }, 10000));

        Btn(w, "btnStepForward")->click();
        QVERIFY(!Btn(w, "btnPlayPanel")->isHidden() && Btn(w, "btnPause")->isHidden());
        QVERIFY(!w.IsPaused());

        // A reset without a recording during playback leaves neither until
        // the next record.
        Btn(w, "btnPlayPanel")->click();
        w.ResetCtrls(false);
        QVERIFY(Btn(w, "btnPlayPanel")->isHidden() && Btn(w, "btnPause")->isHidden());
        w.SetPaused(false);
        QVERIFY(!Btn(w, "btnPlayPanel")->isHidden());
        w.ClosePlay();
    }

    // A clip played to its end leaves Play on the bar, and Play starts the
    // clip again from its start instead of resuming the ended playback.
    void endedClipPlaysAgainFromItsStart()
    {
        CommonVideoPlayWdt w;
        w.resize(396, 350);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        VideoPlay* video = w.GetVideoPlay();
        // Two seconds of the event's recording: its end comes soon.
        CRecordBean clip = Link(w, VideoTest::Channel(VideoTest::kCounterCam));
        clip.nEndTime = clip.nBeginTime + 2;
        w.SetRecord(clip);
        QSignalSpy ended(video, &VideoPlay::playback_ended);
        SimControl::ClearCallLog();

        Btn(w, "btnPlayPanel")->click();
        QVERIFY(!Btn(w, "btnPause")->isHidden());
        QVERIFY(VideoTest::WaitFor([&] { return ended.count() == 1; }));
        QVERIFY(!Btn(w, "btnPlayPanel")->isHidden() && Btn(w, "btnPause")->isHidden());
        QVERIFY(!Btn(w, "btnPlayPanel")->isChecked());
        QVERIFY(!w.IsPaused());

        Btn(w, "btnPlayPanel")->click();
        QVERIFY(Btn(w, "btnPlayPanel")->isHidden() && !Btn(w, "btnPause")->isHidden());
        QVERIFY(VideoTest::WaitFor([&] { return RecordPlays() == 2; }));
        const auto log = SimControl::CallLog();
        QVERIFY(std::none_of(log.begin(), log.end(), [](const SimControl::CallRecord& r) { return r.strOp == "AvPausePlay"; }));
        // The second run ends as the first did: it started at the clip's start.
        QVERIFY(VideoTest::WaitFor([&] { return ended.count() == 2; }));
        QCOMPARE(ServiceStatus(video).nBeginTime, clip.nBeginTime);
        QVERIFY(!Btn(w, "btnPlayPanel")->isHidden());

        // Reset without a recording while playing, as a new search does: the
        // end that follows leaves the bar without Play and Pause.
        Btn(w, "btnPlayPanel")->click();
        w.ResetCtrls(false);
        QVERIFY(VideoTest::WaitFor([&] { return ended.count() == 3; }));
        QVERIFY(Btn(w, "btnPlayPanel")->isHidden() && Btn(w, "btnPause")->isHidden());
        w.ClosePlay();
    }

    // A Stop clicked before the play's status reached the window still
    // stops: the window must not wait for the status to know it asked.
    void stopBeforeThePlayAnswers()
    {
        CommonVideoPlayWdt w;
        w.resize(396, 350);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        VideoPlay* video = w.GetVideoPlay();
        Link(w, VideoTest::Channel(VideoTest::kCounterCam));
        SimControl::ClearCallLog();

        Btn(w, "btnPlayPanel")->click();
        Btn(w, "btnStopPanel")->click();
        QVERIFY(VideoTest::WaitFor([&] {
            const auto log = SimControl::CallLog();
            return std::any_of(log.begin(), log.end(), [](const SimControl::CallRecord& r) { return r.strOp == "AvStopPlay"; });
        },
                                   10000));
        QVERIFY(SimControl::WaitIdle(10000));
        QCOMPARE(ServiceStatus(video).nPlayType, 0);
        QCOMPARE(RecordPlays(), 1);
        w.ClosePlay();
    }

    // Download opens the clip dialog on the record's times, locked, and its
    // OK really starts that download: before the first play (the window
    // has no source yet) as well as while playing.
    void downloadStartsTheClip()
    {
        DownloadTasks tasks;
        CServiceManager* svc = CServiceManager::GetInstance();
        SVC_VERIFY(svc->AttachServiceEvent(&tasks, EVENT_GROUP_TASK));
        CommonVideoPlayWdt w;
        w.resize(396, 350);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const CRecordBean record = Link(w, VideoTest::Channel(VideoTest::kCounterCam));
        const QDateTime begin = TxtRc::SwitchTimeToLocal(record.lChnId, record.nBeginTime, RECORD_SRC_NONE);
        for (const bool playing : {false, true}) {
            if (playing) {
                Btn(w, "btnPlayPanel")->click();
                QVERIFY(VideoTest::WaitFor([&] { return ServiceStatus(w.GetVideoPlay()).nPlayType == 4; }, 10000));
            }
            const size_t before = tasks.Created().size();
            bool opened = false;
            QTimer::singleShot(0, this, [&] {
                auto* cut = qobject_cast<RecordCut*>(QApplication::activeModalWidget());
                QVERIFY(cut);
                opened = true;
                QCOMPARE(cut->GetChnId(), record.lChnId);
                QCOMPARE(cut->StartEdit()->dateTime(), begin);
                QCOMPARE(cut->EndEdit()->dateTime(), begin.addSecs(10));
                QVERIFY(!cut->StartEdit()->isEnabled() && !cut->EndEdit()->isEnabled());
                cut->OkButton()->click();
            });
            Btn(w, "btnDownload")->click();
            QVERIFY2(opened, playing ? "playing" : "before play");
            QVERIFY2(VideoTest::WaitFor([&] { return tasks.Created().size() == before + 1; }, 8000), playing ? "playing" : "before play");
            const CDownloadTaskBean task = tasks.Created().back();
            QCOMPARE(task.lChnId, record.lChnId);
            QCOMPARE(task.nStartTime, record.nBeginTime);
            QCOMPARE(task.nEndTime, record.nEndTime);
        }
        w.ClosePlay();
        for (const CDownloadTaskBean& t : tasks.Created())
            CodeNotChecked(svc->BatchTaskStop(static_cast<unsigned int>(t.nTaskId)));
        SVC_VERIFY(svc->DetachServiceEvent(&tasks, EVENT_GROUP_TASK));
    }

    // In full screen the row hides when the pointer leaves it and comes back
    // over the strip below the picture; outside full screen it stays.
    void controlsOnHoverInFullScreen()
    {
        CommonVideoPlayWdt w;
        QFrame* row = Frame(w, "BehCtrlBackgroud");
        QFrame* blank = Frame(w, "blankframe");
        QFrame* title = Frame(w, "BehPicLabelFrame");
        QVERIFY(row && blank && title);
        QEvent leave(QEvent::Leave);
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(row, &leave);
        QVERIFY(!row->isHidden() && blank->isHidden());

        w.SetFramesHidden(true);
        QVERIFY(row->isHidden() && title->isHidden() && !blank->isHidden());
        w.SetFramesHidden(false);
        w.SetFullScreen(true);
        QVERIFY(Btn(w, "btnFullScreen")->isChecked());
        QCOMPARE(Btn(w, "btnFullScreen")->toolTip(), QStringLiteral("Exit Full Screen"));
        QCoreApplication::sendEvent(row, &leave);
        QVERIFY(row->isHidden() && !blank->isHidden());
        QCoreApplication::sendEvent(blank, &enter);
        QVERIFY(!row->isHidden() && blank->isHidden());
        w.SetFullScreen(false);
        QCOMPARE(Btn(w, "btnFullScreen")->toolTip(), QStringLiteral("Full Screen"));

        QSignalSpy asked(&w, &CommonVideoPlayWdt::btnPlayBackFullScreenClicked);
        Btn(w, "btnFullScreen")->setEnabled(true);
        Btn(w, "btnFullScreen")->click();
        QCOMPARE(asked.count(), 1);
    }
};

CORVANE_TEST(TestAlarmVideo)
#include "tst_alarmvideo.moc"
