// Recognised vehicles: the history of the LPR cameras, the live records
// their subscribed windows ask for (smart subscriptions of kind 1), event 99,
// the record search and the record pictures, drawn from the record id.
#include "Vehicles.h"

#include "SvcQueryKeys.h"
#include "Beans.h"
#include "ServiceManager.h"
#include "SimControl.h"
#include "SvcEvents.h"
#include "SvcResult.h"
#include "SvcTypes.h"

#include "../core/Service.h"
#include "../core/Clock.h"
#include "../core/Control.h"
#include "../core/Log.h"
#include "../core/PageMarks.h"
#include "../config/ShownRange.h"
#include "../core/Store.h"
#include "../core/WideIds.h"
#include "../devices/DeviceStore.h"
#include "../core/SiteKeys.h"
#include "../core/SpanCounts.h"
#include "../smart/Smart.h"

#include <QtCore/QBuffer>
#include <QtCore/QCache>
#include <QtCore/QDateTime>
#include <QtCore/QElapsedTimer>
#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <memory>
#include <mutex>

#include <sqlite3.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <vector>

namespace Svc {
namespace Vehicles {
namespace {

const uint64_t kHashRecord = 0x766568726563;
const uint64_t kHashHistory = 0x76656868697374;
const uint64_t kHashScene = 0x766568736365;
// History: one vehicle every 2 to 6 minutes per camera (about 2,500 a week).
const int kHistoryMinGap = 120;
const int kHistoryMaxGap = 360;
const int kSceneWidth = 960;
const int kSceneHeight = 540;
const int kPlateWidth = 220;
const int kPlateHeight = 64;
// The largest page a search returns.
const int kMaxPageSize = 1000;
// Search keys and operators of the record searches.
const int kKeyAlarmType = QueryKey::kMonitorType;
const int kKeyTime = QueryKey::kTime;
const int kKeyCamera = QueryKey::kCamera;
const int kKeyPlate = QueryKey::kPlate;
const int kKeyVehicleType = QueryKey::kVehicleType;
const int kKeyPlateColor = QueryKey::kPlateColor;
const int kKeyVehicleColor = QueryKey::kVehicleColor;
const int kKeyCause = QueryKey::kCause;
const int kOpEqual = QueryOp::kEqual;
const int kOpAtLeast = QueryOp::kAtLeast;
const int kOpAtMost = QueryOp::kAtMost;
const int kOpContains = QueryOp::kContains;

// Attribute mixes of what drives past (codes of the client's tables).
const int kPlateColors[] = {4, 4, 4, 4, 5, 5, 8, 18, 1};
const int kPlateTypes[] = {1, 1, 1, 1, 0, 0, 15, 16};
const int kVehicleTypes[] = {9, 9, 10, 10, 12, 16, 17, 19, 21, 2};
const int kVehicleColors[] = {0, 1, 1, 2, 2, 3, 4, 13, 13, 5, 8, 7};
const char kLetters[] = "ABCDEFGHJKLMNPQRSTUVWXYZ";
const char kChars[] = "0123456789ABCDEFGHJKLMNPQRSTUVWXYZ0123456789";

template <class T, size_t N>
T Pick(const T (&table)[N], uint64_t h)
{
    return table[h % N];
}

int SiteSeed(sqlite3* db, unsigned long long& nSeed)
{
    Stmt seed(db, "SELECT value FROM meta WHERE key='site_seed'");
    if (!seed.Step())
        return seed.Absent(SVC_ERR_DB_OPERATION_FAILED);
    nSeed = static_cast<unsigned long long>(std::stoll(seed.Text(0)));
    return 0;
}

int LprChannels(sqlite3* db, std::vector<long long>& out)
{
    Stmt st(db, "SELECT id, flags FROM channels WHERE kind=0 ORDER BY id");
    while (st.Step()) {
        CChannelBean chn;
        if (Devices::LoadChannel(db, st.Int64(0), chn) == 0 && chn.nVehicleCap)
            out.push_back(st.Int64(0));
    }
    return st.Finished();
}

bool IsLprChannel(long long lChnId)
{
    sqlite3* db = Store::Instance().Db();
    if (!db)
        return false;
    CChannelBean chn;
    return Devices::LoadChannel(db, lChnId, chn) == 0 && chn.nVehicleCap;
}

// A plate nobody registered.
std::string StrangerPlate(uint64_t h)
{
    const std::list<std::string>& provinces = Provinces();
    auto it = provinces.begin();
    std::advance(it, static_cast<long>(h % provinces.size()));
    std::string plate = *it;
    plate += kLetters[(h >> 8) % (sizeof kLetters - 1)];
    for (int i = 0; i < 5; ++i)
        plate += kChars[(h >> (14 + 6 * i)) % (sizeof kChars - 1)];
    return plate;
}

// A registered vehicle as the cameras read it (an empty plate: none).
struct Registered
{
    std::string strPlate;
    int nPlateColor = 0, nPlateType = 0, nVehicleType = 0, nVehicleColor = 0;
};

// The n-th vehicle (by id) of a library, or of the whole site for library 0.
int PickVehicle(sqlite3* db, long long lLibId, uint64_t h, Registered& out)
{
    out = Registered();
    const std::string from = lLibId ? " FROM vehicle_members m JOIN vehicles v ON v.id=m.vehicle_id WHERE m.lib_id=?1"
                                    : " FROM vehicles v WHERE ?1=0";
    Stmt count(db, ("SELECT COUNT(*)" + from).c_str());
    count.Bind(1, lLibId);
    if (!count.Step())
        return count.Absent(SVC_ERR_DB_OPERATION_FAILED);
    const long long n = count.Int64(0);
    if (n <= 0)
        return 0;
    Stmt one(db, ("SELECT v.plate, v.plate_color, v.plate_type, v.vehicle_type, v.vehicle_color" + from + " ORDER BY v.id LIMIT 1 OFFSET ?2").c_str());
    one.Bind(1, lLibId).Bind(2, static_cast<long long>(h % static_cast<uint64_t>(n)));
    if (!one.Step())
        return one.Finished();
    out.strPlate = one.Text(0);
    out.nPlateColor = one.Int(1);
    out.nPlateType = one.Int(2);
    out.nVehicleType = one.Int(3);
    out.nVehicleColor = one.Int(4);
    return 0;
}

// The library whose cars make up most of what the cameras read (the staff
// at a company gate), and their share in percent; none when the site names
// no such library or it has gone since.
struct Regulars
{
    long long lLibId = 0;
    int nPercent = 0;
};

int ReadRegulars(sqlite3* db, Regulars& r)
{
    r = Regulars();
    Stmt st(db, "SELECT json_extract(value, '$.library'), json_extract(value, '$.percent') FROM meta"
                " WHERE key='vehicle_regulars'");
    if (!st.Step())
        return st.Finished();
    r.lLibId = st.Int64(0);
    r.nPercent = std::max(0, std::min(100, st.Int(1)));
    return 0;
}

// What a camera sees at the h-th moment: the site's regulars mostly, where
// it has them; of the rest a registered vehicle now and then, mostly
// strangers.
int DrawSighting(sqlite3* db, uint64_t h, Sighting& s)
{
    s = Sighting();
    Regulars regulars;
    if (const int rc = ReadRegulars(db, regulars))
        return rc;
    Registered reg;
    if (static_cast<int>(h % 100) < regulars.nPercent) {
        if (const int rc = PickVehicle(db, regulars.lLibId, h >> 7, reg))
            return rc;
    } else if (static_cast<int>((h >> 32) % 100) < 18) {
        if (const int rc = PickVehicle(db, 0, h >> 7, reg))
            return rc;
    }
    if (!reg.strPlate.empty()) {
        s.strPlate = reg.strPlate;
        s.nPlateColor = reg.nPlateColor;
        s.nPlateType = reg.nPlateType;
        s.nVehicleType = reg.nVehicleType;
        s.nVehicleColor = reg.nVehicleColor;
    } else {
        s.strPlate = StrangerPlate(h >> 3);
        s.nPlateColor = Pick(kPlateColors, h >> 40);
        s.nPlateType = Pick(kPlateTypes, h >> 44);
        s.nVehicleType = Pick(kVehicleTypes, h >> 48);
        s.nVehicleColor = Pick(kVehicleColors, h >> 52);
    }
    // Speeds to a tenth of a km/h.
    s.fSpeed = static_cast<float>(150 + (h >> 20) % 500) / 10.0f;
    s.nSpeedUnit = 0;
    return 0;
}

// The first task a plate matches decides the record's alarm kind.
struct Verdict
{
    int nAlarm = -1;
    long long lMemberId = 0;
    int nCause = 0;
};

int Judge(sqlite3* db, long long lChnId, const std::string& strPlate, long long nTime, Verdict& v, std::vector<TaskMatch>* pMatches)
{
    v = Verdict();
    std::vector<TaskMatch> matches;
    if (const int rc = MatchPlateIn(db, lChnId, strPlate, nTime, matches))
        return rc;
    if (!matches.empty()) {
        v.nAlarm = matches.front().nAlarmType;
        v.lMemberId = matches.front().lVehicleId;
        v.nCause = matches.front().nCause == kNoCause ? 0 : matches.front().nCause;
    }
    if (pMatches)
        pMatches->swap(matches);
    return 0;
}

const char* const kInsert = "INSERT INTO vehicle_records(chn_id, time, plate, plate_color, plate_type, vehicle_type, vehicle_color,"
                            " speed, speed_unit, alarm, member_id, cause) VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12)";
const char* const kInsertGram = "INSERT OR IGNORE INTO vehicle_plate_grams(gram, time, record_id, plate_color) VALUES(?1, ?2, ?3, ?4)";
const char* const kInsertChar = "INSERT OR IGNORE INTO vehicle_plate_chars(gram, time, record_id, alarm, chn_id, plate_color,"
                                " vehicle_type, vehicle_color, cause) VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)";

uint AsciiUpper(uint c)
{
    return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c;
}

// The plate keys a typed fragment is looked up by instead of reading every
// record of the range: its single characters and the pairs of neighbouring
// ones, ASCII letters upper-cased as SQLite's upper() and LIKE fold them.
std::vector<std::string> Grams(const std::string& strText, bool bSingles, bool bPairs)
{
    const QVector<uint> points = QString::fromStdString(strText).toUcs4();
    std::vector<std::string> out;
    auto add = [&out](const uint* p, int n) {
        const std::string gram = QString::fromUcs4(p, n).toStdString();
        if (std::find(out.begin(), out.end(), gram) == out.end())
            out.push_back(gram);
    };
    for (int i = 0; i < points.size(); ++i) {
        const uint pair[2] = {AsciiUpper(points[i]), i + 1 < points.size() ? AsciiUpper(points[i + 1]) : 0};
        if (bSingles)
            add(pair, 1);
        if (bPairs && i + 1 < points.size())
            add(pair, 2);
    }
    return out;
}

int Characters(const std::string& strText)
{
    return QString::fromStdString(strText).toUcs4().size();
}

// Where the records holding a key are listed: single characters, which
// match far more records than pairs, carry the filter columns with them, so
// that a search by one character counts and pages on the key's entries
// alone.
const char* KeyTable(const std::string& strGram)
{
    return Characters(strGram) == 1 ? "vehicle_plate_chars" : "vehicle_plate_grams";
}

// What a fragment is looked up by: a single character by itself, a longer
// fragment by its pairs (they hold its characters).
std::vector<std::string> SearchGrams(const std::string& strFragment)
{
    const bool single = QString::fromStdString(strFragment).toUcs4().size() == 1;
    return Grams(strFragment, single, !single);
}

// Stores records with their plate keys, inside the caller's transaction.
class Inserter
{
public:
    explicit Inserter(sqlite3* db) : m_db(db), m_record(db, kInsert), m_gram(db, kInsertGram), m_char(db, kInsertChar) {}

    // The new record's id, or 0.
    long long Add(long long lChnId, long long nTime, const Sighting& s, const Verdict& v)
    {
        m_record.Reset();
        // clang-format off
        m_record.Bind(1, lChnId).Bind(2, nTime).Bind(3, s.strPlate).Bind(4, s.nPlateColor).Bind(5, s.nPlateType)
            .Bind(6, s.nVehicleType).Bind(7, s.nVehicleColor).Bind(8, static_cast<long long>(s.fSpeed * 10.0f + 0.5f))
            .Bind(9, s.nSpeedUnit).Bind(10, v.nAlarm).Bind(11, v.lMemberId).Bind(12, v.nCause);
        // clang-format on
        if (!m_record.Exec())
            return 0;
        const long long id = sqlite3_last_insert_rowid(m_db);
        for (const std::string& gram : Grams(s.strPlate, true, false)) {
            m_char.Reset();
            // clang-format off
            m_char.Bind(1, gram).Bind(2, nTime).Bind(3, id).Bind(4, v.nAlarm).Bind(5, lChnId).Bind(6, s.nPlateColor)
                .Bind(7, s.nVehicleType).Bind(8, s.nVehicleColor).Bind(9, v.nCause);
            // clang-format on
            if (!m_char.Exec())
                return 0;
        }
        for (const std::string& gram : Grams(s.strPlate, false, true)) {
            m_gram.Reset();
            m_gram.Bind(1, gram).Bind(2, nTime).Bind(3, id).Bind(4, s.nPlateColor);
            if (!m_gram.Exec())
                return 0;
        }
        return id;
    }

private:
    sqlite3* m_db;
    Stmt m_record;
    Stmt m_gram;
    Stmt m_char;
};

QByteArray Jpeg(const QImage& image, int nQuality)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", nQuality);
    return bytes;
}

QColor PlateBackground(int nPlateColor)
{
    switch (nPlateColor) {
    case 0: return QColor(20, 20, 20);
    case 1: return QColor(240, 240, 240);
    case 5: return QColor(240, 196, 20);
    case 8:
    case 18: return QColor(70, 180, 90);
    default: return QColor(20, 70, 180);
    }
}

QImage PlateImage(const std::string& strPlate, int nPlateColor)
{
    QImage image(kPlateWidth, kPlateHeight, QImage::Format_RGB32);
    const QColor bg = PlateBackground(nPlateColor);
    image.fill(bg);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor fg = bg.lightness() > 140 ? QColor(20, 20, 20) : QColor(245, 245, 245);
    p.setPen(QPen(fg, 3));
    p.drawRoundedRect(QRectF(4, 4, kPlateWidth - 8, kPlateHeight - 8), 6, 6);
    QFont font;
    font.setPixelSize(34);
    font.setBold(true);
    p.setFont(font);
    p.drawText(QRect(0, 0, kPlateWidth, kPlateHeight), Qt::AlignCenter, QString::fromStdString(strPlate));
    p.end();
    return image;
}

// The record as stored, with the plate picture; the scene waits for
// VehicleGetRecordPicSingle.
const char* const kColumns = "r.id, r.chn_id, r.time, r.plate, r.plate_color, r.plate_type, r.vehicle_type, r.vehicle_color,"
                             " r.speed, r.speed_unit, r.alarm, r.member_id, r.cause, COALESCE(c.name, '')";

void Fill(const Stmt& st, CVehicleRecordLogInfo& rec)
{
    rec = CVehicleRecordLogInfo();
    rec.bPassing = true;
    rec.lRecordId = st.Int64(0);
    rec.lChnId = st.Int64(1);
    rec.nSnapTime = static_cast<N_TIME_T>(st.Int64(2));
    rec.nAlarmTime = rec.nSnapTime;
    rec.strPlateNo = st.Text(3);
    rec.nPlateColor = st.Int(4);
    rec.nPlateType = st.Int(5);
    rec.nVehicleType = st.Int(6);
    rec.nVehicleColor = st.Int(7);
    rec.fSpeed = static_cast<float>(st.Int64(8)) / 10.0f;
    rec.nSpeedUnit = st.Int(9);
    rec.nAlarmType = st.Int(10);
    rec.lMemberId = st.Int64(11);
    rec.nMonitorReason = st.Int(12);
    rec.strChnName = st.Text(13);
    rec.oPlatePic.baData = Jpeg(PlateImage(rec.strPlateNo, rec.nPlateColor), 85);
    rec.oPlatePic.strFileName = QStringLiteral("plate_%1.jpg").arg(rec.lRecordId);
}

int Load(sqlite3* db, long long lRecordId, CVehicleRecordLogInfo& rec)
{
    Stmt st(db, (std::string("SELECT ") + kColumns + " FROM vehicle_records r LEFT JOIN channels c ON c.id=r.chn_id WHERE r.id=?1").c_str());
    st.Bind(1, lRecordId);
    if (!st.Step())
        return st.Absent(SVC_ERR_OBJECT_NOT_FOUND);
    Fill(st, rec);
    return 0;
}

QColor BodyColor(int nCode)
{
    switch (nCode) {
    case 0: return QColor(30, 30, 34);
    case 1: return QColor(236, 236, 232);
    case 2: return QColor(128, 130, 134);
    case 3: return QColor(190, 30, 36);
    case 4: return QColor(30, 70, 160);
    case 5: return QColor(232, 190, 40);
    case 7: return QColor(110, 70, 40);
    case 8: return QColor(40, 130, 70);
    case 13: return QColor(196, 198, 204);
    default: return QColor(90, 96, 104);
    }
}

// The whole scene: a gate lane seen from above the barrier, the car coming
// in with its plate, the camera's caption. Same record, same bytes.
QByteArray DrawScene(unsigned long long nSeed, const CVehicleRecordLogInfo& rec)
{
    static std::mutex mutex;
    static QCache<long long, QByteArray> cache(32);
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (const QByteArray* hit = cache.object(rec.lRecordId))
            return *hit;
    }
    const uint64_t h = SiteKeys::Hash(nSeed, kHashScene, static_cast<uint64_t>(rec.lRecordId));
    QImage image(kSceneWidth, kSceneHeight, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(image.rect(), QColor(84, 88, 92));
    p.setPen(QPen(QColor(230, 230, 230), 6));
    p.drawLine(QPointF(180, 0), QPointF(60, kSceneHeight));
    p.drawLine(QPointF(780, 0), QPointF(900, kSceneHeight));
    p.setPen(QPen(QColor(240, 200, 40), 5, Qt::DashLine));
    p.drawLine(QPointF(480, 0), QPointF(480, kSceneHeight));
    // The car, seen from the front.
    const int cx = 330 + static_cast<int>(h % 300);
    const QColor body = BodyColor(rec.nVehicleColor);
    p.setPen(QPen(body.darker(170), 3));
    p.setBrush(body);
    p.drawRoundedRect(QRect(cx - 170, 150, 340, 300), 50, 50);
    p.setBrush(QColor(110, 150, 180));
    p.drawRoundedRect(QRect(cx - 130, 175, 260, 110), 20, 20);
    p.setBrush(QColor(255, 236, 170));
    p.drawEllipse(QRect(cx - 155, 320, 60, 34));
    p.drawEllipse(QRect(cx + 95, 320, 60, 34));
    p.drawImage(QRect(cx - 88, 370, 176, 51), PlateImage(rec.strPlateNo, rec.nPlateColor));
    p.setPen(Qt::white);
    QFont font;
    font.setPixelSize(22);
    p.setFont(font);
    p.drawText(QRect(16, 10, kSceneWidth - 32, 30), Qt::AlignLeft | Qt::AlignVCenter,
               QDateTime::fromSecsSinceEpoch(rec.nSnapTime).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    p.drawText(QRect(16, kSceneHeight - 40, kSceneWidth - 32, 30), Qt::AlignRight | Qt::AlignVCenter,
               QString::fromStdString(rec.strChnName));
    p.end();
    const QByteArray bytes = Jpeg(image, 80);
    std::lock_guard<std::mutex> lock(mutex);
    cache.insert(rec.lRecordId, new QByteArray(bytes));
    return bytes;
}

void Deliver(const CVehicleRecordLogInfo& rec)
{
    // The record stays the service's: observers see it only during their
    // callback and copy what they keep; it goes after the last of them.
    auto shared = std::make_shared<CVehicleRecordLogInfo>(rec);
    CVehicleRecordLogInfo* raw = shared.get();
    Service::Instance().Events().Post(
        EVENT_GROUP_VEHICLE_LIVE, CEventBean(SVC_EVENT_LIVE_VEHICLE_RECORD, 0, 0, 0),
        [raw](CEventBean& e) { e.lParam2 = reinterpret_cast<long long>(raw); }, shared);
}

void MakeSiteVehicle(long long lChnId, long long nIndex)
{
    sqlite3* db = Store::Instance().Db();
    unsigned long long seed = 0;
    if (!db || SiteSeed(db, seed) != 0)
        return;
    const uint64_t h = SiteKeys::Hash(seed, kHashRecord, static_cast<uint64_t>(lChnId * 1000003 + nIndex) ^ static_cast<uint64_t>(Clock::NowMs()));
    Sighting s;
    if (DrawSighting(db, h, s) == 0)
        QueueLive(lChnId, s);
}

std::string Escaped(const std::string& strText)
{
    std::string out;
    for (char c : strText) {
        if (c == '%' || c == '_' || c == '\\')
            out += '\\';
        out += c;
    }
    return out;
}

bool ToNumber(const std::string& strValue, long long& n)
{
    bool ok = false;
    n = QString::fromStdString(strValue).toLongLong(&ok);
    return ok;
}

// Beyond any stored time, and far enough from the ends of the range of a
// 64-bit number to do sums on.
const long long kFar = 1LL << 62;

// What a search asks for, read from its condition items.
struct Criteria
{
    long long from = -kFar, to = kFar;
    bool bAlarmsOnly = false;                              // either alarm kind
    std::vector<long long> alarms;                         // one alarm kind (each item)
    std::vector<std::string> cameras;                      // camera name fragments
    std::vector<std::pair<const char*, long long>> equals; // attribute columns and codes
    std::vector<std::string> plates;                       // plate fragments
    ShownEnds shownEnds;                                   // key 55, as given
    ShownRange shown;                                      // and as ResolveShown read it
};

int ReadCriteria(const CAlarmQueryCond& oCond, int nKind, Criteria& c)
{
    c = Criteria();
    bool typed = false;
    for (const CAlarmQueryCondItem& item : oCond.listItem) {
        long long n = 0;
        switch (item.nFieldId) {
        case kKeyTime:
            // The closing ordering item orders newest first, which is the
            // only order of these records.
            if (item.nOperator != kOpAtLeast && item.nOperator != kOpAtMost)
                break;
            if (!ToNumber(item.strValue, n))
                return SVC_ERR_INVALID_PARAMETER;
            if (item.nOperator == kOpAtLeast)
                c.from = std::max(c.from, n);
            else
                c.to = std::min(c.to, n);
            break;
        case QueryKey::kShownTime:
            if (!ToNumber(item.strValue, n) || !c.shownEnds.Take(item.nOperator, n))
                return SVC_ERR_INVALID_PARAMETER;
            break;
        case kKeyAlarmType:
            if (item.nOperator != kOpEqual || !ToNumber(item.strValue, n))
                return SVC_ERR_INVALID_PARAMETER;
            if (n == ALARM_TYPE_VEHICLE_MATCH)
                c.alarms.push_back(0);
            else if (n == ALARM_TYPE_VEHICLE_NOT_MATCH)
                c.alarms.push_back(1);
            else
                return SVC_ERR_INVALID_PARAMETER;
            typed = true;
            break;
        case kKeyCamera:
            c.cameras.push_back(item.strValue);
            break;
        case kKeyPlate:
            // An empty fragment is in every plate.
            if (!item.strValue.empty())
                c.plates.push_back(item.strValue);
            break;
        case kKeyVehicleType:
        case kKeyPlateColor:
        case kKeyVehicleColor:
        case kKeyCause:
            if (item.nOperator != kOpEqual || !ToNumber(item.strValue, n))
                return SVC_ERR_INVALID_PARAMETER;
            c.equals.emplace_back(item.nFieldId == kKeyVehicleType    ? "r.vehicle_type"
                                  : item.nFieldId == kKeyPlateColor   ? "r.plate_color"
                                  : item.nFieldId == kKeyVehicleColor ? "r.vehicle_color"
                                                                      : "r.cause",
                                  n);
            break;
        default:
            // Keys these records do not carry (key 54 among them) leave the
            // search as it is.
            break;
        }
    }
    c.from = std::max(c.from, -kFar);
    c.to = std::min(c.to, kFar);
    // An alarm search by kind reads the alarm index in time order; only a
    // search of both kinds needs the two merged.
    c.bAlarmsOnly = nKind == 1 && !typed;
    return 0;
}

// Key 55 read on the devices' clocks, once the store is at hand: its
// instants narrow the range, its condition (when the clocks read it
// differently) goes with every statement.
int ResolveShown(sqlite3* db, Criteria& c)
{
    if (!c.shownEnds.Any())
        return 0;
    if (const int rc = c.shownEnds.Read(db, c.shown))
        return rc;
    c.from = std::max(c.from, c.shown.nLow);
    c.to = std::min(c.to, c.shown.nHigh);
    return 0;
}

struct Bound
{
    std::string sql;
    std::vector<std::string> texts; // bound in order after the numbers
    std::vector<long long> numbers;
    std::vector<int> order; // 0 number, 1 text

    void Number(const char* szSql, long long n)
    {
        sql += szSql;
        numbers.push_back(n);
        order.push_back(0);
    }
    void Text(const char* szSql, const std::string& s)
    {
        sql += szSql;
        texts.push_back(s);
        order.push_back(1);
    }
    void Append(const Bound& b)
    {
        sql += b.sql;
        texts.insert(texts.end(), b.texts.begin(), b.texts.end());
        numbers.insert(numbers.end(), b.numbers.begin(), b.numbers.end());
        order.insert(order.end(), b.order.begin(), b.order.end());
    }
};

// How a statement reaches the records of a range: through the time index
// (in time order, the filters checked on the index), through the plate keys
// of its fragments (only the records holding them, then sorted), joined to
// the entries of one plate key that already hold the range, or through the
// entries of one key alone (in time order, the filters checked on them),
// only the page's records read.
enum class Reach
{
    Time,
    PlateKeys,
    Joined,
    OnKeys
};

// The WHERE clause of the criteria over [from, to], on a table aliased r
// that has the filter columns: the records, or the counts of whole hours
// and days (whose time is the start of the span). Joined, the conditions
// that follow the join's own.
Bound Where(const Criteria& c, long long from, long long to, Reach eReach)
{
    Bound b;
    if (eReach != Reach::Joined) {
        b.Number(eReach == Reach::Time ? " WHERE r.time>=?" : " WHERE +r.time>=?", from);
        b.Number(eReach == Reach::Time ? " AND r.time<=?" : " AND +r.time<=?", to);
    }
    if (c.bAlarmsOnly)
        b.sql += " AND r.alarm IN (0, 1)";
    for (long long alarm : c.alarms)
        b.Number(" AND r.alarm=?", alarm);
    for (const std::string& camera : c.cameras)
        b.Text(" AND r.chn_id IN (SELECT id FROM channels WHERE name LIKE ? ESCAPE '\\')", "%" + Escaped(camera) + "%");
    for (const auto& e : c.equals)
        b.Number((std::string(" AND ") + e.first + "=?").c_str(), e.second);
    if (c.shown.NeedsClause())
        b.sql += " AND " + c.shown.Clause("r.chn_id", "r.time", [&b](long long n) {
            b.numbers.push_back(n);
            b.order.push_back(0);
            return std::string("?");
        });
    for (const std::string& plate : c.plates) {
        if (eReach == Reach::PlateKeys) {
            // The records holding every key of the fragment, then the
            // fragment itself among them.
            const std::vector<std::string> grams = SearchGrams(plate);
            for (size_t i = 0; i < grams.size(); ++i) {
                b.sql += i == 0 ? " AND r.id IN (" : " INTERSECT ";
                b.Text((std::string("SELECT record_id FROM ") + KeyTable(grams[i]) + " WHERE gram=?").c_str(), grams[i]);
                b.Number(" AND time>=?", from);
                b.Number(" AND time<=?", to);
            }
            b.sql += ")";
        }
        b.Text(" AND r.plate LIKE ? ESCAPE '\\'", "%" + Escaped(plate) + "%");
    }
    return b;
}

void BindAll(Stmt& st, const Bound& b, int nFirst)
{
    int i = nFirst;
    size_t ni = 0, ti = 0;
    for (int kind : b.order) {
        if (kind == 0)
            st.Bind(i++, b.numbers[ni++]);
        else
            st.Bind(i++, b.texts[ti++]);
    }
}

// The plan SQLite chose for a statement, one step a line.
std::string Plan(sqlite3* db, const std::string& strSql, const Bound& b, const std::vector<long long>& after = {})
{
    Stmt st(db, ("EXPLAIN QUERY PLAN " + strSql).c_str());
    BindAll(st, b, 1);
    int i = static_cast<int>(b.order.size()) + 1;
    for (long long n : after)
        st.Bind(i++, n);
    std::string out;
    while (st.Step())
        out += st.Text(3) + "\n";
    return out;
}

// One number read by a statement of the criteria (and the numbers bound
// after them), its plan added to pPlans when asked for.
int ReadNumber(sqlite3* db, const std::string& strSql, const Bound& b, const std::vector<long long>& after, long long& n,
               std::string* pPlans)
{
    if (pPlans)
        *pPlans += Plan(db, strSql, b, after);
    Stmt st(db, strSql.c_str());
    BindAll(st, b, 1);
    int i = static_cast<int>(b.order.size()) + 1;
    for (long long v : after)
        st.Bind(i++, v);
    if (!st.Step())
        return st.Absent(SVC_ERR_DB_OPERATION_FAILED);
    n = st.Int64(0);
    return 0;
}

// Records of [from, to] matching criteria without a plate. Whole days and
// whole hours of records are counted as they are stored, by the filter
// columns (vehicle_record_counts), so that a total adds up the spans inside
// its range and reads records only at its two ends.
int CountBySpans(sqlite3* db, const Criteria& c, long long from, long long to, long long& nTotal, std::string* pPlans)
{
    SpanCounts::Reader reader;
    reader.fnRecords = [&](long long nFrom, long long nTo, long long& n) {
        const Bound b = Where(c, nFrom, nTo, Reach::Time);
        return ReadNumber(db, "SELECT COUNT(*) FROM vehicle_records r" + b.sql, b, {}, n, pPlans);
    };
    reader.fnKept = [&](long long nSpan, long long nFrom, long long nTo, long long& n) {
        const Bound b = Where(c, nFrom, nTo, Reach::Time);
        return ReadNumber(db, "SELECT COALESCE(SUM(r.n), 0) FROM vehicle_record_counts r" + b.sql + " AND r.span=?", b, {nSpan}, n,
                          pPlans);
    };
    // Spans are whole hours of this machine's instants: records read on
    // clocks apart are counted one by one.
    if (c.shown.NeedsClause()) {
        if (from > to)
            return 0;
        long long n = 0;
        if (const int rc = reader.fnRecords(from, to, n))
            return rc;
        nTotal += n;
        return 0;
    }
    return SpanCounts::Count(reader, from, to, nTotal);
}

Criteria WithoutPlates(const Criteria& c)
{
    Criteria out = c;
    out.plates.clear();
    return out;
}

bool IsPlateColor(const std::pair<const char*, long long>& e)
{
    return std::strcmp(e.first, "r.plate_color") == 0;
}

// One plate fragment that is a key by itself, and no filter its entries do
// not carry: a single character's entries carry every filter column, a
// pair's the plate colour alone.
bool OnKeys(const Criteria& c)
{
    if (c.plates.size() != 1)
        return false;
    const int n = Characters(c.plates.front());
    if (n == 1)
        return true;
    return n == 2 && !c.bAlarmsOnly && c.alarms.empty() && c.cameras.empty() && !c.shown.NeedsClause()
           && std::all_of(c.equals.begin(), c.equals.end(), IsPlateColor);
}

// The entries of the criteria's one key over its range that pass the
// filters, aliased r; the statement's head is given.
Bound KeyEntries(const Criteria& c, const char* szHead)
{
    const std::string gram = SearchGrams(c.plates.front()).front();
    Bound b;
    b.Text((std::string(szHead) + " FROM " + KeyTable(gram) + " r WHERE r.gram=?").c_str(), gram);
    b.Number(" AND r.time>=?", c.from);
    b.Number(" AND r.time<=?", c.to);
    b.Append(Where(WithoutPlates(c), c.from, c.to, Reach::Joined));
    return b;
}

// One character, and only filters a character's kept counts are kept by:
// the alarm kind and the plate colour.
bool OnCharCounts(const Criteria& c)
{
    return c.plates.size() == 1 && Characters(c.plates.front()) == 1 && c.cameras.empty() && !c.shown.NeedsClause()
           && std::all_of(c.equals.begin(), c.equals.end(), IsPlateColor);
}

// A character's records of [from, to]: whole days and hours from the counts
// its entries keep as they are stored (vehicle_plate_char_counts), its
// entries only at the two ends. A character is in a fifth of the plates:
// counting its entries over the range read hundreds of thousands of them.
int CountCharBySpans(sqlite3* db, const Criteria& c, long long& nTotal, std::string* pPlans)
{
    const std::string gram = SearchGrams(c.plates.front()).front();
    const Criteria filters = WithoutPlates(c);
    SpanCounts::Reader reader;
    reader.fnRecords = [&](long long nFrom, long long nTo, long long& n) {
        Bound b;
        b.Text("SELECT COUNT(*) FROM vehicle_plate_chars r WHERE r.gram=?", gram);
        b.Number(" AND r.time>=?", nFrom);
        b.Number(" AND r.time<=?", nTo);
        b.Append(Where(filters, nFrom, nTo, Reach::Joined));
        return ReadNumber(db, b.sql, b, {}, n, pPlans);
    };
    reader.fnKept = [&](long long nSpan, long long nFrom, long long nTo, long long& n) {
        Bound b;
        b.Text("SELECT COALESCE(SUM(r.n), 0) FROM vehicle_plate_char_counts r WHERE r.gram=?", gram);
        b.Number(" AND r.span=?", nSpan);
        b.Number(" AND r.time>=?", nFrom);
        b.Number(" AND r.time<=?", nTo);
        b.Append(Where(filters, nFrom, nTo, Reach::Joined));
        return ReadNumber(db, b.sql, b, {}, n, pPlans);
    };
    return SpanCounts::Count(reader, c.from, c.to, nTotal);
}

// A fragment of two characters or more, given alone, that its keys' entries
// do not answer by themselves: its records are read off its pairs' entries
// in time order (MergedMatches), count and page in one go.
bool OnMergedKeys(const Criteria& c)
{
    return c.plates.size() == 1 && Characters(c.plates.front()) >= 2 && !OnKeys(c);
}

using TimeIds = std::vector<std::pair<long long, long long>>; // time, record id; newest first

// The entries of one plate key over the range, newest first, with the plate
// colours asked for (a pair's entries carry the colour).
Bound KeyStream(const Criteria& c, const std::string& strGram)
{
    Bound b;
    b.Text("SELECT time, record_id FROM vehicle_plate_grams WHERE gram=?", strGram);
    b.Number(" AND time>=?", c.from);
    b.Number(" AND time<=?", c.to);
    for (const auto& e : c.equals)
        if (IsPlateColor(e))
            b.Number(" AND plate_color=?", e.second);
    b.sql += " ORDER BY time DESC, record_id DESC";
    return b;
}

// The check of one record holding every pair: the fragment itself and the
// filters the pairs' entries do not carry.
Bound RecordCheck(const Criteria& c)
{
    Bound b;
    b.sql = "SELECT 1 FROM vehicle_records r WHERE r.id=?";
    b.Append(Where(c, c.from, c.to, Reach::Joined));
    return b;
}

// The records of a fragment of three characters or more, newest first. Each
// pair's entries lie in time order: read side by side, only the records
// holding all of them come out, and only those are read. Gathering every
// pair's records and intersecting them, then doing so again for the page,
// sorted tens of thousands of ids a search. The last search's matches are
// kept while no record is added (records are only appended), so that its
// pages and its export read them once.
int MergedMatches(sqlite3* db, const Criteria& c, TimeIds& out, std::string* pPlans)
{
    out.clear();
    if (c.from > c.to)
        return 0;
    Stmt last(db, "SELECT COALESCE(MAX(id), 0) FROM vehicle_records");
    if (!last.Step())
        return last.Absent(SVC_ERR_DB_OPERATION_FAILED);
    const Bound whole = Where(c, c.from, c.to, Reach::Time);
    std::string key = std::to_string(last.Int64(0)) + '/' + std::to_string(Store::Instance().Generation()) + whole.sql;
    for (long long n : whole.numbers)
        key += '\x1f' + std::to_string(n);
    for (const std::string& t : whole.texts)
        key += '\x1e' + t;
    static std::mutex s_mutex;
    static std::string s_key;
    static TimeIds s_matches;
    if (!pPlans) {
        std::lock_guard<std::mutex> lock(s_mutex);
        if (s_key == key) {
            out = s_matches;
            return 0;
        }
    }
    const std::vector<std::string> grams = SearchGrams(c.plates.front());
    if (grams.size() == 1) {
        // One pair ("A1" with an alarm kind, "QQQQ"): every record of its
        // entries is to be checked, in one statement, in their time order.
        Bound b;
        b.Text("SELECT g.time, g.record_id FROM vehicle_plate_grams g CROSS JOIN vehicle_records r ON r.id=g.record_id WHERE g.gram=?",
               grams.front());
        b.Number(" AND g.time>=?", c.from);
        b.Number(" AND g.time<=?", c.to);
        for (const auto& e : c.equals)
            if (IsPlateColor(e))
                b.Number(" AND g.plate_color=?", e.second);
        b.Append(Where(c, c.from, c.to, Reach::Joined));
        b.sql += " ORDER BY g.time DESC, g.record_id DESC";
        if (pPlans)
            *pPlans += Plan(db, b.sql, b);
        Stmt st(db, b.sql.c_str());
        BindAll(st, b, 1);
        while (st.Step())
            out.emplace_back(st.Int64(0), st.Int64(1));
        if (const int rc = st.Finished())
            return rc;
        std::lock_guard<std::mutex> lock(s_mutex);
        s_key = key;
        s_matches = out;
        return 0;
    }
    std::vector<std::unique_ptr<Stmt>> streams;
    for (const std::string& gram : grams) {
        const Bound b = KeyStream(c, gram);
        if (pPlans)
            *pPlans += Plan(db, b.sql, b);
        streams.push_back(std::make_unique<Stmt>(db, b.sql.c_str()));
        BindAll(*streams.back(), b, 1);
    }
    const Bound check = RecordCheck(c);
    if (pPlans)
        *pPlans += Plan(db, check.sql, check, {});
    Stmt verify(db, check.sql.c_str());
    // Each stream's current entry; a stream run out ends the search.
    std::vector<std::pair<long long, long long>> heads(streams.size());
    auto next = [&](size_t i) {
        if (!streams[i]->Step())
            return false;
        heads[i] = {streams[i]->Int64(0), streams[i]->Int64(1)};
        return true;
    };
    bool more = !streams.empty();
    for (size_t i = 0; more && i < streams.size(); ++i)
        more = next(i);
    std::pair<long long, long long> want = more ? heads[0] : std::pair<long long, long long>();
    while (more) {
        // The newest entry every stream may still hold: each one ahead of
        // it (newer) moves on to it or past it; one past it lowers it.
        bool lowered = false;
        for (size_t i = 0; more && i < streams.size(); ++i) {
            while (more && heads[i] > want)
                more = next(i);
            if (more && heads[i] < want) {
                want = heads[i];
                lowered = true;
            }
        }
        if (!more)
            break;
        if (lowered)
            continue;
        verify.Reset();
        verify.Bind(1, want.second);
        BindAll(verify, check, 2);
        if (verify.Step())
            out.push_back(want);
        else if (const int rc = verify.Finished())
            return rc;
        for (size_t i = 0; more && i < streams.size(); ++i)
            more = next(i);
        if (more)
            want = heads[0];
    }
    // A stream left at an entry, or never read for another ran out, read
    // well; one that stopped must have stopped at its end.
    for (const auto& st : streams)
        if (st->Error() != SQLITE_ROW && st->Error() != SQLITE_OK)
            if (const int rc = st->Finished())
                return rc;
    std::lock_guard<std::mutex> lock(s_mutex);
    s_key = key;
    s_matches = out;
    return 0;
}

// The records matching the criteria, counted afresh.
int CountAll(sqlite3* db, const Criteria& c, long long& nTotal, std::string* pPlans)
{
    nTotal = 0;
    if (c.from > c.to)
        return 0;
    if (c.plates.empty())
        return CountBySpans(db, c, c.from, c.to, nTotal, pPlans);
    if (OnCharCounts(c))
        return CountCharBySpans(db, c, nTotal, pPlans);
    if (OnMergedKeys(c)) {
        TimeIds matches;
        if (const int rc = MergedMatches(db, c, matches, pPlans))
            return rc;
        nTotal = static_cast<long long>(matches.size());
        return 0;
    }
    if (OnKeys(c)) {
        const Bound b = KeyEntries(c, "SELECT COUNT(*)");
        return ReadNumber(db, b.sql, b, {}, nTotal, pPlans);
    }
    const Bound b = Where(c, c.from, c.to, Reach::PlateKeys);
    return ReadNumber(db, "SELECT COUNT(*) FROM vehicle_records r" + b.sql, b, {}, nTotal, pPlans);
}

// How a page of nTotal matches, ending nEnd matches in, reads its records:
// a plate search through the time index checks the plate of every record
// of the range that passes the other filters until it has the page, through
// the plate keys it reads and sorts all its matches; whichever reads fewer.
// A key's entries hold the range in time order with the filters asked for,
// and are fewer and smaller than the records: where they do, they are
// always the way.
int PageReach(sqlite3* db, const Criteria& c, long long nTotal, long long nEnd, Reach& eReach)
{
    eReach = OnKeys(c) ? Reach::OnKeys : Reach::Time;
    if (c.plates.empty() || nTotal <= 0 || eReach == Reach::OnKeys)
        return 0;
    long long checked = 0;
    if (const int rc = CountBySpans(db, WithoutPlates(c), c.from, c.to, checked, nullptr))
        return rc;
    if (double(nEnd) * double(checked) / double(nTotal) > double(nTotal))
        eReach = Reach::PlateKeys;
    return 0;
}

// The page's statement; the page size and the start are bound after it.
// After a mark, only the records below that page's last one (the range's
// upper end already brought down to its time).
Bound PageQuery(const Criteria& c, Reach eReach, const PageMark* pAfter = nullptr)
{
    const std::string head = std::string("SELECT ") + kColumns + " FROM vehicle_records r LEFT JOIN channels c ON c.id=r.chn_id";
    auto below = [pAfter](Bound& b, const char* szId) {
        if (!pAfter)
            return;
        b.Number(" AND (r.time<?", pAfter->nKey1);
        b.Number((std::string(" OR ") + szId + "<?)").c_str(), pAfter->nKey2);
    };
    Bound q;
    if (eReach == Reach::Time && c.bAlarmsOnly) {
        // Both alarm kinds, each in time order from the alarm index, merged.
        for (long long alarm : {0LL, 1LL}) {
            Criteria one = c;
            one.bAlarmsOnly = false;
            one.alarms.push_back(alarm);
            q.sql += alarm == 0 ? head : " UNION ALL " + head;
            q.Append(Where(one, c.from, c.to, Reach::Time));
            below(q, "r.id");
        }
        q.sql += " ORDER BY 3 DESC, 1 DESC LIMIT ? OFFSET ?";
        return q;
    }
    if (eReach == Reach::OnKeys) {
        // The page picked from the key's entries in time order; only its
        // own records are read.
        q = KeyEntries(c, "SELECT r.record_id, r.time");
        below(q, "r.record_id");
        q.sql = std::string("SELECT ") + kColumns + " FROM (" + q.sql
                + " ORDER BY r.time DESC, r.record_id DESC LIMIT ? OFFSET ?) k CROSS JOIN vehicle_records r ON r.id=k.record_id"
                  " LEFT JOIN channels c ON c.id=r.chn_id ORDER BY k.time DESC, k.record_id DESC";
        return q;
    }
    q.sql = head;
    q.Append(Where(c, c.from, c.to, eReach));
    below(q, "r.id");
    q.sql += " ORDER BY r.time DESC, r.id DESC LIMIT ? OFFSET ?";
    return q;
}

PageMarks& RecordMarks()
{
    static PageMarks marks;
    return marks;
}

// A search as its pages' marks know it: the kind, the clause over the
// whole range and every value bound.
std::string RecordSearchText(int nKind, const Criteria& c, int nPageSize)
{
    const Bound b = Where(c, c.from, c.to, Reach::Time);
    std::string text = std::to_string(nKind) + '/' + std::to_string(nPageSize) + b.sql;
    for (long long n : b.numbers)
        text += '\x1f' + std::to_string(n);
    for (const std::string& t : b.texts)
        text += '\x1e' + t;
    return text;
}


// Totals of recent searches. Records are only ever appended, under growing
// ids, so a total counted up to some id stays true for those ids: paging
// through one search (and its export) counts the range once and then only
// what arrived since. Runs inside the caller's read snapshot.
class Totals
{
public:
    int Count(sqlite3* db, int nKind, const Criteria& c, long long& nTotal)
    {
        Stmt last(db, "SELECT COALESCE(MAX(id), 0) FROM vehicle_records");
        if (!last.Step())
            return last.Absent(SVC_ERR_DB_OPERATION_FAILED);
        const long long upTo = last.Int64(0);
        const Bound whole = Where(c, c.from, c.to, Reach::Time);
        const std::string key = Key(nKind, whole);
        const int generation = Store::Instance().Generation();
        long long known = -1, from = 0;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            const auto it = m_known.find(key);
            if (it != m_known.end() && it->second.nGeneration == generation && it->second.lUpTo <= upTo) {
                known = it->second.nTotal;
                from = it->second.lUpTo;
            }
        }
        if (known < 0) {
            if (const int rc = CountAll(db, c, nTotal, nullptr))
                return rc;
        } else if (from < upTo) {
            // What arrived since a known total, by id alone.
            long long added = 0;
            if (const int rc = ReadNumber(db, "SELECT COUNT(*) FROM vehicle_records r NOT INDEXED" + whole.sql + " AND r.id>? AND r.id<=?",
                                          whole, {from, upTo}, added, nullptr))
                return rc;
            nTotal = known + added;
        } else {
            nTotal = known;
        }
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_known.size() >= kKept && m_known.find(key) == m_known.end())
            m_known.erase(std::min_element(m_known.begin(), m_known.end(), [](const auto& x, const auto& y) {
                return x.second.nUsed < y.second.nUsed;
            }));
        m_known[key] = Known{generation, upTo, nTotal, ++m_uses};
        return 0;
    }

private:
    struct Known
    {
        int nGeneration = 0;
        long long lUpTo = 0;
        long long nTotal = 0;
        unsigned long long nUsed = 0;
    };
    static const size_t kKept = 32;

    static std::string Key(int nKind, const Bound& b)
    {
        std::string key = std::to_string(nKind) + b.sql;
        for (long long n : b.numbers)
            key += '\x1f' + std::to_string(n);
        for (const std::string& t : b.texts)
            key += '\x1e' + t;
        return key;
    }

    std::mutex m_mutex;
    std::map<std::string, Known> m_known;
    unsigned long long m_uses = 0;
};

Totals& SearchTotals()
{
    static Totals totals;
    return totals;
}

} // namespace

int MaterialiseRecords(sqlite3* db, unsigned long long nSeed, long long nNow)
{
    std::vector<long long> channels;
    if (const int rc = LprChannels(db, channels))
        return rc;
    QElapsedTimer timer;
    timer.start();
    long long made = 0;
    Inserter ins(db);
    for (long long chn : channels) {
        long long t = nNow - kHistoryDays * 86400LL;
        for (long long n = 0;; ++n) {
            const uint64_t h = SiteKeys::Hash(nSeed ^ static_cast<uint64_t>(chn), kHashHistory, static_cast<uint64_t>(n));
            t += kHistoryMinGap + static_cast<long long>(h % (kHistoryMaxGap - kHistoryMinGap + 1));
            if (t >= nNow)
                break;
            Sighting s;
            if (const int rc = DrawSighting(db, h >> 9, s))
                return rc;
            Verdict v;
            if (const int rc = Judge(db, chn, s.strPlate, t, v, nullptr))
                return rc;
            if (!ins.Add(chn, t, s, v))
                return SVC_ERR_DB_OPERATION_FAILED;
            ++made;
        }
    }
    SVC_LOG(2, QStringLiteral("Vehicle history stored [%1 records, %2 ms]").arg(made).arg(timer.elapsed()));
    return 0;
}

int StoreLiveIn(sqlite3* db, long long lChnId, long long nTime, const Sighting& oSighting, long long& lRecordId, int& nRefusal,
                std::vector<TaskMatch>& vecMatch)
{
    lRecordId = 0;
    nRefusal = 0;
    vecMatch.clear();
    CChannelBean chn;
    if (const int r = Devices::LoadChannel(db, lChnId, chn)) {
        nRefusal = r;
        return 0;
    }
    if (!chn.nVehicleCap) {
        nRefusal = SVC_ERR_CAMERA_NOT_FOUND;
        return 0;
    }
    Verdict v;
    if (const int r = Judge(db, lChnId, oSighting.strPlate, nTime, v, &vecMatch)) {
        nRefusal = r;
        return 0;
    }
    Inserter ins(db);
    lRecordId = ins.Add(lChnId, nTime, oSighting, v);
    return lRecordId ? 0 : SVC_ERR_DB_OPERATION_FAILED;
}

void DeliverLive(long long lRecordId)
{
    sqlite3* db = nullptr;
    CVehicleRecordLogInfo rec;
    if (ReadConnection(db) == 0 && Load(db, lRecordId, rec) == 0)
        Deliver(rec);
}

void InstallLiveProducer()
{
    Smart::Producer p;
    p.fnCapable = IsLprChannel;
    p.nMinGapSec = 4;
    p.nMaxGapSec = 12;
    p.fnMake = MakeSiteVehicle;
    Smart::SetProducer(Smart::kKindVehicle, p);
}

// Records are numbered from 2^32 on; the searches read them newest first,
// within a time range, alarms apart.
// clang-format off
SVC_MIGRATION("vehicle", 3,
              "CREATE TABLE vehicle_records(id INTEGER PRIMARY KEY AUTOINCREMENT, chn_id INTEGER NOT NULL,"
              " time INTEGER NOT NULL, plate TEXT NOT NULL, plate_color INTEGER NOT NULL DEFAULT 0,"
              " plate_type INTEGER NOT NULL DEFAULT 0, vehicle_type INTEGER NOT NULL DEFAULT 0,"
              " vehicle_color INTEGER NOT NULL DEFAULT 0, speed INTEGER NOT NULL DEFAULT 0,"
              " speed_unit INTEGER NOT NULL DEFAULT 0, alarm INTEGER NOT NULL DEFAULT -1,"
              " member_id INTEGER NOT NULL DEFAULT 0, cause INTEGER NOT NULL DEFAULT 0);"
              SVC_WIDE_IDS("vehicle_records")
              "CREATE INDEX vehicle_records_time ON vehicle_records(time, id);"
              "CREATE INDEX vehicle_records_alarm ON vehicle_records(alarm, time, id);");
// clang-format on

// The searches' common filters ride on the range indexes, so that a count
// or a page checks them without reading the records; a typed plate fragment
// is looked up by the pairs of characters it holds.
SVC_MIGRATION("vehicle", 4,
              "DROP INDEX vehicle_records_time;"
              "CREATE INDEX vehicle_records_time ON vehicle_records(time, id, alarm, chn_id, plate_color, vehicle_type,"
              " vehicle_color, cause);"
              "DROP INDEX vehicle_records_alarm;"
              "CREATE INDEX vehicle_records_alarm ON vehicle_records(alarm, time, id, chn_id, plate_color, vehicle_type,"
              " vehicle_color, cause);"
              "CREATE TABLE vehicle_plate_grams(gram TEXT NOT NULL, time INTEGER NOT NULL, record_id INTEGER NOT NULL,"
              " PRIMARY KEY(gram, time, record_id)) WITHOUT ROWID;"
              "INSERT OR IGNORE INTO vehicle_plate_grams(gram, time, record_id)"
              " WITH RECURSIVE k(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM k WHERE i < 64)"
              " SELECT upper(substr(r.plate, k.i, 2)), r.time, r.id FROM vehicle_records r JOIN k ON k.i < length(r.plate);");

// Totals without reading every record of a range: whole days and hours of
// records counted by the filter columns as records come and go (the time of
// a count is the start of its span); single characters join the plate keys.
SVC_MIGRATION("vehicle", 5,
              "CREATE TABLE vehicle_record_counts(span INTEGER NOT NULL, time INTEGER NOT NULL, alarm INTEGER NOT NULL,"
              " chn_id INTEGER NOT NULL, plate_color INTEGER NOT NULL, vehicle_type INTEGER NOT NULL,"
              " vehicle_color INTEGER NOT NULL, cause INTEGER NOT NULL, n INTEGER NOT NULL,"
              " PRIMARY KEY(span, time, alarm, chn_id, plate_color, vehicle_type, vehicle_color, cause)) WITHOUT ROWID;"
              "INSERT INTO vehicle_record_counts(span, time, alarm, chn_id, plate_color, vehicle_type, vehicle_color, cause, n)"
              " SELECT s.span, r.time - ((r.time % s.span) + s.span) % s.span, r.alarm, r.chn_id, r.plate_color, r.vehicle_type,"
              " r.vehicle_color, r.cause, COUNT(*)"
              " FROM vehicle_records r, (SELECT 3600 AS span UNION ALL SELECT 86400) s GROUP BY 1, 2, 3, 4, 5, 6, 7, 8;"
              "CREATE TRIGGER vehicle_records_counted AFTER INSERT ON vehicle_records BEGIN"
              " INSERT INTO vehicle_record_counts(span, time, alarm, chn_id, plate_color, vehicle_type, vehicle_color, cause, n)"
              " VALUES(3600, NEW.time - ((NEW.time % 3600) + 3600) % 3600, NEW.alarm, NEW.chn_id, NEW.plate_color, NEW.vehicle_type,"
              " NEW.vehicle_color, NEW.cause, 1)"
              " ON CONFLICT(span, time, alarm, chn_id, plate_color, vehicle_type, vehicle_color, cause) DO UPDATE SET n=n + 1;"
              " INSERT INTO vehicle_record_counts(span, time, alarm, chn_id, plate_color, vehicle_type, vehicle_color, cause, n)"
              " VALUES(86400, NEW.time - ((NEW.time % 86400) + 86400) % 86400, NEW.alarm, NEW.chn_id, NEW.plate_color, NEW.vehicle_type,"
              " NEW.vehicle_color, NEW.cause, 1)"
              " ON CONFLICT(span, time, alarm, chn_id, plate_color, vehicle_type, vehicle_color, cause) DO UPDATE SET n=n + 1;"
              " END;"
              "CREATE TRIGGER vehicle_records_uncounted AFTER DELETE ON vehicle_records BEGIN"
              " UPDATE vehicle_record_counts SET n=n - 1 WHERE span=3600 AND time=OLD.time - ((OLD.time % 3600) + 3600) % 3600"
              " AND alarm=OLD.alarm AND chn_id=OLD.chn_id AND plate_color=OLD.plate_color AND vehicle_type=OLD.vehicle_type"
              " AND vehicle_color=OLD.vehicle_color AND cause=OLD.cause;"
              " UPDATE vehicle_record_counts SET n=n - 1 WHERE span=86400 AND time=OLD.time - ((OLD.time % 86400) + 86400) % 86400"
              " AND alarm=OLD.alarm AND chn_id=OLD.chn_id AND plate_color=OLD.plate_color AND vehicle_type=OLD.vehicle_type"
              " AND vehicle_color=OLD.vehicle_color AND cause=OLD.cause;"
              " END;"
              "INSERT OR IGNORE INTO vehicle_plate_grams(gram, time, record_id)"
              " WITH RECURSIVE k(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM k WHERE i < 64)"
              " SELECT upper(substr(r.plate, k.i, 1)), r.time, r.id FROM vehicle_records r JOIN k ON k.i <= length(r.plate);");

// A single character is in a large share of the plates: its entries carry
// the records' filter columns, so that a search by one character and other
// filters counts and pages without reading the records. Pairs stay lean.
SVC_MIGRATION("vehicle", 6,
              "CREATE TABLE vehicle_plate_chars(gram TEXT NOT NULL, time INTEGER NOT NULL, record_id INTEGER NOT NULL,"
              " alarm INTEGER NOT NULL, chn_id INTEGER NOT NULL, plate_color INTEGER NOT NULL, vehicle_type INTEGER NOT NULL,"
              " vehicle_color INTEGER NOT NULL, cause INTEGER NOT NULL, PRIMARY KEY(gram, time, record_id)) WITHOUT ROWID;"
              "INSERT OR IGNORE INTO vehicle_plate_chars(gram, time, record_id, alarm, chn_id, plate_color, vehicle_type,"
              " vehicle_color, cause)"
              " SELECT g.gram, g.time, g.record_id, r.alarm, r.chn_id, r.plate_color, r.vehicle_type, r.vehicle_color, r.cause"
              " FROM vehicle_plate_grams g JOIN vehicle_records r ON r.id=g.record_id WHERE length(g.gram)=1;"
              "DELETE FROM vehicle_plate_grams WHERE length(gram)=1;");

// A pair's entries carry the plate colour, the filter most often given
// with a typed plate, so that a pair and a colour count and page on the
// pair's entries alone. An older store's entries take the colour of their
// records.
SVC_MIGRATION("vehicle", 7,
              "CREATE TABLE vehicle_plate_pairs(gram TEXT NOT NULL, time INTEGER NOT NULL, record_id INTEGER NOT NULL,"
              " plate_color INTEGER NOT NULL, PRIMARY KEY(gram, time, record_id)) WITHOUT ROWID;"
              "INSERT INTO vehicle_plate_pairs(gram, time, record_id, plate_color)"
              " SELECT g.gram, g.time, g.record_id, r.plate_color FROM vehicle_plate_grams g JOIN vehicle_records r ON r.id=g.record_id;"
              "DROP TABLE vehicle_plate_grams;"
              "ALTER TABLE vehicle_plate_pairs RENAME TO vehicle_plate_grams;");

// A single character's entries are counted by whole hour and day, by alarm
// kind and plate colour, as they are stored, so that a search by one
// character adds up spans instead of counting a fifth of the records.
// clang-format off
SVC_MIGRATION("vehicle", 8,
              "CREATE TABLE vehicle_plate_char_counts(gram TEXT NOT NULL, span INTEGER NOT NULL, time INTEGER NOT NULL,"
              " alarm INTEGER NOT NULL, plate_color INTEGER NOT NULL, n INTEGER NOT NULL,"
              " PRIMARY KEY(gram, span, time, alarm, plate_color)) WITHOUT ROWID;"
              "INSERT INTO vehicle_plate_char_counts(gram, span, time, alarm, plate_color, n)"
              " SELECT c.gram, s.span, c.time - ((c.time % s.span) + s.span) % s.span, c.alarm, c.plate_color, COUNT(*)"
              " FROM vehicle_plate_chars c, (SELECT 3600 AS span UNION ALL SELECT 86400) s GROUP BY 1, 2, 3, 4, 5;"
              "CREATE TRIGGER vehicle_plate_chars_counted AFTER INSERT ON vehicle_plate_chars BEGIN"
              " INSERT INTO vehicle_plate_char_counts(gram, span, time, alarm, plate_color, n)"
              " VALUES(NEW.gram, 3600, NEW.time - ((NEW.time % 3600) + 3600) % 3600, NEW.alarm, NEW.plate_color, 1)"
              " ON CONFLICT(gram, span, time, alarm, plate_color) DO UPDATE SET n=n + 1;"
              " INSERT INTO vehicle_plate_char_counts(gram, span, time, alarm, plate_color, n)"
              " VALUES(NEW.gram, 86400, NEW.time - ((NEW.time % 86400) + 86400) % 86400, NEW.alarm, NEW.plate_color, 1)"
              " ON CONFLICT(gram, span, time, alarm, plate_color) DO UPDATE SET n=n + 1;"
              " END;"
              "CREATE TRIGGER vehicle_plate_chars_uncounted AFTER DELETE ON vehicle_plate_chars BEGIN"
              " UPDATE vehicle_plate_char_counts SET n=n - 1 WHERE gram=OLD.gram AND span=3600"
              " AND time=OLD.time - ((OLD.time % 3600) + 3600) % 3600 AND alarm=OLD.alarm AND plate_color=OLD.plate_color;"
              " UPDATE vehicle_plate_char_counts SET n=n - 1 WHERE gram=OLD.gram AND span=86400"
              " AND time=OLD.time - ((OLD.time % 86400) + 86400) % 86400 AND alarm=OLD.alarm AND plate_color=OLD.plate_color;"
              " END;");
// clang-format on

} // namespace Vehicles
} // namespace Svc

using namespace Svc;

int CServiceManager::VehicleRecordGetElement(const CAlarmQueryCond& oCond, tagVehicleRecordType eType, unsigned int& nTotal,
                                             std::list<CVehicleRecordLogInfo>& listRecord)
{
    const int kind = RawEnum(eType);
    return RunKeyed("VehicleRecordGetElement", kind, [&]() -> int {
        if ((kind != 0 && kind != 1) || oCond.nPageSize <= 0 || oCond.nPageSize > Vehicles::kMaxPageSize || oCond.nStartIndex < 0)
            return SVC_ERR_INVALID_PARAMETER;
        Vehicles::Criteria c;
        if (const int rc = Vehicles::ReadCriteria(oCond, kind, c))
            return rc;
        sqlite3* db = nullptr;
        if (const int rc = ReadConnection(db))
            return rc;
        if (const int rc = Vehicles::ResolveShown(db, c))
            return rc;
        ReadSnapshot snapshot(db);
        long long total = 0;
        if (const int rc = Vehicles::SearchTotals().Count(db, kind, c, total))
            return rc;
        std::list<CVehicleRecordLogInfo> out;
        if (oCond.nStartIndex < total && Vehicles::OnMergedKeys(c)) {
            // The page out of the search's matches, newest first; one that
            // follows the page read last starts below that page's last record.
            const std::string search = Vehicles::RecordSearchText(kind, c, oCond.nPageSize);
            PageMark mark;
            const bool follows = Vehicles::RecordMarks().Find(search, oCond.nStartIndex, mark);
            Vehicles::TimeIds matches;
            if (const int rc = Vehicles::MergedMatches(db, c, matches, nullptr))
                return rc;
            auto begin = matches.begin() + std::min(matches.size(), static_cast<size_t>(oCond.nStartIndex));
            if (follows)
                begin = std::upper_bound(matches.begin(), matches.end(), std::make_pair(mark.nKey1, mark.nKey2), std::greater<>());
            const auto end = begin + std::min(static_cast<std::ptrdiff_t>(oCond.nPageSize), matches.end() - begin);
            PageMark last;
            for (auto it = begin; it != end; ++it) {
                CVehicleRecordLogInfo rec;
                if (const int rc = Vehicles::Load(db, it->second, rec))
                    return rc;
                last.nKey1 = it->first;
                last.nKey2 = it->second;
                out.push_back(rec);
            }
            last.nNext = out.size() == static_cast<size_t>(oCond.nPageSize) ? oCond.nStartIndex + oCond.nPageSize : -1;
            Vehicles::RecordMarks().Keep(search, oCond.nStartIndex, last);
        } else if (oCond.nStartIndex < total) {
            // A page that follows the one read last (an export's next)
            // starts below that page's last record.
            const std::string search = Vehicles::RecordSearchText(kind, c, oCond.nPageSize);
            PageMark mark;
            const bool follows = Vehicles::RecordMarks().Find(search, oCond.nStartIndex, mark);
            if (follows)
                c.to = std::min(c.to, mark.nKey1);
            const long long skip = follows ? 0 : oCond.nStartIndex;
            Vehicles::Reach reach = Vehicles::Reach::Time;
            if (const int rc = Vehicles::PageReach(db, c, total, skip + oCond.nPageSize, reach))
                return rc;
            const Vehicles::Bound b = Vehicles::PageQuery(c, reach, follows ? &mark : nullptr);
            Stmt page(db, b.sql.c_str());
            Vehicles::BindAll(page, b, 1);
            const int next = static_cast<int>(b.order.size()) + 1;
            page.Bind(next, oCond.nPageSize).Bind(next + 1, skip);
            PageMark last;
            while (page.Step()) {
                CVehicleRecordLogInfo rec;
                Vehicles::Fill(page, rec);
                last.nKey1 = page.Int64(2);
                last.nKey2 = page.Int64(0);
                out.push_back(rec);
            }
            if (const int rc = page.Finished())
                return rc;
            last.nNext = out.size() == static_cast<size_t>(oCond.nPageSize) ? oCond.nStartIndex + oCond.nPageSize : -1;
            Vehicles::RecordMarks().Keep(search, oCond.nStartIndex, last);
        }
        nTotal = static_cast<unsigned int>(total);
        listRecord.swap(out);
        return 0;
    });
}

int CServiceManager::VehicleGetRecordPicSingle(CVehicleRecordLogInfo& oRecord)
{
    return Run("VehicleGetRecordPicSingle", [&]() -> int {
        sqlite3* db = nullptr;
        if (const int rc = ReadConnection(db))
            return rc;
        CVehicleRecordLogInfo rec;
        if (const int rc = Vehicles::Load(db, oRecord.lRecordId, rec))
            return rc;
        unsigned long long seed = 0;
        if (const int rc = Vehicles::SiteSeed(db, seed))
            return rc;
        oRecord.oSnapPic.baData = Vehicles::DrawScene(seed, rec);
        oRecord.oSnapPic.strFileName = QStringLiteral("scene_%1.jpg").arg(rec.lRecordId);
        oRecord.oPlatePic = rec.oPlatePic;
        return 0;
    });
}

std::string SimControl::ExplainVehicleSearch(const CAlarmQueryCond& oCond, int nKind)
{
    Vehicles::Criteria c;
    sqlite3* db = nullptr;
    if (!ControlEnabled() || Vehicles::ReadCriteria(oCond, nKind, c) != 0 || ReadConnection(db) != 0
        || Vehicles::ResolveShown(db, c) != 0)
        return std::string();
    ReadSnapshot snapshot(db);
    std::string count;
    long long total = 0;
    if (Vehicles::CountAll(db, c, total, &count) != 0)
        return std::string();
    // The page is read out of the count's matches.
    if (Vehicles::OnMergedKeys(c))
        return "count:\n" + count + "page:\n(the count's matches)\n";
    Vehicles::Reach reach = Vehicles::Reach::Time;
    if (Vehicles::PageReach(db, c, total, oCond.nStartIndex + oCond.nPageSize, reach) != 0)
        return std::string();
    const Vehicles::Bound b = Vehicles::PageQuery(c, reach);
    return "count:\n" + count + "page:\n" + Vehicles::Plan(db, b.sql, b, {oCond.nPageSize, oCond.nStartIndex});
}

long long SimControl::InjectVehicleRecord(long long lChnId, const std::string& strPlate, int nPlateColor, int nVehicleType,
                                          int nVehicleColor, float fSpeed)
{
    if (!ControlEnabled())
        return -1;
    Vehicles::Sighting s;
    s.strPlate = strPlate;
    s.nPlateColor = nPlateColor;
    s.nVehicleType = nVehicleType;
    s.nVehicleColor = nVehicleColor;
    s.fSpeed = fSpeed;
    const long long id = Vehicles::RecordLive(lChnId, s);
    return id > 0 ? id : -1;
}

int SimControl::QueueVehicleRecord(long long lChnId, const std::string& strPlate)
{
    if (!ControlEnabled())
        return -1;
    Vehicles::Sighting s;
    s.strPlate = strPlate;
    return Vehicles::QueueLive(lChnId, s) == 0 ? 0 : -1;
}

void SimControl::VehicleLiveCommits(long long* pCommits, long long* pRecords, double* pWorstMs, bool bReset)
{
    long long commits = 0, records = 0;
    double worst = 0;
    Vehicles::LiveCommits(commits, records, worst, bReset);
    if (pCommits)
        *pCommits = commits;
    if (pRecords)
        *pRecords = records;
    if (pWorstMs)
        *pWorstMs = worst;
}

long long SimControl::StoreVehicleRecords(long long lChnId, long long nFirstTime, int nStep, long long nCount, int nAlarmEvery)
{
    if (!ControlEnabled() || nCount < 1 || nStep < 0)
        return -1;
    const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
        Vehicles::Inserter ins(db);
        for (long long i = 0; i < nCount; ++i) {
            const uint64_t h = SiteKeys::Hash(0x5eed, Vehicles::kHashHistory, static_cast<uint64_t>(i));
            Vehicles::Sighting s;
            s.strPlate = Vehicles::StrangerPlate(h);
            s.nPlateColor = Vehicles::Pick(Vehicles::kPlateColors, h >> 40);
            s.nVehicleType = Vehicles::Pick(Vehicles::kVehicleTypes, h >> 48);
            s.nVehicleColor = Vehicles::Pick(Vehicles::kVehicleColors, h >> 52);
            s.fSpeed = 40.0f;
            Vehicles::Verdict v;
            if (nAlarmEvery > 0 && i % nAlarmEvery == 0) {
                v.nAlarm = (i / nAlarmEvery) % 2 == 0 ? 0 : 1;
                v.nCause = v.nAlarm == 0 ? 2 : 0;
            }
            if (!ins.Add(lChnId, nFirstTime + i * nStep, s, v))
                return SVC_ERR_DB_OPERATION_FAILED;
        }
        return 0;
    });
    return rc == 0 ? nCount : -1;
}
