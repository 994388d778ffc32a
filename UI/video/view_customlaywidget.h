#pragma once
// The self-painted grid in which the operator designs one custom pane
// layout: 1 to 8 rows by 1 to 8 columns of cells, rectangles of which can be
// combined into larger windows.

#include "beans/Layout.h"

#include <QtCore/QList>
#include <QtCore/QPoint>
#include <QtCore/QRect>
#include <QtWidgets/QWidget>

class ViewCustomLayWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ViewCustomLayWidget(QWidget* parent = nullptr);

    void SetLayout(const CCustomLayout& layout);
    void SetSizeLock(bool bLock) { bSizeLock = bLock; }
    const CCustomLayout& GetLayout() const { return oLayout; }
    // The windows of a layout as cell rectangles (x column, y row), in the
    // order painting walks them; none for a layout without rows or columns
    // or with too few cells.
    static QList<QRect> LayoutWindows(const CCustomLayout& oLayout);

signals:
    void current_layoutchange(CCustomLayout& layout);

public slots:
    void OnChangeRowSlots(int iRow);
    void OnChangeColSlots(int iCol);
    void OnJoinSlots();
    void OnCancelJoinSlots();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void Resize(int nRows, int nColumns);
    void ClearSelection();
    // Join (a new window number) or undo (-1) over the selection.
    void Combine(bool bJoin);
    void CellAt(const QPoint& pt, int& nRow, int& nColumn) const;
    int ColumnX(int nColumn) const;
    int RowY(int nRow) const;
    // Repaints at once, so the window count is recounted before the change is reported.
    void RepaintAndReport();

    CCustomLayout oLayout;
    bool bHighlight[64] = {};
    bool bSizeLock = false;
    bool bDragging = false;
    QPoint ptPress;
    QPoint ptCurrent;
    int nFirstRow = -1;
    int nFirstCol = -1;
    int nLastRow = -1;
    int nLastCol = -1;
    bool bUsed[64] = {};
};
