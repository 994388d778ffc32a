#include "facesnapinfowdt.h"
#include "core/plain_text.h"
#include "core/svc.h"

#include "core/style_sheet.h"

#include "Beans.h"
#include "SvcConfigIds.h"

#include <QtCore/QDateTime>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QStyle>
#include <QtWidgets/QVBoxLayout>

namespace {

QLabel* AddLine(QFrame* pFrame, QVBoxLayout* pLayout, const char* szName)
{
    auto* label = new QLabel(pFrame);
    label->setTextFormat(Qt::PlainText); // names from the records
    label->setObjectName(QString::fromLatin1(szName));
    label->setFixedHeight(16);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    pLayout->addWidget(label);
    return label;
}

} // namespace

FaceSnapInfoWdt::FaceSnapInfoWdt(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FaceSnapInfoWdt"));
    resize(239, 200);
    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    m_pPicFrame = new QFrame(this);
    m_pPicFrame->setObjectName(QStringLiteral("picFrame"));
    outer->addWidget(m_pPicFrame);
    auto* row = new QHBoxLayout(m_pPicFrame);
    row->setSpacing(5);
    row->setContentsMargins(10, 5, 10, 5);
    row->addStretch();

    m_pFrameLeft = new QFrame(m_pPicFrame);
    m_pFrameLeft->setObjectName(QStringLiteral("frameLeft"));
    m_pFrameLeft->setMaximumWidth(102);
    auto* left = new QVBoxLayout(m_pFrameLeft);
    left->setSpacing(5);
    left->setContentsMargins(0, 0, 0, 0);
    m_pSnapLabel = new QLabel(m_pFrameLeft);
    m_pSnapLabel->setObjectName(QStringLiteral("snapLabel"));
    m_pSnapLabel->setFixedSize(100, 102);
    left->addWidget(m_pSnapLabel);
    m_pLabel1_1 = AddLine(m_pFrameLeft, left, "Label1_1");
    m_pLabel2_1 = AddLine(m_pFrameLeft, left, "Label2_1");
    row->addWidget(m_pFrameLeft);

    m_pFrameRight = new QFrame(m_pPicFrame);
    m_pFrameRight->setObjectName(QStringLiteral("frameRight"));
    m_pFrameRight->setMaximumWidth(102);
    auto* right = new QVBoxLayout(m_pFrameRight);
    right->setSpacing(5);
    right->setContentsMargins(0, 0, 0, 0);
    m_pPicLabel = new QLabel(m_pFrameRight);
    m_pPicLabel->setObjectName(QStringLiteral("picLabel"));
    m_pPicLabel->setFixedSize(100, 102);
    right->addWidget(m_pPicLabel);
    m_pLabel1_2 = AddLine(m_pFrameRight, right, "Label1_2");
    m_pLabel2_2 = AddLine(m_pFrameRight, right, "Label2_2");
    row->addWidget(m_pFrameRight);
    row->addStretch();

    for (QLabel* label : {m_pLabel1_1, m_pLabel2_1, m_pLabel1_2, m_pLabel2_2}) {
        label->setObjectName(QStringLiteral("CommonPropertyLabelColor"));
        label->setProperty("enPane", QStringLiteral("card"));
    }
}

void FaceSnapInfoWdt::SetPaneType(int nPaneType)
{
    m_nPaneType = nPaneType;
    QString pane;
    if (nPaneType >= 1 && nPaneType <= 6) {
        pane = QStringLiteral("detail");
    } else if (nPaneType >= 7 && nPaneType <= 9) {
        pane = QStringLiteral("card");
    } else if (nPaneType == 10) {
        CCustomMainColor theme;
        if (CServiceManager* svc = Svc())
            svc->GetSysConfig(SYS_CFG_MAIN_COLOR, &theme);
        if (theme.strSkinName == "White")
            pane = QStringLiteral("detail");
        else if (theme.strSkinName == "Black")
            pane = QStringLiteral("card");
    }
    if (pane.isEmpty())
        return;
    for (QLabel* label : {m_pLabel1_1, m_pLabel2_1, m_pLabel1_2, m_pLabel2_2}) {
        label->setProperty("enPane", pane);
        label->style()->unpolish(label);
        label->style()->polish(label);
    }
}

QPixmap FaceSnapInfoWdt::LoadPicture(const QByteArray& baData, const QString& strFallback) const
{
    QPixmap pix;
    if (baData.isEmpty() || !pix.loadFromData(baData))
        pix.load(strFallback);
    if (pix.isNull())
        return pix;
    return pix.scaled(100, 102, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

void FaceSnapInfoWdt::SetLine(QLabel* pLabel, const QString& strText)
{
    // Cut to the label, with the full text as tool tip.
    const int width = pLabel->width() - 10;
    const QFontMetrics fm(pLabel->font());
    if (width > 0 && fm.horizontalAdvance(strText) > width) {
        pLabel->setText(fm.elidedText(strText, Qt::ElideRight, width));
        pLabel->setToolTip(PlainText::ToolTip(strText));
    } else {
        pLabel->setText(strText);
        pLabel->setToolTip(QString());
    }
}

void FaceSnapInfoWdt::SetRecord(const CFaceRecordLogInfo& oRecord, int nMode)
{
    if (nMode != 4)
        return;
    const int kind = oRecord.nRecordType;
    const QString placeholder = StyleSheet::GetInstance()->GetStyle(m_nPaneType >= 7 && m_nPaneType <= 9 ? 599 : 600);
    m_strPlaceholderPic = kind == 2 ? QStringLiteral(":/pic/status/face_unknown_window.png") : placeholder;

    m_pSnapLabel->setPixmap(LoadPicture(oRecord.oFacePic.baData, placeholder));
    switch (kind) {
    case 0:
        m_pPicLabel->setPixmap(LoadPicture(oRecord.oFaceInfo.oPic.baData, placeholder));
        break;
    case 2:
        m_pPicLabel->setPixmap(LoadPicture(oRecord.oFaceInfo.oPic.baData, QStringLiteral(":/piccommon/face/face_unknown_snap.png")));
        break;
    default:
        m_pPicLabel->setPixmap(LoadPicture(QByteArray(), m_strPlaceholderPic));
        break;
    }
    m_pFrameLeft->show();
    m_pFrameRight->show();

    SetLine(m_pLabel1_1, QString::fromStdString(oRecord.strAlarmSource));
    SetLine(m_pLabel2_1, QDateTime::fromSecsSinceEpoch(oRecord.nAlarmTime).time().toString());
    QString name;
    QString library;
    if (kind == 0) {
        name = QString::fromStdString(oRecord.oFaceInfo.strName);
    } else if (kind == 1) {
        name = tr("Stranger");
    } else if (kind == 2) {
        if (oRecord.nVerifyResult == 1) {
            name = QString::fromStdString(oRecord.oFaceInfo.strName);
        } else {
            name = tr("Unknown");
            library = tr("Not Found");
        }
    }
    SetLine(m_pLabel1_2, name);
    SetLine(m_pLabel2_2, library);
    m_pLabel1_2->setVisible(!oRecord.bSnapshot);
}
