/*
 * Lays tabs, a label and two buttons out in a bar of fixed height and turns mouse input on it into
 * window moves and signals. Maximising is only asked for here: AuxiliaryMonitorForm acts on
 * showMax and answers through SetMaximized, which brings m_bMax and the button back in line with
 * the window. The press, move and release handlers share m_pressPos and m_bPressed, so a drag
 * needs its press first.
 */
#include "auxiliarytitleform.h"

#include "core/svc.h"

#include "ccustomtabwidget.h"

#include "SvcEvents.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include <memory>

namespace {
} // namespace

AuxiliaryTitleForm::AuxiliaryTitleForm(QWidget* parent) : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("AuxiliaryTitleForm"));
    resize(561, 36);
    setMinimumSize(0, 36);
    // 16777215 is Qt's own upper limit for a widget's size, so the width is free while the height
    // stays at 36.
    setMaximumSize(16777215, 36);
    auto* outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout_2"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    m_pFrame = new QFrame(this);
    m_pFrame->setObjectName(QStringLiteral("frame"));
    m_pFrame->setMinimumHeight(36);
    m_pFrame->setMaximumHeight(36);
    outer->addWidget(m_pFrame);
    auto* frameLayout = new QHBoxLayout(m_pFrame);
    frameLayout->setObjectName(QStringLiteral("horizontalLayout_2"));
    frameLayout->setSpacing(0);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    m_pHorizontalLayout = new QHBoxLayout;
    m_pHorizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    const QMargins def = m_pHorizontalLayout->contentsMargins();
    m_pHorizontalLayout->setContentsMargins(10, def.top(), def.right(), def.bottom());
    frameLayout->addLayout(m_pHorizontalLayout);
    m_pLabel = new QLabel(m_pFrame);
    m_pLabel->setObjectName(QStringLiteral("label"));
    m_pHorizontalLayout->addWidget(m_pLabel);
    // Made before the buttons: Tab goes from the tabs to them, as they stand.
    m_pTabWidget = new CCustomTabWidget(nullptr);
    // The label is already in the layout; index 0 puts the tabs to its left. The layout also gives
    // the parentless tab widget its parent.
    m_pHorizontalLayout->insertWidget(0, m_pTabWidget);
    auto* buttons = new QHBoxLayout;
    buttons->setObjectName(QStringLiteral("horizontalLayout_3"));
    buttons->setSpacing(0);
    const QMargins bdef = buttons->contentsMargins();
    buttons->setContentsMargins(bdef.left(), bdef.top(), bdef.right(), 16);
    m_pMaxBtn = new QPushButton(m_pFrame);
    m_pMaxBtn->setObjectName(QStringLiteral("maxBtn"));
    m_pMaxBtn->setCheckable(true);
    m_pCloseBtn = new QPushButton(m_pFrame);
    m_pCloseBtn->setObjectName(QStringLiteral("closeBtn"));
    buttons->addWidget(m_pMaxBtn);
    buttons->addWidget(m_pCloseBtn);
    m_pHorizontalLayout->addLayout(buttons);

    // These replace the names set above, so style sheet selectors and findChild match only these.
    m_pFrame->setObjectName(QStringLiteral("MainFrameTitle"));
    m_pCloseBtn->setObjectName(QStringLiteral("FrameClose"));
    m_pMaxBtn->setObjectName(QStringLiteral("FrameMaxRestore"));
    m_pMaxBtn->setCheckable(true);
    // Pictures only, named as the main window's; reached by Tab and F6, a
    // click leaves the keyboard in the page.
    m_pMaxBtn->setAccessibleName(QCoreApplication::translate("FrameTitle", "Maximize"));
    m_pCloseBtn->setAccessibleName(QCoreApplication::translate("FrameTitle", "Close"));
    for (QPushButton* btn : {m_pMaxBtn, m_pCloseBtn})
        btn->setFocusPolicy(Qt::TabFocus);

    connect(m_pCloseBtn, &QPushButton::clicked, this, &AuxiliaryTitleForm::closeWnd);
    // clicked carries the state after the toggle: a click on the unchecked button emits
    // showMax(true).
    connect(m_pMaxBtn, &QPushButton::clicked, this, &AuxiliaryTitleForm::showMax);
    m_bMax = false;
    ServiceEvents::Connect(this, {EVENT_GROUP_UI}, &AuxiliaryTitleForm::OnReportEvent);
}

AuxiliaryTitleForm::~AuxiliaryTitleForm()
{
    // Deleted while this object is still whole; the base destructor would delete it only after the
    // members are gone.
    delete m_pTabWidget;
    m_pTabWidget = nullptr;
}

void AuxiliaryTitleForm::OnReportEvent(const SvcEvent& ev)
{
    if (ev.Type() == SVC_EVENT_THEME_SWITCHED && m_pTabWidget)
        m_pTabWidget->RefreshTabStyle();
}

void AuxiliaryTitleForm::SetMaximized(bool bMax)
{
    m_bMax = bMax;
    // setChecked emits toggled but not clicked, so this doesn't set off showMax again.
    m_pMaxBtn->setChecked(bMax);
}

void AuxiliaryTitleForm::mousePressEvent(QMouseEvent* event)
{
    m_pressPos = event->globalPos();
    m_bPressed = true;
    QWidget::mousePressEvent(event);
}

void AuxiliaryTitleForm::mouseReleaseEvent(QMouseEvent* event)
{
    m_bPressed = false;
    QWidget::mouseReleaseEvent(event);
}

void AuxiliaryTitleForm::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The base call below hands the event on to mousePressEvent, so a drag can also start from the
    // second press.
    emit showMax(!m_bMax);
    QWidget::mouseDoubleClickEvent(event);
}

void AuxiliaryTitleForm::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton) || !m_bPressed)
        return;
    QWidget* win = window();
    const QPoint global = event->globalPos();
    if (!m_bMax) {
        win->move(win->pos() + global - m_pressPos);
    } else {
        // Leaving the maximised state under the cursor: the cursor keeps its
        // relative place across the title.
        const int w0 = qMax(1, win->width());
        // Width and cursor place are read before showMax(false), whose slot runs at once and
        // resizes the window. With w0 1920, local x 960 and w1 1024, the cursor ends up 1024 * 960
        // / 1920 = 512 from the left edge. Multiplying first keeps the integer division from
        // dropping the fraction.
        const QPoint local = event->pos();
        m_pMaxBtn->setChecked(false);
        emit showMax(false);
        const int w1 = win->width();
        win->move(global.x() - w1 * local.x() / w0, global.y() - local.y());
    }
    // Each move counts from the last one: from 500 to 510 shifts the window by 10, then on to 513
    // by 3. Left at 500, the second step would add 13.
    m_pressPos = global;
}
