// Configuration records: GetSysConfig / SetSysConfig / ResetSysConfig, and
// the import staged for the next start.
#include "ConfigCodec.h"
#include "SvcResult.h"
#include "SvcTypes.h"

#include "ServiceManager.h"
#include "SimControl.h"
#include "corvane_version.h"
#include "SvcConfigIds.h"

#include "../core/Service.h"
#include "../core/Control.h"
#include "../core/Log.h"
#include "../core/Paths.h"
#include "../core/StartupRecord.h"
#include "../core/Store.h"
#include "../core/OpLog.h"

#include <QtCore/QDateTime>
#include <QtCore/QFile>
#include <QtCore/QJsonDocument>
#include <QtCore/QRegularExpression>

#include <cerrno>
#include <cstring>
#include <mutex>
#include <sqlite3.h>
#include <map>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Svc {
namespace {

// A function-local static, so it exists from the first call on. Codecs are registered from static
// initializers in several source files (g_alarmRecord, g_coreRecords), whose order across files is
// not fixed; a plain global could be used before it is constructed. It guards both Registry() and
// WriteListeners() and is not recursive, so nothing that holds it may call Register, OnWritten,
// NotifyWritten or Find.
std::mutex& RegistryMutex()
{
    static std::mutex m;
    return m;
}

// Record id to codec. Touch it only with RegistryMutex() held. It is built on first use for the
// same static-initialization reason as the mutex.
std::map<int, std::shared_ptr<ConfigCodec>>& Registry()
{
    static std::map<int, std::shared_ptr<ConfigCodec>> s;
    return s;
}

// A record that is one plain value (901 language code, 1100 theme number).
template <class T>
class ValueCodec : public ConfigCodec
{
public:
    // An empty check is allowed; Validate then accepts every value.
    ValueCodec(T defaultValue, std::function<int(const T&)> check) : m_default(defaultValue), m_check(std::move(check)) {}
    // The void pointer must point to a T, because nothing here can verify it: the record id passed
    // by the caller is what decides the type.
    void SetDefaults(void* p) const override { *static_cast<T*>(p) = m_default; }
    // Json and FromJson have no general body, only the specializations for int and std::string
    // below. A ValueCodec of another type needs its own pair, or it does not link.
    QJsonObject Json(const void* p) const;
    int ToJson(const void* p, QJsonObject& o) const override
    {
        o = Json(p);
        return 0;
    }
    void FromJson(const QJsonObject& o, void* p) const override;
    int Validate(const void* p) const override { return m_check ? m_check(*static_cast<const T*>(p)) : 0; }
    int CheckJson(const QJsonObject& o) const override
    {
        // Starts from the default, since FromJson leaves the value alone when the key is missing
        // or has the wrong type. Without this an int would be checked uninitialized.
        T value;
        SetDefaults(&value);
        FromJson(o, &value);
        return Validate(&value);
    }
    int ImportJson(const QJsonObject& in, QJsonObject& out, QString* pWhy) const override
    {
        // The value goes through T and out again, so the stored object holds the one key "value"
        // and any other keys of the imported object are dropped. A value of the wrong type is not
        // refused but falls back to the default: {"value":"1"} for the theme is a string, FromJson
        // skips it, and 0 is imported.
        T value;
        SetDefaults(&value);
        FromJson(in, &value);
        if (Validate(&value) != 0) {
            if (pWhy)
                *pWhy = QStringLiteral("a value is out of range");
            return SVC_ERR_INVALID_CONFIGURATION_FILE;
        }
        out = Json(&value);
        return 0;
    }

private:
    T m_default;
    std::function<int(const T&)> m_check;
};

// The specializations must stand above g_coreRecords, which instantiates both codecs; C++ requires
// an explicit specialization to be declared before the first use that would instantiate the
// general template.
template <>
QJsonObject ValueCodec<int>::Json(const void* p) const
{
    return QJsonObject{{QStringLiteral("value"), *static_cast<const int*>(p)}};
}
template <>
void ValueCodec<int>::FromJson(const QJsonObject& o, void* p) const
{
    // JSON has one number type, so an integer is recognised by isDouble(). A number with a
    // fraction also gets in, but toInt() turns it into 0: {"value":1.5} sets 0 and does not keep
    // the previous value.
    if (o.value(QStringLiteral("value")).isDouble())
        *static_cast<int*>(p) = o.value(QStringLiteral("value")).toInt();
}
template <>
QJsonObject ValueCodec<std::string>::Json(const void* p) const
{
    return QJsonObject{{QStringLiteral("value"), QString::fromStdString(*static_cast<const std::string*>(p))}};
}
template <>
void ValueCodec<std::string>::FromJson(const QJsonObject& o, void* p) const
{
    // Only a string replaces the value; anything else leaves the default that the caller set
    // beforehand.
    if (o.value(QStringLiteral("value")).isString())
        *static_cast<std::string*>(p) = o.value(QStringLiteral("value")).toString().toStdString();
}

// The skins the client knows, by theme number (SYS_CFG_THEME).
CCustomMainColor ThemeColors(int nTheme)
{
    // Every number other than 1 gives the white skin, so the colours are complete even for an
    // unknown theme. Both skins fill the same six keys; a key added to one belongs in the other
    // too.
    CCustomMainColor c;
    if (nTheme == 1) {
        c.strSkinName = "Black";
        c.strQssFile = QStringLiteral("style_black.qss");
        // clang-format off
        c.mapColor = {{"CustomColor1", "FFFFFF"}, {"CustomColor2", "2F80D9"}, {"CustomColor3", "4DA3FF"},
                      {"CustomColor4", "2A7FE0"}, {"CustomColor5", "14181C"}, {"CustomColor6", "2A3036"}};
        // clang-format on
    } else {
        c.strSkinName = "White";
        c.strQssFile = QStringLiteral("style_white.qss");
        // clang-format off
        c.mapColor = {{"CustomColor1", "FFFFFF"}, {"CustomColor2", "4D9BF0"}, {"CustomColor3", "2B7DE0"},
                      {"CustomColor4", "1F6FD1"}, {"CustomColor5", "1D2733"}, {"CustomColor6", "F2F5F8"}};
        // clang-format on
    }
    return c;
}

// Port 0 passes, so a record without a chosen port can still be stored.
bool ValidPort(int nPort) { return nPort >= 0 && nPort <= 65535; }
bool Flag(int n) { return n == 0 || n == 1; }

// The variable exists only so that its initializer runs and registers the codecs before main.
// Until then Find gives null for these ids. The key strings below are the stored format and the
// format of exported files: renaming one makes existing values read as defaults.
const bool g_coreRecords = [] {
    // The keys of this record, except screenRestore, are repeated in kLocalLoginKeys, which keeps
    // an import from changing them. A new login field has to be added in both places.
    auto startup = std::make_shared<RecordCodec<CStartupParam>>();
    startup->Int("autoLogin", &CStartupParam::nAutoLogin)
        .Int("savePassword", &CStartupParam::nSavePassword)
        .Str("server", &CStartupParam::strServer, 255)
        .Int("port", &CStartupParam::nPort)
        .Str("user", &CStartupParam::strUser, 64)
        .Secret("password", &CStartupParam::strPassword, true)
        .Int("osAutoLogin", &CStartupParam::nOsAutoLogin)
        .Str("osUser", &CStartupParam::strOsUser)
        .Secret("osPassword", &CStartupParam::strOsPassword, true)
        .Int("cloudLogin", &CStartupParam::nCloudLogin)
        .Int("cloudArea", &CStartupParam::nCloudArea)
        .Str("cloudUser", &CStartupParam::strCloudUser)
        .Secret("cloudPassword", &CStartupParam::strCloudPassword, true)
        .Str("cloudDevId", &CStartupParam::strCloudDevId)
        .Int("screenRestore", &CStartupParam::nScreenRestore)
        .Defaults([](CStartupParam& r) {
            // These apply when no record is stored, and also to single keys that the stored object
            // lacks, as ReadConfig sets the defaults before it reads the JSON.
            r.strServer = "127.0.0.1";
            r.nPort = 9000;
        })
        .Check([](const CStartupParam& r) {
            return Flag(r.nAutoLogin) && Flag(r.nSavePassword) && Flag(r.nCloudLogin) && Flag(r.nScreenRestore) && ValidPort(r.nPort)
                       ? 0
                       : SVC_ERR_INVALID_PARAMETER;
        });
    ConfigCodec::Register(SYS_CFG_STARTUP, startup);

    auto service = std::make_shared<RecordCodec<CServiceParam>>();
    // The check refuses a sync interval of 0 or less, while the two flags take 0 and 1 only.
    service->Int("autoSync", &CServiceParam::nAutoSync)
        .Int("useDevTime", &CServiceParam::nUseDevTime)
        .Int("syncInterval", &CServiceParam::nSyncInterval)
        .Str("text1", &CServiceParam::strText1)
        .Str("text2", &CServiceParam::strText2)
        .Str("text3", &CServiceParam::strText3)
        .Str("text4", &CServiceParam::strText4)
        .Check([](const CServiceParam& r) { return Flag(r.nAutoSync) && Flag(r.nUseDevTime) && r.nSyncInterval > 0 ? 0 : SVC_ERR_INVALID_PARAMETER; });
    ConfigCodec::Register(SYS_CFG_SERVICE, service);

    // Video: what live windows play (stream, transport, maximised window).
    auto video = std::make_shared<RecordCodec<CVideoParam>>();
    video->Int("processMode", &CVideoParam::nProcessMode)
        .Int("defaultStream", &CVideoParam::nDefaultStream)
        .Int("displayMode", &CVideoParam::nDisplayMode)
        .Int("protocol", &CVideoParam::nProtocol)
        .Int("maxWndMainStream", &CVideoParam::nMaxWndMainStream)
        .Int("gpu", &CVideoParam::nGpu)
        .Int("showVcaRules", &CVideoParam::nShowVcaRules)
        .Int("shortPtz", &CVideoParam::nShortPtz)
        .Int("transPolicy", &CVideoParam::nTransPolicy)
        .Check([](const CVideoParam& r) {
            // The accepted numbers have gaps: process mode 2 is refused between 1 and 3, and the
            // default stream is 0 to 2 or 255, so 3 fails and 255 passes.
            const bool process = r.nProcessMode == 0 || r.nProcessMode == 1 || r.nProcessMode == 3;
            const bool stream = (r.nDefaultStream >= 0 && r.nDefaultStream <= 2) || r.nDefaultStream == 255;
            return process && stream && r.nDisplayMode >= 0 && r.nDisplayMode <= 2 && Flag(r.nProtocol) && Flag(r.nMaxWndMainStream)
                           && Flag(r.nGpu) && Flag(r.nShowVcaRules) && Flag(r.nShortPtz) && Flag(r.nTransPolicy)
                       ? 0
                       : SVC_ERR_INVALID_PARAMETER;
        });
    ConfigCodec::Register(SYS_CFG_VIDEO, video);

    auto custom = std::make_shared<RecordCodec<CCustomizedInfo>>();
    custom->Str("appName", &CCustomizedInfo::strAppName)
        .Str("linkUrl", &CCustomizedInfo::strLinkUrl)
        .Str("linkText", &CCustomizedInfo::strLinkText)
        .Int("showAppQRCode", &CCustomizedInfo::nShowAppQRCode)
        .Int("upgrade", &CCustomizedInfo::nUpgrade)
        .StrMap("languages", &CCustomizedInfo::mapLanguage)
        .Str("defaultLanguage", &CCustomizedInfo::strDefaultLanguage)
        .Str("areaLock", &CCustomizedInfo::strAreaLock)
        .Int("addDeviceGuide", &CCustomizedInfo::nAddDeviceGuide)
        .Int("paneRecording", &CCustomizedInfo::nPaneRecording)
        .Str("domainService", &CCustomizedInfo::strDdnsName)
        .Int("cloudDevice", &CCustomizedInfo::nCloudDevice)
        .Int("networkKeyboard", &CCustomizedInfo::nNetKeyboard)
        .Str("smartEncoding", &CCustomizedInfo::strSmartEncoding)
        .Defaults([](CCustomizedInfo& r) {
            r.strAppName = "Corvane Client";
            // The version has no key in the codec above, so a stored row cannot override it; a
            // reader gets the value of the running build.
            r.strVersion = CORVANE_VERSION;
            r.nUpgrade = 1;
            r.mapLanguage = {{"En", "English"}, {"Chs", "\xE7\xAE\x80\xE4\xBD\x93\xE4\xB8\xAD\xE6\x96\x87"}};
            r.strDefaultLanguage = "En";
        })
        .MakeReadOnly();
    // Being read-only, this record is refused by SetSysConfig and ResetSysConfig, left out by
    // ConfigDocument, and makes ParseImport refuse a file that contains it.
    ConfigCodec::Register(SYS_CFG_CUSTOMIZED, custom);

    ConfigCodec::Register(SYS_CFG_LANGUAGE, std::make_shared<ValueCodec<std::string>>("En", [](const std::string& code) {
                              // One letter, then up to 15 letters, underscores or hyphens: "En"
                              // and "zh_CN" pass, "e1" does not. The expression is static so that
                              // it is compiled once and not on each check.
                              static const QRegularExpression valid(QStringLiteral("^[A-Za-z][A-Za-z_-]{0,15}$"));
                              return valid.match(QString::fromStdString(code)).hasMatch() ? 0 : SVC_ERR_INVALID_PARAMETER;
                          }));
    // The range 0 to 1 matches the two branches of ThemeColors. A third skin needs a wider check
    // here and a branch there, or it shows as white.
    ConfigCodec::Register(SYS_CFG_THEME, std::make_shared<ValueCodec<int>>(0, [](const int& theme) { return Flag(theme) ? 0 : SVC_ERR_INVALID_PARAMETER; }));

    auto wall = std::make_shared<RecordCodec<CWallParam>>();
    wall->Int("wndOnTop", &CWallParam::nWndOnTop).Check([](const CWallParam& w) { return Flag(w.nWndOnTop) ? 0 : SVC_ERR_INVALID_PARAMETER; });
    ConfigCodec::Register(SYS_CFG_WALL, wall);
    return true;
}();

// A record that was never stored is no error: the result is 0 and out stays empty, which
// ReadConfig takes as "defaults only". A row whose bytes are not a JSON object also ends as an
// empty object.
int StoredJson(int nId, QJsonObject& out)
{
    sqlite3* db = Store::Instance().Db();
    // Prefers the reason why the store did not open; the general connect error is used only when
    // the store has none to give.
    if (!db)
        return Store::Instance().OpenResult() ? Store::Instance().OpenResult() : SVC_ERR_DB_CONNECT_FAILED;
    Stmt st(db, "SELECT json FROM sys_config WHERE id=?1");
    st.Bind(1, nId);
    // Step() gives false both at the end of the rows and on a failure. Only SQLITE_DONE means that
    // there is no such row.
    if (!st.Step())
        return st.Error() == SQLITE_DONE ? 0 : SVC_ERR_DB_OPERATION_FAILED;
    out = QJsonDocument::fromJson(st.Blob(0)).object();
    return 0;
}

// Inserts the row or replaces its JSON in one statement, so callers need not know whether the
// record was stored before. The whole object is replaced, not merged: a key missing from o is gone
// afterwards. Call it inside Store::Write, which supplies the db handle.
bool Upsert(sqlite3* db, int nId, const QJsonObject& o)
{
    Stmt st(db, "INSERT INTO sys_config(id, json, updated_at) VALUES(?1, ?2, ?3)"
                " ON CONFLICT(id) DO UPDATE SET json=excluded.json, updated_at=excluded.updated_at");
    st.Bind(1, nId).BindBlob(2, QJsonDocument(o).toJson(QJsonDocument::Compact)).Bind(3, QDateTime::currentSecsSinceEpoch());
    return st.Exec();
}

} // namespace

// The folder and the name are joined without a separator, so DataDir() has to end with a slash.
// MoveStaged derives its new names from this path, which keeps the moved files in the same folder.
QString StagedImportPath() { return DataDir() + QStringLiteral("import/pending.cfg"); }

// Registering an id again replaces its codec. Find hands out plain pointers into this registry, so
// a replacement at run time would leave earlier pointers dangling; register during static
// initialization only.
void ConfigCodec::Register(int nId, std::shared_ptr<ConfigCodec> codec)
{
    std::lock_guard<std::mutex> lock(RegistryMutex());
    Registry()[nId] = std::move(codec);
}

namespace {
// Functions to call after a record was stored, by record id. It shares RegistryMutex() with the
// codec registry.
std::map<int, std::vector<std::function<void()>>>& WriteListeners()
{
    static std::map<int, std::vector<std::function<void()>>> s;
    return s;
}
} // namespace

// Listeners add up and there is no way to remove one, so whatever fn refers to must live as long
// as the process.
void ConfigCodec::OnWritten(int nId, std::function<void()> fn)
{
    std::lock_guard<std::mutex> lock(RegistryMutex());
    WriteListeners()[nId].push_back(std::move(fn));
}

// Runs the listeners on the thread of the writer, in the order they were added. Call it only after
// Store::Write has returned 0, so that a listener that reads the record back finds the new state.
void ConfigCodec::NotifyWritten(int nId)
{
    // The list is copied under the lock and called without it. A listener such as PushSoundState
    // calls ReadConfig, which locks the same mutex in Find; calling it with the lock held would
    // deadlock.
    std::vector<std::function<void()>> listeners;
    {
        std::lock_guard<std::mutex> lock(RegistryMutex());
        auto it = WriteListeners().find(nId);
        if (it != WriteListeners().end())
            listeners = it->second;
    }
    for (const auto& fn : listeners)
        fn();
}

// Null for an unknown id. The registry keeps ownership, so callers must not delete the result.
const ConfigCodec* ConfigCodec::Find(int nId)
{
    std::lock_guard<std::mutex> lock(RegistryMutex());
    auto it = Registry().find(nId);
    return it == Registry().end() ? nullptr : it->second.get();
}

// Fills pRecord with the defaults and lays the stored JSON over them, so a key that an older row
// lacks keeps its default. pRecord must not be null and must be of the type that belongs to nId.
// Secrets come back as they are; GetSysConfig is the one that hides them for clients. For a known
// id the record is usable even on an error, as the defaults are already in it.
int ReadConfig(int nId, void* pRecord)
{
    // The colours are not stored but derived from the theme record. If the theme cannot be read,
    // its codec has already set the default 0, so the caller gets the white skin together with the
    // error code.
    if (nId == SYS_CFG_MAIN_COLOR) {
        int theme = 0;
        const int rc = ReadConfig(SYS_CFG_THEME, &theme);
        *static_cast<CCustomMainColor*>(pRecord) = ThemeColors(theme);
        return rc;
    }
    const ConfigCodec* codec = ConfigCodec::Find(nId);
    if (!codec) {
        SVC_LOG(3, QStringLiteral("Unknown configuration record [%1]").arg(nId));
        return SVC_ERR_INVALID_PARAMETER;
    }
    codec->SetDefaults(pRecord);
    QJsonObject stored;
    const int rc = StoredJson(nId, stored);
    if (rc == 0 && !stored.isEmpty())
        codec->FromJson(stored, pRecord);
    return rc;
}

namespace {
// The record to write when a client gave kKeptSecret back for a secret it
// never read: a copy holding the stored secret (null when nothing to keep).
std::shared_ptr<void> KeptCopy(int nId, const ConfigCodec& codec, const void* pRecord)
{
    // Null tells the caller to write its own record unchanged.
    if (!codec.HasKeptSecrets())
        return nullptr;
    // Two copies of the client's record: one becomes the record to write, the other is only
    // storage of the right type that ReadConfig overwrites. The client's own memory is not
    // changed.
    std::shared_ptr<void> copy = codec.Copy(pRecord);
    std::shared_ptr<void> stored = codec.Copy(pRecord);
    // When the stored record cannot be read, the secrets are taken from the defaults and not from
    // the copy, which still holds the client's values.
    if (ReadConfig(nId, stored.get()) != 0)
        codec.SetDefaults(stored.get());
    codec.KeepSecrets(copy.get(), stored.get());
    return copy;
}
} // namespace

// Auto login sends the kept password to the server and user of the start-up
// record: a session may change them only for its own user, and a kept
// password never follows them to another server or user.
int CheckStartupIdentity(CStartupParam& record)
{
    // This can change the record it is given, so SetSysConfig passes a copy. It has to run before
    // KeptCopy, which replaces kKeptSecret by the stored password: after that a kept password
    // could no longer be told from a typed one.
    CStartupParam stored;
    if (const int rc = ReadConfig(SYS_CFG_STARTUP, &stored))
        return rc;
    const SessionUser self = Service::Instance().User();
    const bool serverChanged = record.strServer != stored.strServer || record.nPort != stored.nPort;
    // The change is judged by exact text, while ownership below ignores case. Going from "Ann" to
    // "ann" as Ann is therefore allowed, but counts as a change of user and drops a kept password.
    const bool userChanged = record.strUser != stored.strUser;
    const bool own = QString::fromStdString(record.strUser).compare(QString::fromStdString(self.strName), Qt::CaseInsensitive) == 0;
    // Example: the stored user is "ann" and the session is Bob's. A record for "bob" passes, one
    // for "carl" is refused, and so is one that keeps "ann" but names another server.
    if ((serverChanged || userChanged) && !own) {
        SVC_LOG(3, QStringLiteral("Start-up record would change the auto login of another user"));
        return SVC_ERR_NO_PERMISSION;
    }
    // Only the marker is cleared. A password the client actually typed in stays, as it was meant
    // for the new server or user.
    if ((serverChanged || userChanged) && record.strPassword == kKeptSecret)
        record.strPassword.clear();
    // Logging in by itself with a saved password is a choice for one's own
    // account; for another user's it is the site's, made with the settings right.
    const bool loginChoiceChanged = record.nAutoLogin != stored.nAutoLogin || record.nSavePassword != stored.nSavePassword;
    // Reached with another user's name only when server and user are unchanged, so this concerns
    // switching auto login or password saving for the user already stored.
    if (loginChoiceChanged && !own)
        if (const int rc = CheckNeed(Perm(USER_PERM_SYSTEM_CONFIG), "SetSysConfig"))
            return rc;
    const bool cloudChanged = record.strCloudUser != stored.strCloudUser || record.nCloudArea != stored.nCloudArea;
    if (cloudChanged) {
        const CloudAccount cloud = Service::Instance().Cloud();
        // Emptying the cloud user is open to every session. Any other name must be that of the
        // logged-in cloud account, in the same area; an id of 0 means that no cloud account is
        // logged in.
        if (!record.strCloudUser.empty()
            && (cloud.lId == 0 || record.nCloudArea != cloud.nArea
                || QString::fromStdString(record.strCloudUser).compare(QString::fromStdString(cloud.strName), Qt::CaseInsensitive) != 0)) {
            SVC_LOG(3, QStringLiteral("Start-up record names another cloud account than the session's"));
            return SVC_ERR_NO_PERMISSION;
        }
        if (record.strCloudPassword == kKeptSecret)
            record.strCloudPassword.clear();
    }
    return 0;
}

// Only records that have a row are exported; those at their defaults are missing from the file,
// and importing it leaves them as they are on the target. The JSON is passed on in its stored
// form, without going through a record. ParseImport expects the same format name and version 1, so
// a change here needs one there.
int ConfigDocument(QByteArray& out)
{
    sqlite3* db = Store::Instance().Db();
    if (!db)
        return Store::Instance().OpenResult() ? Store::Instance().OpenResult() : SVC_ERR_DB_CONNECT_FAILED;
    QJsonObject records;
    Stmt st(db, "SELECT id, json FROM sys_config ORDER BY id");
    while (st.Step()) {
        const int id = st.Int(0);
        const ConfigCodec* codec = ConfigCodec::Find(id);
        // Left out because ParseImport refuses a whole file over one record that is unknown or
        // read-only.
        if (!codec || codec->ReadOnly())
            continue;
        records[QString::number(id)] = QJsonDocument::fromJson(st.Blob(1)).object();
    }
    // Checked after the loop, as a failed read ends it just like the last row does. Without this a
    // partial export would look complete.
    if (st.Error() != SQLITE_DONE)
        return SVC_ERR_DB_OPERATION_FAILED;
    const QJsonObject root{{QStringLiteral("format"), QStringLiteral("corvane-config")},
                           {QStringLiteral("version"), 1},
                           {QStringLiteral("records"), records}};
    out = QJsonDocument(root).toJson(QJsonDocument::Indented);
    return 0;
}

// Both tables have the same columns in the same order. ApplyImport copies rows between them by
// position, so a new column has to go into both. The primary key on id is what the ON CONFLICT
// clause of Upsert relies on.
SVC_MIGRATION("config", 1,
              "CREATE TABLE sys_config(id INTEGER PRIMARY KEY, json BLOB NOT NULL, updated_at INTEGER NOT NULL);"
              "CREATE TABLE sys_config_backup(id INTEGER PRIMARY KEY, json BLOB NOT NULL, updated_at INTEGER NOT NULL);");

} // namespace Svc

using namespace Svc;

int CServiceManager::GetSysConfig(int nId, void* pRecord)
{
    return RunKeyed("GetSysConfig", nId, [&]() -> int {
        if (!pRecord) {
            SVC_LOG(3, QStringLiteral("Null configuration record [%1]").arg(nId));
            return SVC_ERR_INVALID_PARAMETER;
        }
        const int rc = ReadConfig(nId, pRecord);
        // Done even when the read failed, so no secret leaves through an error path. Clients get
        // kKeptSecret and may send it back; KeptCopy then puts the stored secret in again.
        if (const ConfigCodec* codec = ConfigCodec::Find(nId))
            codec->HideKeptSecrets(pRecord);
        return rc;
    });
}

namespace {
// The log text of a record's change: the record's own, or the general one
// naming the record's id.
void NoteConfigChange(int nId)
{
    // Record id to text number. Two ids share text 116; an id that is not listed, say 300, is
    // logged as "record 300".
    static const std::map<int, int> kTexts = {
        {0, 102},
        {1, 103},
        {2, 104},
        {3, 105},
        {100, 106},
        {102, 108},
        {200, 109},
        {201, 110},
        {202, 111},
        {203, 112},
        {901, 115},
        {1100, 116},
        {1101, 116},
    };
    const auto it = kTexts.find(nId);
    if (it != kTexts.end())
        OpLog::NoteText(it->second);
    else
        OpLog::Note("record " + std::to_string(nId));
}

// What the login dialog keeps of a login (server, user, password, the cloud
// account and device) belongs to logging in: a write of the start-up record
// that changes nothing else is no change of the system configuration.
bool OnlyLoginChoicesDiffer(const CStartupParam& oNew, const CStartupParam& oStored)
{
    // Lists the fields whose change is worth a log entry. A field that is not compared here counts
    // as a login choice, so a new system setting in CStartupParam must be added or its changes go
    // unlogged. An OS password sent back as kKeptSecret is unchanged by definition.
    return oNew.nAutoLogin == oStored.nAutoLogin && oNew.nOsAutoLogin == oStored.nOsAutoLogin
           && oNew.strOsUser == oStored.strOsUser
           && (oNew.strOsPassword == kKeptSecret || oNew.strOsPassword == oStored.strOsPassword)
           && oNew.nScreenRestore == oStored.nScreenRestore;
}
} // namespace

namespace {
// The recording and snapshot settings are the site's (their folders above
// all): every user's windows write the recording record for the download
// speed and the count "Start Recording All" records, and the rest changes
// only with the settings right.
int CheckSiteFolders(int nId, const void* pRecord)
{
    // A session that holds the right for any record needs no comparison, and other records are not
    // this function's concern.
    if (!pRecord || (nId != SYS_CFG_RECORD && nId != SYS_CFG_SNAPSHOT) || Allows("SetSysConfig", kAnyKey))
        return 0;
    bool changed = false;
    if (nId == SYS_CFG_RECORD) {
        CRecordParam stored;
        if (const int rc = ReadConfig(nId, &stored))
            return rc;
        const auto* record = static_cast<const CRecordParam*>(pRecord);
        // The two fields open to everyone are copied into the stored record, then the whole
        // records are compared. With speed 2 stored and 4 sent, both sides read 4 and no right is
        // needed; a different folder still shows. Comparing the whole record means a new field is
        // protected unless it is copied here.
        stored.nDownloadSpeed = record->nDownloadSpeed;
        stored.nMaxRecordCount = record->nMaxRecordCount;
        changed = *record != stored;
    } else {
        CSnapshotParam stored;
        if (const int rc = ReadConfig(nId, &stored))
            return rc;
        // Only the folder of the snapshot record is compared; its other fields can be changed
        // without the settings right.
        changed = static_cast<const CSnapshotParam*>(pRecord)->strPicPath != stored.strPicPath;
    }
    return changed ? CheckNeed(Perm(USER_PERM_SYSTEM_CONFIG), "SetSysConfig") : 0;
}

// A folder set anew for recordings, downloads or snapshots must take files
// now: one that is missing or refuses them (/proc/self/) would fail every
// recording later, far from the setting. A folder kept as stored is not
// judged again: a disk taken away must not stop the download speed, which
// every download writes back, from being stored. Empty is the default folder.
int CheckNewFolders(int nId, const void* pRecord)
{
    // Stays empty for records without folders, so the loop below does nothing and the result is 0.
    std::vector<std::pair<QString, QString>> folders; // as given, as stored
    if (nId == SYS_CFG_RECORD) {
        CRecordParam stored;
        if (const int rc = ReadConfig(nId, &stored))
            return rc;
        const auto* record = static_cast<const CRecordParam*>(pRecord);
        folders = {{record->strLocalPath, stored.strLocalPath}, {record->strDownloadPath, stored.strDownloadPath}};
    } else if (nId == SYS_CFG_SNAPSHOT) {
        CSnapshotParam stored;
        if (const int rc = ReadConfig(nId, &stored))
            return rc;
        folders = {{static_cast<const CSnapshotParam*>(pRecord)->strPicPath, stored.strPicPath}};
    }
    for (const auto& folder : folders)
        if (!folder.first.isEmpty() && folder.first != folder.second && !CanWriteInto(folder.first)) {
            SVC_LOG(3, QStringLiteral("Folder refused: missing or not writable [%1]").arg(folder.first));
            return SVC_ERR_INVALID_PARAMETER;
        }
    return 0;
}
} // namespace

// The order of the steps matters: rights and identity are judged on what the client sent, then
// kept secrets are filled in, and the completed record is validated, checked for its folders,
// turned into JSON and stored. The first step that fails ends the call with nothing written.
int CServiceManager::SetSysConfig(int nId, void* pRecord)
{
    return RunKeyed("SetSysConfig", nId, [&]() -> int {
        NoteConfigChange(nId);
        const ConfigCodec* codec = ConfigCodec::Find(nId);
        if (!pRecord || !codec || codec->ReadOnly()) {
            SVC_LOG(3, QStringLiteral("Configuration record cannot be written [%1]").arg(nId));
            return SVC_ERR_INVALID_PARAMETER;
        }
        if (const int refused = CheckSiteFolders(nId, pRecord))
            return refused;
        // Declared outside the block because pRecord points to it until the end of the call.
        // CheckStartupIdentity may clear passwords, and the client's record must not change under
        // it.
        CStartupParam startup;
        if (nId == SYS_CFG_STARTUP) {
            startup = *static_cast<const CStartupParam*>(pRecord);
            if (const int refused = CheckStartupIdentity(startup))
                return refused;
            pRecord = &startup;
            CStartupParam stored;
            // Compared before anything is written, while the store still holds the old record. If
            // it cannot be read, the change is logged.
            if (ReadConfig(SYS_CFG_STARTUP, &stored) == 0 && OnlyLoginChoicesDiffer(startup, stored))
                OpLog::Skip();
        }
        const void* pWrite = pRecord;
        // Keeps the copy alive until ToJson has read it; pWrite is only a plain pointer into it.
        std::shared_ptr<void> kept = KeptCopy(nId, *codec, pRecord);
        if (kept)
            pWrite = kept.get();
        if (const int invalid = codec->Validate(pWrite))
            return invalid;
        if (const int refused = CheckNewFolders(nId, pWrite))
            return refused;
        QJsonObject json;
        // A record that cannot be put into its stored form, for example because a secret cannot be
        // sealed, is not written at all.
        if (const int sealing = codec->ToJson(pWrite, json))
            return sealing;
        const int rc = Store::Instance().Write([&](sqlite3* db) -> int { return Upsert(db, nId, json) ? 0 : SVC_ERR_DB_OPERATION_FAILED; });
        if (rc == 0)
            ConfigCodec::NotifyWritten(nId);
        return rc;
    });
}

// Deletes the row and does not write defaults, so later reads give the defaults of the running
// build. Resetting a record that was never stored succeeds too and still notifies the listeners.
int CServiceManager::ResetSysConfig(int nId)
{
    return RunKeyed("ResetSysConfig", nId, [&]() -> int {
        NoteConfigChange(nId);
        const ConfigCodec* codec = ConfigCodec::Find(nId);
        if (!codec || codec->ReadOnly())
            return SVC_ERR_INVALID_PARAMETER;
        const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
            Stmt st(db, "DELETE FROM sys_config WHERE id=?1");
            st.Bind(1, nId);
            return st.Exec() ? 0 : SVC_ERR_DB_OPERATION_FAILED;
        });
        if (rc == 0)
            ConfigCodec::NotifyWritten(nId);
        return rc;
    });
}

namespace {

// The limit is inclusive: a file of exactly this size is still read.
const qint64 kMaxStagedImportBytes = kMaxConfigDocumentBytes;

// Moves the staged file out of the way under a new name; the new path, or
// empty when it cannot be moved.
QString MoveStaged(const QString& strFrom, const char* szWhat)
{
    // Gives names like pending.cfg.taken-1700000000000. The time in milliseconds keeps earlier
    // refused files from being overwritten. Source and target lie in one folder, so rename() moves
    // the file in a single step without copying.
    const QString to = StagedImportPath() + QStringLiteral(".%1-%2").arg(QLatin1String(szWhat)).arg(QDateTime::currentMSecsSinceEpoch());
    return ::rename(QFile::encodeName(strFrom).constData(), QFile::encodeName(to).constData()) == 0 ? to : QString();
}

// Reads a regular file of at most kMaxStagedImportBytes without following a link
// and without blocking on a pipe or device named like it.
bool ReadRegularFile(const QString& strPath, QByteArray& data, QString& why)
{
    // O_NOFOLLOW makes the open fail on a link, and O_NONBLOCK returns at once for a pipe without
    // a writer, where a plain open would wait.
    const int fd = ::open(QFile::encodeName(strPath).constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        why = QStringLiteral("it cannot be opened (%1)").arg(QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    struct stat st;
    // The type is asked of the open descriptor, not of the path, so it is certain to be that of
    // the file being read.
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    if (!ok)
        why = QStringLiteral("it is not a regular file");
    else if (st.st_size > kMaxStagedImportBytes) {
        ok = false;
        why = QStringLiteral("it is larger than %1 bytes").arg(kMaxStagedImportBytes);
    }
    data.clear();
    char buffer[65536];
    while (ok) {
        // Read until end of file and not by st_size, as the file can grow meanwhile. That is why
        // the limit is checked again for each block before it is appended.
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        // A read interrupted by a signal is repeated, not treated as a failure.
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 || data.size() + n > kMaxStagedImportBytes) {
            ok = false;
            why = n < 0 ? QStringLiteral("it cannot be read") : QStringLiteral("it is larger than %1 bytes").arg(kMaxStagedImportBytes);
        } else if (n == 0) {
            break;
        } else {
            data.append(buffer, static_cast<int>(n));
        }
    }
    ::close(fd);
    return ok;
}

// Every record of a staged file, in its stored form: 0 or 5034 (why).
int ParseImport(const QByteArray& data, std::map<int, QJsonObject>& records, QString& why)
{
    // On an error, records may already hold some entries; callers must use it only when the result
    // is 0. Nothing is written to the store here.
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(data, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject()) {
        why = error.error != QJsonParseError::NoError ? error.errorString() : QStringLiteral("not a JSON object");
        return SVC_ERR_INVALID_CONFIGURATION_FILE;
    }
    const QJsonObject root = doc.object();
    // A missing version reads as 0 and is refused like a wrong one.
    if (root.value(QStringLiteral("format")).toString() != QLatin1String("corvane-config")
        || root.value(QStringLiteral("version")).toInt() != 1 || !root.value(QStringLiteral("records")).isObject()) {
        why = QStringLiteral("not a configuration file");
        return SVC_ERR_INVALID_CONFIGURATION_FILE;
    }
    // Check every record before touching the store: all or nothing.
    const QJsonObject list = root.value(QStringLiteral("records")).toObject();
    for (auto it = list.begin(); it != list.end(); ++it) {
        bool isNumber = false;
        // The key is compared as a number, so "03" and "3" are the same record. If a file has
        // both, the one that comes later overwrites the earlier in records.
        const int id = it.key().toInt(&isNumber);
        const ConfigCodec* codec = isNumber ? ConfigCodec::Find(id) : nullptr;
        if (!codec || codec->ReadOnly() || !it.value().isObject()) {
            why = QStringLiteral("record [%1] cannot be imported").arg(it.key());
            return SVC_ERR_INVALID_CONFIGURATION_FILE;
        }
        QString reason;
        QJsonObject stored;
        // ImportJson gives a reason when the content is wrong; a failure without one is reported
        // as a secret that could not be sealed. Its code is passed on, so the result is not
        // limited to the invalid-file error.
        if (const int rc = codec->ImportJson(it.value().toObject(), stored, &reason)) {
            why = QStringLiteral("record [%1]: %2").arg(it.key(), reason.isEmpty() ? QStringLiteral("cannot be sealed") : reason);
            return rc;
        }
        records[id] = stored;
    }
    return 0;
}

} // namespace

int Svc::CheckConfigDocument(const QByteArray& data, QString& why)
{
    // Thrown away: only the verdict and the reason count. As the same parser is used at the start,
    // a document accepted here is in a form that the import takes.
    std::map<int, QJsonObject> records;
    return ParseImport(data, records, why);
}

namespace {

// Who logs in where, by itself or with a saved password: this machine's
// choice, never an archive's (an archive could otherwise make the next start
// log in by itself to a server of its own).
const char* const kLocalLoginKeys[] = {"autoLogin", "savePassword", "server", "port", "user",
                                       "password", "osAutoLogin", "osUser", "osPassword", "cloudLogin",
                                       "cloudArea", "cloudUser", "cloudPassword", "cloudDevId"};

// The imported start-up record with the login of the record stored now (or
// the defaults when none is stored): 0, or 1001 when the store cannot say.
int KeepLocalLogin(sqlite3* db, QJsonObject& imported)
{
    // Works on the raw JSON, not on a CStartupParam, so sealed secrets are carried over untouched.
    Stmt st(db, "SELECT json FROM sys_config WHERE id=?1");
    st.Bind(1, SYS_CFG_STARTUP);
    QJsonObject stored;
    if (st.Step())
        stored = QJsonDocument::fromJson(st.Blob(0)).object();
    else if (st.Error() != SQLITE_DONE)
        return SVC_ERR_DB_OPERATION_FAILED;
    // Of the keys that the start-up codec writes, only screenRestore is missing from the list and
    // thus comes from the archive.
    for (const char* key : kLocalLoginKeys) {
        const QString name = QLatin1String(key);
        // A key that is not stored locally is removed, not kept from the archive. With no start-up
        // record stored, an imported server disappears here and later reads give the default
        // 127.0.0.1.
        if (stored.contains(name))
            imported[name] = stored.value(name);
        else
            imported.remove(name);
    }
    return 0;
}

// Saves the present records to the backup table, then writes the imported ones over them. Records
// that the file does not mention keep their rows.
int ApplyImport(const std::map<int, QJsonObject>& records)
{
    return Store::Instance().Write([&](sqlite3* db) -> int {
        // The backup is emptied first, so it holds the state before the latest import only.
        if (!Store::Exec(db, "DELETE FROM sys_config_backup")
            || !Store::Exec(db, "INSERT INTO sys_config_backup SELECT id, json, updated_at FROM sys_config"))
            return SVC_ERR_DB_OPERATION_FAILED;
        for (const auto& r : records) {
            QJsonObject record = r.second;
            // This has to come before the Upsert, as it reads the very row that the Upsert
            // replaces.
            if (r.first == SYS_CFG_STARTUP)
                if (const int rc = KeepLocalLogin(db, record))
                    return rc;
            if (!Upsert(db, r.first, record))
                return SVC_ERR_DB_OPERATION_FAILED;
        }
        return 0;
    });
}

} // namespace

// A staged import is taken at most once: it is moved out of the way before it
// is read, so a file that cannot be removed afterwards is never applied
// again, and one that is refused is set aside and reported once.
int CServiceManager::TakeImportCfgEffect()
{
    // Nothing staged is the usual case and gives 0 without a report. Each refusal is logged and
    // handed to StartupReport with the path where the file now lies.
    return Run("TakeImportCfgEffect", [] {
        const QString staged = StagedImportPath();
        struct stat st;
        // lstat() looks at the entry itself, so a link is noticed, even one that points nowhere,
        // and is then set aside as not regular.
        if (::lstat(QFile::encodeName(staged).constData(), &st) != 0)
            return 0;
        auto refuse = [](int nCode, const QString& where, const QString& why) {
            SVC_LOG(4, QStringLiteral("Staged configuration refused [%1]: %2").arg(where, why));
            StartupReport::Import(nCode, where, why);
            return nCode;
        };
        // Comes before the file is moved: when the key is unusable the staged file stays in place,
        // and the next start can try again. After the move a failure is final.
        if (const int rc = Crypto::PrepareKey())
            return refuse(rc, staged, QStringLiteral("the key for its secrets cannot be used"));
        const bool regular = S_ISREG(st.st_mode);
        const QString taken = MoveStaged(staged, regular ? "taken" : "refused");
        if (taken.isEmpty())
            return refuse(SVC_ERR_IO_FAILED, staged, QStringLiteral("it cannot be moved out of the way, so it is not applied; remove it"));
        if (!regular)
            return refuse(SVC_ERR_INVALID_CONFIGURATION_FILE, taken, QStringLiteral("it is not a regular file"));

        QByteArray data;
        QString why;
        std::map<int, QJsonObject> records;
        // Checks the type once more through the open file, because the entry looked at by lstat()
        // may have been replaced before the move.
        int rc = ReadRegularFile(taken, data, why) ? ParseImport(data, records, why) : SVC_ERR_INVALID_CONFIGURATION_FILE;
        if (rc == 0)
            rc = ApplyImport(records);
        if (rc != 0) {
            // Renames the file from "taken" to "refused", so the name shows the outcome. If that
            // fails it stays under the taken name, which is then the one reported.
            const QString aside = MoveStaged(taken, "refused");
            // Only the store step leaves why empty, which is how its failure is told apart from an
            // unreadable or invalid file.
            return refuse(rc, aside.isEmpty() ? taken : aside, why.isEmpty() ? QStringLiteral("the store refused it") : why);
        }
        // Only a warning: the file no longer has the staged name, so the next start does not find
        // it.
        if (!QFile::remove(taken))
            SVC_LOG(3, QStringLiteral("An applied configuration file stays behind [%1]").arg(taken));
        // After all records are written, so a listener that reads a second imported record does
        // not see its old value.
        for (const auto& r : records)
            ConfigCodec::NotifyWritten(r.first);
        StartupReport::Import(0, staged, QString());
        SVC_LOG(2, QStringLiteral("Imported configuration applied [%1 records]").arg(records.size()));
        return 0;
    });
}

namespace {

// The staged import as a document and its records in their stored form, for
// a client that judges them before the next start applies them: 0, 8 when
// nothing is staged, 5034 for a file that would be refused at the start.
int ReadStaged(QJsonObject& root, std::map<int, QJsonObject>& records)
{
    const QString staged = StagedImportPath();
    struct stat st;
    if (::lstat(QFile::encodeName(staged).constData(), &st) != 0)
        return SVC_ERR_OBJECT_NOT_FOUND;
    QByteArray data;
    QString why;
    int rc = ReadRegularFile(staged, data, why) ? ParseImport(data, records, why) : SVC_ERR_INVALID_CONFIGURATION_FILE;
    if (rc != 0) {
        SVC_LOG(3, QStringLiteral("Staged configuration cannot be read [%1]: %2").arg(staged, why));
        return rc;
    }
    root = QJsonDocument::fromJson(data).object();
    return 0;
}

} // namespace

// Shows what the file contains, not what will be in force: for the start-up record the login
// fields seen here are replaced by the local ones in ApplyImport. A record the file does not
// contain is reported as not found, even if one is stored.
int CServiceManager::GetImportedSysConfig(int nId, void* pRecord)
{
    return RunKeyed("GetImportedSysConfig", nId, [&]() -> int {
        const ConfigCodec* codec = ConfigCodec::Find(nId);
        if (!pRecord || !codec || codec->ReadOnly())
            return SVC_ERR_INVALID_PARAMETER;
        QJsonObject root;
        std::map<int, QJsonObject> records;
        if (const int rc = ReadStaged(root, records))
            return rc;
        const auto it = records.find(nId);
        if (it == records.end())
            return SVC_ERR_OBJECT_NOT_FOUND;
        // Defaults first, so that keys missing in the archive do not keep whatever the caller had
        // in the record.
        codec->SetDefaults(pRecord);
        codec->FromJson(it->second, pRecord);
        codec->HideKeptSecrets(pRecord);
        return 0;
    });
}

// Changes one record that the staged file already contains; it cannot add another. The store is
// not touched, so no listener is notified until the import is applied.
int CServiceManager::SetImportedSysConfig(int nId, void* pRecord)
{
    return RunKeyed("SetImportedSysConfig", nId, [&]() -> int {
        const ConfigCodec* codec = ConfigCodec::Find(nId);
        if (!pRecord || !codec || codec->ReadOnly())
            return SVC_ERR_INVALID_PARAMETER;
        QJsonObject root;
        std::map<int, QJsonObject> records;
        if (const int rc = ReadStaged(root, records))
            return rc;
        const auto it = records.find(nId);
        if (it == records.end())
            return SVC_ERR_OBJECT_NOT_FOUND;
        // A stand-in given back keeps the secret the archive brought.
        const void* pWrite = pRecord;
        std::shared_ptr<void> write = codec->Copy(pRecord);
        if (write) {
            // Copy is used only to get storage of the right type; the defaults and the archive's
            // JSON then replace its contents. This way KeepSecrets takes the secrets from the
            // archive, not from the store.
            std::shared_ptr<void> staged = codec->Copy(pRecord);
            codec->SetDefaults(staged.get());
            codec->FromJson(it->second, staged.get());
            codec->KeepSecrets(write.get(), staged.get());
            pWrite = write.get();
        }
        if (const int invalid = codec->Validate(pWrite))
            return invalid;
        QJsonObject json;
        if (const int sealing = codec->ToJson(pWrite, json))
            return sealing;
        // The record under its plain number alone ("03" and "3" name one record).
        QJsonObject list = root.value(QStringLiteral("records")).toObject();
        // keys() returns a separate list, so entries can be removed during the loop. With both
        // "03" and "3" in the file and nId 3, both go and one "3" is inserted; a leftover could
        // otherwise win over the new value in ParseImport.
        for (const QString& key : list.keys()) {
            bool isNumber = false;
            // isNumber is needed because toInt() gives 0 for text that is no number, which would
            // match record 0.
            if (key.toInt(&isNumber) == nId && isNumber)
                list.remove(key);
        }
        list.insert(QString::number(nId), json);
        root.insert(QStringLiteral("records"), list);
        if (const int rc = SaveWhole(StagedImportPath(), QJsonDocument(root).toJson(QJsonDocument::Compact), SVC_ERR_FILE_WRITE_FAILED)) {
            SVC_LOG(4, QStringLiteral("Staged configuration not changed [%1] (%2)").arg(nId).arg(rc));
            return rc;
        }
        SVC_LOG(2, QStringLiteral("Staged configuration record changed before the next start [%1]").arg(nId));
        return 0;
    });
}

// With nothing staged the result is 0, so calling it twice is no error. unlink() removes the entry
// itself, so for a link its target stays.
int CServiceManager::CancelImportSysConfig()
{
    return Run("CancelImportSysConfig", []() -> int {
        const QString staged = StagedImportPath();
        struct stat st;
        if (::lstat(QFile::encodeName(staged).constData(), &st) != 0)
            return 0;
        if (::unlink(QFile::encodeName(staged).constData()) != 0) {
            SVC_LOG(4, QStringLiteral("Staged configuration cannot be withdrawn [%1]").arg(staged));
            return SVC_ERR_IO_FAILED;
        }
        SVC_LOG(2, QStringLiteral("Staged configuration withdrawn [%1]").arg(staged));
        return 0;
    });
}

// Available only while the test control is enabled. It stores the record as given, without the
// identity check, the kept secrets or the log entry of SetSysConfig, but validates it and notifies
// the listeners in the same way.
int SimControl::StoreStartupRecord(const CStartupParam& oRecord)
{
    if (!Svc::ControlEnabled())
        return SVC_ERR_NOT_SUPPORTED;
    // Not tested for null, because g_coreRecords above registers this id before main.
    const ConfigCodec* codec = ConfigCodec::Find(SYS_CFG_STARTUP);
    if (const int invalid = codec->Validate(&oRecord))
        return invalid;
    QJsonObject json;
    if (const int sealing = codec->ToJson(&oRecord, json))
        return sealing;
    const int rc = Store::Instance().Write([&](sqlite3* db) -> int { return Upsert(db, SYS_CFG_STARTUP, json) ? 0 : SVC_ERR_DB_OPERATION_FAILED; });
    if (rc == 0)
        ConfigCodec::NotifyWritten(SYS_CFG_STARTUP);
    return rc;
}

// Gives the record with its real secrets, as it does not pass through HideKeptSecrets; for this
// reason too it is limited to the test control.
int SimControl::ReadStartupRecord(CStartupParam& oRecord)
{
    if (!Svc::ControlEnabled())
        return SVC_ERR_NOT_SUPPORTED;
    return ReadConfig(SYS_CFG_STARTUP, &oRecord);
}
