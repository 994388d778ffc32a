#pragma once
// Keeps a live list still while the user aims at it, so that a click lands
// on the entry that was under the pointer: the list's owner asks IsHeld
// before it moves entries and brings the list up to date on released().
// The hold ends when the pointer leaves, the list is hidden, or the pointer
// has rested for a few seconds, also over an entry's own widgets (a pointer
// parked over the list must not keep new alarms out of sight).

#include <QtCore/QObject>
#include <QtCore/QPoint>

class QAbstractScrollArea;
class QTimer;
class QWidget;

class PointerHold : public QObject
{
    Q_OBJECT
public:
    // Watches the view's viewport; owned by the view.
    explicit PointerHold(QAbstractScrollArea* pView, int nRestMs = 3000);

    bool IsHeld() const { return m_bHeld; }

    // For an owner's destructor: the holds inside it stop calling it back
    // (its lists are hidden and destroyed after its own part is gone).
    static void DisconnectAll(QWidget* pOwner);

signals:
    void released();

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    void Hold();
    void Release();

    // The view's viewport, kept: while the view is destroyed it still sends
    // events, and the view may no longer be asked for it.
    QWidget* m_pViewport = nullptr;
    QTimer* m_pRest = nullptr;
    bool m_bHeld = false;
    bool m_bPressed = false;
    QPoint m_lastPos; // of the pointer when last seen aiming
};
