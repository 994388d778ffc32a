#pragma once
// Structured records of the structured-analysis cameras: persons, faces,
// non-motor vehicles and motor vehicles with their attribute codes.
//
// Records are stored in one table clustered by (group, time, id), so a
// search of one group over a time range reads one contiguous run of rows,
// newest first, and counts it without touching other rows. Groups: 0
// persons and non-motor vehicles (searched together), 1 faces, 2 motor
// vehicles. Pictures are not stored: every picture of a record is drawn
// from its id and attributes, so a record is a few dozen bytes.
//
// The site writes the last 7 days at first start; subscribed windows of
// kind 3 append live records, delivered as event 104 with a payload that
// is valid only during the callback.

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <cstdint>
#include <map>
#include <string>

class QJsonObject;
class CStructDataInfo;
struct sqlite3;

namespace Svc {
namespace Structured {

const int kKindPerson = 0;
const int kKindFace = 1;
const int kKindNonMotor = 2;
const int kKindVehicle = 3;
const int kHistoryDays = 7;
const long long kMaxSpanSec = 604800;
// Ids start above 32 bits, so a narrowed id shows at once.
const long long kFirstId = (1LL << 32) + 1;

enum Attr
{
    kGender,
    kAge,
    kGlasses,
    kSleeve,
    kUpperColor,
    kLowerType,
    kLowerColor,
    kShoe,
    kHair,
    kBag,
    kSpeed,
    kDirection,
    kNonMotorType,
    kVehicleType,
    kVehicleColor,
    kPlateType,
    kPlateColor,
    kAttrCount
};

struct Row
{
    int nKind = 0;
    long long lId = 0;
    long long lChnId = 0;
    long long nTime = 0;
    int a[kAttrCount] = {};
    std::string strPlate;
    std::string strLogo;
    int nRiders = 1;
};

// The search group of a kind.
int GroupOf(int nKind);
// Column of an attribute in the store.
const char* Column(int nAttr);

// A record of a kind drawn from the seed and its id (attributes, plate and
// make); the caller sets channel and time.
Row MakeRow(uint64_t nSeed, int nKind, long long lId);

// Stores rows, giving each the next id (inside the caller's transaction): 0 or 1001.
int StoreRows(sqlite3* db, Row* pRows, int nCount);

// Writes nCount records of random kinds, spread evenly over [nFrom, nTo)
// on the given channels (inside the caller's transaction): 0 or 1001.
int FillHistory(sqlite3* db, uint64_t nSeed, const long long* pChannels, int nChannels, long long nFrom, long long nTo,
                long long nCount);

// Site build (inside its transaction): the history of the structured
// channels up to now. 0 or 1001.
int SeedSite(sqlite3* db, uint64_t nSeed, const QJsonObject& root);

bool IsStructuredChannel(long long lChnId);

// Stores the rows as one event of their channel and raises event 104: 0, 8
// for a channel that does not analyse structure, 1001.
int RecordEvent(Row* pRows, int nCount);

// The analysis producer of subscription kind 3.
void InstallLiveProducer();

// Pictures of a record, drawn from its row: JPEG bytes.
QByteArray DrawCutout(const Row& oRow, int nWhich);
QByteArray DrawScene(const Row& oRow);
enum Cutout
{
    kPicPerson,
    kPicFace,
    kPicNonMotor,
    kPicVehicle,
    kPicPlate
};

// The scene reference of a record and its parse ("structpic:kind:time:id").
std::string SceneReference(const Row& oRow);
bool ParseSceneReference(const std::string& strRef, int& nKind, long long& nTime, long long& lId);
// Loads a stored row by its key: 0, 8, 1001.
int LoadRow(sqlite3* db, int nKind, long long nTime, long long lId, Row& oRow);

// Fills the live payload from rows of one event.
void FillPayload(const Row* pRows, int nCount, const QString& strChnName, CStructDataInfo& oData);

} // namespace Structured
} // namespace Svc
