#include "testcodes.h"
#include "livetest.h"
#include "testenv.h"
#include "testmain.h"
#include "testwait.h"
#include "tabwalk.h"

#include "widgets/videoctrlpanelbtn.h"
#include "framework/mymessagbox.h"
#include "core/txterrcode.h"
#include "widgets/pop_info.h"
#include "framework/pageparts.h"
#include "framework/sidebar.h"
#include "framework/sidebaritem.h"
#include "framework/treeviewex.h"
#include "live/history_panel.h"
#include "live/viewplan_panel.h"
#include "shared/collect_panel.h"
#include "shared/patrol_panel.h"
#include "live/liveplayctrl.h"
#include "live/livevideochnpanel.h"
#include "shared/view_panel.h"
#include "live/viewsavedlg.h"
#include "ptz/videoptzfixed.h"
#include "video/playctrllayout.h"
#include "widgets/customedit.h"
#include "widgets/custombtn.h"

#include "CommonUtil.h"
#include "ServiceManager.h"
#include "SimControl.h"
#include "SvcResult.h"
#include "beans/Config.h"

#include <QtCore/QFile>
#include <QtCore/QSettings>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QStackedWidget>

#include <climits>

using namespace LiveTest;

namespace {

CServiceManager* pageSvc()
{
    return CServiceManager::GetInstance();
}

QString ConfigIni()
{
    return CCommonUtil::GetDefaultDataPath() + QStringLiteral("config.ini");
}

void Relogin(const std::string& user)
{
    SVC_VERIFY(pageSvc()->SessionLogout());
    QCOMPARE(TestEnv::Login(user), 0);
}

bool Marked(LiveForm* form, CHN_ID id)
{
    TreeModel* model = form->GetChannelPanel()->GetModel();
    TreeItem* node = FindNode(model->Root(), TREE_NODE_CHANNEL, id);
    return node && model->IndexOf(node).data(Qt::UserRole + 1).toBool();
}

template <class T, class F>
void WhenPageModal(F fn)
{
    QTimer::singleShot(0, [fn] {
        QTRY_VERIFY(qobject_cast<T*>(QApplication::activeModalWidget()));
        fn(qobject_cast<T*>(QApplication::activeModalWidget()));
    });
}

} // namespace

// The live page: its panels and windows, the register of playing channels
// across pages, the commands on the whole page, and the PTZ display mode.
class TestLivePage : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
        QFile::remove(ConfigIni());
    }

    void categoryBarOffersTheLivePanels()
    {
        Page page(0);
        Sidebar* bar = page.form->GetSidebar();
        auto visible = [bar](SIDEBAR_BTN_E c) { return bar->Entries().value(c).visible; };
        page.form->InitPage();
        QVERIFY(visible(SIDEBAR_BTN_VIDEO_CHANNEL));
        QVERIFY(visible(SIDEBAR_BTN_VIEW));
        QVERIFY(visible(SIDEBAR_BTN_SEQUENCE_RESOURCE));
        QVERIFY(!visible(SIDEBAR_BTN_HISTORY));
        QVERIFY(!visible(SIDEBAR_BTN_VIEW_SEQUENCE));
        QCOMPARE(page.form->GetStack()->currentWidget(), static_cast<QWidget*>(page.form->GetChannelPanel()));
        bar->SetCurItem(SIDEBAR_BTN_VIEW);
        QCOMPARE(page.form->GetStack()->currentWidget(), static_cast<QWidget*>(page.form->GetViewPanel()));
        // The operator edits neither views nor sequence resources.
        Relogin("operator");
        page.form->InitPage();
        QVERIFY(!page.form->GetViewPanel()->OperateButtonsShown());
    }

    // A camera in two windows on two live pages stays marked until both
    // stop; the trees repaint once when it starts and once when it stops.
    void oneCameraOnTwoPages()
    {
        Page first(0);
        Page second(2);
        const CHN_ID cam = Chn(kCounter);
        const int repaints = LiveVideoChnPanel::RepaintCount();
        first.form->GetVideoManager()->OnPlayStream(cam, 255, 0, 0);
        second.form->GetVideoManager()->OnPlayStream(cam, 255, 0, 0);
        QTRY_VERIFY_WITH_TIMEOUT(first.Playing(0) && second.Playing(0), 10000);
        QTRY_COMPARE(LiveVideoChnPanel::GetPlayWndMap()->value(cam).size(), 2);
        QCOMPARE(LiveVideoChnPanel::RepaintCount() - repaints, 1);
        QVERIFY(Marked(first.form.get(), cam));
        QVERIFY(Marked(second.form.get(), cam));

        first.Pane(0)->StopPlay();
        QTRY_COMPARE(LiveVideoChnPanel::GetPlayWndMap()->value(cam).size(), 1);
        QVERIFY(Marked(first.form.get(), cam));
        QCOMPARE(LiveVideoChnPanel::RepaintCount() - repaints, 1);
        second.Pane(0)->StopPlay();
        QTRY_VERIFY(!LiveVideoChnPanel::GetPlayWndMap()->contains(cam));
        QVERIFY(!Marked(first.form.get(), cam));
        QCOMPARE(LiveVideoChnPanel::RepaintCount() - repaints, 2);
    }

    // From the tree to a window, and into the history, with all 64 bits of the id.
    void doubleClickedCameraPlaysAndIsRemembered()
    {
        Page page(0);
        const CHN_ID cam = Chn(kNvrA, 5);
        QVERIFY(cam > CHN_ID(INT_MAX));
        TreeModel* model = page.form->GetChannelPanel()->GetModel();
        QModelIndex index = model->IndexOf(FindNode(model->Root(), TREE_NODE_CHANNEL, cam));
        page.form->GetChannelPanel()->onTreeItemDoubleClicked(index);
        QTRY_VERIFY_WITH_TIMEOUT(page.Playing(0), 10000);
        QCOMPARE(page.Channel(0), cam);
        std::list<CHN_ID> history;
        QCOMPARE(page.form->GetHistoryList(history), 0);
        QCOMPARE(history.front(), cam);
        QCOMPARE(page.form->GetHistoryPanel()->GetModel()->Root()->children.first()->ChildCount(), 1);
    }

    // Made in steps, a part a turn: the login's history handed over before
    // the history panel is made is kept, closing or stopping a half-made
    // page is harmless, the side bar reaches a panel not made yet, and the
    // panels stand in the stack, and in the Tab order, as when the page is
    // made at once.
    void madeInStepsKeepsWhatItIsGiven()
    {
        {
            PageParts::Collect parts;
            LiveForm gone(0, nullptr, true);
            gone.AddParts(parts.Take());
            QVERIFY(gone.Step());
        }
        std::unique_ptr<LiveForm> form;
        {
            PageParts::Collect parts;
            form.reset(new LiveForm(0, nullptr, true));
            form->AddParts(parts.Take());
        }
        QVERIFY(!form->GetHistoryPanel());
        QVERIFY(!form->GetViewPlanPanel());
        std::list<CHN_ID> given{Chn(kNvrA, 5), Chn(kDome)};
        form->RecoverHistory(given);
        form->OnPageClose();
        form->StopViewPlan();
        form->GetSidebar()->SetCurItem(SIDEBAR_BTN_VIEW);
        QVERIFY(form->GetViewPanel());
        QCOMPARE(form->GetStack()->currentWidget(), static_cast<QWidget*>(form->GetViewPanel()));
        form->FinishBuilding();

        const QList<QWidget*> order{static_cast<QWidget*>(form->GetViewPanel()), static_cast<QWidget*>(form->GetPatrolPanel()),
                                    static_cast<QWidget*>(form->GetHistoryPanel()), static_cast<QWidget*>(form->GetCollectPanel()),
                                    static_cast<QWidget*>(form->GetChannelPanel()), static_cast<QWidget*>(form->GetViewPlanPanel())};
        QCOMPARE(form->GetStack()->count(), order.size());
        for (int i = 0; i < order.size(); ++i)
            QCOMPARE(form->GetStack()->widget(i), order.at(i));
        // Tab reaches whichever is shown where the tree stands.
        const QString tab = TabWalk::Follows({form->GetChannelPanel(), form->GetViewPanel(), form->GetPatrolPanel(),
                                              form->GetHistoryPanel(), form->GetCollectPanel(), form->GetViewPlanPanel()});
        QVERIFY2(tab.isEmpty(), qPrintable(tab));

        std::list<CHN_ID> history;
        QCOMPARE(form->GetHistoryList(history), 0);
        history.sort();
        given.sort();
        QCOMPARE(history, given);
        form->resize(1280, 760);
        form->show();
        form->GetStack()->setCurrentWidget(form->GetHistoryPanel());
        QCOMPARE(form->GetHistoryPanel()->GetModel()->Root()->children.first()->ChildCount(), 2);
    }

    // Event 114 switches the view of the play area it names only.
    void viewSequenceEventForItsPlayAreaOnly()
    {
        Page page(3);
        std::list<CViewBean> views;
        QCOMPARE(pageSvc()->ViewQueryElement(views, 1), 0);
        views.remove_if([](const CViewBean& v) { return v.nKind != 1; }); // the site's custom views
        const CViewBean lobby = views.front();
        SimControl::RaiseEvent(EVENT_GROUP_VIEW_PLAN_SWITCH, CEventBean(114, lobby.lId, 2, 0));
        QVERIFY(SimControl::WaitIdle(15000));
        QVERIFY(TestWait::TimersArmedBefore(0)); // the switch reached the page
        QCOMPARE(page.form->GetCurViewId(), -1LL);
        QVERIFY(page.form->GetTitleLabel()->text().isEmpty());

        SimControl::RaiseEvent(EVENT_GROUP_VIEW_PLAN_SWITCH, CEventBean(114, lobby.lId, 3, 0));
        QTRY_COMPARE(page.form->GetCurViewId(), lobby.lId);
        QCOMPARE(page.form->GetTitleLabel()->text(),
                 QStringLiteral("Current view sequence:     Current view: ") + QString::fromStdString(lobby.strName));
        QTRY_COMPARE_WITH_TIMEOUT(page.Channel(0), lobby.mapRes.at(0).lChnId, 10000);
    }

    // At login the last layout and view of the play area come back marked,
    // not played.
    void lastScreenComesBackMarked()
    {
        std::list<CViewBean> views;
        QCOMPARE(pageSvc()->ViewQueryElement(views, 1), 0);
        // The page outlives a login: what the last session left stored comes
        // back when the page is set up again with its tab open.
        Page page(0);
        QCOMPARE(pageSvc()->SetLastScreenState(0, static_cast<tagVideoLayout>(11), views.back().lId), 0);
        page.form->m_bOpened = true;
        page.form->InitPage();
        QCOMPARE(page.form->GetVideoManager()->GetCurLayout(), 11);
        QCOMPARE(page.form->GetCurViewId(), views.back().lId);
        QCOMPARE(page.form->GetViewPanel()->GetCurViewId(), views.back().lId);
        // A play would go through the window's worker, which marks nothing
        // for a request it was never given.
        QTest::qWait(200);
        QVERIFY(!page.Playing(0));

        page.form->OnPageClose();
        QCOMPARE(page.form->GetCurViewId(), -1LL);
        QCOMPARE(page.form->GetVideoManager()->GetCurLayout(), 3);
    }

    // The view on screen deleted in the view tree: the page forgets it. Custom
    // views are numbered above 2^32, so the id must reach the page whole.
    void deletedViewOnScreenIsForgotten()
    {
        Page page(0);
        std::list<CViewBean> views;
        QCOMPARE(pageSvc()->ViewQueryElement(views, 1), 0);
        views.remove_if([](const CViewBean& v) { return v.nKind != 1; });
        QVERIFY(!views.empty());
        CViewBean lobby = views.front();
        QVERIFY(lobby.lId > 0xFFFFFFFFLL);
        page.form->OnPlayView(lobby);
        QCOMPARE(page.form->GetCurViewId(), lobby.lId);

        QTRY_VERIFY(page.form->GetViewPanel());
        ViewPanel* panel = page.form->GetViewPanel();
        QVERIFY(panel->GetModel()->SetCurItem(QVariant(qlonglong(lobby.lId)), TREE_NODE_VIEW_SCENE));
        MyMessagBox::SetTestResponder([](MyMessagBox*) { return 1; });
        panel->OnDelete();
        MyMessagBox::SetTestResponder(nullptr);
        CViewBean gone;
        QCOMPARE(pageSvc()->ViewGetElement(lobby.lId, gone), int(SVC_ERR_OBJECT_NOT_FOUND));
        QCOMPARE(page.form->GetCurViewId(), -1LL);
    }

    void saveViewUnderANewNameThenOverwrite()
    {
        Page page(0);
        page.form->GetVideoManager()->OnPlayStream(Chn(kDome), 255, 0, 0);
        QTRY_VERIFY_WITH_TIMEOUT(page.Playing(0), 10000);
        WhenPageModal<ViewSaveDlg>([](ViewSaveDlg* dlg) {
            QVERIFY(!dlg->SaveButton()->isEnabled());
            dlg->NameEdit()->setText(QStringLiteral("Dome watch"));
            dlg->findChild<CustomMainBtn*>(QStringLiteral("btnOk"))->click();
        });
        page.form->onSaveAsView();
        const long long id = page.form->GetCurViewId();
        QVERIFY(id > 0);
        CViewBean stored;
        QCOMPARE(pageSvc()->ViewGetElement(id, stored), 0);
        QCOMPARE(stored.strName, std::string("Dome watch"));
        QCOMPARE(stored.nKind, 1);
        QCOMPARE(stored.mapRes.at(0).lChnId, Chn(kDome));

        // The view on screen can now be overwritten.
        page.form->GetVideoManager()->SetPaneLayout(static_cast<VIDEO_LAYOUT_E>(11));
        WhenPageModal<ViewSaveDlg>([](ViewSaveDlg* dlg) {
            QVERIFY(dlg->SaveButton()->isChecked());
            QCOMPARE(dlg->SaveButton()->text(), QStringLiteral("Save (Dome watch)"));
            dlg->findChild<CustomMainBtn*>(QStringLiteral("btnOk"))->click();
        });
        page.form->onSaveAsView();
        QCOMPARE(page.form->GetCurViewId(), id);
        QCOMPARE(pageSvc()->ViewGetElement(id, stored), 0);
        QCOMPARE(stored.nLayout, 11);
    }

    // "Start Recording All": the limit of record 3, capped at 16 and written
    // back, counts the recordings this run started; windows it leaves
    // unrecorded are said once.
    void recordAllRespectsTheLimit_data()
    {
        QTest::addColumn<int>("limit");
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("started");
        QTest::newRow("20 is written back as 16") << 20 << 16 << 3;
        QTest::newRow("0 starts nothing") << 0 << 0 << 0;
        QTest::newRow("2 of 3") << 2 << 2 << 2;
    }
    void recordAllRespectsTheLimit()
    {
        QFETCH(int, limit);
        QFETCH(int, stored);
        QFETCH(int, started);
        Pops pops;
        CRecordParam param;
        QCOMPARE(pageSvc()->GetSysConfig(3, &param), 0);
        param.nMaxRecordCount = limit;
        QCOMPARE(pageSvc()->SetSysConfig(3, &param), 0);
        Page page(0);
        std::list<CHN_ID> channels{Chn(kDome), Chn(kCounter), Chn(kNvrA, 1)};
        page.form->GetVideoManager()->OnPlayGroup(channels);
        QTRY_VERIFY_WITH_TIMEOUT(page.Playing(0) && page.Playing(1) && page.Playing(2), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(LiveVideoChnPanel::GetPlayWndMap()->size(), 3, 10000);
        SimControl::ClearCallLog();
        page.form->slotOpenAllRec();
        QCOMPARE(Calls("AvStartRecord", 0), started);
        QCOMPARE(pageSvc()->GetSysConfig(3, &param), 0);
        QCOMPARE(param.nMaxRecordCount, stored);
        const QStringList limitNote{QStringLiteral("The maximum local recording channels has been exceeded.")};
        QCOMPARE(pops.texts, started < 3 ? limitNote : QStringList());
        page.form->slotCloseAllRec();
        QCOMPARE(Calls("AvStopRecord", 0), 3);
    }

    // Without the recording settings nothing is started, and the user is
    // told why instead of seeing nothing happen.
    void recordAllWithoutItsSettingsSaysWhy()
    {
        QWidget host;
        PopInfo::GetInstance()->pMainFrame = &host;
        PopInfo::GetInstance()->SetIntervalForTest(5);
        QStringList notes;
        QObject sink;
        connect(PopInfo::GetInstance(), &PopInfo::already_show_msg, &sink, [&notes](PopMsg& m) { notes << m.strText; });
        Page page(0);
        SimControl::ClearCallLog();
        SimControl::FailNext("GetSysConfig", SVC_ERR_DB_OPERATION_FAILED);
        page.form->slotOpenAllRec();
        QTRY_VERIFY(notes.contains(TxtErrCode::GetInstance()->GetErrText(SVC_ERR_DB_OPERATION_FAILED)));
        for (const SimControl::CallRecord& r : SimControl::CallLog())
            QVERIFY2(r.strOp != "AvStartRecord" && r.strOp != "SetSysConfig", r.strOp.c_str());
        PopInfo::GetInstance()->pMainFrame = nullptr;
    }

    // A camera shown twice, in its sub and its main stream, is two
    // recordings: every live window gets its mark and leaves its file.
    void recordAllRecordsEveryWindow()
    {
        Pops pops;
        Page page(0);
        const CHN_ID dome = Chn(kDome);
        LiveVideoManager* panes = page.form->GetVideoManager();
        panes->SetPaneLayout(VIDEO_LAYOUT_4);
        panes->OnPlayStream(dome, 1, 0, 0);
        QTRY_VERIFY_WITH_TIMEOUT(page.Playing(0), 10000);
        panes->OnPlayStream(dome, 0, 0, 0);
        QTRY_VERIFY_WITH_TIMEOUT(page.Playing(1), 10000);
        panes->OnPlayStream(Chn(kCounter), 255, 0, 0);
        QTRY_VERIFY_WITH_TIMEOUT(page.Playing(2), 10000);
        QCOMPARE(page.Channel(1), dome);
        QCOMPARE(page.Pane(0)->GetPlayStatus().nStream, 1);
        QCOMPARE(page.Pane(1)->GetPlayStatus().nStream, 0);
        QTRY_COMPARE(LiveVideoChnPanel::GetPlayWndMap()->value(dome).size(), 2);

        SimControl::ClearCallLog();
        page.form->slotOpenAllRec();
        QCOMPARE(Calls("AvStartRecord", 0), 3);
        for (int i = 0; i < 3; ++i) {
            QTRY_VERIFY2_WITH_TIMEOUT(page.Pane(i)->GetPlayStatus().bLocalRecord, qPrintable(QString::number(i)), 10000);
            // A few frames into each file: a file with none is not kept.
            const long long frames = SimControl::FramesDelivered(page.Pane(i)->GetPlayWnd());
            QTRY_VERIFY_WITH_TIMEOUT(SimControl::FramesDelivered(page.Pane(i)->GetPlayWnd()) > frames + 5, 10000);
        }
        QVERIFY2(pops.texts.isEmpty(), qPrintable(pops.texts.join(QLatin1Char('\n'))));

        page.form->slotCloseAllRec();
        QCOMPARE(Calls("AvStopRecord", 0), 3);
        QTRY_COMPARE_WITH_TIMEOUT(pops.texts.size(), 3, 10000);
        QCOMPARE(QSet<QString>(pops.texts.begin(), pops.texts.end()).size(), 3);
        for (const QString& text : pops.texts)
            QVERIFY2(text.startsWith(QStringLiteral("Recording succeeded (")), qPrintable(text));
        for (int i = 0; i < 3; ++i)
            QVERIFY(!page.Pane(i)->GetPlayStatus().bLocalRecord);
    }

    // The windows of a screen sequence change channels under a file: none
    // of them records, and that is said once.
    void recordAllSaysWhyASequenceIsNotRecorded()
    {
        Pops pops;
        Page page(0);
        CViewBean view;
        view.nLayout = VIDEO_LAYOUT_4;
        page.form->GetVideoManager()->OnPlayDefaultSeqView(view, {Chn(kDome), Chn(kCounter)});
        QTRY_VERIFY_WITH_TIMEOUT(page.Playing(0) && page.Playing(1), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(LiveVideoChnPanel::GetPlayWndMap()->size(), 2, 10000);
        SimControl::ClearCallLog();
        page.form->slotOpenAllRec();
        QCOMPARE(Calls("AvStartRecord", SVC_ERR_NOT_SUPPORTED), 2);
        QCOMPARE(pops.texts, QStringList{QStringLiteral("Local recording is not supported in sequence display.")});
        QVERIFY(!page.Pane(0)->GetPlayStatus().bLocalRecord && !page.Pane(1)->GetPlayStatus().bLocalRecord);
    }

    // Only the page of play area 0 reads and writes the mode; a missing or
    // empty key means floating.
    void ptzShowModeFromConfigIni_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("floating");
        QTest::newRow("key missing") << QString() << true;
        QTest::newRow("false") << QStringLiteral("false") << false;
        QTest::newRow("true") << QStringLiteral("true") << true;
        QTest::newRow("zero") << QStringLiteral("0") << false;
    }
    void ptzShowModeFromConfigIni()
    {
        QFETCH(QString, value);
        QFETCH(bool, floating);
        if (!value.isEmpty()) {
            QSettings ini(ConfigIni(), QSettings::IniFormat);
            ini.setValue(QStringLiteral("PtzShowModeInfo/LivePtzShowMode"), value);
        }
        LiveForm::SetPtzShowMode(!floating);
        {
            Page page(0);
            QCOMPARE(LiveForm::GetPtzShowMode(), floating);
        }
        QSettings ini(ConfigIni(), QSettings::IniFormat);
        QCOMPARE(ini.value(QStringLiteral("PtzShowModeInfo/LivePtzShowMode")).toBool(), floating);
    }

    void otherPlayAreasNeverTouchTheMode()
    {
        LiveForm::SetPtzShowMode(false);
        {
            Page page(2);
            QCOMPARE(LiveForm::GetPtzShowMode(), false);
        }
        QVERIFY(!QFile::exists(ConfigIni()));
    }

    // Full screen hides the left side and the bar; the bar shows while the
    // mouse is on the bottom strip, stays while its layout pop-up is open,
    // and Escape leaves.
    void fullScreenWithTheHotStrip()
    {
        Page page(0);
        LiveForm::SetPtzShowMode(false);
        page.form->OnFullScreen();
        QVERIFY(page.form->IsFullScreen());
        QVERIFY(LiveForm::GetPtzShowMode());
        LivePlayCtrl* bar = page.form->GetPlayCtrl();
        QVERIFY(page.form->GetLeftPanel()->isHidden());
        QVERIFY(bar->isHidden());
        // The page goes frameless and comes back full screen a moment later.
        QTRY_VERIFY(page.form->GetHotStrip()->isVisible());
        QVERIFY(bar->btnFull->isChecked());
        QCOMPARE(bar->btnFull->toolTip(), QStringLiteral("Exit Full Screen"));

        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(page.form->GetHotStrip(), &enter);
        QVERIFY(bar->isVisible());
        bar->on_btnLayout_clicked();
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(bar, &leave);
        QVERIFY(bar->isVisible());
        bar->on_btnLayout_clicked();
        QApplication::sendEvent(bar, &leave);
        QVERIFY(bar->isHidden());

        QTest::keyRelease(page.form.get(), Qt::Key_Escape);
        QVERIFY(!page.form->IsFullScreen());
        QVERIFY(page.form->GetLeftPanel()->isVisible());
        QVERIFY(bar->isVisible());
        QVERIFY(LiveForm::GetPtzShowMode());
        QCOMPARE(bar->btnFull->toolTip(), QStringLiteral("Full Screen"));
    }

    // The sequence buttons are on exactly while the selected window runs a
    // sequence: from its start, off at its stop, and off when the tab closes
    // (a switch of user closes every tab), for the next user too.
    void sequenceButtonsFollowTheRunningSequence()
    {
        CPatrolBean seq;
        seq.strName = "Pair";
        seq.nInterval = 600;
        for (long long dev : {kCounter, kDome}) {
            CPatrolRes r;
            r.lChnId = Chn(dev);
            r.nStream = 1;
            seq.vecPatrolRes.push_back(r);
        }
        QCOMPARE(pageSvc()->PatrolAddElement(seq), 0);
        Page page(0);
        LivePlayCtrl* bar = page.form->GetPlayCtrl();
        LiveVideoManager* mgr = page.form->GetVideoManager();
        auto offered = [bar] { return bar->btnNext->isEnabled() && bar->btnPrev->isEnabled() && bar->btnPause->isEnabled(); };
        QVERIFY(!offered());
        mgr->SetSelPane(0);
        mgr->OnPlayPatrol(seq.lId);
        QTRY_VERIFY(offered());
        QCOMPARE(page.Pane(0)->GetSeqDisplay()->GetId(), seq.lId);
        page.Pane(0)->StopPlay();
        QTRY_VERIFY(!offered());

        mgr->OnPlayPatrol(seq.lId);
        QTRY_VERIFY(offered());
        page.form->OnPageClose();
        QTRY_VERIFY(!offered());
        Relogin("operator");
        page.form->InitPage();
        mgr->SetSelPane(0);
        QVERIFY(!offered());
    }

    // Tab reaches every control of the page in the order they stand: the
    // side bar's current entry, the keyword box and the tree, the windows,
    // the play bar's buttons, its pager while a sequence runs; Down on the
    // side bar shows the next panel, which Tab then reaches.
    void everyControlIsReachedByTab()
    {
        CPatrolBean seq;
        seq.strName = "Pair";
        seq.nInterval = 600;
        for (long long dev : {kCounter, kDome}) {
            CPatrolRes r;
            r.lChnId = Chn(dev);
            r.nStream = 1;
            seq.vecPatrolRes.push_back(r);
        }
        QCOMPARE(pageSvc()->PatrolAddElement(seq), 0);
        Page page(0);
        page.form->GetVideoManager()->SetSelPane(0);
        page.form->GetVideoManager()->OnPlayPatrol(seq.lId);
        QTRY_VERIFY(page.form->GetPlayCtrl()->btnNext->isEnabled());
        QApplication::setActiveWindow(page.form.get());
        QVERIFY(QTest::qWaitForWindowActive(page.form.get()));
        QWidget* first = page.form->GetSidebar()->Entries().value(SIDEBAR_BTN_VIDEO_CHANNEL).item;
        first->setFocus(Qt::TabFocusReason);
        QStringList walked;
        do {
            walked << QApplication::focusWidget()->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        } while (QApplication::focusWidget() != first && walked.size() < 40);
        QCOMPARE(walked, (QStringList{"itemGroup", "lineEdit", "treeView", "oVideoPlay", "btnSplitPanel", "btnSaveViewAs",
                                      "btnClosePanel", "btnSnapAll", "btnRecAllOpen", "btnRecAllClose", "liveBtnPrevious",
                                      "btnPause", "liveBtnNext", "btnFullScreen"}));

        QTest::keyClick(first, Qt::Key_Down);
        QCOMPARE(page.form->GetSidebar()->GetCurItem(), SIDEBAR_BTN_VIEW);
        QCOMPARE(page.form->GetStack()->currentWidget(), static_cast<QWidget*>(page.form->GetViewPanel()));
        QWidget* views = QApplication::focusWidget();
        QCOMPARE(views->objectName(), QStringLiteral("itemView"));
        QTest::keyClick(views, Qt::Key_Tab);
        QVERIFY2(page.form->GetViewPanel()->isAncestorOf(QApplication::focusWidget()),
                 qPrintable(QApplication::focusWidget()->objectName()));
    }

    void playControlBar()
    {
        LivePlayCtrl bar;
        bar.resize(900, 40);
        bar.show();
        bar.UpdateSeqButtons(false, true);
        for (QWidget* w : {bar.btnNext, bar.btnPrev, bar.btnPause, bar.btnResume})
            QVERIFY(!w->isEnabled());
        QVERIFY(bar.btnResume->isVisible());
        QVERIFY(bar.btnPause->isHidden());
        bar.UpdateSeqButtons(true, false);
        QVERIFY(bar.btnNext->isEnabled());
        QVERIFY(bar.btnPause->isVisible());

        bar.on_btnLayout_clicked();
        PlayCtrlLayout* popup = bar.LayoutPopup();
        QVERIFY(popup->isVisible());
        const QPoint at = bar.btnLayout->mapToGlobal(QPoint(0, 0));
        QCOMPARE(popup->pos(), QPoint(at.x(), at.y() - popup->height() - 5));
        bar.on_btnLayout_clicked();
        QVERIFY(popup->isHidden());
        bar.on_btnLayout_clicked();
        bar.hide();
        QVERIFY(popup->isHidden());
    }

    // Docked mode shows the panel beside the tree while the selected window
    // plays a PTZ camera; the panel's own switch returns to floating.
    void dockedPtzPanelFollowsTheMode()
    {
        Page page(0);
        page.form->GetVideoManager()->OnPlayStream(Chn(kDome), 255, 0, 0);
        QTRY_VERIFY_WITH_TIMEOUT(page.Playing(0), 10000);
        QTRY_VERIFY(page.Pane(0)->IsPtzEnabled());
        page.form->GetVideoManager()->SetSelPane(0);
        page.form->GetPtzFixed()->sigSwitchPtzMode(false);
        QVERIFY(!LiveForm::GetPtzShowMode());
        QVERIFY(page.form->GetPtzFixed()->m_bShown);
        QVERIFY(page.form->GetPtzFixed()->isVisible());
        QVERIFY(page.form->GetVideoManager()->IsFixedPtzShow());
        page.form->GetPtzFixed()->sigSwitchPtzMode(true);
        QVERIFY(LiveForm::GetPtzShowMode());
        QVERIFY(page.form->GetPtzFixed()->isHidden());
        QVERIFY(!page.form->GetPtzFixed()->m_bShown);
    }
};

CORVANE_TEST(TestLivePage)
#include "tst_livepage.moc"
