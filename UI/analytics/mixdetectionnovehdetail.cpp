#include "analytics/mixdetectionnovehdetail.h"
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

template <class B>
B* ResultButton(QWidget* parent, const char* szName, const QString& strText)
{
    auto* b = new B(parent);
    b->setObjectName(QLatin1String(szName));
    b->setText(strText);
    b->setMinimumSize(120, 30);
    return b;
}

QFrame* ResultPane(QWidget* parent, const char* szName, const QString& strTitle, QVBoxLayout*& pLayout)
{
    auto* pane = new QFrame(parent);
    pane->setObjectName(QLatin1String(szName));
    pLayout = new QVBoxLayout(pane);
    auto* title = new QLabel(strTitle, pane);
    title->setObjectName(QStringLiteral("TipText"));
    pLayout->addWidget(title);
    return pane;
}

QStringList PersonValues(int nGender, int nAge, int nUpperColor, int nSleeve, int nLowerColor, int nLowerType, int nShoe,
                         int nHair, int nBag)
{
    return {FaceLibForm::GetGenderText(nGender),
            MixDetectionForm::GetAgeGroupText(nAge),
            MixDetect::GarmentText(MixDetectionForm::GetColorText(nUpperColor), MixDetectionForm::GetSleeveText(nSleeve)),
            MixDetect::GarmentText(MixDetectionForm::GetColorText(nLowerColor), MixDetectionForm::GetLowerGarmentText(nLowerType)),
            MixDetectionForm::GetShoeStyleText(nShoe),
            MixDetectionForm::GetHairstyleText(nHair),
            MixDetectionForm::GetBagStyleText(nBag)};
}

} // namespace

MixDetectionNoVehDetail::MixDetectionNoVehDetail(QWidget* parent) : DialogEx(parent)
{
    setObjectName(QStringLiteral("MixDetectionNoVehDetail"));
    resize(1256, 562);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(10, 30, 10, 10);
    auto* row = new QHBoxLayout;
    m_scene = MixDetect::BuildSceneColumn(this, tr("Snapshot"), tr("Alarm Source"), tr("Snapshot Time"), true);
    row->addWidget(m_scene.pColumn);
    m_vehicle = MixDetect::BuildVehiclePane(this,
                                            {tr("Plate Color"), tr("Plate Type"), tr("Vehicle Type"), tr("Vehicle Color"),
                                             tr("Vehicle Logo"), tr("Direction"), tr("Speed")},
                                            tr("Motor Vehicle Info"));
    row->addWidget(m_vehicle.pPane);

    QVBoxLayout* fv = nullptr;
    m_pFacePane = ResultPane(this, "frameFace", tr("Face Info"), fv);
    m_pFacePic = new QLabel(m_pFacePane);
    m_pFacePic->setObjectName(QStringLiteral("FacePicLab"));
    m_pFacePic->setFixedSize(180, 137);
    fv->addWidget(m_pFacePic, 0, Qt::AlignHCenter);
    auto* fgrid = new QGridLayout;
    const QStringList faceCaptions{tr("Gender"), tr("Age"), tr("Glasses Type")};
    for (int i = 0; i < 3; ++i)
        m_faceRows[i] = MixDetect::AddFieldRow(m_pFacePane, fgrid, i, faceCaptions[i]);
    fv->addLayout(fgrid);
    fv->addStretch();
    row->addWidget(m_pFacePane);

    QVBoxLayout* pv = nullptr;
    m_pPersonPane = ResultPane(this, "framePerson", tr("Person Info"), pv);
    auto* frame = new QFrame(m_pPersonPane);
    frame->setFixedSize(180, 137);
    m_pPersonPic = new QLabel(frame);
    m_pPersonPic->setObjectName(QStringLiteral("PersonPicLab"));
    m_pPersonPic->setFixedSize(180, 137);
    pv->addWidget(frame, 0, Qt::AlignHCenter);
    auto* pgrid = new QGridLayout;
    const QStringList captions{tr("Gender"),     tr("Age"),       tr("Upper Garment"), tr("Lower Garment"), tr("Shoe Style"),
                               tr("Hairstyle"), tr("Bag Style"), tr("Speed"),         tr("Direction"),     tr("Non-Motor Vehicle Type")};
    for (int i = 0; i < 10; ++i)
        m_personRows[i] = MixDetect::AddFieldRow(m_pPersonPane, pgrid, i, captions[i]);
    pv->addLayout(pgrid);
    pv->addStretch();
    row->addWidget(m_pPersonPane);
    outer->addLayout(row, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    LastBtn = ResultButton<CustomSecBtn>(this, "LastBtn", tr("Previous"));
    NextBtn = ResultButton<CustomMainBtn>(this, "NextBtn", tr("Next"));
    CloseBtn = ResultButton<CustomComBtn>(this, "CloseBtn", tr("Close"));
    buttons->addWidget(LastBtn);
    buttons->addWidget(NextBtn);
    buttons->addWidget(CloseBtn);
    outer->addLayout(buttons);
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

void MixDetectionNoVehDetail::SetButtons(bool bShowNext, bool bShowLast)
{
    NextBtn->setVisible(bShowNext);
    LastBtn->setVisible(bShowLast);
}

void MixDetectionNoVehDetail::ShowNonVehicleRecord(const CStructNoMotorVheicleRecordLogInfo& r, bool bShowNext, bool bShowLast)
{
    SwitchMode(kModePerson);
    MixDetect::ShowScene(m_scene.pScene, r.oSceneSnap, MixDetect::kPicPerson);
    MixDetect::ShowSourceAndTime(m_scene, r.strChnName, r.nTime);
    MixDetect::ShowCutout(m_pPersonPic, r.oNonMotorPic.baData, kResultCutoutHeight, MixDetect::kPicNonMotor, true);
    // Rows 1 to 7 describe the first person; without one they stay empty.
    QStringList values;
    if (!r.listPersonAttr.isEmpty()) {
        const CStructPersonAttrInfo& a = r.listPersonAttr.first();
        values = PersonValues(a.nGender, a.nAgeGroup, a.nUpperColor, a.nUpperSleeve, a.nLowerColor, a.nLowerType, a.nShoeStyle,
                              a.nHairstyle, a.nBagStyle);
    }
    for (int i = 0; i < 7; ++i)
        m_personRows[i].SetValue(values.value(i));
    m_personRows[7].SetValue(MixDetectionForm::GetSpeedText(r.nSpeedClass));
    m_personRows[8].SetValue(MixDetectionForm::GetDirectionText(r.nDirection));
    m_personRows[9].SetValue(MixDetectionForm::GetNonMotorTypeText(r.nNonMotorType));
    SetButtons(bShowNext, bShowLast);
}

void MixDetectionNoVehDetail::ShowFaceRecord(const CStructFaceRecordLogInfo& r, bool bShowNext, bool bShowLast)
{
    SwitchMode(kModeFace);
    MixDetect::ShowScene(m_scene.pScene, r.oSceneSnap, MixDetect::kPicPerson);
    MixDetect::ShowSourceAndTime(m_scene, r.strChnName, r.nTime);
    MixDetect::ShowCutout(m_pPersonPic, r.oPersonPic.baData, kResultCutoutHeight, MixDetect::kPicNonMotor, true);
    MixDetect::ShowCutout(m_pFacePic, r.oFacePic.baData, kResultCutoutHeight, MixDetect::kPicNonMotor, true);
    const QStringList values = PersonValues(r.nGender, r.nAgeGroup, r.nUpperColor, r.nUpperSleeve, r.nLowerColor, r.nLowerType,
                                            r.nShoeStyle, r.nHairstyle, r.nBagStyle);
    for (int i = 0; i < 7; ++i)
        m_personRows[i].SetValue(values[i]);
    m_faceRows[0].SetValue(values[0]);
    m_faceRows[1].SetValue(values[1]);
    m_faceRows[2].SetValue(MixDetectionForm::GetGlassesText(r.nGlasses));
    SetButtons(bShowNext, bShowLast);
}

void MixDetectionNoVehDetail::ShowVehicleRecord(const CStructVehicleRecordLogInfo& r, bool bShowNext, bool bShowLast)
{
    SwitchMode(kModeVehicle);
    MixDetect::ShowScene(m_scene.pScene, r.oSceneSnap, MixDetect::kPicVehicleScene);
    MixDetect::ShowSourceAndTime(m_scene, r.strChnName, r.nTime);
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
