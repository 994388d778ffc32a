#pragma once
// Cell widgets a record table gives back when its rows go (a new search, a
// new page) kept for the next fill instead of deleted and made anew: a card
// filled again costs its texts and pictures, not its dozens of child
// widgets, their style sheets and their polish. The pool is the view's item
// delegate; widgets it was not given to keep are deleted as the view would.
// Cells are painted by the delegate it is given, or as a plain styled one.

#include <QtCore/QPointer>
#include <QtCore/QVector>
#include <QtWidgets/QStyledItemDelegate>

class QAbstractItemView;

class CellWidgetPool : public QStyledItemDelegate
{
    Q_OBJECT
public:
    // Becomes pView's item delegate, owned by it. pCells, when given, paints
    // and sizes the cells and gives their tool tips; it stays its owner's.
    explicit CellWidgetPool(QAbstractItemView* pView, QAbstractItemDelegate* pCells = nullptr);
    ~CellWidgetPool() override;

    // A widget kept with this tag, hidden, still a child of the view's
    // viewport; nullptr when none waits.
    QWidget* Take(int nTag);
    // Deletes the widgets kept with another tag (cards of a form no longer
    // shown), which would otherwise wait for good.
    void DropOthers(int nTag);
    // Marks a widget put into a cell as the pool's to keep when it goes.
    void Adopt(QWidget* pWidget, int nTag);
    // Keeps a widget made ahead of the first fill, hidden under the
    // viewport, as if a cell had given it back.
    void Keep(QWidget* pWidget, int nTag);
    // A widget the view gave back taken again to be put in another cell;
    // false when the pool does not hold it.
    bool Reclaim(QWidget* pWidget);
    // Widgets waiting to be taken again (for tests).
    int Kept() const;
    // The tag a widget was adopted or kept with; -1 for one never given.
    static int Tag(const QWidget* pWidget);

    void destroyEditor(QWidget* pEditor, const QModelIndex& index) const override;
    void paint(QPainter* pPainter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool helpEvent(QHelpEvent* pEvent, QAbstractItemView* pView, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

private:
    struct Entry
    {
        QPointer<QWidget> widget;
        int nTag = 0;
    };
    mutable QVector<Entry> m_kept;
    QAbstractItemView* m_pView = nullptr;
    QPointer<QAbstractItemDelegate> m_pCells;
};
