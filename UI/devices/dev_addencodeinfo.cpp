#include "dev_addencodeinfo.h"

#include "widgets/pop_info.h"
#include "core/notice.h"
#include "core/txt_rc.h"
#include "framework/dialogbuttons.h"
#include "widgets/custombtn.h"
#include "widgets/customcheck.h"
#include "widgets/customedit.h"

#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

Dev_AddEncodeInfo::Dev_AddEncodeInfo(QWidget* parent) : DialogEx(parent)
{
    setWindowTitle(tr("Device Info"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    resize(320, 220);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 30, 0, 0);
    auto* grid = new QGridLayout;
    grid->setContentsMargins(20, 10, 20, 10);
    auto* userLbl = new QLabel(tr("Username"), this);
    userLbl->setObjectName(QStringLiteral("label"));
    auto* pwLbl = new QLabel(tr("Password"), this);
    pwLbl->setObjectName(QStringLiteral("label_2"));
    m_pUser = new CustomEdit(this);
    m_pUser->setObjectName(QStringLiteral("oUserEdit"));
    m_pUser->SetInputRule(3, 32, 1);
    m_pPassword = new CustomEdit(this);
    m_pPassword->setObjectName(QStringLiteral("oPasswordEdit"));
    m_pPassword->SetInputRule(4, 32, 0);
    m_pPassword->setEchoMode(QLineEdit::Password);
    grid->addWidget(userLbl, 0, 0);
    grid->addWidget(m_pUser, 0, 1);
    grid->addWidget(pwLbl, 1, 0);
    grid->addWidget(m_pPassword, 1, 1);
    m_pRemember = new CustomCheck(this);
    m_pRemember->setObjectName(QStringLiteral("oRememberCheck"));
    m_pRemember->SetText(tr("Save Password"));
    grid->addWidget(m_pRemember, 2, 1);
    outer->addLayout(grid, 1);

    outer->addWidget(DialogButtons::MakeOkCancelBar(this, tr("OK"), tr("Cancel"), m_pOk, m_pCancel));

    QMetaObject::connectSlotsByName(this);
    TxtRc::SetDefaultBtn(m_pOk);
    SetMaximizable(false);
}

void Dev_AddEncodeInfo::on_btnOK_clicked()
{
    m_strUser = m_pUser->text();
    if (m_strUser.isEmpty()) {
        ShowNotice(MSG_KIND_INFO, tr("The username cannot be empty."));
        return;
    }
    m_strPassword = m_pPassword->text();
    m_bRemember = m_pRemember->IsChecked();
    accept();
}

void Dev_AddEncodeInfo::SetUser(const QString& strUser)
{
    m_pUser->setText(strUser);
    if (!strUser.isEmpty())
        m_pPassword->setFocus(Qt::OtherFocusReason);
}

void Dev_AddEncodeInfo::on_btnCancel_clicked()
{
    close();
}
