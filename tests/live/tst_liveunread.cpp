// The live channel tree when the service cannot read what it shows: the
// error pops up once, the tree says it could not read (an empty tree is not
// a site without cameras), and a rename that needs an unread list writes
// nothing.
#include "livetest.h"
#include "testcodes.h"
#include "testenv.h"
#include "testmain.h"

#include "core/txterrcode.h"
#include "framework/treeviewex.h"
#include "live/livevideochnpanel.h"
#include "shared/groupinfo.h"
#include "widgets/customedit.h"
#include "widgets/custombtn.h"
#include "widgets/pop_info.h"

#include "ServiceManager.h"
#include "SimControl.h"
#include "SvcResult.h"

#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

namespace LiveUnreadTests {

using namespace LiveTest;

CServiceManager* svc()
{
    return CServiceManager::GetInstance();
}

int CountNodes(const TreeItem* pItem, int nNodeType)
{
    int n = 0;
    for (const TreeItem* child : pItem->children)
        n += (child->bean.nodeType == nNodeType ? 1 : 0) + CountNodes(child, nNodeType);
    return n;
}

int Cameras(LiveVideoChnPanel& panel)
{
    return CountNodes(panel.GetModel()->Root(), TREE_NODE_CHANNEL);
}

// A tree that runs no menu: a right click only chooses the node.
class QuietPanel : public LiveVideoChnPanel
{
protected:
    void ExecMenu(QMenu*, const QPoint&) override {}
};

class TestLiveUnread : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        SimControl::ClearFaults();
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
    }
    void cleanup() { SimControl::ClearFaults(); }

    // Whichever list of the tree cannot be read, the tree says so; the next
    // rebuild that reads everything drops the note.
    void treeSaysItCouldNotRead_data()
    {
        QTest::addColumn<QString>("op");
        QTest::newRow("organisations") << "OrgGetOrgList";
        QTest::newRow("devices of an organisation") << "OrgGetDevList";
        QTest::newRow("channels of the devices") << "DevGetChannelList";
    }
    void treeSaysItCouldNotRead()
    {
        QFETCH(QString, op);
        LiveVideoChnPanel whole;
        whole.FinishPendingBuild();
        const int cameras = Cameras(whole);
        QVERIFY(cameras > 0);
        QVERIFY(!whole.LoadFailed());

        Pops pops;
        SimControl::FailNext(op.toStdString(), SVC_ERR_DB_OPERATION_FAILED, 1000);
        LiveVideoChnPanel panel;
        panel.show();
        panel.FinishPendingBuild();
        QVERIFY(panel.LoadFailed());
        QVERIFY(panel.GetLoadNote()->isVisible());
        const QString error = TxtErrCode::GetInstance()->GetErrText(SVC_ERR_DB_OPERATION_FAILED);
        // What could not be read, and why.
        QCOMPARE(panel.GetLoadNote()->text(), QStringLiteral("The device list could not be read. ") + error);
        QVERIFY(Cameras(panel) < cameras);
        QVERIFY(pops.Flush());
        QCOMPARE(pops.texts.count(error), 1);

        // Rebuilt (as after an event) and still unread: said, not popped again.
        panel.ReloadTree();
        panel.FinishPendingBuild();
        QVERIFY(panel.LoadFailed());
        QVERIFY(pops.Flush());
        QCOMPARE(pops.texts.count(error), 1);

        SimControl::ClearFaults();
        panel.ReloadTree();
        panel.FinishPendingBuild();
        QVERIFY(!panel.LoadFailed());
        QVERIFY(!panel.GetLoadNote()->isVisible());
        QCOMPARE(Cameras(panel), cameras);
        QVERIFY(pops.Flush());
        QCOMPARE(pops.texts.count(error), 1);
    }

    // Renaming a group checks the name against the unnamed group: with the
    // groups unread the rename is refused, the name stays.
    void groupRenameRefusedWithoutTheGroups()
    {
        std::list<CGroupBean> groups;
        SVC_VERIFY(svc()->GroupQueryElement(groups, 0));
        QVERIFY(!groups.empty());
        const CGroupBean group = groups.front();
        QuietPanel panel;
        panel.onTreeItemRightClicked(QVariant(qlonglong(group.nGroupId)), TREE_NODE_GROUP, QPoint());
        Pops pops;
        QTimer::singleShot(0, [] {
            QTRY_VERIFY(qobject_cast<GroupInfo*>(QApplication::activeModalWidget()));
            auto* dlg = qobject_cast<GroupInfo*>(QApplication::activeModalWidget());
            // Only the check's read fails: the dialog was filled already.
            SimControl::FailNext("GroupQueryElement", SVC_ERR_DB_OPERATION_FAILED);
            dlg->NameEdit()->setText(QStringLiteral("Doors"));
            dlg->OkButton()->click();
        });
        SimControl::ClearCallLog();
        panel.OnModifyGroup();
        QCOMPARE(Calls("GroupModifyElement", 0), 0);
        CGroupBean back;
        SVC_VERIFY(svc()->GroupGetElement(group.nGroupId, back));
        QCOMPARE(back.strName, group.strName);
        QTRY_COMPARE(pops.texts.count(TxtErrCode::GetInstance()->GetErrText(SVC_ERR_DB_OPERATION_FAILED)), 1);
    }
};

CORVANE_TEST(TestLiveUnread)

} // namespace LiveUnreadTests

#include "tst_liveunread.moc"
