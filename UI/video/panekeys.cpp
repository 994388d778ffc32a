#include "panekeys.h"

#include <limits>
#include <tuple>

namespace {

// How far pane lies past from towards the key, and how far it stands off
// the line from runs along; false when it is not that way at all.
bool Measure(const QRect& from, const QRect& pane, int nKey, int& nGap, int& nOffLine, bool& bBeside)
{
    const QPoint c = from.center();
    const QPoint p = pane.center();
    switch (nKey) {
    case Qt::Key_Right:
        if (pane.left() <= c.x())
            return false;
        nGap = pane.left() - from.right();
        nOffLine = qAbs(p.y() - c.y());
        bBeside = pane.top() <= from.bottom() && from.top() <= pane.bottom();
        return true;
    case Qt::Key_Left:
        if (pane.right() >= c.x())
            return false;
        nGap = from.left() - pane.right();
        nOffLine = qAbs(p.y() - c.y());
        bBeside = pane.top() <= from.bottom() && from.top() <= pane.bottom();
        return true;
    case Qt::Key_Down:
        if (pane.top() <= c.y())
            return false;
        nGap = pane.top() - from.bottom();
        nOffLine = qAbs(p.x() - c.x());
        bBeside = pane.left() <= from.right() && from.left() <= pane.right();
        return true;
    case Qt::Key_Up:
        if (pane.bottom() >= c.y())
            return false;
        nGap = from.top() - pane.bottom();
        nOffLine = qAbs(p.x() - c.x());
        bBeside = pane.left() <= from.right() && from.left() <= pane.right();
        return true;
    default:
        return false;
    }
}

} // namespace

int PaneKeys::PaneInDirection(const QVector<QRect>& panes, int nFrom, int nKey)
{
    if (nFrom < 0 || nFrom >= panes.size() || panes.at(nFrom).isEmpty())
        return -1;
    const QRect from = panes.at(nFrom);
    int best = -1;
    std::tuple<bool, int, int> bestScore{true, std::numeric_limits<int>::max(), std::numeric_limits<int>::max()};
    for (int i = 0; i < panes.size(); ++i) {
        if (i == nFrom || panes.at(i).isEmpty())
            continue;
        int gap = 0;
        int offLine = 0;
        bool beside = false;
        if (!Measure(from, panes.at(i), nKey, gap, offLine, beside))
            continue;
        // Beside first, then the nearest, then the one most in line.
        const std::tuple<bool, int, int> score{!beside, gap, offLine};
        if (best < 0 || score < bestScore) {
            best = i;
            bestScore = score;
        }
    }
    return best;
}
