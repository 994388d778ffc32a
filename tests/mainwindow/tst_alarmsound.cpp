/*
 * Drives PlaySoundHandle with an output that just notes file names, and checks how Frame completes
 * a sound text and how a file is chosen by alarm kind. A test writes configuration 200 through
 * SetSound, calls OnPlayAlarmSound and reads the queue at once; the event loop, run by the QTRY
 * macros, then plays the items, and the timeline and m_played tell what happened. The
 * configuration stays in the service between tests, so a test that depends on it sets it first.
 * The output is put in place before the first test and taken away after the last.
 */
#include "testenv.h"
#include "testmain.h"

#include "widgets/pop_info.h"
#include "mainwindow/frame.h"
#include "mainwindow/playsoundhandle.h"
#include "core/sound_output.h"

#include "ServiceManager.h"
#include "SimControl.h"

#include <QtTest/QtTest>

#include <memory>

namespace {

// Changes four sound settings and leaves the rest as stored, which is why the record is read
// before it is written. Mode 0 queues the file, mode 1 the text. The player takes the values when
// an alarm arrives, so this must run before OnPlayAlarmSound; a later call does not touch items
// already queued.
void SetSound(int on, int mode, int repeat, const char* file = "alarm.wav")
{
    CAlarmParam param;
    QCOMPARE(CServiceManager::GetInstance()->GetSysConfig(200, &param), 0);
    param.nSoundOn = on;
    param.nSoundMode = mode;
    param.nRepeatCount = repeat;
    param.strSoundFile = file;
    QCOMPARE(CServiceManager::GetInstance()->SetSysConfig(200, &param), 0);
}

using Step = PlaySoundHandle::Step;

} // namespace

// Sound texts completed from the alarm, and the player's queue and timeline:
// configuration 200 decides what is queued; items play their repeat count
// with a pause between plays and leave the queue when spent.
class TestAlarmSound : public QObject
{
    Q_OBJECT
private:
    // File names handed to the test output, in the order of the plays. The output set in
    // initTestCase writes here.
    QStringList m_played;

private slots:
    void initTestCase()
    {
        QCOMPARE(TestEnv::FreshService("workspace"), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
        // Short intervals keep the tests quick, while the timeline counts in nominal time: the
        // repeat test expects exactly 0, 2000 and 4000 there.
        PlaySoundHandle::SetIntervalsForTest(5, 5);
        // An output whose sounds are shorter than a poll.
        PlaySoundHandle::SetOutputForTest([this](const QString& file) { m_played << file; }, [] { return true; });
    }
    // The output captures this object and writes to m_played, so it has to go before the object
    // does.
    void cleanupTestCase() { PlaySoundHandle::SetOutputForTest(nullptr, nullptr); }
    void init() { m_played.clear(); }

    void placeholdersAreFramedByBlanks_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("result");
        // A value brings one blank on either side and the text's own blanks stay. So two stand
        // before NVR (one of the text, one of the value) and three between NVR and Motion.
        QTest::newRow("spacing") << "Alarm ${1} ${4}"
                                 << "Alarm  NVR   Motion ";
        QTest::newRow("all five") << "${0}${1}${2}${3}${4}"
                                  << " HQ  NVR  Cam 1  12:00  Motion ";
        QTest::newRow("twice") << "${1}-${1}"
                               << " NVR - NVR ";
        QTest::newRow("other digit kept") << "${5} ${9}"
                                          << "${5} ${9}";
        QTest::newRow("blank inside kept") << "${ 1}"
                                           << "${ 1}";
    }
    void placeholdersAreFramedByBlanks()
    {
        QFETCH(QString, text);
        QFETCH(QString, result);
        const QString time = QStringLiteral("12:00");
        // After the text, the arguments fill ${4}, ${0}, ${1}, ${3} and ${2} in that order, not by
        // number. The row with all five placeholders shows it when two of them are swapped.
        QCOMPARE(Frame::ComposeSoundText(text, QStringLiteral("Motion"), QStringLiteral("HQ"), QStringLiteral("NVR"), time,
                                         QStringLiteral("Cam 1")),
                 result);
    }

    void aFileItemPlaysItsRepeatsASecondApart()
    {
        SetSound(1, 0, 3);
        PlaySoundHandle player;
        player.OnPlayAlarmSound(QStringLiteral("ignored in file mode"));
        QCOMPARE(player.Queue().size(), 1);
        QVERIFY(player.Queue().first().bFile);
        QTRY_VERIFY(player.Queue().isEmpty());
        // Three plays start at 0, 2000 and 4000 and the drop comes at 6000: the last play, too,
        // has its full interval before the item leaves the queue.
        const QList<Step>& t = player.Timeline();
        QCOMPARE(t.size(), 4);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(t[i].eKind, Step::Play);
            QCOMPARE(t[i].nMs, 2000 * i);
        }
        QCOMPARE(t[3].eKind, Step::Drop);
        QCOMPARE(t[3].nMs, 6000);
        QCOMPARE(m_played, (QStringList{"alarm.wav", "alarm.wav", "alarm.wav"}));
    }

    // Each alarm kind sounds its own file from the alarm settings; a kind
    // without one, or no kind, sounds the common file.
    void eachKindSoundsItsOwnFile_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("file");
        QTest::newRow("motion") << int(ALARM_TYPE_MOTION_START) << "motion.wav";
        QTest::newRow("tampering") << int(ALARM_TYPE_TAMPERING_START) << "tamper.wav";
        QTest::newRow("alarm input") << int(ALARM_TYPE_ALARM_INPUT_START) << "alarm.wav";
        QTest::newRow("device offline") << int(ALARM_TYPE_DEVICE_OFFLINE) << "offline.wav";
        QTest::newRow("other") << int(ALARM_TYPE_FAN_FAILURE) << "other.wav";
        QTest::newRow("no kind") << -1 << "alarm.wav";
    }
    void eachKindSoundsItsOwnFile()
    {
        QFETCH(int, type);
        QFETCH(QString, file);
        // KindSoundFile works on the record alone, so nothing is stored in the service. No file is
        // set here for alarm inputs, which is why that row expects the common alarm.wav, as the
        // row with kind -1 does.
        CAlarmParam param;
        param.strSoundFile = "alarm.wav";
        param.strMotionSound = "motion.wav";
        param.strTamperingSound = "tamper.wav";
        param.strDeviceOfflineSound = "offline.wav";
        param.strOtherSound = "other.wav";
        QCOMPARE(PlaySoundHandle::KindSoundFile(param, type), file);
    }

    void textItemsLeaveTheQueueOnceSpent()
    {
        SetSound(1, 1, 1);
        PlaySoundHandle player;
        player.OnPlayAlarmSound(QStringLiteral("Alarm one"));
        player.OnPlayAlarmSound(QStringLiteral("Alarm two"));
        // Both are still there: an item leaves the queue from the event loop, which has not run
        // since the calls.
        QCOMPARE(player.Queue().size(), 2);
        QVERIFY(!player.Queue().first().bFile);
        QCOMPARE(player.Queue().first().strText, QStringLiteral("Alarm one"));
        // Both play, one after the other: the first text does not block the queue.
        QTRY_VERIFY(player.Queue().isEmpty());
        QStringList texts;
        // The timeline holds Drop steps as well, so the plays are picked out.
        for (const Step& s : player.Timeline())
            if (s.eKind == Step::Play)
                texts << s.strText;
        QCOMPARE(texts, (QStringList{QStringLiteral("Alarm one"), QStringLiteral("Alarm two")}));
    }

    void whatIsQueued_data()
    {
        QTest::addColumn<int>("on");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("queued");
        QTest::addColumn<bool>("file");
        QTest::newRow("sound off") << 0 << 1 << "Alarm" << 0 << false;
        QTest::newRow("text mode, empty text: the file") << 1 << 1 << "" << 1 << true;
        QTest::newRow("text mode") << 1 << 1 << "Alarm" << 1 << false;
        QTest::newRow("file mode") << 1 << 0 << "Alarm" << 1 << true;
    }
    void whatIsQueued()
    {
        QFETCH(int, on);
        QFETCH(int, mode);
        QFETCH(QString, text);
        QFETCH(int, queued);
        QFETCH(bool, file);
        SetSound(on, mode, 5);
        PlaySoundHandle player;
        player.OnPlayAlarmSound(text);
        QCOMPARE(player.Queue().size(), queued);
        // With nothing queued there is no first item to look at, and the row's file value does not
        // count.
        if (queued) {
            QCOMPARE(player.Queue().first().bFile, file);
            QCOMPARE(player.Queue().first().nPlaysLeft, 4); // the first play has begun
        }
    }

    void itemsQueuedWhilePlayingWaitAndKeepTheirOwnRepeatCount()
    {
        SetSound(1, 0, 3);
        PlaySoundHandle player;
        player.OnPlayAlarmSound(QString());
        SetSound(1, 0, 1, "second.wav");
        player.OnPlayAlarmSound(QString());
        SetSound(0, 0, 1); // switched off: what is queued still plays
        player.OnPlayAlarmSound(QString());
        // Three alarms but two items: the third came with the sound off. The second item still has
        // its one play because it waits for the first to finish its three.
        QCOMPARE(player.Queue().size(), 2);
        QCOMPARE(player.Queue()[1].nPlaysLeft, 1);
        QTRY_VERIFY(player.Queue().isEmpty());
        QCOMPARE(m_played, (QStringList{"alarm.wav", "alarm.wav", "alarm.wav", "second.wav"}));
    }

    void destroyingAPlayingPlayerEndsCleanly()
    {
        // Ten repeats leave plays outstanding when the player is deleted after the first one.
        SetSound(1, 0, 10);
        auto* player = new PlaySoundHandle;
        player->OnPlayAlarmSound(QString());
        QTRY_VERIFY(!m_played.isEmpty());
        delete player; // queue, timer and sound go with it
    }

    // The real output comes from the sound module beside the client's
    // library, loaded at the first sound.
    void theSoundModuleGivesAnOutput()
    {
        // The caller owns what Create returns. The test checks that an output is made and plays
        // nothing.
        std::unique_ptr<SoundOutput> output(SoundModule::Create(TestEnv::DataDir() + QStringLiteral("alarm.wav")));
        QVERIFY(output);
    }

    void aConfigurationThatCannotBeReadSaysSo()
    {
        QStringList shown;
        auto conn = connect(PopInfo::GetInstance(), &PopInfo::already_show_msg, this, [&](PopMsg& msg) { shown << msg.strText; });
        PopInfo::GetInstance()->SetIntervalForTest(5);
        QWidget host;
        PopInfo::GetInstance()->pMainFrame = &host;
        // The failure hits the next GetSysConfig, so it is armed right before the alarm that reads
        // the configuration; another read in between would use it up.
        SimControl::FailNext("GetSysConfig", 1001);
        PlaySoundHandle player;
        player.OnPlayAlarmSound(QStringLiteral("Alarm"));
        QVERIFY(player.Queue().isEmpty());
        QTRY_COMPARE(shown.size(), 1);
        // The connection writes to a local list and pMainFrame points to a local widget, so both
        // are undone before these go out of scope.
        disconnect(conn);
        PopInfo::GetInstance()->pMainFrame = nullptr;
    }
};

CORVANE_TEST(TestAlarmSound)
#include "tst_alarmsound.moc"
