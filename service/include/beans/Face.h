#pragma once
// Face libraries, members, monitoring tasks and face records (also the person
// libraries and pass-through records of face access control).

#include "Common.h"
#include <QtCore/QList>
#include <QtCore/QString>
#include <list>
#include <map>
#include <string>

// One face (person) of a face library or of an access-control person library.
// The access pages name the same members nIndex, llFaceId, llLibId, strNo,
// strICCardNo, picFile and mapCustomAttr.
class CORVANE_SVC_EXPORT CFaceInfo
{
public:
    long long lIndex = 0;  // number within one batch; echoed in CBatchTaskResult::lIndex
    long long lFaceId = 0; // 0 (or less) = not stored yet
    COMMON_ID lLibId = 0;  // library the face was read from
    QString strPersonCode; // the "No." of an access-control person
    std::string strName;
    int nGender = 0;         // 0 unidentified, 1 male, 2 female
    std::string strBirthday; // "yyyy-MM-dd"
    std::string strNationality;
    std::string strProvince;
    std::string strCity;
    int nIdType = 0; // 0 ID card, 1 IC card, 2 passport, 3 driver's licence, 99 other
    std::string strIdNo;
    std::string strICCard;
    CPicFile oPic; // the face photo
    QString strRemarks;
    std::map<long long, std::string> mapProperty; // custom attribute slot 1..5 -> value
    int nStatus = 0;                              // 1 = used by a face monitoring task
    std::list<long long> listLibId;               // every library the face belongs to

    bool operator==(const CFaceInfo& o) const;
    bool operator!=(const CFaceInfo& o) const { return !(*this == o); }
};

// One face library (or access-control person library). The id's upper 32 bits
// are the id of the device holding it. The access pages say llLibId,
// strLibName, nLibType and nPersonCount.
class CORVANE_SVC_EXPORT CFaceLibInfo
{
public:
    COMMON_ID lLibId = 0; // 0 in a device's list stands for the device itself
    QString strName;
    int nType = 0;         // 3 = access-control person library
    int nCount = 0;        // members
    bool bMonitor = false; // used by a face monitoring task
};

// Face-library capacity of one device (nFreeLib is the access pages' nLibsLeft).
class CORVANE_SVC_EXPORT CFaceLibCapacity
{
public:
    int nTotalSpace = 0;
    int nUsedSpace = 0;
    int nMaxFace = 0;
    int nFreeSpace = 0;
    int nMaxLib = 0;  // libraries the device can hold
    int nFreeLib = 0; // libraries that can still be created (0: refuse, code 2100)
    std::map<int, int> mapExtra;
};

// A custom face attribute (slots 1..5).
class CORVANE_SVC_EXPORT CCustomProperty
{
public:
    long long lId = 0;
    N_BOOL bEnable = 0;
    std::string strName;
};

// Smart-analysis (face detection) status of a device.
class CORVANE_SVC_EXPORT CDevSmartStatus
{
public:
    int nEnable = 0;
    QList<int> listSmartType;  // functions to switch on: 0 face detection
    QList<int> listSmartState; // per-function states
};

// One face record: a capture, a comparison (match / not match) or a
// pass-through at a face access terminal. The access pages name the same
// members llRecordId, nTime, nRecordKind, nMaskType, strChnName, llDevId,
// nMatchResult, picScene, picFace and faceInfo; the face cards lAlarmId,
// lChnId, bIsSnapped, oBigPic and oSnapPic.
class CORVANE_SVC_EXPORT CFaceRecordLogInfo
{
public:
    long long lRecordId = 0;
    N_TIME_T nAlarmTime = 0;    // capture / pass time
    int nRecordType = 0;        // 0 match, 1 not match, 2 access person, 4 further comparison;
                                // pass records carry bits: 2 live (event 86), 8 searched
    bool bSnapshot = false;     // plain capture without comparison
    float fTemperature = 0.0f;  // Celsius, 0 = not measured
    int nMaskState = 0;         // 1 no mask, 2 mask, else unknown
    std::string strAlarmSource; // the capturing channel's name
    CHN_ID lChannelId = 0;      // capturing channel (access terminals: the device id)
    int nSimilarity = 0;        // percent
    int nVerifyResult = 0;      // 1 registered person, 2 stranger
    CPicFile oScenePic;
    CPicFile oFacePic;
    unsigned int nFaceLeft = 0; // face box in 1/10000 of the scene picture
    unsigned int nFaceTop = 0;
    unsigned int nFaceRight = 0;
    unsigned int nFaceBottom = 0;
    CFaceInfo oFaceInfo; // the member it was compared with

    bool operator==(const CFaceRecordLogInfo& o) const;
    bool operator!=(const CFaceRecordLogInfo& o) const { return !(*this == o); }
};

// A face monitoring task of a channel.
class CORVANE_SVC_EXPORT CFaceTaskInfo
{
public:
    long long lTaskId = -1;        // -1 = not stored yet
    int nStatus = 0;               // 1 in use
    std::list<long long> lstLibId; // libraries compared against, in order
    int nMonitorType = 0;          // tagMonitorType: 0 match, 1 not match, 2 all
    std::string strTaskName;       // 1..63 characters
    std::string strRemarks;
    int nThreshold = 80; // similarity percent
    N_TIME_T nStartTime = 0;
    N_TIME_T nEndTime = 0;
    std::list<long long> lstChnId;
};
