// The client settings records of log retention (102), epidemic control (203)
// and face-card attributes (204); log retention applied to the stored alarms
// and the operation log.
#include "ConfigCodec.h"
#include "SvcConfigIds.h"
#include "SvcEvents.h"
#include "SvcResult.h"

#include "Beans.h"

#include "../core/Service.h"
#include "../core/Clock.h"
#include "../core/Log.h"
#include "../core/Store.h"

#include <QtCore/QDateTime>
#include <QtCore/QRegularExpression>

#include <atomic>
#include <sqlite3.h>

namespace Svc {
namespace {

bool Flag(int n) { return n == 0 || n == 1; }

// Days a retention code keeps (0: for ever).
int RetentionDays(int nCode)
{
    switch (nCode) {
    case 0: return 10;
    case 1: return 30;
    case 2: return 60;
    default: return 0;
    }
}

// A threshold as the page writes it: empty, or a number with at most one
// decimal in a human range of either unit.
bool ValidThreshold(const QString& strText)
{
    if (strText.isEmpty())
        return true;
    static const QRegularExpression number(QStringLiteral("^-?\\d{1,3}(\\.\\d)?$"));
    if (!number.match(strText).hasMatch())
        return false;
    const double v = strText.toDouble();
    return v >= -50 && v <= 150;
}

std::atomic<int> g_lastUnit{-1};

void ReportUnitChange()
{
    CPreventionParam record;
    if (ReadConfig(SYS_CFG_PREVENTION, &record) != 0)
        return;
    const int unit = record.nTempUnit == 1 ? 1 : 0;
    if (g_lastUnit.exchange(unit) != unit)
        Service::Instance().Raise(SVC_EVENT_TEMPERATURE_UNIT, 0, unit);
}

const bool g_settingsRecords = [] {
    auto log = std::make_shared<RecordCodec<CLogParam>>();
    log->Int("opLogRetention", &CLogParam::nOpLogRetention)
        .Int("alarmLogRetention", &CLogParam::nAlarmLogRetention)
        .Int("reserved", &CLogParam::nReserved)
        .Check([](const CLogParam& r) {
            return r.nOpLogRetention >= 0 && r.nOpLogRetention <= 3 && r.nAlarmLogRetention >= 0 && r.nAlarmLogRetention <= 3
                       ? 0
                       : SVC_ERR_INVALID_PARAMETER;
        });
    ConfigCodec::Register(SYS_CFG_LOG, log);
    ConfigCodec::OnWritten(SYS_CFG_LOG, [] { TrimLogsToRetention(); });

    auto prevention = std::make_shared<RecordCodec<CPreventionParam>>();
    prevention->Int("maskDetect", &CPreventionParam::nMaskDetect)
        .Int("tempDetect", &CPreventionParam::nTempDetect)
        .Int("alarmSound", &CPreventionParam::nAlarmSound)
        .Int("popupAlarm", &CPreventionParam::nPopupAlarm)
        .Int("tempUnit", &CPreventionParam::nTempUnit)
        .Int("sendEmail", &CPreventionParam::nSendEmail)
        .QStr("threshold", &CPreventionParam::strTempThreshold)
        .Defaults([](CPreventionParam& r) { r.strTempThreshold = QStringLiteral("37.3"); })
        .Check([](const CPreventionParam& r) {
            return Flag(r.nMaskDetect) && Flag(r.nTempDetect) && Flag(r.nAlarmSound) && Flag(r.nPopupAlarm) && Flag(r.nTempUnit)
                           && Flag(r.nSendEmail) && ValidThreshold(r.strTempThreshold)
                       ? 0
                       : SVC_ERR_INVALID_PARAMETER;
        });
    ConfigCodec::Register(SYS_CFG_PREVENTION, prevention);
    ConfigCodec::OnWritten(SYS_CFG_PREVENTION, ReportUnitChange);

    auto attributes = std::make_shared<RecordCodec<CAttributeParam>>();
    attributes->Int("matchChannel", &CAttributeParam::nMatchChnName)
        .Int("matchName", &CAttributeParam::nMatchName)
        .Int("matchTime", &CAttributeParam::nMatchTime)
        .Int("matchLibrary", &CAttributeParam::nMatchLibName)
        .Int("matchSimilarity", &CAttributeParam::nMatchSimilarity)
        .Int("matchTemperature", &CAttributeParam::nMatchTemp)
        .Int("matchMask", &CAttributeParam::nMatchMask)
        .Int("noMatchChannel", &CAttributeParam::nNoMatchChnName)
        .Int("noMatchTime", &CAttributeParam::nNoMatchTime)
        .Int("noMatchTemperature", &CAttributeParam::nNoMatchTemp)
        .Int("noMatchMask", &CAttributeParam::nNoMatchMask)
        .Int("snapChannel", &CAttributeParam::nSnapChnName)
        .Int("snapTime", &CAttributeParam::nSnapTime)
        .Int("snapTemperature", &CAttributeParam::nSnapTemp)
        .Int("snapMask", &CAttributeParam::nSnapMask)
        .Check([](const CAttributeParam& r) -> int {
            for (int v : {r.nMatchChnName, r.nMatchName, r.nMatchTime, r.nMatchLibName, r.nMatchSimilarity, r.nMatchTemp,
                          r.nMatchMask, r.nNoMatchChnName, r.nNoMatchTime, r.nNoMatchTemp, r.nNoMatchMask, r.nSnapChnName,
                          r.nSnapTime, r.nSnapTemp, r.nSnapMask})
                if (!Flag(v))
                    return SVC_ERR_INVALID_PARAMETER;
            return 0;
        });
    ConfigCodec::Register(SYS_CFG_FACE_ATTRIBUTES, attributes);
    return true;
}();

} // namespace

namespace {

long long CutoffSeconds(int nDays)
{
    return Clock::NowMs() / 1000 - static_cast<long long>(nDays) * 86400;
}

int TrimAlarms(int nDays)
{
    const long long before = CutoffSeconds(nDays);
    int removed = 0;
    const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
        Stmt media(db, "DELETE FROM alarm_media WHERE alarm_id IN (SELECT id FROM alarms WHERE time<?1)");
        media.Bind(1, before);
        Stmt alarms(db, "DELETE FROM alarms WHERE time<?1");
        alarms.Bind(1, before);
        if (!media.Exec() || !alarms.Exec())
            return SVC_ERR_DB_OPERATION_FAILED;
        removed = sqlite3_changes(db);
        return 0;
    });
    if (rc == 0 && removed > 0)
        SVC_LOG(2, QStringLiteral("Alarm log trimmed to %1 days [%2 removed]").arg(nDays).arg(removed));
    return rc;
}

// Entries carry their UTC time as "yyyy-MM-dd hh:mm:ss", which orders as text.
int TrimOperationLog(int nDays)
{
    const std::string before = QDateTime::fromSecsSinceEpoch(CutoffSeconds(nDays), Qt::UTC)
                                   .toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"))
                                   .toStdString();
    int removed = 0;
    const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
        Stmt st(db, "DELETE FROM oplog WHERE time<?1");
        st.Bind(1, before);
        if (!st.Exec())
            return SVC_ERR_DB_OPERATION_FAILED;
        removed = sqlite3_changes(db);
        return 0;
    });
    if (rc == 0 && removed > 0) {
        SVC_LOG(2, QStringLiteral("Operation log trimmed to %1 days [%2 removed]").arg(nDays).arg(removed));
        Service::Instance().Raise(SVC_EVENT_OPLOGS_CHANGED);
    }
    return rc;
}

} // namespace

int TrimLogsToRetention()
{
    CLogParam param;
    if (const int rc = ReadConfig(SYS_CFG_LOG, &param))
        return rc;
    int rc = 0;
    if (const int days = RetentionDays(param.nAlarmLogRetention))
        rc = TrimAlarms(days);
    if (const int days = RetentionDays(param.nOpLogRetention)) {
        if (const int opRc = TrimOperationLog(days))
            rc = opRc;
    }
    return rc;
}

} // namespace Svc
