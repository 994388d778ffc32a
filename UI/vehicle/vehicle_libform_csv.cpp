// The vehicle library tab's CSV files: column titles, the import template
// and the export of the shown library.
#include "core/notice.h"
#include "vehicle/vehicle_export.h"
#include "vehicle/vehicle_libform.h"
#include "vehicle/vehicleform.h"

#include "core/dialog_folders.h"
#include "widgets/pop_info.h"
#include "core/svc.h"
#include "core/syslog.h"
#include "core/txterrcode.h"
#include "framework/csvwriter.h"
#include "framework/filenames.h"
#include "framework/savechooser.h"


namespace {

// The upper bound nLast is itself listed, and each entry ends with a blank, so a title "T" with
// nLast 1 and texts "a" and "b" gives "T (0-a 1-b )". Raising nLast needs a text for each added
// code, since text is called for the whole range from 0.
QString ValueList(const QString& strTitle, int nLast, QString (*text)(int))
{
    QString title = strTitle + QStringLiteral(" (");
    for (int code = 0; code <= nLast; ++code)
        title += QStringLiteral("%1-%2 ").arg(code).arg(text(code));
    return title + QLatin1Char(')');
}

} // namespace

QString VehicleLibForm::GetTemplateColTitle(int nCol)
{
    switch (nCol) {
    case 0: return tr("Plate No.");
    case 1: return ValueList(tr("Plate Color"), 19, &VehicleForm::GetPlateColorText);
    case 2: return ValueList(tr("Plate Type"), 22, &VehicleForm::GetPlateTypeText);
    case 3: return ValueList(tr("Vehicle Type"), 28, &VehicleForm::GetVehicleTypeText);
    case 4: return ValueList(tr("Vehicle Color"), 19, &VehicleForm::GetVehicleColorText);
    case 5: return tr("Image Path");
    default:
        ClientLog(LOG_LEVEL_INVALID, "UI/vehicle_libform", __LINE__, QStringLiteral("Invalid template col [%1]").arg(nCol));
        return QString();
    }
}

// strError is written only on failure; on success it keeps what the caller passed in.
bool VehicleLibForm::WriteTemplate(const QString& strPath, QString& strError)
{
    CsvWriter writer;
    // The byte order mark lets spreadsheet programs recognise the translated titles as UTF-8.
    writer.SetUtf8Bom(true);
    const QStringList titles{GetTemplateColTitle(0), GetTemplateColTitle(1), GetTemplateColTitle(2), GetTemplateColTitle(4),
                             GetTemplateColTitle(5)};
    // The chain stops at the first step that fails, so ErrorString is read right after that step.
    // Commit has to stay last, once the row is written.
    if (!writer.Open(strPath) || !writer.WriteRow(titles) || !writer.Commit()) {
        strError = writer.ErrorString();
        return false;
    }
    return true;
}

void VehicleLibForm::on_btnDownload_clicked()
{
    const QString path = SaveChooser::Ask(this, tr("Download Template"), DialogFolders::kExport, QStringLiteral("Template"), tr("Template File(*.csv)"));
    if (path.isEmpty())
        return;
    QString error;
    if (!WriteTemplate(path, error)) {
        ShowNotice(MSG_KIND_ERROR, tr("Failed to open file."));
        return;
    }
    ShowNotice(MSG_KIND_INFO, tr("Template downloaded successfully."));
}

void VehicleLibForm::on_btnBatchExport_clicked()
{
    const QString path = SaveChooser::Ask(this, tr("Export Vehicle Info"), DialogFolders::kExport, tr("Vehicle Info"), tr("Vehicle Info(*.csv)"));
    if (path.isEmpty())
        return;
    CAlarmQueryCond cond;
    BuildQueryCond(cond);
    // Only the count is wanted here, so the query asks for a page of one from index 0.
    cond.nPageSize = 1;
    cond.nStartIndex = 0;
    int count = 0;
    CServiceManager* svc = Svc();
    // A missing service gets its own code and so takes the same error path as a failed query; no
    // export is started in either case.
    const int rc = svc ? svc->VehicleQueryElement(cond, m_lLibId, count) : kSvcMissing;
    if (rc != SVC_OK) {
        ShowSvcError(rc);
        return;
    }
    StartExport(path, count);
}

void VehicleLibForm::StartExport(const QString& strPath, int nCount)
{
    StartTask(new ExportVehicleInfoThread(strPath, nCount, m_lLibId));
}

void VehicleLibForm::OnTaskFinished(int nResult, TaskThread* pThread)
{
    // The cast gives null for a task of another type, which is then ignored without a notice.
    auto* export_ = qobject_cast<ExportVehicleInfoThread*>(pThread);
    if (!export_)
        return;
    if (nResult != SVC_OK) {
        ShowNotice(MSG_KIND_ERROR, tr("Failed to open file."));
        return;
    }
    // A result of SVC_OK can still leave vehicles out, so this check must come before the success
    // notice. With 3 unreadable vehicles the user is told that 3 are missing.
    if (export_->Missing() > 0) {
        PopInfo::GetInstance()->ShowMsg(
            PopMsg(MSG_KIND_ERROR, tr("Export finished; %1 vehicle(s) could not be read and are missing from the file.").arg(export_->Missing())));
        return;
    }
    ShowNotice(MSG_KIND_INFO, tr("Exported successfully."));
}
