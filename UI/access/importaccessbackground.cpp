#include "access/importaccessbackground.h"
#include "access/accessfacelibform.h"
#include "face/face_importdlg.h"
#include "recognition/personbatchadddlg.h"

#include "core/svc.h"
#include "core/syslog.h"
#include "framework/csvreader.h"
#include "framework/csvwriter.h"
#include "recognition/duplicatetext.h"

#include "CommonUtil.h"

namespace {

// A text field as the template quotes it, or digits as an export keeps them
// for spreadsheets (a leading tab).
QString WithoutQuotes(QString s)
{
    return CsvWriter::TextAsDigits(s.remove(QLatin1Char('"')));
}

bool LettersDigits(const QString& s)
{
    for (const QChar c : s) {
        const ushort u = c.unicode();
        if (!((u >= '0' && u <= '9') || (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z')))
            return false;
    }
    return true;
}

// The face import dialog makes this worker in access mode.
[[maybe_unused]] const bool kAccessWorkerSet = [] {
    FaceImportDlg::SetAccessWorkerMaker([](COMMON_ID lTargetId, const QVector<int>& vecTemplateCols) -> ImportBackground* {
        return new ImportAccessBackground(lTargetId, vecTemplateCols);
    });
    return true;
}();

} // namespace

ImportAccessBackground::ImportAccessBackground(COMMON_ID lTargetId, const QVector<int>& vecTemplateCols)
    : ImportBackground(lTargetId, vecTemplateCols, PersonBatch::AddToAccessLibrary)
{
}

QString ImportAccessBackground::FailureRecordsPath()
{
    return CCommonUtil::GetDefaultDataPath() + tr("Failure Records(Access Control)") + QStringLiteral(".csv");
}

int ImportAccessBackground::ParseRecord(const QStringList& listHeader, const QStringList& listFields, CFaceInfo& oFace)
{
    int lastError = 0;
    int lastResult = 1;
    for (int col : m_vecTemplateCol) {
        const int at = listHeader.indexOf(AccessFaceLibForm::GetTemplateColText(col));
        if (at < 0 || at >= listFields.size())
            continue;
        lastResult = ParseField(col, listFields.at(at), oFace);
        if (lastResult != 0)
            lastError = lastResult;
    }
    return lastError != 0 ? lastError : lastResult;
}

int ImportAccessBackground::ParseField(int nCol, const QString& strValue, CFaceInfo& oFace)
{
    // The export's formula guard comes off first.
    const QString strField = CsvReader::StripGuard(strValue);
    switch (nCol) {
    case 0: {
        QString v = WithoutQuotes(strField);
        v.remove(QLatin1Char('\n'));
        if (v.isEmpty())
            return SVC_ERR_NAME_EMPTY;
        if (v.size() > 20)
            return SVC_ERR_NAME_TOO_LONG;
        oFace.strName = v.toStdString();
        return 0;
    }
    case 2: {
        const QString v = WithoutQuotes(strField);
        if (v.isEmpty())
            return SVC_ERR_EMPTY_NUMBER;
        for (const QChar c : v) {
            const ushort u = c.unicode();
            if (!(u == '-' || (u >= '0' && u <= '9') || (u >= 'A' && u <= 'z')))
                return SVC_ERR_INVALID_NUMBER;
        }
        if (v.size() > 15)
            return SVC_ERR_NUMBER_TOO_LONG;
        oFace.strPersonCode = v;
        return 0;
    }
    case 7:
        oFace.nIdType = strField == tr("ID Card") ? 0 : strField == tr("IC Card")        ? 1
                                                    : strField == tr("Passport")         ? 2
                                                    : strField == tr("Driver's License") ? 3
                                                                                         : 99;
        return 0;
    case 8: {
        const QString v = WithoutQuotes(strField);
        if (!LettersDigits(v))
            return SVC_ERR_INVALID_ID_NUMBER;
        if (v.size() > 20)
            return SVC_ERR_ID_NUMBER_TOO_LONG;
        oFace.strIdNo = v.toStdString();
        return 0;
    }
    case 9: {
        const QString v = WithoutQuotes(strField);
        if (!LettersDigits(v))
            return SVC_ERR_INVALID_IC_CARD_NUMBER;
        if (v.size() > 20)
            return SVC_ERR_IC_CARD_NUMBER_TOO_LONG;
        oFace.strICCard = v.toStdString();
        return 0;
    }
    case 10: {
        const QString v = WithoutQuotes(strField);
        if (v.size() > 20)
            return SVC_ERR_REMARKS_TOO_LONG;
        oFace.strRemarks = v;
        return 0;
    }
    case 11:
        if (strField.isEmpty())
            return 0;
        // A full path anywhere, or a path inside the CSV's folder, to a
        // regular JPEG of the allowed size.
        return ReadPicture(strField, oFace.oPic);
    default:
        SYS_LOG_AT(LOG_LEVEL_INVALID, LogSource(), __LINE__, QStringLiteral("Invalid template col [%1]").arg(nCol));
        return 0;
    }
}

QString ImportAccessBackground::RefusalText(const CBatchTaskResult& oResult, const CFaceInfo& oFace) const
{
    // Names may repeat in a library; the No. may not, and that is what the
    // service's "name exists" stands for here.
    if (oResult.nResult != SVC_ERR_NAME_EXISTS)
        return ImportBackground::RefusalText(oResult, oFace);
    CFaceLibInfo lib;
    CServiceManager* svc = Svc();
    // Without the library's name the service's own text says it.
    if ((svc ? svc->GetAccessLibInfo(oResult.lId, lib) : kSvcMissing) != SVC_OK)
        return ImportBackground::RefusalText(oResult, oFace);
    return DuplicateText::PersonNo(oFace.strPersonCode, lib.strName);
}

int ImportAccessBackground::WriteFailureRecords(const QList<QStringList>& listFailure)
{
    if (listFailure.isEmpty())
        return 0;
    QStringList header;
    for (int col : m_vecTemplateCol)
        header << AccessFaceLibForm::GetTemplateColText(col);
    header << tr("Error Info");
    CsvWriter writer;
    writer.SetUtf8Bom(true);
    if (!writer.Open(FailureRecordsPath())) {
        SYS_LOG_AT(LOG_LEVEL_FAILED, LogSource(), __LINE__, QStringLiteral("Failed to open file."));
        return SVC_ERR_FILE_WRITE_FAILED;
    }
    writer.WriteRow(header);
    for (const QStringList& line : listFailure)
        writer.WriteRow(line.mid(0, line.size() - 1).mid(0, m_vecTemplateCol.size()) << line.last());
    if (!writer.Commit()) {
        SYS_LOG_AT(LOG_LEVEL_FAILED, LogSource(), __LINE__, QStringLiteral("Write file [%1] failed").arg(FailureRecordsPath()));
        return SVC_ERR_FILE_WRITE_FAILED;
    }
    return 0;
}
