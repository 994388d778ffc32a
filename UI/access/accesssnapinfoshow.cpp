#include "access/accesssnapinfoshow.h"
#include "core/txt_rc.h"
#include "core/plain_text.h"
#include "core/form_parts.h"
#include "core/epidemic.h"
#include "access/access_common.h"
#include "access/exportsnaprecordthread.h"

#include "core/svc.h"
#include "widgets/customlabel.h"

#include "CommonUtil.h"
#include "SvcConfigIds.h"

#include <QtGui/QMouseEvent>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace {

const int kCardSnapSide = 120;
const char* const kCardAlarmColour = "#F06178";

// The alarm colour marks a value; otherwise the skin's text colour, which
// stays readable on the light skin too.
void CardColour(QLabel* pLabel, bool bAlarm)
{
    pLabel->setStyleSheet(bAlarm ? QStringLiteral("color:%1;").arg(QLatin1String(kCardAlarmColour)) : QString());
}

} // namespace

AccessSnapInfoShow::AccessSnapInfoShow(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("AccessSnapInfoShow"));
    auto* outer = Boxes::V(this, 2, QMargins(8, 4, 8, 2));
    auto* pictures = Boxes::H(nullptr, 6);
    m_pSnap = Named<CustomLabel>("snapLabel", this);
    m_pSnap->setFixedSize(kCardSnapSide, kCardSnapSide);
    m_pSnap->SetAccessMode(true);
    m_pPhoto = Named<QLabel>("libLabel", this);
    m_pPhoto->setFixedSize(kCardSnapSide, kCardSnapSide);
    m_pPhoto->setAlignment(Qt::AlignCenter);
    pictures->addWidget(m_pSnap);
    pictures->addWidget(m_pPhoto);
    pictures->addStretch();
    outer->addLayout(pictures);
    m_pLive = Named<QPushButton>("btnViewLive", tr("View Live Video"), this);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(2);
    m_pName = PlainText::Label("nameLabel", QString(), this);
    m_pLib = PlainText::Label("libNameLabel", QString(), this);
    m_pCamera = PlainText::Label("cameraLabel", QString(), this);
    m_pTime = PlainText::Label("timeLabel", QString(), this);
    m_pMask = PlainText::Label("maskLabel", QString(), this);
    m_pTemp = PlainText::Label("tempLabel", QString(), this);
    grid->addWidget(m_pName, 0, 0);
    grid->addWidget(m_pLib, 0, 1);
    grid->addWidget(m_pCamera, 1, 0);
    grid->addWidget(m_pTime, 1, 1);
    grid->addWidget(m_pMask, 2, 0);
    grid->addWidget(m_pTemp, 2, 1);
    grid->addWidget(m_pLive, 3, 0, 1, 2, Qt::AlignLeft);
    outer->addLayout(grid);
    outer->addStretch();

    connect(m_pLive, &QPushButton::clicked, this, [this] {
        emit sigPlayLive(m_oInfo.lChannelId, 0);
        emit sigSelChn(m_oInfo.lChannelId);
    });
    connect(m_pSnap, QOverload<CFaceInfo&>::of(&CustomLabel::sigBtnAddFaceToLibClick), this,
            &AccessSnapInfoShow::sigBtnAddFaceToLibClick);
}

bool AccessSnapInfoShow::IsAlarm(const CFaceRecordLogInfo& oInfo, const CPreventionParam& oParam)
{
    return Epidemic::IsAlarm(oInfo, oParam);
}

void AccessSnapInfoShow::SetSnapInfo(const CFaceRecordLogInfo& oInfo, bool bHideAdd)
{
    m_oInfo = oInfo;
    CPreventionParam param;
    CServiceManager* svc = Svc();
    if (const int rc = svc ? svc->GetSysConfig(SYS_CFG_PREVENTION, &param) : kSvcMissing)
        ShowSvcError(rc);
    m_bCentigrade = param.nTempUnit == 1;

    QPixmap snap;
    if (oInfo.oFacePic.baData.isEmpty() || !snap.loadFromData(oInfo.oFacePic.baData))
        snap = QPixmap(QStringLiteral(":/piccommon/face/face_unknown_snap.png"));
    m_pSnap->setPixmap(snap.scaled(kCardSnapSide, kCardSnapSide, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    m_pSnap->SetPicFile(oInfo.oFacePic);
    // Type 3 offers the add action on hover, type 1 not.
    m_pSnap->SetLabelType(bHideAdd ? 1 : 3);
    QPixmap photo;
    if (!oInfo.oFaceInfo.oPic.baData.isEmpty() && photo.loadFromData(oInfo.oFaceInfo.oPic.baData))
        m_pPhoto->setPixmap(photo.scaled(kCardSnapSide, kCardSnapSide, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    else
        m_pPhoto->clear();

    m_pCamera->setText(QString::fromStdString(oInfo.strAlarmSource));
    m_pTime->setText(TxtRc::GetEventTimeText(oInfo.lChannelId, oInfo.nAlarmTime));
    m_pMask->setText(GetMaskTypeText(oInfo.nMaskState));
    const bool maskAlarm = Epidemic::IsNoMask(oInfo, param);
    m_bAlarmTemp = Epidemic::IsFever(oInfo, param);
    CardColour(m_pMask, maskAlarm);
    if (oInfo.nVerifyResult == 1) {
        m_pName->setText(QString::fromStdString(oInfo.oFaceInfo.strName));
        QString lib;
        CFaceLibInfo info;
        if (CServiceManager* svc = Svc(); svc && svc->GetAccessLibInfo(oInfo.oFaceInfo.lLibId, info) == 0)
            lib = info.strName;
        m_pLib->setText(lib);
    } else {
        m_pName->setText(tr("Unknown"));
        m_pLib->setText(tr("Not Found"));
    }
    ShowTemperature();
}

void AccessSnapInfoShow::SetTempUnit(bool bCentigrade)
{
    m_bCentigrade = bCentigrade;
    ShowTemperature();
}

void AccessSnapInfoShow::ShowTemperature()
{
    // Below 1.0 nothing was measured: no value and no unit.
    if (m_oInfo.fTemperature < 1.0f) {
        m_pTemp->clear();
        return;
    }
    m_pTemp->setText(Epidemic::TemperatureText(m_oInfo.fTemperature, m_bCentigrade, Epidemic::Style::Cut)
                     + Epidemic::UnitSign(m_bCentigrade));
    CardColour(m_pTemp, m_bAlarmTemp);
}

void AccessSnapInfoShow::mousePressEvent(QMouseEvent* pEvent)
{
    QFrame::mousePressEvent(pEvent);
    if (pEvent->button() == Qt::LeftButton && m_pSnap->geometry().united(m_pPhoto->geometry()).contains(pEvent->pos()))
        emit sigShowSnapDetail(m_oInfo.lRecordId);
}
