#pragma once
// The Updates dialog: a version line and release notes, and the state of a
// client-package download that the service runs (event group 29): progress,
// "Stop" / "Download", the go-ahead, the cancel on close, and the question
// when the package is ready. Nothing downloaded is ever run.

#include "framework/dialogex.h"

#include "Observer.h"
#include "core/service_events.h"
#include "SvcTypes.h"
#include "beans/Device.h"

class CustomComBtn;
class CustomMainBtn;
class QFrame;
class QLabel;
class QProgressBar;
class QTextEdit;

class CVersionDlg : public DialogEx
{
    Q_OBJECT
public:
    explicit CVersionDlg(QWidget* parent);
    ~CVersionDlg() override;

    // Mode 2: the current version (no download controls).
    void SetVersionInfo(int nMode, const QString& strDescription, const CDeviceBean& oInfo);

    // The downloaded package's path and whether it waits to be installed.
    QString PackagePath() const { return m_strPackagePath; }
    bool IsPackageWaiting() const { return m_bPackageWaiting; }

signals:
    void sigDownload(CDeviceBean oDevBean);
    void sigCancelDownload();

public slots:
    void slotCancelBtnClicked();
    void slotCloseWindow();
    void slotDownload(CDeviceBean oDevBean);
    void slotCancelDownload();
    void OnReportEvent(const SvcEvent& ev);

private:
    bool IsDownloading() const;
    static bool IsClientPackage(const CDeviceBean& oInfo);

    struct Form
    {
        QLabel* oVerDesLbl = nullptr;
        QTextEdit* oVerLogEdt = nullptr;
        QFrame* oDownLoadFrm = nullptr;
        QProgressBar* oDownloadBar = nullptr;
        QFrame* oVerStatus = nullptr;
        CustomMainBtn* oDownloadBtn = nullptr;
        CustomComBtn* oCancelBtn = nullptr;
    };
    Form* ui = nullptr;
    CDeviceBean m_oInfo;
    QString m_strPackagePath;
    bool m_bPackageWaiting = false;
};
