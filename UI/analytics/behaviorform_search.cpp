// The behaviour page's search: conditions checked, progress followed, results paged, stopped and cleared.
#include "core/notice.h"
#include "analytics/behaviorform.h"
#include "analytics/behaviorform_shared.h"

#include "analytics/behavior_logic.h"
#include "analytics/behaviorexport.h"
#include "analytics/behaviorshowpicture.h"
#include "core/dialog_folders.h"
#include "core/session_tag.h"
#include "widgets/pop_info.h"
#include "core/svc.h"
#include "core/syslog.h"
#include "core/txt_rc.h"
#include "core/txterrcode.h"
#include "framework/commonpagewdt.h"
#include "framework/nofocusdelegate.h"
#include "framework/progressbardialog.h"
#include "framework/recordkit.h"
#include "framework/sessionwork.h"
#include "framework/waitingdlg.h"
#include "shared/common_videoplay_wdt.h"
#include "widgets/cscopeselectwgt.h"
#include "widgets/cshowpicturewidget.h"
#include "widgets/custombtn.h"

#include "SvcConfigIds.h"

#include <QtConcurrent/QtConcurrentRun>
#include <QtCore/QDir>
#include <QtCore/QTimer>
#include <QtGui/QGuiApplication>
#include <QtGui/QKeyEvent>
#include <QtGui/QScreen>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QVBoxLayout>

#include <cstring>

namespace {

// Runs a search from the conditions to the shown page. The conditions are copied into members, the
// service starts the search, its progress is read until it reports 100, then the first page is
// fetched and later ones on request. The start and the progress reads run under m_pProgressWork
// and the page fetches under the page itself, so stopping has to drop both. m_nSearchId links the
// steps: it is set when the start succeeds and goes back to kBehaviorNoSearch on a stop. Work
// lambdas use copies; answer lambdas touch the widgets.
const int kNoImage = 2133; // "No image."

} // namespace

bool BehaviorForm::CheckSearchCond()
{
    QList<CHN_ID> channels;
    m_pPanel->GetCheckedChnList(channels, false);
    if (channels.isEmpty()) {
        ShowNotice(MSG_KIND_INFO, tr("Please select at least one channel."));
        return false;
    }
    if (!RecordKit::TimeRange::Of(m_pRange).Check())
        return false;
    return true;
}

// The date can differ from the computer's: at 23:30 here, a camera two hours ahead is already in
// tomorrow.
QDate BehaviorForm::ShownToday() const
{
    QList<CHN_ID> channels;
    m_pPanel->GetCheckedChnList(channels, false);
    return (channels.isEmpty() ? RecordKit::ClockOf(RecordKit::Records::Behaviour) : RecordKit::Clock::Of(channels)).Today();
}

void BehaviorForm::GetSearchCond()
{
    m_strDevName.clear();
    m_pPanel->GetCurDevName(m_strDevName);
    // Read once, so that the count, the list and the clock below agree. A search gets here only
    // after CheckSearchCond found a channel; the -1 further down keeps front() off an empty list.
    QList<CHN_ID> channels;
    m_pPanel->GetCheckedChnList(channels, false);
    m_oStartCond = CBehaviorStartCond();
    m_oStartCond.nChnCount = channels.size();
    m_oStartCond.listChnId = std::list<CHN_ID>(channels.begin(), channels.end());
    QDateTime begin, end;
    m_pRange->GetTimeRange(begin, end);
    // The range is read in the time base, on the clock of the one device
    // whose cameras are searched; the service keeps the events' instants.
    const CHN_ID clock = channels.isEmpty() ? -1 : channels.front();
    m_oStartCond.nStartTime = static_cast<unsigned int>(TxtRc::EventInstantOfShown(clock, begin));
    m_oStartCond.nEndTime = static_cast<unsigned int>(TxtRc::EventInstantOfShown(clock, end));
}

void BehaviorForm::OnSearchBtnClicked()
{
    // Checked before anything is torn down, so a refused search leaves the current result on
    // screen.
    if (!CheckSearchCond())
        return;
    // Must come before m_eAlarmType is set below: OnStopSearch passes that member to the service,
    // and the old search has to be stopped under its own type.
    if (m_nSearchId != kBehaviorNoSearch)
        OnStopSearch();
    m_pTimer->stop();
    m_bResumePending = false;
    m_bSearchStopped = false;
    // Also empties the channel list in m_oStartCond, so GetSearchCond has to run after it.
    ClearResults();
    m_bSelected = false;
    m_nSelectedRow = -1;
    DisableLinked();
    GetSearchCond();
    m_eAlarmType = AsBehaviorAlarmType(m_pRadioIntrusion->isChecked() ? ALARM_TYPE_INTRUSION : ALARM_TYPE_CROSS_LINE);
    ShowOverlay(true);
    StartServiceSearch(false);
}

// The steps of a search before its first page, each on the record kit's
// worker: the start, then its progress read a second after each answer.
struct BehaviorProgressAnswer
{
    // Zero is success. The start fills nSearchId and a progress read fills nPercent; the field not
    // used keeps its default.
    int nCode = 0;
    unsigned int nSearchId = kBehaviorNoSearch;
    unsigned int nPercent = 0;
};

// bResume decides what happens at 100 percent: when true only the overlay goes and the shown page
// stays, when false the first page is fetched.
void BehaviorForm::StartServiceSearch(bool bResume)
{
    m_bSearchRunning = true;
    m_bResumePending = bResume;
    // The condition is copied into the task, so ClearResults can empty the member's channel list
    // while the start is still running.
    RecordKit::Search(
        m_pProgressWork,
        [type = m_eAlarmType, cond = m_oStartCond]() mutable {
            BehaviorProgressAnswer a;
            CServiceManager* svc = Svc();
            a.nCode = svc ? svc->BehaviorSearchStart(type, cond, a.nSearchId) : kSvcMissing;
            return a;
        },
        [this](const BehaviorProgressAnswer& a) {
            if (a.nCode != 0) {
                m_bSearchRunning = false;
                m_bResumePending = false;
                ShowOverlay(false);
                ShowSvcError(a.nCode);
                return;
            }
            // Stored only on success, and before the timer starts, because each progress read
            // needs the id.
            m_nSearchId = a.nSearchId;
            m_pTimer->start();
        });
}

// Asks once and leaves the answer to decide: start the timer for another read, fetch the first
// page, or end with an error.
void BehaviorForm::OnGetSearchProgress()
{
    const tagAlarmType type = m_eAlarmType;
    const unsigned int id = m_nSearchId;
    RecordKit::Search(
        m_pProgressWork,
        [type, id] {
            BehaviorProgressAnswer a;
            CServiceManager* svc = Svc();
            a.nCode = svc ? svc->BehaviorGetSearchPro(type, id, a.nPercent) : kSvcMissing;
            return a;
        },
        [this](const BehaviorProgressAnswer& a) {
            if (a.nCode != 0) {
                // A failed poll is an error, not the end of the search.
                m_bSearchRunning = false;
                // Tells the service to stop as well and forgets the id, so no later step can use
                // the failed search.
                OnStopSearch();
                m_bSearchStopped = true;
                ShowOverlay(false);
                ShowSvcError(a.nCode);
                return;
            }
            // Only exactly 100 ends the waiting; 99 starts the timer for another read.
            if (a.nPercent != 100) {
                m_pTimer->start();
                return;
            }
            m_bSearchRunning = false;
            if (m_bResumePending) {
                m_bResumePending = false;
                ShowOverlay(false);
            } else {
                // Its answer takes the overlay away.
                OnFirstGetSearchPicData();
            }
        });
}

// Indexes start at 0, so with 12 a page this asks for records 0 to 11. It runs under the page and
// not m_pProgressWork, which is what makes OnPageChangeSearch refuse while it is under way.
void BehaviorForm::OnFirstGetSearchPicData()
{
    CBehaviorSearchInfo info;
    info.nSearchId = m_nSearchId;
    info.nCount = m_pPaging->GetPerPageNum();
    info.nStartIndex = 0;
    RecordKit::Search(
        this,
        [type = m_eAlarmType, info]() mutable {
            std::pair<int, CBehaviorSearchResult> a;
            CServiceManager* svc = Svc();
            a.first = svc ? svc->BehaviorGetSearchData(type, info, a.second) : kSvcMissing;
            return a;
        },
        [this](const std::pair<int, CBehaviorSearchResult>& a) {
            // ShowFirstPage has several early returns; taking the overlay away here covers them
            // all.
            ShowFirstPage(a.first, a.second);
            ShowOverlay(false);
        });
}

void BehaviorForm::ShowFirstPage(int rc, const CBehaviorSearchResult& result)
{
    if (rc != 0) {
        m_pPaging->hide();
        // After a stop the user asked for, a failed fetch is expected, so it is swallowed once and
        // the flag is used up.
        if (m_bSearchStopped) {
            m_bSearchStopped = false;
            return;
        }
        OnStopSearch();
        ShowSvcError(rc);
        return;
    }
    // A search that found nothing is ended at the service too, since there are no pages left to
    // fetch from it.
    if (result.listItem.empty()) {
        m_pPaging->hide();
        OnStopSearch();
        ShowSvcError(kNoImage);
        return;
    }
    m_pPaging->SetCurPage(1);
    m_pPaging->SetTotalCount(result.nTotal);
    m_records.clear();
    for (const CBehaviorBean& bean : BehaviorLogic::ToRecords(result, m_eAlarmType, m_strDevName))
        m_records.push_back(bean);
    RefreshVisibleView();
}

// Refreshes only the view whose button is checked. The table is skipped when the total is 0, the
// tiles are not.
void BehaviorForm::RefreshVisibleView()
{
    if (m_pBtnList->isChecked() && m_pPaging->GetTotalCount() > 0) {
        m_pModel->RefreshAll();
        // Keeps the selected row when switching views; after a new search or page nothing is
        // selected, so the first row's picture is linked.
        if (m_bSelected && m_nSelectedRow >= 0)
            m_pTable->selectRow(m_nSelectedRow);
        else
            OnLinkPicture(0);
    }
    if (m_pBtnImage->isChecked())
        RefreshPicTable();
}

// lPageNumber is the number of records to fetch, not which page: 24 and 12 ask for records 24 to
// 35. A request is ignored when there is no result or while another fetch runs.
void BehaviorForm::OnPageChangeSearch(int lStartNum, int lPageNumber)
{
    if (m_pPaging->GetTotalCount() < 1 || RecordKit::Searching(this))
        return;
    ShowOverlay(true);
    // The task gets its own copies: the page's state is touched on the GUI thread only.
    const unsigned int id = m_nSearchId;
    const tagAlarmType type = m_eAlarmType;
    const std::string device = m_strDevName;
    RecordKit::Search(
        this,
        [id, type, device, lStartNum, lPageNumber] {
            PageFetch fetch;
            CServiceManager* svc = CServiceManager::GetInstance();
            CBehaviorSearchInfo info;
            info.nSearchId = id;
            info.nCount = lPageNumber;
            info.nStartIndex = lStartNum;
            CBehaviorSearchResult result;
            fetch.nCode = svc ? svc->BehaviorGetSearchData(type, info, result) : kSvcMissing;
            fetch.nTotal = result.nTotal;
            for (const CBehaviorBean& bean : BehaviorLogic::ToRecords(result, static_cast<int>(type), device))
                fetch.records.push_back(bean);
            return fetch;
        },
        [this](const PageFetch& fetch) { OnRefreshList(fetch); });
    // The picture, the recording and the row number belong to the page being left. With the
    // selection gone, RefreshVisibleView links the first row of the new page in the table.
    m_pViewer->ClearPicture();
    m_pPlayback->ClosePlay();
    m_pPlayback->ResetCtrls(false);
    m_pBtnSave->setEnabled(false);
    m_pBtnFull->setEnabled(false);
    m_pViewer->SetPrevNextButtons(false, true);
    m_bSelected = false;
    m_nSelectedRow = -1;
}

// Only an answer with records replaces the page and its total. An empty or failed one ends the
// search, and the overlay goes in every case.
void BehaviorForm::OnRefreshList(const PageFetch& fetch)
{
    if (fetch.nCode == 0 && !fetch.records.empty()) {
        m_records = fetch.records;
        m_pPaging->SetTotalCount(fetch.nTotal);
        RefreshVisibleView();
    } else if (fetch.nCode == 0) {
        OnStopSearch();
        RefreshVisibleView();
    } else {
        OnStopSearch();
        // The search is gone: say so rather than leave the old page as if it were the new one.
        ShowSvcError(fetch.nCode);
    }
    ShowOverlay(false);
}

void BehaviorForm::OnStopSearch()
{
    // What is under way for it is dropped. (A start still under way leaves
    // its search to the service, which ends the oldest ones itself.)
    RecordKit::DropSearches(m_pProgressWork);
    RecordKit::DropSearches(this);
    m_bSearchRunning = false;
    // Without an id the service has nothing to stop, but the pending work above has been dropped
    // all the same.
    if (m_nSearchId == kBehaviorNoSearch)
        return;
    CServiceManager* svc = Svc();
    const int rc = svc ? svc->BehaviorSearchStop(m_eAlarmType, m_nSearchId) : kSvcMissing;
    // A failed stop is only logged, and the id is cleared regardless, so a new search is not held
    // up by the old one.
    if (rc != 0)
        SYS_LOG(LOG_LEVEL_FAILED, QStringLiteral("Stop behavior search failed, lRet:%1").arg(rc));
    m_nSearchId = kBehaviorNoSearch;
}

// The timer goes first so that no further progress read begins; the flag is set last and lasts
// until the next search or the fetch error it silences.
void BehaviorForm::OnStopSearchProgress()
{
    m_pTimer->stop();
    OnStopSearch();
    m_bSearchStopped = true;
}

// Leaves m_nSearchId alone: a caller that also wants the search ended must call OnStopSearch
// itself.
void BehaviorForm::ClearResults()
{
    m_records.clear();
    m_oStartCond.listChnId.clear();
    m_pModel->RefreshAll();
    m_pGrid->clear();
    // Clearing a Qt table widget empties its cells but keeps its rows and columns, so both counts
    // are set to 0 as well.
    m_pGrid->setRowCount(0);
    m_pGrid->setColumnCount(0);
    m_pPaging->hide();
    m_pViewer->ResetPictures();
    m_pPlayback->ClosePlay();
}

void BehaviorForm::ResetSearchCond()
{
    m_pStack->setCurrentWidget(m_pGrid);
    m_pBtnImage->setChecked(true);
    m_pBtnList->setChecked(false);
    for (QPushButton* b : {static_cast<QPushButton*>(m_pBtnToday), static_cast<QPushButton*>(m_pBtnLast3),
                           static_cast<QPushButton*>(m_pBtnLast7)})
        b->setChecked(false);
    // 86399 is one second less than a day, so the range runs from 00:00:00 to 23:59:59 of the same
    // date.
    const QDateTime today(ShownToday(), QTime(0, 0, 0));
    m_pRange->SetTimeRange(today, today.addSecs(86399));
    m_pRadioCross->setChecked(true);
    m_bRightShown = true;
    m_pRight->show();
    DisableLinked();
    m_pPaging->ResetPaging();
}

// Unlike ResetSearchCond, it leaves the time range, the alarm type and the chosen view as they
// are.
void BehaviorForm::OnClearQueryResuilts()
{
    ClearResults();
    DisableLinked();
    m_pPaging->ResetPaging();
}

// Turns off what needs a chosen event: the playback controls, saving, full screen and stepping
// between pictures.
void BehaviorForm::DisableLinked()
{
    m_pPlayback->ResetCtrls(false);
    m_pBtnSave->setEnabled(false);
    m_pBtnFull->setEnabled(false);
    m_pViewer->SetPrevNextButtons(false, true);
}

void BehaviorForm::ShowOverlay(bool bShow)
{
    if (bShow) {
        // The size is taken anew each time because the page may have been resized while the
        // overlay was hidden; raise() puts it above widgets created or raised since.
        m_pWait->setGeometry(rect());
        m_pWait->show();
        m_pWait->raise();
    } else {
        m_pWait->hide();
    }
}

void BehaviorForm::mouseEnterEncView(const QModelIndex& index)
{
    // An invalid index has row -1, which is passed on as it is.
    m_pModel->SetHoverRow(index.row());
}
