#pragma once
// The alarm sound output. Qt Multimedia, and the sound server's libraries it
// brings, are loaded only at the first alarm sound: the output lives in a
// module of its own (corvane_sound, beside the client's library), so that a
// start that plays nothing does not load them.

class QString;

class SoundOutput
{
public:
    virtual ~SoundOutput() = default;
    virtual void Play() = 0;
    // True once the last play ended (or never started).
    virtual bool IsFinished() const = 0;
};

// What the module exports under the name "CorvaneCreateSoundOutput".
extern "C" {
typedef SoundOutput* (*CreateSoundOutputFn)(const QString& strFile);
}

namespace SoundModule {

// A new output for the file, or nullptr when the module cannot be loaded
// (said once in the log).
SoundOutput* Create(const QString& strFile);

} // namespace SoundModule
