// The parts every record search page takes from the kit: the time range
// check and its items, paging arithmetic at its edges, where the export's
// file dialog opens and what it remembers, and an export run's start, stop,
// refusal while busy and end.
#include "testenv.h"
#include "testmain.h"

#include "core/dialog_folders.h"
#include "core/notice.h"
#include "framework/progressbardialog.h"
#include "framework/recordkit.h"
#include "framework/savechooser.h"
#include "framework/superexportthread.h"
#include "widgets/pop_info.h"

#include <QtCore/QDir>
#include <QtCore/QPointer>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMessageBox>
#include <QtTest/QtTest>

#include <atomic>

namespace {

// What the user would have been told, in order, each entry as the kind's number, a space and the
// text. Notices and notification messages both land here. It is global because Collect() is a free
// function with no object to store into.
QStringList g_notes;

// Puts the kind in front so that one comparison covers both: MSG_KIND_INFO with "Please search
// first." becomes "1 Please search first."
void Collect(MessageKind eKind, const QString& strText)
{
    g_notes << QStringLiteral("%1 %2").arg(int(eKind)).arg(strText);
}

// An export that writes one line and then waits until it is stopped (or
// released), so a test decides when it ends.
class HeldExport : public SuperExportThread
{
public:
    // Lets the run finish by itself. It keeps its value from one run to the next, and RecordExport
    // reuses the thread object, so a test that wants a later run held has to set it back to false.
    std::atomic<bool> bRelease{false};
    // Raised on entry to DoExport(), before the file is opened. A test that waits for it knows
    // that the run has begun, not that the file exists.
    std::atomic<int> nRuns{0};
    // How long a stopped run stays in its thread after telling its end.
    std::atomic<int> nLingerMs{0};
    // Not atomic, so it is written in the callback given to Start(), before the thread runs, and
    // left alone while the run is going.
    QString strCond;

    ~HeldExport() override
    {
        // Stopped and joined here and not left to the base class: the run uses this class's
        // members and its DoExport(), which are gone once this destructor has finished.
        OnSetExportStop(true);
        wait();
    }

protected:
    void run() override
    {
        SuperExportThread::run();
        // The base run() has told the end by now, so sleeping here keeps isRunning() true after
        // the page has heard that the export is over.
        QThread::msleep(static_cast<unsigned long>(nLingerMs.load()));
    }
    void DoExport() override
    {
        ++nRuns;
        if (!OpenCsv())
            return;
        WriteRow({strCond});
        // The export's own worker polls its release flag; the test waits on
        // conditions elsewhere.
        while (!IsStop() && !bRelease)
            QThread::msleep(5);
        // Asked before anything is finished, so a stop wins when both flags are set: the file is
        // cancelled and not completed.
        if (IsStop()) {
            CancelCsv();
            return;
        }
        UpdateProgress(nTotal);
        CloseCsv();
    }
};

// Answers the next file dialog from the event loop: records where it opened,
// then picks strPick (or cancels when empty).
void AnswerFileDialog(QString* pOpenedIn, const QString& strPick)
{
    // Has no parent and deletes itself once it has answered. It must be started before the call
    // that opens the dialog, because that call blocks until the dialog closes. pOpenedIn has to
    // stay valid until then.
    auto* timer = new QTimer;
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, pOpenedIn, strPick] {
        // Null while no file dialog is up. The tick then does nothing and the next one, 20 ms
        // later, looks again.
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        // Stopped before the dialog is answered, so that one call answers one dialog and a further
        // tick cannot touch the next.
        timer->stop();
        timer->deleteLater();
        *pOpenedIn = QDir::cleanPath(dialog->directory().absolutePath());
        if (strPick.isEmpty()) {
            dialog->reject();
            return;
        }
        // Typed, as a user would: the view loads its folder asynchronously.
        if (auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
            edit->setText(strPick);
        // QFileDialog makes accept() protected, while QDialog has it public. The call is virtual,
        // so the file dialog's own version still runs.
        static_cast<QDialog*>(dialog)->accept();
    });
    timer->start();
}

} // namespace

// Notices and the announcement of an export's end share one list. Comparing the whole list
// therefore also shows that nothing else was said.
class TestRecordKit : public QObject
{
    Q_OBJECT

    QWidget m_host;

private slots:
    void initTestCase()
    {
        SetNoticeSink(&Collect);
        // The end of an export is announced on the notification window.
        PopInfo::GetInstance()->pMainFrame = &m_host;
        PopInfo::GetInstance()->SetIntervalForTest(1);
        // Written in the same form as Collect() uses, so an announcement reads "2 Export
        // finished." followed by the file on its own line.
        connect(PopInfo::GetInstance(), &PopInfo::already_show_msg, this,
                [](PopMsg& m) { g_notes << QStringLiteral("%1 %2").arg(m.nType).arg(m.strText); });
    }
    void cleanupTestCase()
    {
        // The host is a member of this object, so the pointer is taken back before the singleton
        // is destroyed and before the host goes.
        PopInfo::GetInstance()->pMainFrame = nullptr;
        PopInfo::DestroyInstance();
    }
    // Qt Test calls this before every test function and every data row, so each starts with no
    // notes.
    void init() { g_notes.clear(); }

    void timeRangeCheck_data()
    {
        QTest::addColumn<QDateTime>("begin");
        QTest::addColumn<QDateTime>("end");
        QTest::addColumn<bool>("ordered");
        // In UTC, so the rows do not depend on the time zone of the machine.
        const QDateTime t = QDateTime(QDate(2030, 3, 17), QTime(9, 0), Qt::UTC);
        QTest::newRow("begin before end") << t << t.addSecs(1) << true;
        // The begin has to be strictly earlier; a range of no length is refused like a reversed
        // one.
        QTest::newRow("equal") << t << t << false;
        QTest::newRow("begin after end") << t.addSecs(1) << t << false;
        // A default QDateTime is invalid. A missing end is refused with the same message as a
        // wrong order.
        QTest::newRow("no begin") << QDateTime() << t << false;
        QTest::newRow("no end") << t << QDateTime() << false;
    }
    void timeRangeCheck()
    {
        QFETCH(QDateTime, begin);
        QFETCH(QDateTime, end);
        QFETCH(bool, ordered);
        const RecordKit::TimeRange range{begin, end};
        QCOMPARE(range.Check(), ordered);
        // Without an argument the refusal is of kind 0. A range in order must leave no note at
        // all.
        QCOMPARE(g_notes, ordered ? QStringList() : QStringList{"0 The start time should be earlier than the end time."});
        // Pages that say it as information.
        g_notes.clear();
        QCOMPARE(range.Check(MSG_KIND_INFO), ordered);
        QCOMPARE(g_notes, ordered ? QStringList() : QStringList{"1 The start time should be earlier than the end time."});
        // Pages that read both ends onto the service's clock first.
        if (begin.isValid() && end.isValid()) {
            // Rows with a missing end are left out, because the seconds of an invalid QDateTime
            // are not defined.
            g_notes.clear();
            QCOMPARE(RecordKit::TimeRange::CheckInstants(begin.toSecsSinceEpoch(), end.toSecsSinceEpoch(), MSG_KIND_INFO), ordered);
            QCOMPARE(g_notes, ordered ? QStringList() : QStringList{"1 The start time should be earlier than the end time."});
        }
    }

    void timeItemsAreSecondsSince1970()
    {
        CAlarmQueryCond cond;
        // The two ends use different offsets on purpose. 23:59:59 at one hour ahead of UTC is
        // 22:59:59 UTC, 82799 seconds after the begin: 1893456000 + 82799 = 1893538799. Ignoring
        // the offset would give 3600 more.
        const RecordKit::TimeRange range{QDateTime(QDate(2030, 1, 1), QTime(0, 0), Qt::UTC),
                                         QDateTime(QDate(2030, 1, 1), QTime(23, 59, 59), Qt::OffsetFromUTC, 3600)};
        range.AddTo(cond);
        RecordKit::AddNewestFirst(cond);
        // The order counts as well, since lists compare item by item: begin, end, then the sort
        // item, which carries an empty value.
        const std::list<CAlarmQueryCondItem> expected = {
            {5, 3, "1893456000"}, {5, 4, "1893538799"}, {5, 7, ""}};
        QVERIFY(cond.listItem == expected);
    }

    void paging_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("perPage");
        QTest::addColumn<qlonglong>("total");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("pages");
        // No records still make one page, so a page number has something to stand on.
        QTest::newRow("first page") << 1 << 20 << 0LL << 0 << 1;
        // Page 2 starts after the first 20 records, at (2 - 1) * 20 = 20, and 21 records need a
        // second page for the last one.
        QTest::newRow("second page") << 2 << 20 << 21LL << 20 << 2;
        // 60 records fill three pages of 20 exactly and must not add an empty fourth; the 61st
        // record in the next row does open one.
        QTest::newRow("total a whole number of pages") << 3 << 20 << 60LL << 40 << 3;
        QTest::newRow("one past a whole page") << 1 << 20 << 61LL << 0 << 4;
        QTest::newRow("page 0 is the first") << 0 << 20 << 5LL << 0 << 1;
        // A page size of 0 must not be divided by: the start falls back to 0 and the count to 1,
        // whatever page is asked for.
        QTest::newRow("no page size") << 3 << 0 << 5LL << 0 << 1;
        // (200000000 - 1) * 50 is 9999999950, beyond an int, so the start is held at INT_MAX. The
        // count, 10000000000 / 50 = 200000000, still fits.
        QTest::newRow("start beyond int") << 200000000 << 50 << 10000000000LL << INT_MAX << 200000000;
        QTest::newRow("pages beyond int") << 1 << 1 << 10000000000LL << 0 << INT_MAX;
    }
    void paging()
    {
        QFETCH(int, page);
        QFETCH(int, perPage);
        QFETCH(qlonglong, total);
        QFETCH(int, start);
        QFETCH(int, pages);
        QCOMPARE(RecordKit::PageStart(page, perPage), start);
        QCOMPARE(RecordKit::PageCount(total, perPage), pages);
    }

    void exportFileDialogOpensInTheExportFolderAndRemembersIt()
    {
        QWidget page;
        QTemporaryDir chosen;
        // Where the export dialog opens, never the process's current folder.
        const QString start = QDir::cleanPath(DialogFolders::StartFolder(DialogFolders::kExport));
        // If the two folders were the same, the check on where the dialog opened could not tell
        // them apart.
        QVERIFY(start != QDir::cleanPath(QDir::currentPath()));

        QString openedIn;
        // Set up before each question, as AskExportFile() does not return until its dialog has
        // been answered. An empty pick cancels, and the answer is then an empty path.
        AnswerFileDialog(&openedIn, QString());
        QCOMPARE(RecordKit::AskExportFile(&page, QStringLiteral("Export"), QStringLiteral("Records"), QStringLiteral("*.csv")), QString());
        QCOMPARE(openedIn, start);
        // Cancelled: the next dialog opens where this one did.
        QCOMPARE(QDir::cleanPath(DialogFolders::StartFolder(DialogFolders::kExport)), start);

        const QString file = QDir(chosen.path()).filePath(QStringLiteral("records.csv"));
        AnswerFileDialog(&openedIn, file);
        QCOMPARE(QFileInfo(RecordKit::AskExportFile(&page, QStringLiteral("Export"), QStringLiteral("Records"),
                                                    QStringLiteral("*.csv")))
                     .absoluteFilePath(),
                 QFileInfo(file).absoluteFilePath());
        // An accepted file moves the start folder to its own folder, even before another dialog is
        // opened.
        QCOMPARE(QDir::cleanPath(DialogFolders::StartFolder(DialogFolders::kExport)), QDir::cleanPath(chosen.path()));
        // Cancelled again: only the folder that this last dialog opened in matters here, so the
        // returned path is not looked at.
        AnswerFileDialog(&openedIn, QString());
        RecordKit::AskExportFile(&page, QStringLiteral("Export"), QStringLiteral("Records"), QStringLiteral("*.csv"));
        QCOMPARE(openedIn, QDir::cleanPath(chosen.path()));
    }

    // Every export and archive is saved through one chooser: a name typed
    // without an extension gets the chosen type's, one typed is kept.
    void aNameTypedBareGetsTheChosenTypesExtension_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("saved");
        QTest::newRow("face alarms") << "Alarm Records(*.csv)"
                                     << "FA"
                                     << "FA.csv";
        QTest::newRow("access persons") << "Access Control Person Info(*.csv)"
                                        << "AccEmp"
                                        << "AccEmp.csv";
        QTest::newRow("operation log") << "log (*.csv)"
                                       << "oplog-all"
                                       << "oplog-all.csv";
        QTest::newRow("configuration archive") << "*.zip"
                                               << "config_data"
                                               << "config_data.zip";
        QTest::newRow("extension typed") << "log (*.csv)"
                                         << "oplog.csv"
                                         << "oplog.csv";
        // An extension that does not fit the filter is kept too; the result is not
        // "oplog.txt.csv".
        QTest::newRow("another extension typed") << "log (*.csv)"
                                                 << "oplog.txt"
                                                 << "oplog.txt";
    }
    void aNameTypedBareGetsTheChosenTypesExtension()
    {
        QFETCH(QString, filter);
        QFETCH(QString, typed);
        QFETCH(QString, saved);
        QWidget page;
        QTemporaryDir dir;
        QString openedIn;
        // The folder is new for each row and holds no file, so no question about replacing one
        // comes up, which this helper would not answer.
        AnswerFileDialog(&openedIn, QDir(dir.path()).filePath(typed));
        const QString path = RecordKit::AskExportFile(&page, QStringLiteral("Export"), QStringLiteral("Records"), filter);
        QCOMPARE(QFileInfo(path).absoluteFilePath(), QFileInfo(QDir(dir.path()).filePath(saved)).absoluteFilePath());
    }

    void filterSuffixes_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("suffix");
        QTest::newRow("named") << "Face Info(*.csv)"
                               << "csv";
        QTest::newRow("bare") << "*.zip"
                              << "zip";
        // With several patterns the first one decides, so a bare name would get jpg here and not
        // png.
        QTest::newRow("several patterns: the first") << "Images (*.jpg *.png)"
                                                     << "jpg";
        // A lone star names no extension, so there is none to add.
        QTest::newRow("any file") << "All (*)"
                                  << "";
    }
    void filterSuffixes()
    {
        QFETCH(QString, filter);
        QTEST(SaveChooser::FilterSuffix(filter), "suffix");
    }

    // The file the chooser would replace is the one it asks about: "FA"
    // typed where "FA.csv" is asks first, and No leaves the file alone.
    void replacingTheSuffixedFileIsAsked()
    {
        QWidget page;
        QTemporaryDir dir;
        const QString existing = QDir(dir.path()).filePath(QStringLiteral("FA.csv"));
        {
            QFile f(existing);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("kept");
        }
        QString question;
        // A child of the page, so it goes with the page even if the test ends early.
        // AnswerFileDialog() will not do here, because it answers one dialog and this case has
        // three steps: type and accept, say No, then cancel.
        auto* timer = new QTimer(&page);
        timer->setInterval(20);
        bool typed = false;
        connect(timer, &QTimer::timeout, timer, [timer, &question, &dir, &typed] {
            QWidget* modal = QApplication::activeModalWidget();
            // While the question is up it is the active modal widget, in front of the file dialog
            // that asked it.
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                question = box->text();
                box->button(QMessageBox::No)->click();
            } else if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
                // A recorded question means No has been clicked and the file dialog is back, so it
                // is cancelled to let AskExportFile() return.
                if (!question.isEmpty()) {
                    timer->stop();
                    dialog->reject();
                    return;
                }
                // Ticks go on until the question appears; without this one of them could accept
                // the dialog a second time.
                if (typed)
                    return;
                typed = true;
                if (auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                    edit->setText(QDir(dir.path()).filePath(QStringLiteral("FA")));
                // Queued so that this callback returns first. The question opens inside accept(),
                // and this same timer must be free to tick and answer it. Calling by name also
                // gets round accept() being protected in QFileDialog.
                QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
            }
        });
        timer->start();
        // Empty because the dialog was cancelled in the end; declining the replacement alone does
        // not close it.
        QCOMPARE(RecordKit::AskExportFile(&page, QStringLiteral("Export"), QStringLiteral("Records"), QStringLiteral("Alarm(*.csv)")),
                 QString());
        QVERIFY2(question.contains(QStringLiteral("FA.csv")), qPrintable(question));
        QFile f(existing);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("kept"));
    }

    void nothingToExportSaysSo()
    {
        QVERIFY(!RecordKit::HasSearched(false));
        QCOMPARE(g_notes, QStringList{"1 Please search first."});
        g_notes.clear();
        QVERIFY(RecordKit::HasSearched(true));
        QVERIFY(g_notes.isEmpty());
    }

    // The end is told from inside the run; a start as soon as the page hears
    // it is taken, not refused as an export still running.
    void aStartRightAfterTheEndIsTaken()
    {
        QTemporaryDir dir;
        auto page = std::make_unique<QWidget>();
        // Declared after the page, so it is destroyed first. The page owns the run as its parent
        // and would otherwise delete an object that lives on the stack.
        RecordExport run(page.get(), [] { return new HeldExport; });
        QSignalSpy ends(&run, &RecordExport::finished);
        QVERIFY(run.Start(dir.filePath(QStringLiteral("first.csv")), {}));
        auto* thread = static_cast<HeldExport*>(run.Thread());
        QTRY_COMPARE_WITH_TIMEOUT(thread->nRuns.load(), 1, 15000);
        // Set while the run is held in DoExport(), so it is in place before the stop lets that run
        // go on to its end.
        thread->nLingerMs = 300;
        g_notes.clear();
        run.Stop();
        QVERIFY(ends.wait(15000));
        // The end has been heard but the thread is still in its 300 ms sleep. This is the moment
        // the test is about.
        QVERIFY(thread->isRunning());
        QVERIFY(run.Start(dir.filePath(QStringLiteral("second.csv")), [](SuperExportThread& t) {
            auto& held = static_cast<HeldExport&>(t);
            // Both values remain from the first run in the reused thread object. Without the
            // release this run would never end by itself.
            held.nLingerMs = 0;
            held.bRelease = true;
        }));
        QVERIFY(!g_notes.contains(QStringLiteral("1 An export is still running.")));
        QTRY_COMPARE_WITH_TIMEOUT(ends.count(), 2, 15000);
        QCOMPARE(ends.at(1).at(0).toInt(), int(SuperExportThread::ExportSucceeded));
        QCOMPARE(thread->nRuns.load(), 2);
    }

    // A start in the same turn as the last run's end, before the page has
    // heard that end: the late end must not close the new run's progress and
    // stop it.
    void aStartBeforeTheLastEndIsHeardRuns()
    {
        QTemporaryDir dir;
        auto page = std::make_unique<QWidget>();
        RecordExport run(page.get(), [] { return new HeldExport; });
        run.SetProgress(QStringLiteral("Export Records"));
        QSignalSpy ends(&run, &RecordExport::finished);
        // Released from the outset, so the run ends without any help from the event loop.
        QVERIFY(run.Start(dir.filePath(QStringLiteral("first.csv")),
                          [](SuperExportThread& t) { static_cast<HeldExport&>(t).bRelease = true; }));
        auto* thread = static_cast<HeldExport*>(run.Thread());
        // Joined without turning the event loop: its progress and end wait.
        QVERIFY(thread->wait(15000));
        // wait() joins the thread but handles no events, so the end is still queued for this
        // thread.
        QCOMPARE(ends.count(), 0);

        const QString second = dir.filePath(QStringLiteral("second.csv"));
        // The flag is still true from the first run; left so, the second would be over before it
        // could be looked at.
        QVERIFY(run.Start(second, [](SuperExportThread& t) { static_cast<HeldExport&>(t).bRelease = false; }));
        // Checked without turning the event loop again: Start() itself has delivered the first
        // run's end before returning.
        QCOMPARE(ends.count(), 1);
        QCOMPARE(ends.at(0).at(0).toInt(), int(SuperExportThread::ExportSucceeded));
        QTRY_COMPARE_WITH_TIMEOUT(thread->nRuns.load(), 2, 15000);
        // The wait above has turned the event loop, so anything left over from the first run has
        // had its chance to close the progress or stop the thread.
        QVERIFY(run.Progress()->isVisible());
        QVERIFY(!thread->IsStop());
        thread->bRelease = true;
        QTRY_COMPARE_WITH_TIMEOUT(ends.count(), 2, 15000);
        QCOMPARE(ends.at(1).at(0).toInt(), int(SuperExportThread::ExportSucceeded));
        QVERIFY(QFile::exists(second));
    }

    void anExportRunsStopsAndRunsAgain()
    {
        QTemporaryDir dir;
        auto page = std::make_unique<QWidget>();
        // Counts calls of the factory. It must still be 1 after two runs, which shows that the
        // thread is made once and kept.
        int made = 0;
        RecordExport run(page.get(), [&made] {
            ++made;
            return new HeldExport;
        });
        QSignalSpy ends(&run, &RecordExport::finished);
        run.SetProgress(QStringLiteral("Export Records"));

        // Runs with the condition the page hands it; the progress is modal while it runs.
        const QString first = dir.filePath(QStringLiteral("first.csv"));
        QVERIFY(run.Start(first, [](SuperExportThread& t) { static_cast<HeldExport&>(t).strCond = QStringLiteral("cond 1"); }));
        auto* thread = static_cast<HeldExport*>(run.Thread());
        QTRY_COMPARE_WITH_TIMEOUT(thread->nRuns.load(), 1, 15000);
        QVERIFY(run.Progress()->isVisible());
        QCOMPARE(run.Progress()->windowModality(), Qt::ApplicationModal);
        QCOMPARE(run.Progress()->windowTitle(), QStringLiteral("Export Records"));

        // A second start while it runs keeps the running one's file and condition.
        QVERIFY(!run.Start(dir.filePath(QStringLiteral("second.csv")),
                           [](SuperExportThread& t) { static_cast<HeldExport&>(t).strCond = QStringLiteral("cond 2"); }));
        QCOMPARE(g_notes, QStringList{"1 An export is still running."});
        QCOMPARE(thread->strFile, first);
        // Still the first condition, so a refused start does not run the callback it was given.
        QCOMPARE(thread->strCond, QStringLiteral("cond 1"));

        // Cancel on the progress stops it: nothing is left, the end is told once.
        g_notes.clear();
        emit run.Progress()->sig_stop();
        // The end may arrive before wait() begins to listen, and wait() would then time out. The
        // count covers that case.
        QVERIFY(ends.wait(15000) || ends.count() == 1);
        QCOMPARE(ends.count(), 1);
        QCOMPARE(ends.at(0).at(0).toInt(), int(SuperExportThread::ExportStopped));
        QVERIFY(!run.Progress()->isVisible());
        // The stopped run goes through CancelCsv(), so not even its finished row remains.
        QVERIFY(!QFile::exists(first));

        // The next run reuses the thread and the dialog, and finishes.
        QPointer<ProgressBarDialog> progress = run.Progress();
        const QString second = dir.filePath(QStringLiteral("second.csv"));
        QVERIFY(run.Start(second, [](SuperExportThread& t) {
            auto& held = static_cast<HeldExport&>(t);
            held.strCond = QStringLiteral("cond 2");
            held.bRelease = true;
        }));
        QCOMPARE(run.Thread(), thread);
        QCOMPARE(run.Progress(), progress.data());
        QTRY_COMPARE_WITH_TIMEOUT(ends.count(), 2, 15000);
        QCOMPARE(ends.at(1).at(0).toInt(), int(SuperExportThread::ExportSucceeded));
        // Waited for separately, because the notification window shows the message in its own
        // time, not with the finished signal.
        QTRY_VERIFY_WITH_TIMEOUT(g_notes.contains(QStringLiteral("2 Export finished.\n") + second), 15000);
        QCOMPARE(made, 1);
        QFile csv(second);
        QVERIFY(csv.open(QIODevice::ReadOnly));
        // The row shows that the reused thread wrote the condition of this run and not the one
        // before.
        QVERIFY(csv.readAll().contains("cond 2"));
    }

    void aPageClosedDuringAnExportStopsIt()
    {
        QTemporaryDir dir;
        auto* page = new QWidget;
        QPointer<HeldExport> thread;
        // On the heap, since the page owns it and deletes it with itself.
        auto* run = new RecordExport(page, [] { return new HeldExport; });
        const QString file = dir.filePath(QStringLiteral("records.csv"));
        QVERIFY(run->Start(file));
        thread = static_cast<HeldExport*>(run->Thread());
        QTRY_COMPARE_WITH_TIMEOUT(thread->nRuns.load(), 1, 15000);
        delete page; // joins the thread through the run it owns
        // The pointer clears itself when its object is deleted, so null here means that the thread
        // went with the page.
        QVERIFY(thread.isNull());
        // Closing the page counts as a stop, not as an end: the run cancels its file and leaves
        // nothing half written.
        QVERIFY(!QFile::exists(file));
    }

    void errorsOfTheThreadBecomeNotes()
    {
        QWidget page;
        // Reports both ways a thread can, by error code and by kind with text, and then fails
        // without ever opening a file.
        struct Failing : SuperExportThread
        {
            void DoExport() override
            {
                emit sig_ShowErrMsg(SVC_ERR_SYSTEM_FAILED);
                emit sig_ShowErrMsg(int(MSG_KIND_INFO), QStringLiteral("half done"));
                // DoExport() returns normally here, so this mark is what makes the end
                // ExportFailed.
                MarkFailed();
            }
        };
        RecordExport run(&page, [] { return new Failing; });
        QSignalSpy ends(&run, &RecordExport::finished);
        QTemporaryDir dir;
        QVERIFY(run.Start(dir.filePath(QStringLiteral("x.csv"))));
        QTRY_COMPARE_WITH_TIMEOUT(ends.count(), 1, 15000);
        QCOMPARE(ends.at(0).at(0).toInt(), int(SuperExportThread::ExportFailed));
        // Two notes come from the thread's signals and the third from the notification window,
        // which may show it after the end is told.
        QTRY_COMPARE_WITH_TIMEOUT(g_notes.size(), 3, 15000);
        // The wording for an error code is not fixed here, only that the note is of kind 0 and has
        // some text after the prefix.
        QVERIFY(g_notes.at(0).startsWith(QLatin1String("0 ")) && g_notes.at(0).size() > 2);
        QCOMPARE(g_notes.at(1), QStringLiteral("1 half done"));
        QCOMPARE(g_notes.at(2), QStringLiteral("0 Export failed.\n") + dir.filePath(QStringLiteral("x.csv")));
    }
};

CORVANE_TEST(TestRecordKit)
#include "tst_recordkit.moc"
