// The network-keyboard page over the real service: its tables, the edit
// dialogs' number rules, the pick dialogs' trees, deletes that stop at a
// refusal, a refused edit that leaves the service's values, and reloads on
// the events of each kind.
#include "testcodes.h"
#include "testenv.h"
#include "testcodes.h"
#include "testmain.h"
#include "testwait.h"

#include "admin/keyboardeditdlg.h"
#include "admin/keyboardpickdlg.h"
#include "admin/keyboardtabs.h"
#include "admin/keyboardwidget.h"
#include "widgets/pop_info.h"
#include "framework/mymessagbox.h"
#include "framework/searchedit.h"
#include "framework/tableviewex.h"
#include "framework/treemodel.h"
#include "widgets/custombtn.h"
#include "widgets/custombasecombobox.h"
#include "widgets/customedit.h"

#include "ServiceManager.h"
#include "SimControl.h"

#include "answermodal.h"

#include <QtGui/QValidator>
#include <QtTest/QtTest>
#include <QtWidgets/QTabWidget>

namespace {

// Runs the keyboard page, its tabs and its dialogs against the service singleton. Before each case
// init starts a fresh service and logs in, so no case sees the mappings another one changed.
// Notices are collected in m_notes through one connection made for the whole run, and message
// boxes are answered with m_answer and counted in m_asked. A case calls TakeNotes before it reads
// m_notes, because notices arrive through the event loop. The helpers address a table row by its
// keyboard number and a tree node by its path.
CServiceManager* Api() { return CServiceManager::GetInstance(); }

// Reads the text role in the present row order, so the result also shows how the table is sorted.
QStringList Column(KeyboardMapTab* pTab, int nColumn)
{
    QStringList texts;
    QAbstractItemModel* model = pTab->Model();
    for (int row = 0; row < model->rowCount(); ++row)
        texts << model->index(row, nColumn).data(ModelEx::kTextRole).toString();
    return texts;
}

// Takes the position in Mappings() as the row of the model, which holds because the list is kept
// in the table's order, also after a sort. Gives -1 when no row has the number.
int RowOfNumber(KeyboardMapTab* pTab, int nNumber)
{
    for (int row = 0; row < pTab->Mappings().size(); ++row)
        if (pTab->Mappings().at(row).nKeyboardNo == nNumber)
            return row;
    return -1;
}

// Ticks the row as a click on its check column would. The number has to be in the table, as the -1
// for an unknown one makes no usable index.
void Check(KeyboardMapTab* pTab, int nNumber)
{
    pTab->Model()->setData(pTab->Model()->index(RowOfNumber(pTab, nNumber), 0), Qt::Checked, Qt::CheckStateRole);
}

// Every node of the tree, as "parent/text".
QStringList Paths(const TreeModel* pModel, const QModelIndex& parent = QModelIndex(), const QString& strPrefix = QString())
{
    // Depth first, a parent before its children: "IPC" comes before "IPC/Hall Fisheye".
    QStringList paths;
    for (int row = 0; row < pModel->rowCount(parent); ++row) {
        const QModelIndex index = pModel->index(row, 0, parent);
        const QString path = strPrefix + pModel->ItemOf(index)->bean.name;
        paths << path;
        paths << Paths(pModel, index, path + QLatin1Char('/'));
    }
    return paths;
}

// Builds paths the same way as Paths. The full path is needed because one camera can hang in
// several places, such as "IPC/Entrance Counter" and "Entrances/Entrance Counter". An unknown path
// gives an invalid index.
QModelIndex IndexOfPath(const TreeModel* pModel, const QString& strPath, const QModelIndex& parent = QModelIndex(),
                        const QString& strPrefix = QString())
{
    for (int row = 0; row < pModel->rowCount(parent); ++row) {
        const QModelIndex index = pModel->index(row, 0, parent);
        const QString path = strPrefix + pModel->ItemOf(index)->bean.name;
        if (path == strPath)
            return index;
        // The whole branch is searched before the next sibling, and the first hit ends the search
        // at every depth.
        const QModelIndex below = IndexOfPath(pModel, strPath, index, path + QLatin1Char('/'));
        if (below.isValid())
            return below;
    }
    return QModelIndex();
}

} // namespace

// One object serves all cases. PopInfo and MyMessageBox keep a pointer to its host widget and a
// lambda on it, so both have to be released before it goes.
class TestKeyboard : public QObject
{
    Q_OBJECT
private:
    // Parent of the dialogs and tabs, and the frame notices are shown in.
    QWidget m_host;
    QStringList m_notes;
    // What a message box returns: 1 confirms a delete, 0 declines it.
    int m_answer = 1;
    // Number of message boxes raised since init, which lets a case show that no question was
    // asked.
    int m_asked = 0;

    // Answers queued so far have arrived, and a notice waiting behind
    // another (a 1 ms interval here) has been shown.
    void TakeNotes()
    {
        // A failure in here leaves only this helper, and the calling case runs on to its own
        // checks.
        QVERIFY(TestWait::TimersArmedBefore(1));
    }

private slots:
    void initTestCase()
    {
        PopInfo::GetInstance()->pMainFrame = &m_host;
        PopInfo::GetInstance()->SetIntervalForTest(1);
        // Connected once with the test as context, so the list collects over all cases and init
        // has to empty it.
        connect(PopInfo::GetInstance(), &PopInfo::already_show_msg, this, [this](PopMsg& msg) { m_notes << msg.strText; });
        // Counts the box, then returns the answer set at that moment, so no case waits for a click
        // and m_answer can change between two deletes.
        MyMessagBox::SetTestResponder([this](MyMessagBox*) { return ++m_asked, m_answer; });
    }
    void cleanupTestCase()
    {
        // The responder captures this object and the frame is its member, so neither may stay
        // behind in the singletons.
        MyMessagBox::SetTestResponder(nullptr);
        PopInfo::GetInstance()->pMainFrame = nullptr;
    }
    void init()
    {
        QCOMPARE(TestEnv::FreshService("default", true), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
        // Notices still on their way from the previous case are let in before the list is cleared,
        // or they would be counted in the next one.
        TakeNotes();
        m_notes.clear();
        m_answer = 1;
        m_asked = 0;
    }

    // Opens on the sequence tab; every table shows the site's mappings by name.
    void tablesShowTheSite()
    {
        KeyboardWidget page;
        QCOMPARE(page.Tabs()->currentIndex(), 2);
        QCOMPARE(page.Tabs()->tabText(0), QStringLiteral("Camera"));
        auto* cameras = page.findChild<KeyboardCameraCfg*>(QStringLiteral("camera_relation"));
        auto* walls = page.findChild<KeyboardHVWallCfg*>(QStringLiteral("JNwall_relation"));
        auto* sequences = page.findChild<KeyboardSeqResCfg*>(QStringLiteral("seqsrc_relation"));
        QVERIFY(cameras && walls && sequences);
        // The rows stand in the order of their names, which is why the numbers of the next check
        // read 3, 1, 11, 2.
        QCOMPARE(Column(cameras, 2), (QStringList{"Gate LPR Camera", "Lobby PTZ Dome", "NVR Building A", "Reception Face Camera"}));
        QCOMPARE(Column(cameras, 1), (QStringList{"3", "1", "11", "2"}));
        QCOMPARE(Column(cameras, 3), (QStringList{"Main Stream", "Main Stream", "Sub Stream", "Sub Stream"}));
        QCOMPARE(Column(walls, 2), QStringList{"Lobby Decoder-Lobby Wall"});
        QCOMPARE(Column(sequences, 2), QStringList{"Perimeter tour"});
        // The list follows the table: after a sort by number it stands in that order.
        cameras->Model()->sort(1, Qt::AscendingOrder);
        QCOMPARE(cameras->Mappings().front().nKeyboardNo, 1);
        // The column sorts as text, so "11" comes before "2".
        QCOMPARE(Column(cameras, 1), (QStringList{"1", "11", "2", "3"}));
    }

    void cameraNumberRules_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("note");
        // The camera's own number is in the list of used ones as well, and keeping it must not
        // count as a duplicate.
        QTest::newRow("unchanged") << "1" << true << 1 << QString();
        QTest::newRow("free") << "42" << true << 42 << QString();
        // 3 is in the list of used numbers and is not this camera's own.
        QTest::newRow("another camera's") << "3" << false << 0 << "The keyboard number already exists. Please try again.";
        QTest::newRow("empty") << "" << false << 0 << "Please enter a keyboard number.";
        // 0 is raised to 1, and as that is this camera's own number, it is accepted.
        QTest::newRow("zero becomes one") << "0" << true << 1 << QString();
    }
    void cameraNumberRules()
    {
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        QFETCH(int, number);
        QFETCH(QString, note);
        KeyboardCamModifyDlg dialog(&m_host);
        CNetKBCameraInfo sent;
        bool emitted = false;
        connect(&dialog, &KeyboardCamModifyDlg::sendCurrentCamInfo, this, [&](CNetKBCameraInfo info) { sent = info, emitted = true; });
        CNetKBCameraInfo info;
        info.nKeyboardNo = 1;
        info.nStreamType = 5; // not offered: the main stream is
        info.lChnId = TestEnv::ChannelId(TestEnv::DeviceId("Lobby PTZ Dome"), 0, 1);
        // The list holds the numbers in use, this camera's 1 included.
        dialog.SetCurrentCamInfo(info, {1, 2, 3, 11});
        auto* streams = dialog.findChild<CustomBaseComboBox*>(QStringLiteral("cbxStreamType"));
        // Three streams are offered and the stored 5 is none of them, so the selection falls to
        // index 0. That is also the stream type sent on OK.
        QCOMPARE(streams->count(), 3);
        QCOMPARE(streams->currentIndex(), 0);
        // The info carries only the channel id, so the dialog has to look up the name itself.
        QCOMPARE(dialog.findChild<QLineEdit*>(QStringLiteral("editPublic"))->text(), QStringLiteral("Lobby PTZ Dome"));
        dialog.findChild<CustomEdit*>(QStringLiteral("keyboardCode"))->setText(typed);
        QMetaObject::invokeMethod(&dialog, "on_btnOK_clicked");
        TakeNotes();
        QCOMPARE(emitted, accepted);
        QCOMPARE(dialog.result() == QDialog::Accepted, accepted);
        if (accepted) {
            QCOMPARE(sent.nKeyboardNo, number);
            QCOMPARE(sent.nStreamType, 0);
            QCOMPARE(sent.lChnId, info.lChnId);
        } else {
            // Compares the whole list, so a second notice would fail as well.
            QCOMPARE(m_notes, QStringList{note});
        }
    }

    // Without the device's streams the stored sub stream is not offered:
    // the dialog says why, and OK stores no main stream over it.
    void aCameraWhoseStreamsCannotBeReadIsNotSavedOver()
    {
        KeyboardCamModifyDlg dialog(&m_host);
        bool emitted = false;
        connect(&dialog, &KeyboardCamModifyDlg::sendCurrentCamInfo, this, [&emitted](CNetKBCameraInfo) { emitted = true; });
        CNetKBCameraInfo info;
        info.nKeyboardNo = 4;
        // A sub stream, so that falling back to the main stream, type 0, would change the stored
        // value.
        info.nStreamType = 1;
        info.lChnId = TestEnv::ChannelId(TestEnv::DeviceId("Lobby PTZ Dome"), 0, 1);
        // Armed before SetCurrentCamInfo, which is where the dialog asks for the device's streams.
        SimControl::FailNext("DevGetMaxStreamNum", SVC_ERR_SERVER_BUSY);
        dialog.SetCurrentCamInfo(info, {4});
        TakeNotes();
        QCOMPARE(m_notes, QStringList{QStringLiteral("Server busy.")});
        QVERIFY(!dialog.OkButton()->isEnabled());
        // The slot is called past the disabled button, so it has to refuse by itself.
        QMetaObject::invokeMethod(&dialog, "on_btnOK_clicked");
        QVERIFY(!emitted);
        QVERIFY(dialog.result() != QDialog::Accepted);
    }

    // Walls and sequences take three digits, brought into 1..254.
    void wallNumbersAreClamped()
    {
        KeyboardHVWallModDlg dialog(&m_host);
        CNetKBHVWallInfo sent;
        connect(&dialog, &KeyboardHVWallModDlg::sendCurrentWallInfo, this, [&](CNetKBHVWallInfo& info) { sent = info; });
        std::list<CNetKBHVWallInfo> walls;
        SVC_VERIFY(Api()->NetKBGetHVWall(walls));
        dialog.SetCurrentWallInfo(walls.front(), {1});
        QCOMPARE(dialog.findChild<QLineEdit*>(QStringLiteral("editPublic"))->text(), QStringLiteral("Lobby Decoder-Lobby Wall"));
        auto* number = dialog.findChild<CustomEdit*>(QStringLiteral("keyboardCode"));
        // validate takes both arguments by reference and may change them, so they need variables
        // of their own.
        QString four = QStringLiteral("2544");
        int pos = 0;
        // Invalid rather than Intermediate: a fourth digit is not taken at all, even though "254"
        // alone would be in range.
        QCOMPARE(number->validator()->validate(four, pos), QValidator::Invalid);
        // Three digits fit the field, so the range is applied only on OK: 300 goes out as 254.
        number->setText(QStringLiteral("300"));
        QMetaObject::invokeMethod(&dialog, "on_btnOK_clicked");
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(sent.nKeyboardNo, 254);
        QCOMPARE(sent.lWallId, walls.front().lWallId);
    }

    // An edit the service refuses pops its error and leaves the service's values.
    void aRefusedEditShowsTheServiceValues()
    {
        KeyboardCameraCfg tab(&m_host);
        // The next change of a camera mapping is refused with 5058, shown as "The code already
        // exists."
        SimControl::FailNext("NetKBModifyCamera", 5058);
        Check(&tab, 1);
        // Set up before OnEdit, because the edit dialog is modal and OnEdit does not return until
        // it is answered.
        AnswerModal<KeyboardCamModifyDlg>([](KeyboardCamModifyDlg* dlg) {
            dlg->findChild<CustomEdit*>(QStringLiteral("keyboardCode"))->setText(QStringLiteral("7"));
            QMetaObject::invokeMethod(dlg, "on_btnOK_clicked");
        });
        QMetaObject::invokeMethod(&tab, "OnEdit");
        TakeNotes();
        QCOMPARE(m_notes, QStringList{"The code already exists."});
        // The number typed must not stay in the table: the row still has 1, as in the service.
        QVERIFY(RowOfNumber(&tab, 7) < 0);
        QVERIFY(RowOfNumber(&tab, 1) >= 0);
        // The refused edit also clears the check, so the row has to be ticked again for the second
        // try.
        QVERIFY(tab.Model()->Checked().isEmpty());

        // Accepted by the service: the table shows the new number.
        Check(&tab, 1);
        AnswerModal<KeyboardCamModifyDlg>([](KeyboardCamModifyDlg* dlg) {
            dlg->findChild<CustomEdit*>(QStringLiteral("keyboardCode"))->setText(QStringLiteral("7"));
            QMetaObject::invokeMethod(dlg, "on_btnOK_clicked");
        });
        QMetaObject::invokeMethod(&tab, "OnEdit");
        QVERIFY(RowOfNumber(&tab, 7) >= 0);
        // Asks the service too, since the table alone could show a number that was not stored.
        std::list<CNetKBCameraInfo> stored;
        SVC_VERIFY(Api()->NetKBGetCamera(stored));
        QVERIFY(std::any_of(stored.begin(), stored.end(), [](const CNetKBCameraInfo& c) { return c.nKeyboardNo == 7; }));
    }

    // Edit needs exactly one checked row.
    void editNeedsOneRow()
    {
        KeyboardSeqResCfg tab(&m_host);
        QMetaObject::invokeMethod(&tab, "OnEdit");
        TakeNotes();
        // With nothing checked OnEdit opens no dialog, so no answer has to be prepared here.
        QCOMPARE(m_notes, QStringList{"Please select an item."});
    }

    // Three checked rows whose second removal is refused: the first goes,
    // the others stay, nothing is checked afterwards.
    void aDeleteStopsAtTheFirstRefusal()
    {
        KeyboardCameraCfg tab(&m_host);
        QMetaObject::invokeMethod(&tab, "OnDelete");
        TakeNotes();
        QCOMPARE(m_notes, QStringList{"Please select one or more items."});
        // With nothing checked the notice comes instead of the question.
        QCOMPARE(m_asked, 0);

        for (int number : {1, 2, 3})
            Check(&tab, number);
        m_answer = 0;
        // Declined: the three checks and all four rows stay.
        QMetaObject::invokeMethod(&tab, "OnDelete");
        QCOMPARE(tab.Model()->Checked().size(), 3);
        QCOMPARE(tab.Mappings().size(), 4);

        // Gone in the service behind the table's back (its reload is still queued).
        QCOMPARE(Api()->NetKBRemoveCamera(2), 0);
        m_answer = 1;
        m_notes.clear();
        // The removals go in the order 1, 2, 3 and not in the order of the rows, where 3 stands
        // first. 1 is removed, 2 is refused because it is already gone, and 3 is not tried.
        QMetaObject::invokeMethod(&tab, "OnDelete");
        QVERIFY(RowOfNumber(&tab, 1) < 0);
        // The row still shows, as the reload for the removal made directly in the service waits in
        // the event queue until TakeNotes runs it.
        QVERIFY(RowOfNumber(&tab, 2) >= 0);
        QVERIFY(RowOfNumber(&tab, 3) >= 0);
        QVERIFY(tab.Model()->Checked().isEmpty());
        QVERIFY(!tab.Model()->IsAllChecked());
        TakeNotes();
        QCOMPARE(m_notes, QStringList{"Object not found."});
        std::list<CNetKBCameraInfo> stored;
        SVC_VERIFY(Api()->NetKBGetCamera(stored));
        // Of 1, 2, 3 and 11, the direct call took 2 and the delete took 1, which leaves 3 and 11.
        QCOMPARE(int(stored.size()), 2);
    }

    // The camera tree offers online, unmapped cameras under their devices and groups.
    void theCameraTreeOffersWhatIsFree()
    {
        Keyboard_Device_Dlg dialog(&m_host);
        const QStringList paths = Paths(dialog.Model());
        QVERIFY(paths.contains(QStringLiteral("IPC/Hall Fisheye")));
        QVERIFY(!paths.contains(QStringLiteral("IPC/Lobby PTZ Dome")));                 // mapped
        QVERIFY(!paths.join(QLatin1Char(',')).contains(QStringLiteral("Loading Bay"))); // off line
        QVERIFY(paths.contains(QStringLiteral("NVR Building A")));
        // A group is a top node beside the devices, so this camera appears here and under "IPC"
        // too.
        QVERIFY(paths.contains(QStringLiteral("Entrances/Entrance Counter")));
        QVERIFY(!paths.contains(QStringLiteral("Entrances/Lobby PTZ Dome")));

        // OK with nothing checked gives a notice and keeps the dialog open, so the same dialog is
        // used further down.
        QMetaObject::invokeMethod(&dialog, "on_btnOK_clicked");
        TakeNotes();
        QCOMPARE(m_notes, QStringList{"Select a camera."});
        QVERIFY(dialog.result() != QDialog::Accepted);

        // Checked under the device and in a group: one mapping.
        dialog.Model()->setData(IndexOfPath(dialog.Model(), QStringLiteral("IPC/Entrance Counter")), Qt::Checked, Qt::CheckStateRole);
        dialog.Model()->setData(IndexOfPath(dialog.Model(), QStringLiteral("Entrances/Entrance Counter")), Qt::Checked,
                                Qt::CheckStateRole);
        QMetaObject::invokeMethod(&dialog, "on_btnOK_clicked");
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        std::list<CNetKBCameraInfo> stored;
        SVC_VERIFY(Api()->NetKBGetCamera(stored));
        // Four mappings from the start and one new one, although two nodes were checked.
        QCOMPARE(int(stored.size()), 5);
        QCOMPARE(stored.back().nKeyboardNo, 11);
        // The service lists by number, and the new mapping got the lowest free one: with 1, 2, 3
        // and 11 taken that is 4, in fourth place.
        QCOMPARE(std::next(stored.begin(), 3)->nKeyboardNo, 4);
    }

    // A refused add leaves the dialog open with nothing checked.
    void aRefusedAddStaysOpen()
    {
        Keyboard_SeqRes_Dlg dialog(&m_host);
        QVERIFY(Paths(dialog.Model()).isEmpty()); // the only sequence is mapped
        CPatrolBean patrol;
        patrol.strName = "Night round";
        patrol.nInterval = 5;
        QCOMPARE(Api()->PatrolAddElement(patrol), 0);
        // A second dialog, built after the new sequence was stored, offers it as the only one
        // without a mapping.
        Keyboard_SeqRes_Dlg again(&m_host);
        QCOMPARE(Paths(again.Model()), QStringList{"Night round"});
        again.Model()->setData(IndexOfPath(again.Model(), QStringLiteral("Night round")), Qt::Checked, Qt::CheckStateRole);
        // The refusal with code 3 is shown as "System failed."
        SimControl::FailNext("NetKBSetSeqRes", 3);
        QMetaObject::invokeMethod(&again, "on_btnOK_clicked");
        QVERIFY(again.result() != QDialog::Accepted);
        // The check is cleared after the refusal, so another OK would not send the same sequence
        // unless it is ticked again.
        QCOMPARE(again.Model()->CheckedCount(), 0);
        TakeNotes();
        QCOMPARE(m_notes, QStringList{"System failed."});
    }

    // The wall tree: decoding devices with their unmapped walls.
    void theWallTree()
    {
        Keyboard_HVWall_Dlg dialog(&m_host);
        const QStringList paths = Paths(dialog.Model());
        QVERIFY(paths.contains(QStringLiteral("Lobby Decoder")));
        QVERIFY(!paths.contains(QStringLiteral("Lobby Decoder/Lobby Wall"))); // mapped
        // This dialog has no search field.
        QVERIFY(!dialog.findChild<SearchEdit*>());
    }

    // Each kind's events reload its own tab only.
    void eventsReloadTheirTab()
    {
        KeyboardWidget page;
        auto* cameras = page.findChild<KeyboardCameraCfg*>();
        auto* walls = page.findChild<KeyboardHVWallCfg*>();
        auto* sequences = page.findChild<KeyboardSeqResCfg*>();
        // Ticked before its mapping is removed, to see what the reload does with the check.
        Check(cameras, 3);
        QCOMPARE(Api()->NetKBRemoveHVWall(1), 0);
        // The event reaches the tab through the event loop, so the new size is waited for.
        QTRY_COMPARE(walls->Mappings().size(), 0);
        // Read once the wall tab has reloaded: the camera tab still has its four rows.
        QCOMPARE(cameras->Mappings().size(), 4);
        QCOMPARE(Api()->NetKBRemoveCamera(3), 0);
        QTRY_COMPARE(cameras->Mappings().size(), 3);
        // A check survives the reload, also of a number that is gone.
        QCOMPARE(cameras->Model()->Checked(), QList<qint64>{3});
        // Deletes the sequence itself, not its mapping. lTargetId is the sequence's id, and the
        // mapping has to leave the tab along with it.
        std::list<CBatchTaskResult> doomed{CBatchTaskResult(sequences->Mappings().front().lTargetId, -1)};
        QCOMPARE(Api()->PatrolDelElements(doomed), 0);
        QTRY_COMPARE(sequences->Mappings().size(), 0);
    }
};

CORVANE_TEST(TestKeyboard)
#include "tst_keyboard.moc"
