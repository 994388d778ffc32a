// The takeover state file: its format, the values of missing keys, the pane
// list, and one file per server and user.
#include "testcodes.h"
#include "testenv.h"
#include "testmain.h"

#include "wall/canvas/alarmjnwallini.h"

#include "ServiceManager.h"
#include "SimControl.h"

#include <QtCore/QFile>
#include <QtCore/QSettings>
#include <QtTest/QtTest>

namespace AlarmJnWallIniTests {

CServiceManager* svc()
{
    return CServiceManager::GetInstance();
}

// The last port handed out. NewSession moves it on before it logs in, so the first session runs on
// 9101. The state file's path is built from the port, so two sessions opened by NewSession never
// share a file within one run.
int g_port = 9100;

// A session on a port of its own: each case reads and writes its own file.
QString NewSession(const std::string& strUser = "admin")
{
    // The old session has to end before the next login. qFail records the failure but does not
    // leave this function, so the login below is still tried.
    if (const int rc = svc()->SessionLogout(); rc != 0)
        QTest::qFail(qPrintable(QStringLiteral("SessionLogout answered %1").arg(rc)), __FILE__, __LINE__);
    const int port = ++g_port;
    // A refused login has used up its port all the same, and the caller gets a null string in
    // place of a path.
    if (svc()->SessionLogin("127.0.0.1", port, strUser, TestEnv::PasswordOf(strUser)) != 0)
        return QString();
    return CAlarmJNWallIni::FilePathFor("127.0.0.1", port, strUser);
}

// The path the next session's file will have, to prepare it before login.
QString NextPath(const std::string& strUser = "admin")
{
    // The +1 matches the increment in NewSession: with g_port at 9100 both mean 9101. The counter
    // stays where it is, so the path holds only until the next NewSession, which must be given the
    // same user.
    return CAlarmJNWallIni::FilePathFor("127.0.0.1", g_port + 1, strUser);
}

void WriteFile(const QString& strPath, const QByteArray& text)
{
    QFile file(strPath);
    // QVERIFY leaves only this helper when it fails; the calling case runs on with the failure
    // recorded. The text is flushed when the QFile goes out of scope, so it is on disk before the
    // caller logs in.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
}

QStringList Keys(const QString& strPath, const QString& strGroup)
{
    QSettings s(strPath, QSettings::IniFormat);
    s.beginGroup(strGroup);
    QStringList keys = s.childKeys();
    // Sorted, so that a comparison with a written list does not hang on the order in which
    // QSettings returns the keys.
    keys.sort();
    return keys;
}

CVideoWallSceneSubWndInfo Pane(int id, long long chn)
{
    CVideoWallSceneSubWndInfo p;
    p.nSubWndId = id;
    p.lChnId = chn;
    p.nPlayType = 2;
    p.nChnKind = 0;
    p.nStream = 1;
    return p;
}

class TestAlarmJnWallIni : public QObject
{
    Q_OBJECT
private slots:
    // Runs once for all cases. They share one service, and only the ports from NewSession keep
    // their state files apart.
    void initTestCase() { QCOMPARE(TestEnv::FreshService(), 0); }

    void firstUseWritesTheDefaults()
    {
        const QString path = NextPath();
        // Proves that the file found further down was created by this session and was not left
        // there earlier.
        QVERIFY(!QFile::exists(path));
        QCOMPARE(NewSession(), path);
        CAlarmJNWallIni* ini = CAlarmJNWallIni::GetInstance();
        QCOMPARE(ini->FilePath(), path);
        QVERIFY(QFile::exists(path));
        QSettings s(path, QSettings::IniFormat);
        QCOMPARE(s.value(QStringLiteral("Alarm/IsAlarming")).toBool(), false);
        // An absent key would read as 0 here, so -1 shows that the key was really written. The
        // checks for 0 and false cannot tell a written key from an absent one.
        QCOMPARE(s.value(QStringLiteral("Alarm/TaskNo")).toInt(), -1);
        QCOMPARE(s.value(QStringLiteral("PatrolInfo/GroupId")).toInt(), -1);
        QCOMPARE(s.value(QStringLiteral("PaneParm/PaneNum")).toInt(), 0);
        QCOMPARE(s.value(QStringLiteral("WallInfo/TVWallId")).toLongLong(), 0LL);

        // A reset leaves the same file.
        QFile before(path);
        QVERIFY(before.open(QIODevice::ReadOnly));
        const QByteArray first = before.readAll();
        // One field in each of two sections is changed and saved, so Reset has to bring both back
        // on disk to match the first bytes.
        ini->IsAlarming = true;
        ini->wallInfo.WndId = 5;
        ini->SaveIni(CAlarmJNWallIni::SectionAll);
        ini->Reset();
        QFile after(path);
        QVERIFY(after.open(QIODevice::ReadOnly));
        QCOMPARE(after.readAll(), first);
    }

    void missingKeys()
    {
        // The window id is 2^32 + 5 and would come back as 5 if it passed through 32 bits. TaskNo,
        // IsAlarming and GroupId are left out on purpose.
        WriteFile(NextPath(), "[WallInfo]\nTVWallId=3\nWndId=4294967301\nPaneLayout=3\n");
        NewSession();
        CAlarmJNWallIni* ini = CAlarmJNWallIni::GetInstance();
        // No task written means no task.
        QCOMPARE(ini->TaskNo, -1);
        QCOMPARE(ini->IsAlarming, false);
        // A GroupId missing from an existing file reads as 0, whereas a file created with the
        // defaults holds -1.
        QCOMPARE(ini->GroupId, 0);
        QCOMPARE(ini->wallInfo.TVWallId, 3LL);
        QCOMPARE(ini->wallInfo.WndId, 4294967301LL);
        // This id needs 33 bits; cut to 32 it would be 0x23456789. The field is zeroed between
        // saving and loading, so the value can only come from the file.
        ini->wallInfo.WndId = 0x123456789LL;
        ini->SaveIni(CAlarmJNWallIni::SectionWallInfo);
        ini->wallInfo.WndId = 0;
        ini->LoadIni(CAlarmJNWallIni::SectionWallInfo);
        QCOMPARE(ini->wallInfo.WndId, 0x123456789LL);
    }

    void paneListIsRewrittenWhole()
    {
        const QString path = NewSession();
        CAlarmJNWallIni* ini = CAlarmJNWallIni::GetInstance();
        // Inserted out of order. The file numbers the panes by ascending id, not by insertion: ids
        // 1, 3, 5, 7, 9 become Pane0 to Pane4.
        for (int id : {7, 3, 5, 1, 9})
            ini->panes[id] = Pane(id, 1000 + id);
        ini->SaveIni(CAlarmJNWallIni::SectionPanes);
        QCOMPARE(QSettings(path, QSettings::IniFormat).value(QStringLiteral("PaneParm/Pane0Id")).toInt(), 1);
        QCOMPARE(QSettings(path, QSettings::IniFormat).value(QStringLiteral("PaneParm/Pane4Id")).toInt(), 9);

        // Going from five panes to two must also remove the keys of Pane2 to Pane4. What remains
        // is two panes of five keys each and PaneNum, eleven in all.
        ini->panes.clear();
        ini->panes[6] = Pane(6, 6006);
        ini->panes[2] = Pane(2, 2002);
        ini->SaveIni(CAlarmJNWallIni::SectionPanes);
        const QStringList expected{QStringLiteral("Pane0ChnId"), QStringLiteral("Pane0ChnType"), QStringLiteral("Pane0Id"),
                                   QStringLiteral("Pane0PlayType"), QStringLiteral("Pane0Stream"), QStringLiteral("Pane1ChnId"),
                                   QStringLiteral("Pane1ChnType"), QStringLiteral("Pane1Id"), QStringLiteral("Pane1PlayType"),
                                   QStringLiteral("Pane1Stream"), QStringLiteral("PaneNum")};
        QCOMPARE(Keys(path, QStringLiteral("PaneParm")), expected);
        ini->panes.clear();
        ini->LoadIni(CAlarmJNWallIni::SectionPanes);
        QCOMPARE(int(ini->panes.size()), 2);
        QCOMPARE(ini->panes.at(6).lChnId, 6006LL);
        QCOMPARE(ini->panes.at(2).nStream, 1);
    }

    void paneCountLimits_data()
    {
        QTest::addColumn<QByteArray>("group");
        QTest::addColumn<int>("loaded");
        QTest::newRow("none") << QByteArray("PaneNum=0\nPane0Id=1\n") << 0;
        // One above the limit of 64 drops the whole list and does not cut it to 64: Pane0Id is
        // present in this row and would otherwise load.
        QTest::newRow("65") << QByteArray("PaneNum=65\nPane0Id=1\n") << 0;
        QTest::newRow("negative") << QByteArray("PaneNum=-1\nPane0Id=1\n") << 0;
        QTest::newRow("two with one id: the first stays")
            << QByteArray("PaneNum=2\nPane0Id=4\nPane0ChnId=11\nPane1Id=4\nPane1ChnId=22\n") << 1;
        QByteArray many("PaneNum=64\n");
        // Both %1 take the same number, so i = 3 gives "Pane3Id=3". Id 0 counts as a pane, and an
        // entry with nothing but an id is still loaded.
        for (int i = 0; i < 64; ++i)
            many += QStringLiteral("Pane%1Id=%1\n").arg(i).toLatin1();
        QTest::newRow("64") << many << 64;
    }
    void paneCountLimits()
    {
        QFETCH(QByteArray, group);
        QFETCH(int, loaded);
        WriteFile(NextPath(), "[PaneParm]\n" + group);
        NewSession();
        CAlarmJNWallIni* ini = CAlarmJNWallIni::GetInstance();
        QCOMPARE(int(ini->panes.size()), loaded);
        // Comparing with a QByteArray compares the text of the tag, not its address. If the later
        // entry won, the channel would be 22.
        if (QTest::currentDataTag() == QByteArray("two with one id: the first stays"))
            QCOMPARE(ini->panes.at(4).lChnId, 11LL);
    }

    void unknownSectionOnlyFlushes()
    {
        NewSession();
        CAlarmJNWallIni* ini = CAlarmJNWallIni::GetInstance();
        ini->GroupId = 42;
        // 5 names no section, so 42 is neither written nor overwritten in memory. Loading the
        // patrol section afterwards brings back the -1 of the default file, which proves that 42
        // never reached it.
        ini->SaveIni(5);
        ini->LoadIni(5);
        QCOMPARE(ini->GroupId, 42);
        ini->LoadIni(CAlarmJNWallIni::SectionPatrol);
        QCOMPARE(ini->GroupId, -1);
    }

    void eachUserHasHisOwnState()
    {
        const QString adminPath = NewSession("admin");
        CAlarmJNWallIni* ini = CAlarmJNWallIni::GetInstance();
        ini->wallInfo.TVWallId = 2;
        ini->wallInfo.WndId = 10;
        ini->SaveIni(CAlarmJNWallIni::SectionWallInfo);

        SVC_VERIFY(svc()->SessionLogout());
        // The login reuses g_port directly. NewSession would change the port too, and the paths
        // would then differ whatever the user.
        QCOMPARE(svc()->SessionLogin("127.0.0.1", g_port, "manager", TestEnv::PasswordOf("manager")), 0);
        ini = CAlarmJNWallIni::GetInstance();
        QVERIFY(ini->FilePath() != adminPath);
        // The second user starts from the default; the 2 saved for the first one has not carried
        // over.
        QCOMPARE(ini->wallInfo.TVWallId, 0LL);

        SVC_VERIFY(svc()->SessionLogout());
        QCOMPARE(svc()->SessionLogin("127.0.0.1", g_port, "admin", TestEnv::PasswordOf("admin")), 0);
        ini = CAlarmJNWallIni::GetInstance();
        QCOMPARE(ini->FilePath(), adminPath);
        QCOMPARE(ini->wallInfo.TVWallId, 2LL);
        QCOMPARE(ini->wallInfo.WndId, 10LL);
        // Names never reach the path itself.
        QVERIFY(!adminPath.contains(QStringLiteral("admin")));
    }
};

CORVANE_TEST(TestAlarmJnWallIni)

} // namespace AlarmJnWallIniTests

#include "tst_alarmjnwallini.moc"
