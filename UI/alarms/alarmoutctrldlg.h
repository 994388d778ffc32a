#pragma once
// "Alarm Output Control": the alarm outputs of one device in the alarm
// output table, where they are read, triggered and cleared.

#include "framework/dialogex.h"

class BatchProcessWdt;

class AlarmOutCtrlDlg : public DialogEx
{
    Q_OBJECT
public:
    // lId: the device whose outputs are listed.
    AlarmOutCtrlDlg(long long lId, QWidget* parent);
    ~AlarmOutCtrlDlg() override;

    long long GetDevId() const { return lDevId; }
    // Null for a device without alarm outputs.
    BatchProcessWdt* Table() const { return pTable; }

private slots:
    void slotCancelBtnClicked();

private:
    long long lDevId;
    BatchProcessWdt* pTable = nullptr;
};
