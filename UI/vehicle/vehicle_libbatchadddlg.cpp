/*
 * Builds the vehicle form, fills it from a record or leaves it at its defaults, and turns it into
 * one service call on saving. The photo is held as file bytes in m_oPhoto; the label only draws a
 * scaled copy, so a save sends the bytes as they were read. LoadPhoto and OnClearPic change those
 * bytes, and either the label or the picking tile is shown to match them. Save reports a refusal
 * itself and returns false, and the Next and Ok handlers go on only after true. The mode given at
 * construction decides whether Save edits one member or adds a batch of one.
 */
#include "vehicle/vehicle_libbatchadddlg.h"
#include "core/form_parts.h"
#include "core/notice.h"
#include "vehicle/vehicle_common.h"
#include "core/dialog_folders.h"
#include "vehicle/vehicleform.h"
#include "vehicle/vehicleplate.h"

#include "widgets/pop_info.h"
#include "core/svc.h"
#include "core/syslog.h"
#include "core/txt_rc.h"
#include "core/txterrcode.h"
#include "emap/mappicmanage.h"
#include "widgets/clickedlabel.h"
#include "widgets/custombasecombobox.h"
#include "widgets/custombtn.h"

#include "CommonUtil.h"
#include "recognition/duplicatetext.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtGui/QPixmap>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

#include <list>

namespace {

using VehicleUi::kMaxPhotoBytes;
// Width in pixels the preview is scaled to; labelPic is fixed at 164, so the picture fits across
// it.
const int kPhotoWidth = 160;
const int kModeEdit = 0;

// Adds the codes in order from 0 with nLast included, so an entry's index equals its code: nLast
// 22 gives 23 entries, and index 5 is code 5. The constructor relies on this when it passes a
// record's codes to setCurrentIndex.
void FillDialogCodes(CustomBaseComboBox* pCombo, int nLast, QString (*text)(int), int nSelected)
{
    for (int code = 0; code <= nLast; ++code)
        pCombo->addItem(text(code), code);
    pCombo->setCurrentIndex(nSelected);
}

} // namespace

VehicleLibBatchAddDlg::VehicleLibBatchAddDlg(const CVehicleInfo& oRecord, int nMode, COMMON_ID lLibId, QWidget* parent)
    : DialogEx(parent), m_nMode(nMode), m_lLibId(lLibId)
{
    setObjectName(QStringLiteral("VehicleLibBatchAddDlg"));
    resize(506, 457);
    setWindowTitle(tr("Vehicle Info"));
    auto* outer = Boxes::V(this, 0, QMargins(0, 30, 0, 0));
    auto* oFrame = Named<QFrame>("oFrame", this);
    auto* body = Boxes::V(oFrame, 10, QMargins(20, 20, 20, 20));
    auto* grid = Boxes::Grid(nullptr, 10, Boxes::kStyleMargins, "gridLayout");
    auto* star = Named<QLabel>("label_8", oFrame);
    star->setText(QStringLiteral("<span style=\"color:#E53935\">*</span>"));
    star->setTextFormat(Qt::RichText);
    grid->addWidget(star, 1, 0);
    // Puts a label in column 1 and its field in column 2; column 0 holds just the star that marks
    // the plate as required.
    auto row = [&](int nRow, const QString& strLabel, QWidget* pField) {
        grid->addWidget(new QLabel(strLabel, oFrame), nRow, 1);
        grid->addWidget(pField, nRow, 2);
    };
    widplateid = Named<VehiclePlate>("widplateid", oFrame);
    row(1, tr("Plate No."), widplateid);
    comb_PlateType = Named<CustomBaseComboBox>("comb_PlateType", oFrame);
    row(2, tr("Plate Type"), comb_PlateType);
    comb_PlateColor = Named<CustomBaseComboBox>("comb_PlateColor", oFrame);
    row(4, tr("Plate Color"), comb_PlateColor);
    comb_VehType = Named<CustomBaseComboBox>("comb_VehType", oFrame);
    auto* vehTypeLabel = new QLabel(tr("Vehicle Type"), oFrame);
    grid->addWidget(vehTypeLabel, 5, 1);
    grid->addWidget(comb_VehType, 5, 2);
    // The type row is hidden, but its combo is still filled and read by Save, so an edited vehicle
    // keeps the type it came with.
    vehTypeLabel->hide();
    comb_VehType->hide();
    comb_VehColor = Named<CustomBaseComboBox>("comb_VehColor", oFrame);
    row(6, tr("Vehicle Color"), comb_VehColor);
    auto* photo = new QWidget(oFrame);
    auto* photoLayout = Boxes::H(photo, Boxes::kStyleSpacing, QMargins(0, 0, 0, 0));
    labelPic = Named<ClickedLabel>("labelPic", photo);
    labelPic->setFixedWidth(164);
    labelPic->hide();
    widget = Named<MapPicAdd>("widget", photo);
    widget->setFixedSize(175, 144);
    widget->SetText(tr("Image size up to 2M."));
    photoLayout->addWidget(labelPic);
    photoLayout->addWidget(widget);
    photoLayout->addStretch();
    grid->addWidget(new QLabel(tr("Vehicle Photo"), oFrame), 7, 1, Qt::AlignTop);
    grid->addWidget(photo, 7, 2);
    grid->setColumnStretch(2, 1);
    body->addLayout(grid);
    tipText = Named<QLabel>("TipText", tr("Note: Click Next to save and continue to add a new vehicle."), oFrame);
    tipText->setMargin(5);
    body->addWidget(tipText);
    body->addStretch();
    outer->addWidget(oFrame, 1);

    auto* buttons = Named<QFrame>("PanelBackgroud8", this);
    auto* buttonRow = Boxes::H(buttons, 5, QMargins(10, 10, 10, 10));
    buttonRow->addStretch();
    btnNext = Named<CustomComBtn>("btnNext", buttons);
    btnNext->setText(tr("Next"));
    btnOk = Named<CustomMainBtn>("btnOk", buttons);
    btnOk->setText(tr("Ok"));
    btnCancel = Named<CustomComBtn>("btnCancel", buttons);
    btnCancel->setText(tr("Cancel"));
    buttonRow->addWidget(btnNext);
    buttonRow->addWidget(btnOk);
    buttonRow->addWidget(btnCancel);
    outer->addWidget(buttons);
    connect(btnNext, &QPushButton::clicked, this, &VehicleLibBatchAddDlg::on_btnNext_clicked);
    connect(btnOk, &QPushButton::clicked, this, &VehicleLibBatchAddDlg::on_btnOk_clicked);
    connect(btnCancel, &QPushButton::clicked, this, &VehicleLibBatchAddDlg::on_btnCancel_clicked);
    TxtRc::SetDefaultBtn(btnOk);
    SetMaximizable(false);
    labelPic->m_bShowClose = true;
    labelPic->m_bClickable = true;

    // The last argument is the entry selected for a new vehicle. The three visible lists start on
    // their last code, the hidden type list on 27 of 0 to 28, which is what an added vehicle is
    // saved with.
    FillDialogCodes(comb_PlateType, 22, &VehicleForm::GetPlateTypeText, 22);
    FillDialogCodes(comb_PlateColor, 19, &VehicleForm::GetPlateColorText, 19);
    FillDialogCodes(comb_VehColor, 19, &VehicleForm::GetVehicleColorText, 19);
    FillDialogCodes(comb_VehType, 28, &VehicleForm::GetVehicleTypeText, 27);
    widplateid->InitProvince(false);
    // The empty tile and the shown picture open the same file choice, so a photo can be replaced
    // without removing it first.
    connect(widget, &MapPicAdd::pressAddPic, this, &VehicleLibBatchAddDlg::on_picBrower_clicked);
    connect(labelPic, &ClickedLabel::Clicked, this, &VehicleLibBatchAddDlg::on_picBrower_clicked);
    connect(labelPic, &ClickedLabel::sig_Close, this, &VehicleLibBatchAddDlg::OnClearPic);
    connect(labelPic, &ClickedLabel::sigDeletePic, this, &VehicleLibBatchAddDlg::OnClearPic);

    if (m_nMode == kModeEdit) {
        // Save copies this id into the edited record; in the adding modes it stays -1 and is not
        // used.
        m_lVehicleId = oRecord.lVehicleId;
        btnNext->hide();
        tipText->hide();
        widplateid->SetEditable(false);
        widplateid->SetPlateNo(oRecord.strPlateNo);
        comb_PlateType->setCurrentIndex(oRecord.nPlateType);
        comb_PlateColor->setCurrentIndex(oRecord.nPlateColor);
        comb_VehType->setCurrentIndex(oRecord.nVehicleType);
        comb_VehColor->setCurrentIndex(oRecord.nVehicleColor);
        // The record's bytes are taken over, so an edit that leaves the photo alone sends the same
        // photo back instead of an empty one.
        m_oPhoto.strFileName = oRecord.oPicFile.strFileName;
        m_oPhoto.baData = oRecord.oPicFile.baData;
        ShowPhoto();
    }
}

VehicleLibBatchAddDlg::~VehicleLibBatchAddDlg() = default;

// Shows the picture when m_oPhoto decodes to one, otherwise the tile for picking a file. Exactly
// one of the two is left visible.
void VehicleLibBatchAddDlg::ShowPhoto()
{
    QPixmap picture;
    // The width test also protects the division below.
    if (m_oPhoto.baData.isEmpty() || !picture.loadFromData(m_oPhoto.baData) || picture.width() == 0) {
        labelPic->clear();
        labelPic->hide();
        widget->show();
        return;
    }
    // The height is worked out here from the width, in whole pixels: 800 x 600 becomes 160 x 600 *
    // 160 / 800 = 120. The proportions are therefore already kept and the scaling may ignore them.
    labelPic->setPixmap(picture.scaled(kPhotoWidth, picture.height() * kPhotoWidth / picture.width(), Qt::IgnoreAspectRatio,
                                       Qt::FastTransformation));
    widget->hide();
    labelPic->show();
}

// Works on local copies until the picture has decoded; m_oPhoto is assigned last, which is why a
// refused file leaves the earlier photo and its preview in place.
bool VehicleLibBatchAddDlg::LoadPhoto(const QString& strPath)
{
    const QFileInfo info(strPath);
    // Checked before reading: a huge file or a device is never read.
    if (info.isFile() && info.size() > kMaxPhotoBytes) {
        ShowNotice(MSG_KIND_ERROR, tr("Failed to read the image because its size exceeds 2M."));
        return false;
    }
    QPixmap picture;
    QFile file(strPath);
    // A folder or a missing path passes the size test above, which looks at regular files only,
    // and is refused here.
    if (!info.isFile() || !file.open(QIODevice::ReadOnly)) {
        ShowNotice(MSG_KIND_ERROR, tr("Failed to read the image."));
        return false;
    }
    // The size is tested again on the bytes actually read, since the file can grow after the first
    // test.
    const QByteArray bytes = VehicleUi::ReadAtMost(file, kMaxPhotoBytes);
    if (bytes.size() > kMaxPhotoBytes) {
        ShowNotice(MSG_KIND_ERROR, tr("Failed to read the image because its size exceeds 2M."));
        return false;
    }
    if (!picture.loadFromData(bytes)) {
        ShowNotice(MSG_KIND_ERROR, tr("Failed to read the image."));
        return false;
    }
    m_oPhoto.strFileName = CCommonUtil::GetFileName(strPath);
    m_oPhoto.baData = bytes;
    ShowPhoto();
    return true;
}

void VehicleLibBatchAddDlg::on_picBrower_clicked()
{
    const QString path = QFileDialog::getOpenFileName(this, tr("Select Image"), DialogFolders::StartFolder(DialogFolders::kPicture), tr("Images (*.jpg)"));
    DialogFolders::Remember(DialogFolders::kPicture, path, false);
    // A cancelled choice gives an empty path and keeps the current photo.
    if (!path.isEmpty())
        LoadPhoto(path);
}

// Empties the name and the bytes along with the preview, so the next save carries no photo.
void VehicleLibBatchAddDlg::OnClearPic()
{
    labelPic->clear();
    labelPic->hide();
    widget->show();
    m_oPhoto.strFileName.clear();
    m_oPhoto.baData.clear();
}

// Builds a fresh record from the widgets, then edits or adds by mode. Without a service,
// kSvcMissing takes the place of the return code and runs through the same error paths.
bool VehicleLibBatchAddDlg::Save()
{
    if (widplateid->IsEmpty()) {
        ShowNotice(MSG_KIND_ERROR, tr("The vehicle plate number must not be empty."));
        return false;
    }
    CVehicleInfo vehicle;
    vehicle.nVehicleColor = comb_VehColor->currentData().toInt();
    vehicle.nVehicleType = comb_VehType->currentData().toInt();
    vehicle.nPlateType = comb_PlateType->currentData().toInt();
    widplateid->GetPlateNo(vehicle.strPlateNo);
    vehicle.nPlateColor = comb_PlateColor->currentData().toInt();
    vehicle.oPicFile.strFileName = m_oPhoto.strFileName;
    vehicle.oPicFile.baData = m_oPhoto.baData;
    CServiceManager* svc = Svc();
    if (m_nMode == kModeEdit) {
        vehicle.lVehicleId = m_lVehicleId;
        const int rc = svc ? svc->VehicleEditMemberInfo(vehicle) : kSvcMissing;
        // A plate that already exists gets its own text naming the plate; other codes go to the
        // general error display.
        if (rc == SVC_ERR_NAME_EXISTS) {
            ShowNotice(MSG_KIND_ERROR, DuplicateText::Plate(QString::fromStdString(vehicle.strPlateNo)));
            return false;
        }
        if (rc != SVC_OK) {
            ShowSvcError(rc);
            return false;
        }
        return true;
    }
    // The batch has this one vehicle, so results.front() below is its result.
    vehicle.nIndex = 1;
    std::list<CVehicleInfo> list{vehicle};
    std::list<CBatchTaskResult> results;
    const int rc = svc ? svc->BatchAddVehicle(m_lLibId, list, results) : kSvcMissing;
    // The vehicle's own result decides the outcome; rc is looked at only when no result came back.
    // If rc is then SVC_OK, SVC_ERR_FAILED is shown instead, so the failure is not reported with a
    // success code.
    if (results.empty()) {
        ClientLog(LOG_LEVEL_INFO, __FILE__, __LINE__, QStringLiteral("BatchAddResult size is zero"));
        ShowSvcError(rc != SVC_OK ? rc : int(SVC_ERR_FAILED));
        return false;
    }
    // A refused vehicle is said so and stays in the form (not only a full
    // library): a plate the service does not take is typed again.
    if (results.front().nResult != SVC_OK) {
        const int code = results.front().nResult;
        ShowNotice(MSG_KIND_ERROR, code == SVC_ERR_NAME_EXISTS ? DuplicateText::Plate(QString::fromStdString(vehicle.strPlateNo))
                                                               : TxtErrCode::GetInstance()->GetErrText(code));
        return false;
    }
    return true;
}

// After a save that succeeded, only plate and photo are emptied; the type and colour choices stay
// selected for the next vehicle.
void VehicleLibBatchAddDlg::on_btnNext_clicked()
{
    if (!Save())
        return;
    widplateid->InitProvince(false);
    OnClearPic();
}

void VehicleLibBatchAddDlg::on_btnOk_clicked()
{
    if (Save())
        accept();
}

void VehicleLibBatchAddDlg::on_btnCancel_clicked()
{
    reject();
}
