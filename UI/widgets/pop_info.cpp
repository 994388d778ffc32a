/*
 * Queues short messages and shows them one after another in a small window at the bottom right of
 * the main frame's screen. ShowMsg appends a message; if the window is hidden it also picks the
 * layout, places and shows the window and starts the timer. OnTimeout takes the next message from
 * m_listMsg on each tick, and hides the window when none is left. Messages other than face snaps
 * are announced through already_show_msg, whether they were shown or still queued when the user
 * closed the window.
 */
#include "pop_info.h"

#include "core/notice.h"
#include "core/syslog.h"
#include "core/txterrcode.h"
#include "widgets/facesnapinfowdt.h"
#include "widgets/custombtn.h"
#include "widgets/customheightlabel.h"

#include "CommonUtil.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QTime>
#include <QtCore/QTimer>
#include <QtGui/QCursor>
#include <QtGui/QFontMetrics>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QVBoxLayout>

namespace {
PopInfo* g_instance = nullptr;
// Time between two messages. With three queued, they appear at 0, 3 and 6 seconds and the window
// goes at 9, so the last one gets its full time too.
const int kShowMs = 3000;

// Has the signature SetNoticeSink expects. The first note creates the window, so a QApplication
// must exist by then.
void ShowOnPopInfo(MessageKind eKind, const QString& strText)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(eKind, strText));
}
// Notes from core code reach this window from the moment the library loads.
[[maybe_unused]] const bool g_sinkInstalled = (SetNoticeSink(&ShowOnPopInfo), true);
} // namespace

// Text and time are fixed when the message is made, not when it is shown: one that waited in the
// queue still carries the time it arrived. The text is cut with an ellipsis at 720 pixels,
// measured in the application font.
PopMsg::PopMsg(int type, const QString& text, const QString& path, int taskType, const QString& file,
               const CFaceRecordLogInfo& face)
    : nType(type),
      strText(QFontMetrics(QApplication::font()).elidedText(text, Qt::ElideRight, 720)),
      strTime(QTime::currentTime().toString(QStringLiteral("hh:mm:ss"))),
      strPath(path),
      nTaskType(taskType),
      strFile(file),
      faceInfo(face)
{
}

PopInfo* PopInfo::GetInstance()
{
    if (!g_instance)
        g_instance = new PopInfo;
    return g_instance;
}

// Clears the pointer before deleting, so that code reached from the destructor is not handed the
// dying window. A later GetInstance makes a new one.
void PopInfo::DestroyInstance()
{
    PopInfo* pop = g_instance;
    g_instance = nullptr;
    delete pop;
}

PopInfo::PopInfo() : QDialog(nullptr)
{
    setObjectName(QStringLiteral("PopInfo"));
    // Bypassing the window manager means nobody else places the window; ShowMsg has to move it
    // itself.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::BypassWindowManagerHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setModal(false);
    resize(324, 190);

    auto* outer = new QGridLayout(this);
    outer->setHorizontalSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    m_pBody = new QFrame(this);
    m_pBody->setObjectName(QStringLiteral("InfoBody"));
    m_pBody->setMinimumSize(324, 171);
    outer->addWidget(m_pBody, 0, 0);

    m_pBodyGrid = new QGridLayout(m_pBody);
    m_pBodyGrid->setVerticalSpacing(0);
    m_pBodyGrid->setContentsMargins(0, 0, 0, 0);

    // Row 0: the title with the close button.
    auto* titleFrame = new QFrame(m_pBody);
    titleFrame->setObjectName(QStringLiteral("TitleFrame"));
    auto* titleRow = new QHBoxLayout(titleFrame);
    titleRow->setContentsMargins(0, 0, 0, 0);
    titleRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto* btnClose = new QPushButton(titleFrame);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    titleRow->addWidget(btnClose);
    m_pBodyGrid->addWidget(titleFrame, 0, 0);

    // Row 1: the content of types 0 to 3, and the face card beside it.
    auto* contentRow = new QHBoxLayout;
    contentRow->setContentsMargins(0, 0, 0, 0);
    m_pNormalFrame = new QFrame(m_pBody);
    m_pNormalFrame->setObjectName(QStringLiteral("NormalFrame"));
    // Within the 327 px window less the body's margins of 9.
    m_pNormalFrame->setMinimumSize(309, 91);
    m_pNormalFrame->setMaximumHeight(150);
    auto* normalRow = new QHBoxLayout(m_pNormalFrame);
    normalRow->setContentsMargins(0, 0, 0, 0);
    auto* iconColumn = new QVBoxLayout;
    iconColumn->setContentsMargins(5, 0, 0, 0);
    m_pIcon = new QPushButton(m_pNormalFrame);
    m_pIcon->setObjectName(QStringLiteral("icon"));
    m_pIcon->setFixedSize(40, 40);
    iconColumn->addWidget(m_pIcon);
    iconColumn->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Expanding));
    normalRow->addLayout(iconColumn);
    auto* textColumn = new QVBoxLayout;
    textColumn->setContentsMargins(10, 0, 10, 0);
    textColumn->setSpacing(0);
    m_pTime = new QLabel(m_pNormalFrame);
    m_pTime->setObjectName(QStringLiteral("time"));
    textColumn->addWidget(m_pTime);
    m_pText = new CustomHeightLabel(m_pNormalFrame);
    m_pText->setObjectName(QStringLiteral("Infolabel"));
    m_pText->setFixedHeight(70);
    m_pText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_pText->setWordWrap(true);
    textColumn->addWidget(m_pText);
    m_pBtnOpen = new CustomLinkBtn(m_pNormalFrame);
    m_pBtnOpen->setObjectName(QStringLiteral("btnOpen"));
    m_pBtnOpen->setCursor(Qt::PointingHandCursor);
    textColumn->addWidget(m_pBtnOpen, 0, Qt::AlignRight);
    normalRow->addLayout(textColumn, 1);
    contentRow->addWidget(m_pNormalFrame);
    m_pFace = new FaceSnapInfoWdt(m_pBody);
    m_pFace->setObjectName(QStringLiteral("widgetFace"));
    m_pFace->hide();
    contentRow->addWidget(m_pFace);
    m_pBodyGrid->addLayout(contentRow, 1, 0);

    // Row 2: History and Next.
    m_pStatusFrame = new QFrame(m_pBody);
    m_pStatusFrame->setObjectName(QStringLiteral("StatusFrame"));
    auto* statusRow = new QHBoxLayout(m_pStatusFrame);
    statusRow->setSpacing(5);
    statusRow->setContentsMargins(0, 20, 8, 0);
    statusRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_pBtnHistory = new CustomMainBtn(m_pStatusFrame);
    m_pBtnHistory->setObjectName(QStringLiteral("btnHistory"));
    m_pBtnHistory->setMinimumSize(60, 25);
    statusRow->addWidget(m_pBtnHistory);
    m_pBtnNext = new CustomComBtn(m_pStatusFrame);
    m_pBtnNext->setObjectName(QStringLiteral("btnNext"));
    m_pBtnNext->setMinimumSize(60, 25);
    statusRow->addWidget(m_pBtnNext);
    m_pBodyGrid->addWidget(m_pStatusFrame, 2, 0);

    m_pBtnHistory->setText(tr("History"));
    m_pBtnNext->setText(tr("Next"));

    m_pTimer = new QTimer(this);
    m_pTimer->setInterval(kShowMs);
    connect(m_pTimer, &QTimer::timeout, this, &PopInfo::OnTimeout);
    // Connects the on_<name>_clicked slots by object name, so it must run after the buttons are
    // named and before the renaming below. The connections hold on to the objects, not the names,
    // and survive it.
    QMetaObject::connectSlotsByName(this);

    // The style sheet knows these by other names than the form.
    btnClose->setObjectName(QStringLiteral("ModuleClose"));
    m_pTime->setObjectName(QStringLiteral("Infolabel"));
    m_pBody->setObjectName(QStringLiteral("InfoBodyFrame"));
}

PopInfo::~PopInfo() = default;

void PopInfo::SetIntervalForTest(int nMs)
{
    m_pTimer->setInterval(nMs);
}

void PopInfo::ShowMsg(const PopMsg& msg)
{
    // Without the main frame there is no screen to place the window on; the message is dropped,
    // not queued.
    if (!pMainFrame) {
        SYS_LOG(LOG_LEVEL_FAILED, QStringLiteral("pMainFrame is null"));
        return;
    }
    // Appended even when it is shown at once: OnTimeout at the end takes it from the queue like
    // any other.
    m_listMsg.append(msg);
    if (!isHidden()) {
        // Waits behind the queue; the running timer is left alone.
        m_pBtnNext->setEnabled(true);
        return;
    }

    // The layout is chosen by the message that opens the window.
    m_pFace->hide();
    m_pNormalFrame->show();
    m_pStatusFrame->show();
    setMinimumSize(327, 180);
    setMaximumSize(327, 190);
    m_pBody->setMinimumSize(324, 171);
    m_pBodyGrid->setContentsMargins(9, 9, 9, 9);
    // A face snap gets a fixed size and the card alone, without text or buttons.
    if (msg.nType == MSG_KIND_FACE_SNAP) {
        setMinimumSize(267, 220);
        setMaximumSize(267, 220);
        m_pBody->setMinimumSize(267, 220);
        m_pFace->SetPaneType(10);
        m_pFace->SetRecord(msg.faceInfo, 4);
        m_pFace->show();
        m_pNormalFrame->hide();
        m_pStatusFrame->hide();
    }

    QScreen* screen = pMainFrame->screen();
    // The size limits set above already act on size(), so the corner is worked out for the layout
    // just chosen.
    if (screen)
        move(CalcPos(screen->availableGeometry(), QCursor::pos().x(), nScreenWidth, size()));

    show();
    // Started before the direct call below, which shows the first message now instead of after one
    // interval.
    m_pTimer->start();
    OnTimeout();
    // Paints at once, without waiting for the event loop to come round.
    repaint();
}

// Top left corner that puts the window in the bottom right of the area. QRect::right() and
// bottom() are the last pixels inside, hence the + 1: an area of 1920x1040 at 0, 0 and a window of
// 327x190 give 1919 - 327 + 1 = 1593 and 1039 - 190 + 1 = 850.
QPoint PopInfo::CalcPos(const QRect& rcArea, int nPointerX, int nScreenWidth, const QSize& szWindow)
{
    int right = rcArea.right();
    // Only an area starting at 0 is shifted; one that already starts further right has its own
    // offset. With the pointer at 2500 and a screen width of 1920, the x of 1593 becomes 3513.
    if (nPointerX > nScreenWidth && rcArea.left() == 0)
        right += nScreenWidth; // the screen to the right of the main one
    return QPoint(right - szWindow.width() + 1, rcArea.bottom() - szWindow.height() + 1);
}

// Shows the next message or, with an empty queue, hides the window and stops the timer. ShowMsg
// and the Next button call it directly as well.
void PopInfo::OnTimeout()
{
    if (m_listMsg.isEmpty()) {
        hide();
        m_pTimer->stop();
        return;
    }
    PopMsg msg = m_listMsg.takeFirst();
    // Texts come from outside (file and device names): shown as plain text.
    // A size keeps its unit on its line ("20 M.", "512 K.").
    static const QRegularExpression numberUnit(QStringLiteral("(\\d) ([KMGT]B?\\b)"));
    // The space between digit and unit becomes a non-breaking one, so word wrap cannot part them.
    // The unit must end the word: "3 Tasks" is left as it is. The replacement works on a copy, and
    // the message announced below keeps its plain space.
    m_pText->SetText(QString(msg.strText).replace(numberUnit, QStringLiteral("\\1\u00A0\\2")));
    m_pTime->setText(msg.strTime);
    // Next is enabled only while something waits; ShowMsg enables it again when a message joins
    // the queue.
    m_pBtnNext->setEnabled(!m_listMsg.isEmpty());
    if (msg.nType == MSG_KIND_ERROR)
        m_pIcon->setStyleSheet(QStringLiteral("QPushButton{background-image: url(:/piccommon/status/msg_alarm.png);border: 0px;}"));
    else
        m_pIcon->setStyleSheet(QStringLiteral("QPushButton{background-image: url(:/piccommon/status/msg_info.png);border: 0px;}"));
    if (msg.nType == MSG_KIND_FILE_READY || msg.nType == MSG_KIND_TASK) {
        m_pBtnOpen->setText(msg.nType == MSG_KIND_FILE_READY ? tr("Open Folder") : tr("View Task"));
        m_pBtnOpen->show();
        // Kept in members because the message itself is gone from the queue when the link is
        // clicked.
        m_strOpenPath = msg.strPath;
        m_strOpenFile = msg.strFile;
        m_nOpenTaskType = msg.nTaskType;
    } else {
        m_pBtnOpen->hide();
    }
    if (msg.nType != MSG_KIND_FACE_SNAP)
        emit already_show_msg(msg);
}

void PopInfo::on_btnHistory_clicked()
{
    emit show_history();
}

void PopInfo::on_btnNext_clicked()
{
    // Restarted first, so the next message gets a full interval. With an empty queue OnTimeout
    // then stops the timer again; in the reverse order it would go on running behind the hidden
    // window.
    m_pTimer->start();
    OnTimeout();
}

void PopInfo::on_btnClose_clicked()
{
    m_pTimer->stop();
    hide();
    // The queue is copied and emptied before the signals go out: a slot that calls ShowMsg then
    // adds to a fresh list and does not disturb this loop.
    const QList<PopMsg> queued = m_listMsg;
    m_listMsg.clear();
    for (PopMsg msg : queued) {
        if (msg.nType != MSG_KIND_FACE_SNAP)
            emit already_show_msg(msg);
    }
}

void PopInfo::on_btnOpen_clicked()
{
    // The path only decides which action is meant; the file is what gets selected. A task message
    // therefore has to come with an empty path.
    if (!m_strOpenPath.isEmpty())
        CCommonUtil::SelectAssignedFile(m_strOpenFile);
    else
        emit show_task(m_nOpenTaskType);
}

void PopInfo::ShowBatchResult(const std::list<CBatchTaskResult>& listResult, bool bShowSuccess)
{
    // An empty text is taken as success, which is reported only when the caller asks for it; a
    // text is shown as an error either way.
    const QString text = TxtErrCode::GetInstance()->GetBatchResultText(listResult);
    if (!text.isEmpty())
        ShowMsg(PopMsg(MSG_KIND_ERROR, text, QString(), -1, QString(), CFaceRecordLogInfo()));
    else if (bShowSuccess)
        ShowMsg(PopMsg(MSG_KIND_INFO, tr("Operation succeeded."), QString(), -1, QString(), CFaceRecordLogInfo()));
}
