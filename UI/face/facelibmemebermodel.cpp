#include "face/facelibmemebermodel.h"
#include "face/face_libform.h"

#include <QtGui/QPixmap>
#include <QtWidgets/QTableView>

namespace {
const int kMemberColumns = 11;
}

FaceLibMemeberModel::FaceLibMemeberModel(QTableView* pView, QList<CFaceInfo>* pFaces, QObject* pParent)
    : CheckListModel(pView, pParent), m_pFaces(pFaces)
{
    headerList << tr("√") << tr("Name") << tr("Gender") << tr("Date of Birth") << tr("Nationality") << tr("Province") << tr("City")
               << tr("ID Type") << tr("ID No.") << tr("Status") << tr("Operation");
    connect(this, &ModelEx::changePos, this, &FaceLibMemeberModel::OnChangePos);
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
    if (role == Qt::CheckStateRole && index.column() == 0)
        return CheckState(index.row());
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

void FaceLibMemeberModel::OnChangePos(int nRowA, int nRowB)
{
    if (nRowA >= 0 && nRowB >= 0 && nRowA < m_pFaces->size() && nRowB < m_pFaces->size())
        m_pFaces->swapItemsAt(nRowA, nRowB);
}

void FaceLibMemeberModel::SavePageChecks()
{
    for (const CFaceInfo& f : *m_pFaces) {
        if (IsChecked(f.lFaceId)) {
            if (!m_listKept.contains(f.lFaceId))
                m_listKept.append(f.lFaceId);
        } else {
            m_listKept.removeOne(f.lFaceId);
        }
    }
}

void FaceLibMemeberModel::RestorePageChecks()
{
    for (const CFaceInfo& f : *m_pFaces)
        if (m_listKept.contains(f.lFaceId))
            Check(f.lFaceId);
}

void FaceLibMemeberModel::Forget(COMMON_ID lFaceId)
{
    m_listKept.removeOne(lFaceId);
    Uncheck(lFaceId);
}
