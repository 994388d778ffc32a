#include "face/faceshowpictruewdt.h"

#include "core/style_sheet.h"
#include "widgets/custombtn.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStyle>
#include <QtWidgets/QVBoxLayout>

namespace {
const int kPicSide = 158;
const int kDefaultPicture = 601;
}

FaceShowPictrueWdt::FaceShowPictrueWdt(COMMON_ID lId, bool bCheckBox, bool bButtons, bool bNoLabel, int nIndex, QWidget* parent)
    : QFrame(parent), m_lId(lId)
{
    Q_UNUSED(nIndex);
    setObjectName(QStringLiteral("FaceShowPictrueWdt"));
    setProperty("faceId", QVariant::fromValue<qlonglong>(lId));
    setProperty("state", "normal");
    setFixedWidth(kPicSide + 12);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(6, 6, 6, 6);
    outer->setSpacing(4);
    m_pCheck = new QCheckBox(this);
    m_pCheck->setObjectName(QStringLiteral("checkBox"));
    m_pCheck->setVisible(bCheckBox);
    m_pPic = new QLabel(this);
    m_pPic->setObjectName(QStringLiteral("labelPic"));
    m_pPic->setFixedSize(kPicSide, kPicSide);
    m_pPic->setAlignment(Qt::AlignCenter);
    m_pName = new QLabel(this);
    m_pName->setObjectName(QStringLiteral("labelName"));
    m_pName->setTextFormat(Qt::PlainText);
    m_pNo = new QLabel(this);
    m_pNo->setObjectName(QStringLiteral("labelNo"));
    m_pNo->setTextFormat(Qt::PlainText);
    m_pNo->setVisible(bNoLabel);
    outer->addWidget(m_pCheck);
    outer->addWidget(m_pPic);
    outer->addWidget(m_pName);
    outer->addWidget(m_pNo);
    auto* buttons = new QHBoxLayout;
    m_pEdit = new CustomComBtn(this);
    m_pEdit->setText(tr("Edit"));
    m_pEdit->setObjectName(QStringLiteral("btnEdit"));
    m_pDel = new CustomComBtn(this);
    m_pDel->setText(tr("Delete"));
    m_pDel->setObjectName(QStringLiteral("btnDel"));
    for (QPushButton* b : {m_pEdit, m_pDel})
        b->setFixedWidth((kPicSide - 6) / 2);
    buttons->addWidget(m_pEdit);
    buttons->addWidget(m_pDel);
    outer->addLayout(buttons);
    m_pEdit->setVisible(bButtons);
    m_pDel->setVisible(bButtons);
    connect(m_pCheck, &QCheckBox::stateChanged, this, [this] { emit checkStateChanged(); });
    connect(m_pEdit, &QPushButton::clicked, this, [this] { emit sig_editFaceInfo(m_lId); });
    connect(m_pDel, &QPushButton::clicked, this, [this] { emit sig_delFaceShowPictrue(m_lId); });
}

void FaceShowPictrueWdt::SetPicture(const QPixmap& pix)
{
    if (pix.isNull()) {
        m_pPic->clear();
        return;
    }
    m_pPic->setPixmap(pix.scaled(kPicSide, kPicSide, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void FaceShowPictrueWdt::slot_OnFaceInfoEdit(CFaceInfo& oFace)
{
    const QString name = QString::fromStdString(oFace.strName);
    m_pName->setText(m_pName->fontMetrics().elidedText(name, Qt::ElideRight, kPicSide));
    m_pName->setToolTip(name);
    m_pNo->setText(oFace.strPersonCode);
    QPixmap pix;
    if (oFace.oPic.baData.isEmpty() || !pix.loadFromData(oFace.oPic.baData))
        pix = QPixmap(StyleSheet::GetInstance()->GetStyle(kDefaultPicture));
    SetPicture(pix);
}

void FaceShowPictrueWdt::SetSelected(bool bSelected)
{
    setProperty("state", bSelected ? "active" : "normal");
    style()->unpolish(this);
    style()->polish(this);
}
