#include "access/accessctrl_recordform.h"
#include "core/form_parts.h"
#include "framework/pageparts.h"
#include "framework/pagetabs.h"

#include "access/accessctrl_attendance.h"
#include "access/accessctrl_inoutrecord.h"

#include <QtWidgets/QTabWidget>
#include <QtWidgets/QVBoxLayout>

AccessCtrlRecordForm::AccessCtrlRecordForm(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("AccessCtrlRecordForm"));
    auto* layout = Named<QVBoxLayout>("verticalLayout", this);
    tabWidget = Named<QTabWidget>("tabWidget", this);
    layout->addWidget(tabWidget);
    // Each tab's page a turn, made where its tab keeps it.
    QWidget* tabPages = PageTabs::TabParent(tabWidget);
    PageParts::Later([this, tabPages] {
        m_pInout = new AccessCtrlInoutRecord(tabPages);
        tabWidget->addTab(m_pInout, tr("Entry/Exit Records"));
        tabWidget->setCurrentIndex(0);
    });
    PageParts::Later([this, tabPages] {
        m_pAttendance = PageParts::Hidden(new CAccessCtrlAttendance(tabPages));
        tabWidget->addTab(m_pAttendance, tr("Attendance Statistics"));
    });
}

AccessCtrlRecordForm::~AccessCtrlRecordForm()
{
    delete m_pInout;
    delete m_pAttendance;
}

void AccessCtrlRecordForm::ResetForm()
{
    m_pInout->ResetForm();
    m_pAttendance->ResetForm();
    tabWidget->setCurrentIndex(0);
}
