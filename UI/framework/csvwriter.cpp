/*
 * Builds CSV lines and writes them to a file that replaces its target only when Commit succeeds.
 * Values pass through AppendField, which adds an apostrophe where a spreadsheet could see a
 * formula, and quotes where a character would break the line apart. The calls run Open, WriteRow
 * for each row, then Commit. A failed write sticks, so later rows and Commit fail too, and Cancel
 * or the destructor drops an unfinished file.
 */
#include "csvwriter.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QSaveFile>

namespace {

bool IsFormulaStart(QChar c)
{
    return c == QLatin1Char('=') || c == QLatin1Char('+') || c == QLatin1Char('-') || c == QLatin1Char('@')
           || c == QLatin1Char('\t') || c == QLatin1Char('\r');
}

// Lets signed numbers such as -12.5 or +3e5 go without a guard, while -5+A1 does not match and
// gets one.
bool IsPlainNumber(const QString& strValue)
{
    static const QRegularExpression number(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?$"));
    return number.match(strValue).hasMatch();
}

bool IsAsciiLetterOrDigit(QChar c)
{
    const ushort u = c.unicode();
    return (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z');
}

// A tab before a letter or a digit: what spreadsheets keep as text (the
// digits of an ID stay digits), and no formula can start there.
bool IsTabbedText(const QString& strValue)
{
    return strValue.size() > 1 && strValue.at(0) == QLatin1Char('\t') && IsAsciiLetterOrDigit(strValue.at(1));
}

bool IsAsciiDigits(const QString& strValue)
{
    if (strValue.isEmpty())
        return false;
    for (const QChar c : strValue)
        if (c.unicode() < '0' || c.unicode() > '9')
            return false;
    return true;
}

} // namespace

CsvWriter::CsvWriter() = default;

CsvWriter::~CsvWriter()
{
    Cancel();
}

// A leading apostrophe counts when the rest would need a guard. The value '=A is therefore written
// as ''=A, and CsvReader::StripGuard, which removes one apostrophe by the same test, gives '=A
// back. A value like 'abc stays unchanged both ways. Change this rule only together with
// StripGuard.
bool CsvWriter::NeedsGuard(const QString& strValue)
{
    if (strValue.isEmpty())
        return false;
    if (strValue.at(0) == QLatin1Char('\''))
        return strValue.size() > 1 && NeedsGuard(strValue.mid(1));
    return IsFormulaStart(strValue.at(0)) && !IsPlainNumber(strValue) && !IsTabbedText(strValue);
}

QString CsvWriter::DigitsAsText(const QString& strValue)
{
    // Spreadsheets drop leading zeros, and show (and save) twelve digits or
    // more in an exponent form or cut past the fifteenth.
    const bool changed = strValue.size() >= 12 || (strValue.size() > 1 && strValue.at(0) == QLatin1Char('0'));
    // 007 gets a tab in front, while 0 and 12345 stay as they are. NeedsGuard lets a tab before a
    // digit pass, so no apostrophe is added on top.
    return changed && IsAsciiDigits(strValue) ? QLatin1Char('\t') + strValue : strValue;
}

// Undoes DigitsAsText on import; a tab before anything but pure digits is kept.
QString CsvWriter::TextAsDigits(const QString& strField)
{
    return strField.size() > 1 && strField.at(0) == QLatin1Char('\t') && IsAsciiDigits(strField.mid(1)) ? strField.mid(1) : strField;
}

namespace {

bool NeedsQuotes(const QString& strValue)
{
    for (const QChar c : strValue) {
        const ushort u = c.unicode();
        if (u == ',' || u == '"' || u == '\r' || u == '\n')
            return true;
    }
    return false;
}

// Appends one field to a line being built.
void AppendField(QString& strLine, const QString& strValue)
{
    const bool guard = !strValue.isEmpty() && (IsFormulaStart(strValue.at(0)) || strValue.at(0) == QLatin1Char('\''))
                       && CsvWriter::NeedsGuard(strValue);
    if (!NeedsQuotes(strValue)) {
        if (guard)
            strLine += QLatin1Char('\'');
        strLine += strValue;
        return;
    }
    // The guard goes inside the quotes, because a quote opens a quoted field only as its first
    // character. The value =A,"b" becomes "'=A,""b""".
    strLine += QLatin1Char('"');
    if (guard)
        strLine += QLatin1Char('\'');
    for (const QChar c : strValue) {
        if (c == QLatin1Char('"'))
            strLine += QLatin1Char('"');
        strLine += c;
    }
    strLine += QLatin1Char('"');
}

} // namespace

QString CsvWriter::Field(const QString& strValue)
{
    QString field;
    AppendField(field, strValue);
    return field;
}

QString CsvWriter::Line(const QStringList& listValues)
{
    // Room for CRLF, and per value for a comma and two quotes. Guards and doubled quotes may
    // exceed it, and the string then grows by itself.
    int length = listValues.size() + 2;
    for (const QString& value : listValues)
        length += value.size() + 3;
    QString line;
    line.reserve(length);
    for (int i = 0; i < listValues.size(); ++i) {
        if (i > 0)
            line += QLatin1Char(',');
        AppendField(line, listValues.at(i));
    }
    // Records end with CRLF (RFC 4180), as spreadsheets and csv readers expect.
    line += QLatin1String("\r\n");
    return line;
}

bool CsvWriter::Open(const QString& strPath)
{
    // Drops a file still open from an earlier Open, leaving its target untouched.
    Cancel();
    m_bFailed = false;
    m_strError.clear();
    m_pFile.reset(new QSaveFile(strPath));
    if (!m_pFile->open(QIODevice::WriteOnly)) {
        m_strError = m_pFile->errorString();
        m_pFile.reset();
        return false;
    }
    // If the mark cannot be written, Open still returns true, but the failure is kept and WriteRow
    // and Commit return false.
    if (m_bUtf8Bom && m_pFile->write("\xEF\xBB\xBF", 3) != 3) {
        m_bFailed = true;
        m_strError = m_pFile->errorString();
    }
    return true;
}

bool CsvWriter::IsOpen() const
{
    return m_pFile != nullptr;
}

bool CsvWriter::WriteRow(const QStringList& listValues)
{
    if (!m_pFile || m_bFailed)
        return false;
    const QByteArray bytes = m_bUtf8Bom ? Line(listValues).toUtf8() : Line(listValues).toLocal8Bit();
    // A short write counts as failure too, so a file with a cut row is never committed.
    if (m_pFile->write(bytes) != bytes.size()) {
        m_bFailed = true;
        m_strError = m_pFile->errorString();
        return false;
    }
    return true;
}

bool CsvWriter::Commit()
{
    if (!m_pFile)
        return false;
    bool ok = !m_bFailed;
    // commit() does not report a failed flush of what is still buffered
    // (a small file on a full disk): flush and check first.
    if (ok && (!m_pFile->flush() || m_pFile->error() != QFileDevice::NoError)) {
        ok = false;
        m_strError = m_pFile->errorString();
    }
    if (ok) {
        ok = m_pFile->commit();
        if (!ok)
            m_strError = m_pFile->errorString();
    } else {
        // After cancelWriting, commit() discards the temporary file and leaves the target as it
        // was.
        m_pFile->cancelWriting();
        m_pFile->commit();
    }
    // The writer is closed whether or not the commit worked; a retry starts again with Open.
    m_pFile.reset();
    return ok;
}

void CsvWriter::Cancel()
{
    if (!m_pFile)
        return;
    m_pFile->cancelWriting();
    m_pFile->commit();
    m_pFile.reset();
}
