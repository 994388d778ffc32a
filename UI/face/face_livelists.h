#pragma once
// The rules of the real-time face tab kept apart from its widgets: the
// record lists of the newest 20, the merge of match and not-match records
// by time, which records the mask and temperature view takes, the step of
// the detail dialog through a card list, the day counters and the alarm
// letter.

#include "beans/Face.h"
#include "beans/Alarm.h"

#include <QtCore/QDate>
#include <QtCore/QList>
#include <QtCore/QString>

class CPreventionParam;

class QSettings;

namespace FaceLive {

const int kMaxRecords = 20;

// Appends the record and drops the oldest beyond the newest 20 (lists are
// oldest first).
void KeepNewest(QList<CFaceRecordLogInfo>& list, const CFaceRecordLogInfo& oRecord, int nMax = kMaxRecords);

// The newest 20 of two lists that are each oldest first, ascending by time;
// at equal times the first list's record comes first.
QList<CFaceRecordLogInfo> MergeByTime(const QList<CFaceRecordLogInfo>& first, const QList<CFaceRecordLogInfo>& second, int nMax = kMaxRecords);

// The records of channels in the set only.
QList<CFaceRecordLogInfo> OfChannels(const QList<CFaceRecordLogInfo>& list, const QList<CHN_ID>& listChn);

// Whether a record enters the mask and temperature view: without a mask
// while mask detection is on, or abnormally warm (the same rule as the
// alarm and the counters).
bool ForTemperatureView(const CFaceRecordLogInfo& oRecord, const CPreventionParam& oParam);

// The row the detail dialog steps to: previous (older, one row down) or
// next (newer, one row up), wrapping; without a current card row 19. -1
// for an empty list.
int NeighbourRow(int nCurrentRow, int nCount, bool bPrevious);

// The day's counters, kept in "config.ini" of the data folder.
struct Counters
{
    unsigned int nTotal = 0;
    unsigned int nNoMask = 0;
    unsigned int nAbnormal = 0;
};
// The counters stored for today; zero (and written back) for another day.
Counters LoadCounters(QSettings& ini, const QDate& today);
void SaveCounters(QSettings& ini, const Counters& c, const QDate& today);
// Counts a snapshot of a playing channel.
void Count(Counters& c, const CFaceRecordLogInfo& oRecord, const CPreventionParam& oParam);
// Milliseconds from now to the end of its day (23:59:59.999).
qint64 MsToEndOfDay(const QDateTime& now);

// The mask texts of the live tab and its mail.
QString MaskText(int nMaskState);
// The alarm letter of a record: every field HTML-escaped; the face
// snapshot's file (in the service's store) as the picture.
CEmailLetter BuildLetter(const CFaceRecordLogInfo& oRecord, const CPreventionParam& oParam);

} // namespace FaceLive
