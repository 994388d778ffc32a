#pragma once
// SIGTERM, SIGINT and SIGHUP stay blocked in every thread; this watcher reads
// them from a signalfd on the GUI thread, so a termination ends the client
// through its normal exit path (and the session is saved) instead of killing it.

#include <QtCore/QObject>

#include <functional>

class QSocketNotifier;

class TerminationWatcher : public QObject
{
    Q_OBJECT
public:
    explicit TerminationWatcher(QObject* parent = nullptr);
    ~TerminationWatcher() override;

    bool IsActive() const { return m_fd >= 0; }

signals:
    void terminationRequested(int nSignal);

private slots:
    void OnSignalReady();

private:
    int m_fd = -1;
    QSocketNotifier* m_pNotifier = nullptr;
};

// Runs fnLeave from the main loop (level 1). A signal is read by whatever
// loop runs: under a dialog, a menu or a page's wait, the pages would go
// down beneath that loop's caller, which then returns into a page that is
// gone (and the client dies without its logout). The pop-up or modal
// dialog on top is closed until the nested loops have ended, for at most
// two seconds; then fnLeave runs in any case.
void LeaveFromMainLoop(const std::function<void()>& fnLeave);
