#include "testenv.h"
#include "testmain.h"

#include "framework/pinyin_manager.h"

#include <QtCore/QFile>
#include <QtTest/QtTest>

#include <cstring>
#include <memory>

namespace {

// A few characters in the published Unihan layout, with the traps a real
// file holds: comments, other fields, a character listed twice, tone marks
// of every kind, and BMP lines after the first plane-2 line.
const char* const kFixture =
    "# Unihan_Readings.txt (test fixture)\n"
    "# U+4E00\tkMandarin\tshould be skipped\n"
    "U+4E00\tkCantonese\tjat1\n"
    "U+5B89\tkMandarin\t\xC4\x81n\n" // 安 ān
    "U+5B89\tkDefinition\tpeace\n"
    "U+5415\tkMandarin\tl\xC7\x9A\n"         // 吕 lǚ
    "U+5973\tkMandarin\tn\xC7\x9A\n"         // 女 nǚ
    "U+6602\tkMandarin\t\xC3\xA1ng\n"        // 昂 áng
    "U+7231\tkMandarin\t\xC3\xA0i\n"         // 爱 ài
    "U+788D\tkMandarin\tai\n"                // 碍, first listed without mark
    "U+788D\tkMandarin\t\xC3\xA0i\n"         // ... and replaced by ài
    "U+7565\tkMandarin\tl\xC3\xBC\xC3\xA8\n" // 略 lüè
    "U+96F6\tkMandarin\tl\xC3\xADng\n"       // 零 líng
    "U+9886\tkMandarin\tl\xC7\x90ng\n"       // 领 lǐng
    "U+963F\tkMandarin\t\xC4\x81 \xC4\x93\n" // 阿 ā ē (two readings)
    "U+20000\tkMandarin\th\xC4\x93\n"
    "U+4E01\tkMandarin\tding\n" // after plane 2: never read
    "U+4E03\tkMandarin\tqi\n";

QString WriteFile(const QString& strName, const QByteArray& content)
{
    const QString path = TestEnv::DataDir() + strName;
    QFile file(path);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(content);
    return path;
}

QString U(const char* szUtf8)
{
    return QString::fromUtf8(szUtf8);
}

int Sign(int n)
{
    return n < 0 ? -1 : (n > 0 ? 1 : 0);
}

} // namespace

class TestPinyinManager : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<PinyinManager> m_pinyin;

    static QString ReadingOf(PinyinManager& pinyin, const QString& strChar)
    {
        QList<PinyinItem> items;
        pinyin.GetPinyinList(strChar, items);
        return items.size() == 1 && items.first().bHasPinyin ? items.first().strText : QStringLiteral("<none>");
    }

    QString ReadingOf(const QString& strChar) { return ReadingOf(*m_pinyin, strChar); }

    // The fixture's table as the parser gives it, checked through a manager.
    static void VerifyFixtureTable(PinyinManager& pinyin)
    {
        QCOMPARE(ReadingOf(pinyin, U("爱")), QStringLiteral("ai"));
        QCOMPARE(ReadingOf(pinyin, U("略")), U("lüe"));
        QCOMPARE(ReadingOf(pinyin, U("阿")), QStringLiteral("a e"));
        QCOMPARE(ReadingOf(pinyin, U("一")), QStringLiteral("<none>"));
        QCOMPARE(Sign(pinyin.Compare(U("爱"), U("安"))), -1);
        QCOMPARE(Sign(pinyin.Compare(U("零"), U("领"))), 0);
        QCOMPARE(Sign(pinyin.Compare(QStringLiteral("z"), U("阿"))), -1);
    }

private slots:
    void initTestCase()
    {
        m_pinyin.reset(new PinyinManager(WriteFile(QStringLiteral("readings.txt"), kFixture)));
    }

    void compare_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("expected");
        // 安 (U+5B89) has the smaller code than 爱 (U+7231): only the readings
        // put 爱 first.
        QTest::newRow("ai before an") << U("爱") << U("安") << -1;
        QTest::newRow("an before ang") << U("安") << U("昂") << -1;
        QTest::newRow("same reading") << U("爱") << U("碍") << 0;
        QTest::newRow("latin first") << QStringLiteral("z") << U("阿") << -1;
        QTest::newRow("digit first") << U("阿") << QStringLiteral("9") << 1;
        QTest::newRow("punctuation first") << QStringLiteral("~") << U("阿") << -1;
        QTest::newRow("accented latin first") << U("é") << U("爱") << -1;
        QTest::newRow("case ignored") << QStringLiteral("Camera") << QStringLiteral("cAMERA") << 0;
        QTest::newRow("case ignored in order") << QStringLiteral("B") << QStringLiteral("a") << 1;
        QTest::newRow("prefix first") << QStringLiteral("Cam") << QStringLiteral("camera") << -1;
        QTest::newRow("mixed names") << U("1号爱") << U("1号安") << -1;
        QTest::newRow("empty first") << QString() << QStringLiteral("a") << -1;
        QTest::newRow("lü after lü without tone") << U("略") << U("吕") << 1;
    }

    void compare()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, expected);
        QCOMPARE(Sign(m_pinyin->Compare(a, b)), expected);
        QCOMPARE(Sign(m_pinyin->Compare(b, a)), -expected);
    }

    void readingsAreFolded_data()
    {
        QTest::addColumn<QString>("character");
        QTest::addColumn<QString>("reading");
        QTest::newRow("nǚ keeps ü") << U("女") << U("nü");
        QTest::newRow("lǚ keeps ü") << U("吕") << U("lü");
        QTest::newRow("lüè: ü stays, è folds") << U("略") << U("lüe");
        QTest::newRow("líng") << U("零") << QStringLiteral("ling");
        QTest::newRow("lǐng") << U("领") << QStringLiteral("ling");
        QTest::newRow("several readings stored whole") << U("阿") << QStringLiteral("a e");
        QTest::newRow("later line replaces earlier") << U("碍") << QStringLiteral("ai");
        QTest::newRow("other fields ignored") << U("一") << QStringLiteral("<none>");
        QTest::newRow("after plane 2 nothing is read") << U("丁") << QStringLiteral("<none>");
        QTest::newRow("after plane 2, later line") << U("七") << QStringLiteral("<none>");
    }

    void readingsAreFolded()
    {
        QFETCH(QString, character);
        QFETCH(QString, reading);
        QCOMPARE(ReadingOf(character), reading);
    }

    void toneTable()
    {
        QCOMPARE(PinyinManager::FoldTones(U("\u0101\u00E1\u01CE\u00E0")), QStringLiteral("aaaa"));
        QCOMPARE(PinyinManager::FoldTones(U("\u014D\u00F3\u01D2\u00F2")), QStringLiteral("oooo"));
        QCOMPARE(PinyinManager::FoldTones(U("\u0113\u00E9\u011B\u00E8")), QStringLiteral("eeee"));
        QCOMPARE(PinyinManager::FoldTones(U("\u012B\u00ED\u01D0\u00EC")), QStringLiteral("iiii"));
        QCOMPARE(PinyinManager::FoldTones(U("\u016B\u00FA\u01D4\u00F9")), QStringLiteral("uuuu"));
        QCOMPARE(PinyinManager::FoldTones(U("\u01D6\u01D8\u01DA\u01DC\u00FC")), U("\u00FC\u00FC\u00FC\u00FC\u00FC"));
        // Case-sensitive: capitals and other marked letters stay.
        QCOMPARE(PinyinManager::FoldTones(U("\u0100\u00F1")), U("\u0100\u00F1"));
    }

    void convertsPerCodeUnitWithCache()
    {
        QList<PinyinItem> items;
        m_pinyin->ClearCache();
        m_pinyin->GetPinyinList(U("A爱\U00020000"), items);
        QCOMPARE(items.size(), 4); // a plane-2 character gives two items
        QVERIFY(!items.at(0).bHasPinyin);
        QCOMPARE(items.at(0).strText, QStringLiteral("a"));
        QVERIFY(items.at(1).bHasPinyin);
        QCOMPARE(items.at(1).strText, QStringLiteral("ai"));
        QVERIFY(!items.at(2).bHasPinyin);
        QVERIFY(!items.at(3).bHasPinyin);
        QCOMPARE(m_pinyin->CacheSize(), 1);

        QList<PinyinItem> again;
        m_pinyin->GetPinyinList(U("a爱\U00020000"), again);
        QCOMPARE(m_pinyin->CacheSize(), 1); // the other case hits the cache
        QCOMPARE(again.size(), 4);
        QCOMPARE(again.at(1).strText, QStringLiteral("ai"));

        m_pinyin->ClearCache();
        QCOMPARE(m_pinyin->CacheSize(), 0);
        m_pinyin->GetPinyinList(U("安"), again);
        QCOMPARE(again.size(), 1);
        QCOMPARE(again.first().strText, QStringLiteral("an"));
        QCOMPARE(m_pinyin->CacheSize(), 1);
    }

    // The cache keeps the texts asked for lately, a bounded number of them:
    // a text asked for again within every generation stays, the rest go.
    // A text converted without the cache leaves it as it was.
    void cacheIsBounded()
    {
        m_pinyin->ClearCache();
        QList<PinyinItem> items;
        const int generation = PinyinManager::kCacheGeneration;
        for (int i = 0; i < 3 * generation; ++i) {
            m_pinyin->GetPinyinList(QStringLiteral("Staff cars(%1)").arg(i), items);
            if (i % 1000 == 0)
                m_pinyin->GetPinyinList(U("安"), items);
            QVERIFY(m_pinyin->CacheSize() <= 2 * generation);
        }
        QVERIFY(m_pinyin->CacheSize() > generation);
        const int before = m_pinyin->CacheSize();
        m_pinyin->GetPinyinList(U("安"), items);
        QCOMPARE(m_pinyin->CacheSize(), before); // found, not added
        QCOMPARE(items.first().strText, QStringLiteral("an"));
        m_pinyin->ConvertText(QStringLiteral("Blacklist(41)"), items);
        QCOMPARE(items.size(), 13);
        QCOMPARE(items.first().strText, QStringLiteral("b"));
        QCOMPARE(m_pinyin->CacheSize(), before);
        m_pinyin->ClearCache();
        QCOMPARE(m_pinyin->CacheSize(), 0);
    }

    void comparesConvertedLists()
    {
        QList<PinyinItem> ai, an, latin, aiLonger;
        m_pinyin->GetPinyinList(U("爱"), ai);
        m_pinyin->GetPinyinList(U("安"), an);
        m_pinyin->GetPinyinList(QStringLiteral("zz"), latin);
        m_pinyin->GetPinyinList(U("爱安"), aiLonger);
        QCOMPARE(PinyinManager::ComparePinyinList(ai, an), -1);
        QCOMPARE(PinyinManager::ComparePinyinList(latin, ai), -1);
        QCOMPARE(PinyinManager::ComparePinyinList(ai, latin), 1);
        QCOMPARE(PinyinManager::ComparePinyinList(ai, aiLonger), -1);
        QCOMPARE(PinyinManager::ComparePinyinList(ai, ai), 0);
    }

    void withoutTheFileTextsSortByCode()
    {
        const QString missing = TestEnv::DataDir() + QStringLiteral("no-such-readings.txt");
        PinyinManager bare(missing);
        QVERIFY(bare.IsLoaded());
        QVERIFY(TestEnv::ReadServiceLog().contains(QStringLiteral("L4 pinyin_manager:")));
        QVERIFY(TestEnv::ReadServiceLog().contains(QStringLiteral("Open file [%1] failed").arg(missing)));
        QList<PinyinItem> items;
        bare.GetPinyinList(U("爱"), items);
        QCOMPARE(items.size(), 1);
        QVERIFY(!items.first().bHasPinyin);
        QCOMPARE(Sign(bare.Compare(U("爱"), U("安"))), 1); // U+7231 after U+5B89
        QCOMPARE(Sign(bare.Compare(QStringLiteral("B"), QStringLiteral("a"))), 1);
        QCOMPARE(Sign(bare.Compare(QStringLiteral("abc"), QStringLiteral("ABC"))), 0);
    }

    // The parsed table is kept between starts: read back while the text is
    // the same, made again (and kept again) once the text changed.
    void keptTableFollowsTheText()
    {
        const QString source = WriteFile(QStringLiteral("kept.txt"), kFixture);
        const QString cache = TestEnv::DataDir() + QStringLiteral("kept.table");
        QFile::remove(cache);
        {
            PinyinManager first(source, cache);
            first.WaitLoaded();
            QVERIFY(!first.LoadedFromCache());
            VerifyFixtureTable(first);
        }
        QVERIFY(QFile::exists(cache));
        {
            PinyinManager second(source, cache);
            VerifyFixtureTable(second);
            QVERIFY(second.LoadedFromCache());
        }
        // The same text written again: a new stamp, the kept table still
        // serves (its hash matches).
        WriteFile(QStringLiteral("kept.txt"), kFixture);
        {
            PinyinManager touched(source, cache);
            VerifyFixtureTable(touched);
            QVERIFY(touched.LoadedFromCache());
        }
        // 爱 now reads "zhai": it must sort after 安, from the text and from
        // the copy kept of the new text.
        QByteArray changed(kFixture);
        changed.replace("U+7231\tkMandarin\t\xC3\xA0i", "U+7231\tkMandarin\tzhai");
        WriteFile(QStringLiteral("kept.txt"), changed);
        for (const bool fromCache : {false, true}) {
            PinyinManager later(source, cache);
            QCOMPARE(ReadingOf(later, U("爱")), QStringLiteral("zhai"));
            QCOMPARE(Sign(later.Compare(U("爱"), U("安"))), 1);
            QCOMPARE(later.LoadedFromCache(), fromCache);
        }
    }

    void damagedKeptTableIsMadeAgain_data()
    {
        QTest::addColumn<int>("damage");
        QTest::newRow("empty") << 0;
        QTest::newRow("other magic") << 1;
        QTest::newRow("one byte short") << 2;
        QTest::newRow("one byte more") << 3;
        QTest::newRow("reading count beyond the file") << 4;
        QTest::newRow("stamp length beyond the file") << 8;
        QTest::newRow("readings out of order") << 5;
        QTest::newRow("rank beyond the readings") << 6;
        QTest::newRow("rank below -1") << 7;
    }

    void damagedKeptTableIsMadeAgain()
    {
        QFETCH(int, damage);
        const QString source = WriteFile(QStringLiteral("damaged.txt"), kFixture);
        const QString cache = TestEnv::DataDir() + QStringLiteral("damaged.table");
        QFile::remove(cache);
        PinyinManager(source, cache).WaitLoaded();
        QFile file(cache);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray good = file.readAll();
        file.close();

        // Magic (8 bytes), the source's stamp and hash (each a 32-bit length
        // and its bytes), reading count (4), then the first reading's length
        // (2) and text; 65,536 ranks of 2 bytes end it.
        int countAt = 8;
        for (int blob = 0; blob < 2; ++blob) {
            quint32 length = 0;
            std::memcpy(&length, good.constData() + countAt, sizeof length);
            countAt += 4 + int(length);
        }
        const int firstCharAt = countAt + 4 + 2;
        const int lastRankAt = good.size() - 2;
        QByteArray bad = good;
        const auto put16 = [&bad](int at, quint16 v) { std::memcpy(bad.data() + at, &v, sizeof v); };
        switch (damage) {
        case 0: bad.clear(); break;
        case 1: bad[0] = 'X'; break;
        case 2: bad.chop(1); break;
        case 3: bad.append('\0'); break;
        case 4: {
            const quint32 v = 0x7000;
            std::memcpy(bad.data() + countAt, &v, sizeof v);
            break;
        }
        case 5: put16(firstCharAt, 0xFFFF); break; // "a e" becomes greater than "ai"
        case 6: put16(lastRankAt, 0x0100); break;
        case 7: put16(lastRankAt, 0xFFFE); break;
        case 8: {
            const quint32 v = 0x7FFFFFFF;
            std::memcpy(bad.data() + 8, &v, sizeof v);
            break;
        }
        }
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bad);
        file.close();

        PinyinManager again(source, cache);
        again.WaitLoaded();
        QVERIFY(!again.LoadedFromCache());
        VerifyFixtureTable(again);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), good);
    }

    // A folder the copy cannot be kept in costs only the time of parsing.
    void unwritableKeptTableStillGivesTheTable()
    {
        const QString source = WriteFile(QStringLiteral("unkept.txt"), kFixture);
        const QString cache = TestEnv::DataDir() + QStringLiteral("no-such-folder/unkept.table");
        PinyinManager pinyin(source, cache);
        VerifyFixtureTable(pinyin);
        QVERIFY(!pinyin.LoadedFromCache());
        QVERIFY(TestEnv::ReadServiceLog().contains(QStringLiteral("Cannot keep the reading table [%1]").arg(cache)));
    }

    // A comparison asked for right after construction waits for the worker
    // thread: it gives the reading order, never the code order.
    void earlyCompareWaitsForTheTable()
    {
        QByteArray big("# padding so that the parse takes a while\n");
        for (uint code = 0x3400; code < 0x9FFF; ++code) {
            if (code == 0x5B89 || code == 0x7231)
                continue;
            big += "U+" + QByteArray::number(code, 16).toUpper() + "\tkMandarin\tzh\xC3\xA8ng\n";
            big += "U+" + QByteArray::number(code, 16).toUpper() + "\tkDefinition\tsomething long to skip\n";
        }
        big += "U+5B89\tkMandarin\t\xC4\x81n\nU+7231\tkMandarin\t\xC3\xA0i\n";
        const QString path = WriteFile(QStringLiteral("big.txt"), big);
        for (int round = 0; round < 3; ++round) {
            PinyinManager late(path);
            QCOMPARE(Sign(late.Compare(U("爱"), U("安"))), -1);
            QVERIFY(late.IsLoaded());
        }
        PinyinManager late(path);
        QList<PinyinItem> items;
        late.GetPinyinList(U("丈"), items);
        QCOMPARE(items.first().strText, QStringLiteral("zheng"));
    }
};

CORVANE_TEST(TestPinyinManager)
#include "tst_pinyinmanager.moc"
