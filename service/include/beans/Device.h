#pragma once
// Devices, channels and organisations.

#include "../SvcTypes.h"
#include <list>
#include <string>

// A device. strAddress is the address the device is reached at (strIp on the
// HV pages); strDisplayAddress the address to show instead when not empty
// (strAddress on the HV pages). nDevSubType is nSubType there, strDevConfig
// strConfig on the cloud pages, strName strDevName, lDevId lId.
class CORVANE_SVC_EXPORT CDeviceBean
{
public:
    DEV_ID lDevId = 0;
    std::string strName;
    std::string strAddress; // host name or IP address
    int nPort = 0;
    std::string strUser;
    std::string strPassword; // only filled where a caller needs it
    int nDevType = 0;        // tagDeviceType: 0 encoding, 1 decoding, 8 access control
    int nDevSubType = -1;    // tagDevSubType
    int nDevCategory = 0;
    int nAddrType = 0;
    std::string strDisplayAddress;
    int nStatus = 0; // 0, 5095, 5116 online; otherwise the error code
    int nStatusDetail = 0;
    std::string strModel;
    std::string strVersion;
    std::string strDevConfig;
    std::string strDevCode;
    std::string strSerialNo;
    int nProtocol = 0;
    int nConnState = 0;
    int nChannelCount = 0;
    int nAlarmInCount = 0;
    int nAlarmOutCount = 0;
    int nFaceCapability = 0;
    int bUpdate = 0; // the device's channel list changed since last read
    // Cloud devices.
    int nCloudOnline = 0;
    int nManaged = 0;
    std::string strShareRef;
    std::string strShareTo;
    std::string strShareUsers;
    int nValidUntil = 0;
    std::string strOwner;
    std::string strRegCode;
    // Client package upgrade record (GetCheckUpgradeInfo, Download).
    std::string strPackageType;
    std::string strPackageName;
    int nUpgradeState = 0;
    int nDownloadProgress = 0;
    // Encoders of the HV family.
    int nTransport = 0;       // 0 UDP, 1 TCP
    int nOpenTransport = 0;   // transport to preselect
    int nOpenGbTransport = 0; // transport to preselect for a GB28181 device
    int nPtzSupport = 0;      // 0 not supported, 1 supported, 2 auto
    ORG_ID lOrgId = 0;        // the organisation that holds the device
    // Sub-devices of a cloud group device (36865): the device they belong
    // to (0 none) and their number on it, as the text "#n".
    DEV_ID lParentDevId = 0;
    std::string strNumberText;
    int nRefreshState = 0; // 1 while the service re-reads the device's channels

    bool operator==(const CDeviceBean& o) const;
    bool operator!=(const CDeviceBean& o) const { return !(*this == o); }
};

// Supported stream of a video channel.
class CORVANE_SVC_EXPORT CVideoStreamDetailInfo
{
public:
    int nStreamType = 0; // 0 main, 1 sub, 2 third
    int nWidth = 0;
    int nHeight = 0;
    int nFrameRate = 0;
    int nBitRate = 0; // kbit/s
    std::string strCodec;
};

// Video part of a channel record.
class CORVANE_SVC_EXPORT CVideoChannel
{
public:
    int bPtz = 0;
    int nPtzSpeed = 0;
    int bTrackRecord = 0;
    int bPassengerFlow = 0;
    int bAccessChn = 0;
    int bFisheye = 0;
    int bMultiLens = 0;
    int bAudio = 0; // audio camera (two-way audio)
    std::list<CVideoStreamDetailInfo> listStream;
};

// Audio part of a channel record (kind 5).
class CORVANE_SVC_EXPORT CAudioChannel
{
public:
    int nCamAudio = 0;     // non-zero: the audio input of a camera
    CHN_ID nVideoChn = -1; // that camera's video channel (a full id: channel ids need 64 bits)
};

// Alarm-input part of a channel record (kind 2).
class CORVANE_SVC_EXPORT CAlarmInChannel
{
public:
    int nAlarmInNo = 0;
    int nState = 0;
};

// Alarm-output part of a channel record (kind 3).
class CORVANE_SVC_EXPORT CAlarmOutChannel
{
public:
    int nAlarmOutNo = 0;
    int nModuleNo = 0;
};

// State of an alarm output. lStatusData is handed back unchanged: the output
// number in its low and the module number in its high 32 bits.
class CORVANE_SVC_EXPORT CAlarmOutChnStatus
{
public:
    virtual ~CAlarmOutChnStatus() {}

    long long lStatusData = 0;
    int nOutState = 2; // 0 triggered, 1 cleared, 2 unknown

    int OutputNo() const { return static_cast<int>(lStatusData & 0xffffffffLL); }
    int ModuleNo() const { return static_cast<int>(lStatusData >> 32); }
};

// Alarm-point part (kind 7): a partition or a zone of an alarm control panel.
class CORVANE_SVC_EXPORT CAlarmPtChannel
{
public:
    N_BOOL bPartition = 0; // non-zero partition, 0 zone
    int nPointState = 0;   // 0 armed, 1 disarmed, 2 bypassed, 3 not bypassed
};

// Door part (kind 8).
class CORVANE_SVC_EXPORT CDoorChannel
{
public:
    int nDoorState = 0; // 0 open, 1 closed
};

// Ring (intercom) part.
class CORVANE_SVC_EXPORT CRingChannel
{
public:
    int nRingState = 0;
};

// Decoder-output part (kind 1 / 12).
class CORVANE_SVC_EXPORT CDecodeChannel
{
public:
    std::list<int> listResolution; // supported resolution codes
    int nStatus = 0;
};

// Local-input part of a wall controller (kind 9).
class CORVANE_SVC_EXPORT CADUEncChannel
{
public:
    int nInterface = 0; // 0 BNC, 1 VGA, 2 HDMI, 3 DVI-D, 4 DVI-I, 5 DisplayPort, 6 SDI
};

class CORVANE_SVC_EXPORT CChannelBean
{
public:
    int nChnType = 0;  // tagChannelType, 0 = video
    CHN_ID lChnId = 0; // low 32 bits: the device id
    std::string strChnName;
    int nStatus = 0;
    DEV_ID lDevId = 0;
    std::string strDevName;
    int nChnNo = 0; // channel number on its device, from 1
    int nSecondValue = 0;
    unsigned int nRights = 0;  // rights word
    unsigned int nAbility = 0; // ability mask, 0x08 PTZ
    unsigned int nCapSet = 0;  // capability set, 0x04 download allowed
    int nFaceRecognition = 0;
    int nFaceCapture = 0;
    int nFaceLiveExcluded = 0;
    int nVehicleCap = 0;
    int nMixDetectCap = 0; // 1: delivers structured (mixed detection) records
    // Behaviour analysis the camera runs: intrusion into a zone, crossing a line.
    int nIntrusionDetect = 0;
    int nCrossLineDetect = 0;
    int bFavorite = 0;
    int bBroadcastAudio = 0; // the channel's broadcast audio is on
    CVideoChannel oVideoChn;
    CAudioChannel oAudioChn;
    CAlarmInChannel oAlarmInChn;
    CAlarmOutChannel oAlarmOutChn;
    CAlarmOutChnStatus oAlarmOutStatus;
    CAlarmPtChannel oAlarmPtChn;
    CDoorChannel oDoorChn;
    CRingChannel oRingChn;
    CDecodeChannel oDecodeChn;
    CADUEncChannel oAduEncChn;
};

class CORVANE_SVC_EXPORT COrgBean
{
public:
    ORG_ID lOrgId = 0;
    ORG_ID lParentId = 0; // 0 = top level
    int nOrgType = 0;     // 2 group, 3 favourites folder, 4 ext-channel org, 6 department
    std::string strOrgName;
    std::string strText2;
};

// A device's time zone and daylight-saving settings.
class CORVANE_SVC_EXPORT CDevTimeCfg
{
public:
    bool IsValid() const { return bValid != 0; }

    int bValid = 0;
    int nTimeZoneMinutes = 0; // offset east of UTC
    int bDst = 0;
    int nDstBiasMinutes = 0;
    int nDstBegin = 0; // seconds since 1970, UTC
    int nDstEnd = 0;
};

// A camera as device management lists it. strKey is the camera's code, the
// one recording queries take (its channel id in decimal).
class CORVANE_SVC_EXPORT CCameraInfo
{
public:
    std::string strKey;
    std::string strName;
    int nStatus = 0; // kCameraOnline or kCameraOffline
    CHN_ID lChnId = 0;

    static constexpr int kCameraOffline = 0;
    static constexpr int kCameraOnline = 1;
    bool IsOnline() const { return nStatus == kCameraOnline; }
};

// A device-management camera group.
class CORVANE_SVC_EXPORT CGroupBean
{
public:
    long long nGroupId = 0; // assigned by the service
    std::string strName;
    std::list<CCameraInfo> lstCamera;
};

// A device found on the network.
class CORVANE_SVC_EXPORT CDiscoveryBean
{
public:
    std::string strIp;
    std::string strModel;
    std::string strDevConfig;
    std::string strSerialNo;
    std::string strVersion;
    std::string strDevType; // type text as the device reports it
    int nPort = 0;
    std::string strDevCode;
    int nDevType = 0;    // tagDeviceType
    int nSubType = -1;   // tagDevSubType
    int nProtocol = 0;   // 0 ONVIF, 1 private, 2 GB28181
    bool bExist = false; // the service already holds the device

    bool operator==(const CDiscoveryBean& o) const
    {
        return strIp == o.strIp && strModel == o.strModel && strDevConfig == o.strDevConfig
               && strSerialNo == o.strSerialNo && strVersion == o.strVersion && strDevType == o.strDevType
               && nPort == o.nPort && strDevCode == o.strDevCode && nDevType == o.nDevType && nSubType == o.nSubType
               && nProtocol == o.nProtocol && bExist == o.bExist;
    }
};

// Search condition of the HV device search.
typedef struct DevSearchCond
{
    int nProtocol = 0; // 0 ONVIF, 1 private, 2 GB28181
    std::string strStartIp;
    std::string strEndIp;
    int nPort = 0;
    int nTimeoutMs = 3000;
} DEV_SEARCH_COND;

// One disk of a recorder.
class CORVANE_SVC_EXPORT CDiskInfo
{
public:
    int nDiskNo = 0;
    unsigned int nTotal = 0; // MB
    unsigned int nUsed = 0;
    int nState = 0; // 0 no disk, 3 running, 5 abnormal
};

// Disk states of a recorder; sizes in MB.
class CORVANE_SVC_EXPORT CDiskListInfo
{
public:
    int nStatus = -1; // -1 not reported, 0 no disk, 1 disk abnormal, 2 normal
    int nTotal = 0;
    int nUsed = 0;
    int nReserved = 0;
    std::list<CDiskInfo> lstDisk;
};

// SD-card figures of a camera.
class CORVANE_SVC_EXPORT CSDCardListInfo
{
public:
    int nReserved = 0;
    int nUnit = 1; // 1 MB, 0 GB
    unsigned int nTotal = 0;
    unsigned int nFree = 0;
    unsigned int nVideoUsed = 0;
    unsigned int nVideoTotal = 0;
    unsigned int nCommonSnapUsed = 0;
    unsigned int nCommonSnapTotal = 0;
    unsigned int nSmartSnapUsed = 0;
    unsigned int nSmartSnapTotal = 0;
    int nStatus = -1; // -1 not reported, 0 no card, 1 card abnormal, 2 normal
};

// Edition and feature flags of the installation.
class CORVANE_SVC_EXPORT CDeviceVerInfo
{
public:
    int nInternational = 1;
    int nCustomerService = 0;
    int nShowManual = 1;
    std::list<int> listKind;
    int nExternalAlarm = 0;
};

// Image settings of a channel (remote configuration).
class CORVANE_SVC_EXPORT CImageBean
{
public:
    int nBright = 0;
    int nSaturation = 0;
    int nContrast = 0;
    int nSharp = 0;
    int nDenoise2D = 0;
    int nDenoise3D = 0;
    int nMirror = 0; // 0 normal, 1 flip vertical, 2 flip horizontal, 3 180, 4 90 cw, 5 90 acw
};

// Client-side image adjustment of a channel (0..255, 128 = neutral).
class CORVANE_SVC_EXPORT CImageEnhanceInfo
{
public:
    int nBrightness = 128;
    int nContrast = 128;
    int nSaturation = 128;
    int nSharpness = 128;
};

// Encoding settings of a channel (all fields unsigned 32-bit).
typedef struct tagVideoStreamInfo
{
    unsigned int bEnable = 0;
    unsigned int nStreamType = 0; // 0 main, 1 sub, 2 third
    unsigned int nReserved = 0;
    unsigned int nReserved2 = 0;
    unsigned int nEncodeFmt = 1; // 0 MJPEG, 1 H.264, 2 H.265
    unsigned int nWidth = 0;
    unsigned int nHeight = 0;
    unsigned int nBitRate = 0;     // Kbps
    unsigned int nBitRateType = 0; // 0 CBR, 1 VBR
    unsigned int nFrameRate = 0;
    unsigned int nGop = 0; // 0 IP, 1 IBP, 2 IBBP, 3 I
    unsigned int nIFrameInterval = 0;
    unsigned int nQuality = 0;    // 1..9
    unsigned int nSmoothing = 0;  // 1..9
    unsigned int nSmartCodec = 0; // 0 off, 1 basic, 2 advanced
} VIDEO_STREAM_INFO;

typedef struct tagVideoStreamInfoList
{
    unsigned int nStreamNum = 0;
    tagVideoStreamInfo stStream[16];
} VIDEO_STREAM_INFO_LIST;

typedef struct tagVideoModeInfo
{
    unsigned int nMode = 0;
    unsigned int nReserved = 0;
    unsigned int nMaxFrameRate = 0; // H.264 / H.265; 0 = not given
} VIDEO_MODE_INFO;

typedef struct tagVideoResolution
{
    unsigned int nWidth = 0;
    unsigned int nHeight = 0;
    unsigned int nMaxFrameRate = 0;
    unsigned int nReserved1 = 0;
    unsigned int nReserved2 = 0;
} VIDEO_RESOLUTION;

typedef struct tagVideoStreamCap
{
    unsigned int nStreamType = 0;
    unsigned int nResolutionNum = 0;
    unsigned int nMjpegMaxFrameRate = 0; // 0 = not given
    tagVideoResolution stResolution[32];
    unsigned int nSmartCodecSupport = 0; // 0 none, 1 off only, else off / basic / advanced
} VIDEO_STREAM_CAP;

typedef struct tagVideoCapabilityInfo
{
    unsigned int nEncodeFmtNum = 0;
    unsigned int nEncodeFmt[5] = {0, 0, 0, 0, 0};
    unsigned int nGopNum = 0;
    unsigned int nGop[4] = {0, 0, 0, 0};
    unsigned int nStreamCapNum = 0;
    tagVideoStreamCap stStreamCap[16];
} VIDEO_CAPABILITY_INFO;
