#pragma once
// The Live View page. Its own task builds the page; until then it shows its
// title, so the main window can open, close and move it like any page.

#include "framework/pageform.h"

#include "SvcTypes.h"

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

signals:
    void sigGuidePlayLive(qint64 lChnId);
    void recover_history(std::list<CHN_ID>& listChnId);

private:
    int m_nScreenId = 0;
    std::list<CHN_ID> m_listHistory;
};
