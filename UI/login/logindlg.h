#pragma once
// The login dialog: the first window of the client and the only way into a
// session. It owns the main window it creates after the first login.

#include "Observer.h"
#include "SvcTypes.h"

#include <QtWidgets/QDialog>

class Frame;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

class LoginDlg : public QDialog, public IObserver<CEventBean>
{
    Q_OBJECT
public:
    static LoginDlg* GetInstance();
    // The one instance, for the entry point to delete at exit.
    static void DeleteInstance();

    // Logs in with the saved start-up record when automatic login is on.
    bool AutoLogin();
    // The main window created by the first successful login; null before.
    Frame* MainWindow() const { return m_pMainFrame; }
    // A step of the login progress (the main window's page build reports
    // 1..16, its after-login set-up 27 and 28).
    void ReportLoginProgress(int nStep);
    // Back to the dialog from a running session: 1 switch user, 2 switch
    // cloud device, 3 lock, 4 forced re-login (nReason for mode 4).
    void Relogin(int nMode, int nReason);

    void OnNotify(CEventBean* pEvent) override;

signals:
    void relogin_event(int nReason);
    void switch_style_event();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private slots:
    void on_btnLogin_clicked();
    void on_btn_Close_clicked();
    void OnLoginFinished(int nResult);
    void OnSwitchStyleEvent();

private:
    LoginDlg(int nMode, QWidget* parent);
    ~LoginDlg() override;

    void BuildForm();
    void SetLoginMode(int nMode);
    void SaveStartupParam();
    void EnterSession();

    int m_nMode = 0;
    bool m_bLoginRunning = false;
    bool m_bDragging = false;
    QPoint m_lastPos;
    QLineEdit* m_pUser = nullptr;
    QLineEdit* m_pPassword = nullptr;
    QCheckBox* m_pSavePassword = nullptr;
    QCheckBox* m_pAutoLogin = nullptr;
    QPushButton* m_pLogin = nullptr;
    QLabel* m_pMessage = nullptr;
    QWidget* m_pTitle = nullptr;
    Frame* m_pMainFrame = nullptr;
};
