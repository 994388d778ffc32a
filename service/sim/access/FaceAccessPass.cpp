// Pass-throughs at face access terminals: stored, delivered as event 86 and
// made by an engine at the site's pace. A pass keeps what the terminal knew
// of the person at the time (the person may be changed or deleted later);
// its pictures are drawn from the pass id, so they need not be stored. The
// face snapshot and the person's photo of a delivered pass are also written
// to "EmailPic/" of the data folder, where alarm mail finds them; the folder
// keeps the pictures of the last passes only (a ring of file names).
#include "FaceAccess.h"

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
#include "../core/Log.h"
#include "../core/Paths.h"
#include "../core/PeriodicWorker.h"
#include "../core/SharedPhotos.h"
#include "../core/Store.h"
#include "../devices/DeviceStore.h"
#include "../core/SiteKeys.h"

#include <QtCore/QDir>
#include <QtCore/QFile>

#include <atomic>
#include <map>
#include <vector>

#include <sqlite3.h>

namespace Svc {
namespace FaceAccess {
namespace {

const uint64_t kHashPace = 0xACC0101;
const uint64_t kHashPass = 0xACC0102;
const int kTickMs = 200;

int SiteSeed(sqlite3* db, unsigned long long& nSeed)
{
    Stmt seed(db, "SELECT value FROM meta WHERE key='site_seed'");
    if (!seed.Step())
        return seed.Absent(SVC_ERR_DB_OPERATION_FAILED);
    nSeed = static_cast<unsigned long long>(std::stoll(seed.Text(0)));
    return 0;
}

// The camera of a terminal: its first video channel.
int Camera(sqlite3* db, long long lDevId, long long& lChnId, std::string& strName)
{
    Stmt st(db, "SELECT id, name FROM channels WHERE device_id=?1 AND kind=0 ORDER BY idx LIMIT 1");
    st.Bind(1, lDevId);
    if (!st.Step())
        return st.Absent(SVC_ERR_OBJECT_NOT_FOUND);
    lChnId = st.Int64(0);
    strName = st.Text(1);
    return 0;
}

} // namespace

int FillPass(sqlite3* db, const Stmt& st, CFaceRecordLogInfo& rec, bool bScene, bool bDrawnFace)
{
    rec = CFaceRecordLogInfo();
    rec.lRecordId = st.Int64(0);
    const long long dev = st.Int64(1);
    rec.nAlarmTime = static_cast<N_TIME_T>(st.Int64(2));
    rec.nVerifyResult = st.Int(5) ? 1 : 2;
    rec.fTemperature = static_cast<float>(st.Int64(6)) / 100.0f;
    rec.nMaskState = st.Int(7);
    CFaceInfo& f = rec.oFaceInfo;
    f.lFaceId = st.Int64(3);
    f.lLibId = st.Int64(4);
    f.strName = st.Text(8);
    f.strPersonCode = st.QText(9);
    f.strIdNo = st.Text(10);
    f.strICCard = st.Text(11);
    f.strRemarks = st.QText(12);
    if (f.lLibId)
        f.listLibId.push_back(f.lLibId);
    std::string camera;
    long long chn = 0;
    if (const int rc = Camera(db, dev, chn, camera))
        return rc;
    rec.lChannelId = chn;
    rec.strAlarmSource = camera;
    // The person's photo as the library holds it now.
    if (f.lFaceId > 0) {
        Stmt photo(db, "SELECT " SVC_PHOTO_OF("p") ", p.photo_name FROM access_persons p WHERE p.id=?1");
        photo.Bind(1, f.lFaceId);
        if (photo.Step()) {
            f.oPic.baData = photo.Blob(0);
            f.oPic.strFileName = photo.QText(1);
        } else if (const int rc = photo.Finished()) {
            return rc;
        }
    }
    unsigned long long seed = 0;
    if (const int rc = SiteSeed(db, seed))
        return rc;
    // A registered person's snapshot is the photo; a stranger's is drawn.
    if (!f.oPic.baData.isEmpty())
        rec.oFacePic.baData = f.oPic.baData;
    else if (bDrawnFace)
        rec.oFacePic.baData = DrawFace(seed, rec.lRecordId);
    rec.oFacePic.strFileName = QStringLiteral("face_%1.jpg").arg(rec.lRecordId);
    rec.oScenePic.strFileName = QStringLiteral("scene_%1.jpg").arg(rec.lRecordId);
    rec.oScenePic.strPath = "access/scene/" + std::to_string(rec.lRecordId);
    // A list of passes leaves the scene to be asked for (GetPersonVerifyPic).
    if (!bScene)
        return 0;
    int box[4] = {0, 0, 0, 0};
    rec.oScenePic.baData = DrawScene(seed, rec.lRecordId, box);
    rec.nFaceLeft = static_cast<unsigned>(box[0]);
    rec.nFaceTop = static_cast<unsigned>(box[1]);
    rec.nFaceRight = static_cast<unsigned>(box[2]);
    rec.nFaceBottom = static_cast<unsigned>(box[3]);
    return 0;
}

const char* const kPassColumns =
    "id, device_id, time, person_id, lib_id, matched, temperature, mask, name, code, id_no,"
    " ic_card, remarks";

namespace {

void Deliver(const CFaceRecordLogInfo& rec)
{
    auto shared = std::make_shared<CFaceRecordLogInfo>(rec);
    shared->nRecordType = 2;
    shared->oFacePic.strPath = WriteMailPicture(QStringLiteral("face"), rec.lRecordId, rec.oFacePic.baData).toStdString();
    shared->oFaceInfo.oPic.strPath = WriteMailPicture(QStringLiteral("lib"), rec.lRecordId, rec.oFaceInfo.oPic.baData).toStdString();
    // The pass may bring a letter of the epidemic settings, with its two pictures.
    Alarms::IssueMailTicket(MAIL_SOURCE_ACCESS_RECORD, rec.lRecordId,
                            {shared->oFacePic.strPath, shared->oFaceInfo.oPic.strPath});
    // The record stays the service's: observers see it during their callback
    // and copy what they keep; it goes after the last of them.
    Service::Instance().Events().Post(EVENT_GROUP_ACCESS_LIVE,
                                      CEventBean(SVC_EVENT_FACE_ACCESS_RECORD, 0, reinterpret_cast<long long>(shared.get()), 0), {}, shared);
}

struct Engine
{
    PeriodicWorker worker;
    std::atomic<bool> bActivity{true};
    std::map<long long, long long> nextMs; // terminal -> time of its next pass
    std::map<long long, long long> count;  // terminal -> passes made
};

Engine& TheEngine()
{
    // Never destroyed: the service's shutdown stops and joins its thread,
    // whatever path the process ends by.
    static auto* e = new Engine;
    return *e;
}

void Tick(Engine& e)
{
    Service& service = Service::Instance();
    if (!service.LoggedIn() || !e.bActivity.load() || !Store::Instance().IsOpen()) {
        e.nextMs.clear();
        return;
    }
    sqlite3* db = Store::Instance().Db();
    if (!db)
        return;
    const long long now = Clock::NowMs();
    unsigned long long seed = 0;
    if (SiteSeed(db, seed) != 0)
        return;
    struct Due
    {
        long long dev;
        long long n;
    };
    std::vector<Due> due;
    {
        Stmt st(db, "SELECT t.device_id, t.pass_min, t.pass_max, d.status FROM access_terminals t JOIN devices d ON d.id=t.device_id");
        while (st.Step()) {
            const long long dev = st.Int64(0);
            const int lo = std::max(1, st.Int(1));
            const int hi = std::max(lo, st.Int(2));
            if (!Devices::IsOnline(st.Int(3)))
                continue;
            const long long n = e.count[dev];
            const long long gap = 1000LL * (lo + static_cast<int>(SiteKeys::Hash(seed, kHashPace, static_cast<uint64_t>(dev * 1000003 + n)) % (hi - lo + 1)));
            auto it = e.nextMs.find(dev);
            if (it == e.nextMs.end()) {
                e.nextMs[dev] = now + gap;
            } else if (now >= it->second) {
                // A clock moved far ahead makes one pass, not a burst.
                it->second = std::max(it->second + gap, now);
                e.count[dev] = n + 1;
                due.push_back({dev, n});
            }
        }
    }
    for (const Due& d : due) {
        const uint64_t h = SiteKeys::Hash(seed, kHashPass, static_cast<uint64_t>(d.dev * 1000003 + d.n));
        long long person = 0;
        if (h % 10 < 7) {
            Stmt pick(db, "SELECT p.id FROM access_persons p JOIN access_libs l ON l.id=p.lib_id WHERE l.device_id=?1"
                          " ORDER BY p.id LIMIT 1 OFFSET ?2");
            Stmt count(db, "SELECT COUNT(*) FROM access_persons p JOIN access_libs l ON l.id=p.lib_id WHERE l.device_id=?1");
            count.Bind(1, d.dev);
            const long long persons = count.Step() ? count.Int64(0) : 0;
            if (persons > 0) {
                pick.Bind(1, d.dev).Bind(2, static_cast<long long>((h >> 8) % static_cast<uint64_t>(persons)));
                person = pick.Step() ? pick.Int64(0) : 0;
            }
        }
        // Most temperatures are normal; one pass in twelve runs a fever.
        const bool fever = (h >> 24) % 12 == 0;
        const float temp = fever ? 37.6f + static_cast<float>((h >> 32) % 9) / 10.0f : 36.1f + static_cast<float>((h >> 32) % 13) / 10.0f;
        const int maskPick = static_cast<int>((h >> 40) % 20);
        const int mask = maskPick < 15 ? 2 : maskPick < 18 ? 1
                                                           : 0;
        RecordPass(d.dev, person, temp, mask);
    }
}

} // namespace

long long RecordPass(long long lDevId, long long lPersonId, float fTemperature, int nMask)
{
    long long id = 0;
    // Temperatures are kept in hundredths of a degree.
    const long long temp = static_cast<long long>(fTemperature * 100.0f + (fTemperature >= 0 ? 0.5f : -0.5f));
    const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
        Stmt t(db, "SELECT 1 FROM access_terminals WHERE device_id=?1");
        t.Bind(1, lDevId);
        if (!t.Step())
            return t.Absent(SVC_ERR_OBJECT_NOT_FOUND);
        Stmt st(db, "INSERT INTO access_passes(device_id, time, person_id, lib_id, matched, temperature, mask, name, code, id_no,"
                    " ic_card, remarks)"
                    " SELECT ?1, ?2, COALESCE(p.id, 0), COALESCE(p.lib_id, 0), p.id IS NOT NULL, ?3, ?4, COALESCE(p.name, ''),"
                    " COALESCE(p.code, ''), COALESCE(p.id_no, ''), COALESCE(p.ic_card, ''), COALESCE(p.remarks, '')"
                    " FROM (SELECT 1) LEFT JOIN (SELECT x.id, x.lib_id, x.name, x.code, x.id_no, x.ic_card, x.remarks"
                    " FROM access_persons x JOIN access_libs l ON l.id=x.lib_id WHERE x.id=?5 AND l.device_id=?1) p");
        st.Bind(1, lDevId).Bind(2, Clock::NowMs() / 1000).Bind(3, temp).Bind(4, nMask).Bind(5, lPersonId);
        if (!st.Exec())
            return SVC_ERR_DB_OPERATION_FAILED;
        id = sqlite3_last_insert_rowid(db);
        return 0;
    });
    if (rc != 0)
        return -rc;
    CFaceRecordLogInfo rec;
    if (LoadPass(id, rec) == 0)
        Deliver(rec);
    return id;
}

int LoadPass(long long lPassId, CFaceRecordLogInfo& oRecord)
{
    sqlite3* db = nullptr;
    if (const int rc = ReadConnection(db))
        return rc;
    Stmt st(db, (std::string("SELECT ") + kPassColumns + " FROM access_passes WHERE id=?1").c_str());
    st.Bind(1, lPassId);
    if (!st.Step())
        return st.Absent(SVC_ERR_OBJECT_NOT_FOUND);
    return FillPass(db, st, oRecord, true);
}

void StartEngine()
{
    Engine& e = TheEngine();
    if (e.worker.Running())
        return;
    // Tests turn the background passes on themselves.
    e.bActivity = !ControlEnabled();
    e.worker.Start(
        std::chrono::milliseconds(kTickMs), [&e] { Tick(e); }, PeriodicWorker::First::Step);
}

void StopEngine()
{
    Engine& e = TheEngine();
    e.worker.Stop();
    e.nextMs.clear();
    e.count.clear();
}

void SetActivity(bool bOn)
{
    TheEngine().bActivity = bOn;
}

} // namespace FaceAccess
} // namespace Svc

using namespace Svc;

// The scene picture of a pass, asked by the path its record carries. The
// device may be given as the terminal or as its camera.
int CServiceManager::GetPersonVerifyPic(long long lDevId, const std::string& strPicPath, CPicFile& oPic)
{
    return Run("GetPersonVerifyPic", [&]() -> int {
        const std::string prefix = "access/scene/";
        if (strPicPath.compare(0, prefix.size(), prefix) != 0)
            return SVC_ERR_INVALID_PARAMETER;
        bool ok = false;
        const long long id = QString::fromStdString(strPicPath.substr(prefix.size())).toLongLong(&ok);
        if (!ok)
            return SVC_ERR_INVALID_PARAMETER;
        CFaceRecordLogInfo rec;
        if (const int rc = FaceAccess::LoadPass(id, rec))
            return rc;
        const long long dev = rec.lChannelId & 0xffffffffLL;
        if (lDevId != rec.lChannelId && lDevId != dev)
            return SVC_ERR_OBJECT_NOT_FOUND;
        oPic = rec.oScenePic;
        return 0;
    });
}

long long SimControl::InjectPassRecord(long long lDevId, long long lPersonId, float fTemperature, int nMask)
{
    if (!ControlEnabled())
        return -1;
    const long long id = FaceAccess::RecordPass(lDevId, lPersonId, fTemperature, nMask);
    return id > 0 ? id : -1;
}

void SimControl::SetPassActivity(bool bOn)
{
    if (ControlEnabled())
        FaceAccess::SetActivity(bOn);
}
