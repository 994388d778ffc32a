#pragma once
// One alarm output as a row of a menu: "Alarm Output n", "Trigger",
// "Clear" and a dot for its state (red triggered, grey cleared). The
// buttons switch the output through the service and the dot follows.

#include "Beans.h"

#include <QtWidgets/QWidget>

class QLabel;
class QPushButton;

class AlarmOutActionWdt : public QWidget
{
    Q_OBJECT
public:
    // oOutput: the output's record with its state (oAlarmOutStatus).
    AlarmOutActionWdt(const CChannelBean& oOutput, QWidget* parent);

    int GetState() const { return m_oOutput.oAlarmOutStatus.nOutState; }
    QPushButton* TriggerButton() const { return m_pTrigger; }
    QPushButton* ClearButton() const { return m_pClear; }

private:
    void Switch(bool bTrigger);
    void ShowState();

    CChannelBean m_oOutput;
    QLabel* m_pDot = nullptr;
    QPushButton* m_pTrigger = nullptr;
    QPushButton* m_pClear = nullptr;
};
