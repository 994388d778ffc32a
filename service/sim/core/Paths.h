#pragma once
#include <QtCore/QByteArray>
#include <QtCore/QString>

namespace Svc {

// The data folder ($CORVANE_DATA_DIR or the user's data location), created on
// demand with owner-only access, ending with a separator.
QString DataDir();
// The folder that holds this library, "res/" and "lang/", ending with a separator.
QString ModuleDir();
// Creates a folder (and its parents) readable by its owner only.
bool MakePrivateDir(const QString& strPath);
// Whether files can be made in an existing folder: one is made there and
// removed again. The mode bits alone would let a process of root through
// folders that refuse every file (/proc/self/).
bool CanWriteInto(const QString& strFolder);
// Writes a picture that alarm mail may attach into "EmailPic/" of the data
// folder, named by its kind and a ring of 256 numbers per kind (the folder
// keeps the pictures of the last records only): its path, or empty.
QString WriteMailPicture(const QString& strKind, long long lId, const QByteArray& data);
// Copies a file to a new file that only its owner may read from the first
// byte on (a plain copy would take the source's mode); false, and no target
// left behind, when any step fails (a full disk is noted, Space::Note). An
// existing target is not replaced.
bool CopyPrivate(const QString& strSource, const QString& strTarget);
// Writes a file whole or not at all: under a temporary name beside it, owner
// only, synced, then renamed over strPath, so a reader never finds it half
// written and a failed write leaves the old file as it was. 0; 2075 when the
// disk is full (noted, Space::Note); nOther for any other failure. (Qt's
// QSaveFile renames a file whose buffered bytes could not be written.)
int SaveWhole(const QString& strPath, const QByteArray& data, int nOther);
// Whether a path names a file inside the data folder (after resolving links
// and ".."): the only files a letter may attach.
bool InsideDataDir(const QString& strPath);

} // namespace Svc
