#include "access/accessctrl_recordform.h"
#include "core/form_parts.h"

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
    m_pInout = new AccessCtrlInoutRecord(tabWidget);
    m_pAttendance = new CAccessCtrlAttendance(tabWidget);
    tabWidget->addTab(m_pInout, tr("Entry/Exit Records"));
    tabWidget->addTab(m_pAttendance, tr("Attendance Statistics"));
    tabWidget->setCurrentIndex(0);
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
