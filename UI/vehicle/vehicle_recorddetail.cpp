#include "vehicle/vehicle_recorddetail.h"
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

QLabel* PlainLabel(const QString& strText, QWidget* parent, const char* szName)
{
    auto* l = new QLabel(strText, parent);
    l->setTextFormat(Qt::PlainText);
    l->setObjectName(QLatin1String(szName));
    return l;
}
} // namespace

VehicleRecordDetailBase::VehicleRecordDetailBase(QWidget* parent, bool bAlarm) : QWidget(parent), m_bAlarm(bAlarm)
{
    resize(bAlarm ? 304 : 401, bAlarm ? 584 : 568);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto* strip = new QFrame(this);
    strip->setObjectName(QStringLiteral("PanelBackground8_1"));
    strip->setMaximumHeight(29);
    auto* stripLayout = new QVBoxLayout(strip);
    stripLayout->setContentsMargins(10, 0, 0, 0);
    stripLayout->addWidget(PlainLabel(tr("Details"), strip, "OptionLabel"));
    outer->addWidget(strip);
    QWidget* content = this;
    QVBoxLayout* column = nullptr;
    if (bAlarm) {
        auto* scroll = new QScrollArea(this);
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidgetResizable(true);
        scroll->setStyleSheet(QStringLiteral("QScrollArea{background-color:#FFFFFF;}"));
        content = new QWidget(scroll);
        content->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
        content->setStyleSheet(QStringLiteral("QWidget#scrollAreaWidgetContents{background-color:#FFFFFF;}"));
        scroll->setWidget(content);
        outer->addWidget(scroll, 1);
        column = new QVBoxLayout(content);
        column->setContentsMargins(10, 10, 10, 10);
        frameConPic = new QFrame(content);
        frameConPic->setObjectName(QStringLiteral("frameConPic"));
        auto* mon = new QVBoxLayout(frameConPic);
        mon->setContentsMargins(0, 0, 0, 0);
        mon->addWidget(PlainLabel(tr("Monitoring Info"), frameConPic, "labelTitle"));
        label = PlainLabel(tr("Vehicle Photo"), frameConPic, "label");
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        mon->addWidget(label);
        oConPic = new PictureEnlarge(frameConPic);
        oConPic->setObjectName(QStringLiteral("oConPic"));
        mon->addWidget(oConPic);
        frameConPic->hide();
        column->addWidget(frameConPic);
        column->addWidget(PlainLabel(tr("Captured Info"), content, "labelTitle"));
    } else {
        column = new QVBoxLayout;
        column->setContentsMargins(10, 10, 10, 10);
        outer->addLayout(column, 1);
    }
    oPic = new PictureEnlarge(content);
    oPic->setObjectName(bAlarm ? QStringLiteral("oPic") : QStringLiteral("widget"));
    oPic->setMinimumHeight(150);
    column->addWidget(oPic);
    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(bAlarm ? 6 : 14);
    QStringList captions = {tr("Snapshot Time"), tr("Camera Name")};
    if (bAlarm)
        captions << tr("Cause");
    captions << tr("Plate No.") << tr("Plate Color") << tr("Plate Type") << tr("Vehicle Type") << tr("Vehicle Color") << tr("Speed");
    int row = 0;
    for (const QString& c : captions) {
        grid->addWidget(PlainLabel(c, content, "OptionLabel"), row, 0);
        auto* value = PlainLabel(QString(), content, "OptionValueLabel");
        value->setWordWrap(true);
        grid->addWidget(value, row, 1);
        m_values.append({c, value});
        ++row;
    }
    column->addLayout(grid);
    column->addStretch();
}

QString VehicleRecordDetailBase::Value(const QString& strCaption) const
{
    for (const auto& v : m_values)
        if (v.first == strCaption)
            return v.second->text();
    return QString();
}

void VehicleRecordDetailBase::setDetailInfo(CVehicleRecordLogInfo& oRecord)
{
    ++m_nFetches;
    CServiceManager* svc = Svc();
    const int rc = svc ? svc->VehicleGetRecordPicSingle(oRecord) : SVC_ERR_SYSTEM_FAILED;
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
    for (const auto& v : m_values) {
        const QString& c = v.first;
        QString text;
        if (c == tr("Snapshot Time"))
            text = VehicleUi::TimeText(oRecord.nSnapTime);
        else if (c == tr("Camera Name"))
            text = QString::fromStdString(oRecord.strChnName);
        else if (c == tr("Cause"))
            text = VehicleForm::GetMonitorReasonText(oRecord.nMonitorReason);
        else if (c == tr("Plate No."))
            text = QString::fromStdString(oRecord.strPlateNo);
        else if (c == tr("Plate Color"))
            text = VehicleForm::GetPlateColorText(oRecord.nPlateColor);
        else if (c == tr("Plate Type"))
            text = VehicleForm::GetPlateTypeText(oRecord.nPlateType);
        else if (c == tr("Vehicle Type"))
            text = VehicleForm::GetVehicleTypeText(oRecord.nVehicleType);
        else if (c == tr("Vehicle Color"))
            text = VehicleForm::GetVehicleColorText(oRecord.nVehicleColor);
        else if (c == tr("Speed"))
            text = VehicleUi::SpeedText(oRecord.fSpeed, oRecord.nSpeedUnit);
        v.second->setText(text);
    }
}

void VehicleRecordDetailBase::clearDetailInfo()
{
    oPic->ClearPicture();
    if (oConPic)
        oConPic->ClearPicture();
    for (const auto& v : m_values)
        v.second->clear();
}

VehicleRecordAlarmDetail::VehicleRecordAlarmDetail(QWidget* parent) : VehicleRecordDetailBase(parent, true)
{
    setObjectName(QStringLiteral("VehicleRecordAlarmDetail"));
}

void VehicleRecordAlarmDetail::FillMonitored(const CVehicleRecordLogInfo& oRecord)
{
    CVehicleInfo member;
    CServiceManager* svc = Svc();
    const int rc = svc ? svc->VehicleGetMemberInfo(oRecord.lMemberId, member) : SVC_ERR_SYSTEM_FAILED;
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
