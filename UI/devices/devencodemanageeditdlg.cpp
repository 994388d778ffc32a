#include "devencodemanageeditdlg.h"

#include "widgets/pop_info.h"
#include "core/notice.h"
#include "core/txt_rc.h"
#include "devices/devaddress.h"
#include "devices/devlogin.h"
#include "widgets/custombtn.h"
#include "widgets/customcheck.h"
#include "widgets/customedit.h"
#include "beans/Device.h"

#include <QtWidgets/QFormLayout>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

DevEncodeManageEditDlg::DevEncodeManageEditDlg(const CDeviceBean& oDev, QWidget* parent, bool bLoginOnly, bool bAccess)
    : DialogEx(parent), m_bLoginOnly(bLoginOnly), m_bAccess(bAccess)
{
    setObjectName(QStringLiteral("DevEncodeManageEditDlg"));
    setWindowTitle(tr("Device Info"));
    resize(360, 280);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 40, 0, 0);
    auto* form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    form->setHorizontalSpacing(19);
    form->setVerticalSpacing(10);
    form->setContentsMargins(20, 0, 20, 10);
    auto label = [this](const char* name, const QString& text) {
        auto* l = new QLabel(text, this);
        l->setObjectName(QLatin1String(name));
        return l;
    };
    auto field = [this](QLineEdit* e, const char* name) {
        e->setObjectName(QLatin1String(name));
        e->setMinimumSize(160, 25);
        return e;
    };
    QLabel* nameLabel = label("label", tr("Device Name"));
    m_pAddrLabel = label("lblAddr", tr("IP/Domain"));
    m_pPortLabel = label("lblPort", tr("Port"));
    QLabel* userLabel = label("label_3", tr("Username"));
    QLabel* passwordLabel = label("label_4", tr("Password"));
    m_pName = new CustomEdit(this);
    m_pAddr = new DevAddrEdit(this);
    m_pPort = new CustomEdit(this);
    m_pUser = new CustomEdit(this);
    m_pPassword = new CustomEdit(this);
    form->addRow(nameLabel, field(m_pName, "devNameEdit"));
    form->addRow(m_pAddrLabel, field(m_pAddr, "ipWidget"));
    form->addRow(m_pPortLabel, field(m_pPort, "portEdit"));
    form->addRow(userLabel, field(m_pUser, "userNameEdit"));
    form->addRow(passwordLabel, field(m_pPassword, "passWordEdit"));
    m_pRemember = new CustomCheck(this);
    m_pRemember->setObjectName(QStringLiteral("oRememberCheck"));
    m_pRemember->SetText(tr("Save Password"));
    form->addRow(new QLabel(this), m_pRemember);
    outer->addLayout(form, 1);

    auto* bottom = new QFrame(this);
    auto* buttons = new QHBoxLayout(bottom);
    buttons->setContentsMargins(20, 8, 10, 8);
    buttons->addStretch();
    m_pOk = new CustomMainBtn(bottom);
    m_pOk->setObjectName(QStringLiteral("okBtn"));
    m_pOk->setText(tr("OK"));
    m_pCancel = new CustomComBtn(bottom);
    m_pCancel->setObjectName(QStringLiteral("cancleBtn"));
    m_pCancel->setText(tr("Cancel"));
    buttons->addWidget(m_pOk);
    buttons->addWidget(m_pCancel);
    outer->addWidget(bottom);
    setTabOrder(m_pName, m_pAddr);
    setTabOrder(m_pAddr, m_pPort);
    setTabOrder(m_pPort, m_pUser);
    setTabOrder(m_pUser, m_pPassword);
    // "Save Password" stands under the password, before the buttons.
    setTabOrder(m_pPassword, m_pRemember);
    setTabOrder(m_pRemember, m_pOk);
    setTabOrder(m_pOk, m_pCancel);

    QMetaObject::connectSlotsByName(this);
    TxtRc::SetDefaultBtn(m_pOk);

    if (oDev.nAddrType == 2) {
        m_pAddrLabel->setText(tr("Domain"));
        m_pPortLabel->hide();
        m_pPort->hide();
    }
    if (bLoginOnly) {
        for (QWidget* w : std::initializer_list<QWidget*>{nameLabel, m_pName, m_pAddrLabel, m_pAddr, m_pPortLabel, m_pPort})
            w->hide();
    }
    bottom->setObjectName(QStringLiteral("BottomFrame"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    m_pName->SetInputRule(1, 64, 1);
    m_pUser->SetInputRule(3, 32, 1);
    m_pPassword->SetInputRule(4, 32, 0);
    m_pPort->SetRange(65535, 1, nullptr);
    m_pPort->SetClamped(false);

    m_pName->setText(QString::fromUtf8(oDev.strName.c_str()));
    m_pAddr->setText(QString::fromUtf8(oDev.strAddress.c_str()));
    m_pPort->setText(QString::number(oDev.nPort));
    m_pUser->setText(QString::fromUtf8(oDev.strUser.c_str()));
    m_pPassword->setText(QString::fromUtf8(oDev.strPassword.c_str()));
    m_pPassword->setPlaceholderText(tr("Unchanged"));
    m_pRemember->SetChecked(!oDev.strPassword.empty());
    SetMaximizable(false);
}

DevEncodeManageEditDlg::~DevEncodeManageEditDlg() = default;

void DevEncodeManageEditDlg::GetDevice(CDeviceBean& oDev) const
{
    if (!m_bLoginOnly) {
        oDev.strName = m_pName->text().toUtf8().toStdString();
        oDev.strAddress = m_pAddr->text().toUtf8().toStdString();
        oDev.nPort = m_pPort->text().toInt();
    }
    oDev.strUser = m_pUser->text().toUtf8().toStdString();
    oDev.strPassword = m_pPassword->text().toUtf8().toStdString();
}

void DevEncodeManageEditDlg::on_okBtn_clicked()
{
    if (!m_bLoginOnly && m_pName->text().isEmpty()) {
        ShowNotice(MSG_KIND_INFO, tr("The device name cannot be empty."));
        return;
    }
    if (!m_bLoginOnly && m_pAddr->text().isEmpty()) {
        ShowNotice(MSG_KIND_ERROR, tr("The IP/domain cannot be empty."));
        return;
    }
    if (!m_bLoginOnly) {
        const QString problem = DevAddress::Problem(m_pAddr->text(), m_pPort->text());
        if (!problem.isEmpty()) {
            ShowNotice(MSG_KIND_ERROR, problem);
            return;
        }
    }
    if (m_pUser->text().isEmpty()) {
        ShowNotice(MSG_KIND_INFO, tr("Please enter the username."));
        return;
    }
    if (m_pPort->text().isEmpty())
        m_pPort->setText(QStringLiteral("1"));
    // A password left empty is not the remembered one: keep that as it was.
    const DevLastLogin last = DevLogin::Read(m_bAccess ? 8 : 0);
    const bool keep = m_pPassword->text().isEmpty() && last.bRemembered && m_pRemember->IsChecked();
    DevLogin::Save(m_bAccess ? 8 : 0, m_pUser->text(), keep ? last.strPassword : m_pPassword->text(), m_pRemember->IsChecked());
    accept();
}

void DevEncodeManageEditDlg::on_cancleBtn_clicked()
{
    close();
}
