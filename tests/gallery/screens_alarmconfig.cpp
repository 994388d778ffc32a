// Gallery screens of the alarm configuration page: a camera's motion
// linkage with its action rows, a recorder's alarm input settings, and the
// two tree dialogs of the linkage editor.

#include "gallery.h"

#include "alarmconfig/alarmcfg_dialogs.h"
#include "alarmconfig/alarmcfg_panels.h"
#include "alarmconfig/alarmcfgpageform.h"
#include "alarmconfig/alarmconfig_linkinfo.h"
#include "framework/treemodel.h"

#include "ServiceManager.h"
#include "testenv.h"

#include <QtWidgets/QTabWidget>

namespace {

long long GalleryCfgDevice(const char* szName)
{
    return TestEnv::DeviceId(szName);
}

long long GalleryCfgCamera(const char* szDevice, int nIndex = 1)
{
    return TestEnv::ChannelId(TestEnv::DeviceId(szDevice), 0, nIndex);
}

// The dome's motion: its own live view, preset and output, a recorder
// camera's live view and the wall, mail.
CAlarmLinkActCfg GalleryLinkage()
{
    const long long dome = GalleryCfgCamera("Lobby PTZ Dome");
    const long long camA1 = GalleryCfgCamera("NVR Building A");
    CAlarmLinkActCfg cfg;
    cfg.nSendMail = 1;
    CAlarmLinkActBean& d = cfg.mapLinkAct[dome];
    d.lResId = dome;
    d.nLiveTime = 30;
    d.nPresetNo = 2;
    d.strPresetName = "Reception Desk";
    d.nSwitchNo = 0;
    d.strSwitchName = "Lobby PTZ Dome Alarm Out 1";
    CAlarmLinkActBean& a = cfg.mapLinkAct[camA1];
    a.lResId = camA1;
    a.nLiveTime = 300;
    a.nTvwall = 1;
    return cfg;
}

AlarmCfgPageForm* GalleryCfgPage()
{
    auto* page = new AlarmCfgPageForm(nullptr);
    page->setGeometry(200, 150, 1180, 600);
    page->InitPage();
    return page;
}

} // namespace

GALLERY_SCREEN(alarm_config_camera)
{
    const long long dome = GalleryCfgCamera("Lobby PTZ Dome");
    CAlarmLinkActCfg cfg = GalleryLinkage();
    GALLERY_SVC(CServiceManager::GetInstance()->AlarmSetLink(dome, ALARM_TYPE_MOTION_START, "", cfg));
    AlarmCfgPageForm* page = GalleryCfgPage();
    page->show();
    page->CameraTree()->GetModel()->SetCurItem(QVariant(qlonglong(dome)), TREE_NODE_CHANNEL);
    page->CameraEditor()->OnSelCamera(dome);
    page->CameraEditor()->ClickType(ALARM_TYPE_MOTION_START);
    page->CameraEditor()->Tabs()->setCurrentIndex(1);
    return GalleryShot(page, [page, dome]() {
        delete page;
        CAlarmLinkActCfg none;
        GALLERY_SVC(CServiceManager::GetInstance()->AlarmSetLink(dome, ALARM_TYPE_MOTION_START, "", none));
    });
}

GALLERY_SCREEN(alarm_config_input)
{
    const long long nvr = GalleryCfgDevice("NVR Building A");
    AlarmCfgPageForm* page = GalleryCfgPage();
    page->TabWidget()->setCurrentIndex(1);
    page->show();
    page->DeviceTree()->GetModel()->SetCurItem(QVariant(qlonglong(nvr)), TREE_NODE_DEVICE);
    page->DeviceEditor()->OnSelDevice(nvr);
    page->DeviceEditor()->ClickType(ALARM_TYPE_ALARM_INPUT_START, 0);
    return GalleryShot(page);
}

GALLERY_SCREEN(alarm_add_source)
{
    auto* dlg = new AddAlarmSourceDlg({GalleryCfgCamera("Lobby PTZ Dome")}, Gallery::Host());
    dlg->CameraTree()->SetCheckedList({GalleryCfgCamera("NVR Building A", 2)}, TREE_NODE_CHANNEL);
    return GalleryShot(dlg);
}

GALLERY_SCREEN(alarm_copy_to)
{
    auto* dlg = new CopyAlarmCfgDlg(Gallery::Host());
    dlg->SetMode(false);
    dlg->CameraTree()->SetCheckedList({GalleryCfgCamera("NVR Building A", 1), GalleryCfgCamera("NVR Building A", 2)}, TREE_NODE_CHANNEL);
    return GalleryShot(dlg);
}
