/*
 * Builds a framed search field whose prompt is real text in the line edit, told apart from typed
 * words by the m_prompt flag. Code outside the edit box must therefore ask IsPrompt before using
 * the text, as GetText and onEditChanged do. Focus changes swap prompt and value in SearchEditBox,
 * then fouceType lets SearchEdit restyle its frame. Since textChanged runs onEditChanged at once,
 * the flag has to be right before the prompt is written.
 */
#include "framework/searchedit.h"

#include "core/style_sheet.h"

#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStyle>
#include <QtWidgets/QVBoxLayout>

// ---- SearchEditBox

SearchEditBox::SearchEditBox(QWidget* pParent) : QLineEdit(pParent)
{
    // Its prompt is its text, read as the value: the field needs a name.
    setAccessibleName(tr("Search"));
    ShowPlaceholder();
}

// With "cam" typed, clear() runs while m_prompt is still false, so onEditChanged hides the reset
// button and reports an empty text. Setting the flag next makes the prompt's own textChanged
// report empty too; set before clear(), it would leave the button visible.
void SearchEditBox::ShowPlaceholder()
{
    clear();
    m_prompt = true;
    setText(tr("Enter Keywords"));
    setStyleSheet(StyleSheet::GetInstance()->GetStyle(STYLE_SEARCH_HINT));
    clearFocus();
}

void SearchEditBox::focusInEvent(QFocusEvent* pEvent)
{
    // Removing the prompt emits textChanged, so input_changed reports an empty text on mere focus,
    // before anything is typed.
    if (m_prompt) {
        m_prompt = false;
        setText(QString());
        setStyleSheet(StyleSheet::GetInstance()->GetStyle(STYLE_SEARCH_TEXT));
    }
    emit fouceType(true);
    QLineEdit::focusInEvent(pEvent);
}

void SearchEditBox::focusOutEvent(QFocusEvent* pEvent)
{
    // The text decides here, not the flag: a user who types the very words of the prompt keeps
    // them as a value.
    if (!text().isEmpty()) {
        m_prompt = false;
        setStyleSheet(StyleSheet::GetInstance()->GetStyle(STYLE_SEARCH_TEXT));
    } else {
        m_prompt = true;
        setText(tr("Enter Keywords"));
        setStyleSheet(StyleSheet::GetInstance()->GetStyle(STYLE_SEARCH_HINT));
    }
    emit fouceType(false);
    QLineEdit::focusOutEvent(pEvent);
}

// ---- SearchEdit

SearchEdit::SearchEdit(QWidget* pParent) : QWidget(pParent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("SearchEdit"));
    resize(185, 26);
    setMinimumHeight(26);
    setMaximumHeight(26);

    QVBoxLayout* verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);

    m_frame = new QFrame(this);
    m_frame->setObjectName(QStringLiteral("SearchFrame"));
    m_frame->setMaximumHeight(26);
    m_frame->setFrameShape(QFrame::StyledPanel);
    m_frame->setFrameShadow(QFrame::Plain);
    m_frame->setLineWidth(1);
    verticalLayout->addWidget(m_frame);

    QHBoxLayout* horizontalLayout = new QHBoxLayout(m_frame);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(0);
    horizontalLayout->setContentsMargins(1, 1, 1, 1);

    m_label = new QLabel(m_frame);
    m_label->setObjectName(QStringLiteral("SearchLbl"));
    m_label->setFixedSize(20, 20);
    horizontalLayout->addWidget(m_label);

    m_lineEdit = new SearchEditBox(m_frame);
    m_lineEdit->setObjectName(QStringLiteral("lineEdit"));
    m_lineEdit->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    m_lineEdit->setText(tr("Enter Keywords"));
    horizontalLayout->addWidget(m_lineEdit);

    m_btnReset = new QPushButton(m_frame);
    m_btnReset->setObjectName(QStringLiteral("btnReset"));
    m_btnReset->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    m_btnReset->setFixedSize(20, 20);
    // Pressing the button takes the focus from the field, so focusOutEvent has already run when
    // the click writes the prompt.
    m_btnReset->setFocusPolicy(Qt::StrongFocus);
    m_btnReset->setToolTip(tr("Reset"));
    horizontalLayout->addWidget(m_btnReset);

    // Connects on_btnReset_clicked by matching child names, so the button must exist and still be
    // called btnReset here.
    QMetaObject::connectSlotsByName(this);
    m_lineEdit->ShowPlaceholder();
    // Renamed after the connection by name, so the click stays connected.
    m_btnReset->setObjectName(QStringLiteral("btnResetInEdit"));
    m_btnReset->hide();
    // Connected after the prompt is in place, so building the widget emits no input_changed.
    connect(m_lineEdit, &QLineEdit::textChanged, this, &SearchEdit::onEditChanged);
    connect(m_lineEdit, &SearchEditBox::fouceType, this, &SearchEdit::slotSetProperty);
    m_inGroup = false;
    SetFrameState("Normal");
}

QString SearchEdit::GetText() const
{
    return m_lineEdit->IsPrompt() ? QString() : m_lineEdit->text();
}

void SearchEdit::ClearText()
{
    m_lineEdit->ShowPlaceholder();
}

void SearchEdit::SetInGroup(bool bInGroup)
{
    // False is ignored: a field once put in a group stays there.
    if (!bInGroup)
        return;
    m_inGroup = true;
    SetFrameState("InGroup");
}

void SearchEdit::RefreshStyle()
{
    style()->unpolish(m_label);
    style()->polish(m_label);
    style()->unpolish(m_frame);
    style()->polish(m_frame);
}

void SearchEdit::on_btnReset_clicked()
{
    m_lineEdit->ShowPlaceholder();
}

void SearchEdit::onEditChanged(QString str)
{
    if (!m_lineEdit->IsPrompt())
        m_btnReset->setVisible(!m_lineEdit->text().isEmpty());
    emit input_changed(m_lineEdit->IsPrompt() ? QString() : str);
}

void SearchEdit::slotSetProperty(bool bFocused)
{
    if (bFocused)
        SetFrameState(m_inGroup ? "InGroupPressed" : "NormalPressed");
    else
        SetFrameState(m_inGroup ? "InGroup" : "Normal");
}

void SearchEdit::SetFrameState(const char* szState)
{
    // The sheet copied below is this widget's own, and replaces whatever was set on the frame
    // directly.
    m_frame->setProperty("state", QString::fromLatin1(szState));
    // Set the style again so that the new property takes effect.
    m_frame->setStyleSheet(styleSheet());
    style()->unpolish(m_frame);
    style()->polish(m_frame);
}
