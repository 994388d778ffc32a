// Gallery screens of the door access control page and the pass records:
// manual control on the door controller (two doors open, one off line),
// the permission groups, the black list, the group editor with a copied
// group, the black-list dialog, and the pass-record search with a page of
// results.
#include "gallery.h"

#include "access/accessctrl_blacklist.h"
#include "access/accessctrl_chnform.h"
#include "access/accessctrl_permgroup.h"
#include "access/accessctrl_visitorcfg.h"
#include "access/accessctrlform.h"
#include "access/accessfacelist.h"
#include "access/accessform.h"
#include "access/accessrecordform.h"
#include "framework/treemodel.h"
#include "framework/treeviewex.h"
#include "widgets/cscopeselectwgt.h"
#include "widgets/custombasecombobox.h"
#include "widgets/customcheck.h"

#include "ServiceManager.h"
#include "SimControl.h"
#include "testenv.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QTabWidget>

namespace {

AccessCtrlForm* GalleryDoorPage(int nTab)
{
    auto* page = new AccessCtrlForm(nullptr);
    page->resize(1440, 760);
    page->InitPage();
    page->Tabs()->setCurrentIndex(nTab);
    page->show();
    return page;
}

// Two doors of the controller open, its third door off line.
void GalleryDoorStates()
{
    const long long ctrl = TestEnv::DeviceId("Door Controller");
    std::list<CChannelBean> doors;
    CServiceManager::GetInstance()->DevGetChannelList(ctrl, CHN_TYPE_DOOR, 128, doors);
    std::list<CBatchTaskResult> open;
    int n = 0;
    for (const CChannelBean& d : doors) {
        if (n++ < 2)
            open.push_back(CBatchTaskResult(d.lChnId, 0));
        else if (n == 4)
            SimControl::SetChannelStatus(d.lChnId, 2005);
    }
    CServiceManager::GetInstance()->DoorSetCommand(DOOR_OPEN, open);
    SimControl::WaitIdle(5000);
}

} // namespace

GALLERY_SCREEN(door_manual_control)
{
    GalleryDoorStates();
    AccessCtrlForm* page = GalleryDoorPage(0);
    AccessCtrlChnForm* doors = page->DoorPage();
    const long long ctrl = TestEnv::DeviceId("Door Controller");
    doors->Tree()->GetModel()->SetCurItem(QVariant(qlonglong(ctrl)), TREE_NODE_DEVICE);
    doors->LoadDevice(ctrl);
    doors->SetRowChecked(1, true);
    return GalleryShot(page);
}

GALLERY_SCREEN(door_permission_groups)
{
    AccessCtrlForm* page = GalleryDoorPage(2);
    return GalleryShot(page);
}

GALLERY_SCREEN(door_black_list)
{
    AccessCtrlForm* page = GalleryDoorPage(2);
    page->VisitorConfigPage()->Tabs()->setCurrentIndex(1);
    return GalleryShot(page);
}

GALLERY_SCREEN(door_group_editor)
{
    auto* dlg = new AccessctrlPermissionGroupDetail(Gallery::Host());
    dlg->NameEdit()->setText(QStringLiteral("Night Shift"));
    dlg->CopyCheck()->SetChecked(true);
    emit dlg->CopyCheck()->clicked(true);
    dlg->GroupCombo()->setCurrentIndex(1);
    dlg->show();
    // The trees follow the copy half a second later.
    Gallery::Settle(800);
    dlg->LeftPanel()->GetTreeView()->expandAll();
    dlg->RightPanel()->GetTreeView()->expandAll();
    return GalleryShot(dlg);
}

GALLERY_SCREEN(door_black_list_dialog)
{
    auto* dlg = new AccessctrlBlackListDetail(Gallery::Host());
    CAcsBlackListInfo e;
    e.lId = 1;
    e.nIdType = 2;
    e.strIdNo = "E12345678";
    dlg->SetBlackListInfo(e);
    dlg->show();
    return GalleryShot(dlg);
}

GALLERY_SCREEN(access_pass_records)
{
    const long long gate = TestEnv::DeviceId("Main Gate Face Terminal");
    QList<CFaceLibInfo> libs;
    CServiceManager::GetInstance()->AccessGetDevLib(gate, libs);
    CAlarmQueryCond cond;
    cond.nPageSize = 3;
    for (const CFaceLibInfo& l : libs)
        if (l.lLibId != 0 && cond.listItem.empty())
            cond.listItem.push_back(CAlarmQueryCondItem(26, 0, std::to_string(l.lLibId)));
    unsigned int total = 0;
    QList<CFaceInfo> persons;
    CServiceManager::GetInstance()->FaceQueryLib(-1, cond, total, persons);
    // Once: the screen is built again after a theme switch and must show the same page.
    static bool injected = false;
    if (!injected) {
        injected = true;
        SimControl::InjectPassRecord(gate, persons.value(0).lFaceId, 36.6f, 2);
        SimControl::InjectPassRecord(gate, 0, 37.9f, 1);
        SimControl::InjectPassRecord(gate, persons.value(1).lFaceId, 36.4f, 0);
        SimControl::InjectPassRecord(gate, persons.value(2).lFaceId, 36.8f, 2);
    }
    auto* page = new AccessForm(nullptr);
    page->resize(1440, 860);
    page->InitPage();
    page->Tabs()->setCurrentWidget(page->RecordPage());
    page->show();
    AccessRecordForm* records = page->RecordPage();
    records->DeviceCombo()->RefreshDevices();
    const QDateTime now = QDateTime::currentDateTime();
    records->TimeRange()->SetTimeRange(now.addDays(-1), now.addSecs(3600));
    records->slotBtnQueryClicked();
    return GalleryShot(page);
}
