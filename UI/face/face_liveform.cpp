// The real-time face tab: its form, life, windows and their analysis
// subscriptions, full screen, and the day's counters with the epidemic
// alarm. The record lists and the details are in face_liveform_lists.cpp.
#include "face/face_liveform.h"
#include "core/form_parts.h"
#include "face/facelivechnpanel.h"
#include "face/facelivedetail.h"
#include "recognition/liverecords.h"
#include "recognition/livetab.h"
#include "widgets/videoctrlpanelbtn.h"

#include "alarms/sendemailthread.h"
#include "core/app_types.h"
#include "core/epidemic.h"
#include "widgets/pop_info.h"
#include "core/popupthrottle.h"
#include "core/settingsfile.h"
#include "core/svc.h"
#include "core/fullscreenwindow.h"
#include "core/screenplace.h"
#include "sysconfig/sysconfigdlg.h"
#include "video/livevideomanager.h"
#include "video/playareas.h"
#include "widgets/custombasecombobox.h"
#include "widgets/custombtn.h"
#include "widgets/pointerhold.h"

#include "CommonUtil.h"
#include "SvcEvents.h"

#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QSettings>
#include <QtCore/QTimer>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListView>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QToolTip>
#include <QtGui/QCursor>
#include <QtWidgets/QVBoxLayout>

namespace {

// The name is added without a separator, so the data path has to end in one. Loading and saving
// the counters both use this path and so meet in the same file.
QString LiveConfigIni()
{
    return CCommonUtil::GetDefaultDataPath() + QStringLiteral("config.ini");
}

} // namespace

// The order counts. BuildForm makes the widgets the later steps use, InitUi fills them before
// InitConnect listens, and the service's events are connected last, when lists, mail thread and
// throttle exist. The day timer runs before its slot is connected, but it can fire only from the
// event loop, after the constructor.
FaceLiveForm::FaceLiveForm(QWidget* parent) : QWidget(parent)
{
    BuildForm();
    LoadStatistics();
    ShowStatistics();
    m_pDayTimer = new QTimer(this);
    // Qt's default timer may be off by 5 % of its interval, which is 72 minutes over a full day.
    // The counters are to be cleared at midnight, so the precise kind is used.
    m_pDayTimer->setTimerType(Qt::PreciseTimer);
    m_pDayTimer->setSingleShot(true);
    StartDayTimer();
    m_pRecordView = new QListView(cbx_record);
    InitUi();
    InitStyle();
    InitConnect();
    // The thread has no parent, so the form owns it through this pointer; the destructor and
    // SetMailThread delete it.
    m_pMail = new SendEmailThread;
    m_pMail->start();
    m_pThrottle = new PopupThrottle(this);
    oVideoPlay->SetSelPane(0);
    ServiceEvents::Connect(this, {EVENT_GROUP_FACE_LIVE, EVENT_GROUP_TEMPERATURE}, &FaceLiveForm::OnServiceEvent);
}

FaceLiveForm::~FaceLiveForm()
{
    PointerHold::DisconnectAll(this);
    m_pDayTimer->stop();
    // Keeps the day's counts for the next start of the tab.
    SaveStatistics();
    // The windows go with the tab; a later tab starts from an empty registry.
    FaceLiveChnPanel::ClearPlayWindows();
    // Stopped cooperatively and joined: a thread is never terminated.
    if (m_pMail) {
        // Deleting a QThread that still runs ends the program, so the thread is stopped and waited
        // for first.
        m_pMail->StopAndWait();
        delete m_pMail;
        m_pMail = nullptr;
    }
    const QString data = CCommonUtil::GetDefaultDataPath();
    // An empty data path would name a folder of the working directory.
    if (!data.trimmed().isEmpty()) {
        // Comes after the mail thread has ended, so no letter can still be using a picture in this
        // folder.
        QDir pics(QDir(data).absoluteFilePath(QStringLiteral("EmailPic")));
        if (pics.exists())
            pics.removeRecursively();
    }
}

// Takes over the given thread: the form stops and deletes it later. It is not started here, and it
// must not be the one already held, which is deleted before the new pointer is stored. Null is
// allowed and leaves the tab without mail, as CheckEpidemicAlarm tests the pointer.
void FaceLiveForm::SetMailThread(SendEmailThread* pThread)
{
    if (m_pMail) {
        m_pMail->StopAndWait();
        delete m_pMail;
    }
    m_pMail = pThread;
}

// Builds the tree of widgets with no behaviour. The splitter holds the channel column on the left;
// on the right stand the centre, from the counters down to the snapshots, and the column of
// records. Icons, tool tips and style names come later, in InitUi and InitStyle.
void FaceLiveForm::BuildForm()
{
    setObjectName(QStringLiteral("FaceLiveForm"));
    setWindowTitle(QStringLiteral("FaceLiveForm"));
    resize(968, 687);
    auto* page = Boxes::H(this, 0, QMargins(0, 0, 0, 0));
    auto* splitter = Named<QSplitter>("splitter", this);
    splitter->setOrientation(Qt::Horizontal);
    splitter->setHandleWidth(0);
    page->addWidget(splitter);

    // The call also sets frameleft and btnGroup, which full screen and InitStyle use later.
    oGroup = LiveTab::ChannelColumn<FaceLiveChnPanel>(splitter, frameleft, btnGroup);

    auto* layoutWidget = Named<QWidget>("layoutWidget", splitter);
    auto* right = Boxes::H(layoutWidget, 0, QMargins(0, 0, 0, 0));
    framesnapbkg = Named<QFrame>("framesnapbkg", layoutWidget);
    auto* centre = Boxes::V(framesnapbkg, 0, QMargins(0, 0, 0, 0));

    framepeopleStatistics = Named<QFrame>("framepeopleStatistics", framesnapbkg);
    framepeopleStatistics->setMinimumHeight(30);
    auto* stats = Boxes::H(framepeopleStatistics, Boxes::kStyleSpacing, QMargins(0, 0, 0, 0));
    btnDisplayPic = Named<CustomBtn>("btnDisplayPic", framepeopleStatistics);
    btnDisplayPic->setFixedSize(24, 24);
    btnDisplayPic->setIconSize(QSize(24, 24));
    stats->addWidget(btnDisplayPic);
    // Makes one label of the counter row and returns it. The numbers get a minimum width, so that
    // the captions beside them do not shift when a count goes from one digit to two.
    auto statLabel = [this, stats](const char* szName, const QString& strText, bool bNumber) {
        auto* l = Named<QLabel>(szName, framepeopleStatistics);
        l->setText(strText);
        if (bNumber)
            l->setMinimumWidth(50);
        stats->addWidget(l);
        return l;
    };
    labTotalLabel = statLabel("labTotalLabel", tr("Total:"), false);
    labTotalNum = statLabel("labTotalNum", QString(), true);
    labNomask = statLabel("labNomask", tr("No Mask:"), false);
    labNomaknum = statLabel("labNomaknum", QString(), true);
    labTemperatureAnomaly = statLabel("labTemperatureAnomaly", tr("Abnormal Temperature:"), false);
    labTempAnomalynum = statLabel("labTempAnomalynum", QString(), true);
    stats->addStretch();
    btnZeroClear = Named<CustomMainBtn>("btnZeroClear", framepeopleStatistics);
    btnZeroClear->setText(tr("Clear Statistics"));
    btnZeroClear->setMaximumHeight(25);
    stats->addWidget(btnZeroClear);
    centre->addWidget(framepeopleStatistics);

    oVideoPlay = Named<LiveVideoManager>("oVideoPlay", framesnapbkg);
    oVideoPlay->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The video takes the spare height of the centre, and so also the room that is freed when the
    // snapshots are hidden.
    centre->addWidget(oVideoPlay, 1);

    frameLayout = LiveTab::WindowBar(framesnapbkg, {{"btnLayout01", &btnLayout01},
                                                    {"btnLayout04", &btnLayout04},
                                                    {"btnCloseAll", &btnCloseAll},
                                                    {nullptr, nullptr},
                                                    {"btnTempconfig", &btnTempconfig},
                                                    {"btnAttribute", &btnAttribute}});
    btnTempconfig->setIconSize(QSize(16, 16));
    centre->addWidget(frameLayout);

    // A strip of its own between the windows and the snapshots. The button must not be inside
    // frameSnapRecord, or it would vanish together with what it hides and could not bring it back.
    hideFrame = Named<QFrame>("hideFrame", framesnapbkg);
    hideFrame->setLineWidth(0);
    auto* hide = Boxes::H(hideFrame, Boxes::kStyleSpacing, QMargins(0, 0, 0, 0));
    hide->addStretch();
    btnHideDown = Named<QPushButton>("btnHideDown", hideFrame);
    btnHideDown->setFixedHeight(10);
    btnHideDown->setMinimumWidth(80);
    hide->addWidget(btnHideDown);
    hide->addStretch();
    centre->addWidget(hideFrame);

    frameSnapRecord = Named<QFrame>("frameSnapRecord", framesnapbkg);
    frameSnapRecord->setLineWidth(0);
    auto* snaps = Boxes::V(frameSnapRecord, 0, QMargins(0, 0, 0, 0));
    framesnap = Named<QFrame>("framesnap", frameSnapRecord);
    auto* snapTitle = Boxes::H(framesnap, Boxes::kStyleSpacing, QMargins(10, 0, 10, 0));
    label = Named<QLabel>("label", framesnap);
    label->setText(tr("Snapshots"));
    label->setMargin(10);
    snapTitle->addWidget(label);
    snapTitle->addStretch();
    btnMoreSnap = Named<CustomLinkBtn>("btnMoreSnap", framesnap);
    btnMoreSnap->setText(tr("More >"));
    snapTitle->addWidget(btnMoreSnap);
    snaps->addWidget(framesnap);
    // Made without a parent; addLayout below hands it to the snapshot column.
    auto* snapList = Boxes::H(nullptr, Boxes::kStyleSpacing, QMargins(8, 0, 0, 0));
    listSnapWdt = Named<QListWidget>("listSnapWdt", frameSnapRecord);
    listSnapWdt->setMinimumHeight(220);
    listSnapWdt->setFrameShape(QFrame::NoFrame);
    listSnapWdt->setAutoScrollMargin(14);
    listSnapWdt->setSpacing(8);
    snapList->addWidget(listSnapWdt);
    snaps->addLayout(snapList);
    centre->addWidget(frameSnapRecord);
    right->addWidget(framesnapbkg, 1);

    frameRecord = Named<QFrame>("frameRecord", layoutWidget);
    // The starting width. FitRecordColumn widens it when the title row needs more, and never goes
    // below this value.
    frameRecord->setFixedWidth(kRecordColumnWidth);
    // The left margin of 1 is the extra pixel FitRecordColumn adds to the width of the title row.
    auto* column = Boxes::V(frameRecord, 0, QMargins(1, 0, 0, 0));
    auto* frameRecordTitle = Named<QFrame>("frameRecordTitle", frameRecord);
    auto* titleColumn = Boxes::V(frameRecordTitle, 0, QMargins(0, 0, 0, 0));
    framecompare = Named<QFrame>("framecompare", frameRecordTitle);
    auto* compare = Boxes::H(framecompare, 10, QMargins(5, 10, 10, 5));
    cbx_record = Named<CustomBaseComboBox>("cbx_record", framecompare);
    cbx_record->setAccessibleName(tr("Records"));
    compare->addWidget(cbx_record);
    btnMatch = Named<CustomBtn>("btnMatch", framecompare);
    btnNoMatch = Named<CustomBtn>("btnNoMatch", framecompare);
    // Both kinds of records are switched on at the start, as they are again after InitPage.
    for (CustomBtn* b : {btnMatch, btnNoMatch}) {
        b->setCheckable(true);
        b->setChecked(true);
        compare->addWidget(b);
    }
    compare->addStretch();
    btnMoreAlarm = Named<CustomLinkBtn>("btnMoreAlarm", framecompare);
    btnMoreAlarm->setText(tr("More >"));
    btnMoreAlarm->setMinimumWidth(75);
    compare->addWidget(btnMoreAlarm);
    titleColumn->addWidget(framecompare);
    auto* filterRow = Boxes::H(nullptr, Boxes::kStyleSpacing, QMargins(10, 8, 10, 8));
    cbxAlarmFilter = Named<CustomBaseComboBox>("cbxAlarmFilter", frameRecordTitle);
    cbxAlarmFilter->setMinimumWidth(150);
    cbxAlarmFilter->setAccessibleName(tr("Cameras"));
    filterRow->addWidget(cbxAlarmFilter);
    filterRow->addStretch();
    titleColumn->addLayout(filterRow);
    column->addWidget(frameRecordTitle);
    auto* framedown = Named<QFrame>("framedown", frameRecord);
    auto* down = Boxes::V(framedown, Boxes::kStyleSpacing, QMargins(5, 0, 5, 0));
    auto* frameRecordList = Named<QFrame>("frameRecordList", framedown);
    auto* lists = Boxes::V(frameRecordList, Boxes::kStyleSpacing, QMargins(0, 0, 0, 0));
    listMatchWdt = Named<QListWidget>("listMatchWdt", frameRecordList);
    listAllWdt = Named<QListWidget>("listAllWdt", frameRecordList);
    listNoMatchWdt = Named<QListWidget>("listNoMatchWdt", frameRecordList);
    // All three lists share one layout. InitUi leaves just listAllWdt visible, which then gets the
    // whole height.
    for (QListWidget* l : {listMatchWdt, listAllWdt, listNoMatchWdt}) {
        l->setFrameShape(QFrame::NoFrame);
        lists->addWidget(l);
    }
    down->addWidget(frameRecordList);
    column->addWidget(framedown, 1);
    right->addWidget(frameRecord);
    // The channels and the rest share the width one to two, as far as their size limits allow.
    splitter->setStretchFactor(0, 4);
    splitter->setStretchFactor(1, 8);
}

// Gives the widgets their start state. The combos are filled here, before InitConnect, so the
// index changes this causes do not run the filters on a half-built form.
void FaceLiveForm::InitUi()
{
    m_nCameraFilter = 0;
    // Names the channel tree of this tab as the one to refresh for its play area.
    PlayAreaChnPanel::SetRefreshTarget(PLAY_AREA_FACE_LIVE, oGroup);
    oVideoPlay->Init(PLAY_AREA_FACE_LIVE, true, 0, [this] {
        oVideoPlay->SetPaneLayout(static_cast<VIDEO_LAYOUT_E>(0));
        oVideoPlay->SetMaxPaneCount(4);
    });
    framepeopleStatistics->hide();
    m_pDetail = new FaceLiveDetail(this);
    connect(m_pDetail, &FaceLiveDetail::show_pre, this, &FaceLiveForm::OnAlarmPreDetailShow);
    connect(m_pDetail, &FaceLiveDetail::show_next, this, &FaceLiveForm::OnAlarmNextDetailShow);
    // A snapshot chosen in the details also selects the window of its device.
    connect(m_pDetail, &FaceLiveDetail::snap_changed, oVideoPlay, &LiveVideoManager::OnSelPaneByDev);

    btnLayout01->setToolTip(tr("1-Window"));
    btnLayout04->setToolTip(tr("4-Window"));
    btnCloseAll->setToolTip(tr("Close All Windows"));
    btnTempconfig->setToolTip(tr("Epidemic Control Config"));
    btnAttribute->setToolTip(tr("Attribute Config"));
    btnMatch->setToolTip(tr("Match Alarm"));
    btnNoMatch->setToolTip(tr("Not Match Alarm"));
    btnDisplayPic->setToolTip(
        tr("The counting statistics are based on the live view snapshot data in this page. The statistics are cleared at 0:00 every day."));
    btnHideDown->setCheckable(true);
    // Checked means that the snapshots are shown. It has to match their first state, because
    // on_btnHideDown_clicked copies it to the frame.
    btnHideDown->setChecked(true);

    listSnapWdt->setViewMode(QListView::ListMode);
    listSnapWdt->setFlow(QListView::LeftToRight);
    listSnapWdt->setIconSize(QSize(120, 120));
    listSnapWdt->setMovement(QListView::Static);
    listSnapWdt->setResizeMode(QListView::Adjust);
    for (QListWidget* l : {listMatchWdt, listNoMatchWdt, listAllWdt}) {
        l->setViewMode(QListView::ListMode);
        l->setFlow(QListView::TopToBottom);
        l->setIconSize(QSize(150, 150));
        l->setMovement(QListView::Static);
    }
    // The start view fits the two type buttons, which are both checked: matches and other records
    // together in one list.
    listAllWdt->show();
    listMatchWdt->hide();
    listNoMatchWdt->hide();

    cbxAlarmFilter->setView(new QListView(cbxAlarmFilter));
    cbxAlarmFilter->addItem(tr("All Cameras"), 0);
    cbxAlarmFilter->addItem(tr("Live Cameras"), 1);
    // The entry is found by its data and not by its place, so the order of the entries can change.
    // The 0 is also the start value of m_nCameraFilter.
    cbxAlarmFilter->setCurrentIndex(cbxAlarmFilter->findData(0));
    cbx_record->setView(m_pRecordView);
    cbx_record->addItem(tr("Comparison Record"), 0);
    cbx_record->addItem(tr("Mask&Temperature Records"), 1);
    cbx_record->setCurrentIndex(0);
}

void FaceLiveForm::showEvent(QShowEvent* pEvent)
{
    QWidget::showEvent(pEvent);
    // Styled where it is shown: the buttons' sizes are their final ones.
    FitRecordColumn();
}

void FaceLiveForm::FitRecordColumn()
{
    // A hidden form may not have its final style yet. Leaving is harmless, since showEvent calls
    // this method again.
    if (!isVisible())
        return;
    // The kind of records shows whole ("Comparison Record", not
    // "Comparis…"): the combo takes its text's width, and the column
    // widens past its 280 px when the row needs more for either kind (the
    // type buttons show for the first only).
    const QFontMetrics metrics(cbx_record->font());
    int longest = 0;
    for (int i = 0; i < cbx_record->count(); ++i)
        longest = qMax(longest, metrics.horizontalAdvance(cbx_record->itemText(i)));
    // The combo's hint covers its longest text, so the rest is what the frame adds. With a longest
    // text of 160 and a hint of 190 that is 30, and a text of 120 then needs 150.
    const int chrome = cbx_record->sizeHint().width() - longest; // padding and arrow
    auto fitting = [&](int nIndex) { return metrics.horizontalAdvance(cbx_record->itemText(nIndex)) + chrome; };
    if (cbx_record->currentIndex() >= 0)
        cbx_record->setFixedWidth(fitting(cbx_record->currentIndex()));
    QLayout* row = framecompare->layout();
    const int edges = row->contentsMargins().left() + row->contentsMargins().right();
    const int spacing = row->spacing();
    const int more = qMax(btnMoreAlarm->minimumWidth(), btnMoreAlarm->sizeHint().width());
    // The two type buttons and a gap for each of them. They are counted for the first kind of
    // record alone.
    const int types = btnMatch->sizeHint().width() + btnNoMatch->sizeHint().width() + 2 * spacing;
    // The widest row of all kinds sets the width, so the column does not jump when the kind
    // changes. With margins of 15, a combo of 190, types of 68, two gaps of 10 and a link of 75
    // the first kind needs 368, and the column becomes 369.
    int needed = 0;
    for (int i = 0; i < cbx_record->count(); ++i)
        needed = qMax(needed, edges + fitting(i) + (i == 0 ? types : 0) + 2 * spacing + more);
    // The column's own left margin.
    frameRecord->setFixedWidth(qMax(kRecordColumnWidth, needed + 1));
}

// Replaces the object names from BuildForm with those the style sheet selects by. Several widgets
// share a name, and the first names are gone for the ones listed, so code must use the members and
// not look these widgets up by name.
void FaceLiveForm::InitStyle()
{
    const struct
    {
        QWidget* w;
        const char* name;
    } styles[] = {{btnGroup, "PanelCtrl"},
                  {btnLayout01, "btnScreen1"},
                  {btnLayout04, "btnScreen4"},
                  {btnCloseAll, "btnClosePanel"},
                  {btnTempconfig, "btnTempConfig"},
                  {btnAttribute, "btnAttributeConfig"},
                  {frameleft, "BehPanelBackgroud"},
                  {framesnap, "FaceSnapRcdFrame"},
                  {framecompare, "FaceSnapRcdFrame"},
                  {listSnapWdt, "FaceSnapList"},
                  {frameRecord, "FaceRightFrame"},
                  {listMatchWdt, "FaceSnapListRight"},
                  {listAllWdt, "FaceSnapListRight"},
                  {listNoMatchWdt, "FaceSnapListRight"},
                  {frameSnapRecord, "FaceLivebottomFrame"},
                  {framesnapbkg, "FaceLivebottomFrame"},
                  {hideFrame, "FaceHideFrame"},
                  {frameLayout, "PlayCtrlPanel"},
                  {framepeopleStatistics, "FaceStatisticsFrame"},
                  {labTotalLabel, "FaceTotalLabel"},
                  {labNomask, "FaceTotalLabel"},
                  {labTemperatureAnomaly, "FaceTotalLabel"},
                  {labTotalNum, "FaceTotalNumLabel"},
                  {labNomaknum, "FaceNomaskNumLabel"},
                  {labTempAnomalynum, "FaceTempAbnLabel"},
                  {btnHideDown, "FaceLiveHideBtn"},
                  {btnNoMatch, "Icon_NoMatchAlarm"},
                  {btnMatch, "Icon_MatchAlarm"},
                  {btnDisplayPic, "FaceDisplayPic"},
                  {label, "FaceSnapShotLabel"},
                  {cbx_record, "PatrolWall"},
                  {cbxAlarmFilter, "PatrolWall"}};
    for (const auto& s : styles)
        s.w->setObjectName(QLatin1String(s.name));
}

// Runs once, after all widgets are filled. A second call would connect the slots twice.
void FaceLiveForm::InitConnect()
{
    connect(oGroup, &LiveVideoChnPanel::play_stream, oVideoPlay, &LiveVideoManager::OnPlayStream);
    connect(oGroup, &LiveVideoChnPanel::play_group, oVideoPlay, &LiveVideoManager::OnPlayGroup);
    // Queued: a window reports its status before it updates the registry of
    // playing windows itself, and a window still waiting for its stream
    // leaves it; the tab's own entry must come after that.
    connect(oVideoPlay, &VideoManager::playstatus_changed, this, [this](VIDEO_PLAY_TYPE_E eState, CHN_ID lChnId, N_HWND hWnd) {
        // A zero timer runs the slot in a later turn of the event loop. The values are captured by
        // copy, as the signal's arguments are gone by then; with the form as context, the call is
        // dropped if the form is deleted first.
        QTimer::singleShot(0, this, [=] { OnPanelPlayChange(eState, lChnId, hWnd); });
    });
    connect(oVideoPlay, &VideoManager::sig_full_screen, this, &FaceLiveForm::OnFullScreen);
    connect(oVideoPlay, &VideoManager::sel_chn, oGroup, &DevicePanel::OnSetSelectChn);
    // The null entries stand for buttons this tab does not have.
    LiveTab::ConnectWindowButtons(oVideoPlay, {btnLayout01, nullptr, btnLayout04, btnCloseAll, nullptr});
    connect(btnHideDown, &QPushButton::clicked, this, &FaceLiveForm::on_btnHideDown_clicked);
    connect(btnTempconfig, &QPushButton::clicked, this, &FaceLiveForm::slotTempConfig);
    connect(btnAttribute, &QPushButton::clicked, this, &FaceLiveForm::slotAttributeConfig);
    connect(btnZeroClear, &QPushButton::clicked, this, &FaceLiveForm::slotZeroClear);
    connect(m_pDayTimer, &QTimer::timeout, this, &FaceLiveForm::slotTimeOut);
    connect(cbxAlarmFilter, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &FaceLiveForm::OnAlarmFilter);
    connect(cbx_record, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &FaceLiveForm::slotRecordFilter);
    // Both buttons lead to one slot, since the shown list depends on the two states together.
    connect(btnMatch, &QPushButton::clicked, this, &FaceLiveForm::slotSetCurrentAlarmRecord);
    connect(btnNoMatch, &QPushButton::clicked, this, &FaceLiveForm::slotSetCurrentAlarmRecord);
    connect(listSnapWdt, &QListWidget::itemClicked, this, &FaceLiveForm::slotSnapWdtPicClicked);
    for (QListWidget* l : {listMatchWdt, listNoMatchWdt, listAllWdt})
        connect(l, &QListWidget::itemClicked, this, &FaceLiveForm::slotWdtPicClicked);
    connect(btnMoreSnap, &QPushButton::clicked, this, &FaceLiveForm::slotSnapJmpToMore);
    connect(btnMoreAlarm, &QPushButton::clicked, this, &FaceLiveForm::slotAlarmJmpToMore);
    // Shows the full text of the entry under the pointer, which may be cut off in the list.
    connect(m_pRecordView, &QListView::entered, this, [this](const QModelIndex& index) {
        QToolTip::showText(QCursor::pos(), index.data(Qt::DisplayRole).toString(), m_pRecordView);
    });
    // Without tracking, the view would send entered only while a mouse button is held, and no tip
    // would appear on hovering.
    m_pRecordView->setMouseTracking(true);
}

// Empties the record lists together with their cards; with one of them left, the lists and what is
// on screen would no longer agree. The day's counters are not touched.
void FaceLiveForm::InitPage()
{
    for (QList<CFaceRecordLogInfo>* l : {&m_listMatch, &m_listNotMatch, &m_listShownMatch, &m_listShownNotMatch, &m_listTemp,
                                         &m_listSnap, &m_listMerged})
        l->clear();
    for (QListWidget* l : {listSnapWdt, listMatchWdt, listNoMatchWdt, listAllWdt})
        ClearCards(l);
    SyncCards();
    oGroup->ReloadTree();
    // setChecked does not send clicked, so the slot that picks the visible list is not run by
    // these two lines.
    btnMatch->setChecked(true);
    btnNoMatch->setChecked(true);
}

// Ends all analysis subscriptions with one call before the windows are reset. The tree is loaded
// again last, after the windows have been reset.
void FaceLiveForm::OnPageClose()
{
    if (CServiceManager* svc = Svc())
        SvcCodeNotShown(svc->SmartSubscribeClear(), SvcWhy::Teardown);
    oVideoPlay->ResetScreen();
    oGroup->ReloadTree();
}


void FaceLiveForm::OnServiceEvent(const SvcEvent& ev)
{
    // Records come in bursts: one turn takes all that came before it ran.
    if (ev.Type() != SVC_EVENT_LIVE_FACE_RECORD && ev.Type() != SVC_EVENT_TEMPERATURE_UNIT)
        return;
    // The event is kept as a copy in order of arrival. The flag sees to it that 30 events before
    // the next turn ask for one call of TakeArrivals and not for 30.
    m_arrivals.append(ev);
    if (!m_bTurnAsked) {
        m_bTurnAsked = true;
        QMetaObject::invokeMethod(this, &FaceLiveForm::TakeArrivals, Qt::QueuedConnection);
    }
}

// Handles the collected events in their order, so a change of the temperature unit falls between
// the right records. Labels and cards are brought up to date once at the end, not for each record.
void FaceLiveForm::TakeArrivals()
{
    QList<SvcEvent> events;
    // The swap leaves the member list empty, and the flag is lowered before the work starts. An
    // event that comes in during the loop therefore goes to the new list and asks for its own
    // turn.
    events.swap(m_arrivals);
    m_bTurnAsked = false;
    // The settings as they are now serve every record of the turn.
    const CPreventionParam param = Epidemic::Read();
    for (const SvcEvent& e : events) {
        if (e.Type() == SVC_EVENT_TEMPERATURE_UNIT) {
            // The cards of the records before the change are converted.
            SyncCards();
            // Param2 carries the new unit as a yes or no for the cards on show.
            SetCardsTemperatureUnit(e.Param2() != 0);
        } else if (const CFaceRecordLogInfo* record = e.FaceRecord()) {
            // An event without a record is passed over.
            AddRecord(*record, param);
        }
    }
    ShowStatistics();
    SyncCards();
}

// Keeps m_listLiveChn equal to the channels playing in this tab. The list is emptied and filled
// again from the registry each time, not changed entry by entry, so it cannot drift away from the
// registry.
void FaceLiveForm::OnPanelPlayChange(VIDEO_PLAY_TYPE_E eState, CHN_ID lChnId, N_HWND hWnd)
{
    if (eState == VIDEO_PLAY_TYPE_LIVE || eState == VIDEO_PLAY_TYPE_IDLE) {
        // Comes before the list is cleared, because FollowPlay needs the channels as they were
        // before this change.
        if (LiveRecords::FollowPlay(SMART_SUBSCRIBE_FACE, eState, lChnId, hWnd, m_listLiveChn))
            OnAlarmFilter();
        // The registry is changed first and read after that, so the list built at the end includes
        // the new window or lacks the closed one.
        m_listLiveChn.clear();
        if (eState == VIDEO_PLAY_TYPE_LIVE)
            FaceLiveChnPanel::AddPlayWindow(lChnId, hWnd);
        else
            FaceLiveChnPanel::RemovePlayWindow(hWnd);
    } else {
        m_listLiveChn.clear();
    }
    m_listLiveChn.append(FaceLiveChnPanel::PlayingChannels());
    // The filter for live cameras depends on the list just built, so the records are filtered
    // again. CountStatistics uses the same list.
    OnAlarmFilter();
}

// ---- windows and full screen

void FaceLiveForm::on_btnHideDown_clicked()
{
    // The button's check state is the wanted state, so a click needs no memory of its own.
    frameSnapRecord->setVisible(btnHideDown->isChecked());
}

void FaceLiveForm::slotTempConfig()
{
    // Nothing has to be passed on when the dialog closes: TakeArrivals reads the epidemic settings
    // anew for each turn, so new values hold from the next records on.
    SysConfigDlg dlg(SYSCFG_PAGE_PREVENTION, this);
    dlg.exec();
}

void FaceLiveForm::slotAttributeConfig()
{
    SysConfigDlg dlg(SYSCFG_PAGE_ATTRIBUTE, this);
    dlg.exec();
}

// Switches between the two states. It is called by the video windows, by Escape and by the
// callback given to Detach, so m_bFullScreen is changed first in both branches, before anything
// can call back.
void FaceLiveForm::OnFullScreen()
{
    if (!m_bFullScreen) {
        m_bFullScreen = true;
        frameleft->hide();
        FullScreenWindow::Detach(this, [this] {
            // The callback may come after full screen was already left. Without the test it would
            // switch it on again.
            if (m_bFullScreen)
                OnFullScreen();
        });
        // The window is detached now and shown on the full screen 100 ms later, in
        // OnFullScreenTimeout.
        QTimer::singleShot(100, this, &FaceLiveForm::OnFullScreenTimeout);
    } else {
        // Lowered before Return, so that the callback and a waiting timeout find full screen ended
        // and do nothing.
        m_bFullScreen = false;
        frameleft->show();
        FullScreenWindow::Return(this);
        emit sig_full_screen(TAB_PAGE_FACE, false);
    }
    oVideoPlay->SetFullScreenState(m_bFullScreen);
}

void FaceLiveForm::OnFullScreenTimeout()
{
    // The user may have left full screen within the 100 ms; showing the form then would take it
    // out of its tab again.
    if (!m_bFullScreen)
        return;
    // The screen of the tab's parent, which stays inside the main window.
    FullScreenWindow::Show(this, ScreenPlace::ScreenRect(ScreenPlace::ScreenOf(parentWidget())));
    emit sig_full_screen(TAB_PAGE_FACE, true);
}

void FaceLiveForm::keyReleaseEvent(QKeyEvent* pEvent)
{
    // Escape is used up here only in full screen; otherwise it goes the normal way to the base
    // class.
    if (m_bFullScreen && pEvent->key() == Qt::Key_Escape) {
        OnFullScreen();
        return;
    }
    QWidget::keyReleaseEvent(pEvent);
}

// ---- counters and the epidemic alarm

void FaceLiveForm::LoadStatistics()
{
    QSettings ini(LiveConfigIni(), QSettings::IniFormat);
    // The codec has to be set before the first value is read, and it matches the one
    // SaveStatistics writes with.
    ini.setIniCodec("UTF-8");
    // Today's date goes along, as in saving, so the counts in the file are tied to a day.
    m_counters = FaceLive::LoadCounters(ini, QDate::currentDate());
}

void FaceLiveForm::SaveStatistics()
{
    // The writing function gets its own copy of the counters and does not reach into the form.
    const FaceLive::Counters c = m_counters;
    SettingsFile::Write(LiveConfigIni(), [c](QSettings& ini) {
        ini.setIniCodec("UTF-8");
        FaceLive::SaveCounters(ini, c, QDate::currentDate());
    });
}

void FaceLiveForm::ShowStatistics()
{
    labTotalNum->setText(QStringLiteral("%1").arg(m_counters.nTotal));
    labNomaknum->setText(QStringLiteral("%1").arg(m_counters.nNoMask));
    labTempAnomalynum->setText(QStringLiteral("%1").arg(m_counters.nAbnormal));
}

// Works out the rest of the day from the clock at each start instead of repeating 24 hours, so
// delays do not add up and a changed day length is met. A day has 86,400,000 ms, well within an
// int.
void FaceLiveForm::StartDayTimer()
{
    m_pDayTimer->setInterval(static_cast<int>(FaceLive::MsToEndOfDay(QDateTime::currentDateTime())));
    m_pDayTimer->start();
}

// Sets the counters and the labels to zero; the day timer goes on unchanged.
void FaceLiveForm::slotZeroClear()
{
    m_counters = FaceLive::Counters();
    ShowStatistics();
}

// Starts the new day with empty counters. The timer fires once per start, so it has to be started
// again here for the next midnight.
void FaceLiveForm::slotTimeOut()
{
    m_counters = FaceLive::Counters();
    ShowStatistics();
    m_pDayTimer->stop();
    StartDayTimer();
}

// Counts the records of channels playing in this tab; a record of another camera changes nothing.
// The labels are not set here but by ShowStatistics at the end of the turn.
void FaceLiveForm::CountStatistics(const CFaceRecordLogInfo& oRecord, const CPreventionParam& oParam)
{
    if (!m_listLiveChn.contains(oRecord.lChannelId))
        return;
    FaceLive::Count(m_counters, oRecord, oParam);
}

// Tells of a record that breaks the epidemic rules, by pop-up, by mail or by both, as the settings
// say. The caller hands in the settings, so all records of one turn are judged alike.
void FaceLiveForm::CheckEpidemicAlarm(const CFaceRecordLogInfo& oRecord, const CPreventionParam& param)
{
    if (!Epidemic::IsAlarm(oRecord, param))
        return;
    // The setting is tested before the throttle, so with pop-ups switched off no pass is used up.
    // If three alarms come together and the throttle lets one through, there is one pop-up but,
    // with mail on, three letters.
    if (param.nPopupAlarm == 1 && m_pThrottle->TryPass()) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(MSG_KIND_FACE_SNAP, QString(), QString(), -1, QString(), oRecord));
        ++m_nPopups;
    }
    // The throttle holds back pop-ups only, never mail.
    if (param.nSendEmail == 1 && m_pMail)
        m_pMail->AddAlarmLetter(FaceLive::BuildLetter(oRecord, param), MAIL_SOURCE_FACE_RECORD, oRecord.lRecordId);
}
