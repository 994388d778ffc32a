#pragma once
// The "Alarm Output Control" dialog: the alarm outputs of one device, each
// switched on or off.

#include "framework/dialogex.h"

#include "Beans.h"

#include <list>

class QListWidget;

class AlarmOutCtrlDlg : public DialogEx
{
    Q_OBJECT
public:
    // lId: the device whose outputs are listed.
    AlarmOutCtrlDlg(long long lId, QWidget* parent);

    long long GetDevId() const { return lDevId; }
    int OutputCount() const { return static_cast<int>(listOutputs.size()); }
    // Switches the checked outputs (bOn) through the service; its code.
    int SwitchChecked(bool bOn);

private:
    long long lDevId;
    std::list<CChannelBean> listOutputs;
    QListWidget* pList;
};
