#include "testcodes.h"
#include "fulldisk.h"
#include "testevents.h"
#include "testcodes.h"
#include "testenv.h"
#include "testmain.h"
#include "testwait.h"
#include "testzone.h"
#include "desktopfixture.h"

#include "widgets/pop_info.h"
#include "core/txt_rc.h"
#include "download/downloadinfomodel.h"
#include "download/tasktreemodel.h"
#include "download/taskwindow.h"
#include "framework/tableviewex.h"
#include "framework/tableviewheaderex.h"
#include "mainwindow/framestatue.h"
#include "widgets/custombtn.h"

#include "ServiceManager.h"
#include "SimControl.h"
#include "SvcConfigIds.h"
#include "SvcEvents.h"
#include "SvcResult.h"

#include <QtCore/QDir>
#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QtTest>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QToolTip>

#include <algorithm>
#include <list>

namespace {

// The user the service reports the tasks of these tests for.
long long g_lUserId = 0;

long long SessionUser()
{
    CUserBean user;
    return CServiceManager::GetInstance()->SessionQueryUserInfo(user) == 0 ? user.lUserId : 0;
}

CDownloadTaskBean Task(int nId, int nState, int nProgress = 0)
{
    CDownloadTaskBean t;
    t.lUserId = g_lUserId;
    t.nTaskId = nId;
    t.nState = nState;
    t.nProgress = nProgress;
    t.lChnId = (1LL << 32) | 1;
    t.nStartTime = 1765800000 + nId * 60;
    t.nEndTime = t.nStartTime + 60;
    return t;
}

// A download's state as the service raises it.
void Report(TaskWindow& window, const CDownloadTaskBean& task)
{
    CDownloadTaskBean payload = task;
    CEventBean event(SVC_EVENT_BACKGROUND_TASK, 0, reinterpret_cast<long long>(&payload), 1);
    QVERIFY(TestEvents::Raise(EVENT_GROUP_TASK, event));
}

// A recording of the day before, at least two minutes long; 0 when none.
int DayBeforeRecording(CHN_ID chn)
{
    const long long now = QDateTime::currentSecsSinceEpoch();
    RECORD_LIST list;
    if (const int rc = CServiceManager::GetInstance()->AvSearchRecord(chn, RECORD_SRC_DEVICE, RECORD_TYPE_ALL,
                                                                      N_TIME_T(now - 2 * 86400), N_TIME_T(now - 86400), list);
        rc != 0)
        QTest::qFail(qPrintable(QStringLiteral("AvSearchRecord answered %1").arg(rc)), __FILE__, __LINE__);
    for (const CRecordBean& r : list)
        if (r.nEndTime - r.nBeginTime >= 120)
            return r.nBeginTime;
    return 0;
}

// The files a stopped download left, the part file of a running one aside.
QStringList KeptDownloads()
{
    return QDir(TestEnv::DataDir() + QStringLiteral("Download")).entryList({QStringLiteral("*.mp4")}, QDir::Files);
}

int Calls(const char* szOp)
{
    int n = 0;
    for (const SimControl::CallRecord& c : SimControl::CallLog())
        n += c.strOp == szOp ? 1 : 0;
    return n;
}

} // namespace

// The task window over reported downloads: what it lists under each state
// and counts, what it opens, and the batch configuration tree.
class TestTaskWindow : public QObject
{
    Q_OBJECT
    QWidget m_frame;

private slots:
    void initTestCase()
    {
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
        g_lUserId = SessionUser();
        QVERIFY(g_lUserId > 0);
        m_frame.resize(800, 600);
        m_frame.show();
        PopInfo::GetInstance()->pMainFrame = &m_frame;
    }
    void cleanupTestCase() { PopInfo::DestroyInstance(); }
    // A case that ended under another user leaves admin's session to the next.
    void cleanup()
    {
        if (SessionUser() == g_lUserId)
            return;
        CodeNotChecked(CServiceManager::GetInstance()->SessionLogout());
        QCOMPARE(TestEnv::Login("admin"), 0);
    }

    // A thousand tasks in every state: the counts, the progress signal, the
    // shown list per state; a progress report repaints its row without a reset.
    void countsWithAThousandTasks()
    {
        TaskWindow window;
        QAbstractItemModelTester tester(window.Model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy progress(&window, &TaskWindow::sigUpdateDownProgress);
        for (int id = 1; id <= 1000; ++id)
            Report(window, Task(id, 3));
        QTRY_COMPARE(window.Tasks().size(), 1000);
        QCOMPARE(window.Tasks().first().task.nTaskId, 1000); // newest first
        for (int id = 1; id <= 1000; ++id) {
            if (id <= 300)
                Report(window, Task(id, 1, 100));
            else if (id <= 450)
                Report(window, Task(id, 2, 40));
            else if (id <= 500)
                Report(window, Task(id, 5, 10)); // failed: listed with the stopped ones
            else if (id <= 600)
                Report(window, Task(id, 0, 20));
        }
        QTRY_COMPARE(window.StateList()->item(0)->text(), QStringLiteral("Downloading (100)"));
        QCOMPARE(window.StateList()->item(1)->text(), QStringLiteral("Waiting (400)"));
        QCOMPARE(window.StateList()->item(2)->text(), QStringLiteral("Stopped (200)"));
        QCOMPARE(window.StateList()->item(3)->text(), QStringLiteral("Completed (300)"));
        QCOMPARE(progress.last().at(0).toInt(), 300);
        QCOMPARE(progress.last().at(1).toInt(), 1000);
        QVERIFY(window.HasActiveDownload());

        const int expected[] = {100, 400, 200, 300};
        for (int i = 0; i < 4; ++i) {
            window.slotSwitchWindows(window.StateList()->item(i));
            QCOMPARE(window.Model()->rowCount(), expected[i]);
        }

        window.slotSwitchWindows(window.StateList()->item(0));
        QSignalSpy resets(window.Model(), &QAbstractItemModel::modelReset);
        QSignalSpy changed(window.Model(), &QAbstractItemModel::dataChanged);
        Report(window, Task(550, 0, 77));
        QTRY_COMPARE(changed.count(), 1);
        QCOMPARE(resets.count(), 0);
        int row = -1;
        for (int r = 0; r < window.Shown().size(); ++r)
            if (window.Shown().at(r).task.nTaskId == 550)
                row = r;
        QCOMPARE(changed.first().at(0).value<QModelIndex>().row(), row);
        QCOMPARE(window.Shown().at(row).task.nProgress, 77);
    }

    // The list is its session user's. Admin's download is listed and
    // announced; at the session's end the list is emptied and the strip
    // idle; the operator after him hears nothing of it, not even a report
    // still on its way; admin, back, finds it listed again, stopped, with
    // nothing announced anew.
    void theListIsTheSessionUsers()
    {
        QObject sink;
        QStringList notes;
        PopInfo::GetInstance()->SetIntervalForTest(5);
        connect(PopInfo::GetInstance(), &PopInfo::already_show_msg, &sink, [&notes](PopMsg& msg) { notes << msg.strText; });
        // Notes shown so far are out once a marker asked for after them is.
        const auto settled = [&notes](const char* szMarker) {
            PopInfo::GetInstance()->ShowMsg(PopMsg(MSG_KIND_INFO, QLatin1String(szMarker)));
            return QTest::qWaitFor([&] { return notes.contains(QLatin1String(szMarker)); }, 20000);
        };
        CServiceManager* svc = CServiceManager::GetInstance();
        const CHN_ID chn = TestEnv::ChannelId(TestEnv::DeviceId("NVR Building A"), 0, 1);
        const int begin = DayBeforeRecording(chn);
        QVERIFY(begin > 0);
        QDir(TestEnv::DataDir() + QStringLiteral("Download")).removeRecursively();

        TaskWindow window;
        QSignalSpy progress(&window, &TaskWindow::sigUpdateDownProgress);
        QCOMPARE(svc->AvRecordStartDownload(chn, RECORD_SRC_DEVICE, RECORD_TYPE_ALL, begin, begin + 3600, DOWNLOAD_SPEED_NORMAL), 0);
        // A few seconds in: its session's end then keeps them as a file.
        QTRY_VERIFY_WITH_TIMEOUT(window.Tasks().size() == 1 && window.Tasks().first().task.nState == DOWNLOAD_STATE_RUNNING
                                     && window.Tasks().first().task.nProgress > 0,
                                 30000);
        QCOMPARE(window.StateList()->item(0)->text(), QStringLiteral("Downloading (1)"));
        const CDownloadTaskBean admins = window.Tasks().first().task;
        QCOMPARE(admins.lUserId, g_lUserId);
        QTRY_VERIFY(std::any_of(notes.begin(), notes.end(), [](const QString& n) { return n.startsWith(QLatin1String("A recording download task is created(")); }));

        // The session ends as the main window ends it.
        window.StopAllDownloads();
        window.EndSession();
        QCOMPARE(svc->SessionLogout(), 0);
        QVERIFY(window.Tasks().isEmpty());
        QVERIFY(!window.HasActiveDownload());
        QCOMPARE(window.Model()->rowCount(), 0);
        QCOMPARE(window.StateList()->item(2)->text(), QStringLiteral("Stopped (0)"));
        QCOMPARE(progress.last(), (QList<QVariant>{0, 0}));

        QCOMPARE(TestEnv::Login("operator"), 0);
        QVERIFY(settled("marker 1"));
        notes.clear();
        QTRY_VERIFY_WITH_TIMEOUT(KeptDownloads().size() == 1, 20000); // stopped by the session's end
        QVERIFY(SimControl::WaitIdle(15000));
        Report(window, Task(admins.nTaskId, DOWNLOAD_STATE_WAITING)); // admin's, still on its way
        TestWait::QueuedHandled();
        QVERIFY(settled("marker 2"));
        QVERIFY(window.Tasks().isEmpty());
        QCOMPARE(notes, QStringList{QStringLiteral("marker 2")});

        QCOMPARE(svc->SessionLogout(), 0);
        window.EndSession();
        QCOMPARE(TestEnv::Login("admin"), 0);
        QTRY_COMPARE_WITH_TIMEOUT(window.StateList()->item(2)->text(), QStringLiteral("Stopped (1)"), 20000);
        QCOMPARE(window.Tasks().size(), 1);
        QCOMPARE(window.Tasks().first().task.nTaskId, admins.nTaskId);
        QVERIFY(window.Tasks().first().task.nProgress > 0);
        QVERIFY(!window.HasActiveDownload());
        notes.clear();
        QVERIFY(settled("marker 3"));
        QCOMPARE(notes, QStringList{QStringLiteral("marker 3")});
        QCOMPARE(svc->AvRecordDownloadTaskClear(static_cast<unsigned int>(admins.nTaskId)), 0);
    }

    // A download asked for on a full disk is taken, then fails: the user is
    // told why, it is listed with the stopped ones to try again, and nothing
    // downloads any more.
    void aFullDiskIsTold()
    {
        QObject sink;
        QStringList notes;
        PopInfo::GetInstance()->SetIntervalForTest(5);
        connect(PopInfo::GetInstance(), &PopInfo::already_show_msg, &sink, [&notes](PopMsg& msg) { notes << msg.strText; });
        CServiceManager* svc = CServiceManager::GetInstance();
        const CHN_ID chn = TestEnv::ChannelId(TestEnv::DeviceId("NVR Building A"), 0, 1);
        const int begin = DayBeforeRecording(chn);
        QVERIFY(begin > 0);
        CChannelBean channel;
        QCOMPARE(svc->GetChnInfo(chn, channel), 0);
        FrameStatue status;
        TaskWindow* window = status.GetTaskWindow();
        {
            FullDisk full(0);
            QVERIFY(full.IsActive());
            QCOMPARE(svc->AvRecordStartDownload(chn, RECORD_SRC_DEVICE, RECORD_TYPE_ALL, begin, begin + 60, DOWNLOAD_SPEED_TOP), 0);
            QTRY_VERIFY_WITH_TIMEOUT(window->Tasks().size() == 1 && window->Tasks().first().task.nState == DOWNLOAD_STATE_FAILED, 20000);
        }
        const QString told = QStringLiteral("Recording download(%1) failed: Not enough disk space.").arg(QString::fromStdString(channel.strChnName));
        QTRY_VERIFY_WITH_TIMEOUT(notes.contains(told), 20000);
        QCOMPARE(window->StateList()->item(2)->text(), QStringLiteral("Stopped (1)"));
        QVERIFY(!window->HasActiveDownload());
        QVERIFY(!status.TaskButton()->isHidden());
        QVERIFY(status.ProgressStrip()->isHidden());
        QCOMPARE(svc->AvRecordDownloadTaskClear(static_cast<unsigned int>(window->Tasks().first().task.nTaskId)), 0);
    }

    // The Stopped list cuts a failure's reason to its cell: the whole reason
    // is its tool tip, shown where the pointer rests; a task that did not
    // fail has none.
    void aFailureReasonCanBeReadWhole()
    {
        TaskWindow window;
        window.resize(560, 400);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        CDownloadTaskBean failed = Task(1, DOWNLOAD_STATE_FAILED, 30);
        failed.nReserved1 = SVC_ERR_DISK_SPACE_NOT_ENOUGH;
        Report(window, Task(1, DOWNLOAD_STATE_WAITING));
        Report(window, failed);
        Report(window, Task(2, DOWNLOAD_STATE_WAITING));
        Report(window, Task(2, DOWNLOAD_STATE_STOPPED, 10));
        TestWait::QueuedHandled();
        window.slotSwitchWindows(window.StateList()->item(2));
        QCOMPARE(window.Model()->rowCount(), 2);
        const QString reason = QStringLiteral("Failed: Not enough disk space.");
        TableViewEx* view = window.Table();
        for (int row = 0; row < 2; ++row) {
            const bool isFailed = window.Shown().at(row).task.nState == DOWNLOAD_STATE_FAILED;
            const QModelIndex cell = window.Model()->index(row, DownloadInfoModel::ColProgress);
            QCOMPARE(cell.data(Qt::ToolTipRole).toString(), isFailed ? reason : QString());
            if (!isFailed)
                continue;
            // Narrow enough that the painted reason is cut.
            view->setColumnWidth(DownloadInfoModel::ColProgress, 120);
            QVERIFY(view->fontMetrics().horizontalAdvance(reason) > view->visualRect(cell).width() - 20);
            const QPoint at = view->visualRect(cell).center();
            QHelpEvent help(QEvent::ToolTip, at, view->viewport()->mapToGlobal(at));
            QApplication::sendEvent(view->viewport(), &help);
            QTRY_COMPARE(QToolTip::text(), reason);
        }
        QToolTip::hideText();
    }

    // The status bar's strip shows while a task downloads or waits and
    // goes once none does, however the last one ended: also when the only
    // tasks left are stopped (the timer goes on for them) and for the
    // downloads of the last run, listed waiting, then stopped.
    void stripShowsOnlyWhileATaskDownloadsOrWaits_data()
    {
        QTest::addColumn<QList<int>>("states"); // reported in turn, task 1 then task 2
        QTest::addColumn<int>("marker");
        QTest::addColumn<bool>("downloading");
        QTest::newRow("taken back after a restart") << QList<int>{3, 2} << DOWNLOAD_TASK_TAKEN_BACK << false;
        QTest::newRow("listed again at a login") << QList<int>{3, 2} << DOWNLOAD_TASK_LISTED_AGAIN << false;
        QTest::newRow("stopped by its user") << QList<int>{3, 0, 2} << 0 << false;
        QTest::newRow("failed") << QList<int>{3, 0, 5} << 0 << false;
        QTest::newRow("completed") << QList<int>{3, 0, 1} << 0 << false;
        QTest::newRow("downloading") << QList<int>{3, 0} << 0 << true;
        QTest::newRow("waiting") << QList<int>{3} << 0 << true;
    }
    void stripShowsOnlyWhileATaskDownloadsOrWaits()
    {
        QFETCH(QList<int>, states);
        QFETCH(int, marker);
        QFETCH(bool, downloading);
        FrameStatue status;
        TaskWindow* window = status.GetTaskWindow();
        for (int state : states) {
            CDownloadTaskBean t = Task(1, state, state == 1 ? 100 : 30);
            t.nReserved8 = marker;
            Report(*window, t);
        }
        TestWait::QueuedHandled();
        QCOMPARE(window->Tasks().size(), 1);
        QCOMPARE(window->HasActiveDownload(), downloading);
        QCOMPARE(status.TaskButton()->isHidden(), downloading);
        QCOMPARE(status.DownloadingPicture()->isHidden(), !downloading);
        QCOMPARE(status.ProgressStrip()->isHidden(), !downloading);
        // A second task starting and ending brings the strip back and takes it away again.
        Report(*window, Task(2, DOWNLOAD_STATE_WAITING));
        TestWait::QueuedHandled();
        QVERIFY(status.TaskButton()->isHidden());
        QVERIFY(!status.ProgressStrip()->isHidden());
        Report(*window, Task(2, DOWNLOAD_STATE_STOPPED, 10));
        TestWait::QueuedHandled();
        QCOMPARE(status.ProgressStrip()->isHidden(), !downloading);
        // The session's end leaves nothing up.
        window->EndSession();
        QVERIFY(!status.TaskButton()->isHidden());
        QVERIFY(status.ProgressStrip()->isHidden());
    }

    // Only a task's first report, which says waiting, lists it.
    void onlyAWaitingTaskIsListed_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("listed");
        QTest::newRow("downloading") << 0 << 0;
        QTest::newRow("completed") << 1 << 0;
        QTest::newRow("stopped") << 2 << 0;
        QTest::newRow("no recording") << 4 << 0;
        QTest::newRow("waiting") << 3 << 1;
    }
    void onlyAWaitingTaskIsListed()
    {
        QFETCH(int, state);
        QFETCH(int, listed);
        TaskWindow window;
        Report(window, Task(7, state));
        TestWait::QueuedHandled();
        QCOMPARE(window.Tasks().size(), listed);
    }

    // The list keeps the newest tasks and every unfinished one.
    void boundedListDropsOldestEnded()
    {
        QList<DownloadTaskItem> list;
        const int states[] = {0, 1, 2, 1, 4, 5, 3, 1};
        for (int i = 0; i < 8; ++i) {
            DownloadTaskItem item;
            item.task = Task(8 - i, states[i]);
            list.append(item); // newest (id 8) first
        }
        const QList<int> dropped = DownloadTaskRules::Bound(list, 5);
        QCOMPARE(dropped, (QList<int>{1, 4, 5}));
        QList<int> kept;
        for (const DownloadTaskItem& item : list)
            kept << item.task.nTaskId;
        QCOMPARE(kept, (QList<int>{8, 7, 6, 3, 2}));
    }

    // The bulk button with nothing checked asks the service for nothing.
    void bulkButtonWithNothingChecked()
    {
        TaskWindow window;
        Report(window, Task(1, 3));
        QTRY_COMPARE(window.Tasks().size(), 1);
        window.slotSwitchWindows(window.StateList()->item(1)); // waiting
        SimControl::ClearCallLog();
        window.BulkButton()->click();
        QCOMPARE(Calls("BatchTaskStop"), 0);
        window.Model()->Check(1);
        window.BulkButton()->click();
        QCOMPARE(Calls("BatchTaskStop"), 1);
        QVERIFY(window.Model()->Checked().isEmpty());
    }

    // A row's start and end are converted once, when the task is listed (and
    // again only when a report moves them): painting the list and progress
    // reports ask the service nothing.
    void paintingAsksTheServiceNothing()
    {
        // The expected texts: a camera at UTC+8 read on a UTC machine.
        const TestZone::Scope zone("UTC");
        TaskWindow window;
        for (int id = 1; id <= 30; ++id)
            Report(window, Task(id, 3));
        QTRY_COMPARE(window.Tasks().size(), 30);
        const QMap<int, QPair<QString, QString>> shown = {
            {1, {QStringLiteral("2025-12-15 04:01:00"), QStringLiteral("2025-12-15 04:02:00")}},
            {30, {QStringLiteral("2025-12-15 04:30:00"), QStringLiteral("2025-12-15 04:31:00")}},
        };
        for (const DownloadTaskItem& item : window.Tasks()) {
            QVERIFY(!item.strStartTime.isEmpty() && !item.strEndTime.isEmpty());
            if (shown.contains(item.task.nTaskId)) {
                QCOMPARE(item.strStartTime, shown.value(item.task.nTaskId).first);
                QCOMPARE(item.strEndTime, shown.value(item.task.nTaskId).second);
            }
        }
        window.slotSwitchWindows(window.StateList()->item(1));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        SimControl::ClearCallLog();
        Report(window, Task(7, 3, 5));
        QTRY_COMPARE(window.Tasks().at(30 - 7).task.nProgress, 5);
        window.Table()->viewport()->grab();
        for (const char* op : {"GetSysConfig", "DevGetTimeCfg", "GetChnInfo"})
            QVERIFY2(Calls(op) == 0, op);

        // A report that moves the task's times shows the new ones.
        CDownloadTaskBean moved = Task(7, 3, 5);
        moved.nStartTime += 3600;
        moved.nEndTime += 7200;
        Report(window, moved);
        const QString start = QStringLiteral("2025-12-15 05:07:00");
        QTRY_COMPARE(window.Tasks().at(30 - 7).strStartTime, start);
        QCOMPARE(window.Tasks().at(30 - 7).strEndTime, QStringLiteral("2025-12-15 06:08:00"));
        for (const DownloadTaskItem& item : window.Shown())
            if (item.task.nTaskId == 7)
                QCOMPARE(item.strStartTime, start);
    }

    // A task the service would not stop or clear keeps its row and the
    // reason is shown; one the service no longer knows goes.
    void refusedStopOrClearKeepsTheRow_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("failingOp");
        QTest::addColumn<bool>("viaBulkButton");
        QTest::addColumn<bool>("kept");
        QTest::newRow("delete done, clear refused") << int(DOWNLOAD_STATE_DONE) << "AvRecordDownloadTaskClear" << false << true;
        QTest::newRow("delete waiting, stop refused") << int(DOWNLOAD_STATE_WAITING) << "BatchTaskStop" << false << true;
        QTest::newRow("delete waiting, clear refused") << int(DOWNLOAD_STATE_WAITING) << "AvRecordDownloadTaskClear" << false << true;
        QTest::newRow("bulk clear refused") << int(DOWNLOAD_STATE_DONE) << "AvRecordDownloadTaskClear" << true << true;
        QTest::newRow("delete, task unknown to the service") << int(DOWNLOAD_STATE_DONE) << QString() << false << false;
        QTest::newRow("bulk clear, task unknown to the service") << int(DOWNLOAD_STATE_DONE) << QString() << true << false;
    }

    void refusedStopOrClearKeepsTheRow()
    {
        QFETCH(int, state);
        QFETCH(QString, failingOp);
        QFETCH(bool, viaBulkButton);
        QFETCH(bool, kept);
        QObject sink;
        QStringList notes;
        PopInfo::GetInstance()->SetIntervalForTest(5);
        connect(PopInfo::GetInstance(), &PopInfo::already_show_msg, &sink,
                [&notes](PopMsg& msg) { notes << msg.strText; });
        TaskWindow window;
        // Listed when created (waiting), then reported in their state.
        for (int id : {4, 5})
            Report(window, Task(id, DOWNLOAD_STATE_WAITING));
        QTRY_COMPARE(window.Tasks().size(), 2);
        Report(window, Task(4, DOWNLOAD_STATE_DONE));
        Report(window, Task(5, state));
        QTRY_COMPARE(window.Tasks().first().task.nState, state);
        for (int row = 0; row < window.StateList()->count(); ++row)
            if (window.StateList()->item(row)->type() == state)
                window.slotSwitchWindows(window.StateList()->item(row));
        window.Model()->Check(5);
        QTRY_VERIFY(!notes.isEmpty()); // the task messages of the reports
        notes.clear();
        if (!failingOp.isEmpty())
            SimControl::FailNext(failingOp.toStdString(), SVC_ERR_SERVER_BUSY);
        if (viaBulkButton)
            window.BulkButton()->click();
        else
            window.slotDelete();
        QList<int> ids;
        for (const DownloadTaskItem& item : window.Tasks())
            ids << item.task.nTaskId;
        QCOMPARE(ids, kept ? (QList<int>{5, 4}) : QList<int>{4});
        if (kept)
            QTRY_VERIFY_WITH_TIMEOUT(notes.contains(QStringLiteral("Server busy.")), 20000);
        else
            QVERIFY(!notes.contains(QStringLiteral("Server busy.")));
        SimControl::ClearFaults();
    }

    // The header's box checks the tasks shown; the marks stay with their
    // tasks while another state is shown, the box following the rows shown,
    // and the bulk button acts on them.
    void marksStayWithTheirTasks()
    {
        TaskWindow window;
        QAbstractItemModelTester tester(window.Model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        for (int id = 1; id <= 3; ++id)
            Report(window, Task(id, 3));
        Report(window, Task(3, 2)); // stopped
        QTRY_COMPARE(window.StateList()->item(2)->text(), QStringLiteral("Stopped (1)"));
        window.slotSwitchWindows(window.StateList()->item(1));
        QCOMPARE(window.Model()->rowCount(), 2);
        emit window.Table()->horizontalHeader()->sectionPressed(0);
        QCOMPARE(window.Model()->Checked(), (QList<qint64>{2, 1}));
        QVERIFY(window.Table()->HeaderEx()->IsChecked());

        window.slotSwitchWindows(window.StateList()->item(2));
        QVERIFY(!window.Model()->IsAllChecked());
        QVERIFY(!window.Table()->HeaderEx()->IsChecked());
        QCOMPARE(window.Model()->index(0, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
        window.slotSwitchWindows(window.StateList()->item(1));
        QVERIFY(window.Table()->HeaderEx()->IsChecked());
        for (int row = 0; row < 2; ++row)
            QCOMPARE(window.Model()->index(row, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));

        SimControl::ClearCallLog();
        window.BulkButton()->click();
        QCOMPARE(Calls("BatchTaskStop"), 2);
        QVERIFY(window.Model()->Checked().isEmpty());
    }

    // Play opens a file URL of the download folder only; a path the service
    // reports elsewhere is refused.
    void playOpensOnlyTheDownloadFolder()
    {
        CRecordParam param;
        QCOMPARE(CServiceManager::GetInstance()->GetSysConfig(SYS_CFG_RECORD, &param), 0);
        const QString folder = TestEnv::DataDir() + QStringLiteral("Download");
        QVERIFY(QDir().mkpath(folder));
        QFile file(folder + QStringLiteral("/clip one.mp4"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("x");
        file.close();
        QTemporaryDir elsewhere;
        QFile outside(elsewhere.path() + QStringLiteral("/clip.mp4"));
        QVERIFY(outside.open(QIODevice::WriteOnly));
        outside.close();

        QList<QUrl> opened;
        auto previous = TaskWindow::UrlOpener();
        TaskWindow::UrlOpener() = [&](const QUrl& url) {
            opened << url;
            return true;
        };
        TaskWindow window;
        CDownloadTaskBean inside = Task(1, 3);
        CDownloadTaskBean other = Task(2, 3);
        Report(window, inside);
        Report(window, other);
        QTRY_COMPARE(window.Tasks().size(), 2);
        inside.nState = other.nState = 1;
        inside.strFolder = folder;
        inside.strFileName = QStringLiteral("clip one.mp4");
        other.strFolder = elsewhere.path();
        other.strFileName = QStringLiteral("clip.mp4");
        Report(window, inside);
        Report(window, other);
        QTRY_COMPARE(window.StateList()->item(3)->text(), QStringLiteral("Completed (2)"));
        window.slotSwitchWindows(window.StateList()->item(3));

        window.Model()->SetChecked({1});
        window.slotPlay();
        QCOMPARE(opened, (QList<QUrl>{QUrl::fromLocalFile(QFileInfo(file).canonicalFilePath())}));
        QVERIFY(opened.first().isLocalFile());
        window.Model()->SetChecked({2});
        window.slotPlay();
        QCOMPARE(opened.size(), 1);
        TaskWindow::UrlOpener() = previous;

        // With the desktop's own opener: no player installed is "Failed to
        // open." on screen, not only the opener's complaint on stderr.
        DesktopFixture desktop;
        QVERIFY(desktop.InstallMimeTypes());
        QObject sink;
        QStringList notes;
        PopInfo::GetInstance()->SetIntervalForTest(5);
        connect(PopInfo::GetInstance(), &PopInfo::already_show_msg, &sink, [&notes](PopMsg& msg) { notes << msg.strText; });
        window.Model()->SetChecked({1});
        window.slotPlay();
        QTRY_VERIFY(notes.contains(QStringLiteral("Failed to open.")));
        QVERIFY(desktop.opened.isEmpty());
        QVERIFY(desktop.Write(QStringLiteral("sys1/applications/player.desktop"),
                              "[Desktop Entry]\nType=Application\nExec=player %f\nMimeType=video/mp4;\n"));
        notes.clear();
        window.slotPlay();
        QCOMPARE(desktop.opened, (QList<QUrl>{QUrl::fromLocalFile(QFileInfo(file).canonicalFilePath())}));
        QVERIFY(!notes.contains(QStringLiteral("Failed to open.")));
    }

    // Batch configuration: 64-bit device ids keep their rows; results land
    // on the row of their device; the task row sums up.
    void batchConfigurationTree()
    {
        TaskWindow window;
        const long long far = (5LL << 32) | 3; // a device id beyond 32 bits
        std::list<long long> devices{far, (6LL << 32) | 3, (7LL << 32) | 3};
        CEventBean started(SVC_EVENT_BACKGROUND_TASK, 9, reinterpret_cast<long long>(&devices), 2);
        QVERIFY(TestEvents::Raise(EVENT_GROUP_TASK, started));
        TaskTreeItem* root = window.TreeModel()->GetRootItem();
        QTRY_COMPARE(root->ChildCount(), 1);
        TaskTreeItem* task = root->Child(0);
        QCOMPARE(task->ChildCount(), 3);
        QCOMPARE(task->Child(0)->lDevId, far);
        QCOMPARE(task->Child(0)->strStatus, QStringLiteral("Waiting"));

        auto result = [&](long long dev, int code) {
            CNewSubRecplanBean r;
            r.nBatchId = 9;
            r.lDevId = dev;
            r.nResult = code;
            CEventBean e(SVC_EVENT_BACKGROUND_TASK, 9, reinterpret_cast<long long>(&r), 3);
            QVERIFY(TestEvents::Raise(EVENT_GROUP_TASK, e));
        };
        result(far, 0);
        result((6LL << 32) | 3, 2);
        result((9LL << 32) | 3, 0); // no such row: nothing changes
        QTRY_COMPARE(task->Child(1)->nState, 2);
        QCOMPARE(task->Child(0)->strStatus, QStringLiteral("Succeeded."));
        int average = 0, succeeded = 0;
        bool pending = false;
        UpgradeDelegate::TaskSummary(*task, average, succeeded, pending);
        QCOMPARE(average, 66);
        QVERIFY(pending);
        result((7LL << 32) | 3, 0);
        QTRY_COMPARE(task->Child(2)->nState, 0);
        UpgradeDelegate::TaskSummary(*task, average, succeeded, pending);
        QCOMPARE(average, 100);
        QVERIFY(!pending);
        QCOMPARE(succeeded, 2);
        QAbstractItemModelTester tester(window.TreeModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The schedule copies are the session's: gone at its end.
        window.EndSession();
        QCOMPARE(root->ChildCount(), 0);
        QCOMPARE(window.TreeModel()->rowCount(), 0);
    }

    // A schedule copy goes to cameras of one recorder: each row is named by
    // its camera, not by the model and address every row shares.
    void batchRowsAreNamedByCamera()
    {
        TaskWindow window;
        const long long nvr = TestEnv::DeviceId("NVR Building A");
        const long long first = TestEnv::ChannelId(nvr, 0, 1), second = TestEnv::ChannelId(nvr, 0, 2);
        std::list<long long> cameras{first, second};
        CEventBean started(SVC_EVENT_BACKGROUND_TASK, 11, reinterpret_cast<long long>(&cameras), 2);
        QVERIFY(TestEvents::Raise(EVENT_GROUP_TASK, started));
        TaskTreeItem* root = window.TreeModel()->GetRootItem();
        QTRY_COMPARE(root->ChildCount(), 1);
        TaskTreeItem* task = root->Child(0);
        QCOMPARE(task->ChildCount(), 2);
        QStringList names;
        for (long long id : cameras) {
            CChannelBean chn;
            QCOMPARE(CServiceManager::GetInstance()->GetChnInfo(id, chn), 0);
            names << QString::fromUtf8(chn.strChnName.c_str());
        }
        QCOMPARE(task->Child(0)->strName, names.at(0));
        QCOMPARE(task->Child(1)->strName, names.at(1));
        QVERIFY(names.at(0) != names.at(1));
    }
};

CORVANE_TEST(TestTaskWindow)
#include "tst_taskwindow.moc"
