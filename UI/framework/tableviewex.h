#pragma once
// The table view of every list page: check-all header, whole-row extended
// selection whose rows are the checked ones after a click outside column 0,
// fixed row height, and an optional column of small row operation buttons
// (painted by NoFocusDelegate) that highlight under the mouse and emit one
// signal per operation.

#include <QtCore/QList>
#include <QtCore/QRect>
#include <QtCore/QVector>
#include <QtWidgets/QTableView>

enum TABLEVIEW_OPERAT_TYPE
{
    OPERAT_EDIT = 0,
    OPERAT_CONFIG = 1,
    OPERAT_REMOTE = 2,
    OPERAT_RESTART = 3,
    OPERAT_UP = 4,
    OPERAT_DOWN = 5,
    OPERAT_BOTTOM = 6,
    OPERAT_TOP = 7,
    OPERAT_DELETE = 8,
    OPERAT_PLAY = 9,
    OPERAT_RESUME = 10,
    OPERAT_STOP = 11,
    OPERAT_OPEN_FOLDER = 12,
    OPERAT_DELETE_BIN = 13, // emits like OPERAT_DELETE, drawn as a bin
};

class TableViewHeaderEx;

class TableViewEx : public QTableView
{
    Q_OBJECT
public:
    explicit TableViewEx(QWidget* pParent = nullptr);

    void SetCheckable(bool bCheckable);
    // Column -1 changes nothing.
    void SetOperateList(const QList<TABLEVIEW_OPERAT_TYPE>& list, int nColumn);
    // Called by the delegate while it paints a cell of the operation column.
    void SetOperateRect(const QModelIndex& index, const QRect& rect);
    QString GetOperatePic(TABLEVIEW_OPERAT_TYPE eType, int nState) const;

    bool IsCheckable() const { return bCheckable; }
    int OperateColumn() const { return nOperateColumn; }
    int ButtonSize() const { return nBtnSize; }
    const QList<TABLEVIEW_OPERAT_TYPE>& OperateList() const { return operateList; }
    // 0 normal, 1 hover; 0 for a row or button without a state.
    int OperateState(int nRow, int nButton) const;
    TableViewHeaderEx* HeaderEx() const;
    // The tool tips of the row operation buttons, in order, joined by ", ":
    // what a screen reader announces for an operation cell.
    QString OperationsText();

public slots:
    QString GetTipText(TABLEVIEW_OPERAT_TYPE eType);
    void onHeaderClicked(int nSection);

signals:
    void mouse_over_reset();
    void sigDevEdit();
    void sigOpenCfgDlg();
    void sigRemote();
    void sigRestart();
    void sigItemUp();
    void sigItemDown();
    void sigItemBottom();
    void sigItemTop();
    void sigItemDelete();
    void sigPlayfile();
    void sigStartDownload();
    void sigStopDownload();
    void sigOpenfile();

protected:
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    void leaveEvent(QEvent* pEvent) override;
    // Enter does what a double click does; moving outside the check column
    // makes the check marks follow the selection, as a click there does.
    void keyPressEvent(QKeyEvent* pEvent) override;
    // A context menu asked from the keyboard on a row with operation buttons
    // (and no menu of the page's own) offers those operations.
    void contextMenuEvent(QContextMenuEvent* pEvent) override;

    QList<TABLEVIEW_OPERAT_TYPE> operateList;
    QVector<QVector<int>> operateState;
    bool bCheckable = true;
    int nHoverRow = -1;
    int nOperateColumn = -1;
    QList<QRect> operateRects;
    int nBtnSize = 24;

private:
    // The left edge of button i in an operation cell.
    int ButtonLeft(const QRect& cell, int nButton) const { return cell.left() + 20 + nButton * (nBtnSize + 8); }
    void EmitOperation(TABLEVIEW_OPERAT_TYPE eType);
    // Check marks follow the selection (only the visible rows when asked).
    void CheckSelectedRows(bool bVisibleOnly);
    // After a left or right press or release: off the rows the current index
    // is dropped; on a row, away from its check box, the checks follow the
    // selection. The index under the pointer then, else an invalid one.
    QModelIndex CheckRowsUnder(QMouseEvent* pEvent, bool bVisibleOnly);
    // The operation button under a point: its row and position, false off them.
    bool OperationAt(const QPoint& pos, int& nRow, int& nButton) const;
    // An operation acts on its own row: for the handler's time that row alone
    // is ticked, and the user's ticks come back after it.
    void RunOperationOnRow(int nRow, TABLEVIEW_OPERAT_TYPE eType);
    // Enter on the current row: that row alone selected and ticked, then the
    // double click's signal. False when there is no row or no listener.
    bool ActivateCurrentRow();
    bool m_bOperationPress = false;
};

// Widens the given columns of a view so that the longest text of their
// rows and their header title fits (a column is never narrowed), each to
// nMaxWidth at most when one is given. Row painters here size rows, not
// columns, so the texts are measured.
void FitColumnsToContent(QTableView* pView, const QList<int>& columns, int nMaxWidth = -1);
