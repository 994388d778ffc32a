#pragma once
// The scene sequence plans of the wall the operation tab shows: added,
// edited and deleted through the plan dialog, and started, paused, resumed
// and stopped from the two buttons on each plan's row. A wall runs one plan
// at a time; the panel tells the tab by signals which plan runs or is
// paused, or that none does, and the tab's progress bar acts through
// PausePlan, ResumePlan and StopPlan.

#include "beans/View.h"
#include "Observer.h"
#include "core/service_events.h"
#include "SvcTypes.h"

#include <QtCore/QMap>
#include <QtCore/QModelIndex>
#include <QtWidgets/QWidget>

class CustomTranPicBtn;
class SearchEdit;
class TreeItem;
class TreeModel;
class TreeViewEx;

class ScenePlanPanel : public QWidget
{
    Q_OBJECT
public:
    // Buttons on a plan's row: play / pause / resume, and stop.
    enum Button
    {
        kBtnPlay = 1,
        kBtnStop = 2
    };
    static const int kMaxPlans = 999999;

    explicit ScenePlanPanel(QWidget* parent = nullptr);
    ~ScenePlanPanel() override;

    // Shows the plans of another wall (every wall switch of the tab).
    void SetWall(WALL_ID lWallId);
    WALL_ID Wall() const { return m_lWallId; }
    bool PausePlan();
    bool ResumePlan();
    bool StopPlan();

    // The plan of this wall that runs or is paused; -1 for none.
    long long CurrentPlanId() const { return m_lCurPlanId; }
    const QMap<qint64, CPatrolPlanInfo>& Plans() const { return m_mapPlan; }
    TreeModel* GetModel() const { return m_pModel; }
    TreeViewEx* GetTreeView() const { return m_pTree; }

signals:
    void signal_PlayScenePlan(WALL_ID lWallId, CPatrolPlanInfo oPlan);
    void signal_PauseScenePlan(WALL_ID lWallId, CPatrolPlanInfo oPlan);
    void signal_StopScenePlan(WALL_ID lWallId);

public slots:
    void on_pushTreeItemButton(long lBtnId, QModelIndex& index);
    void on_Filter(QString str);
    void OnAdd();
    void OnEdit();
    void OnDelete();
    void OnMouseOverTreeButton(int nBtnId, QModelIndex& index);
    void ResetModel();
    void OnEventReport(const SvcEvent& ev);
    void slotSwitchStyle();

private:
    bool StartPlan(long long lPlanId);
    bool Control(long long lPlanId, int nCmd);
    void ReloadPlans();
    void EmitPlanState();
    void AddPlanItem(const CPatrolPlanInfo& oPlan);
    bool InsertPlan(const CPatrolPlanInfo& oPlan);
    bool UpdatePlan(const CPatrolPlanInfo& oPlan);
    CPatrolPlanInfo* FindPlan(qint64 lKey);
    void RemovePlan(qint64 lKey);
    int EditPlan(const CPatrolPlanInfo* pPlan, CPatrolPlanInfo& oPlan);
    qint64 SelectedPlanId() const;

    QMap<qint64, CPatrolPlanInfo> m_mapPlan;
    TreeModel* m_pModel = nullptr;
    QString m_strFilter;
    WALL_ID m_lWallId = -1;
    long long m_lCurPlanId = -1;

    CustomTranPicBtn* btnAdd = nullptr;
    CustomTranPicBtn* btnEdit = nullptr;
    CustomTranPicBtn* btnDel = nullptr;
    SearchEdit* m_pSearch = nullptr;
    TreeViewEx* m_pTree = nullptr;
};
