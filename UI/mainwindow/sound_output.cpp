#include "sound_output.h"

#include "core/syslog.h"

#include <QtCore/QFileInfo>
#include <QtCore/QLibrary>

#include <dlfcn.h>

namespace {

// The folder of this library: the module is installed beside it.
QString SoundModuleFolder()
{
    Dl_info info{};
    if (!dladdr(reinterpret_cast<void*>(&SoundModule::Create), &info) || !info.dli_fname)
        return QString();
    return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absolutePath();
}

CreateSoundOutputFn LoadSoundModule()
{
    // Loaded once and kept: outputs made by it live until the process ends.
    QLibrary module(SoundModuleFolder() + QStringLiteral("/corvane_sound"));
    const auto create = reinterpret_cast<CreateSoundOutputFn>(module.resolve("CorvaneCreateSoundOutput"));
    if (!create)
        SYS_LOG(4, QStringLiteral("No alarm sound output: %1").arg(module.errorString()));
    return create;
}

} // namespace

namespace SoundModule {

SoundOutput* Create(const QString& strFile)
{
    static const CreateSoundOutputFn s_create = LoadSoundModule();
    return s_create ? s_create(strFile) : nullptr;
}

} // namespace SoundModule
