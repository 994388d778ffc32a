#pragma once
// The timeline strip under the playback page's video windows: the recordings
// of the selected window's channel for one day, one row per record source,
// under a ruler with zoom and arrow buttons, a date button with a pop-up
// calendar and a legend. It holds the result (recordings, tags, locks), the
// play time and the clip and lock ranges, turns clicks into seek requests
// and hovering into preview requests, and runs the synchronous clock.
//
// The painter, table and ruler point at this panel's members; they are
// never moved, so the pointers hold for the panel's life.

#include "beans/Av.h"
#include "SvcTypes.h"

#include <QtCore/QDate>
#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QPoint>
#include <QtWidgets/QWidget>

class CustomCalendar;
class QFrame;
class QLabel;
class QPushButton;
class QSlider;
class QTimer;
class RecordResultModel;
class TimelineView;
class TimeLineViewHeader;

class PlayBackTimelineForm : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kSyncIntervalMs = 1000;

    explicit PlayBackTimelineForm(QWidget* parent = nullptr);
    ~PlayBackTimelineForm() override;

    void Reset();
    void SetPlaybackType(int nType);
    void ShowSources(const QList<RECORD_SRC_E>& listSrc);
    void SetRecordResult(CHN_ID lChn, const QDate& oDate, QMap<RECORD_SRC_E, RECORD_LIST>& mapRecords, int nRecordType,
                         int nClipBegin);
    void SetTagResult(CHN_ID lChn, const QDate& oDate, RECORDTAG_LIST& listTags);
    void SetLockResult(CHN_ID lChn, const QDate& oDate, RECORDLOCK_LIST& listLocks);
    void ClearResult();
    void SetPlaySrc(RECORD_SRC_E eSrc);
    void UpdateSrcLabels(int nSrc);
    void SetPlayTime(int nTime);
    void GetPlayPos(int& nOut) const;
    int GetBeginTime() const;
    QDate GetDate() const;
    void SetDate(const QDate& oDate);
    void SetCrossDay(bool bCrossDay);
    void ShowPanel(bool bShow);
    void ShowTitle(bool bShow);
    void ShowSearchButton(bool bShow);
    void ShowLegend();
    void SetSyncMode(bool bSync) { m_bSyncMode = bSync; }
    void SetSyncSpeed(PLAYBACK_SPEED_E eSpeed) { m_eSyncSpeed = eSpeed; }
    void SetSyncPause(bool bPause);
    void ClearSyncTime() { m_oSyncTime = QDateTime(); }
    bool HasSyncTime() const { return m_oSyncTime.isValid(); }
    RECORD_SRC_E GetSyncSrc() const { return m_eSyncSrc; }
    // The source the synchronous clock plays (also the playing source in
    // synchronous mode).
    void SetSyncSrc(RECORD_SRC_E eSrc);
    // A lock being marked: its start, no end yet (-1 clears it).
    void SetLockBegin(N_TIME_T lTime);
    // A clip being marked: its start (-1 clears it).
    void SetClipBegin(N_TIME_T lTime);
    // The synchronous clock set to a time and running from it.
    void StartSyncClock(const QDateTime& oTime, RECORD_SRC_E eSrc);
    // Every window is told the clock's time now, not at the next fifth tick.
    void SyncNow();

    CustomCalendar* GetCalendar() const { return m_pCalendar; }
    TimelineView* GetTableView() const { return m_pTable; }
    TimeLineViewHeader* GetHeader() const;
    QSlider* GetZoomSlider() const { return m_pZoomSlider; }
    QPushButton* GetDateButton() const { return m_pBtnDate; }
    QLabel* GetSourceLabel(RECORD_SRC_E eSrc) const;
    const QMap<RECORD_SRC_E, RECORD_LIST>& GetRecords() const { return m_mapRecords; }
    RECORDTAG_LIST& GetTags() { return m_listTags; }
    RECORDLOCK_LIST& GetLocks() { return m_listLocks; }
    CHN_ID GetChnId() const { return m_lChnId; }
    int GetPlayTime() const { return m_nPlayTime; }
    bool IsSyncMode() const { return m_bSyncMode; }
    bool IsSyncRunning() const { return m_bSyncRunning; }
    QDateTime GetSyncTime() const { return m_oSyncTime; }
    RECORD_SRC_E GetPlaySrc() const { return m_ePlaySrc; }
    QString GetTitleText() const;

signals:
    void playRecord(N_TIME_T lTime, RECORD_SRC_E eSrc);
    void playSyncRecord(QDateTime& oTime, RECORD_SRC_E eSrc);
    void get_play_time();
    void sync_play_time(RECORD_SRC_E eSrc, QDateTime& oTime, N_TIME_T lThreshold);
    void date_changed(QDate oDate);
    void dateChanged(QDate oDate);
    void sig_strChnName(QString strName);
    void click_search();
    void pop_calendar_daliyrec(QDate oDate);
    void show_lock(CPlaybackLockInfo* pInfo);
    void sig_bar_zoom_preview(QPoint pos);
    void sig_bar_zoom_preview_hide();
    void play_record_zoom_preview(N_TIME_T lTime, RECORD_SRC_E eSrc);

public slots:
    void OnPlayRecord(N_TIME_T lTime, RECORD_SRC_E eSrc);
    void OnHeaderDateChanged(QDate oDate);
    void OnEditDateChanged(QDate oDate);
    void OnCalendarPageChanged(int nYear, int nMonth);
    void OnSetChnName(QString strName);
    void on_btndateEdit_clicked();
    void OnShowLock(CPlaybackLockInfo* pInfo);
    void OnDelLock(CPlaybackLockInfo& oInfo);
    void OnSyncTimeOut();

private slots:
    void on_pushButton_zoomin_clicked();
    void on_pushButton_zoomout_clicked();
    void on_verticalSlider_valueChanged(int value);
    void OnTimelineWheel(bool bUp);
    void OnPlayRecordViewChange(QPoint pos);
    void OnPlayRecordViewHide();
    void OnPlayRecordViewZoom(N_TIME_T lTime, RECORD_SRC_E eSrc);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildLayout();
    void UpdateChnName(CHN_ID lChn);
    void RefreshModel();

    QMap<RECORD_SRC_E, RECORD_LIST> m_mapRecords;
    RECORDTAG_LIST m_listTags;
    RECORDLOCK_LIST m_listLocks;
    CHN_ID m_lChnId = -1;
    N_TIME_T m_nPlayTime = -1;
    N_TIME_T m_nClipBegin = -1;
    N_TIME_T m_nLockBegin = -1;
    N_TIME_T m_nLockEnd = -1;
    RECORD_SRC_E m_ePlaySrc = RECORD_SRC_NONE;
    RECORD_SRC_E m_eSyncSrc = RECORD_SRC_NONE;
    bool m_bSyncMode = false;
    bool m_bSyncRunning = false;
    QDateTime m_oSyncTime;
    PLAYBACK_SPEED_E m_eSyncSpeed = PLAYBACK_SPEED_1;
    int m_nSyncCounter = 0;
    QTimer* m_pSyncTimer = nullptr;
    CustomCalendar* m_pCalendar = nullptr; // the date pop-up, made in a later part
    RecordResultModel* m_pModel = nullptr;

    QFrame* m_pTitle = nullptr;
    QLabel* m_pTitleLabel = nullptr;
    QSlider* m_pZoomSlider = nullptr;
    QPushButton* m_pBtnSearch = nullptr;
    QPushButton* m_pBtnLeft = nullptr;
    QPushButton* m_pBtnRight = nullptr;
    TimelineView* m_pTable = nullptr;
    QLabel* m_pSrcLabels[4] = {};
    QFrame* m_pPanel = nullptr;
    QFrame* m_pDateArea = nullptr;
    QPushButton* m_pBtnDate = nullptr;
    QWidget* m_pLegend[4] = {};
    QWidget* m_pSmartPair[2] = {};
};
