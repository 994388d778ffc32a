/*
 * Checks where per-user files are kept and how a login server history is carried over from an old
 * place. The folder test points CORVANE_CONFIG_DIR at a temporary directory for one call and looks
 * at the permissions that result. The history test lays out old and new files, runs
 * AdoptLoginHistory and compares both files afterwards. Each works in its own temporary directory.
 */
#include "testenv.h"
#include "testmain.h"

#include "core/user_files.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <QtTest/QtTest>

#include <sys/stat.h>

// Where per-user files go, and the login server history an earlier version
// left beside the program.
class TestUserFiles : public QObject
{
    Q_OBJECT
private slots:
    void configFolderIsPrivateAndOverridable_data()
    {
        QTest::addColumn<bool>("existing");
        QTest::newRow("made") << false;
        // Left open by hand or an earlier version: closed like the data folder.
        QTest::newRow("found open") << true;
    }
    void configFolderIsPrivateAndOverridable()
    {
        QFETCH(bool, existing);
        // Other code in this process depends on this variable, so its value is kept. It is put
        // back directly after the one call that needs the change, before a failing check can leave
        // the function.
        const QByteArray own = qgetenv("CORVANE_CONFIG_DIR");
        QTemporaryDir root;
        // The parent folder "a" does not exist either, so ConfigDir has to make both levels.
        const QString fresh = root.filePath(QStringLiteral("a/corvane"));
        // This is mode 0644, for the file. With the three execute bits added it is 0755, for the
        // folder, which others could then enter and read.
        const QFile::Permissions open = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;
        if (existing) {
            QVERIFY(QDir().mkpath(fresh));
            QVERIFY(QFile::setPermissions(fresh, open | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther));
            QFile ini(fresh + QStringLiteral("/config.ini"));
            QVERIFY(ini.open(QIODevice::WriteOnly));
            ini.close();
            QVERIFY(QFile::setPermissions(ini.fileName(), open));
        }
        qputenv("CORVANE_CONFIG_DIR", fresh.toUtf8());
        const QString dir = UserFiles::ConfigDir();
        qputenv("CORVANE_CONFIG_DIR", own);
        QCOMPARE(dir, fresh + QLatin1Char('/'));
        // The user's alone: 0700, and its file 0600.
        const auto mode = [](const QString& strPath) {
            struct stat st;
            // A path that cannot be read gives -1, which matches no expected mode, so a missing
            // folder fails the check.
            return ::stat(QFile::encodeName(strPath).constData(), &st) == 0 ? int(st.st_mode & 0777) : -1;
        };
        QCOMPARE(mode(dir), 0700);
        if (existing)
            QCOMPARE(mode(dir + QStringLiteral("config.ini")), 0600);

        QCOMPARE(UserFiles::LoginHistoryFile(), QString::fromUtf8(own) + QStringLiteral("/config.ini"));
        QVERIFY(UserFiles::RecolouredPictureDir().startsWith(TestEnv::DataDir()));
    }

    void oldHistoryIsTakenOverOnce_data()
    {
        QTest::addColumn<QString>("oldServers"); // empty: no old file
        QTest::addColumn<QString>("newServers"); // empty: no new file
        QTest::addColumn<bool>("adopted");
        QTest::addColumn<QString>("result"); // servers of the new file afterwards; "-": no file
        QTest::newRow("old only") << "10.0.0.5$host.example"
                                  << "" << true << "10.0.0.5$host.example";
        QTest::newRow("both") << "10.0.0.5"
                              << "192.168.1.2" << false << "192.168.1.2";
        QTest::newRow("neither") << ""
                                 << "" << false << "-";
        QTest::newRow("old without servers") << "<none>"
                                             << "" << false << "-";
    }
    void oldHistoryIsTakenOverOnce()
    {
        QFETCH(QString, oldServers);
        QFETCH(QString, newServers);
        QFETCH(bool, adopted);
        QFETCH(QString, result);
        QTemporaryDir dir;
        const QString oldFile = dir.filePath(QStringLiteral("app/config.ini"));
        const QString newFile = dir.filePath(QStringLiteral("config/config.ini"));
        if (!oldServers.isEmpty()) {
            // The block matters: QSettings writes its file when it is destroyed, and that has to
            // happen before the file is read back below.
            QSettings old(oldFile, QSettings::IniFormat);
            // This makes an old file that exists but holds no server list, a different case from
            // having no old file at all.
            if (oldServers == QLatin1String("<none>"))
                old.setValue(QStringLiteral("Other/Key"), 1);
            else
                old.setValue(QStringLiteral("Login/Servers"), oldServers);
        }
        if (!newServers.isEmpty())
            QSettings(newFile, QSettings::IniFormat).setValue(QStringLiteral("Login/Servers"), newServers);
        // The raw bytes are compared, not the settings, so even a rewrite with the same values
        // would show. A missing file counts as empty both times.
        const QByteArray oldBefore = [&] {
            QFile f(oldFile);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }();

        QCOMPARE(UserFiles::AdoptLoginHistory(oldFile, newFile), adopted);
        // With nothing to take over, no empty new file may be left behind.
        if (result == QLatin1String("-"))
            QVERIFY(!QFileInfo::exists(newFile));
        else
            QCOMPARE(QSettings(newFile, QSettings::IniFormat).value(QStringLiteral("Login/Servers")).toString(), result);
        // The old place is only read.
        QFile old(oldFile);
        QCOMPARE(old.open(QIODevice::ReadOnly) ? old.readAll() : QByteArray(), oldBefore);
        // A second time takes nothing.
        QVERIFY(!UserFiles::AdoptLoginHistory(oldFile, newFile));
    }
};

CORVANE_TEST(TestUserFiles)
#include "tst_userfiles.moc"
