#pragma once
// Video walls: walls, capabilities, scenes, windows, panes, LED windows,
// window sequences, audio outputs and screen power.
//
// Wall coordinates: each screen is 10080 x 10080 units; rectangles are left,
// top, right, bottom with right and bottom inclusive. Screen numbers are
// row x columns + column + 1.

#include "Common.h"
#include <QtCore/QRect>
#include <list>
#include <map>
#include <string>

// The decoder output that drives one screen.
class CORVANE_SVC_EXPORT CVideoWallBindInfo
{
public:
    CHN_ID lOutputId = 0;
    long long lReserved = 0;

    bool operator==(const CVideoWallBindInfo& o) const { return lOutputId == o.lOutputId && lReserved == o.lReserved; }
};

// One video wall.
class CORVANE_SVC_EXPORT CVideoWallInfo
{
public:
    WALL_ID lWallId = -1; // -1 = not stored yet; VideoWallAddWall writes the id
    int nWallType = 0;    // tagVideoWallType: 0 decoder, 1 JN controller, 2 decoding card
    DEV_ID lDevId = 0;    // decoder / controller / card-carrying device
    long long lReserved1 = 0;
    int nReserved2 = 0;
    std::string strName;
    int nColumns = 0;
    int nRows = 0;
    int nResolution = 27;                            // output resolution code of every screen; 27 = not set
    int nWallNo = 0;                                 // shown as "NO.%1 %2" when not 0
    std::map<long long, CVideoWallBindInfo> mapBind; // screen number -> decoder output
    std::map<long long, int> mapScreenResolution;    // screens whose resolution differs
    int bCustomSize = 0;                             // "Small Pixel Pitch LED": the four sizes below apply
    int nStdScreenWidth = 0;
    int nStdScreenHeight = 0;
    int nLastColumnWidth = 0;
    int nLastRowHeight = 0;
};

// What a wall's controller or decoder can do.
class CORVANE_SVC_EXPORT CADUCapability
{
public:
    int nMaxWall = 0;
    int nMaxScene = 0;
    int nMaxRow = 0;
    int nMaxColumn = 0;
    int nReserved1 = 0;
    int nMaxWnd = 0;
    int nReserved2 = 0;
    int nReserved3 = 0;
    int nMinWndWidth = 0; // pixels
    int nMinWndHeight = 0;
    int nReserved4[5] = {0, 0, 0, 0, 0};
    int nMaxLed = 0; // 0 = no LED windows
    int nMaxScrollLed = 0;
    int nMaxTextLines = 0;
    int nMaxScrollTextLen = 0; // bytes
    int nMaxLedFontSize = -1;  // -1 = not reported (use the size table)
    int nLedSpacing = -1;      // -1 = by table
    int nMaxStaticTextLen = 0; // bytes, used when a maximum font size is reported
    int nReserved5[9] = {0, 0, 0, 0, 0, 0, 0, 0, 0};
    int nCustomSizeSupport = 0;
    int nOverlapSupport = 0;       // windows may overlap
    int nSplitMode = 0;            // 0 no split layouts, 1 within one screen, else always
    int nLayerSupport = 0;         // windows placed freely in layers
    int nOpenWndMode = 0;          // 0 none, 1 within screens, 2 across screens, 3 anywhere
    int nResolution = 27;          // current output resolution; 27 = any
    std::list<int> listLayout;     // tagVideoLayout values a window may be split into
    std::list<int> listResolution; // resolution codes the device can output
    std::list<std::pair<long long, std::list<int>>> listResolutionEntry;
    long long lReserved6 = 0;
    int nReserved7 = 0;
    int nWndManage = 0;          // windows offer the alarming-window and window-information entries
    char cClientOperate = 0;     // walls the operator picks from (task editor, play to wall)
    bool bDecodeSupport = false; // the wall can decode streams
};

// The audio output of a wall window pane.
class CORVANE_SVC_EXPORT CAudioOutInfo
{
public:
    long long lReserved = 0;
    CHN_ID lAudioOutChnId = 0; // > 0: the pane outputs audio
    int nVolume = 0;
    int nMute = 0; // 0 = speaker on

    bool operator==(const CAudioOutInfo& o) const
    {
        return lReserved == o.lReserved && lAudioOutChnId == o.lAudioOutChnId && nVolume == o.nVolume && nMute == o.nMute;
    }
};

// One audio output setting of a wall.
class CORVANE_SVC_EXPORT CVideoWallAudioOut
{
public:
    WALL_ID lWallId = 0;
    int nWndId = 0;
    int nPaneNo = 0; // sub-window index
    CAudioOutInfo oAudioOut;
};

// One pane (sub-window) of a wall window.
class CORVANE_SVC_EXPORT CVideoWallSceneSubWndInfo
{
public:
    int nSubWndId = 0; // index of the pane in its window
    CHN_ID lChnId = 0; // 0 = none
    int nChnKind = 0;  // channel kind hint; 9 = encoder input
    int nStream = 0;
    int nPlayType = 0; // 0 idle, 2 live, 4 playback, 11 alarm-linked live, 12 encoder input
    int nPlayHandle = 0;
    int nState = 0; // what stops the decoding: 0 none, else the error (2019 camera offline, 2058 decoder offline)
    int nPreset = 0;
    CAudioOutInfo oAudioOut;

    bool operator==(const CVideoWallSceneSubWndInfo& o) const
    {
        return nSubWndId == o.nSubWndId && lChnId == o.lChnId && nChnKind == o.nChnKind && nStream == o.nStream
               && nPlayType == o.nPlayType && nPlayHandle == o.nPlayHandle && nState == o.nState
               && nPreset == o.nPreset && oAudioOut == o.oAudioOut;
    }
    bool operator!=(const CVideoWallSceneSubWndInfo& o) const { return !(*this == o); }
};

// One window of a scene, as the window operations take it.
class CORVANE_SVC_EXPORT CVideoWallSceneWndInfo
{
public:
    int nWndId = 0;
    int nSubKind = 0; // walls of kind 1 and 2 use sub-kind 0 only
    int nWndNo = 0;   // unique on the wall, from 1
    int bLocked = 0;
    std::string strName;
    int nLayout = 0; // VIDEO_LAYOUT_E
    int nLayer = 0;
    int nLeft = 0; // wall units, right and bottom inclusive
    int nTop = 0;
    int nRight = 0;
    int nBottom = 0;
    CHN_ID lChnId = 0; // decoder output (the device id on a JN controller wall)
    int bMaximized = 0;
    int nFullScreenState = 0;    // WALL_FULL_SCREEN_E
    int nFullScreenPane = 0;     // also the selected pane
    COMMON_ID lPatrolBindId = 0; // > 0 while a window sequence runs
    int bSeqPaused = 0;          // decoding-card walls
    long long lReserved1 = 0;
    long long lReserved2 = 0;

    QRect Area() const { return QRect(QPoint(nLeft, nTop), QPoint(nRight, nBottom)); }

    bool operator==(const CVideoWallSceneWndInfo& o) const;
};

// A window with its panes by index.
class CORVANE_SVC_EXPORT CVideoWallSceneWndBean : public CVideoWallSceneWndInfo
{
public:
    std::map<int, CVideoWallSceneSubWndInfo> mapSubWnd;

    bool operator==(const CVideoWallSceneWndBean& o) const
    {
        return CVideoWallSceneWndInfo::operator==(o) && mapSubWnd == o.mapSubWnd;
    }
    bool operator!=(const CVideoWallSceneWndBean& o) const { return !(*this == o); }
};

// Font part of an LED window.
class CORVANE_SVC_EXPORT CVideoWallFontInfo
{
public:
    int nFont = 0;             // 0 "宋体", 1 "黑体", 2 "楷体", 3 "Arial"
    int nFontSize = 0;         // 0..6 "1x".."7x", 7 auto / custom
    int nCustomSize = 0;       // pixels, with a reported maximum font size
    int nFontColor = 0xFFFFFF; // 0xRRGGBB
    int nSpacing = 0;          // 10 = automatic
    int nSpacingValue = 0;
    int nHAlign = 0; // 0 left, 1 centre, 2 right
    int nVAlign = 0; // 0 top, 1 centre, 2 bottom
    int nReserved1 = 0;
    int nReserved2 = 0;
};

// One LED text window of a scene.
class CORVANE_SVC_EXPORT CVideoWallLEDBean
{
public:
    long long lLedId = -1; // -1 = not stored yet
    int nEnable = 1;       // 1 enabled
    int nReserved = 0;     // written 0 on every save
    QRect rcArea;          // wall units
    int nBackColor = 0;    // 0xRRGGBB
    int nTransparent = 0;  // 0 transparent, 1 opaque
    CVideoWallFontInfo oFont;
    int nScrollMode = 0; // 0 static, 1 right to left, 2 left to right, 3 bottom to top, 4 top to bottom
    int nSpeed = 1;      // 1..10
    std::string strText; // lines separated by "\r"
};

// A window sequence bound to wall windows.
class CORVANE_SVC_EXPORT CPatrolSceneWndsBindInfo
{
public:
    COMMON_ID lBindId = 0;   // written by VideoWallStartPatrolToScene
    COMMON_ID lPatrolId = 0; // sequence resource
    int nInterval = 0;
    int nState = 0; // 1 playing, 2 paused
    int nWndCount = 0;
    std::list<int> listWndId;
};

// Group window of a scene (decoding-card walls).
class CORVANE_SVC_EXPORT CVideoWallSceneGroupWndBean
{
public:
    long long lGroupWndId = -1;
    int nGroupPatrol = 0;
    COMMON_ID lGroupPatrolBindId = 0;
};

// A stored scene, or an alarm-to-wall task.
class CORVANE_SVC_EXPORT CVideoWallSceneInfo
{
public:
    long long lId = 0; // scene or task id
    WALL_ID lWallId = 0;
    std::string strName;
    std::string strRemarks;
    int nPlaying = 0; // the scene plays on the wall
    int nSceneNo = 0; // shown as "%1 %2" when not 0
    long long lReserved = 0;
};

// The current scene of a wall, or an alarm-to-wall task with its windows.
class CORVANE_SVC_EXPORT CVideoWallScene
{
public:
    long long lTaskId = 0;
    WALL_ID lWallId = -1;
    std::string strName;
    std::string strRemarks;
    CVideoWallSceneGroupWndBean oGroupWnd;
    int nBindCount = 0;
    std::list<CPatrolSceneWndsBindInfo> listPatrolBind;
    std::list<CVideoWallLEDBean> listLed;
    std::list<CVideoWallSceneWndBean> listWnd;
};

// Request to play a channel in a pane.
class CORVANE_SVC_EXPORT CVideoWallLiveParam
{
public:
    WALL_ID lWallId = 0;
    int nWndId = 0;
    int nSubWndId = 0;
    CHN_ID lChnId = 0;
    int nStream = 0; // 0 main, 1 sub, 2 third
    std::string strText1;
    std::string strText2;
    std::string strText3;
    long long lPlayHandle = 0; // out
    int nPlayType = 2;         // 2 live, 11 alarm-linked live, 12 encoder input
    int nChnKind = 0;
};

// Request to play a recording in a pane.
class CORVANE_SVC_EXPORT CVideoWallPlaybackParam
{
public:
    WALL_ID lWallId = 0;
    int nWndId = 0;
    int nSubWndId = 0;
    CHN_ID lChnId = 0;
    N_TIME_T nStartTime = 0;
    N_TIME_T nEndTime = 0;
    int nSpeed = 3;
    int nRecordType = 21;
    int nRecordSrc = 2;  // RECORD_SRC_E
    int nPlayHandle = 0; // out
};

// Request to stop a pane (or a window's sequence).
class CORVANE_SVC_EXPORT CVideoWallStopParam
{
public:
    WALL_ID lWallId = 0;
    int nWndId = 0;
    int nSubWndId = 0;
    int nSequence = 0; // non-zero stops the window's sequence display
};

// Decoding figures of one pane; -1 in a number = not reported.
class CORVANE_SVC_EXPORT CVideoWallWndDeCodeInfo
{
public:
    int nWndId = -1;
    int nSubWndId = -1;
    int nTaskId = -1;
    int nSourcePort = -1;
    std::string strEncodeDevice;
    std::string strStreamSource;
    std::string strEncodeChannel;
    std::string strDecodeDevice;
    std::string strAudioFormat;
    std::string strVideoFormat;
    std::string strStreamType;
    int nFrameRate = -1;
    int nWidth = -1;
    int nHeight = -1;
    int nStreamStatus = -1;        // 0 none, 1 established, 2 establishing, 3 re-establishing, 4 failed, 5 no capacity
    float fPacketLossRate = -1.0f; // percent
    std::string strTransProtocol;
    int nDestPort = -1;
};

// Screen control settings of a wall.
class CORVANE_SVC_EXPORT CVideoWallScreenCtrlInfo
{
public:
    int nReserved1 = 0;
    int nProtocol = 0; // 0 "UA", 1 "UA-A", 2 "MODBUS"
    long long lReserved2 = 0;
    std::string strText1;
    std::string strText2;
    std::string strText3;
    int nReserved3 = 0;
    unsigned int nComPort = 0; // CVideoWallComCfgInfo::nPortId
};

// One serial port of a controller device.
class CORVANE_SVC_EXPORT CVideoWallComCfgInfo
{
public:
    int nReserved = 0;
    unsigned int nPortId = 0;
    std::string strName;
};

// Automatic screen switching of a wall.
class CORVANE_SVC_EXPORT CVideoWallTimingSwitchInfo
{
public:
    int nSwitchOn = 0;
    int nSwitchOff = 0;
    std::string strOnTime; // "hh:mm:ss"
    std::string strOffTime;
};

// Delayed screen switch-off.
class CORVANE_SVC_EXPORT CVideoWallDelaySwitchInfo
{
public:
    int nSwitchType = 1; // tagScreenSwitchType: 1 off
    int nDelayMinutes = 0;
};

// Items of the wall change events 48 (windows) and 49 (LED windows): (item id,
// wall id), a wall id of 0 standing for every wall. The list is the
// service's; an observer copies what it needs during the callback.
typedef std::list<std::pair<long long, WALL_ID>> VideoWallChangeList;

// State of a wall window taken over by an alarm (kept by the client in its ini file).
class CORVANE_SVC_EXPORT CHVWndIniInfo
{
public:
    WALL_ID TVWallId = 0;
    long long WndId = 0;
    int PaneLayout = 0; // VIDEO_LAYOUT_E
};
