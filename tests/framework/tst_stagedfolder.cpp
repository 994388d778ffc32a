// An export's picture folder is written like its file: the pictures join
// the folder only when the export commits; dropped, they leave nothing, and
// what a killed export left is swept by the next one and by the next start.
#include "testmain.h"
#include "folderentries.h"

#include "framework/stagedfolder.h"

#include "CommonUtil.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QSemaphore>
#include <QtCore/QTemporaryDir>
#include <QtTest/QtTest>

#include <csignal>
#include <cstdio>
#include <sys/types.h>

namespace {

bool Write(const QString& strPath, const QByteArray& data)
{
    QFile f(strPath);
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}

QByteArray Read(const QString& strPath)
{
    QFile f(strPath);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestStagedFolder : public QObject
{
    Q_OBJECT
private slots:
    void committedPicturesJoinTheFolder()
    {
        QTemporaryDir dir;
        const QString final = dir.filePath(QStringLiteral("Image"));
        QVERIFY(QDir().mkpath(final));
        QVERIFY(Write(final + QStringLiteral("/old.jpg"), "old"));
        QVERIFY(Write(final + QStringLiteral("/same.jpg"), "before"));
        StagedFolder pictures;
        QVERIFY(pictures.Open(final));
        QVERIFY(Write(pictures.Path() + QStringLiteral("/new.jpg"), "new"));
        QVERIFY(Write(pictures.Path() + QStringLiteral("/same.jpg"), "after"));
        // Nothing shows in the folder until the commit.
        QCOMPARE(FolderEntries(final), (QStringList{"old.jpg", "same.jpg"}));
        QVERIFY(pictures.Commit());
        QCOMPARE(FolderEntries(final), (QStringList{"new.jpg", "old.jpg", "same.jpg"}));
        QCOMPARE(Read(final + QStringLiteral("/same.jpg")), QByteArray("after"));
        QCOMPARE(FolderEntries(dir.path()), QStringList{"Image"});
    }

    void droppedPicturesLeaveNothing()
    {
        QTemporaryDir dir;
        const QString final = dir.filePath(QStringLiteral("Image"));
        {
            StagedFolder pictures;
            QVERIFY(pictures.Open(final));
            QVERIFY(Write(pictures.Path() + QStringLiteral("/a.jpg"), "a"));
            pictures.Cancel();
        }
        {
            StagedFolder pictures; // ends without a commit
            QVERIFY(pictures.Open(final));
            QVERIFY(Write(pictures.Path() + QStringLiteral("/b.jpg"), "b"));
        }
        QCOMPARE(FolderEntries(dir.path()), QStringList());
    }

    // A killed export's staging folder (its process gone) is removed by the
    // next export into the same place; a running one's is left alone.
    void killedExportsAreSwept()
    {
        QTemporaryDir dir;
        const QString final = dir.filePath(QStringLiteral("Image"));
        // No process has this id (above the kernel's largest).
        const QString dead = dir.filePath(QStringLiteral(".Image.partial-%1-abcdef12").arg(QStringLiteral("2147483646")));
        const QString alive = dir.filePath(QStringLiteral(".Image.partial-%1-abcdef12").arg(QCoreApplication::applicationPid()));
        QVERIFY(QDir().mkpath(dead));
        QVERIFY(Write(dead + QStringLiteral("/orphan.jpg"), "x"));
        QVERIFY(QDir().mkpath(alive));
        StagedFolder pictures;
        QVERIFY(pictures.Open(final));
        QVERIFY(!QFileInfo::exists(dead));
        QVERIFY(QFileInfo::exists(alive));
        pictures.Cancel();
    }

    // An export killed (SIGKILL) while it staged its pictures leaves a
    // hidden folder; the next start of the client removes it wherever it
    // was, and leaves the staging folders open in a running export alone.
    void killedExportsGoAtTheNextStart()
    {
        if (qEnvironmentVariable("CORVANE_STAGER_CHILD") == QLatin1String("1"))
            QSKIP("runs as the child");
        QTemporaryDir dir;
        const QString final = dir.filePath(QStringLiteral("export/Image"));
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("CORVANE_STAGER_CHILD"), QStringLiteral("1"));
        env.insert(QStringLiteral("CORVANE_STAGER_FOLDER"), final);
        // The child's list of staging folders is kept where this start reads it.
        env.insert(QStringLiteral("CORVANE_CHILD_DATA"), CCommonUtil::GetDefaultDataPath());
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("TestPictureStager")});
        QVERIFY(child.waitForStarted());
        QByteArray said;
        while (!said.contains("staged") && child.waitForReadyRead(60000))
            said += child.readAllStandardOutput();
        QVERIFY2(said.contains("staged"), said.constData());
        // Pid 0 would signal the whole process group, the test runner included.
        QVERIFY(child.processId() > 0);
        ::kill(static_cast<pid_t>(child.processId()), SIGKILL);
        child.waitForFinished();
        const QStringList left = QDir(dir.filePath(QStringLiteral("export"))).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
        QCOMPARE(left.size(), 1);
        QVERIFY(left.first().startsWith(QStringLiteral(".Image.partial-")));
        QVERIFY(QDir(dir.filePath(QStringLiteral("export/") + left.first())).entryList(QDir::Files).size() >= 10);

        // One of this process's own, open while the start sweeps.
        StagedFolder running;
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("other"))));
        QVERIFY(running.Open(dir.filePath(QStringLiteral("other/Image"))));
        StagedFolder::RemoveLeftovers();
        QCOMPARE(QDir(dir.filePath(QStringLiteral("export"))).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
        QVERIFY(QFileInfo(running.Path()).isDir());
        running.Cancel();
        StagedFolder::RemoveLeftovers(); // nothing left to do, nothing left listed
        QVERIFY(!QFileInfo::exists(CCommonUtil::GetDefaultDataPath() + QStringLiteral("export-staging.list")));
    }
};

// Run as a child of the test above: stages pictures of an export, says so
// and waits to be killed.
class TestPictureStager : public QObject
{
    Q_OBJECT
private slots:
    void stage()
    {
        if (qEnvironmentVariable("CORVANE_STAGER_CHILD") != QLatin1String("1"))
            QSKIP("only as the child of the killed-export test");
        qputenv("CORVANE_DATA_DIR", qgetenv("CORVANE_CHILD_DATA"));
        QVERIFY(QDir().mkpath(QFileInfo(qEnvironmentVariable("CORVANE_STAGER_FOLDER")).path()));
        StagedFolder pictures;
        QVERIFY(pictures.Open(qEnvironmentVariable("CORVANE_STAGER_FOLDER")));
        for (int i = 0; i < 10; ++i)
            QVERIFY(Write(pictures.Path() + QStringLiteral("/%1.jpg").arg(i), QByteArray(4096, 'x')));
        std::printf("staged\n");
        std::fflush(stdout);
        // Killed from here on; never ends by itself.
        QSemaphore never;
        never.acquire();
    }
};

CORVANE_TEST(TestStagedFolder)
CORVANE_TEST(TestPictureStager)
#include "tst_stagedfolder.moc"
