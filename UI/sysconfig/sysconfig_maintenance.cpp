#include "sysconfig_maintenance.h"

#include "sysconfig_common.h"
#include "core/notice.h"
#include "core/dialog_folders.h"

#include "core/svc.h"
#include "core/txterrcode.h"
#include "widgets/custombtn.h"
#include "widgets/pop_info.h"
#include "framework/savechooser.h"

#include <QtWidgets/QFileDialog>
#include <QtWidgets/QHBoxLayout>

namespace {
QString WithZip(QString strPath)
{
    if (!strPath.endsWith(QLatin1String(".zip")))
        strPath += QStringLiteral(".zip");
    return strPath;
}
} // namespace

sysConfig_Maintenance::sysConfig_Maintenance(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("sysConfig_Maintenance"));
    QVBoxLayout* page = SysConfig::PageLayout(this);
    page->setSpacing(6);
    auto* row = new QHBoxLayout();
    row->setObjectName(QStringLiteral("horizontalLayout"));
    auto* column = new QVBoxLayout();
    column->setObjectName(QStringLiteral("verticalLayout"));
    column->setSpacing(12);
    auto* import = new CustomMainBtn(this);
    import->setObjectName(QStringLiteral("btnImport"));
    import->setText(tr("Import Configuration"));
    import->setMinimumSize(158, 32);
    auto* exportButton = new CustomMainBtn(this);
    exportButton->setObjectName(QStringLiteral("btnExport"));
    exportButton->setText(tr("Export Configuration"));
    exportButton->setMinimumSize(158, 32);
    column->addWidget(import);
    column->addWidget(exportButton);
    row->addLayout(column);
    row->addStretch();
    page->addLayout(row);
    page->addStretch();
    QMetaObject::connectSlotsByName(this);
}

sysConfig_Maintenance::~sysConfig_Maintenance() = default;

void sysConfig_Maintenance::on_btnImport_clicked()
{
    const QString path = QFileDialog::getOpenFileName(this, tr("Select File"), DialogFolders::StartFolder(DialogFolders::kImport),
                                                      QStringLiteral("*.zip"));
    DialogFolders::Remember(DialogFolders::kImport, path, false);
    if (!path.isEmpty())
        ImportFrom(path);
}

void sysConfig_Maintenance::ImportFrom(QString strPath)
{
    strPath = WithZip(strPath);
    CServiceManager* svc = Svc();
    const int rc = svc ? svc->ImportSysConfig(strPath) : kSvcMissing;
    if (rc == 0) {
        ShowNotice(MSG_KIND_INFO, tr("Configuration files imported successfully. The new configuration will take effect after your next login."));
        return;
    }
    // Why an archive was refused (a damaged or unsafe archive, a missing file).
    ShowNotice(MSG_KIND_INFO, tr("Failed to import configuration files.") + QLatin1Char(' ') + TxtErrCode::GetInstance()->GetErrText(rc));
}

void sysConfig_Maintenance::on_btnExport_clicked()
{
    const QString path = SaveChooser::Ask(this, tr("Save File"), DialogFolders::kExport, QStringLiteral("config_data"), QStringLiteral("*.zip"));
    if (!path.isEmpty())
        ExportTo(path);
}

void sysConfig_Maintenance::ExportTo(QString strPath)
{
    strPath = WithZip(strPath);
    CServiceManager* svc = Svc();
    const int rc = svc ? svc->ExportSysConfig(strPath) : kSvcMissing;
    ShowNotice(MSG_KIND_INFO, rc == 0 ? tr("Configuration files exported successfully.") : tr("Failed to export configuration files."));
}
