#pragma once
// Blocking service calls run off the GUI thread: a widget or dialog hands a
// TaskThread to its runner, which covers the window with a busy overlay,
// runs the thread and delivers its result to OnTaskFinished on the GUI
// thread, then deletes the thread. One task at a time per runner.

#include <QtCore/QList>
#include <QtCore/QPointer>
#include <QtCore/QThread>
#include <QtWidgets/QDialog>
#include <QtWidgets/QWidget>

class QLabel;
class QMovie;

// A short-lived thread around one service call. RunTask runs on the thread
// and must not touch widgets; further results go into the subclass's members,
// which the hook reads after the thread has ended. A task belongs to the
// session open when it is made (framework/sessionwork.h): its calls are that
// session's, and the session's end or its runner's going asks it to stop.
class TaskThread : public QThread
{
    Q_OBJECT
public:
    TaskThread();
    ~TaskThread() override;

    int result = 0;

    // Asked to stop: a task of many items ends before its next one, and its
    // hook says nothing of the items it left.
    bool StopAsked() const { return isInterruptionRequested(); }
    // The session the task was made in has ended: its result is nobody's,
    // and its runner's hook does not hear of it.
    bool SessionEnded() const;

protected:
    void run() override;
    virtual int RunTask() = 0;

private:
    long long m_nSession = 0;
};

// The busy overlay: a dark translucent layer with a loading animation that
// covers its host, follows its size and refuses the host's close.
class WaitWidget : public QWidget
{
    Q_OBJECT
public:
    explicit WaitWidget(bool bSmall = false);
    ~WaitWidget() override;

    void SetHost(QWidget* pHost);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    void PlaceLabel();

    QMovie* m_pMovie = nullptr;
    QLabel* m_pLabel = nullptr;
    QWidget* m_pHost = nullptr;
    bool m_bSmall = false;
};

// Full-window celebration animation; a press hides it.
class Celebrate : public WaitWidget
{
    Q_OBJECT
public:
    Celebrate();

protected:
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};

// Task runner for widgets. In cover-all mode a task covers every visible
// top-level runner window (the main window and the auxiliary monitor
// windows) instead of this widget.
class WaitTaskWidget : public QWidget
{
    Q_OBJECT
public:
    WaitTaskWidget(QWidget* parent, bool bCoverAll, bool bSmallPicture);
    ~WaitTaskWidget() override;

    // Takes ownership of the thread. Returns false, logs and deletes the
    // thread unstarted when it is null or another task is running.
    bool StartTask(TaskThread* pThread);
    bool IsTaskRunning() const { return m_pRunning != nullptr; }
    void ShowWait(bool bShow);
    void EndTask();

    // The hook: the result and the thread object, on the GUI thread. The
    // thread is deleted right after; do not keep the pointer.
    virtual void OnTaskFinished(int nResult, TaskThread* pThread);

    // How long a runner being destroyed waits for its running task
    // (20000 ms); tests shorten it.
    static void SetDestroyWaitMs(int nMs);

protected slots:
    void OnTaskFinished();

private:
    TaskThread* m_pRunning = nullptr;
    WaitWidget* m_pWait = nullptr;
    bool m_bCoverAll = false;
    bool m_bSmallPicture = false;
    // Windows may be deleted by code while covered.
    QList<QPointer<QWidget>> m_listCovered;
};

// Task runner for dialogs; its overlay covers the dialog.
class WaitTaskDialog : public QDialog
{
    Q_OBJECT
public:
    explicit WaitTaskDialog(QWidget* parent = nullptr);
    ~WaitTaskDialog() override;

    // As WaitTaskWidget::StartTask.
    bool StartTask(TaskThread* pThread);
    bool IsTaskRunning() const { return m_pRunning != nullptr; }

    virtual void OnTaskFinished(int nResult, TaskThread* pThread);

protected slots:
    void OnTaskFinished();

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // The overlay of a dialog's own work that is no task (a record search
    // on the record kit's worker).
    void SetBusy(bool bBusy);

private:
    TaskThread* m_pRunning = nullptr;
    WaitWidget* m_pWait = nullptr;
};
