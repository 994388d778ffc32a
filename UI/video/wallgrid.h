#pragma once
// The frame and background of a pane of a wall (or of a view's layout laid
// out like one), with the split pattern of a window's layout.

#include <QtWidgets/QFrame>

class QPainter;

// The framed area of a pane; while its window runs a sequence it draws the
// split pattern of the window's layout as dotted lines.
class WallGrid : public QFrame
{
    Q_OBJECT
public:
    explicit WallGrid(QWidget* parent) : QFrame(parent) {}

    int m_nLayout = 0;
    bool m_bShowPattern = false;

    // The pane's frame and background. They are painted here rather than
    // given as a style sheet per pane: a wall holds thousands of panes.
    enum Border
    {
        BorderNormal,
        BorderSelected,
        BorderSequence
    };
    void SetLook(Border eBorder, bool bPlaying);
    Border GetBorder() const { return m_eBorder; }
    bool IsPlayingLook() const { return m_bPlaying; }

    static void DrawVLines(QPainter* p, const QRect& rc, int n);
    static void DrawHLines(QPainter* p, const QRect& rc, int n);
    static void DrawCellLine(QPainter* p, const QRect& rc, int rows, int cols, int c1, int r1, int c2, int r2);
    // The lines a layout's pattern draws on a rectangle of that size.
    static void DrawPattern(QPainter* p, const QRect& rc, int nLayout);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Border m_eBorder = BorderNormal;
    bool m_bPlaying = false;
};
