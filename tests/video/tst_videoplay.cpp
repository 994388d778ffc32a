#include "videotest.h"
#include "testenv.h"
#include "testmain.h"
#include "testwait.h"

#include "core/txt_rc.h"

#include "video/video_background.h"
#include "video/video_play.h"
#include "video/video_playbackmgr.h"
#include "video/videoplayctrl.h"
#include "video/videoplaystatus.h"
#include "video/videoplaystatusbean.h"

#include "widgets/pop_info.h"
#include "core/txterrcode.h"
#include "video/playareas.h"
#include "video/playwindows.h"
#include "widgets/fitpicture.h"

#include "ServiceManager.h"
#include "SimControl.h"
#include "SvcEvents.h"

#include <QtTest/QtTest>
#include <QtWidgets/QApplication>

#include <memory>

using namespace VideoTest;

namespace {

CServiceManager* PlaySvc() { return CServiceManager::GetInstance(); }

int CallsOf(const char* szOp)
{
    int n = 0;
    for (const SimControl::CallRecord& c : SimControl::CallLog())
        n += c.strOp == szOp ? 1 : 0;
    return n;
}

// The text a window shows for an error of its channel.
QString ErrorText(CHN_ID lChnId, int nCode)
{
    const QString sentence = TxtErrCode::GetInstance()->GetErrTextInSentence(nCode);
    CChannelBean chn;
    if (nCode == 2167 || PlaySvc()->GetChnInfo(lChnId, chn) != 0)
        return sentence;
    return QString::fromUtf8(chn.strChnName.c_str()) + QLatin1Char(':') + sentence;
}

bool WaitPlayType(VideoPlay& w, int nType, bool bPlaying = false)
{
    return WaitFor([&] {
        const CPlayStatusBean s = w.GetPlayStatus();
        return s.nPlayType == nType && (!bPlaying || s.bPlaying);
    });
}

} // namespace

// Real windows against the service: live play, errors and recovery,
// events, overlays, the window sequence, and destruction while busy.
class TestVideoPlay : public QObject
{
    Q_OBJECT
private:
    QWidget* m_pMain = nullptr;
    QList<PopMsg> m_shown;

private slots:
    void initTestCase()
    {
        m_pMain = new QWidget;
        m_pMain->resize(800, 600);
        PopInfo* pop = PopInfo::GetInstance();
        pop->pMainFrame = m_pMain;
        pop->SetIntervalForTest(1);
        connect(pop, &PopInfo::already_show_msg, this, [this](PopMsg& msg) { m_shown.append(msg); });
    }
    void cleanupTestCase()
    {
        PopInfo::GetInstance()->pMainFrame = nullptr;
        delete m_pMain;
    }
    void init()
    {
        SimControl::ClearFaults();
        SimControl::SetClock(0);
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
        SimControl::ClearCallLog();
        m_shown.clear();
    }
    void cleanup() { SimControl::ClearFaults(); }

    void liveStartAndStop()
    {
        VideoPlay w(true, 0, 9, nullptr, 3, TAB_PAGE_NONE);
        w.resize(400, 300);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const N_HWND h = w.GetPlayWnd();
        QCOMPARE(w.VisiblePlaceholder(), 1); // idle picture
        QCOMPARE(w.IdlePictureName(), QStringLiteral("NoVideo"));
        QCOMPARE(w.toolTip(), QStringLiteral("Window1"));

        QSignalSpy refreshed(&w, &VideoPlay::refresh_status);
        const CHN_ID chn = Channel(kCounterCam);
        w.StartLive(chn, 1, false, true, WND_PLAY_TYPE_LIVE);
        QVERIFY(WaitPlayType(w, VIDEO_PLAY_TYPE_LIVE, true));
        QVERIFY(refreshed.count() >= 1);
        QCOMPARE(w.GetPlayStatus().lChnId, chn);
        QCOMPARE(w.VisiblePlaceholder(), 0);
        QVERIFY(w.GetLabelText().isEmpty());
        // The service paints into the window's render area, under its overlays.
        QTRY_VERIFY(SimControl::VideoSurface(h) != nullptr);
        const long long before = SimControl::FramesDelivered(h);
        QTRY_VERIFY(SimControl::FramesDelivered(h) > before + 5);
        QImage frame;
        QVERIFY(SimControl::SurfaceFrame(h, frame));
        QVERIFY(!frame.isNull());
        // Play area 9 keeps the face page's registry.
        QVERIFY(PlayWindows::Of(PLAY_AREA_FACE_LIVE)->value(chn).contains(h));
        QVERIFY(w.GetCapability().bAllowSnap);

        w.StopPlay();
        QVERIFY(WaitPlayType(w, VIDEO_PLAY_TYPE_IDLE));
        QCOMPARE(w.VisiblePlaceholder(), 1);
        QTRY_VERIFY(SimControl::VideoSurface(h) == nullptr);
        QVERIFY(!PlayWindows::Of(PLAY_AREA_FACE_LIVE)->contains(chn));
        QVERIFY(w.GetCtrl()->isHidden());
    }

    void offlineChannelAndRecovery()
    {
        VideoPlay w(true, 2, 0);
        w.resize(600, 300);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const CHN_ID chn = Channel(kOfflineCam);
        w.StartLive(chn, 1, false, true, WND_PLAY_TYPE_LIVE);
        QVERIFY(WaitFor([&] { return !w.GetErrMsg().isEmpty(); }));
        QCOMPARE(w.GetErrMsg(), ErrorText(chn, 2019));
        QCOMPARE(w.GetLabelText(), w.GetErrMsg());
        QCOMPARE(w.VisiblePlaceholder(), 0);
        QCOMPARE(w.GetPlayStatus().bPlaying, 0);
        QVERIFY(SimControl::VideoSurface(w.GetPlayWnd()) == nullptr);

        // The device comes back: the error goes and the picture plays.
        QCOMPARE(SimControl::SetDeviceStatus(kOfflineCam, 0), 0);
        QVERIFY(WaitPlayType(w, VIDEO_PLAY_TYPE_LIVE, true));
        QVERIFY(WaitFor([&] { return w.GetErrMsg().isEmpty(); }));
        QVERIFY(w.GetLabelText().isEmpty());
        QTRY_VERIFY(SimControl::FramesDelivered(w.GetPlayWnd()) > 3);

        // And goes away again.
        QCOMPARE(SimControl::SetDeviceStatus(kOfflineCam, 2005), 0);
        QVERIFY(WaitFor([&] { return !w.GetErrMsg().isEmpty(); }));
    }

    void errorText()
    {
        VideoPlay w(true, 0, 0);
        w.resize(600, 300);
        w.show();
        // Without a channel an error leaves the text as it was.
        w.setErrMsg(2019);
        QVERIFY(w.GetErrMsg().isEmpty());

        const CHN_ID chn = Channel(kCounterCam);
        w.StartLive(chn, 1, false, true, WND_PLAY_TYPE_LIVE);
        QVERIFY(WaitPlayType(w, VIDEO_PLAY_TYPE_LIVE, true));
        w.setErrMsg(2167);
        QCOMPARE(w.GetErrMsg(), TxtErrCode::GetInstance()->GetErrTextInSentence(2167));
        w.setErrMsg(2021);
        QCOMPARE(w.GetErrMsg(), ErrorText(chn, 2021));
        CChannelBean info;
        QCOMPARE(PlaySvc()->GetChnInfo(chn, info), 0);
        QVERIFY(w.GetErrMsg().startsWith(QString::fromUtf8(info.strChnName.c_str()) + QLatin1Char(':')));
        QVERIFY(w.GetCtrl()->isHidden());
        // Elided in the middle to the width, again after every resize.
        w.resize(60, 200);
        QTRY_COMPARE(w.width(), 60);
        const QFontMetrics fm(QApplication::font());
        QVERIFY(w.GetLabelText() != w.GetErrMsg());
        QVERIFY(fm.horizontalAdvance(w.GetLabelText()) <= 50);
        QVERIFY(w.GetLabelText().contains(QChar(0x2026)));
        w.resize(900, 200);
        QTRY_COMPARE(w.GetLabelText(), w.GetErrMsg());
        w.setErrMsg(0);
        QVERIFY(w.GetErrMsg().isEmpty());
        QVERIFY(w.GetLabelText().isEmpty());
    }

    // A window's text belongs to what it plays now: the error of the
    // channel it showed before neither comes back on a resize (full screen,
    // a layout change) nor arrives late over the next channel's picture.
    void textBelongsToTheChannelPlayedNow_data()
    {
        QTest::addColumn<bool>("lateError");
        QTest::newRow("resized after the next channel plays") << false;
        QTest::newRow("the old channel's error arrives late") << true;
    }
    void textBelongsToTheChannelPlayedNow()
    {
        QFETCH(bool, lateError);
        VideoPlay w(true, 0, 0);
        w.resize(600, 300);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const CHN_ID offline = Channel(kOfflineCam);
        w.StartLive(offline, 1, false, true, WND_PLAY_TYPE_LIVE);
        QVERIFY(WaitFor([&] { return !w.GetErrMsg().isEmpty(); }));

        // A view or a drop plays the next channel without stopping first.
        const CHN_ID next = Channel(kCounterCam);
        w.PlayLive(next, 1, false, true, WND_PLAY_TYPE_LIVE);
        QVERIFY(WaitFor([&] { return w.GetPlayStatus().lChnId == next && w.GetPlayStatus().bPlaying; }));
        if (lateError)
            w.OnReportEvent(SvcEvent(SVC_WND_EVENT_PLAY_ERROR, offline, 2019, 0));
        w.resize(900, 500);
        QTRY_COMPARE(w.width(), 900);
        QCOMPARE(w.GetErrMsg(), QString());
        QCOMPARE(w.GetLabelText(), QString());
        // The channel played now still reports its own errors.
        w.OnReportEvent(SvcEvent(SVC_WND_EVENT_PLAY_ERROR, next, 2021, 0));
        QCOMPARE(w.GetErrMsg(), ErrorText(next, 2021));
    }

    // A playback window with a channel and no recordings of its day says
    // "No Video"; a recording played there (an event's, by its file) takes
    // the text away, whichever of its answers comes first.
    void noVideoGoesWhenARecordingPlays()
    {
        VideoPlay w(false, 0, 1);
        w.resize(400, 300);
        w.show();
        const CHN_ID chn = Channel(kCounterCam);
        // The play's answer first: the window is still idle then.
        w.GetPlaybackMgr()->OnFinishRecFilePlayback(chn, 0, RECORD_SRC_DEVICE);
        QCOMPARE(w.GetLabelText(), QStringLiteral("No Video"));
        // Then its status: a recording plays.
        w.OnReportEvent(SvcEvent(SVC_WND_EVENT_PLAY_STATUS, chn, VIDEO_PLAY_TYPE_PLAYBACK, 0));
        QCOMPARE(w.GetErrMsg(), QString());
        QCOMPARE(w.GetLabelText(), QString());
        // An error of the recording is shown as it comes, and kept.
        w.OnReportEvent(SvcEvent(SVC_WND_EVENT_PLAY_ERROR, chn, 2021, 0));
        QCOMPARE(w.GetErrMsg(), ErrorText(chn, 2021));
        w.OnReportEvent(SvcEvent(SVC_WND_EVENT_PLAY_STATUS, chn, VIDEO_PLAY_TYPE_PLAYBACK, 0));
        QCOMPARE(w.GetErrMsg(), ErrorText(chn, 2021));
    }

    // Channel names are UTF-8 in the service and in the window.
    void channelNamesAreUtf8()
    {
        QCOMPARE(TestEnv::FreshService("video_utf8"), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
        const QString name = QString::fromUtf8("\xe6\x9d\xb1\xe9\x96\x80 Ost-T\xc3\xbcr");
        const CHN_ID chn = Channel(1);
        VideoPlay w(true, 0, 0);
        w.resize(600, 300);
        w.show();
        w.StartLive(chn, 1, false, true, WND_PLAY_TYPE_LIVE);
        QVERIFY(WaitPlayType(w, VIDEO_PLAY_TYPE_LIVE, true));
        QCOMPARE(w.toolTip(), name);
        w.setErrMsg(2021);
        QCOMPARE(w.GetErrMsg(), name + QLatin1Char(':') + TxtErrCode::GetInstance()->GetErrTextInSentence(2021));
    }

    // What a window says for each per-window event of the library; the
    // text and the pop-up kind are stated per row ("" = nothing shown).
    void eventMessages_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<qlonglong>("param2");
        QTest::addColumn<qlonglong>("param3");
        QTest::addColumn<QString>("path"); // event 69's file; null: no path at all
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("kind");
        const int done = SVC_WND_EVENT_LOCAL_RECORD_DONE;
        const int start = SVC_WND_EVENT_LOCAL_RECORD_START;
        QTest::newRow("69 empty path") << done << 0LL << 0LL << QStringLiteral("") << QString() << 0;
        QTest::newRow("69 no path") << done << 0LL << 0LL << QString() << QString() << 0;
        QTest::newRow("69 file") << done << 0LL << 0LL << QStringLiteral("/tmp/rec/cam$1_20260310.ts")
                                 << QStringLiteral("Recording succeeded (cam $1_20260310.ts).") << 2;
        QTest::newRow("126 refused quietly") << start << 1LL << 24LL << QString() << QString() << 0;
        QTest::newRow("126 channel limit") << start << 0LL << 24LL << QString()
                                           << QStringLiteral("The maximum local recording channels has been exceeded.") << 0;
        QTest::newRow("126 CPU") << start << 0LL << 22LL << QString()
                                 << QStringLiteral("Failed to start local recording due to insufficient CPU resources.") << 1;
        QTest::newRow("126 space") << start << 0LL << 23LL << QString() << QStringLiteral("Insufficient recording space.") << 0;
        QTest::newRow("70") << int(SVC_WND_EVENT_CENTRAL_RECORD_STOPPED) << 0LL << 0LL << QString()
                            << QStringLiteral("Central recording stopped.") << 1;
        QTest::newRow("125 clean up") << int(SVC_WND_EVENT_RECORD_SPACE_LOW) << 1LL << 0LL << QString()
                                      << QStringLiteral("Insufficient recording space. Please clean up the disk.") << 0;
    }
    void eventMessages()
    {
        QFETCH(int, type);
        QFETCH(qlonglong, param2);
        QFETCH(qlonglong, param3);
        QFETCH(QString, path);
        QFETCH(QString, text);
        QFETCH(int, kind);
        VideoPlay w(true, 0, 0);
        w.resize(400, 300);
        w.show();
        CEventBean event(type, 0, param2, param3);
        if (type == SVC_WND_EVENT_LOCAL_RECORD_DONE)
            event.lParam2 = path.isNull() ? 0 : reinterpret_cast<long long>(&path);
        w.OnNotify(&event);
        path.clear(); // the window took its own copy
        if (text.isEmpty()) {
            TestWait::QueuedHandled();
            QVERIFY(m_shown.isEmpty());
        } else {
            QTRY_COMPARE(m_shown.size(), 1);
            QCOMPARE(m_shown[0].strText, text);
            QCOMPARE(m_shown[0].nType, kind);
        }
        QVERIFY(!w.GetCtrl()->btnRec->isChecked());
    }

    void eventsFromTheLibrary()
    {
        VideoPlay w(true, 0, 0);
        w.resize(400, 300);
        w.show();
        // 126: start shows the running time; a refusal afterwards ends it.
        CEventBean started(SVC_WND_EVENT_LOCAL_RECORD_START, 0, 0, 0);
        w.OnNotify(&started);
        QTRY_VERIFY(w.GetCtrl()->btnRec->isChecked());
        QCOMPARE(w.GetStatusWidget()->GetRecTime(), QStringLiteral("00:00:00"));
        QVERIFY(w.GetStatusWidget()->IsRecording());
        QTRY_COMPARE(w.GetStatusWidget()->GetRecTime(), QStringLiteral("00:00:01"));
        CEventBean quiet(SVC_WND_EVENT_LOCAL_RECORD_START, 0, 1, 24);
        w.OnNotify(&quiet);
        QTRY_VERIFY(!w.GetCtrl()->btnRec->isChecked());
        QVERIFY(!w.GetStatusWidget()->IsRecording());

        // 66 and 67 go back to the library through the worker.
        CEventBean e67(SVC_WND_EVENT_LIBRARY, 1, 2, 3);
        w.OnNotify(&e67);
        QTRY_COMPARE(CallsOf("AvOnReportEvent"), 1);
        CEventBean e66(SVC_WND_EVENT_CHANNEL_INFO, 0, 0, 0);
        w.OnNotify(&e66);
        QTRY_COMPARE(CallsOf("AvOnReportEvent"), 2);
    }

    // Event 66 re-reads the channel: recorded video of a channel that lost
    // its playback rights closes; with them it plays on.
    void event66FollowsThePlaybackRights_data()
    {
        QTest::addColumn<uint>("rights");
        QTest::addColumn<bool>("closes");
        QTest::newRow("rights on") << 0x2u << false;
        QTest::newRow("rights off") << 0x0u << true;
    }
    void event66FollowsThePlaybackRights()
    {
        QFETCH(uint, rights);
        QFETCH(bool, closes);
        const CHN_ID chn = Channel(kCounterCam);
        QCOMPARE(SimControl::SetChannelRights(chn, rights), 0);
        VideoPlay w(false, 0, 1);
        w.GetPlaybackMgr()->SetChannel(chn, QDate::currentDate());
        QSignalSpy closed(w.GetPlaybackMgr(), &VideoPlaybackMgr::finish_close_playback);
        CEventBean e66(SVC_WND_EVENT_CHANNEL_INFO, 0, 0, 0);
        w.OnNotify(&e66);
        QTRY_COMPARE(CallsOf("AvOnReportEvent"), 1);
        QCOMPARE(closed.count(), closes ? 1 : 0);
        QCOMPARE(w.GetPlaybackMgr()->GetChnId(), closes ? CHN_ID(-1) : chn);
    }

    void placeholdersOfAPlaybackWindow()
    {
        VideoPlay w(false, 0, 1);
        w.resize(400, 300);
        w.show();
        QCOMPARE(w.VisiblePlaceholder(), 1); // no channel: idle picture
        // A channel whose day has no recordings: "No Video".
        w.GetPlaybackMgr()->SetChannel(Channel(kCounterCam), QDate::currentDate());
        QCOMPARE(w.VisiblePlaceholder(), 0);
        QCOMPARE(w.GetErrMsg(), QStringLiteral("No Video"));
        // A day with recordings and no error: the resume button.
        SourceMap map;
        CRecordBean r;
        int nDayBegin = 0, nDayEnd = 0;
        TxtRc::GetDevDayBeginEndTime(Channel(kCounterCam), QDate::currentDate(), nDayBegin, nDayEnd, static_cast<RECORD_SRC_E>(0));
        r.nBeginTime = nDayBegin + 100; // inside the day: the day has recordings
        r.nEndTime = nDayBegin + 200;
        map[static_cast<RECORD_SRC_E>(1)].push_back(r);
        w.GetPlaybackMgr()->OnFinishRecSearch(Channel(kCounterCam), 0, QDate::currentDate(), map);
        w.ResetPanel();
        // The search's success clears the error: the resume button.
        QCOMPARE(w.VisiblePlaceholder(), 2);
        QSignalSpy resume(&w, &VideoPlay::play_record);
        w.OnClickPlayRecord();
        QCOMPARE(resume.count(), 1);
    }

    void paneIndexAndIdlePicture()
    {
        VideoPlay w(true, 3, 0);
        QSignalSpy closed(&w, &VideoPlay::close_wnd);
        w.SetPaneIndex(64);
        w.OnClickClose();
        QCOMPARE(closed.at(0).at(0).toInt(), 3);
        QCOMPARE(w.toolTip(), QStringLiteral("Window4"));
        w.SetPaneIndex(7);
        QCOMPARE(w.toolTip(), QStringLiteral("Window8"));
        VideoPlay audio(true, 0, 6, nullptr, 3, TAB_PAGE_AUDIO);
        QCOMPARE(audio.IdlePictureName(), QStringLiteral("NoAudio"));
    }

    // The idle picture (64 x 64) shrinks with its proportions into panes too
    // low for it, as a 64-pane layout makes them, and is never enlarged.
    void idlePictureFitsThePane_data()
    {
        QTest::addColumn<QSize>("pane");
        QTest::addColumn<bool>("wholePicture");
        QTest::newRow("one of four") << QSize(360, 230) << true;
        QTest::newRow("64 panes, 1440 x 900") << QSize(137, 80) << false;
        QTest::newRow("64 panes, small window") << QSize(137, 60) << false;
        QTest::newRow("tall and narrow") << QSize(50, 200) << false;
    }
    void idlePictureFitsThePane()
    {
        QFETCH(QSize, pane);
        QFETCH(bool, wholePicture);
        VideoPlay w(true, 0, 0);
        w.setStyleSheet(QStringLiteral("FitPicture#NoVideo { qproperty-picture: url(:/picwhite/video/vp_novideo.png); }"));
        w.resize(pane);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.VisiblePlaceholder(), 1);
        auto* picture = w.findChild<FitPicture*>(QStringLiteral("NoVideo"));
        QVERIFY(picture);
        QCOMPARE(picture->Picture().size(), QSize(64, 64));
        const QRect drawn = picture->PictureRect().translated(picture->mapTo(&w, QPoint(0, 0)));
        QVERIFY2(w.rect().contains(drawn), qPrintable(QStringLiteral("%1,%2 %3x%4").arg(drawn.x()).arg(drawn.y()).arg(drawn.width()).arg(drawn.height())));
        QCOMPARE(drawn.width(), drawn.height());
        if (wholePicture) {
            QCOMPARE(drawn.size(), QSize(64, 64));
        } else {
            QVERIFY(drawn.width() < 64);
            QVERIFY(drawn.width() >= qMin(pane.width(), pane.height()) / 2);
        }
    }

    void streamChanges()
    {
        VideoPlay w(true, 0, 0);
        w.resize(400, 300);
        w.show();
        QSignalSpy change(&w, &VideoPlay::change_stream);
        w.ChangeStream(0, true); // idle: nothing
        QCOMPARE(change.count(), 0);
        w.StartLive(Channel(kCounterCam), 1, false, true, WND_PLAY_TYPE_LIVE);
        QVERIFY(WaitPlayType(w, VIDEO_PLAY_TYPE_LIVE, true));
        w.ChangeStream(255, false);
        QCOMPARE(change.count(), 1);
        // Hidden: the automatic choice waits; an explicit stream goes.
        w.hide();
        w.ChangeStream(255, false);
        QCOMPARE(change.count(), 1);
        w.ChangeStream(0, true);
        QCOMPARE(change.count(), 2);
        w.show();
        // Recording locally: the same.
        w.GetStatusBean()->oPlayStatus.bLocalRecord = 1;
        w.ChangeStream(255, false);
        QCOMPARE(change.count(), 2);
        w.GetStatusBean()->oPlayStatus.bLocalRecord = 0;
        // The worker switches and the window says so, as news, not as an
        // error.
        QTRY_COMPARE(w.GetPlayStatus().nStream, 0);
        QTRY_VERIFY(std::any_of(m_shown.begin(), m_shown.end(), [](const PopMsg& m) {
            return m.strText == QStringLiteral("Switched to main stream successfully.") && m.nType == MSG_KIND_INFO;
        }));
    }

    void overlaysFollowTheMouse()
    {
        VideoPlay w(true, 0, 0);
        w.resize(400, 300);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.StartLive(Channel(kCounterCam), 1, false, true, WND_PLAY_TYPE_LIVE);
        QVERIFY(WaitPlayType(w, VIDEO_PLAY_TYPE_LIVE, true));
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(&w, &enter);
        QVERIFY(!w.GetCtrl()->isHidden());
        QVERIFY(!w.GetCtrl()->IsHiddenByLeave());
        QVERIFY(w.GetStatusWidget()->IsCloseVisible());
        // Toolbar along the bottom, status strip top right.
        QCOMPARE(w.GetCtrl()->geometry().bottom(), w.height() - 2);
        QCOMPARE(w.GetStatusWidget()->geometry().right(), w.width() - 4);
        // It stays in the corner as it widens, however it is resized, and
        // when the pane changes size.
        w.GetStatusWidget()->SetRecording(true);
        QCOMPARE(w.GetStatusWidget()->geometry().right(), w.width() - 4);
        w.GetStatusWidget()->resize(120, w.GetStatusWidget()->height());
        QCOMPARE(w.GetStatusWidget()->geometry().right(), w.width() - 4);
        w.resize(360, 230);
        QCOMPARE(w.GetStatusWidget()->geometry().right(), w.width() - 4);
        QCOMPARE(w.GetCtrl()->geometry().bottom(), w.height() - 2);
        w.GetStatusWidget()->SetRecording(false);
        QCursor::setPos(w.mapToGlobal(QPoint(-50, -50)));
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&w, &leave);
        QVERIFY(w.GetCtrl()->IsHiddenByLeave());
        QVERIFY(!w.GetStatusWidget()->IsCloseVisible());
        QVERIFY(CallsOf("AvSetCtrlPanel") >= 2);
    }

    // The picture's own text (channel, stream, time) stays readable while
    // the toolbar and the status strip lie over the picture, in a large
    // window and in one of a 64-pane layout, and the time goes back down
    // when the toolbar hides.
    void osdStaysClearOfTheStrips_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("large") << QSize(480, 320);
        QTest::newRow("64 panes") << QSize(137, 80);
    }
    void osdStaysClearOfTheStrips()
    {
        QFETCH(QSize, size);
        VideoPlay w(true, 0, 0);
        w.resize(size);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.StartLive(Channel(kCounterCam), 1, false, true, WND_PLAY_TYPE_LIVE);
        QVERIFY(WaitPlayType(w, VIDEO_PLAY_TYPE_LIVE, true));
        QWidget* surface = nullptr;
        QVERIFY(WaitFor([&] { return (surface = w.findChild<QWidget*>(QStringLiteral("CorvaneSimSurface"))) != nullptr; }));
        // Rows of the picture holding the OSD's white text (the scene has
        // no white).
        const auto textRows = [&](const QRect& area) {
            const QImage shot = surface->grab().toImage().convertToFormat(QImage::Format_RGB32);
            QSet<int> rows;
            const QRect r = area.intersected(shot.rect());
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x) {
                    const QRgb c = shot.pixel(x, y);
                    const int lo = qMin(qRed(c), qMin(qGreen(c), qBlue(c)));
                    const int hi = qMax(qRed(c), qMax(qGreen(c), qBlue(c)));
                    if (lo >= 200 && hi - lo < 30)
                        rows.insert(y);
                }
            return rows;
        };
        const auto onSurface = [&](const QWidget* strip) {
            return QRect(surface->mapFromGlobal(strip->mapToGlobal(QPoint(0, 0))), strip->size());
        };
        const QRect whole = surface->rect();

        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(&w, &enter);
        QVERIFY(w.GetCtrl()->isVisible());
        QVERIFY(w.GetStatusWidget()->isVisible());
        const QRect toolbar = onSurface(w.GetCtrl());
        const QRect status = onSurface(w.GetStatusWidget());
        QVERIFY2(textRows(toolbar).isEmpty(), "the toolbar covers the picture's time");
        QVERIFY2(textRows(status).isEmpty(), "the status strip covers the picture's text");
        const QRect aboveToolbar(0, toolbar.top() - toolbar.height(), whole.width(), toolbar.height());
        QVERIFY2(!textRows(aboveToolbar).isEmpty(), "the time is not shown above the toolbar");

        QCursor::setPos(w.mapToGlobal(QPoint(-50, -50)));
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&w, &leave);
        QVERIFY(w.GetCtrl()->isHidden());
        QVERIFY2(!textRows(toolbar).isEmpty(), "the time does not go back to the bottom");
        w.StopPlay();
    }

    // A playback window searches a day through its worker and plays what the
    // search found: the worker answers the manager, the service renders.
    void searchAndPlayADay()
    {
        VideoPlay w(false, 0, 1);
        w.resize(400, 300);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const CHN_ID chn = Channel(kCounterCam);
        const QDate day = QDate::currentDate().addDays(-1);
        w.GetPlaybackMgr()->SetChannel(chn, day);
        QSignalSpy played(w.GetPlaybackMgr(), &VideoPlaybackMgr::set_err_msg);
        CSearchRecordInfo info;
        info.listChnId.push_back(chn);
        emit w.GetPlaybackMgr()->search_and_playback(info, 3, day, w.GetPlayWnd(), 3, 0);
        QVERIFY(WaitFor([&] { return played.count() > 0; }, 10000));
        QCOMPARE(played.at(0).at(0).toInt(), 0); // AvRecordPlay's code
        QVERIFY(!w.GetPlaybackMgr()->IsDateWithoutRecord());
        QVERIFY(WaitPlayType(w, VIDEO_PLAY_TYPE_PLAYBACK, true));
        QCOMPARE(w.GetPlayStatus().lChnId, chn);
        QTRY_VERIFY(SimControl::FramesDelivered(w.GetPlayWnd()) > 3);
        QCOMPARE(w.VisiblePlaceholder(), 0);
        // Two channels in one request cannot be played: no answer at all.
        played.clear();
        CSearchRecordInfo two;
        two.listChnId = {chn, Channel(kPtzDome)};
        SimControl::ClearCallLog();
        emit w.GetPlaybackMgr()->search_and_playback(two, 3, day, w.GetPlayWnd(), 3, 0);
        // Refused before any call: nothing marks a request that asked nothing.
        QTest::qWait(300);
        QCOMPARE(played.count(), 0);
        QCOMPARE(CallsOf("AvSearchRecord"), 0);
    }

    // Told to play a moment of a day it has not searched yet, a window plays
    // from that moment once the search is in, not from the day's first
    // recording: that is how a synchronous clock starts its windows.
    void searchAndPlayFromAMoment()
    {
        VideoPlay w(false, 0, 1);
        w.resize(400, 300);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const CHN_ID chn = Channel(kCounterCam);
        const QDate day = QDate::currentDate().addDays(-1);
        w.GetPlaybackMgr()->SetChannel(chn, day);
        const N_TIME_T noon = TxtRc::SwitchTimeToDev(chn, QDateTime(day, QTime(12, 0)), static_cast<RECORD_SRC_E>(0));
        SimControl::ClearCallLog();
        w.GetPlaybackMgr()->PlayRecord(noon, RECORD_SRC_DEVICE, 3, false, false);
        QVERIFY(WaitPlayType(w, VIDEO_PLAY_TYPE_PLAYBACK, true));
        QVERIFY(CallsOf("AvSearchRecord") > 0);
        N_TIME_T at = 0;
        QCOMPARE(PlaySvc()->AvGetPlayTime(w.GetPlayWnd(), at), 0);
        QVERIFY2(at >= noon && at < noon + 3 * 3600, qPrintable(QString::number(at - noon)));
    }

    // The window waits for its running request and drops queued ones.
    void destroyDuringSearch()
    {
        SimControl::Delay("AvSearchRecord", 800);
        auto* w = new VideoPlay(false, 0, 1);
        emit w->GetPlaybackMgr()->search_record(Channel(kCounterCam), QDate::currentDate(), 1, 21);
        w->StepForward();
        w->StepBack();
        // Nothing marks a service call under way: the pause puts the delete
        // inside the search's 800 ms.
        QTest::qWait(200);
        QElapsedTimer t;
        t.start();
        delete w;
        QVERIFY2(t.elapsed() >= 400, qPrintable(QString::number(t.elapsed())));
        TestWait::QueuedHandled();
        QCOMPARE(CallsOf("AvSearchRecord"), 1);
        QCOMPARE(CallsOf("AvStepForward"), 0);
        QCOMPARE(CallsOf("AvStepBack"), 0);
        SimControl::ClearFaults();
    }

    // Requests queued behind a running one carry values: a closing window
    // frees every payload with its event and makes none of their calls.
    void destroyWithPayloadsQueued()
    {
        SimControl::Delay("AvSearchRecord", 800);
        auto* w = new VideoPlay(false, 0, 1);
        VideoPlaybackMgr* m = w->GetPlaybackMgr();
        const CHN_ID chn = Channel(kCounterCam);
        emit m->search_record(chn, QDate::currentDate(), 1, 21);
        // Nothing marks a service call under way: the pause lets the worker
        // enter the search's 800 ms before the payloads queue behind it.
        QTest::qWait(200);
        // The queued copies share these implicitly shared payloads: each
        // holds a reference until its event is freed, so a leaked or
        // never-freed copy leaves the payload shared.
        const QList<CHN_ID> tagChannels{chn};
        const QList<CHN_ID> pictureChannels{chn};
        QString keyWords = QString::fromLatin1("queued"); // not static data: it counts its holders
        emit m->play_record(chn, RECORD_LIST(1), 0, w->GetPlayWnd(), 3);
        emit m->search_tags(tagChannels, QDateTime::currentDateTime().addDays(-1), QDateTime::currentDateTime(), 1u, keyWords);
        emit m->search_picture(pictureChannels, QDateTime::currentDateTime().addDays(-1), QDateTime::currentDateTime());
        emit m->add_tag(CPlaybackTagInfo(), 1u);
        QVERIFY(!tagChannels.isDetached());
        QVERIFY(!pictureChannels.isDetached());
        QVERIFY(keyWords.data_ptr()->ref.isShared());
        SimControl::ClearCallLog();
        delete w;
        QVERIFY(tagChannels.isDetached());
        QVERIFY(pictureChannels.isDetached());
        QVERIFY(!keyWords.data_ptr()->ref.isShared());
        QCOMPARE(CallsOf("AvRecordPlay"), 0);
        QCOMPARE(CallsOf("AvSearchChnsRecTags"), 0);
        QCOMPARE(CallsOf("AvAddChnTag"), 0);
        SimControl::ClearFaults();
    }

    // A sequence started the moment its window is made (a restored screen)
    // steps at its own interval, not at the 30 s retry.
    void sequenceStartedAtOnceKeepsItsInterval()
    {
        CPatrolBean seq;
        seq.strName = "At once";
        seq.nInterval = 1;
        for (long long dev : {kCounterCam, kPtzDome}) {
            CPatrolRes r;
            r.lChnId = Channel(dev);
            r.nStream = 1;
            seq.vecPatrolRes.push_back(r);
        }
        QCOMPARE(PlaySvc()->PatrolAddElement(seq), 0);
        VideoPlay w(true, 0, 0);
        w.PlayPatrol(seq.lId);
        QCOMPARE(w.GetSeqDisplay()->GetResIndex(), 0);
        QVERIFY(WaitFor([&] { return w.GetSeqDisplay()->GetResIndex() == 1; }, 10000));
    }

    void sequenceStepsWrapsAndPauses()
    {
        CPatrolBean seq;
        seq.strName = "Lobby";
        seq.nInterval = 1;
        for (long long dev : {kCounterCam, kPtzDome, kAudioCam}) {
            CPatrolRes r;
            r.lChnId = Channel(dev);
            r.nStream = 1;
            seq.vecPatrolRes.push_back(r);
        }
        QCOMPARE(PlaySvc()->PatrolAddElement(seq), 0);
        VideoPlay w(true, 0, 0);
        w.resize(320, 240);
        w.show();
        VideoSeqDisplay* s = w.GetSeqDisplay();
        QSignalSpy started(s, &VideoSeqDisplay::start_timer);
        QSignalSpy stopped(s, &VideoSeqDisplay::stop_timer);
        w.PlayPatrol(seq.lId);
        QCOMPARE(s->GetId(), seq.lId);
        QCOMPARE(started.last().at(0).toInt(), 1000);
        QVERIFY(WaitFor([&] { return w.GetPlayStatus().lChnId == Channel(kCounterCam); }));
        CViewRes res;
        w.GetViewRes(res);
        QCOMPARE(res.nType, 1);
        QCOMPARE(res.nPatrolId, static_cast<int>(seq.lId));

        // Previous on the first plays the last.
        s->Prev();
        QCOMPARE(s->GetResIndex(), 2);
        QVERIFY(WaitFor([&] { return w.GetPlayStatus().lChnId == Channel(kAudioCam); }));
        // Paused: the timer stops, stepping does not restart it.
        const int nStarts = started.count();
        s->TogglePause();
        QCOMPARE(stopped.count(), 1);
        s->Next(); // wraps to the first
        QCOMPARE(s->GetResIndex(), 0);
        QCOMPARE(started.count(), nStarts);
        QVERIFY(WaitFor([&] { return w.GetPlayStatus().lChnId == Channel(kCounterCam); }));
        // Resuming restarts the full dwell, and the timer steps by itself.
        s->TogglePause();
        QCOMPARE(started.last().at(0).toInt(), 1000);
        QVERIFY(WaitFor([&] { return w.GetPlayStatus().lChnId == Channel(kPtzDome); }, 4000));

        // Stopping the window stops the sequence and arms the retry timer.
        w.StopPlay();
        QCOMPARE(s->GetId(), -1LL);
        QCOMPARE(started.last().at(0).toInt(), 30000);

        // A sequence without channels does not start.
        CPatrolBean empty;
        empty.strName = "Empty";
        QCOMPARE(PlaySvc()->PatrolAddElement(empty), 0);
        w.PlayPatrol(empty.lId);
        QCOMPARE(s->GetId(), -1LL);
    }

    // Whatever the next camera answers, the one shown goes first: the pane
    // says why over no picture, never under the still running picture of
    // the camera before. A sequence then steps on to a camera that plays.
    void nextCameraThatCannotPlayEndsTheShownOne_data()
    {
        QTest::addColumn<int>("path");
        QTest::addColumn<bool>("unknown"); // the camera is gone, not off line
        QTest::newRow("sequence step to a camera off line") << 0 << false;
        QTest::newRow("view pane of a camera off line") << 1 << false;
        QTest::newRow("channel list with a camera off line") << 2 << false;
        QTest::newRow("channel list with a camera that is gone") << 2 << true;
    }
    void nextCameraThatCannotPlayEndsTheShownOne()
    {
        QFETCH(int, path);
        QFETCH(bool, unknown);
        const CHN_ID shown = Channel(kCounterCam);
        const CHN_ID next = unknown ? Channel(kPtzDome, 40) : Channel(kPtzDome);
        CPatrolBean seq;
        seq.strName = "Tour";
        seq.nInterval = 600; // stepped by hand
        for (CHN_ID chn : {shown, next}) {
            CPatrolRes r;
            r.lChnId = chn;
            r.nStream = 1;
            seq.vecPatrolRes.push_back(r);
        }
        QCOMPARE(PlaySvc()->PatrolAddElement(seq), 0);

        VideoPlay w(true, 0, 0);
        w.resize(400, 300);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const N_HWND h = w.GetPlayWnd();
        if (path == 0)
            w.PlayPatrol(seq.lId);
        else
            w.StartLive(shown, 1, false, true, WND_PLAY_TYPE_LIVE);
        QVERIFY(WaitPlayType(w, VIDEO_PLAY_TYPE_LIVE, true));
        QTRY_VERIFY(SimControl::VideoSurface(h) != nullptr);

        if (!unknown)
            QCOMPARE(SimControl::SetDeviceStatus(kPtzDome, 2005), 0);
        if (path == 0) {
            w.GetSeqDisplay()->Next();
        } else if (path == 1) {
            CViewRes res;
            res.lChnId = next;
            res.nStream = 1;
            w.PlayViewRes(res, WND_PLAY_TYPE_LIVE);
        } else {
            w.PlayLive(next, 1, false, true, WND_PLAY_TYPE_LIVE);
        }
        const QString text = ErrorText(next, unknown ? 2018 : 2019);
        QVERIFY(WaitFor([&] { return SimControl::VideoSurface(h) == nullptr && w.GetLabelText() == text; }));
        QVERIFY(SimControl::WaitWindowEvents(10000));
        QApplication::processEvents();
        QImage frame;
        QVERIFY(!SimControl::SurfaceFrame(h, frame));
        CPlayStatusBean svc;
        QCOMPARE(PlaySvc()->AvPlayGetStatus(h, svc), 0);
        QCOMPARE(svc.bPlaying, 0);
        QVERIFY(svc.lChnId != shown);
        QCOMPARE(w.GetPlayStatus().bPlaying, 0);
        QCOMPARE(w.GetLabelText(), text);
        QCOMPARE(w.VisiblePlaceholder(), 0);
        QVERIFY(!PlayWindows::Of(PLAY_AREA_LIVE_1)->contains(shown));

        if (path == 0) {
            // The sequence goes on: the next step plays again.
            QCOMPARE(w.GetSeqDisplay()->GetId(), seq.lId);
            w.GetSeqDisplay()->Next();
            QVERIFY(WaitFor([&] { return w.GetPlayStatus().lChnId == shown && w.GetPlayStatus().bPlaying; }));
            QVERIFY(w.GetLabelText().isEmpty());
            QTRY_VERIFY(SimControl::VideoSurface(h) != nullptr);
        }
    }

    // The same camera asked again is not stopped first: it plays on.
    void sameCameraAgainPlaysOn()
    {
        VideoPlay w(true, 0, 0);
        w.resize(400, 300);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const CHN_ID chn = Channel(kCounterCam);
        w.StartLive(chn, 1, false, true, WND_PLAY_TYPE_LIVE);
        QVERIFY(WaitPlayType(w, VIDEO_PLAY_TYPE_LIVE, true));
        // A call is logged when it returns, which on a loaded machine may be
        // after the window already shows the camera playing.
        QVERIFY(WaitFor([&] { return CallsOf("AvPlayLive") == 1; }));
        SimControl::ClearCallLog();
        w.PlayLive(chn, 1, false, false, WND_PLAY_TYPE_LIVE);
        QVERIFY(WaitFor([&] { return CallsOf("AvPlayLive") >= 1; }));
        QCOMPARE(CallsOf("AvPlayLive"), 1);
        QCOMPARE(CallsOf("AvStopPlay"), 0);
    }

    void linkedChannelWaitsAndStarts()
    {
        VideoPlay w(true, 0, 0);
        w.resize(400, 300);
        w.show();
        CViewRes res;
        res.lChnId = Channel(kOfflineCam);
        res.nStream = 1;
        w.PlayViewRes(res, WND_PLAY_TYPE_LIVE);
        QCOMPARE(w.GetPlayStatus().nPlayType, int(VIDEO_PLAY_TYPE_WAIT_LINK));
        QCOMPARE(w.GetErrMsg(), ErrorText(Channel(kOfflineCam), 2019));
        CViewRes saved;
        w.GetViewRes(saved);
        QCOMPARE(saved.nType, 0);
        QCOMPARE(saved.lChnId, Channel(kOfflineCam));
        // Still unreachable: the retry changes nothing (a retry that finds
        // the device still off line asks nothing that could mark it).
        w.GetSeqDisplay()->OnTimeout();
        QTest::qWait(200);
        QCOMPARE(w.GetPlayStatus().nPlayType, int(VIDEO_PLAY_TYPE_WAIT_LINK));
        // Reachable: the next tick of the retry timer plays it.
        QCOMPARE(SimControl::SetDeviceStatus(kOfflineCam, 0), 0);
        w.GetSeqDisplay()->OnTimeout();
        QVERIFY(WaitPlayType(w, VIDEO_PLAY_TYPE_LIVE, true));
        QCOMPARE(w.GetPlayStatus().lChnId, Channel(kOfflineCam));
    }
};

CORVANE_TEST(TestVideoPlay)
#include "tst_videoplay.moc"
