#pragma once
// Orders names by the Mandarin readings of their characters, so that tables
// and trees list Chinese names the way a Chinese reader expects. Characters
// without a reading (Latin letters, digits, punctuation) sort first.
//
// The reading table ("res/Unihan_Readings.txt" beside the program) is parsed
// on a worker thread as soon as the instance is created; main() creates it at
// start-up so that the GUI thread never waits for the file. A comparison or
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
    explicit PinyinManager(const QString& strTablePath);
    ~PinyinManager();
    PinyinManager(const PinyinManager&) = delete;
    PinyinManager& operator=(const PinyinManager&) = delete;

    // "res/Unihan_Readings.txt" in the application folder.
    static QString DefaultTablePath();

    void GetPinyinList(const QString& strText, QList<PinyinItem>& listOut);
    // Negative when a sorts first, 0 when equal, positive when b sorts first.
    int Compare(const QString& a, const QString& b);
    int CompareChar(QChar a, QChar b);
    static int ComparePinyinList(const QList<PinyinItem>& a, const QList<PinyinItem>& b);

    // Forgets every converted text (end of a session: the next user's names
    // need not stay in memory).
    void ClearCache();
    int CacheSize() const { return m_cache.size(); }

    // True once the table was read (or found missing).
    bool IsLoaded() const { return m_bLoaded.load(std::memory_order_acquire); }
    // Blocks until the table was read.
    void WaitLoaded();

    // One reading table: per UTF-16 code unit, the index of its reading in
    // the sorted list of distinct readings, or -1 without a reading.
    struct Table
    {
        std::vector<int> rank;
        QList<QString> readings; // in ascending UTF-16 order
    };
    // Parses a table in the published Unihan layout (see the .cpp).
    static void ParseTable(const QByteArray& data, Table& table);
    // Folds the tone marks of a reading to their plain vowels.
    static QString FoldTones(const QString& strReading);

private:
    int RankOf(QChar c) const { return m_table.rank[c.unicode()]; }

    Table m_table;
    std::atomic<bool> m_bLoaded{false};
    std::future<void> m_load;
    QHash<QString, QList<PinyinItem>> m_cache;
};
