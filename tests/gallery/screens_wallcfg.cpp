// Gallery screens of setting walls up: the wall dialog adding a controller
// wall and modifying the lobby wall, the splice dialog on the lobby wall, the
// wall size dialog with small-pitch LED sizes and the output resolution
// dialog; the wall pickers of the video windows and the map, and the HV
// group management.

#include "gallery.h"
#include "testenv.h"

#include "hvdevices/group_hv_import.h"
#include "wall/config/decoder_chnconfig.h"
#include "wall/config/wallconfigdlg.h"
#include "wall/config/wallinfo.h"
#include "wall/operate/wallselect.h"
#include "wall/operate/wallselectdlg.h"
#include "wall/config/wallsplitdlg.h"
#include "widgets/custombasecombobox.h"

#include "ServiceManager.h"

GALLERY_SCREEN(wall_config_add)
{
    return GalleryShot(new WallConfigDlg(1, nullptr, -1, Gallery::Host()));
}

GALLERY_SCREEN(wall_config_modify)
{
    return GalleryShot(new WallConfigDlg(0, nullptr, 1, Gallery::Host()));
}

GALLERY_SCREEN(wall_splice)
{
    CVideoWallScene scene;
    GALLERY_SVC(CServiceManager::GetInstance()->VideoWallGetCurScene(TestEnv::SiteWall(1), 0, scene));
    return GalleryShot(new WallSplitDlg(scene, 1, Gallery::Host()));
}

GALLERY_SCREEN(wall_size)
{
    CVideoWallInfo wall;
    GALLERY_SVC(CServiceManager::GetInstance()->VideoWallGetWall(TestEnv::SiteWall(2), wall));
    wall.bCustomSize = 1;
    wall.nStdScreenWidth = 1920;
    wall.nStdScreenHeight = 1080;
    wall.nLastColumnWidth = 1280;
    wall.nLastRowHeight = 720;
    CADUCapability cap;
    GALLERY_SVC(CServiceManager::GetInstance()->VideoWallGetCap(wall, cap));
    return GalleryShot(new WallInfo(wall, cap, Gallery::Host()));
}

GALLERY_SCREEN(wall_output_resolution)
{
    CVideoWallInfo wall;
    GALLERY_SVC(CServiceManager::GetInstance()->VideoWallGetWall(TestEnv::SiteWall(1), wall));
    auto* dialog = new DecoderChnConfig(Gallery::Host());
    if (!wall.mapBind.empty())
        dialog->SetChannel(wall.mapBind.begin()->second.lOutputId, wall.nResolution);
    return GalleryShot(dialog);
}

// The video window's wall picker with the lobby wall chosen.
GALLERY_SCREEN(wall_select_window)
{
    auto* dialog = new WallSelectDlg(Gallery::Host());
    if (dialog->WallCombo()->count() > 0) {
        dialog->WallCombo()->setCurrentIndex(0);
        dialog->OnSelWall(0);
    }
    return GalleryShot(dialog);
}

// The map's window for several cameras: stream and mode rows shown.
GALLERY_SCREEN(wall_play_to_wall)
{
    auto* window = new WallSelect(1, Gallery::Host());
    window->SetChannelList({1, 2});
    return GalleryShot(window);
}

GALLERY_SCREEN(wall_group_manage)
{
    return GalleryShot(new GroupHvImport(Gallery::Host()));
}
