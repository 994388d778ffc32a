/*
 * Drives the group import dialog against a simulated service and compares what the dialog's two
 * trees and pop-up notices show with what the service holds. Before a test function or data row,
 * init() starts a fresh service, logs in as admin and empties the recorded notices, so groups
 * added by one run are not seen by the next. Tests call the dialog's slots directly; a slot that
 * opens the name dialog needs AnswerName() called first. Results that come back through service
 * events are polled with the QTRY macros, while direct service queries are compared at once.
 */
#include "testcodes.h"
#include "answermodal.h"
#include "testcodes.h"
#include "testenv.h"
#include "testmain.h"
#include "testwait.h"

#include "widgets/pop_info.h"
#include "shared/groupinfo.h"
#include "framework/mymessagbox.h"
#include "framework/treemodel.h"
#include "framework/treeviewex.h"
#include "hvdevices/group_hv_import.h"
#include "widgets/customedit.h"

#include "ServiceManager.h"
#include "SimControl.h"
#include "SvcEvents.h"

#include <QtTest/QtTest>

namespace {

CServiceManager* groupSvc()
{
    return CServiceManager::GetInstance();
}

// Looks only at the root's direct children and returns nullptr when none matches. Ids go through
// TreeModel::IdOf, so the stored bean id is never compared raw.
TreeItem* TopNode(TreeModel* pModel, qint64 lId)
{
    for (TreeItem* node : pModel->Root()->children)
        if (TreeModel::IdOf(node->bean.id) == lId)
            return node;
    return nullptr;
}

// The new id is read from the bean after the call, so AddOrgInfo must fill it in. A non-zero
// return code becomes -1. Type 2 is also the type the tests pass when they list the groups.
long long AddGroup(const char* szName)
{
    COrgBean org;
    org.nOrgType = 2;
    org.strOrgName = szName;
    return groupSvc()->AddOrgInfo(org) == 0 ? org.lOrgId : -1;
}

// Call this before the step that opens the dialog, because that step does not return until the
// dialog closes. The name is captured by value since the lambda may run after this function has
// returned.
void AnswerName(const QString& strName)
{
    AnswerModal<GroupInfo>([strName](GroupInfo* dlg) {
        dlg->NameEdit()->setText(strName);
        QMetaObject::invokeMethod(dlg, "on_oOkBtn_clicked");
    });
}

} // namespace

// The wall's channel groups: the two trees, imports into the chosen group
// (never into the built-in ones), the reserved names, and one rebuild per
// burst of list changes.
class TestHvWallGroups : public QObject
{
    Q_OBJECT
    QStringList m_pops;
    QWidget m_host;

    bool Popped(const QString& text) const { return m_pops.contains(text); }

private slots:
    void initTestCase()
    {
        PopInfo::GetInstance()->SetIntervalForTest(5);
        // Notices need a main frame; m_host serves as one for the whole class and is detached
        // again in cleanupTestCase().
        PopInfo::GetInstance()->pMainFrame = &m_host;
        connect(PopInfo::GetInstance(), &PopInfo::already_show_msg, this, [this](PopMsg& msg) { m_pops << msg.strText; });
    }
    void cleanupTestCase()
    {
        PopInfo::GetInstance()->pMainFrame = nullptr;
        MyMessagBox::SetTestResponder(nullptr);
    }
    void init()
    {
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
        m_pops.clear();
        // Message boxes are answered with 1 without being shown to a user, so a confirmation
        // inside a slot cannot block the run.
        MyMessagBox::SetTestResponder([](MyMessagBox*) { return 1; });
    }

    void reservedNamesAreRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("refused");
        QTest::newRow("IPC") << "IPC" << true;
        QTest::newRow("ipc") << "ipc" << true;
        QTest::newRow("SIGNAL SOURCE") << "SIGNAL SOURCE" << true;
        QTest::newRow("signal source") << "signal source" << true;
        QTest::newRow("IPC 2") << "IPC 2" << false;
    }
    void reservedNamesAreRefused()
    {
        QFETCH(QString, name);
        QFETCH(bool, refused);
        // Checks the rule alone first, then the same rule through the dialog. The match ignores
        // case but covers the whole name: "ipc" is refused, "IPC 2" is not.
        QCOMPARE(GroupHvImport::IsReservedName(name), refused);
        GroupHvImport dlg(&m_host);
        std::list<COrgBean> before;
        SVC_VERIFY(groupSvc()->OrgGetSubOrgList(0, before, 2));
        AnswerName(name);
        dlg.on_btnAddOrg_clicked();
        std::list<COrgBean> after;
        SVC_VERIFY(groupSvc()->OrgGetSubOrgList(0, after, 2));
        // With "IPC" the list keeps its size; with "IPC 2" it grows by one.
        QCOMPARE(after.size(), before.size() + (refused ? 0 : 1));
        if (refused)
            QTRY_VERIFY(Popped(QStringLiteral("The name already exists.")));
        // Renaming a group to a reserved name is refused the same way.
        const long long group = AddGroup("Lobby wall");
        // The group was added behind the dialog's back, so its node appears only after the tree
        // has been rebuilt.
        QTRY_VERIFY(TopNode(dlg.GroupModel(), group));
        QVERIFY(dlg.GroupModel()->SetCurItem(QVariant(qlonglong(group)), TREE_NODE_ORG));
        // For the accepted row, "IPC 2" already names the group added above, so the rename uses
        // "IPC 2 B" to avoid a clash.
        const QString rename = refused ? name : name + QStringLiteral(" B");
        AnswerName(rename);
        QModelIndex none;
        // The index passed is invalid on purpose: the slot has to work on the tree's current item,
        // which was set above.
        dlg.on_pushTreeItemButton(GroupHvImport::kRenameGroup, none);
        COrgBean stored;
        QCOMPARE(groupSvc()->OrgGetLogicOrgBean(group, stored), 0);
        QCOMPARE(QString::fromStdString(stored.strOrgName), refused ? QStringLiteral("Lobby wall") : rename);
    }

    void importGoesIntoTheChosenGroupOnly()
    {
        const long long group = AddGroup("Control room");
        GroupHvImport dlg(&m_host);
        TreeItem* builtInIpc = TopNode(dlg.GroupModel(), GroupHvImport::kIpcGroup);
        TreeItem* builtInSignal = TopNode(dlg.GroupModel(), GroupHvImport::kSignalSourceGroup);
        QVERIFY(builtInIpc && builtInSignal);
        QVERIFY(builtInIpc->buttons.isEmpty());
        QCOMPARE(builtInIpc->bean.name.left(3), QStringLiteral("IPC"));
        QVERIFY(!builtInIpc->children.isEmpty());
        QCOMPARE(builtInIpc->children.first()->buttons.size(), 1); // rename only
        QVERIFY(TopNode(dlg.GroupModel(), group));

        // Every camera of the left tree, into the built-in IPC group: nothing.
        QVERIFY(dlg.GroupModel()->SetCurItem(QVariant(qlonglong(GroupHvImport::kIpcGroup)), TREE_NODE_ORG));
        dlg.on_btnImportAll_clicked();
        // An absent notice proves something only once queued work has run.
        TestWait::QueuedHandled();
        QVERIFY(m_pops.isEmpty());
        // With no group chosen.
        dlg.GroupModel()->SetCurItem(QVariant(qlonglong(-5)), TREE_NODE_ORG);
        // The lookup of id -5 is not checked, so the current index is cleared as well to be sure
        // that no group is chosen.
        dlg.GroupTree()->setCurrentIndex(QModelIndex());
        dlg.on_btnImportSel_clicked();
        QTRY_VERIFY(Popped(QStringLiteral("Please select a channel.")));

        // One checked camera into the operator's group.
        const long long dome = TestEnv::DeviceId("Lobby PTZ Dome");
        const long long cam = TestEnv::ChannelId(dome, 0, 1);
        QList<qint64> ids{cam};
        dlg.EncoderModel()->SetCheckedIdList(ids, TREE_NODE_CHANNEL);
        QCOMPARE(dlg.EncoderModel()->CheckedCount(), 1);
        QVERIFY(dlg.GroupModel()->SetCurItem(QVariant(qlonglong(group)), TREE_NODE_ORG));
        m_pops.clear();
        dlg.on_btnImportSel_clicked();
        QTRY_VERIFY(Popped(QStringLiteral("Imported successfully.")));
        // A successful import also clears the check marks in the left tree.
        QCOMPARE(dlg.EncoderModel()->CheckedCount(), 0);
        std::list<CChannelBean> held;
        QCOMPARE(groupSvc()->OrgGetLogicChnList(group, CHN_TYPE_VIDEO, 0, held), 0);
        QCOMPARE(int(held.size()), 1);
        QCOMPARE(held.front().lChnId, cam);
        // The service's events rebuild the group tree once, with the counts.
        QTRY_COMPARE(dlg.Rebuilds(), 1);
        TreeItem* node = TopNode(dlg.GroupModel(), group);
        QVERIFY(node);
        QCOMPARE(node->bean.name, QStringLiteral("Control room(1/1)"));
        QCOMPARE(node->children.size(), 1);
        // A camera in an operator's group has two buttons, one more than the first child of the
        // built-in IPC group.
        QCOMPARE(node->children.first()->buttons.size(), 2);

        // Taken out again through its node's button.
        // The camera's node in the operator's group (the built-in IPC group lists it too).
        dlg.GroupTree()->setCurrentIndex(dlg.GroupModel()->IndexOf(node->children.first()));
        QModelIndex none;
        m_pops.clear();
        dlg.on_pushTreeItemButton(GroupHvImport::kRemoveChannel, none);
        QTRY_VERIFY(Popped(QStringLiteral("Deleted successfully.")));
        // The list still holds the camera from the earlier query, so the call must replace its
        // content, not append to it.
        QCOMPARE(groupSvc()->OrgGetLogicChnList(group, CHN_TYPE_VIDEO, 0, held), 0);
        QVERIFY(held.empty());
    }

    void burstOfListChangesRebuildsOnce()
    {
        GroupHvImport dlg(&m_host);
        CEventBean changed;
        changed.nType = SVC_EVENT_ORGS_CHANGED;
        for (int i = 0; i < 20; ++i)
            SimControl::RaiseEvent(EVENT_GROUP_DEVICE, changed);
        QTRY_COMPARE(dlg.Rebuilds(), 1);
        // The single rebuild has been seen; now let the service go idle and a full rebuild
        // interval pass, so that a late second rebuild would be counted.
        QVERIFY(SimControl::WaitIdle(15000));
        QVERIFY(TestWait::TimersArmedBefore(GroupHvImport::kRebuildMs));
        QCOMPARE(dlg.Rebuilds(), 1);
        // An event of another type on the same channel must leave the count at 1.
        CEventBean other;
        other.nType = SVC_EVENT_DEVICE_STATUS;
        SimControl::RaiseEvent(EVENT_GROUP_DEVICE, other);
        QVERIFY(SimControl::WaitIdle(15000));
        QVERIFY(TestWait::TimersArmedBefore(GroupHvImport::kRebuildMs));
        QCOMPARE(dlg.Rebuilds(), 1);
    }
};

// The moc output is included last because it needs the full definition of the Q_OBJECT class
// above.
CORVANE_TEST(TestHvWallGroups)
#include "tst_hvwallgroups.moc"
