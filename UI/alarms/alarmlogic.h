#pragma once
// The decisions of the alarm lists, the preview windows, the alarm mail and
// the alarm-triggered view, as functions of their inputs: what a list keeps,
// which span a preview plays, where its window goes, what a letter says and
// which linked channels play for how long.

#include "beans/Alarm.h"

#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QPoint>
#include <QtCore/QRect>
#include <QtCore/QString>

namespace AlarmLogic {

// The types the alarm widgets hand from the service's threads to the GUI
// thread; called by each before it connects.
void RegisterMetaTypes();

// Copies the alarm to the front; the oldest go once the list holds more than
// nCap. Returns how many were dropped.
int PushNewest(QList<CAlarmBean>& list, const CAlarmBean& alarm, int nCap);
// Removes the first record of each id.
void RemoveIds(QList<CAlarmBean>& list, const QList<qint64>& listId);
// The alarm time ("yyyy-MM-dd HH:mm:ss", local time) in seconds since 1970;
// -1 when it cannot be read.
qint64 AlarmSeconds(const CAlarmBean& alarm);
// The alarm time as every alarm screen shows it: on the clock of the alarm's
// device or on this machine's, as the time base says ("yyyy-MM-dd HH:mm:ss";
// the stored text when it cannot be read).
QString AlarmTimeText(const CAlarmBean& alarm);

// The source as the alarm tables show it: the name, and the detail in
// square brackets when there is one.
QString SourceText(const CAlarmBean& alarm);

// A quick time choice of the history searches: from nDaysBack days before
// today at 00:00:00 to today at 23:59:59.
QPair<QDateTime, QDateTime> QuickRange(int nDaysBack, const QDate& oToday);

// The type filter's text: the names of the chosen types joined by ",", or
// "All" when as many types were chosen as there are.
QString TypeFilterText(const QList<qint64>& listType, int nAllCount);

// Recorder families whose preview plays the recordings around the alarm.
bool UsesRecordedPreview(int nDevType);
struct Span
{
    qint64 nBegin = 0;
    qint64 nEnd = 0;
};
// Seconds before and after come from record 200.
Span PreviewSpan(qint64 nAlarmTime, int nBefore, int nAfter);
// The preview window's top-left: its right edge 49 px left of the pointer,
// its top at the pointer, moved up or down to stay within the view's area.
QPoint PreviewPosition(const QPoint& ptCursor, const QSize& sizeWindow, const QRect& rcView);
// Where the alarm-triggered view goes so that the main window's pop-up panel
// (which stays above every window) leaves it whole: where it is when they do
// not meet, else moved up until its bottom is just above the panel, never
// above the top of the screen's free area.
QPoint ViewClearOfPanel(const QRect& rcView, const QRect& rcPanel, const QRect& rcAvailable);

// The alarm mail of an alarm: subject "Alarm Mail", four lines joined by
// "<br>", every value HTML-escaped.
CEmailLetter AlarmMail(const CAlarmBean& alarm, const QString& strSourceName);

// What the alarm-triggered view plays for an alarm: the first nMax linked
// channels in order, each with its play time, and the longest of these
// (-1 for none).
struct PlayPlan
{
    QList<CHN_ID> listChn;
    QList<int> listTime;
    int nLongest = -1;
};
PlayPlan MakePlayPlan(const QList<CLinkLiveBean>& listAction, int nMax);
// The panes whose play time ends at this tick.
QList<int> PanesEndingAt(const QList<int>& listTime, int nTick);

} // namespace AlarmLogic
