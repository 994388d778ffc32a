#include "ptz/ptzkeys.h"

#include "ptz/ptzform.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QTimer>
#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionFocusRect>

namespace {

enum Arrow
{
    kUp = 1,
    kDown = 2,
    kLeft = 4,
    kRight = 8
};

int ArrowOf(int nKey)
{
    switch (nKey) {
    case Qt::Key_Up: return kUp;
    case Qt::Key_Down: return kDown;
    case Qt::Key_Left: return kLeft;
    case Qt::Key_Right: return kRight;
    default: return 0;
    }
}

} // namespace

// The focus frame of a pad button: the button shows only its round
// picture (its mask), which would cut its own frame away, so the frame is
// drawn over it by a widget beside it, as the sheet's rule for the button.
class PadFocusFrame : public QWidget
{
public:
    explicit PadFocusFrame(QWidget* parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("PadFocusFrame"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
        hide();
    }
    void Follow(QPushButton* pButton)
    {
        m_pButton = pButton;
        if (!pButton) {
            hide();
            return;
        }
        setGeometry(pButton->geometry());
        show();
        raise();
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (!m_pButton)
            return;
        QPainter painter(this);
        QStyleOptionFocusRect option;
        option.initFrom(m_pButton);
        option.state |= QStyle::State_HasFocus;
        option.rect = rect().adjusted(1, 1, -1, -1);
        m_pButton->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, m_pButton);
    }

private:
    QPointer<QPushButton> m_pButton;
};


PtzKeys::PtzKeys(PtzForm& f, QWidget* pPanel) : QObject(pPanel), w(f)
{
    for (QPushButton* b : pPanel->findChildren<QPushButton*>()) {
        b->setFocusPolicy(Qt::TabFocus);
        b->installEventFilter(this);
    }
    // The pictures between the lens buttons do nothing.
    for (QPushButton* b : {w.btnFocus, w.btnZoom})
        b->setFocusPolicy(Qt::NoFocus);
    m_setPad = {w.btnNW, w.btnN, w.btnNE, w.btnW, w.btnE, w.btnSW, w.btnS, w.btnSE, w.btnStop};
    m_setHeldButtons = {w.btnNW, w.btnN, w.btnNE, w.btnW, w.btnE, w.btnSW,
                        w.btnS, w.btnSE, w.btnZoomPlus, w.btnZoomSub, w.btnFocusPlus, w.btnFocusSub};
    for (QPushButton* b : m_setHeldButtons) {
        connect(b, &QPushButton::pressed, this, [this, b] { m_setDown.insert(b); });
        connect(b, &QPushButton::released, this, [this, b] {
            if (m_setDown.remove(b))
                emit released();
        });
    }
    const std::pair<QPushButton*, QPushButton*> twins[] = {
        {w.btn3D, w.btn3DOff},
        {w.btnPreset, w.btnPresetOff},
        {w.btnPatrol, w.btnPatrolOff},
        {w.btnStartPatrol, w.stopBtn},
        {w.btnRec, w.stopRecordBtn},
        {w.btnLightOn_2, w.btnLightOff_2},
        {w.btnWiperOn_2, w.btnWiperOff_2},
        {w.btnIROn_2, w.btnIROff_2},
        {w.btnHeatOn_2, w.btnHeatOff_2},
        {w.btnSnowOn_2, w.btnSnowOff_2},
        {w.btnShowPtz, w.btnHidePtz},
    };
    for (const auto& t : twins) {
        m_hashTwin.insert(t.first, t.second);
        m_hashTwin.insert(t.second, t.first);
    }
}

QPushButton* PtzKeys::ArrowButton(int nArrows) const
{
    switch (nArrows) {
    case kUp: return w.btnN;
    case kDown: return w.btnS;
    case kLeft: return w.btnW;
    case kRight: return w.btnE;
    case kUp | kLeft: return w.btnNW;
    case kUp | kRight: return w.btnNE;
    case kDown | kLeft: return w.btnSW;
    case kDown | kRight: return w.btnSE;
    default: return nullptr;
    }
}

bool PtzKeys::eventFilter(QObject* watched, QEvent* event)
{
    auto* button = static_cast<QPushButton*>(watched);
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        auto* key = static_cast<QKeyEvent*>(event);
        if (m_setPad.contains(button) && PadKey(button, event))
            return true;
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            break;
        // Return and Enter do what Space does: a press while held, a click on release.
        if (!key->isAutoRepeat()) {
            QKeyEvent space(event->type(), Qt::Key_Space, key->modifiers(), QStringLiteral(" "));
            QCoreApplication::sendEvent(button, &space);
        }
        return true;
    }
    case QEvent::FocusIn:
        if (m_setPad.contains(button))
            PadFrame()->Follow(button);
        break;
    case QEvent::FocusOut:
        if (m_setPad.contains(button)) {
            if (m_nArrows)
                HoldArrows(0);
            PadFrame()->Follow(nullptr);
        }
        break;
    case QEvent::Hide:
    case QEvent::Show: KeepFocusInPairs(watched, event); break;
    default: break;
    }
    return QObject::eventFilter(watched, event);
}

bool PtzKeys::PadKey(QPushButton* pButton, QEvent* event)
{
    auto* key = static_cast<QKeyEvent*>(event);
    const int arrow = ArrowOf(key->key());
    if (!arrow)
        return false;
    // The arrows move the camera here, not the keyboard to the next button.
    if (key->isAutoRepeat() || !pButton->isEnabled())
        return true;
    HoldArrows(event->type() == QEvent::KeyPress ? (m_nArrows | arrow) : (m_nArrows & ~arrow));
    return true;
}

void PtzKeys::HoldArrows(int nArrows)
{
    m_nArrows = nArrows;
    QPushButton* next = ArrowButton(nArrows);
    if (next == m_pArrowHeld)
        return;
    // One direction at a time: the last one stops before the next moves.
    if (QPushButton* last = m_pArrowHeld) {
        m_pArrowHeld = nullptr;
        last->setDown(false);
        emit last->released();
    }
    if (next && next->isEnabled()) {
        m_pArrowHeld = next;
        next->setDown(true);
        emit next->pressed();
    }
}

void PtzKeys::KeepFocusInPairs(QObject* watched, QEvent* event)
{
    auto* button = static_cast<QPushButton*>(watched);
    if (event->type() == QEvent::Show) {
        if (button == m_pOwedFocus && button->window()->isVisible())
            button->setFocus(Qt::OtherFocusReason);
        if (button == m_pOwedFocus)
            m_pOwedFocus = nullptr;
        return;
    }
    QPushButton* twin = m_hashTwin.value(watched);
    // The whole panel hiding takes the keyboard with it.
    if (!twin || !button->hasFocus() || !button->window()->isVisible())
        return;
    if (twin->isVisibleTo(button->window())) {
        twin->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The twin shows next, in the same turn.
    m_pOwedFocus = twin;
    QTimer::singleShot(0, this, [this] { m_pOwedFocus = nullptr; });
}

PadFocusFrame* PtzKeys::PadFrame()
{
    if (!m_pPadFrame)
        m_pPadFrame = new PadFocusFrame(w.btnStop->parentWidget());
    return static_cast<PadFocusFrame*>(m_pPadFrame.data());
}
