// The login dialog's fields: the mode's controls, server or cloud, and what start-up and the last session fill in.
#include "logindlg.h"
#include "logindlg_shared.h"

#include "lockcover.h"

#include "core/svc.h"
#include "framework/unreadnote.h"
#include "widgets/custombasecombobox.h"
#include "widgets/customcheck.h"
#include "widgets/customedit.h"

#include "SvcConfigIds.h"

#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

void LoginDlg::SetLoginMode(int nMode)
{
    m_nMode = nMode;
    // Only a lock or a switch of user covers the client's windows; the
    // switch of user covers them itself once the form is set.
    if (nMode != 3 && nMode != 4)
        m_pLockCover->Release();
    LoadServerHistory();
    setWindowFlags(windowFlags() | kLoginDlgWindowHints);

    CServiceManager* svc = Svc();
    CStartupParam startup;
    m_nStartupRecordUnread = svc ? svc->GetSysConfig(SYS_CFG_STARTUP, &startup) : kSvcMissing;
    SvcCodeNotShown(m_nStartupRecordUnread, SvcWhy::Noted);

    CUserBean session;
    if (nMode == 0)
        FillServerFromStartup(startup);
    else
        session = FillServerFromSession(startup);
    ApplyStartupChoices(startup);
    if (nMode != 0) {
        ApplyModeControls(nMode, startup, session);
    } else {
        // Typing goes where the user starts: the name, or the password of
        // the user remembered.
        CustomEdit* first = ui->lineEdit_UserName->text().isEmpty() ? ui->lineEdit_UserName : ui->lineEdit_Pwd;
        first->setFocus(Qt::OtherFocusReason);
    }
    session.strPassword.assign(session.strPassword.size(), '\0');

    ui->frame_TabBar->hide();
    ui->frame_IP->hide();
    ui->frame_serarea->hide();
    ShowUnreadSettings();
}

void LoginDlg::NoteUnreadSettings(int nCode)
{
    SvcCodeNotShown(nCode, SvcWhy::Noted);
    if (m_nStartUnread == 0)
        m_nStartUnread = nCode;
    ShowUnreadSettings();
}

void LoginDlg::ShowUnreadSettings()
{
    int code = m_nStartupRecordUnread;
    if (code == 0 && m_nMode == 0)
        code = m_nStartUnread;
    if (code != m_pUnreadNote->Code()) {
        // Told anew when it comes up: on screen at once if the dialog shows.
        if (code != 0 && !m_pUnreadNote->Unread())
            m_bUnreadTold = isVisible();
        // Its code is the note's: before the main window there is no other.
        m_pUnreadNote->Take(code, false);
    }
    const bool choices = m_nStartupRecordUnread == 0;
    ui->checkRemPsw->setEnabled(choices);
    ui->checkAutoLogin->setEnabled(choices);
}

void LoginDlg::FillServerFromStartup(const CStartupParam& startup)
{
    const bool cloud = startup.nCloudLogin == 1;
    const QString server = FromUtf8(startup.strServer);
    ui->cbxServer->lineEdit()->setText(server);
    ui->EditIP->setText(server);
    ui->lblCurAddr->setText(server);
    ui->editPort->setText(QString::number(startup.nPort));
    ui->lineEdit_UserName->setText(FromUtf8(cloud ? startup.strCloudUser : startup.strUser));
    if (startup.nSavePassword == 1)
        ui->lineEdit_Pwd->setText(FromUtf8(cloud ? startup.strCloudPassword : startup.strPassword));
}

CUserBean LoginDlg::FillServerFromSession(const CStartupParam& startup)
{
    // The language is chosen before the first login only.
    ui->frame_Lan->hide();
    CServiceManager* svc = Svc();
    CUserBean session;
    if (!svc || svc->SessionQueryUserInfo(session) != 0) {
        // The session has already ended (forced logout): the form names
        // the user of the last session all the same.
        session = m_lastSessionUser;
        if (startup.nSavePassword == 1 && startup.nCloudLogin != 1)
            session.strPassword = startup.strPassword;
    }
    const QString server = FromUtf8(session.strServer);
    ui->cbxServer->lineEdit()->setText(server);
    ui->EditIP->setText(server);
    ui->lblCurAddr->setText(server);
    ui->editPort->setText(QString::number(session.nPort));
    return session;
}

void LoginDlg::ApplyStartupChoices(const CStartupParam& startup)
{
    // Settings common to every mode; the login-kind toggles may refill the
    // credentials before the per-mode step overwrites them.
    ui->checkAutoLogin->SetChecked(startup.nAutoLogin == 1);
    ui->checkRemPsw->SetChecked(startup.nSavePassword == 1);
    if (startup.nCloudLogin == 1)
        ui->BtnCloudLogin->setChecked(true);
    else
        ui->BtnIPLogin->setChecked(true);
    const int area = ui->cbxSerArea->findData(startup.nCloudArea);
    if (area >= 0)
        ui->cbxSerArea->setCurrentIndex(area);
}

void LoginDlg::ApplyModeControls(int nMode, const CStartupParam& startup, const CUserBean& session)
{
    const bool cloud = startup.nCloudLogin == 1;
    const bool savePassword = startup.nSavePassword == 1;
    ui->lineEdit_UserName->setEnabled(true);
    ui->cbxServer->setEnabled(true);
    ui->editPort->setEnabled(true);
    ui->cbxSerArea->setEnabled(true);
    ui->btnLoginServe->show();
    ui->checkRemPsw->show();
    ui->checkAutoLogin->show();
    ui->btn_Close->show();
    const QString user = cloud ? FromUtf8(startup.strCloudUser) : FromUtf8(session.strUserName);
    if (nMode == 4) {
        ui->lineEdit_UserName->setText(user);
        ui->lineEdit_Pwd->setText(savePassword ? FromUtf8(cloud ? startup.strCloudPassword : session.strPassword) : QString());
        ui->lineEdit_Pwd->setFocus(Qt::OtherFocusReason);
    } else if (nMode == 3) {
        ui->lineEdit_UserName->setText(user);
        ui->lineEdit_Pwd->clear();
        ui->lineEdit_Pwd->setFocus(Qt::OtherFocusReason);
        ui->lineEdit_UserName->setEnabled(false);
        ui->cbxServer->setEnabled(false);
        ui->editPort->setEnabled(false);
        ui->cbxSerArea->setEnabled(false);
        ui->btnLoginServe->hide();
        ui->checkRemPsw->hide();
        ui->checkAutoLogin->hide();
        ui->btn_Close->hide();
    } else if (nMode == 1) {
        ui->lineEdit_UserName->clear();
        ui->lineEdit_Pwd->clear();
        ui->lineEdit_UserName->setFocus(Qt::OtherFocusReason);
    }
}

void LoginDlg::onBtnIPClicked(bool bChecked)
{
    if (!bChecked)
        return;
    m_bCloudLogin = false;
    ui->frame_serarea->hide();
    ui->frame_IP->show();
    if (m_nMode == 0) {
        // Refilled from the record; one that cannot be read leaves the
        // fields as they are.
        CStartupParam startup;
        CServiceManager* svc = Svc();
        const int rc = svc ? svc->GetSysConfig(SYS_CFG_STARTUP, &startup) : kSvcMissing;
        SvcCodeNotShown(rc, SvcWhy::Unasked);
        if (rc == 0) {
            ui->lineEdit_UserName->setText(FromUtf8(startup.strUser));
            ui->lineEdit_Pwd->setText(startup.nSavePassword == 1 ? FromUtf8(startup.strPassword) : QString());
        }
    } else {
        ui->lineEdit_UserName->clear();
        ui->lineEdit_Pwd->clear();
    }
}

void LoginDlg::onBtnCloudClicked(bool bChecked)
{
    if (!bChecked)
        return;
    m_bCloudLogin = true;
    ui->frame_IP->hide();
    ui->frame_serarea->show();
    if (m_nMode == 0) {
        // Refilled from the record; one that cannot be read leaves the
        // fields as they are.
        CStartupParam startup;
        CServiceManager* svc = Svc();
        const int rc = svc ? svc->GetSysConfig(SYS_CFG_STARTUP, &startup) : kSvcMissing;
        SvcCodeNotShown(rc, SvcWhy::Unasked);
        if (rc == 0) {
            ui->lineEdit_UserName->setText(FromUtf8(startup.strCloudUser));
            ui->lineEdit_Pwd->setText(startup.nSavePassword == 1 ? FromUtf8(startup.strCloudPassword) : QString());
        }
    } else {
        ui->lineEdit_UserName->clear();
        ui->lineEdit_Pwd->clear();
    }
}

void LoginDlg::on_btnLoginServe_clicked()
{
    ui->lblCurAddr->setText(ui->cbxServer->lineEdit()->text());
}

void LoginDlg::OnClearVisable(QString strText)
{
    ui->clearPassword->setVisible(!strText.isEmpty());
}

void LoginDlg::OnClearPwd()
{
    ui->lineEdit_Pwd->clear();
}
