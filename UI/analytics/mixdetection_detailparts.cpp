#include "analytics/mixdetection_detailparts.h"
#include "core/form_parts.h"
#include "analytics/mixdetection_records.h"
#include "analytics/mixdetectionform.h"

#include "core/svc.h"
#include "core/txt_rc.h"
#include "face/face_libform.h"
#include "vehicle/vehicleform.h"
#include "widgets/picture_enlarge.h"

#include "Beans.h"
#include "CommonUtil.h"

#include <QtGui/QPixmap>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOption>
#include <QtWidgets/QVBoxLayout>

namespace MixDetect {
namespace {

const QColor kPictureGrey(187, 187, 187);
const int kSceneWidth = 614;
const int kSceneMinHeight = 335;

void Grey(QLabel* pLabel)
{
    QPalette pal = pLabel->palette();
    pal.setColor(QPalette::All, QPalette::Window, kPictureGrey);
    pLabel->setPalette(pal);
    pLabel->setAutoFillBackground(true);
}

} // namespace

QString TimeText(CHN_ID lChnId, unsigned int nTime)
{
    return TxtRc::GetEventTimeText(lChnId, static_cast<N_TIME_T>(nTime));
}

SceneColumn BuildSceneColumn(QWidget* parent, const QString& strCaption, const QString& strSource, const QString& strTime,
                             bool bReadOnly)
{
    SceneColumn c;
    c.pColumn = Named<QWidget>("frameSnapshot", parent);
    auto* v = Boxes::V(c.pColumn, Boxes::kStyleSpacing, QMargins(0, 0, 0, 0));
    auto* caption = Named<QLabel>("TipText", strCaption, c.pColumn);
    v->addWidget(caption);
    c.pScene = new PictureEnlarge(c.pColumn);
    c.pScene->setMinimumSize(kSceneWidth, kSceneMinHeight);
    c.pScene->setMaximumWidth(kSceneWidth);
    v->addWidget(c.pScene, 1);
    auto* grid = new QGridLayout;
    FieldRow source = AddFieldRow(c.pColumn, grid, 0, strSource);
    FieldRow time = AddFieldRow(c.pColumn, grid, 1, strTime);
    c.pSource = source.pField;
    c.pTime = time.pField;
    c.pSource->setReadOnly(bReadOnly);
    c.pTime->setReadOnly(bReadOnly);
    v->addLayout(grid);
    return c;
}

void ShowScene(PictureEnlarge* pScene, const CAlarmSnapshotPic& oRef, const char* szPlaceholder)
{
    pScene->ClearPicture();
    CPicFile pic;
    // A picture not read shows the placeholder, which says it is missing.
    if (CServiceManager* svc = Svc())
        SvcCodeNotShown(svc->GetSystemPicture(oRef, pic), SvcWhy::Noted);
    const QPixmap scene = Decode(pic.baData);
    if (!scene.isNull()) {
        // Whole inside the frame's border at the dialog's smallest; enlarging shows it full size.
        const QSize room(kSceneWidth - 2, kSceneMinHeight - 2);
        pScene->SetPixmaps(scene.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation), scene);
        return;
    }
    pScene->SetBackgroundColor(kPictureGrey);
    pScene->SetPixmap(QPixmap(QLatin1String(szPlaceholder)));
}

void ShowSourceAndTime(const SceneColumn& oColumn, const QString& strSource, CHN_ID lChnId, unsigned int nTime)
{
    oColumn.pSource->setText(strSource);
    oColumn.pTime->setText(TimeText(lChnId, nTime));
}

void FieldRow::SetVisible(bool bVisible) const
{
    pCaption->setVisible(bVisible);
    pField->setVisible(bVisible);
}

void FieldRow::SetValue(const QString& strValue) const
{
    pField->setText(strValue);
    pField->setCursorPosition(0);
    pField->setToolTip(strValue);
    // The width the style gives a line edit around this text (frame, the
    // skin's padding, text margins), as QLineEdit sizes itself.
    QStyleOptionFrame opt;
    opt.initFrom(pField);
    opt.lineWidth = pField->hasFrame() ? pField->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, pField) : 0;
    opt.state |= QStyle::State_Sunken;
    const QMargins text = pField->textMargins();
    const QMargins contents = pField->contentsMargins();
    const int inner = pField->fontMetrics().horizontalAdvance(strValue) + 2 * 2 + text.left() + text.right() + contents.left()
                      + contents.right() + 1;
    int needed = pField->style()->sizeFromContents(QStyle::CT_LineEdit, &opt, QSize(inner, pField->height()), pField).width();
    // A channel name may be of any length: past this it is cut, whole in the tool tip.
    const int kWidest = 320;
    needed = qMin(needed, kWidest);
    if (needed > pField->minimumWidth())
        pField->setMinimumWidth(needed);
}

FieldRow AddFieldRow(QWidget* parent, QGridLayout* pGrid, int nRow, const QString& strCaption)
{
    FieldRow r;
    r.pCaption = Named<QLabel>("TipText", strCaption, parent);
    r.pField = new QLineEdit(parent);
    r.pField->setReadOnly(true);
    r.pField->setMinimumWidth(40);
    pGrid->addWidget(r.pCaption, nRow, 0);
    pGrid->addWidget(r.pField, nRow, 1);
    return r;
}

void AddFieldRows(QWidget* pPane, QVBoxLayout* pColumn, FieldRow* pRows, const QStringList& listCaptions)
{
    auto* grid = new QGridLayout;
    for (int i = 0; i < listCaptions.size(); ++i)
        pRows[i] = AddFieldRow(pPane, grid, i, listCaptions[i]);
    pColumn->addLayout(grid);
}

QFrame* TitledPane(QWidget* parent, const char* szName, const QString& strTitle, QVBoxLayout*& pColumn, QLabel** ppTitle)
{
    auto* pane = Named<QFrame>(szName, parent);
    pColumn = new QVBoxLayout(pane);
    auto* title = Named<QLabel>("TipText", strTitle, pane);
    pColumn->addWidget(title);
    if (ppTitle)
        *ppTitle = title;
    return pane;
}

void AddButtonRow(QVBoxLayout* pOuter, std::initializer_list<QWidget*> listButtons)
{
    auto* row = new QHBoxLayout;
    row->addStretch();
    for (QWidget* b : listButtons)
        row->addWidget(b);
    pOuter->addLayout(row);
}

QStringList PersonValues(int nGender, int nAge, int nUpperColor, int nSleeve, int nLowerColor, int nLowerType, int nShoe,
                         int nHair, int nBag)
{
    return {FaceLibForm::GetGenderText(nGender),
            MixDetectionForm::GetAgeGroupText(nAge),
            GarmentText(MixDetectionForm::GetColorText(nUpperColor), MixDetectionForm::GetSleeveText(nSleeve)),
            GarmentText(MixDetectionForm::GetColorText(nLowerColor), MixDetectionForm::GetLowerGarmentText(nLowerType)),
            MixDetectionForm::GetShoeStyleText(nShoe),
            MixDetectionForm::GetHairstyleText(nHair),
            MixDetectionForm::GetBagStyleText(nBag)};
}

VehiclePane BuildVehiclePane(QWidget* parent, const QStringList& listCaptions, const QString& strTitle)
{
    VehiclePane p;
    QVBoxLayout* v = nullptr;
    p.pPane = TitledPane(parent, "frameVehicle", strTitle, v);
    p.pVehicle = Named<QLabel>("VehiclePicLab", p.pPane);
    p.pVehicle->setFixedSize(140, 180);
    p.pPlate = Named<QLabel>("PlatePicLab", p.pPane);
    p.pPlate->setFixedSize(140, 60);
    v->addWidget(p.pVehicle, 0, Qt::AlignHCenter);
    v->addWidget(p.pPlate, 0, Qt::AlignHCenter);
    QStringList captions = listCaptions.mid(0, 7);
    while (captions.size() < 7)
        captions << QString();
    AddFieldRows(p.pPane, v, p.rows, captions);
    v->addStretch();
    return p;
}

void ShowVehicle(const VehiclePane& oPane, const QByteArray& baVehicle, const QByteArray& baPlate, int nPlateColor,
                 int nPlateType, int nVehicleType, int nVehicleColor, const QString& strLogo, int nDirection, int nSpeed)
{
    oPane.pVehicle->clear();
    QPixmap vehicle = Decode(baVehicle);
    if (vehicle.isNull())
        vehicle = QPixmap(QStringLiteral(":/pic/status/vehicle_unidentified_snap.png"));
    oPane.pVehicle->setPixmap(vehicle.scaled(140, 180, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    QPixmap plate = Decode(baPlate);
    if (plate.isNull())
        plate = QPixmap(QStringLiteral(":/pic/status/vehicle_unidentified_list.png"));
    ShowFitted(oPane.pPlate, plate);
    QString make;
    CServiceManager* svc = Svc();
    if (!svc || svc->VehicleGetCarLogoName(strLogo, make) != 0)
        make.clear();
    const QStringList values{VehicleForm::GetPlateColorText(nPlateColor), VehicleForm::GetPlateTypeText(nPlateType),
                             VehicleForm::GetVehicleTypeText(nVehicleType), VehicleForm::GetVehicleColorText(nVehicleColor),
                             make, MixDetectionForm::GetDirectionText(nDirection), MixDetectionForm::GetSpeedText(nSpeed)};
    for (int i = 0; i < 7; ++i)
        oPane.rows[i].SetValue(values[i]);
}

void ShowCutout(QLabel* pLabel, const QByteArray& baData, int nHeight, const char* szPlaceholder, bool bStretchPlaceholder)
{
    const QPixmap pix = Decode(baData);
    pLabel->clear();
    if (pix.height() > 0) {
        Grey(pLabel);
        ShowScaled(pLabel, pix, AtHeight(pix.size(), nHeight));
        return;
    }
    if (bStretchPlaceholder) {
        ShowFitted(pLabel, QPixmap(QLatin1String(szPlaceholder)));
        return;
    }
    Grey(pLabel);
    ShowScaled(pLabel, QPixmap(QLatin1String(szPlaceholder)), QSize(60, 60));
}

} // namespace MixDetect
