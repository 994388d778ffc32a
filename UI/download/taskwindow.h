#pragma once
// The task window, "Task Management": the recording downloads the service
// reports (event 72, kind 1), listed by state with counts, progress and the
// total speed, stopped, resumed, played, located and deleted; and the
// recording-schedule configuration tasks (kinds 2 and 3) with one row per
// device. The status bar makes one, hidden, for the life of the process.
//
// Events come through the service-event layer as owned values, on the GUI
// thread; OnNotify hands a raw event the same way. A progress report of a
// listed task repaints its row; the list is rebuilt only when a task enters,
// leaves or changes its state list.
//
// The list is the session user's: a download is listed only while a session
// of the user who asked for it is open (the task's lUserId), and the list is
// emptied when the session ends. At each login the service reports the
// user's downloads again (marked as not new), so the user finds them listed;
// another user never sees them, nor hears of them.

#include "downloadtaskitem.h"

#include "framework/dialogex.h"

#include "Observer.h"
#include "SvcTypes.h"
#include "beans/Av.h"

#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QUrl>

#include <functional>

class CustomComBtn;
class DownloadInfoModel;
class QButtonGroup;
class SvcEvent;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QTimer;
class TableViewEx;
class TaskTreeItem;
class TaskTreeModel;
class TaskTreeViewEx;

class TaskWindow : public DialogEx
{
    Q_OBJECT
public:
    // At most this many downloads stay listed; the oldest ended ones go first.
    static const int kMaxTasks = 2000;

    explicit TaskWindow(QWidget* parent = nullptr);
    ~TaskWindow() override;

    // 1 recording downloads, 2 batch configuration; other values do nothing.
    void ShowTab(int nTaskType);
    int CurrentTab() const;
    // True while a listed download is downloading or waiting.
    bool HasActiveDownload() const;
    // Stops every download that is downloading or waiting.
    void StopAllDownloads();
    // The session ends: the user's downloads and schedule copies are no
    // longer listed, counted or told (the main window calls it when it stops
    // its work, after StopAllDownloads).
    void EndSession();

    // The downloads as listed, newest first, and those of the chosen state.
    const QList<DownloadTaskItem>& Tasks() const { return m_listTasks; }
    const QList<DownloadTaskItem>& Shown() const { return m_listShown; }
    int ChosenState() const { return m_nChosenState; }
    DownloadInfoModel* Model() const { return m_pModel; }
    TaskTreeModel* TreeModel() const { return m_pTreeModel; }
    TableViewEx* Table() const { return tableView_RecDownload; }
    QListWidget* StateList() const { return listWidget; }
    CustomComBtn* BulkButton() const { return btnTaskStatusOperate; }
    TaskTreeViewEx* Tree() const { return treeView_device; }

    // Opens a file or folder with the desktop's application; replaced by tests.
    static std::function<bool(const QUrl&)>& UrlOpener();
    // Whether a path the service reported lies in a download folder (the
    // one of the settings or the default one): only there does the window open files.
    static bool InDownloadFolder(const QString& strPath);

signals:
    void check_event();
    void update_status();
    void sigUpdateDownProgress(int nDone, int nTotal);
    void sigUpdateDownSpeed(int nSpeed);

public slots:
    void onEventReport(const SvcEvent& ev);
    void on_tableView_RecDownload_entered(const QModelIndex& index);
    void OnMouseLeaveView();
    void slotPlay();
    void slotStopDownload();
    void slotStartDownload();
    void slotOpen();
    void slotDelete();
    void on_pushButtonClose_clicked();
    void OnShowConfigTab();
    void OnShowDownloadTab();
    void OnSelectAll();
    void slotSwitchWindows(QListWidgetItem* pItem);
    void on_btnTaskStatusOperate_clicked();
    void slotUpdateSpeedTimer();

private:
    void BuildForm();
    void OnDownloadReported(const CDownloadTaskBean& task);
    void AddBatchConfigTask(int nBatchId, const QList<long long>& devices);
    void SetBatchConfigResult(int nBatchId, long long lDevId, int nCode);
    void ResetTreeKeepingExpansion(const TaskTreeItem* pAlsoExpand);
    void RefreshDownloadList();
    void UpdateStateCounts();
    int TotalSpeed() const;
    // The first shown entry whose id is checked, or null.
    const DownloadTaskItem* FirstChecked() const;
    DownloadTaskItem* FindTask(int nTaskId);
    void StopCheckedTasks();
    void ClearCheckedTasks();
    void RestartCheckedTasks();
    void Restart(const CDownloadTaskBean& task);
    void RemoveTask(int nTaskId);
    void OpenFolder(const QString& strFolder);
    bool OpenLocalUrl(const QString& strPath);
    void ShowTaskMessage(const QString& strText);
    // Empties the list for the session of user lUserId (0: none).
    void ResetList(long long lUserId);

    QPushButton* btn_Config = nullptr;
    QPushButton* btn_Download = nullptr;
    QWidget* tab_download = nullptr;
    QWidget* tab_devmaintenance = nullptr;
    QListWidget* listWidget = nullptr;
    CustomComBtn* btnTaskStatusOperate = nullptr;
    TableViewEx* tableView_RecDownload = nullptr;
    CustomComBtn* pushButtonClose = nullptr;
    TaskTreeViewEx* treeView_device = nullptr;

    QList<DownloadTaskItem> m_listTasks;
    QList<DownloadTaskItem> m_listShown;
    // Deleted while running: cleared from the service when they report their end.
    QSet<int> m_clearWhenEnded;
    // Downloads of an earlier run listed again, noted once after their burst.
    int m_nTakenBack = 0;
    QTimer* m_pTakenBackTimer = nullptr;
    DownloadInfoModel* m_pModel = nullptr;
    TaskTreeModel* m_pTreeModel = nullptr;
    QButtonGroup* m_pPageGroup = nullptr;
    QTimer* m_pSpeedTimer = nullptr;
    int m_nChosenState = 0;
    DownloadTaskRules::Counts m_counts;
    // Whose downloads the list holds (0: nobody's), and whether one of them
    // was downloading or waiting at the last count.
    long long m_lListUser = 0;
    bool m_bActive = false;
};
