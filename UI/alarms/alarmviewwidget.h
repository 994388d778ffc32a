#pragma once
// The "Alarm-triggered View": a top-level window that plays the live video
// linked to alarms (event 42). It lists up to 300 alarms, plays the linked
// channels of the newest (up to 64), stopping each pane when its play time
// has run out, and lets the operator replay any listed alarm, choose or lock
// the layout, stop following new alarms, go to the alarm records or the map,
// and go full screen.

#include "beans/Alarm.h"
#include "Observer.h"
#include "core/service_events.h"

#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QModelIndex>
#include <QtCore/QPoint>
#include <QtCore/QSize>
#include <QtWidgets/QWidget>

class AlarmLinkDevModelEx;
class AlarmSrcDevModelEx;
class CustomCheck;
class CustomTranPicBtn;
class LiveVideoManager;
class PlayCtrlLayout;
class QPushButton;
class QSplitter;
class QTimer;
class TableViewEx;
class VideoCtrlPanelBtn;
class WidgetTitle;

class AlarmViewWidget : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kMaxAlarms = 300;
    static constexpr int kMaxChannels = 64;

    // nPlayArea: the service's play area of the video grid (the main window passes 5).
    // The window's flags are given here, never changed later: its video
    // windows take their native handles while it is built, and Qt makes a
    // top-level X window anew when its stay-on-top hint changes, leaving them
    // with handles that are gone.
    explicit AlarmViewWidget(int nPlayArea, QWidget* parent = nullptr,
                             Qt::WindowFlags flags = Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    ~AlarmViewWidget() override;

    // Clears alarms, video and choices for a new login.
    void ResetView();

    // While false alarms are listed but neither shown nor played (set by the main window).
    bool m_bLinkView = true;
    // True while the view is in its own full-screen mode.
    bool m_bFullScreen = false;

    // Alarms reported within this time are shown with one refresh.
    static constexpr int kRefreshMs = 1000;

    // State, for tests.
    const QList<CAlarmBean>& Alarms() const { return m_listAlarm; }
    bool IsRefreshPending() const { return m_bRefreshPending; }
    const QList<CHN_ID>& PlayedChannels() const { return m_listChn; }
    const QList<int>& PlayTimes() const { return m_listTime; }
    int Tick() const { return m_nTick; }
    int LongestPlayTime() const { return m_nLongest; }
    bool IsFollowing() const { return m_bFollow; }
    bool IsLayoutLocked() const { return m_bLockLayout; }
    bool IsTimerRunning() const;
    const CAlarmBean& CurrentAlarm() const { return m_current; }
    QList<CLinkLiveBean> ActionsOf(qint64 lAlarmId) const { return m_mapLink.value(lAlarmId); }
    LiveVideoManager* VideoGrid() const { return m_pVideo; }
    TableViewEx* AlarmTable() const { return m_pSrcTable; }
    TableViewEx* ChannelTable() const { return m_pDestTable; }
    CustomCheck* LockLayoutCheck() const { return m_pLock; }
    CustomCheck* FollowLockCheck() const { return m_pRefresh; }
    QPushButton* MapButton() const;
    QPushButton* FullScreenButton() const;
    // Drives the play-time tick (the timer's own timeout, for tests).
    void TickForTest() { OnTimeout(); }

signals:
    void show_alarm_view();
    void show_alarm_record();
    void locate_chn_on_map(CHN_ID lChnId);

private slots:
    void on_btnLayout_clicked();
    void on_btnFullScreen_clicked();
    void on_btnGotoMap_clicked();
    void on_btnGotoRecord_clicked();
    void OnReportEvent(const SvcEvent& ev);
    void OnLockWindow(bool bLock);
    void OnAutoRefreshWindow(bool bNotAuto);
    void RefreshWindow(QModelIndex index);
    void OnTimeout();
    void OnMaximize();
    void OnFullScreen();
    void OnRefresh();

protected:
    void keyReleaseEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void BuildForm();
    void RecordAlarm(const CAlarmBean& alarm, const QList<CLinkLiveBean>& listAction);
    void PlayActions(const QList<CLinkLiveBean>& listAction);
    void FitTypeColumn();
    void ApplyTheme();

    WidgetTitle* m_pTitle = nullptr;
    QSplitter* m_pSplitter = nullptr;
    QPushButton* m_pRecordBtn = nullptr;
    QPushButton* m_pVideoBtn = nullptr;
    TableViewEx* m_pSrcTable = nullptr;
    TableViewEx* m_pDestTable = nullptr;
    CustomTranPicBtn* m_pGotoRecord = nullptr;
    LiveVideoManager* m_pVideo = nullptr;
    VideoCtrlPanelBtn* m_pLayoutBtn = nullptr;
    CustomCheck* m_pLock = nullptr;
    CustomCheck* m_pRefresh = nullptr;
    VideoCtrlPanelBtn* m_pMapBtn = nullptr;
    VideoCtrlPanelBtn* m_pFullBtn = nullptr;
    PlayCtrlLayout* m_pLayoutPicker = nullptr;
    AlarmSrcDevModelEx* m_pSrcModel = nullptr;
    AlarmLinkDevModelEx* m_pDestModel = nullptr;
    QTimer* m_pTimer = nullptr;

    QList<CAlarmBean> m_listAlarm;
    // Keyed by the whole 64-bit alarm id.
    QMap<qint64, QList<CLinkLiveBean>> m_mapLink;
    CAlarmBean m_current;
    QList<CHN_ID> m_listChn;
    QList<int> m_listTime;
    int m_nTick = 0;
    int m_nLongest = -1;
    bool m_bFollow = true;
    bool m_bLockLayout = false;
    bool m_bRefreshPending = false;
    bool m_bPlayPending = false;
    bool m_bMaximized = false;
    // A dialog holds the application (the view under it, out of reach).
    bool m_bBlocked = false;
    QPoint m_ptNormal{0, 0};
    QSize m_sizeNormal{1160, 680};
    QList<int> m_listSplitter;
    bool m_bSized = false;
};
