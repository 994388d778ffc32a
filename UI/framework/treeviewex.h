#pragma once
// The tree widget of every resource tree (over a TreeModel) and the painter
// of its rows: full-width background by state, own expand arrow, check box,
// icon with overlays, elided name and hover buttons. The view turns mouse
// input into node signals, keeps each node's expanded flag and starts drags
// of a node or of all checked channels (see dragpayload.h).

#include "framework/parentdelegate.h"
#include "framework/treemodel.h"

#include "Observer.h"
#include "SvcTypes.h"

#include <QtCore/QPersistentModelIndex>

#include <cstddef>
#include <QtWidgets/QTreeView>

class SvcEvent;
class QDrag;

class TreeViewEx : public QTreeView
{
    Q_OBJECT
public:
    explicit TreeViewEx(QWidget* pParent = nullptr);
    ~TreeViewEx() override;

    void SetDragEnable(bool bEnable, bool bOfflineDraggable, bool bParentsDraggable);
    void SetBtnAlignRight(bool bRight) { m_buttonsAlignRight = bRight; }
    void SetClickToExpand(bool bClick);
    void SetExpandAll(bool bExpandAll) { m_expandAll = bExpandAll; }
    bool IsExpandAll() const { return m_expandAll; }
    void EnableHorizontalScroll();
    TreeItem* GetCurItem() const;

    // Hover-button hit test: the id of the button under x on the node, -1 none.
    int ButtonAt(const TreeItem* pItem, int nX) const;
    // Its position in the node's button list, -1 none.
    int ButtonPos(const TreeItem* pItem, int nX) const;

    void OnServiceEvent(const SvcEvent& ev);

    // Starts the drag the current state calls for (checked channels, else the
    // current node); true when one was started.
    bool StartDragNow();

public slots:
    void on_expanded(const QModelIndex& index);
    void on_collapsed(const QModelIndex& index);

signals:
    void click_left_button(long lBtnId, QModelIndex& index);
    void click_right_button(QVariant id, TREE_NODE_TYPE_E eType, QPoint pos);
    void mouse_double_click(QModelIndex& index);
    void mouse_over_button(int nBtnId);
    void sig_mouse_leave_btn();
    void sig_preview_change(QPoint pos, QModelIndex& index);
    void mouse_over_item(int nBtnId, QModelIndex& index);
    void check_expanded();
    void sig_switch_style();

protected:
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseDoubleClickEvent(QMouseEvent* pEvent) override;
    // Enter on a node does what a double click on it does.
    void keyPressEvent(QKeyEvent* pEvent) override;
    // The rows are painted by the delegate, edge to edge: with the keyboard
    // the tree draws the style sheet's focus frame over them.
    void paintEvent(QPaintEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;
    void leaveEvent(QEvent* pEvent) override;
    void dragEnterEvent(QDragEnterEvent* pEvent) override;
    void dragMoveEvent(QDragMoveEvent* pEvent) override;
    void dropEvent(QDropEvent* pEvent) override;
    // Drags start from mouseMoveEvent only, in the client's own format.
    void startDrag(Qt::DropActions) override {}
    // Runs the drag (blocks until it is dropped); the action taken.
    virtual Qt::DropAction ExecDrag(QDrag* pDrag);

private:
    TreeItem* ItemAt(const QPoint& pos, QModelIndex* pIndex = nullptr) const;
    TreeModel* Model() const;

    QPoint m_pressPos;
    // The row pressed: what a drag takes, whatever row the pointer crosses first.
    QPersistentModelIndex m_pressIndex;
    bool m_dragEnabled = false;
    bool m_offlineDraggable = false;
    bool m_parentsDraggable = false;
    bool m_buttonsAlignRight = false;
    bool m_expandAll = false;
    bool m_clickToExpand = false;
    QPoint m_previewPos;
    QPersistentModelIndex m_previewIndex;
};

class TreeItemDelegate : public ParentDelegate
{
    Q_OBJECT
public:
    TreeItemDelegate(bool bDrawArrow, bool bShowButtonsAlways, QObject* pParent);
    // The view does not own its delegate: a null owner would leak it.
    TreeItemDelegate(bool, bool, std::nullptr_t) = delete;

    void SetBackgroundColor(bool bEnable, const QString& strColor);
    // Rows in the colour, and the view below its last row too (its sheet
    // from style 92): a tree with rows of its own colour is one even panel.
    void SetBackgroundColor(TreeViewEx* pView, const QString& strColor);
    void paint(QPainter* pPainter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // A left click on the check box toggles the node, and so does Space.
    bool editorEvent(QEvent* pEvent, QAbstractItemModel* pModel, const QStyleOptionViewItem& option, const QModelIndex& index) override;

private:
    bool m_drawArrow;
    bool m_showButtonsAlways;
    bool m_customBackground = false;
    QColor m_background;
};
