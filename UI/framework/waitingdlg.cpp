#include "waitingdlg.h"

#include "sessionwork.h"

#include "core/session_tag.h"
#include "core/style_sheet.h"
#include "core/syslog.h"
#include "core/screenplace.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QMovie>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

#include <atomic>

namespace {
const char kWaitingDlgSource[] = "UI/waitingdlg";
std::atomic<int> g_destroyWaitMs{20000};

// A task whose session ended while it ran answers nobody: its hook would show
// the next user what the last one asked for (or its 2022).
bool DropIfSessionEnded(const TaskThread* pThread)
{
    if (!pThread->SessionEnded())
        return false;
    SYS_LOG_AT(LOG_LEVEL_INFO, kWaitingDlgSource, __LINE__,
               QStringLiteral("Result of an ended session dropped [%1]").arg(QString::fromLatin1(pThread->metaObject()->className())));
    return true;
}

// The overlay over the whole of its host, made at its first use.
void CoverHost(WaitWidget*& pWait, QWidget* pHost, bool bSmallPicture)
{
    if (!pWait) {
        pWait = new WaitWidget(bSmallPicture);
        pWait->SetHost(pHost);
    }
    pWait->setGeometry(0, 0, pHost->width(), pHost->height());
    pWait->show();
    pWait->raise();
}
} // namespace

// ---------------------------------------------------------------- TaskThread

TaskThread::TaskThread() : QThread(nullptr), m_nSession(SessionWork::CurrentSession())
{
    SessionWork::Add(this, m_nSession);
}

TaskThread::~TaskThread()
{
    SessionWork::Remove(this);
}

bool TaskThread::SessionEnded() const
{
    return !SessionTag(m_nSession).Live();
}

void TaskThread::run()
{
    const SessionWork::Claim claim(m_nSession);
    result = RunTask();
}

// ---------------------------------------------------------------- WaitWidget

WaitWidget::WaitWidget(bool bSmall) : QWidget(nullptr), m_bSmall(bSmall)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFocusPolicy(Qt::NoFocus);
    setContentsMargins(0, 0, 0, 0);
    m_pLabel = new QLabel(this);
    m_pLabel->setContentsMargins(0, 0, 0, 0);
    const QString file = bSmall ? QStringLiteral(":/piccommon/gif/loading_s.gif") : StyleSheet::GetInstance()->GetStyle(STYLE_PIC_LOADING);
    // The animation runs only while the overlay shows: a hidden one would
    // decode frames for nothing, and starting it here slowed every dialog
    // that keeps an overlay ready (the login dialog among them).
    m_pMovie = new QMovie(file);
    m_pLabel->setMovie(m_pMovie);
    hide();
}

WaitWidget::~WaitWidget()
{
    if (m_pHost)
        m_pHost->removeEventFilter(this);
    m_pLabel->setMovie(nullptr);
    delete m_pMovie;
}

void WaitWidget::SetHost(QWidget* pHost)
{
    setParent(pHost);
    m_pHost = pHost;
    if (pHost)
        pHost->installEventFilter(this);
}

void WaitWidget::PlaceLabel()
{
    const int half = m_bSmall ? 30 : 50;
    m_pLabel->move(width() / 2 - half, height() / 2 - half);
}

void WaitWidget::showEvent(QShowEvent* event)
{
    if (m_pMovie->state() == QMovie::NotRunning)
        m_pMovie->start();
    m_pLabel->adjustSize();
    PlaceLabel();
    QWidget::showEvent(event);
}

void WaitWidget::hideEvent(QHideEvent* event)
{
    m_pMovie->stop();
    QWidget::hideEvent(event);
}

void WaitWidget::keyPressEvent(QKeyEvent* event)
{
    // Keys go on to the host.
    event->ignore();
}

void WaitWidget::mousePressEvent(QMouseEvent* event)
{
    // Presses stop here and never reach what the overlay covers.
    event->accept();
}

void WaitWidget::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0, 0, 0, 150));
}

bool WaitWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pHost && isVisible()) {
        // A covered window cannot be closed while its task runs, except by
        // its session's end, which stops the task.
        if (event->type() == QEvent::Close && !SessionWork::Ending()) {
            event->ignore();
            return true;
        }
        if (event->type() == QEvent::Resize) {
            setGeometry(0, 0, m_pHost->width(), m_pHost->height());
            PlaceLabel();
        }
    }
    return QWidget::eventFilter(watched, event);
}

// ----------------------------------------------------------------- Celebrate

Celebrate::Celebrate() : WaitWidget(false)
{
    m_pLabel->setMovie(nullptr);
    delete m_pMovie;
    m_pMovie = new QMovie(QStringLiteral(":/piccommon/gif/celebrate.gif"));
    m_pLabel->setMovie(m_pMovie);
    hide();
}

void Celebrate::showEvent(QShowEvent* event)
{
    m_pLabel->adjustSize();
    m_pLabel->move(0, 0);
    m_pMovie->stop();
    m_pMovie->start();
    QWidget::showEvent(event);
}

void Celebrate::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    hide();
}

// ------------------------------------------------------------ WaitTaskWidget

WaitTaskWidget::WaitTaskWidget(QWidget* parent, bool bCoverAll, bool bSmallPicture)
    : QWidget(parent), m_bCoverAll(bCoverAll), m_bSmallPicture(bSmallPicture)
{
}

WaitTaskWidget::~WaitTaskWidget()
{
    if (m_pRunning) {
        // Nobody hears the rest of a task whose runner goes.
        m_pRunning->requestInterruption();
        if (!m_pRunning->wait(g_destroyWaitMs.load())) {
            // A running QThread must not be destroyed: it finishes on its own
            // and deletes itself; this runner no longer hears of it.
            TaskThread* pThread = m_pRunning;
            m_pRunning = nullptr;
            disconnect(pThread, &QThread::finished, this, nullptr);
            connect(pThread, &QThread::finished, pThread, &QObject::deleteLater);
            if (pThread->isFinished())
                pThread->deleteLater();
            SYS_LOG(LOG_LEVEL_FAILED, QStringLiteral("Task still running at destruction, left to finish [%1]")
                                          .arg(QString::fromLatin1(pThread->metaObject()->className())));
        }
        // The derived parts are gone: only the base hook (empty) can run.
        EndTask();
    }
    delete m_pWait;
    m_pWait = nullptr;
}

void WaitTaskWidget::SetDestroyWaitMs(int nMs)
{
    g_destroyWaitMs = nMs;
}

bool WaitTaskWidget::StartTask(TaskThread* pThread)
{
    if (!pThread) {
        SYS_LOG_AT(LOG_LEVEL_FAILED, kWaitingDlgSource, 134, QStringLiteral("pThread is null"));
        return false;
    }
    if (m_pRunning) {
        SYS_LOG(LOG_LEVEL_INVALID, QStringLiteral("Task refused, another task is running [%1]")
                                       .arg(QString::fromLatin1(pThread->metaObject()->className())));
        delete pThread;
        return false;
    }
    if (m_bCoverAll) {
        const QWidgetList windows = QApplication::topLevelWidgets();
        for (QWidget* w : windows) {
            if (!w->isWindow() || w->isHidden())
                continue;
            if (auto* runner = qobject_cast<WaitTaskWidget*>(w)) {
                m_listCovered.append(runner);
                runner->ShowWait(true);
            }
        }
    } else {
        CoverHost(m_pWait, this, m_bSmallPicture);
    }
    m_pRunning = pThread;
    connect(pThread, &QThread::finished, this, QOverload<>::of(&WaitTaskWidget::OnTaskFinished));
    pThread->start(QThread::InheritPriority);
    return true;
}

void WaitTaskWidget::ShowWait(bool bShow)
{
    if (bShow) {
        CoverHost(m_pWait, this, false);
    } else if (m_pWait) {
        m_pWait->hide();
    }
}

void WaitTaskWidget::OnTaskFinished()
{
    EndTask();
}

void WaitTaskWidget::EndTask()
{
    if (m_bCoverAll) {
        const QList<QPointer<QWidget>> covered = m_listCovered;
        m_listCovered.clear();
        for (const QPointer<QWidget>& w : covered) {
            if (!w || !w->isWindow())
                continue;
            if (auto* runner = qobject_cast<WaitTaskWidget*>(w.data()))
                runner->ShowWait(false);
        }
    } else if (m_pWait) {
        m_pWait->hide();
    }
    if (m_pRunning) {
        TaskThread* pThread = m_pRunning;
        if (!DropIfSessionEnded(pThread))
            OnTaskFinished(pThread->result, pThread);
        disconnect(pThread, &QThread::finished, this, nullptr);
        delete pThread;
        m_pRunning = nullptr;
    }
}

void WaitTaskWidget::OnTaskFinished(int nResult, TaskThread* pThread)
{
    Q_UNUSED(nResult);
    Q_UNUSED(pThread);
}

// ------------------------------------------------------------ WaitTaskDialog

WaitTaskDialog::WaitTaskDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("DialogBK"));
    setContentsMargins(1, 1, 1, 1);
    // The overlay is made by the first task: most dialogs (the login dialog
    // at start-up among them) are shown long before one runs, if ever.
}

WaitTaskDialog::~WaitTaskDialog()
{
    if (m_pRunning) {
        // Asked to stop before its next item, then joined: a dialog that goes
        // (a session's end, a termination) does not wait for the whole batch.
        m_pRunning->requestInterruption();
        m_pRunning->wait();
        delete m_pRunning;
        m_pRunning = nullptr;
    }
    delete m_pWait;
    m_pWait = nullptr;
}

bool WaitTaskDialog::StartTask(TaskThread* pThread)
{
    if (!pThread) {
        SYS_LOG_AT(LOG_LEVEL_FAILED, kWaitingDlgSource, 279, QStringLiteral("pThread is null"));
        return false;
    }
    if (m_pRunning) {
        SYS_LOG(LOG_LEVEL_INVALID, QStringLiteral("Task refused, another task is running [%1]")
                                       .arg(QString::fromLatin1(pThread->metaObject()->className())));
        delete pThread;
        return false;
    }
    SetBusy(true);
    m_pRunning = pThread;
    connect(pThread, &QThread::finished, this, QOverload<>::of(&WaitTaskDialog::OnTaskFinished));
    pThread->start(QThread::InheritPriority);
    return true;
}

void WaitTaskDialog::OnTaskFinished()
{
    if (m_pWait)
        m_pWait->hide();
    if (m_pRunning) {
        TaskThread* pThread = m_pRunning;
        if (!DropIfSessionEnded(pThread))
            OnTaskFinished(pThread->result, pThread);
        disconnect(pThread, &QThread::finished, this, nullptr);
        delete pThread;
        m_pRunning = nullptr;
    }
}

void WaitTaskDialog::SetBusy(bool bBusy)
{
    if (!bBusy) {
        if (m_pWait)
            m_pWait->hide();
        return;
    }
    CoverHost(m_pWait, this, false);
}

void WaitTaskDialog::OnTaskFinished(int nResult, TaskThread* pThread)
{
    Q_UNUSED(nResult);
    Q_UNUSED(pThread);
}

void WaitTaskDialog::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRect(1, 1, width() - 2, height() - 2);
    painter.fillPath(path, StyleSheet::GetInstance()->GetColor(STYLE_DIALOG_BACKGROUND));
}

void WaitTaskDialog::showEvent(QShowEvent* event)
{
    // A dialog nobody placed opens over the middle of the window it belongs
    // to (of the screen when it has none), as every Qt dialog does; a window
    // manager would put it in the screen's corner.
    QDialog::showEvent(event);
    // Whole on its screen, its buttons within reach.
    ScreenPlace::KeepOnScreen(this);
}
