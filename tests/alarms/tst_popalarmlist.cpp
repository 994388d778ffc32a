/*
 * Drives the pop-up alarm list and the mail thread against the simulated service, whose clock,
 * alarms, faults and outbox are steered through SimControl. The first class starts each test on a
 * fresh service and a new login, injects alarms and waits until the list or the outbox shows them.
 * The second keeps one service for its whole run, so its tests measure the outbox against a count
 * taken at their start. Both set the mail pause through a static call that outlives a single
 * thread object, and both put it back to 0 in cleanup.
 */
#include "testcodes.h"
#include "alarmtest.h"
#include "testcodes.h"
#include "testenv.h"
#include "testmain.h"

#include "alarms/alarmrecord_model.h"
#include "alarms/popalarmlist.h"
#include "alarms/sendemailthread.h"

#include "SimControl.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>

using namespace AlarmTest;

namespace {

const long long kPopListClock = 1767258000; // 2026-01-01 09:00:00 UTC

QByteArray Letter(const std::string& strPath)
{
    // A file that can't be opened reads as an empty array, so the subject and body checks of the
    // callers then fail.
    QFile f(QString::fromStdString(strPath));
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

QByteArray DecodedBody(const QByteArray& letter)
{
    // The header ends at the first empty line, and the 4 skips its two CRLF pairs. Line breaks
    // inside the base64 text do no harm, since the decoder skips characters outside its alphabet.
    return QByteArray::fromBase64(letter.mid(letter.indexOf("\r\n\r\n") + 4));
}

// Subject and body both carry the number, so a test can read the sending order back from the
// written files.
CEmailLetter Numbered(int n)
{
    CEmailLetter letter;
    letter.strSubject = "Letter " + std::to_string(n);
    letter.strContent = "Body " + std::to_string(n);
    return letter;
}

// The subject line of a written letter (plain ASCII subjects only).
QByteArray Subject(const QByteArray& letter)
{
    // The 9 is the length of the searched text with its space. For "Subject: Letter 2" at the
    // start of a file, at is 9, the CRLF is found at 17, and the 8 characters between them are
    // "Letter 2".
    const int at = letter.indexOf("Subject: ") + 9;
    return letter.mid(at, letter.indexOf("\r\n", at) - at);
}

} // namespace

// The pop-up list of the main window: the ten newest alarms, a double-click
// towards the alarm records, and the alarm mail of every mail request.
class TestPopAlarmList : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        QCOMPARE(TestEnv::FreshService("alarms"), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
        SimControl::SetClock(kPopListClock);
        QVERIFY(SimControl::WaitAlarms(5000));
        // The pause is in milliseconds; 10 keeps the mail test from waiting out the normal gap
        // between letters.
        SendEmailThread::SetPauseForTest(10);
    }
    void cleanup()
    {
        SendEmailThread::SetPauseForTest(0);
        SimControl::SetClock(0);
    }

    void aStormLeavesTheTenNewest()
    {
        PopAlarmList list;
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        // The spy must exist before the storm. One reset after 100 alarms shows that the list
        // gathers them and refreshes once, not once per alarm.
        QSignalSpy resets(list.Model(), &QAbstractItemModel::modelReset);
        SimControl::AlarmStorm(100, 1);
        SimControl::AdvanceClock(1);
        QVERIFY(SimControl::WaitAlarms(10000));
        QTRY_COMPARE(list.PendingAlarms().size(), 10);
        // The shown rows follow the pending ones with a refresh in between; the limit of 3 seconds
        // is tighter than the 5 that QTRY_COMPARE allows by default.
        QTRY_COMPARE_WITH_TIMEOUT(list.Alarms().size(), 10, 3000);
        QCOMPARE(resets.count(), 1);
        QCOMPARE(list.Model()->rowCount(), 10);
        // Newest first is judged by id. The comparison is strict, so a duplicate alarm fails it
        // too.
        for (int i = 1; i < 10; ++i)
            QVERIFY(list.Alarms().at(i - 1).lAlarmId > list.Alarms().at(i).lAlarmId);
        // Clearing has to empty the pending alarms as well as the rows, or the next refresh could
        // bring the old ones back.
        list.ClearAlarms();
        QCOMPARE(list.Model()->rowCount(), 0);
        QVERIFY(list.PendingAlarms().isEmpty());
    }

    void alarmsArrivingWhileHiddenAreListedWhenShown()
    {
        PopAlarmList list;
        const long long cam = ChannelId(DeviceId("Camera Wall NVR"), 0, 5);
        QVERIFY(SimControl::InjectAlarm(ALARM_TYPE_MOTION_START, cam, 1) > 0);
        QVERIFY(SimControl::WaitAlarms(5000));
        QTRY_COMPARE(list.PendingAlarms().size(), 1);
        // While hidden, the list collects alarms but schedules no refresh. The row count right
        // after show() is compared without waiting, so show() itself must fill the model.
        QVERIFY(!list.IsRefreshPending());
        list.show();
        QCOMPARE(list.Model()->rowCount(), 1);
    }

    void aDoubleClickAsksForTheAlarmRecords()
    {
        PopAlarmList list;
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        QVERIFY(SimControl::InjectAlarm(ALARM_TYPE_MOTION_START, ChannelId(DeviceId("Camera Wall NVR"), 0, 1), 1) > 0);
        QVERIFY(SimControl::WaitAlarms(5000));
        QTRY_COMPARE(list.PendingAlarms().size(), 1);
        // The row has to be in the model before its rectangle is asked for, or the click would
        // have no cell to land on.
        QTRY_COMPARE(list.Model()->rowCount(), 1);
        QSignalSpy spy(&list, &PopAlarmList::showAlarmRecSig);
        const QPoint at = list.View()->visualRect(list.Model()->index(0, 1)).center();
        // The plain click comes first to show that it asks for nothing: both gestures together
        // must give exactly one signal.
        QTest::mouseClick(list.View()->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseDClick(list.View()->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QCOMPARE(spy.count(), 1);
        // Enter on the row does the same.
        list.View()->setCurrentIndex(list.Model()->index(0, 1));
        // Keys go to the view, mouse events to its viewport. The spy isn't cleared in between, so
        // this signal is the second.
        QTest::keyClick(list.View(), Qt::Key_Return);
        QCOMPARE(spy.count(), 2);
    }

    // Every level that hears the alarm sends its letter, operators too:
    // it is the linkage's letter, not one of the user's own.
    void aMailRequestBecomesAnEscapedLetterInTheOutbox_data()
    {
        QTest::addColumn<QString>("user");
        QTest::newRow("admin") << "admin";
        QTest::newRow("operator") << "operator";
    }
    void aMailRequestBecomesAnEscapedLetterInTheOutbox()
    {
        QFETCH(QString, user);
        // init() has logged in as admin, so that session ends before the user of this data row
        // logs in.
        SVC_VERIFY(CServiceManager::GetInstance()->SessionLogout());
        QCOMPARE(TestEnv::Login(user.toStdString()), 0);
        PopAlarmList list; // hidden: mail goes out all the same
        // The device name carries markup on purpose, as it ends up in the HTML body of the letter.
        const long long gateCam = ChannelId(DeviceId("Gate <script>alert(1)</script>"), 0, 1);
        QVERIFY(SimControl::InjectAlarm(ALARM_TYPE_MOTION_START, gateCam, 1) > 0);
        QVERIFY(SimControl::WaitAlarms(5000));
        QTRY_COMPARE(int(SimControl::Outbox().size()), 1);
        const QByteArray letter = Letter(SimControl::Outbox().front());
        QCOMPARE(Subject(letter), QByteArray("Alarm Mail"));
        const QByteArray body = DecodedBody(letter);
        QVERIFY(!body.contains("<script>"));
        QVERIFY(body.contains("Alarm Source: Gate &lt;script&gt;alert(1)&lt;/script&gt;<br>"));
        // The letter's own line breaks must survive the escaping: only the text put into it is
        // escaped.
        QCOMPARE(body.count("<br>"), 3);
        QVERIFY(body.contains("Alarm Type: Motion Detection Started<br>Alarm Level: Level 2"));
    }
};

// The mail thread: one letter a second in queue order, a bounded queue, and
// a stop that needs no force.
class TestMailQueue : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QCOMPARE(TestEnv::FreshService("alarms"), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
    }
    void cleanup() { SendEmailThread::SetPauseForTest(0); }

    void lettersGoOutInQueueOrder()
    {
        const size_t before = SimControl::Outbox().size();
        SendEmailThread::SetPauseForTest(5);
        // All ten letters are queued before the thread starts, so the order seen is that of the
        // queue and not of a race between adding and sending.
        SendEmailThread mail;
        for (int i = 1; i <= 10; ++i)
            mail.AddLetter(Numbered(i));
        mail.start();
        QTRY_COMPARE(SimControl::Outbox().size(), before + 10);
        const std::vector<std::string> outbox = SimControl::Outbox();
        // Letter i lies at before + i - 1: with 3 letters already there, letter 1 is at index 3.
        for (int i = 1; i <= 10; ++i)
            QCOMPARE(Subject(Letter(outbox.at(before + i - 1))), QByteArray("Letter ") + QByteArray::number(i));
    }

    void aFullQueueDropsItsOldestLetter()
    {
        SendEmailThread mail; // not started: the queue only fills
        for (int i = 1; i <= SendEmailThread::kMaxQueued + 5; ++i)
            mail.AddLetter(Numbered(i));
        // Each letter added to a full queue pushes one out, so five past the limit leave the queue
        // at kMaxQueued and the drop count at 5.
        QCOMPARE(mail.QueuedCount(), SendEmailThread::kMaxQueued);
        QCOMPARE(mail.DroppedCount(), 5);
        QVERIFY(TestEnv::ReadServiceLog().contains(QStringLiteral("Mail queue full")));
    }

    void aStopEndsTheLoopWithoutForce()
    {
        const size_t before = SimControl::Outbox().size();
        // Set before the start, so that the thread is held in a long pause once the first letter
        // is out.
        SendEmailThread::SetPauseForTest(60000);
        SendEmailThread mail;
        mail.start();
        mail.AddLetter(Numbered(1));
        mail.AddLetter(Numbered(2));
        QTRY_COMPARE(SimControl::Outbox().size(), before + 1);
        // Within its one-minute pause: the stop wakes it, the second letter stays unsent.
        QElapsedTimer t;
        t.start();
        mail.StopAndWait();
        QVERIFY(mail.isFinished());
        // A stop that waited out the pause would take about 60000 ms; staying under 5000 proves
        // that it was woken.
        QVERIFY2(t.elapsed() < 5000, QByteArray::number(t.elapsed()).constData());
        QCOMPARE(SimControl::Outbox().size(), before + 1);
    }

    void aFailedLetterIsNotSentAgain()
    {
        const size_t before = SimControl::Outbox().size();
        SendEmailThread::SetPauseForTest(5);
        // The fault is armed before the thread starts, so it strikes the first send, letter 1, and
        // letter 2 is the first to reach the outbox.
        SimControl::FailNext("SendMail", 2039);
        SendEmailThread mail;
        mail.AddLetter(Numbered(1));
        mail.AddLetter(Numbered(2));
        mail.start();
        QTRY_COMPARE(SimControl::Outbox().size(), before + 1);
        QCOMPARE(Subject(Letter(SimControl::Outbox().back())), QByteArray("Letter 2"));
        // A letter queued after it goes next: the failed one came not again before it.
        mail.AddLetter(Numbered(3));
        QTRY_COMPARE_WITH_TIMEOUT(SimControl::Outbox().size(), before + 2, 15000);
        QCOMPARE(Subject(Letter(SimControl::Outbox().back())), QByteArray("Letter 3"));
    }
};

CORVANE_TEST(TestPopAlarmList)
CORVANE_TEST(TestMailQueue)
#include "tst_popalarmlist.moc"
