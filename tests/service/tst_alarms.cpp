/*
 * Drives the service's alarm path end to end against a simulated site: alarms are injected or
 * generated under a controlled clock, and the outcome is checked through return codes, the alarms
 * table and what an observer received. The observer copies pushed alarms and events under a lock,
 * because they arrive on the service's threads, and the tests read those copies after waiting for
 * delivery. Each test starts with a fresh service, an administrator session and the observer
 * attached. Tests that need another user log out and in again while the observer stays attached.
 * Mail tests read the letters back from an outbox of files.
 */
#include "testenv.h"
#include "testcodes.h"
#include "testmain.h"

#include "core/Store.h"

#include "ServiceManager.h"
#include "SimControl.h"
#include "SvcConfigIds.h"
#include "SvcEvents.h"
#include "SvcResult.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtTest/QtTest>

#include <sqlite3.h>

#include <mutex>

namespace {

CServiceManager* AlarmSvc()
{
    return CServiceManager::GetInstance();
}

// Collects what the service pushes, on its threads.
class AlarmSink : public IObserver<CAlarmBean>, public IObserver<CEventBean>
{
public:
    void OnNotify(CAlarmBean* p) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        alarms.push_back(*p);
    }
    void OnNotify(CEventBean* p) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        Event e;
        e.type = p->nType;
        // The meaning of the two untyped parameters depends on the event type: mail carries its
        // alarm in lParam2, while live link and sound texts carry it in lParam1 and their list in
        // lParam2. A cast meant for another type would read the memory as the wrong class.
        if (p->nType == SVC_EVENT_ALARM_LIVE_LINK) {
            e.alarm = *reinterpret_cast<const CAlarmBean*>(p->lParam1);
            e.live = *reinterpret_cast<const std::list<CLinkLiveBean>*>(p->lParam2);
        } else if (p->nType == SVC_EVENT_ALARM_MAIL) {
            e.alarm = *reinterpret_cast<const CAlarmBean*>(p->lParam2);
        } else if (p->nType == SVC_EVENT_ALARM_SOUND_TEXTS) {
            e.alarm = *reinterpret_cast<const CAlarmBean*>(p->lParam1);
            e.texts = *reinterpret_cast<const std::list<std::string>*>(p->lParam2);
        }
        // Other event types are recorded too, with just the type set, so a test that counts events
        // also notices unexpected ones.
        events.push_back(e);
    }
    // A copy of what a CEventBean points to. Which fields are filled depends on type; the rest
    // keep their empty defaults, so live is filled just for a live link and texts just for sound
    // texts.
    struct Event
    {
        int type = 0;
        CAlarmBean alarm;
        std::list<CLinkLiveBean> live;
        std::list<std::string> texts;
    };
    // Returns a copy taken under the lock, so a caller can iterate while the service threads go on
    // appending. Two calls can see different contents; take one copy when several checks must
    // agree.
    std::vector<CAlarmBean> Alarms()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return alarms;
    }
    std::vector<Event> Events()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return events;
    }
    std::mutex mutex;
    std::vector<CAlarmBean> alarms;
    std::vector<Event> events;
};

// Switches the session to another user and returns the first non-zero code; when the logout fails,
// the login is not tried. The sink is not attached again here, yet the letter test still expects
// it to hear alarms afterwards.
int AlarmRelogin(const std::string& strUser)
{
    if (const int rc = AlarmSvc()->SessionLogout())
        return rc;
    return TestEnv::Login(strUser);
}

// Runs a single-number query straight on the service's store, past its API. No row gives -1, which
// a COUNT cannot return, so a failed read does not pass for an empty table.
int AlarmRowCount(const char* szSql)
{
    sqlite3* db = Svc::Store::Instance().Db();
    Svc::Stmt st(db, szSql);
    return st.Step() ? st.Int(0) : -1;
}

QByteArray ReadLetterFile(const std::string& path)
{
    QFile f(QString::fromStdString(path));
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// The decoded body of a single-part letter.
QByteArray LetterBody(const QByteArray& letter)
{
    // The first blank line ends the headers; the separator is four bytes long, hence start + 4. By
    // default fromBase64 skips characters outside its alphabet, so line breaks within the encoded
    // body do not disturb the result.
    const int start = letter.indexOf("\r\n\r\n");
    return QByteArray::fromBase64(letter.mid(start + 4));
}

} // namespace

// Alarms of the simulated site: raised deterministically from the seed and
// the service clock, stored with what they link, reported to observers and
// as the events their linkage asks for, acknowledged with who and when.
class TestAlarmService : public QObject
{
    Q_OBJECT
private:
    // Qt Test runs the test functions on one object, so what the sink holds outlives a test unless
    // Detach empties it.
    AlarmSink sink;
    long long cloudRecorder = 0;
    long long gate = 0;

    void Attach()
    {
        QCOMPARE(AlarmSvc()->AlarmAttachEvent(&sink), 0);
        QCOMPARE(AlarmSvc()->AttachServiceEvent(&sink, std::list<tagEventGroup>{EVENT_GROUP_ALARM_LIVE, EVENT_GROUP_ALARM_MAIL,
                                                                                EVENT_GROUP_MAIN_5}),
                 0);
    }
    void Detach()
    {
        SVC_VERIFY(AlarmSvc()->AlarmDetachEvent(&sink));
        SVC_VERIFY(AlarmSvc()->DetachServiceEvent(&sink, std::list<tagEventGroup>{EVENT_GROUP_ALARM_LIVE, EVENT_GROUP_ALARM_MAIL,
                                                                                  EVENT_GROUP_MAIN_5}));
        sink.alarms.clear();
        sink.events.clear();
    }

private slots:
    void init()
    {
        QCOMPARE(TestEnv::FreshService("alarms"), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
        cloudRecorder = TestEnv::DeviceId("Cloud Recorder");
        gate = TestEnv::DeviceId("Gate <script>alert(1)</script>");
        QVERIFY(cloudRecorder > 0 && gate > 0);
        Attach();
    }
    void cleanup()
    {
        Detach();
        SimControl::SetClock(0);
    }

    void aStormIsStoredAndReachesObserversTheSameEveryTime()
    {
        std::vector<std::tuple<int, long long, std::string>> first;
        // The second pass rebuilds the service from the same seed and repeats the same clock
        // steps, so randomness that comes from anywhere else shows up as a difference from the
        // first pass.
        for (int run = 0; run < 2; ++run) {
            if (run == 1) {
                Detach();
                QCOMPARE(TestEnv::FreshService("alarms"), 0);
                QCOMPARE(TestEnv::Login("admin"), 0);
                Attach();
            }
            SimControl::SetClock(1767225600); // 2026-01-01 00:00:00 UTC
            QVERIFY(SimControl::WaitAlarms(15000));
            SimControl::AlarmStorm(100, 3);
            SimControl::AdvanceClock(3);
            QVERIFY(SimControl::WaitAlarms(60000)); // a guard against a hang: 300 alarms are slow under the sanitizers
            const std::vector<CAlarmBean> got = sink.Alarms();
            // 100 a second: about 300, and every one stored.
            QVERIFY2(got.size() > 250 && got.size() < 350, QByteArray::number(int(got.size())).constData());
            QCOMPARE(AlarmRowCount("SELECT COUNT(*) FROM alarms"), int(got.size()));
            // The tuple leaves the alarm id out: the two passes must agree on type, source and
            // time, in the same order, but not on the ids given.
            std::vector<std::tuple<int, long long, std::string>> seen;
            for (const CAlarmBean& a : got) {
                // Ids lie above 2^32, so one that passed through a 32-bit integer on its way here
                // would come back changed and fail.
                QVERIFY(a.lAlarmId > (1LL << 32));
                QVERIFY(!a.strSourceName.empty());
                seen.emplace_back(a.nAlarmType, a.lSourceId, a.strAlarmTime);
            }
            if (run == 0)
                first = seen;
            else
                QVERIFY(seen == first);
        }
    }

    void theBackgroundActivityFollowsItsRate()
    {
        SimControl::SetClock(1767225600);
        QVERIFY(SimControl::WaitAlarms(15000));
        SimControl::SetAlarmActivity(true);
        // 3600 an hour over the 120 seconds below gives about 120 alarms; the check accepts 81 to
        // 159, since the rate is an average.
        SimControl::SetAlarmRate(3600); // one a second on average
        SimControl::AdvanceClock(120);
        QVERIFY(SimControl::WaitAlarms(10000));
        SimControl::SetAlarmActivity(false);
        const size_t n = sink.Alarms().size();
        QVERIFY2(n > 80 && n < 160, QByteArray::number(int(n)).constData());
        // Stopped: the clock moves, nothing comes.
        SimControl::AdvanceClock(120);
        QVERIFY(SimControl::WaitAlarms(10000));
        QCOMPARE(sink.Alarms().size(), n);
    }

    // What the site raised in the last ten minutes before a login reaches
    // the new session, once: a second login hears nothing again.
    void aNewSessionHearsTheLastMinutesOnce()
    {
        SimControl::SetClock(1767225600);
        QVERIFY(SimControl::WaitAlarms(15000));
        SimControl::SetAlarmActivity(true);
        SimControl::SetAlarmRate(600); // one every six seconds on average
        // The hour passes with nobody logged in and the sink still attached, so the bounds below
        // can tell a replay of the last minutes from one of the whole hour.
        SVC_VERIFY(AlarmSvc()->SessionLogout());
        SimControl::AdvanceClock(3600);
        QCOMPARE(TestEnv::Login("admin"), 0);
        QVERIFY(SimControl::WaitAlarms(10000));
        const std::vector<CAlarmBean> heard = sink.Alarms();
        // 600 an hour makes about 600 alarms over the whole hour but about 100 in its last ten
        // minutes; accepting 61 to 139 rules out a replay of the full hour.
        QVERIFY2(heard.size() > 60 && heard.size() < 140, QByteArray::number(int(heard.size())).constData());
        const QDateTime now = QDateTime::fromSecsSinceEpoch(1767225600 + 3600);
        for (const CAlarmBean& a : heard) {
            const QDateTime at = QDateTime::fromString(QString::fromStdString(a.strAlarmTime), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
            QVERIFY2(at.isValid() && at >= now.addSecs(-601) && at <= now, a.strAlarmTime.c_str());
        }
        SVC_VERIFY(AlarmSvc()->SessionLogout());
        QCOMPARE(TestEnv::Login("admin"), 0);
        QVERIFY(SimControl::WaitAlarms(10000));
        SimControl::SetAlarmActivity(false);
        QCOMPARE(sink.Alarms().size(), heard.size());
        // The table holds just what was heard: the fifty minutes before the replayed window leave
        // no rows behind.
        QCOMPARE(AlarmRowCount("SELECT COUNT(*) FROM alarms"), int(heard.size()));
    }

    void anInjectedAlarmNamesItsSourceAndLinksItsMedia()
    {
        const long long chn = TestEnv::ChannelId(cloudRecorder, 0, 2);
        const long long id = SimControl::InjectAlarm(ALARM_TYPE_MOTION_START, chn, 2);
        QVERIFY(id > (1LL << 32));
        QVERIFY(SimControl::WaitAlarms(15000));
        QCOMPARE(sink.Alarms().size(), size_t(1));
        const CAlarmBean a = sink.Alarms().front();
        QCOMPARE(a.lAlarmId, id);
        QCOMPARE(a.strSourceName, std::string("Cloud-Cam 02"));
        QCOMPARE(a.strSourceDetail, std::string("Cloud Recorder"));
        QCOMPARE(a.bHasVideo, 1);
        QCOMPARE(a.nAlarmLevel, 2);
        QVERIFY(QDateTime::fromString(QString::fromStdString(a.strAlarmTime), QStringLiteral("yyyy-MM-dd HH:mm:ss")).isValid());
        QCOMPARE(AlarmRowCount("SELECT COUNT(*) FROM alarm_media WHERE kind=0"), 1);
        QCOMPARE(AlarmRowCount("SELECT COUNT(*) FROM alarm_media WHERE kind=1"), 1);
        // A device's own alarm: no detail, no video.
        QVERIFY(SimControl::InjectAlarm(ALARM_TYPE_DEVICE_OFFLINE, cloudRecorder, 1) > 0);
        // Refused: unknown source, unknown type, impossible level; nothing stored.
        QCOMPARE(SimControl::InjectAlarm(ALARM_TYPE_MOTION_START, 123456789, 1), -1LL);
        QCOMPARE(SimControl::InjectAlarm(20, chn, 1), -1LL);
        QCOMPARE(SimControl::InjectAlarm(ALARM_TYPE_MOTION_START, chn, 5), -1LL);
        // Read without a WaitAlarms, so the row must exist by the time InjectAlarm returns. The 2
        // are the motion alarm and the offline alarm; the three refused calls add none.
        QCOMPARE(AlarmRowCount("SELECT COUNT(*) FROM alarms"), 2);
    }

    void linkageRaisesLiveMailAndSoundEvents()
    {
        const long long input = TestEnv::ChannelId(cloudRecorder, 2, 1);
        QVERIFY(SimControl::InjectAlarm(ALARM_TYPE_ALARM_INPUT_START, input, 1) > 0);
        // A source without linkage raises none.
        QVERIFY(SimControl::InjectAlarm(ALARM_TYPE_MOTION_START, TestEnv::ChannelId(cloudRecorder, 0, 1), 1) > 0);
        QVERIFY(SimControl::WaitAlarms(15000));
        // Keyed by type, a repeated event would overwrite the first one unnoticed; the count over
        // the full list below is what catches it.
        std::map<int, AlarmSink::Event> byType;
        for (const AlarmSink::Event& e : sink.Events())
            byType[e.type] = e;
        QCOMPARE(int(sink.Events().size()), 3);
        const AlarmSink::Event live = byType[SVC_EVENT_ALARM_LIVE_LINK];
        QCOMPARE(live.alarm.lSourceId, input);
        QCOMPARE(int(live.live.size()), 3);
        QCOMPARE(live.live.front().lChnId, TestEnv::ChannelId(cloudRecorder, 0, 1));
        QCOMPARE(live.live.front().nPlayTime, 10);
        QCOMPARE(live.live.back().lChnId, TestEnv::ChannelId(gate, 0, 1));
        QCOMPARE(byType[SVC_EVENT_ALARM_MAIL].alarm.lSourceId, input);
        QCOMPARE(byType[SVC_EVENT_ALARM_SOUND_TEXTS].texts, (std::list<std::string>{"${4} ${2}"}));
    }

    void aDeviceGoingOffLineRaisesVideoLossOnItsChannels()
    {
        QCOMPARE(SimControl::SetDeviceStatus(cloudRecorder, SVC_ERR_DISCONNECTED), 0);
        QVERIFY(SimControl::WaitAlarms(15000));
        QCOMPARE(SimControl::SetDeviceStatus(cloudRecorder, 0), 0);
        QVERIFY(SimControl::WaitAlarms(15000));
        QList<QPair<int, long long>> got;
        for (const CAlarmBean& a : sink.Alarms())
            got << qMakePair(a.nAlarmType, a.lSourceId);
        // The device's own alarm comes first, then its cameras by number, and the return follows
        // the same order with the end types. The recorder's alarm inputs and the gate's camera
        // must raise nothing, as an extra entry would break the list comparison.
        const QList<QPair<int, long long>> expected = {
            {ALARM_TYPE_DEVICE_OFFLINE, cloudRecorder},
            {ALARM_TYPE_VIDEO_LOSS_START, TestEnv::ChannelId(cloudRecorder, 0, 1)},
            {ALARM_TYPE_VIDEO_LOSS_START, TestEnv::ChannelId(cloudRecorder, 0, 2)},
            {ALARM_TYPE_DEVICE_ONLINE, cloudRecorder},
            {ALARM_TYPE_VIDEO_LOSS_END, TestEnv::ChannelId(cloudRecorder, 0, 1)},
            {ALARM_TYPE_VIDEO_LOSS_END, TestEnv::ChannelId(cloudRecorder, 0, 2)},
        };
        QCOMPARE(got, expected);
    }

    void acknowledgementStoresWhoAndWhen_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QByteArray>("remarks");
        QTest::addColumn<bool>("knownId");
        QTest::addColumn<int>("code");
        QTest::newRow("administrator") << "admin" << QByteArray("Checked on site") << true << int(SVC_OK);
        QTest::newRow("empty remarks") << "admin" << QByteArray() << true << int(SVC_OK);
        // The limit counts characters, not bytes: this character takes three bytes in UTF-8, so
        // 384 bytes pass here, while 129 one-byte characters in the next row are refused.
        QTest::newRow("128 characters") << "admin" << QString(128, QChar(0x8B66)).toUtf8() << true << int(SVC_OK);
        QTest::newRow("129 characters") << "admin" << QByteArray(129, 'x') << true << int(SVC_ERR_NAME_TOO_LONG);
        QTest::newRow("not UTF-8") << "admin" << QByteArray("ok \xff\xfe") << true << int(SVC_ERR_INVALID_PARAMETER);
        QTest::newRow("control character") << "admin" << QByteArray("bell\x07") << true << int(SVC_ERR_INVALID_PARAMETER);
        // The first of the two ids is still valid here, so this row also shows that one unknown id
        // stops the whole call.
        QTest::newRow("unknown alarm") << "admin" << QByteArray("x") << false << int(SVC_ERR_OBJECT_NOT_FOUND);
        QTest::newRow("operator lacks the permission") << "operator" << QByteArray("x") << true << int(SVC_ERR_NO_DEVICE_PERMISSION);
    }
    void acknowledgementStoresWhoAndWhen()
    {
        QFETCH(QString, user);
        QFETCH(QByteArray, remarks);
        QFETCH(bool, knownId);
        QFETCH(int, code);
        SimControl::SetClock(1767225600);
        // Both alarms are raised in the administrator's session, before the switch of user, so the
        // operator's call names alarms that exist and is refused for the missing permission.
        const long long a = SimControl::InjectAlarm(ALARM_TYPE_MOTION_START, TestEnv::ChannelId(gate, 0, 1), 1);
        const long long b = SimControl::InjectAlarm(ALARM_TYPE_MOTION_START, TestEnv::ChannelId(gate, 0, 1), 1);
        QCOMPARE(AlarmRelogin(user.toStdString()), 0);
        std::list<long long> ids = {a, knownId ? b : b + 1000};
        // The five seconds tell the two times apart: raised at 1767225600, acknowledged at
        // 1767225605, so storing the alarm's own time as ack_time would show.
        SimControl::AdvanceClock(5);
        QCOMPARE(AlarmSvc()->AlarmCheck(ids, remarks.constData()), code);
        if (code != 0) {
            QCOMPARE(AlarmRowCount("SELECT COUNT(*) FROM alarms WHERE acked<>0"), 0); // all or nothing
            return;
        }
        sqlite3* db = Svc::Store::Instance().Db();
        Svc::Stmt st(db, "SELECT acked, ack_user, ack_time, remarks FROM alarms ORDER BY id");
        for (int i = 0; i < 2; ++i) {
            QVERIFY(st.Step());
            QCOMPARE(st.Int(0), 1);
            QCOMPARE(st.QText(1), user);
            QCOMPARE(st.Int64(2), 1767225605LL);
            QCOMPARE(st.Blob(3), remarks);
        }
        // A second acknowledgement keeps the first one's who and when.
        SimControl::AdvanceClock(60);
        std::list<long long> again = {a};
        // The repeated call succeeds but changes nothing: the clock now reads 1767225665, which
        // would show in ack_time, as the new text would in remarks.
        QCOMPARE(AlarmSvc()->AlarmCheck(again, "later"), 0);
        QCOMPARE(AlarmRowCount("SELECT COUNT(*) FROM alarms WHERE remarks='later' OR ack_time<>1767225605"), 0);
    }

    void anEmptyAcknowledgementIsRefused()
    {
        std::list<long long> none;
        QCOMPARE(AlarmSvc()->AlarmCheck(none, ""), int(SVC_ERR_INVALID_PARAMETER));
    }

    void theSharedAlarmSettingsNeedAlarmConfiguration()
    {
        // Starts at -1, a value the 0 or 1 setting below never takes, so an unchanged -1 means
        // that no notification came. It is atomic because the callback can run on a service thread
        // while the test reads it.
        struct SoundSink : IObserver<int>
        {
            std::atomic<int> last{-1};
            void OnNotify(int* p) override { last = *p; }
        } sound;
        QCOMPARE(AlarmSvc()->AlarmSoundAttachEvent(&sound), 0);
        CAlarmParam param;
        QCOMPARE(AlarmSvc()->GetSysConfig(SYS_CFG_ALARM, &param), 0);
        param.nSoundOn = param.nSoundOn ? 0 : 1;
        QCOMPARE(AlarmRelogin("operator"), 0);
        QCOMPARE(AlarmSvc()->SetSysConfig(SYS_CFG_ALARM, &param), int(SVC_ERR_NO_DEVICE_PERMISSION));
        QCOMPARE(AlarmSvc()->ResetSysConfig(SYS_CFG_ALARM), int(SVC_ERR_NO_DEVICE_PERMISSION));
        // A notification could still be on its way, so the check that none came waits until the
        // service is idle.
        QVERIFY(SimControl::WaitIdle(15000));
        QCOMPARE(sound.last.load(), -1);
        QCOMPARE(AlarmRelogin("admin"), 0);
        QCOMPARE(AlarmSvc()->SetSysConfig(SYS_CFG_ALARM, &param), 0);
        QTRY_COMPARE(sound.last.load(), param.nSoundOn);
        SVC_VERIFY(AlarmSvc()->AlarmSoundDetachEvent(&sound));
    }

    void typeGroupsAndSubTypes()
    {
        std::list<long long> types;
        QCOMPARE(AlarmSvc()->GetAlarmType(ALARM_GROUP_ALARM_INPUT, types), 0);
        QCOMPARE(types, (std::list<long long>{601, 602}));
        QCOMPARE(AlarmSvc()->GetAlarmType(ALARM_GROUP_VIDEO_CHANNEL, types), 0);
        QCOMPARE(int(types.size()), 8);
        std::string name;
        QCOMPARE(AlarmSvc()->AlarmGetSubTypeName(1, name), 0);
        QCOMPARE(name, std::string("Smoke Detector"));
        QCOMPARE(AlarmSvc()->AlarmGetSubTypeName(-1, name), int(SVC_ERR_OBJECT_NOT_FOUND));
    }

    void aCameraReadsAsItsDeviceUnderItsOwnId()
    {
        CDeviceBean dev;
        const long long chn = TestEnv::ChannelId(cloudRecorder, 0, 1);
        QCOMPARE(AlarmSvc()->DevGetElement(chn, dev), 0);
        QCOMPARE(dev.lDevId, chn);
        QCOMPARE(dev.strName, std::string("Cloud-Cam 01"));
        QCOMPARE(dev.nDevType, 36865);
        QCOMPARE(AlarmSvc()->DevGetElement(TestEnv::ChannelId(cloudRecorder, 0, 9), dev), int(SVC_ERR_OBJECT_NOT_FOUND));
    }

    void mailIsWrittenIntoTheOutbox()
    {
        CEmailLetter letter;
        // The letter names no sender or recipient; the addresses checked below come from the
        // site's own mail account.
        letter.strSubject = "Alarm Mail\r\nBcc: intruder@evil.example";
        letter.strContent = "Alarm Source: &lt;script&gt;";
        QCOMPARE(AlarmSvc()->SendMail(letter), 0);
        const std::vector<std::string> outbox = SimControl::Outbox();
        QCOMPARE(int(outbox.size()), 1);
        const QByteArray eml = ReadLetterFile(outbox.front());
        // Cut before the blank line, so the last header has no CRLF after it; Content-Type is
        // therefore matched without one. A Date header that comes first has none before it, hence
        // the second form of that check.
        const QByteArray head = eml.left(eml.indexOf("\r\n\r\n"));
        QVERIFY(head.contains("From: alarms@alarms.example\r\n"));
        QVERIFY(head.contains("To: duty@alarms.example, chief@alarms.example\r\n"));
        QVERIFY(head.contains("\r\nDate: ") || head.startsWith("Date: "));
        QVERIFY(head.contains("MIME-Version: 1.0\r\n"));
        QVERIFY(head.contains("Content-Type: text/html; charset=UTF-8"));
        // The subject cannot add a header line of its own.
        QVERIFY(!head.contains("\r\nBcc:"));
        // The subject goes out as a Base64 encoded word, which turns its CR and LF into ordinary
        // letters, so they cannot end the header line.
        QVERIFY(head.contains("Subject: =?UTF-8?B?"));
        QVERIFY(LetterBody(eml).contains("<body>Alarm Source: &lt;script&gt;</body>"));
    }

    // The client's alarm letter goes out for every level that heard the
    // alarm, once per alarm whose linkage mails, with its own subject, text
    // and no picture of anybody's choosing; a letter of one's own through
    // the site's account needs the settings right.
    void alarmLettersGoOutForWhoeverHeardTheAlarm_data()
    {
        QTest::addColumn<QString>("user");
        // The levels of this site's users: an administrator and operators.
        QTest::newRow("admin") << "admin";
        QTest::newRow("operator") << "operator";
    }
    void alarmLettersGoOutForWhoeverHeardTheAlarm()
    {
        QFETCH(QString, user);
        QCOMPARE(AlarmRelogin(user.toStdString()), 0);
        const long long gateCam = TestEnv::ChannelId(gate, 0, 1);
        const long long id = SimControl::InjectAlarm(ALARM_TYPE_MOTION_START, gateCam, 1);
        QVERIFY(id > 0);
        QVERIFY(SimControl::WaitAlarms(15000));
        // Events can come after the wait for alarms has ended, so this is polled. It matches the
        // alarm id as well as the type, so the mail event of another alarm does not count.
        const auto mailAsked = [this, id] {
            for (const AlarmSink::Event& e : sink.Events())
                if (e.type == SVC_EVENT_ALARM_MAIL && e.alarm.lAlarmId == id)
                    return true;
            return false;
        };
        QTRY_VERIFY(mailAsked());
        CEmailLetter letter;
        letter.strSubject = "Alarm Mail";
        letter.strContent = "Alarm Source: Gate<br>Alarm Level: Level 1";
        // Nothing is owed for another alarm, nor for a record of that number.
        QCOMPARE(AlarmSvc()->SendAlarmMail(MAIL_SOURCE_ALARM, id + 1, letter), int(SVC_ERR_OBJECT_NOT_FOUND));
        QCOMPARE(AlarmSvc()->SendAlarmMail(MAIL_SOURCE_FACE_RECORD, id, letter), int(SVC_ERR_OBJECT_NOT_FOUND));
        // Not the alarm letter: a subject, markup or a picture of the caller's.
        CEmailLetter forged = letter;
        // Each forged letter starts from the accepted one and changes a single field, so the code
        // tells which part was refused. None of them uses up the alarm's one letter, as the true
        // one still goes out below.
        forged.strSubject = "Invoice";
        QCOMPARE(AlarmSvc()->SendAlarmMail(MAIL_SOURCE_ALARM, id, forged), int(SVC_ERR_INVALID_PARAMETER));
        forged = letter;
        forged.strContent = "<a href=\"http://x.invalid\">Open</a>";
        QCOMPARE(AlarmSvc()->SendAlarmMail(MAIL_SOURCE_ALARM, id, forged), int(SVC_ERR_INVALID_PARAMETER));
        forged = letter;
        forged.strPicPath1 = Svc::Store::Instance().Path().toStdString();
        QCOMPARE(AlarmSvc()->SendAlarmMail(MAIL_SOURCE_ALARM, id, forged), int(SVC_ERR_OBJECT_NOT_FOUND));
        QVERIFY(SimControl::Outbox().empty());

        QCOMPARE(AlarmSvc()->SendAlarmMail(MAIL_SOURCE_ALARM, id, letter), 0);
        QCOMPARE(int(SimControl::Outbox().size()), 1);
        QVERIFY(LetterBody(ReadLetterFile(SimControl::Outbox().front())).contains("Alarm Source: Gate<br>Alarm Level: Level 1"));
        // Once per alarm.
        QCOMPARE(AlarmSvc()->SendAlarmMail(MAIL_SOURCE_ALARM, id, letter), int(SVC_ERR_OBJECT_NOT_FOUND));

        const bool settingsRight = AlarmSvc()->SessionQueryUserPermission(USER_PERM_SYSTEM_CONFIG) != 0;
        CEmailLetter own;
        own.strSubject = "Anything";
        own.strContent = "Any text";
        QCOMPARE(AlarmSvc()->SendMail(own), settingsRight ? 0 : int(SVC_ERR_NO_DEVICE_PERMISSION));
        // The alarm letter is already in the outbox; a letter of one's own makes two for the
        // administrator and leaves one for the operator.
        QCOMPARE(int(SimControl::Outbox().size()), settingsRight ? 2 : 1);
        QCOMPARE(user == QLatin1String("operator"), !settingsRight);

        // What one session heard is not the next one's to mail.
        const long long later = SimControl::InjectAlarm(ALARM_TYPE_MOTION_START, gateCam, 1);
        QVERIFY(SimControl::WaitAlarms(15000));
        QCOMPARE(AlarmRelogin(user.toStdString()), 0);
        QCOMPARE(AlarmSvc()->SendAlarmMail(MAIL_SOURCE_ALARM, later, letter), int(SVC_ERR_OBJECT_NOT_FOUND));
    }

    void mailARealServerWouldRefuseIsRefused_data()
    {
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("sender");
        QTest::addColumn<QString>("recipient");
        QTest::addColumn<int>("code");
        QTest::newRow("no server") << ""
                                   << "a@b.example"
                                   << "c@d.example" << int(SVC_ERR_SMTP_CONNECT_FAILED);
        QTest::newRow("no sender") << "smtp.example"
                                   << ""
                                   << "c@d.example" << int(SVC_ERR_SMTP_CONNECT_FAILED);
        QTest::newRow("no recipient") << "smtp.example"
                                      << "a@b.example"
                                      << "" << int(SVC_ERR_SMTP_SEND_FAILED);
        QTest::newRow("folded recipient") << "smtp.example"
                                          << "a@b.example"
                                          << "c@d.example\r\nBcc: e@f.example" << int(SVC_ERR_SMTP_SEND_FAILED);
    }
    void mailARealServerWouldRefuseIsRefused()
    {
        QFETCH(QString, server);
        QFETCH(QString, sender);
        QFETCH(QString, recipient);
        QFETCH(int, code);
        // This overload takes the account from the caller, not from the site's settings. Just the
        // first recipient is set, so an empty one leaves the letter with nobody to go to.
        CEmailParam account;
        account.strSmtpServer = server.toStdString();
        account.strSender = sender.toStdString();
        account.strRecipient1 = recipient.toStdString();
        CEmailLetter letter;
        letter.strSubject = "Test";
        QCOMPARE(AlarmSvc()->SendMail(account, letter), code);
        QVERIFY(SimControl::Outbox().empty());
    }
};

CORVANE_TEST(TestAlarmService)
#include "tst_alarms.moc"
