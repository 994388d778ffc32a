/*
 * Serves a caller-owned device list as a checkable, sortable and searchable table, and paints its
 * status cell. Ordinary cells get their text from the subclass through CellText, while the status
 * goes through StatusText for painting, sorting and searching alike. Sorting rearranges the
 * caller's list itself, so row numbers change meaning and the filter's hidden rows have to be
 * worked out again afterwards.
 */
#include "devtablemodel.h"

#include "core/style_sheet.h"
#include "framework/tableviewex.h"

#include "SvcResult.h"

#include <QtGui/QPainter>
#include <QtWidgets/QTableView>

#include <algorithm>

DeviceTableModel::DeviceTableModel(QTableView* pView, QList<CDeviceBean>* pDevices, int nColumns, int nStatusColumn,
                                   QObject* pParent)
    : CheckListModel(pView, pParent), m_pDevices(pDevices), m_nColumns(nColumns), m_nStatusColumn(nStatusColumn)
{
    // ModelEx announces row swaps by signal; the slot carries them out on the list.
    connect(this, &ModelEx::changePos, this, &DeviceTableModel::OnChangePos);
}

int DeviceTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || !m_pDevices ? 0 : m_pDevices->size();
}

int DeviceTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_nColumns;
}

QString DeviceTableModel::StatusText(const CDeviceBean& dev) const
{
    return ModelEx::GetDevStatusText(dev.nStatus, dev.nDevType);
}

QVariant DeviceTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || !m_pDevices || index.row() >= m_pDevices->size())
        return QVariant();
    const CDeviceBean& dev = m_pDevices->at(index.row());
    if (role == Qt::CheckStateRole && index.column() == 0)
        return CheckState(index.row());
    if (role == kTextRole) {
        if (index.column() == 0)
            return QString();
        // The status has no text under this role; code that needs it must call StatusText, as
        // SetFilterText does.
        if (index.column() == m_nStatusColumn || index.column() >= m_nColumns)
            return QVariant();
        return CellText(dev, index.column());
    }
    if (role == Qt::ForegroundRole)
        return StyleSheet::GetInstance()->GetColor(SvcStatusIsOnline(dev.nStatus) ? STYLE_TABLE_TEXT : STYLE_TABLE_TEXT_DIM);
    // The status is painted beside its colour (DecodeDelegate): read as painted.
    if (role == Qt::AccessibleTextRole && index.column() == m_nStatusColumn)
        return StatusText(dev);
    return ModelEx::data(index, role);
}

void DeviceTableModel::SetFilterText(const QString& strText)
{
    if (!pView || !m_pDevices || m_pDevices->isEmpty())
        return;
    // Repainting is held back while rows are hidden one by one, and is turned on again here only
    // if it was on before, so a caller's own pause survives.
    const bool updates = pView->updatesEnabled();
    if (updates)
        pView->setUpdatesEnabled(false);
    for (int r = 0; r < m_pDevices->size(); ++r) {
        // An empty keyword matches at once and shows each row. Otherwise the column loop stops at
        // the first cell containing it, in any letter case.
        bool match = strText.isEmpty();
        for (int c = 0; c < m_nColumns && !match; ++c) {
            const QString text = c == m_nStatusColumn ? StatusText(m_pDevices->at(r)) : data(index(r, c), kTextRole).toString();
            match = text.contains(strText, Qt::CaseInsensitive);
        }
        // Hidden and matching are opposites, so equal values mean the row is in the wrong state;
        // rows already right are left alone.
        if (pView->isRowHidden(r) == match)
            pView->setRowHidden(r, !match);
    }
    if (updates)
        pView->setUpdatesEnabled(true);
    strFilter = strText;
    // The set of shown rows may have changed, so the header's check mark is brought in line.
    SyncHeaderCheck();
}

void DeviceTableModel::sort(int column, Qt::SortOrder order)
{
    if (column != m_nStatusColumn) {
        ModelEx::sort(column, order);
        return;
    }
    // The status order is not kept: a reload sorts by the last other column.
    const int rows = rowCount();
    // Holds old row numbers in their new order. The texts are fetched once beforehand instead of
    // at each comparison.
    QVector<int> sorted(rows);
    QVector<QString> texts(rows);
    for (int r = 0; r < rows; ++r) {
        sorted[r] = r;
        texts[r] = StatusText(m_pDevices->at(r));
    }
    // Stable, so devices with the same status keep their present order. Both directions compare
    // strictly, as the sort requires: equal texts must answer false either way.
    std::stable_sort(sorted.begin(), sorted.end(), [&](int a, int b) {
        const int c = CompareText(texts.at(a), texts.at(b), SortText);
        return order == Qt::AscendingOrder ? c < 0 : c > 0;
    });
    ApplySortOrder(sorted);
    if (pView) {
        // The view hides by row number, and those numbers now belong to other devices.
        SetFilterText(strFilter);
        pView->viewport()->update();
    }
}

// order[i] is the old row that moves to row i: {2, 0, 1} turns A, B, C into C, A, B. The new list
// is built completely before the old one is replaced, since it is read throughout.
void DeviceTableModel::ApplySortOrder(const QVector<int>& order)
{
    QList<CDeviceBean> sorted;
    sorted.reserve(order.size());
    for (int from : order)
        sorted.append(m_pDevices->at(from));
    *m_pDevices = sorted;
    emit dataChanged(index(0, 0), index(rowCount() - 1, m_nColumns - 1));
}

void DeviceTableModel::OnChangePos(int nRowA, int nRowB)
{
    if (!m_pDevices || nRowA < 0 || nRowB < 0 || nRowA >= m_pDevices->size() || nRowB >= m_pDevices->size())
        return;
    m_pDevices->swapItemsAt(nRowA, nRowB);
}

// ---- Status cell

DecodeDelegate::DecodeDelegate(QObject* pParent, TableViewEx* pView, QList<CDeviceBean>* pDevices, int nStatusColumn)
    : NoFocusDelegate(pView, pParent), m_pDevices(pDevices), m_nStatusColumn(nStatusColumn)
{
}

void DecodeDelegate::paint(QPainter* pPainter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // The base paints the cell first; the status is drawn on top of it.
    NoFocusDelegate::paint(pPainter, option, index);
    if (index.column() != m_nStatusColumn || !m_pDevices || index.row() >= m_pDevices->size())
        return;
    const CDeviceBean& dev = m_pDevices->at(index.row());
    const QRect r = option.rect;
    const int h = r.height();
    const QColor color = ModelEx::GetDevStatusColor(dev.nStatus);
    pPainter->save();
    pPainter->setPen(color);
    // 33 pixels are the 20 before the square, its 8 and a gap of 5.
    const int width = r.width() - 33;
    // Asking the model lets a subclass's StatusText be painted; with any other model the general
    // text is used.
    const auto* model = qobject_cast<const DeviceTableModel*>(index.model());
    const QString status = model ? model->StatusText(dev) : ModelEx::GetDevStatusText(dev.nStatus, dev.nDevType);
    const QString text = option.fontMetrics.elidedText(status, Qt::ElideRight, width);
    const int y = r.top() + (h - 12) / 2;
    pPainter->drawText(QRect(r.left() + 33, y, width, r.bottom() - y), Qt::TextSingleLine, text);
    pPainter->setBrush(QBrush(color, Qt::SolidPattern));
    pPainter->setRenderHint(QPainter::Antialiasing);
    pPainter->drawRoundedRect(QRect(r.left() + 20, r.top() + (h - 8) / 2, 8, 8), 2, 2);
    pPainter->restore();
}
