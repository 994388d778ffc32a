// Gallery screens of the video wall: the wall page on the first wall of the
// site, the control-room wall's canvas with a window selected and alarming
// (title bar, marks, pane states), the window configuration dialog and the
// scene name dialog, the wall page whose walls could not be read (the note,
// no add button), the custom split dialog, the signal sources of the
// control room, the sequence overlay, and the control room running a scene
// plan under its bar with the scene sequence panel shown.

#include "gallery.h"
#include "testenv.h"

#include "wall/canvas/wall_pane.h"
#include "wall/canvas/wall_scene.h"
#include "wall/canvas/wall_screen.h"
#include "wall/canvas/customwall.h"
#include "video/playselectstream.h"
#include "wall/wall_form.h"
#include "wall/operate/wall_operateform.h"
#include "wall/operate/wallctrlpanel.h"
#include "wall/led/wallledinfo.h"
#include "widgets/custombtn.h"
#include "wall/operate/wallvideowall.h"
#include "wall/operate/walllocalchn.h"
#include "wall/canvas/wallpatrolprogress.h"
#include "wall/plans/wallsceneedit.h"
#include "wall/canvas/wallscreeninfo.h"
#include "wall/plans/sceneplanpanel.h"
#include "framework/sidebar.h"

#include "ServiceManager.h"
#include "SimControl.h"

GALLERY_SCREEN(wall_page)
{
    auto* page = new WallForm(nullptr);
    page->resize(1200, 720);
    page->InitPage();
    return GalleryShot(page);
}

// The control room: a controller wall, whose toolbar offers every window
// command, with a window's pane selected for the window bar.
GALLERY_SCREEN(wall_page_controller)
{
    auto* page = new WallOperateForm(nullptr);
    page->resize(1200, 720);
    page->InitPage();
    CVideoWallInfo wall;
    GALLERY_SVC(CServiceManager::GetInstance()->VideoWallGetWall(TestEnv::SiteWall(2), wall));
    page->SwitchWall(wall);
    Gallery::Settle();
    if (WallScene* canvas = page->GetCanvas(); canvas && !canvas->GetScreens().isEmpty()) {
        WallScreen* selected = canvas->GetScreens().first();
        selected->onPaneSelected(selected->GetPanes().front(), false);
        page->GetCtrlPanel()->SetCurPane(canvas->GetSelPane());
    }
    return GalleryShot(page);
}

// The wall list cannot be read: the page says so and offers no first wall.
GALLERY_SCREEN(wall_page_no_walls)
{
    auto* page = new WallOperateForm(nullptr);
    page->resize(1200, 720);
    SimControl::FailNext("VideoWallGetList", 1001);
    page->InitPage();
    return GalleryShot(page);
}

GALLERY_SCREEN(wall_canvas)
{
    CServiceManager* svc = CServiceManager::GetInstance();
    CVideoWallInfo wall;
    GALLERY_SVC(svc->VideoWallGetWall(TestEnv::SiteWall(2), wall));
    CADUCapability cap;
    GALLERY_SVC(svc->VideoWallGetCap(wall, cap));
    auto* canvas = new WallScene(true);
    canvas->resize(900, 520);
    canvas->SetWall(wall, cap);
    canvas->RefreshCurScene();
    Gallery::Settle();
    if (!canvas->GetScreens().isEmpty()) {
        WallScreen* selected = canvas->GetScreens().first();
        selected->onPaneSelected(selected->GetPanes().front(), false);
        selected->SetAlarmWnd(true);
    }
    return GalleryShot(canvas, [canvas] {
        // The alarming mark is kept per user: leave the stored state as found.
        if (!canvas->GetScreens().isEmpty())
            canvas->GetScreens().first()->CancelAlarmWnd();
        delete canvas;
    });
}

GALLERY_SCREEN(wall_window_dialog)
{
    static const int minW = 192, minH = 108, wallW = 5760, wallH = 3240;
    auto* dialog = new WallScreenInfo(&minW, &minH, &wallW, &wallH, Gallery::Host());
    dialog->SetArea(QRect(QPoint(1920, 1080), QPoint(3840, 2160)));
    return GalleryShot(dialog);
}

GALLERY_SCREEN(wall_scene_name)
{
    auto* dialog = new WallSceneEdit(Gallery::Host());
    dialog->SetName(QStringLiteral("Evening"));
    return GalleryShot(dialog);
}

GALLERY_SCREEN(wall_custom_split)
{
    return GalleryShot(new CustomWall(2, 3, 10, 10, Gallery::Host()));
}

GALLERY_SCREEN(wall_signal_sources)
{
    auto* panel = new WallLocalChn(nullptr);
    panel->resize(260, 320);
    panel->SetWall(2);
    return GalleryShot(panel);
}

GALLERY_SCREEN(wall_sequence_overlay)
{
    auto* covered = new QWidget(nullptr);
    covered->resize(480, 300);
    auto* overlay = new WallPatrolProgress(covered);
    overlay->show();
    return GalleryShot(covered);
}

// A plan of the control room's scenes runs: the plan bar lies over the wall
// and the side bar shows the scene sequence panel.
GALLERY_SCREEN(wall_page_scene_plan)
{
    CServiceManager* svc = CServiceManager::GetInstance();
    std::list<CVideoWallSceneInfo> scenes;
    GALLERY_SVC(svc->VideoWallGetSceneList(TestEnv::SiteWall(2), scenes));
    CPatrolPlanInfo plan;
    plan.strName = "Night rounds";
    plan.oTimerInfo.nInterval = 60;
    for (const CVideoWallSceneInfo& scene : scenes)
        plan.oTimerInfo.listResId.push_back(scene.lId);
    GALLERY_SVC(svc->ScenePlanAddElement(TestEnv::SiteWall(2), plan));
    CSeqPlanPlayCtrlInfo start;
    start.lPlanId = plan.lPlanId;
    start.nCmd = 1;
    GALLERY_SVC(svc->ScenePlanCtrled(TestEnv::SiteWall(2), start));
    auto* page = new WallOperateForm(nullptr);
    page->resize(1200, 720);
    page->InitPage();
    CVideoWallInfo wall;
    GALLERY_SVC(svc->VideoWallGetWall(TestEnv::SiteWall(2), wall));
    page->SwitchWall(wall);
    page->GetSidebar()->SetCurItem(SIDEBAR_BTN_SCENE_SEQUENCE);
    page->slotSidebarClick(SIDEBAR_BTN_SCENE_SEQUENCE);
    Gallery::Settle();
    return GalleryShot(page, [page, id = plan.lPlanId] {
        delete page;
        CSeqPlanPlayCtrlInfo stop;
        stop.lPlanId = id;
        stop.nCmd = 0;
        GALLERY_SVC(CServiceManager::GetInstance()->ScenePlanCtrled(TestEnv::SiteWall(2), stop));
        GALLERY_SVC(CServiceManager::GetInstance()->ScenePlanDeleteElement(TestEnv::SiteWall(2), id));
    });
}

GALLERY_SCREEN(wall_select_stream)
{
    return GalleryShot(new PlaySelectStream(Gallery::Host()));
}

// The control room in LED mode: two LED text windows of the scene drawn to
// scale (Chinese and Latin text, one disabled), the LED list in the toolbar.
GALLERY_SCREEN(wall_page_leds)
{
    CServiceManager* svc = CServiceManager::GetInstance();
    CVideoWallLEDBean welcome;
    // Below the site's own LED band along the top of the wall.
    welcome.rcArea = QRect(QPoint(0, 1260), QPoint(20160, 5260));
    welcome.strText = "\xe6\xac\xa2\xe8\xbf\x8e\xe5\x85\x89\xe4\xb8\xb4\rWelcome";
    welcome.oFont.nFont = 3;
    welcome.oFont.nFontSize = 3;
    welcome.oFont.nFontColor = 0xFF3030;
    welcome.oFont.nHAlign = 1;
    welcome.nTransparent = 1;
    GALLERY_SVC(svc->VideoWallAddLED(TestEnv::SiteWall(2), welcome));
    CVideoWallLEDBean notice;
    notice.rcArea = QRect(QPoint(0, 5600), QPoint(10080, 8600));
    notice.strText = "Shift change 18:00";
    notice.oFont.nFontSize = 2;
    notice.nEnable = 0;
    GALLERY_SVC(svc->VideoWallAddLED(TestEnv::SiteWall(2), notice));
    auto* page = new WallOperateForm(nullptr);
    page->resize(1200, 720);
    page->InitPage();
    CVideoWallInfo wall;
    GALLERY_SVC(svc->VideoWallGetWall(TestEnv::SiteWall(2), wall));
    page->SwitchWall(wall);
    Gallery::Settle();
    page->GetCtrlPanel()->LedTab()->click();
    Gallery::Settle();
    return GalleryShot(page, [page, ids = std::list<CBatchTaskResult>{CBatchTaskResult(welcome.lLedId, -1), CBatchTaskResult(notice.lLedId, -1)}]() mutable {
        delete page;
        GALLERY_SVC(CServiceManager::GetInstance()->VideoWallDelLED(TestEnv::SiteWall(2), ids));
    });
}

GALLERY_SCREEN(wall_led_editor)
{
    auto* dialog = new WallLedInfo(Gallery::Host());
    CVideoWallLEDBean led;
    led.lLedId = 1;
    led.rcArea = QRect(QPoint(0, 0), QPoint(20160, 4000));
    led.strText = "\xe6\xac\xa2\xe8\xbf\x8e\rWelcome";
    led.oFont.nFontSize = 7;
    led.oFont.nFontColor = 0xFF3030;
    led.nScrollMode = 1;
    led.nSpeed = 4;
    CADUCapability cap;
    cap.nMaxLed = 8;
    cap.nMaxScrollLed = 4;
    cap.nMaxTextLines = 4;
    cap.nMaxScrollTextLen = 768;
    int w = 5760, h = 3240;
    QObject::connect(dialog, &WallLedInfo::convert_pos_2_pixel, [](QRect area, QRect& px) {
        px = QRect(QPoint(area.left() * 5760 / 30240, area.top() * 3240 / 30240), QPoint(area.right() * 5760 / 30240, area.bottom() * 3240 / 30240));
    });
    dialog->SetLedInfo(2, led, cap, w, h);
    return GalleryShot(dialog);
}
