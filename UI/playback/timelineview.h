#pragma once
// The table of the playback timeline: one row per record source under the
// time ruler, every cell painted by PlayBackTimelineDelegate. It turns the
// pointer into the time tip, seek, zoom and preview requests, and a click on
// the ruler into the choice of a locked recording. RecordResultModel is its
// data-less model of four rows; the data lives in the timeline panel.

#include "beans/Av.h"
#include "SvcTypes.h"

#include "framework/modelex.h"

#include <QtCore/QDate>
#include <QtCore/QMap>
#include <QtCore/QPoint>
#include <QtWidgets/QTableView>

class PlayBackTimelineDelegate;
class QTimer;
class TimeLineViewHeader;

class TimelineView : public QTableView
{
    Q_OBJECT
public:
    static constexpr int kRowCount = 4;
    static constexpr int kTipIntervalMs = 750;

    explicit TimelineView(QWidget* parent = nullptr);

    static RECORD_SRC_E GetSrcByRow(int nRow);
    static int GetRowBySrc(int nSrc);

    void SetRecordData(QMap<RECORD_SRC_E, RECORD_LIST>* pRecords, CHN_ID* pChn, N_TIME_T* pPlayTime, N_TIME_T* pClipBegin);
    void SetLockList(RECORDLOCK_LIST* pList);

    PlayBackTimelineDelegate* GetDelegate() const { return m_pDelegate; }
    TimeLineViewHeader* GetHeader() const { return m_pHeader; }
    bool IsTipTimerActive() const;

signals:
    void playRecordView(N_TIME_T lTime, RECORD_SRC_E eSrc);
    void time_line_change(bool bZoomIn);
    void date_changed(QDate oDate);
    void show_lock(CPlaybackLockInfo* pInfo);
    void play_record_view_change(QPoint pos);
    void play_record_view_hide();
    void play_record_view_zoom(N_TIME_T lTime, RECORD_SRC_E eSrc);

public slots:
    void onTimeLineChanged(long lCenterTime, long lShowTime);
    void OnHeaderClicked();

private slots:
    void OnTimeOut();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void leaveEvent(QEvent* e) override;

private:
    PlayBackTimelineDelegate* m_pDelegate = nullptr;
    TimeLineViewHeader* m_pHeader = nullptr;
    QMap<RECORD_SRC_E, RECORD_LIST>* m_pRecords = nullptr;
    CHN_ID* m_pChn = nullptr;
    N_TIME_T* m_pPlayTime = nullptr;
    RECORDLOCK_LIST* m_pLockList = nullptr;
    QTimer* m_pTipTimer = nullptr;
    QPoint m_previewPos;
    RECORD_SRC_E m_eHoverSrc = RECORD_SRC_NONE;
};

class RecordResultModel : public ModelEx
{
    Q_OBJECT
public:
    RecordResultModel(TimelineView* pView, QMap<RECORD_SRC_E, RECORD_LIST>* pRecords, CHN_ID* pChn, N_TIME_T* pPlayTime,
                      N_TIME_T* pClipBegin, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

private:
    TimelineView* m_pView;
    QMap<RECORD_SRC_E, RECORD_LIST>* m_pRecords;
    CHN_ID* m_pChn;
};
