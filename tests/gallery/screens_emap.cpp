// Gallery screens of the electronic map: the page on the campus plan in
// review mode with a hot spot alarming and its alarm texts open, a sub map
// zoomed in with the navigator showing the part on view, the hot spot info
// dialog and the map's playback dialog.

#include "gallery.h"

#include "emap/mapalarmdlg.h"
#include "emap/mapform.h"
#include "emap/mapgraphicsitem.h"
#include "emap/mapplaybackdlg.h"
#include "emap/mappointedit.h"
#include "emap/mapwidget.h"

#include "ServiceManager.h"
#include "SimControl.h"
#include "SvcTypes.h"
#include "testenv.h"

#include <QtGui/QTextDocument>
#include <QtWidgets/QTextEdit>

#include <QtWidgets/QScrollBar>
#include <QtWidgets/QSlider>

namespace {

MapGraphicsItem* GalleryMapItem(MapWidget* pView, const char* szName)
{
    for (MapGraphicsItem* item : pView->Items())
        if (item->oPoint.strName == szName)
            return item;
    return nullptr;
}

MapForm* GalleryMapPage()
{
    auto* page = new MapForm(nullptr);
    page->resize(1280, 760);
    page->show();
    Gallery::Settle(600);
    return page;
}

} // namespace

GALLERY_SCREEN(emap_page)
{
    MapForm* page = GalleryMapPage();
    MapWidget* view = page->View();
    if (MapGraphicsItem* dome = GalleryMapItem(view, "Lobby PTZ Dome")) {
        SimControl::InjectAlarm(ALARM_TYPE_MOTION_START, dome->oPoint.lLinkId, 1);
        Gallery::SettleUntil([view] {
            MapGraphicsItem* item = GalleryMapItem(view, "Lobby PTZ Dome");
            return item && item->bAlarm;
        });
        dome = GalleryMapItem(view, "Lobby PTZ Dome");
        dome->setSelected(true);
        view->showAlarmDlg(dome->oPoint.lId);
        view->AlarmDialog()->move(view->mapToGlobal(view->mapFromScene(dome->scenePos())) + QPoint(-340, -240));
        Gallery::SettleUntil([view] { return view->AlarmDialog()->Text()->document()->blockCount() > 0
                                              && !view->AlarmDialog()->Text()->toPlainText().isEmpty(); });
    }
    return GalleryShot(page);
}

GALLERY_SCREEN(emap_sub_map)
{
    MapForm* page = GalleryMapPage();
    MapWidget* view = page->View();
    if (MapGraphicsItem* zone = GalleryMapItem(view, "Building A"))
        view->goToSelfMap(zone->oPoint.lId);
    view->ZoomSlider()->setValue(400);
    for (QScrollBar* bar : {view->horizontalScrollBar(), view->verticalScrollBar()})
        bar->setValue((bar->minimum() + bar->maximum()) / 2);
    Gallery::Settle(100);
    return GalleryShot(page);
}

GALLERY_SCREEN(emap_hot_spot_info)
{
    CEmapPointBean point;
    std::list<CEmapPointBean> roots;
    CServiceManager::GetInstance()->EmapGetHotZone(0, roots);
    CEmapBean map;
    if (!roots.empty())
        CServiceManager::GetInstance()->EmapGetElement(roots.front().lId, map);
    for (const CEmapPointBean& p : map.lstPoints)
        if (p.strName == "Gate LPR Camera")
            point = p;
    return GalleryShot(new MapPointEdit(point, Gallery::Host()));
}

GALLERY_SCREEN(emap_playback)
{
    auto* dlg = new MapPlaybackDlg(Gallery::Host());
    dlg->setMinimumSize(1100, 700);
    dlg->SetCheckedChnList(QList<CHN_ID>{TestEnv::ChannelId(TestEnv::DeviceId("Gate LPR Camera"), 0, 1)});
    dlg->resize(1100, 700);
    return GalleryShot(dlg);
}
