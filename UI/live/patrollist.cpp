#include "patrollist.h"

#include <QtCore/QCoreApplication>

QString PatrolList::GetStreamText(int nStream)
{
    switch (nStream) {
    case 0: return QCoreApplication::translate("PatrolList", "Main");
    case 1: return QCoreApplication::translate("PatrolList", "Sub");
    case 2: return QCoreApplication::translate("PatrolList", "Third");
    default: return QString();
    }
}
