/*
 * Ties a one-column table to its time ruler: the header owns the visible window and passes it to
 * the delegate, while the table passes the pointer's x to the header and reads the time under it
 * back. Rows stand for record sources, and GetSrcByRow turns a row into the source that goes out
 * with the seek and preview signals. A pointer resting over a row lets the tip timer run out,
 * which looks for a recording at that time and asks for a preview. Records and locks are held by
 * pointer, so their owner must keep them alive as long as the view uses them.
 */
#include "timelineview.h"

#include "playbacktimelinedelegate.h"
#include "timelineviewheader.h"

#include "core/syslog.h"

#include <QtCore/QTimer>
#include <QtGui/QMouseEvent>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QHeaderView>

namespace {
const char* const kTimelineSource = "UI/playback_timelineform";
}

TimelineView::TimelineView(QWidget* parent) : QTableView(parent)
{
    verticalHeader()->setDefaultSectionSize(26);
    verticalHeader()->hide();
    m_pHeader = new TimeLineViewHeader(this);
    setHorizontalHeader(m_pHeader);
    m_pHeader->setHighlightSections(false);
    m_pHeader->show();
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setShowGrid(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Moves must arrive without a pressed button, because the tip, the preview and the time of a
    // click all rest on the last mouseMoveEvent.
    setMouseTracking(true);
    setAttribute(Qt::WA_MouseTracking);
    m_pDelegate = new PlayBackTimelineDelegate(this);
    setItemDelegate(m_pDelegate);

    m_pTipTimer = new QTimer(this);
    m_pTipTimer->setInterval(kTipIntervalMs);
    connect(m_pTipTimer, &QTimer::timeout, this, &TimelineView::OnTimeOut);
    connect(m_pHeader, &TimeLineViewHeader::timeLineChanged, this, &TimelineView::onTimeLineChanged);
    connect(m_pHeader, &TimeLineViewHeader::date_changed, this, &TimelineView::date_changed);
    connect(m_pHeader, &TimeLineViewHeader::sigtimeTip, m_pDelegate, &PlayBackTimelineDelegate::GettimeTipPos);
    connect(m_pHeader, &TimeLineViewHeader::click_header, this, &TimelineView::OnHeaderClicked);
    // The header set its centre and span in its own constructor, before timeLineChanged was
    // connected, so the delegate gets the first window by hand.
    m_pDelegate->SetTimeLine(static_cast<qint64>(m_pHeader->GetCenter()), m_pHeader->GetSpan());
}

// Row 0 and any row outside 1 to 3 give RECORD_SRC_CENTER. GetRowBySrc is the reverse mapping and
// sends every other source to row 0, so the two switches must change together.
RECORD_SRC_E TimelineView::GetSrcByRow(int nRow)
{
    switch (nRow) {
    case 1:
        return RECORD_SRC_DEVICE;
    case 2:
        return RECORD_SRC_BACKUP;
    case 3:
        return RECORD_SRC_LOCAL;
    default:
        return RECORD_SRC_CENTER;
    }
}

int TimelineView::GetRowBySrc(int nSrc)
{
    switch (nSrc) {
    case RECORD_SRC_DEVICE:
        return 1;
    case RECORD_SRC_BACKUP:
        return 2;
    case RECORD_SRC_LOCAL:
        return 3;
    default:
        return 0;
    }
}

void TimelineView::SetRecordData(QMap<RECORD_SRC_E, RECORD_LIST>* pRecords, CHN_ID* pChn, N_TIME_T* pPlayTime, N_TIME_T* pClipBegin)
{
    if (!m_pDelegate) {
        SYS_LOG_AT(LOG_LEVEL_FAILED, kTimelineSource, __LINE__, QStringLiteral("pDelegate is null"));
        return;
    }
    m_pDelegate->SetData(pRecords, pChn, pPlayTime, pClipBegin);
    m_pRecords = pRecords;
    m_pChn = pChn;
    m_pPlayTime = pPlayTime;
    viewport()->update();
}

// The header draws its flags from the same list that OnHeaderClicked searches, so a click is
// matched against the locks on the ruler.
void TimelineView::SetLockList(RECORDLOCK_LIST* pList)
{
    m_pLockList = pList;
    m_pHeader->SetLockList(pList);
}

bool TimelineView::IsTipTimerActive() const
{
    return m_pTipTimer->isActive();
}

void TimelineView::onTimeLineChanged(long lCenterTime, long lShowTime)
{
    m_pDelegate->SetTimeLine(lCenterTime, lShowTime);
    viewport()->update();
}

void TimelineView::OnHeaderClicked()
{
    const int t = m_pHeader->GetTipTime();
    if (!m_pLockList) {
        SYS_LOG_AT(LOG_LEVEL_FAILED, kTimelineSource, __LINE__, QStringLiteral("pLockList is null"));
        return;
    }
    // A fifth of a tick counts as a hit, so the tolerance follows the zoom: a span of 86400 with
    // 12 ticks gives 7200 / 5 = 1440 seconds either side, a span of 300 with 5 ticks gives 12.
    const int tolerance = (m_pHeader->GetSpan() / m_pHeader->GetTickCount()) / 5;
    for (CPlaybackLockInfo& lock : *m_pLockList) {
        if (lock.nBeginTime - tolerance <= t && t <= lock.nBeginTime + tolerance) {
            // The first match in list order wins, not the nearest. The receiver gets a pointer
            // into the list itself, valid only as long as that element is; a null pointer means no
            // lock is near.
            emit show_lock(&lock);
            return;
        }
    }
    emit show_lock(nullptr);
}

// The timer is not single-shot, so while the pointer rests on a recording both signals go out
// again at every interval. The position is sent before the time and source.
void TimelineView::OnTimeOut()
{
    if (!m_pRecords)
        return;
    const int t = m_pHeader->GetTipTime();
    // constFind leaves the map as it is when the source has no entry, where operator[] would
    // insert an empty list.
    const auto it = m_pRecords->constFind(m_eHoverSrc);
    if (it == m_pRecords->constEnd())
        return;
    for (const CRecordBean& rec : it.value()) {
        if (rec.IsInRange(t)) {
            emit play_record_view_change(m_previewPos);
            emit play_record_view_zoom(t, m_eHoverSrc);
            return;
        }
    }
}

void TimelineView::mousePressEvent(QMouseEvent* e)
{
    QTableView::mousePressEvent(e);
    if (!m_pDelegate) {
        SYS_LOG_AT(LOG_LEVEL_FAILED, kTimelineSource, __LINE__, QStringLiteral("pDelegate is null"));
        return;
    }
    if (e->button() != Qt::LeftButton && e->button() != Qt::RightButton)
        return;
    const QModelIndex index = indexAt(e->pos());
    if (!index.isValid()) {
        if (selectionModel())
            selectionModel()->clearCurrentIndex();
        return;
    }
    viewport()->update();
    // The time comes from the tip position stored by the last move, not from this event. Left and
    // right buttons both ask for the seek.
    if (index.column() == 0)
        emit playRecordView(m_pHeader->GetTipTime(), GetSrcByRow(index.row()));
}

void TimelineView::mouseMoveEvent(QMouseEvent* e)
{
    const QModelIndex index = indexAt(e->pos());
    if (!index.isValid()) {
        if (selectionModel())
            selectionModel()->clearCurrentIndex();
        return;
    }
    if (index.column() == 0) {
        // SetTipPos also signals the delegate, so the ruler and the rows both know the new x
        // before they are repainted.
        m_pHeader->SetTipPos(e->pos().x());
        m_pHeader->viewport()->update();
    }
    // Starting a running timer restarts its countdown, so a preview is asked for only after the
    // pointer has been still for 750 ms.
    m_pTipTimer->start(kTipIntervalMs);
    viewport()->update();
    // The pointer on the screen: the page stands the preview above it.
    m_previewPos = viewport()->mapToGlobal(e->pos());
    m_eHoverSrc = GetSrcByRow(index.row());
    emit play_record_view_hide();
    QTableView::mouseMoveEvent(e);
}

// Does not zoom itself but only reports the direction, true for a positive vertical delta. The
// base class is not called, so the table does not scroll.
void TimelineView::wheelEvent(QWheelEvent* e)
{
    emit time_line_change(e->angleDelta().y() > 0);
    e->accept();
    viewport()->update();
}

void TimelineView::leaveEvent(QEvent* e)
{
    // The header draws its tip only for an x above 0, so -1 removes it.
    m_pHeader->SetTipPos(-1);
    viewport()->update();
    m_pTipTimer->stop();
    emit play_record_view_hide();
    QTableView::leaveEvent(e);
}

RecordResultModel::RecordResultModel(TimelineView* pView, QMap<RECORD_SRC_E, RECORD_LIST>* pRecords, CHN_ID* pChn,
                                     N_TIME_T* pPlayTime, N_TIME_T* pClipBegin, QObject* parent)
    : ModelEx(nullptr, parent), m_pView(pView), m_pRecords(pRecords), m_pChn(pChn)
{
    if (m_pView) {
        m_pView->SetRecordData(pRecords, pChn, pPlayTime, pClipBegin);
        // The panel tells a new set of recordings through this model: the
        // rows the delegate keeps painted are drawn again.
        if (PlayBackTimelineDelegate* delegate = m_pView->GetDelegate()) {
            connect(this, &QAbstractItemModel::modelReset, delegate, &PlayBackTimelineDelegate::ForgetRecords);
            connect(this, &QAbstractItemModel::layoutChanged, delegate, &PlayBackTimelineDelegate::ForgetRecords);
            connect(this, &QAbstractItemModel::dataChanged, delegate, &PlayBackTimelineDelegate::ForgetRecords);
        }
    }
    headerList = {QString()};
}

int RecordResultModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : TimelineView::kRowCount;
}

int RecordResultModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 1;
}

// Empty for every role: the delegate paints from the pointers handed over in SetRecordData.
QVariant RecordResultModel::data(const QModelIndex&, int) const
{
    return QVariant();
}

// Accepts any valid index but stores nothing and emits no dataChanged.
bool RecordResultModel::setData(const QModelIndex& index, const QVariant&, int)
{
    return index.isValid();
}
