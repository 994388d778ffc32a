// Gallery screens of the live view: the live page with the cameras of the
// site's first organisation playing, the save-view dialog and the group
// name dialog of the live channel tree.

#include "gallery.h"

#include "devices/groupinfo.h"
#include "framework/treemodel.h"
#include "live/liveform.h"
#include "live/livevideochnpanel.h"
#include "live/viewsavedlg.h"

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
