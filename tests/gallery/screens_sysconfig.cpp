// Gallery screens of the client's system configuration.

#include "gallery.h"

#include "sysconfig/sysconfigdlg.h"

GALLERY_SCREEN(system_configuration)
{
    return GalleryShot(new SysConfigDlg(0, Gallery::Host()));
}
