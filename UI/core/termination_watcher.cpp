/*
 * Receives termination signals through a descriptor in the Qt event loop, so the reaction runs as
 * ordinary code rather than in a signal handler. The watcher only emits a signal;
 * LeaveFromMainLoop separately unwinds nested event loops before running a callback.
 */
#include "termination_watcher.h"

#include "syslog.h"

#include <QtCore/QSocketNotifier>
#include <QtCore/QThread>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>

#include <csignal>
#include <sys/signalfd.h>
#include <unistd.h>

TerminationWatcher::TerminationWatcher(QObject* parent) : QObject(parent)
{
    // The mask is per thread and inherited by threads started later; one started earlier with
    // these signals unblocked could still take them.
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGTERM);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGHUP);
    // The signals must stay blocked for the descriptor to receive them.
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
    m_fd = signalfd(-1, &set, SFD_NONBLOCK | SFD_CLOEXEC);
    if (m_fd < 0) {
        SYS_LOG(LOG_LEVEL_FAILED, QStringLiteral("Termination signals cannot be watched"));
        return;
    }
    m_pNotifier = new QSocketNotifier(m_fd, QSocketNotifier::Read, this);
    connect(m_pNotifier, &QSocketNotifier::activated, this, &TerminationWatcher::OnSignalReady);
}

TerminationWatcher::~TerminationWatcher()
{
    if (m_fd >= 0)
        close(m_fd);
}

void TerminationWatcher::OnSignalReady()
{
    signalfd_siginfo info;
    // Drains all pending signals; the non-blocking read fails once none is left.
    while (read(m_fd, &info, sizeof(info)) == static_cast<ssize_t>(sizeof(info))) {
        SYS_LOG(LOG_LEVEL_INFO, QStringLiteral("Termination signal [%1]: closing").arg(info.ssi_signo));
        emit terminationRequested(static_cast<int>(info.ssi_signo));
    }
}

namespace {

void LeaveAfter(const std::function<void()>& fnLeave, int nTries)
{
    constexpr int kTries = 100;
    constexpr int kStepMs = 20;
    // Level 1 is the outermost loop. After 100 steps of 20 ms, about two seconds, the callback
    // runs even if a window refused to close.
    if (QThread::currentThread()->loopLevel() <= 1 || nTries >= kTries) {
        fnLeave();
        return;
    }
    if (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    else if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
        modal->reject();
    else if (QWidget* other = QApplication::activeModalWidget())
        other->close();
    // One window per step: its nested loop can return only after control goes back to it.
    QTimer::singleShot(kStepMs, qApp, [fnLeave, nTries] { LeaveAfter(fnLeave, nTries + 1); });
}

} // namespace

void LeaveFromMainLoop(const std::function<void()>& fnLeave)
{
    LeaveAfter(fnLeave, 0);
}
