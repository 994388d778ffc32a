#pragma once
// This machine's time zone for a stretch of a test: operators rarely sit in
// UTC, the machines that run the tests mostly do.

#include <QtCore/QByteArray>
#include <QtCore/QDateTime>
#include <QtCore/QtGlobal>

#include <ctime>

namespace TestZone {

// Sets TZ (a zone name or a POSIX rule such as "<-05>5") until destroyed,
// then puts back what the process had, unset included.
class Scope
{
public:
    explicit Scope(const char* szZone) : m_had(qEnvironmentVariableIsSet("TZ")), m_old(qgetenv("TZ"))
    {
        qputenv("TZ", szZone);
        tzset();
    }
    ~Scope()
    {
        if (m_had)
            qputenv("TZ", m_old);
        else
            qunsetenv("TZ");
        tzset();
    }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

private:
    bool m_had;
    QByteArray m_old;
};

// A device time of the service: what the device's wall clock (its zone nMinutesEast
// east of UTC, no summer time) shows at the instant, counted as this machine's local time.
inline long long DeviceTimeOf(long long nInstant, int nMinutesEast)
{
    const QDateTime wall = QDateTime::fromSecsSinceEpoch(nInstant, Qt::OffsetFromUTC, nMinutesEast * 60);
    return QDateTime(wall.date(), wall.time(), Qt::LocalTime).toSecsSinceEpoch();
}

} // namespace TestZone
