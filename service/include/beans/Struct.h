#pragma once
// Structured (mixed detection) records: persons, faces, non-motor vehicles and
// vehicles, live and searched.

#include "Common.h"
#include <QtCore/QList>
#include <QtCore/QString>
#include <string>

// Attributes of one person (ten codes in this order).
class CORVANE_SVC_EXPORT CStructPersonAttrInfo
{
public:
    int nGender = 0;
    int nAgeGroup = 0;
    int nUpperSleeve = 0;
    int nUpperColor = 0;
    int nLowerType = 0;
    int nLowerColor = 0;
    int nReserved = 0;
    int nShoeStyle = 0;
    int nHairstyle = 0;
    int nBagStyle = 0;
};

class CORVANE_SVC_EXPORT CStructPersonInfo
{
public:
    long long lReserved = 0;
    QString strChnName;
    N_TIME_T nTime = 0;
    long long lRecordId = 0;
    int nGender = 0;
    int nAgeGroup = 0;
    int nUpperSleeve = 0;
    int nUpperColor = 0;
    int nLowerType = 0;
    int nLowerColor = 0;
    int nReserved = 0;
    int nShoeStyle = 0;
    int nHairstyle = 0;
    int nBagStyle = 0;
    CPicFile oFacePic;
    CPicFile oPersonPic;
    CAlarmSnapshotPic oSceneSnap;
    CHN_ID lChnId = 0; // the capturing channel: its clock reads nTime
};

class CORVANE_SVC_EXPORT CStructFaceInfo
{
public:
    long long lReserved = 0;
    QString strChnName;
    N_TIME_T nTime = 0;
    long long lRecordId = 0;
    int nAgeGroup = 0;
    int nGender = 0;
    int nReserved = 0;
    int nGlasses = 0;
    CPicFile oFacePic;
    CPicFile oPersonPic;
    CAlarmSnapshotPic oSceneSnap;
    CHN_ID lChnId = 0; // the capturing channel: its clock reads nTime
};

class CORVANE_SVC_EXPORT CStructNonMotorVehicleInfo
{
public:
    QString strChnName;
    N_TIME_T nTime = 0;
    long long lRecordId = 0;
    int nSpeedClass = 0;
    int nDirection = 0;
    int nNonMotorType = 0;
    QList<CStructPersonAttrInfo> listPersonAttr; // riders
    CPicFile oNonMotorPic;
    CAlarmSnapshotPic oSceneSnap;
    CHN_ID lChnId = 0; // the capturing channel: its clock reads nTime
};

class CORVANE_SVC_EXPORT CStructVehicleInfo
{
public:
    QString strChnName;
    N_TIME_T nTime = 0;
    long long lRecordId = 0;
    int nVehicleType = 0;
    int nVehicleColor = 0;
    int nSpeedClass = 0;
    int nDirection = 0;
    QString strLogoKey;
    QString strPlateNo;
    int nPlateType = 0;
    int nPlateColor = 0;
    CPicFile oVehiclePic;
    CPicFile oPlatePic;
    CAlarmSnapshotPic oSceneSnap;
    CHN_ID lChnId = 0; // the capturing channel: its clock reads nTime
};

// Payload of event 104.
class CORVANE_SVC_EXPORT CStructDataInfo
{
public:
    QString strText1;
    long long lValue1 = 0;
    long long lValue2 = 0;
    QString strText2;
    QList<CStructFaceInfo> listFace;
    QList<CStructPersonInfo> listPerson;
    QList<CStructNonMotorVehicleInfo> listNonMotor;
    QList<CStructVehicleInfo> listVehicle;
};

// Stored records (capture time before the camera name).
class CORVANE_SVC_EXPORT CStructFaceRecordLogInfo
{
public:
    long long lRecordId = 0;
    N_TIME_T nTime = 0;
    QString strChnName;
    int nAgeGroup = 0;
    int nGender = 0;
    int nReserved1 = 0;
    int nGlasses = 0;
    int nReserved2 = 0;
    int nReserved3 = 0;
    int nUpperSleeve = 0;
    int nUpperColor = 0;
    int nLowerType = 0;
    int nLowerColor = 0;
    int nReserved4 = 0;
    int nShoeStyle = 0;
    int nHairstyle = 0;
    int nBagStyle = 0;
    CPicFile oFacePic;
    CPicFile oPersonPic;
    CAlarmSnapshotPic oSceneSnap;
    CHN_ID lChnId = 0; // the capturing channel: its clock reads nTime
};

class CORVANE_SVC_EXPORT CStructNoMotorVheicleRecordLogInfo
{
public:
    long long lRecordId = 0;
    N_TIME_T nTime = 0;
    QString strChnName;
    int nSpeedClass = 0;
    int nDirection = 0;
    int nNonMotorType = 0;
    QList<CStructPersonAttrInfo> listPersonAttr;
    CPicFile oNonMotorPic;
    CAlarmSnapshotPic oSceneSnap;
    CHN_ID lChnId = 0; // the capturing channel: its clock reads nTime
};

class CORVANE_SVC_EXPORT CStructVehicleRecordLogInfo
{
public:
    long long lRecordId = 0;
    N_TIME_T nTime = 0;
    QString strChnName;
    std::string strPlateNo;
    int nPlateColor = 0;
    int nPlateType = 0;
    int nVehicleType = 0;
    int nVehicleColor = 0;
    int nReserved1 = 0;
    int nReserved2 = 0;
    int nSpeedClass = 0;
    int nDirection = 0;
    QString strLogoKey;
    CPicFile oVehiclePic;
    CPicFile oPlatePic;
    CAlarmSnapshotPic oSceneSnap;
    CHN_ID lChnId = 0; // the capturing channel: its clock reads nTime
};
