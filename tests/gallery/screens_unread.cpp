// Gallery screens of pages whose opening read failed: the note that says what
// could not be read and why stands where the data would be, in either skin,
// and what acts on the unread data is closed. The read fails for as long as
// the screen is open, so that no refresh while it settles reads it after all.

#include "gallery.h"

#include "devices/devmanageform.h"
#include "emap/mapform.h"
#include "emap/mappicmanage.h"
#include "emap/mapwidget.h"
#include "face/face_libform.h"
#include "face/faceform.h"
#include "framework/unreadnote.h"
#include "shared/patroldlg.h"
#include "sysconfig/sysconfigdlg.h"
#include "wall/operate/wall_operateform.h"

#include "ServiceManager.h"
#include "SimControl.h"
#include "SvcResult.h"
#include "testenv.h"

#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTreeWidget>

#include <functional>

namespace {

// Calls of the operation fail with a time-out until the screen closes.
const int kEveryCall = 1000000;

GalleryShot UnreadWhileOpen(const char* szOp, const std::function<QWidget*()>& fnBuild)
{
    SimControl::FailNext(szOp, SVC_ERR_TIMEOUT, kEveryCall);
    QWidget* window = fnBuild();
    return GalleryShot(window, [window] {
        delete window;
        SimControl::ClearFaults();
    });
}

// Settles until a note of the window is shown.
void SettleUntilNoted(QWidget* pWindow)
{
    Gallery::SettleUntil([pWindow] {
        for (const UnreadNote* note : pWindow->findChildren<UnreadNote*>())
            if (note->isVisible())
                return true;
        return false;
    });
}

} // namespace

// The encoding devices could not be read: no count, Edit, Delete, Time Sync
// and Status closed, the devices on the network below as usual.
GALLERY_SCREEN(unread_device_management)
{
    return UnreadWhileOpen("DevGetDeviceList", [] {
        auto* page = new DevManageForm(nullptr);
        page->resize(1280, 720);
        page->InitPage();
        page->show();
        Gallery::SettleDiscoveries(page);
        SettleUntilNoted(page);
        return page;
    });
}

// The face libraries could not be read: the note above the empty tree.
GALLERY_SCREEN(unread_face_library)
{
    return UnreadWhileOpen("FaceGetAllLib", [] {
        auto* page = new FaceForm(nullptr);
        page->resize(1440, 760);
        page->InitPage();
        page->Tabs()->setCurrentWidget(page->PageOf(MENU_FACE_LIBRARY));
        page->show();
        SettleUntilNoted(page);
        return page;
    });
}

// System Configuration on its mail page, no setting read: the page says so
// over its greyed fields.
GALLERY_SCREEN(unread_system_configuration_mail)
{
    return UnreadWhileOpen("GetSysConfig", [] {
        auto* dlg = new SysConfigDlg(0, Gallery::Host());
        QTreeWidgetItem* row = dlg->Tree()->topLevelItem(2)->child(2);
        dlg->Tree()->setCurrentItem(row);
        QMetaObject::invokeMethod(dlg->Tree(), "itemClicked", Q_ARG(QTreeWidgetItem*, row), Q_ARG(int, 0));
        return static_cast<QWidget*>(dlg);
    });
}

// The maps could not be read: the note in the middle of the map view, and
// no first map offered.
GALLERY_SCREEN(unread_emap)
{
    return UnreadWhileOpen("EmapGetHotZone", [] {
        auto* page = new MapForm(nullptr);
        page->resize(1280, 760);
        page->show();
        SettleUntilNoted(page);
        return page;
    });
}

// A wall switched to that could not be read: the canvas says so and draws
// none of its screens.
GALLERY_SCREEN(unread_wall_switched)
{
    auto* page = new WallOperateForm(nullptr);
    page->resize(1200, 720);
    page->InitPage();
    CVideoWallInfo wall;
    GALLERY_SVC(CServiceManager::GetInstance()->VideoWallGetWall(TestEnv::SiteWall(2), wall));
    return UnreadWhileOpen("VideoWallGetWall", [page, wall] {
        page->SwitchWall(wall);
        Gallery::Settle();
        return page;
    });
}

// Picture Management whose pictures could not be read: the note above the
// add tile, Delete closed.
GALLERY_SCREEN(unread_map_pictures)
{
    return UnreadWhileOpen("PicQueryElement", [] { return new MapPicDlg(Gallery::Host()); });
}

// A channel tree of a dialog whose devices could not be read: the tree's
// note keeps its own ground over the panel's.
GALLERY_SCREEN(unread_sequence_channels)
{
    return UnreadWhileOpen("OrgGetDevList", [] {
        auto* dialog = new PatrolDlg(nullptr, Gallery::Host(), true);
        dialog->show();
        SettleUntilNoted(dialog);
        return static_cast<QWidget*>(dialog);
    });
}
