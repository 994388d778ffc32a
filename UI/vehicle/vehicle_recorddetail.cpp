#include "vehicle/vehicle_recorddetail.h"
#include "core/plain_text.h"
#include "core/form_parts.h"
#include "vehicle/vehicle_livetables.h"
#include "vehicle/vehicleform.h"

#include "core/svc.h"
#include "core/syslog.h"
#include "widgets/picture_enlarge.h"

#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QVBoxLayout>

namespace {
const char* const kRecordLoadFail = ":/piccommon/status/load_pic_fail_2.png";
const int kRecordSnapWidth = 260;
const int kRecordPhotoWidth = 160;
} // namespace

VehicleRecordDetailBase::VehicleRecordDetailBase(QWidget* parent, bool bAlarm) : QWidget(parent), m_bAlarm(bAlarm)
{
    resize(bAlarm ? 304 : 401, bAlarm ? 584 : 568);
    auto* outer = Boxes::V(this, 0, QMargins(0, 0, 0, 0));
    auto* strip = Named<QFrame>("PanelBackground8_1", this);
    strip->setMaximumHeight(29);
    auto* stripLayout = Boxes::V(strip, Boxes::kStyleSpacing, QMargins(10, 0, 0, 0));
    stripLayout->addWidget(PlainText::Label("OptionLabel", tr("Details"), strip));
    outer->addWidget(strip);
    QWidget* content = this;
    QVBoxLayout* column = nullptr;
    if (bAlarm) {
        auto* scroll = new QScrollArea(this);
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidgetResizable(true);
        // The skins give the scrolling part its background: white in the
        // light one, the panel's own in the dark one (light grey text on
        // white could not be read there).
        content = Named<QWidget>("scrollAreaWidgetContents", scroll);
        scroll->setWidget(content);
        // Filled by the style sheet only: the scroll area would fill it
        // and its viewport with the palette's light window colour.
        content->setAutoFillBackground(false);
        content->setAttribute(Qt::WA_StyledBackground);
        scroll->viewport()->setAutoFillBackground(false);
        outer->addWidget(scroll, 1);
        column = Boxes::V(content, Boxes::kStyleSpacing, QMargins(10, 10, 10, 10));
        frameConPic = Named<QFrame>("frameConPic", content);
        auto* mon = Boxes::V(frameConPic, Boxes::kStyleSpacing, QMargins(0, 0, 0, 0));
        mon->addWidget(PlainText::Label("labelTitle", tr("Monitoring Info"), frameConPic));
        label = PlainText::Label("label", tr("Vehicle Photo"), frameConPic);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        mon->addWidget(label);
        oConPic = Named<PictureEnlarge>("oConPic", frameConPic);
        mon->addWidget(oConPic);
        frameConPic->hide();
        column->addWidget(frameConPic);
        column->addWidget(PlainText::Label("labelTitle", tr("Captured Info"), content));
    } else {
        column = Boxes::V(nullptr, Boxes::kStyleSpacing, QMargins(10, 10, 10, 10));
        outer->addLayout(column, 1);
    }
    oPic = new PictureEnlarge(content);
    oPic->setObjectName(bAlarm ? QStringLiteral("oPic") : QStringLiteral("widget"));
    oPic->setMinimumHeight(150);
    column->addWidget(oPic);
    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(bAlarm ? 6 : 14);
    using F = VehicleUi::DetailValues;
    QList<QPair<F::Field, QString>> captions = {{F::SnapTime, tr("Snapshot Time")}, {F::Camera, tr("Camera Name")}};
    if (bAlarm)
        captions.append({F::Cause, tr("Cause")});
    // clang-format off
    captions += QList<QPair<F::Field, QString>>{{F::PlateNo, tr("Plate No.")},         {F::PlateColor, tr("Plate Color")},
                                                {F::PlateType, tr("Plate Type")},     {F::VehicleType, tr("Vehicle Type")},
                                                {F::VehicleColor, tr("Vehicle Color")}, {F::Speed, tr("Speed")}};
    // clang-format on
    int row = 0;
    for (const auto& c : captions) {
        grid->addWidget(PlainText::Label("OptionLabel", c.second, content), row, 0);
        auto* value = PlainText::Label("OptionValueLabel", QString(), content);
        value->setWordWrap(true);
        grid->addWidget(value, row, 1);
        m_values.Add(c.first, c.second, value);
        ++row;
    }
    column->addLayout(grid);
    column->addStretch();
}

QString VehicleRecordDetailBase::Value(const QString& strCaption) const
{
    return m_values.Value(strCaption);
}

void VehicleRecordDetailBase::setDetailInfo(CVehicleRecordLogInfo& oRecord)
{
    ++m_nFetches;
    CServiceManager* svc = Svc();
    const int rc = svc ? svc->VehicleGetRecordPicSingle(oRecord) : kSvcMissing;
    if (rc != 0)
        SYS_LOG(LOG_LEVEL_INFO, m_bAlarm ? QStringLiteral("Get bigpic failed") : QStringLiteral("setDetailInfo::Get Play Picture failed"));
    pixSnap = VehicleUi::DecodePixmap(oRecord.oSnapPic.baData);
    oPic->m_bFullScreen = true;
    if (pixSnap.isNull()) {
        pixSnap.load(QLatin1String(kRecordLoadFail));
        oPic->m_bFullScreen = false;
    }
    oPic->SetPixMapFixedWidth(pixSnap, kRecordSnapWidth);
    oPic->SetBtnToolTip(tr("Show Original Snapshot"));
    FillMonitored(oRecord);
    m_values.Fill(oRecord);
}

void VehicleRecordDetailBase::clearDetailInfo()
{
    oPic->ClearPicture();
    if (oConPic)
        oConPic->ClearPicture();
    m_values.Clear();
}

VehicleRecordAlarmDetail::VehicleRecordAlarmDetail(QWidget* parent) : VehicleRecordDetailBase(parent, true)
{
    setObjectName(QStringLiteral("VehicleRecordAlarmDetail"));
}

void VehicleRecordAlarmDetail::FillMonitored(const CVehicleRecordLogInfo& oRecord)
{
    CVehicleInfo member;
    CServiceManager* svc = Svc();
    const int rc = svc ? svc->VehicleGetMemberInfo(oRecord.lMemberId, member) : kSvcMissing;
    if (rc != 0) {
        SYS_LOG(LOG_LEVEL_INFO, QStringLiteral("Get conpic failed"));
        frameConPic->hide();
        return;
    }
    pixConPic = VehicleUi::DecodePixmap(member.oPicFile.baData);
    if (pixConPic.isNull()) {
        label->setText(tr("Plate No.") + QLatin1Char(' ') + QString::fromStdString(member.strPlateNo));
        oConPic->hide();
    } else {
        label->setText(tr("Vehicle Photo"));
        oConPic->SetPixMapFixedWidth(pixConPic, kRecordPhotoWidth);
        oConPic->SetBtnToolTip(tr("Show Vehicle Photo"));
        oConPic->show();
    }
    frameConPic->show();
}

VehicleRecordPassingDetail::VehicleRecordPassingDetail(QWidget* parent) : VehicleRecordDetailBase(parent, false)
{
    setObjectName(QStringLiteral("VehicleRecordPassingDetail"));
}
