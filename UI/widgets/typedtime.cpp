#include "typedtime.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QDateTimeEdit>
#include <QtWidgets/QLineEdit>

namespace {

void SelectCurrentSection(QDateTimeEdit* pEdit)
{
    if (auto* text = pEdit->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly))
        if (!text->hasSelectedText())
            pEdit->setSelectedSection(pEdit->currentSection());
}

// Watches the edit's text for presses.
class SectionOnClick : public QObject
{
public:
    SectionOnClick(QDateTimeEdit* pEdit, QObject* pText) : QObject(pEdit), m_pEdit(pEdit)
    {
        pText->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override
    {
        Q_UNUSED(pWatched);
        // After the text has placed its cursor (and a drag its selection).
        // A picker the press opens takes the release: its keys select then.
        if (pEvent->type() == QEvent::MouseButtonRelease && m_pEdit->isEnabled() && !m_pEdit->isReadOnly())
            SelectCurrentSection(m_pEdit);
        return false;
    }

private:
    QDateTimeEdit* m_pEdit;
};

bool IsFieldKey(const QKeyEvent* pKey)
{
    switch (pKey->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return true;
    default:
        break;
    }
    if (pKey->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const QString text = pKey->text();
    return text.size() == 1 && (text.at(0).isDigit() || text.at(0).isPunct() || text.at(0).isSpace());
}

} // namespace

void TypedTime::SelectSectionOnClick(QDateTimeEdit* pEdit)
{
    if (auto* text = pEdit->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly))
        new SectionOnClick(pEdit, text);
}

bool TypedTime::PassFromPopup(QWidget* pPopup, QDateTimeEdit* pField, QEvent* pEvent)
{
    if (pEvent->type() != QEvent::KeyPress || !pPopup->isVisible())
        return false;
    auto* key = static_cast<QKeyEvent*>(pEvent);
    if (!IsFieldKey(key))
        return false;
    pPopup->hide();
    if (!pField->hasFocus())
        pField->setFocus(Qt::PopupFocusReason);
    SelectCurrentSection(pField);
    QKeyEvent copy(key->type(), key->key(), key->modifiers(), key->text(), key->isAutoRepeat(), ushort(key->count()));
    QCoreApplication::sendEvent(pField, &copy);
    return true;
}
