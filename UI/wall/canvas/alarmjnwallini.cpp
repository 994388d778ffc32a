/*
 * Keeps one state object for the whole process and ties it to an ini file chosen from the
 * logged-in session. GetInstance works out the path on every call and reopens the object when the
 * path differs, so the fields belong to the session that was current at that call. Open resets the
 * fields, loads the file if there was one and writes everything back. SaveIni and LoadIni move one
 * section, or all of them, between the public fields and QSettings; setting a field alone writes
 * nothing to disk.
 */
#include "wall/canvas/alarmjnwallini.h"

#include "CommonUtil.h"

#include "core/svc.h"
#include "core/syslog.h"

#include <QtCore/QCryptographicHash>
#include <QtCore/QFile>
#include <QtCore/QSettings>

namespace {

// Upper bound for the pane count read from a file. LoadIni ignores counts outside 1 to 64, so a
// damaged number cannot make it run a huge loop.
const int kMaxPanes = 64;

CAlarmJNWallIni* g_instance = nullptr;
QString g_sessionKey;

// Who is logged in, as the file key; empty without a session.
QString SessionKey(std::string& strServer, int& nPort, std::string& strUser)
{
    CServiceManager* svc = Svc();
    CUserBean user;
    // A missing service, a status other than 1 and a failed user query all end the same way, as no
    // session.
    if (!svc || svc->SessionGetLoginStatus() != 1 || svc->SessionQueryUserInfo(user) != 0)
        return QString();
    strServer = user.strServer;
    nPort = user.nPort;
    strUser = user.strUserName;
    return CAlarmJNWallIni::FilePathFor(strServer, nPort, strUser);
}

} // namespace

CIniFlieCfgBase::~CIniFlieCfgBase()
{
    delete m_pSettings;
}

QString CAlarmJNWallIni::FilePathFor(const std::string& strServer, int nPort, const std::string& strUser)
{
    const QString folder = CCommonUtil::GetDefaultDataPath();
    if (strUser.empty())
        return folder + QStringLiteral("AlarmLinkJn.ini");
    // A hash keeps any server or user name out of the path itself.
    const QByteArray key = QByteArray::fromStdString(strServer) + '\n' + QByteArray::number(nPort) + '\n'
                           + QByteArray::fromStdString(strUser);
    // Sixteen hex digits are the first 8 bytes of the hash. The line breaks in the key keep its
    // parts apart: without them port 80 with user "1a" and port 801 with user "a" would both read
    // "801a" and share a file.
    const QString hash = QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex().left(16));
    return folder + QStringLiteral("AlarmLinkJn-%1.ini").arg(hash);
}

// The pointer stays the same when the session changes; the fields behind it are replaced. Values
// copied out earlier may therefore belong to the previous session.
CAlarmJNWallIni* CAlarmJNWallIni::GetInstance()
{
    std::string server, user;
    int port = 0;
    const QString key = SessionKey(server, port, user);
    const QString path = key.isEmpty() ? FilePathFor(std::string(), 0, std::string()) : key;
    if (!g_instance) {
        g_instance = new CAlarmJNWallIni;
        g_instance->Open(path);
        g_sessionKey = path;
    } else if (g_sessionKey != path) {
        // Another session: its own state, from its own file.
        g_instance->Open(path);
        g_sessionKey = path;
    }
    return g_instance;
}

void CAlarmJNWallIni::SetDefaults()
{
    IsAlarming = false;
    TaskNo = -1;
    wallInfo = CHVWndIniInfo();
    GroupId = -1;
    panes.clear();
}

void CAlarmJNWallIni::Open(const QString& strPath)
{
    // Reset first, so that nothing of the previous session survives when the new file does not
    // exist.
    SetDefaults();
    // Asked before SaveIni below creates the file. A session without a file keeps the defaults,
    // such as GroupId -1, where loading absent keys would give GroupId 0.
    const bool exists = QFile::exists(strPath);
    delete m_pSettings;
    m_strFilePath = strPath;
    m_pSettings = new QSettings(strPath, QSettings::IniFormat);
    if (exists)
        LoadIni(SectionAll);
    SaveIni(SectionAll);
}

void CAlarmJNWallIni::SaveIni(int nSection)
{
    if (!m_pSettings)
        return;
    QMutexLocker lock(&m_mutex);
    QSettings& s = *m_pSettings;
    const bool all = nSection == SectionAll;
    if (nSection == SectionAlarm || all) {
        s.beginGroup(QStringLiteral("Alarm"));
        s.setValue(QStringLiteral("IsAlarming"), IsAlarming);
        s.setValue(QStringLiteral("TaskNo"), TaskNo);
        s.endGroup();
    }
    if (nSection == SectionWallInfo || all) {
        s.beginGroup(QStringLiteral("WallInfo"));
        s.setValue(QStringLiteral("TVWallId"), static_cast<qlonglong>(wallInfo.TVWallId));
        s.setValue(QStringLiteral("WndId"), static_cast<qlonglong>(wallInfo.WndId));
        s.setValue(QStringLiteral("PaneLayout"), wallInfo.PaneLayout);
        s.endGroup();
    }
    if (nSection == SectionPatrol || all) {
        s.beginGroup(QStringLiteral("PatrolInfo"));
        s.setValue(QStringLiteral("GroupId"), GroupId);
        s.endGroup();
    }
    if (nSection == SectionPanes || all) {
        // Removed first, so a shorter list leaves none of a longer one behind.
        s.beginGroup(QStringLiteral("PaneParm"));
        s.remove(QString());
        // Panes are numbered by their place in the map, not by their id: panes 3 and 7 are written
        // as Pane0Id=3 and Pane1Id=7, with PaneNum 2.
        int i = 0;
        for (const auto& entry : panes) {
            const CVideoWallSceneSubWndInfo& p = entry.second;
            s.setValue(QStringLiteral("Pane%1Id").arg(i), p.nSubWndId);
            s.setValue(QStringLiteral("Pane%1PlayType").arg(i), p.nPlayType);
            s.setValue(QStringLiteral("Pane%1ChnId").arg(i), static_cast<qlonglong>(p.lChnId));
            s.setValue(QStringLiteral("Pane%1ChnType").arg(i), p.nChnKind);
            s.setValue(QStringLiteral("Pane%1Stream").arg(i), p.nStream);
            ++i;
        }
        s.setValue(QStringLiteral("PaneNum"), i);
        s.endGroup();
    }
    // Writes to disk now instead of at some later turn of the event loop, so that status() below
    // tells how this save went.
    s.sync();
    if (s.status() != QSettings::NoError)
        SYS_LOG_AT(LOG_LEVEL_FAILED, "UI/alarmjnwallini", __LINE__, QStringLiteral("Failed to write [%1]").arg(m_strFilePath));
}

void CAlarmJNWallIni::LoadIni(int nSection)
{
    if (!m_pSettings)
        return;
    QMutexLocker lock(&m_mutex);
    QSettings& s = *m_pSettings;
    const bool all = nSection == SectionAll;
    if (nSection == SectionAlarm || all) {
        s.beginGroup(QStringLiteral("Alarm"));
        IsAlarming = s.value(QStringLiteral("IsAlarming")).toBool();
        // No task number written means no task, not task 0.
        TaskNo = s.value(QStringLiteral("TaskNo"), -1).toInt();
        s.endGroup();
    }
    if (nSection == SectionWallInfo || all) {
        s.beginGroup(QStringLiteral("WallInfo"));
        wallInfo.TVWallId = static_cast<WALL_ID>(s.value(QStringLiteral("TVWallId")).toULongLong());
        wallInfo.WndId = s.value(QStringLiteral("WndId")).toLongLong();
        wallInfo.PaneLayout = s.value(QStringLiteral("PaneLayout")).toInt();
        s.endGroup();
    }
    if (nSection == SectionPatrol || all) {
        s.beginGroup(QStringLiteral("PatrolInfo"));
        GroupId = s.value(QStringLiteral("GroupId")).toInt();
        s.endGroup();
    }
    if (nSection == SectionPanes || all) {
        // Cleared before the count is checked: a count out of range leaves no panes, not the old
        // ones.
        panes.clear();
        s.beginGroup(QStringLiteral("PaneParm"));
        const int count = s.value(QStringLiteral("PaneNum")).toInt();
        if (count >= 1 && count <= kMaxPanes) {
            CVideoWallSceneSubWndInfo pane;
            for (int i = 0; i < count; ++i) {
                pane.nSubWndId = s.value(QStringLiteral("Pane%1Id").arg(i)).toInt();
                pane.nPlayType = s.value(QStringLiteral("Pane%1PlayType").arg(i)).toInt();
                pane.lChnId = static_cast<CHN_ID>(s.value(QStringLiteral("Pane%1ChnId").arg(i)).toULongLong());
                pane.nChnKind = s.value(QStringLiteral("Pane%1ChnType").arg(i)).toInt();
                pane.nStream = s.value(QStringLiteral("Pane%1Stream").arg(i)).toInt();
                // insert keeps the first entry when two panes in the file have the same id.
                panes.insert({pane.nSubWndId, pane});
            }
        }
        s.endGroup();
    }
}

void CAlarmJNWallIni::Reset()
{
    {
        // The inner block releases the mutex before SaveIni takes it. A QMutex is not recursive by
        // default, so holding it across that call would deadlock.
        QMutexLocker lock(&m_mutex);
        SetDefaults();
    }
    SaveIni(SectionAll);
}
