#include "face/facerecorddetail.h"
#include "core/form_parts.h"
#include "core/txt_rc.h"
#include "face/face_libform.h"

#include "recognition/facebox.h"

#include "core/epidemic.h"
#include "core/svc.h"
#include "core/syslog.h"
#include "widgets/picture_enlarge.h"

#include "CommonUtil.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QPainter>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QVBoxLayout>

namespace FaceRecordView {

bool DrawFaceBox(const CFaceRecordLogInfo& oRecord, const QByteArray& baScene, int nPreviewWidth, int nPreviewHeight, QPixmap& full,
                 QPixmap& preview, QRect* pFullBox, QRect* pPreviewBox)
{
    full = QPixmap();
    preview = QPixmap();
    if (baScene.isEmpty() || !full.loadFromData(baScene) || full.width() <= 0) {
        full = QPixmap();
        return false;
    }
    const int ph = nPreviewHeight > 0 ? nPreviewHeight : full.height() * nPreviewWidth / full.width();
    preview = full.scaled(nPreviewWidth, ph, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QRect fullBox = FaceBox::In(oRecord, full.size());
    const QRect previewBox = FaceBox::In(oRecord, QSize(nPreviewWidth, ph));
    FaceBox::Draw(full, fullBox, 2);
    FaceBox::Draw(preview, previewBox, 2);
    if (pFullBox)
        *pFullBox = fullBox;
    if (pPreviewBox)
        *pPreviewBox = previewBox;
    return true;
}

QString TemperatureText(float fCelsius)
{
    if (fCelsius == 0.0f)
        return QCoreApplication::translate("FaceRecordDetail", "Unknown");
    const bool celsius = Epidemic::IsCelsius(Epidemic::Read());
    return Epidemic::TemperatureText(fCelsius, celsius) + Epidemic::UnitSign(celsius);
}

QString ConvertTemperatureText(const QString& strText, bool bCelsius)
{
    if (strText.isEmpty())
        return strText;
    const QString sign = strText.right(1);
    const bool isC = sign == Epidemic::UnitSign(true);
    const bool isF = sign == Epidemic::UnitSign(false);
    if ((!isC && !isF) || isC == bCelsius)
        return strText;
    const double t = strText.left(strText.size() - 1).toDouble();
    return Epidemic::ConvertedText(t, bCelsius) + Epidemic::UnitSign(bCelsius);
}

QString MaskText(int nMaskState)
{
    switch (nMaskState) {
    case 2: return QCoreApplication::translate("FaceRecordDetail", "Mask");
    case 1: return QCoreApplication::translate("FaceRecordDetail", "No mask");
    default: return QCoreApplication::translate("FaceRecordDetail", "Unknown");
    }
}

} // namespace FaceRecordView

namespace {

QLineEdit* DetailValueField(QWidget* parent, const char* szName)
{
    auto* e = Named<QLineEdit>(szName, parent);
    e->setMinimumSize(160, 25);
    e->setReadOnly(true);
    return e;
}

} // namespace

// ---- face alarm record

FaceRecordDetail::FaceRecordDetail(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FaceRecordDetail"));
    setWindowTitle(tr("Details"));
    resize(300, 574);
    setFixedWidth(300);
    auto* layout = Boxes::V(this, Boxes::kStyleSpacing, QMargins(0, 0, 0, 0));
    oPic = Named<PictureEnlarge>("oPic", this);
    oPic->setFixedSize(300, 200);
    layout->addWidget(oPic);
    frameInfo = Named<QFrame>("frameInfo", this);
    auto* info = Boxes::Grid(frameInfo, Boxes::kStyleSpacing, QMargins(10, 0, 10, 0));
    const struct
    {
        const char* label;
        QString text;
        const char* value;
        // clang-format off
    } rows[] = {{"label_2", tr("Name       "), "oName"}, {"label_4", tr("Gender"), "oGender"},
                {"label_6", tr("Date of Birth"), "oBirth"}, {"label_10", tr("Native Place"), "oOrigo"},
                {"label_8", tr("ID No."), "oId"},          {"label_17", tr("Match"), "oSimilar"}};
    // clang-format on
    int r = 0;
    for (const auto& row : rows) {
        info->addWidget(Named<QLabel>(row.label, row.text, frameInfo), r, 0);
        auto* v = DetailValueField(frameInfo, row.value);
        v->setEnabled(false);
        info->addWidget(v, r++, 1);
    }
    for (int i = 0; i < 5; ++i) {
        m_pPropLabel[i] = Named<QLabel>("labelProperty", QString(), frameInfo);
        m_pPropLabel[i]->setObjectName(QStringLiteral("labelProperty%1").arg(i + 1));
        m_pPropValue[i] = DetailValueField(frameInfo, "oProperty");
        m_pPropValue[i]->setObjectName(QStringLiteral("oProperty%1").arg(i + 1));
        info->addWidget(m_pPropLabel[i], r, 0);
        info->addWidget(m_pPropValue[i], r++, 1);
        m_pPropLabel[i]->hide();
        m_pPropValue[i]->hide();
    }
    layout->addWidget(frameInfo);
    auto* capture = Boxes::Grid(nullptr, Boxes::kStyleSpacing, QMargins(10, 0, 10, 0));
    capture->addWidget(Named<QLabel>("Detials", tr("Snapshot Details"), this), 0, 0);
    const struct
    {
        const char* label;
        QString text;
        const char* value;
        // clang-format off
    } caps[] = {{"label_5", tr("Alarm Source"), "oAlarmSrc"}, {"label_7", tr("Snapshot Time"), "oTime"},
                {"label_9", tr("Mask"), "oMask"},             {"label_11", tr("Temperature"), "oTemperature"}};
    // clang-format on
    r = 1;
    for (const auto& row : caps) {
        capture->addWidget(Named<QLabel>(row.label, row.text, this), r, 0);
        auto* v = DetailValueField(this, row.value);
        v->setEnabled(false);
        capture->addWidget(v, r++, 1);
    }
    layout->addLayout(capture);
    layout->addStretch();
}

QLineEdit* FaceRecordDetail::Field(const char* szName) const
{
    return findChild<QLineEdit*>(QLatin1String(szName));
}

void FaceRecordDetail::SetRecord(const CFaceRecordLogInfo& oRecord)
{
    frameInfo->setVisible(oRecord.nRecordType != 1);
    QPixmap full, preview;
    if (FaceRecordView::DrawFaceBox(oRecord, oRecord.oScenePic.baData, 300, 200, full, preview)) {
        oPic->m_bFullScreen = true;
        oPic->SetPixmaps(preview, full);
    } else {
        oPic->SetDefaultPicture(0);
    }
    oPic->SetBtnToolTip(tr("Show Original Snapshot"));
    const CFaceInfo& p = oRecord.oFaceInfo;
    Field("oName")->setText(QString::fromStdString(p.strName));
    Field("oGender")->setText(FaceLibForm::GetGenderText(p.nGender));
    Field("oBirth")->setText(QString::fromStdString(p.strBirthday));
    Field("oId")->setText(QString::fromStdString(p.strIdNo));
    Field("oOrigo")->setText(QStringLiteral("%1 %2 %3")
                                 .arg(QString::fromStdString(p.strNationality), QString::fromStdString(p.strProvince),
                                      QString::fromStdString(p.strCity)));
    Field("oAlarmSrc")->setText(QString::fromStdString(oRecord.strAlarmSource));
    Field("oTime")->setText(TxtRc::GetEventTimeText(oRecord.lChannelId, oRecord.nAlarmTime));
    Field("oSimilar")->setText(QStringLiteral("%1%").arg(oRecord.nSimilarity));
    Field("oMask")->setText(FaceRecordView::MaskText(oRecord.nMaskState));
    Field("oTemperature")->setText(FaceRecordView::TemperatureText(oRecord.fTemperature));
    std::list<CCustomProperty> props;
    CServiceManager* svc = Svc();
    const int rc = svc ? svc->GetAllCustomProperty(props) : kSvcMissing;
    if (rc != SVC_OK)
        ShowSvcError(rc);
    for (const CCustomProperty& prop : props) {
        if (prop.lId < 1 || prop.lId > 5) {
            SYS_LOG(LOG_LEVEL_INVALID, QStringLiteral("Invalid face custom attribute [%1]").arg(prop.lId));
            continue;
        }
        const int i = static_cast<int>(prop.lId) - 1;
        auto it = p.mapProperty.find(prop.lId);
        const bool shown = prop.bEnable && it != p.mapProperty.end();
        m_pPropLabel[i]->setText(QString::fromStdString(prop.strName));
        m_pPropValue[i]->setText(shown ? QString::fromStdString(it->second) : QString());
        m_pPropLabel[i]->setVisible(shown);
        m_pPropValue[i]->setVisible(shown);
    }
}

void FaceRecordDetail::SetTemperatureUnit(bool bCelsius)
{
    QLineEdit* t = Field("oTemperature");
    t->setText(FaceRecordView::ConvertTemperatureText(t->text(), bCelsius));
}

// ---- pass-through record

FaceRecordPassingDetial::FaceRecordPassingDetial(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FaceRecordPassingDetial"));
    resize(300, 570);
    setFixedWidth(300);
    auto* layout = Boxes::V(this, 0, QMargins(0, 0, 0, 0));
    auto* frame = Named<QFrame>("BehFrame", this);
    frame->setFixedWidth(300);
    auto* inner = Boxes::V(frame, Boxes::kStyleSpacing, QMargins(0, 0, 0, 0));
    oPic = Named<PictureEnlarge>("oPic", frame);
    oPic->setMinimumSize(300, 170);
    inner->addWidget(oPic);
    auto* grid = Boxes::Grid(nullptr, 6, QMargins(10, 0, 10, 9));
    grid->addWidget(Named<QLabel>("Detials", tr("Details"), frame), 0, 0);
    const struct
    {
        const char* label;
        QString text;
        const char* value;
        // clang-format off
    } rows[] = {{"label_13", tr("Alarm Source"), "oAlarmSrc"}, {"label_15", tr("Time"), "oTime"},
                {"label_16", tr("Mask"), "oMask"},             {"label_17", tr("Temperature"), "oTemperature"}};
    // clang-format on
    int r = 1;
    for (const auto& row : rows) {
        grid->addWidget(Named<QLabel>(row.label, row.text, frame), r, 0);
        auto* v = DetailValueField(frame, row.value);
        v->setFixedHeight(25);
        v->setEnabled(false);
        grid->addWidget(v, r++, 1);
    }
    inner->addLayout(grid);
    inner->addStretch();
    layout->addWidget(frame);
}

QLineEdit* FaceRecordPassingDetial::Field(const char* szName) const
{
    return findChild<QLineEdit*>(QLatin1String(szName));
}

void FaceRecordPassingDetial::SetRecord(const CFaceRecordLogInfo& oRecord)
{
    QPixmap preview;
    if (FaceRecordView::DrawFaceBox(oRecord, oRecord.oScenePic.baData, 300, 0, m_pixScene, preview)) {
        oPic->m_bFullScreen = true;
        oPic->SetPixmaps(preview, m_pixScene);
    } else {
        m_pixScene = QPixmap();
        oPic->SetDefaultPicture(0);
    }
    oPic->SetBtnToolTip(tr("Show Original Snapshot"));
    Field("oAlarmSrc")->setText(QString::fromStdString(oRecord.strAlarmSource));
    Field("oTime")->setText(TxtRc::GetEventTimeText(oRecord.lChannelId, oRecord.nAlarmTime));
    Field("oMask")->setText(FaceRecordView::MaskText(oRecord.nMaskState));
    Field("oTemperature")->setText(FaceRecordView::TemperatureText(oRecord.fTemperature));
}

void FaceRecordPassingDetial::SetTemperatureUnit(bool bCelsius)
{
    QLineEdit* t = Field("oTemperature");
    t->setText(FaceRecordView::ConvertTemperatureText(t->text(), bCelsius));
}
