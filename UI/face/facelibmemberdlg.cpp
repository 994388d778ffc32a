#include "face/facelibmemberdlg.h"
#include "core/notice.h"
#include "core/form_parts.h"
#include "face/face_common.h"
#include "core/dialog_folders.h"
#include "recognition/faceshowpictruewdt.h"

#include "core/style_sheet.h"
#include "core/svc.h"
#include "core/txt_rc.h"
#include "core/txterrcode.h"
#include "framework/picturenotes.h"
#include "framework/picturereader.h"
#include "recognition/memberform.h"
#include "widgets/clickedlabel.h"
#include "widgets/custombasecombobox.h"
#include "widgets/custombtn.h"
#include "widgets/customdatetimeedit.h"
#include "widgets/customedit.h"
#include "PictureCheck.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListView>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

namespace {
const int kMemberMaxText = 63;
const int kMemberMaxIdNo = 19;
const qint64 kMemberMinPhoto = 10240;
const qint64 kMemberMaxPhoto = 524288;
// The largest the photo is shown (MemberForm::FitPhoto).
const QSize kMemberPhotoBox(158, 188);
// The date shown blank: a face without a date of birth keeps none.
const QDate kMemberNoDate(1900, 1, 1);

QDate MemberParseBirthday(const std::string& strText)
{
    const QString text = QString::fromStdString(strText);
    if (text.contains(QLatin1Char('/')))
        return QDate::fromString(text, QStringLiteral("yyyy/MM/dd"));
    if (text.contains(QLatin1Char('-')))
        return QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
    return QDate::fromString(text, QStringLiteral("yyyyMMdd"));
}
} // namespace

FaceLibMemberDlg::FaceLibMemberDlg(CFaceInfo& oFace, int nMode, QWidget* parent) : DialogEx(parent), m_nMode(nMode)
{
    BuildForm();
    TxtRc::SetDefaultBtn(btnOK);
    comboIdType->setView(new QListView(comboIdType));
    for (QLabel* star : findChildren<QLabel*>(QStringLiteral("star")))
        star->setObjectName(QStringLiteral("FaceMemberLabel"));
    oFrameButton->setObjectName(QStringLiteral("FaceBottomFrame"));
    labelNote->setObjectName(QStringLiteral("TipText"));
    lblTip->setObjectName(QStringLiteral("TipText"));
    oIdNo->SetInputRule(1, kMemberMaxIdNo, 1);
    for (CustomEdit* edit : {oName, oCountry, oProvince, oCity})
        edit->SetInputRule(1, kMemberMaxText, 1);
    if (m_nMode == kModeView) {
        oFrameButton->hide();
        labelNote->hide();
        lblTip->hide();
        labelPic->m_bClickable = false;
        for (QLineEdit* edit : {static_cast<QLineEdit*>(oName), static_cast<QLineEdit*>(oCity), static_cast<QLineEdit*>(oCountry),
                                static_cast<QLineEdit*>(oIdNo), static_cast<QLineEdit*>(oProvince)})
            edit->setReadOnly(true);
        dateTimeEdit->setReadOnly(true);
        for (QLineEdit* edit : edit_custom)
            edit->setReadOnly(true);
        lineFaceLib->hide();
        lblFaceLib->hide();
        comboIdType->setEnabled(false);
    }
    comboIdType->addItem(tr("ID Card"), 0);
    comboIdType->addItem(tr("Passport"), 2);
    comboIdType->addItem(tr("Driver's License"), 3);
    comboIdType->addItem(tr("Other"), 99);
    SetFaceInfo(oFace);
    dateTimeEdit->SetCalendarMode(1);
    connect(labelPic, &ClickedLabel::Clicked, this, &FaceLibMemberDlg::on_picBrower_clicked);
}

FaceLibMemberDlg::~FaceLibMemberDlg() = default;

void FaceLibMemberDlg::BuildForm()
{
    setObjectName(QStringLiteral("FaceLibMemberDlg"));
    resize(658, 384);
    SetMaximizable(false);
    auto* outer = Boxes::V(this, 0, QMargins(0, 30, 0, 0));
    auto* oFrame = Named<QFrame>("oFrame", this);
    auto* frameLayout = Boxes::V(oFrame, 0, QMargins(10, 25, 10, 0));
    auto* frame2 = Named<QFrame>("frame_2", oFrame);
    frame2->setFrameShape(QFrame::NoFrame);
    auto* row = Boxes::H(frame2, 10, QMargins(0, 0, 0, 0));
    auto* frame3 = Named<QFrame>("frame_3", frame2);
    auto* picColumn = Boxes::V(frame3, 0, QMargins(0, 0, 0, 0));
    picColumn->addWidget(MemberForm::MakePhotoFrame(frame3, QStringLiteral("framepic"), labelPic));
    picColumn->addStretch();
    row->addWidget(frame3);

    auto* frame = Named<QFrame>("frame", frame2);
    frame->setFrameShape(QFrame::NoFrame);
    auto* grid = Named<QGridLayout>("gridLayout", frame);
    grid->setHorizontalSpacing(5);
    grid->setVerticalSpacing(10);
    grid->setContentsMargins(0, 0, 0, 0);
    auto label = [&](const QString& strText, int r, int c) {
        auto* l = new QLabel(strText, frame);
        grid->addWidget(l, r, c);
        return l;
    };
    auto star = [&](int r) {
        QLabel* l = label(QStringLiteral("*"), r, 0);
        l->setObjectName(QStringLiteral("star"));
        l->setAlignment(Qt::AlignCenter);
    };
    auto edit = [&](CustomEdit*& p, const char* szName, int r, int c) {
        p = Named<CustomEdit>(szName, frame);
        p->setMinimumHeight(25);
        grid->addWidget(p, r, c);
    };
    lblFaceLib = label(tr("Library"), 0, 1);
    lblFaceLib->setObjectName(QStringLiteral("lblFaceLib"));
    lineFaceLib = Named<QLineEdit>("lineFaceLib", frame);
    grid->addWidget(lineFaceLib, 0, 2, 1, 4);
    star(1);
    label(tr("Name"), 1, 1);
    edit(oName, "oName", 1, 2);
    label(tr("Date of Birth"), 1, 4);
    dateTimeEdit = Named<CustomDateTimeEdit>("dateTimeEdit", frame);
    dateTimeEdit->setDisplayFormat(tr("yyyy/M/d"));
    dateTimeEdit->setMinimumDate(kMemberNoDate);
    dateTimeEdit->setSpecialValueText(QStringLiteral(" "));
    dateTimeEdit->setDate(kMemberNoDate);
    dateTimeEdit->SetWholeDateTyping(true);
    grid->addWidget(dateTimeEdit, 1, 5);
    label(tr("Gender"), 2, 1);
    auto* genders = new QHBoxLayout;
    // One-character choices (男, 女) would touch the next one's circle.
    genders->setSpacing(16);
    radioUnidentified = new QRadioButton(tr("Unidentified"), frame);
    radioMale = new QRadioButton(tr("Male"), frame);
    radioFemale = new QRadioButton(tr("Female"), frame);
    radioUnidentified->setObjectName(QStringLiteral("radioUnidentified"));
    radioMale->setObjectName(QStringLiteral("radioMale"));
    radioFemale->setObjectName(QStringLiteral("radioFemale"));
    genders->addWidget(radioUnidentified);
    genders->addWidget(radioMale);
    genders->addWidget(radioFemale);
    genders->addStretch();
    // The choices have a row of their own: beside a field they made the
    // form wider than a small screen ("Unidentified" alone is ~130 px), and
    // a dialog kept on its screen squeezed them until their texts clipped.
    grid->addLayout(genders, 2, 2, 1, 4);
    grid->addItem(new QSpacerItem(20, 10, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 3);
    star(3);
    label(tr("ID Type"), 3, 1);
    comboIdType = Named<CustomBaseComboBox>("comboIdType", frame);
    comboIdType->setMinimumHeight(25);
    grid->addWidget(comboIdType, 3, 2);
    label(tr("Nationality"), 3, 4);
    edit(oCountry, "oCountry", 3, 5);
    star(4);
    label(tr("ID No."), 4, 1);
    edit(oIdNo, "oIdNo", 4, 2);
    // The longest number shows whole, its first digit not scrolled away.
    oIdNo->ensurePolished(); // the style sheet's font
    oIdNo->setMinimumWidth(oIdNo->fontMetrics().horizontalAdvance(QString(kMemberMaxIdNo, QLatin1Char('8'))) + 16);
    label(tr("Province"), 4, 4);
    edit(oProvince, "oProvince", 4, 5);
    label(tr("City"), 5, 1);
    edit(oCity, "oCity", 5, 2);
    for (int i = 0; i < 5; ++i) {
        const int r = 6 + i / 2;
        const int c = i % 2 == 0 ? 1 : 4;
        lab_custom[i] = label(QString(), r, c);
        lab_custom[i]->setObjectName(QStringLiteral("lab_custom%1").arg(i + 1));
        edit_custom[i] = new QLineEdit(frame);
        edit_custom[i]->setObjectName(QStringLiteral("edit_custom%1").arg(i + 1));
        grid->addWidget(edit_custom[i], r, c + 1);
    }
    grid->addItem(new QSpacerItem(10, 10, QSizePolicy::Minimum, QSizePolicy::Expanding), 9, 1);
    row->addWidget(frame, 1);
    frameLayout->addWidget(frame2);
    frameLayout->addStretch();
    auto* notes = new QHBoxLayout;
    labelNote = new QLabel(tr("Note: This face is in use for monitoring and cannot be edited."), oFrame);
    labelNote->setMargin(5);
    lblTip = new QLabel(tr("Note: To continue editing, click Next."), oFrame);
    lblTip->setMargin(5);
    notes->addWidget(labelNote);
    notes->addWidget(lblTip);
    notes->addStretch();
    frameLayout->addLayout(notes);
    outer->addWidget(oFrame, 1);

    oFrameButton = MemberForm::MakeStepBar(this, QStringLiteral("oFrameButton"), 0, tr("Next"), tr("Cancel"), btnNext, btnOK, btnCancel);
    btnOK->setText(tr("Finish"));
    outer->addWidget(oFrameButton);
    connect(btnNext, &QPushButton::clicked, this, &FaceLibMemberDlg::on_btnNext_clicked);
    connect(btnOK, &QPushButton::clicked, this, &FaceLibMemberDlg::on_btnOK_clicked);
    connect(btnCancel, &QPushButton::clicked, this, &FaceLibMemberDlg::on_btnCancel_clicked);
    setWindowTitle(tr("Face Info"));
}

void FaceLibMemberDlg::ShowPhoto(QPixmap oPixmap)
{
    if (labelPic->height() != 0)
        oPixmap = MemberForm::FitPhoto(oPixmap);
    labelPic->setPixmap(oPixmap);
    labelPic->setAlignment(Qt::AlignCenter);
}

void FaceLibMemberDlg::SetFaceInfo(CFaceInfo& oFace)
{
    // Decoded only as large as shown; a photo that is no picture, or declares
    // more pixels than a photo may have, shows as unknown.
    QPixmap photo = QPixmap::fromImage(PictureReader::Fitted(oFace.oPic.baData, kMemberPhotoBox, PictureReader::kPhotoLimit));
    if (photo.isNull())
        photo.load(StyleSheet::GetInstance()->GetStyle(STYLE_PIC_FACE_UNKNOWN_MEMBER));
    ShowPhoto(photo);
    oName->setText(QString::fromStdString(oFace.strName));
    QRadioButton* gender = oFace.nGender == 1 ? radioMale : oFace.nGender == 2 ? radioFemale
                                                                               : radioUnidentified;
    gender->setChecked(true);
    if (m_nMode == kModeView) {
        for (QRadioButton* r : {radioUnidentified, radioMale, radioFemale})
            r->setVisible(r == gender);
        gender->setStyleSheet(QStringLiteral("QRadioButton::indicator{image: none; width: 0px;}"));
    }
    const QDate born = MemberParseBirthday(oFace.strBirthday);
    dateTimeEdit->setDate(born.isValid() ? born : kMemberNoDate);
    oCountry->setText(QString::fromStdString(oFace.strNationality));
    oProvince->setText(QString::fromStdString(oFace.strProvince));
    oCity->setText(QString::fromStdString(oFace.strCity));
    comboIdType->setCurrentIndex(comboIdType->findData(oFace.nIdType));
    oIdNo->setText(QString::fromStdString(oFace.strIdNo));
    QString libs;
    CServiceManager* svc = Svc();
    for (long long id : oFace.listLibId) {
        CFaceLibInfo lib;
        const int rc = svc ? svc->FaceGetLibInfo(id, lib) : kSvcMissing;
        if (rc != SVC_OK)
            ShowSvcError(rc);
        libs += lib.strName + QLatin1Char(';');
    }
    if (m_nMode == kModeAdd) {
        lblFaceLib->hide();
        lineFaceLib->hide();
        labelNote->hide();
    } else if (m_nMode == kModeEdit) {
        labelNote->hide();
        lblTip->hide();
        btnNext->hide();
        lineFaceLib->setText(libs);
        lineFaceLib->setToolTip(libs);
        lineFaceLib->setReadOnly(true);
        lineFaceLib->setEnabled(false);
        if (oFace.nStatus == 1) {
            labelNote->show();
            labelPic->m_bClickable = false;
            for (QWidget* w : {static_cast<QWidget*>(oName), static_cast<QWidget*>(dateTimeEdit), static_cast<QWidget*>(oCountry),
                               static_cast<QWidget*>(oProvince), static_cast<QWidget*>(oCity), static_cast<QWidget*>(radioMale),
                               static_cast<QWidget*>(radioFemale), static_cast<QWidget*>(radioUnidentified),
                               static_cast<QWidget*>(comboIdType), static_cast<QWidget*>(oIdNo), static_cast<QWidget*>(lineFaceLib)})
                w->setEnabled(false);
            for (QLineEdit* edit : edit_custom)
                edit->setEnabled(false);
            btnOK->hide();
            btnCancel->setText(tr("Close"));
        }
    }
    m_pFace = &oFace;
    m_oCopy = oFace;
    for (int i = 0; i < 5; ++i) {
        lab_custom[i]->hide();
        edit_custom[i]->hide();
    }
}

void FaceLibMemberDlg::SetNextEnabled(bool bEnabled)
{
    btnNext->setEnabled(bEnabled);
}

void FaceLibMemberDlg::ChoosePhoto(const QString& strPath)
{
    PictureReader::Outcome outcome = PictureReader::Outcome::NotPicture;
    const QPixmap picture = QPixmap::fromImage(PictureReader::FittedFile(strPath, kMemberPhotoBox, PictureReader::kPhotoLimit, &outcome));
    if (outcome == PictureReader::Outcome::TooLarge) {
        ShowNotice(MSG_KIND_ERROR, TxtErrCode::GetInstance()->GetErrText(SVC_ERR_IMAGE_RESOLUTION_TOO_HIGH));
        return;
    }
    if (picture.isNull()) {
        ShowNotice(MSG_KIND_ERROR, TxtErrCode::GetInstance()->GetErrText(SVC_ERR_IO_FAILED));
        PictureNotes::Explain(PictureNotes::Fault::NotPicture, strPath, kMemberMinPhoto, kMemberMaxPhoto);
        return;
    }
    const qint64 size = QFileInfo(strPath).size();
    if (size > kMemberMaxPhoto) {
        ShowNotice(MSG_KIND_ERROR, TxtErrCode::GetInstance()->GetErrText(SVC_ERR_IMPORTED_IMAGE_TOO_LARGE));
        PictureNotes::Explain(PictureNotes::Fault::TooLarge, strPath, kMemberMinPhoto, kMemberMaxPhoto);
        return;
    }
    if (size < kMemberMinPhoto) {
        ShowNotice(MSG_KIND_ERROR, TxtErrCode::GetInstance()->GetErrText(SVC_ERR_IMPORTED_IMAGE_TOO_SMALL));
        PictureNotes::Explain(PictureNotes::Fault::TooSmall, strPath, kMemberMinPhoto, kMemberMaxPhoto);
        return;
    }
    QFile file(strPath);
    if (!file.open(QIODevice::ReadOnly)) {
        ShowNotice(MSG_KIND_ERROR, TxtErrCode::GetInstance()->GetErrText(SVC_ERR_IO_FAILED));
        PictureNotes::Explain(PictureNotes::Fault::NotPicture, strPath, kMemberMinPhoto, kMemberMaxPhoto);
        return;
    }
    const QByteArray data = file.readAll();
    // A picture cut short still decodes (its missing part grey): refused
    // here, as the service would refuse it after OK.
    if (!CPictureCheck::IsWhole(data)) {
        ShowNotice(MSG_KIND_ERROR, PictureNotes::Texts::Damaged());
        return;
    }
    m_oCopy.oPic.strFileName = QFileInfo(strPath).fileName();
    m_oCopy.oPic.baData = data;
    ShowPhoto(picture);
}

void FaceLibMemberDlg::on_picBrower_clicked()
{
    if (!labelPic->m_bClickable)
        return;
    const QString path = QFileDialog::getOpenFileName(this, tr("Select Image"), DialogFolders::StartFolder(DialogFolders::kPicture), tr("Images (*.jpg)"));
    DialogFolders::Remember(DialogFolders::kPicture, path, false);
    if (!path.isEmpty())
        ChoosePhoto(path);
}

bool FaceLibMemberDlg::GetFaceInfo(CFaceInfo& oTarget)
{
    oTarget.mapProperty.clear();
    if (oName->text().isEmpty()) {
        ShowNotice(MSG_KIND_ERROR, tr("Please enter a name."));
        return false;
    }
    if (oIdNo->text().isEmpty()) {
        ShowNotice(MSG_KIND_ERROR, tr("Please enter an ID number."));
        return false;
    }
    oTarget.strName = oName->text().toStdString();
    oTarget.nGender = radioMale->isChecked() ? 1 : radioFemale->isChecked() ? 2
                                                                            : 0;
    dateTimeEdit->interpretText(); // a date still being typed counts
    const QDate born = dateTimeEdit->date();
    oTarget.strBirthday = born == kMemberNoDate ? std::string() : born.toString(QStringLiteral("yyyy-MM-dd")).toStdString();
    oTarget.strNationality = oCountry->text().toStdString();
    oTarget.strProvince = oProvince->text().toStdString();
    oTarget.strCity = oCity->text().toStdString();
    oTarget.nIdType = comboIdType->currentIndex() < 0 ? 0 : comboIdType->currentData().toInt();
    oTarget.strIdNo = oIdNo->text().toStdString();
    if (!m_oCopy.oPic.strFileName.isEmpty())
        oTarget.oPic.strFileName = m_oCopy.oPic.strFileName;
    if (!m_oCopy.oPic.baData.isEmpty())
        oTarget.oPic.baData = m_oCopy.oPic.baData;
    return true;
}

void FaceLibMemberDlg::on_btnOK_clicked()
{
    if (m_nMode == kModeAdd) {
        if (!m_pFace || !GetFaceInfo(*m_pFace))
            return;
        m_pFace->lFaceId = 0;
        emit sig_FaceEditInfo(*m_pFace);
        accept();
        return;
    }
    if (m_nMode != kModeEdit || !m_pFace)
        return;
    CFaceInfo copy = *m_pFace;
    if (!GetFaceInfo(copy))
        return;
    CServiceManager* svc = Svc();
    const int rc = svc ? svc->FaceEditInfo(copy) : kSvcMissing;
    if (rc != SVC_OK) {
        ShowNotice(MSG_KIND_ERROR, TxtErrCode::GetInstance()->GetErrText(rc));
        return;
    }
    accept();
}

void FaceLibMemberDlg::on_btnCancel_clicked()
{
    reject();
}

void FaceLibMemberDlg::on_btnNext_clicked()
{
    if (!m_pFace || !GetFaceInfo(*m_pFace))
        return;
    m_pFace->lFaceId = 0;
    emit sig_FaceEditInfo(*m_pFace);
    emit sig_EditNext();
}
