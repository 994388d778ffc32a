/*
 * Drives the history tab and its table against alarms injected into the simulated service. Tests
 * of the form set its filters and read the condition that BuildQueryCond makes, or press the
 * search button and compare the records found. Tests of the table pass their own condition to
 * StartQuery and check paging, columns, check marks and acknowledgement. The simulated clock is
 * fixed while the form takes its dates from the real one, so a test that needs both must bring
 * them together, either by setting the range or by moving the clock. Cleanup undoes the clock, the
 * faults and the permission overrides.
 */
#include "alarmtest.h"
#include "keypress.h"
#include "tablecells.h"
#include "testcodes.h"
#include "testenv.h"
#include "testmain.h"

#include "alarms/alarmconfig_subtype.h"
#include "alarms/alarmhistory_model.h"
#include "alarms/alarmrecord_confirmdlg.h"
#include "alarms/alarmrecord_history.h"
#include "alarms/alarmrecord_historyrecordinfo.h"
#include "alarms/alarmrecord_latest.h"
#include "alarms/alarmrecord_level.h"
#include "alarms/alarmrecord_server.h"
#include "alarms/alarmrecordform.h"
#include "framework/commonpagewdt.h"
#include "widgets/custombasecombobox.h"
#include "widgets/custombtn.h"
#include "widgets/customcheck.h"
#include "widgets/customedit.h"
#include "widgets/cscopeselectwgt.h"

#include "SimControl.h"
#include "SvcResult.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtTest/QAbstractItemModelTester>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDateTimeEdit>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTreeWidget>

using namespace AlarmTest;

namespace {

// Alarms injected without moving the clock carry this time. The form's default range is the real
// current day, so a search through the form has to set its range around this value to find them.
const long long kHistoryClock = 1767258000; // 2026-01-01 09:00:00 UTC

// Every alarm the store holds, newest first.
CAlarmQueryCond EverythingCond()
{
    return CAlarmQueryCond();
}

// Packs each item into one number, field times 100 plus operator: field 5 with operator 3 gives
// 503, field 9 with operator 0 gives 900. The list's order is kept, so a comparison checks the
// order of the items as well.
QList<int> ItemFields(const CAlarmQueryCond& cond)
{
    QList<int> out;
    for (const CAlarmQueryCondItem& item : cond.listItem)
        out << item.nFieldId * 100 + item.nOperator;
    return out;
}

// Gives the first item of a field, or null if there is none. The time field has three items, of
// which this finds just the first. The pointer leads into cond and is good only while cond lives
// and its list keeps that item.
const CAlarmQueryCondItem* FindItem(const CAlarmQueryCond& cond, int nField)
{
    for (const CAlarmQueryCondItem& item : cond.listItem)
        if (item.nFieldId == nField)
            return &item;
    return nullptr;
}

// Changes the user of the running service without starting it afresh, so alarms and
// acknowledgements stay. A failed logout is returned at once and no login is tried; 0 means both
// worked.
int HistoryRelogin(const char* szUser)
{
    if (const int rc = Svc()->SessionLogout(); rc != 0)
        return rc;
    return TestEnv::Login(szUser);
}

} // namespace

// The "History Alarm" tab over the alarms the simulated site stored: the
// search form's condition, paging, details and acknowledgement, and the
// user filter by name.
class TestAlarmHistory : public QObject
{
    Q_OBJECT
private:
    // Looked up again before each test, because each one starts with a fresh service.
    long long cloud = 0;

private slots:
    void init()
    {
        QCOMPARE(TestEnv::FreshService("alarms"), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
        SimControl::SetClock(kHistoryClock);
        QVERIFY(SimControl::WaitAlarms(5000));
        cloud = DeviceId("Cloud Recorder");
    }
    void cleanup()
    {
        SimControl::ClearFaults();
        SimControl::ClearPermissionOverrides();
        SimControl::SetClock(0);
    }

    void thePageHoldsBothTabsAndStartsOverAtLogin()
    {
        AlarmRecordForm page;
        QCOMPARE(page.TabWidget()->count(), 2);
        QCOMPARE(page.TabWidget()->tabText(0), QStringLiteral("Latest Alarm"));
        QCOMPARE(page.TabWidget()->tabText(1), QStringLiteral("History Alarm"));
        // The server log is part of the page but has no tab here, in line with the two tabs
        // counted above.
        QVERIFY(page.ServerLog()->isHidden());
        QVERIFY(SimControl::InjectAlarm(ALARM_TYPE_MOTION_START, ChannelId(cloud, 0, 1), 1) > 0);
        AlarmRecordHistory* history = page.History();
        page.SetCurrentTab(1);
        history->SourceEdit()->setText(QStringLiteral("Cloud"));
        history->LevelFilter()->LevelButtons().at(0)->click();
        // An empty condition passes by the source and level just set in the form, so the injected
        // alarm is found and InitPage has rows to clear.
        CAlarmQueryCond cond;
        history->Table()->StartQuery(cond);
        QCOMPARE(history->Table()->Records().size(), 1);

        // Starting over has to reset the tab, the rows, the total and each filter, or the next
        // user would see the last one's search.
        page.InitPage();
        QCOMPARE(page.CurrentTab(), 0);
        QVERIFY(history->Table()->Records().isEmpty());
        QCOMPARE(history->Table()->Total(), 0u);
        QVERIFY(history->SourceEdit()->text().isEmpty());
        QVERIFY(history->LevelFilter()->IsAllSelected());
        QCOMPARE(history->TypeEdit()->text(), QStringLiteral("All"));
    }

    void aDefaultSearchSendsTheTypesAndTheDay()
    {
        AlarmRecordHistory history;
        history.ClearQuery();
        CAlarmQueryCond cond;
        history.BuildQueryCond(cond);
        // "All" types: no type item, so motion and alarm input alarms are in.
        QCOMPARE(ItemFields(cond), (QList<int>{503, 504, 507}));
        const QDate today = QDate::currentDate();
        auto it = cond.listItem.begin();
        // The times are sent as seconds in text, taken from local midnight and from 23:59:59 of
        // the same day.
        QCOMPARE(it->strValue, std::to_string(QDateTime(today, QTime(0, 0)).toTime_t()));
        QCOMPARE(std::next(it)->strValue, std::to_string(QDateTime(today, QTime(23, 59, 59)).toTime_t()));
        QCOMPARE(std::next(it, 2)->strValue, std::next(it)->strValue);

        // Each filter adds its item; no level at all is still a level item.
        history.SourceEdit()->setText(QStringLiteral("Gate%"));
        history.StatusCombo()->setCurrentIndex(1);
        // Every level starts out selected, so one click on each button leaves none.
        for (QPushButton* b : history.LevelFilter()->LevelButtons())
            b->click();
        CAlarmQueryCond narrowed;
        history.BuildQueryCond(narrowed);
        // The filters come before the times: source 705, status 900, level 809, then the three
        // time items.
        QCOMPARE(ItemFields(narrowed), (QList<int>{705, 900, 809, 503, 504, 507}));
        QCOMPARE(FindItem(narrowed, 7)->strValue, std::string("Gate%"));
        QCOMPARE(FindItem(narrowed, 9)->strValue, std::string("0"));
        // No level item means all levels, so a selection of none has to send an item with an empty
        // value. Left out, it would find everything instead of nothing.
        QCOMPARE(FindItem(narrowed, 8)->strValue, std::string());
    }

    void levelFilterTellsAllFromNone()
    {
        AlarmRecordLevel level;
        // Starts with other text, so an empty result shows that GetSelectedLevels overwrites what
        // it is given.
        QString text = QStringLiteral("x");
        level.GetSelectedLevels(text);
        QVERIFY(level.IsAllSelected());
        QVERIFY(text.isEmpty());
        level.LevelButtons().at(3)->click();
        level.GetSelectedLevels(text);
        QVERIFY(!level.IsAllSelected());
        // All and none both give an empty text; only a partial choice gives a list, counted from
        // 0. IsAllSelected is what tells the two apart.
        QCOMPARE(text, QStringLiteral("0,1,2,4"));
        level.LevelButtons().at(3)->click();
        QVERIFY(level.IsAllSelected());
        level.SelectAllCheck()->findChild<QCheckBox*>()->click();
        level.GetSelectedLevels(text);
        QVERIFY(!level.IsAllSelected());
        QVERIFY(text.isEmpty());
    }

    void anInvalidRangeIsRefused()
    {
        Notes notes;
        AlarmRecordHistory history;
        const QDateTime at(QDate::currentDate(), QTime(8, 0));
        // Begin and end are the same moment: the begin must be strictly earlier, so this is the
        // closest case that is still refused.
        history.TimeRange()->SetTimeRange(at, at);
        history.SearchButton()->click();
        QTRY_VERIFY(notes.texts.contains(QStringLiteral("The start time should be earlier than the end time.")));
        QCOMPARE(history.Table()->Total(), 0u);
    }

    // Each quick range, clicked or pressed by Space: the range field and
    // the search that follows take it, the link alone stays checked, and a
    // range edited by hand unchecks it. An alarm of now and one of five days
    // ago tell which range the search ran over.
    void quickChoicesSetTheRange_data()
    {
        // daysBack is one less than the days named on the link, as today counts as one of them:
        // the last 3 days begin 2 days back.
        QTest::addColumn<int>("link");
        QTest::addColumn<int>("daysBack");
        QTest::addColumn<bool>("byKeys");
        QTest::newRow("today, mouse") << 0 << 0 << false;
        QTest::newRow("today, Space") << 0 << 0 << true;
        QTest::newRow("last 3 days, Space") << 1 << 2 << true;
        QTest::newRow("last 7 days, mouse") << 2 << 6 << false;
        QTest::newRow("last 7 days, Space") << 2 << 6 << true;
    }
    void quickChoicesSetTheRange()
    {
        QFETCH(int, link);
        QFETCH(int, daysBack);
        QFETCH(bool, byKeys);
        // The links work from the real date, so the two alarms are placed relative to the real
        // time and not to kHistoryClock.
        const long long now = QDateTime::currentSecsSinceEpoch();
        SimControl::SetClock(now - 5 * 86400);
        const long long old = SimControl::InjectAlarm(ALARM_TYPE_MOTION_START, ChannelId(cloud, 0, 1), 1);
        // A clock of 0 returns to the real time, so the second alarm is one of now.
        SimControl::SetClock(0);
        const long long recent = SimControl::InjectAlarm(ALARM_TYPE_MOTION_START, ChannelId(cloud, 0, 2), 1);
        QVERIFY(old > 0 && recent > 0);

        AlarmRecordHistory history;
        history.show();
        // Key presses go to the active window's focused widget, so the test waits for the window
        // first.
        QVERIFY(QTest::qWaitForWindowActive(&history));
        // A range that holds neither alarm, as a search before left it.
        const QDateTime before(QDate(2020, 1, 1), QTime(8, 0));
        history.TimeRange()->SetTimeRange(before, before.addSecs(3600));
        CustomLinkBtn* chosen = history.QuickButtons().at(link);
        if (byKeys)
            QVERIFY(KeyPress::On(chosen, Qt::Key_Space));
        else
            QTest::mouseClick(chosen, Qt::LeftButton);
        QDateTime begin;
        QDateTime end;
        history.TimeRange()->GetTimeRange(begin, end);
        const QDate today = QDate::currentDate();
        QCOMPARE(begin, QDateTime(today.addDays(-daysBack), QTime(0, 0)));
        QCOMPARE(end, QDateTime(today, QTime(23, 59, 59)));
        for (int i = 0; i < history.QuickButtons().size(); ++i)
            QCOMPARE(history.QuickButtons().at(i)->isChecked(), i == link);

        history.SearchButton()->click();
        // Collects ids instead of comparing counts, so each of the two alarms can be asked for by
        // itself.
        QSet<long long> found;
        for (const CAlarmBean& alarm : history.Table()->Records())
            found << alarm.lAlarmId;
        QVERIFY(found.contains(recent));
        // Five days ago lies after the begin of the last 7 days, which is midnight 6 days back,
        // but before that of the last 3 days, 2 days back.
        QCOMPARE(found.contains(old), daysBack >= 5);

        // Moves the begin by one hour. The range then matches no link, so the check mark has to
        // go.
        history.TimeRange()->SetTimeRange(begin.addSecs(3600), end);
        QVERIFY(!chosen->isChecked());
    }

    void serverQuickChoicesSetTheRange_data()
    {
        QTest::addColumn<int>("link");
        QTest::addColumn<int>("daysBack");
        QTest::addColumn<bool>("byKeys");
        QTest::newRow("today, mouse") << 0 << 0 << false;
        QTest::newRow("today, Space") << 0 << 0 << true;
        QTest::newRow("last 3 days, mouse") << 1 << 2 << false;
        QTest::newRow("last 3 days, Space") << 1 << 2 << true;
        QTest::newRow("last 7 days, Space") << 2 << 6 << true;
    }

    void serverQuickChoicesSetTheRange()
    {
        QFETCH(int, link);
        QFETCH(int, daysBack);
        QFETCH(bool, byKeys);
        AlarmRecordServer log;
        log.show();
        QVERIFY(QTest::qWaitForWindowActive(&log));
        const QList<CustomLinkBtn*> links = log.QuickButtons();
        QCOMPARE(links.size(), 3);
        // Presses another link first, the next one round: for link 2 that is (2 + 1) % 3 = 0. The
        // tested link then has to replace a range and take over the check mark, even for today.
        QTest::mouseClick(links.at((link + 1) % 3), Qt::LeftButton);
        if (byKeys)
            QVERIFY(KeyPress::On(links.at(link), Qt::Key_Space));
        else
            QTest::mouseClick(links.at(link), Qt::LeftButton);
        const QDate today = QDate::currentDate();
        const QDateTime begin(today.addDays(-daysBack), QTime(0, 0));
        const QDateTime end(today, QTime(23, 59, 59));
        QCOMPARE(log.StartEdit()->dateTime(), begin);
        QCOMPARE(log.EndEdit()->dateTime(), end);
        for (int i = 0; i < links.size(); ++i)
            QCOMPARE(links.at(i)->isChecked(), i == link);
        // The search asks the service for that range.
        log.SearchButton()->click();
        QStringList times;
        // Keeps the three time items and writes each as operator and value, so other filters in
        // the condition don't affect the comparison.
        for (const CAlarmQueryCondItem& item : log.Table()->StoredCond().listItem)
            if (item.nFieldId == 5)
                times << QStringLiteral("%1:%2").arg(item.nOperator).arg(QString::fromStdString(item.strValue));
        QCOMPARE(times, (QStringList{QStringLiteral("3:%1").arg(begin.toTime_t()), QStringLiteral("4:%1").arg(end.toTime_t()),
                                     QStringLiteral("7:%1").arg(end.toTime_t())}));
        // Resetting the filters must uncheck the link as well, or it would claim a range that the
        // fields no longer hold.
        log.ResetFilters();
        QVERIFY(!links.at(link)->isChecked());
    }

    void aUserNamedAllIsAUserLikeAnyOther()
    {
        const long long byAll = SimControl::InjectAlarm(ALARM_TYPE_MOTION_START, ChannelId(cloud, 0, 1), 1);
        const long long byAdmin = SimControl::InjectAlarm(ALARM_TYPE_MOTION_START, ChannelId(cloud, 0, 2), 1);
        QVERIFY(byAll > 0 && byAdmin > 0);
        std::list<long long> ids{byAdmin};
        QCOMPARE(Svc()->AlarmCheck(ids, "checked"), 0);
        QCOMPARE(HistoryRelogin("All"), 0);
        // Without this override the acknowledgement below, made as the user "All", would depend on
        // that user's own rights.
        SimControl::SetPermissionOverride(34, true); // acknowledging
        ids = {byAll};
        QCOMPARE(Svc()->AlarmCheck(ids, "seen"), 0);

        // An operator is offered only themself.
        AlarmRecordHistory asAll;
        QVERIFY(asAll.UserCombo()->Rebuild());
        // The first entry stands for no restriction and the second is the user, so both read "All"
        // here.
        QCOMPARE(asAll.UserCombo()->count(), 2);
        QCOMPARE(asAll.UserCombo()->itemText(1), QStringLiteral("All"));

        QCOMPARE(HistoryRelogin("admin"), 0);
        AlarmRecordHistory history;
        history.ClearQuery();
        UserComboBox* users = history.UserCombo();
        QVERIFY(users->Rebuild());
        QStringList offered;
        for (int i = 0; i < users->count(); ++i)
            offered << users->itemText(i);
        // The admin is offered every user. The first "All" is the entry without restriction, the
        // last one the user of that name, so a choice can't be told by its text.
        QCOMPARE(offered, (QStringList{"All", "admin", "operator", "All"}));
        // The "All" entry: no user restriction.
        users->setCurrentIndex(0);
        // Field 10 is the user item. It is left out for the first entry and sent for a user.
        CAlarmQueryCond any;
        history.BuildQueryCond(any);
        QVERIFY(!FindItem(any, 10));
        // The user called "All", around the site clock's time.
        users->setCurrentIndex(3);
        history.TimeRange()->SetTimeRange(QDateTime::fromSecsSinceEpoch(kHistoryClock - 3600),
                                          QDateTime::fromSecsSinceEpoch(kHistoryClock + 3600));
        history.SearchButton()->click();
        const QList<CAlarmBean>& found = history.Table()->Records();
        // One alarm was acknowledged by each user, so a single match shows that the restriction
        // was applied to the user "All" and not dropped.
        QCOMPARE(found.size(), 1);
        QCOMPARE(found.first().lAlarmId, byAll);
        QCOMPARE(found.first().strAckUser, std::string("All"));
        // The choice survives the next opening's rebuild.
        QVERIFY(users->Rebuild());
        QCOMPARE(users->SelectedUser(), QStringLiteral("All"));
        // The text alone would also fit entry 0, so the index is checked: a rebuild that looked
        // the choice up by its text would land on the wrong "All".
        QCOMPARE(users->currentIndex(), 3);
    }

    void pagesAreFetchedByTheBar()
    {
        Notes notes;
        for (int i = 0; i < 45; ++i)
            QVERIFY(SimControl::InjectAlarm(ALARM_TYPE_MOTION_START, ChannelId(cloud, 0, 1 + i % 2), i % 5) > 0);
        AlarmRecordHistoryRecordInfo table;
        CAlarmQueryCond cond = EverythingCond();
        table.StartQuery(cond);
        QCOMPARE(table.Total(), 45u);
        // StartQuery writes the page size into the condition it is given, so the caller's copy
        // shows it.
        QCOMPARE(cond.nPageSize, 20);
        QCOMPARE(table.Records().size(), 20);
        QVERIFY(!table.PageBar()->isHidden());
        table.PageBar()->SetCurPage(3);
        // Called directly after the bar was set. The bar counts from 1, so page 3 starts at (3 -
        // 1) * 20 = 40 and holds the last 5 of the 45 records.
        table.slotPageChanged(0, 0);
        QCOMPARE(table.StoredCond().nStartIndex, 40);
        QCOMPARE(table.StoredCond().nPageSize, 20);
        QCOMPARE(table.Records().size(), 5);
        // Newest first across pages: the last page holds the oldest.
        QVERIFY(table.Records().last().lAlarmId < table.Records().first().lAlarmId);

        // A search with no match: an empty table, the bar hidden, a message.
        CAlarmQueryCond none;
        // Field 7 with operator 5 is the source filter, as the form sends it.
        none.listItem.emplace_back(7, 5, "no such source");
        table.StartQuery(none);
        QCOMPARE(table.Total(), 0u);
        QVERIFY(table.Records().isEmpty());
        QVERIFY(table.PageBar()->isHidden());
        QTRY_VERIFY(notes.texts.contains(QStringLiteral("No matches found.")));

        // A failed count after a full page leaves no stale rows behind.
        CAlarmQueryCond all = EverythingCond();
        table.StartQuery(all);
        QCOMPARE(table.Records().size(), 20);
        // Hits the first query of the next search, which gives the count. The rows of the search
        // before must go even though nothing takes their place.
        SimControl::FailNext("AlarmQueryElement", SVC_ERR_DB_OPERATION_FAILED);
        table.StartQuery(all);
        QVERIFY(table.Records().isEmpty());
        QCOMPARE(table.Total(), 0u);
    }

    // Every alarm's time, source and type are read whole: the columns take
    // the width of their longest text.
    void columnsFitTheirTexts()
    {
        QVERIFY(SimControl::InjectAlarm(ALARM_TYPE_MOTION_START, ChannelId(cloud, 0, 1), 1) > 0);
        AlarmRecordHistoryRecordInfo table;
        CAlarmQueryCond cond = EverythingCond();
        table.StartQuery(cond);
        QVERIFY(!table.Records().isEmpty());
        QTableView* view = table.View();
        // Measured in the view's own font, since the text's width depends on it.
        const QFontMetrics metrics(view->font());
        for (int column : {int(ALarmHistoryModelEx::ColTime), int(ALarmHistoryModelEx::ColSource), int(ALarmHistoryModelEx::ColType)})
            for (int row = 0; row < view->model()->rowCount(); ++row) {
                const QString text = view->model()->index(row, column).data().toString();
                // The 16 pixels stand for the room a cell needs beside its text; a column only as
                // wide as the text would cut it off.
                QVERIFY2(view->columnWidth(column) >= metrics.horizontalAdvance(text) + 16,
                         qPrintable(QStringLiteral("\"%1\" in %2 px").arg(text).arg(view->columnWidth(column))));
            }
    }

    // A screen reader hears each cell as it is painted and the titles
    // without their indent.
    void theTableIsReadAsShown()
    {
        for (int i = 0; i < 3; ++i)
            QVERIFY(SimControl::InjectAlarm(ALARM_TYPE_MOTION_START, ChannelId(cloud, 0, 1), i + 1) > 0);
        AlarmRecordHistoryRecordInfo table;
        CAlarmQueryCond cond = EverythingCond();
        table.StartQuery(cond);
        QVERIFY(table.Records().size() >= 3);
        // Gives a line for each cell or title that isn't read as shown, so a failure prints them
        // all and not just the first.
        const QStringList unread = TableCells::Unread(table.View());
        QVERIFY2(unread.isEmpty(), qPrintable(unread.join(QLatin1Char('\n'))));
    }

    void acknowledgementTakesOnlyOpenAlarmsAndReloads()
    {
        Notes notes;
        const long long done = SimControl::InjectAlarm(ALARM_TYPE_MOTION_START, ChannelId(cloud, 0, 1), 1);
        const long long open = SimControl::InjectAlarm(ALARM_TYPE_MOTION_START, ChannelId(cloud, 0, 2), 1);
        // One alarm is acknowledged beforehand, so the table holds one that can be acknowledged
        // and one that can't.
        std::list<long long> ids{done};
        QCOMPARE(Svc()->AlarmCheck(ids, "earlier"), 0);
        AlarmRecordHistoryRecordInfo table;
        CAlarmQueryCond cond = EverythingCond();
        table.StartQuery(cond);
        QCOMPARE(table.Records().size(), 2);

        table.OnHistoryConfirmBtnClick();
        QTRY_VERIFY(notes.texts.contains(QStringLiteral("Please select at least one record.")));
        table.Model()->SetChecked({done});
        // With nothing left to acknowledge, the click gives a message of its own and needs no
        // dialog.
        table.OnHistoryConfirmBtnClick();
        QTRY_VERIFY(notes.texts.contains(QStringLiteral("The selected alarm record(s) have been acknowledged.")));

        table.Model()->SetChecked({done, open});
        std::list<long long> handed;
        // Set up before the click that opens the dialog. The ids are copied out while the dialog
        // still exists, then its main button is pressed to confirm.
        AnswerModal<AlarmRecordConfirmDlg>([&](AlarmRecordConfirmDlg* dlg) {
            handed = dlg->AlarmIds();
            dlg->findChild<CustomMainBtn*>()->click();
        });
        table.OnHistoryConfirmBtnClick();
        // Both rows were checked, but the acknowledged one is dropped before the dialog is given
        // the ids, so its earlier remark stays.
        QCOMPARE(handed, (std::list<long long>{open}));
        // Reloaded with the same condition: both now acknowledged, no marks.
        QCOMPARE(table.Records().size(), 2);
        for (const CAlarmBean& a : table.Records())
            QCOMPARE(a.bAcknowledged, 1);
        QVERIFY(table.Model()->Checked().isEmpty());
    }

    void checkMarksFollowTheirRecords()
    {
        for (int i = 0; i < 3; ++i) {
            QVERIFY(SimControl::InjectAlarm(ALARM_TYPE_MOTION_START, ChannelId(cloud, 0, 1), i) > 0);
            // Puts the alarms one second apart, so sorting by time has one possible result.
            SimControl::AdvanceClock(1);
        }
        AlarmRecordHistoryRecordInfo table;
        CAlarmQueryCond cond = EverythingCond();
        table.StartQuery(cond);
        ALarmHistoryModelEx* model = table.Model();
        // Checks the model's signals and indexes for consistency through all the changes below,
        // and reports a breach as a test failure.
        QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy all(model, &ModelEx::AllCheckedChanged);
        for (int r = 0; r < 3; ++r)
            QVERIFY(model->setData(model->index(r, 0), Qt::Checked, Qt::CheckStateRole));
        // The first two checks leave the rows only partly checked, so the signal comes once, with
        // the third. Unchecking one row then sends it again with false.
        QCOMPARE(all.count(), 1);
        QCOMPARE(all.last().at(0).toBool(), true);
        QVERIFY(model->setData(model->index(1, 0), Qt::Unchecked, Qt::CheckStateRole));
        QCOMPARE(all.last().at(0).toBool(), false);
        // A value that is no check state changes nothing.
        QSignalSpy changed(model, &QAbstractItemModel::dataChanged);
        // Row 1 is unchecked at this point. The value 1 is accepted with true, but no dataChanged
        // follows.
        QVERIFY(model->setData(model->index(1, 0), 1, Qt::CheckStateRole));
        QCOMPARE(changed.count(), 0);
        const qint64 marked = table.Records().at(0).lAlarmId;
        model->SetChecked({marked});
        // The marked record is the newest, so ascending order moves it from row 0 to row 2. Its
        // mark has to move along, as marks are kept by alarm id and not by row.
        model->sort(ALarmHistoryModelEx::ColTime, Qt::AscendingOrder);
        QCOMPARE(table.Records().at(2).lAlarmId, marked);
        QCOMPARE(model->data(model->index(2, 0), Qt::CheckStateRole).toInt(), int(Qt::Checked));
        // The header press checks every row, a second clears them.
        model->ToggleAllChecked();
        // One record was marked before the first toggle: a partial choice is completed to all
        // three, and only a full one is cleared.
        QCOMPARE(model->Checked().size(), 3);
        model->ToggleAllChecked();
        QVERIFY(model->Checked().isEmpty());
    }
};

CORVANE_TEST(TestAlarmHistory)
#include "tst_alarmhistory.moc"
