#include "popalarmlist.h"

PopAlarmList::PopAlarmList(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PopAlarmList"));
}
