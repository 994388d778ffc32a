/*
 * Each row stands for one state of the user's folders: the test builds it on disk, may store a
 * choice through Remember, then checks what StartFolder and StartFile answer. The rows hold words
 * instead of paths, because the temporary folder behind them exists only once the test function
 * runs. startFolder turns the words into paths under that folder, or into the application's data
 * path. What is remembered is looked up by kind, so Remember has to run before StartFolder and
 * with the same kind.
 */
#include "testenv.h"
#include "testmain.h"

#include "core/dialog_folders.h"

#include "CommonUtil.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtTest/QtTest>

// Where a file dialog opens: the folder chosen last time while it exists,
// else the folder such files belong in (made when missing), else the data
// folder; never a folder read against the program's.
class TestDialogFolders : public QObject
{
    Q_OBJECT
private slots:
    void startFolder_data()
    {
        QTest::addColumn<QString>("remembered");    // "" nothing, "gone" a deleted folder, "kept" one that exists
        QTest::addColumn<QString>("defaultFolder"); // "" none, "missing", "relative"
        QTest::addColumn<QString>("expected");      // "kept", "missing" (then made), "data"
        QTest::newRow("first time, folder of its kind made") << ""
                                                             << "missing"
                                                             << "missing";
        QTest::newRow("first time, no folder of its kind") << ""
                                                           << ""
                                                           << "data";
        QTest::newRow("relative folder of its kind") << ""
                                                     << "relative"
                                                     << "data";
        QTest::newRow("last folder") << "kept"
                                     << "missing"
                                     << "kept";
        QTest::newRow("last folder deleted since") << "gone"
                                                   << "missing"
                                                   << "missing";
        QTest::newRow("last folder deleted, nothing else") << "gone"
                                                           << "relative"
                                                           << "data";
    }
    void startFolder()
    {
        QFETCH(QString, remembered);
        QFETCH(QString, defaultFolder);
        QFETCH(QString, expected);
        QTemporaryDir root;
        const QString kept = root.filePath(QStringLiteral("kept"));
        // Neither data-kind nor Snapshot exists yet, so making this folder means making its parent
        // as well.
        const QString missing = root.filePath(QStringLiteral("data-kind/Snapshot"));
        const QString data = QDir::cleanPath(CCommonUtil::GetDefaultDataPath());
        QVERIFY(QDir().mkpath(kept));
        // A kind of its own per row: nothing of an earlier row is remembered.
        const QByteArray kind = QTest::currentDataTag();
        // A picked file is remembered by its folder: root/kept/picked.csv, which is never created,
        // has to lead back to root/kept.
        if (remembered == QLatin1String("kept"))
            DialogFolders::Remember(kind.constData(), kept + QStringLiteral("/picked.csv"), false);
        if (remembered == QLatin1String("gone")) {
            const QString gone = root.filePath(QStringLiteral("gone"));
            QVERIFY(QDir().mkpath(gone));
            DialogFolders::Remember(kind.constData(), gone, true);
            // Removed only after it was remembered, so the stored path was good once and
            // StartFolder has to notice that it no longer is.
            QVERIFY(QDir(gone).removeRecursively());
        }
        const QString given = defaultFolder == QLatin1String("missing")    ? missing
                              : defaultFolder == QLatin1String("relative") ? QStringLiteral("Snapshot")
                                                                           : QString();
        const QString folder = DialogFolders::StartFolder(kind.constData(), given);
        const QString want = expected == QLatin1String("kept") ? kept : expected == QLatin1String("missing") ? missing
                                                                                                             : data;
        QCOMPARE(folder, QDir::cleanPath(want));
        // Nothing in the test itself creates data-kind/Snapshot, so in the rows that expect it
        // this check proves StartFolder made it.
        QVERIFY(QFileInfo(folder).isDir());
        // StartFile has to settle on the same folder when asked second, now that a missing one has
        // been made, and keep the space in the name.
        QCOMPARE(DialogFolders::StartFile(kind.constData(), QStringLiteral("Alarm File"), given), folder + QStringLiteral("/Alarm File"));
    }
};

CORVANE_TEST(TestDialogFolders)
#include "tst_dialogfolders.moc"
