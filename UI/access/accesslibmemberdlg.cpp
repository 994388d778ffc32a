#include "access/accesslibmemberdlg.h"
#include "core/form_parts.h"

#include "core/notice.h"
#include "widgets/pop_info.h"
#include "core/dialog_folders.h"
#include "core/style_sheet.h"
#include "core/svc.h"
#include "core/txterrcode.h"
#include "framework/picturenotes.h"
#include "recognition/memberform.h"
#include "widgets/clickedlabel.h"
#include "widgets/custombasecombobox.h"
#include "widgets/custombtn.h"
#include "PictureCheck.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>
#include <QtGui/QKeyEvent>
#include <QtGui/QRegularExpressionValidator>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QVBoxLayout>

namespace {

const int kMemberMinPicture = 10240;
const int kMemberMaxPicture = 524288;

QString MemberErrorText(int nCode)
{
    return TxtErrCode::GetInstance()->GetErrText(nCode);
}

} // namespace

AccessLibMemberDlg::AccessLibMemberDlg(CFaceInfo& oFace, int nMode, bool bAddToLib, QWidget* parent)
    : DialogEx(parent), m_nMode(nMode), m_bAddToLib(bAddToLib)
{
    BuildForm();
    btnNext->show();
    btnOK->setText(tr("Finish"));
    lblTipNote2->hide();
    labType->hide();
    comboIdType->hide();
    // A title bar says what the dialog is for.
    setWindowTitle(m_nMode == ModeEdit ? tr("Edit") : tr("Add"));
    if (m_bAddToLib) {
        setWindowTitle(tr("Add to Lib"));
        btnNext->hide();
        btnOK->setText(tr("Next Step"));
    }
    connect(btnOK, &QPushButton::clicked, this, &AccessLibMemberDlg::slotBtnOKClicked);
    connect(btnCancel, &QPushButton::clicked, this, &AccessLibMemberDlg::slotBtnCancelClicked);
    connect(btnNext, &QPushButton::clicked, this, &AccessLibMemberDlg::slotBtnNextClicked);
    connect(labelPic, &ClickedLabel::Clicked, this, &AccessLibMemberDlg::slotPicBrowerClicked);
    connect(labelPic, &ClickedLabel::sigDeletePic, this, &AccessLibMemberDlg::slotDeletePicClicked);
    for (QLineEdit* edit : {oName, oPersonCode, oRemarks, oIdNo, oICCard})
        connect(edit, &QLineEdit::textChanged, this, &AccessLibMemberDlg::slotMemberInfoChanged);

    const QString excluding = tr("%1 to %2 characters, excluding %3");
    const QString commaQuote = QStringLiteral(", \"");
    oName->setMaxLength(20);
    oName->setToolTip(excluding.arg(1).arg(20).arg(commaQuote));
    oPersonCode->setMaxLength(15);
    oPersonCode->setToolTip(tr("%1 to %2 characters, including letters (a-z, A-Z), digits (0-9), underscores (_), hyphens (-).").arg(1).arg(15));
    oPersonCode->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9a-zA-Z_-]{%1,%2}").arg(1).arg(15)), oPersonCode));
    const QString lettersDigits = tr("%1 to %2 characters, including letters (a-z, A-Z), digits (0-9).");
    for (QLineEdit* edit : {oIdNo, oICCard}) {
        edit->setMaxLength(20);
        edit->setToolTip(lettersDigits.arg(1).arg(20));
        edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9a-zA-Z]{%1,%2}").arg(1).arg(20)), edit));
    }
    oRemarks->setMaxLength(20);
    oRemarks->setToolTip(excluding.arg(0).arg(20).arg(commaQuote));
    SetFaceInfo(oFace);
}

AccessLibMemberDlg::~AccessLibMemberDlg() = default;

void AccessLibMemberDlg::BuildForm()
{
    setObjectName(QStringLiteral("AccessLibMemberDlg"));
    resize(576, 395);
    setWindowTitle(QString());
    SetMaximizable(false);
    auto* outer = Boxes::V(this, 5);
    // The title bar is not in the layout and takes the top 30 pixels: a
    // frame starting higher runs its border through the title.
    outer->setContentsMargins(0, 30, 0, 0);

    oFrame = Named<QFrame>("PanelBackgroud8", this);
    oFrame->setFrameShape(QFrame::StyledPanel);
    oFrame->setFrameShadow(QFrame::Raised);
    auto* body = Boxes::V(oFrame, 0, QMargins(20, 20, 20, 30));
    auto* row = Boxes::H(nullptr, 5, QMargins(0, 10, 0, 0));

    auto* picColumn = new QVBoxLayout;
    picColumn->addWidget(MemberForm::MakePhotoFrame(oFrame, QStringLiteral("frame"), labelPic));
    picColumn->addStretch();
    row->addLayout(picColumn);

    auto* gridFrame = Named<QFrame>("frame_10", oFrame);
    auto* grid = Named<QGridLayout>("gridLayout", gridFrame);
    auto mark = [&](int nRow, const char* szName) {
        auto* l = Named<QLabel>("FaceMemberLabel", QStringLiteral("*"), gridFrame);
        l->setProperty("formName", QLatin1String(szName));
        grid->addWidget(l, nRow, 0);
    };
    auto label = [&](int nRow, const char* szName, const QString& strText) {
        auto* l = Named<QLabel>(szName, strText, gridFrame);
        grid->addWidget(l, nRow, 1);
        return l;
    };
    auto edit = [&](int nRow, const char* szName) {
        auto* e = Named<QLineEdit>(szName, gridFrame);
        grid->addWidget(e, nRow, 2);
        return e;
    };
    mark(0, "label_8");
    label(0, "label", tr("Name"));
    oName = edit(0, "oName");
    mark(1, "label_9");
    label(1, "labelCode", tr("No."));
    oPersonCode = edit(1, "oPersonCode");
    labType = label(2, "labType", tr("ID Type"));
    comboIdType = Named<CustomBaseComboBox>("comboIdType", gridFrame);
    grid->addWidget(comboIdType, 2, 2);
    label(3, "label_7", tr("ID No."));
    oIdNo = edit(3, "oIdNo");
    label(4, "label_3", tr("IC Card No."));
    oICCard = edit(4, "oICCard");
    label(5, "labelRemarks", tr("Remarks"));
    oRemarks = edit(5, "oRemarks");
    grid->setRowStretch(7, 1);
    row->addWidget(gridFrame, 1);
    body->addLayout(row);
    body->addSpacing(16);
    lblTip = Named<QLabel>("TipText", tr("Note: To continue editing, click Next."), oFrame);
    lblTip->setMargin(5);
    lblTipNote2 = Named<QLabel>("TipText", tr("Note: Please add a picture or enter an IC Card No.."), oFrame);
    lblTipNote2->setMargin(5);
    body->addWidget(lblTip);
    body->addWidget(lblTipNote2);
    outer->addWidget(oFrame, 1);

    oFrameButton = MemberForm::MakeStepBar(this, QStringLiteral("BottomFrame"), 10, tr("Next"), tr("Cancel"), btnNext, btnOK, btnCancel);
    outer->addWidget(oFrameButton);
}

void AccessLibMemberDlg::ShowPicture(const QByteArray& data)
{
    QPixmap pix;
    if (data.isEmpty() || !pix.loadFromData(data))
        pix = QPixmap(StyleSheet::GetInstance()->GetStyle(STYLE_PIC_FACE_UNKNOWN_MEMBER));
    labelPic->setPixmap(MemberForm::FitPhoto(pix));
}

void AccessLibMemberDlg::SetFaceInfo(CFaceInfo& oFace)
{
    ShowPicture(oFace.oPic.baData);
    oName->setText(QString::fromStdString(oFace.strName));
    oPersonCode->setText(oFace.strPersonCode);
    oIdNo->setText(QString::fromStdString(oFace.strIdNo));
    oRemarks->setText(oFace.strRemarks);
    oICCard->setText(QString::fromStdString(oFace.strICCard));
    if (oFace.nIdType != 0)
        oFace.nIdType = 99;
    switch (m_nMode) {
    case ModeAdd:
        lblTip->show();
        btnNext->show();
        break;
    case ModeEdit:
        lblTip->hide();
        btnNext->hide();
        break;
    default:
        lblTip->hide();
        break;
    }
    m_pFace = &oFace;
    m_oCopy = oFace;
}

bool AccessLibMemberDlg::GetFaceInfo(CFaceInfo& oFace)
{
    oFace.mapProperty.clear();
    if (oName->text().isEmpty()) {
        ShowNotice(MSG_KIND_ERROR, tr("Please enter a name."));
        return false;
    }
    if (oPersonCode->text().isEmpty()) {
        ShowNotice(MSG_KIND_ERROR, tr("Please enter the No."));
        return false;
    }
    oFace.strName = oName->text().toStdString();
    oFace.strPersonCode = oPersonCode->text();
    oFace.nIdType = 0;
    oFace.strIdNo = oIdNo->text().toStdString();
    oFace.strRemarks = oRemarks->text();
    oFace.strICCard = oICCard->text().toStdString();
    if (!m_oCopy.oPic.strFileName.isEmpty())
        oFace.oPic.strFileName = m_oCopy.oPic.strFileName;
    if (!m_oCopy.oPic.baData.isEmpty())
        oFace.oPic.baData = m_oCopy.oPic.baData;
    return true;
}

void AccessLibMemberDlg::SetNextEnabled(bool bEnabled)
{
    btnNext->setEnabled(bEnabled);
}

void AccessLibMemberDlg::slotBtnOKClicked()
{
    switch (m_nMode) {
    case ModeAdd:
        if (!m_pFace || !GetFaceInfo(*m_pFace))
            return;
        m_pFace->lFaceId = 0;
        emit sigFaceEditInfo(*m_pFace);
        accept();
        return;
    case ModeEdit: {
        CFaceInfo changed = m_pFace ? *m_pFace : m_oCopy;
        if (!GetFaceInfo(changed))
            return;
        CServiceManager* svc = Svc();
        const int rc = svc ? svc->AccessFaceEditInfo(changed) : kSvcMissing;
        if (rc != 0) {
            ShowNotice(MSG_KIND_ERROR, MemberErrorText(rc));
            return;
        }
        accept();
        return;
    }
    case ModeCollect:
        if (!m_pFace || !GetFaceInfo(*m_pFace))
            return;
        accept();
        return;
    default:
        accept();
        return;
    }
}

void AccessLibMemberDlg::slotBtnCancelClicked()
{
    reject();
}

void AccessLibMemberDlg::slotBtnNextClicked()
{
    if (!m_pFace || !GetFaceInfo(*m_pFace))
        return;
    if (!m_bAddToLib && m_nMode == ModeAdd) {
        m_pFace->lFaceId = 0;
        emit sigFaceEditInfo(*m_pFace);
        emit sigEditNext();
    }
}

void AccessLibMemberDlg::slotPicBrowerClicked()
{
    const QString path = QFileDialog::getOpenFileName(this, tr("Select Image"), DialogFolders::StartFolder(DialogFolders::kPicture), tr("Images (*.jpg)"));
    DialogFolders::Remember(DialogFolders::kPicture, path, false);
    if (!path.isEmpty())
        ChoosePicture(path);
}

void AccessLibMemberDlg::ChoosePicture(const QString& strPath)
{
    const QFileInfo info(strPath);
    // The size first: a huge file is never read whole.
    using PictureNotes::Fault;
    if (!info.isFile()) {
        ShowNotice(MSG_KIND_ERROR, MemberErrorText(SVC_ERR_IO_FAILED));
        PictureNotes::Explain(Fault::NotPicture, strPath, kMemberMinPicture, kMemberMaxPicture);
        return;
    }
    if (info.size() > kMemberMaxPicture) {
        ShowNotice(MSG_KIND_ERROR, MemberErrorText(SVC_ERR_IMPORTED_IMAGE_TOO_LARGE));
        PictureNotes::Explain(Fault::TooLarge, strPath, kMemberMinPicture, kMemberMaxPicture);
        return;
    }
    if (info.size() < kMemberMinPicture) {
        ShowNotice(MSG_KIND_ERROR, MemberErrorText(SVC_ERR_IMPORTED_IMAGE_TOO_SMALL));
        PictureNotes::Explain(Fault::TooSmall, strPath, kMemberMinPicture, kMemberMaxPicture);
        return;
    }
    QFile file(strPath);
    QPixmap pix;
    QByteArray data;
    if (file.open(QIODevice::ReadOnly))
        data = file.readAll();
    if (data.isEmpty() || !pix.loadFromData(data)) {
        ShowNotice(MSG_KIND_ERROR, MemberErrorText(SVC_ERR_IO_FAILED));
        PictureNotes::Explain(Fault::NotPicture, strPath, kMemberMinPicture, kMemberMaxPicture);
        return;
    }
    // A picture cut short still decodes (its missing part grey): refused
    // here, as the service would refuse it after OK.
    if (!CPictureCheck::IsWhole(data)) {
        ShowNotice(MSG_KIND_ERROR, PictureNotes::Texts::Damaged());
        return;
    }
    m_oCopy.oPic.strFileName = info.fileName();
    m_oCopy.oPic.baData = data;
    labelPic->setPixmap(MemberForm::FitPhoto(pix));
}

void AccessLibMemberDlg::slotDeletePicClicked()
{
    m_oCopy.oPic = CPicFile();
    if (m_pFace)
        m_pFace->oPic = CPicFile();
    const QPixmap pix(StyleSheet::GetInstance()->GetStyle(STYLE_PIC_FACE_UNKNOWN_MEMBER));
    labelPic->setPixmap(pix.scaled(labelPic->size(), Qt::KeepAspectRatio));
}

void AccessLibMemberDlg::keyPressEvent(QKeyEvent* pEvent)
{
    // Return presses no button and Escape closes nothing.
    pEvent->ignore();
}

void AccessLibMemberDlg::slotMemberInfoChanged(QString strText)
{
    static const QRegularExpression banned(QStringLiteral("[\\n\\t,\"]"));
    if (!strText.contains(banned))
        return;
    QString cleaned = strText;
    cleaned.remove(banned);
    for (QLineEdit* edit : {oName, oIdNo, oPersonCode, oRemarks, oICCard}) {
        if (edit->text() == strText) {
            edit->setText(cleaned);
            return;
        }
    }
}
