#include "customtimeedit.h"
#include "core/childsignals.h"

#include "typedtime.h"
#include "repolish.h"

#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QWidgetAction>

CustomTimeEdit::CustomTimeEdit(QWidget* parent)
    : QTimeEdit(parent), m_strFormat(QStringLiteral("hh:mm:ss"))
{
    m_pSelector = new CTimeSelectWgt(this);
    m_pSelector->setWindowFlags(Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    m_pSelector->setFixedSize(140, 180);

    m_pClockBtn = new QPushButton(this);
    m_pClockBtn->setCursor(Qt::ArrowCursor);
    m_pClockBtn->setFixedSize(20, 20);
    m_pClockBtn->setObjectName(QStringLiteral("btnTimeInCalendar"));
    // A part of the field: the keyboard stays in the text.
    m_pClockBtn->setFocusPolicy(Qt::NoFocus);
    auto* action = new QWidgetAction(this);
    action->setDefaultWidget(m_pClockBtn);
    lineEdit()->addAction(action, QLineEdit::TrailingPosition);

    connect(m_pClockBtn, &QPushButton::clicked, this, &CustomTimeEdit::slotTimeSelectShow);
    connect(m_pSelector, &CTimeSelectWgt::sigTimeChange, this, &CustomTimeEdit::slotTimeChange);
    connect(m_pSelector, &CTimeSelectWgt::sigCancel, this, &CustomTimeEdit::slotCancel);
    connect(m_pSelector, &CTimeSelectWgt::sigOk, this, &CustomTimeEdit::slotOk);
    connect(m_pSelector, &CTimeSelectWgt::sigClosed, this, &CustomTimeEdit::slotStyleChanged);
    m_pSelector->installEventFilter(this);
    TypedTime::SelectSectionOnClick(this);

    SetState(this, "Normal");
}

CustomTimeEdit::~CustomTimeEdit()
{
    // The open selector says it closed as it hides with this field.
    ChildSignals::Cut(this);
}

bool CustomTimeEdit::eventFilter(QObject* watched, QEvent* event)
{
    // Digits typed while the wheels are open are the field's.
    if (watched == m_pSelector && TypedTime::PassFromPopup(m_pSelector, this, event))
        return true;
    return QTimeEdit::eventFilter(watched, event);
}

void CustomTimeEdit::SetTimeType(int nType)
{
    m_nTimeType = nType;
    if (nType == 1)
        m_strFormat = QStringLiteral("hh:mm");
    else if (nType == 2)
        m_strFormat = QStringLiteral("hh");
    else
        m_strFormat = QStringLiteral("hh:mm:ss");
    setDisplayFormat(m_strFormat);
}

void CustomTimeEdit::slotTimeSelectShow()
{
    m_pSelector->SetTimeType(m_nTimeType);
    if (m_pSelector->isVisible()) {
        m_pSelector->hide();
        return;
    }
    // What is typed while the wheels are open goes to this field.
    if (!hasFocus()) {
        setFocus(Qt::MouseFocusReason);
        setSelectedSection(sectionAt(0));
    }
    m_pSelector->move(mapToGlobal(QPoint(0, 0)) + QPoint(0, height()));
    if (!text().isEmpty()) {
        m_savedTime = time();
        m_pSelector->SetTime(time().toString(m_strFormat));
    } else {
        m_savedTime = QTime::currentTime();
        setTime(m_savedTime);
        m_pSelector->SetTime(m_savedTime.toString(m_strFormat));
    }
    m_pSelector->show();
    m_pSelector->raise();
}

void CustomTimeEdit::slotTimeChange(int nValue, TIME_TYPE_E eType)
{
    const int index = int(eType) - 1;
    // The selector shows only the wheels the format has; a stray field is dropped.
    if (index < 0 || index >= text().split(QLatin1Char(':'), Qt::KeepEmptyParts).size())
        return;
    // The other fields come from the time, not the text: a display format
    // left to the system locale ("上午10:30" in Chinese) does not read back.
    int fields[3] = {time().hour(), time().minute(), time().second()};
    fields[index] = nValue;
    QTime t;
    if (m_nTimeType == 2)
        t = QTime(fields[0], 0, 0);
    else if (m_nTimeType == 1)
        t = QTime(fields[0], fields[1], 0);
    else
        t = QTime(fields[0], fields[1], fields[2]);
    setTime(t);
}

void CustomTimeEdit::slotCancel()
{
    setTime(m_savedTime);
}

void CustomTimeEdit::slotOk()
{
    m_savedTime = time();
}

void CustomTimeEdit::slotStyleChanged(bool bClosed)
{
    SetState(this, bClosed ? "Normal" : "Focus");
}
