#pragma once
// Typed configuration records (GetSysConfig / SetSysConfig by id).

#include "../SvcTypes.h"
#include <QtCore/QString>
#include <map>
#include <string>

// What GetSysConfig gives in place of a stored secret that no client reads
// back (the operating-system login's and the mail account's passwords);
// written back unchanged, it keeps the stored secret.
constexpr const char kKeptSecret[] = "\x7F"
                                     "kept-secret"
                                     "\x7F";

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
    int nScreenRestore = 1; // the next login puts windows back on their screens

    bool operator==(const CStartupParam& o) const;
    bool operator!=(const CStartupParam& o) const { return !(*this == o); }
};

// Record 201: time synchronisation.
class CORVANE_SVC_EXPORT CServiceParam
{
public:
    int nAutoSync = 0;
    int nUseDevTime = 0;    // show device times in the device's time
    int nSyncInterval = 60; // minutes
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
    // Caption of the customised domain service devices can be reached
    // through ("" = none: devices are added by address only).
    std::string strDdnsName;
    int nCloudDevice = 0; // 1: device management offers cloud devices
    int nNetKeyboard = 0; // 1: device management offers the network keyboard
    // What the cameras' bit-rate saving is called in this edition ("" = Smart Codec).
    std::string strSmartEncoding;
};

// Record 0: video.
class CORVANE_SVC_EXPORT CVideoParam
{
public:
    int nProcessMode = 0;      // 0 real-time, 1 fluency, 3 ultra-low delay
    int nDefaultStream = 0;    // 0 main, 1 sub, 2 third, 255 adapt to the layout
    int nDisplayMode = 0;      // 0 high quality, 1 normal, 2 auto
    int nProtocol = 0;         // 0 UDP, 1 TCP
    int nMaxWndMainStream = 0; // main stream in a maximised live window
    int nGpu = 0;
    int nShowVcaRules = 0;
    int nShortPtz = 0;
    int nTransPolicy = 0; // 0 forwarding first, 1 direct connection first

    bool operator==(const CVideoParam& o) const;
    bool operator!=(const CVideoParam& o) const { return !(*this == o); }
};

// Record 2: snapshots.
class CORVANE_SVC_EXPORT CSnapshotParam
{
public:
    int nPicFormat = 1;    // 0 BMP, 1 JPEG
    int nSnapCount = 2;    // continuous snapshots, 2..10
    int nSnapInterval = 1; // seconds, 1..10
    int nSnapMode = 1;     // 0 automatic, 1 manual
    QString strPicPath;

    bool operator==(const CSnapshotParam& o) const;
    bool operator!=(const CSnapshotParam& o) const { return !(*this == o); }
};

// Record 3: local recording and download.
class CORVANE_SVC_EXPORT CRecordParam
{
public:
    int nLocalFormat = 0; // 0 mp4, 1 ts
    int nDownloadFormat = 0;
    QString strLocalPath; // with a trailing "/"
    QString strDownloadPath;
    unsigned int nRecordSpace = 0; // GB (decimal)
    unsigned int nFileSize = 0;    // MB (decimal)
    int nDiskFullPolicy = 1;       // 1 overwrite, 0 stop
    int nDownloadSpeed = 0;        // tagDownloadSpeed: 0 normal, 1 high, 2 top
    int nMaxRecordCount = 16;      // windows "Start Recording All" records at most

    bool operator==(const CRecordParam& o) const;
    bool operator!=(const CRecordParam& o) const { return !(*this == o); }
};

// Record 102: log retention (codes 0 = 10 days, 1 = 30, 2 = 60, 3 = permanently).
class CORVANE_SVC_EXPORT CLogParam
{
public:
    int nOpLogRetention = 1;
    int nAlarmLogRetention = 1;
    int nReserved = 0;

    bool operator==(const CLogParam& o) const;
    bool operator!=(const CLogParam& o) const { return !(*this == o); }
};

// Record 200: alarm sound and alarm playback.
class CORVANE_SVC_EXPORT CAlarmParam
{
public:
    int nSoundOn = 1;
    int nPlaybackBefore = 10; // seconds
    int nPlaybackAfter = 10;
    std::string strSoundFile;
    int nSoundMode = 0;   // 1 text to speech, 0 the sound file
    int nRepeatCount = 1; // 1, 3, 5 or 10
    std::string strAlarmInputSound;
    std::string strDeviceOfflineSound;
    std::string strTamperingSound;
    std::string strMotionSound;
    std::string strOtherSound;

    bool operator==(const CAlarmParam& o) const;
    bool operator!=(const CAlarmParam& o) const { return !(*this == o); }
};

// Record 202: the mail account.
class CORVANE_SVC_EXPORT CEmailParam
{
public:
    std::string strSmtpServer;
    int nPort = 25;
    int nEncryption = 0; // 0 off, 1 SSL, 2 STARTTLS
    int nAuthentication = 0;
    std::string strUser;
    std::string strPassword; // kept encrypted at rest
    std::string strSender;
    std::string strRecipient1;
    std::string strRecipient2;
    std::string strRecipient3;

    bool operator==(const CEmailParam& o) const;
    bool operator!=(const CEmailParam& o) const { return !(*this == o); }
};

// Record 203: temperature and mask (epidemic) control (the access pages say
// nMaskCheck, nTempCheck, nPopup, nCentigrade and strThreshold). A change of the unit is
// reported as event 91.
class CORVANE_SVC_EXPORT CPreventionParam
{
public:
    int nMaskDetect = 0;
    int nTempDetect = 0;
    int nAlarmSound = 0;
    int nPopupAlarm = 0;
    int nTempUnit = 1; // 1 Celsius, 0 Fahrenheit
    int nSendEmail = 0;
    QString strTempThreshold; // in the chosen unit

    bool operator==(const CPreventionParam& o) const;
    bool operator!=(const CPreventionParam& o) const { return !(*this == o); }
};

// Record 204: what the face cards show (1 on).
class CORVANE_SVC_EXPORT CAttributeParam
{
public:
    int nMatchChnName = 1;
    int nMatchName = 1;
    int nMatchTime = 1;
    int nMatchLibName = 1;
    int nMatchSimilarity = 1;
    int nMatchTemp = 1;
    int nMatchMask = 1;
    int nNoMatchChnName = 1;
    int nNoMatchTime = 1;
    int nNoMatchTemp = 1;
    int nNoMatchMask = 1;
    int nSnapChnName = 1;
    int nSnapTime = 1;
    int nSnapTemp = 1;
    int nSnapMask = 1;

    bool operator==(const CAttributeParam& o) const;
    bool operator!=(const CAttributeParam& o) const { return !(*this == o); }
};

// Record 1000: video-wall window behaviour.
class CORVANE_SVC_EXPORT CWallParam
{
public:
    int nWndOnTop = 0; // the selected window stays on top

    bool operator==(const CWallParam& o) const { return nWndOnTop == o.nWndOnTop; }
    bool operator!=(const CWallParam& o) const { return !(*this == o); }
};
