// The cloud account of the cloud-device pages: logging in (password or a
// remembered token), the account's own and shared devices, local names,
// adding by register code, sharing, and which cloud devices the site manages.
#include "MyCloud.h"

#include "ServiceManager.h"
#include "SimControl.h"
#include "SvcEvents.h"
#include "SvcResult.h"

#include "../core/Service.h"
#include "../core/Clock.h"
#include "../core/CloudHooks.h"
#include "../core/Control.h"
#include "../core/Crypto.h"
#include "../core/Log.h"
#include "../core/Names.h"
#include "../core/Store.h"
#include "../core/OpLog.h"
#include "../devices/DeviceStore.h"
#include "../netkb/NetKB.h"

#include <QtCore/QCryptographicHash>
#include <QtCore/QJsonArray>
#include <QtCore/QUrl>

#include <sqlite3.h>
#include <sodium.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <vector>

using namespace Svc;

namespace {

// Remembered logins hand this prefix back in place of a password; the rest
// is random, and the store keeps only its hash.
const std::string kTokenPrefix = std::string("\x7F") + "cloud-token:";
// 30 days are 2,592,000 seconds. The LL keeps the sum 64 bits wide, like the times in seconds it
// is added to.
const long long kTokenLifeSeconds = 30LL * 24 * 3600;
// The account and password limits count bytes of the std::string, while the name and remark limits
// below count QString units. A name of 63 Chinese characters is 189 bytes in UTF-8 and still
// within its limit.
const size_t kMaxUserBytes = 64;
const size_t kMaxPasswordBytes = 127;
const int kMaxNameChars = 63;
const int kMaxRemarkChars = 30;
const int kMaxRegCodeBytes = 64;
// Where this build would send the user; it opens none of them (no network).
const char* const kWebBase = "https://cloud.corvane.invalid/";
// No cloud account is logged in (the site's session may well be).
const int kNoAccount = SVC_ERR_USER_NOT_AUTHORIZED;

// An id of 0 means that nobody is logged in; the checks below test lId > 0 or lId <= 0, never the
// name.
struct Account
{
    long long lId = 0;
    std::string strName;
};

// Guards the account and the token together. It is not recursive, so code holding it must not call
// Current() or Forget().
std::mutex g_mutex;
Account g_account;
// The token in clear text, kept in memory only so that it can be handed to a client that wants to
// remember the login. The database gets its hash.
std::string g_token;

// Hands out a copy, so callers can do their database work without holding the lock. A logout in
// the meantime does not change the copy a running call works with.
Account Current()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_account;
}

// Sharing ends and token expiries are stored in whole seconds, so the clock's milliseconds are cut
// down here, once for all comparisons.
long long NowSeconds() { return Clock::NowMs() / 1000; }

// Hashes the whole token, prefix included, to 64 hex digits. The hash has no salt because the row
// is found by equality, and the input carries 32 random bytes, unlike a password a person chose.
std::string TokenHash(const std::string& strToken)
{
    return QCryptographicHash::hash(QByteArray::fromStdString(strToken), QCryptographicHash::Sha256).toHex().toStdString();
}

// 32 random bytes give 43 characters of unpadded base64url; with the 13 bytes of the prefix a
// token is 56 bytes long. That has to stay within kMaxPasswordBytes, since a token comes back
// through the password argument of MyCloudLogin and its length check.
std::string NewToken()
{
    unsigned char raw[32];
    randombytes_buf(raw, sizeof raw);
    const QByteArray text = QByteArray(reinterpret_cast<const char*>(raw), sizeof raw).toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
    return kTokenPrefix + text.toStdString();
}

// 0 with the account logged in, kNoAccount without one, 1001/1000 when the store fails.
int AccountConnection(sqlite3*& db, Account& account)
{
    if (const int rc = ReadConnection(db))
        return rc;
    // Filled in before the login check, so the caller's account holds id 0 when kNoAccount is
    // returned.
    account = Current();
    return account.lId > 0 ? 0 : kNoAccount;
}

// FillDevice reads these columns by position, 0 to 10, and ReadList appends two more behind them,
// so a new column shifts indexes in both. The left joins keep devices that have no site row or no
// owner; a NULL status is the sign that the site does not manage the device.
const char* const kDeviceSelect =
    "SELECT d.id, d.name, d.model, d.config, d.ip, d.sub_type, d.online, d.reg_code, s.status,"
    " COALESCE(o.name, ''), d.owner_id FROM mycloud_devices d"
    " LEFT JOIN devices s ON s.id=d.id LEFT JOIN cloud_accounts o ON o.id=d.owner_id";

// Expects a row that begins with the columns of kDeviceSelect in their order; whatever follows
// column 10 is left to the caller.
void FillDevice(const Stmt& st, CDeviceBean& dev)
{
    dev.lDevId = st.Int64(0);
    dev.strName = st.Text(1);
    dev.strModel = st.Text(2);
    dev.strDevConfig = st.Text(3);
    dev.strAddress = st.Text(4);
    dev.nDevType = DEVICE_TYPE_ENCODER;
    dev.nDevSubType = st.Int(5);
    dev.nCloudOnline = st.Int(6);
    dev.strRegCode = st.Text(7);
    dev.nManaged = st.IsNull(8) ? 0 : 1;
    // A managed device answers as the site sees it (restarting, say).
    dev.nStatus = dev.nManaged ? st.Int(8) : (dev.nCloudOnline ? 0 : int(SVC_ERR_DISCONNECTED));
    dev.strOwner = st.Text(9);
    // This field carries the choice of rights a sharing can have, the same fixed text for every
    // device, and not the users it is shared with.
    dev.strShareUsers = MyCloud::kShareRights;
}

// kind 0 own, 1 shared with the account (while the sharing lasts); 2 and 3
// the same, managed by the site only.
int ReadList(sqlite3* db, const Account& account, int nKind, std::list<CDeviceBean>& listDev)
{
    // The kind is split into two independent questions, whose it is and whether the site manages
    // it; the query is then put together from the two answers.
    const bool shared = nKind == DEV_CLOUD_SHARED || nKind == DEV_CLOUD_SHARED_MANAGED;
    const bool managed = nKind == DEV_CLOUD_MINE_MANAGED || nKind == DEV_CLOUD_SHARED_MANAGED;
    std::string sql = kDeviceSelect;
    // Wrapping the select keeps its columns at 0 to 10 and puts the sharing's id and end at 11 and
    // 12. Outside the wrapping only the alias x is visible, which is why the conditions and the
    // order below have two spellings.
    if (shared)
        sql = std::string("SELECT x.*, h.id, h.valid_until FROM (") + kDeviceSelect
              + ") x JOIN mycloud_shares h ON h.dev_id=x.id WHERE h.to_id=?1 AND h.valid_until>?2";
    else
        sql += " WHERE d.owner_id=?1";
    if (managed)
        sql += shared ? " AND x.status IS NOT NULL" : " AND s.id IS NOT NULL";
    sql += shared ? " ORDER BY h.id" : " ORDER BY d.sort, d.id";
    Stmt st(db, sql.c_str());
    // The query for own devices has no second parameter, so the time is bound for shared ones
    // only.
    st.Bind(1, account.lId);
    if (shared)
        st.Bind(2, NowSeconds());
    while (st.Step()) {
        CDeviceBean dev;
        FillDevice(st, dev);
        if (shared) {
            // The sharing's row id as text. MyCloudUnShareDevice parses the same text back to find
            // the row.
            dev.strShareRef = std::to_string(st.Int64(11));
            dev.nValidUntil = static_cast<int>(st.Int64(12));
        }
        listDev.push_back(dev);
    }
    // Step() returns false at the end of the rows and on an error alike; Finished() tells them
    // apart. After an error the rows read so far are dropped, so a caller never shows half a list.
    if (const int rc = st.Finished()) {
        listDev.clear();
        return rc;
    }
    return 0;
}

// A cloud device's name as the account shows it (its local name when it has
// one), for the log; empty when there is no such device.
std::string ShownName(sqlite3* db, long long lDevId)
{
    // Aliases are keyed by the device alone, so a local name holds for this site whichever cloud
    // account is logged in.
    Stmt st(db, "SELECT COALESCE(a.alias, d.name) FROM mycloud_devices d"
                " LEFT JOIN mycloud_aliases a ON a.dev_id=d.id WHERE d.id=?1");
    st.Bind(1, lDevId);
    // A failed read gives an empty name as well, which is acceptable for a log text but makes this
    // no test for whether a device exists.
    return st.Step() ? st.Text(0) : std::string();
}

// What the account may do with a device: 2 own, 1 shared with it now, 0 none.
int Access(sqlite3* db, const Account& account, long long lDevId, int& nAccess)
{
    // An unknown device leaves 0 here and the function still returns 0, so callers have to look at
    // both the return value and nAccess.
    nAccess = 0;
    // Ownership is tested first, so an owner gets 2 whatever sharings exist. A device without an
    // owner has a NULL owner_id, which equals nothing, and falls through to the sharings. The end
    // of a sharing is exclusive: one valid until 1000 counts at 999 and no longer at 1000.
    Stmt st(db, "SELECT CASE WHEN owner_id=?2 THEN 2 WHEN EXISTS(SELECT 1 FROM mycloud_shares WHERE dev_id=?1 AND to_id=?2"
                " AND valid_until>?3) THEN 1 ELSE 0 END FROM mycloud_devices WHERE id=?1");
    st.Bind(1, lDevId).Bind(2, account.lId).Bind(3, NowSeconds());
    if (st.Step()) {
        nAccess = st.Int(0);
        return 0;
    }
    return st.Finished();
}

// What the events need about a device after the write, when a removed device's row can no longer
// be asked for its sub type.
struct Changed
{
    long long lDevId;
    int nSubType;
};

// Called after the write has succeeded, so that listeners who read the store find the new state.
// An added device announces itself and its own channels; for removed devices one channel event
// without an id and one call to NetKB cover the whole batch. Empty vectors raise nothing.
void RaiseManaged(const std::vector<Changed>& added, const std::vector<Changed>& removed)
{
    Service& service = Service::Instance();
    for (const Changed& c : added) {
        service.Raise(SVC_EVENT_DEVICE_CHANGED, c.lDevId, 0, c.nSubType);
        service.Raise(SVC_EVENT_CHANNELS_CHANGED, c.lDevId);
    }
    for (const Changed& c : removed)
        service.Raise(SVC_EVENT_DEVICE_CHANGED, c.lDevId, 1, c.nSubType);
    if (!removed.empty()) {
        service.Raise(SVC_EVENT_CHANNELS_CHANGED);
        NetKB::CamerasRemoved();
    }
}

// Takes a device out of the site when it is managed there.
int Unmanage(sqlite3* db, long long lDevId, std::vector<Changed>& removed)
{
    // The sub type has to be read before the rows go, as the removal event carries it. A device
    // the site does not manage has no row here: the function returns 0 and adds nothing to the
    // list, so callers need not check first.
    Stmt st(db, "SELECT sub_type FROM devices WHERE id=?1");
    st.Bind(1, lDevId);
    if (!st.Step())
        return st.Finished();
    const int subType = st.Int(0);
    if (const int rc = Devices::RemoveDeviceRows(db, lDevId))
        return rc;
    removed.push_back({lDevId, subType});
    return 0;
}

// An id of 0 is used when no single device is meant, as after a login or after adding a batch.
void RaiseCloudChanged(long long lDevId)
{
    Service::Instance().Raise(SVC_EVENT_CLOUD_DEVICE_STATE, lDevId);
}

// The site's cloud devices are reached through the account that owns them or
// holds a sharing of them. Without it they answer as not authorised; the
// account's next login brings back those the cloud reports on line. Their
// live windows follow the status like any device's (waiting, then playing).
struct Reached
{
    long long lDevId;
    bool bCloudOnline;
    int nStatus;
};

// Collects the rows completely before the caller starts to change statuses, so the query is not
// running over a table that is being updated. An account id of 0 gives an empty list, which lets
// the login call Disconnect without asking whether anybody was logged in before.
std::vector<Reached> ManagedOf(long long lAccountId)
{
    std::vector<Reached> out;
    sqlite3* db = Store::Instance().Db();
    if (!db || lAccountId <= 0)
        return out;
    Stmt st(db, "SELECT d.id, d.online, s.status FROM mycloud_devices d JOIN devices s ON s.id=d.id"
                " WHERE d.owner_id=?1 OR EXISTS(SELECT 1 FROM mycloud_shares h WHERE h.dev_id=d.id AND h.to_id=?1"
                " AND h.valid_until>?2) ORDER BY d.id");
    st.Bind(1, lAccountId).Bind(2, NowSeconds());
    while (st.Step())
        out.push_back({st.Int64(0), st.Int(1) != 0, st.Int(2)});
    // A failed read is only logged, and the caller goes on with the devices found until then; a
    // login or logout does not fail because of it.
    if (st.Finished())
        SVC_LOG(4, QStringLiteral("Cloud devices of the account not read"));
    return out;
}

// Touches devices that are online only. One that is down for another reason keeps that status, and
// Connect leaves it alone later because it looks for kNoAccount.
void Disconnect(long long lAccountId)
{
    for (const Reached& r : ManagedOf(lAccountId))
        if (Devices::IsOnline(r.nStatus))
            Devices::SetDeviceStatus(r.lDevId, kNoAccount);
}

// The counterpart of Disconnect: it changes only devices marked kNoAccount, so a status that was
// set for another reason survives the login. A device the cloud reports as offline goes to
// disconnected instead of online.
void Connect(long long lAccountId)
{
    for (const Reached& r : ManagedOf(lAccountId))
        if (r.nStatus == kNoAccount)
            Devices::SetDeviceStatus(r.lDevId, r.bCloudOnline ? 0 : int(SVC_ERR_DISCONNECTED));
}

// Checks presence and length in bytes only. Whether the characters are acceptable is a separate
// question, which MyCloudShareDevice puts to IsCleanText for its log entry.
int CheckAccountText(const std::string& strText, size_t nMaxBytes)
{
    return strText.empty() || strText.size() > nMaxBytes ? int(SVC_ERR_INVALID_PARAMETER) : 0;
}

} // namespace

namespace Svc {
namespace MyCloud {

// The choices are separated by semicolons because the third one contains a comma.
// MyCloudShareDevice splits this text and accepts an exact match only, and the chosen text is
// stored in the sharing, so the wording is data as well as display.
const char* const kShareRights = "Live view;Live view and playback;Live view, playback and PTZ";

// Clears account and token under one lock, so no reader sees one without the other. It leaves the
// status of the site's devices to Disconnect, and stored token hashes stay, so a remembered login
// can be used again until it expires.
void Forget()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    g_account = Account();
    g_token.clear();
}

// Needs no login. A failed read answers false, just like a device that is not from the cloud.
bool IsCloudDevice(sqlite3* pDb, long long lDevId)
{
    Stmt st(pDb, "SELECT 1 FROM mycloud_devices WHERE id=?1");
    st.Bind(1, lDevId);
    return st.Step();
}

// Gives an ownerless cloud device to the account logged in, under the name the user chose. This
// does not make the site manage it; that is done by DevUpdateManageState.
int AddByRegisterCode(CDeviceBean& oDev)
{
    sqlite3* session = nullptr;
    Account account;
    if (const int rc = AccountConnection(session, account))
        return rc;
    const QString name = QString::fromUtf8(oDev.strName.c_str());
    // Blanks around the code are dropped first, as they easily come along when a code is pasted.
    // The log note and the lookup both use the trimmed code.
    const std::string code = QString::fromUtf8(oDev.strRegCode.c_str()).trimmed().toStdString();
    // The device the user named and the code that finds it, refused or not.
    OpLog::Note(oDev.strName, code, oDev.strName);
    // Length is tested ahead of CheckText because every failure of CheckText turns into an invalid
    // parameter here, while a name that is too long has an error of its own.
    if (name.isEmpty() || name.size() > kMaxNameChars)
        return name.isEmpty() ? SVC_ERR_INVALID_PARAMETER : SVC_ERR_RANGE_EXCEEDED;
    if (CheckText(oDev.strName, Name(kMaxNameChars)) != 0)
        return SVC_ERR_INVALID_PARAMETER;
    // A code that cannot exist gets the same answer as one that is unknown, without a query.
    if (code.empty() || code.size() > size_t(kMaxRegCodeBytes))
        return SVC_ERR_REGISTER_CODE_NOT_FOUND;
    long long devId = 0;
    // Lookup, owner check, count and update run in one Write, so the checks hold for the very
    // state that the update changes.
    const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
        Stmt find(db, "SELECT id, owner_id FROM mycloud_devices WHERE reg_code=?1 COLLATE NOCASE");
        find.Bind(1, code);
        if (!find.Step())
            return find.Absent(SVC_ERR_REGISTER_CODE_NOT_FOUND);
        // Any owner blocks the code, the asking account included: adding the same device twice
        // answers that it is already registered.
        if (!find.IsNull(1))
            return SVC_ERR_DEVICE_ALREADY_REGISTERED;
        devId = find.Int64(0);
        Stmt count(db, "SELECT COUNT(*) FROM mycloud_devices WHERE owner_id=?1");
        count.Bind(1, account.lId);
        if (!count.Step())
            return count.Absent(SVC_ERR_DB_OPERATION_FAILED);
        // The count does not include the new device yet, hence >=: an account that already owns
        // kMaxOwnDevices gets no further one.
        if (count.Int(0) >= kMaxOwnDevices)
            return SVC_ERR_NO_MORE_DEVICES_ALLOWED;
        // The chosen name replaces the one in the cloud. The device goes behind all others: with a
        // highest sort value of 7 it gets 8, and ReadList orders own devices by that value.
        Stmt bind(db, "UPDATE mycloud_devices SET owner_id=?2, name=?3,"
                      " sort=(SELECT COALESCE(MAX(sort), 0) + 1 FROM mycloud_devices) WHERE id=?1");
        bind.Bind(1, devId).Bind(2, account.lId).Bind(3, name);
        return bind.Exec() ? 0 : int(SVC_ERR_DB_OPERATION_FAILED);
    });
    if (rc != 0)
        return rc;
    // The caller's bean gets its id only after the write succeeded; on an error it is left as it
    // came.
    oDev.lDevId = devId;
    SVC_LOG(2, QStringLiteral("Cloud device bound [%1]").arg(devId));
    RaiseCloudChanged(devId);
    return 0;
}

// Unbinds the devices the account owns and returns the other ids in listRest. A device shared with
// the account, an unknown one and one of another kind all end up there.
int RemoveOwnDevices(const std::list<long long>& listDevId, std::list<long long>& listRest)
{
    listRest.clear();
    const Account account = Current();
    // Without an account no id can be an own device, so all of them are handed back and the call
    // counts as a success.
    if (account.lId <= 0) {
        listRest = listDevId;
        return 0;
    }
    std::vector<long long> unbound;
    std::vector<Changed> removed;
    const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
        // The results are collected in variables outside the callback, so they are emptied at its
        // start and each run begins from nothing.
        unbound.clear();
        removed.clear();
        listRest.clear();
        for (long long id : listDevId) {
            int access = 0;
            if (const int read = Access(db, account, id, access))
                return read;
            if (access != 2) {
                listRest.push_back(id);
                continue;
            }
            // Back to the cloud's pool: no owner, no sharings, no local name.
            for (const char* sql : {"DELETE FROM mycloud_shares WHERE dev_id=?1", "DELETE FROM mycloud_aliases WHERE dev_id=?1",
                                    "UPDATE mycloud_devices SET owner_id=NULL WHERE id=?1"}) {
                Stmt st(db, sql);
                st.Bind(1, id);
                if (!st.Exec())
                    return SVC_ERR_DB_OPERATION_FAILED;
            }
            if (const int un = Unmanage(db, id, removed))
                return un;
            unbound.push_back(id);
        }
        return 0;
    });
    // When the write fails nothing was unbound, and listRest must not suggest a split that never
    // took place.
    if (rc != 0) {
        listRest.clear();
        return rc;
    }
    // Events follow the finished write, for each unbound device first and then for those that also
    // left the site.
    for (long long id : unbound) {
        SVC_LOG(2, QStringLiteral("Cloud device unbound [%1]").arg(id));
        RaiseCloudChanged(id);
    }
    RaiseManaged({}, removed);
    return 0;
}

// Fills the tables in the order of their references: accounts, then the devices they own, then the
// sharings between them. A description without a myCloud part is valid and adds nothing.
int SeedSite(sqlite3* pDb, const QJsonObject& root)
{
    const QJsonObject cloud = root.value(QStringLiteral("myCloud")).toObject();
    if (cloud.isEmpty())
        return 0;
    for (const QJsonValue& v : cloud.value(QStringLiteral("accounts")).toArray()) {
        const QJsonObject a = v.toObject();
        // An empty hash means that hashing failed. It is checked below together with the insert,
        // so no account is stored with a password nobody can match.
        const std::string hash = Crypto::HashPassword(a.value(QStringLiteral("password")).toString().toStdString());
        Stmt st(pDb, "INSERT INTO cloud_accounts(name, area, pw_hash) VALUES(?1, ?2, ?3)");
        st.Bind(1, a.value(QStringLiteral("account")).toString()).Bind(2, a.value(QStringLiteral("area")).toInt(1)).Bind(3, hash);
        if (hash.empty() || !st.Exec())
            return SVC_ERR_DB_OPERATION_FAILED;
    }
    // Sharings name their device by name, so the new ids are kept here. If two devices have the
    // same name, the later one is the one a sharing refers to.
    std::map<QString, long long> devIds;
    int sort = 0;
    for (const QJsonValue& v : cloud.value(QStringLiteral("devices")).toArray()) {
        const QJsonObject d = v.toObject();
        // The id comes from the same source as those of the site's own devices, because a managed
        // cloud device has the same id in both tables and the queries join on it.
        const long long id = Devices::ReserveDeviceId(pDb);
        const QString name = d.value(QStringLiteral("name")).toString();
        const bool nvr = d.value(QStringLiteral("kind")).toString() == QLatin1String("nvr");
        // The channel count of the description applies to recorders only, with 4 as the default;
        // any other kind has one channel.
        const int channels = nvr ? d.value(QStringLiteral("channels")).toInt(4) : 1;
        // An owner that is missing or unknown makes the inner select yield NULL. The device then
        // belongs to nobody and can be added by its register code.
        Stmt st(pDb, "INSERT INTO mycloud_devices(id, owner_id, reg_code, name, model, config, ip, sub_type, channels, online, sort)"
                     " VALUES(?1, (SELECT id FROM cloud_accounts WHERE name=?2), ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11)");
        // clang-format off
        st.Bind(1, id).Bind(2, d.value(QStringLiteral("owner")).toString()).Bind(3, d.value(QStringLiteral("regCode")).toString())
            .Bind(4, name).Bind(5, d.value(QStringLiteral("model")).toString())
            .Bind(6, QStringLiteral("%1CH").arg(channels)).Bind(7, d.value(QStringLiteral("ip")).toString())
            .Bind(8, nvr ? int(DEV_SUB_TYPE_CLOUD_NVR) : int(DEV_SUB_TYPE_CLOUD_IPC)).Bind(9, channels)
            .Bind(10, d.value(QStringLiteral("online")).toBool(true) ? 1 : 0).Bind(11, ++sort);
        // clang-format on
        if (id <= 0 || name.isEmpty() || !st.Exec())
            return SVC_ERR_DB_OPERATION_FAILED;
        devIds[name] = id;
    }
    // Sharings end at a UTC midnight, whatever time of day the site is built. With now at
    // 1,000,000 the day starts at 950,400, and the default of 30 days gives 3,542,400.
    const long long now = NowSeconds();
    for (const QJsonValue& v : cloud.value(QStringLiteral("shares")).toArray()) {
        const QJsonObject s = v.toObject();
        const QString device = s.value(QStringLiteral("device")).toString();
        if (!devIds.count(device))
            return SVC_ERR_DB_OPERATION_FAILED;
        // Inserting from a select adds no row when the receiving account is unknown, and that is
        // no SQL error. The check for exactly one changed row below catches it.
        Stmt st(pDb, "INSERT INTO mycloud_shares(dev_id, to_id, rights, valid_until, remarks)"
                     " SELECT ?1, id, ?3, ?4, ?5 FROM cloud_accounts WHERE name=?2");
        // clang-format off
        st.Bind(1, devIds[device]).Bind(2, s.value(QStringLiteral("to")).toString()).Bind(3, s.value(QStringLiteral("rights")).toString())
            .Bind(4, now / 86400 * 86400 + s.value(QStringLiteral("days")).toInt(30) * 86400LL)
            .Bind(5, s.value(QStringLiteral("remarks")).toString());
        // clang-format on
        if (!st.Exec() || sqlite3_changes(pDb) != 1)
            return SVC_ERR_DB_OPERATION_FAILED;
    }
    return 0;
}

namespace {
// The device operations below ask the cloud through the core's hooks.
const bool g_hooked = (CloudHooks::Install({&AddByRegisterCode, &RemoveOwnDevices, &IsCloudDevice, &OpenDeviceWebPage}), true);
} // namespace

} // namespace MyCloud
} // namespace Svc

// ---- Account

int CServiceManager::MyCloudLogin(const char* szUser, const char* szPassword)
{
    return Run("MyCloudLogin", [&]() -> int {
        sqlite3* db = nullptr;
        if (const int rc = ReadConnection(db))
            return rc;
        // Null pointers become empty strings: an empty user is refused just below, an empty
        // password goes on to the comparison.
        const std::string user = szUser ? szUser : "";
        const std::string password = szPassword ? szPassword : "";
        // The account logged in so far: what it reached goes when another
        // takes its place or the login fails.
        const long long previous = Current().lId;
        // Input out of range gets the same answer as a wrong password and ends the current login
        // in the same way. An empty password is not sorted out here.
        if (user.empty() || user.size() > kMaxUserBytes || password.size() > kMaxPasswordBytes) {
            MyCloud::Forget();
            Disconnect(previous);
            return SVC_ERR_WRONG_USER_OR_PASSWORD;
        }
        // The case of the account name does not matter, and the name kept for the session is the
        // stored spelling, not the typed one.
        Stmt find(db, "SELECT id, name, pw_hash FROM cloud_accounts WHERE name=?1 COLLATE NOCASE");
        find.Bind(1, user);
        const bool found = find.Step();
        // Finished() separates an unknown account from a failed read. A failed read returns here,
        // before Forget(), so the current login survives a store error.
        if (!found && find.Finished())
            return find.Finished();
        Account account;
        std::string hash;
        if (found) {
            account.lId = find.Int64(0);
            account.strName = find.Text(1);
            hash = find.Text(2);
        }
        // Ends the query before the password check and the write further down; everything needed
        // from the row has been copied.
        find.Reset();
        // compare() looks at the leading bytes only, so a password shorter than the prefix, even
        // an empty one, is simply no token.
        const bool byToken = password.compare(0, kTokenPrefix.size(), kTokenPrefix) == 0;
        bool ok = false;
        if (byToken) {
            // A token logs in again for the service user it was given to only.
            Stmt token(db, "SELECT 1 FROM mycloud_tokens WHERE hash=?1 AND account_id=?2 AND expires>?3 AND user_id=?4");
            // An unknown account is bound as -1, an id no account has, so the query still runs but
            // cannot match.
            token.Bind(1, TokenHash(password)).Bind(2, found ? account.lId : -1LL).Bind(3, NowSeconds()).Bind(4, Service::Instance().User().lUserId);
            ok = found && token.Step();
            // Separates a token that is unknown, expired or given to someone else from a query
            // that failed; only the latter returns the store's error.
            if (found && !ok)
                if (const int rc = token.Finished())
                    return rc;
        } else if (found) {
            ok = Crypto::VerifyPassword(hash, password);
        } else {
            Crypto::VerifyDecoy(password); // as long as a wrong password
        }
        // A failed login leaves no account behind, as switching accounts expects.
        MyCloud::Forget();
        // Logging in again to the same account leaves its devices online. With account 5 before
        // and 5 now nothing is disconnected; with 5 before and 8 now, or after a refused login,
        // the devices of 5 are.
        if (!ok || previous != account.lId)
            Disconnect(previous);
        if (!ok) {
            SVC_LOG(2, QStringLiteral("Cloud account login refused"));
            return SVC_ERR_WRONG_USER_OR_PASSWORD;
        }
        // A login by token keeps that token, and its row is not touched: its 30 days run from the
        // last login by password and are not extended by use.
        std::string token = byToken ? password : NewToken();
        if (!byToken) {
            // Expired tokens are cleared out here, whichever account they belong to, so the table
            // needs no clean-up job. The new row stores the hash, and the clear text goes only to
            // g_token below.
            const int rc = Store::Instance().Write([&](sqlite3* w) -> int {
                Stmt old(w, "DELETE FROM mycloud_tokens WHERE expires<=?1");
                old.Bind(1, NowSeconds());
                Stmt st(w, "INSERT INTO mycloud_tokens(hash, account_id, expires, user_id) VALUES(?1, ?2, ?3, ?4)");
                // clang-format off
                st.Bind(1, TokenHash(token)).Bind(2, account.lId).Bind(3, NowSeconds() + kTokenLifeSeconds)
                    .Bind(4, Service::Instance().User().lUserId);
                // clang-format on
                return old.Exec() && st.Exec() ? 0 : int(SVC_ERR_DB_OPERATION_FAILED);
            });
            if (rc != 0)
                return rc;
        }
        {
            // Account and token change under one lock, so MyCloudGetLoginToken cannot return the
            // token of one account for another. The block ends before the events are raised, so a
            // listener that asks for the login does not wait on a lock this thread still holds.
            std::lock_guard<std::mutex> lock(g_mutex);
            g_account = account;
            g_token = token;
        }
        SVC_LOG(2, QStringLiteral("Cloud account logged in [%1]").arg(QString::fromStdString(account.strName)));
        // Runs after the account is set, so whoever reacts to a device coming back already finds
        // the login in place.
        Connect(account.lId);
        RaiseCloudChanged(0);
        return 0;
    });
}

int CServiceManager::MyCloudGetLoginToken(std::string& strToken)
{
    // Cleared before anything can fail, so a refused call cannot leave an old token in the
    // caller's string.
    strToken.clear();
    return Run("MyCloudGetLoginToken", [&]() -> int {
        // Takes the lock itself because the check and the token have to come from the same moment;
        // calling Current() inside would lock the mutex twice.
        std::lock_guard<std::mutex> lock(g_mutex);
        if (g_account.lId <= 0)
            return kNoAccount;
        strToken = g_token;
        return 0;
    });
}

// On an error the caller's string stays as it was, so the return value decides whether it may be
// used.
int CServiceManager::MyCloudGetLoginUser(std::string& strUser)
{
    return Run("MyCloudGetLoginUser", [&]() -> int {
        const Account account = Current();
        if (account.lId <= 0)
            return kNoAccount;
        strUser = account.strName;
        return 0;
    });
}

int CServiceManager::MyCloudRefresh()
{
    return Run("MyCloudRefresh", [&]() -> int {
        sqlite3* db = nullptr;
        Account account;
        if (const int rc = AccountConnection(db, account))
            return rc;
        // The account may have gone from the cloud meanwhile.
        Stmt st(db, "SELECT 1 FROM cloud_accounts WHERE id=?1");
        st.Bind(1, account.lId);
        // Only a missing row ends the login. A failed read returns its error and leaves the
        // account logged in.
        if (!st.Step()) {
            if (const int rc = st.Finished())
                return rc;
            MyCloud::Forget();
            return kNoAccount;
        }
        return 0;
    });
}

int CServiceManager::MyCloudLogout()
{
    return Run("MyCloudLogout", [&]() -> int {
        // The id is read before Forget() clears it, since Disconnect needs it to find the devices
        // this account reached.
        const long long account = Current().lId;
        if (account <= 0)
            return kNoAccount;
        MyCloud::Forget();
        Disconnect(account);
        SVC_LOG(2, QStringLiteral("Cloud account logged out"));
        return 0;
    });
}

// Page 0 is registration and page 1 the password reset. The address is only built and logged, so
// even a valid page returns not supported.
int CServiceManager::MyCloudGotoWebUrl(int nPage)
{
    return Run("MyCloudGotoWebUrl", [&]() -> int {
        if (nPage != 0 && nPage != 1)
            return SVC_ERR_INVALID_PARAMETER;
        const QUrl url(QString::fromLatin1(kWebBase) + (nPage == 0 ? QStringLiteral("register") : QStringLiteral("password/reset")),
                       QUrl::StrictMode);
        SVC_LOG(2, QStringLiteral("Cloud page not opened in this build [%1]").arg(url.toString()));
        return SVC_ERR_NOT_SUPPORTED;
    });
}

// ---- Devices

std::string CServiceManager::MyCloudGetAlias(long long lDevId)
{
    std::string alias;
    Run("MyCloudGetAlias", [&]() -> int {
        sqlite3* db = nullptr;
        if (const int rc = ReadConnection(db))
            return rc;
        Stmt st(db, "SELECT COALESCE(a.alias, d.name) FROM mycloud_devices d LEFT JOIN mycloud_aliases a ON a.dev_id=d.id WHERE d.id=?1");
        st.Bind(1, lDevId);
        if (!st.Step())
            return st.Absent(SVC_ERR_OBJECT_NOT_FOUND);
        alias = st.Text(0);
        return 0;
    });
    return alias;
}

// A null pointer becomes an empty name, which the overload below refuses as an invalid parameter.
int CServiceManager::MyCloudRenameDevice(long long lDevId, const char* szName, int nSync)
{
    return MyCloudRenameDevice(lDevId, std::string(szName ? szName : ""), nSync);
}

// One name can live in three places: the local alias is written each time, the cloud's own name
// only for an owner who asks for it with nSync 1, and the site's device row only if the device is
// managed. All three are written in one Write, so they cannot drift apart through a failure
// halfway.
int CServiceManager::MyCloudRenameDevice(long long lDevId, const std::string& strName, int nSync)
{
    return Run("MyCloudRenameDevice", [&]() -> int {
        sqlite3* session = nullptr;
        Account account;
        if (const int rc = AccountConnection(session, account))
            return rc;
        const QString name = QString::fromStdString(strName);
        // The name the site's trees show: the one check of every name. A
        // refused one is not written into the log; the device is named there.
        const int checked = CheckText(strName, Name(kMaxNameChars));
        if (checked == 0)
            OpLog::Note(strName, std::string(), strName);
        else if (const std::string shown = ShownName(session, lDevId); !shown.empty())
            OpLog::Note(shown, std::string(), shown);
        // The result of CheckText is used last, so that an empty name and one that is too long
        // keep their own errors.
        if (name.isEmpty() || (nSync != 0 && nSync != 1))
            return SVC_ERR_INVALID_PARAMETER;
        if (name.size() > kMaxNameChars)
            return SVC_ERR_RANGE_EXCEEDED;
        if (checked != 0)
            return SVC_ERR_INVALID_PARAMETER;
        // Stays -1 unless the site manages the device, and so decides after the write whether the
        // site's device event is raised.
        int subType = -1;
        const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
            int access = 0;
            if (const int read = Access(db, account, lDevId, access))
                return read;
            if (access == 0)
                return SVC_ERR_OBJECT_NOT_FOUND;
            // The device id is the primary key of the aliases, so a second renaming replaces the
            // first. Access of 1 is enough here: someone a device is shared with may name it
            // locally.
            Stmt alias(db, "INSERT OR REPLACE INTO mycloud_aliases(dev_id, alias) VALUES(?1, ?2)");
            alias.Bind(1, lDevId).Bind(2, name);
            if (!alias.Exec())
                return SVC_ERR_DB_OPERATION_FAILED;
            // Only the owner renames a device in the cloud; a sharing gives a local name.
            if (nSync == 1 && access == 2) {
                Stmt cloud(db, "UPDATE mycloud_devices SET name=?2 WHERE id=?1");
                cloud.Bind(1, lDevId).Bind(2, name);
                if (!cloud.Exec())
                    return SVC_ERR_DB_OPERATION_FAILED;
            }
            Stmt site(db, "UPDATE devices SET name=?2 WHERE id=?1");
            site.Bind(1, lDevId).Bind(2, name);
            if (!site.Exec())
                return SVC_ERR_DB_OPERATION_FAILED;
            // The update matches no row when the device is not managed, and that is no error. The
            // change count belongs to the latest statement, so it has to be read before another
            // one writes.
            if (sqlite3_changes(db) == 1) {
                Stmt type(db, "SELECT sub_type FROM devices WHERE id=?1");
                type.Bind(1, lDevId);
                if (type.Step())
                    subType = type.Int(0);
            }
            return 0;
        });
        if (rc != 0)
            return rc;
        SVC_LOG(2, QStringLiteral("Cloud device renamed [%1]").arg(lDevId));
        if (subType >= 0)
            Service::Instance().Raise(SVC_EVENT_DEVICE_CHANGED, lDevId, 0, subType);
        RaiseCloudChanged(lDevId);
        return 0;
    });
}

int CServiceManager::DevGetCloudDeviceList(tagDevCloudType eType, std::list<CDeviceBean>& listDev)
{
    listDev.clear();
    return Run("DevGetCloudDeviceList", [&]() -> int {
        // The number is checked before use because an enum parameter can carry a value outside its
        // named constants.
        const int kind = RawEnum(eType);
        if (kind < DEV_CLOUD_MINE || kind > DEV_CLOUD_SHARED_MANAGED)
            return SVC_ERR_INVALID_PARAMETER;
        sqlite3* db = nullptr;
        Account account;
        if (const int rc = AccountConnection(db, account))
            return rc;
        return ReadList(db, account, kind, listDev);
    });
}

int CServiceManager::DevGetCloudDeviceList(std::list<CDeviceBean>& listMine, std::list<CDeviceBean>& listShared,
                                           std::list<CDeviceBean>& listMineManaged, std::list<CDeviceBean>& listSharedManaged)
{
    // The position in this array is the kind passed to ReadList, so the order has to follow the
    // enum: own, shared, own managed, shared managed.
    std::list<CDeviceBean>* lists[] = {&listMine, &listShared, &listMineManaged, &listSharedManaged};
    for (auto* list : lists)
        list->clear();
    return Run("DevGetCloudDeviceList", [&]() -> int {
        sqlite3* db = nullptr;
        Account account;
        if (const int rc = AccountConnection(db, account))
            return rc;
        for (int kind = DEV_CLOUD_MINE; kind <= DEV_CLOUD_SHARED_MANAGED; ++kind)
            if (const int rc = ReadList(db, account, kind, *lists[kind])) {
                // One failed list empties all four, the ones already filled included, so the
                // caller gets a complete picture or none.
                for (auto* list : lists)
                    list->clear();
                return rc;
            }
        return 0;
    });
}

// All or nothing: every id must be a device the account reaches; the site
// manages at most kMaxManaged cloud devices, each counted once.
int CServiceManager::DevUpdateManageState(std::list<long long>& listDevId, int nManage)
{
    return Run("DevUpdateManageState", [&]() -> int {
        if (listDevId.empty() || (nManage != 0 && nManage != 1))
            return SVC_ERR_INVALID_PARAMETER;
        sqlite3* session = nullptr;
        Account account;
        if (const int rc = AccountConnection(session, account))
            return rc;
        std::vector<Changed> added;
        std::vector<Changed> removed;
        std::vector<std::string> names;
        const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
            added.clear();
            removed.clear();
            names.clear();
            // Repeated ids are dropped and the order kept: 5, 9, 5 becomes 5, 9. Without this an
            // id would be logged twice.
            std::list<long long> ids;
            for (long long id : listDevId)
                if (std::find(ids.begin(), ids.end(), id) == ids.end())
                    ids.push_back(id);
            // All ids are checked before the first change, and the names are fetched here because
            // the log entries are written only after the write.
            for (long long id : ids) {
                int access = 0;
                if (const int read = Access(db, account, id, access))
                    return read;
                if (access == 0)
                    return SVC_ERR_OBJECT_NOT_FOUND;
                names.push_back(ShownName(db, id));
            }
            // Releasing a device that is not managed is accepted: Unmanage finds no row and
            // reports nothing, so no event is raised for it.
            if (nManage == 0) {
                for (long long id : ids)
                    if (const int un = Unmanage(db, id, removed))
                        return un;
                return 0;
            }
            // The join counts cloud devices only; devices the site added in other ways do not use
            // up this limit.
            Stmt count(db, "SELECT COUNT(*) FROM devices s JOIN mycloud_devices d ON d.id=s.id");
            if (!count.Step())
                return count.Absent(SVC_ERR_DB_OPERATION_FAILED);
            int managed = count.Int(0);
            for (long long id : ids) {
                Stmt st(db, "SELECT d.id, COALESCE(a.alias, d.name), d.model, d.config, d.ip, d.sub_type, d.online, d.reg_code,"
                            " d.channels, EXISTS(SELECT 1 FROM devices WHERE id=d.id)"
                            " FROM mycloud_devices d LEFT JOIN mycloud_aliases a ON a.dev_id=d.id WHERE d.id=?1");
                st.Bind(1, id);
                if (!st.Step())
                    return st.Absent(SVC_ERR_OBJECT_NOT_FOUND);
                // A device that is managed already is passed over before the count goes up, so
                // repeating a call at the limit still succeeds.
                if (st.Int(9))
                    continue;
                // The count goes up first and then has to stay within the limit. With kMaxManaged
                // - 1 managed, one new device fits; a second one refuses the call, and the first
                // is not kept either.
                if (++managed > MyCloud::kMaxManaged)
                    return SVC_ERR_NO_MORE_DEVICES_ALLOWED;
                CDeviceBean dev;
                dev.lDevId = st.Int64(0);
                dev.strName = st.Text(1);
                dev.strModel = st.Text(2);
                dev.strDevConfig = st.Text(3);
                dev.strAddress = st.Text(4);
                dev.nDevSubType = st.Int(5);
                // A new row starts with the state the cloud reports, and a device that is offline
                // there starts as disconnected.
                dev.nStatus = st.Int(6) ? 0 : int(SVC_ERR_DISCONNECTED);
                dev.strRegCode = st.Text(7);
                if (const int ins = Devices::InsertCloudDevice(db, dev, st.Int(8)))
                    return ins;
                added.push_back({dev.lDevId, dev.nDevSubType});
            }
            return 0;
        });
        if (rc != 0)
            return rc;
        // Written for every distinct id of a successful call, including those whose state was
        // already as asked; the counts in the service log cover real changes only.
        for (const std::string& name : names)
            OpLog::Note(nManage == 1 ? name : name + " (released)", std::string(), name);
        SVC_LOG(2, QStringLiteral("Cloud devices managed [%1] released [%2]").arg(added.size()).arg(removed.size()));
        RaiseManaged(added, removed);
        return 0;
    });
}

// ---- Sharing

int CServiceManager::GetShareDevInfoByName(CDeviceBean* pDev)
{
    // Fills in only the fixed choice of rights. It needs neither a login nor a device id.
    return Run("GetShareDevInfoByName", [&]() -> int {
        if (!pDev)
            return SVC_ERR_INVALID_PARAMETER;
        pDev->strShareUsers = MyCloud::kShareRights;
        return 0;
    });
}

int CServiceManager::MyCloudShareDevice(long long lDevId, const CShareDevInfo& oShare)
{
    return Run("MyCloudShareDevice", [&]() -> int {
        sqlite3* session = nullptr;
        Account account;
        if (const int rc = AccountConnection(session, account))
            return rc;
        // The entry names the device and the account, a refused share's too;
        // a device the account cannot reach, or a target that is no clean
        // text, is not written into it.
        int reach = 0;
        if (Access(session, account, lDevId, reach) == 0 && reach != 0) {
            const std::string shown = ShownName(session, lDevId);
            const bool target = CheckAccountText(oShare.strShareTo, kMaxUserBytes) == 0 && IsCleanText(oShare.strShareTo);
            OpLog::Note(target ? shown + " -> " + oShare.strShareTo : shown, std::string(), shown);
        }
        if (const int rc = CheckAccountText(oShare.strShareTo, kMaxUserBytes))
            return rc;
        // The rights have to be one of the fixed texts, letter for letter; a combination or
        // another spelling is refused.
        const QStringList rights = QString::fromLatin1(MyCloud::kShareRights).split(QLatin1Char(';'));
        const QString remarks = QString::fromUtf8(oShare.strDesc.c_str());
        if (!rights.contains(QString::fromUtf8(oShare.strUserRights.c_str())) || remarks.size() > kMaxRemarkChars
            || CheckText(oShare.strDesc, Optional(kMaxRemarkChars)) != 0
            || oShare.nValidUntil <= NowSeconds())
            return SVC_ERR_INVALID_PARAMETER;
        const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
            int access = 0;
            if (const int read = Access(db, account, lDevId, access))
                return read;
            // Someone who merely has the device shared with them learns that the permission is
            // missing, while a device out of reach is reported as not found. Only the owner can
            // share.
            if (access != 2)
                return access == 0 ? SVC_ERR_OBJECT_NOT_FOUND : SVC_ERR_NO_DEVICE_PERMISSION;
            Stmt to(db, "SELECT id FROM cloud_accounts WHERE name=?1 COLLATE NOCASE");
            to.Bind(1, oShare.strShareTo);
            if (!to.Step())
                return to.Absent(SVC_ERR_USER_NOT_FOUND);
            const long long toId = to.Int64(0);
            // Compared by id and not by name: the lookup ignores case, so the account's own name
            // in another spelling is caught too.
            if (toId == account.lId)
                return SVC_ERR_SHARE_WITH_SELF;
            // Sharing again with the same account replaces its terms.
            Stmt st(db, "INSERT INTO mycloud_shares(dev_id, to_id, rights, valid_until, remarks) VALUES(?1, ?2, ?3, ?4, ?5)"
                        " ON CONFLICT(dev_id, to_id) DO UPDATE SET rights=excluded.rights, valid_until=excluded.valid_until,"
                        " remarks=excluded.remarks");
            st.Bind(1, lDevId).Bind(2, toId).Bind(3, oShare.strUserRights).Bind(4, static_cast<long long>(oShare.nValidUntil)).Bind(5, remarks);
            return st.Exec() ? 0 : int(SVC_ERR_DB_OPERATION_FAILED);
        });
        if (rc != 0)
            return rc;
        SVC_LOG(2, QStringLiteral("Cloud device shared [%1]").arg(lDevId));
        RaiseCloudChanged(lDevId);
        return 0;
    });
}

// Lists the sharings the account has made, not those it received. The end date is not part of the
// condition, so a sharing that has run out remains listed until it is ended or renewed.
int CServiceManager::MyCloudGetShareList(std::list<CShareDevInfo>& listShare)
{
    listShare.clear();
    return Run("MyCloudGetShareList", [&]() -> int {
        sqlite3* db = nullptr;
        Account account;
        if (const int rc = AccountConnection(db, account))
            return rc;
        Stmt st(db, "SELECT h.id, d.name, t.name, h.rights, h.valid_until, h.remarks FROM mycloud_shares h"
                    " JOIN mycloud_devices d ON d.id=h.dev_id JOIN cloud_accounts t ON t.id=h.to_id"
                    " WHERE d.owner_id=?1 ORDER BY h.id");
        st.Bind(1, account.lId);
        while (st.Step()) {
            CShareDevInfo info;
            info.strShareRef = std::to_string(st.Int64(0));
            info.strDevName = st.Text(1);
            info.strShareTo = st.Text(2);
            info.strUserRights = st.Text(3);
            info.nValidUntil = static_cast<int>(st.Int64(4));
            info.strDesc = st.Text(5);
            listShare.push_back(info);
        }
        if (const int rc = st.Finished()) {
            listShare.clear();
            return rc;
        }
        return 0;
    });
}

namespace {

// Ends a sharing the account made (owner) or received (the other side); the
// receiver's site stops managing a device it can no longer reach.
int EndSharing(const char* szOp, const std::string& strWhere, long long lKey)
{
    sqlite3* session = nullptr;
    Account account;
    if (const int rc = AccountConnection(session, account))
        return rc;
    long long devId = 0;
    std::string name;
    std::vector<Changed> removed;
    const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
        removed.clear();
        Stmt find(db, ("SELECT h.id, h.dev_id, h.to_id FROM mycloud_shares h JOIN mycloud_devices d ON d.id=h.dev_id WHERE "
                       + strWhere)
                          .c_str());
        find.Bind(1, lKey).Bind(2, account.lId);
        if (!find.Step())
            return find.Absent(SVC_ERR_OBJECT_NOT_FOUND);
        devId = find.Int64(1);
        // Tells which side is ending the sharing. It is read from the row and not from the caller,
        // so szOp serves the log alone.
        const bool received = find.Int64(2) == account.lId;
        // Fetched before the deletion and kept outside the callback, so the log entry can name the
        // device even if the write fails afterwards.
        name = ShownName(db, devId);
        Stmt del(db, "DELETE FROM mycloud_shares WHERE id=?1");
        del.Bind(1, find.Int64(0));
        if (!del.Exec())
            return SVC_ERR_DB_OPERATION_FAILED;
        // Asked again after the deletion, within the same write, so the answer no longer counts
        // the sharing just ended. A receiver then gets 0 and the site lets go of the device; an
        // owner still gets 2.
        int access = 0;
        if (const int read = Access(db, account, devId, access))
            return read;
        return received && access == 0 ? Unmanage(db, devId, removed) : 0;
    });
    if (!name.empty())
        OpLog::Note(name, std::string(), name);
    if (rc != 0)
        return rc;
    SVC_LOG(2, QStringLiteral("Cloud sharing ended [%1] by [%2]").arg(devId).arg(QLatin1String(szOp)));
    RaiseCloudChanged(devId);
    RaiseManaged({}, removed);
    return 0;
}

} // namespace

int CServiceManager::MyCloudUnShareDevice(const CShareDevInfo& oShare)
{
    return Run("MyCloudUnShareDevice", [&]() -> int {
        bool ok = false;
        // The reference is the row id as MyCloudGetShareList wrote it. Empty or non-numeric text
        // cannot name a sharing, so it counts as not found.
        const long long shareId = QString::fromStdString(oShare.strShareRef).toLongLong(&ok);
        if (!ok)
            return SVC_ERR_OBJECT_NOT_FOUND;
        return EndSharing("owner", "h.id=?1 AND d.owner_id=?2", shareId);
    });
}

int CServiceManager::MyCloudUnShareDevice(long long lDevId)
{
    return Run("MyCloudUnShareDevice", [&]() -> int {
        // The device id is enough as a key here, since a device can be shared with the same
        // account only once.
        return EndSharing("receiver", "h.dev_id=?1 AND h.to_id=?2", lDevId);
    });
}

// Reached through the hooks installed above. It works like MyCloudGotoWebUrl, builds and logs the
// address, and returns not supported each time.
int Svc::MyCloud::OpenDeviceWebPage(long long lDevId)
{
    const QUrl url(QString::fromLatin1(kWebBase) + QStringLiteral("devices/%1").arg(lDevId), QUrl::StrictMode);
    SVC_LOG(2, QStringLiteral("Cloud page not opened in this build [%1]").arg(url.toString()));
    return SVC_ERR_NOT_SUPPORTED;
}

// Adds numbered one-channel cameras to the cloud, all of them or none, and returns the count or
// -1. An unknown owner leaves them without one. Register codes are the prefix plus the number and
// have to be unique, so a second batch with the same prefix fails.
int SimControl::AddCloudDevices(const std::string& strOwner, const std::string& strPrefix, int nCount)
{
    if (!ControlEnabled() || nCount < 0)
        return -1;
    const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
        // Every third device starts offline: of six, numbers 3 and 6. The last two parts of the
        // address are n / 250 and n % 250 + 1, so number 1 gets 0 and 2, number 249 gets 0 and
        // 250, and number 250 gets 1 and 1.
        for (int n = 1; n <= nCount; ++n) {
            const long long id = Devices::ReserveDeviceId(db);
            const QString prefix = QString::fromStdString(strPrefix);
            Stmt st(db, "INSERT INTO mycloud_devices(id, owner_id, reg_code, name, model, config, ip, sub_type, channels, online, sort)"
                        " VALUES(?1, (SELECT id FROM cloud_accounts WHERE name=?2), ?3, ?4, 'IPC-D2120', '1CH', ?5, ?6, 1, ?7,"
                        " (SELECT COALESCE(MAX(sort), 0) + 1 FROM mycloud_devices))");
            // clang-format off
            st.Bind(1, id).Bind(2, strOwner).Bind(3, prefix + QString::number(n)).Bind(4, QStringLiteral("%1 %2").arg(prefix).arg(n))
                .Bind(5, QStringLiteral("10.78.%1.%2").arg(n / 250).arg(n % 250 + 1)).Bind(6, int(DEV_SUB_TYPE_CLOUD_IPC))
                .Bind(7, n % 3 == 0 ? 0 : 1);
            // clang-format on
            if (id <= 0 || !st.Exec())
                return SVC_ERR_DB_OPERATION_FAILED;
        }
        return 0;
    });
    if (rc != 0)
        return -1;
    RaiseCloudChanged(0);
    return nCount;
}

namespace Svc {
// Deleting an account sets its devices free and takes its sharings and tokens along; deleting a
// device takes its alias and sharings. The unique pair of device and receiver is what the upsert
// in MyCloudShareDevice relies on, and the NOCASE register code keeps two spellings of one code
// from becoming two devices.
SVC_MIGRATION("mycloud", 1,
              "CREATE TABLE mycloud_devices(id INTEGER PRIMARY KEY,"
              " owner_id INTEGER REFERENCES cloud_accounts(id) ON DELETE SET NULL,"
              " reg_code TEXT NOT NULL UNIQUE COLLATE NOCASE, name TEXT NOT NULL, model TEXT NOT NULL DEFAULT '',"
              " config TEXT NOT NULL DEFAULT '', ip TEXT NOT NULL DEFAULT '', sub_type INTEGER NOT NULL,"
              " channels INTEGER NOT NULL DEFAULT 1, online INTEGER NOT NULL DEFAULT 1, sort INTEGER NOT NULL DEFAULT 0);"
              "CREATE INDEX mycloud_devices_owner ON mycloud_devices(owner_id, sort);"
              "CREATE TABLE mycloud_aliases(dev_id INTEGER PRIMARY KEY REFERENCES mycloud_devices(id) ON DELETE CASCADE,"
              " alias TEXT NOT NULL);"
              "CREATE TABLE mycloud_shares(id INTEGER PRIMARY KEY,"
              " dev_id INTEGER NOT NULL REFERENCES mycloud_devices(id) ON DELETE CASCADE,"
              " to_id INTEGER NOT NULL REFERENCES cloud_accounts(id) ON DELETE CASCADE, rights TEXT NOT NULL,"
              " valid_until INTEGER NOT NULL, remarks TEXT NOT NULL DEFAULT '', UNIQUE(dev_id, to_id));"
              "CREATE TABLE mycloud_tokens(hash TEXT PRIMARY KEY,"
              " account_id INTEGER NOT NULL REFERENCES cloud_accounts(id) ON DELETE CASCADE, expires INTEGER NOT NULL);");
// A login token names the service user it was given to (0: given before
// tokens named one, so it logs nobody in).
SVC_MIGRATION("mycloud", 2, "ALTER TABLE mycloud_tokens ADD COLUMN user_id INTEGER NOT NULL DEFAULT 0;");
} // namespace Svc
