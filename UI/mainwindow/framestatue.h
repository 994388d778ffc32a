#pragma once
// The main window's status bar. So far it answers the notification pop-up's
// "View Task"; its buttons, the download indicator and the task window come
// with their subsystems.

#include <QtWidgets/QWidget>

class FrameStatue : public QWidget
{
    Q_OBJECT
public:
    explicit FrameStatue(QWidget* parent = nullptr);

signals:
    // The bar opened a window that the pop-up panel gives way to.
    void hide_frame_pop();

public slots:
    // Opens the task window on a task type (1 recording downloads,
    // 2 configuration tasks).
    void OnShowTask(int lTaskType);
};
