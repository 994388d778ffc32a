#include "devcloud.h"
#include "devices/devmanageform.h"
#include "core/service_events.h"

#include "cloud/cloudlistpage.h"
#include "cloud/cloudrecords.h"
#include "cloud/devclouddetail.h"
#include "cloud/devcloudlogin.h"
#include "core/svc.h"
#include "cloud/cloudmanagepage.h"
#include "framework/unreadnote.h"
#include "widgets/custombtn.h"

#include "SvcEvents.h"

#include <QtCore/QTimer>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace {

const int kRefreshMs = 500;

// Cloud group devices and their like change no list when added or edited.
bool QuietCloudKind(long long nType)
{
    return nType == 36865 || nType == 36866 || nType == 36870 || nType == 36871;
}

} // namespace

DevCloud::DevCloud(QWidget* parent) : WaitTaskWidget(parent, false, false)
{
    qRegisterMetaType<CHN_ID>("CHN_ID");
    BuildForm();
    // A window of this page's window: it opens over it.
    m_pDetail = new DevCloudDetail(this);
    m_bLoggedIn = false;
    m_pUnregPanel->show();
    m_pRegPanel->hide();
    m_pShare->SetListVisible(true);
    m_pToggle->setChecked(true);

    connect(m_pShare, &DevCloudShare::click_title, this, &DevCloud::on_pushButton_clicked);
    connect(this, &DevCloud::update_sig, this, &DevCloud::OnUpdate);
    connect(m_pMine, &CloudListPage::devManage_sig, this, &DevCloud::OnDevManage);
    connect(m_pShare, &CloudListPage::devManage_sig, this, &DevCloud::OnDevManage);
    connect(this, &DevCloud::devDelete_sig, m_pMine, &CloudListPage::upateCheckedList);
    connect(this, &DevCloud::devDelete_sig, m_pShare, &CloudListPage::upateCheckedList);
    ServiceEvents::Connect(this, {EVENT_GROUP_DEVICE}, &DevCloud::OnServiceEvent);

    // A remembered account logs in by itself; its kept token is sealed anew.
    DevCloudLoginThread* login = nullptr;
    const CloudUser kept = CloudPages::ReadUser();
    if (kept.bRemember) {
        login = new DevCloudLoginThread(kept.strUser, kept.strToken);
        CloudPages::ResealToken(kept.strToken);
    }
    m_bRefreshPending = false;
    m_pRefreshTimer = new QTimer(this);
    m_pRefreshTimer->setSingleShot(true);
    connect(m_pRefreshTimer, &QTimer::timeout, this, &DevCloud::OnRefreshDevStatus);
    if (login)
        StartTask(login);
}

DevCloud::~DevCloud()
{
    delete m_pDetail;
}

void DevCloud::BuildForm()
{
    setObjectName(QStringLiteral("oPageCloud"));
    resize(693, 402);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);

    m_pUnregPanel = new QWidget(this);
    m_pUnregPanel->setObjectName(QStringLiteral("oUnregPanel"));
    auto* unreg = new QVBoxLayout(m_pUnregPanel);
    unreg->setContentsMargins(0, 0, 0, 0);
    auto* row = new QFrame(m_pUnregPanel);
    row->setObjectName(QStringLiteral("horizontalFrame_2"));
    auto* rowLayout = new QHBoxLayout(row);
    rowLayout->setSpacing(10);
    rowLayout->setContentsMargins(20, 10, 20, 10);
    auto* login = new CustomMainBtn(row);
    login->setObjectName(QStringLiteral("oLoginBtn"));
    login->setText(tr("Login"));
    login->setFixedSize(100, 25);
    auto* reg = new CustomSecBtn(row);
    reg->setObjectName(QStringLiteral("oRegBtn"));
    reg->setText(tr("Register"));
    reg->setFixedSize(100, 25);
    rowLayout->addWidget(login);
    rowLayout->addWidget(reg);
    auto* line = new QLabel(row);
    line->setObjectName(QStringLiteral("divisionLine_12"));
    rowLayout->addWidget(line, 1);
    unreg->addWidget(row);
    unreg->addStretch();
    layout->addWidget(m_pUnregPanel);

    m_pRegPanel = new QWidget(this);
    m_pRegPanel->setObjectName(QStringLiteral("oRegPanel"));
    auto* regLayout = new QVBoxLayout(m_pRegPanel);
    regLayout->setSpacing(0);
    regLayout->setContentsMargins(0, 0, 0, 0);
    auto* bar = new QFrame(m_pRegPanel);
    bar->setObjectName(QStringLiteral("ToolPanel3"));
    bar->setMinimumHeight(27);
    auto* barLayout = new QHBoxLayout(bar);
    barLayout->setSpacing(20);
    barLayout->setContentsMargins(15, 0, 15, 0);
    auto* title = new QLabel(tr("Cloud Account:"), bar);
    title->setObjectName(QStringLiteral("label_2"));
    m_pAccount = new QLabel(bar);
    m_pAccount->setObjectName(QStringLiteral("lblAccount"));
    m_pAccount->setTextFormat(Qt::PlainText);
    auto* nameRow = new QHBoxLayout;
    nameRow->setSpacing(4);
    nameRow->addWidget(title);
    nameRow->addWidget(m_pAccount);
    barLayout->addLayout(nameRow);
    const struct
    {
        const char* szName;
        QString text;
    } links[] = {{"btnRefresh", tr("Refresh")},
                 {"btnSwitchUser", tr("Switch Account")},
                 {"btnDevDetails", tr("Device Details")},
                 {"btnLogout", tr("Exit")}};
    for (const auto& link : links) {
        auto* b = new CustomLinkBtn(bar);
        b->setObjectName(QLatin1String(link.szName));
        b->setText(link.text);
        barLayout->addWidget(b);
    }
    barLayout->addStretch();
    regLayout->addWidget(bar);
    m_pMine = new DevCloudMine(m_pRegPanel);
    m_pMine->setObjectName(QStringLiteral("oMine"));
    regLayout->addWidget(m_pMine, 1);
    auto* divider = new QFrame(m_pRegPanel);
    divider->setObjectName(QStringLiteral("SearchDivider"));
    divider->setFrameShape(QFrame::NoFrame);
    auto* dividerLayout = new QHBoxLayout(divider);
    dividerLayout->setContentsMargins(0, 0, 0, 0);
    dividerLayout->addStretch();
    m_pToggle = new QPushButton(divider);
    m_pToggle->setObjectName(QStringLiteral("DeviceLiveHideBtn"));
    m_pToggle->setFixedSize(80, 20); // room for its arrow
    m_pToggle->setCheckable(true);
    dividerLayout->addWidget(m_pToggle);
    dividerLayout->addStretch();
    regLayout->addWidget(divider);
    m_pShare = new DevCloudShare(m_pRegPanel);
    m_pShare->setObjectName(QStringLiteral("oShare"));
    regLayout->addWidget(m_pShare, 1);
    layout->addWidget(m_pRegPanel, 1);

    connect(login, &QPushButton::clicked, this, &DevCloud::on_oLoginBtn_clicked);
    connect(reg, &QPushButton::clicked, this, &DevCloud::on_oRegBtn_clicked);
    connect(m_pToggle, &QPushButton::clicked, this, &DevCloud::on_pushButton_clicked);
    connect(bar->findChild<QPushButton*>(QStringLiteral("btnRefresh")), &QPushButton::clicked, this, &DevCloud::on_btnRefresh_clicked);
    connect(bar->findChild<QPushButton*>(QStringLiteral("btnSwitchUser")), &QPushButton::clicked, this,
            &DevCloud::on_btnSwitchUser_clicked);
    connect(bar->findChild<QPushButton*>(QStringLiteral("btnDevDetails")), &QPushButton::clicked, this,
            &DevCloud::on_btnDevDetails_clicked);
    connect(bar->findChild<QPushButton*>(QStringLiteral("btnLogout")), &QPushButton::clicked, this, &DevCloud::on_btnLogout_clicked);
}

void DevCloud::InitPage()
{
}

QString DevCloud::Account() const
{
    return m_pAccount->text();
}

void DevCloud::EnterLoggedIn(const std::string& strAccount)
{
    m_bLoggedIn = true;
    m_pUnregPanel->hide();
    m_pRegPanel->show();
    // The details window is not shown now: its lists' notes say it when it is.
    m_pDetail->LoadDevices(false);
    LoadLists();
    m_pAccount->setText(QString::fromUtf8(strAccount.c_str()));
}

void DevCloud::LoadLists()
{
    // One code for the page: the second list's note says its own.
    const bool mineRead = m_pMine->LoadDevices();
    m_pShare->LoadDevices(mineRead);
}

void DevCloud::EnterLoggedOut()
{
    m_bLoggedIn = false;
    m_pUnregPanel->show();
    m_pRegPanel->hide();
}

void DevCloud::on_oLoginBtn_clicked()
{
    DevCloudLogin dlg(this);
    connect(&dlg, &DevCloudLogin::sig_Finish, this, [this](int nResult, TaskThread* pThread) { OnTaskFinished(nResult, pThread); });
    if (dlg.exec() != 1)
        return;
    std::string name;
    CServiceManager* svc = Svc();
    const int rc = svc ? svc->MyCloudGetLoginUser(name) : kSvcMissing;
    if (rc != 0) {
        CloudPages::CodeError(rc);
        return;
    }
    EnterLoggedIn(name);
}

void DevCloud::on_btnSwitchUser_clicked()
{
    on_oLoginBtn_clicked();
}

void DevCloud::on_oRegBtn_clicked()
{
    CServiceManager* svc = Svc();
    CloudPages::WebPageResult(svc ? svc->MyCloudGotoWebUrl(0) : kSvcMissing);
}

void DevCloud::on_btnRefresh_clicked()
{
    StartTask(new DevCloudRefreshThread);
}

void DevCloud::on_btnLogout_clicked()
{
    StartTask(new DevCloudLogoutThread);
}

void DevCloud::on_btnDevDetails_clicked()
{
    m_pDetail->exec();
}

void DevCloud::on_pushButton_clicked()
{
    const bool visible = m_pShare->IsListVisible();
    m_pShare->SetListVisible(!visible);
    m_pToggle->setChecked(!visible);
}

void DevCloud::OnDevManage(const std::list<DEV_ID>& oDevIdlist, bool bIsMange)
{
    StartTask(new DevCloudManageThread(oDevIdlist, bIsMange));
}

void DevCloud::OnTaskFinished(int nResult, TaskThread* pThread)
{
    if (!pThread)
        return;
    if (qobject_cast<DevCloudLoginThread*>(pThread)) {
        if (nResult != 0) {
            EnterLoggedOut();
            return;
        }
        std::string name;
        CServiceManager* svc = Svc();
        if (const int rc = svc ? svc->MyCloudGetLoginUser(name) : kSvcMissing)
            ShowSvcError(rc);
        EnterLoggedIn(name);
    } else if (qobject_cast<DevCloudLogoutThread*>(pThread)) {
        if (nResult == 0)
            EnterLoggedOut();
        else
            CloudPages::CodeError(nResult);
    } else if (qobject_cast<DevCloudRefreshThread*>(pThread)) {
        if (nResult == 0)
            LoadLists();
        else
            CloudPages::CodeError(nResult);
    } else if (qobject_cast<DevCloudManageThread*>(pThread)) {
        CloudPages::CodeError(nResult);
    }
}

void DevCloud::OnServiceEvent(const SvcEvent& ev)
{
    switch (ev.Type()) {
    case SVC_EVENT_DEVICE_STATUS:
    case SVC_EVENT_CLOUD_DEVICE_STATE:
        emit update_sig();
        break;
    case SVC_EVENT_DEVICE_CHANGED:
        if (ev.Param2() == 1) {
            emit devDelete_sig(ev.Param1());
            emit update_sig();
        } else if (!QuietCloudKind(ev.Param3())) {
            emit update_sig();
        }
        break;
    default:
        break;
    }
}

void DevCloud::OnUpdate()
{
    if (m_bRefreshPending)
        return;
    m_bRefreshPending = true;
    m_pRefreshTimer->start(kRefreshMs);
}

void DevCloud::OnRefreshDevStatus()
{
    m_bRefreshPending = false;
    CServiceManager* svc = Svc();
    // Without a cloud account logged in there are no cloud lists to read.
    std::string account;
    if (!svc || svc->MyCloudGetLoginUser(account) != SVC_OK)
        return;
    std::list<CDeviceBean> mine, shared, mineManaged, sharedManaged;
    // Lists not read would show every device gone: the shown ones stay,
    // under their notes. A refresh after an event is the client's own: its
    // code is the notes' and the log's.
    if (const int rc = svc->DevGetCloudDeviceList(mine, shared, mineManaged, sharedManaged)) {
        for (UnreadNote* note : {m_pDetail->Mine()->Unread(), m_pDetail->Shared()->Unread(), m_pMine->Unread(), m_pShare->Unread()})
            note->Take(rc, false);
        return;
    }
    m_pDetail->SetDevices(mine, shared, static_cast<int>(mineManaged.size() + sharedManaged.size()));
    m_pMine->SetDevices(mineManaged, false);
    m_pShare->SetDevices(sharedManaged, false);
}

// The device management page makes and readies this page through its hooks.
[[maybe_unused]] static const bool bDevCloudOffered = [] {
    DevCloudPageHooks& hooks = TheDevCloudPageHooks();
    hooks.make = [](QWidget* parent) -> QWidget* { return new DevCloud(parent); };
    hooks.init = [](QWidget* page) {
        if (auto* cloud = qobject_cast<DevCloud*>(page))
            cloud->InitPage();
    };
    return true;
}();
