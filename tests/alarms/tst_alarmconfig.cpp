/*
 * Drives the linkage editor, its dialogs and the page around them through their widgets, against a
 * simulated service. A typical test chooses an element, then an alarm type, fills action rows and
 * clicks Save. The outcome is checked from two sides: the record read straight from the service
 * with StoredLink, and the notices gathered by Notes. Failures and missing rights are injected
 * through SimControl, and where they are set matters, since choosing a type already makes service
 * calls. The two on-line cameras that most tests work on are found anew before each test.
 */
#include "alarmtest.h"
#include "testcodes.h"
#include "testenv.h"
#include "testmain.h"

#include "alarmconfig/alarmcfg_dialogs.h"
#include "alarmconfig/alarmcfg_panels.h"
#include "alarmconfig/alarmcfgpageform.h"
#include "alarmconfig/alarmconfig_linkinfo.h"
#include "alarmconfig/alarmconfig_logic.h"
#include "alarmconfig/alarminput.h"
#include "framework/mymessagbox.h"
#include "framework/pageparts.h"
#include "framework/treemodel.h"
#include "widgets/custombtn.h"
#include "widgets/customedit.h"
#include "framework/customtablewdt.h"

#include "SimControl.h"
#include "SvcResult.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabWidget>

#include <memory>

using namespace AlarmTest;

namespace {

const int kMotion = ALARM_TYPE_MOTION_START;

// Null when the cell is empty or holds another kind of widget. Column 2 is the live time chooser.
QComboBox* CellCombo(AlarmConfigLinkCfg& cfg, int nRow, int nCol)
{
    return qobject_cast<QComboBox*>(cfg.Table()->GetCellWidget(nRow, nCol));
}

// Null under the same conditions as CellCombo. Column 5 is the wall box, whose tick is stored as
// nTvwall 1.
QCheckBox* CellBox(AlarmConfigLinkCfg& cfg, int nRow, int nCol)
{
    return qobject_cast<QCheckBox*>(cfg.Table()->GetCellWidget(nRow, nCol));
}

// Adds a row without going through the add dialog, so a test can also set up rows the dialog would
// filter out. The row must exist before AddActionRow fills it, and the count taken before the
// insertion is the new row's index.
void AppendRow(AlarmConfigLinkCfg& cfg, long long lId)
{
    const int row = cfg.Table()->rowCount();
    cfg.Table()->insertRow(row);
    cfg.AddActionRow(row, lId);
}

// A failed QVERIFY returns from this helper only: the test is marked as failed, but its calling
// function runs on.
void ChooseLive(AlarmConfigLinkCfg& cfg, int nRow, int nSeconds)
{
    QComboBox* live = CellCombo(cfg, nRow, 2);
    QVERIFY(live && live->isEnabled());
    // The entry is found by its stored seconds, not by its text. A value that isn't offered gives
    // index -1, which leaves the chooser with no selection.
    live->setCurrentIndex(live->findData(nSeconds));
}

// Reads past the editor, so a test sees what was really stored. strKey tells the inputs of one
// device apart: the second input is read under "1". An element without a linkage must still answer
// 0 here, with an empty mapLinkAct, as several tests rely on that.
CAlarmLinkActCfg StoredLink(long long lId, int nType, const std::string& strKey = std::string())
{
    CAlarmLinkActCfg cfg;
    // QVERIFY can't be used here, because its bare return doesn't compile in a function that
    // returns a value. After a failure the caller gets a default record.
    if (const int rc = Svc()->AlarmGetLink(lId, nType, strKey, cfg); rc != 0)
        QTest::qFail(qPrintable(QStringLiteral("AlarmGetLink answered %1").arg(rc)), __FILE__, __LINE__);
    return cfg;
}

// The recorder's cameras that are on line (one in eight of a recorder's
// cameras is not).
QList<long long> OnlineCameras(long long lNvr)
{
    // In ascending channel number, so the first two entries are the lowest on-line channels. A
    // channel that can't be read is left out like an off-line one.
    QList<long long> out;
    for (int i = 1; i <= 16; ++i) {
        CChannelBean chn;
        if (Svc()->GetChnInfo(ChannelId(lNvr, 0, i), chn) == 0 && SvcStatusIsOnline(chn.nStatus))
            out << chn.lChnId;
    }
    return out;
}

// Collects depth first, so names come in the order the tree shows them. Only descendants are
// tested, not pItem itself.
QStringList LeafNames(TreeModel* pModel, TreeItem* pItem, int nType)
{
    QStringList out;
    for (TreeItem* child : qAsConst(pItem->children)) {
        // The id is a type number only on alarm type nodes; a node of another kind could carry the
        // same number.
        if (child->bean.nodeType == TREE_NODE_ALARM_TYPE && child->bean.id.toInt() == nType)
            out << child->bean.name;
        out += LeafNames(pModel, child, nType);
    }
    return out;
}

} // namespace

// The alarm configuration page's linkage editor on the default site:
// choosing an element and a type, editing the action rows, saving, the
// unsaved-change question, alarm inputs kept by number across a rename,
// Copy To with its outcome said, and the rights that narrow it.
class TestAlarmConfigPage : public QObject, private TestEnv::DefaultSite
{
    Q_OBJECT
private:
    long long camA1 = -1;
    long long camA2 = -1;

private slots:
    // Qt Test runs this before every test function and every data row, and skips the function if
    // it fails. The rows depend on it: "save" in unsavedEditsAreAskedAbout stores a linkage on
    // camA1, and "drop" then expects none there.
    void init()
    {
        QCOMPARE(StartDefaultSite(), 0);
        const QList<long long> online = OnlineCameras(nvr);
        QVERIFY(online.size() >= 2);
        camA1 = online.at(0);
        camA2 = online.at(1);
    }
    // Runs after a failed test too. The responder may hold references to locals of the test that
    // has just ended, and an unused fault or a leftover override would change the next test.
    void cleanup()
    {
        MyMessagBox::SetTestResponder(nullptr);
        SimControl::ClearFaults();
        SimControl::ClearPermissionOverrides();
    }

    // The number stands before the bracket and the name inside it. A missing closing bracket is
    // tolerated, but text that can't be split clearly gives two empty results, not a partial one.
    void resourceTextsReadBack_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("name");
        QTest::newRow("preset") << "3[Lift Lobby]"
                                << "3"
                                << "Lift Lobby";
        QTest::newRow("no closing bracket") << "7[Gate"
                                            << "7"
                                            << "Gate";
        QTest::newRow("bracket in the name") << "2[Door [A]]"
                                             << ""
                                             << "";
        QTest::newRow("no bracket") << " "
                                    << ""
                                    << "";
    }
    void resourceTextsReadBack()
    {
        QFETCH(QString, text);
        // Both start as "x" so that the rows expecting empty text prove the outputs are cleared,
        // not merely left alone.
        QString number = QStringLiteral("x"), name = QStringLiteral("x");
        AlarmCfgLogic::ParseResourceText(text, number, name);
        QTEST(number, "number");
        QTEST(name, "name");
    }

    // Live time goes with a camera id, whatever the device type. The wall box needs a camera too,
    // but type 36870 withholds it. A device id gets neither.
    void rowsOfferWhatTheResourceCanDo_data()
    {
        QTest::addColumn<bool>("camera");
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("live");
        QTest::addColumn<bool>("wall");
        QTest::newRow("camera of a recorder") << true << 1 << true << true;
        QTest::newRow("camera of a camera") << true << 2 << true << true;
        QTest::newRow("recorder") << false << 1 << false << false;
        QTest::newRow("access device") << false << 12288 << false << false;
        QTest::newRow("cloud recorder") << false << 36869 << false << false;
        QTest::newRow("cloud camera kind") << true << 36870 << true << false;
        QTest::newRow("unknown") << false << -1 << false << false;
    }
    void rowsOfferWhatTheResourceCanDo()
    {
        QFETCH(bool, camera);
        QFETCH(int, type);
        // A camera id has its high half set, a device id doesn't: (5LL << 32) | 1 is 21474836481
        // and counts as a camera, while plain 1 counts as a device.
        const AlarmCfgLogic::RowChoosers c = AlarmCfgLogic::ChoosersOf(camera ? (5LL << 32) | 1 : 1, type);
        QTEST(c.bLive, "live");
        QTEST(c.bWall, "wall");
    }

    void theAddDialogOffersOnlyWhatCanBeLinked()
    {
        CDeviceBean online;
        online.nStatus = 0;
        online.nDevSubType = 1;
        QVERIFY(AlarmCfgLogic::SourceOffered(camA1, online, {}));
        QVERIFY(!AlarmCfgLogic::SourceOffered(camA1, online, {camA2, camA1}));
        CDeviceBean offline = online;
        offline.nStatus = 2005;
        QVERIFY(!AlarmCfgLogic::SourceOffered(camA1, offline, {}));
        // With sub type 2 the channel is offered but the device itself is refused, so one camera
        // can't be listed in both forms.
        CDeviceBean ipc = online;
        ipc.nDevSubType = 2;
        QVERIFY(AlarmCfgLogic::SourceOffered(domeCam, ipc, {}));
        QVERIFY(!AlarmCfgLogic::SourceOffered(dome, ipc, {}));

        // In the dialog: a camera already in the table is not offered, an
        // offline one never.
        AddAlarmSourceDlg dlg({camA1}, nullptr);
        std::list<long long> cameras;
        dlg.CameraTree()->GetAllChnIds(cameras);
        QVERIFY(std::find(cameras.begin(), cameras.end(), camA2) != cameras.end());
        QVERIFY(std::find(cameras.begin(), cameras.end(), camA1) == cameras.end());
        const long long offlineCam = ChannelId(DeviceId("Loading Bay Camera"), 0, 1);
        QVERIFY(std::find(cameras.begin(), cameras.end(), offlineCam) == cameras.end());
        Notes notes;
        // Nothing is ticked yet, so OK must give a notice and leave the dialog unaccepted.
        dlg.OkButton()->click();
        QTRY_COMPARE(notes.texts, QStringList{"Please select at least one record."});
        // The dialog is never shown here, so result() decides. It starts as Rejected and would be
        // Accepted had OK gone through.
        QVERIFY(dlg.isVisible() || dlg.result() != QDialog::Accepted);
        dlg.CameraTree()->SetCheckedList({camA2}, TREE_NODE_CHANNEL);
        dlg.DeviceTree()->SetCheckedList({nvr}, TREE_NODE_DEVICE);
        // The list comparison is ordered: ticked cameras come first, then devices.
        QCOMPARE(dlg.GetSelectedList(), (QList<long long>{camA2, nvr}));
    }

    void savingStoresWhatTheRowsShow()
    {
        // Made before the editor and so destroyed after it, which keeps the notices' main frame
        // valid for the editor's whole life.
        Notes notes;
        AlarmConfigLinkCfg cfg;
        cfg.OnSelCamera(domeCam);
        // The editor is never shown, so isVisible() would be false for all its children.
        // isVisibleTo() tells whether the child would appear if the editor did.
        QVERIFY(cfg.TypeFrame()->isVisibleTo(&cfg));
        QVERIFY(cfg.ClickType(kMotion));
        QCOMPARE(cfg.CurrentType(), kMotion);
        QVERIFY(cfg.SaveButton()->isEnabled());
        // Has to be prepared before the click: the dialog is modal, and click() returns only once
        // it has been closed. The rows can therefore be counted right after it.
        AnswerModal<AddAlarmSourceDlg>([this](AddAlarmSourceDlg* dlg) {
            dlg->CameraTree()->SetCheckedList({camA1, domeCam}, TREE_NODE_CHANNEL);
            dlg->OkButton()->click();
        });
        cfg.AddButton()->click();
        QCOMPARE(cfg.Table()->rowCount(), 2);
        // Row 0 is camA1 and row 1 is domeCam, so 30 and the pair of 300 and wall must be found
        // under those ids below. domeCam is also the element being configured, as an element may
        // trigger actions on itself.
        ChooseLive(cfg, 0, 30);
        ChooseLive(cfg, 1, 300);
        CellBox(cfg, 1, 5)->click();
        cfg.SendMailCheck()->setChecked(true);
        cfg.SaveButton()->click();
        // Notices are shown from the event loop, so they have to be waited for.
        QTRY_VERIFY(notes.texts.contains(QStringLiteral("Configuration succeeded")));

        const CAlarmLinkActCfg stored = StoredLink(domeCam, kMotion);
        QCOMPARE(stored.nSendMail, 1);
        QCOMPARE(int(stored.mapLinkAct.size()), 2);
        QCOMPARE(stored.mapLinkAct.at(camA1).nLiveTime, 30);
        QCOMPARE(stored.mapLinkAct.at(domeCam).nLiveTime, 300);
        QCOMPARE(stored.mapLinkAct.at(domeCam).nTvwall, 1);
        // After a save the editor's own copy must equal the service's in whole, not just in the
        // fields checked above.
        QVERIFY(stored == cfg.StoredRecord());

        // Loaded again: rows in ascending id order, choosers as stored.
        AlarmConfigLinkCfg again;
        again.OnSelCamera(domeCam);
        QVERIFY(again.ClickType(kMotion));
        QCOMPARE(again.Table()->rowCount(), 2);
        QCOMPARE(again.Table()->item(0, 1)->data(Qt::UserRole).toLongLong(), std::min(camA1, domeCam));
        QVERIFY(again.SendMailCheck()->isChecked());
        // Rows follow the ids, so the dome's row depends on which id is smaller. With camA1 as 100
        // and domeCam as 200, domeRow is 1 and 1 - domeRow is 0, the other camera's row.
        const int domeRow = camA1 < domeCam ? 1 : 0;
        QCOMPARE(CellCombo(again, domeRow, 2)->currentData().toInt(), 300);
        QVERIFY(CellBox(again, domeRow, 5)->isChecked());
        // A second wall box unticks the first.
        CellBox(again, 1 - domeRow, 5)->click();
        QVERIFY(!CellBox(again, domeRow, 5)->isChecked());
    }

    // One incomplete row refuses the whole save: the valid first row isn't stored either, and both
    // rows stay in the table. The notice counts from 1, so table row 1 is called row 2.
    void anEmptyRowIsNamedAndNothingIsStored()
    {
        Notes notes;
        AlarmConfigLinkCfg cfg;
        cfg.OnSelCamera(camA1);
        QVERIFY(cfg.ClickType(kMotion));
        AppendRow(cfg, camA2);
        ChooseLive(cfg, 0, 10);
        AppendRow(cfg, nvr); // a recorder row without any action chosen
        QVERIFY(!CellCombo(cfg, 1, 2)->isEnabled());
        cfg.SaveButton()->click();
        QTRY_COMPARE(notes.texts, QStringList{"Please select the alarm-triggered action in row 2."});
        QVERIFY(StoredLink(camA1, kMotion).mapLinkAct.empty());
        QCOMPARE(cfg.Table()->rowCount(), 2);
    }

    // The answer is what the message box returns: 1 saves, while 0 and 2 both discard. The second
    // column is the number of action rows then stored on camA1.
    void unsavedEditsAreAskedAbout_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("stored");
        QTest::newRow("save") << 1 << 1;
        QTest::newRow("drop") << 0 << 0;
        QTest::newRow("closed") << 2 << 0;
    }
    void unsavedEditsAreAskedAbout()
    {
        QFETCH(int, answer);
        QFETCH(int, stored);
        AlarmConfigLinkCfg cfg;
        cfg.OnSelCamera(camA1);
        QVERIFY(cfg.ClickType(kMotion));
        AppendRow(cfg, camA2);
        ChooseLive(cfg, 0, 60);
        QString asked;
        // Answers in place of a user, so no box waits for input and the selection below returns at
        // once with the question settled.
        MyMessagBox::SetTestResponder([&](MyMessagBox*) {
            asked = QStringLiteral("asked");
            return answer;
        });
        cfg.OnSelCamera(camA2);
        QCOMPARE(asked, QStringLiteral("asked"));
        QCOMPARE(int(StoredLink(camA1, kMotion).mapLinkAct.size()), stored);
        // The switch goes ahead whatever the answer; closing the question doesn't hold the user on
        // the old camera.
        QCOMPARE(cfg.CurrentElement(), camA2);
        QCOMPARE(cfg.Table()->rowCount(), 0);
        // Nothing changed: no question.
        asked.clear();
        cfg.OnSelCamera(camA1);
        QVERIFY(asked.isEmpty());
    }

    void anInputKeepsItsLinkageWhenRenamed()
    {
        Notes notes;
        AlarmConfigLinkCfg cfg;
        cfg.OnSelDevice(nvr);
        QCOMPARE(LeafNames(cfg.TypeModel(), cfg.TypeModel()->Root(), ALARM_TYPE_ALARM_INPUT_START),
                 (QStringList{"Alarm In 1", "Alarm In 2", "Alarm In 3", "Alarm In 4"}));
        // The second argument is the input's zero-based position, so 1 is the input named "Alarm
        // In 2".
        QVERIFY(cfg.ClickType(ALARM_TYPE_ALARM_INPUT_START, 1));
        AlarmInput* input = cfg.InputForm();
        // For an alarm input, the input form takes the place of the general configuration widget.
        QVERIFY(input->isVisibleTo(&cfg));
        QVERIFY(!cfg.ConfigurationWidget()->isVisibleTo(&cfg));
        QCOMPARE(input->InputCombo()->count(), 4);
        QCOMPARE(input->InputCombo()->itemText(3), QStringLiteral("Alarm Input 4"));
        input->InputCombo()->setCurrentIndex(1);
        QCOMPARE(input->NameEdit()->text(), QStringLiteral("Alarm In 2"));
        input->NameEdit()->setText(QStringLiteral("Back Door"));
        // The chooser's index isn't the stored value: index 1 is saved as nStatus 2.
        input->StatusCombo()->setCurrentIndex(1);
        AppendRow(cfg, camA1);
        ChooseLive(cfg, 0, 10);
        cfg.SaveButton()->click();
        QTRY_VERIFY(notes.texts.contains(QStringLiteral("Configuration succeeded")));

        std::list<tagAlarmInputParam> params;
        QCOMPARE(Svc()->DevGetAlarmInputConfig(nvr, params), 0);
        QCOMPARE(std::next(params.begin())->strAlarmName, std::string("Back Door"));
        QCOMPARE(std::next(params.begin())->nStatus, 2);
        // The key is the input's position, not its name, which is why "Back Door" finds its
        // linkage again below.
        QCOMPARE(StoredLink(nvr, ALARM_TYPE_ALARM_INPUT_START, "1").mapLinkAct.at(camA1).nLiveTime, 10);

        // The renamed input still shows its linkage.
        AlarmConfigLinkCfg again;
        again.OnSelDevice(nvr);
        QVERIFY(LeafNames(again.TypeModel(), again.TypeModel()->Root(), ALARM_TYPE_ALARM_INPUT_START).contains("Back Door"));
        QVERIFY(again.ClickType(ALARM_TYPE_ALARM_INPUT_START, 1));
        QCOMPARE(again.Table()->rowCount(), 1);
        QCOMPARE(again.Table()->item(0, 1)->data(Qt::UserRole).toLongLong(), camA1);
    }

    void aRefusedInputSettingIsSaid()
    {
        Notes notes;
        AlarmConfigLinkCfg cfg;
        cfg.OnSelDevice(nvr);
        QVERIFY(cfg.ClickType(ALARM_TYPE_ALARM_INPUT_START, 0));
        AppendRow(cfg, camA1);
        ChooseLive(cfg, 0, 10);
        // Set just before Save so that no earlier call uses it up. The linkage itself is fine
        // here; a refusal of the input's settings alone must be enough to hold back the success
        // notice.
        SimControl::FailNext("DevSetAlarmInputConfig", 2005);
        cfg.SaveButton()->click();
        QTRY_VERIFY(!notes.texts.isEmpty());
        QVERIFY(!notes.texts.contains(QStringLiteral("Configuration succeeded")));
    }

    // The element read that names the linkage fails at saving: said, and
    // nothing is stored under a guessed id.
    void anUnreadableElementIsSaidAndNothingStored()
    {
        Notes notes;
        AlarmConfigLinkCfg cfg;
        cfg.OnSelCamera(camA1);
        QVERIFY(cfg.ClickType(kMotion));
        AppendRow(cfg, camA2);
        ChooseLive(cfg, 0, 10);
        // Must come after ClickType, which reads the element as well and would otherwise take the
        // failure itself.
        SimControl::FailNext("DevGetElement", SVC_ERR_DB_OPERATION_FAILED);
        cfg.SaveButton()->click();
        // Compares the whole list, so a success notice beside the error would fail too.
        QTRY_COMPARE(notes.texts, QStringList{QStringLiteral("Failed to operate database.")});
        QVERIFY(StoredLink(camA1, kMotion).mapLinkAct.empty());
        // The unsaved row stays, so the user can try again.
        QCOMPARE(cfg.Table()->rowCount(), 1);
    }

    // A linkage, its element or its rights that could not be read: said,
    // Save is closed, and what is stored stays as it was.
    void aLinkageThatCannotBeReadIsNotSavedOver_data()
    {
        QTest::addColumn<QString>("op");
        QTest::newRow("the linkage") << "AlarmGetLink";
        QTest::newRow("the element") << "DevGetElement";
        QTest::newRow("the rights") << "GetChnInfo";
    }
    void aLinkageThatCannotBeReadIsNotSavedOver()
    {
        QFETCH(QString, op);
        {
            // This scope ends before the next Notes is made. The destructor of Notes clears the
            // shared main frame pointer, so two overlapping ones would leave the second without
            // its host.
            Notes notes;
            AlarmConfigLinkCfg cfg;
            cfg.OnSelCamera(camA1);
            QVERIFY(cfg.ClickType(kMotion));
            AppendRow(cfg, camA2);
            ChooseLive(cfg, 0, 10);
            cfg.SaveButton()->click();
            QTRY_VERIFY(notes.texts.contains(QStringLiteral("Configuration succeeded")));
        }
        Notes notes;
        AlarmConfigLinkCfg cfg;
        cfg.OnSelCamera(camA1);
        // Set between the two selections, so that it strikes the reads made when the type is
        // chosen. It fails one call only, which lets StoredLink read the linkage normally at the
        // end.
        SimControl::FailNext(op.toStdString(), SVC_ERR_SERVER_BUSY);
        QVERIFY(cfg.ClickType(kMotion));
        QTRY_VERIFY(notes.texts.contains(QStringLiteral("Server busy.")));
        QVERIFY(!cfg.SaveButton()->isEnabled());
        // Emptied so that the loop below sees only calls made from the click on. A disabled button
        // ignores click(), so no AlarmSetLink may appear.
        SimControl::ClearCallLog();
        cfg.SaveButton()->click();
        for (const auto& call : SimControl::CallLog())
            QVERIFY(call.strOp != "AlarmSetLink");
        const CAlarmLinkActCfg stored = StoredLink(camA1, kMotion);
        QCOMPARE(int(stored.mapLinkAct.size()), 1);
        // The 10 seconds come from the first editor, which proves the failed load didn't replace
        // them.
        QCOMPARE(stored.mapLinkAct.at(camA2).nLiveTime, 10);
    }

    void copyToSaysHowItWent()
    {
        Notes notes;
        AlarmConfigLinkCfg cfg;
        cfg.OnSelCamera(domeCam);
        QVERIFY(cfg.ClickType(kMotion));
        QVERIFY(cfg.CopyButton()->isVisibleTo(&cfg));
        // This row isn't saved before Copy To is clicked, so the copy is made from what the table
        // shows.
        AppendRow(cfg, domeCam);
        ChooseLive(cfg, 0, 60);
        const long long offlineCam = ChannelId(DeviceId("Loading Bay Camera"), 0, 1);
        // One target is off line, so the copy must not report success, and camA1 gets nothing
        // although it could have been written.
        AnswerModal<CopyAlarmCfgDlg>([&](CopyAlarmCfgDlg* dlg) {
            dlg->CameraTree()->SetCheckedList({camA1, offlineCam}, TREE_NODE_CHANNEL);
            dlg->OkButton()->click();
        });
        cfg.CopyButton()->click();
        QTRY_VERIFY(!notes.texts.isEmpty());
        QVERIFY(!notes.texts.contains(QStringLiteral("Configuration succeeded")));
        QVERIFY(StoredLink(camA1, kMotion).mapLinkAct.empty());

        notes.texts.clear();
        AnswerModal<CopyAlarmCfgDlg>([&](CopyAlarmCfgDlg* dlg) {
            dlg->CameraTree()->SetCheckedList({camA1, camA2}, TREE_NODE_CHANNEL);
            dlg->OkButton()->click();
        });
        cfg.CopyButton()->click();
        QTRY_VERIFY(notes.texts.contains(QStringLiteral("Configuration succeeded")));
        // The copied row keeps its own target: each camera now triggers 60 seconds of live view of
        // domeCam, not of itself.
        for (long long id : {camA1, camA2})
            QCOMPARE(StoredLink(id, kMotion).mapLinkAct.at(domeCam).nLiveTime, 60);
    }

    void rightsNarrowTheEditor()
    {
        // Without the system configuration right only the mail button is closed; the linkage can
        // still be edited and saved.
        SimControl::SetPermissionOverride(USER_PERM_SYSTEM_CONFIG, false);
        AlarmConfigLinkCfg cfg;
        cfg.OnSelCamera(camA1);
        QVERIFY(cfg.ClickType(kMotion));
        QVERIFY(!cfg.MailButton()->isEnabled());
        QVERIFY(cfg.SaveButton()->isEnabled());
        // Without the alarm configuration right the camera is read only
        // (and the service refuses to read its linkage).
        SimControl::SetPermissionOverride(USER_PERM_ALARM_CONFIG, false);
        // Loading again makes the editor apply the changed right to its widgets.
        cfg.LoadLinkCfg();
        QVERIFY(!cfg.SaveButton()->isEnabled());
        QVERIFY(!cfg.Table()->isEnabled());
    }

    // Made at once, or in steps as after a login (each editor a step after
    // its tree): either way each tree feeds its own editor.
    void thePageFeedsItsEditors_data()
    {
        QTest::addColumn<bool>("inSteps");
        QTest::newRow("made at once") << false;
        QTest::newRow("made in steps") << true;
    }
    void thePageFeedsItsEditors()
    {
        QFETCH(bool, inSteps);
        std::unique_ptr<AlarmCfgPageForm> made;
        {
            // While a Collect exists, the page's constructor leaves its parts to be built later.
            // It is needed only during construction: Take() hands the parts to the page, which
            // then builds them by Step() or FinishBuilding().
            std::unique_ptr<PageParts::Collect> parts(inSteps ? new PageParts::Collect : nullptr);
            made.reset(new AlarmCfgPageForm);
            if (parts)
                made->AddParts(parts->Take());
        }
        AlarmCfgPageForm& page = *made;
        if (inSteps) {
            QVERIFY(page.Step()); // the camera tab's tree
            QVERIFY(page.CameraTree());
            QVERIFY(!page.CameraEditor());
            // A session ending now finds no editor to ask.
            page.OnSessionEnding(true);
            page.OnSessionEnding(false);
            page.FinishBuilding();
        }
        QCOMPARE(page.TabWidget()->count(), 2);
        QCOMPARE(page.TabWidget()->currentIndex(), 0);
        page.InitPage();
        std::list<long long> cameras, devices;
        // The trees fill in the background after InitPage(), so reading their ids earlier could
        // miss entries.
        QTRY_VERIFY(!page.CameraTree()->IsRefreshPending() && !page.DeviceTree()->IsRefreshPending());
        page.CameraTree()->GetAllChnIds(cameras);
        page.DeviceTree()->GetAllDevIds(devices);
        QVERIFY(std::find(cameras.begin(), cameras.end(), camA1) != cameras.end());
        QVERIFY(std::find(devices.begin(), devices.end(), nvr) != devices.end());
        // Alarm panels and decoders are kept out of the device tree, though they are devices of
        // the site.
        QVERIFY(std::find(devices.begin(), devices.end(), DeviceId("Perimeter Alarm Panel")) == devices.end());
        QVERIFY(std::find(devices.begin(), devices.end(), DeviceId("Lobby Decoder")) == devices.end());
        // Sends the tree's own signal, as a selection would, to test the connection from tree to
        // editor and not the tree's mouse handling.
        emit page.CameraTree()->select_chn(camA1);
        QCOMPARE(page.CameraEditor()->CurrentElement(), camA1);
        emit page.DeviceTree()->select_chn(nvr);
        QCOMPARE(page.DeviceEditor()->CurrentElement(), nvr);
        // Opening the page again drops both selections; -1 stands for no element.
        page.InitPage();
        QCOMPARE(page.CameraEditor()->CurrentElement(), -1LL);
        QCOMPARE(page.DeviceEditor()->CurrentElement(), -1LL);
    }
};

// The moc output is included below because the Q_OBJECT class is defined in this source file and
// not in a header.
CORVANE_TEST(TestAlarmConfigPage)
#include "tst_alarmconfig.moc"
