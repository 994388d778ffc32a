/*
 * Builds and fills the two Details dialogs of live vehicle records. The base constructor lays out
 * both, with a flag that adds the monitored vehicle's picture and the cause for alarms. Each
 * setDetailInfo call goes through FillCapture, which decodes the pictures, fills the captioned
 * values and keeps the record's id and alarm type. Previous and Next send those two back with a
 * mark for the strip, and the dialog stays as it is until it is filled again.
 */
#include "vehicle/vehicle_livedetail.h"
#include "core/form_parts.h"
#include "vehicle/vehicle_livetables.h"
#include "vehicle/vehicleform.h"

#include "core/svc.h"
#include "core/syslog.h"
#include "core/txt_rc.h"
#include "widgets/custombtn.h"
#include "widgets/picture_enlarge.h"

#include <QtGui/QPainter>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace {
const char* const kDetailLoadFail = ":/piccommon/status/load_pic_fail_2.png";
const char* const kDetailPlatePlaceholder = ":/pic/status/vehicle_unidentified_details.png";
const int kDetailSnapWidth = 400;
const int kDetailPlateWidth = 200;
const QColor kDetailFrame(210, 210, 210);

// Plain text keeps Qt from reading a caption that looks like markup as rich text.
QLabel* DetailCaption(QWidget* parent, const QString& strText)
{
    auto* l = new QLabel(strText, parent);
    l->setTextFormat(Qt::PlainText);
    return l;
}
} // namespace

namespace VehicleUi {

// A null or zero-width picture gives an empty pixmap, which also keeps the division below from
// dividing by zero. The height is rounded down: 120 by 40 at width 200 becomes 40 * 200 / 120 = 66
// high.
QPixmap FramedToWidth(const QPixmap& pix, int nWidth, const QColor& frame)
{
    if (pix.isNull() || pix.width() == 0)
        return QPixmap();
    const int h = pix.height() * nWidth / pix.width();
    QPixmap out = pix.scaled(nWidth, h, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    QPainter p(&out);
    p.setPen(QPen(frame, 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    p.drawRect(QRect(QPoint(0, 0), QPoint(nWidth - 1, h - 1)));
    return out;
}

} // namespace VehicleUi

// label_6 and label_lConPic are created only with bAlarm set and stay null otherwise, so code
// shared by both dialogs must not touch them.
VehicleLiveDetailBase::VehicleLiveDetailBase(QWidget* parent, bool bAlarm) : DialogEx(parent)
{
    setWindowTitle(tr("Details"));
    setModal(true);
    auto* outer = Boxes::V(this, 10, QMargins(20, 40, 20, 0));
    auto* pictures = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->addWidget(DetailCaption(this, tr("Original Snapshot")));
    widget_largePic = new PictureEnlarge(this);
    widget_largePic->setObjectName(bAlarm ? QStringLiteral("widget_largePic") : QStringLiteral("widget"));
    widget_largePic->setMinimumSize(kDetailSnapWidth, 225);
    left->addWidget(widget_largePic, 1);
    pictures->addLayout(left, 1);
    auto* right = new QVBoxLayout;
    right->addWidget(DetailCaption(this, tr("Plate Image")));
    label_littlePic = Named<QLabel>("label_littlePic", this);
    label_littlePic->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label_littlePic->setMinimumWidth(kDetailPlateWidth);
    right->addWidget(label_littlePic, 1);
    if (bAlarm) {
        label_6 = DetailCaption(this, tr("Vehicle Photo"));
        label_6->setObjectName(QStringLiteral("label_6"));
        right->addWidget(label_6);
        label_lConPic = Named<QLabel>("label_lConPic", this);
        label_lConPic->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // This label also shows a plate number when there is no photo, and that text must not be
        // read as markup.
        label_lConPic->setTextFormat(Qt::PlainText);
        right->addWidget(label_lConPic, 2);
    } else {
        right->addStretch(2);
    }
    pictures->addLayout(right);
    outer->addLayout(pictures, 1);

    auto* info = Named<QFrame>("PanelFrame5", this);
    auto* infoLayout = new QVBoxLayout(info);
    auto* title = Named<QPushButton>("PanelCtrl", bAlarm ? tr("Alarm Info") : tr("Snapshot Info"), info);
    title->setFocusPolicy(Qt::NoFocus);
    infoLayout->addWidget(title);
    auto* grid = new QGridLayout;
    int row = 0;
    using F = VehicleUi::DetailValues;
    for (const auto& c : {qMakePair(F::SnapTime, tr("Snapshot Time")), qMakePair(F::Camera, tr("Camera Name")),
                          qMakePair(F::PlateNo, tr("Plate No.")), qMakePair(F::PlateColor, tr("Plate Color")),
                          qMakePair(F::PlateType, tr("Plate Type"))})
        AddRow(grid, row++, 0, c.first, c.second);
    // The second pair of grid columns starts again at the top row. Cause pushes Speed down: Speed
    // is in row 3 for an alarm and in row 2 for a snapshot.
    row = 0;
    QList<QPair<F::Field, QString>> rightColumn = {{F::VehicleType, tr("Vehicle Type")}, {F::VehicleColor, tr("Vehicle Color")}};
    if (bAlarm)
        rightColumn.append({F::Cause, tr("Cause")});
    rightColumn.append({F::Speed, tr("Speed")});
    for (const auto& c : rightColumn)
        AddRow(grid, row++, 2, c.first, c.second);
    infoLayout->addLayout(grid);
    outer->addWidget(info);

    auto* bar = Named<QFrame>("PanelBackgroud2_4", this);
    auto* buttons = Boxes::H(bar, Boxes::kStyleSpacing, QMargins(0, 10, 0, 10));
    buttons->addStretch();
    btnPre = new QPushButton(tr("Previous"), bar);
    btnNext = new QPushButton(tr("Next"), bar);
    btnCancel = bAlarm ? new CustomComBtn(bar) : new QPushButton(bar);
    btnCancel->setText(tr("Cancel"));
    for (QPushButton* b : {btnPre, btnNext, btnCancel})
        buttons->addWidget(b);
    outer->addWidget(bar);
    connect(btnPre, &QPushButton::clicked, this, &VehicleLiveDetailBase::on_btnPre_clicked);
    connect(btnNext, &QPushButton::clicked, this, &VehicleLiveDetailBase::on_btnNext_clicked);
    connect(btnCancel, &QPushButton::clicked, this, &VehicleLiveDetailBase::on_btnCancel_clicked);
    // Both step buttons share one object name, so they are told apart through btnPre and btnNext,
    // not by a lookup by name.
    btnPre->setObjectName(QStringLiteral("btnStep"));
    btnNext->setObjectName(QStringLiteral("btnStep"));
    TxtRc::SetDefaultBtn(btnNext);
}

// Puts caption and value side by side in nColumn and the column after it, and registers the value
// label in m_values. FillCapture later writes through that registration, and Value reads through
// it by caption.
QLabel* VehicleLiveDetailBase::AddRow(QGridLayout* pGrid, int nRow, int nColumn, VehicleUi::DetailValues::Field eField,
                                      const QString& strCaption)
{
    auto* caption = DetailCaption(this, strCaption);
    caption->setObjectName(QStringLiteral("OptionLabel"));
    auto* value = new QLabel(this);
    value->setTextFormat(Qt::PlainText);
    pGrid->addWidget(caption, nRow, nColumn);
    pGrid->addWidget(value, nRow, nColumn + 1);
    m_values.Add(eField, strCaption, value);
    return value;
}

QString VehicleLiveDetailBase::Value(const QString& strCaption) const
{
    return m_values.Value(strCaption);
}

void VehicleLiveDetailBase::FillCapture(const CVehicleRecordLogInfo& oRecord)
{
    // Kept for the signals of Previous and Next, whose receiver finds the neighbour from them.
    lAlarmId = oRecord.lRecordId;
    lEventType = oRecord.nAlarmType;
    QPixmap snap = VehicleUi::DecodePixmap(oRecord.oSnapPic.baData);
    // Full screen is allowed for a picture that was decoded and switched off for the failure
    // picture.
    widget_largePic->m_bFullScreen = true;
    if (snap.isNull() || snap.width() == 0) {
        snap.load(QLatin1String(kDetailLoadFail));
        widget_largePic->m_bFullScreen = false;
    }
    // The width test also covers a failure picture that could not be loaded, where scaling would
    // divide by zero. A 1600 by 900 scene is shown 400 by 900 * 400 / 1600 = 225; the unscaled
    // picture goes along with it.
    const QPixmap shown = snap.width() > 0
                              ? snap.scaled(kDetailSnapWidth, snap.height() * kDetailSnapWidth / snap.width(), Qt::IgnoreAspectRatio, Qt::FastTransformation)
                              : snap;
    widget_largePic->SetPixmaps(shown, snap);
    QPixmap plate = VehicleUi::DecodePixmap(oRecord.oPlatePic.baData);
    if (plate.isNull() || plate.width() == 0)
        plate.load(QLatin1String(kDetailPlatePlaceholder));
    label_littlePic->setPixmap(VehicleUi::FramedToWidth(plate, kDetailPlateWidth, kDetailFrame));
    m_values.Fill(oRecord);
}

void VehicleLiveDetailBase::on_btnCancel_clicked()
{
    reject();
}

void VehicleLiveDetailBase::on_btnPre_clicked()
{
    // FromStrip is virtual: the base answers false, and the snapshot dialog answers with the flag
    // of its last setDetailInfo.
    emit show_pre(lAlarmId, lEventType, FromStrip());
}

void VehicleLiveDetailBase::on_btnNext_clicked()
{
    emit show_next(lAlarmId, lEventType, FromStrip());
}

// ---- VehicleLiveAlarmDetail

VehicleLiveAlarmDetail::VehicleLiveAlarmDetail(QWidget* parent) : VehicleLiveDetailBase(parent, true)
{
    setObjectName(QStringLiteral("VehicleLiveAlarmDetail"));
    resize(572, 481);
}

void VehicleLiveAlarmDetail::setDetailInfo(const CVehicleRecordLogInfo& oRecord)
{
    CVehicleInfo member;
    CServiceManager* svc = Svc();
    // A missing service takes the same path as a failed read, through the code kSvcMissing.
    const int rc = svc ? svc->VehicleGetMemberInfo(oRecord.lMemberId, member) : kSvcMissing;
    if (rc != 0) {
        SYS_LOG(LOG_LEVEL_INFO, QStringLiteral("Get conpic failed"));
        // Whatever a failed read may have left in member is dropped, so the dialog cannot show
        // half-read data as the monitored vehicle.
        member = CVehicleInfo();
    }
    FillCapture(oRecord);
    // Must follow FillCapture, which puts this record's pictures in the two labels.
    pixSnap = widget_largePic->KeptPicture();
    pixPlate = label_littlePic->pixmap(Qt::ReturnByValue);
    pixConPic = VehicleUi::DecodePixmap(member.oPicFile.baData);
    // The photo comes first, then the monitored plate number as text. With neither, caption and
    // label both stay empty.
    if (!pixConPic.isNull() && pixConPic.width() > 0) {
        pixConPic = VehicleUi::FramedToWidth(pixConPic, kDetailPlateWidth, kDetailFrame);
        label_6->setText(tr("Vehicle Photo"));
        label_lConPic->setPixmap(pixConPic);
    } else {
        // Cleared first, because the dialog is filled again while open and would otherwise keep
        // the photo of the record shown before.
        label_6->clear();
        label_lConPic->clear();
        if (!member.strPlateNo.empty()) {
            label_6->setText(tr("Monitored Plate No."));
            label_lConPic->setText(QString::fromStdString(member.strPlateNo));
        }
    }
}

// ---- VehicleLiveSnapDetail

VehicleLiveSnapDetail::VehicleLiveSnapDetail(QWidget* parent) : VehicleLiveDetailBase(parent, false)
{
    setObjectName(QStringLiteral("VehicleLiveSnapDetail"));
    resize(575, 482);
}

void VehicleLiveSnapDetail::setDetailInfo(const CVehicleRecordLogInfo& oRecord, bool bPassList)
{
    // Decides what Previous and Next step through from now on: the strip when true, the alarm list
    // when false. The parameter hides the member, hence this->.
    this->bPassList = bPassList;
    FillCapture(oRecord);
}
