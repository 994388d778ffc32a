// The face CSV of the library page: the column vocabulary shared with the
// import, the import template and the start of the member export.
#include "core/notice.h"
#include "face/exportfaceinfothread.h"
#include "core/dialog_folders.h"
#include "face/face_common.h"
#include "face/face_csv.h"
#include "face/face_importdlg.h"
#include "face/face_libform.h"
#include "face/face_liblist.h"

#include "core/svc.h"
#include "core/syslog.h"
#include "core/txterrcode.h"
#include "framework/csvwriter.h"
#include "framework/filenames.h"
#include "framework/mymessagbox.h"
#include "framework/savechooser.h"

#include <QtCore/QDate>


namespace {
const char* const kCsvSource = "UI/face_libform";
const int kCsvImagePathCol = 11;
} // namespace

QString CsvTextField(const QString& strText)
{
    return QStringLiteral("\"\"\"") + strText + QStringLiteral("\"\"\"");
}

QString CsvQuotedValue(const QString& strText)
{
    return QLatin1Char('"') + strText + QLatin1Char('"');
}

QString CsvStripQuotes(QString& strText)
{
    strText.remove(QLatin1Char('"'));
    return strText;
}


QString FaceLibForm::GetTemplateColText(int nCol)
{
    switch (nCol) {
    case 0: return tr("Name");
    case 1: return tr("Gender (Unidentified  Male  Female)");
    case 2: return tr("Person ID");
    case 3: return tr("Date of Birth");
    case 4: return tr("Nationality");
    case 5: return tr("Province");
    case 6: return tr("City");
    case 7: return tr("ID Type (ID Card  Passport  Driver's License  Other)");
    case 8: return tr("ID No.");
    case 10: return tr("Remarks");
    case 11: return tr("Image Path");
    default:
        SYS_LOG_AT(LOG_LEVEL_INVALID, kCsvSource, __LINE__, QStringLiteral("Invalid template col [%1]").arg(nCol));
        return QString();
    }
}

void FaceLibForm::GetTemplateCols(QVector<int>& vecCols)
{
    vecCols << 0 << 1 << 3 << 4 << 5 << 6 << 7 << 8 << kCsvImagePathCol;
}

QStringList FaceLibForm::GetTemplateSampleRow()
{
    return {QString(), QString(), QStringLiteral("20000101"), QString(), QString(), QString(), QString(),
            CsvQuotedValue(QStringLiteral("00000000000000000")), QString()};
}

int FaceLibForm::GetGenderByText(const QString& strText)
{
    if (strText == tr("Male"))
        return 1;
    if (strText == tr("Female"))
        return 2;
    return 0;
}

int FaceLibForm::GetIdTypeByText(const QString& strText)
{
    if (strText == tr("ID Card"))
        return 0;
    if (strText == tr("Passport"))
        return 2;
    if (strText == tr("Driver's License"))
        return 3;
    if (strText == tr("IC Card"))
        return 1;
    return 99;
}

QString FaceLibForm::GetFaceTypeText(int nType)
{
    switch (nType) {
    case 0: return tr("Whitelist");
    case 1: return tr("Blacklist");
    default:
        SYS_LOG_AT(LOG_LEVEL_INVALID, kCsvSource, __LINE__, QStringLiteral("Invalid face type [%1]").arg(nType));
        return QString();
    }
}

QStringList FaceLibForm::GetTemplateHeader(const QVector<int>& vecCols, const std::list<CCustomProperty>& listProps)
{
    QStringList header;
    for (int i = 0; i + 1 < vecCols.size(); ++i)
        header << GetTemplateColText(vecCols.at(i));
    for (const CCustomProperty& p : listProps)
        if (p.bEnable)
            header << QString::fromStdString(p.strName);
    if (!vecCols.isEmpty())
        header << GetTemplateColText(vecCols.last());
    return header;
}

CAlarmQueryCond FaceLibForm::BuildQueryCond() const
{
    CAlarmQueryCond cond;
    // The library id is 64 bits wide: an int's text would narrow it.
    cond.listItem.emplace_back(26, 0, std::to_string(lCurLibId));
    if (!liNameEdit->text().isEmpty())
        cond.listItem.emplace_back(1, 5, liNameEdit->text().toStdString());
    if (!liIDEdit->text().isEmpty())
        cond.listItem.emplace_back(39, 5, liIDEdit->text().toStdString());
    if (!rabtnunlimit->isChecked())
        cond.listItem.emplace_back(17, 0, rabtnmale->isChecked() ? "1" : rabtnfemale->isChecked() ? "2"
                                                                                                  : "0");
    return cond;
}

void FaceLibForm::on_btnDownload_clicked()
{
    const QString path = SaveChooser::Ask(this, tr("Generate Template"), DialogFolders::kExport, tr("Template"), tr("Template File(*.csv)"));
    if (path.isEmpty())
        return;
    std::list<CCustomProperty> props;
    CServiceManager* svc = Svc();
    // A template without the attributes switched on would not import back.
    const int rc = svc ? svc->GetAllCustomProperty(props) : kSvcMissing;
    if (rc != SVC_OK) {
        ShowSvcError(rc);
        return;
    }
    QVector<int> cols;
    GetTemplateCols(cols);
    CsvWriter writer;
    writer.SetUtf8Bom(true);
    if (!writer.Open(path)) {
        ShowNotice(MSG_KIND_ERROR, tr("Failed to open file."));
        return;
    }
    writer.WriteRow(GetTemplateHeader(cols, props));
    writer.WriteRow(GetTemplateSampleRow());
    if (!writer.Commit()) {
        ShowNotice(MSG_KIND_ERROR, tr("Failed to open file."));
        return;
    }
    ShowNotice(MSG_KIND_INFO, tr("Template generated successfully."));
}

void FaceLibForm::on_btnBatchExport_clicked()
{
    if (lCurLibId == -1)
        return;
    const QString path = SaveChooser::Ask(this, tr("Export Face Info"), DialogFolders::kExport, tr("Face Info"), tr("Face Info(*.csv)"));
    if (path.isEmpty())
        return;
    CAlarmQueryCond cond = BuildQueryCond();
    cond.nPageSize = 1;
    cond.nStartIndex = 0;
    unsigned int total = 0;
    CServiceManager* svc = Svc();
    const int rc = svc ? svc->FaceQueryElement(lCurLibId, cond, total) : kSvcMissing;
    if (rc != SVC_OK) {
        ShowSvcError(rc);
        return;
    }
    StartTask(new ExportFaceInfoThread(path, static_cast<int>(total), cond, this));
}

void FaceLibForm::OnTaskFinished(int nResult, TaskThread* pThread)
{
    // A finished export says nothing; one that failed says why.
    if (nResult != SVC_OK && qobject_cast<ExportFaceInfoThread*>(pThread))
        ShowSvcError(nResult);
}

void FaceLibForm::on_btnImport_clicked()
{
    QList<COMMON_ID> libs;
    if (!ChooseTargetLibraries(libs))
        return;
    FaceImportDlg importDlg(lCurLibId, false, vecTemplateCol, this);
    importDlg.SetLibraryList(libs);
    importDlg.InitFailedTable(false);
    connect(&importDlg, &FaceImportDlg::RefreshLater, oLibList, &FaceLibList::OnRefreshLater);
    connect(&importDlg, &FaceImportDlg::RefreshLater, this, &FaceLibForm::OnRefreshLater);
    connect(&importDlg, &FaceImportDlg::download_template, this, &FaceLibForm::on_btnDownload_clicked);
    connect(&importDlg, &FaceImportDlg::sig_BatchWipeIn, this, &FaceLibForm::slot_OnWipeFaceLib, Qt::DirectConnection);
    importDlg.exec();
}
