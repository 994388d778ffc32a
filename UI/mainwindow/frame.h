#pragma once
// The main window. Created once by the login dialog after the first login
// and kept for the rest of the process: title bar with the tab bar, page
// area, status bar, the module pages, the pop-up panel and the alarm view.
//
// Hand-over with the login side, in the order of a login:
//   new Frame (first login only) -> InitPages() (progress steps 1..16 through
//   LoginDlg::ReportLoginProgress; the home and live pages are built there,
//   the others one per turn of the event loop once the window is up, or at
//   once when first asked for) -> the service's per-user initialisation ->
//   ShowFrame(true) (steps 27 and 28, after-login set-up, maximised) ->
//   ShowAddDevGuide().
// Leaving a session: ShowFrame(false) (hide, save the session, close tabs).
// Switch user, switch cloud device and lock call LoginDlg::Relogin with the
// modes 1, 2 and 3; exit needs permission 36 and ends in SaveAndQuit().
//
// Its members live in files by concern: frame.cpp (the window itself),
// frame_pages.cpp (pages and module buttons, from the table in pagetable.h),
// frame_session.cpp (session save and restore, leaving) and frame_events.cpp
// (service events).

#include "Observer.h"
#include "core/service_events.h"
#include "SvcTypes.h"
#include "core/app_types.h"
#include "core/pages_library.h"
#include "framework/waitingdlg.h"

#include <QtCore/QMap>
#include <QtCore/QProcess>
#include <QtCore/QRect>
#include <QtCore/QSet>

#include <array>
#include <list>
#include <map>
#include <string>
#include <vector>

class AlarmViewWidget;
class AuxiliaryMonitorForm;
class CAlarmBean;
class CViewBean;
class PlaySoundHandle;
class QSettings;
class CCustomTabWidget;
class Celebrate;
class FrameCentral;
class FramePop;
class FrameStatue;
class FrameTitle;
class GuideAddDev;
class LoginDlg;
class PageForm;
struct PageDescriptor;
class QMutex;
class QTimer;
class QVBoxLayout;
class WindowKeys;

class Frame : public WaitTaskWidget, public MainWindowApi
{
    Q_OBJECT
public:
    explicit Frame(QWidget* parent = nullptr);
    ~Frame() override;

    QWidget* Widget() override { return this; }

    // true: after-login set-up and shown maximised; false: hidden, session
    // saved, tabs closed. Nothing when the window already is in that state.
    void ShowFrame(bool bShow) override;
    // Login-time build: creates the pages whose module the service offers,
    // deletes those it no longer offers, then shows the home tab.
    void InitPages() override;
    // After the window was shown: the add-device guide when no encoder exists.
    void ShowAddDevGuide() override;
    void HideAll();
    // Stops downloads and closes every tab but the first.
    void CloseAllTabs();
    // Shows a page wherever it lives, opening its tab when needed.
    void OpenTab(TAB_PAGE_E id);
    // The page object for an id (26 and above: none).
    PageForm* CreatePage(TAB_PAGE_E id);

    // Whether a module button is offered: its capability and, where the
    // button asks for them, one of its permissions.
    static int IsModuleAvailable(int nBtn);
    // Whether a page may be opened (door access, face and vehicle pages also
    // need a storage disk).
    static int IsPageAvailable(int nPage);
    // The external attendance program: the path set for it in the data
    // folder's "config.ini" (group "Attendance", key "ProgramPath"); false
    // unless that names an executable file.
    static bool GetAttendanceProgramPath(QString& strPath);

    // Session save and restore (called by ShowFrame, exit and close).
    void SaveSession();
    void RestoreSession();
    // The windows, their pages and places, into the session's group.
    void WritePageState(QSettings& ini);
    void SaveLiveScreens();
    void RestoreLiveScreens();
    // The live screen file of the session's user.
    static void WriteScreenIni(const std::map<int, CViewBean>& mapView);
    static void ReadScreenIni(std::map<int, CViewBean>& mapView);
    static void WriteScreenView(const CViewBean& oView, QSettings* pSettings);
    static void ReadScreenView(int nScreenId, CViewBean& oView, QSettings* pSettings);
    // The per-login group of "config.ini" and the live screen file of the
    // session's user (empty when the user name gives no file name).
    static QString SessionGroup();
    static QString ScreenIniPath();

    // Service events.
    void SendAlarmSoundText(const CAlarmBean& oAlarm, const std::list<std::string>& listText);
    static int GetAlarmSoundValues(const CAlarmBean& oAlarm, QString& strTypeName, QString& strOrgName, QString& strDevName,
                                   QString& strTime, QString& strSource);
    // A sound text with its placeholders ${0}..${4} replaced, each value
    // framed by one blank on either side.
    static QString ComposeSoundText(QString strText, const QString& strTypeName, const QString& strOrgName,
                                    const QString& strDevName, const QString& strTime, const QString& strSource);
    void CollectDiskPages(QList<TAB_PAGE_E>& listMain, QMap<TAB_PAGE_E, AuxiliaryMonitorForm*>& mapAux);

    const QList<AuxiliaryMonitorForm*>& AuxWindows() const { return m_listAux; }
    PlaySoundHandle* SoundPlayer() const { return m_pSound; }
    QProcess* AttendanceProcess() const { return m_pAttendance; }
    GuideAddDev* AddDeviceGuide() const { return m_pGuide; }

    // The page, built now if it is offered and still waits for its turn.
    PageForm* Page(int id);
    // The page as made, whole or still in steps.
    PageForm* MadePage(int id) const { return (id >= 0 && id < TAB_PAGE_NONE) ? m_arrPages[id] : nullptr; }
    // The page when it is whole (made, and its later steps done).
    PageForm* BuiltPage(int id) const
    {
        return (id >= 0 && id < TAB_PAGE_NONE && !m_arrUnfinished[id]) ? m_arrPages[id] : nullptr;
    }
    // Pages of this login still waiting for their turn or their later steps.
    bool PagesStillBuilding() const;
    FrameTitle* TitleBar() const { return m_pTitle; }
    FrameCentral* Body() const { return m_pBody; }
    FrameStatue* StatusBar() const { return m_pStatus; }
    FramePop* PopPanel() const { return m_pFramePop; }
    AlarmViewWidget* AlarmView() const { return m_pAlarmView; }
    CCustomTabWidget* TabBar() const;
    // Ctrl+Tab, Ctrl+W, F6 and their kin (windowkeys.h).
    WindowKeys* Keys() const { return m_pKeys; }
    bool IsMaxState() const { return m_bMax; }
    int LastLivePage() const { return m_nLastLivePage; }

signals:
    void sendSoundText(QString strText, int nAlarmType = -1);

public slots:
    void showMax(bool bMax);
    void showMin();
    void OnSwitchUser();
    void OnSwitchCloudDev();
    void OnLockUser();
    void OnExit();
    // Saves the session and leaves the event loop with 0, without asking:
    // the end of OnExit, and what a termination signal runs.
    void SaveAndQuit() override;
    void OnShowLive();
    void OnDeleteAuxScreen(WId wid);
    void showTab_slot(int nBtn);
    void OnDragTabOut(TAB_PAGE_E id);
    // A new auxiliary window with the page, whole on the monitor of the
    // point where its tab was dropped.
    void DropTabAt(TAB_PAGE_E id, const QPoint& drop);
    void resetAlarmRecordTab();
    void showAlarmViewSlot();
    void showViewSlot(bool bShow);
    void OnVideoFullScreen(TAB_PAGE_E id, bool bFull);
    void OnLocateChnOnMap(CHN_ID lChnId);
    void OnReportEvent(const SvcEvent& ev);
    void OnTransferFinished();
    void OnShowAlarmPage();
    void OnHideFramePop();
    void slotClearTimerOut();
    void slotConfigGuideLive();
    void slotShowConfigGuide();
    void slotStartFailed(QProcess::ProcessError error);
    void slotStartFailed();
    QProcess::ProcessState GetProcessState(QString strAppName);
    void slotPopShow();
    // One short piece of the pages left for after the login: a page made,
    // one of its steps, or its set-up for the session once whole. Runs from
    // the event loop by itself while a session is open.
    void BuildNextDeferredPage();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    // Back from the task bar: the pop-up panel hidden by the minimise returns.
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Tab in the order of the window's regions (WindowKeys).
    bool focusNextPrevChild(bool bNext) override;

private:
    void BuildForm();
    void InitAfterLogin();
    // Says once, at the first login of the process, which local recordings
    // a killed run left that the service's start finished.
    void TellCutRecordings();
    void PlacePopPanel();
    // Asks the exit question (the download question while downloads run);
    // true for Yes.
    bool ConfirmExit();
    // Every page's unsaved changes: asked about and saved while the session
    // is open, dropped once it has ended (PageForm::OnSessionEnding).
    void SettleUnsavedChanges(bool bSessionOpen);
    bool HasActiveDownload() const;
    // Makes or drops the page as its capability says; a page made whole
    // unless bInSteps, which leaves its later steps to the turns after.
    void BuildPage(const PageDescriptor& desc, bool bInSteps = false);
    // The page's steps left, done at once, then what follows its building.
    void FinishPage(TAB_PAGE_E id);
    // A page just became whole: the session's InitPage (or its wait for the
    // first use) and a kept view.
    void CompletePage(TAB_PAGE_E id);
    PageForm* EnsurePage(TAB_PAGE_E id);
    // Builds the page if it waits to be built; a page that loads its data
    // when first used is left for then.
    void BuildDeferredPage(TAB_PAGE_E id);
    // Runs the session's InitPage of a page that left it for its first use.
    void InitPendingPage(TAB_PAGE_E id);
    static bool InitsOnFirstUse(TAB_PAGE_E id);
    void ReportProgress(int nStep);
    void ShowAlarmView();
    void KeepAlarmViewClearOfPanel();
    void ShowLinkageFailure(const SvcEvent& ev);
    // A removed disk: asks nothing when no disk-dependent page is open.
    void CloseDiskPages();
    AuxiliaryMonitorForm* NewAuxWindow();
    void CloseAuxWindows();
    QSet<int> AuxPageIds() const;
    int ScreenRestoreFlag() const;

    // The form.
    QVBoxLayout* m_pVerticalLayout = nullptr;
    QVBoxLayout* m_pMainLayout = nullptr;
    FrameTitle* m_pTitle = nullptr;
    FrameCentral* m_pBody = nullptr;
    FrameStatue* m_pStatus = nullptr;

    PageForm* m_arrPages[TAB_PAGE_NONE] = {};
    // Offered pages not built yet, in table order.
    std::vector<TAB_PAGE_E> m_vecDeferredPages;
    // Kept views of live pages not built yet: played when the page is built,
    // saved as they are if the session ends first.
    std::map<int, CViewBean> m_mapPendingViews;
    // The session's InitPage has run: a page built from now on runs its own.
    bool m_bSessionPages = false;
    // Pages whose InitPage for this session waits for their first use.
    std::array<bool, TAB_PAGE_NONE> m_arrInitPending = {};
    // Pages made in a turn after the login whose later steps are not all done.
    std::array<bool, TAB_PAGE_NONE> m_arrUnfinished = {};
    FramePop* m_pFramePop = nullptr;
    Celebrate* m_pCelebrate = nullptr;
    GuideAddDev* m_pGuide = nullptr;
    bool m_bMax = false;
    int m_nLastLivePage = TAB_PAGE_LIVE_1;
    AlarmViewWidget* m_pAlarmView = nullptr;
    LoginDlg* m_pLoginDlg = nullptr;
    QPoint m_normalPos;
    QRect m_normalRect;
    QTimer* m_pClearTimer = nullptr;
    std::vector<QThread*> m_vecTransfer;
    QMutex* m_pTransferMutex = nullptr;
    bool m_bFirstAlarmView = true;
    QProcess* m_pAttendance = nullptr;
    QList<AuxiliaryMonitorForm*> m_listAux;
    // Pages of the main window shown full screen: the window is hidden for
    // them meanwhile and still counts as the session's shown window.
    QSet<int> m_setFullScreenPages;
    PlaySoundHandle* m_pSound = nullptr;
    WindowKeys* m_pKeys = nullptr;
};
