/*
 * Runs the export on its own thread, with the file, staging, progress and stop handling taken from
 * the base class. DoExport opens the CSV and the picture folder, writes the header and then goes
 * page by page: GetPageData fetches, WriteRecords saves each picture and writes its row.
 * SetExportParam has to be called before the thread starts, because the loop reads those members
 * without a lock.
 */
#include "analytics/behaviorexport.h"
#include "framework/exportfile.h"

#include "analytics/behavior_logic.h"
#include "analytics/behaviorform.h"
#include "core/svc.h"
#include "core/syslog.h"

#include "ServiceManager.h"
#include "SvcResult.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <cstring>

namespace {

// Both the fetch size and the step of the offset; the two must stay equal or records are skipped
// or written twice.
const int kPerRequest = 12;

} // namespace

BehaviorExportThread::~BehaviorExportThread()
{
    // Done here and not left to the base class: DoExport reads this class's members, which are
    // gone once this destructor has ended.
    OnSetExportStop(true);
    wait();
}

void BehaviorExportThread::SetExportParam(unsigned int nSearchId, int nAlarmType, int nDevStatus, const std::string& strDevName,
                                          const BehaviorRecords& records)
{
    m_nSearchId = nSearchId;
    m_nAlarmType = nAlarmType;
    m_nDevStatus = nDevStatus;
    m_strDevName = strDevName;
    m_records = records;
}

QStringList BehaviorExportThread::Header()
{
    // The order must match the cells WriteRecords puts in a row.
    return {BehaviorForm::tr("Device"), BehaviorForm::tr("Channel"), BehaviorForm::tr("Alarm Time"), BehaviorForm::tr("Alarm Type"),
            BehaviorForm::tr("Image Path")};
}

QString BehaviorExportThread::SavePicture(const CPicFile& oPic, const QString& strFolder, bool* pFailed)
{
    // An empty path has two meanings: without the flag the record simply had no picture, with it
    // the write failed.
    if (pFailed)
        *pFailed = false;
    if (oPic.baData.isEmpty() || oPic.strFileName.isEmpty()) {
        SYS_LOG(LOG_LEVEL_FAILED, QStringLiteral("Create Pic failed [%1]").arg(oPic.strFileName));
        return QString();
    }
    // The name comes from the service: cleaned, so it stays in the folder.
    const QString path = QDir(strFolder).absoluteFilePath(BehaviorLogic::PictureFileName(oPic.strFileName));
    if (QFileInfo::exists(path))
        return path;
    if (!ExportFile::WriteWhole(path, oPic.baData)) {
        if (pFailed)
            *pFailed = true;
        return QString();
    }
    return path;
}

int BehaviorExportThread::GetPageData(int nOffset, int nCount, BehaviorRecords& out)
{
    out.clear();
    CServiceManager* svc = CServiceManager::GetInstance();
    if (!svc)
        return kSvcMissing;
    CBehaviorSearchInfo info;
    info.nSearchId = m_nSearchId;
    info.nCount = nCount;
    info.nStartIndex = nOffset;
    CBehaviorSearchResult result;
    tagAlarmType type;
    // The int's bytes are copied into the enum below, so a difference in size must stop the build.
    static_assert(sizeof type == sizeof m_nAlarmType, "an int-sized enum");
    std::memcpy(&type, &m_nAlarmType, sizeof type);
    // The page is filled even when the call fails; DoExport drops it on a nonzero code.
    const int rc = svc->BehaviorGetSearchData(type, info, result);
    for (const CBehaviorBean& bean : BehaviorLogic::ToRecords(result, m_nAlarmType, m_strDevName))
        out.push_back(bean);
    return rc;
}

bool BehaviorExportThread::WriteRecords(const BehaviorRecords& records, const QString& strImages)
{
    for (const CBehaviorBean& r : records) {
        bool failed = false;
        const QString staged = SavePicture(r.oPic, strImages, &failed);
        // A picture that could not be written ends the whole export, while a record without one
        // just gets an empty cell.
        if (failed) {
            PictureWriteFailed(strImages);
            return false;
        }
        // The file names the picture where it will be once committed.
        const QString picture = staged.isEmpty() ? QString() : CsvPicturePath(FinalPicturePath(staged));
        if (!WriteRow({QString::fromStdString(r.strDevName), QString::fromStdString(r.strChnName),
                       QString::fromStdString(r.strAlarmTime), BehaviorForm::GetAlarmTypeName(r.nAlarmType), picture}))
            return false;
    }
    return true;
}

void BehaviorExportThread::DoExport()
{
    // Set before the file is opened, as a byte order mark has to be the first thing in it.
    SetCsvUtf8Bom(true);
    if (!OpenCsv())
        return;
    if (!OpenPictures())
        return CancelCsv();
    const QString images = StagedPictureFolder();
    if (!WriteRow(Header()))
        return;
    const bool online = SvcStatusIsOnline(m_nDevStatus);
    // Offline, the total is what the page holds. Online, nTotal must already hold the size of the
    // search when the thread starts.
    if (!online)
        nTotal = static_cast<quint32>(m_records.size());
    UpdateProgress(0);
    // With no records the file ends after its header row.
    if (nTotal == 0)
        return;
    quint32 offset = 0;
    while (!IsStop()) {
        BehaviorRecords page;
        if (online) {
            if (const int rc = GetPageData(static_cast<int>(offset), kPerRequest, page)) {
                emit sig_ShowErrMsg(rc);
                MarkFailed();
                return;
            }
            if (page.empty()) // the search holds fewer than it said
                return UpdateProgress(nTotal);
        } else {
            page = m_records;
        }
        if (!WriteRecords(page, images))
            return;
        // With 30 records online the fetches start at 0, 12 and 24, and the offset of 36 then ends
        // the loop. Offline, the first pass writes the whole list and reaches the total at once.
        offset += online ? kPerRequest : static_cast<quint32>(page.size());
        UpdateProgress(offset);
        if (offset >= nTotal) {
            if (!online)
                emit sig_pageOnly(static_cast<int>(page.size()));
            return;
        }
    }
}
