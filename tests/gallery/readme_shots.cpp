// The README's pictures, taken from the current build under a virtual X
// server of 1440 x 900 (tools/screenshots.sh):
//
//   xvfb-run -s "-screen 0 1440x900x24" build/bin/corvane-readme-shots docs
//
// Logs in to a fresh simulated site as the administrator and grabs the
// screen, in the light and then the dark skin (switched through the title
// bar, as a user does): the home page, the main window with a live view tab,
// a message box and a notification over the main window, and the device
// management page; the video-wall page in the light skin.

#include "gallery.h"
#include "testcodes.h"
#include "testenv.h"

#include "widgets/pop_info.h"
#include "core/single_application.h"
#include "framework/mymessagbox.h"
#include "framework/pageform.h"
#include "framework/treemodel.h"
#include "live/liveform.h"
#include "live/livevideochnpanel.h"
#include "mainwindow/frame.h"
#include "mainwindow/frametitle.h"
#include "playback/playbackform.h"
#include "playback/playbacktimelineform.h"
#include "widgets/custom_calendar.h"
#include "video/livevideomanager.h"
#include "video/video_play.h"

#include "ServiceManager.h"

#include <QtCore/QDir>
#include <QtGui/QScreen>
#include <QtWidgets/QStyleFactory>

#include <cstdio>

namespace {

using Gallery::Settle;

bool Shoot(const QString& strPath)
{
    QScreen* screen = QGuiApplication::primaryScreen();
    const QPixmap shot = screen->grabWindow(0);
    if (shot.isNull() || !shot.save(strPath)) {
        std::fprintf(stderr, "corvane-readme-shots: could not write %s\n", qPrintable(strPath));
        return false;
    }
    std::printf("%s\n", qPrintable(strPath));
    return true;
}

CHN_ID Camera(int nDevice, int nChannel)
{
    return static_cast<CHN_ID>((static_cast<long long>(nDevice) << 32) | nChannel);
}

// Plays the cameras of the site's first organisation from the live page's
// channel tree, as a double click there does (once: the second skin shows
// the same windows).
void PlayLive(Frame& frame)
{
    auto* live = qobject_cast<LiveForm*>(frame.Page(TAB_PAGE_LIVE_1));
    if (!live || !LiveVideoChnPanel::GetPlayWndMap()->isEmpty())
        return;
    TreeModel* model = live->GetChannelPanel()->GetModel();
    if (TreeItem* org = model->Root()->Child(0)) {
        QModelIndex index = model->IndexOf(org);
        live->GetChannelPanel()->onTreeItemDoubleClicked(index);
    }
}

// Searches yesterday for four cameras in the playback tab's windows, once.
void PlayRecordings(Frame& frame)
{
    auto* playback = qobject_cast<PlayBackForm*>(frame.Page(TAB_PAGE_PLAYBACK));
    if (!playback || !playback->GetTimeline()->GetRecords().isEmpty())
        return;
    emit playback->GetCalendar()->calendar_clicked(QDate::currentDate().addDays(-1));
    playback->SetCheckedChnList({Camera(3, 1), Camera(4, 1), Camera(5, 1), Camera(6, 1)}); // cameras 3 to 6 of the first recorder
    playback->on_btnQuery_clicked();
    for (int i = 0; i < 50 && playback->GetTimeline()->GetRecords().isEmpty(); ++i)
        Settle(200);
}

bool ShootSkin(Frame& frame, const QString& out, const QString& skin)
{
    bool ok = true;
    frame.OpenTab(TAB_PAGE_HOME);
    Settle(1000);
    ok = Shoot(out + QStringLiteral("/home_%1.png").arg(skin)) && ok;

    // The live tab opened before the first skin: both skins show the same tabs.
    frame.OpenTab(TAB_PAGE_LIVE_1);
    PlayLive(frame);
    Settle(2000);
    ok = Shoot(out + QStringLiteral("/live_%1.png").arg(skin)) && ok;

    frame.OpenTab(TAB_PAGE_PLAYBACK);
    PlayRecordings(frame);
    Settle(2500);
    ok = Shoot(out + QStringLiteral("/playback_%1.png").arg(skin)) && ok;

    // The video-wall page on the first wall of the site (the README shows it
    // in the light skin).
    if (skin == QLatin1String("white")) {
        frame.OpenTab(TAB_PAGE_VIDEO_WALL);
        Settle(1500);
        ok = Shoot(out + QStringLiteral("/video_wall.png")) && ok;
    }

    MyMessagBox* box = MyMessagBox::GetInstance();
    box->SetMessage(MSGBOX_YES_NO, QCoreApplication::translate("README", "Delete the selected devices?"), QString(), QString());
    box->show();
    Settle(500);
    ok = Shoot(out + QStringLiteral("/message_%1.png").arg(skin)) && ok;
    box->hide();

    PopInfo* pop = PopInfo::GetInstance();
    pop->SetIntervalForTest(3600 * 1000);
    pop->ShowMsg(PopMsg(MSG_KIND_ERROR, QStringLiteral("The device \"NVR Building A\" did not answer: the connection timed out.")));
    pop->ShowMsg(PopMsg(MSG_KIND_INFO, QStringLiteral("Operation succeeded.")));
    Settle(500);
    ok = Shoot(out + QStringLiteral("/notification_%1.png").arg(skin)) && ok;
    pop->hide();

    // Device management: the encoding devices and those found on the network.
    frame.OpenTab(TAB_PAGE_DEVICES);
    Settle(2000);
    ok = Shoot(out + QStringLiteral("/devices_%1.png").arg(skin)) && ok;
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    TestEnv::PrepareProcess();
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    SingleApplication app(argc, argv);
    QGuiApplication::setQuitOnLastWindowClosed(false);
    const QString out = QDir(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs")).absolutePath();
    QDir().mkpath(out);
    if (!Gallery::StartSite()) {
        std::fprintf(stderr, "corvane-readme-shots: no session on the simulated service\n");
        return 1;
    }
    int light = 0;
    if (!GALLERY_SVC(CServiceManager::GetInstance()->SetSysConfig(1100, &light)))
        return 1;
    SingleApplication::LoadStyleSheet();

    bool ok = true;
    {
        Frame frame;
        frame.InitPages();
        frame.ShowFrame(true);
        frame.OpenTab(TAB_PAGE_LIVE_1);
        for (int button : {2, 3, 16, 7})
            frame.showTab_slot(button);
        ok = ShootSkin(frame, out, QStringLiteral("white")) && ok;
        frame.TitleBar()->SwitchTheme(1);
        Settle(1000);
        ok = ShootSkin(frame, out, QStringLiteral("black")) && ok;
        frame.TitleBar()->SwitchTheme(0);
        Settle(200);
    }
    // The shots are written: nothing is left to tell a failed stop to.
    CodeNotChecked(CServiceManager::GetInstance()->CleanupService());
    return ok ? 0 : 1;
}
