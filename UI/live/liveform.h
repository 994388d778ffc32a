#pragma once
// The live view page, one per live play area (pages 1 to 4 show play areas
// 0, 2, 3 and 4): resource panels on the left (channel tree, favourites,
// views, sequence resources, with the history and the view-sequence panel
// working behind them) and a grid of video windows with its control bar on
// the right. The page wires the panels to its window manager, shows the
// title of a running view sequence, restores the last layout and view at
// login, and carries the commands on the page as a whole (liveform_commands):
// full screen, save view, record all, sequence stepping, the PTZ panel mode.

#include "framework/pageform.h"
#include "framework/sidebar.h"

#include "beans/View.h"
#include "Observer.h"
#include "core/service_events.h"
#include "SvcTypes.h"

#include <QtCore/QModelIndex>
#include <QtCore/QRect>

#include <list>

class CollectPanel;
class CPatrolPlanInfo;
class HistoryPanel;
class LivePlayCtrl;
class LiveVideoChnPanel;
class LiveVideoManager;
class PatrolPanel;
class QFrame;
class QLabel;
class QSplitter;
class QStackedWidget;
class QWidget;
class VideoPtzFixed;
class ViewPanel;
class ViewPlanPanel;

class LiveForm : public PageForm
{
    Q_OBJECT
public:
    // With bInSteps the play area's windows are left for BuildStep.
    explicit LiveForm(int nScreenId, QWidget* parent = nullptr, bool bInSteps = false);
    ~LiveForm() override;

    void InitPage() override;
    bool BuildStep() override;
    void OnPageClose() override;

    // The play area (screen) of the page: 0, 2, 3 or 4.
    int GetScreenId() const { return m_lLiveId; }
    // Fills the history with the channels saved for the user.
    void RecoverHistory(std::list<CHN_ID>& listChnId);
    // The layout and what each shown window plays.
    void GetCurView(CViewBean& oView);
    int GetHistoryList(std::list<CHN_ID>& listChnId);
    void SetCurViewId(long long lViewId) { m_lCurViewId = lViewId; }
    long long GetCurViewId() const { return m_lCurViewId; }
    // Stops a view sequence plan running on the screen and hides its title.
    void StopViewPlan();
    bool IsSeqDisplaying() const;
    bool IsSeqPaused() const;
    bool IsFullScreen() const { return m_bFullScreen; }
    void EndFullScreen() override;

    // The PTZ display mode all live pages share: true floating, false docked.
    static void SetPtzShowMode(bool bFloating) { s_bPtzSuspended = bFloating; }
    static bool GetPtzShowMode() { return s_bPtzSuspended; }
    // The mode "config.ini" holds (floating when the key is missing or empty).
    static bool ReadPtzShowMode();

    // The page's parts, for the main window's callers and tests.
    LiveVideoManager* GetVideoManager() const { return oVideoPlay; }
    LiveVideoChnPanel* GetChannelPanel() const { return oGroup; }
    LivePlayCtrl* GetPlayCtrl() const { return oPlayCtrl; }
    HistoryPanel* GetHistoryPanel() const { return oHistory; }
    CollectPanel* GetCollectPanel() const { return oCollect; }
    ViewPanel* GetViewPanel() const { return oView; }
    PatrolPanel* GetPatrolPanel() const { return oPatrol; }
    ViewPlanPanel* GetViewPlanPanel() const { return oViewPlan; }
    VideoPtzFixed* GetPtzFixed() const { return oVideoPtzFixed; }
    Sidebar* GetSidebar() const { return m_pSidebar; }
    QStackedWidget* GetStack() const { return stackedWidget; }
    QWidget* GetTitleWidget() const { return oTitle; }
    QLabel* GetTitleLabel() const { return oTitleText; }
    QFrame* GetHotStrip() const { return blankFrame; }
    QFrame* GetLeftPanel() const { return oLeftPanel; }

signals:
    void recover_history(std::list<CHN_ID>& listChnId);
    // Declared for the pages that listen; this page emits none of them.
    void PatrolAdd();
    void PatrolEdit();
    void PatrolDelete();
    void sigGuidePlayLive(qint64 lChnId);

public slots:
    void OnFullScreen();
    void onSaveAsView();
    void OnPrev();
    void OnNext();
    void OnPause();
    void OnResume();
    void OnPlayView(CViewBean& oView);
    void updatePlayCtrl();
    void slotSuspendPtzStatus(int nIndex);
    void slotOpenAllRec();
    void slotCloseAllRec();

private slots:
    void slotSidebarClick(SIDEBAR_BTN_E eCategory);
    void OnFullScreenTimeout();
    void OnReportEvent(const SvcEvent& ev);
    void OnDeleteView(qint64 lViewId);
    void OnOpenCollectDialog(CHN_ID lChnId);
    void OnHideShowCollectPanel(bool bShow);
    void OnRefreshDeviceChn(DEV_ID lDevId);
    void OnViewPlanStart(qint32 lLiveID, CPatrolPlanInfo& oPlan);
    void OnViewPlanStop(qint32 lLiveID, COMMON_ID lPlanId);
    void slotUpdatePtzMode(bool bFloating);
    void slotFixedPtzShow(int nId);
    void slotCloseFixedPtz();
    void slotSwitchWindow(bool bIsShow);
    void slotHideFixedPtz();
    void slotAlarmOutputContrlDlg(CHN_ID lChnId);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void MakeDockedPtz();
    void BuildForm();
    void ConnectPanels();
    void MakeHiddenPanels();
    void ConnectPlayCtrl();
    void ShowFixedPtz(bool bShow);
    void SetDockedPtzVisible(bool bShow);
    void WritePtzShowMode() const;
    void PlaceSidebar();

    // The form.
    QSplitter* splitter = nullptr;
    QFrame* oLeftPanel = nullptr;
    QFrame* oSidebarframe = nullptr;
    QFrame* oLeftframe = nullptr;
    QStackedWidget* stackedWidget = nullptr;
    QFrame* ptz_frame = nullptr;
    VideoPtzFixed* oVideoPtzFixed = nullptr;
    LiveVideoChnPanel* oGroup = nullptr;
    // Made in later parts (MakeHiddenPanels): null while the page is made.
    ViewPanel* oView = nullptr;
    PatrolPanel* oPatrol = nullptr;
    HistoryPanel* oHistory = nullptr;
    CollectPanel* oCollect = nullptr;
    ViewPlanPanel* oViewPlan = nullptr;
    QFrame* oRightPanel = nullptr;
    QWidget* oTitle = nullptr;
    QLabel* oTitleText = nullptr;
    QFrame* LiveFrm = nullptr;
    LiveVideoManager* oVideoPlay = nullptr;
    QFrame* blankFrame = nullptr;
    LivePlayCtrl* oPlayCtrl = nullptr;

    bool m_bFullScreen = false;
    QRect m_rcFullScreen; // the page's own screen, taken as full screen starts
    bool m_bWhole = false;
    long long m_lCurViewId = -1;
    int m_lLiveId = 0;
    QString m_strViewPlanName;
    Sidebar* m_pSidebar = nullptr;

    static bool s_bPtzSuspended;
};
