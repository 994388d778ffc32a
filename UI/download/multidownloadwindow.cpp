/*
 * Lets the user search recordings on checked channels and start downloads from what was found. A
 * search takes the channels of the page in front and the picked range, runs SearchRecords away
 * from the GUI thread and returns to ShowSearchResult, which fills m_mapResult, the range fields
 * and the file table. Downloads read only those results, not the pickers or the trees: by time,
 * each found channel over the searched range; by file, the checked rows still visible. Both go
 * through StartDownload, and the window closes once at least one download has started.
 */
#include "multidownloadwindow.h"
#include "shared/downloadspeed.h"
#include "byfileitem.h"

#include "widgets/pop_info.h"
#include "core/notice.h"
#include "core/session_tag.h"
#include "core/svc.h"
#include "core/txt_rc.h"
#include "core/screenplace.h"
#include "framework/widgettitle.h"
#include "shared/channelcollectdialog.h"
#include "shared/collect_panel.h"
#include "login/logindlg.h"
#include "widgets/custombasecombobox.h"
#include "widgets/custombtn.h"
#include "widgets/customdatetimeedit.h"
#include "framework/customtablewdt.h"
#include "framework/recordkit.h"

#include "CommonUtil.h"
#include "ServiceManager.h"
#include "SvcConfigIds.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListView>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QVBoxLayout>

namespace {

// Used for both channel queries, the collect panel and the collect dialog, so they all ask for the
// same module.
const unsigned int kDownloadModule = 4;
const RECORD_SRC_E kLocalTimeSrc = static_cast<RECORD_SRC_E>(0); // picked in the shown base, searched as the channel's stamps
// Writes the range fields and parses them back in DownloadByTime, so it must keep everything down
// to the second. With no AM/PM marker, hh counts 24 hours and 23:59:59 comes back unchanged.
const QString kRangeFormat = QStringLiteral("yyyy/MM/dd hh:mm:ss");

QString LengthText(long long nSeconds)
{
    std::string text;
    CCommonUtil::SecCountToString2(static_cast<int>(nSeconds), text);
    return QString::fromUtf8(text.c_str());
}

QFrame* NamedFrame(const char* szName, QWidget* parent)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(QLatin1String(szName));
    return frame;
}

// Gives false and leaves nValue alone when the cell is missing or is not a ByFileItem; the cast of
// a null item is null too.
bool RowValue(CustomTableWdt* pTable, int nRow, int nColumn, long long& nValue)
{
    const auto* item = dynamic_cast<const ByFileItem*>(pTable->item(nRow, nColumn));
    if (!item)
        return false;
    nValue = item->GetValue();
    return true;
}

} // namespace

// ---- MultiDownloadChnPanel

MultiDownloadChnPanel::MultiDownloadChnPanel(QWidget* pParent) : PlaybackVideoChnPanel(pParent)
{
    InitTree(true, false, false, false);
}

// A failed query is reported by the panel. With no service nothing is asked, nothing is reported,
// and mapChn stays as it was passed.
void MultiDownloadChnPanel::LoadChannelMap(const QSet<DEV_ID>& setDev, std::map<DEV_ID, std::list<CChannelBean>>& mapChn)
{
    if (CServiceManager* svc = Svc())
        if (const int rc = svc->DevGetChannelList(setDev, static_cast<tagChannelType>(0), kDownloadModule, mapChn))
            ShowLoadError(rc);
}

void MultiDownloadChnPanel::GetLogicChannels(ORG_ID lOrgId, std::list<CChannelBean>& listChn)
{
    if (CServiceManager* svc = Svc())
        if (const int rc = svc->OrgGetLogicChnList(lOrgId, static_cast<tagChannelType>(0), kDownloadModule, listChn))
            ShowLoadError(rc);
}

// ---- The search

RecordSearchAnswer MultiDownloadWindow::SearchRecords(const CSearchRecordInfo& oInfo)
{
    RecordSearchAnswer answer;
    // The answer carries the range it was asked for, so the window later shows and downloads
    // exactly that, even if the pickers have been changed meanwhile.
    answer.begin = QDateTime::fromSecsSinceEpoch(oInfo.nBeginTime);
    answer.end = QDateTime::fromSecsSinceEpoch(oInfo.nEndTime);
    CServiceManager* svc = Svc();
    if (!svc) {
        answer.nCode = kSvcMissing; // not "No recording.": nothing could be searched
        return answer;
    }
    // Taken before the first channel and asked again before each further one, so a long search
    // ends soon after its session does.
    const SessionTag tag;
    for (CHN_ID chn : oInfo.listChnId) {
        // Stopped by the session's end: the channels left are not searched.
        if (!tag.Live())
            break;
        // The time conversion's cache is shared with the GUI thread; it locks.
        const N_TIME_T begin = TxtRc::StampOfShown(chn, answer.begin, kLocalTimeSrc);
        const N_TIME_T end = TxtRc::StampOfShown(chn, answer.end, kLocalTimeSrc);
        RECORD_LIST list;
        const int rc = svc->AvSearchRecord(chn, static_cast<tagRecordSrc>(oInfo.nRecordSrc), RECORD_TYPE_ALL, begin, end, list);
        // Only the first error is kept: with results 0, 7 and 9 for three channels, nCode is 7 and
        // the first channel's records are still in the answer.
        if (rc != 0) {
            // The others are searched all the same; a failure is not "No recording.".
            if (answer.nCode == 0)
                answer.nCode = rc;
            continue;
        }
        // A channel without recordings gets no entry, so an empty map means that nothing was
        // found, and each key is a channel worth downloading.
        if (!list.empty())
            answer.mapResult[chn] = std::list<CRecordBean>(list.begin(), list.end());
    }
    return answer;
}

// ---- MultiDownloadWindow

MultiDownloadWindow::MultiDownloadWindow(QWidget* parent) : WaitTaskDialog(parent)
{
    // Must come first: it creates the widgets which the rest of the constructor sets up and
    // connects.
    BuildForm();
    InitFileTable();
    oCollect->SetModuleType(static_cast<int>(kDownloadModule));
    oCollect->SetCheckable(true);
    oCollect->SetDragEnable(false, false, false);
    // The combo box takes ownership of the view it is given.
    cbxChnName->setView(new QListView(this));
    cbxVideoType->setView(new QListView(this));
    m_pSidebar->SetItemVisible(SIDEBAR_BTN_VIDEO_CHANNEL, true);
    // The search the end dropped shows nothing, nor its overlay.
    connect(SessionTag::Notifier(), &SessionEndNotifier::ended, this, [this] { SetBusy(false); });
    connect(m_pSidebar, &Sidebar::sigSidebarMousePress, this, &MultiDownloadWindow::slotSidebarMousePress);
    m_pSidebar->SetCurItem(SIDEBAR_BTN_VIDEO_CHANNEL);
    // The page is set here directly, so the first one shown does not depend on whether SetCurItem
    // reports a press.
    stackedWidget->setCurrentWidget(oGroupPanel);
    const QDate today = QDate::currentDate();
    for (CustomDateTimeEdit* edit : {oStartTime, oEndTime}) {
        edit->setDisplayFormat(QStringLiteral("yyyy/MM/dd HH:mm:ss"));
        edit->SetDefaultRange(true);
        edit->SetCalendarMode(2);
        edit->SetTimeType(0);
    }
    // The range starts as the whole of today, from 00:00:00 to 23:59:59, which is 86399 seconds on
    // a day without a clock change.
    oStartTime->setDateTime(QDateTime(today, QTime(0, 0, 0)));
    oEndTime->setDateTime(QDateTime(today, QTime(23, 59, 59)));
    // The range fields are created visible. Hiding them makes RangeShown() false, and that is how
    // a download by time knows that no search has found anything yet.
    SetTimeRangeVisible(false);
    m_listKept.clear();
    // Selects the stored speed; on_btnDownLoad_clicked stores it again once a download has
    // started.
    DownloadSpeedChoice(radio_instant, radio_high, radio_low).Load();

    connect(oGroupPanel, &DevicePanel::open_collect_dialog, this, &MultiDownloadWindow::OnOpenCollectDialog);
    connect(oGroupPanel, &DevicePanel::del_collect_chn, oCollect, &CollectPanel::OnDeleteOneChn);
    connect(oGroupPanel, &DevicePanel::check_changed, this, &MultiDownloadWindow::OnChnSelChanged);
    if (LoginDlg* login = LoginDlg::GetInstance()) {
        connect(login, &LoginDlg::hide_collect, this, &MultiDownloadWindow::OnHideShowCollectPanel);
        connect(login, &LoginDlg::hide_chn_col_btn, oGroupPanel, &MultiDownloadChnPanel::ShowColFlag);
        // Opened after the login said it, the window takes the answer itself.
        OnHideShowCollectPanel(login->FavouritesOffered());
        oGroupPanel->ShowColFlag(login->FavouritesOffered());
    }
    connect(cbxChnName, QOverload<int>::of(&QComboBox::activated), this, &MultiDownloadWindow::OnNameAndTypeFilter);
    connect(cbxVideoType, QOverload<int>::of(&QComboBox::activated), this, &MultiDownloadWindow::OnNameAndTypeFilter);
    // Closing from the title bar clicks Cancel, so both ways out run the same slot. A disabled
    // Cancel button would block the title bar's close as well, since click() does nothing then.
    connect(widgetTitle, &WidgetTitle::closeWdtSig, btnCancel, &QPushButton::click);
    // Connected by hand: BuildForm ends by giving the search and download buttons another object
    // name, so a connection by slot name would not find them.
    connect(btnSearch, &QPushButton::clicked, this, &MultiDownloadWindow::on_btnSearch_clicked);
    connect(btnDownLoad, &QPushButton::clicked, this, &MultiDownloadWindow::on_btnDownLoad_clicked);
    connect(btnCancel, &QPushButton::clicked, this, &MultiDownloadWindow::on_btnCancel_clicked);
    // The search and both kinds of download read this one value, so a recording is fetched from
    // the source it was found in.
    m_nRecordSrc = RECORD_SRC_DEVICE;
}

// The connections to the login dialog end with this window by themselves:
// asking for the dialog here would make a new one while the old one is being
// destroyed (the main window, and with it this window, dies with the dialog).
MultiDownloadWindow::~MultiDownloadWindow() = default;

// Creates every widget and its layout. Each has a Qt parent, or gets one from its layout, so
// nothing here is deleted by hand.
void MultiDownloadWindow::BuildForm()
{
    setObjectName(QStringLiteral("MultiDownloadWindow"));
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    // At this size the right side gets 1164 - 2 - 300 = 862 by 708 - 2 - 30 = 676 pixels, above
    // its minimum of 840 by 580.
    resize(1164, 708);
    auto* root = new QVBoxLayout(this);
    // This one-pixel border, the title's height of 30 and the left side's width of 300 are
    // repeated as numbers in showEvent; change them together.
    root->setContentsMargins(1, 1, 1, 1);
    root->setSpacing(0);
    widgetTitle = new WidgetTitle(this);
    widgetTitle->setObjectName(QStringLiteral("widgetTitle"));
    widgetTitle->setFixedHeight(30);
    widgetTitle->SetTitle(tr("Recording Download"));
    widgetTitle->HideMaxRestoreBtn();
    setWindowTitle(tr("Recording Download"));
    root->addWidget(widgetTitle);
    auto* body = new QHBoxLayout;
    body->setSpacing(0);
    root->addLayout(body, 1);

    // Left: the side bar, the trees, the search range.
    QFrame* left = NamedFrame("oLeftPanel", this);
    auto* leftLayout = new QHBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->setSpacing(0);
    QFrame* sideFrame = NamedFrame("oSidebarframe", left);
    sideFrame->setFixedWidth(40);
    auto* sideLayout = new QVBoxLayout(sideFrame);
    sideLayout->setContentsMargins(0, 0, 0, 0);
    m_pSidebar = new Sidebar(sideFrame);
    sideLayout->addWidget(m_pSidebar);
    leftLayout->addWidget(sideFrame);
    QFrame* leftFrame = NamedFrame("leftFrame", left);
    leftFrame->setFrameShape(QFrame::NoFrame);
    auto* treeColumn = new QVBoxLayout(leftFrame);
    treeColumn->setContentsMargins(9, 9, 9, 9);
    stackedWidget = new QStackedWidget(leftFrame);
    stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    oGroupPanel = new MultiDownloadChnPanel(stackedWidget);
    oGroupPanel->setObjectName(QStringLiteral("oGroupPanel"));
    stackedWidget->addWidget(oGroupPanel);
    oCollect = new CollectPanel(stackedWidget);
    oCollect->setObjectName(QStringLiteral("oCollect"));
    stackedWidget->addWidget(oCollect);
    treeColumn->addWidget(stackedWidget, 1);
    auto* range = new QWidget(leftFrame);
    range->setObjectName(QStringLiteral("oTimeRange"));
    auto* rangeLayout = new QVBoxLayout(range);
    rangeLayout->setContentsMargins(0, 0, 0, 0);
    auto* startLabel = new QLabel(tr("Start Time"), range);
    startLabel->setObjectName(QStringLiteral("label_2"));
    oStartTime = new CustomDateTimeEdit(range);
    oStartTime->setObjectName(QStringLiteral("oStartTime"));
    auto* endLabel = new QLabel(tr("End Time"), range);
    endLabel->setObjectName(QStringLiteral("label_3"));
    oEndTime = new CustomDateTimeEdit(range);
    oEndTime->setObjectName(QStringLiteral("oEndTime"));
    for (QWidget* w : std::initializer_list<QWidget*>{startLabel, oStartTime, endLabel, oEndTime})
        rangeLayout->addWidget(w);
    treeColumn->addWidget(range);
    btnSearch = new CustomMainBtn(leftFrame);
    btnSearch->setObjectName(QStringLiteral("btnSearch"));
    btnSearch->setText(tr("Search"));
    treeColumn->addWidget(btnSearch);
    leftLayout->addWidget(leftFrame, 1);
    left->setFixedWidth(300);
    body->addWidget(left);

    // Right: the two tabs, the speed, the buttons.
    QFrame* right = NamedFrame("oRightPanel", this);
    // Only the starting minimum: showEvent lowers it where the screen has less room.
    right->setMinimumSize(840, 580);
    m_pRightPanel = right;
    auto* rightOuter = new QVBoxLayout(right);
    rightOuter->setContentsMargins(0, 0, 0, 0);
    QFrame* rightFrame = NamedFrame("rightFrame", right);
    auto* rightLayout = new QVBoxLayout(rightFrame);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    tabWidget = new QTabWidget(rightFrame);
    tabWidget->setObjectName(QStringLiteral("tabWidget"));
    auto* tabTime = new QWidget(tabWidget);
    tabTime->setObjectName(QStringLiteral("tab_time"));
    auto* timeRow = new QHBoxLayout(tabTime);
    lab_startTime = new QLabel(tr("Start Time:"), tabTime);
    lab_startTime->setObjectName(QStringLiteral("lab_startTime"));
    lineEdit_start = new QLineEdit(tabTime);
    lineEdit_start->setObjectName(QStringLiteral("lineEdit_start"));
    lab_endTime = new QLabel(tr("End Time:"), tabTime);
    lab_endTime->setObjectName(QStringLiteral("lab_endTime"));
    lineEdit_end = new QLineEdit(tabTime);
    lineEdit_end->setObjectName(QStringLiteral("lineEdit_end"));
    // Read-only because DownloadByTime parses these texts back: they must stay the range that was
    // searched.
    for (QLineEdit* e : {lineEdit_start, lineEdit_end}) {
        e->setFixedWidth(150);
        e->setReadOnly(true);
    }
    timeRow->addWidget(lab_startTime);
    timeRow->addSpacing(30);
    timeRow->addWidget(lineEdit_start);
    timeRow->addSpacing(80);
    timeRow->addWidget(lab_endTime);
    timeRow->addSpacing(30);
    timeRow->addWidget(lineEdit_end);
    timeRow->addStretch();
    timeRow->setAlignment(Qt::AlignTop);
    // GetDownloadMode recognises this tab by its translated title, so the text here and the one
    // compared there must stay the same.
    tabWidget->addTab(tabTime, tr("By Time"));
    auto* tabFile = new QWidget(tabWidget);
    tabFile->setObjectName(QStringLiteral("tab_file"));
    auto* fileLayout = new QVBoxLayout(tabFile);
    auto* filterRow = new QHBoxLayout;
    filterRow->setSpacing(15);
    auto* chnLabel = new QLabel(tr("Channel Name:"), tabFile);
    chnLabel->setObjectName(QStringLiteral("label_7"));
    cbxChnName = new CustomBaseComboBox(tabFile);
    cbxChnName->setObjectName(QStringLiteral("cbxChnName"));
    cbxChnName->setFixedWidth(150);
    auto* typeLabel = new QLabel(tr("Recording Type:"), tabFile);
    typeLabel->setObjectName(QStringLiteral("label_6"));
    cbxVideoType = new CustomBaseComboBox(tabFile);
    cbxVideoType->setObjectName(QStringLiteral("cbxVideoType"));
    cbxVideoType->setFixedWidth(100);
    filterRow->addWidget(chnLabel);
    filterRow->addWidget(cbxChnName);
    filterRow->addWidget(typeLabel);
    filterRow->addWidget(cbxVideoType);
    filterRow->addStretch();
    fileLayout->addLayout(filterRow);
    FileTableWdt = new CustomTableWdt(tabFile);
    FileTableWdt->setObjectName(QStringLiteral("FileTableWdt"));
    FileTableWdt->setAccessibleName(tr("Recordings"));
    FileTableWdt->setFrameShape(QFrame::NoFrame);
    fileLayout->addWidget(FileTableWdt, 1);
    tabWidget->addTab(tabFile, tr("By File"));
    // The window opens on the file list, though it is the second tab.
    tabWidget->setCurrentWidget(tabFile);
    rightLayout->addWidget(tabWidget, 1);

    auto* speedRow = new QHBoxLayout;
    speedRow->setSpacing(10);
    speedRow->setContentsMargins(10, 0, 10, 0);
    auto* speedLabel = new QLabel(tr("Download Speed:"), rightFrame);
    speedLabel->setObjectName(QStringLiteral("label_4"));
    // The three radio buttons share one parent, which makes them exclusive: checking one unchecks
    // the others.
    radio_high = new QRadioButton(tr("High Speed"), rightFrame);
    radio_high->setObjectName(QStringLiteral("radio_high"));
    radio_low = new QRadioButton(tr("Normal Speed"), rightFrame);
    radio_low->setObjectName(QStringLiteral("radio_low"));
    radio_instant = new QRadioButton(tr("Top Speed"), rightFrame);
    radio_instant->setObjectName(QStringLiteral("radio_instant"));
    speedRow->addWidget(speedLabel);
    speedRow->addWidget(radio_high);
    speedRow->addWidget(radio_low);
    speedRow->addWidget(radio_instant);
    speedRow->addStretch();
    rightLayout->addLayout(speedRow);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->setSpacing(20);
    buttonRow->setContentsMargins(10, 8, 10, 8);
    buttonRow->addStretch();
    btnDownLoad = new CustomMainBtn(rightFrame);
    btnDownLoad->setObjectName(QStringLiteral("btnDownLoad"));
    btnDownLoad->setText(tr("Download"));
    btnCancel = new CustomComBtn(rightFrame);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setText(tr("Cancel"));
    buttonRow->addWidget(btnDownLoad);
    buttonRow->addWidget(btnCancel);
    rightLayout->addLayout(buttonRow);
    rightOuter->addWidget(rightFrame);
    body->addWidget(right, 1);

    // The names the style sheet addresses.
    left->setObjectName(QStringLiteral("MultiLeftPanelBK"));
    // From here on the names set earlier are gone and some are shared by two widgets, so a lookup
    // by object name is ambiguous. Use the member pointers instead.
    leftFrame->setObjectName(QStringLiteral("MultiPanelBackgroud"));
    rightFrame->setObjectName(QStringLiteral("MultiPanelBackgroud"));
    right->setObjectName(QStringLiteral("MultiRightPanelBK"));
    tabWidget->setObjectName(QStringLiteral("MultiTabWdg"));
    btnSearch->setObjectName(QStringLiteral("btnPublic"));
    btnDownLoad->setObjectName(QStringLiteral("btnPublic"));
    oStartTime->setObjectName(QStringLiteral("CustomPopDateTimeEdit"));
    oEndTime->setObjectName(QStringLiteral("CustomPopDateTimeEdit"));
}

void MultiDownloadWindow::InitFileTable()
{
    // The column numbers are fixed in other places: DownloadByFile reads values from 1, 2, 3 and
    // 5, the filters compare the texts of 1 and 5, and column 0 holds the check box.
    FileTableWdt->setColumnCount(6);
    FileTableWdt->SetCheckAllEnabled(true);
    FileTableWdt->SetHeaderLabels({QStringLiteral("\u221A"), tr("Channel Name"), tr("Start Time"), tr("End Time"), tr("Total Length"),
                                   tr("Recording Type")});
    // No row numbers, and a check column narrower than a header section's default minimum.
    FileTableWdt->verticalHeader()->hide();
    FileTableWdt->horizontalHeader()->setMinimumSectionSize(25);
    // Together 685 pixels, which fits into the right side's usual minimum width of 840.
    const int widths[] = {25, 180, 140, 140, 100, 100};
    for (int c = 0; c < 6; ++c)
        FileTableWdt->setColumnWidth(c, widths[c]);
}

void MultiDownloadWindow::showEvent(QShowEvent* event)
{
    // The right side's 840 x 580, or what the screen leaves beside the
    // tree and below the title (a scaled or small screen): else its
    // buttons would lie outside the window cut to the screen.
    if (m_pRightPanel) {
        // For an available area of 1024 by 600 this leaves 722 by 568, and the minimum becomes
        // just that. With 1920 by 1040 there is more than enough and it stays 840 by 580.
        const QSize beside = ScreenPlace::AvailableRect(ScreenPlace::ScreenOf(this)).size() - QSize(300 + 2, 30 + 2);
        // An area narrower than 302 or lower than 32 would give a negative size; it is raised to 0
        // before it is used as a minimum.
        m_pRightPanel->setMinimumSize(QSize(840, 580).boundedTo(beside.expandedTo(QSize(0, 0))));
    }
    WaitTaskDialog::showEvent(event);
    activateWindow();
    // Download gets both the focus and the default role, so Enter starts it as soon as the window
    // is open.
    btnDownLoad->setFocus(Qt::OtherFocusReason);
    btnDownLoad->setDefault(true);
}

// An empty name means that the service is missing or does not know the channel; the recordings are
// then listed without a name.
QString MultiDownloadWindow::GetChannelName(CHN_ID lChnId)
{
    CChannelBean chn;
    CServiceManager* svc = Svc();
    if (!svc || svc->GetChnInfo(lChnId, chn) != 0)
        return QString();
    return QString::fromUtf8(chn.strChnName.c_str());
}

// ---- Channels

QList<CHN_ID> MultiDownloadWindow::LimitChannels(const QList<CHN_ID>& kept, const QList<CHN_ID>& checked, int nMax, bool& bOver)
{
    // Decides which channels stay when too many are checked. Within the limit the checked list is
    // returned as it is, in its own order.
    bOver = checked.size() > nMax;
    if (!bOver)
        return checked;
    // Channels already accepted come first, so a new check cannot push them out. With nMax 3, kept
    // 5, 6, 7 and checked 5, 7, 8, 9, the first pass takes 5 and 7 (6 is no longer checked) and
    // the second adds 8; 9 is dropped.
    QList<CHN_ID> result;
    for (CHN_ID id : kept)
        if (checked.contains(id) && result.size() < nMax)
            result.append(id);
    // Fills the places left, in checked order, and skips what the first pass already took.
    for (CHN_ID id : checked)
        if (result.size() < nMax && !result.contains(id))
            result.append(id);
    return result;
}

void MultiDownloadWindow::LimitSelectedChannels(const QList<CHN_ID>& checked)
{
    bool over = false;
    const QList<CHN_ID> kept = LimitChannels(m_listKept, checked, kMaxChannels, over);
    // Within the limit the checked list becomes the accepted one, to be preferred the next time
    // the limit is passed.
    if (!over) {
        if (kept != m_listKept)
            m_listKept = kept;
        return;
    }
    ShowNotice(MSG_KIND_INFO, tr("Up to %1 video channels are allowed at a time.").arg(kMaxChannels));
    // Stored before the tree is corrected, because the change reported by that correction runs
    // this method again and compares against the new list.
    m_listKept = kept;
    QList<qint64> ids;
    for (CHN_ID id : m_listKept)
        ids.append(id);
    // Setting the checks reports a change again; that one is within the limit.
    oGroupPanel->SetCheckedList(ids, 3);
}

// Only the channel tree is limited while the user checks. The window follows no such signal of the
// collect panel, whose selection is cut in GetSearchChannels.
void MultiDownloadWindow::OnChnSelChanged()
{
    QList<CHN_ID> checked;
    oGroupPanel->GetCheckedChnList(checked, false);
    LimitSelectedChannels(checked);
}

void MultiDownloadWindow::slotSidebarMousePress(SIDEBAR_BTN_E eCategory)
{
    // Any other button leaves the current page in place.
    if (eCategory == SIDEBAR_BTN_VIDEO_CHANNEL)
        stackedWidget->setCurrentWidget(oGroupPanel);
    else if (eCategory == SIDEBAR_BTN_FAVORITES)
        stackedWidget->setCurrentWidget(oCollect);
}

void MultiDownloadWindow::OnHideShowCollectPanel(bool bShow)
{
    m_pSidebar->SetItemVisible(SIDEBAR_BTN_FAVORITES, bShow);
    // With its button gone the user could not tell which page is open, and GetSearchChannels would
    // go on reading the hidden feature's checks. So the window returns to the channel tree and
    // marks its button.
    if (!bShow && stackedWidget->currentWidget() == oCollect) {
        stackedWidget->setCurrentWidget(oGroupPanel);
        m_pSidebar->SetCurItem(SIDEBAR_BTN_VIDEO_CHANNEL);
    }
}

void MultiDownloadWindow::OnOpenCollectDialog(CHN_ID lChnId)
{
    // exec() blocks until the dialog is closed, so it can live on the stack; it is destroyed here
    // and not by its parent.
    ChannelCollectDialog dialog(lChnId, static_cast<int>(kDownloadModule), this);
    dialog.exec();
}

// ---- Search

QList<CHN_ID> MultiDownloadWindow::GetSearchChannels()
{
    // Only the page in front counts; checks left on the other page are not searched.
    QList<CHN_ID> channels;
    if (stackedWidget->currentWidget() == oGroupPanel)
        oGroupPanel->GetCheckedChnList(channels, false);
    else
        oCollect->GetCheckedChnList(channels, false);
    // Checks in the channel tree are already held to the limit, so this mostly concerns the
    // favourites. The first kMaxChannels in the panel's order are searched, after the notice.
    if (channels.size() > kMaxChannels) {
        ShowNotice(MSG_KIND_INFO, tr("Up to %1 video channels are allowed at a time.").arg(kMaxChannels));
        channels = channels.mid(0, kMaxChannels);
    }
    return channels;
}

// Gives 1 when the range may be searched and 0 when it is refused. Times are seconds since the
// epoch.
int MultiDownloadWindow::CheckSearchTime(long long nBegin, long long nEnd, long long nMaxSpan)
{
    if (!RecordKit::TimeRange::CheckInstants(nBegin, nEnd, MSG_KIND_INFO))
        return 0;
    // A span equal to the limit still passes: with nMaxSpan at 604800, which is seven days, 604800
    // is accepted and 604801 refused.
    if (nEnd - nBegin > nMaxSpan) {
        ShowNotice(MSG_KIND_INFO, tr("The search time should not exceed one week."));
        return 0;
    }
    return 1;
}

void MultiDownloadWindow::on_btnSearch_clicked()
{
    const QList<CHN_ID> channels = GetSearchChannels();
    // Both checks come before anything is cleared, so a refused search leaves the previous results
    // on screen and ready for download.
    if (channels.isEmpty()) {
        ShowNotice(MSG_KIND_INFO, tr("Please select video channels."));
        return;
    }
    const QDateTime begin = oStartTime->dateTime();
    const QDateTime end = oEndTime->dateTime();
    if (!CheckSearchTime(begin.toSecsSinceEpoch(), end.toSecsSinceEpoch(), kMaxSearchSeconds))
        return;
    // The old results go before the new search starts, so nothing found earlier can be downloaded
    // as if it belonged to the new range.
    m_mapResult.clear();
    ClearSearchResult();
    CSearchRecordInfo info;
    for (CHN_ID id : channels)
        info.listChnId.push_back(id);
    info.nRecordSrc = m_nRecordSrc;
    info.nRecordType = RECORD_TYPE_ALL;
    // These are the instants as picked. SearchRecords turns them into stamps for each channel,
    // since the same shown time can mean a different stamp on another channel.
    info.nBeginTime = static_cast<N_TIME_T>(begin.toSecsSinceEpoch()); // local time
    info.nEndTime = static_cast<N_TIME_T>(end.toSecsSinceEpoch());
    StartSearch(info);
}

void MultiDownloadWindow::StartSearch(const CSearchRecordInfo& oInfo)
{
    SetBusy(true);
    // The search gets its own copy of oInfo, because it outlives this call, and it uses no member
    // of the window. Only the second function touches the window, with the finished answer.
    RecordKit::Search(
        this, [oInfo] { return SearchRecords(oInfo); }, [this](const RecordSearchAnswer& a) { ShowSearchResult(a); });
}

bool MultiDownloadWindow::IsSearching() const
{
    // The window keeps no flag of its own for this; RecordKit is asked with the same object that
    // StartSearch passed to it.
    return RecordKit::Searching(this);
}

void MultiDownloadWindow::ClearSearchResult()
{
    // Hiding the fields does more than tidy the tab: RangeShown() turns false, so a download by
    // time is refused until the next result arrives.
    SetTimeRangeVisible(false);
    FileTableWdt->setRowCount(0);
    // Both filters are left with no entry, not even "All", and OnNameAndTypeFilter returns at once
    // while they are empty.
    cbxChnName->clear();
    cbxVideoType->clear();
    // Passes the unchecked state, 0, now that the rows are gone, so the header does not keep a
    // check from the last list.
    FileTableWdt->slotAllCheckedChanged(0, false);
}

void MultiDownloadWindow::SetTimeRangeVisible(bool bVisible)
{
    for (QWidget* w : std::initializer_list<QWidget*>{lab_startTime, lineEdit_start, lab_endTime, lineEdit_end})
        w->setVisible(bVisible);
}

// isHidden() and not isVisible(): the field is also invisible while the other tab is in front, but
// it counts as hidden only after SetTimeRangeVisible(false).
bool MultiDownloadWindow::RangeShown() const { return !lineEdit_start->isHidden(); }

void MultiDownloadWindow::ShowTimeRange(const QDateTime& begin, const QDateTime& end)
{
    SetTimeRangeVisible(true);
    lineEdit_start->setText(begin.toString(kRangeFormat));
    lineEdit_end->setText(end.toString(kRangeFormat));
    // The fields only display the range, so neither a click nor the Tab key should stop at them.
    lineEdit_start->setFocusPolicy(Qt::NoFocus);
    lineEdit_end->setFocusPolicy(Qt::NoFocus);
}

void MultiDownloadWindow::ShowSearchResult(const RecordSearchAnswer& oAnswer)
{
    // Ends the busy state before any message appears, whatever the outcome was.
    SetBusy(false);
    // An error and results can come together when only some channels failed: the error is said and
    // the rest is listed. "No recording." needs both an empty result and no error.
    if (oAnswer.nCode != 0)
        ShowSvcError(oAnswer.nCode);
    if (!oAnswer.mapResult.empty())
        ShowTimeRange(oAnswer.begin, oAnswer.end);
    else if (oAnswer.nCode == 0)
        ShowNotice(MSG_KIND_INFO, tr("No recording."));
    // Must be set before FillFileTable, which reads it. It also stays as the channel list for a
    // download by time.
    m_mapResult = oAnswer.mapResult;
    FillFileTable();
    // The selection is used up by the search. m_mapResult remembers the channels found, so
    // downloads do not need the checks, and the next selection starts from nothing.
    oGroupPanel->ClearChecked();
    oCollect->ClearChecked();
    m_listKept.clear();
    // Comes last, so a receiver finds the table and the range already filled in.
    emit searchFinished(oAnswer.nCode);
}

void MultiDownloadWindow::AddRecordTypeItem(int nType)
{
    if (nType != 0 && nType != 1)
        return; // shown as its text in the table; "All" stands for it in the filter
    // Called for every recording found; the lookup keeps each kind in the filter once.
    if (cbxVideoType->findData(nType) < 0)
        cbxVideoType->addItem(TxtRc::GetRecordTypeText(nType), nType);
}

// Appends one recording. Each text cell also carries its raw value, and DownloadByFile hands these
// back to the service.
void MultiDownloadWindow::AddFileRow(CHN_ID lChnId, const QString& strName, const CRecordBean& oRecord)
{
    const int row = FileTableWdt->rowCount();
    FileTableWdt->insertRow(row);
    auto* box = new QCheckBox;
    FileTableWdt->SetCellWidget(row, 0, box, false);
    // Any change of a row's box is passed to the table, which can then bring the header's check up
    // to date. The table is the connection's context, so the connection ends with it.
    connect(box, &QCheckBox::stateChanged, FileTableWdt, [this](int state) { FileTableWdt->slotAllCheckedChanged(state); });
    // The text goes in through SetText, the counterpart of the GetText that FindRowsByText
    // compares.
    auto item = [](const QString& text, long long value) {
        auto* cell = new ByFileItem(QString(), value);
        cell->SetText(text);
        return cell;
    };
    FileTableWdt->setItem(row, 1, item(strName, lChnId));
    // The text is the time as shown for the channel, the value the stamp just as the search
    // returned it. A download by file therefore needs no conversion.
    FileTableWdt->setItem(row, 2, item(TxtRc::GetDevTimeString(lChnId, oRecord.nBeginTime), oRecord.nBeginTime));
    FileTableWdt->setItem(row, 3, item(TxtRc::GetDevTimeString(lChnId, oRecord.nEndTime), oRecord.nEndTime));
    // A recording from 1000 to 4600 keeps 3600 as its value and shows that length as text.
    FileTableWdt->setItem(row, 4, item(LengthText(oRecord.nEndTime - oRecord.nBeginTime), oRecord.nEndTime - oRecord.nBeginTime));
    // The value is the recording's own type, the text only that of its kind. The type filter finds
    // rows by this text, so it must match what GetRecordTypeText gives for the filter's entry.
    FileTableWdt->setItem(row, 5, item(TxtRc::GetRecordTypeKindText(oRecord.nRecordType), oRecord.nRecordType));
}

void MultiDownloadWindow::FillFileTable()
{
    // With nothing found the filters stay empty too, as ClearSearchResult left them.
    if (m_mapResult.empty())
        return;
    // The data 0 stands for every channel here; OnNameAndTypeFilter tests for it.
    cbxChnName->addItem(tr("All"), 0);
    cbxVideoType->addItem(tr("All"), RECORD_TYPE_ALL);
    // Stops repainting while rows are added one by one; it must be switched on again below or the
    // table stays frozen.
    FileTableWdt->setUpdatesEnabled(false);
    for (const auto& chn : m_mapResult) {
        // Asked once for each channel and not for each row, as the name comes from the service.
        const QString name = GetChannelName(chn.first);
        for (const CRecordBean& r : chn.second) {
            AddFileRow(chn.first, name, r);
            AddRecordTypeItem(TxtRc::RecordTypeKind(r.nRecordType));
        }
        if (cbxChnName->findData(QVariant::fromValue<qlonglong>(chn.first)) < 0)
            cbxChnName->addItem(name, QVariant::fromValue<qlonglong>(chn.first));
    }
    FileTableWdt->setUpdatesEnabled(true);
    // Both filters start on "All", which fits the rows just added, none of them hidden. Setting
    // the index from code does not emit activated, so no filter runs here.
    cbxChnName->setCurrentIndex(0);
    cbxVideoType->setCurrentIndex(0);
}

// ---- Filters

QList<int> MultiDownloadWindow::FindRowsByText(CustomTableWdt* pTable, int nColumn, const QString& strText)
{
    QList<int> rows;
    for (int r = 0; r < pTable->rowCount(); ++r) {
        // Cells that are missing or of another class are passed over. The comparison is exact,
        // including upper and lower case.
        auto* item = dynamic_cast<TableWidgetItemEx*>(pTable->item(r, nColumn));
        if (item && item->GetText() == strText)
            rows.append(r);
    }
    return rows;
}

void MultiDownloadWindow::FilterByNameAndType(const QString& strName, const QString& strType)
{
    const QList<int> names = FindRowsByText(FileTableWdt, 1, strName);
    const QList<int> types = FindRowsByText(FileTableWdt, 5, strType);
    // A row stays only if it is in both lists: with names at rows 0, 1, 2 and types at rows 1, 3,
    // only row 1 is shown.
    for (int r = 0; r < FileTableWdt->rowCount(); ++r)
        FileTableWdt->setRowHidden(r, !(names.contains(r) && types.contains(r)));
    FileTableWdt->slotAllCheckedChanged(0, false);
}

void MultiDownloadWindow::OnNameAndTypeFilter(int)
{
    // Both are empty until a search has found something.
    if (cbxChnName->count() == 0 || cbxVideoType->count() == 0)
        return;
    const long long chn = cbxChnName->currentData().toLongLong();
    const int type = cbxVideoType->currentData().toInt();
    // The type column is matched by text, not by the number in its cell, because the cell's number
    // is the recording's exact type and the filter offers kinds.
    const QString typeText = TxtRc::GetRecordTypeText(type);
    const int rows = FileTableWdt->rowCount();
    // Both on "All": every row comes back. The cases below hide everything first and then show the
    // matches, so what an earlier choice left does not matter.
    if (type == RECORD_TYPE_ALL && chn == 0) {
        for (int r = 0; r < rows; ++r)
            FileTableWdt->setRowHidden(r, false);
    } else if (type == RECORD_TYPE_ALL) {
        for (int r = 0; r < rows; ++r)
            FileTableWdt->setRowHidden(r, true);
        for (int r : FindRowsByText(FileTableWdt, 1, cbxChnName->currentText()))
            FileTableWdt->setRowHidden(r, false);
    } else if (chn == 0) {
        for (int r = 0; r < rows; ++r)
            FileTableWdt->setRowHidden(r, true);
        for (int r : FindRowsByText(FileTableWdt, 5, typeText))
            FileTableWdt->setRowHidden(r, false);
    } else {
        FilterByNameAndType(cbxChnName->currentText(), typeText);
    }
}

// ---- Download

bool MultiDownloadWindow::GetDownloadMode() const { return tabWidget->tabText(tabWidget->currentIndex()) == tr("By Time"); }

namespace {
// Gives 1 or 0 so that callers can add up what started. The first error goes to *pFailed and later
// ones do not replace it, so the caller must set it to 0 beforehand.
int StartDownload(CHN_ID lChnId, int nSrc, int nType, long long nBegin, long long nEnd, int nSpeed, int* pFailed)
{
    CServiceManager* svc = Svc();
    // A missing service counts as a failed start with its own code, so the user gets a reason
    // instead of silence.
    const int rc = svc ? svc->AvRecordStartDownload(lChnId, static_cast<tagRecordSrc>(nSrc), static_cast<tagRecordType>(nType),
                                                    static_cast<int>(nBegin), static_cast<int>(nEnd), static_cast<tagDownloadSpeed>(nSpeed))
                       : kSvcMissing;
    if (rc != 0 && *pFailed == 0)
        *pFailed = rc;
    return rc == 0 ? 1 : 0;
}
} // namespace

int MultiDownloadWindow::DownloadByTime(int nSpeed, int* pFailed, bool* pStop)
{
    // The fields are shown only after a search that found something, so m_mapResult has at least
    // one channel past this point.
    if (!RangeShown()) {
        ShowNotice(MSG_KIND_ERROR, tr("Please search first."));
        *pStop = true;
        return 0;
    }
    // Read from the result's fields and not from the pickers, which may have been moved since the
    // search.
    const QDateTime begin = QDateTime::fromString(lineEdit_start->text(), kRangeFormat);
    const QDateTime end = QDateTime::fromString(lineEdit_end->text(), kRangeFormat);
    if (!RecordKit::TimeRange{begin, end}.Check(MSG_KIND_INFO)) {
        *pStop = true;
        return 0;
    }
    // Takes every channel found, with all types of recording: the filters and check marks of the
    // file list play no part. The shown range is converted for each channel in the same way as in
    // SearchRecords, so the download covers what was searched.
    int started = 0;
    for (const auto& chn : m_mapResult)
        started += StartDownload(chn.first, m_nRecordSrc, RECORD_TYPE_ALL, TxtRc::StampOfShown(chn.first, begin, kLocalTimeSrc),
                                 TxtRc::StampOfShown(chn.first, end, kLocalTimeSrc), nSpeed, pFailed);
    return started;
}

int MultiDownloadWindow::DownloadByFile(int nSpeed, int* pFailed)
{
    int started = 0;
    int asked = 0;
    for (int r = 0; r < FileTableWdt->rowCount(); ++r) {
        // A row that was checked and then filtered out is not downloaded: only what the user can
        // see counts.
        if (FileTableWdt->isRowHidden(r) || !FileTableWdt->IsRowChecked(r))
            continue;
        long long chn = 0, begin = 0, end = 0, type = 0;
        // A row without all four values is skipped and not counted as asked for.
        if (!RowValue(FileTableWdt, r, 1, chn) || !RowValue(FileTableWdt, r, 2, begin) || !RowValue(FileTableWdt, r, 3, end)
            || !RowValue(FileTableWdt, r, 5, type))
            continue;
        // Tells "nothing chosen" from "everything refused". With two checked rows both refused,
        // asked is 2 and started 0: the service's error is shown by the caller, and no request to
        // select an item.
        ++asked;
        started += StartDownload(chn, m_nRecordSrc, static_cast<int>(type), begin, end, nSpeed, pFailed);
    }
    if (asked == 0)
        ShowNotice(MSG_KIND_ERROR, tr("Please select at least one item."));
    return started;
}

void MultiDownloadWindow::on_btnDownLoad_clicked()
{
    const int speed = DownloadSpeedChoice(radio_instant, radio_high, radio_low).Chosen();
    int failed = 0;
    bool stop = false;
    const int started = GetDownloadMode() ? DownloadByTime(speed, &failed, &stop) : DownloadByFile(speed, &failed);
    // A refused download is said, also when others started; with none started the window stays.
    if (failed != 0)
        ShowSvcError(failed);
    // With three files of which one is refused, started is 2: the error is shown and the window
    // still closes. With none started the selection stays for another try.
    if (started == 0)
        return;
    // Reached only after a successful start, so a speed tried without result is not stored.
    DownloadSpeedChoice::Remember(speed);
    // accept() hides the dialog and by default does not destroy it. Without this the same files
    // would still be checked, and downloaded again, when the window is next used.
    UncheckAllRows();
    accept();
}

void MultiDownloadWindow::UncheckAllRows()
{
    // Goes over hidden rows as well, so no check stays behind a filter. A cell without a check box
    // is skipped.
    for (int r = FileTableWdt->rowCount() - 1; r >= 0; --r)
        if (auto* box = qobject_cast<QCheckBox*>(FileTableWdt->GetCellWidget(r, 0)))
            box->setChecked(false);
}

void MultiDownloadWindow::on_btnCancel_clicked() { reject(); }
