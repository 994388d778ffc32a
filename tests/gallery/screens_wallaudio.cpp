// Gallery screens of wall audio outputs: "Audio Management" with one
// channel sounding on a wall, the volume pop-up of the window bar, and the
// control room's page with a pane that outputs audio (its mark on the pane,
// the bar's audio button and the toolbar's audio management).

#include "gallery.h"
#include "testenv.h"

#include "wall/operate/wall_operateform.h"
#include "wall/canvas/wall_pane.h"
#include "wall/canvas/wall_scene.h"
#include "wall/canvas/wall_screen.h"
#include "wall/config/wallaudioinfo.h"
#include "wall/operate/wallaudiovolume.h"
#include "wall/operate/wallctrlpanel.h"

#include "ServiceManager.h"

GALLERY_SCREEN(wall_audio_management)
{
    auto* dialog = new WallAudioInfo(Gallery::Host());
    std::map<long long, std::pair<QString, bool>> channels;
    channels[101] = {QStringLiteral("Audio Out 1"), false};
    channels[102] = {QStringLiteral("Audio Out 2"), true};
    dialog->SetInfo(102, channels);
    return GalleryShot(dialog);
}

GALLERY_SCREEN(wall_audio_volume)
{
    auto* pop = new WallAudioVolume(nullptr);
    pop->SetState(true, 65);
    return GalleryShot(pop);
}

GALLERY_SCREEN(wall_page_audio)
{
    auto* page = new WallOperateForm(nullptr);
    page->resize(1200, 720);
    page->InitPage();
    CServiceManager* svc = CServiceManager::GetInstance();
    CVideoWallInfo wall;
    GALLERY_SVC(svc->VideoWallGetWall(TestEnv::SiteWall(2), wall));
    std::list<long long> channels;
    GALLERY_SVC(svc->VideoWallGetAudioOutChnlList(TestEnv::SiteWall(2), channels));
    int wndId = 0;
    CAudioOutInfo audio;
    if (!channels.empty()) {
        CVideoWallScene scene;
        GALLERY_SVC(svc->VideoWallGetCurScene(TestEnv::SiteWall(2), 1, scene));
        if (!scene.listWnd.empty()) {
            wndId = scene.listWnd.front().nWndId;
            audio.lAudioOutChnId = channels.front();
            audio.nVolume = 60;
            GALLERY_SVC(svc->VideoWallSetSubWndAudioOut(TestEnv::SiteWall(2), wndId, 0, audio));
        }
    }
    page->SwitchWall(wall);
    Gallery::Settle();
    if (WallScene* canvas = page->GetCanvas(); canvas && !canvas->GetScreens().isEmpty()) {
        WallScreen* window = canvas->GetScreens().first();
        WallPane* pane = window->GetPanes().front();
        window->onPaneSelected(pane, false);
        page->GetCtrlPanel()->SetCurPane(pane);
    }
    Gallery::Settle(200);
    // The pane's audio goes off again, so the screen is the same when built again.
    return GalleryShot(page, [page, wndId, audio] {
        CAudioOutInfo off = audio;
        if (wndId > 0)
            GALLERY_SVC(CServiceManager::GetInstance()->VideoWallDeleteSubWndAudioOut(TestEnv::SiteWall(2), wndId, 0, off));
        delete page;
    });
}
