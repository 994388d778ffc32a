// Gallery screens of the video wall: the wall page on the first wall of the
// site, the control-room wall's canvas with a window selected and alarming
// (title bar, marks, pane states), the window configuration dialog and the
// scene name dialog, the wall page of a site without walls (only its add
// button), the custom split dialog, the signal sources of the
// control room and the sequence overlay.

#include "gallery.h"

#include "wall/wall_pane.h"
#include "wall/wall_scene.h"
#include "wall/wall_screen.h"
#include "wall/customwall.h"
#include "wall/playselectstream.h"
#include "wall/wall_form.h"
#include "wall/wall_operateform.h"
#include "wall/wallctrlpanel.h"
#include "wall/wallvideowall.h"
#include "wall/walllocalchn.h"
#include "wall/wallpatrolprogress.h"
#include "wall/wallsceneedit.h"
#include "wall/wallscreeninfo.h"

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
    CServiceManager::GetInstance()->VideoWallGetWall(2, wall);
    page->SwitchWall(wall);
    Gallery::Settle();
    if (WallScene* canvas = page->GetCanvas(); canvas && !canvas->GetScreens().isEmpty()) {
        WallScreen* selected = canvas->GetScreens().first();
        selected->onPaneSelected(selected->GetPanes().front(), false);
        page->GetCtrlPanel()->SetCurPane(canvas->GetSelPane());
    }
    return GalleryShot(page);
}

// The wall list cannot be read: the page shows what it shows without walls.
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
    svc->VideoWallGetWall(2, wall);
    CADUCapability cap;
    svc->VideoWallGetCap(wall, cap);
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

GALLERY_SCREEN(wall_select_stream)
{
    return GalleryShot(new PlaySelectStream(Gallery::Host()));
}
