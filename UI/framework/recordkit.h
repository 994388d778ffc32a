#pragma once
// What the record search pages (face, vehicle, door access, visitors,
// attendance, mixed detection, behaviour) share: the time range of a search
// and its check, the condition items every search sends, the notes, the
// worker every search runs on (Search), and an export run around a
// SuperExportThread from the file dialog to the end announcement. A page
// adds only what is its own: its criteria, its table and its export thread.

#include "core/message_kinds.h"
#include "core/session_tag.h"

#include "SvcQueryKeys.h"
#include "beans/Common.h"

#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QString>

#include <functional>
#include <memory>
#include <string>
#include <type_traits>

class CScopeSelectWgt;
class ProgressBarDialog;
class QDateTimeEdit;
class QWidget;
class SuperExportThread;

namespace RecordKit {

// The clock the records of a search are read on in the time base: one clock
// they share (a channel or device, or -1 for this machine's), or each
// record's own device's.
struct Clock
{
    bool bShared = true;
    qint64 lId = -1;

    // The clock of the records of these channels or devices.
    static Clock Of(const QList<qint64>& listId);
    // Now and today on the shared clock; on this machine's when each record
    // has its own.
    QDateTime Now() const;
    QDate Today() const;
    // The day an instant falls on, on the shared clock (this machine's when
    // each record has its own).
    QDate DayOf(qint64 nInstant) const;
};

// Whose records a page lists, for their clock: every device's alarms, or
// the site's cameras of a kind, or its doors.
enum class Records
{
    Alarms,
    Faces,
    Vehicles,
    Structured,
    Behaviour,
    Doors
};
// The clock of the site's records of a kind, worked out again after a
// device changed.
Clock ClockOf(Records eKind);

// The time range of a search, as its field shows it.
struct TimeRange
{
    QDateTime begin;
    QDateTime end;

    static TimeRange Of(CScopeSelectWgt* pField);
    static TimeRange Of(const QDateTimeEdit* pBegin, const QDateTimeEdit* pEnd);

    // Both ends set and the begin before the end.
    bool IsOrdered() const;
    // IsOrdered, else "The start time should be earlier than the end time."
    // as a note of eKind.
    bool Check(MessageKind eKind = MSG_KIND_ERROR) const;
    // The same check on two instants a page has already read onto the
    // service's clock.
    static bool CheckInstants(qint64 nBegin, qint64 nEnd, MessageKind eKind = MSG_KIND_ERROR);
    // The note's text, for a page whose own check refuses more than the order.
    static QString OrderText();
    // The two time items (kTime at least begin, at most end), in that order.
    void AddTo(CAlarmQueryCond& oCond) const;
    // The same for events, as the user reads them on oClock: their instants
    // on the one clock they share, or the range itself (kShownTime) for the
    // service to read each record on its own device's clock.
    void AddTo(CAlarmQueryCond& oCond, const Clock& oClock) const;
    // The two values AddTo(oCond, oClock) sends, and their key.
    int Key(const Clock& oClock) const;
    std::string BeginText(const Clock& oClock) const;
    std::string EndText(const Clock& oClock) const;
};

// The moment a search is made, on the service's clock, as a time item
// (kTime at most) before the closing ordering item: its later pages and its
// export then hold what the search found, not the records stored since.
void AddSearchMoment(CAlarmQueryCond& oCond);

// Seconds since 1970 as the decimal text of a time item.
std::string Seconds(const QDateTime& t);
void AddItem(CAlarmQueryCond& oCond, int nKey, int nOp, const std::string& strValue);
void AddItem(CAlarmQueryCond& oCond, int nKey, int nOp, const QString& strValue);
void AddItem(CAlarmQueryCond& oCond, int nKey, int nOp, const char* szValue);
// The closing item of most searches: newest first.
void AddNewestFirst(CAlarmQueryCond& oCond, const std::string& strValue = std::string());

// The first record and the size of a page (pages counted from 1). Pages
// before the first are the first.
int PageStart(int nPage, int nPerPage);
// Pages of nTotal records at nPerPage; at least 1, as the bars show it.
int PageCount(long long nTotal, int nPerPage);

// Export: false (with "Please search first.") when there is nothing to export.
bool HasSearched(bool bAny);
// The save dialog of a record export, opening where exports went last;
// the folder chosen is remembered. Empty when cancelled.
QString AskExportFile(QWidget* pParent, const QString& strCaption, const QString& strName, const QString& strFilter);
// The folder dialog of an export that writes a folder of its own.
QString AskExportFolder(QWidget* pParent, const QString& strCaption);

// ---- Searches
//
// Every record search runs the same way: the search function on a pool
// thread, its result handed to the page on the GUI thread. The GUI thread
// never waits for a search: not when it begins, not at the session's end.
//
//   RecordKit::Search(this, [cond] { return Fetch(cond); },
//                     [this](const Answer& a) { ShowPage(a); });
//
// The result is dropped, unseen, when the receiver has gone, when the
// session the search began under has ended (its calls are made under that
// session and answered 2022 once it ended), or when a later search of the
// same receiver has begun: only the latest is shown. A search still waiting
// for a thread when a later one begins does not run at all.
namespace SearchDetail {
struct State;
// GUI thread: the receiver's state (made on first use, a child of it) and
// a ticket for a new search, which makes every earlier one stale.
std::shared_ptr<State> Begin(QObject* pReceiver, quint64& nTicket);
// Any thread.
bool IsLatest(const State& oState, quint64 nTicket);
// The pool thread's part: runs fnWork under nSession's claim, then queues
// fnDone to the GUI thread.
void Run(long long nSession, std::function<void()> fnWork, std::function<void()> fnDone);
// GUI thread: whether the result of nTicket is still wanted; marks it done.
bool Deliverable(QObject* pReceiver, State& oState, quint64 nTicket, const SessionTag& oTag);
} // namespace SearchDetail

template <class Fn, class Deliver>
void Search(QObject* pReceiver, Fn fnSearch, Deliver fnDeliver)
{
    using Result = std::decay_t<decltype(fnSearch())>;
    quint64 ticket = 0;
    std::shared_ptr<SearchDetail::State> state = SearchDetail::Begin(pReceiver, ticket);
    const SessionTag tag;
    QPointer<QObject> receiver(pReceiver);
    auto result = std::make_shared<Result>();
    auto ran = std::make_shared<bool>(false);
    SearchDetail::Run(
        tag.Id(),
        [state, ticket, result, ran, fnSearch]() mutable {
            if (!SearchDetail::IsLatest(*state, ticket))
                return;
            *result = fnSearch();
            *ran = true;
        },
        [state, ticket, result, ran, receiver, tag, fnDeliver]() mutable {
            if (SearchDetail::Deliverable(receiver.data(), *state, ticket, tag) && *ran)
                fnDeliver(static_cast<const Result&>(*result));
        });
}

// Whether a search of the receiver has begun and its result is neither
// shown nor dropped yet (also one the session's end dropped, until its
// answer is back). GUI thread.
bool Searching(const QObject* pReceiver);
// Whether the receiver's latest search is under way: begun, its result
// not in yet, and neither dropped nor of an ended session. GUI thread.
bool Busy(const QObject* pReceiver);
// Searches of every receiver for which Searching holds (tests, the gallery).
int SearchesUnderWay();
// Drops every search of the receiver still under way, as a later search
// would (a page that cleared its results). GUI thread.
void DropSearches(QObject* pReceiver);

// What a page shows while it is Busy: fnBusy(true) as a search begins,
// fnBusy(false) as its result comes in (before it is delivered) or it is
// dropped (DropSearches, the session's end). A search begun while another
// runs keeps the page busy. One per receiver. GUI thread.
void OnBusy(QObject* pReceiver, std::function<void(bool)> fnBusy);
// The usual form: the busy overlay (WaitWidget) over pHost while the
// receiver is busy; the overlay keeps the host's presses away meanwhile.
void CoverWhileSearching(QObject* pReceiver, QWidget* pHost);

} // namespace RecordKit

// One page's export runs: the thread is made on the first run and reused,
// the progress dialog follows it, Cancel stops it, and its end is announced
// ("Export finished." / "Export failed.", or the page's own texts) once per
// run. Errors the thread reports become notes. The thread is stopped and
// joined when the page goes.
class RecordExport : public QObject
{
    Q_OBJECT
public:
    using MakeThread = std::function<SuperExportThread*()>;

    // pPage owns this; fnMake makes the page's export thread.
    RecordExport(QWidget* pPage, MakeThread fnMake);
    ~RecordExport() override;

    // The progress dialog: its title, whether it centres over the page's
    // parent (when it has one) rather than the page, and how modal it is.
    void SetProgress(const QString& strTitle, bool bOverParent = false, Qt::WindowModality eModality = Qt::ApplicationModal);
    // A busy page says "An export is still running." (the default) or
    // ignores the click.
    void SetBusyNote(bool bOn) { m_bBusyNote = bOn; }
    // The progress shows when the run starts (the default), or when the
    // page shows it (a thread that first says whether its file opened).
    void SetShowAtStart(bool bOn) { m_bShowAtStart = bOn; }

    // A page's own words for the end of a run. An empty text leaves that
    // outcome to the kit's announcement.
    struct EndTexts
    {
        // A finished run (and a stopped one that left a file): with the
        // file, to open from the note, when bDoneWithFile; else as
        // information alone.
        QString strDone;
        bool bDoneWithFile = true;
        // A stopped run, as information, whether it left a file or not.
        QString strStopped;
        // A failed run, as an error alone.
        QString strFailed;
    };
    void SetEndTexts(const EndTexts& oTexts) { m_oEndTexts = oTexts; }

    // Starts a run into strFile: fnPrepare hands the thread its condition.
    // false while the last run goes on (its file and condition are the
    // thread's until it ends).
    bool Start(const QString& strFile, const std::function<void(SuperExportThread&)>& fnPrepare = {},
               quint32 nTotal = 0xFFFFFFFFu);
    void Stop();
    bool IsRunning() const;

    // Made on the first Start.
    SuperExportThread* Thread() const { return m_pThread; }
    ProgressBarDialog* Progress() const;

signals:
    // After the announcement.
    void finished(int nResult);

private:
    void OnFinished(const QString& strFile, const QString& strPath, const QString& strConvertPath, int nResult);
    void Announce(const QString& strFile, const QString& strPath, const QString& strConvertPath, int nResult) const;

    QWidget* m_pPage = nullptr;
    MakeThread m_fnMake;
    SuperExportThread* m_pThread = nullptr;
    QPointer<ProgressBarDialog> m_pProgress;
    QString m_strTitle;
    bool m_bOverParent = false;
    Qt::WindowModality m_eModality = Qt::ApplicationModal;
    bool m_bBusyNote = true;
    bool m_bShowAtStart = true;
    EndTexts m_oEndTexts;
    // The running export has told its end (its thread may still be leaving).
    bool m_bEnded = false;
};
