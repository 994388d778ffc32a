#pragma once
#include <QtCore/QString>

namespace Svc {

// The data folder ($CORVANE_DATA_DIR or the user's data location), created on
// demand with owner-only access, ending with a separator.
QString DataDir();
// The folder that holds this library, "res/" and "lang/", ending with a separator.
QString ModuleDir();
// Creates a folder (and its parents) readable by its owner only.
bool MakePrivateDir(const QString& strPath);

} // namespace Svc
