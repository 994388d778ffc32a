/*
 * Declares a widget that owns two windows and an animation, opens the windows from its buttons,
 * and lets download signals switch it between an idle and a busy look.
 */
#pragma once
// The status bar along the bottom of the main window: latest alarms, the
// alarm live view, recording downloads with their progress, the task
// window, and the name of the logged-in user.

#include "Observer.h"
#include "core/service_events.h"
#include "SvcTypes.h"

#include <QtWidgets/QWidget>

class CustomBtn;
class MultiDownloadWindow;
class QLabel;
class QMovie;
class QProgressBar;
class TaskWindow;

class FrameStatue : public QWidget
{
    Q_OBJECT
public:
    explicit FrameStatue(QWidget* parent = nullptr);
    ~FrameStatue() override;

    // Shows the name of the logged-in user.
    void UpdateUserName();
    TaskWindow* GetTaskWindow() const { return m_pTaskWindow; }
    MultiDownloadWindow* GetDownloadWindow() const { return m_pDownloadWindow; }
    // This class connects nothing to the clicks of the two alarm buttons; that is left to whoever
    // takes them from here.
    CustomBtn* AlarmButton() const { return m_pAlarmBtn; }
    CustomBtn* AlarmPageButton() const { return m_pAlarmPageBtn; }
    CustomBtn* TaskButton() const { return m_pTaskBtn; }
    CustomBtn* DownloadButton() const { return m_pMultiDownBtn; }
    QLabel* DownloadingPicture() const { return m_pDownloading; }
    QWidget* ProgressStrip() const { return m_pProgressStrip; }
    QProgressBar* ProgressBar() const { return m_pProgressBar; }
    QLabel* SpeedLabel() const { return m_pSpeed; }
    QLabel* UserLabel() const { return m_pUser; }
    // Replaced at a theme switch, which deletes the old movie, so a pointer from here must not be
    // kept.
    QMovie* DownloadingMovie() const { return m_pMovie; }

signals:
    // Emitted when one of the two windows is opened, not when it is hidden.
    void hide_frame_pop();

public slots:
    void showDownLoadWin_slot();
    void showMultiDownLoadWin_slot();
    void OnShowTask(int lTaskType);
    void OnUpdateDownloadStatus();
    // A total of 0 counts as finished and fills the bar.
    void slotUpdateDownProgress(int nDone, int nTotal);
    void slotUpdateDownSpeed(int nSpeed);
    void onEventReport(const SvcEvent& ev);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ToggleWindow(QWidget* pWindow);
    void BuildMovie();

    // These three are deleted in the destructor; the movie is the one without a Qt parent.
    TaskWindow* m_pTaskWindow = nullptr;
    QMovie* m_pMovie = nullptr;
    MultiDownloadWindow* m_pDownloadWindow = nullptr;

    CustomBtn* m_pAlarmBtn = nullptr;
    CustomBtn* m_pAlarmPageBtn = nullptr;
    CustomBtn* m_pMultiDownBtn = nullptr;
    // Stands in for m_pTaskBtn while downloads run, so one of the two is shown at a time.
    QLabel* m_pDownloading = nullptr;
    CustomBtn* m_pTaskBtn = nullptr;
    QWidget* m_pProgressStrip = nullptr;
    QLabel* m_pProgressLabel = nullptr;
    QProgressBar* m_pProgressBar = nullptr;
    QLabel* m_pSpeed = nullptr;
    QLabel* m_pUser = nullptr;
};
