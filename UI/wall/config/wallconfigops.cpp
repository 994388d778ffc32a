/*
 * Runs the dialogs that add, edit and splice walls, and sends wall deletions to the service. The
 * functions that return bool give true only after an accepted dialog or a zero code from the
 * service; EditWall reports nothing back.
 */
#include "wall/config/wallconfigops.h"

#include "wall/canvas/wall_scene.h"
#include "wall/config/wallconfigdlg.h"
#include "wall/config/wallsplitdlg.h"

#include "widgets/pop_info.h"
#include "core/notice.h"
#include "core/svc.h"
#include "framework/mymessagbox.h"

#include <QtCore/QCoreApplication>

namespace {

const int kOpsMaxWalls = 20;
const int kOpsMaxCardWalls = 2;

// The context here must match the one in the QT_TRANSLATE_NOOP marks, or the lookup fails and the
// English text is shown.
QString OpsTr(const char* szText)
{
    return QCoreApplication::translate("WallOperateForm", szText);
}

} // namespace

namespace WallConfigOps {

bool AddWall(QWidget* pParent, int nWallType, int nWallCount, CVideoWallInfo& oAdded)
{
    if (nWallCount >= kOpsMaxWalls) {
        ShowNotice(MSG_KIND_INFO, OpsTr(QT_TRANSLATE_NOOP("WallOperateForm", "No more video walls allowed.")));
        return false;
    }
    CServiceManager* svc = Svc();
    // A card wall count of 1 still opens the dialog and 2 is refused. Without a service this limit
    // is not checked.
    if (nWallType == VIDEO_WALL_CARD && svc && svc->GetCardVideoWallCount() >= kOpsMaxCardWalls) {
        ShowNotice(MSG_KIND_INFO, OpsTr(QT_TRANSLATE_NOOP("WallOperateForm", "No more decoding card video walls allowed.")));
        return false;
    }
    WallConfigDlg dlg(nWallType, nullptr, -1, pParent);
    if (dlg.exec() != QDialog::Accepted)
        return false;
    oAdded = dlg.m_oWallInfo;
    return true;
}

void EditWall(QWidget* pParent, const CVideoWallInfo& oWall, WallScene* pScene)
{
    const QString ask = OpsTr(QT_TRANSLATE_NOOP("WallOperateForm", "When the video wall is modified, all current settings of the "
                                                                   "video wall will be lost. Click OK to continue, or click "
                                                                   "Cancel to return."));
    // Any answer other than 1 ends here, before the dialog is created.
    if (MyMessagBox::ShowMessage(MSGBOX_OK_CANCEL, ask, QString(), QString()) != 1)
        return;
    WallConfigDlg dlg(oWall.nWallType, pScene, oWall.lWallId, pParent);
    dlg.exec();
}

bool DeleteWall(WALL_ID lWallId)
{
    CServiceManager* svc = Svc();
    // The delete call takes a list, so the single id travels as a one-item batch, which also feeds
    // the result pop-up.
    std::list<CBatchTaskResult> items(1);
    items.front().lId = lWallId;
    const int rc = svc ? svc->VideoWallDelWall(items) : kSvcMissing;
    if (rc != 0) {
        ShowSvcError(rc);
        return false;
    }
    PopInfo::GetInstance()->ShowBatchResult(items, false);
    return true;
}

bool SpliceScreens(QWidget* pParent, WallScene* pScene)
{
    if (!pScene)
        return false;
    const CVideoWallScene scene = pScene->GetCurScene();
    WallSplitDlg dlg(scene, 1, pParent);
    if (dlg.exec() != QDialog::Accepted)
        return false;
    // The dialog was given a local copy of the scene, so the scene object is refreshed once the
    // splice is accepted.
    pScene->RefreshCurScene();
    return true;
}

} // namespace WallConfigOps
