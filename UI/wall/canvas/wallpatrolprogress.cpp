/*
 * Covers a widget with a half-dark layer that carries a pause and a stop button. A left press on
 * pause travels as btn_left_clicked to pause_progress, and the button keeps its look until the
 * owner answers with SetPaused. An event filter on the covered widget keeps the layer the same
 * size and blocks closing while the layer is visible.
 */
#include "wall/canvas/wallpatrolprogress.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QVBoxLayout>

// The signal carries the opposite of the current checked state: an unchecked button sends true, a
// checked one false.
void PauseAndResumeBtn::mousePressEvent(QMouseEvent* event)
{
    // Not passed on: the button neither toggles nor emits clicked().
    if (event->button() == Qt::LeftButton)
        emit btn_left_clicked(!isChecked());
    event->accept();
}

WallPatrolProgress::WallPatrolProgress(QWidget* pCovered) : QWidget(pCovered), m_pCovered(pCovered)
{
    setObjectName(QStringLiteral("WallPatrolProgress"));
    resize(400, 300);
    auto* outer = new QHBoxLayout(this);
    outer->setObjectName(QStringLiteral("horizontalLayout_3"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* column = new QVBoxLayout;
    column->setObjectName(QStringLiteral("verticalLayout"));
    column->setSpacing(0);
    outer->addLayout(column);
    column->addStretch();
    auto* row = new QHBoxLayout;
    row->setObjectName(QStringLiteral("horizontalLayout_2"));
    row->setSpacing(0);
    row->addStretch();
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setFixedHeight(72);
    frame->setFrameShape(QFrame::NoFrame);
    frame->setFrameShadow(QFrame::Raised);
    auto* buttons = new QHBoxLayout(frame);
    buttons->setObjectName(QStringLiteral("horizontalLayout"));
    buttons->setSpacing(24);
    buttons->setContentsMargins(0, 0, 0, 0);
    m_pBtnPause = new PauseAndResumeBtn(frame);
    m_pBtnPause->setObjectName(QStringLiteral("btnPatrolPauseOrResume"));
    m_pBtnPause->setFixedSize(72, 72);
    m_pBtnPause->setCheckable(true);
    m_pBtnStop = new QPushButton(frame);
    m_pBtnStop->setObjectName(QStringLiteral("btnPatrolStop"));
    m_pBtnStop->setFixedSize(72, 72);
    m_pBtnStop->setToolTip(tr("Stop"));
    buttons->addWidget(m_pBtnPause);
    buttons->addWidget(m_pBtnStop);
    row->addWidget(frame);
    row->addStretch();
    column->addLayout(row);
    column->addStretch();
    SetPaused(false);
    // An explicit hide keeps the layer from appearing together with its parent, so the owner has
    // to show it.
    hide();

    connect(m_pBtnStop, &QPushButton::clicked, this, &WallPatrolProgress::stop_progress);
    connect(m_pBtnPause, &PauseAndResumeBtn::btn_left_clicked, this, &WallPatrolProgress::pause_progress);
    if (m_pCovered)
        m_pCovered->installEventFilter(this);
}

// setChecked does not emit btn_left_clicked, so the owner can call this from its pause_progress
// handler without a loop. The state set here decides what the next press asks for.
void WallPatrolProgress::SetPaused(bool bPaused)
{
    m_pBtnPause->setChecked(bPaused);
    m_pBtnPause->setToolTip(bPaused ? tr("Resume") : tr("Pause"));
}

void WallPatrolProgress::SetPauseDisabled(bool bDisabled)
{
    m_pBtnPause->setEnabled(!bDisabled);
}

bool WallPatrolProgress::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pCovered && isVisible()) {
        if (event->type() == QEvent::Resize)
            resize(m_pCovered->size());
        else if (event->type() == QEvent::Close) {
            // Both steps matter: ignoring the event makes QWidget::close() fail, and returning
            // true keeps the covered widget's own close handler from running.
            event->ignore();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void WallPatrolProgress::showEvent(QShowEvent* event)
{
    // Resizes are not followed while the layer is hidden, so the size is caught up here.
    if (m_pCovered)
        setGeometry(0, 0, m_pCovered->width(), m_pCovered->height());
    // Siblings created after the layer would otherwise lie above it.
    raise();
    QWidget::showEvent(event);
}

void WallPatrolProgress::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0, 0, 0, 150));
}
