/*
 * Sets checks in the alarm type dialog's tree, presses its own OK and Cancel buttons, and reads
 * back both the dialog's selection and the two type groups held by the service. init() starts the
 * service afresh and logs in before each test, so a group written by one test does not reach the
 * next. The tree shows one main type at a time, so a test first picks the main type and then sets
 * the checks under it. Failed reads are staged through the simulated service, whose call log shows
 * whether anything was written.
 */
#include "alarmtest.h"
#include "testcodes.h"
#include "testenv.h"
#include "testmain.h"

#include "alarms/alarmconfig_subtype.h"
#include "framework/treemodel.h"
#include "framework/treeviewex.h"
#include "widgets/custombasecombobox.h"

#include "SimControl.h"
#include "SvcResult.h"

#include <QtWidgets/QPushButton>

using namespace AlarmTest;

namespace {

// The entry is found by its data, so the order of the combo box does not matter.
void ShowMainType(AlarmConfigSubType& dlg, int nMainType)
{
    dlg.MainTypeCombo()->setCurrentIndex(dlg.MainTypeCombo()->findData(nMainType));
}

// Clears first, so that ids become the whole selection under the main type now shown. Checks made
// under other main types are left alone, and empty ids stop after the clearing.
void Check(AlarmConfigSubType& dlg, const QList<qint64>& ids)
{
    dlg.Model()->SetCheckedIdList({}, TREE_NODE_ALARM_TYPE);
    if (!ids.isEmpty())
        dlg.Model()->SetCheckedIdList(ids, TREE_NODE_ALARM_TYPE);
}

// The button is found by its object name alone, so the dialog has to keep the name btnOK.
void PressOk(AlarmConfigSubType& dlg)
{
    dlg.findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
}

// QCOMPARE leaves a function with a bare return and cannot be used where a value is returned, so a
// failed read is reported through qFail(). The test is then marked failed but runs on with the
// list as the call left it.
std::list<long long> Group(int nGroup)
{
    std::list<long long> ids;
    if (const int rc = Svc()->GetAlarmType(static_cast<tagAlarmGroupType>(nGroup), ids); rc != 0)
        QTest::qFail(qPrintable(QStringLiteral("GetAlarmType answered %1").arg(rc)), __FILE__, __LINE__);
    return ids;
}

} // namespace

// "Alarm Type": checks kept across main types, confirmed at OK, dropped at
// Cancel; the service's shared lists written only by alarm configuration.
class TestAlarmTypeDialog : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        QCOMPARE(TestEnv::FreshService("alarms"), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
    }

    void checksUnderSeveralMainTypesAreConfirmedTogether_data()
    {
        QTest::addColumn<bool>("writes");
        QTest::newRow("alarm configuration") << true;
        QTest::newRow("an alarm list's filter") << false;
    }
    void checksUnderSeveralMainTypesAreConfirmedTogether()
    {
        QFETCH(bool, writes);
        AlarmConfigSubType dlg(true, nullptr, writes);
        QCOMPARE(dlg.windowTitle(), QStringLiteral("Alarm Type"));
        Check(dlg, {});
        ShowMainType(dlg, ALARM_MAIN_DEVICE);
        Check(dlg, {18});
        // 18 must survive this switch although its tree is no longer shown.
        ShowMainType(dlg, ALARM_MAIN_VCA);
        Check(dlg, {904, 905});
        PressOk(dlg);
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QCOMPARE(dlg.GetSelectedTypes(), (QList<qint64>{18, 904, 905}));
        QCOMPARE(dlg.GetMainType(), int(ALARM_MAIN_VCA));
        // Only the checks shown at OK reach the service, and only from alarm configuration.
        std::list<long long> panel = Group(ALARM_GROUP_ALARM_PANEL);
        // The order in which the service returns ids is not part of the test, so it is evened out
        // first.
        panel.sort();
        QCOMPARE(panel, writes ? (std::list<long long>{904, 905}) : std::list<long long>());
        // The dialog was opened with true and so edits the alarm panel group; the door group must
        // stay as it was.
        QVERIFY(Group(ALARM_GROUP_DOOR_ACCESS).empty());
    }

    void nothingCheckedConfirmsNothing()
    {
        AlarmConfigSubType dlg(false, nullptr, true);
        std::list<long long> panel = {1, 2}, door = {101};
        // This call writes both groups together, so a dialog that edits one must pass the other
        // along. The groups are set after the dialog was built: {1, 2} survives only if the dialog
        // reads it later, at OK.
        QCOMPARE(Svc()->InitAlarmSubType(panel, door), 0);
        Check(dlg, {});
        PressOk(dlg);
        QVERIFY(dlg.GetSelectedTypes().isEmpty());
        // Confirming no checks empties the edited group, so 101 is gone.
        QCOMPARE(Group(ALARM_GROUP_DOOR_ACCESS), std::list<long long>());
        QCOMPARE(Group(ALARM_GROUP_ALARM_PANEL), (std::list<long long>{1, 2})); // the other group as read
    }

    // The group not edited here is written back as read: when it cannot be
    // read, OK says why, stays open and writes neither group.
    void anUnreadGroupIsNotWrittenOver()
    {
        Notes notes;
        AlarmConfigSubType dlg(false, nullptr, true);
        std::list<long long> panel = {1, 2}, door = {101};
        SVC_VERIFY(Svc()->InitAlarmSubType(panel, door));
        Check(dlg, {});
        // Armed after the setup, with the log cleared next: the setup itself calls
        // InitAlarmSubType and would otherwise be mistaken for a write made by OK.
        SimControl::FailNext("GetAlarmType", SVC_ERR_SERVER_BUSY);
        SimControl::ClearCallLog();
        PressOk(dlg);
        QTRY_VERIFY(notes.texts.contains(QStringLiteral("Server busy.")));
        QVERIFY(dlg.result() != int(QDialog::Accepted));
        for (const auto& call : SimControl::CallLog())
            QVERIFY(call.strOp != "InitAlarmSubType");
        // Group() uses the very call that was set to fail, so this works only because the read at
        // OK has used up the failure.
        QCOMPARE(Group(ALARM_GROUP_ALARM_PANEL), (std::list<long long>{1, 2}));
        QCOMPARE(Group(ALARM_GROUP_DOOR_ACCESS), std::list<long long>{101});
    }

    void selectAllMatchesTheAllTypeCount()
    {
        AlarmConfigSubType dlg(true);
        dlg.SelectAllTypes();
        QVERIFY(dlg.GetAllTypeCount() > 0);
        QCOMPARE(dlg.GetSelectedTypes().size(), dlg.GetAllTypeCount());
        // Checking every node under All and OK gives the same count.
        Check(dlg, {});
        // Confirms an empty selection in between, so the final count cannot be a leftover of
        // SelectAllTypes().
        PressOk(dlg);
        QCOMPARE(dlg.GetSelectedTypes().size(), 0);
        ShowMainType(dlg, ALARM_MAIN_ALL);
        QVERIFY(dlg.Model()->setData(dlg.Model()->index(0, 0), Qt::Checked, Qt::CheckStateRole)); // "Select All"
        QList<qint64> all;
        dlg.Model()->GetCheckedIdList(all, TREE_NODE_ALARM_TYPE, true, false);
        QCOMPARE(all.size(), dlg.GetAllTypeCount());
        PressOk(dlg);
        QCOMPARE(dlg.GetSelectedTypes().size(), dlg.GetAllTypeCount());
    }

    void cancelDropsTheChangesMadeSinceOk()
    {
        AlarmConfigSubType dlg(true);
        dlg.SelectAllTypes();
        Check(dlg, {18, 19});
        PressOk(dlg);
        Check(dlg, {501});
        dlg.findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
        QCOMPARE(dlg.result(), int(QDialog::Rejected));
        // Puts the confirmed checks back into the tree before it is read; 501 was never confirmed
        // and must not be among them.
        dlg.RestoreSelection(dlg.GetMainType());
        QList<qint64> checked;
        dlg.Model()->GetCheckedIdList(checked, TREE_NODE_ALARM_TYPE, true, false);
        std::sort(checked.begin(), checked.end());
        QCOMPARE(checked, (QList<qint64>{18, 19}));
    }

    void aKeywordInSelectAllKeepsEveryType()
    {
        AlarmConfigSubType dlg(true);
        // The keyword matches the top node "Select All" when case is ignored, and a matching
        // parent keeps its children visible. The slot is called by name, so its name and argument
        // type must match exactly or invokeMethod() answers false.
        QVERIFY(QMetaObject::invokeMethod(&dlg, "on_FilterAlarm", Q_ARG(QString, QStringLiteral("ALL"))));
        const QModelIndex top = dlg.Model()->index(0, 0);
        QVERIFY(dlg.Model()->rowCount(top) > 0);
        for (int r = 0; r < dlg.Model()->rowCount(top); ++r)
            QVERIFY(!dlg.Tree()->isRowHidden(r, top));
        // This word is not in the top node's text, so each type is judged by its own name.
        QVERIFY(QMetaObject::invokeMethod(&dlg, "on_FilterAlarm", Q_ARG(QString, QStringLiteral("Offline"))));
        int visible = 0;
        for (int r = 0; r < dlg.Model()->rowCount(top); ++r)
            visible += dlg.Tree()->isRowHidden(r, top) ? 0 : 1;
        QCOMPARE(visible, 3); // "Disk Offline", "Disk Offline Cleared", "Device Offline"
    }
};

CORVANE_TEST(TestAlarmTypeDialog)
#include "tst_alarmtypedlg.moc"
