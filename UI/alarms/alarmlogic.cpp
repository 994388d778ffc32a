/*
 * Gathers the calculations behind the alarm pages as free functions that work on their arguments,
 * so they can be called without a window. The readable time and the mail both rest on
 * AlarmSeconds, which turns the record's text into seconds. Play plans and panes are tied by
 * position: an index in one list means the same pane in the other.
 */
#include "alarmlogic.h"

#include "alarmrecordform.h"
#include "core/txt_rc.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDateTime>
#include <QtCore/QMetaType>
#include <QtCore/QStringList>

// Qt requires these declarations outside any namespace and ahead of the registration below.
Q_DECLARE_METATYPE(CAlarmBean*)
Q_DECLARE_METATYPE(CEventBean*)

namespace AlarmLogic {

void RegisterMetaTypes()
{
    // A local static is initialised once, so repeated calls register nothing again.
    static const bool s_done = [] {
        qRegisterMetaType<CAlarmBean*>("CAlarmBean*");
        qRegisterMetaType<CEventBean*>("CEventBean*");
        // Queued connections look up argument types by the name in the signal's signature, so the
        // alias needs its own entry.
        qRegisterMetaType<CHN_ID>("CHN_ID");
        return true;
    }();
    Q_UNUSED(s_done);
}

int PushNewest(QList<CAlarmBean>& list, const CAlarmBean& alarm, int nCap)
{
    list.prepend(alarm);
    int dropped = 0;
    // With 5 records and a cap of 3, the new one makes 6 and the 3 oldest go, so 3 is returned.
    // The empty check ends the loop for a negative cap.
    while (list.size() > nCap && !list.isEmpty()) {
        list.removeLast();
        ++dropped;
    }
    return dropped;
}

void RemoveIds(QList<CAlarmBean>& list, const QList<qint64>& listId)
{
    for (qint64 id : listId) {
        for (int i = 0; i < list.size(); ++i) {
            if (list.at(i).lAlarmId == id) {
                list.removeAt(i);
                // One record goes per listed id; leaving the loop also avoids going on with
                // shifted indexes.
                break;
            }
        }
    }
}

qint64 AlarmSeconds(const CAlarmBean& alarm)
{
    const QDateTime t = QDateTime::fromString(QString::fromUtf8(alarm.strAlarmTime.c_str()), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    // The text is read as local time; text in another format gives -1.
    return t.isValid() ? t.toSecsSinceEpoch() : -1;
}

QString AlarmTimeText(const CAlarmBean& alarm)
{
    const qint64 t = AlarmSeconds(alarm);
    // Text that could not be parsed is shown as it was stored.
    if (t <= 0)
        return QString::fromUtf8(alarm.strAlarmTime.c_str());
    return TxtRc::GetEventTimeText(alarm.lSourceId, static_cast<N_TIME_T>(t));
}

QString SourceText(const CAlarmBean& alarm)
{
    const QString name = QString::fromUtf8(alarm.strSourceName.c_str());
    if (alarm.strSourceDetail.empty())
        return name;
    // Both values go in with one arg call, so a "%2" inside the name is not replaced.
    return QStringLiteral("%1 [%2]").arg(name, QString::fromUtf8(alarm.strSourceDetail.c_str()));
}

QPair<QDateTime, QDateTime> QuickRange(int nDaysBack, const QDate& oToday)
{
    const QDate today = oToday;
    // Covers whole days, today included: 0 means today alone, 6 means seven days.
    return {QDateTime(today.addDays(-nDaysBack), QTime(0, 0, 0)), QDateTime(today, QTime(23, 59, 59))};
}

QString TypeFilterText(const QList<qint64>& listType, int nAllCount)
{
    // Only the counts are compared, so the ids must be distinct.
    if (listType.size() == nAllCount)
        return QCoreApplication::translate("AlarmRecordLatest", "All");
    QStringList names;
    for (qint64 id : listType)
        names << AlarmRecordForm::GetAlarmTypeName(0, static_cast<int>(id), -1);
    return names.join(QLatin1Char(','));
}

bool UsesRecordedPreview(int nDevType)
{
    return nDevType == DEVICE_TYPE_CLOUD_FIRST || nDevType == DEVICE_TYPE_CLOUD_LAST;
}

Span PreviewSpan(qint64 nAlarmTime, int nBefore, int nAfter)
{
    Span span;
    span.nBegin = nAlarmTime - nBefore;
    span.nEnd = nAlarmTime + nAfter;
    return span;
}

QPoint PreviewPosition(const QPoint& ptCursor, const QSize& sizeWindow, const QRect& rcView)
{
    // Places the window left of the cursor with a gap of 48, then keeps it in the view's height. A
    // 300 by 200 window at cursor (500, 700) gets x 152; with the view's bottom at 799, y becomes
    // 599.
    QPoint pt(ptCursor.x() - sizeWindow.width() - 48, ptCursor.y());
    if (pt.y() + sizeWindow.height() > rcView.bottom())
        pt.setY(rcView.bottom() - sizeWindow.height());
    else if (pt.y() < rcView.top())
        pt.setY(rcView.top());
    return pt;
}

QPoint ViewClearOfPanel(const QRect& rcView, const QRect& rcPanel, const QRect& rcAvailable)
{
    if (!rcView.intersects(rcPanel))
        return rcView.topLeft();
    // Moves the view up to sit on the panel, but not above the available area. With the panel's
    // top at 600 and a height of 400 the top is 200; the next line keeps the view from moving
    // down.
    const int top = qMax(rcAvailable.top(), rcPanel.top() - rcView.height());
    return QPoint(rcView.left(), qMin(top, rcView.top()));
}

CEmailLetter AlarmMail(const CAlarmBean& alarm, const QString& strSourceName)
{
    // The lines are joined with HTML breaks, so values are escaped to keep a "<" in a name as
    // text.
    const QStringList lines = {
        QCoreApplication::translate("PopAlarmList", "Alarm Time: %1")
            .arg(AlarmTimeText(alarm).toHtmlEscaped()),
        QCoreApplication::translate("PopAlarmList", "Alarm Source: %1").arg(strSourceName.toHtmlEscaped()),
        QCoreApplication::translate("PopAlarmList", "Alarm Type: %1")
            .arg(AlarmRecordForm::GetAlarmTypeName(0, alarm.nAlarmType, 0).toHtmlEscaped()),
        QCoreApplication::translate("PopAlarmList", "Alarm Level: %1")
            .arg(AlarmRecordForm::GetAlarmLevelName(alarm.nAlarmLevel).toHtmlEscaped()),
    };
    CEmailLetter letter;
    letter.strSubject = "Alarm Mail";
    letter.strContent = lines.join(QStringLiteral("<br>")).toUtf8().toStdString();
    return letter;
}

PlayPlan MakePlayPlan(const QList<CLinkLiveBean>& listAction, int nMax)
{
    PlayPlan plan;
    for (const CLinkLiveBean& action : listAction) {
        // Actions past nMax are left out, and so do not count towards nLongest.
        if (plan.listChn.size() >= nMax)
            break;
        plan.listChn << action.lChnId;
        plan.listTime << action.nPlayTime;
        plan.nLongest = qMax(plan.nLongest, action.nPlayTime);
    }
    return plan;
}

QList<int> PanesEndingAt(const QList<int>& listTime, int nTick)
{
    QList<int> panes;
    for (int i = 0; i < listTime.size(); ++i)
        if (listTime.at(i) == nTick)
            panes << i;
    return panes;
}

} // namespace AlarmLogic
