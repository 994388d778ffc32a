#pragma once
// SIGTERM, SIGINT and SIGHUP stay blocked in every thread; this watcher reads
// them from a signalfd on the GUI thread, so a termination ends the client
// through its normal exit path (and the session is saved) instead of killing it.

#include <QtCore/QObject>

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
