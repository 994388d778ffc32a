/*
 * Runs the export thread's paged export against scripted records and checks the reports, the page
 * queries and the file it leaves. ScriptedExport supplies the count and page queries and can
 * block, stop or fail them at a chosen point, while Recorder turns the thread's signals into one
 * ordered list of strings. The reports are queued to the test's thread, so a test starts the
 * export, calls RunToEnd() to wait and deliver them, and only then compares. The later tests check
 * the message shown to the user at the end and the names given to exported pictures.
 */
#include "testenv.h"
#include "testmain.h"

#include "framework/csvreader.h"
#include "framework/superexportthread.h"
#include "widgets/pop_info.h"
#include "widgets/customheightlabel.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QMutex>
#include <QtCore/QSemaphore>
#include <QtCore/QTemporaryDir>
#include <QtTest/QtTest>

#include <atomic>

namespace {

// An export of scripted records ("name k", "remark k") through the base's
// standard body, with its queries recorded and faults on demand.
class ScriptedExport : public SuperExportThread
{
public:
    quint32 nRecords = 0;
    // Result of the count query: 0 means it worked, and another value ends the export as failed
    // before a page is read.
    int nCountCode = 0;
    // First record numbers of the pages that are to fail. With 200 records per query, the pages of
    // a 450-record export start at 0, 200 and 400.
    QSet<quint32> setFailingStarts;
    // Called on the export thread right before the query of that start.
    std::function<void(quint32)> fnBeforePage;
    // Blocks the count query until released (when set).
    QSemaphore* pCountGate = nullptr;

    // Guards the two records below while the export thread writes them. The tests read them
    // without the lock, which works because RunToEnd() has already waited for the thread to end.
    QMutex mutex;
    QList<quint32> listPageStarts;
    int nCountQueries = 0;

protected:
    // Describes the job and leaves the paging, progress, stop handling and end report to
    // RunPagedExport(). Both queries run on the export thread.
    void DoExport() override
    {
        PagedExport job;
        job.listHeader = QStringList{QStringLiteral("Name"), QStringLiteral("Remarks")};
        job.nPerQuery = 200;
        job.strPageFailLog = QStringLiteral("get scripted record fail [startNum:%1][per page:%2]");
        job.fnCount = [this](quint32& total) {
            // Waits before taking the mutex, so a blocked count query does not hold the lock.
            if (pCountGate)
                pCountGate->acquire();
            QMutexLocker locker(&mutex);
            ++nCountQueries;
            total = nRecords;
            return nCountCode;
        };
        job.fnPage = [this](quint32 start, quint32 count) {
            // Called outside the lock and before the start is recorded. A stop set from here falls
            // inside this page, whose query still goes ahead.
            if (fnBeforePage)
                fnBeforePage(start);
            {
                QMutexLocker locker(&mutex);
                listPageStarts << start;
            }
            // Returns before a row is written, so a failing page loses all of its records and not
            // just some.
            if (setFailingStarts.contains(start))
                return 2003;
            // The second bound cuts the last page short: with 450 records, the page starting at
            // 400 writes 400 to 449 and stops.
            for (quint32 i = start; i < start + count && i < nRecords; ++i) {
                // The comma in the remark makes the writer quote the field, so reading the file
                // back also checks the quoting. If the row cannot be written, the page still
                // answers 0, because the query itself did not fail.
                if (!WriteRow({QStringLiteral("name %1").arg(i), QStringLiteral("remark, %1").arg(i)}))
                    return 0;
            }
            return 0;
        };
        RunPagedExport(job);
    }
};

// Everything the thread reports, in order, as the page would see it.
struct Recorder
{
    // The connections are queued to context, which belongs to the thread that builds the recorder.
    // The lambdas therefore run there, when it processes events, and events needs no lock.
    explicit Recorder(SuperExportThread* thread)
    {
        QObject::connect(
            thread, &SuperExportThread::sig_progress, &context,
            [this](int p) { events << QStringLiteral("progress %1").arg(p); }, Qt::QueuedConnection);
        // sig_ShowErrMsg has two overloads, one with a code and one with a code and a text. Each
        // gets its own connection, so the recorded string shows which was sent: "error 2019" or
        // "error 0 Failed to open file."
        QObject::connect(
            thread, qOverload<int>(&SuperExportThread::sig_ShowErrMsg), &context,
            [this](int c) { events << QStringLiteral("error %1").arg(c); }, Qt::QueuedConnection);
        QObject::connect(
            thread, qOverload<int, QString>(&SuperExportThread::sig_ShowErrMsg), &context,
            [this](int t, const QString& s) { events << QStringLiteral("error %1 %2").arg(t).arg(s); },
            Qt::QueuedConnection);
        QObject::connect(
            thread, &SuperExportThread::sig_exprotfinished, &context,
            [this](const QString& file, const QString& path, const QString& converted, int result) {
                events << QStringLiteral("finished %1").arg(result);
                finishedFile = file;
                finishedPath = path;
                finishedConverted = converted;
            },
            Qt::QueuedConnection);
    }
    // Counts by prefix, so "finished" matches an end report whatever its result.
    int Count(const QString& prefix) const
    {
        int n = 0;
        for (const QString& e : events)
            n += e.startsWith(prefix) ? 1 : 0;
        return n;
    }
    // Receiver of the queued calls. When it is destroyed its connections go too, so no lambda runs
    // on a recorder that is gone.
    QObject context;
    QStringList events;
    QString finishedFile, finishedPath, finishedConverted;
};

// Waiting alone is not enough: the reports are still queued when the thread ends, and
// processEvents() delivers them. Returns false if the export is still running after 20 seconds.
bool RunToEnd(SuperExportThread& thread)
{
    if (!thread.wait(20000))
        return false;
    QCoreApplication::processEvents();
    return true;
}

// The header is returned as the first row, so a complete export of 450 records gives 451 rows. A
// file that cannot be opened gives an empty list.
QList<QStringList> ReadCsv(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    CsvReader reader(&file);
    QList<QStringList> rows;
    QStringList fields;
    while (reader.ReadRecord(fields))
        rows << fields;
    return rows;
}

} // namespace

class TestSuperExportThread : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QCOMPARE(TestEnv::FreshService(), 0); }

    void pagesProgressAndOneEndReport()
    {
        QTemporaryDir dir;
        ScriptedExport thread;
        Recorder recorder(&thread);
        thread.nRecords = 450;
        thread.strFile = dir.filePath(QStringLiteral("records.csv"));
        thread.nTotal = 0xFFFFFFFF;
        thread.start();
        QVERIFY(RunToEnd(thread));

        // Progress is the share of records in whole percent, rounded down: 200 * 100 / 450 is 44
        // and 400 * 100 / 450 is 88. The 100 comes once, before the end report.
        QCOMPARE(recorder.events, (QStringList{"progress 0", "progress 44", "progress 88", "progress 100", "finished 0"}));
        QCOMPARE(thread.nCountQueries, 1);
        QCOMPARE(thread.listPageStarts, (QList<quint32>{0, 200, 400}));
        QCOMPARE(recorder.finishedFile, thread.strFile);
        QCOMPARE(recorder.finishedPath, dir.path());
        QCOMPARE(recorder.finishedConverted, QDir::toNativeSeparators(thread.strFile));

        const QList<QStringList> rows = ReadCsv(thread.strFile);
        QCOMPARE(rows.size(), 451);
        QCOMPARE(rows.first(), (QStringList{"Name", "Remarks"}));
        QCOMPARE(rows.at(450), (QStringList{"name 449", "remark, 449"}));
    }

    void emptyResultWritesTheHeaderAlone()
    {
        QTemporaryDir dir;
        ScriptedExport thread;
        Recorder recorder(&thread);
        thread.strFile = dir.filePath(QStringLiteral("empty.csv"));
        thread.nTotal = 0xFFFFFFFF;
        thread.start();
        QVERIFY(RunToEnd(thread));
        // With no records there is no page query and no "progress 0", yet the export still counts
        // as succeeded and leaves a file.
        QCOMPARE(recorder.events, (QStringList{"progress 100", "finished 0"}));
        QVERIFY(thread.listPageStarts.isEmpty());
        QFile file(thread.strFile);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("Name,Remarks\r\n"));
    }

    void emptyPathReportsNothing()
    {
        ScriptedExport thread;
        Recorder recorder(&thread);
        thread.nRecords = 10;
        // strFile is left empty, and the export ends before its count query without sending a
        // report, not even an end report.
        thread.start();
        QVERIFY(RunToEnd(thread));
        QVERIFY(recorder.events.isEmpty());
        QCOMPARE(thread.nCountQueries, 0);
    }

    // A stop during the second page: no third query, the file keeps the
    // header and two pages, and the end report says "stopped".
    void stopDuringTheSecondPage()
    {
        QTemporaryDir dir;
        ScriptedExport thread;
        Recorder recorder(&thread);
        thread.nRecords = 450;
        // Runs on the export thread, so the stop arrives at a known point. The page already begun
        // is still written in full: the header plus 200 plus 200 records make the 401 rows checked
        // below.
        thread.fnBeforePage = [&thread](quint32 start) {
            if (start == 200)
                thread.OnSetExportStop(true);
        };
        thread.strFile = dir.filePath(QStringLiteral("stopped.csv"));
        thread.nTotal = 0xFFFFFFFF;
        thread.start();
        QVERIFY(RunToEnd(thread));
        QCOMPARE(thread.listPageStarts, (QList<quint32>{0, 200}));
        QCOMPARE(ReadCsv(thread.strFile).size(), 401);
        QCOMPARE(recorder.events.last(), QStringLiteral("finished 1"));
        QCOMPARE(recorder.Count(QStringLiteral("finished")), 1);
        // A stopped export still brings the progress to 100, so a progress display is not left
        // hanging halfway.
        QCOMPARE(recorder.Count(QStringLiteral("progress 100")), 1);
        QCOMPARE(recorder.Count(QStringLiteral("error")), 0);
    }

    // A stop asked right after start() is kept, however the thread is
    // scheduled; the same object then exports again from a clean state.
    void stopRightAfterStartIsKeptAndReuseStartsClean()
    {
        QTemporaryDir dir;
        ScriptedExport thread;
        Recorder recorder(&thread);
        // Starts with no permits, so the count query blocks until release(). That puts the stop
        // after start() but before the first page, however the two threads are scheduled.
        QSemaphore gate;
        thread.pCountGate = &gate;
        thread.nRecords = 450;
        thread.strFile = dir.filePath(QStringLiteral("first.csv"));
        thread.nTotal = 0xFFFFFFFF;
        thread.start();
        thread.OnSetExportStop(true);
        gate.release();
        QVERIFY(RunToEnd(thread));
        QVERIFY(thread.listPageStarts.isEmpty());
        QCOMPARE(recorder.events.last(), QStringLiteral("finished 1"));

        // A second stop arriving after the end (Cancel reports twice) must
        // not leak into the next export.
        thread.OnSetExportStop(true);
        recorder.events.clear();
        // The one permit was used up by the first export. With the gate still set, the second
        // count query would block and the wait would time out.
        thread.pCountGate = nullptr;
        thread.strFile = dir.filePath(QStringLiteral("second.csv"));
        thread.nTotal = 0xFFFFFFFF;
        thread.start();
        QVERIFY(RunToEnd(thread));
        QCOMPARE(recorder.events, (QStringList{"progress 0", "progress 44", "progress 88", "progress 100", "finished 0"}));
        QCOMPARE(ReadCsv(thread.strFile).size(), 451);
    }

    void countFailureIsAFailedExport()
    {
        QTemporaryDir dir;
        ScriptedExport thread;
        Recorder recorder(&thread);
        thread.nRecords = 450;
        thread.nCountCode = 2019;
        thread.strFile = dir.filePath(QStringLiteral("never.csv"));
        thread.nTotal = 0xFFFFFFFF;
        thread.start();
        QVERIFY(RunToEnd(thread));
        // The code of the failed query is passed on as it is, and result 2 marks the export as
        // failed. The file is not created, since the count comes before it is opened.
        QCOMPARE(recorder.events, (QStringList{"error 2019", "progress 100", "finished 2"}));
        QVERIFY(!QFile::exists(thread.strFile));
    }

    void unwritableFileIsAFailedExport()
    {
        QTemporaryDir dir;
        // A plain file stands where the export needs a folder, so opening "blocker/out.csv" fails
        // whatever rights the user running the tests has.
        QFile blocker(dir.filePath(QStringLiteral("blocker")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        ScriptedExport thread;
        Recorder recorder(&thread);
        thread.nRecords = 10;
        thread.strFile = dir.filePath(QStringLiteral("blocker/out.csv"));
        thread.nTotal = 0xFFFFFFFF;
        thread.start();
        QVERIFY(RunToEnd(thread));
        QCOMPARE(recorder.events, (QStringList{"error 0 Failed to open file.", "progress 100", "finished 2"}));
        QVERIFY(thread.listPageStarts.isEmpty());
        QVERIFY(TestEnv::ReadServiceLog().contains(QStringLiteral("Open file [%1] failed").arg(thread.strFile)));
    }

    // A failed page is logged and skipped; the rest is written, and the
    // export ends as failed with the number of missing records.
    void failedPageMakesAnIncompleteExport()
    {
        QTemporaryDir dir;
        ScriptedExport thread;
        Recorder recorder(&thread);
        thread.nRecords = 450;
        thread.setFailingStarts = {200};
        thread.strFile = dir.filePath(QStringLiteral("partial.csv"));
        thread.nTotal = 0xFFFFFFFF;
        thread.start();
        QVERIFY(RunToEnd(thread));
        QCOMPARE(thread.listPageStarts, (QList<quint32>{0, 200, 400}));
        // "progress 88" is missing because the page at 200 failed. The error with the number of
        // lost records comes once the pages are done, just before the end report.
        QCOMPARE(recorder.events,
                 (QStringList{"progress 0", "progress 44", "progress 100",
                              "error 0 200 records could not be read; the file is incomplete.", "finished 2"}));
        // The header, records 0 to 199 and records 400 to 449. The gap of the failed page is not
        // marked in the file.
        QCOMPARE(ReadCsv(thread.strFile).size(), 1 + 200 + 50);
        QVERIFY(TestEnv::ReadServiceLog().contains(
            QStringLiteral("get scripted record fail [startNum:200][per page:200]")));
    }

    // What the page announces at the end: never "Export finished." for a
    // failure, nothing for a stop that left no file.
    void announcement_data()
    {
        // The file's existence is a column of its own because a stopped export may or may not have
        // left one, and the message depends on it. For a failed export it makes no difference.
        QTest::addColumn<int>("result");
        QTest::addColumn<bool>("fileExists");
        QTest::addColumn<QString>("shown");
        QTest::newRow("succeeded") << int(SuperExportThread::ExportSucceeded) << true << "Export finished.";
        QTest::newRow("stopped with rows") << int(SuperExportThread::ExportStopped) << true << "Export finished.";
        QTest::newRow("stopped before writing") << int(SuperExportThread::ExportStopped) << false << "";
        QTest::newRow("failed") << int(SuperExportThread::ExportFailed) << false << "Export failed.";
        QTest::newRow("failed with a partial file") << int(SuperExportThread::ExportFailed) << true << "Export failed.";
    }
    void announcement()
    {
        QFETCH(int, result);
        QFETCH(bool, fileExists);
        QFETCH(QString, shown);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("alarms.csv"));
        if (fileExists) {
            // An empty file is enough here, as the rows differ only in whether the file exists.
            QFile out(file);
            QVERIFY(out.open(QIODevice::WriteOnly));
        }
        QWidget main;
        main.resize(400, 300);
        PopInfo* pop = PopInfo::GetInstance();
        // The popup is shared and now points to a widget on this function's stack.
        // DestroyInstance() at the end drops it before that widget goes, and keeps one row's text
        // out of the next.
        pop->pMainFrame = &main;
        pop->nScreenWidth = 1920;
        SuperExportThread::AnnounceFinished(file, dir.path(), file, result);
        const QString text = pop->findChild<CustomHeightLabel*>(QStringLiteral("Infolabel"))->text();
        if (shown.isEmpty()) {
            QVERIFY(!pop->isVisible());
        } else {
            QVERIFY(pop->isVisible());
            QVERIFY2(text.contains(shown), qPrintable(text));
            // A failure must not carry the success text as well, so for the failed rows its
            // absence is checked too.
            QVERIFY(!shown.contains(QStringLiteral("failed")) || !text.contains(QStringLiteral("Export finished.")));
        }
        PopInfo::DestroyInstance();
    }

    void picturesGoIntoTheImageFolderUnderCleanNames()
    {
        QTemporaryDir dir;
        // Overrides DoExport() without the paged body, so the pictures are written by direct calls
        // and the test can keep the names they return.
        struct PictureExport : SuperExportThread
        {
            QStringList written;
            void DoExport() override
            {
                if (!OpenCsv() || !OpenPictures())
                    return;
                // Path parts and characters unfit for a file name are dropped: "../../escape"
                // becomes "escape" and "cam/1:2" becomes "cam12". The returned path is relative to
                // the CSV's folder, so the row stays valid when both are moved together.
                written << WritePicture(QStringLiteral("../../escape"), QByteArray("jpeg"));
                written << WritePicture(QStringLiteral("cam/1:2"), QByteArray("jpeg"));
                WriteRow(written);
            }
        } thread;
        thread.strFile = dir.filePath(QStringLiteral("faces.csv"));
        thread.start();
        QVERIFY(RunToEnd(thread));
        QCOMPARE(thread.written, (QStringList{"Image/escape.jpg", "Image/cam12.jpg"}));
        QVERIFY(QFile::exists(dir.filePath(QStringLiteral("Image/escape.jpg"))));
        // Hidden entries are listed too, so a staging folder left behind would show up. The
        // default sort ignores case, which puts "faces.csv" before "Image".
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 (QStringList{"faces.csv", "Image"}));
    }
};

CORVANE_TEST(TestSuperExportThread)
#include "tst_superexportthread.moc"
