/*
 * Tests a video window at two levels. The first class builds its small widgets alone, sets their
 * state and reads widths, texts and signals. The second works with whole windows: a test typically
 * starts one on a channel, waits until its status reports playing, triggers an action and then
 * looks at the status, the service's call log, emitted signals or the notes shown. Faults, delays
 * and the clock are set through SimControl, which all tests share, so the second class resets it
 * before each test.
 */
#include "testcodes.h"
#include "videotest.h"
#include "testenv.h"
#include "testmain.h"
#include "testwait.h"

#include "alarms/alarmoutctrldlg.h"
#include "video/manualsnap.h"
#include "video/customslider.h"
#include "video/video_play.h"
#include "video/video_playmanualstatus.h"
#include "video/videocamerainfo.h"
#include "video/videoplayctrl.h"
#include "video/videoplaystatus.h"
#include "video/videoplaystatusbean.h"
#include "video/videospeed.h"
#include "video/videovolume.h"

#include "widgets/pop_info.h"
#include "core/txterrcode.h"
#include "framework/mymessagbox.h"
#include "widgets/custombtn.h"
#include "widgets/elidedlabel.h"
#include "widgets/sliderdisplay.h"

#include "ServiceManager.h"
#include "SimControl.h"

#include <QtCore/QFileInfo>
#include <QtCore/QMimeData>
#include <QtCore/QUrl>
#include <QtGui/QDragEnterEvent>
#include <QtGui/QImageReader>
#include <QtTest/QtTest>
#include <QtWidgets/QAction>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QSlider>

#include <algorithm>
#include <atomic>
#include <thread>

using namespace VideoTest;

namespace {

CServiceManager* chromeSvc() { return CServiceManager::GetInstance(); }

// The log grows until it is cleared, so a test that wants the calls of one step clears it just
// before that step.
int ChromeCallsOf(const char* szOp)
{
    int n = 0;
    for (const SimControl::CallRecord& c : SimControl::CallLog())
        n += c.strOp == szOp ? 1 : 0;
    return n;
}

// A live window of the live page playing a channel.
struct LiveWindow
{
    // Shows the window, then plays the channel on stream 1. VideoPlay takes the pane before the
    // screen, the reverse of the order here. A constructor cannot end the calling test, so a
    // window that is not exposed only gives a warning, and the tests rely on Playing() for their
    // check.
    explicit LiveWindow(CHN_ID lChn, int nScreen = 0, int nPane = 0) : w(true, nPane, nScreen, nullptr, 3, TAB_PAGE_NONE)
    {
        w.resize(400, 300);
        w.show();
        if (!QTest::qWaitForWindowExposed(&w))
            qWarning("window not exposed");
        w.StartLive(lChn, 1, false, true, WND_PLAY_TYPE_LIVE);
    }
    // Starting takes time, so the status is polled. Type and playing flag have to hold in the same
    // reading; otherwise the old playback could pass for the new one after a switch. Type 2 is
    // live and 4 is instant playback.
    bool Playing(int nType = 2)
    {
        return WaitFor([&] {
            const CPlayStatusBean s = w.GetPlayStatus();
            return s.nPlayType == nType && s.bPlaying;
        });
    }
    VideoPlay w;
};

// The payload travels in object properties, not in MIME formats, so it has a meaning only inside
// this process. Type 1001 marks a dragged window; treeDrops uses 1002 for a tree node. The caller
// owns the result.
QMimeData* WindowPayload(int nScreen, int nPane)
{
    auto* p = new QMimeData;
    p->setProperty("type", 1001);
    p->setProperty("screenId", nScreen);
    p->setProperty("id", nPane);
    return p;
}

bool DragAccepted(VideoPlay& w, QMimeData* pData)
{
    QDragEnterEvent e(QPoint(5, 5), Qt::MoveAction, pData, Qt::LeftButton, Qt::NoModifier);
    // Starting from ignored, the event comes back accepted only if a handler accepts it.
    e.ignore();
    QCoreApplication::sendEvent(&w, &e);
    return e.isAccepted();
}

// A drop follows the drag's entry, as in a real drag; a refused entry gets none.
void Drop(VideoPlay& w, QMimeData* pData)
{
    if (!DragAccepted(w, pData))
        return;
    // Nothing is returned about the drop itself; the tests judge it by the signals or service
    // calls that follow.
    QDropEvent e(QPointF(5, 5), Qt::MoveAction, pData, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&w, &e);
}

} // namespace

// The window's own widgets: status strip, overlays, pop-ups, slider, label.
class TestWindowChromeWidgets : public QObject
{
    Q_OBJECT
private slots:
    // One service and one login serve the whole class, so a test finds the service as the earlier
    // ones left it. TestWindowActions starts afresh each time instead.
    void initTestCase()
    {
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
    }

    // Pictures taken in the "Manual Snapshot" dialog and not kept are
    // removed however the dialog is closed (Cancel, Escape, title bar).
    void manualSnapshotsNotKeptAreRemoved()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QString name = dir.filePath(QStringLiteral("cam_1.bmp"));
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(Qt::red);
        QVERIFY(picture.save(name, "BMP"));
        ManualSnap dlg(1, nullptr);
        dlg.OnGetSnapItem(name);
        // exec() does not return until the dialog closes, so Escape is queued first and delivered
        // by the dialog's own event loop.
        QTimer::singleShot(0, &dlg, [&dlg] { QTest::keyClick(&dlg, Qt::Key_Escape); });
        dlg.exec();
        QVERIFY(!QFileInfo::exists(name));
    }

    // The widths add up: recording takes 70 and each further mark 16, so a paused recording is 70
    // + 16 = 86 and everything is 70 + 4 x 16 = 134. Pausing hides the time but keeps its room.
    // With nothing to show the strip is hidden and 1 wide.
    void statusStripWidths_data()
    {
        QTest::addColumn<bool>("rec");
        QTest::addColumn<bool>("paused");
        QTest::addColumn<bool>("close");
        QTest::addColumn<bool>("instant");
        QTest::addColumn<bool>("talk");
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<bool>("timeShown");
        QTest::newRow("recording alone") << true << false << false << false << false << 70 << true << true;
        QTest::newRow("recording paused") << true << true << false << false << false << 86 << true << false;
        QTest::newRow("everything") << true << true << true << true << true << 134 << true << false;
        QTest::newRow("nothing") << false << false << false << false << false << 1 << false << false;
        QTest::newRow("close only") << false << false << true << false << false << 16 << true << false;
    }
    void statusStripWidths()
    {
        QFETCH(bool, rec);
        QFETCH(bool, paused);
        QFETCH(bool, close);
        QFETCH(bool, instant);
        QFETCH(bool, talk);
        QFETCH(int, width);
        QFETCH(bool, shown);
        QFETCH(bool, timeShown);
        QWidget parent;
        parent.resize(400, 300);
        // isVisible() is true only when the parents are visible too, so the parent is shown before
        // the strip is built.
        parent.show();
        video_playmanualstatus manual(&parent);
        VideoPlayStatus strip(&manual, &parent);
        QCOMPARE(strip.objectName(), QStringLiteral("VideoFrame"));
        QSignalSpy sized(&strip, &VideoPlayStatus::size_changed);
        strip.SetRecording(rec);
        strip.SetPaused(paused);
        strip.SetInstantPlayback(instant);
        strip.SetIntercom(talk);
        strip.SetCloseVisible(close);
        QCOMPARE(strip.width(), width);
        QCOMPARE(strip.isVisible(), shown);
        QCOMPARE(strip.labelRecTime->isVisible(), timeShown);
        // Five setters, at least five reports, and this holds for the row with nothing set as
        // well: a size report does not depend on a flag being switched on.
        QVERIFY(sized.count() >= 5);
    }

    void centralRecordingOverlay()
    {
        QWidget parent;
        parent.show();
        video_playmanualstatus overlay(&parent);
        overlay.SetCentralRecord(true);
        QCOMPARE(overlay.width(), 80);
        QVERIFY(overlay.isVisible());
        QCOMPARE(overlay.labelManualExplain->text(), QStringLiteral("Central Recording"));
        // The spy is made after switching on, so its one entry is the report for switching off.
        QSignalSpy sized(&overlay, &video_playmanualstatus::size_changed);
        overlay.SetCentralRecord(false);
        QCOMPARE(overlay.width(), 1);
        QVERIFY(overlay.isHidden());
        QCOMPARE(sized.count(), 1);
    }

    void speedPopup()
    {
        VideoSpeed speed(nullptr);
        QSignalSpy chosen(&speed, &VideoSpeed::setPlaySpeed);
        // The speed code is the slider position plus 3, and the factor doubles with each position:
        // 4 gives code 7 and 16x, 0 gives code 3 and 1x.
        speed.verticalSlider->setValue(4);
        QCOMPARE(chosen.last().at(0).toInt(), 7);
        QCOMPARE(speed.labelSpeed->text(), QStringLiteral("16x"));
        speed.verticalSlider->setValue(0);
        QCOMPARE(chosen.last().at(0).toInt(), 3);
        QCOMPARE(speed.labelSpeed->text(), QStringLiteral("1x"));
        chosen.clear();
        // Setting the position the slider already has sends nothing, while a different one is
        // reported as if the user had moved it.
        speed.SetIndex(0); // the current position
        QCOMPARE(chosen.count(), 0);
        speed.SetIndex(2);
        QCOMPARE(chosen.count(), 1);
        QCOMPARE(chosen.last().at(0).toInt(), 5);
        // Losing activation hides it.
        speed.show();
        QEvent deactivate(QEvent::WindowDeactivate);
        // The filter returns true, so the event is consumed here besides hiding the pop-up.
        QVERIFY(speed.eventFilter(&speed, &deactivate));
        QVERIFY(speed.isHidden());
    }

    // The figure is x times 1000 / 400 without the fraction, so 399 gives 997 from 997.5.
    // Positions off the slider are not clamped: -40 reports -100 and 480 reports 1200, so a
    // receiver must be ready for values outside 0 to 1000.
    void sliderReportsPermille_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("permille");
        QTest::newRow("middle") << 200 << 500;
        QTest::newRow("last pixel") << 399 << 997;
        QTest::newRow("left of it") << -40 << -100;
        QTest::newRow("beyond it") << 480 << 1200;
    }
    void sliderReportsPermille()
    {
        QFETCH(int, x);
        QFETCH(int, permille);
        CustomSlider slider(Qt::Horizontal, nullptr);
        slider.resize(400, 8);
        QSignalSpy moved(&slider, &CustomSlider::moveToPos);
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(x, 4), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        // The release alone is enough for a report; no press comes before it.
        QCoreApplication::sendEvent(&slider, &release);
        QCOMPARE(moved.count(), 1);
        QCOMPARE(moved.first().at(0).toInt(), permille);
    }

    void sliderHoverWaits750ms()
    {
        CustomSlider slider(Qt::Horizontal, nullptr);
        slider.resize(400, 8);
        slider.show();
        QSignalSpy rest(&slider, &CustomSlider::sliderTimeout);
        QSignalSpy moves(&slider, &CustomSlider::mousemove);
        QMouseEvent move(QEvent::MouseMove, QPointF(100, 4), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&slider, &move);
        QCOMPARE(moves.count(), 1);
        QTRY_COMPARE(rest.count(), 1);
        // The second argument is the hover position in permille: 100 x 1000 / 400 = 250.
        QCOMPARE(rest.first().at(1).toInt(), 250);
        // Leaving before the wait ends: a move report, no rest.
        QCoreApplication::sendEvent(&slider, &move);
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(&slider, &leave);
        // Three reports: one for each of the two moves and one for leaving.
        QCOMPARE(moves.count(), 3);
        QVERIFY(TestWait::TimersArmedBefore(750)); // the hover's wait
        // Still the one entry of the first hover, so leaving cancelled the wait that the second
        // move had begun.
        QCOMPARE(rest.count(), 1);
    }

    void volumePopup()
    {
        // With a single control the pop-up is just a slider, and even the speaker's button is
        // hidden. The pop-up is never shown here, so isVisible() would be false for every part;
        // isHidden() tells which ones were hidden on purpose.
        VideoVolume speakerOnly(true, false, nullptr);
        QVERIFY(speakerOnly.btnSpeaker->isHidden());
        QVERIFY(speakerOnly.btnMic->isHidden());
        QVERIFY(speakerOnly.sldMic->isHidden());
        QVERIFY(!speakerOnly.sldSpeaker->isHidden());

        VideoVolume both(true, true, nullptr);
        QCOMPARE(both.sldSpeaker->maximum(), 255);
        // Both volumes are passed on, the microphone's too although it is switched off: the
        // service reads 40 and 90 right after.
        both.SetState(true, 40, false, 90);
        CVoiceStateInfo v;
        QCOMPARE(chromeSvc()->AvGetVoiceStatus(v), 0);
        QCOMPARE(v.nSpeakerVolume, 40);
        QCOMPARE(v.nMicVolume, 90);
        // Every intermediate value reaches the service.
        SimControl::ClearCallLog();
        for (int i = 41; i <= 45; ++i)
            both.sldSpeaker->setValue(i);
        QCOMPARE(ChromeCallsOf("AvSetSpeakerVolume"), 5);
        QCOMPARE(both.btnSpeaker->toolTip(), QStringLiteral("Turn Audio Off"));
        QTest::mouseClick(both.btnSpeaker, Qt::LeftButton);
        QVERIFY(!both.sldSpeaker->isEnabled());
        // A tool tip names what the next click does, so "Turn Audio On" means that audio is off
        // now.
        QCOMPARE(both.btnSpeaker->toolTip(), QStringLiteral("Turn Audio On"));
        QCOMPARE(both.btnMic->toolTip(), QStringLiteral("Turn MIC On"));
        QCOMPARE(chromeSvc()->AvGetVoiceStatus(v), 0);
        QCOMPARE(v.nTalkSpeaker, 0);
        // One above the slider's maximum of 255; the service refuses it with 2.
        QCOMPARE(chromeSvc()->AvSetSpeakerVolume(256), 2);
    }

    // Only live video gets a stream name: 0 is Main, 1 is Sub, and 7 has none. The bit rate
    // decides whether there is a text at all, while a missing resolution only drops its own part.
    void toolbarLabelAndLink_data()
    {
        QTest::addColumn<bool>("live");
        QTest::addColumn<int>("stream");
        QTest::addColumn<QString>("bitRate");
        QTest::addColumn<QString>("resolution");
        QTest::addColumn<QString>("text");
        QTest::newRow("live sub") << true << 1 << "2048kbps"
                                  << "1280x720"
                                  << "Sub(2048kbps, 1280x720)";
        QTest::newRow("recording") << false << 1 << "2048kbps"
                                   << "1280x720"
                                   << "(2048kbps, 1280x720)";
        QTest::newRow("other stream") << true << 7 << "2048kbps"
                                      << "1280x720"
                                      << "(2048kbps, 1280x720)";
        QTest::newRow("no bit rate") << true << 0 << ""
                                     << "1280x720"
                                     << "";
        QTest::newRow("no resolution") << true << 0 << "1.20Mbps"
                                       << ""
                                       << "Main(1.20Mbps)";
    }
    void toolbarLabelAndLink()
    {
        QFETCH(bool, live);
        QFETCH(int, stream);
        QFETCH(QString, bitRate);
        QFETCH(QString, resolution);
        QFETCH(QString, text);
        VideoPlayCtrl ctrl(nullptr, live, nullptr);
        // An old text is put in first, so the row that expects an empty label passes only if the
        // label is really cleared.
        ctrl.labCamInfo->setText(QStringLiteral("old"));
        ctrl.ShowCamInfo(stream, bitRate, resolution);
        // FullText() is compared because text() may hold a version cut to the label's width.
        QCOMPARE(ctrl.labCamInfo->FullText(), text);
    }

    // In the narrow panes of a 64-pane layout the label shows what fits, cut
    // with an ellipsis, and the whole text as its tool tip; room regained
    // brings the whole text back.
    void toolbarLabelElidesWhenNarrow()
    {
        QWidget host;
        host.resize(800, 40);
        auto* ctrl = new VideoPlayCtrl(nullptr, true, &host);
        // The label alone: the buttons' widths here are not the skin's.
        for (QWidget* button : ctrl->findChildren<VideoPlayBtn*>())
            button->hide();
        ctrl->FrmTrackPTZ->hide();
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        const QString full = QStringLiteral("Sub(2048kbps, 1280x720)");
        const QFontMetrics fm(ctrl->labCamInfo->font());
        // The order of the rows matters: the last repeats the first width after two narrow ones,
        // which shows that a cut is undone.
        const struct
        {
            int width;
            bool whole;
        } cases[] = {{741, true}, {137, false}, {90, false}, {741, true}};
        for (const auto& c : cases) {
            ctrl->setGeometry(0, 0, c.width, 22);
            ctrl->ShowCamInfo(1, QStringLiteral("2048kbps"), QStringLiteral("1280x720"));
            // Changes to the label post a layout request. Handling it here settles the label's
            // width before text and geometry are read.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            const QString shown = ctrl->labCamInfo->text();
            QCOMPARE(ctrl->labCamInfo->FullText(), full);
            QVERIFY2(fm.horizontalAdvance(shown) <= ctrl->labCamInfo->contentsRect().width(), qPrintable(shown));
            QVERIFY(ctrl->labCamInfo->geometry().right() < c.width);
            if (c.whole) {
                QCOMPARE(shown, full);
                QVERIFY(ctrl->labCamInfo->toolTip().isEmpty());
            } else {
                // At least one letter has to remain before the ellipsis. With the ellipsis chopped
                // off, the rest must be the beginning of the full text.
                QVERIFY2(shown.endsWith(QChar(0x2026)) && shown.size() > 1, qPrintable(shown));
                QVERIFY(full.startsWith(shown.chopped(1)));
                QCOMPARE(ctrl->labCamInfo->toolTip(), full);
            }
        }
        // No figures: no text and no tool tip left behind.
        ctrl->setGeometry(0, 0, 137, 22);
        ctrl->ShowCamInfo(1, QString(), QStringLiteral("1280x720"));
        QVERIFY(ctrl->labCamInfo->text().isEmpty());
        QVERIFY(ctrl->labCamInfo->toolTip().isEmpty());
    }

    void toolbarButtonsAndSpeed()
    {
        VideoPlayCtrl ctrl(nullptr, true, nullptr);
        // The trailing blank belongs to the text; the comparison is exact.
        QCOMPARE(ctrl.btnLinkBall->toolTip(), QStringLiteral("Auto-Track "));
        ctrl.ShowLinkType(3);
        QCOMPARE(ctrl.btnLinkBall->toolTip(), QStringLiteral("Drag to Zoom"));
        QVERIFY(ctrl.btnLinkBall->styleSheet().contains(QStringLiteral(":/pic/video/link_rect.png")));
        QCOMPARE(ctrl.btnImageEnhance->toolTip(), QStringLiteral("Video Setting"));
        QCOMPARE(ctrl.btnSpeed->objectName(), QStringLiteral("PlaybackSpeed"));
        QVERIFY(ctrl.btnAccess->isCheckable());
        QVERIFY(ctrl.IsHiddenByLeave());

        // Code 6 is slider position 6 - 3 = 3, shown as 8x. Code 1 would be position -2, which
        // does not exist, so button and slider both keep the last speed.
        ctrl.ShowPlaySpeed(6);
        QCOMPARE(ctrl.btnSpeed->text(), QStringLiteral("8x"));
        QCOMPARE(ctrl.GetSpeedPopup()->verticalSlider->value(), 3);
        ctrl.ShowPlaySpeed(1); // quarter speed is not offered: nothing moves
        QCOMPARE(ctrl.btnSpeed->text(), QStringLiteral("8x"));
        QCOMPARE(ctrl.GetSpeedPopup()->verticalSlider->value(), 3);

        // Unchecking two-way audio hides its pop-up and asks to stop.
        QSignalSpy talk(&ctrl, &VideoPlayCtrl::set_intercom);
        // setChecked() raises no clicked signal. The click further down unchecks the button, and
        // its request to stop is the one entry the spy gets.
        ctrl.btnIntercom->setChecked(true);
        ctrl.GetIntercomVolume()->show();
        QTest::mouseClick(ctrl.btnIntercom, Qt::LeftButton);
        QCOMPARE(talk.count(), 1);
        QCOMPARE(talk.first().at(0).toBool(), false);
        QVERIFY(ctrl.GetIntercomVolume()->isHidden());
    }

    // Bits are first cut to whole kbps, and more than 1000 of them switch to Mbps: 1000999 becomes
    // 1000 and stays kbps, 1001000 becomes 1001 and reads 1.00Mbps. 2048999 is 2048, rounded to
    // 2.05, and 999 is cut to 0.
    void streamPanelNumbers_data()
    {
        QTest::addColumn<uint>("bits");
        QTest::addColumn<QString>("text");
        QTest::newRow("kbps bound") << 1000999u << "1000kbps";
        QTest::newRow("Mbps bound") << 1001000u << "1.00Mbps";
        QTest::newRow("truncated kbps") << 2048999u << "2.05Mbps";
        QTest::newRow("small") << 999u << "0kbps";
    }
    void streamPanelNumbers()
    {
        QFETCH(uint, bits);
        QFETCH(QString, text);
        QCOMPARE(VideoCameraInfo::BitRateText(bits), text);
        // A number without a codec name gives an empty text, not a placeholder.
        QCOMPARE(VideoCameraInfo::GetEncodeName(3), QString());
        QCOMPARE(VideoCameraInfo::GetEncodeName(2), QStringLiteral("H.265"));
    }
};

// Window actions against the service.
class TestWindowActions : public QObject
{
    Q_OBJECT
private:
    // Serves as the main frame of the pop-up notes. The PopInfo singleton points to it from
    // initTestCase() until cleanupTestCase().
    QWidget* m_pMain = nullptr;
    // Notes in the order in which they were shown. They arrive through a signal some time after
    // the action, so the tests wait for them.
    QList<PopMsg> m_shown;
    // Filled by the message box responders of audioBusyAndConflict, so that the questions asked
    // can be counted.
    QStringList m_asked;

private slots:
    void initTestCase()
    {
        m_pMain = new QWidget;
        PopInfo* pop = PopInfo::GetInstance();
        pop->pMainFrame = m_pMain;
        pop->SetIntervalForTest(1);
        connect(pop, &PopInfo::already_show_msg, this, [this](PopMsg& msg) { m_shown.append(msg); });
    }
    void cleanupTestCase()
    {
        MyMessagBox::SetTestResponder(nullptr);
        // The singleton outlives this object, so its pointer is taken back before the frame is
        // deleted.
        PopInfo::GetInstance()->pMainFrame = nullptr;
        delete m_pMain;
    }
    // The order matters. Faults and the clock are reset before the service starts, so that nothing
    // left by an earlier test hits the login. The call log is cleared after the login, so the
    // counts in a test hold only its own calls.
    void init()
    {
        SimControl::ClearFaults();
        SimControl::SetClock(0);
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
        SimControl::ClearCallLog();
        m_shown.clear();
        m_asked.clear();
        MyMessagBox::SetTestResponder(nullptr);
    }
    // Qt runs this after a failed test too, so a fault that was not used up does not live on.
    void cleanup() { SimControl::ClearFaults(); }

    void snapshotWritesAPictureAndSaysSo()
    {
        LiveWindow lw(Channel(kCounterCam));
        QVERIFY(lw.Playing());
        // The window can report playing before its surface holds a picture, and a snapshot needs
        // one, so the first frame is waited for separately.
        QVERIFY(WaitFor([&] { QImage i; return SimControl::SurfaceFrame(lw.w.GetPlayWnd(), i); }));
        // The settings are read first and written back with one member changed, so the others keep
        // their values.
        CSnapshotParam param;
        QCOMPARE(chromeSvc()->GetSysConfig(2, &param), 0);
        param.nSnapMode = 0;
        QCOMPARE(chromeSvc()->SetSysConfig(2, &param), 0);
        QStringList names;
        connect(&lw.w, &VideoPlay::snap_finished, this, [&names](QString& n) { names << n; });
        lw.w.onClickSnap();
        // The name is there as soon as the click handler returns; the note comes later and is
        // waited for.
        QCOMPARE(names.size(), 1);
        const QString name = names.first();
        QVERIFY(QFileInfo::exists(name));
        QCOMPARE(QImageReader(name).format(), QByteArray("jpeg"));
        QTRY_VERIFY(!m_shown.isEmpty());
        // Type 2 marks a success. The refusals in the tests below come with type 0.
        QCOMPARE(m_shown.last().nType, 2);
        QVERIFY(m_shown.last().strText.startsWith(QStringLiteral("Snapshot succeeded (")));
    }

    void continuousSnapshotTakesCountPictures()
    {
        // With a count of 2 and an interval of 1, the click takes the first picture itself and the
        // timer takes the second.
        CSnapshotParam param;
        QCOMPARE(chromeSvc()->GetSysConfig(2, &param), 0);
        param.nSnapMode = 0;
        param.nSnapCount = 2;
        param.nSnapInterval = 1;
        QCOMPARE(chromeSvc()->SetSysConfig(2, &param), 0);
        LiveWindow lw(Channel(kCounterCam));
        QVERIFY(lw.Playing());
        QVERIFY(WaitFor([&] { QImage i; return SimControl::SurfaceFrame(lw.w.GetPlayWnd(), i); }));
        QSignalSpy done(&lw.w, &VideoPlay::snap_finished);
        lw.w.onClickContinuousSnap();
        QCOMPARE(done.count(), 1); // one at once
        QTRY_COMPARE(done.count(), 2);
        QTRY_VERIFY(!lw.w.GetConSnapTimer()->isActive()); // then it stops
        // Counted again once the timer has stopped, so that a picture too many would be noticed.
        QCOMPARE(done.count(), 2);

        // Without the snapshot right of the capability nothing is taken.
        lw.w.GetStatusBean()->oAllowed.bAllowSnap = false;
        SimControl::ClearCallLog();
        // Snap() looks at the flag before it calls the service, so the log stays without an
        // AvSnapshot entry.
        lw.w.Snap();
        QCOMPARE(ChromeCallsOf("AvSnapshot"), 0);
    }

    void manualSnapshotsNeverTouchTheStoredFormat()
    {
        CSnapshotParam param;
        QCOMPARE(chromeSvc()->GetSysConfig(2, &param), 0);
        param.nPicFormat = 1;
        QCOMPARE(chromeSvc()->SetSysConfig(2, &param), 0);
        LiveWindow lw(Channel(kCounterCam));
        QVERIFY(lw.Playing());
        QVERIFY(WaitFor([&] { QImage i; return SimControl::SurfaceFrame(lw.w.GetPlayWnd(), i); }));
        QString name;
        // The picture format goes along as an argument of this call, so the stored setting need
        // not be changed for it and put back.
        QCOMPARE(chromeSvc()->AvSnapshot(lw.w.GetPlayWnd(), 1, name), 0);
        QVERIFY(name.endsWith(QStringLiteral(".bmp")));
        QCOMPARE(QImageReader(name).format(), QByteArray("bmp"));
        CSnapshotParam after;
        QCOMPARE(chromeSvc()->GetSysConfig(2, &after), 0);
        QCOMPARE(after.nPicFormat, 1);
        // init() emptied the log after the login, so the single entry is the write above. A second
        // one would mean that taking the picture had written the settings.
        QCOMPARE(ChromeCallsOf("SetSysConfig"), 1); // only this test's own
    }

    void dragAndDropRules()
    {
        // This window is pane 2 of screen 0. Windows swap only within one screen, so the payload
        // from screen 3 is already turned away at the entry.
        VideoPlay w(true, 2, 0, nullptr, 3, TAB_PAGE_NONE);
        const std::unique_ptr<QMimeData> sameScreen(WindowPayload(0, 1));
        const std::unique_ptr<QMimeData> otherScreen(WindowPayload(3, 1));
        QVERIFY(DragAccepted(w, sameScreen.get()));
        QVERIFY(!DragAccepted(w, otherScreen.get()));
        QSignalSpy swapped(&w, &VideoPlay::swap_wnd);
        std::unique_ptr<QMimeData> own(WindowPayload(0, 2));
        Drop(w, own.get()); // onto itself
        QCOMPARE(swapped.count(), 0);
        std::unique_ptr<QMimeData> other(WindowPayload(0, 1));
        Drop(w, other.get());
        QCOMPARE(swapped.count(), 1);
        // The signal names the pane the drag came from first, then the pane it was dropped on.
        QCOMPARE(swapped.first().at(0).toInt(), 1);
        QCOMPARE(swapped.first().at(1).toInt(), 2);
        w.GetCtrl()->btnZoom->setChecked(true); // zoom on: no swap
        Drop(w, other.get());
        QCOMPARE(swapped.count(), 1);
    }

    // The node type picks the signal: 0, 2 and 20 play the whole channel list, 3 plays the one
    // channel in "id", and 11 goes to audio. Type 4 is refused at the entry, so no drop follows.
    void treeDrops_data()
    {
        QTest::addColumn<int>("nodeType");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("signal");
        QTest::newRow("organisation") << 0 << true << "group";
        QTest::newRow("device") << 2 << true << "group";
        QTest::newRow("second organisation") << 20 << true << "group";
        QTest::newRow("video channel") << 3 << true << "channel";
        QTest::newRow("audio") << 11 << true << "audio";
        QTest::newRow("alarm input") << 4 << false << "";
    }
    void treeDrops()
    {
        QFETCH(int, nodeType);
        QFETCH(bool, accepted);
        QFETCH(QString, signal);
        VideoPlay w(true, 3, 0, nullptr, 3, TAB_PAGE_NONE);
        auto make = [&] {
            auto* p = new QMimeData;
            p->setProperty("type", 1002);
            p->setProperty("lNodeType", nodeType);
            p->setProperty("id", QVariant::fromValue<qlonglong>(Channel(kCounterCam)));
            p->setProperty("chnList", QVariantList{QVariant::fromValue<qlonglong>(Channel(kCounterCam)),
                                                   QVariant::fromValue<qlonglong>(Channel(kPtzDome))});
            return p;
        };
        std::unique_ptr<QMimeData> enter(make());
        QCOMPARE(DragAccepted(w, enter.get()), accepted);
        QSignalSpy group(&w, &VideoPlay::play_group);
        QSignalSpy channel(&w, &VideoPlay::play_videochn);
        QSignalSpy audio(&w, &VideoPlay::play_audio);
        QSignalSpy dropped(&w, &VideoPlay::video_play_dropevent);
        std::list<CHN_ID> listed;
        // The signal passes its list by reference, so the handler copies it for the comparison
        // made after the emission.
        connect(&w, &VideoPlay::play_group, this, [&listed](std::list<CHN_ID>& l) { listed = l; });
        std::unique_ptr<QMimeData> data(make());
        Drop(w, data.get());
        QCOMPARE(group.count(), signal == QLatin1String("group") ? 1 : 0);
        QCOMPARE(channel.count(), signal == QLatin1String("channel") ? 1 : 0);
        QCOMPARE(audio.count(), signal == QLatin1String("audio") ? 1 : 0);
        // Sent once for an accepted drop, whatever its node type, in addition to the signal that
        // starts playback.
        QCOMPARE(dropped.count(), accepted ? 1 : 0);
        if (signal == QLatin1String("group"))
            QCOMPARE(listed, (std::list<CHN_ID>{Channel(kCounterCam), Channel(kPtzDome)}));
        if (signal == QLatin1String("channel")) {
            QCOMPARE(channel.first().at(0).toInt(), 3);
            QCOMPARE(channel.first().at(1).value<CHN_ID>(), Channel(kCounterCam));
        }
    }

    // The first file alone decides, and its ending is compared without regard to case. With a.mp4
    // ahead of b.ts nothing plays, although a ts file is there.
    void fileDropsPlayOnlyTs_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<int>("plays");
        QTest::newRow("ts in capitals") << QStringList{"/tmp/a.TS"} << 1;
        QTest::newRow("mp4 refused") << QStringList{"/tmp/a.mp4"} << 0;
        QTest::newRow("first counts") << QStringList{"/tmp/a.mp4", "/tmp/b.ts"} << 0;
    }
    void fileDropsPlayOnlyTs()
    {
        QFETCH(QStringList, files);
        QFETCH(int, plays);
        VideoPlay w(true, 0, 0, nullptr, 3, TAB_PAGE_NONE);
        QMimeData data;
        QList<QUrl> urls;
        for (const QString& f : files)
            urls << QUrl::fromLocalFile(f);
        data.setUrls(urls);
        SimControl::ClearCallLog();
        Drop(w, &data);
        QTRY_COMPARE(ChromeCallsOf("AvFilePlay"), plays);
        // The "Play Local Recording" path takes mp4 too, in any case.
        QSignalSpy file(&w, &VideoPlay::play_file);
        QVERIFY(w.PlayLocalFile(QStringLiteral("/tmp/x.MP4")));
        QVERIFY(!w.PlayLocalFile(QStringLiteral("/tmp/x.avi")));
        // Two calls, one signal: the avi was refused without being announced.
        QCOMPARE(file.count(), 1);
    }

    void digitalZoomAndScale()
    {
        LiveWindow lw(Channel(kCounterCam));
        QVERIFY(lw.Playing());
        lw.w.onClickZoom();
        // The area status is 2 with digital zoom on, 5 in link mode and 0 with neither. A second
        // click switches zoom off again, and the button's check mark follows.
        QCOMPARE(lw.w.GetPlayStatus().nVideoAreaStatus, 2);
        QVERIFY(lw.w.GetCtrl()->btnZoom->isChecked());
        lw.w.onClickZoom();
        QCOMPARE(lw.w.GetPlayStatus().nVideoAreaStatus, 0);
        QVERIFY(!lw.w.GetCtrl()->btnZoom->isChecked());
        lw.w.OnStretch();
        QCOMPARE(lw.w.GetPlayStatus().nRenderScale, 0);
        lw.w.onScale();
        QCOMPARE(lw.w.GetPlayStatus().nRenderScale, 1);
        // A box camera takes a link mode (the dome follows it) without a note;
        // a dome cannot be linked to itself: refused, with the service's text.
        lw.w.OnLinkManual();
        // The link mode is read after a refresh of the status, while zoom and scale are read right
        // after the click.
        lw.w.RefreshPlayStatus(-1);
        QCOMPARE(lw.w.GetPlayStatus().nVideoAreaStatus, 5);
        LiveWindow dome(Channel(kPtzDome));
        QVERIFY(dome.Playing());
        // Emptied so that the next note can only come from the dome's attempt.
        m_shown.clear();
        dome.w.OnLinkManual();
        QTRY_VERIFY(!m_shown.isEmpty());
        QCOMPARE(m_shown.last().nType, 0);
        QCOMPARE(m_shown.last().strText, TxtErrCode::GetInstance()->GetErrText(SVC_ERR_NOT_SUPPORTED));
        dome.w.RefreshPlayStatus(-1);
        QCOMPARE(dome.w.GetPlayStatus().nVideoAreaStatus, 0);
    }

    void contextMenuTexts()
    {
        LiveWindow lw(Channel(kCounterCam));
        QVERIFY(lw.Playing());
        lw.w.RefreshPlayStatus(-1);
        // The caller owns the menu. Its entries name the action on offer, so with zoom off it
        // reads "Enable Digital Zoom". Where a window offers no menu the result is null, which a
        // caller has to check.
        std::unique_ptr<QMenu> menu(lw.w.BuildContextMenu());
        QVERIFY(menu);
        QStringList texts;
        for (QAction* a : menu->actions())
            texts << a->text();
        QVERIFY(texts.contains(QStringLiteral("Full screen")));
        QVERIFY(texts.contains(QStringLiteral("Enable Digital Zoom")));
        QVERIFY(texts.contains(QStringLiteral("Start Instant Playback")));
        // A live window of area 6 offers none.
        VideoPlay six(true, 0, 6, nullptr, 3, TAB_PAGE_NONE);
        QVERIFY(!six.BuildContextMenu());
    }

    void rightsRefusalsAreShown()
    {
        // init() has logged in as admin, and that session is closed before the operator's is
        // opened.
        SVC_VERIFY(chromeSvc()->SessionLogout());
        QCOMPARE(TestEnv::Login("operator"), 0);
        LiveWindow lw(Channel(kPtzDome));
        QVERIFY(lw.Playing());
        const QString refused = TxtErrCode::GetInstance()->GetErrText(2025);
        lw.w.onClickAlarm();
        // The list grows by one note for each action, here to 1 and below to 2 and 3, which ties
        // each refusal to the action that caused it.
        QTRY_COMPARE(m_shown.size(), 1);
        QCOMPARE(m_shown.last().nType, 0);
        QCOMPARE(m_shown.last().strText, refused);
        lw.w.OnManualRec();
        QTRY_COMPARE(m_shown.size(), 2);
        QCOMPARE(m_shown.last().strText, refused);
        QVERIFY(!lw.w.GetPlayStatus().bCentralRecord);
        lw.w.slotBtnAccessClicked();
        QTRY_COMPARE(m_shown.size(), 3);
        QCOMPARE(m_shown.last().strText, refused);
        QCOMPARE(chromeSvc()->AlarmTriggerEmergency(Channel(kPtzDome)), 2025);
        // What the operator may not do the window does not offer; the dome
        // he may steer (the site gives him the PTZ right on every camera).
        lw.w.RefreshPlayStatus(-1);
        // A right the operator does hold is waited for first. A false flag alone could also mean
        // that the rights have not arrived yet, so the two checks below come after it.
        QTRY_VERIFY(lw.w.GetStatusBean()->oAllowed.bAllowPtz);
        QVERIFY(!lw.w.GetStatusBean()->oAllowed.bAllowCentralRec);
        QVERIFY(!lw.w.GetStatusBean()->oAllowed.bAllowAlarmOut);
        QCOMPARE(chromeSvc()->PtzSetCommand(Channel(kPtzDome), PTZ_CMD_ZOOM_IN), 0);
    }

    void rightsHeldActions()
    {
        LiveWindow lw(Channel(kPtzDome));
        QVERIFY(lw.Playing());
        lw.w.onClickAlarm();
        // Queued notes get the chance to arrive first; without that the empty list would prove
        // nothing.
        TestWait::QueuedHandled();
        QVERIFY(m_shown.isEmpty()); // success shows nothing
        lw.w.OnManualRec();
        QTRY_COMPARE(m_shown.size(), 1);
        QCOMPARE(m_shown.last().strText, QStringLiteral("Central recording started."));
        QVERIFY(lw.w.GetStatusBean()->oPlayStatus.bCentralRecord);
        // The dome has no door lock: its window offers no "Open Door".
        QVERIFY(!lw.w.GetStatusBean()->oAllowed.bAllowOpenDoor);
        {
            // The second window lives only in this block, so it is gone before the calls on the
            // dome below.
            LiveWindow door(Channel(kAudioCam));
            QVERIFY(door.Playing());
            QTRY_VERIFY(door.w.GetStatusBean()->oAllowed.bAllowOpenDoor);
            door.w.slotBtnAccessClicked();
            QTRY_COMPARE(m_shown.size(), 2);
            QCOMPARE(m_shown.last().strText, QStringLiteral("Door opened successfully."));
        }
        // The service refuses by itself too, apart from the window's flags: a door on the dome and
        // PTZ on the counter camera are both answered with 4.
        QCOMPARE(chromeSvc()->AvRemoteOpenDoor(lw.w.GetPlayWnd()), 4);
        QCOMPARE(chromeSvc()->PtzSetCommand(Channel(kPtzDome), PTZ_CMD_ZOOM_IN), 0);
        QCOMPARE(chromeSvc()->PtzSetCommand(Channel(kCounterCam), PTZ_CMD_ZOOM_IN), 4);
        // A manual alarm on a window whose status cannot be read triggers nothing.
        SimControl::FailNext("AvPlayGetStatus", 1000);
        // The alarm at the start of this test is already in the log, so it is emptied before
        // counting.
        SimControl::ClearCallLog();
        lw.w.onClickAlarm();
        QCOMPARE(ChromeCallsOf("AlarmTriggerEmergency"), 0);
    }

    void instantPlaybackAndBack()
    {
        // The camera records in pieces with gaps between them: the camera's
        // clock is fixed a minute into a piece of yesterday, whatever the time
        // of day. Recordings and the camera's clock are in the camera's time,
        // the service's clock is not: the camera's offset is taken off.
        RECORD_LIST pieces;
        const N_TIME_T now = N_TIME_T(QDateTime::currentSecsSinceEpoch());
        // The search covers the 24 hours that ended a day ago, so pieces still being recorded now
        // are not among the results.
        QCOMPARE(chromeSvc()->AvSearchRecord(Channel(kCounterCam), static_cast<tagRecordSrc>(2),
                                             static_cast<tagRecordType>(21), now - 2 * 86400, now - 86400, pieces),
                 0);
        // A piece of at least 120 seconds leaves a full minute after the chosen point, so the
        // clock can run on during the test without leaving the piece.
        const auto piece = std::find_if(pieces.begin(), pieces.end(),
                                        [](const CRecordBean& r) { return r.nEndTime - r.nBeginTime >= 120; });
        QVERIFY(piece != pieces.end());
        // The camera's offset is found by trying. With a target of 1000000 and an offset of 3600
        // the camera reads 1003600; setting the clock to 2 x 1000000 - 1003600 = 996400 then makes
        // the camera read 1000000.
        SimControl::SetClock(piece->nBeginTime + 60);
        N_TIME_T camera = 0;
        QCOMPARE(chromeSvc()->DevGetCurrentTime(Channel(kCounterCam), camera), 0);
        // In 64 bits: twice a time of these years is past the 32-bit range.
        SimControl::SetClock(2LL * (piece->nBeginTime + 60) - camera);
        QCOMPARE(chromeSvc()->DevGetCurrentTime(Channel(kCounterCam), camera), 0);
        // The clock goes on: a second may have passed.
        QVERIFY2(camera >= piece->nBeginTime + 60 && camera <= piece->nBeginTime + 62, qPrintable(QString::number(camera)));
        LiveWindow lw(Channel(kCounterCam));
        QVERIFY(lw.Playing());
        lw.w.RefreshPlayStatus(-1);
        // Emptied right before the click, so a record search found in the log belongs to it.
        SimControl::ClearCallLog();
        lw.w.OnClickPlayback();
        QVERIFY(lw.Playing(4));
        bool searched330 = false;
        for (const SimControl::CallRecord& c : SimControl::CallLog())
            searched330 |= c.strOp == "AvSearchRecord";
        QVERIFY(searched330);
        // Stopping instant playback does not empty the window: it goes back to live, on the stream
        // it had before.
        lw.w.OnStopClicked();
        QVERIFY(lw.Playing(2));
        QCOMPARE(lw.w.GetPlayStatus().nStream, 1);

        // Without records in the last 330 s: a message, live goes on.
        SimControl::FailNext("DevGetCurrentTime", 2019); // local clock then
        SimControl::SetClock(946684800);                 // 2000: nothing recorded
        m_shown.clear();
        lw.w.OnClickPlayback();
        QTRY_VERIFY(!m_shown.isEmpty());
        QCOMPARE(m_shown.last().strText, QStringLiteral("Instant playback failed."));
        QCOMPARE(lw.w.GetPlayStatus().nPlayType, int(VIDEO_PLAY_TYPE_LIVE));
    }

    void audioBusyAndConflict()
    {
        LiveWindow lw(Channel(kAudioCam));
        // The responder answers in place of the dialog, so no box blocks the test. 1 stands for
        // yes and 0 for no.
        MyMessagBox::SetTestResponder([this](MyMessagBox*) {
            m_asked << QStringLiteral("asked");
            return 1;
        });
        QSignalSpy sound(&lw.w, &VideoPlay::start_sound);

        // The service reports a start that has not answered yet. The start
        // is joined on every way out: a running thread must not be left
        // behind by a failed check.
        SimControl::Delay("AvStartIntercom", 2000);
        // A std::thread destroyed while still joinable ends the process, and a failed check
        // returns from the test at once. The destructor covers that case; after the explicit join
        // further down it finds nothing to do.
        struct Joined
        {
            std::thread t;
            ~Joined()
            {
                if (t.joinable())
                    t.join();
            }
        };
        // Declared before the thread on purpose: locals are destroyed in reverse order, so the
        // join comes before the variable the thread writes to goes away. -1 means no answer yet.
        std::atomic<int> started{-1};
        Joined slow{std::thread([&started] { started = chromeSvc()->AvStartIntercom(static_cast<long long>(Channel(kAudioCam))); })};
        CVoiceOpenState st;
        // State 1 is a start still under way and 2 is running two-way audio. The delay of 2000
        // keeps state 1 long enough to be seen.
        QTRY_VERIFY(chromeSvc()->QueryVoiceStatus(st) == 0 && st.nState == 1);
        QCOMPARE(st.nChnId, Channel(kAudioCam));
        // The box is answered with 1, yet no sound starts: while a start is pending the window
        // only informs and does not go on.
        lw.w.OnSetSound(true);
        QCOMPARE(m_asked.size(), 1); // "Still processing ..."
        QCOMPARE(sound.count(), 0);
        // The result may be read only after the join, once the service has answered.
        slow.t.join();
        QCOMPARE(started.load(), 0);
        SimControl::ClearFaults();
        QVERIFY(lw.Playing());
        QCOMPARE(chromeSvc()->QueryVoiceStatus(st), 0);
        QCOMPARE(st.nState, 2);

        // Two-way audio runs with the camera: listening asks; No leaves it off.
        MyMessagBox::SetTestResponder([this](MyMessagBox*) {
            m_asked << QStringLiteral("no");
            return 0;
        });
        m_asked.clear();
        lw.w.OnSetSound(true);
        QCOMPARE(m_asked.size(), 1);
        QCOMPARE(sound.count(), 0);
        // The button goes back to unchecked, so it agrees with the sound that stayed off.
        QVERIFY(!lw.w.GetCtrl()->btnSound->isChecked());
        MyMessagBox::SetTestResponder([](MyMessagBox*) { return 1; });
        lw.w.OnSetSound(true);
        // The spy has watched from the beginning, so this single entry belongs to the confirmed
        // attempt.
        QCOMPARE(sound.count(), 1);
    }

    void alarmOutputDialogGetsTheDevice()
    {
        LiveWindow lw(Channel(kPtzDome));
        QVERIFY(lw.Playing());
        CChannelBean chn;
        QCOMPARE(chromeSvc()->GetChnInfo(Channel(kPtzDome), chn), 0);
        long long given = 0;
        // OnAlarmOut() returns only when its dialog is closed, so the timer is set beforehand and
        // fires in the dialog's event loop. It finds the dialog among the top-level windows, notes
        // the device id and closes it. If there is no dialog, the id stays 0 and the check below
        // fails.
        QTimer::singleShot(100, [&] {
            for (QWidget* top : QApplication::topLevelWidgets()) {
                if (auto* dlg = qobject_cast<AlarmOutCtrlDlg*>(top)) {
                    given = dlg->GetDevId();
                    dlg->reject();
                }
            }
        });
        lw.w.OnAlarmOut();
        QCOMPARE(given, static_cast<long long>(chn.lDevId));
        // A channel id carries the device id in its low 32 bits and the channel number above them,
        // so the two must not be mixed up. The 64-bit comparison makes the difference show.
        QVERIFY(given != static_cast<long long>(Channel(kPtzDome)));
    }
};

CORVANE_TEST(TestWindowChromeWidgets)
CORVANE_TEST(TestWindowActions)
#include "tst_windowchrome.moc"
