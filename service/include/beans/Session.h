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
    std::string strPassword;         // see SessionQueryUserInfo / UserGetElement
    int nPort = 0;
    long long lUserId = 0;
    int nUserLevel = 2;              // 0 super administrator, 1 administrator, 2 operator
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
