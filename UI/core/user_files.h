#pragma once
// Where the client keeps what it writes for its user. Nothing goes beside
// the program, which may be installed read-only and shared by several users:
// state goes to the data folder (CCommonUtil::GetDefaultDataPath), the login
// server history to the configuration folder.

#include <QtCore/QString>

namespace UserFiles {

// ~/.config/corvane/ (XDG_CONFIG_HOME respected; CORVANE_CONFIG_DIR overrides
// it), created readable by the user only; ends with a separator.
QString ConfigDir();

// The "config.ini" holding the remembered login servers. The first time it
// is asked for, a history left beside the program by an earlier version is
// taken over.
QString LoginHistoryFile();

// Takes the server list of strOldFile into strNewFile when strNewFile does
// not exist yet; true when it took one. The old file is left alone.
bool AdoptLoginHistory(const QString& strOldFile, const QString& strNewFile);

// The theme's recoloured pictures: a folder of the data folder, reached from
// style texts through the "skinsvg:" search path (see UseRecolouredPictures).
QString RecolouredPictureDir();
// The user's private folder of the filled-in style sheets kept between starts.
QString StyleSheetCacheDir();
// The user's private folder of other parsed forms kept between starts (the
// pinyin reading table).
QString StartupCacheDir();
// Points the "skinsvg:" search path at the recoloured copies, then at the
// pictures shipped for the skin (res/custom_pic/default/<skin>/), which show
// where a copy could not be written. An empty skin keeps the last one.
void UseRecolouredPictureDir(const QString& strSkin = QString());
// Points the picture paths "res/custom_pic/svg/..." of a style text at the
// recoloured copies.
void UseRecolouredPictures(QString& strStyleText);

// Writes a file whole or not at all: under a temporary name beside it, owner
// only, synced, then renamed over strPath, so a failed write leaves the old
// file as it was. false on failure, with the errno in *pErrno. (QSaveFile
// renames a file whose buffered bytes could not be written.)
// A copy checked against its source at every use (bSync false) is not
// synced: after a crash of the system a cut copy is found and made again.
bool SaveWhole(const QString& strPath, const QByteArray& data, int* pErrno = nullptr, bool bSync = true);
// Whether an errno says the disk (or the file's room) is full.
bool IsDiskFull(int nErrno);

} // namespace UserFiles
