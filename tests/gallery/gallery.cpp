#include "gallery.h"

#include "framework/recordkit.h"

#include "testcodes.h"
#include "testenv.h"

#include "widgets/pop_info.h"
#include "core/single_application.h"
#include "devices/devsearchform.h"
#include "framework/device_panel.h"
#include "framework/mymessagbox.h"
#include "login/logindlg.h"

#include "ServiceManager.h"
#include "SimControl.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QPointer>
#include <QtCore/QThread>
#include <QtGui/QCursor>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtGui/QWindow>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QWidget>

#include <algorithm>
#include <map>

namespace {

std::map<QString, Gallery::Builder>& Registry()
{
    static std::map<QString, Gallery::Builder> s_screens;
    return s_screens;
}

QPointer<QWidget> g_host;

// What the title bar's theme event reaches: event 134 from the service's
// thread, queued to the GUI thread by every themed widget.
void AnnounceTheme()
{
    SimControl::RaiseEvent(EVENT_GROUP_UI, CEventBean(134, 0, 0, -1));
}

void StoreTheme(int nTheme)
{
    GALLERY_SVC(CServiceManager::GetInstance()->SetSysConfig(1100, &nTheme));
}

} // namespace

namespace Gallery {

bool Add(const char* szName, Builder build)
{
    Registry()[QString::fromLatin1(szName)] = build;
    return true;
}

std::vector<Screen> Screens()
{
    std::vector<Screen> screens;
    for (const auto& entry : Registry())
        screens.push_back({entry.first, entry.second});
    return screens;
}

bool SetUp(int nCode, const char* szCall)
{
    if (nCode != 0)
        qWarning("gallery set-up: %s answered %d", szCall, nCode);
    return nCode == 0;
}

bool StartSite()
{
    // Style texts name the recoloured pictures relative to the application folder.
    QDir::setCurrent(QCoreApplication::applicationDirPath());
    // The pointer waits in the screen's corner, away from every window: a
    // widget that shows more under the pointer would otherwise look one way
    // or the other by where the windows happen to open.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        QCursor::setPos(screen->geometry().bottomRight());
    return TestEnv::FreshService("default", true) == 0 && TestEnv::Login("admin") == 0;
}

void Finish()
{
    LoginDlg::DeleteInstance();
    PopInfo::DestroyInstance();
    MyMessagBox::DestroyInstance();
    delete g_host;
    Settle();
    // The last call: nothing is left to show its answer to.
    CodeNotChecked(CServiceManager::GetInstance()->CleanupService());
}

QWidget* Host()
{
    if (!g_host) {
        g_host = new QWidget;
        g_host->setObjectName(QStringLiteral("Frame"));
        g_host->setAttribute(Qt::WA_StyledBackground);
        g_host->setWindowTitle(QStringLiteral("Corvane"));
        // Off the screen's corner and centre, so that a dialog placed by
        // neither its parent nor the screen shows.
        g_host->setGeometry(180, 110, 1100, 700);
    }
    return g_host;
}

namespace {
// A shown device tree builds itself again after a skin switch and half a
// second after a device event, on a worker, and its page then loads what
// the tree has chosen once more (the alarm panel its whole table): checked
// while that was on its way, a page was seen with rows made again and not
// yet laid out. Hidden trees wait until they are shown.
bool TreesSettled()
{
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (!top->isVisible())
            continue;
        for (const DevicePanel* panel : top->findChildren<DevicePanel*>())
            if (panel->isVisible() && (panel->IsBuilding() || panel->IsRefreshPending()))
                return false;
    }
    return true;
}
} // namespace

void Settle(int nMs)
{
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        // Settled before the pass too: what a tree's last build loaded is
        // laid out in the pass after it.
        const bool treesWere = TreesSettled();
        for (int i = 0; i < 4; ++i) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        SimControl::WaitIdle(2000);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // The guard only ends a wait on trees that never settle. A page's
        // record search brings its rows from the record kit's worker.
        if (clock.elapsed() >= nMs && ((treesWere && TreesSettled() && RecordKit::SearchesUnderWay() == 0) || clock.elapsed() >= 60000))
            return;
        // What is left to come comes from timers and the service's threads:
        // a pass now and then sees it without keeping a core busy.
        QThread::msleep(5);
    }
}

void SettleUntil(const std::function<bool()>& fnDone, int nGuardMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!fnDone() && clock.elapsed() < nGuardMs)
        Settle(20);
}

void SettleDiscoveries(const QWidget* pWindow)
{
    SettleUntil([pWindow] {
        const QList<DevSearchForm*> forms = pWindow->findChildren<DevSearchForm*>();
        return std::none_of(forms.cbegin(), forms.cend(), [](const DevSearchForm* f) { return f->IsSearching(); });
    });
    // The service's announcements of what was found, then their rows.
    Settle();
}

namespace {
int g_nSkin = -1; // none set yet
} // namespace

int CurrentSkin()
{
    return g_nSkin;
}

void SetSkin(int nTheme)
{
    g_nSkin = nTheme;
    StoreTheme(nTheme);
    SingleApplication::LoadStyleSheet();
    AnnounceTheme();
    Settle();
}

QString SkinName(int nTheme)
{
    return nTheme == 0 ? QStringLiteral("White") : QStringLiteral("Black");
}

QSize SmallestSize(const QWidget* pWindow)
{
    if (!qobject_cast<const QDialog*>(pWindow) || pWindow->minimumSize() == pWindow->maximumSize())
        return QSize();
    const QSize hint = pWindow->minimumSizeHint();
    QSize smallest = pWindow->minimumSize();
    if (smallest.width() <= 0)
        smallest.setWidth(hint.width());
    if (smallest.height() <= 0)
        smallest.setHeight(hint.height());
    return smallest;
}

namespace {
bool IsExposed(const QWidget* pWindow)
{
    const QWindow* handle = pWindow->windowHandle();
    return handle && handle->isExposed();
}
// A window that lies on no screen is never exposed.
bool OnAScreen(const QWidget* pWindow)
{
    for (const QScreen* screen : QGuiApplication::screens())
        if (screen->geometry().intersects(pWindow->frameGeometry()))
            return true;
    return false;
}
} // namespace

GalleryShot Open(const Screen& screen)
{
    Host()->show();
    // With no window manager a window is raised when it is first exposed
    // (window_stacking.cpp): on a loaded X server the host's exposure can
    // come after the screen's, raising the host over its own dialog, and a
    // placement check run before the screen's exposure sees it unraised.
    SettleUntil([] { return IsExposed(Host()); });
    GalleryShot shot = screen.build();
    if (shot.window && !shot.window->isVisible())
        shot.window->show();
    Settle();
    // A window placed off the screen is never exposed, and the placement
    // check says so; any other is checked once the X server shows it, which
    // on a loaded machine took longer than the 5 s this once waited.
    QPointer<QWidget> window = shot.window;
    SettleUntil([&window] { return !window || !window->isWindow() || !window->isVisible() || IsExposed(window) || !OnAScreen(window); });
    // No window manager runs here to hold a window to its minimum size: a
    // late report of the size it was made at, before its layout widened it,
    // can still shrink it on a loaded machine. It is given its size again.
    if (shot.window && shot.window->isWindow()) {
        const QSize size = shot.window->size();
        if (size != size.expandedTo(shot.window->minimumSize())) {
            shot.window->resize(size.expandedTo(shot.window->minimumSize()));
            Settle();
        }
    }
    return shot;
}

void Close(GalleryShot& shot)
{
    if (shot.close)
        shot.close();
    else
        delete shot.window;
    shot.window = nullptr;
    if (g_host)
        g_host->hide();
    Settle();
}

} // namespace Gallery
