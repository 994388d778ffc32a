// Gallery screens of the cloud devices: the Cloud tab logged out and logged
// in with managed devices, the login dialog, Device Details, adding a device
// by its register code, sharing one and the sharing records.

#include "gallery.h"

#include "cloud/cloudmanagepage.h"
#include "cloud/cloudrecords.h"
#include "cloud/devcloud.h"
#include "cloud/devclouddetail.h"
#include "cloud/devcloudinfo.h"
#include "cloud/devcloudlogin.h"
#include "cloud/devcloudshareinfo.h"
#include "cloud/devcloudsharelist.h"
#include "widgets/customedit.h"

#include "ServiceManager.h"

namespace {

CServiceManager* CloudSvc() { return CServiceManager::GetInstance(); }

// The demo account with one own and one shared device under management; the
// returned function puts the site back as other screens expect it.
std::function<void()> LogInWithManaged()
{
    GALLERY_SVC(CloudSvc()->MyCloudLogin("demo", "Cloud#2026"));
    std::list<CDeviceBean> mine, shared;
    GALLERY_SVC(CloudSvc()->DevGetCloudDeviceList(DEV_CLOUD_MINE, mine));
    GALLERY_SVC(CloudSvc()->DevGetCloudDeviceList(DEV_CLOUD_SHARED, shared));
    std::list<long long> ids;
    if (!mine.empty())
        ids.push_back(std::next(mine.begin())->lDevId);
    if (!mine.empty())
        ids.push_back(mine.back().lDevId);
    if (!shared.empty())
        ids.push_back(shared.front().lDevId);
    GALLERY_SVC(CloudSvc()->DevUpdateManageState(ids, 1));
    Gallery::Settle(50);
    return [ids]() mutable {
        GALLERY_SVC(CloudSvc()->DevUpdateManageState(ids, 0));
        GALLERY_SVC(CloudSvc()->MyCloudLogout());
        Gallery::Settle(50);
    };
}

} // namespace

GALLERY_SCREEN(cloud_login_panel)
{
    auto* page = new DevCloud(nullptr);
    page->resize(1100, 560);
    return GalleryShot(page);
}

// The account panel: own and shared devices the client manages.
GALLERY_SCREEN(cloud_account)
{
    std::function<void()> restore = LogInWithManaged();
    auto* page = new DevCloud(nullptr);
    page->resize(1280, 640);
    // As after a login: the lists read, then the coalesced refresh.
    DevCloudLoginThread done{QString(), QString()};
    page->OnTaskFinished(0, &done);
    page->OnRefreshDevStatus();
    return GalleryShot(page, [page, restore] {
        delete page;
        restore();
    });
}

GALLERY_SCREEN(cloud_login_dialog)
{
    auto* dlg = new DevCloudLogin(Gallery::Host());
    dlg->findChild<CustomEdit*>(QStringLiteral("oNameEdit"))->setText(QStringLiteral("demo"));
    return GalleryShot(dlg);
}

// Device Details: every own and shared device, some managed.
GALLERY_SCREEN(cloud_device_details)
{
    std::function<void()> restore = LogInWithManaged();
    auto* details = new DevCloudDetail(nullptr);
    details->LoadDevices();
    return GalleryShot(details, [details, restore] {
        delete details;
        restore();
    });
}

GALLERY_SCREEN(cloud_add_device)
{
    auto* dlg = new DevCloudInfo(Gallery::Host());
    dlg->SetDevice(nullptr);
    dlg->findChild<CustomEdit*>(QStringLiteral("oNameEdit"))->setText(QStringLiteral("Back Door"));
    dlg->findChild<CustomEdit*>(QStringLiteral("oRegNumEdit"))->setText(QStringLiteral("CV9C44D7P5"));
    return GalleryShot(dlg);
}

GALLERY_SCREEN(cloud_share_device)
{
    GALLERY_SVC(CloudSvc()->MyCloudLogin("demo", "Cloud#2026"));
    std::list<CDeviceBean> mine;
    GALLERY_SVC(CloudSvc()->DevGetCloudDeviceList(DEV_CLOUD_MINE, mine));
    CDeviceBean dev = mine.empty() ? CDeviceBean() : mine.front();
    GALLERY_SVC(CloudSvc()->GetShareDevInfoByName(&dev));
    auto* dlg = new DevCloudShareInfo(Gallery::Host());
    dlg->SetDevice(&dev);
    dlg->findChild<CustomEdit*>(QStringLiteral("oSharedToEdit"))->setText(QStringLiteral("lab"));
    return GalleryShot(dlg, [dlg] {
        delete dlg;
        GALLERY_SVC(CloudSvc()->MyCloudLogout());
    });
}

GALLERY_SCREEN(cloud_sharing_records)
{
    GALLERY_SVC(CloudSvc()->MyCloudLogin("demo", "Cloud#2026"));
    auto* dlg = new DevCloudShareList(Gallery::Host());
    return GalleryShot(dlg, [dlg] {
        delete dlg;
        GALLERY_SVC(CloudSvc()->MyCloudLogout());
    });
}
