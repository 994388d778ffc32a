// Gallery screens of the UI framework: paging bars, the side bar, the
// preview window, the progress dialog, the painted tip, the busy overlay,
// the logical tree panel and the message box.

#include "gallery.h"

#include "framework/commonpagecontrolwdt.h"
#include "framework/commonpagewdt.h"
#include "widgets/commontipwdt.h"
#include "framework/logicdevicepanel.h"
#include "framework/mymessagbox.h"
#include "framework/progressbardialog.h"
#include "framework/sidebar.h"
#include "framework/treemodel.h"
#include "framework/treeviewex.h"
#include "framework/waitingdlg.h"
#include "video/widgetform.h"

#include "ServiceManager.h"

#include <QtCore/QTimer>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

namespace {

// The logical tree panel with the cameras and alarm inputs of every device,
// as a channel page fills it.
class GalleryTreePanel : public LogicDevicePanel
{
protected:
    void LoadChannelMap(const QSet<DEV_ID>& setDev, std::map<DEV_ID, std::list<CChannelBean>>& mapChn) override
    {
        std::map<DEV_ID, std::list<CChannelBean>> inputs;
        GALLERY_SVC(CServiceManager::GetInstance()->DevGetChannelList(setDev, CHN_TYPE_VIDEO, 1, mapChn));
        GALLERY_SVC(CServiceManager::GetInstance()->DevGetChannelList(setDev, CHN_TYPE_ALARM_IN, 0, inputs));
        for (auto& entry : inputs)
            mapChn[entry.first].splice(mapChn[entry.first].end(), entry.second);
    }
};

// A task that waits until the screen closes, so that the overlay stays up.
class HoldTask : public TaskThread
{
public:
    std::atomic<bool> release{false};

protected:
    int RunTask() override
    {
        while (!release)
            msleep(5);
        return 0;
    }
};

} // namespace

GALLERY_SCREEN(paging_and_sidebar)
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("DialogBK"));
    page->setAttribute(Qt::WA_StyledBackground);
    page->resize(1000, 560);
    auto* column = new QVBoxLayout(page);
    auto* bar = new CommonPageWdt(page);
    bar->SetPerPageList({10, 20, 30});
    bar->SetTotalCount(200);
    bar->SetCurPage(10);
    bar->UpdatePageBtns();
    column->addWidget(bar);
    auto* control = new CommonPageControlWdt(page);
    control->SetPerPageMap({{"20", 20}, {"30", 30}, {"50", 50}});
    control->SetPageInfo(20, 20, 135);
    column->addWidget(control);
    auto* row = new QHBoxLayout;
    auto* sideFrame = new QFrame(page);
    sideFrame->setFixedSize(200, 300);
    auto* side = new Sidebar(sideFrame);
    for (SIDEBAR_BTN_E c : {SIDEBAR_BTN_VIDEO_CHANNEL, SIDEBAR_BTN_VIEW, SIDEBAR_BTN_SEQUENCE_RESOURCE})
        side->SetItemVisible(c, true);
    side->SetCurItem(SIDEBAR_BTN_VIEW);
    side->setGeometry(0, 0, 200, 300);
    row->addWidget(sideFrame);
    auto* preview = new WidgetForm(false, page);
    preview->SetTitle(QStringLiteral("Camera 1 (preview)"));
    preview->setFixedSize(405, 305);
    row->addWidget(preview);
    auto* tip = new CommonTipWdt(0, true, page);
    tip->SetText(QStringLiteral("Value: 57"));
    row->addWidget(tip, 0, Qt::AlignTop);
    row->addStretch();
    column->addLayout(row);
    column->addStretch();
    page->show();
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(side->findChild<QFrame*>(QStringLiteral("barFrame")), &enter);
    return GalleryShot(page);
}

GALLERY_SCREEN(progress_dialog)
{
    auto* progress = new ProgressBarDialog(Gallery::Host(), 100);
    progress->show();
    progress->OnChangeProgressByCurrentPos(64);
    return GalleryShot(progress);
}

GALLERY_SCREEN(busy_overlay)
{
    auto* page = new WaitTaskWidget(nullptr, false, false);
    page->setObjectName(QStringLiteral("DialogBK"));
    page->setAttribute(Qt::WA_StyledBackground);
    page->resize(640, 400);
    auto* text = new QLabel(QStringLiteral("Searching recordings…"), page);
    text->move(20, 20);
    text->adjustSize();
    page->show();
    auto* task = new HoldTask;
    page->StartTask(task);
    return GalleryShot(page, [page, task]() {
        task->release = true;
        task->wait();
        QCoreApplication::processEvents();
        delete page;
    });
}

GALLERY_SCREEN(tree_panel)
{
    auto* panel = new GalleryTreePanel;
    panel->resize(300, 640);
    panel->InitTree(true, true, false, false);
    TreeModel* model = panel->GetModel();
    QList<TreeItem*> all;
    model->GetChildItems(nullptr, all);
    for (TreeItem* item : all) {
        if (item->bean.name.startsWith(QStringLiteral("Building A")) || item->bean.name.startsWith(QStringLiteral("NVR Building A")))
            panel->GetTreeView()->expand(model->IndexOf(item));
        if (item->bean.name == QStringLiteral("A-Cam 02") || item->bean.name == QStringLiteral("A-Cam 03"))
            model->setData(model->IndexOf(item), Qt::Checked, Qt::CheckStateRole);
        if (item->bean.name == QStringLiteral("A-Cam 05"))
            panel->GetTreeView()->setCurrentIndex(model->IndexOf(item));
    }
    return GalleryShot(panel);
}

// The shared message box asking a question, placed as the main window
// places it.
GALLERY_SCREEN(message_box)
{
    // As the main window gives it: the width of its screen's area, so a
    // pointer left anywhere on that screen keeps the box on it.
    MyMessagBox::SetMainFrame(Gallery::Host(), Gallery::Host()->screen()->availableGeometry().width());
    MyMessagBox* box = MyMessagBox::GetInstance();
    box->SetMessage(MSGBOX_YES_NO, QStringLiteral("Delete the 3 selected devices? Their recordings stay on the recorders."), QString(), QString());
    box->show();
    return GalleryShot(box, [box]() { box->hide(); });
}
