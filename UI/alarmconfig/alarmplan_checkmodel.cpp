/*
 * Keeps the checked rows of a table as a list of keys, together with a flag for the header's
 * check-all box. Subclasses supply the row count and the key of a row, and their data() gets the
 * box state from CheckState. The flag is compared before AllCheckedChanged is sent from setData
 * and UpdateAllChecked, so the header hears of real changes only.
 */
#include "alarmplan_checkmodel.h"

#include <QtWidgets/QTableView>

KeyCheckModel::KeyCheckModel(QTableView* view, QObject* parent) : ModelEx(view, parent), m_pCheckView(view)
{
    connect(this, &ModelEx::sigSetAllChecked, this, &KeyCheckModel::slotSetAllChecked);
}

QVariant KeyCheckModel::CheckState(int nRow) const
{
    const bool checked = m_lstChecked.contains(KeyOf(nRow));
    // An unchecked row disproves the flag, for instance after rows were added. The signal leads to
    // slotSetAllChecked, which lowers the flag, so further unchecked rows stay quiet. The cast is
    // needed because data() is const.
    if (!checked && m_bAllChecked)
        emit const_cast<KeyCheckModel*>(this)->sigSetAllChecked(false);
    return checked ? Qt::Checked : Qt::Unchecked;
}

bool KeyCheckModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || index.row() < 0 || index.column() < 0)
        return false;
    if (role != Qt::CheckStateRole || index.column() != 0 || index.row() >= KeyCount())
        return true;
    const int key = KeyOf(index.row());
    if (value.toInt() == 0)
        m_lstChecked.removeOne(key);
    else if (!m_lstChecked.contains(key))
        m_lstChecked.append(key);
    emit dataChanged(index, index);
    const bool all = m_lstChecked.size() == KeyCount();
    if (all != m_bAllChecked) {
        m_bAllChecked = all;
        emit AllCheckedChanged(all);
    }
    return true;
}

bool KeyCheckModel::HasKey(int nKey) const
{
    for (int row = 0; row < KeyCount(); ++row)
        if (KeyOf(row) == nKey)
            return true;
    return false;
}

void KeyCheckModel::UpdateAllChecked()
{
    bool all = m_bAllChecked;
    if (m_lstChecked.isEmpty())
        all = false;
    else if (KeyCount() > 0)
        all = m_lstChecked.size() == KeyCount();
    if (all != m_bAllChecked) {
        m_bAllChecked = all;
        emit AllCheckedChanged(all);
    }
}

void KeyCheckModel::ToggleAllChecked()
{
    const int rows = KeyCount();
    m_bAllChecked = !m_bAllChecked;
    // With rows present, the state is taken from the checks and not from the flag. With 4 visible
    // rows and 1 checked it is false, so all 4 get checked and the flag ends true; with 4 checked
    // it is true, so the list stays empty and the flag ends false.
    if (rows > 0)
        m_bAllChecked = m_lstChecked.size() == rows;
    m_lstChecked.clear();
    if (!m_bAllChecked && rows > 0)
        for (int row = 0; row < rows; ++row)
            if (!(m_pCheckView && m_pCheckView->isRowHidden(row)))
                m_lstChecked.append(KeyOf(row));
    if (rows > 0)
        m_bAllChecked = !m_bAllChecked;
    RefreshAll();
}

void KeyCheckModel::slotSetAllChecked(bool bChecked)
{
    m_bAllChecked = bChecked;
    emit AllCheckedChanged(bChecked);
}
