#include "devcloudinfo.h"

#include "cloud/cloudrecords.h"
#include "core/notice.h"
#include "core/svc.h"
#include "core/txt_rc.h"
#include "widgets/custombtn.h"
#include "widgets/customcheck.h"
#include "widgets/customedit.h"
#include "widgets/pop_info.h"

#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

namespace {
const int kNameEditMax = 64;
const int kCloudKind = 36867;
} // namespace

DevCloudInfo::DevCloudInfo(QWidget* parent) : DialogEx(parent)
{
    setObjectName(QStringLiteral("DevCloudInfo"));
    setWindowTitle(tr("Device Info"));
    resize(369, 213);
    setMinimumSize(369, 213);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 10, 0, 0);
    outer->addSpacing(30);
    auto* grid = new QGridLayout;
    grid->setContentsMargins(10, -1, 10, -1);
    auto* nameLabel = new QLabel(tr("Device Name"), this);
    nameLabel->setObjectName(QStringLiteral("oMediaCodeLabel"));
    nameLabel->setContentsMargins(27, 0, 0, 0);
    m_pName = new CustomEdit(this);
    m_pName->setObjectName(QStringLiteral("oNameEdit"));
    m_pName->setFixedSize(220, 25);
    m_pRegLabel = new QLabel(tr("Register Code"), this);
    m_pRegLabel->setObjectName(QStringLiteral("oMediaPortLabel"));
    m_pRegLabel->setContentsMargins(27, 0, 0, 0);
    m_pRegLabel->setMinimumSize(95, 20);
    m_pRegCode = new CustomEdit(this);
    m_pRegCode->setObjectName(QStringLiteral("oRegNumEdit"));
    m_pRegCode->setFixedSize(220, 25);
    m_pSync = new CustomCheck(this);
    m_pSync->setObjectName(QStringLiteral("syncCloud"));
    m_pSync->SetText(tr("Sync to Cloud"));
    m_pSync->SetChecked(true);
    grid->addWidget(nameLabel, 0, 0);
    grid->addWidget(m_pName, 0, 1);
    grid->addWidget(m_pRegLabel, 1, 0);
    grid->addWidget(m_pRegCode, 1, 1);
    grid->addWidget(m_pSync, 2, 1);
    outer->addLayout(grid);
    outer->addStretch();

    auto* bottom = new QFrame(this);
    bottom->setObjectName(QStringLiteral("BottomFrame"));
    auto* buttons = new QHBoxLayout(bottom);
    buttons->setContentsMargins(10, 8, 10, 8);
    buttons->addStretch();
    m_pOk = new CustomMainBtn(bottom);
    m_pOk->setObjectName(QStringLiteral("oAddOk"));
    m_pOk->setText(tr("OK"));
    m_pOk->setFixedWidth(65);
    auto* cancel = new CustomComBtn(bottom);
    cancel->setObjectName(QStringLiteral("oAddCancel"));
    cancel->setText(tr("Cancel"));
    cancel->setFixedWidth(65);
    buttons->addWidget(m_pOk);
    buttons->addWidget(cancel);
    outer->addWidget(bottom);

    m_pName->SetInputRule(1, kNameEditMax, 1);
    // The register code is whatever the device's label says: no rule.
    QMetaObject::connectSlotsByName(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    SetMaximizable(false);
    TxtRc::SetDefaultBtn(m_pOk);
}

void DevCloudInfo::SetDevice(const CDeviceBean* pDev)
{
    m_bAdd = pDev == nullptr;
    m_pSync->setVisible(!m_bAdd);
    if (m_bAdd) {
        m_pOk->setText(tr("Add"));
        return;
    }
    m_oDev = *pDev;
    CServiceManager* svc = Svc();
    const std::string alias = svc ? svc->MyCloudGetAlias(pDev->lDevId) : std::string();
    m_pName->setText(QString::fromUtf8(alias.c_str()).left(kNameEditMax));
    m_pRegCode->setText(QString::fromUtf8(pDev->strRegCode.c_str()));
    m_pRegLabel->hide();
    m_pRegCode->hide();
}

void DevCloudInfo::on_oAddOk_clicked()
{
    const QString name = m_pName->text();
    if (name.isEmpty()) {
        ShowNotice(MSG_KIND_ERROR, tr("The device name cannot be empty."));
        return;
    }
    if (name.size() >= kNameEditMax) {
        ShowNotice(MSG_KIND_ERROR, tr("The device name too long."));
        return;
    }
    const QString code = m_pRegCode->text();
    if (code.isEmpty()) {
        ShowNotice(MSG_KIND_ERROR, tr("Please enter the register code."));
        return;
    }
    m_oDev.nStatusDetail = 0;
    m_oDev.nDevType = kCloudKind;
    m_oDev.strName = name.toUtf8().toStdString();
    m_oDev.strRegCode = code.toUtf8().toStdString();
    CServiceManager* svc = Svc();
    int rc = kSvcMissing;
    if (svc && m_bAdd)
        rc = svc->DevAddElement(m_oDev, -1);
    else if (svc)
        rc = svc->MyCloudRenameDevice(m_oDev.lDevId, m_oDev.strName, m_pSync->IsChecked() ? 1 : 0);
    if (rc != 0) {
        CloudPages::CodeError(rc);
        return;
    }
    accept();
}

void DevCloudInfo::on_oAddCancel_clicked()
{
    reject();
}
