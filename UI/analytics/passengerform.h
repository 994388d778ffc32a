#pragma once
// The People Counting page: the real-time tab and the report tab. It hands
// the main window's page hooks to both and passes the real-time tab's full
// screen on to the main window.

#include "framework/pageform.h"

class PassengerReal;
class PassengerReport;
class QTabWidget;

class PassengerForm : public PageForm
{
    Q_OBJECT
public:
    explicit PassengerForm(QWidget* parent = nullptr);

    void InitPage() override;
    void OnPageClose() override;
    void EndFullScreen() override;

    PassengerReal* RealTab() const { return m_pReal; }
    PassengerReport* ReportTab() const { return m_pReport; }
    QTabWidget* Tabs() const { return m_pTabs; }

private:
    QTabWidget* m_pTabs = nullptr;
    PassengerReal* m_pReal = nullptr;
    PassengerReport* m_pReport = nullptr;
};
