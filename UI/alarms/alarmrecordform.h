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
    // The name of an alarm type. The placeholder names it by its number until
    // the page brings the alarm type table.
    static QString GetAlarmTypeName(int nMode, int nType, int nSubType)
    {
        Q_UNUSED(nMode);
        Q_UNUSED(nSubType);
        return QString::number(nType);
    }

private:
    int m_nCurrentTab = 0;
};
