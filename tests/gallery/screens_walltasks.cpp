// Gallery screens of alarm-to-wall tasks: the task editor over the control
// room wall with a split window of cameras, and the task tree of the wall
// action with a task chosen on one wall.

#include "gallery.h"

#include "alarmconfig/alarmconfig_walldlg.h"
#include "alarmconfig/alarmtask_panel.h"

#include "ServiceManager.h"

namespace {

const WALL_ID kTaskGalleryLobby = (1LL << 32) + 1;
const WALL_ID kTaskGalleryControlRoom = kTaskGalleryLobby + 1;
const long long kTaskGalleryNvr = 1;
const long long kTaskGalleryController = 12;

// Puts the camera index in the upper 32 bits and the device id in the lower: index 2 gives (2 <<
// 32) | 1 = 8589934593. Widening before the shift keeps the index from being lost.
CHN_ID TaskGalleryCamera(int nIndex)
{
    return static_cast<CHN_ID>((static_cast<unsigned long long>(static_cast<unsigned>(nIndex)) << 32) | kTaskGalleryNvr);
}

// Ids and layers derive from the window number: window 2 gets id -2 and layer 12, so numbers must
// differ within a task. The edges are inclusive, as the callers pass 20159 next to 20160.
CVideoWallSceneWndBean TaskGalleryWindow(int nNo, int nLeft, int nTop, int nRight, int nBottom, int nLayout)
{
    CVideoWallSceneWndBean w;
    w.nWndId = -nNo;
    w.nWndNo = nNo;
    w.nLeft = nLeft;
    w.nTop = nTop;
    w.nRight = nRight;
    w.nBottom = nBottom;
    w.nLayout = nLayout;
    w.nLayer = 10 + nNo;
    w.lChnId = kTaskGalleryController;
    return w;
}

// A task of a wall by name, stored once.
long long TaskGalleryTask(WALL_ID lWallId, const std::string& strName)
{
    CServiceManager* svc = CServiceManager::GetInstance();
    std::list<CVideoWallSceneInfo> tasks;
    // The lookup compares names alone, not walls, so a name must be unique across walls. Both
    // screens ask for "Front door forced" and share one stored task.
    GALLERY_SVC(svc->AlarmGetAllTasks(tasks));
    for (const CVideoWallSceneInfo& t : tasks)
        if (t.strName == strName)
            return t.lId;
    CVideoWallScene task;
    task.lTaskId = -1;
    task.lWallId = lWallId;
    task.strName = strName;
    task.strRemarks = "Shown when the front door is forced";
    // A task for another wall, such as the lobby, is stored with no windows.
    if (lWallId == kTaskGalleryControlRoom) {
        CVideoWallSceneWndBean big = TaskGalleryWindow(1, 0, 0, 20159, 20159, 3);
        for (int pane = 0; pane < 4; ++pane) {
            CVideoWallSceneSubWndInfo sub;
            sub.nSubWndId = pane;
            // Sub-window ids start at 0 and camera indexes at 1, so panes 0 to 3 show cameras 1 to
            // 4.
            sub.lChnId = TaskGalleryCamera(pane + 1);
            sub.nStream = 1;
            big.mapSubWnd[pane] = sub;
        }
        task.listWnd.push_back(big);
        CVideoWallSceneWndBean side = TaskGalleryWindow(2, 20160, 0, 30239, 10079, 0);
        CVideoWallSceneSubWndInfo sub;
        sub.lChnId = TaskGalleryCamera(5);
        side.mapSubWnd[0] = sub;
        task.listWnd.push_back(side);
        // This window fills the space below the side window, from 10080 down to the big window's
        // bottom edge, and has no sub-window entry.
        task.listWnd.push_back(TaskGalleryWindow(3, 20160, 10080, 30239, 20159, 0));
    }
    GALLERY_SVC(svc->AlarmAddTask(task));
    // The id starts as -1, so the result relies on AlarmAddTask writing the new id into the task.
    return task.lTaskId;
}

} // namespace

GALLERY_SCREEN(alarm_wall_task_editor)
{
    const long long id = TaskGalleryTask(kTaskGalleryControlRoom, "Front door forced");
    auto* dialog = new AlarmConfigWallDlg(id, -1, Gallery::Host());
    return GalleryShot(dialog);
}

GALLERY_SCREEN(alarm_wall_task_tree)
{
    const long long chosen = TaskGalleryTask(kTaskGalleryControlRoom, "Front door forced");
    // These two calls are made for their effect on the stored list; their ids are dropped because
    // just the first task is selected.
    TaskGalleryTask(kTaskGalleryControlRoom, "Server room intrusion");
    TaskGalleryTask(kTaskGalleryLobby, "Lobby fire alarm");
    auto* panel = new AlarmTaskPanel(nullptr);
    panel->resize(341, 524);
    panel->SetSelectedTasks({chosen});
    panel->Refresh();
    return GalleryShot(panel);
}
