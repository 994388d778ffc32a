/*
 * Stores a device record in a row that the base constructor appends to pList.
 */
#include "clouddevlistitem.h"

CloudDevListItem::CloudDevListItem(const CCloudDevBean& oDev, bool bClickable, QListWidget* pList)
    : QListWidgetItem(pList), m_oDev(oDev), m_bClickable(bClickable)
{
}

CloudDevListItem::~CloudDevListItem() = default;
