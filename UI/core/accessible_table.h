#pragma once
// What a screen reader is told of a table view, in place of Qt's own
// interface, which on this platform
// - reports the last current cell as focused after Tab has left the table,
// - lists hidden columns among the column titles,
// - cannot say that a check cell is a check box at all (the bridge drops
//   the checkable state), and
// - reads a cell that shows a widget (a face card) as empty.
// Here a cell is focused only while its table has the focus; a hidden
// column or row is not counted by the table (Table interface) and its cells
// and title are not showing; a check cell is a check box, named after its
// row; a cell holding a widget reads that widget's texts.
//
// Children keep Qt's numbering (a title row and a row title column always
// counted, hidden columns too): the views announce a new current cell or
// selection by that number, and the reader must find the same cell.

class QAccessibleInterface;
class QObject;

namespace AccessibleTable {

// The interface of a table view, or null for any other object.
QAccessibleInterface* InterfaceFor(QObject* pObject);

} // namespace AccessibleTable
