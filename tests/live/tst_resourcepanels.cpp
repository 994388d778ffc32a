#include "testcodes.h"
#include "livetest.h"
#include "testenv.h"
#include "testmain.h"
#include "testwait.h"

#include "widgets/pop_info.h"
#include "framework/mymessagbox.h"
#include "framework/searchedit.h"
#include "framework/treeviewex.h"
#include "shared/addchanneldialog.h"
#include "shared/channelcollectdialog.h"
#include "shared/collect_panel.h"
#include "live/history_panel.h"
#include "shared/patrol_panel.h"
#include "shared/view_panel.h"

#include "ServiceManager.h"
#include "SimControl.h"
#include "SvcEvents.h"
#include "SvcResult.h"

#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>

#include <functional>

using namespace LiveTest;

namespace {

using PanelMaker = std::function<QWidget*()>;

// A device the site does not have: picker nodes of its channels stand apart
// from the site's own.
const long long kNoSuchDevice = 9999;

CServiceManager* favSvc()
{
    return CServiceManager::GetInstance();
}

long long FavRoot()
{
    long long root = -1;
    return favSvc()->GetCollectRoot(root) == SVC_OK ? root : -1;
}

// A favourites folder made through the service.
long long AddFavFolder(long long lParent, const QString& strName)
{
    COrgBean org;
    org.lParentId = lParent;
    org.nOrgType = 3;
    org.strOrgName = strName.toStdString();
    return favSvc()->AddOrgInfo(org) == SVC_OK ? org.lOrgId : -1;
}

QStringList FolderNames(long long lParent)
{
    std::list<COrgBean> subs;
    if (const int rc = favSvc()->OrgGetSubOrgList(lParent, subs, 3); rc != 0)
        QTest::qFail(qPrintable(QStringLiteral("OrgGetSubOrgList answered %1").arg(rc)), __FILE__, __LINE__);
    QStringList names;
    for (const COrgBean& o : subs)
        names << QString::fromStdString(o.strOrgName);
    return names;
}

int CallsTo(const char* szOp)
{
    int n = 0;
    for (const SimControl::CallRecord& r : SimControl::CallLog())
        n += r.strOp == szOp ? 1 : 0;
    return n;
}

// The live page's favourites panel, shown, and the texts it pops up.
struct Favourites
{
    Favourites()
    {
        panel.SetModuleType(1);
        panel.resize(300, 500);
        panel.show();
        QObject::connect(PopInfo::GetInstance(), &PopInfo::already_show_msg, &panel,
                         [this](PopMsg& msg) { popped << msg.strText; });
    }
    TreeItem* Node(long long lId) const { return FindNode(panel.GetModel()->Root(), TREE_NODE_FOLDER, lId); }
    QModelIndex Index(long long lId) const { return panel.GetModel()->IndexOf(Node(lId)); }
    void Press(int nButton, long long lId)
    {
        QModelIndex index = Index(lId);
        panel.OnLeftButtonClieck(nButton, index);
    }
    // Lets the events of folders made before the panel arrive and their
    // rebuild run, so a test starts from a quiet panel.
    void Settle()
    {
        QVERIFY(SimControl::WaitIdle(15000));
        QCoreApplication::processEvents();
        QTRY_VERIFY(!panel.RefreshHeld());
    }
    bool Editing() const
    {
        for (QLineEdit* edit : panel.GetTreeView()->viewport()->findChildren<QLineEdit*>())
            if (edit->isVisible())
                return true;
        return false;
    }

    CollectPanel panel;
    QStringList popped;
};

} // namespace
Q_DECLARE_METATYPE(PanelMaker)

class TestResourcePanels : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        PopInfo::GetInstance()->SetIntervalForTest(1);
        PopInfo::GetInstance()->pMainFrame = &m_host;
    }
    void cleanupTestCase()
    {
        PopInfo::GetInstance()->pMainFrame = nullptr;
    }
    void init()
    {
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
        SimControl::ClearCallLog();
    }
    void cleanup()
    {
        MyMessagBox::SetTestResponder(nullptr);
    }

    // New Folder names the folder after the first free number and opens it
    // for editing; ten folders named 1 to 10 do not give 10 again.
    void newFolderTakesTheFirstFreeNumber()
    {
        const long long root = FavRoot();
        QVERIFY(root > 0);
        {
            Favourites fav;
            for (int i = 0; i < 3; ++i) {
                fav.Press(0, root);
                QVERIFY(fav.Editing());
                QVERIFY(fav.panel.RefreshHeld());
            }
            QCOMPARE(FolderNames(root), (QStringList{"My Favorites1", "My Favorites2", "My Favorites3"}));
        }
        const long long only2 = AddFavFolder(root, QStringLiteral("Only two"));
        QVERIFY(AddFavFolder(only2, QStringLiteral("My Favorites2")) > 0);
        const long long ten = AddFavFolder(root, QStringLiteral("Ten"));
        for (int i = 1; i <= 10; ++i)
            QVERIFY(AddFavFolder(ten, QStringLiteral("My Favorites%1").arg(i)) > 0);
        Favourites fav;
        fav.Press(0, only2);
        fav.Press(0, ten);
        QVERIFY(FolderNames(only2).contains(QStringLiteral("My Favorites1")));
        QVERIFY(FolderNames(ten).contains(QStringLiteral("My Favorites11")));
    }

    // Folders nest ten deep with the root: New Folder on the tenth level
    // is refused before the service is asked, and the service refuses too.
    void foldersNestTenLevels()
    {
        long long parent = FavRoot();
        for (int level = 2; level <= 9; ++level)
            parent = AddFavFolder(parent, QStringLiteral("Level %1").arg(level));
        QVERIFY(parent > 0);
        Favourites fav;
        fav.Press(0, parent);
        const QStringList made = FolderNames(parent);
        QCOMPARE(made.size(), 1);
        std::list<COrgBean> subs;
        SVC_VERIFY(favSvc()->OrgGetSubOrgList(parent, subs, 3));
        const long long tenth = subs.front().lOrgId;
        SimControl::ClearCallLog();
        fav.Press(0, tenth);
        QCOMPARE(CallsTo("AddOrgInfo"), 0);
        QTRY_VERIFY(fav.popped.contains(QStringLiteral("The level of folders reached the upper limit.")));
        QCOMPARE(AddFavFolder(tenth, QStringLiteral("Too deep")), -1LL);
    }

    // Committed names: cut to 42, never empty, unique among sibling folders
    // only; an unchanged name asks nothing. Only sub-folders are edited.
    void renameChecksTheName_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("message");
        const QString fifty = QString(50, QLatin1Char('n'));
        QTest::newRow("50 characters") << fifty << fifty.left(42) << QString();
        QTest::newRow("empty") << QString() << QStringLiteral("Yard") << QStringLiteral("The name cannot be empty.");
        QTest::newRow("a sibling folder's") << QStringLiteral("Gate") << QStringLiteral("Yard")
                                            << QStringLiteral("The folder already exists. Please try another one.");
        QTest::newRow("a folder's elsewhere") << QStringLiteral("Inner") << QStringLiteral("Inner") << QString();
        QTest::newRow("unchanged") << QStringLiteral("Yard") << QStringLiteral("Yard") << QString();
    }
    void renameChecksTheName()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QFETCH(QString, message);
        const long long root = FavRoot();
        const long long yard = AddFavFolder(root, QStringLiteral("Yard"));
        AddFavFolder(root, QStringLiteral("Gate"));
        AddFavFolder(AddFavFolder(root, QStringLiteral("Other")), QStringLiteral("Inner"));
        Favourites fav;
        SimControl::ClearCallLog();
        fav.panel.GetModel()->setData(fav.Index(yard), typed, Qt::EditRole);
        COrgBean org;
        QCOMPARE(favSvc()->OrgGetLogicOrgBean(yard, org), 0);
        QCOMPARE(QString::fromStdString(org.strOrgName), stored);
        if (typed == stored && message.isEmpty())
            QCOMPARE(CallsTo("ModifyOrgInfo"), typed == QStringLiteral("Yard") ? 0 : 1);
        if (!message.isEmpty())
            QTRY_VERIFY(fav.popped.contains(message));
        QTRY_VERIFY(!fav.panel.RefreshHeld());
        // The top node is no folder of the operator's: its name stays.
        SimControl::ClearCallLog();
        fav.panel.GetModel()->setData(fav.Index(root), QStringLiteral("Mine"), Qt::EditRole);
        QCOMPARE(CallsTo("OrgGetLogicOrgBean") + CallsTo("ModifyOrgInfo"), 0);
    }

    // One Delete on a checkable panel with a folder and all its sub-folders
    // checked: the leaves go (with their channels), the folders holding
    // folders stay with one message each: the folder and the top node,
    // checked with all below it.
    // Nested folders and their channels come in one answer however many
    // folders there are, each node under its own folder.
    void rebuildReadsTheTreeInOneAnswer()
    {
        const long long root = FavRoot();
        const long long outer = AddFavFolder(root, QStringLiteral("Outer"));
        const long long inner = AddFavFolder(outer, QStringLiteral("Inner"));
        const long long deep = AddFavFolder(inner, QStringLiteral("Deep"));
        const long long side = AddFavFolder(root, QStringLiteral("Side"));
        QCOMPARE(favSvc()->AvAddChnsByOrg(deep, QSet<long long>{Chn(kDome), Chn(kNvrA)}), 0);
        QCOMPARE(favSvc()->AvAddChnsByOrg(side, QSet<long long>{Chn(kDome)}), 0);
        Favourites fav;
        fav.Settle();
        SimControl::ClearCallLog();
        fav.panel.ResetModel();
        QCOMPARE(int(SimControl::CallLog().size()), 2);
        QCOMPARE(CallsTo("OrgGetLogicTree"), 1);
        QCOMPARE(fav.Node(deep)->GetParent(), fav.Node(inner));
        QCOMPARE(fav.Node(inner)->GetParent(), fav.Node(outer));
        QCOMPARE(fav.Node(outer)->GetParent(), fav.Node(root));
        QCOMPARE(fav.Node(side)->GetParent(), fav.Node(root));
        QSet<qint64> inDeep, inSide;
        for (const TreeItem* c : fav.Node(deep)->children)
            inDeep << TreeModel::IdOf(c->bean.id);
        for (const TreeItem* c : fav.Node(side)->children)
            inSide << TreeModel::IdOf(c->bean.id);
        QCOMPARE(inDeep, (QSet<qint64>{Chn(kDome), Chn(kNvrA)}));
        QCOMPARE(inSide, QSet<qint64>{Chn(kDome)});
        QCOMPARE(fav.Node(outer)->ChildCount(), 1);
    }

    void deleteKeepsFoldersThatHoldFolders()
    {
        const long long root = FavRoot();
        const long long outer = AddFavFolder(root, QStringLiteral("Outer"));
        const long long left = AddFavFolder(outer, QStringLiteral("Left"));
        const long long right = AddFavFolder(outer, QStringLiteral("Right"));
        QCOMPARE(favSvc()->AvAddChnsByOrg(left, QSet<long long>{Chn(kDome)}), 0);
        Favourites fav;
        fav.panel.SetCheckable(true);
        fav.panel.ResetModel();
        for (long long folder : {outer, left, right})
            fav.panel.GetModel()->setData(fav.Index(folder), Qt::Checked, Qt::CheckStateRole);
        int asked = 0;
        MyMessagBox::SetTestResponder([&asked](MyMessagBox*) {
            ++asked;
            return 1;
        });
        fav.panel.OnMutiDeleteCollection();
        QCOMPARE(asked, 1);
        QCOMPARE(FolderNames(outer), QStringList());
        QCOMPARE(FolderNames(root), QStringList{"Outer"});
        // Counted once the notification has shown everything queued.
        const QString kept = QStringLiteral("The organization contains other organization(s) and cannot be deleted.");
        QTRY_VERIFY(!fav.popped.isEmpty());
        QTRY_VERIFY(PopInfo::GetInstance()->isHidden());
        QCOMPARE(fav.popped.count(kept), 2);
        // The service itself keeps the root and folders holding folders.
        QVERIFY(favSvc()->BatchDeleteOrgInfo({root}) != SVC_OK);
        AddFavFolder(outer, QStringLiteral("Again"));
        QVERIFY(favSvc()->BatchDeleteOrgInfo({outer}) != SVC_OK);
    }

    // Events while shown: a burst gives one rebuild; while hidden none, and
    // showing rebuilds. An editor closed without a commit lets events in.
    void eventsRebuildOncePerBurst()
    {
        Favourites fav;
        QTRY_VERIFY(!fav.panel.RefreshHeld());
        SimControl::ClearCallLog();
        for (int i = 0; i < 10; ++i)
            SimControl::RaiseEvent(EVENT_GROUP_DEVICE, CEventBean(i % 2 ? SVC_EVENT_ORGS_CHANGED : SVC_EVENT_CHANNELS_CHANGED, 0, 0, 0));
        QTRY_VERIFY(CallsTo("GetCollectRoot") >= 1);
        QVERIFY(SimControl::WaitIdle(15000));
        QVERIFY(TestWait::TimersArmedBefore(500)); // the panel's coalescing delay
        QCOMPARE(CallsTo("GetCollectRoot"), 1);

        fav.panel.hide();
        SimControl::ClearCallLog();
        SimControl::RaiseEvent(EVENT_GROUP_DEVICE, CEventBean(SVC_EVENT_ORGS_CHANGED, 0, 0, 0));
        QVERIFY(SimControl::WaitIdle(15000));
        QVERIFY(TestWait::TimersArmedBefore(500));
        QCOMPARE(CallsTo("GetCollectRoot"), 0);
        fav.panel.show();
        QCOMPARE(CallsTo("GetCollectRoot"), 1);

        const long long yard = AddFavFolder(FavRoot(), QStringLiteral("Yard"));
        QTRY_VERIFY(fav.Node(yard));
        QTRY_VERIFY(!fav.panel.RefreshHeld());
        fav.Press(1, yard);
        QVERIFY(fav.Editing());
        QVERIFY(fav.panel.RefreshHeld());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!fav.panel.RefreshHeld());
        // A failed root read empties the tree and lets later events in.
        SimControl::FailNext("GetCollectRoot", SVC_ERR_DB_OPERATION_FAILED);
        fav.panel.ResetModel();
        QCOMPARE(fav.panel.GetModel()->Root()->ChildCount(), 0);
        QVERIFY(!fav.panel.RefreshHeld());
    }

    // A read that fails while the tree is built is said: a folder is never
    // shown empty because its listing could not be read.
    void failedReadsAreSaid_data()
    {
        QTest::addColumn<QString>("op");
        QTest::newRow("root") << QStringLiteral("GetCollectRoot");
        QTest::newRow("folders and channels") << QStringLiteral("OrgGetLogicTree");
    }
    void failedReadsAreSaid()
    {
        QFETCH(QString, op);
        const long long yard = AddFavFolder(FavRoot(), QStringLiteral("Yard"));
        Favourites fav;
        QTRY_VERIFY(fav.Node(yard));
        fav.Settle();
        fav.popped.clear();
        SimControl::FailNext(op.toStdString(), SVC_ERR_DB_OPERATION_FAILED);
        fav.panel.ResetModel();
        QTRY_COMPARE(fav.popped, QStringList{QStringLiteral("Failed to operate database.")});
        QVERIFY(!fav.panel.RefreshHeld());
        // The next rebuild reads everything again.
        fav.panel.ResetModel();
        QVERIFY(fav.Node(yard));
    }

    // A view the user asks for and that cannot be read says why and plays
    // nothing; one a running plan switches to is skipped without a word.
    void aViewThatCannotBeReadIsSaidWhenAskedFor()
    {
        ViewPanel views;
        QStringList popped;
        connect(PopInfo::GetInstance(), &PopInfo::already_show_msg, &views,
                [&popped](PopMsg& msg) { popped << msg.strText; });
        QSignalSpy played(&views, &ViewPanel::play_view);
        SimControl::FailNext("ViewGetElement", SVC_ERR_DB_OPERATION_FAILED);
        views.PlayView(1);
        QTRY_COMPARE(popped, QStringList{QStringLiteral("Failed to operate database.")});
        QCOMPARE(played.count(), 0);
        popped.clear();
        SimControl::FailNext("ViewGetElement", SVC_ERR_DB_OPERATION_FAILED);
        views.PlayView(1, ViewPanel::OnReadFailure::Quiet);
        QVERIFY(SimControl::WaitIdle(15000));
        QCoreApplication::processEvents();
        QVERIFY(popped.isEmpty());
        QCOMPARE(played.count(), 0);
    }

    // The picker hands over 1 to 1024 channels (repeats counted); the panel
    // adds each channel once.
    void pickerTakesUpTo1024Channels_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("1024") << 1024 << true;
        QTest::newRow("1025") << 1025 << false;
    }
    void pickerTakesUpTo1024Channels()
    {
        QFETCH(int, count);
        QFETCH(bool, accepted);
        AddChannelDialog dialog(FavRoot(), 1);
        TreeModel* model = dialog.ChannelTree()->GetModel();
        QList<qint64> ids;
        for (int i = 0; i < count; ++i) {
            TreeItem node(nullptr);
            node.bean.id = QVariant(qlonglong(Chn(kNoSuchDevice, 1 + (i % 2))));
            node.bean.nodeType = TREE_NODE_CHANNEL;
            node.bean.name = QStringLiteral("c%1").arg(i);
            model->AddItem(node, nullptr);
        }
        ids << Chn(kNoSuchDevice, 1) << Chn(kNoSuchDevice, 2);
        model->SetCheckedIdList(ids, TREE_NODE_CHANNEL);
        QList<CHN_ID> handed;
        connect(&dialog, &AddChannelDialog::add_channels, this,
                [&handed](ORG_ID, QList<CHN_ID>& list) { handed = list; });
        QStringList popped;
        connect(PopInfo::GetInstance(), &PopInfo::already_show_msg, &dialog, [&popped](PopMsg& m) { popped << m.strText; });
        dialog.show();
        QMetaObject::invokeMethod(dialog.OkButton(), "click");
        QCOMPARE(handed.size(), accepted ? count : 0);
        QCOMPARE(dialog.result(), accepted ? int(QDialog::Accepted) : int(QDialog::Rejected));
        if (!accepted)
            QTRY_VERIFY(popped.contains(QStringLiteral("Up to 1024 channels are allowed.")));
        CollectPanel panel;
        QList<CHN_ID> repeated{Chn(kDome), Chn(kNvrA), Chn(kDome)};
        panel.OnMultiAddChns(FavRoot(), repeated);
        std::list<CChannelBean> held;
        QCOMPARE(favSvc()->OrgGetLogicChnList(FavRoot(), CHN_TYPE_VIDEO, 1, held), 0);
        QCOMPARE(int(held.size()), 2);
    }

    // "Select Favorites": OK adds the channel to the current folder, or to
    // the folder of the current channel, and closes with 1 either way.
    void addToFavouritesUsesTheCurrentFolder()
    {
        const long long root = FavRoot();
        const long long yard = AddFavFolder(root, QStringLiteral("Yard"));
        QCOMPARE(favSvc()->AvAddChnsByOrg(yard, QSet<long long>{Chn(kDome)}), 0);
        auto heldBy = [](long long folder) {
            std::list<CChannelBean> held;
            if (const int rc = favSvc()->OrgGetLogicChnList(folder, CHN_TYPE_VIDEO, 1, held); rc != 0)
                QTest::qFail(qPrintable(QStringLiteral("OrgGetLogicChnList answered %1").arg(rc)), __FILE__, __LINE__);
            QList<long long> ids;
            for (const CChannelBean& c : held)
                ids << c.lChnId;
            return ids;
        };
        {
            ChannelCollectDialog dialog(Chn(kNvrA, 1), 1);
            dialog.show();
            QMetaObject::invokeMethod(dialog.OkButton(), "click");
            QCOMPARE(dialog.result(), 1);
            QCOMPARE(heldBy(yard), QList<long long>{Chn(kDome)});
            QCOMPARE(heldBy(root), QList<long long>());
        }
        ChannelCollectDialog dialog(Chn(kNvrA, 1), 1);
        dialog.show();
        CollectPanel* panel = dialog.Panel();
        QVERIFY(panel->GetModel()->SetCurItem(QVariant(qlonglong(Chn(kDome))), TREE_NODE_CHANNEL));
        QMetaObject::invokeMethod(dialog.OkButton(), "click");
        QCOMPARE(dialog.result(), 1);
        QCOMPARE(heldBy(yard), (QList<long long>{Chn(kDome), Chn(kNvrA, 1)}));
    }

    // A panel going away leaves its keyword box's other watchers connected:
    // the style sheet drops the box from its caches, and the next skin change
    // does not polish a freed widget.
    void aPanelGoneLeavesNoKeywordBoxInTheSkin_data()
    {
        QTest::addColumn<PanelMaker>("make");
        QTest::newRow("favourites") << PanelMaker([] { return new CollectPanel; });
        QTest::newRow("sequence resources") << PanelMaker([] { return new PatrolPanel; });
        QTest::newRow("views") << PanelMaker([] { return new ViewPanel; });
        QTest::newRow("history") << PanelMaker([] { return new HistoryPanel; });
    }
    void aPanelGoneLeavesNoKeywordBoxInTheSkin()
    {
        QFETCH(PanelMaker, make);
        const QString sheet = qApp->styleSheet();
        qApp->setStyleSheet(QStringLiteral("QWidget#oSearchEdit { background: #102030; }"));
        QWidget* panel = make();
        panel->show();
        QVERIFY(QTest::qWaitForWindowExposed(panel));
        auto* search = panel->findChild<SearchEdit*>();
        QVERIFY(search);
        bool heard = false;
        connect(search, &QObject::destroyed, this, [&heard] { heard = true; });
        delete panel;
        QVERIFY(heard);
        qApp->setStyleSheet(QStringLiteral("QWidget#oSearchEdit { background: #302010; }"));
        qApp->setStyleSheet(sheet);
    }

private:
    QWidget m_host;
};

CORVANE_TEST(TestResourcePanels)
#include "tst_resourcepanels.moc"
