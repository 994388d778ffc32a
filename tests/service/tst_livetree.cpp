/*
 * Checks what the live channel tree needs from the service: sub-devices, refresh state, streams,
 * renaming, alarm outputs, saved views, the recording limit and favourites. Each case starts as
 * admin on a fresh service; those about rights switch user through Relogin and then read back to
 * show what a refusal left unchanged. Channels are addressed by ids that TreeChannel packs from
 * device, index and kind, using a few device ids of the site. The favourites cases build folders
 * under the root that GetCollectRoot returns for the user logged in, so the session decides which
 * tree a call sees.
 */
#include "testenv.h"
#include "testcodes.h"
#include "testmain.h"

#include "Beans.h"
#include "ServiceManager.h"
#include "SimControl.h"
#include "SvcResult.h"
#include "SvcTypes.h"

#include <QtTest/QtTest>

#include <algorithm>
#include <map>
#include <vector>

namespace {

// Looked up at each call, so the cases share the one service and keep no pointer to it.
CServiceManager* treeSvc()
{
    return CServiceManager::GetInstance();
}

// Packs the device into the low 32 bits, the index into the 16 bits above and the kind above
// those: TreeChannel(1, 3) is 0x300000001. The device id must fit 32 bits and the index 16, or the
// parts would overlap. Widening the kind first keeps the shifts in 64 bits.
CHN_ID TreeChannel(long long dev, int idx = 1, int kind = 0)
{
    return static_cast<CHN_ID>(((static_cast<long long>(kind) << 16 | idx) << 32) | dev);
}

// These ids depend on the order in which the fresh site creates its devices; if that changes, the
// cases address other devices. The first one also has several cameras and two alarm outputs, which
// the cases below use.
const long long kNvrA = 1;
const long long kDome = 3;
const long long kCounter = 5;

// Expects an open session, since the logout is checked too. It may be given the user already
// logged in, as the administrator row of the renaming case does.
void Relogin(const std::string& user)
{
    SVC_VERIFY(treeSvc()->SessionLogout());
    QCOMPARE(TestEnv::Login(user), 0);
}

} // namespace

// What the live channel tree, its context menus and the live page ask of
// the service: sub-devices, refresh, streams, renaming, alarm outputs and
// saved views.
class TestLiveTreeOps : public QObject
{
    Q_OBJECT
private slots:
    // Runs before each data row as well, so names, folders and switched outputs from one row do
    // not reach the next.
    void init()
    {
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
    }

    void cloudGroupDeviceListsItsSubDevices()
    {
        const long long cloud = SimControl::AddCloudGroupDevice("Cloud", "10.0.0.8", 12);
        QVERIFY(cloud > 0);
        std::list<CDeviceBean> subs;
        QCOMPARE(treeSvc()->GetSubDevList(cloud, subs), 0);
        QCOMPARE(subs.size(), size_t(12));
        // Sub-devices come in number order, so the second entry is the one whose number text reads
        // "#2" below.
        const CDeviceBean second = *std::next(subs.begin());
        QCOMPARE(second.nDevSubType, int(DEV_SUB_TYPE_CLOUD_36871));
        CDeviceBean read;
        // The id from the list is a full device id: the sub-device can be read like other devices
        // and points back to its parent.
        QCOMPARE(treeSvc()->DevGetElement(second.lDevId, read), 0);
        QCOMPARE(read.lParentDevId, cloud);
        QCOMPARE(read.strNumberText, std::string("#2"));
        std::list<CChannelBean> cams;
        QCOMPARE(treeSvc()->DevGetChannelList(second.lDevId, CHN_TYPE_VIDEO, 1, cams), 0);
        QCOMPARE(cams.size(), size_t(1));
        // The name joins the parent's address, the sub-device number padded to three digits and
        // the camera's own name.
        QCOMPARE(cams.front().strChnName, std::string("10.0.0.8_002_Camera 2"));
        // A recorder without sub-devices is a valid question with an empty answer. The list still
        // held twelve entries, so this also shows that it is cleared; an unknown device is an
        // error instead.
        QCOMPARE(treeSvc()->GetSubDevList(kNvrA, subs), 0);
        QVERIFY(subs.empty());
        QCOMPARE(treeSvc()->GetSubDevList(99999, subs), int(SVC_ERR_OBJECT_NOT_FOUND));
    }

    // The node shows "Refreshing" until the refresh is over on the service's clock.
    void refreshMarksTheDeviceUntilItIsDone()
    {
        CDeviceBean dev;
        QCOMPARE(treeSvc()->DevGetElement(kNvrA, dev), 0);
        QCOMPARE(dev.nRefreshState, 0);
        QCOMPARE(treeSvc()->DevRefreshElements(kNvrA), 0);
        QCOMPARE(treeSvc()->DevGetElement(kNvrA, dev), 0);
        QCOMPARE(dev.nRefreshState, 1);
        // Moving the service's clock on by 5 ends the refresh without real waiting, so the case
        // does not depend on the machine's speed.
        SimControl::AdvanceClock(5);
        QCOMPARE(treeSvc()->DevGetElement(kNvrA, dev), 0);
        QCOMPARE(dev.nRefreshState, 0);
        QCOMPARE(treeSvc()->DevRefreshElements(12345), int(SVC_ERR_OBJECT_NOT_FOUND));
    }

    void streamsInTheDevicesOrder()
    {
        CChannelBean chn;
        // The id is all the caller fills in; the call adds the stream list to the same bean.
        chn.lChnId = TreeChannel(kDome);
        QCOMPARE(treeSvc()->ReserveSupportStream(chn), 0);
        std::vector<int> types;
        for (const CVideoStreamDetailInfo& s : chn.oVideoChn.listStream)
            types.push_back(s.nStreamType);
        QCOMPARE(types, (std::vector<int>{0, 1, 2}));
        CChannelBean alarmOut;
        // The device exists but the kind says alarm output, which has no streams, so the parameter
        // is refused. The channel on device 777 below has the right kind but no such device, and
        // gets a different code.
        alarmOut.lChnId = TreeChannel(kNvrA, 1, CHN_TYPE_ALARM_OUT);
        QCOMPARE(treeSvc()->ReserveSupportStream(alarmOut), int(SVC_ERR_INVALID_PARAMETER));
        CChannelBean unknown;
        unknown.lChnId = TreeChannel(777);
        QCOMPARE(treeSvc()->ReserveSupportStream(unknown), int(SVC_ERR_CAMERA_NOT_FOUND));
    }

    // Renaming cameras and groups is device management: refused without it,
    // and nothing changes.
    void renamingNeedsDeviceManagement_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<int>("code");
        QTest::newRow("administrator") << QStringLiteral("admin") << 0;
        QTest::newRow("operator") << QStringLiteral("operator") << int(SVC_ERR_NO_DEVICE_PERMISSION);
    }
    void renamingNeedsDeviceManagement()
    {
        QFETCH(QString, user);
        QFETCH(int, code);
        Relogin(user.toStdString());
        // The first rename concerns a camera, the second further down a group. Both must give the
        // same code for the row's user.
        QCOMPARE(treeSvc()->GroupSetCamera(TreeChannel(kCounter), "Front door"), code);
        std::list<CGroupBean> groups;
        // Listing the groups succeeds for the operator too; it is the changes that need the right.
        QCOMPARE(treeSvc()->GroupQueryElement(groups, 0), 0);
        QVERIFY(!groups.empty());
        // Starts from the stored group so that the name is the only difference sent.
        CGroupBean group = groups.front();
        group.strName = "Doors";
        QCOMPARE(treeSvc()->GroupModifyElement(group), code);

        // Back to admin, so that both rows read the outcome with the same rights.
        Relogin("admin");
        CChannelBean chn;
        QCOMPARE(treeSvc()->GetChnInfo(TreeChannel(kCounter), chn), 0);
        CGroupBean back;
        QCOMPARE(treeSvc()->GroupGetElement(group.nGroupId, back), 0);
        // Compares two truths: the new name is there exactly when the row expects success. In the
        // operator's row both sides are false, which shows that the old name stayed.
        QCOMPARE(chn.strChnName == "Front door", code == 0);
        QCOMPARE(back.strName == "Doors", code == 0);
    }

    void renamingChecksTheName_data()
    {
        // Bytes rather than QString, because a QString could not carry the invalid sequence of the
        // last row to the service unchanged.
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<int>("code");
        QTest::newRow("empty") << QByteArray() << int(SVC_ERR_NAME_EMPTY);
        // Pins 64 characters as an accepted length.
        QTest::newRow("64 characters") << QByteArray(64, 'x') << 0;
        QTest::newRow("control character") << QByteArray("Gate\x01") << int(SVC_ERR_INVALID_PARAMETER);
        // The byte 0xff cannot occur in valid UTF-8, so the name is refused for its encoding.
        QTest::newRow("not UTF-8") << QByteArray("Gate\xff") << int(SVC_ERR_INVALID_PARAMETER);
    }
    void renamingChecksTheName()
    {
        QFETCH(QByteArray, name);
        QFETCH(int, code);
        QCOMPARE(treeSvc()->GroupSetCamera(TreeChannel(kCounter), name.toStdString()), code);
    }

    void groupNamesStayUnique()
    {
        std::list<CGroupBean> groups;
        QCOMPARE(treeSvc()->GroupQueryElement(groups, 0), 0);
        // The case needs a second group whose name can be made to collide with the first one's.
        QVERIFY(groups.size() >= 2);
        CGroupBean second = *std::next(groups.begin());
        // Upper-casing makes "Entrances" into "ENTRANCES", so the clash is found only if names are
        // compared without regard to case.
        second.strName = QString::fromStdString(groups.front().strName).toUpper().toStdString();
        QCOMPARE(treeSvc()->GroupModifyElement(second), int(SVC_ERR_ORG_NAME_EXISTS));
        // The unused name rules out another clash, leaving the unknown id as the reason for the
        // next refusal.
        second.nGroupId = 4242;
        second.strName = "Elsewhere";
        QCOMPARE(treeSvc()->GroupModifyElement(second), int(SVC_ERR_OBJECT_NOT_FOUND));
    }

    // The outputs of a device keep the state they were switched to.
    void alarmOutputsKeepTheirState()
    {
        std::list<CChannelBean> outputs;
        QCOMPARE(treeSvc()->DevGetChannelList(kNvrA, CHN_TYPE_ALARM_OUT, 1, outputs), 0);
        QCOMPARE(outputs.size(), size_t(2));
        QCOMPARE(treeSvc()->GetAlarmOutputStatus(outputs), 0);
        // State 1 is the resting state here and 0 the triggered one, as the read after
        // ALARM_OUT_TRIGGER shows.
        for (const CChannelBean& out : outputs)
            QCOMPARE(out.oAlarmOutStatus.nOutState, 1);
        // A list of one output, so the unchanged second output proves that the switch reaches just
        // the channels passed in.
        std::list<CChannelBean> first{outputs.front()};
        QCOMPARE(treeSvc()->SetAlarmOutputStatus(ALARM_OUT_TRIGGER, first), 0);
        QCOMPARE(treeSvc()->GetAlarmOutputStatus(outputs), 0);
        QCOMPARE(outputs.front().oAlarmOutStatus.nOutState, 0);
        QCOMPARE(std::next(outputs.begin())->oAlarmOutStatus.nOutState, 1);

        Relogin("operator");
        QCOMPARE(treeSvc()->SetAlarmOutputStatus(ALARM_OUT_CLEAR, first), int(SVC_ERR_NO_DEVICE_PERMISSION));
        // The operator may read the state but not switch it, and the 0 shows that the refused
        // clear did nothing.
        QCOMPARE(treeSvc()->GetAlarmOutputStatus(outputs), 0);
        QCOMPARE(outputs.front().oAlarmOutStatus.nOutState, 0);
    }

    void savedViewsRoundTrip()
    {
        CViewBean view;
        view.strName = "Gate watch";
        view.nLayout = 11;
        // The map key is the pane number and gaps are allowed: panes 0 and 4 are bound here and
        // those between have no entry.
        view.mapRes[0].lChnId = TreeChannel(kCounter);
        view.mapRes[4].lChnId = TreeChannel(kNvrA, 3);
        view.mapRes[4].nStream = 1;
        view.mapRes[5] = CViewRes(); // unbound
        QCOMPARE(treeSvc()->ViewAddElement(view), 0);
        // The add call writes the new id into the bean it was given, and the rest of the case uses
        // it.
        QVERIFY(view.lId > 0);
        CViewBean back;
        QCOMPARE(treeSvc()->ViewGetElement(view.lId, back), 0);
        QCOMPARE(back.strName, view.strName);
        QCOMPARE(back.nLayout, 11);
        // Three panes went in and two come back, since the unbound pane 5 is not kept.
        QCOMPARE(back.mapRes.size(), size_t(2));
        QCOMPARE(back.mapRes.at(4).lChnId, TreeChannel(kNvrA, 3));
        QCOMPARE(back.mapRes.at(4).nStream, 1);

        back.nLayout = 3;
        // A modify replaces the whole set of panes: leaving pane 4 out removes it from the stored
        // view, and one pane remains.
        back.mapRes.erase(4);
        QCOMPARE(treeSvc()->ViewModifyElement(back), 0);
        CViewBean again;
        QCOMPARE(treeSvc()->ViewGetElement(view.lId, again), 0);
        QCOMPARE(again.nLayout, 3);
        QCOMPARE(again.mapRes.size(), size_t(1));

        CViewBean twin = view;
        // An id of -1 asks for a new view, so the match with the existing name, which ignores
        // case, is a clash and not an edit of the same view.
        twin.lId = -1;
        twin.strName = "GATE WATCH";
        QCOMPARE(treeSvc()->ViewAddElement(twin), int(SVC_ERR_VIEW_NAME_EXISTS));
        twin.strName = "";
        QCOMPARE(treeSvc()->ViewAddElement(twin), int(SVC_ERR_NAME_EMPTY));
        QCOMPARE(treeSvc()->ViewGetElement(view.lId + 1000, again), int(SVC_ERR_OBJECT_NOT_FOUND));

        Relogin("operator");
        // A valid and unused name, so the missing right is what stops the operator. Reading the
        // view afterwards still works.
        twin.strName = "Operator's";
        QCOMPARE(treeSvc()->ViewAddElement(twin), int(SVC_ERR_NO_DEVICE_PERMISSION));
        QCOMPARE(treeSvc()->ViewGetElement(view.lId, again), 0);
    }

    // "Start Recording All" reads its limit from record 3; 16 unless set.
    void recordingLimitKeptInRecordThree()
    {
        CRecordParam param;
        // The call fills a record through a plain pointer, so the type passed has to belong to the
        // number: CRecordParam for 3.
        QCOMPARE(treeSvc()->GetSysConfig(3, &param), 0);
        QCOMPARE(param.nMaxRecordCount, 16);
        param.nMaxRecordCount = 20;
        QCOMPARE(treeSvc()->SetSysConfig(3, &param), 0);
        CRecordParam back;
        QCOMPARE(treeSvc()->GetSysConfig(3, &back), 0);
        QCOMPARE(back.nMaxRecordCount, 20);
        // A negative limit is refused with 2.
        param.nMaxRecordCount = -1;
        QCOMPARE(treeSvc()->SetSysConfig(3, &param), 2);
    }

    void favouriteChannelsCarryTheFlag()
    {
        long long root = -1;
        QCOMPARE(treeSvc()->GetCollectRoot(root), 0);
        CChannelBean chn;
        QCOMPARE(treeSvc()->GetChnInfo(TreeChannel(kCounter), chn), 0);
        QCOMPARE(chn.bFavorite, 0);
        // Adding to a folder takes several channels at once, and the flag then shows on the
        // channel itself, without naming the folder.
        QCOMPARE(treeSvc()->AvAddChnsByOrg(root, {TreeChannel(kCounter), TreeChannel(kDome)}), 0);
        QCOMPARE(treeSvc()->GetChnInfo(TreeChannel(kCounter), chn), 0);
        QCOMPARE(chn.bFavorite, 1);
        std::list<CChannelBean> inRoot;
        QCOMPARE(treeSvc()->OrgGetLogicChnList(root, CHN_TYPE_VIDEO, 1, inRoot), 0);
        QCOMPARE(inRoot.size(), size_t(2));
        QCOMPARE(treeSvc()->AvAddChnsByOrg(root, {TreeChannel(777)}), int(SVC_ERR_CAMERA_NOT_FOUND));
        // A device id is not a favourites folder. The channel is a known one, so the folder is
        // what is reported as not found.
        QCOMPARE(treeSvc()->AvAddChnsByOrg(kNvrA, {TreeChannel(kCounter)}), int(SVC_ERR_OBJECT_NOT_FOUND));

        // No folder is given: the channel is taken out of the favourites as a whole, which clears
        // its flag. The dome stays in the root, hence the size of 1 below.
        QCOMPARE(treeSvc()->AvDelOneChn(TreeChannel(kCounter)), 0);
        QCOMPARE(treeSvc()->GetChnInfo(TreeChannel(kCounter), chn), 0);
        QCOMPARE(chn.bFavorite, 0);
        QCOMPARE(treeSvc()->OrgGetLogicChnList(root, CHN_TYPE_VIDEO, 1, inRoot), 0);
        QCOMPARE(inRoot.size(), size_t(1));
    }

    // The whole favourites tree in one answer holds what the folder by
    // folder listings hold: every folder below the root, parents first and
    // siblings in their order, and each folder's channels in theirs.
    void favouritesTreeInOneAnswer()
    {
        long long root = -1;
        QCOMPARE(treeSvc()->GetCollectRoot(root), 0);
        // Returns the id that AddOrgInfo writes into the bean, or -1 on failure, so one check
        // after the four calls covers them all. Type 3 is the kind used for favourites folders
        // throughout these cases.
        auto add = [](long long parent, const char* name) {
            COrgBean org;
            org.nOrgType = 3;
            org.lParentId = parent;
            org.strOrgName = name;
            return treeSvc()->AddOrgInfo(org) == 0 ? org.lOrgId : -1;
        };
        // Yard and Gate lie under the root, East under Yard and Deep under East. Going level by
        // level gives Yard, Gate, East, Deep.
        const long long yard = add(root, "Yard");
        const long long gate = add(root, "Gate");
        const long long east = add(yard, "East");
        const long long deep = add(east, "Deep");
        QVERIFY(yard > 0 && gate > 0 && east > 0 && deep > 0);
        QCOMPARE(treeSvc()->AvAddChnsByOrg(root, {TreeChannel(kCounter)}), 0);
        // Given out of id order, device 3 first and then index 2 before index 1 of device 1, so an
        // answer sorted differently from the folder's own listing is noticed.
        QCOMPARE(treeSvc()->AvAddChnsByOrg(yard, {TreeChannel(kDome), TreeChannel(kNvrA, 2), TreeChannel(kNvrA, 1)}), 0);
        QCOMPARE(treeSvc()->AvAddChnsByOrg(deep, {TreeChannel(kDome)}), 0);

        std::list<COrgBean> folders;
        std::map<long long, std::list<CChannelBean>> channels;
        QCOMPARE(treeSvc()->OrgGetLogicTree(root, CHN_TYPE_VIDEO, 1, folders, channels), 0);
        // The same walk folder by folder.
        std::vector<long long> expected;
        // The queue grows while it is walked, which makes the walk breadth first. It goes by index
        // because push_back may move the elements and would invalidate iterators.
        std::vector<long long> queue{root};
        for (size_t i = 0; i < queue.size(); ++i) {
            std::list<CChannelBean> listed;
            QCOMPARE(treeSvc()->OrgGetLogicChnList(queue[i], CHN_TYPE_VIDEO, 1, listed), 0);
            std::vector<CHN_ID> want, got;
            for (const CChannelBean& c : listed)
                want.push_back(c.lChnId);
            // The [] operator adds an empty list for a folder without an entry, so a folder with
            // no channels compares equal whether or not the answer mentions it.
            for (const CChannelBean& c : channels[queue[i]])
                got.push_back(c.lChnId);
            QCOMPARE(got, want);
            std::list<COrgBean> subs;
            QCOMPARE(treeSvc()->OrgGetSubOrgList(queue[i], subs, 3), 0);
            for (const COrgBean& o : subs) {
                // The root starts in the queue but is not put here, because the tree answer lists
                // just the folders below the one asked for.
                expected.push_back(o.lOrgId);
                queue.push_back(o.lOrgId);
            }
        }
        std::vector<long long> got;
        for (const COrgBean& o : folders)
            got.push_back(o.lOrgId);
        QCOMPARE(got, expected);
        QCOMPARE(int(got.size()), 4);
        QCOMPARE(channels[yard].size(), size_t(3));
        QCOMPARE(channels[deep].size(), size_t(1));
        QVERIFY(channels[gate].empty());
        QCOMPARE(folders.back().strOrgName, std::string("Deep"));
        QCOMPARE(folders.back().lParentId, east);
        // A folder's subtree alone; an id that is no group is not found.
        QCOMPARE(treeSvc()->OrgGetLogicTree(east, CHN_TYPE_VIDEO, 1, folders, channels), 0);
        // East itself is not in its own answer, only Deep. The containers held the full tree
        // before, so this also shows that the call replaces their contents.
        QCOMPARE(int(folders.size()), 1);
        QCOMPARE(channels[deep].front().lChnId, TreeChannel(kDome));
        // The id belongs to a device and not to a group, so it answers 8.
        QCOMPARE(treeSvc()->OrgGetLogicTree(kNvrA, CHN_TYPE_VIDEO, 1, folders, channels), 8);
    }

    // Favourites are their user's: another user (operator or manager) has a
    // tree of their own, and the first user's folders answer as missing to
    // every way of reading or changing them.
    void favouritesBelongToTheirUser_data()
    {
        // Each row runs the whole case on a fresh service with a different second user.
        QTest::addColumn<QString>("other");
        QTest::newRow("operator") << "operator";
        QTest::newRow("manager") << "manager";
    }
    void favouritesBelongToTheirUser()
    {
        QFETCH(QString, other);
        long long adminRoot = -1;
        QCOMPARE(treeSvc()->GetCollectRoot(adminRoot), 0);
        COrgBean rootBean;
        // Kept to compare the name of the other user's root with it later.
        QCOMPARE(treeSvc()->OrgGetLogicOrgBean(adminRoot, rootBean), 0);
        COrgBean folder;
        folder.nOrgType = 3;
        folder.lParentId = adminRoot;
        folder.strOrgName = "Night shift";
        QCOMPARE(treeSvc()->AddOrgInfo(folder), 0);
        // The folder gets a channel so that the attempts below have something to read and remove.
        QCOMPARE(treeSvc()->AvAddChnsByOrg(folder.lOrgId, {TreeChannel(kCounter)}), 0);

        Relogin(other.toStdString());
        long long ownRoot = -1;
        QCOMPARE(treeSvc()->GetCollectRoot(ownRoot), 0);
        QVERIFY(ownRoot > 0 && ownRoot != adminRoot);
        // Asking again must give the same root, not make another one.
        long long sameRoot = -1;
        QCOMPARE(treeSvc()->GetCollectRoot(sameRoot), 0);
        QCOMPARE(sameRoot, ownRoot);
        COrgBean ownBean;
        QCOMPARE(treeSvc()->OrgGetLogicOrgBean(ownRoot, ownBean), 0);
        QCOMPARE(ownBean.strOrgName, rootBean.strOrgName);
        std::list<COrgBean> subs;
        QCOMPARE(treeSvc()->OrgGetSubOrgList(ownRoot, subs, 3), 0);
        QVERIFY(subs.empty());

        // The folder exists, but for this user it answers 8, the same code an unknown id gets.
        QCOMPARE(treeSvc()->OrgGetSubOrgList(adminRoot, subs, 3), 8);
        std::list<COrgBean> tree;
        std::map<long long, std::list<CChannelBean>> treeChns;
        QCOMPARE(treeSvc()->OrgGetLogicTree(adminRoot, CHN_TYPE_VIDEO, 1, tree, treeChns), 8);
        QCOMPARE(treeSvc()->OrgGetLogicTree(folder.lOrgId, CHN_TYPE_VIDEO, 1, tree, treeChns), 8);
        QVERIFY(tree.empty() && treeChns.empty());
        std::list<CChannelBean> chns;
        QCOMPARE(treeSvc()->OrgGetLogicChnList(folder.lOrgId, CHN_TYPE_VIDEO, 1, chns), 8);
        COrgBean read;
        QCOMPARE(treeSvc()->OrgGetLogicOrgBean(folder.lOrgId, read), 8);
        // A copy of the admin's folder with its real id, so the refusal cannot come from a wrong
        // id.
        COrgBean renamed = folder;
        renamed.strOrgName = "Mine now";
        QCOMPARE(treeSvc()->ModifyOrgInfo(renamed), 8);
        QCOMPARE(treeSvc()->BatchDeleteOrgInfo({folder.lOrgId}), 8);
        QCOMPARE(treeSvc()->AvAddChnsByOrg(folder.lOrgId, {TreeChannel(kDome)}), 8);
        QCOMPARE(treeSvc()->AvDelChnsByOrg(folder.lOrgId, {TreeChannel(kCounter)}), 8);
        COrgBean planted;
        planted.nOrgType = 3;
        // The new folder would be this user's own, but its parent belongs to the admin, so the add
        // is refused as well.
        planted.lParentId = folder.lOrgId;
        planted.strOrgName = "Planted";
        QCOMPARE(treeSvc()->AddOrgInfo(planted), 8);
        QCOMPARE(treeSvc()->AvDelOneChn(TreeChannel(kCounter)), 0); // from the user's own folders only

        Relogin("admin");
        long long again = -1;
        QCOMPARE(treeSvc()->GetCollectRoot(again), 0);
        QCOMPARE(again, adminRoot);
        // These reads undo the doubt a code alone leaves: the name is unchanged, no subfolder was
        // planted, and the single channel means that the dome was not added and the first camera
        // was not removed.
        QCOMPARE(treeSvc()->OrgGetLogicOrgBean(folder.lOrgId, read), 0);
        QCOMPARE(read.strOrgName, std::string("Night shift"));
        QCOMPARE(treeSvc()->OrgGetSubOrgList(folder.lOrgId, subs, 3), 0);
        QVERIFY(subs.empty());
        QCOMPARE(treeSvc()->OrgGetLogicChnList(folder.lOrgId, CHN_TYPE_VIDEO, 1, chns), 0);
        QCOMPARE(chns.size(), size_t(1));
    }
};

CORVANE_TEST(TestLiveTreeOps)
#include "tst_livetree.moc"
