/*
 * Checks the table that turns error codes into texts, in its plain form, its form for use inside a
 * sentence, its connection states and its batch summary. TxtErrCode is a shared instance:
 * GetInstance builds it on first use in the language then installed, and DestroyInstance drops it
 * so that the next call builds a new one. Callers hold it by shared pointer, so an old table lives
 * on until its last holder lets go. The last tests use this from several threads and while
 * translators come and go.
 */
#include "testenv.h"
#include "testmain.h"

#include "core/txterrcode.h"

#include "Beans.h"

#include <QtCore/QTranslator>
#include <QtTest/QtTest>

#include <atomic>
#include <thread>
#include <vector>

namespace {

// A translation of a few texts of the error table, without a .qm file.
class FakeTranslator : public QTranslator
{
public:
    // Answers only for the context "TxtErrCode" and four source texts. A null QString means "not
    // translated", and Qt then falls back to the source text, so all other codes stay English.
    QString translate(const char* context, const char* sourceText, const char* disambiguation, int n) const override
    {
        Q_UNUSED(disambiguation);
        Q_UNUSED(n);
        if (qstrcmp(context, "TxtErrCode") != 0)
            return QString();
        const QString source = QString::fromUtf8(sourceText);
        if (source == QLatin1String("Camera offline."))
            return QStringLiteral("摄像机离线。");
        if (source == QLatin1String("Failed to connect to the SMTP server. Please check server settings."))
            return QStringLiteral("连接SMTP服务器失败。请检查服务器设置。");
        if (source == QLatin1String("Timeout."))
            return QStringLiteral("超时。");
        if (source == QLatin1String("Failed."))
            return QStringLiteral("Échec.");
        return QString();
    }
    // With no .qm file loaded the base class would report itself empty, and installTranslator
    // would then send no LanguageChange event.
    bool isEmpty() const override { return false; }
};

// Numbers the results from 1 and pairs each with its code: {0, 0, 2009} becomes (1, 0), (2, 0),
// (3, 2009). Code 0 stands for success.
std::list<CBatchTaskResult> Results(const QList<int>& codes)
{
    std::list<CBatchTaskResult> list;
    long long id = 1;
    for (int code : codes)
        list.emplace_back(id++, code);
    return list;
}

} // namespace

class TestTxtErrCode : public QObject
{
    Q_OBJECT
private slots:
    // Runs after each test function and row, so no test inherits a table filled in another
    // language.
    void cleanup() { TxtErrCode::DestroyInstance(); }

    // Counts the codes from -100 to 20000 whose text differs from the "Unknown error" form. Adding
    // or removing a code in that range means changing the number here as well.
    void tableHoldsExactly291Codes()
    {
        auto table = TxtErrCode::GetInstance();
        int known = 0;
        for (int code = -100; code <= 20000; ++code) {
            if (table->GetErrText(code) != QStringLiteral("Unknown error(%1).").arg(code))
                ++known;
        }
        QCOMPARE(known, 291);
    }

    void errText_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        QTest::newRow("1") << 1 << "Failed.";
        QTest::newRow("9") << 9 << "Timeout.";
        QTest::newRow("2019") << 2019 << "Camera offline.";
        // The blank at the end belongs to the text and is not trimmed.
        QTest::newRow("2055 trailing blank") << 2055 << "Invalid window number. ";
        QTest::newRow("2121") << 2121 << "Not connected to the selected device's Video&Image Database.";
        QTest::newRow("5013") << 5013 << "Incorrect username or password.";
        QTest::newRow("5092 capitals") << 5092 << "Incorrect Username or Password.";
        QTest::newRow("5115 no stop") << 5115
                                      << "Port usage is incorrect. Please change it into Screen Control on the device Web interface";
        QTest::newRow("5117 no stop") << 5117 << "Unsupported display device";
        QTest::newRow("7 and 2032") << 2032 << "The name already exists.";
        QTest::newRow("5071") << 5071 << "The number of users reached the upper limit.";
        QTest::newRow("11605") << 11605 << "The number of devices reached the upper limit.";
        // Not in the table.
        QTest::newRow("0") << 0 << "Unknown error(0).";
        QTest::newRow("20") << 20 << "Unknown error(20).";
        QTest::newRow("2002 gap") << 2002 << "Unknown error(2002).";
        QTest::newRow("5095") << 5095 << "Unknown error(5095).";
        QTest::newRow("5116") << 5116 << "Unknown error(5116).";
        QTest::newRow("8005") << 8005 << "Unknown error(8005).";
        QTest::newRow("negative") << -7 << "Unknown error(-7).";
    }
    void errText()
    {
        QFETCH(int, code);
        QFETCH(QString, text);
        QCOMPARE(TxtErrCode::GetInstance()->GetErrText(code), text);
    }

    // The sentence form lowers the first letter and drops a single closing full stop. A text of
    // several sentences, such as 2039, stays as it is, capital and stop included. An ellipsis does
    // not count as several sentences and keeps its dots.
    void sentenceForm_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("sentence");
        QTest::newRow("2019") << 2019 << "camera offline";
        QTest::newRow("2002 unknown") << 2002 << "unknown error(2002)";
        QTest::newRow("2004 ellipsis") << 2004 << "connecting...";
        QTest::newRow("2039 two sentences") << 2039 << "Failed to connect to the SMTP server. Please check server settings.";
        // The only stop is inside the text, so the first letter is lowered and nothing is removed.
        QTest::newRow("5115 one stop") << 5115
                                       << "port usage is incorrect. Please change it into Screen Control on the device Web interface";
        // The stop is followed by a blank, so it is not the last character and stays.
        QTest::newRow("2055 blank") << 2055 << "invalid window number. ";
        // Only the first letter is lowered, with no exception for acronyms.
        QTest::newRow("2000 acronym") << 2000 << "sDK initialization failed";
        QTest::newRow("2121 inner dot-free") << 2121 << "not connected to the selected device's Video&Image Database";
    }
    void sentenceForm()
    {
        QFETCH(int, code);
        QFETCH(QString, sentence);
        QCOMPARE(TxtErrCode::GetInstance()->GetErrTextInSentence(code), sentence);
    }

    // States 0, 1 and 2 all read as connecting, and 255 gives the general failure text. The
    // sentence form follows the same rules as for error codes.
    void connectionStates()
    {
        auto table = TxtErrCode::GetInstance();
        QCOMPARE(table->GetConnStateText(0), QStringLiteral("Connecting..."));
        QCOMPARE(table->GetConnStateText(1), QStringLiteral("Connecting..."));
        QCOMPARE(table->GetConnStateText(3), QStringLiteral("Incorrect username or password."));
        QCOMPARE(table->GetConnStateText(4), QStringLiteral("Device not supported."));
        QCOMPARE(table->GetConnStateText(5), QStringLiteral("Timeout."));
        QCOMPARE(table->GetConnStateTextInSentence(255), QStringLiteral("failed"));
        QCOMPARE(table->GetConnStateTextInSentence(2), QStringLiteral("connecting..."));
    }

    void batchSummary_data()
    {
        QTest::addColumn<QList<int>>("codes");
        QTest::addColumn<QString>("summary");
        QTest::newRow("one failed") << QList<int>{0, 0, 2009} << "Result: 2 succeeded, 1 failed.";
        QTest::newRow("all failed") << QList<int>{4, 2009} << "Result: 0 succeeded, 2 failed.";
        // A summary appears only when something failed; full success and an empty list both give
        // an empty text.
        QTest::newRow("all succeeded") << QList<int>{0, 0} << "";
        QTest::newRow("empty") << QList<int>{} << "";
    }
    void batchSummary()
    {
        QFETCH(QList<int>, codes);
        QFETCH(QString, summary);
        QCOMPARE(TxtErrCode::GetInstance()->GetBatchResultText(Results(codes)), summary);
    }

    // The table keeps the language it was filled in; a rebuild after the
    // switch brings the new one, and the sentence rules apply to it.
    void languageSwitchAndTranslatedSentences()
    {
        // Held on purpose over the switch, to show at the end that DestroyInstance does not take
        // the table away from its holders.
        auto english = TxtErrCode::GetInstance();
        FakeTranslator translator;
        QCoreApplication::installTranslator(&translator);
        // The translator is already installed, but the table was filled before that and still
        // answers in English.
        QCOMPARE(TxtErrCode::GetInstance()->GetErrText(9), QStringLiteral("Timeout."));
        TxtErrCode::DestroyInstance();
        auto table = TxtErrCode::GetInstance();
        QCOMPARE(table->GetErrText(9), QStringLiteral("超时。"));
        // One "。" at the end is removed, two mean several sentences.
        QCOMPARE(table->GetErrTextInSentence(2019), QStringLiteral("摄像机离线"));
        QCOMPARE(table->GetErrTextInSentence(2039), QStringLiteral("连接SMTP服务器失败。请检查服务器设置。"));
        // A capital beyond ASCII is lowered too.
        QCOMPARE(table->GetErrTextInSentence(1), QStringLiteral("échec"));
        // Whoever still holds the old table reads it unharmed.
        QCOMPARE(english->GetErrText(9), QStringLiteral("Timeout."));
        // If a check above fails and returns early, the destructor of QTranslator uninstalls it.
        QCoreApplication::removeTranslator(&translator);
    }

    // First use from several threads at once: one table, filled completely.
    void concurrentFirstUseBuildsOneTable()
    {
        // The threads must find no table, otherwise they would not compete to build it.
        TxtErrCode::DestroyInstance();
        const int kThreads = 8;
        // Sized in advance, with one slot per thread, so the threads write without a lock; the
        // results are read only after join.
        std::vector<std::shared_ptr<TxtErrCode>> seen(kThreads);
        // Holds the threads back until all of them have been started, which makes their first
        // calls overlap as far as possible.
        std::atomic<bool> go{false};
        std::vector<std::thread> threads;
        for (int i = 0; i < kThreads; ++i) {
            threads.emplace_back([&, i] {
                while (!go.load())
                    std::this_thread::yield();
                seen[i] = TxtErrCode::GetInstance();
            });
        }
        go = true;
        for (auto& t : threads)
            t.join();
        for (int i = 0; i < kThreads; ++i) {
            QCOMPARE(seen[i].get(), seen[0].get());
            // A thread that got the table before it was completely filled could see the "Unknown
            // error" text here.
            QCOMPARE(seen[i]->GetErrText(11605), QStringLiteral("The number of devices reached the upper limit."));
        }
        // Whichever thread built it, the table belongs to the GUI thread, whose event loop can
        // then carry out a deferred deletion.
        QCOMPARE(seen[0]->thread(), QCoreApplication::instance()->thread());
    }

    // Workers read texts while the GUI thread switches the language over and
    // over: no reader ever sees a freed or half-filled table.
    void workersReadWhileLanguageSwitches()
    {
        FakeTranslator translator;
        std::atomic<bool> stop{false};
        // Workers only count mismatches, since a failing QVERIFY would return from the lambda and
        // not from the test.
        std::atomic<int> bad{0};
        std::atomic<long> reads{0};
        std::vector<std::thread> workers;
        for (int i = 0; i < 4; ++i) {
            workers.emplace_back([&] {
                while (!stop.load()) {
                    // The two calls may meet different tables, so each text may be in either
                    // language and the two are not compared with each other.
                    const QString text = TxtErrCode::GetInstance()->GetErrText(9);
                    const QString state = TxtErrCode::GetInstance()->GetConnStateTextInSentence(255);
                    if ((text != QLatin1String("Timeout.") && text != QStringLiteral("超时。"))
                        || (state != QLatin1String("failed") && state != QStringLiteral("échec")))
                        ++bad;
                    ++reads;
                }
            });
        }
        // Even rounds install and odd rounds remove, so the translator is never installed twice,
        // and round 299 leaves it removed.
        for (int round = 0; round < 300; ++round) {
            if (round % 2 == 0)
                QCoreApplication::installTranslator(&translator);
            else
                QCoreApplication::removeTranslator(&translator);
            TxtErrCode::DestroyInstance();
            TxtErrCode::GetInstance();
            QCoreApplication::processEvents(); // tables released by workers are deleted here
        }
        // Workers are stopped and joined before any check: returning early with running threads
        // would end the program, as a joinable std::thread must not be destroyed.
        stop = true;
        for (auto& t : workers)
            t.join();
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(bad.load(), 0);
        // Without a single read, a count of zero mismatches would prove nothing.
        QVERIFY(reads.load() > 0);
    }
};

CORVANE_TEST(TestTxtErrCode)
#include "tst_txterrcode.moc"
