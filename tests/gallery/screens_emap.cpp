// Gallery screens of the electronic map: the page on the campus plan in
// review mode with a hot spot alarming and its alarm texts open, a sub map
// zoomed in with the navigator showing the part on view, the page in edit
// mode with the resource side bar, the hot spot info dialog, the map's
// playback dialog, the map and picture dialogs, the add-resources wizard
// and the batch dialog of a selected area.

#include "gallery.h"

#include "emap/mapalarmdlg.h"
#include "emap/mapdeviceaddedit.h"
#include "emap/mappicmanage.h"
#include "emap/mapselectrect.h"
#include "emap/maptreewdt.h"
#include "emap/mapzoneedit.h"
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
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTextEdit>

#include <QtWidgets/QScrollBar>
#include <QtWidgets/QSlider>

namespace {

// Names are compared exactly and the first match in the view's own order wins. Null means that no
// point of that name is on the map now shown.
MapGraphicsItem* GalleryMapItem(MapWidget* pView, const char* szName)
{
    for (MapGraphicsItem* item : pView->Items())
        if (item->oPoint.strName == szName)
            return item;
    return nullptr;
}

// The page is shown before the wait, and the wait lasts until the view reports its picture as
// shown, because callers look up items on the map straight after this returns.
MapForm* GalleryMapPage()
{
    auto* page = new MapForm(nullptr);
    page->resize(1280, 760);
    page->show();
    Gallery::Settle(600);
    MapWidget* view = page->View();
    Gallery::SettleUntil([view] { return view->IsPictureShown(); });
    return page;
}

// Two steps lead to the map: the hot zones under id 0 are the roots, and the id of the first root
// then loads the full map with its points. Without a root the result is a default map, and the
// callers' searches simply find nothing.
CEmapBean GalleryRootMap()
{
    std::list<CEmapPointBean> roots;
    GALLERY_SVC(CServiceManager::GetInstance()->EmapGetHotZone(0, roots));
    CEmapBean map;
    if (!roots.empty())
        GALLERY_SVC(CServiceManager::GetInstance()->EmapGetElement(roots.front().lId, map));
    return map;
}

} // namespace

GALLERY_SCREEN(emap_page)
{
    MapForm* page = GalleryMapPage();
    MapWidget* view = page->View();
    if (MapGraphicsItem* dome = GalleryMapItem(view, "Lobby PTZ Dome")) {
        // The alarm is raised on the linked resource, lLinkId, while showAlarmDlg below takes the
        // point's own lId. The two ids are not interchangeable.
        SimControl::InjectAlarm(ALARM_TYPE_MOTION_START, dome->oPoint.lLinkId, 1);
        Gallery::SettleUntil([view] {
            // The item is looked up by name again on each poll, and once more after the wait, so
            // no pointer from before the alarm is used if the view replaces its items meanwhile.
            MapGraphicsItem* item = GalleryMapItem(view, "Lobby PTZ Dome");
            return item && item->bAlarm;
        });
        dome = GalleryMapItem(view, "Lobby PTZ Dome");
        dome->setSelected(true);
        view->showAlarmDlg(dome->oPoint.lId);
        // The item's position goes from scene to view to screen coordinates, and the dialog is
        // then put up and to the left of it. A dome at screen point (900, 500) gives a dialog at
        // (560, 260).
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
    Gallery::SettleUntil([view] { return view->IsPictureShown(); });
    view->ZoomSlider()->setValue(400);
    // The middle is taken after the zoom, since the scroll ranges depend on the scale. A bar
    // running from 0 to 900 is set to 450.
    for (QScrollBar* bar : {view->horizontalScrollBar(), view->verticalScrollBar()})
        bar->setValue((bar->minimum() + bar->maximum()) / 2);
    Gallery::Settle(100);
    return GalleryShot(page);
}

GALLERY_SCREEN(emap_hot_spot_info)
{
    CEmapPointBean point;
    std::list<CEmapPointBean> roots;
    GALLERY_SVC(CServiceManager::GetInstance()->EmapGetHotZone(0, roots));
    CEmapBean map;
    if (!roots.empty())
        GALLERY_SVC(CServiceManager::GetInstance()->EmapGetElement(roots.front().lId, map));
    // There is no break, so the last point of that name is taken. With no match the dialog opens
    // on a default point.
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

GALLERY_SCREEN(emap_edit_mode)
{
    MapForm* page = GalleryMapPage();
    // Edit mode is entered through the button, so the page's own click handling runs. The zone is
    // looked up only afterwards and thus comes from the view as edit mode left it.
    page->EditButton()->click();
    Gallery::Settle(300);
    if (MapGraphicsItem* zone = GalleryMapItem(page->View(), "Building A"))
        zone->setSelected(true);
    return GalleryShot(page);
}

GALLERY_SCREEN(emap_zone_dialog)
{
    const CEmapBean map = GalleryRootMap();
    CEmapPointBean zone;
    for (const CEmapPointBean& p : map.lstPoints)
        if (p.strName == "Building B")
            zone = p;
    return GalleryShot(new MapZoneEdit(zone, Gallery::Host()));
}

GALLERY_SCREEN(emap_picture_management)
{
    auto* dlg = new MapPicDlg(Gallery::Host());
    // Index 1 is the second picture, so at least two entries are needed. With fewer, the dialog
    // keeps the selection it opened with.
    if (dlg->PicList()->List()->count() > 1)
        dlg->PicList()->List()->item(1)->setSelected(true);
    return GalleryShot(dlg);
}

GALLERY_SCREEN(emap_resource_wizard)
{
    const CEmapBean map = GalleryRootMap();
    CEmapPointBean zone;
    // The zone is built by hand and not read from the service: just its type and the id of the map
    // it belongs to are set.
    zone.nPointType = 1;
    zone.lMapId = map.lId;
    auto* dlg = new MapDeviceAddEdit(zone, TestEnv::DeviceId("Lobby PTZ Dome"), Gallery::Host());
    return GalleryShot(dlg);
}

GALLERY_SCREEN(emap_select_operation)
{
    QList<CEmapPointBean> points;
    // The loop's range is a member of the returned temporary, which keeps the whole map alive
    // until the loop ends. The matching points are copied into the list, so they outlast it.
    for (const CEmapPointBean& p : GalleryRootMap().lstPoints)
        if (p.nPointType == 0)
            points << p;
    return GalleryShot(new MapSelectRect(points, Gallery::Host()));
}
