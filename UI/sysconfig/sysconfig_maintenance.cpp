/*
 * Builds a page with two buttons and carries the chosen archive path to the configuration service.
 * An import is staged first by ImportSysConfig; JudgeImport then runs the recording, snapshot and
 * email records through the checks of their pages, writing back a staged record when a value in it
 * was refused. If that judging fails, the staged import is cancelled, so an import is either
 * judged completely or withdrawn. The click slots just ask for a path, while ImportFrom and
 * ExportTo do the work and show the result.
 */
#include "sysconfig_maintenance.h"

#include "sysconfig_common.h"
#include "sysconfigmail.h"
#include "sysconfigpic.h"
#include "sysconfigrec.h"
#include "core/notice.h"
#include "core/dialog_folders.h"

#include "core/svc.h"
#include "core/syslog.h"
#include "core/txterrcode.h"
#include "framework/mymessagbox.h"
#include "widgets/custombtn.h"
#include "widgets/pop_info.h"
#include "framework/savechooser.h"

#include <QtWidgets/QFileDialog>
#include <QtWidgets/QHBoxLayout>

namespace {
// Gives import and export the same path rule: "config" becomes "config.zip", while "config.zip"
// passes through unchanged.
QString WithZip(QString strPath)
{
    if (!strPath.endsWith(QLatin1String(".zip")))
        strPath += QStringLiteral(".zip");
    return strPath;
}

// Record nId of the staged import through its page's checks: what the page
// refuses keeps the stored value. 0 (also when the import sets no such
// record) or the code of the call that failed.
template <class R>
int JudgeImported(CServiceManager* pSvc, int nId, QStringList (*fnRefuse)(R&, const R&), QStringList& refused)
{
    R imported;
    int rc = pSvc->GetImportedSysConfig(nId, &imported);
    // An archive may leave a record out; that counts as success, so the remaining records are
    // still judged.
    if (rc == SVC_ERR_OBJECT_NOT_FOUND)
        return 0;
    R stored;
    if (rc == 0)
        rc = pSvc->GetSysConfig(nId, &stored);
    if (rc != 0)
        return rc;
    // fnRefuse gets the imported record by non-const reference and can put stored values back into
    // it; the lines it returns describe what it refused. No lines means the staged record can stay
    // as it is.
    const QStringList lines = fnRefuse(imported, stored);
    if (lines.isEmpty())
        return 0;
    // The corrected record has to replace the staged one, or the refused values would still be
    // applied. The lines are added to the list only after this succeeds.
    if ((rc = pSvc->SetImportedSysConfig(nId, &imported)) != 0)
        return rc;
    refused << lines;
    return 0;
}

// Every value of the staged import as its page would judge it typed.
int JudgeImport(CServiceManager* pSvc, QStringList& refused)
{
    // Stops at the first record that fails and returns its code; ImportFrom then withdraws the
    // whole import, including records already judged.
    int rc = JudgeImported<CRecordParam>(pSvc, SYS_CFG_RECORD, &SysConfigRec::RefuseImported, refused);
    if (rc == 0)
        rc = JudgeImported<CSnapshotParam>(pSvc, SYS_CFG_SNAPSHOT, &SysConfigPic::RefuseImported, refused);
    if (rc == 0)
        rc = JudgeImported<CEmailParam>(pSvc, SYS_CFG_EMAIL, &SysConfigMail::RefuseImported, refused);
    return rc;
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
    // Finds the buttons by object name, so it must come after both are created and named:
    // "btnImport" pairs with on_btnImport_clicked. Renaming either side alone silently breaks the
    // button.
    QMetaObject::connectSlotsByName(this);
}

sysConfig_Maintenance::~sysConfig_Maintenance() = default;

void sysConfig_Maintenance::on_btnImport_clicked()
{
    // Where the last archive was exported or imported.
    const QString path = QFileDialog::getOpenFileName(this, tr("Select File"), DialogFolders::StartFolder(DialogFolders::kConfigArchive),
                                                      QStringLiteral("*.zip"));
    DialogFolders::Remember(DialogFolders::kConfigArchive, path, false);
    if (!path.isEmpty())
        ImportFrom(path);
}

void sysConfig_Maintenance::ImportFrom(QString strPath)
{
    strPath = WithZip(strPath);
    CServiceManager* svc = Svc();
    int rc = svc ? svc->ImportSysConfig(strPath) : kSvcMissing;
    QStringList refused;
    if (rc == 0 && (rc = JudgeImport(svc, refused)) != 0) {
        // Not judged, not applied: nothing the pages refuse reaches the next start.
        const int cancelled = svc->CancelImportSysConfig();
        SYS_LOG(LOG_LEVEL_FAILED, QStringLiteral("Imported configuration not judged (%1), withdrawn (%2)").arg(rc).arg(cancelled));
        ShowSvcFailure(cancelled);
    }
    // Reached with the service's import code or with the code left by JudgeImport; either way the
    // success text below is skipped.
    if (rc != 0) {
        // Why an archive was refused (a damaged or unsafe archive, a missing file).
        ShowNotice(MSG_KIND_INFO, tr("Failed to import configuration files.") + QLatin1Char(' ') + TxtErrCode::GetInstance()->GetErrText(rc));
        return;
    }
    const QString done = tr("Configuration files imported successfully. The new configuration will take effect after your next login.");
    if (refused.isEmpty()) {
        ShowNotice(MSG_KIND_INFO, done);
        return;
    }
    for (const QString& line : refused)
        SYS_LOG(LOG_LEVEL_INVALID, QStringLiteral("Imported value refused: %1").arg(line));
    // Read in full, not in a note cut to its width: what stays as it is.
    MyMessagBox::ShowMessage(MSGBOX_OK, done + QStringLiteral("\n\n") + tr("These values were not imported and keep their current settings:")
                                            + QLatin1Char('\n') + refused.join(QLatin1Char('\n')));
}

void sysConfig_Maintenance::on_btnExport_clicked()
{
    const QString path = SaveChooser::Ask(this, tr("Save File"), DialogFolders::kConfigArchive, QStringLiteral("config_data"), QStringLiteral("*.zip"));
    if (!path.isEmpty())
        ExportTo(path);
}

void sysConfig_Maintenance::ExportTo(QString strPath)
{
    strPath = WithZip(strPath);
    CServiceManager* svc = Svc();
    // Without a service the code is kSvcMissing, which is not 0 and so ends in the failure note.
    const int rc = svc ? svc->ExportSysConfig(strPath) : kSvcMissing;
    ShowNotice(MSG_KIND_INFO, rc == 0 ? tr("Configuration files exported successfully.") : tr("Failed to export configuration files."));
}
