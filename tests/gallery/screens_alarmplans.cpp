// Gallery screens of the alarm plans: the plan page with three plans, and
// the plan wizard on each of its steps (basic information with a sound text,
// sources chosen by alarm type, a source's live-view actions).

#include "gallery.h"

#include "alarmconfig/alarmconfig_linkaction.h"
#include "alarmconfig/alarmconfig_linktabs.h"
#include "alarmconfig/alarmconfig_planinfo.h"
#include "alarmconfig/alarmconfigdialog.h"
#include "alarmconfig/alarmconfigform.h"
#include "alarmconfig/alarmconfigsource.h"
#include "alarmconfig/alarmconfigsrclist.h"
#include "framework/treemodel.h"
#include "widgets/customedit.h"

#include "ServiceManager.h"
#include "testenv.h"

#include <QtWidgets/QPushButton>

namespace {

long long GalleryPlanCamera(const char* szDevice, int nIndex)
{
    return TestEnv::ChannelId(TestEnv::DeviceId(szDevice), 0, nIndex);
}

CAlarmSrcBean GalleryPlanSource(int nType, long long lId)
{
    CAlarmSrcBean s;
    s.nAlarmType = nType;
    s.lSourceId = lId;
    return s;
}

// Three plans, the last disabled; the returned ids go when the screen closes.
QList<long long> GalleryStorePlans()
{
    struct Def
    {
        const char* name;
        long long tmpl;
        int enable;
    };
    const Def defs[] = {{"Lobby Motion", 1, 1}, {"Office Hours Doors", 2, 1}, {"Night Perimeter", 3, 0}};
    QList<long long> ids;
    int i = 1;
    for (const Def& d : defs) {
        CAlarmPlanBean plan;
        plan.strPlanName = d.name;
        plan.lTemplateId = d.tmpl;
        plan.nEnable = d.enable;
        CAlarmLinkRule rule;
        rule.oAlarmSrc = GalleryPlanSource(ALARM_TYPE_MOTION_START, GalleryPlanCamera("NVR Building A", i++));
        plan.listRule.push_back(rule);
        if (CServiceManager::GetInstance()->AlarmAddPlan(plan) == 0)
            ids << plan.lPlanId;
    }
    return ids;
}

void GalleryDropPlans(const QList<long long>& ids)
{
    std::list<CBatchTaskResult> list;
    for (long long id : ids)
        list.push_back(CBatchTaskResult(id, 0));
    GALLERY_SVC(CServiceManager::GetInstance()->AlarmDelPlan(list));
}

AlarmConfigDialog* GalleryWizard()
{
    auto* dlg = new AlarmConfigDialog(-1, Gallery::Host());
    AlarmConfigLinkInfo* info = dlg->InfoStep();
    info->NameEdit()->setText(QStringLiteral("Lobby Motion"));
    CAlarmPlanInfo plan;
    info->GetInfo(plan);
    plan.nSoundEnable = 1;
    plan.strSoundText = "Motion at ${2}, ${3}";
    info->SetInfo(plan);
    return dlg;
}

void GalleryPickMotion(AlarmConfigSource* pSource)
{
    pSource->TypeModel()->SetCurItem(QVariant(int(ALARM_TYPE_MOTION_START)), TREE_NODE_ALARM_TYPE);
    QModelIndex none;
    pSource->OnClickAlarmTypeTree(-1, none);
    pSource->SourceList()->AddSources({GalleryPlanSource(ALARM_TYPE_MOTION_START, GalleryPlanCamera("Lobby PTZ Dome", 1)),
                                       GalleryPlanSource(ALARM_TYPE_MOTION_START, GalleryPlanCamera("NVR Building A", 2))});
}

} // namespace

GALLERY_SCREEN(alarm_plan_page)
{
    const QList<long long> ids = GalleryStorePlans();
    auto* page = new AlarmConfigForm(nullptr);
    page->setGeometry(200, 150, 1000, 600);
    page->InitPage();
    return GalleryShot(page, [page, ids]() {
        delete page;
        GalleryDropPlans(ids);
    });
}

GALLERY_SCREEN(alarm_plan_wizard_info)
{
    return GalleryShot(GalleryWizard());
}

GALLERY_SCREEN(alarm_plan_wizard_source)
{
    AlarmConfigDialog* dlg = GalleryWizard();
    dlg->NextButton()->click();
    GalleryPickMotion(dlg->SourceStep());
    return GalleryShot(dlg);
}

GALLERY_SCREEN(alarm_plan_wizard_actions)
{
    AlarmConfigDialog* dlg = GalleryWizard();
    dlg->NextButton()->click();
    GalleryPickMotion(dlg->SourceStep());
    dlg->NextButton()->click();
    AlarmConfigLinkLive* live = dlg->ActionStep()->LiveTab();
    std::list<CLinkLiveBean> actions;
    for (int i = 1; i <= 3; ++i) {
        CLinkLiveBean a;
        a.lChnId = GalleryPlanCamera("NVR Building A", i);
        a.nPlayTime = 30 * i;
        actions.push_back(a);
    }
    live->SetActions(actions);
    return GalleryShot(dlg);
}
