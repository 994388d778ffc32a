#include "sysconfiglog.h"

#include "sysconfig_common.h"

#include "core/svc.h"
#include "widgets/custombasecombobox.h"

#include <QtWidgets/QFormLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>

SysConfigLog::SysConfigLog(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("SysConfigLog"));
    QVBoxLayout* page = SysConfig::PageLayout(this);
    page->setObjectName(QStringLiteral("verticalLayout"));
    auto* row = new QHBoxLayout();
    row->setObjectName(QStringLiteral("horizontalLayout_2"));
    auto* form = new QFormLayout();
    form->setObjectName(QStringLiteral("formLayout"));
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    form->setHorizontalSpacing(20);
    form->setVerticalSpacing(10);
    const std::vector<std::pair<QString, int>> items = {{tr("10 Days"), 0}, {tr("30 Days"), 1}, {tr("60 Days"), 2}, {tr("Permanent"), 3}};
    auto addRow = [&](const char* szLabel, const QString& strText, const char* szCombo) {
        auto* label = new QLabel(strText, this);
        label->setObjectName(QLatin1String(szLabel));
        auto* combo = new CustomBaseComboBox(this);
        combo->setObjectName(QLatin1String(szCombo));
        combo->setMinimumSize(220, 25);
        combo->setFixedWidth(220);
        form->addRow(label, combo);
        return combo;
    };
    oOpLog = addRow("label_2", tr("Save Operation Log For"), "oOpLog");
    oAlarmLog = addRow("label_3", tr("Save Alarm Log For"), "oAlarmLog");
    row->addLayout(form);
    row->addStretch();
    page->addLayout(row);
    page->addStretch();
    SysConfig::FillCombo(oOpLog, items);
    SysConfig::FillCombo(oAlarmLog, items);
    LoadConfig();
}

SysConfigLog::~SysConfigLog() = default;

void SysConfigLog::LoadConfig()
{
    CLogParam record;
    m_nReadRc = SysConfig::ReadRecord(this, SYS_CFG_LOG, &record);
    SysConfig::SelectData(oOpLog, record.nOpLogRetention);
    SysConfig::SelectData(oAlarmLog, record.nAlarmLogRetention);
    m_stored = record;
}

int SysConfigLog::SaveConfig()
{
    // Nothing was read, so nothing on the page is the user's to store.
    if (m_nReadRc != SVC_OK)
        return 0;
    CLogParam record = m_stored;
    record.nOpLogRetention = SysConfig::CurrentData(oOpLog);
    record.nAlarmLogRetention = SysConfig::CurrentData(oAlarmLog);
    if (record == m_stored)
        return 0;
    CServiceManager* svc = Svc();
    const int rc = svc ? svc->SetSysConfig(SYS_CFG_LOG, &record) : kSvcMissing;
    if (rc == 0)
        m_stored = record;
    return rc;
}

void SysConfigLog::RestoreDefault()
{
    SysConfig::RestoreRecord(SYS_CFG_LOG, [this] { LoadConfig(); });
}
