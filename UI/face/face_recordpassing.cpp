#include "face/face_recordpassing.h"
#include "core/form_parts.h"

#include "face/face_recordexport.h"
#include "face/face_recordform.h"
#include "face/face_recordlogic.h"
#include "SvcQueryKeys.h"
#include "face/facerecorddetail.h"

#include "core/epidemic.h"
#include "widgets/facesnapinfowdt.h"

#include <QtWidgets/QBoxLayout>

FaceRecordPassing::FaceRecordPassing(QWidget* parent) : FaceRecordPageBase(parent, "FaceRecordPassing")
{
    resize(1133, 737);
    BuildForm();
    oDetailForm = Named<FaceRecordPassingDetial>("oDetailForm", frameDetail);
    m_pDetailBox->addWidget(oDetailForm, 1);
    ResetConditions();
    oFaceRecordPanel->Refresh();
}

QString FaceRecordPassing::GetMaskText(int nMaskState)
{
    return FaceRecordForm::GetMaskText(nMaskState);
}

QString FaceRecordPassing::TemperatureText(float fCelsius, bool bCelsius)
{
    return FaceRecordForm::TemperatureText(fCelsius, bCelsius);
}

QString FaceRecordPassing::GetTemperatureText(float fCelsius)
{
    return FaceRecordForm::GetTemperatureText(fCelsius);
}

void FaceRecordPassing::FillCard(FaceSnapInfoWdt* pCard, const CFaceRecordLogInfo& oRecord)
{
    pCard->SetPaneType(3);
    pCard->SetRecord(oRecord, 1);
}

void FaceRecordPassing::AppendItems(CAlarmQueryCond& oCond) const
{
    oCond.listItem.push_back(CAlarmQueryCondItem(QueryKey::kMonitorType, QueryOp::kEqual, "0"));
    AppendMaskAndTemperature(oCond);
}

void FaceRecordPassing::ShowDetailRecord(CFaceRecordLogInfo& oRecord)
{
    oDetailForm->SetRecord(oRecord);
}

void FaceRecordPassing::SetDetailTemperatureUnit(bool bCelsius)
{
    oDetailForm->SetTemperatureUnit(bCelsius);
}

FaceRecordExportThread* FaceRecordPassing::NewExportThread()
{
    return new ExportRecordPassingThread;
}
