/*
 * Draws the time ruler and keeps the window it shows, held as a centre and a span in seconds.
 * Zooming, stepping, dragging and a new time base all move the centre, limit it to the day through
 * LimitCenterTime and end in Changed, which renews the label shift, repaints and tells the table.
 * Positions are kept in the channel's stamps; ToShown and ToStamp convert to and from the base
 * used for labels and dates. The tip is stored as an x position, so the time it stands for changes
 * with the window.
 */
#include "timelineviewheader.h"

#include "core/style_sheet.h"
#include "core/svc.h"

#include "CommonUtil.h"
#include "ShownTime.h"
#include "SvcConfigIds.h"

#include <QtCore/QDateTime>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>

#include <cmath>

namespace {

enum : int
{
    kRulerTickColor = 632,
    kRulerLabelColor = 633,
    kRulerBackColor = 634,
    kRulerTipTextColor = 635,
    kRulerRemarkFill = 636,
};

const int kSrcLocalFiles = RECORD_SRC_LOCAL;

// Built from the local date and time instead of midnight plus 43200, so it is still noon on a day
// when the clocks change.
int NoonOf(const QDate& oDate)
{
    return static_cast<int>(QDateTime(oDate, QTime(12, 0, 0), Qt::LocalTime).toSecsSinceEpoch());
}

} // namespace

// The two tables are read with the same index and must stay in step. Each span divides evenly by
// its tick count (300 / 5 = 60 seconds, 86400 / 12 = 7200), which the integer divisions in
// stepping and painting rely on.
const int TimeLineViewHeader::kSpans[kLevelCount] = {300, 600, 1200, 3600, 7200, 14400, 28800, 43200, 57600, 72000, 86400};
const int TimeLineViewHeader::kTicks[kLevelCount] = {5, 10, 10, 6, 4, 8, 8, 12, 8, 10, 12};

TimeLineViewHeader::TimeLineViewHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent)
{
    setFixedHeight(21);
    m_nSpan = kSpans[kLevelCount - 1];
    m_nTicks = kTicks[kLevelCount - 1];
    m_oDate = QDate::currentDate();
    m_dCenter = NoonOf(m_oDate);
    setMouseTracking(true);
    setCursor(Qt::OpenHandCursor);
}

// Device times arrive on this machine's clock scale (the service converts
// them), so ticks fall on whole units of the local clock in both modes.
qint64 TimeLineViewHeader::LocalZoneOffset()
{
    // The zone counts in hours: zone 2 with daylight saving gives 3600 + 7200 = 10800.
    return static_cast<qint64>(CCommonUtil::GetDST() == 1 ? 3600 : 0) + static_cast<qint64>(CCommonUtil::GetTimeZone()) * 3600;
}

int TimeLineViewHeader::SectionWidth() const
{
    // Falls back to the widget's width while the header has no section or a section of zero width.
    const int w = count() > 0 ? sectionSize(0) : width();
    return w > 0 ? w : width();
}

void TimeLineViewHeader::SetZoomLevel(int nLevel)
{
    if (nLevel < 0 || nLevel >= kLevelCount)
        return;
    const int newSpan = kSpans[nLevel];
    const int w = SectionWidth();
    if (m_dTipX > 0 && m_dTipX < w && w > 0) {
        const double d = m_dTipX - w / 2.0;
        // Keeps the time under the tip in place. With a width of 1000, the tip at 750 and the span
        // going from 7200 to 3600, the centre moves by 250 * 3600 / 1000 = 900; the tip was 1800
        // after the old centre and is 900 after the new one, the same time. Without a tip inside
        // the section the zoom is about the centre.
        m_dCenter = std::trunc(m_dCenter + d * (m_nSpan - newSpan) / w);
    }
    m_nSpan = newSpan;
    m_nTicks = kTicks[nLevel];
    LimitCenterTime();
    Changed();
}

// The ruler counts in the channel's stamps (what rows, locks and the play
// position carry) and labels them in the shown base; a new channel keeps the
// instant in the centre when it lies in the day asked for.
void TimeLineViewHeader::SetTimeBase(CHN_ID lChn, const QDate& oDate, bool bCentreOnDate, int nRecordSrc)
{
    // The old centre must become a real instant first, while m_oDevCfg and m_nSrc still describe
    // the old channel; further down it is converted again with the new ones. Local files need no
    // conversion in either direction.
    const int previous = static_cast<int>(m_dCenter);
    QDateTime instant = m_nSrc == kSrcLocalFiles ? QDateTime::fromSecsSinceEpoch(previous) : QDateTime();
    if (!instant.isValid()) {
        int t = previous;
        CCommonUtil::SwitchTimeToLocal(m_oDevCfg, t);
        instant = QDateTime::fromSecsSinceEpoch(t);
    }
    m_labelCache.clear(); // the zone may have changed since
    CServiceManager* svc = Svc();
    CDevTimeCfg cfg;
    CServiceParam param;
    if (svc) {
        // Without a channel (-1) the timeline is on this machine's clock.
        if (lChn > 0)
            ShowSvcFailure(svc->DevGetTimeCfg(lChn, cfg));
        ShowSvcFailure(svc->GetSysConfig(SYS_CFG_SERVICE, &param));
    }
    m_oDevCfg = cfg;
    m_bDevTime = param.nUseDevTime != 0;
    m_nSrc = nRecordSrc;
    m_oDate = oDate;
    m_lZoneOffset = LocalZoneOffset();
    int b = 0;
    int e = 0;
    // DayBounds reads the date, source and device configuration, so it has to follow their
    // assignment.
    DayBounds(b, e);
    int t = static_cast<int>(instant.toSecsSinceEpoch());
    if (m_nSrc != kSrcLocalFiles)
        CCommonUtil::SwitchTimeToDev(m_oDevCfg, t);
    if (bCentreOnDate || t < b || t > e)
        t = ToStamp(NoonOf(oDate));
    m_dCenter = t;
    LimitCenterTime();
    Changed();
}

bool TimeLineViewHeader::IsDevTime() const
{
    return m_bDevTime && m_oDevCfg.IsValid();
}

int TimeLineViewHeader::ToShown(int nStamp) const
{
    return CShownTime::StampToShown(m_oDevCfg, m_bDevTime ? 1 : 0, nStamp, m_nSrc);
}

int TimeLineViewHeader::ToStamp(int nShown) const
{
    return CShownTime::ShownToStamp(m_oDevCfg, m_bDevTime ? 1 : 0, nShown, m_nSrc);
}

// The viewed date's first and last second in stamps.
void TimeLineViewHeader::DayBounds(int& nBegin, int& nEnd) const
{
    nBegin = ToStamp(static_cast<int>(QDateTime(m_oDate, QTime(0, 0)).toSecsSinceEpoch()));
    // Takes the next midnight less one second instead of adding 86399, because a day with a clock
    // change is not 24 hours long.
    nEnd = ToStamp(static_cast<int>(QDateTime(m_oDate.addDays(1), QTime(0, 0)).toSecsSinceEpoch())) - 1;
}

void TimeLineViewHeader::SetPlayPos(int nTime)
{
    m_nPlayPos = nTime;
    viewport()->update();
}

void TimeLineViewHeader::SetTipPos(int nX)
{
    // Only stores and signals the position; the caller has to repaint the ruler.
    m_dTipX = nX;
    emit sigtimeTip(m_dTipX);
}

int TimeLineViewHeader::GetTipTime() const
{
    const int w = SectionWidth();
    if (w <= 0)
        return GetBeginTime();
    // Scales x linearly over the window: with a span of 86400, a width of 1000 and the tip at 250,
    // the result is the centre - 43200 + 21600, so 06:00 when the centre is noon.
    return static_cast<int>(m_dCenter - m_nSpan / 2 + static_cast<double>(m_nSpan) * m_dTipX / w);
}

int TimeLineViewHeader::GetBeginTime() const
{
    return static_cast<int>(m_dCenter - m_nSpan / 2);
}

void TimeLineViewHeader::onClickLeft()
{
    // Moves by one tick, for example 7200 seconds at the widest zoom.
    m_dCenter -= m_nSpan / m_nTicks;
    LimitCenterTime();
    CheckDayChange();
}

void TimeLineViewHeader::onClickRight()
{
    m_dCenter += m_nSpan / m_nTicks;
    LimitCenterTime();
    CheckDayChange();
}

// Holds the window's edges to the viewed day: with a span of 3600 the centre stops 1800 seconds
// from either end. When m_bCrossDay is set the centre may leave the day, and CheckDayChange then
// turns that into a new date.
void TimeLineViewHeader::LimitCenterTime()
{
    if (m_bCrossDay)
        return;
    int b = 0;
    int e = 0;
    DayBounds(b, e);
    const int h = m_nSpan / 2;
    if (b > m_dCenter - h)
        m_dCenter = b + h;
    else if (m_dCenter + h > e)
        m_dCenter = e - h;
}

// Moves the date by one day per call, however far the centre went, and leaves the centre alone.
// date_changed goes out before the timeLineChanged sent by Changed.
void TimeLineViewHeader::CheckDayChange()
{
    int b = 0;
    int e = 0;
    DayBounds(b, e);
    if (m_dCenter < b) {
        m_oDate = m_oDate.addDays(-1);
        emit date_changed(m_oDate);
    } else if (m_dCenter > e) {
        m_oDate = m_oDate.addDays(1);
        emit date_changed(m_oDate);
    }
    Changed();
}

void TimeLineViewHeader::Changed()
{
    // One shift for the whole window: the base's offset at the centre.
    m_nShownShift = ToShown(static_cast<int>(m_dCenter)) - static_cast<int>(m_dCenter);
    viewport()->update();
    emit timeLineChanged(static_cast<long>(m_dCenter), m_nSpan);
}

// Takes a time already in the shown base, unlike TipText, which converts a stamp itself. The text
// depends on the zone as well as on the key, so the cache has to be emptied when the zone may
// change.
QString TimeLineViewHeader::LabelText(int nTime) const
{
    const auto known = m_labelCache.constFind(nTime);
    if (known != m_labelCache.constEnd())
        return known.value();
    if (m_labelCache.size() >= 512) // a day of the finest ticks is far fewer; zooming and scrolling add more
        m_labelCache.clear();
    const std::string s = CCommonUtil::GetLocalTimeString2(nTime);
    return *m_labelCache.insert(nTime, QString::fromLatin1(s.c_str()));
}

QString TimeLineViewHeader::TipText(int nTime) const
{
    const std::string s = CCommonUtil::GetLocalTimeString4(ToShown(nTime));
    return QString::fromLatin1(s.c_str());
}

void TimeLineViewHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    StyleSheet* style = StyleSheet::GetInstance();
    painter->fillRect(rect, style->GetColor(kRulerBackColor));
    if (logicalIndex != 0)
        return;
    painter->save();
    const int left = rect.left();
    const int right = rect.right();
    const int top = rect.top();
    const int bottom = rect.bottom();
    const int W = right - left + 1;
    const int N = m_nTicks;
    const int S = m_nSpan;
    const double C = m_dCenter;
    const qint64 Z = m_lZoneOffset;
    const int px = W / N;
    const int st = S / N;
    const int h = S / 2;
    // With the zone offset added, whole multiples of the tick step are whole units of the local
    // clock: at an offset of 3600, local midnight 82800 becomes 86400, which is 12 * 7200. L and R
    // bound the window for locks and the play position, which are stamps; Ls and Rs do so for the
    // ticks.
    const double L = C - h + Z;
    const double R = C + h + Z;
    // Ticks fall on whole units of the shown clock and are labelled with it.
    const double Cs = C + m_nShownShift;
    const double Ls = Cs - h + Z;
    const double Rs = Cs + h + Z;

    const QColor tickColor = style->GetColor(kRulerTickColor);
    const QColor labelColor = style->GetColor(kRulerLabelColor);
    // The range may run past both edges because of the truncation and the added 1; ticks outside
    // the section are skipped below.
    for (qint64 k = static_cast<qint64>(Ls / st); k <= static_cast<qint64>(Rs / st + 1); ++k) {
        // Places a tick by its distance from the centre in ticks: one that equals the centre time
        // falls on left + W / 2, and the next stands px further right.
        const int x = static_cast<int>(left + W / 2 + px * (k - static_cast<double>(Z) / st - Cs / st));
        if (x < left || x > right)
            continue;
        painter->setPen(tickColor);
        painter->drawLine(x, top + 15, x, top + 1);
        painter->setPen(labelColor);
        painter->drawText(QRect(x + 4, top - 1, 60, 14), Qt::AlignLeft | Qt::AlignVCenter,
                          LabelText(static_cast<int>(k * st - Z)));
    }
    painter->setPen(tickColor);
    painter->drawLine(left, top + 15, right, top + 15);

    // Collected in the loop and drawn after it, so no later flag covers the remark. Where flags
    // overlap under the pointer, the last one in the list gives the text.
    QString hoverText;
    int anchor = 0;
    if (m_pLockList) {
        const QPixmap flag(QStringLiteral(":/pic/status/lock_flag.png"));
        for (const CPlaybackLockInfo& lock : *m_pLockList) {
            const double b = static_cast<double>(lock.nBeginTime) + Z;
            if (lock.nBeginTime <= 0 || b < L || b > R)
                continue;
            const int x = static_cast<int>(left + W * (b - L) / S + 1);
            if (x < left || x >= right)
                continue;
            painter->drawPixmap(QRect(x, bottom - 9, 10, 9), flag);
            if (QRect(QPoint(x + 2, bottom - 7), QPoint(x + 11, bottom + 1)).contains(m_lastPos)) {
                hoverText = QString::fromStdString(lock.strRemarks);
                anchor = x;
            }
        }
    }
    // A play position of 0 or less draws no marker.
    if (m_nPlayPos > 0) {
        const double p = static_cast<double>(m_nPlayPos) + Z;
        if (p >= L && p <= R) {
            const int x = static_cast<int>(left + W * (p - L) / S + 1);
            if (x >= left && x < right)
                painter->drawPixmap(QRect(x - 4, bottom - 4, 8, 4), QPixmap(QStringLiteral(":/piccommon/timeline/timepoint.png")));
        }
    }
    painter->setPen(style->GetColor(kRulerTipTextColor));
    if (!hoverText.isEmpty()) {
        const int textWidth = QFontMetrics(font()).boundingRect(hoverText).width();
        const QRect box(QPoint(anchor + 15, top - 3), QPoint(anchor + 15 + textWidth + 3, top + 17));
        painter->fillRect(box, style->GetColor(kRulerRemarkFill));
        // A remark takes the place of the time tip; the two are never drawn together.
        painter->drawText(box, Qt::AlignLeft | Qt::AlignVCenter, hoverText);
    } else if (m_dTipX > 0 && m_dTipX < W) {
        const QRect tip(static_cast<int>(left + m_dTipX - 50), top - 3, 100, 23);
        painter->drawPixmap(tip, QPixmap(QStringLiteral(":/piccommon/timeline/timetip.png")));
        painter->drawText(tip, Qt::AlignCenter, TipText(static_cast<int>(C - h + S * m_dTipX / W)));
    }
    painter->restore();
}

void TimeLineViewHeader::mousePressEvent(QMouseEvent* e)
{
    QHeaderView::mousePressEvent(e);
    // Sets the point from which the first move of a drag is measured.
    m_lastPos = e->pos();
    emit click_header();
}

void TimeLineViewHeader::mouseMoveEvent(QMouseEvent* e)
{
    QHeaderView::mouseMoveEvent(e);
    const int w = SectionWidth();
    if (e->buttons() & Qt::LeftButton) {
        setCursor(Qt::ClosedHandCursor);
        if (w > 0) {
            const int m = e->pos().x() - m_lastPos.x();
            // Dragging right shows earlier times: 100 pixels on a width of 1000 with a span of
            // 3600 move the centre back by 360 seconds. The centre is a double, so moves worth
            // less than a second still add up.
            m_dCenter += -static_cast<double>(m_nSpan) * m / w;
            LimitCenterTime();
            CheckDayChange();
        }
    } else {
        setCursor(Qt::OpenHandCursor);
    }
    // Has to come after the drag distance is taken. paintSection also uses this position to find
    // the flag under the pointer, which is why a move without a button repaints too.
    m_lastPos = e->pos();
    viewport()->update();
}

void TimeLineViewHeader::mouseReleaseEvent(QMouseEvent* e)
{
    QHeaderView::mouseReleaseEvent(e);
    setCursor(Qt::OpenHandCursor);
}
