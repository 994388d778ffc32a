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
    CServiceManager* svc = Svc();
    if (!svc) {
        emit sig_ShowErrMsg(SVC_ERR_SYSTEM_FAILED);
        return;
    }
    const tagVehicleRecordType kind = static_cast<tagVehicleRecordType>(m_nKind);
    PagedExport paged;
    paged.listHeader = QStringList{tr("Plate Image"), tr("Plate No."), tr("Plate Color"), tr("Plate Type"), tr("Vehicle Type"),
                                   tr("Vehicle Color"), tr("Camera Name"), tr("Snapshot Time"), tr("Speed")};
    paged.nPerQuery = kPerQuery;
    paged.bPictures = true;
    paged.strPageFailLog = QStringLiteral("get vehicle records fail [startNum:%1][per page:%2]");
    paged.fnCount = [this, svc, kind](quint32& nCount) {
        // The page's condition with its own paging: only the total is used.
        CAlarmQueryCond cond = oQueryCond;
        if (cond.nPageSize <= 0)
            cond.nPageSize = 1;
        unsigned int total = 0;
        std::list<CVehicleRecordLogInfo> scratch;
        const int rc = svc->VehicleRecordGetElement(cond, kind, total, scratch);
        nCount = total;
        return rc;
    };
    paged.fnPage = [this, svc, kind](quint32 nStart, quint32 nCount) {
        CAlarmQueryCond cond = oQueryCond;
        cond.nPageSize = int(nCount);
        cond.nStartIndex = int(nStart);
        unsigned int total = 0;
        std::list<CVehicleRecordLogInfo> page;
        const int rc = svc->VehicleRecordGetElement(cond, kind, total, page);
        if (rc != 0)
            return rc;
        for (const CVehicleRecordLogInfo& r : page) {
            QString picture;
            if (!r.oPlatePic.baData.isNull() && !r.oPlatePic.strFileName.isEmpty()) {
                QString name = r.oPlatePic.strFileName;
                if (name.endsWith(QLatin1String(".jpg"), Qt::CaseInsensitive))
                    name.chop(4);
                picture = WritePicture(name, r.oPlatePic.baData);
                if (picture.isEmpty())
                    break; // the export has failed
            }
            const N_TIME_T time = m_nKind == 1 ? r.nAlarmTime : r.nSnapTime;
            if (!WriteRow({picture, QString::fromStdString(r.strPlateNo), VehicleForm::GetPlateColorText(r.nPlateColor),
                           VehicleForm::GetPlateTypeText(r.nPlateType), VehicleForm::GetVehicleTypeText(r.nVehicleType),
                           VehicleForm::GetVehicleColorText(r.nVehicleColor), QString::fromStdString(r.strChnName),
                           VehicleUi::TimeText(time), VehicleUi::SpeedText(r.fSpeed, r.nSpeedUnit)}))
                break;
        }
        return 0;
    };
    SetCsvUtf8Bom(true);
    RunPagedExport(paged);
}
