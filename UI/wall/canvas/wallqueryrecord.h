#pragma once
// "Search Recording": the day, start time and source of the recording a wall
// window is to play. A calendar marks the days with recordings, a timeline
// shows the chosen day's, and a local preview tries the recording out (play,
// pause, stop, speed). The dialog makes no wall call: the window reads the
// choice after exec() returned 1 and asks the wall to play it.

#include "framework/dialogex.h"

#include "beans/Av.h"
#include "SvcTypes.h"

#include <QtCore/QDate>
#include <QtCore/QDateTime>
#include <QtCore/QMap>

class CustomCalendar;
class CustomTimeEdit;
class PlayBackTimelineForm;
class QLabel;
class QSlider;
class VideoCtrlPanelBtn;
class VideoPlay;

class WallQueryRecord : public DialogEx
{
    Q_OBJECT
public:
    // The speed codes of the slider's positions, slowest backward first.
    static const int kSpeedCodes[12];
    // Position of a speed code on the slider; -1 for a code it does not offer.
    static int SpeedPosition(int nCode);

    explicit WallQueryRecord(QWidget* parent = nullptr);
    ~WallQueryRecord() override;

    void SetChannel(CHN_ID lChnId);
    // The chosen day's records and the source played last; nothing when no
    // source was played.
    void GetRecordList(QMap<RECORD_SRC_E, RECORD_LIST>& mapRecord, int& nSrc);
    // The chosen start and the end of the chosen day, as device time.
    N_TIME_T GetPlayTime() const;
    N_TIME_T GetDayEndTime() const;
    QDate GetDate() const { return m_oDate; }
    int GetPlaySrc() const { return m_nPlaySrc; }
    CHN_ID GetChannel() const { return m_lChnId; }
    void SetSpeed(int nCode);
    // Whether a recording of the source covers the time (or follows it that
    // day); says "No recording for the specified time." when not.
    bool CheckPlayTime(int nSrc, const QDateTime& oTime);

    CustomCalendar* Calendar() const { return m_pCalendar; }
    PlayBackTimelineForm* Timeline() const { return m_pTimeline; }
    CustomTimeEdit* TimeEdit() const { return m_pTimeEdit; }
    QSlider* SpeedSlider() const { return m_pSlider; }
    QLabel* SpeedLabel() const { return m_pSpeedLabel; }
    VideoPlay* Preview() const { return m_pPreview; }

public slots:
    void OnDateChanged(QDate oDate);
    void OnPlayRecord(N_TIME_T lTime, RECORD_SRC_E eSrc);
    void OnSetPlayPos(N_TIME_T lTime, int nId);
    void OnRefreshRecord(QDate& oDate, QMap<RECORD_SRC_E, RECORD_LIST>* pRecords, int nWndId);
    void OnGetPlayTime();
    void OnPlayWndRecord(int nPaneId);
    void OnRefreshDailyRecResult(CRecMonthResult& oResult);

private slots:
    void OnClickPause();
    void OnClickPlay();
    void OnClickStop();
    void OnSpeedPlay(int nPos);
    void RefreshStatus();
    void on_btnOK_clicked();
    void on_btnCancel_clicked();
    void OnCalendarCurrentPageChanged(int nYear, int nMonth);
    void OnFinshRecPlay(RECORD_SRC_E enPlaySrc, int nPanelId);
    void OnFinishClosePlayback();

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void PlayChosenTime();
    QDateTime ChosenTime() const;

    int m_nPlaySrc = RECORD_SRC_DEVICE;
    QDate m_oDate;
    // A day the user picked stays; until then each opening starts on today.
    bool m_bDayPicked = false;
    QDateTime m_oPlayTime;
    CHN_ID m_lChnId = -1;
    VideoPlay* m_pPreview = nullptr;
    QMap<RECORD_SRC_E, RECORD_LIST> m_mapRecord;

    CustomCalendar* m_pCalendar = nullptr;
    PlayBackTimelineForm* m_pTimeline = nullptr;
    CustomTimeEdit* m_pTimeEdit = nullptr;
    VideoCtrlPanelBtn* m_pBtnPlay = nullptr;
    VideoCtrlPanelBtn* m_pBtnPause = nullptr;
    VideoCtrlPanelBtn* m_pBtnStop = nullptr;
    QSlider* m_pSlider = nullptr;
    QLabel* m_pSpeedLabel = nullptr;
};
