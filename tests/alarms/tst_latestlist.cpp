/*
 * Feeds simulated alarms to the latest-alarm list and checks what the user sees and may do. An
 * injected alarm first enters PendingList(), and a refresh then moves it to DisplayedList() and
 * the model. Tests therefore wait for the service, wait for the pending count, and then either
 * wait for the refresh or call OnRefreshAllDelay() themselves. Each test starts from a fresh
 * service, an admin login and a fixed clock, which makes counts and times exact. Answers to modal
 * dialogs and menus are queued before the action that opens them, since that action blocks.
 */
#include "testcodes.h"
#include "alarmtest.h"
#include "tablecells.h"
#include "testcodes.h"
#include "testenv.h"
#include "testmain.h"

#include "alarms/alarmconfig_subtype.h"
#include "alarms/alarmrecord_confirmdlg.h"
#include "alarms/alarmrecord_latest.h"
#include "alarms/alarmrecord_model.h"
#include "alarms/alarmrecordform.h"
#include "core/style_sheet.h"
#include "framework/treemodel.h"
#include "video/widgetform.h"
#include "video/video_play.h"
#include "video/video_playbackmgr.h"
#include "video/videoplaydlg.h"
#include "widgets/custombasecombobox.h"
#include "widgets/custombtn.h"
#include "widgets/customcheck.h"
#include "widgets/customedit.h"

#include "SimControl.h"
#include "SvcConfigIds.h"
#include "SvcResult.h"

#include <QtGui/QContextMenuEvent>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>

using namespace AlarmTest;

namespace {

const long long kLatestListClock = 1767258000; // 2026-01-01 09:00:00 UTC

// Switches the user within a test. A failed logout is returned as it is and no login is tried; 0
// means that both steps worked.
int Relogin(const char* szUser)
{
    if (const int rc = Svc()->SessionLogout(); rc != 0)
        return rc;
    return TestEnv::Login(szUser);
}

// A user's double-click: press and release, then the double-click.
void DoubleClickRow(AlarmRecordLatest& latest, int nRow)
{
    // visualRect() gives viewport coordinates, so the clicks must go to the viewport and not to
    // the view. The row has to be visible, as a hidden one has an empty rectangle.
    const QPoint at = latest.View()->visualRect(latest.Model()->index(nRow, 1)).center();
    QTest::mouseClick(latest.View()->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(latest.View()->viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

} // namespace

// The latest-alarm list on the simulated site: what the service pushes
// reaches it, at most 300, newest first, one refresh a second while shown;
// acknowledgement under permission 34; the local type filter; the shared
// alarm sound; the video preview of an alarm's source.
class TestLatestList : public QObject
{
    Q_OBJECT
private:
    // Both device ids are looked up again in init() for every test, after the service has been set
    // up anew.
    long long cloud = 0;
    long long gate = 0;

private slots:
    void init()
    {
        QCOMPARE(TestEnv::FreshService("alarms"), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
        SimControl::SetClock(kLatestListClock);
        // Lets alarms raised by the start itself pass before a test begins; otherwise they could
        // slip into the small exact counts checked below.
        QVERIFY(SimControl::WaitAlarms(5000));
        cloud = DeviceId("Cloud Recorder");
        gate = DeviceId("Gate <script>alert(1)</script>");
    }
    void cleanup()
    {
        // The permission granted in one test and the fixed clock must not reach the next one. This
        // runs even when a check has failed halfway.
        SimControl::ClearPermissionOverrides();
        SimControl::SetClock(0);
    }

    void aStormReachesTheListNewestFirstAndCapped()
    {
        AlarmRecordForm page;
        AlarmRecordLatest* latest = page.LatestList();
        page.InitPage();
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        // Attached after the page is shown, so that resets caused by opening the page are not
        // counted.
        QSignalSpy resets(latest->Model(), &QAbstractItemModel::modelReset);
        // The storm has to bring at least 300 alarms, or the waits for 300 below can never be met.
        SimControl::AlarmStorm(100, 4);
        SimControl::AdvanceClock(4);
        QVERIFY(SimControl::WaitAlarms(10000));
        // The pending list is already cut to 300 on arrival. The displayed list follows with the
        // next refresh, at most one a second, hence the separate wait of 3 seconds.
        QTRY_COMPARE(latest->PendingList().size(), 300);
        QTRY_COMPARE_WITH_TIMEOUT(latest->DisplayedList().size(), 300, 3000);
        // The whole burst: one refresh (and the sort that follows it).
        QCOMPARE(resets.count(), 1);
        const QList<CAlarmBean>& shown = latest->DisplayedList();
        // Equal times are allowed, since many alarms of a storm share a second. The strict
        // comparison of the first and last id below rules out a list that merely holds equal
        // times.
        for (int i = 1; i < shown.size(); ++i)
            QVERIFY(shown.at(i - 1).strAlarmTime >= shown.at(i).strAlarmTime);
        QVERIFY(shown.first().lAlarmId > shown.last().lAlarmId);
    }

    void alarmsArrivingWhileHiddenShowAtOnce()
    {
        AlarmRecordLatest latest;
        latest.ResetList();
        QVERIFY(SimControl::InjectAlarm(ALARM_TYPE_MOTION_START, ChannelId(cloud, 0, 1), 1) > 0);
        QVERIFY(SimControl::InjectAlarm(ALARM_TYPE_MOTION_START, ChannelId(cloud, 0, 2), 1) > 0);
        QVERIFY(SimControl::WaitAlarms(5000));
        QTRY_COMPARE(latest.PendingList().size(), 2);
        // While the list is hidden, alarms are collected but no refresh is scheduled for them.
        QVERIFY(!latest.IsRefreshPending());
        latest.show();
        // Checked without a wait: show() itself has to bring the two pending alarms into the list,
        // not a later timer.
        QCOMPARE(latest.DisplayedList().size(), 2);
        QCOMPARE(latest.Model()->rowCount(), 2);
    }

    // On a narrow page the type is still read whole.
    void theTypeIsReadWholeOnANarrowPage()
    {
        AlarmRecordLatest latest;
        latest.ResetList();
        latest.resize(640, 400);
        latest.show();
        QVERIFY(QTest::qWaitForWindowExposed(&latest));
        QVERIFY(SimControl::InjectAlarm(ALARM_TYPE_MOTION_START, ChannelId(cloud, 0, 1), 1) > 0);
        QVERIFY(SimControl::WaitAlarms(5000));
        QTRY_COMPARE_WITH_TIMEOUT(latest.Model()->rowCount(), 1, 5000);
        const QString type = latest.Model()->index(0, ALarmRecordModelEx::ColType).data(ModelEx::kTextRole).toString();
        QCOMPARE(type, QStringLiteral("Motion Detection Started"));
        // Measured with the view's own font, so the demand follows whatever font the machine has
        // instead of a fixed pixel width.
        const int needed = QFontMetrics(latest.View()->font()).horizontalAdvance(type);
        QTRY_VERIFY(latest.View()->columnWidth(ALarmRecordModelEx::ColType) >= needed);
        // Narrower again, from 640 to 480, with the alarm already shown: the column must hold its
        // width on a resize as well as on a refresh.
        latest.resize(480, 400);
        QTRY_VERIFY(latest.View()->columnWidth(ALarmRecordModelEx::ColType) >= needed);
    }

    void levelButtonsAndSelectAll()
    {
        AlarmRecordLatest latest;
        latest.ResetList();
        QVERIFY(latest.SelectAllCheck()->IsChecked());
        latest.SelectAllCheck()->SetChecked(false);
        // The signal is emitted by hand after the state is set, so that the list's handler runs as
        // it would after a real click and empties the level set.
        emit latest.SelectAllCheck()->clicked();
        QVERIFY(latest.Model()->levelSet.isEmpty());
        for (QPushButton* btn : latest.LevelButtons())
            btn->click();
        // Every button was off, so one click each turns all five levels on, and the last one must
        // bring the "select all" check back. Levels count from 0 here but from 1 on the buttons:
        // index 2 is "Level 3".
        QCOMPARE(latest.Model()->levelSet, (QSet<int>{0, 1, 2, 3, 4}));
        QVERIFY(latest.SelectAllCheck()->IsChecked());
        // The name, or in a narrow font its elided form with the name as tool tip.
        QPushButton* level3 = latest.LevelButtons().at(2);
        QVERIFY(level3->text() == QStringLiteral("Level 3") || level3->toolTip() == QStringLiteral("Level 3"));
    }

    void acknowledgingRemovesExactlyTheCheckedAlarms()
    {
        Notes notes;
        AlarmRecordLatest latest;
        latest.ResetList();
        latest.show();
        QVERIFY(latest.AcknowledgeButton()->isEnabled());
        // Nothing checked: asked to choose.
        latest.AcknowledgeButton()->click();
        QTRY_COMPARE(notes.texts, QStringList{QStringLiteral("Please select at least one record.")});
        QList<long long> ids;
        for (int i = 1; i <= 3; ++i)
            ids << SimControl::InjectAlarm(ALARM_TYPE_MOTION_START, ChannelId(cloud, 0, 1), 1);
        QVERIFY(SimControl::WaitAlarms(5000));
        QTRY_COMPARE(latest.PendingList().size(), 3);
        // Runs the refresh at once instead of waiting for its timer, so the three alarms have rows
        // that can be checked.
        latest.OnRefreshAllDelay();
        // The first and third are checked and the middle one is not, so removing a whole range or
        // the wrong row would show up.
        latest.Model()->SetChecked({ids[0], ids[2]});
        QString user;
        // Queued before the button is pressed, because the click returns after the dialog has
        // closed. The user name is copied out since the dialog is gone by the time it is compared.
        AnswerModal<AlarmRecordConfirmDlg>([&](AlarmRecordConfirmDlg* dlg) {
            user = dlg->UserEdit()->text();
            dlg->RemarksEdit()->setPlainText(QStringLiteral("Seen on camera"));
            dlg->findChild<QPushButton*>(QStringLiteral("okBtn"))->click();
        });
        latest.AcknowledgeButton()->click();
        QCOMPARE(user, QStringLiteral("admin"));
        QCOMPARE(latest.DisplayedList().size(), 1);
        QCOMPARE(latest.DisplayedList().first().lAlarmId, ids[1]);
        // The checks must go together with the acknowledged rows, or the next acknowledgement
        // would send their ids again.
        QVERIFY(latest.Model()->Checked().isEmpty());
        // Stored: a second acknowledgement of the same alarm changes nothing.
        std::list<long long> again = {ids[0]};
        // Returns 0 even though the alarm is already acknowledged: repeating it is accepted, not
        // reported as an error.
        QCOMPARE(Svc()->AlarmCheck(again, "again"), 0);
    }

    void aRefusedAcknowledgementKeepsTheDialogOpen()
    {
        Notes notes;
        AlarmRecordConfirmDlg dlg;
        // The id belongs to no alarm raised in this test, so the service has something to refuse.
        dlg.SetAlarmIds({12345});
        dlg.RemarksEdit()->setPlainText(QStringLiteral("kept"));
        AnswerModal<AlarmRecordConfirmDlg>([&](AlarmRecordConfirmDlg* open) {
            open->findChild<QPushButton*>(QStringLiteral("okBtn"))->click();
            // Looks again 50 ms after OK, when the refusal has been handled: the dialog must still
            // be open with its text. Cancel then ends it, as exec() below would otherwise never
            // return. With the dialog as its context, the timer is dropped if the dialog is
            // destroyed first.
            QTimer::singleShot(50, open, [open] {
                QVERIFY(open->isVisible());
                QCOMPARE(open->RemarksEdit()->toPlainText(), QStringLiteral("kept"));
                open->findChild<QPushButton*>(QStringLiteral("cancleBtn"))->click();
            });
        });
        QCOMPARE(dlg.exec(), int(QDialog::Rejected));
        QTRY_VERIFY(!notes.texts.isEmpty());
    }

    void withoutPermission34NothingIsAcknowledged()
    {
        Notes notes;
        // Raised while admin is logged in and kept out of the list; its id serves for the direct
        // call to the service further down.
        const long long id = SimControl::InjectAlarm(ALARM_TYPE_MOTION_START, ChannelId(cloud, 0, 1), 1);
        // The first alarm reaches its observers before the list exists, or a
        // busy machine delivers it late into the list and it counts twice.
        QVERIFY(SimControl::WaitAlarms(5000));
        QCoreApplication::sendPostedEvents();
        QCOMPARE(Relogin("operator"), 0);
        AlarmRecordLatest latest;
        latest.ResetList();
        latest.show();
        QVERIFY(QTest::qWaitForWindowExposed(&latest));
        QVERIFY(!latest.AcknowledgeButton()->isEnabled());
        QVERIFY(SimControl::InjectAlarm(ALARM_TYPE_MOTION_START, ChannelId(cloud, 0, 2), 1) > 0);
        QVERIFY(SimControl::WaitAlarms(5000));
        // One and not two: the list was created after the first alarm had been delivered, so it
        // holds just the second.
        QTRY_COMPARE(latest.PendingList().size(), 1);
        latest.OnRefreshAllDelay();
        // The acknowledge button is disabled, but a double-click takes another path and has to
        // check the permission itself.
        DoubleClickRow(latest, 0);
        QTRY_VERIFY(notes.texts.contains(QStringLiteral("You do not have permission for this operation.")));
        QCOMPARE(latest.DisplayedList().size(), 1);
        // The service refuses as well, whatever the client offers.
        std::list<long long> ids = {id};
        QCOMPARE(Svc()->AlarmCheck(ids, ""), int(SVC_ERR_NO_DEVICE_PERMISSION));
        // Granted the permission, the double-click acknowledges.
        SimControl::SetPermissionOverride(USER_PERM_ALARM_ACK, true);
        // Set up only now, because the earlier double-click must not open a dialog at all.
        AnswerModal<AlarmRecordConfirmDlg>(
            [](AlarmRecordConfirmDlg* dlg) { dlg->findChild<QPushButton*>(QStringLiteral("okBtn"))->click(); });
        DoubleClickRow(latest, 0);
        QTRY_COMPARE(latest.DisplayedList().size(), 0);
    }

    void theTypeFilterIsLocalToTheList()
    {
        AlarmRecordLatest latest;
        latest.ResetList();
        QCOMPARE(latest.TypeEdit()->text(), QStringLiteral("All"));
        std::list<long long> panelBefore;
        // Taken before the dialog is used, to show later that choosing types here writes nothing
        // to the service.
        SVC_VERIFY(Svc()->GetAlarmType(ALARM_GROUP_ALARM_PANEL, panelBefore));
        // Keep two types, unchecking the rest under "All".
        AnswerModal<AlarmConfigSubType>([](AlarmConfigSubType* dlg) {
            QCOMPARE(dlg->MainTypeCombo()->currentData().toInt(), int(ALARM_MAIN_ALL));
            dlg->Model()->SetCheckedIdList({}, TREE_NODE_ALARM_TYPE);
            dlg->Model()->SetCheckedIdList({18, 19}, TREE_NODE_ALARM_TYPE);
            dlg->findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
        });
        latest.findChild<QPushButton*>(QStringLiteral("BtnAlarmType"))->click();
        QCOMPARE(latest.SelectedTypes().size(), 2);
        // The field shows the names of types 18 and 19, joined by a comma without a space.
        QCOMPARE(latest.TypeEdit()->text(), QStringLiteral("Device Online,Device Offline"));
        QCOMPARE(latest.Model()->typeSet, (QSet<int>{18, 19}));
        // The service's type lists, shared by every user, stay as they were.
        std::list<long long> panelAfter;
        SVC_VERIFY(Svc()->GetAlarmType(ALARM_GROUP_ALARM_PANEL, panelAfter));
        QCOMPARE(panelAfter, panelBefore);
        // Only those types show.
        QVERIFY(SimControl::InjectAlarm(ALARM_TYPE_MOTION_START, ChannelId(cloud, 0, 1), 1) > 0);
        QVERIFY(SimControl::InjectAlarm(ALARM_TYPE_DEVICE_OFFLINE, cloud, 1) > 0);
        QVERIFY(SimControl::WaitAlarms(5000));
        // Both alarms are taken in although one type is filtered out. The filter hides rows and
        // does not drop alarms, so the hidden row still counts in the model.
        QTRY_COMPARE(latest.PendingList().size(), 2);
        latest.OnRefreshAllDelay();
        // The newest alarm is on top: the offline alarm has row 0 and the motion alarm row 1.
        QVERIFY(latest.View()->isRowHidden(1)); // motion, the older one
        QVERIFY(!latest.View()->isRowHidden(0));
    }

    void theSoundSwitchNeedsAlarmConfiguration()
    {
        Notes notes;
        QCOMPARE(Relogin("operator"), 0);
        AlarmRecordLatest latest;
        const bool before = latest.IsSoundOn();
        latest.SoundButton()->click();
        QTRY_VERIFY(!notes.texts.isEmpty());
        // Without this wait the next check would prove little, as the state could look unchanged
        // just because the request had not been answered yet.
        QVERIFY(SimControl::WaitIdle(5000));
        QCOMPARE(latest.IsSoundOn(), before);
        QCOMPARE(Relogin("admin"), 0);
        latest.SoundButton()->click();
        QTRY_COMPARE(latest.IsSoundOn(), !before);
        // The style must follow the new state: if the sound was on before, the button now wears
        // the "off" style, and the other way round.
        QTRY_COMPARE(latest.SoundButton()->styleSheet(), StyleSheet::GetInstance()->GetStyle(before ? STYLE_SOUND_OFF_BUTTON : STYLE_SOUND_ON_BUTTON));
    }

    void thePreviewPlaysTheRecordingsAroundTheAlarm()
    {
        CAlarmParam param;
        // Read first and written back below, so that just the two playback times change and the
        // other alarm settings stay.
        QCOMPARE(Svc()->GetSysConfig(SYS_CFG_ALARM, &param), 0);
        param.nPlaybackBefore = 10;
        param.nPlaybackAfter = 20;
        QCOMPARE(Svc()->SetSysConfig(SYS_CFG_ALARM, &param), 0);
        AlarmRecordLatest latest;
        latest.ResetList();
        latest.resize(1000, 500);
        latest.show();
        // A camera of the cloud recorder plays back; the gate camera is live.
        QVERIFY(SimControl::InjectAlarm(ALARM_TYPE_MOTION_START, ChannelId(gate, 0, 1), 1) > 0);
        // Puts a minute between the two alarms, so their order is certain: the cloud camera is row
        // 0, the gate camera row 1.
        SimControl::AdvanceClock(60);
        const long long cam = ChannelId(cloud, 0, 1);
        QVERIFY(SimControl::InjectAlarm(ALARM_TYPE_MOTION_START, cam, 1) > 0);
        QVERIFY(SimControl::WaitAlarms(5000));
        QTRY_COMPARE(latest.PendingList().size(), 2);
        latest.OnRefreshAllDelay();
        // Taken as a copy, so it stays valid when the list refreshes again.
        const CAlarmBean alarm = latest.DisplayedList().first();
        QCOMPARE(alarm.lSourceId, cam);
        ALarmRecordModelEx* model = latest.Model();
        model->openPreviewSlot(0);
        QCOMPARE(model->PreviewWindows().size(), 1);
        // The windows are kept by source id. value() gives null for an unknown id, which is why
        // the check follows before the form is used.
        WidgetForm* form = model->PreviewWindows().value(cam);
        QVERIFY(form);
        QCOMPARE(form->GetTitle(), QStringLiteral("Cloud-Cam 01"));
        // A reference into the preview window's player, so it must be used before hide() closes
        // the window at the end.
        const QPair<CRecordBean, RECORD_LIST>& played = form->GetVideoPlayDlg()->GetPlay()->GetPlaybackMgr()->GetPlayRecord();
        // The recordings are stamped on the recorder's own clock.
        CDevTimeCfg clock;
        QCOMPARE(Svc()->DevGetTimeCfg(cam, clock), 0);
        // The alarm came at the start time plus 60 seconds, 09:01:00 UTC. With a recorder offset
        // of 60 minutes, for example, its clock shows 10:01:00. That date and time is then read as
        // local time of the machine running the test, which gives the stamp the recordings carry.
        const QDateTime wall = QDateTime::fromSecsSinceEpoch(kLatestListClock + 60, Qt::OffsetFromUTC, clock.nTimeZoneMinutes * 60);
        const N_TIME_T stamp = static_cast<N_TIME_T>(QDateTime(wall.date(), wall.time(), Qt::LocalTime).toSecsSinceEpoch());
        // 10 seconds before and 20 after, as set above: a window of 30 seconds around the stamp.
        QCOMPARE(played.first.nBeginTime, stamp - 10);
        QCOMPARE(played.first.nEndTime, stamp + 20);
        // The same source again: the same window.
        model->openPreviewSlot(0);
        QCOMPARE(model->PreviewWindows().size(), 1);
        // Another source: a live window of its own.
        model->openPreviewSlot(1);
        // Two windows for three calls: row 0 was opened twice and shares one.
        QCOMPARE(model->PreviewWindows().size(), 2);
        QVERIFY(model->PreviewWindows().value(ChannelId(gate, 0, 1))->GetVideoPlayDlg()->GetPlay()->IsLive());
        // Hiding the list closes them all.
        latest.hide();
        QCOMPARE(model->PreviewWindows().size(), 0);
    }

    // By keys: the Menu key on a row opens its Preview, Enter acknowledges it
    // as a double click does; a screen reader hears each cell as shown, the
    // painted Preview button by its name.
    void theListByKeysAndReadAloud()
    {
        AlarmRecordLatest latest;
        latest.ResetList();
        latest.resize(1000, 500);
        latest.show();
        // Key events and focus depend on an active window, so the test waits for that before it
        // sends any.
        QApplication::setActiveWindow(&latest);
        QVERIFY(QTest::qWaitForWindowActive(&latest));
        const long long cam = ChannelId(cloud, 0, 1);
        QVERIFY(SimControl::InjectAlarm(ALARM_TYPE_MOTION_START, cam, 1) > 0);
        QVERIFY(SimControl::WaitAlarms(5000));
        QTRY_VERIFY(!latest.PendingList().isEmpty());
        latest.OnRefreshAllDelay();
        ALarmRecordModelEx* model = latest.Model();
        QVERIFY(model->rowCount() > 0);
        // Compares what is shown in each cell with what a screen reader would get. The Preview
        // cell is painted and has no text of its own, so the lambda supplies the expected word for
        // rows whose UserRole value is true, and nothing for the rest.
        const QStringList unread = TableCells::Unread(latest.View(), {{ALarmRecordModelEx::ColPreview, [&](int r) {
                                                                           // clang-format off
            return model->index(r, ALarmRecordModelEx::ColPreview).data(Qt::UserRole).toBool() ? QStringLiteral("Preview") : QString();
        }}});
        // clang-format on
        QVERIFY2(unread.isEmpty(), qPrintable(unread.join(QLatin1Char('\n'))));

        latest.View()->setFocus(Qt::TabFocusReason);
        latest.View()->setCurrentIndex(model->index(0, 1));
        QVERIFY(model->index(0, ALarmRecordModelEx::ColPreview).data(Qt::UserRole).toBool());
        // Queued before the menu key is sent, because the menu holds up the sending call until it
        // closes. If no popup is open, nothing is pressed, and the count of preview windows below
        // fails.
        QTimer::singleShot(0, [] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                menu->setActiveAction(menu->actions().first());
                QTest::keyClick(menu, Qt::Key_Return);
            }
        });
        // Sent with the Keyboard reason, as the Menu key does, at the centre of the current row so
        // that the menu belongs to that alarm.
        QContextMenuEvent keyMenu(QContextMenuEvent::Keyboard, latest.View()->visualRect(model->index(0, 1)).center());
        QApplication::sendEvent(latest.View(), &keyMenu);
        QCOMPARE(model->PreviewWindows().size(), 1);
        latest.hide();
        QCOMPARE(model->PreviewWindows().size(), 0);
        latest.show();

        // Remembered after the list was hidden and shown again, so the last check measures the one
        // alarm that Enter removes.
        const int shown = latest.DisplayedList().size();
        latest.View()->setFocus(Qt::TabFocusReason);
        latest.View()->setCurrentIndex(model->index(0, 1));
        AnswerModal<AlarmRecordConfirmDlg>(
            [](AlarmRecordConfirmDlg* dlg) { dlg->findChild<QPushButton*>(QStringLiteral("okBtn"))->click(); });
        // Enter acts on the current row set above and must open the same dialog as a double-click,
        // already answered by the queued lambda.
        QTest::keyClick(latest.View(), Qt::Key_Return);
        QTRY_COMPARE(latest.DisplayedList().size(), shown - 1);
    }

    void previewOfAnOfflineSourceSaysSo()
    {
        Notes notes;
        AlarmRecordLatest latest;
        latest.ResetList();
        latest.show();
        QVERIFY(SimControl::InjectAlarm(ALARM_TYPE_MOTION_START, ChannelId(gate, 0, 1), 1) > 0);
        QVERIFY(SimControl::WaitAlarms(5000));
        // Set after the alarm is raised, so that the alarm comes from a device that was still
        // online. The change of status may add an alarm of its own.
        QCOMPARE(SimControl::SetDeviceStatus(gate, SVC_ERR_DISCONNECTED), 0);
        QTRY_VERIFY(!latest.PendingList().isEmpty());
        latest.OnRefreshAllDelay();
        // Counted from the end, since newer alarms stand above it: with two rows it is row 1, with
        // one it is row 0.
        const int row = latest.DisplayedList().size() - 1; // the motion alarm, oldest
        latest.Model()->openPreviewSlot(row);
        QTRY_VERIFY(notes.texts.contains(QStringLiteral("The device is offline.")));
        // The refusal must leave no window behind, not even an empty one.
        QVERIFY(latest.Model()->PreviewWindows().isEmpty());
    }

    void aNewLoginEmptiesTheList()
    {
        AlarmRecordForm page;
        page.LatestList()->ResetList();
        page.show();
        QVERIFY(SimControl::InjectAlarm(ALARM_TYPE_MOTION_START, ChannelId(cloud, 0, 1), 1) > 0);
        QVERIFY(SimControl::WaitAlarms(5000));
        QTRY_COMPARE(page.LatestList()->PendingList().size(), 1);
        // Every level is switched off first. Otherwise the five levels checked at the end could
        // simply be the ones the list began with.
        page.LatestList()->SelectAllCheck()->SetChecked(false);
        emit page.LatestList()->SelectAllCheck()->clicked();
        // Stands for a new login: it has to empty the alarms, return to the first tab and switch
        // all five levels on again. The results are compared at once, so none of this may be left
        // to a timer.
        page.InitPage();
        QCOMPARE(page.CurrentTab(), 0);
        QVERIFY(page.LatestList()->PendingList().isEmpty());
        QCOMPARE(page.LatestList()->Model()->levelSet.size(), 5);
    }
};

CORVANE_TEST(TestLatestList)
#include "tst_latestlist.moc"
