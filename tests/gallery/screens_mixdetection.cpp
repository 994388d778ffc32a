// Gallery screens of the Mixed-Traffic Detection page: the live tab with
// the yard camera playing and its records arriving, a live record's
// details, and the three searches with their results and a details dialog.
#include "gallery.h"

#include "framework/recordkit.h"
#include "testevents.h"
#include "testenv.h"

#include "analytics/mixdetectionform.h"
#include "analytics/mixdetectionliveform.h"
#include "analytics/mixdetectionnovehdetail.h"
#include "analytics/mixdetectionsearches.h"
#include "analytics/mixdetectionvideostructform.h"
#include "analytics/mixdetectlivesnapdetail.h"
#include "video/livevideomanager.h"

#include "ServiceManager.h"
#include "SimControl.h"
#include "SvcEvents.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDateTime>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTableWidget>

namespace {

long long YardCamera()
{
    return TestEnv::ChannelId(TestEnv::DeviceId("Yard Analytics Camera"), 0, 1);
}

MixDetectionForm* GalleryMixPage(int nTab)
{
    auto* page = new MixDetectionForm(nullptr);
    page->resize(1280, 760);
    page->InitPage();
    page->TabWidget()->setCurrentIndex(nTab);
    return page;
}

// What the yard camera saw: people with their faces, bikes and cars.
void GalleryMixActivity(MixDetectionLiveForm* pLive)
{
    pLive->VideoArea()->OnPlayDragVideoChn(0, YardCamera(), 0);
    for (int i = 0; i < 200 && SimControl::SmartWindowCount(3) < 1; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    const long long cam = YardCamera();
    const long long now = QDateTime::currentSecsSinceEpoch();
    for (int i = 0; i < 4; ++i) {
        SimControl::InjectStructRecord(0, cam, now - 40 + i, {{17, std::to_string(1 + i % 2)}, {41, "3"}, {43, "2"}, {44, std::to_string(4 + i)}, {45, "2"}, {46, "1"}, {48, "2"}, {49, "2"}});
        SimControl::InjectStructRecord(2, cam, now - 30 + i, {{52, std::to_string(1 + i)}, {51, "2"}, {40, "4"}, {17, "1"}, {41, "3"}, {44, "6"}, {43, "1"}});
        SimControl::InjectStructRecord(3, cam, now - 20 + i, {{20, "A" + std::to_string(73510 + i)}, {53, "toyota"}, {21, "1"}, {24, std::to_string(2 + i)}, {22, "1"}, {23, "1"}, {40, "5"}, {51, "3"}});
    }
    SimControl::WaitIdle(5000);
    // Faces come with the person they belong to: the day's stored faces, as the camera saw them.
    CAlarmQueryCond cond;
    cond.nPageSize = 4;
    cond.listItem.push_back(CAlarmQueryCondItem(5, 3, std::to_string(now - 86400)));
    cond.listItem.push_back(CAlarmQueryCondItem(5, 4, std::to_string(now)));
    int total = 0;
    QList<CStructFaceRecordLogInfo> faces;
    GALLERY_SVC(CServiceManager::GetInstance()->GetFaceRecordByDetail(cond, total, faces));
    for (const CStructFaceRecordLogInfo& r : faces) {
        CStructDataInfo data;
        CStructFaceInfo f;
        f.lRecordId = r.lRecordId;
        f.strChnName = r.strChnName;
        f.nTime = r.nTime;
        f.nAgeGroup = r.nAgeGroup;
        f.nGender = r.nGender;
        f.nGlasses = r.nGlasses;
        f.oFacePic = r.oFacePic;
        f.oPersonPic = r.oPersonPic;
        f.oSceneSnap = r.oSceneSnap;
        CStructPersonInfo p;
        p.lRecordId = r.lRecordId + 1;
        p.strChnName = r.strChnName;
        p.nTime = r.nTime;
        p.oPersonPic = r.oPersonPic;
        p.nGender = r.nGender;
        p.nAgeGroup = r.nAgeGroup;
        p.nUpperSleeve = r.nUpperSleeve;
        p.nUpperColor = r.nUpperColor;
        p.nLowerType = r.nLowerType;
        p.nLowerColor = r.nLowerColor;
        p.nShoeStyle = r.nShoeStyle;
        p.nHairstyle = r.nHairstyle;
        p.nBagStyle = r.nBagStyle;
        data.listFace << f;
        data.listPerson << p;
        CEventBean e(SVC_EVENT_LIVE_STRUCT_RECORD, 0, reinterpret_cast<long long>(&data), 0);
        TestEvents::Raise(EVENT_GROUP_STRUCT_LIVE, e);
    }
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

} // namespace

GALLERY_SCREEN(mixdetection_live_page)
{
    MixDetectionForm* page = GalleryMixPage(0);
    GalleryMixActivity(page->LivePage());
    GalleryShot shot(page, [page] {
        page->OnPageClose();
        delete page;
    });
    shot.allowClipped << QStringLiteral("Main_lab") << QStringLiteral("Second_lab");
    return shot;
}

GALLERY_SCREEN(mixdetection_live_details)
{
    auto* live = new MixDetectionLiveForm(nullptr);
    live->resize(1280, 760);
    GalleryMixActivity(live);
    MixDetectLiveFormSnapDetail* dlg = live->DetailDialog();
    live->OnInfoWidDoubleClick(1, 1);
    dlg->setParent(Gallery::Host(), dlg->windowFlags());
    dlg->resize(924, 551);
    GalleryShot shot(dlg, [live, dlg] {
        dlg->hide();
        delete dlg;
        live->ClosePage();
        delete live;
    });
    shot.allowClipped << QStringLiteral("PlatePicLab");
    return shot;
}

GALLERY_SCREEN(mixdetection_person_search)
{
    MixDetectionForm* page = GalleryMixPage(1);
    MixDetectionPerson* person = page->RecordsPage()->PersonSearch();
    person->on_btnLast7Days_clicked();
    person->on_queryBtn_clicked();
    return GalleryShot(page, [page] { delete page; });
}

GALLERY_SCREEN(mixdetection_vehicle_search)
{
    MixDetectionForm* page = GalleryMixPage(1);
    page->RecordsPage()->on_btnVehicle_clicked();
    MixDetectionVehicle* vehicle = page->RecordsPage()->VehicleSearch();
    vehicle->on_btnToday_clicked();
    vehicle->on_queryBtn_clicked();
    return GalleryShot(page, [page] { delete page; });
}

GALLERY_SCREEN(mixdetection_face_search)
{
    MixDetectionForm* page = GalleryMixPage(1);
    page->RecordsPage()->on_btnFace_clicked();
    MixDetectionFace* face = page->RecordsPage()->FaceSearch();
    face->on_btnLast3Days_clicked();
    face->on_queryBtn_clicked();
    return GalleryShot(page, [page] { delete page; });
}

GALLERY_SCREEN(mixdetection_search_details)
{
    auto* person = new MixDetectionPerson(nullptr);
    person->on_btnToday_clicked();
    person->on_queryBtn_clicked();
    // The cards come from the record kit's worker.
    Gallery::SettleUntil([] { return RecordKit::SearchesUnderWay() == 0; });
    emit person->ResultTable()->cellDoubleClicked(0, 1);
    MixDetectionNoVehDetail* dlg = person->DetailDialog();
    if (!dlg)
        return GalleryShot(person, [person] { delete person; });
    dlg->setParent(Gallery::Host(), dlg->windowFlags());
    dlg->resize(852, 551);
    // Only the dialog is the screen: the search page behind it stays off the
    // display, where a loaded X server could stack it over the dialog.
    person->hide();
    return GalleryShot(dlg, [person, dlg] {
        dlg->hide();
        delete dlg;
        delete person;
    });
}
