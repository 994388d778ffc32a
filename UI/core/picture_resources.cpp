// The compiled pictures (":/picwhite", ":/picblack", ":/piccommon", ":/pic",
// ":/png") are a binary resource file made at build time beside this
// library, in res/pictures.rcc. Registering it when the library loads gives
// every user of the library, the client and the tests alike, the same paths.

#include <QtCore/QFileInfo>
#include <QtCore/QResource>

#include <dlfcn.h>

namespace {

// Registered while the library is loaded, unregistered as it unloads: the
// resource data read from the file is freed with it.
class PictureResources
{
public:
    PictureResources()
    {
        Dl_info info{};
        if (!dladdr(reinterpret_cast<void*>(&Anchor), &info) || !info.dli_fname)
            return;
        const QString folder = QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absolutePath();
        m_strPath = folder + QStringLiteral("/res/pictures.rcc");
        m_bRegistered = QResource::registerResource(m_strPath);
    }
    ~PictureResources()
    {
        if (m_bRegistered)
            QResource::unregisterResource(m_strPath);
    }
    PictureResources(const PictureResources&) = delete;
    PictureResources& operator=(const PictureResources&) = delete;

private:
    // Any function of this library tells dladdr which file it was loaded from.
    static void Anchor() {}

    QString m_strPath;
    bool m_bRegistered = false;
};

const PictureResources g_pictures;

} // namespace
