/*
 * Draws one face record as a pair of pictures, with defaults for those that are missing. SetRecord
 * drives it: it fetches the scene where needed, stores the record, then decodes and scales the
 * pictures and decides whether the similarity shows. The similarity label lies outside the layout,
 * so the show and resize events place it again through ShowSimilarity, which reads the stored
 * record.
 */
#include "face/face_picshow.h"
#include "core/form_parts.h"
#include "recognition/facebox.h"

#include "core/style_sheet.h"
#include "core/svc.h"
#include "core/syslog.h"

#include "SvcTypes.h"

#include <QtGui/QImage>
#include <QtGui/QPixmap>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

namespace {

const QSize kPicShowFace(154, 186);
const QSize kPicShowScene(230, 186);

QPixmap PicShowDefault()
{
    return QPixmap(StyleSheet::GetInstance()->GetStyle(STYLE_PIC_FACE_UNKNOWN));
}

// Stretches to exactly the given size without keeping the proportions, so the two labels stay the
// same size for every record.
QPixmap PicShowFit(const QImage& image, const QSize& size)
{
    return QPixmap::fromImage(image.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation));
}

} // namespace

FacePicShow::FacePicShow(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FacePicShow"));
    resize(269, 196);
    setFixedHeight(196);
    auto* box = Boxes::V(this, 10, QMargins(0, 0, 0, 10));
    auto* row = Boxes::H(nullptr, 2, QMargins(10, 0, 10, 0));
    labelSnapPic = Named<QLabel>("labelSnapPic", this);
    labelStandarPic = Named<QLabel>("labelStandarPic", this);
    row->addWidget(labelSnapPic);
    row->addWidget(labelStandarPic);
    box->addLayout(row, 1);
    m_pSimilar = Named<QLabel>("SimilarLabel", this);
    m_pSimilar->setAlignment(Qt::AlignCenter);
    m_pSimilar->hide();
}

void FacePicShow::ShowDefaultPicture()
{
    labelSnapPic->setPixmap(PicShowDefault());
    labelStandarPic->hide();
}

void FacePicShow::SetRecord(CFaceRecordLogInfo oRecord)
{
    labelStandarPic->show();
    // The record came by value, so the scene is fetched into this copy and not the caller's. A
    // failure is reported, but the method goes on and shows the default picture instead.
    if (oRecord.nRecordType == 1) {
        CServiceManager* svc = Svc();
        const int rc = svc ? svc->FaceGetBigPicSingle(oRecord.lRecordId, FACE_IMAGE_COMPARE_SCENE, oRecord.oScenePic) : kSvcMissing;
        if (rc != 0) {
            SYS_LOG_AT(LOG_LEVEL_INFO, "UI/face_picshow", __LINE__, QStringLiteral("Get face bigpic failed"));
            ShowSvcError(rc);
        }
    }
    m_oRecord = oRecord;
    QImage face = QImage::fromData(oRecord.oFacePic.baData);
    const QImage scene = QImage::fromData(oRecord.oScenePic.baData);
    // Without a face picture the face is cut out of the scene; only when both are missing does the
    // default stand in.
    if (face.isNull() && !scene.isNull()) {
        face = scene.copy(FaceBox::In(oRecord, scene.size()));
    }
    if (face.isNull())
        face = PicShowDefault().toImage();
    labelSnapPic->setPixmap(PicShowFit(face, kPicShowFace));
    if (oRecord.nRecordType == 1) {
        labelStandarPic->setPixmap(PicShowFit(scene.isNull() ? PicShowDefault().toImage() : scene, kPicShowScene));
        m_pSimilar->hide();
    } else if (oRecord.nRecordType == 0) {
        const QImage member = QImage::fromData(oRecord.oFaceInfo.oPic.baData);
        labelStandarPic->setPixmap(PicShowFit(member.isNull() ? PicShowDefault().toImage() : member, kPicShowFace));
        ShowSimilarity();
    }
}

// Places the label by hand along the lower edge: at the initial 269 by 196 it is 249 wide and sits
// at 10, 166. It must run again whenever the size changes.
void FacePicShow::ShowSimilarity()
{
    m_pSimilar->setText(QStringLiteral("%1%").arg(static_cast<unsigned>(m_oRecord.nSimilarity)));
    m_pSimilar->resize(width() - 20, 20);
    m_pSimilar->move(10, height() - 30);
    m_pSimilar->repaint();
    m_pSimilar->show();
}

void FacePicShow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_pSimilar->isVisible())
        ShowSimilarity();
}

void FacePicShow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // isHidden is true only for a label that was hidden itself, so the label is also placed while
    // the page around it is not on screen yet.
    if (!m_pSimilar->isHidden())
        ShowSimilarity();
}
