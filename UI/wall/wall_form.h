#pragma once
// The Video Wall page: an "Operation" tab for everyone who opens it and a
// "Screen Control" tab for those who set walls up; the tab list is rebuilt
// at every login.

#include "framework/pageform.h"

class QTabWidget;
class WallConfigForm;
class WallOperateForm;

class WallForm : public PageForm
{
    Q_OBJECT
public:
    explicit WallForm(QWidget* parent = nullptr);
    ~WallForm() override;

    void InitPage() override;
    void OnPageClose() override;

    QTabWidget* Tabs() const { return m_pTabs; }
    WallOperateForm* OperateForm() const { return m_pOperate; }
    WallConfigForm* ConfigForm() const { return m_pConfig; }

private:
    QTabWidget* m_pTabs = nullptr;
    WallOperateForm* m_pOperate = nullptr;
    WallConfigForm* m_pConfig = nullptr;
};
