// Gallery screens of the video windows and their tools: single windows in
// their states, a play area with its floating PTZ panel, the layout picker,
// the speed, volume and box-dome link pop-ups, the fisheye and camera information panels,
// the custom layout dialog, manual snapshots and the image settings.

#include "gallery.h"

#include "video/viewcustomlayoutdlg.h"
#include "shared/common_videoplay_wdt.h"
#include "video/cfisheyeex.h"
#include "ptz/imageenhance.h"
#include "ptz/liveaddpreset.h"
#include "ptz/livepatrolroute.h"
#include "video/manualsnap.h"
#include "video/videolinkball.h"
#include "ptz/videoptz.h"
#include "ptz/videoptzfixed.h"
#include "video/livevideomanager.h"
#include "video/playctrllayout.h"
#include "video/video_play.h"
#include "video/videocamerainfo.h"
#include "video/videoplaystatus.h"
#include "video/videospeed.h"
#include "video/videovolume.h"

#include "ServiceManager.h"
#include "SimControl.h"

#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtGui/QCursor>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QVBoxLayout>

#include <functional>

namespace {

CHN_ID Camera(int nDevice, int nChannel)
{
    return static_cast<CHN_ID>((static_cast<long long>(nDevice) << 32) | nChannel);
}

// Lets the service draw a few frames.
void LetVideoRun()
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 1200)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
}

QWidget* Panel(int nWidth, int nHeight)
{
    auto* host = new QWidget;
    host->setObjectName(QStringLiteral("DialogBK"));
    host->setAttribute(Qt::WA_StyledBackground);
    host->resize(nWidth, nHeight);
    return host;
}

// A play area of nPanes windows filling the panel, shown.
LiveVideoManager* PlayAreaIn(QWidget* host, int nPanes)
{
    auto* box = new QVBoxLayout(host);
    box->setContentsMargins(0, 0, 0, 0);
    auto* manager = new LiveVideoManager(host);
    box->addWidget(manager);
    host->show();
    manager->Init(1, true, nPanes);
    return manager;
}

std::function<void()> StopAllAndDelete(QWidget* host, LiveVideoManager* manager)
{
    return [host, manager]() {
        for (int i = 0; i < 64; ++i)
            if (VideoPlay* pane = manager->GetPane(i))
                pane->StopPlay();
        Gallery::Settle();
        delete host;
    };
}

} // namespace

// Live with its toolbar and status strip, an offline camera's error, and an
// idle window.
GALLERY_SCREEN(video_windows)
{
    QWidget* host = Panel(3 * 360 + 20, 250);
    auto* layout = new QHBoxLayout(host);
    auto* live = new VideoPlay(true, 0, 0, host);
    auto* offline = new VideoPlay(true, 1, 0, host);
    auto* idle = new VideoPlay(true, 2, 0, host);
    for (VideoPlay* w : {live, offline, idle}) {
        w->setFixedSize(360, 230);
        layout->addWidget(w);
    }
    host->show();
    Gallery::Settle();
    live->StartLive(Camera(1, 3), 1, false, true, static_cast<PLAY_TYPE_E>(3));
    offline->StartLive(Camera(1, 10), 1, false, true, static_cast<PLAY_TYPE_E>(3));
    LetVideoRun();
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(live, &enter);
    live->GetStatusWidget()->SetRecording(true);
    return GalleryShot(host, [host, live, offline]() {
        live->StopPlay();
        offline->StopPlay();
        Gallery::Settle();
        delete host;
    });
}

// Four live panes, the first selected, with its floating PTZ panel.
GALLERY_SCREEN(play_area)
{
    QWidget* host = Panel(1100, 640);
    LiveVideoManager* manager = PlayAreaIn(host, 4);
    manager->SetSelPane(0);
    Gallery::Settle();
    const CHN_ID cameras[] = {Camera(1, 1), Camera(1, 2), Camera(1, 3)};
    for (int i = 0; i < 3; ++i)
        if (VideoPlay* pane = manager->GetPane(i))
            pane->StartLive(cameras[i], 1, false, true, static_cast<PLAY_TYPE_E>(3));
    LetVideoRun();
    manager->SetSelPane(0);
    manager->OnShowPtz(0);
    return GalleryShot(host, StopAllAndDelete(host, manager));
}

// The hall fisheye in four panes: the 360 degree panorama with one PTZ
// view, the lens circle, the circle among eight views and the wall panorama
// with three views; the fisheye window open on the first pane.
GALLERY_SCREEN(fisheye_views)
{
    QWidget* host = Panel(1100, 640);
    LiveVideoManager* manager = PlayAreaIn(host, 4);
    Gallery::Settle();
    const std::pair<int, int> modes[] = {{0, 2}, {0, 0}, {0, 8}, {2, 10}};
    for (int i = 0; i < 4; ++i)
        if (VideoPlay* pane = manager->GetPane(i))
            pane->StartLive(Camera(1, 4), 1, false, true, static_cast<PLAY_TYPE_E>(3));
    LetVideoRun();
    for (int i = 0; i < 4; ++i)
        manager->OnSetFisheyeFixPtzMode(i, static_cast<FISHEYE_FIX_MODE_E>(modes[i].first),
                                        static_cast<FISHEYE_PTZ_MODE_E>(modes[i].second), modes[i].second != 0);
    manager->SetSelPane(0);
    manager->onShowFisheye(0);
    LetVideoRun();
    // The pictures only: the toolbars' live figures change while the check runs.
    // The pointer goes back afterwards: later screens place windows by it.
    const QPoint pointer = QCursor::pos();
    QCursor::setPos(QGuiApplication::primaryScreen()->geometry().bottomRight());
    for (int i = 0; i < 4; ++i)
        if (VideoPlay* pane = manager->GetPane(i))
            pane->HideOverlays();
    const std::function<void()> close = StopAllAndDelete(host, manager);
    return GalleryShot(host, [close, pointer]() {
        close();
        QCursor::setPos(pointer);
    });
}

// The dome in a window with its floating PTZ panel, auxiliary switches shown.
GALLERY_SCREEN(ptz_panel_on_dome)
{
    QWidget* host = Panel(1000, 600);
    LiveVideoManager* manager = PlayAreaIn(host, 1);
    manager->SetSelPane(0);
    Gallery::Settle();
    if (VideoPlay* pane = manager->GetPane(0))
        pane->StartLive(Camera(1, 3), 1, false, true, static_cast<PLAY_TYPE_E>(3));
    LetVideoRun();
    manager->SetSelPane(0);
    manager->OnShowPtz(0);
    if (VideoPtzPanel* ptz = manager->GetPtz())
        QMetaObject::invokeMethod(ptz, "on_btnShowPtz_clicked");
    return GalleryShot(host, [host, manager]() {
        if (VideoPlay* pane = manager->GetPane(0))
            pane->StopPlay();
        Gallery::Settle();
        delete host;
    });
}

// The docked twin of the PTZ panel, bound to the dome, auxiliary area shown.
GALLERY_SCREEN(docked_ptz_panel)
{
    QWidget* host = Panel(300, 420);
    auto* box = new QVBoxLayout(host);
    auto* docked = new VideoPtzFixed(host);
    box->addWidget(docked, 0, Qt::AlignHCenter | Qt::AlignTop);
    box->addStretch();
    docked->slotSetInfo(QStringLiteral("Window1"), Camera(1, 3), 0, nullptr);
    docked->slotBtnShowPtzClicked();
    return GalleryShot(host);
}

GALLERY_SCREEN(add_preset_dialog)
{
    auto* dialog = new LiveAddPreset(Gallery::Host());
    dialog->SetChannel(Camera(1, 3));
    return GalleryShot(dialog);
}

// The patrol route editor over the dome: two points, its live window playing.
GALLERY_SCREEN(patrol_route_editor)
{
    auto* editor = new LivePatrolRoute;
    editor->m_lChannelId = Camera(1, 3);
    editor->InitData();
    editor->findChild<QLineEdit*>(QStringLiteral("oNumber"))->setText(QStringLiteral("5"));
    editor->findChild<QLineEdit*>(QStringLiteral("oName"))->setText(QStringLiteral("Gate and yard"));
    for (int i = 0; i < 2; ++i)
        editor->on_btnAddRoute_clicked();
    const QList<PresetCmbInTabWgt*> presets = editor->findChildren<PresetCmbInTabWgt*>();
    for (int i = 0; i < presets.size(); ++i)
        presets[i]->setCurrentIndex(i);
    editor->show();
    editor->StartVideo();
    LetVideoRun();
    return GalleryShot(editor);
}

GALLERY_SCREEN(layout_picker)
{
    auto* picker = new PlayCtrlLayout(nullptr, true);
    picker->move(300, 200);
    return GalleryShot(picker);
}

// The pop-ups are windows of their own that a toolbar button shows over the
// video: here side by side over a panel.
GALLERY_SCREEN(speed_and_volume)
{
    QWidget* host = Panel(560, 220);
    host->show();
    Gallery::Settle();
    QWidget* const popups[] = {new VideoSpeed(host), new VideoVolume(true, true, host), new VideoLinkBall(host)};
    int x = 20;
    for (QWidget* popup : popups) {
        popup->move(host->mapToGlobal(QPoint(x, 20)));
        popup->show();
        x += popup->width() + 20;
    }
    return GalleryShot(host);
}

GALLERY_SCREEN(fisheye_and_camera_info)
{
    QWidget* host = Panel(700, 420);
    auto* row = new QHBoxLayout(host);
    auto* fisheye = new CFisheyeEx(host);
    fisheye->setWindowFlags(Qt::Widget); // shown inside the panel here
    fisheye->SetWndInfo(1, QStringLiteral("Hall Fisheye"));
    fisheye->SetFixPtzMode(0, 2);
    auto* info = new VideoCameraInfo(host);
    row->addWidget(fisheye, 0, Qt::AlignTop);
    row->addWidget(info, 0, Qt::AlignTop);
    auto* ptz = new VideoPtz(host);
    row->addWidget(ptz, 0, Qt::AlignTop);
    row->addStretch();
    return GalleryShot(host);
}

GALLERY_SCREEN(custom_layout_dialog)
{
    return GalleryShot(new ViewCustomLayoutdlg(Gallery::Host()));
}

GALLERY_SCREEN(manual_snapshots)
{
    // Four snapshots as the windows would report them, the fourth on a
    // second row; closing the dialog deletes them again.
    auto* dlg = new ManualSnap(1, Gallery::Host());
    const QString day = QDir::tempPath() + QStringLiteral("/corvane-gallery-snaps/Cameras/20261215");
    QDir().mkpath(day);
    const std::pair<int, const char*> shots[] = {{5, "Entrance"}, {4, "Hall_Fisheye"}, {3, "Lobby_Dome"}, {6, "Gate"}};
    for (const auto& shot : shots) {
        const QImage frame = SimControl::RenderChannelFrame(Camera(1, shot.first), 0, 1765800000000LL, 480, 270, std::string());
        QString path = day + QLatin1Char('/') + QLatin1String(shot.second) + QStringLiteral("_20261215093000.bmp");
        frame.save(path, "BMP");
        dlg->OnGetSnapItem(path);
    }
    return GalleryShot(dlg, [dlg] {
        dlg->reject();
        delete dlg;
    });
}

GALLERY_SCREEN(image_settings)
{
    return GalleryShot(new ImageEnhance(Camera(1, 3), Gallery::Host()));
}

// The alarm-video bar playing the ten seconds around an event of yesterday.
GALLERY_SCREEN(alarm_video_bar)
{
    QWidget* host = Panel(420, 360);
    auto* box = new QVBoxLayout(host);
    auto* bar = new CommonVideoPlayWdt(host);
    box->addWidget(bar);
    host->show();
    const QDate day = QDate::currentDate().addDays(-1);
    const N_TIME_T event = QDateTime(day, QTime(12, 0)).toSecsSinceEpoch();
    // The page hands over the day's recordings before it plays the event.
    RECORD_LIST recorded;
    const N_TIME_T dayBegin = QDateTime(day, QTime(0, 0)).toSecsSinceEpoch();
    GALLERY_SVC(CServiceManager::GetInstance()->AvSearchRecord(Camera(1, 5), RECORD_SRC_DEVICE, RECORD_TYPE_ALL, dayBegin, dayBegin + 86399, recorded));
    bar->SetSearchResult(Camera(1, 5), 0, day, {{RECORD_SRC_DEVICE, recorded}});
    bar->SetPaused(false);
    bar->SetDownloadTimeEditable(false);
    bar->SetRecord(CommonVideoPlayWdt::EventRecord(Camera(1, 5), event, 2, 0));
    bar->ResetCtrls(true);
    bar->OnBtnPlayClicked();
    LetVideoRun();
    return GalleryShot(host, [host, bar]() {
        bar->ClosePlay();
        Gallery::Settle();
        delete host;
    });
}

// The 64-pane layout with panes about 60 px high: eight panes playing the
// sub stream, the others idle, the dome hovered so that its toolbar shows.
GALLERY_SCREEN(play_area_64)
{
    QWidget* host = Panel(1100, 500);
    LiveVideoManager* manager = PlayAreaIn(host, 64);
    manager->SetPaneLayout(VIDEO_LAYOUT_64);
    Gallery::Settle();
    const int channels[] = {1, 2, 3, 5, 6, 7, 8, 9};
    int pane = 0;
    for (int channel : channels) {
        if (VideoPlay* window = manager->GetPane(pane))
            window->StartLive(Camera(1, channel), 1, false, true, static_cast<PLAY_TYPE_E>(3));
        pane += 2;
    }
    LetVideoRun();
    if (VideoPlay* hovered = manager->GetPane(4)) {
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(hovered, &enter);
    }
    return GalleryShot(host, StopAllAndDelete(host, manager));
}
