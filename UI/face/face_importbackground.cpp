#include "face/face_importbackground.h"
#include "face/face_libform.h"
#include "recognition/importbatches.h"
#include "recognition/personbatchadddlg.h"

#include "core/svc.h"
#include "core/syslog.h"
#include "core/txterrcode.h"
#include "framework/csvreader.h"
#include "framework/csvwriter.h"
#include "framework/filenames.h"

#include "CommonUtil.h"
#include "DateText.h"

#include <QtCore/QDate>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QMetaMethod>

namespace {

const int kImportMaxFailurePrefix = 12;
const qint64 kImportMinPicture = 10240;
const qint64 kImportMaxPicture = 524288;
const int kImportImagePathCol = 11;

QString ImportErrText(int nCode)
{
    return TxtErrCode::GetInstance()->GetErrText(nCode);
}

void ImportRegisterTypes()
{
    static const bool done = [] {
        qRegisterMetaType<CFaceInfo>("CFaceInfo");
        qRegisterMetaType<CBatchTaskResult>("CBatchTaskResult");
        return true;
    }();
    Q_UNUSED(done);
}

} // namespace

ImportBackground::ImportBackground(COMMON_ID lTargetId, const QVector<int>& vecTemplateCols, AddToLibrary fnAdd)
    : m_semStop(0), m_lTargetId(lTargetId), m_vecTemplateCol(vecTemplateCols), m_fnAdd(fnAdd)
{
    ImportRegisterTypes();
}

int ImportBackground::ReadPictureAt(const QString& strPath, bool bAnywhere, CPicFile& oPic, bool* pMissing) const
{
    *pMissing = false;
    const QString canonical = QFileInfo(strPath).canonicalFilePath();
    if (canonical.isEmpty()) {
        *pMissing = true;
        return SVC_ERR_IMAGE_NOT_FOUND;
    }
    // A full path is taken where the template asks for one; any other path
    // stays inside the CSV's folder. Symbolic links are followed first:
    // what counts is where the bytes are.
    const QString& folder = m_strCsvCanonical;
    if (!bAnywhere && (folder.size() < 2 || !canonical.startsWith(folder))) {
        *pMissing = true; // not where it may be read: looked for beside the CSV
        return SVC_ERR_IO_FAILED;
    }
    const QFileInfo info(canonical);
    if (!info.isFile()) // a FIFO or a device would block or never end
        return SVC_ERR_IO_FAILED;
    if (info.size() == 0)
        return SVC_ERR_IMAGE_NOT_FOUND;
    if (info.size() > kImportMaxPicture)
        return SVC_ERR_IMPORTED_IMAGE_TOO_LARGE;
    if (info.size() < kImportMinPicture)
        return SVC_ERR_IMPORTED_IMAGE_TOO_SMALL;
    QFile file(canonical);
    if (!file.open(QIODevice::ReadOnly))
        return SVC_ERR_IO_FAILED;
    const QByteArray bytes = file.read(kImportMaxPicture + 1);
    if (bytes.size() > kImportMaxPicture)
        return SVC_ERR_IMPORTED_IMAGE_TOO_LARGE;
    if (bytes.size() < kImportMinPicture)
        return SVC_ERR_IMPORTED_IMAGE_TOO_SMALL;
    if (!bytes.startsWith("\xFF\xD8\xFF"))
        return SVC_ERR_IMPORT_INVALID_IMAGE_FORMAT;
    oPic.baData = bytes;
    return 0;
}

int ImportBackground::ReadPicture(const QString& strPath, CPicFile& oPic) const
{
    if (strPath.isEmpty() || m_strCsvFolder.isEmpty())
        return SVC_ERR_IO_FAILED;
    const bool absolute = QDir::isAbsolutePath(strPath);
    bool missing = false;
    int rc = ReadPictureAt(absolute ? strPath : m_strCsvFolder + strPath, absolute && AcceptsFullPaths(), oPic, &missing);
    // An export names its pictures by where it wrote them: moved, or mailed
    // with its picture folder, they are beside the CSV.
    const QStringList beside = rc == 0 || !missing ? QStringList() : FileNames::PicturesBeside(m_strCsvFolder, strPath);
    for (const QString& other : beside) {
        if (rc == 0 || !missing)
            break;
        if (!QFileInfo::exists(other))
            continue;
        rc = ReadPictureAt(other, false, oPic, &missing);
        missing = false; // the one found decides
    }
    // The name travels with the bytes: exports name the photo's file by it;
    // a failed line names the picture it could not read.
    oPic.strFileName = rc == 0 ? CCommonUtil::GetFileName(strPath) : strPath;
    if (rc != 0)
        SYS_LOG_AT(LOG_LEVEL_FAILED, LogSource(), __LINE__, QStringLiteral("Picture not read [%1] [%2]").arg(strPath).arg(rc));
    return rc;
}

bool ImportBackground::IsPictureFailure(int nCode)
{
    return nCode == SVC_ERR_IO_FAILED || nCode == SVC_ERR_IMAGE_NOT_FOUND || nCode == SVC_ERR_IMPORTED_IMAGE_TOO_LARGE
           || nCode == SVC_ERR_IMPORTED_IMAGE_TOO_SMALL || nCode == SVC_ERR_IMPORT_INVALID_IMAGE_FORMAT;
}

QString ImportBackground::RefusalText(const CBatchTaskResult& oResult, const CFaceInfo& oFace) const
{
    Q_UNUSED(oFace);
    return ImportErrText(oResult.nResult);
}

QString ImportBackground::FailureText(int nCode, const CFaceInfo& oFace)
{
    const QString text = ImportErrText(nCode);
    if (!IsPictureFailure(nCode) || !oFace.oPic.baData.isEmpty() || oFace.oPic.strFileName.isEmpty())
        return text;
    return tr("%1 (picture: %2)").arg(text, oFace.oPic.strFileName);
}

// One data line on its way: read on the worker's thread, parsed on the pool,
// then sent with its batch.
struct ImportBackground::Line
{
    QStringList listFields;
    bool bUnreadable = false; // cut inside a quote, or bytes that are no text
    int nResult = 0;          // the parse's code
    CFaceInfo oFace;
};

std::list<CCustomProperty> ImportBackground::CustomProperties() const
{
    return m_bPropsRead ? m_listProps : std::list<CCustomProperty>();
}

bool ImportBackground::ImportFile(const QString& strFileName)
{
    QFile file(strFileName);
    if (!QFileInfo(strFileName).isFile() || !file.open(QIODevice::ReadOnly)) {
        emit set_progress(100);
        emit show_error_msg(tr("Please select a valid file."));
        SYS_LOG_AT(LOG_LEVEL_FAILED, LogSource(), __LINE__, QStringLiteral("Open file [%1] failed").arg(strFileName));
        return false;
    }
    m_strCsvFolder = QFileInfo(strFileName).absolutePath() + QLatin1Char('/');
    // Where pictures may lie, worked out once: every line's picture is
    // checked against it.
    m_strCsvCanonical = QFileInfo(m_strCsvFolder).canonicalFilePath() + QLatin1Char('/');
    CsvReader reader(&file);
    QStringList header;
    if (!reader.ReadRecord(header) || file.atEnd()) {
        emit set_progress(100);
        emit show_error_msg(tr("Empty file."));
        return false;
    }
    // The attributes as the import starts hold for all of its lines, which
    // the pool parses without asking the service.
    m_bPropsRead = false;
    m_listProps.clear();
    CServiceManager* svc = Svc();
    const int propsRc = svc ? svc->GetAllCustomProperty(m_listProps) : kSvcMissing;
    // Without them the file's columns cannot be judged: nothing is imported.
    if (propsRc != SVC_OK) {
        emit set_progress(100);
        emit show_error_msg(TxtErrCode::GetInstance()->GetErrText(propsRc));
        return false;
    }
    m_bPropsRead = true;
    struct Forget
    {
        bool& bRead;
        ~Forget() { bRead = false; }
    } forget{m_bPropsRead};
    const int wanted = m_vecTemplateCol.size() + ExtraColumnCount();
    if (header.size() != wanted && header.size() != wanted + 1) {
        emit set_progress(100);
        emit show_error_msg(tr("The imported file is invalid. Please download the template and try again."));
        return false;
    }
    // A quote that never closes costs its own line only: the reader goes on
    // at the next one, so every line is imported or counted as failed.
    reader.SetFieldCount(wanted, header.size() + 1);
    m_nLastProgress = -1;
    QThreadPool pool;
    ImportBatches::SetUpPool(pool);
    QList<QStringList> failures;
    // Batch k is parsed on the pool while batch k - 1 goes to the service.
    std::vector<Line> parsed, parsing;
    int batch = ImportBatches::NextSize(0, 0, m_nMaxBatchLines);
    bool more = true;
    while (more || !parsed.empty()) {
        parsing.clear();
        if (more) {
            if (!ReadLines(reader, &file, batch, parsing))
                return false;
            more = !reader.AtEnd();
        }
        QList<QFuture<void>> parse = ImportBatches::Parse(pool, parsing, [this, &header](Line& line) { ParseLine(header, line); });
        const int rc = parsed.empty() ? 0 : SubmitLines(parsed, failures);
        ImportBatches::Wait(parse);
        if (rc != 0) {
            // Every further line would fail the same way: stop, say why;
            // what was stored before stays.
            SYS_LOG_AT(LOG_LEVEL_FAILED, LogSource(), __LINE__, QStringLiteral("Import stopped [%1]").arg(rc));
            ReportFailureRecords(failures);
            emit set_progress(100);
            emit show_error_msg(tr("The import stopped: %1 The records imported before it are kept.")
                                    .arg(TxtErrCode::GetInstance()->GetErrText(rc)));
            return false;
        }
        parsed.swap(parsing);
        qint64 bytes = 0;
        for (const Line& line : parsed)
            bytes += line.oFace.oPic.baData.size();
        batch = ImportBatches::NextSize(bytes, int(parsed.size()), m_nMaxBatchLines);
    }
    ReportFailureRecords(failures);
    return true;
}

bool ImportBackground::ReadLines(CsvReader& reader, QIODevice* device, int nCount, std::vector<Line>& out)
{
    const qint64 size = qMax<qint64>(1, device->size());
    while (int(out.size()) < nCount && !reader.AtEnd()) {
        if (m_semStop.tryAcquire())
            return false;
        Line line;
        reader.ReadRecord(line.listFields);
        line.bUnreadable = reader.LastRecordBroken() || reader.LastRecordUndecodable();
        out.push_back(std::move(line));
        // Going on after a broken record reads a stretch again: never back.
        const int progress = static_cast<int>(qMin<qint64>(99, device->pos() * 100 / size));
        if (progress > m_nLastProgress) {
            m_nLastProgress = progress;
            emit set_progress(progress);
        }
    }
    return true;
}

void ImportBackground::ParseLine(const QStringList& listHeader, Line& oLine)
{
    // A record cut inside a quote, or holding bytes that are no text, is
    // refused whole: its fields cannot be told apart.
    oLine.nResult = oLine.bUnreadable ? int(SVC_ERR_INVALID_PARAMETER) : ParseRecord(listHeader, oLine.listFields, oLine.oFace);
}

int ImportBackground::SubmitLines(std::vector<Line>& listLines, QList<QStringList>& listFailure)
{
    // Each parsed line is numbered by its place in the batch, which its
    // results carry back.
    std::list<CFaceInfo> members;
    std::vector<Line*> byIndex(1, nullptr);
    for (Line& line : listLines) {
        if (line.nResult != 0)
            continue;
        line.oFace.lIndex = static_cast<long long>(byIndex.size());
        line.oFace.lFaceId = 0;
        byIndex.push_back(&line);
        members.push_back(line.oFace);
    }
    std::list<CBatchTaskResult> results;
    if (!members.empty())
        SubmitBatch(members, results);
    // Library by library, as they were sent: a line's results in that order.
    std::vector<std::vector<const CBatchTaskResult*>> lineResults(byIndex.size());
    for (const CBatchTaskResult& r : results) {
        const quint32 index = static_cast<quint32>(r.lIndex);
        if (index >= 1 && index < lineResults.size())
            lineResults[index].push_back(&r);
    }
    int storeFailure = 0;
    for (Line& line : listLines) {
        const QStringList prefix = line.listFields.mid(0, kImportMaxFailurePrefix);
        if (line.nResult != 0) {
            for (COMMON_ID lib : m_listLibId)
                ReportRefused(line.oFace, CBatchTaskResult(lib, line.nResult));
            listFailure << (QStringList(prefix) << FailureText(line.nResult, line.oFace));
            continue;
        }
        const CBatchTaskResult* refused = nullptr;
        for (const CBatchTaskResult* r : lineResults[static_cast<size_t>(line.oFace.lIndex)]) {
            if (r->nResult == 0)
                continue;
            ReportRefused(line.oFace, *r);
            if (!refused)
                refused = r;
        }
        if (!refused)
            continue;
        const int first = refused->nResult;
        listFailure << (QStringList(prefix) << RefusalText(*refused, line.oFace));
        if (storeFailure == 0 && IsStoreFailure(first))
            storeFailure = first;
    }
    return storeFailure;
}

void ImportBackground::SubmitBatch(std::list<CFaceInfo>& listFace, std::list<CBatchTaskResult>& listResult)
{
    listResult.splice(listResult.end(), PersonBatch::AddToLibraries(m_listLibId, listFace, m_fnAdd));
}

void ImportBackground::ReportRefused(const CFaceInfo& oFace, const CBatchTaskResult& oResult)
{
    void (ImportBackground::*refused)(const CFaceInfo&, const CBatchTaskResult&) = &ImportBackground::show_error_msg;
    if (isSignalConnected(QMetaMethod::fromSignal(refused)))
        emit show_error_msg(oFace, oResult);
}

bool ImportBackground::IsStoreFailure(int nCode)
{
    return nCode == SVC_ERR_DB_CONNECT_FAILED || nCode == SVC_ERR_DB_OPERATION_FAILED || nCode == SVC_ERR_DISK_SPACE_NOT_ENOUGH
           || nCode == kSvcMissing;
}

void ImportBackground::OnStopImport()
{
    m_semStop.release();
}

void ImportBackground::OnImportFile(QString strFileName)
{
    if (!ImportFile(strFileName))
        return;
    emit set_progress(100);
    emit show_error_msg(tr("Import finished."));
}

void ImportBackground::ReportFailureRecords(const QList<QStringList>& listFailure)
{
    if (WriteFailureRecords(listFailure) != 0)
        emit show_error_msg(tr("The failure records could not be written to %1.").arg(FailureRecordsFile()));
}

ImportFaceBackground::ImportFaceBackground(COMMON_ID lTargetId, const QVector<int>& vecTemplateCols)
    : ImportBackground(lTargetId, vecTemplateCols, PersonBatch::AddToFaceLibrary)
{
}

QString ImportFaceBackground::FailureRecordsPath()
{
    return CCommonUtil::GetDefaultDataPath() + tr("Failure Records") + QStringLiteral(".csv");
}

int ImportFaceBackground::ExtraColumnCount()
{
    const std::list<CCustomProperty> props = CustomProperties();
    int n = 0;
    for (const CCustomProperty& p : props)
        n += p.bEnable ? 1 : 0;
    return n;
}

int ImportFaceBackground::ParseRecord(const QStringList& listHeader, const QStringList& listFields, CFaceInfo& oFace)
{
    for (int col : m_vecTemplateCol) {
        const int at = listHeader.indexOf(FaceLibForm::GetTemplateColText(col));
        if (at < 0 || at >= listFields.size())
            continue;
        if (const int rc = ParseField(col, listFields.at(at), oFace))
            return rc;
    }
    const std::list<CCustomProperty> props = CustomProperties();
    for (const CCustomProperty& p : props) {
        if (p.bEnable != 1)
            continue;
        const int at = listHeader.indexOf(QString::fromStdString(p.strName));
        if (at >= 0 && at < listFields.size() && !listFields.at(at).isEmpty())
            oFace.mapProperty.emplace(p.lId, CsvReader::StripGuard(listFields.at(at)).toStdString());
    }
    return 0;
}

int ImportFaceBackground::ParseField(int nCol, const QString& strField, CFaceInfo& oFace)
{
    // Values written with the formula guard come back as they were.
    const QString text = CsvReader::StripGuard(strField);
    switch (nCol) {
    case 0:
        if (text.isEmpty())
            return SVC_ERR_NAME_EMPTY;
        oFace.strName = text.toStdString();
        return 0;
    case 1:
        oFace.nGender = FaceLibForm::GetGenderByText(text);
        return 0;
    case 3: {
        const QDate date = DateText::FromDigits(text, QStringLiteral("yyyyMMdd"));
        oFace.strBirthday = date.isValid() ? date.toString(QStringLiteral("yyyy-MM-dd")).toStdString() : std::string();
        return !text.isEmpty() && !date.isValid() ? SVC_ERR_INVALID_BIRTH_DATE : 0;
    }
    case 4:
        oFace.strNationality = text.toStdString();
        return 0;
    case 5:
        oFace.strProvince = text.toStdString();
        return 0;
    case 6:
        oFace.strCity = text.toStdString();
        return 0;
    case 7:
        oFace.nIdType = FaceLibForm::GetIdTypeByText(text);
        return 0;
    case 8: {
        QString number = text;
        number.remove(QLatin1Char('"'));
        if (number.isEmpty())
            return SVC_ERR_EMPTY_ID_NUMBER;
        oFace.strIdNo = number.toStdString();
        return 0;
    }
    case kImportImagePathCol:
        return ReadPicture(text, oFace.oPic);
    default:
        SYS_LOG_AT(LOG_LEVEL_INVALID, LogSource(), __LINE__, QStringLiteral("Invalid template col [%1]").arg(nCol));
        return 0;
    }
}

int ImportFaceBackground::WriteFailureRecords(const QList<QStringList>& listFailure)
{
    if (listFailure.isEmpty())
        return 0;
    const QString path = FailureRecordsPath();
    // Written during the import: the attributes it read at its start.
    const std::list<CCustomProperty> props = CustomProperties();
    CsvWriter writer;
    writer.SetUtf8Bom(true);
    if (!writer.Open(path)) {
        SYS_LOG_AT(LOG_LEVEL_FAILED, LogSource(), __LINE__, QStringLiteral("Failed to open file."));
        return SVC_ERR_FILE_WRITE_FAILED;
    }
    writer.WriteRow(FaceLibForm::GetTemplateHeader(m_vecTemplateCol, props) << tr("Error Info"));
    for (const QStringList& line : listFailure)
        writer.WriteRow(line);
    if (!writer.Commit()) {
        SYS_LOG_AT(LOG_LEVEL_FAILED, LogSource(), __LINE__, QStringLiteral("Write file [%1] failed").arg(path));
        return SVC_ERR_FILE_WRITE_FAILED;
    }
    return 0;
}

void ImportFaceBackground::EmitWipeIn(QList<COMMON_ID>& listFace)
{
    if (m_lTargetId == -1 || m_lTargetId == 1 || listFace.isEmpty())
        return;
    QList<COMMON_ID> libs;
    emit sig_BatchWipeIn(listFace, libs);
}
