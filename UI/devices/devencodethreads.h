#pragma once
// The long operations of the encoding-device list: synchronising device
// clocks with this computer, and deleting devices behind the busy overlay.

#include "framework/waitingdlg.h"

#include "SvcTypes.h"

#include <QtCore/QList>
#include <QtCore/QThread>

#include <atomic>

// Reused for every time sync of its page; asked to stop between devices.
class TimeSyncThread : public QThread
{
    Q_OBJECT
public:
    TimeSyncThread() : QThread(nullptr) {}
    ~TimeSyncThread() override;

    // Only while the thread is not running. The run then belongs to the
    // session open now, whose end stops it (framework/sessionwork.h).
    void SetDeviceList(const QList<DEV_ID>& listDevId);
    void Stop() { m_bStop.store(true); }
    // The last run was stopped before its last device.
    bool Stopped() const { return m_bStop.load(); }
    // Devices whose clock the service did not set in the last run.
    int FailedCount() const { return m_nFailed.load(); }

protected:
    void run() override;

private:
    QList<DEV_ID> m_listDevId;
    std::atomic<bool> m_bStop{false};
    std::atomic<int> m_nFailed{0};
    long long m_nSession = 0;
};

class DevDeleteThread : public TaskThread
{
    Q_OBJECT
public:
    explicit DevDeleteThread(const QList<DEV_ID>& listDevId) : m_listDevId(listDevId) {}

    // The service's answer, after the run.
    int Code() const { return m_nCode.load(); }

protected:
    int RunTask() override;

private:
    QList<DEV_ID> m_listDevId;
    std::atomic<int> m_nCode{0};
};
