#include "access/exportsnaprecordthread.h"
#include "core/txt_rc.h"
#include "framework/csvwriter.h"
#include "framework/exportfile.h"
#include "core/epidemic.h"

#include "core/svc.h"
#include "core/syslog.h"
#include "framework/filenames.h"

#include "CommonUtil.h"
#include "SvcConfigIds.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

namespace {

const unsigned int kPassExportPage = 12;

QString PassText(const char* szText)
{
    return QCoreApplication::translate("AccessRecordForm", szText);
}

// The temperature unit of the file; a code when it could not be read, so
// that no file states a unit the user did not choose.
int ExportCentigrade(bool& bCentigrade)
{
    CPreventionParam p;
    CServiceManager* svc = Svc();
    const int rc = svc ? svc->GetSysConfig(SYS_CFG_PREVENTION, &p) : kSvcMissing;
    bCentigrade = p.nTempUnit != 0;
    return rc;
}

} // namespace

void GetPassRecordColumns(bool bWithPictures, QList<int>& listColumns)
{
    for (int c = 0; c <= (bWithPictures ? 9 : 7); ++c)
        listColumns << c;
}

QString GetPassRecordColumnName(int nColumn, bool bCentigrade)
{
    static const char* const names[] = {QT_TRANSLATE_NOOP("AccessRecordForm", "Time"),
                                        QT_TRANSLATE_NOOP("AccessRecordForm", "Name"),
                                        QT_TRANSLATE_NOOP("AccessRecordForm", "No."),
                                        QT_TRANSLATE_NOOP("AccessRecordForm", "ID No."),
                                        QT_TRANSLATE_NOOP("AccessRecordForm", "IC Card No."),
                                        QT_TRANSLATE_NOOP("AccessRecordForm", "Status"),
                                        QT_TRANSLATE_NOOP("AccessRecordForm", "Temperature"),
                                        QT_TRANSLATE_NOOP("AccessRecordForm", "Device Name"),
                                        QT_TRANSLATE_NOOP("AccessRecordForm", "Snapshot"),
                                        QT_TRANSLATE_NOOP("AccessRecordForm", "Library Photo")};
    if (nColumn < 0 || nColumn > 9) {
        SYS_LOG(LOG_LEVEL_INVALID, QStringLiteral("Invalid template col [%1]").arg(nColumn));
        return QString();
    }
    const QString name = PassText(names[nColumn]);
    if (nColumn == 6)
        return name + (bCentigrade ? QStringLiteral("(\u2103)") : QStringLiteral("(\u2109)"));
    return name;
}

QString GetMaskTypeText(int nMaskType)
{
    switch (nMaskType) {
    case 2: return PassText("Mask");
    case 1: return PassText("No Mask");
    case 0: return PassText("Unknown");
    default:
        SYS_LOG(LOG_LEVEL_INVALID, QStringLiteral("Invalid Mask type [%1]").arg(nMaskType));
        return PassText("Unknown");
    }
}

QString PassTemperatureText(float fCelsius, bool bCentigrade)
{
    return Epidemic::TemperatureText(fCelsius, bCentigrade, Epidemic::Style::Cut);
}

QStringList PassRecordTexts(const CFaceRecordLogInfo& oRecord, const QString& strDevice, bool bCentigrade)
{
    const CFaceInfo& f = oRecord.oFaceInfo;
    const bool matched = oRecord.nVerifyResult == 1;
    const QString unknown = PassText("Unknown");
    auto value = [&](const QString& s) { return matched ? s : unknown; };
    const QString card = QString::fromStdString(f.strICCard);
    return {TxtRc::GetEventTimeText(oRecord.lChannelId, oRecord.nAlarmTime),
            value(QString::fromStdString(f.strName)),
            value(f.strPersonCode),
            value(QString::fromStdString(f.strIdNo)),
            card.isEmpty() ? unknown : card,
            GetMaskTypeText(oRecord.nMaskState),
            PassTemperatureText(oRecord.fTemperature, bCentigrade),
            strDevice};
}

// ---- PassPictureFolder

PassPictureFolder::PassPictureFolder(const QString& strFolder, const QString& strNamedFolder)
    : m_strFolder(strFolder), m_strNamedFolder(strNamedFolder.isEmpty() ? strFolder : strNamedFolder)
{
}

QString PassPictureFolder::WriteNew(const QString& strSub, const QString& strStem, const QByteArray& data)
{
    if (data.isEmpty())
        return QString();
    const QString folder = m_strFolder + QLatin1Char('/') + strSub;
    const QString named = m_strNamedFolder + QLatin1Char('/') + strSub;
    if (!QDir().mkpath(folder)) {
        m_strFailed = folder;
        return QString();
    }
    QString stem = FileNames::Clean(strStem);
    if (stem.endsWith(QLatin1String(".jpg")))
        stem.chop(4);
    // Taken: written by this export, or there from an earlier one.
    auto pathIn = [&stem](const QString& strIn, int n) {
        return FileNames::PathInside(strIn, n < 2 ? stem : QStringLiteral("%1_%2").arg(stem).arg(n), QStringLiteral(".jpg"));
    };
    int n = 1;
    while (QFileInfo::exists(pathIn(folder, n)) || QFileInfo::exists(pathIn(named, n)))
        n = n < 2 ? 2 : n + 1;
    const QString path = pathIn(folder, n);
    if (!ExportFile::WriteWhole(path, data)) {
        if (m_strFailed.isEmpty())
            m_strFailed = path;
        return QString();
    }
    return QDir::toNativeSeparators(pathIn(named, n));
}

QString PassPictureFolder::SaveSnapshot(const CFaceRecordLogInfo& oRecord, bool bCentigrade)
{
    const QString name = oRecord.nVerifyResult == 1 ? QString::fromStdString(oRecord.oFaceInfo.strName)
                                                    : QCoreApplication::translate("ExportSnapRecordThread", "Unknown");
    const QString stamp = TxtRc::ShownEventTime(oRecord.lChannelId, oRecord.nAlarmTime).toString(QStringLiteral("yyyyMMddHHmmss"));
    const bool none = oRecord.fTemperature > -0.000001f && oRecord.fTemperature < 0.000001f;
    const QString temp = none ? QStringLiteral("0.0")
                              : PassTemperatureText(oRecord.fTemperature, bCentigrade)
                                    + (bCentigrade ? QStringLiteral("(\u2103)") : QStringLiteral("(\u2109)"));
    if (oRecord.oFacePic.baData.isEmpty()) {
        SYS_LOG(LOG_LEVEL_FAILED, QStringLiteral("Create Pic failed [%1]").arg(oRecord.oFacePic.strFileName));
        return QString();
    }
    return WriteNew(QStringLiteral("SnapPic"), stamp + QLatin1Char('_') + name + QLatin1Char('_') + temp,
                    oRecord.oFacePic.baData);
}

QString PassPictureFolder::SaveLibraryPhoto(const CFaceInfo& oPerson)
{
    const auto known = m_personFiles.constFind(oPerson.lFaceId);
    if (known != m_personFiles.constEnd())
        return known.value();
    if (oPerson.oPic.baData.isEmpty() || oPerson.oPic.strFileName.isEmpty())
        return QString();
    const QString path = WriteNew(QStringLiteral("LibPic"), oPerson.oPic.strFileName, oPerson.oPic.baData);
    if (!path.isEmpty())
        m_personFiles.insert(oPerson.lFaceId, path);
    return path;
}

// ---- ExportSnapRecordThread

ExportSnapRecordThread::ExportSnapRecordThread() = default;

ExportSnapRecordThread::~ExportSnapRecordThread()
{
    // The export reads this object's members: it ends before they go.
    OnSetExportStop(true);
    wait();
}

void ExportSnapRecordThread::DoExport()
{
    CServiceManager* svc = Svc();
    CAlarmQueryCond cond = m_oCond;
    unsigned int total = 0;
    const int rc = svc ? svc->QueryAccessRcdInfo(m_lDevId, cond, total) : kSvcMissing;
    if (rc != 0) {
        emit sigHideProgressDlgExport(true, QString(), rc);
        SYS_LOG(LOG_LEVEL_FAILED, QStringLiteral("QueryAccessRcdInfo failed, lRet %1").arg(rc));
        // No file was written: no end of export is announced after the error.
        OnSetExportStop(true);
        return;
    }
    bool centigrade = false;
    CDeviceBean dev;
    int readRc = ExportCentigrade(centigrade);
    if (readRc == 0)
        readRc = svc->DevGetElement(m_lDevId, dev);
    if (readRc != 0) {
        emit sigHideProgressDlgExport(true, QString(), readRc);
        OnSetExportStop(true);
        return;
    }
    nTotal = total;
    SetCsvUtf8Bom(true);
    if (!OpenCsv()) {
        emit sigHideProgressDlgExport(true, tr("Failed to open file."), -1);
        OnSetExportStop(true);
        return;
    }
    emit sigHideProgressDlgExport(false, QString(), -1);
    QList<int> columns;
    GetPassRecordColumns(m_bPictures, columns);
    QStringList header;
    for (int c : columns)
        header << GetPassRecordColumnName(c, centigrade);
    WriteRow(header);
    UpdateProgress(0);
    const QString device = QString::fromStdString(dev.strName);
    if (m_bPictures && !OpenPictures()) {
        CancelCsv(); // announced as failed
        return;
    }
    PassPictureFolder pictures(StagedPictureFolder(), FinalPicturePath(StagedPictureFolder()));
    for (unsigned int start = 0; start < total; start += kPassExportPage) {
        if (IsStop())
            break;
        cond.nStartIndex = start;
        cond.nPageSize = kPassExportPage;
        QList<CFaceRecordLogInfo> page;
        const int code = svc->GetAccessRcdInfoList(m_lDevId, cond, page);
        if (code != 0) {
            // A page that cannot be read fails the export: no silent gap.
            emit sigHideProgressDlgExport(true, QString(), code);
            CancelCsv();
            OnSetExportStop(true);
            return;
        }
        for (const CFaceRecordLogInfo& r : page) {
            QStringList line = PassRecordTexts(r, device, centigrade);
            // Person code, ID and card numbers kept as text in a spreadsheet.
            for (int c = 2; c <= 4 && c < line.size(); ++c)
                line[c] = CsvWriter::DigitsAsText(line.at(c));
            if (m_bPictures) {
                line << CsvPicturePath(pictures.SaveSnapshot(r, centigrade));
                line << (r.nVerifyResult == 1 ? CsvPicturePath(pictures.SaveLibraryPhoto(r.oFaceInfo)) : QString());
                if (pictures.Failed()) {
                    PictureWriteFailed(pictures.FailedPath());
                    break;
                }
            }
            if (!WriteRow(line))
                break;
        }
        if (HasFailed())
            break;
        UpdateProgress(start + kPassExportPage);
    }
    CloseCsv();
}
