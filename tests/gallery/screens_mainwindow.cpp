// Gallery screens of the main window: the home page with its tiles and
// lists, the module tabs with the overflow menu, the title bar's menu grid,
// the alarm / message panel, an auxiliary monitor window, the add-device
// guide and the customer service dialog.

#include "gallery.h"

#include "framework/pageform.h"
#include "mainwindow/auxiliarymonitorform.h"
#include "mainwindow/ccustomtabwidget.h"
#include "mainwindow/customerservicedlg.h"
#include "mainwindow/frame.h"
#include "mainwindow/framepop.h"
#include "mainwindow/framestatue.h"
#include "mainwindow/frametitle.h"
#include "mainwindow/guideadddev.h"
#include "mainwindow/maintabbutton.h"
#include "mainwindow/menuwdt.h"
#include "devices/devsearchform.h"
#include "widgets/custombtn.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QPushButton>

namespace {

// The main window after login, maximised on its screen, with the given
// module buttons' pages opened and the home tab current.
Frame* OpenFrame(std::initializer_list<int> buttons)
{
    auto* frame = new Frame;
    frame->InitPages();
    frame->ShowFrame(true);
    for (int button : buttons)
        frame->showTab_slot(button);
    frame->showTab_slot(0);
    return frame;
}

} // namespace

GALLERY_SCREEN(main_home)
{
    return GalleryShot(OpenFrame({}));
}

// Enough tabs that the tab bar overflows into its menu button, a live view
// current and the pointer over the next tab (its close mark shows).
GALLERY_SCREEN(main_tabs)
{
    Frame* frame = OpenFrame({2, 3, 4, 5, 6, 7, 9, 10, 11, 16, 17, 18, 19, 12, 13});
    frame->showTab_slot(1);
    Gallery::Settle();
    const QList<MainTabButton*> tabs = frame->findChildren<MainTabButton*>();
    for (MainTabButton* tab : tabs) {
        if (tab->isVisible() && tab->PageId() != TAB_PAGE_HOME && tab->PageId() != TAB_PAGE_LIVE_1) {
            QEvent enter(QEvent::Enter);
            QApplication::sendEvent(tab, &enter);
            break;
        }
    }
    return GalleryShot(frame);
}

GALLERY_SCREEN(main_menu_grid)
{
    Frame* frame = OpenFrame({});
    QMetaObject::invokeMethod(frame->TitleBar(), "slotMenu");
    return GalleryShot(frame);
}

GALLERY_SCREEN(main_alarm_panel)
{
    Frame* frame = OpenFrame({});
    frame->StatusBar()->AlarmButton()->click();
    return GalleryShot(frame);
}

GALLERY_SCREEN(main_message_panel)
{
    Frame* frame = OpenFrame({});
    frame->PopPanel()->OnShowHistoryMsg();
    return GalleryShot(frame);
}

GALLERY_SCREEN(auxiliary_window)
{
    Frame* frame = OpenFrame({16});
    frame->OnDragTabOut(TAB_PAGE_DEVICES);
    QWidget* aux = frame->AuxWindows().isEmpty() ? static_cast<QWidget*>(frame) : frame->AuxWindows().first();
    aux->move(120, 60);
    // The devices page restarts its discovery in the new window.
    Gallery::SettleDiscoveries(aux);
    return GalleryShot(aux, [frame]() { delete frame; });
}

// The add-device guide over the discovered devices of the simulated network.
GALLERY_SCREEN(add_device_guide)
{
    auto* guide = new GuideAddDev(nullptr);
    guide->show();
    Gallery::SettleDiscoveries(guide);
    return GalleryShot(guide);
}

GALLERY_SCREEN(customer_service)
{
    return GalleryShot(new CustomerServiceDlg(Gallery::Host()));
}
