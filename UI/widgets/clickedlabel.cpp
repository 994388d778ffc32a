/*
 * Turns mouse and context-menu events on a label into the signals Clicked, sig_Close and
 * sigDeletePic, and swaps the style sheet as the pointer comes and goes; m_bClickable and
 * m_bShowClose are read at each event, so a change shows at the next one.
 */
#include "clickedlabel.h"

#include "core/style_sheet.h"
#include "widgets/custommenu.h"

#include <QtGui/QContextMenuEvent>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QAction>
#include <QtWidgets/QPushButton>

ClickedLabel::ClickedLabel(QWidget* parent) : QLabel(parent)
{
    m_pDeleteAction = new QAction(tr("Delete"), this);
    m_pCloseBtn = new QPushButton(this);
    m_pCloseBtn->setObjectName(QStringLiteral("CloseBtn5"));
    m_pCloseBtn->hide();
    connect(m_pCloseBtn, &QPushButton::clicked, this, &ClickedLabel::sig_Close);
    connect(m_pDeleteAction, &QAction::triggered, this, &ClickedLabel::sigDeletePic);
}

void ClickedLabel::showEvent(QShowEvent* event)
{
    setStyleSheet(StyleSheet::GetInstance()->GetStyle(STYLE_PICTURE_LABEL));
    QLabel::showEvent(event);
}

void ClickedLabel::enterEvent(QEvent* event)
{
    if (m_bClickable)
        setStyleSheet(StyleSheet::GetInstance()->GetStyle(STYLE_PICTURE_LABEL_SELECTED));
    if (m_bShowClose) {
        // Shown first: a first show may still resize the button to its style.
        m_pCloseBtn->show();
        m_pCloseBtn->move(width() - m_pCloseBtn->width(), 1);
    }
    QLabel::enterEvent(event);
}

void ClickedLabel::leaveEvent(QEvent* event)
{
    if (m_bClickable)
        setStyleSheet(StyleSheet::GetInstance()->GetStyle(STYLE_PICTURE_LABEL));
    // Hidden whatever m_bShowClose says, so a button shown before the flag was cleared still goes
    // away.
    m_pCloseBtn->hide();
    QLabel::leaveEvent(event);
}

void ClickedLabel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && m_bClickable)
        emit Clicked();
}

void ClickedLabel::contextMenuEvent(QContextMenuEvent* event)
{
    auto* menu = new CustomMenu(nullptr);
    // The action's parent is the label, so it outlives the menu deleted below and serves the next
    // right click.
    menu->addAction(m_pDeleteAction);
    menu->exec(event->globalPos());
    delete menu;
}
