#pragma once
// Our own PNG pictures read as PNG: an icon made from a file name asks every
// image plug-in whether it reads the file, which loads them all on the
// spot, a good part of the time before the login dialog shows.

#include <QtGui/QIcon>

class QString;

namespace PngIcon {

// The icon of a PNG file; a null icon when the file is missing or not a PNG.
QIcon FromFile(const QString& strPath);

// Loads every image plug-in now, from any thread, so that the first picture
// read by name later does not.
void LoadImagePlugins();

} // namespace PngIcon
