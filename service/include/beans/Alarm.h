#pragma once
// Alarms, linkage, alarm plans, alarm inputs and alarm mail.

#include "Common.h"
#include <list>
#include <map>
#include <string>

// One alarm record.
class CORVANE_SVC_EXPORT CAlarmBean
{
public:
    long long lAlarmId = 0;
    int nAlarmType = 0;      // ALARM_TYPE_E
    int nSubType = 0;        // meaningful for 701 and 801
    int nAlarmLevel = 0;     // 0..4 = "Level 1".."Level 5"
    long long lSourceId = 0; // device or channel
    int nSpare1 = 0;
    std::string strAlarmTime; // local time "yyyy-MM-dd HH:mm:ss"
    std::string strSourceName;
    std::string strSourceDetail;
    N_BOOL bAcknowledged = 0;
    std::string strAckUser;
    std::string strAckTime;
    std::string strRemarks;
    int nSpare2 = 0;
    N_BOOL bHasVideo = 0;
    std::string strDeviceTime;

    bool operator==(const CAlarmBean& o) const;
    bool operator!=(const CAlarmBean& o) const { return !(*this == o); }
};

// Linkage actions of one resource for an alarm source (-1 = no action).
class CORVANE_SVC_EXPORT CAlarmLinkActBean
{
public:
    virtual ~CAlarmLinkActBean() {}

    long long lResId = -1; // linked camera or device
    int nTvwall = 0;       // 1 = send to the video wall
    int nPresetNo = -1;
    int nLiveTime = -1; // seconds of live view
    int nSwitchNo = -1; // alarm output number
    std::string strPresetName;
    std::string strSwitchName;

    bool operator==(const CAlarmLinkActBean& o) const
    {
        return lResId == o.lResId && nTvwall == o.nTvwall && nPresetNo == o.nPresetNo && nLiveTime == o.nLiveTime
               && nSwitchNo == o.nSwitchNo && strPresetName == o.strPresetName && strSwitchName == o.strSwitchName;
    }
    bool operator!=(const CAlarmLinkActBean& o) const { return !(*this == o); }
};

// Linkage configuration of one alarm source and type.
class CORVANE_SVC_EXPORT CAlarmLinkActCfg
{
public:
    int nSendMail = 0;
    std::map<long long, CAlarmLinkActBean> mapLinkAct; // resource id -> actions

    void Clear() { *this = CAlarmLinkActCfg(); }
    bool operator==(const CAlarmLinkActCfg& o) const { return nSendMail == o.nSendMail && mapLinkAct == o.mapLinkAct; }
    bool operator!=(const CAlarmLinkActCfg& o) const { return !(*this == o); }
};

// An alarm source of a plan.
class CORVANE_SVC_EXPORT CAlarmSrcBean
{
public:
    int nAlarmType = 0;
    int nSubType = 0;
    long long lSourceId = 0;

    bool operator==(const CAlarmSrcBean& o) const
    {
        return nAlarmType == o.nAlarmType && nSubType == o.nSubType && lSourceId == o.lSourceId;
    }
    bool operator!=(const CAlarmSrcBean& o) const { return !(*this == o); }
};

// Base of the linkage actions of a plan rule.
class CORVANE_SVC_EXPORT CLinkActBean
{
public:
    virtual ~CLinkActBean() {}

    long long lActId = -1;
    long long lRuleId = -1;
    long long lPlanId = -1;
    int nActType = 0;
    std::string strActInfo;
};

class CORVANE_SVC_EXPORT CLinkLiveBean : public CLinkActBean
{
public:
    CHN_ID lChnId = 0;
    int nPlayTime = 30; // seconds
};

class CORVANE_SVC_EXPORT CLinkPresetBean : public CLinkActBean
{
public:
    CHN_ID lChnId = 0;
    int nPresetNo = 0;
    std::string strText;
};

class CORVANE_SVC_EXPORT CLinkSwitchBean : public CLinkActBean
{
public:
    CHN_ID lChnId = 0; // alarm output channel
    int nSwitchNo = -1;
    std::string strText;
};

class CORVANE_SVC_EXPORT CLinkTvwallBean : public CLinkActBean
{
public:
    long long lValue = 0;
};

class CORVANE_SVC_EXPORT CLinkJNTvwallBean : public CLinkActBean
{
public:
    long long lValue1 = 0;
    long long lValue2 = 0;
    int nValue = 0;
};

class CORVANE_SVC_EXPORT CLinkStoreBean : public CLinkActBean
{
};

// An alarm-to-video-wall task started by a rule.
class CORVANE_SVC_EXPORT CLinkWallBean
{
public:
    int nTaskId = 0;
    int nPlayTime = 0; // seconds
};

// One alarm source of a plan with its actions.
class CORVANE_SVC_EXPORT CAlarmLinkRule
{
public:
    long long lRuleId = -1;
    CAlarmSrcBean oAlarmSrc;
    std::list<CLinkWallBean> listWallTask;
    std::list<CLinkPresetBean> listPreset;
    std::list<CLinkLiveBean> listLive;
    std::list<CLinkSwitchBean> listSwitch;
    std::list<CLinkTvwallBean> listTvwall;
    std::list<CLinkJNTvwallBean> listJNTvwall;
    std::list<CLinkStoreBean> listStore;
    std::list<std::string> listText;
};

// Summary of an alarm plan.
class CORVANE_SVC_EXPORT CAlarmPlanInfo
{
public:
    long long lPlanId = -1;
    long long lTemplateId = -1; // time template; -1 = none / deleted
    int nEnable = 1;
    int nSoundEnable = 0;
    std::string strSoundText; // expressions stored as "${0}".."${4}"
    std::string strPlanName;
    std::string strRemark;
};

// An alarm plan with its rules.
class CORVANE_SVC_EXPORT CAlarmPlanBean : public CAlarmPlanInfo
{
public:
    std::list<CAlarmLinkRule> listRule;
};

// Settings of one alarm input of a device.
typedef struct tagAlarmInputParam
{
    int nEnable = 0;
    int nHidden = 0;
    int nStatus = 1; // 1 normally open, 2 normally closed
    std::string strAlarmName;
    std::string strAlarmId;
    long long lSwitchInNo = 0; // from 0
} ALARM_INPUT_PARAM;

// What a letter of the client's alarm linkage is for (SendAlarmMail).
enum tagMailSource
{
    MAIL_SOURCE_ALARM = 1,        // an alarm whose linkage mails (event 9): its alarm id
    MAIL_SOURCE_FACE_RECORD = 2,  // a live face record (event 97): its record id
    MAIL_SOURCE_ACCESS_RECORD = 3 // a live face-access pass (event 86): its record id
};

// An alarm mail. Content is HTML; values put into it must be escaped.
class CORVANE_SVC_EXPORT CEmailLetter
{
public:
    std::string strSubject;
    std::string strContent;
    std::string strPicPath1;
    std::string strPicPath2;
};
