#include "wall/wall_form.h"
#include "framework/pageparts.h"
#include "framework/pagetabs.h"

#include "core/svc.h"
#include "wall/operate/wall_operateform.h"
#include "wall/config/wallconfigform.h"

#include "SvcTypes.h"

#include <QtWidgets/QTabWidget>
#include <QtWidgets/QVBoxLayout>

WallForm::WallForm(QWidget* parent) : PageForm(parent)
{
    setObjectName(QStringLiteral("WallForm"));
    resize(909, 499);
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout_3"));
    layout->setContentsMargins(0, 0, 0, 0);
    m_pTabs = new QTabWidget(this);
    QWidget* tabPages = PageTabs::TabParent(m_pTabs);
    m_pTabs->setObjectName(QStringLiteral("tabWidget"));
    layout->addWidget(m_pTabs);
    // Neither tab is in the tab bar before the first login.
    // One tab a turn while the page is made in steps.
    PageParts::Later([this, tabPages] { m_pOperate = PageParts::Hidden(new WallOperateForm(tabPages)); });
    PageParts::Later([this, tabPages] { m_pConfig = PageParts::Hidden(new WallConfigForm(tabPages)); });
}

// The tabs go before the form they sit in.
WallForm::~WallForm()
{
    delete m_pOperate;
    delete m_pConfig;
}

void WallForm::InitPage()
{
    while (m_pTabs->count() > 0)
        m_pTabs->removeTab(0);
    m_pTabs->addTab(m_pOperate, tr("Operation"));
    m_pOperate->InitPage();
    CServiceManager* svc = Svc();
    if (svc && svc->SessionQueryUserPermission(USER_PERM_CONFIG_WALL) == 1) {
        m_pConfig->InitPage();
        m_pConfig->show();
        m_pTabs->addTab(m_pConfig, tr("Screen Control"));
    } else {
        m_pConfig->hide();
    }
    m_pTabs->setCurrentIndex(0);
}

void WallForm::OnPageClose()
{
    m_pOperate->OnPageClose();
    m_pConfig->OnPageClose();
}
