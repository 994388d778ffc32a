#pragma once
// Which channels play in which video windows, one registry per play area
// (the four live pages share the first one's). A window joins the registry
// of its play area when it starts playing and leaves it when it stops; a
// page reads the registry of its area to mark the playing channels. GUI
// thread only.

#include "framework/treemodel.h"

#include "SvcTypes.h"

#include <functional>

namespace PlayWindows {

// The channel plays in that window (a window is listed once).
void Add(int nRegistry, CHN_ID lChnId, N_HWND hWnd);
// The window plays nothing any more.
void Remove(int nRegistry, N_HWND hWnd);
// Never null; empty for a registry nothing joined yet.
const PlayWndMap* Of(int nRegistry);
// Called after a channel of the registry got its first window or lost its
// last one; one call-back per registry, a later one replaces it.
void OnChange(int nRegistry, std::function<void()> fnChanged);

} // namespace PlayWindows
