// The module behind SoundModule::Create: plays a file through Qt Multimedia.

#include "../../core/sound_output.h"

#include <QtMultimedia/QSound>

namespace {

class QSoundOutput : public SoundOutput
{
public:
    explicit QSoundOutput(const QString& strFile) : m_sound(strFile) {}
    void Play() override { m_sound.play(); }
    bool IsFinished() const override { return m_sound.isFinished(); }

private:
    QSound m_sound;
};

} // namespace

extern "C" Q_DECL_EXPORT SoundOutput* CorvaneCreateSoundOutput(const QString& strFile)
{
    return new QSoundOutput(strFile);
}
