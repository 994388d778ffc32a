// Gallery screens of the alarm-to-wall tasks: the task tab of the alarm plan
// page with tasks on three walls, and the wizard's "Alarm to Video Wall" tab
// holding two tasks.

#include "gallery.h"

#include "alarmconfig/alarmconfig_linkaction.h"
#include "alarmconfig/alarmconfig_planinfo.h"
#include "alarmconfig/alarmconfig_linkwall.h"
#include "alarmconfig/alarmconfigdialog.h"
#include "alarmconfig/alarmconfigform.h"
#include "alarmconfig/alarmconfigsource.h"
#include "alarmconfig/alarmconfigsrclist.h"
#include "alarmconfig/alarmconfigwall.h"

#include "widgets/customedit.h"

#include "ServiceManager.h"

#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabWidget>

namespace {

// Tasks on the three walls of the site; the ids go when the screen closes.
QList<long long> GalleryStoreWallTasks()
{
    const std::pair<const char*, WALL_ID> defs[] = {
        {"Lobby Entrance", 1}, {"Lobby Night Watch", 1}, {"Control Room Perimeter", 2}, {"Card Wall Alarm", 3}};
    QList<long long> ids;
    for (const auto& d : defs) {
        CVideoWallScene task;
        task.lTaskId = -1;
        task.lWallId = d.second;
        task.strName = d.first;
        if (CServiceManager::GetInstance()->AlarmAddTask(task) == 0)
            ids << task.lTaskId;
    }
    return ids;
}

void GalleryDropWallTasks(const QList<long long>& ids)
{
    if (ids.isEmpty())
        return; // nothing stored: the service refuses an empty batch
    std::list<CBatchTaskResult> list;
    for (long long id : ids)
        list.push_back(CBatchTaskResult(id, 0));
    GALLERY_SVC(CServiceManager::GetInstance()->AlarmDelTask(list));
}

} // namespace

GALLERY_SCREEN(alarm_wall_task_list)
{
    const QList<long long> ids = GalleryStoreWallTasks();
    auto* page = new AlarmConfigForm(nullptr);
    page->setGeometry(200, 150, 1000, 600);
    page->InitPage();
    if (auto* list = page->findChild<AlarmConfigWall*>())
        page->TabWidget()->setCurrentWidget(list);
    return GalleryShot(page, [page, ids]() {
        delete page;
        GalleryDropWallTasks(ids);
    });
}

GALLERY_SCREEN(alarm_plan_wizard_wall)
{
    const QList<long long> ids = GalleryStoreWallTasks();
    auto* dlg = new AlarmConfigDialog(-1, Gallery::Host());
    dlg->InfoStep()->NameEdit()->setText(QStringLiteral("Lobby Motion"));
    dlg->NextButton()->click();
    CAlarmSrcBean src;
    src.nAlarmType = ALARM_TYPE_MOTION_START;
    src.lSourceId = (1LL << 32) | 3;
    dlg->SourceStep()->SourceList()->AddSources({src});
    dlg->NextButton()->click();
    AlarmConfigLinkAction* step = dlg->ActionStep();
    if (auto* tab = step->findChild<AlarmConfigLinkWall*>()) {
        step->Tabs()->setCurrentWidget(tab);
        std::list<CLinkWallBean> actions;
        for (long long id : {ids.value(0), ids.value(2)}) {
            CLinkWallBean a;
            a.nTaskId = static_cast<int>(id);
            a.nPlayTime = 120;
            actions.push_back(a);
        }
        tab->SetActions(actions);
    }
    return GalleryShot(dlg, [dlg, ids]() {
        delete dlg;
        GalleryDropWallTasks(ids);
    });
}
