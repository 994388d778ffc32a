#include "analytics/behaviorform.h"

#include "analytics/behavior_logic.h"
#include "analytics/behaviorexport.h"
#include "analytics/behaviorshowpicture.h"
#include "core/dialog_folders.h"
#include "core/pop_info.h"
#include "core/svc.h"
#include "core/syslog.h"
#include "core/txterrcode.h"
#include "framework/commonpagewdt.h"
#include "framework/nofocusdelegate.h"
#include "framework/progressbardialog.h"
#include "framework/waitingdlg.h"
#include "playback/common_videoplay_wdt.h"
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

const unsigned int kNoSearch = 0xFFFFFFFFu;
const int kPageSize = 12;
const int kRightPanelWidth = 328;
const int kNoImage = 2133; // "No image."

bool OnlineStatus(int nStatus)
{
    return nStatus == 0 || nStatus == 5095 || nStatus == 5116;
}

tagAlarmType AsAlarmType(int nType)
{
    tagAlarmType e;
    std::memcpy(&e, &nType, sizeof e);
    return e;
}

void ShowNote(int nType, const QString& strText)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(nType, strText));
}

QFrame* NewFrame(QWidget* parent, const char* szName)
{
    auto* f = new QFrame(parent);
    f->setObjectName(QLatin1String(szName));
    f->setFrameShape(QFrame::NoFrame);
    return f;
}

QPushButton* NewToggle(QWidget* parent, const char* szName, const QString& strTip, QSize size)
{
    auto* b = new QPushButton(parent);
    b->setObjectName(QLatin1String(szName));
    b->setCheckable(true);
    b->setFixedSize(size);
    b->setToolTip(strTip);
    return b;
}

} // namespace

bool BehaviorChannelPanel::FilterChannel(const CChannelBean& oChn)
{
    return oChn.nIntrusionDetect != 0 || oChn.nCrossLineDetect != 0;
}

BehaviorForm::BehaviorForm(QWidget* parent) : PageForm(parent), m_eAlarmType(AsAlarmType(ALARM_TYPE_CROSS_LINE))
{
    BuildForm();
    m_pModel = new BehaviorFormModelEx(m_pTable, &m_records, this);
    m_pTable->setModel(m_pModel);
    m_pTable->SetCheckable(false);
    m_pTable->setItemDelegate(new NoFocusDelegate(m_pTable));
    for (int c = 0; c < 4; ++c)
        m_pTable->setColumnWidth(c, 200);
    m_pTable->horizontalHeader()->setStretchLastSection(true);
    m_pTable->setMouseTracking(true);
    m_pGrid->SetRecords(&m_records);

    m_pTimer = new QTimer(this);
    m_pTimer->setInterval(1000);
    connect(m_pTimer, &QTimer::timeout, this, &BehaviorForm::OnGetSearchProgress);
    m_pWait = new WaitWidget(false);
    m_pWait->SetHost(this);
    m_pWait->hide();
    m_pWatcher = new QFutureWatcher<PageFetch>(this);

    connect(m_pBtnSearch, &QPushButton::clicked, this, &BehaviorForm::OnSearchBtnClicked);
    connect(m_pBtnReset, &QPushButton::clicked, this, &BehaviorForm::OnResetBtnClicked);
    connect(m_pBtnExport, &QPushButton::clicked, this, &BehaviorForm::OnExportBtnClicked);
    connect(m_pBtnDivider, &QPushButton::clicked, this, &BehaviorForm::OnbtnDividerClicked);
    connect(m_pBtnToday, &QPushButton::clicked, this, &BehaviorForm::OnBtnTodayClicked);
    connect(m_pBtnLast3, &QPushButton::clicked, this, &BehaviorForm::OnBtnLast3dayClicked);
    connect(m_pBtnLast7, &QPushButton::clicked, this, &BehaviorForm::OnBtnLast7daysClicked);
    connect(m_pBtnImage, &QPushButton::clicked, this, &BehaviorForm::OnBtnPicClicked);
    connect(m_pBtnList, &QPushButton::clicked, this, &BehaviorForm::OnBtnTableClicked);
    connect(m_pPaging, &CommonPageWdt::sigPageChange, this, &BehaviorForm::OnPageChangeSearch);
    connect(m_pTable, &QTableView::entered, this, &BehaviorForm::mouseEnterEncView);
    connect(m_pTable, &BehaviorFormViewEx::linkPlayBackSignal, this, &BehaviorForm::OnLinkPlayBack);
    connect(m_pTable, &BehaviorFormViewEx::linkPictureSignal, this, &BehaviorForm::OnLinkPicture);
    connect(m_pPlayback, &CommonVideoPlayWdt::btnPlayBackFullScreenClicked, this, &BehaviorForm::OnBtnBackFullScreenClicked);
    connect(m_pViewer, &CShowPictureWidget::linkPictureRow, m_pTable, &BehaviorFormViewEx::linkPictureSignal);
    connect(m_pViewer, &CShowPictureWidget::linkPictureRow, m_pGrid, &BehaviorFormPicTableWidget::OnLinkSlot);
    connect(m_pGrid, &QTableWidget::cellClicked, this, &BehaviorForm::OnCellClicked);
    connect(m_pGrid, &BehaviorFormPicTableWidget::widthChanged, this, &BehaviorForm::OnGridWidthChanged);
    connect(m_pBtnSave, &QPushButton::clicked, this, &BehaviorForm::OnBtnPicDownloadClicked);
    connect(m_pBtnFull, &QPushButton::clicked, this, &BehaviorForm::OnBtnPicFullScreenClicked);
    connect(m_pWatcher, &QFutureWatcher<PageFetch>::finished, this, &BehaviorForm::OnRefreshList);
    connect(m_pPanel, &TreePanel::clear_query_results, this, &BehaviorForm::OnClearQueryResuilts);
    connect(m_pRange, SIGNAL(timeChanged()), this, SLOT(slotTimeChanged()));

    // Initial state.
    m_pBtnImage->setChecked(true);
    m_pStack->setCurrentWidget(m_pGrid);
    m_pRadioCross->setChecked(true);
    m_pBtnDivider->setChecked(true);
    DisableLinked();
    m_pPicCtrl->show();
    m_pBlank->hide();
    m_pPaging->hide();
    ResetSearchCond();
    m_pPanel->Refresh();
}

BehaviorForm::~BehaviorForm()
{
    m_pTimer->stop();
    if (m_pWatcher->isRunning())
        m_pWatcher->waitForFinished();
    OnStopSearch();
    delete m_pExportDlg;
    if (m_pExport) {
        m_pExport->OnSetExportStop(true);
        m_pExport->wait();
        delete m_pExport;
    }
    delete m_pWait;
}

void BehaviorForm::BuildForm()
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    QFrame* frame = NewFrame(this, "BehFrame");
    outer->addWidget(frame);
    auto* frameBox = new QVBoxLayout(frame);
    frameBox->setContentsMargins(0, 0, 0, 0);
    m_pSplitter = new QSplitter(Qt::Horizontal, frame);
    m_pSplitter->setHandleWidth(0);
    m_pSplitter->setChildrenCollapsible(true);
    frameBox->addWidget(m_pSplitter);

    // Channels.
    m_pLeft = NewFrame(m_pSplitter, "BehPanelBackgroud");
    m_pLeft->setMinimumSize(262, 300);
    auto* leftBox = new QVBoxLayout(m_pLeft);
    leftBox->setContentsMargins(0, 0, 0, 0);
    leftBox->setSpacing(0);
    auto* header = new QPushButton(tr("Channel"), m_pLeft);
    header->setObjectName(QStringLiteral("PanelCtrl"));
    leftBox->addWidget(header);
    m_pPanel = new BehaviorChannelPanel(m_pLeft);
    m_pPanel->setObjectName(QStringLiteral("oTreePanel"));
    leftBox->addWidget(m_pPanel, 1);

    QFrame* right = NewFrame(m_pSplitter, "BehTopRightFrame");
    auto* rightBox = new QVBoxLayout(right);
    rightBox->setContentsMargins(0, 0, 0, 0);
    rightBox->setSpacing(0);

    // Time row.
    m_pTimeRow = NewFrame(right, "BehTopRightFrame");
    auto* timeBox = new QHBoxLayout(m_pTimeRow);
    timeBox->setContentsMargins(20, 8, 20, 8);
    timeBox->setSpacing(12);
    timeBox->addWidget(new QLabel(tr("Search Time："), m_pTimeRow));
    m_pRange = new CScopeSelectWgt(m_pTimeRow);
    m_pRange->setMaximumWidth(287);
    timeBox->addWidget(m_pRange);
    auto quick = [this, timeBox](const QString& text) {
        auto* b = new CustomLinkBtn(m_pTimeRow);
        b->setObjectName(QStringLiteral("QuickSearchBtn"));
        b->setText(text);
        b->setCheckable(true);
        b->installEventFilter(this);
        timeBox->addWidget(b);
        return b;
    };
    m_pBtnToday = quick(tr("Today"));
    m_pBtnLast3 = quick(tr("Last 3 days"));
    m_pBtnLast7 = quick(tr("Last 7 days"));
    timeBox->addStretch(1);
    rightBox->addWidget(m_pTimeRow);

    // Type row.
    m_pTypeRow = NewFrame(right, "BehTopRightFrameLine");
    auto* typeBox = new QHBoxLayout(m_pTypeRow);
    typeBox->setContentsMargins(20, 8, 20, 8);
    typeBox->setSpacing(12);
    typeBox->addWidget(new QLabel(tr("Alarm Type："), m_pTypeRow));
    m_pRadioCross = new QRadioButton(tr("Cross Line Detection"), m_pTypeRow);
    m_pRadioIntrusion = new QRadioButton(tr("Intrusion Detection"), m_pTypeRow);
    typeBox->addWidget(m_pRadioCross);
    typeBox->addWidget(m_pRadioIntrusion);
    auto* search = new CustomMainBtn(m_pTypeRow);
    search->setText(tr("Search"));
    search->setMinimumSize(80, 25);
    m_pBtnSearch = search;
    auto* reset = new CustomComBtn(m_pTypeRow);
    reset->setText(tr("Reset"));
    reset->setMinimumSize(80, 25);
    m_pBtnReset = reset;
    typeBox->addWidget(m_pBtnSearch);
    typeBox->addWidget(m_pBtnReset);
    typeBox->addStretch(1);
    rightBox->addWidget(m_pTypeRow);

    QFrame* bottom = NewFrame(right, "BehBottomRightFrame");
    auto* bottomBox = new QHBoxLayout(bottom);
    bottomBox->setContentsMargins(0, 0, 0, 0);
    bottomBox->setSpacing(0);
    rightBox->addWidget(bottom, 1);

    // Results.
    m_pResults = new QWidget(bottom);
    auto* resultsBox = new QVBoxLayout(m_pResults);
    resultsBox->setContentsMargins(0, 0, 0, 0);
    resultsBox->setSpacing(0);
    QFrame* exportBar = NewFrame(m_pResults, "FaceExportFrame");
    auto* exportBox = new QHBoxLayout(exportBar);
    exportBox->setContentsMargins(20, 5, 20, 5);
    m_pBtnExport = new CustomIconBtn(exportBar);
    m_pBtnExport->setText(tr("Export"));
    m_pBtnExport->setMinimumSize(80, 30);
    m_pBtnExport->setIconSize(QSize(24, 24));
    m_pBtnExport->SetIconIds(487, 488, 487);
    exportBox->addWidget(m_pBtnExport);
    exportBox->addStretch(1);
    m_pBtnImage = NewToggle(exportBar, "BehImageBtn", tr("Image"), QSize(30, 30));
    m_pBtnList = NewToggle(exportBar, "BehTableBtn", tr("List"), QSize(30, 30));
    auto* views = new QButtonGroup(this);
    views->setExclusive(true);
    views->addButton(m_pBtnImage);
    views->addButton(m_pBtnList);
    exportBox->addWidget(m_pBtnImage);
    exportBox->addWidget(m_pBtnList);
    resultsBox->addWidget(exportBar);
    m_pStack = new QStackedWidget(m_pResults);
    m_pGrid = new BehaviorFormPicTableWidget(m_pStack);
    m_pGrid->setObjectName(QStringLiteral("BehPicTabelWdt"));
    QFont gridFont(QStringLiteral("Agency FB"));
    gridFont.setWeight(QFont::Bold);
    m_pGrid->setFont(gridFont);
    m_pTable = new BehaviorFormViewEx(m_pStack);
    m_pStack->addWidget(m_pGrid);
    m_pStack->addWidget(m_pTable);
    resultsBox->addWidget(m_pStack, 1);
    m_pPaging = new CommonPageWdt(m_pResults);
    m_pPaging->SetPerPageList({kPageSize});
    m_pPaging->SetPerPageVisible(false);
    resultsBox->addWidget(m_pPaging);
    bottomBox->addWidget(m_pResults, 1);

    // Divider.
    m_pDivider = NewFrame(bottom, "BehRightHideFrame");
    m_pDivider->setFixedWidth(10);
    auto* dividerBox = new QVBoxLayout(m_pDivider);
    dividerBox->setContentsMargins(0, 0, 0, 0);
    m_pBtnDivider = NewToggle(m_pDivider, "btnHideVertical", QString(), QSize(10, 80));
    dividerBox->addStretch(1);
    dividerBox->addWidget(m_pBtnDivider);
    dividerBox->addStretch(1);
    bottomBox->addWidget(m_pDivider);

    // Picture and playback.
    m_pRight = NewFrame(bottom, "BehPlayBackFrame");
    m_pRight->setMaximumWidth(kRightPanelWidth);
    auto* panelBox = new QVBoxLayout(m_pRight);
    panelBox->setContentsMargins(0, 0, 0, 0);
    panelBox->setSpacing(0);
    m_pPlayback = new CommonVideoPlayWdt(m_pRight);
    panelBox->addWidget(m_pPlayback, 8);
    m_pCaption = NewFrame(m_pRight, "BehPicLabelFrame");
    m_pCaption->setFixedHeight(30);
    auto* captionBox = new QHBoxLayout(m_pCaption);
    captionBox->setContentsMargins(10, 0, 0, 0);
    auto* caption = new QLabel(tr("Alarm Image"), m_pCaption);
    caption->setObjectName(QStringLiteral("BehPicLabel"));
    captionBox->addWidget(caption);
    panelBox->addWidget(m_pCaption, 1);
    m_pViewer = new CShowPictureWidget(m_pRight);
    panelBox->addWidget(m_pViewer, 6);
    m_pBlank = NewFrame(m_pRight, "blankFrame");
    m_pBlank->setFixedHeight(5);
    m_pBlank->installEventFilter(this);
    panelBox->addWidget(m_pBlank);
    m_pPicCtrl = NewFrame(m_pRight, "BehCtrlBackgroud");
    m_pPicCtrl->setMaximumHeight(46);
    m_pPicCtrl->installEventFilter(this);
    auto* ctrlBox = new QHBoxLayout(m_pPicCtrl);
    ctrlBox->setContentsMargins(10, 4, 10, 4);
    m_pBtnSave = NewToggle(m_pPicCtrl, "btnSavePanel", tr("Save"), QSize(24, 24));
    m_pBtnFull = NewToggle(m_pPicCtrl, "btnFullScreen", tr("Full Screen"), QSize(24, 24));
    m_pBtnSave->setIconSize(QSize(16, 16));
    m_pBtnFull->setIconSize(QSize(16, 16));
    ctrlBox->addWidget(m_pBtnSave);
    ctrlBox->addStretch(1);
    ctrlBox->addWidget(m_pBtnFull);
    panelBox->addWidget(m_pPicCtrl, 1);
    bottomBox->addWidget(m_pRight);

    m_pSplitter->setStretchFactor(0, 3);
    m_pSplitter->setStretchFactor(1, 8);
}

QString BehaviorForm::GetAlarmTypeName(int nAlarmType)
{
    switch (nAlarmType) {
    case ALARM_TYPE_CROSS_LINE: return tr("Cross Line Detection");
    case ALARM_TYPE_INTRUSION: return tr("Intrusion Detection");
    default:
        SYS_LOG(4, QStringLiteral("Invalid alarm type [%1]").arg(nAlarmType));
        return QString();
    }
}

bool BehaviorForm::IsSearchRunning() const
{
    return m_pTimer->isActive();
}

tagAlarmType BehaviorForm::AlarmType() const
{
    return m_eAlarmType;
}

// ---------------------------------------------------------------- page hooks

void BehaviorForm::InitPage()
{
    OnStopSearch();
    ClearResults();
    ResetSearchCond();
    m_pPanel->ClearCurDev();
    m_pPlayback->DisableDownload();
}

void BehaviorForm::OnPageClose()
{
    OnResetBtnClicked();
}

void BehaviorForm::OnResetBtnClicked()
{
    m_pTimer->stop();
    ShowOverlay(false);
    OnStopSearch();
    ClearResults();
    ResetSearchCond();
}

void BehaviorForm::OnCurTabChanged(int nPage)
{
    if (nPage == TAB_PAGE_BEHAVIOR) {
        if (m_nSearchId != kNoSearch || m_pPaging->GetTotalCount() <= 0 || m_oStartCond.listChnId.empty())
            return;
        // The search was released when the page was left: take it up again
        // silently, keeping the page shown.
        CServiceManager* svc = Svc();
        unsigned int id = kNoSearch;
        const int rc = svc ? svc->BehaviorSearchStart(m_eAlarmType, m_oStartCond, id) : kSvcMissing;
        if (rc != 0) {
            ShowSvcError(rc);
            return;
        }
        m_nSearchId = id;
        m_bResumePending = true;
        m_pTimer->start();
    } else if (m_nSearchId != kNoSearch) {
        m_pTimer->stop();
        OnStopSearch();
        m_bSearchStopped = true;
        ShowOverlay(false);
    }
}

// ---------------------------------------------------------------- search

bool BehaviorForm::CheckSearchCond()
{
    QList<CHN_ID> channels;
    m_pPanel->GetCheckedChnList(channels, false);
    if (channels.isEmpty()) {
        ShowNote(1, tr("Please select at least one channel."));
        return false;
    }
    QDateTime begin, end;
    m_pRange->GetTimeRange(begin, end);
    if (begin >= end) {
        ShowNote(0, tr("The start time should be earlier than the end time."));
        return false;
    }
    return true;
}

void BehaviorForm::GetSearchCond()
{
    m_strDevName.clear();
    m_pPanel->GetCurDevName(m_strDevName);
    QList<CHN_ID> channels;
    m_pPanel->GetCheckedChnList(channels, false);
    m_oStartCond = CBehaviorStartCond();
    m_oStartCond.nChnCount = channels.size();
    m_oStartCond.listChnId = std::list<CHN_ID>(channels.begin(), channels.end());
    QDateTime begin, end;
    m_pRange->GetTimeRange(begin, end);
    m_oStartCond.nStartTime = static_cast<unsigned int>(begin.toSecsSinceEpoch());
    m_oStartCond.nEndTime = static_cast<unsigned int>(end.toSecsSinceEpoch());
}

void BehaviorForm::OnSearchBtnClicked()
{
    if (!CheckSearchCond())
        return;
    if (m_nSearchId != kNoSearch)
        OnStopSearch();
    m_pTimer->stop();
    m_bResumePending = false;
    m_bSearchStopped = false;
    ClearResults();
    m_bSelected = false;
    m_nSelectedRow = -1;
    DisableLinked();
    GetSearchCond();
    m_eAlarmType = AsAlarmType(m_pRadioIntrusion->isChecked() ? ALARM_TYPE_INTRUSION : ALARM_TYPE_CROSS_LINE);
    CServiceManager* svc = Svc();
    unsigned int id = kNoSearch;
    const int rc = svc ? svc->BehaviorSearchStart(m_eAlarmType, m_oStartCond, id) : kSvcMissing;
    if (rc != 0) {
        ShowSvcError(rc);
        return;
    }
    m_nSearchId = id;
    ShowOverlay(true);
    m_pTimer->start();
}

void BehaviorForm::OnGetSearchProgress()
{
    CServiceManager* svc = Svc();
    unsigned int percent = 0;
    const int rc = svc ? svc->BehaviorGetSearchPro(m_eAlarmType, m_nSearchId, percent) : kSvcMissing;
    if (rc != 0) {
        // A failed poll is an error, not the end of the search.
        m_pTimer->stop();
        OnStopSearch();
        m_bSearchStopped = true;
        ShowOverlay(false);
        ShowSvcError(rc);
        return;
    }
    if (percent != 100)
        return;
    m_pTimer->stop();
    if (m_bResumePending)
        m_bResumePending = false;
    else
        OnFirstGetSearchPicData();
    ShowOverlay(false);
}

void BehaviorForm::OnFirstGetSearchPicData()
{
    CServiceManager* svc = Svc();
    CBehaviorSearchInfo info;
    info.nSearchId = m_nSearchId;
    info.nCount = m_pPaging->GetPerPageNum();
    info.nStartIndex = 0;
    CBehaviorSearchResult result;
    const int rc = svc ? svc->BehaviorGetSearchData(m_eAlarmType, info, result) : kSvcMissing;
    if (rc != 0) {
        m_pPaging->hide();
        if (m_bSearchStopped) {
            m_bSearchStopped = false;
            return;
        }
        OnStopSearch();
        ShowSvcError(rc);
        return;
    }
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

void BehaviorForm::RefreshVisibleView()
{
    if (m_pBtnList->isChecked() && m_pPaging->GetTotalCount() > 0) {
        m_pModel->RefreshAll();
        if (m_bSelected && m_nSelectedRow >= 0)
            m_pTable->selectRow(m_nSelectedRow);
        else
            OnLinkPicture(0);
    }
    if (m_pBtnImage->isChecked())
        RefreshPicTable();
}

void BehaviorForm::OnPageChangeSearch(int lStartNum, int lPageNumber)
{
    if (m_pPaging->GetTotalCount() < 1 || m_pWatcher->isRunning())
        return;
    ShowOverlay(true);
    // The task gets its own copies: the page's state is touched on the GUI thread only.
    const unsigned int id = m_nSearchId;
    const tagAlarmType type = m_eAlarmType;
    const std::string device = m_strDevName;
    m_pWatcher->setFuture(QtConcurrent::run([id, type, device, lStartNum, lPageNumber] {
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
    }));
    m_pViewer->ClearPicture();
    m_pPlayback->ClosePlay();
    m_pPlayback->ResetCtrls(false);
    m_pBtnSave->setEnabled(false);
    m_pBtnFull->setEnabled(false);
    m_pViewer->SetPrevNextButtons(false, true);
    m_bSelected = false;
    m_nSelectedRow = -1;
}

void BehaviorForm::OnRefreshList()
{
    const PageFetch fetch = m_pWatcher->result();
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
    if (m_nSearchId == kNoSearch)
        return;
    CServiceManager* svc = Svc();
    const int rc = svc ? svc->BehaviorSearchStop(m_eAlarmType, m_nSearchId) : kSvcMissing;
    if (rc != 0)
        SYS_LOG(4, QStringLiteral("Stop behavior search failed, lRet:%1").arg(rc));
    m_nSearchId = kNoSearch;
}

void BehaviorForm::OnStopSearchProgress()
{
    m_pTimer->stop();
    OnStopSearch();
    m_bSearchStopped = true;
}

void BehaviorForm::ClearResults()
{
    m_records.clear();
    m_oStartCond.listChnId.clear();
    m_pModel->RefreshAll();
    m_pGrid->clear();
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
    const QDateTime today(QDate::currentDate(), QTime(0, 0, 0));
    m_pRange->SetTimeRange(today, today.addSecs(86399));
    m_pRadioCross->setChecked(true);
    m_bRightShown = true;
    m_pRight->show();
    DisableLinked();
    m_pPaging->ResetPaging();
}

void BehaviorForm::OnClearQueryResuilts()
{
    ClearResults();
    DisableLinked();
    m_pPaging->ResetPaging();
}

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
        m_pWait->setGeometry(rect());
        m_pWait->show();
        m_pWait->raise();
    } else {
        m_pWait->hide();
    }
}

void BehaviorForm::slot_ShowErrMsg(int lRet, QString strMsg)
{
    ShowNote(lRet, strMsg);
}

void BehaviorForm::slot_ShowErrMsg(int lRet)
{
    ShowSvcError(lRet);
}

void BehaviorForm::mouseEnterEncView(const QModelIndex& index)
{
    m_pModel->SetHoverRow(index.row());
}

// ---------------------------------------------------------------- quick ranges and divider

void BehaviorForm::QuickRange(int nDaysBack, QPushButton* pPressed)
{
    QDateTime begin, end;
    BehaviorLogic::QuickRange(QDate::currentDate(), nDaysBack, begin, end);
    m_pRange->SetTimeRange(begin, end);
    for (QPushButton* b : {static_cast<QPushButton*>(m_pBtnToday), static_cast<QPushButton*>(m_pBtnLast3),
                           static_cast<QPushButton*>(m_pBtnLast7)})
        b->setChecked(b == pPressed);
}

void BehaviorForm::OnBtnTodayClicked()
{
    QuickRange(0, m_pBtnToday);
}

void BehaviorForm::OnBtnLast3dayClicked()
{
    QuickRange(2, m_pBtnLast3);
}

void BehaviorForm::OnBtnLast7daysClicked()
{
    QuickRange(6, m_pBtnLast7);
}

void BehaviorForm::slotTimeChanged()
{
    for (QPushButton* b : {static_cast<QPushButton*>(m_pBtnToday), static_cast<QPushButton*>(m_pBtnLast3),
                           static_cast<QPushButton*>(m_pBtnLast7)})
        b->setChecked(false);
}

void BehaviorForm::OnbtnDividerClicked()
{
    m_bRightShown = !m_bRightShown;
    m_pBtnDivider->show();
    m_pRight->setVisible(m_bRightShown);
    m_pBtnDivider->setChecked(m_bRightShown);
}

bool BehaviorForm::eventFilter(QObject* watched, QEvent* event)
{
    if (m_bPicFullScreen) {
        if (watched == m_pPicCtrl && (event->type() == QEvent::Leave || event->type() == QEvent::WindowDeactivate)) {
            m_pPicCtrl->hide();
            m_pBlank->show();
        } else if (watched == m_pBlank && event->type() == QEvent::Enter) {
            m_pPicCtrl->show();
            m_pBlank->hide();
        }
    }
    return PageForm::eventFilter(watched, event);
}

void BehaviorForm::keyReleaseEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        if (m_bPicFullScreen)
            OnBtnPicFullScreenClicked();
        else if (m_bBackFullScreen)
            OnBtnBackFullScreenClicked();
    }
    PageForm::keyReleaseEvent(event);
}

// ---------------------------------------------------------------- views and linking

void BehaviorForm::RefreshPicTable()
{
    if (m_pPaging->GetTotalCount() < 1 || m_records.empty())
        return;
    LayTiles();
    const int n = static_cast<int>(m_records.size());
    if (m_bSelected && m_nSelectedRow >= 0 && m_nSelectedRow < n)
        return;
    m_pViewer->SetPictureData(0, m_records.front().oPic.baData);
    const int r = OnLinkPlayBack(0);
    m_pPlayback->ResetCtrls(r == 0);
    m_pBtnSave->setEnabled(r != 20);
    m_pBtnFull->setEnabled(r != 20);
    m_pViewer->SetPrevNextButtons(r != 20, true);
}

void BehaviorForm::LayTiles()
{
    m_pGrid->clear();
    const int n = static_cast<int>(m_records.size());
    // As many tiles a row as the grid's width holds, so it never scrolls sideways.
    const int perRow = m_pGrid->TilesPerRow();
    m_nTilesPerRow = perRow;
    m_pGrid->setRowCount((n + perRow - 1) / perRow);
    m_pGrid->setColumnCount(qMin(n, perRow));
    for (int i = 0; i < n; ++i) {
        auto* tile = new BehaviorShowPicture(m_pGrid);
        const CBehaviorBean& r = m_records[static_cast<size_t>(i)];
        tile->SetBehaviorInfo(r);
        tile->SetSelected(false);
        m_pGrid->setCellWidget(i / perRow, i % perRow, tile);
        tile->SetPicToolTip(QString::fromStdString(r.strChnName));
    }
    m_pGrid->resizeRowsToContents();
    for (int c = 0; c < m_pGrid->columnCount(); ++c)
        m_pGrid->setColumnWidth(c, BehaviorFormPicTableWidget::kTileWidth);
    const int selected = m_bSelected && m_nSelectedRow >= 0 && m_nSelectedRow < n ? m_nSelectedRow : 0;
    if (auto* tile = qobject_cast<BehaviorShowPicture*>(m_pGrid->cellWidget(selected / perRow, selected % perRow)))
        tile->SetSelected(true);
}

void BehaviorForm::OnGridWidthChanged()
{
    // Only the tiles move: the linked record and its playback stay.
    if (m_pGrid->rowCount() > 0 && !m_records.empty() && m_pGrid->TilesPerRow() != m_nTilesPerRow)
        LayTiles();
}

void BehaviorForm::OnBtnPicClicked()
{
    m_pStack->setCurrentWidget(m_pGrid);
    RefreshPicTable();
}

void BehaviorForm::OnBtnTableClicked()
{
    m_pStack->setCurrentWidget(m_pTable);
    if (m_pPaging->GetTotalCount() <= 0)
        return;
    m_pModel->RefreshAll();
    if (m_bSelected && m_nSelectedRow >= 0)
        m_pTable->selectRow(m_nSelectedRow);
    else
        OnLinkPicture(0);
}

void BehaviorForm::ApplyLinkResult(int r)
{
    if (r == 20) {
        DisableLinked();
        return;
    }
    m_pPlayback->ResetCtrls(r == 0);
    m_pBtnSave->setEnabled(true);
    m_pBtnFull->setEnabled(true);
    m_pViewer->SetPrevNextButtons(true, true);
}

void BehaviorForm::OnLinkPicture(int lRow)
{
    if (m_records.empty())
        return;
    const int row = BehaviorLogic::WrapRow(static_cast<int>(m_records.size()), lRow);
    m_pViewer->SetPictureData(row, m_records[static_cast<size_t>(row)].oPic.baData);
    m_pTable->selectRow(row);
    ApplyLinkResult(OnLinkPlayBack(row));
    m_bSelected = true;
    m_nSelectedRow = row;
}

int BehaviorForm::OnLinkPlayBack(int lRow)
{
    if (m_records.empty())
        return 20;
    const int row = qBound(0, lRow, static_cast<int>(m_records.size()) - 1);
    const CBehaviorBean& r = m_records[static_cast<size_t>(row)];
    const QDateTime when = QDateTime::fromString(QString::fromStdString(r.strAlarmTime), QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    const N_TIME_T t = static_cast<N_TIME_T>(when.toSecsSinceEpoch());
    CServiceManager* svc = Svc();
    std::list<CRecordBean> found;
    tagRecordSrc src;
    tagRecordType type;
    const int nSrc = RECORD_SRC_DEVICE;
    const int nType = RECORD_TYPE_ALL;
    std::memcpy(&src, &nSrc, sizeof src);
    std::memcpy(&type, &nType, sizeof type);
    const int rc = svc ? svc->AvSearchRecord(r.lChnId, src, type, t - 5, t + 5, found) : kSvcMissing;
    if (rc != 0) {
        ShowSvcError(rc);
        return 1;
    }
    m_pPlayback->ClosePlay();
    m_pPlayback->SetPaused(false);
    QMap<RECORD_SRC_E, RECORD_LIST> result;
    result.insert(static_cast<RECORD_SRC_E>(RECORD_SRC_DEVICE), RECORD_LIST(found.begin(), found.end()));
    m_pPlayback->SetSearchResult(r.lChnId, 0, when.date(), result);
    m_pPlayback->SetDownloadTimeEditable(false);
    if (found.empty())
        return 1;
    CRecordBean play = CommonVideoPlayWdt::EventRecord(r.lChnId, t, RECORD_SRC_DEVICE, RECORD_TYPE_ALL);
    play.nGroupNo = found.front().nGroupNo;
    m_pPlayback->SetRecord(play);
    return 0;
}

void BehaviorForm::OnCellClicked(int row, int column)
{
    if (m_records.empty())
        return;
    for (int r = 0; r < m_pGrid->rowCount(); ++r)
        for (int c = 0; c < m_pGrid->columnCount(); ++c)
            if (auto* tile = qobject_cast<BehaviorShowPicture*>(m_pGrid->cellWidget(r, c)))
                tile->SetSelected(false);
    const int lRow = row * qMax(1, m_pGrid->columnCount()) + column;
    auto clearLinked = [this] {
        m_pViewer->ClearPicture();
        m_pPlayback->ClosePlay();
        DisableLinked();
    };
    if (lRow < 0 || lRow >= static_cast<int>(m_records.size())) {
        clearLinked();
        m_bSelected = false;
        m_nSelectedRow = -1;
        return;
    }
    if (auto* tile = qobject_cast<BehaviorShowPicture*>(m_pGrid->cellWidget(row, column)))
        tile->SetSelected(true);
    const CBehaviorBean& rec = m_records[static_cast<size_t>(lRow)];
    CServiceManager* svc = Svc();
    CDeviceBean dev;
    const int rc = svc ? svc->DevGetElement(rec.lChnId, dev) : kSvcMissing;
    if (rc != 0) {
        clearLinked();
        ShowSvcError(rc);
        return;
    }
    if (!OnlineStatus(dev.nStatus)) {
        clearLinked();
        ShowSvcError(1);
        return;
    }
    m_pViewer->SetPictureData(lRow, rec.oPic.baData);
    ApplyLinkResult(OnLinkPlayBack(lRow));
    m_bSelected = true;
    m_nSelectedRow = lRow;
}

void BehaviorForm::OnBtnPicDownloadClicked()
{
    m_pBtnSave->setChecked(false);
    const int row = m_pViewer->GetPictureRow();
    if (row < 0 || row >= static_cast<int>(m_records.size()))
        return;
    CServiceManager* svc = Svc();
    CSnapshotParam snap;
    if (!svc || svc->GetSysConfig(SYS_CFG_SNAPSHOT, &snap) != 0)
        return;
    QString folder = snap.strPicPath;
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return;
    const CBehaviorBean& r = m_records[static_cast<size_t>(row)];
    // The name comes from the service: cleaned, so the file stays in the folder.
    const QString path = QDir(folder).absoluteFilePath(BehaviorLogic::PictureFileName(r.oPic.strFileName));
    QImage image;
    if (!image.loadFromData(r.oPic.baData, "JPG") || !image.save(path, "JPG")) {
        ShowNote(0, tr("Failed to save the picture."));
        return;
    }
    PopInfo::GetInstance()->ShowMsg(PopMsg(2, tr("Image saved successfully (%1).").arg(path), folder, -1, path));
}

// ---------------------------------------------------------------- full screen

void BehaviorForm::UpdateFullScreenLayout()
{
    const bool full = m_bPicFullScreen || m_bBackFullScreen;
    m_pRight->setMaximumWidth(full ? QWIDGETSIZE_MAX : kRightPanelWidth);
    for (QWidget* w : {static_cast<QWidget*>(m_pLeft), static_cast<QWidget*>(m_pDivider), static_cast<QWidget*>(m_pTimeRow),
                       static_cast<QWidget*>(m_pTypeRow), static_cast<QWidget*>(m_pResults)})
        w->setVisible(!full);
    if (m_bPicFullScreen) {
        m_pViewer->SetPrevNextButtons(true, true);
        m_pCaption->hide();
        m_pPlayback->hide();
        m_pPicCtrl->hide();
        m_pBlank->show();
        m_pViewer->show();
    } else if (m_bBackFullScreen) {
        m_pPlayback->show();
        m_pPlayback->SetFramesHidden(true);
        m_pCaption->hide();
        m_pPicCtrl->hide();
        m_pViewer->hide();
        m_pBlank->hide();
    } else {
        m_pViewer->SetPrevNextButtons(true, true);
        m_pCaption->show();
        m_pPlayback->show();
        m_pPicCtrl->show();
        m_pViewer->show();
        m_pPlayback->SetFramesHidden(false);
        m_pBlank->hide();
    }
}

void BehaviorForm::UpdatePicFullScreenBtn()
{
    m_pBtnFull->setChecked(m_bPicFullScreen);
    m_pBtnFull->setToolTip(m_bPicFullScreen ? tr("Exit Full Screen") : tr("Full Screen"));
}

void BehaviorForm::SetPageFullScreen(bool bFull)
{
    if (bFull) {
        QScreen* screen = parentWidget() && parentWidget()->screen() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
        UpdateFullScreenLayout();
        setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        emit sig_full_screen(TAB_PAGE_BEHAVIOR, true);
        showFullScreen();
        if (screen)
            setGeometry(screen->geometry());
    } else {
        setWindowFlags(Qt::SubWindow);
        setWindowFlags(windowFlags() & ~Qt::FramelessWindowHint);
        showNormal();
    }
}

void BehaviorForm::OnBtnPicFullScreenClicked()
{
    if (!m_bPicFullScreen) {
        m_picCtrlFlags = m_pPicCtrl->windowFlags();
        m_bPicFullScreen = true;
        SetPageFullScreen(true);
    } else {
        m_bPicFullScreen = false;
        SetPageFullScreen(false);
        m_pPicCtrl->setWindowFlags(m_picCtrlFlags);
        UpdateFullScreenLayout();
        emit sig_full_screen(TAB_PAGE_BEHAVIOR, false);
    }
    UpdatePicFullScreenBtn();
}

void BehaviorForm::OnBtnBackFullScreenClicked()
{
    if (!m_bBackFullScreen) {
        m_bBackFullScreen = true;
        m_backCtrlFlags = m_pPlayback->GetCtrlWindowFlags();
        SetPageFullScreen(true);
    } else {
        m_bBackFullScreen = false;
        SetPageFullScreen(false);
        m_pPlayback->SetCtrlWindowFlags(m_backCtrlFlags);
        UpdateFullScreenLayout();
        emit sig_full_screen(TAB_PAGE_BEHAVIOR, false);
    }
    m_pPlayback->SetFullScreen(m_bBackFullScreen);
}

// ---------------------------------------------------------------- export

void BehaviorForm::OnExportBtnClicked()
{
    if (m_pPaging->GetTotalCount() <= 0) {
        ShowNote(1, tr("Please search first."));
        return;
    }
    const QString parent = QFileDialog::getExistingDirectory(this, tr("Export Behavior Search Alarm Records"),
                                                             DialogFolders::StartFolder(DialogFolders::kExport),
                                                             QFileDialog::ShowDirsOnly);
    if (parent.isEmpty())
        return;
    DialogFolders::Remember(DialogFolders::kExport, parent, true);
    ExportInto(parent);
}

void BehaviorForm::ExportInto(const QString& strParent)
{
    // A folder of that second already there gets a new name: an export never
    // silently does nothing.
    const QString folder = BehaviorLogic::NewExportFolder(strParent, QDateTime::currentDateTime());
    if (folder.isEmpty() || !QDir().mkpath(folder)) {
        ShowNote(0, tr("Failed to create the folder %1.").arg(folder.isEmpty() ? strParent : folder));
        return;
    }
    StartExport(folder + QLatin1Char('/') + tr("Behavior Records.csv"));
}

void BehaviorForm::StartExport(const QString& strCsv)
{
    if (!m_pExport) {
        m_pExport = new BehaviorExportThread;
        connect(m_pExport, &SuperExportThread::sig_exprotfinished, this, &BehaviorForm::OnExprotFinished, Qt::QueuedConnection);
        connect(m_pExport, QOverload<int>::of(&SuperExportThread::sig_ShowErrMsg), this,
                QOverload<int>::of(&BehaviorForm::slot_ShowErrMsg), Qt::QueuedConnection);
        connect(m_pExport, QOverload<int, QString>::of(&SuperExportThread::sig_ShowErrMsg), this,
                QOverload<int, QString>::of(&BehaviorForm::slot_ShowErrMsg), Qt::QueuedConnection);
        connect(m_pExport, &BehaviorExportThread::sig_pageOnly, this, [](int nWritten) {
            ShowNote(1, tr("The device is offline: only the %1 records of the page shown were exported.").arg(nWritten));
        }, Qt::QueuedConnection);
    }
    m_pExport->strFile = strCsv;
    m_pExport->nTotal = static_cast<quint32>(m_pPaging->GetTotalCount());
    m_pExport->SetExportParam(m_nSearchId, static_cast<int>(m_eAlarmType), m_pPanel->GetCurDevStatus(), m_strDevName, m_records);
    if (!m_pExportDlg) {
        m_pExportDlg = new ProgressBarDialog(this, 100);
        m_pExportDlg->setWindowTitle(tr("Export Behavior Records"));
        connect(m_pExport, &SuperExportThread::sig_progress, m_pExportDlg, &ProgressBarDialog::OnChangeProgressByCurrentPos);
        connect(m_pExportDlg, &ProgressBarDialog::sig_stop, this, &BehaviorForm::OnStopExport, Qt::DirectConnection);
    }
    m_pExportDlg->InitProgress(100, true);
    m_pExportDlg->setModal(true);
    m_pExport->start();
    m_pExportDlg->exec();
}

void BehaviorForm::OnExprotFinished(QString strPathFile, QString ofilePath, QString strCovertPath, int nResult)
{
    if (m_pExportDlg)
        m_pExportDlg->hide();
    SuperExportThread::AnnounceFinished(strPathFile, ofilePath, strCovertPath, nResult);
}

void BehaviorForm::OnStopExport()
{
    if (m_pExport)
        m_pExport->OnSetExportStop(true);
}
