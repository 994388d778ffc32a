#pragma once
// The Alarm Records page. Its own task builds the page; until then it shows its
// title, so the main window can open, close and move it like any page.

#include "framework/pageform.h"

class AlarmRecordForm : public PageForm
{
    Q_OBJECT
public:
    explicit AlarmRecordForm(QWidget* parent = nullptr);

    void InitPage() override {}
    // Selects a tab of the page (0 the latest alarms).
    void SetCurrentTab(int nIndex) { m_nCurrentTab = nIndex; }
    int CurrentTab() const { return m_nCurrentTab; }

private:
    int m_nCurrentTab = 0;
};
