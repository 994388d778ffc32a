#pragma once
// Audio / video: recordings, tags, locks, snapshots, play status, downloads,
// intercom and people counting.

#include "Common.h"
#include <list>
#include <map>
#include <string>

// One recording segment. Consecutive segments with the same group number play
// as one continuous window.
class CORVANE_SVC_EXPORT CRecordBean
{
public:
    CHN_ID lChnId = 0;
    N_TIME_T nBeginTime = 0; // device time unless the source is 8 (local)
    N_TIME_T nEndTime = 0;
    int nRecordSrc = 0;  // RECORD_SRC_E
    int nRecordType = 0; // tagRecordType
    int nGroupNo = 0;

    // Back to the constructed state: no recording equals it any more.
    void InitRecordBean() { *this = CRecordBean(); }
    bool IsInRange(int nTime) const { return nTime >= nBeginTime && nTime <= nEndTime; }

    bool operator==(const CRecordBean& o) const
    {
        return lChnId == o.lChnId && nBeginTime == o.nBeginTime && nEndTime == o.nEndTime
               && nRecordSrc == o.nRecordSrc && nRecordType == o.nRecordType && nGroupNo == o.nGroupNo;
    }
    bool operator!=(const CRecordBean& o) const { return !(*this == o); }
};

typedef std::list<CRecordBean> RECORD_LIST;

// A tag on a channel's recordings.
class CORVANE_SVC_EXPORT CPlaybackTagInfo
{
public:
    CHN_ID lChnId = 0;
    std::string strTagId;
    N_TIME_T nTagTime = 0;
    std::string strTagName;
    int nReserved = 0;

    bool operator==(const CPlaybackTagInfo& o) const
    {
        return lChnId == o.lChnId && strTagId == o.strTagId && nTagTime == o.nTagTime && strTagName == o.strTagName
               && nReserved == o.nReserved;
    }
};

// A locked span of a channel's recordings.
class CORVANE_SVC_EXPORT CPlaybackLockInfo
{
public:
    CHN_ID lChnId = 0;
    int nRecordSrc = 0;
    std::string strLockId; // empty for a lock not stored yet
    N_TIME_T nBeginTime = 0;
    N_TIME_T nEndTime = 0;
    std::string strRemarks;
    int nPlayStatus = 0;

    bool operator==(const CPlaybackLockInfo& o) const
    {
        return lChnId == o.lChnId && nRecordSrc == o.nRecordSrc && strLockId == o.strLockId
               && nBeginTime == o.nBeginTime && nEndTime == o.nEndTime && strRemarks == o.strRemarks
               && nPlayStatus == o.nPlayStatus;
    }
    bool operator!=(const CPlaybackLockInfo& o) const { return !(*this == o); }
};

// A snapshot taken on a channel. The two id parts give the channel id
// (low and high 32 bits).
class CORVANE_SVC_EXPORT CSnapBean
{
public:
    int nChnIdLow = 0;
    long long lChnIdHigh = 0; // only its low 32 bits count
    N_TIME_T nTime = 0;
    std::string strPicPath;

    CHN_ID ChnId() const
    {
        return (static_cast<CHN_ID>(static_cast<unsigned int>(lChnIdHigh)) << 32) | static_cast<unsigned int>(nChnIdLow);
    }
    bool operator==(const CSnapBean& o) const
    {
        return nChnIdLow == o.nChnIdLow && lChnIdHigh == o.lChnIdHigh && nTime == o.nTime && strPicPath == o.strPicPath;
    }
    bool operator!=(const CSnapBean& o) const { return !(*this == o); }
};

typedef std::list<CPlaybackTagInfo> RECORDTAG_LIST;
typedef std::list<CPlaybackLockInfo> RECORDLOCK_LIST;
typedef std::list<CSnapBean> SNAP_LIST;

// Month-status request: which days of a month have recordings.
class CORVANE_SVC_EXPORT CRecMonthInfo
{
public:
    std::list<CHN_ID> listChnId;
    int nRecordSrc = 0;
    int nYear = 0;
    int nMonth = 0; // 1..12
    int nRecordType = 21;
};

// Month-status result: one word per day (index 1..31): 1 recordings, 2 other, 0 none.
class CORVANE_SVC_EXPORT CRecMonthResult
{
public:
    int nResult = 0;
    int nDayStatus[32] = {};
    std::list<CHN_ID> listChnId;
    int nRecordSrc = 0;
    int nYear = 0;
    int nMonth = 0;
    int nRecordType = 21;
};

// A recording search of several channels.
class CORVANE_SVC_EXPORT CSearchRecordInfo
{
public:
    std::list<CHN_ID> listChnId;
    int nRecordSrc = 0;
    int nRecordType = 21;
    N_TIME_T nBeginTime = 0;
    N_TIME_T nEndTime = 0;
};

// What a video window plays.
class CORVANE_SVC_EXPORT CPlayStatusBean
{
public:
    int nPlayType = 0; // VIDEO_PLAY_TYPE_E: 0 idle, 2 live, 4 recording, 5 local file
    int bPlaying = 0;  // video is actually shown
    int bPaused = 0;
    CHN_ID lChnId = 0;
    int nSpeed = 3; // PLAYBACK_SPEED_E
    int bSmart = 0;
    std::string strDevCode; // the source device's key
    int nStream = 0;
    int bLocalRecord = 0;
    int bCentralRecord = 0;
    int nVideoAreaStatus = 0; // tagVideoAreaStatus
    int nRecordSrc = 0;
    int nReserved = 0;
    int bIntercom = 0;       // two-way audio runs through this window
    int bVcaDrawn = 0;       // the VCA rules are drawn
    int bAudio = 0;          // listening audio of this window is on
    int nRenderScale = 1;    // 1 keeps the aspect ratio, 0 stretches
    N_TIME_T nBeginTime = 0; // range played back (device time)
    N_TIME_T nEndTime = 0;
};

// Playback request of a window.
class CORVANE_SVC_EXPORT CVideoRecordParam
{
public:
    int nGroupNo = 0;
    CHN_ID lChnId = 0;
    N_TIME_T nWndBeginTime = 0; // the span the library may play (device time)
    N_TIME_T nWndEndTime = 0;
    N_TIME_T nStartTime = 0;
    int nRecordSrc = 0; // RECORD_SRC_E
    int nRecordType = 21;
    int bSmart = 0;
    int nSpeed = 3; // PLAYBACK_SPEED_E
    RECORD_LIST listRecord;
    // A preview the client prepares on its own account (the timeline's
    // zoom): played like any other, but no entry of the operation log.
    int bPreview = 0;
};

// Statistics of the stream a window plays.
class CORVANE_SVC_EXPORT CStreamStatBean
{
public:
    unsigned int nBitRate = 0; // bit/s
    unsigned int nFrameRate = 0;
    int nLostPacketRate = 0; // hundredths of a percent; < 0 unknown
    unsigned int nWidth = 0;
    unsigned int nHeight = 0;
};

// Latest decoded frame for self-painted surfaces (planar YUV 4:2:0).
class CORVANE_SVC_EXPORT CVideoData
{
public:
    int nFrame = 0; // non-zero when a frame was delivered
    int nWidth = 0;
    int nHeight = 0;
    QByteArray baY;
    QByteArray baU;
    QByteArray baV;
};

// Base of background-task records.
class CORVANE_SVC_EXPORT CBatchTaskInfoBean
{
public:
    virtual ~CBatchTaskInfoBean() {}

    int nTaskId = 0;
    int nProgress = 0; // percent
    int nState = 3;    // 0 running, 1 done, 2 stopped, 3 waiting, 4 no recording, 5 failed (nReserved1: the code)
    int nReserved1 = 0;
    long long lReserved2 = 0;
};

// A download of an earlier run (the client ended or was killed while it was
// waiting or running), reported to the new session as stopped.
const int DOWNLOAD_TASK_TAKEN_BACK = 1;
// A download of an earlier session of its user, listed again when the user
// logs in (or a task window attaches): not new, and nothing happened to it.
const int DOWNLOAD_TASK_LISTED_AGAIN = 2;

// One recording download (payload of event 72, kind 1).
class CORVANE_SVC_EXPORT CDownloadTaskBean : public CBatchTaskInfoBean
{
public:
    void* hDownload = nullptr; // for AvGetRecordDownloadSpeed
    long long lReserved3 = 0;
    long long lReserved4 = 0;
    CHN_ID lChnId = 0;
    long long lReserved5 = 0;
    int nReserved6 = 0;
    N_TIME_T nStartTime = 0;
    N_TIME_T nEndTime = 0;
    int nResetField1 = 0;
    int nReserved7 = 0;
    int nResetField2 = 0;
    QString strFolder;
    QString strFileName;
    int nReserved8 = 0; // DOWNLOAD_TASK_TAKEN_BACK, DOWNLOAD_TASK_LISTED_AGAIN: reported again, not new
    RECORD_LIST listRecord;
    long long lUserId = 0; // the user who asked for it: only that user's session hears of it or acts on it
    int nReserved10 = 0;
};

// Result of one device of a schedule copy (payload of event 72, kind 3).
class CORVANE_SVC_EXPORT CNewSubRecplanBean
{
public:
    int nBatchId = 0;
    DEV_ID lDevId = 0;
    int nResult = 0;
};

// Intercom and broadcast state, pushed to voice observers.
class CORVANE_SVC_EXPORT CVoiceStateInfo
{
public:
    long long hTalkWnd = 0; // non-zero: the talk belongs to a window
    CHN_ID lTalkChnId = -1;
    long long hTalk = 0;                         // non-zero while two-way audio runs
    long long hBroadcast = 0;                    // non-zero while a broadcast runs
    std::list<CBatchTaskResult> lstBroadcastChn; // channels and their results
    long long hSoundPlay = 0;
    CHN_ID lSoundChnId = -1;
    int nTalkMic = 0;
    int nTalkSpeaker = 0;
    int nBroadcastMic = 0;
    int nBroadcastSpeaker = 0;
    int nBroadcastVoice = -1;
    int nMicVolume = 100;
    int nSpeakerVolume = 100;
    long long hSoundWnd = 0;
    // The sound card: -1 not wanted, 0 wanted but there is no device, 1 in use.
    int nAudioOutput = -1;
    int nAudioInput = -1;
};

class CORVANE_SVC_EXPORT CVoiceOpenState
{
public:
    int nState = 0;
    CHN_ID nChnId = -1;
};

// People-counting search condition.
class CORVANE_SVC_EXPORT CTrafficStatisticsCond
{
public:
    std::list<CHN_ID> lstChnId;
    int nStatType = 3;    // the client sends 2
    int nReportType = 4;  // 0 minute, 1 hour, 2 day, 3 month
    N_TIME_T tStart = -1; // first second counted
    N_TIME_T tEnd = -1;   // first second no longer counted
    int nSearchMode = 0;  // 1 report, 0 real time
};

// One channel's people count.
class CORVANE_SVC_EXPORT CTrafficStatisticsData
{
public:
    CHN_ID lChnId = 0;
    std::string strChnName;
    unsigned int nCount = 0; // filled time units, at most 60
    int nResult = 0;         // 1 = counted
    unsigned int arrEnter[60] = {};
    unsigned int arrLeft[60] = {};
};

class CORVANE_SVC_EXPORT CPassengerRealData
{
public:
    unsigned int ulTotalEnter = 0;
    unsigned int ulTotalLeft = 0;
    unsigned int ulRemainPass = 0;
    std::string strTime;
};

class CORVANE_SVC_EXPORT CPassengerInfo
{
public:
    std::string strChnName;
    std::string strTime;
    std::string strEnter;
    std::string strLeft;
    std::string strResult;
};

// Behaviour (intrusion / cross-line) search.
class CORVANE_SVC_EXPORT CBehaviorStartCond
{
public:
    int nChnCount = 0;
    std::list<CHN_ID> listChnId;
    unsigned int nStartTime = 0;
    unsigned int nEndTime = 0;
};

class CORVANE_SVC_EXPORT CBehaviorSearchInfo
{
public:
    unsigned int nSearchId = 0;
    int nCount = 0;
    int nStartIndex = 0;
};

class CORVANE_SVC_EXPORT CBehaviorSearchItem
{
public:
    CHN_ID nChnId = 0; // a full id: channel ids need 64 bits
    unsigned int nAlarmTime = 0;
    CPicFile oPic;
};

class CORVANE_SVC_EXPORT CBehaviorSearchResult
{
public:
    int nTotal = 0;
    std::list<CBehaviorSearchItem> listItem;
};

// A behaviour record as the page keeps it.
class CORVANE_SVC_EXPORT CBehaviorBean
{
public:
    CHN_ID lChnId = 0;
    std::string strDevName;
    std::string strChnName;
    std::string strAlarmTime;
    int nAlarmType = 0;
    CPicFile oPic;
};
