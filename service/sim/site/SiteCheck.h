#pragma once
// The whole site description is checked before anything of it is built, so a
// bad file is refused with the first error named, never half built or built
// into users who cannot log in and ids that collide.

#include <QtCore/QJsonObject>
#include <QtCore/QString>

namespace Svc {

// Limits of a site description. Channel ids hold the channel's index in 16
// bits and the device id in 32, so these keep every id distinct.
struct SiteLimits
{
    static const int kUsers = 256;
    static const int kUserNameBytes = 64;
    static const int kPasswordBytes = 127;
    static const int kOrganisations = 1000;
    static const int kDevices = 1000;
    static const int kNameBytes = 128;
    static const int kVideoChannels = 256;
    static const int kAlarmChannels = 64;
    static const int kDisks = 64;
    static const int kPresets = 255;
    static const int kListEntries = 1000;
};

// Empty when the description can be built; otherwise the first error, with
// where it is ("users[2].name: ...").
QString CheckSiteDescription(const QJsonObject& root);

} // namespace Svc
