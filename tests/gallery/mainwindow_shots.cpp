// Screenshots of the main window after login, in the light and the dark
// skin, for the README:
//
//   xvfb-run -s "-screen 0 1440x900x24" build/bin/corvane-mainwindow-shots docs
//
// Logs in to a fresh simulated site as the administrator, opens a few module
// tabs, goes back to the home tab and grabs the screen, once per skin (the
// second through the title bar's own theme switch).

#include "testenv.h"

#include "core/single_application.h"
#include "mainwindow/frame.h"
#include "mainwindow/framepop.h"
#include "mainwindow/frametitle.h"

#include "ServiceManager.h"
#include "SimControl.h"

#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtGui/QScreen>
#include <QtWidgets/QStyleFactory>

#include <cstdio>

namespace {

void Settle(int nMs)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < nMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        SimControl::WaitIdle(50);
    }
}

bool Shoot(const QString& strPath)
{
    QScreen* screen = QGuiApplication::primaryScreen();
    const QPixmap shot = screen->grabWindow(0);
    if (shot.isNull() || !shot.save(strPath)) {
        std::fprintf(stderr, "corvane-mainwindow-shots: could not write %s\n", qPrintable(strPath));
        return false;
    }
    std::printf("%s\n", qPrintable(strPath));
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    TestEnv::PrepareProcess();
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    SingleApplication app(argc, argv);
    QGuiApplication::setQuitOnLastWindowClosed(false);
    const QString out = QDir(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs")).absolutePath();
    QDir().mkpath(out);
    // Style texts name pictures relative to the application folder.
    QDir::setCurrent(QCoreApplication::applicationDirPath());
    if (TestEnv::FreshService() != 0 || TestEnv::Login("admin") != 0) {
        std::fprintf(stderr, "corvane-mainwindow-shots: no session on the simulated service\n");
        return 1;
    }
    int light = 0;
    CServiceManager::GetInstance()->SetSysConfig(1100, &light);
    app.LoadStyleSheet();

    Frame frame;
    frame.InitPages();
    frame.ShowFrame(true);
    for (int button : {1, 2, 3, 16, 7})
        frame.showTab_slot(button);
    frame.showTab_slot(0);
    Settle(1500);
    bool ok = Shoot(out + QStringLiteral("/mainwindow_white.png"));

    frame.TitleBar()->SwitchTheme(1);
    Settle(1500);
    ok = Shoot(out + QStringLiteral("/mainwindow_black.png")) && ok;

    frame.TitleBar()->SwitchTheme(0);
    Settle(200);
    return ok ? 0 : 1;
}
