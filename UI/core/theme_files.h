#pragma once
// The file work of the theme step, apart from the application object so that
// it can be run against any folder.

#include <QtCore/QByteArray>
#include <QtCore/QString>

class StyleSheet;

namespace ThemeFiles {

// The theme's style sheet from <moduleDir>res/<qssFile>, colour placeholders
// filled; false when the file cannot be read.
bool LoadStyleSheetText(const QString& strModuleDir, const QString& strQssFile, const StyleSheet& styles, QString& strOut);
// What that text is made of, hashed: the same key means the same text. Empty
// when the file cannot be read.
QByteArray StyleSheetKey(const QString& strModuleDir, const QString& strQssFile, const StyleSheet& styles);

// Copies every "*.svg*" picture (case-sensitive) of <moduleDir>res/custom_pic/<skin>/
// into strTargetDir (the user's UserFiles::RecolouredPictureDir, never beside
// the program) with the colour placeholders filled. A copy that cannot be
// written is never left cut or stale: it is removed, and the skin's shipped
// picture shows in its place (UserFiles::UseRecolouredPictureDir).
struct RecolourResult
{
    int nFailed = 0;        // pictures that could not be written
    bool bDiskFull = false; // at least one for want of space
};
RecolourResult RecolourSvgPictures(const QString& strModuleDir, const QString& strSkin, const StyleSheet& styles,
                                   const QString& strTargetDir);

} // namespace ThemeFiles
