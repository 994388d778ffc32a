#pragma once
// While the client is locked, every client window except the login dialog
// (and the message boxes it asks with) is covered by an opaque layer, so
// that no video, alarm or data stays readable behind the unlock dialog.
// Windows keep their state (shown, maximised) underneath; windows that
// appear while locked are covered as they show.

#include <QtCore/QHash>
#include <QtCore/QObject>
#include <QtCore/QPointer>

class QWidget;

class LockCover : public QObject
{
    Q_OBJECT
public:
    explicit LockCover(QObject* parent);
    ~LockCover() override;

    // Covers every visible window but pExempt and its own windows.
    void Engage(QWidget* pExempt);
    void Release();
    bool IsEngaged() const { return m_bEngaged; }
    // Whether a window is covered now.
    bool IsCovered(QWidget* pWindow) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool IsExempt(QWidget* pWindow) const;
    void Cover(QWidget* pWindow);

    bool m_bEngaged = false;
    QPointer<QWidget> m_pExempt;
    QHash<QWidget*, QPointer<QWidget>> m_covers;
};
