#include "face/exportfaceinfothread.h"
#include "face/face_csv.h"
#include "face/face_libform.h"

#include "core/svc.h"
#include "core/syslog.h"
#include "framework/csvwriter.h"
#include "framework/filenames.h"
#include "framework/stagedfolder.h"

#include <QtCore/QDate>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

namespace {
const char* const kExportSource = "UI/face_libform";
const QString kExportImageFolder = QStringLiteral("Image");
} // namespace

ExportFaceInfoThread::ExportFaceInfoThread(const QString& strFile, int nTotal, const CAlarmQueryCond& oCond, FaceLibForm* pPage)
    : m_strFile(strFile), m_nTotal(nTotal), m_oCond(oCond), m_pPage(pPage)
{
}

int ExportFaceInfoThread::RunTask()
{
    return ExportFaceInfo();
}

bool ExportFaceInfoThread::WriteFacePicture(const CFaceInfo& oFace, const QString& strFolder, QString& strPicPath,
                                            QSet<QString>* pTaken)
{
    strPicPath.clear();
    if (oFace.oPic.baData.isNull() || oFace.oPic.strFileName.isEmpty()) {
        SYS_LOG_AT(LOG_LEVEL_FAILED, kExportSource, __LINE__, QStringLiteral("Create Pic failed [%1]").arg(oFace.lFaceId));
        return false;
    }
    QString name = FileNames::Clean(QFileInfo(oFace.oPic.strFileName).fileName(), QStringLiteral("face.jpg"));
    if (pTaken) {
        // Two members with one photo name keep two photos.
        const QFileInfo info(name);
        const QString base = info.completeBaseName();
        const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
        for (int n = 2; pTaken->contains(name.toLower()); ++n)
            name = QStringLiteral("%1(%2)%3").arg(base).arg(n).arg(suffix);
        pTaken->insert(name.toLower());
    }
    const QString path = FileNames::PathInside(strFolder, name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        SYS_LOG_AT(LOG_LEVEL_FAILED, kExportSource, __LINE__, QStringLiteral("Open file [%1] failed").arg(path));
        return false;
    }
    if (file.write(oFace.oPic.baData) != oFace.oPic.baData.size() || !file.flush()) {
        SYS_LOG_AT(LOG_LEVEL_FAILED, kExportSource, __LINE__, QStringLiteral("Write file [%1] failed").arg(path));
        file.remove();
        return false;
    }
    strPicPath = QFileInfo(path).absoluteFilePath();
    return true;
}

QStringList ExportFaceInfoThread::FaceRecordValues(const CFaceInfo& oFace, const QString& strPicPath,
                                                   const std::list<CCustomProperty>& listProps)
{
    QStringList values;
    values << QString::fromStdString(oFace.strName);
    values << (oFace.nGender == 2 ? FaceLibForm::tr("Female") : oFace.nGender == 1 ? FaceLibForm::tr("Male")
                                                                                   : FaceLibForm::tr("Unidentified"));
    const QDate born = QDate::fromString(QString::fromStdString(oFace.strBirthday), QStringLiteral("yyyy-MM-dd"));
    values << (born.isValid() ? born.toString(QStringLiteral("yyyyMMdd")) : QString());
    values << QString::fromStdString(oFace.strNationality) << QString::fromStdString(oFace.strProvince)
           << QString::fromStdString(oFace.strCity);
    values << FaceLibForm::GetIdTypeText(oFace.nIdType);
    values << CsvQuotedValue(QString::fromStdString(oFace.strIdNo));
    for (const CCustomProperty& p : listProps) {
        if (!p.bEnable)
            continue;
        const auto it = oFace.mapProperty.find(p.lId);
        values << (it == oFace.mapProperty.end() ? QString() : QString::fromStdString(it->second));
    }
    values << strPicPath << QString(); // rows end with one empty field more than the header
    return values;
}

bool ExportFaceInfoThread::WriteFaceRecord(const CFaceInfo& oFace, const QString& strPicPath, CsvWriter& oWriter,
                                           const std::list<CCustomProperty>& listProps)
{
    if (!oWriter.IsOpen())
        return false;
    return oWriter.WriteRow(FaceRecordValues(oFace, strPicPath, listProps));
}

int ExportFaceInfoThread::ExportFaceInfo()
{
    CServiceManager* svc = Svc();
    if (!svc)
        return kSvcMissing;
    CsvWriter writer;
    writer.SetUtf8Bom(true);
    if (!writer.Open(m_strFile)) {
        SYS_LOG_AT(LOG_LEVEL_FAILED, kExportSource, __LINE__, QStringLiteral("Open file [%1] failed").arg(m_strFile));
        return SVC_ERR_FILE_WRITE_FAILED;
    }
    std::list<CCustomProperty> props;
    if (const int rc = svc->GetAllCustomProperty(props))
        return rc;
    QVector<int> cols;
    FaceLibForm::GetTemplateCols(cols);
    writer.WriteRow(FaceLibForm::GetTemplateHeader(cols, props));

    // The pictures join the folder only with the file that lists them.
    StagedFolder pictures;
    const QString final = QFileInfo(m_strFile).absolutePath() + QLatin1Char('/') + kExportImageFolder;
    if (!pictures.Open(final)) {
        SYS_LOG_AT(LOG_LEVEL_FAILED, kExportSource, __LINE__, QStringLiteral("Create folder [%1] failed").arg(final));
        writer.Cancel();
        return SVC_ERR_FILE_WRITE_FAILED;
    }
    const QString folder = pictures.Path();
    QSet<QString> taken;
    int failedPages = 0;
    for (int start = 0; start < m_nTotal; start += kPageSize) {
        CAlarmQueryCond cond = m_oCond;
        cond.nPageSize = kPageSize;
        cond.nStartIndex = start;
        unsigned int total = 0;
        QList<CFaceInfo> page;
        if (svc->FaceQueryLib(-1, cond, total, page) != SVC_OK) {
            ++failedPages; // the next page is still worth writing
            continue;
        }
        for (const CFaceInfo& face : page) {
            QString staged;
            WriteFacePicture(face, folder, staged, &taken);
            // The record names the photo where it will be once committed.
            const QString pic = staged.isEmpty() ? QString() : QDir(final).absoluteFilePath(QFileInfo(staged).fileName());
            if (!WriteFaceRecord(face, pic, writer, props) && !staged.isEmpty())
                QFile::remove(staged);
        }
    }
    if (!writer.Commit()) {
        SYS_LOG_AT(LOG_LEVEL_FAILED, kExportSource, __LINE__, QStringLiteral("Write file [%1] failed: %2").arg(m_strFile, writer.ErrorString()));
        return SVC_ERR_FILE_WRITE_FAILED;
    }
    if (!pictures.Commit()) {
        SYS_LOG_AT(LOG_LEVEL_FAILED, kExportSource, __LINE__, QStringLiteral("Move pictures into [%1] failed").arg(final));
        return SVC_ERR_FILE_WRITE_FAILED;
    }
    return failedPages > 0 ? SVC_ERR_DB_OPERATION_FAILED : 0;
}
