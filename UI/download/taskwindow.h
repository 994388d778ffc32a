#pragma once
// The task window: recording downloads and batch configuration tasks. The
// download tab lists every download the service reports (event 72, kind 1)
// with its progress while the file is written; the batch tab is its own
// task's.

#include "Observer.h"
#include "SvcTypes.h"
#include "beans/Av.h"

#include <QtCore/QMap>
#include <QtWidgets/QWidget>

class QTabWidget;
class QTableWidget;
class QTimer;

class TaskWindow : public QWidget, public IObserver<CEventBean>
{
    Q_OBJECT
public:
    explicit TaskWindow(QWidget* parent = nullptr);
    ~TaskWindow() override;

    // True while a recording download is downloading or waiting.
    bool HasActiveDownload() const;
    // Stops every download that is downloading or waiting.
    void StopAllDownloads();
    // 1 recording downloads, 2 batch configuration; other values do nothing.
    void ShowTab(int nTaskType);
    int CurrentTab() const;

    // The downloads as last reported, by task id.
    const QMap<int, CDownloadTaskBean>& Downloads() const { return m_mapDownloads; }
    QTableWidget* DownloadTable() const { return m_pDownloadTable; }
    // The text a task's state is shown with.
    static QString StateText(int nState);

    void OnNotify(CEventBean* pEvent) override;

signals:
    void update_status();
    void sigUpdateDownProgress(int nDone, int nTotal);
    void sigUpdateDownSpeed(int nSpeed);
    // A copy of a reported download; the slot owns it.
    void download_reported(CDownloadTaskBean* pTask);

private slots:
    void OnDownloadReported(CDownloadTaskBean* pTask);
    void OnSpeedTimer();

private:
    void ShowDownload(const CDownloadTaskBean& oTask);
    int RowOf(int nTaskId) const;

    QTabWidget* m_pTabs = nullptr;
    QTableWidget* m_pDownloadTable = nullptr;
    QTimer* m_pSpeedTimer = nullptr;
    QMap<int, CDownloadTaskBean> m_mapDownloads;
};
