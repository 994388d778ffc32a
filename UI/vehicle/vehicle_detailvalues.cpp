/*
 * Writes a vehicle record's fields as text into a set of labels, one label to a row. Add puts the
 * rows in place, Fill and Clear go through them, and Value reads the text back from the label
 * itself, so no second copy can differ. The labels are not deleted here and have to outlive these
 * rows.
 */
#include "vehicle/vehicle_detailvalues.h"
#include "vehicle/vehicle_livetables.h"
#include "vehicle/vehicleform.h"

#include "beans/Vehicle.h"

#include <QtWidgets/QLabel>

namespace VehicleUi {

void DetailValues::Add(Field eField, const QString& strCaption, QLabel* pValue)
{
    m_rows.append({eField, strCaption, pValue});
}

QString DetailValues::Value(const QString& strCaption) const
{
    // The first row with the caption wins; an unknown caption gives the same empty string as a
    // cleared label.
    for (const Row& r : m_rows)
        if (r.strCaption == strCaption)
            return r.pValue->text();
    return QString();
}

void DetailValues::Fill(const CVehicleRecordLogInfo& oRecord) const
{
    for (const Row& r : m_rows) {
        // Starts empty for each row, so a field without a case below blanks its label instead of
        // keeping the previous record's text.
        QString text;
        switch (r.eField) {
        case SnapTime: text = TimeText(oRecord.lChnId, oRecord.nSnapTime); break;
        case Camera: text = QString::fromStdString(oRecord.strChnName); break;
        case Cause: text = VehicleForm::GetMonitorReasonText(oRecord.nMonitorReason); break;
        case PlateNo: text = QString::fromStdString(oRecord.strPlateNo); break;
        case PlateColor: text = VehicleForm::GetPlateColorText(oRecord.nPlateColor); break;
        case PlateType: text = VehicleForm::GetPlateTypeText(oRecord.nPlateType); break;
        case VehicleType: text = VehicleForm::GetVehicleTypeText(oRecord.nVehicleType); break;
        case VehicleColor: text = VehicleForm::GetVehicleColorText(oRecord.nVehicleColor); break;
        case Speed: text = SpeedText(oRecord.fSpeed, oRecord.nSpeedUnit); break;
        }
        r.pValue->setText(text);
    }
}

void DetailValues::Clear() const
{
    for (const Row& r : m_rows)
        r.pValue->clear();
}

} // namespace VehicleUi
