/*
 * Exports the matches of a history search to CSV in a temporary folder and reads the file back to
 * check its content, or that no file was left. A test starts a search on its own table, waits
 * until it is done, then hands the table to RunExport, which drives the export thread and gathers
 * its progress and final result. ExportLines turns the written file into lines to compare.
 * SimControl sets the clock, injects alarms, plants a failing query and logs the service calls, so
 * its state is set up before each test and cleared after it.
 */
#include "alarmtest.h"
#include "testenv.h"
#include "answermodal.h"
#include "testmain.h"
#include "testwait.h"

#include "alarms/alarmrecord_historyrecordinfo.h"
#include "framework/progressbardialog.h"

#include "CommonUtil.h"
#include "SimControl.h"
#include "SvcConfigIds.h"
#include "SvcResult.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QFileDialog>

using namespace AlarmTest;

namespace {

// The service is started under this time, so the tests can write their time conditions as offsets
// from it and expect fixed counts whatever the real date.
const long long kExportClock = 1767258000; // 2026-01-01 09:00:00 UTC

// What one watched export reported: each percent in order, the result code and the file name.
// nResult stays -1 and strFile empty unless the finish signal came exactly once, so a missing or a
// doubled signal shows up as a wrong result.
struct ExportRun
{
    QList<int> progress;
    int nResult = -1;
    QString strFile;
};

// Runs an export of the table's last search to the path; fnOnProgress runs
// on the export thread at each progress report (the n-th, from 1).
ExportRun RunExport(AlarmRecordHistoryRecordInfo& table, const QString& strPath,
                    std::function<void(AlarmRecordExportThread*, int)> fnOnProgress = {})
{
    ExportRun run;
    // The thread is made on the first export: a run without a file makes
    // it, then the real run is watched.
    if (!table.ExportThread()) {
        table.StartExport(QString());
        // Waiting here ends the run without a file before the spy and the progress handler are
        // attached; otherwise its signals would be counted with those of the real run.
        table.ExportThread()->wait();
    }
    AlarmRecordExportThread* thread = table.ExportThread();
    // A signal spy records on the thread that emits, so its list is complete once wait() returns
    // and needs no event loop.
    QSignalSpy finished(thread, &SuperExportThread::sig_exprotfinished);
    int reports = 0;
    // The direct connection runs the handler on the emitting thread, and the export goes on only
    // when the handler returns. That lets fnOnProgress plant a fault or a stop between two pages.
    // A queued call would be held back until after wait(), too late to influence the run.
    QObject::connect(
        thread, &SuperExportThread::sig_progress, thread,
        [&](int percent) {
            run.progress << percent;
            if (fnOnProgress)
                fnOnProgress(thread, ++reports);
        },
        Qt::DirectConnection);
    table.StartExport(strPath);
    // The handler writes run and reports from the export thread, so neither may be read here
    // before the thread has ended.
    thread->wait();
    // The handler holds references to locals of this function while the thread object lives on in
    // the table. Left connected, the next export would write through references to variables that
    // are gone.
    QObject::disconnect(thread, &SuperExportThread::sig_progress, thread, nullptr);
    if (finished.count() == 1) {
        // The signal's argument 3 is the result code and argument 0 the file name.
        run.nResult = finished.at(0).at(3).toInt();
        run.strFile = finished.at(0).at(0).toString();
    }
    // wait() blocks this thread's event loop, so whatever the export queued for it is delivered
    // here, before the caller looks.
    QCoreApplication::processEvents();
    return run;
}

// Reads a file back as its lines, without line ends or byte order mark. pHead, if given, gets the
// first three bytes as they stand in the file, before the mark is removed. A file that can't be
// opened gives an empty list.
QStringList ExportLines(const QString& strPath, QByteArray* pHead = nullptr)
{
    QFile f(strPath);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QByteArray all = f.readAll();
    if (pHead)
        *pHead = all.left(3);
    if (all.startsWith("\xEF\xBB\xBF"))
        all.remove(0, 3);
    // A file that ends in a line break splits into one empty piece too many: "a\r\nb\r\n" gives
    // "a", "b" and "". The last one is dropped, so the size is the title line plus the records.
    QStringList lines = QString::fromUtf8(all).split(QLatin1String("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace

// Exporting every match of a search to CSV on the default site's week of
// stored alarms: all pages of 200, in UTF-8, guarded against formulas, and a
// file only when every record made it.
class TestAlarmExport : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir dir;

private slots:
    void init()
    {
        SimControl::SetClock(kExportClock);
        QCOMPARE(TestEnv::FreshService("default"), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
        QVERIFY(SimControl::WaitAlarms(5000));
    }
    // Runs after a failed test as well, so a planted fault or the fixed clock does not carry over
    // to the next one.
    void cleanup()
    {
        SimControl::ClearFaults();
        SimControl::SetClock(0);
    }

    void everyMatchIsWrittenInPagesOf200()
    {
        Notes notes;
        AlarmRecordHistoryRecordInfo table;
        CAlarmQueryCond cond;
        // Field 5 with operator 3 is the search's begin time, as seconds in text: 1767258000 -
        // 604800 = 1766653200, one week before the clock.
        cond.listItem.emplace_back(5, 3, std::to_string(kExportClock - 7 * 86400));
        table.StartQuery(cond);
        QVERIFY(TestWait::SearchesDone());
        const unsigned int total = table.Total();
        QCOMPARE(total, 1050u);
        const QString path = dir.filePath(QStringLiteral("week.csv"));
        SimControl::ClearCallLog();
        const ExportRun run = RunExport(table, path);
        QCOMPARE(run.nResult, int(SuperExportThread::ExportSucceeded));
        QCOMPARE(run.progress.first(), 0);
        QCOMPARE(run.progress.last(), 100);
        // One report for the title line and one for each page: 1050 records in pages of 200 make
        // five full pages and one of 50, so 1 + 6 = 7.
        QCOMPARE(run.progress.size(), 7);
        QByteArray head;
        const QStringList lines = ExportLines(path, &head);
        QCOMPARE(head, QByteArray("\xEF\xBB\xBF"));
        QCOMPARE(lines.size(), 1 + 1050);
        QCOMPARE(lines.first(), QStringLiteral("Alarm Time,Alarm Source,Alarm Type,Alarm Level,Alarm Status,Acknowledged By,"
                                               "Acknowledged At,Remarks"));
        // Newest first, as the table shows them.
        QCOMPARE(lines.at(1).section(QLatin1Char(','), 0, 0).toStdString(), table.Records().first().strAlarmTime);
        // The first 19 characters are the time as yyyy-MM-dd HH:mm:ss, where text order is time
        // order. Equal times are allowed, as alarms can share a second.
        for (int i = 2; i < lines.size(); ++i)
            QVERIFY(lines.at(i).left(19) <= lines.at(i - 1).left(19));
        QTRY_VERIFY(notes.texts.contains(QStringLiteral("Export finished.\n") + path));
    }

    // Each line's time is the alarm's on its device's clock when the
    // settings say so, and the export asks for that setting once, not once
    // an alarm.
    void timesReadTheDeviceClockAskingTheBaseOnce()
    {
        CServiceParam base;
        QCOMPARE(Svc()->GetSysConfig(SYS_CFG_SERVICE, &base), 0);
        base.nUseDevTime = 1;
        QCOMPARE(Svc()->SetSysConfig(SYS_CFG_SERVICE, &base), 0);
        const long long nvr = DeviceId("NVR Building A");
        // The zone is given in minutes, 480 here, while the expected text below adds the same
        // eight hours as seconds.
        QCOMPARE(SimControl::SetDeviceTimeZone(nvr, 8 * 60), 0);
        QVERIFY(SimControl::WaitIdle(5000));
        // An hour past the stored week, so the begin time of the search, half an hour past it,
        // leaves out the stored alarms and finds just the three injected next.
        SimControl::SetClock(kExportClock + 3600);
        for (int i = 0; i < 3; ++i)
            QVERIFY(SimControl::InjectAlarm(ALARM_TYPE_MOTION_START, ChannelId(nvr, 0, 2), 1) > 0);
        QVERIFY(SimControl::WaitAlarms(5000));
        AlarmRecordHistoryRecordInfo table;
        CAlarmQueryCond cond;
        cond.listItem.emplace_back(5, 3, std::to_string(kExportClock + 1800));
        table.StartQuery(cond);
        QVERIFY(TestWait::SearchesDone());
        QCOMPARE(table.Total(), 3u);
        const QString path = dir.filePath(QStringLiteral("clock.csv"));
        // Cleared after the search, so the count below covers the calls of the export alone.
        SimControl::ClearCallLog();
        QCOMPARE(RunExport(table, path).nResult, int(SuperExportThread::ExportSucceeded));
        int asked = 0;
        for (const SimControl::CallRecord& call : SimControl::CallLog())
            asked += call.strOp == "GetSysConfig" ? 1 : 0;
        QCOMPARE(asked, 1);
        const QStringList lines = ExportLines(path);
        QCOMPARE(lines.size(), 1 + 3);
        // 10:00 UTC reads 18:00 on the recorder's clock.
        const QString shown = QDateTime::fromSecsSinceEpoch(kExportClock + 3600 + 8 * 3600, Qt::UTC).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        for (int i = 1; i < lines.size(); ++i)
            QCOMPARE(lines.at(i).section(QLatin1Char(','), 0, 0), shown);
    }

    void valuesCannotShiftColumnsOrRunAsFormulas()
    {
        AlarmRecordHistoryRecordInfo table;
        // The newest stored alarm gets a remark a spreadsheet would run.
        CAlarmQueryCond newest;
        table.StartQuery(newest);
        QVERIFY(TestWait::SearchesDone());
        // A condition without items matches every stored alarm, newest first, so the first record
        // is also the first line after the title in the export.
        std::list<long long> ids{table.Records().first().lAlarmId};
        QCOMPARE(Svc()->AlarmCheck(ids, "=HYPERLINK(\"http://x\"), \u4e2d\u6587"), 0);
        CAlarmQueryCond again;
        table.StartQuery(again);
        QVERIFY(TestWait::SearchesDone());
        const QString path = dir.filePath(QStringLiteral("guard.csv"));
        QCOMPARE(RunExport(table, path).nResult, int(SuperExportThread::ExportSucceeded));
        const QStringList lines = ExportLines(path);
        QVERIFY(lines.size() > 1);
        // The remark starts with an equals sign, so an apostrophe goes in front of it. It also
        // holds a comma and quotes, so the field is enclosed in quotes and the inner ones are
        // doubled. Remarks is the last column, hence the check of the line's end.
        QVERIFY2(lines.at(1).endsWith(QStringLiteral(",\"'=HYPERLINK(\"\"http://x\"\"), \u4e2d\u6587\"")), qPrintable(lines.at(1)));
    }

    void aPageThatFailsFailsTheExport()
    {
        Notes notes;
        AlarmRecordHistoryRecordInfo table;
        CAlarmQueryCond cond;
        table.StartQuery(cond);
        QVERIFY(TestWait::SearchesDone());
        const QString path = dir.filePath(QStringLiteral("broken.csv"));
        // Reports: 1 the title line, 2 and 3 the first two pages; the third
        // page's query then fails.
        const ExportRun run = RunExport(table, path, [](AlarmRecordExportThread*, int n) {
            // The handler runs on the export thread right after the second page was reported, so
            // the next query to fail is the third page's. Planted earlier, the fault would hit an
            // earlier page.
            if (n == 3)
                SimControl::FailNext("AlarmQueryElement", SVC_ERR_DB_OPERATION_FAILED);
        });
        QCOMPARE(run.nResult, int(SuperExportThread::ExportFailed));
        QVERIFY(!QFile::exists(path));
        // Looks for the name anywhere in the folder, so a partial file left under a longer name is
        // found too.
        QVERIFY(QDir(dir.path()).entryList(QDir::Files).filter(QStringLiteral("broken")).isEmpty());
        QTRY_VERIFY(notes.texts.contains(QStringLiteral("Export failed. No file was written.")));
        QVERIFY(!notes.texts.contains(QStringLiteral("Export finished.\n") + path));
    }

    void stopLeavesNoFileAndSaysSo()
    {
        Notes notes;
        AlarmRecordHistoryRecordInfo table;
        CAlarmQueryCond cond;
        table.StartQuery(cond);
        QVERIFY(TestWait::SearchesDone());
        const QString path = dir.filePath(QStringLiteral("stopped.csv"));
        // An older file at the same path shows that a stopped export leaves what was there, rather
        // than replacing or deleting it.
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("older export\r\n");
        old.close();
        // The second report follows the first page, so the stop comes when records have already
        // been fetched and more pages are due.
        const ExportRun run = RunExport(table, path, [&](AlarmRecordExportThread* thread, int n) {
            if (n == 2)
                thread->OnSetExportStop(true);
        });
        QCOMPARE(run.nResult, int(SuperExportThread::ExportStopped));
        QCOMPARE(ExportLines(path), QStringList{QStringLiteral("older export")});
        QTRY_VERIFY(notes.texts.contains(QStringLiteral("Export stopped. No file was written.")));
        QVERIFY(!notes.texts.contains(QStringLiteral("Export finished.\n") + path));
    }

    // The file dialog never opens in the program's folder (the current
    // folder, read-only once installed): first in the data folder, then
    // where the user saved last.
    void theFileDialogOpensInTheDataFolderThenWhereTheUserSavedLast()
    {
        Notes notes;
        AlarmRecordHistoryRecordInfo table;
        CAlarmQueryCond cond;
        table.StartQuery(cond);
        QVERIFY(TestWait::SearchesDone());
        QVERIFY(table.Total() > 0);
        // A first export that only looks, then one into a folder of the user's.
        if (!table.ExportThread()) {
            // The loop below calls wait() after a cancelled dialog too, so the thread object has
            // to exist beforehand.
            table.StartExport(QString());
            table.ExportThread()->wait();
        }
        QStringList opened;
        const QString chosen = dir.filePath(QStringLiteral("mine/alarms.csv"));
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("mine"))));
        // An empty answer cancels the dialog, the other saves. Each round notes the folder the
        // dialog opened in before answering it, so a save shows its effect one round later.
        for (const QString& answer : {QString(), chosen, QString()}) {
            AnswerModal<QFileDialog>([&](QFileDialog* dialog) {
                opened << QDir::cleanPath(dialog->directory().absolutePath());
                if (answer.isEmpty()) {
                    dialog->reject();
                } else {
                    ChooseFile(dialog, answer);
                }
            });
            table.OnExportFileBtnClick();
            table.ExportThread()->wait();
        }
        const QString data = QDir::cleanPath(CCommonUtil::GetDefaultDataPath());
        // The first cancel leaves the data folder in place for the second round; the save in that
        // round makes the third open in the user's folder.
        QCOMPARE(opened, (QStringList{data, data, QDir::cleanPath(dir.filePath(QStringLiteral("mine")))}));
        QVERIFY(!opened.contains(QDir::cleanPath(QDir::currentPath())));
        QTRY_VERIFY(QFile::exists(chosen));
    }

    void nothingToExportIsRefusedBeforeAnyFile()
    {
        Notes notes;
        AlarmRecordHistoryRecordInfo table;
        table.OnExportFileBtnClick();
        QTRY_VERIFY(notes.texts.contains(QStringLiteral("Please search first.")));
        // The thread is made by the first export, so its absence shows that the refusal came
        // before an export was started.
        QVERIFY(!table.ExportThread());
    }
};

CORVANE_TEST(TestAlarmExport)
#include "tst_alarmexport.moc"
