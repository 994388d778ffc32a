#include "csvreader.h"
#include "csvwriter.h"

#include <QtCore/QBuffer>
#include <QtCore/QIODevice>
#include <QtCore/QTextCodec>

CsvReader::CsvReader(QIODevice* pDevice) : m_pDevice(pDevice) {}

bool CsvReader::ReadRecord(QStringList& listFields)
{
    listFields.clear();
    m_bBroken = false;
    m_bUndecodable = false;
    if (!m_pDevice || m_pDevice->atEnd())
        return false;

    if (!m_bStarted) {
        m_bStarted = true;
        // A byte-order mark says UTF-8 whatever the local encoding is.
        if (m_pDevice->peek(3) == QByteArray("\xEF\xBB\xBF", 3)) {
            m_pDevice->read(3);
            m_bUtf8 = true;
        }
    }

    QString field;
    bool inQuotes = false;
    bool atFieldStart = true;
    int lines = 0;
    // Where the record's second line starts, and the fields of its first
    // line alone: a record that turns out broken is cut back to them, and
    // reading goes on from there.
    qint64 secondLine = -1;
    QStringList firstLine;
    bool firstUndecodable = false;
    const auto cutBack = [&]() {
        if (secondLine < 0 || !m_pDevice->seek(secondLine))
            return false;
        listFields = firstLine;
        m_bUndecodable = firstUndecodable;
        m_bBroken = true;
        return true;
    };
    for (;;) {
        const QByteArray raw = m_pDevice->readLine();
        if (raw.isEmpty()) {
            // End of data inside a quoted field: only its first line is the
            // record; the lines after it are records of their own.
            if (inQuotes && cutBack())
                return true;
            m_bBroken = inQuotes;
            listFields << field;
            return true;
        }
        ++lines;
        QTextCodec* codec = m_bUtf8 ? QTextCodec::codecForName("UTF-8") : QTextCodec::codecForLocale();
        QTextCodec::ConverterState state;
        const QString line = codec->toUnicode(raw.constData(), raw.size(), &state);
        if (state.invalidChars > 0 || state.remainingChars > 0)
            m_bUndecodable = true;
        int bodyLength = line.size();
        if (line.endsWith(QLatin1String("\r\n")))
            bodyLength -= 2;
        else if (line.endsWith(QLatin1Char('\n')))
            bodyLength -= 1;

        for (int i = 0; i < bodyLength; ++i) {
            const QChar c = line.at(i);
            if (inQuotes) {
                if (c == QLatin1Char('"')) {
                    if (i + 1 < bodyLength && line.at(i + 1) == QLatin1Char('"')) {
                        field += c;
                        ++i;
                    } else {
                        inQuotes = false;
                    }
                } else {
                    field += c;
                }
            } else if (c == QLatin1Char(',')) {
                listFields << field;
                field.clear();
                atFieldStart = true;
            } else if (c == QLatin1Char('"') && atFieldStart) {
                inQuotes = true;
                atFieldStart = false;
            } else {
                field += c;
                atFieldStart = false;
            }
        }
        if (!inQuotes) {
            listFields << field;
            // A record over several lines whose fields do not fit the file
            // was made by a quote that never closed where it should have.
            if (lines > 1 && m_nMaxFields > 0 && (listFields.size() < m_nMinFields || listFields.size() > m_nMaxFields)
                && cutBack())
                return true;
            return true;
        }
        if (lines == 1 && !m_pDevice->isSequential()) {
            secondLine = m_pDevice->pos();
            firstLine = listFields;
            firstLine << field;
            firstUndecodable = m_bUndecodable;
        }
        // The line break belongs to the quoted field.
        field += line.mid(bodyLength);
        if (bodyLength == line.size()) {
            // The last line ended inside the quote.
            if (cutBack())
                return true;
            m_bBroken = true;
            listFields << field;
            return true;
        }
    }
}

void CsvReader::SetFieldCount(int nMin, int nMax)
{
    m_nMinFields = nMin;
    m_nMaxFields = nMax;
}

bool CsvReader::AtEnd() const
{
    return !m_pDevice || m_pDevice->atEnd();
}

QString CsvReader::StripGuard(const QString& strField)
{
    if (strField.startsWith(QLatin1Char('\'')) && CsvWriter::NeedsGuard(strField.mid(1)))
        return strField.mid(1);
    return strField;
}

QList<QStringList> CsvReader::ParseText(const QString& strText)
{
    QByteArray bytes = strText.toLocal8Bit();
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    CsvReader reader(&buffer);
    QList<QStringList> records;
    QStringList fields;
    while (reader.ReadRecord(fields))
        records << fields;
    return records;
}
