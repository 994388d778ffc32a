// Gallery screens of wall sequence plans and screen power: the scene plan
// dialog in day-plan mode, the scene plan panel with a running plan, the
// plan info page, the screen power tab with a delayed switch-off pending,
// and the Screen Control page.

#include "gallery.h"

#include "framework/treemodel.h"
#include "live/patrolplancheckpanel.h"
#include "live/patrolplandlg.h"
#include "wall/plans/sceneplanpanel.h"
#include "wall/config/wall_contral.h"
#include "wall/config/wallconfigform.h"
#include "wall/plans/wallctrlsceneplan.h"
#include "widgets/customcheck.h"
#include "widgets/customedit.h"

#include "ServiceManager.h"

#include <QtWidgets/QRadioButton>

namespace {

const WALL_ID kPlanGalleryWall = (1LL << 32) + 1;
const WALL_ID kPowerGalleryWall = kPlanGalleryWall + 1;

// The lobby wall's scenes in list order (the playing one first in the site).
QList<long long> PlanGalleryScenes()
{
    std::list<CVideoWallSceneInfo> scenes;
    GALLERY_SVC(CServiceManager::GetInstance()->VideoWallGetSceneList(kPlanGalleryWall, scenes));
    QList<long long> ids;
    for (const CVideoWallSceneInfo& s : scenes)
        ids << s.lId;
    return ids;
}

// A plan of the lobby wall by name, added once.
CPatrolPlanInfo PlanGalleryPlan(const std::string& strName, int nMode)
{
    CServiceManager* svc = CServiceManager::GetInstance();
    std::list<CPatrolPlanInfo> plans;
    GALLERY_SVC(svc->ScenePlanGetList(kPlanGalleryWall, plans));
    for (const CPatrolPlanInfo& p : plans)
        if (p.strName == strName)
            return p;
    CPatrolPlanInfo plan;
    plan.strName = strName;
    plan.nSeqMode = nMode;
    plan.oTimerInfo.nInterval = 86400; // nothing switches while the gallery runs
    const char* times[] = {"08:00:00", "20:00:00"};
    int i = 0;
    for (long long id : PlanGalleryScenes()) {
        plan.oTimerInfo.listResId.push_back(id);
        CPatrolTimeTableInfo entry;
        entry.lResId = id;
        entry.strStartTime = times[i++ % 2];
        plan.oTimeTable.listTimeTable.push_back(entry);
    }
    GALLERY_SVC(svc->ScenePlanAddElement(kPlanGalleryWall, plan));
    return plan;
}

} // namespace

GALLERY_SCREEN(wall_scene_plan_dialog)
{
    auto* dialog = new PatrolPlanDlg(nullptr, kPlanGalleryWall, Gallery::Host(), 0, false);
    dialog->NameEdit()->setText(QStringLiteral("Day and night"));
    dialog->DayPlanRadio()->click();
    TreeModel* model = dialog->Picker()->GetModel();
    for (TreeItem* item : model->Root()->children)
        model->setData(model->IndexOf(item), Qt::Checked, Qt::CheckStateRole);
    dialog->on_btnAdd_clicked();
    return GalleryShot(dialog);
}

GALLERY_SCREEN(wall_scene_plans)
{
    const CPatrolPlanInfo running = PlanGalleryPlan("Day and night", 0);
    PlanGalleryPlan("Weekend", 1);
    CSeqPlanPlayCtrlInfo start;
    start.lPlanId = running.lPlanId;
    start.nCmd = 1;
    GALLERY_SVC(CServiceManager::GetInstance()->ScenePlanCtrled(kPlanGalleryWall, start));
    auto* panel = new ScenePlanPanel(nullptr);
    panel->resize(260, 360);
    panel->SetWall(kPlanGalleryWall);
    return GalleryShot(panel, [panel] {
        panel->StopPlan();
        delete panel;
    });
}

GALLERY_SCREEN(wall_scene_plan_info)
{
    auto* page = new WallCtrlScenePlan(nullptr);
    page->resize(816, 161);
    page->SetWallId(kPlanGalleryWall);
    page->ShowPlan(kPlanGalleryWall, PlanGalleryPlan("Weekend", 1));
    return GalleryShot(page);
}

GALLERY_SCREEN(wall_screen_power)
{
    auto* tab = new WallContral(kPowerGalleryWall, nullptr);
    tab->resize(366, 538);
    tab->DelayCheck()->SetChecked(true);
    tab->OnSwitchOffAll();
    return GalleryShot(tab, [tab] {
        GALLERY_SVC(CServiceManager::GetInstance()->VideoWallDelDelaySwitchPower(kPowerGalleryWall));
        delete tab;
    });
}

GALLERY_SCREEN(wall_screen_control)
{
    auto* page = new WallConfigForm(nullptr);
    page->resize(1200, 720);
    page->InitPage();
    return GalleryShot(page);
}
