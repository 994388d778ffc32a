#pragma once
// The map navigator: a thumbnail of the map picture (the map view's
// "temp.jpg", read at every paint) and the rectangle of the part the view
// shows. Dragging anywhere moves the rectangle, kept on the thumbnail, and
// tells the view where to scroll.

#include <QtCore/QPoint>
#include <QtCore/QRectF>
#include <QtWidgets/QWidget>

class MapPrevWdt : public QWidget
{
    Q_OBJECT
public:
    explicit MapPrevWdt(QWidget* parent);

    // The thumbnail's size, written by the map view with the file.
    double dThumbWidth = 0;
    double dThumbHeight = 0;

    QRectF ViewRect() const { return m_rect; }
    static QString ThumbnailPath();

signals:
    // x and y relative to the thumbnail's top-left corner.
    void moveMapSig(double x, double y, double width, double height);

public slots:
    void drawRectSlot(double x, double y, double width, double height);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void DrawViewRect(QPainter& painter, double x, double y, double width, double height);

    QRectF m_rect;
    QPoint m_ptLast;
};
