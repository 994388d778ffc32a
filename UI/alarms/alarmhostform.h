#pragma once
// The alarm control panel page: "Partition" and "Zone" tabs, each shown to
// users holding its permission (14, 15), rebuilt after every login.

#include "framework/pageform.h"

class AlarmHostChnForm;
class AlarmHostGroupForm;
class QTabWidget;

class AlarmHostForm : public PageForm
{
    Q_OBJECT
public:
    explicit AlarmHostForm(QWidget* parent = nullptr);
    ~AlarmHostForm() override;

    void InitPage() override;

    QTabWidget* TabWidget() const { return m_pTabs; }
    AlarmHostGroupForm* PartitionForm() const { return m_pGroup; }
    AlarmHostChnForm* ZoneForm() const { return m_pZone; }

private:
    QTabWidget* m_pTabs = nullptr;
    AlarmHostGroupForm* m_pGroup = nullptr;
    AlarmHostChnForm* m_pZone = nullptr;
};
