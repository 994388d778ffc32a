#include "duplicatetext.h"

#include <QtCore/QCoreApplication>

namespace DuplicateText {

QString PersonNo(const QString& strNo, const QString& strLibrary)
{
    return QCoreApplication::translate("DuplicateText", "The No. \"%1\" is already taken in \"%2\".").arg(strNo, strLibrary);
}

QString Plate(const QString& strPlate)
{
    return QCoreApplication::translate("DuplicateText", "The plate No. \"%1\" is already taken by another vehicle.").arg(strPlate);
}

} // namespace DuplicateText
