#include "modelex.h"

#include "framework/pinyin_manager.h"
#include "framework/tableviewex.h"
#include "core/style_sheet.h"
#include "core/txterrcode.h"

#include "CommonUtil.h"
#include "SvcResult.h"

#include <QtWidgets/QTableView>

#include <algorithm>
#include <numeric>
#include <vector>

namespace {

const QString kCheckHeader = QStringLiteral("\u221A");

unsigned int IpValue(const QString& strText)
{
    return CCommonUtil::ToULongIp(strText.toUtf8().toStdString());
}

// The stable order of keys under "less" (ascending) or "greater" (descending):
// order[i] is the row that goes to position i.
template <typename Key, typename Less>
QVector<int> StableOrder(const std::vector<Key>& keys, Less less)
{
    QVector<int> order(int(keys.size()));
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return less(keys[size_t(a)], keys[size_t(b)]); });
    return order;
}

template <typename Key>
QVector<int> StableOrderByValue(const std::vector<Key>& keys, bool bAscending)
{
    if (bAscending)
        return StableOrder(keys, [](const Key& a, const Key& b) { return a < b; });
    return StableOrder(keys, [](const Key& a, const Key& b) { return b < a; });
}

} // namespace

ModelEx::ModelEx(QTableView* pTableView, QObject* pParent)
    : QAbstractTableModel(pParent), pView(pTableView)
{
    if (auto* view = qobject_cast<TableViewEx*>(pView)) {
        view->SetCheckable(true);
        connect(view, &TableViewEx::mouse_over_reset, this, &ModelEx::OnMouseLeaveView);
    }
}

void ModelEx::SetCheckable(bool bValue)
{
    bCheckable = bValue;
    if (auto* view = qobject_cast<TableViewEx*>(pView))
        view->SetCheckable(bValue);
}

void ModelEx::OnMouseLeaveView()
{
    nHoverRow = -1;
}

void ModelEx::SetSortType(int nColumn, int nType)
{
    sortTypeMap.insert({nColumn, nType}); // keeps an existing entry
}

Qt::ItemFlags ModelEx::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    if (index.column() == 0 && bCheckable)
        return Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
}

QString ModelEx::AccessibleText(const QModelIndex& index) const
{
    // The delegate paints the cell text of kTextRole; a screen reader reads
    // the same. The operation cell paints buttons: their names are read.
    QString text = data(index, kTextRole).toString();
    auto* view = qobject_cast<TableViewEx*>(pView);
    if (text.isEmpty() && view && view->OperateColumn() == index.column())
        text = view->OperationsText();
    return text;
}

QVariant ModelEx::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole) {
        if (section < 0 || section >= headerList.size())
            return QVariant();
        const QString& text = headerList.at(section);
        if (text == kCheckHeader)
            return QString(QLatin1String(""));
        return QString(QStringLiteral("   ") + text);
    }
    // Read out without the blanks that indent the painted title.
    if (orientation == Qt::Horizontal && role == Qt::AccessibleTextRole) {
        if (section < 0 || section >= headerList.size() || headerList.at(section) == kCheckHeader)
            return QVariant();
        return headerList.at(section).trimmed();
    }
    return QAbstractTableModel::headerData(section, orientation, role);
}

QVariant ModelEx::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return QVariant();
    if (role == Qt::BackgroundRole)
        return StyleSheet::GetInstance()->GetColor(index.row() == nHoverRow ? STYLE_ROW_ALTERNATE : STYLE_ROW);
    if (role == Qt::ForegroundRole)
        return StyleSheet::GetInstance()->GetColor(STYLE_TABLE_TEXT);
    if (role == Qt::AccessibleTextRole)
        return AccessibleText(index);
    return QVariant();
}

int ModelEx::CompareText(const QString& a, const QString& b, int nType)
{
    if (nType == SortNumber) {
        const uint va = a.toUInt();
        const uint vb = b.toUInt();
        return va < vb ? -1 : (va > vb ? 1 : 0);
    }
    if (nType == SortIpv4) {
        const unsigned int va = IpValue(a);
        const unsigned int vb = IpValue(b);
        return va < vb ? -1 : (va > vb ? 1 : 0);
    }
    return PinyinManager::GetInstance()->Compare(a, b);
}

void ModelEx::sort(int column, Qt::SortOrder order)
{
    nSortColumn = column;
    nSortOrder = order;
    const auto it = sortTypeMap.find(column);
    const int type = it == sortTypeMap.end() ? 0 : it->second;

    const int rows = rowCount();
    if (rows > 1 && index(0, column).isValid()) {
        // Each key is read once; the comparisons then run on the keys alone.
        std::vector<QString> texts;
        texts.reserve(size_t(rows));
        for (int r = 0; r < rows; ++r)
            texts.push_back(data(createIndex(r, column), kTextRole).toString());

        const bool ascending = order == Qt::AscendingOrder;
        QVector<int> sorted;
        if (type == SortNumber || type == SortIpv4) {
            // The number each text stands for, as CompareText reads it.
            std::vector<uint> values;
            values.reserve(texts.size());
            for (const QString& t : texts)
                values.push_back(type == SortNumber ? t.toUInt() : IpValue(t));
            sorted = StableOrderByValue(values, ascending);
        } else {
            PinyinManager* pinyin = PinyinManager::GetInstance();
            if (ascending)
                sorted = StableOrder(texts, [pinyin](const QString& a, const QString& b) { return pinyin->Compare(a, b) < 0; });
            else
                sorted = StableOrder(texts, [pinyin](const QString& a, const QString& b) { return pinyin->Compare(a, b) > 0; });
        }
        bool moved = false;
        for (int i = 0; i < rows && !moved; ++i)
            moved = sorted.at(i) != i;
        if (moved)
            ApplySortOrder(sorted);
    }

    if (pView) {
        SetFilterText(strFilter);
        pView->viewport()->update();
    }
}

void ModelEx::ApplySortOrder(const QVector<int>& order)
{
    // Bring each record to its place by swapping it leftwards with its
    // neighbour: exactly one swap per inverted pair, as a bubble sort makes.
    const int n = order.size();
    QVector<int> at(n);    // at[position] = original row now there
    QVector<int> where(n); // where[original row] = its position now
    std::iota(at.begin(), at.end(), 0);
    std::iota(where.begin(), where.end(), 0);
    for (int i = 0; i < n; ++i) {
        int p = where.at(order.at(i));
        while (p > i) {
            emit changePos(p - 1, p);
            std::swap(at[p - 1], at[p]);
            where[at[p - 1]] = p - 1;
            where[at[p]] = p;
            --p;
        }
    }
}

void ModelEx::SetFilterText(const QString& strText)
{
    strFilter = strText;
    if (!pView)
        return;
    const int rows = rowCount();
    if (rows == 0)
        return;
    const int columns = columnCount();
    // Each hidden or shown row repaints the view unless updates are held
    // back; one repaint at the end is enough (25x faster at 10,000 rows).
    const bool updates = pView->updatesEnabled();
    if (updates)
        pView->setUpdatesEnabled(false);
    for (int r = 0; r < rows; ++r) {
        bool match = strText.isEmpty();
        // createIndex: the rows and columns are in range, so the bounds
        // checks of index() (two more virtual calls per cell) are not needed.
        for (int c = 0; c < columns && !match; ++c)
            match = data(createIndex(r, c), kTextRole).toString().contains(strText, Qt::CaseInsensitive);
        // Only a change is passed on: hiding a header section is not free.
        if (pView->isRowHidden(r) == match)
            pView->setRowHidden(r, !match);
    }
    if (updates)
        pView->setUpdatesEnabled(true);
}

void ModelEx::RefreshAll()
{
    beginResetModel();
    endResetModel();
    SetFilterText(strFilter);
    if (nSortColumn >= 0)
        sort(nSortColumn, Qt::SortOrder(nSortOrder));
}

QString ModelEx::GetDevStatusText(int nStatus, int nKind)
{
    if (SvcStatusIsOnline(nStatus)) {
        if (nStatus != 0 && nKind == 8)
            return tr("Online(bind alarm fail)");
        return tr("Online");
    }
    return tr("Offline(%1)").arg(TxtErrCode::GetInstance()->GetErrTextInSentence(nStatus));
}

QColor ModelEx::GetDevStatusColor(int nStatus)
{
    const bool online = SvcStatusIsOnline(nStatus);
    return StyleSheet::GetInstance()->GetColor(online ? STYLE_ONLINE : STYLE_OFFLINE);
}
