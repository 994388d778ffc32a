#include "first_field.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtCore/QTimer>
#include <QtWidgets/QAbstractSpinBox>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialog>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStyle>
#include <QtWidgets/QTextEdit>

namespace {

// The title bar of the client's frameless dialogs (framework/dialogtitle.h).
bool InTitleBar(const QWidget* pWidget, const QWidget* pWindow)
{
    for (const QWidget* w = pWidget; w && w != pWindow; w = w->parentWidget())
        if (w->inherits("DialogTitle"))
            return true;
    return false;
}

bool CanTakeFocus(const QWidget* pWidget, const QWidget* pWindow)
{
    return pWidget->isEnabled() && pWidget->isVisibleTo(pWindow) && (pWidget->focusPolicy() & Qt::TabFocus) == Qt::TabFocus
           && !InTitleBar(pWidget, pWindow);
}

class PlaceOnShow : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override
    {
        // Before the dialog's own showEvent, so that Qt does not hand the
        // focus to a button meanwhile; and once more after it, which may
        // have made a button the default (and given it the focus) again.
        if (pEvent->type() == QEvent::Show && pWatched->isWidgetType()) {
            auto* window = static_cast<QWidget*>(pWatched);
            if (window->isWindow() && qobject_cast<QDialog*>(window)) {
                FirstField::Place(window);
                QTimer::singleShot(0, window, [window] {
                    if (!window->isVisible())
                        return;
                    FirstField::Place(window);
                    // With the focus in a field, Qt has made the first
                    // button after it the default (what Return presses)
                    // after the style sheet sized it: sized again as such.
                    for (QPushButton* button : window->findChildren<QPushButton*>())
                        if (button->isDefault() && button->window() == window) {
                            button->style()->unpolish(button);
                            button->style()->polish(button);
                        }
                });
            }
        }
        return false;
    }
};

void InstallFirstField()
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    qApp->installEventFilter(new PlaceOnShow(qApp));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallFirstField)

namespace FirstField {

bool IsInput(const QWidget* pWidget)
{
    if (const auto* edit = qobject_cast<const QLineEdit*>(pWidget))
        // The edit inside a spin box or combo box is a part of that field.
        return !edit->isReadOnly() && !qobject_cast<const QAbstractSpinBox*>(edit->parentWidget())
               && !qobject_cast<const QComboBox*>(edit->parentWidget());
    if (const auto* text = qobject_cast<const QTextEdit*>(pWidget))
        return !text->isReadOnly();
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(pWidget))
        return !plain->isReadOnly();
    if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(pWidget))
        return !spin->isReadOnly();
    return qobject_cast<const QComboBox*>(pWidget) != nullptr;
}

QWidget* FirstInput(QWidget* pWindow)
{
    for (QWidget* w = pWindow->nextInFocusChain(); w && w != pWindow; w = w->nextInFocusChain())
        if (w->window() == pWindow && CanTakeFocus(w, pWindow) && IsInput(w))
            return w;
    return nullptr;
}

void Place(QWidget* pWindow)
{
    QWidget* chosen = pWindow->focusWidget();
    // A field the code chose stays chosen. A button does not: the default
    // button takes the focus when it is made (TxtRc::SetDefaultBtn), which
    // is right only for a dialog without fields.
    if (chosen && chosen->isEnabled() && chosen->isVisibleTo(pWindow) && IsInput(chosen))
        return;
    if (QWidget* target = FirstInput(pWindow))
        target->setFocus(Qt::TabFocusReason);
}

} // namespace FirstField
