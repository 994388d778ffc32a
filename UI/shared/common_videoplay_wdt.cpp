/*
 * Shows one recorded clip with a title strip, a video window and a row of playback buttons.
 * SetRecord only stores the clip; the Play handler later hands it to the window's playback
 * manager, or resumes when bPaused is set. ResetCtrls reads the channel of the stored clip to
 * decide on downloading, so it belongs after SetRecord. For full screen the button merely emits a
 * signal; SetFullScreen then records the state that eventFilter uses to swap the button row with a
 * thin strip.
 */
#include "shared/common_videoplay_wdt.h"

#include "core/svc.h"
#include "shared/recordcut.h"
#include "widgets/videoctrlpanelbtn.h"
#include "shared/playbackplayctrl.h"
#include "video/video_play.h"
#include "video/video_playbackmgr.h"

#include <QtCore/QEvent>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QVBoxLayout>

namespace {

const int kEventMargin = 5; // seconds before and after the event

// The controls of the row, in their order: form name, object name, tip,
// checkable.
struct AlarmVideoBtn
{
    // Key that makeBtn in BuildForm searches by.
    const char* szForm;
    // Object name the button ends up with, which is what the style sheet matches.
    const char* szName;
    const char* szTip;
    bool bCheckable;
};

// The order must match the buttons array in the constructor, which pairs the two by index. The
// tips are only marked for translation here; tr() translates them in the constructor, so the
// context string has to stay the class name.
const AlarmVideoBtn kAlarmVideoBtns[] = {
    {"btnPrevFrame", "btnStepBack", QT_TRANSLATE_NOOP("CommonVideoPlayWdt", "Rewind by Frame"), true},
    {"btnPlay", "btnPlayPanel", QT_TRANSLATE_NOOP("CommonVideoPlayWdt", "Play"), true},
    {"btnPause", "btnPause", QT_TRANSLATE_NOOP("CommonVideoPlayWdt", "Pause"), false},
    {"btnStop", "btnStopPanel", QT_TRANSLATE_NOOP("CommonVideoPlayWdt", "Stop"), true},
    {"btnNextFrame", "btnStepForward", QT_TRANSLATE_NOOP("CommonVideoPlayWdt", "Forward by Frame"), true},
    {"btnBackDownload", "btnDownload", QT_TRANSLATE_NOOP("CommonVideoPlayWdt", "Download"), true},
    {"btnBackFullScreen", "btnFullScreen", QT_TRANSLATE_NOOP("CommonVideoPlayWdt", "Full Screen"), true},
};

} // namespace

// BuildForm has to run first, since everything after it uses the widgets it creates, some of them
// looked up by the object names given there.
CommonVideoPlayWdt::CommonVideoPlayWdt(QWidget* parent) : QWidget(parent)
{
    BuildForm();
    pLabelSpeed->clear();
    pVideo = new VideoPlay(false, 0, -1, pVideoHost, 3, static_cast<TAB_PAGE_E>(26));
    pVideo->setStyleSheet(QStringLiteral("QFrame{border:none;}"));
    // The row is found by the name BuildForm gave it; renaming it in one place only would make
    // this a null pointer call.
    pVideoHost->findChild<QHBoxLayout*>(QStringLiteral("videoPlay_horizontalLayout"))->addWidget(pVideo);
    // Both frames are watched because eventFilter needs the Leave of one and the Enter of the
    // other.
    pCtrlFrame->installEventFilter(this);
    pBlankFrame->installEventFilter(this);
    pCtrlFrame->show();
    pBlankFrame->hide();

    pTitleFrame->setObjectName(QStringLiteral("BehPicLabelFrame"));
    pTitleFrame->setFrameShape(QFrame::NoFrame);
    // The lookup uses the form name and replaces it, so "labelback" finds nothing from here on.
    findChild<QLabel*>(QStringLiteral("labelback"))->setObjectName(QStringLiteral("BehPicLabel"));
    pCtrlFrame->setObjectName(QStringLiteral("BehCtrlBackgroud"));
    pLabelSpeed->setObjectName(QStringLiteral("LabelSpeed"));
    QPushButton* const buttons[] = {btnPrevFrame, btnPlay, btnPause, btnStop, btnNextFrame, btnDownload, btnFullScreen};
    // Index i picks the button and its table entry: i = 5 gives btnDownload the "Download" tip.
    // The bound 7 has to follow both arrays.
    for (int i = 0; i < 7; ++i) {
        buttons[i]->setCheckable(kAlarmVideoBtns[i].bCheckable);
        buttons[i]->setChecked(false);
        buttons[i]->setToolTip(tr(kAlarmVideoBtns[i].szTip));
    }

    connect(btnPrevFrame, &QPushButton::clicked, this, &CommonVideoPlayWdt::OnBtnPrevFrameClicked);
    connect(btnPlay, &QPushButton::clicked, this, &CommonVideoPlayWdt::OnBtnPlayClicked);
    // A play request from the window itself takes the same path as the button, so it also resumes
    // a paused clip.
    connect(pVideo, &VideoPlay::play_record, this, &CommonVideoPlayWdt::OnBtnPlayClicked);
    connect(pVideo, &VideoPlay::playback_ended, this, &CommonVideoPlayWdt::OnPlaybackEnded);
    connect(btnPause, &QPushButton::clicked, this, &CommonVideoPlayWdt::OnBtnPauseClicked);
    connect(btnStop, &QPushButton::clicked, this, &CommonVideoPlayWdt::OnBtnStopClicked);
    connect(btnNextFrame, &QPushButton::clicked, this, &CommonVideoPlayWdt::OnBtnNextFrameClicked);
    connect(btnDownload, &QPushButton::clicked, this, &CommonVideoPlayWdt::OnBtnBackDownloadClicked);
    connect(btnFullScreen, &QPushButton::clicked, this, &CommonVideoPlayWdt::OnBtnBackFullScreenClicked);
}

CommonVideoPlayWdt::~CommonVideoPlayWdt()
{
    // The window's worker stops with it, before the form goes.
    delete pVideo;
    // Deleting a child widget takes it out of its parent, so the base destructor does not delete
    // it again.
    pVideo = nullptr;
}

void CommonVideoPlayWdt::BuildForm()
{
    setObjectName(QStringLiteral("CommonVideoPlayWdt"));
    setWindowTitle(QStringLiteral("CommonVideoPlayWdt"));
    resize(396, 350);
    auto* box = new QVBoxLayout(this);
    box->setSpacing(1);
    box->setContentsMargins(0, 0, 0, 0);

    pTitleFrame = new QFrame(this);
    pTitleFrame->setObjectName(QStringLiteral("frameback"));
    pTitleFrame->setFixedHeight(30);
    auto* titleRow = new QHBoxLayout(pTitleFrame);
    titleRow->setSpacing(0);
    titleRow->setContentsMargins(10, 0, 269, 0);
    auto* title = new QLabel(tr("Alarm Video"), pTitleFrame);
    title->setObjectName(QStringLiteral("labelback"));
    title->setMinimumSize(100, 12);
    titleRow->addWidget(title);
    box->addWidget(pTitleFrame, 1);

    pVideoHost = new QWidget(this);
    pVideoHost->setObjectName(QStringLiteral("oVideoPlay"));
    auto* videoBox = new QVBoxLayout(pVideoHost);
    videoBox->setSpacing(0);
    videoBox->setContentsMargins(0, 0, 0, 0);
    auto* videoRow = new QHBoxLayout;
    videoRow->setObjectName(QStringLiteral("videoPlay_horizontalLayout"));
    videoBox->addLayout(videoRow, 1);
    pBlankFrame = new QFrame(pVideoHost);
    pBlankFrame->setObjectName(QStringLiteral("blankframe"));
    pBlankFrame->setFrameShape(QFrame::NoFrame);
    pBlankFrame->setMinimumHeight(5);
    // Added without stretch below the video row, so while visible it takes little more than its
    // minimum height.
    videoBox->addWidget(pBlankFrame);
    box->addWidget(pVideoHost, 6);

    pCtrlFrame = new QFrame(this);
    pCtrlFrame->setObjectName(QStringLiteral("frameVideoCtrl"));
    pCtrlFrame->setMaximumHeight(44);
    auto* row = new QHBoxLayout(pCtrlFrame);
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    // The buttons get their styled names before anything polishes them: the
    // style sheet does not look at a name changed afterwards.
    auto makeBtn = [this, row](const char* szForm) {
        auto* btn = new VideoCtrlPanelBtn(pCtrlFrame);
        // A form name missing from the table stays as the object name. "btnPlay" becomes
        // "btnPlayPanel", while "btnPause" maps to itself.
        const char* szName = szForm;
        for (const AlarmVideoBtn& def : kAlarmVideoBtns)
            if (qstrcmp(def.szForm, szForm) == 0)
                szName = def.szName;
        btn->setObjectName(QLatin1String(szName));
        btn->setFixedSize(24, 24);
        btn->setIconSize(QSize(16, 16));
        row->addWidget(btn);
        return btn;
    };
    btnPrevFrame = makeBtn("btnPrevFrame");
    btnPlay = makeBtn("btnPlay");
    btnPause = makeBtn("btnPause");
    btnStop = makeBtn("btnStop");
    btnNextFrame = makeBtn("btnNextFrame");
    pLabelSpeed = new QLabel(QStringLiteral("1x"), pCtrlFrame);
    pLabelSpeed->setObjectName(QStringLiteral("label_speed"));
    pLabelSpeed->setMinimumSize(13, 9);
    row->addWidget(pLabelSpeed);
    // The expanding spacer pushes the download and full screen buttons to the right edge.
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    btnDownload = makeBtn("btnBackDownload");
    btnFullScreen = makeBtn("btnBackFullScreen");
    box->addWidget(pCtrlFrame, 1);
}

// Builds a clip around an event: an event time of 1000 gives 995 to 1005.
CRecordBean CommonVideoPlayWdt::EventRecord(CHN_ID lChnId, N_TIME_T nEventTime, int nRecordSrc, int nRecordType)
{
    CRecordBean record;
    record.lChnId = lChnId;
    record.nBeginTime = nEventTime - kEventMargin;
    record.nEndTime = nEventTime + kEventMargin;
    record.nRecordSrc = nRecordSrc;
    record.nRecordType = nRecordType;
    return record;
}

// Neither starts playing nor touches the buttons. If bPaused is still set from an earlier clip,
// the next Play resumes instead of starting this one; SetPaused(false) or a stop clears it.
void CommonVideoPlayWdt::SetRecord(const CRecordBean& oRecordIn)
{
    oRecord = oRecordIn;
}

void CommonVideoPlayWdt::SetSearchResult(CHN_ID lChnId, int nResult, QDate oDate, const QMap<RECORD_SRC_E, RECORD_LIST>& mapResult)
{
    pVideo->GetPlaybackMgr()->OnFinishRecSearch(lChnId, nResult, oDate, mapResult);
}

// Puts the row in its resting state, with Stop disabled but checked. Pause is hidden without
// showing Play, so if Play was hidden neither is visible until ShowPlay runs; bPaused is kept.
void CommonVideoPlayWdt::ResetCtrls(bool bEnable)
{
    for (QPushButton* btn : {btnPrevFrame, btnPlay, btnNextFrame})
        btn->setEnabled(bEnable);
    btnStop->setEnabled(false);
    btnPause->hide();
    // Before a clip is chosen there is no channel to ask about.
    CChannelBean oChn;
    if (CServiceManager* pSvc = Svc(); pSvc && oRecord.lChnId != 0)
        ShowSvcFailure(pSvc->GetChnInfo(oRecord.lChnId, oChn));
    // Needs both the caller's consent and the channel's download capability bit.
    const bool bDownload = bEnable && (oChn.nCapSet & PB_CHN_CAP_DOWNLOAD) != 0;
    if (btnDownload->isEnabled() != bDownload)
        btnDownload->setEnabled(bDownload);
    btnFullScreen->setEnabled(bEnable);
    btnPlay->setChecked(false);
    btnStop->setChecked(true);
}

// Sets only this widget's view of the state; the playback manager is not told. Play is shown
// either way, and the flag decides whether it resumes or starts the clip.
void CommonVideoPlayWdt::SetPaused(bool bPausedIn)
{
    bPaused = bPausedIn;
    ShowPlay(true);
}

void CommonVideoPlayWdt::ShowPlay(bool bPlayShown)
{
    btnPlay->setVisible(bPlayShown);
    btnPause->setVisible(!bPlayShown);
}

void CommonVideoPlayWdt::SetDownloadTimeEditable(bool bEditable)
{
    bDownloadTimeEditable = bEditable;
}

// Lasts until the next ResetCtrls, which works the state out again.
void CommonVideoPlayWdt::DisableDownload()
{
    btnDownload->setEnabled(false);
}

// Goes straight to the window, leaving bPaused and the buttons as they are, unlike
// OnBtnStopClicked.
void CommonVideoPlayWdt::ClosePlay()
{
    pVideo->OnClickClose();
}

void CommonVideoPlayWdt::SetFullScreen(bool bFull)
{
    bFullScreen = bFull;
    // A click toggles the checkable button by itself, so it is set here to agree with the actual
    // mode.
    btnFullScreen->setChecked(bFull);
    btnFullScreen->setToolTip(bFull ? tr("Exit Full Screen") : tr("Full Screen"));
}

// The strip is shown exactly when the frames are hidden, which leaves something for the pointer to
// enter in full screen.
void CommonVideoPlayWdt::SetFramesHidden(bool bHide)
{
    pTitleFrame->setHidden(bHide);
    pCtrlFrame->setHidden(bHide);
    pBlankFrame->setHidden(!bHide);
}

int CommonVideoPlayWdt::GetCtrlHeight() const
{
    return pCtrlFrame->height();
}

Qt::WindowFlags CommonVideoPlayWdt::GetCtrlWindowFlags() const
{
    return pCtrlFrame->windowFlags();
}

void CommonVideoPlayWdt::SetCtrlWindowFlags(Qt::WindowFlags flags)
{
    // Qt hides a widget when its window flags are changed this way, so the caller has to show the
    // row again.
    pCtrlFrame->setWindowFlags(flags);
}

void CommonVideoPlayWdt::SetCtrlGeometry(int x, int y, int nWidth, int nHeight)
{
    pCtrlFrame->setGeometry(x, y, nWidth, nHeight);
}

void CommonVideoPlayWdt::OnBtnPlayClicked()
{
    ShowPlay(false);
    btnStop->setEnabled(true);
    btnStop->setChecked(false);
    // Clearing the flag on resume makes a later Play, once the clip has ended, start it from
    // oRecord.
    if (bPaused) {
        bPaused = false;
        pVideo->GetPlaybackMgr()->PausePlay(false);
    } else {
        pVideo->GetPlaybackMgr()->PlayRecordByFile(oRecord);
    }
}

void CommonVideoPlayWdt::OnBtnPauseClicked()
{
    bPaused = true;
    btnPlay->setChecked(false);
    ShowPlay(true);
    pVideo->GetPlaybackMgr()->PausePlay(true);
}

void CommonVideoPlayWdt::OnBtnStopClicked()
{
    // Without this the next Play would try to resume a clip that has been stopped.
    bPaused = false;
    btnPlay->setChecked(false);
    ShowPlay(true);
    btnStop->setEnabled(false);
    pVideo->StopPlay();
}

// At its end the clip is no longer playing: a Pause would pause nothing and
// a resume would resume nothing, so Play starts the clip again.
void CommonVideoPlayWdt::OnPlaybackEnded()
{
    bPaused = false;
    // A bar reset to show neither button stays so.
    if (btnPause->isHidden())
        return;
    // Reached only while Pause was showing. isHidden looks at the button's own state, so the test
    // above also works when the whole form is off screen.
    btnPlay->setChecked(false);
    ShowPlay(true);
}

void CommonVideoPlayWdt::OnBtnPrevFrameClicked()
{
    btnStop->setChecked(false);
    // Pause gives way to Play on a step; if Play is already showing, the pair is left alone.
    if (btnPlay->isHidden())
        ShowPlay(true);
    btnPlay->setChecked(false);
    pVideo->StepBack();
}

// Same button handling as the backward step.
void CommonVideoPlayWdt::OnBtnNextFrameClicked()
{
    btnStop->setChecked(false);
    if (btnPlay->isHidden())
        ShowPlay(true);
    btnPlay->setChecked(false);
    pVideo->StepForward();
}

void CommonVideoPlayWdt::OnBtnBackDownloadClicked()
{
    VideoPlaybackMgr* pMgr = pVideo->GetPlaybackMgr();
    // Before the first play, and after a stop, the window has no source: the
    // record's own then says where the clip is kept.
    const int nSrc = pMgr->enPlaySrc != 0 ? pMgr->enPlaySrc : oRecord.nRecordSrc;
    // The dialog gets the clip's own bounds, and the source in use takes precedence: a playing
    // source of 3 wins over a record source of 2, while 0 falls back to 2.
    RecordCut oDlg(oRecord.lChnId, oRecord.nBeginTime, oRecord.nEndTime, nSrc, pMgr->GetRecordType(), this);
    oDlg.SetTimeEditable(bDownloadTimeEditable);
    oDlg.exec();
}

void CommonVideoPlayWdt::OnBtnBackFullScreenClicked()
{
    emit btnPlayBackFullScreenClicked();
}

bool CommonVideoPlayWdt::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    // In full screen the control row shows while the pointer is on it or on
    // the strip that stands in for it.
    if (bFullScreen) {
        if (pWatched == pCtrlFrame && pEvent->type() == QEvent::Leave) {
            // Hiding and showing go in pairs, so one of the two frames is there to receive the
            // next pointer event.
            pCtrlFrame->hide();
            pBlankFrame->show();
        } else if (pWatched == pBlankFrame && pEvent->type() == QEvent::Enter) {
            pCtrlFrame->show();
            pBlankFrame->hide();
        }
    }
    // The events are only observed; the base result lets them go on to the frames.
    return QWidget::eventFilter(pWatched, pEvent);
}
