// The compiled pictures (":/picwhite", ":/picblack", ":/piccommon", ":/pic",
// ":/png") are a binary resource file made at build time beside this
// library, in res/pictures.rcc. Registering it when the library loads gives
// every user of the library, the client and the tests alike, the same paths.

#include <QtCore/QFileInfo>
#include <QtCore/QResource>

#include <dlfcn.h>

namespace {

bool RegisterPictures()
{
    Dl_info info{};
    if (!dladdr(reinterpret_cast<void*>(&RegisterPictures), &info) || !info.dli_fname)
        return false;
    const QString folder = QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absolutePath();
    return QResource::registerResource(folder + QStringLiteral("/res/pictures.rcc"));
}

const bool g_picturesRegistered = RegisterPictures();

} // namespace
