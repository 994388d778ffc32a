#include "admin/keyboardeditdlg.h"

#include "admin/keyboardmodels.h"
#include "widgets/pop_info.h"
#include "core/notice.h"
#include "core/svc.h"
#include "core/txt_rc.h"
#include "framework/dialogbuttons.h"
#include "widgets/custombasecombobox.h"
#include "widgets/custombtn.h"
#include "widgets/customedit.h"

#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListView>
#include <QtWidgets/QVBoxLayout>

namespace {

const int kMaxCameraNo = 99999999;
const int kMaxOtherNo = 254;

} // namespace

KeyboardModDlgBase::KeyboardModDlgBase(QWidget* parent, int nMaxNo, bool bStream) : DialogEx(parent)
{
    auto* outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout"));
    outer->setSpacing(10);
    outer->setContentsMargins(0, outer->contentsMargins().top(), 0, 0);
    outer->addSpacerItem(new QSpacerItem(20, 30, QSizePolicy::Minimum, QSizePolicy::Fixed));
    auto* grid = new QGridLayout;
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setContentsMargins(10, 0, 10, 0);
    auto* label = new QLabel(tr("Keyboard No."), this);
    label->setObjectName(QStringLiteral("label"));
    keyboardCode = new CustomEdit(this);
    keyboardCode->setObjectName(QStringLiteral("keyboardCode"));
    keyboardCode->setFixedHeight(25);
    keyboardCode->SetRange(static_cast<unsigned long long>(nMaxNo), 1, nullptr);
    m_pNameLabel = new QLabel(this);
    m_pNameLabel->setObjectName(QStringLiteral("label_2"));
    m_pName = new QLineEdit(this);
    m_pName->setEnabled(false);
    m_pName->setFixedHeight(25);
    grid->addWidget(label, 0, 0);
    grid->addWidget(keyboardCode, 0, 1);
    grid->addWidget(m_pNameLabel, 1, 0);
    grid->addWidget(m_pName, 1, 1);
    if (bStream) {
        auto* streamLabel = new QLabel(tr("Stream Type"), this);
        streamLabel->setObjectName(QStringLiteral("label_3"));
        cbxStreamType = new CustomBaseComboBox(this);
        cbxStreamType->setObjectName(QStringLiteral("cbxStreamType"));
        cbxStreamType->setFixedHeight(25);
        cbxStreamType->setView(new QListView(this));
        grid->addWidget(streamLabel, 2, 0);
        grid->addWidget(cbxStreamType, 2, 1);
    }
    outer->addLayout(grid, 1);
    outer->addStretch();
    CustomComBtn* cancel = nullptr;
    outer->addWidget(DialogButtons::MakeOkCancelBar(this, tr("OK"), tr("Cancel"), btnOK, cancel));
    QMetaObject::connectSlotsByName(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setWindowTitle(tr("Edit Item"));
}

void KeyboardModDlgBase::Fill(int nKeyboardNo, const QString& strName, const QList<int>& listUsed)
{
    keyboardCode->setText(QString::number(nKeyboardNo));
    m_pName->setText(strName);
    m_listUsed = listUsed;
    m_nOpeningNo = nKeyboardNo;
}

QString KeyboardModDlgBase::EmptyNumberText() const
{
    return tr("Please input a keyboard number.");
}

void KeyboardModDlgBase::on_btnOK_clicked()
{
    // Closed where what it would store could not be read (Return comes here too).
    if (!btnOK->isEnabled())
        return;
    if (keyboardCode->text().isEmpty()) {
        ShowNotice(MSG_KIND_INFO, EmptyNumberText());
        return;
    }
    // The field's range holds when editing ended; OK may come first (Return).
    keyboardCode->OnEditEnd();
    const int number = keyboardCode->text().toInt(nullptr, 10);
    if (number != m_nOpeningNo && m_listUsed.contains(number)) {
        ShowNotice(MSG_KIND_INFO, tr("The keyboard number already exists. Please try again."));
        return;
    }
    Deliver(number, cbxStreamType ? qMax(0, cbxStreamType->currentIndex()) : 0);
    accept();
}

void KeyboardModDlgBase::on_btnCancel_clicked()
{
    reject();
}

// ---- cameras

KeyboardCamModifyDlg::KeyboardCamModifyDlg(QWidget* parent) : KeyboardModDlgBase(parent, kMaxCameraNo, true)
{
    setObjectName(QStringLiteral("KeyboardCamModifyDlg"));
    resize(318, 201);
    m_pNameLabel->setText(tr("Name"));
    m_pName->setObjectName(QStringLiteral("editPublic"));
    TxtRc::SetDefaultBtn(btnOK);
}

void KeyboardCamModifyDlg::SetCurrentCamInfo(const CNetKBCameraInfo& oInfo, QList<int> listUsed)
{
    m_lChnId = oInfo.lChnId;
    CChannelBean chn;
    int streams = 0;
    CServiceManager* svc = Svc();
    int rc = svc ? svc->GetChnInfo(m_lChnId, chn) : kSvcMissing;
    if (rc == SVC_OK)
        rc = svc->DevGetMaxStreamNum(SvcDeviceOfChannel(m_lChnId), &streams);
    if (rc != SVC_OK)
        ShowSvcError(rc);
    Fill(oInfo.nKeyboardNo, QString::fromUtf8(chn.strChnName.c_str()), listUsed);
    cbxStreamType->clear();
    cbxStreamType->addItem(CameraInfoModelEx::StreamName(0));
    if (streams == 2 || streams == 3)
        cbxStreamType->addItem(CameraInfoModelEx::StreamName(1));
    if (streams == 3)
        cbxStreamType->addItem(CameraInfoModelEx::StreamName(2));
    cbxStreamType->setCurrentIndex(oInfo.nStreamType >= 0 && oInfo.nStreamType < cbxStreamType->count() ? oInfo.nStreamType : 0);
    // Without the device's streams the stored stream may not be offered:
    // OK would store the main stream over it.
    btnOK->setEnabled(rc == SVC_OK);
}

QString KeyboardCamModifyDlg::EmptyNumberText() const
{
    return tr("Please enter a keyboard number.");
}

void KeyboardCamModifyDlg::Deliver(int nKeyboardNo, int nStreamType)
{
    CNetKBCameraInfo info;
    info.nKeyboardNo = nKeyboardNo;
    info.nStreamType = nStreamType;
    info.lChnId = m_lChnId;
    emit sendCurrentCamInfo(info);
}

// ---- video walls

KeyboardHVWallModDlg::KeyboardHVWallModDlg(QWidget* parent) : KeyboardModDlgBase(parent, kMaxOtherNo, false)
{
    setObjectName(QStringLiteral("KeyboardHVWallModDlg"));
    resize(317, 159);
    m_pNameLabel->setText(tr("Video Wall"));
    m_pName->setObjectName(QStringLiteral("editPublic"));
    TxtRc::SetDefaultBtn(btnOK);
}

void KeyboardHVWallModDlg::SetCurrentWallInfo(const CNetKBHVWallInfo& oInfo, QList<int> listUsed)
{
    m_lWallId = oInfo.lWallId;
    Fill(oInfo.nKeyboardNo, HVWallInfoModelEx::WallText(m_lWallId), listUsed);
}

void KeyboardHVWallModDlg::Deliver(int nKeyboardNo, int)
{
    CNetKBHVWallInfo info;
    info.lWallId = m_lWallId;
    info.nKeyboardNo = nKeyboardNo;
    emit sendCurrentWallInfo(info);
}

// ---- sequence resources

KeyboardSeqResModDlg::KeyboardSeqResModDlg(QWidget* parent) : KeyboardModDlgBase(parent, kMaxOtherNo, false)
{
    setObjectName(QStringLiteral("KeyboardSeqResModDlg"));
    resize(342, 159);
    m_pNameLabel->setText(tr("Sequence Resource"));
    m_pName->setObjectName(QStringLiteral("editPublic"));
}

void KeyboardSeqResModDlg::SetCurrentSeqResInfo(const CNetKBSeqResInfo& oInfo, QList<int> listUsed)
{
    m_lSeqResId = oInfo.lSeqResId;
    Fill(oInfo.nKeyboardNo, SeqResInfoModelEx::SequenceText(m_lSeqResId), listUsed);
}

void KeyboardSeqResModDlg::Deliver(int nKeyboardNo, int)
{
    CNetKBSeqResInfo info;
    info.lSeqResId = m_lSeqResId;
    info.nKeyboardNo = nKeyboardNo;
    emit sendCurrentSeqResInfo(info);
}
