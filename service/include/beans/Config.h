#pragma once
// Typed configuration records (GetSysConfig / SetSysConfig by id).

#include "../SvcTypes.h"
#include <QtCore/QString>
#include <map>
#include <string>

// Record 1101: the theme in force (always the one stored as record 1100).
class CORVANE_SVC_EXPORT CCustomMainColor
{
public:
    std::string strSkinName;                     // "White" or "Black"
    QString strQssFile;                          // style-sheet file under res/
    std::map<std::string, std::string> mapColor; // "CustomColor1".."CustomColor6" -> six hex digits

    bool operator==(const CCustomMainColor& o) const
    {
        return strSkinName == o.strSkinName && strQssFile == o.strQssFile && mapColor == o.mapColor;
    }
};

// Record 100: start-up and automatic login.
class CORVANE_SVC_EXPORT CStartupParam
{
public:
    int nAutoLogin = 0;
    int nSavePassword = 0;
    std::string strServer;
    int nPort = 0;
    std::string strUser;
    std::string strPassword;
    int nOsAutoLogin = 0;
    std::string strOsUser;
    std::string strOsPassword;
    int nCloudLogin = 0;
    int nCloudArea = 1;
    std::string strCloudUser;
    std::string strCloudPassword;
    std::string strCloudDevId;

    bool operator==(const CStartupParam& o) const;
    bool operator!=(const CStartupParam& o) const { return !(*this == o); }
};

// Record 201: time synchronisation.
class CORVANE_SVC_EXPORT CServiceParam
{
public:
    int nAutoSync = 0;
    int nUseDevTime = 0;             // show device times in the device's time
    int nSyncInterval = 60;          // minutes
    std::string strText1;
    std::string strText2;
    std::string strText3;
    std::string strText4;

    bool operator==(const CServiceParam& o) const;
    bool operator!=(const CServiceParam& o) const { return !(*this == o); }
};

// Record 900: customisation of this installation (read only).
class CORVANE_SVC_EXPORT CCustomizedInfo
{
public:
    std::string strAppName;
    std::string strLinkUrl;
    std::string strLinkText;
    std::string strVersion;
    int nShowAppQRCode = 0;
    int nUpgrade = 0;
    std::map<std::string, std::string> mapLanguage; // code -> display name
    std::string strDefaultLanguage;
    std::string strAreaLock;
    int nAddDeviceGuide = 1;
    int nPaneRecording = 1;
};
