#include "devtestsupport.h"
#include "testenv.h"
#include "testmain.h"

#include "widgets/pop_info.h"
#include "core/txterrcode.h"
#include "devices/devmanagegroup.h"
#include "shared/groupinfo.h"
#include "framework/mymessagbox.h"
#include "framework/treemodel.h"
#include "framework/treeviewex.h"
#include "widgets/custombtn.h"
#include "widgets/customedit.h"

#include "ServiceManager.h"
#include "SimControl.h"
#include "SvcResult.h"

#include <QtTest/QtTest>

using namespace DevTest;

namespace {

QStringList GroupNames(const DevManageGroup& groups)
{
    QStringList names;
    for (int r = 0; r < groups.Model()->rowCount(); ++r)
        names << groups.Model()->index(r, 0).data().toString();
    return names;
}

void NameInDialog(const QString& name)
{
    AnswerModal<GroupInfo>([name](GroupInfo* info) {
        info->NameEdit()->setText(name);
        QMetaObject::invokeMethod(info, "on_oOkBtn_clicked");
    });
}

} // namespace

// Device management's camera groups: adding, renaming and deleting them, with
// the default group's name reserved while it exists.
class TestDevGroups : public PageFixture
{
    Q_OBJECT
private slots:
    void initTestCase() { CatchPops(); }
    void cleanupTestCase() { ReleasePops(); }
    void init() { QVERIFY(StartFresh()); }
    void cleanup() { ClearTestState(); }

    void theDefaultGroupsNameIsReservedWhileItExists()
    {
        DevManageGroup groups;
        QCOMPARE(GroupNames(groups), (QStringList{"Entrances", "Perimeter"}));
        // No default group yet: its name is an ordinary one.
        NameInDialog(QStringLiteral("default group"));
        groups.on_oAddGroupBtn_clicked();
        QTRY_VERIFY(GroupNames(groups).contains(QStringLiteral("default group")));
        CGroupBean plain;
        for (int r = 0; r < groups.Model()->rowCount(); ++r)
            if (groups.Model()->index(r, 0).data().toString() == QLatin1String("default group"))
                plain.nGroupId = static_cast<TreeItem*>(groups.Model()->index(r, 0).internalPointer())->bean.id.toLongLong();
        MyMessagBox::SetTestResponder([](MyMessagBox*) { return 1; });
        groups.DeleteGroup(plain.nGroupId);
        QTRY_VERIFY(!GroupNames(groups).contains(QStringLiteral("default group")));

        // A device added to the default group makes it; the tree follows.
        CDeviceBean dev;
        dev.strAddress = "10.3.0.1";
        dev.nDevType = DEVICE_TYPE_ENCODER;
        dev.nPort = 80;
        QCOMPARE(svc()->DevAddElement(dev, -1), 0);
        QTRY_VERIFY(GroupNames(groups).contains(QStringLiteral("Default Group")));
        for (const char* name : {"DEFAULT GROUP", "Default Group", "default group"}) {
            m_popTexts.clear();
            NameInDialog(QLatin1String(name));
            groups.on_oAddGroupBtn_clicked();
            QTRY_VERIFY(Popped(TxtErrCode::GetInstance()->GetErrText(SVC_ERR_ORG_NAME_EXISTS)));
        }
        QCOMPARE(GroupNames(groups).size(), 3);
    }

    void renamingAndDeleting()
    {
        DevManageGroup groups;
        std::list<CGroupBean> list;
        QCOMPARE(svc()->GroupQueryElement(list, 1), 0);
        const ORG_ID entrances = list.front().nGroupId;
        // Only the letter case changed: nothing is sent.
        SimControl::ClearCallLog();
        NameInDialog(QStringLiteral("ENTRANCES"));
        groups.ModifyGroup(entrances);
        for (const SimControl::CallRecord& call : SimControl::CallLog())
            QVERIFY(call.strOp != "GroupModifyElement");
        NameInDialog(QStringLiteral("Front Doors"));
        groups.ModifyGroup(entrances);
        QTRY_COMPARE(GroupNames(groups).first(), QStringLiteral("Front Doors"));
        // Another group's name, in other case, is the service's refusal.
        NameInDialog(QStringLiteral("perimeter"));
        groups.ModifyGroup(entrances);
        QTRY_VERIFY(Popped(TxtErrCode::GetInstance()->GetErrText(SVC_ERR_ORG_NAME_EXISTS)));

        // Without a current group the buttons say so; a refused delete is said.
        m_popTexts.clear();
        groups.on_oDelGroupBtn_clicked();
        QTRY_VERIFY(Popped(QStringLiteral("Please select one item.")));
        SimControl::SetPermissionOverride(31, false);
        groups.SetRights();
        QVERIFY(!groups.AddButton()->isEnabled());
        QCOMPARE(groups.DeleteButton()->toolTip(), QStringLiteral("No Rights"));
        groups.DeleteGroup(entrances);
        QTRY_VERIFY(Popped(TxtErrCode::GetInstance()->GetErrText(SVC_ERR_NO_DEVICE_PERMISSION)));
        QCOMPARE(GroupNames(groups).size(), 2);
        SimControl::ClearPermissionOverrides();
        // "No" keeps the group.
        MyMessagBox::SetTestResponder([](MyMessagBox*) { return 0; });
        groups.DeleteGroup(entrances);
        QCOMPARE(GroupNames(groups).size(), 2);
        MyMessagBox::SetTestResponder([](MyMessagBox*) { return 1; });
        groups.DeleteGroup(entrances);
        QTRY_COMPARE(GroupNames(groups), QStringList{QStringLiteral("Perimeter")});
    }
};

CORVANE_TEST(TestDevGroups)
#include "tst_devgroups.moc"
