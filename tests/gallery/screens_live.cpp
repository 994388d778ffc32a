// Gallery screens of the live view: the live page with the cameras of the
// site's first organisation playing, the save-view dialog, the group name
// dialog of the live channel tree, the favourites panel with folders and
// channels, the add-to-favourites dialog, the favourites channel picker,
// the sequence resource panel and the sequence resource editor.

#include "gallery.h"

#include "devices/groupinfo.h"
#include "framework/treemodel.h"
#include "live/addchanneldialog.h"
#include "live/channelcollectdialog.h"
#include "live/collect_panel.h"
#include "live/liveform.h"
#include "live/patrol_panel.h"
#include "live/patroldlg.h"
#include "live/patrollist.h"
#include "live/livevideochnpanel.h"
#include "live/viewsavedlg.h"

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
    svc->OrgGetSubOrgList(root, subs, 3);
    if (!subs.empty())
        return;
    for (const char* name : {"Entrances", "Parking"}) {
        COrgBean folder;
        folder.lParentId = root;
        folder.nOrgType = 3;
        folder.strOrgName = name;
        svc->AddOrgInfo(folder);
    }
    svc->OrgGetSubOrgList(root, subs, 3);
    // The first video channel of devices 1 to 4 of the site.
    long long next = 1;
    for (const COrgBean& folder : subs) {
        QSet<long long> ids;
        for (int i = 0; i < 2; ++i, ++next)
            ids.insert((1LL << 32) | next);
        svc->AvAddChnsByOrg(folder.lOrgId, ids);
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
    CServiceManager::GetInstance()->GetCollectRoot(root);
    return GalleryShot(new AddChannelDialog(root, 1, Gallery::Host()));
}

namespace {

// Two sequence resources, once per site.
void FillGallerySequences()
{
    CServiceManager* svc = CServiceManager::GetInstance();
    std::list<CPatrolBean> have;
    svc->PatrolQueryElement(have, 0);
    if (!have.empty())
        return;
    long long next = 1;
    for (const char* name : {"Gates round", "Parking round"}) {
        CPatrolBean seq;
        seq.strName = name;
        seq.nInterval = 20;
        for (int i = 0; i < 3; ++i, ++next) {
            CPatrolRes res;
            res.lChnId = (1LL << 32) | next;
            res.nStream = 1;
            seq.vecPatrolRes.push_back(res);
        }
        svc->PatrolAddElement(seq);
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
    CServiceManager::GetInstance()->PatrolQueryElement(have, 1);
    CPatrolBean first = have.empty() ? CPatrolBean() : have.front();
    auto* dialog = new PatrolDlg(have.empty() ? nullptr : &first, Gallery::Host(), true);
    return GalleryShot(dialog);
}
