#include "face/facelibmemebermodel.h"
#include "face/face_libform.h"

#include <QtGui/QPixmap>
#include <QtWidgets/QTableView>

namespace {
const int kMemberColumns = 11;
}

FaceLibMemeberModel::FaceLibMemeberModel(QTableView* pView, QList<CFaceInfo>* pFaces, QObject* pParent)
    : ModelEx(pView, pParent), m_pFaces(pFaces)
{
    headerList << tr("√") << tr("Name") << tr("Gender") << tr("Date of Birth") << tr("Nationality") << tr("Province") << tr("City")
               << tr("ID Type") << tr("ID No.") << tr("Status") << tr("Operation");
    connect(this, &ModelEx::changePos, this, &FaceLibMemeberModel::OnChangePos);
    connect(this, &ModelEx::sigSetAllChecked, this, &FaceLibMemeberModel::slotSetAllChecked);
}

int FaceLibMemeberModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_pFaces->size();
}

int FaceLibMemeberModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kMemberColumns;
}

QVariant FaceLibMemeberModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_pFaces->size())
        return QVariant();
    const CFaceInfo& face = m_pFaces->at(index.row());
    if (role == Qt::CheckStateRole && index.column() == 0) {
        if (listChecked.contains(face.lFaceId))
            return Qt::Checked;
        if (bAllChecked)
            emit const_cast<FaceLibMemeberModel*>(this)->sigSetAllChecked(false);
        return Qt::Unchecked;
    }
    if (role == Qt::UserRole)
        return QVariant::fromValue<qlonglong>(face.lFaceId);
    if (role == Qt::DecorationRole && index.column() == kColStatus && face.nStatus != 0)
        return QPixmap(QStringLiteral(":/pic/button/arm_normal.png"));
    if (role == kTextRole) {
        switch (index.column()) {
        case 1: return QString::fromStdString(face.strName);
        case 2: return FaceLibForm::GetGenderText(face.nGender);
        case 3: return QString::fromStdString(face.strBirthday);
        case 4: return QString::fromStdString(face.strNationality);
        case 5: return QString::fromStdString(face.strProvince);
        case 6: return QString::fromStdString(face.strCity);
        case 7: return FaceLibForm::GetIdTypeText(face.nIdType);
        case 8: return QString::fromStdString(face.strIdNo);
        case kColStatus: return face.nStatus != 0 ? tr("In Use") : tr("Not In Use");
        default: return QString();
        }
    }
    return ModelEx::data(index, role);
}

bool FaceLibMemeberModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid())
        return false;
    if (role != Qt::CheckStateRole || index.column() != 0 || index.row() >= m_pFaces->size())
        return true;
    const COMMON_ID id = m_pFaces->at(index.row()).lFaceId;
    if (value.toInt() == Qt::Unchecked)
        listChecked.removeOne(id);
    else
        listChecked.append(id);
    emit dataChanged(index, index);
    const bool all = listChecked.size() == m_pFaces->size();
    if (all != bAllChecked) {
        bAllChecked = all;
        emit AllCheckedChanged(all);
    }
    return true;
}

void FaceLibMemeberModel::OnChangePos(int nRowA, int nRowB)
{
    if (nRowA >= 0 && nRowB >= 0 && nRowA < m_pFaces->size() && nRowB < m_pFaces->size())
        m_pFaces->swapItemsAt(nRowA, nRowB);
}

void FaceLibMemeberModel::slotSetAllChecked(bool bChecked)
{
    bAllChecked = bChecked;
    emit AllCheckedChanged(bChecked);
}

void FaceLibMemeberModel::ToggleAll()
{
    if (m_pFaces->isEmpty()) {
        bAllChecked = !bAllChecked;
        listChecked.clear();
    } else {
        bool every = true;
        for (const CFaceInfo& f : *m_pFaces)
            every = every && listChecked.contains(f.lFaceId);
        if (every) {
            listChecked.clear();
            bAllChecked = false;
        } else {
            listChecked.clear();
            for (int row = 0; row < m_pFaces->size(); ++row)
                if (!pView || !pView->isRowHidden(row))
                    listChecked.append(m_pFaces->at(row).lFaceId);
            bAllChecked = true;
        }
    }
    emit AllCheckedChanged(bAllChecked);
    RefreshAll();
}

void FaceLibMemeberModel::SavePageChecks()
{
    for (const CFaceInfo& f : *m_pFaces) {
        if (listChecked.contains(f.lFaceId)) {
            if (!listCheckedAll.contains(f.lFaceId))
                listCheckedAll.append(f.lFaceId);
        } else {
            listCheckedAll.removeOne(f.lFaceId);
        }
    }
}

void FaceLibMemeberModel::RestorePageChecks()
{
    for (const CFaceInfo& f : *m_pFaces)
        if (listCheckedAll.contains(f.lFaceId) && !listChecked.contains(f.lFaceId))
            listChecked.append(f.lFaceId);
}

void FaceLibMemeberModel::UpdateAllChecked()
{
    if (listChecked.isEmpty()) {
        if (bAllChecked) {
            bAllChecked = false;
            emit AllCheckedChanged(false);
        }
        return;
    }
    if (m_pFaces->isEmpty())
        return;
    const bool all = listChecked.size() == m_pFaces->size();
    if (all != bAllChecked) {
        bAllChecked = all;
        emit AllCheckedChanged(all);
    }
}
