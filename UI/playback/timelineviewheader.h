#pragma once
// The time ruler over the playback timeline's rows. It owns the time window
// the whole timeline shows (centre, span, viewed date), paints ticks, lock
// flags, the play marker and the tip under the pointer, and moves the window
// by dragging, stepping and zooming. Every change is announced with
// timeLineChanged so that the row painter shows the same window.

#include "beans/Av.h"
#include "beans/Device.h"
#include "SvcTypes.h"

#include <QtCore/QDate>
#include <QtCore/QHash>
#include <QtCore/QPoint>
#include <QtWidgets/QHeaderView>

class TimeLineViewHeader : public QHeaderView
{
    Q_OBJECT
public:
    static constexpr int kLevelCount = 11;
    static const int kSpans[kLevelCount];
    static const int kTicks[kLevelCount];

    explicit TimeLineViewHeader(QWidget* parent = nullptr);

    void SetZoomLevel(int nLevel);
    void SetTimeBase(CHN_ID lChn, const QDate& oDate, bool bCentreOnDate, int nRecordSrc);
    void SetPlayPos(int nTime);
    int GetPlayPos() const { return m_nPlayPos; }
    void SetTipPos(int nX);
    int GetTipTime() const;
    int GetBeginTime() const;
    QDate GetDate() const { return m_oDate; }
    void SetLockList(RECORDLOCK_LIST* pList) { m_pLockList = pList; }
    void SetCrossDay(bool bCrossDay) { m_bCrossDay = bCrossDay; }

    // Read by the table, the painter and tests.
    double GetCenter() const { return m_dCenter; }
    int GetSpan() const { return m_nSpan; }
    int GetTickCount() const { return m_nTicks; }
    double GetTipPos() const { return m_dTipX; }
    qint64 GetZoneOffset() const { return m_lZoneOffset; }
    // Whether the labels read the device's clock (else this machine's).
    bool IsDevTime() const;
    // A stamp of the current channel as the user reads it, and back.
    int ToShown(int nStamp) const;
    int ToStamp(int nShown) const;
    // The section's width in pixels (W of the mapping).
    int SectionWidth() const;

signals:
    void timeLineChanged(long lCenterTime, long lShowTime);
    void date_changed(QDate oDate);
    void sigtimeTip(double dX);
    void click_header();

public slots:
    void onClickLeft();
    void onClickRight();

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    void LimitCenterTime();
    void CheckDayChange();
    void Changed();
    void DayBounds(int& nBegin, int& nEnd) const;
    QString LabelText(int nTime) const;
    QString TipText(int nTime) const;
    static qint64 LocalZoneOffset();

    double m_dCenter = 0;
    int m_nSpan = 86400;
    int m_nTicks = 12;
    qint64 m_lZoneOffset = 0;
    CDevTimeCfg m_oDevCfg;
    bool m_bDevTime = false;
    int m_nSrc = RECORD_SRC_NONE;
    int m_nShownShift = 0;
    QDate m_oDate;
    bool m_bCrossDay = true;
    int m_nPlayPos = -1;
    double m_dTipX = -1;
    QPoint m_lastPos;
    RECORDLOCK_LIST* m_pLockList = nullptr;
    // Tick labels by time: formatting a local time reads the zone anew each
    // time, which costs more than the rest of the ruler's paint.
    mutable QHash<int, QString> m_labelCache;
};
