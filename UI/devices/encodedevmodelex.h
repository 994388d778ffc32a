#pragma once
// The table of the encoding-device list: check mark, name, address, status,
// model, configuration, version and the row's operation buttons. The rows
// are the page's device list, read in place; checks are kept by device id
// in the order they were made, so sorting and reloading keep them.

#include "framework/modelex.h"
#include "framework/nofocusdelegate.h"

#include "ServiceManager.h"

#include <QtCore/QList>

class EncodeDevModelEx : public ModelEx
{
    Q_OBJECT
public:
    EncodeDevModelEx(QTableView* pView, QList<CDeviceBean>* pDevices, QObject* pParent = nullptr);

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

    // Checked device ids, in the order they were checked.
    QList<DEV_ID> checkedIds;

public slots:
    void OnChangePos(int nRowA, int nRowB);
    void slotSetAllChecked(bool bChecked);

protected:
    void ApplySortOrder(const QVector<int>& order) override;

private:
    bool IsHidden(int nRow) const;
    QString StatusText(int nRow) const;

    QList<CDeviceBean>* m_pDevices = nullptr;
    mutable bool m_bAllChecked = false;
};

// Paints the status cell: a square in the status colour and the status
// text, elided to the cell.
class DecodeDelegate : public NoFocusDelegate
{
    Q_OBJECT
public:
    DecodeDelegate(QObject* pParent, TableViewEx* pView, QList<CDeviceBean>* pDevices);

    void paint(QPainter* pPainter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    QList<CDeviceBean>* m_pDevices = nullptr;
};
