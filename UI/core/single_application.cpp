#include "single_application.h"

#include "style_sheet.h"
#include "theme_files.h"
#include "syslog.h"
#include "user_files.h"

#include "CommonUtil.h"
#include "ServiceManager.h"
#include "SvcConfigIds.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QLockFile>
#include <QtCore/QStandardPaths>
#include <QtCore/QTimer>
#include <QtNetwork/QLocalServer>
#include <QtWidgets/QDialog>
#include <QtNetwork/QLocalSocket>

#include <memory>

#include <sys/stat.h>
#include <unistd.h>

namespace {

const int kConnectWaitMs = 500;
const int kKnockWaitMs = 1000;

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

SingleApplication::SingleApplication(int& argc, char** argv)
    : QApplication(argc, argv)
{
    m_strServerName = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    InitLocalConnection();
}

SingleApplication::~SingleApplication()
{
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
        SYS_LOG(4, QStringLiteral("No private folder for the single-instance lock; another copy is not detected"));
        return;
    }
    const QString socketPath = m_strFolder + m_strServerName + QStringLiteral(".sock");
    {
        QLocalSocket socket;
        socket.connectToServer(socketPath, QIODevice::ReadWrite);
        if (socket.waitForConnected(kConnectWaitMs)) {
            m_bRunning = true;
            return;
        }
    }
    // The lock decides whether the name may be taken over: a live copy that
    // was only slow to answer still holds it.
    m_pLock = new QLockFile(m_strFolder + m_strServerName + QStringLiteral(".lock"));
    m_pLock->setStaleLockTime(0);
    if (!m_pLock->tryLock(0)) {
        m_bRunning = true;
        return;
    }
    NewLocalServer();
}

void SingleApplication::NewLocalServer()
{
    const QString socketPath = m_strFolder + m_strServerName + QStringLiteral(".sock");
    m_pLocalServer = new QLocalServer(this);
    m_pLocalServer->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_pLocalServer, &QLocalServer::newConnection, this, &SingleApplication::newLocalConnection);
    if (!m_pLocalServer->listen(socketPath)) {
        if (m_pLocalServer->serverError() == QAbstractSocket::AddressInUseError) {
            // We hold the lock, so the name was left behind by a copy that ended abnormally.
            QLocalServer::removeServer(socketPath);
            m_pLocalServer->listen(socketPath);
        }
    }
}

void SingleApplication::newLocalConnection()
{
    QLocalSocket* socket = m_pLocalServer->nextPendingConnection();
    if (!socket)
        return;
    // Wait for the knocking launch to hang up (it sends nothing), at most a
    // second, without holding up the GUI thread; then activate.
    auto done = std::make_shared<bool>(false);
    auto finish = [this, socket, done]() {
        if (*done)
            return;
        *done = true;
        socket->abort();
        socket->deleteLater();
        ActivateWindow();
    };
    connect(socket, &QLocalSocket::readyRead, this, finish);
    connect(socket, &QLocalSocket::disconnected, this, finish);
    QTimer::singleShot(kKnockWaitMs, socket, finish);
    if (socket->state() != QLocalSocket::ConnectedState)
        finish();
}

void SingleApplication::ActivateWindow()
{
    // Before login (or after a logout) the login side is what the user sees.
    QWidget* shown = BringToFront(pActiveWindow);
    if (!shown)
        SYS_LOG(2, QStringLiteral("Another launch knocked: no window to bring forward"));
    else if (pActiveWindow && shown == pActiveWindow->window())
        SYS_LOG(2, QStringLiteral("Another launch knocked: main window activated"));
    else
        SYS_LOG(2, QStringLiteral("Another launch knocked: login window brought forward"));
}

QWidget* SingleApplication::BringToFront(QWidget* pWindow)
{
    QWidget* target = pWindow && pWindow->isVisible() ? pWindow->window() : nullptr;
    if (!target) {
        // Not logged in (or logged out): the login side's dialog, which the
        // start-up runs modally.
        target = QApplication::activeModalWidget();
        for (QWidget* top : QApplication::topLevelWidgets())
            if (!target && top->isVisible() && (top->windowType() == Qt::Dialog || qobject_cast<QDialog*>(top)))
                target = top;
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
    const QString qss = PrepareStyleSheet();
    if (!qss.isNull())
        qApp->setStyleSheet(qss);
}

QString SingleApplication::PrepareStyleSheet()
{
    CCustomMainColor theme;
    if (CServiceManager* svc = CServiceManager::GetInstance())
        svc->GetSysConfig(SYS_CFG_MAIN_COLOR, &theme);
    StyleSheet* styles = StyleSheet::Rebuilt();
    ReplaceSvgColor(QString::fromStdString(theme.strSkinName));
    QString qss;
    if (!ThemeFiles::LoadStyleSheetText(CCommonUtil::GetModulePath(), theme.strQssFile, *styles, qss))
        return QString();
    if (qss.isNull())
        qss = QLatin1String("");
    return qss;
}

void SingleApplication::ReplaceSvgColor(const QString& strSkin)
{
    ThemeFiles::RecolourSvgPictures(CCommonUtil::GetModulePath(), strSkin, *StyleSheet::GetInstance(),
                                    UserFiles::RecolouredPictureDir());
}
