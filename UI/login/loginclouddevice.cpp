/*
 * Fetches the account's devices into m_listDev, shows them as rows, keeps the clicked one in
 * m_oSelected and logs in to it on OK. The list and login calls go through CallService, which
 * holds m_bBusy and the wait overlay while they run; OK and refresh do nothing in that time. A
 * close during a login is remembered in m_bClosed, so that the run ends with one result only. NAT
 * detection goes its own way: a thread made for each run reports to OnSetNatType, and the device
 * calls can go on beside it.
 */
#include "loginclouddevice.h"

#include "clouddevlistitem.h"
#include "getnattypethread.h"
#include "logindlg.h"
#include "offguithread.h"

#include "core/png_icon.h"
#include "core/style_sheet.h"
#include "core/svc.h"
#include "core/txt_rc.h"
#include "core/txterrcode.h"
#include "framework/mymessagbox.h"
#include "framework/waitingdlg.h"
#include "widgets/custombtn.h"

#include "SvcConfigIds.h"

#include <QtGui/QCloseEvent>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include <memory>

namespace {

const char kProbeEnabled[] = ":/pic/button/probe_enable.png";
const char kProbeDisabled[] = ":/pic/button/probe_disable.png";

// A type outside 0 to 8, such as 9, gives an empty string, on which OnSetNatType leaves the
// label's text as it is.
QString NatText(int nType)
{
    switch (nType) {
    case 0: return LoginCloudDevice::tr("NAT Type: Unidentified");
    case 1: return LoginCloudDevice::tr("Failed");
    case 2: return LoginCloudDevice::tr("NAT Type: No NAT, public IP, no firewall");
    case 3: return LoginCloudDevice::tr("NAT Type: UDP blocked");
    case 4: return LoginCloudDevice::tr("NAT Type: Full cone NAT");
    case 5: return LoginCloudDevice::tr("NAT Type: Restricted cone NAT");
    case 6: return LoginCloudDevice::tr("NAT Type: Port restricted cone NAT");
    case 7: return LoginCloudDevice::tr("NAT Type: Symmetric NAT");
    case 8: return LoginCloudDevice::tr("NAT Type: No NAT, public IP, symmetric UDP firewall");
    default: return QString();
    }
}

} // namespace

LoginCloudDevice::LoginCloudDevice(QWidget* parent) : DialogEx(parent), ui(new Form)
{
    setObjectName(QStringLiteral("LoginCloudDevice"));
    resize(338, 400);
    setModal(true);

    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(20);
    outer->setContentsMargins(14, 0, 14, 10);
    outer->addSpacing(30); // the title bar

    auto* listColumn = new QVBoxLayout;
    listColumn->setSpacing(2);
    auto* header = new QHBoxLayout;
    ui->label = new QLabel(this);
    ui->label->setObjectName(QStringLiteral("label"));
    header->addWidget(ui->label);
    header->addStretch();
    ui->refreshBtn = new QPushButton(this);
    ui->refreshBtn->setObjectName(QStringLiteral("refreshBtn"));
    header->addWidget(ui->refreshBtn);
    listColumn->addLayout(header);
    ui->CoudDevList = new QListWidget(this);
    ui->CoudDevList->setObjectName(QStringLiteral("CoudDevList"));
    ui->CoudDevList->setMovement(QListView::Static);
    ui->CoudDevList->setViewMode(QListView::ListMode);
    ui->CoudDevList->setIconSize(QSize(30, 19));
    listColumn->addWidget(ui->CoudDevList);
    outer->addLayout(listColumn);

    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setFrameShape(QFrame::NoFrame);
    auto* frameColumn = new QVBoxLayout(frame);
    frameColumn->setSpacing(3);
    frameColumn->setContentsMargins(0, 0, 0, 0);
    auto* buttons = new QHBoxLayout;
    ui->delect = new QPushButton(frame);
    ui->delect->setObjectName(QStringLiteral("delect"));
    ui->delect->setStyleSheet(QString());
    ui->delect->setIcon(PngIcon::FromFile(QLatin1String(kProbeEnabled)));
    buttons->addWidget(ui->delect);
    KeepTextWidth(ui->delect);
    buttons->addStretch();
    ui->okBtn = new CustomMainBtn(frame);
    ui->okBtn->setObjectName(QStringLiteral("okBtn"));
    buttons->addWidget(ui->okBtn);
    frameColumn->addLayout(buttons);
    ui->label_mess = new QLabel(frame);
    ui->label_mess->setObjectName(QStringLiteral("label_mess"));
    frameColumn->addWidget(ui->label_mess);
    outer->addWidget(frame);

    // These names replace the ones given above. Style sheet rules find a widget by its object
    // name, so the last name set is the one they must use.
    ui->refreshBtn->setObjectName(QStringLiteral("IconToolBtn_Refresh"));
    ui->CoudDevList->setObjectName(QStringLiteral("cloudDevList"));
    TxtRc::SetDefaultBtn(ui->okBtn);
    setWindowTitle(tr("Select Device"));
    ui->label->setText(tr("Please select one VMS device."));
    ui->delect->setText(tr("Network Detect"));
    ui->okBtn->setText(tr("OK"));
    ui->label_mess->hide();

    // Kept for the life of the chooser and deleted in the destructor; CallService only shows and
    // hides it.
    m_pWait = new WaitWidget(false);
    m_pWait->SetHost(this);
    m_pWait->hide();

    connect(ui->CoudDevList, &QListWidget::itemClicked, this, &LoginCloudDevice::onItemClicked);
    connect(ui->CoudDevList, &QListWidget::itemDoubleClicked, this, &LoginCloudDevice::onItemDoubleClicked);
    connect(ui->okBtn, &QPushButton::clicked, this, &LoginCloudDevice::onBtnOkClicked);
    connect(ui->refreshBtn, &QPushButton::clicked, this, &LoginCloudDevice::onRefreshDevList);
    connect(ui->delect, &QPushButton::clicked, this, &LoginCloudDevice::OnGetNatType);
}

LoginCloudDevice::~LoginCloudDevice()
{
    // The disconnect also drops the link from finished to deleteLater, which leaves the delete
    // below as the only one. The wait blocks until the detection's run has returned.
    if (m_pNatThread) {
        // Never deleted while it runs.
        disconnect(m_pNatThread, nullptr, nullptr, nullptr);
        m_pNatThread->wait();
        delete m_pNatThread;
        m_pNatThread = nullptr;
    }
    delete m_pWait;
    delete ui;
}

// The overlay is fitted to the chooser's size at each call, and left out while the chooser is
// hidden, as when the account is set before it is shown. m_bBusy is set in both cases, so callers
// can rely on it alone.
int LoginCloudDevice::CallService(const std::function<int()>& fnCall)
{
    m_bBusy = true;
    if (isVisible()) {
        m_pWait->setGeometry(0, 0, width(), height());
        m_pWait->show();
        m_pWait->raise();
    }
    const int nCode = RunOffGuiThread(fnCall);
    m_pWait->hide();
    m_bBusy = false;
    return nCode;
}

// The account is stored first because FillDevList writes it into the header row.
void LoginCloudDevice::SetCloudAccount(const QString& strAccount)
{
    m_strAccount = strAccount;
    LoadCloudDevices();
    FillDevList();
}

// Read when a detection starts; one already running keeps the area it was made with.
void LoginCloudDevice::SetServiceArea(int nArea)
{
    m_nArea = nArea;
}

void LoginCloudDevice::LoadCloudDevices()
{
    m_listDev.clear();
    // The lambda holds its own share of the list, so the list lives as long as the call needs it.
    // m_listDev itself is written only here, on the caller's side, once the call is over.
    auto devices = std::make_shared<std::list<CCloudDevBean>>();
    const int nCode = CallService([devices] {
        CServiceManager* svc = Svc();
        return svc ? svc->SessiongGetCloudDeviceInfo(*devices) : kSvcMissing;
    });
    // Taken over on failure too: the rows then show whatever the call had delivered, and the error
    // text follows.
    m_listDev = *devices;
    if (nCode != 0)
        MyMessagBox::ShowMessage(MSGBOX_OK, TxtErrCode::GetInstance()->GetErrText(nCode), QString(), QString());
}

// Rebuilds the rows from m_listDev without asking the service, so LoadCloudDevices has to run
// first for fresh data.
void LoginCloudDevice::FillDevList()
{
    ui->CoudDevList->clear();
    SetTitle(tr("Select Device"));
    ui->label->setText(tr("Please select one VMS device."));
    ui->delect->setText(tr("Network Detect"));
    ui->okBtn->setText(tr("OK"));

    // The first row is a caption with an empty device. Without item flags it can be neither
    // selected nor enabled; the offline devices below are barred in the same way.
    auto* header = new CloudDevListItem(CCloudDevBean(), false, ui->CoudDevList);
    header->setText(tr("Cloud Account") + QStringLiteral("  ") + m_strAccount);
    header->setFlags(Qt::NoItemFlags);
    header->setSizeHint(QSize(100, 30));

    StyleSheet* styles = StyleSheet::GetInstance();
    for (const CCloudDevBean& dev : m_listDev) {
        auto* item = new CloudDevListItem(dev, dev.IsOnline(), ui->CoudDevList);
        if (dev.IsOnline()) {
            item->setIcon(QIcon(styles->GetStyle(STYLE_PIC_DEV_VMS)));
            item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        } else {
            item->setIcon(QIcon(styles->GetStyle(STYLE_PIC_DEV_VMS_OFFLINE)));
            item->setFlags(Qt::NoItemFlags);
        }
        item->setText(QString::fromUtf8(dev.strDevName.c_str()));
        item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
}

// Only a row with m_bClickable set changes the choice; after a click on another row m_oSelected
// keeps its value.
void LoginCloudDevice::onItemClicked(QListWidgetItem* item)
{
    auto* row = dynamic_cast<CloudDevListItem*>(item);
    if (row && row->m_bClickable)
        m_oSelected = row->m_oDev;
}

void LoginCloudDevice::onItemDoubleClicked(QListWidgetItem* item)
{
    // The choice must be stored before OK runs, since onBtnOkClicked reads m_oSelected and not the
    // list's current row.
    onItemClicked(item);
    onBtnOkClicked();
}

void LoginCloudDevice::onBtnOkClicked()
{
    if (m_bBusy)
        return;
    // An empty device id means that no device has been chosen yet. This is checked before
    // CloseSession, so pressing OK without a choice leaves the session alone.
    if (m_oSelected.strDevId.empty()) {
        MyMessagBox::ShowMessage(MSGBOX_OK, tr("Please select one device."), QString(), QString());
        return;
    }
    // The device login needs the current session ended, also when it fails.
    LoginDlg::GetInstance()->CloseSession(true);
    // The service works on this copy, and the id and user name stored below are read from it after
    // the call, not from m_oSelected.
    auto chosen = std::make_shared<CCloudDevBean>(m_oSelected);
    const int nCode = CallService([chosen] {
        CServiceManager* svc = Svc();
        return svc ? svc->SessionLoginCloudDev(*chosen) : kSvcMissing;
    });
    const CCloudDevBean& device = *chosen;
    if (nCode == 0) {
        if (CServiceManager* svc = Svc()) {
            // A record that cannot be read is not written over with defaults.
            CStartupParam startup;
            // rc carries the failure of either step: if the read fails, the write is skipped and
            // the read's code is shown. The device login stays successful either way, as nCode is
            // not touched.
            int rc = svc->GetSysConfig(SYS_CFG_STARTUP, &startup);
            startup.strCloudDevId = device.strDevId;
            startup.strUser = device.strUserName;
            if (rc == 0)
                rc = svc->SetSysConfig(SYS_CFG_STARTUP, &startup);
            if (rc != 0)
                LoginDlg::GetInstance()->ShowSettingsNotSaved(rc);
        }
    }
    // Takes the highlight off the list only; SelectedDevice() still returns the chosen device.
    ui->CoudDevList->setCurrentItem(nullptr);
    // Closed while the login ran: the run has already ended with -1.
    if (!m_bClosed)
        done(nCode);
}

void LoginCloudDevice::onRefreshDevList()
{
    if (m_bBusy)
        return;
    LoadCloudDevices();
    FillDevList();
}

// m_bClosed is set before done(), so that an onBtnOkClicked still waiting for its login finds it
// and does not end the run a second time.
void LoginCloudDevice::OnCloseWindow()
{
    ui->label_mess->hide();
    m_bClosed = true;
    done(-1);
}

void LoginCloudDevice::OnGetNatType()
{
    // A pointer that is set means a detection is under way; OnSetNatType clears it and so allows
    // the next one.
    if (m_pNatThread)
        return;
    ui->label_mess->setText(tr("Detecting... Please wait."));
    ui->label_mess->setVisible(true);
    ui->delect->setEnabled(false);
    ui->delect->setIcon(PngIcon::FromFile(QLatin1String(kProbeDisabled)));
    m_pNatThread = new GetNatTypeThread(m_nArea);
    // Connected before start(), so that even a very quick result is delivered.
    connect(m_pNatThread, &GetNatTypeThread::nat_type, this, &LoginCloudDevice::OnSetNatType);
    // Released by the GUI thread once its run has returned.
    connect(m_pNatThread, &QThread::finished, m_pNatThread, &QObject::deleteLater);
    m_pNatThread->start(QThread::InheritPriority);
}

void LoginCloudDevice::OnSetNatType(int nType)
{
    const QString text = NatText(nType);
    if (!text.isEmpty())
        ui->label_mess->setText(text);
    ui->delect->setEnabled(true);
    ui->delect->setIcon(PngIcon::FromFile(QLatin1String(kProbeEnabled)));
    // Only the pointer is dropped here. The thread may still be finishing, and its finished signal
    // brings about the deletion; deleting it here would destroy a running thread.
    if (m_pNatThread) {
        m_pNatThread->quit();
        m_pNatThread = nullptr;
    }
}

void LoginCloudDevice::showEvent(QShowEvent* event)
{
    Q_UNUSED(event);
    // The chooser is kept and shown again, so the mark of an earlier close has to go, or the next
    // login would never end the run.
    m_bClosed = false;
    const QPoint origin = LoginDlg::GetInstance()->pos();
    // With the login dialog at (400, 300) the chooser opens at (500, 300).
    move(origin.x() + 100, origin.y());
}

void LoginCloudDevice::keyPressEvent(QKeyEvent* event)
{
    // QDialog's own handling of Escape would reject with 0, which callers of exec() read as a
    // successful login; OnCloseWindow ends with -1.
    if (event->key() == Qt::Key_Escape) {
        OnCloseWindow();
        return;
    }
    DialogEx::keyPressEvent(event);
}

void LoginCloudDevice::closeEvent(QCloseEvent* event)
{
    // The event is refused because done() hides the dialog itself. When the chooser is already
    // hidden there is no run to end.
    event->ignore();
    if (isVisible())
        OnCloseWindow();
}
