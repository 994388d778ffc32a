#pragma once
// The checkable device tables of device management (encoding, decoding and
// access-control devices, a group's cameras): rows are the page's device
// list, read in place; checks are kept by device id in the order they were
// made, so sorting and reloading keep them. A subclass names its columns
// and their texts; the status column is painted and sorted by its text.

#include "framework/modelex.h"
#include "framework/nofocusdelegate.h"

#include "ServiceManager.h"

#include <QtCore/QList>

class DeviceTableModel : public ModelEx
{
    Q_OBJECT
public:
    DeviceTableModel(QTableView* pView, QList<CDeviceBean>* pDevices, int nColumns, int nStatusColumn,
                     QObject* pParent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;
    // Also searches the status texts; a keyword given while the list is
    // empty is not kept.
    void SetFilterText(const QString& strText) override;

    void UpdateAllChecked(bool bToggleWhenNoneShown);
    void RefreshAllChecked();
    void OnCheckAllClicked();
    bool IsAllChecked() const { return m_bAllChecked; }
    int StatusColumn() const { return m_nStatusColumn; }

    // Checked device ids, in the order they were checked.
    QList<DEV_ID> checkedIds;

public slots:
    void OnChangePos(int nRowA, int nRowB);
    void slotSetAllChecked(bool bChecked);

protected:
    // The text of a cell outside the check and status columns.
    virtual QString CellText(const CDeviceBean& dev, int nColumn) const = 0;
    QString StatusText(const CDeviceBean& dev) const;
    void ApplySortOrder(const QVector<int>& order) override;

    QList<CDeviceBean>* m_pDevices = nullptr;

private:
    bool IsHidden(int nRow) const;

    const int m_nColumns;
    const int m_nStatusColumn;
    mutable bool m_bAllChecked = false;
};

// Paints the status cell: a square in the status colour and the status
// text, elided to the cell.
class DecodeDelegate : public NoFocusDelegate
{
    Q_OBJECT
public:
    DecodeDelegate(QObject* pParent, TableViewEx* pView, QList<CDeviceBean>* pDevices, int nStatusColumn);

    void paint(QPainter* pPainter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    QList<CDeviceBean>* m_pDevices = nullptr;
    const int m_nStatusColumn;
};
