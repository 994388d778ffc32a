#pragma once
// The one CSV writer of the client. Every CSV file the client writes goes
// through it, so that a value can never shift the columns or run as a
// spreadsheet formula:
//  - a field holding a comma, a quote, CR or LF is quoted (RFC 4180);
//  - a field starting with '=', '+', '-', '@', TAB or CR that is not a plain
//    number gets a leading "'" (and so does one that already starts with "'"
//    followed by such a character, so that the guard can be undone exactly),
//    except a TAB before a letter or a digit: that is how a column of IDs
//    keeps its digits in a spreadsheet (DigitsAsText), and nothing that
//    starts so can run as a formula.
// Lines end with CRLF and are converted with the local 8-bit encoding, one
// write per line; the file appears under its name only when it is committed,
// so a failed export never leaves a half-written file in place of an old one.

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <memory>

class QSaveFile;

class CsvWriter
{
public:
    CsvWriter();
    ~CsvWriter();
    CsvWriter(const CsvWriter&) = delete;
    CsvWriter& operator=(const CsvWriter&) = delete;

    // One value as it goes into a line.
    static QString Field(const QString& strValue);
    // The values as one line, "\n" included.
    static QString Line(const QStringList& listValues);
    // Whether a value needs the formula guard.
    static bool NeedsGuard(const QString& strValue);
    // A value of digits only (an ID, a card or phone number) that a
    // spreadsheet would change as a number (twelve digits or more, or a
    // leading zero) with a leading TAB, so that it is kept as text. Any other
    // value as it is.
    static QString DigitsAsText(const QString& strValue);
    // The digits of such a field read back (an import of the column); any
    // other field as it is.
    static QString TextAsDigits(const QString& strField);

    // UTF-8 with a byte-order mark instead of the local 8-bit encoding, for
    // files whose values may hold any script; set before Open.
    void SetUtf8Bom(bool bOn) { m_bUtf8Bom = bOn; }
    // Starts writing the file (an existing one is replaced at Commit).
    bool Open(const QString& strPath);
    bool IsOpen() const;
    // Writes one line; false once anything could not be written.
    bool WriteRow(const QStringList& listValues);
    // Ends the file and puts it in place; false when any write failed.
    bool Commit();
    // Drops what was written; an existing file stays as it was.
    void Cancel();
    QString ErrorString() const { return m_strError; }

private:
    std::unique_ptr<QSaveFile> m_pFile;
    bool m_bFailed = false;
    bool m_bUtf8Bom = false;
    QString m_strError;
};
