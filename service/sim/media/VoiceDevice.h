#pragma once
// The sound card behind two-way audio, broadcast and a window's sound. It
// lives in a module of its own (corvane_voice, beside the service library),
// loaded at the first sound, so that Qt Multimedia and the sound server's
// libraries stay out of a start that plays nothing. Calls come from service
// threads, never from the module's own audio thread.

namespace Svc {
namespace Media {

class VoiceDevice
{
public:
    virtual ~VoiceDevice() = default;
    // Plays what the audio channel sends (VoiceSignal) at a volume of 0..255;
    // false when there is no output device (nothing plays then).
    virtual bool PlayChannel(long long lChnId, int nVolume) = 0;
    virtual void StopPlaying() = 0;
    virtual void SetPlayVolume(int nVolume) = 0;
    // Takes the default input device at a volume of 0..255 (100 leaves the
    // level as captured); false when there is none.
    virtual bool StartCapture(int nVolume) = 0;
    virtual void StopCapture() = 0;
    virtual void SetCaptureVolume(int nVolume) = 0;
};

// The device, loaded on first use; null when the module cannot be loaded
// (said once in the log). Kept until VoiceDeviceShutdown.
VoiceDevice* TheVoiceDevice();
void VoiceDeviceShutdown();

} // namespace Media
} // namespace Svc

// What the module exports under the name "CorvaneCreateVoiceDevice".
extern "C" {
typedef Svc::Media::VoiceDevice* (*CreateVoiceDeviceFn)();
}
