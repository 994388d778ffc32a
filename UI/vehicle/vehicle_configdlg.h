#pragma once
// The vehicle monitoring task dialogs: "Add Monitoring Task"
// (VehicleConfigDialog, whose page is VehicleConfigInfo) and "Edit
// Monitoring Task" (VehicleConfigModifyDlg). Both hold the same task form:
// name, match or not-match alarm with its cause, remarks, and what is
// watched, a library or picked vehicles. On OK they write the task and
// emit task_start, which the task tab answers with its progress dialog.

#include "framework/dialogex.h"

#include "beans/Vehicle.h"
#include "SvcTypes.h"

#include <QtWidgets/QWidget>

class CustomBaseComboBox;
class CustomComBtn;
class CustomDateTimeEdit;
class CustomEdit;
class CustomMainBtn;
class MulitLineEdit;
class QButtonGroup;
class QGridLayout;
class QLabel;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class VehicleConfigSelLib;
class VehicleConfigSelVehicle;

// The widgets of the task form, built into a grid by VehicleTaskForm::Build.
struct VehicleTaskForm
{
    CustomEdit* oNameEdit = nullptr;
    QLabel* labelPeriodStar = nullptr;
    QLabel* label_validtime = nullptr;
    CustomDateTimeEdit* dateTimeEdit_start = nullptr;
    QLabel* label_4 = nullptr;
    CustomDateTimeEdit* dateTimeEdit_end = nullptr;
    QRadioButton* RadioMatch = nullptr;
    QRadioButton* RadioNoMatch = nullptr;
    QPushButton* btnExplain = nullptr;
    QLabel* labelCause = nullptr;
    CustomBaseComboBox* reasonBox = nullptr;
    MulitLineEdit* discript_textEdit = nullptr;
    QRadioButton* radioLib = nullptr;
    QRadioButton* radioVehicle = nullptr;
    QStackedWidget* stackedWidget = nullptr;
    VehicleConfigSelLib* selLib = nullptr;
    VehicleConfigSelVehicle* selVehicle = nullptr;
    QButtonGroup* typeGroup = nullptr;

    // The edit dialog names its radios "Match Alarm" / "Not Match Alarm" and
    // its cause label "label_9".
    void Build(QWidget* pHost, QGridLayout* pGrid, QStackedWidget* pStack, bool bEdit);
    void RefreshStack();
    // The name, period, alarm type, watched object and cause into the
    // record; false after showing why not.
    bool Fill(CVehicleTaskInfo& oTask) const;
    void Show(const CVehicleTaskInfo& oTask);

    // The period every task is written with (local time, seconds).
    static N_TIME_T PeriodStart();
    static N_TIME_T PeriodEnd();
    // The cause list's codes, in list order.
    static QString CauseText(int nCause);
};

class VehicleConfigInfo : public QWidget
{
    Q_OBJECT
public:
    explicit VehicleConfigInfo(QWidget* parent = nullptr);

    bool GetTaskInfo(CVehicleTaskInfo& oTask);
    const VehicleTaskForm& Form() const { return m_form; }

public slots:
    void OnRefreshStack();

private:
    VehicleTaskForm m_form;
};

class VehicleConfigDialog : public DialogEx
{
    Q_OBJECT
public:
    explicit VehicleConfigDialog(QWidget* parent = nullptr);

    VehicleConfigInfo* Page() const { return m_pInfo; }

signals:
    void task_start(QString strTaskName, COMMON_ID lTaskId);

public slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();

private:
    VehicleConfigInfo* m_pInfo = nullptr;
    QStackedWidget* stackedWidget = nullptr;
    CustomMainBtn* btnOK = nullptr;
    CustomComBtn* btnCancel = nullptr;
};

class VehicleConfigModifyDlg : public DialogEx
{
    Q_OBJECT
public:
    explicit VehicleConfigModifyDlg(long long lTaskId, QWidget* parent = nullptr);

    const VehicleTaskForm& Form() const { return m_form; }
    bool Loaded() const { return m_bLoaded; }

signals:
    void task_start(QString strTaskName, COMMON_ID lTaskId);

public slots:
    void OnRefreshStack();
    void setTaskInfo(CVehicleTaskInfo oTaskInfo);
    void on_btnok_clicked();
    void on_btncancel_clicked();

private:
    VehicleTaskForm m_form;
    CustomMainBtn* btnok = nullptr;
    CustomComBtn* btncancel = nullptr;
    long long m_lTaskId = -1;
    int m_nStatus = 1;
    // Only a task that was read can be written back.
    bool m_bLoaded = false;
};
