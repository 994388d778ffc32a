// Gallery screens of the face module: the library page on the recorder's
// libraries, the same page on a camera whose face detection is off, the
// monitoring task tab on a camera with a task, the task dialog, the copy
// dialog, the library name dialog, the library selection list, the import
// dialog with failed members, the library choice before an import, the
// member pictures, the member dialog, batch add, Assign and the attribute
// name dialog.

#include "gallery.h"

#include "face/face_configform.h"
#include "face/face_libform.h"
#include "face/face_liblist.h"
#include "face/faceconfigcopyto.h"
#include "face/faceconfigforchndlg.h"
#include "face/faceconfigsellib.h"
#include "face/faceform.h"
#include "face/face_importdlg.h"
#include "face/facebatchadddlg.h"
#include "face/facecustomproperty.h"
#include "face/facelibmemberdlg.h"
#include "face/facewipeindlg.h"
#include "face/facelibdlg.h"
#include "face/faceliblistdlg.h"
#include "face/face_addtolibsnapinfo.h"
#include "face/face_liveform.h"
#include "face/faceaddtolibdialog.h"
#include "face/facelivedetail.h"
#include "face/facerecorddetail.h"
#include "face/face_recordform.h"
#include "face/face_recordpassing.h"
#include "widgets/cscopeselectwgt.h"
#include "widgets/custombasecombobox.h"
#include "video/livevideomanager.h"
#include "widgets/customedit.h"
#include "framework/customtablewdt.h"
#include "framework/treemodel.h"

#include "ServiceManager.h"
#include "SimControl.h"
#include "SvcConfigIds.h"
#include "testenv.h"

#include <QtCore/QBuffer>
#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QTabWidget>

namespace {

// InitPage runs before PageOf is asked for the tab, and the tab is made current before the page is
// shown, so the page first appears on the wanted tab. Nothing is waited for here; a screen whose
// tab loads later does its own waiting.
FaceForm* GalleryFacePage(MENU_PERMISSION_E eTab)
{
    auto* page = new FaceForm(nullptr);
    page->resize(1440, 760);
    page->InitPage();
    page->Tabs()->setCurrentWidget(page->PageOf(eTab));
    page->show();
    return page;
}

// Chooses the device in the library page's combo as a user would.
void GalleryChooseDevice(FaceLibList* pTree, const char* szDevice)
{
    // The combo is matched by the device id in its item data, not by the visible text. If the
    // device is not listed, the combo keeps its present choice and no signal is sent.
    const long long dev = TestEnv::DeviceId(szDevice);
    DevComboBox* box = pTree->DeviceCombo();
    for (int i = 0; i < box->count(); ++i)
        if (box->itemData(i).toLongLong() == dev) {
            // Qt emits activated only for a choice made by the user, not for setCurrentIndex. It
            // is therefore emitted by hand, or slots tied to that signal would not hear of the new
            // device.
            box->setCurrentIndex(i);
            emit box->activated(i);
        }
}

// Finds a library's id by its exact name on one device. An entry with id 0 is passed over even if
// its name fits, and -1 is returned when nothing matches; the callers hand that value on without
// testing it.
long long GalleryLibrary(long long lDevId, const QString& strName)
{
    QList<CFaceLibInfo> libs;
    GALLERY_SVC(CServiceManager::GetInstance()->FaceGetAllLib(lDevId, libs));
    for (const CFaceLibInfo& l : libs)
        if (l.lLibId != 0 && l.strName == strName)
            return l.lLibId;
    return -1;
}

} // namespace

GALLERY_SCREEN(face_library_page)
{
    FaceForm* page = GalleryFacePage(MENU_FACE_LIBRARY);
    FaceLibList* tree = page->LibraryPage()->LibraryTree();
    // The device comes first, because the library selected below belongs to this recorder and has
    // to be in the tree when it is made current.
    GalleryChooseDevice(tree, "NVR Building A");
    const long long staff = GalleryLibrary(TestEnv::DeviceId("NVR Building A"), QStringLiteral("Staff"));
    // The tree's current item and the library shown by the page are set by separate calls with the
    // same id. Changing one alone could leave the highlighted node and the member list apart.
    tree->Model()->SetCurItem(QVariant(qlonglong(staff)), TREE_NODE_LIBRARY);
    page->LibraryPage()->SelectLibrary(staff);
    return GalleryShot(page);
}

GALLERY_SCREEN(face_library_detection_off)
{
    FaceForm* page = GalleryFacePage(MENU_FACE_LIBRARY);
    // Choosing the device is the whole setup here. No library is selected, so the page shows what
    // it offers for this camera by itself.
    GalleryChooseDevice(page->LibraryPage()->LibraryTree(), "Yard Analytics Camera");
    return GalleryShot(page);
}

GALLERY_SCREEN(face_task_page)
{
    FaceForm* page = GalleryFacePage(MENU_FACE_TASK);
    FaceConfigForm* tab = page->TaskPage();
    // Both conditions are needed: a tree that is not refreshing but still has no rows does not end
    // the wait. Only then can the camera be made current by its id.
    Gallery::SettleUntil([tab] { return !tab->Tree()->IsRefreshPending() && tab->Tree()->GetModel()->rowCount() > 0; });
    const long long camera = TestEnv::ChannelId(TestEnv::DeviceId("NVR Building A"), 0, 1);
    tab->Tree()->GetModel()->SetCurItem(QVariant(qlonglong(camera)), TREE_NODE_CHANNEL);
    // The query is started by a direct call once the camera is current.
    tab->OnQueryMonitorFirstPage();
    return GalleryShot(page);
}

GALLERY_SCREEN(face_task_dialog)
{
    const long long camera = TestEnv::ChannelId(TestEnv::DeviceId("NVR Building A"), 0, 1);
    std::list<CFaceTaskInfo> tasks;
    GALLERY_SVC(CServiceManager::GetInstance()->FaceGetTaskList(0, 25, camera, tasks));
    // The first task of the camera is opened. A camera without tasks gives an empty list, and -1
    // is passed in place of a task id, which also avoids calling front() on an empty list.
    auto* dlg = new FaceConfigForChnDlg(camera, tasks.empty() ? -1 : tasks.front().lTaskId, Gallery::Host());
    dlg->SetStyleMode(0);
    return GalleryShot(dlg);
}

GALLERY_SCREEN(face_task_copy)
{
    const long long camera = TestEnv::ChannelId(TestEnv::DeviceId("NVR Building A"), 0, 1);
    auto* dlg = new FaceConfigCopyTo(camera, QList<COMMON_ID>{1}, Gallery::Host());
    // The dialog is shown here already, before the shot is made, so that its channel panel can
    // fill while the next line waits for rows.
    dlg->show();
    Gallery::SettleUntil([dlg] { return !dlg->Panel()->IsRefreshPending() && dlg->Panel()->GetModel()->rowCount() > 0; });
    return GalleryShot(dlg);
}

GALLERY_SCREEN(face_library_name)
{
    return GalleryShot(new FaceLibDlg(false, QStringLiteral("Staff"), Gallery::Host()));
}

GALLERY_SCREEN(face_library_select)
{
    auto* list = new FaceConfigSelLib(true, nullptr);
    list->resize(300, 420);
    return GalleryShot(list);
}

GALLERY_SCREEN(face_import_dialog)
{
    const long long staff = GalleryLibrary(TestEnv::DeviceId("NVR Building A"), QStringLiteral("Staff"));
    auto* dlg = new FaceImportDlg(staff, false, {0, 1, 3, 4, 5, 6, 7, 8, 11}, Gallery::Host());
    QList<COMMON_ID> libs{staff};
    dlg->SetLibraryList(libs);
    // The table is set up before the first failed member is reported, since each OnShowImportMsg
    // call below is meant to add to it.
    dlg->InitFailedTable(false);
    // One entry stands for one failed member, with the result code in the last field. The third
    // entry has no name, no birthday and gender 0, so the table is also seen with blank data.
    const struct
    {
        const char* name;
        int gender;
        const char* born;
        int code;
    } failed[] = {
        {"Lena Berg", 2, "1988-03-14", 2154}, {"Omar Haddad", 1, "1975-11-02", 2151}, {"", 0, "", 2139}};
    for (const auto& f : failed) {
        // A new face is made on each turn, so nothing carries over from the row before.
        // Nationality, city and id number are the same for all three rows; the other values come
        // from the table above.
        CFaceInfo face;
        face.strName = f.name;
        face.nGender = f.gender;
        face.strBirthday = f.born;
        face.strNationality = "China";
        face.strCity = "Shenzhen";
        face.strIdNo = "440300198803140021";
        dlg->OnShowImportMsg(face, CBatchTaskResult(staff, f.code));
    }
    return GalleryShot(dlg);
}

GALLERY_SCREEN(face_library_choice)
{
    const long long staff = GalleryLibrary(TestEnv::DeviceId("NVR Building A"), QStringLiteral("Staff"));
    auto* dlg = new FaceLibListDlg(staff, Gallery::Host());
    dlg->SetStyleMode(0);
    dlg->show();
    // The dialog is already on show while its tree loads, and the shot is handed over only after
    // the refresh has ended.
    Gallery::SettleUntil([dlg] { return !dlg->Tree()->RefreshPending(); });
    return GalleryShot(dlg);
}

namespace {
// A portrait-like JPEG of 15 KiB or more for the batch-add screen.
QByteArray GalleryPhoto(int nSeed)
{
    QImage image(300, 375, QImage::Format_RGB32);
    // The product is taken before the remainder, so the seed moves the red value in steps that
    // wrap. Seeds 1, 2, 3 and 4 give 190, 210, 170 and 190: photos 1 and 4 share a background but
    // still differ in the lower body's colour.
    image.fill(QColor(170 + 20 * nSeed % 60, 180, 200));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 70, 120 + 30 * nSeed % 100));
    // This ellipse reaches down to y = 480 in an image 375 high. The painter cuts it off at the
    // edge, which leaves the rounded top as shoulders.
    p.drawEllipse(QRectF(30, 280, 240, 200));
    p.setBrush(QColor(225, 190, 160));
    p.drawEllipse(QRectF(90, 80, 120, 160));
    // The red value wraps at 120, so seeds 1 to 4 give 90, 130, 50 and 90.
    p.setBrush(QColor(50 + 40 * nSeed % 120, 40, 30));
    // Qt counts these angles in sixteenths of a degree, so 180 * 16 is a half turn. Starting at 0
    // it covers the upper half of the ellipse, from y = 60 to y = 115, over the top of the head.
    p.drawChord(QRectF(80, 60, 140, 110), 0, 180 * 16);
    // Painting is finished before the pixels are changed directly, so the painter no longer holds
    // the image.
    p.end();
    // The state of this xorshift generator must not be zero, because shifts and XORs of zero give
    // zero for ever. Adding the seed keeps it non-zero for the small seeds used here and gives
    // each photo its own, repeatable noise.
    quint32 x = 2463534242u + static_cast<quint32>(nSeed);
    // Every pixel gets a little noise. Flat areas would compress to very little, and it is this
    // grain that brings the JPEG up to the size named above.
    for (int y = 0; y < image.height(); ++y)
        for (int i = 0; i < image.width(); ++i) {
            x ^= x << 13;
            x ^= x >> 17;
            x ^= x << 5;
            const QRgb c = image.pixel(i, y);
            // The remainder is 0 to 14, so the offset runs from -7 to 7. The same offset goes to
            // red, green and blue, which changes the brightness and hardly the tint, and qBound
            // holds the result in range: 252 + 7 becomes 255.
            const int n = static_cast<int>(x % 15) - 7;
            image.setPixel(i, y, qRgb(qBound(0, qRed(c) + n, 255), qBound(0, qGreen(c) + n, 255), qBound(0, qBlue(c) + n, 255)));
        }
    QByteArray bytes;
    // The buffer writes straight into the byte array, so the encoded picture needs no file on
    // disk.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 92);
    return bytes;
}
} // namespace

GALLERY_SCREEN(face_library_pictures)
{
    FaceForm* page = GalleryFacePage(MENU_FACE_LIBRARY);
    FaceLibList* tree = page->LibraryPage()->LibraryTree();
    GalleryChooseDevice(tree, "NVR Building A");
    const long long blacklist = GalleryLibrary(TestEnv::DeviceId("NVR Building A"), QStringLiteral("Blacklist"));
    tree->Model()->SetCurItem(QVariant(qlonglong(blacklist)), TREE_NODE_LIBRARY);
    page->LibraryPage()->SelectLibrary(blacklist);
    // The slot is called directly, as a click on the button would do, and only after the library
    // is selected, so that the pictures are those of its members.
    page->LibraryPage()->on_btnPic_clicked();
    return GalleryShot(page);
}

GALLERY_SCREEN(face_member_dialog)
{
    const long long vip = GalleryLibrary(TestEnv::DeviceId("NVR Building A"), QStringLiteral("VIP"));
    CAlarmQueryCond cond;
    // The library is named twice for this query, as the first argument of FaceQueryLib and here as
    // a condition, where the id has to be given as text.
    cond.listItem.emplace_back(26, 0, std::to_string(vip));
    cond.nPageSize = 1;
    unsigned int total = 0;
    // The list is static so that the member handed to the dialog stays alive after this function
    // returns. The page size of 1 asks for a single member, and first() relies on the library
    // having at least one.
    static QList<CFaceInfo> faces;
    GALLERY_SVC(CServiceManager::GetInstance()->FaceQueryLib(vip, cond, total, faces));
    auto* dlg = new FaceLibMemberDlg(faces.first(), FaceLibMemberDlg::kModeEdit, Gallery::Host());
    return GalleryShot(dlg);
}

GALLERY_SCREEN(face_batch_add)
{
    auto* dlg = new FaceBatchAdddlg(Gallery::Host());
    QList<COMMON_ID> libs{GalleryLibrary(TestEnv::DeviceId("NVR Building A"), QStringLiteral("VIP"))};
    dlg->SetLibraries(libs);
    // QTemporaryDir deletes its folder when it is destroyed. Being static, it keeps the photos on
    // disk after this function returns, while the dialog is still to be captured.
    static QTemporaryDir dir;
    QStringList files;
    for (int i = 1; i <= 4; ++i) {
        const QString path = dir.filePath(QStringLiteral("photo_%1.jpg").arg(i));
        // The file object ends with each turn of the loop, which flushes and closes the photo. All
        // four are complete on disk before AddPictures receives their paths.
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(GalleryPhoto(i));
        files << path;
    }
    dlg->AddPictures(files);
    return GalleryShot(dlg);
}

GALLERY_SCREEN(face_assign)
{
    const long long staff = GalleryLibrary(TestEnv::DeviceId("NVR Building A"), QStringLiteral("Staff"));
    return GalleryShot(new FaceWipeInDlg(staff, Gallery::Host()));
}

GALLERY_SCREEN(face_attribute_name)
{
    CCustomProperty prop;
    // The property is read from the service first, so the dialog opens on the name stored there.
    GALLERY_SVC(CServiceManager::GetInstance()->FaceGetPropertyInfo(1, prop));
    return GalleryShot(new FaceCustomPropertyDlg(prop, Gallery::Host()));
}

namespace {

// The live tab of the recorder's first four face cameras with faces of the
// site: members of its libraries, strangers, one without a mask and one
// with a fever, as the service pushes them.
void GalleryFaceStorm(FaceLiveForm* pLive)
{
    // These settings are stored before any record is injected. With the threshold at 37.3, the
    // 37.9 of the fourth record below is the only temperature above it; the others lie between
    // 36.2 and 36.6.
    CPreventionParam p;
    p.nMaskDetect = 1;
    p.nTempDetect = 1;
    p.strTempThreshold = QStringLiteral("37.3");
    GALLERY_SVC(CServiceManager::GetInstance()->SetSysConfig(SYS_CFG_PREVENTION, &p));
    const long long nvr = TestEnv::DeviceId("NVR Building A");
    pLive->VideoArea()->SetPaneLayout(static_cast<VIDEO_LAYOUT_E>(3));
    // Each camera into its own window, as if dropped there.
    for (int n = 1; n <= 4; ++n)
        pLive->VideoArea()->OnPlayDragVideoChn(n - 1, TestEnv::ChannelId(nvr, 0, n), 0);
    // Records are injected only when all four windows count as running. The turn limit keeps the
    // screen from hanging: 200 turns of up to 50 ms are about ten seconds, after which it goes on
    // with what has started.
    for (int i = 0; i < 200 && SimControl::SmartWindowCount(0) < 4; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    CAlarmQueryCond cond;
    cond.nPageSize = 3;
    unsigned int total = 0;
    QList<CFaceInfo> staff;
    GALLERY_SVC(CServiceManager::GetInstance()->FaceQueryLib(GalleryLibrary(nvr, QStringLiteral("Staff")), cond, total, staff));
    QList<CFaceInfo> black;
    GALLERY_SVC(CServiceManager::GetInstance()->FaceQueryLib(GalleryLibrary(nvr, QStringLiteral("Blacklist")), cond, total, black));
    // value() returns a default face when the library has fewer members than asked for, so a short
    // list does not stop the screen. The five records go to cameras 2, 3, 1, 4 and again 2, and
    // those with face id 0 belong to no member.
    SimControl::InjectFaceRecord(TestEnv::ChannelId(nvr, 0, 2), staff.value(0).lFaceId, -1, 36.4f, 2);
    SimControl::InjectFaceRecord(TestEnv::ChannelId(nvr, 0, 3), 0, -1, 36.6f, 1);
    SimControl::InjectFaceRecord(TestEnv::ChannelId(nvr, 0, 1), black.value(0).lFaceId, 92, 36.5f, 2);
    SimControl::InjectFaceRecord(TestEnv::ChannelId(nvr, 0, 4), staff.value(1).lFaceId, -1, 37.9f, 2);
    SimControl::InjectFaceRecord(TestEnv::ChannelId(nvr, 0, 2), 0, -1, 36.2f, 2);
    SimControl::WaitIdle(5000);
    // An idle service does not mean the cards are there, as the tab still has to handle its
    // events. The loop runs the event queue until five cards exist, one for each injected record,
    // or until 40 turns have passed.
    for (int i = 0; i < 40 && pLive->SnapCards()->count() < 5; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

FaceLiveForm* GalleryLiveTab(FaceForm* pPage)
{
    return pPage->LivePage();
}

// Draws a plain face on a 400 x 500 image and encodes it straight into the picture's data. The
// file name is only a label; no such file is written.
CPicFile GallerySnapshot()
{
    CPicFile pic;
    QImage image(400, 500, QImage::Format_RGB32);
    image.fill(QColor(120, 130, 140));
    QPainter painter(&image);
    painter.setBrush(QColor(224, 186, 156));
    painter.drawEllipse(QRect(110, 110, 180, 240));
    painter.end();
    QBuffer buffer(&pic.baData);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 92);
    pic.strFileName = QStringLiteral("snapshot.jpg");
    return pic;
}

} // namespace

GALLERY_SCREEN(face_live_page)
{
    FaceForm* page = GalleryFacePage(MENU_FACE_REALTIME);
    GalleryFaceStorm(GalleryLiveTab(page));
    // This page brings its own clean-up: OnPageClose has to run while the page still exists, and
    // the page is deleted after it.
    return GalleryShot(page, [page] {
        page->OnPageClose();
        delete page;
    });
}

GALLERY_SCREEN(face_live_epidemic_view)
{
    FaceForm* page = GalleryFacePage(MENU_FACE_REALTIME);
    FaceLiveForm* live = GalleryLiveTab(page);
    // The record kind is switched before the faces arrive, so they come in with this view already
    // chosen.
    live->RecordKindCombo()->setCurrentIndex(1);
    GalleryFaceStorm(live);
    return GalleryShot(page, [page] {
        page->OnPageClose();
        delete page;
    });
}

GALLERY_SCREEN(face_live_details)
{
    // A blacklisted member matched at the entrance, as the tab received it.
    auto* live = new FaceLiveForm(nullptr);
    const long long nvr = TestEnv::DeviceId("NVR Building A");
    CAlarmQueryCond cond;
    cond.nPageSize = 1;
    unsigned int total = 0;
    QList<CFaceInfo> black;
    GALLERY_SVC(CServiceManager::GetInstance()->FaceQueryLib(GalleryLibrary(nvr, QStringLiteral("Blacklist")), cond, total, black));
    // The form exists before this record is injected, as it has to be there to receive it. It is
    // never shown itself and serves only as the source of the record and of the detail dialog.
    SimControl::InjectFaceRecord(TestEnv::ChannelId(nvr, 0, 1), black.value(0).lFaceId, 93, 37.1f, 2);
    SimControl::WaitIdle(5000);
    for (int i = 0; i < 40 && live->MatchList().isEmpty(); ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    FaceLiveDetail* dlg = live->DetailDialog();
    // The dialog moves under the gallery's host. Its flags are passed along because setParent
    // without them would clear its window type and make it a plain child inside the host.
    dlg->setParent(Gallery::Host(), dlg->windowFlags());
    // The wait above can end without a match. The dialog is then captured without a record, since
    // last() must not be called on an empty list.
    if (!live->MatchList().isEmpty())
        dlg->SetRecord(live->MatchList().last(), 0, 1);
    // After the move the host is the dialog's parent, so deleting the form no longer takes the
    // dialog with it. Both are deleted here, the dialog first, while the form that supplied it
    // still exists.
    GalleryShot shot(dlg, [live, dlg] {
        dlg->hide();
        delete dlg;
        delete live;
    });
    shot.allowClipped << QStringLiteral("labelPic");
    return shot;
}

GALLERY_SCREEN(face_add_snapshot_person)
{
    auto* wizard = new FaceAddToLibDialog(GallerySnapshot(), Gallery::Host());
    wizard->PersonPage()->NameEdit()->setText(QStringLiteral("Visitor Lee"));
    GalleryShot shot(wizard);
    // The snapshot is fitted to its 160 x 190 frame, a pixel beyond the label.
    shot.allowClipped << QStringLiteral("labelPic");
    return shot;
}

GALLERY_SCREEN(face_add_snapshot_libraries)
{
    auto* wizard = new FaceAddToLibDialog(GallerySnapshot(), Gallery::Host());
    wizard->PersonPage()->NameEdit()->setText(QStringLiteral("Visitor Lee"));
    wizard->PersonPage()->IdNoEdit()->setText(QStringLiteral("A1234567"));
    // The fields are filled before this step, because it leaves the person page for the library
    // page that is to be captured.
    wizard->slotBtnNextClicked();
    return GalleryShot(wizard);
}

GALLERY_SCREEN(face_record_detail_panels)
{
    // The two record panels side by side with a matched record of the site.
    auto* host = new QWidget(nullptr);
    host->setObjectName(QStringLiteral("FaceRecordPanels"));
    auto* row = new QHBoxLayout(host);
    auto* alarm = new FaceRecordDetail(host);
    auto* pass = new FaceRecordPassingDetial(host);
    row->addWidget(alarm);
    row->addWidget(pass);
    const long long nvr = TestEnv::DeviceId("NVR Building A");
    CAlarmQueryCond cond;
    cond.nPageSize = 1;
    unsigned int total = 0;
    QList<CFaceInfo> staff;
    GALLERY_SVC(CServiceManager::GetInstance()->FaceQueryLib(GalleryLibrary(nvr, QStringLiteral("Staff")), cond, total, staff));
    // The record as the live tab received it, with the face box of its scene.
    FaceLiveForm live(nullptr);
    // The live form above must exist by now, or nothing would collect the record. It lives on the
    // stack and goes away when this function returns, so it takes no part in the shot.
    SimControl::InjectFaceRecord(TestEnv::ChannelId(nvr, 0, 2), staff.value(0).lFaceId, -1, 36.8f, 2);
    SimControl::WaitIdle(5000);
    for (int i = 0; i < 40 && live.MatchList().isEmpty(); ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    // value(0) gives a copy of the first match, or a default record if none came in time. The copy
    // can be changed without touching the form's own list.
    CFaceRecordLogInfo rec = live.MatchList().value(0);
    const long long id = rec.lRecordId;
    // The scene picture is fetched into the record before either panel receives it, so both are
    // given the same complete record.
    GALLERY_SVC(CServiceManager::GetInstance()->FaceGetBigPicSingle(id, FACE_IMAGE_COMPARE_SCENE, rec.oScenePic));
    alarm->SetRecord(rec);
    pass->SetRecord(rec);
    host->resize(660, 820);
    GalleryShot shot(host);
    // The previews fill their views to the edge, inside a 1 px frame.
    shot.allowClipped << QStringLiteral("labelPic");
    return shot;
}

namespace {

// The record tab searched over the week, every face channel of the
// recorder checked, the first card clicked.
void GalleryRecordSearch(FaceRecordPageBase* pTab)
{
    TreeModel* model = pTab->Panel()->GetModel();
    QList<TreeItem*> items;
    model->GetChildItems(nullptr, items);
    // Only the first top-level item is ticked here; the channels below it are left to the model.
    // An empty tree is passed over, and the search then runs with nothing ticked by this helper.
    if (!items.isEmpty())
        model->setData(model->IndexOf(items.first()), Qt::Checked, Qt::CheckStateRole);
    const QDateTime now = QDateTime::currentDateTime();
    // Six days back from midnight, up to the last second of today, makes seven calendar days: on
    // the 20th the range starts on the 14th. The clock is read once, so both ends refer to the
    // same day.
    pTab->TimeRange()->SetTimeRange(QDateTime(now.date().addDays(-6), QTime(0, 0)), QDateTime(now.date(), QTime(23, 59, 59)));
    pTab->on_queryBtn_clicked();
    // The page comes from the record kit's worker, the cards' pictures after it.
    Gallery::SettleUntil([pTab] { return !pTab->IsQuerying() && !pTab->PicturesPending(); });
    // The first card can be clicked only now, as it does not exist until the query has ended, and
    // its picture comes later still.
    pTab->slotCellClicked(0, 0);
}

} // namespace

GALLERY_SCREEN(face_alarm_records)
{
    FaceForm* page = GalleryFacePage(MENU_FACE_ALARM_RECORDS);
    FaceRecordForm* tab = page->AlarmRecordsPage();
    // The type combo is left as it is on this screen, so the option handler is called by hand to
    // bring the tab in line with it before the search.
    tab->OnOptionChanged();
    GalleryRecordSearch(tab);
    GalleryShot shot(page);
    shot.allowClipped << QStringLiteral("labelPic");
    return shot;
}

GALLERY_SCREEN(face_alarm_records_not_match)
{
    FaceForm* page = GalleryFacePage(MENU_FACE_ALARM_RECORDS);
    FaceRecordForm* tab = page->AlarmRecordsPage();
    // The other type is chosen before the search, so the query already runs with it.
    tab->TypeCombo()->setCurrentIndex(1);
    GalleryRecordSearch(tab);
    GalleryShot shot(page);
    shot.allowClipped << QStringLiteral("labelPic");
    return shot;
}

GALLERY_SCREEN(face_pass_records)
{
    FaceForm* page = GalleryFacePage(MENU_FACE_PASS_RECORDS);
    // This tab goes through the same search as the alarm records, since the helper works on the
    // base class that both tabs share.
    GalleryRecordSearch(page->PassRecordsPage());
    GalleryShot shot(page);
    shot.allowClipped << QStringLiteral("labelPic");
    return shot;
}
