/*
 * Drives the manual snapshot dialog with small pictures written to a temporary folder and checks
 * tiles, formats, selection, saving, clipboard and clean-up. Feed() writes BMP files and passes
 * them to the dialog, which makes a tile for each; the tests then work the dialog's controls and
 * compare files on disk and notices. Notices arrive by timer through the PopInfo singleton and
 * gather in m_popped, which init() empties after late ones have come in. Closing with reject()
 * deletes the collected files, so checks on them come before it unless the deletion is what is
 * tested.
 */
#include "testenv.h"
#include "testmain.h"
#include "testwait.h"

#include "../video/videotest.h"

#include "widgets/pop_info.h"
#include "video/manual_snapitem.h"
#include "video/manualsnap.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QImageReader>
#include <QtTest/QtTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTableWidget>

namespace {

// A snapshot as the service writes it: <folder>/<camera>/<day>/<name>.
QString WriteShot(const QString& strDayFolder, const QString& strName, Qt::GlobalColor colour, const char* szFormat = "BMP")
{
    // Creates the whole folder path if need be, so a test can write again after a closed dialog
    // removed the day folder. szFormat decides the encoding, not the extension in strName, and an
    // empty result means the save failed.
    QDir().mkpath(strDayFolder);
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(colour);
    const QString path = strDayFolder + QLatin1Char('/') + strName;
    return picture.save(path, szFormat) ? path : QString();
}

QByteArray FormatOf(const QString& strPath)
{
    // The reader checks the file's data and not just its extension, so BMP data under a .jpg name
    // wouldn't come back as "jpeg". An unreadable file gives an empty array.
    return QImageReader(strPath).format();
}

} // namespace

class TestManualSnap : public QObject
{
    Q_OBJECT
private:
    // Serves PopInfo as its main frame. It dies with this object while the singleton may live on,
    // hence the pointer is cleared in cleanupTestCase().
    QWidget m_host;
    QStringList m_popped;
    // A new folder for each test; resetting the pointer removes the previous one with its
    // contents.
    QScopedPointer<QTemporaryDir> m_dir;

    QString Day() const { return m_dir->path() + QStringLiteral("/Gate Camera/20261215"); }
    QString Out() const { return m_dir->path() + QStringLiteral("/kept"); }

    // Feeds n snapshots to the dialog, as the windows report them.
    void Feed(ManualSnap& dlg, int n)
    {
        const Qt::GlobalColor colours[] = {Qt::red, Qt::green, Qt::blue, Qt::yellow, Qt::cyan};
        // Numbering goes on from the tiles already there: after Feed(dlg, 3), Feed(dlg, 1) writes
        // Gate_3.bmp and overwrites nothing. A new dialog starts at Gate_0 again.
        const int first = dlg.GetItems().size();
        for (int i = first; i < first + n; ++i) {
            QString path = WriteShot(Day(), QStringLiteral("Gate_%1.bmp").arg(i), colours[i % 5]);
            QVERIFY(!path.isEmpty());
            dlg.OnGetSnapItem(path);
        }
    }

    QStringList Popped(int nAtLeast)
    {
        // The result of the wait is ignored, because a notice that never came shows up in the
        // caller's comparison. Callers compare whole lists, so one notice too many fails as well.
        VideoTest::WaitFor([&] { return m_popped.size() >= nAtLeast; });
        // A notice more, waiting behind these (a 1 ms interval here), would be in.
        TestWait::TimersArmedBefore(1);
        return m_popped;
    }

private slots:
    void initTestCase()
    {
        // Popped() and init() wait for timers of 1 ms, so a longer interval here would let notices
        // slip past them into the next test.
        PopInfo::GetInstance()->SetIntervalForTest(1);
        PopInfo::GetInstance()->pMainFrame = &m_host;
        connect(PopInfo::GetInstance(), &PopInfo::already_show_msg, this, [this](PopMsg& m) { m_popped << m.strText; });
    }
    void cleanupTestCase() { PopInfo::GetInstance()->pMainFrame = nullptr; }
    void init()
    {
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
        m_dir.reset(new QTemporaryDir);
        QVERIFY(m_dir->isValid());
        QVERIFY(QDir().mkpath(Out()));
        // Notices still due from the previous test are let in first and then dropped. Clearing
        // before the wait would leave them in this test's list.
        QVERIFY(TestWait::TimersArmedBefore(1));
        m_popped.clear();
    }

    void tilesFillThreeToARow()
    {
        ManualSnap dlg(1, nullptr);
        // A path with no file behind it must add no tile.
        QString missing = Day() + QStringLiteral("/gone.bmp");
        dlg.OnGetSnapItem(missing);
        QCOMPARE(dlg.GetItems().size(), 0);
        Feed(dlg, 3);
        QCOMPARE(dlg.GetTable()->rowCount(), 1);
        Feed(dlg, 1);
        QCOMPARE(dlg.GetTable()->rowCount(), 2);
        // The fourth tile has index 3, so with three to a row it sits in row 3 / 3 = 1, column 3 %
        // 3 = 0.
        QCOMPARE(dlg.GetTable()->cellWidget(1, 0), dlg.GetItems().at(3));
        ManualSnapItem* first = dlg.GetItems().first();
        // The camera's name comes from the folder above the day folder, the picture's name from
        // the file without its extension.
        QCOMPARE(first->findChild<QLabel*>(QStringLiteral("label"))->text(), QStringLiteral("Gate Camera"));
        QCOMPARE(first->findChild<QLabel*>(QStringLiteral("labelpicname"))->text(), QStringLiteral("Gate_0"));
        dlg.reject();
    }

    // The tiles serve the format shown; a dialog with an unknown format
    // checks neither button and uses JPEG.
    void formatSwitchesTheFilesUsed()
    {
        ManualSnap dlg(1, nullptr);
        Feed(dlg, 2);
        for (ManualSnapItem* item : dlg.GetItems()) {
            QCOMPARE(item->GetCurrentPath(), item->GetJpegPath());
            QCOMPARE(FormatOf(item->GetJpegPath()), QByteArray("jpeg"));
        }
        // The switch has to reach tiles that already exist, not just those fed afterwards.
        dlg.GetBmpButton()->setChecked(true);
        for (ManualSnapItem* item : dlg.GetItems()) {
            QCOMPARE(item->GetCurrentPath(), item->GetSnapPath());
            QCOMPARE(FormatOf(item->GetCurrentPath()), QByteArray("bmp"));
        }
        dlg.GetJpegButton()->setChecked(true);
        QCOMPARE(dlg.GetItems().first()->GetCurrentPath(), dlg.GetItems().first()->GetJpegPath());
        dlg.reject();

        // 7 matches neither format, yet the tile fed to this dialog must report format 1, the JPEG
        // one.
        ManualSnap odd(7, nullptr);
        QVERIFY(!odd.GetJpegButton()->isChecked() && !odd.GetBmpButton()->isChecked());
        Feed(odd, 1);
        QCOMPARE(odd.GetItems().first()->GetFormat(), 1);
        odd.reject();
    }

    void selectAllAndSingleTiles()
    {
        ManualSnap dlg(1, nullptr);
        Feed(dlg, 3);
        dlg.GetSelectAll()->setChecked(true);
        for (ManualSnapItem* item : dlg.GetItems())
            QVERIFY(item->pCheckBox->isChecked());
        // The values reported are Qt check states: 0 for unchecked, 2 for checked.
        QSignalSpy reported(dlg.GetItems().at(1), &ManualSnapItem::Checked_Changed);
        dlg.GetItems().at(1)->pCheckBox->setChecked(false);
        QCOMPARE(reported.takeFirst().at(0).toInt(), 0);
        // Clearing one tile clears the select-all box, but that change must not run back and
        // uncheck the others, which the next two checks confirm.
        QVERIFY(!dlg.GetSelectAll()->isChecked());
        QVERIFY(dlg.GetItems().at(0)->pCheckBox->isChecked());
        QVERIFY(dlg.GetItems().at(2)->pCheckBox->isChecked());
        // Checking every tile by hand leaves the box as it is.
        dlg.GetItems().at(1)->pCheckBox->setChecked(true);
        QCOMPARE(reported.takeFirst().at(0).toInt(), 2);
        QVERIFY(!dlg.GetSelectAll()->isChecked());
        dlg.GetSelectAll()->setChecked(true);
        // A tile that arrives while select-all is checked still starts unchecked.
        Feed(dlg, 1);
        QVERIFY(!dlg.GetItems().last()->pCheckBox->isChecked());
        dlg.reject();
    }

    // Success is reported only for a copy that was made; the second save of
    // the same picture fails and leaves the first copy alone.
    void saveSelectedReportsEachCopy()
    {
        ManualSnap dlg(1, nullptr);
        Feed(dlg, 3);
        // With nothing selected there is one notice and no file.
        dlg.SaveSelectedTo(Out());
        QCOMPARE(Popped(1), QStringList{"Please select at least one item."});
        QVERIFY(QDir(Out()).isEmpty());
        m_popped.clear();

        dlg.GetItems().at(0)->pCheckBox->setChecked(true);
        dlg.GetItems().at(2)->pCheckBox->setChecked(true);
        dlg.SaveSelectedTo(Out());
        // Notices follow the order of the tiles, and the unselected middle picture appears neither
        // here nor in the folder.
        QCOMPARE(Popped(2), (QStringList{"Snapshot succeeded (Gate_0.jpg).", "Snapshot succeeded (Gate_2.jpg)."}));
        QCOMPARE(QDir(Out()).entryList(QDir::Files), (QStringList{"Gate_0.jpg", "Gate_2.jpg"}));
        QCOMPARE(FormatOf(Out() + QStringLiteral("/Gate_0.jpg")), QByteArray("jpeg"));
        m_popped.clear();

        dlg.GetBmpButton()->setChecked(true);
        ManualSnapItem* item = dlg.GetItems().at(0);
        // In BMP format the target is Gate_0.bmp, which doesn't collide with the Gate_0.jpg saved
        // before. The second call finds its own earlier copy there and must return false.
        QVERIFY(item->SavePic(Out()));
        QVERIFY(!item->SavePic(Out()));
        QCOMPARE(Popped(2), (QStringList{"Snapshot succeeded (Gate_0.bmp).", "Failed to save the picture (Gate_0.bmp)."}));
        QVERIFY(!item->SavePic(m_dir->path() + QStringLiteral("/nowhere")));
        dlg.reject();
        // Closing deletes what was collected; the saved copies stay.
        QCOMPARE(QDir(Out()).entryList(QDir::Files), (QStringList{"Gate_0.bmp", "Gate_0.jpg", "Gate_2.jpg"}));
    }

    // A folder chosen that is missing or refuses files (/proc/self/, even
    // to root) is said once for all the pictures; nothing is written.
    void unusableFolderIsSaidOnce_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::newRow("missing") << "nowhere";
        QTest::newRow("refuses files") << "/proc/self";
    }
    void unusableFolderIsSaidOnce()
    {
        QFETCH(QString, folder);
        // A name without a leading slash is placed under the test's temporary folder, where
        // "nowhere" is never created.
        const QString path = folder.startsWith(QLatin1Char('/')) ? folder : m_dir->path() + QLatin1Char('/') + folder;
        ManualSnap dlg(1, nullptr);
        Feed(dlg, 2);
        // The tiles have to be selected, or the notice would be the one about selecting an item.
        for (ManualSnapItem* item : dlg.GetItems())
            item->pCheckBox->setChecked(true);
        m_popped.clear();
        dlg.SaveSelectedTo(path);
        QCOMPARE(Popped(1), QStringList{"The folder does not exist or cannot be written. Please select another one."});
        // Saving must not create the missing folder.
        QVERIFY(!QFileInfo::exists(m_dir->path() + QStringLiteral("/nowhere")));
        dlg.reject();
    }

    // Closing removes the collected files, their copies and the emptied
    // folder; a picture saved where it lies is the operator's and stays.
    void closingDeletesOnlyWhatWasCollected()
    {
        {
            ManualSnap dlg(1, nullptr);
            Feed(dlg, 2);
            QVERIFY(QFile::exists(dlg.GetItems().first()->GetJpegPath()));
            dlg.reject();
            // Only the day folder goes; the camera's folder above it stays even though it is now
            // empty.
            QVERIFY(!QDir(Day()).exists());
            QVERIFY(QDir(m_dir->path() + QStringLiteral("/Gate Camera")).exists());
        }
        {
            ManualSnap dlg(1, nullptr);
            Feed(dlg, 2);
            dlg.GetItems().at(1)->pCheckBox->setChecked(true);
            const QString saved = dlg.GetItems().at(1)->GetJpegPath();
            // The target is the folder the pictures already lie in, so the saved file is the
            // tile's own JPEG copy. On closing, Gate_0.bmp, Gate_0.jpg and Gate_1.bmp go, while
            // Gate_1.jpg stays and keeps the day folder from being removed.
            dlg.SaveSelectedTo(Day());
            dlg.reject();
            QCOMPARE(QDir(Day()).entryList(QDir::Files), QStringList{QFileInfo(saved).fileName()});
            QCOMPARE(Popped(1), QStringList{"Snapshot succeeded (Gate_1.jpg)."});
        }
    }

    // The copy never replaces an unrelated picture; a JPEG snapshot is its
    // own copy, re-encoded in place, and deleted once.
    void jpegCopies()
    {
        const QString bmp = WriteShot(Day(), QStringLiteral("Hall.bmp"), Qt::red);
        const QString other = WriteShot(Day(), QStringLiteral("Hall.jpg"), Qt::blue, "JPEG");
        // Read before any tile exists, to compare byte for byte afterwards.
        const QByteArray otherBytes = [&] {
            QFile f(other);
            f.open(QIODevice::ReadOnly);
            return f.readAll();
        }();
        {
            ManualSnapItem item(bmp, nullptr);
            // Hall.jpg is taken by the unrelated picture, so the copy of Hall.bmp moves on to
            // Hall_1.jpg.
            QCOMPARE(item.GetJpegPath(), Day() + QStringLiteral("/Hall_1.jpg"));
            item.DeleteOriginalImage();
            QVERIFY(!QFile::exists(bmp));
            QVERIFY(!QFile::exists(item.GetJpegPath()));
        }
        QFile f(other);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), otherBytes);
        f.close();

        // A similarly named file beside the JPEG snapshot, there to show that deleting the
        // snapshot takes nothing else with it.
        const QString neighbour = WriteShot(Day(), QStringLiteral("Hall_2.jpg"), Qt::green, "JPEG");
        ManualSnapItem item(other, nullptr);
        QCOMPARE(item.GetJpegPath(), other);
        QCOMPARE(FormatOf(other), QByteArray("jpeg"));
        item.DeleteOriginalImage();
        QVERIFY(!QFile::exists(other));
        QVERIFY(QFile::exists(neighbour));
    }

    void copyPutsThePictureOnTheClipboard()
    {
        const QString bmp = WriteShot(Day(), QStringLiteral("Lobby.bmp"), Qt::green);
        ManualSnapItem item(bmp, nullptr);
        // Format 0 is the BMP original. It keeps the exact green compared below, which JPEG's
        // lossy encoding might shift.
        item.SetPicFormat(0);
        item.findChild<QPushButton*>(QStringLiteral("btncopy"))->click();
        const QImage copied = QGuiApplication::clipboard()->image();
        QCOMPARE(copied.size(), QSize(64, 48));
        QCOMPARE(QColor(copied.pixel(5, 5)), QColor(Qt::green));
        item.DeleteOriginalImage();
    }

    // The snapshots are taken when the dialog is first shown, not again.
    void startsSnapshotsOnce()
    {
        ManualSnap dlg(1, nullptr);
        // The spy is attached before the first show() because the signal is expected from it; the
        // count is read without waiting.
        QSignalSpy started(&dlg, &ManualSnap::start_Snap);
        dlg.show();
        dlg.hide();
        dlg.show();
        QCOMPARE(started.count(), 1);
        dlg.reject();
    }
};

// The moc output is included at the end because the Q_OBJECT class is defined in this source file
// and must be complete by then.
CORVANE_TEST(TestManualSnap)
#include "tst_manualsnap.moc"
