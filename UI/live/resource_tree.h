#pragma once
// The keyword box over a tree that the live page's resource panels
// (favourites, views, sequence resources) are made of.

class QWidget;
class SearchEdit;
class TreeModel;
class TreeViewEx;

struct ResourceTreeParts
{
    SearchEdit* pSearch = nullptr;
    TreeViewEx* pTree = nullptr;
    TreeModel* pModel = nullptr;
};

// Lays the box and the tree out in pPanel, the keyword filtering the tree;
// bDrawArrow as for the tree's item delegate.
ResourceTreeParts BuildResourceTree(QWidget* pPanel, bool bDrawArrow);
