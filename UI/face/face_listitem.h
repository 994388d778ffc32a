#pragma once
// A live list entry that keeps the whole face record behind it (the face and
// access live pages).

#include "beans/Face.h"

#include <QtWidgets/QListWidgetItem>

class CustomListWidgetItem : public QListWidgetItem
{
public:
    CustomListWidgetItem(QListWidget* pList, const CFaceRecordLogInfo& oInfo) : QListWidgetItem(pList, 0), m_oInfo(oInfo) {}

    CFaceRecordLogInfo m_oInfo;
};
