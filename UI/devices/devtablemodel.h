#pragma once
// The checkable device tables of device management (encoding, decoding and
// access-control devices, a group's cameras): rows are the page's device
// list, read in place; checks are kept by device id in the order they were
// made, so sorting and reloading keep them. A subclass names its columns
// and their texts; the status column is painted and sorted by its text.

#include "framework/checklistmodel.h"
#include "framework/nofocusdelegate.h"

#include "beans/Device.h"

#include <QtCore/QList>

class DeviceTableModel : public CheckListModel
{
    Q_OBJECT
public:
    DeviceTableModel(QTableView* pView, QList<CDeviceBean>* pDevices, int nColumns, int nStatusColumn,
                     QObject* pParent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;
    // Also searches the status texts; a keyword given while the list is
    // empty is not kept.
    void SetFilterText(const QString& strText) override;

    int StatusColumn() const { return m_nStatusColumn; }
    // What the status column says of a device; it is painted, sorted and
    // searched by it.
    virtual QString StatusText(const CDeviceBean& dev) const;

public slots:
    void OnChangePos(int nRowA, int nRowB);

protected:
    // The text of a cell outside the check and status columns.
    virtual QString CellText(const CDeviceBean& dev, int nColumn) const = 0;
    int KeyCount() const override { return m_pDevices ? m_pDevices->size() : 0; }
    qint64 KeyOf(int nRow) const override { return m_pDevices->at(nRow).lDevId; }
    void ApplySortOrder(const QVector<int>& order) override;

    QList<CDeviceBean>* m_pDevices = nullptr;

private:
    const int m_nColumns;
    const int m_nStatusColumn;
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
