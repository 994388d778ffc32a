#include "playbacktimelineform.h"
#include "framework/pageparts.h"

#include "playbacktimelinedelegate.h"
#include "timelineview.h"
#include "timelineviewheader.h"

#include "core/svc.h"
#include "core/txt_rc.h"
#include "widgets/custom_calendar.h"

#include "CommonUtil.h"

#include <QtCore/QEvent>
#include <QtCore/QTimer>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QSlider>
#include <QtWidgets/QVBoxLayout>

#include <cmath>

namespace {

const char* const kDateFormat = "yyyy/MM/dd";
const RECORD_SRC_E kTimelineSources[4] = {RECORD_SRC_CENTER, RECORD_SRC_DEVICE, RECORD_SRC_BACKUP, RECORD_SRC_LOCAL};
const int kNoSingleSource = 65535;
const int kSmartType = 300;
const int kLocalRecordType = 2000;

int SourceSlot(int nSrc)
{
    for (int i = 0; i < 4; ++i)
        if (kTimelineSources[i] == nSrc)
            return i;
    return -1;
}

QFrame* MakeFrame(const char* szName, QWidget* parent)
{
    auto* f = new QFrame(parent);
    f->setObjectName(QLatin1String(szName));
    f->setFrameShape(QFrame::NoFrame);
    return f;
}

QPushButton* MakeButton(const char* szName, QWidget* parent)
{
    auto* b = new QPushButton(parent);
    b->setObjectName(QLatin1String(szName));
    // Reached by Tab; a click leaves the keyboard on the timeline.
    b->setFocusPolicy(Qt::TabFocus);
    return b;
}

} // namespace

PlayBackTimelineForm::PlayBackTimelineForm(QWidget* parent) : QWidget(parent)
{
    BuildLayout();
    m_pSyncTimer = new QTimer(this);
    m_bSyncMode = false;
    Reset();
    m_pTable->viewport()->update();
    m_oSyncTime = QDateTime();
    m_lChnId = -1;
    m_pSyncTimer->setInterval(kSyncIntervalMs);
    m_nSyncCounter = 0;
    m_bSyncRunning = false;
    m_ePlaySrc = RECORD_SRC_NONE;
    m_eSyncSrc = RECORD_SRC_NONE;

    // The date pop-up shows only when asked for.
    PageParts::Later([this] {
        m_pCalendar = new CustomCalendar(nullptr, true);
        m_pCalendar->hide();
        m_pCalendar->setFixedSize(239, 240);
        m_pCalendar->setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
        m_pCalendar->installEventFilter(this);
        m_pCalendar->SetMinYear(2001);
        m_pCalendar->SetMaxYear(2036);
        connect(m_pCalendar, &CustomCalendar::calendar_clicked, this, &PlayBackTimelineForm::OnEditDateChanged);
        connect(m_pCalendar, &CustomCalendar::currentpage_changed, this, &PlayBackTimelineForm::OnCalendarPageChanged);
    });

    m_pModel = new RecordResultModel(m_pTable, &m_mapRecords, &m_lChnId, &m_nPlayTime, &m_nClipBegin);
    m_pTable->setModel(m_pModel);
    m_pTable->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_pTable->GetDelegate()->SetLockRange(&m_nLockBegin, &m_nLockEnd);

    m_pZoomSlider->setMaximum(11);
    m_pZoomSlider->setValue(1);
    m_pBtnSearch->hide();
    UpdateSrcLabels(RECORD_SRC_NONE);

    connect(m_pTable, &TimelineView::play_record_view_change, this, &PlayBackTimelineForm::OnPlayRecordViewChange);
    connect(m_pTable, &TimelineView::play_record_view_hide, this, &PlayBackTimelineForm::OnPlayRecordViewHide);
    connect(m_pTable, &TimelineView::play_record_view_zoom, this, &PlayBackTimelineForm::OnPlayRecordViewZoom);
    connect(m_pTable, &TimelineView::playRecordView, this, &PlayBackTimelineForm::OnPlayRecord);
    connect(m_pTable, &TimelineView::time_line_change, this, &PlayBackTimelineForm::OnTimelineWheel);
    connect(m_pTable, &TimelineView::date_changed, this, &PlayBackTimelineForm::OnHeaderDateChanged);
    connect(m_pTable, &TimelineView::show_lock, this, &PlayBackTimelineForm::show_lock);
    connect(this, &PlayBackTimelineForm::dateChanged, this, &PlayBackTimelineForm::OnEditDateChanged);
    connect(m_pBtnLeft, &QPushButton::clicked, GetHeader(), &TimeLineViewHeader::onClickLeft);
    connect(m_pBtnRight, &QPushButton::clicked, GetHeader(), &TimeLineViewHeader::onClickRight);
    connect(this, &PlayBackTimelineForm::sig_strChnName, this, &PlayBackTimelineForm::OnSetChnName);
    connect(m_pBtnSearch, &QPushButton::clicked, this, &PlayBackTimelineForm::click_search);
    connect(m_pSyncTimer, &QTimer::timeout, this, &PlayBackTimelineForm::OnSyncTimeOut);
    m_pSyncTimer->start();

    m_pZoomSlider->hide();
    m_pDateArea->show();
    m_pBtnDate->show();
    m_pSmartPair[0]->hide();
    m_pSmartPair[1]->hide();
    GetHeader()->SetCrossDay(true);
    m_pTable->GetDelegate()->SetRecTags(&m_listTags);
    m_pTable->SetLockList(&m_listLocks);
}

PlayBackTimelineForm::~PlayBackTimelineForm()
{
    m_pSyncTimer->stop();
    delete m_pCalendar;
    m_pTable->setModel(nullptr);
    delete m_pModel;
}

void PlayBackTimelineForm::BuildLayout()
{
    setObjectName(QStringLiteral("PlayBackTimelineForm"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    QFrame* pane = MakeFrame("FramePlaybackTimeLine", this);
    outer->addWidget(pane);
    auto* vbox = new QVBoxLayout(pane);
    vbox->setContentsMargins(0, 0, 0, 0);
    vbox->setSpacing(0);

    m_pTitle = MakeFrame("oTitle", pane);
    auto* title = new QHBoxLayout(m_pTitle);
    title->setSpacing(5);
    title->setContentsMargins(0, 0, 25, 0);
    title->addStretch();
    m_pTitleLabel = new QLabel(m_pTitle);
    m_pTitleLabel->setObjectName(QStringLiteral("LabelPlayBacktimeTop"));
    m_pTitleLabel->setFixedHeight(24);
    m_pTitleLabel->setTextFormat(Qt::PlainText);
    title->addWidget(m_pTitleLabel);
    m_pZoomSlider = new QSlider(Qt::Vertical, m_pTitle);
    m_pZoomSlider->setObjectName(QStringLiteral("playBackVerSlider"));
    m_pZoomSlider->setFixedSize(25, 14);
    m_pZoomSlider->setPageStep(1);
    m_pZoomSlider->setRange(0, 11);
    title->addWidget(m_pZoomSlider);
    QPushButton* zoomIn = MakeButton("TimelineZoomin", m_pTitle);
    QPushButton* zoomOut = MakeButton("TimelineZoomout", m_pTitle);
    zoomIn->setFixedSize(18, 16);
    zoomOut->setFixedSize(18, 16);
    zoomIn->setToolTip(tr("Zoom In"));
    zoomOut->setToolTip(tr("Zoom Out"));
    title->addWidget(zoomIn);
    title->addWidget(zoomOut);
    vbox->addWidget(m_pTitle);
    connect(zoomIn, &QPushButton::clicked, this, &PlayBackTimelineForm::on_pushButton_zoomin_clicked);
    connect(zoomOut, &QPushButton::clicked, this, &PlayBackTimelineForm::on_pushButton_zoomout_clicked);
    connect(m_pZoomSlider, &QSlider::valueChanged, this, &PlayBackTimelineForm::on_verticalSlider_valueChanged);

    auto* line = new QHBoxLayout();
    line->setSpacing(0);
    line->setContentsMargins(0, 0, 25, 0);
    m_pBtnSearch = MakeButton("WallCalendar", pane);
    m_pBtnSearch->setToolTip(tr("Search"));
    line->addWidget(m_pBtnSearch);
    auto* labels = new QVBoxLayout();
    labels->setContentsMargins(10, 0, 6, 0);
    labels->setSpacing(0);
    auto* tab = new QLabel(pane);
    tab->setObjectName(QStringLiteral("label_tab"));
    tab->setFixedHeight(21);
    labels->addWidget(tab);
    const char* const names[4] = {"label_center", "label_device", "label_backup", "label_local"};
    const QString texts[4] = {tr("Center"), tr("Device"), tr("Backup"), tr("Local")};
    for (int i = 0; i < 4; ++i) {
        m_pSrcLabels[i] = new QLabel(texts[i], pane);
        m_pSrcLabels[i]->setObjectName(QLatin1String(names[i]));
        m_pSrcLabels[i]->setMinimumHeight(26);
        m_pSrcLabels[i]->setFixedHeight(26);
        m_pSrcLabels[i]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        labels->addWidget(m_pSrcLabels[i]);
    }
    labels->addStretch();
    line->addLayout(labels);
    m_pBtnLeft = MakeButton("TimelineLeft", pane);
    m_pBtnLeft->setFixedWidth(18);
    line->addWidget(m_pBtnLeft);
    m_pTable = new TimelineView(pane);
    m_pTable->setObjectName(QStringLiteral("tableView"));
    m_pTable->setFrameShape(QFrame::NoFrame);
    m_pTable->setAutoScroll(false);
    m_pTable->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pTable->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pTable->verticalScrollBar()->setObjectName(QStringLiteral("TimelineScrollbarVertical"));
    line->addWidget(m_pTable, 1);
    m_pBtnRight = MakeButton("TimelineRight", pane);
    m_pBtnRight->setFixedWidth(18);
    // Arrows only: the tips name them, for a screen reader too.
    m_pBtnLeft->setToolTip(tr("Earlier"));
    m_pBtnRight->setToolTip(tr("Later"));
    m_pTable->setAccessibleName(tr("Timeline"));
    line->addWidget(m_pBtnRight);
    vbox->addLayout(line);

    m_pPanel = MakeFrame("PanelBackgroud3", pane);
    m_pPanel->setMinimumHeight(40);
    auto* bottom = new QHBoxLayout(m_pPanel);
    bottom->setContentsMargins(0, 0, 25, 0);
    m_pDateArea = MakeFrame("FramePlaybacktimeBtnLeft", m_pPanel);
    auto* dateBox = new QHBoxLayout(m_pDateArea);
    dateBox->setContentsMargins(0, 0, 0, 0);
    QFrame* leftIn = MakeFrame("FramePlaybacktimeLeftin", m_pDateArea);
    leftIn->setFixedWidth(16);
    dateBox->addWidget(leftIn);
    m_pBtnDate = MakeButton("btndateEdit", m_pDateArea);
    m_pBtnDate->setMinimumSize(115, 23);
    m_pBtnDate->setMaximumWidth(115);
    m_pBtnDate->setIcon(QIcon(QStringLiteral(":/picblack/button/calendar_show_normal.png")));
    m_pBtnDate->setIconSize(QSize(24, 24));
    dateBox->addWidget(m_pBtnDate);
    bottom->addWidget(m_pDateArea);
    connect(m_pBtnDate, &QPushButton::clicked, this, &PlayBackTimelineForm::on_btndateEdit_clicked);

    QFrame* right = MakeFrame("FramePlaybacktimeBtnRight", m_pPanel);
    auto* rightBox = new QHBoxLayout(right);
    rightBox->setContentsMargins(0, 0, 0, 0);
    QFrame* rightIn = MakeFrame("FramePlaybacktimeRighttin", right);
    rightIn->setFixedHeight(23);
    rightBox->addWidget(rightIn);
    auto* legend = new QHBoxLayout(rightIn);
    legend->setContentsMargins(0, 0, 25, 0);
    legend->setSpacing(18);
    legend->addStretch();
    const char* const swatches[4] = {"PlaybacktimeNormal", "PlaybacktimeEvent", "PlaybacktimeVCA", "PlaybacktimeSmart"};
    const QString legendTexts[4] = {tr("Normal"), tr("Event"), tr("VCA"), tr("Smart")};
    for (int i = 0; i < 4; ++i) {
        auto* pair = new QWidget(rightIn);
        auto* pairBox = new QHBoxLayout(pair);
        pairBox->setContentsMargins(0, 0, 0, 0);
        pairBox->setSpacing(3);
        auto* swatch = new QFrame(pair);
        swatch->setObjectName(QLatin1String(swatches[i]));
        swatch->setFixedSize(12, 12);
        auto* text = new QLabel(legendTexts[i], pair);
        text->setObjectName(QStringLiteral("PlaybacktimeTextLabel"));
        text->setStyleSheet(QStringLiteral("color: rgb(138, 138, 138);"));
        pairBox->addWidget(swatch);
        pairBox->addWidget(text);
        legend->addWidget(pair);
        m_pLegend[i] = pair;
    }
    m_pSmartPair[0] = m_pLegend[3];
    m_pSmartPair[1] = m_pLegend[3];
    bottom->addWidget(right, 1);
    vbox->addWidget(m_pPanel);
}

TimeLineViewHeader* PlayBackTimelineForm::GetHeader() const
{
    return m_pTable->GetHeader();
}

QLabel* PlayBackTimelineForm::GetSourceLabel(RECORD_SRC_E eSrc) const
{
    const int slot = SourceSlot(eSrc);
    return slot < 0 ? nullptr : m_pSrcLabels[slot];
}

QString PlayBackTimelineForm::GetTitleText() const
{
    return m_pTitleLabel->text();
}

void PlayBackTimelineForm::RefreshModel()
{
    m_pModel->RefreshAll();
    m_pTable->viewport()->update();
}

void PlayBackTimelineForm::Reset()
{
    m_bSyncMode = false;
    m_bSyncRunning = false;
    m_lChnId = -1;
    m_eSyncSpeed = PLAYBACK_SPEED_1;
    m_nSyncCounter = 0;
    m_nPlayTime = -1;
    m_nClipBegin = -1;
    m_nLockBegin = -1;
    m_nLockEnd = -1;
    GetHeader()->SetPlayPos(-1);
    // A whole day, as at the first showing: the zoom of the last search
    // (or of the last user) does not stay.
    m_pZoomSlider->setValue(1);
    GetHeader()->SetZoomLevel(11 - 1);
    const QDate today = QDate::currentDate();
    m_pBtnDate->setText(today.toString(QLatin1String(kDateFormat)));
    GetHeader()->SetTimeBase(-1, today, true, kNoSingleSource);
    m_mapRecords.clear();
    if (m_pModel)
        RefreshModel();
}

void PlayBackTimelineForm::SetPlaybackType(int nType)
{
    ShowSources({nType == kLocalRecordType ? RECORD_SRC_LOCAL : RECORD_SRC_DEVICE});
    const bool smart = nType == kSmartType;
    m_pDateArea->setVisible(!smart);
    m_pBtnDate->setVisible(!smart);
    m_pSmartPair[0]->setVisible(smart);
    GetHeader()->SetCrossDay(!smart);
}

void PlayBackTimelineForm::ShowSources(const QList<RECORD_SRC_E>& listSrc)
{
    for (int i = 0; i < 4; ++i) {
        const bool shown = listSrc.contains(kTimelineSources[i]);
        m_pSrcLabels[i]->setVisible(shown);
        m_pTable->setRowHidden(i, !shown);
    }
    const int n = listSrc.size();
    m_pTable->setFixedHeight(n == 1 ? 48 : n == 2 ? 74
                                                  : 100);
}

void PlayBackTimelineForm::SetRecordResult(CHN_ID lChn, const QDate& oDate, QMap<RECORD_SRC_E, RECORD_LIST>& mapRecords,
                                           int nRecordType, int nClipBegin)
{
    m_lChnId = lChn;
    m_nClipBegin = nClipBegin;
    if (!m_bSyncMode) {
        m_nPlayTime = -1;
        GetHeader()->SetPlayPos(-1);
    }
    if (&mapRecords != &m_mapRecords)
        m_mapRecords = mapRecords;
    RefreshModel();
    m_pTable->GetDelegate()->SetRecordType(nRecordType);
    UpdateChnName(lChn);
    if (oDate.toString(QLatin1String(kDateFormat)) != m_pBtnDate->text())
        emit dateChanged(oDate);
    const int src = m_mapRecords.size() == 1 ? static_cast<int>(m_mapRecords.firstKey()) : kNoSingleSource;
    GetHeader()->SetTimeBase(lChn, oDate, false, src);
}

void PlayBackTimelineForm::UpdateChnName(CHN_ID lChn)
{
    QString name;
    CServiceManager* svc = Svc();
    if (lChn > 0 && svc) {
        CChannelBean chn;
        if (svc->GetChnInfo(lChn, chn) == 0)
            name = QString::fromStdString(chn.strChnName);
    }
    emit sig_strChnName(name);
}

void PlayBackTimelineForm::SetTagResult(CHN_ID lChn, const QDate&, RECORDTAG_LIST& listTags)
{
    m_lChnId = lChn;
    if (!m_bSyncMode) {
        m_nPlayTime = -1;
        GetHeader()->SetPlayPos(-1);
    }
    if (&listTags != &m_listTags)
        m_listTags = listTags;
    RefreshModel();
}

void PlayBackTimelineForm::SetLockResult(CHN_ID lChn, const QDate&, RECORDLOCK_LIST& listLocks)
{
    m_lChnId = lChn;
    if (&listLocks != &m_listLocks)
        m_listLocks = listLocks;
    RefreshModel();
}

void PlayBackTimelineForm::ClearResult()
{
    m_mapRecords.clear();
    m_listTags.clear();
    m_listLocks.clear();
    SetPlaySrc(RECORD_SRC_NONE);
    RefreshModel();
}

void PlayBackTimelineForm::SetPlaySrc(RECORD_SRC_E eSrc)
{
    m_ePlaySrc = m_bSyncMode ? m_eSyncSrc : eSrc;
    m_pTable->GetDelegate()->SetPlaySrc(m_ePlaySrc);
    m_pTable->viewport()->update();
    UpdateSrcLabels(m_ePlaySrc);
}

void PlayBackTimelineForm::UpdateSrcLabels(int nSrc)
{
    const int slot = SourceSlot(nSrc);
    for (int i = 0; i < 4; ++i)
        m_pSrcLabels[i]->setStyleSheet(i == slot ? QStringLiteral("QLabel{color:#FFFFFF;}") : QStringLiteral("QLabel{color:#999999;}"));
}

void PlayBackTimelineForm::SetPlayTime(int nTime)
{
    if (m_bSyncMode)
        return;
    m_nPlayTime = nTime;
    GetHeader()->SetPlayPos(nTime);
    m_pTable->viewport()->update();
    update();
}

void PlayBackTimelineForm::GetPlayPos(int& nOut) const
{
    nOut = GetHeader()->GetPlayPos();
}

int PlayBackTimelineForm::GetBeginTime() const
{
    return GetHeader()->GetBeginTime();
}

QDate PlayBackTimelineForm::GetDate() const
{
    return GetHeader()->GetDate();
}

void PlayBackTimelineForm::SetDate(const QDate& oDate)
{
    GetHeader()->SetTimeBase(m_lChnId, oDate, true, kNoSingleSource);
    m_pZoomSlider->setValue(1);
    m_pBtnDate->setText(oDate.toString(QLatin1String(kDateFormat)));
}

void PlayBackTimelineForm::SetCrossDay(bool bCrossDay)
{
    GetHeader()->SetCrossDay(bCrossDay);
}

void PlayBackTimelineForm::ShowPanel(bool bShow)
{
    m_pPanel->setVisible(bShow);
}

void PlayBackTimelineForm::ShowTitle(bool bShow)
{
    m_pTitle->setVisible(bShow);
}

void PlayBackTimelineForm::ShowSearchButton(bool bShow)
{
    m_pBtnSearch->setVisible(bShow);
}

void PlayBackTimelineForm::ShowLegend()
{
    for (int i = 0; i < 3; ++i)
        m_pLegend[i]->show();
}

void PlayBackTimelineForm::SetSyncPause(bool bPause)
{
    m_bSyncRunning = !bPause;
    if (!bPause && !m_oSyncTime.isValid())
        m_oSyncTime = TxtRc::SwitchTimeToLocal(m_lChnId, GetBeginTime(), RECORD_SRC_NONE);
}

void PlayBackTimelineForm::SetSyncSrc(RECORD_SRC_E eSrc)
{
    m_eSyncSrc = eSrc;
    if (m_bSyncMode)
        SetPlaySrc(eSrc);
}

void PlayBackTimelineForm::StartSyncClock(const QDateTime& oTime, RECORD_SRC_E eSrc)
{
    m_bSyncRunning = true;
    m_eSyncSrc = eSrc;
    m_oSyncTime = oTime;
    m_nSyncCounter = 1;
    SetPlaySrc(eSrc);
}

void PlayBackTimelineForm::SyncNow()
{
    if (!m_bSyncMode || !m_bSyncRunning || !m_oSyncTime.isValid())
        return;
    const double m = CCommonUtil::GetPlaybackSpeedMagnification(m_eSyncSpeed);
    m_nSyncCounter = 1;
    emit sync_play_time(m_eSyncSrc, m_oSyncTime, static_cast<N_TIME_T>(std::trunc(std::fabs(m * 5))));
}

void PlayBackTimelineForm::OnPlayRecord(N_TIME_T lTime, RECORD_SRC_E eSrc)
{
    if (!m_bSyncMode) {
        emit playRecord(lTime, eSrc);
        return;
    }
    StartSyncClock(TxtRc::SwitchTimeToLocal(m_lChnId, lTime, RECORD_SRC_NONE), eSrc);
    emit playSyncRecord(m_oSyncTime, eSrc);
}

void PlayBackTimelineForm::OnSyncTimeOut()
{
    if (!m_bSyncMode) {
        emit get_play_time();
        return;
    }
    if (m_bSyncRunning && m_oSyncTime.isValid()) {
        const double m = CCommonUtil::GetPlaybackSpeedMagnification(m_eSyncSpeed);
        m_oSyncTime = m_oSyncTime.addMSecs(static_cast<qint64>(std::trunc(m * 1000)));
        if (m_nSyncCounter % 5 == 0) {
            m_nSyncCounter = 1;
            emit sync_play_time(m_eSyncSrc, m_oSyncTime, static_cast<N_TIME_T>(std::trunc(std::fabs(m * 5))));
        } else {
            ++m_nSyncCounter;
        }
    }
    if (m_oSyncTime.isValid()) {
        m_nPlayTime = TxtRc::SwitchTimeToDev(m_lChnId, m_oSyncTime, RECORD_SRC_NONE);
        GetHeader()->SetPlayPos(m_nPlayTime);
        m_pTable->viewport()->update();
    }
}

void PlayBackTimelineForm::OnHeaderDateChanged(QDate oDate)
{
    m_pBtnDate->setText(oDate.toString(QLatin1String(kDateFormat)));
    emit date_changed(oDate);
}

void PlayBackTimelineForm::OnEditDateChanged(QDate oDate)
{
    SetDate(oDate);
    if (m_pCalendar)
        m_pCalendar->hide();
    emit date_changed(oDate);
}

void PlayBackTimelineForm::OnCalendarPageChanged(int nYear, int nMonth)
{
    emit pop_calendar_daliyrec(QDate(nYear, nMonth, 1));
}

void PlayBackTimelineForm::OnSetChnName(QString strName)
{
    m_pTitleLabel->setText(strName);
}

void PlayBackTimelineForm::on_btndateEdit_clicked()
{
    if (m_pCalendar->isVisible()) {
        m_pCalendar->hide();
        return;
    }
    const QDate date = QDate::fromString(m_pBtnDate->text(), QLatin1String(kDateFormat));
    m_pCalendar->ShowDateTime(QDateTime(date, QTime(0, 0, 0)));
    const QPoint at = m_pBtnDate->parentWidget()->mapToGlobal(m_pBtnDate->pos());
    m_pCalendar->move(at.x() - 20, at.y() - m_pCalendar->height());
    m_pCalendar->show();
    m_pCalendar->raise();
    emit pop_calendar_daliyrec(date);
}

void PlayBackTimelineForm::SetLockBegin(N_TIME_T lTime)
{
    m_nLockBegin = lTime;
    m_nLockEnd = -1;
    m_pTable->viewport()->update();
}

void PlayBackTimelineForm::SetClipBegin(N_TIME_T lTime)
{
    m_nClipBegin = lTime;
    m_pTable->viewport()->update();
}

void PlayBackTimelineForm::OnShowLock(CPlaybackLockInfo* pInfo)
{
    if (m_nLockBegin > 0 && m_nLockEnd <= 0)
        return;
    m_nLockBegin = pInfo ? pInfo->nBeginTime : -1;
    m_nLockEnd = pInfo ? pInfo->nEndTime : -1;
    m_pTable->viewport()->update();
}

void PlayBackTimelineForm::OnDelLock(CPlaybackLockInfo& oInfo)
{
    for (auto it = m_listLocks.begin(); it != m_listLocks.end(); ++it) {
        if (it->strLockId == oInfo.strLockId) {
            m_listLocks.erase(it);
            break;
        }
    }
    if (m_nLockBegin > 0 && m_nLockEnd <= 0)
        return;
    m_nLockBegin = -1;
    m_nLockEnd = -1;
    m_pTable->viewport()->update();
}

void PlayBackTimelineForm::on_pushButton_zoomin_clicked()
{
    m_pZoomSlider->setValue(m_pZoomSlider->value() + 1);
}

void PlayBackTimelineForm::on_pushButton_zoomout_clicked()
{
    m_pZoomSlider->setValue(m_pZoomSlider->value() - 1);
}

void PlayBackTimelineForm::on_verticalSlider_valueChanged(int value)
{
    GetHeader()->SetZoomLevel(11 - value);
}

void PlayBackTimelineForm::OnTimelineWheel(bool bUp)
{
    if (bUp)
        on_pushButton_zoomin_clicked();
    else
        on_pushButton_zoomout_clicked();
}

void PlayBackTimelineForm::OnPlayRecordViewChange(QPoint pos)
{
    emit sig_bar_zoom_preview(pos);
}

void PlayBackTimelineForm::OnPlayRecordViewHide()
{
    emit sig_bar_zoom_preview_hide();
}

void PlayBackTimelineForm::OnPlayRecordViewZoom(N_TIME_T lTime, RECORD_SRC_E eSrc)
{
    emit play_record_zoom_preview(lTime, eSrc);
}

bool PlayBackTimelineForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pCalendar && event->type() == QEvent::WindowDeactivate) {
        m_pCalendar->hide();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
