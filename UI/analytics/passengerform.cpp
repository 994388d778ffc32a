#include "analytics/passengerform.h"
#include "framework/pagetabs.h"

#include "analytics/passengerreal.h"
#include "analytics/passengerreport.h"

#include <QtWidgets/QTabWidget>
#include <QtWidgets/QVBoxLayout>

PassengerForm::PassengerForm(QWidget* parent) : PageForm(parent)
{
    setObjectName(QStringLiteral("PassengerForm"));
    auto* box = new QVBoxLayout(this);
    box->setObjectName(QStringLiteral("verticalLayout"));
    box->setSpacing(0);
    box->setContentsMargins(0, 0, 0, 0);
    m_pTabs = new QTabWidget(this);
    m_pTabs->setObjectName(QStringLiteral("tabWidget"));
    box->addWidget(m_pTabs);
    QWidget* tabPages = PageTabs::TabParent(m_pTabs);
    m_pReal = new PassengerReal(tabPages);
    m_pReport = new PassengerReport(tabPages);
    connect(m_pReal, &PassengerReal::real_full_screen, this, &PageForm::sig_full_screen);
    m_pTabs->addTab(m_pReal, tr("Realtime Statistics"));
    m_pTabs->addTab(m_pReport, tr("Report Statistics"));
}

void PassengerForm::InitPage()
{
    m_pReport->InitReport();
    m_pReal->InitPage();
}

void PassengerForm::OnPageClose()
{
    m_pReport->CloseReport();
    m_pReal->ResetPage();
}
