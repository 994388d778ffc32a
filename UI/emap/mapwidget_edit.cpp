// The map view in edit mode: new maps and sub maps, hot spots dropped from
// the resource side bar, editing and deleting elements; and, in review
// mode, locating an element and the batch operations on a rubber band.
// Nothing is drawn here after a change: the service's map event reloads.
#include "emap/mapwidget.h"

#include "emap/mapdeviceaddedit.h"
#include "emap/mapgraphicsitem.h"
#include "emap/mappointedit.h"
#include "emap/mapscene.h"
#include "emap/mapselectrect.h"
#include "emap/mapzoneedit.h"
#include "widgets/pop_info.h"
#include "core/notice.h"
#include "core/svc.h"
#include "core/syslog.h"
#include "framework/mymessagbox.h"

#include <QtCore/QMimeData>
#include <QtGui/QDragEnterEvent>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QScrollBar>

namespace {

// Gap in scene units between neighbouring spots of a row. AddRow gives it a sign, so a row may
// also grow to the left.
const int kRowStep = 50;
// How far inside the scene's left or right edge AddHotPoint puts a spot whose x lies beyond that
// edge.
const int kEdgeInset = 100;
// Rows of a device's resources below the device, in view pixels.
const int kVideoRowOffset = 60;
const int kAlarmInRowOffset = 120;
const int kAlarmOutRowOffset = 180;

// Reads an id from a loosely typed drag property. Text that is no number, or a property that was
// not set, gives 0 instead of an error.
qint64 ToId(const QVariant& value)
{
    bool ok = false;
    const qint64 id = value.toLongLong(&ok);
    return ok ? id : 0;
}

} // namespace

// Tells the user itself when it refuses, so callers just return. Read with the notice, layers
// count from 0: a map with nLayer 5 may still get a sub map, the seventh layer, while one with
// nLayer 6 may not.
bool MapWidget::CanAddSubMap()
{
    if (m_oMap.nLayer >= 6) {
        ShowNotice(MSG_KIND_INFO, tr("Up to seven layers of maps are allowed."));
        return false;
    }
    return true;
}

// The scene point now in the middle of the view, so it follows scroll and zoom. Fractions are cut
// toward zero (-10.7 becomes -10) because element positions are stored as whole numbers.
QPointF MapWidget::CentreInScene() const
{
    const QPointF centre = mapToScene(QPoint(width() / 2, height() / 2));
    return QPointF(static_cast<int>(centre.x()), static_cast<int>(centre.y()));
}

// Map id 0 means the new zone has no parent map, so unlike onAddArea there is no layer to check
// and no position to give.
void MapWidget::addMapBtnClick()
{
    CEmapPointBean zone;
    zone.nPointType = 1;
    zone.lMapId = 0;
    MapZoneEdit dialog(zone, this);
    dialog.exec();
}

void MapWidget::onAddArea()
{
    if (!CanAddSubMap())
        return;
    CEmapPointBean zone;
    zone.nPointType = 1;
    zone.lMapId = m_oMap.lId;
    const QPointF at = CentreInScene();
    zone.nPosX = static_cast<int>(at.x());
    zone.nPosY = static_cast<int>(at.y());
    MapZoneEdit dialog(zone, this);
    dialog.exec();
}

// Needs exactly one selected item. A second one found resets chosen to null, so that none and
// several end in the same notice.
void MapWidget::onEdit()
{
    MapGraphicsItem* chosen = nullptr;
    for (MapGraphicsItem* item : m_listItems) {
        if (!item->isSelected())
            continue;
        if (chosen) {
            chosen = nullptr;
            break;
        }
        chosen = item;
    }
    if (!chosen) {
        ShowNotice(MSG_KIND_ERROR, tr("Please select one hot zone or spot."));
        return;
    }
    // The dialog works on a copy. exec() runs an event loop in which a map event can rebuild the
    // items, so chosen must not be used once a dialog is open.
    const CEmapPointBean element = chosen->oPoint;
    if (element.nPointType != 0) {
        MapZoneEdit dialog(element, this);
        dialog.exec();
    } else {
        MapPointEdit dialog(element, this);
        dialog.exec();
    }
}

// Hot zones and hot spots are deleted by different service calls, so the selection is split into
// two lists. An empty selection is left for DelItems to report.
void MapWidget::onDel()
{
    std::list<CBatchTaskResult> zones, points;
    for (MapGraphicsItem* item : m_listItems) {
        if (!item->isSelected())
            continue;
        (item->IsHotZone() ? zones : points).push_back(CBatchTaskResult(item->oPoint.lId, 0));
    }
    DelItems(zones, points);
}

// Deletes the item handed in, whatever is selected at the time.
void MapWidget::onDelGrapItem(MapGraphicsItem* pItem)
{
    if (!pItem) {
        SYS_LOG_AT(LOG_LEVEL_FAILED, "UI/mapwidget", __LINE__, QStringLiteral("grapItem is null"));
        return;
    }
    std::list<CBatchTaskResult> zones, points;
    (pItem->IsHotZone() ? zones : points).push_back(CBatchTaskResult(pItem->oPoint.lId, 0));
    DelItems(zones, points);
}

// Common end of both delete paths. It holds ids and no item pointers, so items rebuilt while the
// question is open do no harm. Zones go first, and a failure there does not hold back the spots:
// the user can see two errors, one for each list, and one list may be gone while the other stays.
void MapWidget::DelItems(std::list<CBatchTaskResult>& listZone, std::list<CBatchTaskResult>& listPoint)
{
    if (listZone.empty() && listPoint.empty()) {
        ShowNotice(MSG_KIND_ERROR, tr("Please select at least one hot zone or spot."));
        return;
    }
    if (MyMessagBox::ShowMessage(MSGBOX_YES_NO, tr("Are you sure you want to delete it?")) != 1)
        return;
    CServiceManager* svc = Svc();
    if (!listZone.empty()) {
        // A missing service is turned into an error code, so it is reported the same way as a
        // refused delete.
        const int rc = svc ? svc->EmapDelHotZones(listZone) : kSvcMissing;
        if (rc != SVC_OK)
            ShowSvcError(rc);
    }
    if (!listPoint.empty()) {
        const int rc = svc ? svc->EmapDelHotPoints(listPoint) : kSvcMissing;
        if (rc != SVC_OK)
            ShowSvcError(rc);
    }
}

// Stores one spot on the current map and returns true only when the service took it; AddRow relies
// on that to place the next one. A failed channel lookup returns false without a message, a failed
// add shows the service's error.
bool MapWidget::AddHotPoint(COMMON_ID lChnId, bool bVideo, bool bAlarmIn, bool bAlarmOut, double dX, double dY)
{
    CServiceManager* svc = Svc();
    if (!svc)
        return false;
    CChannelBean chn;
    // The type is set before GetChnInfo is asked, and what chn holds afterwards is stored with the
    // spot. The category flags come from OnFilterMap(listType), the first that is set winning. The
    // three bool arguments count only in the device category: there bAlarmIn goes before bVideo
    // and bVideo before bAlarmOut, and all false means the device itself, as DropDevice uses it.
    if (m_bAlarmCategory)
        chn.nChnType = CHN_TYPE_ALARM_IN;
    else if (m_bAlarmOutCategory)
        chn.nChnType = CHN_TYPE_ALARM_OUT;
    else if (m_bDeviceCategory)
        chn.nChnType = bAlarmIn ? CHN_TYPE_ALARM_IN : bVideo  ? CHN_TYPE_VIDEO
                                                  : bAlarmOut ? CHN_TYPE_ALARM_OUT
                                                              : CHN_TYPE_DEVICE;
    if (svc->GetChnInfo(lChnId, chn) != SVC_OK)
        return false;
    const QRectF rect = sceneRect();
    // AddRow steps x on without looking at the edges, so a spot that has run out of the scene is
    // pulled back here. With the right edge at 960, an x of 980 becomes 860.
    if (dX > rect.right())
        dX = rect.right() - kEdgeInset;
    else if (dX < rect.left())
        dX = rect.left() + kEdgeInset;
    CEmapPointBean point;
    point.nPointType = 0;
    // lLinkId names the channel or device behind the spot. It is not the element's own lId, which
    // deleting, finding and clearing alarms work with.
    point.lLinkId = lChnId;
    point.lMapId = m_oMap.lId;
    point.nPosX = static_cast<int>(dX);
    point.nPosY = static_cast<int>(dY);
    point.strName = chn.strChnName;
    point.nChnType = chn.nChnType;
    const int rc = svc->EmapAddElement(point);
    if (rc != SVC_OK) {
        ShowSvcError(rc);
        return false;
    }
    return true;
}

// Lays spots side by side, growing toward the side with more room. In a scene from -500 to 500, a
// row begun at 200 has 300 to its right and 700 to its left, so it runs 200, 150, 100. A spot that
// could not be added does not move x, so it leaves no gap.
void MapWidget::AddRow(const QList<COMMON_ID>& listId, bool bVideo, bool bAlarmIn, bool bAlarmOut, QPointF ptStart)
{
    const QRectF rect = sceneRect();
    const double step = (rect.right() - ptStart.x()) > (ptStart.x() - rect.left()) ? kRowStep : -kRowStep;
    double x = ptStart.x();
    for (COMMON_ID id : listId)
        if (AddHotPoint(id, bVideo, bAlarmIn, bAlarmOut, x, ptStart.y()))
            x += step;
}

// Every drag is accepted, and what it carries is judged at the drop. The base class is not called,
// as it would pass the drag on to the scene.
void MapWidget::dragEnterEvent(QDragEnterEvent* event)
{
    event->setDropAction(Qt::MoveAction);
    event->accept();
}

// Qt asks again on each move; the answer has to stay yes for the drop to be delivered.
void MapWidget::dragMoveEvent(QDragMoveEvent* event)
{
    event->setDropAction(Qt::MoveAction);
    event->accept();
}

void MapWidget::dropEvent(QDropEvent* event)
{
    event->setDropAction(Qt::MoveAction);
    event->accept();
    DropPayload(event->mimeData(), event->pos());
}

// The payload travels as dynamic properties on the mime object, not as mime formats, so it must
// come from a drag within this process. A drag without these properties reads as node type 0 with
// an empty channel list and adds nothing.
void MapWidget::DropPayload(const QMimeData* pData, const QPoint& ptView)
{
    if (!pData)
        return;
    const int nodeType = pData->property("lNodeType").toInt();
    const QPointF at = mapToScene(ptView);
    const double w = m_dPicWidth;
    const double h = m_dPicHeight;
    // The scene's origin is the middle of the picture. For a picture 800 wide, x must lie between
    // -400 and 400, with the edges themselves left out.
    const bool inside = at.x() > -w / 2 && at.x() < w / 2 && at.y() > -h / 2 && at.y() < h / 2;
    if (!inside || nodeType > 20)
        return;
    const COMMON_ID id = ToId(pData->property("id"));
    // Single elements are added and done. Types 0, 2 and 20 stand for several channels and go on
    // below the switch; other types are ignored.
    switch (nodeType) {
    case 3: // video channel
    case 5: // alarm input
    case 6: // alarm output
    case 8: // alarm point
    case 9: // door
        AddHotPoint(id, true, false, false, at.x(), at.y());
        return;
    case 0:
    case 2:
    case 20:
        break;
    default:
        return;
    }
    // A device node opens the wizard only in the device category. In the other categories its
    // channel list is laid out as a row, like that of types 0 and 20.
    if (nodeType == 2 && m_bDeviceCategory) {
        DropDevice(id);
        return;
    }
    QList<COMMON_ID> ids;
    for (const QVariant& v : pData->property("chnList").toList())
        ids << ToId(v);
    AddRow(ids, true, false, false, at);
}

// Works from the middle of the view, not from the point of the drop. The layer limit is checked
// before the wizard opens, so nobody fills it in for nothing, and a cancelled wizard adds no
// spots.
void MapWidget::DropDevice(COMMON_ID lDevId)
{
    if (!CanAddSubMap())
        return;
    const QPointF centre = CentreInScene();
    CEmapPointBean zone;
    zone.nPointType = 1;
    zone.lMapId = m_oMap.lId;
    zone.nPosX = static_cast<int>(centre.x());
    zone.nPosY = static_cast<int>(centre.y());
    MapDeviceAddEdit wizard(zone, lDevId, this);
    if (wizard.exec() != QDialog::Accepted)
        return;
    QList<CHN_ID> video, alarmIn, alarmOut;
    wizard.GetCheckedChannels(video, alarmIn, alarmOut);
    // With no resource checked, the device alone goes on the map now shown.
    if (video.isEmpty() && alarmIn.isEmpty() && alarmOut.isEmpty()) {
        AddHotPoint(lDevId, false, false, false, centre.x(), centre.y());
        return;
    }
    // The new sub map opens and gets the device with its resources in rows.
    if (!LoadMap(wizard.Record().lId, false))
        return;
    RestorePosition();
    CreateItems();
    const QPoint mid(width() / 2, height() / 2);
    // AddHotPoint files spots under the current map, and mapToScene reads the current scroll and
    // zoom. Both must belong to the new sub map by now, so these calls come after loading and
    // positioning.
    const QPointF devAt = mapToScene(mid);
    AddHotPoint(lDevId, false, false, false, devAt.x(), devAt.y());
    // The row offsets are added in view pixels and mapped afterwards, so the rows look equally far
    // apart at any zoom: at a scale of 2, 60 pixels are 30 scene units.
    AddRow(video, true, false, false, mapToScene(mid + QPoint(0, kVideoRowOffset)));
    AddRow(alarmIn, false, true, false, mapToScene(mid + QPoint(0, kAlarmInRowOffset)));
    AddRow(alarmOut, false, false, true, mapToScene(mid + QPoint(0, kAlarmOutRowOffset)));
}

// Takes Ctrl+A with no further modifier. Qt does not select hidden items, so spots filtered out
// stay unselected.
void MapWidget::keyPressEvent(QKeyEvent* event)
{
    if (event->modifiers() == Qt::ControlModifier && event->key() == Qt::Key_A)
        for (MapGraphicsItem* item : m_listItems)
            item->setSelected(true);
    // Every key ends here: keys neither scroll nor zoom the map.
    event->accept();
}

// Switches between selecting with a rubber band and dragging the map. The flag is kept apart from
// the drag mode so that SetReviewMode can restore the band; mouseReleaseEvent clears it after one
// use.
void MapWidget::OnSelect(bool bSel)
{
    m_bSelectMode = bSel;
    if (bSel)
        RubberBandDragMode();
    else
        ScrollHandDragMode();
}

// Takes the filter from a list of types, where the overload without arguments builds it from the
// filter flags. It also sets the category flags that decide how DropPayload and AddHotPoint treat
// a drop, so it has to run when the category changes.
void MapWidget::OnFilterMap(QList<CHN_TYPE_E>& listType)
{
    m_listFilter.clear();
    for (CHN_TYPE_E type : listType)
        m_listFilter << type;
    m_bAlarmCategory = listType.contains(CHN_TYPE_ALARM_IN);
    m_bDeviceCategory = listType.contains(CHN_TYPE_DEVICE);
    m_bAlarmOutCategory = listType.contains(CHN_TYPE_ALARM_OUT);
    ApplyFilter();
}

void MapWidget::FindItem(COMMON_ID lPointId)
{
    // A rubber band or drag still running ends first.
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(0, 0), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    // The base class is called on purpose: this class's own mouseReleaseEvent could open the batch
    // dialog and end select mode.
    QGraphicsView::mouseReleaseEvent(&release);
    for (QGraphicsItem* item : m_pScene->selectedItems())
        item->setSelected(false);
    MapGraphicsItem* found = nullptr;
    for (MapGraphicsItem* item : m_listItems)
        if (item->oPoint.lId == lPointId) {
            found = item;
            break;
        }
    if (!found) {
        ShowNotice(MSG_KIND_INFO, tr("The channel is not added on any map."));
        return;
    }
    CServiceManager* svc = Svc();
    // A hidden spot is one the filter leaves out. The filter for its type is switched on directly
    // as well as signalled, so the spot is visible by the time it is selected, whatever listens to
    // the signal. Filters already on stay on.
    if (!found->isVisible() && svc) {
        CChannelBean chn;
        chn.nChnType = found->oPoint.nChnType;
        if (svc->GetChnInfo(found->oPoint.lLinkId, chn) == SVC_OK) {
            switch (chn.nChnType) {
            case CHN_TYPE_VIDEO:
                emit setVideoCheck(true);
                OnVideoFilter(true);
                break;
            case CHN_TYPE_ALARM_IN:
            case CHN_TYPE_ALARM_POINT:
                emit setAlarmCheck(true);
                OnAlarmFilter(true);
                break;
            case CHN_TYPE_ALARM_OUT:
                emit setAlarmOutputCheck(true);
                OnAlarmOutputFilter(true);
                break;
            case CHN_TYPE_DOOR:
                emit setDoorCheck(true);
                OnDoorFilter(true);
                break;
            case CHN_TYPE_DEVICE:
                emit setDeviceCheck(true);
                OnDeviceFilter(true);
                break;
            default:
                break;
            }
            ApplyFilter();
        }
    }
    // Must come after the filter step, since Qt refuses to select an item that is not visible.
    found->setSelected(true);
    // p is where the spot lies in the view before scrolling. The extents are the scene's size in
    // view pixels at the current zoom.
    const QPoint p = mapFromScene(QPointF(found->oPoint.nPosX, found->oPoint.nPosY));
    const QRectF rect = sceneRect();
    const int extentX = mapFromScene(QPointF(rect.right(), 0)).x() - mapFromScene(QPointF(rect.left(), 0)).x();
    const int extentY = mapFromScene(QPointF(0, rect.bottom())).y() - mapFromScene(QPointF(0, rect.top())).y();
    const int w = width();
    const int h = height();
    QScrollBar* hBar = horizontalScrollBar();
    QScrollBar* vBar = verticalScrollBar();
    // Moves the bar by the spot's distance from the middle, scaled from pixels to bar units. With
    // an extent of 2000, a view of 1000, a bar from 0 to 1000 at 300 and the spot at 700, the new
    // value is 300 - 1000 * (500 - 700) / 1000 = 500. A scene that fits the view is skipped, which
    // also keeps the divisor above zero. Near an edge the bar stops at its limit.
    if (extentX - 2 * (w / 2) > 0)
        hBar->setValue(static_cast<int>(hBar->value() - double(hBar->maximum() - hBar->minimum()) * (w / 2 - p.x()) / (extentX - 2 * (w / 2))));
    if (extentY - 2 * (h / 2) > 0)
        vBar->setValue(static_cast<int>(vBar->value() - double(vBar->maximum() - vBar->minimum()) * (h / 2 - p.y()) / (extentY - 2 * (h / 2))));
}

void MapWidget::OnClearSel()
{
    closeAllLiveWdtSlot();
}

void MapWidget::mouseReleaseEvent(QMouseEvent* event)
{
    // The base class ends the band before the batch dialog opens, so no drag is left running under
    // it. One band uses up select mode, even if it caught nothing or the dialog was cancelled.
    const bool band = dragMode() == QGraphicsView::RubberBandDrag;
    QGraphicsView::mouseReleaseEvent(event);
    if (!band || !m_bSelectMode)
        return;
    RunAreaBatch();
    emit setSelChecked(false);
    m_bSelectMode = false;
    ScrollHandDragMode();
}

// Offers the selected channel spots for one action. Devices and items without a channel type are
// left out, and if nothing remains no dialog appears.
void MapWidget::RunAreaBatch()
{
    QList<CEmapPointBean> points;
    for (MapGraphicsItem* item : m_listItems)
        if (item->isSelected() && item->nCurChnType != CHN_TYPE_DEVICE && item->nCurChnType != MapGraphicsItem::kNoChannelType)
            points << item->oPoint;
    if (points.isEmpty())
        return;
    MapSelectRect dialog(points, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const MAP_BATCH_ACTION_E action = dialog.GetBatchAction();
    // These are link ids and carry no type, so each action below also tests the item's channel
    // type before using it.
    const QList<CHN_ID> chosen = dialog.GetSelectedIds(action);
    int open = GetLiveWndCount();
    const QString tooMany = tr("Up to %1 channels of live video are allowed.").arg(MapGraphicsItem::kMaxLiveWindows);
    switch (action) {
    case MAP_BATCH_LIVE:
        // Being full from the start is told before the loop, even if no chosen item is a video
        // channel. Reaching the limit inside the loop stops there, and windows opened so far stay
        // open.
        if (open >= MapGraphicsItem::kMaxLiveWindows) {
            ShowNotice(MSG_KIND_ERROR, tooMany);
            return;
        }
        for (MapGraphicsItem* item : m_listItems) {
            if (!chosen.contains(item->oPoint.lLinkId) || item->nCurChnType != CHN_TYPE_VIDEO)
                continue;
            if (open >= MapGraphicsItem::kMaxLiveWindows) {
                ShowNotice(MSG_KIND_ERROR, tooMany);
                return;
            }
            item->preview();
            ++open;
        }
        return;
    case MAP_BATCH_PLAYBACK: {
        QList<CHN_ID> channels;
        for (MapGraphicsItem* item : m_listItems)
            if (chosen.contains(item->oPoint.lLinkId) && item->nCurChnType == CHN_TYPE_VIDEO)
                channels << item->oPoint.lLinkId;
        if (channels.isEmpty())
            return;
        ShowPlayback(channels);
        return;
    }
    // Only spots with an alarm showing are sent to the service. A failed clear is reported and the
    // loop goes on with the next spot.
    case MAP_BATCH_CLEAR_ALARM: {
        CServiceManager* svc = Svc();
        for (MapGraphicsItem* item : m_listItems) {
            if (!svc || !chosen.contains(item->oPoint.lLinkId) || item->nCurChnType != CHN_TYPE_ALARM_IN || !item->bAlarm)
                continue;
            ShowSvcFailure(svc->EmapClearAlarm(item->oPoint.lId));
            closeAlarmDlg();
        }
        return;
    }
    default:
        return;
    }
}
