/*
 * Drives the alarm panel page and its forms through real button clicks and compares the cell texts
 * read before and after. Each test begins with a fresh service, an admin login and the panel's id
 * looked up by name, so state changed by one test does not reach the next. Two helpers read the
 * tables: one turns a column into a list of texts, the other finds a command button inside a row.
 */
#include "alarmtest.h"
#include "testenv.h"
#include "testmain.h"

#include "alarms/alarmhost_forms.h"
#include "alarms/alarmhostform.h"
#include "framework/customtablewdt.h"

#include "SimControl.h"
#include "SvcResult.h"

#include <QtWidgets/QHeaderView>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabWidget>

using namespace AlarmTest;

namespace {

// Gives one entry per row, so an expected list must cover the whole table. An item's text wins
// over a button's, and a cell with neither yields an empty string instead of being skipped, which
// keeps list index and row number equal.
QStringList CellTexts(AlarmHostPointForm* pForm, int nColumn)
{
    QStringList out;
    for (int r = 0; r < pForm->Table()->rowCount(); ++r) {
        if (QTableWidgetItem* item = pForm->Table()->item(r, nColumn))
            out << item->text().trimmed();
        else if (auto* b = qobject_cast<QPushButton*>(pForm->Table()->cellWidget(r, nColumn)))
            out << b->text();
        else
            out << QString();
    }
    return out;
}

// Looks the button up by object name inside the widget of column 5. Null when the cell has no
// widget or no child has that name.
QPushButton* RowButton(AlarmHostPointForm* pForm, int nRow, const char* szName)
{
    QWidget* cell = pForm->Table()->cellWidget(nRow, 5);
    return cell ? cell->findChild<QPushButton*>(QLatin1String(szName)) : nullptr;
}

} // namespace

// The alarm control panel page over the default site's panel: tabs by
// permission, the partition and zone tables, row and checked-row commands,
// and the tables read again after each command.
class TestAlarmHost : public QObject
{
    Q_OBJECT
private:
    long long panel = -1;

private slots:
    // Qt Test calls this before each test function and each data row, and skips the test if a
    // check here fails.
    void init()
    {
        QCOMPARE(TestEnv::FreshService("default"), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
        panel = DeviceId("Perimeter Alarm Panel");
        QVERIFY(panel > 0);
    }
    // Runs even after a failed check has returned early from the test, so resets at the end of a
    // test body would not be enough.
    void cleanup()
    {
        SimControl::ClearFaults();
        SimControl::ClearPermissionOverrides();
    }

    void theTabsFollowThePermissions_data()
    {
        QTest::addColumn<bool>("partitions");
        QTest::addColumn<bool>("zones");
        QTest::addColumn<QStringList>("tabs");
        QTest::newRow("both") << true << true << QStringList{"Partition", "Zone"};
        QTest::newRow("zones only") << false << true << QStringList{"Zone"};
        QTest::newRow("partitions only") << true << false << QStringList{"Partition"};
        QTest::newRow("neither") << false << false << QStringList{};
    }
    void theTabsFollowThePermissions()
    {
        QFETCH(bool, partitions);
        QFETCH(bool, zones);
        QFETCH(QStringList, tabs);
        AlarmHostForm page;
        page.InitPage(); // a first login with every tab, then the user of this row
        SimControl::SetPermissionOverride(USER_PERM_ALARM_PANEL_1, partitions);
        SimControl::SetPermissionOverride(USER_PERM_ALARM_PANEL_2, zones);
        // Second call on the same page: tabs left from the first must go. For "zones only" the
        // result is one tab, not three.
        page.InitPage();
        QStringList shown;
        for (int i = 0; i < page.TabWidget()->count(); ++i)
            shown << page.TabWidget()->tabText(i);
        QCOMPARE(shown, tabs);
        // A QTabWidget without tabs reports -1 as its current index.
        QCOMPARE(page.TabWidget()->currentIndex(), tabs.isEmpty() ? -1 : 0);
    }

    void partitionsAreArmedByRowAndTheTableFollows()
    {
        Notes notes;
        AlarmHostGroupForm form;
        form.LoadDevice(panel);
        QCOMPARE(CellTexts(&form, 1), (QStringList{"Perimeter", "Interior"}));
        QCOMPARE(CellTexts(&form, 3), (QStringList{"Online", "Online"}));
        QCOMPARE(CellTexts(&form, 4), (QStringList{"Armed", "Disarmed"}));
        // A row hides the command for the state it is already in. isHidden() is used because the
        // form is not shown yet, when isVisible() would be false for both buttons.
        QVERIFY(RowButton(&form, 0, "Action_Arm")->isHidden());
        QVERIFY(!RowButton(&form, 0, "Action_Disarm")->isHidden());
        QVERIFY(!RowButton(&form, 1, "Action_Arm")->isHidden());
        QVERIFY(RowButton(&form, 1, "Action_Disarm")->isHidden());

        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        RowButton(&form, 1, "Action_Arm")->click();
        // Read again at once: the new state, not the one before the command.
        QCOMPARE(CellTexts(&form, 4), (QStringList{"Armed", "Armed"}));
        QVERIFY(notes.texts.isEmpty());

        // Nothing checked: said, nothing sent; all checked: both disarmed.
        form.FirstButton()->click();
        // Waits with the event loop running, since the message may arrive after click() has
        // returned.
        QTRY_COMPARE(notes.texts, QStringList{QStringLiteral("Please select at least one item.")});
        // Emitting the header's signal stands in for a mouse click on column 0 and checks both
        // rows.
        emit form.Table()->horizontalHeader()->sectionClicked(0);
        QVERIFY(form.IsRowChecked(0) && form.IsRowChecked(1));
        form.SecondButton()->click();
        QCOMPARE(CellTexts(&form, 4), (QStringList{"Disarmed", "Disarmed"}));
    }

    void zonesOfAnOfflinePanelAreRefusedEachAndSaid()
    {
        Notes notes;
        AlarmHostChnForm form;
        form.LoadDevice(panel);
        QCOMPARE(form.Table()->rowCount(), 8);
        QCOMPARE(CellTexts(&form, 4).first(), QStringLiteral("Unbypassed"));
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        RowButton(&form, 0, "Action_Bypass")->click();
        QCOMPARE(CellTexts(&form, 4).first(), QStringLiteral("Bypassed"));
        QVERIFY(RowButton(&form, 0, "Action_Bypass")->isHidden());

        QCOMPARE(SimControl::SetDeviceStatus(panel, 2005), 0);
        form.LoadDevice(panel);
        QCOMPARE(CellTexts(&form, 3).first(), QStringLiteral("Offline"));
        // Offline rows carry no widgets in columns 4 and 5, so the rows are checked and commanded
        // through the form's own button below.
        QVERIFY(!form.Table()->cellWidget(0, 4));
        QVERIFY(!form.Table()->cellWidget(0, 5));
        form.SetRowChecked(1, true);
        form.SetRowChecked(2, true);
        form.FirstButton()->click();
        // The two refusals are counted into a single message; a message per zone would make the
        // list longer and fail the comparison.
        QTRY_COMPARE(notes.texts, QStringList{QStringLiteral("Result: 0 succeeded, 2 failed.")});
    }

    void aPanelWithoutPointsOfTheTabOffersNoCommand()
    {
        AlarmHostGroupForm form;
        form.LoadDevice(DeviceId("NVR Building A"));
        QCOMPARE(form.Table()->rowCount(), 0);
        QVERIFY(!form.FirstButton()->isEnabled());
        QVERIFY(!form.SecondButton()->isEnabled());
        // The same form is reused to show that the buttons follow each load: off without rows, on
        // for the panel, off again for id -1.
        form.LoadDevice(panel);
        QVERIFY(form.FirstButton()->isEnabled());
        form.LoadDevice(-1);
        QVERIFY(!form.SecondButton()->isEnabled());
    }

    void theTreeListsOnlyAlarmPanels()
    {
        AlarmHostChnForm form;
        form.show();
        // The tree may fill after show() returns, so this waits for its first row.
        QTRY_VERIFY(form.Tree()->GetModel()->rowCount() > 0);
        QList<TreeItem*> devices;
        // A std::function, because the lambda calls itself by name. It tests the descendants of
        // the item passed in, not that item.
        std::function<void(TreeItem*)> walk = [&](TreeItem* item) {
            for (int i = 0; i < item->ChildCount(); ++i) {
                TreeItem* child = item->Child(i);
                if (child->bean.nodeType == TREE_NODE_DEVICE)
                    devices << child;
                walk(child);
            }
        };
        for (int r = 0; r < form.Tree()->GetModel()->rowCount(); ++r)
            walk(static_cast<TreeItem*>(form.Tree()->GetModel()->index(r, 0).internalPointer()));
        // Checked first, because a failure returns before first() could be called on an empty
        // list.
        QCOMPARE(devices.size(), 1);
        QCOMPARE(devices.first()->bean.id.toLongLong(), panel);
    }
};

CORVANE_TEST(TestAlarmHost)
#include "tst_alarmhost.moc"
