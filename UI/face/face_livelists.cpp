/*
 * Holds the widget-free rules behind the live face lists: trimming and merging records, stepping
 * through them, counting a day's faces and writing the alarm mail. The functions keep no state of
 * their own; callers pass in the lists, counters and settings. Record lists run oldest first, and
 * both the trimming and the merge depend on that order. Counters are loaded for a given day,
 * raised by Count and written back by SaveCounters, while the judgement about masks and fever is
 * left to Epidemic.
 */
#include "face/face_livelists.h"
#include "recognition/liverecords.h"

#include "core/epidemic.h"
#include "core/txt_rc.h"
#include "core/syslog.h"

#include "CommonUtil.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDateTime>
#include <QtCore/QSettings>
#include <QtCore/QStringList>

namespace FaceLive {

namespace {
const char* const kCounterGroup = "FacePeopleCount";

} // namespace

void KeepNewest(QList<CFaceRecordLogInfo>& list, const CFaceRecordLogInfo& oRecord, int nMax)
{
    list.append(oRecord);
    // A loop and not a single removal, so a list that was already longer than nMax is cut down as
    // well.
    while (list.size() > nMax)
        list.removeFirst();
}

QList<CFaceRecordLogInfo> MergeByTime(const QList<CFaceRecordLogInfo>& first, const QList<CFaceRecordLogInfo>& second, int nMax)
{
    QList<CFaceRecordLogInfo> merged;
    int i = first.size() - 1;
    int j = second.size() - 1;
    // Walks both lists from their newest ends and stops at nMax, so what is left out is the
    // oldest. With times 10, 20 and 20, 30 and nMax 3 the result is 20, 20, 30.
    while (i >= 0 && j >= 0 && merged.size() < nMax) {
        // At equal times the second list's record is taken first; as the result is built from the
        // back, it ends up behind the first list's.
        if (second[j].nAlarmTime < first[i].nAlarmTime)
            merged.prepend(first[i--]);
        else
            merged.prepend(second[j--]);
    }
    while (i >= 0 && merged.size() < nMax)
        merged.prepend(first[i--]);
    while (j >= 0 && merged.size() < nMax)
        merged.prepend(second[j--]);
    return merged;
}

QList<CFaceRecordLogInfo> OfChannels(const QList<CFaceRecordLogInfo>& list, const QList<CHN_ID>& listChn)
{
    return LiveRecords::OfChannels(list, listChn, &CFaceRecordLogInfo::lChannelId);
}

bool ForTemperatureView(const CFaceRecordLogInfo& oRecord, const CPreventionParam& oParam)
{
    return Epidemic::IsAlarm(oRecord, oParam);
}

int NeighbourRow(int nCurrentRow, int nCount, bool bPrevious)
{
    if (nCount <= 0)
        return -1;
    if (nCurrentRow < 0)
        return kMaxRecords - 1;
    // Adding nCount keeps the sum from going negative, where % would give a negative row. With 5
    // cards, next from row 0 is (0 + 5 - 1) % 5 = 4 and previous from row 4 is 10 % 5 = 0.
    return (nCurrentRow + nCount + (bPrevious ? 1 : -1)) % nCount;
}

Counters LoadCounters(QSettings& ini, const QDate& today)
{
    Counters c;
    ini.beginGroup(QLatin1String(kCounterGroup));
    const QDate day = QDate::fromString(ini.value(QStringLiteral("Date")).toString(), QStringLiteral("yyyy-MM-dd"));
    // A missing or unreadable date parses to an invalid QDate, which differs from today, so the
    // counters start at zero then too.
    if (day == today) {
        c.nTotal = ini.value(QStringLiteral("TotalNumber")).toUInt();
        c.nNoMask = ini.value(QStringLiteral("NomaskNumber")).toUInt();
        c.nAbnormal = ini.value(QStringLiteral("TemperatureAbnormalNumber")).toUInt();
    } else {
        ini.setValue(QStringLiteral("TotalNumber"), 0u);
        ini.setValue(QStringLiteral("NomaskNumber"), 0u);
        ini.setValue(QStringLiteral("TemperatureAbnormalNumber"), 0u);
    }
    ini.endGroup();
    return c;
}

void SaveCounters(QSettings& ini, const Counters& c, const QDate& today)
{
    ini.beginGroup(QLatin1String(kCounterGroup));
    ini.setValue(QStringLiteral("TotalNumber"), c.nTotal);
    ini.setValue(QStringLiteral("NomaskNumber"), c.nNoMask);
    ini.setValue(QStringLiteral("TemperatureAbnormalNumber"), c.nAbnormal);
    ini.setValue(QStringLiteral("Date"), today.toString(QStringLiteral("yyyy-MM-dd")));
    ini.endGroup();
}

void Count(Counters& c, const CFaceRecordLogInfo& oRecord, const CPreventionParam& oParam)
{
    // The checks are independent: a warm face without a mask raises all three counters by one, so
    // the two special counts can add up to more than the total.
    if (Epidemic::IsNoMask(oRecord, oParam))
        ++c.nNoMask;
    if (Epidemic::IsFever(oRecord, oParam))
        ++c.nAbnormal;
    ++c.nTotal;
}

qint64 MsToEndOfDay(const QDateTime& now)
{
    // The end is built with the time spec of now, so both moments are on the same clock. At
    // 23:59:50.000 the answer is 9999; the lower bound of 0 keeps it usable as a timer interval.
    const QDateTime end(now.date(), QTime(23, 59, 59, 999), now.timeSpec());
    return qMax<qint64>(0, now.msecsTo(end));
}

QString MaskText(int nMaskState)
{
    switch (nMaskState) {
    case 2: return QCoreApplication::translate("FaceLiveForm", "Mask");
    case 1: return QCoreApplication::translate("FaceLiveForm", "No Mask");
    case 0: return QCoreApplication::translate("FaceLiveForm", "Unknown");
    default:
        SYS_LOG(LOG_LEVEL_INVALID, QStringLiteral("Invalid Mask type [%1]").arg(nMaskState));
        return QCoreApplication::translate("FaceLiveForm", "Unknown");
    }
}

CEmailLetter BuildLetter(const CFaceRecordLogInfo& oRecord, const CPreventionParam& oParam)
{
    const bool celsius = Epidemic::IsCelsius(oParam);
    QStringList lines;
    lines << QCoreApplication::translate("FaceLiveForm", "Alarm Time: %1").arg(TxtRc::GetEventTimeText(oRecord.lChannelId, oRecord.nAlarmTime).toHtmlEscaped());
    lines << QCoreApplication::translate("FaceLiveForm", "Alarm Source: %1").arg(QString::fromStdString(oRecord.strAlarmSource).toHtmlEscaped());
    lines << QCoreApplication::translate("FaceLiveForm", "Mask Type: %1").arg(MaskText(oRecord.nMaskState).toHtmlEscaped());
    lines << QCoreApplication::translate("FaceLiveForm", "Temperature: %1%2")
                 .arg(Epidemic::TemperatureText(oRecord.fTemperature, celsius))
                 .arg(celsius ? QStringLiteral("(℃)") : QStringLiteral("(℉)"));
    CEmailLetter letter;
    letter.strSubject = "Alarm Mail";
    // The lines are joined as HTML, which is why the texts put into them are escaped: a < in a
    // source name would otherwise be read as markup.
    letter.strContent = lines.join(QStringLiteral("<br>")).toStdString();
    letter.strPicPath1 = oRecord.oFacePic.strPath;
    return letter;
}

} // namespace FaceLive
