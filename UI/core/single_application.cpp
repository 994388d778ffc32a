#include "single_application.h"

#include "core/svc.h"

#include "deferred_polish.h"
#include "notice.h"

#include "style_sheet.h"
#include "theme_files.h"
#include "syslog.h"
#include "user_files.h"

#include "CommonUtil.h"
#include "SvcConfigIds.h"

#include <QtCore/QCryptographicHash>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QLockFile>
#include <QtCore/QStandardPaths>
#include <QtCore/QSocketNotifier>
#include <QtWidgets/QDialog>

#include <atomic>
#include <cerrno>
#include <cstring>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

const int kConnectWaitMs = 500;
// The running copy answers from its GUI thread, which may be busy a moment
// (the pages are built while the login dialog shows).
const int kAnswerWaitMs = 3000;

// A folder only this user can enter: a real directory (not a link) owned by
// the user with no access for others. Made (or tightened) when bMake is set.
bool IsPrivateFolder(const QString& strPath, bool bMake)
{
    if (strPath.isEmpty())
        return false;
    const QByteArray path = QFile::encodeName(strPath);
    struct stat st;
    if (::lstat(path.constData(), &st) != 0) {
        if (!bMake || !QDir().mkpath(strPath) || ::lstat(path.constData(), &st) != 0)
            return false;
    }
    if (!S_ISDIR(st.st_mode) || st.st_uid != ::geteuid())
        return false;
    if ((st.st_mode & 077) != 0) {
        if (!bMake || ::chmod(path.constData(), 0700) != 0)
            return false;
    }
    return true;
}

// The socket address of a path; false when the path does not fit one.
bool LocalSocketAddress(const QString& strPath, sockaddr_un& addr)
{
    const QByteArray path = QFile::encodeName(strPath);
    std::memset(&addr, 0, sizeof addr);
    if (path.isEmpty() || size_t(path.size()) >= sizeof addr.sun_path)
        return false;
    addr.sun_family = AF_UNIX;
    std::memcpy(addr.sun_path, path.constData(), size_t(path.size()));
    return true;
}

// What the running copy answers a knock: one byte, then it hangs up.
const char kAnswerBrought = '1';
const char kAnswerNothing = '0';

// Knocks at the running copy's socket: NotRunning when none accepts a
// connection within the connect wait (a full backlog is waited for, a
// missing or dead socket is not); otherwise its answer, or NoAnswer when it
// gave none within the answer wait (a copy busy for that long, or one of an
// earlier version, which answers nothing).
SingleApplication::Knock KnockAtLocalSocket(const QString& strPath, int nConnectWaitMs, int nAnswerWaitMs)
{
    sockaddr_un addr;
    if (!LocalSocketAddress(strPath, addr))
        return SingleApplication::Knock::NotRunning;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return SingleApplication::Knock::NotRunning;
    auto setWait = [fd](int nOption, int nWaitMs) {
        timeval wait;
        wait.tv_sec = nWaitMs / 1000;
        wait.tv_usec = (nWaitMs % 1000) * 1000;
        ::setsockopt(fd, SOL_SOCKET, nOption, &wait, sizeof wait);
    };
    setWait(SO_SNDTIMEO, nConnectWaitMs);
    int rc;
    do {
        rc = ::connect(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr);
    } while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        ::close(fd);
        return SingleApplication::Knock::NotRunning;
    }
    setWait(SO_RCVTIMEO, nAnswerWaitMs);
    char answer = 0;
    ssize_t got;
    do {
        got = ::recv(fd, &answer, 1, 0);
    } while (got < 0 && errno == EINTR);
    ::close(fd);
    if (got != 1)
        return SingleApplication::Knock::NoAnswer;
    return answer == kAnswerBrought ? SingleApplication::Knock::BroughtForward : SingleApplication::Knock::NothingToBringForward;
}

} // namespace

QString SingleApplication::PrivateFolder(const QString& strRuntimeDir, const QString& strCacheDir)
{
    // The user's runtime folder as it is; otherwise one of our own in the
    // cache, never the shared temporary folder, where another user could
    // lay the lock first.
    if (IsPrivateFolder(strRuntimeDir, false))
        return QDir::cleanPath(strRuntimeDir) + QLatin1Char('/');
    if (strCacheDir.isEmpty())
        return QString();
    const QString own = QDir::cleanPath(strCacheDir) + QStringLiteral("/corvane-run");
    return IsPrivateFolder(own, true) ? own + QLatin1Char('/') : QString();
}

namespace {

QString LockFolder()
{
    return SingleApplication::PrivateFolder(qEnvironmentVariable("XDG_RUNTIME_DIR"),
                                            QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation));
}

} // namespace

QString SingleApplication::InstanceName(const QString& strExecutable, const QString& strDataFolder)
{
    // The same folder reached another way (a link, "..") is the same copy.
    const QFileInfo folder(strDataFolder);
    QString path = folder.canonicalFilePath();
    if (path.isEmpty())
        path = QDir::cleanPath(folder.absoluteFilePath());
    const QByteArray digest = QCryptographicHash::hash(QFile::encodeName(path), QCryptographicHash::Sha256).toHex();
    return strExecutable + QLatin1Char('-') + QString::fromLatin1(digest.left(16));
}

SingleApplication::SingleApplication(int& argc, char** argv)
    : QApplication(argc, argv)
{
    DeferredPolish::DeferHiddenPolish();
    // Clients with data folders of their own (each its own store) run side
    // by side; a second one on the same folder hands over to the first.
    m_strDataFolder = CCommonUtil::GetDefaultDataPath();
    m_strServerName = InstanceName(QFileInfo(QCoreApplication::applicationFilePath()).fileName(), m_strDataFolder);
    InitLocalConnection();
}

SingleApplication::~SingleApplication()
{
    CloseLocalServer();
    delete m_pLock;
}

bool SingleApplication::IsRunning() const
{
    return m_bRunning;
}

void SingleApplication::InitLocalConnection()
{
    m_bRunning = false;
    m_strFolder = LockFolder();
    if (m_strFolder.isEmpty()) {
        // Better a second copy than none: the guard is for convenience.
        SYS_LOG(LOG_LEVEL_FAILED, QStringLiteral("No private folder for the single-instance lock; another copy is not detected"));
        return;
    }
    m_strSocketPath = m_strFolder + m_strServerName + QStringLiteral(".sock");
    m_eKnock = KnockAtLocalSocket(m_strSocketPath, kConnectWaitMs, kAnswerWaitMs);
    if (m_eKnock != Knock::NotRunning) {
        m_bRunning = true;
        return;
    }
    // The lock decides whether the name may be taken over: a live copy that
    // was only slow to answer still holds it.
    m_pLock = new QLockFile(m_strFolder + m_strServerName + QStringLiteral(".lock"));
    m_pLock->setStaleLockTime(0);
    if (!m_pLock->tryLock(0)) {
        m_bRunning = true;
        m_eKnock = Knock::NoAnswer;
        return;
    }
    NewLocalServer();
}

void SingleApplication::NewLocalServer()
{
    sockaddr_un addr;
    if (!LocalSocketAddress(m_strSocketPath, addr)) {
        SYS_LOG(LOG_LEVEL_FAILED, QStringLiteral("The single-instance socket path is too long; another launch is not handed over"));
        return;
    }
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return;
    const auto* address = reinterpret_cast<const sockaddr*>(&addr);
    int rc = ::bind(fd, address, sizeof addr);
    if (rc != 0 && errno == EADDRINUSE) {
        // We hold the lock, so the name was left behind by a copy that ended abnormally.
        ::unlink(addr.sun_path);
        rc = ::bind(fd, address, sizeof addr);
    }
    // Only this user may knock (the folder is private as well).
    if (rc != 0 || ::chmod(addr.sun_path, 0700) != 0 || ::listen(fd, 16) != 0) {
        SYS_LOG(LOG_LEVEL_FAILED, QStringLiteral("The single-instance socket cannot be opened: %1").arg(QString::fromLocal8Bit(std::strerror(errno))));
        if (rc == 0)
            ::unlink(addr.sun_path);
        ::close(fd);
        return;
    }
    m_nServerFd = fd;
    m_pServerNotifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(m_pServerNotifier, &QSocketNotifier::activated, this, &SingleApplication::newLocalConnection);
}

void SingleApplication::CloseLocalServer()
{
    if (m_nServerFd < 0)
        return;
    delete m_pServerNotifier;
    m_pServerNotifier = nullptr;
    // Still under the lock: the name is ours to remove.
    ::unlink(QFile::encodeName(m_strSocketPath).constData());
    ::close(m_nServerFd);
    m_nServerFd = -1;
}

void SingleApplication::newLocalConnection()
{
    for (;;) {
        const int fd = ::accept4(m_nServerFd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0) {
            if (errno == EINTR || errno == ECONNABORTED)
                continue;
            return;
        }
        // The knocking launch waits for the answer, and says what it was.
        const char answer = ActivateWindow() ? kAnswerBrought : kAnswerNothing;
        ::send(fd, &answer, 1, MSG_NOSIGNAL | MSG_DONTWAIT);
        ::close(fd);
    }
}

bool SingleApplication::ActivateWindow()
{
    // Before login (or after a logout) the login side is what the user sees.
    QWidget* shown = BringToFront(pActiveWindow);
    if (!shown)
        SYS_LOG(LOG_LEVEL_INFO, QStringLiteral("Another launch knocked: no window to bring forward"));
    else if (pActiveWindow && shown == pActiveWindow->window())
        SYS_LOG(LOG_LEVEL_INFO, QStringLiteral("Another launch knocked: main window activated"));
    else
        SYS_LOG(LOG_LEVEL_INFO, QStringLiteral("Another launch knocked: login window brought forward"));
    return shown != nullptr;
}

QWidget* SingleApplication::BringToFront(QWidget* pWindow)
{
    QWidget* main = pWindow ? pWindow->window() : nullptr;
    QWidget* target = main && main->isVisible() ? main : nullptr;
    if (!target) {
        // Not logged in (or logged out): the login side's dialog, which the
        // start-up runs modally.
        // A note or a floating panel (a tool window) is none: shown while
        // the main window was hidden for a page's full screen, it was
        // brought forward and the main window stayed hidden.
        target = QApplication::activeModalWidget();
        for (QWidget* top : QApplication::topLevelWidgets())
            if (!target && top->isVisible() && top->windowType() != Qt::Tool && (top->windowType() == Qt::Dialog || qobject_cast<QDialog*>(top)))
                target = top;
    }
    if (!target && main) {
        // Hidden with nothing else of the client on the screen (a page of it
        // was full screen in a window that went): it comes back.
        main->show();
        target = main;
    }
    if (!target)
        return nullptr;
    if (target->isMinimized())
        target->setWindowState((target->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    target->raise();
    target->activateWindow();
    // A question open over the window must not end up behind it.
    if (QWidget* modal = QApplication::activeModalWidget()) {
        if (modal != target) {
            modal->raise();
            modal->activateWindow();
        }
    }
    return target;
}

void SingleApplication::LoadStyleSheet()
{
    LoadStyleSheet(std::function<void()>());
}

void SingleApplication::LoadStyleSheet(const std::function<void()>& fnWidgetSheets)
{
    const QString qss = PrepareStyleSheet();
    // A theme switch while the client runs: the main window's notes say it.
    const QString full = TakeDiskFullNotice();
    if (!full.isEmpty())
        ShowNotice(MSG_KIND_ERROR, full);
    if (qss.isNull()) {
        if (fnWidgetSheets)
            fnWidgetSheets();
        return;
    }
    // With every page open Qt's own re-polish of a changed sheet takes
    // seconds; hidden pages wait for their next show instead.
    DeferredPolish::ChangeSheet(qss, fnWidgetSheets);
}

void SingleApplication::ApplyStyleSheet(const QString& qss)
{
    DeferredPolish::ChangeSheet(qss);
}

namespace {

// The sheet of the theme prepared last.
QString& ThemeQssFile()
{
    static QString file;
    return file;
}

// A theme step found the disk full (the start-up's runs beside the GUI thread).
std::atomic<bool> g_picturesDiskFull{false};
std::atomic<bool> g_diskFullSaid{false};

} // namespace

QString SingleApplication::TakeDiskFullNotice()
{
    if (!g_picturesDiskFull.load() || g_diskFullSaid.exchange(true))
        return QString();
    return QCoreApplication::translate("SingleApplication",
                                       "Not enough disk space: the pictures of the skin cannot be written to %1. The pictures "
                                       "shipped with the client are shown instead until there is space again.")
        .arg(QDir::toNativeSeparators(UserFiles::RecolouredPictureDir()));
}

QString SingleApplication::PrepareStyleSheet()
{
    // The text's key is not needed here: reading the text checks it (a
    // digest of the whole sheet, which a switch of skin computed twice).
    CCustomMainColor theme;
    if (CServiceManager* svc = Svc())
        ShowSvcFailure(svc->GetSysConfig(SYS_CFG_MAIN_COLOR, &theme));
    PrepareThemeFiles(theme);
    return ThemeStyleSheet();
}

QByteArray SingleApplication::PrepareTheme()
{
    CCustomMainColor theme;
    if (CServiceManager* svc = Svc())
        SvcCodeNotShown(svc->GetSysConfig(SYS_CFG_MAIN_COLOR, &theme), SvcWhy::Unasked);
    return PrepareTheme(theme);
}

QByteArray SingleApplication::PrepareTheme(const CCustomMainColor& theme)
{
    PrepareThemeFiles(theme);
    return ThemeFiles::StyleSheetKey(CCommonUtil::GetModulePath(), ThemeQssFile(), *StyleSheet::GetInstance());
}

void SingleApplication::PrepareThemeFiles(const CCustomMainColor& theme)
{
    StyleSheet::Rebuilt(theme);
    ReplaceSvgColor(QString::fromStdString(theme.strSkinName));
    UserFiles::UseRecolouredPictureDir(QString::fromStdString(theme.strSkinName));
    ThemeQssFile() = theme.strQssFile;
}

QString SingleApplication::ThemeStyleSheet()
{
    QString qss;
    if (!ThemeFiles::LoadStyleSheetText(CCommonUtil::GetModulePath(), ThemeQssFile(), *StyleSheet::GetInstance(), qss))
        return QString();
    if (qss.isNull())
        qss = QLatin1String("");
    return qss;
}

void SingleApplication::ReplaceSvgColor(const QString& strSkin)
{
    const ThemeFiles::RecolourResult result = ThemeFiles::RecolourSvgPictures(
        CCommonUtil::GetModulePath(), strSkin, *StyleSheet::GetInstance(), UserFiles::RecolouredPictureDir());
    if (result.bDiskFull)
        g_picturesDiskFull = true;
}
