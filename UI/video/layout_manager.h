#pragma once
// Places the pane widgets of one play area into the cells of a grid by pane
// layout id: the twenty-one standard layouts, the custom layouts 22 to 29 of
// the service, single-pane mode, swapping two panes. It creates, deletes and
// reparents nothing: panes and grid belong to the owner.

#include "SvcTypes.h"

#include <QtCore/QList>

class CCustomLayout;
class QGridLayout;
class QWidget;

class LayoutManager
{
public:
    explicit LayoutManager(QGridLayout* pContainer);

    // The owner's panes, in pane order (a copy is kept).
    void SetPaneList(const QList<QWidget*>& listPane);
    void SetLayout(VIDEO_LAYOUT_E enLayout, bool bForce);
    // Applies the current layout again (leaves single-pane mode).
    void RefreshLayout();
    void ShowSinglePane(int nIndex);
    void SwapPane(QWidget* pFirst, QWidget* pSecond);
    // Smallest standard layout that holds nCount panes; VIDEO_LAYOUT_INVALID
    // for nCount < 1.
    static VIDEO_LAYOUT_E GetLayoutByNum(int nCount);
    // The layout a stored or received number names, or VIDEO_LAYOUT_INVALID
    // when it names none: a number is checked before it becomes a layout.
    static VIDEO_LAYOUT_E LayoutFromId(long long nId);

    // Read by the owner: the layout last applied (-1 none; a custom layout
    // that could not be used reads 11) and the panes, from pane 0, it shows.
    int nCurLayout = -1;
    int nShowPaneCount = 0;

private:
    // 0 placed; 1 the record cannot be read or used (the caller falls back to 11).
    int ApplyCustomLayout(unsigned int nId, int& nRows, int& nColumns);
    void PlaceCustomCells(const CCustomLayout& oLayout);
    void PlacePane(int nPane, int nRow, int nColumn, int nRowSpan = 1, int nColumnSpan = 1);
    void RemoveAll();
    void SetStretch(int nRows, int nColumns);

    QList<QWidget*> listPane;
    QGridLayout* pContainer;
};
