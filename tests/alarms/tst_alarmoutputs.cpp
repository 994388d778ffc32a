/*
 * Drives the alarm output dialog and its batch table over a simulated service and compares two
 * views of one state: what the service answers and what the table's cells, check marks and buttons
 * show. Before each test a fresh site is loaded and the ids of a recorder's two outputs are read
 * into a shared list; the tests count on table rows 0 and 1 matching that order. The last test
 * uses the table without the dialog for two other channel kinds.
 */
#include "alarmtest.h"
#include "testenv.h"
#include "testmain.h"

#include "alarms/alarmoutctrldlg.h"
#include "alarms/batchprocesswdt.h"
#include "framework/tableviewheaderex.h"

#include "SimControl.h"
#include "SvcResult.h"

#include <QtWidgets/QHeaderView>
#include <QtWidgets/QPushButton>

using namespace AlarmTest;

namespace {

// Asks the service, not the table, so a test can tell a real switch from a cell that merely
// changed its text. The tests read 0 as triggered and 1 as cleared; -1 stands for a refused query
// and so matches neither.
int OutputState(long long lChnId)
{
    std::list<CChannelBean> query(1);
    query.front().lChnId = lChnId;
    if (Svc()->GetAlarmOutputStatus(query) != 0)
        return -1;
    return query.front().oAlarmOutStatus.nOutState;
}

QStringList Column(BatchProcessWdt* pTable, int nColumn)
{
    QStringList out;
    // Walks the model's rows rather than the view's, so a row the filter hides is still in the
    // result, at its own index.
    for (int r = 0; r < pTable->Model()->rowCount(); ++r)
        out << pTable->Model()->index(r, nColumn).data(ModelEx::kTextRole).toString();
    return out;
}

// Works on a table that is not on screen, because isVisibleTo asks whether a button would appear
// if the table did. The names come back sorted, as the order of child objects is no promise;
// expected lists must therefore be alphabetical.
QStringList VisibleButtons(BatchProcessWdt* pTable)
{
    QStringList out;
    for (QPushButton* b : pTable->findChildren<QPushButton*>())
        if (b->isVisibleTo(pTable))
            out << b->objectName();
    out.sort();
    return out;
}

// Presses a row's trigger/clear button, where the delegate painted it.
void PressRowButton(BatchProcessWdt* pTable, int nRow)
{
    BatchProcessTableViewEx* view = pTable->View();
    // Grabbing paints the viewport at once, without waiting for the event loop, so the button's
    // rectangle read next belongs to the current state of the row.
    view->viewport()->grab();
    const QRect rect = view->ButtonRect(nRow);
    QVERIFY(!rect.isNull());
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
}

} // namespace

// The alarm output dialog and its table over a recorder's outputs of the
// default site: states, trigger, clear, the row buttons, the check marks,
// and what a refused command leaves on screen.
class TestAlarmOutputs : public QObject
{
    Q_OBJECT
private:
    long long nvr = 0;
    QList<long long> outputs;

private slots:
    void init()
    {
        QCOMPARE(TestEnv::FreshService("default"), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
        nvr = DeviceId("NVR Building A");
        std::list<CChannelBean> list;
        QCOMPARE(Svc()->DevGetChannelList(nvr, CHN_TYPE_ALARM_OUT, 1, list), 0);
        outputs.clear();
        for (const CChannelBean& c : list)
            outputs << c.lChnId;
        // Tests index both entries without a check of their own. If this fails, Qt Test skips the
        // test function, so at(1) is not reached on a short list.
        QCOMPARE(outputs.size(), 2);
    }
    void cleanup() { SimControl::ClearFaults(); }

    void aNewTableChecksEveryOutputAndTriggersThemAll()
    {
        AlarmOutCtrlDlg dlg(nvr, nullptr);
        BatchProcessWdt* table = dlg.Table();
        QVERIFY(table);
        QCOMPARE(table->Model()->rowCount(), 2);
        QVERIFY(table->Model()->IsChecked(0) && table->Model()->IsChecked(1));
        QVERIFY(table->View()->HeaderEx()->IsChecked());
        QCOMPARE(VisibleButtons(table), (QStringList{"oActiveBtn", "oClearBtn", "oRefreshBtn"}));
        QVERIFY(!table->View()->isColumnHidden(BatchProcessModelEx::ColDevice));
        QCOMPARE(Column(table, BatchProcessModelEx::ColDevice), (QStringList{"NVR Building A", "NVR Building A"}));
        QCOMPARE(Column(table, BatchProcessModelEx::ColStatus), (QStringList{"Cleared", "Cleared"}));

        table->findChild<QPushButton*>(QStringLiteral("oActiveBtn"))->click();
        // Read straight after the click with no wait: the button's handler has to send the command
        // and update the table before click() returns.
        QCOMPARE(OutputState(outputs.at(0)), 0);
        QCOMPARE(OutputState(outputs.at(1)), 0);
        QCOMPARE(Column(table, BatchProcessModelEx::ColStatus), (QStringList{"Triggered", "Triggered"}));

        // Reopened, the dialog shows what the service holds now.
        std::list<CChannelBean> one(1);
        one.front().lChnId = outputs.at(1);
        QCOMPARE(Svc()->SetAlarmOutputStatus(ALARM_OUT_CLEAR, one), 0);
        AlarmOutCtrlDlg again(nvr, nullptr);
        QCOMPARE(Column(again.Table(), BatchProcessModelEx::ColStatus), (QStringList{"Triggered", "Cleared"}));
    }

    void theRowButtonActsOnThePressedOutputOnly()
    {
        std::list<CChannelBean> both;
        for (long long id : outputs) {
            CChannelBean c;
            c.lChnId = id;
            both.push_back(c);
        }
        // Both outputs start triggered so that a clear of one row can be told from a clear of
        // both: 0 and 1 is right, 1 and 1 would mean the other checked row went along.
        QCOMPARE(Svc()->SetAlarmOutputStatus(ALARM_OUT_TRIGGER, both), 0);
        AlarmOutCtrlDlg dlg(nvr, nullptr);
        dlg.show();
        BatchProcessWdt* table = dlg.Table();
        // The press selects (and so checks) only its row before the clear runs.
        PressRowButton(table, 1);
        QCOMPARE(OutputState(outputs.at(0)), 0);
        QCOMPARE(OutputState(outputs.at(1)), 1);
        QVERIFY(!table->Model()->IsChecked(0));
        QVERIFY(table->Model()->IsChecked(1));
        QCOMPARE(Column(table, BatchProcessModelEx::ColStatus), (QStringList{"Triggered", "Cleared"}));
        // A cleared output's button triggers it again.
        PressRowButton(table, 1);
        QCOMPARE(OutputState(outputs.at(1)), 0);
    }

    void theHeaderTogglesTheMarksOfTheShownRows()
    {
        Notes notes;
        AlarmOutCtrlDlg dlg(nvr, nullptr);
        BatchProcessWdt* table = dlg.Table();
        QHeaderView* header = table->View()->horizontalHeader();
        // Emits the header's own signal, which stands in for a press on the first column. As a new
        // table starts with both rows checked, this first press unchecks them.
        emit header->sectionPressed(0);
        QVERIFY(!table->Model()->IsChecked(0) && !table->Model()->IsChecked(1));
        // Nothing checked: said, and nothing sent.
        table->findChild<QPushButton*>(QStringLiteral("oActiveBtn"))->click();
        QTRY_COMPARE(notes.texts, QStringList{QStringLiteral("Please select at least one alarm output channel.")});
        QCOMPARE(OutputState(outputs.at(0)), 1);
        // A filter hides a row: the toggle checks only the one shown.
        table->Model()->SetFilterText(Column(table, BatchProcessModelEx::ColChannel).at(1));
        table->Model()->RefreshAll();
        QVERIFY(table->View()->isRowHidden(0));
        emit header->sectionPressed(0);
        QVERIFY(!table->Model()->IsChecked(0));
        QVERIFY(table->Model()->IsChecked(1));
        // True although row 0 is unchecked, because rows hidden by the filter do not count towards
        // it.
        QVERIFY(table->Model()->IsAllChecked());
    }

    void aRefusedCommandIsSaidAndTheTableShowsTheServicesStates()
    {
        Notes notes;
        AlarmOutCtrlDlg dlg(nvr, nullptr);
        BatchProcessWdt* table = dlg.Table();
        // Armed by call name for one use: the click takes the refusal, and the same call further
        // down is expected to succeed again.
        SimControl::FailNext("SetAlarmOutputStatus", SVC_ERR_NO_DEVICE_PERMISSION);
        table->findChild<QPushButton*>(QStringLiteral("oActiveBtn"))->click();
        QTRY_COMPARE(notes.texts.size(), 1);
        QVERIFY(!notes.texts.first().isEmpty());
        QCOMPARE(Column(table, BatchProcessModelEx::ColStatus), (QStringList{"Cleared", "Cleared"}));
        // An output switched elsewhere shows after a refresh.
        std::list<CChannelBean> one(1);
        one.front().lChnId = outputs.at(0);
        QCOMPARE(Svc()->SetAlarmOutputStatus(ALARM_OUT_TRIGGER, one), 0);
        table->findChild<QPushButton*>(QStringLiteral("oRefreshBtn"))->click();
        QCOMPARE(Column(table, BatchProcessModelEx::ColStatus), (QStringList{"Triggered", "Cleared"}));
    }

    void otherKindsOnlyReportTheirButtons_data()
    {
        QTest::addColumn<int>("kind");
        // In sorted order, as VisibleButtons returns them. The last name is the button the test
        // presses, so it has to be the one that reports the action, for example oPlaybackBtn with
        // MAP_BATCH_PLAYBACK.
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<int>("action");
        QTest::newRow("video channels") << int(CHN_TYPE_VIDEO) << QStringList{"oLiveBtn", "oPlaybackBtn"} << int(MAP_BATCH_PLAYBACK);
        QTest::newRow("alarm inputs") << int(CHN_TYPE_ALARM_IN) << QStringList{"oClearAlarmBtn"} << int(MAP_BATCH_CLEAR_ALARM);
    }
    void otherKindsOnlyReportTheirButtons()
    {
        QFETCH(int, kind);
        QFETCH(QStringList, buttons);
        QFETCH(int, action);
        std::list<CChannelBean> list;
        QCOMPARE(Svc()->DevGetChannelList(nvr, static_cast<tagChannelType>(kind), 1, list), 0);
        QList<CChannelBean> channels(list.begin(), list.end());
        BatchProcessWdt table(&channels, nullptr);
        QCOMPARE(table.Model()->columnCount(), 2);
        QCOMPARE(VisibleButtons(&table), buttons);
        QList<int> reported;
        connect(&table, &BatchProcessWdt::sigBatchProcessAction, this, [&](MAP_BATCH_ACTION_E a) { reported << a; });
        table.findChild<QPushButton*>(buttons.last())->click();
        QCOMPARE(reported, QList<int>{action});
    }
};

CORVANE_TEST(TestAlarmOutputs)
#include "tst_alarmoutputs.moc"
