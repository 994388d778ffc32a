#pragma once
// One stored copy of a photo for every record that holds the same bytes:
// one line imported into several libraries, a person added to face and
// access libraries alike. Face members (faces) and access persons
// (access_persons) refer to a copy by photo_ref; a record's own photo column,
// where an older write left bytes, still comes first. A copy goes with the
// last record that refers to it (triggers of the schema).

#include <QtCore/QByteArray>

struct sqlite3;

namespace Svc {
namespace SharedPhotos {

// Inside a write: 0 with the id of the copy of the bytes (made when none
// holds them yet), or the store's code.
int Ref(sqlite3* db, const QByteArray& photo, long long& lPhotoId);

// A cheap 64-bit key of the bytes: it finds the copies that may hold the
// same bytes, which are then compared whole.
long long Key(const QByteArray& photo);

} // namespace SharedPhotos
} // namespace Svc

// The photo a record of table alias `t` shows: its own bytes or its copy's.
#define SVC_PHOTO_OF(t) "COALESCE(" t ".photo, (SELECT sp.data FROM shared_photos sp WHERE sp.id=" t ".photo_ref))"
