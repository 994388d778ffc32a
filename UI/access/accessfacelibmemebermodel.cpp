#include "access/accessfacelibmemebermodel.h"

#include "framework/tableviewex.h"

AccessFaceLibMemeberModel::AccessFaceLibMemeberModel(TableViewEx* pView, QList<CFaceInfo>* pMembers, QObject* parent)
    : CheckListModel(pView, parent), m_pMembers(pMembers)
{
    headerList << QStringLiteral("√") << tr("Name") << tr("No.") << tr("ID No.") << tr("IC Card No.") << tr("Remarks")
               << tr("Operation");
    connect(this, &ModelEx::changePos, this, &AccessFaceLibMemeberModel::slotChangePos);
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
    if (role == Qt::CheckStateRole && index.column() == ColCheck)
        return CheckState(index.row());
    return ModelEx::data(index, role);
}

void AccessFaceLibMemeberModel::slotChangePos(int nRowA, int nRowB)
{
    if (!m_pMembers || nRowA >= m_pMembers->size() || nRowB >= m_pMembers->size() || nRowA < 0 || nRowB < 0)
        return;
    m_pMembers->swapItemsAt(nRowA, nRowB);
}
