// The face page over the real service: its tabs per permission, the library
// tree with its actions and refusals, the face-detection hint, and the
// monitoring task tab with its dialog and the copy to other cameras.
#include "testcodes.h"
#include "testenv.h"
#include "testcodes.h"
#include "testmain.h"

#include "widgets/pop_info.h"
#include "face/face_configform.h"
#include "face/face_libform.h"
#include "framework/commonpagewdt.h"
#include "face/face_liblist.h"
#include "face/faceconfigcopyto.h"
#include "face/faceconfigforchndlg.h"
#include "face/faceform.h"
#include "framework/mymessagbox.h"
#include "framework/treemodel.h"
#include "widgets/custombasecombobox.h"
#include "widgets/custombtn.h"
#include "widgets/sliderdisplay.h"
#include "widgets/customedit.h"
#include "framework/customtablewdt.h"

#include "ServiceManager.h"
#include "SimControl.h"
#include "SvcResult.h"

#include <QtCore/QBuffer>
#include <QtGui/QImage>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTabWidget>
#include <QtTest/QtTest>

namespace FaceUiTests {

// The pages and dialogs under test act on this same singleton, so a change made here, such as
// adding a library, reaches them through the service's events, and a change made in a widget can
// be checked here without asking the widget.
CServiceManager* svc()
{
    return CServiceManager::GetInstance();
}

// The log is cumulative, so a count means something only from the last SimControl::ClearCallLog()
// on; the tests clear it just before the step whose calls they count.
int Calls(const char* szOp)
{
    int n = 0;
    for (const SimControl::CallRecord& call : SimControl::CallLog())
        n += call.strOp == szOp;
    return n;
}

// Returns -1 when no library has that name, which the delete test relies on as proof of removal.
// An entry with id 0 is passed over, and the first match wins if two share a name.
long long Library(long long lDevId, const QString& strName)
{
    QList<CFaceLibInfo> libs;
    // qFail records the failure but does not leave the function, so after a refused read the loop
    // still runs and the caller usually gets -1 in a test already marked as failed.
    if (const int rc = svc()->FaceGetAllLib(lDevId, libs); rc != 0)
        QTest::qFail(qPrintable(QStringLiteral("FaceGetAllLib answered %1").arg(rc)), __FILE__, __LINE__);
    for (const CFaceLibInfo& l : libs)
        if (l.lLibId != 0 && l.strName == strName)
            return l.lLibId;
    return -1;
}

// The device is looked up by name at every call, so no id is held over from the service of an
// earlier test.
long long Camera(const char* szDevice, int nIndex = 1)
{
    return TestEnv::ChannelId(TestEnv::DeviceId(szDevice), 0, nIndex);
}

// The texts of the tree's nodes, depth first, children indented.
QStringList NodeTexts(TreeModel* pModel)
{
    QStringList out;
    // A std::function rather than a plain lambda, because the walk has to call itself by name. The
    // root is the starting point and is not listed: its children get no indent and their children
    // two spaces, which gives "  VIP(12)" below a device.
    std::function<void(TreeItem*, int)> walk = [&](TreeItem* item, int depth) {
        for (TreeItem* child : item->children) {
            out << QString(depth * 2, QLatin1Char(' ')) + child->bean.name;
            walk(child, depth + 1);
        }
    };
    walk(pModel->Root(), 0);
    return out;
}

// Matches the id and the node type together, so a device and a library that happened to have the
// same number would not be mixed up. Returns nullptr when the tree has no such node. Callers look
// the node up again after a refresh instead of keeping the pointer.
TreeItem* Node(TreeModel* pModel, long long lId, int nType)
{
    QList<TreeItem*> all;
    pModel->GetChildItems(nullptr, all);
    for (TreeItem* item : all)
        if (TreeModel::IdOf(item->bean.id) == lId && item->bean.nodeType == nType)
            return item;
    return nullptr;
}

// Joins the non-empty label texts with '|', so a box with the labels "A" and "B" reads "A|B". A
// test that compares the result with one sentence therefore also proves that the box shows no
// second text.
QString BoxText(MyMessagBox* pBox)
{
    QStringList texts;
    for (QLabel* label : pBox->findChildren<QLabel*>())
        if (!label->text().isEmpty())
            texts << label->text();
    return texts.join(QLatin1Char('|'));
}

// A photo the service takes as a face picture.
QByteArray Jpeg()
{
    QImage image(120, 150, QImage::Format_RGB32);
    image.fill(QColor(120, 90, 60));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 90);
    // A single flat colour compresses to very little, so the data is filled up with zero bytes to
    // 12000: an encoding of 2000 bytes would get 10000 more. They follow the end of the image,
    // where a JPEG decoder no longer reads, so the picture stays valid.
    if (bytes.size() < 12000)
        bytes.append(QByteArray(12000 - bytes.size(), '\0'));
    return bytes;
}

// The notes the pop-up showed, and the questions asked with their kinds.
struct Watch : QObject
{
    QStringList notes;
    QStringList asked;
    // What the next question box is answered with: 1 agrees, 0 is "No". The responder reads it
    // when the box comes up, so a test can change it between two steps.
    int answer = 1;
    Watch()
    {
        PopInfo::GetInstance()->SetIntervalForTest(1);
        connect(PopInfo::GetInstance(), &PopInfo::already_show_msg, this, [this](PopMsg& m) { notes << m.strText; });
        // With a responder set, a box is answered in code and does not wait for a click. It sees
        // messages as well as questions, so a plain one-button message also ends up in asked and
        // not in notes.
        MyMessagBox::SetTestResponder([this](MyMessagBox* box) {
            asked << BoxText(box);
            return answer;
        });
    }
    // The responder is static and captures this object, so it must be taken out before the object
    // goes. The signal connection needs no such step, since Qt drops it together with its
    // receiver.
    ~Watch() override { MyMessagBox::SetTestResponder(nullptr); }
    // Runs the event loop until the note arrives, for at most three seconds, and returns at once
    // if it is already there. Checks that some other note did not appear come after such a wait,
    // when the pop-up has had time to show it.
    bool Noted(const QString& strText)
    {
        // The answer is what the notes hold once the wait is over.
        (void)QTest::qWaitFor([&] { return notes.contains(strText); }, 3000);
        return notes.contains(strText);
    }
};

} // namespace FaceUiTests

using namespace FaceUiTests;

// Permissions reach the page through the login, so the tests set the overrides first, then log in,
// then call InitPage, and read the result from the tab bar.
class TestFacePage : public QObject
{
    Q_OBJECT
    QWidget m_host;

private slots:
    // The pop-up is a singleton that outlives this object, so the pointer to the host widget is
    // set here and taken back in cleanupTestCase, before m_host is destroyed.
    void initTestCase() { PopInfo::GetInstance()->pMainFrame = &m_host; }
    void cleanupTestCase()
    {
        PopInfo::GetInstance()->pMainFrame = nullptr;
        // The last test leaves permission 21 granted; it is dropped here so that it does not
        // outlast this class.
        SimControl::ClearPermissionOverrides();
    }
    // Runs before each data row as well as before each plain test. If the service does not start,
    // QtTest skips the test body instead of running it on leftovers.
    void init() { QCOMPARE(TestEnv::FreshService(), 0); }

    void tabsFollowThePermissions_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QList<int>>("granted");
        QTest::addColumn<QStringList>("tabs");
        QTest::newRow("administrator") << "admin" << QList<int>()
                                       << QStringList{"Realtime Monitoring", "Face Library Management", "Monitoring Task",
                                                      "Alarm Records", "Pass-Thru Records"};
        // Taken with the next row, this fixes which number opens which tab: 20 and 23 give the
        // library and alarm record tabs, 21 gives the monitoring task tab. The operator has none
        // of them without an override, as the last row shows.
        QTest::newRow("libraries and alarm records") << "operator" << QList<int>{20, 23}
                                                     << QStringList{"Face Library Management", "Alarm Records"};
        QTest::newRow("tasks only") << "operator" << QList<int>{21} << QStringList{"Monitoring Task"};
        QTest::newRow("none") << "operator" << QList<int>() << QStringList();
    }
    void tabsFollowThePermissions()
    {
        QFETCH(QString, user);
        QFETCH(QList<int>, granted);
        QFETCH(QStringList, tabs);
        // Overrides from the previous row are removed first; otherwise "tasks only" could still
        // hold 20 and 23 and show three tabs.
        SimControl::ClearPermissionOverrides();
        for (int p : granted)
            SimControl::SetPermissionOverride(p, true);
        QCOMPARE(TestEnv::Login(user.toStdString()), 0);
        FaceForm page;
        page.InitPage();
        QStringList shown;
        for (int i = 0; i < page.Tabs()->count(); ++i)
            shown << page.Tabs()->tabText(i);
        // Compares the whole list, so order counts as much as presence, and a tab too many fails
        // just like a missing one.
        QCOMPARE(shown, tabs);
        if (!tabs.isEmpty())
            QCOMPARE(page.Tabs()->currentIndex(), 0);
        // A jump to a record tab the user may not see changes nothing.
        page.slotJumpMenu(MENU_FACE_PASS_RECORDS);
        // For the administrator the jump lands on index 4, the fifth tab. With the library and
        // alarm record tabs only it stays at 0, and with no tabs QTabWidget reports -1.
        QCOMPARE(page.Tabs()->currentIndex(), tabs.contains("Pass-Thru Records") ? tabs.indexOf("Pass-Thru Records") : (tabs.isEmpty() ? -1 : 0));
        // The attribute names are seeded whatever the user may see.
        std::list<CCustomProperty> props;
        // Checked in each row, including the one without tabs, so the five names must not depend
        // on a page having been opened.
        QCOMPARE(svc()->GetAllCustomProperty(props), 0);
        QCOMPARE(int(props.size()), 5);
    }

    // Another login with fewer permissions takes the lost tabs away and
    // keeps their pages.
    void aNewLoginRebuildsTheTabs()
    {
        SimControl::ClearPermissionOverrides();
        QCOMPARE(TestEnv::Login("admin"), 0);
        FaceForm page;
        page.InitPage();
        QCOMPARE(page.Tabs()->count(), 5);
        QCOMPARE(svc()->SessionLogout(), 0);
        SimControl::SetPermissionOverride(21, true);
        QCOMPARE(TestEnv::Login("operator"), 0);
        // The same page object is initialised a second time, so InitPage has to remove tabs as
        // well as add them: five shrink to one.
        page.InitPage();
        QCOMPARE(page.Tabs()->count(), 1);
        // Compares pointers, so the remaining tab must hold the very page that PageOf hands out,
        // not a second one made for the new login.
        QCOMPARE(page.Tabs()->widget(0), page.PageOf(MENU_FACE_TASK));
        QVERIFY(page.LibraryPage());
        // The library page has lost its tab but still exists. It must be hidden explicitly, since
        // a widget taken out of a QTabWidget is not deleted.
        QVERIFY(page.LibraryPage()->isHidden());
    }
};

class TestFaceLibraryTree : public QObject
{
    Q_OBJECT
    QWidget m_host;
    // Looked up again in init(), because each test gets a fresh service and an id from an earlier
    // one must not be carried over.
    long long nvr = -1;

    // The tree over every device, with hover buttons, built as shown.
    void Build(FaceLibList& tree)
    {
        tree.SetMode(false, true, false, true, false);
        tree.show();
        // QVERIFY returns from this helper only. If the window does not come up, the test is
        // marked as failed but its next lines still run.
        QVERIFY(QTest::qWaitForWindowExposed(&tree));
    }

private slots:
    void initTestCase() { PopInfo::GetInstance()->pMainFrame = &m_host; }
    void cleanupTestCase() { PopInfo::GetInstance()->pMainFrame = nullptr; }
    void init()
    {
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
        nvr = TestEnv::DeviceId("NVR Building A");
    }

    void devicesWithTheirLibraries()
    {
        FaceLibList tree;
        Build(tree);
        const QStringList texts = NodeTexts(tree.Model());
        // A device reads name(libraries/capacity), a library name(members): three of sixteen
        // libraries in use, with 30, 12 and 8 members. Other tests here start from these numbers.
        QCOMPARE(texts.mid(0, 4), (QStringList{"NVR Building A(3/16)", "  Staff(30)", "  VIP(12)", "  Blacklist(8)"}));
        QVERIFY(texts.contains("Reception Face Camera(1/8)"));
        QVERIFY(texts.contains("Yard Analytics Camera(0/4)"));
        // The library a task uses carries the in-use mark, the others none.
        QVERIFY(!Node(tree.Model(), Library(nvr, "Blacklist"), TREE_NODE_LIBRARY)->overlayIcons.isEmpty());
        QVERIFY(Node(tree.Model(), Library(nvr, "VIP"), TREE_NODE_LIBRARY)->overlayIcons.isEmpty());
        // The keyword filters, and survives a rebuild.
        tree.onFilter(QStringLiteral("vip"));
        // The keyword is typed in lower case and has to find "VIP", so the match ignores case. The
        // rebuild replaces the nodes, so the filter must be applied again to the new ones without
        // being typed again.
        tree.RefreshTree(true);
        QVERIFY(!tree.Model()->IsHidden(Node(tree.Model(), Library(nvr, "VIP"), TREE_NODE_LIBRARY)));
        QVERIFY(tree.Model()->IsHidden(Node(tree.Model(), Library(nvr, "Staff"), TREE_NODE_LIBRARY)));
    }

    // The rule behind the rows: take the lowest number from 1 whose name is free. With 1 and 3
    // taken that is 2; with 1 and 2 taken it is 3. Only the last bracket, the member count, is cut
    // from a node's text, so "New Library1(old)(0)" is the library "New Library1(old)" and leaves
    // "New Library1" free.
    void defaultNames_data()
    {
        QTest::addColumn<QStringList>("libraries");
        QTest::addColumn<QString>("name");
        QTest::newRow("none") << QStringList() << "New Library1";
        QTest::newRow("a gap") << QStringList{"New Library1(0)", "New Library3(4)"} << "New Library2";
        QTest::newRow("in order") << QStringList{"New Library1(0)", "New Library2(0)"} << "New Library3";
        QTest::newRow("bracket in a name") << QStringList{"New Library1(old)(0)"} << "New Library1";
    }
    void defaultNames()
    {
        QFETCH(QStringList, libraries);
        QFETCH(QString, name);
        // A device node built by hand is enough, since the name is worked out from the children of
        // the node passed in. The tree itself is neither shown nor filled, and no login is needed
        // for this step beyond the one in init().
        TreeItem device;
        for (const QString& text : libraries) {
            auto* child = new TreeItem(&device);
            child->bean.name = text;
            device.AppendChild(child);
        }
        FaceLibList tree;
        QString got;
        tree.GetDefaultLibName(&device, got);
        QCOMPARE(got, name);
    }

    // New Library on a device node: the service makes it, its event makes
    // it current and the tree shows it.
    void newLibraryComesBackThroughTheEvent()
    {
        Watch watch;
        FaceLibList tree;
        Build(tree);
        QList<COMMON_ID> chosen;
        connect(&tree, &FaceLibList::query_lib, this, [&chosen](COMMON_ID id) { chosen << id; });
        QModelIndex device = tree.Model()->IndexOf(Node(tree.Model(), nvr, TREE_NODE_DEVICE));
        tree.on_pushTreeItemButton(FaceLibList::BtnNewLibrary, device);
        // Read straight after the press and without waiting, so the library must already exist in
        // the service when the handler returns. What follows in the tree comes with the event and
        // is therefore polled.
        const long long made = Library(nvr, "New Library1");
        QVERIFY(made > 0);
        // Comparing with a list of one id also rules out a second query_lib for the same creation.
        QTRY_COMPARE(chosen, QList<COMMON_ID>{made});
        QTRY_VERIFY(NodeTexts(tree.Model()).contains("  New Library1(0)"));
        QCOMPARE(tree.CurrentId(), made);
        QVERIFY2(watch.notes.isEmpty(), qPrintable(watch.notes.join(QLatin1Char('|'))));
    }

    // Members added, moved in or deleted elsewhere: the node texts follow
    // with their counts, and the current node stays current.
    void memberCountsFollowTheMembers()
    {
        FaceLibList tree;
        Build(tree);
        const long long vip = Library(nvr, "VIP");
        const long long staff = Library(nvr, "Staff");
        QModelIndex index = tree.Model()->IndexOf(Node(tree.Model(), vip, TREE_NODE_LIBRARY));
        // -1 stands for a press on the row itself and not on one of its hover buttons; it makes
        // the library the tree's current one.
        tree.on_pushTreeItemButton(-1, index);
        QCOMPARE(tree.CurrentId(), vip);
        // The model's marked node and the tree's CurrentId() are kept apart, so both are set here
        // and both are checked at the end.
        QVERIFY(tree.Model()->SetCurItem(QVariant(qlonglong(vip)), TREE_NODE_LIBRARY));

        std::list<CFaceInfo> faces;
        for (int i = 0; i < 2; ++i) {
            CFaceInfo f;
            f.lIndex = i + 1;
            f.strName = "Guest " + std::to_string(i);
            // The two faces get different numbers, 5550 and 5551, so that neither can pass for a
            // repeat of the other.
            f.strIdNo = std::to_string(5550 + i);
            f.oPic.baData = Jpeg();
            f.oPic.strFileName = QStringLiteral("g.jpg");
            faces.push_back(f);
        }
        std::list<CBatchTaskResult> results;
        QCOMPARE(svc()->BatchAddFace(vip, faces, results), 0);
        QCOMPARE(results.front().nResult, 0);
        // 12 members and 2 new ones make 14. The count reaches the node through events and not
        // through the call's return, hence the polling with a long limit.
        QTRY_VERIFY_WITH_TIMEOUT(NodeTexts(tree.Model()).contains("  VIP(14)"), 15000);

        // The ids are taken from the batch results. front() and back() are two different faces, so
        // the delete further down does not name the one sent to Staff here.
        std::list<long long> moved{results.front().lId};
        std::list<CBatchTaskResult> wiped;
        QCOMPARE(svc()->FaceWipeFaceInfo(moved, staff, wiped), 0);
        // Staff had 30 members and gains one. The library that receives the face must be refreshed
        // too, not just the one it came from.
        QTRY_VERIFY_WITH_TIMEOUT(NodeTexts(tree.Model()).contains("  Staff(31)"), 15000);

        std::list<long long> gone{results.back().lId};
        std::list<CBatchTaskResult> deleted;
        QCOMPARE(svc()->BatchFaceDelete(vip, gone, deleted), 0);
        QTRY_VERIFY_WITH_TIMEOUT(NodeTexts(tree.Model()).contains("  VIP(13)"), 15000);
        // Fetched again after the refreshes and compared by id, because a pointer from before them
        // may belong to a node that has been replaced.
        TreeItem* current = tree.Model()->GetCurItem();
        QVERIFY(current);
        QCOMPARE(TreeModel::IdOf(current->bean.id), vip);
        QCOMPARE(tree.CurrentId(), vip);
    }

    void refusals()
    {
        Watch watch;
        FaceLibList tree;
        Build(tree);
        // A device with no free library: the capacity's text, no call.
        const long long cam = TestEnv::DeviceId("Reception Face Camera");
        // The camera starts at 1 of 8 libraries, so seven more fill it exactly. The tree is then
        // refreshed so that its node carries the full count.
        for (int i = 0; i < 7; ++i) {
            CFaceLibInfo lib;
            lib.strName = QStringLiteral("Extra %1").arg(i);
            QCOMPARE(svc()->FaceAddLib(cam, lib), 0);
        }
        tree.RefreshTree(true);
        // The seven libraries above were added through the same call that is counted next, so
        // without this the count could not be 0.
        SimControl::ClearCallLog();
        tree.AddLibrary(Node(tree.Model(), cam, TREE_NODE_DEVICE));
        QVERIFY(watch.Noted("No more libraries allowed."));
        QCOMPARE(Calls("FaceAddLib"), 0);

        // A library in use: one single-button message, no question, no call.
        QModelIndex blacklist = tree.Model()->IndexOf(Node(tree.Model(), Library(nvr, "Blacklist"), TREE_NODE_LIBRARY));
        tree.on_pushTreeItemButton(FaceLibList::BtnDelete, blacklist);
        // The message arrives through MyMessagBox and so is found in asked. As the list must hold
        // exactly this one text, a confirmation question before or after it would fail the test.
        QCOMPARE(watch.asked, QStringList{"This face library is in use for monitoring and cannot be edited."});
        QCOMPARE(Calls("FaceDeleteLib"), 0);

        // On a camera whose face detection is off, a refused create names the
        // switch rather than the service's code.
        tree.AddLibrary(Node(tree.Model(), TestEnv::DeviceId("Yard Analytics Camera"), TREE_NODE_DEVICE));
        QVERIFY(watch.Noted("You need to enable face detection for face library operations."));
        QVERIFY(!watch.notes.contains("Face detection failed."));

        // Deleting a free library asks first; "No" keeps it.
        watch.asked.clear();
        // Answered with "No" first: the question must appear and the library must still be found.
        // The same press with 1 then has to remove it.
        watch.answer = 0;
        QModelIndex vip = tree.Model()->IndexOf(Node(tree.Model(), Library(nvr, "VIP"), TREE_NODE_LIBRARY));
        tree.on_pushTreeItemButton(FaceLibList::BtnDelete, vip);
        QCOMPARE(watch.asked, QStringList{"Do you want to delete it?"});
        QVERIFY(Library(nvr, "VIP") > 0);
        watch.answer = 1;
        tree.on_pushTreeItemButton(FaceLibList::BtnDelete, vip);
        QCOMPARE(Library(nvr, "VIP"), -1LL);
        // The service has already dropped the library at this point; the tree follows with the
        // event, so its node may stand a little longer.
        QTRY_VERIFY(!NodeTexts(tree.Model()).contains("  VIP(12)"));
    }

    // Clear All asks only for a library with members and hands the
    // emptying to the page.
    void clearAll()
    {
        Watch watch;
        FaceLibForm page;
        page.show();
        // The custom attribute frame stays out of sight on this page.
        QVERIFY(!page.findChild<QFrame*>(QStringLiteral("frame_Attribute"))->isVisible());
        FaceLibList* tree = page.LibraryTree();
        // The page opens on its first device and on a library of it.
        QTRY_VERIFY(page.GetCurrentLibId() > 0);
        QCOMPARE(tree->CurrentId(), page.GetCurrentLibId());
        CFaceLibInfo empty;
        empty.strName = "Empty";
        // The call writes the new library's id into the struct passed in, which the wait below
        // compares with. The creation event makes this library current, so Clear All then acts on
        // one without members.
        QCOMPARE(svc()->FaceAddLib(nvr, empty), 0);
        int cleared = 0;
        // Counts how often the tree asks the page to empty a library. It stays 0 for the empty
        // one, goes to 1 for VIP and must still be 1 after the failed read.
        connect(tree, &FaceLibList::sig_del_lib, this, [&cleared] { ++cleared; });
        QTRY_COMPARE(tree->CurrentId(), empty.lLibId);
        tree->ClearLibrary();
        QVERIFY(watch.asked.isEmpty());
        QCOMPARE(cleared, 0);
        // Choosing VIP as a press on its row does, then Clear All.
        tree->SetDeviceList({nvr});
        QModelIndex index = tree->Model()->IndexOf(Node(tree->Model(), Library(nvr, "VIP"), TREE_NODE_LIBRARY));
        tree->on_pushTreeItemButton(-1, index);
        tree->ClearLibrary();
        QCOMPARE(watch.asked, QStringList{"Clear all the faces in the library?"});
        QCOMPARE(cleared, 1);
        CFaceLibInfo vipInfo;
        // Asks the service and not the tree, which shows that the page really emptied the library
        // on the signal. There is no wait, so the work must be finished when ClearLibrary returns.
        QCOMPARE(svc()->FaceGetLibInfo(Library(nvr, "VIP"), vipInfo), 0);
        QCOMPARE(vipInfo.nCount, 0);

        // A library whose count could not be read is neither asked about
        // nor taken as empty: the reason is said.
        index = tree->Model()->IndexOf(Node(tree->Model(), Library(nvr, "Staff"), TREE_NODE_LIBRARY));
        tree->on_pushTreeItemButton(-1, index);
        QCOMPARE(tree->CurrentId(), Library(nvr, "Staff"));
        watch.asked.clear();
        // The fault hits just the next FaceGetLibInfo, the one ClearLibrary makes to learn the
        // member count. It is set after the row press, so that the press cannot use it up.
        SimControl::FailNext("FaceGetLibInfo", SVC_ERR_SERVER_BUSY);
        tree->ClearLibrary();
        QVERIFY(watch.Noted("Server busy."));
        QVERIFY(watch.asked.isEmpty());
        QCOMPARE(cleared, 1);
    }

    // A device whose libraries or capacity could not be read gets no nodes,
    // rather than "(0/16)" as if read, and the tree says why; the next read
    // brings it back. Devices not read at all leave the tree empty.
    void aDeviceNotReadShowsNoDefaults_data()
    {
        QTest::addColumn<QString>("op");
        QTest::addColumn<int>("count");
        QTest::newRow("libraries") << "FaceGetAllLib" << 1;
        QTest::newRow("capacity") << "FaceGetLibCap" << 1;
        // One failure is enough to lose a single device's libraries or capacity. The organisation
        // list is failed many times over, so that repeated reads within one refresh cannot succeed
        // either.
        QTest::newRow("organisations") << "OrgGetOrgList" << 1000;
    }
    void aDeviceNotReadShowsNoDefaults()
    {
        QFETCH(QString, op);
        QFETCH(int, count);
        Watch watch;
        FaceLibList tree;
        // Built before the fault is set, so the failure strikes the refresh of a filled tree and
        // old nodes that stay behind are noticed too.
        Build(tree);
        SimControl::FailNext(op.toStdString(), SVC_ERR_SERVER_BUSY, count);
        tree.RefreshTree(false);
        // Removes what is left of the thousand failures; otherwise the second refresh could not
        // read the organisations.
        SimControl::ClearFaults();
        // Looks at the start of the text only, so the device is caught with any numbers behind its
        // name, "(0/16)" included.
        for (const QString& text : NodeTexts(tree.Model()))
            QVERIFY2(!text.startsWith(QLatin1String("NVR Building A")), qPrintable(text));
        QVERIFY(watch.Noted("Server busy."));
        tree.RefreshTree(false);
        QCOMPARE(NodeTexts(tree.Model()).mid(0, 4), (QStringList{"NVR Building A(3/16)", "  Staff(30)", "  VIP(12)", "  Blacklist(8)"}));
    }

    // The page opens on a device and on a library whose members it shows,
    // the library marked in the tree; picking another device does the same
    // there. Before, the combo stood blank and a marked library showed
    // nothing until clicked again.
    void libraryPageOpensOnSomething()
    {
        FaceLibForm page;
        page.InitPage();
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        FaceLibList* tree = page.LibraryTree();
        DevComboBox* box = tree->DeviceCombo();
        // Row 1 is where the page is expected to open. Rows found with findData are checked with >
        // 0 in the same way, which excludes both -1 for "not found" and row 0.
        QCOMPARE(box->currentIndex(), 1);
        const long long device = box->CurrentDeviceId(-1);
        QVERIFY(device > 0);
        // Holds only when page, combo and tree agree: the page has a library, it belongs to the
        // chosen device, the tree has it as current, and the marked node is that library. The
        // upper 32 bits of a library id are its device's id, so library 2 of device 5 has the id 5
        // * 2^32 + 2, and shifting it right by 32 gives 5.
        auto shown = [&] {
            const COMMON_ID lib = page.GetCurrentLibId();
            const TreeItem* marked = tree->Model()->GetCurItem();
            return lib > 0 && (lib >> 32) == box->CurrentDeviceId(-1) && tree->CurrentId() == lib && marked
                   && TreeModel::IdOf(marked->bean.id) == lib && marked->bean.nodeType == TREE_NODE_LIBRARY;
        };
        QTRY_VERIFY(shown());
        CFaceLibInfo info;
        QCOMPARE(svc()->FaceGetLibInfo(page.GetCurrentLibId(), info), 0);
        // The page lists one page of members at most: with 30 members and 20 to a page it would be
        // 20, with 12 members it is 12.
        QCOMPARE(page.Members().size(), qMin(info.nCount, page.PagingBar()->GetPerPageNum()));

        // Shown again (another tab and back): the same library, still marked.
        const COMMON_ID first = page.GetCurrentLibId();
        page.hide();
        page.show();
        QTRY_VERIFY(shown());
        QCOMPARE(page.GetCurrentLibId(), first);

        const int other = box->findData(QVariant(qlonglong(nvr)));
        QVERIFY(other > 0);
        // If the page already opened on the recorder there is nothing to switch to, and this part
        // is skipped.
        if (box->currentIndex() != other) {
            box->setCurrentIndex(other);
            // QComboBox emits activated() only when the user picks a row, not on
            // setCurrentIndex(), so the test sends it itself to stand in for the choice.
            emit box->activated(other);
            QTRY_VERIFY(shown());
            QCOMPARE(page.GetCurrentLibId() >> 32, nvr);
        }
    }

    // The page's hint while the chosen camera's face detection is off; "On"
    // asks the longer question (another smart function runs) and switches.
    void faceDetectionHint()
    {
        Watch watch;
        FaceLibForm page;
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        DevComboBox* box = page.LibraryTree()->DeviceCombo();
        const int yard = box->findData(QVariant(qlonglong(TestEnv::DeviceId("Yard Analytics Camera"))));
        QVERIFY(yard > 0);
        box->setCurrentIndex(yard);
        emit box->activated(yard);
        // isVisibleTo() asks whether the button would show if the page does, so the result depends
        // on the hint's own state and not on the window around it.
        QVERIFY(page.OpenButton()->isVisibleTo(&page));
        QCOMPARE(page.NoteText()->text(), QStringLiteral("You need to enable face detection for face library operations."));
        page.OpenButton()->click();
        // Watch answers 1 by default, so the question is accepted and the switch goes through. The
        // button must be gone without a wait, and the service must report detection as on.
        QCOMPARE(watch.asked, QStringList{"Enabling face detection will disable other smart function(s) of the device. Continue?"});
        QVERIFY(!page.OpenButton()->isVisibleTo(&page));
        CDevSmartStatus status;
        QCOMPARE(svc()->FaceGetDevSmartStatus(TestEnv::DeviceId("Yard Analytics Camera"), status), 0);
        QCOMPARE(status.nEnable, 1);
        // The recorder is no IPC: its status is never asked for.
        const int nvrIndex = box->findData(QVariant(qlonglong(nvr)));
        // The status was read just above by the test itself and by the page for the other camera,
        // so the log is emptied before the recorder is chosen.
        SimControl::ClearCallLog();
        box->setCurrentIndex(nvrIndex);
        emit box->activated(nvrIndex);
        QCOMPARE(Calls("FaceGetDevSmartStatus"), 0);
        QVERIFY(!page.OpenButton()->isVisibleTo(&page));
    }
};

// Covers the task table, the add and modify dialog and the copy dialog. Tasks are mostly prepared
// through the service and then read from the widgets, or entered in a widget and read back from
// the service.
class TestFaceTasks : public QObject
{
    Q_OBJECT
    QWidget m_host;
    long long nvr = -1;

    // Waits for the channel tree to be filled, since a camera can be marked only once its node is
    // there. Marking it in the model is followed by an explicit query of the first page, which
    // loads its tasks into the table.
    void Select(FaceConfigForm& tab, long long lChnId)
    {
        QVERIFY(QTest::qWaitFor([&] { return !tab.Tree()->IsRefreshPending() && tab.Tree()->GetModel()->rowCount() > 0; }, 5000));
        QVERIFY(tab.Tree()->GetModel()->SetCurItem(QVariant(qlonglong(lChnId)), TREE_NODE_CHANNEL));
        tab.OnQueryMonitorFirstPage();
    }
    // Gives one entry per row, with an empty string for a cell that has no item, so positions in
    // the list are row numbers. The tests read column 1 for the task name, 6 for the libraries and
    // 7 for the alarm type.
    QStringList Names(FaceConfigForm& tab, int nCol)
    {
        QStringList out;
        for (int r = 0; r < tab.Table()->rowCount(); ++r)
            out << (tab.Table()->item(r, nCol) ? tab.Table()->item(r, nCol)->text().trimmed() : QString());
        return out;
    }
    // Sets just the name and one library and leaves the rest at its defaults. The camera is not
    // part of it; it is passed to FaceAddTaskInfo.
    CFaceTaskInfo Task(const std::string& strName, long long lLib)
    {
        CFaceTaskInfo t;
        t.strTaskName = strName;
        t.lstLibId = {lLib};
        return t;
    }

private slots:
    void initTestCase() { PopInfo::GetInstance()->pMainFrame = &m_host; }
    void cleanupTestCase() { PopInfo::GetInstance()->pMainFrame = nullptr; }
    void init()
    {
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
        nvr = TestEnv::DeviceId("NVR Building A");
    }

    // Only online face cameras of face-capable devices; with none chosen
    // nothing is asked of the service.
    void treeAndNoChannel()
    {
        Watch watch;
        FaceConfigForm tab;
        tab.show();
        QVERIFY(QTest::qWaitFor([&] { return !tab.Tree()->IsRefreshPending() && tab.Tree()->GetModel()->rowCount() > 0; }, 5000));
        QList<TreeItem*> all;
        tab.Tree()->GetModel()->GetChildItems(nullptr, all);
        QStringList cameras;
        for (TreeItem* item : all)
            if (item->bean.nodeType == TREE_NODE_CHANNEL)
                cameras << item->bean.name;
        // An exact list, in tree order: the recorder's "A-Cam 02" must not be offered, and cameras
        // of other devices follow the recorder's own.
        QCOMPARE(cameras, (QStringList{"A-Cam 01", "A-Cam 03", "A-Cam 04", "Reception Face Camera", "Yard Analytics Camera"}));
        // Whatever the tab asked while it was being shown is left out of the count; from here on,
        // with no camera chosen, no task list may be requested.
        SimControl::ClearCallLog();
        tab.InitPage();
        tab.OnQueryMonitorFirstPage();
        QCOMPARE(Calls("FaceGetTaskList"), 0);
        QCOMPARE(tab.Table()->rowCount(), 0);
        QVERIFY(!tab.CopyButton()->isEnabled());
        tab.on_btnAdd_clicked();
        QVERIFY(watch.Noted("Please select one video channel."));
    }

    void tableFollowsTheEvents()
    {
        Watch watch;
        FaceConfigForm tab;
        tab.show();
        const long long cam1 = Camera("NVR Building A", 1);
        Select(tab, cam1);
        QCOMPARE(Names(tab, 1), QStringList{"Entrance blacklist"});
        QCOMPARE(Names(tab, 6), QStringList{"Blacklist"});
        QCOMPARE(Names(tab, 7), QStringList{"Match Alarm"});
        QVERIFY(tab.CopyButton()->isEnabled());
        // ReloadCount() does not rise with a query made by hand, as the next two lines show, so
        // what it gains later comes from events.
        const int reloads = tab.ReloadCount();
        tab.OnQueryMonitorFirstPage();
        QCOMPARE(tab.ReloadCount(), reloads);

        // A task on another camera does not reload; one on this camera does.
        CFaceTaskInfo other = Task("Other", Library(nvr, "VIP"));
        // This task is added before the one on the shown camera. Once the second row has appeared,
        // a count of reloads + 1 shows that the first event caused no reload; otherwise it would
        // be reloads + 2.
        QCOMPARE(svc()->FaceAddTaskInfo(Camera("NVR Building A", 3), other), 0);
        CFaceTaskInfo here = Task("Here", Library(nvr, "VIP"));
        QCOMPARE(svc()->FaceAddTaskInfo(cam1, here), 0);
        QTRY_COMPARE(tab.Table()->rowCount(), 2);
        QCOMPARE(tab.ReloadCount(), reloads + 1);

        // Delete with nothing checked, then with both checked.
        tab.on_btnDel_clicked();
        QVERIFY(watch.Noted("Please select at least one monitoring task."));
        for (int r = 0; r < 2; ++r)
            tab.Table()->findChildren<QCheckBox*>().value(r)->setChecked(true);
        QCOMPARE(tab.CheckedTasks().size(), 2);
        tab.on_btnDel_clicked();
        QCOMPARE(watch.asked.last(), QStringLiteral("Are you sure you want to delete it?"));
        // The rows go when the table hears of the deletion, not when the button's handler returns,
        // so the count is polled.
        QTRY_COMPARE(tab.Table()->rowCount(), 0);

        // A library deleted from under a task leaves its cell empty.
        CFaceLibInfo gone;
        gone.strName = "Gone";
        QCOMPARE(svc()->FaceAddLib(nvr, gone), 0);
        CFaceTaskInfo orphan = Task("Orphan", gone.lLibId);
        QCOMPARE(svc()->FaceAddTaskInfo(cam1, orphan), 0);
        QTRY_COMPARE(tab.Table()->rowCount(), 1);
        QCOMPARE(Names(tab, 6), QStringList{"Gone"});
    }

    void aLibraryNameInTheToolTipIsPlainText()
    {
        CFaceLibInfo marked;
        // A legal name that looks like markup. Qt guesses whether a tool tip is rich text, so
        // unescaped it would show a bold "Night" without its tags. The table cell shows the name
        // as it is, while the tool tip must carry it escaped.
        marked.strName = "<b>Night</b>";
        QCOMPARE(svc()->FaceAddLib(nvr, marked), 0);
        const long long cam1 = Camera("NVR Building A", 1);
        CFaceTaskInfo task = Task("Night", marked.lLibId);
        QCOMPARE(svc()->FaceAddTaskInfo(cam1, task), 0);
        FaceConfigForm tab;
        tab.show();
        Select(tab, cam1);
        QTRY_VERIFY(Names(tab, 6).contains(QStringLiteral("<b>Night</b>")));
        // The camera already has a task from the start, so the row is searched for and not assumed
        // to be the first.
        const int row = Names(tab, 6).indexOf(QStringLiteral("<b>Night</b>"));
        const QString tip = tab.Table()->item(row, 6)->toolTip();
        QVERIFY2(tip.contains(QStringLiteral("&lt;b&gt;Night&lt;/b&gt;")) && !tip.contains(QStringLiteral("<b>")), qPrintable(tip));
    }

    void sixteenTasksAtMost()
    {
        Watch watch;
        const long long cam3 = Camera("NVR Building A", 3);
        // The tasks exist before the tab does, so its first query brings all sixteen at once and
        // the refusal below does not depend on events.
        for (int i = 0; i < 16; ++i) {
            CFaceTaskInfo t = Task("Task " + std::to_string(i), Library(nvr, "Staff"));
            QCOMPARE(svc()->FaceAddTaskInfo(cam3, t), 0);
        }
        FaceConfigForm tab;
        tab.show();
        Select(tab, cam3);
        QCOMPARE(tab.Table()->rowCount(), 16);
        tab.on_btnAdd_clicked();
        QVERIFY(watch.Noted("Channel's monitoring capability reached the upper limit."));
    }

    void taskDialog()
    {
        Watch watch;
        const long long cam4 = Camera("NVR Building A", 4);
        {
            // A task id of -1 opens the dialog for a new task; a real id, as further down, opens
            // it for a change.
            FaceConfigForChnDlg dlg(cam4, -1, nullptr);
            dlg.show();
            QVERIFY(QTest::qWaitForWindowExposed(&dlg));
            QCOMPARE(dlg.windowTitle(), QStringLiteral("Add Monitoring Task"));
            QCOMPARE(dlg.TypeBox()->currentText(), QStringLiteral("All"));
            QCOMPARE(dlg.SpinBox()->value(), 80);
            dlg.SpinBox()->setValue(65);
            QCOMPARE(dlg.Slider()->value(), 65);
            // Only the recorder's libraries.
            QCOMPARE(NodeTexts(dlg.Libraries()->Model()),
                     (QStringList{"NVR Building A(3/16)", "  Staff(30)", "  VIP(12)", "  Blacklist(8)"}));
            // Calls the slot by name through Qt's meta-object system, which works whatever its
            // access in the class. Dialog and test share a thread, so it has run to its end when
            // the call returns.
            QMetaObject::invokeMethod(&dlg, "on_btnOK_clicked");
            QVERIFY(watch.Noted("Please enter the task name."));
            // With both the name and the library missing, only the name is complained about: the
            // checks run in that order and stop at the first that fails.
            QVERIFY(!watch.notes.contains("Please select at least one face library."));
            dlg.NameEdit()->setText(QStringLiteral("Lift lobby"));
            QMetaObject::invokeMethod(&dlg, "on_btnOK_clicked");
            QVERIFY(watch.Noted("Please select at least one face library."));
            dlg.Libraries()->SetCheckedLibs({Library(nvr, "VIP")});
            // The position in the type box is what gets stored: entry 1 comes back as nMonitorType
            // 1 below.
            dlg.TypeBox()->setCurrentIndex(1);
            QMetaObject::invokeMethod(&dlg, "on_btnOK_clicked");
            QCOMPARE(dlg.result(), int(QDialog::Accepted));
        }
        std::list<CFaceTaskInfo> tasks;
        QCOMPARE(svc()->FaceGetTaskList(0, 25, cam4, tasks), 0);
        QCOMPARE(int(tasks.size()), 1);
        // A copy and not a reference, because the list is filled again at the end of this test
        // while the stored task's id is still in use.
        const CFaceTaskInfo stored = tasks.front();
        QCOMPARE(stored.nThreshold, 65);
        QCOMPARE(stored.nMonitorType, 1);
        QCOMPARE(stored.lstLibId, std::list<long long>{Library(nvr, "VIP")});

        // Editing shows the stored libraries checked, also after a rebuild
        // that clears the checks.
        FaceConfigForChnDlg edit(cam4, stored.lTaskId, nullptr);
        edit.show();
        QVERIFY(QTest::qWaitForWindowExposed(&edit));
        QCOMPARE(edit.windowTitle(), QStringLiteral("Modify Monitoring Task"));
        QCOMPARE(edit.NameEdit()->text(), QStringLiteral("Lift lobby"));
        QList<COMMON_ID> checked;
        edit.Libraries()->GetCheckedLibs(checked);
        QCOMPARE(checked, QList<COMMON_ID>{Library(nvr, "VIP")});
        // Unchecks everything and rebuilds, so the check that comes back must be restored from the
        // task and cannot simply have been left standing.
        edit.Libraries()->SetCheckedLibs({});
        edit.Libraries()->RefreshTree(false);
        edit.Libraries()->GetCheckedLibs(checked);
        QCOMPARE(checked, QList<COMMON_ID>{Library(nvr, "VIP")});
        // A refused change keeps the dialog open with the service's text.
        SimControl::FailNext("FaceModifyTaskInfo", SVC_ERR_FACE_TASK_NOT_FOUND);
        QMetaObject::invokeMethod(&edit, "on_btnOK_clicked");
        QVERIFY(watch.Noted("Face monitoring task not exist."));
        QVERIFY(edit.isVisible());

        // A task, or its camera's device, that could not be read shows
        // defaults: OK is closed and saves nothing, not even as a new task.
        for (const char* op : {"FaceGetTaskInfo", "DevGetElement"}) {
            // Both rounds wait for the same text. Without clearing, the second would be satisfied
            // by the note of the first.
            watch.notes.clear();
            // Set before the dialog is created, since it reads the task and the device while it is
            // being built.
            SimControl::FailNext(op, SVC_ERR_SERVER_BUSY);
            FaceConfigForChnDlg unread(cam4, stored.lTaskId, nullptr);
            QVERIFY2(watch.Noted("Server busy."), op);
            QVERIFY2(!unread.OkButton()->isEnabled(), op);
            // Name and library are filled in so that the ordinary checks would pass; what holds
            // the save back can then only be the failed read.
            unread.NameEdit()->setText(QStringLiteral("Guessed"));
            unread.Libraries()->SetCheckedLibs({Library(nvr, "Staff")});
            SimControl::ClearCallLog();
            // Calling the slot directly goes round the disabled button, so the slot itself must
            // refuse too. Neither a modify nor an add may show up in the log.
            QMetaObject::invokeMethod(&unread, "on_btnOK_clicked");
            QVERIFY2(unread.result() != int(QDialog::Accepted), op);
            for (const auto& call : SimControl::CallLog())
                QVERIFY2(call.strOp != "FaceModifyTaskInfo" && call.strOp != "FaceAddTaskInfo", op);
        }
        QCOMPARE(svc()->FaceGetTaskList(0, 25, cam4, tasks), 0);
        QCOMPARE(int(tasks.size()), 1);
        QCOMPARE(QString::fromStdString(tasks.front().strTaskName), QStringLiteral("Lift lobby"));
    }

    // Two tasks to two cameras: four adds; one refused is only counted.
    void copyWithOneFailure()
    {
        Watch watch;
        const long long cam1 = Camera("NVR Building A", 1);
        // The camera starts with one task, "Entrance blacklist", so this one makes the two that
        // are copied.
        CFaceTaskInfo second = Task("Second", Library(nvr, "Staff"));
        QCOMPARE(svc()->FaceAddTaskInfo(cam1, second), 0);
        std::list<CFaceTaskInfo> tasks;
        QCOMPARE(svc()->FaceGetTaskList(0, 25, cam1, tasks), 0);
        QList<COMMON_ID> ids;
        for (const CFaceTaskInfo& t : tasks)
            ids << t.lTaskId;
        QCOMPARE(ids.size(), 2);

        FaceConfigCopyTo dlg(cam1, ids, nullptr);
        dlg.show();
        QVERIFY(QTest::qWaitFor([&] { return !dlg.Panel()->IsRefreshPending() && dlg.Panel()->GetModel()->rowCount() > 0; }, 5000));
        QList<TreeItem*> all;
        dlg.Panel()->GetModel()->GetChildItems(nullptr, all);
        QList<qint64> offered;
        for (TreeItem* item : all)
            if (item->bean.nodeType == TREE_NODE_CHANNEL)
                offered << TreeModel::IdOf(item->bean.id);
        // The source camera is not offered as a target, and neither are the cameras of other
        // devices, though the task tab's tree lists them.
        QCOMPARE(offered, (QList<qint64>{Camera("NVR Building A", 3), Camera("NVR Building A", 4)}));

        QMetaObject::invokeMethod(&dlg, "on_btnOK_clicked");
        QVERIFY(watch.Noted("Please select at least one channel."));
        QVERIFY(dlg.isVisible());
        dlg.Panel()->SetCheckedList(offered, TREE_NODE_CHANNEL);
        // One of the 2 x 2 adds is refused, which gives 3 succeeded and 1 failed. The others must
        // still be carried out, and the dialog closes as accepted all the same.
        SimControl::FailNext("FaceAddTaskInfo", SVC_ERR_CREATE_MONITORING_TASK_FAILED);
        QMetaObject::invokeMethod(&dlg, "on_btnOK_clicked");
        QVERIFY(watch.Noted("Result: 3 succeeded, 1 failed."));
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        // Counts what really arrived on the two targets, which start without tasks in a fresh
        // service: one camera ends with two tasks and the other with one, whichever add was
        // refused.
        int copies = 0;
        for (qint64 chn : offered) {
            std::list<CFaceTaskInfo> got;
            SVC_VERIFY(svc()->FaceGetTaskList(0, 25, chn, got));
            copies += int(got.size());
        }
        QCOMPARE(copies, 3);
    }
};

// The classes with Q_OBJECT are defined in this .cpp, so their generated meta-object code is
// included at the very end, where the definitions it needs are known.
CORVANE_TEST(TestFacePage)
CORVANE_TEST(TestFaceLibraryTree)
CORVANE_TEST(TestFaceTasks)

#include "tst_face.moc"
