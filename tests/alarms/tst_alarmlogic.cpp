/*
 * Checks the lookups that turn alarm codes into texts and colours, and the decision functions
 * behind lists, previews, mail and playback, without showing a window. The first class logs in to
 * a service once, since some names come from it and rejected codes are read back from its log. The
 * second has no set-up of its own and feeds values built in each test straight to the functions,
 * comparing what they return or leave in the list.
 */
#include "alarmtest.h"
#include "testenv.h"
#include "testmain.h"

#include "alarms/alarmlogic.h"
#include "alarms/alarmrecordform.h"

using namespace AlarmTest;

// The alarm texts every page shows codes with.
class TestAlarmTexts : public QObject
{
    Q_OBJECT
private slots:
    // Runs once for the class, not per test; the tests below only look texts up, so they can share
    // one login.
    void initTestCase()
    {
        QCOMPARE(TestEnv::FreshService("alarms"), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
    }

    void typeNames_data()
    {
        QTest::addColumn<int>("type");
        // The LL suffixes in the rows are needed: Qt Test checks each value's type against its
        // column, and a plain int does not match qlonglong.
        QTest::addColumn<qlonglong>("subType");
        QTest::addColumn<QString>("name");
        QTest::newRow("9 shares a text") << 9 << -1LL << "Disk Abnormal";
        QTest::newRow("306 shares it too") << 306 << -1LL << "Disk Abnormal";
        QTest::newRow("motion") << 501 << -1LL << "Motion Detection Started";
        QTest::newRow("manual") << 1200 << -1LL << "Manual Alarm";
        QTest::newRow("panel, unnamed sub-type") << 701 << -1LL << "Alarm Control Panel";
        QTest::newRow("panel, named by the service") << 701 << 1LL << "Smoke Detector";
        // A sub-type without a name falls back to the text of its main type, as -1 does for 701,
        // while 20 has no text at all.
        QTest::newRow("door, unnamed sub-type") << 801 << 999LL << "Door Access Control";
        QTest::newRow("door, named by the service") << 801 << 100401LL << "Door Forced Open";
        QTest::newRow("20 is not a type") << 20 << -1LL << "";
    }
    void typeNames()
    {
        QFETCH(int, type);
        QFETCH(qlonglong, subType);
        QFETCH(QString, name);
        QCOMPARE(AlarmRecordForm::GetAlarmTypeName(0, type, subType), name);
    }

    void anInvalidTypeOrLevelIsLogged()
    {
        // The returned texts are ignored here; the calls are made for the log lines they leave.
        AlarmRecordForm::GetAlarmTypeName(0, 20, -1);
        AlarmRecordForm::GetAlarmLevelName(5);
        const QString log = TestEnv::ReadServiceLog();
        QVERIFY(log.contains(QStringLiteral("Invalid alarm type [20]")));
        QVERIFY(log.contains(QStringLiteral("Invalid alarm level [5]")));
    }

    // Levels count from 0 but are shown from 1, so 4 reads "Level 5". The rows 5 and -1 lie just
    // outside the range and give an empty name and white.
    void levels_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("colour");
        QTest::newRow("0") << 0 << "Level 1"
                           << "#f80000";
        QTest::newRow("2") << 2 << "Level 3"
                           << "#ffd739";
        QTest::newRow("4") << 4 << "Level 5"
                           << "#017dfe";
        QTest::newRow("5") << 5 << ""
                           << "#ffffff";
        QTest::newRow("-1") << -1 << ""
                            << "#ffffff";
    }
    void levels()
    {
        QFETCH(int, level);
        QFETCH(QString, name);
        QFETCH(QString, colour);
        QCOMPARE(AlarmRecordForm::GetAlarmLevelName(level), name);
        // QColor::name() returns lower-case "#rrggbb", so the expected colours must be written
        // that way.
        QCOMPARE(AlarmRecordForm::GetAlarmLevelColor(level).name(), colour);
    }

    void otherTexts()
    {
        QCOMPARE(AlarmRecordForm::GetAckStatusName(true), QStringLiteral("Acknowledged"));
        QCOMPARE(AlarmRecordForm::GetAckStatusName(false), QStringLiteral("Not Acknowledged"));
        QCOMPARE(AlarmRecordForm::GetAlarmGroupName(5005), QStringLiteral("Alarm Control Panel"));
        QCOMPARE(AlarmRecordForm::GetAlarmGroupName(4999), QString());
        QCOMPARE(AlarmRecordForm::GetEmergencyBellName(1), QStringLiteral("Emergency Bell (Type B)"));
        QCOMPARE(AlarmRecordForm::GetEmergencyBellName(2), QString());
    }
};

// The decisions of the alarm lists, previews, mail and triggered view.
class TestAlarmLogic : public QObject
{
    Q_OBJECT
private slots:
    // The pushes of 11 and 12 each drop the oldest record, ids 1 and 2, which leaves 12 down to 3.
    // The times are all equal, so the order comes from the pushes alone.
    void aListKeepsTheNewestFirstUpToItsCap()
    {
        QList<CAlarmBean> list;
        int dropped = 0;
        for (int i = 1; i <= 12; ++i)
            dropped += AlarmLogic::PushNewest(list, MakeAlarm(i, 501, 0, "2026-01-01 00:00:00"), 10);
        QCOMPARE(dropped, 2);
        QCOMPARE(list.size(), 10);
        QCOMPARE(list.first().lAlarmId, 12LL);
        QCOMPARE(list.last().lAlarmId, 3LL);
    }

    // Each id removes one record: the first 7 and the 9 go, the second 7 stays behind 8, and 42,
    // which matches nothing, is ignored.
    void removingIdsTakesTheFirstRecordOfEach()
    {
        QList<CAlarmBean> list = {MakeAlarm(7, 501, 0, ""), MakeAlarm(8, 501, 0, ""), MakeAlarm(7, 501, 0, ""), MakeAlarm(9, 501, 0, "")};
        AlarmLogic::RemoveIds(list, {7, 9, 42});
        QCOMPARE(list.size(), 2);
        QCOMPARE(list.at(0).lAlarmId, 8LL);
        QCOMPARE(list.at(1).lAlarmId, 7LL);
    }

    void typeFilterText()
    {
        QCOMPARE(AlarmLogic::TypeFilterText({501, 601}, 40), QStringLiteral("Motion Detection Started,Alarm Input Started"));
        // The second argument is the count at which a selection is complete: two types out of 2
        // read "All", out of 40 they are listed by name.
        QCOMPARE(AlarmLogic::TypeFilterText({501, 601}, 2), QStringLiteral("All"));
        QCOMPARE(AlarmLogic::TypeFilterText({}, 40), QString());
    }

    void previewSpanAndDevices()
    {
        // The second argument is taken off the alarm time and the third added: 1000 - 10 and 1000
        // + 20.
        const AlarmLogic::Span span = AlarmLogic::PreviewSpan(1000, 10, 20);
        QCOMPARE(span.nBegin, 990LL);
        QCOMPARE(span.nEnd, 1020LL);
        QVERIFY(AlarmLogic::UsesRecordedPreview(36865));
        QVERIFY(AlarmLogic::UsesRecordedPreview(36871));
        // Lies between two accepted codes, so the test must be on single values, not on a range.
        QVERIFY(!AlarmLogic::UsesRecordedPreview(36866));
        QVERIFY(!AlarmLogic::UsesRecordedPreview(0));
    }

    void previewPosition_data()
    {
        QTest::addColumn<QPoint>("cursor");
        QTest::addColumn<QPoint>("topLeft");
        // The view spans y 100..499 (bottom 499); windows are 405 x 305.
        QTest::newRow("fits") << QPoint(800, 150) << QPoint(800 - 405 - 48, 150);
        // 300 + 305 = 605 would pass the bottom at 499, so y becomes 194. In the row before, 150 +
        // 305 = 455 still fits and y stays at the cursor.
        QTest::newRow("reaches below: bottom meets the view's") << QPoint(800, 300) << QPoint(347, 499 - 305);
        QTest::newRow("above the view") << QPoint(800, 50) << QPoint(347, 100);
    }
    void previewPosition()
    {
        QFETCH(QPoint, cursor);
        QFETCH(QPoint, topLeft);
        // QRect takes width and height, and its bottom() is y + height - 1, hence 499 and not 500.
        QCOMPARE(AlarmLogic::PreviewPosition(cursor, QSize(405, 305), QRect(0, 100, 900, 400)), topLeft);
    }

    void viewClearOfPanel_data()
    {
        QTest::addColumn<QRect>("view");
        QTest::addColumn<QPoint>("topLeft");
        // A 1920 x 1050 free area; the panel spans y 820..1019 over the
        // main window's width, the view is 1160 x 680.
        QTest::newRow("centred: its bottom bar under the panel, moved up") << QRect(380, 185, 1160, 680) << QPoint(380, 820 - 680);
        // 100 + 680 = 780 ends above the panel's top at 820, whereas the centred view would reach
        // 865 and moves to y 140.
        QTest::newRow("clear of it already: stays") << QRect(380, 100, 1160, 680) << QPoint(380, 100);
        QTest::newRow("below the panel's top: moved up above it") << QRect(380, 900, 1160, 680) << QPoint(380, 140);
        // 820 - 900 = -80 would put the title out of reach, so y stops at the top of the free
        // area.
        QTest::newRow("taller than the room above: at the top") << QRect(380, 185, 1160, 900) << QPoint(380, 0);
        // Shifted right by 2000, the view starts at x 2380, past the panel's right edge at 1919.
        // Without horizontal overlap its y stays, although the heights overlap.
        QTest::newRow("beside the panel: stays") << QRect(380, 185, 1160, 680).translated(2000, 0) << QPoint(2380, 185);
    }
    void viewClearOfPanel()
    {
        QFETCH(QRect, view);
        QFETCH(QPoint, topLeft);
        QCOMPARE(AlarmLogic::ViewClearOfPanel(view, QRect(0, 820, 1920, 200), QRect(0, 0, 1920, 1050)), topLeft);
    }

    void alarmMailEscapesEveryValue()
    {
        CAlarmBean alarm = MakeAlarm(1, 501, 1, "2026-01-01 08:00:00");
        const CEmailLetter letter = AlarmLogic::AlarmMail(alarm, QStringLiteral("Gate <script>alert('x')</script> & Co"));
        QCOMPARE(letter.strSubject, std::string("Alarm Mail"));
        const QString body = QString::fromUtf8(letter.strContent.c_str());
        // Four lines need three separators, and none may follow the last line.
        QCOMPARE(body.count(QStringLiteral("<br>")), 3);
        QVERIFY(!body.endsWith(QStringLiteral("<br>")));
        QVERIFY(!body.contains(QStringLiteral("<script>")));
        QVERIFY(body.contains(QStringLiteral("Alarm Source: Gate &lt;script&gt;alert('x')&lt;/script&gt; &amp; Co")));
        QVERIFY(body.startsWith(QStringLiteral("Alarm Time: 2026-01-01 08:00:00<br>")));
        // The alarm was made with level 1, which is shown as "Level 2".
        QVERIFY(body.contains(QStringLiteral("Alarm Type: Motion Detection Started<br>Alarm Level: Level 2")));
    }

    void playPlanKeepsTheFirst64Channels()
    {
        QList<CLinkLiveBean> actions;
        for (int i = 0; i < 70; ++i) {
            CLinkLiveBean a;
            // Ids above 32 bits show that none is cut short on the way; the LL is needed because
            // an int cannot be shifted by 32.
            a.lChnId = (5LL << 32) + i;
            a.nPlayTime = i == 65 ? 999 : 10 + i;
            actions << a;
        }
        const AlarmLogic::PlayPlan plan = AlarmLogic::MakePlayPlan(actions, 64);
        QCOMPARE(plan.listChn.size(), 64);
        QCOMPARE(plan.listChn.last(), (5LL << 32) + 63);
        // Index 63 is the last one kept, and its time is 10 + 63 = 73.
        QCOMPARE(plan.nLongest, 73); // the 999 of action 66 is left out with it
        // With no actions there is no longest time, which is reported as -1.
        QCOMPARE(AlarmLogic::MakePlayPlan({}, 64).nLongest, -1);
    }

    // Returns the indexes of panes whose time equals the tick exactly. Tick 20 ends panes 1 and 2
    // together and does not list pane 0 again, which ended at 10.
    void panesEndingAtATick()
    {
        const QList<int> times = {10, 20, 20, 0};
        QCOMPARE(AlarmLogic::PanesEndingAt(times, 10), (QList<int>{0}));
        QCOMPARE(AlarmLogic::PanesEndingAt(times, 20), (QList<int>{1, 2}));
        QCOMPARE(AlarmLogic::PanesEndingAt(times, 15), QList<int>());
    }
};

// The moc include below is needed because the Q_OBJECT classes are declared in a .cpp file, and it
// must follow their definitions.
CORVANE_TEST(TestAlarmTexts)
CORVANE_TEST(TestAlarmLogic)
#include "tst_alarmlogic.moc"
