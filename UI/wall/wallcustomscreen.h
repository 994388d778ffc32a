#pragma once
// The outline shown on a wall canvas while a window's area is typed in
// pixels: the canvas sizes and moves it to the area being entered.

#include <QtWidgets/QWidget>

class WallCustomScreen : public QWidget
{
    Q_OBJECT
public:
    explicit WallCustomScreen(QWidget* parent);

    // Shows the outline above everything else on the canvas.
    void BringToFront();

protected:
    void paintEvent(QPaintEvent* event) override;
};
