#pragma once
// Where the arrow keys move the selected window of a play area: to the
// nearest window in the key's direction, preferring one beside the selected
// window (their spans across the direction overlap) to one only further
// that way; nowhere past the edge. Pure, for any layout, custom ones too.

#include <QtCore/QRect>
#include <QtCore/QVector>

namespace PaneKeys {

// panes: each window's rectangle, an empty one for a window not shown.
// -1 when no window lies that way (or nKey is no arrow key).
int PaneInDirection(const QVector<QRect>& panes, int nFrom, int nKey);

} // namespace PaneKeys
