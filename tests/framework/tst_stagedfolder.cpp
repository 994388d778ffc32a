// An export's picture folder is written like its file: the pictures join
// the folder only when the export commits; dropped, they leave nothing, and
// what a killed export left is swept by the next one.
#include "testmain.h"
#include "folderentries.h"

#include "framework/stagedfolder.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtTest/QtTest>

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
};

CORVANE_TEST(TestStagedFolder)
#include "tst_stagedfolder.moc"
