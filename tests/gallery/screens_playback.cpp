// Gallery screens of the playback page: four cameras of the first recorder
// searched for yesterday (windows playing, the timeline with its rows), the
// smart search with the motion grid being drawn on window 0, and an event
// search's time range, and the lists of the right panel.

#include "gallery.h"

#include "framework/mymessagbox.h"
#include "framework/sidebar.h"
#include "framework/treemodel.h"
#include "Beans.h"
#include "core/txt_rc.h"
#include "shared/collect_panel.h"
#include "playback/playbackcustomtag.h"
#include "playback/playbackform.h"
#include "playback/playbacklockdetail.h"
#include "playback/playbacklockfile.h"
#include "playback/playbackpictureview.h"
#include "shared/playbackplayctrl.h"
#include "playback/playbackrightpanel.h"
#include "playback/playbacktagview.h"
#include "playback/playbacktimelineform.h"
#include "video/video_play.h"
#include "widgets/custom_calendar.h"
#include "widgets/customdatetimeedit.h"

#include <QtCore/QDateTime>
#include <QtWidgets/QLabel>
#include <QtGui/QCursor>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

namespace {

CHN_ID PlaybackCamera(int nDevice, int nChannel)
{
    return static_cast<CHN_ID>((static_cast<long long>(nChannel) << 32) | nDevice);
}

// Waits (a bounded while) for the first window's search to reach the timeline.
void AwaitTimeline(PlayBackForm* page)
{
    Gallery::SettleUntil([page] { return !page->GetTimeline()->GetRecords().isEmpty(); });
}

// A window answers its recordings once the play it asked for is back
// (playing, or the label saying why not): until then it shows the idle
// picture, and the two skins' windows would be checked in different states.
bool PlayAnswered(VideoPlay* pane)
{
    const QLabel* label = pane->findChild<QLabel*>(QStringLiteral("VideoPlayLabel"));
    return pane->GetPlayStatus().nPlayType != VIDEO_PLAY_TYPE_IDLE || (label && label->isVisibleTo(pane) && !label->text().isEmpty());
}

// The collapsed side bar's checked item draws its edge mark over the margin of
// its 39 px picture: the picture itself shows whole.
GalleryShot PlaybackShot(PlayBackForm* page, bool bClose)
{
    GalleryShot shot(page, bClose ? std::function<void()>([page] {
                         page->OnPageClose();
                         delete page;
                     })
                                  : std::function<void()>());
    shot.allowClipped << QStringLiteral("itemBtn");
    return shot;
}

PlayBackForm* NewPlaybackPage()
{
    // The pointer away from the windows: a window under it shows its hover buttons.
    QCursor::setPos(QGuiApplication::primaryScreen()->geometry().bottomRight());
    auto* page = new PlayBackForm(1);
    page->resize(1280, 760);
    page->InitPage();
    return page;
}

} // namespace

GALLERY_SCREEN(playback_page)
{
    PlayBackForm* page = NewPlaybackPage();
    emit page->GetCalendar()->calendar_clicked(QDate::currentDate().addDays(-1));
    page->SetCheckedChnList({PlaybackCamera(1, 3), PlaybackCamera(1, 4), PlaybackCamera(1, 5), PlaybackCamera(1, 6)});
    page->on_btnQuery_clicked();
    AwaitTimeline(page);
    // Still pictures: a playing window's bit rate text changes while it is
    // checked. Each is stopped once its play is back: a play still on its way
    // showed the window playing in one skin and stopped in the other.
    auto* panes = page->GetVideoManager();
    Gallery::SettleUntil([panes] {
        for (int i = 0; i < 4; ++i)
            if (!PlayAnswered(panes->GetPane(i)))
                return false;
        return true;
    });
    // A play the timeline asks for later is stopped too, until none plays
    // or is on its way.
    Gallery::SettleUntil([panes] {
        bool stopped = true;
        for (int i = 0; i < 4; ++i) {
            VideoPlay* pane = panes->GetPane(i);
            if (pane->IsPlayingOrAsked()) {
                pane->StopPlay();
                stopped = false;
            }
        }
        return stopped;
    });
    Gallery::Settle();
    return PlaybackShot(page, true);
}

GALLERY_SCREEN(playback_smart_search)
{
    PlayBackForm* page = NewPlaybackPage();
    RcdTypeComboBox* combo = page->GetRecordTypeCombo();
    combo->setCurrentIndex(combo->findData(300, Qt::UserRole));
    page->OnSetPlaybackType(0);
    const CHN_ID chn = PlaybackCamera(5, 1);
    page->GetChannelPanel()->GetModel()->SetCurItem(QVariant(qlonglong(chn)), TREE_NODE_CHANNEL);
    page->GetSelSmartChn(chn);
    QDateTime yesterday(QDate::currentDate().addDays(-1), QTime(12, 0));
    page->GetCalendar()->PrepareShow(yesterday);
    page->on_btnQuery_clicked();
    AwaitTimeline(page);
    VideoPlay* pane = page->GetVideoManager()->GetPane(0);
    Gallery::SettleUntil([pane] { return PlayAnswered(pane); });
    return PlaybackShot(page, true);
}

GALLERY_SCREEN(playback_event_search)
{
    PlayBackForm* page = NewPlaybackPage();
    RcdTypeComboBox* combo = page->GetRecordTypeCombo();
    combo->setCurrentIndex(combo->findData(1000, Qt::UserRole));
    page->OnSetPlaybackType(0);
    return PlaybackShot(page, false);
}

// The favourites in the category area, checkable for a search.
GALLERY_SCREEN(playback_favourites)
{
    PlayBackForm* page = NewPlaybackPage();
    page->OnHideShowCollectPanel(true);
    page->slotSidebarClick(SIDEBAR_BTN_FAVORITES);
    page->GetSidebar()->SetCurItem(SIDEBAR_BTN_FAVORITES);
    page->GetCollectPanel()->ResetModel();
    return PlaybackShot(page, true);
}

// The saved views of playback in the category area.
GALLERY_SCREEN(playback_views)
{
    PlayBackForm* page = NewPlaybackPage();
    page->slotSidebarClick(SIDEBAR_BTN_VIEW);
    page->GetSidebar()->SetCurItem(SIDEBAR_BTN_VIEW);
    return PlaybackShot(page, true);
}

// The dialog that names a tag at the play time.
GALLERY_SCREEN(playback_tag_dialog)
{
    auto* dialog = new PlaybackCustomTag(nullptr);
    dialog->SetTagInfo(QStringLiteral("Gate"), QStringLiteral("2026-12-14 09:41:07"));
    dialog->move(400, 300);
    return GalleryShot(dialog);
}

// The right panel's tags of a day, the second one played as a clip.
GALLERY_SCREEN(playback_tag_list)
{
    PlayBackForm* page = NewPlaybackPage();
    PlaybackRightPanel* panel = page->GetRightPanel();
    const CHN_ID chn = PlaybackCamera(1, 1);
    const QDate day = QDate::currentDate().addDays(-1);
    // Tags keep the camera's time: noon as shown here, so that they fall on
    // the day in any zone of this machine.
    const qint64 noon = TxtRc::StampOfShown(chn, QDateTime(day, QTime(12, 0)), RECORD_SRC_NONE);
    RECORDTAG_LIST tags;
    const char* names[] = {"TAG", "Gate opened", "Van"};
    for (int i = 0; i < 3; ++i) {
        CPlaybackTagInfo tag;
        tag.lChnId = chn;
        tag.strTagId = std::to_string(i + 1);
        tag.nTagTime = static_cast<N_TIME_T>(noon + 1800 * i);
        tag.strTagName = names[i];
        tags.push_back(tag);
    }
    panel->tag_listView->SetTagList(chn, day, tags);
    panel->SetTagBtnChecked(true);
    return PlaybackShot(page, true);
}

// A new lock in the lock dialog, and a stored one shown read-only.
GALLERY_SCREEN(playback_lock_dialog)
{
    auto* dialog = new PlaybackLockDetail(nullptr);
    CPlaybackLockInfo lock;
    lock.lChnId = PlaybackCamera(1, 1);
    lock.nRecordSrc = 1;
    lock.nBeginTime = static_cast<N_TIME_T>(QDateTime(QDate::currentDate().addDays(-1), QTime(9, 30)).toSecsSinceEpoch());
    lock.nEndTime = lock.nBeginTime + 600;
    lock.strRemarks = "Delivery van";
    dialog->SetLockInfo(lock);
    dialog->move(400, 300);
    return GalleryShot(dialog);
}

GALLERY_SCREEN(playback_lock_details)
{
    auto* dialog = new PlaybackLockDetail(nullptr);
    CPlaybackLockInfo lock;
    lock.lChnId = PlaybackCamera(1, 1);
    lock.strLockId = "1";
    lock.nRecordSrc = 1;
    lock.nBeginTime = static_cast<N_TIME_T>(QDateTime(QDate::currentDate().addDays(-1), QTime(9, 30)).toSecsSinceEpoch());
    lock.nEndTime = lock.nBeginTime + 600;
    lock.strRemarks = "Delivery van";
    dialog->SetLockInfo(lock);
    dialog->move(400, 300);
    return GalleryShot(dialog);
}

// The right panel's locked recordings of a day, the first one selected.
GALLERY_SCREEN(playback_lock_list)
{
    PlayBackForm* page = NewPlaybackPage();
    PlaybackRightPanel* panel = page->GetRightPanel();
    const CHN_ID chn = PlaybackCamera(1, 1);
    const QDate day = QDate::currentDate().addDays(-1);
    const qint64 morning = QDateTime(day, QTime(9, 0)).toSecsSinceEpoch();
    RECORDLOCK_LIST locks;
    for (int i = 0; i < 3; ++i) {
        CPlaybackLockInfo lock;
        lock.lChnId = chn;
        lock.strLockId = std::to_string(i + 1);
        lock.nRecordSrc = 1;
        lock.nBeginTime = static_cast<N_TIME_T>(morning + 5400 * i);
        lock.nEndTime = lock.nBeginTime + 900;
        locks.push_back(lock);
    }
    panel->oPlaybackLockFile->SetLockList(chn, day, locks);
    panel->SetLockBtnChecked(true);
    panel->oPlaybackLockFile->SelectLock(&locks.front());
    return PlaybackShot(page, true);
}

// Local pictures of four cameras over the last week: the viewer on the
// first picture, the picture list on the right.
GALLERY_SCREEN(playback_picture_list)
{
    PlayBackForm* page = NewPlaybackPage();
    MyMessagBox::SetTestResponder([](MyMessagBox*) { return 1; });
    page->GetLocalButton()->click();
    MyMessagBox::SetTestResponder(nullptr);
    // The second of the Recording / Picture choice.
    page->GetRadioPanel()->findChildren<QRadioButton*>().at(1)->click();
    page->SetCheckedChnList({PlaybackCamera(1, 1), PlaybackCamera(1, 2), PlaybackCamera(1, 3), PlaybackCamera(1, 4)});
    page->GetStartTimeEdit()->setDateTime(QDateTime(QDate::currentDate().addDays(-6), QTime(0, 0)));
    page->GetEndTimeEdit()->setDateTime(QDateTime(QDate::currentDate(), QTime(0, 0)));
    page->on_btnQuery_clicked();
    for (int i = 0; i < 50 && !page->GetRightPanel()->oPlayback_PicView->GetModel()->Root()->HasChild(); ++i)
        Gallery::Settle(200);
    return PlaybackShot(page, true);
}
