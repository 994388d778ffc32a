#pragma once
// Device-time conversions of the background worker's sources: the
// record-text table's, safe from the pool threads. One definition for the
// folder, whose sources may share a translation unit (unity build).

#include "core/txt_rc.h"

#include <QtCore/QDateTime>

inline N_TIME_T BgToDev(CHN_ID lChnId, const QDateTime& oLocal, uint nSrc)
{
    return TxtRc::SwitchTimeToDev(lChnId, oLocal, static_cast<RECORD_SRC_E>(nSrc));
}

inline QDateTime BgToLocal(CHN_ID lChnId, N_TIME_T nDev, uint nSrc)
{
    return TxtRc::SwitchTimeToLocal(lChnId, nDev, static_cast<RECORD_SRC_E>(nSrc));
}

inline void BgDevDayRange(CHN_ID lChnId, const QDate& oDate, int& nBegin, int& nEnd, uint nSrc)
{
    TxtRc::GetDevDayBeginEndTime(lChnId, oDate, nBegin, nEnd, static_cast<RECORD_SRC_E>(nSrc));
}

// Begin and end of the local day of a play time, in device time.
inline void BgDayWindow(CHN_ID lChnId, N_TIME_T lPlayTime, N_TIME_T& nD0, N_TIME_T& nD1)
{
    const QDate oDate = BgToLocal(lChnId, lPlayTime, 0).date();
    nD0 = BgToDev(lChnId, QDateTime(oDate, QTime(0, 0, 0)), 0);
    nD1 = BgToDev(lChnId, QDateTime(oDate, QTime(23, 59, 59)), 0);
}
