#pragma once
// The keyword box over a tree that the live page's resource panels
// (favourites, views, sequence resources) are made of.

#include <QtCore/QString>

#include <initializer_list>

class CustomTranPicBtn;
class QFrame;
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

// One picture button of a resource panel's bar: where to keep it, its object
// name, tool tip and first picture style id (normal; active and disabled follow).
struct PanelBarButton
{
    CustomTranPicBtn** ppBtn;
    const char* szName;
    QString strTip;
    int nIcon;
};

// The bar of picture buttons over a resource panel, right-aligned.
QFrame* BuildPanelBar(QWidget* pPanel, std::initializer_list<PanelBarButton> listBtn);
