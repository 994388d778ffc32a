#include "framework/unreadnote.h"

#include "core/svc.h"
#include "core/syslog.h"
#include "core/txterrcode.h"

#include <QtCore/QEvent>
#include <QtGui/QAccessible>

UnreadNote::UnreadNote(const QString& strWhat, QWidget* parent) : QLabel(parent), m_strWhat(strWhat)
{
    setObjectName(QStringLiteral("lblLoadFailed"));
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setContentsMargins(10, 6, 10, 6);
    // Read, never a Tab stop: a screen reader reads its text as its name
    // and is told when it comes up.
    setFocusPolicy(Qt::NoFocus);
    hide();
}

UnreadNote::~UnreadNote()
{
    for (const QPointer<QWidget>& widget : m_listGuarded)
        if (widget)
            widget->removeEventFilter(this);
}

QString UnreadNote::TextFor(const QString& strWhat, int nCode)
{
    return strWhat + QLatin1Char(' ') + TxtErrCode::GetInstance()->GetErrText(nCode);
}

void UnreadNote::SetWhat(const QString& strWhat)
{
    m_strWhat = strWhat;
    if (Unread())
        setText(TextFor(m_strWhat, m_nCode));
}

void UnreadNote::Guard(std::initializer_list<QWidget*> widgets)
{
    Guard(QList<QWidget*>(widgets));
}

void UnreadNote::Guard(const QList<QWidget*>& widgets)
{
    for (QWidget* widget : widgets) {
        if (!widget || widget == this)
            continue;
        m_listGuarded.append(widget);
        widget->installEventFilter(this);
        if (Unread())
            Close(widget);
    }
}

void UnreadNote::Close(QWidget* pWidget)
{
    // Qt keeps a widget's own "disabled" apart from its parent's
    // (WA_ForceDisabled). Ours is not left in it, so that it holds only what
    // the page set: a page that disables the widget meanwhile sets it again,
    // and a read that succeeds then leaves the widget closed.
    const bool closedByPage = pWidget->testAttribute(Qt::WA_ForceDisabled);
    m_bClosing = true;
    pWidget->setEnabled(false);
    m_bClosing = false;
    if (!closedByPage)
        pWidget->setAttribute(Qt::WA_ForceDisabled, false);
}

bool UnreadNote::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pEvent->type() == QEvent::EnabledChange && Unread() && !m_bClosing) {
        auto* widget = qobject_cast<QWidget*>(pWatched);
        // The page (or a parent coming back) enabled it: not while unread.
        if (widget && widget->isEnabled())
            Close(widget);
    }
    return QLabel::eventFilter(pWatched, pEvent);
}

bool UnreadNote::Take(int nCode, bool bShowCode)
{
    const bool wasUnread = Unread();
    m_nCode = nCode;
    if (nCode == SVC_OK) {
        hide();
        if (wasUnread) {
            for (const QPointer<QWidget>& widget : m_listGuarded)
                if (widget && !widget->testAttribute(Qt::WA_ForceDisabled))
                    widget->setEnabled(true);
        }
        return true;
    }
    setText(TextFor(m_strWhat, nCode));
    show();
    if (!wasUnread) {
        QAccessibleEvent alert(this, QAccessible::Alert);
        QAccessible::updateAccessibility(&alert);
    }
    for (const QPointer<QWidget>& widget : m_listGuarded)
        if (widget)
            Close(widget);
    const QWidget* page = parentWidget();
    SYS_LOG(LOG_LEVEL_FAILED, QStringLiteral("Read failed (%1): %2 shows the note")
                                  .arg(nCode)
                                  .arg(page ? page->objectName() : QStringLiteral("a page")));
    if (!wasUnread && bShowCode)
        ShowSvcError(nCode);
    return false;
}
