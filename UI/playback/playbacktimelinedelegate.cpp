/*
 * Paints one row of the playback timeline in layers: background, recordings, lock range, tags,
 * clip range, play position and tip line, each over the ones before. The setters store pointers to
 * data owned elsewhere, which are read again at each paint and must outlive their use here; until
 * SetData has given records and channel, a row is only logged and not drawn. SetTimeLine sets the
 * centre and span from which times become pixels. Recordings are turned into an image one pixel
 * high, kept per row and reused until something it depends on changes.
 */
#include "playbacktimelinedelegate.h"

#include "timelineview.h"

#include "core/style_sheet.h"
#include "core/syslog.h"

#include <QtCore/QHash>
#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <algorithm>
#include <vector>

namespace {

const char* const kDelegateSource = "UI/playbacktimelinedelegate";

// Ids under which the style sheet is asked for colours while painting, so a changed skin shows at
// the next paint. kMarkColor serves twice, as the fill of the lock range and the border of the
// clip range.
enum : int
{
    kTypeColorVca = 637,
    kTypeColorNormal = 638,
    kTypeColorEvent = 641,
    kTypeColorSmart = 643,
    kPlayLineColor = 644,
    kLockBorderColor = 646,
    kClipFillColor = 647,
    kGapColor = 648,
    kHighBandColor = 649,
    kBandColor = 650,
    kHighLineColor = 651,
    kLineColor = 652,
    kTagColor = 654,
    kMarkColor = 655,
};

} // namespace

PlayBackTimelineDelegate::PlayBackTimelineDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

// A day of short recordings covers each pixel many times over. The pixel
// shows the recording painted last over it, so the recordings are walked from
// the last: each pixel is coloured once, by the first that reaches it, the
// walk ends once every pixel has its colour, and the row is drawn as one line
// of pixels. The cost follows the row's width, not the number of recordings.
QImage PlayBackTimelineDelegate::RecordsLine(const RECORD_LIST& records, int left, int right) const
{
    // Both ends count: left 10 and right 109 give 100 pixels. The caller makes sure the width is
    // more than 2.
    const int width = right - left + 1;
    StyleSheet* style = StyleSheet::GetInstance();
    QHash<int, QRgb> rgb;
    QImage line(width, 1, QImage::Format_ARGB32_Premultiplied);
    line.fill(Qt::transparent);
    auto* pixels = reinterpret_cast<QRgb*>(line.scanLine(0));
    // next[x]: the first pixel from x on without a colour yet (width: none).
    std::vector<int> next(static_cast<size_t>(width) + 1);
    // At first each pixel points to itself, meaning free. The extra entry at width is never
    // coloured, so a search always ends there at the latest.
    for (int x = 0; x <= width; ++x)
        next[static_cast<size_t>(x)] = x;
    // Follows the links to the first free pixel, then points each entry it passed straight at it
    // to keep later searches short. With pixels 3, 4 and 5 coloured, next holds 4, 5 and 6 for
    // them; firstFree(3) returns 6 and sets all three to 6.
    auto firstFree = [&next](int x) {
        int root = x;
        while (next[static_cast<size_t>(root)] != root)
            root = next[static_cast<size_t>(root)];
        while (next[static_cast<size_t>(x)] != root) {
            const int up = next[static_cast<size_t>(x)];
            next[static_cast<size_t>(x)] = root;
            x = up;
        }
        return root;
    };
    // Bars never reach the first and last pixel of the row.
    int freePixels = width - 2;
    bool painted = false;
    for (auto rec = records.crbegin(); rec != records.crend() && freePixels > 0; ++rec) {
        // -1 stands for a time that is not set; such a recording has no bar.
        if (rec->nBeginTime == -1 || rec->nEndTime == -1)
            continue;
        int x1 = TimeToX(rec->nBeginTime, left, right);
        if (x1 > right)
            continue;
        // The end second belongs to the recording, so the bar runs up to the start of the next
        // second. One ending at 99 and another beginning at 100 thus meet without a gap. The value
        // is widened before the addition.
        const int x2 = TimeToX(static_cast<qint64>(rec->nEndTime) + 1, left, right);
        if (x2 < left)
            continue;
        // Short recordings are widened to the left so that they stay visible: with x2 at 201 and
        // x1 at 200, x1 becomes 196 and the bar covers the five pixels 196 to 200.
        if (x2 - x1 <= 5)
            x1 = x2 - 5;
        // From here on positions count from the row's left edge. Clipping keeps them between 1 and
        // width - 2, which is what freePixels counts and what keeps the writes inside the image.
        const int from = (x1 <= left ? left + 1 : x1) - left;
        const int to = (x2 - 1 >= right ? right - 1 : x2 - 1) - left;
        if (to < from)
            continue;
        int x = firstFree(from);
        // Recordings painted over this one already cover it completely.
        if (x > to)
            continue;
        const int color = ColorOfType(rec->nRecordType);
        auto known = rgb.constFind(color);
        // Each colour is looked up once per call and premultiplied, as the image format requires.
        if (known == rgb.constEnd())
            known = rgb.insert(color, qPremultiply(style->GetColor(color).rgba()));
        for (; x <= to; x = firstFree(x)) {
            pixels[x] = known.value();
            // Linking the pixel to its right neighbour marks it as taken. This must come before
            // the loop's firstFree(x), which would otherwise return the same pixel again.
            next[static_cast<size_t>(x)] = x + 1;
            --freePixels;
        }
        painted = true;
    }
    // A null image tells PaintRecords that there is nothing to draw.
    return painted ? line : QImage();
}

void PlayBackTimelineDelegate::PaintRecords(QPainter* painter, const RECORD_LIST& records, const QRect& band, int nRow) const
{
    const int left = band.left();
    const int right = band.right();
    // The outermost pixels are never coloured, so a width of 2 or less leaves nothing to show.
    if (right - left + 1 <= 2 || band.height() <= 0)
        return;
    // Rows beyond the size of m_painted have no slot to keep a line in, so theirs is worked out at
    // each paint.
    if (nRow < 0 || nRow >= int(sizeof(m_painted) / sizeof(m_painted[0]))) {
        const QImage line = RecordsLine(records, left, right);
        if (!line.isNull())
            painter->drawImage(QRect(left, band.top(), line.width(), band.height()), line);
        return;
    }
    // Besides the recordings themselves (told by ForgetRecords), a row's
    // line depends on the window of time shown, the row's width and the
    // skin's colours; the list's size and ends catch a list changed behind
    // the model's back.
    StyleSheet* style = StyleSheet::GetInstance();
    QRgb colours[4];
    // These are the colours ColorOfType can return. One added there has to be added here and to
    // the kept row too, or a skin change would leave the old line in place.
    const int ids[4] = {kTypeColorVca, kTypeColorNormal, kTypeColorEvent, kTypeColorSmart};
    for (int i = 0; i < 4; ++i)
        colours[i] = style->GetColor(ids[i]).rgba();
    PaintedRow& row = m_painted[nRow];
    const qint64 firstBegin = records.empty() ? 0 : records.front().nBeginTime;
    const qint64 lastEnd = records.empty() ? 0 : records.back().nEndTime;
    // The list's address is only compared, never followed, so a stale one does no harm. An empty
    // result is kept as well, as a null line.
    const bool same = row.bValid && row.nGeneration == m_nRecordsGeneration && row.pRecords == &records
                      && row.nCount == records.size() && row.lFirstBegin == firstBegin && row.lLastEnd == lastEnd
                      && row.lCenter == m_lCenter && row.lSpan == m_lSpan && row.nLeft == left && row.nRight == right
                      && std::equal(colours, colours + 4, row.colours);
    if (!same) {
        row.line = RecordsLine(records, left, right);
        row.nGeneration = m_nRecordsGeneration;
        row.pRecords = &records;
        row.nCount = records.size();
        row.lFirstBegin = firstBegin;
        row.lLastEnd = lastEnd;
        row.lCenter = m_lCenter;
        row.lSpan = m_lSpan;
        row.nLeft = left;
        row.nRight = right;
        std::copy(colours, colours + 4, row.colours);
        row.bValid = true;
    }
    // The line is one pixel high and is stretched to the height of the band.
    if (!row.line.isNull())
        painter->drawImage(QRect(left, band.top(), row.line.width(), band.height()), row.line);
}

// Play time and clip start may be null, which leaves out what depends on them; records and channel
// are required by paint.
void PlayBackTimelineDelegate::SetData(QMap<RECORD_SRC_E, RECORD_LIST>* pRecords, CHN_ID* pChn, N_TIME_T* pPlayTime,
                                       N_TIME_T* pClipBegin)
{
    m_pRecords = pRecords;
    m_pChn = pChn;
    m_pPlayTime = pPlayTime;
    m_pClipBegin = pClipBegin;
}

void PlayBackTimelineDelegate::SetLockRange(N_TIME_T* pLockBegin, N_TIME_T* pLockEnd)
{
    m_pLockBegin = pLockBegin;
    m_pLockEnd = pLockEnd;
}

// A span of 0 or less switches off everything placed by time.
void PlayBackTimelineDelegate::SetTimeLine(qint64 lCenter, qint64 lSpan)
{
    m_lCenter = lCenter;
    m_lSpan = lSpan;
}

int PlayBackTimelineDelegate::SetPlaySrc(RECORD_SRC_E eSrc)
{
    // The row returned is also the one paint highlights and draws the clip range on.
    m_nHighlightRow = TimelineView::GetRowBySrc(eSrc);
    return m_nHighlightRow;
}

int PlayBackTimelineDelegate::ColorOfType(int nRecordType)
{
    switch (nRecordType) {
    case 1:
    case 7:
    case 9:
    case 10:
        return kTypeColorEvent;
    case 6:
        return kTypeColorSmart;
    case 11:
        return kTypeColorVca;
    // Types not listed get the normal colour, so every recording has one.
    default:
        return kTypeColorNormal;
    }
}

// With centre 1000, span 200, left 0 and right 99, the window starts at 900, so 950 maps to 25 and
// 1100 to 100, one past the right edge. Times outside the window give positions outside the row;
// clipping is up to the caller.
int PlayBackTimelineDelegate::TimeToX(qint64 t, int left, int right) const
{
    if (m_lSpan <= 0)
        return left;
    const qint64 leftTime = m_lCenter - m_lSpan / 2;
    return static_cast<int>(left + static_cast<double>(t - leftTime) / m_lSpan * (right - left + 1));
}

QSize PlayBackTimelineDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const
{
    return QSize(option.rect.width(), 26);
}

void PlayBackTimelineDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (!m_pRecords || !m_pChn) {
        SYS_LOG_AT(LOG_LEVEL_INVALID, kDelegateSource, __LINE__,
                   QStringLiteral("Invalid param (pChn: %1, pRec: %2)")
                       .arg(reinterpret_cast<quintptr>(m_pChn), 0, 16)
                       .arg(reinterpret_cast<quintptr>(m_pRecords), 0, 16));
        return;
    }
    if (!index.isValid())
        return;
    StyleSheet* style = StyleSheet::GetInstance();
    const int row = index.row();
    const bool highlighted = row == m_nHighlightRow;
    const QRect full = option.rect;
    // The lowest 8 pixels form the gap to the next row: of the 26 pixels asked for by sizeHint, 18
    // remain for the band.
    QRect band = full.adjusted(0, 0, 0, -8);

    // The early returns lie above this line; one added below it would have to restore the painter
    // first.
    painter->save();
    painter->fillRect(band, style->GetColor(highlighted ? kHighBandColor : kBandColor));
    painter->setPen(QPen(style->GetColor(highlighted ? kHighLineColor : kLineColor), highlighted ? 2 : 1));
    painter->drawLine(band.left(), band.top() + 1, band.right(), band.top() + 1);
    // The band now begins on the line just drawn, so recordings cover that line where they lie.
    band.setTop(band.top() + 1);
    painter->fillRect(QRect(QPoint(full.left(), band.bottom() + 1), full.bottomRight()), style->GetColor(kGapColor));

    const int left = band.left();
    const int right = band.right();
    // Without a span there is no scale, and the play position below would divide by zero.
    if (m_lSpan > 0) {
        // constFind neither inserts a missing source nor detaches the map, so the list keeps the
        // address that PaintRecords compares.
        const auto it = m_pRecords->constFind(TimelineView::GetSrcByRow(row));
        if (it != m_pRecords->constEnd())
            PaintRecords(painter, it.value(), band, row);
        if (row == 0 && m_pLockBegin && m_pLockEnd && m_pPlayTime && *m_pLockBegin > 0 && *m_pPlayTime > 0) {
            // A lock range without an end runs to the play position, which may lie before its
            // start: start 500 and play time 400 mark 400 to 500, hence the ordering below.
            const N_TIME_T end = *m_pLockEnd > 0 ? *m_pLockEnd : *m_pPlayTime;
            const qint64 a = qMin(*m_pLockBegin, end);
            const qint64 b = qMax(*m_pLockBegin, end);
            const int xa = TimeToX(a, left, right);
            const int xb = TimeToX(b, left, right);
            if (xa < right && xb > left) {
                const int from = xa <= left ? left + 1 : xa;
                // drawRect puts its right and bottom border one pixel beyond the rectangle, so the
                // rectangle stops one short on both sides and the border stays inside the band.
                const int to = qMin(xb, right - 1) - 1;
                const QRect r(QPoint(from, band.top()), QPoint(to, band.bottom() - 1));
                painter->fillRect(r, style->GetColor(kMarkColor));
                painter->setPen(style->GetColor(kLockBorderColor));
                painter->drawRect(r);
            }
        }
        if (row == 0) {
            if (!m_pTags) {
                SYS_LOG_AT(LOG_LEVEL_INVALID, kDelegateSource, __LINE__, QStringLiteral("pRecTagMap is null"));
            } else {
                for (const CPlaybackTagInfo& tag : *m_pTags) {
                    if (tag.nTagTime == -1)
                        continue;
                    painter->fillRect(QRect(TimeToX(tag.nTagTime, left, right), band.top(), 1, band.height()), style->GetColor(kTagColor));
                }
            }
        }
        // The clip range runs between the clip start and the play position, whichever comes first,
        // and appears only on the highlighted row.
        if (highlighted && m_pClipBegin && m_pPlayTime && *m_pClipBegin > 0 && *m_pPlayTime > 0) {
            const qint64 a = qMin(*m_pClipBegin, *m_pPlayTime);
            const qint64 b = qMax(*m_pClipBegin, *m_pPlayTime);
            const int xa = TimeToX(a, left, right);
            const int xb = TimeToX(b, left, right);
            if (xa < right && xb > left) {
                const int from = xa <= left ? left + 1 : xa;
                const int to = qMin(xb, right - 1) - 1;
                const QRect r(QPoint(from, band.top() + 1), QPoint(to, band.bottom() - 1));
                painter->fillRect(r, style->GetColor(kClipFillColor));
                painter->setPen(style->GetColor(kMarkColor));
                painter->drawRect(r);
            }
        }
        if (m_pPlayTime && *m_pPlayTime != -1) {
            const qint64 leftTime = m_lCenter - m_lSpan / 2;
            // Same scale as TimeToX but one pixel further right: with centre 1000, span 200, left
            // 0 and right 99, a play time of 1000 gives 51.
            const int px = static_cast<int>(left + static_cast<double>(right - left + 1) * (*m_pPlayTime - leftTime) / m_lSpan + 1);
            if (px > left && px < right) {
                painter->setPen(QPen(style->GetColor(kPlayLineColor), 2));
                // Drawn over the full height, gap included, so that the pieces in adjoining rows
                // join into one line.
                painter->drawLine(px, full.bottom(), px, full.top());
            }
        }
    }
    // The tip position is in pixels from the row's left edge and needs no time scale, so it is
    // drawn even without a span; 0 or less draws none.
    if (m_dTipX > 0 && m_dTipX < full.width()) {
        painter->setPen(QPen(style->GetColor(kPlayLineColor), 1));
        const int x = left + static_cast<int>(m_dTipX);
        painter->drawLine(x, full.top(), x, full.bottom());
    }
    painter->restore();
}
