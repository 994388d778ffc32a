// Gallery screens of the live view: the live page with the cameras of the
// site's first organisation playing, the save-view dialog, the group name
// dialog of the live channel tree, the favourites panel with folders and
// channels, the add-to-favourites dialog, the favourites channel picker,
// the sequence resource panel, page and editor, the View page and the
// view editor.

#include "gallery.h"

#include "shared/groupinfo.h"
#include "framework/treemodel.h"
#include "shared/addchanneldialog.h"
#include "shared/channelcollectdialog.h"
#include "shared/collect_panel.h"
#include "live/liveform.h"
#include "shared/patrol_panel.h"
#include "shared/patroldlg.h"
#include "live/patrolform.h"
#include "video/patrollist.h"
#include "live/livevideochnpanel.h"
#include "shared/viewconfig_dlg.h"
#include "live/viewconfigform.h"
#include "live/viewplan_panel.h"
#include "live/viewsavedlg.h"
#include "live/patrolplandlg.h"

#include "ServiceManager.h"

#include <QtCore/QElapsedTimer>
#include <QtWidgets/QApplication>

GALLERY_SCREEN(live_page)
{
    auto* page = new LiveForm(0, nullptr);
    page->resize(1280, 760);
    page->InitPage();
    TreeModel* model = page->GetChannelPanel()->GetModel();
    if (TreeItem* org = model->Root()->Child(0)) {
        QModelIndex index = model->IndexOf(org);
        page->GetChannelPanel()->onTreeItemDoubleClicked(index);
    }
    // Lets the service draw a few frames.
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 1200)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    return GalleryShot(page);
}

GALLERY_SCREEN(live_save_view)
{
    auto* save = new ViewSaveDlg(Gallery::Host());
    save->SetCurrentView(6, QStringLiteral("Lobby and gates"));
    return GalleryShot(save);
}

GALLERY_SCREEN(live_group_name)
{
    auto* group = new GroupInfo(Gallery::Host());
    group->SetName(QStringLiteral("North entrance"));
    return GalleryShot(group);
}

namespace {

// Two folders with cameras in the favourites, once per site.
void FillGalleryFavourites()
{
    CServiceManager* svc = CServiceManager::GetInstance();
    long long root = -1;
    if (svc->GetCollectRoot(root) != 0)
        return;
    std::list<COrgBean> subs;
    GALLERY_SVC(svc->OrgGetSubOrgList(root, subs, 3));
    if (!subs.empty())
        return;
    for (const char* name : {"Entrances", "Parking"}) {
        COrgBean folder;
        folder.lParentId = root;
        folder.nOrgType = 3;
        folder.strOrgName = name;
        GALLERY_SVC(svc->AddOrgInfo(folder));
    }
    GALLERY_SVC(svc->OrgGetSubOrgList(root, subs, 3));
    // The first video channel of devices 1 to 4 of the site.
    long long next = 1;
    for (const COrgBean& folder : subs) {
        QSet<long long> ids;
        for (int i = 0; i < 2; ++i, ++next)
            ids.insert((1LL << 32) | next);
        GALLERY_SVC(svc->AvAddChnsByOrg(folder.lOrgId, ids));
    }
}

} // namespace

GALLERY_SCREEN(live_favourites)
{
    FillGalleryFavourites();
    auto* host = new QWidget(Gallery::Host());
    host->setWindowFlags(Qt::Window);
    host->resize(260, 480);
    auto* panel = new CollectPanel(host);
    panel->SetModuleType(1);
    panel->setGeometry(0, 0, 260, 480);
    host->show();
    return GalleryShot(host);
}

GALLERY_SCREEN(live_add_to_favourites)
{
    FillGalleryFavourites();
    return GalleryShot(new ChannelCollectDialog((1LL << 32) | 3, 1, Gallery::Host()));
}

GALLERY_SCREEN(live_favourites_picker)
{
    long long root = -1;
    GALLERY_SVC(CServiceManager::GetInstance()->GetCollectRoot(root));
    return GalleryShot(new AddChannelDialog(root, 1, Gallery::Host()));
}

namespace {

// Two sequence resources, once per site.
void FillGallerySequences()
{
    CServiceManager* svc = CServiceManager::GetInstance();
    std::list<CPatrolBean> have;
    GALLERY_SVC(svc->PatrolQueryElement(have, 0));
    if (!have.empty())
        return;
    long long next = 1;
    const char* const seqs[][2] = {{"Gates round", "Both gates and the lobby"}, {"Parking round", "Levels -1 and -2"}};
    for (const auto& def : seqs) {
        CPatrolBean seq;
        seq.strName = def[0];
        seq.strDesc = def[1];
        seq.nInterval = 20;
        for (int i = 0; i < 3; ++i, ++next) {
            CPatrolRes res;
            res.lChnId = (1LL << 32) | next;
            res.nStream = 1;
            seq.vecPatrolRes.push_back(res);
        }
        GALLERY_SVC(svc->PatrolAddElement(seq));
    }
}

} // namespace

GALLERY_SCREEN(live_sequences)
{
    FillGallerySequences();
    auto* host = new QWidget(Gallery::Host());
    host->setWindowFlags(Qt::Window);
    host->resize(260, 480);
    auto* panel = new PatrolPanel(host);
    panel->ShowOperateButtons(true);
    panel->setGeometry(0, 0, 260, 480);
    host->show();
    return GalleryShot(host);
}

GALLERY_SCREEN(live_sequence_editor)
{
    FillGallerySequences();
    std::list<CPatrolBean> have;
    GALLERY_SVC(CServiceManager::GetInstance()->PatrolQueryElement(have, 1));
    CPatrolBean first = have.empty() ? CPatrolBean() : have.front();
    auto* dialog = new PatrolDlg(have.empty() ? nullptr : &first, Gallery::Host(), true);
    return GalleryShot(dialog);
}

GALLERY_SCREEN(live_sequence_page)
{
    FillGallerySequences();
    auto* page = new PatrolForm(nullptr);
    page->resize(1280, 760);
    page->InitPage();
    // One row checked, as after a click.
    page->Model()->setData(page->Model()->index(0, 0), int(Qt::Checked), Qt::CheckStateRole);
    return GalleryShot(page);
}

GALLERY_SCREEN(live_view_page)
{
    auto* page = new ViewConfigForm(nullptr);
    page->resize(1280, 760);
    page->InitPage();
    return GalleryShot(page);
}

GALLERY_SCREEN(live_view_editor)
{
    FillGallerySequences();
    // The site's second view (nine panes), one pane showing a sequence.
    std::list<CViewBean> views;
    GALLERY_SVC(CServiceManager::GetInstance()->ViewQueryElement(views, 1));
    views.remove_if([](const CViewBean& v) { return v.nKind != 1; });
    CViewBean view = views.size() > 1 ? *std::next(views.begin()) : CViewBean();
    std::list<CPatrolBean> seqs;
    GALLERY_SVC(CServiceManager::GetInstance()->PatrolQueryElement(seqs, 0));
    if (!seqs.empty()) {
        CViewRes seq;
        seq.nType = 1;
        seq.nPatrolId = int(seqs.front().lId);
        view.mapRes[8] = seq;
    }
    auto* dialog = new ViewConfigDlg(views.size() > 1 ? &view : nullptr, Gallery::Host());
    dialog->OnSelPane(dialog->Pane(0));
    return GalleryShot(dialog);
}

namespace {

// Two view sequence plans of the site's views, once per site.
void FillGalleryViewPlans()
{
    CServiceManager* svc = CServiceManager::GetInstance();
    std::list<CPatrolPlanInfo> have;
    if (svc->ViewPlanGetList(have) != 0 || !have.empty())
        return;
    std::list<CViewBean> views;
    GALLERY_SVC(svc->ViewQueryElement(views, 1));
    CPatrolPlanInfo rounds;
    rounds.strName = "Daytime rounds";
    rounds.strRemarks = "Lobby and parking, one minute each";
    rounds.oTimerInfo.nInterval = 60;
    CPatrolPlanInfo shifts;
    shifts.strName = "Shift changes";
    shifts.nSeqMode = 1;
    // Rounds of the custom views; shifts of the 4-split default view and the custom views.
    views.remove_if([](const CViewBean& v) { return v.nKind != 1 && v.lId != 2; });
    const char* const times[] = {"08:00:00", "16:00:00", "00:00:00"};
    int n = 0;
    for (const CViewBean& view : views) {
        if (view.nKind == 1)
            rounds.oTimerInfo.listResId.push_back(view.lId);
        if (n < 3) {
            CPatrolTimeTableInfo entry;
            entry.lResId = view.lId;
            entry.strStartTime = times[n++];
            shifts.oTimeTable.listTimeTable.push_back(entry);
        }
    }
    GALLERY_SVC(svc->ViewPlanAddElement(rounds));
    GALLERY_SVC(svc->ViewPlanAddElement(shifts));
}

} // namespace

GALLERY_SCREEN(live_view_plans)
{
    FillGalleryViewPlans();
    auto* host = new QWidget(Gallery::Host());
    host->setWindowFlags(Qt::Window);
    host->resize(260, 480);
    auto* panel = new ViewPlanPanel(host);
    // A screen of its own, so that the plan it runs there shows its state.
    panel->m_lScreenId = 9;
    panel->setGeometry(0, 0, 260, 480);
    panel->LoadPlans();
    if (!panel->Plans().isEmpty()) {
        CSeqPlanPlayCtrlInfo start;
        start.lPlanId = panel->Plans().firstKey();
        start.nCmd = 1;
        GALLERY_SVC(CServiceManager::GetInstance()->ViewPlanCtrled(9, start));
        panel->LoadPlans();
    }
    panel->ResetModel();
    host->show();
    return GalleryShot(host);
}

GALLERY_SCREEN(wall_view_plan_dialog)
{
    FillGalleryViewPlans();
    std::list<CPatrolPlanInfo> plans;
    GALLERY_SVC(CServiceManager::GetInstance()->ViewPlanGetList(plans));
    CPatrolPlanInfo plan = plans.empty() ? CPatrolPlanInfo() : plans.back();
    auto* dialog = new PatrolPlanDlg(plans.empty() ? nullptr : &plan, -1, Gallery::Host(), 1, false);
    return GalleryShot(dialog);
}
