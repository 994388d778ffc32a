#pragma once
// Shared by the login tests: a fresh login dialog over a fresh simulated
// site, the message boxes it asks recorded, and the form's widgets by name.

#include "testenv.h"

#include "framework/mymessagbox.h"
#include "login/logindlg.h"
#include "login/loginprogress.h"
#include "widgets/customcheck.h"
#include "widgets/customedit.h"

#include "ServiceManager.h"
#include "SimControl.h"

#include <QtTest/QtTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

namespace LoginTest {

// The texts of the boxes asked since the last Reset, each answered with
// nAnswer.
struct Boxes
{
    QStringList texts;
    int nAnswer = 1;

    void Install()
    {
        texts.clear();
        MyMessagBox::SetTestResponder([this](MyMessagBox* box) {
            const auto labels = box->findChildren<QLabel*>(QStringLiteral("label"));
            texts << (labels.isEmpty() ? QString() : labels.first()->text());
            return nAnswer;
        });
    }
    ~Boxes() { MyMessagBox::SetTestResponder(nullptr); }
};

inline CServiceManager* Svc() { return CServiceManager::GetInstance(); }

// A fresh site with a quick per-user initialisation, and a new dialog.
inline LoginDlg* FreshDialog()
{
    LoginDlg::DeleteInstance();
    if (TestEnv::FreshService() != 0)
        return nullptr;
    SimControl::ClearFaults();
    SimControl::SetSwitchUserInitializeMs(60);
    return LoginDlg::GetInstance();
}

inline CustomEdit* UserEdit(LoginDlg* dlg) { return dlg->findChild<CustomEdit*>(QStringLiteral("lineEdit_UserName")); }
inline CustomEdit* PasswordEdit(LoginDlg* dlg) { return dlg->findChild<CustomEdit*>(QStringLiteral("lineEdit_Pwd")); }
inline CustomCheck* SaveCheck(LoginDlg* dlg) { return dlg->findChild<CustomCheck*>(QStringLiteral("checkRemPsw")); }
inline CustomCheck* AutoCheck(LoginDlg* dlg) { return dlg->findChild<CustomCheck*>(QStringLiteral("checkAutoLogin")); }
inline QPushButton* CloseBtn(LoginDlg* dlg) { return dlg->findChild<QPushButton*>(QStringLiteral("LoginCloseBtn")); }

// Shows the dialog in start-up mode, types and presses Return.
inline void TypeAndLogin(LoginDlg* dlg, const QString& user, const QString& password)
{
    if (!dlg->isVisible())
        dlg->show();
    UserEdit(dlg)->setText(user);
    PasswordEdit(dlg)->setText(password);
    QTest::keyClick(dlg, Qt::Key_Return);
}

inline CStartupParam StartupRecord()
{
    CStartupParam startup;
    SimControl::ReadStartupRecord(startup);
    return startup;
}

inline QString PasswordOf(const char* user) { return QString::fromStdString(TestEnv::PasswordOf(user)); }

// Counts the calls of an operation in the service's call log.
inline int Calls(const std::string& op)
{
    int n = 0;
    for (const auto& call : SimControl::CallLog())
        if (call.strOp == op)
            ++n;
    return n;
}

} // namespace LoginTest
