// The map view in use: review and edit mode, alarms and their dialog,
// filters, selection, live windows, playback and the video wall.
#include "emap/mapwidget.h"

#include "emap/mapalarmdlg.h"
#include "emap/mapgraphicsitem.h"
#include "emap/mapplaybackdlg.h"
#include "widgets/pop_info.h"
#include "core/notice.h"
#include "core/svc.h"
#include "core/syslog.h"
#include "framework/sessionwork.h"
#include "video/widgetform.h"
#include "wall/operate/wallselect.h"

#include <QtConcurrent/QtConcurrentRun>
#include <QtCore/QTimer>
#include <QtGui/QCursor>

namespace {
// Events within this time share one refresh. The timer is not restarted by later events: with
// events at 0, 100 and 450 ms there is one refresh, at 500 ms, so a steady stream cannot put it
// off for ever.
const int kRefreshDelayMs = 500;
const int kPlaybackWidth = 1100;
const int kPlaybackHeight = 700;
} // namespace

// Switches the whole view. Entering review rebuilds the filter from the filter flags, since edit
// mode may have replaced the list, and brings back the rubber band if select mode was on. Leaving
// it closes live windows and the alarm dialog, which belong to review. Map id -1 stands for no
// map, and then the controls are hidden.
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

// The cursor is set after the drag mode because setDragMode changes the viewport's cursor itself
// when hand dragging begins or ends.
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

// Called for each alarm event; the pending flag lets the first one start the timer and the rest of
// a burst join it.
void MapWidget::DelayRefreshAlarm()
{
    if (m_bAlarmRefreshPending)
        return;
    m_bAlarmRefreshPending = true;
    QTimer::singleShot(kRefreshDelayMs, this, &MapWidget::OnRefreshAlarm);
}

// Has its own flag, so a pending alarm refresh does not swallow a channel refresh.
void MapWidget::DelayRefreshChn()
{
    if (m_bChnRefreshPending)
        return;
    m_bChnRefreshPending = true;
    QTimer::singleShot(kRefreshDelayMs, this, &MapWidget::OnRefreshChn);
}

void MapWidget::OnRefreshAlarm()
{
    // Cleared before any return. Left set, it would make DelayRefreshAlarm ignore all later
    // events.
    m_bAlarmRefreshPending = false;
    if (!m_bReviewMode || !Svc())
        return;
    ++m_nAlarmRefreshes;
    // The running pass may already have read a spot that has changed since, so one more pass is
    // noted. However many requests arrive meanwhile, they add up to a single repeat.
    if (m_pAlarmWatcher->isRunning()) {
        m_bAlarmPassAgain = true;
        return;
    }
    StartAlarmPass();
}

namespace {

// On a worker: each hot spot's open alarms, read from the service. A read
// waits while the service writes a burst of alarms; the GUI thread does not.
QHash<qint64, bool> ReadRelatedAlarms(const QVector<qint64>& vecPoints)
{
    // A point missing here means no answer, not no alarm. Without a service the hash stays empty
    // and all items keep the state they show.
    QHash<qint64, bool> alarming;
    CServiceManager* svc = Svc();
    if (!svc)
        return alarming;
    alarming.reserve(vecPoints.size());
    for (qint64 point : vecPoints) {
        std::list<long long> ids;
        // A failed read leaves the spot as it is shown.
        if (svc->EmapGetRelatedAlarm(point, ids) == 0)
            alarming.insert(point, !ids.empty());
    }
    return alarming;
}

} // namespace

// A pass reads every item's alarms once, off the GUI thread: hundreds of hot
// spots never hold it. A newer pass, or a map rebuilt meanwhile, discards an
// older pass's answer.
void MapWidget::StartAlarmPass()
{
    // The worker gets copied ids and no item pointers, because the GUI thread may rebuild the
    // items while it reads. Alarm outputs are left out here and again in OnAlarmPassRead.
    QVector<qint64> points;
    points.reserve(m_listItems.size());
    for (const MapGraphicsItem* item : qAsConst(m_listItems))
        if (item->nCurChnType != CHN_TYPE_ALARM_OUT)
            points.append(item->oPoint.lId);
    // m_nAlarmPass is the newest number, m_nAlarmPassRead the one the watcher is carrying. Both
    // are 4 after pass 4 starts; if the first has moved to 5 when the answer arrives, they differ
    // and the answer is dropped.
    m_nAlarmPassRead = ++m_nAlarmPass;
    // Taken now and captured by value, so the claim names the session in which the ids were
    // collected, not the one current when a pool thread gets free.
    const long long session = SessionWork::CurrentSession();
    m_pAlarmWatcher->setFuture(QtConcurrent::run([points, session] {
        // Needs a name: an unnamed claim would be destroyed at once instead of lasting for the
        // whole read.
        const SessionWork::Claim claim(session);
        return ReadRelatedAlarms(points);
    }));
}

void MapWidget::OnAlarmPassRead()
{
    const QHash<qint64, bool> alarming = m_pAlarmWatcher->result();
    if (m_nAlarmPassRead == m_nAlarmPass && m_bReviewMode) {
        for (MapGraphicsItem* item : qAsConst(m_listItems)) {
            if (item->nCurChnType == CHN_TYPE_ALARM_OUT)
                continue;
            // Matched by id, not by position, so items and answers need not be in the same order.
            const auto found = alarming.constFind(item->oPoint.lId);
            if (found != alarming.constEnd())
                item->SetAlarmState(found.value());
        }
    }
    // Stands outside the check above, so a repeat that was asked for also runs when this answer
    // was discarded. In edit mode the request is dropped.
    if (m_bAlarmPassAgain) {
        m_bAlarmPassAgain = false;
        if (m_bReviewMode && Svc())
            StartAlarmPass();
    }
}

void MapWidget::OnRefreshChn()
{
    m_bChnRefreshPending = false;
    for (MapGraphicsItem* item : m_listItems)
        item->UpdateIcon();
}

// The dialog is filled before it is shown. The offset puts the pointer inside it, not on its
// corner: a click at 500, 300 opens it at 480, 280.
void MapWidget::showAlarmDlg(COMMON_ID lItemId)
{
    m_pAlarmDlg->ShowPointAlarms(lItemId);
    m_pAlarmDlg->move(QCursor::pos() - QPoint(20, 20));
    m_pAlarmDlg->show();
    m_bAlarmDlgShown = true;
    m_bAlarmDlgOpened = true;
}

// The clearing loops call this once for each item, so repeated calls must stay cheap. The flags
// are reset even when there was nothing to close.
void MapWidget::closeAlarmDlg()
{
    // A pop-up hidden and idle has nothing to close; closed all the same,
    // under a hidden page, it looks through every window for the last one.
    if (!m_pAlarmDlg->isHidden() || m_pAlarmDlg->Refreshing())
        m_pAlarmDlg->close();
    m_bAlarmDlgShown = false;
    m_bAlarmDlgOpened = false;
}

// Goes through all selected alarming spots even if one fails. With three spots and the second
// refused, the first and third are cleared, one error appears and the success notice is withheld.
void MapWidget::OnClearAlarm()
{
    CServiceManager* svc = Svc();
    bool cleared = false;
    bool failed = false;
    for (MapGraphicsItem* item : m_listItems) {
        if (!item->isSelected() || !item->bAlarm || !svc)
            continue;
        // A clear that failed is told, once, and nothing claims success.
        const int rc = svc->EmapClearAlarm(item->oPoint.lId);
        if (rc != SVC_OK) {
            if (!failed)
                ShowSvcError(rc);
            failed = true;
            continue;
        }
        closeAlarmDlg();
        cleared = true;
    }
    if (failed)
        return;
    ShowNotice(MSG_KIND_INFO, cleared ? tr("Alarm cleared successfully.")
                                      : tr("Please select the hot spot(s) where an alarm is being reported."));
}

// With bShowMsg off, the clear is sent even if the item shows no alarm, and success stays silent;
// a failure is shown either way.
void MapWidget::clearAlarmSlot(MapGraphicsItem* pItem, bool bShowMsg)
{
    CServiceManager* svc = Svc();
    if (!pItem || !svc)
        return;
    if (bShowMsg && !pItem->bAlarm) {
        ShowNotice(MSG_KIND_INFO, tr("Please select the hot spot(s) where an alarm is being reported."));
        return;
    }
    // The blinking stops with the service's next map alarm event; a clear
    // that failed says so and claims nothing.
    if (ShowSvcFailure(svc->EmapClearAlarm(pItem->oPoint.lId)))
        return;
    closeAlarmDlg();
    if (bShowMsg)
        ShowNotice(MSG_KIND_INFO, tr("Alarm cleared successfully."));
}

// Rebuilds the list from the filter flags. With all flags off the list is empty, which ApplyFilter
// takes as no filter, so everything is shown. The alarm input flag covers alarm points too.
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

// Hot zones stay visible under any filter, so the way to the sub maps is not lost. Hiding an item
// also takes it out of the selection in Qt.
void MapWidget::ApplyFilter()
{
    for (MapGraphicsItem* item : m_listItems)
        item->setVisible(item->IsHotZone() || m_listFilter.isEmpty() || m_listFilter.contains(item->oPoint.nChnType));
}

// This and the next four setters store one flag and rebuild the whole list. The flags outlast a
// stay in edit mode, and SetReviewMode restores the filter from them.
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
    // Tested before the selection is cleared, so a null item leaves it as it was.
    if (!pItem) {
        SYS_LOG_AT(LOG_LEVEL_FAILED, "UI/mapwidget", __LINE__, QStringLiteral("pItem is null"));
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
        SYS_LOG_AT(LOG_LEVEL_FAILED, "UI/mapwidget", __LINE__, QStringLiteral("grapItem is null"));
        return;
    }
    // mapFromScene answers in viewport coordinates, so the viewport and not the view does the step
    // to the screen; the view's frame would shift the result.
    emit openVideo(pWnd, viewport()->mapToGlobal(mapFromScene(pItem->scenePos())));
}

// Each item is called, with or without a live window, and with a null argument, so wdtClosedSlot
// has to cope with both.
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
        // Owned by this widget and kept for later calls. It is modal but opened with show(), so
        // ShowPlayback returns while the dialog is still open.
        m_pPlaybackDlg = new MapPlaybackDlg(this);
        m_pPlaybackDlg->setModal(true);
        m_pPlaybackDlg->setMinimumSize(kPlaybackWidth, kPlaybackHeight);
    }
    m_pPlaybackDlg->SetCheckedChnList(listChn);
    // Done on each opening, so a size the user dragged it to is not kept; the minimum set above is
    // just the lower limit.
    m_pPlaybackDlg->resize(kPlaybackWidth, kPlaybackHeight);
    m_pPlaybackDlg->show();
}

// The page is closed before the dialog is hidden, and the dialog object stays for the next
// ShowPlayback. If it was never made or is already hidden, nothing happens.
void MapWidget::ClosePlaybackSlot()
{
    if (m_pPlaybackDlg && m_pPlaybackDlg->isVisible()) {
        m_pPlaybackDlg->ClosePage();
        m_pPlaybackDlg->hide();
    }
}

void MapWidget::slot_playLiveToTVWall(CHN_ID lChnId)
{
    // A named list is needed because showplayLiveOnTVWallDlg takes it by non-const reference.
    QList<CHN_ID> list{lChnId};
    showplayLiveOnTVWallDlg(list);
}

void MapWidget::showplayLiveOnTVWallDlg(QList<CHN_ID>& listChn)
{
    if (!m_pWallSelect)
        m_pWallSelect = new WallSelect(1, this);
    // The same dialog serves one channel and many, so the mode is set anew each time: 1 for two or
    // more channels, otherwise 0.
    m_pWallSelect->SetMode(listChn.size() > 1 ? 1 : 0);
    m_pWallSelect->SetChannelList(listChn);
    m_pWallSelect->show();
}
