#include "VoiceDevice.h"

#include "../core/Log.h"
#include "../core/Paths.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QLibrary>

#include <mutex>

namespace Svc {
namespace Media {
namespace {

std::mutex g_deviceMutex;
VoiceDevice* g_device = nullptr;
bool g_tried = false;

VoiceDevice* LoadDevice()
{
    // The audio objects need an application object for their event loop.
    if (!QCoreApplication::instance()) {
        SVC_LOG(3, QStringLiteral("No audio device without an application object"));
        return nullptr;
    }
    // Loaded once and kept: the device made by it lives until shutdown.
    QLibrary module(ModuleDir() + QStringLiteral("corvane_voice"));
    const auto create = reinterpret_cast<CreateVoiceDeviceFn>(module.resolve("CorvaneCreateVoiceDevice"));
    if (!create) {
        SVC_LOG(4, QStringLiteral("No audio device module: %1").arg(module.errorString()));
        return nullptr;
    }
    return create();
}

} // namespace

VoiceDevice* TheVoiceDevice()
{
    std::lock_guard<std::mutex> lock(g_deviceMutex);
    if (!g_tried) {
        g_tried = true;
        g_device = LoadDevice();
    }
    return g_device;
}

void VoiceDeviceShutdown()
{
    std::lock_guard<std::mutex> lock(g_deviceMutex);
    delete g_device;
    g_device = nullptr;
    g_tried = false;
}

} // namespace Media
} // namespace Svc
