// Gallery screens of user management and the operation log: the user page,
// the editor adding a user and editing one on a camera permission, the log
// page with the entries of a session, and one entry in full; the network
// keyboard page with its edit and pick dialogs.

#include "gallery.h"

#include "admin/keyboardeditdlg.h"
#include "admin/keyboardpickdlg.h"
#include "admin/keyboardwidget.h"
#include "admin/logdetailinfodlg.h"
#include "admin/logform.h"
#include "admin/userform.h"
#include "admin/userinfo.h"
#include "framework/tableviewex.h"
#include "widgets/customcheck.h"

#include "ServiceManager.h"

#include <QtWidgets/QTabWidget>

GALLERY_SCREEN(users_page)
{
    auto* page = new UserForm(nullptr);
    page->resize(900, 560);
    page->InitPage();
    page->show();
    return GalleryShot(page);
}

GALLERY_SCREEN(user_editor_add)
{
    return GalleryShot(new UserInfo(nullptr, Gallery::Host()));
}

GALLERY_SCREEN(user_editor_camera_rights)
{
    std::list<CUserBean> users;
    GALLERY_SVC(CServiceManager::GetInstance()->UserQueryElement(users));
    CUserBean edited;
    for (const CUserBean& u : users)
        if (u.strUserName == "operator")
            edited = u;
    auto* dlg = new UserInfo(&edited, Gallery::Host());
    dlg->show();
    const QModelIndex row = dlg->Model()->index(dlg->RowOf(100), 2);
    dlg->OnSwitchRow(row);
    Gallery::SettleUntil([dlg] { return !dlg->CameraPanel()->IsRefreshPending() && dlg->CameraPanel()->GetModel()->rowCount() > 0; });
    dlg->OnSwitchRow(row);
    return GalleryShot(dlg);
}

GALLERY_SCREEN(log_page)
{
    auto* page = new LogForm(nullptr);
    page->resize(1300, 640);
    // Logins only (the first object): the gallery's skin switches are
    // logged too and would page the list on while the skin is switched.
    page->SubjectCheck()->SetChecked(true);
    page->on_queryBtn_clicked();
    page->show();
    page->Table()->selectRow(0);
    return GalleryShot(page);
}

GALLERY_SCREEN(log_detail)
{
    auto* dlg = new LogDetailInfoDlg(Gallery::Host());
    dlg->SetLogInfo(QStringLiteral("2026-03-14 09:26:53"), QStringLiteral("admin"),
                    QStringLiteral("User admin add device(Gate Camera)(192.168.50.5), operation result: succeeded"));
    return GalleryShot(dlg);
}

GALLERY_SCREEN(keyboard_page)
{
    auto* page = new KeyboardWidget(nullptr);
    page->resize(900, 560);
    page->Tabs()->setCurrentIndex(0);
    page->show();
    return GalleryShot(page);
}

GALLERY_SCREEN(keyboard_camera_edit)
{
    std::list<CNetKBCameraInfo> cameras;
    GALLERY_SVC(CServiceManager::GetInstance()->NetKBGetCamera(cameras));
    QList<int> used;
    for (const CNetKBCameraInfo& c : cameras)
        used << c.nKeyboardNo;
    auto* dlg = new KeyboardCamModifyDlg(Gallery::Host());
    dlg->SetCurrentCamInfo(cameras.front(), used);
    return GalleryShot(dlg);
}

GALLERY_SCREEN(keyboard_camera_add)
{
    return GalleryShot(new Keyboard_Device_Dlg(Gallery::Host()));
}

GALLERY_SCREEN(keyboard_wall_add)
{
    return GalleryShot(new Keyboard_HVWall_Dlg(Gallery::Host()));
}
