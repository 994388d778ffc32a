// Smoke test of the whole client over the real service. It logs in through
// the login dialog as each user level, opens every page the main window
// offers that user (every row of the main window's page table it may open),
// runs each page's main actions and the main window's own,
// and fails when any call reached a service operation that is not built
// (the service's call log) or when Qt printed any warning. It runs offscreen
// and once more on an X server under a window manager, as on a desktop, where
// the X errors Qt reports (a window drawn into or focused that is gone or not
// shown) are warnings it fails on too.
//
// To join it, a page adds one entry to kPageActions below: its TAB_PAGE_E id
// and a function that runs its main actions on the opened page (search,
// play, open its dialogs and close them). A page without an entry is still
// opened and closed for every user who may open it.

#include "testcodes.h"
#include "../login/logintest.h"
#include "answermodal.h"
#include "panetexts.h"
#include "testenv.h"
#include "testmain.h"
#include "testwait.h"
#include "xerrors.h"

#include "alarmconfig/alarmcfg_panels.h"
#include "alarmconfig/alarmcfgpageform.h"
#include "alarmconfig/alarmconfig_linkinfo.h"
#include "alarmconfig/alarmconfig_walldlg.h"
#include "alarmconfig/alarmconfigform.h"
#include "alarmconfig/alarmconfigplan.h"
#include "alarmconfig/alarmtask_panel.h"
#include "alarmconfig/alarmconfigwall.h"
#include "alarms/alarmhost_forms.h"
#include "alarms/alarmhostform.h"
#include "alarms/alarmrecord_history.h"
#include "alarms/alarmrecordform.h"
#include "devconfig/cdevencodecfg.h"
#include "cloud/devcloud.h"
#include "devices/cstatuswindow.h"
#include "sysconfig/sysconfigdlg.h"
#include "download/multidownloadwindow.h"
#include "download/taskwindow.h"
#include "devices/devencode.h"
#include "devices/encodedevmodelex.h"
#include "devices/devmanageform.h"
#include "devices/devmanagegroup.h"
#include "devices/groupshowdev.h"
#include "emap/mapform.h"
#include "face/face_recordform.h"
#include "face/face_recordpassing.h"
#include "face/faceform.h"
#include "emap/mapgraphicsitem.h"
#include "emap/mapwidget.h"
#include "framework/pageform.h"
#include "framework/searchedit.h"
#include "framework/sidebar.h"
#include "hvdevices/group_hv_import.h"
#include "wall/config/wall_contral.h"
#include "wall/config/wallconfigform.h"
#include "framework/tableviewex.h"
#include "framework/treemodel.h"
#include "framework/treeviewex.h"
#include "intercom/audioform.h"
#include "intercom/intercom_form.h"
#include "intercom/intercompanel.h"
#include "intercom/intercomplayctrl.h"
#include "shared/collect_panel.h"
#include "live/liveform.h"
#include "live/patrolform.h"
#include "shared/view_panel.h"
#include "live/viewplan_panel.h"
#include "live/viewconfigform.h"
#include "login/load_translator.h"
#include "login/loginprogress.h"
#include "mainwindow/ccustomtabwidget.h"
#include "mainwindow/customform.h"
#include "mainwindow/frame.h"
#include "mainwindow/frametitle.h"
#include "mainwindow/framestatue.h"
#include "widgets/cscopeselectwgt.h"
#include "widgets/custombtn.h"
#include "widgets/facesnapinfowdt.h"
#include "mainwindow/modulebtn.h"
#include "mainwindow/pagetable.h"
#include "mainwindow/pagetitle.h"
#include "playback/playbackfileview.h"
#include "playback/playbackform.h"
#include "shared/playbackplayctrl.h"
#include "playback/playbackrightpanel.h"
#include "playback/playbacktimelineform.h"
#include "video/cfisheyeex.h"
#include "admin/logform.h"
#include "vehicle/vehicle_configform.h"
#include "vehicle/vehicleform.h"
#include "admin/userform.h"
#include "recplan/recplan_edit.h"
#include "recplan/recplanform.h"
#include "ptz/livepatrolroute.h"
#include "ptz/videoptz.h"
#include "ptz/videoptzfixed.h"
#include "video/livevideomanager.h"
#include "video/video_play.h"
#include "video/playselectstream.h"
#include "wall/canvas/wall_pane.h"
#include "wall/canvas/wall_scene.h"
#include "wall/config/wallaudioinfo.h"
#include "widgets/custombasecombobox.h"
#include "wall/canvas/wall_screen.h"
#include "wall/operate/wallchannelpanel.h"
#include "wall/operate/wallchnpanel.h"
#include "wall/config/wallconfigdlg.h"
#include "wall/operate/wallctrlpanel.h"
#include "wall/operate/wallctrlwindow.h"
#include "wall/operate/wallcustommenu.h"
#include "wall/wall_form.h"
#include "wall/operate/wall_operateform.h"
#include "wall/led/wallledinfo.h"
#include "wall/canvas/wallqueryrecord.h"
#include "widgets/videoctrlpanelbtn.h"
#include "wall/plans/wallscenepanel.h"
#include "framework/sidebar.h"
#include "widgets/custom_calendar.h"
#include "widgets/custombtn.h"
#include "framework/customtablewdt.h"
#include "ServiceManager.h"

#include <QtCore/QMutex>
#include <QtCore/QTimer>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QTreeWidget>

#include <functional>
#include <set>

using namespace LoginTest;

namespace {

struct PageActions
{
    TAB_PAGE_E id;
    std::function<void(PageForm* pPage, Frame* pFrame)> run;
};

// Lets the service's answers to what the page asked reach it: the service
// idle and what it queued handled, until a round asks nothing more. Ends
// the step: a dialog it armed an answer for and did not open is not waited for.
void Settle()
{
    for (int round = 0; round < 20; ++round) {
        const bool idle = SimControl::WaitIdle(2000);
        TestWait::QueuedHandled();
        if (idle && SimControl::WaitIdle(0))
            break;
    }
    EndStep();
}

// Closes the modal dialog a click is about to open, once it runs.
void CloseNextModal()
{
    AnswerInStep<QDialog>([](QDialog* pDialog) { pDialog->reject(); });
}

// A table page of saved resources: its editor opened and closed, a keyword
// typed, the rows shown checked from the header and unchecked again.
void RunTablePage(IdCheckTablePage* pPage)
{
    CloseNextModal();
    pPage->on_btnAdd_clicked();
    emit pPage->Keyword()->input_changed(QStringLiteral("a"));
    emit pPage->Table()->horizontalHeader()->sectionPressed(0);
    emit pPage->Table()->horizontalHeader()->sectionPressed(0);
    emit pPage->Keyword()->input_changed(QString());
    Settle();
}

// The settings dialog: every page chosen from the tree, Apply, then Cancel.
void WalkSysConfig(SysConfigDlg* pDialog)
{
    QTreeWidget* tree = pDialog->Tree();
    for (int g = 0; g < tree->topLevelItemCount(); ++g) {
        QTreeWidgetItem* group = tree->topLevelItem(g);
        for (int i = 0; i < group->childCount(); ++i)
            emit tree->itemClicked(group->child(i), 0);
        emit tree->itemClicked(group, 0);
    }
    pDialog->on_btnApply_clicked();
    pDialog->on_btnCancel_clicked();
}

const PageActions kPageActions[] = {
    // Home: every module tile it shows opens its page.
    {TAB_PAGE_HOME,
     [](PageForm* pPage, Frame* pFrame) {
         auto* home = static_cast<CustomForm*>(pPage);
         for (int id = 0; id < PAGE_BTN_COUNT; ++id) {
             ModuleBtn* tile = home->Tile(id);
             if (!tile || !tile->isVisible())
                 continue;
             if (id == PAGE_BTN_SYS_CONFIG)
                 AnswerInStep<SysConfigDlg>(WalkSysConfig);
             CloseNextModal(); // the system configuration tile opens a dialog
             tile->click();
             QCoreApplication::processEvents();
             pFrame->OpenTab(TAB_PAGE_HOME);
         }
     }},
    // Live: the dome played in the first window and steered from the
    // floating panel, its tabs opened, then from the docked panel.
    {TAB_PAGE_LIVE_1,
     [](PageForm* pPage, Frame*) {
         auto* live = static_cast<LiveForm*>(pPage);
         LiveVideoManager* manager = live->GetVideoManager();
         VideoPlay* pane = manager->GetPane(0);
         if (!pane)
             return;
         pane->StartLive(static_cast<CHN_ID>((1LL << 32) | 3), 1, false, true, static_cast<PLAY_TYPE_E>(3));
         Settle();
         manager->SetSelPane(0);
         manager->OnShowPtz(0);
         auto* ptz = qobject_cast<VideoPtz*>(manager->GetPtz());
         QVERIFY(ptz);
         ptz->on_btnN_pressed();
         ptz->OnBtnReleased();
         ptz->on_btnPatrol_clicked();
         // The route editor opens over the page, plays the dome and is cancelled.
         ptz->on_btnAddPatrol_clicked();
         for (QWidget* w : QApplication::topLevelWidgets())
             if (auto* editor = qobject_cast<LivePatrolRoute*>(w))
                 if (editor->isVisible())
                     editor->on_btnCancel_clicked();
         Settle();
         ptz->on_btnPreset_clicked();
         VideoPtzFixed* docked = live->GetPtzFixed();
         emit docked->sigSwitchPtzMode(false);
         emit docked->sigBtnEPressed();
         emit docked->sigReleased();
         docked->slotBtnPtzMode();
         pane->StopPlay();
         Settle();
         // A view sequence plan of the site's views played on this screen,
         // paused, resumed and stopped from its node.
         CServiceManager* svc = CServiceManager::GetInstance();
         CPatrolPlanInfo plan;
         plan.strName = "Smoke rounds";
         plan.oTimerInfo.nInterval = 30;
         std::list<CViewBean> views;
         SVC_VERIFY(svc->ViewQueryElement(views));
         for (const CViewBean& view : views)
             plan.oTimerInfo.listResId.push_back(view.lId);
         // A user without the right is refused; the plans stored before are played.
         const int added = svc->ViewPlanAddElement(plan);
         QVERIFY2(added == SVC_OK || added == SVC_ERR_NO_DEVICE_PERMISSION,
                  qPrintable(QStringLiteral("ViewPlanAddElement answered %1").arg(added)));
         ViewPlanPanel* plans = live->GetViewPlanPanel();
         plans->LoadPlans();
         plans->ResetModel();
         // Each press rebuilds the list: the node is looked up again.
         for (int press : {0, 0, 0, 1}) {
             TreeItem* node = plans->GetModel()->Root()->Child(0);
             if (!node)
                 break;
             QModelIndex index = plans->GetModel()->IndexOf(node);
             plans->on_pushTreeItemButton(press, index);
             Settle();
         }
         // The fisheye camera dewarped from its window, and a manual
         // snapshot of it collected and discarded.
         pane->StartLive(static_cast<CHN_ID>((1LL << 32) | 4), 1, false, true, static_cast<PLAY_TYPE_E>(3));
         Settle();
         manager->SetSelPane(0);
         manager->onShowFisheye(0);
         for (const char* button : {"btnWall", "btnPanorama"})
             if (auto* b = manager->GetFisheye()->findChild<QPushButton*>(QLatin1String(button)))
                 b->click();
         Settle();
         CSnapshotParam snap;
         if (svc->GetSysConfig(2, &snap) == 0) {
             snap.nSnapMode = 1;
             SVC_VERIFY(svc->SetSysConfig(2, &snap));
             CloseNextModal();
             pane->onClickSnap();
             snap.nSnapMode = 0;
             SVC_VERIFY(svc->SetSysConfig(2, &snap));
         }
         pane->StopPlay();
         Settle();
     }},
    // Playback: yesterday's recordings of the first camera searched and
    // played, then every window closed.
    {TAB_PAGE_PLAYBACK,
     [](PageForm* pPage, Frame*) {
         auto* playback = static_cast<PlayBackForm*>(pPage);
         emit playback->GetCalendar()->calendar_clicked(QDate::currentDate().addDays(-1));
         playback->SetCheckedChnList({static_cast<CHN_ID>((1LL << 32) | 1)});
         playback->GetQueryButton()->click();
         Settle();
         // The right panel: the first recording of the file list played, the tags shown.
         PlaybackFileView* files = playback->GetRightPanel()->oPlayback_FileView;
         if (TreeItem* channel = files->GetModel()->Root()->children.value(0))
             if (TreeItem* file = channel->children.value(0)) {
                 QModelIndex index = files->GetModel()->IndexOf(file);
                 emit files->GetTreeView()->mouse_double_click(index);
                 Settle();
             }
         // The zoom previews: resting on the first recording of the timeline, then leaving it.
         const QMap<RECORD_SRC_E, RECORD_LIST> shown = playback->GetTimeline()->GetRecords();
         for (auto it = shown.constBegin(); it != shown.constEnd(); ++it)
             if (!it.value().empty()) {
                 playback->OnBarZoomPreview(playback->mapToGlobal(QPoint(400, 500)));
                 playback->OnPlayRecordZoomPreview(it.value().front().nBeginTime + 1, it.key());
                 Settle();
                 playback->OnBarZoomPreviewHide();
                 break;
             }
         playback->GetRightPanel()->TagListButton()->click();
         playback->GetRightPanel()->LockListButton()->click();
         playback->GetRightPanel()->RecordFileButton()->click();
         // The download dialog of the played day (a refusal for a user
         // without the download right), opened and closed.
         CloseNextModal();
         playback->GetPlayCtrl()->btnDownload->click();
         Settle();
         playback->OnCloseAll();
         Settle();
         // The favourites: a channel checked there and searched.
         playback->slotSidebarClick(SIDEBAR_BTN_FAVORITES);
         Settle();
         QList<TreeItem*> favourites;
         playback->GetCollectPanel()->GetModel()->GetChildItems(nullptr, favourites);
         for (TreeItem* item : favourites)
             if (item->bean.nodeType == TREE_NODE_CHANNEL) {
                 QList<CHN_ID> one{TreeModel::IdOf(item->bean.id)};
                 playback->GetCollectPanel()->SetCheckedList(one, TREE_NODE_CHANNEL);
                 playback->GetQueryButton()->click();
                 Settle();
                 break;
             }
         playback->OnCloseAll();
         // The saved views: the first playback view searched pane by pane.
         playback->slotSidebarClick(SIDEBAR_BTN_VIEW);
         Settle();
         std::list<CViewBean> views;
         SVC_VERIFY(CServiceManager::GetInstance()->ViewQueryElement(views));
         views.remove_if([](const CViewBean& v) { return v.nKind != 1; });
         if (!views.empty()) {
             playback->GetViewPanel()->PlayView(views.front().lId);
             Settle();
             playback->GetQueryButton()->click();
             Settle();
         }
         playback->OnCloseAll();
         playback->slotSidebarClick(SIDEBAR_BTN_VIDEO_CHANNEL);
         Settle();
     }},
    // Alarm records: an alarm arrives while the list is shown; every tab.
    {TAB_PAGE_ALARM_RECORD,
     [](PageForm* pPage, Frame*) {
         auto* records = static_cast<AlarmRecordForm*>(pPage);
         QVERIFY(SimControl::InjectAlarm(ALARM_TYPE_MOTION_START, static_cast<long long>((1LL << 32) | 1)) > 0);
         Settle();
         for (int tab = 0; tab < records->TabWidget()->count(); ++tab) {
             records->SetCurrentTab(tab);
             Settle();
         }
         // History: a search, the alarm-type and sub-type dialogs opened and closed.
         AlarmRecordHistory* history = records->History();
         records->SetCurrentTab(1);
         history->SearchButton()->click();
         Settle();
         CloseNextModal();
         history->findChild<QPushButton*>(QStringLiteral("BtnAlarmType"))->click();
         CloseNextModal();
         history->SubTypeButton()->click();
         Settle();
         records->SetCurrentTab(0);
     }},
    // Alarm configuration: a camera's and a device's types, a linkage read,
    // the add and copy dialogs opened and closed.
    {TAB_PAGE_ALARM_CONFIG,
     [](PageForm* pPage, Frame*) {
         auto* page = static_cast<AlarmCfgPageForm*>(pPage);
         std::list<long long> cameras, devices;
         page->CameraTree()->GetAllChnIds(cameras);
         page->DeviceTree()->GetAllDevIds(devices);
         if (!cameras.empty()) {
             emit page->CameraTree()->select_chn(cameras.front());
             Settle();
             if (page->CameraEditor()->ClickType(ALARM_TYPE_MOTION_START) && page->CameraEditor()->AddButton()->isEnabled()) {
                 CloseNextModal();
                 page->CameraEditor()->AddButton()->click();
                 CloseNextModal();
                 page->CameraEditor()->CopyButton()->click();
             }
         }
         page->TabWidget()->setCurrentIndex(1);
         if (!devices.empty()) {
             emit page->DeviceTree()->select_chn(devices.front());
             Settle();
             page->DeviceEditor()->ClickType(ALARM_TYPE_ALARM_INPUT_START, 0);
         }
         page->TabWidget()->setCurrentIndex(0);
         // The alarm plans, which no page id opens: the list, and the wizard
         // opened and closed.
         AlarmConfigForm plans(nullptr);
         plans.InitPage();
         Settle();
         CloseNextModal();
         plans.PlanList()->findChild<QPushButton*>(QStringLiteral("btnAdd"))->click();
         Settle();
         // The alarm-to-wall task editor on the first wall offered, closed,
         // and the task tree built.
         AlarmConfigWallDlg taskEditor(-1, 1, nullptr);
         CloseNextModal();
         taskEditor.exec();
         AlarmTaskPanel taskTree;
         taskTree.Refresh();
         // The alarm-to-wall tasks: the list, every task checked and deleted.
         if (auto* tasks = plans.findChild<AlarmConfigWall*>()) {
             plans.TabWidget()->setCurrentWidget(tasks);
             tasks->onAlarmTableViewHeaderClicked(0);
             CloseNextModal();
             tasks->findChild<QPushButton*>(QStringLiteral("btnDel"))->click();
             Settle();
         }
     }},
    // Alarm control panels: the panel's partitions and zones read, one
    // command from each tab the user has.
    {TAB_PAGE_ALARM_PANEL,
     [](PageForm* pPage, Frame*) {
         auto* host = static_cast<AlarmHostForm*>(pPage);
         QList<CDeviceBean> devices;
         SVC_VERIFY(CServiceManager::GetInstance()->DevQueryListByType({}, {}, devices));
         long long panel = -1;
         for (const CDeviceBean& d : devices)
             if (d.strName == "Perimeter Alarm Panel")
                 panel = d.lDevId;
         for (AlarmHostPointForm* form : {static_cast<AlarmHostPointForm*>(host->PartitionForm()),
                                          static_cast<AlarmHostPointForm*>(host->ZoneForm())}) {
             if (host->TabWidget()->indexOf(form) < 0)
                 continue;
             host->TabWidget()->setCurrentWidget(form);
             form->LoadDevice(panel);
             emit form->Table()->horizontalHeader()->sectionClicked(0);
             form->FirstButton()->click();
             Settle();
         }
     }},
    // Device management: the list read again, the add dialog opened and
    // closed, the status window shown and hidden (where the user may).
    {TAB_PAGE_DEVICES,
     [](PageForm* pPage, Frame*) {
         DevEncode* encode = static_cast<DevManageForm*>(pPage)->EncodePage();
         encode->OnRefreshAll();
         Settle();
         if (encode->AddButton()->isEnabled()) {
             CloseNextModal();
             encode->AddButton()->click();
         }
         if (encode->StatusButton()->isEnabled()) {
             encode->StatusButton()->click();
             Settle();
             encode->StatusWindow()->hide();
         }
         // The first device's configuration, both tabs shown, then closed
         // (for those who configure devices).
         if (encode->AddButton()->isEnabled() && encode->Model()->rowCount() > 0) {
             encode->Model()->setData(encode->Model()->index(0, 0), Qt::Checked, Qt::CheckStateRole);
             AnswerInStep<CDevEncodeCfg>([](CDevEncodeCfg* pDialog) {
                 pDialog->Form().tabWidget->setCurrentIndex(1);
                 Settle();
                 pDialog->reject();
             });
             encode->on_oEncConfigBtn_clicked();
             encode->Model()->ClearChecked();
         }
         // Group tab: the first group's cameras listed, the import dialog
         // opened and closed.
         auto* page = static_cast<DevManageForm*>(pPage);
         page->Tabs()->setCurrentIndex(1);
         QModelIndex first = page->GroupPage()->Model()->index(0, 0);
         page->GroupPage()->on_pushTreeItemButton(-1, first);
         Settle();
         if (page->GroupCameraPage()->ImportButton()->isEnabled()) {
             CloseNextModal();
             page->GroupCameraPage()->ImportButton()->click();
         }
         page->Tabs()->setCurrentIndex(0);
         // The Cloud tab: the login dialog and Device Details opened and
         // closed, the refresh of its lists run.
         if (auto* cloud = qobject_cast<DevCloud*>(page->CloudPage())) {
             page->Stack()->setCurrentWidget(cloud);
             CloseNextModal();
             cloud->on_oLoginBtn_clicked();
             CloseNextModal();
             cloud->on_btnDevDetails_clicked();
             cloud->OnRefreshDevStatus();
             Settle();
             page->Stack()->setCurrentIndex(0);
         }
     }},
    // Video wall: a window drawn on the first wall's canvas (refused for a
    // user who may not operate walls).
    {TAB_PAGE_VIDEO_WALL,
     [](PageForm* pPage, Frame*) {
         WallOperateForm* tab = static_cast<WallForm*>(pPage)->OperateForm();
         WallScene* canvas = tab->GetCanvas();
         canvas->CreateWindowFromDrag(QPoint(2, 2), QPoint(canvas->width() / 3, canvas->height() / 3));
         Settle();
         // The wall's first scene started from its row, the save dialog
         // opened and closed.
         WallScenePanel* scenes = tab->GetScenePanel();
         QModelIndex first = scenes->Model()->index(0, 0);
         if (first.isValid())
             scenes->On_pushTreeItemButton(0, first);
         Settle();
         WallCtrlPanel* bar = tab->GetCtrlPanel();
         if (QPushButton* save = bar->Button("btnWallSavePanel"); !save->isHidden() && save->isEnabled()) {
             CloseNextModal();
             save->click();
         }
         // Every window stopped, then started again, in the background.
         for (const char* name : {"btnStopPanel", "btnPlayPanel"})
             if (QPushButton* batch = bar->Button(name); batch->isEnabled()) {
                 batch->click();
                 Settle();
             }
         // The first pane's recordings searched from the window bar (the
         // dialog closed), its preview opened and closed.
         if (!canvas->GetScreens().isEmpty() && !canvas->GetScreens().first()->GetPanes().isEmpty()) {
             WallPane* pane = canvas->GetScreens().first()->GetPanes().first();
             canvas->GetScreens().first()->onPaneSelected(pane, false);
             bar->SetCurPane(pane);
             if (CustomBtn* playback = bar->WindowBar()->TextButton("btnPlayback"); !playback->isHidden() && playback->isEnabled()) {
                 AnswerInStep<WallQueryRecord>([](WallQueryRecord* pDialog) { pDialog->reject(); });
                 playback->click();
                 Settle();
             }
             pane->OnPreview();
             Settle();
             pane->OnHidePreview();
         }
         // The wall split into four windows, renumbered, and the signal
         // sources, favourites, sequence resources and scene plans shown.
         Settle();
         canvas->OnSplitScene(VIDEO_LAYOUT_4);
         canvas->SortByPos();
         Settle();
         for (SIDEBAR_BTN_E eItem : {SIDEBAR_BTN_SIGNAL_SOURCE, SIDEBAR_BTN_FAVORITES, SIDEBAR_BTN_SEQUENCE_RESOURCE,
                                     SIDEBAR_BTN_SCENE_SEQUENCE}) {
             tab->slotSidebarClick(eItem);
             Settle();
         }
         // The channel groups' management from the channel panel, closed.
         AnswerInStep<GroupHvImport>([](GroupHvImport* pDialog) { pDialog->reject(); });
         emit tab->GetChannelPage()->WallGroupManage();
         Settle();
         // A checked camera played from the selected window on across the
         // wall, with the stream asked first.
         if (WallScreen* first = canvas->GetScreens().isEmpty() ? nullptr : canvas->GetScreens().first()) {
             first->onPaneSelected(first->GetPanes().front(), false);
             WallChannelPanel* tree = tab->GetChannelPage()->GetChannelPanel();
             QModelIndex node = tree->GetModel()->index(0, 0);
             while (node.isValid() && tree->GetModel()->rowCount(node) > 0)
                 node = tree->GetModel()->index(0, 0, node);
             if (node.isValid()) {
                 tree->GetModel()->setData(node, Qt::Checked, Qt::CheckStateRole);
                 AnswerInStep<PlaySelectStream>([](PlaySelectStream* pDialog) { pDialog->on_btnOK_clicked(); });
                 tab->OnPlayToWall();
                 Settle();
             }
         }
         // The screen control tab, for those who set walls up.
         if (QTabWidget* tabs = static_cast<WallForm*>(pPage)->Tabs(); tabs->count() > 1) {
             tabs->setCurrentIndex(1);
             Settle();
             tabs->setCurrentIndex(0);
         }
         // The wall dialog opened from the add menu (for those who set
         // walls up) and closed.
         if (WallCustomMenu* wallBar = tab->GetWallBar(); !wallBar->AddButton()->isHidden()) {
             AnswerInStep<WallConfigDlg>([](WallConfigDlg* pDialog) { pDialog->reject(); });
             emit wallBar->add_wall_jn();
             Settle();
         }
         // The controller wall's LED windows: the LED tab, the LED editor
         // opened from the LED list and closed, every LED disabled.
         CVideoWallInfo controller;
         if (CServiceManager::GetInstance()->VideoWallGetWall(TestEnv::SiteWall(2), controller) == 0) {
             tab->SwitchWall(controller);
             Settle();
             if (QPushButton* led = bar->LedTab(); !led->isHidden()) {
                 led->click();
                 Settle();
                 AnswerInStep<WallLedInfo>([](WallLedInfo* pDialog) { pDialog->reject(); });
                 QRect none(QPoint(0, 0), QPoint(0, 0));
                 tab->GetCanvas()->OnAddLed(none);
                 Settle();
                 if (QPushButton* off = bar->Button("btnDisablePanel"); off->isEnabled())
                     off->click();
                 Settle();
             }
             // Its audio outputs: the wall's channel chosen in "Audio
             // Management", the first pane's audio switched on and off again
             // from the window bar.
             WallScene* jn = tab->GetCanvas();
             jn->SetShowType(0);
             bar->SetCurScene(jn);
             if (QPushButton* audio = bar->Button("btnAudioManager"); !audio->isHidden() && audio->isEnabled()) {
                 AnswerInStep<WallAudioInfo>([](WallAudioInfo* pDialog) {
                     pDialog->ComboBox()->setCurrentIndex(1);
                     pDialog->accept();
                 });
                 audio->click();
                 Settle();
             }
             if (!jn->GetScreens().isEmpty() && !jn->GetScreens().first()->GetPanes().isEmpty()) {
                 WallPane* pane = jn->GetScreens().first()->GetPanes().first();
                 jn->GetScreens().first()->onPaneSelected(pane, false);
                 bar->SetCurPane(pane);
                 if (QPushButton* sound = bar->WindowBar()->Button("btnWallAudio"); !sound->isHidden() && sound->isEnabled())
                     for (int i = 0; i < 2; ++i) {
                         sound->click();
                         Settle();
                     }
             }
         }
     }},
    // Screen control: each controller wall's settings saved and its screens
    // switched on (refused for a user who may not configure walls).
    {TAB_PAGE_WALL_CONFIG,
     [](PageForm* pPage, Frame*) {
         QTabWidget* tabs = static_cast<WallConfigForm*>(pPage)->ControlTabs();
         for (int i = 0; i < tabs->count(); ++i) {
             auto* power = static_cast<WallContral*>(tabs->widget(i));
             power->OnSaveConfig();
             power->OnSwitchOnAll();
             Settle();
         }
     }},
    // Audio: a talk with the audio camera from the microphone button, its
    // state on the status line, and the button again to end it.
    {TAB_PAGE_AUDIO,
     [](PageForm* pPage, Frame*) {
         auto* tab = static_cast<AudioForm*>(pPage)->Intercom();
         const long long chn = TestEnv::ChannelId(TestEnv::DeviceId("Service Desk Audio Camera"), 5, 1);
         emit tab->Tree()->sel_changed(TREE_NODE_AUDIO, chn);
         tab->PlayCtrl()->btnMic->click();
         QTRY_VERIFY(!tab->Status()->lblStatus->text().isEmpty());
         Settle();
         tab->PlayCtrl()->btnMic->click();
         Settle();
     }},
    // Recording schedule: a camera's plan shown, the template dialog and the
    // copy dialog opened and closed, the camera left.
    {TAB_PAGE_RECORD_PLAN,
     [](PageForm* pPage, Frame*) {
         auto* page = static_cast<RecPlanForm*>(pPage);
         page->LoadCamera(TestEnv::ChannelId(TestEnv::DeviceId("NVR Building A"), 0, 1));
         Settle();
         if (page->Editor()->EditTemplateButton()->isEnabled()) {
             CloseNextModal();
             page->Editor()->EditTemplateButton()->click();
         }
         if (page->CopyButton()->isEnabled()) {
             CloseNextModal();
             page->CopyButton()->click();
         }
         page->LoadCamera(-1);
     }},
    // Sequence resources (and views below): see RunTablePage.
    // Users: the editor opened and closed, every row checked from the header and unchecked.
    {TAB_PAGE_USERS,
     [](PageForm* pPage, Frame*) {
         auto* page = static_cast<UserForm*>(pPage);
         CloseNextModal();
         page->on_btnAdd_clicked();
         emit page->Table()->horizontalHeader()->sectionPressed(0);
         emit page->Table()->horizontalHeader()->sectionPressed(0);
         Settle();
     }},
    // Operation log: a query, then the first entry in full.
    {TAB_PAGE_OPERATION_LOG,
     [](PageForm* pPage, Frame*) {
         auto* page = static_cast<LogForm*>(pPage);
         page->on_queryBtn_clicked();
         page->Table()->selectRow(0);
         CloseNextModal();
         page->on_detailInfoBtn_clicked();
         Settle();
     }},
    // E-map: a sub map opened from its zone and left again, a camera's live
    // window opened and closed, its playback shown and closed, and in edit
    // mode the hot spot info dialog opened and closed.
    {TAB_PAGE_EMAP,
     [](PageForm* pPage, Frame*) {
         auto* page = static_cast<MapForm*>(pPage);
         MapWidget* view = page->View();
         const COMMON_ID root = view->CurrentMap().lId;
         QVERIFY(root != -1);
         COMMON_ID building = -1;
         for (MapGraphicsItem* item : view->Items())
             if (item->oPoint.strName == "Building A")
                 building = item->oPoint.lId;
         view->goToSelfMap(building);
         Settle();
         for (MapGraphicsItem* item : view->Items())
             if (item->nCurChnType == CHN_TYPE_VIDEO) {
                 item->preview();
                 Settle();
                 item->playback();
                 Settle();
                 view->ClosePlaybackSlot();
                 view->selectOneSlot(item);
                 break;
             }
         view->closeAllLiveWdtSlot();
         if (!page->EditButton()->isHidden()) {
             page->EditButton()->click();
             CloseNextModal();
             view->onEdit();
         }
         view->backParentMapSlot(root);
         Settle();
     }},
    {TAB_PAGE_SEQUENCE, [](PageForm* pPage, Frame*) { RunTablePage(static_cast<IdCheckTablePage*>(pPage)); }},
    // Views: the same, with the view editor.
    {TAB_PAGE_VIEW, [](PageForm* pPage, Frame*) { RunTablePage(static_cast<IdCheckTablePage*>(pPage)); }},
    // Face: each record tab the user may open searched over the week on the
    // device shown, its cards there once the record kit's worker answered.
    {TAB_PAGE_FACE,
     [](PageForm* pPage, Frame*) {
         auto* page = static_cast<FaceForm*>(pPage);
         // The record tabs are made after the page shows.
         QTRY_VERIFY(page->AlarmRecordsPage() && page->PassRecordsPage());
         for (FaceRecordPageBase* tab : {static_cast<FaceRecordPageBase*>(page->AlarmRecordsPage()),
                                         static_cast<FaceRecordPageBase*>(page->PassRecordsPage())}) {
             if (page->Tabs()->indexOf(tab) < 0)
                 continue;
             page->Tabs()->setCurrentWidget(tab);
             TreeModel* model = tab->Panel()->GetModel();
             QList<TreeItem*> items;
             model->GetChildItems(nullptr, items);
             QVERIFY(!items.isEmpty());
             model->setData(model->IndexOf(items.first()), Qt::Checked, Qt::CheckStateRole);
             const QDateTime now = QDateTime::currentDateTime();
             tab->TimeRange()->SetTimeRange(now.addDays(-7), now.addSecs(60));
             tab->on_queryBtn_clicked();
             QTRY_VERIFY_WITH_TIMEOUT(!tab->IsQuerying(), 15000 * TestEnv::kSlowFactor);
             QVERIFY2(tab->Total() > 0 && tab->Card(0) && tab->Card(0)->isVisible(), qPrintable(tab->objectName()));
         }
         page->Tabs()->setCurrentIndex(0);
         Settle();
     }},
    // LPR: the monitoring task tab (where the user may set tasks up) with
    // its add dialog and each row's editor opened and closed.
    {TAB_PAGE_VEHICLE,
     [](PageForm* pPage, Frame*) {
         auto* page = static_cast<VehicleForm*>(pPage);
         VehicleConfigForm* tasks = page->TaskPage();
         if (page->Tabs()->indexOf(tasks) < 0)
             return;
         page->Tabs()->setCurrentWidget(tasks);
         CloseNextModal();
         tasks->on_btnAdd_clicked();
         for (int row = 0; row < tasks->Table()->rowCount(); ++row) {
             CloseNextModal();
             tasks->Table()->cellWidget(row, 7)->findChild<QPushButton*>(QStringLiteral("ScenebtnEdit"))->click();
         }
         page->Tabs()->setCurrentIndex(0);
         Settle();
     }},
};

// What a page shows its user besides its own title: texts of its visible
// labels and buttons, rows of its visible lists, its video windows. A page
// with none of these is blank to the user.
QStringList VisibleContent(const QWidget* pPage, const QStringList& titles)
{
    QStringList shown;
    for (const QWidget* w : pPage->findChildren<QWidget*>()) {
        if (!w->isVisible())
            continue;
        QString text;
        if (const auto* label = qobject_cast<const QLabel*>(w))
            text = label->text();
        else if (const auto* button = qobject_cast<const QAbstractButton*>(w))
            text = button->text();
        else if (const auto* view = qobject_cast<const QAbstractItemView*>(w))
            text = view->model() && view->model()->rowCount() > 0 ? QStringLiteral("rows of %1").arg(w->objectName()) : QString();
        else if (w->inherits("VideoPlay"))
            text = QStringLiteral("video window");
        text = text.trimmed();
        if (!text.isEmpty() && !titles.contains(text))
            shown << text;
    }
    return shown;
}

// The main window's own actions: the title bar's buttons and menus.
void RunWindowActions(Frame* pFrame)
{
    FrameTitle* title = pFrame->TitleBar();
    title->SwitchTheme(1);
    QCoreApplication::processEvents();
    title->SwitchTheme(0);
    QCoreApplication::processEvents();
    if (QPushButton* service = title->Button("serviceBtn"); service && service->isVisible()) {
        CloseNextModal();
        service->click();
    }
    // The status bar's download windows: opened, searched with nothing
    // chosen, switched through their pages and closed again.
    FrameStatue* status = pFrame->StatusBar();
    status->DownloadButton()->click();
    MultiDownloadWindow* downloads = status->GetDownloadWindow();
    QVERIFY(downloads->isVisible());
    downloads->SearchButton()->click();
    downloads->DownloadButton()->click();
    status->DownloadButton()->click();
    QVERIFY(downloads->isHidden());
    status->TaskButton()->click();
    TaskWindow* tasks = status->GetTaskWindow();
    QVERIFY(tasks->isVisible());
    for (int i = 0; i < tasks->StateList()->count(); ++i)
        tasks->slotSwitchWindows(tasks->StateList()->item(i));
    tasks->ShowTab(2);
    tasks->ShowTab(1);
    tasks->BulkButton()->click();
    status->TaskButton()->click();
    QVERIFY(tasks->isHidden());
}

// Qt's warnings while the test runs; QTest's own handler still prints them.
struct Warnings
{
    QMutex mutex;
    QStringList texts;
    QtMessageHandler previous = nullptr;
};
Warnings& Seen()
{
    static Warnings s;
    return s;
}
void RecordWarning(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    // The offscreen platform says so for window operations it cannot do
    // (raise, size hints); a display does them.
    const bool platformNotice = text.startsWith(QLatin1String("This plugin does not support"));
    if ((type == QtWarningMsg || type == QtCriticalMsg) && !platformNotice) {
        QMutexLocker lock(&Seen().mutex);
        Seen().texts << text;
    }
    if (Seen().previous)
        Seen().previous(type, context, text);
}

} // namespace

class TestSmoke : public QObject
{
    Q_OBJECT
private:
    Boxes m_boxes;
    LoginDlg* m_dlg = nullptr;

    void LogInAs(const char* szUser)
    {
        TypeAndLogin(m_dlg, QString::fromLatin1(szUser), PasswordOf(szUser));
        QVERIFY2(QTest::qWaitFor([this] { return m_dlg->MainWindow() && m_dlg->MainWindow()->isVisible() && !m_dlg->Progress()->isVisible(); },
                                 20000 * TestEnv::kSlowFactor),
                 szUser);
    }

private slots:
    void initTestCase()
    {
        // As the client starts: its folder is the working folder, where
        // the pictures the style sheets name are found.
        LoadTranslator(QStringLiteral("En"));
        m_dlg = FreshDialog();
        QVERIFY(m_dlg);
        m_boxes.nAnswer = 1;
        m_boxes.Install();
        Seen().previous = qInstallMessageHandler(RecordWarning);
        SimControl::ClearCallLog();
    }
    void cleanupTestCase()
    {
        qInstallMessageHandler(Seen().previous);
        LoginDlg::DeleteInstance();
    }

    void everyPageAsEveryUser_data()
    {
        QTest::addColumn<QString>("user");
        QTest::newRow("admin") << "admin";
        QTest::newRow("manager") << "manager";
        QTest::newRow("operator") << "operator";
    }
    void everyPageAsEveryUser()
    {
        QFETCH(QString, user);
        if (Frame* frame = m_dlg->MainWindow()) {
            frame->OnSwitchUser();
            // The switch-user dialog comes over the main window and takes the focus.
            QVERIFY(m_dlg->isVisible());
            QTRY_VERIFY(m_dlg->isActiveWindow());
        }
        LogInAs(qPrintable(user));
        Frame* frame = m_dlg->MainWindow();
        int opened = 0;
        for (const PageDescriptor& descriptor : PageTable()) {
            const TAB_PAGE_E page = descriptor.eId;
            if (!Frame::IsPageAvailable(page))
                continue;
            frame->OpenTab(page);
            QCoreApplication::processEvents();
            PageForm* form = frame->Page(page);
            QVERIFY2(form && form->isVisible(), qPrintable(QStringLiteral("page %1 not shown").arg(page)));
            const QStringList titles{PageTitle::PageName(page), PageTitle::ModuleName(descriptor.eButton)};
            QVERIFY2(!VisibleContent(form, titles).isEmpty(), qPrintable(QStringLiteral("page %1 (%2) shows nothing but its title")
                                                                             .arg(page)
                                                                             .arg(titles.first())));
            for (const PageActions& actions : kPageActions)
                if (actions.id == page)
                    actions.run(form, frame);
            ++opened;
        }
        QVERIFY(opened > 0);
        RunWindowActions(frame);
        QCoreApplication::processEvents();
    }

    // A window's text belongs to what it plays: an offline camera's error
    // does not stay over the next camera's picture in the same window, through
    // full screen, a layout change and a skin switch.
    void paneTextsFollowTheirChannels()
    {
        Frame* frame = m_dlg->MainWindow();
        QVERIFY(frame);
        frame->OpenTab(TAB_PAGE_LIVE_1);
        auto* live = qobject_cast<LiveForm*>(frame->Page(TAB_PAGE_LIVE_1));
        QVERIFY(live);
        LiveVideoManager* manager = live->GetVideoManager();
        manager->SetPaneLayout(VIDEO_LAYOUT_4);
        VideoPlay* pane = manager->GetPane(1);
        const CHN_ID offline = static_cast<CHN_ID>((1LL << 32) | 10);
        pane->StartLive(offline, 1, false, true, static_cast<PLAY_TYPE_E>(3));
        QTRY_VERIFY_WITH_TIMEOUT(!pane->GetLabelText().isEmpty(), 5000);
        const CHN_ID next = static_cast<CHN_ID>((1LL << 32) | 5);
        pane->PlayLive(next, 1, false, true, static_cast<PLAY_TYPE_E>(3));
        QTRY_VERIFY_WITH_TIMEOUT(pane->GetPlayStatus().lChnId == next && pane->GetPlayStatus().bPlaying, 5000);
        live->OnFullScreen();
        Settle();
        live->OnFullScreen();
        Settle();
        manager->SetPaneLayout(VIDEO_LAYOUT_9);
        frame->TitleBar()->SwitchTheme(1);
        Settle();
        frame->TitleBar()->SwitchTheme(0);
        Settle();
        const QStringList faults = PaneTexts::Faults(frame);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral(" | "))));
        for (int i = 0; i < 9; ++i)
            manager->GetPane(i)->StopPlay();
        Settle();
    }

    // What the runs above touched: no operation the service has not built,
    // no warning from Qt (on an X server: no X error either).
    void nothingUnbuiltAndNoWarnings()
    {
        QVERIFY2(XErrors::Flush(), "the X server did not answer");
        std::set<std::string> unbuilt;
        for (const SimControl::CallRecord& call : SimControl::CallLog())
            if (call.bNotBuilt)
                unbuilt.insert(call.strOp);
        QStringList names;
        for (const std::string& op : unbuilt)
            names << QString::fromStdString(op);
        QVERIFY2(names.isEmpty(), qPrintable(QStringLiteral("operations not built: ") + names.join(QStringLiteral(", "))));
        QMutexLocker lock(&Seen().mutex);
        const QStringList warnings = XErrors::WithoutOtherClients(Seen().texts);
        QVERIFY2(warnings.isEmpty(), qPrintable(QStringLiteral("Qt warnings: ") + warnings.join(QStringLiteral(" | "))));
    }
};

CORVANE_TEST(TestSmoke)
#include "tst_smoke.moc"
