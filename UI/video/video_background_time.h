#pragma once
// Time conversions of the background worker's sources: the times searched
// and played are picked in the shown base of the record-text table (safe from
// the pool threads) and become the service's stamps here. One definition for the
// folder, whose sources may share a translation unit (unity build).

#include "core/txt_rc.h"

#include <QtCore/QDateTime>

inline N_TIME_T BgToDev(CHN_ID lChnId, const QDateTime& oLocal, uint nSrc)
{
    return TxtRc::StampOfShown(lChnId, oLocal, static_cast<RECORD_SRC_E>(nSrc));
}

inline QDateTime BgToLocal(CHN_ID lChnId, N_TIME_T nDev, uint nSrc)
{
    return TxtRc::ShownTime(lChnId, nDev, static_cast<RECORD_SRC_E>(nSrc));
}

inline void BgDevDayRange(CHN_ID lChnId, const QDate& oDate, int& nBegin, int& nEnd, uint nSrc)
{
    TxtRc::GetDevDayBeginEndTime(lChnId, oDate, nBegin, nEnd, static_cast<RECORD_SRC_E>(nSrc));
}

// Begin and end of the shown day of a play time, as stamps.
inline void BgDayWindow(CHN_ID lChnId, N_TIME_T lPlayTime, N_TIME_T& nD0, N_TIME_T& nD1)
{
    const QDate oDate = BgToLocal(lChnId, lPlayTime, 0).date();
    nD0 = BgToDev(lChnId, QDateTime(oDate, QTime(0, 0, 0)), 0);
    nD1 = BgToDev(lChnId, QDateTime(oDate, QTime(23, 59, 59)), 0);
}
