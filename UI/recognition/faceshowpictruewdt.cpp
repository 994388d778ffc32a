#include "recognition/faceshowpictruewdt.h"
#include "core/plain_text.h"
#include "core/service_events.h"

#include "core/style_sheet.h"
#include "core/svc.h"
#include "widgets/custombtn.h"

#include "SvcEvents.h"

#include <QtGui/QPainter>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

namespace {
const int kTileStyleNormal = 562;
const int kTileStyleHover = 563;
const int kTileStyleSelected = 564;
const int kTileFitLimit = 158;
const int kTileMarkInset = 25;
const char* const kTileInUseMark = ":/pic/button/arm_normal.png";

QString TileStyle(int nId)
{
    return StyleSheet::GetInstance()->GetStyle(nId);
}
} // namespace

FaceShowPictrueWdt::FaceShowPictrueWdt(COMMON_ID lFaceId, bool bCheckBox, bool bButtons, bool bPersonCode, int nIndex,
                                       QWidget* parent)
    : QWidget(parent), m_lFaceId(lFaceId), m_nIndex(nIndex), m_bPersonCode(bPersonCode)
{
    setObjectName(QStringLiteral("FaceShowPictrueWdt"));
    resize(195, 235);
    auto* tile = new QVBoxLayout(this);
    tile->setSpacing(0);
    tile->setContentsMargins(10, 10, 5, 5);
    picFrame = new QFrame(this);
    picFrame->setObjectName(QStringLiteral("picFrame"));
    picFrame->setFrameShape(QFrame::NoFrame);
    picFrame->setFixedSize(180, 220);
    tile->addWidget(picFrame);
    auto* inner = new QVBoxLayout(picFrame);
    inner->setSpacing(5);
    inner->setContentsMargins(10, 10, 10, 2);
    frame = new QFrame(picFrame);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setFrameShape(QFrame::NoFrame);
    frame->setMinimumSize(160, 160);
    frame->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* picLayout = new QVBoxLayout(frame);
    picLayout->setSpacing(0);
    picLayout->setContentsMargins(1, 1, 1, 1);
    labPic = new QLabel(frame);
    labPic->setObjectName(QStringLiteral("labPic"));
    labPic->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    labPic->setAlignment(Qt::AlignCenter);
    picLayout->addWidget(labPic);
    inner->addWidget(frame, 1);

    auto* texts = new QFrame(picFrame);
    texts->setObjectName(QStringLiteral("frame_2"));
    auto* textLayout = new QVBoxLayout(texts);
    textLayout->setSpacing(0);
    textLayout->setContentsMargins(3, 0, 3, 0);
    auto* row1 = new QHBoxLayout;
    labName = new QLabel(tr("<Name>"), texts);
    labName->setObjectName(QStringLiteral("labName"));
    labName->setTextFormat(Qt::PlainText);
    labName->setMaximumWidth(60);
    btnEdit = new CustomTranPicBtn(texts);
    btnEdit->setObjectName(QStringLiteral("btnEdit"));
    btnEdit->setFixedSize(24, 24);
    btnEdit->SetIconIds(15, 16, 17);
    btnEdit->setToolTip(tr("Edit"));
    btnDel = new CustomTranPicBtn(texts);
    btnDel->setObjectName(QStringLiteral("btnDel"));
    btnDel->setFixedSize(24, 24);
    btnDel->SetIconIds(18, 19, 20);
    btnDel->setToolTip(tr("Delete"));
    row1->addWidget(labName);
    row1->addStretch();
    row1->addWidget(btnEdit);
    row1->addWidget(btnDel);
    auto* row2 = new QHBoxLayout;
    labID = new QLabel(bPersonCode ? tr("<No.>") : tr("<ID No.>"), texts);
    labID->setObjectName(QStringLiteral("labID"));
    labID->setTextFormat(Qt::PlainText);
    row2->addWidget(labID);
    row2->addStretch();
    textLayout->addLayout(row1);
    textLayout->addLayout(row2);
    inner->addWidget(texts, 0);

    SetFrameStyle(kTileStyleNormal);
    frame->setStyleSheet(TileStyle(STYLE_TILE_PICTURE_AREA));
    if (bCheckBox) {
        m_pCheck = new QCheckBox(this);
        m_pCheck->move(20, 20);
        m_pCheck->setStyleSheet(QStringLiteral("QCheckBox::indicator{subcontrol-position: left top}"));
        connect(m_pCheck, &QCheckBox::clicked, this, &FaceShowPictrueWdt::checkStateChanged);
    }
    if (!bButtons) {
        btnEdit->hide();
        btnDel->hide();
    }
    connect(btnEdit, &QPushButton::clicked, this, &FaceShowPictrueWdt::on_btnEdit_clicked);
    connect(btnDel, &QPushButton::clicked, this, &FaceShowPictrueWdt::on_btnDel_clicked);
    ServiceEvents::Connect(this, {EVENT_GROUP_UI}, &FaceShowPictrueWdt::OnReportEvent);
}

FaceShowPictrueWdt::~FaceShowPictrueWdt() = default;

void FaceShowPictrueWdt::SetFrameStyle(int nStyle)
{
    picFrame->setStyleSheet(TileStyle(nStyle));
}

QSize FaceShowPictrueWdt::FitSize(const QSize& szPicture, const QSize& szArea, int nLimit)
{
    if (szPicture.height() == 0 || szArea.height() == 0)
        return szPicture;
    const double r1 = double(szPicture.width()) / szPicture.height();
    const double r2 = double(szArea.width()) / szArea.height();
    if (r1 > r2) {
        if (szPicture.width() == 0)
            return szPicture;
        return QSize(nLimit, szPicture.height() * nLimit / szPicture.width());
    }
    return QSize(szPicture.width() * nLimit / szPicture.height(), nLimit);
}

void FaceShowPictrueWdt::FitPicture(QPixmap& oPixmap) const
{
    if (oPixmap.height() == 0 || labPic->height() == 0)
        return;
    // A tile filled out of sight (a page refreshed behind another tab) has
    // no layout yet: its sizes then are Qt's defaults, and fitting to them
    // left pictures of 24 x 30 px. The area's fixed size stands in for them.
    const bool laidOut = frame->isVisible();
    const QSize area = laidOut ? frame->size() : frame->minimumSize();
    QSize inside = labPic->size();
    if (!laidOut) {
        // The border the skin gives the area counts once it is polished.
        frame->ensurePolished();
        inside = area.shrunkBy(frame->layout()->contentsMargins()).shrunkBy(frame->contentsMargins());
    }
    // The label sits inside the area's border: fit within it too.
    const int limit = qMin(kTileFitLimit, qMin(inside.width(), inside.height()));
    const QSize size = FitSize(oPixmap.size(), area, limit);
    if (size != oPixmap.size())
        oPixmap = oPixmap.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

void FaceShowPictrueWdt::ShowPicture(QPixmap oPixmap)
{
    FitPicture(oPixmap);
    if (m_bInUse && !oPixmap.isNull()) {
        QPainter painter(&oPixmap);
        painter.drawPixmap(oPixmap.width() - kTileMarkInset, oPixmap.height() - kTileMarkInset, QPixmap(QString::fromLatin1(kTileInUseMark)));
    }
    labPic->setPixmap(oPixmap);
    labPic->setAlignment(Qt::AlignCenter);
}

void FaceShowPictrueWdt::SetPicture(QPixmap& oPixmap)
{
    FitPicture(oPixmap);
    labPic->setPixmap(oPixmap);
    labPic->setAlignment(Qt::AlignCenter);
}

void FaceShowPictrueWdt::slot_OnFaceInfoEdit(CFaceInfo& oFace)
{
    m_bDefaultPic = false;
    if (!oFace.strName.empty()) {
        const QString name = QString::fromStdString(oFace.strName);
        const int width = qMin(labName->width(), labName->maximumWidth());
        const QFontMetrics metrics(labName->font());
        if (metrics.horizontalAdvance(name) > width) {
            labName->setText(metrics.elidedText(name, Qt::ElideRight, width));
            labName->setToolTip(PlainText::ToolTip(name));
        } else {
            labName->setText(name);
        }
        labName->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
    QPixmap photo;
    photo.loadFromData(oFace.oPic.baData);
    if (m_bPersonCode && !oFace.strPersonCode.isEmpty())
        labID->setText(oFace.strPersonCode);
    else if (!m_bPersonCode && !oFace.strIdNo.empty())
        labID->setText(QString::fromStdString(oFace.strIdNo));
    if (photo.isNull()) {
        photo.load(TileStyle(STYLE_PIC_FACE_UNKNOWN_MEMBER));
        m_bDefaultPic = true;
    }
    m_bInUse = oFace.nStatus != 0;
    ShowPicture(photo);
}

void FaceShowPictrueWdt::SetSelected(bool bSelected)
{
    m_bSelected = bSelected;
    SetFrameStyle(bSelected ? kTileStyleSelected : kTileStyleNormal);
}

void FaceShowPictrueWdt::OnReportEvent(const SvcEvent& ev)
{
    if (ev.Type() == SVC_EVENT_THEME_SWITCHED) {
        if (m_bDefaultPic)
            ShowPicture(QPixmap(TileStyle(STYLE_PIC_FACE_UNKNOWN_MEMBER)));
        SetFrameStyle(kTileStyleNormal);
        frame->setStyleSheet(TileStyle(STYLE_TILE_PICTURE_AREA));
        SetSelected(m_bSelected);
    }
}

void FaceShowPictrueWdt::on_btnEdit_clicked()
{
    emit sig_editFaceInfo(m_lFaceId);
}

void FaceShowPictrueWdt::on_btnDel_clicked()
{
    emit sig_delFaceShowPictrue(m_lFaceId);
}

void FaceShowPictrueWdt::enterEvent(QEvent* pEvent)
{
    SetFrameStyle(kTileStyleHover);
    QWidget::enterEvent(pEvent);
}

void FaceShowPictrueWdt::leaveEvent(QEvent* pEvent)
{
    if (!m_bSelected)
        SetFrameStyle(kTileStyleNormal);
    QWidget::leaveEvent(pEvent);
}
