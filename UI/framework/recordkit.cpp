#include "framework/recordkit.h"

#include "core/dialog_folders.h"
#include "core/notice.h"
#include "core/svc.h"
#include "core/txt_rc.h"
#include "core/txterrcode.h"
#include "framework/progressbardialog.h"
#include "framework/sessionwork.h"
#include "framework/superexportthread.h"
#include "framework/waitingdlg.h"
#include "widgets/cscopeselectwgt.h"
#include "widgets/pop_info.h"

#include "ServiceClock.h"
#include "ServiceManager.h"
#include "framework/savechooser.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFileInfo>
#include <QtCore/QSet>
#include <QtCore/QThread>
#include <QtCore/QThreadPool>
#include <atomic>
#include <climits>
#include <map>
#include <mutex>
#include <QtWidgets/QDateTimeEdit>
#include <QtWidgets/QFileDialog>

namespace RecordKit {

namespace {

// The devices whose records of a kind the site keeps.
QList<qint64> DevicesOf(Records eKind)
{
    CServiceManager* svc = Svc();
    if (!svc)
        return {};
    QSet<long long> devices;
    const QList<tagDeviceType> categories = eKind == Records::Doors ? QList<tagDeviceType>{DEVICE_TYPE_ENCODER, DEVICE_TYPE_ACCESS}
                                            : eKind == Records::Alarms
                                                ? QList<tagDeviceType>{DEVICE_TYPE_ENCODER, DEVICE_TYPE_DECODER, DEVICE_TYPE_ACCESS}
                                                : QList<tagDeviceType>{DEVICE_TYPE_ENCODER};
    for (tagDeviceType category : categories) {
        std::list<long long> ids;
        if (svc->DevGetDeviceList(category, ids) == 0)
            for (long long id : ids)
                devices.insert(id);
    }
    if (eKind == Records::Alarms)
        return devices.values();
    std::map<long long, std::list<CChannelBean>> channels;
    const tagChannelType type = eKind == Records::Doors ? CHN_TYPE_DOOR : CHN_TYPE_VIDEO;
    if (devices.isEmpty() || svc->DevGetChannelList(devices, type, 0, channels) != 0)
        return {};
    QList<qint64> out;
    for (const auto& entry : channels) {
        for (const CChannelBean& chn : entry.second) {
            const bool kept = eKind == Records::Doors       ? true
                              : eKind == Records::Faces     ? chn.nFaceRecognition || chn.nFaceCapture
                              : eKind == Records::Vehicles  ? chn.nVehicleCap != 0
                              : eKind == Records::Behaviour ? chn.nIntrusionDetect || chn.nCrossLineDetect
                                                            : chn.nMixDetectCap == 1;
            if (kept) {
                out << entry.first;
                break;
            }
        }
    }
    return out;
}

std::string ShownValue(const QDateTime& t, const Clock& oClock)
{
    if (oClock.bShared && oClock.lId > 0)
        return std::to_string(TxtRc::EventInstantOfShown(oClock.lId, t));
    return Seconds(t);
}

} // namespace

Clock Clock::Of(const QList<qint64>& listId)
{
    Clock c;
    c.bShared = TxtRc::SharedClock(listId, c.lId);
    return c;
}

QDateTime Clock::Now() const
{
    return TxtRc::ShownNow(bShared ? lId : -1);
}

QDate Clock::Today() const
{
    return Now().date();
}

QDate Clock::DayOf(qint64 nInstant) const
{
    return TxtRc::ShownEventTime(bShared ? lId : -1, static_cast<N_TIME_T>(nInstant)).date();
}

Clock ClockOf(Records eKind)
{
    // Reading every device's clock costs a call each: the answer holds
    // until a device changes or the base does.
    struct Kept
    {
        quint64 nGeneration = 0;
        bool bDevClock = false;
        Clock clock;
    };
    static std::mutex mutex;
    static std::map<int, Kept> kept;
    const quint64 generation = TxtRc::DeviceClocksGeneration();
    const bool devClock = TxtRc::DevClockBase();
    {
        std::lock_guard<std::mutex> lock(mutex);
        const auto it = kept.find(static_cast<int>(eKind));
        if (it != kept.end() && it->second.nGeneration == generation && it->second.bDevClock == devClock)
            return it->second.clock;
    }
    const Clock clock = Clock::Of(DevicesOf(eKind));
    std::lock_guard<std::mutex> lock(mutex);
    kept[static_cast<int>(eKind)] = Kept{generation, devClock, clock};
    return clock;
}

TimeRange TimeRange::Of(CScopeSelectWgt* pField)
{
    TimeRange r;
    if (pField)
        pField->GetTimeRange(r.begin, r.end);
    return r;
}

TimeRange TimeRange::Of(const QDateTimeEdit* pBegin, const QDateTimeEdit* pEnd)
{
    TimeRange r;
    if (pBegin)
        r.begin = pBegin->dateTime();
    if (pEnd)
        r.end = pEnd->dateTime();
    return r;
}

bool TimeRange::IsOrdered() const
{
    return begin.isValid() && end.isValid() && begin < end;
}

bool TimeRange::Check(MessageKind eKind) const
{
    if (IsOrdered())
        return true;
    ShowNotice(eKind, OrderText());
    return false;
}

bool TimeRange::CheckInstants(qint64 nBegin, qint64 nEnd, MessageKind eKind)
{
    if (nBegin < nEnd)
        return true;
    ShowNotice(eKind, OrderText());
    return false;
}

QString TimeRange::OrderText()
{
    return QCoreApplication::translate("RecordKit", "The start time should be earlier than the end time.");
}

void TimeRange::AddTo(CAlarmQueryCond& oCond) const
{
    AddItem(oCond, QueryKey::kTime, QueryOp::kAtLeast, Seconds(begin));
    AddItem(oCond, QueryKey::kTime, QueryOp::kAtMost, Seconds(end));
}

void TimeRange::AddTo(CAlarmQueryCond& oCond, const Clock& oClock) const
{
    AddItem(oCond, Key(oClock), QueryOp::kAtLeast, BeginText(oClock));
    AddItem(oCond, Key(oClock), QueryOp::kAtMost, EndText(oClock));
}

int TimeRange::Key(const Clock& oClock) const
{
    return oClock.bShared ? QueryKey::kTime : QueryKey::kShownTime;
}

std::string TimeRange::BeginText(const Clock& oClock) const
{
    return ShownValue(begin, oClock);
}

std::string TimeRange::EndText(const Clock& oClock) const
{
    return ShownValue(end, oClock);
}

void AddSearchMoment(CAlarmQueryCond& oCond)
{
    // Before the closing ordering item, which stays last.
    auto at = oCond.listItem.end();
    if (!oCond.listItem.empty()) {
        const CAlarmQueryCondItem& last = oCond.listItem.back();
        if (last.nFieldId == QueryKey::kTime && (last.nOperator == QueryOp::kNewestFirst || last.nOperator == QueryOp::kOldestFirst))
            --at;
    }
    oCond.listItem.insert(at, CAlarmQueryCondItem(QueryKey::kTime, QueryOp::kAtMost, std::to_string(CServiceClock::NowSeconds())));
}

std::string Seconds(const QDateTime& t)
{
    return std::to_string(t.toMSecsSinceEpoch() / 1000);
}

void AddItem(CAlarmQueryCond& oCond, int nKey, int nOp, const std::string& strValue)
{
    oCond.listItem.push_back(CAlarmQueryCondItem(nKey, nOp, strValue));
}

void AddItem(CAlarmQueryCond& oCond, int nKey, int nOp, const QString& strValue)
{
    AddItem(oCond, nKey, nOp, strValue.toUtf8().toStdString());
}

void AddItem(CAlarmQueryCond& oCond, int nKey, int nOp, const char* szValue)
{
    AddItem(oCond, nKey, nOp, std::string(szValue ? szValue : ""));
}

void AddNewestFirst(CAlarmQueryCond& oCond, const std::string& strValue)
{
    AddItem(oCond, QueryKey::kTime, QueryOp::kNewestFirst, strValue);
}

int PageStart(int nPage, int nPerPage)
{
    if (nPage < 1 || nPerPage < 1)
        return 0;
    const long long start = static_cast<long long>(nPage - 1) * nPerPage;
    return start > INT_MAX ? INT_MAX : static_cast<int>(start);
}

int PageCount(long long nTotal, int nPerPage)
{
    if (nTotal <= 0 || nPerPage < 1)
        return 1;
    const long long pages = (nTotal + nPerPage - 1) / nPerPage;
    return pages > INT_MAX ? INT_MAX : static_cast<int>(pages);
}

bool HasSearched(bool bAny)
{
    if (!bAny)
        ShowNotice(MSG_KIND_INFO, QCoreApplication::translate("RecordKit", "Please search first."));
    return bAny;
}

QString AskExportFile(QWidget* pParent, const QString& strCaption, const QString& strName, const QString& strFilter)
{
    return SaveChooser::Ask(pParent, strCaption, DialogFolders::kExport, strName, strFilter);
}

QString AskExportFolder(QWidget* pParent, const QString& strCaption)
{
    const QString folder = QFileDialog::getExistingDirectory(pParent, strCaption, DialogFolders::StartFolder(DialogFolders::kExport),
                                                             QFileDialog::ShowDirsOnly);
    DialogFolders::Remember(DialogFolders::kExport, folder, true);
    return folder;
}

// ---- Searches

namespace SearchDetail {

struct State
{
    // The latest ticket handed out; read by the pool threads.
    std::atomic<quint64> latest{0};
    // Tickets handed out and not yet shown or dropped. GUI thread.
    int pending = 0;
};

namespace {

// Searches of every receiver handed out and not yet shown or dropped. GUI thread.
int g_pending = 0;

// The receiver's state lives as long as the receiver (and as long as a
// search still holds it), and so does what the page shows while it searches.
class Holder : public QObject
{
public:
    explicit Holder(QObject* pParent) : QObject(pParent)
    {
        setObjectName(QLatin1String(kName));
        // The answer the end drops shows nothing, nor its busy state.
        connect(SessionTag::Notifier(), &SessionEndNotifier::ended, this, [this] { SetBusy(false); });
    }
    static constexpr const char* kName = "RecordKitSearches";
    std::shared_ptr<State> state = std::make_shared<State>();
    std::function<void(bool)> busy;

    void SetBusy(bool bBusy)
    {
        if (bBusy == m_bBusy)
            return;
        m_bBusy = bBusy;
        if (busy)
            busy(bBusy);
    }
    bool IsBusy() const { return m_bBusy; }

private:
    bool m_bBusy = false;
};

Holder* HolderOf(const QObject* pReceiver)
{
    // By name: the holder has no meta-object of its own to be cast by.
    QObject* child = pReceiver ? pReceiver->findChild<QObject*>(QLatin1String(Holder::kName), Qt::FindDirectChildrenOnly) : nullptr;
    return static_cast<Holder*>(child);
}

Holder* MadeHolderOf(QObject* pReceiver)
{
    Holder* holder = HolderOf(pReceiver);
    return holder ? holder : new Holder(pReceiver);
}

} // namespace

std::shared_ptr<State> Begin(QObject* pReceiver, quint64& nTicket)
{
    Q_ASSERT(QThread::currentThread() == qApp->thread());
    Holder* holder = MadeHolderOf(pReceiver);
    nTicket = ++holder->state->latest;
    ++holder->state->pending;
    ++g_pending;
    holder->SetBusy(true);
    return holder->state;
}

bool IsLatest(const State& oState, quint64 nTicket)
{
    return oState.latest.load() == nTicket;
}

void Run(long long nSession, std::function<void()> fnWork, std::function<void()> fnDone)
{
    SessionWork::BeginPoolWork(nSession);
    QThreadPool::globalInstance()->start([nSession, fnWork = std::move(fnWork), fnDone = std::move(fnDone)] {
        // A search whose session ended while it was queued asks nothing.
        if (nSession == 0 || SessionWork::CurrentSession() == nSession) {
            const SessionWork::Claim claim(nSession);
            fnWork();
        }
        SessionWork::FinishPoolWork(nSession);
        // Through the application, which outlives every page: the
        // receiver may go while this is on its way.
        QMetaObject::invokeMethod(qApp, fnDone, Qt::QueuedConnection);
    });
}

bool Deliverable(QObject* pReceiver, State& oState, quint64 nTicket, const SessionTag& oTag)
{
    --oState.pending;
    --g_pending;
    if (!pReceiver || !IsLatest(oState, nTicket))
        return false;
    // Over before it is shown: what the result starts is a search of its own.
    if (Holder* holder = HolderOf(pReceiver))
        holder->SetBusy(false);
    return oTag.Live();
}

} // namespace SearchDetail

bool Searching(const QObject* pReceiver)
{
    const SearchDetail::Holder* holder = SearchDetail::HolderOf(pReceiver);
    return holder && holder->state->pending > 0;
}

bool Busy(const QObject* pReceiver)
{
    const SearchDetail::Holder* holder = SearchDetail::HolderOf(pReceiver);
    return holder && holder->IsBusy();
}

int SearchesUnderWay()
{
    return SearchDetail::g_pending;
}

void DropSearches(QObject* pReceiver)
{
    if (SearchDetail::Holder* holder = SearchDetail::HolderOf(pReceiver)) {
        ++holder->state->latest;
        holder->SetBusy(false);
    }
}

void OnBusy(QObject* pReceiver, std::function<void(bool)> fnBusy)
{
    Q_ASSERT(QThread::currentThread() == qApp->thread());
    SearchDetail::MadeHolderOf(pReceiver)->busy = std::move(fnBusy);
}

void CoverWhileSearching(QObject* pReceiver, QWidget* pHost)
{
    // Made with the first search's cover: most pages are opened and never searched.
    QPointer<WaitWidget> cover;
    QPointer<QWidget> host(pHost);
    OnBusy(pReceiver, [cover, host](bool bBusy) mutable {
        if (!host)
            return;
        if (!cover) {
            if (!bBusy)
                return;
            cover = new WaitWidget;
            cover->SetHost(host);
        }
        if (bBusy) {
            cover->setGeometry(0, 0, host->width(), host->height());
            cover->show();
            cover->raise();
        } else {
            cover->hide();
        }
    });
}

} // namespace RecordKit

RecordExport::RecordExport(QWidget* pPage, MakeThread fnMake)
    : QObject(pPage), m_pPage(pPage), m_fnMake(std::move(fnMake))
{
}

RecordExport::~RecordExport()
{
    // Stops and joins: the thread reads its own copy of the condition, and
    // its queued reports die with this receiver.
    delete m_pThread;
    // A dialog over the page's parent would outlive the page.
    delete m_pProgress.data();
}

void RecordExport::SetProgress(const QString& strTitle, bool bOverParent, Qt::WindowModality eModality)
{
    m_strTitle = strTitle;
    m_bOverParent = bOverParent;
    m_eModality = eModality;
    if (m_pProgress)
        m_pProgress->setWindowTitle(strTitle);
}

ProgressBarDialog* RecordExport::Progress() const
{
    return m_pProgress.data();
}

bool RecordExport::IsRunning() const
{
    return m_pThread && m_pThread->isRunning() && !m_bEnded;
}

bool RecordExport::Start(const QString& strFile, const std::function<void(SuperExportThread&)>& fnPrepare, quint32 nTotal)
{
    // What the last run told that the page has not heard yet (a start in the
    // same turn as its end) is heard first: heard late, its end would close
    // the new run's progress and so stop the new run.
    const auto hearLastRun = [this] {
        QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
        if (m_pProgress)
            QCoreApplication::sendPostedEvents(m_pProgress.data(), QEvent::MetaCall);
    };
    hearLastRun();
    if (IsRunning()) {
        if (m_bBusyNote)
            ShowNotice(MSG_KIND_INFO, QCoreApplication::translate("RecordKit", "An export is still running."));
        return false;
    }
    // A run that told its end may not have left its thread yet: a start
    // then would be ignored.
    if (m_pThread) {
        m_pThread->wait();
        hearLastRun();
    }
    if (!m_pThread) {
        // Texts the thread reads are made here first, on the GUI thread.
        TxtErrCode::GetInstance();
        m_pThread = m_fnMake();
        if (!m_pThread)
            return false;
        connect(m_pThread, &SuperExportThread::sig_exprotfinished, this, &RecordExport::OnFinished, Qt::QueuedConnection);
        connect(m_pThread, qOverload<int>(&SuperExportThread::sig_ShowErrMsg), this, &ShowSvcError, Qt::QueuedConnection);
        connect(
            m_pThread, qOverload<int, QString>(&SuperExportThread::sig_ShowErrMsg), this,
            [](int nKind, const QString& strText) { ShowNotice(static_cast<MessageKind>(nKind), strText); },
            Qt::QueuedConnection);
    }
    if (fnPrepare)
        fnPrepare(*m_pThread);
    m_pThread->strFile = strFile;
    m_pThread->nTotal = nTotal;
    if (!m_pProgress) {
        QWidget* owner = m_bOverParent ? m_pPage->parentWidget() : nullptr;
        m_pProgress = new ProgressBarDialog(owner ? owner : m_pPage, 100);
        connect(m_pThread, &SuperExportThread::sig_progress, m_pProgress.data(), &ProgressBarDialog::OnChangeProgressByCurrentPos,
                Qt::QueuedConnection);
        connect(m_pProgress.data(), &ProgressBarDialog::sig_stop, this, &RecordExport::Stop, Qt::DirectConnection);
        m_pProgress->setWindowTitle(m_strTitle);
    }
    m_pProgress->InitProgress(100, true);
    // Modality is taken when the window is shown, not after.
    m_pProgress->setWindowModality(m_eModality);
    if (m_bShowAtStart)
        m_pProgress->show();
    m_bEnded = false;
    m_pThread->start();
    return true;
}

void RecordExport::Stop()
{
    if (m_pThread)
        m_pThread->OnSetExportStop(true);
}

void RecordExport::OnFinished(const QString& strFile, const QString& strPath, const QString& strConvertPath, int nResult)
{
    m_bEnded = true;
    if (m_pProgress)
        m_pProgress->hide();
    Announce(strFile, strPath, strConvertPath, nResult);
    emit finished(nResult);
}

void RecordExport::Announce(const QString& strFile, const QString& strPath, const QString& strConvertPath, int nResult) const
{
    const EndTexts& texts = m_oEndTexts;
    if (nResult == SuperExportThread::ExportFailed && !texts.strFailed.isEmpty()) {
        ShowNotice(MSG_KIND_ERROR, texts.strFailed);
        return;
    }
    if (nResult == SuperExportThread::ExportStopped && !texts.strStopped.isEmpty()) {
        ShowNotice(MSG_KIND_INFO, texts.strStopped);
        return;
    }
    if (nResult == SuperExportThread::ExportFailed || texts.strDone.isEmpty()) {
        SuperExportThread::AnnounceFinished(strFile, strPath, strConvertPath, nResult);
        return;
    }
    // A stop before anything was written leaves no file to tell of.
    if (nResult == SuperExportThread::ExportStopped && !QFileInfo::exists(strFile))
        return;
    if (texts.bDoneWithFile)
        PopInfo::GetInstance()->ShowMsg(
            PopMsg(MSG_KIND_FILE_READY, texts.strDone + QLatin1Char('\n') + strFile, strPath, -1, strConvertPath));
    else
        ShowNotice(MSG_KIND_INFO, texts.strDone);
}
