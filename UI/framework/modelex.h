#pragma once
// Base of the client's table models: an optional check column 0, header
// texts from a list, theme colours with a hovered row, a per-column sort
// type, a text filter that hides rows of the view, and the device status
// texts and colours.
//
// Cell text is role 258 (kTextRole); Qt::DisplayRole carries no cell text.
// Subclasses own the records and give rowCount, columnCount and data.
//
// Sorting computes the stable order in one pass (O(n log n)) and hands it to
// ApplySortOrder. The default there moves the records with adjacent
// changePos(a, a + 1) swaps, one per inversion, which a subclass performs in
// a directly connected slot; a subclass that can reorder its records at once
// overrides ApplySortOrder instead.

#include <QtCore/QAbstractTableModel>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QVector>
#include <QtGui/QColor>

#include <map>

class QTableView;

class ModelEx : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum
    {
        kTextRole = Qt::UserRole + 2
    };
    enum SortType
    {
        SortText = 0,
        SortNumber = 1,
        SortIpv4 = 2
    };

    ModelEx(QTableView* pView, QObject* pParent = nullptr);

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    // Hides the rows of the view none of whose cells contains the text (case
    // ignored). The text is kept even when there is nothing to filter yet, so
    // that the next RefreshAll applies it.
    virtual void SetFilterText(const QString& strFilter);

    void SetCheckable(bool bCheckable);
    void SetHoverRow(int nRow) { nHoverRow = nRow; }
    // A column keeps the first sort type it was given.
    void SetSortType(int nColumn, int nType);
    // Reset, then the kept filter and sort again.
    void RefreshAll();

    QString FilterText() const { return strFilter; }
    int SortColumn() const { return nSortColumn; }
    int SortOrder() const { return nSortOrder; }

    static int CompareText(const QString& a, const QString& b, int nType);
    // "Online", "Online(bind alarm fail)" for kind 8, or "Offline(<reason>)".
    // Returned by value: callers on several pages hold it at once.
    static QString GetDevStatusText(int nStatus, int nKind);
    static QColor GetDevStatusColor(int nStatus);

signals:
    void changePos(int nRowA, int nRowB);
    void AllCheckedChanged(bool bAllChecked);
    void sigSetAllChecked(bool bChecked);

public slots:
    void OnMouseLeaveView();

protected:
    // Puts the records into the sorted order: row i gets the record that was
    // at row order[i]. The default emits changePos for adjacent rows, once per
    // inversion, so that a subclass swapping in its changePos slot ends in the
    // same order; overriding it lets a subclass permute its list in one step.
    virtual void ApplySortOrder(const QVector<int>& order);
    // What Qt::AccessibleTextRole answers: the shown text of the cell.
    QString AccessibleText(const QModelIndex& index) const;

    QTableView* pView = nullptr;
    bool bCheckable = true;
    int nHoverRow = -1;
    QList<QString> headerList;
    QString strFilter;
    int nSortColumn = -1;
    int nSortOrder = Qt::AscendingOrder;
    std::map<int, int> sortTypeMap;
};
