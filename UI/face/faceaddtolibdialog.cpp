#include "face/faceaddtolibdialog.h"
#include "core/deferred_polish.h"
#include "core/form_parts.h"
#include "core/notice.h"
#include "face/face_addtolibsnapinfo.h"
#include "face/face_common.h"
#include "face/faceconfigsellib.h"

#include "core/svc.h"
#include "core/txt_rc.h"
#include "core/txterrcode.h"
#include "framework/mymessagbox.h"
#include "widgets/custombtn.h"
#include "widgets/customlabel.h"

#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QVBoxLayout>

FaceAddToLibDialog::FaceAddToLibDialog(const CPicFile& oSnapshot, QWidget* parent) : DialogEx(parent), m_oSnapshot(oSnapshot)
{
    setObjectName(QStringLiteral("FaceAddToLibDialog"));
    resize(516, 295);
    auto* main = Boxes::V(this, 6, QMargins(0, 30, 0, 0));
    stackedWidget = Named<QStackedWidget>("stackedWidget", this);
    main->addWidget(stackedWidget, 1);
    auto* bottom = Named<QFrame>("FaceBottomFrame", this);
    auto* buttons = Boxes::H(bottom, 6, QMargins(0, 8, 10, 8));
    buttons->addStretch();
    btnPre = new CustomSecBtn(bottom);
    btnPre->setText(tr("Previous"));
    btnNext = new CustomMainBtn(bottom);
    btnNext->setText(tr("Next"));
    btnOK = new CustomMainBtn(bottom);
    btnOK->setText(tr("OK"));
    btnCancel = new CustomComBtn(bottom);
    btnCancel->setText(tr("Cancel"));
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    for (CustomBtn* b : {btnPre, btnNext, btnOK, btnCancel})
        buttons->addWidget(b);
    main->addWidget(bottom);
    setWindowTitle(tr("Add To Face Lib"));
    InitPages();
    InitConnections();
    // The wizard is as wide as its wider page, the hidden one too: polished
    // now, not when it first shows, it measures the same whenever the
    // wizard is laid out (opened on its second page it measured unpolished
    // on a loaded machine, 16 px narrower than after a switch of skin).
    DeferredPolish::CatchUp(stackedWidget, true);
}

FaceAddToLibDialog::~FaceAddToLibDialog() = default;

void FaceAddToLibDialog::Run(const CPicFile& oSnapshot, QWidget* parent)
{
    FaceAddToLibDialog dlg(oSnapshot, parent);
    dlg.exec();
}

void FaceAddToLibDialog::InitPages()
{
    btnPre->setObjectName(QStringLiteral("btnStep1"));
    btnNext->setObjectName(QStringLiteral("btnOkSmall"));
    btnOK->setObjectName(QStringLiteral("btnOkSmall"));
    btnOK->hide();
    btnPre->hide();
    SetMaximizable(true);
    TxtRc::SetDefaultBtn(btnNext);
    m_pPerson = new FaceAddToLibSnapInfo(m_oSnapshot, this);
    stackedWidget->insertWidget(0, m_pPerson);
    m_pLibs = new FaceConfigSelLib(true, this);
    stackedWidget->insertWidget(1, m_pLibs);
    stackedWidget->setCurrentIndex(0);
}

void FaceAddToLibDialog::InitConnections()
{
    connect(btnOK, &QPushButton::clicked, this, &FaceAddToLibDialog::slotBtnOKClicked);
    connect(btnNext, &QPushButton::clicked, this, &FaceAddToLibDialog::slotBtnNextClicked);
    connect(btnCancel, &QPushButton::clicked, this, &FaceAddToLibDialog::slotBtnCancelClicked);
    connect(btnPre, &QPushButton::clicked, this, &FaceAddToLibDialog::slotBtnPreClicked);
}

void FaceAddToLibDialog::slotBtnPreClicked()
{
    stackedWidget->setCurrentIndex(0);
    btnOK->hide();
    btnPre->hide();
    btnNext->show();
    TxtRc::SetDefaultBtn(btnNext);
}

void FaceAddToLibDialog::slotBtnNextClicked()
{
    if (!m_pPerson || !m_pPerson->GetFaceInfo(m_oFace))
        return;
    stackedWidget->setCurrentIndex(1);
    m_pLibs->setContentsMargins(20, 10, 20, 0);
    btnPre->show();
    btnNext->hide();
    btnOK->show();
    TxtRc::SetDefaultBtn(btnOK);
}

void FaceAddToLibDialog::slotBtnOKClicked()
{
    if (!m_pPerson || !m_pLibs)
        return;
    QList<COMMON_ID> libs;
    m_pLibs->GetCheckedLibs(libs);
    if (libs.isEmpty()) {
        ShowNotice(MSG_KIND_ERROR, tr("Please select at least one face library."));
        return;
    }
    CServiceManager* svc = Svc();
    if (!svc)
        return;
    for (COMMON_ID lib : libs) {
        if (!svc->isFaceLibMonitor(lib))
            continue;
        const int answer = MyMessagBox::ShowMessage(
            MSGBOX_YES_NO, tr("This library is already in use, and operations (add, delete, import, remove) to its member(s) will be synced to "
                              "the library on the monitoring device and affect the related monitoring task(s). Continue?"));
        if (answer != 1)
            return;
        break;
    }
    for (COMMON_ID lib : libs) {
        std::list<CFaceInfo> faces{m_oFace};
        std::list<CBatchTaskResult> results;
        const int rc = svc->BatchAddFace(lib, faces, results);
        if (rc != 0) {
            ShowSvcError(rc);
            return;
        }
        for (const CBatchTaskResult& r : results) {
            if (r.nResult != 0) {
                ShowSvcError(r.nResult);
                return;
            }
        }
    }
    ShowNotice(MSG_KIND_INFO, tr("Imported successfully."));
    accept();
}

void FaceAddToLibDialog::slotBtnCancelClicked()
{
    reject();
}

namespace {
// The snapshot labels of the cards reach the wizard through this.
const bool g_registered = [] {
    CustomLabel::SetFaceAddHandler(&FaceAddToLibDialog::Run);
    return true;
}();
} // namespace
