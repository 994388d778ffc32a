#include "framework/checklistmodel.h"

#include <QtWidgets/QTableView>

CheckListModel::CheckListModel(QTableView* pView, QObject* pParent) : ModelEx(pView, pParent)
{
    // New rows may be unchecked ones: the header's box follows.
    connect(this, &QAbstractItemModel::modelReset, this, [this] {
        if (KeyCount() > 0)
            SyncHeaderCheck();
    });
}

QVariant CheckListModel::CheckState(int nRow) const
{
    return m_listChecked.contains(KeyOf(nRow)) ? Qt::Checked : Qt::Unchecked;
}

bool CheckListModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || index.row() >= KeyCount())
        return false;
    if (role != Qt::CheckStateRole || index.column() != 0)
        return true;
    const int state = value.toInt();
    if (state != Qt::Checked && state != Qt::Unchecked)
        return true;
    const qint64 key = KeyOf(index.row());
    if (state == Qt::Unchecked)
        m_listChecked.removeOne(key);
    else if (!m_listChecked.contains(key))
        m_listChecked.append(key);
    emit dataChanged(index, index, {Qt::CheckStateRole});
    if (AnyShown())
        SetAllChecked(EveryShownChecked());
    return true;
}

void CheckListModel::SetFilterText(const QString& strFilter)
{
    ModelEx::SetFilterText(strFilter);
    if (KeyCount() > 0)
        SyncHeaderCheck();
}

void CheckListModel::Check(qint64 lKey)
{
    if (!m_listChecked.contains(lKey))
        m_listChecked.append(lKey);
}

void CheckListModel::SetChecked(const QList<qint64>& listKey)
{
    m_listChecked.clear();
    for (qint64 key : listKey)
        Check(key);
}

bool CheckListModel::HasKey(qint64 lKey) const
{
    for (int row = 0; row < KeyCount(); ++row)
        if (KeyOf(row) == lKey)
            return true;
    return false;
}

bool CheckListModel::IsShown(int nRow) const
{
    return !(pView && pView->isRowHidden(nRow));
}

bool CheckListModel::AnyShown() const
{
    for (int row = 0; row < KeyCount(); ++row)
        if (IsShown(row))
            return true;
    return false;
}

bool CheckListModel::EveryShownChecked() const
{
    for (int row = 0; row < KeyCount(); ++row)
        if (IsShown(row) && !m_listChecked.contains(KeyOf(row)))
            return false;
    return true;
}

void CheckListModel::SetAllChecked(bool bAll)
{
    if (bAll == m_bAllChecked)
        return;
    m_bAllChecked = bAll;
    emit AllCheckedChanged(bAll);
}

void CheckListModel::ToggleAllChecked()
{
    if (!AnyShown()) {
        // Nothing shown to check: hidden rows lose their checks and only
        // the box turns, as it was pressed.
        m_listChecked.clear();
        m_bAllChecked = !m_bAllChecked;
        emit AllCheckedChanged(m_bAllChecked);
        return;
    }
    const bool wasAll = EveryShownChecked();
    m_listChecked.clear();
    if (!wasAll)
        for (int row = 0; row < KeyCount(); ++row)
            if (IsShown(row))
                m_listChecked.append(KeyOf(row));
    m_bAllChecked = !wasAll;
    RefreshAll();
    // The header turned its own box; this keeps it and other listeners in step.
    emit AllCheckedChanged(m_bAllChecked);
}

void CheckListModel::SyncHeaderCheck()
{
    if (AnyShown() && !m_listChecked.isEmpty())
        SetAllChecked(EveryShownChecked());
    else
        SetAllChecked(false);
}
