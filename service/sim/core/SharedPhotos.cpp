/*
 * Stores equal photo bytes once and lets the database drop a copy when its last reference goes.
 * Ref narrows the search by the indexed Key, compares the bytes whole and inserts only when
 * nothing matched. The caller writes the returned id into photo_ref; from then on the triggers
 * below do the cleaning up.
 */
#include "SharedPhotos.h"
#include "Store.h"

#include "SvcResult.h"

#include <cstring>

#include <sqlite3.h>

namespace Svc {
namespace SharedPhotos {

long long Key(const QByteArray& photo)
{
    // Seeded with the length, then mixed eight bytes at a time, the rest singly: 20 bytes make two
    // blocks and four single steps. The result is stored in the key column, so after a change here
    // old copies would no longer be found and their photos would be stored again.
    quint64 h = 0xcbf29ce484222325ULL ^ quint64(photo.size());
    const char* p = photo.constData();
    int n = photo.size();
    for (; n >= 8; p += 8, n -= 8) {
        quint64 v;
        std::memcpy(&v, p, 8);
        h = (h ^ v) * 0x9E3779B97F4A7C15ULL;
        h ^= h >> 32;
    }
    for (; n > 0; ++p, --n)
        h = (h ^ quint64(uchar(*p))) * 0x100000001B3ULL;
    h ^= h >> 29;
    h *= 0xBF58476D1CE4E5B9ULL;
    return static_cast<long long>(h ^ (h >> 32));
}

int Ref(sqlite3* db, const QByteArray& photo, long long& lPhotoId)
{
    const long long key = Key(photo);
    Stmt find(db, "SELECT id, data FROM shared_photos WHERE key=?1");
    find.Bind(1, key);
    // Different photos may share a key, which is why the index on it is not unique and every
    // candidate is compared.
    while (find.Step()) {
        if (find.Blob(1) == photo) {
            lPhotoId = find.Int64(0);
            return 0;
        }
    }
    // The loop also ends on a failed read; going on to the insert then could store a second copy.
    if (const int rc = find.Finished())
        return rc;
    Stmt add(db, "INSERT INTO shared_photos(key, data) VALUES(?1, ?2)");
    add.Bind(1, key).BindBlob(2, photo);
    if (!add.Exec())
        return SVC_ERR_DB_OPERATION_FAILED;
    lPhotoId = sqlite3_last_insert_rowid(db);
    return 0;
}

} // namespace SharedPhotos
} // namespace Svc

// After the modules that make faces and access_persons ("face",
// "faceaccess"): steps run in the order of their module names.
#define SVC_PHOTO_GONE                                                   \
    " DELETE FROM shared_photos WHERE id=old.photo_ref"                  \
    " AND NOT EXISTS(SELECT 1 FROM faces WHERE photo_ref=old.photo_ref)" \
    " AND NOT EXISTS(SELECT 1 FROM access_persons WHERE photo_ref=old.photo_ref);"
// The triggers run after the change, so the row that let go of the copy no longer counts as a user
// of it. IS NOT also holds when the new photo_ref is NULL, where <> would yield NULL and leave the
// copy behind.
SVC_MIGRATION("photo_refs", 1,
              "CREATE TABLE shared_photos(id INTEGER PRIMARY KEY AUTOINCREMENT, key INTEGER NOT NULL, data BLOB NOT NULL);"
              "CREATE INDEX shared_photos_key ON shared_photos(key);"
              "ALTER TABLE faces ADD COLUMN photo_ref INTEGER;"
              "CREATE INDEX faces_photo_ref ON faces(photo_ref);"
              "ALTER TABLE access_persons ADD COLUMN photo_ref INTEGER;"
              "CREATE INDEX access_persons_photo_ref ON access_persons(photo_ref);"
              "CREATE TRIGGER face_photo_deleted AFTER DELETE ON faces WHEN old.photo_ref IS NOT NULL BEGIN" SVC_PHOTO_GONE " END;"
              "CREATE TRIGGER face_photo_replaced AFTER UPDATE OF photo_ref ON faces"
              " WHEN old.photo_ref IS NOT NULL AND old.photo_ref IS NOT new.photo_ref BEGIN" SVC_PHOTO_GONE " END;"
              "CREATE TRIGGER person_photo_deleted AFTER DELETE ON access_persons WHEN old.photo_ref IS NOT NULL BEGIN" SVC_PHOTO_GONE " END;"
              "CREATE TRIGGER person_photo_replaced AFTER UPDATE OF photo_ref ON access_persons"
              " WHEN old.photo_ref IS NOT NULL AND old.photo_ref IS NOT new.photo_ref BEGIN" SVC_PHOTO_GONE
              " END;");
