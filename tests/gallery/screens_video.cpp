// Gallery screens of the video windows and their tools: single windows in
// their states, a play area with its floating PTZ panel, the layout picker,
// the speed, volume and box-dome link pop-ups, the fisheye and camera information panels,
// the custom layout dialog, manual snapshots and the image settings.

#include "gallery.h"

#include "live/viewcustomlayoutdlg.h"
#include "ptz/cfisheyeex.h"
#include "ptz/imageenhance.h"
#include "ptz/liveaddpreset.h"
#include "ptz/livepatrolroute.h"
#include "ptz/manualsnap.h"
#include "ptz/videolinkball.h"
#include "ptz/videoptz.h"
#include "ptz/videoptzfixed.h"
#include "video/livevideomanager.h"
#include "video/playctrllayout.h"
#include "video/video_play.h"
#include "video/videocamerainfo.h"
#include "video/videoplaystatus.h"
#include "video/videospeed.h"
#include "video/videovolume.h"

#include <QtCore/QElapsedTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QVBoxLayout>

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
    auto* box = new QVBoxLayout(host);
    box->setContentsMargins(0, 0, 0, 0);
    auto* manager = new LiveVideoManager(host);
    box->addWidget(manager);
    host->show();
    manager->Init(1, true, 4);
    manager->SetSelPane(0);
    Gallery::Settle();
    const CHN_ID cameras[] = {Camera(1, 1), Camera(1, 2), Camera(1, 3)};
    for (int i = 0; i < 3; ++i)
        if (VideoPlay* pane = manager->GetPane(i))
            pane->StartLive(cameras[i], 1, false, true, static_cast<PLAY_TYPE_E>(3));
    LetVideoRun();
    manager->SetSelPane(0);
    manager->OnShowPtz(0);
    return GalleryShot(host, [host, manager]() {
        for (int i = 0; i < 64; ++i)
            if (VideoPlay* pane = manager->GetPane(i))
                pane->StopPlay();
        Gallery::Settle();
        delete host;
    });
}

// The dome in a window with its floating PTZ panel, auxiliary switches shown.
GALLERY_SCREEN(ptz_panel_on_dome)
{
    QWidget* host = Panel(1000, 600);
    auto* box = new QVBoxLayout(host);
    box->setContentsMargins(0, 0, 0, 0);
    auto* manager = new LiveVideoManager(host);
    box->addWidget(manager);
    host->show();
    manager->Init(1, true, 1);
    manager->SetSelPane(0);
    Gallery::Settle();
    if (VideoPlay* pane = manager->GetPane(0))
        pane->StartLive(Camera(1, 3), 1, false, true, static_cast<PLAY_TYPE_E>(3));
    LetVideoRun();
    manager->SetSelPane(0);
    manager->OnShowPtz(0);
    if (VideoPtz* ptz = manager->GetPtz())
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
    return GalleryShot(new ManualSnap(1, Gallery::Host()));
}

GALLERY_SCREEN(image_settings)
{
    return GalleryShot(new ImageEnhance(Camera(1, 3), Gallery::Host()));
}
