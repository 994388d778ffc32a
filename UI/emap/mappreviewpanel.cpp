/*
 * Folds and unfolds the map navigator with a narrow button at its left. The button and the hiding
 * of the panel both go through SetExpanded, which changes flag, icon, navigator and size together
 * and then emits resize_signal. The constructor sets up the unfolded state itself.
 */
#include "emap/mappreviewpanel.h"

#include "emap/mapprevwdt.h"
#include "core/style_sheet.h"

#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace {
} // namespace

MapPreviewPanel::MapPreviewPanel(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("MapPreviewPanel"));
    resize(498, kHeight);
    auto* column = new QVBoxLayout(this);
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setFrameShape(QFrame::NoFrame);
    frame->setFrameShadow(QFrame::Plain);
    column->addWidget(frame);
    auto* row = new QHBoxLayout(frame);
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    pushButton = new QPushButton(frame);
    pushButton->setObjectName(QStringLiteral("pushButton"));
    pushButton->setFixedSize(14, kHeight);
    pushButton->setIconSize(QSize(12, 12));
    row->addWidget(pushButton);
    connect(pushButton, &QPushButton::clicked, this, &MapPreviewPanel::on_pushButton_clicked);

    m_pNavigator = new MapPrevWdt(this);
    // Index 1 is right of the button, which holds index 0.
    row->insertWidget(1, m_pNavigator);
    m_iconCollapsed = QIcon(StyleSheet::GetInstance()->GetStyle(STYLE_PIC_MAP_COLLAPSED));
    m_iconExpanded = QIcon(StyleSheet::GetInstance()->GetStyle(STYLE_PIC_MAP_EXPANDED));
    m_bExpanded = true;
    pushButton->setIcon(m_iconExpanded);
    m_pNavigator->show();
    resize(kExpandedWidth, kHeight);
    emit resize_signal(kExpandedWidth, kHeight, true);
    pushButton->setObjectName(QStringLiteral("btnEmapPre"));
}

void MapPreviewPanel::SetExpanded(bool bExpanded)
{
    m_bExpanded = bExpanded;
    pushButton->setIcon(bExpanded ? m_iconExpanded : m_iconCollapsed);
    m_pNavigator->setVisible(bExpanded);
    const int width = bExpanded ? kExpandedWidth : kCollapsedWidth;
    resize(width, kHeight);
    // Sent last, when the panel already has its new size. Setting the state it already has sends
    // the signal again.
    emit resize_signal(width, kHeight, bExpanded);
}

void MapPreviewPanel::on_pushButton_clicked()
{
    SetExpanded(!m_bExpanded);
}

void MapPreviewPanel::hideEvent(QHideEvent* event)
{
    // Hiding folds the panel, so it comes back as the narrow strip until it is unfolded again. The
    // check keeps a folded panel from reporting an unchanged size.
    if (m_bExpanded)
        SetExpanded(false);
    QWidget::hideEvent(event);
}
