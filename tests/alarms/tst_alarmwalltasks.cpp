/*
 * Exercises wall tasks from storing them to linking them to alarms, through the real widgets
 * against a simulated service. The first class drives the task list inside the plan page:
 * deleting, editing, filtering and reloading. The second drives the tab that ties tasks to an
 * alarm source, alone and inside the plan dialog. Both start each test with a fresh service and an
 * admin login, then store tasks straight through the service, so a page must be created after the
 * tasks it should show or wait for the reload. Dialog answers are set up before the click that
 * opens the dialog.
 */
#include "alarmtest.h"
#include "testenv.h"
#include "testmain.h"

#include "framework/treemodel.h"
#include "alarmconfig/alarmtask_panel.h"
#include "alarmconfig/alarmconfig_linkaction.h"
#include "alarmconfig/alarmconfig_linkwall.h"
#include "alarmconfig/alarmconfig_walldlg.h"
#include "alarmconfig/alarmconfigdialog.h"
#include "alarmconfig/alarmconfigform.h"
#include "alarmconfig/alarmconfigwall.h"
#include "alarmconfig/alarmconfigsrclist.h"
#include "framework/mymessagbox.h"
#include "framework/tableviewex.h"
#include "widgets/customedit.h"

#include "answermodal.h"
#include "SimControl.h"
#include "SvcResult.h"

#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabWidget>

namespace WallTaskListTests {

using AlarmTest::Notes;
using AlarmTest::Svc;

// The ids lie above the 32-bit range: this one is 4294967297 and the next two follow it, so a wall
// id cut to int would no longer match.
const WALL_ID kLobby = (1LL << 32) + 1; // the site's walls, in the description's order
const WALL_ID kControlRoom = kLobby + 1;
const WALL_ID kCardWall = kLobby + 2;

// Returns the new task's id, or -1 when the service refuses it. The id is read from the same
// object that was passed in with -1, so the callers' checks for a value above 0 also prove that
// the service wrote it back.
long long StoreWallTask(const char* szName, WALL_ID lWallId)
{
    CVideoWallScene task;
    task.lTaskId = -1;
    task.lWallId = lWallId;
    task.strName = szName;
    return Svc()->AlarmAddTask(task) == 0 ? task.lTaskId : -1;
}

// Reads one column as display text, top to bottom. Rows hidden in the table are skipped, which is
// how the filter test sees the filter's effect although the model keeps its rows.
QStringList TaskCells(const AlarmConfigWall& list, int nColumn)
{
    QStringList out;
    for (int row = 0; row < list.Model()->rowCount(); ++row)
        if (!list.Table()->isRowHidden(row))
            out << list.Model()->data(list.Model()->index(row, nColumn), ModelEx::kTextRole).toString();
    return out;
}

// Ticks a task by its id. The position in Tasks() is used as the model row, so both must keep the
// same order. An id that is not in the list ticks nothing and reports nothing.
void CheckTask(AlarmConfigWall& list, long long lTaskId)
{
    for (int row = 0; row < list.Tasks().size(); ++row)
        if (list.Tasks().at(row).lId == lTaskId)
            list.Model()->setData(list.Model()->index(row, 0), Qt::Checked, Qt::CheckStateRole);
}

// Gives null when no child has that object name. The callers click the result at once, so renaming
// a button in the form crashes these tests instead of failing a check.
QPushButton* Button(QWidget& w, const char* szName)
{
    return w.findChild<QPushButton*>(QLatin1String(szName));
}

// The task list of the plan page: filled from the service, reloaded by the
// page on event 75, deleting checked tasks with a result per task.
class TestAlarmWallTaskList : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        QCOMPARE(TestEnv::FreshService("default"), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
    }
    void cleanup()
    {
        // The responder set below captures a local counter by reference and must not outlive its
        // test. Clearing it here also covers a failed check, which returns from the test early.
        MyMessagBox::SetTestResponder(nullptr);
        SimControl::ClearFaults();
    }

    void deletingReportsTheTaskThatWasAlreadyGone()
    {
        const long long entrance = StoreWallTask("Entrance", kLobby);
        const long long dock = StoreWallTask("Loading Dock", kControlRoom);
        const long long card = StoreWallTask("Card Wall Alarm", kCardWall);
        QVERIFY(entrance > 0 && dock > 0 && card > 0);
        AlarmConfigForm page;
        auto* list = page.findChild<AlarmConfigWall*>();
        QVERIFY(list);
        QCOMPARE(page.TabWidget()->tabText(page.TabWidget()->indexOf(list)), QStringLiteral("Alarm to Video Wall Task"));
        QCOMPARE(TaskCells(*list, 1), (QStringList{"Entrance", "Loading Dock", "Card Wall Alarm"}));
        QCOMPARE(TaskCells(*list, 2), (QStringList{"Lobby Wall", "Control Room", "Card Wall"}));
        // The walls' names came with the list: painting the table never waits on the service.
        SimControl::FailNext("VideoWallGetWall", SVC_ERR_SERVER_BUSY, 1000);
        QCOMPARE(TaskCells(*list, 2), (QStringList{"Lobby Wall", "Control Room", "Card Wall"}));
        // Lifted before the deletions and reloads below, which should meet no fault but the
        // missing task.
        SimControl::ClearFaults();

        Notes notes;
        // Nothing is checked yet, so Edit opens no dialog and leaves a note instead.
        Button(*list, "btnEdit")->click();
        QTRY_COMPARE(notes.texts, QStringList{"Please select one item."});
        CheckTask(*list, dock);
        CheckTask(*list, entrance);
        // The dock task goes before the list hears of it.
        std::list<CBatchTaskResult> gone{CBatchTaskResult(dock, 0)};
        // The click on Delete must follow without a waiting check in between: a wait runs the
        // event loop, and a reload let in there would clear the two checks.
        QCOMPARE(Svc()->AlarmDelTask(gone), 0);
        int asked = 0;
        // The comma expression counts the question and then answers it with 1, which lets the
        // deletion go ahead.
        MyMessagBox::SetTestResponder([&asked](MyMessagBox*) { return ++asked, 1; });
        Button(*list, "btnDel")->click();
        QCOMPARE(asked, 1);
        QTRY_COMPARE(notes.texts.size(), 2);
        // Two tasks were checked: Entrance is deleted now and counts as the success, the dock task
        // was already gone and counts as the failure.
        QCOMPARE(notes.texts.last(), QStringLiteral("Result: 1 succeeded, 1 failed."));
        QCOMPARE(TaskCells(*list, 1), QStringList{"Card Wall Alarm"});
        QVERIFY(list->Model()->Checked().isEmpty());

        // A deleted wall leaves its task's wall cell empty.
        std::list<CBatchTaskResult> walls{CBatchTaskResult(kCardWall, 0)};
        QCOMPARE(Svc()->VideoWallDelWall(walls), 0);
        // The expected list holds one empty string, not zero strings: the task's row stays and
        // just its wall name disappears.
        QTRY_COMPARE(TaskCells(*list, 2), QStringList{QString()});
        Button(*list, "btnDel")->click();
        QTRY_COMPARE(notes.texts.last(), QStringLiteral("Please select at least one item."));
        // Still 1 from the first deletion, so an empty selection is turned away before any
        // question is put.
        QCOMPARE(asked, 1);
    }

    void editOpensTheCheckedTaskAndReloadsAfterOk()
    {
        StoreWallTask("Entrance", kLobby);
        const long long dock = StoreWallTask("Loading Dock", kControlRoom);
        AlarmConfigForm page;
        auto* list = page.findChild<AlarmConfigWall*>();
        CheckTask(*list, dock);
        QString shown;
        // Set up before the click, because the click does not return until the dialog has closed.
        // The name found on opening is kept for the comparison afterwards.
        AnswerModal<AlarmConfigWallDlg>([&shown](AlarmConfigWallDlg* dlg) {
            shown = dlg->NameEdit()->text();
            dlg->NameEdit()->setText(QStringLiteral("Dock Night"));
            dlg->on_btnOK_clicked();
        });
        Button(*list, "btnEdit")->click();
        QCOMPARE(shown, QStringLiteral("Loading Dock"));
        // Compared without waiting: the list must already be reloaded when the click on Edit
        // returns. The renamed task keeps its second place.
        QCOMPARE(TaskCells(*list, 1), (QStringList{"Entrance", "Dock Night"}));
    }

    void checksFollowTheFilterAndReloads()
    {
        for (const char* name : {"North Gate", "South Gate", "Lobby"})
            QVERIFY(StoreWallTask(name, kLobby) > 0);
        AlarmConfigForm page;
        auto* list = page.findChild<AlarmConfigWall*>();
        // Lower-case "gate" has to match "North Gate" and "South Gate", so the filter ignores
        // case; "Lobby" is hidden.
        list->onFilter(QStringLiteral("gate"));
        QCOMPARE(TaskCells(*list, 1), (QStringList{"North Gate", "South Gate"}));
        // Pressing the header of column 0 checks the visible rows: two of the three tasks, with
        // the hidden "Lobby" left out.
        list->onAlarmTableViewHeaderClicked(0);
        QCOMPARE(list->Model()->Checked().size(), 2);
        // The second press unchecks everything, hidden rows included.
        list->onFilter(QString());
        // "Lobby" was stored last, so it is at the back. Together with the two gates this makes
        // three checks, one of which the next filter hides again.
        CheckTask(*list, list->Tasks().back().lId);
        QCOMPARE(list->Model()->Checked().size(), 3);
        list->onFilter(QStringLiteral("gate"));
        // Both visible rows are checked, so this press unchecks. The count must fall from 3 to 0,
        // not to 1 for the hidden row.
        list->onAlarmTableViewHeaderClicked(0);
        QVERIFY(list->Model()->Checked().isEmpty());
        list->onFilter(QString());
        list->onAlarmTableViewHeaderClicked(0);
        QCOMPARE(list->Model()->Checked().size(), 3);
        QVERIFY(list->Model()->IsAllChecked());
        list->onAlarmTableViewHeaderClicked(0);
        QVERIFY(list->Model()->Checked().isEmpty());

        // A task stored elsewhere reaches the list through the page (event 75);
        // the reload clears the checks.
        CheckTask(*list, list->Tasks().front().lId);
        QVERIFY(StoreWallTask("Car Park", kControlRoom) > 0);
        // Three stored at the start and one just now; the wait gives the event time to arrive and
        // the page time to reload.
        QTRY_COMPARE(list->Tasks().size(), 4);
        QCOMPARE(TaskCells(*list, 1).last(), QStringLiteral("Car Park"));
        QVERIFY(list->Model()->Checked().isEmpty());

        // A failed read says so and shows nothing.
        Notes notes;
        SimControl::FailNext("AlarmGetAllTasks", SVC_ERR_DB_OPERATION_FAILED);
        list->RefreshList();
        // The list is emptied within RefreshList() itself, so no wait is needed here, while the
        // note may come a little later.
        QVERIFY(list->Tasks().isEmpty());
        QTRY_COMPARE(notes.texts.size(), 1);
    }
};

CORVANE_TEST(TestAlarmWallTaskList)

CLinkWallBean WallAction(long long lTaskId, int nSeconds)
{
    // The bean holds the task id as int, so the long long id from the service must fit into 32
    // bits. This holds for task ids but not for wall ids, which start above 4294967296.
    CLinkWallBean b;
    b.nTaskId = static_cast<int>(lTaskId);
    b.nPlayTime = nSeconds;
    return b;
}

// Reduces the beans to pairs of task id and play time, in order, so that QCOMPARE can compare
// whole lists. Other fields of the bean take no part in the comparison.
QList<QPair<int, int>> WallActions(const std::list<CLinkWallBean>& list)
{
    QList<QPair<int, int>> out;
    for (const CLinkWallBean& b : list)
        out << qMakePair(b.nTaskId, b.nPlayTime);
    return out;
}

// The wizard's "Alarm to Video Wall" tab: one chosen task per wall with one
// play time, per alarm source, and stored actions coming back unchanged.
class TestAlarmLinkWallTab : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        QCOMPARE(TestEnv::FreshService("default"), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
    }

    void oneTaskPerWallWithOnePlayTime()
    {
        const long long lobby = StoreWallTask("Lobby Entrance", kLobby);
        const long long lobbyNight = StoreWallTask("Lobby Night", kLobby);
        const long long control = StoreWallTask("Control Room", kControlRoom);
        AlarmConfigLinkWall tab;
        QCOMPARE(tab.TimeEdit()->text(), QStringLiteral("60"));
        // The wall of the control room comes after the lobby's; the second
        // lobby task loses to the first; the last play time stays.
        std::list<CLinkWallBean> in{WallAction(control, 30), WallAction(lobby, 90), WallAction(lobbyNight, 45),
                                    WallAction(9999, 10)};
        // Four actions go in and two survive. The control room keeps its task, the lobby keeps the
        // first of its two, and 9999 matches no stored task. Its time of 10 still ends up in the
        // field, because the last entry sets the time even when its task is dropped.
        tab.SetActions(in);
        QCOMPARE(tab.TimeEdit()->text(), QStringLiteral("10"));
        tab.TimeEdit()->setText(QStringLiteral("90"));
        // Starts with a stray entry to show that GetActions() replaces what the list held and does
        // not append to it.
        std::list<CLinkWallBean> out{WallAction(1, 1)};
        tab.GetActions(out);
        // The order is now that of the walls, lobby first, although the control room came first in
        // the input. The 90 typed above replaces the separate times of both.
        QCOMPARE(WallActions(out), (QList<QPair<int, int>>{{int(lobby), 90}, {int(control), 90}}));
        // An empty time field is read as 0 and does not remove the chosen tasks.
        tab.TimeEdit()->clear();
        tab.GetActions(out);
        QCOMPARE(WallActions(out), (QList<QPair<int, int>>{{int(lobby), 0}, {int(control), 0}}));
        // Nothing chosen: no action, whatever the time; an empty list keeps it.
        std::list<CLinkWallBean> none;
        tab.TimeEdit()->setText(QStringLiteral("120"));
        // An empty list clears the choices made earlier, yet leaves the 120 in the field, so the
        // time alone must not produce an action.
        tab.SetActions(none);
        QCOMPARE(tab.TimeEdit()->text(), QStringLiteral("120"));
        tab.GetActions(out);
        QVERIFY(out.empty());
    }

    void storedWallActionsComeBackUnchanged()
    {
        const long long lobby = StoreWallTask("Lobby Entrance", kLobby);
        const long long control = StoreWallTask("Control Room", kControlRoom);
        const long long dome = (1LL << 32) | 3;
        // The same number as kLobby, 4294967297, but used here as an alarm source; the two kinds
        // of id are never compared.
        const long long camA1 = (1LL << 32) | 1;
        CAlarmPlanBean plan;
        plan.strPlanName = "Lobby";
        plan.lTemplateId = 1;
        CAlarmLinkRule withTasks;
        withTasks.oAlarmSrc.nAlarmType = ALARM_TYPE_MOTION_START;
        withTasks.oAlarmSrc.lSourceId = dome;
        withTasks.listWallTask = {WallAction(lobby, 300), WallAction(control, 300)};
        CAlarmLinkRule without;
        without.oAlarmSrc.nAlarmType = ALARM_TYPE_MOTION_START;
        without.oAlarmSrc.lSourceId = camA1;
        plan.listRule = {withTasks, without};
        // The plan's id is read from this object right afterwards to open the dialog, so the call
        // has to fill it in.
        QCOMPARE(Svc()->AlarmAddPlan(plan), 0);

        AlarmConfigDialog dlg(plan.lPlanId);
        dlg.findChild<QPushButton*>(QStringLiteral("btnLink"))->click();
        AlarmConfigLinkAction* step = dlg.ActionStep();
        auto* tab = step->findChild<AlarmConfigLinkWall*>();
        QVERIFY(tab);
        QCOMPARE(step->Tabs()->tabText(step->Tabs()->indexOf(tab)), QStringLiteral("Alarm to Video Wall"));
        // Going to the other source and back leaves each source its own.
        CAlarmSrcBean first = withTasks.oAlarmSrc;
        CAlarmSrcBean second = without.oAlarmSrc;
        step->OnSelAlarmSrc(first);
        QCOMPARE(tab->TimeEdit()->text(), QStringLiteral("300"));
        step->OnSelAlarmSrc(second);
        std::list<CLinkWallBean> shown;
        tab->GetActions(shown);
        // The second source has no wall tasks, so the two shown for the first must be gone from
        // the tab.
        QVERIFY(shown.empty());
        step->OnSelAlarmSrc(first);
        tab->GetActions(shown);
        QCOMPARE(WallActions(shown), WallActions(withTasks.listWallTask));
        dlg.OkButton()->click();
        // The dialog is never run with exec(); its result starts as Rejected, so Accepted can come
        // from nothing but the click on OK.
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        CAlarmPlanBean back;
        QCOMPARE(Svc()->AlarmGetPlan(plan.lPlanId, back), 0);
        // Read back from the service, not from the dialog. Front and back are the rule with tasks
        // and the rule without, so this also relies on the rules keeping their order.
        QCOMPARE(WallActions(back.listRule.front().listWallTask), WallActions(withTasks.listWallTask));
        QVERIFY(back.listRule.back().listWallTask.empty());
    }
};

CORVANE_TEST(TestAlarmLinkWallTab)

} // namespace WallTaskListTests

#include "tst_alarmwalltasks.moc"
