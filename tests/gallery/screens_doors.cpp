// Gallery screens of the door access control page and the pass records:
// manual control on the door controller (two doors open, one off line),
// the visitor records, the sign-in wizard's two steps with photos, the
// sign-out dialog, the permission groups, the black list, the group editor
// with a copied group, the black-list dialog, and the pass-record search
// with a page of results.
#include "gallery.h"

#include "access/accessctrl_blacklist.h"
#include "access/accessctrl_chnform.h"
#include "access/accessctrl_permgroup.h"
#include "access/accessctrl_visitorappoint.h"
#include "access/accessctrl_visitorbasicinfo.h"
#include "access/accessctrl_visitorinfo.h"
#include "access/accessctrl_visitorpermission.h"
#include "access/image_addwdt.h"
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
#include "widgets/customedit.h"
#include "framework/customtablewdt.h"

#include "ServiceManager.h"
#include "SimControl.h"
#include "testenv.h"

#include <QtCore/QBuffer>
#include <QtCore/QCoreApplication>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QPushButton>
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

AccessCtrlForm* GalleryDoorPage(QWidget* (*fnTab)(AccessCtrlForm*))
{
    AccessCtrlForm* page = GalleryDoorPage(0);
    page->Tabs()->setCurrentWidget(fnTab(page));
    return page;
}

QWidget* VisitorConfigTab(AccessCtrlForm* page)
{
    return page->VisitorConfigPage();
}

QWidget* VisitorTab(AccessCtrlForm* page)
{
    return page->VisitorPage();
}

// A visitor's photo: a drawn head and shoulders in the visitor's colour.
QByteArray GalleryVisitorPhoto(int nShade)
{
    QImage img(300, 370, QImage::Format_RGB32);
    img.fill(QColor(220, 226, 232));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(nShade, 110 + nShade / 4, 150));
    p.drawRoundedRect(QRectF(40, 230, 220, 200), 90, 90);
    p.setBrush(QColor(236, 200, 170));
    p.drawEllipse(QPointF(150, 150), 70, 85);
    p.end();
    QByteArray out;
    QBuffer buf(&out);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "JPG", 85);
    return out;
}

void GalleryFillVisitor(AccessCtrlVisitorBasicInfo* form)
{
    CAcsPersonInfo p;
    p.strName = "Grace Hopper";
    p.nGender = 2;
    p.nIdType = 2;
    p.strIdNo = "G19061209";
    p.strPhone = "13912345678";
    p.nVisitorCount = 2;
    p.strOrganization = "Harbour Elevators";
    p.strVisitPersonName = "Zhang Min";
    p.strVisitDepartment = "Security";
    p.strRemarks = "Annual lift inspection, building A";
    for (int shade : {60, 140, 210}) {
        CPicFile pic;
        pic.baData = GalleryVisitorPhoto(shade);
        p.listPic << pic;
    }
    p.nMajorPic = 0;
    form->SetPersonInfo(p);
}

// Two doors of the controller open, its third door off line.
void GalleryDoorStates()
{
    const long long ctrl = TestEnv::DeviceId("Door Controller");
    std::list<CChannelBean> doors;
    GALLERY_SVC(CServiceManager::GetInstance()->DevGetChannelList(ctrl, CHN_TYPE_DOOR, 128, doors));
    std::list<CBatchTaskResult> open;
    int n = 0;
    for (const CChannelBean& d : doors) {
        if (n++ < 2)
            open.push_back(CBatchTaskResult(d.lChnId, 0));
        else if (n == 4)
            SimControl::SetChannelStatus(d.lChnId, 2005);
    }
    GALLERY_SVC(CServiceManager::GetInstance()->DoorSetCommand(DOOR_OPEN, open));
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
    AccessCtrlForm* page = GalleryDoorPage(VisitorConfigTab);
    return GalleryShot(page);
}

GALLERY_SCREEN(door_black_list)
{
    AccessCtrlForm* page = GalleryDoorPage(VisitorConfigTab);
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
    GALLERY_SVC(CServiceManager::GetInstance()->AccessGetDevLib(gate, libs));
    CAlarmQueryCond cond;
    cond.nPageSize = 3;
    for (const CFaceLibInfo& l : libs)
        if (l.lLibId != 0 && cond.listItem.empty())
            cond.listItem.push_back(CAlarmQueryCondItem(26, 0, std::to_string(l.lLibId)));
    unsigned int total = 0;
    QList<CFaceInfo> persons;
    GALLERY_SVC(CServiceManager::GetInstance()->FaceQueryLib(-1, cond, total, persons));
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
    Gallery::SettleUntil([records] { return !records->PicturesPending(); });
    return GalleryShot(page);
}

GALLERY_SCREEN(door_visitor_records)
{
    AccessCtrlForm* page = GalleryDoorPage(VisitorTab);
    AccessCtrlVisitorInfo* visitors = page->VisitorPage();
    visitors->SearchButton()->click();
    if (auto* box = qobject_cast<QCheckBox*>(visitors->Table()->cellWidget(1, 0)))
        box->setChecked(true);
    return GalleryShot(page);
}

GALLERY_SCREEN(door_visitor_signin)
{
    auto* dlg = new AccessCtrlVisitorAppointDetail(Gallery::Host());
    GalleryFillVisitor(dlg->BasicForm());
    dlg->show();
    return GalleryShot(dlg);
}

GALLERY_SCREEN(door_visitor_permission)
{
    auto* dlg = new AccessCtrlVisitorAppointDetail(Gallery::Host());
    GalleryFillVisitor(dlg->BasicForm());
    dlg->NextButton()->click();
    QList<CAcsPermissionGroupInfo> groups;
    GALLERY_SVC(CServiceManager::GetInstance()->AcsGetPermissionGroupList(groups));
    if (!groups.isEmpty())
        dlg->PermissionForm()->GroupModel()->SetCheckedIdList({groups.first().lGroupId}, TREE_NODE_PERMISSION_GROUP);
    dlg->show();
    return GalleryShot(dlg);
}

GALLERY_SCREEN(door_visitor_signout)
{
    auto* dlg = new AccessctrlVisitorBasicInfoDisplay(0, Gallery::Host());
    CAcsPersonInfo p;
    p.lPersonId = 1000001;
    GALLERY_SVC(CServiceManager::GetInstance()->AcsGetPersonInfo(p));
    dlg->SetPersonInfo(p);
    dlg->show();
    return GalleryShot(dlg);
}
