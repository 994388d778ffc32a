#pragma once
// The toolbar's page about the scene sequence plan a wall runs: its name,
// how it sequences, its interval, the scene on the wall, and its items.
// It only shows; it changes nothing.

#include "SvcTypes.h"
#include "SvcTypes.h"

#include <QtWidgets/QWidget>

class CPatrolPlanInfo;

class PatrolPlanList;
class QLabel;

class WallCtrlScenePlan : public QWidget
{
    Q_OBJECT
public:
    explicit WallCtrlScenePlan(QWidget* parent = nullptr);
    ~WallCtrlScenePlan() override;

    // The wall whose scenes name the plan's items.
    void SetWallId(WALL_ID lWallId);
    void SetSceneName(const QString& strName);
    void ShowPlan(WALL_ID lWallId, const CPatrolPlanInfo& oPlan);

    PatrolPlanList* ItemList() const { return oScenePlan; }
    QLabel* PlanNameLabel() const { return oPlanName; }
    QLabel* ModeLabel() const { return oModel; }
    QLabel* IntervalLabel() const { return oInterval; }
    QLabel* IntervalCaption() const { return label; }
    QLabel* SceneLabel() const { return osceneName; }

private:
    QString m_strPlanName;
    QLabel* label = nullptr;
    QLabel* oPlanName = nullptr;
    QLabel* oModel = nullptr;
    QLabel* oInterval = nullptr;
    QLabel* osceneName = nullptr;
    PatrolPlanList* oScenePlan = nullptr;
};
