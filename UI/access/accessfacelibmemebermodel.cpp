#include "access/accessfacelibmemebermodel.h"

#include "framework/tableviewex.h"

AccessFaceLibMemeberModel::AccessFaceLibMemeberModel(TableViewEx* pView, QList<CFaceInfo>* pMembers, QObject* parent)
    : ModelEx(pView, parent), m_pTable(pView), m_pMembers(pMembers)
{
    headerList << QStringLiteral("√") << tr("Name") << tr("No.") << tr("ID No.") << tr("IC Card No.") << tr("Remarks")
               << tr("Operation");
    connect(this, &ModelEx::changePos, this, &AccessFaceLibMemeberModel::slotChangePos);
    connect(this, &ModelEx::sigSetAllChecked, this, &AccessFaceLibMemeberModel::slotSetAllChecked);
}

int AccessFaceLibMemeberModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || !m_pMembers ? 0 : m_pMembers->size();
}

int AccessFaceLibMemeberModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColCount;
}

QVariant AccessFaceLibMemeberModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || !m_pMembers || index.row() >= m_pMembers->size())
        return QVariant();
    const CFaceInfo& f = m_pMembers->at(index.row());
    if (role == kTextRole) {
        switch (index.column()) {
        case ColCheck: return QString();
        case ColName: return QString::fromStdString(f.strName);
        case ColNo: return f.strPersonCode;
        case ColIdNo: return QString::fromStdString(f.strIdNo);
        case ColIcCard: return QString::fromStdString(f.strICCard);
        case ColRemarks: return f.strRemarks;
        default: return QVariant();
        }
    }
    if (role == Qt::UserRole)
        return QVariant::fromValue<qlonglong>(f.lFaceId);
    if (role == Qt::CheckStateRole && index.column() == ColCheck) {
        if (listCheckedId.contains(f.lFaceId))
            return Qt::Checked;
        if (m_bAllChecked)
            emit const_cast<AccessFaceLibMemeberModel*>(this)->sigSetAllChecked(false);
        return Qt::Unchecked;
    }
    return ModelEx::data(index, role);
}

bool AccessFaceLibMemeberModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || !m_pMembers || index.row() >= m_pMembers->size())
        return false;
    if (role != Qt::CheckStateRole || index.column() != ColCheck)
        return true;
    const bool before = m_bAllChecked;
    const COMMON_ID id = m_pMembers->at(index.row()).lFaceId;
    if (value.toInt() == Qt::Unchecked)
        listCheckedId.removeOne(id);
    else
        listCheckedId.append(id);
    emit dataChanged(index, index);
    m_bAllChecked = listCheckedId.size() == m_pMembers->size();
    if (m_bAllChecked != before)
        emit AllCheckedChanged(m_bAllChecked);
    return true;
}

void AccessFaceLibMemeberModel::ToggleAllChecked()
{
    const bool members = m_pMembers && !m_pMembers->isEmpty();
    m_bAllChecked = !m_bAllChecked;
    if (members)
        m_bAllChecked = listCheckedId.size() == m_pMembers->size();
    listCheckedId.clear();
    if (!m_bAllChecked && members) {
        for (int row = 0; row < m_pMembers->size(); ++row)
            if (!m_pTable || !m_pTable->isRowHidden(row))
                listCheckedId.append(m_pMembers->at(row).lFaceId);
    }
    if (members)
        m_bAllChecked = !m_bAllChecked;
    RefreshAll();
}

void AccessFaceLibMemeberModel::UpdateAllChecked()
{
    if (listCheckedId.isEmpty()) {
        if (m_bAllChecked) {
            m_bAllChecked = false;
            emit AllCheckedChanged(false);
        }
        return;
    }
    if (!m_pMembers || m_pMembers->isEmpty())
        return;
    const bool all = listCheckedId.size() == m_pMembers->size();
    if (all != m_bAllChecked) {
        m_bAllChecked = all;
        emit AllCheckedChanged(all);
    }
}

void AccessFaceLibMemeberModel::slotChangePos(int nRowA, int nRowB)
{
    if (!m_pMembers || nRowA >= m_pMembers->size() || nRowB >= m_pMembers->size() || nRowA < 0 || nRowB < 0)
        return;
    m_pMembers->swapItemsAt(nRowA, nRowB);
}

void AccessFaceLibMemeberModel::slotSetAllChecked(bool bChecked)
{
    m_bAllChecked = bChecked;
    emit AllCheckedChanged(bChecked);
}
