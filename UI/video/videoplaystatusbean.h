#pragma once
// The play state of one video window: the copy of the service's play status,
// the window's own view flags and what its capability word allows. Every
// change goes straight into the toolbar, status strip and central-recording
// overlay; the bean also fills the window's context menu.

#include "beans/Av.h"

#include <QtCore/QObject>

class ActionManager;
class QMenu;
class VideoPlayCtrl;
class VideoPlayStatus;
class video_playmanualstatus;

// What a window may offer, from its capability word.
struct VideoAllowedFlags
{
    bool bAllowPtz = false;
    bool bAllowZoom = false;
    bool bAllowSnap = false;
    bool bAllowLocalRec = false;
    bool bAllowClip = false;
    bool bAllowIntercom = false;
    bool bAllowAlarmOut = false;
    bool bAllowSound = false;
    bool bAllowInstantPlayback = false;
    bool bFisheye = false;
    bool bAllowCentralRec = false;
    bool bAllowVideoSettings = false;
    bool bAllowSnapAll = false;
    bool bAllowTracking = false;
    bool bAllowBoxDome = false;
    bool bAllowOpenDoor = false;
};

class VideoPlayStatusBean : public QObject
{
    Q_OBJECT
public:
    VideoPlayStatusBean(VideoPlayCtrl* pCtrl, VideoPlayStatus* pStatus, video_playmanualstatus* pManualStatus,
                        QObject* parent = nullptr);

    // Play areas: full (0-5, 7, 9-12), PTZ (full and 13), tracking (full and 15).
    static bool IsFullArea(int nAreaId);
    static bool IsPtzArea(int nAreaId);
    static bool IsTrackingArea(int nAreaId);

    void SetLocalRecord(bool bOn);
    void SetClipping(bool bOn);
    void SetLocking(bool bOn) { bLocking = bOn; }
    void SetSound(bool bOn);
    void SetIntercom(bool bOn);
    void SetCentralRecord(bool bOn);
    void SetDigitalZoom(bool bOn);
    void SetTrackingMode(bool bOn);
    void SetWallPane(int nKind, bool bHasAudio);
    void SetWallAudio(bool bMode, bool bOn);
    void ApplyCapability(unsigned int nCaps, bool bLive, int nAreaId);
    void UpdatePlayButton(bool bLive, int nPlayType);
    void SetPlayStatus(const CPlayStatusBean& oStatus, bool bLive);
    void FillContextMenu(QMenu* pMenu, ActionManager* pActions, bool bLive);

    bool bSinglePane = false;
    bool bFullScreen = false;
    bool bClipping = false;
    bool bLocking = false;
    bool bSmartSearch = false;
    bool bWallAudioOn = false;
    bool bWallAudioMode = false;
    bool bWallHasAudio = false;
    int nWallPaneKind = 0;
    int nAreaId = -1;
    CPlayStatusBean oPlayStatus;
    VideoAllowedFlags oAllowed;

private:
    VideoPlayCtrl* pCtrl;
    VideoPlayStatus* pStatus;
    video_playmanualstatus* pManualStatus;
};
