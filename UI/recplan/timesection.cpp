/*
 * Shows one period of a day in four two-digit edits and turns it into time texts or milliseconds.
 * SetTime fills the edits from a record; GetTime and GetRange read their texts back, so the edits
 * are the one store of the value. Each text change, typed or set by code, runs OnTimeChanged,
 * which keeps minute 00 beside hour 24. A finished edit is padded first and editingFinished
 * follows, so a listener reads two digits. Whether the start lies before the end is not checked
 * here.
 */
#include "timesection.h"

#include "beans/Plan.h"

#include <QtCore/QTime>
#include <QtCore/QRegularExpression>
#include <QtGui/QRegularExpressionValidator>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QVBoxLayout>

namespace {
// One second short of 24 hours: 24 * 3600 * 1000 - 1000 = 86399000, the instant of the text
// 23:59:59 that ShowBound displays as hour 24.
const int kSectionEndOfDayMs = 86399000;
}

TimeSection::TimeSection(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TimeSection"));
    resize(253, 44);
    setAttribute(Qt::WA_StyledBackground);
    auto* outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    m_pFrame = new QFrame(this);
    m_pFrame->setObjectName(QStringLiteral("frame"));
    m_pFrame->setFrameShape(QFrame::NoFrame);
    m_pFrame->setFrameShadow(QFrame::Plain);
    auto* row = new QHBoxLayout(m_pFrame);
    row->setObjectName(QStringLiteral("horizontalLayout"));
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(m_pFrame);

    auto label = [&](const char* szName, const QString& strText) {
        auto* l = new QLabel(strText, m_pFrame);
        l->setObjectName(QLatin1String(szName));
        row->addWidget(l);
        return l;
    };
    m_pStartH = MakeEdit("oStartH", 24);
    row->addWidget(m_pStartH);
    label("label", QStringLiteral(":"));
    m_pStartM = MakeEdit("oStartM", 59);
    row->addWidget(m_pStartM);
    label("label_2", QStringLiteral("~"))->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_pEndH = MakeEdit("oEndH", 24);
    row->addWidget(m_pEndH);
    label("label_3", QStringLiteral(":"));
    m_pEndM = MakeEdit("oEndM", 59);
    row->addWidget(m_pEndM);

    setObjectName(QStringLiteral("PanelBackgroud5"));
    for (QLineEdit* edit : {m_pStartH, m_pStartM, m_pEndH, m_pEndM}) {
        edit->setObjectName(QStringLiteral("TimeSectionEdit"));
        connect(edit, &QLineEdit::textChanged, this, &TimeSection::OnTimeChanged);
    }
    connect(m_pStartH, &QLineEdit::editingFinished, this, &TimeSection::OnStartHEditFinished);
    connect(m_pStartM, &QLineEdit::editingFinished, this, &TimeSection::OnStartMEditFinished);
    connect(m_pEndH, &QLineEdit::editingFinished, this, &TimeSection::OnEndHEditFinished);
    connect(m_pEndM, &QLineEdit::editingFinished, this, &TimeSection::OnEndMEditFinished);
}

QLineEdit* TimeSection::MakeEdit(const char* szName, int nMax)
{
    auto* edit = new QLineEdit(m_pFrame);
    edit->setObjectName(QLatin1String(szName));
    edit->setFrame(false);
    edit->setAlignment(Qt::AlignCenter);
    // A value past the range cannot even be typed as a first step to another.
    const QString pattern = nMax == 24 ? QStringLiteral("2[0-4]|[01]?[0-9]") : QStringLiteral("[0-5]?[0-9]");
    // The expression must match the whole text: hours pass as 7, 07 or 24 but not 25, minutes as 5
    // or 59 but not 60.
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), edit));
    edit->setMaxLength(2);
    // Two digits need less than a line edit asks for; eight periods share one strip.
    edit->setMinimumWidth(16);
    return edit;
}

// Brings a finished text to two digits: 7 becomes 07, 0 becomes 00, 12 stays. BoundText joins the
// raw texts, so an unpadded 7 would give 7:30:00 in the record.
void TimeSection::PadEdit(QLineEdit* pEdit)
{
    const int value = pEdit->text().toInt();
    if (value < 1)
        pEdit->setText(QStringLiteral("00"));
    else if (value <= 9)
        pEdit->setText(QStringLiteral("0%1").arg(value));
}

void TimeSection::OnStartHEditFinished()
{
    PadEdit(m_pStartH);
    emit editingFinished();
}

void TimeSection::OnStartMEditFinished()
{
    PadEdit(m_pStartM);
    emit editingFinished();
}

void TimeSection::OnEndHEditFinished()
{
    PadEdit(m_pEndH);
    emit editingFinished();
}

void TimeSection::OnEndMEditFinished()
{
    PadEdit(m_pEndM);
    emit editingFinished();
}

// setText raises textChanged again, so this method re-enters itself; the test against 00 ends that
// after one more pass.
void TimeSection::OnTimeChanged()
{
    // Hour 24 is the end of the day: no minute can follow it.
    if (m_pStartH->text() == QLatin1String("24") && m_pStartM->text() != QLatin1String("00"))
        m_pStartM->setText(QStringLiteral("00"));
    if (m_pEndH->text() == QLatin1String("24") && m_pEndM->text() != QLatin1String("00"))
        m_pEndM->setText(QStringLiteral("00"));
}

std::string TimeSection::BoundText(const QLineEdit* pHour, const QLineEdit* pMinute)
{
    if (pHour->text() == QLatin1String("24"))
        return "24:00:00";
    return QStringLiteral("%1:%2:00").arg(pHour->text(), pMinute->text()).toStdString();
}

void TimeSection::GetTime(CTimeSectionBean& oSection) const
{
    oSection.strStartTime = BoundText(m_pStartH, m_pStartM);
    oSection.strEndTime = BoundText(m_pEndH, m_pEndM);
}

// Splits HH:MM:SS and drops the seconds. A text without a colon, such as an empty one, shows as
// 00:00. Both 23:59:59 and 24:00:00 appear as 24:00, and BoundText writes either back as 24:00:00.
void TimeSection::ShowBound(const std::string& strTime, QLineEdit* pHour, QLineEdit* pMinute)
{
    const QStringList parts = QString::fromStdString(strTime).split(QLatin1Char(':'));
    if (parts.size() < 2) {
        pHour->setText(QStringLiteral("00"));
        pMinute->setText(QStringLiteral("00"));
    } else if (strTime == "23:59:59") {
        pHour->setText(QStringLiteral("24"));
        pMinute->setText(QStringLiteral("00"));
    } else {
        // Hour before minute: if the edits still held 24:00 and the minute of 08:30 went in first,
        // OnTimeChanged would turn the 30 back to 00.
        pHour->setText(parts[0]);
        pMinute->setText(parts[1]);
    }
}

void TimeSection::SetTime(const CTimeSectionBean& oSection)
{
    // A newly loaded period starts without the red mark of the one shown before.
    SetWarning(false);
    ShowBound(oSection.strStartTime, m_pStartH, m_pStartM);
    ShowBound(oSection.strEndTime, m_pEndH, m_pEndM);
}

int TimeSection::RangeOf(const QLineEdit* pHour, const QLineEdit* pMinute)
{
    // Hour 24 is handled first because QTime accepts hours 0 to 23 only. Otherwise 07:30 gives
    // 27000000, and an empty edit counts as 0.
    if (pHour->text() == QLatin1String("24"))
        return kSectionEndOfDayMs;
    const QTime t(pHour->text().toInt(), pMinute->text().toInt());
    return t.isValid() ? t.msecsSinceStartOfDay() : -1;
}

void TimeSection::GetRange(int& nStart, int& nEnd) const
{
    nStart = RangeOf(m_pStartH, m_pStartM);
    nEnd = RangeOf(m_pEndH, m_pEndM);
}

// An empty sheet drops the widget's own rule, so the inherited colours come back.
void TimeSection::SetWarning(bool bWarning)
{
    // The digits turn red too: the frame has no line to colour.
    setStyleSheet(bWarning ? QStringLiteral(".QFrame{color: #FF0000;} QLineEdit{color: #FF0000;}") : QString());
}
