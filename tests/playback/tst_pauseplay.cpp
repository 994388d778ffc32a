#include "testenv.h"
#include "testmain.h"
#include "testwait.h"
#include "playbackday.h"

#include "playback/playbackform.h"
#include "shared/playbackplayctrl.h"
#include "playback/playbacktimelineform.h"
#include "video/video_manager.h"
#include "video/video_play.h"
#include "video/video_playbackmgr.h"
#include "widgets/videoctrlpanelbtn.h"

#include "ServiceManager.h"
#include "SimControl.h"

#include <QtTest/QtTest>

namespace {

// Channel idx of the default site's 16-channel recorder (device 1).
CHN_ID RecorderChannel(int idx) { return static_cast<CHN_ID>((static_cast<long long>(idx) << 32) | 1); }

// The media time of the frame the window shows now; -1 without one.
long long ShownMs(VideoPlay* pane)
{
    QImage frame;
    long long ms = -1;
    if (!SimControl::SurfaceFrame(pane->GetPlayWnd(), frame, &ms) || frame.isNull())
        return -1;
    return ms;
}

// A still window goes on being drawn (the same frame over and over): after
// ten more frames it still shows the time it showed.
bool StaysStill(VideoPlay* pane)
{
    const long long at = ShownMs(pane);
    const long long frames = SimControl::FramesDelivered(pane->GetPlayWnd());
    if (!QTest::qWaitFor([&] { return SimControl::FramesDelivered(pane->GetPlayWnd()) >= frames + 10; }, 15000))
        return false;
    return at >= 0 && ShownMs(pane) == at;
}

// A playing window's frames move on past the time given.
bool Advances(VideoPlay* pane, long long from)
{
    return QTest::qWaitFor([&] { return ShownMs(pane) > from + 400; }, 15000);
}

bool Paused(VideoPlay* pane)
{
    return pane->GetPlayStatus().bPaused != 0;
}

} // namespace

// The control bar's Pause and Play: on the window selected alone, and in
// step on every window. The button says what a click does next, as the
// windows are; a second click plays on from the frame the first stopped at.
class TestPlaybackPausePlay : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
    }

    // Two windows play yesterday; each is paused and played again through
    // the bar while the other plays on.
    void eachWindowAlone()
    {
        PlayBackForm page(1);
        page.resize(1280, 800);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        const QList<CHN_ID> two = {RecorderChannel(1), RecorderChannel(2)};
        ChoosePlaybackDay(page, QDate::currentDate().addDays(-1));
        page.SetCheckedChnList(two);
        page.GetQueryButton()->click();
        VideoManager* panes = page.GetVideoManager();
        for (int i = 0; i < two.size(); ++i)
            QTRY_VERIFY_WITH_TIMEOUT(ShownMs(panes->GetPane(i)) > 0 && Advances(panes->GetPane(i), ShownMs(panes->GetPane(i))), 15000);
        VideoCtrlPanelBtn* play = page.GetPlayCtrl()->btnPlay;

        for (int i = 0; i < two.size(); ++i) {
            VideoPlay* pane = panes->GetPane(i);
            VideoPlay* other = panes->GetPane(1 - i);
            panes->SetSelPane(i);
            QTRY_COMPARE(play->toolTip(), QStringLiteral("Pause"));
            QVERIFY(play->isEnabled());

            play->click();
            QTRY_VERIFY(Paused(pane));
            QTRY_COMPARE(play->toolTip(), QStringLiteral("Play"));
            QVERIFY(StaysStill(pane));
            const long long stoppedAt = ShownMs(pane);
            QVERIFY2(!Paused(other) && Advances(other, ShownMs(other)), "the other window plays on");

            // Another window selected and back: the bar shows each as it is.
            panes->SetSelPane(1 - i);
            QTRY_COMPARE(play->toolTip(), QStringLiteral("Pause"));
            panes->SetSelPane(i);
            QTRY_COMPARE(play->toolTip(), QStringLiteral("Play"));

            play->click();
            QTRY_VERIFY(!Paused(pane));
            QTRY_COMPARE(play->toolTip(), QStringLiteral("Pause"));
            QVERIFY(Advances(pane, stoppedAt));
            // From where it stopped, not from anywhere else on the day.
            QVERIFY2(ShownMs(pane) - stoppedAt < 10000, qPrintable(QString::number(ShownMs(pane) - stoppedAt)));
        }
        page.OnCloseAll();
    }

    // A record played alone stops on its last frame, paused there, so the
    // bar offers Play; the playback is over, and Play plays the record
    // again from its start (not a resume that stays on the last frame).
    void endedRecordPlaysAgainFromItsStart_data()
    {
        QTest::addColumn<bool>("byTime");
        QTest::newRow("by file") << false;
        QTest::newRow("by time") << true;
    }
    void endedRecordPlaysAgainFromItsStart()
    {
        QFETCH(bool, byTime);
        PlayBackForm page(1);
        page.resize(1280, 800);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        const QDate day = QDate::currentDate().addDays(-1);
        ChoosePlaybackDay(page, day);
        page.SetCheckedChnList({RecorderChannel(1)});
        page.GetQueryButton()->click();
        VideoPlay* pane = page.GetVideoManager()->GetPane(0);
        VideoPlaybackMgr* mgr = pane->GetPlaybackMgr();
        QTRY_VERIFY_WITH_TIMEOUT(mgr->mapRecords.contains(day) && ShownMs(pane) > 0, 15000);
        CRecordBean last;
        for (const RECORD_LIST& list : mgr->mapRecords.value(day))
            for (const CRecordBean& r : list)
                if (r.nEndTime - r.nBeginTime > 10)
                    last = r;
        QVERIFY(last.lChnId > 0);
        // Its last two seconds.
        last.nBeginTime = last.nEndTime - 2;
        QSignalSpy ended(pane, &VideoPlay::playback_ended);
        if (byTime)
            mgr->PlayRecordByTime(last, 0);
        else
            mgr->PlayRecordByFile(last);
        VideoCtrlPanelBtn* play = page.GetPlayCtrl()->btnPlay;
        QTRY_VERIFY_WITH_TIMEOUT(ended.count() == 1 && Paused(pane), 15000);
        QTRY_COMPARE(play->toolTip(), QStringLiteral("Play"));
        QVERIFY(StaysStill(pane));
        const long long endMs = ShownMs(pane);

        SimControl::ClearCallLog();
        play->click();
        // From the record's start: the window shows its first seconds again,
        // and reaches the end once more.
        QTRY_VERIFY_WITH_TIMEOUT(ShownMs(pane) >= 0 && ShownMs(pane) < endMs, 15000);
        QVERIFY(ShownMs(pane) >= static_cast<long long>(last.nBeginTime) * 1000);
        QTRY_VERIFY_WITH_TIMEOUT(ended.count() == 2 && Paused(pane), 15000);
        QTRY_COMPARE(play->toolTip(), QStringLiteral("Play"));
        QCOMPARE(ShownMs(pane), endMs);
        int plays = 0;
        for (const SimControl::CallRecord& call : SimControl::CallLog()) {
            QVERIFY2(call.strOp != "AvPausePlay", "a resume of the ended playback");
            plays += call.strOp == "AvRecordPlay" ? 1 : 0;
        }
        QCOMPARE(plays, 1);
        page.OnCloseAll();
    }

    // A time of the day played on to the end of what is recorded: Play
    // plays it again from the time it began at. The clock stands still, so
    // that today's recordings end.
    void endedDayPlaysAgainFromWhereItBegan()
    {
        SimControl::SetClock(QDateTime::currentSecsSinceEpoch());
        const struct ClockBack
        {
            ~ClockBack() { SimControl::SetClock(0); }
        } clockBack;
        PlayBackForm page(1);
        page.resize(1280, 800);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        const QDate day = QDate::currentDate();
        ChoosePlaybackDay(page, day);
        page.SetCheckedChnList({RecorderChannel(1)});
        page.GetQueryButton()->click();
        VideoPlay* pane = page.GetVideoManager()->GetPane(0);
        VideoPlaybackMgr* mgr = pane->GetPlaybackMgr();
        QTRY_VERIFY_WITH_TIMEOUT(mgr->mapRecords.contains(day) && ShownMs(pane) > 0 && mgr->enPlaySrc > 0, 15000);
        const RECORD_LIST list = mgr->mapRecords.value(day).value(static_cast<RECORD_SRC_E>(mgr->enPlaySrc));
        QVERIFY(!list.empty() && list.back().nEndTime - list.back().nBeginTime > 5);
        const N_TIME_T from = list.back().nEndTime - 3;
        QSignalSpy ended(pane, &VideoPlay::playback_ended);
        page.OnPlayRecord(from, static_cast<RECORD_SRC_E>(mgr->enPlaySrc));
        VideoCtrlPanelBtn* play = page.GetPlayCtrl()->btnPlay;
        QTRY_VERIFY_WITH_TIMEOUT(ended.count() == 1 && Paused(pane), 15000);
        QTRY_COMPARE(play->toolTip(), QStringLiteral("Play"));
        const long long endMs = ShownMs(pane);

        SimControl::ClearCallLog();
        play->click();
        QTRY_VERIFY_WITH_TIMEOUT(ShownMs(pane) >= 0 && ShownMs(pane) < endMs, 15000);
        QVERIFY(ShownMs(pane) >= static_cast<long long>(from) * 1000);
        QTRY_VERIFY_WITH_TIMEOUT(ended.count() == 2 && Paused(pane), 15000);
        for (const SimControl::CallRecord& call : SimControl::CallLog())
            QVERIFY2(call.strOp != "AvPausePlay", "a resume of the ended playback");
        page.OnCloseAll();
    }

    // In step one Pause stops every window that plays and one Play plays
    // them all on.
    void everyWindowInStep()
    {
        PlayBackForm page(1);
        page.resize(1280, 800);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        page.GetPlayCtrl()->btnSync->click();
        const QDate day = QDate::currentDate().addDays(-1);
        const QList<CHN_ID> four = {RecorderChannel(1), RecorderChannel(2), RecorderChannel(3), RecorderChannel(4)};
        ChoosePlaybackDay(page, day);
        page.SetCheckedChnList(four);
        page.GetQueryButton()->click();
        VideoManager* panes = page.GetVideoManager();
        for (int i = 0; i < four.size(); ++i) {
            VideoPlaybackMgr* mgr = panes->GetPane(i)->GetPlaybackMgr();
            QTRY_VERIFY_WITH_TIMEOUT(mgr->GetChnId() == four.at(i) && mgr->mapRecords.contains(day), 15000);
        }
        VideoCtrlPanelBtn* play = page.GetPlayCtrl()->btnPlay;
        QTRY_COMPARE(play->toolTip(), QStringLiteral("Play"));
        play->click();
        QTRY_COMPARE(play->toolTip(), QStringLiteral("Pause"));
        // The windows whose recordings the clock has reached play.
        QList<VideoPlay*> playing;
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                playing.clear();
                for (int i = 0; i < four.size(); ++i)
                    if (ShownMs(panes->GetPane(i)) > 0 && !Paused(panes->GetPane(i)))
                        playing << panes->GetPane(i);
                return !playing.isEmpty();
            }(),
            15000);
        for (VideoPlay* pane : playing)
            QVERIFY(Advances(pane, ShownMs(pane)));

        play->click();
        QTRY_COMPARE(play->toolTip(), QStringLiteral("Play"));
        QVERIFY(page.IsSyncPaused());
        QMap<VideoPlay*, long long> stoppedAt;
        for (VideoPlay* pane : playing) {
            QTRY_VERIFY(Paused(pane));
            QVERIFY(StaysStill(pane));
            stoppedAt.insert(pane, ShownMs(pane));
        }

        play->click();
        QTRY_COMPARE(play->toolTip(), QStringLiteral("Pause"));
        QVERIFY(!page.IsSyncPaused());
        for (VideoPlay* pane : playing) {
            QTRY_VERIFY(!Paused(pane));
            QVERIFY(Advances(pane, stoppedAt.value(pane)));
            QVERIFY2(ShownMs(pane) - stoppedAt.value(pane) < 10000, "plays on from where it stopped");
        }
        page.OnCloseAll();
    }
};

CORVANE_TEST(TestPlaybackPausePlay)
#include "tst_pauseplay.moc"
