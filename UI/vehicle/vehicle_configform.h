#pragma once
// "Monitoring Task" of the LPR page: every vehicle monitoring task in one
// table with Edit, Delete and Enable / Disable on each row, Add, and Delete
// for the checked rows. Each change is followed by a progress dialog that
// polls the service every second until the change is applied (100), the
// poll fails, the operator cancels or closes it, or it times out; then the
// library trees and task tabs are told to reload (events 92 and 100).

#include "beans/Common.h"
#include "Observer.h"
#include "core/service_events.h"
#include "SvcTypes.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

class CVehicleTaskInfo;

class CustomIconBtn;
class ProgressBarDialog;
class QTableWidget;
class QTimer;
class UnreadNote;

class VehicleConfigForm : public QWidget
{
    Q_OBJECT
public:
    explicit VehicleConfigForm(QWidget* parent = nullptr);
    ~VehicleConfigForm() override;

    void ReloadTaskList();

    // How long a poll may wait for 100 before it gives up.
    void SetPollTimeoutMs(int nMs) { m_nPollTimeoutMs = nMs; }
    static const int kDefaultPollTimeoutMs = 30000;
    static const int kPollIntervalMs = 1000;

    QTableWidget* Table() const { return tableWidget; }
    ProgressBarDialog* Progress() const;
    QTimer* PollTimer() const { return m_pTimer; }
    UnreadNote* Unread() const { return m_pUnread; }
    // The row's task id (column 1), or -1.
    COMMON_ID TaskIdOfRow(int nRow) const;

signals:
    void task_start(QString strTaskName, COMMON_ID lTaskId);

public slots:
    void OnReportEvent(const SvcEvent& ev);
    void OnClickEdit();
    void on_btnAdd_clicked();
    void on_btnDel_clicked();
    void OnClickDelete();
    void OnClickEnable();
    void checkAll(int col);
    // bAsked false for a reload after an event: a read that fails then is
    // noted on the page and logged, not popped up.
    void RefreshTaskList(bool bAsked = true);
    void OnStartProgress(QString strTaskName, COMMON_ID lTaskId);
    void OnRefreshProgress();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FillRow(int nRow, const CVehicleTaskInfo& oTask);
    // "Library: <name>" or "Vehicles: <plates>"; empty when it cannot be told.
    static QString WatchedText(const CVehicleTaskInfo& oTask);
    // The row of the operation cell holding the clicked button, or -1.
    int RowOfSender() const;
    void DeleteTasks(std::list<CBatchTaskResult>& listTask);
    // Ends the poll: the dialog goes, the others are told to reload.
    void EndPoll(bool bReport);

    CustomIconBtn* btnAdd = nullptr;
    CustomIconBtn* btnDel = nullptr;
    QTableWidget* tableWidget = nullptr;
    UnreadNote* m_pUnread = nullptr;
    QTimer* m_pTimer = nullptr;
    QPointer<ProgressBarDialog> m_pProgress;
    QElapsedTimer m_pollClock;
    int m_nPollTimeoutMs = kDefaultPollTimeoutMs;
};
