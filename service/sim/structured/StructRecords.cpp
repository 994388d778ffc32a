// Structured records: how one is drawn from the seed, stored, seeded for the
// site's last days, made live for subscribed windows and delivered as event 104.
#include "Structured.h"
#include "StructCounts.h"

#include "Beans.h"
#include "SimControl.h"
#include "SvcEvents.h"
#include "SvcResult.h"
#include "SvcTypes.h"

#include "../core/Service.h"
#include "../core/Clock.h"
#include "../core/Control.h"
#include "../core/Store.h"
#include "../core/SiteKeys.h"
#include "../smart/Smart.h"
#include "../vehicle/Vehicles.h"

#include <memory>
#include <vector>

#include <sqlite3.h>

namespace Svc {
namespace Structured {
namespace {

// Turns a site seed into repeatable records of persons, faces, non-motor vehicles and motor
// vehicles and keeps them in struct_records. MakeRow draws the looks, its caller sets channel and
// time, and StoreRows gives out ids from a counter in the meta table. History goes from
// FillHistory straight to StoreRows in batches and posts nothing. Live and injected records go
// through RecordEvent, which checks them, stores them inside Store's Write and only then builds
// and posts the payload. That order matters, because the payload carries the ids that storing
// assigns.
const uint64_t kHashAttr = 0x5374727563740001;
// These values go into SiteKeys::Hash beside the seed and an index. Changing one changes what the
// same seed draws from then on, while rows already stored keep their old looks.
const uint64_t kHashLive = 0x5374727563740002;
const uint64_t kHashHistory = 0x5374727563740003;
// One object about every 150 s of history on each structured channel:
// about a thousand of each kind a week.
const long long kHistoryGapSec = 150;

// Entry i names the column of Row::a[i], so the order has to follow the attribute constants.
// StoreRows, Column and the search's column list all index it that way, and the names must exist
// in the table created below.
const char* const kColumns[kAttrCount] = {"gender", "age", "glasses", "sleeve", "upper_color",
                                          "lower_type", "lower_color", "shoe", "hair", "bag",
                                          "speed", "direction", "nonmotor_type", "vehicle_type", "vehicle_color",
                                          "plate_type", "plate_color"};

// MakeRow picks by remainder over the number of entries, so adding or removing a make also changes
// the make drawn for other vehicles of the same seed.
const char* const kMakeIds[] = {"audi", "bmw", "buick", "byd", "ford", "geely", "honda",
                                "kia", "mazda", "nissan", "tesla", "toyota", "volkswagen", "volvo"};

// Each draw changes the caller's h, so the order of the calls is part of the result: a draw added
// in the middle alters the later ones. Both ends are included, and nTo must not be below nFrom,
// since nTo = nFrom - 1 would divide by zero. With h = 30 and the range 1 to 12, 30 % 12 is 6 and
// the result is 7.
int Pick(uint64_t& h, int nFrom, int nTo)
{
    const int n = nFrom + static_cast<int>(h % static_cast<uint64_t>(nTo - nFrom + 1));
    // Division binds tighter than the exclusive or. The quotient drops the part just used, and the
    // shifted old value feeds high bits back in, so repeated draws do not simply divide h down to
    // zero.
    h = h / static_cast<uint64_t>(nTo - nFrom + 1) ^ (h << 29);
    return n;
}

// Gives a province, one letter and five letters or digits, all taken from h alone, so the same h
// gives the same plate as long as the province list is unchanged. With an empty list the plate has
// just its last six characters.
std::string PlateOf(uint64_t h)
{
    static const char kLetters[] = "ABCDEFGHJKLMNPQRSTUVWXYZ";
    static const char kChars[] = "0123456789ABCDEFGHJKLMNPQRSTUVWXYZ";
    const std::list<std::string>& provinces = Vehicles::Provinces();
    std::string plate;
    if (!provinces.empty()) {
        auto it = provinces.begin();
        std::advance(it, static_cast<long>(h % provinces.size()));
        plate = *it;
    }
    h /= 37;
    plate += kLetters[h % (sizeof(kLetters) - 1)];
    for (int i = 0; i < 5; ++i) {
        h /= 31;
        plate += kChars[h % (sizeof(kChars) - 1)];
    }
    return plate;
}

// Step returns false both for a missing row and for a failed read, so Finished has to tell them
// apart. Taking a failure for a missing row would restart the ids at kFirstId.
int NextId(sqlite3* db, long long& lNext)
{
    Stmt st(db, "SELECT value FROM meta WHERE key='struct_next_id'");
    if (st.Step()) {
        lNext = std::stoll(st.Text(0));
        return 0;
    }
    if (const int rc = st.Finished())
        return rc;
    lNext = kFirstId;
    return 0;
}

int SaveNextId(sqlite3* db, long long lNext)
{
    Stmt st(db, "INSERT OR REPLACE INTO meta(key, value) VALUES('struct_next_id', ?1)");
    st.Bind(1, std::to_string(lNext));
    return st.Exec() ? 0 : int(SVC_ERR_DB_OPERATION_FAILED);
}

// Unlike the next id, the seed has no default: without it the callers give up and nothing is
// drawn.
int SeedOf(sqlite3* db, uint64_t& nSeed)
{
    Stmt st(db, "SELECT value FROM meta WHERE key='site_seed'");
    if (!st.Step())
        return st.Absent(SVC_ERR_DB_OPERATION_FAILED);
    // The text is read as a signed number, so a seed with its top bit set has to be stored as a
    // negative one: "-1" becomes the value with all 64 bits set. Larger unsigned text would make
    // stoll throw.
    nSeed = static_cast<uint64_t>(std::stoll(st.Text(0)));
    return 0;
}

// One event of the site's activity on a subscribed channel: a few objects
// of mixed kinds, a face now and then with a person.
void MakeLiveEvent(long long lChnId, long long nIndex)
{
    sqlite3* db = Store::Instance().Db();
    uint64_t seed = 0;
    if (!db || SeedOf(db, seed) != 0)
        return;
    // Channel and index together fix the event, so the same pair under the same seed draws the
    // same objects again; only time and record ids differ.
    uint64_t h = SiteKeys::Hash(seed, kHashLive, static_cast<uint64_t>(lChnId * 1000003 + nIndex));
    std::vector<Row> rows;
    const int persons = Pick(h, 0, 2);
    const int nonMotor = Pick(h, 0, 1);
    // When neither persons nor non-motor vehicles were drawn, at least one vehicle is, because
    // RecordEvent refuses an empty set. The largest event has seven rows: two persons, a face for
    // each, one non-motor vehicle and two vehicles.
    const int vehicles = Pick(h, persons + nonMotor == 0 ? 1 : 0, 2);
    const uint64_t attrs = SiteKeys::Hash(seed, kHashLive + 1, static_cast<uint64_t>(lChnId * 1000003 + nIndex));
    for (int i = 0; i < persons; ++i) {
        rows.push_back(MakeRow(seed, kKindPerson, static_cast<long long>(attrs % 1000000007) + i));
        // A person facing the camera gives a face record of the same looks.
        if (Pick(h, 0, 1)) {
            Row face = MakeRow(seed, kKindFace, static_cast<long long>(attrs % 1000000007) + i);
            // rows.back() is still the person pushed just above, so both copies have to be made
            // before the face itself is pushed.
            face.a[kGender] = rows.back().a[kGender];
            face.a[kAge] = rows.back().a[kAge];
            rows.push_back(face);
        }
    }
    for (int i = 0; i < nonMotor; ++i)
        rows.push_back(MakeRow(seed, kKindNonMotor, static_cast<long long>(attrs % 999999937) + i));
    for (int i = 0; i < vehicles; ++i)
        rows.push_back(MakeRow(seed, kKindVehicle, static_cast<long long>(attrs % 999999929) + i));
    // The clock counts milliseconds and records keep seconds. It is read once so that all rows of
    // the event share one time, which the payload then takes from the first row.
    const long long now = Clock::NowMs() / 1000;
    for (Row& r : rows) {
        r.lChnId = lChnId;
        r.nTime = now;
    }
    RecordEvent(rows.data(), static_cast<int>(rows.size()));
}

// Gives a null string when the channel has no row or the read fails; the record is still stored in
// that case.
QString ChannelName(sqlite3* db, long long lChnId)
{
    Stmt st(db, "SELECT name FROM channels WHERE id=?1");
    st.Bind(1, lChnId);
    return st.Step() ? st.QText(0) : QString();
}

} // namespace

// The group is the first part of the table's key and the number each search asks for: 1 for faces,
// 2 for vehicles, 0 for persons and non-motor vehicles together. Stored rows carry it, so a
// changed number would hide the old ones from the searches.
int GroupOf(int nKind)
{
    return nKind == kKindFace ? 1 : nKind == kKindVehicle ? 2
                                                          : 0;
}

const char* Column(int nAttr)
{
    return nAttr >= 0 && nAttr < kAttrCount ? kColumns[nAttr] : nullptr;
}

// The result depends on seed, kind and lId alone; here lId only selects the looks, and the
// record's real id comes from StoreRows. Two hashes feed the draws, h and g, and each must be
// drawn from in a fixed order to keep the results repeatable. Channel and time are left for the
// caller to set.
Row MakeRow(uint64_t nSeed, int nKind, long long lId)
{
    Row r;
    r.nKind = nKind;
    uint64_t h = SiteKeys::Hash(nSeed, kHashAttr + static_cast<uint64_t>(nKind), static_cast<uint64_t>(lId));
    uint64_t g = SiteKeys::Hash(nSeed, kHashAttr + 16 + static_cast<uint64_t>(nKind), static_cast<uint64_t>(lId));
    if (nKind != kKindVehicle) {
        // About one in ten gets gender 0; the others get 1 or 2 from a second draw, which is made
        // only for them.
        r.a[kGender] = Pick(h, 0, 9) == 0 ? 0 : Pick(h, 1, 2);
        r.a[kAge] = Pick(h, 1, 5);
        r.a[kSleeve] = Pick(h, 1, 2);
        r.a[kUpperColor] = Pick(h, 1, 12);
        r.a[kLowerType] = Pick(h, 1, 2);
        r.a[kLowerColor] = Pick(h, 1, 12);
        r.a[kShoe] = Pick(h, 1, 2);
        r.a[kHair] = Pick(h, 1, 2);
        r.a[kBag] = Pick(g, 0, 2);
        // Only a face draws this from g. The other kinds skip the draw altogether, so their next
        // value from g is the speed.
        r.a[kGlasses] = nKind == kKindFace ? Pick(g, 0, 3) : 0;
    }
    if (nKind == kKindPerson || nKind == kKindNonMotor || nKind == kKindVehicle) {
        r.a[kSpeed] = Pick(g, 1, 4);
        r.a[kDirection] = Pick(g, 1, 9);
    }
    // A person's speed class is narrowed to 1 or 2, replacing the 1 to 4 drawn above. The first
    // draw still advances g, so dropping it for persons would change their direction too.
    if (nKind == kKindPerson)
        r.a[kSpeed] = Pick(g, 1, 2);
    if (nKind == kKindNonMotor) {
        r.a[kNonMotorType] = Pick(g, 1, 5);
        // A parked bicycle now and then: nobody on it.
        r.nRiders = Pick(g, 0, 7) == 0 ? 0 : 1;
    }
    if (nKind == kKindVehicle) {
        r.a[kVehicleType] = Pick(h, 0, 9);
        r.a[kVehicleColor] = Pick(h, 1, 12);
        r.a[kPlateType] = Pick(h, 1, 4);
        r.a[kPlateColor] = Pick(h, 1, 5);
        r.strPlate = PlateOf(g);
        r.strLogo = kMakeIds[h % (sizeof(kMakeIds) / sizeof(kMakeIds[0]))];
    }
    return r;
}

// Writes the new ids back into pRows, which callers rely on afterwards. With the counter at 500,
// three rows get 500, 501 and 502, and 503 is saved. A failed insert returns before the save, so
// the caller has to undo the rows already put in, or their ids would be given out again.
int StoreRows(sqlite3* db, Row* pRows, int nCount)
{
    long long next = 0;
    if (const int rc = NextId(db, next))
        return rc;
    std::string sql = "INSERT INTO struct_records(grp, time, id, kind, chn_id, riders, plate, logo";
    std::string values = " VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8";
    // The first eight parameters are fixed, so attribute i is parameter i + 9 both in the text
    // built here and in the binding below. A further fixed column would move both.
    for (int i = 0; i < kAttrCount; ++i) {
        sql += std::string(", ") + kColumns[i];
        values += ", ?" + std::to_string(i + 9);
    }
    Stmt st(db, (sql + ")" + values + ")").c_str());
    for (int n = 0; n < nCount; ++n) {
        Row& r = pRows[n];
        r.lId = next++;
        // One prepared statement serves the whole batch, and SQLite refuses new bindings on a
        // statement that has been stepped and not reset.
        st.Reset();
        // clang-format off
        st.Bind(1, GroupOf(r.nKind)).Bind(2, r.nTime).Bind(3, r.lId).Bind(4, r.nKind).Bind(5, r.lChnId).Bind(6, r.nRiders)
            .Bind(7, r.strPlate).Bind(8, r.strLogo);
        // clang-format on
        for (int i = 0; i < kAttrCount; ++i)
            st.Bind(i + 9, r.a[i]);
        if (!st.Exec())
            return SVC_ERR_DB_OPERATION_FAILED;
        // Reported only after the insert succeeded, with the id already set.
        NoteStored(r.lId, GroupOf(r.nKind), r.nTime, r.lChnId, r.a);
    }
    return SaveNextId(db, next);
}

// Spreads nCount records evenly over the range and deals them out to the channels in turn. From 0
// to 600 with four records the step is 150, giving 0, 150, 300 and 450; nTo itself is not reached.
// Over a very short range several records share a second, and their ids keep them apart in the
// key.
int FillHistory(sqlite3* db, uint64_t nSeed, const long long* pChannels, int nChannels, long long nFrom, long long nTo,
                long long nCount)
{
    // Nothing to do counts as success. This also guards the division by nCount and the remainder
    // by nChannels below, so a site without structured channels passes through.
    if (nChannels <= 0 || nCount <= 0 || nTo <= nFrom)
        return 0;
    const int kBatch = 512;
    std::vector<Row> batch;
    batch.reserve(kBatch);
    const double step = static_cast<double>(nTo - nFrom) / static_cast<double>(nCount);
    for (long long i = 0; i < nCount; ++i) {
        uint64_t h = SiteKeys::Hash(nSeed, kHashHistory, static_cast<uint64_t>(i));
        const int kind = Pick(h, 0, 3);
        // With kind between 0 and 3, i * 4 + kind differs for each record: i = 5 and kind = 2 give
        // 22.
        Row r = MakeRow(nSeed, kind, i * 4 + kind);
        r.lChnId = pChannels[i % nChannels];
        r.nTime = nFrom + static_cast<long long>(step * static_cast<double>(i));
        batch.push_back(r);
        // The second test stores the last, partly filled batch. With 1000 records the batches hold
        // 512 and 488, and each one goes on from the counter the one before it saved.
        if (static_cast<int>(batch.size()) == kBatch || i + 1 == nCount) {
            if (const int rc = StoreRows(db, batch.data(), static_cast<int>(batch.size())))
                return rc;
            batch.clear();
        }
    }
    return 0;
}

int SeedSite(sqlite3* db, uint64_t nSeed, const QJsonObject&)
{
    std::vector<long long> channels;
    // The flags are matched as text, so they must be written without a space after the colon.
    // IsStructuredChannel and FillStructRecords use the same condition, and the three have to
    // change together.
    Stmt st(db, "SELECT id FROM channels WHERE kind=0 AND instr(flags, '\"structured\":true')>0 ORDER BY id");
    while (st.Step())
        channels.push_back(st.Int64(0));
    if (const int rc = st.Finished())
        return rc;
    const long long now = Clock::NowMs() / 1000;
    const long long from = now - kHistoryDays * 86400LL;
    // The count grows with the number of channels, so each channel keeps its own 150 second gap. A
    // day gives 86400 / 150 = 576 records per channel; with three channels the overall step is 50
    // seconds and every third record falls on the same one.
    return FillHistory(db, nSeed, channels.data(), static_cast<int>(channels.size()), from, now,
                       (now - from) / kHistoryGapSec * static_cast<long long>(channels.size()));
}

// A closed store or a failed read also answers false, so RecordEvent then reports the channel as
// not found.
bool IsStructuredChannel(long long lChnId)
{
    sqlite3* db = Store::Instance().Db();
    if (!db)
        return false;
    Stmt st(db, "SELECT 1 FROM channels WHERE id=?1 AND kind=0 AND instr(flags, '\"structured\":true')>0");
    st.Bind(1, lChnId);
    return st.Step();
}

// Sorts the rows into four lists by kind, keeping their order within each list. The rows must have
// been stored first, since the record id and the scene's lValue are both taken from lId.
void FillPayload(const Row* pRows, int nCount, const QString& strChnName, CStructDataInfo& oData)
{
    for (int n = 0; n < nCount; ++n) {
        const Row& r = pRows[n];
        CAlarmSnapshotPic scene;
        scene.strPicUrl = SceneReference(r);
        scene.lValue = r.lId;
        switch (r.nKind) {
        case kKindPerson: {
            CStructPersonInfo p;
            p.strChnName = strChnName;
            p.nTime = static_cast<N_TIME_T>(r.nTime);
            p.lRecordId = r.lId;
            p.nGender = r.a[kGender];
            p.nAgeGroup = r.a[kAge];
            p.nUpperSleeve = r.a[kSleeve];
            p.nUpperColor = r.a[kUpperColor];
            p.nLowerType = r.a[kLowerType];
            p.nLowerColor = r.a[kLowerColor];
            p.nShoeStyle = r.a[kShoe];
            p.nHairstyle = r.a[kHair];
            p.nBagStyle = r.a[kBag];
            p.oPersonPic.baData = DrawCutout(r, kPicPerson);
            p.oFacePic.baData = DrawCutout(r, kPicFace);
            p.oSceneSnap = scene;
            p.lChnId = r.lChnId;
            oData.listPerson.append(p);
            break;
        }
        case kKindFace: {
            CStructFaceInfo f;
            f.strChnName = strChnName;
            f.nTime = static_cast<N_TIME_T>(r.nTime);
            f.lRecordId = r.lId;
            f.nAgeGroup = r.a[kAge];
            f.nGender = r.a[kGender];
            f.nGlasses = r.a[kGlasses];
            f.oFacePic.baData = DrawCutout(r, kPicFace);
            f.oPersonPic.baData = DrawCutout(r, kPicPerson);
            f.oSceneSnap = scene;
            f.lChnId = r.lChnId;
            oData.listFace.append(f);
            break;
        }
        case kKindNonMotor: {
            CStructNonMotorVehicleInfo v;
            v.strChnName = strChnName;
            v.nTime = static_cast<N_TIME_T>(r.nTime);
            v.lRecordId = r.lId;
            v.nSpeedClass = r.a[kSpeed];
            v.nDirection = r.a[kDirection];
            v.nNonMotorType = r.a[kNonMotorType];
            // With no rider the list stays empty, though the row still holds the person attributes
            // drawn for it.
            if (r.nRiders > 0) {
                CStructPersonAttrInfo a;
                a.nGender = r.a[kGender];
                a.nAgeGroup = r.a[kAge];
                a.nUpperSleeve = r.a[kSleeve];
                a.nUpperColor = r.a[kUpperColor];
                a.nLowerType = r.a[kLowerType];
                a.nLowerColor = r.a[kLowerColor];
                a.nShoeStyle = r.a[kShoe];
                a.nHairstyle = r.a[kHair];
                a.nBagStyle = r.a[kBag];
                v.listPersonAttr.append(a);
            }
            v.oNonMotorPic.baData = DrawCutout(r, kPicNonMotor);
            v.oSceneSnap = scene;
            v.lChnId = r.lChnId;
            oData.listNonMotor.append(v);
            break;
        }
        case kKindVehicle: {
            CStructVehicleInfo v;
            v.strChnName = strChnName;
            v.nTime = static_cast<N_TIME_T>(r.nTime);
            v.lRecordId = r.lId;
            v.nVehicleType = r.a[kVehicleType];
            v.nVehicleColor = r.a[kVehicleColor];
            v.nSpeedClass = r.a[kSpeed];
            v.nDirection = r.a[kDirection];
            v.strLogoKey = QString::fromStdString(r.strLogo);
            v.strPlateNo = QString::fromStdString(r.strPlate);
            v.nPlateType = r.a[kPlateType];
            v.nPlateColor = r.a[kPlateColor];
            v.oVehiclePic.baData = DrawCutout(r, kPicVehicle);
            v.oPlatePic.baData = DrawCutout(r, kPicPlate);
            v.oSceneSnap = scene;
            v.lChnId = r.lChnId;
            oData.listVehicle.append(v);
            break;
        }
        default:
            break;
        }
    }
}

// All rows must belong to one channel, because the payload names a single one, and everything is
// checked before anything is written. The ids are filled in through pRows.
int RecordEvent(Row* pRows, int nCount)
{
    if (nCount <= 0)
        return SVC_ERR_INVALID_PARAMETER;
    const long long chn = pRows[0].lChnId;
    for (int i = 0; i < nCount; ++i)
        if (pRows[i].lChnId != chn || pRows[i].nKind < kKindPerson || pRows[i].nKind > kKindVehicle)
            return SVC_ERR_INVALID_PARAMETER;
    if (!IsStructuredChannel(chn))
        return SVC_ERR_OBJECT_NOT_FOUND;
    QString name;
    // Only the name lookup and the inserts run inside Write. The pictures are drawn after it, so
    // drawing does not hold it up, and a failed write returns before any event is posted.
    const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
        name = ChannelName(db, chn);
        return StoreRows(db, pRows, nCount);
    });
    if (rc != 0)
        return rc;
    // The payload lives until the last observer has returned; observers copy it.
    auto payload = std::make_shared<CStructDataInfo>();
    payload->strText1 = name;
    payload->lValue1 = chn;
    payload->lValue2 = pRows[0].nTime;
    FillPayload(pRows, nCount, name, *payload);
    // The event carries the payload's address as a plain number, which owns nothing. The shared
    // pointer passed last is what keeps the object alive.
    Service::Instance().Events().Post(
        EVENT_GROUP_STRUCT_LIVE, CEventBean(SVC_EVENT_LIVE_STRUCT_RECORD, 0, reinterpret_cast<long long>(payload.get()), 0),
        nullptr, payload);
    return 0;
}

void InstallLiveProducer()
{
    Smart::Producer p;
    // RecordEvent applies this same test again, so a channel whose flag is cleared in the meantime
    // gets no new records.
    p.fnCapable = IsStructuredChannel;
    p.nMinGapSec = 4;
    p.nMaxGapSec = 10;
    p.fnMake = MakeLiveEvent;
    Smart::SetProducer(Smart::kKindMixed, p);
}

// The id in the key keeps records of the same second apart. WITHOUT ROWID stores the rows in key
// order, which leaves a lookup by id alone without an index until the second step adds one. A new
// entry in kColumns needs a column of the same name here.
SVC_MIGRATION("structured", 1,
              "CREATE TABLE struct_records(grp INTEGER NOT NULL, time INTEGER NOT NULL, id INTEGER NOT NULL,"
              " kind INTEGER NOT NULL, chn_id INTEGER NOT NULL, riders INTEGER NOT NULL DEFAULT 1,"
              " gender INTEGER NOT NULL DEFAULT 0, age INTEGER NOT NULL DEFAULT 0, glasses INTEGER NOT NULL DEFAULT 0,"
              " sleeve INTEGER NOT NULL DEFAULT 0, upper_color INTEGER NOT NULL DEFAULT 0,"
              " lower_type INTEGER NOT NULL DEFAULT 0, lower_color INTEGER NOT NULL DEFAULT 0,"
              " shoe INTEGER NOT NULL DEFAULT 0, hair INTEGER NOT NULL DEFAULT 0, bag INTEGER NOT NULL DEFAULT 0,"
              " speed INTEGER NOT NULL DEFAULT 0, direction INTEGER NOT NULL DEFAULT 0,"
              " nonmotor_type INTEGER NOT NULL DEFAULT 0, vehicle_type INTEGER NOT NULL DEFAULT 0,"
              " vehicle_color INTEGER NOT NULL DEFAULT 0, plate_type INTEGER NOT NULL DEFAULT 0,"
              " plate_color INTEGER NOT NULL DEFAULT 0, plate TEXT NOT NULL DEFAULT '', logo TEXT NOT NULL DEFAULT '',"
              // A search reads one group's time range, newest first, as one run of rows.
              " PRIMARY KEY(grp, time, id)) WITHOUT ROWID;");
// The kept counts read the records added since they last looked by id.
SVC_MIGRATION("structured", 2, "CREATE INDEX struct_records_id ON struct_records(id);");

} // namespace Structured
} // namespace Svc

using namespace Svc;

// Returns the new record's id, or -1 when control is off, the seed cannot be read, a key is
// unknown or RecordEvent refuses the record.
long long SimControl::InjectStructRecord(int nKind, long long lChnId, long long nTime, const std::map<int, std::string>& mapAttr)
{
    if (!ControlEnabled())
        return -1;
    sqlite3* db = Store::Instance().Db();
    uint64_t seed = 0;
    if (!db || Structured::SeedOf(db, seed) != 0)
        return -1;
    Structured::Row r = Structured::MakeRow(seed, nKind, lChnId ^ nTime);
    // The drawn looks are all cleared, so the record shows just what mapAttr gives; an attribute
    // not named there stays 0.
    for (int& a : r.a)
        a = 0;
    r.nRiders = 1;
    r.strPlate.clear();
    r.strLogo.clear();
    // These are the keys the searches use, so a record injected with 44 set to 5 is found by an
    // item asking for 44 equal to 5. Keys 20, 53 and 0 (plate, make and riders) are handled apart
    // below.
    static const std::map<int, int> kKeys = {
        // clang-format off
        {17, Structured::kGender},     {41, Structured::kAge},         {42, Structured::kGlasses},
        {43, Structured::kSleeve},     {44, Structured::kUpperColor},  {45, Structured::kLowerType},
        {46, Structured::kLowerColor}, {48, Structured::kShoe},        {49, Structured::kHair},
        {50, Structured::kBag},        {51, Structured::kSpeed},       {52, Structured::kNonMotorType},
        {40, Structured::kDirection},  {21, Structured::kVehicleType}, {22, Structured::kPlateColor},
        {23, Structured::kPlateType},  {24, Structured::kVehicleColor}};
    // clang-format on
    for (const auto& kv : mapAttr) {
        if (kv.first == 20)
            r.strPlate = kv.second;
        else if (kv.first == 53)
            r.strLogo = kv.second;
        else if (kv.first == 0)
            r.nRiders = std::atoi(kv.second.c_str());
        else if (kKeys.count(kv.first))
            r.a[kKeys.at(kv.first)] = std::atoi(kv.second.c_str());
        else
            return -1;
    }
    r.lChnId = lChnId;
    r.nTime = nTime > 0 ? nTime : Clock::NowMs() / 1000;
    // StoreRows wrote the id into r through the pointer, so it is valid only once RecordEvent has
    // returned 0.
    return Structured::RecordEvent(&r, 1) == 0 ? r.lId : -1;
}

// Stores in bulk without posting events. Looks depend on the seed and the position in the run, so
// a second call with the same count adds records of the same looks under new ids.
int SimControl::FillStructRecords(long long nCount, long long nFrom, long long nTo)
{
    if (!ControlEnabled())
        return -1;
    return Store::Instance().Write([&](sqlite3* db) -> int {
        uint64_t seed = 0;
        if (const int rc = Structured::SeedOf(db, seed))
            return rc;
        std::vector<long long> channels;
        Stmt st(db, "SELECT id FROM channels WHERE kind=0 AND instr(flags, '\"structured\":true')>0 ORDER BY id");
        while (st.Step())
            channels.push_back(st.Int64(0));
        if (const int rc = st.Finished())
            return rc;
        return Structured::FillHistory(db, seed, channels.data(), static_cast<int>(channels.size()), nFrom, nTo, nCount);
    });
}
