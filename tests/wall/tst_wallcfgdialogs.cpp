// Setting walls up from the client: the wall dialog with its decoder output
// panel, the size and resolution dialogs, and adding, editing and deleting
// walls on the wall page.
#include "answermodal.h"
#include "testenv.h"
#include "testmain.h"
#include "testwait.h"
#include "walltest.h"

#include "widgets/pop_info.h"
#include "core/txterrcode.h"
#include "framework/mymessagbox.h"
#include "framework/treemodel.h"
#include "framework/treeviewex.h"
#include "wall/config/decoder_chnconfig.h"
#include "wall/config/decoder_panel.h"
#include "wall/config/wall_cfgpane.h"
#include "wall/config/wall_wnd.h"
#include "wall/operate/wallarea.h"
#include "wall/config/wallconfigdlg.h"
#include "wall/config/wallconfigops.h"
#include "wall/operate/wallcustommenu.h"
#include "wall/operate/wall_operateform.h"
#include "wall/config/wallinfo.h"
#include "wall/config/walllayout.h"
#include "widgets/custombasecombobox.h"
#include "widgets/custombtn.h"
#include "widgets/customcheck.h"
#include "widgets/customedit.h"

#include "ServiceManager.h"
#include "SimControl.h"
#include "SvcResult.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtTest/QtTest>

#include <memory>

namespace WallCfgDialogTests {

using WallTest::Channel;

CServiceManager* svc()
{
    return CServiceManager::GetInstance();
}

// Devices of the wallcfg site.
const long long kDecoder = 2;      // 32 outputs
// Given this many outputs, tests that count decoder outputs or new wall screens first take the
// controller off line with SetDeviceStatus; otherwise its 1296 outputs would be counted as well.
const long long kController = 3;   // 1296 outputs
const long long kCardRecorder = 4; // 4, 5, 6

// Outputs are counted from 1: Output(32) is the decoder's last one and Output(1296, kController)
// the controller's. Leaving dev out means the decoder.
CHN_ID Output(int idx, long long dev = kDecoder)
{
    return Channel(dev, CHN_TYPE_DECODE_OUT, idx);
}

// Builds the record in memory only; nothing reaches the service until a test passes it to
// VideoWallAddWall. The outputs go to screens 1, 2, 3 and so on in list order, and their number is
// not checked against rows times cols: sizeDialog passes none for a 1 by 3 wall.
CVideoWallInfo StoredWall(const std::string& name, int type, long long dev, const std::vector<CHN_ID>& outputs, int rows,
                          int cols)
{
    CVideoWallInfo w;
    w.strName = name;
    w.nWallType = type;
    w.lDevId = dev;
    w.nRows = rows;
    w.nColumns = cols;
    // Tests that open a stored wall expect this code in the resolution box unless they overwrite
    // it after the call.
    w.nResolution = 20;
    // Raised before each use, so the first output lands on key 1. Screen keys have no 0.
    long long screen = 0;
    for (CHN_ID out : outputs)
        w.mapBind[++screen].lOutputId = out;
    return w;
}

// Asks the service, not the page, which walls exist. QVERIFY and QCOMPARE contain a plain return
// and cannot be used in a function with a result, hence the direct qFail: it marks the test as
// failed, but the caller still gets the list and runs on.
std::list<CVideoWallInfo> Walls()
{
    std::list<CVideoWallInfo> walls;
    if (const int rc = svc()->VideoWallGetList(walls); rc != 0)
        QTest::qFail(qPrintable(QStringLiteral("VideoWallGetList answered %1").arg(rc)), __FILE__, __LINE__);
    return walls;
}

// Counts the entries the grid reports. Screens without an output are not among them: a 5 by 7 grid
// with 31 outputs bound gives 31, not 35.
int BoundCount(const WallWnd* grid)
{
    std::map<long long, CVideoWallBindInfo> map;
    grid->GetBindInfo(map);
    return static_cast<int>(map.size());
}

// Every test starts from a newly set up service with admin logged in, so no test may rely on walls
// another one stored. What outlives a single test is the pop-up capture and the message box
// responder.
class TestWallCfgDialogs : public QObject
{
    Q_OBJECT
private:
    // Created once for the whole run and emptied before each test. Within a test the texts add up
    // unless the test clears them.
    std::unique_ptr<WallTest::PopCapture> m_pops;

    bool Popped(const QString& text) { return m_pops->Popped(text); }

private slots:
    void initTestCase() { m_pops.reset(new WallTest::PopCapture); }
    // The responder is global, and a failed check returns from its test at once, before that test
    // can take its responder off. It is therefore removed here too.
    void cleanupTestCase()
    {
        m_pops.reset();
        MyMessagBox::SetTestResponder(nullptr);
    }
    // Faults go first, so that one left armed by a test that stopped early cannot hit the service
    // start or the login. The pop-ups go last, so that texts from those two steps are not taken
    // for the test's own.
    void init()
    {
        SimControl::ClearFaults();
        QCOMPARE(TestEnv::FreshService("wallcfg"), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
        m_pops->Clear();
    }

    // Checks the code table at its edges, then one dialog used twice. Codes 0 and 26 have a text
    // while -1 and 27 give an empty string, so an empty text marks an unknown code.
    void resolutionTexts()
    {
        QCOMPARE(DecoderChnConfig::GetResolutionText(0), QStringLiteral("720*486/30Hz"));
        QCOMPARE(DecoderChnConfig::GetResolutionText(23), QStringLiteral("2560*1600/60Hz"));
        QCOMPARE(DecoderChnConfig::GetResolutionText(26), QStringLiteral("3840*2160/60Hz"));
        QVERIFY(DecoderChnConfig::GetResolutionText(27).isEmpty());
        QVERIFY(DecoderChnConfig::GetResolutionText(-1).isEmpty());

        DecoderChnConfig dlg;
        // The second argument is the code to preselect; the box must then stand on 18.
        dlg.SetChannel(Output(1), 18);
        auto* combo = dlg.findChild<CustomBaseComboBox*>(QStringLiteral("cbxReso"));
        QCOMPARE(combo->itemText(0), QStringLiteral("1280*720/24Hz")); // the site's outputs show 3 to 26, ascending
        QCOMPARE(combo->currentData().toInt(), 18);
        QCOMPARE(dlg.findChild<QLineEdit*>(QStringLiteral("decoder"))->text(), QStringLiteral("Big Decoder"));
        // Leaving by reject must keep the code handed in, here 18.
        dlg.reject();
        QCOMPARE(dlg.GetResolution(), 18);
        // The dialog is reused on purpose: the 18 from the first round must not survive. Code 0
        // does have a text, but this output does not offer it.
        dlg.SetChannel(Output(1), 0); // not offered: nothing chosen, OK takes 0
        QCOMPARE(combo->currentIndex(), -1);
        QTest::mouseClick(dlg.findChild<QPushButton*>(QStringLiteral("btnOK")), Qt::LeftButton);
        QCOMPARE(dlg.GetResolution(), 0);
    }

    // Opens three dialogs on one wall record: with custom sizes on, with them off, and for a wall
    // of type 0. The capability is filled in by hand, so the limits do not depend on the site's
    // devices.
    void sizeDialog()
    {
        // No outputs are bound; the test needs only the type and the 1 by 3 grid.
        CVideoWallInfo wall = StoredWall("LED", 1, kController, {}, 1, 3);
        CADUCapability cap;
        cap.nMaxRow = 36;
        cap.nMaxColumn = 36;
        cap.nCustomSizeSupport = 1;
        {
            WallInfo dlg(wall, cap);
            QVERIFY(dlg.LedCheck()->isEnabled());
            dlg.LedCheck()->SetChecked(true);
            // Switching on takes the output's size; one row: no last-row size.
            QCOMPARE(dlg.LedWidthEdit()->text(), QStringLiteral("1920"));
            QCOMPARE(dlg.SpecWidthEdit()->text(), QStringLiteral("1920"));
            QVERIFY(!dlg.SpecHeightEdit()->isEnabled());
            // Left empty until OK to show that a missing last-row height does not block the
            // dialog; the value read back further down is 1080.
            dlg.SpecHeightEdit()->clear();
            // An odd width, one below the 1920 filled in. The refusal must leave the dialog open
            // for another try.
            dlg.SpecWidthEdit()->setText(QStringLiteral("1919"));
            QTest::mouseClick(dlg.findChild<QPushButton*>(QStringLiteral("btnOk")), Qt::LeftButton);
            QVERIFY(Popped(QStringLiteral("Please enter an even number.")));
            QVERIFY(dlg.result() != QDialog::Accepted);
            // Even and narrower than the other columns, so it can be told apart from the 1920
            // default when it is read back.
            dlg.SpecWidthEdit()->setText(QStringLiteral("1280"));
            QTest::mouseClick(dlg.findChild<QPushButton*>(QStringLiteral("btnOk")), Qt::LeftButton);
            QCOMPARE(dlg.result(), int(QDialog::Accepted));
            // A fresh record, so the values compared below can only have been written by the
            // dialog.
            CVideoWallInfo out;
            dlg.GetWallInfo(out);
            QCOMPARE(out.bCustomSize, 1);
            QCOMPARE(out.nLastColumnWidth, 1280);
            QCOMPARE(out.nLastRowHeight, 1080); // empty: the standard height
            // With a second row there is a last row that can differ from the first, so its height
            // becomes editable as soon as the row count changes.
            dlg.RowEdit()->setText(QStringLiteral("2"));
            QVERIFY(dlg.SpecHeightEdit()->isEnabled());
        }
        {
            WallInfo dlg(wall, cap);
            dlg.RowEdit()->clear();
            QTest::mouseClick(dlg.findChild<QPushButton*>(QStringLiteral("btnOk")), Qt::LeftButton);
            QVERIFY(Popped(QStringLiteral("The row or column cannot be empty.")));
            // Four rows are within the 36 allowed, which leaves the odd LED width as the only
            // thing OK could object to.
            dlg.RowEdit()->setText(QStringLiteral("4"));
            dlg.LedWidthEdit()->setText(QStringLiteral("1919")); // flag off: sizes are not checked
            QTest::mouseClick(dlg.findChild<QPushButton*>(QStringLiteral("btnOk")), Qt::LeftButton);
            QCOMPARE(dlg.result(), int(QDialog::Accepted));
        }
        // The capability still says that custom sizes are supported, so the disabled check box
        // comes from the wall type alone.
        wall.nWallType = 0;
        WallInfo decoderWall(wall, cap);
        QVERIFY(!decoderWall.LedCheck()->isEnabled());
    }

    void decoderPanelListsWhatAWallCanShow()
    {
        // Output 1 drives a stored wall: it is listed with the bound mark.
        CVideoWallInfo lobby = StoredWall("Lobby", 0, 0, {Output(1)}, 1, 1);
        QCOMPARE(svc()->VideoWallAddWall(lobby), int(SVC_OK));
        // Off line, the controller is listed without its outputs.
        QCOMPARE(SimControl::SetDeviceStatus(kController, 2005), 0);
        DecoderPanel panel;
        WallWnd grid;
        // A direct connection runs the grid's slot inside the emit, so its work is done before the
        // panel goes on. A queued one would wait for an event loop that this test does not run.
        connect(&panel, &DecoderPanel::get_decchn_status, &grid, &WallWnd::GetChannelStatus, Qt::DirectConnection);
        // The flag is true for a new wall and false when an existing one is modified; the
        // controller part below shows the difference.
        panel.SetWallType(0, true);
        std::list<CHN_ID> outputs;
        panel.GetChannelList(outputs);
        QCOMPARE(outputs.size(), size_t(32));
        // The list above holds all 32 outputs, the bound one included; the free count leaves out
        // output 1.
        QCOMPARE(panel.GetFreeChannelCount(), 31);
        // The test never shows the panel, and isVisible() is false for everything inside an
        // unshown widget. isHidden() tells whether the box itself was hidden.
        QVERIFY(panel.AduCombo()->isHidden());
        panel.SetResolution(0); // no output of the site shows it
        // Emptied by hand so that the 32 entries of the earlier call cannot be what the next check
        // sees.
        outputs.clear();
        panel.GetChannelList(outputs);
        QVERIFY(outputs.empty());
        // Code 27 has no text in resolutionTexts, and no output is held back by it: the keyword
        // count below finds outputs again after code 0 had left none.
        panel.SetResolution(27);
        // The keyword filter narrows what is counted.
        panel.Model()->SetFilterText(QStringLiteral("HDMI 3"));
        QCOMPARE(panel.GetFreeChannelCount(), 4); // HDMI 3, 30, 31 and 32
        // Taken off again, or the keyword would go on narrowing the lists of the other wall types.
        panel.Model()->SetFilterText(QString());
        // Back on line before its capability is asked for and before controllers are listed.
        QCOMPARE(SimControl::SetDeviceStatus(kController, 0), 0);

        // Controller walls: a controller at its maximum is offered only when
        // modifying.
        CADUCapability cap;
        // The limit is read from the service, so the loop fills the controller exactly whatever
        // its maximum is. Each wall takes an output of its own, starting with output 1.
        QCOMPARE(svc()->JnDevGetCap(kController, cap), int(SVC_OK));
        for (int i = 0; i < cap.nMaxWall; ++i) {
            CVideoWallInfo w = StoredWall("JN " + std::to_string(i), 1, kController, {Output(i + 1, kController)}, 1, 1);
            QCOMPARE(svc()->VideoWallAddWall(w), int(SVC_OK));
        }
        // Created only now, so the single signal counted below belongs to the switch to type 1.
        QSignalSpy chosen(&panel, &DecoderPanel::adu_changed);
        panel.SetWallType(1, true);
        QCOMPARE(panel.AduCombo()->count(), 0);
        QCOMPARE(chosen.size(), 1);
        // With no controller to offer, the panel still announces its choice, as device 0.
        QCOMPARE(chosen.front().front().value<DEV_ID>(), DEV_ID(0));
        // Same full controller, but now for modifying a wall, so it must be in the list.
        panel.SetWallType(1, false);
        QCOMPARE(panel.AduCombo()->count(), 1);

        // Decoding-card walls: recorders carrying a card.
        panel.SetWallType(2, true);
        QCOMPARE(panel.AduCombo()->count(), 3);
        outputs.clear();
        panel.GetChannelList(outputs);
        // Three recorders are offered, yet only the two card outputs of the first one, device 4,
        // are listed.
        QCOMPARE(outputs, (std::list<CHN_ID>{Channel(kCardRecorder, CHN_TYPE_CARD_OUT, 1), Channel(kCardRecorder, CHN_TYPE_CARD_OUT, 2)}));
    }

    // The id -1 opens the dialog for a wall that does not exist yet. The test touches nothing but
    // OK: name, size, resolution and binding must all be filled in by the dialog.
    void newControllerWallOf36By36IsBoundAutomatically()
    {
        WallConfigDlg dlg(1, nullptr, -1);
        QCOMPARE(dlg.ui.oNameEdit->text(), QStringLiteral("Video Wall 1"));
        QCOMPARE(dlg.ui.labelRow->text(), QStringLiteral("36"));
        QCOMPARE(dlg.ui.labelColumn->text(), QStringLiteral("36"));
        QCOMPARE(dlg.ui.cbxResolution->currentData().toInt(), 20); // the controller's current one
        QCOMPARE(BoundCount(dlg.ui.oWallWnd), 36 * 36);
        // Cells count from 0 and outputs from 1, row by row: cell (35, 35) is 35 * 36 + 35 + 1 =
        // 1296.
        QCOMPARE(dlg.ui.oWallWnd->CellAt(35, 35)->m_lChnId, Output(1296, kController));
        QVERIFY(!dlg.ui.oConfigCtrl->isHidden());
        QTest::mouseClick(dlg.ui.btnOK, Qt::LeftButton);
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        // The dialog's own record carries the new id after OK, and the stored wall is looked up
        // with it.
        QVERIFY(dlg.m_oWallInfo.lWallId > 0);
        CVideoWallInfo stored;
        QCOMPARE(svc()->VideoWallGetWall(dlg.m_oWallInfo.lWallId, stored), int(SVC_OK));
        QCOMPARE(stored.nRows, 36);
        QCOMPARE(stored.mapBind.size(), size_t(1296));
        QCOMPARE(stored.mapBind.at(1296).lOutputId, Output(1296, kController));
    }

    void newDecoderWallNeedsAResolutionAndBinding()
    {
        // Takes both the first default name and one output, so the dialog below has to suggest
        // number 2 and has 31 outputs left.
        CVideoWallInfo taken = StoredWall("Video Wall 1", 0, 0, {Output(32)}, 1, 1);
        QCOMPARE(svc()->VideoWallAddWall(taken), int(SVC_OK));
        // Decoder walls may use every decoding device's outputs; the
        // controller is off line here, so only the decoder's are offered.
        QCOMPARE(SimControl::SetDeviceStatus(kController, 2005), 0);
        WallConfigDlg dlg(0, nullptr, -1);
        QCOMPARE(dlg.ui.oNameEdit->text(), QStringLiteral("Video Wall 2"));
        QCOMPARE(dlg.ui.cbxResolution->currentIndex(), -1); // no output shows code 0
        QVERIFY(!dlg.ui.btnEdit->isHidden());
        // 31 free outputs: the squarest grid that shows them.
        QCOMPARE(dlg.ui.labelRow->text(), QStringLiteral("5"));
        // 5 by 6 would show only 30 of the 31 outputs; 5 by 7 has 35 screens, so 4 stay unbound.
        QCOMPARE(dlg.ui.labelColumn->text(), QStringLiteral("7"));
        QTest::mouseClick(dlg.ui.btnOK, Qt::LeftButton);
        QVERIFY(Popped(QStringLiteral("Please select resolution.")));

        // Picking a resolution binds the outputs that show it, in tree order.
        dlg.ui.cbxResolution->setCurrentIndex(dlg.ui.cbxResolution->findData(20));
        // Setting the index from code does not make a combo box emit activated, which is kept for
        // a choice by the user, so the test sends it itself.
        emit dlg.ui.cbxResolution->activated(dlg.ui.cbxResolution->currentIndex());
        QCOMPARE(BoundCount(dlg.ui.oWallWnd), 31);
        // The resolution is set by now, so with the screens emptied the binding is what OK
        // complains about.
        dlg.ui.oConfigCtrl->findChild<QPushButton*>(QStringLiteral("Unbind"))->click();
        QCOMPARE(BoundCount(dlg.ui.oWallWnd), 0);
        QTest::mouseClick(dlg.ui.btnOK, Qt::LeftButton);
        QVERIFY(Popped(QStringLiteral("Please bind decoding channel(s).")));
        // Bound again before the name is cleared, so that the name is the only thing missing on
        // the next OK.
        dlg.ui.oConfigCtrl->findChild<QPushButton*>(QStringLiteral("BindAll"))->click();
        dlg.ui.oNameEdit->clear();
        QTest::mouseClick(dlg.ui.btnOK, Qt::LeftButton);
        QVERIFY(Popped(QStringLiteral("Please enter the video wall name.")));
        dlg.ui.oNameEdit->setText(QStringLiteral("Lobby"));
        QTest::mouseClick(dlg.ui.btnOK, Qt::LeftButton);
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        // Every bound screen got its window.
        std::list<CVideoWallSceneWndBean> wnds;
        QCOMPARE(svc()->VideoWallGetSceneWndList(dlg.m_oWallInfo.lWallId, wnds), int(SVC_OK));
        // The 4 unbound screens of the 5 by 7 grid get no window.
        QCOMPARE(wnds.size(), size_t(31));
    }

    // Clicks OK twice in the same dialog: the first edit is refused by the service and must change
    // nothing, the second goes through and replaces the windows.
    void refusedEditKeepsTheWindows()
    {
        CVideoWallInfo wall = StoredWall("Lobby", 0, 0, {Output(1), Output(2)}, 1, 2);
        QCOMPARE(svc()->VideoWallAddWall(wall), int(SVC_OK));
        std::list<CVideoWallSceneWndInfo> wnds(1);
        // One screen is 10080 units wide and high, counted from 0. The right edge is 2 * 10080 - 1
        // = 20159 and the bottom 10079, so this single window covers both screens of the 1 by 2
        // wall.
        wnds.front().nRight = 2 * 10080 - 1;
        wnds.front().nBottom = 10079;
        QCOMPARE(svc()->VideoWallAddSceneWnds(wall.lWallId, wnds), int(SVC_OK));

        WallConfigDlg dlg(0, nullptr, wall.lWallId);
        QCOMPARE(dlg.ui.oNameEdit->text(), QStringLiteral("Lobby"));
        QCOMPARE(dlg.ui.cbxResolution->currentData().toInt(), 20);
        QCOMPARE(BoundCount(dlg.ui.oWallWnd), 2);
        dlg.ui.oNameEdit->setText(QStringLiteral("Lobby East"));
        // Armed only after the dialog has loaded, right before the click. It hits the next call of
        // that name and no later one, so the second OK needs no clean-up.
        SimControl::FailNext("VideoWallEditWall", SVC_ERR_DECODING_CHANNEL_IN_USE);
        QTest::mouseClick(dlg.ui.btnOK, Qt::LeftButton);
        // The expected text is looked up from the same error code, so a change of wording does not
        // break the test.
        QVERIFY(Popped(TxtErrCode::GetInstance()->GetErrText(SVC_ERR_DECODING_CHANNEL_IN_USE)));
        QVERIFY(dlg.result() != QDialog::Accepted);
        std::list<CVideoWallSceneWndBean> stored;
        QCOMPARE(svc()->VideoWallGetSceneWndList(wall.lWallId, stored), int(SVC_OK));
        QCOMPARE(stored.size(), size_t(1));
        // The right edge is checked as well as the count: 20159 shows it is still the window
        // across both screens.
        QCOMPARE(stored.front().nRight, 2 * 10080 - 1);

        // Accepted: the wall is renamed and its screens are its windows now.
        QTest::mouseClick(dlg.ui.btnOK, Qt::LeftButton);
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        CVideoWallInfo after;
        QCOMPARE(svc()->VideoWallGetWall(wall.lWallId, after), int(SVC_OK));
        QCOMPARE(after.strName, std::string("Lobby East"));
        QCOMPARE(svc()->VideoWallGetSceneWndList(wall.lWallId, stored), int(SVC_OK));
        // One window for each bound screen; the one across both is gone.
        QCOMPARE(stored.size(), size_t(2));
    }

    // The wall is given code 13 because a new controller wall starts with 20: seeing 13 proves
    // that the box follows the stored wall and not the controller.
    void modifyingAControllerWallKeepsItsDevice()
    {
        CVideoWallInfo wall = StoredWall("Room", 1, kController, {Output(1, kController), Output(2, kController)}, 1, 2);
        wall.nResolution = 13;
        QCOMPARE(svc()->VideoWallAddWall(wall), int(SVC_OK));
        WallConfigDlg dlg(1, nullptr, wall.lWallId);
        QVERIFY(dlg.ui.btnEdit->isHidden());
        // The device box is shown but locked, so the wall cannot be moved to another controller.
        QVERIFY(!dlg.ui.oDecodePanel->AduCombo()->isEnabled());
        QCOMPARE(dlg.ui.cbxResolution->currentData().toInt(), 13);
        QCOMPARE(BoundCount(dlg.ui.oWallWnd), 2);
    }

    // Runs as one story on one page, and each step needs the wall count left by the one before: 2
    // card walls, 3 with the JN wall, 2 after the delete, 20 after 18 more.
    void wallPageAddsEditsAndDeletes()
    {
        WallOperateForm page;
        page.resize(1200, 800);
        page.InitPage();
        QVERIFY(!page.GetWallBar()->AddButton()->isHidden());
        // Two decoding-card walls: a third is refused before any dialog.
        for (int i = 0; i < 2; ++i) {
            CVideoWallInfo card = StoredWall("Card " + std::to_string(i), 2, kCardRecorder + i,
                                             {Channel(kCardRecorder + i, CHN_TYPE_CARD_OUT, 1)}, 1, 1);
            QCOMPARE(svc()->VideoWallAddWall(card), int(SVC_OK));
        }
        // These walls were stored directly on the service, so the page learns of them only through
        // its news and the test has to wait.
        QVERIFY(WallTest::WaitFor([&] { return page.GetWallArea()->GetWallCount() == 2; }));
        emit page.GetWallBar()->add_wall_card();
        QVERIFY(Popped(QStringLiteral("No more decoding card video walls allowed.")));

        // A JN wall through the dialog is shown at once, once.
        AnswerModal<WallConfigDlg>([](WallConfigDlg* dlg) { QTest::mouseClick(dlg->ui.btnOK, Qt::LeftButton); });
        emit page.GetWallBar()->add_wall_jn();
        // Compared without waiting: the page must show the wall itself and not leave that to the
        // service's news.
        QCOMPARE(page.GetWallArea()->GetWallCount(), 3);
        QVERIFY(page.GetWall());
        const WALL_ID added = page.GetWall()->Wall().lWallId;
        QCOMPARE(QString::fromStdString(page.GetWall()->Wall().strName), QStringLiteral("Video Wall 1"));
        // The service's own news of the wall is in, and added nothing.
        QVERIFY(SimControl::WaitIdle(15000));
        TestWait::QueuedHandled();
        QCOMPARE(page.GetWallArea()->GetWallCount(), 3);

        // Editing asks first; Cancel leaves the wall alone.
        MyMessagBox::SetTestResponder([](MyMessagBox*) { return 0; });
        // Emptied right before the edit, so that the loop below looks only at calls made from here
        // on.
        SimControl::ClearCallLog();
        page.findChildren<WallAddWallBtn*>().front()->sig_EditWall(added);
        for (const SimControl::CallRecord& call : SimControl::CallLog())
            QVERIFY(call.strOp != "VideoWallEditWall");

        // A refused delete keeps the wall; an accepted one removes it.
        SimControl::FailNext("VideoWallDelWall", 1001);
        // The fault covers one call, so the same delete succeeds when it is repeated.
        QVERIFY(!WallConfigOps::DeleteWall(added));
        QCOMPARE(Walls().size(), size_t(3));
        QVERIFY(WallConfigOps::DeleteWall(added));
        QVERIFY(WallTest::WaitFor([&] { return page.GetWallArea()->GetWallCount() == 2; }));

        // Twenty walls: every add refuses before a dialog opens.
        for (int i = 1; i <= 18; ++i) {
            // Every wall binds a decoder output of its own, 1 to 18. With the 2 card walls that
            // makes 20.
            CVideoWallInfo w = StoredWall("D" + std::to_string(i), 0, 0, {Output(i)}, 1, 1);
            QCOMPARE(svc()->VideoWallAddWall(w), int(SVC_OK));
        }
        QVERIFY(WallTest::WaitFor([&] { return page.GetWallArea()->GetWallCount() == 20; }));
        // Drops the texts of the earlier steps, so the refusal must come from the emit that
        // follows.
        m_pops->Clear();
        emit page.GetWallBar()->add_wall_jn();
        QVERIFY(Popped(QStringLiteral("No more video walls allowed.")));
        MyMessagBox::SetTestResponder(nullptr);
    }
};

CORVANE_TEST(TestWallCfgDialogs)

} // namespace WallCfgDialogTests

#include "tst_wallcfgdialogs.moc"
