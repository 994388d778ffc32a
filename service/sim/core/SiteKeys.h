#pragma once
// How the simulated site derives its values and names its channels: the
// hash every derived value comes from, the channel ids with their device in
// the low bits, the channel names and where a site's description lives.
// Every module that builds or reads part of the site uses them, so they stand
// in the core; building the site itself stands above the modules
// (site/SiteGenerator.h).

#include <QtCore/QString>

#include <cstdint>
#include <string>

namespace Svc {
namespace SiteKeys {

// SplitMix64 of (seed, kind, index).
uint64_t Hash(uint64_t nSeed, uint64_t nKind, uint64_t nIndex);

// Channel ids carry their device id in the low 32 bits.
long long ChannelId(long long nDeviceId, int nKind, int nIndex);
// The name of video channel nIndex (from 1) of a device with nCount.
QString VideoChannelName(const QString& strDevice, const QString& strPattern, int nCount, int nIndex);
// The flags of a decoder output channel: the resolutions it offers.
QString DecoderOutputsJson();

QString DescriptionPath(const std::string& strFixture);

} // namespace SiteKeys
} // namespace Svc
