// The door access control page over the real service: doors opened from
// the table (one off line counted in the note), the permission groups and
// the black list loaded when shown and following the service's events, the
// group editor's checks and "Copy From", and the tabs by permission.
#include "testenv.h"
#include "testmain.h"
#include "testwait.h"

#include "access/accessctrl_blacklist.h"
#include "access/accessctrl_chnform.h"
#include "access/accessctrl_permgroup.h"
#include "access/accessctrl_visitorcfg.h"
#include "access/accessctrl_visitorinfo.h"
#include "access/accessctrlform.h"
#include "widgets/pop_info.h"
#include "framework/mymessagbox.h"
#include "framework/searchedit.h"
#include "framework/treemodel.h"
#include "widgets/custombasecombobox.h"
#include "widgets/custombtn.h"
#include "widgets/customcheck.h"
#include "framework/tableviewheaderex.h"
#include "widgets/customedit.h"
#include "framework/customtablewdt.h"

#include "ServiceManager.h"
#include "SimControl.h"
#include "SvcResult.h"
#include "SvcTypes.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabWidget>
#include <QtTest/QtTest>

namespace DoorPageTests {

// Gives the tests direct access to the service singleton, so what a page shows can be checked
// against what the service really holds.
CServiceManager* dsvc()
{
    return CServiceManager::GetInstance();
}

// Reads one column from top to bottom as texts. A cell's item wins; without one, the caption of a
// button set directly as the cell widget is taken; otherwise an empty string is added. Each row
// read therefore gives exactly one entry, and entry n is row n. With bVisibleOnly hidden rows are
// left out, so that match no longer holds.
QStringList Column(CustomTableWdt* pTable, int nColumn, bool bVisibleOnly = false)
{
    QStringList out;
    for (int r = 0; r < pTable->rowCount(); ++r) {
        if (bVisibleOnly && pTable->isRowHidden(r))
            continue;
        if (QTableWidgetItem* i = pTable->item(r, nColumn))
            out << i->text().trimmed();
        else if (auto* b = qobject_cast<QPushButton*>(pTable->cellWidget(r, nColumn)))
            out << b->text();
        else
            out << QString();
    }
    return out;
}

// The door channels a tree shows.
QStringList Doors(DevicePanel* pPanel)
{
    QStringList out;
    TreeModel* model = pPanel->GetModel();
    // A std::function, because the lambda calls itself by name. It goes depth first, so the names
    // come out in tree order.
    std::function<void(const QModelIndex&)> walk = [&](const QModelIndex& parent) {
        for (int r = 0; r < model->rowCount(parent); ++r) {
            const QModelIndex i = model->index(r, 0, parent);
            // Three conditions pick a door: not a device node, since "Door Controller" has the
            // word in its name too; no children, which leaves out the nodes above the doors; and
            // "Door" in the name.
            if (model->ItemOf(i)->bean.nodeType != TREE_NODE_DEVICE && model->rowCount(i) == 0 && model->ItemOf(i)->bean.name.contains(QStringLiteral("Door")))
                out << model->ItemOf(i)->bean.name;
            walk(i);
        }
    };
    walk(QModelIndex());
    return out;
}

} // namespace DoorPageTests

using namespace DoorPageTests;

// Each test runs against a new service with admin logged in and an empty list of notes. Pages are
// driven through their own widgets, and the outcome is read from the widgets, from the service or
// from the pop-up texts collected in notes.
class TestDoorPage : public QObject
{
    Q_OBJECT

    QWidget m_host;
    // The pop-up texts in the order they were shown. They arrive when a pop-up is displayed, not
    // when it is requested, so the tests poll for them with QTRY_VERIFY.
    QStringList notes;
    long long ctrl = -1;

private slots:
    // Runs once for the whole class. The connection belongs here and not in init(), where every
    // further test would add another one and each text would be noted several times.
    void initTestCase()
    {
        PopInfo::GetInstance()->pMainFrame = &m_host;
        PopInfo::GetInstance()->SetIntervalForTest(5);
        connect(PopInfo::GetInstance(), &PopInfo::already_show_msg, this, [this](PopMsg& m) { notes << m.strText; });
    }
    // m_host dies with this object while the pop-up singleton lives on, so the pointer is taken
    // back first.
    void cleanupTestCase() { PopInfo::GetInstance()->pMainFrame = nullptr; }
    // The order matters: the login needs the new service, and the device id is looked up anew
    // because it belongs to that service's data. A failed check here makes Qt Test skip the test
    // function.
    void init()
    {
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
        ctrl = TestEnv::DeviceId("Door Controller");
        notes.clear();
    }
    // Runs after a failed test as well. The responder of deleteGroups() refers to a local counter,
    // so it must not outlive that test.
    void cleanup() { MyMessagBox::SetTestResponder(nullptr); }

    // Four doors, the third off line: it has no state and no buttons; all
    // ticked and opened, the note counts 3 and 1, and the table read again
    // shows the three open with only their close button.
    void openDoorsWithOneOffline()
    {
        std::list<CChannelBean> doors;
        QCOMPARE(dsvc()->DevGetChannelList(ctrl, CHN_TYPE_DOOR, 128, doors), 0);
        // Two steps from the first door is the third, which is row 2 of the table. It goes off
        // line before the form loads, so the first read already shows it.
        QCOMPARE(SimControl::SetChannelStatus(std::next(doors.begin(), 2)->lChnId, SVC_ERR_DISCONNECTED), 0);
        AccessCtrlChnForm form;
        form.LoadDevice(ctrl);
        CustomTableWdt* table = form.Table();
        QCOMPARE(table->rowCount(), 4);
        QCOMPARE(Column(table, 3), (QStringList{"Online", "Online", "Offline", "Online"}));
        QCOMPARE(Column(table, 4), (QStringList{"Closed", "Closed", QString(), "Closed"}));
        QVERIFY(!table->cellWidget(2, 5));

        // Nothing is ticked yet, so the click only brings the request to select something.
        form.OpenButton()->click();
        QTRY_VERIFY(notes.contains(QStringLiteral("Please select at least one item.")));
        // The off line row is ticked as well; it is the one failure in the note, 4 ticked = 3 + 1.
        for (int r = 0; r < 4; ++r)
            form.SetRowChecked(r, true);
        form.OpenButton()->click();
        QTRY_VERIFY(notes.contains(QStringLiteral("Result: 3 succeeded, 1 failed.")));

        // Loads the device again, so column 4 shows the state the service now reports.
        form.LoadDevice(ctrl);
        QCOMPARE(Column(table, 4), (QStringList{"Open", "Open", QString(), "Open"}));
        auto* close = table->cellWidget(0, 5)->findChild<QPushButton*>(QStringLiteral("Action_Close"));
        auto* open = table->cellWidget(0, 5)->findChild<QPushButton*>(QStringLiteral("Action_Open"));
        QVERIFY(close && open);
        // isHidden() and not isVisible(): the form is never shown, so isVisible() would be false
        // for both buttons.
        QVERIFY(!close->isHidden() && open->isHidden());
        // A row's own button closes that door only.
        close->click();
        form.LoadDevice(ctrl);
        QCOMPARE(Column(table, 4), (QStringList{"Closed", "Open", QString(), "Open"}));

        // A device without doors: nothing to command.
        form.LoadDevice(-1);
        QCOMPARE(table->rowCount(), 0);
        QVERIFY(!form.OpenButton()->isEnabled());
    }

    // The check-all box follows the rows: ticked by the header, it clears
    // when the rows are rebuilt after a command, and a click after that
    // ticks every row again instead of inverting them.
    void checkAllFollowsTheRows()
    {
        AccessCtrlChnForm form;
        form.LoadDevice(ctrl);
        CustomTableWdt* table = form.Table();
        auto* header = qobject_cast<TableViewHeaderEx*>(table->horizontalHeader());
        QVERIFY(header);
        // Row 1 is unticked further down, so at least two rows are needed.
        QVERIFY(table->rowCount() > 1);
        // Emitting the header's signal stands in for a mouse press on the check column, section 0.
        emit header->sectionPressed(0);
        QVERIFY(header->IsChecked());
        for (int r = 0; r < table->rowCount(); ++r)
            QVERIFY(form.IsRowChecked(r));

        // One row unticked by hand: the box clears; ticked again: it is set.
        form.SetRowChecked(1, false);
        QVERIFY(!header->IsChecked());
        form.SetRowChecked(1, true);
        QVERIFY(header->IsChecked());

        form.OpenButton()->click();
        form.LoadDevice(ctrl);
        QCOMPARE(Column(table, 4), (QStringList{"Open", "Open", "Open", "Open"}));
        QVERIFY(!header->IsChecked());
        // Close with no row ticked brings the "select" note, which shows that the rows lost their
        // ticks together with the box. The note cannot be an older one: init() emptied the list
        // and the Open click above had every row ticked.
        form.CloseButton()->click();
        QTRY_VERIFY(notes.contains(QStringLiteral("Please select at least one item.")));
        emit header->sectionPressed(0);
        QVERIFY(header->IsChecked());
        for (int r = 0; r < table->rowCount(); ++r)
            QVERIFY(form.IsRowChecked(r));
    }

    // Both lists load when the tab is first shown, follow the service's
    // events, and are emptied when the door page closes.
    void listsLoadWhenShownAndFollowEvents()
    {
        AccessCtrlForm page;
        page.InitPage();
        QCOMPARE(page.Tabs()->count(), 4);
        QCOMPARE(page.Tabs()->tabText(0), QStringLiteral("Manual Control"));
        QCOMPARE(page.Tabs()->tabText(1), QStringLiteral("Visitor Management"));
        QCOMPARE(page.Tabs()->tabText(2), QStringLiteral("Records Search"));
        QCOMPARE(page.Tabs()->tabText(3), QStringLiteral("Visitor Config"));
        // The tab is chosen before the page is shown, so show() is the first time the lists become
        // visible and has to trigger their loading.
        page.Tabs()->setCurrentWidget(page.VisitorConfigPage());
        page.show();
        AccessctrlVisitorCfg* cfg = page.VisitorConfigPage();
        QTRY_COMPARE(cfg->GroupPage()->Table()->rowCount(), 3);
        QCOMPARE(cfg->BlackListPage()->Table()->rowCount(), 2);
        QCOMPARE(Column(cfg->GroupPage()->Table(), 1), (QStringList{"All Doors", "Office Hours", "Front Gate"}));
        QCOMPARE(Column(cfg->GroupPage()->Table(), 2), (QStringList{"All Day", "Working Hours", "Weekdays"}));
        QCOMPARE(Column(cfg->BlackListPage()->Table(), 1), (QStringList{"ID", "Passport"}));

        CAcsBlackListInfo e;
        e.nIdType = 2;
        e.strIdNo = "PASS-77";
        // Added through the service and not through the page, so the third row can only come from
        // the service's event.
        QCOMPARE(dsvc()->AcsAddPersonBlackList(e), 0);
        QTRY_COMPARE(cfg->BlackListPage()->Table()->rowCount(), 3);
        // "pass" finds both passports (type text) and the number.
        QFocusEvent in(QEvent::FocusIn, Qt::MouseFocusReason);
        // The focus event is delivered by hand, so the test does not depend on the window system
        // giving this window the focus.
        QApplication::sendEvent(cfg->BlackListPage()->Keyword()->LineEdit(), &in);
        QTest::keyClicks(cfg->BlackListPage()->Keyword()->LineEdit(), QStringLiteral("pass"));
        // Only the visible rows are compared: of the three entries the one of type "ID" must be
        // gone.
        QTRY_COMPARE(Column(cfg->BlackListPage()->Table(), 2, true), (QStringList{"E12345678", "PASS-77"}));

        page.OnPageClose();
        QCOMPARE(cfg->GroupPage()->Table()->rowCount(), 0);
        QCOMPARE(cfg->BlackListPage()->Table()->rowCount(), 0);
        // Hidden and shown again to get a new show event. Closing also went back to the first tab,
        // so the configuration tab has to be chosen again before its lists load.
        page.hide();
        page.show();
        page.Tabs()->setCurrentWidget(cfg);
        QTRY_COMPARE(cfg->GroupPage()->Table()->rowCount(), 3);
    }

    // The editor: no name, no door, "Copy From" replacing the previous
    // copy's doors, the name's limit; saved, the list shows the new group.
    void permissionGroupEditor()
    {
        AccessctrlPermissionGroupDetail dlg;
        QCOMPARE(dlg.NameEdit()->maxLength(), 32);
        QVERIFY(dlg.GroupCombo()->isHidden());
        // The checks run in order: with name and doors both missing, the name is asked for first.
        // The door message comes only once "Lab" is entered.
        dlg.findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
        QTRY_VERIFY(notes.contains(QStringLiteral("Please enter the permission group name.")));
        dlg.NameEdit()->setText(QStringLiteral("Lab"));
        dlg.findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
        QTRY_VERIFY(notes.contains(QStringLiteral("Please add at least one door channel.")));

        QList<CAcsPermissionGroupInfo> groups;
        QCOMPARE(dsvc()->AcsGetPermissionGroupList(groups), 0);
        dlg.CopyCheck()->SetChecked(true);
        // Setting the state from code is not a click, so the clicked signal is sent by hand to
        // start the copy.
        emit dlg.CopyCheck()->clicked(true);
        QVERIFY(!dlg.GroupCombo()->isHidden());
        const QSet<qint64> all(groups[0].listChnId.begin(), groups[0].listChnId.end());
        // Ticking the box copies the combo's first group at once, without a choice being made.
        // Sets are compared because the order of the channels does not matter.
        QCOMPARE(dlg.RightPanel()->setChosen, all);
        dlg.GroupCombo()->setCurrentIndex(2);
        const QSet<qint64> front(groups[2].listChnId.begin(), groups[2].listChnId.end());
        // "Front Gate" has fewer doors than "All Doors", so any door left over from the first copy
        // would fail here.
        QCOMPARE(dlg.RightPanel()->setChosen, front);
        // Both panels hold the same set: the right one shows these doors, the left one leaves them
        // out.
        QCOMPARE(dlg.LeftPanel()->setChosen, front);
        // The trees follow: the copied door on the right, gone from the left.
        dlg.show();
        QTRY_COMPARE(Doors(dlg.RightPanel()), (QStringList{"Main Gate Face Terminal Door 1"}));
        QVERIFY(!Doors(dlg.LeftPanel()).contains(QStringLiteral("Main Gate Face Terminal Door 1")));
        // One door on the right and five on the left: the six doors are split between the trees,
        // none in both.
        QCOMPARE(Doors(dlg.LeftPanel()).size(), 5);
        dlg.TemplateCombo()->setCurrentIndex(1);
        dlg.findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
        QCOMPARE(dlg.result(), int(QDialog::Accepted));

        QCOMPARE(dsvc()->AcsGetPermissionGroupList(groups), 0);
        // The three groups of the new service plus "Lab", which comes last.
        QCOMPARE(groups.size(), 4);
        QCOMPARE(groups.last().strName, QStringLiteral("Lab"));
        QCOMPARE(QSet<qint64>(groups.last().listChnId.begin(), groups.last().listChnId.end()), front);

        // A name taken: the service's refusal, the dialog stays open.
        AccessctrlPermissionGroupDetail again;
        again.NameEdit()->setText(QStringLiteral("Lab"));
        // Loading an existing group brings its doors along, so OK gets past the check for an empty
        // door list and reaches the service. The name is entered again afterwards, because loading
        // a group may replace it.
        again.SetPermissionGroupInfo(groups.first());
        again.NameEdit()->setText(QStringLiteral("Lab"));
        // Emptied first, as the messages from the first dialog would already satisfy the check
        // below.
        notes.clear();
        again.findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
        QTRY_VERIFY(!notes.isEmpty());
        QVERIFY(again.result() != int(QDialog::Accepted));
    }

    // Deleting the ticked groups asks once; "No" deletes nothing.
    void deleteGroups()
    {
        AccessctrlVisitorCfg cfg;
        cfg.show();
        AccessctrlPermissionGroupInfo* list = cfg.GroupPage();
        QTRY_COMPARE(list->Table()->rowCount(), 3);
        list->DeleteButton()->click();
        QTRY_VERIFY(notes.contains(QStringLiteral("Please select at least one item.")));
        // Rows 0 and 2 are ticked, so "Office Hours" in row 1 is the group that must remain.
        for (int r : {0, 2})
            qobject_cast<QCheckBox*>(list->Table()->cellWidget(r, 0))->setChecked(true);
        int asked = 0;
        // Counts the question and answers 0, "No"; the comma operator makes the 0 the result. The
        // second responder answers 1, which confirms.
        MyMessagBox::SetTestResponder([&](MyMessagBox*) { return ++asked, 0; });
        list->DeleteButton()->click();
        QCOMPARE(asked, 1);
        QList<CAcsPermissionGroupInfo> groups;
        QCOMPARE(dsvc()->AcsGetPermissionGroupList(groups), 0);
        QCOMPARE(groups.size(), 3);
        MyMessagBox::SetTestResponder([&](MyMessagBox*) { return ++asked, 1; });
        // The rows are not ticked again: the ticks have to survive the refused question for this
        // click to delete both groups, 3 - 2 = 1.
        list->DeleteButton()->click();
        QCOMPARE(dsvc()->AcsGetPermissionGroupList(groups), 0);
        QCOMPARE(groups.size(), 1);
        QCOMPARE(groups.first().strName, QStringLiteral("Office Hours"));
        QTRY_COMPARE(list->Table()->rowCount(), 1);
    }

    // Tabs by permission, in their fixed order and without gaps; every
    // login builds the set again.
    void tabsByPermission_data()
    {
        // "held" lists the permission numbers the user has, "tabs" the titles expected from left
        // to right. The tabs do not follow the numbers: 17 gives the first tab, 18 the second, 16
        // the third and 19 the last.
        QTest::addColumn<QList<int>>("held");
        QTest::addColumn<QStringList>("tabs");
        QTest::newRow("17 only") << QList<int>{17} << QStringList{"Manual Control"};
        QTest::newRow("18 only") << QList<int>{18} << QStringList{"Visitor Management"};
        QTest::newRow("18 and 19") << QList<int>{18, 19} << QStringList{"Visitor Management", "Visitor Config"};
        QTest::newRow("16 and 17") << QList<int>{16, 17} << QStringList{"Manual Control", "Records Search"};
        QTest::newRow("all") << QList<int>{16, 17, 18, 19}
                             << QStringList{"Manual Control", "Visitor Management", "Records Search", "Visitor Config"};
        QTest::newRow("none") << QList<int>{} << QStringList{};
    }
    void tabsByPermission()
    {
        QFETCH(QList<int>, held);
        QFETCH(QStringList, tabs);
        AccessCtrlForm page;
        // Built first with admin's full rights, so the second InitPage() has to take tabs away and
        // not merely add them to an empty widget.
        page.InitPage();
        const int all = page.Tabs()->count();
        QCOMPARE(all, 4);
        // Every permission in the range is set explicitly, granted or refused, so admin's own
        // rights cannot add a tab to the result.
        for (int perm = USER_PERM_DOOR_ACCESS_FIRST; perm <= USER_PERM_DOOR_ACCESS_LAST; ++perm)
            SimControl::SetPermissionOverride(perm, held.contains(perm));
        page.InitPage();
        QStringList shown;
        for (int i = 0; i < page.Tabs()->count(); ++i)
            shown << page.Tabs()->tabText(i);
        QCOMPARE(shown, tabs);
        // A QTabWidget without tabs reports -1; otherwise the first tab is current after the
        // rebuild.
        QCOMPARE(page.Tabs()->currentIndex(), tabs.isEmpty() ? -1 : 0);
        // indexOf() gives -1 for a page that is not among the tabs, so the visitor page must be
        // present exactly when 18 is held.
        QCOMPARE(page.Tabs()->indexOf(page.VisitorPage()) >= 0, held.contains(18));
        SimControl::ClearPermissionOverrides();
        // With the overrides gone the rebuild must bring all four tabs back, so a page removed
        // earlier can be added again.
        page.InitPage();
        QCOMPARE(page.Tabs()->count(), all);
    }

    // Closing the page empties the visitor search but keeps the door table.
    void closeResetsSearches()
    {
        AccessCtrlForm page;
        page.InitPage();
        page.DoorPage()->LoadDevice(ctrl);
        page.VisitorPage()->NameEdit()->setText(QStringLiteral("Marco Rossi"));
        page.VisitorPage()->SearchButton()->click();
        // The search finishes after the click has returned, so its end is awaited before the rows
        // are counted.
        QVERIFY(TestWait::SearchesDone());
        QCOMPARE(page.VisitorPage()->Table()->rowCount(), 1);
        // Leaves the first tab, so the return to index 0 after closing is a real change.
        page.Tabs()->setCurrentIndex(1);
        page.OnPageClose();
        QCOMPARE(page.VisitorPage()->Table()->rowCount(), 0);
        QVERIFY(page.VisitorPage()->NameEdit()->text().isEmpty());
        QCOMPARE(page.DoorPage()->Table()->rowCount(), 4);
        QCOMPARE(page.Tabs()->currentIndex(), 0);
    }
};

// The moc output is included below the class because a Q_OBJECT class defined in a .cpp needs its
// generated code compiled where the full definition is visible.
CORVANE_TEST(TestDoorPage)
#include "tst_doorpage.moc"
