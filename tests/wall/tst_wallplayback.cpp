// Recordings on wall windows: the record search dialog's speed slider and
// its time check, and the window bar following a pane that goes from live
// video to a recording played on the wall.
#include "testenv.h"
#include "testmain.h"
#include "walltest.h"

#include "core/txt_rc.h"
#include "core/txterrcode.h"
#include "playback/playbacktimelineform.h"
#include "video/video_play.h"
#include "wall/canvas/wall_pane.h"
#include "wall/canvas/wall_scene.h"
#include "wall/canvas/wall_screen.h"
#include "wall/operate/wallctrlpanel.h"
#include "wall/operate/wallctrlwindow.h"
#include "wall/operate/wall_operateform.h"
#include "ptz/videoptz.h"
#include "wall/canvas/wallqueryrecord.h"
#include "wall/canvas/wallwndinfo.h"
#include "widgets/custombtn.h"
#include "widgets/customtimeedit.h"

#include "ServiceManager.h"
#include "SimControl.h"
#include "SvcResult.h"

#include <QtTest/QtTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSlider>

using namespace WallTest;

namespace WallPlaybackTests {

CServiceManager* svc()
{
    return CServiceManager::GetInstance();
}

// A fixed service clock: the simulated archive is the same every run.
const long long kNow = 1765800000;

// The device recordings of a channel over the day before the clock.
std::list<CRecordBean> DeviceRecords(CHN_ID chn)
{
    std::list<CRecordBean> records;
    if (const int rc = svc()->AvSearchRecord(chn, RECORD_SRC_DEVICE, RECORD_TYPE_ALL, N_TIME_T(kNow - 86400), N_TIME_T(kNow), records); rc != 0)
        QTest::qFail(qPrintable(QStringLiteral("AvSearchRecord answered %1").arg(rc)), __FILE__, __LINE__);
    return records;
}

class TestWallPlayback : public QObject
{
    Q_OBJECT
private:
    QScopedPointer<WallScene> m_scene;
    QScopedPointer<WallCtrlPanel> m_bar;

private slots:
    void init()
    {
        SimControl::ClearFaults();
        QCOMPARE(TestEnv::FreshService(), 0);
        SimControl::SetClock(kNow);
        QCOMPARE(TestEnv::Login("admin"), 0);
    }
    void cleanup()
    {
        m_bar.reset();
        m_scene.reset();
        SimControl::SetClock(0);
        SimControl::ClearFaults();
    }

    // Each slider position stands for one speed code and its text; a
    // stopped preview puts the slider back to normal speed.
    void searchDialogSpeeds()
    {
        WallQueryRecord dlg;
        QCOMPARE(dlg.SpeedSlider()->value(), 7);
        QCOMPARE(dlg.SpeedLabel()->text(), QStringLiteral("1x"));
        const struct
        {
            int pos;
            int code;
            const char* text;
        } table[] = {
            {0, 304, "-16x"}, {4, 103, "-1x"}, {5, 1, "1/4x"}, {7, 3, "1x"}, {11, 204, "16x"}};
        for (const auto& row : table) {
            dlg.SetSpeed(row.code);
            QCOMPARE(dlg.SpeedSlider()->value(), row.pos);
            QCOMPARE(dlg.SpeedLabel()->text(), QLatin1String(row.text));
        }
        dlg.SetSpeed(999); // not offered: nothing moves
        QCOMPARE(dlg.SpeedSlider()->value(), 11);
        QCOMPARE(WallQueryRecord::SpeedPosition(202), 9);
        QCOMPARE(WallQueryRecord::SpeedPosition(5), -1);
    }

    // OK takes a time that has a recording of the source at or after it
    // that day, and refuses one after the day's last recording.
    void searchDialogChecksTheTime()
    {
        PopCapture pops;
        const CHN_ID chn = Camera(kCounterCam);
        // The clock in the afternoon of this machine's day, whatever its zone:
        // the day's recordings run up to the clock, a later time has none.
        const long long clock = QDateTime(QDate(2025, 12, 15), QTime(15, 0)).toSecsSinceEpoch();
        SimControl::SetClock(clock);
        const QDateTime now = TxtRc::ShownEventTime(chn, clock);
        const QDate day = now.date();
        WallQueryRecord dlg;
        dlg.SetChannel(chn);
        dlg.OnDateChanged(day);
        QTRY_VERIFY(!dlg.Timeline()->GetRecords().value(RECORD_SRC_DEVICE).empty());
        // The day's recordings that begin on the day itself.
        QDateTime first, last;
        for (const CRecordBean& r : dlg.Timeline()->GetRecords().value(RECORD_SRC_DEVICE)) {
            const QDateTime begin = TxtRc::SwitchTimeToLocal(chn, r.nBeginTime, RECORD_SRC_NONE);
            if (begin.date() != day)
                continue;
            if (!first.isValid())
                first = begin;
            last = TxtRc::SwitchTimeToLocal(chn, r.nEndTime, RECORD_SRC_NONE);
        }
        QVERIFY(first.isValid());
        QCOMPARE(dlg.GetPlaySrc(), int(RECORD_SRC_DEVICE)); // nothing played yet: the device's
        if (first.date() == day && first.time() > QTime(0, 0, 1))
            QVERIFY(dlg.CheckPlayTime(RECORD_SRC_DEVICE, QDateTime(day, QTime(0, 0, 0)))); // before the first: taken
        QVERIFY(dlg.CheckPlayTime(RECORD_SRC_DEVICE, first));
        QVERIFY(last.date() == day && last <= now);
        QVERIFY(!dlg.CheckPlayTime(RECORD_SRC_DEVICE, last.addSecs(30)));
        QVERIFY(pops.Popped(QStringLiteral("No recording for the specified time.")));
        // A source with nothing that day is refused at any time.
        if (dlg.Timeline()->GetRecords().value(RECORD_SRC_BACKUP).empty())
            QVERIFY(!dlg.CheckPlayTime(RECORD_SRC_BACKUP, first));
        // OK with the time field on the first recording accepts the dialog,
        // and the wall gets the span from there to the end of the day.
        dlg.TimeEdit()->setTime(first.time());
        QTimer::singleShot(0, &dlg, [&dlg] { QTest::mouseClick(dlg.findChild<CustomMainBtn*>(QStringLiteral("btnOK")), Qt::LeftButton); });
        QCOMPARE(dlg.exec(), 1);
        QCOMPARE(dlg.GetPlayTime(), TxtRc::SwitchTimeToDev(chn, first, RECORD_SRC_NONE));
        QCOMPARE(dlg.GetDayEndTime(), TxtRc::SwitchTimeToDev(chn, QDateTime(day, QTime(23, 59, 59)), RECORD_SRC_NONE));
    }

    // A live pane with its preview open plays a recording on the wall: the
    // bar turns to playback with "Live View", the timeline of the pane's
    // records and the speed; without a preview it shows no timeline.
    void windowBarFollowsLiveToPlayback()
    {
        PopCapture pops;
        LoadCanvas(m_scene, kControlRoom);
        m_bar.reset(new WallCtrlPanel);
        m_bar->resize(900, 220);
        m_bar->SetCurScene(m_scene.data());
        m_bar->show();
        WallCtrlWindow* bar = m_bar->WindowBar();
        WallScreen* window = m_scene->GetScreens().first();
        WallPane* pane = window->GetPanes().first();
        QCOMPARE(pane->GetWndInfo().nPlayType, int(WND_PLAY_TYPE_WALL_LIVE));
        window->onPaneSelected(pane, false);
        m_bar->SetCurPane(pane);
        QCOMPARE(bar->ShownPlayType(), int(WND_PLAY_TYPE_WALL_LIVE));
        QVERIFY(bar->TextButton("btnLive")->isHidden());
        QVERIFY(!bar->TextButton("btnPlayback")->isHidden());
        QVERIFY(bar->Timeline()->isHidden());

        const CHN_ID chn = pane->GetWndInfo().lChnId;
        const std::list<CRecordBean> found = DeviceRecords(chn);
        QVERIFY(!found.empty());
        const CRecordBean rec = found.front();
        const QDate day = TxtRc::SwitchTimeToLocal(chn, rec.nBeginTime, RECORD_SRC_NONE).date();
        QMap<RECORD_SRC_E, RECORD_LIST> records;
        records[RECORD_SRC_DEVICE] = RECORD_LIST(found.begin(), found.end());

        pane->OnPreview();
        QVERIFY(pane->HasVisiblePreview());
        QCOMPARE(pane->PlaybackOnWall(day, records, RECORD_SRC_DEVICE, rec.nBeginTime, rec.nEndTime), 0);
        CVideoWallSceneWndBean stored;
        QCOMPARE(svc()->VideoWallGetSceneWnd(kControlRoom, window->GetWndRecord().nWndId, stored), 0);
        QCOMPARE(stored.mapSubWnd.at(0).nPlayType, int(WND_PLAY_TYPE_PLAYBACK));
        QCOMPARE(stored.mapSubWnd.at(0).nPlayHandle, pane->GetWndInfo().nPlayHandle);

        m_bar->SetCurPane(pane);
        QCOMPARE(bar->ShownPlayType(), int(WND_PLAY_TYPE_PLAYBACK));
        QVERIFY(!bar->TextButton("btnLive")->isHidden());
        QVERIFY(bar->TextButton("btnPlayback")->isHidden());
        QVERIFY(bar->Button("btnStopPanel")->isEnabled());
        QVERIFY(bar->Button("btnPlayPanel")->isEnabled());
        QVERIFY(!bar->Timeline()->isHidden());
        QCOMPARE(int(bar->Timeline()->GetRecords().value(RECORD_SRC_DEVICE).size()), int(found.size()));
        QVERIFY(!bar->SpeedSlider()->isHidden());
        QCOMPARE(bar->SpeedSlider()->value(), 7);
        QCOMPARE(bar->SpeedLabel()->text(), QStringLiteral("1x"));
        QList<int> speeds;
        connect(bar, &WallCtrlWindow::speed_play, this, [&speeds](PLAYBACK_SPEED_E eSpeed) { speeds << int(eSpeed); });
        bar->SpeedSlider()->setValue(5);
        QCOMPARE(bar->SpeedLabel()->text(), QStringLiteral("1/4x"));
        QCOMPARE(speeds, QList<int>{int(PLAYBACK_SPEED_1_4)});

        // The preview closed: the wall still plays, but nothing here to drive.
        pane->OnHidePreview();
        m_bar->SetCurPane(pane);
        QCOMPARE(bar->ShownPlayType(), int(WND_PLAY_TYPE_PLAYBACK));
        QVERIFY(!bar->Button("btnPlayPanel")->isEnabled());
        QVERIFY(bar->Timeline()->isHidden());
        QVERIFY(bar->SpeedSlider()->isHidden());

        // Stopping ends the playback on the wall; the bar is idle again.
        QTest::mouseClick(bar->Button("btnStopPanel"), Qt::LeftButton);
        QCOMPARE(pane->GetWndInfo().nPlayType, 0);
        QCOMPARE(bar->ShownPlayType(), 0);
        QCOMPARE(svc()->VideoWallGetSceneWnd(kControlRoom, window->GetWndRecord().nWndId, stored), 0);
        QCOMPARE(stored.mapSubWnd.at(0).nPlayType, 0);

        // A span the recorders no longer keep is refused and said; the pane stays idle.
        QCOMPARE(pane->PlaybackOnWall(day, records, RECORD_SRC_DEVICE, kNow - 30 * 86400, kNow - 30 * 86400 + 3600),
                 int(SVC_ERR_PLAYBACK_ENDED));
        QCOMPARE(pane->GetWndInfo().nPlayType, 0);
        QVERIFY(pops.Popped(TxtErrCode::GetInstance()->GetErrText(SVC_ERR_PLAYBACK_ENDED)));
    }

    // The page's PTZ panel: opened from a dome pane's preview, it follows
    // the selection while the selected pane's preview allows PTZ and hides
    // for a pane without one.
    void ptzPanelFollowsTheSelectedWindow()
    {
        WallOperateForm page;
        page.resize(1200, 700);
        page.InitPage();
        CVideoWallInfo wall;
        QCOMPARE(svc()->VideoWallGetWall(kControlRoom, wall), 0);
        page.SwitchWall(wall);
        page.show();
        WallScene* canvas = page.GetCanvas();
        WallScreen* window = canvas->GetScreens().first(); // the dome first
        WallPane* dome = window->GetPanes().first();
        window->onPaneSelected(dome, false);
        dome->OnPreview();
        QVERIFY(dome->HasVisiblePreview());
        QTRY_VERIFY(dome->CanShowPtz());
        dome->OnShowPtz();
        QVERIFY(page.GetPtzPanel() && page.GetPtzPanel()->isVisible());

        WallScreen* other = canvas->GetScreens().at(1);
        other->onPaneSelected(other->GetPanes().first(), false);
        page.RefreshSelPane();
        QVERIFY(!page.GetPtzPanel()->isVisible());
        window->onPaneSelected(dome, false);
        page.RefreshSelPane();
        QVERIFY(page.GetPtzPanel()->isVisible()); // it still follows
        dome->OnHidePreview();
        QVERIFY(!dome->CanShowPtz());
        page.RefreshSelPane();
        QVERIFY(!page.GetPtzPanel()->isVisible());
    }

    // A pane's close with its preview open closes only the preview; the
    // next one stops the pane on the wall and unbinds its camera.
    void firstCloseEndsOnlyThePreview()
    {
        LoadCanvas(m_scene, kControlRoom);
        WallScreen* window = m_scene->GetScreens().first();
        WallPane* pane = window->GetPanes().first();
        const CHN_ID chn = pane->GetWndInfo().lChnId;
        QVERIFY(chn != 0);
        pane->OnPreview();
        QVERIFY(pane->HasVisiblePreview());

        pane->OnClose();
        QVERIFY(!pane->HasVisiblePreview());
        QCOMPARE(pane->GetWndInfo().lChnId, chn);
        CVideoWallSceneWndBean stored;
        QCOMPARE(svc()->VideoWallGetSceneWnd(kControlRoom, window->GetWndRecord().nWndId, stored), 0);
        QCOMPARE(stored.mapSubWnd.at(0).lChnId, chn);

        pane->OnClose();
        QCOMPARE(pane->GetWndInfo().lChnId, CHN_ID(0));
        QCOMPARE(svc()->VideoWallGetSceneWnd(kControlRoom, window->GetWndRecord().nWndId, stored), 0);
        QCOMPARE(stored.mapSubWnd.at(0).lChnId, CHN_ID(0));
    }

    // "Window Info": what the decoder reports of a live pane, the formats
    // of the numbers, and a pane that decodes nothing.
    void windowInfo()
    {
        LoadCanvas(m_scene, kControlRoom);
        WallScreen* window = m_scene->GetScreens().first();
        WallPane* pane = window->GetPanes().first();
        CVideoWallWndDeCodeInfo info;
        QCOMPARE(svc()->VideoWallGetWndDecodeInfo(kControlRoom, window->GetWndRecord().nWndId, 0, info), 0);
        WallWndInfo dlg(kControlRoom, pane->GetWndInfo(), info, window->GetWndRecord());
        QCOMPARE(dlg.Value("lStreamStatus")->text(), QStringLiteral("Established"));
        QVERIFY(!dlg.Value("lEnCodeChannel")->text().isEmpty());
        QVERIFY(dlg.Value("lTaskID")->text().startsWith(QStringLiteral("0x")));

        CVideoWallWndDeCodeInfo fixture;
        fixture.nTaskId = 255;
        fixture.fPacketLossRate = 0.5f;
        fixture.nWidth = 1280; // no height reported
        fixture.nStreamStatus = 5;
        dlg.ClearInfo();
        dlg.ShowDecodeInfo(fixture);
        QCOMPARE(dlg.Value("lTaskID")->text(), QStringLiteral("0x000000ff"));
        QCOMPARE(dlg.Value("lPacketLossRate")->text(), QStringLiteral("0.50%"));
        QVERIFY(dlg.Value("lResolution")->text().isEmpty());
        QCOMPARE(dlg.Value("lStreamStatus")->text(), QStringLiteral("Insufficient decoding capacity"));
        QCOMPARE(dlg.Value("lWindowID")->text(), QString::number(window->GetWndRecord().nWndId));

        CVideoWallSceneSubWndInfo idle = pane->GetWndInfo();
        idle.nPlayType = 0;
        WallWndInfo idleDlg(kControlRoom, idle, info, window->GetWndRecord());
        QCOMPARE(idleDlg.Value("lStreamStatus")->text(), QStringLiteral("No Stream"));
        QVERIFY(idleDlg.Value("lEnCodeChannel")->text().isEmpty());
    }
};

CORVANE_TEST(TestWallPlayback)

} // namespace WallPlaybackTests

#include "tst_wallplayback.moc"
