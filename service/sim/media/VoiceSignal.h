#pragma once
// The sound an audio channel of the simulated site sends: speech-like
// syllables on a voiced pitch of its own (110-219 Hz with two harmonics),
// every fourth syllable a pause. A function of the channel and the sample
// index, so the same channel always sounds the same; the volume (0..255)
// scales it linearly.

#include <cmath>
#include <cstdint>

namespace Svc {
namespace Media {

inline int VoicePitchHz(long long lChnId)
{
    unsigned long long h = static_cast<unsigned long long>(lChnId) * 0x9E3779B97F4A7C15ULL;
    h ^= h >> 31;
    return 110 + static_cast<int>(h % 110);
}

inline int16_t VoiceSample(long long lChnId, long long nIndex, int nRate, int nVolume)
{
    if (nVolume <= 0 || nRate <= 0)
        return 0;
    const double kPi = 3.14159265358979323846;
    const long long syllable = nRate / 4; // 250 ms
    const long long n = nIndex % syllable;
    if ((nIndex / syllable) % 4 == 3)
        return 0;
    const double t = static_cast<double>(nIndex) / nRate;
    const double f = VoicePitchHz(lChnId);
    const double envelope = std::sin(kPi * static_cast<double>(n) / static_cast<double>(syllable));
    const double wave = (std::sin(2 * kPi * f * t) + 0.5 * std::sin(4 * kPi * f * t) + 0.25 * std::sin(6 * kPi * f * t)) / 1.75;
    const int volume = nVolume > 255 ? 255 : nVolume;
    return static_cast<int16_t>(std::lround(wave * envelope * 16000.0 * volume / 255.0));
}

// Scales a captured sample by the microphone volume (100 keeps it), clipped.
inline int16_t CaptureSample(int16_t nSample, int nVolume)
{
    const long v = static_cast<long>(nSample) * (nVolume < 0 ? 0 : nVolume) / 100;
    return static_cast<int16_t>(v > 32767 ? 32767 : (v < -32768 ? -32768 : v));
}

} // namespace Media
} // namespace Svc
