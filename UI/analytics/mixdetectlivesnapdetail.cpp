#include "analytics/mixdetectlivesnapdetail.h"
#include "core/form_parts.h"
#include "analytics/mixdetectionform.h"

#include "face/face_libform.h"
#include "widgets/custombtn.h"

#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QVBoxLayout>

namespace {

const int kLiveCutoutHeight = 180;

QLabel* LivePictureLabel(QWidget* parent, const char* szName)
{
    auto* l = Named<QLabel>(szName, parent);
    l->setMinimumSize(140, 180);
    return l;
}

} // namespace

MixDetectLiveFormSnapDetail::MixDetectLiveFormSnapDetail(QWidget* parent) : DialogEx(parent)
{
    setObjectName(QStringLiteral("MixDetectLiveFormSnapDetail"));
    resize(1436, 586);
    auto* outer = Boxes::V(this, Boxes::kStyleSpacing, QMargins(10, 30, 10, 10));
    auto* row = new QHBoxLayout;
    m_scene = MixDetect::BuildSceneColumn(this, tr("Snapshot"), tr("Alarm Source"), tr("Snapshot Time"), false);
    row->addWidget(m_scene.pColumn);

    m_vehicle = MixDetect::BuildVehiclePane(this,
                                            {tr("Plate Color"), tr("Plate Type"), tr("Vehicle Type"), tr("Vehicle Color"),
                                             tr("Vehicle Logo"), tr("Direction"), tr("Speed")},
                                            tr("Motor Vehicle Info"));
    row->addWidget(m_vehicle.pPane);

    QVBoxLayout* nv = nullptr;
    m_pNonMotorPane = MixDetect::TitledPane(this, "frameNonMotor", tr("Non-Motor Vehicle Info"), nv);
    m_pNonMotorPic = LivePictureLabel(m_pNonMotorPane, "NonMotorPicLab");
    nv->addWidget(m_pNonMotorPic, 0, Qt::AlignHCenter);
    MixDetect::AddFieldRows(m_pNonMotorPane, nv, m_nonMotorRows,
                            {tr("Gender"), tr("Age"), tr("Upper Garment"), tr("Speed"), tr("Direction"), tr("Non-Motor Vehicle Type")});
    nv->addStretch();
    row->addWidget(m_pNonMotorPane);

    QVBoxLayout* pv = nullptr;
    m_pPersonPane = MixDetect::TitledPane(this, "framePerson", QString(), pv, &m_pPersonTitle);
    auto* pics = new QHBoxLayout;
    m_pFacePic = LivePictureLabel(m_pPersonPane, "FacePicLab");
    m_pPersonPic = LivePictureLabel(m_pPersonPane, "PersonPicLab");
    pics->addWidget(m_pFacePic);
    pics->addWidget(m_pPersonPic);
    pv->addLayout(pics);
    // Captions follow the record's kind (SwitchMode).
    MixDetect::AddFieldRows(m_pPersonPane, pv, m_personRows, QVector<QString>(7).toList());
    pv->addStretch();
    row->addWidget(m_pPersonPane);
    outer->addLayout(row, 1);

    btnPre = MixDetect::DetailButton<CustomComBtn>(this, "btnPre", tr("Previous"));
    btnNext = MixDetect::DetailButton<CustomMainBtn>(this, "btnNext", tr("Next"));
    btnCancel = MixDetect::DetailButton<CustomComBtn>(this, "btnCancel", tr("Close"));
    MixDetect::AddButtonRow(outer, {btnPre, btnNext, btnCancel});
    SetTitle(tr("Details"));
    setWindowTitle(tr("Details"));
    QMetaObject::connectSlotsByName(this);
    SwitchMode(MIXDETECTION_TYPE_PERSON);
    m_eType = MIXDETECTION_TYPE_NONE;
}

void MixDetectLiveFormSnapDetail::SwitchMode(MIXDETECTION_TYPE_E eType)
{
    m_eType = eType;
    const bool personOrFace = eType == MIXDETECTION_TYPE_PERSON || eType == MIXDETECTION_TYPE_FACE;
    m_pPersonPane->setVisible(personOrFace);
    m_pNonMotorPane->setVisible(eType == MIXDETECTION_TYPE_NONMOTOR);
    m_vehicle.pPane->setVisible(eType == MIXDETECTION_TYPE_VEHICLE);
    if (!personOrFace)
        return;
    const bool face = eType == MIXDETECTION_TYPE_FACE;
    m_pPersonTitle->setText(face ? tr("Face Info") : tr("Person Info"));
    if (!face)
        m_pFacePic->clear();
    m_pFacePic->setVisible(face);
    const QStringList captions = face ? QStringList{tr("Camera"), tr("Time"), tr("Age"), tr("Gender"), QString(), tr("Glasses Type"), QString()}
                                      : QStringList{tr("Gender"), tr("Age"), tr("Upper Garment"), tr("Lower Garment"),
                                                    tr("Shoe Style"), tr("Hairstyle"), tr("Bag Style")};
    for (int i = 0; i < 7; ++i) {
        m_personRows[i].pCaption->setText(captions[i]);
        m_personRows[i].SetVisible(!(face && (i == 4 || i == 6)));
    }
}

void MixDetectLiveFormSnapDetail::SetButtons(bool bShowPre, bool bShowNext)
{
    btnPre->setVisible(bShowPre);
    btnNext->setVisible(bShowNext);
}

void MixDetectLiveFormSnapDetail::ShowStructInfo(const MixDetectionRecord& oRecord, bool bShowPre, bool bShowNext)
{
    switch (oRecord.nType) {
    case MIXDETECTION_TYPE_PERSON: ShowPersonInfo(oRecord.stPerson, bShowPre, bShowNext); break;
    case MIXDETECTION_TYPE_FACE: ShowFaceInfo(oRecord.stFace, bShowPre, bShowNext); break;
    case MIXDETECTION_TYPE_NONMOTOR: ShowNonMotorVehicleInfo(oRecord.stNonMotor, bShowPre, bShowNext); break;
    default: break;
    }
}

void MixDetectLiveFormSnapDetail::ShowPersonInfo(const CStructPersonInfo& p, bool bShowPre, bool bShowNext)
{
    SwitchMode(MIXDETECTION_TYPE_PERSON);
    MixDetect::ShowScene(m_scene.pScene, p.oSceneSnap, MixDetect::kPicPerson);
    MixDetect::ShowCutout(m_pPersonPic, p.oPersonPic.baData, kLiveCutoutHeight, MixDetect::kPicPerson, false);
    MixDetect::ShowSourceAndTime(m_scene, p.strChnName, p.lChnId, p.nTime);
    const QStringList values = MixDetect::PersonValues(p.nGender, p.nAgeGroup, p.nUpperColor, p.nUpperSleeve, p.nLowerColor,
                                                       p.nLowerType, p.nShoeStyle, p.nHairstyle, p.nBagStyle);
    for (int i = 0; i < 7; ++i)
        m_personRows[i].SetValue(values[i]);
    SetButtons(bShowPre, bShowNext);
}

void MixDetectLiveFormSnapDetail::ShowFaceInfo(const CStructFaceInfo& f, bool bShowPre, bool bShowNext)
{
    SwitchMode(MIXDETECTION_TYPE_FACE);
    MixDetect::ShowScene(m_scene.pScene, f.oSceneSnap, MixDetect::kPicPerson);
    MixDetect::ShowCutout(m_pFacePic, f.oFacePic.baData, kLiveCutoutHeight, MixDetect::kPicPerson, false);
    MixDetect::ShowCutout(m_pPersonPic, f.oPersonPic.baData, kLiveCutoutHeight, MixDetect::kPicPerson, false);
    MixDetect::ShowSourceAndTime(m_scene, f.strChnName, f.lChnId, f.nTime);
    m_personRows[0].SetValue(f.strChnName);
    m_personRows[1].SetValue(MixDetect::TimeText(f.lChnId, f.nTime));
    m_personRows[2].SetValue(MixDetectionForm::GetAgeGroupText(f.nAgeGroup));
    m_personRows[3].SetValue(FaceLibForm::GetGenderText(f.nGender));
    m_personRows[5].SetValue(MixDetectionForm::GetGlassesText(f.nGlasses));
    SetButtons(bShowPre, bShowNext);
}

void MixDetectLiveFormSnapDetail::ShowNonMotorVehicleInfo(const CStructNonMotorVehicleInfo& v, bool bShowPre, bool bShowNext)
{
    SwitchMode(MIXDETECTION_TYPE_NONMOTOR);
    MixDetect::ShowScene(m_scene.pScene, v.oSceneSnap, MixDetect::kPicNonMotor);
    MixDetect::ShowCutout(m_pNonMotorPic, v.oNonMotorPic.baData, kLiveCutoutHeight, MixDetect::kPicNonMotor, false);
    MixDetect::ShowSourceAndTime(m_scene, v.strChnName, v.lChnId, v.nTime);
    // Without a rider the rider's rows are empty, not another record's.
    QStringList rider{QString(), QString(), QString()};
    if (!v.listPersonAttr.isEmpty()) {
        const CStructPersonAttrInfo& a = v.listPersonAttr.first();
        rider = QStringList{FaceLibForm::GetGenderText(a.nGender), MixDetectionForm::GetAgeGroupText(a.nAgeGroup),
                            MixDetect::GarmentText(MixDetectionForm::GetColorText(a.nUpperColor),
                                                   MixDetectionForm::GetSleeveText(a.nUpperSleeve))};
    }
    // clang-format off
    const QStringList values = rider + QStringList{MixDetectionForm::GetSpeedText(v.nSpeedClass),
                                                   MixDetectionForm::GetDirectionText(v.nDirection),
                                                   MixDetectionForm::GetNonMotorTypeText(v.nNonMotorType)};
    // clang-format on
    for (int i = 0; i < 6; ++i)
        m_nonMotorRows[i].SetValue(values[i]);
    SetButtons(bShowPre, bShowNext);
}

void MixDetectLiveFormSnapDetail::ShowMotorVehicleInfo(const CStructVehicleInfo& v, bool bShowPre, bool bShowNext)
{
    SwitchMode(MIXDETECTION_TYPE_VEHICLE);
    MixDetect::ShowScene(m_scene.pScene, v.oSceneSnap, MixDetect::kPicVehicleScene);
    MixDetect::ShowSourceAndTime(m_scene, v.strChnName, v.lChnId, v.nTime);
    MixDetect::ShowVehicle(m_vehicle, v.oVehiclePic.baData, v.oPlatePic.baData, v.nPlateColor, v.nPlateType, v.nVehicleType,
                           v.nVehicleColor, v.strLogoKey, v.nDirection, v.nSpeedClass);
    SetButtons(bShowPre, bShowNext);
}

void MixDetectLiveFormSnapDetail::on_btnCancel_clicked()
{
    reject();
}

void MixDetectLiveFormSnapDetail::on_btnPre_clicked()
{
    emit show_pre(m_eType);
}

void MixDetectLiveFormSnapDetail::on_btnNext_clicked()
{
    emit show_next(m_eType);
}
