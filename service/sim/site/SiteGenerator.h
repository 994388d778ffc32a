#pragma once
#include <QtCore/QString>

#include <cstdint>
#include <string>

namespace Svc {

// Builds the simulated site from res/site/<fixture>.json the first time the
// service starts on an empty store, in one transaction. Every derived value
// comes from a hash of (seed, kind, index), so a fixture always gives the
// same site.
class SiteGenerator
{
public:
    // 0 when the site exists or was built; 2 for a missing or invalid
    // description, 1001 when the store refused the write (why in pWhy).
    static int EnsureSite(const std::string& strFixture, QString* pWhy = nullptr);
    static QString DescriptionPath(const std::string& strFixture);
    // The name of video channel nIndex (from 1) of a device with nCount.
    static QString VideoChannelName(const QString& strDevice, const QString& strPattern, int nCount, int nIndex);

    // SplitMix64 of (seed, kind, index).
    static uint64_t Hash(uint64_t nSeed, uint64_t nKind, uint64_t nIndex);

    // Channel ids carry their device id in the low 32 bits.
    static long long ChannelId(long long nDeviceId, int nKind, int nIndex);
    // The flags of a decoder output channel: the resolutions it offers.
    static QString DecoderOutputsJson();
};

} // namespace Svc
