#pragma once
// Saved views, sequence resources and view / scene sequence plans.

#include "Common.h"
#include <list>
#include <map>
#include <string>
#include <vector>

// What one pane of a view shows.
class CORVANE_SVC_EXPORT CViewRes
{
public:
    int nType = 0;     // 0 live channel, 1 sequence resource
    int nPatrolId = 0; // sequence resource (nType 1)
    CHN_ID lChnId = 0; // channel (nType 0); <= 0 none
    int nStream = 0;   // 0 main, 1 sub, 2 third, 255 adapt
    int nPreset = 0;   // preset called when the channel starts
    long long lReserved = 0;
    int nSrcKind = 0; // 9 = an encoder input on a wall pane
    std::string strName;
    std::string strDevCode; // re-link key (ViewCheckLinkChannel)
    int nRecord = 0;        // open-record flag

    bool operator==(const CViewRes& o) const
    {
        return nType == o.nType && nPatrolId == o.nPatrolId && lChnId == o.lChnId && nStream == o.nStream
               && nPreset == o.nPreset && lReserved == o.lReserved && nSrcKind == o.nSrcKind && strName == o.strName
               && strDevCode == o.strDevCode && nRecord == o.nRecord;
    }
};

// A saved view.
class CORVANE_SVC_EXPORT CViewBean
{
public:
    long long lId = -1;
    int nLayout = 3;                // VIDEO_LAYOUT_E
    std::string strName;            // 1..64 characters
    int nKind = 1;                  // the view page lists kind 1
    std::string strDesc;            // up to 128 characters
    std::map<int, CViewRes> mapRes; // pane index 0..63 -> resource
};

// One channel of a sequence resource.
class CORVANE_SVC_EXPORT CPatrolRes
{
public:
    CHN_ID lChnId = 0;
    int nStream = 0;
    int nPreset = 0;
    std::string strDevCode;
};

// A sequence resource: channels shown one after another.
class CORVANE_SVC_EXPORT CPatrolBean
{
public:
    long long lId = -1;
    std::string strName;
    int nState = 1; // listed only when non-zero
    std::string strDesc;
    int nInterval = 10;                   // seconds
    std::vector<CPatrolRes> vecPatrolRes; // in play order
};

class CORVANE_SVC_EXPORT CPatrolPlanTimerInfo
{
public:
    unsigned int nInterval = 30;    // seconds, 30..86400
    std::list<long long> listResId; // in plan order
};

class CORVANE_SVC_EXPORT CPatrolTimeTableInfo
{
public:
    long long lResId = 0;
    std::string strStartTime; // "hh:mm:ss"
};

class CORVANE_SVC_EXPORT CPatrolPlanTimeTableInfo
{
public:
    std::list<CPatrolTimeTableInfo> listTimeTable; // in plan order
};

// A view or scene sequence plan.
class CORVANE_SVC_EXPORT CPatrolPlanInfo
{
public:
    virtual ~CPatrolPlanInfo() {}

    // Empties the record but keeps the plan id.
    void Clear()
    {
        const long long id = lPlanId;
        nPlanNo = 0;
        strName.clear();
        strRemarks.clear();
        nPlayState = 1;
        nSeqMode = 0;
        oTimerInfo = CPatrolPlanTimerInfo();
        oTimeTable = CPatrolPlanTimeTableInfo();
        lPlanId = id;
    }

    long long lPlanId = -1; // add operations write the id
    int nPlanNo = 0;
    std::string strName;    // 1..64 characters
    std::string strRemarks; // at most 128 characters
    int nPlayState = 1;     // 0 running, 1 stopped, 2 paused
    int nSeqMode = 0;       // 0 interval, 1 24-hour plan
    CPatrolPlanTimerInfo oTimerInfo;
    CPatrolPlanTimeTableInfo oTimeTable;
};

// Command of a plan: 0 stop, 1 start, 2 pause, 3 resume.
class CORVANE_SVC_EXPORT CSeqPlanPlayCtrlInfo
{
public:
    long long lPlanId = 0;
    int nCmd = 0;
};
