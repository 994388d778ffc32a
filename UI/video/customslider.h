#pragma once
// The play-position slider inside a playback window (0..1000).

#include <QtWidgets/QSlider>

class CustomSlider : public QSlider
{
    Q_OBJECT
public:
    explicit CustomSlider(QWidget* parent);

signals:
    void moveToPos(int nPos);
    void sliderTimeout();
    void mousemove(int nPos);
    void setCtrlPanel();

protected:
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
};
