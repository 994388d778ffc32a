// The module behind Svc::Media::TheVoiceDevice: Qt Multimedia on a thread of
// its own, whose event loop the audio objects need; callers wait for each
// request there.

#include "../sim/media/VoiceDevice.h"
#include "../sim/media/VoiceSignal.h"

#include <QtCore/QFileInfo>
#include <QtCore/QIODevice>
#include <QtCore/QThread>
#include <QtMultimedia/QAudioDeviceInfo>
#include <QtMultimedia/QAudioInput>
#include <QtMultimedia/QAudioOutput>

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>

namespace {

using Svc::Media::CaptureSample;
using Svc::Media::VoiceSample;

// The channel's signal, pulled by the output.
class SignalSource : public QIODevice
{
public:
    SignalSource(long long lChnId, const QAudioFormat& format) : m_chn(lChnId), m_format(format) {}
    std::atomic<int> nVolume{100};

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return 1 << 16; }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        const int channels = m_format.channelCount();
        const qint64 frames = maxSize / (2 * channels);
        auto* out = reinterpret_cast<int16_t*>(data);
        const int volume = nVolume.load();
        for (qint64 i = 0; i < frames; ++i) {
            const int16_t s = VoiceSample(m_chn, m_index++, m_format.sampleRate(), volume);
            for (int c = 0; c < channels; ++c)
                *out++ = s;
        }
        return frames * 2 * channels;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    const long long m_chn;
    const QAudioFormat m_format;
    long long m_index = 0;
};

// What the microphone hears, at the microphone volume: what the devices get.
class CaptureSink : public QIODevice
{
public:
    std::atomic<int> nVolume{100};

    bool isSequential() const override { return true; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override
    {
        const auto* in = reinterpret_cast<const int16_t*>(data);
        const int volume = nVolume.load();
        int peak = 0;
        for (qint64 i = 0; i < size / 2; ++i) {
            const int v = CaptureSample(in[i], volume);
            peak = std::max(peak, v < 0 ? -v : v);
        }
        m_peak = peak;
        return size;
    }

private:
    std::atomic<int> m_peak{0};
};

QAudioFormat VoiceFormat()
{
    QAudioFormat format;
    format.setSampleRate(16000);
    format.setChannelCount(1);
    format.setSampleSize(16);
    format.setCodec(QStringLiteral("audio/pcm"));
    format.setByteOrder(QAudioFormat::LittleEndian);
    format.setSampleType(QAudioFormat::SignedInt);
    return format;
}

// Whether the machine has a sound system at all: a sound server's socket or
// sound cards. Without either there is no device to find, and asking Qt
// Multimedia would only have its sound-server backend complain.
bool SoundSystemPresent()
{
    if (!qEnvironmentVariableIsEmpty("PULSE_SERVER"))
        return true;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR", QStringLiteral("/run/user/%1").arg(getuid()));
    for (const QString& path : {runtime + QStringLiteral("/pulse/native"), QStringLiteral("/var/run/pulse/native")})
        if (QFileInfo::exists(path))
            return true;
    return QFileInfo::exists(QStringLiteral("/dev/snd"));
}

// The format the device takes, when it is one we write: 16-bit signed PCM.
bool UsableFormat(const QAudioDeviceInfo& info, QAudioFormat& format)
{
    if (info.isNull())
        return false;
    format = VoiceFormat();
    if (!info.isFormatSupported(format))
        format = info.nearestFormat(format);
    return format.sampleSize() == 16 && format.sampleType() == QAudioFormat::SignedInt
           && format.byteOrder() == QAudioFormat::LittleEndian && format.sampleRate() > 0 && format.channelCount() > 0;
}

class QtVoiceDevice : public Svc::Media::VoiceDevice
{
public:
    QtVoiceDevice()
    {
        m_thread.setObjectName(QStringLiteral("voice-audio"));
        QObject::connect(
            &m_thread, &QThread::started, &m_thread, [this] { Signal(m_started); }, Qt::DirectConnection);
        QObject::connect(
            &m_thread, &QThread::finished, &m_thread, [this] { Signal(m_finished); }, Qt::DirectConnection);
        m_thread.start();
        m_context.moveToThread(&m_thread);
        // Its event loop is made before "started": nothing is posted to it
        // before then.
        WaitFor(m_started);
    }
    ~QtVoiceDevice() override
    {
        InThread([this] {
            StopPlayingHere();
            StopCaptureHere();
            return true;
        });
        m_thread.quit();
        m_thread.wait();
        WaitFor(m_finished);
    }

    bool PlayChannel(long long lChnId, int nVolume) override
    {
        return InThread([=] {
            StopPlayingHere();
            QAudioFormat format;
            if (!SoundSystemPresent() || !UsableFormat(QAudioDeviceInfo::defaultOutputDevice(), format))
                return false;
            m_source.reset(new SignalSource(lChnId, format));
            m_source->nVolume = nVolume;
            m_source->open(QIODevice::ReadOnly);
            m_output.reset(new QAudioOutput(QAudioDeviceInfo::defaultOutputDevice(), format));
            m_output->start(m_source.get());
            if (m_output->error() == QAudio::NoError)
                return true;
            StopPlayingHere();
            return false;
        });
    }
    void StopPlaying() override
    {
        InThread([this] {
            StopPlayingHere();
            return true;
        });
    }
    void SetPlayVolume(int nVolume) override
    {
        InThread([=] {
            if (m_source)
                m_source->nVolume = nVolume;
            return true;
        });
    }
    bool StartCapture(int nVolume) override
    {
        return InThread([=] {
            StopCaptureHere();
            QAudioFormat format;
            if (!SoundSystemPresent() || !UsableFormat(QAudioDeviceInfo::defaultInputDevice(), format))
                return false;
            m_sink.reset(new CaptureSink);
            m_sink->nVolume = nVolume;
            m_sink->open(QIODevice::WriteOnly);
            m_input.reset(new QAudioInput(QAudioDeviceInfo::defaultInputDevice(), format));
            m_input->start(m_sink.get());
            if (m_input->error() == QAudio::NoError)
                return true;
            StopCaptureHere();
            return false;
        });
    }
    void StopCapture() override
    {
        InThread([this] {
            StopCaptureHere();
            return true;
        });
    }
    void SetCaptureVolume(int nVolume) override
    {
        InThread([=] {
            if (m_sink)
                m_sink->nVolume = nVolume;
            return true;
        });
    }

private:
    // The hand-overs to and from the audio thread go through the standard
    // library's mutex rather than Qt's blocking call, whose own futex-based
    // wait the thread sanitizer cannot see as ordering the two threads.
    template <class F>
    bool InThread(F fn)
    {
        bool done = false;
        bool ok = false;
        // The way there too: what the caller wrote before posting is handed
        // over by this mutex (released here, taken first on the audio
        // thread), not only by the posted-event list's, which is Qt's own.
        {
            std::lock_guard<std::mutex> handOver(m_sync);
        }
        const bool posted = QMetaObject::invokeMethod(
            &m_context, [&] {
                {
                    std::lock_guard<std::mutex> handOver(m_sync);
                }
                const bool result = fn();
                std::lock_guard<std::mutex> lock(m_sync);
                ok = result;
                done = true;
                m_changed.notify_all();
            },
            Qt::QueuedConnection);
        if (!posted)
            return false;
        WaitFor(done);
        return ok;
    }
    void Signal(bool& flag)
    {
        std::lock_guard<std::mutex> lock(m_sync);
        flag = true;
        m_changed.notify_all();
    }
    void WaitFor(const bool& flag)
    {
        std::unique_lock<std::mutex> lock(m_sync);
        m_changed.wait(lock, [&flag] { return flag; });
    }
    void StopPlayingHere()
    {
        if (m_output)
            m_output->stop();
        m_output.reset();
        m_source.reset();
    }
    void StopCaptureHere()
    {
        if (m_input)
            m_input->stop();
        m_input.reset();
        m_sink.reset();
    }

    std::mutex m_sync;
    std::condition_variable m_changed;
    bool m_started = false;
    bool m_finished = false;
    QThread m_thread;
    QObject m_context;
    // Touched on the audio thread only.
    std::unique_ptr<QAudioOutput> m_output;
    std::unique_ptr<SignalSource> m_source;
    std::unique_ptr<QAudioInput> m_input;
    std::unique_ptr<CaptureSink> m_sink;
};

} // namespace

extern "C" Q_DECL_EXPORT Svc::Media::VoiceDevice* CorvaneCreateVoiceDevice()
{
    return new QtVoiceDevice;
}
