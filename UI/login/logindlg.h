#pragma once
// The login dialog: the first window of the client and the only way into a
// session. One instance for the whole process; it logs in on a worker thread,
// stores the start-up settings, hands over to the main window (which it
// creates once and keeps), and comes back to switch user or cloud device, to
// unlock a locked client and after a forced logout.
//
// Modes: 0 start-up, 1 switch user (also the form of a cloud device switch),
// 3 lock, 4 forced re-login.

#include "framework/waitingdlg.h"

#include "Observer.h"
#include "SvcTypes.h"
#include "beans/Session.h"

#include <QtCore/QModelIndex>
#include <QtCore/QPoint>

class CStartupParam;
class CSwitchUserBackgroud;
class CustomBaseComboBox;
class CustomCheck;
class CustomEdit;
class Frame;
class LockCover;
class LoginCbxDelegate;
class LoginCloudDevice;
class LoginProgress;
class MainWindowApi;
class QButtonGroup;
class QFrame;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;
class QWidget;

class SvcEvent;
class UnreadNote;

class LoginDlg : public WaitTaskDialog
{
    Q_OBJECT
public:
    // A start-up or language record the service did not store, said in a box.
    void ShowSettingsNotSaved(int nCode);
    // A read of the stored settings at the start that failed (the language,
    // the theme): the dialog says the settings could not be read, once.
    void NoteUnreadSettings(int nCode);
    static LoginDlg* GetInstance();
    // Builds the one instance's widgets ahead, while the service starts:
    // what the dialog reads of the service follows at GetInstance().
    static void BuildAhead();
    // The one instance, for the entry point to delete at exit.
    static void DeleteInstance();

    // Logs in with the start-up record when automatic login is on; true when
    // the login succeeded and the after-login sequence has begun.
    bool AutoLogin();
    // Back to the dialog from a running session: 1 switch user, 2 switch
    // cloud device, 3 lock, 4 forced re-login (nReason for mode 4 only).
    void Relogin(int nMode, int nReason);
    // A step of the login progress (the main window's page build and set-up).
    void ReportLoginProgress(int nStep);
    // Hides the main window (saving its session) and, when asked, logs out.
    void CloseSession(bool bLogout);
    // The end of a session's work (framework/sessionwork.h): its windows
    // close and its tasks stop, the main window and this dialog stay.
    void EndSessionWork();
    void SetLoginMode(int nMode);
    // Runs the cloud device chooser: 0 a device session exists, -1 closed,
    // otherwise the code of the refused device login.
    int ChooseCloudDevice(bool bSwitching);
    // True for 0; otherwise tells the user why the login failed. With the
    // user name tried, a locked account says until when.
    static bool CheckLoginResult(int nResult, const std::string* pUser = nullptr);
    // What a refused login or unlock says of an account locked until nUntil
    // (seconds since 1970; 0 when unknown).
    static QString LockedOutText(long long nUntil);

    // The main window created by the first successful login; null before.
    // The pages side sees the Frame it is (include mainwindow/frame.h);
    // the start-up side reaches it through Main().
    template <typename TFrame = Frame>
    TFrame* MainWindow() const
    {
        return static_cast<TFrame*>(m_pMainWindow);
    }
    MainWindowApi* Main() const { return m_pMainWindow; }
    // Made at their first use: neither shows before a login.
    LoginProgress* Progress();
    LoginCloudDevice* CloudChooser();
    int LoginMode() const { return m_nMode; }
    // The client is locked (mode 3 shown over covered windows).
    bool IsLocked() const;
    // The client's windows are covered: locked, or a switch of user asked.
    bool IsCovered() const;
    // What the last finished login said with hide_collect: the session has
    // favourites. A page made after that report missed it and asks here.
    bool FavouritesOffered() const { return m_bFavourites; }

    void OnTaskFinished(int nResult, TaskThread* pThread) override;
    void OnServiceEvent(const SvcEvent& ev);

signals:
    void relogin_event(int nReason);
    void switch_style_event();
    void hide_collect(bool bHide);
    void hide_chn_col_btn(bool bHide);
    void sig_initSvc();
    void sig_initLoginProgress();

public slots:
    void on_btnLogin_clicked();
    void on_btnLoginServe_clicked();
    void on_btn_Close_clicked();
    void OnDeleteItem(QModelIndex index);
    void onEditIPTextChanged(QString strTmp);
    void onBtnIPClicked(bool bChecked);
    void onBtnCloudClicked(bool bChecked);
    void OnLanguageChanged(QString strText);
    void OnRelogin(int nParam);
    void OnSwitchStyleEvent();
    void OnClearVisable(QString strText);
    void OnClearPwd();
    void OnLoadFinished();
    void InitLoginProgress();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The form, built in steps from the left: logo, title row, server rows,
    // credentials, then the login-kind buttons grouped.
    void BuildLogoColumn(QHBoxLayout* root);
    void BuildTitleRow(QVBoxLayout* panel);
    void BuildServerRows(QVBoxLayout* panel);
    void BuildCredentialBox(QVBoxLayout* panel);
    void GroupLoginKinds();
    // SetLoginMode in steps: the server fields (from the start-up record at
    // start-up, from the session otherwise), the remembered choices, then
    // what the mode enables, hides and fills.
    void FillServerFromStartup(const CStartupParam& startup);
    CUserBean FillServerFromSession(const CStartupParam& startup);
    void ApplyStartupChoices(const CStartupParam& startup);
    void ApplyModeControls(int nMode, const CStartupParam& startup, const CUserBean& session);
    // Without bFill, the service's part waits for FillFromService().
    LoginDlg(int nMode, QWidget* parent, bool bFill = true);
    void FillFromService();
    ~LoginDlg() override;

    void BuildForm();
    void RetranslateTexts();
    void InitLanguageList();
    void LoadServerHistory();
    void AddServerToHistory();
    void RemoveServerFromHistory(const QString& strServer);
    void SaveStartupParam();
    void SaveLanguage();
    // The note of the settings that could not be read: at the start every
    // failed read of them, in another mode the start-up record's. While
    // that record is unread its choices are closed: a login stores nothing
    // over it.
    void ShowUnreadSettings();
    void CenterOnMainWindow();
    // The start's login: the middle of its screen, until the user moves it.
    void CenterOnScreen();
    QWidget* MainWidget() const;
    // Loads the pages library if the idle time after the first show did not;
    // on failure tells the user and closes the dialog (false).
    bool PagesReady();

    // The hand-over with the main window, in one place.
    void CreateMainWindow();
    void FinishLogin();
    void MainWindowInitPages();
    void MainWindowShow(bool bShow);
    void MainWindowShowAddDevGuide();

    struct Form
    {
        QFrame* oLogoFrm = nullptr;
        QLabel* logoLbl = nullptr;
        QFrame* LoginFrm = nullptr;
        QFrame* LoginFrameTitle = nullptr;
        QPushButton* btn_Close = nullptr;
        QFrame* frame_TabBar = nullptr;
        QPushButton* BtnIPLogin = nullptr;
        QPushButton* BtnCloudLogin = nullptr;
        QFrame* frame_IP = nullptr;
        QLabel* lblCurSvr = nullptr;
        QLabel* lblCurAddr = nullptr;
        QPushButton* btnLoginServe = nullptr;
        QFrame* frame_2 = nullptr;
        QLabel* lblSvr = nullptr;
        QLineEdit* EditIP = nullptr;
        CustomBaseComboBox* cbxServer = nullptr;
        QLabel* lblPort = nullptr;
        CustomEdit* editPort = nullptr;
        QWidget* Box = nullptr;
        QFrame* frame_serarea = nullptr;
        CustomBaseComboBox* cbxSerArea = nullptr;
        QFrame* frame_Lan = nullptr;
        CustomBaseComboBox* cbxLanguage = nullptr;
        QFrame* frame_User = nullptr;
        QPushButton* btnInputUser = nullptr;
        CustomEdit* lineEdit_UserName = nullptr;
        QFrame* frame_Pwd = nullptr;
        QPushButton* btnInputPwd = nullptr;
        CustomEdit* lineEdit_Pwd = nullptr;
        QPushButton* clearPassword = nullptr;
        CustomCheck* checkRemPsw = nullptr;
        CustomCheck* checkAutoLogin = nullptr;
        QPushButton* btnLogin = nullptr;
    };

    Form* ui = nullptr;
    int m_nMode = 0;
    int m_nFirstMode = 0;
    bool m_bFilled = false;
    bool m_bDragging = false;
    bool m_bMovedByUser = false;
    QPoint m_lastPos;
    bool m_bCloudLogin = false;
    LoginCbxDelegate* m_pDelegate = nullptr;
    QButtonGroup* m_pKindGroup = nullptr;
    QThread* m_pWorkerThread = nullptr;
    CSwitchUserBackgroud* m_pWorker = nullptr;
    LoginCloudDevice* m_pCloudDevice = nullptr;
    LoginProgress* m_pProgress = nullptr;
    MainWindowApi* m_pMainWindow = nullptr;
    int m_nCallbackResult = 0;
    // The main window is built while the service initialises the session:
    // the login finishes once both are done, whichever ends last.
    bool m_bPagesBuilt = false;
    bool m_bSessionReady = false;
    bool m_bFavourites = false;
    CLoginInfo m_lastAttempt;
    // The session user of the last login: the forced re-login form names it
    // although its session has already ended.
    CUserBean m_lastSessionUser;
    LockCover* m_pLockCover = nullptr;
    bool m_bChoosing = false;
    UnreadNote* m_pUnreadNote = nullptr;
    // The first failed read of the start (language, theme, customisation,
    // the automatic login's record), and the start-up record's read of the
    // form's mode; 0 when read.
    int m_nStartUnread = 0;
    int m_nStartupRecordUnread = 0;
    // The note was on screen (or said in the main window) since it came up.
    bool m_bUnreadTold = false;
    // The user picked a language in the list since the last one stored.
    bool m_bLanguageChosen = false;
};
