// Entry point: brings the client up in a fixed order and tears it down again.

#include "core/allocator.h"
#include "core/app_types.h"
#include "core/command_line.h"
#include "core/pages_library.h"
#include "core/png_icon.h"
#include "core/service_events.h"
#include "core/single_application.h"
#include "core/startup_choices.h"
#include "core/startup_failure.h"
#include "core/startup_style.h"
#include "core/svc.h"
#include "core/syslog.h"
#include "core/termination_watcher.h"
#include "core/user_files.h"
#include "framework/mymessagbox.h"
#include "framework/stagedfolder.h"
#include "framework/pinyin_manager.h"
#include "login/load_translator.h"
#include "login/logindlg.h"

#include "StartupReport.h"
#include "SvcConfigIds.h"
#include "SvcResult.h"
#include "corvane_version.h"

#include <QtCore/QDebug>
#include <QtCore/QDir>
#include <QtCore/QMetaType>
#include <QtCore/QTimer>
#include <QtGui/QFontMetrics>
#include <QtGui/QWindow>
#include <QtWidgets/QStyleFactory>

#include <csignal>
#include <cstdio>
#include <functional>
#include <future>
#include <memory>
#include <pthread.h>
#include <thread>

namespace {

// A start-up problem is shown, not only logged: a box says what failed and
// where. A termination signal closes it: true then, and the client ends.
bool TellUser(const QString& strText, TerminationWatcher& watcher)
{
    SYS_LOG(LOG_LEVEL_FATAL, QStringLiteral("Start-up message: %1").arg(strText));
    std::fprintf(stderr, "corvane-client: %s\n", strText.toLocal8Bit().constData());
    bool terminated = false;
    const QMetaObject::Connection quit = QObject::connect(&watcher, &TerminationWatcher::terminationRequested, qApp, [&terminated] {
        terminated = true;
        QCoreApplication::quit();
    });
    MyMessagBox::ShowMessage(MSGBOX_OK, strText);
    QObject::disconnect(quit);
    return terminated;
}

bool HasDisplay()
{
    return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || !qEnvironmentVariableIsEmpty("DISPLAY")
           || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

// The service starts on a thread of its own: a staged configuration import
// first, then the store, the site and the engines; then the language and
// the theme record are read there (the thread's connection to the store is
// open; the GUI thread's first call would read the whole schema again) and
// this run's version record is written. The thread ends then, and the next
// thread to call takes its connection. The font set (fontconfig reads its
// configuration and caches at the first text measured) loads on a second
// thread while the GUI thread prepares the theme, and the image plug-ins
// after it there: the first pictures would otherwise load them one by one
// on the GUI thread, and loaded beside the fonts they only slow both on a
// machine of two cores. The GUI thread waits for the fonts at its first
// text (Qt's font database is locked), for the service where the login
// dialog reads it. Joined before the service can be cleaned up and the
// application ends.
class StartupSideWork
{
public:
    struct Ready
    {
        int nStatus = SVC_ERR_SYSTEM_FAILED;
        StartupChoices choices;
        int nLanguageRc = 0;
        int nThemeRc = 0;
    };

    explicit StartupSideWork(CServiceManager* pSvc)
        : m_fonts([] {
              QFontMetrics(QApplication::font()).height();
              PngIcon::LoadImagePlugins();
          }),
          m_service([this, pSvc] {
              Ready ready;
              if (pSvc) {
                  // An import that failed leaves the stored configuration; the start-up goes on with it.
                  ShowSvcFailure(pSvc->TakeImportCfgEffect());
                  ready.nStatus = pSvc->StartupService();
                  std::string language;
                  ready.nLanguageRc = pSvc->GetSysConfig(SYS_CFG_LANGUAGE, &language);
                  ready.choices.strLanguage = QString::fromStdString(language);
                  ready.nThemeRc = pSvc->GetSysConfig(SYS_CFG_MAIN_COLOR, &ready.choices.theme);
                  if (ready.nStatus == 0)
                      ShowSvcFailure(pSvc->WriteVersionRecord());
              }
              m_ready.set_value(std::move(ready));
          })
    {
    }
    ~StartupSideWork() { Join(); }
    StartupSideWork(const StartupSideWork&) = delete;
    StartupSideWork& operator=(const StartupSideWork&) = delete;

    // What the service start answered and the choices it holds; waits for
    // the service's thread to end.
    Ready ServiceReady()
    {
        Ready ready = m_future.get();
        if (m_service.joinable())
            m_service.join();
        return ready;
    }
    void Join()
    {
        for (std::thread* thread : {&m_fonts, &m_service})
            if (thread->joinable())
                thread->join();
    }

private:
    std::promise<Ready> m_ready;
    std::future<Ready> m_future = m_ready.get_future();
    std::thread m_fonts;
    std::thread m_service;
};

// The login side: the theme step, the language and the style sheet. The
// login dialog shows under the rules it needs; the whole sheet follows once
// it is on screen, and before any other window (core/startup_style.h).
// Made again, the dialog with it, when the service's choices differ from
// those it was made with.
class LoginSide
{
public:
    void SetUp(const StartupChoices& choices)
    {
        LoginDlg::DeleteInstance();
        m_style.reset();
        const QByteArray key = SingleApplication::PrepareTheme(choices.theme);
        LoadTranslator(choices.strLanguage);
        m_style = std::make_unique<StartupStyleSheet>(key, &SingleApplication::ThemeStyleSheet,
                                                      UserFiles::StyleSheetCacheDir() + QStringLiteral("login.rules"));
        QCoreApplication::processEvents();
        QApplication::setFont(QApplication::font());
    }
    StartupStyleSheet& Style() { return *m_style; }

private:
    std::unique_ptr<StartupStyleSheet> m_style;
};

// Once the login dialog is on screen, the pages library loads in the next
// idle moment (after the style sheet is made whole), so that neither the
// dialog nor the main window after a login waits for it. A login that starts
// earlier loads it first (LoginDlg::PagesReady).
class PagesLoadAfterShow : public QObject
{
public:
    PagesLoadAfterShow(QWidget* pDialog, std::function<void()> onFailure)
        : m_pDialog(pDialog), m_onFailure(std::move(onFailure))
    {
        qApp->installEventFilter(this);
    }
    ~PagesLoadAfterShow() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override
    {
        if (pEvent->type() == QEvent::Expose && pWatched == m_pDialog->windowHandle()
            && m_pDialog->windowHandle()->isExposed()) {
            qApp->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                if (!PagesLibrary::Load())
                    m_onFailure();
            });
        }
        return false;
    }

private:
    QWidget* m_pDialog;
    std::function<void()> m_onFailure;
};

} // namespace

int main(int argc, char* argv[])
{
    // Answered before anything starts: no display, service or instance check.
    const CommandLine::Parsed commandLine = CommandLine::Parse(argc, argv);
    switch (commandLine.action) {
    case CommandLine::Action::Version:
        std::printf("corvane-client %s\n", CORVANE_VERSION);
        return 0;
    case CommandLine::Action::Help:
        std::fputs(CommandLine::Usage("corvane-client").c_str(), stdout);
        return 0;
    case CommandLine::Action::Refuse:
        std::fprintf(stderr, "corvane-client: %s\n%s", commandLine.strRefusal.c_str(), CommandLine::Usage("corvane-client").c_str());
        return CommandLine::kExitUsage;
    case CommandLine::Action::Run:
        break;
    }

    SetUpAllocator();
    signal(SIGPIPE, SIG_IGN);
    sigset_t all;
    sigfillset(&all);
    if (pthread_sigmask(SIG_BLOCK, &all, nullptr) != 0)
        qDebug() << "Block SIGPIPE";

    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // Icons take their "@2x" pictures on a screen of device pixel ratio 2
    // (a 4K screen, QT_SCALE_FACTOR=2): sharp there, not enlarged.
    // Read when the application object is made, so set before it.
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);

    qRegisterMetaType<CHN_ID>("CHN_ID");
    qRegisterMetaType<N_TIME_T>("N_TIME_T");
    qRegisterMetaType<COMMON_ID>("COMMON_ID");
    qRegisterMetaType<N_HWND>("N_HWND");
    qRegisterMetaType<DEV_ID>("DEV_ID");
    qRegisterMetaType<PLAY_TYPE_E>("PLAY_TYPE_E");
    qRegisterMetaType<RECORD_SRC_E>("RECORD_SRC_E");
    qRegisterMetaType<CDeviceBean>("CDeviceBean");
    qRegisterMetaType<TAB_PAGE_E>("TAB_PAGE_E");

    if (!HasDisplay()) {
        std::fprintf(stderr, "corvane-client: no display to show the client on. "
                             "Set DISPLAY (or run it under xvfb-run) and start it again.\n");
        return 1;
    }

    SingleApplication app(argc, argv);
    QGuiApplication::setQuitOnLastWindowClosed(false);
    if (app.IsRunning()) {
        // Nothing of this copy shows: say where the user's client is, and
        // what it answered.
        const QByteArray folder = QDir::toNativeSeparators(app.DataFolder()).toLocal8Bit();
        switch (app.KnockAnswer()) {
        case SingleApplication::Knock::BroughtForward:
            std::fprintf(stderr, "corvane-client: already running with the data folder %s; its window was brought forward.\n",
                         folder.constData());
            break;
        case SingleApplication::Knock::NothingToBringForward:
            std::fprintf(stderr, "corvane-client: already running with the data folder %s; it has no window to bring forward yet.\n",
                         folder.constData());
            break;
        default:
            std::fprintf(stderr, "corvane-client: already running with the data folder %s; it did not answer.\n", folder.constData());
            break;
        }
        return 0;
    }
    StartAllocatorTrimming(&app);

    StartupSideWork sideWork(Svc());
    // While the service starts, the login dialog is built with the choices
    // the last start kept.
    LoginSide loginSide;
    StartupChoices kept;
    const bool built = StartupChoices::Read(StartupChoices::KeptFile(), &kept);
    if (built) {
        loginSide.SetUp(kept);
        LoginDlg::BuildAhead();
    }
    const StartupSideWork::Ready ready = sideWork.ServiceReady();
    const int status = ready.nStatus;
    // A record that could not be read leaves the kept choice in force, or
    // the default one: the login dialog says so in the language the user
    // had, and a service that did not start is told below.
    const bool started = status == 0;
    const StartupChoices fallback = built ? kept : StartupChoices::Defaults();
    const StartupChoices chosen = started ? StartupChoices::Merged(fallback, ready.choices, ready.nLanguageRc, ready.nThemeRc) : fallback;
    if (!built || chosen != kept) {
        loginSide.SetUp(chosen);
        const bool read = started && ready.nLanguageRc == 0 && ready.nThemeRc == 0;
        if (read && !StartupChoices::Write(StartupChoices::KeptFile(), chosen))
            SYS_LOG(LOG_LEVEL_INVALID, QStringLiteral("Cannot keep the login side's choices"));
    }
    if (!started) {
        SvcCodeNotShown(ready.nThemeRc, SvcWhy::Noted);
        SvcCodeNotShown(ready.nLanguageRc, SvcWhy::Noted);
    }
    StartupStyleSheet& startupStyle = loginSide.Style();

    // Termination signals end the client like a quit from its window. One
    // that comes while the session is still being set up (the page build
    // lets events through) is kept until the main loop would start.
    TerminationWatcher watcher;

    CServiceManager* svc = Svc();
    if (!svc) {
        std::fprintf(stderr, "corvane-client: the service library is not available.\n");
        LoginDlg::DeleteInstance();
        return StartupFailure::kExitNoDisplay;
    }
    const CStartupReport report = CStartupReport::Get();
    if (status != 0) {
        SYS_LOG(LOG_LEVEL_FATAL, QStringLiteral("service starup failed"));
        startupStyle.InstallWhole();
        TellUser(StartupFailure::MessageOf(report, status), watcher);
        LoginDlg::DeleteInstance();
        sideWork.Join();
        SvcCodeNotShown(svc->CleanupService(), SvcWhy::Teardown);
        CServiceManager::DelInstance();
        return StartupFailure::ExitStatusOf(report, status);
    }
    QString notice = StartupFailure::NoticeOf(report);
    const QString diskFull = SingleApplication::TakeDiskFullNotice();
    if (!diskFull.isEmpty())
        notice += (notice.isEmpty() ? QString() : QStringLiteral("\n\n")) + diskFull;
    if (!notice.isEmpty())
        startupStyle.InstallWhole();
    if (!notice.isEmpty() && TellUser(notice, watcher)) {
        LoginDlg::DeleteInstance();
        sideWork.Join();
        SvcCodeNotShown(svc->CleanupService(), SvcWhy::Teardown);
        CServiceManager::DelInstance();
        return StartupFailure::kExitOk;
    }
    SYS_LOG(LOG_LEVEL_INFO, QStringLiteral("Client version [%1] started").arg(QStringLiteral(CORVANE_VERSION)));
    // The hidden picture folders of exports a kill cut off go.
    StagedFolder::RemoveLeftovers();

    // The reading table is parsed on a worker thread while the user logs in,
    // so that the first sorted list does not wait for it.
    PinyinManager::GetInstance();

    bool mainLoopRunning = false;
    bool terminationPending = false;
    bool quitting = false;
    QObject::connect(&watcher, &TerminationWatcher::terminationRequested, &app, [&] {
        LoginDlg* dlg = LoginDlg::GetInstance();
        if (dlg->isVisible() && !dlg->Main())
            dlg->reject();
        if (!mainLoopRunning) {
            terminationPending = true;
            QCoreApplication::quit();
            return;
        }
        // With a session: the exit path without its questions, so the
        // session is saved before the loop ends.
        // A second signal in the same batch must not save and close again.
        if (quitting)
            return;
        quitting = true;
        LeaveFromMainLoop([dlg] {
            if (MainWindowApi* frame = dlg->Main())
                frame->SaveAndQuit();
            else
                QCoreApplication::quit();
        });
    });

    LoginDlg* dlg = LoginDlg::GetInstance();
    if (started) {
        dlg->NoteUnreadSettings(ready.nThemeRc);
        dlg->NoteUnreadSettings(ready.nLanguageRc);
    }
    startupStyle.CheckWidgets();
    // Installed first, so that its filter sees the expose after the style
    // sheet's, and the whole sheet comes before the pages.
    PagesLoadAfterShow pagesLoad(dlg, [&] {
        startupStyle.InstallWhole();
        TellUser(StartupFailure::IncompleteMessage(PagesLibrary::Error()), watcher);
        dlg->reject();
    });
    startupStyle.FinishAfterFirstShow();
    bool loggedIn = dlg->AutoLogin();
    if (!loggedIn && !terminationPending && PagesLibrary::Error().isEmpty())
        loggedIn = dlg->exec() == QDialog::Accepted;
    startupStyle.Finish();

    if (loggedIn) {
        app.pActiveWindow = dlg->Main() ? dlg->Main()->Widget() : nullptr;
        if (terminationPending) {
            if (MainWindowApi* frame = dlg->Main())
                frame->SaveAndQuit();
        } else {
            mainLoopRunning = true;
            QApplication::exec();
        }
        LoginDlg::DeleteInstance();
        // The pages have gone: no event is copied for anyone now.
        ServiceEvents::DetachAll();
        sideWork.Join();
        SvcCodeNotShown(svc->CleanupService(), SvcWhy::Teardown);
        CServiceManager::DelInstance();
        return 0;
    }
    sideWork.Join();
    SvcCodeNotShown(svc->CleanupService(), SvcWhy::Teardown);
    CServiceManager::DelInstance();
    LoginDlg::DeleteInstance();
    ServiceEvents::DetachAll();
    return PagesLibrary::Error().isEmpty() ? StartupFailure::kExitOk : StartupFailure::kExitIncomplete;
}
