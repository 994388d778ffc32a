// Gallery screens of the login side: the login dialog, its progress window,
// the cloud device chooser, About and Updates.

#include "gallery.h"

#include "testenv.h"

#include "login/aboutdlg.h"
#include "login/cversiondlg.h"
#include "login/loginclouddevice.h"
#include "login/logindlg.h"
#include "login/loginprogress.h"

#include "ServiceManager.h"
#include "SimControl.h"
#include "corvane_version.h"

#include <QtCore/QFile>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>

namespace {

std::string CloudPassword()
{
    QFile site(TestEnv::BinDir() + QStringLiteral("res/site/default.json"));
    site.open(QIODevice::ReadOnly);
    return QJsonDocument::fromJson(site.readAll())
        .object()
        .value(QStringLiteral("cloud"))
        .toObject()
        .value(QStringLiteral("password"))
        .toString()
        .toStdString();
}

} // namespace

GALLERY_SCREEN(login)
{
    LoginDlg* login = LoginDlg::GetInstance();
    return GalleryShot(login, [login]() { login->hide(); });
}

// The stored settings could not be read: the note below Login, the
// choices that cannot be stored closed.
GALLERY_SCREEN(login_settings_unread)
{
    LoginDlg* login = LoginDlg::GetInstance();
    SimControl::FailNext("GetSysConfig#100", SVC_ERR_TIMEOUT);
    login->SetLoginMode(0);
    return GalleryShot(login, [login]() {
        login->hide();
        login->SetLoginMode(0);
    });
}

GALLERY_SCREEN(login_progress)
{
    LoginProgress* progress = LoginDlg::GetInstance()->Progress();
    progress->show();
    progress->OnEventReport(14);
    return GalleryShot(progress, [progress]() {
        progress->hide();
        progress->ResetProgress();
    });
}

GALLERY_SCREEN(login_cloud_devices)
{
    CServiceManager* svc = CServiceManager::GetInstance();
    GALLERY_SVC(svc->SessionLogout());
    GALLERY_SVC(svc->SessionLoginCloud(1, "demo", CloudPassword()));
    LoginCloudDevice* chooser = LoginDlg::GetInstance()->CloudChooser();
    chooser->SetCloudAccount(QStringLiteral("demo"));
    return GalleryShot(chooser, [chooser]() {
        chooser->hide();
        GALLERY_SVC(CServiceManager::GetInstance()->SessionLogout());
        TestEnv::Login("admin");
    });
}

GALLERY_SCREEN(about)
{
    return GalleryShot(new AboutDlg(Gallery::Host()));
}

GALLERY_SCREEN(updates)
{
    auto* updates = new CVersionDlg(Gallery::Host());
    updates->SetVersionInfo(2, QStringLiteral("Updates(" CORVANE_VERSION " Built on 24/01/05)"), CDeviceBean());
    return GalleryShot(updates);
}
