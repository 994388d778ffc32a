/*
 * Drives the PTZ controls against a simulated service and checks which command codes reach the
 * dome, and in which order. Input goes in through the mouse manager, the floating or docked panel,
 * or a dialog. The outcome is read from Svc::Ptz::TakeCommands, which hands over the recorded
 * commands and empties the record, or from the service's stored values. Classes that need the
 * service renew it and log in before each test. Where exact commands are compared, the record is
 * emptied after setup, so that only the measured action counts. The mouse tests also share the
 * PtzDragPace singleton, whose clock they replace.
 */
#include "testenv.h"
#include "testmain.h"

#include "../video/videotest.h"
#include "ptztest.h"

#include "answermodal.h"

#include "widgets/pop_info.h"
#include "devices/PtzMotion.h"
#include "ptz/liveaddpreset.h"
#include "video/ptzdragpace.h"
#include "ptz/livewatchdlg.h"
#include "ptz/videoptz.h"
#include "ptz/videoptzfixed.h"
#include "video/videoptzmanager.h"
#include "widgets/customedit.h"
#include "video/video_playmanualstatus.h"
#include "video/videoplayctrl.h"
#include "video/videoplaystatus.h"
#include "video/videoplaystatusbean.h"

#include "Beans.h"
#include "ServiceManager.h"
#include "SimControl.h"

#include <QtTest/QtTest>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

#include <functional>
#include <memory>
#include <vector>

// Lets a vector of commands travel through QVariant, which a QTest data column needs. It has to
// stand at global scope and ahead of the first addColumn or fetch of this type.
Q_DECLARE_METATYPE(std::vector<int>)

namespace {

CHN_ID PtzDome()
{
    return VideoTest::Channel(VideoTest::kPtzDome);
}

CServiceManager* PanelSvc()
{
    return CServiceManager::GetInstance();
}

// Waits until the dome received these commands (the wheel's stop comes from a timer).
bool WaitCommands(const std::vector<int>& expected)
{
    // Each poll empties the dome's record, so the commands are gathered here across polls;
    // comparing a single poll would lose those that came earlier.
    std::vector<int> got;
    VideoTest::WaitFor([&] {
        for (int c : Svc::Ptz::TakeCommands(PtzDome()))
            got.push_back(c);
        // Waiting ends once enough commands have come, whatever they are. A wrong code thus fails
        // at once instead of using up the 2000 ms.
        return got.size() >= expected.size();
    },
                       2000);
    // The comparison alone decides, so a timeout needs no check of its own: too few commands, a
    // different order or a surplus in the last poll all give false.
    return got == expected;
}

void EnableShortPtz()
{
    // The stored configuration is read first and written back with one field changed, so the other
    // settings keep their values. A failed QCOMPARE returns from this helper only; Qt still marks
    // the running test as failed.
    CVideoParam param;
    QCOMPARE(PanelSvc()->GetSysConfig(0, &param), 0);
    param.nShortPtz = 1;
    QCOMPARE(PanelSvc()->SetSysConfig(0, &param), 0);
}

// A window's play state over the dome, without the window.
struct MouseFixture
{
    // Stands first because the objects below take it as their parent and nothing here deletes
    // them. Members are destroyed in reverse order, so the manager goes first, then the surface
    // and the bean it was given, and the frame with its children last.
    QWidget frame;
    VideoPlayCtrl* ctrl = new VideoPlayCtrl(nullptr, true, &frame);
    video_playmanualstatus* manual = new video_playmanualstatus(&frame);
    VideoPlayStatus* status = new VideoPlayStatus(manual, &frame);
    VideoPlayStatusBean bean{ctrl, status, manual};
    QWidget surface;
    std::unique_ptr<VideoPtzManager> mgr;

    // nAreaStatus picks what the mouse does in these tests: with 0 it steers the dome, with 2 it
    // drives the digital zoom.
    MouseFixture(int nWidth, int nHeight, int nAreaStatus)
    {
        // The bean is filled before the manager is built and before UpdatePtzEnabled runs, so that
        // the manager finds a playing channel on which PTZ is allowed.
        bean.oPlayStatus.lChnId = PtzDome();
        bean.oPlayStatus.bPlaying = 1;
        bean.oPlayStatus.nPlayType = 2;
        bean.oPlayStatus.nVideoAreaStatus = nAreaStatus;
        bean.oAllowed.bAllowPtz = true;
        // winId() makes Qt create a native window for the surface, which is never shown. The
        // manager keeps working on the bean of this fixture, so the bean must outlive it.
        mgr.reset(new VideoPtzManager(&bean, reinterpret_cast<N_HWND>(surface.winId()), 0));
        mgr->SetContentSize(nWidth, nHeight);
        // Both corners belong to the window, hence the minus one: 355 x 200 runs from (0, 0) to
        // (354, 199).
        mgr->SetWindowRect(QPoint(0, 0), QPoint(nWidth - 1, nHeight - 1));
        // Comes last, after channel, permission and geometry are in place;
        // pressSteersAndReleaseStops checks the outcome with IsPtzEnabled.
        mgr->UpdatePtzEnabled();
    }
};

} // namespace

// The grid of mouse PTZ: which command each point of the picture sends.
class TestMousePtzGrid : public QObject
{
    Q_OBJECT
private slots:
    void cells_data()
    {
        // The points stand on both sides of each column edge: 87 and 88, 264 to 266, 353 and 354.
        // Columns 265 and 354 belong to no cell and give 0x0908, the same stop as the centre. An
        // edge moved by one pixel therefore fails a row.
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<int>("command");
        // A 355 x 200 window: columns 0..87, 88..264 and 266..353.
        QTest::newRow("top left corner") << QPoint(0, 0) << 0x0702;
        QTest::newRow("last of the left column") << QPoint(87, 10) << 0x0702;
        QTest::newRow("first of the middle column") << QPoint(88, 10) << 0x0402;
        QTest::newRow("last of the middle column") << QPoint(264, 10) << 0x0402;
        QTest::newRow("gap between middle and right") << QPoint(265, 10) << 0x0908;
        QTest::newRow("first of the right column") << QPoint(266, 10) << 0x0802;
        QTest::newRow("last of the right column") << QPoint(353, 10) << 0x0802;
        QTest::newRow("beyond the right column") << QPoint(354, 10) << 0x0908;
        // The height chooses the row of the grid: in this column of points y = 10 gave 0x0702, y =
        // 100 gives 0x0504 and y = 160 gives 0x0704.
        QTest::newRow("middle left") << QPoint(10, 100) << 0x0504;
        QTest::newRow("centre") << QPoint(177, 100) << 0x0908;
        QTest::newRow("middle right") << QPoint(300, 100) << 0x0502;
        QTest::newRow("bottom left") << QPoint(10, 160) << 0x0704;
        QTest::newRow("bottom middle") << QPoint(177, 199) << 0x0404;
        QTest::newRow("bottom right") << QPoint(300, 160) << 0x0804;
    }

    void cells()
    {
        QFETCH(QPoint, point);
        // GridCommand is static and gets the window size as arguments, so this needs neither a
        // manager nor the service. QTEST compares its answer with the row's "command" column.
        QTEST(VideoPtzManager::GridCommand(point, 355, 200), "command");
    }

    void fisheyeScale()
    {
        // Each axis is scaled to 0..10000 and held inside that range. Here x = -5 is raised to 0,
        // and y = 50 of 100 gives 5000.
        QCOMPARE(VideoPtzManager::FisheyePoint(QPoint(-5, 50), 200, 100), QPoint(0, 5000));
        // x = 300 lies beyond the width of 200 and is held at 10000; y = 100 of 100 reaches the
        // end of the scale by itself.
        QCOMPARE(VideoPtzManager::FisheyePoint(QPoint(300, 100), 200, 100), QPoint(10000, 10000));
        // 1 * 10000 / 3 is 3333.33, and the fraction is dropped.
        QCOMPARE(VideoPtzManager::FisheyePoint(QPoint(1, 1), 3, 3), QPoint(3333, 3333));
    }
};

// Mouse PTZ and digital zoom against the simulated dome.
class TestMousePtz : public QObject
{
    Q_OBJECT
    // The drag pace runs on this clock: nothing becomes due unless a test moves it.
    qint64 clockMs = 0;

private slots:
    void init()
    {
        // Every test starts from the same time. The clock goes in before any fixture exists, so no
        // press or move is timed by the real clock.
        clockMs = 1000000;
        PtzDragPace::Instance().SetClockForTest([this] { return clockMs; });
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
        EnableShortPtz();
        // Drops whatever the setup may have sent, so that a test's first TakeCommands shows its
        // own commands.
        Svc::Ptz::TakeCommands(PtzDome());
    }

    // The singleton outlives this object while the clock's lambda captures this, so the lambda
    // must be taken out again. Qt runs cleanup after a failed test as well.
    void cleanup() { PtzDragPace::Instance().SetClockForTest({}); }

    void pressSteersAndReleaseStops()
    {
        MouseFixture f(355, 200, 0);
        QVERIFY(f.mgr->IsPtzEnabled());
        f.mgr->OnMousePress(QPoint(10, 10));
        // True means the point lies in a steering cell; (12, 12) is still in the up-left cell of
        // the press.
        QVERIFY(f.mgr->OnMouseMove(QPoint(12, 12)));
        QVERIFY(!f.mgr->OnMouseMove(QPoint(177, 100))); // the centre is not used: the window may be dragged
        f.mgr->OnMouseRelease(QPoint(177, 100));
        // The move came within the dome's pace of the press: it was held,
        // and the stop replaced it.
        QCOMPARE(Svc::Ptz::TakeCommands(PtzDome()), (std::vector<int>{0x0702, 0x0908}));

        // A press in the centre sends nothing but the release still stops.
        f.mgr->OnMousePress(QPoint(177, 100));
        f.mgr->OnMouseRelease(QPoint(177, 100));
        QCOMPARE(Svc::Ptz::TakeCommands(PtzDome()), (std::vector<int>{0x0908}));
    }

    // While dragging, the dome gets at most one direction per spacing, the
    // latest one; two windows of one dome share the pace; the stop goes at
    // once and drops what was held.
    void dragCommandsFollowTheDomesPace()
    {
        // Taken from the class, so the steps below stay right if the spacing is changed.
        const int spacing = PtzDragPace::kSpacingMs;
        MouseFixture f(355, 200, 0);
        MouseFixture other(355, 200, 0);
        f.mgr->OnMousePress(QPoint(10, 10));      // up-left: sent
        f.mgr->OnMouseMove(QPoint(150, 10));      // up: held
        other.mgr->OnMousePress(QPoint(300, 10)); // up-right, the same dome: held instead
        f.mgr->OnMouseMove(QPoint(10, 100));      // left: held, the latest
        QCOMPARE(Svc::Ptz::TakeCommands(PtzDome()), (std::vector<int>{0x0702}));
        // One millisecond short of the spacing counted from the press: RunDue must still hold the
        // command back. The next millisecond makes it due.
        clockMs += spacing - 1;
        PtzDragPace::Instance().RunDue();
        QVERIFY(Svc::Ptz::TakeCommands(PtzDome()).empty());
        clockMs += 1;
        QVERIFY(WaitCommands({0x0504})); // the pace's own timer sends the latest alone
        // A second full spacing passes with no new movement. Had the replaced directions 0x0402
        // and 0x0802 been queued instead of overwritten, one of them would come out here.
        clockMs += spacing;
        PtzDragPace::Instance().RunDue();
        QVERIFY(Svc::Ptz::TakeCommands(PtzDome()).empty()); // nothing was left held

        f.mgr->OnMouseMove(QPoint(300, 160)); // down-right: a spacing after the last, sent at once
        f.mgr->OnMouseMove(QPoint(10, 10));   // up-left: held
        // The held up-left command 0x0702 must not appear in the record: the release puts the stop
        // in its place without waiting for the spacing.
        f.mgr->OnMouseRelease(QPoint(300, 160));
        QCOMPARE(Svc::Ptz::TakeCommands(PtzDome()), (std::vector<int>{0x0804, 0x0908}));
        clockMs += spacing;
        PtzDragPace::Instance().RunDue();
        QVERIFY(Svc::Ptz::TakeCommands(PtzDome()).empty()); // nothing held survives a release
        // The second window has been pressed since the start, but its direction was replaced
        // before it was ever sent. Its release sends a stop all the same.
        other.mgr->OnMouseRelease(QPoint(300, 10));
        QCOMPARE(Svc::Ptz::TakeCommands(PtzDome()), (std::vector<int>{0x0908}));
    }

    void releaseDuringPatrolSendsNoStop()
    {
        // The patrol has to run before the press. In pressSteersAndReleaseStops the same click in
        // the centre sends 0x0908, which here would end the patrol.
        QCOMPARE(PtzTest::AddTwoPointRoute(1, "Round"), 0);
        QCOMPARE(PanelSvc()->PtzStartCruise(PtzDome(), 1), 0);
        MouseFixture f(355, 200, 0);
        f.mgr->OnMousePress(QPoint(177, 100));
        f.mgr->OnMouseRelease(QPoint(177, 100));
        QVERIFY(Svc::Ptz::TakeCommands(PtzDome()).empty());
        // An empty record alone would not prove that the patrol survived, so its state is also
        // asked of the service.
        CCruiseStatus status;
        QCOMPARE(PanelSvc()->GetCruiseStatus(PtzDome(), status), 0);
        QCOMPARE(status.bCruiseRunning, 1);
    }

    void wheelZoomStopsAfterTheLastStepOrOnLeave()
    {
        MouseFixture f(355, 200, 0);
        // 120 is one notch of a common mouse wheel. The first notch starts the zoom with 0x0302,
        // and the second only prolongs the run.
        f.mgr->OnWheel(QPoint(100, 100), 120);
        f.mgr->OnWheel(QPoint(100, 100), 120); // the same run: no second start
        QCOMPARE(Svc::Ptz::TakeCommands(PtzDome()), (std::vector<int>{0x0302}));
        // Calls the timer's slot by name, right after the last notch. The tick must see that the
        // run is still fresh and send nothing; the stop comes from a later tick.
        QMetaObject::invokeMethod(f.mgr.get(), "OnTimeOut");
        QVERIFY(Svc::Ptz::TakeCommands(PtzDome()).empty()); // too early
        QVERIFY(WaitCommands({0x0909}));

        f.mgr->OnWheel(QPoint(100, 100), -120);
        // Leaving the window ends the zoom at once, so the stop is already in the record without
        // any waiting.
        f.mgr->OnLeave();
        QCOMPARE(Svc::Ptz::TakeCommands(PtzDome()), (std::vector<int>{0x0304, 0x0909}));
        // Back again in the same direction: the run goes on, no start; its stop follows.
        f.mgr->OnEnter();
        f.mgr->OnWheel(QPoint(100, 100), -120);
        QVERIFY(Svc::Ptz::TakeCommands(PtzDome()).empty());
        QVERIFY(WaitCommands({0x0909}));
    }

    void smallRectangleZoomsTwentyTimes()
    {
        MouseFixture f(704, 576, 2);
        f.mgr->OnMousePress(QPoint(100, 100));
        f.mgr->OnMouseRelease(QPoint(110, 110));
        // The drawn square of 10 pixels would ask for far more than 20 times, so the factor is
        // held at 20. The rectangle then measures 704 / 20 = 35.2 by 576 / 20 = 28.8 and keeps the
        // press point as its top left corner.
        QCOMPARE(f.mgr->ZoomFactor(), 20.0f);
        const QRectF zoom = f.mgr->ZoomRectF();
        QCOMPARE(zoom.topLeft(), QPointF(100, 100));
        QVERIFY(qAbs(zoom.width() - 35.2) < 1e-4);
        QVERIFY(qAbs(zoom.height() - 28.8) < 1e-4);
        QVERIFY(Svc::Ptz::TakeCommands(PtzDome()).empty()); // digital zoom never moves the dome
    }

    void clickWithoutMoveLeavesTheZoom()
    {
        MouseFixture f(704, 576, 2);
        f.mgr->OnMousePress(QPoint(100, 100));
        f.mgr->OnMouseRelease(QPoint(100, 100));
        // A press and release on one point draws no rectangle: the factor is 1.0 and the stored
        // rectangle has no size. After zooming back with the wheel the rectangle is the whole
        // picture instead, as the next test shows.
        QCOMPARE(f.mgr->ZoomFactor(), 1.0f);
        QCOMPARE(f.mgr->ZoomRectF().size(), QSizeF(0, 0));
    }

    void wheelStepsTheDigitalZoom()
    {
        MouseFixture f(704, 576, 2);
        f.mgr->ResetZoom();
        // One notch adds 0.07 to the factor: 1.00, 1.07, 1.14, 1.21. The comparison leaves room
        // for float rounding.
        const float expected[] = {1.07f, 1.14f, 1.21f};
        for (float e : expected) {
            f.mgr->OnWheel(QPoint(352, 288), 120);
            QVERIFY2(qAbs(f.mgr->ZoomFactor() - e) < 1e-4, qPrintable(QString::number(f.mgr->ZoomFactor())));
        }
        // Back past 1.0: the whole picture again.
        for (int i = 0; i < 4; ++i)
            f.mgr->OnWheel(QPoint(352, 288), -120);
        // From 1.21 the four notches back pass 1.14, 1.07 and 1.00; the fourth would reach 0.93
        // and is held at 1.0.
        QCOMPARE(f.mgr->ZoomFactor(), 1.0f);
        QCOMPARE(f.mgr->ZoomRectF(), QRectF(0, 0, 704, 576));
    }
};

// The floating PTZ panel: commands of its buttons, binding and its faces.
class TestPtzPanel : public QObject
{
    Q_OBJECT
private:
    // Lends its native handle to the panels of all tests here, so it is a member and outlives each
    // of them.
    QWidget surface;

    // Binds the panel to the dome as pane 0, then empties the record. Anything the binding itself
    // sent is thus kept out of the comparisons that follow.
    void Bind(VideoPtz& panel)
    {
        panel.SetInfo(QStringLiteral("Window1"), PtzDome(), 0, reinterpret_cast<N_HWND>(surface.winId()));
        Svc::Ptz::TakeCommands(PtzDome());
    }

private slots:
    void init()
    {
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
    }

    void heldButtons_data()
    {
        QTest::addColumn<QString>("slot");
        QTest::addColumn<std::vector<int>>("commands");
        // Each row holds the command of the press and that of the release. The release depends on
        // what was held: movement ends with 0x0908, zoom with 0x0909 and focus with 0x0201.
        const std::pair<const char*, std::vector<int>> rows[] = {
            {"on_btnN_pressed", {0x0402, 0x0908}},
            {"on_btnS_pressed", {0x0404, 0x0908}},
            {"on_btnE_pressed", {0x0502, 0x0908}},
            {"on_btnW_pressed", {0x0504, 0x0908}},
            {"on_btnNW_pressed", {0x0702, 0x0908}},
            {"on_btnSW_pressed", {0x0704, 0x0908}},
            {"on_btnNE_pressed", {0x0802, 0x0908}},
            {"on_btnSE_pressed", {0x0804, 0x0908}},
            {"on_btnZoomPlus_pressed", {0x0302, 0x0909}},
            {"on_btnZoomSub_pressed", {0x0304, 0x0909}},
            {"on_btnFocusPlus_pressed", {0x0204, 0x0201}},
            {"on_btnFocusSub_pressed", {0x0202, 0x0201}},
        };
        for (const auto& r : rows)
            QTest::newRow(r.first) << QString::fromLatin1(r.first) << r.second;
    }

    void heldButtons()
    {
        QFETCH(QString, slot);
        VideoPtz panel;
        Bind(panel);
        // The slot is found by its name at run time, so a renamed slot fails here and not in the
        // compiler. The call is direct, because panel and test share a thread, and has ended
        // before the release. The temporary from toLatin1() lives until the statement ends.
        QVERIFY(QMetaObject::invokeMethod(&panel, slot.toLatin1().constData()));
        panel.OnBtnReleased();
        QTEST(Svc::Ptz::TakeCommands(PtzDome()), "commands");
        // The held state ends with its release: the next release stops movement.
        panel.OnBtnReleased();
        QCOMPARE(Svc::Ptz::TakeCommands(PtzDome()), (std::vector<int>{0x0908}));
    }

    void stopIsOneCommand()
    {
        VideoPtz panel;
        Bind(panel);
        panel.on_btnStop_clicked();
        QCOMPARE(Svc::Ptz::TakeCommands(PtzDome()), (std::vector<int>{0x0908}));
    }

    void auxiliaryPairSwapsEvenWhenRefused()
    {
        VideoPtz panel;
        Bind(panel);
        // The object names are crossed: the button that switches on is called IROff and the one
        // that switches off IROn. Only one of the pair is visible at a time.
        auto* irOn = panel.findChild<QPushButton*>(QStringLiteral("IROff")); // the "On" button shows the off picture
        auto* irOff = panel.findChild<QPushButton*>(QStringLiteral("IROn"));
        QVERIFY(irOn && irOff);
        QVERIFY(!irOn->isHidden());
        QVERIFY(irOff->isHidden());
        // Makes the next PtzSetCommand answer 5000. The buttons must swap although the service
        // refuses the command.
        SimControl::FailNext("PtzSetCommand", 5000);
        panel.on_btnIROn_2_clicked();
        QVERIFY(irOn->isHidden());
        QVERIFY(!irOff->isHidden());
        panel.on_btnIROff_2_clicked();
        // Holds the off command alone: the refused on command never reached the dome's record.
        QCOMPARE(Svc::Ptz::TakeCommands(PtzDome()), (std::vector<int>{0x0D02}));
        // Leaves the pair swapped, so that the binding below has something to undo.
        panel.on_btnIROn_2_clicked();
        Bind(panel); // binding again shows every "On" button
        QVERIFY(!irOn->isHidden());
        QVERIFY(irOff->isHidden());
    }

    void bindingTakesTheStoredSpeedAndSkipsOtherCameras()
    {
        // Stored before the panel exists, so the panel can learn the speed only from the service
        // while binding.
        QCOMPARE(PanelSvc()->PtzSetSpeed(PtzDome(), 7), 0);
        VideoPtz panel;
        SimControl::ClearCallLog();
        Bind(panel);
        // The name is fetched in a lambda that returns a string. QCOMPARE leaves a function with a
        // plain return and cannot be used there, so an error is reported through qFail.
        QCOMPARE(panel.GetTitle(), QString::fromStdString([] {
                     CChannelBean chn;
                     if (const int rc = PanelSvc()->GetChnInfo(PtzDome(), chn); rc != 0)
                         QTest::qFail(qPrintable(QStringLiteral("GetChnInfo answered %1").arg(rc)), __FILE__, __LINE__);
                     return chn.strChnName;
                 }()));
        // Counts the speed calls since the log was last cleared; the comparison adds 1 for a match
        // and 0 otherwise.
        auto speedCalls = [] {
            int n = 0;
            for (const SimControl::CallRecord& c : SimControl::CallLog())
                n += c.strOp == "PtzSetSpeed";
            return n;
        };
        QCOMPARE(speedCalls(), 1); // 7 differs from the slider's start
        SimControl::ClearCallLog();
        Bind(panel);
        QCOMPARE(speedCalls(), 0); // the same speed again sends nothing

        panel.show();
        // A camera without PTZ must hide the shown panel and leave the old binding whole: both the
        // channel and the pane index stay those of the dome.
        panel.SetInfo(QStringLiteral("Window2"), VideoTest::Channel(VideoTest::kCounterCam), 1, nullptr);
        QVERIFY(panel.isHidden());
        QCOMPARE(panel.GetChnId(), PtzDome());
        QCOMPARE(panel.nWndIndex, 0);
    }

    void expandCollapseAndClose()
    {
        VideoPtz panel;
        Bind(panel);
        // The flag is separate from the widget's visibility. It is set by hand so that the last
        // checks can see the close button clear it as well as hide the panel.
        panel.m_bShown = true;
        panel.show();
        QSignalSpy sizes(&panel, &VideoPtz::sizeChanged);
        QSignalSpy closed(&panel, &VideoPtz::ptzClosed);
        panel.on_btnShowPtz_clicked();
        // Expanding changes the height alone, from 153 to 243. Each of the two clicks reports one
        // sizeChanged, hence the count of 2 below.
        QCOMPARE(panel.size(), QSize(426, 243));
        panel.on_btnHidePtz_clicked();
        QCOMPARE(panel.size(), QSize(426, 153));
        QCOMPARE(sizes.count(), 2);
        panel.on_btnClose_clicked();
        QVERIFY(panel.isHidden());
        QVERIFY(!panel.m_bShown);
        QCOMPARE(closed.count(), 1);
    }

    void presetTabGoesToAndDeletes()
    {
        VideoPtz panel;
        Bind(panel);
        panel.OnGetPresetList();
        // value(0) gives a null pointer when no such child exists, which the next check turns into
        // a plain failure.
        auto* presets = panel.findChildren<QComboBox*>(QStringLiteral("PatrolComboBoxInPtz")).value(0);
        QVERIFY(presets);
        QVERIFY(presets->count() >= 2);
        // An entry starts with the preset's number and a bracket. After loading nothing is
        // selected, so neither going to a preset nor deleting one has a target until an entry is
        // chosen.
        QCOMPARE(presets->itemText(0).left(2), QStringLiteral("1["));
        QCOMPARE(presets->currentIndex(), -1);
        presets->setCurrentIndex(1);
        panel.on_btnGotoPreset_clicked();
        panel.on_btnDelPreset_clicked();
        QCOMPARE(presets->currentIndex(), -1);
        std::list<CResourceBean> left;
        QCOMPARE(PanelSvc()->PtzGetPresetList(PtzDome(), left), 0);
        // Index 1 was preset 2, so preset 1 must still lead the list and number 2 must be gone.
        QCOMPARE(left.front().lId, 1LL);
        QVERIFY(std::none_of(left.begin(), left.end(), [](const CResourceBean& p) { return p.lId == 2; }));
    }
};


// The guard dialog against the dome's stored guard.
class TestGuardDialog : public QObject
{
    Q_OBJECT
private:
    // Stores one recorded patrol, started and stopped at once, and one route with id 4. The
    // route's name contains brackets, and the id read back later shows that they do not disturb
    // it.
    static void AddRecordedPatrolAndRoute()
    {
        CTrackCruiseBean track;
        QCOMPARE(PanelSvc()->PtzRecordCruiseTrackRec(PtzDome(), track), 0);
        QCOMPARE(PanelSvc()->PtzRecordCruiseTrackRecStop(PtzDome(), track), 0);
        QCOMPARE(PtzTest::AddTwoPointRoute(4, "Yard [east]"), 0);
    }

private slots:
    void init()
    {
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
        // These static values are shared by all dialogs and would carry one test's choice into the
        // next, making the results depend on the order of the tests.
        LiveWatchDlg::s_nMode = 0;
        LiveWatchDlg::s_nIndex = 0;
    }

    void recordedPatrolGuardOpensOnTheFirstPatrol()
    {
        AddRecordedPatrolAndRoute();
        CWatchBean stored;
        // Type 2 with target 0 stands for the recorded patrol. The first attempt has an idle time
        // of 0 and is answered with 2; the same guard with 30 is accepted.
        stored.nEnable = 1;
        stored.nType = 2;
        stored.nTargetId = 0;
        stored.nIdleTime = 0;
        QCOMPARE(PanelSvc()->PtzSetGuard(PtzDome(), stored), 2); // on with no idle time is refused
        stored.nIdleTime = 30;
        QCOMPARE(PanelSvc()->PtzSetGuard(PtzDome(), stored), 0);
        LiveWatchDlg dlg(PtzDome());
        QCOMPARE(dlg.LoadGuard(), 0);
        // Stored types 1 and 2 both open in the mode with data 1. The target tells them apart: 0
        // is the recorded patrol, 4 the route.
        QCOMPARE(dlg.findChild<QComboBox*>(QStringLiteral("cmbMode"))->currentData().toInt(), 1);
        auto* targets = dlg.findChild<QComboBox*>(QStringLiteral("cmbPreset"));
        QCOMPARE(targets->count(), 2);
        QCOMPARE(targets->currentIndex(), 0);
        QCOMPARE(targets->currentData().toInt(), 0); // the recorded patrol comes first
        QCOMPARE(dlg.findChild<QLineEdit*>(QStringLiteral("oTime"))->text(), QStringLiteral("30"));
        QVERIFY(dlg.findChild<QRadioButton*>(QStringLiteral("radButOn"))->isChecked());

        // Another patrol is written as type 1 with its id.
        targets->setCurrentIndex(1);
        QMetaObject::invokeMethod(&dlg, "on_btnOk_clicked");
        CWatchBean read;
        QCOMPARE(PanelSvc()->PtzGetGuard(PtzDome(), read), 0);
        QCOMPARE(read.nType, 1);
        QCOMPARE(read.nTargetId, 4);
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
    }

    void disablingNeedsNoTargetOrTime()
    {
        // No guard stored: the dialog opens disabled with 10 s.
        LiveWatchDlg dlg(PtzDome());
        QCOMPARE(dlg.LoadGuard(), 0);
        auto* time = dlg.findChild<QLineEdit*>(QStringLiteral("oTime"));
        QCOMPARE(time->text(), QStringLiteral("10"));
        QVERIFY(dlg.findChild<QRadioButton*>(QStringLiteral("radButOff"))->isChecked());
        // Takes away both the target and the time. Switching the guard off must be accepted
        // without them.
        dlg.findChild<QComboBox*>(QStringLiteral("cmbPreset"))->setCurrentIndex(-1);
        time->clear();
        QMetaObject::invokeMethod(&dlg, "on_btnOk_clicked");
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        CWatchBean read;
        QCOMPARE(PanelSvc()->PtzGetGuard(PtzDome(), read), 0);
        QCOMPARE(read.nEnable, 0);

        // Switching it on still needs a target.
        LiveWatchDlg on(PtzDome());
        QCOMPARE(on.LoadGuard(), 0);
        on.findChild<QRadioButton*>(QStringLiteral("radButOn"))->setChecked(true);
        on.findChild<QComboBox*>(QStringLiteral("cmbPreset"))->setCurrentIndex(-1);
        QMetaObject::invokeMethod(&on, "on_btnOk_clicked");
        // Rejected is also the result a QDialog starts with, so this says that the OK was not
        // accepted. The stored guard is read again to show that it stayed off.
        QCOMPARE(on.result(), int(QDialog::Rejected));
        QCOMPARE(PanelSvc()->PtzGetGuard(PtzDome(), read), 0);
        QCOMPARE(read.nEnable, 0);
    }

    void cameraWithoutPtzHasNoGuard()
    {
        LiveWatchDlg dlg(VideoTest::Channel(VideoTest::kCounterCam));
        // Here LoadGuard answers 4, while a dome with no guard stored answers 0 and opens with
        // defaults.
        QCOMPARE(dlg.LoadGuard(), 4);
    }
};

// The docked panel: its own presets and sizes; movement, lens and switches
// go through the floating panel bound to the same pane.
class TestDockedPtz : public QObject
{
    Q_OBJECT
private:
    QWidget surface;

private slots:
    void init()
    {
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
    }

    void requestsGoThroughTheFloatingPanel()
    {
        VideoPtz floating;
        VideoPtzFixed docked;
        // Connected before either panel is bound. The docked panel's movement and light requests
        // reach the dome through this link, so both panels must then be bound to the same pane.
        docked.ConnectFloating(&floating);
        const N_HWND hWnd = reinterpret_cast<N_HWND>(surface.winId());
        floating.SetInfo(QStringLiteral("Window1"), PtzDome(), 0, hWnd);
        docked.slotSetInfo(QStringLiteral("Window1"), PtzDome(), 0, hWnd);
        Svc::Ptz::TakeCommands(PtzDome());

        auto* east = docked.findChild<QPushButton*>(QStringLiteral("East"));
        QVERIFY(east);
        // Emits the button's signals directly. Exactly one press and one stop may arrive; a docked
        // panel that also sent by itself would double them.
        east->pressed();
        east->released();
        QCOMPARE(Svc::Ptz::TakeCommands(PtzDome()), (std::vector<int>{0x0502, 0x0908}));

        // The light pair swaps on both panels; the floating one sends.
        auto* dockedOn = docked.findChild<QPushButton*>(QStringLiteral("LightOff"));
        auto* dockedOff = docked.findChild<QPushButton*>(QStringLiteral("LightOn"));
        auto* floatingOff = floating.findChild<QPushButton*>(QStringLiteral("LightOn"));
        dockedOn->click();
        QVERIFY(dockedOn->isHidden());
        QVERIFY(!dockedOff->isHidden());
        QVERIFY(!floatingOff->isHidden());
        QCOMPARE(Svc::Ptz::TakeCommands(PtzDome()), (std::vector<int>{0x0B01}));

        QSignalSpy closed(&floating, &VideoPtz::ptzClosed);
        docked.findChild<QPushButton*>(QStringLiteral("CloseBtn4"))->click();
        QCOMPARE(closed.count(), 1);
    }

    void sizesAndFloatButton()
    {
        VideoPtzFixed docked;
        QSignalSpy mode(&docked, &VideoPtzFixed::sigSwitchPtzMode);
        QCOMPARE(docked.height(), 270);
        docked.slotBtnShowPtzClicked();
        QCOMPARE(docked.height(), 379);
        // Asks for the floating panel: the docked one first returns from 379 to its collapsed
        // height of 270, then sends the signal once with true.
        docked.findChild<QPushButton*>(QStringLiteral("PtzFixedBtn"))->click();
        QCOMPARE(docked.height(), 270);
        QCOMPARE(mode.count(), 1);
        QCOMPARE(mode.at(0).at(0).toBool(), true);
    }

    void presetsOfItsOwnBinding()
    {
        // No floating panel is connected, so the deletion below must come from the docked panel
        // itself.
        VideoPtzFixed docked;
        docked.slotSetInfo(QStringLiteral("Window1"), PtzDome(), 0, reinterpret_cast<N_HWND>(surface.winId()));
        auto* presets = docked.findChildren<QComboBox*>(QStringLiteral("PatrolComboBoxInPtz")).value(0);
        QVERIFY(presets);
        // Fills the list, which has to happen before an entry can be selected.
        QMetaObject::invokeMethod(presets, "showPresetList");
        QVERIFY(presets->count() >= 2);
        presets->setCurrentIndex(1);
        Svc::Ptz::TakeCommands(PtzDome());
        docked.findChild<QPushButton*>(QStringLiteral("PtzDel"))->click();
        std::list<CResourceBean> left;
        QCOMPARE(PanelSvc()->PtzGetPresetList(PtzDome(), left), 0);
        QVERIFY(std::none_of(left.begin(), left.end(), [](const CResourceBean& p) { return p.lId == 2; }));

        // A camera without PTZ hides the docked panel and keeps its binding.
        docked.show();
        docked.slotSetInfo(QStringLiteral("Window2"), VideoTest::Channel(VideoTest::kCounterCam), 1, nullptr);
        QVERIFY(docked.isHidden());
        QCOMPARE(docked.GetChnId(), PtzDome());
    }
};

// The add-preset dialog's name rule.
class TestAddPreset : public QObject
{
    Q_OBJECT
private slots:
    void names_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("own name again") << 1 << "Gate" << true;
        // A name is refused only if a different number already has it, letter case included. Gate
        // belongs to preset 1: number 1 may keep it, number 3 may not take it.
        QTest::newRow("another preset's name") << 3 << "Gate" << false;
        QTest::newRow("renames preset 2") << 2 << "Yard" << true;
        QTest::newRow("names differ by case") << 3 << "gate" << true;
        QTest::newRow("a name with brackets") << 4 << "[A]" << true;
    }

    void names()
    {
        QFETCH(int, number);
        QFETCH(QString, name);
        const QMap<int, QString> presets{{1, QStringLiteral("Gate")}, {2, QStringLiteral("Door")}};
        QTEST(LiveAddPreset::NameAllowed(presets, number, name), "allowed");
    }
};

// A request made while the service is gone is said, never taken for done.
class TestPtzWithoutService : public QObject
{
    Q_OBJECT
private:
    QWidget m_host;
    QWidget m_surface;
    QStringList m_popped;

private slots:
    void initTestCase()
    {
        // Shortens the interval between messages, so the tests need not wait for the usual one.
        PopInfo::GetInstance()->SetIntervalForTest(1);
        PopInfo::GetInstance()->pMainFrame = &m_host;
        // Passing this as the context ends the connection together with the test object, whose
        // list the lambda fills.
        connect(PopInfo::GetInstance(), &PopInfo::already_show_msg, this, [this](PopMsg& m) { m_popped << m.strText; });
    }
    // The singleton outlives m_host, so its pointer to the widget is cleared before the widget
    // goes.
    void cleanupTestCase() { PopInfo::GetInstance()->pMainFrame = nullptr; }
    void init()
    {
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
        m_popped.clear();
    }
    // Brings the service back even after a failed test; otherwise the next init could not log in.
    void cleanup() { SimControl::SetFacadeAvailable(true); }

    void wheelZoom()
    {
        // The configuration and the fixture need the service, so it is switched off only after
        // both are ready.
        EnableShortPtz();
        MouseFixture f(355, 200, 0);
        SimControl::SetFacadeAvailable(false);
        f.mgr->OnWheel(QPoint(100, 100), 120);
        // The message may come later than the call, so the list is polled. It must end up holding
        // this one text and no other.
        QTRY_COMPARE(m_popped, QStringList{QStringLiteral("System failed.")});
    }

    void newPreset()
    {
        VideoPtz panel;
        panel.SetInfo(QStringLiteral("Window1"), PtzDome(), 0, reinterpret_cast<N_HWND>(m_surface.winId()));
        // Arranged before the click, because the modal dialog holds up on_btnAddPreset_clicked
        // until it is answered. The service goes away only after the dialog is filled in, so the
        // request made by OK is the one that fails.
        AnswerModal<LiveAddPreset>([](LiveAddPreset* dlg) {
            dlg->findChild<CustomEdit*>(QStringLiteral("oNumber"))->setText(QStringLiteral("200"));
            dlg->findChild<CustomEdit*>(QStringLiteral("oName"))->setText(QStringLiteral("Gone"));
            SimControl::SetFacadeAvailable(false);
            QMetaObject::invokeMethod(dlg, "on_oOkBtn_clicked");
        });
        panel.on_btnAddPreset_clicked();
        QTRY_COMPARE(m_popped, QStringList{QStringLiteral("System failed.")});
        auto* presets = panel.findChildren<QComboBox*>(QStringLiteral("PatrolComboBoxInPtz")).value(0);
        QVERIFY(presets);
        // findData answers -1 for a missing entry: the failed preset must not show up in the list.
        QCOMPARE(presets->findData(200), -1);
    }
};

// The Q_OBJECT classes live in this source, so the generated moc code is included at its end,
// after the classes it refers to.
CORVANE_TEST(TestMousePtzGrid)
CORVANE_TEST(TestPtzWithoutService)
CORVANE_TEST(TestMousePtz)
CORVANE_TEST(TestPtzPanel)
CORVANE_TEST(TestAddPreset)
CORVANE_TEST(TestGuardDialog)
CORVANE_TEST(TestDockedPtz)
#include "tst_ptzpanel.moc"
