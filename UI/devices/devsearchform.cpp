#include "devsearchform.h"
#include "core/notice.h"
#include "core/childsignals.h"

#include "widgets/pop_info.h"
#include "core/settingsfile.h"
#include "core/svc.h"
#include "core/syslog.h"
#include "core/txt_rc.h"
#include "devices/dev_addencodeinfo.h"
#include "devices/devlogin.h"
#include "devices/devsearchconfig.h"
#include "devices/devselectgroupdlg.h"
#include "framework/nofocusdelegate.h"
#include "framework/searchedit.h"
#include "framework/tableviewex.h"
#include "framework/tableviewheaderex.h"
#include "widgets/custombtn.h"
#include "widgets/custommenu.h"

#include "AddressText.h"
#include "CommonUtil.h"
#include "SvcResult.h"

#include <QtConcurrent/QtConcurrentRun>
#include <QtCore/QCoreApplication>
#include <QtCore/QFutureWatcher>
#include <QtCore/QSettings>
#include <QtCore/QTimer>
#include <QtGui/QCursor>
#include <QtGui/QDesktopServices>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QAction>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

namespace {

const int kExistCode = SVC_ERR_NAME_EXISTS; // DevCheckExist: a device has the address
std::atomic<int> g_cycleMs{15000};

bool KindAccepts(int nKind, const std::string& strType)
{
    switch (nKind) {
    case 1:
        return strType == "ADU";
    case 8:
        return strType == "ACCESS";
    default:
        return strType != "ADU" && strType != "ACCESS";
    }
}

int IndexOf(const QList<COnLineDevBean>& list, const CDiscoveryBean& bean)
{
    for (int i = 0; i < list.size(); ++i)
        if (static_cast<const CDiscoveryBean&>(list.at(i)) == bean)
            return i;
    return -1;
}

} // namespace

DevSearchForm::DevSearchForm(QWidget* parent)
    : WaitTaskWidget(parent, true, false), m_pRunning(std::make_shared<std::atomic<int>>(0))
{
    setObjectName(QStringLiteral("DevSearchForm"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_pToolPanel = new QFrame(this);
    m_pToolPanel->setObjectName(QStringLiteral("ToolPanel"));
    auto* tools = new QHBoxLayout(m_pToolPanel);
    tools->setSpacing(6);
    tools->setContentsMargins(0, 0, 10, 0);
    m_pCount = new QLabel(m_pToolPanel);
    m_pCount->setObjectName(QStringLiteral("lblOnlineInfo"));
    m_pCount->setContentsMargins(20, 0, 10, 0);
    tools->addWidget(m_pCount);
    m_pBtnAdd = new CustomIconBtn(m_pToolPanel);
    m_pBtnAdd->setObjectName(QStringLiteral("btnAdd"));
    m_pBtnAdd->setText(tr("Add"));
    m_pBtnAdd->setToolTip(tr("Add"));
    m_pBtnRefresh = new CustomIconBtn(m_pToolPanel);
    m_pBtnRefresh->setObjectName(QStringLiteral("btnRefresh"));
    m_pBtnRefresh->setText(tr("Refresh"));
    m_pBtnRefresh->setToolTip(tr("Refresh"));
    m_pBtnConfig = new CustomIconBtn(m_pToolPanel);
    m_pBtnConfig->setObjectName(QStringLiteral("btnConfig"));
    m_pBtnConfig->setText(tr("Search Config"));
    m_pBtnConfig->setToolTip(tr("Configuration"));
    tools->addWidget(m_pBtnAdd);
    tools->addWidget(m_pBtnRefresh);
    tools->addWidget(m_pBtnConfig);
    tools->addStretch();
    m_pKeyword = new SearchEdit(m_pToolPanel);
    m_pKeyword->setObjectName(QStringLiteral("oOnlineSearchWidget"));
    m_pKeyword->setFixedWidth(140);
    tools->addWidget(m_pKeyword);
    layout->addWidget(m_pToolPanel);

    m_pTable = new TableViewEx(this);
    m_pTable->setObjectName(QStringLiteral("oOnlineEnctableView"));
    m_pTable->setFrameShape(QFrame::NoFrame);
    layout->addWidget(m_pTable, 1);

    m_pBtnAdd->SetIconIds(12, 13, 14);
    m_pBtnRefresh->SetIconIds(53, 54, 55);
    m_pBtnConfig->SetIconIds(400, 401, 402);
    m_pToolPanel->installEventFilter(this);

    m_pModel = new OnLineDevModelEx(m_pTable, &m_listOnline, nullptr);
    m_pTable->setModel(m_pModel);
    m_pTable->setItemDelegate(new NoFocusDelegate(nullptr, m_pTable));
    const int widths[] = {25, 150, 200, 200, 200, 250, 100};
    for (int i = 0; i < 7; ++i)
        m_pTable->setColumnWidth(i, widths[i]);

    connect(m_pTable, &QAbstractItemView::entered, this, &DevSearchForm::mouseEnterOnlineView);
    connect(m_pTable->horizontalHeader(), &QHeaderView::sectionPressed, this, &DevSearchForm::onOnlineTableViewHeaderClicked);
    connect(m_pKeyword, &SearchEdit::input_changed, this, &DevSearchForm::onLineDevFilter);
    qRegisterMetaType<CDiscoveryBean>("CDiscoveryBean");
    connect(this, &DevSearchForm::updateDate_sig, this, &DevSearchForm::onLineDevUpdate_slot, Qt::AutoConnection);
    if (TableViewHeaderEx* header = m_pTable->HeaderEx())
        connect(m_pModel, &ModelEx::AllCheckedChanged, header, &TableViewHeaderEx::setbCheckedType);
    m_pWebAction = new QAction(tr("Access Web Page"), this);
    connect(m_pWebAction, &QAction::triggered, this, &DevSearchForm::doBrowseWebPage);
    m_pTable->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_pTable, &QWidget::customContextMenuRequested, this, &DevSearchForm::show_OnlineViewContextMenu);
    connect(m_pBtnRefresh, &QPushButton::clicked, this, &DevSearchForm::on_btnRefresh_clicked);
    connect(m_pBtnConfig, &QPushButton::clicked, this, &DevSearchForm::on_btnConfig_clicked);

    m_pAddedWatcher = new QFutureWatcher<QHash<QString, bool>>(this);
    connect(m_pAddedWatcher, &QFutureWatcherBase::finished, this, &DevSearchForm::OnAddedStateReady);

    m_pTimer = new QTimer(this);
    m_pTimer->setSingleShot(false);
    connect(m_pTimer, &QTimer::timeout, this, &DevSearchForm::OnTimeOut);

    if (CServiceManager* svc = Svc())
        SvcCodeNotShown(svc->DevOnvifAttachEvent(this), SvcWhy::Teardown);
}

DevSearchForm::~DevSearchForm()
{
    m_pTimer->stop();
    m_pAddedWatcher->disconnect(this);
    // No push arrives once this has returned.
    if (CServiceManager* svc = Svc())
        SvcCodeNotShown(svc->DevOnvifDetachEvent(this), SvcWhy::Teardown);
    m_pTable->setModel(nullptr);
    delete m_pModel;
    m_pModel = nullptr;
    // Before the base takes the children down: what they emit then
    // must not reach this part.
    ChildSignals::Cut(this);
}

void DevSearchForm::SetCycleMs(int nMs)
{
    g_cycleMs.store(nMs > 0 ? nMs : 15000);
}

int DevSearchForm::CycleMs()
{
    return g_cycleMs.load();
}

QString DevSearchForm::LoginGroup(int nKind)
{
    return DevLogin::Group(nKind);
}

QUrl DevSearchForm::WebPageUrl(const std::string& strIp, int nPort)
{
    // The address and port come from the network: accept only a plain IPv4
    // address and a real port, and build the URL part by part.
    unsigned int address = 0;
    if (nPort < 1 || nPort > 65535 || !AddressText::ParseIpv4(strIp, address) || AddressText::Ipv4ToString(address) != strIp)
        return QUrl();
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setHost(QString::fromStdString(strIp), QUrl::StrictMode);
    url.setPort(nPort);
    url.setPath(QStringLiteral("/"), QUrl::StrictMode);
    return url.isValid() ? url : QUrl();
}

void DevSearchForm::SetDevType(int nKind)
{
    m_nKind = nKind;
    InitSearchConfig();
    auto* add = new QAction(tr("Add"), this);
    connect(add, &QAction::triggered, this, &DevSearchForm::addToDefaultGroup_slot);
    auto* addToGroup = new QAction(tr("Add to Group..."), this);
    connect(addToGroup, &QAction::triggered, this, &DevSearchForm::addToGroup_slot);
    delete m_pAddMenu;
    m_pAddMenu = new CustomMenu(this);
    m_pAddMenu->addAction(add);
    if (nKind == 0 || nKind == 8)
        m_pAddMenu->addAction(addToGroup);
    m_pBtnAdd->setMenu(m_pAddMenu);
    connect(m_pAddMenu, &QMenu::aboutToShow, m_pBtnAdd, &CustomIconBtn::slotShowMenu);
    connect(m_pAddMenu, &QMenu::aboutToHide, m_pBtnAdd, &CustomIconBtn::slotHideMenu);
}

void DevSearchForm::InitSearchConfig()
{
    // Only the missing defaults need writing: written back each time, the
    // same values cost a write of the file, synced to disk, per list made.
    {
        QSettings ini(DevSearchConfig::ConfigFile(), QSettings::IniFormat);
        ini.beginGroup(DevSearchConfig::SearchGroup(m_nKind));
        const QStringList keys = ini.childKeys();
        if (keys.contains(QStringLiteral("EnableAuto")) && keys.contains(QStringLiteral("EnableSection"))
            && keys.contains(QStringLiteral("StartAddress")) && keys.contains(QStringLiteral("EndAddress")))
            return;
    }
    SettingsFile::Write(DevSearchConfig::ConfigFile(), [&](QSettings& ini) {
        ini.beginGroup(DevSearchConfig::SearchGroup(m_nKind));
        const bool autoSearch = ini.value(QStringLiteral("EnableAuto"), true).toBool();
        const bool section = ini.value(QStringLiteral("EnableSection"), false).toBool();
        const QString start = ini.value(QStringLiteral("StartAddress"), QStringLiteral("192.168.0.1")).toString();
        const QString end = ini.value(QStringLiteral("EndAddress"), QStringLiteral("192.168.0.255")).toString();
        ini.setValue(QStringLiteral("EnableAuto"), autoSearch);
        ini.setValue(QStringLiteral("EnableSection"), section);
        ini.setValue(QStringLiteral("StartAddress"), start);
        ini.setValue(QStringLiteral("EndAddress"), end);
        ini.endGroup();
    });
}

void DevSearchForm::HideAddButton()
{
    m_pBtnAdd->hide();
}

void DevSearchForm::SetTableVisible(bool bVisible)
{
    m_pTable->setVisible(bVisible);
}

bool DevSearchForm::IsTableVisible() const
{
    return m_pTable->isVisibleTo(const_cast<DevSearchForm*>(this));
}

void DevSearchForm::UpdateBtnRights()
{
    CServiceManager* svc = Svc();
    const bool allowed = svc && svc->SessionQueryUserPermission(USER_PERM_DEVICE_MANAGEMENT) == 1;
    TxtRc::SetWidgetRights(m_pBtnAdd, allowed);
    TxtRc::SetWidgetRights(m_pBtnRefresh, allowed);
    TxtRc::SetWidgetRights(m_pBtnConfig, allowed);
}

void DevSearchForm::showEvent(QShowEvent* event)
{
    WaitTaskWidget::showEvent(event);
    m_bActive.store(true);
    m_pTimer->start(CycleMs());
    m_bFresh = true;
    m_listOnline.clear();
    m_listCycle.clear();
    UpdateOnlineInfo();
    StartDiscovery();
    UpdateOnlineInfo();
}

void DevSearchForm::hideEvent(QHideEvent* event)
{
    WaitTaskWidget::hideEvent(event);
    m_bActive.store(false);
    m_pTimer->stop();
}

bool DevSearchForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pToolPanel && event->type() == QEvent::MouseButtonPress)
        emit click_title();
    return false;
}

void DevSearchForm::on_btnRefresh_clicked()
{
    m_pTimer->start(CycleMs());
    m_bFresh = true;
    m_listOnline.clear();
    m_listCycle.clear();
    UpdateOnlineInfo();
    StartDiscovery();
}

void DevSearchForm::on_btnConfig_clicked()
{
    DevSearchConfig dlg(this);
    dlg.SetDevType(m_nKind);
    if (dlg.exec() == QDialog::Accepted)
        on_btnRefresh_clicked();
}

bool DevSearchForm::IsSearching() const
{
    return m_pRunning->load() > 0 || m_pAddedWatcher->isRunning();
}

void DevSearchForm::StartDiscovery(bool bCycle)
{
    // A discovery that outlasts a cycle is not joined by another one: the
    // cycles would pile up tasks on the pool.
    if (bCycle && m_pRunning->load() > 0)
        return;
    auto* param = new DevSearchParam;
    {
        QSettings ini(DevSearchConfig::ConfigFile(), QSettings::IniFormat);
        ini.beginGroup(DevSearchConfig::SearchGroup(m_nKind));
        param->nAuto = ini.value(QStringLiteral("EnableAuto")).toBool() ? 1 : 0;
        param->nSection = ini.value(QStringLiteral("EnableSection")).toBool() ? 1 : 0;
        param->strStart = ini.value(QStringLiteral("StartAddress")).toString();
        param->strEnd = ini.value(QStringLiteral("EndAddress")).toString();
        ini.endGroup();
    }
    param->pRunning = m_pRunning;
    if (!bCycle)
        param->pNotify = this;
    m_pRunning->fetch_add(1);
    QtConcurrent::run(&DevSearchForm::DoDiscovery, param);
}

void DevSearchForm::DoDiscovery(DevSearchParam* pParam)
{
    // What is found arrives as events; a refusal is told on the GUI thread.
    CServiceManager* svc = Svc();
    int rc = svc ? SVC_OK : kSvcMissing;
    if (svc && pParam->nAuto == 1)
        rc = svc->DevOnvifDiscovery();
    if (svc && rc == SVC_OK && pParam->nSection == 1) {
        const unsigned int start = CCommonUtil::ToULongIp(pParam->strStart.toUtf8().toStdString());
        const unsigned int end = CCommonUtil::ToULongIp(pParam->strEnd.toUtf8().toStdString());
        rc = svc->DevOnvifDiscovery(start, end);
    }
    // A cycle of the timer is the page's own: its refusal is logged.
    if (rc != SVC_OK && !pParam->pNotify)
        SvcCodeNotShown(rc, SvcWhy::Unasked);
    if (rc != SVC_OK && pParam->pNotify) {
        const QPointer<QObject> notify = pParam->pNotify;
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [notify, rc] {
                if (notify)
                    ShowSvcError(rc);
            },
            Qt::QueuedConnection);
    }
    pParam->pRunning->fetch_sub(1);
    delete pParam;
}

void DevSearchForm::OnNotify(CDiscoveryBean* pBean)
{
    if (!pBean || !m_bActive.load())
        return;
    // Whether the site holds the device is asked here, on the library's
    // thread, so the GUI thread never waits for it.
    CDiscoveryBean bean(*pBean);
    if (CServiceManager* svc = Svc()) {
        CDeviceBean probe;
        probe.nDevSubType = -1;
        probe.strAddress = bean.strIp;
        bean.bExist = svc->DevCheckExist(probe) == kExistCode;
    }
    emit updateDate_sig(bean);
}

void DevSearchForm::onLineDevUpdate_slot(CDiscoveryBean oBean)
{
    const bool guide = m_pModel->IsGuideMode();
    if (guide && oBean.bExist)
        return;
    COnLineDevBean row(oBean);
    row.bChecked = guide;
    row.bAdded = oBean.bExist;
    if (!KindAccepts(m_nKind, oBean.strDevType))
        return;
    if (m_bFresh && IndexOf(m_listOnline, oBean) < 0) {
        if (guide)
            m_listOnline.prepend(row);
        else
            m_listOnline.append(row);
        UpdateCount();
        m_pModel->RefreshAll();
    }
    if (IndexOf(m_listCycle, oBean) < 0) {
        if (guide)
            m_listCycle.prepend(row);
        else
            m_listCycle.append(row);
    }
    m_pModel->UpdateAllChecked();
}

void DevSearchForm::OnTimeOut()
{
    m_bFresh = false;
    for (int i = m_listOnline.size() - 1; i >= 0; --i)
        if (IndexOf(m_listCycle, m_listOnline.at(i)) < 0)
            m_listOnline.removeAt(i);
    for (const COnLineDevBean& row : qAsConst(m_listCycle))
        if (IndexOf(m_listOnline, row) < 0)
            m_listOnline.append(row);
    UpdateOnlineInfo();
    m_listCycle.clear();
    StartDiscovery(true);
}

void DevSearchForm::UpdateOnlineInfo()
{
    UpdateCount();
    RefreshAddedState();
}

void DevSearchForm::UpdateCount()
{
    m_pCount->setText(tr("Online Device ") + QStringLiteral("(") + QString::number(m_listOnline.size()) + QStringLiteral(")"));
}

QHash<QString, bool> DevSearchForm::HeldAddresses(const QStringList& listIp)
{
    QHash<QString, bool> held;
    CServiceManager* svc = Svc();
    if (!svc)
        return held;
    CDeviceBean probe;
    probe.nDevSubType = -1;
    for (const QString& ip : listIp) {
        probe.strAddress = ip.toStdString();
        held.insert(ip, svc->DevCheckExist(probe) == kExistCode);
    }
    return held;
}

// The service is asked on the pool, one look-up at a time: a request made
// while one runs is answered by one more after it.
void DevSearchForm::RefreshAddedState()
{
    if (m_pAddedWatcher->isRunning()) {
        m_bAddedPending = true;
        return;
    }
    m_bAddedPending = false;
    QStringList ips;
    for (const COnLineDevBean& row : qAsConst(m_listOnline))
        ips << QString::fromStdString(row.strIp);
    m_pAddedWatcher->setFuture(QtConcurrent::run(&DevSearchForm::HeldAddresses, ips));
}

void DevSearchForm::OnAddedStateReady()
{
    // Rows that came after the question keep the mark they came with.
    const QHash<QString, bool> held = m_pAddedWatcher->result();
    for (COnLineDevBean& row : m_listOnline) {
        const auto it = held.constFind(QString::fromStdString(row.strIp));
        if (it == held.constEnd())
            continue;
        row.bAdded = it.value();
        row.bExist = row.bAdded;
    }
    m_pModel->RefreshAll();
    if (m_bAddedPending)
        RefreshAddedState();
    emit added_state_refreshed();
}

void DevSearchForm::mouseEnterOnlineView(QModelIndex index)
{
    m_pModel->SetHoverRow(index.isValid() ? index.row() : -1);
}

void DevSearchForm::onOnlineTableViewHeaderClicked(int column)
{
    if (column == 0)
        m_pModel->ToggleAllChecked();
}

void DevSearchForm::onLineDevFilter(QString str)
{
    m_pModel->SetFilterText(str);
    m_pModel->UpdateAllChecked();
}

void DevSearchForm::GetCheckedDevices(QList<CDeviceBean>& oList)
{
    oList.clear();
    CServiceManager* svc = Svc();
    QList<COnLineDevBean> taken;
    for (const COnLineDevBean& row : qAsConst(m_listOnline)) {
        if (!row.bChecked)
            continue;
        CDeviceBean dev;
        dev.strName = svc ? svc->MakeupDevCamName(1, row.strModel.c_str(), row.strIp.c_str()) : row.strIp;
        dev.strModel = row.strModel;
        dev.strDevConfig = row.strDevConfig;
        dev.strAddress = row.strIp;
        dev.strVersion = row.strVersion;
        dev.nPort = row.nPort;
        switch (m_nKind) {
        case 1:
            dev.nDevType = 1;
            dev.nDevSubType = 130;
            break;
        case 8:
            dev.nDevType = 8;
            dev.nDevSubType = 12288;
            break;
        default:
            dev.nDevType = 0;
            dev.nDevSubType = -1;
            break;
        }
        oList.append(dev);
        taken.append(row);
    }
    if (oList.isEmpty()) {
        ShowNotice(MSG_KIND_INFO, tr("Please select the desired device to add."));
        return;
    }

    // A login is asked for when none of the kind is remembered in full.
    DevLastLogin login = DevLogin::Read(m_nKind);
    if (login.strUser.isEmpty() || !login.bRemembered) {
        Dev_AddEncodeInfo prompt(this);
        prompt.SetUser(login.strUser);
        if (prompt.exec() != QDialog::Accepted) {
            oList.clear();
            return;
        }
        login.strUser = prompt.GetUser();
        login.strPassword = prompt.GetPassword();
        DevLogin::Save(m_nKind, login.strUser, login.strPassword, prompt.GetRemember());
    }
    const QString user = login.strUser;
    const std::string password = login.strPassword.toUtf8().toStdString();
    const std::string userText = user.toUtf8().toStdString();
    for (CDeviceBean& dev : oList) {
        dev.strUser = userText;
        dev.strPassword = password;
    }
    // The list may have changed while the prompt was open: uncheck the
    // devices taken, wherever they are now.
    for (const COnLineDevBean& row : qAsConst(taken)) {
        const int at = IndexOf(m_listOnline, row);
        if (at >= 0)
            m_listOnline[at].bChecked = false;
    }
}

void DevSearchForm::addToDefaultGroup_slot()
{
    QList<CDeviceBean> list;
    GetCheckedDevices(list);
    if (!list.isEmpty())
        emit add_to_group(-1, list);
}

void DevSearchForm::addToGroup_slot()
{
    QList<CDeviceBean> list;
    GetCheckedDevices(list);
    if (list.isEmpty())
        return;
    DevSelectGroupDlg dlg(this);
    if (dlg.exec() == QDialog::Accepted)
        emit add_to_group(dlg.lGroupId, list);
}

void DevSearchForm::show_OnlineViewContextMenu(QPoint pos)
{
    Q_UNUSED(pos);
    if (!m_pBtnAdd->isEnabled() || !m_pTable->currentIndex().isValid())
        return;
    auto* menu = new CustomMenu(nullptr);
    menu->addAction(m_pWebAction);
    menu->exec(QCursor::pos());
    delete menu;
}

void DevSearchForm::doBrowseWebPage()
{
    const QModelIndex index = m_pTable->currentIndex();
    if (!index.isValid() || index.row() >= m_listOnline.size())
        return;
    const COnLineDevBean& row = m_listOnline.at(index.row());
    const QUrl url = WebPageUrl(row.strIp, row.nPort);
    if (!url.isValid()) {
        SYS_LOG(LOG_LEVEL_INVALID, QStringLiteral("Invalid web page address [%1:%2]").arg(QString::fromStdString(row.strIp)).arg(row.nPort));
        ShowSvcError(5045);
        return;
    }
    QDesktopServices::openUrl(url);
}
