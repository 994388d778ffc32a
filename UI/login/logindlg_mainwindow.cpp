// The login dialog's hand-over with the main window, in one place: the pages library loaded, the window made, shown and hidden.
#include "logindlg.h"
#include "logindlg_shared.h"

#include "core/pages_library.h"
#include "core/single_application.h"
#include "core/startup_failure.h"
#include "framework/mymessagbox.h"

#include <QtCore/QCoreApplication>

QWidget* LoginDlg::MainWidget() const { return m_pMainWindow ? m_pMainWindow->Widget() : nullptr; }

bool LoginDlg::PagesReady()
{
    if (PagesLibrary::Load())
        return true;
    MyMessagBox::ShowMessage(MSGBOX_OK, StartupFailure::IncompleteMessage(PagesLibrary::Error()));
    reject();
    return false;
}

void LoginDlg::CreateMainWindow()
{
    // The login started only with the pages library loaded.
    m_pMainWindow = PagesLibrary::CreateMainWindow();
    // A second launch activates the main window from now on.
    if (auto* app = qobject_cast<SingleApplication*>(QCoreApplication::instance()))
        app->pActiveWindow = MainWidget();
}

void LoginDlg::MainWindowInitPages()
{
    // Pages for the capabilities of this login (progress steps 1..16).
    if (m_pMainWindow)
        m_pMainWindow->InitPages();
}

void LoginDlg::MainWindowShow(bool bShow)
{
    if (m_pMainWindow)
        m_pMainWindow->ShowFrame(bShow);
}

void LoginDlg::MainWindowShowAddDevGuide()
{
    if (m_pMainWindow)
        m_pMainWindow->ShowAddDevGuide();
}
