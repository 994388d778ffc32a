// The map view in use: review and edit mode, alarms and their dialog,
// filters, selection, live windows, playback and the video wall.
#include "emap/mapwidget.h"

#include "emap/mapalarmdlg.h"
#include "emap/mapgraphicsitem.h"
#include "emap/mapplaybackdlg.h"
#include "core/pop_info.h"
#include "core/svc.h"
#include "core/syslog.h"
#include "video/widgetform.h"
#include "wall/wallselect.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QTimer>
#include <QtGui/QCursor>

namespace {
const int kRefreshDelayMs = 500;
const int kPlaybackWidth = 1100;
const int kPlaybackHeight = 700;
} // namespace

void MapWidget::SetReviewMode(bool bReview)
{
    m_bReviewMode = bReview;
    emit setBtnVisible(m_oMap.lId != -1);
    ShowMapControls(m_oMap.lId != -1);
    if (bReview) {
        OnFilterMap();
        if (m_bSelectMode)
            RubberBandDragMode();
        else
            ScrollHandDragMode();
    } else {
        ScrollHandDragMode();
        closeAllLiveWdtSlot();
        closeAlarmDlg();
    }
    for (MapGraphicsItem* item : m_listItems)
        item->setReviewMode(bReview);
}

void MapWidget::RubberBandDragMode()
{
    setDragMode(QGraphicsView::RubberBandDrag);
    viewport()->setCursor(Qt::ArrowCursor);
}

void MapWidget::ScrollHandDragMode()
{
    setDragMode(QGraphicsView::ScrollHandDrag);
    viewport()->setCursor(Qt::ClosedHandCursor);
}

void MapWidget::DelayRefreshAlarm()
{
    if (m_bAlarmRefreshPending)
        return;
    m_bAlarmRefreshPending = true;
    QTimer::singleShot(kRefreshDelayMs, this, &MapWidget::OnRefreshAlarm);
}

void MapWidget::DelayRefreshChn()
{
    if (m_bChnRefreshPending)
        return;
    m_bChnRefreshPending = true;
    QTimer::singleShot(kRefreshDelayMs, this, &MapWidget::OnRefreshChn);
}

void MapWidget::OnRefreshAlarm()
{
    m_bAlarmRefreshPending = false;
    if (!m_bReviewMode || !Svc())
        return;
    ++m_nAlarmRefreshes;
    m_nAlarmPassNext = 0;
    ContinueAlarmPass(++m_nAlarmPass);
}

// A pass reads every item's alarms once, in slices of a few milliseconds:
// hundreds of hot spots never hold the GUI thread for the whole pass. A
// newer pass, or a map rebuilt meanwhile, ends an older one.
void MapWidget::ContinueAlarmPass(int nPass)
{
    CServiceManager* svc = Svc();
    if (nPass != m_nAlarmPass || !m_bReviewMode || !svc)
        return;
    QElapsedTimer clock;
    clock.start();
    while (m_nAlarmPassNext < m_listItems.size()) {
        MapGraphicsItem* item = m_listItems.at(m_nAlarmPassNext++);
        if (item->nCurChnType != CHN_TYPE_ALARM_OUT) {
            std::list<long long> ids;
            svc->EmapGetRelatedAlarm(item->oPoint.lId, ids);
            item->SetAlarmState(!ids.empty());
        }
        if (clock.elapsed() >= kAlarmSliceMs && m_nAlarmPassNext < m_listItems.size()) {
            QTimer::singleShot(0, this, [this, nPass] { ContinueAlarmPass(nPass); });
            return;
        }
    }
}

void MapWidget::OnRefreshChn()
{
    m_bChnRefreshPending = false;
    for (MapGraphicsItem* item : m_listItems)
        item->UpdateIcon();
}

void MapWidget::showAlarmDlg(COMMON_ID lItemId)
{
    m_pAlarmDlg->ShowPointAlarms(lItemId);
    m_pAlarmDlg->move(QCursor::pos() - QPoint(20, 20));
    m_pAlarmDlg->show();
    m_bAlarmDlgShown = true;
    m_bAlarmDlgOpened = true;
}

void MapWidget::closeAlarmDlg()
{
    m_pAlarmDlg->close();
    m_bAlarmDlgShown = false;
    m_bAlarmDlgOpened = false;
}

void MapWidget::OnClearAlarm()
{
    CServiceManager* svc = Svc();
    bool cleared = false;
    for (MapGraphicsItem* item : m_listItems) {
        if (!item->isSelected() || !item->bAlarm || !svc)
            continue;
        svc->EmapClearAlarm(item->oPoint.lId);
        closeAlarmDlg();
        cleared = true;
    }
    PopInfo::GetInstance()->ShowMsg(PopMsg(1, cleared ? tr("Alarm cleared successfully.")
                                                      : tr("Please select the hot spot(s) where an alarm is being reported.")));
}

void MapWidget::clearAlarmSlot(MapGraphicsItem* pItem, bool bShowMsg)
{
    CServiceManager* svc = Svc();
    if (!pItem || !svc)
        return;
    if (bShowMsg && !pItem->bAlarm) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(1, tr("Please select the hot spot(s) where an alarm is being reported.")));
        return;
    }
    // The blinking stops with the service's next map alarm event.
    svc->EmapClearAlarm(pItem->oPoint.lId);
    closeAlarmDlg();
    if (bShowMsg)
        PopInfo::GetInstance()->ShowMsg(PopMsg(1, tr("Alarm cleared successfully.")));
}

void MapWidget::OnFilterMap()
{
    m_listFilter.clear();
    if (m_bFilterAlarmIn)
        m_listFilter << CHN_TYPE_ALARM_IN << CHN_TYPE_ALARM_POINT;
    if (m_bFilterDoor)
        m_listFilter << CHN_TYPE_DOOR;
    if (m_bFilterVideo)
        m_listFilter << CHN_TYPE_VIDEO;
    if (m_bFilterDevice)
        m_listFilter << CHN_TYPE_DEVICE;
    if (m_bFilterAlarmOut)
        m_listFilter << CHN_TYPE_ALARM_OUT;
    ApplyFilter();
}

void MapWidget::ApplyFilter()
{
    for (MapGraphicsItem* item : m_listItems)
        item->setVisible(item->IsHotZone() || m_listFilter.isEmpty() || m_listFilter.contains(item->oPoint.nChnType));
}

void MapWidget::OnAlarmFilter(bool bOn)
{
    m_bFilterAlarmIn = bOn;
    OnFilterMap();
}

void MapWidget::OnAlarmOutputFilter(bool bOn)
{
    m_bFilterAlarmOut = bOn;
    OnFilterMap();
}

void MapWidget::OnVideoFilter(bool bOn)
{
    m_bFilterVideo = bOn;
    OnFilterMap();
}

void MapWidget::OnDoorFilter(bool bOn)
{
    m_bFilterDoor = bOn;
    OnFilterMap();
}

void MapWidget::OnDeviceFilter(bool bOn)
{
    m_bFilterDevice = bOn;
    OnFilterMap();
}

void MapWidget::selectOneSlot(MapGraphicsItem* pItem)
{
    if (!pItem) {
        SYS_LOG_AT(4, "UI/mapwidget", __LINE__, QStringLiteral("pItem is null"));
        return;
    }
    for (MapGraphicsItem* item : m_listItems)
        item->setSelected(false);
    pItem->setSelected(true);
}

int MapWidget::GetLiveWndCount() const
{
    int count = 0;
    for (const MapGraphicsItem* item : m_listItems)
        count += item->pLiveWnd != nullptr;
    return count;
}

void MapWidget::openVideoSlot(WidgetForm* pWnd, MapGraphicsItem* pItem)
{
    if (!pItem) {
        SYS_LOG_AT(4, "UI/mapwidget", __LINE__, QStringLiteral("grapItem is null"));
        return;
    }
    emit openVideo(pWnd, viewport()->mapToGlobal(mapFromScene(pItem->scenePos())));
}

void MapWidget::closeAllLiveWdtSlot()
{
    for (MapGraphicsItem* item : m_listItems)
        item->wdtClosedSlot(nullptr);
}

void MapWidget::OnUpdateCloseAll()
{
    emit updateCloseAll(GetLiveWndCount() > 0);
}

void MapWidget::playbackVideo(CHN_ID lChnId)
{
    ShowPlayback(QList<CHN_ID>{lChnId});
}

void MapWidget::ShowPlayback(const QList<CHN_ID>& listChn)
{
    // Made on first use: it holds a whole playback page.
    if (!m_pPlaybackDlg) {
        m_pPlaybackDlg = new MapPlaybackDlg(this);
        m_pPlaybackDlg->setModal(true);
        m_pPlaybackDlg->setMinimumSize(kPlaybackWidth, kPlaybackHeight);
    }
    m_pPlaybackDlg->SetCheckedChnList(listChn);
    m_pPlaybackDlg->resize(kPlaybackWidth, kPlaybackHeight);
    m_pPlaybackDlg->show();
}

void MapWidget::ClosePlaybackSlot()
{
    if (m_pPlaybackDlg && m_pPlaybackDlg->isVisible()) {
        m_pPlaybackDlg->ClosePage();
        m_pPlaybackDlg->hide();
    }
}

void MapWidget::slot_playLiveToTVWall(CHN_ID lChnId)
{
    QList<CHN_ID> list{lChnId};
    showplayLiveOnTVWallDlg(list);
}

void MapWidget::showplayLiveOnTVWallDlg(QList<CHN_ID>& listChn)
{
    if (!m_pWallSelect)
        m_pWallSelect = new WallSelect(1, this);
    m_pWallSelect->SetMode(listChn.size() > 1 ? 1 : 0);
    m_pWallSelect->SetChannelList(listChn);
    m_pWallSelect->show();
}
