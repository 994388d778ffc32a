#pragma once
// Paints the rows of the playback timeline: a band per record source with
// its recordings as bars coloured by type, the lock range and tag marks on
// the first row, the clip being cut on the playing row, and the play and tip
// lines. It draws from data the timeline panel owns and never copies it.

#include "beans/Av.h"
#include "SvcTypes.h"

#include <QtCore/QMap>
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

private:
    void PaintRecords(QPainter* painter, const RECORD_LIST& records, const QRect& band) const;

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
