#include "testmain.h"

#include "core/single_application.h"
#include "core/startup_failure.h"

#include "StartupReport.h"

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <QtTest/QtTest>

#include <sys/stat.h>
#include <unistd.h>

Q_DECLARE_METATYPE(CStartupReport)

namespace {

CStartupReport Report(int nStage, int nCode, const char* szPath, const char* szDetail, const char* szAside = "", bool bAsideFailed = false)
{
    CStartupReport r;
    r.nStage = nStage;
    r.nCode = nCode;
    r.strPath = szPath;
    r.strDetail = szDetail;
    r.strStoreSetAside = szAside;
    r.bSetAsideFailed = bAsideFailed;
    return r;
}

int Mode(const QString& path)
{
    struct stat st;
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 0777) : -1;
}

} // namespace

// What the user is told when the client cannot start (what failed and
// where), the exit status of each failure, and the private folder of the
// single-instance lock.
class TestStartupFailure : public QObject
{
    Q_OBJECT
private slots:
    void failuresSayWhatAndWhere_data()
    {
        QTest::addColumn<CStartupReport>("report");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("status");
        QTest::addColumn<QStringList>("says");
        QTest::newRow("data folder") << Report(STARTUP_STAGE_DATA_FOLDER, 1000, "/srv/data/", "the data folder is not writable") << 1000
                                     << 2 << QStringList{"data folder", "/srv/data/", "not writable"};
        QTest::newRow("store cannot be opened") << Report(STARTUP_STAGE_STORE, 1000, "/d/svc.db", "the store cannot be read (disk I/O error)")
                                                << 1000 << 4 << QStringList{"/d/svc.db", "disk I/O error", "Nothing was changed"};
        QTest::newRow("store set aside")
            << Report(STARTUP_STAGE_STORE, 1001, "/d/svc.db.corrupt-7", "damaged", "/d/svc.db.corrupt-7") << 1001 << 5
            << QStringList{"damaged and was set aside", "/d/svc.db.corrupt-7"};
        QTest::newRow("store that could not be moved")
            << Report(STARTUP_STAGE_STORE, 1001, "/d/svc.db", "could not be moved aside (Permission denied)", "/d/svc.db", true) << 1001
            << 5 << QStringList{"/d/svc.db", "Permission denied"};
        QTest::newRow("site description") << Report(STARTUP_STAGE_SITE, 2, "/app/res/site/default.json", "users[1].name: [ADMIN] is used twice")
                                          << 2 << 6 << QStringList{"site description", "default.json", "users[1].name"};
        QTest::newRow("key") << Report(STARTUP_STAGE_KEY, 6, "/d/key.bin", "the key file is missing") << 6 << 7
                             << QStringList{"/d/key.bin", "missing", "backup"};
        QTest::newRow("anything else") << Report(STARTUP_STAGE_NONE, 0, "", "") << 3 << 3 << QStringList{"System failed."};
    }
    void failuresSayWhatAndWhere()
    {
        QFETCH(CStartupReport, report);
        QFETCH(int, code);
        QFETCH(int, status);
        QFETCH(QStringList, says);
        QCOMPARE(StartupFailure::ExitStatusOf(report, code), status);
        const QString text = StartupFailure::MessageOf(report, code);
        for (const QString& part : says)
            QVERIFY2(text.contains(part), qPrintable(text));
    }

    void noticesAfterAGoodStart()
    {
        CStartupReport quiet;
        QVERIFY(StartupFailure::NoticeOf(quiet).isEmpty());
        CStartupReport applied;
        applied.nImportResult = 0;
        QVERIFY(StartupFailure::NoticeOf(applied).isEmpty());

        CStartupReport both;
        both.strStoreSetAside = "/d/svc.db.corrupt-9";
        both.nImportResult = 5034;
        both.strImportPath = "/d/import/pending.cfg.refused-1";
        both.strImportDetail = "record [77] cannot be imported";
        const QString text = StartupFailure::NoticeOf(both);
        for (const char* part : {"/d/svc.db.corrupt-9", "earlier start", "pending.cfg.refused-1", "record [77]"})
            QVERIFY2(text.contains(QLatin1String(part)), qPrintable(text));
    }

    // The lock lives only where no other user can reach it.
    void lockFolderIsPrivate()
    {
        QTemporaryDir root;
        const QString runtime = root.path() + QStringLiteral("/runtime");
        const QString cache = root.path() + QStringLiteral("/cache");
        QVERIFY(QDir().mkpath(runtime));

        ::chmod(QFile::encodeName(runtime).constData(), 0700);
        QCOMPARE(SingleApplication::PrivateFolder(runtime, cache), runtime + QLatin1Char('/'));

        // Open to others: not used; a folder of our own in the cache instead.
        ::chmod(QFile::encodeName(runtime).constData(), 0777);
        const QString own = cache + QStringLiteral("/corvane-run");
        QCOMPARE(SingleApplication::PrivateFolder(runtime, cache), own + QLatin1Char('/'));
        QCOMPARE(Mode(own), 0700);
        QCOMPARE(SingleApplication::PrivateFolder(QString(), cache), own + QLatin1Char('/'));

        // Our own folder left open is closed again.
        ::chmod(QFile::encodeName(own).constData(), 0755);
        QCOMPARE(SingleApplication::PrivateFolder(QString(), cache), own + QLatin1Char('/'));
        QCOMPARE(Mode(own), 0700);

        // A link is not a folder of ours, wherever it points.
        const QString link = root.path() + QStringLiteral("/link");
        QVERIFY(QFile::link(own, link));
        QCOMPARE(SingleApplication::PrivateFolder(link, QString()), QString());

        // Another user's folder is never used, nor taken over.
        if (::geteuid() != 0)
            QSKIP("giving a folder to another user needs root");
        QVERIFY(::chown(QFile::encodeName(runtime).constData(), 65534, 65534) == 0);
        ::chmod(QFile::encodeName(runtime).constData(), 0700);
        QCOMPARE(SingleApplication::PrivateFolder(runtime, cache), own + QLatin1Char('/'));
        QVERIFY(::chown(QFile::encodeName(own).constData(), 65534, 65534) == 0);
        QCOMPARE(SingleApplication::PrivateFolder(QString(), cache), QString());
        QCOMPARE(Mode(own), 0700);
    }
};

CORVANE_TEST(TestStartupFailure)
#include "tst_startupfailure.moc"
