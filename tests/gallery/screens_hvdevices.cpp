// Gallery screens of the HV device pages: the encoder list, its discovery
// dialog after a probe, the encoder information dialogs (adding by hand,
// editing), the batch-add dialog, the status window with a recorder
// expanded and the wall client's settings. Nothing in the client opens the
// list page or the settings dialog: they are reached from here.

#include "gallery.h"

#include "hvdevices/batchaddinfo.h"
#include "hvdevices/devinfo.h"
#include "hvdevices/devmanagehvform.h"
#include "hvdevices/devsearchhvform.h"
#include "hvdevices/hvsysconfigdlg.h"
#include "hvdevices/statuswindowhv.h"

#include "ServiceManager.h"

#include <list>

GALLERY_SCREEN(hv_encoder_list)
{
    auto* page = new DevManageHVForm(nullptr);
    page->resize(1280, 760);
    page->InitPage();
    return GalleryShot(page);
}

GALLERY_SCREEN(hv_auto_search)
{
    auto* dialog = new DevSearchHVForm(Gallery::Host());
    dialog->StartProbe();
    Gallery::SettleUntil([dialog] { return !dialog->IsTaskRunning() && !dialog->ShownRows().isEmpty(); });
    return GalleryShot(dialog);
}

GALLERY_SCREEN(hv_device_info_add)
{
    return GalleryShot(new DevInFo(CDeviceBean(), Gallery::Host()));
}

GALLERY_SCREEN(hv_device_info_edit)
{
    std::list<long long> ids;
    GALLERY_SVC(CServiceManager::GetInstance()->DevGetDeviceList(DEVICE_TYPE_ENCODER, ids));
    CDeviceBean dev;
    if (!ids.empty())
        GALLERY_SVC(CServiceManager::GetInstance()->DevGetElement(ids.front(), dev));
    dev.strDevCode.clear();
    return GalleryShot(new DevAddInFo(true, false, dev, Gallery::Host()));
}

GALLERY_SCREEN(hv_batch_add)
{
    return GalleryShot(new BatchAddInFo(CDeviceBean(), Gallery::Host()));
}

GALLERY_SCREEN(hv_status_window)
{
    auto* window = new StatusWindowHV(Gallery::Host());
    for (int row = 0; row < window->ShownCount(); ++row) {
        if (window->ShownRow(row).bHasChild && window->ShownRow(row).oDevice.nDevSubType == 1) {
            window->OnExpandRow(row);
            break;
        }
    }
    return GalleryShot(window);
}

GALLERY_SCREEN(hv_client_config)
{
    return GalleryShot(new HVSysConfigDlg(Gallery::Host()));
}
