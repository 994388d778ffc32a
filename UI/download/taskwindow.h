#pragma once
// The task window: recording downloads and batch configuration tasks. Its
// own task builds the task lists; until then it shows its two tabs and
// knows of no running download.

#include <QtWidgets/QWidget>

class QTabWidget;

class TaskWindow : public QWidget
{
    Q_OBJECT
public:
    explicit TaskWindow(QWidget* parent = nullptr);

    // True while a recording download is downloading or waiting.
    bool HasActiveDownload() const;
    // Stops every download that is downloading or waiting.
    void StopAllDownloads();
    // 1 recording downloads, 2 batch configuration; other values do nothing.
    void ShowTab(int nTaskType);
    int CurrentTab() const;

signals:
    void update_status();
    void sigUpdateDownProgress(int nDone, int nTotal);
    void sigUpdateDownSpeed(int nSpeed);

private:
    QTabWidget* m_pTabs = nullptr;
};
