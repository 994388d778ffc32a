#pragma once
// Texts of record types, sources, speeds and ID types; the conditions of the
// operation-log query; channel icons; and the conversions between a device's
// clock and the local one, backed by a cache of the devices' time settings.
//
// The time helpers run on the GUI thread and on worker threads at once: the
// cache is guarded by a lock, keeps only settings that were read, and is
// dropped when a device changes (event 34), on the service's thread as the
// event is raised (ServiceEvents::ConnectOnServiceThread).

#include "SvcTypes.h"

#include <QtCore/QDate>
#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QString>

class CChannelBean;
class CDevTimeCfg;
class CRecordBean;
class QPushButton;
class QWidget;

class TxtRc : public QObject
{
    Q_OBJECT
public:
    explicit TxtRc(QObject* pParent = nullptr) : QObject(pParent) {}

    static QString GetRecordTypeText(int nType);
    // A recorded piece's type names its kind (event, analytics), as the type filters do.
    static int RecordTypeKind(int nType);
    static QString GetRecordTypeKindText(int nType);
    static QString GetRecordSourceText(int nSource);
    static QString GetSpeedText(int nSpeed);
    static QString GetIdTypeText(int nType);

    // Conditions of the operation-log query, joined with "AND ". Field names
    // must be log columns; values are quoted and escaped, so that what the
    // user typed stays a value.
    static void AddIntCond(const QString& strField, int nValue, QString& strCond);
    static void AddIntCompareCond(bool bEqual, const QString& strField, int nValue, QString& strCond);
    static void AddLikeCond(const QString& strField, const QString& strText, QString& strCond);
    static void AddStringCompareCond(bool bEqual, const QString& strField, const QString& strText, QString& strCond);
    static void AddTimeRangeCond(const QString& strField, const QDateTime& oFrom, const QDateTime& oTo, QString& strCond);
    // The columns a condition may name.
    static bool IsLogField(const QString& strField);

    static QString GetChnIcon(const CChannelBean& oChn);
    static void SetWidgetRights(QWidget* pWidget, bool bRight);
    static void SetDefaultBtn(QPushButton* pBtn);

    static void GetDevTimeCfg(qint64 lId, CDevTimeCfg& oCfg);
    static QString GetRecordTimeText(const CRecordBean& oRecord);
    static void GetDevDayBeginEndTime(qint64 lId, const QDate& oDate, int& nBegin, int& nEnd, RECORD_SRC_E eSrc);
    // The date whose day (GetDevDayBeginEndTime) holds a device time: the day
    // a tag or lock is searched under, also near midnight on a camera whose
    // clock differs from this machine's.
    static QDate DayOfDevTime(qint64 lId, N_TIME_T nDevTime);
    static QDateTime SwitchTimeToLocal(qint64 lId, N_TIME_T nDevTime, RECORD_SRC_E eSrc);
    static N_TIME_T SwitchTimeToDev(qint64 lId, const QDateTime& oLocal, RECORD_SRC_E eSrc);
    static QString GetDevTimeString(qint64 lId, N_TIME_T nTime);

    // The one time base of recording times (configuration 201 names the
    // device's clock or this machine's). Stamps are what the service keeps
    // (device times; local times for source 8); every time a user sees or
    // picks is a shown time, read on the local clock scale. Day bounds, dates
    // and texts above are in the shown base; SwitchTimeToLocal/ToDev stay the
    // plain conversions between instants and device clocks.
    static bool ShowsDevClock(qint64 lId);
    // Configuration 201 names the devices' clocks.
    static bool DevClockBase();
    static QDateTime ShownTime(qint64 lId, N_TIME_T nStamp, RECORD_SRC_E eSrc);
    static N_TIME_T StampOfShown(qint64 lId, const QDateTime& oShown, RECORD_SRC_E eSrc);

    // Events (alarms; behaviour, face, vehicle, structured and access
    // records) are kept as the instants they happened and read in the same
    // base, on the clock of the device that reported them (a channel or a
    // device id; none, 0 or -1, reads this machine's clock). An event's clip is
    // the recording at the stamp of its instant.
    static QDateTime ShownEventTime(qint64 lId, N_TIME_T nInstant);
    // Empty for the instant 0 (not happened); "yyyy-MM-dd HH:mm:ss" unless told.
    static QString GetEventTimeText(qint64 lId, N_TIME_T nInstant, const QString& strFormat = QString());
    static N_TIME_T EventRecordStamp(qint64 lId, N_TIME_T nInstant);
    static N_TIME_T EventInstantOfShown(qint64 lId, const QDateTime& oShown);
    // Whether the events of these channels or devices are read on one clock
    // in the base: true with it in lClock (one of the ids, or -1 for this
    // machine's: under its base, for ids without time settings, or for no
    // ids); false when their clocks differ.
    static bool SharedClock(const QList<qint64>& listId, qint64& lClock);
    // Now and today as a clock of SharedClock reads them (-1: this machine's).
    static QDateTime ShownNow(qint64 lClock);
    static QDate ShownToday(qint64 lClock);
    // Moves on whenever a device was added, changed or deleted: what was
    // worked out from the devices' clocks before may be different now.
    static quint64 DeviceClocksGeneration();

    // Holds the time base (configuration 201) as read when made for every
    // conversion above on this thread while it lives: a long run of them
    // (an export) asks the service once instead of once a time.
    class HeldClockBase
    {
    public:
        HeldClockBase();
        ~HeldClockBase();
        HeldClockBase(const HeldClockBase&) = delete;
        HeldClockBase& operator=(const HeldClockBase&) = delete;

    private:
        int m_nOuter;
    };
};
