#pragma once
// Member photos drawn from the site's seed. Face libraries and the person
// libraries of access terminals both hold them, so they stand below both.

#include <QtCore/QByteArray>

#include <cstdint>

namespace Svc {
namespace Faces {

// The site hash the photos and the members' photo keys derive from.
constexpr uint64_t kFacePhotoHash = 0x6661636570;

// A member photo drawn from the seed and the member's number: a distinct
// face, 400 x 500, JPEG between 10 and 512 KiB.
QByteArray DrawPhoto(unsigned long long nSeed, int nIndex);

} // namespace Faces
} // namespace Svc
