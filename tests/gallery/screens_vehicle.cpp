// Gallery screens of the vehicle library: the page on "Staff cars", the
// Vehicle Info dialog adding and editing, the Assign dialog and the import
// dialog with failed lines; the monitoring task tab, its dialogs and
// progress, and the make picker.

#include "gallery.h"

#include "framework/progressbardialog.h"
#include "framework/treemodel.h"
#include "vehicle/vehicle_carlogo.h"
#include "vehicle/vehicle_configdlg.h"
#include "vehicle/vehicle_configform.h"
#include "vehicle/vehicle_configsel.h"
#include "widgets/customedit.h"
#include "vehicle/vehicle_importdlg.h"
#include "vehicle/vehicle_libbatchadddlg.h"
#include "vehicle/vehicle_libform.h"
#include "vehicle/vehicle_liblist.h"
#include "vehicle/vehicleform.h"
#include "vehicle/vehicle_livedetail.h"
#include "vehicle/vehicle_liveform.h"
#include "vehicle/vehicle_recordsearch.h"
#include "video/livevideomanager.h"
#include "widgets/customdatetimeedit.h"
#include "testenv.h"
#include "SimControl.h"
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include "vehicle/vehiclewipeindlg.h"

#include "ServiceManager.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QVBoxLayout>

#include <list>

namespace {

// Scans the service's list for an exact name match and returns the first hit's id, or -1 when no
// library has that name. The screens pass the result on unchecked, so the names they use must
// match those of the test site.
long long GalleryVehicleLibrary(const std::string& strName)
{
    std::list<CVehicleLibInfo> libs;
    GALLERY_SVC(CServiceManager::GetInstance()->VehicleGetAllLib(libs));
    for (const CVehicleLibInfo& l : libs)
        if (l.strName == strName)
            return l.lLibId;
    return -1;
}

// Asks for a single page of one entry, so the vehicle is whichever the service lists first. An
// empty library gives a default CVehicleInfo, since front() on an empty list is undefined. The
// total is only there because the call needs it.
CVehicleInfo GalleryVehicle(long long lLibId)
{
    CAlarmQueryCond cond;
    cond.nPageSize = 1;
    int total = 0;
    std::list<CVehicleInfo> list;
    GALLERY_SVC(CServiceManager::GetInstance()->VehicleQueryLib(cond, lLibId, total, list));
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
    // Selecting the row and filling the list are two separate calls; both take the same id, so
    // that the tree and the list show the same library.
    tab->LibraryTree()->Model()->SetCurItem(QVariant(qlonglong(staff)), TREE_NODE_NONE);
    tab->OnQueryLib(staff);
    return GalleryShot(page);
}

GALLERY_SCREEN(vehicle_add_dialog)
{
    // An empty vehicle with 1 opens the dialog for adding; the edit screen below passes a stored
    // vehicle with 0.
    return GalleryShot(new VehicleLibBatchAddDlg(CVehicleInfo(), 1, GalleryVehicleLibrary("Staff cars"), Gallery::Host()));
}

GALLERY_SCREEN(vehicle_edit_dialog)
{
    // Looked up once and used twice: to fetch the vehicle and to tell the dialog which library it
    // belongs to.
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
    // No import runs here: the failed lines are handed straight to the dialog. One object serves
    // for both, so the second line differs from the first only in its plate and its reason.
    CVehicleInfo refused;
    refused.strPlateNo = "A1B2C3D4E5F6G7H";
    refused.nPlateColor = 4;
    refused.nPlateType = 1;
    refused.nVehicleType = 27;
    refused.nVehicleColor = 1;
    dlg->OnShowImportMsg(refused, QStringLiteral("Invalid No."));
    refused.strPlateNo = "SH-9021";
    dlg->OnShowImportMsg(refused, QStringLiteral("The image size exceeded the limit."));
    return GalleryShot(dlg);
}

// ---- Vehicle monitoring tasks and the make picker

namespace {

// A second task, of picked vehicles and switched off, beside the site's own.
long long GalleryVehicleTask()
{
    CServiceManager* svc = CServiceManager::GetInstance();
    std::list<CVehicleTaskInfo> tasks;
    GALLERY_SVC(svc->VehicleGetTaskList(tasks));
    // A library id of 0 marks a task of picked vehicles. Returning one that is already there lets
    // several screens call this without adding the task again each time.
    for (const CVehicleTaskInfo& t : tasks)
        if (t.lLibId == 0)
            return t.lTaskId;
    CAlarmQueryCond cond;
    // At most three vehicles go into the task; a smaller library simply gives fewer.
    cond.nPageSize = 3;
    int total = 0;
    std::list<CVehicleInfo> vehicles;
    GALLERY_SVC(svc->VehicleQueryLib(cond, GalleryVehicleLibrary("Staff cars"), total, vehicles));
    CVehicleTaskInfo task;
    task.strTaskName = "Night shift cars";
    task.strRemarks = "Only between the evening and the morning rounds";
    task.nStatus = 0;
    task.nStartTime = VehicleTaskForm::PeriodStart();
    task.nEndTime = VehicleTaskForm::PeriodEnd();
    task.nAlarmType = 1;
    task.lLibId = 0;
    // The map is keyed by vehicle id, so a vehicle listed twice would still count once. The plate
    // texts are left empty here.
    for (const CVehicleInfo& v : vehicles)
        task.mapVehicles[v.lVehicleId] = "";
    // The new id is read from the task itself, which the add call has to fill in; the condition is
    // evaluated first, so the id is read after the call. A refused add gives -1.
    return svc->VehicleAddTaskInfo(task) == 0 ? task.lTaskId : -1;
}

// The counterpart of GalleryVehicleTask: the first task bound to a whole library, that is with an
// id above 0. It creates nothing and returns -1 if there is none.
long long GallerySiteTask()
{
    std::list<CVehicleTaskInfo> tasks;
    GALLERY_SVC(CServiceManager::GetInstance()->VehicleGetTaskList(tasks));
    for (const CVehicleTaskInfo& t : tasks)
        if (t.lLibId > 0)
            return t.lTaskId;
    return -1;
}

} // namespace

GALLERY_SCREEN(vehicle_task_page)
{
    // Called for its effect only, before the page is built, so that the second task already exists
    // when the page reads its list.
    GalleryVehicleTask();
    auto* page = new VehicleForm(nullptr);
    page->resize(1440, 760);
    page->InitPage();
    page->Tabs()->setCurrentWidget(page->TaskPage());
    page->show();
    return GalleryShot(page);
}

GALLERY_SCREEN(vehicle_task_add)
{
    auto* dlg = new VehicleConfigDialog(Gallery::Host());
    // The reference is const, but the form holds pointers to its fields, so the name can still be
    // typed in.
    const VehicleTaskForm& form = dlg->Page()->Form();
    form.oNameEdit->setText(QStringLiteral("Blacklist at the exit"));
    return GalleryShot(dlg);
}

GALLERY_SCREEN(vehicle_task_edit_library)
{
    return GalleryShot(new VehicleConfigModifyDlg(GallerySiteTask(), Gallery::Host()));
}

GALLERY_SCREEN(vehicle_task_edit_vehicles)
{
    return GalleryShot(new VehicleConfigModifyDlg(GalleryVehicleTask(), Gallery::Host()));
}

GALLERY_SCREEN(vehicle_task_pick_vehicles)
{
    auto* dlg = new VehicleSelMemberDlg(Gallery::Host());
    CVehicleTaskInfo task;
    GALLERY_SVC(CServiceManager::GetInstance()->VehicleGetTaskInfo(GalleryVehicleTask(), task));
    QList<CVehicleInfo> list;
    // Rebuilds the picked list from the task's map, key as id and value as plate; the other fields
    // of each vehicle keep their defaults.
    for (const auto& v : task.mapVehicles) {
        CVehicleInfo vehicle;
        vehicle.lVehicleId = v.first;
        vehicle.strPlateNo = v.second;
        list << vehicle;
    }
    dlg->SetList(list);
    dlg->LibForm()->OnQueryLib(GalleryVehicleLibrary("Staff cars"));
    return GalleryShot(dlg);
}

GALLERY_SCREEN(vehicle_task_progress)
{
    auto* dlg = new ProgressBarDialog(Gallery::Host(), 100);
    dlg->setWindowTitle(QCoreApplication::translate("VehicleConfigForm", "Monitoring Task"));
    dlg->InitProgress(100, true);
    // 40 of the 100 steps set above, so the bar stands at 40 percent.
    dlg->OnChangeProgressByCurrentPos(40);
    return GalleryShot(dlg);
}

GALLERY_SCREEN(vehicle_make_picker)
{
    auto* host = new QWidget(nullptr);
    host->setObjectName(QStringLiteral("VehicleMakeHost"));
    host->resize(400, 520);
    auto* layout = new QVBoxLayout(host);
    auto* picker = new VehicleCarLogo(host);
    picker->OnSetBrand(QStringLiteral("volvo"));
    layout->addWidget(picker);
    auto* dlg = new VehicleCarLogoDlg(host);
    // As a plain widget the dialog takes its place in the layout under the picker instead of
    // opening as a window of its own. Its stretch of 1 then gives it the spare height.
    dlg->setWindowFlags(Qt::Widget);
    dlg->Model()->SetCurItem(QVariant(QStringLiteral("volvo")), TREE_NODE_NONE);
    layout->addWidget(dlg, 1);
    return GalleryShot(host);
}

// ---- the live tab, its details and the record searches

namespace {

long long GalleryGate()
{
    return TestEnv::ChannelId(TestEnv::DeviceId("Gate LPR Camera"), CHN_TYPE_VIDEO, 1);
}

// The gate plays in two windows; a few vehicles pass, one of them
// blacklisted, and the site's tasks alarm on it and on cars that are not
// staff cars.
void GalleryGateTraffic(VehicleLiveForm* pLive)
{
    pLive->VideoArea()->SetPaneLayout(static_cast<VIDEO_LAYOUT_E>(3));
    pLive->VideoArea()->OnPlayDragVideoChn(0, GalleryGate(), 0);
    // The records are injected only once a smart window counts as open. The wait is bounded, 200
    // passes of up to 50 ms or about ten seconds at most, and the function goes on even if it runs
    // out.
    for (int i = 0; i < 200 && SimControl::SmartWindowCount(1) < 1; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    // The plates come from the libraries themselves, so that these two passes match a blacklisted
    // and a staff vehicle whatever the site's data holds.
    const std::string black = GalleryVehicle(GalleryVehicleLibrary("Blacklist")).strPlateNo;
    const std::string staff = GalleryVehicle(GalleryVehicleLibrary("Staff cars")).strPlateNo;
    SimControl::InjectVehicleRecord(GalleryGate(), "粤B7K2Q9", 4, 9, 1, 32.5f);
    SimControl::InjectVehicleRecord(GalleryGate(), staff, 4, 10, 2, 24.0f);
    SimControl::InjectVehicleRecord(GalleryGate(), black, 5, 12, 3, 41.0f);
    SimControl::InjectVehicleRecord(GalleryGate(), "沪A5C813", 8, 16, 13, 18.5f);
    SimControl::WaitIdle(5000);
    // The strip fills through the event loop, so events are pumped until it holds four entries,
    // one for each record injected above. After 100 passes the screen is taken with what has
    // arrived.
    for (int i = 0; i < 100 && pLive->Strip()->count() < 4; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

// Opens the page on a tab given by its position: the callers use 2 for live, 3 for alarm records
// and 4 for passing records, so a change in the tab order must be followed there.
VehicleForm* GalleryVehiclePage(int nTab)
{
    auto* page = new VehicleForm(nullptr);
    page->resize(1440, 900);
    page->InitPage();
    page->Tabs()->setCurrentIndex(nTab);
    page->show();
    return page;
}

void GallerySearch(VehicleRecordSearch* pPage)
{
    const auto range = VehicleSearch::QuickRange(1, QDate::currentDate());
    pPage->StartEdit()->setDateTime(range.first);
    pPage->EndEdit()->setDateTime(range.second);
    pPage->on_queryBtn_clicked();
    // The query is answered later, through the event loop. Clicking the first row before that
    // would find no results to show details of.
    Gallery::SettleUntil([pPage] { return !pPage->IsQuerying(); });
    pPage->OnCellClicked(0, 1);
}

} // namespace

GALLERY_SCREEN(vehicle_live_page)
{
    VehicleForm* page = GalleryVehiclePage(2);
    GalleryGateTraffic(page->LivePage());
    // The page is closed before it is deleted, because the gate is still playing in it when the
    // check ends.
    return GalleryShot(page, [page] {
        page->OnPageClose();
        delete page;
    });
}

GALLERY_SCREEN(vehicle_live_details)
{
    auto* live = new VehicleLiveForm(nullptr);
    GalleryGateTraffic(live);
    VehicleLiveAlarmDetail* dlg = live->AlarmDialog();
    // The live form is never shown here, so its dialog moves to the gallery's host. The flags are
    // passed along because setParent() without them would turn the dialog into a plain child
    // widget.
    dlg->setParent(Gallery::Host(), dlg->windowFlags());
    if (!live->MatchShown().isEmpty()) {
        // A copy, which the service completes with its picture before the dialog gets it. With no
        // match shown, the dialog is checked without details.
        CVehicleRecordLogInfo rec = live->MatchShown().front();
        GALLERY_SVC(CServiceManager::GetInstance()->VehicleGetRecordPicSingle(rec));
        dlg->setDetailInfo(rec);
    }
    // After the move the live form no longer owns the dialog as a child, so both are deleted here,
    // the dialog first.
    GalleryShot shot(dlg, [live, dlg] {
        dlg->hide();
        delete dlg;
        live->ClosePage();
        delete live;
    });
    // The snapshot is 400 wide in its frame, as the full-screen view keeps it.
    shot.allowClipped << QStringLiteral("labelPic");
    return shot;
}

GALLERY_SCREEN(vehicle_alarm_records)
{
    VehicleForm* page = GalleryVehiclePage(3);
    GallerySearch(page->AlarmPage());
    GalleryShot shot(page);
    // The detail pictures are drawn in their 2-pixel frame.
    shot.allowClipped << QStringLiteral("labelPic");
    return shot;
}

GALLERY_SCREEN(vehicle_passing_records)
{
    VehicleForm* page = GalleryVehiclePage(4);
    GallerySearch(page->PassingPage());
    GalleryShot shot(page);
    // The same detail picture frame as on the alarm records page.
    shot.allowClipped << QStringLiteral("labelPic");
    return shot;
}
