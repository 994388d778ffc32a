#pragma once
// Custom pane layouts (ids 22 to 29) and the last layout and view of each
// play area, kept in the store.

#include <QtCore/QList>
#include <QtCore/QString>

class CCustomLayout;
class CViewBean;
struct sqlite3;

namespace Svc {
namespace Layouts {

const int kFirstCustom = 22;
const int kLastCustom = 29;
const int kMaxCells = 64;

// Number of windows the cells describe (reading order of their top-left
// cells), or -1 when a combined window is not a rectangle, a cell holds
// something other than -1 or 0..63, or the list is shorter than rows x columns.
int CountWindows(int nRows, int nColumns, const QList<int>& cells);

// Why a layout in use cannot be stored; empty when it can.
QString CheckLayout(const CCustomLayout& oLayout);

// Window count of a stored custom layout in use; 0 when the slot is free,
// the id is not custom or the store is not running.
int StoredWindowCount(int nLayoutId);

// Reads what the panes of the saved view oView.lId show into oView.mapRes:
// 0, or 1001 when the read failed.
int ReadViewPanes(sqlite3* db, CViewBean& oView);

} // namespace Layouts
} // namespace Svc
