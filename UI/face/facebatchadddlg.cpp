#include "face/facebatchadddlg.h"
#include "face/face_common.h"
#include "face/facelibmemberdlg.h"

#include "core/notice.h"
#include "core/svc.h"
#include "core/txt_rc.h"
#include "framework/mymessagbox.h"
#include "widgets/custombtn.h"

#include <QtWidgets/QFrame>

namespace {
PersonBatchAddDlg::Look FaceLook()
{
    PersonBatchAddDlg::Look look;
    look.nWidth = 629;
    look.nSpacing = 6;
    look.oMargins = QMargins(0, 30, 0, 0);
    look.oTopMargins = QMargins(10, 10, 0, 10);
    look.oBottomMargins = QMargins(0, 8, 10, 8);
    look.bPlainTable = true;
    look.bFixedButtonHeight = true;
    look.bNameRefusedFiles = true;
    look.bSelectAllOffWhenEmpty = true;
    look.nMaxPersons = FaceBatchAdddlg::kMaxFaces;
    return look;
}

void Dress(FaceBatchAdddlg* pDlg, QFrame* pTop, QFrame* pBottom, CustomMainBtn* pOk, bool bSingle)
{
    pDlg->setObjectName(QStringLiteral("FaceBatchAdddlg"));
    pDlg->setWindowTitle(FaceBatchAdddlg::tr("Batch Add"));
    pTop->setObjectName(bSingle ? QStringLiteral("BottomFrame") : QStringLiteral("TopFrame"));
    pBottom->setObjectName(QStringLiteral("FaceBottomFrame"));
    if (bSingle)
        TxtRc::SetDefaultBtn(pOk);
    else
        pOk->setObjectName(QStringLiteral("btnOk"));
}
} // namespace

FaceBatchAdddlg::FaceBatchAdddlg(QWidget* parent) : PersonBatchAddDlg(FaceLook(), PersonBatch::AddToFaceLibrary, parent)
{
    Dress(this, TopFrame(), BottomFrame(), OkButton(), false);
}

FaceBatchAdddlg::FaceBatchAdddlg(const COMMON_ID& lLibId, QWidget* parent) : PersonBatchAddDlg(FaceLook(), PersonBatch::AddToFaceLibrary, parent)
{
    Dress(this, TopFrame(), BottomFrame(), OkButton(), true);
    SetLibraries({lLibId});
}

FaceBatchAdddlg::~FaceBatchAdddlg()
{
    delete m_pMemberDlg;
}

void FaceBatchAdddlg::ShowMember(CFaceInfo& oFace, bool bNext, bool bRun)
{
    if (!m_pMemberDlg) {
        if (!bRun)
            return;
        m_pMemberDlg = new FaceLibMemberDlg(oFace, FaceLibMemberDlg::kModeAdd, this);
        connect(m_pMemberDlg, &FaceLibMemberDlg::sig_FaceEditInfo, this, &FaceBatchAdddlg::slotFaceInfoEdit);
        connect(m_pMemberDlg, &FaceLibMemberDlg::sig_EditNext, this, &FaceBatchAdddlg::slotEditNext);
    }
    m_pMemberDlg->SetFaceInfo(oFace);
    m_pMemberDlg->SetNextEnabled(bNext);
    if (bRun)
        m_pMemberDlg->exec();
}

bool FaceBatchAdddlg::IsComplete(const CFaceInfo& oFace) const
{
    return !oFace.strName.empty() && !oFace.strIdNo.empty();
}

void FaceBatchAdddlg::SayNoneChecked()
{
    ShowNotice(MSG_KIND_ERROR, tr("Please select at least one image."));
}

void FaceBatchAdddlg::SayTooMany()
{
    MyMessagBox::ShowMessage(MSGBOX_OK, tr("Up to 16 faces are allowed at a time."), QString(), QString());
}
