#pragma once
// Recording schedules and time templates.

#include "Common.h"
#include <list>
#include <string>

// One period of a day.
class CORVANE_SVC_EXPORT CTimeSectionBean
{
public:
    std::string strStartTime = "00:00:00";
    std::string strEndTime = "00:00:00"; // end of day: "24:00:00"
    int nReserved = 0;
    int nResourceId = -1; // -1 none

    bool operator==(const CTimeSectionBean& o) const
    {
        return strStartTime == o.strStartTime && strEndTime == o.strEndTime && nReserved == o.nReserved
               && nResourceId == o.nResourceId;
    }
};

class CORVANE_SVC_EXPORT CDayPlanBean
{
public:
    long long lReserved = 0;
    CTimeSectionBean oSections[8];

    bool operator==(const CDayPlanBean& o) const;
};

// The periods of one holiday date.
class CORVANE_SVC_EXPORT CExPlanBean
{
public:
    int nIndex = 0;      // 1 for the first entry, ...
    std::string strDate; // "yyyy-MM-dd"
    CTimeSectionBean oSections[8];

    bool operator==(const CExPlanBean& o) const;
};

// A weekly plan: day 0 is the holiday plan, 1..7 Monday to Sunday.
class CORVANE_SVC_EXPORT CPlanBean
{
public:
    std::string strText;
    CDayPlanBean oDays[8];
    std::list<CExPlanBean> oHolidays; // ascending dates, at most 16

    bool operator==(const CPlanBean& o) const;
    bool operator!=(const CPlanBean& o) const { return !(*this == o); }
};

// A recording template (1 and 2 fixed, 3 and up the user's).
class CORVANE_SVC_EXPORT CPlanTemplateBean
{
public:
    long long lId = 0;
    std::string strName;
    CPlanBean oPlan;

    bool operator==(const CPlanTemplateBean& o) const { return lId == o.lId && strName == o.strName && oPlan == o.oPlan; }
    bool operator!=(const CPlanTemplateBean& o) const { return !(*this == o); }
};

// A time template of alarm plans and access permission groups.
class CORVANE_SVC_EXPORT CPlanTemplateInfo
{
public:
    long long lId = 0;
    std::string strName;
    std::string strDesc;
};

class CORVANE_SVC_EXPORT CStoreSrcBean
{
public:
    int nSrcType = 0;
    long long lSrcId = 0;

    bool operator==(const CStoreSrcBean& o) const { return nSrcType == o.nSrcType && lSrcId == o.lSrcId; }
    bool operator!=(const CStoreSrcBean& o) const { return !(*this == o); }
};

// The local recording plan of one camera.
class CORVANE_SVC_EXPORT CLocalRecordPlanBean
{
public:
    int nEnable = 0;
    int nStorageSupport = 0;
    int nHolidaySupport = 0;
    CStoreSrcBean oStoreSrc;
    CPlanBean oPlan;
};
