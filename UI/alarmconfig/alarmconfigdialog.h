#pragma once
// The alarm plan wizard: Basic Info, Alarm Source, Trigger Actions. It
// stores the plan in one call at OK (add or modify); Cancel leaves the
// service untouched, and a refused OK keeps every entry.

#include "framework/dialogex.h"

#include "beans/Alarm.h"

class AlarmConfigLinkAction;
class AlarmConfigLinkInfo;
class AlarmConfigSource;
class QLabel;
class QPushButton;
class QStackedWidget;

class AlarmConfigDialog : public DialogEx
{
    Q_OBJECT
public:
    AlarmConfigDialog(long long lPlanId, QWidget* parent = nullptr);
    ~AlarmConfigDialog() override;

    void SetStep(int nStep);
    bool CheckAlarmSource();

    // False when an existing plan could not be read (the dialog then closes).
    bool IsLoaded() const { return m_pInfo != nullptr; }
    int CurrentStep() const;
    AlarmConfigLinkInfo* InfoStep() const { return m_pInfo; }
    AlarmConfigSource* SourceStep() const { return m_pSource; }
    AlarmConfigLinkAction* ActionStep() const { return m_pAction; }
    QPushButton* PrevButton() const { return m_pPrev; }
    QPushButton* NextButton() const { return m_pNext; }
    QPushButton* OkButton() const { return m_pOk; }

public slots:
    void on_btnGlobal_clicked();
    void on_btnSrc_clicked();
    void on_btnLink_clicked();
    void on_btnPrev_clicked();
    void on_btnNext_clicked();
    void on_btnOK_clicked();
    void on_btnCancel_clicked();

private:
    void BuildForm();
    void PaintStepBar(int nStep);

    bool m_bAdd = false;
    CAlarmPlanBean m_oPlan;
    AlarmConfigLinkInfo* m_pInfo = nullptr;
    AlarmConfigSource* m_pSource = nullptr;
    AlarmConfigLinkAction* m_pAction = nullptr;
    QStackedWidget* m_pStack = nullptr;
    QPushButton* m_pStepBtn[3] = {nullptr, nullptr, nullptr};
    QLabel* m_pStepLabel[3] = {nullptr, nullptr, nullptr};
    QPushButton* m_pPrev = nullptr;
    QPushButton* m_pNext = nullptr;
    QPushButton* m_pOk = nullptr;
    QPushButton* m_pCancel = nullptr;
};
