#pragma once
// The gallery: every page, dialog and widget family of the client as a
// "screen", built over the simulated site. corvane-gallery renders the
// screens to PNG in both skins for people to look at; the visual check
// (tst_visualcheck.cpp, a CTest test) builds the same screens in both skins
// and after a live theme switch and checks them.
//
// A new page or dialog joins both with one block in a screens_*.cpp file of
// this folder (a new file is picked up by the build):
//
//     GALLERY_SCREEN(device_page)
//     {
//         auto* page = new DevManageForm(nullptr);
//         page->resize(1280, 760);
//         page->InitPage();
//         return GalleryShot(page);
//     }
//
// The builder runs with the skin already applied and a logged-in
// administrator; what it returns is shown, settled, checked and grabbed, then
// closed (deleted, or given to GalleryShot::close). A dialog opens over
// Gallery::Host(), the stand-in for the main window.

#include <QtCore/QSize>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <functional>
#include <vector>

class QWidget;

struct GalleryShot
{
    GalleryShot() = default;
    explicit GalleryShot(QWidget* pWindow, std::function<void()> fnClose = nullptr)
        : window(pWindow), close(std::move(fnClose))
    {
    }

    // The window shown, checked and grabbed.
    QWidget* window = nullptr;
    // Ends the screen; when empty the window is deleted.
    std::function<void()> close;
    // Widgets that look clipped on purpose (their object names): a text
    // that runs under a fade, a picture cut by a frame.
    QStringList allowClipped;
};

namespace Gallery {

using Builder = GalleryShot (*)();

struct Screen
{
    QString name;
    Builder build;
};

bool Add(const char* szName, Builder build);
// Every registered screen, by name.
std::vector<Screen> Screens();

// Starts the simulated site and logs the administrator in; false on failure.
bool StartSite();
// Deletes the shared windows the screens used and stops the service.
void Finish();
// The main window's stand-in: a styled top-level window the dialogs of a
// screen open over (shown by the harness while a screen is open).
QWidget* Host();
// Lets queued work, deferred deletes and the service's events run.
void Settle(int nMs = 0);
// Settles until the screen is in the state it waits for (fnDone answers
// true); a guard against a hang ends a wait that never does.
void SettleUntil(const std::function<bool()>& fnDone, int nGuardMs = 60000);
// Settles until every device discovery of the window has listed all it
// found: rows that arrive between the checks of a screen change its look.
void SettleDiscoveries(const QWidget* pWindow);

// Sets the skin (0 light, 1 dark) as the title bar's menu does: the stored
// theme, style table, pictures and style sheet, then the theme event. Before
// a screen is built that is the skin it starts in; while it is open, a live
// switch.
void SetSkin(int nTheme);
// The skin set last; -1 before any was.
int CurrentSkin();
QString SkinName(int nTheme);

// The smallest size a dialog the user can resize lets itself be made: what
// its code allows, or where that says nothing, what its layout needs. An
// invalid size for a fixed-size dialog and for what is no dialog (a page's
// size is the main window's to decide).
QSize SmallestSize(const QWidget* pWindow);

// A service call a screen's set-up depends on: true when it succeeded. A
// refusal is a Qt warning naming the call and its code, which the visual
// check counts as a fault of the screen and corvane-gallery prints; the
// screen is still built from what the site has, so the picture shows it.
bool SetUp(int nCode, const char* szCall);

// Opens a screen: builds it, shows its window (with the host) and settles.
GalleryShot Open(const Screen& screen);
void Close(GalleryShot& shot);

} // namespace Gallery

#define GALLERY_SVC(call) Gallery::SetUp((call), #call)

#define GALLERY_SCREEN(id)                                                                \
    static GalleryShot GalleryScreen_##id();                                              \
    static const bool g_galleryScreenAdded_##id = Gallery::Add(#id, &GalleryScreen_##id); \
    static GalleryShot GalleryScreen_##id()
