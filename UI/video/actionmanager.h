/*
 * Exposes a window's menu actions and their groups as public pointers, so that other code can
 * connect, reword and check them directly. The constructor fills every pointer, and they stay
 * valid until the manager is destroyed.
 */
#pragma once
// The context-menu actions of one video window. The window connects them once;
// the status bean picks and words them before each showing.

#include <QtCore/QObject>

class QAction;
class QActionGroup;

class ActionManager : public QObject
{
    Q_OBJECT
public:
    explicit ActionManager(QObject* parent = nullptr);
    ~ActionManager() override;

    QAction* pActScale;
    QAction* pActStretch;
    QAction* pActDisplayRatio;
    QAction* pActMaximize;
    QAction* pActFullScreen;
    QAction* pActSnapshot;
    QAction* pActContinuousSnap;
    QAction* pActSnapshotAll;
    QAction* pActLocalRecord;
    QAction* pActCentralRecord;
    QAction* pActPtz;
    QAction* pActFisheye;
    QAction* pActTracking;
    QAction* pActDigitalZoom;
    QAction* pActSysConfig;
    QAction* pActClose;
    QAction* pActCloseAll;
    QAction* pActStartClip;
    QAction* pActStopClip;
    QAction* pActDownload;
    QAction* pActCameraInfo;
    QAction* pActInstantPlayback;
    QAction* pActIntercom;
    QAction* pActAlarmOut;
    QAction* pActStreamType;
    QAction* pActMainStream;
    QAction* pActSubStream;
    QAction* pActThirdStream;
    QAction* pActVideoSettings;
    QAction* pActPlayLocal;
    QAction* pActManualAlarm;
    QAction* pActWindowInfo;
    QAction* pActAudio;
    QAction* pActBoxDome;
    // This action and the next three are checkable and share pLinkGroup, so at most one of them is
    // checked.
    QAction* pActAutoTrack;
    QAction* pActTrack;
    QAction* pActDragZoom;
    QAction* pActLink;
    QAction* pActOpenDoor;
    QAction* pActPlayToWall;

    // The groups hold the three stream types, the two picture ratios and the four linkage modes.
    // They are destroyed before their actions.
    QActionGroup* pStreamGroup;
    QActionGroup* pRatioGroup;
    QActionGroup* pLinkGroup;
};
