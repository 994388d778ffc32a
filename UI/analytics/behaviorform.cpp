// The behaviour analysis page: its form, the channel tree it offers, the alarm type and the page hooks.
#include "analytics/behaviorform.h"
#include "core/form_parts.h"
#include "analytics/behaviorform_shared.h"

#include "analytics/behavior_logic.h"
#include "analytics/behaviorexport.h"
#include "analytics/behaviorshowpicture.h"
#include "core/dialog_folders.h"
#include "widgets/pop_info.h"
#include "core/svc.h"
#include "core/syslog.h"
#include "core/session_tag.h"
#include "core/txterrcode.h"
#include "framework/commonpagewdt.h"
#include "framework/nofocusdelegate.h"
#include "framework/pageparts.h"
#include "framework/progressbardialog.h"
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

namespace {

// Twelve tiles make three full rows at four a row, the most that TilesPerRow gives.
const int kPageSize = 12;

// The same name can go to more than one frame, as "BehTopRightFrame" does in BuildForm, so use the
// member pointers to reach a frame and not its name.
QFrame* NewFrame(QWidget* parent, const char* szName)
{
    auto* f = Named<QFrame>(szName, parent);
    f->setFrameShape(QFrame::NoFrame);
    return f;
}

QPushButton* NewToggle(QWidget* parent, const char* szName, const QString& strTip, QSize size)
{
    auto* b = Named<QPushButton>(szName, parent);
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

// The alarm type starts as cross line, and BuildForm ticks the matching radio button; the two
// defaults have to be changed together. The helpers are made before BuildForm, so they are in
// place when its later turns run.
BehaviorForm::BehaviorForm(QWidget* parent) : PageForm(parent), m_eAlarmType(AsBehaviorAlarmType(ALARM_TYPE_CROSS_LINE))
{
    // RecordExport is given a function that makes the thread, so the link to the offline notice is
    // set up together with the thread itself.
    m_pExport = new RecordExport(this, [this] {
        auto* thread = new BehaviorExportThread;
        // The signal is sent from the export thread. Queued with this form as receiver, the notice
        // opens on the form's thread, where Qt wants its widgets, and the connection ends with the
        // form.
        connect(
            thread, &BehaviorExportThread::sig_pageOnly, this, [](int nWritten) {
                ShowNotice(MSG_KIND_INFO, tr("The device is offline: only the %1 records of the page shown were exported.").arg(nWritten));
            },
            Qt::QueuedConnection);
        return thread;
    });
    // Run modally from the export click.
    m_pExport->SetProgress(tr("Export Behavior Records"));
    m_pExport->SetShowAtStart(false);

    m_pTimer = new QTimer(this);
    m_pTimer->setInterval(1000);
    // Started again by each answer: a poll is asked only after the last one answered.
    m_pTimer->setSingleShot(true);
    connect(m_pTimer, &QTimer::timeout, this, &BehaviorForm::OnGetSearchProgress);
    // The start and the polls have their own receiver: a page fetch meanwhile
    // does not make them stale.
    m_pProgressWork = new QObject(this);
    // The search the end dropped shows nothing, nor its overlay; the
    // service refuses its stop.
    connect(SessionTag::Notifier(), &SessionEndNotifier::ended, this, [this] {
        // The timer goes first, so no poll is asked for a search that has ended. Forgetting the id
        // also matters for OnCurTabChanged, which takes an id other than kBehaviorNoSearch for a
        // live search that has to be released.
        m_pTimer->stop();
        m_bSearchRunning = false;
        m_bResumePending = false;
        m_nSearchId = kBehaviorNoSearch;
        ShowOverlay(false);
    });
    m_pWait = new WaitWidget(false);
    m_pWait->SetHost(this);
    m_pWait->hide();
    // The conditions now; the channel tree, the results and the picture
    // with its playback each in a later turn (BuildForm).
    BuildForm();
}

BehaviorForm::~BehaviorForm()
{
    // The polls are stopped and the search is released while the form's widgets and the overlay
    // still exist. The export and the overlay are deleted by hand after that.
    m_pTimer->stop();
    OnStopSearch();
    delete m_pExport;
    m_pExport = nullptr;
    delete m_pWait;
}

// Builds the page in four steps. The time and type rows are made at once; the tree, the results,
// and the picture with its playback follow in three later turns. Until the last turn has run,
// members such as m_pPanel, m_pTable and m_pViewer are not yet set, so code that uses them must
// not run straight after the constructor.
void BehaviorForm::BuildForm()
{
    auto* outer = Boxes::V(this, Boxes::kStyleSpacing, QMargins(0, 0, 0, 0));
    QFrame* frame = NewFrame(this, "BehFrame");
    outer->addWidget(frame);
    auto* frameBox = Boxes::V(frame, Boxes::kStyleSpacing, QMargins(0, 0, 0, 0));
    m_pSplitter = new QSplitter(Qt::Horizontal, frame);
    m_pSplitter->setHandleWidth(0);
    // Allows a pane to be dragged shut, in spite of the minimum width set for the left one.
    m_pSplitter->setChildrenCollapsible(true);
    frameBox->addWidget(m_pSplitter);

    // Channels (the tree comes in its own turn, below).
    m_pLeft = NewFrame(m_pSplitter, "BehPanelBackgroud");
    // The frame joined the splitter by being created with it as parent. Creation order is
    // therefore the order on screen: this one first, the right-hand frame second.
    m_pLeft->setMinimumSize(262, 300);
    auto* leftBox = Boxes::V(m_pLeft, 0, QMargins(0, 0, 0, 0));
    auto* header = Named<QPushButton>("PanelCtrl", tr("Channel"), m_pLeft);
    leftBox->addWidget(header);

    QFrame* right = NewFrame(m_pSplitter, "BehTopRightFrame");
    auto* rightBox = Boxes::V(right, 0, QMargins(0, 0, 0, 0));

    // Time row.
    m_pTimeRow = NewFrame(right, "BehTopRightFrame");
    auto* timeBox = Boxes::H(m_pTimeRow, 12, QMargins(20, 8, 20, 8));
    timeBox->addWidget(new QLabel(tr("Search Time："), m_pTimeRow));
    m_pRange = new CScopeSelectWgt(m_pTimeRow);
    m_pRange->setMaximumWidth(287);
    timeBox->addWidget(m_pRange);
    // Makes the three range buttons alike and adds them to the row in the order of the calls. The
    // event filter passes their events through this form's eventFilter first.
    auto quick = [this, timeBox](const QString& text) {
        auto* b = Named<CustomLinkBtn>("QuickSearchBtn", m_pTimeRow);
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
    auto* typeBox = Boxes::H(m_pTypeRow, 12, QMargins(20, 8, 20, 8));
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
    // The later turns add to this box from left to right: results, divider, then picture and
    // playback. Their order therefore decides the layout.
    auto* bottomBox = Boxes::H(bottom, 0, QMargins(0, 0, 0, 0));
    rightBox->addWidget(bottom, 1);

    // Stretch factors go by pane index, so both frames must already be in the splitter.
    m_pSplitter->setStretchFactor(0, 3);
    m_pSplitter->setStretchFactor(1, 8);

    connect(m_pBtnSearch, &QPushButton::clicked, this, &BehaviorForm::OnSearchBtnClicked);
    connect(m_pBtnReset, &QPushButton::clicked, this, &BehaviorForm::OnResetBtnClicked);
    connect(m_pBtnToday, &QPushButton::clicked, this, &BehaviorForm::OnBtnTodayClicked);
    connect(m_pBtnLast3, &QPushButton::clicked, this, &BehaviorForm::OnBtnLast3dayClicked);
    connect(m_pBtnLast7, &QPushButton::clicked, this, &BehaviorForm::OnBtnLast7daysClicked);
    // Connected by name, which Qt checks at run time: if timeChanged or slotTimeChanged is
    // renamed, this still compiles but the connection is not made.
    connect(m_pRange, SIGNAL(timeChanged()), this, SLOT(slotTimeChanged()));
    // The two radio buttons share a parent, so Qt unticks one when the other is ticked.
    m_pRadioCross->setChecked(true);

    // The local pointers are captured by value because the function has returned by the time this
    // runs; the layout and the header they point to belong to the form.
    PageParts::Later([this, leftBox, header] {
        m_pPanel = Named<BehaviorChannelPanel>("oTreePanel", m_pLeft);
        leftBox->addWidget(m_pPanel, 1);
        // Tab reaches it after its header, where it stands.
        PageParts::TabAfter(header, m_pPanel);
        connect(m_pPanel, &TreePanel::clear_query_results, this, &BehaviorForm::OnClearQueryResuilts);
    });
    PageParts::Later([this, bottom, bottomBox] { BuildResults(bottom, bottomBox); });
    PageParts::Later([this, bottom, bottomBox] {
        BuildPictureAndPlayback(bottom, bottomBox);
        // The page is whole: as it starts.
        DisableLinked();
        // These calls reach widgets made in different turns, the paging, the tree and the picture
        // controls, so they wait for the last turn.
        m_pPicCtrl->show();
        m_pBlank->hide();
        m_pPaging->hide();
        ResetSearchCond();
        m_pPanel->Refresh();
    });
}

// Builds two views of the same records, picture tiles and a table, in a stack with the export bar
// above and the paging below. It creates m_pTable and m_pGrid, which BuildPictureAndPlayback
// connects to.
void BehaviorForm::BuildResults(QWidget* pBottom, QHBoxLayout* pBottomBox)
{
    m_pResults = new QWidget(pBottom);
    auto* resultsBox = Boxes::V(m_pResults, 0, QMargins(0, 0, 0, 0));
    QFrame* exportBar = NewFrame(m_pResults, "FaceExportFrame");
    auto* exportBox = Boxes::H(exportBar, Boxes::kStyleSpacing, QMargins(20, 5, 20, 5));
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
    // Exclusive, so one of the two stays ticked and a click on the ticked one cannot leave the
    // page without a chosen view.
    views->setExclusive(true);
    views->addButton(m_pBtnImage);
    views->addButton(m_pBtnList);
    exportBox->addWidget(m_pBtnImage);
    exportBox->addWidget(m_pBtnList);
    resultsBox->addWidget(exportBar);
    m_pStack = new QStackedWidget(m_pResults);
    m_pGrid = Named<BehaviorFormPicTableWidget>("BehPicTabelWdt", m_pStack);
    QFont gridFont(QStringLiteral("Agency FB"));
    gridFont.setWeight(QFont::Bold);
    m_pGrid->setFont(gridFont);
    m_pTable = new BehaviorFormViewEx(m_pStack);
    m_pStack->addWidget(m_pGrid);
    m_pStack->addWidget(m_pTable);
    resultsBox->addWidget(m_pStack, 1);
    m_pPaging = new CommonPageWdt(m_pResults);
    // One size is offered and the chooser is hidden, which fixes the page at 12 records.
    m_pPaging->SetPerPageList({kPageSize});
    m_pPaging->SetPerPageVisible(false);
    resultsBox->addWidget(m_pPaging);
    pBottomBox->addWidget(m_pResults, 1);

    // The model and the grid both get the address of m_records, not a copy. A change to the list
    // therefore has to be made known to both, or a view goes on drawing rows that are no longer
    // there.
    m_pModel = new BehaviorFormModelEx(m_pTable, &m_records, this);
    m_pTable->setModel(m_pModel);
    m_pTable->SetCheckable(false);
    m_pTable->setItemDelegate(new NoFocusDelegate(m_pTable, this));
    // Needs the model set above, since the header has no sections before it. Columns 0 to 3 get
    // 200 each and the last column takes the width left over.
    for (int c = 0; c < 4; ++c)
        m_pTable->setColumnWidth(c, 200);
    m_pTable->horizontalHeader()->setStretchLastSection(true);
    // Without tracking, Qt reports a row as entered only while a mouse button is held, and
    // mouseEnterEncView would miss plain hovering.
    m_pTable->setMouseTracking(true);
    m_pGrid->SetRecords(&m_records);
    // Ticking a button from code does not emit clicked, so OnBtnPicClicked does not run and the
    // stack is set to the grid by hand.
    m_pBtnImage->setChecked(true);
    m_pStack->setCurrentWidget(m_pGrid);

    connect(m_pBtnExport, &QPushButton::clicked, this, &BehaviorForm::OnExportBtnClicked);
    connect(m_pBtnImage, &QPushButton::clicked, this, &BehaviorForm::OnBtnPicClicked);
    connect(m_pBtnList, &QPushButton::clicked, this, &BehaviorForm::OnBtnTableClicked);
    connect(m_pPaging, &CommonPageWdt::sigPageChange, this, &BehaviorForm::OnPageChangeSearch);
    connect(m_pTable, &QTableView::entered, this, &BehaviorForm::mouseEnterEncView);
    connect(m_pTable, &BehaviorFormViewEx::linkPlayBackSignal, this, &BehaviorForm::OnLinkPlayBack);
    connect(m_pTable, &BehaviorFormViewEx::linkPictureSignal, this, &BehaviorForm::OnLinkPicture);
    connect(m_pGrid, &QTableWidget::cellClicked, this, &BehaviorForm::OnCellClicked);
    connect(m_pGrid, &BehaviorFormPicTableWidget::widthChanged, this, &BehaviorForm::OnGridWidthChanged);
}

// Must run after BuildResults: it connects the viewer to the table and the grid made there, and
// adds its frames to the right of the results.
void BehaviorForm::BuildPictureAndPlayback(QWidget* pBottom, QHBoxLayout* pBottomBox)
{
    // Divider.
    m_pDivider = NewFrame(pBottom, "BehRightHideFrame");
    m_pDivider->setFixedWidth(10);
    auto* dividerBox = Boxes::V(m_pDivider, Boxes::kStyleSpacing, QMargins(0, 0, 0, 0));
    m_pBtnDivider = NewToggle(m_pDivider, "btnHideVertical", QString(), QSize(10, 80));
    // Equal stretches above and below keep the 80-high button in the middle of the divider.
    dividerBox->addStretch(1);
    dividerBox->addWidget(m_pBtnDivider);
    dividerBox->addStretch(1);
    pBottomBox->addWidget(m_pDivider);

    // Picture and playback.
    m_pRight = NewFrame(pBottom, "BehPlayBackFrame");
    // The panel is capped in width and added without a stretch, while the results have a stretch
    // of 1, so extra width goes to them.
    m_pRight->setMaximumWidth(kBehaviorRightWidth);
    auto* panelBox = Boxes::V(m_pRight, 0, QMargins(0, 0, 0, 0));
    m_pPlayback = new CommonVideoPlayWdt(m_pRight);
    // The caption and the control bar are limited in height, so the playback and the viewer share
    // the rest 8 to 6: of 700 pixels left over, 400 and 300, as far as their size limits allow.
    panelBox->addWidget(m_pPlayback, 8);
    m_pCaption = NewFrame(m_pRight, "BehPicLabelFrame");
    m_pCaption->setFixedHeight(30);
    auto* captionBox = Boxes::H(m_pCaption, Boxes::kStyleSpacing, QMargins(10, 0, 0, 0));
    auto* caption = Named<QLabel>("BehPicLabel", tr("Alarm Image"), m_pCaption);
    captionBox->addWidget(caption);
    panelBox->addWidget(m_pCaption, 1);
    m_pViewer = new CShowPictureWidget(m_pRight);
    panelBox->addWidget(m_pViewer, 6);
    m_pBlank = NewFrame(m_pRight, "blankFrame");
    m_pBlank->setFixedHeight(5);
    // The strip and the control bar both pass their events through this form's eventFilter. A
    // change there must tell them apart from each other and from the quick range buttons.
    m_pBlank->installEventFilter(this);
    panelBox->addWidget(m_pBlank);
    m_pPicCtrl = NewFrame(m_pRight, "BehCtrlBackgroud");
    m_pPicCtrl->setMaximumHeight(46);
    m_pPicCtrl->installEventFilter(this);
    auto* ctrlBox = Boxes::H(m_pPicCtrl, Boxes::kStyleSpacing, QMargins(10, 4, 10, 4));
    m_pBtnSave = NewToggle(m_pPicCtrl, "btnSavePanel", tr("Save"), QSize(24, 24));
    m_pBtnFull = NewToggle(m_pPicCtrl, "btnFullScreen", tr("Full Screen"), QSize(24, 24));
    m_pBtnSave->setIconSize(QSize(16, 16));
    m_pBtnFull->setIconSize(QSize(16, 16));
    ctrlBox->addWidget(m_pBtnSave);
    ctrlBox->addStretch(1);
    ctrlBox->addWidget(m_pBtnFull);
    panelBox->addWidget(m_pPicCtrl, 1);
    pBottomBox->addWidget(m_pRight);
    // Starts ticked without running OnbtnDividerClicked, because setChecked emits no clicked.
    m_pBtnDivider->setChecked(true);

    connect(m_pBtnDivider, &QPushButton::clicked, this, &BehaviorForm::OnbtnDividerClicked);
    connect(m_pPlayback, &CommonVideoPlayWdt::btnPlayBackFullScreenClicked, this, &BehaviorForm::OnBtnBackFullScreenClicked);
    // Signal to signal: a step in the viewer is sent on as the table's own linkPictureSignal,
    // which BuildResults connected to OnLinkPicture. Stepping and choosing in the table thus end
    // in the same handler, and the next connection tells the grid about the row as well.
    connect(m_pViewer, &CShowPictureWidget::linkPictureRow, m_pTable, &BehaviorFormViewEx::linkPictureSignal);
    connect(m_pViewer, &CShowPictureWidget::linkPictureRow, m_pGrid, &BehaviorFormPicTableWidget::OnLinkSlot);
    connect(m_pBtnSave, &QPushButton::clicked, this, &BehaviorForm::OnBtnPicDownloadClicked);
    connect(m_pBtnFull, &QPushButton::clicked, this, &BehaviorForm::OnBtnPicFullScreenClicked);
}

// Also called by the export for each row, on its own thread, so it must not touch widgets. A type
// other than the two is logged and gives an empty name, which leaves an empty cell in the CSV.
QString BehaviorForm::GetAlarmTypeName(int nAlarmType)
{
    switch (nAlarmType) {
    case ALARM_TYPE_CROSS_LINE: return tr("Cross Line Detection");
    case ALARM_TYPE_INTRUSION: return tr("Intrusion Detection");
    default:
        SYS_LOG(LOG_LEVEL_FAILED, QStringLiteral("Invalid alarm type [%1]").arg(nAlarmType));
        return QString();
    }
}

bool BehaviorForm::IsSearchRunning() const
{
    return m_bSearchRunning;
}

tagAlarmType BehaviorForm::AlarmType() const
{
    return m_eAlarmType;
}

// Goes further than the Reset button: it also drops the tree's current device and turns off the
// playback's download. The search is stopped first, before the results it filled are cleared.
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
    // Stopped before the search is released, so that no poll is started for an id that is being
    // given up.
    m_pTimer->stop();
    ShowOverlay(false);
    OnStopSearch();
    ClearResults();
    ResetSearchCond();
}

// Gives the service's search up while another tab is shown and takes it up again on return. For
// example, a search with 30 records is released on leaving; on return there is no id but the total
// is still 30, so it is started again.
void BehaviorForm::OnCurTabChanged(int nPage)
{
    if (nPage == TAB_PAGE_BEHAVIOR) {
        // Nothing to take up when a search is still held, when there are no results to go on
        // paging, or when no search with channels was started.
        if (m_nSearchId != kBehaviorNoSearch || m_pPaging->GetTotalCount() <= 0 || m_oStartCond.listChnId.empty())
            return;
        // The search was released when the page was left: take it up again
        // silently, keeping the page shown.
        StartServiceSearch(true);
    } else if (m_nSearchId != kBehaviorNoSearch) {
        // Reached only with a live search, so moving between other tabs does not stop or release
        // anything a second time.
        m_pTimer->stop();
        OnStopSearch();
        m_bSearchStopped = true;
        ShowOverlay(false);
    }
}
