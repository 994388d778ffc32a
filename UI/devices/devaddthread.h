#pragma once
// Adds a list of devices to one group of the service in the background, one
// after the other, never more than the number that may still be added.

#include "framework/waitingdlg.h"

#include "beans/Device.h"

#include <QtCore/QList>

#include <atomic>

class DevAddThread : public TaskThread
{
    Q_OBJECT
public:
    DevAddThread(const QList<CDeviceBean>& listDev, ORG_ID lGroupId, int nRemaining);

    // After the run: devices the service refused, and those added.
    int FailedCount() const { return m_nFailed.load(); }
    int AddedCount() const { return m_nAdded.load(); }
    // The service's answer to the first refused device (0 when none was).
    int FirstError() const { return m_nFirstError.load(); }

protected:
    int RunTask() override;

private:
    QList<CDeviceBean> m_listDev;
    ORG_ID m_lGroupId = -1;
    int m_nRemaining = 0;
    std::atomic<int> m_nFailed{0};
    std::atomic<int> m_nAdded{0};
    std::atomic<int> m_nFirstError{0};
};
