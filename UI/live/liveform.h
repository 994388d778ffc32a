#pragma once
// The Live View page. Its own task builds the page; until then it shows its
// title, so the main window can open, close and move it like any page.

#include "framework/pageform.h"

#include "SvcTypes.h"
#include "Beans.h"

#include <list>

class LiveForm : public PageForm
{
    Q_OBJECT
public:
    explicit LiveForm(int nScreenId, QWidget* parent = nullptr);

    void InitPage() override {}
    // The play area (screen) of the page: 0, 2, 3 or 4.
    int GetScreenId() const { return m_nScreenId; }
    // Refills the history panel with the channels saved for the user.
    void RecoverHistory(std::list<CHN_ID>& listChnId);
    // The channels last handed to RecoverHistory.
    std::list<CHN_ID> RecoveredHistory() const { return m_listHistory; }
    // The page's current view (layout and panes), saved per user at the end
    // of a session, and a view to play, handed back after the next login.
    // The placeholder keeps the view it was given.
    void GetCurView(CViewBean& oView) const { oView = m_oView; }
    void OnPlayView(const CViewBean& oView) { m_oView = oView; }

signals:
    void sigGuidePlayLive(qint64 lChnId);
    void recover_history(std::list<CHN_ID>& listChnId);

private:
    int m_nScreenId = 0;
    std::list<CHN_ID> m_listHistory;
    CViewBean m_oView;
};
