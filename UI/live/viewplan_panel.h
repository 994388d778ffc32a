#pragma once
// The view sequence plans of one screen (play area): the list of plans with
// their state on this screen, Add / Edit / Delete through the plan dialog,
// and Play, Pause, Resume and Stop of one plan at a time. The live page keeps
// the panel behind its resource panels: it learns from the two plan signals
// which plan runs on its screen and asks the panel to stop it when the tab
// closes. The list follows the service's plan events (112).

#include "beans/View.h"
#include "Observer.h"
#include "SvcTypes.h"

#include <QtCore/QHash>
#include <QtCore/QMap>
#include <QtCore/QModelIndex>
#include <QtCore/QSet>
#include <QtWidgets/QWidget>

#include <atomic>

class SvcEvent;
class QFrame;
class QPushButton;
class SearchEdit;
class TreeItem;
class TreeModel;
class TreeViewEx;

class ViewPlanPanel : public QWidget
{
    Q_OBJECT
public:
    // Hover buttons of a plan node: Play / Pause / Resume, and Stop.
    enum Button
    {
        kBtnFirst = 0,
        kBtnStop = 1
    };
    // More plans than this are not added.
    static const int kMaxPlans = 999999;

    explicit ViewPlanPanel(QWidget* parent = nullptr);
    ~ViewPlanPanel() override;

    void OnServiceEvent(const SvcEvent& ev);

    // The screen (play area) whose plans the panel runs; set by the live
    // page right after it made the panel.
    long long m_lScreenId = 0;

    // Stops the plan the panel knows to run: true when it stopped (or none
    // ran); "Failed to stop view sequence." and false when the service refused.
    bool StopPlan();
    // The plan the panel knows to run (or be paused) on its screen, -1 none.
    qint64 GetRunningPlanId() const { return m_lRunningPlanId; }
    // Reads the plans and their states again (what a plan event does).
    void LoadPlans();

    const QMap<qint64, CPatrolPlanInfo>& Plans() const { return m_mapPlan; }
    TreeModel* GetModel() const { return m_pModel; }
    TreeViewEx* GetTreeView() const { return m_pTree; }

    // For tests: the plan dialog's stand-in (returns 1 when accepted with the
    // plan it stored in oPlan; pPlan null for a new plan).
    using PlanEditor = int (*)(const CPatrolPlanInfo* pPlan, CPatrolPlanInfo& oPlan);
    static void SetPlanEditorForTest(PlanEditor fnEdit);

signals:
    void signal_PlayViewPlan(qint32 nScreenId, CPatrolPlanInfo& oPlan);
    void signal_StopViewPlan(qint32 nScreenId, COMMON_ID lPlanId);
    void report_event();

public slots:
    void on_pushTreeItemButton(long lBtnId, QModelIndex& index);
    void OnAdd();
    void OnEdit();
    void OnDelete();
    void ResetModel();

private slots:
    void on_Filter(QString str);
    void OnMouseOverTreeButtonItem(int nBtnId, QModelIndex& index);
    void OnEventReport();

private:
    // The state of a plan on this screen, as last asked of the service.
    int StateOf(qint64 lPlanId) const;
    // Asks the service for the state of one plan, or of every plan.
    void RefreshState(qint64 lPlanId);
    void RefreshStates();
    void AddPlanNode(const CPatrolPlanInfo& oPlan, const QHash<int, QString>& mapPicture);
    void FillPlanNode(TreeItem& oNode, const QHash<int, QString>& mapPicture) const;
    QHash<int, QString> Pictures() const;
    void UpdatePlanNodes(qint64 lPlanId, qint64 lOtherId);
    void UpdatePlanNodes(const QSet<qint64>& setPlanId);
    static bool SameNodes(const QMap<qint64, CPatrolPlanInfo>& mapA, const QMap<qint64, CPatrolPlanInfo>& mapB);
    void SyncRunningPlan();
    void StartPlan(qint64 lPlanId);
    void PausePlan();
    void ResumePlan();
    bool Control(qint64 lPlanId, int nCmd);
    int EditPlan(const CPatrolPlanInfo* pPlan, CPatrolPlanInfo& oPlan);

    QMap<qint64, CPatrolPlanInfo> m_mapPlan;
    // Only this screen's plans change state, each change is a plan event, and
    // at most one plan runs or pauses here: one look-up per plan and event.
    QHash<qint64, int> m_mapState;
    QFrame* m_pBar = nullptr;
    QPushButton* btnAdd = nullptr;
    QPushButton* btnEdit = nullptr;
    QPushButton* btnDel = nullptr;
    SearchEdit* m_pSearch = nullptr;
    TreeViewEx* m_pTree = nullptr;
    TreeModel* m_pModel = nullptr;
    QString m_strKeyword;
    qint64 m_lRunningPlanId = -1;
    std::atomic<bool> m_bPending{false};
};
