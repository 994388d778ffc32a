#pragma once
// The session user and login records.

#include "../SvcTypes.h"
#include <list>
#include <map>
#include <string>

// Normal permission code with the resources it applies to.
class CORVANE_SVC_EXPORT CUserPermissionParam
{
public:
    int nPermission = 0;
    std::list<long long> listResourceId;
};

class CORVANE_SVC_EXPORT CUserBean
{
public:
    std::string strServer;
    std::string strUserName;
    std::string strPassword; // see SessionQueryUserInfo / UserGetElement
    int nPort = 0;
    long long lUserId = 0;
    int nUserLevel = 2; // 0 super administrator, 1 administrator, 2 operator
    std::string strRemarks;
    std::list<int> listMenuPermission;
    std::map<int, CUserPermissionParam> mapResourcePermission;
};

class CORVANE_SVC_EXPORT CLoginInfo
{
public:
    std::string strUserName;
    std::string strPassword;
};

// One operation-log record.
class CORVANE_SVC_EXPORT CLogBean
{
public:
    long long lLogId = 0;
    int nLogType = 0; // 0 login / logout, 1 configuration, 2 operation
    int nModule = 0;  // 0..10
    int nResult = 0;  // 0 success, else the error code
    std::string strLogTime;
    std::string strUserName;
    int nLogTextCode = 0; // key into the operation-log text table (0..124)
    std::string strParam1;
    std::string strParam2;
    std::string strDevName;
};

// Network keyboard mappings.
class CORVANE_SVC_EXPORT CNetKBCameraInfo
{
public:
    int nKeyboardNo = -1;
    int nStreamType = 0; // 0 main, 1 sub, 2 third
    CHN_ID lChnId = -1;

    bool operator==(const CNetKBCameraInfo& o) const
    {
        return nKeyboardNo == o.nKeyboardNo && nStreamType == o.nStreamType && lChnId == o.lChnId;
    }
};

class CORVANE_SVC_EXPORT CNetKBHVWallInfo
{
public:
    WALL_ID lWallId = -1;
    int nKeyboardNo = -1;

    bool operator==(const CNetKBHVWallInfo& o) const { return lWallId == o.lWallId && nKeyboardNo == o.nKeyboardNo; }
};

class CORVANE_SVC_EXPORT CNetKBSeqResInfo
{
public:
    long long lSeqResId = -1;
    int nKeyboardNo = -1;

    bool operator==(const CNetKBSeqResInfo& o) const { return lSeqResId == o.lSeqResId && nKeyboardNo == o.nKeyboardNo; }
};
