#pragma once
// Vehicle libraries, members, monitoring tasks and vehicle records.

#include "Common.h"
#include <QtCore/QString>
#include <list>
#include <map>
#include <string>

// One vehicle library; 1 is the root library.
class CORVANE_SVC_EXPORT CVehicleLibInfo
{
public:
    long long lLibId = -1;
    std::string strName;
    int nInMonitor = 0; // used by a monitoring task
    int nMemberCount = 0;
};

// One vehicle (library member).
class CORVANE_SVC_EXPORT CVehicleInfo
{
public:
    int nIndex = 0; // number within one BatchAddVehicle list
    long long lVehicleId = 0;
    std::string strPlateNo; // province prefix + upper-case rest
    int nPlateColor = 0;
    int nPlateType = 0;
    int nVehicleType = 0;
    int nVehicleColor = 0;
    int nReserved1 = 0;
    int nReserved2 = 0;
    int nReserved3 = 0;
    int nReserved4 = 0;
    QString strReserved;
    CPicFile oPicFile;  // the vehicle photo
    int nInMonitor = 0; // "In Use"
    std::list<long long> listLibId;
};

// A vehicle monitoring task: library monitoring (lLibId > 0) or vehicle
// monitoring (lLibId 0 and mapVehicles not empty).
class CORVANE_SVC_EXPORT CVehicleTaskInfo
{
public:
    long long lTaskId = -1;
    int nStatus = 1; // 1 in use
    std::string strTaskName;
    N_TIME_T nStartTime = 0;
    N_TIME_T nEndTime = 0;
    int nAlarmType = 0;  // 0 match alarm, 1 not-match alarm
    int nCause = 0xFFFF; // 1..5; 0xFFFF none
    std::string strRemarks;
    long long lLibId = -1;
    int nVehicleCount = 0;
    std::map<long long, std::string> mapVehicles; // vehicle id -> plate number
};

// One recognised vehicle (live event 99 or record search).
class CORVANE_SVC_EXPORT CVehicleRecordLogInfo
{
public:
    bool bPassing = false; // passing-vehicle capture
    int nAlarmType = -1;   // 0 match alarm, 1 not-match alarm, else none
    CHN_ID lChnId = 0;
    COMMON_ID lRecordId = 0;
    long long lReserved1 = 0;
    long long lMemberId = 0; // matched library vehicle
    N_TIME_T nSnapTime = 0;
    N_TIME_T nAlarmTime = 0;
    std::string strChnName;
    int nMonitorReason = 0;
    int nReserved2 = 0;
    std::string strPlateNo;
    int nPlateColor = 0;
    int nPlateType = 0;
    int nVehicleType = 0;
    int nVehicleColor = 0;
    float fSpeed = 0.0f;
    int nSpeedUnit = 0; // 0 km/h, 1 mph
    long long lReserved3 = 0;
    QString strReserved4;
    CPicFile oPlatePic;
    CPicFile oVehiclePic;
    CPicFile oSnapPic; // whole scene; may be empty until fetched
};
