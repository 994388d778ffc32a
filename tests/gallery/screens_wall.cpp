// Gallery screens of the video wall: the wall page on the first wall of the
// site, the control-room wall's canvas with a window selected and alarming
// (title bar, marks, pane states), the window configuration dialog and the
// scene name dialog.

#include "gallery.h"

#include "wall/wall_pane.h"
#include "wall/wall_scene.h"
#include "wall/wall_screen.h"
#include "wall/wallform.h"
#include "wall/wallsceneedit.h"
#include "wall/wallscreeninfo.h"

#include "ServiceManager.h"

GALLERY_SCREEN(wall_page)
{
    auto* page = new WallForm(nullptr);
    page->resize(1200, 720);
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
