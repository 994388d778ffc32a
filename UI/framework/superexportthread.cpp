#include "superexportthread.h"

#include "csvwriter.h"
#include "filenames.h"
#include "sessionwork.h"
#include "stagedfolder.h"

#include "CommonUtil.h"
#include "widgets/pop_info.h"
#include "core/notice.h"
#include "core/svc.h"
#include "core/syslog.h"
#include "core/txt_rc.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <algorithm>
#include <limits>

SuperExportThread::SuperExportThread() : QThread(nullptr), m_pCsv(new CsvWriter), m_pPictures(new StagedFolder)
{
    // Whatever path reports an error (the helpers or a body's own emit), the
    // run is then a failure; these run on the export thread, at the emit.
    connect(
        this, qOverload<int>(&SuperExportThread::sig_ShowErrMsg), this, [this](int) { m_bFailed = true; },
        Qt::DirectConnection);
    connect(
        this, qOverload<int, QString>(&SuperExportThread::sig_ShowErrMsg), this,
        [this](int nType, const QString&) {
            if (nType == 0)
                m_bFailed = true;
        },
        Qt::DirectConnection);
}

SuperExportThread::~SuperExportThread()
{
    // Never terminated: asked to stop and joined.
    SessionWork::Remove(this);
    OnSetExportStop(true);
    wait();
    delete m_pCsv;
    delete m_pPictures;
}

void SuperExportThread::start(QThread::Priority priority)
{
    if (isRunning()) {
        SYS_LOG(LOG_LEVEL_INVALID, QStringLiteral("Export already running [%1]").arg(strFile));
        return;
    }
    {
        QWriteLocker locker(&lock);
        bStop = false;
    }
    bFinished = false;
    m_nSession = SessionWork::CurrentSession();
    SessionWork::Add(this, m_nSession, [this] { OnSetExportStop(true); });
    QThread::start(priority);
}

void SuperExportThread::OnSetExportStop(bool bValue)
{
    QWriteLocker locker(&lock);
    bStop = bValue;
}

bool SuperExportThread::IsStop()
{
    QReadLocker locker(&lock);
    return bStop;
}

void SuperExportThread::run()
{
    // The stop flag was cleared by start(); a stop asked since then stands.
    bFinished = false;
    m_bFailed = false;
    m_bWriteFailed = false;
    m_bReachedEnd = false;
    m_bSent100 = false;
    if (strFile.isEmpty())
        return;
    const SessionWork::Claim claim(m_nSession);
    // Every line's time in the base asked once, as the export began.
    const TxtRc::HeldClockBase base;
    DoExport();
    if (m_pCsv->IsOpen())
        CloseCsv();
    // Pictures of a file that was never committed go with it.
    m_pPictures->Cancel();
    if (!bFinished)
        ReportFinished();
}

void SuperExportThread::UpdateProgress(double done)
{
    if (done < double(nTotal)) {
        emit sig_progress(int(done / double(nTotal) * 100));
        return;
    }
    // The end itself is reported by run() once the file is closed, so that
    // the report can tell whether the file was written.
    m_bReachedEnd = true;
    if (!m_bSent100) {
        m_bSent100 = true;
        emit sig_progress(100);
    }
}

int SuperExportThread::Outcome()
{
    if (m_bFailed)
        return ExportFailed;
    if (!m_bReachedEnd && IsStop())
        return ExportStopped;
    return ExportSucceeded;
}

void SuperExportThread::ReportFinished()
{
    if (!m_bSent100) {
        m_bSent100 = true;
        emit sig_progress(100);
    }
    const QString folder = QFileInfo(strFile).path();
    QString converted;
    CCommonUtil::ConvertFolderPath(strFile, converted);
    const int result = Outcome();
    bFinished = true;
    emit sig_exprotfinished(strFile, folder, converted, result);
}

void SuperExportThread::AnnounceFinished(const QString& strFile, const QString& strPath, const QString& strConvertPath,
                                         int nResult)
{
    AnnounceFinishedAs(tr("Export finished."), strFile, strPath, strConvertPath, nResult);
}

void SuperExportThread::AnnounceFinishedAs(const QString& strDone, const QString& strFile, const QString& strPath,
                                           const QString& strConvertPath, int nResult)
{
    if (nResult == ExportFailed) {
        ShowNotice(MSG_KIND_ERROR, tr("Export failed.") + QLatin1Char('\n') + strFile);
        return;
    }
    // A stop before anything was written leaves no file to show.
    if (nResult == ExportStopped && !QFileInfo::exists(strFile))
        return;
    PopInfo::GetInstance()->ShowMsg(
        PopMsg(MSG_KIND_FILE_READY, strDone + QLatin1Char('\n') + strFile, strPath, -1, strConvertPath));
}

bool SuperExportThread::OpenCsv()
{
    if (m_pCsv->Open(strFile))
        return true;
    SYS_LOG(LOG_LEVEL_FAILED, QStringLiteral("Open file [%1] failed").arg(strFile));
    emit sig_ShowErrMsg(MSG_KIND_ERROR, tr("Failed to open file."));
    return false;
}

bool SuperExportThread::WriteRow(const QStringList& listValues)
{
    if (m_pCsv->WriteRow(listValues))
        return true;
    m_bWriteFailed = true;
    if (!m_bFailed) {
        SYS_LOG(LOG_LEVEL_FAILED, QStringLiteral("Write file [%1] failed [%2]").arg(strFile, m_pCsv->ErrorString()));
        emit sig_ShowErrMsg(MSG_KIND_ERROR, tr("Failed to write file."));
    }
    return false;
}

bool SuperExportThread::CloseCsv()
{
    const bool wasFailing = m_bFailed;
    if (m_bWriteFailed) {
        CancelCsv();
        return false;
    }
    if (!m_pCsv->Commit()) {
        m_pPictures->Cancel();
        if (!wasFailing) {
            SYS_LOG(LOG_LEVEL_FAILED, QStringLiteral("Write file [%1] failed [%2]").arg(strFile, m_pCsv->ErrorString()));
            emit sig_ShowErrMsg(MSG_KIND_ERROR, tr("Failed to write file."));
        }
        return false;
    }
    if (!m_pPictures->IsOpen() || m_pPictures->Commit())
        return true;
    SYS_LOG(LOG_LEVEL_FAILED, QStringLiteral("Move pictures beside [%1] failed").arg(strFile));
    if (!wasFailing)
        emit sig_ShowErrMsg(MSG_KIND_ERROR, tr("Failed to write file."));
    return false;
}

void SuperExportThread::CancelCsv()
{
    m_pCsv->Cancel();
    m_pPictures->Cancel();
}

void SuperExportThread::SetCsvUtf8Bom(bool bOn)
{
    m_pCsv->SetUtf8Bom(bOn);
}

bool SuperExportThread::OpenPictures()
{
    const QString final = QFileInfo(strFile).absolutePath() + QStringLiteral("/Image");
    if (m_pPictures->Open(final))
        return true;
    SYS_LOG(LOG_LEVEL_FAILED, QStringLiteral("Create folder beside [%1] failed").arg(final));
    m_bWriteFailed = true;
    emit sig_ShowErrMsg(MSG_KIND_ERROR, tr("Failed to write file."));
    return false;
}

QString SuperExportThread::StagedPictureFolder() const
{
    return m_pPictures->Path();
}

QString SuperExportThread::FinalPicturePath(const QString& strStaged) const
{
    return m_pPictures->FinalPath(strStaged);
}

QString SuperExportThread::CsvPicturePath(const QString& strFinal) const
{
    if (strFinal.isEmpty())
        return QString();
    return QDir(QFileInfo(strFile).absolutePath()).relativeFilePath(QDir::fromNativeSeparators(strFinal));
}

void SuperExportThread::PictureWriteFailed(const QString& strPath)
{
    SYS_LOG(LOG_LEVEL_FAILED, QStringLiteral("Write file [%1] failed").arg(strPath));
    const bool wasFailing = m_bFailed || m_bWriteFailed;
    m_bWriteFailed = true;
    if (!wasFailing)
        emit sig_ShowErrMsg(MSG_KIND_ERROR, tr("Failed to write file."));
    m_bFailed = true;
}

QString SuperExportThread::WritePicture(const QString& strName, const QByteArray& data)
{
    if (!m_pPictures->IsOpen() || m_bWriteFailed)
        return QString();
    const QString path = FileNames::PathInside(m_pPictures->Path(), strName, QStringLiteral(".jpg"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !file.flush()) {
        file.close();
        file.remove();
        PictureWriteFailed(path);
        return QString();
    }
    return QStringLiteral("Image/") + QFileInfo(path).fileName();
}

CServiceManager* SuperExportThread::ServiceOrReport()
{
    CServiceManager* svc = Svc();
    if (!svc)
        emit sig_ShowErrMsg(kSvcMissing);
    return svc;
}

void SuperExportThread::RunPagedExport(const PagedExport& oExport)
{
    // A stop asked before the export began: nothing is queried or written.
    if (IsStop())
        return;
    quint32 total = 0;
    const int code = oExport.fnCount ? oExport.fnCount(total) : 4;
    if (code != 0) {
        emit sig_ShowErrMsg(code);
        return;
    }
    nTotal = total;
    if (!OpenCsv())
        return;
    if (oExport.bPictures && !OpenPictures()) {
        CancelCsv();
        return;
    }
    if (!WriteRow(oExport.listHeader)) {
        CloseCsv();
        return;
    }
    UpdateProgress(0);

    const quint64 perQuery = std::max<quint32>(oExport.nPerQuery, 1);
    quint64 missing = 0;
    for (quint64 start = 0; start < nTotal; start += perQuery) {
        if (IsStop())
            break;
        const int pageCode = oExport.fnPage(quint32(start), quint32(perQuery));
        if (m_bFailed)
            break;
        if (pageCode != 0) {
            SYS_LOG(LOG_LEVEL_INVALID, oExport.strPageFailLog.arg(start).arg(perQuery));
            missing += std::min<quint64>(perQuery, nTotal - start);
            continue;
        }
        UpdateProgress(double(start + perQuery));
    }
    CloseCsv();
    if (missing > 0 && !m_bFailed)
        emit sig_ShowErrMsg(MSG_KIND_ERROR, tr("%1 records could not be read; the file is incomplete.").arg(missing));
}
