/*
 * Keeps one shared, lazily created question box and runs it modally. ShowMessage picks the shared
 * box, or a temporary one while the shared box is asking, and Ask fills it, resets the focus and
 * returns the result of exec or of the test responder. SetMessage also places the box, using the
 * main window registered through SetMainFrame. That registration lives in file-level variables
 * beside the instance, so it survives DestroyInstance and is copied into the next box that
 * GetInstance makes.
 */
#include "mymessagbox.h"
#include "dialogtitle.h"

#include "widgets/custombtn.h"

#include <QtCore/QPointer>
#include <QtGui/QCursor>
#include <QtGui/QMouseEvent>
#include <QtGui/QScreen>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QVBoxLayout>

namespace {
MyMessagBox* g_instance = nullptr;
MyMessagBox::Responder g_responder;
// Clears itself when the main window is destroyed. The box's own pMainFrame is a plain pointer and
// relies on the destroyed handler in SetMainFrame for that.
QPointer<QWidget> g_mainFrame;
int g_screenWidth = 0;
} // namespace

MyMessagBox::MyMessagBox(QWidget* parent) : DialogEx(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("MyMessagBox"));
    resize(317, 171);
    setMinimumHeight(171);
    setMaximumHeight(171);
    setMaximumWidth(16777214);

    auto* outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout_3"));
    // Holds the window at the layout's size hint, so its size follows the wrapped text and the
    // visible buttons once the layout is activated.
    outer->setSizeConstraint(QLayout::SetFixedSize);
    int left = 0, top = 0, right = 0, bottom = 0;
    outer->getContentsMargins(&left, &top, &right, &bottom);
    outer->setContentsMargins(0, top, 0, 0);
    // Keeps the title bar's area free.
    outer->addItem(new QSpacerItem(321, 30, QSizePolicy::Expanding, QSizePolicy::Minimum));

    auto* body = new QHBoxLayout;
    body->setObjectName(QStringLiteral("horizontalLayout_3"));
    body->getContentsMargins(&left, &top, &right, &bottom);
    body->setContentsMargins(14, 0, 14, bottom);
    auto* iconColumn = new QVBoxLayout;
    iconColumn->setObjectName(QStringLiteral("verticalLayout_2"));
    iconColumn->getContentsMargins(&left, &top, &right, &bottom);
    iconColumn->setContentsMargins(0, top, right, bottom);
    // A picture, not a button: nothing to press or to name.
    m_pIcon = new QLabel(this);
    m_pIcon->setObjectName(QStringLiteral("icon"));
    m_pIcon->setFixedSize(60, 60);
    iconColumn->addWidget(m_pIcon);
    iconColumn->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    body->addLayout(iconColumn);
    auto* textColumn = new QVBoxLayout;
    textColumn->setObjectName(QStringLiteral("verticalLayout"));
    textColumn->getContentsMargins(&left, &top, &right, &bottom);
    textColumn->setContentsMargins(17, 20, right, bottom);
    m_pLabel = new QLabel(this);
    m_pLabel->setTextFormat(Qt::PlainText); // messages carry names from outside
    m_pLabel->setObjectName(QStringLiteral("label"));
    m_pLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    m_pLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_pLabel->setWordWrap(true);
    textColumn->addWidget(m_pLabel);
    textColumn->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    body->addLayout(textColumn);
    outer->addLayout(body);

    auto* bottomFrame = new QFrame(this);
    bottomFrame->setObjectName(QStringLiteral("bottomFrame"));
    bottomFrame->setFrameShape(QFrame::StyledPanel);
    bottomFrame->setFrameShadow(QFrame::Raised);
    auto* buttons = new QHBoxLayout(bottomFrame);
    buttons->setObjectName(QStringLiteral("horizontalLayout"));
    buttons->setSpacing(10);
    buttons->setContentsMargins(0, 8, 13, 8);
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_pBtnOK = new CustomMainBtn(bottomFrame);
    m_pBtnOK->setObjectName(QStringLiteral("btnOK"));
    m_pBtnOK->setMinimumSize(75, 23);
    buttons->addWidget(m_pBtnOK);
    m_pBtnCancel = new CustomComBtn(bottomFrame);
    m_pBtnCancel->setObjectName(QStringLiteral("btnCancel"));
    buttons->addWidget(m_pBtnCancel);
    outer->addWidget(bottomFrame);

    setWindowTitle(tr("Message"));
    m_pBtnOK->setText(tr("OK"));
    m_pBtnCancel->setText(tr("Cancel"));
    // Finds the on_btnOK_clicked and on_btnCancel_clicked slots by the object names of the
    // buttons. Those names must be set before this call, and renaming a button or its slot breaks
    // the click without a compile error.
    QMetaObject::connectSlotsByName(this);

    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    m_pIcon->setObjectName(QStringLiteral("PopIcon"));
    bottomFrame->setObjectName(QStringLiteral("DialogBottomFrame"));
    m_pBtnOK->setFocus();
    m_pBtnOK->setDefault(true);
    connect(m_pTitle, &DialogTitle::closeWdtSig, this, &MyMessagBox::slotCloseWgt);
}

MyMessagBox* MyMessagBox::GetInstance()
{
    if (!g_instance) {
        g_instance = new MyMessagBox(nullptr);
        g_instance->pMainFrame = g_mainFrame;
        g_instance->nScreenWidth = g_screenWidth;
    }
    return g_instance;
}

void MyMessagBox::SetMainFrame(QWidget* pFrame, int nScreenWidth)
{
    if (g_mainFrame && g_mainFrame != pFrame)
        QObject::disconnect(g_mainFrame, &QObject::destroyed, nullptr, nullptr);
    g_mainFrame = pFrame;
    g_screenWidth = nScreenWidth;
    if (g_instance) {
        g_instance->pMainFrame = pFrame;
        g_instance->nScreenWidth = nScreenWidth;
    }
    if (pFrame) {
        // A main window that goes takes its registration along.
        QObject::connect(pFrame, &QObject::destroyed, pFrame, [pFrame]() {
            if (g_instance && g_instance->pMainFrame == pFrame)
                g_instance->pMainFrame = nullptr;
        });
    }
}

void MyMessagBox::DestroyInstance()
{
    MyMessagBox* box = g_instance;
    // Cleared before the delete, so that a GetInstance call made during the destruction creates a
    // new box instead of returning the dying one.
    g_instance = nullptr;
    delete box; // a running exec() ends with 0
}

// An empty responder turns the test mode off again, since Ask tests it before use.
void MyMessagBox::SetTestResponder(Responder responder)
{
    g_responder = std::move(responder);
}

int MyMessagBox::ShowMessage(int nKind, const QString& strText, const QString& strFirst, const QString& strSecond)
{
    MyMessagBox* box = GetInstance();
    if (box->m_bAsking) {
        // Refilling the open box would lose the first question's answer.
        MyMessagBox other(nullptr);
        // GetInstance fills these two only for the shared box; without them SetMessage would leave
        // the temporary box unplaced.
        other.pMainFrame = box->pMainFrame;
        other.nScreenWidth = box->nScreenWidth;
        return other.Ask(nKind, strText, strFirst, strSecond);
    }
    return box->Ask(nKind, strText, strFirst, strSecond);
}

int MyMessagBox::Ask(int nKind, const QString& strText, const QString& strFirst, const QString& strSecond)
{
    SetMessage(nKind, strText, strFirst, strSecond);
    // Every question opens with the first button as its default and the
    // keyboard on it: the box is shared, and a button clicked or tabbed to
    // in an earlier question kept the focus, and with it Enter.
    m_pBtnOK->setDefault(true);
    m_pBtnOK->setFocus(Qt::OtherFocusReason);
    // The responder gets the box filled and focused but not shown, so it can read the texts or
    // click a button.
    if (g_responder)
        return g_responder(this);
    // exec runs an event loop in which DestroyInstance may delete this box. The guard then turns
    // null and the member is left alone; the result is a local and can still be returned.
    QPointer<MyMessagBox> guard(this);
    m_bAsking = true;
    const int nResult = exec();
    if (guard)
        m_bAsking = false;
    return nResult;
}

void MyMessagBox::SetMessage(int nKind, const QString& strText, const QString& strFirst, const QString& strSecond)
{
    m_pLabel->setText(strText);
    // The labels are set anew for each question because the shared box still carries those of the
    // last one. Kinds other than MSGBOX_YES_NO start from "OK" and "Cancel", and a non-empty
    // caller text then replaces its label.
    if (nKind == MSGBOX_YES_NO) {
        m_pBtnOK->setText(tr("Yes"));
        m_pBtnCancel->setText(tr("No"));
    } else {
        m_pBtnOK->setText(tr("OK"));
        m_pBtnCancel->setText(tr("Cancel"));
    }
    if (!strFirst.isEmpty()) {
        m_pBtnOK->setText(strFirst);
        m_pBtnOK->setToolTip(strFirst);
    }
    if (!strSecond.isEmpty()) {
        m_pBtnCancel->setText(strSecond);
        m_pBtnCancel->setToolTip(strSecond);
    }
    // Set both ways, so a question after a single "OK" gets its second button back.
    m_pBtnCancel->setVisible(nKind != MSGBOX_OK);

    if (pMainFrame) {
        QScreen* screen = pMainFrame->screen();
        if (screen) {
            // The new text may have changed the size hint. Activating the layout applies it now,
            // so that size() below is the size the box will have and the centring is right.
            if (layout())
                layout()->activate();
            move(CalcPos(screen->availableGeometry(), QCursor::pos().x(), nScreenWidth, size()));
        }
    }
}

// With an area of 1920 x 1040 at 0,0, a main screen width of 1920 and a box of 317 x 171, y is
// (1040 - 171) / 2 = 434. A pointer at 500 gives x = (1920 - 317) / 2 = 801; a pointer at 2500
// gives x = 1920 + (1919 - 316) / 2 = 2721.
QPoint MyMessagBox::CalcPos(const QRect& rcArea, int nPointerX, int nScreenWidth, const QSize& szBox)
{
    const int y = rcArea.top() + (rcArea.height() - szBox.height()) / 2;
    // A pointer exactly at nScreenWidth still counts as on the main screen. An area that does not
    // start at 0 is centred in directly, wherever the pointer is.
    if (nScreenWidth >= nPointerX || rcArea.left() != 0)
        return QPoint(rcArea.left() + (rcArea.width() - szBox.width()) / 2, y);
    // The pointer is right of a main screen that starts at 0.
    return QPoint(nScreenWidth + (rcArea.right() - (szBox.width() - 1)) / 2, y);
}

void MyMessagBox::on_btnOK_clicked()
{
    done(1);
}

void MyMessagBox::on_btnCancel_clicked()
{
    done(0);
}

// QDialog sends Escape here, and its own version would end with 0, the value of the second button.
// Ending with 2 keeps the two apart.
void MyMessagBox::reject()
{
    done(2);
}

void MyMessagBox::slotCloseWgt()
{
    emit finished(2);
}

void MyMessagBox::mousePressEvent(QMouseEvent* event)
{
    m_ptPress = event->pos();
    QWidget::mousePressEvent(event);
}

void MyMessagBox::mouseMoveEvent(QMouseEvent* event)
{
    // Positions are relative to the box: pressed at (100, 10) and now at (130, 15), it moves by
    // (30, 5). The pointer is then over (100, 10) again, so m_ptPress stays valid for the whole
    // drag.
    if (event->buttons() & Qt::LeftButton)
        move(pos() + (event->pos() - m_ptPress));
    QWidget::mouseMoveEvent(event);
}
