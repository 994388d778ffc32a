/*
 * Drives the view sequence plan panel, the live page around it and the plan dialog against a
 * simulated service, checking the service's answers as well as what the widgets show. Each test
 * starts from a fresh service and an admin login, adds its plans straight through the service,
 * then calls the panel's or dialog's slots directly instead of sending mouse events. A small
 * fixture loads the panel for screen 2 and records its play and stop signals and the pop-up texts.
 * Hooks replace message boxes and the plan editor, and single service calls can be made to fail.
 * Pop-ups and service events arrive later, so those checks wait in QTRY macros.
 */
#include "testcodes.h"
#include "livetest.h"
#include "testenv.h"
#include "testmain.h"

#include "widgets/pop_info.h"
#include "core/style_sheet.h"
#include "framework/mymessagbox.h"
#include "live/viewplan_panel.h"
#include "live/patrolplancheckpanel.h"
#include "live/patrolplandlg.h"
#include "live/patrolplanlist.h"
#include "shared/view_panel.h"
#include "widgets/customedit.h"

#include "Beans.h"
#include "ServiceManager.h"
#include "SimControl.h"
#include "SvcResult.h"

#include <QtCore/QTimer>
#include <QtTest/QtTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

using namespace LiveTest;

namespace {

CServiceManager* vpSvc()
{
    return CServiceManager::GetInstance();
}

// The ids keep the order of the query. The tests rely on that: a plan built from this list is
// expected to show front() first.
QList<long long> SiteViews()
{
    std::list<CViewBean> views;
    // qFail only marks the test as failed and does not leave the function, so the loop below still
    // runs on whatever the query delivered. QVERIFY does not fit here, as its bare return does not
    // suit a function with a result.
    if (const int rc = vpSvc()->ViewQueryElement(views, 1); rc != 0)
        QTest::qFail(qPrintable(QStringLiteral("ViewQueryElement answered %1").arg(rc)), __FILE__, __LINE__);
    QList<long long> ids;
    for (const CViewBean& v : views)
        if (v.nKind == 1)
            ids << v.lId;
    return ids;
}

// Stores a timer plan over all of the site's views and returns its id, or -1 when the service
// refuses. The id is read from the bean after the call, so it is the service that fills it in.
long long AddPlan(const std::string& strName)
{
    CPatrolPlanInfo plan;
    plan.strName = strName;
    plan.oTimerInfo.nInterval = 30;
    for (long long id : SiteViews())
        plan.oTimerInfo.listResId.push_back(id);
    return vpSvc()->ViewPlanAddElement(plan) == SVC_OK ? plan.lPlanId : -1;
}

// The panel of screen 2, loaded, with what it signals and pops up.
struct PlanPanel
{
    PlanPanel()
    {
        // The screen has to be set before LoadPlans below, because the running plan is looked up
        // per screen.
        panel.m_lScreenId = 2;
        panel.resize(300, 500);
        panel.show();
        // The recorders are connected before the first load, so signals raised while loading are
        // caught too. Only the id is kept, since the plan arrives as a reference.
        QObject::connect(&panel, &ViewPlanPanel::signal_PlayViewPlan, &panel,
                         [this](qint32 nScreen, CPatrolPlanInfo& plan) { played << qMakePair(nScreen, plan.lPlanId); });
        QObject::connect(&panel, &ViewPlanPanel::signal_StopViewPlan, &panel,
                         [this](qint32 nScreen, COMMON_ID lPlan) { stopped << qMakePair(nScreen, lPlan); });
        // PopInfo is shared by all tests. With the panel as context the connection ends when the
        // panel is destroyed; without it, later pop-ups would still call into a fixture that is
        // gone.
        QObject::connect(PopInfo::GetInstance(), &PopInfo::already_show_msg, &panel,
                         [this](PopMsg& msg) { popped << msg.strText; });
        // Two steps: LoadPlans fetches the plans and finds the running one, ResetModel then builds
        // the tree nodes from them. Node() finds nothing for a plan before the second step.
        panel.LoadPlans();
        panel.ResetModel();
    }
    // Looks the node up anew on each call, so no test holds a node pointer across a rebuild of the
    // model. The result is null when the plan has no node.
    TreeItem* Node(long long lId) const { return FindNode(panel.GetModel()->Root(), TREE_NODE_VIEW_PLAN, lId); }
    // Calls the slot that handles a node's buttons with the button number and the node's index.
    // The plan must have a node in the tree.
    void Press(int nButton, long long lId)
    {
        QModelIndex index = panel.GetModel()->IndexOf(Node(lId));
        panel.on_pushTreeItemButton(nButton, index);
    }
    // Icon and button pictures of a node, as style ids.
    bool Shows(long long lId, int nIcon, QList<int> listButtons) const
    {
        const TreeItem* node = Node(lId);
        // The number of buttons is compared first, because at(i) below needs both lists to be
        // equally long. The looks used in the tests are 253 with {290} for an idle plan, 255 with
        // {259, 256} for a running one and 254 with {290, 256} for a paused one.
        if (!node || node->icon != StyleSheet::GetInstance()->GetStyle(nIcon) || node->buttons.size() != listButtons.size())
            return false;
        for (int i = 0; i < listButtons.size(); ++i)
            if (node->buttons.at(i).picture != StyleSheet::GetInstance()->GetStyle(listButtons.at(i)))
                return false;
        return true;
    }

    ViewPlanPanel panel;
    QList<QPair<qint32, long long>> played;
    QList<QPair<qint32, long long>> stopped;
    QStringList popped;
};

// What the plan dialog pops up.
struct DialogPops
{
    explicit DialogPops(QObject* pContext)
    {
        QObject::connect(PopInfo::GetInstance(), &PopInfo::already_show_msg, pContext, [this](PopMsg& m) { texts << m.strText; });
    }
    QStringList texts;
};

// Ticks the direct children of the root through setData, the model's own way in for a check state.
// The dialog's Add button is expected to be enabled afterwards.
void CheckAllPicked(PatrolPlanCheckPanel* pPicker)
{
    TreeModel* model = pPicker->GetModel();
    for (TreeItem* item : model->Root()->children)
        model->setData(model->IndexOf(item), Qt::Checked, Qt::CheckStateRole);
}

} // namespace

// The view sequence plans of a screen: starting one plan at a time, pausing,
// resuming and stopping it from its node, and deleting plans.
class TestViewPlanPanel : public QObject
{
    Q_OBJECT
private:
    // Serves as the main frame for pop-ups while the tests run. cleanupTestCase takes the pointer
    // back, as this widget goes away with the test object.
    QWidget m_host;

private slots:
    void initTestCase()
    {
        PopInfo::GetInstance()->SetIntervalForTest(1);
        PopInfo::GetInstance()->pMainFrame = &m_host;
    }
    void cleanupTestCase()
    {
        PopInfo::GetInstance()->pMainFrame = nullptr;
    }
    void init()
    {
        // Plans and runs live in the service, so a fresh one per test is what lets a test expect
        // exactly one plan or no running plan.
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
        SimControl::ClearFaults();
    }
    void cleanup()
    {
        // QtTest calls cleanup after a failed test as well. Both hooks are static and would
        // otherwise stay set for the next test.
        MyMessagBox::SetTestResponder(nullptr);
        ViewPlanPanel::SetPlanEditorForTest(nullptr);
        SimControl::ClearFaults();
    }

    // Play starts a plan; a second plan is refused while it runs; the first
    // button pauses and resumes, the second stops.
    void playPauseResumeStop()
    {
        const long long first = AddPlan("Rounds");
        const long long second = AddPlan("Night");
        QVERIFY(first > 0 && second > first);
        PlanPanel p;
        QVERIFY(p.Shows(first, 253, {290}));

        p.Press(ViewPlanPanel::kBtnFirst, first);
        // ViewPlanGetRunningPlan answers 0 for a running plan, 1 for one that does not run on the
        // screen and 2 for a paused one, as the steps of this test show.
        QCOMPARE(vpSvc()->ViewPlanGetRunningPlan(2, first), 0);
        QCOMPARE(p.played.size(), 1);
        QCOMPARE(p.played.first(), qMakePair(qint32(2), first));
        QCOMPARE(p.panel.GetRunningPlanId(), qint64(first));
        QVERIFY(p.Shows(first, 255, {259, 256}));

        p.Press(ViewPlanPanel::kBtnFirst, second);
        QTRY_VERIFY(p.popped.contains(QStringLiteral("View sequence is already started.")));
        QCOMPARE(vpSvc()->ViewPlanGetRunningPlan(2, second), 1);
        QCOMPARE(p.panel.GetRunningPlanId(), qint64(first));

        // The same button acts by the plan's state: it starts an idle plan, pauses a running one
        // and resumes a paused one.
        p.Press(ViewPlanPanel::kBtnFirst, first);
        QCOMPARE(vpSvc()->ViewPlanGetRunningPlan(2, first), 2);
        QVERIFY(p.Shows(first, 254, {290, 256}));
        p.Press(ViewPlanPanel::kBtnFirst, first);
        QCOMPARE(vpSvc()->ViewPlanGetRunningPlan(2, first), 0);
        QVERIFY(p.Shows(first, 255, {259, 256}));

        p.Press(ViewPlanPanel::kBtnStop, second); // not the running one: nothing
        QCOMPARE(vpSvc()->ViewPlanGetRunningPlan(2, first), 0);
        p.Press(ViewPlanPanel::kBtnStop, first);
        QCOMPARE(vpSvc()->ViewPlanGetRunningPlan(2, first), 1);
        QVERIFY(p.stopped.contains(qMakePair(qint32(2), first)));
        QCOMPARE(p.panel.GetRunningPlanId(), qint64(-1));
        QVERIFY(p.Shows(first, 253, {290}));

        // A refused start keeps nothing.
        SimControl::FailNext("ViewPlanCtrled", SVC_ERR_DB_OPERATION_FAILED);
        p.Press(ViewPlanPanel::kBtnFirst, second);
        QTRY_VERIFY(p.popped.contains(QStringLiteral("Failed to start view sequence.")));
        QCOMPARE(p.panel.GetRunningPlanId(), qint64(-1));
        QVERIFY(p.Shows(second, 253, {290}));
    }

    // Deleting the running plan tells the page first, while the plan still
    // exists; a refused delete keeps it as the running plan, so no second
    // plan starts beside it.
    void deletingTheRunningPlan()
    {
        const long long running = AddPlan("Rounds");
        const long long other = AddPlan("Night");
        PlanPanel p;
        p.Press(ViewPlanPanel::kBtnFirst, running);
        QCOMPARE(p.panel.GetRunningPlanId(), qint64(running));
        // Answers the delete question with 1, which lets the deletion go ahead.
        MyMessagBox::SetTestResponder([](MyMessagBox*) { return 1; });

        // OnDelete works on the current item of the tree, so the plan has to be selected first.
        p.panel.GetModel()->SetCurItem(QVariant(qlonglong(running)), TREE_NODE_VIEW_PLAN);
        // The fault hits one call only: the deletion below is refused, while the second one
        // further down goes through.
        SimControl::FailNext("ViewPlanDeleteElement", SVC_ERR_DB_OPERATION_FAILED);
        // Drops the entry of the start above, so that the count after the refused deletion holds
        // only the repeated play signal.
        p.played.clear();
        p.panel.OnDelete();
        QCOMPARE(p.stopped.size(), 1);
        QCOMPARE(p.played.size(), 1); // shown again: it still runs
        QCOMPARE(p.panel.GetRunningPlanId(), qint64(running));
        QVERIFY(p.panel.Plans().contains(running));
        p.Press(ViewPlanPanel::kBtnFirst, other);
        QTRY_VERIFY(p.popped.contains(QStringLiteral("View sequence is already started.")));
        QCOMPARE(vpSvc()->ViewPlanGetRunningPlan(2, other), 1);

        bool existedAtStop = false;
        // Sender and receiver share a thread, so the lambda runs inside the emission. The list it
        // fetches is therefore the service's state at the very moment the page is told to stop.
        QObject::connect(&p.panel, &ViewPlanPanel::signal_StopViewPlan, &p.panel, [&existedAtStop, running](qint32, COMMON_ID) {
            std::list<CPatrolPlanInfo> plans;
            SVC_VERIFY(vpSvc()->ViewPlanGetList(plans));
            for (const CPatrolPlanInfo& plan : plans)
                existedAtStop = existedAtStop || plan.lPlanId == running;
        });
        p.stopped.clear();
        p.panel.GetModel()->SetCurItem(QVariant(qlonglong(running)), TREE_NODE_VIEW_PLAN);
        p.panel.OnDelete();
        // value(0) gives a default pair when nothing was recorded, so a missing stop signal fails
        // the comparison instead of asserting on an empty list.
        QCOMPARE(p.stopped.value(0), qMakePair(qint32(2), running));
        QVERIFY(existedAtStop);
        QCOMPARE(p.panel.GetRunningPlanId(), qint64(-1));
        QVERIFY(!p.panel.Plans().contains(running));
        QVERIFY(!p.Node(running));
        p.Press(ViewPlanPanel::kBtnFirst, other);
        QCOMPARE(vpSvc()->ViewPlanGetRunningPlan(2, other), 0);
    }

    // Plan events rebuild the list and tell the page what runs: nothing
    // (-1), or the plan another panel of the same screen started.
    void planEventsSyncThePage()
    {
        // The panel is loaded before the plan exists, so the node can only appear through the
        // service's event.
        PlanPanel p;
        const long long plan = AddPlan("Rounds");
        QTRY_VERIFY(p.Node(plan));
        QTRY_VERIFY(p.stopped.contains(qMakePair(qint32(2), -1LL)));
        // Starts the plan at the service, past the panel, as another panel of the screen would.
        // nCmd 1 is the start command.
        CSeqPlanPlayCtrlInfo start;
        start.lPlanId = plan;
        start.nCmd = 1;
        QCOMPARE(vpSvc()->ViewPlanCtrled(2, start), 0);
        QTRY_VERIFY(p.played.contains(qMakePair(qint32(2), plan)));
        QTRY_VERIFY(p.Shows(plan, 255, {259, 256}));
        QCOMPARE(p.panel.GetRunningPlanId(), qint64(plan));
        // The session ends: the runs with it, and the panel forgets the plan.
        QCOMPARE(vpSvc()->SessionLogout(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
        // Adding a plan raises the event that makes the panel rebuild and notice that its plan no
        // longer runs.
        AddPlan("After");
        QTRY_COMPARE(p.panel.GetRunningPlanId(), qint64(-1));
        QTRY_VERIFY(p.Shows(plan, 253, {290}));
    }

    // A rebuild asks the service about this screen only for the plans that
    // run somewhere: its cost does not grow with the number of plans.
    void rebuildAsksOnlyAboutPlansRunningSomewhere()
    {
        QList<long long> plans;
        for (int i = 0; i < 12; ++i)
            plans << AddPlan("Plan " + std::to_string(i));
        auto start = [](int nScreen, long long lPlan) {
            CSeqPlanPlayCtrlInfo ctrl;
            ctrl.lPlanId = lPlan;
            ctrl.nCmd = 1;
            return vpSvc()->ViewPlanCtrled(nScreen, ctrl);
        };
        QCOMPARE(start(2, plans.at(3)), 0);
        QCOMPARE(start(5, plans.at(7)), 0);
        PlanPanel p;
        // The fixture's constructor has already loaded once, so the log is emptied to count the
        // calls of a single LoadPlans.
        SimControl::ClearCallLog();
        p.panel.LoadPlans();
        int asked = 0;
        for (const SimControl::CallRecord& c : SimControl::CallLog())
            asked += c.strOp == "ViewPlanGetRunningPlan" ? 1 : 0;
        // Twelve plans exist but only two run, one on screen 2 and one on screen 5, so two
        // questions are expected and not twelve.
        QCOMPARE(asked, 2);
        QCOMPARE(p.panel.GetRunningPlanId(), qint64(plans.at(3)));
        p.panel.ResetModel();
        QVERIFY(p.Shows(plans.at(3), 255, {259, 256}));
        QVERIFY(p.Shows(plans.at(7), 253, {290})); // it runs on another screen
        QVERIFY(p.Shows(plans.at(0), 253, {290}));
    }

    // Add and Edit go through the plan dialog and patch the list.
    void addAndEditThroughTheDialog()
    {
        PlanPanel p;
        // Takes the place of the dialog: a null pPlan means Add, otherwise the given plan is
        // edited. The result 1 means accepted, and the panel then takes the plan from oPlan.
        ViewPlanPanel::SetPlanEditorForTest([](const CPatrolPlanInfo* pPlan, CPatrolPlanInfo& oPlan) {
            if (pPlan) {
                oPlan = *pPlan;
                oPlan.strName = "Renamed";
                return vpSvc()->ViewPlanModifyElement(oPlan) == SVC_OK ? 1 : 0;
            }
            oPlan.strName = "Made";
            oPlan.oTimerInfo.nInterval = 30;
            oPlan.oTimerInfo.listResId = {SiteViews().front()};
            return vpSvc()->ViewPlanAddElement(oPlan) == SVC_OK ? 1 : 0;
        });
        p.panel.OnAdd();
        QCOMPARE(p.panel.Plans().size(), 1);
        const int id = p.panel.Plans().firstKey();
        QCOMPARE(p.Node(id)->bean.name, QStringLiteral("Made"));
        // Nothing is selected yet, so Edit only asks for a selection and does not reach the
        // editor.
        p.panel.OnEdit();
        QTRY_VERIFY(p.popped.contains(QStringLiteral("Please select one item.")));
        p.panel.GetModel()->SetCurItem(QVariant(qlonglong(id)), TREE_NODE_VIEW_PLAN);
        p.panel.OnEdit();
        QCOMPARE(p.panel.Plans().value(id).strName, std::string("Renamed"));
        QCOMPARE(p.Node(id)->bean.name, QStringLiteral("Renamed"));
    }

    // The live page shows the running plan and the view it switched to, and
    // stops the plan when its tab closes.
    void livePageFollowsThePlan()
    {
        const long long plan = AddPlan("Rounds");
        std::list<CViewBean> views;
        QCOMPARE(vpSvc()->ViewQueryElement(views, 1), 0);
        Page page(0);
        ViewPlanPanel* panel = page.form->GetViewPlanPanel();
        QCOMPARE(panel->m_lScreenId, 0LL);
        panel->LoadPlans();
        panel->ResetModel();
        QModelIndex index = panel->GetModel()->IndexOf(FindNode(panel->GetModel()->Root(), TREE_NODE_VIEW_PLAN, plan));
        panel->on_pushTreeItemButton(ViewPlanPanel::kBtnFirst, index);
        // The plan's interval of 30 s is longer than the default 5 s wait of QTRY_COMPARE, so the
        // first view is still the current one when the title is checked.
        QTRY_COMPARE(page.form->GetTitleLabel()->text(), QStringLiteral("Current view sequence: Rounds    Current view: Lobby"));
        QVERIFY(page.form->GetTitleWidget()->isVisibleTo(page.form.get()));
        QTRY_COMPARE(page.form->GetViewPanel()->GetCurViewId(), SiteViews().front());
        page.form->OnPageClose();
        QCOMPARE(vpSvc()->ViewPlanGetRunningPlan(0, plan), 1);
        QVERIFY(!page.form->GetTitleWidget()->isVisibleTo(page.form.get()));
    }

    // The plan dialog checks its input, spreads the start times of a day
    // plan, stores the plan and stays open when the service refuses.
    void planDialog()
    {
        PatrolPlanDlg dialog(nullptr, -1, nullptr, 1, false);
        DialogPops pops(&dialog);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("View Sequence Plan"));
        QVERIFY(!dialog.AddButton()->isEnabled());
        // The name is checked before the items, so an empty dialog reports the missing name and
        // the missing items only once a name is there.
        dialog.on_btnOK_clicked();
        QTRY_VERIFY(pops.texts.contains(QStringLiteral("Please enter the plan name.")));
        dialog.NameEdit()->setText(QStringLiteral("Shifts"));
        dialog.on_btnOK_clicked();
        QTRY_VERIFY(pops.texts.contains(QStringLiteral("Please add at least one item.")));

        // Three views in day mode: 08:00, 16:00 and midnight.
        dialog.DayPlanRadio()->click();
        QVERIFY(!dialog.IntervalEdit()->isEnabled());
        CheckAllPicked(dialog.Picker());
        QVERIFY(dialog.AddButton()->isEnabled());
        const int viewCount = dialog.Picker()->GetModel()->Root()->ChildCount();
        QCOMPARE(viewCount, 7); // five default views and the site's two
        dialog.on_btnAdd_clicked();
        QVERIFY(!dialog.AddButton()->isEnabled());
        QCOMPARE(dialog.ItemList()->GetRowCount(), 7);
        while (dialog.ItemList()->GetRowCount() > 3) {
            dialog.ItemList()->SetRowChecked(0, true);
            dialog.ItemList()->on_btnDel_clicked();
        }
        // Day mode is clicked again so that the times suit the three rows left: 24 h / 3 is 8 h,
        // giving 08:00, 16:00 and 24:00, which is written 00:00:00.
        dialog.DayPlanRadio()->click();
        QCOMPARE(dialog.ItemList()->RowTime(0), QStringLiteral("08:00:00"));
        QCOMPARE(dialog.ItemList()->RowTime(1), QStringLiteral("16:00:00"));
        QCOMPARE(dialog.ItemList()->RowTime(2), QStringLiteral("00:00:00"));
        // Times are ordered by their distance from the first row: 12:00 lies 4 h after 08:00 but
        // the row before it lies 8 h after, so the order is broken. 02:00 lies 18 h after and is
        // accepted below.
        dialog.ItemList()->SetRowTime(2, QTime(12, 0)); // before 16:00, counted from 08:00
        dialog.on_btnOK_clicked();
        QTRY_VERIFY(pops.texts.contains(QStringLiteral("Please enter a valid start time.")));
        QCOMPARE(dialog.result(), 0);
        dialog.ItemList()->SetRowTime(2, QTime(2, 0)); // after midnight, counted from 08:00
        dialog.on_btnOK_clicked();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(dialog.m_oPlan.lPlanId > 0);
        std::list<CPatrolPlanInfo> plans;
        QCOMPARE(vpSvc()->ViewPlanGetList(plans), 0);
        QCOMPARE(plans.size(), size_t(1));
        QCOMPARE(plans.front().nSeqMode, 1);
        QCOMPARE(plans.front().oTimeTable.listTimeTable.back().strStartTime, std::string("02:00:00"));

        // Editing: an emptied interval is saved as 30 s; a refused change keeps the dialog open.
        PatrolPlanDlg edit(&plans.front(), -1, nullptr, 1, false);
        DialogPops editPops(&edit);
        QCOMPARE(edit.ItemList()->GetRowCount(), 3);
        edit.IntervalRadio()->click();
        edit.IntervalEdit()->clear();
        SimControl::FailNext("ViewPlanModifyElement", SVC_ERR_DB_OPERATION_FAILED);
        edit.on_btnOK_clicked();
        QTRY_COMPARE(editPops.texts.size(), 1);
        QVERIFY(edit.result() != QDialog::Accepted);
        // The default is written into the field by the refused attempt already, so the next OK
        // saves what the user sees.
        QCOMPARE(edit.IntervalEdit()->text(), QStringLiteral("30"));
        edit.on_btnOK_clicked();
        QCOMPARE(edit.result(), int(QDialog::Accepted));
        QCOMPARE(edit.m_oPlan.lPlanId, plans.front().lPlanId);
        QCOMPARE(vpSvc()->ViewPlanGetList(plans), 0);
        QCOMPARE(plans.front().nSeqMode, 0);
        QCOMPARE(plans.front().oTimerInfo.nInterval, 30u);
        // The three views survive the change of mode: they came from the time table and are now
        // stored in the timer's list.
        QCOMPARE(plans.front().oTimerInfo.listResId.size(), size_t(3));
    }

    void evenStartTimes_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("times");
        QTest::newRow("1") << 1 << QStringList{"08:00:00"};
        QTest::newRow("2") << 2 << QStringList{"08:00:00", "20:00:00"};
        QTest::newRow("4") << 4 << QStringList{"08:00:00", "14:00:00", "20:00:00", "02:00:00"};
        // Each time is 08:00 plus i * 86400 / 7 seconds, cut to whole seconds and wrapped at
        // midnight. For i = 2 that is 24685 s, so 14:51:25; adding up a rounded step of 12342 s
        // would give 14:51:24.
        QTest::newRow("7") << 7 << QStringList{"08:00:00", "11:25:42", "14:51:25", "18:17:08", "21:42:51", "01:08:34", "04:34:17"};
    }
    void evenStartTimes()
    {
        // QFETCH finds a column by the variable's name and type, so both must match the addColumn
        // calls.
        QFETCH(int, count);
        QFETCH(QStringList, times);
        std::vector<QString> made;
        PatrolPlanList::MakeEvenTimes(static_cast<unsigned int>(count), made);
        QCOMPARE(QStringList(made.begin(), made.end()), times);
    }
};

// The class with Q_OBJECT is defined in this source file, so the moc output has to be included
// after it; without that its meta-object code would be missing at link time.
CORVANE_TEST(TestViewPlanPanel)
#include "tst_viewplanpanel.moc"
