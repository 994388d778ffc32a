#pragma once
// Orders names by the Mandarin readings of their characters, so that tables
// and trees list Chinese names the way a Chinese reader expects. Characters
// without a reading (Latin letters, digits, punctuation) sort first.
//
// The reading table ("res/Unihan_Readings.txt" beside the program) is loaded
// on a worker thread as soon as the instance is created; main() creates it at
// start-up so that the GUI thread never waits for the file. Parsing the 6 MB
// text is the costly part, so the parsed form is kept in the user's cache
// folder, keyed by a hash of the text, and read back at the next start; a
// kept copy that does not match the text or cannot be read is made again. A comparison or
// conversion asked for before the table is ready waits for it, so every
// result is always the one the full table gives (never a code-unit order that
// would later change under the user's eyes).
//
// Apart from that loading, GUI thread only.

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QString>

#include <atomic>
#include <future>
#include <memory>
#include <vector>

struct PinyinItem
{
    bool bHasPinyin = false;
    // The reading when bHasPinyin, otherwise the character itself.
    QString strText;
};

class PinyinManager
{
public:
    static PinyinManager* GetInstance();

    // An instance over the given table, loaded on a worker thread. The process
    // uses GetInstance(); this one serves tools and tests with their own table.
    // With strCachePath, the parsed table is read from and kept in that file.
    explicit PinyinManager(const QString& strTablePath, const QString& strCachePath = QString());
    ~PinyinManager();
    PinyinManager(const PinyinManager&) = delete;
    PinyinManager& operator=(const PinyinManager&) = delete;

    // "res/Unihan_Readings.txt" in the application folder.
    static QString DefaultTablePath();
    // The kept parsed table in the user's start-up cache folder.
    static QString DefaultCachePath();

    // Through a cache of the converted texts: at most kCacheGeneration texts
    // are sure to stay (a tree of that many names finds them all again at
    // its next rebuild); past that the least recently used go.
    void GetPinyinList(const QString& strText, QList<PinyinItem>& listOut);
    // The same without the cache, for a text that holds a changing value (a
    // library's member count): each value would stay in the cache.
    void ConvertText(const QString& strText, QList<PinyinItem>& listOut);
    static const int kCacheGeneration = 65536;
    // Negative when a sorts first, 0 when equal, positive when b sorts first.
    int Compare(const QString& a, const QString& b);
    int CompareChar(QChar a, QChar b);
    static int ComparePinyinList(const QList<PinyinItem>& a, const QList<PinyinItem>& b);

    // Forgets every converted text (end of a session: the next user's names
    // need not stay in memory).
    void ClearCache();
    int CacheSize() const { return m_cache.size() + m_cacheOld.size(); }

    // True once the table was read (or found missing).
    bool IsLoaded() const { return m_bLoaded.load(std::memory_order_acquire); }
    // Blocks until the table was read.
    void WaitLoaded();
    // True when the table came from the kept parsed copy (after WaitLoaded).
    bool LoadedFromCache() const { return m_bFromCache; }

    // One reading table: per UTF-16 code unit, the index of its reading in
    // the sorted list of distinct readings, or -1 without a reading.
    struct Table
    {
        std::vector<int> rank;
        QList<QString> readings; // in ascending UTF-16 order
    };
    // Parses a table in the published Unihan layout (see the .cpp).
    static void ParseTable(const QByteArray& data, Table& table);
    // The kept form of a table names its source text twice: by the file's
    // stamp (device, inode, size, change and modification times), which
    // spares reading the text while the file is untouched, and by a hash of
    // the text, which decides once the stamp differs.
    static QByteArray SourceStamp(const QString& strFile); // empty when the file cannot be examined
    static QByteArray SourceHash(const QByteArray& source);
    // Reading checks the whole file (sizes, order of readings, every rank in
    // range) and answers false on any mismatch.
    static bool ReadCache(const QString& strFile, Table& table, QByteArray& stamp, QByteArray& hash);
    static bool WriteCache(const QString& strFile, const QByteArray& stamp, const QByteArray& hash, const Table& table);
    // Folds the tone marks of a reading to their plain vowels.
    static QString FoldTones(const QString& strReading);

private:
    // On the worker: the kept table when it still matches the text, else the
    // parsed text (kept for the next start).
    static Table LoadTable(const QString& strTablePath, const QString& strCachePath, bool& bFromCache);
    int RankOf(QChar c) const { return m_table.rank[c.unicode()]; }
    void ConvertLower(const QString& strLower, QList<PinyinItem>& listOut) const;

    Table m_table;
    std::atomic<bool> m_bLoaded{false};
    bool m_bFromCache = false; // written by the worker before m_bLoaded
    std::future<void> m_load;
    // Two generations: a text found in the older one moves to the newer;
    // when the newer holds kCacheGeneration texts it becomes the older, and
    // the older goes with what nobody asked for since.
    QHash<QString, QList<PinyinItem>> m_cache;
    QHash<QString, QList<PinyinItem>> m_cacheOld;
};
