#pragma once
// The playback speed pop-up of a window's toolbar: five forward speeds,
// 1x at the bottom to 16x at the top; hides when it loses activation.

#include <QtWidgets/QWidget>

class QLabel;
class QSlider;

class VideoSpeed : public QWidget
{
    Q_OBJECT
public:
    explicit VideoSpeed(QWidget* parent);

    void SetIndex(int nIndex);
    // The speed code of a slider position, or -1.
    static int SpeedOfIndex(int nIndex);
    // The slider position of a speed code, or -1 when not offered.
    static int IndexOfSpeed(int nSpeed);

    QSlider* verticalSlider;
    QLabel* labelSpeed;

signals:
    void setPlaySpeed(int nSpeed);

private slots:
    void on_verticalSlider_valueChanged(int value);

public:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
