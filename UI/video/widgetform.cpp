/*
 * Stacks a title bar over a video dialog in one window and passes calls and signals between them.
 * Calls on the window go down to the title or the dialog; their signals come back up, the title's
 * maximise and close requests ending in slots here and the dialog's closePlayView going on as the
 * window's own. A close that Qt delivers to the window runs through closeEvent, which tells the
 * creator before the base class handles the event.
 */
#include "widgetform.h"

#include "framework/widgettitle.h"
#include "videoplaydlg.h"

#include <QtGui/QCloseEvent>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

WidgetForm::WidgetForm(bool bFlag, QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    setObjectName(QStringLiteral("WidgetBK"));
    resize(405, 305);
    setWindowTitle(QString());

    auto* outer = new QHBoxLayout(this);
    outer->setObjectName(QStringLiteral("horizontalLayout"));
    outer->setSpacing(0);
    outer->setContentsMargins(1, 1, 1, 1);
    auto* column = new QVBoxLayout;
    column->setObjectName(QStringLiteral("verticalLayout"));
    column->setSpacing(0);
    m_pTitle = new WidgetTitle(this);
    m_pTitle->setObjectName(QStringLiteral("widgetTitle"));
    m_pTitle->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    m_pTitle->setMinimumSize(0, 0);
    m_pTitle->setMinimumHeight(30);
    column->addWidget(m_pTitle);
    outer->addLayout(column);

    m_pVideoDlg = new VideoPlayDlg(bFlag, this);
    column->addWidget(m_pVideoDlg);

    connect(m_pTitle, &WidgetTitle::maxWdtSig, this, &WidgetForm::maxWdtSlot);
    connect(m_pTitle, &WidgetTitle::closeWdtSig, this, &WidgetForm::closeWdtSlot);
    connect(m_pVideoDlg, &VideoPlayDlg::closePlayView, this, &WidgetForm::closePlayView);
}

WidgetForm::~WidgetForm() = default;

void WidgetForm::SetTitle(const QString& strTitle)
{
    m_pTitle->SetTitle(strTitle);
}

QString WidgetForm::GetTitle() const
{
    return m_pTitle->GetTitle();
}

void WidgetForm::StopPlay()
{
    m_pVideoDlg->StopPlay();
}

void WidgetForm::maxWdtSlot()
{
    // m_bMax decides the direction, not Qt's window state, so the window, the flag and the title's
    // button have to change together in each branch.
    if (m_bMax) {
        showNormal();
        m_bMax = false;
        m_pTitle->GetMaxRestoreBtn()->setChecked(false);
    } else {
        showMaximized();
        m_bMax = true;
        m_pTitle->GetMaxRestoreBtn()->setChecked(true);
    }
}

void WidgetForm::closeWdtSlot()
{
    close();
}

void WidgetForm::closeEvent(QCloseEvent* event)
{
    // Sent while the window still exists, so a receiver can use the pointer to find and drop its
    // entry.
    emit wdtClosedSelf(this);
    QWidget::closeEvent(event);
}
