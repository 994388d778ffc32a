// Gallery screens of the client's system configuration: the dialog on each
// of its pages, chosen from the tree as a user would.

#include "gallery.h"

#include "sysconfig/sysconfigdlg.h"

#include <QtWidgets/QTreeWidget>

namespace {

// The dialog with the tree row (group, item) clicked.
GalleryShot SysConfigOn(int nGroup, int nItem)
{
    auto* dlg = new SysConfigDlg(0, Gallery::Host());
    QTreeWidgetItem* row = dlg->Tree()->topLevelItem(nGroup)->child(nItem);
    dlg->Tree()->setCurrentItem(row);
    QMetaObject::invokeMethod(dlg->Tree(), "itemClicked", Q_ARG(QTreeWidgetItem*, row), Q_ARG(int, 0));
    return GalleryShot(dlg);
}

} // namespace

GALLERY_SCREEN(system_configuration)
{
    return GalleryShot(new SysConfigDlg(0, Gallery::Host()));
}

GALLERY_SCREEN(system_configuration_snapshot) { return SysConfigOn(0, 1); }
GALLERY_SCREEN(system_configuration_recording) { return SysConfigOn(0, 2); }
GALLERY_SCREEN(system_configuration_startup) { return SysConfigOn(1, 0); }
GALLERY_SCREEN(system_configuration_log) { return SysConfigOn(1, 1); }
GALLERY_SCREEN(system_configuration_maintenance) { return SysConfigOn(1, 2); }
GALLERY_SCREEN(system_configuration_alarm) { return SysConfigOn(2, 0); }
GALLERY_SCREEN(system_configuration_time_sync) { return SysConfigOn(2, 1); }
GALLERY_SCREEN(system_configuration_mail) { return SysConfigOn(2, 2); }
GALLERY_SCREEN(system_configuration_epidemic) { return SysConfigOn(2, 3); }
GALLERY_SCREEN(system_configuration_attributes) { return SysConfigOn(2, 4); }
