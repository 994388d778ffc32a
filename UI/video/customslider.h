#pragma once
// The play-position slider inside a playback window (0..1000): reports where
// the mouse was released, and the hovered position after 750 ms of rest.

#include <QtCore/QPoint>
#include <QtWidgets/QSlider>

class QTimer;

class CustomSlider : public QSlider
{
    Q_OBJECT
public:
    CustomSlider(Qt::Orientation enOrientation, QWidget* parent);
    explicit CustomSlider(QWidget* parent) : CustomSlider(Qt::Horizontal, parent) {}
    ~CustomSlider() override;

signals:
    void moveToPos(int nPermille);
    void sliderTimeout(QPoint pt, int nPermille);
    void mousemove();
    void setCtrlPanel();

public slots:
    void OnTimeOut();

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void enterEvent(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    QTimer* pHoverTimer;
    QPoint ptHover;
    int nHoverPos = 0;
};
