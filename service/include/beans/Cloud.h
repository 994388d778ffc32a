#pragma once
// Cloud account: its devices and their sharing.

#include "../SvcTypes.h"
#include <string>

// A device of the cloud account offered at cloud login.
class CORVANE_SVC_EXPORT CCloudDevBean
{
public:
    std::string strDevId;
    std::string strDevName;
    int nStatus = 0; // kOnline or kOffline
    std::string strUserName;

    static constexpr int kOffline = 0;
    static constexpr int kOnline = 1;
    bool IsOnline() const { return nStatus == kOnline; }
};

// A sharing of a cloud device.
class CORVANE_SVC_EXPORT CShareDevInfo
{
public:
    std::string strShareTo; // account shared with
    int nValidUntil = 0;    // seconds; 0 = unlimited
    std::string strShareRef;
    std::string strDevName;
    std::string strUserRights;
    std::string strDesc;
};
