#include "videoplaydlg.h"

#include "video_play.h"
#include "video_playbackmgr.h"

namespace {
const int kPreviewArea = 15;
const int kSubStream = 1;
}

VideoPlayDlg::VideoPlayDlg(bool bLive, QWidget* parent)
    : QDialog(parent)
{
    // Embedded in its parent: the frameless hint alone, no window type (a
    // dialog made with flags adds its own). Set before the video window
    // exists: that one takes its native handle at once, and a dialog turned
    // into a child afterwards would leave it under a top-level X window that
    // is later destroyed with it.
    setWindowFlags(Qt::FramelessWindowHint);
    setObjectName(QStringLiteral("VideoPlayDlg"));
    resize(400, 300);
    setWindowTitle(QString());
    pPlay = new VideoPlay(bLive, 0, kPreviewArea, this, 3, TAB_PAGE_NONE);
    pPlay->setAcceptDrops(false);
}

VideoPlayDlg::~VideoPlayDlg()
{
    delete pPlay;
}

void VideoPlayDlg::PlayLive(CHN_ID lChnId)
{
    pPlay->StartLive(lChnId, kSubStream, false, true, static_cast<PLAY_TYPE_E>(3));
}

void VideoPlayDlg::PlayRecord(CHN_ID lChnId, N_TIME_T lBegin, N_TIME_T lEnd, const RECORD_LIST& listRecord)
{
    RECORD_LIST records = listRecord;
    pPlay->GetPlaybackMgr()->PlayRecordList(lChnId, records, lBegin, lEnd);
}

void VideoPlayDlg::StopPlay()
{
    pPlay->StopPlay();
}

void VideoPlayDlg::resizeEvent(QResizeEvent* event)
{
    pPlay->resize(width(), height());
    QDialog::resizeEvent(event);
}
