// Pages whose opening read fails, as a user meets them: the page says on
// itself what could not be read and why (an empty list is not a site without
// devices, users or walls), the code pops up once, what acts on the unread
// data is closed, and the next read that succeeds gives the page back.
#include "testcodes.h"
#include "painttexts.h"
#include "testenv.h"
#include "testmain.h"
#include "testwait.h"

#include "admin/userform.h"
#include "access/accessctrl_blacklist.h"
#include "access/accessctrl_listpage.h"
#include "access/accessctrl_permgroup.h"
#include "access/accessctrl_visitorcfg.h"
#include "access/accessfacelibform.h"
#include "access/accessfacelist.h"
#include "alarmconfig/alarmtask_panel.h"
#include "alarms/alarmhost_forms.h"
#include "cloud/cloudlistpage.h"
#include "cloud/cloudmanagepage.h"
#include "core/txterrcode.h"
#include "devices/devaccess.h"
#include "devices/devdecoder.h"
#include "devices/devencode.h"
#include "emap/mapform.h"
#include "emap/mappicmanage.h"
#include "emap/mapwidget.h"
#include "face/face_configform.h"
#include "hvdevices/group_hv_import.h"
#include "face/face_libform.h"
#include "face/face_liblist.h"
#include "framework/tableviewex.h"
#include "framework/treemodel.h"
#include "framework/unreadnote.h"
#include "live/patrolform.h"
#include "live/viewconfigform.h"
#include "recplan/recplanform.h"
#include "shared/collect_panel.h"
#include "shared/view_panel.h"
#include "sysconfig/sysconfig_common.h"
#include "sysconfig/sysconfigdlg.h"
#include "vehicle/vehicle_configform.h"
#include "vehicle/vehicle_libform.h"
#include "vehicle/vehicle_liblist.h"
#include "wall/canvas/wall_scene.h"
#include "wall/config/wallconfigform.h"
#include "wall/operate/wall_operateform.h"
#include "widgets/pop_info.h"

#include "ServiceManager.h"
#include "SimControl.h"
#include "SvcEvents.h"
#include "SvcResult.h"

#include <QtTest/QtTest>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QVBoxLayout>
#include <QtGui/QAccessible>

#include <functional>
#include <memory>

namespace UnreadPagesTests {

// The texts popped while a case runs, over a host window of its own.
class Pops : public QObject
{
public:
    // Notes reach the tests through PopInfo's own signal, so what gets recorded is what was shown
    // and not what was merely asked for. PopInfo is one shared instance, and the connection is
    // tied to this object so that it ends when the case does.
    Pops()
    {
        PopInfo::GetInstance()->SetIntervalForTest(1);
        PopInfo::GetInstance()->pMainFrame = &m_host;
        connect(PopInfo::GetInstance(), &PopInfo::already_show_msg, this, [this](PopMsg& msg) { texts << msg.strText; });
    }
    // The body runs before m_host is destroyed, so the shared PopInfo is not left pointing at a
    // host window that is gone when the next case starts.
    ~Pops() override { PopInfo::GetInstance()->pMainFrame = nullptr; }
    // Every note asked for so far has been shown: a marker asked for after
    // them has come out.
    bool Flush()
    {
        // The counter is shared by all Pops objects, so a marker left over from an earlier case
        // cannot be taken for the one asked for here.
        static int n = 0;
        const QString marker = QStringLiteral("marker %1").arg(++n);
        PopInfo::GetInstance()->ShowMsg(PopMsg(MSG_KIND_INFO, marker));
        // The wait runs the event loop, so queued notes and the page's own delayed work get their
        // turn meanwhile. It gives up after 20 seconds and returns false, which callers check with
        // QVERIFY.
        const bool shown = QTest::qWaitFor([this, &marker] { return texts.contains(marker); }, 20000);
        // The marker is taken out again so that texts holds the notes of the code under test
        // alone.
        texts.removeAll(marker);
        return shown;
    }
    // Notes still queued from before are shown, then forgotten.
    bool Drain()
    {
        // Call this before arming a fault or opening a page: whatever is in texts at this point is
        // dropped, including a note the case would have wanted to count.
        const bool shown = Flush();
        texts.clear();
        return shown;
    }
    // In the order shown, with duplicates kept, since the tests count how often the same text came
    // up.
    QStringList texts;

private:
    // PopInfo holds its bare address for as long as this object lives.
    QWidget m_host;
};

// One page opened with its first read failing.
struct Opened
{
    // Owns the widget. The functions below capture plain pointers into it, so they may be called
    // only while this object is alive.
    std::unique_ptr<QWidget> page;
    // The text the page shows about the read; empty when it shows none.
    std::function<QString()> shown;
    // What must be closed (disabled, or not offered) while unread.
    std::function<QStringList()> stillOpen;
    // Reads again; null where the page has no read of its own to repeat.
    std::function<void()> reread;
};

// A null note and a hidden one both give an empty text. Visibility in Qt includes the parents, so
// a note on a tab that is not current, or on a page not yet shown, counts as hidden too.
QString NoteShown(const UnreadNote* pNote)
{
    return pNote && pNote->isVisible() ? pNote->text() : QString();
}

// The names of the widgets among pRoot's children named so that are enabled.
QStringList EnabledOf(const QWidget* pRoot, const QStringList& listNames)
{
    // A name that finds no widget is reported like an open one, so renaming a button cannot
    // quietly turn the check into one that passes. With btnEdit absent and btnDel disabled, the
    // result is the single entry "btnEdit (missing)".
    QStringList open;
    for (const QString& name : listNames) {
        const auto* widget = pRoot->findChild<QWidget*>(name);
        if (!widget)
            open << name + QStringLiteral(" (missing)");
        else if (widget->isEnabled())
            open << name;
    }
    return open;
}

// The site's cloud account, whose lists the cloud pages read.
void CloudLogin()
{
    // QCOMPARE leaves a failing function with a plain return, which the lambdas that return an
    // Opened could not compile; hence a void function. After a failure the case is marked failed,
    // but the caller still goes on to open its page.
    QCOMPARE(CServiceManager::GetInstance()->MyCloudLogin("demo", "Cloud#2026"), 0);
}

// Keeps the concrete type, so callers can go on to the page's own methods. Showing comes first
// because NoteShown accepts only a visible note. Cases that call no read of their own afterwards
// depend on the page reading while it is built or shown.
template <class T>
std::unique_ptr<T> Shown(std::unique_ptr<T> page)
{
    page->resize(1200, 800);
    page->show();
    return page;
}

// The face task page over the first camera of the site's first NVR, as the
// user picks it in the tree.
std::unique_ptr<FaceConfigForm> FaceTasksOfACamera()
{
    auto page = Shown(std::make_unique<FaceConfigForm>());
    FaceConfigForm* p = page.get();
    // The tree fills through the event loop, so the camera can be looked up only once no refresh
    // is pending and there are rows. The wait ends after 5 seconds at the latest.
    const bool built = QTest::qWaitFor([p] { return !p->Tree()->IsRefreshPending() && p->Tree()->GetModel()->rowCount() > 0; }, 5000);
    const long long camera = TestEnv::ChannelId(TestEnv::DeviceId("NVR Building A"), 0, 1);
    // If the tree was not built, the selection is not even tried. Either failure only leaves this
    // warning in the log, to explain the mismatch the calling test may then report.
    if (!built || !p->Tree()->GetModel()->SetCurItem(QVariant(camera), TREE_NODE_CHANNEL))
        qWarning("The camera is not in the face page's tree");
    // Asked for directly, so the task read has been made by the time this function returns and
    // does not depend on a later signal from the tree.
    p->OnQueryMonitorFirstPage();
    return page;
}

// One row of the table: which service call fails, how the page is opened, and the sentence the
// page must then show.
struct Case
{
    // Used as the data row's tag, so it is what a failing run prints.
    const char* name;
    // The name of the service call, handed to SimControl::FailNext as it stands.
    const char* op;
    QString what;
    // Runs with the fault already armed, and the fault is lifted as soon as it returns. The
    // failing read must therefore happen inside it, not be left to a later turn of the event loop.
    std::function<Opened()> open;
    // The code's text follows what could not be read (the wall canvas
    // paints its note alone).
    bool bReason = true;
};

// Built at the first call and kept for the whole run, so references to its rows stay valid.
// Building it opens no page: the lambdas run only when a test calls open.
const std::vector<Case>& Cases()
{
    static const std::vector<Case> cases = {
        {"encoding devices", "DevGetDeviceList", "The device list could not be read.",
         [] {
             auto page = Shown(std::make_unique<DevEncode>());
             page->InitPage();
             // The pointer is taken before the move below. Braced members are initialised from
             // left to right, so page is already empty when the lambdas are made, and they have to
             // capture p instead. The other cases follow the same pattern.
             DevEncode* p = page.get();
             // The note counts only while the count label is empty. A page saying "0 devices" next
             // to its note would give an empty text here and fail the comparison with the expected
             // sentence.
             return Opened{std::move(page), [p] { return p->CountLabel()->text().isEmpty() ? NoteShown(p->Unread()) : QString(); },
                           [p] { return EnabledOf(p, {"oModifyEncDevBtn", "oDelBtn", "btnTimeSync", "btnShowStatus"}); },
                           [p] { p->OnRefreshAllDelay(); }};
         }},
        {"decoding devices", "DevGetDeviceList", "The device list could not be read.",
         [] {
             auto page = Shown(std::make_unique<DevDecoder>());
             page->SetRights();
             DevDecoder* p = page.get();
             return Opened{std::move(page), [p] { return p->CountLabel()->text().isEmpty() ? NoteShown(p->Unread()) : QString(); },
                           [p] { return EnabledOf(p, {"btnEdit", "btnDel", "btnCfg"}); }, [p] { p->LoadDeviceList(); }};
         }},
        {"access devices", "DevGetDeviceList", "The device list could not be read.",
         [] {
             auto page = Shown(std::make_unique<DevAccess>());
             page->InitPage();
             DevAccess* p = page.get();
             return Opened{std::move(page), [p] { return p->CountLabel()->text().isEmpty() ? NoteShown(p->Unread()) : QString(); },
                           [p] { return EnabledOf(p, {"oModifyEncDevBtn", "oDelBtn", "oCfgBtn", "btnTimeSync"}); },
                           [p] { p->slotRefreshAllDelay(); }};
         }},
        {"face libraries", "FaceGetAllLib", "The libraries could not be read.",
         [] {
             auto page = Shown(std::make_unique<FaceLibForm>());
             FaceLibForm* p = page.get();
             // The note belongs to the library tree while the buttons are looked up from the whole
             // form: a read that fails in the tree has to close the actions of the page around it.
             return Opened{std::move(page), [p] { return NoteShown(p->LibraryTree()->Unread()); },
                           [p] { return EnabledOf(p, {"btnBatchAdd", "btnDel", "btnImport", "btnBatchExport"}); },
                           [p] { p->LibraryTree()->RefreshTree(false); }};
         }},
        {"face tasks", "FaceGetTaskList", "The tasks could not be read.",
         [] {
             // The helper picks a camera first, as the tasks are read for a selected channel. Only
             // the task read is set to fail, so the tree with the cameras can still fill.
             auto page = FaceTasksOfACamera();
             FaceConfigForm* p = page.get();
             // The selected channel is looked up when the reread runs and not when the lambda is
             // made, so it follows the selection the page has at that moment.
             return Opened{std::move(page), [p] { return p->Table()->rowCount() == 0 ? NoteShown(p->Unread()) : QString(); },
                           [p] { return EnabledOf(p, {"btnDel", "btnCopy"}); }, [p] { p->RefreshTaskList(p->SelectedChannel()); }};
         }},
        {"vehicle tasks", "VehicleGetTaskList", "The tasks could not be read.",
         [] {
             auto page = Shown(std::make_unique<VehicleConfigForm>());
             page->ReloadTaskList();
             VehicleConfigForm* p = page.get();
             return Opened{std::move(page), [p] { return p->Table()->rowCount() == 0 ? NoteShown(p->Unread()) : QString(); },
                           [p] { return EnabledOf(p, {"btnDel"}); }, [p] { p->ReloadTaskList(); }};
         }},
        {"alarm wall tasks", "AlarmGetAllTasks", "The video wall tasks could not be read.",
         [] {
             auto page = Shown(std::make_unique<AlarmTaskPanel>());
             page->Refresh();
             AlarmTaskPanel* p = page.get();
             // The note must stand over an empty model, so rows kept from elsewhere would fail the
             // case. This page names no controls to be closed, hence the constant empty list.
             return Opened{std::move(page), [p] { return p->Model()->rowCount() == 0 ? NoteShown(p->Unread()) : QString(); },
                           [] { return QStringList(); }, [p] { p->Refresh(); }};
         }},
        {"favorites", "GetCollectRoot", "The favorites could not be read.",
         [] {
             auto page = Shown(std::make_unique<CollectPanel>());
             CollectPanel* p = page.get();
             // The note is found by its type among the panel's children. If there were none,
             // findChild would give null, which NoteShown turns into an empty text.
             return Opened{std::move(page), [p] { return p->GetModel()->rowCount() == 0 ? NoteShown(p->findChild<UnreadNote*>()) : QString(); },
                           [p] { return EnabledOf(p, {"btnAdd", "btnDel"}); }, [p] { p->ResetModel(); }};
         }},
        {"devices to import into groups", "DevGetAllDevAndCameraMap", "The devices could not be read.",
         [] {
             auto page = Shown(std::make_unique<GroupHvImport>(nullptr));
             GroupHvImport* p = page.get();
             // There is no reread here, so the test ends once it has counted the single pop of the
             // opening read.
             return Opened{std::move(page), [p] { return NoteShown(p->findChild<UnreadNote*>()); },
                           [p] { return EnabledOf(p, {"btnImportSel", "btnImportAll"}); }, nullptr};
         }},
        {"users", "UserQueryElement", "The user list could not be read.",
         [] {
             auto page = Shown(std::make_unique<UserForm>());
             page->InitPage();
             UserForm* p = page.get();
             // The users are checked as the page holds them, and not through a table: an unread
             // list must leave none behind that the edit and delete buttons could act on.
             return Opened{std::move(page), [p] { return p->Users().isEmpty() ? NoteShown(p->Unread()) : QString(); },
                           [p] { return EnabledOf(p, {"btnEdit", "btnDel"}); }, [p] { p->RefreshUserList(); }};
         }},
        {"vehicle libraries", "VehicleGetAllLib", "The libraries could not be read.",
         [] {
             auto page = Shown(std::make_unique<VehicleLibForm>());
             page->InitPage();
             VehicleLibForm* p = page.get();
             return Opened{std::move(page), [p] { return NoteShown(p->LibraryTree()->Unread()); },
                           [p] { return EnabledOf(p, {"btnBatchAdd", "btnDel", "btnImport", "btnBatchExport"}); },
                           [p] { p->LibraryTree()->RefreshTree(false); }};
         }},
        {"access libraries", "AccessGetDevLib", "The libraries could not be read.",
         [] {
             auto page = Shown(std::make_unique<AccessFaceLibForm>());
             AccessFaceLibForm* p = page.get();
             return Opened{std::move(page), [p] { return NoteShown(p->LibraryTree()->Unread()); },
                           [p] {
                               // These actions come as a list from the page, not by object name.
                               // The text property is read through QObject because the list holds
                               // plain widgets; it makes a failure name the button that stayed
                               // open. Even a widget without that property would add an entry, if
                               // an empty one, and so still fail the case.
                               QStringList open;
                               for (const QWidget* action : p->LibraryActions())
                                   if (action->isEnabled())
                                       open << action->property("text").toString();
                               return open;
                           },
                           [p] { p->LibraryTree()->RefreshTree(false); }};
         }},
        {"e-maps", "EmapGetHotZone", "The maps could not be read.",
         [] {
             auto page = Shown(std::make_unique<MapForm>());
             page->InitPage();
             MapForm* p = page.get();
             // No first map is offered over maps that may be stored.
             return Opened{std::move(page), [p] { return NoteShown(p->View()->Unread()); },
                           [p] {
                               // Here closed means not offered: the button has to be hidden, so
                               // visibility is checked instead of the enabled state.
                               QStringList open;
                               if (p->findChild<QWidget*>(QStringLiteral("btnAddMap"))->isVisible())
                                   open << QStringLiteral("btnAddMap");
                               return open;
                           },
                           [p] { p->View()->LoadRootMap(); }};
         }},
        {"recording schedule", "CameraGetLocalRecordPlan", "The recording schedule could not be read.",
         [] {
             auto page = Shown(std::make_unique<RecPlanForm>());
             page->InitPage();
             RecPlanForm* p = page.get();
             const long long camera = TestEnv::ChannelId(TestEnv::DeviceId("NVR Building A"), 0, 1);
             // This makes the read that fails, since a schedule is read for one camera. The same
             // id is captured below, so the reread asks for the same camera again.
             p->ShowCamera(camera);
             return Opened{std::move(page), [p] { return NoteShown(p->Unread()); },
                           [p] { return EnabledOf(p, {"openCheckBox", "oLocalSaveBtn", "oLocalCopyBtn"}); },
                           [p, camera] { p->ShowCamera(camera); }};
         }},
        {"alarm host partitions", "DevGetChannelList", "The partitions could not be read.",
         [] {
             auto page = Shown(std::make_unique<AlarmHostGroupForm>());
             AlarmHostGroupForm* p = page.get();
             const long long host = TestEnv::DeviceId("Perimeter Alarm Panel");
             p->LoadDevice(host);
             return Opened{std::move(page), [p] { return p->Table()->rowCount() == 0 ? NoteShown(p->Unread()) : QString(); },
                           [p] { return EnabledOf(p, {"btnArm", "btnDisarm"}); }, [p, host] { p->LoadDevice(host); }};
         }},
        {"my cloud devices", "DevGetCloudDeviceList", "The cloud devices could not be read.",
         [] {
             // The login comes before the page is made and loaded. The armed fault names only the
             // device list, so the login itself is still expected to return 0.
             CloudLogin();
             auto page = Shown(std::make_unique<DevCloudMine>());
             DevCloudMine* p = page.get();
             p->LoadDevices();
             return Opened{std::move(page), [p] { return NoteShown(p->Unread()); },
                           [p] { return EnabledOf(p, {"oCancelManageBtn", "btnTimeSync"}); }, [p] { p->LoadDevices(); }};
         }},
        {"cloud details, own devices", "DevGetCloudDeviceList", "The cloud devices could not be read.",
         [] {
             CloudLogin();
             auto page = Shown(std::make_unique<DevCloudMineManage>());
             DevCloudMineManage* p = page.get();
             p->LoadDevices();
             // The same service call fails as for the other two cloud pages; what differs is the
             // set of buttons that act on the devices, so each page is checked with its own.
             return Opened{std::move(page), [p] { return p->Devices().isEmpty() ? NoteShown(p->Unread()) : QString(); },
                           [p] { return EnabledOf(p, {"oBatchManageBtn", "oCancelManageBtn", "oAddBtn", "oModifyBtn", "oDelBtn", "oShareBtn"}); },
                           [p] { p->LoadDevices(); }};
         }},
        {"cloud details, shared devices", "DevGetCloudDeviceList", "The cloud devices could not be read.",
         [] {
             CloudLogin();
             auto page = Shown(std::make_unique<DevCloudShareManage>());
             DevCloudShareManage* p = page.get();
             p->LoadDevices();
             return Opened{std::move(page), [p] { return p->Devices().isEmpty() ? NoteShown(p->Unread()) : QString(); },
                           [p] { return EnabledOf(p, {"oBatchManageBtn", "oCancelManageBtn", "oRenameBtn", "oCancelShareBtn"}); },
                           [p] { p->LoadDevices(); }};
         }},
        {"map pictures", "PicQueryElement", "The pictures could not be read.",
         [] {
             // Filled once by each owner: read again by the next one.
             auto page = Shown(std::make_unique<MapPicDlg>(nullptr));
             MapPicDlg* p = page.get();
             return Opened{std::move(page), [p] { return NoteShown(p->PicList()->Unread()); }, [p] { return EnabledOf(p, {"btnDel"}); },
                           nullptr};
         }},
        {"sequences", "PatrolQueryElement", "The sequences could not be read.",
         [] {
             auto page = Shown(std::make_unique<PatrolForm>());
             PatrolForm* p = page.get();
             return Opened{std::move(page), [p] { return p->Model()->rowCount() == 0 ? NoteShown(p->Unread()) : QString(); },
                           [p] { return EnabledOf(p, {"btnEdit", "btnDel"}); }, [p] { p->Reload(); }};
         }},
        {"view page", "ViewQueryElement", "The views could not be read.",
         [] {
             auto page = Shown(std::make_unique<ViewConfigForm>());
             ViewConfigForm* p = page.get();
             return Opened{std::move(page), [p] { return p->Model()->rowCount() == 0 ? NoteShown(p->Unread()) : QString(); },
                           [p] { return EnabledOf(p, {"btnEdit", "btnDel"}); }, [p] { p->Reload(); }};
         }},
        {"screen control walls", "VideoWallGetList", "The video walls could not be read.",
         [] {
             auto page = Shown(std::make_unique<WallConfigForm>());
             page->InitPage();
             WallConfigForm* p = page.get();
             // No controls are named for this page. The reread is a second InitPage on the same
             // form, so that method has to bear being called again.
             return Opened{std::move(page), [p] { return p->Entries().isEmpty() ? NoteShown(p->Unread()) : QString(); },
                           [] { return QStringList(); }, [p] { p->InitPage(); }};
         }},
        {"visitor permission groups", "AcsGetPermissionGroupList", "The permission groups could not be read.",
         [] {
             auto page = Shown(std::make_unique<AccessctrlVisitorCfg>());
             // This is a child of the visitor page, which owns it. Capturing it is sound as long
             // as Opened keeps the outer page alive.
             AccessctrlPermissionGroupInfo* p = page->GroupPage();
             return Opened{std::move(page), [p] { return p->Table()->rowCount() == 0 ? NoteShown(p->Unread()) : QString(); },
                           [p] { return EnabledOf(p, {"btnDel"}); }, [p] { p->RefreshPermissionGroups(); }};
         }},
        {"visitor black list", "AcsGetBlackListList", "The black list could not be read.",
         [] {
             auto page = Shown(std::make_unique<AccessctrlVisitorCfg>());
             AccessctrlBlackListInfo* p = page->BlackListPage();
             // Without this the list could lie on a tab that is not current; its note would then
             // not be visible, and NoteShown would return an empty text.
             page->Tabs()->setCurrentWidget(p);
             return Opened{std::move(page), [p] { return p->Table()->rowCount() == 0 ? NoteShown(p->Unread()) : QString(); },
                           [p] { return EnabledOf(p, {"btnDel"}); }, [p] { p->RefreshBlackList(); }};
         }},
        {"video walls", "VideoWallGetList", "The video walls could not be read.",
         [] {
             auto page = Shown(std::make_unique<WallOperateForm>());
             page->InitPage();
             WallOperateForm* p = page.get();
             // No first wall is offered over walls that may be stored.
             return Opened{std::move(page), [p] { return NoteShown(p->Unread()); },
                           [p] {
                               QStringList open;
                               // The panel is hidden or shown as a whole, so being visible is what
                               // counts as open.
                               if (p->findChild<QWidget*>(QStringLiteral("AddWallPanel"))->isVisible())
                                   open << QStringLiteral("AddWallPanel");
                               return open;
                           },
                           [p] { p->InitPage(); }};
         }},
        {"the wall switched to", "VideoWallGetWall", "The wall could not be read.",
         [] {
             auto page = Shown(std::make_unique<WallOperateForm>());
             // Unlike the case before, the list of walls is read normally. Only fetching the
             // single wall fails, so the form has a wall to switch to but not its content.
             page->InitPage();
             WallOperateForm* p = page.get();
             // What the canvas paints: the note, and no screens of the unread wall.
             auto painted = [p] {
                 // The canvas has no note widget to ask, so it is rendered into a device that
                 // records the texts painted on it. The joined result also holds whatever other
                 // texts the canvas paints.
                 PaintTexts::Device device;
                 p->GetCanvas()->render(&device);
                 QStringList texts;
                 for (const PaintTexts::Painted& t : device.Texts())
                     texts << t.strText;
                 return texts.join(QLatin1Char(' '));
             };
             return Opened{std::move(page),
                           [painted] {
                               // Painted anew at each call, so the same function sees the note go
                               // after the reread. Because other texts may surround the note, it
                               // is searched for, and the bare sentence is returned for the exact
                               // comparison in the test.
                               const QString texts = painted();
                               return texts.contains(QStringLiteral("The wall could not be read.")) ? QStringLiteral("The wall could not be read.") : QString();
                           },
                           [p] {
                               // Two things must hold: no screens are left on the canvas, and it
                               // refuses edits. The entries are descriptions, not widget names,
                               // and only serve to make a failure readable.
                               QStringList open;
                               if (!p->GetCanvas()->GetScreens().isEmpty())
                                   open << QStringLiteral("windows of the unread wall");
                               if (!p->GetCanvas()->RefusedUnread())
                                   open << QStringLiteral("edits");
                               // The wall info stays known to the canvas even though its screens
                               // were not read, so the reread below can switch to the same wall
                               // again.
                               return open;
                           },
                           [p] { p->SwitchWall(p->GetCanvas()->GetWallInfo()); }};
         },
         false},
        {"views", "ViewQueryElement", "The views could not be read.",
         [] {
             auto page = Shown(std::make_unique<ViewPanel>());
             ViewPanel* p = page.get();
             p->RefreshTree();
             return Opened{std::move(page), [p] { return NoteShown(p->Unread()); }, [p] { return EnabledOf(p, {"btnEdit", "btnDel"}); },
                           [p] { p->RefreshTree(); }};
         }},
        {"system configuration", "GetSysConfig", "The settings of this page could not be read.",
         [] {
             auto page = Shown(std::make_unique<SysConfigDlg>(SYSCFG_PAGE_EMAIL));
             SysConfigDlg* p = page.get();
             return Opened{std::move(page),
                           [p] {
                               // The note is a label looked up for one page of the dialog and may
                               // be null, so the null and visibility checks of NoteShown are
                               // repeated here. The controls are searched under the same page
                               // only, not in the whole dialog.
                               const QLabel* note = SysConfig::PageNote(p->Page(SYSCFG_PAGE_EMAIL));
                               return note && note->isVisible() ? note->text() : QString();
                           },
                           [p] { return EnabledOf(p->Page(SYSCFG_PAGE_EMAIL), {"SMTPSvr", "Receiver1"}); }, nullptr};
         }},
    };
    return cases;
}

// Each test function and each data row gets a service of its own and a new login, so the rows do
// not depend on their order.
class TestUnreadPages : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        // Faults go first, as one left armed could make the new service or the login fail.
        SimControl::ClearFaults();
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
    }
    // Qt Test also calls this after a failed check has left a test early. The event test below
    // relies on it, as it arms a fault and does not lift it itself.
    void cleanup() { SimControl::ClearFaults(); }

    void aPageThatCouldNotReadSaysSo_data()
    {
        // The column carries an index and not the Case itself, since a column's type must be known
        // to Qt's meta-type system and int is.
        QTest::addColumn<int>("index");
        for (size_t i = 0; i < Cases().size(); ++i)
            QTest::newRow(Cases()[i].name) << static_cast<int>(i);
    }
    void aPageThatCouldNotReadSaysSo()
    {
        QFETCH(int, index);
        const Case& c = Cases()[static_cast<size_t>(index)];
        const QString reason = TxtErrCode::GetInstance()->GetErrText(SVC_ERR_TIMEOUT);
        // Declared before opened, so it is destroyed after the page, and the host window outlives
        // the page under test.
        Pops pops;
        QVERIFY(pops.Drain());
        SimControl::FailNext(c.op, SVC_ERR_TIMEOUT, 1000);
        Opened opened = c.open();
        // Lifted before anything is checked: the checks below run the event loop, and the later
        // reread must meet a service that answers.
        SimControl::ClearFaults();
        // For "users" this gives "The user list could not be read.", a space and the text of the
        // timeout code. For "the wall switched to", bReason is false and the sentence stands
        // alone.
        const QString expected = c.bReason ? c.what + QLatin1Char(' ') + reason : c.what;
        // Compared at once, without waiting: the note has to be up when the opening is done.
        QCOMPARE(opened.shown(), expected);
        // An empty list is expected; otherwise the failure output names the first control that was
        // left open.
        QCOMPARE(opened.stillOpen(), QStringList());
        // Once: not again by another part of the page, nor at its next turns.
        QVERIFY(pops.Flush());
        // The count matches whole texts, so the popped note must be the code's text alone, without
        // the page's own sentence in front of it.
        QCOMPARE(pops.texts.count(reason), 1);
        if (!opened.reread)
            return;
        opened.reread();
        // Here the test waits, because some rereads are delayed calls that do their work at a
        // later turn of the event loop.
        QTRY_COMPARE(opened.shown(), QString());
        // Nor again at the read that mended it.
        QVERIFY(pops.Flush());
        // The texts were not cleared in between, so the total is still 1 only if the reread popped
        // nothing.
        QCOMPARE(pops.texts.count(reason), 1);
    }

    // A list read again after an event (not the user's call) that fails
    // says so on the page and in the log, and pops nothing up.
    void aReloadAfterAnEventIsNotedNotPopped_data()
    {
        // The number is a position in the reloads array of the test below. Rows and array entries
        // are matched by order alone: row 7, "visitor black list", takes the eighth entry. Adding
        // or moving one means changing both.
        QTest::addColumn<int>("page");
        QTest::newRow("face tasks") << 0;
        QTest::newRow("vehicle tasks") << 1;
        QTest::newRow("alarm wall tasks") << 2;
        QTest::newRow("face libraries") << 3;
        QTest::newRow("vehicle libraries") << 4;
        QTest::newRow("encoding devices") << 5;
        QTest::newRow("favorites") << 6;
        QTest::newRow("visitor black list") << 7;
    }
    void aReloadAfterAnEventIsNotedNotPopped()
    {
        QFETCH(int, page);
        const long long camera = TestEnv::ChannelId(TestEnv::DeviceId("NVR Building A"), 0, 1);
        // What one row needs: the call to fail, the event that makes the page read again, and a
        // way to open the page.
        struct Reload
        {
            const char* op;
            int nGroup;
            CEventBean event;
            // Gives the page as a plain QWidget, which owns everything, and its note separately,
            // because the concrete type needed to reach the note is lost in the conversion.
            std::function<std::pair<std::unique_ptr<QWidget>, UnreadNote*>()> open;
        };
        // All entries are built for each row, but only the chosen one's open is called, so no
        // other page exists that could react to the event.
        const Reload reloads[] = {
            {"FaceGetTaskList", EVENT_GROUP_FACE_TASK, CEventBean(SVC_EVENT_FACE_TASKS_CHANGED, camera, 0, 0),
             [] {
                 auto form = FaceTasksOfACamera();
                 // Fetched before the move in the next line, after which form is empty. The
                 // pointer stays valid because the widget itself does not move.
                 UnreadNote* note = form->Unread();
                 return std::make_pair(std::unique_ptr<QWidget>(std::move(form)), note);
             }},
            {"VehicleGetTaskList", EVENT_GROUP_VEHICLE_TASK, CEventBean(SVC_EVENT_VEHICLE_TASKS_CHANGED, -1, 0, 0),
             [] {
                 auto form = Shown(std::make_unique<VehicleConfigForm>());
                 form->ReloadTaskList();
                 UnreadNote* note = form->Unread();
                 return std::make_pair(std::unique_ptr<QWidget>(std::move(form)), note);
             }},
            {"AlarmGetAllTasks", EVENT_GROUP_ALARM_PLAN, CEventBean(SVC_EVENT_ALARM_WALL_TASKS_CHANGED, 0, 0, 0),
             [] {
                 auto panel = Shown(std::make_unique<AlarmTaskPanel>());
                 panel->Refresh();
                 UnreadNote* note = panel->Unread();
                 return std::make_pair(std::unique_ptr<QWidget>(std::move(panel)), note);
             }},
            {"FaceGetAllLib", EVENT_GROUP_FACE_LIB, CEventBean(SVC_EVENT_FACE_LIBRARY_CHANGED, 12345, 2, 0),
             [] {
                 auto form = Shown(std::make_unique<FaceLibForm>());
                 UnreadNote* note = form->LibraryTree()->Unread();
                 return std::make_pair(std::unique_ptr<QWidget>(std::move(form)), note);
             }},
            {"VehicleGetAllLib", EVENT_GROUP_VEHICLE_LIB, CEventBean(SVC_EVENT_VEHICLE_LIBRARY_TREE, 12345, 0, 0),
             [] {
                 auto form = Shown(std::make_unique<VehicleLibForm>());
                 form->InitPage();
                 UnreadNote* note = form->LibraryTree()->Unread();
                 return std::make_pair(std::unique_ptr<QWidget>(std::move(form)), note);
             }},
            {"DevGetDeviceList", EVENT_GROUP_DEVICE, CEventBean(SVC_EVENT_DEVICE_CHANGED, 12345, 1, 0),
             [] {
                 auto form = Shown(std::make_unique<DevEncode>());
                 form->InitPage();
                 UnreadNote* note = form->Unread();
                 return std::make_pair(std::unique_ptr<QWidget>(std::move(form)), note);
             }},
            {"GetCollectRoot", EVENT_GROUP_DEVICE, CEventBean(SVC_EVENT_ORGS_CHANGED, 0, 0, 0),
             [] {
                 auto panel = Shown(std::make_unique<CollectPanel>());
                 UnreadNote* note = panel->findChild<UnreadNote*>();
                 return std::make_pair(std::unique_ptr<QWidget>(std::move(panel)), note);
             }},
            {"AcsGetBlackListList", EVENT_GROUP_ACS, CEventBean(SVC_EVENT_BLACKLIST_CHANGED, 0, 0, 0),
             [] {
                 auto form = Shown(std::make_unique<AccessctrlVisitorCfg>());
                 // The note's visibility is checked after the event, so its tab has to be the
                 // current one by then.
                 form->Tabs()->setCurrentWidget(form->BlackListPage());
                 UnreadNote* note = form->BlackListPage()->Unread();
                 return std::make_pair(std::unique_ptr<QWidget>(std::move(form)), note);
             }},
        };
        const Reload& r = reloads[page];
        const QString reason = TxtErrCode::GetInstance()->GetErrText(SVC_ERR_TIMEOUT);
        Pops pops;
        QVERIFY(pops.Drain());
        auto opened = r.open();
        // The page was opened with no fault armed, so its first read must have succeeded. A note
        // already up here would prove nothing about the reload.
        QVERIFY(!opened.second->Unread());
        // Armed only after the opening, and left armed until cleanup, so that a reload running
        // some turns after the event still meets it.
        SimControl::FailNext(r.op, SVC_ERR_TIMEOUT, 1000);
        SimControl::RaiseEvent(r.nGroup, r.event);
        // The page may handle the event and read again later, so this waits for the note.
        QTRY_VERIFY(opened.second->isVisible());
        // Only the end is compared: the page's own sentence comes first and differs from page to
        // page.
        QVERIFY(opened.second->text().endsWith(reason));
        QVERIFY(pops.Flush());
        // The counterpart of the opening test, where the same failure pops once. Flush ran first,
        // so a note still in the queue would have been seen.
        QCOMPARE(pops.texts.count(reason), 0);
    }

    // The guard keeps what the page sets while unread: enabled in the
    // meantime it stays closed, disabled in the meantime (no right) it stays
    // disabled after the read.
    void theGuardKeepsWhatThePageSet()
    {
        // The page is declared first and so destroyed last. The children on the stack then leave
        // it before it goes; otherwise it would try to delete them itself.
        QWidget page;
        UnreadNote note(QStringLiteral("The list could not be read."), &page);
        QPushButton allowed(&page);
        QPushButton refused(&page);
        QPushButton closedBefore(&page);
        // Stands for a control the page had closed before any read failed; a successful read must
        // not open it.
        closedBefore.setEnabled(false);
        note.Guard({&allowed, &refused, &closedBefore});
        Pops pops;
        QVERIFY(pops.Drain());
        // Take returns false for a failed read and true for SVC_OK, so a page can use the result
        // to decide whether to go on with the data.
        QVERIFY(!note.Take(SVC_ERR_TIMEOUT));
        QVERIFY(!allowed.isEnabled() && !refused.isEnabled());
        allowed.setEnabled(true);
        refused.setEnabled(false);
        // Qt passes a parent's enabling on to those children that were not disabled themselves.
        // Toggling the page checks that this does not open the guarded buttons by the back way.
        page.setEnabled(false);
        page.setEnabled(true);
        QVERIFY(!allowed.isEnabled() && !refused.isEnabled());
        QVERIFY(!note.Take(SVC_ERR_TIMEOUT)); // still unread: not popped again
        QVERIFY(note.Take(SVC_OK));
        // Both buttons were enabled when the read failed. The page then asked for allowed to be on
        // and refused to be off, and that is the state they get back. Restoring what they had at
        // the failure would wrongly enable refused.
        QVERIFY(allowed.isEnabled());
        QVERIFY(!refused.isEnabled());
        QVERIFY(!closedBefore.isEnabled());
        QVERIFY(pops.Flush());
        // Two failed reads were taken, but the note was already up at the second, so the text came
        // out once.
        QCOMPARE(pops.texts.count(TxtErrCode::GetInstance()->GetErrText(SVC_ERR_TIMEOUT)), 1);
    }

    // Tab passes the note by; a screen reader reads its text.
    void aScreenReaderReadsItTabPassesIt()
    {
        QWidget page;
        // The layout places the widgets in the order before, note, after. They were also created
        // in that order, which is Qt's default tab order, so the note would be the next stop if it
        // accepted focus by Tab.
        auto* column = new QVBoxLayout(&page);
        auto* before = new QLineEdit(&page);
        auto* note = new UnreadNote(QStringLiteral("The list could not be read."), &page);
        auto* after = new QLineEdit(&page);
        column->addWidget(before);
        column->addWidget(note);
        column->addWidget(after);
        page.show();
        // The window has to be on screen, as both keyboard focus and the visible state reported to
        // accessibility depend on it.
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        Pops pops;
        QVERIFY(pops.Drain());
        QVERIFY(!note->Take(SVC_ERR_TIMEOUT));
        // Asked only after the failed Take, when the note has its full text and is showing.
        QAccessibleInterface* read = QAccessible::queryAccessibleInterface(note);
        QVERIFY(read);
        QCOMPARE(read->role(), QAccessible::StaticText);
        // The accessible name must be the whole text, reason included, as a screen reader would
        // otherwise announce less than the page shows.
        QCOMPARE(read->text(QAccessible::Name), note->text());
        QVERIFY(!read->state().invisible);

        // A widget has the focus only within the active window, so the window is activated before
        // the focus is set and checked.
        QApplication::setActiveWindow(&page);
        before->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(before->hasFocus());
        // One Tab from the field before the note must land directly in the field after it.
        QTest::keyClick(before, Qt::Key_Tab);
        QTRY_VERIFY(after->hasFocus());
        QVERIFY(!note->hasFocus());
    }
};

CORVANE_TEST(TestUnreadPages)

} // namespace UnreadPagesTests

#include "tst_unreadpages.moc"
