/*
 * Builds the People Counting page from two tabs, each made in a later step of its own, and passes
 * the page's open and close hooks on to both. Those hooks need both steps to have run.
 */
#include "analytics/passengerform.h"
#include "core/form_parts.h"
#include "framework/pageparts.h"
#include "framework/pagetabs.h"

#include "analytics/passengerreal.h"
#include "analytics/passengerreport.h"

#include <QtWidgets/QTabWidget>
#include <QtWidgets/QVBoxLayout>

PassengerForm::PassengerForm(QWidget* parent) : PageForm(parent)
{
    setObjectName(QStringLiteral("PassengerForm"));
    auto* box = Boxes::V(this, 0, QMargins(0, 0, 0, 0), "verticalLayout");
    m_pTabs = Named<QTabWidget>("tabWidget", this);
    box->addWidget(m_pTabs);
    QWidget* tabPages = PageTabs::TabParent(m_pTabs);
    // One tab a turn while the page is made in steps.
    PageParts::Later([this, tabPages] {
        m_pReal = new PassengerReal(tabPages);
        // Signal to signal: the tab's full-screen request leaves as the page's own.
        connect(m_pReal, &PassengerReal::real_full_screen, this, &PageForm::sig_full_screen);
        m_pTabs->addTab(m_pReal, tr("Realtime Statistics"));
    });
    PageParts::Later([this, tabPages] {
        m_pReport = new PassengerReport(tabPages);
        m_pTabs->addTab(m_pReport, tr("Report Statistics"));
    });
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

void PassengerForm::EndFullScreen()
{
    // The tab pointer is null until its step has run, and full screen may be ended before that.
    if (m_pReal)
        m_pReal->EndFullScreen();
}
