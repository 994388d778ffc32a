/*
 * Draws the cards of the live page: one six-row card shared by persons, non-motor vehicles and
 * motor vehicles, and a smaller one for faces. The widgets are built once in the constructors;
 * each setter then overwrites pictures and texts, so a card can be reused for the next record.
 * Pictures go through the MixDetect helpers and fall back to a placeholder when the data holds no
 * image. In the six-row card every setter ends in SetRows, where titles and values are matched by
 * position alone.
 */
#include "analytics/mixdetectionlivecards.h"
#include "core/form_parts.h"
#include "analytics/mixdetection_records.h"
#include "analytics/mixdetectionform.h"

#include "core/svc.h"
#include "face/face_libform.h"
#include "vehicle/vehicleform.h"
#include "widgets/elidedlabel.h"

#include <QtGui/QPixmap>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

namespace {

// The height of a cutout, and the side length given to FitToLabel for a vehicle. A person of 60 x
// 120 becomes 68 x 137, just inside the picture column's 72.
const int kCardCutoutHeight = 137;
// A 240 px card column leaves its values little room: the pictures keep to
// the width of a person's cutout, and titles stand close to their values.
const int kCardPictureMaxWidth = 72;
const int kCardTitleSpacing = 6;

ElidedLabel* CardNamedLabel(QWidget* parent, const char* szName)
{
    auto* l = Named<ElidedLabel>(szName, parent);
    // Values such as a plate number come from the record; plain text keeps any markup in them from
    // being interpreted.
    l->setTextFormat(Qt::PlainText);
    return l;
}

QString MakeName(const QString& strLogo)
{
    QString name;
    CServiceManager* svc = Svc();
    // With no service manager or a non-zero result the name is dropped, and the logo row stays
    // blank.
    if (!svc || svc->VehicleGetCarLogoName(strLogo, name) != 0)
        return QString();
    return name;
}

} // namespace

MixDetectionLiveFormInfo::MixDetectionLiveFormInfo(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("MixDetectionLiveFormInfo"));
    // Drawn dark in both skins, as the cell behind it.
    setAttribute(Qt::WA_StyledBackground);
    resize(374, 155);
    setMinimumSize(212, 110);
    setMaximumHeight(155);
    auto* outer = Boxes::H(this, 6, QMargins(1, 1, 1, 1));
    auto* pictures = new QVBoxLayout;
    Main_lab = Named<QLabel>("Main_lab", this);
    Main_lab->setMinimumSize(70, 80);
    Second_lab = Named<QLabel>("Second_lab", this);
    Second_lab->setMinimumSize(70, 20);
    Second_lab->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    // The main picture gets three parts of the height and the plate one. A hidden plate label
    // takes no room, so the main picture then has the whole column.
    pictures->addWidget(Main_lab, 3);
    pictures->addWidget(Second_lab, 1);
    auto* grid = Boxes::Grid(nullptr, 10);
    grid->setHorizontalSpacing(kCardTitleSpacing);
    // Rows 0 and 7 hold nothing and stretch equally, which keeps the six text rows centred in
    // height. That is why row i of the arrays sits in grid row i + 1.
    grid->setRowStretch(0, 1);
    static const char* const kTitles[] = {"label_5", "label_1", "label_2", "label_3", "label_4", "label_6"};
    static const char* const kValues[] = {"PlateNolab", "attributes_1", "attributes_2", "attributes_3", "attributes_4", "attributes_5"};
    for (int i = 0; i < 6; ++i) {
        m_titles[i] = new QLabel(this);
        m_titles[i]->setObjectName(QLatin1String(kTitles[i]));
        m_titles[i]->setTextFormat(Qt::PlainText);
        m_titles[i]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        m_values[i] = CardNamedLabel(this, kValues[i]);
        grid->addWidget(m_titles[i], i + 1, 0);
        grid->addWidget(m_values[i], i + 1, 1);
    }
    grid->setRowStretch(7, 1);
    grid->setColumnStretch(1, 1);
    // The texts get the room the pictures leave; a wide vehicle is fitted into it.
    Main_lab->setMaximumWidth(kCardPictureMaxWidth);
    Second_lab->setMaximumWidth(kCardPictureMaxWidth);
    outer->addLayout(pictures, 0);
    outer->addLayout(grid, 1);
    // Styled by name: titles and values.
    for (int i = 0; i < 6; ++i) {
        // This replaces the names given from kTitles and kValues, so findChild can no longer tell
        // the rows apart; Title() and Value() can.
        m_titles[i]->setObjectName(QStringLiteral("TitleLabel"));
        m_values[i]->setObjectName(QStringLiteral("ValueLabel"));
    }
}

QLabel* MixDetectionLiveFormInfo::Title(int nRow) const
{
    // Rows count from 1, as in the grid: Title(1) is m_titles[0]. Any other number gives null,
    // which the caller has to check; Value() works the same way.
    return nRow >= 1 && nRow <= 6 ? m_titles[nRow - 1] : nullptr;
}

ElidedLabel* MixDetectionLiveFormInfo::Value(int nRow) const
{
    return nRow >= 1 && nRow <= 6 ? m_values[nRow - 1] : nullptr;
}

void MixDetectionLiveFormInfo::SetRows(const QStringList& listTitles, const QStringList& listValues)
{
    for (int i = 0; i < 6; ++i) {
        // value(i) gives an empty string past the end of a list, so short lists blank the
        // remaining rows instead of leaving old texts. Entries beyond six are ignored.
        m_titles[i]->setText(listTitles.value(i));
        m_titles[i]->show();
        // A row may have been hidden through Title() or Value(); each new record brings it back.
        m_values[i]->show();
        m_values[i]->SetFullText(listValues.value(i));
    }
}

void MixDetectionLiveFormInfo::ShowCutout(const QByteArray& baData, const char* szPlaceholder)
{
    const QPixmap pix = MixDetect::Decode(baData);
    // A null pixmap has height 0, so this one test covers both empty and unreadable data, and
    // AtHeight never gets a picture without height.
    if (pix.height() > 0)
        MixDetect::ShowScaled(Main_lab, pix, MixDetect::AtHeight(pix.size(), kCardCutoutHeight));
    else
        MixDetect::ShowFitted(Main_lab, QPixmap(QLatin1String(szPlaceholder)));
    // The card may have shown a motor vehicle before; its plate must not stay beside a person or a
    // bicycle.
    Second_lab->clear();
    Second_lab->hide();
}

void MixDetectionLiveFormInfo::SetRecord(const MixDetectionRecord& oRecord)
{
    // Other kinds leave the card as it was. Faces have a card of their own, and motor vehicles
    // come in through SetVehicleInfo, as the record class does not carry them.
    if (oRecord.nType == MIXDETECTION_TYPE_PERSON)
        SetPersonInfo(oRecord.stPerson);
    else if (oRecord.nType == MIXDETECTION_TYPE_NONMOTOR)
        SetNonMotorInfo(oRecord.stNonMotor);
}

void MixDetectionLiveFormInfo::SetPersonInfo(const CStructPersonInfo& p)
{
    ShowCutout(p.oPersonPic.baData, MixDetect::kPicPerson);
    // Each value must stand at the place of its title. A garment takes one row for two codes:
    // colour 4 and sleeve 1 read "Red Short Sleeve".
    SetRows({tr("Gender"), tr("Age"), tr("Upper Garment"), tr("Lower Garment"), tr("Shoe Style"), tr("Hairstyle")},
            {FaceLibForm::GetGenderText(p.nGender), MixDetectionForm::GetAgeGroupText(p.nAgeGroup),
             MixDetect::GarmentText(MixDetectionForm::GetColorText(p.nUpperColor), MixDetectionForm::GetSleeveText(p.nUpperSleeve)),
             MixDetect::GarmentText(MixDetectionForm::GetColorText(p.nLowerColor), MixDetectionForm::GetLowerGarmentText(p.nLowerType)),
             MixDetectionForm::GetShoeStyleText(p.nShoeStyle), MixDetectionForm::GetHairstyleText(p.nHairstyle)});
}

void MixDetectionLiveFormInfo::SetNonMotorInfo(const CStructNonMotorVehicleInfo& v)
{
    ShowCutout(v.oNonMotorPic.baData, MixDetect::kPicNonMotor);
    // Nobody rode it: the rider's rows stay empty rather than show an earlier record's values.
    QStringList values{QString(), QString(), QString()};
    // Only the first rider is shown, however many the record lists.
    if (!v.listPersonAttr.isEmpty()) {
        const CStructPersonAttrInfo& a = v.listPersonAttr.first();
        values = QStringList{FaceLibForm::GetGenderText(a.nGender), MixDetectionForm::GetAgeGroupText(a.nAgeGroup),
                             MixDetect::GarmentText(MixDetectionForm::GetColorText(a.nUpperColor),
                                                    MixDetectionForm::GetSleeveText(a.nUpperSleeve))};
    }
    // Appended to exactly three rider values, blank or not, so direction, speed and type land in
    // rows 4 to 6 under their titles.
    values << MixDetectionForm::GetDirectionText(v.nDirection) << MixDetectionForm::GetSpeedText(v.nSpeedClass)
           << MixDetectionForm::GetNonMotorTypeText(v.nNonMotorType);
    SetRows({tr("Gender"), tr("Age"), tr("Upper Garment"), tr("Direction"), tr("Speed"), tr("Vehicle Type")}, values);
}

void MixDetectionLiveFormInfo::SetVehicleInfo(const CStructVehicleInfo& v)
{
    const QPixmap pix = MixDetect::Decode(v.oVehiclePic.baData);
    Main_lab->clear();
    Main_lab->setAlignment(Qt::AlignCenter);
    // Uses the label's size at this moment, and only its shape: in a 72 x 100 label a picture of
    // 50 x 100 is the narrower one and becomes 68 x 137.
    const QSize fit = MixDetect::FitToLabel(pix.size(), Main_lab->size(), kCardCutoutHeight);
    // fit is invalid for a missing picture and also while the label has no height; both cases show
    // the placeholder.
    if (pix.height() > 0 && fit.isValid())
        Main_lab->setPixmap(pix.scaled(fit, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    else
        Main_lab->setPixmap(QPixmap(QLatin1String(MixDetect::kPicVehicle)).scaled(60, 60, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    QPixmap plate = MixDetect::Decode(v.oPlatePic.baData);
    if (plate.isNull())
        plate = QPixmap(QLatin1String(MixDetect::kPicPlate));
    MixDetect::ShowFitted(Second_lab, plate);
    // ShowCutout hides this label, so a reused card needs this call to get its plate back.
    Second_lab->show();
    // Type and colour come from the VehicleForm tables, while direction and speed class share the
    // texts of this page. The logo key is turned into a name by the service.
    SetRows({tr("Plate No."), tr("Vehicle Type"), tr("Vehicle Color"), tr("Vehicle Logo"), tr("Direction"), tr("Speed")},
            {v.strPlateNo, VehicleForm::GetVehicleTypeText(v.nVehicleType), VehicleForm::GetVehicleColorText(v.nVehicleColor),
             MakeName(v.strLogoKey), MixDetectionForm::GetDirectionText(v.nDirection),
             MixDetectionForm::GetSpeedText(v.nSpeedClass)});
}

MixDetectionLiveFormFaceInfo::MixDetectionLiveFormFaceInfo(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("MixDetectionLiveFormFaceInfo"));
    setAttribute(Qt::WA_StyledBackground);
    resize(216, 166);
    auto* outer = Boxes::V(this, 0, QMargins(1, 1, 1, 1));
    auto* top = Boxes::H(nullptr, 10);
    // Frame and label have the same fixed size, so the label fills its frame without a layout.
    // Both frames carry one object name; the label's name tells them apart.
    auto picture = [this, top](const char* szName) {
        auto* frame = Named<QFrame>("NonPicFrame", this);
        frame->setFixedSize(100, 100);
        auto* l = Named<QLabel>(szName, frame);
        l->setFixedSize(100, 100);
        top->addWidget(frame);
        return l;
    };
    FacePic_lab = picture("FacePic_lab");
    PersionPic_lac = picture("PersionPic_lac");
    outer->addLayout(top);
    auto* grid = Boxes::Grid(nullptr, 10);
    auto title = [this](const QString& strText) {
        auto* l = Named<QLabel>("TitleLabel", strText, this);
        return l;
    };
    auto value = [this]() {
        auto* l = Named<QLabel>("ValueLabel", this);
        l->setTextFormat(Qt::PlainText);
        return l;
    };
    AgeGroup_lab = value();
    Gender_Lab = value();
    Galsses_lab = value();
    grid->addWidget(title(tr("Age")), 0, 0);
    grid->addWidget(AgeGroup_lab, 0, 1);
    grid->addWidget(title(tr("Gender")), 0, 2);
    grid->addWidget(Gender_Lab, 0, 3);
    grid->addWidget(title(tr("Glasses Type")), 1, 0);
    // The glasses text spans the three columns right of its title, since it has the row to itself.
    grid->addWidget(Galsses_lab, 1, 1, 1, 3);
    // The empty row takes the spare height and keeps the two text rows close under the pictures.
    grid->setRowStretch(2, 1);
    outer->addLayout(grid);
}

void MixDetectionLiveFormFaceInfo::SetFaceInfo(const CStructFaceInfo& f)
{
    // One placeholder serves both pictures, and each falls back on its own: a record with a face
    // but no body shows the face beside the placeholder.
    const QPixmap placeholder = QPixmap(QLatin1String(MixDetect::kPicPerson)).scaled(60, 60, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    const QPixmap face = MixDetect::Decode(f.oFacePic.baData);
    // The label is a fixed 100 x 100, so the longer side becomes 100: a face of 80 x 120 gives 66
    // x 100, one of 200 x 100 gives 100 x 50.
    const QSize fit = MixDetect::FitToLabel(face.size(), FacePic_lab->size(), 100);
    FacePic_lab->clear();
    FacePic_lab->setAlignment(Qt::AlignCenter);
    FacePic_lab->setPixmap(fit.isValid() ? face.scaled(fit, Qt::IgnoreAspectRatio, Qt::FastTransformation) : placeholder);
    const QPixmap body = MixDetect::Decode(f.oPersonPic.baData);
    PersionPic_lac->clear();
    PersionPic_lac->setAlignment(Qt::AlignCenter);
    // Here the height alone is set and the width follows: 50 x 150 becomes 33 x 100. The height
    // test keeps AtHeight from returning an empty size.
    PersionPic_lac->setPixmap(body.height() > 0
                                  ? body.scaled(MixDetect::AtHeight(body.size(), 100), Qt::IgnoreAspectRatio, Qt::FastTransformation)
                                  : placeholder);
    AgeGroup_lab->setText(MixDetectionForm::GetAgeGroupText(f.nAgeGroup));
    Gender_Lab->setText(FaceLibForm::GetGenderText(f.nGender));
    Galsses_lab->setText(MixDetectionForm::GetGlassesText(f.nGlasses));
}
