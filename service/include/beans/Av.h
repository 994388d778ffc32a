#pragma once
// Audio / video: recordings, tags, locks, snapshots, play status, downloads,
// intercom and people counting.

#include "Common.h"
#include <list>
#include <map>
#include <string>

// One recording segment. Consecutive segments with the same group number play
// as one continuous window.
class CORVANE_SVC_EXPORT CRecordBean
{
public:
    CHN_ID lChnId = 0;
    N_TIME_T nBeginTime = 0;         // device time unless the source is 8 (local)
    N_TIME_T nEndTime = 0;
    int nRecordSrc = 0;              // RECORD_SRC_E
    int nRecordType = 0;             // tagRecordType
    int nGroupNo = 0;

    // Back to the constructed state: no recording equals it any more.
    void InitRecordBean() { *this = CRecordBean(); }
    bool IsInRange(int nTime) const { return nTime >= nBeginTime && nTime <= nEndTime; }

    bool operator==(const CRecordBean& o) const
    {
        return lChnId == o.lChnId && nBeginTime == o.nBeginTime && nEndTime == o.nEndTime
               && nRecordSrc == o.nRecordSrc && nRecordType == o.nRecordType && nGroupNo == o.nGroupNo;
    }
    bool operator!=(const CRecordBean& o) const { return !(*this == o); }
};

typedef std::list<CRecordBean> RECORD_LIST;
