/*
 * Computes the simulated site's derived numbers, channel ids, channel names and description path.
 * The functions keep no state and the hash and ids depend on their arguments alone, so the same
 * input gives the same value on every start.
 */
#include "SiteKeys.h"
#include "Paths.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>

namespace Svc {
namespace SiteKeys {

uint64_t Hash(uint64_t nSeed, uint64_t nKind, uint64_t nIndex)
{
    // Kind and index get different multipliers, so swapping the two, as in (1, 2) and (2, 1),
    // gives another value.
    uint64_t z = nSeed ^ (nKind * 0x9E3779B97F4A7C15ULL) ^ (nIndex * 0xBF58476D1CE4E5B9ULL);
    z += 0x9E3779B97F4A7C15ULL;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

long long ChannelId(long long nDeviceId, int nKind, int nIndex)
{
    // Kind 1, index 2 on device 5 gives 0x0001000200000005. An index above 65535 would run into
    // the kind's bits.
    const unsigned long long high = (static_cast<unsigned long long>(nKind) << 16) | static_cast<unsigned>(nIndex);
    return static_cast<long long>((high << 32) | static_cast<uint32_t>(nDeviceId));
}

QString VideoChannelName(const QString& strDevice, const QString& strPattern, int nCount, int nIndex)
{
    // Without a pattern, channel 3 of several on "Cam" is "Cam-3"; the pattern "Gate %1" gives
    // "Gate 03".
    if (strPattern.isEmpty())
        return nCount == 1 ? strDevice : QStringLiteral("%1-%2").arg(strDevice).arg(nIndex);
    // A pattern without %1 names every channel alike rather than failing.
    return strPattern.contains(QLatin1String("%1")) ? strPattern.arg(nIndex, 2, 10, QLatin1Char('0')) : strPattern;
}

// Resolution codes a decoder output offers: 720p and up.
QString DecoderOutputsJson()
{
    QJsonArray codes;
    for (int code = 3; code <= 26; ++code)
        codes.append(code);
    return QString::fromUtf8(QJsonDocument(QJsonObject{{QStringLiteral("resolutions"), codes}}).toJson(QJsonDocument::Compact));
}

QString DescriptionPath(const std::string& strFixture)
{
    return ModuleDir() + QStringLiteral("res/site/%1.json").arg(QString::fromStdString(strFixture));
}

} // namespace SiteKeys
} // namespace Svc
