#include "auxiliarymonitorform.h"

#include "auxiliarytitleform.h"
#include "ccustomtabwidget.h"
#include "framecentral.h"

#include <QtGui/QCloseEvent>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>
#include <QtWidgets/QVBoxLayout>

namespace {

QRect AuxAvailableArea(const QWidget* w)
{
    QScreen* scr = w->screen();
    if (!scr)
        scr = QGuiApplication::primaryScreen();
    return scr ? scr->availableGeometry() : QRect(0, 0, 1024, 768);
}

} // namespace

AuxiliaryMonitorForm::AuxiliaryMonitorForm(PageForm** pPages, QWidget* parent, QWidget* pMainWindow)
    : WaitTaskWidget(parent, true, false)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("AuxiliaryMonitorForm"));
    resize(1024, 768);
    setMinimumSize(1024, 768);
    m_pVerticalLayout = new QVBoxLayout(this);
    m_pVerticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    m_pVerticalLayout->setSpacing(0);
    m_pVerticalLayout->setContentsMargins(0, 0, 0, 0);
    m_pMainLayout = new QVBoxLayout;
    m_pMainLayout->setObjectName(QStringLiteral("mainLayout"));
    m_pMainLayout->setSpacing(0);
    m_pVerticalLayout->addLayout(m_pMainLayout);
    setWindowTitle(QString());

    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setObjectName(QStringLiteral("CustomTabPane"));

    m_pBody = new FrameCentral(this);
    m_pTitle = new AuxiliaryTitleForm(this);
    CCustomTabWidget* tabs = m_pTitle->GetTabWidget();
    tabs->SetPageArea(m_pBody->GetPageLayout(), pMainWindow);
    tabs->InitTabs(pPages, false);
    // Without the main window's action group, a hidden tab chosen from this
    // window's overflow menu comes back into its strip all the same.
    connect(tabs->OverflowMenu(), &QMenu::triggered, tabs, &CCustomTabWidget::OnTriggeredAction);

    connect(m_pTitle, &AuxiliaryTitleForm::showMax, this, &AuxiliaryMonitorForm::showMax);
    connect(m_pTitle, &AuxiliaryTitleForm::closeWnd, this, &AuxiliaryMonitorForm::close_slot);
    connect(tabs, &CCustomTabWidget::dragTab_out, this, &AuxiliaryMonitorForm::dragTab_out);
    connect(tabs, &CCustomTabWidget::shut_down_aux, this, &AuxiliaryMonitorForm::OnAuxShutdown, Qt::QueuedConnection);
    m_pMainLayout->addWidget(m_pTitle);
    m_pMainLayout->addWidget(m_pBody);
}

void AuxiliaryMonitorForm::OpenTab(TAB_PAGE_E id)
{
    m_pTitle->GetTabWidget()->OpenTab(id, true, false);
}

bool AuxiliaryMonitorForm::ShowOpenTab(TAB_PAGE_E id, bool bAppend, bool bFromMenu)
{
    return m_pTitle->GetTabWidget()->ShowOpenTab(id, bAppend, bFromMenu);
}

void AuxiliaryMonitorForm::CloseTab(TAB_PAGE_E id)
{
    m_pTitle->GetTabWidget()->on_tabbar_closeClicked(id);
}

QList<TAB_PAGE_E> AuxiliaryMonitorForm::GetTabList() const
{
    return m_pTitle->GetTabWidget()->GetTabList();
}

TAB_PAGE_E AuxiliaryMonitorForm::GetCurrentPage() const
{
    return static_cast<TAB_PAGE_E>(m_pTitle->GetTabWidget()->m_nCurPage);
}

void AuxiliaryMonitorForm::showMax(bool bMax)
{
    m_bMax = bMax;
    if (bMax) {
        m_normalRect = QRect(0, 0, width(), height());
        m_normalPos = pos();
        showMaximized();
        setGeometry(AuxAvailableArea(this));
    } else {
        showNormal();
        setGeometry(m_normalRect);
        move(m_normalPos);
    }
    m_pTitle->SetMaximized(bMax);
}

void AuxiliaryMonitorForm::resizeEvent(QResizeEvent* event)
{
    WaitTaskWidget::resizeEvent(event);
    if (m_bMax) {
        const QRect area = AuxAvailableArea(this);
        if (geometry() != area) {
            showMaximized();
            setGeometry(area);
        }
    }
}

void AuxiliaryMonitorForm::closeEvent(QCloseEvent* event)
{
    event->ignore();
    close_slot();
}

void AuxiliaryMonitorForm::close_slot()
{
    m_pTitle->GetTabWidget()->CloseAllPages();
    emit delete_aux_screen(winId());
}

void AuxiliaryMonitorForm::OnAuxShutdown()
{
    emit delete_aux_screen(winId());
}

void AuxiliaryMonitorForm::showEvent(QShowEvent* event)
{
    setAttribute(Qt::WA_Mapped);
    WaitTaskWidget::showEvent(event);
}

void AuxiliaryMonitorForm::OnVideoFullScreen(bool bFull)
{
    if (bFull)
        hide();
    else
        show();
}
