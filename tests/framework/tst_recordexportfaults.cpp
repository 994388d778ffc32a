// Record exports that write pictures beside their file, on a disk that
// fills up: the export says it failed, the file of the same name that was
// there keeps its content, and no picture folder (nor a staging folder) is
// left behind, whether nothing fits or only the pictures do not.
#include "testenv.h"
#include "testmain.h"
#include "testwait.h"
#include "folderentries.h"
#include "fulldisk.h"

#include "access/accessrecordform.h"
#include "access/exportsnaprecordthread.h"
#include "analytics/behaviorexport.h"
#include "face/face_recordexport.h"
#include "face/face_recordpassing.h"
#include "framework/treemodel.h"
#include "vehicle/vehicle_recordexport.h"
#include "vehicle/vehicle_recordsearch.h"
#include "widgets/cscopeselectwgt.h"
#include "widgets/customdatetimeedit.h"
#include "widgets/pop_info.h"
#include "access/accessfacelist.h"

#include "ServiceManager.h"
#include "SimControl.h"

#include <QtCore/QBuffer>
#include <QtCore/QDirIterator>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtWidgets/QPushButton>
#include <QtTest/QtTest>

#include <functional>
#include <memory>

namespace {

// Seconds since 1970, here 17 March 2030, 17:46:40 UTC. Fixed, so record times do not depend on
// the day the test runs.
const long long kT0 = 1900000000; // the service clock while the records are made

// Travels through the test's data table as a plain int and is cast back in the test, so it needs
// no metatype registration.
enum Kind
{
    FacePassThrough,
    VehiclePassThrough,
    PassRecords,
    Behavior
};

// A picture that does not compress to nothing.
QByteArray NoisyJpeg(int nSeed)
{
    QImage image(160, 120, QImage::Format_RGB32);
    // Each seed starts its own sequence, so the two behaviour pictures differ. The arithmetic is
    // unsigned and wraps at 32 bits, which makes it repeatable.
    quint32 v = 2654435761u * quint32(nSeed + 1);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            v = v * 1664525u + 1013904223u;
            // The low bits of such a sequence repeat after a few steps (the lowest one just
            // alternates), so they are shifted out. The 24 bits left fill red, green and blue.
            image.setPixel(x, y, v >> 8);
        }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 90);
    return bytes;
}

// A file that cannot be opened reads as empty. The caller compares with known content, so a
// missing file fails there just as an emptied one does.
QByteArray ReadAll(const QString& strPath)
{
    QFile f(strPath);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// One export of a kind over a few records made for it; the page (if any)
// lives as long as the run.
struct Run
{
    std::unique_ptr<QWidget> page;
    // Holds the thread of the behaviour export, which is made without a page. For the other kinds
    // it stays null.
    std::unique_ptr<SuperExportThread> own;
    // Not owned: it points into the page or at own. It stays null when a check in Start() fails,
    // because that check returns before the assignment.
    SuperExportThread* thread = nullptr;
};

// Needs a fresh service with a user logged in. A failing check here returns from this function
// only, so the caller has to ask whether the test has failed.
void MakeRecords(Kind eKind)
{
    SimControl::SetClock(kT0);
    switch (eKind) {
    case FacePassThrough: {
        const long long ch2 = TestEnv::ChannelId(TestEnv::DeviceId("NVR Building A"), CHN_TYPE_VIDEO, 2);
        for (int i = 0; i < 2; ++i) {
            // Moves the clock before each record so that the two do not share one time.
            SimControl::AdvanceClock(10);
            QVERIFY(SimControl::InjectFaceRecord(ch2, 0, -1, 36.5f, 2) > 0);
        }
        break;
    }
    case VehiclePassThrough: {
        const long long gate = TestEnv::ChannelId(TestEnv::DeviceId("Gate LPR Camera"), CHN_TYPE_VIDEO, 1);
        QCOMPARE(SimControl::StoreVehicleRecords(gate, kT0 + 10, 10, 2, 0), 2LL);
        // A search ends at the service's now; no record is stamped after it.
        SimControl::SetClock(kT0 + 20);
        break;
    }
    case PassRecords: {
        const long long terminal = TestEnv::DeviceId("Main Gate Face Terminal");
        for (int i = 0; i < 2; ++i) {
            SimControl::AdvanceClock(10);
            QVERIFY(SimControl::InjectPassRecord(terminal, 0, 36.6f, 2) > 0);
        }
        break;
    }
    case Behavior:
        break; // the records are handed to the export
    }
}

// Searches first where the kind has a page, then exports what the search found. It returns with
// the export under way; the caller waits on run.thread and looks for the announcement.
void Start(Kind eKind, Run& run, const QString& strFile)
{
    // From one minute before the base time to an hour after it, so records made a few seconds
    // after kT0 lie well inside.
    const QDateTime from = QDateTime::fromSecsSinceEpoch(kT0 - 60);
    const QDateTime to = QDateTime::fromSecsSinceEpoch(kT0 + 3600);
    switch (eKind) {
    case FacePassThrough: {
        auto* page = new FaceRecordPassing;
        // Handed over at once, so that a check failing further down still frees the page.
        run.page.reset(page);
        TreeModel* model = page->Panel()->GetModel();
        QList<TreeItem*> items;
        model->GetChildItems(nullptr, items);
        for (TreeItem* item : items)
            model->setData(model->IndexOf(item), Qt::Checked, Qt::CheckStateRole);
        page->TimeRange()->SetTimeRange(from, to);
        page->on_queryBtn_clicked();
        // The wait turns the event loop, which the search needs to hand its result to the page.
        QVERIFY(QTest::qWaitFor([page] { return !page->IsQuerying(); }, 20000));
        // Both records must be listed before the export starts; an export of nothing would write
        // no picture and prove nothing about a full disk.
        QCOMPARE(page->Total(), 2u);
        page->StartExport(strFile);
        run.thread = page->ExportThread();
        break;
    }
    case VehiclePassThrough: {
        auto* page = new VehicleRecordPassing;
        run.page.reset(page);
        page->InitPage();
        page->StartEdit()->setDateTime(from);
        page->EndEdit()->setDateTime(to);
        QTest::mouseClick(page->SearchButton(), Qt::LeftButton);
        QVERIFY(QTest::qWaitFor([page] { return !page->IsQuerying(); }, 20000));
        QCOMPARE(page->Total(), 2u);
        page->StartExport(strFile);
        run.thread = page->ExportThread();
        break;
    }
    case PassRecords: {
        auto* page = new AccessRecordForm;
        run.page.reset(page);
        page->DeviceCombo()->RefreshDevices();
        page->TimeRange()->SetTimeRange(from, to);
        page->slotBtnQueryClicked();
        QVERIFY(TestWait::SearchesDone());
        QCOMPARE(page->Records().size(), 2);
        page->StartExport(strFile, true);
        run.thread = page->ExportThread();
        break;
    }
    case Behavior: {
        BehaviorRecords records;
        for (int i = 0; i < 2; ++i) {
            CBehaviorBean r;
            r.strDevName = "NVR Building A";
            r.strChnName = "Camera 1";
            // The index completes the seconds, giving 09:00:00 and 09:00:01. This works for one
            // digit only.
            r.strAlarmTime = "2030-03-17 09:00:0" + std::to_string(i);
            r.nAlarmType = ALARM_TYPE_INTRUSION;
            r.oPic.strFileName = QStringLiteral("event_%1.jpg").arg(i);
            r.oPic.baData = NoisyJpeg(i);
            records.push_back(r);
        }
        auto* thread = new BehaviorExportThread;
        run.own.reset(thread);
        // Announced as the page announces it.
        QObject::connect(thread, &SuperExportThread::sig_exprotfinished, thread, &SuperExportThread::AnnounceFinished,
                         Qt::QueuedConnection);
        // Off line: the records of the page shown are written as they are.
        thread->SetExportParam(0, ALARM_TYPE_INTRUSION, 2005, "NVR Building A", records);
        // Set before start(), because from then on the other thread works alongside this one.
        thread->strFile = strFile;
        thread->start();
        run.thread = thread;
        break;
    }
    }
}

} // namespace

// Each data row exports the same records twice: once with room, to measure the file and its
// pictures, then under a size limit worked out from those measurements.
class TestRecordExportFaults : public QObject
{
    Q_OBJECT

    QWidget m_host;
    // Gathers the message texts of all rows and is not emptied between them. The file path inside
    // each message keeps one export's messages apart from another's.
    QStringList m_popped;

    // Matches a whole message, the text and the path on two lines, so the run into folder a cannot
    // be taken for the run into folder b.
    bool Announced(const char* szText, const QString& strFile) const
    {
        return m_popped.contains(QLatin1String(szText) + QLatin1Char('\n') + strFile);
    }

private slots:
    void initTestCase()
    {
        PopInfo::GetInstance()->pMainFrame = &m_host;
        PopInfo::GetInstance()->SetIntervalForTest(1);
        connect(PopInfo::GetInstance(), &PopInfo::already_show_msg, this, [this](PopMsg& m) { m_popped << m.strText; });
    }
    // m_host goes with this object, so the notification singleton must not keep pointing at it.
    void cleanupTestCase() { PopInfo::GetInstance()->pMainFrame = nullptr; }

    void aFullDiskFailsTheExportAndLeavesNothing_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("fileFits");
        const QList<QPair<const char*, Kind>> kinds = {{"face pass-through", FacePassThrough},
                                                       {"vehicle pass-through", VehiclePassThrough},
                                                       {"pass records", PassRecords},
                                                       {"behaviour", Behavior}};
        for (const auto& k : kinds) {
            QTest::addRow("%s, nothing fits", k.first) << int(k.second) << false;
            QTest::addRow("%s, the pictures do not fit", k.first) << int(k.second) << true;
        }
    }

    void aFullDiskFailsTheExportAndLeavesNothing()
    {
        QFETCH(int, kind);
        QFETCH(bool, fileFits);
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
        MakeRecords(Kind(kind));
        if (QTest::currentTestFailed())
            return;
        QTemporaryDir dir;
        const QString good = dir.filePath(QStringLiteral("a"));
        const QString full = dir.filePath(QStringLiteral("b")); // as long a path: as large a file
        QVERIFY(QDir().mkpath(good) && QDir().mkpath(full));

        // With room: the file and its pictures, nothing else.
        qint64 fileSize = 0;
        // -1 stands for no picture seen yet, so the check for a positive size also fails when the
        // export wrote no picture at all.
        qint64 smallestPicture = -1;
        {
            Run run;
            const QString file = good + QStringLiteral("/records.csv");
            Start(Kind(kind), run, file);
            QVERIFY(run.thread);
            QTRY_VERIFY_WITH_TIMEOUT(Announced("Export finished.", file), 30000);
            // The announcement comes by way of the event loop; joining the thread as well makes
            // sure it has ended before the folder is listed and measured.
            QVERIFY(run.thread->wait(30000));
            QCOMPARE(FolderEntries(good), (QStringList{"Image", "records.csv"}));
            fileSize = QFileInfo(file).size();
            QDirIterator it(good + QStringLiteral("/Image"), QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const qint64 size = QFileInfo(it.next()).size();
                // The smallest picture counts: a limit below it is below every other picture too.
                smallestPicture = smallestPicture < 0 ? size : qMin(smallestPicture, size);
            }
            QVERIFY(smallestPicture > 0);
        }

        // The disk fills up: at once, or with room for the file but not for a picture.
        const QString file = full + QStringLiteral("/records.csv");
        {
            QFile old(file);
            QVERIFY(old.open(QIODevice::WriteOnly));
            // Written before the limit applies, since these five bytes would not fit under a limit
            // of 1.
            old.write("old\r\n");
        }
        if (fileFits)
            QVERIFY2(fileSize + 1 < smallestPicture, qPrintable(QStringLiteral("file %1, picture %2").arg(fileSize).arg(smallestPicture)));
        // Halfway between the two sizes: a file of 300 bytes and a smallest picture of 5000 give
        // 2650. The check above keeps them at least 2 apart, so the middle lies strictly between
        // (300 and 302 give 301). Otherwise a single byte is allowed, too little even for the
        // file.
        const qint64 limit = fileFits ? (fileSize + smallestPicture) / 2 : 1;
        // Declared outside the block below, so that page and thread outlive the limit and can
        // still deliver the announcement.
        Run run;
        {
            FullDisk disk(static_cast<rlim_t>(limit));
            QVERIFY(disk.IsActive());
            Start(Kind(kind), run, file);
            QVERIFY(run.thread);
            // Joined while the limit is in force, so all the export's writing meets it. wait()
            // does not turn the event loop; the message is picked up afterwards.
            QVERIFY(run.thread->wait(30000));
        }
        QTRY_VERIFY_WITH_TIMEOUT(Announced("Export failed.", file), 30000);
        QVERIFY(!Announced("Export finished.", file));
        QCOMPARE(ReadAll(file), QByteArray("old\r\n"));
        // The old file alone: an Image folder or any staging folder would show up as a further
        // entry.
        QCOMPARE(FolderEntries(full), QStringList{"records.csv"});
    }
};

CORVANE_TEST(TestRecordExportFaults)
#include "tst_recordexportfaults.moc"
