// Gallery screens of device management and alarm devices: the dialogs of
// adding devices, the discovery settings, choosing a group, and the alarm
// output control.

#include "gallery.h"

#include "alarms/alarmoutctrldlg.h"
#include "devices/dev_addencodeinfo.h"
#include "devices/devsearchconfig.h"
#include "devices/devselectgroupdlg.h"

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

GALLERY_SCREEN(alarm_output_control)
{
    return GalleryShot(new AlarmOutCtrlDlg(1, Gallery::Host()));
}
