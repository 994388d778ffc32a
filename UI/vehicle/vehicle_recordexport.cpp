#include "vehicle/vehicle_recordexport.h"
#include "vehicle/vehicle_livetables.h"
#include "vehicle/vehicleform.h"

#include "core/svc.h"

ExportVehicleRecordThread::ExportVehicleRecordThread(int nKind) : m_nKind(nKind) {}

ExportVehicleRecordThread::~ExportVehicleRecordThread()
{
    OnSetExportStop(true);
    wait();
}

void ExportVehicleRecordThread::DoExport()
{
    const tagVehicleRecordType kind = static_cast<tagVehicleRecordType>(m_nKind);
    PagedExport paged;
    paged.listHeader = QStringList{tr("Plate Image"), tr("Plate No."), tr("Plate Color"), tr("Plate Type"), tr("Vehicle Type"),
                                   tr("Vehicle Color"), tr("Camera Name"), tr("Snapshot Time"), tr("Speed")};
    paged.nPerQuery = kPerQuery;
    paged.bPictures = true;
    paged.strPageFailLog = QStringLiteral("get vehicle records fail [startNum:%1][per page:%2]");
    RunSearchExport<CVehicleRecordLogInfo>(
        paged, oQueryCond,
        [kind](CServiceManager* svc, CAlarmQueryCond& cond, std::list<CVehicleRecordLogInfo>& rows, unsigned int& nTotal) {
            return svc->VehicleRecordGetElement(cond, kind, nTotal, rows);
        },
        [this](const CVehicleRecordLogInfo& r) {
            QString picture;
            if (!r.oPlatePic.baData.isNull() && !r.oPlatePic.strFileName.isEmpty()) {
                QString name = r.oPlatePic.strFileName;
                if (name.endsWith(QLatin1String(".jpg"), Qt::CaseInsensitive))
                    name.chop(4);
                picture = WritePicture(name, r.oPlatePic.baData);
                if (picture.isEmpty())
                    return false; // the export has failed
            }
            const N_TIME_T time = m_nKind == 1 ? r.nAlarmTime : r.nSnapTime;
            return WriteRow({picture, QString::fromStdString(r.strPlateNo), VehicleForm::GetPlateColorText(r.nPlateColor),
                             VehicleForm::GetPlateTypeText(r.nPlateType), VehicleForm::GetVehicleTypeText(r.nVehicleType),
                             VehicleForm::GetVehicleColorText(r.nVehicleColor), QString::fromStdString(r.strChnName),
                             VehicleUi::TimeText(r.lChnId, time), VehicleUi::SpeedText(r.fSpeed, r.nSpeedUnit)});
        });
}
