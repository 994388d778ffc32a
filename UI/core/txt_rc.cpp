/*
 * Turns numeric codes into shown texts and icons, builds the conditions of the log query piece by
 * piece, and converts between stamps, instants and shown times. The conversions fetch a device's
 * settings through GetDevTimeCfg, which answers from a process-wide cache or asks the service, and
 * mostly take the time base from UseDevClock. A device event clears the cache and raises its
 * generation, which lookups under way and outside callers compare. A HeldClockBase pins the base
 * for its own thread.
 */
#include "core/txt_rc.h"

#include "core/service_events.h"
#include "core/style_sheet.h"
#include "core/svc.h"
#include "core/syslog.h"

#include "CommonUtil.h"
#include "ShownTime.h"
#include "SvcResult.h"
#include "SvcConfigIds.h"
#include "SvcEvents.h"

#include <QtWidgets/QDialog>
#include <QtWidgets/QPushButton>

#include <mutex>
#include <unordered_map>

namespace {

const char* const kSource = "UI/txt_rc";

// The condition grows in place: the first fragment goes in bare, later ones behind "AND ", so a
// caller starts with an empty string and may add conditions in whatever order suits.
void Append(const QString& strFragment, QString& strCond)
{
    if (!strCond.isEmpty())
        strCond += QLatin1String("AND ");
    strCond += strFragment;
}

// Inside a quoted literal a quote is doubled.
QString Quoted(const QString& strValue)
{
    QString out = strValue;
    out.replace(QLatin1Char('\''), QLatin1String("''"));
    return out;
}

// Field names go into the condition unquoted, so this list check is what keeps them to known
// columns. A refused field is logged and its condition left out: strCond stays as it was, and the
// query is then wider than asked.
bool CheckField(const QString& strField)
{
    if (TxtRc::IsLogField(strField))
        return true;
    SYS_LOG_AT(LOG_LEVEL_INVALID, kSource, __LINE__, QStringLiteral("Invalid log field [%1]").arg(strField));
    return false;
}

// ---- The device time-settings cache

struct TimeCache
{
    std::mutex mutex;
    // Per id: a page or an export converts rows of many cameras in turn, so
    // one remembered id would ask the service again on nearly every row.
    // An id the service does not know is kept too (as no settings), so it
    // is neither asked nor logged again for every row that names it.
    std::unordered_map<qint64, CDevTimeCfg> byId;
    // Bumped on every clearing, so that a lookup that ran meanwhile is not stored.
    quint64 generation = 0;

    void Clear()
    {
        // Both changes happen under one lock, so a lookup sees either the old entries with the old
        // generation or the empty map with the new one.
        std::lock_guard<std::mutex> lock(mutex);
        byId.clear();
        ++generation;
    }
};

// Ids of a large site fit many times over; beyond it the cache starts again.
const size_t kMaxCachedIds = 65536;

TimeCache& Cache()
{
    // Allocated and not destroyed at exit, so a worker or the service's thread that is still
    // running during shutdown finds the mutex alive.
    static TimeCache* cache = new TimeCache; // lives until the process ends
    return *cache;
}

// Drops the cache when a device was added, changed or deleted: its clock
// settings may be different now. On the service's thread, at once: a worker
// converting rows must not read the old settings meanwhile.
void DropClocksOnDeviceEvent(const SvcEvent& ev)
{
    if (ev.Type() == SVC_EVENT_DEVICE_CHANGED)
        Cache().Clear();
}

void WatchDevices()
{
    // False while the service is not there: the next lookup tries again.
    ServiceEvents::ConnectOnServiceThread(EVENT_GROUP_DEVICE, &DropClocksOnDeviceEvent);
}

// The base a HeldClockBase of this thread holds: -1 none, else 0 or 1.
thread_local int t_nHeldDevClock = -1;

// Configuration 201: recording times read on the device's clock.
bool UseDevClock()
{
    // A held base answers without a service call. Otherwise each call reads the configuration
    // anew, and a missing service or a failed read counts as this machine's clock.
    if (t_nHeldDevClock >= 0)
        return t_nHeldDevClock != 0;
    CServiceParam param;
    CServiceManager* svc = Svc();
    return svc && svc->GetSysConfig(SYS_CFG_SERVICE, &param) == 0 && param.nUseDevTime != 0;
}

} // namespace

// ---- Texts

QString TxtRc::GetRecordTypeText(int nType)
{
    switch (nType) {
    case 0: return tr("Normal");
    case 1: return tr("Event");
    case 11: return tr("VCA");
    case 21: return tr("All");
    default: return QString();
    }
}

// The recorders type each piece by what happened (events 1-10, analytics
// 11-20); lists name the kind, as the record type filters do.
int TxtRc::RecordTypeKind(int nType)
{
    // By these ranges a piece of type 7 becomes RECORD_TYPE_EVENT_1 and one of type 15
    // RECORD_TYPE_ANALYTICS_FIRST. "All" stays itself, and a code outside the ranges falls back to
    // RECORD_TYPE_NONE.
    if (nType >= RECORD_TYPE_ANALYTICS_FIRST && nType <= RECORD_TYPE_ANALYTICS_LAST)
        return RECORD_TYPE_ANALYTICS_FIRST;
    if (nType >= RECORD_TYPE_EVENT_1 && nType < RECORD_TYPE_ANALYTICS_FIRST)
        return RECORD_TYPE_EVENT_1;
    return nType == RECORD_TYPE_ALL ? RECORD_TYPE_ALL : RECORD_TYPE_NONE;
}

QString TxtRc::GetRecordTypeKindText(int nType) { return GetRecordTypeText(RecordTypeKind(nType)); }

QString TxtRc::GetRecordSourceText(int nSource)
{
    switch (nSource) {
    case 1: return QObject::tr("Center");
    case 2: return QObject::tr("Device");
    case 4: return QObject::tr("Backup");
    default: return QString();
    }
}

// The codes form four runs: 1-7 go from 1/4 to 16, 101-107 are the same with a minus, 201-208
// double from 2 to 256, and 301-308 are those with a minus. Codes 4 and 201 both read "2", so a
// text cannot be turned back into its code.
QString TxtRc::GetSpeedText(int nSpeed)
{
    switch (nSpeed) {
    case 1: return QStringLiteral("1/4");
    case 2: return QStringLiteral("1/2");
    case 3: return QStringLiteral("1");
    case 4: return QStringLiteral("2");
    case 5: return QStringLiteral("4");
    case 6: return QStringLiteral("8");
    case 7: return QStringLiteral("16");
    case 101: return QStringLiteral("-1/4");
    case 102: return QStringLiteral("-1/2");
    case 103: return QStringLiteral("-1");
    case 104: return QStringLiteral("-2");
    case 105: return QStringLiteral("-4");
    case 106: return QStringLiteral("-8");
    case 107: return QStringLiteral("-16");
    case 201: return QStringLiteral("2");
    case 202: return QStringLiteral("4");
    case 203: return QStringLiteral("8");
    case 204: return QStringLiteral("16");
    case 205: return QStringLiteral("32");
    case 206: return QStringLiteral("64");
    case 207: return QStringLiteral("128");
    case 208: return QStringLiteral("256");
    case 301: return QStringLiteral("-2");
    case 302: return QStringLiteral("-4");
    case 303: return QStringLiteral("-8");
    case 304: return QStringLiteral("-16");
    case 305: return QStringLiteral("-32");
    case 306: return QStringLiteral("-64");
    case 307: return QStringLiteral("-128");
    case 308: return QStringLiteral("-256");
    default: return QString();
    }
}

QString TxtRc::GetIdTypeText(int nType)
{
    switch (nType) {
    case 0: return tr("ID");
    case 2: return tr("Passport");
    case 3: return tr("Driver's License");
    case 99: return tr("Other");
    default:
        // Unlike the other texts here, an unknown code is logged and still shown as "Other", not
        // left empty.
        SYS_LOG_AT(LOG_LEVEL_INVALID, kSource, __LINE__, QStringLiteral("Invalid ID type [%1]").arg(nType));
        return tr("Other");
    }
}

// ---- Conditions of the log query

bool TxtRc::IsLogField(const QString& strField)
{
    static const QStringList fields = {QStringLiteral("fl_log_type"), QStringLiteral("fl_log_module"),
                                       QStringLiteral("fl_log_user"), QStringLiteral("fl_log_result"),
                                       QStringLiteral("fl_log_devname"), QStringLiteral("fl_log_time")};
    return fields.contains(strField);
}

void TxtRc::AddIntCond(const QString& strField, int nValue, QString& strCond)
{
    if (CheckField(strField))
        Append(QStringLiteral("%1= %2 ").arg(strField).arg(nValue), strCond);
}

void TxtRc::AddIntCompareCond(bool bEqual, const QString& strField, int nValue, QString& strCond)
{
    if (CheckField(strField))
        Append(QString(bEqual ? QStringLiteral("%1= %2 ") : QStringLiteral("%1!= %2 ")).arg(strField).arg(nValue), strCond);
}

void TxtRc::AddLikeCond(const QString& strField, const QString& strText, QString& strCond)
{
    if (!CheckField(strField))
        return;
    // Wildcards the user typed match themselves: escaped, with an ESCAPE
    // clause only when one was needed.
    QString value = Quoted(strText);
    const bool escape = value.contains(QLatin1Char('%')) || value.contains(QLatin1Char('_')) || value.contains(QLatin1Char('\\'));
    if (escape) {
        // The backslash goes first: done later, it would double the ones just put before % and _.
        // Typed 50%_a becomes 50\%\_a, and a\b becomes a\\b.
        value.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
        value.replace(QLatin1Char('%'), QLatin1String("\\%"));
        value.replace(QLatin1Char('_'), QLatin1String("\\_"));
    }
    QString fragment = strField + QLatin1String(" LIKE '%") + value + QLatin1String("%'");
    if (escape)
        fragment += QLatin1String(" ESCAPE '\\' ");
    Append(fragment, strCond);
}

void TxtRc::AddStringCompareCond(bool bEqual, const QString& strField, const QString& strText, QString& strCond)
{
    if (!CheckField(strField))
        return;
    const QString format = bEqual ? QStringLiteral("%1 = '%2' ") : QStringLiteral("%1 != '%2' ");
    // One arg call with both values fills the places in a single pass, so a "%1" or "%2" inside
    // the user's text is left as typed; chained calls would replace it.
    Append(format.arg(strField, Quoted(strText)), strCond);
}

void TxtRc::AddTimeRangeCond(const QString& strField, const QDateTime& oFrom, const QDateTime& oTo, QString& strCond)
{
    if (!CheckField(strField))
        return;
    // The times picked are local, so both are converted to system time before they are compared.
    // BETWEEN includes both ends, so an entry at exactly oTo still matches.
    auto sys = [](const QDateTime& t) {
        const std::string local = t.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")).toUtf8().toStdString();
        return QString::fromUtf8(CCommonUtil::AscLocalTime2SysTime(local).c_str());
    };
    Append(QStringLiteral("%1 BETWEEN '%2' AND '%3' ").arg(strField, Quoted(sys(oFrom)), Quoted(sys(oTo))), strCond);
}

// ---- Icons and widgets

QString TxtRc::GetChnIcon(const CChannelBean& oChn)
{
    const bool online = SvcStatusIsOnline(oChn.nStatus);
    // The first style id is for a channel that is online, the second for one that is not.
    auto pick = [&](int onlineId, int offlineId) { return StyleSheet::GetInstance()->GetStyle(online ? onlineId : offlineId); };
    switch (oChn.nChnType) {
    case 0:
        // The order decides for a camera with several traits: PTZ comes before fisheye, and
        // fisheye before multi-lens.
        if (oChn.oVideoChn.bPtz)
            return pick(198, 199);
        if (oChn.oVideoChn.bFisheye)
            return pick(200, 201);
        if (oChn.oVideoChn.bMultiLens)
            return pick(202, 203);
        return pick(194, 195);
    case 1: return pick(208, 209);
    case 2: return pick(234, 237);
    case 3: return pick(238, 243);
    case 5: return oChn.oAudioChn.nCamAudio ? pick(204, 205) : pick(206, 207);
    case 7: return pick(216, 217);
    case 8: return pick(218, 219);
    case 10: return pick(210, 211);
    case 11: return pick(220, 221);
    // This type takes its icon from the sub type of the device it belongs to, so each call asks
    // the service; the other types need only the channel bean.
    case 13: {
        CDeviceBean dev;
        if (CServiceManager* svc = Svc())
            SvcCodeNotShown(svc->DevGetElement(oChn.lDevId, dev), SvcWhy::Unasked);
        if (dev.nDevSubType == 1 || dev.nDevSubType == 36869)
            return pick(166, 167);
        if (dev.nDevSubType == 2 || dev.nDevSubType == 36868)
            return pick(171, 172);
        return pick(186, 187);
    }
    default:
        return QString();
    }
}

void TxtRc::SetWidgetRights(QWidget* pWidget, bool bRight)
{
    if (!pWidget)
        return;
    pWidget->setEnabled(bRight);
    // Granting the right clears the tooltip, so a widget with a tooltip of its own loses it here
    // and needs it set again afterwards.
    pWidget->setToolTip(bRight ? QString() : tr("No Rights"));
}

void TxtRc::SetDefaultBtn(QPushButton* pBtn)
{
    if (!pBtn)
        return;
    pBtn->setFocus(Qt::OtherFocusReason);
    pBtn->setDefault(true);
}

// ---- Device time

void TxtRc::GetDevTimeCfg(qint64 lId, CDevTimeCfg& oCfg)
{
    WatchDevices();
    TimeCache& cache = Cache();
    quint64 generation;
    {
        std::lock_guard<std::mutex> lock(cache.mutex);
        const auto it = cache.byId.find(lId);
        if (it != cache.byId.end()) {
            oCfg = it->second;
            return;
        }
        // Taken under the same lock as the miss, so a clearing at any moment after it shows up as
        // a different number when the answer is to be stored.
        generation = cache.generation;
    }
    // Asked outside the lock: other threads keep converting meanwhile.
    CDevTimeCfg cfg;
    CServiceManager* svc = Svc();
    const int rc = svc ? svc->DevGetTimeCfg(lId, cfg) : kSvcMissing;
    if (rc != 0) {
        SYS_LOG_AT(LOG_LEVEL_FAILED, kSource, __LINE__, QStringLiteral("DevGetTimeCfg failed [%1] [%2]").arg(lId).arg(rc));
        cfg = CDevTimeCfg(); // without settings the device counts as on the local clock
        // Other failures may pass; an unknown id stays unknown until a device changes.
        if (rc != SVC_ERR_OBJECT_NOT_FOUND) {
            // Returned without storing, so the next lookup for this id asks the service again.
            oCfg = cfg;
            return;
        }
    }
    {
        std::lock_guard<std::mutex> lock(cache.mutex);
        // If the generation was 5 at the miss and a device event made it 6 during the query, the
        // answer may predate the change: this caller still gets it, but it is not kept for others.
        if (cache.generation == generation) {
            if (cache.byId.size() >= kMaxCachedIds)
                cache.byId.clear();
            cache.byId[lId] = cfg;
        }
    }
    oCfg = cfg;
}

QString TxtRc::GetRecordTimeText(const CRecordBean& oRecord)
{
    const RECORD_SRC_E src = static_cast<RECORD_SRC_E>(oRecord.nRecordSrc);
    const QString format = QStringLiteral("yyyy/MM/dd  hh:mm:ss");
    return QStringLiteral("%1~%2").arg(ShownTime(oRecord.lChnId, oRecord.nBeginTime, src).toString(format),
                                       ShownTime(oRecord.lChnId, oRecord.nEndTime, src).toString(format));
}

// The stamps of the first and last second of the shown day.
void TxtRc::GetDevDayBeginEndTime(qint64 lId, const QDate& oDate, int& nBegin, int& nEnd, RECORD_SRC_E eSrc)
{
    // Settings and base are read once, so both ends of the day are converted alike.
    CDevTimeCfg cfg;
    GetDevTimeCfg(lId, cfg);
    const int dev = UseDevClock() ? 1 : 0;
    const int from = static_cast<int>(QDateTime(oDate, QTime(0, 0)).toSecsSinceEpoch());
    // The end comes from the next midnight, not from adding 86400 seconds: on a day when the local
    // clock jumps ahead an hour, the two midnights are only 82800 seconds apart.
    const int next = static_cast<int>(QDateTime(oDate.addDays(1), QTime(0, 0)).toSecsSinceEpoch());
    nBegin = CShownTime::ShownToStamp(cfg, dev, from, eSrc);
    nEnd = CShownTime::ShownToStamp(cfg, dev, next, eSrc) - 1;
}

QDate TxtRc::DayOfDevTime(qint64 lId, N_TIME_T nDevTime)
{
    return ShownTime(lId, nDevTime, RECORD_SRC_NONE).date();
}

bool TxtRc::DevClockBase()
{
    return UseDevClock();
}

bool TxtRc::ShowsDevClock(qint64 lId)
{
    CDevTimeCfg cfg;
    GetDevTimeCfg(lId, cfg);
    // Both must hold: a device without valid settings is read on this machine's clock even when
    // the base names the devices' clocks.
    return UseDevClock() && cfg.IsValid();
}

QDateTime TxtRc::ShownTime(qint64 lId, N_TIME_T nStamp, RECORD_SRC_E eSrc)
{
    CDevTimeCfg cfg;
    GetDevTimeCfg(lId, cfg);
    return QDateTime::fromSecsSinceEpoch(CShownTime::StampToShown(cfg, UseDevClock() ? 1 : 0, nStamp, eSrc));
}

// The way back from ShownTime. Pass the same id and source to both, since each of them takes part
// in the conversion.
N_TIME_T TxtRc::StampOfShown(qint64 lId, const QDateTime& oShown, RECORD_SRC_E eSrc)
{
    CDevTimeCfg cfg;
    GetDevTimeCfg(lId, cfg);
    return CShownTime::ShownToStamp(cfg, UseDevClock() ? 1 : 0, static_cast<int>(oShown.toSecsSinceEpoch()), eSrc);
}

QDateTime TxtRc::ShownEventTime(qint64 lId, N_TIME_T nInstant)
{
    // An instant counts as a stamp of this machine's clock; ids are positive.
    if (lId <= 0)
        return QDateTime::fromSecsSinceEpoch(nInstant);
    // The local source marks the value as one of this machine's clock, so that the conversion
    // shifts it to the device's clock only where the base asks for it.
    return ShownTime(lId, nInstant, RECORD_SRC_LOCAL);
}

QString TxtRc::GetEventTimeText(qint64 lId, N_TIME_T nInstant, const QString& strFormat)
{
    if (nInstant == 0)
        return QString();
    return ShownEventTime(lId, nInstant).toString(strFormat.isEmpty() ? QStringLiteral("yyyy-MM-dd HH:mm:ss") : strFormat);
}

N_TIME_T TxtRc::EventRecordStamp(qint64 lId, N_TIME_T nInstant)
{
    // Goes by way of the shown time: the instant is first read as the user sees it, then turned
    // into the stamp a device recording carries at that shown time.
    return StampOfShown(lId, ShownEventTime(lId, nInstant), RECORD_SRC_DEVICE);
}

N_TIME_T TxtRc::EventInstantOfShown(qint64 lId, const QDateTime& oShown)
{
    // Mirrors the branch in ShownEventTime. The two must treat ids of 0 and below alike, or a time
    // shown and picked again would come back as another instant.
    if (lId <= 0)
        return static_cast<N_TIME_T>(oShown.toSecsSinceEpoch());
    return StampOfShown(lId, oShown, RECORD_SRC_LOCAL);
}

bool TxtRc::SharedClock(const QList<qint64>& listId, qint64& lClock)
{
    // Set before the early return, so no ids, or a base on this machine's clock, give true with -1
    // and without looking up a single device.
    lClock = -1;
    if (listId.isEmpty() || !UseDevClock())
        return true;
    auto same = [](const CDevTimeCfg& a, const CDevTimeCfg& b) {
        return a.nTimeZoneMinutes == b.nTimeZoneMinutes && a.bDst == b.bDst && a.nDstBiasMinutes == b.nDstBiasMinutes
               && a.nDstBegin == b.nDstBegin && a.nDstEnd == b.nDstEnd;
    };
    // Without settings a device counts as on this machine's clock, which
    // only other devices without them share.
    bool first = true;
    CDevTimeCfg shared;
    for (qint64 id : listId) {
        CDevTimeCfg cfg;
        GetDevTimeCfg(id, cfg);
        if (first) {
            // The first id sets the measure for the rest. If 5 and 9 have equal settings the
            // result is true with 5; if 9 has none while 5 does, it is false with -1.
            shared = cfg;
            lClock = cfg.IsValid() ? id : -1;
            first = false;
        } else if (cfg.IsValid() != shared.IsValid() || (cfg.IsValid() && !same(cfg, shared))) {
            lClock = -1;
            return false;
        }
    }
    return true;
}

quint64 TxtRc::DeviceClocksGeneration()
{
    // Connected here too, so that a caller who only compares generations, without converting a
    // time, still sees device changes.
    WatchDevices();
    TimeCache& cache = Cache();
    std::lock_guard<std::mutex> lock(cache.mutex);
    return cache.generation;
}

QDateTime TxtRc::ShownNow(qint64 lClock)
{
    return ShownEventTime(lClock, static_cast<N_TIME_T>(QDateTime::currentSecsSinceEpoch()));
}

QDate TxtRc::ShownToday(qint64 lClock)
{
    return ShownNow(lClock).date();
}

QDateTime TxtRc::SwitchTimeToLocal(qint64 lId, N_TIME_T nDevTime, RECORD_SRC_E eSrc)
{
    int seconds = nDevTime;
    // A local stamp needs no shift, so the settings are not looked up for it. The configured base
    // plays no part here, unlike in ShownTime.
    if (eSrc != RECORD_SRC_LOCAL) {
        CDevTimeCfg cfg;
        GetDevTimeCfg(lId, cfg);
        CCommonUtil::SwitchTimeToLocal(cfg, seconds);
    }
    return QDateTime::fromSecsSinceEpoch(seconds);
}

N_TIME_T TxtRc::SwitchTimeToDev(qint64 lId, const QDateTime& oLocal, RECORD_SRC_E eSrc)
{
    int seconds = static_cast<int>(oLocal.toSecsSinceEpoch());
    if (eSrc == RECORD_SRC_LOCAL)
        return seconds;
    CDevTimeCfg cfg;
    GetDevTimeCfg(lId, cfg);
    CCommonUtil::SwitchTimeToDev(cfg, seconds);
    return seconds;
}

QString TxtRc::GetDevTimeString(qint64 lId, N_TIME_T nTime)
{
    // Id -1 (no device) and time 0 give an empty text instead of a date in 1970.
    if (lId == -1 || nTime == 0)
        return QString();
    return ShownTime(lId, nTime, RECORD_SRC_NONE).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

TxtRc::HeldClockBase::HeldClockBase() : m_nOuter(t_nHeldDevClock)
{
    // Only the outermost holder asks the service. One made inside it finds 0 or 1 already held,
    // keeps that base, and puts the same value back at its end.
    if (m_nOuter < 0)
        t_nHeldDevClock = UseDevClock() ? 1 : 0;
}

TxtRc::HeldClockBase::~HeldClockBase()
{
    // The outermost holder restores -1, after which the configuration is read afresh. Holders must
    // end in reverse order on the thread that made them, as locals do, because the held value
    // belongs to that thread.
    t_nHeldDevClock = m_nOuter;
}
