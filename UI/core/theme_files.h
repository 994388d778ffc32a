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
// the program) with the colour placeholders filled.
void RecolourSvgPictures(const QString& strModuleDir, const QString& strSkin, const StyleSheet& styles,
                         const QString& strTargetDir);

} // namespace ThemeFiles
