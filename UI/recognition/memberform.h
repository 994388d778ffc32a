#pragma once
// Pieces shared by the person dialogs of face and face access libraries: the photo
// in its 160 x 190 frame and the step buttons along the dialog's foot.

class ClickedLabel;
class CustomComBtn;
class CustomMainBtn;
class CustomSecBtn;
class QFrame;
class QPixmap;
class QString;
class QWidget;

namespace MemberForm {

const int kPhotoFrameWidth = 160;
const int kPhotoFrameHeight = 190;

// The frame named strName, of the photo's fixed size, with the clickable
// picture "labelPic" centred in it.
QFrame* MakePhotoFrame(QWidget* pParent, const QString& strName, ClickedLabel*& pPicture);

// The photo as the frame shows it: as wide (158) or as high (188) as fits
// inside the frame's border, whichever its shape allows. An empty picture
// stays as it is.
QPixmap FitPhoto(const QPixmap& oPhoto);

// The bar named strName along the dialog's foot: "btnNext", "btnOK" and
// "btnCancel" to the right. The texts come from the dialog, whose
// translations hold them; the main button's is the dialog's to set.
QFrame* MakeStepBar(QWidget* pDialog, const QString& strName, int nLeftMargin, const QString& strNext, const QString& strCancel,
                    CustomSecBtn*& pNext, CustomMainBtn*& pOk, CustomComBtn*& pCancel);

} // namespace MemberForm
