/*
 * Draws a control's keyboard focus frame on top of the widget that covers it, in two ways. Attach
 * installs a filter that takes over the face's paint event and adds the frame after it. FocusMark
 * is instead a transparent child laid over whichever face it was last told to follow, and its
 * owner has to call Refresh when the control's focus changes.
 */
#include "focusoutline.h"

#include <QtCore/QEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionFocusRect>
#include <QtWidgets/QWidget>

namespace {

class FocusOutlineFilter : public QObject
{
public:
    // As a child of the control the filter is deleted with it. It needs the control's focus events
    // and the face's paint events; when both are one widget, a single installation brings both.
    FocusOutlineFilter(QWidget* pControl, QWidget* pFace, int nInset) : QObject(pControl), m_pControl(pControl), m_pFace(pFace), m_nInset(nInset)
    {
        pControl->installEventFilter(this);
        if (pFace != pControl)
            pFace->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The frame exists only in the face's paint, so gaining or losing the focus must repaint
        // the face.
        if (watched == m_pControl && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
            m_pFace->update();
        if (watched != m_pFace || event->type() != QEvent::Paint || !m_pControl->hasFocus())
            return false;
        // The face first, then the frame over it.
        static_cast<QObject*>(m_pFace)->event(event);
        QPainter painter(m_pFace);
        QStyleOptionFocusRect option;
        option.initFrom(m_pControl);
        option.rect = m_pFace->rect().adjusted(m_nInset, m_nInset, -m_nInset, -m_nInset);
        m_pControl->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, m_pControl);
        // The face has already handled this paint event above; passing it on would paint the face
        // again, over the frame.
        return true;
    }

private:
    QWidget* m_pControl;
    QWidget* m_pFace;
    int m_nInset;
};

} // namespace

void FocusOutline::Attach(QWidget* pControl, QWidget* pFace, int nInset)
{
    new FocusOutlineFilter(pControl, pFace, nInset);
}

namespace FocusOutline {

FocusMark::FocusMark(QWidget* pControl) : QWidget(nullptr), m_pControl(pControl)
{
    setObjectName(QStringLiteral("FocusMark"));
    // The mark covers the whole face, so clicks must pass through to what lies below.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void FocusMark::Follow(QWidget* pFace, bool bFaceRule)
{
    if (m_pFace)
        m_pFace->removeEventFilter(this);
    m_pFace = pFace;
    m_bFaceRule = bFaceRule;
    if (!pFace) {
        hide();
        return;
    }
    // A child of the face: it moves and goes with it.
    setParent(pFace);
    pFace->installEventFilter(this);
    setGeometry(pFace->rect());
    // Must come after setParent, which hides a widget; Refresh shows the mark again if the control
    // has the focus.
    Refresh();
}

void FocusMark::Refresh()
{
    const bool show = m_pFace && m_pControl->hasFocus();
    setVisible(show);
    // Siblings created or raised since would otherwise cover the mark.
    if (show)
        raise();
}

bool FocusMark::eventFilter(QObject* watched, QEvent* event)
{
    // Moves need no handling: the mark's position is relative to the face.
    if (watched == m_pFace && event->type() == QEvent::Resize)
        setGeometry(m_pFace->rect());
    return false;
}

void FocusMark::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Picks whose style sheet rule draws the frame; the control's also serves when no face is set.
    QWidget* rule = m_bFaceRule && m_pFace ? m_pFace.data() : m_pControl;
    QStyleOptionFocusRect option;
    option.initFrom(rule);
    // The face never has the keyboard itself: its rule is read as if it had.
    option.state |= QStyle::State_HasFocus;
    option.rect = rect().adjusted(2, 2, -2, -2);
    rule->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, rule);
}

} // namespace FocusOutline
