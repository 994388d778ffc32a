#include "recognition/memberform.h"
#include "core/form_parts.h"

#include "widgets/clickedlabel.h"
#include "widgets/custombtn.h"

#include <QtGui/QPixmap>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QVBoxLayout>

namespace MemberForm {

QFrame* MakePhotoFrame(QWidget* pParent, const QString& strName, ClickedLabel*& pPicture)
{
    auto* frame = new QFrame(pParent);
    frame->setObjectName(strName);
    frame->setFixedSize(kPhotoFrameWidth, kPhotoFrameHeight);
    auto* layout = new QVBoxLayout(frame);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    pPicture = new ClickedLabel(frame);
    pPicture->setObjectName(QStringLiteral("labelPic"));
    pPicture->setAlignment(Qt::AlignCenter);
    layout->addWidget(pPicture);
    return frame;
}

QPixmap FitPhoto(const QPixmap& oPhoto)
{
    if (oPhoto.width() == 0 || oPhoto.height() == 0)
        return oPhoto;
    // Width : height against the frame's 160 : 190, in integers.
    if (oPhoto.width() * kPhotoFrameHeight <= kPhotoFrameWidth * oPhoto.height())
        return oPhoto.scaled(oPhoto.width() * (kPhotoFrameHeight - 2) / oPhoto.height(), kPhotoFrameHeight - 2, Qt::IgnoreAspectRatio,
                             Qt::FastTransformation);
    return oPhoto.scaled(kPhotoFrameWidth - 2, oPhoto.height() * (kPhotoFrameWidth - 2) / oPhoto.width(), Qt::IgnoreAspectRatio,
                         Qt::FastTransformation);
}

QFrame* MakeStepBar(QWidget* pDialog, const QString& strName, int nLeftMargin, const QString& strNext, const QString& strCancel,
                    CustomSecBtn*& pNext, CustomMainBtn*& pOk, CustomComBtn*& pCancel)
{
    auto* bar = new QFrame(pDialog);
    bar->setObjectName(strName);
    auto* row = Boxes::H(bar, 6, QMargins(nLeftMargin, 8, 10, 8));
    row->addStretch();
    pNext = Named<CustomSecBtn>("btnNext", bar);
    pNext->setText(strNext);
    pOk = Named<CustomMainBtn>("btnOK", bar);
    pCancel = Named<CustomComBtn>("btnCancel", bar);
    pCancel->setText(strCancel);
    row->addWidget(pNext);
    row->addWidget(pOk);
    row->addWidget(pCancel);
    return bar;
}

} // namespace MemberForm
