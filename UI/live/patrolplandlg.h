#pragma once
// "View Sequence Plan" / "Scene Sequence Plan": the dialog in which a
// sequence plan is made or changed: its name, whether its items follow
// each other every so many seconds or at start times of the day, its items
// (saved views or scenes of a wall, picked on the left) and remarks. OK
// checks the input and stores the plan itself; the caller reads the stored
// plan (with the id a new plan got) after the dialog was accepted.

#include "framework/dialogex.h"

#include "beans/View.h"
#include "SvcTypes.h"

class CustomComBtn;
class CustomEdit;
class CustomMainBtn;
class MulitLineEdit;
class PatrolPlanCheckPanel;
class PatrolPlanList;
class QPushButton;
class QRadioButton;

class PatrolPlanDlg : public DialogEx
{
    Q_OBJECT
public:
    // pPlan null: a new plan. nPlanKind: 0 scene plan of lWallId, 1 view
    // plan (lWallId -1). bHideOk leaves only Cancel.
    PatrolPlanDlg(const CPatrolPlanInfo* pPlan, WALL_ID lWallId, QWidget* parent, int nPlanKind, bool bHideOk);
    ~PatrolPlanDlg() override;

    // The plan as stored once the dialog was accepted.
    CPatrolPlanInfo m_oPlan;

    CustomEdit* NameEdit() const { return oNameEdit; }
    CustomEdit* IntervalEdit() const { return lineEdit_2; }
    QRadioButton* DayPlanRadio() const { return radioButton_2; }
    QRadioButton* IntervalRadio() const { return radioButton; }
    PatrolPlanCheckPanel* Picker() const { return oChn; }
    PatrolPlanList* ItemList() const { return oList; }
    QPushButton* AddButton() const { return btnAdd; }
    MulitLineEdit* RemarksEdit() const { return oDescEdit; }

public slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();
    void on_btnAdd_clicked();
    void SelectModeChanged();
    void slotChangebtnAddType();

private:
    void ShowPlanInfo();
    void CollectPlanInfo();
    bool CheckStartTimes() const;

    bool m_bNewPlan = true;
    WALL_ID m_lWallId = -1;
    int m_nPlanKind = 0;

    CustomEdit* oNameEdit = nullptr;
    QRadioButton* radioButton = nullptr;
    QRadioButton* radioButton_2 = nullptr;
    CustomEdit* lineEdit_2 = nullptr;
    QPushButton* btnVideoChannel = nullptr;
    PatrolPlanCheckPanel* oChn = nullptr;
    QPushButton* btnAdd = nullptr;
    PatrolPlanList* oList = nullptr;
    MulitLineEdit* oDescEdit = nullptr;
    CustomMainBtn* btnOK = nullptr;
    CustomComBtn* btnCancel = nullptr;
};
