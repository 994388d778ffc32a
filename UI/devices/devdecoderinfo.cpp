#include "devdecoderinfo.h"

#include "widgets/pop_info.h"
#include "core/notice.h"
#include "core/svc.h"
#include "core/txt_rc.h"
#include "devices/devaddress.h"
#include "devices/devlogin.h"
#include "widgets/custombtn.h"
#include "widgets/customcheck.h"
#include "widgets/customedit.h"

#include <QtWidgets/QFormLayout>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

namespace {

const int kDecoderKind = 1;
const int kDecoderSubType = 130;

} // namespace

DevDecoderInfo::DevDecoderInfo(QWidget* parent) : DialogEx(parent)
{
    setObjectName(QStringLiteral("DevDecoderInfo"));
    setWindowTitle(tr("Device Info"));
    resize(350, 320);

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
        l->setMinimumSize(75, 20);
        return l;
    };
    auto field = [](QLineEdit* e, const char* name) {
        e->setObjectName(QLatin1String(name));
        e->setMinimumSize(160, 25);
        return e;
    };
    m_pName = new CustomEdit(this);
    m_pAddr = new DevAddrEdit(this);
    m_pPort = new CustomEdit(this);
    m_pUser = new CustomEdit(this);
    m_pPassword = new CustomEdit(this);
    form->addRow(label("label", tr("Device Name")), field(m_pName, "oDcNameEdit"));
    form->addRow(label("label_2", tr("IP/Domain")), field(m_pAddr, "ipWidget"));
    form->addRow(label("label_5", tr("Port")), field(m_pPort, "oDcPortEdit"));
    form->addRow(label("label_3", tr("Username")), field(m_pUser, "oDcUserNameEdit"));
    form->addRow(label("label_4", tr("Password")), field(m_pPassword, "oDcPasswordEdit"));
    m_pRemember = new CustomCheck(this);
    m_pRemember->setObjectName(QStringLiteral("oRememberCheck"));
    m_pRemember->SetText(tr("Save Password"));
    form->addRow(new QLabel(this), m_pRemember);
    outer->addLayout(form, 1);
    m_pAddr->setFocusPolicy(Qt::StrongFocus);

    auto* bottom = new QFrame(this);
    bottom->setObjectName(QStringLiteral("BottomFrame"));
    auto* buttons = new QHBoxLayout(bottom);
    buttons->setContentsMargins(10, 8, 10, 8);
    buttons->addStretch();
    m_pAddBtn = new CustomMainBtn(bottom);
    m_pAddBtn->setObjectName(QStringLiteral("addBtn"));
    m_pAddBtn->setText(tr("Add"));
    m_pCancel = new CustomComBtn(bottom);
    m_pCancel->setObjectName(QStringLiteral("CancleBtn"));
    m_pCancel->setText(tr("Cancel"));
    buttons->addWidget(m_pAddBtn);
    buttons->addWidget(m_pCancel);
    outer->addWidget(bottom);

    QMetaObject::connectSlotsByName(this);
    m_pName->SetInputRule(1, 64, 1);
    m_pUser->SetInputRule(3, 32, 1);
    m_pPassword->SetInputRule(4, 32, 0);
    m_pPort->SetRange(65535, 1, nullptr);
    m_pPort->SetClamped(false);
    TxtRc::SetDefaultBtn(m_pAddBtn);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    SetMaximizable(false);

    const DevLastLogin last = DevLogin::Read(kDecoderKind);
    m_pUser->setText(last.strUser);
    m_pPassword->setText(last.strPassword);
    m_pRemember->SetChecked(last.bRemembered);
}

DevDecoderInfo::~DevDecoderInfo() = default;

void DevDecoderInfo::SetDevice(const CDeviceBean* pDevice)
{
    if (!pDevice) {
        m_bAdd = true;
        m_pPort->setText(QStringLiteral("80"));
        m_pAddBtn->setText(tr("Add"));
        return;
    }
    m_device = *pDevice;
    m_bAdd = false;
    m_pName->setText(QString::fromUtf8(pDevice->strName.c_str()));
    m_pAddr->setText(QString::fromUtf8(pDevice->strAddress.c_str()));
    m_pPort->setText(QString::number(pDevice->nPort));
    // The device's own login, not the last one used for another device;
    // its password stays with the service unless a new one is typed.
    m_pUser->setText(QString::fromUtf8(pDevice->strUser.c_str()));
    m_pPassword->clear();
    m_pPassword->setPlaceholderText(tr("Unchanged"));
    m_pRemember->hide();
    m_pAddBtn->setText(tr("OK"));
}

void DevDecoderInfo::on_addBtn_clicked()
{
    auto error = [](const QString& text) { ShowNotice(MSG_KIND_ERROR, text); };
    if (m_pName->text().isEmpty()) {
        error(tr("The device name cannot be empty."));
        return;
    }
    if (m_pAddr->text().isEmpty()) {
        error(tr("The IP/domain cannot be empty."));
        return;
    }
    const QString problem = DevAddress::Problem(m_pAddr->text(), m_pPort->text());
    if (!problem.isEmpty()) {
        error(problem);
        return;
    }
    if (m_pUser->text().isEmpty()) {
        error(tr("The username cannot be empty."));
        return;
    }
    if (m_pPort->text().isEmpty())
        m_pPort->setText(QStringLiteral("1"));
    m_device.strName = m_pName->text().toUtf8().toStdString();
    m_device.strAddress = m_pAddr->text().toUtf8().toStdString();
    m_device.nPort = m_pPort->text().toInt();
    m_device.strUser = m_pUser->text().toUtf8().toStdString();
    m_device.strPassword = m_pPassword->text().toUtf8().toStdString();
    m_device.nDevType = kDecoderKind;
    m_device.nDevSubType = kDecoderSubType;
    m_device.nAddrType = 1;
    CDeviceBean copy = m_device;
    CServiceManager* svc = Svc();
    const int rc = !svc ? kSvcMissing : (m_bAdd ? svc->DevAddElement(copy, -1) : svc->DevModifyElement(copy));
    if (rc != 0) {
        ShowSvcError(rc);
        return;
    }
    // Only an added device's login becomes the one offered next time.
    if (m_bAdd)
        DevLogin::Save(kDecoderKind, m_pUser->text(), m_pPassword->text(), m_pRemember->IsChecked());
    accept();
}

void DevDecoderInfo::on_CancleBtn_clicked()
{
    reject();
}
