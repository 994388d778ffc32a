#include "pinyin_manager.h"

#include "core/syslog.h"

#include "CommonUtil.h"

#include <QtCore/QFile>

#include <algorithm>

namespace {

// Log lines of this class carry the source name the logs are searched by.
const char* const kLogSource = "UI/pinyin_manager";

QByteArray ReadAll(const QString& strPath)
{
    QFile file(strPath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QByteArray();
    return file.readAll();
}

} // namespace

PinyinManager* PinyinManager::GetInstance()
{
    // Kept for the rest of the process: names are compared until the end.
    static PinyinManager* s_instance = new PinyinManager(DefaultTablePath());
    return s_instance;
}

QString PinyinManager::DefaultTablePath()
{
    return CCommonUtil::GetModulePath() + QStringLiteral("res/Unihan_Readings.txt");
}

PinyinManager::PinyinManager(const QString& strTablePath)
{
    m_table.rank.assign(0x10000, -1);
    // The open is tried here, on the caller's thread, so that the failure is
    // logged at once and from the GUI thread; only the parsing goes to a worker.
    QFile probe(strTablePath);
    if (!probe.open(QIODevice::ReadOnly | QIODevice::Text)) {
        SYS_LOG_AT(4, kLogSource, __LINE__, QStringLiteral("Open file [%1] failed").arg(strTablePath));
        m_bLoaded.store(true, std::memory_order_release);
        return;
    }
    probe.close();
    m_load = std::async(std::launch::async, [this, strTablePath] {
        Table table;
        ParseTable(ReadAll(strTablePath), table);
        m_table = std::move(table);
        m_bLoaded.store(true, std::memory_order_release);
    });
}

PinyinManager::~PinyinManager()
{
    if (m_load.valid())
        m_load.wait();
}

void PinyinManager::WaitLoaded()
{
    if (m_bLoaded.load(std::memory_order_acquire))
        return;
    if (m_load.valid())
        m_load.wait();
}

QString PinyinManager::FoldTones(const QString& strReading)
{
    QString out = strReading;
    for (QChar& c : out) {
        switch (c.unicode()) {
        case 0x0101: case 0x00E1: case 0x01CE: case 0x00E0: c = QLatin1Char('a'); break;
        case 0x014D: case 0x00F3: case 0x01D2: case 0x00F2: c = QLatin1Char('o'); break;
        case 0x0113: case 0x00E9: case 0x011B: case 0x00E8: c = QLatin1Char('e'); break;
        case 0x012B: case 0x00ED: case 0x01D0: case 0x00EC: c = QLatin1Char('i'); break;
        case 0x016B: case 0x00FA: case 0x01D4: case 0x00F9: c = QLatin1Char('u'); break;
        case 0x01D6: case 0x01D8: case 0x01DA: case 0x01DC: c = QChar(0x00FC); break;
        default: break;
        }
    }
    return out;
}

// The published layout: "#" comment lines, then one line per character and
// field, "U+XXXX<TAB>kField<TAB>value". Only kMandarin lines count; the file
// is ordered by code point, so the first one beyond U+FFFF ends the part a
// 16-bit table can hold.
void PinyinManager::ParseTable(const QByteArray& data, Table& table)
{
    std::vector<QString> readingOf(0x10000);
    std::vector<bool> has(0x10000, false);
    const QByteArray key("kMandarin");
    int pos = 0;
    const int size = data.size();
    while (pos < size) {
        int end = data.indexOf('\n', pos);
        if (end < 0)
            end = size;
        int lineEnd = end;
        if (lineEnd > pos && data.at(lineEnd - 1) == '\r')
            --lineEnd;
        const QByteArray line = QByteArray::fromRawData(data.constData() + pos, lineEnd - pos);
        pos = end + 1;
        if (line.startsWith('#') || !line.contains(key))
            continue;
        uint code = 0;
        QString reading;
        for (const QByteArray& field : line.split('\t')) {
            if (field.startsWith("U+"))
                code = field.mid(2).toUInt(nullptr, 16); // malformed reads as 0
            else if (field == key)
                continue;
            else
                reading = QString::fromUtf8(field);
        }
        if (code > 0xFFFF)
            break;
        readingOf[code] = FoldTones(reading);
        has[code] = true;
    }

    // Readings compare by rank: equal readings share one, and ranks follow the
    // UTF-16 order of the reading texts.
    QList<QString> distinct;
    for (uint c = 0; c < 0x10000; ++c)
        if (has[c])
            distinct.append(readingOf[c]);
    std::sort(distinct.begin(), distinct.end());
    distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
    table.readings = distinct;
    table.rank.assign(0x10000, -1);
    for (uint c = 0; c < 0x10000; ++c)
        if (has[c])
            table.rank[c] = int(std::lower_bound(distinct.begin(), distinct.end(), readingOf[c]) - distinct.begin());
}

void PinyinManager::GetPinyinList(const QString& strText, QList<PinyinItem>& listOut)
{
    WaitLoaded();
    const QString lower = strText.toLower();
    const auto it = m_cache.constFind(lower);
    if (it != m_cache.constEnd()) {
        listOut = it.value();
        return;
    }
    listOut.clear();
    listOut.reserve(lower.size());
    for (const QChar c : lower) {
        PinyinItem item;
        const int rank = RankOf(c);
        item.bHasPinyin = rank >= 0;
        item.strText = item.bHasPinyin ? m_table.readings.at(rank) : QString(c);
        listOut.append(item);
    }
    m_cache.insert(lower, listOut);
}

int PinyinManager::CompareChar(QChar a, QChar b)
{
    WaitLoaded();
    const int ra = RankOf(a);
    const int rb = RankOf(b);
    if (ra < 0 && rb < 0)
        return a.unicode() < b.unicode() ? -1 : (a.unicode() > b.unicode() ? 1 : 0);
    if (ra < 0)
        return -1;
    if (rb < 0)
        return 1;
    return ra < rb ? -1 : (ra > rb ? 1 : 0);
}

int PinyinManager::Compare(const QString& a, const QString& b)
{
    WaitLoaded();
    const int n = std::min(a.size(), b.size());
    const QChar* pa = a.constData();
    const QChar* pb = b.constData();
    for (int i = 0; i < n; ++i) {
        const QChar ca = pa[i].toLower();
        const QChar cb = pb[i].toLower();
        if (ca == cb)
            continue;
        const int rc = CompareChar(ca, cb);
        if (rc != 0)
            return rc;
    }
    return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

int PinyinManager::ComparePinyinList(const QList<PinyinItem>& a, const QList<PinyinItem>& b)
{
    const int n = std::min(a.size(), b.size());
    for (int i = 0; i < n; ++i) {
        const PinyinItem& ia = a.at(i);
        const PinyinItem& ib = b.at(i);
        if (ia.bHasPinyin != ib.bHasPinyin)
            return ia.bHasPinyin ? 1 : -1;
        const int rc = ia.strText.compare(ib.strText);
        if (rc != 0)
            return rc < 0 ? -1 : 1;
    }
    return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

void PinyinManager::ClearCache()
{
    m_cache.clear();
}
