// Gallery screens of recordings on wall windows: the record search dialog of
// a window, and the control room's page with a pane that plays a recording
// on the wall, its preview open, so the window bar shows the timeline and
// the speed.

#include "gallery.h"
#include "testenv.h"

#include "wall/canvas/wall_pane.h"
#include "wall/canvas/wall_scene.h"
#include "wall/canvas/wall_screen.h"
#include "wall/operate/wallctrlpanel.h"
#include "wall/operate/wall_operateform.h"
#include "wall/canvas/wallqueryrecord.h"
#include "wall/canvas/wallwndinfo.h"

#include "core/txt_rc.h"

#include "ServiceManager.h"

#include <QtCore/QDateTime>

GALLERY_SCREEN(wall_search_recording)
{
    auto* dlg = new WallQueryRecord(Gallery::Host());
    // The channel id packs two numbers: 1 in the upper 32 bits and 5 in the lower, giving
    // 4294967301. The unsigned 64-bit literal keeps the shift from overflowing an int.
    dlg->SetChannel(static_cast<CHN_ID>((1ULL << 32) | 5)); // the counter camera
    Gallery::Settle(300);
    return GalleryShot(dlg);
}

GALLERY_SCREEN(wall_page_playback)
{
    auto* page = new WallOperateForm(nullptr);
    page->resize(1200, 720);
    page->InitPage();
    CVideoWallInfo wall;
    CServiceManager* svc = CServiceManager::GetInstance();
    GALLERY_SVC(svc->VideoWallGetWall(TestEnv::SiteWall(2), wall));
    page->SwitchWall(wall);
    Gallery::Settle();
    WallScene* canvas = page->GetCanvas();
    // With no canvas or no windows on the wall the page is still shot, just without a selected
    // pane.
    if (canvas && !canvas->GetScreens().isEmpty()) {
        WallScreen* window = canvas->GetScreens().first();
        WallPane* pane = window->GetPanes().front();
        const CHN_ID chn = pane->GetWndInfo().lChnId;
        // The search covers the last 86400 seconds, one full day back from now, so what it finds
        // depends on when the gallery runs.
        const long long now = QDateTime::currentSecsSinceEpoch();
        std::list<CRecordBean> found;
        GALLERY_SVC(svc->AvSearchRecord(chn, RECORD_SRC_DEVICE, RECORD_TYPE_ALL, N_TIME_T(now - 86400), N_TIME_T(now), found));
        window->onPaneSelected(pane, false);
        // When nothing is found the pane is selected but never switched to playback, and front()
        // is not called on an empty list.
        if (!found.empty()) {
            QMap<RECORD_SRC_E, RECORD_LIST> records;
            records[RECORD_SRC_DEVICE] = RECORD_LIST(found.begin(), found.end());
            // The day comes from the recording and not from today: at 01:00 the search reaches
            // back to 01:00 yesterday, so the first hit may belong to the previous date.
            const QDate day = TxtRc::SwitchTimeToLocal(chn, found.front().nBeginTime, RECORD_SRC_NONE).date();
            pane->OnPreview();
            // Every hit is handed over in the map, but the span to play is that of the first one
            // alone.
            pane->PlaybackOnWall(day, records, RECORD_SRC_DEVICE, found.front().nBeginTime, found.front().nEndTime);
        }
        // The panel gets the pane after playback was requested, so the window bar is set up for a
        // pane that is already past that step.
        page->GetCtrlPanel()->SetCurPane(pane);
    }
    Gallery::Settle(200);
    // The pane goes back to live video, so the screen is the same when built again.
    return GalleryShot(page, [page] {
        WallScene* shown = page->GetCanvas();
        if (shown && !shown->GetScreens().isEmpty()) {
            WallPane* pane = shown->GetScreens().first()->GetPanes().front();
            // Taken as a copy, so the handle, sub-window and channel ids read before the stop
            // still serve the live request after it.
            const CVideoWallSceneSubWndInfo info = pane->GetWndInfo();
            CServiceManager* svc = CServiceManager::GetInstance();
            // If no recording was started, there is nothing to undo and just the page is deleted.
            if (info.nPlayType == WND_PLAY_TYPE_PLAYBACK) {
                GALLERY_SVC(svc->VideoWallStopPlayback((1LL << 32) + 2, shown->GetScreens().first()->GetWndRecord().nWndId, info.nSubWndId, info.nPlayHandle));
                CVideoWallLiveParam live;
                live.lWallId = (1LL << 32) + 2;
                live.nWndId = shown->GetScreens().first()->GetWndRecord().nWndId;
                live.nSubWndId = info.nSubWndId;
                live.lChnId = info.lChnId;
                GALLERY_SVC(svc->VideoWallRealPlay(live));
            }
        }
        delete page;
    });
}

GALLERY_SCREEN(wall_window_info)
{
    CServiceManager* svc = CServiceManager::GetInstance();
    CVideoWallScene scene;
    GALLERY_SVC(svc->VideoWallGetCurScene(TestEnv::SiteWall(2), 1, scene));
    CVideoWallSceneWndBean wnd = scene.listWnd.empty() ? CVideoWallSceneWndBean() : scene.listWnd.front();
    // A window without sub-window 0 falls back to a default record, because at(0) would throw on a
    // missing key.
    CVideoWallSceneSubWndInfo pane = wnd.mapSubWnd.count(0) ? wnd.mapSubWnd.at(0) : CVideoWallSceneSubWndInfo();
    CVideoWallWndDeCodeInfo info;
    GALLERY_SVC(svc->VideoWallGetWndDecodeInfo(TestEnv::SiteWall(2), wnd.nWndId, 0, info));
    return GalleryShot(new WallWndInfo(2, pane, info, wnd, Gallery::Host()));
}
