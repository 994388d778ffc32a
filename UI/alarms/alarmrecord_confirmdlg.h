#pragma once
// "Acknowledge Alarm ": acknowledges the given alarms in one service call,
// as the logged-in user and with the operator's remarks. It reports its own
// failures and stays open after one; the opener learns the outcome from the
// dialog's result (Accepted after a successful acknowledgement).

#include "framework/dialogex.h"

#include <list>

class CustomComBtn;
class CustomMainBtn;
class MulitLineEdit;
class QLineEdit;

class AlarmRecordConfirmDlg : public DialogEx
{
    Q_OBJECT
public:
    explicit AlarmRecordConfirmDlg(QWidget* parent = nullptr);

    // Fills the user field and keeps the ids; without a user record the
    // dialog keeps no ids.
    void SetAlarmIds(const std::list<long long>& listAlarmId);
    const std::list<long long>& AlarmIds() const { return m_listAlarmId; }
    QLineEdit* UserEdit() const { return m_pUser; }
    MulitLineEdit* RemarksEdit() const { return m_pRemarks; }

signals:
    void removeData_sig();
    void addData_sig();

private slots:
    void on_cancleBtn_clicked();
    void on_okBtn_clicked();

private:
    std::list<long long> m_listAlarmId;
    QLineEdit* m_pUser = nullptr;
    MulitLineEdit* m_pRemarks = nullptr;
    CustomMainBtn* m_pOk = nullptr;
    CustomComBtn* m_pCancel = nullptr;
};
