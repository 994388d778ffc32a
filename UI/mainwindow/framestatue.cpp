/*
 * Builds the bottom bar and keeps its download area in step with the task window. That window's
 * signals drive three slots: one swaps the task button for an animated picture and a progress
 * strip, the others fill in count and speed. Both windows are opened and closed through
 * ToggleWindow, from a button click or, for the picture, from the event filter; OnShowTask opens
 * the task window without ever closing it. Opening either one emits hide_frame_pop. A theme switch
 * rebuilds the animation, as its file name comes from the style table.
 */
#include "framestatue.h"

#include "windowkeys.h"

#include "widgets/pop_info.h"
#include "core/accessible_names.h"
#include "widgets/focusoutline.h"
#include "core/style_sheet.h"
#include "core/svc.h"
#include "download/multidownloadwindow.h"
#include "download/taskwindow.h"
#include "widgets/custombtn.h"

#include "SvcEvents.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QMovie>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QStyle>
#include <QtWidgets/QVBoxLayout>

#include <memory>

namespace {
} // namespace

FrameStatue::FrameStatue(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrameStatue"));
    setAttribute(Qt::WA_StyledBackground);
    resize(860, 35);
    setMinimumHeight(33);
    setMaximumHeight(35);
    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("formStatueFrame"));
    frame->setFrameShape(QFrame::NoFrame);
    outer->addWidget(frame);
    auto* row = new QHBoxLayout(frame);
    row->setContentsMargins(0, 1, 15, 0);
    row->setSpacing(0);

    m_pAlarmBtn = new CustomBtn(frame);
    m_pAlarmBtn->setObjectName(QStringLiteral("alarmBtn"));
    m_pAlarmPageBtn = new CustomBtn(frame);
    m_pAlarmPageBtn->setObjectName(QStringLiteral("btnAlarmPage"));
    m_pMultiDownBtn = new CustomBtn(frame);
    m_pMultiDownBtn->setObjectName(QStringLiteral("multiDownBtn"));
    m_pDownloading = new QLabel(frame);
    m_pDownloading->setObjectName(QStringLiteral("lblDownloading"));
    m_pTaskBtn = new CustomBtn(frame);
    m_pTaskBtn->setObjectName(QStringLiteral("downBtn"));
    // The order of this list is the order from left to right. The casts give the braced list one
    // element type, which the loop needs; the buttons and the label have different classes.
    for (QWidget* w : {static_cast<QWidget*>(m_pAlarmBtn), static_cast<QWidget*>(m_pAlarmPageBtn),
                       static_cast<QWidget*>(m_pMultiDownBtn), static_cast<QWidget*>(m_pDownloading),
                       static_cast<QWidget*>(m_pTaskBtn)})
        row->addWidget(w);
    // Reached by Tab and F6; a click leaves the keyboard in the page.
    for (CustomBtn* btn : {m_pAlarmBtn, m_pAlarmPageBtn, m_pMultiDownBtn, m_pTaskBtn})
        btn->setFocusPolicy(Qt::TabFocus);

    m_pProgressStrip = new QWidget(frame);
    m_pProgressStrip->setObjectName(QStringLiteral("tab_DownStatus"));
    auto* strip = new QHBoxLayout(m_pProgressStrip);
    strip->setSpacing(3);
    strip->setContentsMargins(0, 0, 10, 0);
    m_pProgressLabel = new QLabel(m_pProgressStrip);
    m_pProgressLabel->setObjectName(QStringLiteral("labelDownProgress"));
    m_pProgressLabel->setTextFormat(Qt::PlainText);
    m_pProgressLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_pProgressBar = new QProgressBar(m_pProgressStrip);
    m_pProgressBar->setObjectName(QStringLiteral("progressBar"));
    m_pProgressBar->setFixedSize(105, 15);
    m_pProgressBar->setValue(0);
    m_pSpeed = new QLabel(m_pProgressStrip);
    m_pSpeed->setObjectName(QStringLiteral("labelDownSpeed"));
    m_pSpeed->setAlignment(Qt::AlignCenter);
    strip->addWidget(m_pProgressLabel);
    strip->addWidget(m_pProgressBar);
    strip->addWidget(m_pSpeed);
    strip->addStretch();
    row->addWidget(m_pProgressStrip);
    row->addStretch();
    auto* userRow = new QHBoxLayout;
    userRow->setSpacing(5);
    m_pUser = new QLabel(QStringLiteral("Admin"), frame);
    m_pUser->setTextFormat(Qt::PlainText); // a user name
    m_pUser->setObjectName(QStringLiteral("user"));
    userRow->addWidget(m_pUser);
    row->addLayout(userRow);

    m_pTaskWindow = new TaskWindow(this);
    m_pDownloadWindow = new MultiDownloadWindow(this);
    m_pTaskWindow->hide();
    m_pDownloadWindow->hide();
    m_pDownloading->hide();
    // A QLabel has no clicked signal, so its presses and keys are caught in eventFilter.
    m_pDownloading->installEventFilter(this);
    // While downloads run the animation stands in for the task button: it
    // opens the task window the same way and says so.
    m_pDownloading->setToolTip(WindowKeys::RegionTip(tr("Task Management")));
    m_pDownloading->setCursor(Qt::PointingHandCursor);
    // And by keys, in the task button's place.
    m_pDownloading->setFocusPolicy(Qt::TabFocus);
    m_pDownloading->setAccessibleName(tr("Task Management"));
    AccessibleNames::SetRole(m_pDownloading, QAccessible::Button);
    FocusOutline::Attach(m_pDownloading, m_pDownloading);
    m_pProgressLabel->setText(tr("Download Progress:"));
    m_pSpeed->setText(QStringLiteral("0.00kbps"));
    m_pProgressStrip->hide();
    BuildMovie();
    UpdateUserName();

    // From here on the widgets answer to these names, in findChild as in style sheet selectors;
    // the ones given at creation no longer match.
    frame->setObjectName(QStringLiteral("FrameStatus"));
    m_pAlarmBtn->setObjectName(QStringLiteral("FrameAlarm"));
    m_pAlarmPageBtn->setObjectName(QStringLiteral("FrameAlarmPage"));
    m_pMultiDownBtn->setObjectName(QStringLiteral("MultiDown"));
    m_pTaskBtn->setObjectName(QStringLiteral("FrameTask"));
    // With the window's keys, as the title bar's buttons.
    m_pAlarmBtn->setToolTip(WindowKeys::RegionTip(tr("Latest Alarm")));
    m_pAlarmPageBtn->setToolTip(WindowKeys::RegionTip(tr("Alarm Live View")));
    m_pMultiDownBtn->setToolTip(WindowKeys::RegionTip(tr("Recording Download")));
    m_pTaskBtn->setToolTip(WindowKeys::RegionTip(tr("Task Management")));

    connect(m_pTaskBtn, &QPushButton::clicked, this, &FrameStatue::showDownLoadWin_slot);
    connect(m_pMultiDownBtn, &QPushButton::clicked, this, &FrameStatue::showMultiDownLoadWin_slot);
    connect(PopInfo::GetInstance(), &PopInfo::show_task, this, &FrameStatue::OnShowTask);
    connect(m_pTaskWindow, &TaskWindow::update_status, this, &FrameStatue::OnUpdateDownloadStatus);
    connect(m_pTaskWindow, &TaskWindow::sigUpdateDownProgress, this, &FrameStatue::slotUpdateDownProgress);
    connect(m_pTaskWindow, &TaskWindow::sigUpdateDownSpeed, this, &FrameStatue::slotUpdateDownSpeed);
    ServiceEvents::Connect(this, {EVENT_GROUP_UI}, &FrameStatue::onEventReport);
}

FrameStatue::~FrameStatue()
{
    // The movie has no parent, so it must be freed here. The windows are children of this widget;
    // deleting them before the QWidget destructor runs takes them off its child list, so they are
    // not deleted twice.
    delete m_pMovie;
    delete m_pTaskWindow;
    delete m_pDownloadWindow;
}

void FrameStatue::UpdateUserName()
{
    CUserBean user;
    if (CServiceManager* svc = Svc())
        SvcCodeNotShown(svc->SessionQueryUserInfo(user), SvcWhy::Unasked);
    m_pUser->setText(QString::fromUtf8(user.strUserName.c_str()));
}

// Opens a hidden window and hides an open one. A minimised window does not count as hidden in Qt,
// so the first call hides it and the next one shows it again with the minimised state removed.
void FrameStatue::ToggleWindow(QWidget* pWindow)
{
    if (pWindow->isHidden()) {
        pWindow->show();
        pWindow->setWindowState((pWindow->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
        emit hide_frame_pop();
    } else {
        pWindow->hide();
    }
}

void FrameStatue::showDownLoadWin_slot() { ToggleWindow(m_pTaskWindow); }
void FrameStatue::showMultiDownLoadWin_slot() { ToggleWindow(m_pDownloadWindow); }

bool FrameStatue::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pDownloading && event->type() == QEvent::MouseButtonPress)
        ToggleWindow(m_pTaskWindow);
    if (watched == m_pDownloading && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
            ToggleWindow(m_pTaskWindow);
            // Swallowed, as the key has done its work; other keys, Tab among them, go on so that
            // the focus can move.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// The tab is chosen before the window appears. Unlike with the toggle, a window already open stays
// open and just changes its tab.
void FrameStatue::OnShowTask(int lTaskType)
{
    m_pTaskWindow->ShowTab(lTaskType);
    m_pTaskWindow->show();
    m_pTaskWindow->setWindowState((m_pTaskWindow->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    emit hide_frame_pop();
}

// Acts on changes alone: while downloads go on, the button is already hidden and nothing is
// touched. isHidden() is asked instead of isVisible(), because it looks at the widget's own hide
// state and not at whether the bar is on screen.
void FrameStatue::OnUpdateDownloadStatus()
{
    const bool active = m_pTaskWindow->HasActiveDownload();
    if (active && !m_pTaskBtn->isHidden()) {
        m_pTaskBtn->hide();
        m_pDownloading->show();
        m_pProgressStrip->show();
    } else if (!active && !m_pDownloading->isHidden()) {
        m_pTaskBtn->show();
        m_pDownloading->hide();
        m_pProgressStrip->hide();
    }
}

void FrameStatue::slotUpdateDownProgress(int nDone, int nTotal)
{
    // From half the total on, the text takes the colour meant for the filled bar: 4 of 8 gives 0.5
    // and high, 3 of 8 gives 0.375 and normal. A total of 0 is tested first, which avoids the
    // division, and counts as normal.
    const bool high = nTotal != 0 && static_cast<double>(nDone) / nTotal >= 0.5;
    const QColor colour(StyleSheet::GetInstance()->GetStyle(high ? STYLE_PROGRESS_TEXT_ON_BAR : STYLE_PROGRESS_TEXT));
    QPalette palette;
    palette.setBrush(QPalette::All, QPalette::Text, colour);
    m_pProgressBar->setPalette(palette);
    // The style sheet's text colour wins over the palette: it reads the same ratio.
    const QString state = high ? QStringLiteral("high") : QStringLiteral("normal");
    if (m_pProgressBar->property("state").toString() != state) {
        m_pProgressBar->setProperty("state", state);
        // Style sheet rules that select on a property are not looked at again when it changes; the
        // unpolish and polish pair forces that. The test above spares the work on updates that
        // leave the state alone.
        m_pProgressBar->style()->unpolish(m_pProgressBar);
        m_pProgressBar->style()->polish(m_pProgressBar);
    }
    m_pProgressBar->setFormat(QStringLiteral("%1/%2").arg(nDone).arg(nTotal));
    // Whole percent, cut and not rounded: 1 of 3 gives 33. A total of 0 shows a full bar.
    m_pProgressBar->setValue(nTotal != 0 ? nDone * 100 / nTotal : 100);
}

// The value is divided by 1000 for kbps, and once more above 1000: 500000 reads 500.00kbps,
// 1000000 still 1000.00kbps, and 2500000 becomes 2.50Mbps.
void FrameStatue::slotUpdateDownSpeed(int nSpeed)
{
    const float x = static_cast<float>(nSpeed) / 1000.0f;
    if (x <= 1000.0f)
        m_pSpeed->setText(QString::number(x, 'f', 2) + QStringLiteral("kbps"));
    else
        m_pSpeed->setText(QString::number(x / 1000.0f, 'f', 2) + QStringLiteral("Mbps"));
}

// Runs in the constructor and after a theme switch. The old movie is freed here because
// QLabel::setMovie does not take ownership, and start() is needed as a new movie does not play by
// itself.
void FrameStatue::BuildMovie()
{
    auto* movie = new QMovie(StyleSheet::GetInstance()->GetStyle(STYLE_PIC_DOWNLOADING));
    delete m_pMovie;
    m_pMovie = movie;
    m_pDownloading->setMovie(m_pMovie);
    m_pMovie->start();
}

void FrameStatue::onEventReport(const SvcEvent& ev)
{
    if (ev.Type() == SVC_EVENT_THEME_SWITCHED)
        BuildMovie();
}
