#pragma once
// The application object: one running client per user and data folder, and
// the theme step.

#include <QtWidgets/QApplication>

#include <functional>

class CCustomMainColor;
class QLockFile;
class QSocketNotifier;

class SingleApplication : public QApplication
{
    Q_OBJECT
public:
    SingleApplication(int& argc, char** argv);
    ~SingleApplication() override;

    bool IsRunning() const;
    // What the running copy answered this launch's knock.
    enum class Knock
    {
        NotRunning,
        BroughtForward,
        NothingToBringForward,
        NoAnswer
    };
    Knock KnockAnswer() const { return m_eKnock; }
    // The data folder this copy serves, and which the running copy a second
    // launch knocked at serves too.
    QString DataFolder() const { return m_strDataFolder; }

    // The name the lock and the knock socket go by: the executable's file
    // name and, for one running copy per data folder, a short digest of the
    // folder's canonical path.
    static QString InstanceName(const QString& strExecutable, const QString& strDataFolder);
    // Theme step: rebuilds the style table, recolours the skin's SVG
    // pictures into res/custom_pic/svg/ and loads the theme's style sheet
    // into the running application (whatever its application class).
    static void LoadStyleSheet();
    // The same, and widgets that take sheets of their own from the style
    // table get them from fnWidgetSheets, run with the new table in force
    // just before the new application sheet goes in: each is then polished
    // once, with both, instead of once with the new application sheet and
    // again with its own.
    static void LoadStyleSheet(const std::function<void()>& fnWidgetSheets);
    // Installs a whole application style sheet in linear time.
    static void ApplyStyleSheet(const QString& qss);
    // The same step without installing the sheet: its text, or a null text
    // when the theme has none.
    static QString PrepareStyleSheet();
    // The same step without reading the sheet, which is large: the key of
    // its text (the same key, the same text), empty when the theme has none.
    // ThemeStyleSheet() reads the text of the theme prepared last.
    static QByteArray PrepareTheme();
    // The same for a theme record read already.
    static QByteArray PrepareTheme(const CCustomMainColor& theme);
    static QString ThemeStyleSheet();
    // What the user hears once per run when a theme step could not write its
    // pictures for want of disk space; empty when there is nothing to say or
    // it was said already.
    static QString TakeDiskFullNotice();

private:
    // Rebuilds the style table and the skin's pictures for the theme.
    static void PrepareThemeFiles(const CCustomMainColor& theme);

public:
    // The folder the lock and the server live in: the runtime folder when it
    // is the user's alone, else "corvane-run" in the cache folder, made with
    // mode 0700; empty when neither is private (the guard is then off).
    static QString PrivateFolder(const QString& strRuntimeDir, const QString& strCacheDir);

    // The window a second launch activates; null until a login succeeded.
    QWidget* pActiveWindow = nullptr;

    // What a second launch does to the running client: the window comes back
    // from the task bar in the state it had (maximised stays maximised), goes
    // on top and takes the focus; a dialog open over it stays on top of it.
    // A hidden window stays hidden while the login side shows (the user
    // logged out), which is brought forward instead; hidden with nothing
    // else shown, it is shown again. Answers the window brought forward, if any.
    static QWidget* BringToFront(QWidget* pWindow);

private:
    void InitLocalConnection();
    void NewLocalServer();
    void newLocalConnection();
    void CloseLocalServer();
    // True when a window was brought forward.
    bool ActivateWindow();
    static void ReplaceSvgColor(const QString& strSkin);

    bool m_bRunning = false;
    Knock m_eKnock = Knock::NotRunning;
    // The listening socket a second launch knocks at (a plain POSIX socket:
    // the start-up does not load Qt's network library for it).
    int m_nServerFd = -1;
    QSocketNotifier* m_pServerNotifier = nullptr;
    QString m_strSocketPath;
    QString m_strServerName;
    QString m_strDataFolder;
    QString m_strFolder;
    QLockFile* m_pLock = nullptr;
};
