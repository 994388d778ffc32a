/*
 * Paints a pane's background and frame and, when asked, the dotted split pattern of a layout on
 * top. The static helpers divide a rectangle into equal cells and draw lines along the cell
 * borders; DrawPattern combines them per layout number, and paintEvent calls it last. SetLook
 * repaints by itself when the look changes, whereas m_nLayout and m_bShowPattern are plain public
 * fields, so whoever sets them has to call update().
 */
#include "video/wallgrid.h"

#include <QtGui/QPainter>

// Draws the n - 1 inner lines between n columns. The integer division leaves the remainder to the
// last column: a width of 100 with n = 3 gives lines at 33 and 66 and columns of 33, 33 and 34.
void WallGrid::DrawVLines(QPainter* p, const QRect& rc, int n)
{
    if (n < 2)
        return;
    // QRect::right() is left + width - 1, hence the + 1.
    const int w = rc.right() - rc.left() + 1;
    for (int k = 1; k < n; ++k)
        p->drawLine(rc.left() + k * (w / n), rc.top(), rc.left() + k * (w / n), rc.bottom());
}

void WallGrid::DrawHLines(QPainter* p, const QRect& rc, int n)
{
    if (n < 2)
        return;
    const int h = rc.bottom() - rc.top() + 1;
    for (int k = 1; k < n; ++k)
        p->drawLine(rc.left(), rc.top() + k * (h / n), rc.right(), rc.top() + k * (h / n));
}

// The end points count in cells, column before row, although the grid size is given rows first. In
// a 300 by 300 rectangle at the origin split 3 by 3, the points (1, 0) and (1, 3) give a line from
// (100, 0) to (100, 300). Neither rows nor cols may be 0, as both are divisors.
void WallGrid::DrawCellLine(QPainter* p, const QRect& rc, int rows, int cols, int c1, int r1, int c2, int r2)
{
    const int cw = (rc.right() - rc.left() + 1) / cols;
    const int rh = (rc.bottom() - rc.top() + 1) / rows;
    p->drawLine(rc.left() + c1 * cw, rc.top() + r1 * rh, rc.left() + c2 * cw, rc.top() + r2 * rh);
}

void WallGrid::DrawPattern(QPainter* p, const QRect& rc, int nLayout)
{
    // Vertical line x = a from row b1 to b2, horizontal y = b from column a1 to a2, in n-ths.
    auto v = [&](int n, int a, int b1, int b2) { DrawCellLine(p, rc, n, n, a, b1, a, b2); };
    auto h = [&](int n, int b, int a1, int a2) { DrawCellLine(p, rc, n, n, a1, b, a2, b); };
    // Numbers without a case draw nothing, which includes 0, the initial m_nLayout.
    switch (nLayout) {
    case 1: DrawVLines(p, rc, 2); break;
    case 2: DrawVLines(p, rc, 3); break;
    case 3:
        DrawVLines(p, rc, 2);
        DrawHLines(p, rc, 2);
        break;
    // One full-height window on the left, a 2 by 2 window at the top right and two single cells
    // below it: four windows on a 3 by 3 grid.
    case 4:
        v(3, 1, 0, 3);
        h(3, 2, 1, 3);
        v(3, 2, 2, 3);
        break;
    case 6:
        v(3, 1, 0, 3);
        v(3, 2, 0, 3);
        h(3, 1, 1, 2);
        h(3, 2, 1, 2);
        break;
    case 7:
        v(3, 1, 0, 3);
        v(3, 2, 0, 3);
        h(3, 1, 2, 3);
        h(3, 2, 2, 3);
        break;
    case 8:
        v(3, 2, 0, 3);
        h(3, 1, 2, 3);
        h(3, 2, 0, 3);
        v(3, 1, 2, 3);
        break;
    case 9:
        v(3, 1, 0, 3);
        v(3, 2, 0, 3);
        h(3, 1, 1, 3);
        h(3, 2, 1, 3);
        break;
    case 10:
        v(4, 3, 0, 4);
        h(4, 3, 0, 4);
        h(4, 1, 3, 4);
        h(4, 2, 3, 4);
        v(4, 1, 3, 4);
        v(4, 2, 3, 4);
        break;
    case 11:
        DrawVLines(p, rc, 3);
        DrawHLines(p, rc, 3);
        break;
    // A 4 by 4 window at the top left, with the last column and the last row cut into single cells
    // by the loop: 1 + 9 = 10 windows.
    case 12:
        v(5, 4, 0, 5);
        h(5, 4, 0, 5);
        for (int k = 1; k <= 3; ++k) {
            h(5, k, 4, 5);
            v(5, k, 4, 5);
        }
        break;
    case 13:
        v(4, 2, 0, 4);
        h(4, 2, 0, 4);
        h(4, 3, 0, 4);
        v(4, 1, 2, 4);
        v(4, 3, 2, 4);
        break;
    // The full-length lines at 1 and 3 frame a 2 by 2 centre. The lines at 2 are drawn only within
    // the outer ring, so they do not cut that centre: 1 + 12 = 13 windows.
    case 14:
        h(4, 1, 0, 4);
        h(4, 3, 0, 4);
        h(4, 2, 0, 1);
        h(4, 2, 3, 4);
        v(4, 1, 0, 4);
        v(4, 3, 0, 4);
        v(4, 2, 0, 1);
        v(4, 2, 3, 4);
        break;
    case 15:
        DrawVLines(p, rc, 4);
        DrawHLines(p, rc, 4);
        break;
    // The same idea on a 5 by 5 grid: a 3 by 3 centre inside a ring of 16 single cells.
    case 16:
        h(5, 1, 0, 5);
        h(5, 4, 0, 5);
        v(5, 1, 0, 5);
        v(5, 4, 0, 5);
        for (int k = 2; k <= 3; ++k) {
            h(5, k, 0, 1);
            h(5, k, 4, 5);
            v(5, k, 0, 1);
            v(5, k, 4, 5);
        }
        break;
    case 17:
        DrawVLines(p, rc, 5);
        DrawHLines(p, rc, 5);
        break;
    case 19:
        DrawVLines(p, rc, 6);
        DrawHLines(p, rc, 6);
        break;
    case 20:
        DrawVLines(p, rc, 8);
        DrawHLines(p, rc, 8);
        break;
    default: break;
    }
}

// Setting the same look again costs no repaint, so callers may call this freely.
void WallGrid::SetLook(Border eBorder, bool bPlaying)
{
    if (eBorder == m_eBorder && bPlaying == m_bPlaying)
        return;
    m_eBorder = eBorder;
    m_bPlaying = bPlaying;
    update();
}

void WallGrid::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    QPainter painter(this);
    // Background #222222 while the pane shows something, else #333333; a
    // 1-pixel black frame, 2 pixels #FFB94B when selected, 2 dotted pixels
    // rgb(255, 153, 51) for the windows of the selected window's sequence.
    const QRect all = rect();
    const QColor background = m_bPlaying ? QColor(0x22, 0x22, 0x22) : QColor(0x33, 0x33, 0x33);
    if (m_eBorder == BorderSequence) {
        painter.fillRect(all, background);
        painter.setPen(QPen(QColor(255, 153, 51), 2, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        // A 2-pixel pen is centred on the outline, so the rectangle is pulled in by 1 to keep the
        // frame inside the widget. The background is filled first because it shows through the
        // gaps between the dots.
        painter.drawRect(all.adjusted(1, 1, -1, -1));
    } else {
        // A solid frame as the frame's colour with the background filled
        // inside it: a stroked rectangle goes through the path stroker, and
        // a wall repaints thousands of panes, each one fill the fewer the better.
        const int w = m_eBorder == BorderSelected ? 2 : 1;
        painter.fillRect(all, m_eBorder == BorderSelected ? QColor(0xFF, 0xB9, 0x4B) : QColor(Qt::black));
        painter.fillRect(all.adjusted(w, w, -w, -w), background);
    }
    if (!m_bShowPattern)
        return;
    painter.setRenderHint(QPainter::Antialiasing);
    // Drawn after the fills, which would otherwise cover it, and across the whole pane, frame
    // included.
    painter.setPen(QPen(QColor(Qt::black), 1, Qt::DotLine));
    DrawPattern(&painter, QRect(0, 0, width(), height()), m_nLayout);
}
