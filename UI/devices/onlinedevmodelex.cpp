#include "onlinedevmodelex.h"

#include <QtWidgets/QTableView>

OnLineDevModelEx::OnLineDevModelEx(QTableView* view, QList<COnLineDevBean>* rows, QObject* parent)
    : ModelEx(view, parent), m_pRows(rows), m_pTable(view)
{
    headerList << QStringLiteral("\u221A") << tr("IP Address") << tr("Model") << tr("Device Configuration") << tr("Serial No.")
               << tr("Version Info") << tr("Added");
    SetSortType(1, SortIpv4);
    connect(this, &ModelEx::changePos, this, &OnLineDevModelEx::OnChangePos);
    connect(this, &ModelEx::sigSetAllChecked, this, &OnLineDevModelEx::slotSetAllChecked);
}

void OnLineDevModelEx::SetGuideMode(bool bGuide)
{
    beginResetModel();
    m_bGuide = bGuide;
    endResetModel();
}

int OnLineDevModelEx::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid() || !m_pRows)
        return 0;
    return m_pRows->size();
}

int OnLineDevModelEx::columnCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    return m_bGuide ? 6 : 7;
}

QVariant OnLineDevModelEx::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || !m_pRows || index.row() < 0 || index.row() >= m_pRows->size())
        return QVariant();
    const COnLineDevBean& row = m_pRows->at(index.row());
    if (role == kTextRole) {
        switch (index.column()) {
        case 0: return QString();
        case 1: return QString::fromStdString(row.strIp);
        case 2: return QString::fromStdString(row.strModel);
        case 3: return QString::fromStdString(row.strDevConfig);
        case 4: return QString::fromStdString(row.strSerialNo);
        case 5: return QString::fromStdString(row.strVersion);
        case 6: return row.bAdded ? tr("Yes") : tr("No");
        default: return QVariant();
        }
    }
    // The header's box follows the rows where they change (UpdateAllChecked),
    // never here: painting must not change the model.
    if (role == Qt::CheckStateRole && index.column() == 0)
        return row.bChecked ? Qt::Checked : Qt::Unchecked;
    return ModelEx::data(index, role);
}

bool OnLineDevModelEx::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || !m_pRows || index.row() >= m_pRows->size())
        return false;
    if (role == Qt::CheckStateRole && index.column() == 0) {
        (*m_pRows)[index.row()].bChecked = value.toInt() == Qt::Checked;
        emit dataChanged(index, index);
        const bool before = m_bAllChecked;
        CalcAllChecked();
        if (before != m_bAllChecked)
            emit AllCheckedChanged(m_bAllChecked);
    }
    return true;
}

bool OnLineDevModelEx::IsRowHidden(int nRow) const
{
    return m_pTable && m_pTable->isRowHidden(nRow);
}

void OnLineDevModelEx::CalcAllChecked()
{
    if (!m_pRows || m_pRows->isEmpty())
        return;
    bool anyVisible = false;
    bool all = true;
    for (int i = 0; i < m_pRows->size(); ++i) {
        if (IsRowHidden(i))
            continue;
        anyVisible = true;
        all = all && m_pRows->at(i).bChecked;
    }
    if (anyVisible)
        m_bAllChecked = all;
}

void OnLineDevModelEx::UpdateAllChecked()
{
    bool anyChecked = false;
    bool all = true;
    for (int i = 0; m_pRows && i < m_pRows->size(); ++i) {
        if (IsRowHidden(i))
            continue;
        anyChecked = anyChecked || m_pRows->at(i).bChecked;
        all = all && m_pRows->at(i).bChecked;
    }
    const bool flag = anyChecked && all;
    if (flag != m_bAllChecked) {
        m_bAllChecked = flag;
        emit AllCheckedChanged(flag);
    }
}

void OnLineDevModelEx::ToggleAllChecked()
{
    if (!m_pRows)
        return;
    bool anyVisible = false;
    for (int i = 0; i < m_pRows->size() && !anyVisible; ++i)
        anyVisible = !IsRowHidden(i);
    if (!anyVisible)
        return;
    for (int i = 0; i < m_pRows->size(); ++i)
        (*m_pRows)[i].bChecked = IsRowHidden(i) ? false : !m_bAllChecked;
    m_bAllChecked = !m_bAllChecked;
    RefreshAll();
}

void OnLineDevModelEx::OnChangePos(int nRowA, int nRowB)
{
    if (!m_pRows || nRowA < 0 || nRowB < 0 || nRowA >= m_pRows->size() || nRowB >= m_pRows->size())
        return;
    m_pRows->swapItemsAt(nRowA, nRowB);
}

void OnLineDevModelEx::slotSetAllChecked(bool bChecked)
{
    m_bAllChecked = bChecked;
    emit AllCheckedChanged(bChecked);
}
