#include "testenv.h"
#include "testcodes.h"
#include "testmain.h"

#include "ServiceManager.h"
#include "CommonUtil.h"
#include "SimControl.h"
#include "core/Crypto.h"
#include "core/Store.h"

#include <QtCore/QCryptographicHash>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtTest/QtTest>

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>

namespace {

// Every row of every table of the open store, as one digest.
QByteArray SharedSiteRows()
{
    sqlite3* db = Svc::Store::Instance().Db();
    QStringList tables;
    Svc::Stmt names(db, "SELECT name FROM sqlite_master WHERE type='table' ORDER BY name");
    while (names.Step())
        tables << names.QText(0);
    QCryptographicHash digest(QCryptographicHash::Sha256);
    for (const QString& table : tables) {
        const QByteArray sql = QStringLiteral("SELECT * FROM \"%1\"").arg(table).toUtf8();
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr) != SQLITE_OK)
            return "unreadable " + table.toUtf8();
        QStringList rows;
        while (sqlite3_step(st) == SQLITE_ROW) {
            QStringList cols;
            for (int i = 0; i < sqlite3_column_count(st); ++i)
                cols << QString::fromLatin1(
                    QByteArray(static_cast<const char*>(sqlite3_column_blob(st, i)), sqlite3_column_bytes(st, i)).toBase64());
            rows << cols.join(QLatin1Char('|'));
        }
        sqlite3_finalize(st);
        rows.sort();
        digest.addData(table.toUtf8() + '\n' + rows.join(QLatin1Char('\n')).toUtf8() + '\n');
    }
    return digest.result().toHex();
}

QByteArray SharedSiteFileDigest(const QString& strPath)
{
    QFile file(strPath);
    return file.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex() : QByteArray();
}

QString SharedSiteKeyFile()
{
    return TestEnv::DataDir() + QStringLiteral("key.bin");
}

// How the last site of this process's log came to be: "built", "copied"
// (from this process's own) or "shared" (from another process's).
QString LastSiteStart()
{
    static const QRegularExpression line(QStringLiteral("Simulated site (built|copied) from (the one another process)?"));
    QString last;
    auto it = line.globalMatch(TestEnv::ReadServiceLog());
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        last = m.captured(2).isEmpty() ? m.captured(1) : QStringLiteral("shared");
    }
    return last;
}

const long long kSharedSiteClock = 1798761600 + 5 * 3600;

} // namespace

// The processes of a test run share the sites they build: a process's first
// site is copied from one another process built from the same start moments
// before, whole and with the run's key, and from nothing else.
class TestSharedSites : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir* m_share = nullptr;

    QString SiteFile() const
    {
        const QStringList sites = QDir(m_share->path()).entryList({QStringLiteral("site-*.bin")}, QDir::Files);
        return sites.size() == 1 ? m_share->filePath(sites.first()) : QString();
    }

    // A site of this process built at a clock of its own and kept in a new
    // folder for the others; the digest of its rows.
    QByteArray BuildShared(long long nClock)
    {
        delete m_share;
        m_share = new QTemporaryDir;
        SimControl::SetSiteShare(m_share->path().toStdString());
        SimControl::SetClock(nClock);
        if (TestEnv::FreshService() != 0 || LastSiteStart() != QLatin1String("built"))
            return QByteArray();
        return SharedSiteRows();
    }

    // A new process of this test: what it said of each step (CHILD lines).
    QMap<QString, QStringList> RunChild(const QString& strSteps, const QString& strShare)
    {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("CORVANE_SHARED_SITE_CHILD"), strSteps);
        env.insert(QStringLiteral("CORVANE_TEST_SITES"), strShare);
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("TestSharedSiteChild")});
        QMap<QString, QStringList> said;
        if (!child.waitForFinished(120000 * TestEnv::kSlowFactor) || child.exitCode() != 0) {
            said[QStringLiteral("failed")] << QString::fromLocal8Bit(child.readAllStandardOutput() + child.readAllStandardError());
            return said;
        }
        for (const QByteArray& line : child.readAllStandardOutput().split('\n'))
            if (line.startsWith("CHILD "))
                said[QString::fromLatin1(line.split(' ').value(1))] << QString::fromLatin1(line.split(' ').value(2));
        return said;
    }

private slots:
    void cleanupTestCase()
    {
        SimControl::SetSiteShare(std::string());
        SimControl::SetClock(0);
        delete m_share;
    }

    void aProcessStartsFromTheSiteAnotherBuilt()
    {
        const QByteArray rows = BuildShared(kSharedSiteClock);
        QVERIFY(!rows.isEmpty());
        const QString site = SiteFile();
        QVERIFY2(!site.isEmpty(), "no site kept for the run");
        // The run's key lies beside its sites, both for the owner's eyes only.
        const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
        QCOMPARE(QFile::permissions(m_share->path()) & others, QFile::Permissions());
        QCOMPARE(QFile::permissions(m_share->filePath(QStringLiteral("key.bin"))) & others, QFile::Permissions());
        QCOMPARE(SharedSiteFileDigest(m_share->filePath(QStringLiteral("key.bin"))), SharedSiteFileDigest(SharedSiteKeyFile()));

        const QMap<QString, QStringList> said = RunChild(QStringLiteral("clock=%1,start").arg(kSharedSiteClock), m_share->path());
        QVERIFY2(!said.contains(QStringLiteral("failed")), qPrintable(said.value(QStringLiteral("failed")).join(QString())));
        QCOMPARE(said.value(QStringLiteral("site")), QStringList{QStringLiteral("shared")});
        QCOMPARE(said.value(QStringLiteral("rows")).value(0).toLatin1(), rows);
        QCOMPARE(said.value(QStringLiteral("key")).value(0).toLatin1(), SharedSiteFileDigest(SharedSiteKeyFile()));
        QCOMPARE(said.value(QStringLiteral("keyprivate")), QStringList{QStringLiteral("yes")});
        QCOMPARE(said.value(QStringLiteral("pictures")), QStringList{QStringLiteral("whole")});
    }

    // Anything that makes the new process's site another one, and a kept
    // site that is not whole, leave it to build its own.
    void onlyTheSameStartIsShared_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("start");
        const QString clock = QStringLiteral("clock=%1,").arg(kSharedSiteClock);
        QTest::newRow("the same start") << clock + "start"
                                        << "shared";
        QTest::newRow("another description") << clock + "fixture=alarms,start"
                                             << "built";
        QTest::newRow("another time") << QStringLiteral("clock=%1,start").arg(kSharedSiteClock + 60) << "built";
        QTest::newRow("another password hashing") << clock + "slowhash,start"
                                                  << "built";
        QTest::newRow("a key of its own") << clock + "ownkey,start"
                                          << "built";
        QTest::newRow("no copies wanted") << clock + "noreuse,start"
                                          << "built";
        QTest::newRow("nothing shared") << clock + "unshared,start"
                                        << "built";
        QTest::newRow("the kept site cut short") << clock + "cut,start"
                                                 << "built";
        QTest::newRow("the kept site overwritten") << clock + "scrawl,start"
                                                   << "built";
    }
    void onlyTheSameStartIsShared()
    {
        QFETCH(QString, steps);
        QFETCH(QString, start);
        // A time of the row's own: nothing of an earlier row is still fresh.
        static long long s_clock = kSharedSiteClock;
        s_clock += 3600;
        QVERIFY(!BuildShared(s_clock).isEmpty());
        steps.replace(QString::number(kSharedSiteClock), QString::number(s_clock));
        steps.replace(QString::number(kSharedSiteClock + 60), QString::number(s_clock + 60));
        const QString site = SiteFile();
        QVERIFY(!site.isEmpty());
        const QByteArray keptKey = SharedSiteFileDigest(m_share->filePath(QStringLiteral("key.bin")));
        if (steps.contains(QLatin1String("cut")) || steps.contains(QLatin1String("scrawl"))) {
            QFile file(site);
            QVERIFY(file.open(QIODevice::ReadWrite));
            const qint64 size = file.size();
            if (steps.contains(QLatin1String("cut"))) {
                QVERIFY(file.resize(size / 2));
            } else {
                QVERIFY(file.seek(size / 2));
                file.write(QByteArray(4096, '\xff'));
            }
        }

        const QMap<QString, QStringList> said = RunChild(steps, steps.contains(QLatin1String("unshared")) ? QString() : m_share->path());
        QVERIFY2(!said.contains(QStringLiteral("failed")), qPrintable(said.value(QStringLiteral("failed")).join(QString())));
        QCOMPARE(said.value(QStringLiteral("site")), QStringList{start});
        // The run's key stays the first one's. A process that shares takes
        // it; one with a key of its own keeps its own.
        QCOMPARE(SharedSiteFileDigest(m_share->filePath(QStringLiteral("key.bin"))), keptKey);
        const bool shares = !steps.contains(QLatin1String("ownkey")) && !steps.contains(QLatin1String("unshared")) && !steps.contains(QLatin1String("noreuse"));
        QCOMPARE(said.value(QStringLiteral("key")).value(0).toLatin1() == keptKey, shares);
    }

    // Only the first site of a process comes from the run: after it, as
    // before, only this process's own copy, taken for the same start.
    void laterSitesComeFromTheProcessAlone()
    {
        const long long clock = kSharedSiteClock + 100 * 3600;
        QVERIFY(!BuildShared(clock).isEmpty());
        const QMap<QString, QStringList> said = RunChild(QStringLiteral("clock=%1,start,start,dropkey,start").arg(clock), m_share->path());
        QVERIFY2(!said.contains(QStringLiteral("failed")), qPrintable(said.value(QStringLiteral("failed")).join(QString())));
        QCOMPARE(said.value(QStringLiteral("site")),
                 (QStringList{QStringLiteral("shared"), QStringLiteral("copied"), QStringLiteral("built")}));
    }
};

// Not a test of its own: the new process TestSharedSites starts. It runs
// the steps it is given and says what came of them.
class TestSharedSiteChild : public QObject
{
    Q_OBJECT
private slots:
    void steps()
    {
        const QString steps = qEnvironmentVariable("CORVANE_SHARED_SITE_CHILD");
        if (steps.isEmpty())
            QSKIP("only as a child of TestSharedSites");
        std::string fixture = "default";
        for (const QString& step : steps.split(QLatin1Char(','))) {
            const QString value = step.section(QLatin1Char('='), 1);
            if (step.startsWith(QLatin1String("clock=")))
                SimControl::SetClock(value.toLongLong());
            else if (step.startsWith(QLatin1String("fixture=")))
                fixture = value.toStdString();
            else if (step == QLatin1String("slowhash"))
                SimControl::SetFastPasswordHashing(false);
            else if (step == QLatin1String("noreuse"))
                SimControl::SetSiteReuse(false);
            else if (step == QLatin1String("ownkey")) {
                QFile key(SharedSiteKeyFile());
                QVERIFY(key.open(QIODevice::WriteOnly));
                key.write(QByteArray(32, 'k'));
            } else if (step == QLatin1String("dropkey")) {
                QVERIFY(QFile::remove(SharedSiteKeyFile()));
                Svc::Crypto::ResetKey();
            } else if (step == QLatin1String("start")) {
                QCOMPARE(TestEnv::FreshService(fixture), 0);
                std::printf("CHILD site %s\n", qPrintable(LastSiteStart()));
            }
        }
        std::printf("CHILD rows %s\n", SharedSiteRows().constData());
        std::printf("CHILD key %s\n", SharedSiteFileDigest(SharedSiteKeyFile()).constData());
        const bool keyPrivate = !(QFile::permissions(SharedSiteKeyFile()) & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther));
        std::printf("CHILD keyprivate %s\n", keyPrivate ? "yes" : "no");
        const QFileInfoList pictures = QDir(CCommonUtil::GetPicTempDir()).entryInfoList({QStringLiteral("site_map_*")}, QDir::Files);
        const bool whole = !pictures.isEmpty() && std::all_of(pictures.begin(), pictures.end(), [](const QFileInfo& f) { return f.size() > 0; });
        std::printf("CHILD pictures %s\n", whole ? "whole" : "missing");
        std::fflush(stdout);
    }
};

CORVANE_TEST(TestSharedSites)
CORVANE_TEST(TestSharedSiteChild)
#include "tst_sharedsites.moc"
