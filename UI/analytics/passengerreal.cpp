/*
 * Counts people on the checked channels and shows the result as numbers and a chart beside live
 * video. A click on Count sets the condition for today and starts a search; a poll timer waits
 * until it is at 100, then the records are summed into one sample for the labels and the chart. A
 * second timer repeats the search. One search is open at a time: m_lSearchId names it, and the
 * running poll timer is the mark that it is open. The channel panel and the play bar serve the
 * video, and full screen moves the whole tab into a window of its own.
 */
#include "analytics/passengerreal.h"
#include "core/plain_text.h"
#include "core/form_parts.h"
#include "core/fullscreenwindow.h"
#include "core/screenplace.h"

#include "core/notice.h"
#include "analytics/passenger_logic.h"
#include "widgets/pop_info.h"
#include "core/style_sheet.h"
#include "core/svc.h"
#include "core/syslog.h"
#include "framework/treeviewex.h"
#include "video/livevideomanager.h"
#include "video/playareas.h"
#include "video/playctrllayout.h"
#include "video/playwindows.h"
#include "widgets/custombtn.h"

#include "CommonUtil.h"

#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QVBoxLayout>

namespace {

const char* const kRealSource = "UI/passenger_real";
// Seven samples have six gaps of 30 seconds between them, so a full chart covers about three
// minutes.
const int kRefreshMs = 30000;
const int kPollMs = 1000;
const QString kNoNumber = QStringLiteral("--");

// The play-window callback is a plain function without an object, so the panel to repaint is kept
// here. The pointer turns null when the panel is deleted, and the panel made last takes the place.
QPointer<QWidget> g_registryPanel;

void RepaintRegistryPanel()
{
    if (g_registryPanel)
        g_registryPanel->update();
    // A tree paints its rows on its viewport, which an update of the panel around it does not
    // repaint.
    if (auto* panel = qobject_cast<PassengerRealChnPanel*>(g_registryPanel.data()))
        panel->GetTreeView()->viewport()->update();
}

} // namespace

// ---------------------------------------------------------------- channel panel

PassengerRealChnPanel::PassengerRealChnPanel(QWidget* parent) : LiveVideoChnPanel(parent)
{
    SetAlarmOutMenuEnabled(false);
    InitTree(true, true, false, true);
}

PassengerRealChnPanel::~PassengerRealChnPanel()
{
    // The guarded pointer would turn null only in a base destructor, after this class is gone;
    // clearing it here keeps a window change from reaching a half-destroyed panel. The comparison
    // leaves the entry of another panel alone.
    if (g_registryPanel == this)
        g_registryPanel = nullptr;
}

const PlayWndMap* PassengerRealChnPanel::GetPlayWndMap()
{
    return PlayWindows::Of(PLAY_AREA_PEOPLE_COUNTING);
}

// Only stores the list and asks for a refresh; the counting icon itself is chosen in
// FilterChannel.
void PassengerRealChnPanel::SetCountingChannels(const QList<CHN_ID>& listChn)
{
    m_listCounting = listChn;
    DelayRefresh();
}

void PassengerRealChnPanel::LoadChannelMap(const QSet<DEV_ID>& setDev, std::map<DEV_ID, std::list<CChannelBean>>& mapChn)
{
    LoadChannels(setDev, CHN_TYPE_VIDEO, 0xFFFFFFFF, mapChn);
}

bool PassengerRealChnPanel::FilterDevice(const CDeviceBean& oDev, bool& bKeepNode)
{
    // Categories 0, 4 and 5 go on to the base filter; for the others bKeepNode stays as the caller
    // set it.
    const int cls = oDev.nDevCategory;
    if (cls != 0 && cls != 4 && cls != 5)
        return false;
    return DevicePanel::FilterDevice(oDev, bKeepNode);
}

bool PassengerRealChnPanel::FilterChannel(const CChannelBean& oChn, QStringList& listExtraIcon)
{
    if (oChn.oVideoChn.bPassengerFlow == 0)
        return false;
    // Emptied first, so the base filter gets a list with the counting icon or with nothing.
    listExtraIcon.clear();
    if (m_listCounting.contains(oChn.lChnId))
        listExtraIcon.append(QStringLiteral(":/piccommon/status/chn_counting.png"));
    return DevicePanel::FilterChannel(oChn, listExtraIcon);
}

bool PassengerRealChnPanel::GetChannelButtons(const CChannelBean&, QList<TreeButton>&, QStringList&)
{
    return false;
}

bool PassengerRealChnPanel::GetDeviceButtons(const CDeviceBean&, QList<TreeButton>&, QStringList&)
{
    return false;
}

// Leaves the list as it came, so this panel adds no logic channels of its own.
void PassengerRealChnPanel::GetLogicChannels(ORG_ID, std::list<CChannelBean>&)
{
}

// ---------------------------------------------------------------- play control bar

PassengerRealPlayCtrl::PassengerRealPlayCtrl(QWidget* parent) : QWidget(parent)
{
    setFixedHeight(42);
    auto* outer = Boxes::H(this, Boxes::kStyleSpacing, QMargins(0, 0, 0, 0));
    auto* frame = Named<QFrame>("PlayCtrlPanel", this);
    outer->addWidget(frame);
    auto* row = Boxes::H(frame, Boxes::kStyleSpacing, QMargins(10, 0, 10, 0));
    auto make = [frame](const char* szName, const QString& strTip) {
        auto* b = Named<CustomBtn>(szName, frame);
        b->setToolTip(strTip);
        b->setFixedSize(32, 32);
        return b;
    };
    m_pBtnLayout = make("btnSplitPanel", tr("Layout"));
    m_pBtnClose = make("btnClosePanel", tr("Close All Windows"));
    m_pBtnFull = make("btnFullScreen", tr("Full Screen"));
    // A click flips the button by itself before the tab has acted; SetFullScreen then sets it to
    // the state the tab is really in.
    m_pBtnFull->setCheckable(true);
    auto* divider = Named<QLabel>("PlayCtrlDivider", frame);
    row->addWidget(m_pBtnLayout);
    row->addWidget(m_pBtnClose);
    row->addStretch(1);
    row->addWidget(divider);
    row->addWidget(m_pBtnFull);
    m_pLayout = new PlayCtrlLayout(this, true);
    m_pLayout->hide();
    connect(m_pBtnLayout, &QPushButton::clicked, this, &PassengerRealPlayCtrl::OnBtnLayoutClicked);
    connect(m_pBtnClose, &QPushButton::clicked, this, &PassengerRealPlayCtrl::sig_closeall);
    connect(m_pBtnFull, &QPushButton::clicked, this, &PassengerRealPlayCtrl::sig_fullscreen);
}

PassengerRealPlayCtrl::~PassengerRealPlayCtrl() = default;

void PassengerRealPlayCtrl::OnBtnLayoutClicked()
{
    m_pLayout->ToggleAbove(m_pBtnLayout);
}

void PassengerRealPlayCtrl::SetFullScreen(bool bFull)
{
    // setChecked does not send clicked, so following the tab's state cannot start another switch.
    m_pBtnFull->setChecked(bFull);
    m_pBtnFull->setToolTip(bFull ? tr("Exit Full Screen") : tr("Full Screen"));
}

// ---------------------------------------------------------------- the tab

PassengerReal::PassengerReal(QWidget* parent) : QWidget(parent)
{
    auto* outer = Boxes::V(this, Boxes::kStyleSpacing, QMargins(0, 0, 0, 0));
    auto* splitter = Named<QSplitter>("Passenger", Qt::Horizontal, this);
    splitter->setHandleWidth(0);
    splitter->setAutoFillBackground(true);
    outer->addWidget(splitter);

    m_pLeft = Named<QFrame>("PanelBackgroudLeft", splitter);
    auto* leftBox = Boxes::V(m_pLeft, Boxes::kStyleSpacing, QMargins(0, 0, 0, 10));
    auto* panelFrame = Named<QFrame>("PanelBackgroud", m_pLeft);
    auto* panelBox = Boxes::V(panelFrame, Boxes::kStyleSpacing, QMargins(14, 5, 0, 0));
    auto* caption = Named<CustomTranPicBtn>("PanelCtrl", panelFrame);
    caption->setText(tr("Video Channel"));
    panelBox->addWidget(caption);
    m_pPanel = new PassengerRealChnPanel(panelFrame);
    m_pPanel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    panelBox->addWidget(m_pPanel, 1);
    leftBox->addWidget(panelFrame, 1);
    leftBox->addSpacing(10);
    auto* count = Named<CustomMainBtn>("btnCount", m_pLeft);
    count->setText(tr("Count"));
    m_pBtnCount = count;
    auto* countRow = new QHBoxLayout;
    countRow->addStretch(1);
    countRow->addWidget(m_pBtnCount);
    countRow->addStretch(1);
    leftBox->addLayout(countRow);

    auto* right = Named<QFrame>("PanelBackgroudRight", splitter);
    auto* rightBox = Boxes::V(right, 0, QMargins(1, 1, 1, 0));
    m_pVideo = new LiveVideoManager(right);
    rightBox->addWidget(m_pVideo, 1);
    m_pPlayCtrl = new PassengerRealPlayCtrl(right);
    rightBox->addWidget(m_pPlayCtrl);

    auto* strip = Named<QFrame>("RealPanelBackgroud", right);
    strip->setMinimumHeight(240);
    strip->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* stripBox = Boxes::H(strip, Boxes::kStyleSpacing, QMargins(0, 0, 0, 0));
    auto* numbers = Named<QFrame>("PanelBorderRightTop", strip);
    numbers->setMinimumWidth(350);
    numbers->setMinimumHeight(100);
    auto* numbersBox = Boxes::V(numbers, 30, QMargins(0, 30, 0, 10));
    // Made without a parent; it gets its owner when addLayout puts it into the numbers box.
    auto* remainBox = Boxes::V(nullptr, 6);
    m_pRemain = PlainText::Label("PeopleRealRemainVaue", kNoNumber, numbers);
    m_pRemain->setMinimumSize(48, 48);
    m_pRemain->setAlignment(Qt::AlignCenter);
    auto* remainCaption = Named<QPushButton>("PeopleRealRemain", tr("People Remaining"), numbers);
    remainCaption->setMaximumWidth(200);
    remainBox->addWidget(m_pRemain, 0, Qt::AlignHCenter);
    remainBox->addWidget(remainCaption, 0, Qt::AlignHCenter);
    numbersBox->addLayout(remainBox);
    auto* form = new QFormLayout;
    form->setHorizontalSpacing(10);
    form->setVerticalSpacing(10);
    auto* enterCaption = Named<QPushButton>("PeopleRealEnter", tr("People Entered"), numbers);
    auto* leftCaption = Named<QPushButton>("PeopleRealLeft", tr("People Left"), numbers);
    m_pEnter = PlainText::Label("CommonLabelColor", kNoNumber, numbers);
    m_pEnter->setMinimumWidth(20);
    m_pLeftCount = PlainText::Label("CommonLabelColor", kNoNumber, numbers);
    form->addRow(enterCaption, m_pEnter);
    form->addRow(leftCaption, m_pLeftCount);
    auto* formRow = new QHBoxLayout;
    formRow->addStretch(1);
    formRow->addLayout(form);
    formRow->addStretch(1);
    numbersBox->addLayout(formRow);
    stripBox->addWidget(numbers);

    auto* chartBlock = Named<QFrame>("PanelBorderLeft", strip);
    auto* chartGrid = Boxes::V(chartBlock, Boxes::kStyleSpacing, QMargins(10, 10, 10, 10));
    auto* chartRow = new QHBoxLayout;
    auto* yColumn = new QVBoxLayout;
    // The starting texts are written here because the chart sends its first axis labels from its
    // constructor, before the connection below exists.
    m_pYMax = PlainText::Label("CommonLabelColor", QStringLiteral("10"), chartBlock);
    m_pYZero = PlainText::Label("CommonLabelColor", QStringLiteral("0"), chartBlock);
    for (QLabel* l : {m_pYMax, m_pYZero}) {
        l->setMinimumWidth(80);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    yColumn->addWidget(m_pYMax);
    yColumn->addStretch(1);
    yColumn->addWidget(m_pYZero);
    chartRow->addLayout(yColumn);
    m_pChart = Named<CustomPlotReal>("ChartPanelBackgroud", chartBlock);
    chartRow->addWidget(m_pChart, 1);
    chartGrid->addLayout(chartRow, 1);
    auto* xRow = Boxes::H(nullptr, Boxes::kStyleSpacing, QMargins(60, 0, 0, 0));
    m_pXBegin = PlainText::Label("CommonLabelColor1", QString(), chartBlock);
    m_pXEnd = PlainText::Label("CommonLabelColor1", QString(), chartBlock);
    xRow->addWidget(m_pXBegin);
    xRow->addStretch(1);
    xRow->addWidget(m_pXEnd);
    chartGrid->addLayout(xRow);
    stripBox->addWidget(chartBlock, 1);
    rightBox->addWidget(strip);
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);

    // Set before the callback is registered, so that a window change finds the panel.
    g_registryPanel = m_pPanel;
    PlayWindows::OnChange(PLAY_AREA_PEOPLE_COUNTING, &RepaintRegistryPanel);
    auto* model = new LiveTreeModel(m_pPanel->GetTreeView(), true, nullptr);
    // The model gets its play registry before the panel takes it over and loads the tree, so the
    // first rows can already tell which channels play.
    model->playRegistry = PassengerRealChnPanel::GetPlayWndMap();
    m_pPanel->SetModel(model);
    m_pPanel->ReloadTree();
    m_pVideo->Init(PLAY_AREA_PEOPLE_COUNTING, true, 0, [this] { m_pVideo->SetSelPane(0); });

    // Both timers stay idle here: the Count button starts this one, and a search that was opened
    // starts the poll timer.
    m_pSearchTimer = new QTimer(this);
    m_pSearchTimer->setInterval(kRefreshMs);
    m_pProgressTimer = new QTimer(this);
    m_pProgressTimer->setInterval(kPollMs);
    connect(m_pSearchTimer, &QTimer::timeout, this, &PassengerReal::OnSearchTimeout);
    connect(m_pProgressTimer, &QTimer::timeout, this, &PassengerReal::OnGetSearchProgress);
    connect(m_pBtnCount, &QPushButton::clicked, this, &PassengerReal::on_btnCount_clicked);
    connect(m_pPanel, &LiveVideoChnPanel::play_stream, m_pVideo, &LiveVideoManager::OnPlayStream);
    connect(m_pPanel, &LiveVideoChnPanel::play_group, m_pVideo, &LiveVideoManager::OnPlayGroup);
    connect(m_pVideo, &VideoManager::sel_chn, m_pPanel, &DevicePanel::OnSetSelectChn);
    // The video area and the play bar's button share one slot, which switches between the two
    // states.
    connect(m_pVideo, &VideoManager::sig_full_screen, this, &PassengerReal::OnFullScreen);
    connect(m_pPlayCtrl->LayoutPicker(), &PlayCtrlLayout::OnClickLayout, m_pVideo, &VideoManager::SetPaneLayout);
    connect(m_pPlayCtrl, &PassengerRealPlayCtrl::sig_closeall, m_pVideo, &VideoManager::OnCloseAllInThread);
    connect(m_pPlayCtrl, &PassengerRealPlayCtrl::sig_fullscreen, this, &PassengerReal::OnFullScreen);
    connect(m_pChart, &CustomPlotReal::update_axislabel, this, &PassengerReal::OnUpdateXYlabels);
    m_oCond.nSearchMode = 0;
    // InitPlot sets no grid pen, so setting it once here is enough. Width 0 is a line one pixel
    // wide at any scale.
    m_pChart->xAxis->grid()->setPen(QPen(StyleSheet::GetInstance()->GetColor(STYLE_CHART_DARK_GRID), 0, Qt::SolidLine));
    m_pChart->DrawGraph();
}

PassengerReal::~PassengerReal()
{
    m_pSearchTimer->stop();
    // The timers are children and go with the tab, but an open search would stay in the service.
    EndSearch();
}

void PassengerReal::InitPage()
{
    m_pPanel->ReloadTree();
}

// True from a Count with channels until the page is reset or Count is pressed with none checked,
// also in the pauses between searches; IsSearching is true only while one is open.
bool PassengerReal::IsCounting() const
{
    return !m_setCounting.isEmpty();
}

// Relies on the poll timer running from the moment a search is opened until it is stopped or read.
bool PassengerReal::IsSearching() const
{
    return m_pProgressTimer->isActive();
}

QString PassengerReal::RemainText() const
{
    return m_pRemain->text();
}

QString PassengerReal::EnterText() const
{
    return m_pEnter->text();
}

QString PassengerReal::LeftText() const
{
    return m_pLeftCount->text();
}

// 0 is the begin time, 1 the end time, 2 the foot and 3 the top of the value axis; another number
// gives an empty text.
QString PassengerReal::AxisText(int nWhich) const
{
    const QLabel* labels[] = {m_pXBegin, m_pXEnd, m_pYZero, m_pYMax};
    return nWhich >= 0 && nWhich < 4 ? labels[nWhich]->text() : QString();
}

void PassengerReal::ShowNumbers(const QString& strRemain, const QString& strEnter, const QString& strLeft)
{
    m_pRemain->setText(strRemain);
    m_pEnter->setText(strEnter);
    m_pLeftCount->setText(strLeft);
}

// Does nothing without an open search, so it may be called at any time and more than once. Code
// that has already stopped the poll timer must close the search itself.
void PassengerReal::EndSearch()
{
    if (!m_pProgressTimer->isActive())
        return;
    m_pProgressTimer->stop();
    if (CServiceManager* svc = Svc())
        SvcCodeNotShown(svc->AvStopTrafficSearch(m_lSearchId), SvcWhy::Cleanup);
}

void PassengerReal::on_btnCount_clicked()
{
    QList<CHN_ID> checked;
    m_pPanel->GetCheckedChnList(checked, false);
    // As a set, the selection compares equal whatever order the channels were checked in.
    const QSet<CHN_ID> chosen(checked.begin(), checked.end());
    // Count with an unchanged selection leaves the running count and its chart alone; with nothing
    // checked and nothing counting it only shows the notice.
    if (chosen == m_setCounting) {
        if (chosen.isEmpty())
            ShowNotice(MSG_KIND_INFO, tr("Please select at least one video channel."));
        return;
    }
    // The old count is ended before the condition changes, so that no late result of the old
    // channels is added to the new ones' chart.
    m_pSearchTimer->stop();
    EndSearch();
    m_pChart->ClearData();
    m_pPanel->SetCountingChannels(checked);
    m_setCounting = chosen;
    // Unchecking all channels is the way to stop a count: by now the timers are stopped and the
    // icons cleared, and the last numbers stay on show.
    if (checked.isEmpty()) {
        ShowNotice(MSG_KIND_INFO, tr("Please select at least one video channel."));
        return;
    }
    m_oCond.lstChnId = std::list<CHN_ID>(checked.begin(), checked.end());
    m_oCond.nStatType = 2;
    m_oCond.nReportType = PassengerLogic::ByDay;
    m_oCond.nSearchMode = 0;
    int now = 0;
    CCommonUtil::GetCurTime(now);
    // Local midnight of the current day. At 14:30 the range starts at 00:00 of that day and ends
    // 86400 seconds later, so the count covers the whole day so far.
    const QDateTime midnight(QDateTime::fromSecsSinceEpoch(now).date(), QTime(0, 0));
    m_oCond.tStart = static_cast<N_TIME_T>(midnight.toSecsSinceEpoch());
    m_oCond.tEnd = m_oCond.tStart + 86400;
    // Searches at once, as the timer's first tick comes only after 30 seconds.
    OnSearchPassengerReal();
    // Started even when the first search failed, so the next tick tries again.
    m_pSearchTimer->start();
}

void PassengerReal::OnSearchPassengerReal()
{
    // A search still open after 30 seconds is dropped without its result, as m_lSearchId can hold
    // only one.
    if (m_pProgressTimer->isActive()) {
        EndSearch();
        SYS_LOG_AT(LOG_LEVEL_INVALID, kRealSource, __LINE__, QStringLiteral("Stop last searching"));
    }
    CServiceManager* svc = Svc();
    // A missing service takes the same path as an error code from the search.
    const int rc = svc ? svc->AvSearchPassengerFlow(m_oCond, m_lSearchId) : kSvcMissing;
    SYS_LOG_AT(LOG_LEVEL_INVALID, kRealSource, __LINE__, QStringLiteral("OnSearchPassengerReal lRet:%1 m_udwSearchId:%2").arg(rc).arg(m_lSearchId));
    if (rc != 0) {
        ShowSvcError(rc);
        return;
    }
    // Runs only once the search was opened, so an active timer means m_lSearchId is valid.
    m_pProgressTimer->start();
}

void PassengerReal::OnGetSearchProgress()
{
    CServiceManager* svc = Svc();
    unsigned int progress = 0;
    const int rc = svc ? svc->AvGetTreafficSearchPro(m_lSearchId, progress) : kSvcMissing;
    SYS_LOG_AT(LOG_LEVEL_INVALID, kRealSource, __LINE__,
               QStringLiteral("OnGetSearchProgress lRet:%1 m_udwSearchId:%2 udwProgress:%3").arg(rc).arg(m_lSearchId).arg(progress));
    if (rc != 0) {
        // A failed poll is an error, not a finished count.
        m_pProgressTimer->stop();
        // The poll timer is already stopped, so EndSearch would do nothing; the search is closed
        // directly.
        if (svc)
            SvcCodeNotShown(svc->AvStopTrafficSearch(m_lSearchId), SvcWhy::Cleanup);
        ShowSvcError(rc);
        return;
    }
    // Below 100 nothing happens and the next tick, a second later, asks again.
    if (progress == 100)
        OnStopSearchData();
}

void PassengerReal::OnStopSearchData()
{
    m_pProgressTimer->stop();
    CServiceManager* svc = Svc();
    std::list<CTrafficStatisticsData> records;
    // The records are fetched before the search is closed, and the search is closed whether or not
    // fetching them worked.
    const int rc = svc ? svc->AvGetTrafficData(m_lSearchId, records) : kSvcMissing;
    if (svc)
        SvcCodeNotShown(svc->AvStopTrafficSearch(m_lSearchId), SvcWhy::Cleanup);
    if (rc != 0 || records.empty()) {
        ShowSvcError(rc);
        return;
    }
    int now = 0;
    CCommonUtil::GetCurTime(now);
    // One sample sums up all channels: with 30 and 12 entered and 25 and 10 left, it holds 42
    // entered, 35 left and 7 remaining.
    const CPassengerRealData sample = PassengerLogic::RealSample(records, CCommonUtil::GetLocalTimeString(now));
    ShowNumbers(QString::number(sample.ulRemainPass), QString::number(sample.ulTotalEnter), QString::number(sample.ulTotalLeft));
    SYS_LOG_AT(LOG_LEVEL_INVALID, kRealSource, __LINE__,
               QStringLiteral("OnStopSearchData lRet:%1 m_udwSearchId:%2 m_ulTotalEnter:%3 m_ulTotalLeft%4 m_ulRemainPass:%5")
                   .arg(0)
                   .arg(m_lSearchId)
                   .arg(sample.ulTotalEnter)
                   .arg(sample.ulTotalLeft)
                   .arg(sample.ulRemainPass));
    // The sample has to be in the list before InitPlot, which takes the axis top and the time
    // labels from it.
    m_pChart->AddData(sample);
    m_pChart->InitPlot();
    m_pChart->DrawGraph();
}

void PassengerReal::OnSearchTimeout()
{
    int now = 0;
    CCommonUtil::GetCurTime(now);
    // Past the end of the day the range moves on by one day, so the totals start again from zero
    // while the chart keeps its older samples. At exactly tEnd the old day is searched once more.
    if (now > m_oCond.tEnd) {
        // Kept aside because tStart is overwritten before tEnd is worked out from it.
        const N_TIME_T start = m_oCond.tStart;
        m_oCond.tStart = start + 86400;
        m_oCond.tEnd = start + 172800;
    }
    OnSearchPassengerReal();
}

// Brings the tab back to its state before the first count: video, icons, timers, chart and
// numbers.
void PassengerReal::ResetPage()
{
    m_pVideo->ResetScreen();
    m_pPanel->SetCountingChannels({});
    m_pPanel->ReloadTree();
    m_pSearchTimer->stop();
    EndSearch();
    // Without this, Count with the same channels would look unchanged after the page is opened
    // again and would start nothing.
    m_setCounting.clear();
    m_pChart->ClearData();
    m_pChart->DrawGraph();
    ShowNumbers(kNoNumber, kNoNumber, kNoNumber);
    // DrawGraph sends no labels and InitPlot is not called here, so they are set directly; 10 is
    // the lowest top the chart uses.
    OnUpdateXYlabels(QString(), QString(), 0, 10);
}

void PassengerReal::OnUpdateXYlabels(QString strBegin, QString strEnd, quint32 nMin, quint32 nMax)
{
    m_pXBegin->setText(strBegin);
    m_pXEnd->setText(strEnd);
    m_pYZero->setText(QString::number(nMin));
    m_pYMax->setText(QString::number(nMax));
}

// Switches to the other state. Going in takes two steps, detaching now and showing later in
// OnFullScreenTimeout; coming back is done at once.
void PassengerReal::OnFullScreen()
{
    if (!m_bFullScreen) {
        m_bFullScreen = true;
        // The screen the tab is on while it is still inside its window:
        // once a window of its own it stands nowhere until shown.
        m_rcFullScreen = ScreenPlace::ScreenRect(ScreenPlace::ScreenOf(this));
        m_pLeft->hide();
        // The callback goes through EndFullScreen, which does nothing once full screen has been
        // left.
        FullScreenWindow::Detach(this, [this] { EndFullScreen(); });
        QTimer::singleShot(100, this, &PassengerReal::OnFullScreenTimeout);
    } else {
        m_bFullScreen = false;
        FullScreenWindow::Return(this);
        emit real_full_screen(TAB_PAGE_PEOPLE_COUNTING, false);
        m_pLeft->show();
    }
    // Told on both paths, so the button and the video agree with the tab whichever control, key or
    // page hook made the switch.
    m_pPlayCtrl->SetFullScreen(m_bFullScreen);
    m_pVideo->SetFullScreenState(m_bFullScreen);
}

void PassengerReal::EndFullScreen()
{
    // OnFullScreen switches both ways, so calling it without this test would enter full screen.
    if (m_bFullScreen)
        OnFullScreen();
}

void PassengerReal::OnFullScreenTimeout()
{
    // Full screen may have been left within the 100 ms; showing it now would pull the returned tab
    // out of its page again.
    if (!m_bFullScreen)
        return;
    FullScreenWindow::Show(this, m_rcFullScreen);
    emit real_full_screen(TAB_PAGE_PEOPLE_COUNTING, true);
}

void PassengerReal::keyReleaseEvent(QKeyEvent* event)
{
    // Escape is used up only in full screen; otherwise it goes on to the base class like other
    // keys.
    if (event->key() == Qt::Key_Escape && m_bFullScreen) {
        OnFullScreen();
        return;
    }
    QWidget::keyReleaseEvent(event);
}

void PassengerReal::showEvent(QShowEvent* event)
{
    setAttribute(Qt::WA_Mapped);
    QWidget::showEvent(event);
}
