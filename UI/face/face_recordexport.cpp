#include "face/face_recordexport.h"
#include "core/txt_rc.h"
#include "framework/exportfile.h"

#include "face/face_libform.h"
#include "face/face_recordform.h"
#include "face/face_recordpassing.h"

#include "core/epidemic.h"
#include "core/svc.h"
#include "core/syslog.h"
#include "framework/filenames.h"

#include "CommonUtil.h"
#include "SvcTypes.h"

#include <QtCore/QCryptographicHash>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <memory>

namespace {

quint64 ExportBytesHash(const QByteArray& data)
{
    const QByteArray h = QCryptographicHash::hash(data, QCryptographicHash::Sha1);
    quint64 v = 0;
    for (int i = 0; i < 8; ++i)
        v = (v << 8) | static_cast<unsigned char>(h.at(i));
    return v;
}

QString RecordText(const std::string& s)
{
    return QString::fromStdString(s);
}

} // namespace

QString FaceExportPictures::Write(const CPicFile& oPic)
{
    if (oPic.baData.isNull() || oPic.baData.isEmpty() || oPic.strFileName.isEmpty())
        return QString();
    QString name = FileNames::Clean(QFileInfo(oPic.strFileName).fileName(), QStringLiteral("face.jpg"));
    const quint64 hash = ExportBytesHash(oPic.baData);
    const QFileInfo info(name);
    const QString base = info.completeBaseName();
    const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    for (int n = 2;; ++n) {
        const auto it = m_taken.constFind(name.toLower());
        if (it == m_taken.constEnd())
            break;
        if (it.value() == hash) // the same picture again: one file
            return Named(name);
        name = QStringLiteral("%1(%2)%3").arg(base).arg(n).arg(suffix);
    }
    const QString path = FileNames::PathInside(m_strFolder, name);
    if (!ExportFile::WriteWhole(path, oPic.baData)) {
        if (m_strFailed.isEmpty())
            m_strFailed = path;
        return QString();
    }
    m_taken.insert(name.toLower(), hash);
    return Named(name);
}

QString FaceExportPictures::Named(const QString& strName) const
{
    const QString path = FileNames::PathInside(m_strNamedFolder, strName);
    return m_strCsvFolder.isEmpty() ? path : QDir(m_strCsvFolder).relativeFilePath(path);
}

FaceRecordExportThread::~FaceRecordExportThread()
{
    // DoExport reads this object's members: stop and join before they go.
    OnSetExportStop(true);
    wait();
}

void FaceRecordExportThread::DoExport()
{
    CServiceManager* svc = Svc();
    SetCsvUtf8Bom(true);
    // Made once the pictures' staging folder is open (before the first page).
    std::unique_ptr<FaceExportPictures> pictures;
    CAlarmQueryCond cond = m_oCond;
    const auto kind = static_cast<tagFaceRecordType>(m_nKind);

    PagedExport e;
    e.listHeader = m_fnHeader();
    e.nPerQuery = kPerQuery;
    e.bPictures = true;
    e.strPageFailLog = QStringLiteral("Read face records [%1, %2] failed");
    e.fnCount = [&](quint32& nTotal) {
        if (!svc)
            return kSvcMissing;
        // The condition as the page last fetched it: only its total counts.
        std::list<CFaceRecordLogInfo> scratch;
        unsigned int total = 0;
        const int rc = svc->FaceAlarmGetElement(cond, kind, total, scratch);
        nTotal = total;
        return rc;
    };
    e.fnPage = [&](quint32 nStart, quint32 nCount) {
        cond.nStartIndex = static_cast<int>(nStart);
        cond.nPageSize = static_cast<int>(nCount);
        std::list<CFaceRecordLogInfo> page;
        unsigned int total = 0;
        const int rc = svc->FaceAlarmGetElement(cond, kind, total, page);
        if (rc != 0)
            return rc;
        // The unit is read once a page: a switch during the export shows
        // from the next page on.
        const bool celsius = Epidemic::IsCelsius(Epidemic::Read());
        if (!pictures) {
            const QString staged = StagedPictureFolder();
            pictures.reset(new FaceExportPictures(staged, FinalPicturePath(staged)));
            pictures->SetCsvFolder(QFileInfo(strFile).absolutePath());
        }
        for (const CFaceRecordLogInfo& r : page) {
            const QStringList row = m_fnRow(r, *pictures, celsius);
            if (pictures->Failed()) {
                PictureWriteFailed(pictures->FailedPath());
                break;
            }
            if (!WriteRow(row))
                break;
        }
        return 0;
    };
    RunPagedExport(e);
}

// ---- alarm records

QStringList ExportBRecordThread::HeaderLine()
{
    return {tr("Alarm Time"), tr("Alarm Source"), tr("Mask Status"), tr("Temperature"), tr("Name"), tr("Gender"), tr("Date of Birth"),
            tr("ID No."), tr("Country"), tr("Province"), tr("City"), tr("Face Image"), tr("Library Photo")};
}

QStringList ExportBRecordThread::Line(const CFaceRecordLogInfo& r, FaceExportPictures& oPictures, bool bCelsius)
{
    const CFaceInfo& m = r.oFaceInfo;
    return {TxtRc::GetEventTimeText(r.lChannelId, r.nAlarmTime),
            RecordText(r.strAlarmSource),
            FaceRecordForm::GetMaskText(r.nMaskState),
            FaceRecordForm::TemperatureText(r.fTemperature, bCelsius),
            RecordText(m.strName),
            FaceLibForm::GetGenderText(m.nGender),
            RecordText(m.strBirthday),
            // A tab before the number: spreadsheets keep its digits as text.
            m.strIdNo.empty() ? QString() : QLatin1Char('\t') + RecordText(m.strIdNo),
            RecordText(m.strNationality),
            RecordText(m.strProvince),
            RecordText(m.strCity),
            oPictures.Write(r.oFacePic),
            oPictures.Write(m.oPic)};
}

// ---- pass-through records

QStringList ExportRecordPassingThread::HeaderLine()
{
    return {tr("Alarm Time"), tr("Alarm Source"), tr("Mask Status"), tr("Temperature"), tr("Face Image")};
}

QStringList ExportRecordPassingThread::Line(const CFaceRecordLogInfo& r, FaceExportPictures& oPictures, bool bCelsius)
{
    return {TxtRc::GetEventTimeText(r.lChannelId, r.nAlarmTime), RecordText(r.strAlarmSource), FaceRecordPassing::GetMaskText(r.nMaskState),
            FaceRecordPassing::TemperatureText(r.fTemperature, bCelsius), oPictures.Write(r.oFacePic)};
}
