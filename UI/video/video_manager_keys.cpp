// The play area by keys: one Tab stop, the arrows move the selection.
#include "video_manager.h"

#include "panekeys.h"
#include "video_play.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QContextMenuEvent>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QStyle>

namespace {

// Beside the selection's "paneSelected": the skins frame the selected
// window in the focus colour while this is true.
const char* const kPaneKeyboard = "paneKeyboard";

void MarkPaneKeyboard(QWidget* pPane, bool bKeyboard)
{
    if (pPane->property(kPaneKeyboard).toBool() == bKeyboard)
        return;
    pPane->setProperty(kPaneKeyboard, bKeyboard);
    for (QWidget* frame : pPane->findChildren<QWidget*>(QStringLiteral("VideoFrame"))) {
        frame->style()->unpolish(frame);
        frame->style()->polish(frame);
        frame->update();
    }
}

} // namespace

void VideoManager::ShowKeyboardPane()
{
    // A click (or the window or a page coming back) that gave the area the
    // keyboard keeps the selection's look until a key is used.
    const int want = hasFocus() && bKeysUsed && IsValidPane(nSelPane) ? nSelPane : -1;
    if (want == nKeyPane)
        return;
    if (nKeyPane >= 0 && nKeyPane < kMaxPanes && arrPane[nKeyPane])
        MarkPaneKeyboard(arrPane[nKeyPane], false);
    nKeyPane = want;
    if (want >= 0)
        MarkPaneKeyboard(arrPane[want], true);
}

void VideoManager::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    const Qt::FocusReason why = event->reason();
    bKeysUsed = why == Qt::TabFocusReason || why == Qt::BacktabFocusReason || why == Qt::ShortcutFocusReason;
    ShowKeyboardPane();
}

void VideoManager::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    ShowKeyboardPane();
}

void VideoManager::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (!plain || !IsValidPane(nSelPane)) {
        QWidget::keyPressEvent(event);
        return;
    }
    bKeysUsed = true;
    ShowKeyboardPane();
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down: {
        if (bSinglePane) {
            StepSinglePane(key == Qt::Key_Left || key == Qt::Key_Up ? -1 : 1);
            return;
        }
        QVector<QRect> panes(kMaxPanes);
        for (int i = 0; i < kMaxPanes; ++i)
            if (arrPane[i] && !arrPane[i]->isHidden())
                panes[i] = arrPane[i]->geometry();
        const int to = PaneKeys::PaneInDirection(panes, nSelPane, key);
        if (to >= 0)
            SetSelPane(to);
        return;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter:
        arrPane[nSelPane]->OnMaximize();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

void VideoManager::contextMenuEvent(QContextMenuEvent* event)
{
    // The Menu key: the selected window's own menu, at its middle.
    if (event->reason() != QContextMenuEvent::Keyboard || !IsValidPane(nSelPane)) {
        QWidget::contextMenuEvent(event);
        return;
    }
    VideoPlay* pane = arrPane[nSelPane];
    const QPoint middle = pane->rect().center();
    QContextMenuEvent forPane(QContextMenuEvent::Keyboard, middle, pane->mapToGlobal(middle), event->modifiers());
    QCoreApplication::sendEvent(pane, &forPane);
}
