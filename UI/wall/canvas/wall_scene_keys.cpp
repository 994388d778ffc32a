// The canvas by keys: one Tab stop, the arrows move the selected pane.
#include "wall_scene.h"

#include "wall_pane.h"
#include "wall_screen.h"

#include "video/panekeys.h"
#include "widgets/focusoutline.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QContextMenuEvent>
#include <QtGui/QKeyEvent>

// Puts the mark on the selected pane while the canvas has the focus, and on none otherwise. It has
// to be called after each change of focus.
void WallScene::ShowKeyboardPane()
{
    WallPane* pane = hasFocus() ? GetSelPane() : nullptr;
    if (!pane) {
        if (m_pKeyMark)
            m_pKeyMark->Follow(nullptr);
        return;
    }
    // Made on first need, so a canvas never reached by keys has no mark.
    if (!m_pKeyMark)
        m_pKeyMark = new FocusOutline::FocusMark(this);
    m_pKeyMark->Follow(pane);
}

void WallScene::focusInEvent(QFocusEvent* event)
{
    WaitTaskWidget::focusInEvent(event);
    // Reached by keys with nothing selected: the first pane, as a click on it.
    if (!GetSelPane() && event->reason() != Qt::MouseFocusReason) {
        for (WallScreen* screen : Screens())
            if (!screen->GetPanes().isEmpty()) {
                // Windows without panes are skipped, so the first pane found in stacking order is
                // selected. The pane's own signal is emitted to take the same path as the mouse.
                emit screen->GetPanes().first()->pane_selected(screen->GetPanes().first(), false);
                break;
            }
    }
    ShowKeyboardPane();
}

void WallScene::focusOutEvent(QFocusEvent* event)
{
    WaitTaskWidget::focusOutEvent(event);
    // The focus has already gone, so the same call now takes the mark off.
    ShowKeyboardPane();
}

void WallScene::keyPressEvent(QKeyEvent* event)
{
    WallPane* current = GetSelPane();
    const int key = event->key();
    // Arrows on the number pad carry the keypad modifier, which is therefore let through. Any
    // other modifier leaves the key to the base class.
    if (!current || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        WaitTaskWidget::keyPressEvent(event);
        return;
    }
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down: {
        QList<WallPane*> panes;
        // Runs parallel to panes, index for index. A hidden pane gets an empty rectangle instead
        // of being left out, or the index found would point to the wrong pane.
        QVector<QRect> rects;
        for (WallScreen* screen : Screens())
            for (WallPane* pane : screen->GetPanes()) {
                panes << pane;
                rects << (pane->isVisible() ? QRect(pane->mapTo(this, QPoint(0, 0)), pane->size()) : QRect());
            }
        const int to = PaneKeys::PaneInDirection(rects, panes.indexOf(current), key);
        // With no pane in that direction the selection stays, and the key still counts as handled.
        if (to >= 0) {
            // As a click on it.
            WallPane* pane = panes.at(to);
            emit pane->pane_selected(pane, false);
            emit pane->sel_chn(pane->GetWndInfo().lChnId);
        }
        return;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter:
        emit current->pane_double_click();
        return;
    default:
        WaitTaskWidget::keyPressEvent(event);
    }
}

void WallScene::contextMenuEvent(QContextMenuEvent* event)
{
    // The Menu key: the selected pane's own menu, at its middle.
    WallPane* pane = GetSelPane();
    if (event->reason() != QContextMenuEvent::Keyboard || !pane) {
        WaitTaskWidget::contextMenuEvent(event);
        return;
    }
    const QPoint middle = pane->rect().center();
    // The position is given in the pane's own coordinates and on the screen, as the pane expects
    // both. sendEvent delivers at once and does not take ownership, so the event can live on the
    // stack.
    QContextMenuEvent forPane(QContextMenuEvent::Keyboard, middle, pane->mapToGlobal(middle), event->modifiers());
    QCoreApplication::sendEvent(pane, &forPane);
}
