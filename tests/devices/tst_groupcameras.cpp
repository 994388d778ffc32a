/*
 * Runs the group import dialog, the group camera table and the device management page against a
 * simulated service, and checks each result in the widgets or in the service's own data. The
 * helpers at the top read those two sides: some search a tree model or list a table's rows, others
 * ask the service again so that a test does not trust what the widget shows. SimControl changes
 * device status, permissions and failures behind the widgets' backs. Tests call the widgets' slots
 * directly and arm the answer to a dialog before the call that opens it. Pop-up messages are
 * gathered in one list, which has to be cleared before a step whose message is to be told apart
 * from earlier ones.
 */
#include "devtestsupport.h"
#include "testcodes.h"
#include "testenv.h"
#include "testmain.h"

#include "widgets/pop_info.h"
#include "core/txterrcode.h"
#include "devices/devmanageform.h"
#include "devices/devmanagegroup.h"
#include "devices/groupimport.h"
#include "shared/groupinfo.h"
#include "devices/groupshowdev.h"
#include "framework/mymessagbox.h"
#include "framework/searchedit.h"
#include "framework/tableviewex.h"
#include "framework/treemodel.h"
#include "framework/treeviewex.h"
#include "widgets/custombtn.h"
#include "widgets/customedit.h"

#include "ServiceManager.h"
#include "SimControl.h"
#include "SvcResult.h"

#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QtTest>
#include <QtWidgets/QPushButton>

using namespace DevTest;

namespace {

// Searches depth first, parents before their children, and returns the first exact match in column
// 0, or an invalid index when there is none. If a text can occur twice, pass a parent to narrow
// the search. The result is a plain QModelIndex, so look the node up again after a step that may
// rebuild or rename it.
QModelIndex CamNode(const QAbstractItemModel* model, const QString& text, const QModelIndex& parent = QModelIndex())
{
    for (int r = 0; r < model->rowCount(parent); ++r) {
        const QModelIndex idx = model->index(r, 0, parent);
        if (idx.data().toString() == text)
            return idx;
        const QModelIndex below = CamNode(model, text, idx);
        if (below.isValid())
            return below;
    }
    return QModelIndex();
}

// Lists direct children only, in model order, so a comparison with it checks the order as well as
// the names. Without a parent it gives the top level.
QStringList CamChildren(const QAbstractItemModel* model, const QModelIndex& parent = QModelIndex())
{
    QStringList names;
    for (int r = 0; r < model->rowCount(parent); ++r)
        names << model->index(r, 0, parent).data().toString();
    return names;
}

// The cast holds only for indexes of a model that stores a TreeItem as internal pointer. An index
// that was not found yields null, so callers that dereference the result rely on the node being
// there.
TreeItem* CamItem(const QModelIndex& idx)
{
    return static_cast<TreeItem*>(idx.internalPointer());
}

// Reads the groups anew on every call, so a result kept in a variable is a snapshot from before
// later changes. A failed query marks the test as failed but does not stop it. An unknown name
// ends in a default-constructed group, not in an error.
CGroupBean CamGroup(const std::string& name)
{
    std::list<CGroupBean> groups;
    if (const int rc = svc()->GroupQueryElement(groups, 1); rc != 0)
        QTest::qFail(qPrintable(QStringLiteral("GroupQueryElement answered %1").arg(rc)), __FILE__, __LINE__);
    for (const CGroupBean& g : groups)
        if (g.strName == name)
            return g;
    return CGroupBean();
}

// The order is the service's own, which lets tests compare whole lists and see that a rename
// leaves a camera in its place.
QStringList CamGroupNames(const std::string& name)
{
    QStringList names;
    for (const CCameraInfo& c : CamGroup(name).lstCamera)
        names << QString::fromStdString(c.strName);
    return names;
}

// Takes only the ids from the map and reads the devices one by one until the name fits. A device
// that cannot be read is skipped, and -1 means no readable device has that name.
DEV_ID CamDevice(const std::string& name)
{
    std::map<DEV_ID, std::list<CCameraInfo>> all;
    if (const int rc = svc()->DevGetAllDevAndCameraMap(all, true); rc != 0)
        QTest::qFail(qPrintable(QStringLiteral("DevGetAllDevAndCameraMap answered %1").arg(rc)), __FILE__, __LINE__);
    for (const auto& entry : all) {
        CDeviceBean dev;
        if (svc()->DevGetElement(entry.first, dev) == 0 && dev.strName == name)
            return dev.lDevId;
    }
    return -1;
}

// Must be called before the action that opens the dialog, since that action does not return until
// the dialog is closed. The name is captured by value because the answer runs after this function
// has returned. The slot is invoked by name through the meta-object, which works whatever its
// access level.
void CamNameInDialog(const QString& name)
{
    AnswerModal<GroupInfo>([name](GroupInfo* info) {
        info->NameEdit()->setText(name);
        QMetaObject::invokeMethod(info, "on_oOkBtn_clicked");
    });
}

QStringList CamTableNames(const GroupShowDev& table)
{
    QStringList names;
    for (const CDeviceBean& row : table.Rows())
        names << QString::fromStdString(row.strName);
    return names;
}

// Adds a check without touching those of other rows, so two calls leave two rows checked. QVERIFY
// returns only from this helper: after a failure here the calling test still goes on.
void CamCheckRow(GroupShowDev& table, int row)
{
    QVERIFY(table.Model()->setData(table.Model()->index(row, 0), Qt::Checked, Qt::CheckStateRole));
}

} // namespace

// Cameras in camera groups: the import dialog (which devices and cameras it
// offers, importing checked or all cameras, renaming and removing a group's
// cameras) and the table of one group's cameras beside the group tree.
class TestGroupCameras : public QObject
{
    Q_OBJECT
private:
    // Filled by the connection made in initTestCase, with a copy of each message shown.
    QList<PopMsg> m_pops;
    // Serves as the main frame for the pop-ups. It dies with the test object, so cleanupTestCase
    // takes the pointer back first.
    QWidget m_host;

    // Looks through everything gathered since the last clear, not just the newest message. A
    // negative type accepts any kind; the tests pass 0 where a warning is expected. Messages can
    // arrive after the slot has returned, hence the QTRY_VERIFY around the calls.
    bool Popped(const QString& text, int type = -1) const
    {
        for (const PopMsg& msg : m_pops)
            if (PopShown({msg.strText}, text) && (type < 0 || msg.nType == type))
                return true;
        return false;
    }

private slots:
    void initTestCase()
    {
        PopInfo::GetInstance()->SetIntervalForTest(5);
        PopInfo::GetInstance()->pMainFrame = &m_host;
        connect(PopInfo::GetInstance(), &PopInfo::already_show_msg, this, [this](PopMsg& msg) { m_pops << msg; });
    }
    void cleanupTestCase()
    {
        PopInfo::GetInstance()->pMainFrame = nullptr;
        MyMessagBox::SetTestResponder(nullptr);
    }
    void init()
    {
        // Leftover faults go first, so that none of them can hit the service start or the login
        // below.
        SimControl::ClearPermissionOverrides();
        SimControl::ClearFaults();
        // The tests rename, move and remove cameras, so each one needs the starting data again.
        // Expectations such as five cameras in "Entrances" depend on this.
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
        m_pops.clear();
        // Answers message boxes with 1, which stands for "Yes" in these tests, so that no box
        // waits for a user. Tests that need a "No" install a responder returning 0.
        MyMessagBox::SetTestResponder([](MyMessagBox*) { return 1; });
    }
    void cleanup()
    {
        // Repeated here because a failed check leaves a test early, possibly with a fault still
        // armed or a permission still denied; cleanup runs even then.
        SimControl::ClearPermissionOverrides();
        SimControl::ClearFaults();
        MyMessagBox::SetTestResponder(nullptr);
    }

    // Online devices only, by name in byte order; single cameras straight
    // under "IPC", a camera device with several cameras as its own node;
    // cloud cameras marked.
    void theImportTreeOffersTheCamerasOfOnlineDevices()
    {
        CDeviceBean multi;
        multi.strAddress = "10.9.0.3";
        multi.strName = "Multi Sensor";
        multi.nDevType = DEVICE_TYPE_ENCODER;
        multi.nDevSubType = DEV_SUB_TYPE_IPC;
        multi.nChannelCount = 3;
        multi.nPort = 80;
        QCOMPARE(svc()->DevAddElement(multi, -1), 0);
        QCOMPARE(SimControl::SetDeviceStatus(multi.lDevId, 0), 0); // nothing answers at 10.9.0.3
        // The copy keeps type and port; address, name, subtype and channel count are replaced
        // below. Its id is read only after the add.
        CDeviceBean lower = multi;
        lower.strAddress = "10.9.0.4";
        // The small initial letter matters: in byte order "a" (97) comes after "N" (78), so this
        // recorder must stand behind "NVR Building B". An order that ignores case would put it in
        // front.
        lower.strName = "aisle recorder";
        lower.nDevSubType = DEV_SUB_TYPE_NVR;
        lower.nChannelCount = 2;
        QCOMPARE(svc()->DevAddElement(lower, -1), 0);
        QCOMPARE(SimControl::SetDeviceStatus(lower.lDevId, 0), 0);
        QVERIFY(SimControl::AddCloudGroupDevice("Cloud Site", "10.9.1.1", 2) > 0);

        GroupImport dlg;
        // Checks the model's consistency now and on later changes, and reports a violation as a
        // test failure.
        QAbstractItemModelTester tester(dlg.DeviceModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        const TreeModel* model = dlg.DeviceModel();
        // Byte order of the names: digits, capitals, small letters. The
        // cloud cameras come before any recorder, so they stand at the top.
        QCOMPARE(CamChildren(model), (QStringList{"IPC", "ACCESS", "10.9.1.1_001_Camera 1", "10.9.1.1_002_Camera 2",
                                                  "NVR Building A", "NVR Building B", "aisle recorder"}));
        QCOMPARE(CamChildren(model, CamNode(model, QStringLiteral("NVR Building A"))).size(), 16);

        const QModelIndex ipc = CamNode(model, QStringLiteral("IPC"));
        const QStringList underIpc = CamChildren(model, ipc);
        QVERIFY(underIpc.contains(QStringLiteral("Lobby PTZ Dome")));
        QVERIFY(underIpc.contains(QStringLiteral("Multi Sensor")));
        const QModelIndex multiNode = CamNode(model, QStringLiteral("Multi Sensor"), ipc);
        QCOMPARE(model->rowCount(multiNode), 3);
        QVERIFY(CamItem(model->index(0, 0, multiNode))->bean.nodeType == TREE_NODE_CHANNEL);
        // Off line: neither the device nor its camera.
        QVERIFY(!CamNode(model, QStringLiteral("Loading Bay Camera")).isValid());

        int cloudCameras = 0;
        QList<TreeItem*> all;
        model->GetChildItems(nullptr, all);
        for (const TreeItem* item : all) {
            // Tested both ways: the two cloud cameras must carry the sign, and every other item,
            // group nodes included, must not. The name prefix is enough to tell them apart, as the
            // devices added above have 10.9.0.x addresses.
            const bool cloud = item->overlayIcons.contains(QStringLiteral(":/piccommon/status/cloud_sign.png"));
            if (item->bean.nodeType == TREE_NODE_CHANNEL && item->bean.name.startsWith(QLatin1String("10.9.1.1")))
                cloudCameras += cloud ? 1 : 0;
            else
                QVERIFY2(!cloud, qPrintable(item->bean.name));
        }
        QCOMPARE(cloudCameras, 2);
    }

    void importingCheckedAndAllCameras()
    {
        // Read before any import; the id and the first camera are used further down.
        const CGroupBean perimeter = CamGroup("Perimeter");
        GroupImport dlg;
        TreeModel* devices = dlg.DeviceModel();
        QVERIFY(!dlg.ImportAllButton()->isEnabled());

        // No group current: nothing is sent.
        const QModelIndex cam5 = CamNode(devices, QStringLiteral("A-Cam 05"));
        QVERIFY(devices->setData(cam5, Qt::Checked, Qt::CheckStateRole));
        // A checked camera alone does not enable the button; a current group is needed too.
        QVERIFY(!dlg.ImportSelectedButton()->isEnabled());
        SimControl::ClearCallLog();
        // Calling the slot passes by the disabled button, so this exercises the slot's own check
        // for a group.
        dlg.on_btnImportSel_clicked();
        QTRY_VERIFY(Popped(QStringLiteral("Please select a group.")));
        for (const SimControl::CallRecord& call : SimControl::CallLog())
            QVERIFY(call.strOp != "GroupImportCamera");

        // Checked cameras go to the current group, moved out of their own.
        dlg.SetCurGroup(perimeter.nGroupId);
        QVERIFY(devices->setData(CamNode(devices, QStringLiteral("A-Cam 05")), Qt::Checked, Qt::CheckStateRole));
        // This camera starts in "Entrances", so it shows that an import moves a camera instead of
        // listing it in two groups.
        QVERIFY(devices->setData(CamNode(devices, QStringLiteral("A-Cam 01")), Qt::Checked, Qt::CheckStateRole));
        QVERIFY(dlg.ImportSelectedButton()->isEnabled());
        m_pops.clear();
        dlg.on_btnImportSel_clicked();
        QTRY_VERIFY(Popped(QStringLiteral("Imported successfully.")));
        QVERIFY(CamGroupNames("Perimeter").contains(QStringLiteral("A-Cam 05")));
        QVERIFY(CamGroupNames("Perimeter").contains(QStringLiteral("A-Cam 01")));
        QVERIFY(!CamGroupNames("Entrances").contains(QStringLiteral("A-Cam 01")));
        QCOMPARE(devices->CheckedCount(), 0);
        const QModelIndex perimeterNode = CamNode(dlg.GroupModel(), QStringLiteral("Perimeter"));
        QVERIFY(CamChildren(dlg.GroupModel(), perimeterNode).contains(QStringLiteral("A-Cam 05")));

        // A refused import is a warning, and the checks are gone all the same.
        QVERIFY(devices->setData(CamNode(devices, QStringLiteral("A-Cam 06")), Qt::Checked, Qt::CheckStateRole));
        // Armed just before the click, so that the import is the call it hits.
        SimControl::FailNext("GroupImportCamera", SVC_ERR_DB_OPERATION_FAILED);
        m_pops.clear();
        dlg.on_btnImportSel_clicked();
        QTRY_VERIFY(Popped(QStringLiteral("Import failed."), 0));
        QCOMPARE(devices->CheckedCount(), 0);
        QVERIFY(!CamGroupNames("Perimeter").contains(QStringLiteral("A-Cam 06")));

        // A camera node current stands for its group; the filter hides
        // nothing from "Import All".
        dlg.GroupModel()->SetCurItem(QVariant(qulonglong(perimeter.lstCamera.front().lChnId)), TREE_NODE_CHANNEL);
        // "A-Cam 05" does not contain this text while a name like "A-Cam 10" would, so an import
        // that obeyed the filter would miss cameras and fail the count below.
        dlg.onFilterEnc(QStringLiteral("A-Cam 1"));
        dlg.on_btnImportAll_clicked();
        QList<TreeItem*> all;
        devices->GetChildItems(nullptr, all);
        int cameras = 0;
        // Counts the cameras the tree offers, hidden by the filter or not. With N of them, the
        // group must end up with N + 1.
        for (const TreeItem* item : all)
            cameras += item->bean.nodeType == TREE_NODE_CHANNEL ? 1 : 0;
        // The off-line "Loading Bay Camera" was in the group already.
        QCOMPARE(CamGroup("Perimeter").lstCamera.size(), size_t(cameras + 1));
        QVERIFY(CamGroup("Entrances").lstCamera.empty());
    }

    // Renaming touches the one camera named, even beside a camera of the
    // same recorder; removing asks first; a new group may not take the
    // default group's name.
    void theGroupTreeRenamesAndRemovesCameras()
    {
        GroupImport dlg;
        TreeModel* groups = dlg.GroupModel();
        const QModelIndex cam2 = CamNode(groups, QStringLiteral("A-Cam 02"));
        QVERIFY(cam2.isValid());
        QVERIFY(CamNode(groups, QStringLiteral("A-Cam 01")).isValid());
        dlg.GroupTree()->setCurrentIndex(cam2);
        CamNameInDialog(QStringLiteral("Lift Lobby"));
        QModelIndex idx = cam2;
        // In this dialog's tree, button 100 renames the camera and 101 removes it. The page's tree
        // in the last test uses other numbers.
        dlg.on_pushTreeItemButton(100, idx);
        QCOMPARE(CamGroupNames("Entrances"),
                 (QStringList{"Lobby PTZ Dome", "Reception Face Camera", "Entrance Counter", "A-Cam 01", "Lift Lobby"}));
        QVERIFY(CamNode(groups, QStringLiteral("Lift Lobby")).isValid());

        MyMessagBox::SetTestResponder([](MyMessagBox*) { return 0; });
        idx = CamNode(groups, QStringLiteral("Lift Lobby"));
        dlg.GroupTree()->setCurrentIndex(idx);
        dlg.on_pushTreeItemButton(101, idx);
        QCOMPARE(CamGroupNames("Entrances").size(), 5);
        MyMessagBox::SetTestResponder([](MyMessagBox*) { return 1; });
        // The index is still good, because the answer "No" left the tree as it was.
        dlg.on_pushTreeItemButton(101, idx);
        QVERIFY(!CamGroupNames("Entrances").contains(QStringLiteral("Lift Lobby")));
        QVERIFY(!CamNode(groups, QStringLiteral("Lift Lobby")).isValid());
        // The removed camera was current: nothing is, and an import says so.
        QVERIFY(!groups->GetCurItem());
        QVERIFY(!dlg.ImportAllButton()->isEnabled());
        m_pops.clear();
        dlg.on_btnImportAll_clicked();
        QTRY_VERIFY(Popped(QStringLiteral("Please select a group.")));

        // A group node has no buttons of its own: a press only selects it.
        idx = CamNode(groups, QStringLiteral("Entrances"));
        dlg.GroupTree()->setCurrentIndex(idx);
        // The same button number that removed a camera above. Five cameras less the removed one
        // leaves four, and the press must not change that.
        dlg.on_pushTreeItemButton(101, idx);
        QCOMPARE(CamGroupNames("Entrances").size(), 4);

        // Two spellings, because the comparison with the default group's name must ignore case.
        for (const char* name : {"DEFAULT GROUP", "default group"}) {
            // Cleared on each pass, or the first spelling's message would satisfy the second
            // check.
            m_pops.clear();
            CamNameInDialog(QLatin1String(name));
            dlg.on_addBtn_clicked();
            QTRY_VERIFY(Popped(QStringLiteral("The name already exists."), 0));
        }
        CamNameInDialog(QStringLiteral("Car Park"));
        dlg.on_addBtn_clicked();
        QCOMPARE(CamChildren(groups).last(), QStringLiteral("Car Park"));
    }

    void theTableListsAGroupsCamerasWithTheirStatus()
    {
        GroupShowDev table;
        QAbstractItemModelTester tester(table.Model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        const CGroupBean entrances = CamGroup("Entrances");
        table.showCamera(entrances.nGroupId);
        QCOMPARE(CamTableNames(table),
                 (QStringList{"Lobby PTZ Dome", "Reception Face Camera", "Entrance Counter", "A-Cam 01", "A-Cam 02"}));
        // Row 3 is "A-Cam 01"; column 2 shows the address of the recorder it belongs to.
        QCOMPARE(table.Model()->index(3, 2).data(ModelEx::kTextRole).toString(), QStringLiteral("192.168.10.20"));

        // A status change reaches every row of that device without reading
        // the group again.
        const DEV_ID nvr = CamDevice("NVR Building A");
        SimControl::ClearCallLog();
        QCOMPARE(SimControl::SetDeviceStatus(nvr, SVC_ERR_CAMERA_OFFLINE), 0);
        // Rows 3 and 4 are cameras of the same recorder, so once the wait sees row 3 change, row 4
        // is checked without waiting. Row 0 belongs to another device and must stay online.
        QTRY_VERIFY(!SvcStatusIsOnline(table.Rows().at(3).nStatus));
        QVERIFY(!SvcStatusIsOnline(table.Rows().at(4).nStatus));
        QVERIFY(SvcStatusIsOnline(table.Rows().at(0).nStatus));
        // The keyword also searches the status texts.
        table.onFilter(QStringLiteral("Offline"));
        // None of the camera names contains "Offline", so row 3 can stay visible only through its
        // status text.
        QCOMPARE(table.Table()->isRowHidden(0), true);
        QCOMPARE(table.Table()->isRowHidden(3), false);
        table.onFilter(QString());

        // An entry whose device cannot be read is passed over and named.
        m_pops.clear();
        // Only one read fails, and it is the one for the first camera in the group. The other four
        // must still be listed, in their order.
        SimControl::FailNext("DevGetElement", SVC_ERR_DB_OPERATION_FAILED);
        table.showCamera(entrances.nGroupId);
        QCOMPARE(CamTableNames(table), (QStringList{"Reception Face Camera", "Entrance Counter", "A-Cam 01", "A-Cam 02"}));
        QTRY_VERIFY(Popped(QStringLiteral("The device of these cameras could not be read: Lobby PTZ Dome"), 0));

        // A group that cannot be read shows nothing.
        table.showCamera(-5);
        // The four rows of the previous group must be gone, not left standing after the failed
        // read.
        QVERIFY(table.Rows().isEmpty());
    }

    void theTableRenamesRemovesAndConfiguresCameras()
    {
        GroupShowDev table;
        const CGroupBean entrances = CamGroup("Entrances");
        table.showCamera(entrances.nGroupId);

        // Two checked: rename and configuration want one.
        CamCheckRow(table, 3);
        CamCheckRow(table, 4);
        table.on_oGroupModifyBtn_clicked();
        QTRY_VERIFY(Popped(QStringLiteral("Please select a record.")));
        // Both buttons give the same text, so without this the second wait would pass on the first
        // message.
        m_pops.clear();
        table.on_oGroupConfigBtn_clicked();
        QTRY_VERIFY(Popped(QStringLiteral("Please select a record.")));

        // "No" keeps them; "Yes" takes both cameras of the recorder out.
        MyMessagBox::SetTestResponder([](MyMessagBox*) { return 0; });
        table.on_oGroupDelBtn_clicked();
        QCOMPARE(CamGroupNames("Entrances").size(), 5);
        MyMessagBox::SetTestResponder([](MyMessagBox*) { return 1; });
        table.on_oGroupDelBtn_clicked();
        QCOMPARE(CamGroupNames("Entrances"), (QStringList{"Lobby PTZ Dome", "Reception Face Camera", "Entrance Counter"}));
        // Table and service are compared with each other, so a row removed on one side only would
        // show.
        QCOMPARE(CamTableNames(table), CamGroupNames("Entrances"));
        QVERIFY(table.Model()->Checked().isEmpty());
        // The removal's own event reads the group again (and drops checks):
        // handled now, not in the middle of the next step.
        QVERIFY(SimControl::WaitIdle(15000));
        // The order counts: the service has to be idle first, so that its events are already
        // queued when they are processed here.
        QCoreApplication::processEvents();

        // A refused removal is said and keeps the checks.
        CamCheckRow(table, 0);
        SimControl::FailNext("GroupDeleteCamera", SVC_ERR_DB_OPERATION_FAILED);
        m_pops.clear();
        table.on_oGroupDelBtn_clicked();
        QTRY_VERIFY(Popped(TxtErrCode::GetInstance()->GetErrText(SVC_ERR_DB_OPERATION_FAILED), 0));
        QCOMPARE(table.Model()->Checked().size(), 1);

        // Rename: the table follows the service's change of the lists.
        CamNameInDialog(QStringLiteral("Lobby Dome"));
        // Works on row 0, which is still checked because the removal above was refused. That gives
        // the rename the single record it wants.
        table.on_oGroupModifyBtn_clicked();
        QTRY_COMPARE(CamTableNames(table).first(), QStringLiteral("Lobby Dome"));

        m_pops.clear();
        // Reading the group again after the rename has dropped the check, so the removal now finds
        // nothing selected and asks for a selection.
        table.on_oGroupDelBtn_clicked();
        QTRY_VERIFY(Popped(QStringLiteral("Please select one or more devices.")));

        SimControl::SetPermissionOverride(31, false);
        // The override alone does not alter a table that already exists; the buttons follow it
        // once the rights are applied again.
        table.SetRights();
        for (CustomIconBtn* b : {table.ImportButton(), table.EditButton(), table.DeleteButton(), table.ConfigButton()}) {
            QVERIFY(!b->isEnabled());
            QCOMPARE(b->toolTip(), QStringLiteral("No Rights"));
        }
    }

    // On the page: a click on a group lists its cameras; the node's hover
    // buttons rename and delete it, and only for those who may.
    void theGroupTreeDrivesTheTable()
    {
        DevManageForm page;
        page.InitPage();
        DevManageGroup* groups = page.GroupPage();
        QModelIndex perimeter = CamNode(groups->Model(), QStringLiteral("Perimeter"));
        QCOMPARE(CamItem(perimeter)->buttons.size(), 2);
        // Here -1 is a click on the node itself, 0 its rename button and 1 its delete button.
        groups->on_pushTreeItemButton(-1, perimeter);
        QCOMPARE(CamTableNames(*page.GroupCameraPage()), CamGroupNames("Perimeter"));

        CamNameInDialog(QStringLiteral("Fence"));
        groups->on_pushTreeItemButton(0, perimeter);
        QTRY_VERIFY(CamNode(groups->Model(), QStringLiteral("Fence")).isValid());
        // Looked up under the new name, since the index from before the rename may no longer be
        // valid.
        QModelIndex fence = CamNode(groups->Model(), QStringLiteral("Fence"));
        groups->on_pushTreeItemButton(1, fence);
        QTRY_VERIFY(!CamNode(groups->Model(), QStringLiteral("Fence")).isValid());

        SimControl::SetPermissionOverride(31, false);
        // The buttons are set when the tree is filled, so the denied permission shows after a
        // refresh. "Entrances" is checked because the other group was deleted above.
        groups->refreshGroupList();
        QVERIFY(CamItem(CamNode(groups->Model(), QStringLiteral("Entrances")))->buttons.isEmpty());
    }
};

// The .moc include that follows is needed because a class with Q_OBJECT is defined in a source
// file, not in a header; without it the class's meta-object code would be missing at link time.
CORVANE_TEST(TestGroupCameras)
#include "tst_groupcameras.moc"
