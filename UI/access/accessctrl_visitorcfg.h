#pragma once
// "Visitor Config" of the door page: the permission groups and the black
// list, each refreshed from the service when it reports a change of its
// list (events 81 and 82 of group 16), and loaded when the tab is first
// shown after it was made or reset, so neither list waits for a change.

#include "SvcTypes.h"
#include "Observer.h"
#include "core/service_events.h"

#include <QtWidgets/QWidget>

class AccessctrlBlackListInfo;
class AccessctrlPermissionGroupInfo;
class QTabWidget;

class AccessctrlVisitorCfg : public QWidget
{
    Q_OBJECT
public:
    explicit AccessctrlVisitorCfg(QWidget* parent = nullptr);
    ~AccessctrlVisitorCfg() override;

    // Both lists emptied (the door page was closed), first tab current.
    void ResetForm();

    QTabWidget* Tabs() const { return tabWidget; }
    AccessctrlPermissionGroupInfo* GroupPage() const { return m_pGroups; }
    AccessctrlBlackListInfo* BlackListPage() const { return m_pBlackList; }

protected:
    void showEvent(QShowEvent* pEvent) override;

private slots:
    void OnReportEvent(const SvcEvent& ev);

private:
    QTabWidget* tabWidget = nullptr;
    AccessctrlPermissionGroupInfo* m_pGroups = nullptr;
    AccessctrlBlackListInfo* m_pBlackList = nullptr;
    // Whether the lists hold what the service had since the last reset.
    bool m_bLoaded = false;
};
