/*
 * Shows a version text with notes and follows a package download that the service carries out.
 * Service events of the upgrade group enter at OnReportEvent, which re-reads the upgrade record
 * for progress and go-ahead events and updates the bar and the button. Starting and cancelling go
 * through the dialog's own signals, whose slots call the service. No separate flag marks a running
 * download: the label of oDownloadBtn holds that state and IsDownloading reads it back, so
 * changing the label changes the state.
 */
#include "cversiondlg.h"
#include "core/svc.h"
#include "framework/dialogtitle.h"

#include "logindlg.h"

#include "framework/customprogressbar.h"
#include "core/pages_library.h"
#include "framework/mymessagbox.h"
#include "widgets/custombtn.h"

#include "SvcEvents.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QMetaType>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QVBoxLayout>

#include <memory>

// Must stand at global scope and ahead of the qRegisterMetaType call, which needs the declaration.
Q_DECLARE_METATYPE(CEventBean*)

namespace {

// Values of nUpgradeState that OnReportEvent acts on. They are compared with numbers from the
// service, so they cannot be renumbered here alone; any other state leaves the controls untouched.
enum UpgradeState
{
    StateDownloading = 36,
    StateDownloaded = 37,
    StateFailed = 38
};

// Fetches the record anew, since the event handler takes nothing but the type from the event.
// Without a service it returns a bean as constructed.
CDeviceBean CurrentUpgradeInfo()
{
    CDeviceBean info;
    if (CServiceManager* svc = Svc())
        ShowSvcFailure(svc->GetCheckUpgradeInfo(info));
    return info;
}

} // namespace

CVersionDlg::CVersionDlg(QWidget* parent) : DialogEx(parent), ui(new Form)
{
    // Registers the pointer type by name, as queued signal connections need. Repeating it for each
    // dialog is harmless.
    qRegisterMetaType<CEventBean*>("CEventBean*");
    setObjectName(QStringLiteral("CVersionDlg"));
    setFixedSize(550, 280);

    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addSpacing(30); // the title bar

    auto* column = new QVBoxLayout;
    column->setSpacing(10);
    column->setContentsMargins(20, 10, 20, 10);
    ui->oVerDesLbl = new QLabel(this);
    ui->oVerDesLbl->setTextFormat(Qt::PlainText); // the update server's text
    ui->oVerDesLbl->setObjectName(QStringLiteral("oVerDesLbl"));
    ui->oVerDesLbl->setFixedHeight(25);
    ui->oVerDesLbl->setAlignment(Qt::AlignCenter);
    column->addWidget(ui->oVerDesLbl);
    ui->oVerLogEdt = new QTextEdit(this);
    ui->oVerLogEdt->setObjectName(QStringLiteral("oVerLogEdt"));
    ui->oVerLogEdt->setFrameShape(QFrame::StyledPanel);
    ui->oVerLogEdt->setLineWidth(1);
    ui->oVerLogEdt->setAutoFormatting(QTextEdit::AutoAll);
    ui->oVerLogEdt->setReadOnly(true);
    // The notes are for display only: no selection, no caret, no clickable links.
    ui->oVerLogEdt->setTextInteractionFlags(Qt::NoTextInteraction);
    column->addWidget(ui->oVerLogEdt);
    ui->oDownLoadFrm = new QFrame(this);
    ui->oDownLoadFrm->setObjectName(QStringLiteral("oDownLoadFrm"));
    ui->oDownLoadFrm->setFixedHeight(25);
    ui->oDownLoadFrm->setFrameShape(QFrame::StyledPanel);
    ui->oDownLoadFrm->setFrameShadow(QFrame::Raised);
    auto* barLayout = new QHBoxLayout(ui->oDownLoadFrm);
    barLayout->setContentsMargins(0, 0, 0, 0);
    ui->oDownloadBar = new CustomProgressBar(ui->oDownLoadFrm);
    ui->oDownloadBar->setObjectName(QStringLiteral("oDownloadBar"));
    ui->oDownloadBar->setFixedHeight(20);
    ui->oDownloadBar->setOrientation(Qt::Horizontal);
    ui->oDownloadBar->setAlignment(Qt::AlignCenter);
    barLayout->addWidget(ui->oDownloadBar);
    column->addWidget(ui->oDownLoadFrm);
    outer->addLayout(column);

    ui->oVerStatus = new QFrame(this);
    ui->oVerStatus->setObjectName(QStringLiteral("oVerStatus"));
    ui->oVerStatus->setFixedHeight(50);
    auto* buttons = new QHBoxLayout(ui->oVerStatus);
    buttons->setSpacing(10);
    buttons->setContentsMargins(20, 0, 20, 0);
    buttons->addStretch();
    ui->oDownloadBtn = new CustomMainBtn(ui->oVerStatus);
    ui->oDownloadBtn->setMinimumSize(80, 30);
    ui->oDownloadBtn->setFixedHeight(30);
    ui->oDownloadBtn->setText(tr("Download"));
    ui->oCancelBtn = new CustomComBtn(ui->oVerStatus);
    ui->oCancelBtn->setFixedSize(80, 30);
    ui->oCancelBtn->setText(tr("Close"));
    buttons->addWidget(ui->oDownloadBtn);
    buttons->addWidget(ui->oCancelBtn);
    outer->addWidget(ui->oVerStatus);

    setWindowTitle(tr("Updates"));
    ui->oDownloadBtn->setObjectName(QStringLiteral("btnOk"));
    ui->oCancelBtn->setObjectName(QStringLiteral("btnCancel"));

    connect(this, &CVersionDlg::sigDownload, this, &CVersionDlg::slotDownload);
    connect(this, &CVersionDlg::sigCancelDownload, this, &CVersionDlg::slotCancelDownload);
    // The title bar's close and the Close button arrive in separate slots, and both must cancel a
    // running download.
    connect(m_pTitle, &DialogTitle::closeWdtSig, this, &CVersionDlg::slotCloseWindow);
    connect(ui->oCancelBtn, &QPushButton::clicked, this, &CVersionDlg::slotCancelBtnClicked);
    ServiceEvents::Connect(this, {EVENT_GROUP_UPGRADE}, &CVersionDlg::OnReportEvent);
}

// Cuts the dialog's own signals off before ui goes, so that no later emit reaches a slot. The
// widgets themselves are freed by their Qt parents.
CVersionDlg::~CVersionDlg()
{
    disconnect(this, &CVersionDlg::sigDownload, nullptr, nullptr);
    disconnect(this, &CVersionDlg::sigCancelDownload, nullptr, nullptr);
    MyMessagBox::DestroyInstance();
    delete ui;
}

// The progress frame is hidden in every mode. Mode 2 also hides the button and the bar and puts in
// fixed notes; other modes leave the notes as they are.
void CVersionDlg::SetVersionInfo(int nMode, const QString& strDescription, const CDeviceBean& oInfo)
{
    ui->oVerDesLbl->setText(strDescription);
    ui->oDownLoadFrm->hide();
    m_oInfo = oInfo;
    if (nMode == 2) {
        ui->oDownloadBtn->hide();
        ui->oDownloadBar->hide();
        // setText recognises HTML by the leading tag, so translations have to keep the markup.
        ui->oVerLogEdt->setText(
            tr("<p>1.Supports switching between dark and light themes.<br>2.Supports alarm output control.</p>"));
    }
}

// Keeps events about other packages from moving this dialog's controls: both the type and a
// non-empty name are required.
bool CVersionDlg::IsClientPackage(const CDeviceBean& oInfo)
{
    return oInfo.strPackageType == "corvane" && !oInfo.strPackageName.empty();
}

// Compares with the translated label, so code that starts or ends a download must set the text
// through the same tr("Stop") or tr("Download").
bool CVersionDlg::IsDownloading() const
{
    return ui->oDownloadBtn->text() == tr("Stop");
}

void CVersionDlg::OnReportEvent(const SvcEvent& ev)
{
    CServiceManager* svc = Svc();
    switch (ev.Type()) {
    case SVC_EVENT_UPGRADE_DOWNLOAD_STATE: {
        const CDeviceBean info = CurrentUpgradeInfo();
        if (!IsClientPackage(info))
            break;
        if (info.nUpgradeState == StateFailed) {
            // Back to "Download" means no longer downloading, so closing the dialog now sends no
            // cancel.
            ui->oDownloadBtn->setText(tr("Download"));
            ui->oDownloadBar->setFormat(tr("Download failed."));
        } else if (info.nUpgradeState == StateDownloaded) {
            // The button keeps "Stop" here; the package-ready event is what resets it.
            ui->oDownloadBar->setValue(100);
            ui->oDownloadBar->resetFormat();
        } else if (info.nUpgradeState == StateDownloading) {
            // A progress of 42 sets the bar to 42. resetFormat brings the percentage back if an
            // earlier failure left its message on the bar.
            ui->oDownloadBar->setValue(info.nDownloadProgress);
            ui->oDownloadBar->resetFormat();
            ui->oDownloadBtn->setText(tr("Stop"));
        }
        break;
    }
    case SVC_EVENT_UPGRADE_PACKAGE_READY: {
        QString path;
        if (svc)
            ShowSvcFailure(svc->GetFilePath(path));
        m_strPackagePath = path;
        // Reset before the question is asked, so that closing the dialog does not cancel a
        // download that has already finished.
        ui->oDownloadBtn->setText(tr("Download"));
        ui->oDownLoadFrm->hide();
        // Blocks until answered. An answer of 1 leaves the client; any other, including a
        // dismissed box, marks the package as waiting.
        const int answer = MyMessagBox::ShowMessage(
            MSGBOX_YES_NO, tr("Download completed. Choosing Install Now will close the software automatically."), tr("Install Now"),
            tr("Install Later"));
        if (answer == 1) {
            // The package is left for the user to install; nothing is run.
            // The client leaves through its exit path, so its session is saved.
            if (MainWindowApi* frame = LoginDlg::GetInstance()->Main())
                frame->SaveAndQuit();
            else
                QCoreApplication::quit();
        } else {
            m_bPackageWaiting = true;
        }
        break;
    }
    case SVC_EVENT_UPGRADE_INTERRUPTED:
        // Without a running download there is nothing to cancel and the event is ignored.
        if (IsDownloading()) {
            ui->oDownloadBtn->setText(tr("Download"));
            emit sigCancelDownload();
        }
        break;
    case SVC_EVENT_UPGRADE_GO_AHEAD: {
        const CDeviceBean info = CurrentUpgradeInfo();
        if (!IsClientPackage(info))
            break;
        if (info.nUpgradeState == StateFailed) {
            ui->oDownloadBtn->setText(tr("Download"));
            ui->oDownloadBtn->setEnabled(true);
            ui->oDownloadBar->setFormat(tr("Download failed."));
        } else if (info.nUpgradeState == StateDownloading) {
            // Hands the freshly read record to slotDownload, which makes the actual service call.
            emit sigDownload(info);
        }
        break;
    }
    default:
        break;
    }
}

void CVersionDlg::slotCancelBtnClicked()
{
    if (IsDownloading()) {
        // The label changes before the signal goes out, so a further close or interrupt finds no
        // download and does not cancel twice.
        ui->oDownloadBtn->setText(tr("Download"));
        emit sigCancelDownload();
    }
    close();
}

// Only cancels; unlike slotCancelBtnClicked it does not call close itself.
void CVersionDlg::slotCloseWindow()
{
    if (IsDownloading()) {
        ui->oDownloadBtn->setText(tr("Download"));
        emit sigCancelDownload();
    }
}

void CVersionDlg::slotDownload(CDeviceBean oDevBean)
{
    if (CServiceManager* svc = Svc())
        ShowSvcFailure(svc->Download(oDevBean));
}

void CVersionDlg::slotCancelDownload()
{
    if (CServiceManager* svc = Svc())
        ShowSvcFailure(svc->CancelDownload());
}
