#include "sysconfigservice.h"

#include "sysconfig_common.h"

#include "core/svc.h"
#include "framework/mymessagbox.h"
#include "widgets/custombasecombobox.h"
#include "widgets/customcheck.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>

SysConfigService::SysConfigService(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("SysConfigService"));
    QVBoxLayout* page = SysConfig::PageLayout(this);
    auto* row = new QHBoxLayout();
    row->setObjectName(QStringLiteral("horizontalLayout_2"));
    row->setSpacing(10);
    auto* column = new QVBoxLayout();
    column->setObjectName(QStringLiteral("verticalLayout"));
    column->setSpacing(6);
    EnableSync = new CustomCheck(this);
    EnableSync->setObjectName(QStringLiteral("EnableSync"));
    column->addWidget(EnableSync);
    auto* line = new QHBoxLayout();
    line->setObjectName(QStringLiteral("horizontalLayout"));
    line->setSpacing(6);
    line->addSpacing(27);
    auto* label = new QLabel(tr("Interval"), this);
    label->setObjectName(QStringLiteral("label"));
    oInterval = new CustomBaseComboBox(this);
    oInterval->setObjectName(QStringLiteral("oInterval"));
    oInterval->setMinimumSize(220, 25);
    oInterval->setMaximumHeight(25);
    oInterval->setEnabled(false);
    line->addWidget(label);
    line->addWidget(oInterval);
    column->addLayout(line);
    row->addLayout(column);
    row->addStretch();
    page->addLayout(row);
    page->addStretch();

    EnableSync->SetText(tr("Enable Auto Time Sync"));
    SysConfig::FillCombo(oInterval, {{tr("5 Minutes"), 5},
                                     {tr("15 Minutes"), 15},
                                     {tr("30 Minutes"), 30},
                                     {tr("1 Hour"), 60},
                                     {tr("2 Hours"), 120},
                                     {tr("4 Hours"), 240},
                                     {tr("8 Hours"), 480},
                                     {tr("12 Hours"), 720},
                                     {tr("24 Hours"), 1440}});
    LoadConfig();
    connect(EnableSync, qOverload<>(&CustomCheck::clicked), this, &SysConfigService::EnableSync_clicked);
}

SysConfigService::~SysConfigService() = default;

void SysConfigService::LoadConfig()
{
    CServiceParam record;
    m_nReadRc = SysConfig::ReadRecord(this, SYS_CFG_SERVICE, &record);
    EnableSync->SetChecked(record.nAutoSync == 1);
    oInterval->setEnabled(record.nAutoSync == 1);
    SysConfig::SelectData(oInterval, record.nSyncInterval);
    m_stored = record;
}

void SysConfigService::EnableSync_clicked()
{
    if (!EnableSync->IsChecked()) {
        oInterval->setEnabled(false);
        return;
    }
    const bool yes = MyMessagBox::ShowMessage(MSGBOX_YES_NO, tr("The device will sync time with your PC. Continue?")) == 1;
    EnableSync->SetChecked(yes);
    oInterval->setEnabled(yes);
}

int SysConfigService::SaveConfig()
{
    // Nothing was read, so nothing on the page is the user's to store.
    if (m_nReadRc != SVC_OK)
        return 0;
    CServiceParam record = m_stored;
    record.nAutoSync = EnableSync->IsChecked() ? 1 : 0;
    // A stored interval none of the items offers stays as it is.
    record.nSyncInterval = SysConfig::CurrentData(oInterval, m_stored.nSyncInterval);
    if (record == m_stored)
        return 0;
    CServiceManager* svc = Svc();
    const int rc = svc ? svc->SetSysConfig(SYS_CFG_SERVICE, &record) : kSvcMissing;
    if (rc == 0)
        m_stored = record;
    return rc;
}

void SysConfigService::RestoreDefault()
{
    SysConfig::RestoreRecord(SYS_CFG_SERVICE, [this] { LoadConfig(); });
}
