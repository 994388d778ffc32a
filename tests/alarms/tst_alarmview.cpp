/*
 * Sends alarms with their linked channels to the alarm-triggered view and checks what it lists,
 * plays and shows. Most tests raise the event themselves, while the first lets the simulated
 * service apply its stored linkage. An alarm is listed when its event arrives, but its video
 * starts only at a later refresh, so Deliver() waits for both and Report() for neither. Play times
 * are counted in ticks, which a test either steps by hand with TickForTest() or leaves to the
 * view's own timer. The service and the login are shared by the whole class, but each test builds
 * its own view.
 */
#include "alarmtest.h"
#include "testevents.h"
#include "testenv.h"
#include "testmain.h"

#include "alarms/alarmviewwidget.h"
#include "framework/tableviewex.h"
#include "video/livevideomanager.h"
#include "framework/modelex.h"
#include "video/video_play.h"
#include "widgets/customcheck.h"

#include "SimControl.h"
#include "SvcResult.h"
#include "testwait.h"

#include <QtGui/QFontMetrics>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QDialog>
#include <QtCore/QTimer>

using namespace AlarmTest;

namespace {

// Gives one action per play time, on the device's channels from 1 upwards: {10, 20, 20} plays
// channel 1 for 10 ticks and channels 2 and 3 for 20.
QList<CLinkLiveBean> Actions(long long lDevId, const QList<int>& listTime)
{
    QList<CLinkLiveBean> list;
    for (int i = 0; i < listTime.size(); ++i) {
        CLinkLiveBean a;
        a.lChnId = ChannelId(lDevId, 0, i + 1);
        a.nPlayTime = listTime.at(i);
        list << a;
    }
    return list;
}

} // namespace

// The alarm-triggered view: alarms of event 42 listed once each (at most
// 300), their linked channels played (at most 64) each for its play time,
// follow and layout locks, the way to the map, full screen.
class TestAlarmView : public QObject
{
    Q_OBJECT
private:
    // Both device ids are looked up by name in initTestCase(), once the service is running, and
    // stay 0 until then.
    long long wall = 0;
    long long cloud = 0;

    // Reports event 42 as the service raises it.
    void Report(AlarmViewWidget& view, const CAlarmBean& alarm, const QList<CLinkLiveBean>& listAction)
    {
        // The event carries the addresses of these locals as plain integers, and they are gone
        // when Report() returns. A handler therefore has to copy what it needs before Raise()
        // comes back.
        std::list<CLinkLiveBean> actions(listAction.begin(), listAction.end());
        CAlarmBean copy = alarm;
        CEventBean event(42, reinterpret_cast<long long>(&copy), reinterpret_cast<long long>(&actions), 0);
        QVERIFY(TestEvents::Raise(EVENT_GROUP_ALARM_LIVE, event));
    }
    // Reported and refreshed.
    void Deliver(AlarmViewWidget& view, const CAlarmBean& alarm, const QList<CLinkLiveBean>& listAction)
    {
        Report(view, alarm, listAction);
        // The action count alone would already match for an alarm without actions, so the list is
        // checked as well. The last condition waits out the delayed refresh that starts the video.
        QTRY_VERIFY_WITH_TIMEOUT(view.ActionsOf(alarm.lAlarmId).size() == listAction.size() && !view.Alarms().isEmpty()
                                     && !view.IsRefreshPending(),
                                 15000);
    }
    // Playing or starting to; a stop reaches the window's thread a moment later.
    bool PanePlays(AlarmViewWidget& view, int nPane)
    {
        // A pane the grid does not have counts as not playing.
        VideoPlay* pane = view.VideoGrid()->GetPane(nPane);
        return pane && pane->GetPlayStatus().nPlayType != 0;
    }

private slots:
    void initTestCase()
    {
        QCOMPARE(TestEnv::FreshService("alarms"), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
        wall = DeviceId("Camera Wall NVR");
        cloud = DeviceId("Cloud Recorder");
    }

    void theStoredLinkageOpensTheViewAndPlaysAtMost64Channels()
    {
        AlarmViewWidget view(5);
        // The spy has to be in place before the alarm is injected, or an early signal would be
        // missed.
        QSignalSpy shown(&view, &AlarmViewWidget::show_alarm_view);
        view.show();
        // The site links intrusion on the wall's first camera to 70 cameras.
        const long long id = SimControl::InjectAlarm(ALARM_TYPE_INTRUSION, ChannelId(wall, 0, 1), 0);
        // An id this large shows up any 32-bit step on its way: cut short, it would find no
        // actions in ActionsOf() below.
        QVERIFY(id > (1LL << 32));
        QVERIFY(SimControl::WaitAlarms(5000));
        QTRY_COMPARE(shown.count(), 1);
        QTRY_COMPARE(view.Alarms().size(), 1);
        // The alarm keeps all 70 linked channels. The limit applies only to playing, so channels
        // 65 to 70 are not started.
        QCOMPARE(view.ActionsOf(id).size(), 70);
        QTRY_COMPARE(view.PlayedChannels().size(), 64);
        QCOMPARE(view.PlayedChannels().first(), ChannelId(wall, 0, 1));
        QCOMPARE(view.PlayedChannels().last(), ChannelId(wall, 0, 64));
        QCOMPARE(view.VideoGrid()->GetCurLayout(), int(VIDEO_LAYOUT_64));
        QCOMPARE(view.CurrentAlarm().lAlarmId, id);
        QVERIFY(view.IsTimerRunning());
        // The table lists what is played, 64 rows, and not the 70 linked channels.
        QCOMPARE(view.ChannelTable()->model()->rowCount(), 64);
        QCOMPARE(view.ChannelTable()->model()->index(63, 1).data(ModelEx::kTextRole).toString(), QStringLiteral("Wall-Cam 64"));
        // The names came with the plan: painting the table never waits on the service.
        SimControl::FailNext("GetChnInfo", SVC_ERR_SERVER_BUSY, 1000);
        QCOMPARE(view.ChannelTable()->model()->index(0, 1).data(ModelEx::kTextRole).toString(), QStringLiteral("Wall-Cam 01"));
        QCOMPARE(view.ChannelTable()->model()->index(63, 1).data(ModelEx::kTextRole).toString(), QStringLiteral("Wall-Cam 64"));
        // Later tests use the same service, so failures not yet used up must not stay armed.
        SimControl::ClearFaults();
    }

    // The alarm types read whole in their column ("Cross Line Detection",
    // not "Cross Line D"); the source and time columns keep their widths.
    void alarmTypesReadWhole()
    {
        // At its own size: as a window it is cut to the test's 800 x 600
        // screen, where its tables scroll sideways.
        QWidget host;
        host.resize(1160, 680);
        // The view is declared after its parent, so it is destroyed first and takes itself off the
        // host's children; the other way round, the host would delete an object on the stack.
        AlarmViewWidget view(5, &host, Qt::Widget);
        view.resize(host.size());
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        Deliver(view, MakeAlarm(31, 905, 1, "2026-01-01 08:00:00", ChannelId(wall, 0, 1)), Actions(wall, {30}));
        Deliver(view, MakeAlarm(32, 904, 1, "2026-01-01 08:00:01", ChannelId(wall, 0, 2)), Actions(wall, {30}));
        TableViewEx* table = view.AlarmTable();
        QCOMPARE(table->model()->rowCount(), 2);
        const QFontMetrics metrics(table->font());
        for (int row = 0; row < 2; ++row) {
            const QString type = table->model()->index(row, 1).data(ModelEx::kTextRole).toString();
            // Either text may be in either row; the check only makes sure that the widths below
            // are measured on the full names.
            QVERIFY(type == QLatin1String("Cross Line Detection") || type == QLatin1String("Intrusion Detection"));
            // The text's width plus 20 pixels has to fit the column, and a failure names the type
            // that did not.
            QVERIFY2(20 + metrics.horizontalAdvance(type) <= table->columnWidth(1), qPrintable(type));
        }
        // The first column is held to exactly 150, while the time column may be wider.
        QCOMPARE(table->columnWidth(0), 150);
        QVERIFY(table->columnWidth(2) >= 150);
        // All three fit the side: no scrolling sideways to read the time.
        QTRY_VERIFY(!table->horizontalScrollBar()->isVisible());
        view.VideoGrid()->OnCloseAllInThread();
    }

    void panesStopWhenTheirPlayTimeRunsOut()
    {
        AlarmViewWidget view(5);
        view.show();
        Deliver(view, MakeAlarm(11, ALARM_TYPE_MOTION_START, 1, "2026-01-01 08:00:00", ChannelId(wall, 0, 1)), Actions(wall, {10, 20, 20}));
        // Three channels take the four-pane layout, which leaves one pane empty.
        QCOMPARE(view.VideoGrid()->GetCurLayout(), int(VIDEO_LAYOUT_4));
        QTRY_VERIFY(PanePlays(view, 0) && PanePlays(view, 1) && PanePlays(view, 2));
        // Ten ticks use up pane 0's time and leave panes 1 and 2 with time to go.
        for (int tick = 1; tick <= 10; ++tick)
            view.TickForTest();
        QTRY_VERIFY(!PanePlays(view, 0));
        QVERIFY(PanePlays(view, 1) && PanePlays(view, 2));
        for (int tick = 11; tick <= 20; ++tick)
            view.TickForTest();
        QTRY_VERIFY(!PanePlays(view, 1) && !PanePlays(view, 2));
        QVERIFY(!view.IsTimerRunning());
        // When nothing plays any more the timer stops and the count goes back to 0, so the next
        // alarm starts its play times from the beginning.
        QCOMPARE(view.Tick(), 0);
    }

    // Opened under a dialog that holds the application (the operator is
    // answering it), the view keeps its linked video: the play times count
    // from when the dialog is gone, instead of running out unseen.
    void playTimesWaitWhileADialogHoldsTheView()
    {
        QWidget main;
        main.resize(800, 600);
        main.show();
        AlarmViewWidget view(5, &main, Qt::Dialog | Qt::FramelessWindowHint);
        // The view itself must not be modal, so that the dialog is what holds the application.
        view.setWindowModality(Qt::NonModal);
        QDialog dialog(&main);
        dialog.setModal(true);
        dialog.show();
        view.show();
        // The timer is watched directly because Tick() is expected to stay at 0 here and cannot
        // show that time has passed.
        auto* ticks = view.findChild<QTimer*>();
        QVERIFY(ticks);
        Deliver(view, MakeAlarm(41, ALARM_TYPE_MOTION_START, 1, "2026-01-01 08:00:00", ChannelId(wall, 0, 1)), Actions(wall, {2, 3}));
        QTRY_VERIFY(PanePlays(view, 0) && PanePlays(view, 1));
        QSignalSpy seconds(ticks, &QTimer::timeout);
        // Four timeouts are more than the longer play time of 3, so both panes would have stopped
        // by now if the count had not been held.
        QTRY_VERIFY_WITH_TIMEOUT(seconds.count() >= 4, 15000);
        QCOMPARE(view.Tick(), 0);
        QVERIFY(PanePlays(view, 0) && PanePlays(view, 1));

        dialog.close();
        // With play times of 2 and 3 counted from the closing, both panes end within the default
        // wait.
        QTRY_VERIFY(!PanePlays(view, 0) && !PanePlays(view, 1));
        QVERIFY(!view.IsTimerRunning());
    }

    // Hidden while a dialog held it, the view still hears the dialog go:
    // shown again after it, its play times count.
    void aViewHiddenUnderADialogCountsAgainOnceItIsGone()
    {
        QWidget main;
        main.resize(800, 600);
        main.show();
        AlarmViewWidget view(5, &main, Qt::Dialog | Qt::FramelessWindowHint);
        view.setWindowModality(Qt::NonModal);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QDialog dialog(&main);
        dialog.setModal(true);
        dialog.show();
        // The order matters: the dialog opens while the view is visible and closes while it is
        // hidden. A view that noticed dialogs only while visible would go on believing it is held.
        view.hide();
        dialog.close();
        view.show();
        Deliver(view, MakeAlarm(42, ALARM_TYPE_MOTION_START, 1, "2026-01-01 08:00:00", ChannelId(wall, 0, 1)), Actions(wall, {2, 3}));
        QTRY_VERIFY(PanePlays(view, 0) && PanePlays(view, 1));
        // No tick is made by hand here, so the panes stop only if the view's own timer counts
        // again.
        QTRY_VERIFY_WITH_TIMEOUT(!PanePlays(view, 0) && !PanePlays(view, 1), 15000);
    }

    void anAlarmIsListedOnceAndTheOldestGoesAt301()
    {
        AlarmViewWidget view(5);
        Report(view, MakeAlarm(1, ALARM_TYPE_MOTION_START, 1, "2026-01-01 08:00:00"), Actions(wall, {10}));
        // The same id comes again with two actions instead of one, so the number kept tells which
        // report won.
        Report(view, MakeAlarm(1, ALARM_TYPE_MOTION_START, 1, "2026-01-01 08:00:00"), Actions(wall, {10, 10}));
        QTRY_COMPARE(view.Alarms().size(), 1);
        QCoreApplication::sendPostedEvents(); // the second report too
        QCOMPARE(view.Alarms().size(), 1);
        QCOMPARE(view.ActionsOf(1).size(), 1); // the first report's actions
        // Ids 2 to 301 are 300 more alarms, 301 with the first, which is one over the limit.
        for (int i = 2; i <= 301; ++i)
            Report(view, MakeAlarm(i, ALARM_TYPE_MOTION_START, 1, "2026-01-01 08:00:00"), Actions(wall, {10}));
        // The newest alarm is listed first, so 301 at the front means the last report has been
        // handled.
        QTRY_COMPARE(view.Alarms().first().lAlarmId, 301LL);
        QCOMPARE(view.Alarms().size(), 300);
        QCOMPARE(view.Alarms().last().lAlarmId, 2LL);
        // The actions of a dropped alarm go with it.
        QVERIFY(view.ActionsOf(1).isEmpty());
    }

    void lockingTheLiveViewKeepsWhatPlays()
    {
        AlarmViewWidget view(5);
        view.show();
        Deliver(view, MakeAlarm(21, ALARM_TYPE_MOTION_START, 1, "2026-01-01 08:00:00"), Actions(wall, {30}));
        view.FollowLockCheck()->SetChecked(true);
        QVERIFY(!view.IsFollowing());
        // The lock also stops the count, so the locked video does not run out.
        QVERIFY(!view.IsTimerRunning());
        // These channels belong to another device, so they cannot be confused with the ones
        // already playing.
        Deliver(view, MakeAlarm(22, ALARM_TYPE_MOTION_START, 1, "2026-01-01 08:00:01"), Actions(cloud, {30, 30}));
        QCOMPARE(view.Alarms().size(), 2);
        QCOMPARE(view.CurrentAlarm().lAlarmId, 21LL);
        QCOMPARE(view.PlayedChannels(), (QList<CHN_ID>{ChannelId(wall, 0, 1)}));
        // Clicking the new alarm plays its channels.
        QTest::mouseClick(view.AlarmTable()->viewport(), Qt::LeftButton, Qt::NoModifier,
                          view.AlarmTable()->visualRect(view.AlarmTable()->model()->index(0, 0)).center());
        // Row 0 held alarm 22, the newest. A click picks an alarm even while the view is locked,
        // and nothing waits here, so it has to take effect at once.
        QCOMPARE(view.CurrentAlarm().lAlarmId, 22LL);
        QCOMPARE(view.PlayedChannels(), (QList<CHN_ID>{ChannelId(cloud, 0, 1), ChannelId(cloud, 0, 2)}));
    }

    void aLockedLayoutStays()
    {
        AlarmViewWidget view(5);
        view.show();
        // Locked before the alarm arrives, because the layout would otherwise be chosen to suit
        // the nine channels.
        view.LockLayoutCheck()->SetChecked(true);
        const int layout = view.VideoGrid()->GetCurLayout();
        Deliver(view, MakeAlarm(31, ALARM_TYPE_MOTION_START, 1, "2026-01-01 08:00:00"), Actions(wall, QVector<int>(9, 10).toList()));
        // All nine channels count as played, whatever the locked layout.
        QCOMPARE(view.PlayedChannels().size(), 9);
        QCOMPARE(view.VideoGrid()->GetCurLayout(), layout);
    }

    void withoutLinkVideoAlarmsAreOnlyListed()
    {
        AlarmViewWidget view(5);
        view.m_bLinkView = false;
        Report(view, MakeAlarm(41, ALARM_TYPE_MOTION_START, 1, "2026-01-01 08:00:00"), Actions(wall, {10}));
        QTRY_COMPARE(view.Alarms().size(), 1);
        // An empty channel list proves something only once the refresh delay is over. Checked at
        // once, it would also hold for a view just about to play.
        QVERIFY(TestWait::TimersArmedBefore(AlarmViewWidget::kRefreshMs));
        QVERIFY(view.PlayedChannels().isEmpty());
    }

    void locatingOnTheMap()
    {
        Notes notes;
        AlarmViewWidget view(5);
        QSignalSpy located(&view, &AlarmViewWidget::locate_chn_on_map);
        const CHN_ID chn = ChannelId(wall, 0, 7); // past 32 bits
        Deliver(view, MakeAlarm(51, ALARM_TYPE_MOTION_START, 1, "2026-01-01 08:00:00", chn), Actions(wall, {10}));
        view.MapButton()->click();
        QCOMPARE(located.count(), 1);
        QCOMPARE(located.first().first().value<CHN_ID>(), chn);
        // This alarm's source is the device itself and not a channel, so there is nothing to
        // locate: the signal count stays at 1 and a note appears.
        Deliver(view, MakeAlarm(52, ALARM_TYPE_DEVICE_OFFLINE, 1, "2026-01-01 08:00:01", wall), Actions(wall, {10}));
        view.MapButton()->click();
        QCOMPARE(located.count(), 1);
        QTRY_VERIFY(notes.texts.contains(QStringLiteral("Cannot locate device on map.")));
    }

    void escapeLeavesFullScreenForThePreviousGeometry()
    {
        AlarmViewWidget view(5);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        // Gives the window a position of its own before its geometry is recorded.
        view.move(40, 30);
        const QRect before = view.geometry();
        view.FullScreenButton()->click();
        QVERIFY(view.m_bFullScreen);
        QTest::keyClick(&view, Qt::Key_Escape);
        QVERIFY(!view.m_bFullScreen);
        // Waits, because the window system may apply the restored size a little later.
        QTRY_COMPARE(view.geometry().size(), before.size());
        // Escape otherwise does nothing.
        QTest::keyClick(&view, Qt::Key_Escape);
        QVERIFY(!view.m_bFullScreen);
    }

    void aNewLoginEmptiesTheView()
    {
        AlarmViewWidget view(5);
        view.show();
        Deliver(view, MakeAlarm(61, ALARM_TYPE_MOTION_START, 1, "2026-01-01 08:00:00"), Actions(wall, {10}));
        // Both locks are set so that the reset has something to release.
        view.LockLayoutCheck()->SetChecked(true);
        view.FollowLockCheck()->SetChecked(true);
        view.ResetView();
        QVERIFY(view.Alarms().isEmpty());
        QVERIFY(view.PlayedChannels().isEmpty());
        // An id of -1 means that no alarm is current.
        QCOMPARE(view.CurrentAlarm().lAlarmId, -1LL);
        QVERIFY(!view.LockLayoutCheck()->IsChecked());
        QVERIFY(!view.FollowLockCheck()->IsChecked());
        QVERIFY(view.IsFollowing());
        QCOMPARE(view.AlarmTable()->model()->rowCount(), 0);
        // isVisibleTo() asks whether the button itself is hidden inside the view, so the answer
        // does not depend on the window being on screen.
        QVERIFY(view.MapButton()->isVisibleTo(&view)); // administrators hold the map permissions
    }
};

CORVANE_TEST(TestAlarmView)
#include "tst_alarmview.moc"
