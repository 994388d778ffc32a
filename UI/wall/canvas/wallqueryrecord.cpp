/*
 * Lets the user pick a day, a start time and a source, and try the recording in an embedded
 * preview. Choosing a channel or a day closes the running preview and starts a search in the
 * preview's playback manager, whose signals fill the calendar and the timeline. Play requests from
 * the buttons, the timeline and the preview meet in OnPlayRecord, which checks the time before
 * playing. OK stores the records and the start time in members, so the caller can still read them
 * after hiding the dialog has closed the preview.
 */
#include "wall/canvas/wallqueryrecord.h"

#include "widgets/pop_info.h"
#include "core/notice.h"
#include "core/syslog.h"
#include "core/txt_rc.h"
#include "widgets/videoctrlpanelbtn.h"
#include "playback/playbacktimelineform.h"
#include "video/video_play.h"
#include "video/video_playbackmgr.h"
#include "widgets/custom_calendar.h"
#include "widgets/custombtn.h"
#include "widgets/customtimeedit.h"

#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSlider>
#include <QtWidgets/QVBoxLayout>

namespace {

const char kQueryLogSource[] = "UI/wall_queryrecord";
// Centre, device and backup: every source a wall can play from.
const uint kAllSources = 7;
const int kNormalRecords = 21;
const int kNormalSpeed = PLAYBACK_SPEED_1;

} // namespace

// The index is the slider position, so the slider range 0 to 11 and the bounds in SpeedPosition,
// OnPlayRecord and OnSpeedPlay must change along with the size of this table.
const int WallQueryRecord::kSpeedCodes[12] = {304, 303, 302, 104, 103, 1, 2, 3, 4, 202, 203, 204};

// Inverse of the table lookup: code 103 gives position 4, code 1 gives 5, and a code missing from
// the table gives -1.
int WallQueryRecord::SpeedPosition(int nCode)
{
    for (int i = 0; i < 12; ++i)
        if (kSpeedCodes[i] == nCode)
            return i;
    return -1;
}

WallQueryRecord::WallQueryRecord(QWidget* parent) : DialogEx(parent)
{
    setObjectName(QStringLiteral("WallQueryRecord"));
    resize(1012, 672);
    setWindowTitle(tr("Search Recording"));
    setAttribute(Qt::WA_TranslucentBackground, false);

    auto* main = new QVBoxLayout(this);
    main->setObjectName(QStringLiteral("MainLayout"));
    main->setSpacing(0);
    main->setContentsMargins(0, 0, 0, 0);
    main->addSpacing(30);

    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("oPanel"));
    panel->setFixedHeight(230);
    auto* panelRow = new QHBoxLayout(panel);
    panelRow->setSpacing(0);
    panelRow->setContentsMargins(0, 0, 0, 0);
    m_pCalendar = new CustomCalendar(panel, false);
    m_pCalendar->setObjectName(QStringLiteral("oCalendar"));
    m_pCalendar->setFixedWidth(285);
    panelRow->addWidget(m_pCalendar);
    auto* right = new QFrame(panel);
    right->setObjectName(QStringLiteral("FrameWallPlayBackBK"));
    auto* rightCol = new QVBoxLayout(right);
    rightCol->setSpacing(0);
    rightCol->setContentsMargins(0, 0, 0, 0);
    panelRow->addWidget(right);

    auto* ctrl = new QFrame(right);
    ctrl->setObjectName(QStringLiteral("PlayCtrlPanel"));
    auto* ctrlRow = new QHBoxLayout(ctrl);
    ctrlRow->setSpacing(2);
    ctrlRow->setContentsMargins(1, 0, 1, 0);
    auto button = [ctrl, ctrlRow](const char* name, const QString& tip) {
        auto* b = new VideoCtrlPanelBtn(ctrl);
        b->setObjectName(QLatin1String(name));
        b->setToolTip(tip);
        b->setFixedSize(24, 24);
        ctrlRow->addWidget(b);
        return b;
    };
    m_pBtnPlay = button("btnResume", tr("Play"));
    m_pBtnPause = button("btnPause", tr("Pause"));
    m_pBtnStop = button("btnStopPanel", tr("Stop"));
    m_pSlider = new QSlider(Qt::Horizontal, ctrl);
    m_pSlider->setObjectName(QStringLiteral("PlaybackSpeed"));
    m_pSlider->setFixedWidth(80);
    m_pSlider->setMouseTracking(true);
    m_pSlider->setToolTip(tr("Speed"));
    m_pSlider->setRange(0, 11);
    m_pSlider->setPageStep(1);
    m_pSpeedLabel = new QLabel(QStringLiteral("1x"), ctrl);
    m_pSpeedLabel->setObjectName(QStringLiteral("LabWallPlayBackPanel"));
    m_pSpeedLabel->setMinimumWidth(10);
    m_pSpeedLabel->setTextFormat(Qt::PlainText);
    ctrlRow->addSpacing(5);
    ctrlRow->addWidget(m_pSlider);
    ctrlRow->addWidget(m_pSpeedLabel);
    ctrlRow->addStretch();
    rightCol->addWidget(ctrl);

    auto* timePanel = new QFrame(right);
    timePanel->setObjectName(QStringLiteral("FrameWallPlayBackTime"));
    timePanel->setFixedHeight(44);
    auto* timeRow = new QHBoxLayout(timePanel);
    timeRow->setContentsMargins(6, 6, 6, 6);
    auto* timeLabel = new QLabel(tr("Playback Start Time"), timePanel);
    timeLabel->setObjectName(QStringLiteral("LabWallPlayBackPanel"));
    m_pTimeEdit = new CustomTimeEdit(timePanel);
    m_pTimeEdit->setObjectName(QStringLiteral("BlackBkCusTimeEdit"));
    m_pTimeEdit->setMinimumWidth(90);
    m_pTimeEdit->setButtonSymbols(QAbstractSpinBox::NoButtons);
    m_pTimeEdit->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    m_pTimeEdit->SetTimeType(0);
    m_pTimeEdit->setTime(QTime(0, 0, 0));
    timeRow->addWidget(timeLabel);
    timeRow->addWidget(m_pTimeEdit);
    timeRow->addStretch();
    rightCol->addWidget(timePanel);

    m_pTimeline = new PlayBackTimelineForm(right);
    m_pTimeline->setObjectName(QStringLiteral("oSearchResult"));
    m_pTimeline->ShowPanel(false);
    m_pTimeline->SetCrossDay(false);
    m_pTimeline->SetPlaybackType(0);
    rightCol->addWidget(m_pTimeline, 1);

    auto* bottom = new QFrame(this);
    bottom->setObjectName(QStringLiteral("BottomFrame"));
    auto* buttons = new QHBoxLayout(bottom);
    buttons->setContentsMargins(10, 8, 10, 8);
    buttons->addStretch();
    auto* ok = new CustomMainBtn(bottom);
    ok->setObjectName(QStringLiteral("btnOK"));
    ok->setText(tr("OK"));
    auto* cancel = new CustomComBtn(bottom);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    cancel->setText(tr("Cancel"));
    buttons->addWidget(ok);
    buttons->addWidget(cancel);

    // The preview is a playback window of its own.
    m_pPreview = new VideoPlay(false, 0, -1, nullptr, 3, TAB_PAGE_NONE);
    m_pPreview->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Room for the picture and its resume button in a dialog made small.
    m_pPreview->setMinimumSize(320, 180);
    // The layout order puts the preview on top although it was created last. Adding it also makes
    // it a child of the dialog, since it was created without a parent.
    main->addWidget(m_pPreview, 1);
    main->addWidget(panel);
    main->addWidget(bottom);

    // Connects on_btnOK_clicked and on_btnCancel_clicked through the object names btnOK and
    // btnCancel. It has to run after those buttons exist and are named, and renaming a button or
    // its slot breaks the link.
    QMetaObject::connectSlotsByName(this);
    TxtRc::SetDefaultBtn(ok);
    m_oDate = QDate::currentDate();
    // Needs the preview, whose status it reads. Running it and SetSpeed before the connections
    // below means that setting the slider here sends no speed to the playback manager.
    RefreshStatus();
    SetSpeed(kNormalSpeed);

    VideoPlaybackMgr* mgr = m_pPreview->GetPlaybackMgr();
    connect(m_pCalendar, &CustomCalendar::selection_changed, this, &WallQueryRecord::OnDateChanged);
    connect(m_pCalendar, &CustomCalendar::currentpage_changed, this, &WallQueryRecord::OnCalendarCurrentPageChanged);
    connect(m_pTimeline, &PlayBackTimelineForm::playRecord, this, &WallQueryRecord::OnPlayRecord);
    connect(m_pTimeline, &PlayBackTimelineForm::get_play_time, this, &WallQueryRecord::OnGetPlayTime);
    connect(m_pBtnPause, &QPushButton::clicked, this, &WallQueryRecord::OnClickPause);
    connect(m_pBtnPlay, &QPushButton::clicked, this, &WallQueryRecord::OnClickPlay);
    connect(m_pBtnStop, &QPushButton::clicked, this, &WallQueryRecord::OnClickStop);
    connect(m_pSlider, &QSlider::valueChanged, this, &WallQueryRecord::OnSpeedPlay);
    connect(m_pPreview, &VideoPlay::play_record, this, &WallQueryRecord::OnPlayWndRecord);
    connect(m_pPreview, &VideoPlay::refresh_status, this, &WallQueryRecord::RefreshStatus);
    connect(mgr, &VideoPlaybackMgr::refresh_play_time, this, &WallQueryRecord::OnSetPlayPos);
    connect(mgr, QOverload<QDate&, QMap<RECORD_SRC_E, RECORD_LIST>*, int>::of(&VideoPlaybackMgr::refresh_record), this,
            &WallQueryRecord::OnRefreshRecord);
    connect(mgr, &VideoPlaybackMgr::refresh_dailyrecresult, this, &WallQueryRecord::OnRefreshDailyRecResult);
    connect(mgr, QOverload<RECORD_SRC_E, int>::of(&VideoPlaybackMgr::finish_playback), this, &WallQueryRecord::OnFinshRecPlay);
    connect(mgr, &VideoPlaybackMgr::finish_close_playback, this, &WallQueryRecord::OnFinishClosePlayback);
}

// The preview goes first, while the other widgets and members still exist. A deleted child removes
// itself from its parent, so the base destructor does not delete it again.
WallQueryRecord::~WallQueryRecord()
{
    delete m_pPreview;
}

// The channel is stored first because the month query below reads m_lChnId. The calendar is
// prepared before its page and selected day are read, so both searches use the day it really
// shows.
void WallQueryRecord::SetChannel(CHN_ID lChnId)
{
    m_lChnId = lChnId;
    if (!m_bDayPicked) {
        // Today as the channel's recordings are read (its clock or this machine's).
        QDateTime today(TxtRc::ShownToday(lChnId > 0 ? lChnId : -1), QTime(0, 0, 0));
        m_pCalendar->PrepareShow(today);
    }
    if (lChnId > 0) {
        int year = 0, month = 0;
        m_pCalendar->GetCurrentPage(year, month);
        OnCalendarCurrentPageChanged(year, month);
    } else {
        SYS_LOG_AT(LOG_LEVEL_INVALID, kQueryLogSource, __LINE__, QStringLiteral("Invalid chn [%1]").arg(lChnId));
    }
    const QDate day = m_pCalendar->GetSelectedDate();
    // The old channel's playback is closed before the new search starts.
    m_pPreview->OnClickClose();
    m_oDate = day.isValid() ? day : QDate::currentDate();
    m_pTimeEdit->setTime(QTime(0, 0, 0));
    m_pPreview->GetPlaybackMgr()->SearchRecord(m_lChnId, kAllSources, kNormalRecords, m_oDate);
}

// Setting m_bDayPicked keeps a later SetChannel from moving the calendar back to today. The start
// time returns to midnight, which CheckPlayTime accepts as long as the day has a recording that
// ends later.
void WallQueryRecord::OnDateChanged(QDate oDate)
{
    m_bDayPicked = true;
    m_pPreview->OnClickClose();
    m_oDate = oDate;
    m_pTimeEdit->setTime(QTime(0, 0, 0));
    m_pPreview->GetPlaybackMgr()->SearchRecord(m_lChnId, kAllSources, kNormalRecords, m_oDate);
}

// Asks which days of the shown month have recordings. The answer reaches the calendar through
// OnRefreshDailyRecResult.
void WallQueryRecord::OnCalendarCurrentPageChanged(int nYear, int nMonth)
{
    CRecMonthInfo query;
    query.listChnId.push_back(m_lChnId);
    query.nYear = nYear;
    query.nMonth = nMonth;
    query.nRecordSrc = static_cast<int>(kAllSources);
    query.nRecordType = kNormalRecords;
    m_pPreview->GetPlaybackMgr()->SearchRecDailyStatus(kAllSources, query);
}

void WallQueryRecord::OnRefreshDailyRecResult(CRecMonthResult& oResult)
{
    m_pCalendar->SetRecMonthResult(oResult);
}

void WallQueryRecord::OnRefreshRecord(QDate& oDate, QMap<RECORD_SRC_E, RECORD_LIST>* pRecords, int nWndId)
{
    Q_UNUSED(nWndId);
    // A null pointer becomes an empty map, so the timeline is still given a result for the day.
    QMap<RECORD_SRC_E, RECORD_LIST> records = pRecords ? *pRecords : QMap<RECORD_SRC_E, RECORD_LIST>();
    m_pTimeline->SetRecordResult(m_lChnId, oDate, records, kNormalRecords, -1);
}

// This is the time as the user sees it. TxtRc::StampOfShown turns it into a stamp for the channel
// before it is compared or played.
QDateTime WallQueryRecord::ChosenTime() const
{
    return QDateTime(m_oDate, m_pTimeEdit->time());
}

// Moves the time edit to the requested moment, then plays only if CheckPlayTime agrees; otherwise
// the preview is stopped. The stamp itself goes to the player unchanged.
void WallQueryRecord::OnPlayRecord(N_TIME_T lTime, RECORD_SRC_E eSrc)
{
    const QDateTime local = TxtRc::ShownTime(m_lChnId, lTime, RECORD_SRC_NONE);
    m_pTimeEdit->setTime(local.time());
    m_oPlayTime = local;
    if (!CheckPlayTime(eSrc, local)) {
        m_pPreview->StopPlay();
        return;
    }
    VideoPlaybackMgr* mgr = m_pPreview->GetPlaybackMgr();
    mgr->SetSync(false);
    mgr->PlayRecord(lTime, eSrc, kSpeedCodes[qBound(0, m_pSlider->value(), 11)], false, false);
    // Set only once playback was requested, so a refused request keeps the earlier source for OK
    // and GetRecordList.
    m_nPlaySrc = eSrc;
}

// One recording that ends at or after the time is enough, so a time in a gap passes. With
// recordings 08:00-09:00 and 11:00-12:00, 10:00 is accepted because of the second, while 12:30 is
// refused with the notice. On success the time is also stored as the chosen start.
bool WallQueryRecord::CheckPlayTime(int nSrc, const QDateTime& oTime)
{
    const N_TIME_T dev = TxtRc::StampOfShown(m_lChnId, oTime, RECORD_SRC_NONE);
    // A source without an entry yields an empty list, which leads to the refusal below.
    const RECORD_LIST records = m_pTimeline->GetRecords().value(static_cast<RECORD_SRC_E>(nSrc));
    bool found = false;
    for (const CRecordBean& r : records) {
        if (r.nEndTime >= dev) {
            found = true;
            break;
        }
    }
    // The date test also refuses a time that falls on another day than the chosen one, even when a
    // recording matched.
    if (found && oTime.date() == m_oDate) {
        m_oPlayTime = oTime;
        return true;
    }
    ShowNotice(MSG_KIND_INFO, tr("No recording for the specified time."));
    return false;
}

void WallQueryRecord::PlayChosenTime()
{
    const QDateTime chosen = ChosenTime();
    // The manager gets a copy of the day, so m_oDate cannot change through this call.
    QDate day = m_oDate;
    int src = 0;
    m_pPreview->GetPlaybackMgr()->GetPlaySrc(day, src);
    OnPlayRecord(TxtRc::StampOfShown(m_lChnId, chosen, RECORD_SRC_NONE), static_cast<RECORD_SRC_E>(src));
}

// Resumes when playback is paused. In other states it starts again from the time in the edit
// field.
void WallQueryRecord::OnClickPlay()
{
    const CPlayStatusBean status = m_pPreview->GetPlayStatus();
    if (status.bPlaying && status.bPaused)
        m_pPreview->GetPlaybackMgr()->PausePlay(false);
    else
        PlayChosenTime();
    RefreshStatus();
}

void WallQueryRecord::OnPlayWndRecord(int nPaneId)
{
    Q_UNUSED(nPaneId);
    PlayChosenTime();
}

void WallQueryRecord::OnClickPause()
{
    m_pPreview->GetPlaybackMgr()->PausePlay(true);
    RefreshStatus();
}

void WallQueryRecord::OnClickStop()
{
    // The buttons follow when RefreshStatus next runs, for which the preview's refresh_status
    // signal is connected.
    m_pPreview->StopPlay();
}

// Runs for user moves and also when SetSpeed shifts the slider. Position 7, for example, sends
// code 3.
void WallQueryRecord::OnSpeedPlay(int nPos)
{
    if (nPos < 0 || nPos > 11)
        return;
    const int code = kSpeedCodes[nPos];
    m_pSpeedLabel->setText(TxtRc::GetSpeedText(code) + QLatin1Char('x'));
    m_pPreview->GetPlaybackMgr()->SetPlaySpeed(code);
}

// A changed position also triggers OnSpeedPlay, which passes the speed to the playback manager. An
// unchanged one emits nothing, so the label is written here as well. A code the slider does not
// offer changes nothing.
void WallQueryRecord::SetSpeed(int nCode)
{
    const int pos = SpeedPosition(nCode);
    if (pos < 0)
        return;
    m_pSlider->setValue(pos);
    m_pSpeedLabel->setText(TxtRc::GetSpeedText(nCode) + QLatin1Char('x'));
}

// The two visibility conditions are exact opposites, so either pause or play is shown. Without
// playback the slider is locked and goes back to normal speed, so the next recording starts from
// there.
void WallQueryRecord::RefreshStatus()
{
    const CPlayStatusBean status = m_pPreview->GetPlayStatus();
    const bool playing = status.bPlaying != 0;
    m_pBtnPause->setVisible(playing && !status.bPaused);
    m_pBtnPlay->setVisible(!playing || status.bPaused);
    m_pBtnStop->setEnabled(playing);
    m_pSlider->setEnabled(playing);
    if (!playing)
        SetSpeed(kNormalSpeed);
}

void WallQueryRecord::OnSetPlayPos(N_TIME_T lTime, int nId)
{
    Q_UNUSED(nId);
    m_pTimeline->SetPlayTime(static_cast<int>(lTime));
}

// The timeline asks for the current position here, and positions from the manager arrive in
// OnSetPlayPos.
void WallQueryRecord::OnGetPlayTime()
{
    m_pPreview->GetPlaybackMgr()->GetPlayTime();
}

void WallQueryRecord::OnFinshRecPlay(RECORD_SRC_E enPlaySrc, int nPanelId)
{
    Q_UNUSED(nPanelId);
    m_pTimeline->SetPlaySrc(enPlaySrc);
}

// Clears the source in the timeline alone. m_nPlaySrc stays, because the caller still needs it
// after the preview has closed.
void WallQueryRecord::OnFinishClosePlayback()
{
    m_pTimeline->SetPlaySrc(RECORD_SRC_NONE);
}

// With an invalid source both outputs keep the values the caller gave them, so they should be
// initialized beforehand. The map is filled when OK is pressed.
void WallQueryRecord::GetRecordList(QMap<RECORD_SRC_E, RECORD_LIST>& mapRecord, int& nSrc)
{
    if (m_nPlaySrc == RECORD_SRC_NONE || m_nPlaySrc == 0xffff) {
        SYS_LOG_AT(LOG_LEVEL_FAILED, kQueryLogSource, __LINE__, QStringLiteral("Invalid record src[%1]").arg(m_nPlaySrc));
        return;
    }
    mapRecord = m_mapRecord;
    nSrc = m_nPlaySrc;
}

N_TIME_T WallQueryRecord::GetPlayTime() const
{
    return TxtRc::StampOfShown(m_lChnId, m_oPlayTime, RECORD_SRC_NONE);
}

// The last whole second of the day, converted for the channel like the start time.
N_TIME_T WallQueryRecord::GetDayEndTime() const
{
    return TxtRc::StampOfShown(m_lChnId, QDateTime(m_oDate, QTime(23, 59, 59)), RECORD_SRC_NONE);
}

void WallQueryRecord::on_btnOK_clicked()
{
    // The preview's cached records of the day, as the timeline shows them.
    m_pPreview->GetPlaybackMgr()->GetDateRecords(m_oDate, m_mapRecord, 0);
    // Falls back to the records the timeline holds when the manager delivers none.
    if (m_mapRecord.isEmpty())
        m_mapRecord = m_pTimeline->GetRecords();
    const QDateTime chosen = ChosenTime();
    m_oPlayTime = chosen;
    // Checks against the source played last. On refusal the dialog stays open for another choice.
    if (CheckPlayTime(m_nPlaySrc, chosen))
        accept();
}

void WallQueryRecord::on_btnCancel_clicked()
{
    reject();
}

// Accepting and rejecting both hide the dialog, so closing the preview here covers either way out.
void WallQueryRecord::hideEvent(QHideEvent* event)
{
    m_pPreview->OnClickClose();
    DialogEx::hideEvent(event);
}
