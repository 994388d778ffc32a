/*
 * Feeds capability words, live flags, play areas and play types into a play status bean and
 * compares the resulting toolbar buttons and context menu with expected lists. Chrome builds the
 * widgets that the bean steers and turns their state into strings, so one list comparison covers
 * contents and order together. A test hands over the play status and the capability word, then
 * reads the buttons or fills a menu. The service and login are shared by all tests, while each
 * test or data row gets its own Chrome.
 */
#include "testenv.h"
#include "testmain.h"

#include "video/actionmanager.h"
#include "video/video_playmanualstatus.h"
#include "video/videoplayctrl.h"
#include "video/videoplaystatus.h"
#include "video/videoplaystatusbean.h"

#include "ServiceManager.h"
#include "SimControl.h"

#include <QtTest/QtTest>
#include <QtWidgets/QAction>
#include <QtWidgets/QFrame>
#include <QtWidgets/QMenu>

namespace {

// A window's toolbar, overlays and play state, without the window.
struct Chrome
{
    // Must stay the first member: members are built in declaration order, and the three widgets
    // below take its address. The bean then takes those widgets, so it has to follow them.
    QWidget frame;
    VideoPlayCtrl* ctrl = new VideoPlayCtrl(nullptr, true, &frame);
    video_playmanualstatus* manual = new video_playmanualstatus(&frame);
    VideoPlayStatus* status = new VideoPlayStatus(manual, &frame);
    VideoPlayStatusBean bean{ctrl, status, manual};
    ActionManager actions;

    QStringList Buttons() const
    {
        QStringList out;
        // This order fixes the order of the names in every expected list. The names are object
        // names and differ from the members: btnPlay reports "Resume1" and btnRec "RecordStart".
        const QList<QWidget*> widgets = {ctrl->btnPlay, ctrl->btnSnap, ctrl->btnRec, ctrl->btnFisheye, ctrl->btnPtz,
                                         ctrl->btnZoom, ctrl->btnCut, ctrl->btnSound, ctrl->btnIntercom,
                                         ctrl->btnPlayBack, ctrl->btnStop, ctrl->btnAlarmOut, ctrl->btnImageEnhance,
                                         ctrl->btnAccess, ctrl->FrmTrackPTZ, ctrl->btnLinkBall};
        // The frame is never shown, so isVisible would be false for every button; isHidden gives
        // the state set on the button itself.
        for (QWidget* w : widgets)
            if (!w->isHidden())
                out << w->objectName();
        return out;
    }
    // The menu as texts, "-" for a separator, sub-menus as "Text[a,b]".
    QStringList Menu(bool bLive)
    {
        // A new menu for each call keeps the entries of an earlier fill out of the result, which
        // lets a test read the menu again after changing the bean.
        QMenu menu;
        bean.FillContextMenu(&menu, &actions, bLive);
        QStringList out;
        for (QAction* a : menu.actions()) {
            if (a->isSeparator()) {
                out << QStringLiteral("-");
                continue;
            }
            QString text = a->text();
            if (a->menu()) {
                QStringList sub;
                // A checked sub-menu action gets a leading "*", so "[*Scale,Stretch]" means that
                // Scale is selected. Check marks on top-level actions are not reported.
                for (QAction* s : a->menu()->actions())
                    sub << (s->isChecked() ? QStringLiteral("*") : QString()) + s->text();
                text += QLatin1Char('[') + sub.join(QLatin1Char(',')) + QLatin1Char(']');
            }
            out << text;
        }
        return out;
    }
};

} // namespace

// Capability word, live flag, play area and play type decide the buttons
// of the toolbar and the entries of the context menu.
class TestPlayStatusBean : public QObject
{
    Q_OBJECT
private slots:
    // Runs once for the whole class, before any _data function. capabilityToMenu_data relies on
    // this, as it asks for the permissions of the logged-in user.
    void initTestCase()
    {
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
    }

    void newBeanShowsRecordAndClip()
    {
        // No status or capability has been applied yet, so these are the defaults left by the
        // constructors: record and clip are visible although nothing has been allowed.
        Chrome c;
        QCOMPARE(c.Buttons().contains(QStringLiteral("RecordStart")), true);
        QCOMPARE(c.Buttons().contains(QStringLiteral("CutBegin")), true);
        QCOMPARE(c.ctrl->btnRec->toolTip(), QStringLiteral("Start Local Recording"));
        QVERIFY(c.ctrl->btnSound->isHidden());
        QVERIFY(c.ctrl->btnIntercom->isHidden());
        QCOMPARE(c.bean.nAreaId, -1);
        QVERIFY(!c.bean.oAllowed.bAllowPtz);
    }

    void capabilityToButtons_data()
    {
        QTest::addColumn<uint>("caps");
        QTest::addColumn<bool>("live");
        QTest::addColumn<int>("area");
        QTest::addColumn<int>("playType");
        QTest::addColumn<QStringList>("buttons");
        QTest::newRow("live camera in a live page")
            << 0x7064u << true << 0 << 2
            << QStringList{"Snapshot", "RecordStart", "ZoomStart", "InstantPlayback", "ImageEnhance"};
        QTest::newRow("PTZ dome") << (0x7064u | 0x80) << true << 0 << 2
                                  << QStringList{"Snapshot", "RecordStart", "Ptz", "ZoomStart", "InstantPlayback",
                                                 "ImageEnhance"};
        // Bit 0x80 alone brings the Ptz button in the row above; together with 0x1 the fisheye
        // button takes precedence and Ptz stays hidden.
        QTest::newRow("PTZ and fisheye: no PTZ button") << (0x24u | 0x80 | 0x1) << true << 0 << 2
                                                        << QStringList{"Snapshot", "FishEye", "ZoomStart"};
        // Bit 0x40 is set here as in the first row, but play type 4 in a live window suppresses
        // recording and brings the play and stop buttons instead.
        QTest::newRow("instant playback hides record and clip")
            << (0x7164u) << true << 0 << 4
            << QStringList{"Resume1", "Snapshot", "ZoomStart", "InstantPlayback", "StopInstantPlayback", "ImageEnhance"};
        QTest::newRow("recording in the playback page: no play button")
            << (0x124u | 0x40) << false << 1 << 4 << QStringList{"Snapshot", "RecordStart", "ZoomStart", "CutBegin"};
        // The same word, live flag and play type as the row above. Only the area changes from 1 to
        // -1, which swaps the clip button for the play button.
        QTest::newRow("recording outside the full areas: play button")
            << (0x124u | 0x40) << false << -1 << 4 << QStringList{"Resume1", "Snapshot", "RecordStart", "ZoomStart"};
        QTest::newRow("local file") << 0x24u << false << 1 << 5 << QStringList{"Resume1", "Snapshot", "ZoomStart"};
        QTest::newRow("audio camera, two-way audio only live")
            << (0xA20u) << true << 0 << 2 << QStringList{"Snapshot", "Sound", "Intercom"};
        // The word is the same as in the live row above, so the missing Intercom comes from the
        // window not being live.
        QTest::newRow("audio camera in a playback window")
            << (0xA20u) << false << 1 << 4 << QStringList{"Snapshot", "Sound"};
        // The expected names follow the widget order in Buttons(), not the order of the bits in
        // the word.
        QTest::newRow("tracking, alarm output, door, box-dome")
            << (0x8000u | 0x400 | 0x20000 | 0x10000) << true << 15 << 2
            << QStringList{"AlarmOut", "Access", "FrmTrackPTZ", "btnLinkBall"};
        QTest::newRow("nothing allowed") << 0u << true << 0 << 2 << QStringList{};
    }
    void capabilityToButtons()
    {
        QFETCH(uint, caps);
        QFETCH(bool, live);
        QFETCH(int, area);
        QFETCH(int, playType);
        QFETCH(QStringList, buttons);
        Chrome c;
        CPlayStatusBean status;
        status.nPlayType = playType;
        status.lChnId = 5;
        status.nStream = 1;
        // As the window does: the play status first, then the capability word.
        c.bean.nAreaId = area;
        c.bean.SetPlayStatus(status, live);
        c.bean.ApplyCapability(caps, live, area);
        // Comes last because the play button depends on the live flag and play type, and the
        // comparison must see its final state.
        c.bean.UpdatePlayButton(live, playType);
        QCOMPARE(c.Buttons(), buttons);
    }

    void fisheyeOutsideFullAreasKeepsTheButton()
    {
        Chrome c;
        c.ctrl->btnFisheye->hide();
        // In area 13 the permission is recorded but the button's visibility is left alone. Both
        // starting states are tried, since a call that always hid the button would pass the first
        // half by itself.
        c.bean.ApplyCapability(0x1, true, 13);
        QVERIFY(c.bean.oAllowed.bFisheye);
        QVERIFY(c.ctrl->btnFisheye->isHidden());
        c.ctrl->btnFisheye->show();
        c.bean.ApplyCapability(0x1, true, 13);
        QVERIFY(!c.ctrl->btnFisheye->isHidden());
    }

    void capabilityToMenu_data()
    {
        QTest::addColumn<uint>("caps");
        QTest::addColumn<bool>("live");
        QTest::addColumn<int>("area");
        QTest::addColumn<int>("playType");
        QTest::addColumn<QStringList>("menu");
        // The expected menus are built from the same permission queries as the current login, so
        // the rows hold whichever rights that user has. Any nonzero answer adds the configuration
        // entry, while the wall entry needs exactly 1.
        const bool bSysConfig = CServiceManager::GetInstance()->SessionQueryUserPermission(35) != 0;
        // Live windows hand their stream to a wall window for wall operators.
        const QStringList toWall = CServiceManager::GetInstance()->SessionQueryUserPermission(USER_PERM_OPERATE_WALL) == 1
                                       ? QStringList{"Play To Video Wall"}
                                       : QStringList{};
        // Play type 0 means there is no "Close" and no picture entry, just the entries that
        // concern the page as a whole.
        QStringList idle{"Close All", "-", "Maximize", "Full screen", "-"};
        if (bSysConfig)
            idle << "System Configuration";
        idle << "Play Local Recording";
        QTest::newRow("idle live window in a live page") << 0u << true << 0 << 0 << idle;
        // The same idle state as the row above, but areas 8 and 13 give an entirely empty menu,
        // without even a separator.
        QTest::newRow("idle window in area 8") << 0u << true << 8 << 0 << QStringList{};
        QTest::newRow("idle window in area 13") << 0u << true << 13 << 0 << QStringList{};
        QStringList face{"Close All", "-", "Maximize", "-"};
        if (bSysConfig)
            face << "System Configuration";
        face << "Play Local Recording";
        QTest::newRow("area 9 never offers full screen") << 0u << true << 9 << 0 << face;
        // "Stream Type[]" is a sub-menu that is present but has no actions for this status.
        QStringList ptz{"Close", "Close All", "-", "Display Ratio[*Scale,Stretch]", "Maximize", "Full screen",
                        "Enable Digital Zoom", "Start Instant Playback", "-", "Stream Type[]", "Snapshot",
                        "Continuous Snapshot", "Snapshot All", "Start Local Recording", "Start Central Recording",
                        "Manual Alarm"};
        // Streaming a list into a QStringList appends its elements one by one, so an empty toWall
        // adds nothing and leaves no gap.
        ptz << toWall << QStringList{"PTZ Control", "Video Settings", "-", "Camera Info"};
        if (bSysConfig)
            ptz << "System Configuration";
        ptz << "Play Local Recording";
        QTest::newRow("live PTZ dome") << (0x7064u | 0x80) << true << 0 << 2 << ptz;
        // Without bit 0x40 the recording entries are missing, and 0x1 replaces "PTZ Control" with
        // "Fisheye Control" even though 0x80 is set, matching the toolbar.
        QStringList both{"Close", "Close All", "-", "Display Ratio[*Scale,Stretch]", "Maximize", "Full screen",
                         "Enable Digital Zoom", "Fisheye Control", "-", "Stream Type[]", "Snapshot",
                         "Continuous Snapshot", "Snapshot All", "Manual Alarm"};
        both << toWall << QStringList{"-", "Camera Info"};
        if (bSysConfig)
            both << "System Configuration";
        both << "Play Local Recording";
        QTest::newRow("PTZ and fisheye: no PTZ Control") << (0x24u | 0x80 | 0x1) << true << 0 << 2 << both;
        // The stop entry appears for play type 4 in a live window even when the word does not
        // allow instant playback. Recording, stream choice and the wall entry are left out,
        // although 0x40 is set.
        QStringList instant{"Close", "Close All", "-", "Display Ratio[*Scale,Stretch]", "Maximize", "Full screen",
                            "Enable Digital Zoom", "Stop Instant Playback", "-", "Snapshot", "Continuous Snapshot",
                            "Snapshot All", "-", "Camera Info"};
        if (bSysConfig)
            instant << "System Configuration";
        instant << "Play Local Recording";
        QTest::newRow("instant playback without the bit") << 0x164u << true << 0 << 4 << instant;
        // Area -1 drops the entries that act on a whole page, such as "Close All" and "Maximize".
        // The closing separator stays, with nothing after it.
        QTest::newRow("local file outside the pages") << 0x24u << false << -1 << 5
                                                      << QStringList{"Close", "-", "Display Ratio[*Scale,Stretch]",
                                                                     "Enable Digital Zoom", "-", "Snapshot",
                                                                     "Continuous Snapshot", "-"};
    }
    void capabilityToMenu()
    {
        QFETCH(uint, caps);
        QFETCH(bool, live);
        QFETCH(int, area);
        QFETCH(int, playType);
        QFETCH(QStringList, menu);
        Chrome c;
        CPlayStatusBean status;
        status.nPlayType = playType;
        status.lChnId = 5;
        status.nStream = 255;
        // The status goes in before the capability word, as in the button test, and the same live
        // flag is passed to all three calls so that they describe one window.
        c.bean.SetPlayStatus(status, live);
        c.bean.ApplyCapability(caps, live, area);
        QCOMPARE(c.Menu(live), menu);
    }

    void boxDomeMenuFollowsTheMode()
    {
        Chrome c;
        CPlayStatusBean status;
        status.nPlayType = 2;
        status.nVideoAreaStatus = 6;
        // The capability is applied first here because it allows the linkage sub-menu; later calls
        // change just the status, and the menu must follow without applying the word again.
        c.bean.ApplyCapability(0x10000, true, 0);
        c.bean.SetPlayStatus(status, true);
        // Area status 6 becomes link type 3, which checks "Drag to Zoom"; further down, status 5
        // becomes link type 1, which checks "Track".
        QCOMPARE(c.ctrl->GetLinkType(), 3);
        const QStringList menu = c.Menu(true);
        QVERIFY(menu.contains(QStringLiteral("Box-Dome Linkage[Auto-Track,*Drag to Zoom,Link]")));
        // With this flag set the sub-menu gains a "Track" entry, which the first menu did not
        // have.
        status.bVcaDrawn = 1;
        status.nVideoAreaStatus = 5;
        c.bean.SetPlayStatus(status, true);
        QCOMPARE(c.ctrl->GetLinkType(), 1);
        QVERIFY(c.Menu(true).contains(QStringLiteral("Box-Dome Linkage[Auto-Track,*Track,Drag to Zoom,Link]")));
    }

    void snapshotAllOnlyEverTurnsOn()
    {
        Chrome c;
        c.bean.ApplyCapability(0x20, true, 8);
        // Has to be checked on a new bean, before area 0 is applied: once the flag is set, area 8
        // no longer shows that it does not grant it.
        QVERIFY(!c.bean.oAllowed.bAllowSnapAll);
        c.bean.ApplyCapability(0x20, true, 0);
        QVERIFY(c.bean.oAllowed.bAllowSnapAll);
        // The same call as the first one now leaves the flag true, so its value depends on the
        // areas applied earlier and not just on the latest call.
        c.bean.ApplyCapability(0x20, true, 8);
        QVERIFY(c.bean.oAllowed.bAllowSnapAll);
    }
};

CORVANE_TEST(TestPlayStatusBean)
#include "tst_playstatusbean.moc"
