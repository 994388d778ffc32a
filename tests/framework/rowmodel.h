#pragma once
// A list page's model as the pages write them: records in a list, the cell
// text in role 258, check marks in column 0. "Swapping" models follow the
// changePos signal; "bulk" ones reorder in one step.

#include "framework/modelex.h"

#include <QtCore/QStringList>

class RowModel : public ModelEx
{
public:
    enum Mode
    {
        Swapping,
        Bulk
    };

    RowModel(QTableView* pTableView, const QStringList& headers, Mode eMode = Swapping)
        : ModelEx(pTableView), m_mode(eMode)
    {
        headerList = headers;
        connect(this, &ModelEx::changePos, this, [this](int a, int b) {
            ++swaps;
            if (m_mode != Swapping || a < 0 || b < 0 || a >= records.size() || b >= records.size())
                return;
            records.swapItemsAt(a, b);
            checks.swapItemsAt(a, b);
        });
    }

    void SetRecords(const QList<QStringList>& list)
    {
        records = list;
        checks = QList<bool>();
        for (int i = 0; i < list.size(); ++i)
            checks.append(false);
        RefreshAll();
    }
    QStringList Column(int nColumn) const
    {
        QStringList out;
        for (const QStringList& r : records)
            out << r.value(nColumn);
        return out;
    }
    QList<int> CheckedRows() const
    {
        QList<int> out;
        for (int i = 0; i < checks.size(); ++i)
            if (checks.at(i))
                out << i;
        return out;
    }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override { return parent.isValid() ? 0 : records.size(); }
    int columnCount(const QModelIndex& parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : headerList.size();
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid() || index.row() >= records.size() || index.column() >= headerList.size())
            return QVariant();
        if (role == kTextRole)
            return records.at(index.row()).value(index.column());
        if (role == Qt::CheckStateRole) {
            if (index.column() != 0 || !bCheckable)
                return QVariant();
            return checks.at(index.row()) ? Qt::Checked : Qt::Unchecked;
        }
        return ModelEx::data(index, role);
    }
    bool setData(const QModelIndex& index, const QVariant& value, int role) override
    {
        if (!index.isValid() || index.column() != 0 || role != Qt::CheckStateRole || index.row() >= checks.size())
            return false;
        checks[index.row()] = value.toInt() == Qt::Checked;
        emit dataChanged(index, index, {role});
        return true;
    }

    QList<QStringList> records;
    QList<bool> checks;
    int swaps = 0;
    int bulkCalls = 0;

protected:
    void ApplySortOrder(const QVector<int>& order) override
    {
        if (m_mode == Swapping) {
            ModelEx::ApplySortOrder(order);
            return;
        }
        ++bulkCalls;
        QList<QStringList> sorted;
        QList<bool> sortedChecks;
        for (int from : order) {
            sorted.append(records.at(from));
            sortedChecks.append(checks.at(from));
        }
        records = sorted;
        checks = sortedChecks;
    }

private:
    Mode m_mode;
};
