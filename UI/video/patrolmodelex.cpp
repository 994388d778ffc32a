/*
 * Serves a row list it does not own as a flat table and writes cell edits straight back into it.
 * Views read through data(); flags() decides which cells may open an editor, and setData() stores
 * the choice and signals the row. Check marks stay in the base class, which reaches the rows
 * through KeyCount() and KeyOf(). Because the list is shared by pointer, it must outlive the
 * model, and whoever adds, removes or moves rows has to call Reset() afterwards.
 */
#include "video/patrolmodelex.h"
#include "video/patrollist.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QTableView>

PatrolModelEx::PatrolModelEx(QTableView* pView, QList<PatrolListItem>* pItems, QObject* pParent)
    : CheckListModel(pView, pParent), m_pItems(pItems)
{
    // The titles must keep the order of PatrolList::Column, one for each of its five columns.
    headerList << QStringLiteral("\u221A") << QCoreApplication::translate("PatrolModelEx", "Channel Name")
               << QCoreApplication::translate("PatrolModelEx", "Stream")
               << QCoreApplication::translate("PatrolModelEx", "Preset")
               << QCoreApplication::translate("PatrolModelEx", "Operation");
}

int PatrolModelEx::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_pItems->size();
}

int PatrolModelEx::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : PatrolList::kColCount;
}

QVariant PatrolModelEx::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_pItems->size())
        return QVariant();
    const PatrolListItem& item = m_pItems->at(index.row());
    if (role == Qt::CheckStateRole && index.column() == PatrolList::kColCheck)
        return CheckState(index.row());
    // The channel id is given for every column, so a caller may ask with whichever cell it has.
    if (role == Qt::UserRole)
        return QVariant(qlonglong(item.lChnId));
    if (role == kEditableRole)
        return m_bEditable;
    if (role == kTextRole) {
        switch (index.column()) {
        case PatrolList::kColName: return item.strName;
        case PatrolList::kColStream: return PatrolList::GetStreamText(item.nStream);
        // A preset of 0 or below means none and leaves the cell empty; 12 shows as "12".
        case PatrolList::kColPreset: return item.nPreset > 0 ? QString::number(item.nPreset) : QString();
        default: return QString();
        }
    }
    return ModelEx::data(index, role);
}

bool PatrolModelEx::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || index.row() >= m_pItems->size() || !value.isValid())
        return false;
    // Marks belong to the base class, so this role leaves before the item is touched.
    if (role == Qt::CheckStateRole)
        return CheckListModel::setData(index, value, role);
    PatrolListItem& item = (*m_pItems)[index.row()];
    if (role != Qt::EditRole)
        return true;
    const int chosen = value.toInt();
    // The item is written before either signal goes out, so a slot that reads the row finds the
    // new value. Choosing the value already there emits nothing.
    if (index.column() == PatrolList::kColPreset && chosen != item.nPreset) {
        item.nPreset = chosen;
        emit sigPresetChanged(index.row());
        emit dataChanged(index, index);
    } else if (index.column() == PatrolList::kColStream && chosen != item.nStream) {
        item.nStream = chosen;
        emit dataChanged(index, index);
        emit sigStreamChanged(index.row());
    }
    return true;
}

Qt::ItemFlags PatrolModelEx::flags(const QModelIndex& index) const
{
    if (!index.isValid() || index.row() >= m_pItems->size())
        return Qt::NoItemFlags;
    // With m_bEditable false, a sequence row stays locked while the row of a single pane can still
    // be edited. The stream also needs m_bStreamChoice, the preset a channel with bPtz.
    const Qt::ItemFlags base = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    // A sequence's rows are edited in the editor; a pane's one channel anywhere.
    const bool rowEditable = m_bEditable || !m_bSequence;
    switch (index.column()) {
    case PatrolList::kColCheck: return base | Qt::ItemIsUserCheckable;
    case PatrolList::kColStream: return rowEditable && m_bStreamChoice ? base | Qt::ItemIsEditable : base;
    case PatrolList::kColPreset:
        return rowEditable && m_pItems->at(index.row()).bPtz ? base | Qt::ItemIsEditable : base;
    default: return base;
    }
}

int PatrolModelEx::KeyCount() const
{
    return m_pItems->size();
}

qint64 PatrolModelEx::KeyOf(int nRow) const
{
    // There is no range check: nRow must lie between 0 and KeyCount() - 1.
    return m_pItems->at(nRow).lKey;
}

void PatrolModelEx::Reset()
{
    // The owner has already changed the rows, so nothing stands between the two calls; they make
    // the views drop their old indexes and read again.
    beginResetModel();
    endResetModel();
    // With no rows left the reset does not sync the box itself.
    SyncHeaderCheck();
}
