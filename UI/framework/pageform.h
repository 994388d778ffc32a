#pragma once
// Base of the module pages: a task runner whose tasks cover the main window
// and the auxiliary monitor windows, and the hooks the main window and its
// tab bar call.

#include "core/app_types.h"
#include "framework/pageparts.h"
#include "framework/waitingdlg.h"

#include <deque>

class PageForm : public WaitTaskWidget
{
    Q_OBJECT
public:
    explicit PageForm(QWidget* parent = nullptr);

    // After each login: apply the user's permissions and load the data.
    virtual void InitPage() = 0;
    // The page was put into the tab bar.
    virtual void OnPageOpen() {}
    // The page's tab was closed, or all tabs at logout: stop video, searches
    // and timers.
    virtual void OnPageClose() {}
    // The current tab changed to the page with this TAB_PAGE_E.
    virtual void OnCurTabChanged(int nPage) { Q_UNUSED(nPage); }
    // The user's session is about to end (switch of user or cloud device,
    // exit) or has ended (a forced logout). With bSessionOpen a page holding
    // unsaved changes asks its user now and saves under this session;
    // without it the changes are dropped. Either way nothing is left over
    // for the next user's session to ask about or to save.
    virtual void OnSessionEnding(bool bSessionOpen) { Q_UNUSED(bSessionOpen); }
    // Ends the page's own full screen as Escape does (the window that held
    // the page came back another way); nothing when it is not full screen.
    virtual void EndFullScreen() {}
    // What a page made while the user works leaves for later turns (the
    // windows of a play area): one short step a call; false when nothing
    // was left to do. Nothing else of the page is used before it is whole.
    virtual bool BuildStep() { return false; }
    // One short piece of what is left: a part its widgets gave
    // PageParts::Later while the page was made in steps, else BuildStep.
    bool Step();
    // The rest at once: the page is about to be used.
    void FinishBuilding()
    {
        while (Step()) {
        }
    }
    // The parts collected while the page was made (PageParts::Collect).
    void AddParts(std::vector<PageParts::Part> vecParts);

    // Set by the main window right after it created the page.
    TAB_PAGE_E m_ePageId = TAB_PAGE_NONE;
    // Set when the main window's tab control first put the page into its stack.
    bool m_bOpened = false;

private:
    std::deque<PageParts::Part> m_listParts;

signals:
    void sig_full_screen(TAB_PAGE_E ePage, bool bFull);
};
