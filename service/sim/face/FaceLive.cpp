// Live face records: the producer of face analysis (smart subscriptions of
// kind 0), their store and event 97, the scene picture of a record and the
// test control's injections.
#include "Faces.h"

#include "Beans.h"
#include "ServiceManager.h"
#include "SimControl.h"
#include "SvcEvents.h"
#include "SvcResult.h"
#include "SvcTypes.h"

#include "../core/Service.h"
#include "../alarms/Alarms.h"
#include "../core/Clock.h"
#include "../core/Control.h"
#include "../core/Paths.h"
#include "../core/Store.h"
#include "../devices/DeviceStore.h"
#include "../core/SiteKeys.h"
#include "../smart/Smart.h"

#include <QtCore/QBuffer>
#include <QtCore/QCache>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

#include <memory>
#include <mutex>
#include <vector>

#include <sqlite3.h>

namespace Svc {
namespace Faces {
namespace {

// Each purpose hands SiteKeys::Hash a constant of its own, so one seed and one record id give
// separate values for the scene, the live faces, the strangers and the history. Places and
// strangers' faces are worked out again at each read and not stored, so a changed constant would
// alter the pictures of records already in the store.
const uint64_t kHashScene = 0x66616365736365;
const uint64_t kHashLive = 0x666163656c6976;
const uint64_t kHashStranger = 0x6661636573747a;
const uint64_t kHashHistory = 0x66616365686973;
const int kSceneWidth = 1280;
const int kSceneHeight = 720;
const int kFaceWidth = 110;
const int kFaceHeight = 140;

int SiteSeed(sqlite3* db, unsigned long long& nSeed)
{
    Stmt seed(db, "SELECT value FROM meta WHERE key='site_seed'");
    if (!seed.Step())
        return seed.Absent(SVC_ERR_DB_OPERATION_FAILED);
    // The seed is kept as the text of a signed number and turned into its unsigned counterpart; a
    // stored -1 becomes the highest 64-bit value.
    nSeed = static_cast<unsigned long long>(std::stoll(seed.Text(0)));
    return 0;
}

// Serves as the capability check of the producer, which has room only for yes or no. A closed
// store or a failed read therefore counts as no.
bool IsFaceChannel(long long lChnId)
{
    sqlite3* db = Store::Instance().Db();
    if (!db)
        return false;
    Stmt st(db, "SELECT 1 FROM face_channels WHERE chn_id=?1");
    st.Bind(1, lChnId);
    return st.Step();
}

// The place of a face depends on nothing but seed and record id, so the box a record carries and
// the scene painted later agree without either being stored. The ranges keep the face inside the
// 1280 by 720 scene: its left edge lies between 185 and 984 and its top between 140 and 259, so it
// ends at 1094 by 399 at the most.
QRect SceneFace(unsigned long long nSeed, long long lRecordId)
{
    const uint64_t h = SiteKeys::Hash(nSeed, kHashScene, static_cast<uint64_t>(lRecordId));
    const int cx = 240 + static_cast<int>(h % 800);
    const int top = 140 + static_cast<int>((h >> 12) % 120);
    return QRect(cx - kFaceWidth / 2, top, kFaceWidth, kFaceHeight);
}

// What a channel compares faces with, and on which results it alarms.
struct Comparison
{
    // The order matters: MatchedLibrary takes the first library that holds the face. The same
    // library may be here twice when two tasks name it, which does not change the result.
    std::vector<long long> libs;
    bool alarmOnMatch = true;
    bool alarmOnStranger = true;
};

// With active tasks, meaning status 1, the channel compares with the libraries they list, and
// their alarm settings add up: a task of type 0 and another of type 1 alarm on matches and on
// strangers, just as a single task of type 2 does. Without any, all libraries of the channel's
// device are used and both results alarm.
int CompareWith(sqlite3* db, long long lChnId, Comparison& c)
{
    c = Comparison();
    Stmt tasks(db, "SELECT t.monitor_type, l.lib_id FROM face_tasks t JOIN face_task_libs l ON l.task_id=t.id"
                   " WHERE t.chn_id=?1 AND t.status=1 ORDER BY t.id, l.sort");
    tasks.Bind(1, lChnId);
    bool any = false;
    // The defaults are true, but the loop gathers the flags with "or", so they have to start from
    // false. The fallback below sets them back to true.
    c.alarmOnMatch = c.alarmOnStranger = false;
    while (tasks.Step()) {
        any = true;
        const int type = tasks.Int(0);
        c.alarmOnMatch = c.alarmOnMatch || type == 0 || type == 2;
        c.alarmOnStranger = c.alarmOnStranger || type == 1 || type == 2;
        c.libs.push_back(tasks.Int64(1));
    }
    if (const int rc = tasks.Finished())
        return rc;
    // An active task that lists no library yields no row in the join, so it counts as no task and
    // the fallback applies.
    if (any)
        return 0;
    c.alarmOnMatch = c.alarmOnStranger = true;
    Stmt libs(db, "SELECT id FROM face_libs WHERE device_id=?1 ORDER BY id");
    libs.Bind(1, Devices::DeviceOfChannel(lChnId));
    while (libs.Step())
        c.libs.push_back(libs.Int64(0));
    return libs.Finished();
}

// The library of the comparison that holds the face, or 0.
int MatchedLibrary(sqlite3* db, const Comparison& c, long long lFaceId, long long& lLibId)
{
    // The return value is for read errors only. A face in none of the libraries gives 0 with
    // lLibId 0, the same as a stranger, whose face id is 0 or less.
    lLibId = 0;
    if (lFaceId <= 0)
        return 0;
    for (long long lib : c.libs) {
        Stmt st(db, "SELECT 1 FROM face_members WHERE lib_id=?1 AND face_id=?2");
        st.Bind(1, lib).Bind(2, lFaceId);
        if (st.Step()) {
            lLibId = lib;
            return 0;
        }
        if (const int rc = st.Finished())
            return rc;
    }
    return 0;
}

// Strangers come from a pool of drawn faces: a page of records or an export
// of thousands then draws each face once, not once per record.
const int kStrangerFaces = 97;

// The cache is keyed by index alone, so it is emptied when the seed changes. It has room for the
// whole pool, as each picture counts 1 towards the limit of 97. A hit is copied out while the lock
// is held, because a later insert or clear may delete the cached object.
QByteArray StrangerFace(unsigned long long nSeed, int nIndex)
{
    static std::mutex mutex;
    static QCache<int, QByteArray> cache(kStrangerFaces);
    static unsigned long long cachedSeed = 0;
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (cachedSeed != nSeed) {
            cache.clear();
            cachedSeed = nSeed;
        }
        if (const QByteArray* hit = cache.object(nIndex))
            return *hit;
    }
    // Drawing runs without the lock, so a slow one does not hold up other threads. Two threads may
    // draw the same face at the same time; the later insert then replaces the earlier.
    const QByteArray drawn = DrawPhoto(nSeed, 200000 + nIndex);
    std::lock_guard<std::mutex> lock(mutex);
    // QCache takes ownership of what is inserted, hence a copy on the heap.
    cache.insert(nIndex, new QByteArray(drawn));
    return drawn;
}

// Fill reads these by position, 0 to 10. A query needs the aliases r for face_records and c for
// channels, and the join may find no channel, in which case the name is empty.
const char* const kRecordColumns = "r.id, r.chn_id, r.time, r.kind, r.face_id, r.lib_id, r.similarity, r.temperature, r.mask, r.alarm,"
                                   " COALESCE(c.name, '')";

// Expects a statement standing on a row of kRecordColumns. With bPictures false the picture data
// stays empty, but names, box and scene path are still set.
int Fill(sqlite3* db, const Stmt& st, CFaceRecordLogInfo& rec, bool& bAlarm, bool bPictures = true)
{
    rec = CFaceRecordLogInfo();
    rec.lRecordId = st.Int64(0);
    rec.lChannelId = st.Int64(1);
    rec.nAlarmTime = static_cast<N_TIME_T>(st.Int64(2));
    rec.nRecordType = st.Int(3);
    const long long face = st.Int64(4);
    const long long lib = st.Int64(5);
    rec.nSimilarity = st.Int(6);
    // Stored in hundredths of a degree: 3650 becomes 36.5.
    rec.fTemperature = static_cast<float>(st.Int64(7)) / 100.0f;
    rec.nMaskState = st.Int(8);
    bAlarm = st.Int(9) != 0;
    rec.strAlarmSource = st.Text(10);
    unsigned long long seed = 0;
    if (const int rc = SiteSeed(db, seed))
        return rc;
    // The person's own face when the person is known (also when the face
    // no longer belongs to the libraries compared); a stranger's is drawn.
    if (face > 0) {
        // A record may outlive its person, so a person not found is no error and the record is
        // still returned. Any other failure ends the load.
        const int rc = LoadMember(db, face, lib, rec.oFaceInfo, bPictures);
        if (rc != 0 && rc != SVC_ERR_OBJECT_NOT_FOUND)
            return rc;
    }
    // A known person whose face was in none of the libraries compared has a nonzero record type,
    // so no library is named even though the person is.
    if (rec.nRecordType != 0)
        rec.oFaceInfo.lLibId = 0;
    // Without pictures the face comes later, asked for by the record's id.
    if (bPictures)
        rec.oFacePic.baData = rec.oFaceInfo.oPic.baData.isEmpty()
                                  ? StrangerFace(seed, static_cast<int>(SiteKeys::Hash(seed, kHashStranger, static_cast<uint64_t>(rec.lRecordId)) % kStrangerFaces))
                                  : rec.oFaceInfo.oPic.baData;
    rec.oFacePic.strFileName = QStringLiteral("face_%1.jpg").arg(rec.lRecordId);
    // A stranger is nobody of a library: only the comparison's picture.
    if (rec.nRecordType != 0 && face <= 0)
        rec.oFaceInfo = CFaceInfo();
    unsigned int box[4];
    RecordFaceBox(seed, rec.lRecordId, box);
    rec.nFaceLeft = box[0];
    rec.nFaceTop = box[1];
    rec.nFaceRight = box[2];
    rec.nFaceBottom = box[3];
    rec.oScenePic.strFileName = QStringLiteral("scene_%1.jpg").arg(rec.lRecordId);
    // Only a path is given here; the scene is not drawn while records are loaded.
    // FaceGetBigPicSingle paints it on request and returns it under the same path and file name.
    rec.oScenePic.strPath = "face/scene/" + std::to_string(rec.lRecordId);
    return 0;
}

int Load(long long lRecordId, CFaceRecordLogInfo& rec, bool& bAlarm, bool bPictures = true)
{
    sqlite3* db = nullptr;
    if (const int rc = ReadConnection(db))
        return rc;
    // The left join keeps a record readable after its channel is gone; it then has an empty alarm
    // source.
    Stmt st(db, (std::string("SELECT ") + kRecordColumns + " FROM face_records r LEFT JOIN channels c ON c.id=r.chn_id WHERE r.id=?1").c_str());
    st.Bind(1, lRecordId);
    if (!st.Step())
        return st.Absent(SVC_ERR_OBJECT_NOT_FOUND);
    return Fill(db, st, rec, bAlarm, bPictures);
}

// Each record goes out as a snapshot, and one that alarms goes out a second time as a comparison.
// The two events have the same type and differ in bSnapshot of the record they point to.
void Deliver(const CFaceRecordLogInfo& rec, bool bAlarm)
{
    // The event carries the record as a bare address in a number. The shared pointer handed to
    // Post along with it is what keeps that address valid until delivery is done, so neither may
    // be posted without the other.
    auto snap = std::make_shared<CFaceRecordLogInfo>(rec);
    snap->bSnapshot = true;
    snap->oFacePic.strPath = WriteMailPicture(QStringLiteral("liveface"), rec.lRecordId, rec.oFacePic.baData).toStdString();
    auto& bus = Service::Instance().Events();
    // Each delivery may bring a letter of the epidemic settings, with the
    // face's picture.
    Alarms::IssueMailTicket(MAIL_SOURCE_FACE_RECORD, rec.lRecordId, {snap->oFacePic.strPath});
    // The record stays the service's: observers see it during their callback
    // and copy what they keep; it goes after the last of them.
    bus.Post(EVENT_GROUP_FACE_LIVE, CEventBean(SVC_EVENT_LIVE_FACE_RECORD, 0, reinterpret_cast<long long>(snap.get()), 0), {}, snap);
    if (!bAlarm)
        return;
    // Copied from snap and not from rec, so the path of the picture file written above comes along
    // and the file is not written twice. It must be a second object, since observers may still be
    // reading the first.
    auto cmp = std::make_shared<CFaceRecordLogInfo>(*snap);
    cmp->bSnapshot = false;
    Alarms::IssueMailTicket(MAIL_SOURCE_FACE_RECORD, rec.lRecordId, {snap->oFacePic.strPath});
    bus.Post(EVENT_GROUP_FACE_LIVE, CEventBean(SVC_EVENT_LIVE_FACE_RECORD, 0, reinterpret_cast<long long>(cmp.get()), 0), {}, cmp);
}

// One face of the site's activity on a subscribed channel.
void MakeSiteFace(long long lChnId, long long nIndex)
{
    // The producer calls this without expecting a result, so a closed store or a failed read
    // simply makes no face this time.
    sqlite3* db = Store::Instance().Db();
    unsigned long long seed = 0;
    if (!db || SiteSeed(db, seed) != 0)
        return;
    // Channel and index are mixed into one key, so channels differ from each other at the same
    // index: channel 2 with index 5 gives 2000011. The draws below each take other bits of the one
    // hash.
    const uint64_t h = SiteKeys::Hash(seed, kHashLive, static_cast<uint64_t>(lChnId * 1000003 + nIndex));
    long long face = 0;
    const int pick = static_cast<int>(h % 100);
    // Of 100 picks, 0 to 44 take a person of the compared libraries, 45 to 59 one of any library
    // of the device, and 60 to 99 a stranger. Without libraries to compare with, the first group
    // draws from the whole device too.
    if (pick < 60) {
        // Most faces are people of the libraries this channel compares with,
        // some of the device's other libraries, the rest strangers.
        Comparison c;
        if (CompareWith(db, lChnId, c) != 0)
            return;
        std::string sql = "SELECT m.face_id FROM face_members m JOIN face_libs l ON l.id=m.lib_id WHERE l.device_id=?1";
        if (pick < 45 && !c.libs.empty()) {
            sql += " AND m.lib_id IN (";
            for (size_t i = 0; i < c.libs.size(); ++i)
                sql += (i ? "," : "") + std::to_string(c.libs[i]);
            sql += ")";
        }
        // Counting and picking use the same query text, so the offset drawn below stays under the
        // count. A person in two of the libraries appears twice and is picked twice as often.
        Stmt count(db, ("SELECT COUNT(*) FROM (" + sql + ")").c_str());
        count.Bind(1, Devices::DeviceOfChannel(lChnId));
        const long long n = count.Step() ? count.Int64(0) : 0;
        if (n > 0) {
            // The fixed order makes an offset mean the same person as long as the memberships are
            // unchanged. If the row is gone by now, the face becomes a stranger.
            Stmt one(db, (sql + " ORDER BY m.face_id LIMIT 1 OFFSET ?2").c_str());
            one.Bind(1, Devices::DeviceOfChannel(lChnId)).Bind(2, static_cast<long long>((h >> 8) % static_cast<uint64_t>(n)));
            face = one.Step() ? one.Int64(0) : 0;
        }
    }
    // One face in twelve runs a fever; most wear a mask.
    const bool fever = (h >> 24) % 12 == 0;
    // A fever lies between 37.4 and 38.5 degrees, a normal reading between 36.0 and 37.2, so the
    // two never overlap.
    const float temp = fever ? 37.4f + static_cast<float>((h >> 32) % 12) / 10.0f : 36.0f + static_cast<float>((h >> 32) % 13) / 10.0f;
    // Of 20 values, 0 to 13 give mask state 2, which is a mask worn, 14 to 17 give 1 and the last
    // two give 0.
    const int maskPick = static_cast<int>((h >> 40) % 20);
    // The similarity of -1 is out of range on purpose: RecordLiveFace then draws one that fits the
    // outcome of the comparison.
    RecordLiveFace(lChnId, face, -1, temp, maskPick < 14 ? 2 : maskPick < 18 ? 1
                                                                             : 0);
}

} // namespace

// The box is given in ten-thousandths of the scene, so it fits a picture shown at any size. A face
// at left 185 and top 140 gives 1445, 1944, 2304 and 3888, fractions cut off. Right and bottom are
// added up from the width and height, because QRect::right() and bottom() lie one pixel short of
// that edge.
void RecordFaceBox(unsigned long long nSeed, long long lRecordId, unsigned int nBox[4])
{
    const QRect r = SceneFace(nSeed, lRecordId);
    nBox[0] = static_cast<unsigned>(r.left() * 10000 / kSceneWidth);
    nBox[1] = static_cast<unsigned>(r.top() * 10000 / kSceneHeight);
    nBox[2] = static_cast<unsigned>((r.left() + r.width()) * 10000 / kSceneWidth);
    nBox[3] = static_cast<unsigned>((r.top() + r.height()) * 10000 / kSceneHeight);
}

// The last 32 scenes are kept as finished JPEG data. The lock covers only the cache, so painting
// one scene does not hold up a thread that finds its own there.
QByteArray DrawRecordScene(unsigned long long nSeed, long long lRecordId, const QByteArray& baFace)
{
    static std::mutex mutex;
    static QCache<long long, QByteArray> cache(32);
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (const QByteArray* hit = cache.object(lRecordId))
            return *hit;
    }
    // The constant is one off from that of SceneFace, so the colours do not follow from the place
    // of the face.
    const uint64_t h = SiteKeys::Hash(nSeed, kHashScene + 1, static_cast<uint64_t>(lRecordId));
    QImage image(kSceneWidth, kSceneHeight, QImage::Format_RGB32);
    QPainter p(&image);
    // A corridor: floor, walls, a door at the far end.
    QLinearGradient wall(0, 0, 0, kSceneHeight);
    wall.setColorAt(0, QColor(118, 126, 136));
    wall.setColorAt(1, QColor(62, 66, 72));
    p.fillRect(image.rect(), wall);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(84, 78, 70));
    p.drawPolygon(QPolygon({QPoint(0, kSceneHeight), QPoint(460, 420), QPoint(820, 420), QPoint(kSceneWidth, kSceneHeight)}));
    p.fillRect(QRect(560, 180, 160, 240), QColor(52, 58, 66));
    // The same function gives the box in RecordFaceBox, so the marked area and the painted face
    // coincide.
    const QRect face = SceneFace(nSeed, lRecordId);
    // The person of the record's face picture: its clothes, hair and face
    // (a portrait has the face in the middle, the hair above, the clothes
    // at the bottom); a generic person without one.
    const QImage portrait = QImage::fromData(baFace);
    // These colours stay in use when there is no portrait: empty or unreadable data makes a null
    // image, and the scene is then painted with a generic person instead of failing.
    QColor clothes(40 + static_cast<int>(h % 120), 60 + static_cast<int>((h >> 8) % 60), 96);
    QColor hair(50, 40, 30);
    if (!portrait.isNull()) {
        // Clothes are sampled at 95 percent of the portrait's height and hair at 20 percent, both
        // on the middle line. In a portrait 200 high these are rows 190 and 40.
        clothes = portrait.pixelColor(portrait.width() / 2, portrait.height() * 19 / 20);
        hair = portrait.pixelColor(portrait.width() / 2, portrait.height() / 5);
    }
    p.setBrush(clothes);
    // Painted from back to front: body, then hair, then the face over both. Another order would
    // let the hair cover the forehead.
    p.drawRoundedRect(QRect(face.center().x() - 100, face.bottom() + 12, 200, kSceneHeight - face.bottom()), 40, 40);
    p.setBrush(hair);
    // Qt counts angles in sixteenths of a degree, so 180 * 16 is the upper half of the ellipse, a
    // little wider and higher than the face.
    p.drawChord(face.adjusted(-4, -8, 4, 0), 0, 180 * 16);
    if (portrait.isNull()) {
        p.setBrush(QColor(214 + static_cast<int>((h >> 16) % 30), 180, 150));
        p.drawEllipse(face);
    } else {
        // The part of the portrait from 22 to 78 percent across and 22 to 76 percent down is
        // stretched into the face's rectangle. The oval clip below cuts off its corners, where the
        // portrait's background would show.
        const QRect middle(portrait.width() * 22 / 100, portrait.height() * 22 / 100, portrait.width() * 56 / 100,
                           portrait.height() * 54 / 100);
        QPainterPath oval;
        oval.addEllipse(face);
        p.setClipPath(oval);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(face, portrait, middle);
    }
    // The painter has to be done with the image before it is encoded.
    p.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 80);
    std::lock_guard<std::mutex> lock(mutex);
    cache.insert(lRecordId, new QByteArray(bytes));
    return bytes;
}

// Stores one face and then announces it. The result is the new record's id, or the error code made
// negative, so callers test for more than 0. A face id of 0 or less means a stranger, and a
// similarity outside 0 to 100 asks for a drawn one.
long long RecordLiveFace(long long lChnId, long long lFaceId, int nSimilarity, float fTemperature, int nMask)
{
    long long id = 0;
    bool alarm = false;
    // Temperatures are kept in hundredths of a degree.
    const long long temp = static_cast<long long>(fTemperature * 100.0f + (fTemperature >= 0 ? 0.5f : -0.5f));
    const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
        Stmt chn(db, "SELECT 1 FROM face_channels WHERE chn_id=?1");
        chn.Bind(1, lChnId);
        if (!chn.Step())
            return chn.Absent(SVC_ERR_OBJECT_NOT_FOUND);
        if (lFaceId > 0) {
            Stmt f(db, "SELECT 1 FROM faces WHERE id=?1");
            f.Bind(1, lFaceId);
            if (!f.Step())
                return f.Absent(SVC_ERR_OBJECT_NOT_FOUND);
        }
        Comparison c;
        // The comparison is made inside the write, so match, alarm and stored row rest on the same
        // state of tasks and libraries.
        if (const int r = CompareWith(db, lChnId, c))
            return r;
        long long lib = 0;
        if (const int r = MatchedLibrary(db, c, lFaceId, lib))
            return r;
        // A known person in none of the compared libraries is treated as a stranger here: kind 1,
        // library 0 and the stranger's alarm setting. The face id is stored all the same, so Fill
        // can still show who it was.
        const bool matched = lib != 0;
        alarm = matched ? c.alarmOnMatch : c.alarmOnStranger;
        // The first record gets kFirstRecordId: MAX of an empty table is null, so the expression
        // becomes that id minus 1 plus 1. The id is taken in the same write that uses it.
        Stmt next(db, "SELECT COALESCE(MAX(id), ?1 - 1) + 1 FROM face_records");
        next.Bind(1, kFirstRecordId);
        if (!next.Step())
            return SVC_ERR_DB_OPERATION_FAILED;
        id = next.Int64(0);
        int similarity = nSimilarity;
        if (similarity < 0 || similarity > 100) {
            const uint64_t h = SiteKeys::Hash(static_cast<uint64_t>(lChnId), kHashLive + 1, static_cast<uint64_t>(id));
            // A match gets 82 to 98 and anything else 25 to 64, so the figure always agrees with
            // the outcome.
            similarity = matched ? 82 + static_cast<int>(h % 17) : 25 + static_cast<int>(h % 40);
        }
        Stmt st(db, "INSERT INTO face_records(id, chn_id, time, kind, alarm, face_id, lib_id, similarity, temperature, mask)"
                    " VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10)");
        // clang-format off
        st.Bind(1, id).Bind(2, lChnId).Bind(3, Clock::NowMs() / 1000).Bind(4, matched ? 0 : 1).Bind(5, alarm ? 1 : 0)
            .Bind(6, lFaceId > 0 ? lFaceId : 0).Bind(7, lib).Bind(8, similarity).Bind(9, temp).Bind(10, nMask);
        // clang-format on
        return st.Exec() ? 0 : SVC_ERR_DB_OPERATION_FAILED;
    });
    if (rc != 0)
        return -rc;
    CFaceRecordLogInfo rec;
    bool stored = false;
    // Loading and delivering come after the write. If the load fails, the record is still stored
    // and its id returned, only no event goes out. The alarm flag read back is not needed, as the
    // write has already set alarm.
    if (Load(id, rec, stored) == 0)
        Deliver(rec, alarm);
    return id;
}

int LoadRecord(long long lRecordId, CFaceRecordLogInfo& oRecord, bool bPictures)
{
    bool alarm = false;
    return Load(lRecordId, oRecord, alarm, bPictures);
}

// Inserts through the connection it is given and opens no write of its own. Ids run from
// kFirstRecordId upwards without looking at the table, so records already there under those ids
// make the insert fail.
int SeedRecordHistory(sqlite3* db, unsigned long long nSeed, int nRecords)
{
    struct Channel
    {
        long long id;
        Comparison cmp;
        std::vector<long long> faces; // members of the device's libraries
    };
    std::vector<Channel> channels;
    {
        // Only channels of devices with the smart function switched on get a history. The order is
        // fixed because records pick their channel by its index, and the same seed should pick the
        // same one.
        Stmt st(db, "SELECT c.chn_id FROM face_channels c JOIN channels ch ON ch.id=c.chn_id"
                    " JOIN face_devices d ON d.device_id=ch.device_id WHERE d.smart_on=1 ORDER BY c.chn_id");
        while (st.Step())
            channels.push_back({st.Int64(0), {}, {}});
        if (const int rc = st.Finished())
            return rc;
    }
    // Libraries and faces are read once for each channel, so the loop over the records does not
    // repeat these queries.
    for (Channel& c : channels) {
        if (const int rc = CompareWith(db, c.id, c.cmp))
            return rc;
        // A person in several libraries is listed once, and the order keeps the index drawn below
        // repeatable.
        Stmt st(db, "SELECT DISTINCT m.face_id FROM face_members m JOIN face_libs l ON l.id=m.lib_id WHERE l.device_id=?1 ORDER BY m.face_id");
        st.Bind(1, Devices::DeviceOfChannel(c.id));
        while (st.Step())
            c.faces.push_back(st.Int64(0));
        if (const int rc = st.Finished())
            return rc;
    }
    // Must stand before the loop, which takes a remainder by the number of channels, and by the
    // number of records divides the span. A site without such channels has no history, which is no
    // error.
    if (channels.empty() || nRecords <= 0)
        return 0;
    const long long now = Clock::NowMs() / 1000;
    // Record n lies n parts of nRecords into the week: with 7 records they are a day apart, the
    // first exactly seven days old and the last one day old.
    const long long span = 7LL * 86400;
    Stmt ins(db, "INSERT INTO face_records(id, chn_id, time, kind, alarm, face_id, lib_id, similarity, temperature, mask)"
                 " VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10)");
    for (int n = 0; n < nRecords; ++n) {
        // All choices for a record come from different bits of this one hash, so the same seed and
        // site give the same history; only the times move with the clock.
        const uint64_t h = SiteKeys::Hash(nSeed, kHashHistory, static_cast<uint64_t>(n));
        const Channel& c = channels[h % channels.size()];
        long long face = 0;
        // About 60 in 100 records show a known person. The rest, and all records of a device
        // without faces, are strangers with face id 0.
        if ((h >> 8) % 100 < 60 && !c.faces.empty())
            face = c.faces[(h >> 16) % c.faces.size()];
        long long lib = 0;
        if (const int rc = MatchedLibrary(db, c.cmp, face, lib))
            return rc;
        const bool matched = lib != 0;
        const bool alarm = matched ? c.cmp.alarmOnMatch : c.cmp.alarmOnStranger;
        const int similarity = matched ? 82 + static_cast<int>((h >> 24) % 17) : 25 + static_cast<int>((h >> 24) % 40);
        const bool fever = (h >> 32) % 12 == 0;
        // Already in hundredths: a fever is 3740 to 3859 and a normal reading 3600 to 3729. About
        // one record in seven is stored with 0 in place of the reading, as the bind below decides.
        const long long temp = fever ? 3740 + static_cast<long long>((h >> 36) % 120) : 3600 + static_cast<long long>((h >> 36) % 130);
        const int maskPick = static_cast<int>((h >> 44) % 20);
        // Evenly over the week before now, oldest first, so ids follow time.
        const long long time = now - span + (static_cast<long long>(n) * span) / nRecords;
        // One prepared statement serves all records. SQLite takes new values only after a reset,
        // and all ten are bound again on each pass, so nothing of the previous record remains.
        ins.Reset();
        // clang-format off
        ins.Bind(1, kFirstRecordId + n).Bind(2, c.id).Bind(3, time).Bind(4, matched ? 0 : 1).Bind(5, alarm ? 1 : 0)
            .Bind(6, face).Bind(7, lib).Bind(8, similarity).Bind(9, (h >> 50) % 7 == 0 ? 0LL : temp)
            .Bind(10, maskPick < 14 ? 2 : maskPick < 18 ? 1 : 0);
        // clang-format on
        if (!ins.Exec())
            return SVC_ERR_DB_OPERATION_FAILED;
    }
    return 0;
}

// Hands the smart engine what it needs to make faces by itself: which channels can, a gap of 3 to
// 8 seconds and the function that makes one. Service::Startup calls this before it starts that
// engine.
void InstallLiveProducer()
{
    Smart::Producer p;
    p.fnCapable = IsFaceChannel;
    p.nMinGapSec = 3;
    p.nMaxGapSec = 8;
    p.fnMake = MakeSiteFace;
    Smart::SetProducer(Smart::kKindFace, p);
}

// Time is in seconds and temperature in hundredths of a degree; kind is 0 for a match and 1 for
// anything else. Face id and library id are 0 when there is none. RecordLiveFace and
// SeedRecordHistory both fill this table with their own insert, so a new column concerns both.
SVC_MIGRATION("face", 3,
              "CREATE TABLE face_records(id INTEGER PRIMARY KEY, chn_id INTEGER NOT NULL, time INTEGER NOT NULL,"
              " kind INTEGER NOT NULL, alarm INTEGER NOT NULL DEFAULT 0, face_id INTEGER NOT NULL DEFAULT 0,"
              " lib_id INTEGER NOT NULL DEFAULT 0, similarity INTEGER NOT NULL DEFAULT 0,"
              " temperature INTEGER NOT NULL DEFAULT 0, mask INTEGER NOT NULL DEFAULT 0);"
              // The record searches filter by time within channels, and by
              // alarm and kind within time.
              "CREATE INDEX face_records_chn_time ON face_records(chn_id, time, id);"
              "CREATE INDEX face_records_alarm_time ON face_records(alarm, kind, time, id);"
              "CREATE INDEX face_records_time ON face_records(time, id);");

} // namespace Faces
} // namespace Svc

using namespace Svc;

// The scene picture of a live record (image type 1 for comparisons, 0 for
// snapshots: both are the same scene here), with the face at the box the
// record carries.
int CServiceManager::FaceGetBigPicSingle(long long lRecordId, tagFaceImageType eType, CPicFile& oPic)
{
    return Run("FaceGetBigPicSingle", [&]() -> int {
        const int type = RawEnum(eType);
        if (type != FACE_IMAGE_SNAPSHOT && type != FACE_IMAGE_COMPARE_SCENE)
            return SVC_ERR_INVALID_PARAMETER;
        sqlite3* db = nullptr;
        if (const int rc = ReadConnection(db))
            return rc;
        CFaceRecordLogInfo rec;
        // An unknown record ends here as not found, so no scene is painted for an id that does not
        // exist. The record's face picture then decides how the person in the scene looks.
        if (const int rc = Faces::LoadRecord(lRecordId, rec))
            return rc;
        unsigned long long seed = 0;
        if (const int rc = Faces::SiteSeed(db, seed))
            return rc;
        CPicFile pic;
        // Painted with the site's seed, the same one Fill used for the box, so the face appears
        // where the record says.
        pic.baData = Faces::DrawRecordScene(seed, lRecordId, rec.oFacePic.baData);
        pic.strFileName = QStringLiteral("scene_%1.jpg").arg(lRecordId);
        pic.strPath = "face/scene/" + std::to_string(lRecordId);
        oPic = pic;
        return 0;
    });
}

// Works only with the test control enabled. The negative error codes of RecordLiveFace all become
// -1 here, so an unknown channel and a disabled control look the same to the caller.
long long SimControl::InjectFaceRecord(long long lChnId, long long lFaceId, int nSimilarity, float fTemperature, int nMask)
{
    if (!ControlEnabled())
        return -1;
    const long long id = Faces::RecordLiveFace(lChnId, lFaceId, nSimilarity, fTemperature, nMask);
    return id > 0 ? id : -1;
}

// Gives the number of faces stored, 0 when no channel takes faces, or -1 without the test control.
// A face that cannot be stored is left out of the count and the storm goes on.
int SimControl::FaceStorm(int nCount)
{
    if (!ControlEnabled())
        return -1;
    const std::vector<long long> channels = Smart::Channels(Smart::kKindFace);
    if (channels.empty())
        return 0;
    int made = 0;
    for (int i = 0; i < nCount; ++i) {
        // Every fifth face a fever without a mask, so the storm reaches the
        // epidemic view too.
        const bool alarm = i % 5 == 4;
        // Strangers are dealt to the channels in turn: with 3 channels, faces 0 to 4 go to
        // channels 0, 1, 2, 0 and 1. In a storm of 10, the faces with index 4 and 9 have 38.2
        // degrees and mask state 1, the others 36.5 and state 2.
        if (Faces::RecordLiveFace(channels[static_cast<size_t>(i) % channels.size()], 0, -1, alarm ? 38.2f : 36.5f, alarm ? 1 : 2) > 0)
            ++made;
    }
    return made;
}
