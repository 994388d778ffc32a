// The person files of the library page: the import template, the export
// with its pictures, and the CSV import.
#include "core/notice.h"
#include "access/accessfacelibform.h"
#include "core/dialog_folders.h"
#include "framework/exportfile.h"
#include "access/accessfacelist.h"
#include "access/accessselectlibdlg.h"
#include "face/face_importdlg.h"
#include "access/exportaccessfaceinfothread.h"

#include "widgets/pop_info.h"
#include "core/svc.h"
#include "core/syslog.h"
#include "core/txterrcode.h"
#include "framework/csvwriter.h"
#include "framework/filenames.h"
#include "framework/stagedfolder.h"
#include "framework/progressbardialog.h"

#include "CommonUtil.h"
#include "framework/savechooser.h"

#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

namespace {
const int kFilesExportPage = 16;
}

// ---- template

QVector<int> AccessFaceLibForm::GetTemplateCols()
{
    return {0, 2, 8, 9, 10, 11};
}

QString AccessFaceLibForm::GetTemplateColText(int nColumn)
{
    switch (nColumn) {
    case 0: return tr("Name(Max. 20 characters)");
    case 1: return tr("Gender (Unidentified  Male  Female)");
    case 2: return tr("No.(Max. 15 characters: letters digits underlines hyphens)");
    case 3: return tr("Date of Birth");
    case 4: return tr("Nationality");
    case 5: return tr("Province");
    case 6: return tr("City");
    case 7: return tr("ID Type (ID Card/Other)");
    case 8: return tr("ID No.(Max. 20 characters: letters digits)");
    case 9: return tr("IC Card No.(Max. 20 Characters)");
    case 10: return tr("Remarks(Max. 20 characters)");
    case 11: return tr("Image Path(Full path)");
    default:
        SYS_LOG(LOG_LEVEL_INVALID, QStringLiteral("Invalid template col [%1]").arg(nColumn));
        return QString();
    }
}

QStringList AccessFaceLibForm::GetTemplateSampleRow()
{
    const QString zeros(17, QLatin1Char('0'));
    return {QStringLiteral("Ren Kavo"), QStringLiteral("C0001"), zeros, zeros, QString(), QString()};
}

bool AccessFaceLibForm::WriteTemplate(const QString& strPath, QString& strError)
{
    QStringList header;
    for (int id : GetTemplateCols())
        header << GetTemplateColText(id);
    CsvWriter writer;
    writer.SetUtf8Bom(true);
    if (!writer.Open(strPath) || !writer.WriteRow(header) || !writer.WriteRow(GetTemplateSampleRow()) || !writer.Commit()) {
        strError = tr("Failed to open file.");
        return false;
    }
    return true;
}

void AccessFaceLibForm::slotBtnDownloadClicked()
{
    const QString path = SaveChooser::Ask(this, tr("Generate Template"), DialogFolders::kExport, tr("Access Control Person Template"),
                                          tr("Template File(*.csv)"));
    if (path.isEmpty())
        return;
    QString error;
    if (!WriteTemplate(path, error)) {
        ShowNotice(MSG_KIND_ERROR, error);
        return;
    }
    PopInfo::GetInstance()->ShowMsg(PopMsg(MSG_KIND_FILE_READY, tr("Template generated successfully.") + QStringLiteral("\n") + path,
                                           CCommonUtil::GetDefaultDataPath(), -1, path));
}

// ---- export

void AccessFaceLibForm::slotBtnBatchExportClicked()
{
    if (m_lLibId == -1)
        return;
    const QString path = SaveChooser::Ask(this, tr("Export Person Info"), DialogFolders::kExport, tr("Access Control Person Info"),
                                          tr("Access Control Person Info(*.csv)"));
    if (path.isEmpty())
        return;
    StartExport(path);
}

void AccessFaceLibForm::StartExport(const QString& strPath)
{
    if (!m_pExport) {
        m_pExport = new ExportAccessFaceInfoThread;
        m_pExport->setParent(this);
        connect(m_pExport, &SuperExportThread::sig_exprotfinished, this, &AccessFaceLibForm::slotExprotFinished, Qt::QueuedConnection);
        connect(m_pExport, &ExportAccessFaceInfoThread::sigHideProgressDlgExport, this, &AccessFaceLibForm::slotHideProgressDlgExport,
                Qt::QueuedConnection);
    }
    m_pExport->strFile = strPath;
    m_pExport->nTotal = 0xFFFFFFFF;
    m_pExport->SetQueryCond(BuildQueryCond());
    if (!m_pProgress) {
        // Owned by the window the page is in, or by the page where it stands alone.
        m_pProgress = new ProgressBarDialog(parentWidget() ? parentWidget() : this, 100);
        connect(m_pExport, &SuperExportThread::sig_progress, m_pProgress, &ProgressBarDialog::OnChangeProgressByCurrentPos,
                Qt::QueuedConnection);
        connect(m_pProgress, &ProgressBarDialog::sig_stop, this, &AccessFaceLibForm::slotStopExport, Qt::DirectConnection);
    }
    m_pProgress->InitProgress(100, true);
    m_pProgress->setModal(true);
    m_pExport->start();
}

void AccessFaceLibForm::slotHideProgressDlgExport(bool bHide, QString strText, int nCode)
{
    if (!m_pProgress)
        return;
    if (!bHide) {
        m_pProgress->exec();
        return;
    }
    ShowNotice(MSG_KIND_ERROR, strText.isEmpty() ? TxtErrCode::GetInstance()->GetErrText(nCode) : strText);
    m_pProgress->hide();
}

void AccessFaceLibForm::slotExprotFinished(QString strPathFile, QString strFolder, QString strConvertPath, int nResult)
{
    if (m_pProgress)
        m_pProgress->hide();
    SuperExportThread::AnnounceFinishedAs(tr("Export completed."), strPathFile, strFolder, strConvertPath, nResult);
}

void AccessFaceLibForm::slotStopExport()
{
    if (m_pExport)
        m_pExport->OnSetExportStop(true);
}

// ---- the export thread

ExportAccessFaceInfoThread::ExportAccessFaceInfoThread() = default;

ExportAccessFaceInfoThread::~ExportAccessFaceInfoThread()
{
    OnSetExportStop(true);
    wait();
}

QString ExportAccessFaceInfoThread::SavePicture(const CFaceInfo& oFace, const QString& strFolder)
{
    const CPicFile& pic = oFace.oPic;
    // Persons stored before their photo carried a name still have one.
    const QString stored = !pic.strFileName.isEmpty()       ? pic.strFileName
                           : !oFace.strPersonCode.isEmpty() ? oFace.strPersonCode
                                                            : QString::number(oFace.lFaceId);
    if (pic.baData.isEmpty()) {
        SYS_LOG(LOG_LEVEL_FAILED, QStringLiteral("Create Pic failed [%1]").arg(pic.strFileName));
        return QString();
    }
    QString name = stored;
    if (!name.endsWith(QLatin1String(".jpg")))
        name += QStringLiteral(".jpg");
    QString path = FileNames::PathInside(strFolder, name);
    // Two persons whose photos share a name keep their own photo each.
    const QString base = path.left(path.size() - 4);
    for (int n = 2; QFileInfo::exists(path); ++n) {
        QFile existing(path);
        if (existing.size() == pic.baData.size() && existing.open(QIODevice::ReadOnly) && existing.readAll() == pic.baData)
            return path;
        path = QStringLiteral("%1_%2.jpg").arg(base).arg(n);
    }
    if (!ExportFile::WriteWhole(path, pic.baData))
        return QString();
    return path;
}

QStringList ExportAccessFaceInfoThread::RecordFields(const CFaceInfo& oFace, const QString& strPicture)
{
    // Numbers kept as text: a spreadsheet would cut a long ID's last digits.
    return {QString::fromStdString(oFace.strName), CsvWriter::DigitsAsText(oFace.strPersonCode),
            CsvWriter::DigitsAsText(QString::fromStdString(oFace.strIdNo)), CsvWriter::DigitsAsText(QString::fromStdString(oFace.strICCard)),
            oFace.strRemarks, strPicture};
}

void ExportAccessFaceInfoThread::DoExport()
{
    CServiceManager* svc = Svc();
    CAlarmQueryCond cond = m_oCond;
    cond.nPageSize = kFilesExportPage;
    cond.nStartIndex = 0;
    unsigned int total = 0;
    const int rc = svc ? svc->FaceQueryElement(-1, cond, total) : kSvcMissing;
    if (rc != 0) {
        emit sigHideProgressDlgExport(true, QString(), rc);
        SYS_LOG(LOG_LEVEL_FAILED, QStringLiteral("FaceQueryElement failed"));
        // Ended as stopped: no file, so no completion is announced after the error.
        OnSetExportStop(true);
        return;
    }
    nTotal = total;
    emit sigHideProgressDlgExport(false, QString(), -1);
    const QString final = QFileInfo(strFile).absolutePath() + QStringLiteral("/Image/")
                          + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmmss"));
    // The pictures join their folder only with the file that lists them.
    StagedFolder pictures;
    QDir().mkpath(QFileInfo(final).path());
    if (!pictures.Open(final)) {
        emit sigHideProgressDlgExport(true, tr("Failed to open file."), -1);
        OnSetExportStop(true);
        return;
    }
    const QString folder = pictures.Path() + QLatin1Char('/');
    SetCsvUtf8Bom(true);
    if (!OpenCsv()) {
        emit sigHideProgressDlgExport(true, tr("Failed to open file."), -1);
        OnSetExportStop(true);
        return;
    }
    QStringList header;
    for (int id : AccessFaceLibForm::GetTemplateCols())
        header << AccessFaceLibForm::GetTemplateColText(id);
    WriteRow(header);
    UpdateProgress(0);
    for (unsigned int start = 0; start < total; start += kFilesExportPage) {
        if (IsStop())
            break;
        cond.nStartIndex = static_cast<int>(start);
        unsigned int count = 0;
        QList<CFaceInfo> page;
        const int code = svc->FaceQueryLib(-1, cond, count, page);
        if (code != 0) {
            // A page that cannot be read fails the export: no silent gap.
            emit sigHideProgressDlgExport(true, QString(), code);
            CancelCsv();
            OnSetExportStop(true);
            return;
        }
        for (const CFaceInfo& f : page) {
            const QString staged = SavePicture(f, folder);
            const QString shown = staged.isEmpty() ? QString() : QDir(final).absoluteFilePath(QFileInfo(staged).fileName());
            if (!WriteRow(RecordFields(f, shown)))
                break;
        }
        UpdateProgress(start);
    }
    if (CloseCsv() && !pictures.Commit())
        emit sig_ShowErrMsg(MSG_KIND_ERROR, SuperExportThread::tr("Failed to write file."));
}

// ---- import

void AccessFaceLibForm::slotBtnImportClicked()
{
    FaceImportDlg import(0, true, m_vecTemplateCols, this);
    AccessSelectLibDlg chooser(m_lLibId, 0, this);
    if (chooser.exec() != QDialog::Accepted)
        return;
    QList<COMMON_ID> libs;
    chooser.GetCheckedLibIds(libs);
    import.SetLibraryList(libs);
    import.InitFailedTable(true);
    connect(&import, &FaceImportDlg::RefreshLater, m_pTree, &AccessFaceLibList::slotRefreshLater);
    connect(&import, &FaceImportDlg::RefreshLater, this, &AccessFaceLibForm::slotRefresh);
    connect(&import, &FaceImportDlg::download_template, this, &AccessFaceLibForm::slotBtnDownloadClicked);
    import.exec();
}
