// Gallery screens of the face access module: the library page on the gate
// terminal's employees (table and pictures), the live page with pass cards
// and the alarm colours, the pass details of a stranger, the person dialog,
// the batch-add dialog, the library name dialog and the library chooser.

#include "gallery.h"

#include "access/accessfacebatchadddlg.h"
#include "access/accessfacelibdlg.h"
#include "access/accessfacelibform.h"
#include "access/accessfacelist.h"
#include "access/accessform.h"
#include "access/accesslibmemberdlg.h"
#include "access/accessliveform.h"
#include "access/accessrecorddetail.h"
#include "access/accessselectlibdlg.h"
#include "access/accesssnapinfoshow.h"
#include "framework/treemodel.h"

#include "Beans.h"
#include "ServiceManager.h"
#include "SimControl.h"
#include "SvcConfigIds.h"
#include "testenv.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabWidget>

namespace {

AccessForm* GalleryAccessPage(int nTab)
{
    auto* page = new AccessForm(nullptr);
    page->resize(1440, 760);
    page->InitPage();
    page->Tabs()->setCurrentIndex(nTab);
    page->show();
    return page;
}

long long GalleryAccessLibrary(const char* szDevice, const QString& strName)
{
    QList<CFaceLibInfo> libs;
    GALLERY_SVC(CServiceManager::GetInstance()->AccessGetDevLib(TestEnv::DeviceId(szDevice), libs));
    for (const CFaceLibInfo& l : libs)
        if (l.lLibId != 0 && l.strName == strName)
            return l.lLibId;
    return -1;
}

void GalleryShowEmployees(AccessFaceLibForm* pLib)
{
    const long long lib = GalleryAccessLibrary("Main Gate Face Terminal", QStringLiteral("Employees"));
    pLib->LibraryTree()->RefreshTree(false);
    pLib->LibraryTree()->Model()->SetCurItem(QVariant(qlonglong(lib)), TREE_NODE_LIBRARY);
    pLib->slotQueryLib(lib);
}

// Passes delivered to the live page as the service would: a known person
// with a fever, a stranger without a mask, a person passing normally.
void GalleryPasses(AccessLiveForm* pLive)
{
    CPreventionParam p;
    p.nMaskDetect = 1;
    p.nTempDetect = 1;
    p.nPopupAlarm = 0;
    p.strTempThreshold = QStringLiteral("37.3");
    GALLERY_SVC(CServiceManager::GetInstance()->SetSysConfig(SYS_CFG_PREVENTION, &p));
    const long long gate = TestEnv::DeviceId("Main Gate Face Terminal");
    const long long lib = GalleryAccessLibrary("Main Gate Face Terminal", QStringLiteral("Employees"));
    CAlarmQueryCond cond;
    cond.nPageSize = 2;
    cond.listItem.push_back(CAlarmQueryCondItem(26, 0, std::to_string(lib)));
    unsigned int total = 0;
    QList<CFaceInfo> persons;
    GALLERY_SVC(CServiceManager::GetInstance()->FaceQueryLib(-1, cond, total, persons));
    SimControl::InjectPassRecord(gate, persons.value(0).lFaceId, 37.8f, 2);
    SimControl::InjectPassRecord(gate, 0, 36.6f, 1);
    SimControl::InjectPassRecord(TestEnv::DeviceId("Lobby Face Terminal"), 0, 36.4f, 2);
    SimControl::InjectPassRecord(gate, persons.value(1).lFaceId, 36.5f, 2);
    SimControl::WaitIdle(5000);
    for (int i = 0; i < 20 && pLive->CardList()->count() < 4; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

} // namespace

GALLERY_SCREEN(access_library_page)
{
    AccessForm* page = GalleryAccessPage(0);
    GalleryShowEmployees(page->LibraryPage());
    return GalleryShot(page);
}

GALLERY_SCREEN(access_library_pictures)
{
    AccessForm* page = GalleryAccessPage(0);
    GalleryShowEmployees(page->LibraryPage());
    page->LibraryPage()->ImageButton()->click();
    return GalleryShot(page);
}

GALLERY_SCREEN(access_live_page)
{
    AccessForm* page = GalleryAccessPage(1);
    GalleryPasses(page->LivePage());
    return GalleryShot(page);
}

GALLERY_SCREEN(access_pass_details)
{
    // A stranger without a mask, as the live page received it.
    AccessLiveForm live(nullptr);
    SimControl::InjectPassRecord(TestEnv::DeviceId("Main Gate Face Terminal"), 0, 37.9f, 1);
    SimControl::WaitIdle(5000);
    for (int i = 0; i < 20 && live.CardList()->count() < 1; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    CFaceRecordLogInfo rec = live.CardAt(0) ? live.CardAt(0)->Record() : CFaceRecordLogInfo();
    auto* detail = new AccessRecordDetail(nullptr);
    detail->SetRecordInfo(rec, 2);
    detail->show();
    return GalleryShot(detail);
}

GALLERY_SCREEN(access_person_dialog)
{
    static CFaceInfo person;
    person = CFaceInfo();
    person.strName = "Ada Lindqvist";
    person.strPersonCode = QStringLiteral("E0001");
    person.strIdNo = "440300000000123";
    auto* dlg = new AccessLibMemberDlg(person, AccessLibMemberDlg::ModeAdd, false, nullptr);
    dlg->show();
    return GalleryShot(dlg);
}

GALLERY_SCREEN(access_batch_add)
{
    auto* dlg = new AccessFaceBatchAddDlg(nullptr);
    dlg->SetLibraries({GalleryAccessLibrary("Main Gate Face Terminal", QStringLiteral("Employees"))});
    dlg->show();
    return GalleryShot(dlg);
}

GALLERY_SCREEN(access_library_name)
{
    auto* dlg = new AccessFaceLibDlg(QStringLiteral("Employees"), nullptr);
    dlg->show();
    return GalleryShot(dlg);
}

GALLERY_SCREEN(access_select_library)
{
    auto* dlg = new AccessSelectLibDlg(GalleryAccessLibrary("Main Gate Face Terminal", QStringLiteral("Employees")), 1, nullptr);
    dlg->show();
    return GalleryShot(dlg);
}
