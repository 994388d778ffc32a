#pragma once

#include "beans/Cloud.h"

#include <QtWidgets/QListWidgetItem>

// One row of the device list, with its device record.
class CloudDevListItem : public QListWidgetItem
{
public:
    CloudDevListItem(const CCloudDevBean& oDev, bool bClickable, QListWidget* pList);
    ~CloudDevListItem() override;

    CCloudDevBean m_oDev;
    bool m_bClickable = false;
};
