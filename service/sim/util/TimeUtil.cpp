// Time conversions between a device's clock and this machine's.
//
// A "device time" in seconds is the device's wall clock counted as if it were
// this machine's local time: shown with the local zone it reads as the
// device's own clock. Recordings are searched and stamped that way; a device
// in the machine's own zone therefore has device time == local time. Without
// valid settings a device is taken to run on the machine's zone.
#include "CommonUtil.h"
#include "ShownTime.h"

#include "../core/Clock.h"

#include <QtCore/QDateTime>
#include <QtCore/QTimeZone>

namespace {

const char* const kTextFormat = "yyyy-MM-dd hh:mm:ss";

bool InDst(const CDevTimeCfg& cfg, qint64 utc)
{
    return cfg.bDst && utc >= cfg.nDstBegin && utc < cfg.nDstEnd;
}

// Seconds the device's clock is ahead of UTC at that instant.
qint64 DeviceOffset(const CDevTimeCfg& cfg, qint64 utc)
{
    return static_cast<qint64>(cfg.nTimeZoneMinutes) * 60 + (InDst(cfg, utc) ? static_cast<qint64>(cfg.nDstBiasMinutes) * 60 : 0);
}

// A wall-clock reading (given as seconds of a UTC clock) -> seconds of the
// same reading on the local clock.
qint64 WallToLocal(qint64 wallAsUtc)
{
    const QDateTime wall = QDateTime::fromSecsSinceEpoch(wallAsUtc, Qt::UTC);
    return QDateTime(wall.date(), wall.time(), Qt::LocalTime).toSecsSinceEpoch();
}

qint64 LocalToWall(qint64 local)
{
    const QDateTime wall = QDateTime::fromSecsSinceEpoch(local, Qt::LocalTime);
    return QDateTime(wall.date(), wall.time(), Qt::UTC).toSecsSinceEpoch();
}

} // namespace

std::string CCommonUtil::AscLocalTime2SysTime(const std::string& strLocalTime)
{
    const QDateTime local = QDateTime::fromString(QString::fromStdString(strLocalTime), QLatin1String(kTextFormat));
    if (!local.isValid())
        return std::string();
    // The store keeps UTC.
    return local.toUTC().toString(QLatin1String(kTextFormat)).toStdString();
}

// The service clock, which a test may have fixed or moved.
void CCommonUtil::GetCurTime(int& nTime)
{
    nTime = static_cast<int>(Svc::Clock::NowMs() / 1000);
}

std::string CCommonUtil::GetLocalTimeString(int nTime)
{
    return QDateTime::fromSecsSinceEpoch(nTime, Qt::LocalTime).toString(QLatin1String(kTextFormat)).toStdString();
}

std::string CCommonUtil::GetDevTimeString(const CDevTimeCfg& oCfg, N_TIME_T nTime)
{
    if (!oCfg.IsValid())
        return GetLocalTimeString(nTime);
    const qint64 wall = static_cast<qint64>(nTime) + DeviceOffset(oCfg, nTime);
    return QDateTime::fromSecsSinceEpoch(wall, Qt::UTC).toString(QLatin1String(kTextFormat)).toStdString();
}

// The time texts are "yyyy-MM-dd hh:mm:ss" of a clock read as this machine's
// local time; anything else, or a second that does not exist there, is 0.
N_TIME_T CCommonUtil::TimeStringToSecCount(const char* szTime)
{
    if (!szTime)
        return 0;
    const QString text = QString::fromUtf8(szTime);
    const QDateTime local = QDateTime::fromString(text, QLatin1String(kTextFormat));
    if (!local.isValid() || local.toString(QLatin1String(kTextFormat)) != text)
        return 0;
    return static_cast<N_TIME_T>(local.toSecsSinceEpoch());
}

QDateTime CCommonUtil::GetDevDateTime(const CDevTimeCfg& oCfg, int nTime)
{
    Q_UNUSED(oCfg); // device times already read as the device's clock
    return QDateTime::fromSecsSinceEpoch(nTime, Qt::LocalTime);
}

void CCommonUtil::GetDayBeginEndTime(CDevTimeCfg oCfg, const QDate& oDate, int& nBegin, int& nEnd, tagRecordSrc eSrc)
{
    Q_UNUSED(oCfg);
    Q_UNUSED(eSrc); // device and local times count days alike (see above)
    const qint64 begin = QDateTime(oDate, QTime(0, 0), Qt::LocalTime).toSecsSinceEpoch();
    const qint64 next = QDateTime(oDate.addDays(1), QTime(0, 0), Qt::LocalTime).toSecsSinceEpoch();
    nBegin = static_cast<int>(begin);
    nEnd = static_cast<int>(next - 1);
}

void CCommonUtil::SwitchTimeToDev(const CDevTimeCfg& oCfg, int& nTime)
{
    if (!oCfg.IsValid())
        return;
    const qint64 utc = nTime;
    nTime = static_cast<int>(WallToLocal(utc + DeviceOffset(oCfg, utc)));
}

void CCommonUtil::SwitchTimeToLocal(const CDevTimeCfg& oCfg, int& nTime)
{
    if (!oCfg.IsValid())
        return;
    const qint64 wall = LocalToWall(nTime);
    const qint64 standard = wall - static_cast<qint64>(oCfg.nTimeZoneMinutes) * 60;
    const qint64 summer = standard - static_cast<qint64>(oCfg.nDstBiasMinutes) * 60;
    nTime = static_cast<int>(InDst(oCfg, summer) ? summer : standard);
}

// Timeline texts. The times a timeline shows are already on the scale the
// user asked for (device times as SwitchTimeToDev leaves them), so the
// device variants format them like local ones.
std::string CCommonUtil::GetLocalTimeString2(int nTime)
{
    return QDateTime::fromSecsSinceEpoch(nTime, Qt::LocalTime).toString(QStringLiteral("HH:mm")).toStdString();
}

std::string CCommonUtil::GetLocalTimeString4(int nTime)
{
    return QDateTime::fromSecsSinceEpoch(nTime, Qt::LocalTime).toString(QStringLiteral("HH:mm:ss")).toStdString();
}

std::string CCommonUtil::GetDevTimeString2(const CDevTimeCfg& oCfg, int nTime)
{
    Q_UNUSED(oCfg);
    return GetLocalTimeString2(nTime);
}

std::string CCommonUtil::GetDevTimeString4(const CDevTimeCfg& oCfg, int nTime)
{
    Q_UNUSED(oCfg);
    return GetLocalTimeString4(nTime);
}

// Source 8 is stamped on this machine's clock, every other source on the
// device's; only a stamp on the other clock than the one shown is converted.
int CShownTime::StampToShown(const CDevTimeCfg& oCfg, int bDevClock, int nStamp, int nSrc)
{
    const bool devClock = bDevClock && oCfg.IsValid();
    const bool devStamp = nSrc != RECORD_SRC_LOCAL;
    int t = nStamp;
    if (devClock && !devStamp)
        CCommonUtil::SwitchTimeToDev(oCfg, t);
    else if (!devClock && devStamp)
        CCommonUtil::SwitchTimeToLocal(oCfg, t);
    return t;
}

int CShownTime::ShownToStamp(const CDevTimeCfg& oCfg, int bDevClock, int nShown, int nSrc)
{
    const bool devClock = bDevClock && oCfg.IsValid();
    const bool devStamp = nSrc != RECORD_SRC_LOCAL;
    int t = nShown;
    if (devClock && !devStamp)
        CCommonUtil::SwitchTimeToLocal(oCfg, t);
    else if (!devClock && devStamp)
        CCommonUtil::SwitchTimeToDev(oCfg, t);
    return t;
}

int CCommonUtil::GetDST()
{
    return QDateTime::currentDateTime().isDaylightTime() ? 1 : 0;
}

// Whole hours of this machine's standard offset from UTC.
int CCommonUtil::GetTimeZone()
{
    return QTimeZone::systemTimeZone().standardTimeOffset(QDateTime::currentDateTimeUtc()) / 3600;
}

// Device settings carry their zone in minutes east of UTC; the "index" is that value.
int CCommonUtil::GetTimeZoneBias(int nTimeZoneIndex)
{
    return nTimeZoneIndex;
}
