#include "recognition/memberform.h"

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
                    StepButtons& oButtons)
{
    auto* bar = new QFrame(pDialog);
    bar->setObjectName(strName);
    auto* row = new QHBoxLayout(bar);
    row->setSpacing(6);
    row->setContentsMargins(nLeftMargin, 8, 10, 8);
    row->addStretch();
    oButtons.pNext = new CustomSecBtn(bar);
    oButtons.pNext->setObjectName(QStringLiteral("btnNext"));
    oButtons.pNext->setText(strNext);
    oButtons.pOk = new CustomMainBtn(bar);
    oButtons.pOk->setObjectName(QStringLiteral("btnOK"));
    oButtons.pCancel = new CustomComBtn(bar);
    oButtons.pCancel->setObjectName(QStringLiteral("btnCancel"));
    oButtons.pCancel->setText(strCancel);
    row->addWidget(oButtons.pNext);
    row->addWidget(oButtons.pOk);
    row->addWidget(oButtons.pCancel);
    return bar;
}

} // namespace MemberForm
