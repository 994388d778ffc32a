#include "vehicle/vehicle_livetables.h"
#include "vehicle/vehicleform.h"
#include "core/txt_rc.h"

#include "CommonUtil.h"

#include <QtGui/QPainter>
#include <QtGui/QPixmap>

namespace {
const int kTablePictureColumn = 0;
const char* const kTablePlaceholder = ":/pic/status/vehicle_unidentified_list.png";
} // namespace

namespace VehicleUi {

QString SpeedText(float fSpeed, int nUnit)
{
    return QStringLiteral("%1%2").arg(double(fSpeed)).arg(VehicleForm::GetSpeedUnitText(nUnit));
}

QString TimeText(CHN_ID lChnId, N_TIME_T nTime)
{
    return TxtRc::GetEventTimeText(lChnId, nTime);
}

QPixmap DecodePixmap(const QByteArray& baData)
{
    QPixmap pix;
    if (!baData.isEmpty())
        pix.loadFromData(baData);
    return pix;
}

} // namespace VehicleUi

// ---- VehicleMatchRecordEX

VehicleMatchRecordEX::VehicleMatchRecordEX(QWidget* parent) : TableViewEx(parent)
{
    setMouseTracking(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
}

void VehicleMatchRecordEX::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    TableViewEx::selectionChanged(selected, deselected);
    // A reset clears the selection without a row to report.
    if (selected.isEmpty())
        return;
    const int row = currentIndex().row();
    if (row != -1)
        emit rowSelectChanged(row);
}

// ---- VehicleMatchRecordModel

VehicleMatchRecordModel::VehicleMatchRecordModel(QTableView* pView, const QList<CVehicleRecordLogInfo>* pList, QObject* pParent)
    : VehicleMatchRecordModel(pView, pList, true, pParent)
{
}

VehicleMatchRecordModel::VehicleMatchRecordModel(QTableView* pView, const QList<CVehicleRecordLogInfo>* pList, bool bCause,
                                                 QObject* pParent)
    : ModelEx(pView, pParent), m_pList(pList), m_bCause(bCause)
{
    bCheckable = false;
    headerList << tr("Plate Image") << tr("Plate No.") << tr("Plate Color") << tr("Plate Type") << tr("Vehicle Type")
               << tr("Vehicle Color") << tr("Camera Name") << tr("Snapshot Time");
    if (m_bCause)
        headerList << tr("Cause");
    headerList << tr("Speed");
}

int VehicleMatchRecordModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || !m_pList ? 0 : m_pList->size();
}

int VehicleMatchRecordModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : (m_bCause ? 10 : 9);
}

QString VehicleMatchRecordModel::Text(const CVehicleRecordLogInfo& rec, int nColumn) const
{
    if (!m_bCause && nColumn >= 8)
        ++nColumn;
    switch (nColumn) {
    case 1: return QString::fromStdString(rec.strPlateNo);
    case 2: return VehicleForm::GetPlateColorText(rec.nPlateColor);
    case 3: return VehicleForm::GetPlateTypeText(rec.nPlateType);
    case 4: return VehicleForm::GetVehicleTypeText(rec.nVehicleType);
    case 5: return VehicleForm::GetVehicleColorText(rec.nVehicleColor);
    case 6: return QString::fromStdString(rec.strChnName);
    case 7: return VehicleUi::TimeText(rec.lChnId, rec.nSnapTime);
    case 8: return VehicleForm::GetMonitorReasonText(rec.nMonitorReason);
    case 9: return VehicleUi::SpeedText(rec.fSpeed, rec.nSpeedUnit);
    default: return QString();
    }
}

QVariant VehicleMatchRecordModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.column() < 0 || !m_pList || index.row() >= m_pList->size())
        return QVariant();
    const CVehicleRecordLogInfo& rec = m_pList->at(index.row());
    switch (role) {
    case kTextRole:
        if (index.column() == kTablePictureColumn || index.column() >= columnCount())
            return QVariant();
        return Text(rec, index.column());
    case kPlateRole:
        return index.column() == kTablePictureColumn ? QVariant(rec.oPlatePic.baData) : QVariant();
    case Qt::TextAlignmentRole:
        return int(Qt::AlignCenter);
    case Qt::UserRole:
        return QVariant::fromValue<qlonglong>(rec.lRecordId);
    default:
        return ModelEx::data(index, role);
    }
}

void VehicleMatchRecordModel::PrependRow(const std::function<void()>& fnChange)
{
    beginInsertRows(QModelIndex(), 0, 0);
    fnChange();
    endInsertRows();
}

void VehicleMatchRecordModel::RemoveLastRow(const std::function<void()>& fnChange)
{
    const int last = rowCount() - 1;
    if (last < 0)
        return fnChange();
    beginRemoveRows(QModelIndex(), last, last);
    fnChange();
    endRemoveRows();
}

VehicleNoMatchRecordModel::VehicleNoMatchRecordModel(QTableView* pView, const QList<CVehicleRecordLogInfo>* pList, QObject* pParent)
    : VehicleMatchRecordModel(pView, pList, false, pParent)
{
}

// ---- VehicleMatchRecordDelegate

VehicleMatchRecordDelegate::VehicleMatchRecordDelegate(TableViewEx* pView, QObject* pParent) : NoFocusDelegate(pView, pParent) {}

void VehicleMatchRecordDelegate::paint(QPainter* pPainter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    NoFocusDelegate::paint(pPainter, option, index);
    if (index.column() != kTablePictureColumn)
        return;
    QPixmap pix = VehicleUi::DecodePixmap(index.data(VehicleMatchRecordModel::kPlateRole).toByteArray());
    if (pix.isNull() || pix.width() == 0)
        pix.load(QLatin1String(kTablePlaceholder));
    const QRect cell = option.rect;
    const int h = cell.bottom() - cell.top() - 3;
    if (pix.isNull() || pix.height() == 0 || h <= 0)
        return;
    const int w = pix.width() * h / pix.height();
    pPainter->drawPixmap(cell.left() + (cell.width() - w) / 2, cell.top() + 2, pix.scaled(w, h, Qt::IgnoreAspectRatio, Qt::FastTransformation));
}
