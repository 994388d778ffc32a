#pragma once
// A live list entry that keeps the whole vehicle record behind it.

#include "beans/Vehicle.h"

#include <QtWidgets/QListWidgetItem>

class CustomVehicleListWidgetItem : public QListWidgetItem
{
public:
    CustomVehicleListWidgetItem(QListWidget* pList, const CVehicleRecordLogInfo& oInfo)
        : QListWidgetItem(pList, 0), m_oInfo(oInfo)
    {
    }

    CVehicleRecordLogInfo m_oInfo;
};
