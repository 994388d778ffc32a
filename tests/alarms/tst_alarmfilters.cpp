/*
 * Checks the filters that narrow alarm searches, from the single widgets up to a whole history
 * search. The level and type widgets are tested alone, by clicking them and comparing their text,
 * ids and layout. The sub-type dialog is compared with the list the service gives, and its choice
 * is then followed through the history form into the query condition and the records found. The
 * last test hands sub-type lists straight to the service. Dialogs opened by a button are answered
 * by a handler set up before the click, as the test goes on only once the dialog has closed.
 */
#include "alarmtest.h"
#include "testenv.h"
#include "testmain.h"
#include "testwait.h"

#include "alarms/alarmconfig_subtype.h"
#include "alarms/alarmrecord_history.h"
#include "alarms/alarmrecord_historyrecordinfo.h"
#include "alarms/alarmrecord_level.h"
#include "alarms/alarmrecord_subtype.h"
#include "alarms/alarmrecordform.h"
#include "alarms/customcheck_manager.h"
#include "framework/treemodel.h"
#include "widgets/custombasecombobox.h"
#include "widgets/custombtn.h"
#include "widgets/customcheck.h"
#include "widgets/cscopeselectwgt.h"

#include "SimControl.h"
#include "SvcResult.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

using namespace AlarmTest;

namespace {

// Makes nCount types with consecutive ids and matching names: TypeItems(3, 100) gives 100, 101 and
// 102. Different first ids let a test tell one fill of the grid from another.
QList<AlarmTypeItem> TypeItems(int nCount, int nFirstId = 1)
{
    QList<AlarmTypeItem> out;
    for (int i = 0; i < nCount; ++i) {
        AlarmTypeItem item;
        item.id = nFirstId + i;
        item.name = QStringLiteral("Type %1").arg(nFirstId + i);
        out << item;
    }
    return out;
}

// Checks or unchecks a sub-type's node as a click on its box does.
void ClickSubType(TreeModel* pModel, qint64 lId, bool bCheck)
{
    // Looks at the top-level rows only, which is where both sub-type lists keep their nodes.
    for (int row = 0; row < pModel->rowCount(); ++row) {
        const QModelIndex index = pModel->index(row, 0);
        TreeItem* item = static_cast<TreeItem*>(index.internalPointer());
        if (item && item->bean.id.toLongLong() == lId) {
            // Goes through the model's setData with the check-state role, so the model's own
            // handling of a check runs, with the dialog's limit behind it.
            pModel->setData(index, bCheck ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
            return;
        }
    }
    // Marks the test as failed but leaves only this helper; the calling test goes on.
    QFAIL(qPrintable(QStringLiteral("no node %1").arg(lId)));
}

// The ids of the top-level nodes in row order, so a position in the returned list is also the row
// in the model.
QList<qint64> ModelIds(TreeModel* pModel)
{
    QList<qint64> ids;
    for (int row = 0; row < pModel->rowCount(); ++row)
        ids << static_cast<TreeItem*>(pModel->index(row, 0).internalPointer())->bean.id.toLongLong();
    return ids;
}

} // namespace

// The level filters, the alarm-type check grid and the sub-type dialog, and
// the history search narrowing panel and door alarms by sub-type.
class TestAlarmFilters : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        QCOMPARE(TestEnv::FreshService("alarms"), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
    }
    // Removes planted failures that no call has used up, so they can't hit the next test.
    void cleanup() { SimControl::ClearFaults(); }

    // A level's filter button shows the colour its rows are marked with.
    void levelButtonsShowTheirRowsColour()
    {
        for (int level = 0; level < 5; ++level) {
            QPushButton* button = AlarmRecordLevel::MakeLevelButton(nullptr, level);
            const QImage icon = button->icon().pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
            delete button;
            // Counts the fully opaque pixels that aren't white, by colour. Pixels blended at the
            // edges are few of each kind, so the most frequent colour is the one the button is
            // filled with.
            QMap<QRgb, int> counts;
            for (int y = 0; y < icon.height(); ++y)
                for (int x = 0; x < icon.width(); ++x) {
                    const QColor c = icon.pixelColor(x, y);
                    if (c.alpha() == 255 && c != QColor(Qt::white))
                        ++counts[c.rgb()];
                }
            QVERIFY(!counts.isEmpty());
            // Starts from the smallest colour value and moves on only for a strictly higher count,
            // so a tie keeps the earlier one. The map is known not to be empty here.
            QRgb main = counts.firstKey();
            for (auto it = counts.constBegin(); it != counts.constEnd(); ++it)
                if (it.value() > counts.value(main))
                    main = it.key();
            QCOMPARE(QColor(main).name(), AlarmRecordForm::GetAlarmLevelColor(level).name());
        }
    }

    void theLevelComboListsTheChosenLevels()
    {
        AlarmLevelComboBox combo;
        // A new combo has every level checked. Its text counts levels from 1 and ends each with ";
        // ", whereas GetCheckedLevels gives them from 0: without "3" the list is 0, 1, 3, 4.
        QCOMPARE(combo.lineEdit()->text(), QStringLiteral("1; 2; 3; 4; 5; "));
        QVERIFY(combo.IsAllChecked());
        const QList<AlarmLevelCheck*> rows = combo.LevelChecks();
        QCOMPARE(rows.size(), 5);
        // "Level 3" is level 2.
        rows.at(2)->findChild<QCheckBox*>()->click();
        QVERIFY(!combo.SelectAllCheck()->IsChecked());
        QCOMPARE(combo.lineEdit()->text(), QStringLiteral("1; 2; 4; 5; "));
        QList<int> levels;
        combo.GetCheckedLevels(levels);
        QCOMPARE(levels, (QList<int>{0, 1, 3, 4}));
        // With one level missing, a click on the select-all box completes the set; the next click,
        // with everything checked, clears it.
        combo.SelectAllCheck()->findChild<QCheckBox*>()->click();
        QVERIFY(combo.IsAllChecked());
        combo.SelectAllCheck()->findChild<QCheckBox*>()->click();
        QCOMPARE(combo.lineEdit()->text(), QString());
        // The list still holds the four levels of the earlier call, so an empty one shows that
        // GetCheckedLevels replaces its content instead of adding to it.
        combo.GetCheckedLevels(levels);
        QVERIFY(levels.isEmpty());
        // Each row's square is the level's colour.
        QVERIFY(rows.at(0)->ColourFrame()->styleSheet().contains(QStringLiteral("border-radius:2px")));
    }

    // Each row fills the same grid twice, with first and then second items. The grid takes up to
    // 64 items; 65 are refused as a whole, not cut down to what fits.
    void theTypeGridPlacesReusesAndRefuses_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::addColumn<bool>("refused");
        QTest::newRow("empty") << 5 << 0 << false;
        QTest::newRow("eight: a second row") << 3 << 8 << false;
        QTest::newRow("sixty-four: nine full rows and one") << 1 << 64 << false;
        QTest::newRow("ten after twenty") << 20 << 10 << false;
        QTest::newRow("sixty-five refused, the earlier grid stays") << 12 << 65 << true;
    }
    void theTypeGridPlacesReusesAndRefuses()
    {
        QFETCH(int, first);
        QFETCH(int, second);
        QFETCH(bool, refused);
        CustomCheckManager grid;
        // The first fill has ids from 100 and is fully checked, the second has ids from 500. What
        // the grid shows afterwards thus tells which fill is in place and whether old check marks
        // were carried over.
        grid.SetAlarmTypes(TypeItems(first, 100));
        grid.OnCheckAllAlarmType(true);
        grid.SetAlarmTypes(TypeItems(second, 500));
        const int shown = refused ? first : second;
        const int firstId = refused ? 100 : 500;
        QCOMPARE(grid.Count(), shown);
        QCOMPARE(grid.Grid()->count(), shown);
        QStringList ids;
        for (int i = 0; i < shown; ++i) {
            // getItemPosition fills all four values. The start values of -1 can't match a real
            // cell, so a check that is missing from the layout fails the comparison.
            int row = -1, column = -1, rowSpan = 0, columnSpan = 0;
            grid.Grid()->getItemPosition(grid.Grid()->indexOf(grid.Check(i)), &row, &column, &rowSpan, &columnSpan);
            // Seven checks to a row: item 7 sits at row 1, column 0, and item 63, the last of 64,
            // at row 9, column 0.
            QCOMPARE(row, i / 7);
            QCOMPARE(column, i % 7);
            QCOMPARE(grid.Check(i)->m_lItemId, static_cast<long long>(firstId + i));
            ids << QString::number(firstId + i);
        }
        // A new fill starts unchecked; a refused one left the checks alone.
        QString text;
        grid.GetCheckedTypes(text);
        // After the refused fill of 65, the twelve earlier types are still checked and read
        // "100,101" up to "111" in grid order.
        QCOMPARE(text, refused ? ids.join(QLatin1Char(',')) : QString());
        grid.OnCheckAllAlarmType(true);
        grid.GetCheckedTypes(text);
        QCOMPARE(text, ids.join(QLatin1Char(',')));
        // Checks of an earlier, longer fill are hidden and out of play.
        int visible = 0;
        // The grid itself is never shown, so isVisible() would be false for every check.
        // isVisibleTo() tells whether a check would show if the grid did.
        for (CustomCheck* c : grid.findChildren<CustomCheck*>())
            visible += c->isVisibleTo(&grid) ? 1 : 0;
        QCOMPARE(visible, shown);
    }

    // Door sub-types run from 100400 to 100999, both ends included; every other id tested here
    // belongs to the panel list. The values carry LL because a data row must match its column's
    // type exactly.
    void subTypesAreSplitByTheirRange_data()
    {
        QTest::addColumn<qlonglong>("id");
        QTest::addColumn<bool>("door");
        QTest::newRow("first door id") << 100400LL << true;
        QTest::newRow("last door id") << 100999LL << true;
        QTest::newRow("just below") << 100399LL << false;
        QTest::newRow("just above") << 101000LL << false;
        QTest::newRow("a detector") << 3LL << false;
    }
    void subTypesAreSplitByTheirRange()
    {
        QFETCH(qlonglong, id);
        QFETCH(bool, door);
        QCOMPARE(AlarmSubType::IsDoorSubType(id), door);
    }

    void theDialogListsTheServicesSubTypesByKind()
    {
        std::list<long long> ids;
        QCOMPARE(Svc()->AlarmGetSubTypeList(ids), 0);
        QList<qint64> panel, door;
        // Splits the service's list with the same range test, giving the two lists the dialog is
        // expected to show. Each id must have a name too, since the nodes are read by it.
        for (long long id : ids) {
            std::string name;
            QCOMPARE(Svc()->AlarmGetSubTypeName(id, name), 0);
            QVERIFY(!name.empty());
            (AlarmSubType::IsDoorSubType(id) ? door : panel) << id;
        }
        // The test of the upper limit checks ten panel and seven door sub-types by position, so
        // the service has to offer at least that many.
        QVERIFY(panel.size() >= 10);
        QVERIFY(door.size() >= 7);
        AlarmSubType dlg;
        QList<qint64> listed = ModelIds(dlg.PanelModel());
        // Only the dialog's ids are sorted. The service's stay as they came, so the comparison
        // also expects the service to list them in ascending order.
        std::sort(listed.begin(), listed.end());
        QCOMPARE(listed, panel);
        listed = ModelIds(dlg.DoorModel());
        std::sort(listed.begin(), listed.end());
        QCOMPARE(listed, door);

        // A failed list gives two empty lists, not an error in the search.
        SimControl::FailNext("AlarmGetSubTypeList", SVC_ERR_DB_OPERATION_FAILED, 2);
        // The failure has to be planted before the dialog is made, because its lists are already
        // filled when the next line reads them.
        AlarmSubType failed;
        QCOMPARE(failed.PanelModel()->rowCount(), 0);
        QCOMPARE(failed.DoorModel()->rowCount(), 0);
    }

    void atMostSixteenSubTypesInBothLists()
    {
        Notes notes;
        AlarmSubType dlg;
        const QList<qint64> panel = ModelIds(dlg.PanelModel());
        const QList<qint64> door = ModelIds(dlg.DoorModel());
        for (int i = 0; i < 10; ++i)
            ClickSubType(dlg.PanelModel(), panel.at(i), true);
        for (int i = 0; i < 6; ++i)
            ClickSubType(dlg.DoorModel(), door.at(i), true);
        // The limit counts both lists together: 10 panel and 6 door sub-types reach 16 exactly,
        // and that is still accepted without a message.
        QCOMPARE(dlg.PanelSelection().size() + dlg.DoorSelection().size(), 16);
        QVERIFY(notes.texts.isEmpty());
        // The seventeenth is taken back in its own list; the other list stays.
        ClickSubType(dlg.DoorModel(), door.at(6), true);
        QTRY_COMPARE(notes.texts, QStringList{QStringLiteral("The number of selected alarm sub types reached the upper limit.")});
        QCOMPARE(dlg.DoorSelection(), door.mid(0, 6));
        // Reads the marks from the model itself, so a refused check has to vanish from the list on
        // screen and not just from the dialog's selection.
        QList<qint64> checked;
        dlg.DoorModel()->GetCheckedIdList(checked, TREE_NODE_ALARM_TYPE, true, false);
        QCOMPARE(checked, door.mid(0, 6));
        QCOMPARE(dlg.PanelSelection().size(), 10);
        // Unchecking one makes room again.
        ClickSubType(dlg.PanelModel(), panel.at(0), false);
        ClickSubType(dlg.DoorModel(), door.at(6), true);
        // Nine panel and seven door sub-types make 16 again, now split differently between the
        // lists.
        QCOMPARE(dlg.DoorSelection().size(), 7);
        QString text;
        dlg.GetSelectedText(text);
        QCOMPARE(text.split(QLatin1Char(',')).size(), 16);
        // The text lists the panel ids first and the door ids after them. The first panel id was
        // unchecked above, so the second one leads.
        QVERIFY(text.startsWith(QString::number(panel.at(1)) + QLatin1Char(',')));
        QVERIFY(text.endsWith(QLatin1Char(',') + QString::number(door.at(6))));

        // Closing keeps the choice; Reset empties both lists.
        dlg.show();
        dlg.OnCloseWindow();
        QCOMPARE(dlg.DoorSelection().size(), 7);
        // The button is found by its object name, so renaming it in the dialog breaks this test;
        // the same goes for the other named buttons.
        dlg.findChild<QPushButton*>(QStringLiteral("btnReset"))->click();
        QVERIFY(dlg.PanelSelection().isEmpty());
        QVERIFY(dlg.DoorSelection().isEmpty());
        QCOMPARE(dlg.PanelModel()->CheckedCount() + dlg.DoorModel()->CheckedCount(), 0);
        text.clear();
        dlg.GetSelectedText(text);
        QVERIFY(text.isEmpty());
    }

    void theHistorySearchNarrowsPanelAndDoorAlarmsBySubType()
    {
        const long long cloud = DeviceId("Cloud Recorder");
        const long long source = ChannelId(cloud, 2, 1);
        // Two door events and a detector alarm of the same source.
        QVERIFY(SimControl::InjectAlarm(ALARM_TYPE_DOOR_ACCESS, source, 1, 100401) > 0);
        QVERIFY(SimControl::InjectAlarm(ALARM_TYPE_DOOR_ACCESS, source, 1, 100403) > 0);
        QVERIFY(SimControl::InjectAlarm(ALARM_TYPE_ALARM_PANEL, source, 1, 2) > 0);
        QVERIFY(SimControl::WaitAlarms(5000));

        AlarmRecordHistory history;
        history.show();
        history.ClearQuery();
        // The alarms were injected at the current time, so a range of a day either way holds them
        // and no default range gets in the way.
        QDateTime begin = QDateTime::currentDateTime().addDays(-1);
        history.TimeRange()->SetTimeRange(begin, QDateTime::currentDateTime().addDays(1));
        // The sub-type choice belongs to "Detector/Access Control" only.
        QVERIFY(history.SubTypeButton()->isHidden());
        AnswerModal<AlarmConfigSubType>([](AlarmConfigSubType* dlg) {
            // The entry is found by its value, not its row, so the order of the main types in the
            // combo doesn't matter.
            dlg->MainTypeCombo()->setCurrentIndex(dlg->MainTypeCombo()->findData(int(ALARM_MAIN_DETECTOR)));
            dlg->findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
        });
        history.findChild<QPushButton*>(QStringLiteral("BtnAlarmType"))->click();
        QVERIFY(!history.SubTypeButton()->isHidden());
        // Choosing the main type only shows the button. The sub-type dialog is made when that
        // button is first pressed.
        QVERIFY(!history.SubTypeDialog());

        AnswerModal<AlarmSubType>([](AlarmSubType* dlg) {
            ClickSubType(dlg->DoorModel(), 100403, true);
            ClickSubType(dlg->PanelModel(), 2, true);
            dlg->findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
        });
        history.SubTypeButton()->click();
        QVERIFY(history.SubTypeDialog());
        CAlarmQueryCond cond;
        history.BuildQueryCond(cond);
        // Field 14 is the sub-type item; with operator 9 its value is a list of ids separated by
        // commas.
        const auto sub = std::find_if(cond.listItem.begin(), cond.listItem.end(),
                                      [](const CAlarmQueryCondItem& i) { return i.nFieldId == 14; });
        QVERIFY(sub != cond.listItem.end());
        QCOMPARE(sub->nOperator, 9);
        // The door id was checked first, but the text still starts with the panel's id 2: the
        // order is by list, not by click.
        QCOMPARE(sub->strValue, std::string("2,100403"));
        history.SearchButton()->click();
        QVERIFY(TestWait::SearchesDone());
        QList<int> found;
        for (const CAlarmBean& a : history.Table()->Records())
            found << a.nSubType;
        std::sort(found.begin(), found.end());
        // The alarm with 100401 has the same source and time range and was not chosen, so its
        // absence shows that the sub-type alone narrowed the search.
        QCOMPARE(found, (QList<int>{2, 100403}));

        // The same dialog reopens with its checks; another main type drops them.
        AnswerModal<AlarmSubType>([](AlarmSubType* dlg) {
            QCOMPARE(dlg->DoorSelection(), QList<qint64>{100403});
            dlg->OnCloseWindow();
        });
        // Kept to show that the second press reuses the dialog, and to read its selection after
        // the button has been hidden.
        AlarmSubType* first = history.SubTypeDialog();
        history.SubTypeButton()->click();
        QCOMPARE(history.SubTypeDialog(), first);
        AnswerModal<AlarmConfigSubType>([](AlarmConfigSubType* dlg) {
            dlg->MainTypeCombo()->setCurrentIndex(dlg->MainTypeCombo()->findData(int(ALARM_MAIN_DEVICE)));
            dlg->findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
        });
        history.findChild<QPushButton*>(QStringLiteral("BtnAlarmType"))->click();
        QVERIFY(history.SubTypeButton()->isHidden());
        QVERIFY(first->DoorSelection().isEmpty());
        CAlarmQueryCond plain;
        history.BuildQueryCond(plain);
        // Clearing the checks isn't enough: an item with an empty list would still be a
        // restriction in the condition, so it must not be there at all.
        for (const CAlarmQueryCondItem& item : plain.listItem)
            QVERIFY(item.nFieldId != 14);
    }

    // Only plain numbers separated by commas pass. Text that would alter a database condition, or
    // a number with something after it, is refused with a parameter error.
    void theServiceTakesSubTypeListsAsNumbersOnly_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("code");
        QTest::newRow("two ids") << "100401,2" << 0;
        QTest::newRow("a quote") << "1) OR (1=1" << int(SVC_ERR_INVALID_PARAMETER);
        QTest::newRow("trailing text") << "2x" << int(SVC_ERR_INVALID_PARAMETER);
    }
    void theServiceTakesSubTypeListsAsNumbersOnly()
    {
        QFETCH(QString, value);
        QFETCH(int, code);
        CAlarmQueryCond cond;
        // Hands the value straight to the service, because the dialog builds its text from ids and
        // could not produce the refused ones.
        cond.listItem.emplace_back(14, 9, value.toStdString());
        unsigned int count = 0;
        QCOMPARE(Svc()->AlarmQueryElement(cond, count), code);
    }
};

CORVANE_TEST(TestAlarmFilters)
#include "tst_alarmfilters.moc"
