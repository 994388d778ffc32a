/*
 * Holds one wall with its capability and canvas, and carries out the scene commands for it.
 * Loading a wall stores the record and limits, hands both to the canvas and only then refreshes
 * the scene. The commands ask the user where needed, call the service with the stored wall id and
 * show any error code; they update no scene list themselves.
 */
#include "wall/operate/wallvideowall.h"

#include "widgets/pop_info.h"
#include "core/notice.h"
#include "core/svc.h"
#include "framework/mymessagbox.h"
#include "live/viewsavedlg.h"
#include "wall/canvas/wall_scene.h"
#include "wall/plans/wallsceneedit.h"

#include "SvcResult.h"

#include <QtWidgets/QVBoxLayout>

namespace {

// 0 passes; any other code is said.
bool SceneCallDone(int nCode)
{
    if (nCode != 0)
        ShowSvcError(nCode);
    return nCode == 0;
}

} // namespace

WallVideoWall::WallVideoWall(int nOperateMode, const CVideoWallInfo& oWall, bool bLive, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("WallVideoWall"));
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    // Created without a parent; addWidget below makes it a child of this widget, which then
    // deletes it. It must exist before GetWallCap, which uses it at once.
    m_pCanvas = new WallScene(bLive, nullptr);
    m_pCanvas->SetOperateMode(nOperateMode);
    GetWallCap(oWall);
    layout->addWidget(m_pCanvas);
}

WallVideoWall::~WallVideoWall() = default;

void WallVideoWall::GetWallCap(const CVideoWallInfo& oWall)
{
    CADUCapability cap;
    CVideoWallInfo wall = oWall;
    CServiceManager* svc = Svc();
    const int rc = svc ? svc->VideoWallGetCap(wall, cap) : kSvcMissing;
    m_oWall = oWall;
    m_oCap = cap;
    // The canvas gets the wall even when the capability could not be read, so it is tied to the
    // right wall before being marked unread.
    m_pCanvas->SetWall(m_oWall, m_oCap);
    // Without its limits the canvas would refuse or allow windows at random.
    if (ShowSvcFailure(rc)) {
        m_pCanvas->MarkUnread();
        return;
    }
    m_pCanvas->RefreshCurScene();
}

// In place, under a new name, or over the scene that has that name.
void WallVideoWall::OnSaveScene()
{
    CServiceManager* svc = Svc();
    if (!svc || m_pCanvas->RefusedUnread())
        return;
    // Saving in place needs the current scene's record: unread, the save
    // would go to a scene nobody chose.
    CVideoWallSceneInfo current;
    if (!SceneCallDone(svc->VideoWallGetCurSceneInfo(m_oWall.lWallId, current)))
        return;
    ViewSaveDlg dlg(this);
    dlg.setWindowTitle(tr("Save Scene"));
    dlg.SetCurrentView(current.lId, QString::fromUtf8(current.strName.c_str()));
    if (dlg.exec() != QDialog::Accepted)
        return;
    // The target is the current scene unless the dialog gives a new name. With a name that scene 7
    // already has, a yes makes the target 7; with an unused name it stays -1 and a scene is added
    // first.
    long long target = current.lId;
    QString name;
    if (dlg.GetNewName(name)) {
        const std::string utf8 = name.toUtf8().toStdString();
        std::list<CVideoWallSceneInfo> scenes;
        if (!SceneCallDone(svc->VideoWallGetSceneList(m_oWall.lWallId, scenes)))
            return;
        target = -1;
        for (const CVideoWallSceneInfo& scene : scenes)
            if (scene.strName == utf8) {
                // An answer other than 1 ends the whole command, with nothing added or saved.
                if (MyMessagBox::ShowMessage(MSGBOX_YES_NO, tr("This scene name is already in use. Overwrite the scene?"), QString(), QString()) != 1)
                    return;
                target = scene.lId;
                break;
            }
        if (target == -1) {
            CVideoWallSceneInfo added;
            added.lWallId = m_oWall.lWallId;
            added.strName = utf8;
            if (!SceneCallDone(svc->VideoWallAddScene(m_oWall.lWallId, added)))
                return;
            // The service writes the new scene's id into the record passed to it, and the save
            // below needs that id.
            target = added.lId;
        }
    }
    SceneCallDone(svc->VideoWallSaveScene(m_oWall.lWallId, target));
}

void WallVideoWall::OnAddScene(COMMON_ID nCount)
{
    // The limit is checked before the dialog opens: with a maximum of 16, a count of 15 goes on
    // and 16 is refused.
    if (nCount >= m_oCap.nMaxScene) {
        ShowNotice(MSG_KIND_INFO, tr("No more scenes allowed."));
        return;
    }
    WallSceneEdit dlg(this);
    if (dlg.exec() != QDialog::Accepted)
        return;
    CVideoWallSceneInfo scene;
    scene.lWallId = m_oWall.lWallId;
    scene.strName = dlg.GetName().toUtf8().toStdString();
    CServiceManager* svc = Svc();
    SceneCallDone(svc ? svc->VideoWallAddScene(m_oWall.lWallId, scene) : kSvcMissing);
}

void WallVideoWall::OnEditScene(COMMON_ID lSceneId)
{
    CServiceManager* svc = Svc();
    if (!svc)
        return;
    // The full record is read first so that only its name changes before it is sent back.
    CVideoWallSceneInfo scene;
    if (!SceneCallDone(svc->VideoWallGetSceneInfo(m_oWall.lWallId, lSceneId, scene)))
        return;
    WallSceneEdit dlg(this);
    dlg.SetName(QString::fromUtf8(scene.strName.c_str()));
    if (dlg.exec() != QDialog::Accepted)
        return;
    scene.strName = dlg.GetName().toUtf8().toStdString();
    SceneCallDone(svc->VideoWallEditSceneName(m_oWall.lWallId, scene));
}

void WallVideoWall::OnDelScene(COMMON_ID lSceneId)
{
    // The service deletes in batches, so the single scene goes in as a list of one.
    std::list<CBatchTaskResult> items{CBatchTaskResult(lSceneId, 0)};
    CServiceManager* svc = Svc();
    SceneCallDone(svc ? svc->VideoWallDelScene(m_oWall.lWallId, items) : kSvcMissing);
}
