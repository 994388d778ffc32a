// Gallery screens of the recording schedules: the page with a camera's week
// and its day editor open, the template dialog on a template with holiday
// dates, the copy dialog, the holiday date and the rename dialogs.

#include "gallery.h"

#include "framework/treemodel.h"
#include "recplan/addholidaydlg.h"
#include "recplan/recplan_edit.h"
#include "recplan/recplancopyto.h"
#include "recplan/recplanform.h"
#include "recplan/recplantableviewex.h"
#include "recplan/recplantimesection.h"

#include "testenv.h"

#include <QtWidgets/QAction>

namespace {

long long GalleryPlanCamera(const char* szDevice, int nIndex = 1)
{
    return TestEnv::ChannelId(TestEnv::DeviceId(szDevice), 0, nIndex);
}

} // namespace

GALLERY_SCREEN(recplan_page)
{
    const long long camera = GalleryPlanCamera("NVR Building A");
    auto* page = new RecPlanForm(nullptr);
    page->resize(1500, 760);
    page->InitPage();
    page->show();
    Gallery::SettleUntil([page] { return !page->Tree()->IsRefreshPending() && page->Tree()->GetModel()->rowCount() > 0; });
    page->Tree()->GetModel()->SetCurItem(QVariant(qlonglong(camera)), TREE_NODE_CHANNEL);
    page->LoadCamera(camera);
    // Wednesday selected, its periods in the day editor as a press loads them.
    page->Editor()->Table()->SetCurrentRow(2);
    CPlanBean plan;
    page->Editor()->GetPlan(plan);
    page->Editor()->Table()->GetDayEditor()->SetSections(plan.oDays[3].oSections);
    return GalleryShot(page);
}

GALLERY_SCREEN(recplan_templates)
{
    auto* dlg = new TemplateDlg(Gallery::Host());
    if (QAction* action = dlg->Editor()->TemplateAction(4))
        action->trigger();
    return GalleryShot(dlg);
}

GALLERY_SCREEN(recplan_copy_to)
{
    auto* dlg = new RecPlanCopyTo(std::list<long long>{TestEnv::DeviceId("NVR Building A")}, Gallery::Host());
    return GalleryShot(dlg);
}

GALLERY_SCREEN(recplan_holiday)
{
    return GalleryShot(new AddHolidayDlg(Gallery::Host()));
}

GALLERY_SCREEN(recplan_rename)
{
    auto* dlg = new RecPlanTemplateRename(Gallery::Host());
    dlg->SetName(QStringLiteral("Night Watch"));
    return GalleryShot(dlg);
}
