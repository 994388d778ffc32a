// Sequence plans of walls and screen power: the plan item list and dialog,
// the scene plan panel running one plan per wall, the plan info page, and
// the screen control tab and page of controller walls.
#include "answermodal.h"
#include "testenv.h"
#include "testmain.h"
#include "walltest.h"

#include "core/txterrcode.h"
#include "framework/mymessagbox.h"
#include "framework/treemodel.h"
#include "framework/treeviewex.h"
#include "live/patrolplancheckpanel.h"
#include "live/patrolplandlg.h"
#include "live/patrolplanlist.h"
#include "wall/plans/sceneplanpanel.h"
#include "wall/config/wall_contral.h"
#include "wall/config/wallconfigform.h"
#include "wall/plans/wallctrlsceneplan.h"
#include "wall/operate/wallcustommenu.h"
#include "widgets/custombasecombobox.h"
#include "widgets/custombtn.h"
#include "widgets/customcheck.h"
#include "widgets/customedit.h"
#include "framework/customtablewdt.h"
#include "widgets/customtimeedit.h"

#include "ServiceManager.h"
#include "SimControl.h"
#include "SvcEvents.h"
#include "SvcResult.h"

#include <QtCore/QTimer>
#include <QtTest/QtTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTabWidget>

namespace WallPlanTests {

using WallTest::kControlRoom;
using WallTest::kLobbyWall;

CServiceManager* svc()
{
    return CServiceManager::GetInstance();
}

long long LobbyScene(const std::string& strName)
{
    std::list<CVideoWallSceneInfo> scenes;
    if (const int rc = svc()->VideoWallGetSceneList(kLobbyWall, scenes); rc != 0)
        QTest::qFail(qPrintable(QStringLiteral("VideoWallGetSceneList answered %1").arg(rc)), __FILE__, __LINE__);
    for (const CVideoWallSceneInfo& s : scenes)
        if (s.strName == strName)
            return s.lId;
    CVideoWallSceneInfo scene;
    scene.lWallId = kLobbyWall;
    scene.strName = strName;
    return svc()->VideoWallAddScene(kLobbyWall, scene) == SVC_OK ? scene.lId : -1;
}

long long AddLobbyPlan(const std::string& strName, const QList<long long>& listScenes)
{
    CPatrolPlanInfo plan;
    plan.strName = strName;
    plan.oTimerInfo.nInterval = 60;
    for (long long id : listScenes)
        plan.oTimerInfo.listResId.push_back(id);
    return svc()->ScenePlanAddElement(kLobbyWall, plan) == SVC_OK ? plan.lPlanId : -1;
}

// The names of the rows of a list, in order.
QStringList RowNames(PatrolPlanList* pList)
{
    QStringList names;
    const int col = pList->Table()->columnCount() == 1 || pList->Table()->columnCount() == 2 ? 0 : 1;
    for (int r = 0; r < pList->GetRowCount(); ++r)
        names << pList->Table()->item(r, col)->text().trimmed();
    return names;
}

// Presses a row button of a list (0 up, 1 down, 2 top, 3 bottom, 4 delete).
void PressRowButton(PatrolPlanList* pList, int nRow, int nButton)
{
    QWidget* cell = pList->Table()->cellWidget(nRow, pList->Table()->columnCount() - 1);
    QVERIFY(cell);
    const QList<CustomTranPicBtn*> buttons = cell->findChildren<CustomTranPicBtn*>();
    QCOMPARE(buttons.size(), 5);
    buttons.at(nButton)->click();
}

TreeItem* PlanNode(ScenePlanPanel& panel, long long lId)
{
    for (TreeItem* node : panel.GetModel()->Root()->children)
        if (TreeModel::IdOf(node->bean.id) == lId)
            return node;
    return nullptr;
}

void PressPlan(ScenePlanPanel& panel, int nButton, long long lId)
{
    QModelIndex index = panel.GetModel()->IndexOf(PlanNode(panel, lId));
    panel.on_pushTreeItemButton(nButton, index);
}

void SelectPlan(ScenePlanPanel& panel, long long lId)
{
    panel.GetTreeView()->setCurrentIndex(panel.GetModel()->IndexOf(PlanNode(panel, lId)));
}

} // namespace WallPlanTests

using namespace WallPlanTests;

class TestWallPlans : public QObject
{
    Q_OBJECT
private:
    QScopedPointer<WallTest::PopCapture> m_pops;

private slots:
    void init()
    {
        SimControl::ClearFaults();
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
        m_pops.reset(new WallTest::PopCapture);
        MyMessagBox::SetTestResponder([](MyMessagBox*) { return 1; });
    }
    void cleanup()
    {
        MyMessagBox::SetTestResponder(nullptr);
        m_pops.reset();
    }

    // Moving rows moves the resources; the start times stay with the rows.
    void itemListReorders()
    {
        PatrolPlanList list(nullptr);
        list.SetMode(1);
        std::vector<QString> times;
        PatrolPlanList::MakeEvenTimes(4, times);
        for (int i = 1; i <= 4; ++i)
            list.AddRow(i, QStringLiteral("S%1").arg(i), times[static_cast<size_t>(i - 1)]);
        PressRowButton(&list, 3, 2); // Top on row 4
        QCOMPARE(RowNames(&list), QStringList({"S4", "S1", "S2", "S3"}));
        QCOMPARE(list.RowTime(0), QStringLiteral("08:00:00"));
        QCOMPARE(list.RowTime(3), QStringLiteral("02:00:00"));
        PressRowButton(&list, 3, 1); // Down on the last row
        PressRowButton(&list, 0, 0); // Up on the first row
        QCOMPARE(RowNames(&list), QStringList({"S4", "S1", "S2", "S3"}));
        PressRowButton(&list, 0, 3); // Bottom on row 1
        QCOMPARE(RowNames(&list), QStringList({"S1", "S2", "S3", "S4"}));
        PressRowButton(&list, 1, 1); // Down on row 2
        QCOMPARE(RowNames(&list), QStringList({"S1", "S3", "S2", "S4"}));

        list.on_btnDel_clicked();
        QVERIFY(m_pops->Popped(QStringLiteral("Please select one or more items.")));
        QCOMPARE(list.GetCheckedRow(), -1);
        QVERIFY(m_pops->Popped(QStringLiteral("Please select one row.")));
        list.SetRowChecked(1, true);
        QCOMPARE(list.GetCheckedRow(), 1);
        list.SetRowChecked(3, true);
        list.on_btnDel_clicked();
        QCOMPARE(RowNames(&list), QStringList({"S1", "S2"}));
        QVERIFY(list.HasResource(2) && !list.HasResource(3));
        CPatrolPlanTimeTableInfo table;
        QVERIFY(list.GetTimeTable(table));
        QCOMPARE(table.listTimeTable.back().lResId, 2LL);
        QCOMPARE(table.listTimeTable.back().strStartTime, std::string("20:00:00"));

        for (int i = list.GetRowCount(); i < PatrolPlanList::kMaxRows + 1; ++i)
            list.AddRow(i, QStringLiteral("X"), QString());
        QCOMPARE(list.GetRowCount(), PatrolPlanList::kMaxRows);
    }

    // The info page's form of the list: no check boxes or buttons, times as text.
    void itemListDisplayForm()
    {
        const long long day = LobbyScene("Day");
        const long long night = LobbyScene("Night");
        WallCtrlScenePlan page;
        page.SetWallId(kLobbyWall);
        PatrolPlanList* list = page.ItemList();
        QCOMPARE(list->Table()->objectName(), QStringLiteral("WallScenePlanTableWidget"));
        const long long goneId = LobbyScene("Gone");
        CPatrolPlanInfo plan;
        plan.strName = "Shifts";
        plan.nSeqMode = 1;
        for (const auto& item : {qMakePair(night, std::string("08:00:00")), qMakePair(goneId, std::string("12:00:00")),
                                 qMakePair(day, std::string("20:00:00"))}) {
            CPatrolTimeTableInfo entry;
            entry.lResId = item.first;
            entry.strStartTime = item.second;
            plan.oTimeTable.listTimeTable.push_back(entry);
        }
        std::list<CBatchTaskResult> gone(1);
        gone.front().lId = goneId;
        QCOMPARE(svc()->VideoWallDelScene(kLobbyWall, gone), int(SVC_OK));
        page.ShowPlan(kLobbyWall, plan);
        QCOMPARE(list->Table()->columnCount(), 2);
        QCOMPARE(RowNames(list), QStringList({"Night", "Day"})); // the deleted scene gives no row
        QCOMPARE(list->RowTime(1), QStringLiteral("20:00:00"));
        QVERIFY(!list->Table()->cellWidget(0, 1));
        QCOMPARE(page.PlanNameLabel()->text(), QStringLiteral("Shifts"));
        QCOMPARE(page.ModeLabel()->text(), QStringLiteral("24H Plan"));
        QCOMPARE(page.SceneLabel()->text(), QStringLiteral("Day")); // the scene the wall plays
        QVERIFY(page.IntervalLabel()->isHidden() && page.IntervalCaption()->isHidden());

        plan.nSeqMode = 0;
        plan.oTimerInfo.nInterval = 30;
        plan.oTimerInfo.listResId = {day};
        page.ShowPlan(kLobbyWall, plan);
        QCOMPARE(list->Table()->columnCount(), 1);
        QCOMPARE(page.IntervalLabel()->text(), QStringLiteral("30s"));
        QVERIFY(!page.IntervalLabel()->isHidden());
        // A wall without scenes changes nothing.
        plan.strName = "Other";
        page.ShowPlan(12345, plan);
        QCOMPARE(page.PlanNameLabel()->text(), QStringLiteral("Shifts"));
    }

    // The dialog of a scene plan: the interval's limits, start times spread
    // over the day, the plan stored on the wall; a refusal keeps it open.
    void sceneplanDialog()
    {
        const QList<long long> scenes = {LobbyScene("Day"), LobbyScene("Night"), LobbyScene("Late")};
        PatrolPlanDlg dialog(nullptr, kLobbyWall, nullptr, 0, false);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Scene Sequence Plan"));
        QCOMPARE(dialog.Picker()->GetModel()->Root()->ChildCount(), 3);
        dialog.IntervalEdit()->setText(QStringLiteral("99999"));
        dialog.IntervalEdit()->OnEditEnd();
        QCOMPARE(dialog.IntervalEdit()->text(), QStringLiteral("86400"));
        dialog.IntervalEdit()->setText(QStringLiteral("5"));
        dialog.IntervalEdit()->OnEditEnd();
        QCOMPARE(dialog.IntervalEdit()->text(), QStringLiteral("30"));

        dialog.NameEdit()->setText(QStringLiteral("Rota"));
        dialog.DayPlanRadio()->click();
        TreeModel* model = dialog.Picker()->GetModel();
        for (TreeItem* item : model->Root()->children)
            model->setData(model->IndexOf(item), Qt::Checked, Qt::CheckStateRole);
        dialog.on_btnAdd_clicked();
        QCOMPARE(dialog.ItemList()->GetRowCount(), 3);
        QCOMPARE(dialog.ItemList()->RowTime(2), QStringLiteral("00:00:00"));
        // Switching to the interval and back keeps the items and their order.
        PressRowButton(dialog.ItemList(), 2, 2);
        dialog.IntervalRadio()->click();
        dialog.DayPlanRadio()->click();
        QCOMPARE(RowNames(dialog.ItemList()), QStringList({"Late", "Day", "Night"}));
        QCOMPARE(dialog.ItemList()->RowTime(1), QStringLiteral("16:00:00"));

        SimControl::FailNext("ScenePlanAddElement", SVC_ERR_DB_OPERATION_FAILED);
        dialog.on_btnOK_clicked();
        QVERIFY(m_pops->Popped(TxtErrCode::GetInstance()->GetErrText(SVC_ERR_DB_OPERATION_FAILED)));
        QVERIFY(dialog.result() != QDialog::Accepted);
        dialog.on_btnOK_clicked();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        std::list<CPatrolPlanInfo> plans;
        QCOMPARE(svc()->ScenePlanGetList(kLobbyWall, plans), int(SVC_OK));
        QCOMPARE(plans.size(), size_t(1));
        QCOMPARE(plans.front().lPlanId, dialog.m_oPlan.lPlanId);
        QCOMPARE(plans.front().oTimeTable.listTimeTable.front().lResId, scenes.at(2));
        QCOMPARE(plans.front().oTimeTable.listTimeTable.back().strStartTime, std::string("00:00:00"));
    }

    // Start, pause, resume and stop from a plan's buttons; one plan per
    // wall; what is in use cannot be edited or deleted.
    void panelRunsOnePlan()
    {
        const long long day = LobbyScene("Day");
        const long long night = LobbyScene("Night");
        const long long first = AddLobbyPlan("First", {night, day});
        const long long second = AddLobbyPlan("Second", {day});
        ScenePlanPanel panel;
        // What the panel last told the tab: "play", "pause" or "stop" with the plan.
        QString told;
        QObject::connect(&panel, &ScenePlanPanel::signal_PlayScenePlan, &panel,
                         [&told](WALL_ID, CPatrolPlanInfo plan) { told = QStringLiteral("play %1").arg(plan.lPlanId); });
        QObject::connect(&panel, &ScenePlanPanel::signal_PauseScenePlan, &panel,
                         [&told](WALL_ID, CPatrolPlanInfo plan) { told = QStringLiteral("pause %1").arg(plan.lPlanId); });
        QObject::connect(&panel, &ScenePlanPanel::signal_StopScenePlan, &panel, [&told](WALL_ID) { told = QStringLiteral("stop"); });
        panel.SetWall(kLobbyWall);
        QCOMPARE(told, QStringLiteral("stop"));
        QCOMPARE(panel.GetModel()->Root()->ChildCount(), 2);

        PressPlan(panel, ScenePlanPanel::kBtnPlay, first);
        QCOMPARE(told, QStringLiteral("play %1").arg(first));
        QCOMPARE(panel.CurrentPlanId(), first);
        QCOMPARE(PlanNode(panel, first)->buttons.size(), 2);
        PressPlan(panel, ScenePlanPanel::kBtnPlay, second);
        QVERIFY(m_pops->Popped(QStringLiteral("Scene sequence is already started.")));
        QCOMPARE(panel.CurrentPlanId(), first);
        SelectPlan(panel, first);
        panel.OnEdit();
        QVERIFY(m_pops->Popped(QStringLiteral("Cannot edit a scene sequence that is in use.")));
        SelectPlan(panel, first); // a plan event meanwhile rebuilt the tree, dropping the selection
        panel.OnDelete();
        QVERIFY(m_pops->Popped(QStringLiteral("Cannot delete a scene sequence that is in use.")));

        PressPlan(panel, ScenePlanPanel::kBtnPlay, first);
        QCOMPARE(told, QStringLiteral("pause %1").arg(first));
        QCOMPARE(panel.Plans().value(first).nPlayState, 2);
        QVERIFY(panel.ResumePlan());
        QCOMPARE(told, QStringLiteral("play %1").arg(first));
        SimControl::FailNext("ScenePlanCtrled", SVC_ERR_DB_OPERATION_FAILED);
        QVERIFY(!panel.StopPlan());
        QVERIFY(m_pops->Popped(QStringLiteral("Failed to stop scene sequence.")));
        QCOMPARE(panel.CurrentPlanId(), first);
        PressPlan(panel, ScenePlanPanel::kBtnStop, first);
        QCOMPARE(told, QStringLiteral("stop"));
        QCOMPARE(panel.CurrentPlanId(), -1LL);
        QCOMPARE(PlanNode(panel, first)->buttons.size(), 1);

        // A failed start changes nothing; a stopped plan can be deleted while another runs.
        SimControl::FailNext("ScenePlanCtrled", SVC_ERR_DB_OPERATION_FAILED);
        PressPlan(panel, ScenePlanPanel::kBtnPlay, second);
        QVERIFY(m_pops->Popped(QStringLiteral("Failed to start scene sequence.")));
        QCOMPARE(panel.CurrentPlanId(), -1LL);
        PressPlan(panel, ScenePlanPanel::kBtnPlay, second);
        QCOMPARE(panel.CurrentPlanId(), second);
        SelectPlan(panel, first);
        panel.OnDelete();
        QCOMPARE(panel.Plans().size(), 1);

        // Another client stops the running plan: the panel follows the event.
        CSeqPlanPlayCtrlInfo ctrl;
        ctrl.lPlanId = second;
        ctrl.nCmd = 0;
        QCOMPARE(svc()->ScenePlanCtrled(kLobbyWall, ctrl), int(SVC_OK));
        QTRY_COMPARE(panel.CurrentPlanId(), -1LL);
        QCOMPARE(told, QStringLiteral("stop"));
        QCOMPARE(PlanNode(panel, second)->buttons.size(), 1);
    }

    // Adding and editing through the dialog; a plan list that cannot be
    // read is said, and shows no plans.
    void panelAddsEditsAndSaysFailedReads()
    {
        LobbyScene("Day");
        ScenePlanPanel panel;
        panel.SetWall(kLobbyWall);
        AnswerModal<PatrolPlanDlg>([](PatrolPlanDlg* dlg) {
            dlg->NameEdit()->setText(QStringLiteral("Evening"));
            TreeModel* model = dlg->Picker()->GetModel();
            model->setData(model->IndexOf(model->Root()->children.first()), Qt::Checked, Qt::CheckStateRole);
            dlg->on_btnAdd_clicked();
            dlg->on_btnOK_clicked();
        });
        panel.OnAdd();
        QTRY_COMPARE(panel.Plans().size(), 1);
        const long long id = panel.Plans().first().lPlanId;
        QVERIFY(id > 0);
        SelectPlan(panel, id);
        AnswerModal<PatrolPlanDlg>([](PatrolPlanDlg* dlg) {
            dlg->NameEdit()->setText(QStringLiteral("Late evening"));
            dlg->on_btnOK_clicked();
        });
        panel.OnEdit();
        QCOMPARE(QString::fromStdString(panel.Plans().first().strName), QStringLiteral("Late evening"));
        QCOMPARE(PlanNode(panel, id)->bean.name, QStringLiteral("Late evening"));

        int stopped = 0;
        QObject::connect(&panel, &ScenePlanPanel::signal_StopScenePlan, &panel, [&stopped](WALL_ID) { ++stopped; });
        SimControl::FailNext("ScenePlanGetList", SVC_ERR_DB_OPERATION_FAILED);
        panel.SetWall(kLobbyWall);
        QCOMPARE(panel.GetModel()->Root()->ChildCount(), 0);
        QCOMPARE(stopped, 1);
        QVERIFY(m_pops->Popped(TxtErrCode::GetInstance()->GetErrText(SVC_ERR_DB_OPERATION_FAILED)));
    }

    // The power tab of a controller wall: its ports, the stored settings,
    // the delayed switch-off with its frame, and the refusals.
    void screenPowerTab()
    {
        CVideoWallScreenCtrlInfo ctrl;
        ctrl.nComPort = 3;
        ctrl.nProtocol = 1;
        QCOMPARE(svc()->VideoWallSetScreenCtrlInfo(kControlRoom, ctrl), int(SVC_OK));
        WallContral tab(kControlRoom, nullptr);
        QCOMPARE(tab.PortBox()->count(), 4);
        QCOMPARE(tab.PortBox()->itemText(3), QStringLiteral("COM4"));
        QCOMPARE(tab.PortBox()->currentText(), QStringLiteral("COM3"));
        QCOMPARE(tab.ProtocolBox()->currentText(), QStringLiteral("UA-A"));
        QVERIFY(!tab.OnTimeEdit()->isEnabled());
        QVERIFY(!tab.DelayEdit()->isEnabled());

        tab.OffTimeEdit()->setTime(tab.OnTimeEdit()->time());
        tab.OnSaveConfig();
        QVERIFY(m_pops->Popped(QStringLiteral("The turn on/off times must be different.")));
        tab.OnCheck()->setChecked(true);
        QVERIFY(tab.OnTimeEdit()->isEnabled());
        tab.OnTimeEdit()->setTime(QTime(6, 30));
        tab.OffTimeEdit()->setTime(QTime(22, 0));
        tab.ProtocolBox()->setCurrentIndex(2);
        tab.OnSaveConfig();
        QVERIFY(m_pops->Popped(QStringLiteral("Operation succeeded.")));
        CVideoWallTimingSwitchInfo timing;
        QCOMPARE(svc()->VideoWallGetTimingSwitchInfo(kControlRoom, timing), int(SVC_OK));
        QCOMPARE(timing.nSwitchOn, 1);
        QCOMPARE(timing.nSwitchOff, 0);
        QCOMPARE(timing.strOnTime, std::string("06:30:00"));
        QCOMPARE(svc()->VideoWallGetScreenCtrlInfo(kControlRoom, ctrl), int(SVC_OK));
        QCOMPARE(ctrl.nProtocol, 2);

        tab.DelayCheck()->SetChecked(true);
        QVERIFY(tab.DelayEdit()->isEnabled());
        tab.DelayEdit()->clear();
        tab.OnSwitchOffAll();
        QVERIFY(m_pops->Popped(QStringLiteral("Please set a timer to turn off the screen.")));
        tab.DelayEdit()->setText(QStringLiteral("10"));
        tab.OnSwitchOffAll();
        QVERIFY(!tab.DelayFrame()->isHidden());
        QCOMPARE(tab.DelayTimer()->interval(), 600000);
        // Switching on hides the frame but leaves the service's switch-off pending.
        tab.OnSwitchOnAll();
        QVERIFY(tab.DelayFrame()->isHidden());
        QCOMPARE(svc()->VideoWallDelDelaySwitchPower(kControlRoom), int(SVC_OK)); // it was still pending
        tab.OnSwitchOffAll();
        QVERIFY(!tab.DelayFrame()->isHidden());
        tab.OnCanelSwitchOff();
        QVERIFY(tab.DelayFrame()->isHidden());
        QVERIFY(!tab.DelayTimer()->isActive());
        m_pops->Clear();
        tab.OnCanelSwitchOff(); // nothing pending any more
        QVERIFY(m_pops->Popped(TxtErrCode::GetInstance()->GetErrText(SVC_ERR_OBJECT_NOT_FOUND)));

        // Refused by the service: the error text, and no frame.
        QCOMPARE(SimControl::SetDeviceStatus(WallTest::kController, 2005), 0);
        m_pops->Clear();
        tab.OnSwitchOffAll();
        QVERIFY(m_pops->Popped(TxtErrCode::GetInstance()->GetErrText(SVC_ERR_DECODING_DEVICE_OFFLINE)));
        QVERIFY(tab.DelayFrame()->isHidden());
    }

    // The page lists the controller walls only and follows wall changes.
    void screenControlPage()
    {
        WallConfigForm page;
        page.resize(1200, 700);
        page.InitPage();
        QCOMPARE(page.Entries().keys(), QList<WALL_ID>({kControlRoom}));
        QCOMPARE(page.WallTabs()->count(), 1);
        QCOMPARE(page.ControlTabs()->count(), 1);
        QVERIFY(!page.WallTabs()->isHidden());

        CEventBean added;
        added.nType = SVC_EVENT_WALL_CHANGED;
        added.lParam1 = kLobbyWall; // a decoder wall: not listed
        added.lParam2 = 0;
        SimControl::RaiseEvent(EVENT_GROUP_VIDEO_WALL, added);
        CEventBean deleted = added;
        deleted.lParam1 = kControlRoom;
        deleted.lParam2 = 1;
        SimControl::RaiseEvent(EVENT_GROUP_VIDEO_WALL, deleted);
        QTRY_VERIFY(page.Entries().isEmpty());
        QCOMPARE(page.ControlTabs()->count(), 0);
        QVERIFY(page.WallTabs()->isHidden());
        CEventBean reload = added;
        reload.lParam1 = 0;
        SimControl::RaiseEvent(EVENT_GROUP_VIDEO_WALL, reload);
        QTRY_COMPARE(page.ControlTabs()->count(), 1);
        QVERIFY(!page.MenuPanel()->isHidden());
    }
};

CORVANE_TEST(TestWallPlans)
#include "tst_wallplans.moc"
