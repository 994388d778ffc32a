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
    // Made where their tabs keep them: added from anywhere else, each page
    // would be moved and styled all over again. The hidden one comes in a
    // turn of its own. The first one is made here, before this form is
    // polished: its table's check column is sized in the font it has then.
    QWidget* tabPages = PageTabs::TabParent(tabWidget);
    m_pInout = new AccessCtrlInoutRecord(tabPages);
    tabWidget->addTab(m_pInout, tr("Entry/Exit Records"));
    PageParts::Later([this, tabPages] {
        m_pAttendance = PageParts::Hidden(new CAccessCtrlAttendance(tabPages));
        tabWidget->addTab(m_pAttendance, tr("Attendance Statistics"));
        tabWidget->setCurrentIndex(0);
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
