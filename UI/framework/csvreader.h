#pragma once
// Reads CSV the way CsvWriter writes it: fields split at ",", quoted fields
// (RFC 4180) may hold commas, doubled quotes and line breaks; lines end with
// "\n" or "\r\n" and are decoded with the local 8-bit encoding, or as UTF-8
// when the data starts with a byte-order mark (which is not returned).
// Imports read their files through it.

#include <QtCore/QString>
#include <QtCore/QStringList>

class QIODevice;

class CsvReader
{
public:
    // Reads from an open device; the device is not owned.
    explicit CsvReader(QIODevice* pDevice);

    // The next record; false at the end of the data.
    bool ReadRecord(QStringList& listFields);
    // Whether the last record was broken: it ended inside a quoted field
    // that never closed, or spread over several lines into a number of
    // fields the file's records cannot have (SetFieldCount). On a device
    // that can seek, such a record is its first line alone, and reading goes
    // on at the next line, so every later line is counted as a record of its
    // own instead of being folded into the broken one.
    bool LastRecordBroken() const { return m_bBroken; }
    // How many fields a record of the file has (the header's count and the
    // count with a trailing empty field, say); 0, 0: any.
    void SetFieldCount(int nMin, int nMax);
    // Whether every record has been read.
    bool AtEnd() const;
    // Whether the last record held bytes its encoding cannot decode (they
    // read as U+FFFD): an import refuses such a record rather than store it.
    bool LastRecordUndecodable() const { return m_bUndecodable; }

    // Removes the formula guard CsvWriter adds, giving the value back.
    static QString StripGuard(const QString& strField);
    // Every record of a text (tests, small files).
    static QList<QStringList> ParseText(const QString& strText);

private:
    QIODevice* m_pDevice = nullptr;
    bool m_bBroken = false;
    bool m_bUndecodable = false;
    bool m_bStarted = false;
    bool m_bUtf8 = false;
    int m_nMinFields = 0;
    int m_nMaxFields = 0;
};
