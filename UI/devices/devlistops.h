#pragma once
// Operations the encoding and access-control device lists share: editing one
// device or the login of several, choosing the devices a time sync may
// reach, and saying how a delete or add task went.

#include "ServiceManager.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QList>

class DevSearchForm;
class QWidget;
class TaskThread;

class DevListOps
{
    Q_DECLARE_TR_FUNCTIONS(DevListOps)
public:
    // The whole device in the edit dialog; a refusal is said.
    static void EditOne(QWidget* pParent, const CDeviceBean& oDev, bool bAccess);
    // The login of every listed device among the ids, from the last login of
    // the kind; refusals are counted and said with the first reason.
    static void EditLogins(QWidget* pParent, const QList<DEV_ID>& listIds, const QList<CDeviceBean>& listDev, bool bAccess);
    // The ids whose device is on line and whose rights allow a time sync.
    static QList<DEV_ID> TimeSyncable(const QList<DEV_ID>& listIds);
    // After a task of a list: a failure is said; a delete refreshes the
    // discovery panel's marks.
    static void ReportTask(TaskThread* pThread, DevSearchForm* pSearch);
};
