#include "widgets/pointerhold.h"

#include <QtCore/QEvent>
#include <QtCore/QTimer>
#include <QtGui/QCursor>
#include <QtWidgets/QAbstractScrollArea>

PointerHold::PointerHold(QAbstractScrollArea* pView, int nRestMs) : QObject(pView), m_pViewport(pView->viewport())
{
    m_pRest = new QTimer(this);
    m_pRest->setSingleShot(true);
    m_pRest->setInterval(nRestMs);
    connect(m_pRest, &QTimer::timeout, this, [this] {
        // A button still down is a click under way.
        if (m_bPressed) {
            m_pRest->start();
            return;
        }
        // Moves over an entry's own widgets do not reach the viewport: a
        // pointer that has moved on it since is still aiming.
        const QPoint at = QCursor::pos();
        if (at != m_lastPos && m_pViewport->isVisible() && m_pViewport->rect().contains(m_pViewport->mapFromGlobal(at))) {
            m_lastPos = at;
            m_pRest->start();
            return;
        }
        Release();
    });
    // Moves without a button are what tell a resting pointer from one aiming.
    pView->viewport()->setMouseTracking(true);
    pView->viewport()->installEventFilter(this);
    pView->installEventFilter(this);
}

bool PointerHold::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    const bool viewport = pWatched == m_pViewport;
    switch (pEvent->type()) {
    case QEvent::Enter:
    case QEvent::MouseMove:
    case QEvent::Wheel:
        if (viewport)
            Hold();
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (viewport) {
            m_bPressed = true;
            Hold();
        }
        break;
    case QEvent::MouseButtonRelease:
        if (viewport) {
            m_bPressed = false;
            Hold();
        }
        break;
    case QEvent::Leave:
        if (viewport) {
            m_bPressed = false;
            Release();
        }
        break;
    case QEvent::Hide:
        m_bPressed = false;
        Release();
        break;
    default:
        break;
    }
    return false;
}

void PointerHold::DisconnectAll(QWidget* pOwner)
{
    for (PointerHold* hold : pOwner->findChildren<PointerHold*>())
        hold->disconnect(pOwner);
}

void PointerHold::Hold()
{
    m_bHeld = true;
    m_lastPos = QCursor::pos();
    m_pRest->start();
}

void PointerHold::Release()
{
    m_pRest->stop();
    if (!m_bHeld)
        return;
    m_bHeld = false;
    emit released();
}
