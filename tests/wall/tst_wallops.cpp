// Operations of the wall page's Operation tab: a scene started as a
// background task (one at a time, a refusal said and nothing changed), the
// checked channels played into the selected window or across the wall with
// the chosen stream, and the page's tabs following the user's rights.
#include "testcodes.h"
#include "answermodal.h"
#include "testenv.h"
#include "testmain.h"
#include "walltest.h"

#include "core/txterrcode.h"
#include "video/playselectstream.h"
#include "wall/wall_form.h"
#include "wall/operate/wall_operateform.h"
#include "wall/canvas/wall_pane.h"
#include "wall/canvas/wall_scene.h"
#include "wall/canvas/wall_screen.h"
#include "wall/operate/wallarea.h"
#include "wall/operate/wallchannelpanel.h"
#include "wall/operate/wallchnpanel.h"
#include "wall/config/wallconfigform.h"
#include "widgets/custombasecombobox.h"

#include "ServiceManager.h"
#include "SimControl.h"
#include "SvcResult.h"

#include <QtTest/QtTest>
#include <QtWidgets/QTabWidget>

#include <memory>

namespace WallOpsTests {

using WallTest::Camera;
using WallTest::kLobbyWall;
using WallTest::kNvrA;

CServiceManager* svc()
{
    return CServiceManager::GetInstance();
}

long long PlayingScene()
{
    std::list<CVideoWallSceneInfo> scenes;
    if (const int rc = svc()->VideoWallGetSceneList(kLobbyWall, scenes); rc != 0)
        QTest::qFail(qPrintable(QStringLiteral("VideoWallGetSceneList answered %1").arg(rc)), __FILE__, __LINE__);
    for (const CVideoWallSceneInfo& s : scenes)
        if (s.nPlaying)
            return s.lId;
    return -1;
}

// Window number -> (channel, stream) of its panes, from the service.
QMap<int, QList<QPair<CHN_ID, int>>> StoredPanes()
{
    CVideoWallScene scene;
    if (const int rc = svc()->VideoWallGetCurScene(kLobbyWall, 0, scene); rc != 0)
        QTest::qFail(qPrintable(QStringLiteral("VideoWallGetCurScene answered %1").arg(rc)), __FILE__, __LINE__);
    QMap<int, QList<QPair<CHN_ID, int>>> panes;
    for (const CVideoWallSceneWndBean& wnd : scene.listWnd)
        for (const auto& sub : wnd.mapSubWnd)
            panes[wnd.nWndNo] << qMakePair(sub.second.lChnId, sub.second.nStream);
    return panes;
}

class TestWallOperations : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<WallTest::PopCapture> m_pops;
    std::unique_ptr<WallOperateForm> m_tab;

    WallScreen* Window(int nNumber) const
    {
        for (WallScreen* s : m_tab->GetCanvas()->GetScreens())
            if (s->GetWndRecord().nWndNo == nNumber)
                return s;
        return nullptr;
    }

    // The channel tree of the tab with these cameras checked.
    DevicePanel* CheckCameras(const QList<CHN_ID>& listChn)
    {
        WallChannelPanel* tree = m_tab->GetChannelPage()->GetChannelPanel();
        WallTest::WaitFor([tree] { return !tree->IsRefreshPending() && tree->GetModel()->rowCount() > 0; });
        tree->SetCheckedList(QList<qint64>(listChn.begin(), listChn.end()), 3);
        return tree;
    }

    static QList<CHN_ID> Checked(DevicePanel* pTree)
    {
        QList<CHN_ID> listChn;
        pTree->GetCheckedChnList(listChn, false);
        return listChn;
    }

    static void AnswerStream(int nIndex)
    {
        AnswerModal<PlaySelectStream>([nIndex](PlaySelectStream* dlg) {
            if (nIndex < 0) {
                dlg->on_btnCancel_clicked();
                return;
            }
            dlg->StreamCombo()->setCurrentIndex(nIndex);
            dlg->on_btnOK_clicked();
        });
    }

private slots:
    void init()
    {
        SimControl::ClearFaults();
        SimControl::ClearPermissionOverrides();
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
        m_pops.reset(new WallTest::PopCapture);
        m_tab.reset(new WallOperateForm);
        m_tab->resize(1200, 720);
        m_tab->show();
        m_tab->InitPage();
        QCOMPARE(m_tab->GetCanvas()->GetWallInfo().lWallId, kLobbyWall);
    }
    void cleanup()
    {
        SimControl::ClearFaults();
        SimControl::ClearPermissionOverrides();
        QTRY_VERIFY(!m_tab->IsTaskRunning());
        QTRY_VERIFY(!m_tab->GetCanvas()->IsTaskRunning());
        m_tab.reset();
        m_pops.reset();
    }

    // The switch runs off the GUI thread; a second request while it runs
    // is refused, and a refused switch is said and leaves the wall as it was.
    void scenesSwitchAsABackgroundTask()
    {
        std::list<CVideoWallSceneInfo> scenes;
        QCOMPARE(svc()->VideoWallGetSceneList(kLobbyWall, scenes), 0);
        QVERIFY(scenes.size() >= 2);
        const long long first = scenes.front().lId;
        const long long last = scenes.back().lId;
        QCOMPARE(PlayingScene(), first);

        SimControl::Delay("VideoWallEnableScene", 300);
        m_tab->OnSwitchscene(last);
        QVERIFY(m_tab->IsTaskRunning());
        m_tab->OnSwitchscene(first);
        QTRY_VERIFY(!m_tab->IsTaskRunning());
        QCOMPARE(PlayingScene(), last);
        CVideoWallScene shown;
        SVC_VERIFY(svc()->VideoWallGetCurScene(kLobbyWall, 0, shown));
        QCOMPARE(m_tab->GetCanvas()->GetScreens().size(), int(shown.listWnd.size()));
        SimControl::ClearFaults();

        SimControl::FailNext("VideoWallEnableScene", SVC_ERR_DB_OPERATION_FAILED);
        m_tab->OnSwitchscene(first);
        QTRY_VERIFY(!m_tab->IsTaskRunning());
        QVERIFY(m_pops->Popped(TxtErrCode::GetInstance()->GetErrText(SVC_ERR_DB_OPERATION_FAILED)));
        QCOMPARE(PlayingScene(), last);
        QCOMPARE(m_tab->GetCanvas()->GetScreens().size(), int(shown.listWnd.size()));
    }

    // Without a window nothing plays and the checks stay; with one, the
    // stream chosen is played into that window only, or on across the
    // windows numbered after it; a cancelled stream choice plays nothing.
    void checkedChannelsPlayOnAWindowOrAcrossTheWall()
    {
        const QMap<int, QList<QPair<CHN_ID, int>>> before = StoredPanes();
        QVERIFY(before.size() >= 2);
        const int firstPanes = before.value(1).size();
        QList<CHN_ID> cameras;
        for (int i = 0; i < firstPanes + 1; ++i)
            cameras << Camera(kNvrA, 5 + i);

        DevicePanel* tree = CheckCameras(cameras);
        QCOMPARE(Checked(tree).size(), cameras.size());
        m_tab->OnPlayToSelScreen();
        QVERIFY(m_pops->Popped(QStringLiteral("Please select a window.")));
        QCOMPARE(Checked(tree).size(), cameras.size());
        QCOMPARE(StoredPanes(), before);

        WallScreen* first = Window(1);
        QVERIFY(first);
        first->onPaneSelected(first->GetPanes().first(), false);
        QCOMPARE(m_tab->GetWallArea()->GetSelPane(), first->GetPanes().first());
        AnswerStream(-1);
        m_tab->OnPlayToSelScreen();
        QCOMPARE(StoredPanes(), before);
        QCOMPARE(Checked(tree).size(), cameras.size());

        // One window: the channel past its last pane is not played.
        AnswerStream(1);
        m_tab->OnPlayToSelScreen();
        QTRY_COMPARE(StoredPanes().value(1).last(), qMakePair(cameras.at(firstPanes - 1), 1));
        QTRY_VERIFY(!m_tab->GetCanvas()->IsTaskRunning());
        QMap<int, QList<QPair<CHN_ID, int>>> after = StoredPanes();
        for (int i = 0; i < firstPanes; ++i)
            QCOMPARE(after.value(1).at(i), qMakePair(cameras.at(i), 1));
        for (int n : before.keys())
            if (n != 1)
                QCOMPARE(after.value(n), before.value(n));
        QVERIFY(Checked(tree).isEmpty());

        // The wall: the last channel goes on into the second window.
        CheckCameras(cameras);
        AnswerStream(2);
        m_tab->OnPlayToWall();
        QTRY_COMPARE(StoredPanes().value(2).first().first, cameras.last());
        QTRY_VERIFY(!m_tab->GetCanvas()->IsTaskRunning());
        after = StoredPanes();
        QCOMPARE(after.value(1).first(), qMakePair(cameras.first(), 2));
        QCOMPARE(after.value(2).first(), qMakePair(cameras.last(), 2));
        QCOMPARE(after.value(2).mid(1), before.value(2).mid(1));
        QVERIFY(Checked(tree).isEmpty());
    }
};

// The page: "Operation" for everyone, "Screen Control" with the right to
// set walls up; each login rebuilds the tabs.
class TestWallPage : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { SimControl::ClearPermissionOverrides(); }

    void theTabsFollowTheRightToSetWallsUp()
    {
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
        WallForm page;
        QCOMPARE(page.Tabs()->count(), 0);
        SimControl::SetPermissionOverride(USER_PERM_CONFIG_WALL, false);
        page.InitPage();
        QCOMPARE(page.Tabs()->count(), 1);
        QCOMPARE(page.Tabs()->tabText(0), QStringLiteral("Operation"));
        QCOMPARE(page.Tabs()->widget(0), static_cast<QWidget*>(page.OperateForm()));
        QVERIFY(page.OperateForm()->GetWallArea()->GetWallCount() > 0);

        for (int login = 0; login < 2; ++login) {
            SimControl::SetPermissionOverride(USER_PERM_CONFIG_WALL, true);
            page.InitPage();
            QCOMPARE(page.Tabs()->count(), 2);
            QCOMPARE(page.Tabs()->tabText(1), QStringLiteral("Screen Control"));
            QCOMPARE(page.Tabs()->widget(1), static_cast<QWidget*>(page.ConfigForm()));
            QCOMPARE(page.Tabs()->currentIndex(), 0);
        }
        SimControl::SetPermissionOverride(USER_PERM_CONFIG_WALL, false);
        page.InitPage();
        QCOMPARE(page.Tabs()->count(), 1);
    }
};

} // namespace WallOpsTests

using WallOpsTests::TestWallOperations;
using WallOpsTests::TestWallPage;
CORVANE_TEST(TestWallOperations)
CORVANE_TEST(TestWallPage)
#include "tst_wallops.moc"
