#pragma once
// The history's table view: a header press never shows a sort indicator.

#include "framework/tableviewex.h"

class AlarmHistoryViewEx : public TableViewEx
{
    Q_OBJECT
public:
    explicit AlarmHistoryViewEx(QWidget* pParent = nullptr);

public slots:
    void onHeaderClicked(int nSection);
};
