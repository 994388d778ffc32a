#include "widgettitle.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QMovie>
#include <QtWidgets/QDialog>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpacerItem>

namespace {
const int kWidgetTitleButtonArea = 70;
}

WidgetTitle::WidgetTitle(QWidget* parent) : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("WidgetTitle"));
    resize(857, 30);
    setMinimumHeight(30);
    setMaximumHeight(30);

    auto* outer = new QHBoxLayout(this);
    outer->setObjectName(QStringLiteral("horizontalLayout"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("titleFrame"));
    outer->addWidget(frame);

    auto* row = new QHBoxLayout(frame);
    row->setObjectName(QStringLiteral("horizontalLayout_2"));
    row->setSpacing(4);
    row->setContentsMargins(5, 0, 0, 0);
    m_pAlarm = new QLabel(frame);
    m_pAlarm->setObjectName(QStringLiteral("lblAlarm"));
    row->addWidget(m_pAlarm);
    m_pLabel = new QLabel(frame);
    m_pLabel->setTextFormat(Qt::PlainText); // titles carry names from outside
    m_pLabel->setObjectName(QStringLiteral("label"));
    row->addWidget(m_pLabel, 1);
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_pMaxBtn = new QPushButton(frame);
    m_pMaxBtn->setObjectName(QStringLiteral("videoMaxBtn"));
    row->addWidget(m_pMaxBtn);
    m_pCloseBtn = new QPushButton(frame);
    m_pCloseBtn->setObjectName(QStringLiteral("closeBtn"));
    row->addWidget(m_pCloseBtn);

    // Slots by the form's names; the style sheet knows the later names.
    QMetaObject::connectSlotsByName(this);
    frame->setObjectName(QStringLiteral("FrameTitle"));
    m_pCloseBtn->setObjectName(QStringLiteral("TitleClose"));
    m_pMaxBtn->setObjectName(QStringLiteral("TitleMaxRestore"));
    m_pMaxBtn->setCheckable(true);
    // Pictures only: the tips name them, for a screen reader too.
    m_pCloseBtn->setToolTip(tr("Close"));
    m_pMaxBtn->setToolTip(tr("Maximize"));
    connect(m_pMaxBtn, &QPushButton::toggled, this, [this](bool bMaximized) { m_pMaxBtn->setToolTip(bMaximized ? tr("Restore") : tr("Maximize")); });
    m_pAlarm->hide();
    m_pMovie = new QMovie(QStringLiteral(":/piccommon/gif/alarm.gif"), QByteArray(), this);
    m_pAlarm->setMovie(m_pMovie); // animated only while shown
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
}

WidgetTitle::~WidgetTitle() = default;

void WidgetTitle::SetTitle(const QString& strTitle)
{
    m_pLabel->setText(strTitle);
    TitleBar::NameWindow(this, strTitle);
}

namespace TitleBar {

void NameWindow(QWidget* pBar, const QString& strTitle)
{
    QWidget* window = pBar->window();
    QWidget* holder = pBar->parentWidget();
    if (window == pBar || !holder || (!qobject_cast<QDialog*>(window) && holder != window))
        return;
    // Before it shows, a title the window was given wins (a dialog's bar
    // shows its window's title then).
    if (!window->isVisible() && !window->windowTitle().isEmpty())
        return;
    window->setWindowTitle(strTitle);
    // A name set before (from an older title) would be read instead.
    if (!window->accessibleName().isEmpty())
        window->setAccessibleName(strTitle);
}

} // namespace TitleBar

QString WidgetTitle::GetTitle() const
{
    return m_pLabel->text();
}

void WidgetTitle::HideMaxRestoreBtn()
{
    m_pMaxBtn->hide();
}

void WidgetTitle::SetMovable(bool bMovable)
{
    m_bMovable = bMovable;
}

void WidgetTitle::SetAlarmVisible(bool bVisible)
{
    m_pAlarm->setVisible(bVisible);
    if (bVisible)
        m_pMovie->start();
    else
        m_pMovie->stop();
}

bool WidgetTitle::InDragArea(int nX) const
{
    return nX + kWidgetTitleButtonArea < width();
}

void WidgetTitle::mousePressEvent(QMouseEvent* event)
{
    if (InDragArea(event->pos().x())) {
        m_bPressed = true;
        m_lastPos = event->globalPos();
    }
    QWidget::mousePressEvent(event);
}

void WidgetTitle::mouseReleaseEvent(QMouseEvent* event)
{
    m_bPressed = false;
    QWidget::mouseReleaseEvent(event);
}

void WidgetTitle::mouseMoveEvent(QMouseEvent* event)
{
    QWidget* target = parentWidget();
    // A maximised window stays where it is.
    if ((event->buttons() & Qt::LeftButton) && m_bPressed && m_bMovable && target && !window()->isMaximized()) {
        const QPoint pos = event->globalPos();
        target->move(target->pos() + (pos - m_lastPos));
        m_lastPos = pos;
    }
    QWidget::mouseMoveEvent(event);
}

void WidgetTitle::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (InDragArea(event->pos().x()))
        emit maxWdtSig();
    QWidget::mouseDoubleClickEvent(event);
}

void WidgetTitle::on_videoMaxBtn_clicked()
{
    emit maxWdtSig();
}

void WidgetTitle::on_closeBtn_clicked()
{
    emit closeWdtSig();
}
