// Behaviour events (intrusion 904, cross line 905) of the analysing cameras
// and their search: a search is started, its progress polled until 100, its
// result fetched page by page with the event pictures, then released.
#include "Analytics.h"

#include "ServiceManager.h"
#include "SimControl.h"
#include "SvcResult.h"
#include "SvcTypes.h"

#include "../core/Service.h"
#include "../core/Clock.h"
#include "../core/Control.h"
#include "../core/Log.h"
#include "../core/Store.h"
#include "../core/WideIds.h"
#include "../media/MediaEngine.h"
#include "../archive/RecordArchive.h"
#include "../core/SiteKeys.h"

#include <QtCore/QBuffer>
#include <QtCore/QDateTime>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <sqlite3.h>

#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <unordered_set>
#include <vector>

namespace Svc {
namespace Analytics {
namespace {

const uint64_t kHashBehavior = 0x6265686176;
// Chance (of 1000) that a channel raises an event of one kind in an hour.
const int kEventPerMille = 180;
const int kIntrusion = ALARM_TYPE_INTRUSION;
const int kCrossLine = ALARM_TYPE_CROSS_LINE;

struct Analyser
{
    long long lChnId = 0;
    bool bIntrusion = false;
    bool bCrossLine = false;
};

bool FlagOn(const QJsonObject& flags, const char* szKey)
{
    return flags.value(QLatin1String(szKey)).toBool();
}

int LoadAnalysers(sqlite3* db, std::vector<Analyser>& out)
{
    Stmt st(db, "SELECT id, flags FROM channels WHERE kind=0 ORDER BY id");
    while (st.Step()) {
        const QJsonObject flags = QJsonDocument::fromJson(st.Blob(1)).object();
        Analyser a;
        a.lChnId = st.Int64(0);
        // A structure-analysing camera watches zones and lines as well.
        const bool structured = FlagOn(flags, "structured");
        a.bIntrusion = structured || FlagOn(flags, "intrusion");
        a.bCrossLine = structured || FlagOn(flags, "crossLine");
        if (a.bIntrusion || a.bCrossLine)
            out.push_back(a);
    }
    return st.Finished();
}

// The second of the hour an event of this kind happens on the channel, or -1.
int EventSecond(uint64_t nSeed, long long lChnId, long long nHour, int nType)
{
    const uint64_t h = SiteKeys::Hash(nSeed ^ static_cast<uint64_t>(lChnId), kHashBehavior + static_cast<uint64_t>(nType),
                                      static_cast<uint64_t>(nHour));
    if (static_cast<int>(h % 1000) >= kEventPerMille)
        return -1;
    return static_cast<int>((h >> 20) % 3600);
}

} // namespace

int StoreEvent(sqlite3* db, long long lChnId, int nType, long long nTime)
{
    Stmt st(db, "INSERT OR IGNORE INTO behavior_events(chn_id, type, time) VALUES(?1, ?2, ?3)");
    st.Bind(1, lChnId).Bind(2, nType).Bind(3, nTime);
    return st.Exec() ? 0 : int(SVC_ERR_DB_OPERATION_FAILED);
}

int SiteSeed(sqlite3* db, uint64_t& nSeed)
{
    Stmt st(db, "SELECT value FROM meta WHERE key='site_seed'");
    if (!st.Step())
        return st.Absent(SVC_ERR_DB_OPERATION_FAILED);
    nSeed = static_cast<uint64_t>(std::stoll(st.Text(0)));
    return 0;
}

int CatchUp(sqlite3* db, uint64_t nSeed, long long nNow)
{
    long long from = nNow - kHistoryDays * 86400LL;
    Stmt until(db, "SELECT value FROM meta WHERE key='behavior_until'");
    if (until.Step())
        from = std::max(from, static_cast<long long>(std::stoll(until.Text(0))));
    else if (const int rc = until.Finished())
        return rc;
    if (from >= nNow)
        return 0;
    std::vector<Analyser> analysers;
    if (const int rc = LoadAnalysers(db, analysers))
        return rc;
    for (const Analyser& a : analysers) {
        for (long long hour = from / 3600; hour * 3600 < nNow; ++hour) {
            for (int type : {kIntrusion, kCrossLine}) {
                if ((type == kIntrusion && !a.bIntrusion) || (type == kCrossLine && !a.bCrossLine))
                    continue;
                const int second = EventSecond(nSeed, a.lChnId, hour, type);
                const long long t = hour * 3600 + second;
                if (second < 0 || t < from || t >= nNow)
                    continue;
                if (const int rc = StoreEvent(db, a.lChnId, type, t))
                    return rc;
            }
        }
    }
    Stmt mark(db, "INSERT INTO meta(key, value) VALUES('behavior_until', ?1) ON CONFLICT(key) DO UPDATE SET value=excluded.value");
    mark.Bind(1, QString::number(nNow));
    return mark.Exec() ? 0 : int(SVC_ERR_DB_OPERATION_FAILED);
}

} // namespace Analytics
} // namespace Svc

// clang-format off
SVC_MIGRATION("analytics", 1,
              "CREATE TABLE behavior_events(id INTEGER PRIMARY KEY AUTOINCREMENT, chn_id INTEGER NOT NULL,"
              " type INTEGER NOT NULL, time INTEGER NOT NULL, UNIQUE(chn_id, type, time));"
              SVC_WIDE_IDS("behavior_events")
              "CREATE INDEX behavior_events_time ON behavior_events(type, time);");
// clang-format on

using namespace Svc;

namespace {

// A search the service holds for a page: the matching events, in time order.
struct BehaviorSearch
{
    int nType = 0;
    std::vector<long long> vecIds;
    std::chrono::steady_clock::time_point tStarted;
    unsigned long long nGeneration = 0;
};

// Searches held at once; starting another releases the oldest.
const size_t kMaxSearches = 64;

std::mutex g_searchMutex;
std::map<unsigned int, std::shared_ptr<BehaviorSearch>> g_searches;
unsigned int g_nextSearchId = 1;

std::shared_ptr<BehaviorSearch> FindSearch(int nType, unsigned int nId)
{
    std::lock_guard<std::mutex> lock(g_searchMutex);
    const auto it = g_searches.find(nId);
    if (it == g_searches.end() || it->second->nType != nType
        || it->second->nGeneration != Service::Instance().SessionGeneration())
        return nullptr;
    return it->second;
}

bool IsBehaviorType(int nType)
{
    return nType == ALARM_TYPE_INTRUSION || nType == ALARM_TYPE_CROSS_LINE;
}

// The event's picture: the channel's scene at the event time with the zone
// or the line that was crossed drawn over it. Same event, same bytes.
QByteArray DrawEventPicture(long long lChnId, int nType, long long nTime)
{
    Media::ChannelMedia chn;
    if (Media::LoadChannel(lChnId, chn) != 0)
        return QByteArray();
    QImage image = Media::RenderFrame(chn, 0, nTime * 1000, QSize(640, 360), QString());
    if (image.isNull())
        return QByteArray();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor red(230, 40, 40);
    p.setPen(QPen(red, 3));
    if (nType == ALARM_TYPE_INTRUSION) {
        const QPolygon zone({QPoint(180, 120), QPoint(470, 100), QPoint(560, 300), QPoint(120, 320)});
        p.setBrush(QColor(230, 40, 40, 50));
        p.drawPolygon(zone);
    } else {
        p.drawLine(QPoint(80, 260), QPoint(560, 160));
        p.drawLine(QPoint(320, 210), QPoint(336, 240));
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 210, 0), 2));
    const int x = 260 + static_cast<int>(nTime % 90);
    p.drawRect(QRect(x, 150, 60, 130));
    p.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 80);
    return bytes;
}

// Named by the event's time as the client shows it (the time base of 201).
std::string PictureName(long long lId, long long lChnId, int nType, long long nTime)
{
    const QString kind = nType == ALARM_TYPE_INTRUSION ? QStringLiteral("Intrusion") : QStringLiteral("CrossLine");
    return QStringLiteral("%1_%2_%3.jpg")
        .arg(kind, Rec::ShownTime(lChnId, nTime, RECORD_SRC_LOCAL).toString(QStringLiteral("yyyyMMddhhmmss")))
        .arg(lId)
        .toStdString();
}

} // namespace

int CServiceManager::BehaviorSearchStart(tagAlarmType eType, CBehaviorStartCond& oCond, unsigned int& nSearchId)
{
    return Run("BehaviorSearchStart", [&]() -> int {
        const int nType = RawEnum(eType);
        if (!IsBehaviorType(nType) || oCond.listChnId.empty() || oCond.nStartTime > oCond.nEndTime) {
            SVC_LOG(3, QStringLiteral("Invalid behavior search [type %1, %2 channels]").arg(nType).arg(oCond.listChnId.size()));
            return SVC_ERR_INVALID_PARAMETER;
        }
        std::unordered_set<long long> channels;
        for (CHN_ID chn : oCond.listChnId) {
            if (const int rc = Rec::CheckVideoChannel(chn))
                return rc;
            if (const int rc = Media::CheckRight(Media::ActPlayback, chn))
                return rc;
            channels.insert(chn);
        }
        const long long now = Clock::NowMs() / 1000;
        if (const int rc = Store::Instance().Write([&](sqlite3* db) {
                uint64_t seed = 0;
                const int r = Analytics::SiteSeed(db, seed);
                return r ? r : Analytics::CatchUp(db, seed, now);
            }))
            return rc;
        sqlite3* db = nullptr;
        if (const int rc = ReadConnection(db))
            return rc;
        auto search = std::make_shared<BehaviorSearch>();
        search->nType = nType;
        search->tStarted = std::chrono::steady_clock::now();
        search->nGeneration = Service::Instance().SessionGeneration();
        // Newest first, as every record page lists its records.
        Stmt st(db, "SELECT id, chn_id FROM behavior_events WHERE type=?1 AND time>=?2 AND time<=?3 ORDER BY time DESC, id DESC");
        st.Bind(1, nType).Bind(2, static_cast<long long>(oCond.nStartTime)).Bind(3, static_cast<long long>(oCond.nEndTime));
        while (st.Step())
            if (channels.count(st.Int64(1)))
                search->vecIds.push_back(st.Int64(0));
        if (const int rc = st.Finished())
            return rc;
        std::lock_guard<std::mutex> lock(g_searchMutex);
        while (g_searches.size() >= kMaxSearches)
            g_searches.erase(g_searches.begin());
        if (g_nextSearchId == 0 || g_nextSearchId == 0xFFFFFFFFu)
            g_nextSearchId = 1;
        nSearchId = g_nextSearchId++;
        g_searches[nSearchId] = search;
        return 0;
    });
}

int CServiceManager::BehaviorGetSearchPro(tagAlarmType eType, unsigned int nSearchId, unsigned int& nPercent)
{
    return Run("BehaviorGetSearchPro", [&]() -> int {
        const auto search = FindSearch(RawEnum(eType), nSearchId);
        if (!search)
            return SVC_ERR_OBJECT_NOT_FOUND;
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - search->tStarted).count();
        nPercent = static_cast<unsigned int>(Analytics::PacedPercent(ms));
        return 0;
    });
}

int CServiceManager::BehaviorGetSearchData(tagAlarmType eType, CBehaviorSearchInfo& oInfo, CBehaviorSearchResult& oResult)
{
    return Run("BehaviorGetSearchData", [&]() -> int {
        if (oInfo.nCount <= 0 || oInfo.nStartIndex < 0)
            return SVC_ERR_INVALID_PARAMETER;
        const auto search = FindSearch(RawEnum(eType), oInfo.nSearchId);
        if (!search)
            return SVC_ERR_OBJECT_NOT_FOUND;
        sqlite3* db = nullptr;
        if (const int rc = ReadConnection(db))
            return rc;
        CBehaviorSearchResult result;
        result.nTotal = static_cast<int>(search->vecIds.size());
        const size_t first = static_cast<size_t>(oInfo.nStartIndex);
        const size_t last = std::min(search->vecIds.size(), first + static_cast<size_t>(oInfo.nCount));
        for (size_t i = first; i < last; ++i) {
            Stmt st(db, "SELECT chn_id, type, time FROM behavior_events WHERE id=?1");
            st.Bind(1, search->vecIds[i]);
            if (!st.Step())
                return st.Absent(SVC_ERR_OBJECT_NOT_FOUND);
            CBehaviorSearchItem item;
            item.nChnId = st.Int64(0);
            item.nAlarmTime = static_cast<unsigned int>(st.Int64(2));
            item.oPic.strFileName = QString::fromStdString(PictureName(search->vecIds[i], item.nChnId, st.Int(1), st.Int64(2)));
            item.oPic.baData = DrawEventPicture(item.nChnId, st.Int(1), st.Int64(2));
            result.listItem.push_back(item);
        }
        oResult = result;
        return 0;
    });
}

int CServiceManager::BehaviorSearchStop(tagAlarmType eType, unsigned int nSearchId)
{
    return Run("BehaviorSearchStop", [&]() -> int {
        std::lock_guard<std::mutex> lock(g_searchMutex);
        const auto it = g_searches.find(nSearchId);
        if (it == g_searches.end() || it->second->nType != RawEnum(eType))
            return SVC_ERR_OBJECT_NOT_FOUND;
        g_searches.erase(it);
        return 0;
    });
}

int SimControl::InjectBehaviorEvents(int nType, long long lChnId, long long nFirstTime, int nCount, int nStep)
{
    if (!ControlEnabled() || !IsBehaviorType(nType) || nCount < 1)
        return -1;
    const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
        for (int i = 0; i < nCount; ++i)
            if (const int r = Analytics::StoreEvent(db, lChnId, nType, nFirstTime + static_cast<long long>(i) * nStep))
                return r;
        return 0;
    });
    return rc == 0 ? nCount : -1;
}
