/*
 * Text fields that restrict what can be entered, partly while typing through validators and length
 * limits, partly afterwards by correcting the text. In CustomEdit the rule number chosen last is
 * kept and steers later events: rule 0 enables clamping when editing ends, and rules 4 and 5
 * switch the input method off while the field has focus. The search box and the multi-line box
 * change their own text from code, which fires textChanged again, so their flags and checks are
 * arranged for that nested call.
 */
#include "customedit.h"
#include "typedtime.h"

#include "core/style_sheet.h"

#include <QtCore/QRegExp>
#include <QtGui/QRegExpValidator>
#include <QtGui/QTextCursor>
#include <QtWidgets/QLabel>

namespace {

// The rule type the address rule records: outside the numbered rules.
const int kAddressRule = 103;

// The characters a file name may not hold, as the tool tip lists them.
const char kFileNameForbidden[] = "/\\:*?'\"<>|%&";

// Holds the same characters as kFileNameForbidden; a change to one needs the other, or the tool
// tip misstates the rule. The "%" in the class is followed by "&", so arg() does not take it for a
// place marker.
QString FileNameSafeExpression(int nMin, int nMax)
{
    return QStringLiteral("[^/\\\\:\\*\\?'\"<>\\|%&]{%1,%2}").arg(nMin).arg(nMax);
}

} // namespace

// ---- CustomEdit

CustomEdit::CustomEdit(QWidget* parent) : QLineEdit(parent)
{
    connect(this, SIGNAL(editingFinished()), this, SLOT(OnEditEnd()));
}

// The new validator is set before the old one is deleted, so the edit does not point to a freed
// object in between. Only validators parented to this edit are deleted; another owner's are left
// alone.
void CustomEdit::ReplaceValidator(QValidator* pValidator)
{
    // Earlier rules' validators go with the rule they belonged to.
    const QValidator* old = validator();
    setValidator(pValidator);
    if (old && old->parent() == this && old != pValidator)
        delete old;
}

// Rules 0, 2, 3 and 8 limit the length inside the pattern: longer text is refused, while text
// below the minimum counts as unfinished. Rules 1, 4 and 5 use maxLength, so their minimum is not
// enforced here.
void CustomEdit::SetInputRule(int nType, int nMaxLen, int nMinLen)
{
    m_nRuleType = nType;
    switch (nType) {
    case 0:
        ReplaceValidator(new QRegExpValidator(QRegExp(QStringLiteral("[0-9]{%1,%2}").arg(nMinLen).arg(nMaxLen)), this));
        // The tip reads the range members, not the lengths passed in, so SetRange fills them
        // before calling this method.
        setToolTip(tr("%1 to %2").arg(m_nMinValue).arg(m_nMaxValue));
        break;
    case 1:
        ReplaceValidator(nullptr);
        setMaxLength(nMaxLen);
        setToolTip(tr("%1 to %2 characters").arg(nMinLen).arg(nMaxLen));
        break;
    case 2:
        ReplaceValidator(new QRegExpValidator(QRegExp(FileNameSafeExpression(nMinLen, nMaxLen)), this));
        setToolTip(tr("%1 to %2 characters, excluding %3").arg(nMinLen).arg(nMaxLen).arg(QString::fromLatin1(kFileNameForbidden)));
        break;
    case 3:
        ReplaceValidator(new QRegExpValidator(QRegExp(QStringLiteral("[a-zA-Z0-9_\\-\\+\\.]{%1,%2}").arg(nMinLen).arg(nMaxLen)), this));
        setToolTip(tr("%1 to %2 characters, including letters (a-z, A-Z), digits (0-9), underscores (_), hyphens (-), plus signs (+) and dots (.).")
                       .arg(nMinLen)
                       .arg(nMaxLen));
        break;
    case 4:
        ReplaceValidator(nullptr);
        setMaxLength(nMaxLen);
        setToolTip(QString());
        setEchoMode(QLineEdit::Password);
        setInputMethodHints(Qt::ImhHiddenText);
        setStyleSheet(StyleSheet::GetInstance()->GetStyle(STYLE_SMALL_EDIT));
        break;
    case 5:
        ReplaceValidator(nullptr);
        setMaxLength(nMaxLen);
        setToolTip(tr("%1 to %2 characters").arg(nMinLen).arg(nMaxLen));
        setEchoMode(QLineEdit::Password);
        setInputMethodHints(Qt::ImhHiddenText);
        break;
    case 8:
        ReplaceValidator(new QRegExpValidator(QRegExp(QStringLiteral("[a-zA-Z0-9_\\-\\+\\. ]{%1,%2}").arg(nMinLen).arg(nMaxLen)), this));
        setToolTip(tr("%1 to %2 characters, including letters (a-z, A-Z), digits (0-9), underscores (_), hyphens (-), plus signs (+), dots (.) and spaces.")
                       .arg(nMinLen)
                       .arg(nMaxLen));
        break;
    default:
        ReplaceValidator(nullptr);
        setToolTip(QString());
        break;
    }
}

void CustomEdit::SetAddressRule(int nMaxLen, int nMinLen)
{
    // Not one of the numbered rules: no clamping, no input-method switch.
    m_nRuleType = kAddressRule;
    // Here "+-_" is a range, from "+" to "_". It takes in digits, capitals, "/" and "@" but not
    // the lower-case letters, hence the separate "a-z". Escaping the hyphen would shut out digits
    // and capitals.
    ReplaceValidator(new QRegExpValidator(QRegExp(QStringLiteral("[a-z+-_]{%1,%2}").arg(nMinLen).arg(nMaxLen)), this));
    setToolTip(tr("%1 to %2 characters: letters, digits and %3, no spaces.").arg(nMinLen).arg(nMaxLen).arg(QStringLiteral("+,-./:;<=>?@[\\]^_")));
}

void CustomEdit::SetRange(unsigned long long nMax, unsigned long long nMin, QLabel* pLabel)
{
    m_nMaxValue = nMax;
    m_nMinValue = nMin;
    // The length limit is the digit count of the maximum: for 65535 it is 5, so "99999" can still
    // be typed and is brought down to 65535 in OnEditEnd.
    SetInputRule(0, QString::number(nMax).size(), 1);
    if (pLabel)
        pLabel->setText(QStringLiteral("[%1-%2]").arg(nMin).arg(nMax));
}

void CustomEdit::OnEditEnd()
{
    const QString strText = text();
    if (strText.isEmpty() || m_nRuleType != 0 || !m_bClamped)
        return;
    bool ok = false;
    unsigned long long value = strText.toULongLong(&ok);
    if (!ok) {
        // Digits beyond what 64 bits hold are above any maximum, not zero.
        static const QRegExp digits(QStringLiteral("[0-9]+"));
        // Text that is not a number becomes 0 and is then raised to the minimum if that is higher.
        value = digits.exactMatch(strText) ? m_nMaxValue : 0;
    }
    if (value < m_nMinValue)
        value = m_nMinValue;
    else if (value > m_nMaxValue)
        value = m_nMaxValue;
    // Writing the number back also drops leading zeros: with a range of 10 to 200, "0150" becomes
    // "150", "5" becomes "10" and "250" becomes "200".
    setText(QString::number(value));
}

void CustomEdit::focusInEvent(QFocusEvent* event)
{
    if ((m_nRuleType == 4 || m_nRuleType == 5) && !m_bInputMethodOff) {
        setAttribute(Qt::WA_InputMethodEnabled, false);
        m_bInputMethodOff = true;
    }
    QLineEdit::focusInEvent(event);
    // Selected after the base handler, so that typing replaces the old value.
    selectAll();
}

void CustomEdit::focusOutEvent(QFocusEvent* event)
{
    if ((m_nRuleType == 4 || m_nRuleType == 5) && m_bInputMethodOff) {
        setAttribute(Qt::WA_InputMethodEnabled, true);
        m_bInputMethodOff = false;
    }
    QLineEdit::focusOutEvent(event);
}

// ---- DevAddrEdit

DevAddrEdit::DevAddrEdit(QWidget* parent) : CustomEdit(parent)
{
    // Has to precede setValidator, because rule 1 removes the validator. The pattern below accepts
    // empty text too; the minimum of 1 only appears in the tool tip.
    SetInputRule(1, 128, 1);
    setValidator(new QRegExpValidator(QRegExp(QStringLiteral("[^ ]*")), this));
}

// ---- MulitLineEdit

MulitLineEdit::MulitLineEdit(QWidget* parent) : QTextEdit(parent)
{
    // A remarks field of a form: Tab moves on to the next field (and the
    // dialog's buttons) instead of typing a tab into the text.
    setTabChangesFocus(true);
    connect(this, SIGNAL(textChanged()), this, SLOT(OnTextChanged()));
}

void MulitLineEdit::SetLengthRange(int nMax, int nMin)
{
    setToolTip(tr("%1 to %2 characters").arg(nMin).arg(nMax));
    m_nMaxChars = nMax;
    m_nMinChars = nMin;
}

QString MulitLineEdit::GetText()
{
    return toPlainText();
}

// Cuts the excess out just before the cursor, so older text behind it survives. With a limit of
// 10, pasting 4 characters into a full field and ending at position 9 gives an excess of 4:
// positions 5 to 8 are removed and the cursor returns to 5.
void MulitLineEdit::OnTextChanged()
{
    if (m_nMaxChars <= 0)
        return;
    QString strText = toPlainText();
    const int n = strText.size();
    if (n <= m_nMaxChars)
        return;
    const int excess = n - m_nMaxChars;
    const int p = textCursor().position();
    int cursorAt = 0;
    if (p >= excess) {
        // The characters just typed or pasted sit right before the cursor.
        strText.remove(p - excess, excess);
        cursorAt = p - excess;
    } else {
        // Text set from code with the cursor near the start: keep the head.
        strText.truncate(m_nMaxChars);
        cursorAt = qMin(p, m_nMaxChars);
    }
    // Fires textChanged again; the nested call finds the text within the limit and returns. The
    // call also resets the cursor, which is why its position was read earlier, and clears the undo
    // history.
    setPlainText(strText);
    QTextCursor cursor = textCursor();
    cursor.setPosition(cursorAt);
    setTextCursor(cursor);
}

// ---- SearchLineEdit

SearchLineEdit::SearchLineEdit(QWidget* parent) : QLineEdit(parent)
{
    m_bHintShown = true;
    connect(this, SIGNAL(textChanged(QString)), this, SLOT(onEditChanged(QString)));
    setStyleSheet(QStringLiteral("QLineEdit{font: italic;}"));
}

void SearchLineEdit::ShowHint()
{
    // Set before setText, which calls onEditChanged at once: the flag makes it report an empty
    // string instead of the hint. focusOutEvent keeps the same order.
    m_bHintShown = true;
    setText(tr("Enter Keywords"));
    setStyleSheet(QStringLiteral("QLineEdit{font: italic;}"));
}

void SearchLineEdit::onEditChanged(QString str)
{
    emit input_changed(m_bHintShown ? QString() : str);
}

void SearchLineEdit::focusInEvent(QFocusEvent* event)
{
    if (m_bHintShown) {
        // Cleared before the user types, so that onEditChanged passes on the real text from here.
        m_bHintShown = false;
        clear();
        setStyleSheet(QStringLiteral("QLineEdit{font: 微软雅黑;}"));
    }
    QLineEdit::focusInEvent(event);
}

void SearchLineEdit::focusOutEvent(QFocusEvent* event)
{
    if (!text().isEmpty()) {
        m_bHintShown = false;
    } else {
        m_bHintShown = true;
        setText(tr("Enter Keywords"));
        setStyleSheet(QStringLiteral("QLineEdit{font: italic;}"));
    }
    QLineEdit::focusOutEvent(event);
}

// ---- TemperatureEdit

TemperatureEdit::TemperatureEdit(QWidget* parent) : QLineEdit(parent) {}

void TemperatureEdit::SetTemperatureUnit(bool bFahrenheit)
{
    const QValidator* old = validator();
    if (bFahrenheit) {
        // The first alternative covers 95 to 99, the second 100 to 107, with at most one decimal.
        setValidator(new QRegExpValidator(QRegExp(QStringLiteral("^((9?[5-9]{0,1}|1[0]?[0-7]?)(\\.[0-9]{0,1})?)$")), this));
        setToolTip(tr("%1 to %2").arg(95).arg(107.6));
    } else {
        // 35 to 41 may carry one decimal; 42 stands in an alternative of its own without one, so
        // "42.1" is refused.
        setValidator(new QRegExpValidator(QRegExp(QStringLiteral("^((3[5-9]{0,1}|4[0-1]{0,1})(\\.[0-9]{0,1})?)|(4[2]{0,1})$")), this));
        setToolTip(tr("%1 to %2").arg(35).arg(42));
    }
    if (old && old->parent() == this)
        delete old;
}

// ---- CustomDateTime

CustomDateTime::CustomDateTime(QWidget* parent) : QDateTimeEdit(parent)
{
    // The same span as CustomDateTimeEdit::SetDefaultRange; a change to one has to be repeated
    // there for both kinds of field to agree.
    setMaximumDateTime(QDateTime(QDate(2036, 12, 31), QTime(23, 59, 59), Qt::LocalTime));
    setMinimumDateTime(QDateTime(QDate(2001, 1, 1), QTime(0, 0, 0), Qt::LocalTime));
    TypedTime::SelectSectionOnClick(this);
}
