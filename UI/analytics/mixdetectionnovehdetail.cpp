#include "analytics/mixdetectionnovehdetail.h"
#include "core/form_parts.h"
#include "analytics/mixdetection_detailparts.h"
#include "analytics/mixdetection_records.h"
#include "analytics/mixdetectionform.h"

#include "face/face_libform.h"
#include "widgets/custombtn.h"

#include "Beans.h"

#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QVBoxLayout>

namespace {

const int kResultCutoutHeight = 137;

} // namespace

MixDetectionNoVehDetail::MixDetectionNoVehDetail(QWidget* parent) : DialogEx(parent)
{
    setObjectName(QStringLiteral("MixDetectionNoVehDetail"));
    resize(1256, 562);
    auto* outer = Boxes::V(this, Boxes::kStyleSpacing, QMargins(10, 30, 10, 10));
    auto* row = new QHBoxLayout;
    m_scene = MixDetect::BuildSceneColumn(this, tr("Snapshot"), tr("Alarm Source"), tr("Snapshot Time"), true);
    row->addWidget(m_scene.pColumn);
    m_vehicle = MixDetect::BuildVehiclePane(this,
                                            {tr("Plate Color"), tr("Plate Type"), tr("Vehicle Type"), tr("Vehicle Color"),
                                             tr("Vehicle Logo"), tr("Direction"), tr("Speed")},
                                            tr("Motor Vehicle Info"));
    row->addWidget(m_vehicle.pPane);

    QVBoxLayout* fv = nullptr;
    m_pFacePane = MixDetect::TitledPane(this, "frameFace", tr("Face Info"), fv);
    m_pFacePic = Named<QLabel>("FacePicLab", m_pFacePane);
    m_pFacePic->setFixedSize(180, 137);
    fv->addWidget(m_pFacePic, 0, Qt::AlignHCenter);
    MixDetect::AddFieldRows(m_pFacePane, fv, m_faceRows, {tr("Gender"), tr("Age"), tr("Glasses Type")});
    fv->addStretch();
    row->addWidget(m_pFacePane);

    QVBoxLayout* pv = nullptr;
    m_pPersonPane = MixDetect::TitledPane(this, "framePerson", tr("Person Info"), pv);
    auto* frame = new QFrame(m_pPersonPane);
    frame->setFixedSize(180, 137);
    m_pPersonPic = Named<QLabel>("PersonPicLab", frame);
    m_pPersonPic->setFixedSize(180, 137);
    pv->addWidget(frame, 0, Qt::AlignHCenter);
    MixDetect::AddFieldRows(m_pPersonPane, pv, m_personRows,
                            {tr("Gender"), tr("Age"), tr("Upper Garment"), tr("Lower Garment"), tr("Shoe Style"),
                             tr("Hairstyle"), tr("Bag Style"), tr("Speed"), tr("Direction"), tr("Non-Motor Vehicle Type")});
    pv->addStretch();
    row->addWidget(m_pPersonPane);
    outer->addLayout(row, 1);

    LastBtn = MixDetect::DetailButton<CustomSecBtn>(this, "LastBtn", tr("Previous"));
    NextBtn = MixDetect::DetailButton<CustomMainBtn>(this, "NextBtn", tr("Next"));
    CloseBtn = MixDetect::DetailButton<CustomComBtn>(this, "CloseBtn", tr("Close"));
    MixDetect::AddButtonRow(outer, {LastBtn, NextBtn, CloseBtn});
    SetTitle(tr("Details"));
    setWindowTitle(tr("Details"));
    QMetaObject::connectSlotsByName(this);
}

void MixDetectionNoVehDetail::SwitchMode(Mode eMode)
{
    m_vehicle.pPane->setVisible(eMode == kModeVehicle);
    m_pFacePane->setVisible(eMode == kModeFace);
    m_pPersonPane->setVisible(eMode != kModeVehicle);
    for (int i = 7; i < 10; ++i)
        m_personRows[i].SetVisible(eMode == kModePerson);
}

void MixDetectionNoVehDetail::ShowScene(Mode eMode, const CAlarmSnapshotPic& oScene, const char* szPlaceholder,
                                        const QString& strSource, CHN_ID lChnId, unsigned int nTime)
{
    SwitchMode(eMode);
    MixDetect::ShowScene(m_scene.pScene, oScene, szPlaceholder);
    MixDetect::ShowSourceAndTime(m_scene, strSource, lChnId, nTime);
}

// Rows 1 to 7: the person's values (empty when there is none).
void MixDetectionNoVehDetail::ShowPersonValues(const QStringList& listValue)
{
    for (int i = 0; i < 7; ++i)
        m_personRows[i].SetValue(listValue.value(i));
}

void MixDetectionNoVehDetail::SetButtons(bool bShowNext, bool bShowLast)
{
    NextBtn->setVisible(bShowNext);
    LastBtn->setVisible(bShowLast);
}

void MixDetectionNoVehDetail::ShowNonVehicleRecord(const CStructNoMotorVheicleRecordLogInfo& r, bool bShowNext, bool bShowLast)
{
    ShowScene(kModePerson, r.oSceneSnap, MixDetect::kPicPerson, r.strChnName, r.lChnId, r.nTime);
    MixDetect::ShowCutout(m_pPersonPic, r.oNonMotorPic.baData, kResultCutoutHeight, MixDetect::kPicNonMotor, true);
    // Rows 1 to 7 describe the first person; without one they stay empty.
    QStringList values;
    if (!r.listPersonAttr.isEmpty()) {
        const CStructPersonAttrInfo& a = r.listPersonAttr.first();
        values = MixDetect::PersonValues(a.nGender, a.nAgeGroup, a.nUpperColor, a.nUpperSleeve, a.nLowerColor, a.nLowerType, a.nShoeStyle,
                                         a.nHairstyle, a.nBagStyle);
    }
    ShowPersonValues(values);
    m_personRows[7].SetValue(MixDetectionForm::GetSpeedText(r.nSpeedClass));
    m_personRows[8].SetValue(MixDetectionForm::GetDirectionText(r.nDirection));
    m_personRows[9].SetValue(MixDetectionForm::GetNonMotorTypeText(r.nNonMotorType));
    SetButtons(bShowNext, bShowLast);
}

void MixDetectionNoVehDetail::ShowFaceRecord(const CStructFaceRecordLogInfo& r, bool bShowNext, bool bShowLast)
{
    ShowScene(kModeFace, r.oSceneSnap, MixDetect::kPicPerson, r.strChnName, r.lChnId, r.nTime);
    MixDetect::ShowCutout(m_pPersonPic, r.oPersonPic.baData, kResultCutoutHeight, MixDetect::kPicNonMotor, true);
    MixDetect::ShowCutout(m_pFacePic, r.oFacePic.baData, kResultCutoutHeight, MixDetect::kPicNonMotor, true);
    const QStringList values = MixDetect::PersonValues(r.nGender, r.nAgeGroup, r.nUpperColor, r.nUpperSleeve, r.nLowerColor, r.nLowerType,
                                                       r.nShoeStyle, r.nHairstyle, r.nBagStyle);
    ShowPersonValues(values);
    m_faceRows[0].SetValue(values[0]);
    m_faceRows[1].SetValue(values[1]);
    m_faceRows[2].SetValue(MixDetectionForm::GetGlassesText(r.nGlasses));
    SetButtons(bShowNext, bShowLast);
}

void MixDetectionNoVehDetail::ShowVehicleRecord(const CStructVehicleRecordLogInfo& r, bool bShowNext, bool bShowLast)
{
    ShowScene(kModeVehicle, r.oSceneSnap, MixDetect::kPicVehicleScene, r.strChnName, r.lChnId, r.nTime);
    MixDetect::ShowVehicle(m_vehicle, r.oVehiclePic.baData, r.oPlatePic.baData, r.nPlateColor, r.nPlateType, r.nVehicleType,
                           r.nVehicleColor, r.strLogoKey, r.nDirection, r.nSpeedClass);
    SetButtons(bShowNext, bShowLast);
}

void MixDetectionNoVehDetail::on_LastBtn_clicked()
{
    emit sig_last();
}

void MixDetectionNoVehDetail::on_NextBtn_clicked()
{
    emit sig_next();
}

void MixDetectionNoVehDetail::on_CloseBtn_clicked()
{
    reject();
}
