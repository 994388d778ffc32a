/*
 * Records incoming alarms with their linked live-video actions and plays the channels of the
 * current alarm for a limited time. An event passes through OnReportEvent() to RecordAlarm(),
 * which stores it and schedules OnRefresh(); that refreshes the table and hands the actions to
 * PlayActions(). A one-second timer then closes panes as their times run out. Two checks let the
 * operator freeze the pane layout or the current video. The alarm list, the action map and the
 * current alarm are shared by these steps and must be changed together. Window states are tracked
 * in flags of their own, so each can be undone to the saved size.
 */
#include "alarmviewwidget.h"

#include "alarmlogic.h"
#include "alarmview_models.h"

#include "widgets/pop_info.h"
#include "core/fullscreenwindow.h"
#include "core/notice.h"
#include "core/screenplace.h"
#include "core/style_sheet.h"
#include "core/svc.h"
#include "widgets/videoctrlpanelbtn.h"
#include "framework/modelex.h"
#include "framework/tableviewex.h"
#include "framework/widgettitle.h"
#include "video/livevideomanager.h"
#include "video/playctrllayout.h"
#include "widgets/custombtn.h"
#include "widgets/customcheck.h"
#include "widgets/repolish.h"

#include "SvcEvents.h"

#include <QtCore/QTimer>
#include <QtGui/QFontMetrics>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QVBoxLayout>

namespace {

const char* const kSeparatorStyle =
    "QLabel {background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, stop:0 #141414, stop:1 #424242); max-width:2px;}";
// One tick of the play timer. The plan's play times are compared with a count of these ticks.
const int kTickMs = 1000;

QLabel* Separator(QWidget* parent, const char* szName)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(szName));
    label->setFixedSize(2, 40);
    label->setStyleSheet(QLatin1String(kSeparatorStyle));
    return label;
}

// Maximizing uses the available area, full screen the whole monitor.
QRect ScreenRect(const QWidget* pWidget, bool bAvailable)
{
    const QScreen* screen = ScreenPlace::ScreenOf(pWidget);
    return bAvailable ? ScreenPlace::AvailableRect(screen) : ScreenPlace::ScreenRect(screen);
}

} // namespace

// BuildForm() has to come first, as nearly everything after it uses the widgets it creates.
AlarmViewWidget::AlarmViewWidget(int nPlayArea, QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    AlarmLogic::RegisterMetaTypes();
    BuildForm();
    // Replaces the name BuildForm() gave, so style rules that select by name must use this one.
    setObjectName(QStringLiteral("AlarmWidget"));
    // Without this attribute a QWidget subclass does not paint a background set by a style sheet.
    setAttribute(Qt::WA_StyledBackground);
    m_pTitle->SetAlarmVisible(true);
    ApplyTheme();
    m_pVideo->Init(nPlayArea, true, 0);
    connect(m_pVideo, &VideoManager::sig_full_screen, this, &AlarmViewWidget::OnFullScreen);
    // Created without a parent, so it floats as a window of its own and the destructor has to
    // delete it.
    m_pLayoutPicker = new PlayCtrlLayout(nullptr, false);
    m_pLayoutPicker->hide();
    connect(m_pLayoutPicker, &PlayCtrlLayout::OnClickLayout, m_pVideo, &VideoManager::SetPaneLayout);
    connect(m_pLock, &CustomCheck::toggled, this, &AlarmViewWidget::OnLockWindow);
    connect(m_pRefresh, &CustomCheck::toggled, this, &AlarmViewWidget::OnAutoRefreshWindow);
    m_pTimer = new QTimer(this);
    connect(m_pTimer, &QTimer::timeout, this, &AlarmViewWidget::OnTimeout);

    // The model gets the address of the member list and no parent: it sees the list change in
    // place, and the destructor deletes it.
    m_pSrcModel = new AlarmSrcDevModelEx(m_pSrcTable, &m_listAlarm, nullptr);
    m_pSrcTable->setModel(m_pSrcModel);
    m_pSrcTable->setColumnWidth(0, 150);
    m_pSrcTable->setColumnWidth(1, 90);
    m_pSrcTable->setColumnWidth(2, 150);
    m_pDestModel = new AlarmLinkDevModelEx(m_pDestTable, &m_listChn, nullptr);
    m_pDestTable->setModel(m_pDestModel);
    m_pDestTable->setColumnWidth(0, 100);
    // A click on an alarm row plays that alarm's actions again.
    connect(m_pSrcTable, &QAbstractItemView::clicked, this, &AlarmViewWidget::RefreshWindow);

    m_pGotoRecord->setToolTip(tr("Alarm Records"));
    m_pMapBtn->setToolTip(tr("Locate on Map"));
    m_pFullBtn->setToolTip(tr("Full Screen"));
    m_pFullBtn->setCheckable(true);
    setWindowTitle(tr("Alarm Triggered Live Video"));
    setWindowModality(Qt::WindowModal);
    m_pTitle->SetTitle(tr("Alarm-triggered View"));
    connect(m_pTitle, &WidgetTitle::maxWdtSig, this, &AlarmViewWidget::OnMaximize);
    connect(m_pTitle, &WidgetTitle::closeWdtSig, this, &QWidget::close);
    m_pVideo->SetSelPane(0);
    // Subscribed last, when the widgets and models an event handler uses exist.
    ServiceEvents::Connect(this, {EVENT_GROUP_ALARM_LIVE, EVENT_GROUP_UI}, &AlarmViewWidget::OnReportEvent);
}

// The tables are child widgets and are destroyed later, by the QWidget base. They are detached
// first so that they do not hold models that are already deleted.
AlarmViewWidget::~AlarmViewWidget()
{
    m_pSrcTable->setModel(nullptr);
    m_pDestTable->setModel(nullptr);
    delete m_pSrcModel;
    delete m_pDestModel;
    delete m_pLayoutPicker;
}

// Creates the widget tree. The object names are part of how it works: on_..._clicked slots are
// connected through them, and style sheets may select by them.
void AlarmViewWidget::BuildForm()
{
    setObjectName(QStringLiteral("AlarmViewWidget"));
    resize(1160, 680);
    setMinimumSize(1160, 680);
    auto* column = new QVBoxLayout(this);
    column->setObjectName(QStringLiteral("verticalLayout_4"));
    column->setSpacing(0);
    column->setContentsMargins(1, 1, 1, 1);
    m_pTitle = new WidgetTitle(this);
    m_pTitle->setObjectName(QStringLiteral("titleWidget"));
    m_pTitle->setFixedHeight(30);
    column->addWidget(m_pTitle);
    m_pSplitter = new QSplitter(Qt::Horizontal, this);
    m_pSplitter->setObjectName(QStringLiteral("splitter"));
    m_pSplitter->setHandleWidth(0);
    column->addWidget(m_pSplitter, 1);

    auto* left = new QWidget(m_pSplitter);
    left->setObjectName(QStringLiteral("layoutWidget"));
    auto* leftColumn = new QVBoxLayout(left);
    leftColumn->setObjectName(QStringLiteral("verticalLayout"));
    leftColumn->setSpacing(0);
    leftColumn->setContentsMargins(0, 0, 0, 0);
    m_pRecordBtn = new QPushButton(tr("Alarm Info"), left);
    m_pRecordBtn->setObjectName(QStringLiteral("btnRecord"));
    leftColumn->addWidget(m_pRecordBtn);
    m_pSrcTable = new TableViewEx(left);
    m_pSrcTable->setObjectName(QStringLiteral("srcDevTable"));
    m_pSrcTable->setFrameShape(QFrame::NoFrame);
    m_pSrcTable->horizontalHeader()->setStretchLastSection(true);
    m_pSrcTable->setShowGrid(true);
    leftColumn->addWidget(m_pSrcTable, 1);
    m_pVideoBtn = new QPushButton(tr("Linked Video Channel"), left);
    m_pVideoBtn->setObjectName(QStringLiteral("btnVideo"));
    leftColumn->addWidget(m_pVideoBtn);
    m_pDestTable = new TableViewEx(left);
    m_pDestTable->setObjectName(QStringLiteral("destDevTable"));
    m_pDestTable->setFrameShape(QFrame::NoFrame);
    m_pDestTable->setShowGrid(true);
    leftColumn->addWidget(m_pDestTable, 1);
    auto* recordBar = new QFrame(left);
    recordBar->setObjectName(QStringLiteral("Link_View_Frame_3"));
    recordBar->setFixedHeight(40);
    auto* recordRow = new QHBoxLayout(recordBar);
    m_pGotoRecord = new CustomTranPicBtn(recordBar);
    m_pGotoRecord->setObjectName(QStringLiteral("btnGotoRecord"));
    m_pGotoRecord->SetIconIds(508, 509, 510);
    recordRow->addWidget(m_pGotoRecord);
    recordRow->addStretch();
    leftColumn->addWidget(recordBar);

    auto* right = new QWidget(m_pSplitter);
    right->setObjectName(QStringLiteral("oRightPanel"));
    auto* rightColumn = new QVBoxLayout(right);
    rightColumn->setObjectName(QStringLiteral("verticalLayout_2"));
    rightColumn->setSpacing(0);
    rightColumn->setContentsMargins(0, 0, 0, 0);
    auto* frame = new QFrame(right);
    frame->setObjectName(QStringLiteral("frame"));
    auto* frameColumn = new QVBoxLayout(frame);
    frameColumn->setObjectName(QStringLiteral("verticalLayout_3"));
    frameColumn->setSpacing(0);
    frameColumn->setContentsMargins(0, 0, 0, 0);
    m_pVideo = new LiveVideoManager(frame);
    m_pVideo->setObjectName(QStringLiteral("oVideoPlay"));
    frameColumn->addWidget(m_pVideo, 1);
    auto* tools = new QFrame(frame);
    tools->setObjectName(QStringLiteral("Link_View_Frame_2"));
    auto* toolRow = new QHBoxLayout(tools);
    toolRow->setObjectName(QStringLiteral("horizontalLayout_3"));
    toolRow->setSpacing(0);
    toolRow->setContentsMargins(0, 0, 0, 0);
    m_pLayoutBtn = new VideoCtrlPanelBtn(tools);
    m_pLayoutBtn->setObjectName(QStringLiteral("btnLayout"));
    toolRow->addWidget(m_pLayoutBtn);
    toolRow->addWidget(Separator(tools, "label_2"));
    auto* checks = new QHBoxLayout;
    checks->setObjectName(QStringLiteral("horizontalLayout_2"));
    checks->setSpacing(12);
    checks->setContentsMargins(2, 0, 6, 0);
    m_pLock = new CustomCheck(tools);
    m_pLock->setObjectName(QStringLiteral("ckLock"));
    m_pLock->SetText(tr("Lock Layout"));
    checks->addWidget(m_pLock);
    m_pRefresh = new CustomCheck(tools);
    m_pRefresh->setObjectName(QStringLiteral("ckRefresh"));
    m_pRefresh->SetText(tr("Lock Current Live View"));
    checks->addWidget(m_pRefresh);
    toolRow->addLayout(checks);
    toolRow->addWidget(Separator(tools, "label_4"));
    m_pMapBtn = new VideoCtrlPanelBtn(tools);
    m_pMapBtn->setObjectName(QStringLiteral("btnGotoMap"));
    toolRow->addWidget(m_pMapBtn);
    toolRow->addStretch();
    m_pFullBtn = new VideoCtrlPanelBtn(tools);
    m_pFullBtn->setObjectName(QStringLiteral("btnFullScreen"));
    toolRow->addWidget(m_pFullBtn);
    frameColumn->addWidget(tools);
    rightColumn->addWidget(frame);
    // Extra window width goes to the video side; the alarm side keeps its own.
    m_pSplitter->setStretchFactor(0, 0);
    m_pSplitter->setStretchFactor(1, 1);
    // 390 and 770 add up to the least window width of 1160.
    m_pSplitter->setSizes({390, 770});
    // Finds the buttons by object name and connects on_btnLayout_clicked() and its like. The names
    // must be set before this call, or the buttons stay dead.
    QMetaObject::connectSlotsByName(this);

    // Renaming is possible only after the slots are connected. The connections hold on to the
    // objects, so the layout button still reaches on_btnLayout_clicked() under its new name.
    tools->setObjectName(QStringLiteral("PanelBackgroudRight"));
    m_pLayoutBtn->setObjectName(QStringLiteral("btnSplitPanel"));
    // Renamed after the skin may already have styled them.
    Repolish(tools);
    Repolish(m_pLayoutBtn);
}

// Runs at construction and again on each theme switch, since a style string set on a widget does
// not follow the theme by itself.
void AlarmViewWidget::ApplyTheme()
{
    const QString style = StyleSheet::GetInstance()->GetStyle(STYLE_ALARM_BAR_BUTTON);
    m_pRecordBtn->setStyleSheet(style);
    m_pVideoBtn->setStyleSheet(style);
}

QPushButton* AlarmViewWidget::MapButton() const
{
    return m_pMapBtn;
}

QPushButton* AlarmViewWidget::FullScreenButton() const
{
    return m_pFullBtn;
}

bool AlarmViewWidget::IsTimerRunning() const
{
    return m_pTimer->isActive();
}


void AlarmViewWidget::OnReportEvent(const SvcEvent& ev)
{
    if (ev.Type() == SVC_EVENT_THEME_SWITCHED) {
        ApplyTheme();
    } else if (ev.Type() == SVC_EVENT_ALARM_LIVE_LINK) {
        // Sent before the alarm is looked at, so the view is asked for even when the event carries
        // none.
        emit show_alarm_view();
        if (const CAlarmBean* alarm = ev.Alarm()) {
            // Stays empty when the event has no links; the alarm is then recorded but has nothing
            // to play.
            QList<CLinkLiveBean> actions;
            if (const std::list<CLinkLiveBean>* links = ev.LiveLinks())
                actions = QList<CLinkLiveBean>(links->begin(), links->end());
            RecordAlarm(*alarm, actions);
        }
    }
}

void AlarmViewWidget::RecordAlarm(const CAlarmBean& alarm, const QList<CLinkLiveBean>& listAction)
{
    // An alarm is recorded once, with the actions of its first report.
    if (m_mapLink.contains(alarm.lAlarmId))
        return;
    // The map holds one entry for each alarm in the list, so the two are extended and trimmed
    // together.
    m_mapLink.insert(alarm.lAlarmId, listAction);
    m_listAlarm.prepend(alarm);
    // The newest alarm is in front, so the one taken off the end is the oldest. One removal is
    // enough because alarms are added one at a time.
    if (m_listAlarm.size() > kMaxAlarms)
        m_mapLink.remove(m_listAlarm.takeLast().lAlarmId);
    // While the operator holds the current view, new alarms are listed but do not become the
    // current one.
    if (m_bFollow)
        m_current = alarm;
    // With the link view off the alarm is kept in the list, but no refresh or playback is
    // scheduled.
    if (!m_bLinkView)
        return;
    // Gathers a burst into one refresh. If three alarms arrive within kRefreshMs, the table is
    // refreshed once and, when following, the third is the current one by then.
    if (!m_bRefreshPending) {
        QTimer::singleShot(AlarmViewWidget::kRefreshMs, this, &AlarmViewWidget::OnRefresh);
        m_bRefreshPending = true;
    }
    if (m_bFollow)
        m_bPlayPending = true;
}

void AlarmViewWidget::OnRefresh()
{
    // Cleared at the start so that the next alarm can schedule a refresh of its own.
    m_bRefreshPending = false;
    m_pSrcModel->RefreshAll();
    FitTypeColumn();
    // No alarm is current; ResetView() marks this with -1.
    if (m_current.lAlarmId <= 0)
        return;
    // New alarms go in at the front and shift the rows, so the current alarm's row is searched
    // anew each time.
    const int row = m_listAlarm.indexOf(m_current);
    m_pSrcTable->selectRow(row);
    // Only a newly followed or clicked alarm sets this flag. A refresh for the list alone thus
    // leaves the running video as it is.
    if (m_bPlayPending) {
        PlayActions(m_mapLink.value(m_current.lAlarmId));
        m_bPlayPending = false;
    }
}

// The alarm types are read whole: their column grows to the widest listed
// (up to a limit; a longer one is elided with its tool tip), and the left
// side grows to hold the source, type and time columns at their widths.
void AlarmViewWidget::FitTypeColumn()
{
    const int kTypeColumn = 1;
    const int kTextIndent = 20 + 8; // the table's text starts 20 px into a cell
    const int kWidest = 260;
    const int kTimeWidth = 150;
    // Makes sure the style sheet's font is applied before the text is measured.
    m_pSrcTable->ensurePolished();
    const QFontMetrics metrics(m_pSrcTable->font());
    int need = 0;
    // A widest text of 150 px needs 178 with the indent, so the column grows from 90 to 178. A
    // text of 300 px is capped at 260.
    for (int row = 0; row < m_pSrcModel->rowCount(); ++row)
        need = qMax(need, metrics.horizontalAdvance(m_pSrcModel->index(row, kTypeColumn).data(ModelEx::kTextRole).toString()));
    need = qMin(need + kTextIndent, kWidest);
    // The column only grows here, so it does not jump back when a long text leaves the list.
    if (need > m_pSrcTable->columnWidth(kTypeColumn))
        m_pSrcTable->setColumnWidth(kTypeColumn, need);
    QList<int> sizes = m_pSplitter->sizes();
    if (sizes.size() != 2 || sizes.at(0) <= 0)
        return; // full screen: the left side is away
    const QScrollBar* bar = m_pSrcTable->verticalScrollBar();
    // Continuing the example: 150 + 178 + 150 makes 478 before frame and scroll bar. A left side
    // of 390 then grows by 88 and a right side of 770 shrinks to 682. The time column counts with
    // a fixed width because, as the stretched last section, its actual width depends on the pane.
    const int fit = m_pSrcTable->columnWidth(0) + m_pSrcTable->columnWidth(kTypeColumn) + kTimeWidth
                    + 2 * m_pSrcTable->frameWidth() + (bar && bar->isVisible() ? bar->width() : 0);
    const int grow = fit - sizes.at(0);
    if (grow <= 0)
        return;
    sizes[0] = fit;
    sizes[1] = qMax(0, sizes.at(1) - grow);
    m_pSplitter->setSizes(sizes);
}

// Replaces the running playback by that of the given actions. An empty list returns before
// anything is touched, so the present video and its timer go on.
void AlarmViewWidget::PlayActions(const QList<CLinkLiveBean>& listAction)
{
    if (listAction.isEmpty())
        return;
    // The old end times and ticks go first, so the former plan cannot close panes of the new one.
    m_listTime.clear();
    m_pTimer->stop();
    const AlarmLogic::PlayPlan plan = AlarmLogic::MakePlayPlan(listAction, kMaxChannels);
    m_nLongest = plan.nLongest;
    m_listTime = plan.listTime;
    // With the layout locked, the channels are played in the panes the operator has chosen.
    if (!m_bLockLayout)
        m_pVideo->SetPaneLayoutByNum(plan.listChn.size());
    m_nTick = 0;
    // The channel model reads this member through its pointer, so the list must be set before
    // Reload().
    m_listChn = plan.listChn;
    m_pDestModel->Reload();
    m_pVideo->PlayChannelList(m_listChn);
    m_pTimer->start(kTickMs);
}

void AlarmViewWidget::OnTimeout()
{
    // Opened under a dialog that holds the application, the linked video
    // is neither seen nor can it be kept: its play times count once the
    // dialog is gone, not while the operator answers it.
    if (!m_bFollow || m_bBlocked)
        return;
    // Counts only ticks that passed the test above, so time spent blocked or held is not taken
    // from the play time.
    ++m_nTick;
    for (int pane : AlarmLogic::PanesEndingAt(m_listTime, m_nTick))
        m_pVideo->ClosePane(pane);
    // With a longest time of 30, the timer stops at the 30th counted tick and the count is ready
    // for the next plan.
    if (m_nTick == m_nLongest) {
        m_nTick = 0;
        m_pTimer->stop();
    }
}

// Tracks whether a modal dialog blocks this window, which OnTimeout() reads. The event is passed
// on so that QWidget still handles it.
bool AlarmViewWidget::event(QEvent* event)
{
    if (event->type() == QEvent::WindowBlocked)
        m_bBlocked = true;
    else if (event->type() == QEvent::WindowUnblocked)
        m_bBlocked = false;
    return QWidget::event(event);
}

// ---- Operator actions

void AlarmViewWidget::RefreshWindow(QModelIndex index)
{
    // The click may refer to a row the list no longer has.
    if (!index.isValid() || index.row() >= m_listAlarm.size())
        return;
    // Set even while following is off, so the operator can pick an alarm by hand at any time.
    m_current = m_listAlarm.at(index.row());
    m_bPlayPending = true;
    OnRefresh();
}

// Takes effect at the next PlayActions(); the present layout stays.
void AlarmViewWidget::OnLockWindow(bool bLock)
{
    m_bLockLayout = bLock;
}

// The check means "hold the current view", hence the inverted flag. Stopping the timer keeps the
// open panes open. The tick count is kept, so playback held at tick 12 goes on with 13 unless
// another alarm was played meanwhile.
void AlarmViewWidget::OnAutoRefreshWindow(bool bNotAuto)
{
    m_bFollow = !bNotAuto;
    if (bNotAuto)
        m_pTimer->stop();
    else
        m_pTimer->start(kTickMs);
}

void AlarmViewWidget::on_btnLayout_clicked()
{
    if (m_pLayoutPicker->isHidden()) {
        // This is the button's top left corner in screen coordinates, which a window without a
        // parent is placed by.
        const QPoint below = m_pLayoutBtn->mapToGlobal(QPoint(0, 0));
        m_pLayoutPicker->MakeEntries();
        // The height is used in the next line, so the picker must first be fitted to its new
        // entries.
        m_pLayoutPicker->adjustSize();
        // Puts the picker above the button: a button top at 600 and a height of 200 give 400.
        m_pLayoutPicker->move(below.x(), below.y() - m_pLayoutPicker->height());
        m_pLayoutPicker->show();
    } else {
        m_pLayoutPicker->hide();
    }
}

void AlarmViewWidget::on_btnGotoRecord_clicked()
{
    close();
    emit show_alarm_record();
}

void AlarmViewWidget::on_btnGotoMap_clicked()
{
    // There is no current alarm to locate.
    if (m_current.lAlarmId < 1)
        return;
    CServiceManager* svc = Svc();
    // Only an answer of 0 lets the source id be passed on as a channel. A device alarm, a failed
    // call and a missing service all end in the notice.
    if (svc && svc->IsDeviceAlarm(static_cast<tagAlarmType>(m_current.nAlarmType), m_current.lSourceId) == 0)
        emit locate_chn_on_map(m_current.lSourceId);
    else
        ShowNotice(MSG_KIND_ERROR, tr("Cannot locate device on map."));
}

// ---- Window states

void AlarmViewWidget::OnMaximize()
{
    if (m_bMaximized) {
        // The window leaves the maximized state before the saved size and position are applied, as
        // those belong to the normal state.
        showNormal();
        resize(m_sizeNormal);
        move(m_ptNormal);
        ScreenPlace::KeepOnScreen(this);
        m_bMaximized = false;
        m_pTitle->GetMaxRestoreBtn()->setChecked(false);
    } else {
        // Saved before the geometry changes, since this is what restoring goes back to.
        m_sizeNormal = size();
        m_ptNormal = pos();
        setGeometry(ScreenRect(this, true));
        showMaximized();
        m_bMaximized = true;
        m_pTitle->GetMaxRestoreBtn()->setChecked(true);
    }
}

void AlarmViewWidget::on_btnFullScreen_clicked()
{
    OnFullScreen();
}

// Toggles full screen; the button, the Escape key, the video area and the callback given to
// FullScreenWindow all come here.
void AlarmViewWidget::OnFullScreen()
{
    if (!m_bFullScreen) {
        // A maximized window already has its normal size saved. Storing the present one would
        // overwrite it with the maximized size.
        if (!m_bMaximized) {
            m_sizeNormal = size();
            m_ptNormal = pos();
        }
        m_pFullBtn->setChecked(true);
        m_pFullBtn->setToolTip(tr("Exit Full Screen"));
        m_bFullScreen = true;
        // Must be read before the next line collapses the left side, or the way back would restore
        // a width of 0.
        m_listSplitter = m_pSplitter->sizes();
        m_pSplitter->setSizes({0, 1});
        m_pTitle->hide();
        FullScreenWindow::Enter(this, ScreenRect(this, false), [this] {
            // The test keeps a call that comes after full screen has ended from switching it on
            // again.
            if (m_bFullScreen)
                OnFullScreen();
        });
        m_pVideo->SetFullScreenState(true);
        return;
    }
    FullScreenWindow::Leave(this);
    m_pFullBtn->setChecked(false);
    m_pFullBtn->setToolTip(tr("Full Screen"));
    m_bFullScreen = false;
    // Goes back to the state before full screen, which m_bMaximized still holds because entering
    // does not change it.
    if (m_bMaximized) {
        setGeometry(ScreenRect(this, true));
        showMaximized();
    } else {
        showNormal();
        resize(m_sizeNormal);
        move(m_ptNormal);
        ScreenPlace::KeepOnScreen(this);
    }
    // The alarm list comes back as wide as it was.
    m_pSplitter->setSizes(m_listSplitter);
    m_pVideo->SetFullScreenState(false);
    m_pTitle->show();
}

void AlarmViewWidget::showEvent(QShowEvent* event)
{
    // Before it is mapped: whole on its monitor, its title and close within
    // reach, also where the monitor holds less than its least size (a
    // scaled one).
    if (!m_bFullScreen && !m_bMaximized)
        ScreenPlace::KeepOnScreen(this);
    QWidget::showEvent(event);
    // The alarm tables get their width once the window has its own.
    if (!m_bSized) {
        // Done at the first showing only, so later ones keep the widths reached since. A splitter
        // 1000 px wide is divided into 390 and 610.
        m_bSized = true;
        m_pSplitter->setSizes({390, qMax(1, m_pSplitter->width() - 390)});
    }
}

void AlarmViewWidget::keyReleaseEvent(QKeyEvent* event)
{
    // Escape only leaves full screen; in the other window states it does nothing here.
    if (event->key() == Qt::Key_Escape && m_bFullScreen)
        OnFullScreen();
}

// ---- Login

void AlarmViewWidget::ResetView()
{
    m_listTime.clear();
    // Stopped before the panes are closed, so no tick of the old plan acts on them.
    m_pTimer->stop();
    m_pVideo->OnCloseAllInThread();
    m_listAlarm.clear();
    // Marks that no alarm is current, which OnRefresh() and the map button test. The other fields
    // keep their old values and must not be read.
    m_current.lAlarmId = -1;
    m_listChn.clear();
    m_mapLink.clear();
    m_bRefreshPending = false;
    // Both models read the lists through pointers, so they are refreshed after the lists are
    // emptied.
    m_pSrcModel->RefreshAll();
    m_pDestModel->Reload();
    m_pLock->SetChecked(false);
    m_pRefresh->SetChecked(false);
    CServiceManager* svc = Svc();
    // Either map permission is enough to show the button. Without a service it is hidden.
    m_pMapBtn->setVisible(svc && (svc->SessionQueryUserPermission(USER_PERM_EDIT_MAP) == 1 || svc->SessionQueryUserPermission(USER_PERM_BROWSE_MAP) == 1));
}
