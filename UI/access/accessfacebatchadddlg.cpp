/*
 * Sets the look of the shared batch dialog for access libraries and supplies the person dialog in
 * which a face is completed. That dialog is made on first use, then kept and refilled for later
 * faces.
 */
#include "access/accessfacebatchadddlg.h"
#include "access/accesslibmemberdlg.h"

#include "core/notice.h"
#include "core/svc.h"
#include "widgets/pop_info.h"

#include <QtWidgets/QFrame>

namespace {
PersonBatchAddDlg::Look AccessLook()
{
    PersonBatchAddDlg::Look look;
    look.nWidth = 580;
    look.nSpacing = 0;
    look.oMargins = QMargins(0, 40, 0, 0);
    look.oTopMargins = QMargins(10, 4, 10, 4);
    look.oBottomMargins = QMargins(10, 8, 10, 8);
    look.bPersonCode = true;
    return look;
}
} // namespace

AccessFaceBatchAddDlg::AccessFaceBatchAddDlg(QWidget* parent) : PersonBatchAddDlg(AccessLook(), PersonBatch::AddToAccessLibrary, parent)
{
    setObjectName(QStringLiteral("AccessFaceBatchAddDlg"));
    setWindowTitle(tr("Add"));
    TopFrame()->setObjectName(QStringLiteral("TopFrame"));
    BottomFrame()->setObjectName(QStringLiteral("BottomFrame"));
}

// The person dialog was made with a null parent, so it has to be deleted here.
AccessFaceBatchAddDlg::~AccessFaceBatchAddDlg()
{
    delete m_pMemberDlg;
}

// With bRun false an existing dialog is refilled in place, and nothing happens if none was made
// yet; with bRun true the call blocks until the dialog closes.
void AccessFaceBatchAddDlg::ShowMember(CFaceInfo& oFace, bool bNext, bool bRun)
{
    if (!m_pMemberDlg) {
        if (!bRun)
            return;
        m_pMemberDlg = new AccessLibMemberDlg(oFace, AccessLibMemberDlg::ModeAdd, false, nullptr);
        connect(m_pMemberDlg, &AccessLibMemberDlg::sigFaceEditInfo, this, &AccessFaceBatchAddDlg::slotFaceInfoEdit);
        connect(m_pMemberDlg, &AccessLibMemberDlg::sigEditNext, this, &AccessFaceBatchAddDlg::slotEditNext);
    }
    m_pMemberDlg->SetFaceInfo(oFace);
    m_pMemberDlg->SetNextEnabled(bNext);
    if (bRun)
        m_pMemberDlg->exec();
}

// A face with a name but an empty person code is still incomplete.
bool AccessFaceBatchAddDlg::IsComplete(const CFaceInfo& oFace) const
{
    return !oFace.strName.empty() && !oFace.strPersonCode.isEmpty();
}

void AccessFaceBatchAddDlg::SayNoneChecked()
{
    ShowNotice(MSG_KIND_ERROR, tr("Please select at least one item."));
}
