#pragma once
// Operations the device lists share: finding the checked device, opening its
// configuration pages, editing one device or the login of several, choosing
// the devices a time sync may reach, and saying how a delete or add task went.

#include "beans/Device.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QList>

class DevSearchForm;
class QWidget;
class TaskThread;

class DevListOps
{
    Q_DECLARE_TR_FUNCTIONS(DevListOps)
public:
    // The list of one kind of device read afresh: the devices the service
    // still reads, in its order. The service's code; the list is empty when
    // the ids cannot be read.
    [[nodiscard]] static int ReadList(tagDeviceType eType, QList<CDeviceBean>& listDev);
    // A listed device read afresh after a change of its state; false when it
    // is not listed. One the service no longer reads keeps its entry until
    // the list is read again.
    static bool RefreshListed(QList<CDeviceBean>& listDev, DEV_ID lDevId);
    // The first listed device whose id is among the checked; nullptr for none.
    static const CDeviceBean* FirstChecked(const QList<CDeviceBean>& listDev, const QList<DEV_ID>& listChecked);
    // "Edit" on a list with devices checked: the whole device when one is
    // checked (EditOne), the logins when several are (EditLogins).
    static void EditChecked(QWidget* pParent, const QList<DEV_ID>& listChecked, const QList<CDeviceBean>& listDev,
                            bool bAccess);
    // The device's own configuration pages; nothing for no device, and a
    // refusal is said.
    static void RemoteConfig(const CDeviceBean* pDev);
    // The whole device in the edit dialog; a refusal is said.
    static void EditOne(QWidget* pParent, const CDeviceBean& oDev, bool bAccess);
    // The login of every listed device among the ids, from the last login of
    // the kind; refusals are counted and said with the first reason.
    static void EditLogins(QWidget* pParent, const QList<DEV_ID>& listIds, const QList<CDeviceBean>& listDev, bool bAccess);
    // The ids whose device is on line and whose rights allow a time sync.
    static QList<DEV_ID> TimeSyncable(const QList<DEV_ID>& listIds);
    // The question before deleting checked devices, naming them.
    static QString DeleteQuestion(const QList<DEV_ID>& listChecked, const QList<CDeviceBean>& listDev);
    // After a task of a list: a failure is said; a delete refreshes the
    // discovery panel's marks.
    static void ReportTask(TaskThread* pThread, DevSearchForm* pSearch);
};
