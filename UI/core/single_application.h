#pragma once
// The application object: one running client per user, and the theme step.

#include <QtWidgets/QApplication>

class QLocalServer;
class QLockFile;

class SingleApplication : public QApplication
{
    Q_OBJECT
public:
    SingleApplication(int& argc, char** argv);
    ~SingleApplication() override;

    bool IsRunning() const;
    // Theme step: rebuilds the style table, recolours the skin's SVG
    // pictures into res/custom_pic/svg/ and loads the theme's style sheet.
    void LoadStyleSheet();

    // The folder the lock and the server live in: the runtime folder when it
    // is the user's alone, else "corvane-run" in the cache folder, made with
    // mode 0700; empty when neither is private (the guard is then off).
    static QString PrivateFolder(const QString& strRuntimeDir, const QString& strCacheDir);

    // The window a second launch activates; null until a login succeeded.
    QWidget* pActiveWindow = nullptr;

private slots:
    void newLocalConnection();

private:
    void InitLocalConnection();
    void NewLocalServer();
    void ActivateWindow();
    void ReplaceSvgColor(const QString& strSkin);

    bool m_bRunning = false;
    QLocalServer* m_pLocalServer = nullptr;
    QString m_strServerName;
    QString m_strFolder;
    QLockFile* m_pLock = nullptr;
};
