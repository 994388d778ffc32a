#pragma once
// Door access control: persons and visitors, permission groups, black list,
// pass records and attendance.

#include "Common.h"
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QtGlobal>
#include <list>
#include <string>

class CORVANE_SVC_EXPORT CAcsBlackListInfo
{
public:
    long long lId = 0; // 0 for a new entry
    int nIdType = 0;   // 0 ID card, 2 passport, 3 driver's licence, 99 other
    std::string strIdNo;
};

class CORVANE_SVC_EXPORT CAcsPermissionGroup
{
public:
    long long lGroupId = 0;
    std::string strGroupName;
};

class CORVANE_SVC_EXPORT CAcsPermissionGroupInfo
{
public:
    long long lGroupId = 0;
    QString strName;
    int nValue = 1;
    unsigned int nTemplateId = 0; // CPlanTemplateInfo id
    QList<qint64> listChnId;      // door channels
};

// A person found by name.
class CORVANE_SVC_EXPORT CAcsPersonBasicInfo
{
public:
    long long lPersonId = 0;
    std::string strText;
    int nIdType = 0;
    std::string strIdNo;
    std::string strPhone;
    std::string strOrganization;
    std::string strName;
    std::string strDepartment;
};

// A registered person or a visitor.
class CORVANE_SVC_EXPORT CAcsPersonInfo
{
public:
    long long lPersonId = 0; // written by AcsAddPersonInfo
    std::string strName;
    int nGender = 255; // 1 male, 2 female, 255 not given
    int nIdType = 0;   // 0 ID card, 2 passport, 3 driver's licence, 99 other
    std::string strIdNo;
    std::string strPhone;
    unsigned int nVisitorCount = 0; // 0 = not given
    std::string strOrganization;
    unsigned int nVisitPersonId = 0; // the person to visit
    std::string strRemarks;
    QList<CPicFile> listPic;
    int nMajorPic = 0; // index of the major photo
    std::string strVisitPersonName;
    std::string strVisitDepartment;
};

// One pass at a door.
class CORVANE_SVC_EXPORT CAcsPersonInoutRrecord
{
public:
    std::string strDoorName;
    int nDirection = 0;
    std::string strPersonName;
    int nPersonType = 0;
    N_TIME_T nPassTime = 0;
    std::string strPhone;
    std::string strDepartment;
    std::string strPersonId;
    CPicFile oCapturePic;
    CPicFile oRegisterPic;
    CHN_ID lDoorId = 0; // the door of that name, 0 when the site has none now; its clock reads nPassTime
};

class CORVANE_SVC_EXPORT CAcsPersonPermissionInfo
{
public:
    long long lPersonId = 0;
    unsigned int nValidFrom = 0; // seconds, UTC
    unsigned int nValidTo = 0;
    QList<CAcsPermissionGroup> listGroup;
};

// A visitor register record.
class CORVANE_SVC_EXPORT CAcsPersonRegisterRecord
{
public:
    long long lRecordId = 0;
    long long lPersonId = 0;
    std::string strName;
    std::string strOrganization;
    std::string strPhone;
    std::string strVisitPerson;
    std::string strVisitDepartment;
    N_TIME_T nSignInTime = 0;
    N_TIME_T nSignOutTime = 0;
};

// One attendance row (person and day).
class CORVANE_SVC_EXPORT CAttendanceRecord
{
public:
    std::string strDate; // "yyyy-MM-dd"
    std::string strPersonName;
    std::string strPersonId;
    std::string strDepartment;
    std::string strDoor;
    std::string strFirstIn;
    std::string strLastOut;
    int nDuration = 0;  // seconds
    CHN_ID lDoorId = 0; // the door of that name, 0 when the site has none now
};
