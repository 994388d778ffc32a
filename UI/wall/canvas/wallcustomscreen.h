#pragma once
// The outline laid over a wall canvas while an area (a window, a screen, an
// LED pane) is typed in a dialog: a transparent overlay whose frame draws a
// thin dark rectangle along its edges. The canvas sizes and moves it.

#include <QtWidgets/QFrame>

class WallCustomGrid : public QFrame
{
    Q_OBJECT
public:
    explicit WallCustomGrid(QWidget* parent = nullptr);

    // The rectangle drawn at the last paint.
    QRect Outline() const { return m_rcOutline; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect m_rcOutline;
};

class WallCustomScreen : public QWidget
{
    Q_OBJECT
public:
    explicit WallCustomScreen(QWidget* parent);

    // In front again at the geometry it had at its last resize.
    void BringToFront();
    QRect SavedGeometry() const { return m_rcSaved; }
    WallCustomGrid* Grid() const { return m_pGrid; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    WallCustomGrid* m_pGrid = nullptr;
    QRect m_rcSaved;
};
