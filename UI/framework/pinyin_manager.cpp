#include "pinyin_manager.h"

#include "core/syslog.h"
#include "core/user_files.h"

#include "CommonUtil.h"

#include <QtCore/QCryptographicHash>
#include <QtCore/QFile>
#include <QtCore/QSaveFile>

#include <algorithm>
#include <cstring>

#include <sys/stat.h>

namespace {

// Log lines of this class carry the source name the logs are searched by.
const char* const kLogSource = "UI/pinyin_manager";

QByteArray ReadAll(const QString& strPath)
{
    // Read as bytes: text mode copies the 6 MB a line at a time, and the
    // parser takes "\r\n" as it comes.
    QFile file(strPath);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

// Layout of the kept table, in this machine's byte order (the file never
// leaves it): magic, the source's stamp and hash (each as a 32-bit length
// and its bytes), the number of readings, each reading as its length and
// UTF-16 code units, then one 16-bit rank per code unit.
const char kCacheMagic[8] = {'C', 'V', 'P', 'Y', 'T', 'B', 'L', '1'};
const int kCodeUnits = 0x10000;
// Far above the real table's few thousand distinct readings; a count beyond
// it can only come from a damaged file.
const quint32 kMaxReadings = 0x7FFF;

template <typename T>
bool Take(const char*& p, const char* end, T& value)
{
    if (end - p < qint64(sizeof(T)))
        return false;
    std::memcpy(&value, p, sizeof(T));
    p += sizeof(T);
    return true;
}

} // namespace

PinyinManager* PinyinManager::GetInstance()
{
    // Kept for the rest of the process: names are compared until the end.
    static PinyinManager* s_instance = new PinyinManager(DefaultTablePath(), DefaultCachePath());
    return s_instance;
}

QString PinyinManager::DefaultTablePath()
{
    return CCommonUtil::GetModulePath() + QStringLiteral("res/Unihan_Readings.txt");
}

QString PinyinManager::DefaultCachePath()
{
    return UserFiles::StartupCacheDir() + QStringLiteral("pinyin.table");
}

PinyinManager::PinyinManager(const QString& strTablePath, const QString& strCachePath)
{
    // The open is tried here, on the caller's thread, so that the failure is
    // logged at once and from the GUI thread; only the parsing goes to a
    // worker, whose table has every rank.
    QFile probe(strTablePath);
    if (!probe.open(QIODevice::ReadOnly)) {
        SYS_LOG_AT(LOG_LEVEL_FAILED, kLogSource, __LINE__, QStringLiteral("Open file [%1] failed").arg(strTablePath));
        m_table.rank.assign(0x10000, -1);
        m_bLoaded.store(true, std::memory_order_release);
        return;
    }
    probe.close();
    m_load = std::async(std::launch::async, [this, strTablePath, strCachePath] {
        m_table = LoadTable(strTablePath, strCachePath, m_bFromCache);
        m_bLoaded.store(true, std::memory_order_release);
    });
}

PinyinManager::Table PinyinManager::LoadTable(const QString& strTablePath, const QString& strCachePath, bool& bFromCache)
{
    Table kept;
    QByteArray keptStamp, keptHash;
    const bool haveKept = !strCachePath.isEmpty() && ReadCache(strCachePath, kept, keptStamp, keptHash);
    const QByteArray stamp = SourceStamp(strTablePath);
    if (haveKept && !stamp.isEmpty() && stamp == keptStamp) {
        bFromCache = true;
        return kept;
    }
    const QByteArray source = ReadAll(strTablePath);
    const QByteArray hash = SourceHash(source);
    Table table;
    if (haveKept && hash == keptHash) {
        // The same text in a file touched or copied since: only the stamp is new.
        bFromCache = true;
        table = std::move(kept);
    } else {
        ParseTable(source, table);
    }
    if (!strCachePath.isEmpty() && !WriteCache(strCachePath, stamp, hash, table))
        SYS_LOG_AT(LOG_LEVEL_INVALID, kLogSource, __LINE__, QStringLiteral("Cannot keep the reading table [%1]").arg(strCachePath));
    return table;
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
        case 0x0101:
        case 0x00E1:
        case 0x01CE:
        case 0x00E0: c = QLatin1Char('a'); break;
        case 0x014D:
        case 0x00F3:
        case 0x01D2:
        case 0x00F2: c = QLatin1Char('o'); break;
        case 0x0113:
        case 0x00E9:
        case 0x011B:
        case 0x00E8: c = QLatin1Char('e'); break;
        case 0x012B:
        case 0x00ED:
        case 0x01D0:
        case 0x00EC: c = QLatin1Char('i'); break;
        case 0x016B:
        case 0x00FA:
        case 0x01D4:
        case 0x00F9: c = QLatin1Char('u'); break;
        case 0x01D6:
        case 0x01D8:
        case 0x01DA:
        case 0x01DC: c = QChar(0x00FC); break;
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

QByteArray PinyinManager::SourceStamp(const QString& strFile)
{
    struct stat st;
    if (::stat(QFile::encodeName(strFile).constData(), &st) != 0)
        return QByteArray();
    const qint64 fields[] = {qint64(st.st_dev), qint64(st.st_ino), qint64(st.st_size),
                             qint64(st.st_mtim.tv_sec), qint64(st.st_mtim.tv_nsec),
                             qint64(st.st_ctim.tv_sec), qint64(st.st_ctim.tv_nsec)};
    return QByteArray(reinterpret_cast<const char*>(fields), int(sizeof(fields)));
}

QByteArray PinyinManager::SourceHash(const QByteArray& source)
{
    // Tells texts apart, guards nothing: the fastest of Qt's hashes will do.
    return QCryptographicHash::hash(source, QCryptographicHash::Sha1);
}

bool PinyinManager::ReadCache(const QString& strFile, Table& table, QByteArray& stamp, QByteArray& hash)
{
    QFile file(strFile);
    // The real file is about 150 KB; anything far larger is not ours.
    if (!file.open(QIODevice::ReadOnly) || file.size() > 4 * 1024 * 1024)
        return false;
    const QByteArray data = file.readAll();
    const char* p = data.constData();
    const char* const end = p + data.size();
    if (data.size() < int(sizeof(kCacheMagic)) || std::memcmp(p, kCacheMagic, sizeof(kCacheMagic)) != 0)
        return false;
    p += sizeof(kCacheMagic);
    for (QByteArray* blob : {&stamp, &hash}) {
        quint32 length = 0;
        if (!Take(p, end, length) || length > 256 || end - p < qint64(length))
            return false;
        *blob = QByteArray(p, int(length));
        p += length;
    }
    quint32 count = 0;
    if (!Take(p, end, count) || count > kMaxReadings)
        return false;
    QList<QString> readings;
    readings.reserve(int(count));
    for (quint32 i = 0; i < count; ++i) {
        quint16 length = 0;
        if (!Take(p, end, length) || end - p < qint64(length) * 2)
            return false;
        QString reading(int(length), Qt::Uninitialized);
        std::memcpy(reading.data(), p, size_t(length) * 2);
        p += qint64(length) * 2;
        // Ranks follow the order of the readings: a list out of order would
        // sort names wrongly without any other sign.
        if (!readings.isEmpty() && !(readings.last() < reading))
            return false;
        readings.append(reading);
    }
    if (end - p != qint64(kCodeUnits) * qint64(sizeof(qint16)))
        return false;
    std::vector<int> rank(kCodeUnits);
    for (int c = 0; c < kCodeUnits; ++c) {
        qint16 r = 0;
        Take(p, end, r);
        if (r < -1 || r >= qint32(count))
            return false;
        rank[size_t(c)] = r;
    }
    table.readings = readings;
    table.rank = std::move(rank);
    return true;
}

bool PinyinManager::WriteCache(const QString& strFile, const QByteArray& stamp, const QByteArray& hash, const Table& table)
{
    if (quint32(table.readings.size()) > kMaxReadings || table.rank.size() != size_t(kCodeUnits))
        return false;
    QByteArray data;
    data.reserve(int(sizeof(kCacheMagic)) + 8 + stamp.size() + hash.size() + 4 + kCodeUnits * 2 + table.readings.size() * 16);
    data.append(kCacheMagic, int(sizeof(kCacheMagic)));
    for (const QByteArray* blob : {&stamp, &hash}) {
        const quint32 length = quint32(blob->size());
        data.append(reinterpret_cast<const char*>(&length), int(sizeof(length)));
        data.append(*blob);
    }
    const quint32 count = quint32(table.readings.size());
    data.append(reinterpret_cast<const char*>(&count), int(sizeof(count)));
    for (const QString& reading : table.readings) {
        if (reading.size() > 0xFFFF)
            return false;
        const quint16 length = quint16(reading.size());
        data.append(reinterpret_cast<const char*>(&length), int(sizeof(length)));
        data.append(reinterpret_cast<const char*>(reading.constData()), reading.size() * 2);
    }
    for (const int r : table.rank) {
        const qint16 r16 = qint16(r);
        data.append(reinterpret_cast<const char*>(&r16), int(sizeof(r16)));
    }
    // Written aside and renamed: a second client starting at the same moment
    // reads the old copy or the new one, never half of one.
    QSaveFile file(strFile);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size() && file.commit();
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
    const auto old = m_cacheOld.find(lower);
    if (old != m_cacheOld.end()) {
        listOut = old.value();
        m_cacheOld.erase(old);
    } else {
        ConvertLower(lower, listOut);
    }
    if (m_cache.size() >= kCacheGeneration) {
        m_cacheOld.swap(m_cache);
        m_cache.clear();
    }
    m_cache.insert(lower, listOut);
}

void PinyinManager::ConvertText(const QString& strText, QList<PinyinItem>& listOut)
{
    WaitLoaded();
    ConvertLower(strText.toLower(), listOut);
}

void PinyinManager::ConvertLower(const QString& strLower, QList<PinyinItem>& listOut) const
{
    listOut.clear();
    listOut.reserve(strLower.size());
    for (const QChar c : strLower) {
        PinyinItem item;
        const int rank = RankOf(c);
        item.bHasPinyin = rank >= 0;
        item.strText = item.bHasPinyin ? m_table.readings.at(rank) : QString(c);
        listOut.append(item);
    }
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
    m_cacheOld.clear();
}
