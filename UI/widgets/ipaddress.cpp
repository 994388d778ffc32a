/*
 * Edits an IPv4 address in four line edits that pass the focus among themselves as the user types.
 * Each part checks its own number and finds its neighbours through the focus chain, so the order
 * in which the parts are created and tabbed matters. The outer widget joins the parts into one
 * address, relays their changes as signals and restyles the common frame as focus comes and goes.
 * An empty part stays empty in the signals but counts as 0 in GetText and in the checks.
 */
#include "ipaddress.h"

#include "AddressText.h"
#include "CommonUtil.h"

#include <QtCore/QRegExp>
#include <QtGui/QIntValidator>
#include <QtGui/QKeyEvent>
#include <QtGui/QRegExpValidator>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

namespace {

// QIntValidator lets 256..999 through as "intermediate" (three digits, like
// its top); a part never becomes a valid address that way, so refuse them.
class PartValidator : public QIntValidator
{
public:
    explicit PartValidator(QObject* parent) : QIntValidator(0, 255, parent) {}
    State validate(QString& input, int& pos) const override
    {
        const State state = QIntValidator::validate(input, pos);
        bool ok = false;
        const int value = input.toInt(&ok);
        // Empty text does not convert, so ok is false and it stays Intermediate: a part can be
        // cleared. 25 is Acceptable, 256 becomes Invalid and its last digit is not taken.
        return state == Intermediate && ok && value > top() ? Invalid : state;
    }
};

// The neighbouring part of the same editor, if the focus chain leads to one.
IpPartLineEdit* SiblingPart(QWidget* self, QWidget* other)
{
    IpPartLineEdit* part = qobject_cast<IpPartLineEdit*>(other);
    // Sharing the parent frame is what makes a part a sibling. After the last part the chain may
    // lead to another address editor, whose parts have a different parent; the result is then null
    // and the focus stays.
    return part && part->parentWidget() == self->parentWidget() ? part : nullptr;
}

} // namespace

// ---- IpPartLineEdit

IpPartLineEdit::IpPartLineEdit(QWidget* parent) : QLineEdit(parent)
{
    setMaxLength(3);
    setFrame(false);
    setAlignment(Qt::AlignCenter);
    setValidator(new PartValidator(this));
    // A part moves on by itself once it can take no further digit.
    connect(this, SIGNAL(textEdited(QString)), this, SLOT(text_edited(QString)));
}

void IpPartLineEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Backspace && text().isEmpty()) {
        if (IpPartLineEdit* prev = SiblingPart(this, previousInFocusChain())) {
            prev->setFocus(Qt::TabFocusReason);
            // Gaining the focus selects the whole text (focusInEvent). Without undoing that, the
            // next backspace would delete the entire part instead of its last digit.
            prev->deselect();
            prev->setCursorPosition(prev->text().size());
        }
    } else if (event->key() == Qt::Key_Period) {
        if (IpPartLineEdit* next = SiblingPart(this, nextInFocusChain())) {
            next->setFocus(Qt::TabFocusReason);
            next->selectAll();
        }
    }
    // The key is still handled by this part, not by the one that just got the focus. A backspace
    // that moved back therefore deletes nothing, as this part is empty.
    QLineEdit::keyPressEvent(event);
}

void IpPartLineEdit::focusInEvent(QFocusEvent* event)
{
    // Typing into a part just entered replaces its old number.
    selectAll();
    QLineEdit::focusInEvent(event);
}

// Runs for the user's edits only, as textEdited is not emitted by setText; filling the parts from
// code never moves the focus.
void IpPartLineEdit::text_edited(QString text)
{
    int pos = 0;
    if (validator()->validate(text, pos) != QValidator::Acceptable)
        return;
    // Two digits from 26 up cannot grow, since 260 is already above 255. 25 waits, because 250 to
    // 255 are still possible, and so does a single digit.
    if (text.size() == 3 || (text.size() == 2 && text.toInt() >= 26)) {
        if (IpPartLineEdit* next = SiblingPart(this, nextInFocusChain())) {
            next->setFocus(Qt::TabFocusReason);
            next->selectAll();
        }
    }
}

// ---- IpAddress

IpAddress::IpAddress(QWidget* parent) : QWidget(parent), ui(new Form)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("IpAddress"));
    resize(397, 33);
    setWindowTitle(QString());

    ui->verticalLayout = new QVBoxLayout(this);
    ui->verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    ui->verticalLayout->setSpacing(0);
    ui->verticalLayout->setContentsMargins(0, 0, 0, 0);
    ui->frame = new QFrame(this);
    ui->frame->setObjectName(QStringLiteral("frame"));
    ui->frame->setFrameShape(QFrame::NoFrame);
    ui->frame->setFrameShadow(QFrame::Sunken);
    ui->horizontalLayout = new QHBoxLayout(ui->frame);
    ui->horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    ui->horizontalLayout->setSpacing(2);
    ui->horizontalLayout->setContentsMargins(1, 1, 1, 3);

    // The parts are created before the dots so that the focus chain runs
    // from part to part directly.
    auto makePart = [this](const char* szName) {
        IpPartLineEdit* part = new IpPartLineEdit(ui->frame);
        part->setObjectName(QLatin1String(szName));
        part->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        return part;
    };
    auto makeDot = [this](const char* szName) {
        QLabel* dot = new QLabel(ui->frame);
        dot->setObjectName(QLatin1String(szName));
        dot->setText(QStringLiteral("."));
        return dot;
    };
    ui->oPartA = makePart("oPartA");
    ui->oPartB = makePart("oPartB");
    ui->oPartC = makePart("oPartC");
    ui->oPartD = makePart("oPartD");
    ui->label = makeDot("label");
    ui->label_2 = makeDot("label_2");
    ui->label_3 = makeDot("label_3");
    ui->horizontalLayout->addWidget(ui->oPartA);
    ui->horizontalLayout->addWidget(ui->label);
    ui->horizontalLayout->addWidget(ui->oPartB);
    ui->horizontalLayout->addWidget(ui->label_2);
    ui->horizontalLayout->addWidget(ui->oPartC);
    ui->horizontalLayout->addWidget(ui->label_3);
    ui->horizontalLayout->addWidget(ui->oPartD);
    ui->verticalLayout->addWidget(ui->frame);
    setTabOrder(ui->oPartA, ui->oPartB);
    setTabOrder(ui->oPartB, ui->oPartC);
    setTabOrder(ui->oPartC, ui->oPartD);

    // These shared names replace the ones given at creation, so a lookup by object name cannot
    // tell the four parts apart; use the pointers in ui.
    for (IpPartLineEdit* part : {ui->oPartA, ui->oPartB, ui->oPartC, ui->oPartD})
        part->setObjectName(QStringLiteral("IPCustomEdit"));
    for (QLabel* dot : {ui->label, ui->label_2, ui->label_3})
        dot->setObjectName(QStringLiteral("labelInIpEdit"));
    ui->frame->setObjectName(QStringLiteral("IPEdit"));
    SetFrameState("Normal");

    for (IpPartLineEdit* part : {ui->oPartA, ui->oPartB, ui->oPartC, ui->oPartD}) {
        part->setPlaceholderText(QStringLiteral("0"));
        part->installEventFilter(this);
        // textChanged also fires when code sets a part, textEdited only when the user types. The
        // part's own textEdited slot was connected first, so the focus may already have moved on
        // when OnTextEdited runs.
        connect(part, SIGNAL(textChanged(QString)), this, SLOT(OnTextChanged(QString)));
        connect(part, SIGNAL(textEdited(QString)), this, SLOT(OnTextEdited(QString)));
    }
}

IpAddress::~IpAddress()
{
    // Frees only the struct of pointers; the widgets in it are children and go with this widget.
    delete ui;
}

void IpAddress::SetFrameState(const char* szState)
{
    ui->frame->setProperty("state", QLatin1String(szState));
    // Changing a dynamic property does not by itself re-evaluate style sheet rules that select on
    // it; setting the style again does.
    ui->frame->setStyle(style());
}

QString IpAddress::RawText() const
{
    return QStringLiteral("%1.%2.%3.%4").arg(ui->oPartA->text(), ui->oPartB->text(), ui->oPartC->text(), ui->oPartD->text());
}

void IpAddress::SetText(const QString& strText)
{
    QRegExpValidator validator(
        QRegExp(QStringLiteral("((2[0-4]\\d|25[0-5]|[01]?\\d\\d?)\\.){3}(2[0-4]\\d|25[0-5]|[01]?\\d\\d?)")), nullptr);
    QString text = strText;
    int pos = 0;
    QStringList parts{QString(), QString(), QString(), QString()};
    if (validator.validate(text, pos) == QValidator::Acceptable) {
        const QStringList pieces = strText.split(QLatin1Char('.'));
        for (int i = 0; i < 4 && i < pieces.size(); ++i)
            parts[i] = pieces.at(i);
    }
    ui->oPartA->setText(parts[0]);
    ui->oPartB->setText(parts[1]);
    ui->oPartC->setText(parts[2]);
    ui->oPartD->setText(parts[3]);
}

QString IpAddress::GetText()
{
    auto part = [](const QLineEdit* p) { return p->text().isEmpty() ? QStringLiteral("0") : p->text(); };
    return QStringLiteral("%1.%2.%3.%4").arg(part(ui->oPartA), part(ui->oPartB), part(ui->oPartC), part(ui->oPartD));
}

// Sections count from 0 at the left; other numbers are ignored. The text does not go through the
// address pattern of SetText.
void IpAddress::SetSectionText(const QString& strText, int nSection)
{
    switch (nSection) {
    case 0: ui->oPartA->setText(strText); break;
    case 1: ui->oPartB->setText(strText); break;
    case 2: ui->oPartC->setText(strText); break;
    case 3: ui->oPartD->setText(strText); break;
    default: break;
    }
}

bool IpAddress::IsValidHostAddress()
{
    const int a = ui->oPartA->text().toInt();
    // Refuses 0, loopback (127) and the multicast and reserved ranges from 224 up. An empty part
    // reads as 0, so an empty first part fails as well.
    if (a > 223 || a == 0 || a == 127)
        return false;
    const int d = ui->oPartD->text().toInt();
    return d != 0 && d != 255;
}

bool IpAddress::IsValidMask()
{
    quint32 v = (quint32(ui->oPartA->text().toUInt()) << 24) | (quint32(ui->oPartB->text().toUInt()) << 16)
                | (quint32(ui->oPartC->text().toUInt()) << 8) | quint32(ui->oPartD->text().toUInt());
    while (v != 0) {
        // The set bits must run unbroken from the top bit down.
        if (!(v & 0x80000000u))
            return false;
        v <<= 1;
    }
    return true;
}

unsigned int IpAddress::GetULongIp()
{
    return CCommonUtil::ToULongIp(GetText().toUtf8().toStdString());
}

std::string IpAddress::ToIpString(unsigned int nIp)
{
    return AddressText::Ipv4ToString(nIp);
}

// Hides QWidget::setEnabled, which is not virtual. The parts are disabled one by one here, and a
// child disabled that way stays disabled when only its parent is enabled again, so enable through
// this method too.
void IpAddress::setEnabled(bool bEnable)
{
    for (IpPartLineEdit* part : {ui->oPartA, ui->oPartB, ui->oPartC, ui->oPartD})
        part->setEnabled(bEnable);
    QWidget::setEnabled(bEnable);
}

void IpAddress::OnTextChanged(QString)
{
    emit textchanged(RawText());
    emit text_changed(ui->oPartA->text(), ui->oPartB->text(), ui->oPartC->text(), ui->oPartD->text());
}

void IpAddress::OnTextEdited(QString)
{
    emit textedited(RawText());
}

bool IpAddress::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->oPartA || watched == ui->oPartB || watched == ui->oPartC || watched == ui->oPartD) {
        // When the focus goes from one part to another, the FocusOut comes before the FocusIn, so
        // the frame ends in the focused state.
        if (event->type() == QEvent::FocusOut)
            SetFrameState("Normal");
        else if (event->type() == QEvent::FocusIn)
            SetFrameState("Fouce");
    }
    return QWidget::eventFilter(watched, event);
}
