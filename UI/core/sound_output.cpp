#include "sound_output.h"

#include "core/pages_library.h"
#include "core/syslog.h"

#include <QtCore/QLibrary>

namespace {

CreateSoundOutputFn LoadSoundModule()
{
    // Loaded once and kept: outputs made by it live until the process ends.
    // The module is installed beside the client's libraries.
    QLibrary module(PagesLibrary::LibraryFolder() + QStringLiteral("/corvane_sound"));
    const auto create = reinterpret_cast<CreateSoundOutputFn>(module.resolve("CorvaneCreateSoundOutput"));
    if (!create)
        SYS_LOG(LOG_LEVEL_FAILED, QStringLiteral("No alarm sound output: %1").arg(module.errorString()));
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
