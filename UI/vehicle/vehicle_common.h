#pragma once
// What the vehicle library pages share: the root library's id and the photo
// size rule.

#include "widgets/pop_info.h"
#include "core/txterrcode.h"

#include "SvcTypes.h"

#include <QtCore/QByteArray>
#include <QtCore/QIODevice>
#include <QtCore/QString>

namespace VehicleUi {

// Library 1 holds every vehicle.
const COMMON_ID kRootLibrary = 1;
// The largest vehicle photo, in bytes.
const qint64 kMaxPhotoBytes = 2097152;

// What the device holds, up to nLimit + 1 bytes (one more tells a file past
// the limit), in a buffer of its own size: read(n) leaves n bytes allocated
// behind even a small result, and the photo would carry the 2 MiB along.
inline QByteArray ReadAtMost(QIODevice& device, qint64 nLimit)
{
    QByteArray bytes;
    char chunk[16384];
    while (bytes.size() <= nLimit) {
        const qint64 n = device.read(chunk, qMin<qint64>(qint64(sizeof chunk), nLimit + 1 - bytes.size()));
        if (n <= 0)
            break;
        bytes.append(chunk, int(n));
    }
    bytes.squeeze();
    return bytes;
}

} // namespace VehicleUi
