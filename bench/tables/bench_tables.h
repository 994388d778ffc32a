/*
 * Gives the table benchmarks a model whose rows can be reordered in two ways, plus helpers that
 * work out a reference order and print timings. Model keeps its rows in records; data() answers
 * the sort text from there and leaves other roles to ModelEx. ApplySortOrder either rebuilds the
 * list at once or passes the order to ModelEx, where each changePos signal swaps two records.
 * StableSorted and Column yield plain key lists to set beside the model's result. PrepareProcess
 * has to run before QApplication is constructed, as Qt reads the platform name then.
 */
#pragma once
// Shared pieces of the table benchmarks: an offscreen application, a list
// page's model over 10,000 generated rows, and a median-of-runs timer.

#include "../benchstats.h"
#include "framework/modelex.h"
#include "framework/tableviewex.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QRandomGenerator>
#include <QtCore/QStringList>
#include <QtWidgets/QApplication>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace Bench {

constexpr int kRows = 10000;

inline void PrepareProcess()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// Records in a list; reorders them in one step, or with the adjacent swaps of
// changePos like an older page model.
class Model : public ModelEx
{
public:
    Model(QTableView* pTableView, int nColumns, bool bBulk)
        : ModelEx(pTableView), m_bulk(bBulk)
    {
        headerList << QStringLiteral("\u221A");
        for (int c = 1; c < nColumns; ++c)
            headerList << QStringLiteral("Column %1").arg(c);
        // Only the swap mode listens; in bulk mode ApplySortOrder moves the records itself.
        if (!bBulk)
            connect(this, &ModelEx::changePos, this, [this](int a, int b) { records.swapItemsAt(a, b); });
    }
    void SetType(int nColumn, int nType) { SetSortType(nColumn, nType); }
    int rowCount(const QModelIndex& parent = QModelIndex()) const override { return parent.isValid() ? 0 : records.size(); }
    int columnCount(const QModelIndex& parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : headerList.size();
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid() || index.row() >= records.size())
            return QVariant();
        // value() turns a column missing from a short row into an empty string, where at() would
        // be out of range.
        if (role == kTextRole)
            return records.at(index.row()).value(index.column());
        return ModelEx::data(index, role);
    }
    QList<QStringList> records;

protected:
    void ApplySortOrder(const QVector<int>& order) override
    {
        if (!m_bulk) {
            ModelEx::ApplySortOrder(order);
            return;
        }
        QList<QStringList> sorted;
        sorted.reserve(order.size());
        // Each entry is the old row that lands at the next position: order 2, 0, 1 turns A, B, C
        // into C, A, B.
        for (int from : order)
            sorted.append(records.at(from));
        records.swap(sorted);
    }

private:
    bool m_bulk;
};

inline void PrintRow(const char* szWhat, double dModelMs, double dBaselineMs)
{
    std::printf("%-44s model %9.2f ms   baseline %9.2f ms   ratio %5.2fx\n", szWhat, dModelMs, dBaselineMs,
                dBaselineMs > 0 ? dModelMs / dBaselineMs : 0.0);
}

// Keys put in the order std::stable_sort gives with CompareText.
inline QStringList StableSorted(QStringList keys, int nType, Qt::SortOrder order)
{
    std::stable_sort(keys.begin(), keys.end(), [&](const QString& a, const QString& b) {
        const int rc = ModelEx::CompareText(a, b, nType);
        // Descending flips the test instead of reversing the result, so equal keys keep their
        // input order both ways.
        return order == Qt::AscendingOrder ? rc < 0 : rc > 0;
    });
    return keys;
}

inline QStringList Column(const QList<QStringList>& rows, int nColumn)
{
    QStringList out;
    out.reserve(rows.size());
    for (const QStringList& r : rows)
        out << r.value(nColumn);
    return out;
}

} // namespace Bench
