// The vehicle monitoring task tab over the real service: tasks added,
// switched, edited and deleted through the tab, each followed by the
// progress poll, which also ends on a time-out or when the operator closes
// it; the task dialogs' checks; picking a library or up to 32 vehicles; and
// the make picker.
#include "answermodal.h"
#include "testcodes.h"
#include "testenv.h"
#include "testmain.h"

#include "widgets/pop_info.h"
#include "framework/mymessagbox.h"
#include "framework/progressbardialog.h"
#include "framework/treemodel.h"
#include "framework/searchedit.h"
#include "framework/treeviewex.h"
#include "vehicle/vehicle_carlogo.h"
#include "vehicle/vehicle_configdlg.h"
#include "vehicle/vehicle_configform.h"
#include "vehicle/vehicle_configsel.h"
#include "vehicle/vehicle_libform.h"
#include "vehicle/vehicle_libmodel.h"
#include "vehicle/vehicleform.h"
#include "widgets/custombasecombobox.h"
#include "widgets/customedit.h"

#include "ServiceManager.h"
#include "SimControl.h"
#include "SvcResult.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTableWidget>
#include <QtTest/QtTest>

namespace VehicleTaskUiTests {

// Gives the one service instance that both the tab and these tests work on, so a test can change
// or read the stored state behind the tab's back and compare it with what is shown.
CServiceManager* TaskSvc()
{
    return CServiceManager::GetInstance();
}

// Finds a library's id by its exact name, so the tests need no fixed ids. Answers -1 when no
// library has that name.
long long LibraryId(const std::string& strName)
{
    std::list<CVehicleLibInfo> libs;
    // qFail marks the running test as failed but does not leave this function, so the lookup goes
    // on with whatever the list holds. The service helpers below do the same.
    if (const int rc = TaskSvc()->VehicleGetAllLib(libs); rc != 0)
        QTest::qFail(qPrintable(QStringLiteral("VehicleGetAllLib answered %1").arg(rc)), __FILE__, __LINE__);
    for (const CVehicleLibInfo& l : libs)
        if (l.strName == strName)
            return l.lLibId;
    return -1;
}

// Reads a library in a single page of 1000. That is the whole content only while a library holds
// no more than that; the largest one listed in these tests has 40.
QList<CVehicleInfo> VehiclesOf(long long lLibId)
{
    CAlarmQueryCond cond;
    cond.nPageSize = 1000;
    int total = 0;
    std::list<CVehicleInfo> list;
    if (const int rc = TaskSvc()->VehicleQueryLib(cond, lLibId, total, list); rc != 0)
        QTest::qFail(qPrintable(QStringLiteral("VehicleQueryLib answered %1").arg(rc)), __FILE__, __LINE__);
    return QList<CVehicleInfo>(list.begin(), list.end());
}

// Asks the service anew on each call, so the answer is the stored tasks and not what the table
// shows. The life cycle test relies on a new task coming last.
std::list<CVehicleTaskInfo> Tasks()
{
    std::list<CVehicleTaskInfo> list;
    if (const int rc = TaskSvc()->VehicleGetTaskList(list); rc != 0)
        QTest::qFail(qPrintable(QStringLiteral("VehicleGetTaskList answered %1").arg(rc)), __FILE__, __LINE__);
    return list;
}

// Counts the logged calls of one operation. The log runs on until cleared, so a test calls
// ClearCallLog just before the steps it wants counted.
int Calls(const char* szOp)
{
    int n = 0;
    for (const SimControl::CallRecord& r : SimControl::CallLog())
        n += r.strOp == szOp ? 1 : 0;
    return n;
}

// The pop-up's notes and the questions asked (answered with `answer`).
struct TaskWatch : QObject
{
    QStringList notes;
    // One entry for each question box, its non-empty label texts joined with '|'. The size
    // therefore tells how often the operator was asked.
    QStringList asked;
    // Read when a box opens, not when the watch is made, so a test can change it between two
    // presses: 1 agrees and 0 declines.
    int answer = 1;
    TaskWatch()
    {
        PopInfo::GetInstance()->SetIntervalForTest(1);
        // The watch is the connection's context object, so Qt drops the connection when the watch
        // is destroyed and no note reaches a dead list.
        connect(PopInfo::GetInstance(), &PopInfo::already_show_msg, this, [this](PopMsg& m) { notes << m.strText; });
        // The responder stands in for the operator: its return value is the box's answer. It holds
        // a bare pointer to this watch, which is why the destructor has to take it out again.
        MyMessagBox::SetTestResponder([this](MyMessagBox* box) {
            QStringList texts;
            for (QLabel* label : box->findChildren<QLabel*>())
                if (!label->text().isEmpty())
                    texts << label->text();
            asked << texts.join(QLatin1Char('|'));
            return answer;
        });
    }
    ~TaskWatch() override { MyMessagBox::SetTestResponder(nullptr); }
    // Runs the event loop for up to three seconds until the text turns up. A note from earlier in
    // the test satisfies it at once, so a repeated note has to be counted in `notes` instead.
    bool Noted(const QString& strText)
    {
        return QTest::qWaitFor([&] { return notes.contains(strText); }, 3000);
    }
};

// The radio of the library row in a library list.
QRadioButton* LibraryRadio(VehicleConfigSelLib* pList, long long lLibId)
{
    // Each item carries its library id under Qt::UserRole, and the radio sits inside the item's
    // widget. A library that is not listed gives null, which callers use unchecked, so pass only
    // listed ids.
    QListWidget* list = pList->List();
    for (int row = 0; row < list->count(); ++row)
        if (list->item(row)->data(Qt::UserRole).toLongLong() == lLibId)
            return list->itemWidget(list->item(row))->findChild<QRadioButton*>();
    return nullptr;
}

// Takes the last label of each row, which reads as name and vehicle count, for example "Staff
// cars(26)".
QStringList LibraryRows(VehicleConfigSelLib* pList)
{
    QStringList rows;
    QListWidget* list = pList->List();
    for (int row = 0; row < list->count(); ++row) {
        const QList<QLabel*> labels = list->itemWidget(list->item(row))->findChildren<QLabel*>();
        rows << labels.last()->text();
    }
    return rows;
}

// Column 7 holds a row's buttons: 0 edits, 1 deletes, 2 switches the task on or off. value() turns
// an index past the end into null instead of asserting. Tests look the button up for each press,
// so no pointer has to outlive a table reload.
QPushButton* RowButton(VehicleConfigForm& form, int nRow, int nButton)
{
    QWidget* cell = form.Table()->cellWidget(nRow, 7);
    return cell ? cell->findChildren<QPushButton*>().value(nButton) : nullptr;
}

// The search hides rows in the tree while the model keeps them, so every top-level row of the
// model is checked against the view.
QStringList ShownMakes(VehicleCarLogoDlg* pDlg)
{
    QStringList shown;
    for (int row = 0; row < pDlg->Model()->rowCount(); ++row)
        if (!pDlg->Tree()->isRowHidden(row, QModelIndex()))
            shown << pDlg->Model()->index(row, 0).data().toString();
    return shown;
}

// Keeps the order of the list, so comparing the result also checks the order in which the vehicles
// are shown.
QStringList Plates(VehicleMonitorList* pList)
{
    QList<CVehicleInfo> list;
    pList->GetList(list);
    QStringList plates;
    for (const CVehicleInfo& v : list)
        plates << QString::fromStdString(v.strPlateNo);
    return plates;
}

} // namespace VehicleTaskUiTests

using VehicleTaskUiTests::TaskSvc;
using VehicleTaskUiTests::TaskWatch;

// Drives the task tab as an operator would and compares three things after each step: the table,
// the stored task, and the state of the poll timer and progress dialog. Each test begins with a
// fresh service and an admin session. The apply time set on the simulator decides how a poll ends:
// zero lets it finish, an hour leaves only time-out, cancelling or failure.
class TestVehicleTaskTab : public QObject
{
    Q_OBJECT
    QWidget m_host; // the notes' main window

private slots:
    // The pop-up is a singleton that outlives this test object, so the pointer to the host is
    // withdrawn in cleanupTestCase before the host is gone.
    void initTestCase() { PopInfo::GetInstance()->pMainFrame = &m_host; }
    void cleanupTestCase() { PopInfo::GetInstance()->pMainFrame = nullptr; }
    void init()
    {
        // The service is renewed before the login, as the session belongs to it. If either check
        // fails, Qt Test does not run the test function.
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
        // An apply that takes no time lets the poll finish by itself. Tests that need a lasting
        // poll raise this value afterwards.
        SimControl::SetVehicleTaskApplyMs(0);
    }
    void cleanup()
    {
        // Qt Test calls cleanup after a failed test too, so neither an hour-long apply time nor an
        // unused armed fault reaches the next test.
        SimControl::SetVehicleTaskApplyMs(-1);
        SimControl::ClearFaults();
    }

    // Add through the dialog, switch off, edit, delete: each change is
    // stored as the operator made it and ends with the progress dialog gone
    // and the table reloaded.
    void taskLifeCycle()
    {
        using namespace VehicleTaskUiTests;
        TaskWatch watch;
        VehicleConfigForm form;
        form.show();
        form.ReloadTaskList();
        // The count before the add is also the index of the row the new task gets: two tasks fill
        // rows 0 and 1, and the new one lands in row 2.
        const int row = form.Table()->rowCount(); // after the site's own tasks
        QCOMPARE(row, 2);
        const long long staff = LibraryId("Staff cars");

        // The handler has to be set before on_btnAdd_clicked, because that call opens the dialog
        // it is meant to answer.
        AnswerModal<VehicleConfigDialog>([staff](VehicleConfigDialog* dlg) {
            const VehicleTaskForm& f = dlg->Page()->Form();
            f.oNameEdit->setText(QStringLiteral("Staff at night"));
            // Markup typed as remarks must stay plain text: the stored record and the table cell
            // are both compared with the tags still in them.
            f.discript_textEdit->setPlainText(QStringLiteral("<b>not bold</b>"));
            LibraryRadio(f.selLib, staff)->setChecked(true);
            f.reasonBox->setCurrentIndex(3); // "Traffic Violation"
            // The slot is found by its name at run time. Renaming it would still compile, but the
            // press would then do nothing and the dialog would stay open.
            QMetaObject::invokeMethod(dlg, "on_btnOK_clicked");
        });
        form.on_btnAdd_clicked();
        // The row shows up with the reload that follows the poll, so by then the timer must be
        // stopped and the progress dialog gone.
        QTRY_COMPARE(form.Table()->rowCount(), row + 1);
        QVERIFY(!form.PollTimer()->isActive());
        QVERIFY(!form.Progress());
        CVehicleTaskInfo added = Tasks().back();
        QCOMPARE(added.strTaskName, std::string("Staff at night"));
        QCOMPARE(added.strRemarks, std::string("<b>not bold</b>"));
        QCOMPARE(added.lLibId, staff);
        // The stored cause is not the box's index: the item at index 3 is stored as 4.
        QCOMPARE(added.nCause, 4);
        QCOMPARE(added.nStatus, 1);
        // The handler entered no period, so the task carries the one the form supplies by itself.
        QCOMPARE(added.nStartTime, VehicleTaskForm::PeriodStart());
        QCOMPARE(added.nEndTime, VehicleTaskForm::PeriodEnd());
        QCOMPARE(form.Table()->item(row, 1)->text(), QStringLiteral("Staff at night"));
        QCOMPARE(form.Table()->item(row, 4)->text(), QStringLiteral("<b>not bold</b>"));
        QCOMPARE(form.Table()->item(row, 5)->text(), QStringLiteral("Match Alarm"));
        QCOMPARE(form.Table()->item(row, 6)->text(), QStringLiteral("In Use"));
        // Ties the row to the stored record by id, which also confirms that the last task in the
        // list is the one just added.
        QCOMPARE(form.TaskIdOfRow(row), added.lTaskId);
        // The row tells what the task watches.
        QCOMPARE(form.Table()->item(row, 1)->toolTip(), QStringLiteral("Staff at night\nLibrary: Staff cars"));

        // Switch off: the row reads "Not In Use" once the poll has ended.
        RowButton(form, row, 2)->click();
        QTRY_COMPARE(form.Table()->item(row, 6)->text(), QStringLiteral("Not In Use"));
        // The button names the action it would take next, so a task that is off offers "Enable".
        QCOMPARE(RowButton(form, row, 2)->toolTip(), QStringLiteral("Enable"));

        // Edit: shown as stored, written back whole, still switched off.
        AnswerModal<VehicleConfigModifyDlg>([](VehicleConfigModifyDlg* dlg) {
            const VehicleTaskForm& f = dlg->Form();
            QCOMPARE(f.oNameEdit->text(), QStringLiteral("Staff at night"));
            QCOMPARE(f.reasonBox->currentText(), QStringLiteral("Traffic Violation"));
            QVERIFY(f.radioLib->isChecked());
            // click() is used rather than setChecked() because it goes the way of a real press and
            // also emits clicked().
            f.RadioNoMatch->click();
            QVERIFY(f.reasonBox->isHidden());
            QMetaObject::invokeMethod(dlg, "on_btnok_clicked");
        });
        RowButton(form, row, 0)->click();
        QTRY_COMPARE(form.Table()->item(row, 5)->text(), QStringLiteral("Not Match Alarm"));
        CVehicleTaskInfo edited;
        // Read by id, so the checks see the stored record whole. The status must still be 0, since
        // an edit may not switch a task back on, and alarm type 1 is "Not Match Alarm".
        QCOMPARE(TaskSvc()->VehicleGetTaskInfo(added.lTaskId, edited), 0);
        QCOMPARE(edited.nStatus, 0);
        QCOMPARE(edited.nAlarmType, 1);
        QCOMPARE(edited.lLibId, staff);

        // Delete: asked first; "No" keeps it, "Yes" removes it.
        watch.answer = 0;
        RowButton(form, row, 1)->click();
        QCOMPARE(watch.asked.size(), 1);
        // Declining leaves all three tasks stored: the two that were there and the added one.
        QCOMPARE(int(Tasks().size()), row + 1);
        watch.answer = 1;
        RowButton(form, row, 1)->click();
        QTRY_COMPARE(form.Table()->rowCount(), row);
        QCOMPARE(int(Tasks().size()), row);
    }

    void deleteCheckedRows()
    {
        TaskWatch watch;
        VehicleConfigForm form;
        form.ReloadTaskList();
        form.checkAll(1); // only the check column's header acts
        // The first column holds a check box as a cell widget. The pointer is used only before the
        // delete, because the reload empties the table.
        auto* box = qobject_cast<QCheckBox*>(form.Table()->cellWidget(0, 0));
        QVERIFY(box && !box->isChecked());
        form.on_btnDel_clicked();
        QVERIFY(watch.Noted(QStringLiteral("Please select at least one monitoring task.")));
        QVERIFY(watch.asked.isEmpty());
        // Column 0 is the check column, so this checks every row, and the next press deletes both
        // tasks with the watch's default answer of 1.
        form.checkAll(0);
        QVERIFY(box->isChecked());
        form.on_btnDel_clicked();
        QTRY_COMPARE(form.Table()->rowCount(), 0);
        QVERIFY(VehicleTaskUiTests::Tasks().empty());
        // An empty table: nothing to say.
        const int notes = watch.notes.size();
        form.on_btnDel_clicked();
        QCOMPARE(watch.notes.size(), notes);
    }

    // The poll ends when the apply never finishes: the operator is told,
    // and the tables reload.
    void pollTimesOut()
    {
        TaskWatch watch;
        // The apply takes an hour and the poll may last 1.5 seconds, so only the time-out can end
        // it.
        SimControl::SetVehicleTaskApplyMs(3600 * 1000);
        VehicleConfigForm form;
        form.show();
        form.ReloadTaskList();
        form.SetPollTimeoutMs(1500);
        CVehicleTaskInfo task = VehicleTaskUiTests::Tasks().front();
        task.nStatus = 0;
        // The change goes straight to the service, so the tab starts no poll of its own and the
        // test can start one by hand for the same task.
        QCOMPARE(TaskSvc()->VehicleModifyTaskInfo(task), 0);
        QElapsedTimer clock;
        clock.start();
        form.OnStartProgress(QStringLiteral("x"), task.lTaskId); // returns once the poll has ended
        // Shows that the poll used its whole time and did not end early for another reason.
        QVERIFY(clock.elapsed() >= 1500);
        QVERIFY(watch.Noted(QStringLiteral("The monitoring task was not applied in time.")));
        QVERIFY(!form.PollTimer()->isActive());
        QVERIFY(!form.Progress());
        // The table was loaded before the change, so only a reload can alter this cell. The new
        // status is stored even though applying it never finished.
        QTRY_COMPARE(form.Table()->item(0, 6)->text(), QStringLiteral("Not In Use"));
    }

    // The operator may stop watching: Cancel and the title bar's close end
    // the dialog and the poll; the next change reuses the dialog.
    void progressCanBeCancelledAndClosed()
    {
        SimControl::SetVehicleTaskApplyMs(3600 * 1000);
        VehicleConfigForm form;
        form.show();
        // The finding is kept and checked after the call. A QVERIFY inside the handler would
        // return from it on failure before Cancel is pressed, and the dialog would stay up.
        bool cancelShown = false;
        AnswerModal<ProgressBarDialog>([&cancelShown](ProgressBarDialog* dlg) {
            auto* cancel = dlg->findChild<QPushButton*>(QStringLiteral("btnCancel"));
            cancelShown = cancel && cancel->isVisible();
            cancel->click();
        });
        form.OnStartProgress(QStringLiteral("x"), 1);
        QVERIFY(cancelShown);
        QVERIFY(!form.PollTimer()->isActive());
        // After a cancel the form still has its dialog, unlike after a time-out or a failed poll,
        // where Progress() is null. The QPointer turns null if the dialog is deleted, so the
        // comparison at the end cannot be met by a new dialog at the same address.
        QPointer<ProgressBarDialog> first = form.Progress();
        QVERIFY(first);
        AnswerModal<ProgressBarDialog>([](ProgressBarDialog* dlg) { dlg->OnCloseWindow(); });
        form.OnStartProgress(QStringLiteral("y"), 2);
        QVERIFY(!form.PollTimer()->isActive());
        QCOMPARE(form.Progress(), first.data());
    }

    // A failed poll ends the dialog with the service's error.
    void pollFailure()
    {
        TaskWatch watch;
        SimControl::SetVehicleTaskApplyMs(3600 * 1000);
        // The vehicle tab's poll asks for progress through this operation, so the fault has to
        // carry this name. With an hour-long apply, the failure is what ends the poll.
        SimControl::FailNext("FaceGetTaskProgress", SVC_ERR_DB_OPERATION_FAILED);
        VehicleConfigForm form;
        form.show();
        form.OnStartProgress(QStringLiteral("x"), 1);
        QVERIFY(!form.Progress());
        QVERIFY(!form.PollTimer()->isActive());
        // One note for one failure: the poll must not report the error again on a later tick.
        QTRY_COMPARE(watch.notes.size(), 1);
    }

    // Edit after a failed read: the defaults show and nothing is written.
    void editAfterFailedLoadSendsNothing()
    {
        TaskWatch watch;
        const CVehicleTaskInfo task = VehicleTaskUiTests::Tasks().front();
        // Armed before the dialog is built, because the constructor itself reads the task. Only
        // the next call fails, so the read at the end of the test works again.
        SimControl::FailNext("VehicleGetTaskInfo", SVC_ERR_DB_OPERATION_FAILED);
        VehicleConfigModifyDlg dlg(task.lTaskId);
        QVERIFY(!dlg.Loaded());
        QTRY_COMPARE(watch.notes.size(), 1);
        QVERIFY(dlg.Form().oNameEdit->text().isEmpty());
        // A name is entered so that the check for an empty name cannot be what holds the write
        // back.
        dlg.Form().oNameEdit->setText(QStringLiteral("Overwritten"));
        SimControl::ClearCallLog();
        dlg.on_btnok_clicked();
        QCOMPARE(VehicleTaskUiTests::Calls("VehicleModifyTaskInfo"), 0);
        QCOMPARE(dlg.result(), int(QDialog::Rejected));
        CVehicleTaskInfo stored;
        QCOMPARE(TaskSvc()->VehicleGetTaskInfo(task.lTaskId, stored), 0);
        QCOMPARE(stored.strTaskName, task.strTaskName);
    }

    // The tab is there for those who set tasks up.
    void tabByPermission()
    {
        VehicleForm page;
        page.InitPage();
        // Admin sees all five tabs. The later InitPage on the same page must build the tabs anew
        // for the operator, bringing the count down to two.
        QCOMPARE(page.Tabs()->count(), 5);
        QCOMPARE(page.Tabs()->tabText(1), QStringLiteral("Monitoring Task"));
        QCOMPARE(page.TaskPage()->Table()->rowCount(), 2);
        QCOMPARE(TaskSvc()->SessionLogout(), 0);
        QCOMPARE(TestEnv::Login("operator"), 0);
        // Pass-through records alone: the library and that tab.
        SimControl::SetPermissionOverride(USER_PERM_VEHICLE_FIRST + 1, true);
        page.InitPage();
        QCOMPARE(page.Tabs()->count(), 2);
        QCOMPARE(page.Tabs()->tabText(1), QStringLiteral("Pass-Thru Records"));
        // cleanup() resets the apply time and the faults but not the permission overrides, so the
        // test clears them itself.
        SimControl::ClearPermissionOverrides();
    }
};

// Builds the dialogs and their parts directly, without the tab, and mostly calls their slots by
// hand. No progress poll runs here, so the apply time is left alone.
class TestVehicleTaskDialogs : public QObject
{
    Q_OBJECT
    QWidget m_host; // the notes' main window

private slots:
    void initTestCase() { PopInfo::GetInstance()->pMainFrame = &m_host; }
    void cleanupTestCase() { PopInfo::GetInstance()->pMainFrame = nullptr; }
    void init()
    {
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
    }

    // The add page refuses what it cannot send, before any service call.
    void addPageChecks()
    {
        using namespace VehicleTaskUiTests;
        TaskWatch watch;
        VehicleConfigDialog dlg;
        const VehicleTaskForm& f = dlg.Page()->Form();
        SimControl::ClearCallLog();
        dlg.on_btnOK_clicked();
        QVERIFY(watch.Noted(QStringLiteral("Please enter a task name.")));
        // Three spaces count as a name: the check moves on to the missing library, and the name is
        // later handed over untrimmed.
        f.oNameEdit->setText(QStringLiteral("   "));
        dlg.on_btnOK_clicked();
        QVERIFY(watch.Noted(QStringLiteral("Please select at least one vehicle library or one vehicle.")));
        f.radioVehicle->click();
        QCOMPARE(f.stackedWidget->currentIndex(), 1);
        dlg.on_btnOK_clicked();
        // The same note was already shown for the libraries, so Noted() would pass at once.
        // Counting two shows that the vehicle page refused as well.
        QTRY_COMPARE(watch.notes.count(QStringLiteral("Please select at least one vehicle library or one vehicle.")), 2);
        QCOMPARE(Calls("VehicleAddTaskInfo"), 0);

        // A library checked, then the vehicles and back: listed again with
        // none checked.
        f.radioLib->click();
        LibraryRadio(f.selLib, LibraryId("Blacklist"))->setChecked(true);
        f.radioVehicle->click();
        f.radioLib->click();
        // The radio is looked up again because going back to the libraries rebuilds the list, and
        // an earlier pointer could belong to a row that is gone.
        QVERIFY(!LibraryRadio(f.selLib, LibraryId("Blacklist"))->isChecked());

        // Not match hides the cause, and the record keeps its own.
        f.RadioNoMatch->click();
        // The dialog is never shown, so isVisible() would be false in any case. isHidden() tells
        // whether the widget itself was hidden.
        QVERIFY(f.reasonBox->isHidden() && f.labelCause->isHidden());
        // The rebuild above dropped the pick, so a library is checked again before the page is
        // read.
        LibraryRadio(f.selLib, LibraryId("Blacklist"))->setChecked(true);
        CVehicleTaskInfo task;
        QVERIFY(dlg.Page()->GetTaskInfo(task));
        QCOMPARE(task.nCause, CVehicleTaskInfo().nCause);
        QCOMPARE(task.nAlarmType, 1);
        // A task that has not been stored yet has the id -1.
        QCOMPARE(task.lTaskId, -1LL);
        QCOMPARE(task.strTaskName, std::string("   "));
    }

    // The edit dialog shows a vehicle task by plate and a stored cause
    // outside the list as no item; writing it back gives 65535.
    void editShowsStoredTask()
    {
        using namespace VehicleTaskUiTests;
        const QList<CVehicleInfo> staff = VehiclesOf(LibraryId("Staff cars"));
        CVehicleTaskInfo task;
        task.strTaskName = "Three cars";
        task.nStartTime = VehicleTaskForm::PeriodStart();
        task.nEndTime = VehicleTaskForm::PeriodEnd();
        task.nAlarmType = 1;
        // Library 0 marks a task that watches single vehicles, which are then listed in
        // mapVehicles.
        task.lLibId = 0;
        for (int i : {2, 0, 1})
            task.mapVehicles[staff[i].lVehicleId] = "";
        // The add writes the new task's id back into the record, and the dialog below is opened
        // with it.
        QCOMPARE(TaskSvc()->VehicleAddTaskInfo(task), 0);
        VehicleConfigModifyDlg dlg(task.lTaskId);
        const VehicleTaskForm& f = dlg.Form();
        QVERIFY(f.radioVehicle->isChecked());
        QCOMPARE(f.stackedWidget->currentIndex(), 1);
        QVERIFY(f.reasonBox->isHidden());
        QStringList expected;
        // The expected plates follow the order of the map and not the 2, 0, 1 in which the
        // vehicles were put in, because Plates() compares order as well.
        for (const auto& v : task.mapVehicles)
            for (const CVehicleInfo& s : staff)
                if (s.lVehicleId == v.first)
                    expected << QString::fromStdString(s.strPlateNo);
        QCOMPARE(Plates(f.selVehicle->MonitorList()), expected);
        f.RadioMatch->click();
        QVERIFY(!f.reasonBox->isHidden());
        // The record kept its default cause, for which the box has no item, so nothing is selected
        // when the box comes into view.
        QCOMPARE(f.reasonBox->currentIndex(), -1);
        dlg.on_btnok_clicked();
        CVehicleTaskInfo stored;
        QCOMPARE(TaskSvc()->VehicleGetTaskInfo(task.lTaskId, stored), 0);
        // An index of -1 is stored as 0xFFFF, which is 65535.
        QCOMPARE(stored.nCause, 0xFFFF);
        QCOMPARE(stored.nAlarmType, 0);
        QCOMPARE(stored.nVehicleCount, 3);
    }

    // Only libraries that hold vehicles are offered; the stored choice comes
    // back on every rebuild.
    void libraryList()
    {
        using namespace VehicleTaskUiTests;
        CVehicleLibInfo empty;
        empty.strName = "Empty";
        QCOMPARE(TaskSvc()->VehicleAddLib(empty), 0);
        VehicleConfigSelLib list;
        QCOMPARE(LibraryRows(&list), (QStringList{"Root Library(40)", "Staff cars(26)", "Blacklist(8)"}));
        const long long staff = LibraryId("Staff cars");
        const long long black = LibraryId("Blacklist");
        // Starts at -1 so that the 0 below proves the list wrote it: no library checked means no
        // vehicles.
        int count = -1;
        list.GetVehicleCount(count);
        QCOMPARE(count, 0);
        list.SetSelectedLib(staff);
        // Qt makes radio buttons exclusive only among children of one parent. These sit in
        // separate row widgets, so the list itself has to see that checking one clears the other.
        LibraryRadio(&list, black)->setChecked(true);
        QVERIFY(!LibraryRadio(&list, staff)->isChecked());
        list.GetVehicleCount(count);
        QCOMPARE(count, 8);
        // Neither 0 nor -1 names a library. Both leave the checked radio and the remembered choice
        // as they are.
        list.SetSelectedLib(0);
        list.SetSelectedLib(-1);
        QVERIFY(LibraryRadio(&list, black)->isChecked());
        // A rebuild goes back to the library last given to SetSelectedLib, here the staff cars,
        // and not to the one checked by hand since.
        list.RefreshLibList();
        QVERIFY(LibraryRadio(&list, staff)->isChecked());
        CVehicleTaskInfo task;
        list.GetTaskInfo(task);
        QCOMPARE(task.lLibId, staff);
    }

    // Merging picks: each vehicle once, never past 32, all or nothing.
    void mergeVehicles_data()
    {
        QTest::addColumn<int>("listed");
        QTest::addColumn<QList<int>>("checked");
        QTest::addColumn<bool>("merged");
        QTest::addColumn<int>("count");
        // 30 and 3 would make 33, so nothing is merged and the list stays at 30; it is not filled
        // up to 32.
        QTest::newRow("30 and 3 new") << 30 << QList<int>{30, 31, 32} << false << 30;
        QTest::newRow("30 and 2 new") << 30 << QList<int>{30, 31} << true << 32;
        // A full list still accepts picks it already holds, because they add nothing.
        QTest::newRow("already listed") << 32 << QList<int>{0, 5} << true << 32;
        QTest::newRow("checked twice") << 0 << QList<int>{3, 3} << true << 1;
        // The limit applies to the resulting list and not to the number added, so 33 listed
        // vehicles are refused even with no picks.
        QTest::newRow("nothing checked, 33 listed") << 33 << QList<int>{} << false << 33;
    }
    void mergeVehicles()
    {
        QFETCH(int, listed);
        QFETCH(QList<int>, checked);
        const auto vehicle = [](int n) {
            CVehicleInfo v;
            // Ids start at 2^32, beyond 32 bits, so a comparison that cut one side to an int would
            // no longer find the duplicates.
            v.lVehicleId = 0x100000000LL + n;
            return v;
        };
        QList<CVehicleInfo> list;
        for (int i = 0; i < listed; ++i)
            list << vehicle(i);
        QList<CVehicleInfo> picks;
        for (int n : checked)
            picks << vehicle(n);
        // The merge works on `list` in place, and QTEST compares each result with the named column
        // of the current data row.
        QTEST(VehicleSelMemberDlg::MergeVehicles(list, picks, VehicleUi::kMaxTaskVehicles), "merged");
        QTEST(list.size(), "count");
    }

    // The pick dialog: checked members move across; past 32 nothing moves
    // and the checks stay; OK with checks not moved asks; Cancel keeps the
    // page's list as it was.
    void pickVehicles()
    {
        using namespace VehicleTaskUiTests;
        TaskWatch watch;
        VehicleConfigSelVehicle page;
        const QList<CVehicleInfo> root = VehiclesOf(1);
        // 31 listed, none of them on the library's first page.
        page.MonitorList()->SetList(root.mid(root.size() - 31));
        AnswerModal<VehicleSelMemberDlg>([&watch, root](VehicleSelMemberDlg* dlg) {
            VehicleLibForm* lib = dlg->LibForm();
            lib->OnQueryLib(1);
            QCOMPARE(lib->PageVehicles().first().lVehicleId, root[0].lVehicleId);
            lib->Model()->Check(root[0].lVehicleId);
            lib->Model()->Check(root[1].lVehicleId);
            // Two picks on top of 31 would make 33, so the whole add is refused. The checks stay,
            // which lets the same picks be tried again once there is room.
            dlg->on_btnAdd_clicked();
            QVERIFY(watch.Noted(QStringLiteral("Up to 32 vehicles are allowed.")));
            QList<CVehicleInfo> checked;
            lib->GetCheckedVehicles(checked);
            QCOMPARE(checked.size(), 2);
            QList<CVehicleInfo> list;
            dlg->GetList(list);
            QCOMPARE(list.size(), 31);
            // A press beside the delete button does nothing; the button
            // removes that vehicle only.
            QModelIndex first = dlg->MonitorList()->Model()->index(0, 0);
            dlg->MonitorList()->on_pushTreeItemButton(-1, first);
            // GetList replaces what the list held instead of appending, so one variable serves for
            // all the readings.
            dlg->GetList(list);
            QCOMPARE(list.size(), 31);
            dlg->MonitorList()->on_pushTreeItemButton(0, first);
            dlg->GetList(list);
            QCOMPARE(list.size(), 30);
            // The root library holds 40 vehicles, so the page started with 9 to 39. With number 9
            // deleted, the list begins at number 10, which is 40 - 30.
            QCOMPARE(list.first().lVehicleId, root[root.size() - 30].lVehicleId);
            dlg->on_btnAdd_clicked();
            dlg->GetList(list);
            QCOMPARE(list.size(), 32);
            QCOMPARE(list.last().lVehicleId, root[1].lVehicleId);
            // A successful add clears the checks, so the same vehicles are not counted as picks
            // still waiting to be moved.
            lib->GetCheckedVehicles(checked);
            QVERIFY(checked.isEmpty());
            dlg->on_btnCancel_clicked();
        });
        page.on_btnSelVehicle_clicked();
        int count = 0;
        page.GetVehicleCount(count);
        QCOMPARE(count, 31); // Cancel: unchanged

        AnswerModal<VehicleSelMemberDlg>([&watch](VehicleSelMemberDlg* dlg) {
            VehicleLibForm* lib = dlg->LibForm();
            lib->OnQueryLib(1);
            QModelIndex first = dlg->MonitorList()->Model()->index(0, 0);
            dlg->MonitorList()->on_pushTreeItemButton(0, first);
            // Checked but not added, which is the state that makes OK ask first. Declining keeps
            // the dialog open.
            lib->Model()->Check(lib->PageVehicles().first().lVehicleId);
            watch.answer = 0;
            dlg->on_btnOk_clicked();
            QCOMPARE(watch.asked.size(), 1);
            QVERIFY(dlg->isVisible());
            watch.answer = 1;
            dlg->on_btnOk_clicked();
        });
        page.on_btnSelVehicle_clicked();
        page.GetVehicleCount(count);
        // One vehicle was deleted from the 31, and the checked one was never moved, so agreeing
        // drops the check and leaves 30.
        QCOMPARE(count, 30);
        CVehicleTaskInfo task;
        page.GetTaskInfo(task);
        QCOMPARE(task.lLibId, 0LL);
        QCOMPARE(task.nVehicleCount, 30);
        // A vehicle is identified by its key alone, and the value beside it is left empty.
        QVERIFY(task.mapVehicles.begin()->second.empty());
    }
};

// Follows one make picker through choosing, reopening, cancelling and resetting, checking the make
// it reports and its button's text after each step.
class TestVehicleMakePicker : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
    }

    void chooseMake()
    {
        VehicleCarLogo picker;
        // Starts as "x" so that an empty result proves GetBrand wrote it.
        QString brand = QStringLiteral("x");
        picker.GetBrand(brand);
        QVERIFY(brand.isEmpty());
        QCOMPARE(picker.SelectButton()->text(), QStringLiteral("Select"));
        SimControl::ClearCallLog();

        // Lower case finds upper case; a keyword of nothing hides all.
        AnswerModal<VehicleCarLogoDlg>([](VehicleCarLogoDlg* dlg) {
            TreeModel* model = dlg->Model();
            QCOMPARE(model->rowCount(), 30);
            // The signal is emitted directly in place of typing, so the filter runs at once.
            emit dlg->Search()->input_changed(QStringLiteral("zzz"));
            QVERIFY(VehicleTaskUiTests::ShownMakes(dlg).isEmpty());
            emit dlg->Search()->input_changed(QStringLiteral("bm"));
            QCOMPARE(VehicleTaskUiTests::ShownMakes(dlg), QStringList{QStringLiteral("BMW")});
            // Items are found by their id, here the lower-case "bmw". GetBrand reports that id,
            // while the button shows the item's text "BMW".
            QVERIFY(model->SetCurItem(QVariant(QStringLiteral("bmw")), TREE_NODE_NONE));
            QVERIFY(!model->GetCurItem()->icon.isEmpty());
            dlg->on_btnOK_clicked();
        });
        picker.SelectButton()->click();
        picker.GetBrand(brand);
        QCOMPARE(brand, QStringLiteral("bmw"));
        QCOMPARE(picker.SelectButton()->text(), QStringLiteral("BMW"));

        // Opened again: the same dialog, its keyword kept; Cancel changes nothing.
        AnswerModal<VehicleCarLogoDlg>([](VehicleCarLogoDlg* dlg) {
            QCOMPARE(VehicleTaskUiTests::ShownMakes(dlg), QStringList{QStringLiteral("BMW")});
            QVERIFY(dlg->Model()->SetCurItem(QVariant(QStringLiteral("bmw")), TREE_NODE_NONE));
            dlg->on_btnCancel_clicked();
        });
        picker.SelectButton()->click();
        picker.GetBrand(brand);
        QCOMPARE(brand, QStringLiteral("bmw"));
        // The log was cleared before the first opening, so one call over two openings shows that
        // the list of makes is loaded once and kept with the dialog.
        QCOMPARE(VehicleTaskUiTests::Calls("VehicleGetCarLogoIdList"), 1);

        // "All" drops the chosen make: the brand is empty again and the button goes back to its
        // first text.
        picker.AllButton()->click();
        picker.GetBrand(brand);
        QVERIFY(brand.isEmpty());
        QCOMPARE(picker.SelectButton()->text(), QStringLiteral("Select"));
    }
};

// The classes use Q_OBJECT inside a .cpp file, so the .moc file included below has to come after
// their definitions.
CORVANE_TEST(TestVehicleTaskTab)
CORVANE_TEST(TestVehicleTaskDialogs)
CORVANE_TEST(TestVehicleMakePicker)

#include "tst_vehicletasks.moc"
