#pragma once
// Devices, channels and organisations.

#include "../SvcTypes.h"
#include <list>
#include <string>

class CORVANE_SVC_EXPORT CDeviceBean
{
public:
    DEV_ID lDevId = 0;
    std::string strName;
    std::string strAddress;          // host name or IP address
    int nPort = 0;
    std::string strUser;
    std::string strPassword;         // only filled where a caller needs it
    int nDevType = 0;                // tagDeviceType: 0 encoding, 1 decoding, 8 access control
    int nDevSubType = -1;            // tagDevSubType
    int nDevCategory = 0;
    int nAddrType = 0;
    std::string strDisplayAddress;
    int nStatus = 0;                 // 0, 5095, 5116 online; otherwise the error code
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
    int bUpdate = 0;                 // the device's channel list changed since last read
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
};

// Supported stream of a video channel.
class CORVANE_SVC_EXPORT CVideoStreamDetailInfo
{
public:
    int nStreamType = 0;             // 0 main, 1 sub, 2 third
    int nWidth = 0;
    int nHeight = 0;
    int nFrameRate = 0;
    int nBitRate = 0;                // kbit/s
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
    int bAudio = 0;                  // audio camera (two-way audio)
    std::list<CVideoStreamDetailInfo> listStream;
};

class CORVANE_SVC_EXPORT CChannelBean
{
public:
    int nChnType = 0;                // tagChannelType, 0 = video
    CHN_ID lChnId = 0;               // low 32 bits: the device id
    std::string strChnName;
    int nStatus = 0;
    DEV_ID lDevId = 0;
    std::string strDevName;
    int nChnNo = 0;                  // channel number on its device, from 1
    int nSecondValue = 0;
    unsigned int nRights = 0;        // rights word
    unsigned int nAbility = 0;       // ability mask, 0x08 PTZ
    unsigned int nCapSet = 0;        // capability set, 0x04 download allowed
    int nFaceRecognition = 0;
    int nFaceCapture = 0;
    int nFaceLiveExcluded = 0;
    int nVehicleCap = 0;
    CVideoChannel oVideoChn;
};

class CORVANE_SVC_EXPORT COrgBean
{
public:
    ORG_ID lOrgId = 0;
    ORG_ID lParentId = 0;            // 0 = top level
    int nOrgType = 0;                // 2 group, 3 favourites folder, 4 ext-channel org, 6 department
    std::string strOrgName;
    std::string strText2;
};

// A device's time zone and daylight-saving settings.
class CORVANE_SVC_EXPORT CDevTimeCfg
{
public:
    bool IsValid() const { return bValid != 0; }

    int bValid = 0;
    int nTimeZoneMinutes = 0;        // offset east of UTC
    int bDst = 0;
    int nDstBiasMinutes = 0;
    int nDstBegin = 0;               // seconds since 1970, UTC
    int nDstEnd = 0;
};
