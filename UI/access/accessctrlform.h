#pragma once
// The door access control page (page 16): one tab per part of the module the
// user holds the permission of, in a fixed order. The tab pages are made
// once and live as long as the page; a login only changes which are shown.

#include "framework/pageform.h"

class AccessCtrlChnForm;
class AccessCtrlVisitorInfo;
class AccessCtrlRecordForm;
class AccessctrlVisitorCfg;
class QTabWidget;

class AccessCtrlForm : public PageForm
{
    Q_OBJECT
public:
    explicit AccessCtrlForm(QWidget* parent = nullptr);
    ~AccessCtrlForm() override;

    void InitPage() override;
    void OnPageClose() override;

    QTabWidget* Tabs() const { return tabWidget; }
    AccessCtrlChnForm* DoorPage() const { return m_pChn; }
    AccessCtrlVisitorInfo* VisitorPage() const { return m_pVisitor; }
    AccessctrlVisitorCfg* VisitorConfigPage() const { return m_pVisitorCfg; }
    AccessCtrlRecordForm* RecordsPage() const { return m_pRecords; }

private:
    QTabWidget* tabWidget = nullptr;
    AccessCtrlChnForm* m_pChn = nullptr;
    AccessCtrlVisitorInfo* m_pVisitor = nullptr;
    AccessctrlVisitorCfg* m_pVisitorCfg = nullptr;
    AccessCtrlRecordForm* m_pRecords = nullptr;
};
