// Gallery screens of device management and alarm devices: the device
// management page, the dialogs of adding and editing devices, the discovery
// settings, choosing and naming a group, the status window, a device's
// configuration, and the alarm output control.

#include "gallery.h"

#include "alarms/alarmoutctrldlg.h"
#include "devconfig/cdevencodecfg.h"
#include "devices/cstatuswindow.h"
#include "devices/dev_addencodeinfo.h"
#include "devices/devaccess.h"
#include "devices/devdecoder.h"
#include "devices/devdecoderinfo.h"
#include "devices/devencode.h"
#include "devices/devencodeinfo.h"
#include "devices/devencodemanageeditdlg.h"
#include "devices/devmanageform.h"
#include "devices/devsearchconfig.h"
#include "devices/devsearchform.h"
#include "devices/devselectgroupdlg.h"
#include "devices/devstatusview.h"
#include "devices/devmanagegroup.h"
#include "devices/groupimport.h"
#include "shared/groupinfo.h"
#include "framework/treemodel.h"
#include "framework/treeviewex.h"
#include "widgets/customedit.h"
#include "widgets/ipaddress.h"

#include "ServiceManager.h"

#include <QtCore/QElapsedTimer>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTabWidget>

GALLERY_SCREEN(add_device_login)
{
    return GalleryShot(new Dev_AddEncodeInfo(Gallery::Host()));
}

GALLERY_SCREEN(discovery_settings)
{
    auto* settings = new DevSearchConfig(Gallery::Host());
    settings->SetDevType(0);
    return GalleryShot(settings);
}

GALLERY_SCREEN(device_group_choice)
{
    auto* choice = new DevSelectGroupDlg(Gallery::Host());
    choice->LoadGroups();
    return GalleryShot(choice);
}

// The outputs of a recorder, one triggered.
GALLERY_SCREEN(alarm_output_control)
{
    QList<CDeviceBean> devices;
    GALLERY_SVC(CServiceManager::GetInstance()->DevQueryListByType({}, {}, devices));
    long long nvr = -1;
    for (const CDeviceBean& d : devices)
        if (d.strName == "NVR Building A")
            nvr = d.lDevId;
    std::list<CChannelBean> outputs;
    GALLERY_SVC(CServiceManager::GetInstance()->DevGetChannelList(nvr, CHN_TYPE_ALARM_OUT, 1, outputs));
    if (!outputs.empty()) {
        outputs.resize(1);
        GALLERY_SVC(CServiceManager::GetInstance()->SetAlarmOutputStatus(ALARM_OUT_TRIGGER, outputs));
    }
    auto* dlg = new AlarmOutCtrlDlg(nvr, Gallery::Host());
    return GalleryShot(dlg, [dlg, outputs]() mutable {
        delete dlg;
        // Cleared again: other screens see the site as it was.
        if (!outputs.empty())
            GALLERY_SVC(CServiceManager::GetInstance()->SetAlarmOutputStatus(ALARM_OUT_CLEAR, outputs));
    });
}

// The device-management page: the encoding devices and, below them, the
// devices found on the network.
GALLERY_SCREEN(device_management)
{
    auto* page = new DevManageForm(nullptr);
    page->resize(1280, 720);
    page->InitPage();
    page->show();
    Gallery::SettleDiscoveries(page);
    return GalleryShot(page);
}

// Adding devices by an IP segment.
GALLERY_SCREEN(device_add)
{
    auto* add = new DevEncodeInfo(false, Gallery::Host());
    add->SegmentMode()->click();
    add->StartIp()->SetText(QStringLiteral("192.168.60.1"));
    add->EndIp()->SetText(QStringLiteral("192.168.60.8"));
    add->UserEdit()->setText(QStringLiteral("admin"));
    return GalleryShot(add);
}

GALLERY_SCREEN(device_edit)
{
    CDeviceBean dev;
    GALLERY_SVC(CServiceManager::GetInstance()->DevGetElement(3, dev));
    return GalleryShot(new DevEncodeManageEditDlg(dev, Gallery::Host(), false, false));
}

GALLERY_SCREEN(device_group_name)
{
    auto* name = new GroupInfo(Gallery::Host());
    name->SetName(QStringLiteral("Entrances"));
    return GalleryShot(name);
}

// The status window once the devices answered, the first recorder expanded.
GALLERY_SCREEN(device_status)
{
    auto* window = new CStatusWindow(Gallery::Host());
    window->show();
    window->RefreshStatus();
    QElapsedTimer wait;
    wait.start();
    while (window->Model()->index(0, 6).data().toString() == QLatin1String("--") && wait.elapsed() < 3000)
        Gallery::Settle(50);
    window->OnExpandRow(0);
    return GalleryShot(window);
}

// The configuration of a recorder's camera: the chooser of its online
// cameras, the live preview and the picture settings.
GALLERY_SCREEN(device_encoding_config)
{
    CDeviceBean dev;
    GALLERY_SVC(CServiceManager::GetInstance()->DevGetElement(1, dev));
    auto* config = new CDevEncodeCfg(Gallery::Host());
    config->SetDevice(dev);
    return GalleryShot(config);
}

// The streams of a camera: main, sub and third within its capabilities.
GALLERY_SCREEN(device_encoding_config_streams)
{
    std::list<long long> ids;
    GALLERY_SVC(CServiceManager::GetInstance()->DevGetDeviceList(DEVICE_TYPE_ENCODER, ids));
    CDeviceBean dev;
    for (long long id : ids) {
        CDeviceBean candidate;
        if (CServiceManager::GetInstance()->DevGetElement(id, candidate) == 0 && candidate.strName == "Lobby PTZ Dome")
            dev = candidate;
    }
    auto* config = new CDevEncodeCfg(Gallery::Host());
    config->SetDevice(dev);
    config->Form().tabWidget->setCurrentIndex(1);
    return GalleryShot(config);
}

// The decoding devices of the device-management page.
GALLERY_SCREEN(device_management_decoders)
{
    auto* page = new DevManageForm(nullptr);
    page->resize(1280, 720);
    page->InitPage();
    page->TypeList()->setCurrentRow(1);
    page->slotCurrentDevTypeChanged(page->TypeList()->item(1));
    page->show();
    Gallery::SettleDiscoveries(page);
    return GalleryShot(page);
}

// The access-control devices, one of them added.
GALLERY_SCREEN(device_management_access)
{
    CDeviceBean door;
    door.strAddress = "192.168.50.20";
    door.strName = "Main Door";
    door.strUser = "admin";
    door.nDevType = DEVICE_TYPE_ACCESS;
    door.nPort = 80;
    const bool added = GALLERY_SVC(CServiceManager::GetInstance()->DevAddElement(door, -1));
    auto* page = new DevManageForm(nullptr);
    page->resize(1280, 720);
    page->InitPage();
    // The access-control row, found by its kind: the cloud row before it
    // shows only where the site offers cloud devices.
    for (int row = 0; row < page->TypeList()->count(); ++row) {
        if (page->TypeList()->item(row)->type() == 3) {
            page->TypeList()->setCurrentRow(row);
            page->slotCurrentDevTypeChanged(page->TypeList()->item(row));
        }
    }
    page->show();
    Gallery::SettleDiscoveries(page);
    // Removed again: built once more, the screen adds the same address.
    return GalleryShot(page, [page, added, id = door.lDevId] {
        delete page;
        if (added)
            GALLERY_SVC(CServiceManager::GetInstance()->DevDelElement(id));
    });
}

GALLERY_SCREEN(decoder_info)
{
    CDeviceBean dev;
    std::list<long long> ids;
    GALLERY_SVC(CServiceManager::GetInstance()->DevGetDeviceList(DEVICE_TYPE_DECODER, ids));
    if (!ids.empty())
        GALLERY_SVC(CServiceManager::GetInstance()->DevGetElement(ids.front(), dev));
    auto* info = new DevDecoderInfo(Gallery::Host());
    info->SetDevice(&dev);
    return GalleryShot(info);
}

// The camera groups of the device-management page, the first group's
// cameras listed.
GALLERY_SCREEN(device_management_groups)
{
    auto* page = new DevManageForm(nullptr);
    page->resize(1280, 720);
    page->InitPage();
    page->Tabs()->setCurrentIndex(1);
    QModelIndex first = page->GroupPage()->Model()->index(0, 0);
    page->GroupPage()->Tree()->setCurrentIndex(first);
    page->GroupPage()->on_pushTreeItemButton(-1, first);
    page->show();
    return GalleryShot(page);
}

// Importing cameras into a group: one camera checked, the group chosen.
GALLERY_SCREEN(group_import)
{
    auto* import = new GroupImport(Gallery::Host());
    std::list<CGroupBean> groups;
    GALLERY_SVC(CServiceManager::GetInstance()->GroupQueryElement(groups, 1));
    if (!groups.empty())
        import->SetCurGroup(groups.front().nGroupId);
    TreeModel* devices = import->DeviceModel();
    const QModelIndex ipc = devices->index(0, 0);
    if (devices->rowCount(ipc) > 0)
        devices->setData(devices->index(0, 0, ipc), Qt::Checked, Qt::CheckStateRole);
    return GalleryShot(import);
}
