/*
 * Draws number wheels and joins three of them into a time picker. A wheel changes its value on a
 * mouse press, or on a wheel turn that is stored as a pixel offset and made into value steps by
 * the paint that follows. That same paint reports the value, so a change travels through update,
 * paintEvent, the wheel's signal and a selector slot that adds which part of the time it is. The
 * selector writes limits and values straight into the wheels' public members. OK and Cancel send
 * their signal first and then close the picker.
 */
#include "ctimeselectwgt.h"

#include "core/style_sheet.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QVBoxLayout>

// ---- CScrollBarWgt ----------------------------------------------------------

CScrollBarWgt::CScrollBarWgt(QWidget* parent, int nOrientation) : QWidget(parent), m_nOrientation(nOrientation)
{
    setFixedSize(parent->size());
    // Without tracking, move events come only while a button is held, and both the hover band and
    // the row used by a press would lag behind the cursor.
    setMouseTracking(true);
}

// A row's lower bound belongs to that row. At height 140 the rows end at 28, 56, 84, 112 and 140,
// so y = 56 gives row 1 and y = 57 gives row 2.
int CScrollBarWgt::RowAt(int y) const
{
    const int h = height();
    if (y < 0 || y > h)
        return -1;
    if (y <= h / 5)
        return 0;
    for (int k = 1; k < 5; ++k) {
        if (y <= ((k + 1) * h) / 5)
            return k;
    }
    return -1;
}

// nOffset is the distance in pixels from the middle of the wheel to the middle of the text. With
// height 140, a line height of 16 and offset -28 the box runs from 34 to 50, centred on row 1.
// Offset 0 alone selects the current colour, so the current value loses it while it is off the
// middle.
void CScrollBarWgt::DrawValue(QPainter& painter, int nValue, int nOffset)
{
    QFont font;
    font.setPixelSize(12);
    painter.setFont(font);
    const int fh = QFontMetrics(font).height();
    painter.setPen(nOffset == 0 ? m_clrCurrent : m_clrOther);
    const QRect rc(0, height() / 2 + nOffset - fh / 2, width(), fh);
    painter.drawText(rc, Qt::AlignCenter, QString::number(nValue));
}

void CScrollBarWgt::paintEvent(QPaintEvent*)
{
    StyleSheet* sheet = StyleSheet::GetInstance();
    m_clrCurrent = sheet->GetColor(STYLE_TIME_CURRENT);
    m_clrOther = sheet->GetColor(STYLE_TIME_OTHER);
    m_clrLine = sheet->GetColor(STYLE_TIME_LINE);

    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    // Equal limits, as before the owner has set them, draw nothing and report no value.
    if (m_nMax == m_nMin)
        return;

    const int h = height();
    const int cell = m_nRows > 0 ? h / m_nRows : 0;

    // One paint moves at most one step; the rest of a multi-notch turn waits
    // for the next paint.
    if (cell > 0 && m_nOffset >= cell && m_nCurrentValue > m_nMin) {
        // A positive offset moves the numbers down, so the smaller one above reaches the middle.
        // At height 140 two notches store 56: this paint takes 10 to 9 and leaves 28.
        m_nCurrentValue -= m_nStep;
        m_nOffset -= cell;
    } else if (cell > 0 && m_nOffset <= -cell && m_nCurrentValue < m_nMax) {
        m_nCurrentValue += m_nStep;
        m_nOffset += cell;
    }
    // Tested after the step, so a turn away from an end still counts while a turn past it is
    // dropped. Reaching an end also drops the rest of the turn and centres the number.
    if (m_nCurrentValue == m_nMin || m_nCurrentValue == m_nMax)
        m_nOffset = 0;

    if (!m_bMouseOutside) {
        const int row = RowAt(m_ptHover.y());
        // Row 2 holds the current value, so row 0 stands for two less and row 4 for two more. The
        // band marks rows that a press would accept, leaving out the middle and values beyond the
        // limits.
        const int value = m_nCurrentValue + (row - 2);
        if (row >= 0 && row != 2 && value >= m_nMin && value <= m_nMax) {
            const QColor band = sheet->GetColor(STYLE_TIME_BAND);
            painter.setPen(band);
            painter.setBrush(band);
            painter.drawRect(QRect(0, row * (h / 5), width(), h / 5 - 2));
        }
    }

    QPen pen(m_clrLine, 1, Qt::SolidLine, Qt::RoundCap);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawLine(0, 2 * (h / 5), width(), 2 * (h / 5));
    painter.drawLine(0, 3 * (h / 5), width(), 3 * (h / 5));

    DrawValue(painter, m_nCurrentValue, m_nOffset);
    // Five rows give two neighbours on either side. At hour 0 the two rows above stay blank.
    for (int i = 1; i <= m_nRows / 2; ++i) {
        if (m_nCurrentValue - i * m_nStep >= m_nMin)
            DrawValue(painter, m_nCurrentValue - i * m_nStep, m_nOffset - i * cell);
        if (m_nCurrentValue + i * m_nStep <= m_nMax)
            DrawValue(painter, m_nCurrentValue + i * m_nStep, m_nOffset + i * cell);
    }

    // Connected slots run inside the paint. One that called update on this wheel for each report
    // would keep it painting without end.
    emit sigcurrentValueChange(m_nCurrentValue);
}

void CScrollBarWgt::wheelEvent(QWheelEvent* event)
{
    const int cell = m_nRows > 0 ? height() / m_nRows : 0;
    // A common wheel notch is 120 units, positive when turned away from the user. At height 140 it
    // stores +28, which the next paint makes into one step down in value.
    m_nOffset = (event->angleDelta().y() / 120) * cell;
    update();
}

// The row comes from the last mouse move, not from this event. With value 10 a press in row 0
// gives 8 and in row 3 gives 11. With value 1 and a minimum of 0, row 0 would give -1, so the
// press changes nothing.
void CScrollBarWgt::mousePressEvent(QMouseEvent* event)
{
    const int row = RowAt(m_ptHover.y());
    if (row < 0) {
        QWidget::mousePressEvent(event);
        update();
        return;
    }
    // A press moves by rows, whatever the step.
    const int candidate = m_nCurrentValue + (row - 2);
    if (candidate < m_nMin || candidate > m_nMax)
        return;
    m_nCurrentValue = candidate;
    QWidget::mousePressEvent(event);
    update();
}

void CScrollBarWgt::mouseMoveEvent(QMouseEvent* event)
{
    m_ptHover = event->pos();
    m_bMouseOutside = false;
    QWidget::mouseMoveEvent(event);
    update();
}

void CScrollBarWgt::leaveEvent(QEvent* event)
{
    m_bMouseOutside = true;
    QWidget::leaveEvent(event);
    update();
}

// ---- CTimeSelectWgt ---------------------------------------------------------

CTimeSelectWgt::CTimeSelectWgt(QWidget* parent) : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("CTimeSelectWgt"));
    resize(182, 199);
    setWindowTitle(QStringLiteral("CTimeSelectWgt"));

    auto* outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout_2"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);

    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("borderframe"));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    outer->addWidget(frame);

    auto* inner = new QVBoxLayout(frame);
    inner->setObjectName(QStringLiteral("verticalLayout"));
    inner->setSpacing(5);
    inner->setContentsMargins(0, 0, 0, 0);

    auto* wheels = new QHBoxLayout;
    wheels->setObjectName(QStringLiteral("horizontalLayout"));
    wheels->setSpacing(0);
    wheels->setContentsMargins(0, 0, 0, 10);
    auto makeWheel = [frame, wheels](const char* szName) {
        auto* wheel = new CScrollBarWgt(frame, 1);
        wheel->setObjectName(QLatin1String(szName));
        // Lifts the fixed width taken from the frame in the wheel's constructor, so the layout can
        // share out the width. The height stays 140, five rows of 28.
        wheel->setMinimumSize(QSize(0, 140));
        wheel->setMaximumSize(QSize(QWIDGETSIZE_MAX, 140));
        wheel->setFocusPolicy(Qt::NoFocus);
        wheels->addWidget(wheel);
        return wheel;
    };
    m_pHour = makeWheel("pWidgetHour");
    m_pMin = makeWheel("pWidgetMin");
    m_pSec = makeWheel("pWidgetSec");
    inner->addLayout(wheels);

    auto* btnFrame = new QFrame(frame);
    btnFrame->setObjectName(QStringLiteral("Btnframe"));
    auto* buttons = new QHBoxLayout(btnFrame);
    buttons->setObjectName(QStringLiteral("horizontalLayout_2"));
    buttons->setSpacing(6);
    buttons->setContentsMargins(9, 5, 9, 5);
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_pCancel = new QPushButton(btnFrame);
    m_pCancel->setObjectName(QStringLiteral("oCancelBtn"));
    m_pCancel->setFixedHeight(25);
    m_pCancel->setText(tr("Cancel"));
    buttons->addWidget(m_pCancel);
    m_pOk = new QPushButton(btnFrame);
    m_pOk->setObjectName(QStringLiteral("oOkBtn"));
    m_pOk->setFixedHeight(25);
    m_pOk->setText(tr("OK"));
    buttons->addWidget(m_pOk);
    inner->addWidget(btnFrame);

    // These names replace the ones given above, so style sheet selectors and findChild must use
    // them.
    frame->setObjectName(QStringLiteral("borderInPopupFrame"));
    btnFrame->setObjectName(QStringLiteral("BottomFrame"));
    m_pCancel->setObjectName(QStringLiteral("btnCancelInTime"));
    m_pOk->setObjectName(QStringLiteral("btnOkInTime"));

    m_pHour->m_nMin = 0;
    m_pHour->m_nMax = 23;
    m_pMin->m_nMin = 0;
    m_pMin->m_nMax = 59;
    m_pSec->m_nMin = 0;
    m_pSec->m_nMax = 59;

    connect(m_pHour, &CScrollBarWgt::sigcurrentValueChange, this, &CTimeSelectWgt::slotPwidgetHour);
    connect(m_pMin, &CScrollBarWgt::sigcurrentValueChange, this, &CTimeSelectWgt::slotPwidgetMin);
    connect(m_pSec, &CScrollBarWgt::sigcurrentValueChange, this, &CTimeSelectWgt::slotPwidgetSec);
    connect(m_pOk, &QPushButton::clicked, this, &CTimeSelectWgt::slotOk);
    connect(m_pCancel, &QPushButton::clicked, this, &CTimeSelectWgt::slotCancel);
}

// Shows all wheels first, so going from hours only back to the full time restores the others. A
// hidden wheel is not painted and so reports nothing, but it keeps its value.
void CTimeSelectWgt::SetTimeType(int nType)
{
    m_pHour->show();
    m_pMin->show();
    m_pSec->show();
    if (nType == 1) {
        m_pSec->hide();
    } else if (nType == 2) {
        m_pMin->hide();
        m_pSec->hide();
    }
    m_nTimeType = nType;
}

// Parts that are not given keep their old value: "8:30" sets hour and minute and leaves the
// seconds. An empty string still splits into one empty part and sets the hour to 0; four or more
// parts change nothing.
void CTimeSelectWgt::SetTime(const QString& strTime)
{
    const QStringList parts = strTime.split(QLatin1Char(':'), Qt::KeepEmptyParts);
    if (parts.size() == 3) {
        m_pHour->m_nCurrentValue = parts[0].toInt();
        m_pMin->m_nCurrentValue = parts[1].toInt();
        m_pSec->m_nCurrentValue = parts[2].toInt();
    } else if (parts.size() == 2) {
        m_pHour->m_nCurrentValue = parts[0].toInt();
        m_pMin->m_nCurrentValue = parts[1].toInt();
    } else if (parts.size() == 1) {
        m_pHour->m_nCurrentValue = parts[0].toInt();
    }
}

void CTimeSelectWgt::showEvent(QShowEvent* event)
{
    emit sigClosed(false);
    QWidget::showEvent(event);
}

void CTimeSelectWgt::hideEvent(QHideEvent* event)
{
    emit sigClosed(true);
    QWidget::hideEvent(event);
}

void CTimeSelectWgt::slotPwidgetHour(int nValue)
{
    emit sigTimeChange(nValue, TIME_TYPE_HOUR);
}

void CTimeSelectWgt::slotPwidgetMin(int nValue)
{
    emit sigTimeChange(nValue, TIME_TYPE_MINUTE);
}

void CTimeSelectWgt::slotPwidgetSec(int nValue)
{
    emit sigTimeChange(nValue, TIME_TYPE_SECOND);
}

// The signal carries no time; a listener takes it from the wheels or from earlier sigTimeChange
// reports. Closing afterwards hides the picker, so sigClosed(true) follows sigOk.
void CTimeSelectWgt::slotOk()
{
    emit sigOk();
    close();
}

void CTimeSelectWgt::slotCancel()
{
    emit sigCancel();
    close();
}
