#pragma once
// Paints the rows of the playback timeline: a band per record source with
// its recordings as bars coloured by type, the lock range and tag marks on
// the first row, the clip being cut on the playing row, and the play and tip
// lines. It draws from data the timeline panel owns and never copies it.

#include "beans/Av.h"
#include "SvcTypes.h"

#include <QtCore/QMap>
#include <QtGui/QImage>
#include <QtWidgets/QStyledItemDelegate>

class PlayBackTimelineDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit PlayBackTimelineDelegate(QObject* parent);

    void SetData(QMap<RECORD_SRC_E, RECORD_LIST>* pRecords, CHN_ID* pChn, N_TIME_T* pPlayTime, N_TIME_T* pClipBegin);
    void SetRecTags(RECORDTAG_LIST* pTags) { m_pTags = pTags; }
    void SetLockRange(N_TIME_T* pLockBegin, N_TIME_T* pLockEnd);
    void SetTimeLine(qint64 lCenter, qint64 lSpan);
    int SetPlaySrc(RECORD_SRC_E eSrc);
    void SetRecordType(int nType) { m_nRecordType = nType; }
    int GetRecordType() const { return m_nRecordType; }
    int GetHighlightRow() const { return m_nHighlightRow; }

    // x of a time in a row running from left to right; the left edge when no
    // window is set yet, so that nothing divides by a zero span.
    int TimeToX(qint64 t, int left, int right) const;
    // The colour id of a recording type.
    static int ColorOfType(int nRecordType);

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

public slots:
    void GettimeTipPos(double dX) { m_dTipX = dX; }
    // The recordings changed: every row is worked out again at its next paint.
    void ForgetRecords() { ++m_nRecordsGeneration; }

private:
    void PaintRecords(QPainter* painter, const RECORD_LIST& records, const QRect& band, int nRow) const;
    QImage RecordsLine(const RECORD_LIST& records, int left, int right) const;

    // A row's recordings as painted, kept while nothing they depend on
    // changes: a pointer move or a play-line step repaints every row and
    // would walk a day of recordings each time.
    struct PaintedRow
    {
        quint64 nGeneration = 0;
        const RECORD_LIST* pRecords = nullptr;
        size_t nCount = 0;
        qint64 lFirstBegin = 0;
        qint64 lLastEnd = 0;
        qint64 lCenter = 0;
        qint64 lSpan = 0;
        int nLeft = 0;
        int nRight = -1;
        QRgb colours[4] = {};
        QImage line; // null when no recording reaches the row
        bool bValid = false;
    };
    mutable PaintedRow m_painted[4];
    quint64 m_nRecordsGeneration = 1;

    QMap<RECORD_SRC_E, RECORD_LIST>* m_pRecords = nullptr;
    RECORDTAG_LIST* m_pTags = nullptr;
    CHN_ID* m_pChn = nullptr;
    N_TIME_T* m_pPlayTime = nullptr;
    N_TIME_T* m_pClipBegin = nullptr;
    int m_nRecordType = 21;
    N_TIME_T* m_pLockBegin = nullptr;
    N_TIME_T* m_pLockEnd = nullptr;
    int m_nHighlightRow = -1;
    qint64 m_lCenter = 0;
    qint64 m_lSpan = 0;
    double m_dTipX = -1.0;
};
