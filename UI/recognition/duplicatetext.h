#pragma once
// What a refusal for a duplicate says where the page knows what is
// duplicate: the service answers 7 ("The name already exists.") for any
// value that must be unique, also for a person's No. or a plate.

#include <QtCore/QString>

namespace DuplicateText {

// A No. that another person of the library already has.
QString PersonNo(const QString& strNo, const QString& strLibrary);
// A plate that another vehicle already has (plates are unique across all
// vehicle libraries).
QString Plate(const QString& strPlate);

} // namespace DuplicateText
