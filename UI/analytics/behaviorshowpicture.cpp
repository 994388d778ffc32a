#include "analytics/behaviorshowpicture.h"
#include "core/form_parts.h"

#include "analytics/behaviorform.h"
#include "core/style_sheet.h"
#include "widgets/themeevents.h"

#include <QtGui/QImage>
#include <QtGui/QPixmap>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

namespace {

const int kTileWidth = 300;
const int kTileHeight = 250;

QLabel* AddTextRow(QVBoxLayout* rows, QWidget* parent, const char* szName, const char* szPlaceholder)
{
    auto* row = Boxes::H(nullptr, 6);
    auto* label = Named<QLabel>(szName, QLatin1String(szPlaceholder), parent);
    label->setTextFormat(Qt::PlainText);
    row->addWidget(label);
    row->addStretch(1);
    rows->addLayout(row);
    return label;
}

} // namespace

BehaviorShowPicture::BehaviorShowPicture(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("BehaviorShowPicture"));
    setWindowTitle(QStringLiteral("BehaviorShowPicture"));
    auto* outer = Boxes::V(this, 0, QMargins(6, 6, 6, 6));
    m_pFrame = Named<QFrame>("picFrame", this);
    m_pFrame->setFrameShape(QFrame::NoFrame);
    m_pFrame->setFrameShadow(QFrame::Raised);
    m_pFrame->setMinimumSize(202, 197);
    outer->addWidget(m_pFrame);
    auto* inner = Boxes::V(m_pFrame, 8, QMargins(0, 0, 0, 0));
    m_pPic = Named<QLabel>("labPic", QStringLiteral("<Pic>"), m_pFrame);
    m_pPic->setTextFormat(Qt::PlainText);
    m_pPic->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_pPic->setMinimumSize(0, 0);
    inner->addWidget(m_pPic);
    auto* rows = Boxes::V(nullptr, 0, QMargins(9, 0, 0, 4));
    m_pName = AddTextRow(rows, m_pFrame, "labName", "<Name>");
    m_pAlarm = AddTextRow(rows, m_pFrame, "labAlarm", "<Alarm>");
    m_pTime = AddTextRow(rows, m_pFrame, "labTime", "<Time>");
    inner->addLayout(rows);
    setFixedSize(kTileWidth, kTileHeight);

    ServiceEvents::Connect(this, {EVENT_GROUP_UI}, &BehaviorShowPicture::OnReportEvent);
}

BehaviorShowPicture::~BehaviorShowPicture()
{
}

void BehaviorShowPicture::SetBehaviorInfo(const CBehaviorBean& oInfo)
{
    if (!oInfo.strChnName.empty())
        m_pName->setText(QString::fromStdString(oInfo.strChnName));
    if (oInfo.nAlarmType <= 1204)
        m_pAlarm->setText(BehaviorForm::GetAlarmTypeName(oInfo.nAlarmType));
    if (!oInfo.strAlarmTime.empty())
        m_pTime->setText(QString::fromStdString(oInfo.strAlarmTime));
    QImage image;
    if (!oInfo.oPic.baData.isEmpty() && image.loadFromData(oInfo.oPic.baData)) {
        // Squeezed to the tile, from the label's top left corner.
        m_pPic->setPixmap(QPixmap::fromImage(image.scaled(kTileWidth, kTileHeight, Qt::IgnoreAspectRatio, Qt::FastTransformation)));
        m_pPic->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
}

void BehaviorShowPicture::SetSelected(bool bSelected)
{
    m_bSelected = bSelected;
    m_pFrame->setStyleSheet(StyleSheet::GetInstance()->GetStyle(bSelected ? STYLE_CARD_FRAME_SELECTED : STYLE_CARD_FRAME));
}

void BehaviorShowPicture::SetPicToolTip(const QString& strTip)
{
    m_pName->setToolTip(strTip);
}

void BehaviorShowPicture::OnReportEvent(const SvcEvent& ev)
{
    if (ev.Type() == SVC_EVENT_THEME_SWITCHED)
        SetSelected(m_bSelected);
}

void BehaviorShowPicture::enterEvent(QEvent* event)
{
    m_pFrame->setStyleSheet(StyleSheet::GetInstance()->GetStyle(STYLE_CARD_FRAME_HOVER));
    QWidget::enterEvent(event);
}

void BehaviorShowPicture::leaveEvent(QEvent* event)
{
    // A selected tile shows it is selected again once the mouse has gone.
    m_pFrame->setStyleSheet(StyleSheet::GetInstance()->GetStyle(m_bSelected ? STYLE_CARD_FRAME_SELECTED : STYLE_CARD_FRAME));
    QWidget::leaveEvent(event);
}
