#pragma once
// The keys of a PTZ panel (floating or docked), as a Qt button has them:
// - every button of the panel is a Tab stop showing the style sheet's focus
//   frame; a click still leaves the keyboard where it was;
// - Space, Return or Enter pressed on a button presses it and its release
//   releases it: a direction, zoom or focus button moves while the key is
//   held, as while the mouse holds it; any other acts on the click the
//   release gives. Auto-repeat is no new press;
// - on the pad (the directions and stop) the arrow keys hold the direction
//   they point, two at once the diagonal, until released; a pad button's
//   focus frame is drawn over it, as its round mask cuts its own away;
// - a button that gives its place to its twin (on and off, a tab's two
//   looks) hands the twin the keyboard.
// Qt's button also says "released" when it loses the keyboard, pressed or
// not; released() follows a press's own release only.

#include <QtCore/QHash>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QSet>

struct PtzForm;
class PadFocusFrame;
class QPushButton;
class QWidget;

class PtzKeys : public QObject
{
    Q_OBJECT
public:
    // Sets up the keys of f's buttons in pPanel, its parent.
    PtzKeys(PtzForm& f, QWidget* pPanel);

    // The pad's button the arrows hold, from their mask (1 up, 2 down, 4
    // left, 8 right); null for none or opposites.
    QPushButton* ArrowButton(int nArrows) const;

signals:
    // A held button's press ended, by mouse, keys or the keyboard leaving.
    void released();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool PadKey(QPushButton* pButton, QEvent* event);
    void HoldArrows(int nArrows);
    void KeepFocusInPairs(QObject* watched, QEvent* event);
    PadFocusFrame* PadFrame();

    PtzForm& w;
    QSet<QPushButton*> m_setHeldButtons;
    QSet<QPushButton*> m_setPad;
    QSet<QPushButton*> m_setDown;
    QHash<QObject*, QPushButton*> m_hashTwin;
    QPointer<QPushButton> m_pOwedFocus;
    QPointer<QPushButton> m_pArrowHeld;
    QPointer<QWidget> m_pPadFrame;
    int m_nArrows = 0;
};
