/*
 * Creates the actions for a video window's menu, groups those that exclude one another, and
 * deletes them all in a fixed order. Plain actions become children of the manager, while those
 * made by Choice have no parent and are deleted by name in the destructor. The groups do not own
 * their members, so deleting a group leaves its actions alive for the later steps.
 */
#include "actionmanager.h"

#include "widgets/custommenu.h"

#include <QtWidgets/QAction>
#include <QtWidgets/QActionGroup>

namespace {
// The parent takes ownership, which is how the destructor later finds these actions among its
// direct children.
QAction* Plain(QObject* parent, const QString& strText, bool bCheckable = false)
{
    auto* pAct = new QAction(strText, parent);
    pAct->setCheckable(bCheckable);
    return pAct;
}
// Makes a checkable entry with no parent, so whoever calls this must also arrange its deletion.
QAction* Choice(const QString& strText)
{
    auto* pAct = new CustomAction(strText, nullptr);
    pAct->setText(strText); // the widget shows it; the text names the entry
    pAct->setCheckable(true);
    return pAct;
}
} // namespace

ActionManager::ActionManager(QObject* parent) : QObject(parent)
{
    pActScale = Choice(tr("Scale"));
    pActStretch = Choice(tr("Stretch"));
    pActDisplayRatio = Plain(this, tr("Display Ratio"));
    pActMaximize = Plain(this, tr("Maximize"));
    pActFullScreen = Plain(this, tr("Full Screen"));
    pActSnapshot = Plain(this, tr("Snapshot"));
    pActContinuousSnap = Plain(this, tr("Continuous Snapshot"));
    pActSnapshotAll = Plain(this, tr("Snapshot All"));
    pActLocalRecord = Plain(this, tr("Start Local Recording"));
    pActCentralRecord = Plain(this, tr("Start Central Recording"));
    pActPtz = Plain(this, tr("PTZ Control"));
    pActFisheye = Plain(this, tr("Fisheye Control"));
    pActTracking = Plain(this, tr("Enable Tracking Mode"));
    pActDigitalZoom = Plain(this, tr("Enable Digital Zoom"));
    pActSysConfig = Plain(this, tr("System Configuration"));
    pActClose = Plain(this, tr("Close"));
    pActCloseAll = Plain(this, tr("Close All"));
    pActStartClip = Plain(this, tr("Start Clipping"));
    pActStopClip = Plain(this, tr("Stop Clipping"));
    pActDownload = Plain(this, tr("Download"));
    pActCameraInfo = Plain(this, tr("Camera Info"));
    pActInstantPlayback = Plain(this, tr("Start Instant Playback"));
    pActIntercom = Plain(this, tr("Start Two-way Audio"));
    pActAlarmOut = Plain(this, tr("Alarm Output Control"));
    pActStreamType = Plain(this, tr("Stream Type"));
    pActMainStream = Choice(tr("Main"));
    pActSubStream = Choice(tr("Sub"));
    pActThirdStream = Choice(tr("Third"));
    pActVideoSettings = Plain(this, tr("Video Settings"));
    pActPlayLocal = Plain(this, tr("Play Local Recording"));
    pActManualAlarm = Plain(this, tr("Manual Alarm"));
    pActWindowInfo = Plain(this, tr("Window Info"));
    pActAudio = Plain(this, tr("Turn Audio On"));
    pActBoxDome = Plain(this, tr("Box-Dome Linkage"));
    pActAutoTrack = Plain(this, tr("Auto-Track"), true);
    pActTrack = Plain(this, tr("Track"), true);
    pActDragZoom = Plain(this, tr("Drag to Zoom"), true);
    pActLink = Plain(this, tr("Link"), true);
    pActOpenDoor = Plain(this, tr("Open Door"));
    pActPlayToWall = Plain(this, tr("Play To Video Wall"));

    // A QActionGroup is exclusive by default: checking pActSubStream unchecks pActMainStream
    // without any code here.
    pStreamGroup = new QActionGroup(this);
    pStreamGroup->addAction(pActMainStream);
    pStreamGroup->addAction(pActSubStream);
    pStreamGroup->addAction(pActThirdStream);
    pRatioGroup = new QActionGroup(this);
    pRatioGroup->addAction(pActScale);
    pRatioGroup->addAction(pActStretch);
    // Exclusive as well. Once one of these four is checked, clicking it again does not uncheck it;
    // that takes a change to the group or to the action from code.
    pLinkGroup = new QActionGroup(this);
    pLinkGroup->addAction(pActAutoTrack);
    pLinkGroup->addAction(pActTrack);
    pLinkGroup->addAction(pActDragZoom);
    pLinkGroup->addAction(pActLink);
}

ActionManager::~ActionManager()
{
    // Groups first: a group removes its actions from itself as they go.
    delete pStreamGroup;
    delete pRatioGroup;
    delete pLinkGroup;
    // The five results of Choice. A further action made that way has to be added to this list,
    // because the child search below cannot find it.
    const QList<QAction*> listOwned = {pActScale, pActStretch, pActMainStream, pActSubStream, pActThirdStream};
    for (QAction* pAct : listOwned)
        delete pAct;
    // Deletes the actions made by Plain. Each one leaves its parent's child list as it is
    // destroyed, so the QObject destructor does not meet it again.
    qDeleteAll(findChildren<QAction*>(QString(), Qt::FindDirectChildrenOnly));
}
