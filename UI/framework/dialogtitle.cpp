/*
 * Builds a title strip and turns mouse input on it into window moves and signals. The buttons and
 * a double click only emit signals; the owner does the maximising or closing and reports the new
 * state back through SetMaximized, which blocks dragging and sets the button's checked state. A
 * drag runs through press, move and release, which share m_bPressed and m_lastPos. The order in
 * the constructor matters, because the slots are bound by object names that are replaced right
 * afterwards.
 */
#include "dialogtitle.h"

#include "framework/widgettitle.h"

#include <QtGui/QMouseEvent>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QVBoxLayout>

namespace {
const int kDialogTitleButtonArea = 70;
}

DialogTitle::DialogTitle(QWidget* parent) : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("DialogTitle"));
    resize(978, 29);
    setMinimumSize(0, 0);

    auto* outer = new QHBoxLayout(this);
    outer->setObjectName(QStringLiteral("horizontalLayout_3"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame"));
    outer->addWidget(frame);

    auto* frameLayout = new QHBoxLayout(frame);
    frameLayout->setObjectName(QStringLiteral("horizontalLayout"));
    frameLayout->setSpacing(0);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    auto* vertical = new QVBoxLayout;
    vertical->setObjectName(QStringLiteral("verticalLayout"));
    vertical->setSpacing(0);
    // Only the left margin is forced to zero; the other three stay as the layout reports them.
    int top = 0, right = 0, bottom = 0, left = 0;
    vertical->getContentsMargins(&left, &top, &right, &bottom);
    vertical->setContentsMargins(0, top, right, bottom);
    frameLayout->addLayout(vertical);

    auto* titleFrame = new QFrame(frame);
    titleFrame->setObjectName(QStringLiteral("titleFrame"));
    titleFrame->setFrameShape(QFrame::NoFrame);
    titleFrame->setFrameShadow(QFrame::Raised);
    vertical->addWidget(titleFrame);

    auto* row = new QHBoxLayout(titleFrame);
    row->setObjectName(QStringLiteral("horizontalLayout_2"));
    row->setSpacing(0);
    row->setContentsMargins(14, 0, 0, 0);
    m_pLabel = new QLabel(titleFrame);
    m_pLabel->setTextFormat(Qt::PlainText); // titles carry names from outside
    m_pLabel->setObjectName(QStringLiteral("label"));
    row->addWidget(m_pLabel, 1);
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_pMaxBtn = new QPushButton(titleFrame);
    // Must match on_videoMaxBtn_clicked until connectSlotsByName has run, as "closeBtn" must match
    // on_closeBtn_clicked; with another name the click would reach no slot.
    m_pMaxBtn->setObjectName(QStringLiteral("videoMaxBtn"));
    m_pMaxBtn->setFlat(false);
    m_pMaxBtn->setMouseTracking(true);
    row->addWidget(m_pMaxBtn);
    m_pCloseBtn = new QPushButton(titleFrame);
    m_pCloseBtn->setObjectName(QStringLiteral("closeBtn"));
    m_pCloseBtn->setFlat(false);
    m_pCloseBtn->setMouseTracking(true);
    row->addWidget(m_pCloseBtn);

    // Slots are connected by the form's names; the style sheet knows the
    // parts by the names given afterwards.
    QMetaObject::connectSlotsByName(this);
    // Both frames get the same name, so one style rule by that name applies to the two of them.
    frame->setObjectName(QStringLiteral("FrameTitle"));
    titleFrame->setObjectName(QStringLiteral("FrameTitle"));
    m_pLabel->setObjectName(QStringLiteral("FrameTitleLbl"));
    m_pCloseBtn->setObjectName(QStringLiteral("TitleClose"));
    m_pMaxBtn->setObjectName(QStringLiteral("TitleMaxRestore"));
    m_pMaxBtn->setCheckable(true);
    m_pMaxBtn->setChecked(false);
    // Pictures only: the tips name them, for a screen reader too.
    m_pCloseBtn->setToolTip(tr("Close"));
    m_pMaxBtn->setToolTip(tr("Maximize"));
    connect(m_pMaxBtn, &QPushButton::toggled, this, [this](bool bMaximized) { m_pMaxBtn->setToolTip(bMaximized ? tr("Restore") : tr("Maximize")); });
}

void DialogTitle::SetTitle(const QString& strTitle)
{
    m_pLabel->setText(strTitle);
    TitleBar::NameWindow(this, strTitle);
}

QString DialogTitle::Title() const
{
    // The label's text is read back; this class keeps no separate copy of the title.
    return m_pLabel->text();
}

void DialogTitle::SetMaxBtnVisible(bool bVisible)
{
    m_pMaxBtn->setVisible(bVisible);
}

void DialogTitle::SetCloseBtnHidden(bool bHidden)
{
    m_pCloseBtn->setHidden(bHidden);
}

// A click has already toggled the checkable button, so setChecked normally changes nothing then.
// After a double click it is this call that flips the button and, through toggled, its tooltip.
void DialogTitle::SetMaximized(bool bMaximized)
{
    m_bMaximized = bMaximized;
    m_pMaxBtn->setChecked(bMaximized);
}

// In a bar 400 pixels wide, x = 329 still drags (329 + 70 < 400) and x = 330 does not.
bool DialogTitle::InDragArea(int nX) const
{
    return nX + kDialogTitleButtonArea < width();
}

void DialogTitle::mousePressEvent(QMouseEvent* event)
{
    // Any mouse button arms the drag here; the move handler is what insists on the left one.
    if (InDragArea(event->pos().x())) {
        m_bPressed = true;
        m_lastPos = event->globalPos();
    }
    // The base handler leaves the event ignored, so it travels on to the parent, where DialogEx
    // tracks the left button for resizing.
    QWidget::mousePressEvent(event);
}

void DialogTitle::mouseReleaseEvent(QMouseEvent* event)
{
    m_bPressed = false;
    QWidget::mouseReleaseEvent(event);
}

void DialogTitle::mouseMoveEvent(QMouseEvent* event)
{
    if ((event->buttons() & Qt::LeftButton) && m_bPressed && !m_bMaximized) {
        const QPoint pos = event->globalPos();
        QWidget* win = window();
        // The window moves by the distance since the last event: a pointer going from (100, 100)
        // to (105, 98) shifts it by (5, -2). Global positions are used because local ones change
        // as the window moves, and m_lastPos must follow each step or the same distance would be
        // added again.
        win->move(win->pos() + (pos - m_lastPos));
        m_lastPos = pos;
    }
    QWidget::mouseMoveEvent(event);
}

void DialogTitle::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (InDragArea(event->pos().x()))
        emit maxWdtSig();
    // The base handler calls mousePressEvent, so a double click also arms a drag; m_bMaximized is
    // what keeps a window that was just maximised from following the pointer.
    QWidget::mouseDoubleClickEvent(event);
}

void DialogTitle::on_videoMaxBtn_clicked()
{
    emit maxWdtSig();
}

void DialogTitle::on_closeBtn_clicked()
{
    emit closeWdtSig();
}
