#pragma once
// Where the client's file dialogs open. Never in the program's folder (the
// process's current folder, read-only once installed): in the folder the
// user chose last time for that kind of file, else in the folder of the
// data folder that holds such files (made when missing), else in the data
// folder itself.

#include <QtCore/QString>

namespace DialogFolders {

// The kinds of file dialogs with a folder of their own.
extern const char kExport[];        // CSV exports
extern const char kSnapshot[];      // folders snapshots are saved into
extern const char kRecord[];        // local recordings opened
extern const char kPicture[];       // pictures added to libraries and records
extern const char kImport[];        // files read in (CSV imports, alarm sounds)
extern const char kConfigArchive[]; // configuration archives, exported and imported

// The folder a dialog of strKind opens in. strDefault is the folder such
// files belong in (a configured folder); empty for the data folder.
QString StartFolder(const char* szKind, const QString& strDefault = QString());
// The folder a setting names (strConfigured) when it is an absolute, readable
// folder; else the folder a dialog of szKind opens in.
QString ConfiguredFolder(const QString& strConfigured, const char* szKind);
// A proposed file name in that folder.
QString StartFile(const char* szKind, const QString& strName, const QString& strDefault = QString());
// Whether recordings, downloads or snapshots can be written into a folder
// the user chose: it exists and a file can be made in it (tried: the mode
// bits let a process of root through folders that refuse every file, as
// /proc/self/ does).
bool IsWritableFolder(const QString& strFolder);
// What the user is told of a chosen folder that is not.
QString UnwritableFolderText();

// Remembers the folder of what the user chose (a file, or a folder itself)
// for the next dialog of strKind. Nothing chosen: nothing changes.
void Remember(const char* szKind, const QString& strChosen, bool bIsFolder);

} // namespace DialogFolders
