// Gallery screens of the vehicle library: the page on "Staff cars", the
// Vehicle Info dialog adding and editing, the Assign dialog and the import
// dialog with failed lines.

#include "gallery.h"

#include "framework/treemodel.h"
#include "vehicle/vehicle_importdlg.h"
#include "vehicle/vehicle_libbatchadddlg.h"
#include "vehicle/vehicle_libform.h"
#include "vehicle/vehicle_liblist.h"
#include "vehicle/vehicleform.h"
#include "vehicle/vehiclewipeindlg.h"

#include "ServiceManager.h"

#include <QtWidgets/QTabWidget>

#include <list>

namespace {

long long GalleryVehicleLibrary(const std::string& strName)
{
    std::list<CVehicleLibInfo> libs;
    CServiceManager::GetInstance()->VehicleGetAllLib(libs);
    for (const CVehicleLibInfo& l : libs)
        if (l.strName == strName)
            return l.lLibId;
    return -1;
}

CVehicleInfo GalleryVehicle(long long lLibId)
{
    CAlarmQueryCond cond;
    cond.nPageSize = 1;
    int total = 0;
    std::list<CVehicleInfo> list;
    CServiceManager::GetInstance()->VehicleQueryLib(cond, lLibId, total, list);
    return list.empty() ? CVehicleInfo() : list.front();
}

} // namespace

GALLERY_SCREEN(vehicle_library_page)
{
    auto* page = new VehicleForm(nullptr);
    page->resize(1440, 760);
    page->InitPage();
    page->show();
    const long long staff = GalleryVehicleLibrary("Staff cars");
    VehicleLibForm* tab = page->LibraryPage();
    tab->LibraryTree()->Model()->SetCurItem(QVariant(qlonglong(staff)), TREE_NODE_NONE);
    tab->OnQueryLib(staff);
    return GalleryShot(page);
}

GALLERY_SCREEN(vehicle_add_dialog)
{
    return GalleryShot(new VehicleLibBatchAddDlg(CVehicleInfo(), 1, GalleryVehicleLibrary("Staff cars"), Gallery::Host()));
}

GALLERY_SCREEN(vehicle_edit_dialog)
{
    const long long staff = GalleryVehicleLibrary("Staff cars");
    return GalleryShot(new VehicleLibBatchAddDlg(GalleryVehicle(staff), 0, staff, Gallery::Host()));
}

GALLERY_SCREEN(vehicle_assign_dialog)
{
    return GalleryShot(new VehicleWipeInDlg(1, Gallery::Host()));
}

GALLERY_SCREEN(vehicle_import_dialog)
{
    auto* dlg = new VehicleImportDlg(GalleryVehicleLibrary("Staff cars"), Gallery::Host());
    CVehicleInfo refused;
    refused.strPlateNo = "A1B2C3D4E5F6G7H";
    refused.nPlateColor = 4;
    refused.nPlateType = 1;
    refused.nVehicleType = 27;
    refused.nVehicleColor = 1;
    dlg->OnShowImportMsg(new CVehicleInfo(refused), QStringLiteral("Invalid No."));
    refused.strPlateNo = "SH-9021";
    dlg->OnShowImportMsg(new CVehicleInfo(refused), QStringLiteral("The image size exceeded the limit."));
    return GalleryShot(dlg);
}
