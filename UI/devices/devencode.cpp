// The encoding-device list: its form, loading, events, filter, sort and
// checks. The operations are in devencode_ops.cpp.
#include "devencode.h"
#include "core/service_events.h"
#include "core/childsignals.h"

#include "core/svc.h"
#include "core/txt_rc.h"
#include "devices/cstatuswindow.h"
#include "devices/devencodethreads.h"
#include "devices/devlistframe.h"
#include "devices/devlistops.h"
#include "devices/devsearchform.h"
#include "devices/encodedevmodelex.h"
#include "framework/pageparts.h"
#include "framework/searchedit.h"
#include "framework/tableviewex.h"
#include "framework/tableviewheaderex.h"
#include "framework/unreadnote.h"
#include "widgets/custombtn.h"

#include "SvcEvents.h"

#include <QtCore/QTimer>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollBar>

namespace {

const int kCoalesceMs = 500;

// Cloud devices outside recorders, cameras and their like do not change the list.
bool ReloadsList(const CEventBean& event)
{
    if (event.lParam2 != 0)
        return true;
    const long long type = event.lParam3;
    if (type < 36865 || type > 36871)
        return true;
    return type >= 36867 && type <= 36869;
}

} // namespace

DevEncode::DevEncode(QWidget* parent) : PageForm(parent)
{
    setObjectName(QStringLiteral("oPageEncode"));
    BuildForm();

    m_pSearch->SetDevType(0);
    m_pSearch->SetTableVisible(true);

    m_pTable->SetOperateList({OPERAT_EDIT, OPERAT_CONFIG, OPERAT_REMOTE, OPERAT_RESTART}, 7);
    m_pModel = new EncodeDevModelEx(m_pTable, &m_listDev, nullptr);
    m_pTable->setModel(m_pModel);
    m_pTable->setItemDelegate(new DecodeDelegate(this, m_pTable, &m_listDev, 3));
    const int widths[] = {25, 200, 100, 200, 150, 200, 200, 150};
    for (int i = 0; i < 8; ++i)
        m_pTable->setColumnWidth(i, widths[i]);

    // The status window opens only from its button: a step of its own while
    // the page is made in steps.
    PageParts::Later([this] {
        m_pStatus = new CStatusWindow(this);
        m_pStatus->hide();
    });
    m_pTimeSync = new TimeSyncThread;

    connect(m_pTable, &TableViewEx::sigDevEdit, this, &DevEncode::on_oModifyEncDevBtn_clicked);
    connect(m_pTable, &TableViewEx::sigOpenCfgDlg, this, &DevEncode::on_oEncConfigBtn_clicked);
    connect(m_pTable, &TableViewEx::sigRemote, this, &DevEncode::doRemoteConfig);
    connect(m_pTable, &TableViewEx::sigRestart, this, &DevEncode::doRestart);
    connect(m_pTable, &QAbstractItemView::entered, this, &DevEncode::mouseEnterEncView);
    connect(m_pTable->horizontalHeader(), &QHeaderView::sectionPressed, this, &DevEncode::onEncTableViewHeaderClicked);
    connect(m_pKeyword, &SearchEdit::input_changed, this, &DevEncode::onFilter);
    if (TableViewHeaderEx* header = m_pTable->HeaderEx())
        connect(m_pModel, &ModelEx::AllCheckedChanged, header, &TableViewHeaderEx::setbCheckedType);
    connect(this, &DevEncode::dev_status_changed, this, &DevEncode::OnDevStatusChanged, Qt::QueuedConnection);
    connect(this, &DevEncode::refresh_all, this, &DevEncode::OnRefreshAll, Qt::QueuedConnection);
    connect(m_pSearch, &DevSearchForm::add_to_group, this, &DevEncode::addToGroup_slot);
    connect(m_pSearch, &DevSearchForm::click_title, this, &DevEncode::on_pushButton_clicked);
    connect(m_pTimeSync, &QThread::finished, this, &DevEncode::TimeSyncfinished, Qt::QueuedConnection);
    connect(this, &DevEncode::notifyBindedFullChn, this, &DevEncode::OnNotifyBindedFullChn);

    m_bReloadPending = false;
    OnRefreshAllDelay();
    ServiceEvents::Connect(this, {EVENT_GROUP_DEVICE}, &DevEncode::OnServiceEvent);

    m_pReloadTimer = new QTimer(this);
    m_pReloadTimer->setSingleShot(true);
    connect(m_pReloadTimer, &QTimer::timeout, this, [this] { OnRefreshAllDelay(false); });
    m_bRepaintPending = false;
    m_pStatusTimer = new QTimer(this);
    m_pStatusTimer->setSingleShot(true);
    connect(m_pStatusTimer, &QTimer::timeout, this, &DevEncode::OnRefreshDevStatus);
}

DevEncode::~DevEncode()
{
    m_pTimeSync->Stop();
    m_pTimeSync->wait();
    delete m_pTimeSync;
    m_pTable->setModel(nullptr);
    delete m_pModel;
    // Before the base takes the children down: what they emit then
    // must not reach this part.
    ChildSignals::Cut(this);
}

void DevEncode::BuildForm()
{
    DevListFrame frame(this);
    m_pAdd = frame.AddButton("oAddEncDevBtn", tr("Add"), 12, 13, 14);
    m_pEdit = frame.AddButton("oModifyEncDevBtn", tr("Edit"), 15, 16, 17);
    m_pDel = frame.AddButton("oDelBtn", tr("Delete"), 18, 19, 20);
    m_pTimeSyncBtn = frame.AddButton("btnTimeSync", tr("Time Sync"), 56, 57, 671);
    m_pStatusBtn = frame.AddButton("btnShowStatus", tr("Status"), -1, -1, -1);
    frame.FinishTools();
    m_pUnread = frame.AddUnreadNote(tr("The device list could not be read."));
    m_pUnread->Guard({m_pEdit, m_pDel, m_pTimeSyncBtn, m_pStatusBtn});
    m_pNum = frame.pNum;
    m_pKeyword = frame.pKeyword;
    m_pTable = frame.pTable;
    m_pTable->setObjectName(QStringLiteral("oEncTableView"));
    m_pHandle = frame.pHandle;
    m_pSearch = frame.pSearch;

    connect(m_pAdd, &QPushButton::clicked, this, &DevEncode::on_oAddEncDevBtn_clicked);
    connect(m_pEdit, &QPushButton::clicked, this, &DevEncode::on_oModifyEncDevBtn_clicked);
    connect(m_pDel, &QPushButton::clicked, this, &DevEncode::on_oDelBtn_clicked);
    connect(m_pTimeSyncBtn, &QPushButton::clicked, this, &DevEncode::on_btnTimeSync_clicked);
    connect(m_pStatusBtn, &QPushButton::clicked, this, &DevEncode::on_btnShowStatus_clicked);
    connect(m_pHandle, &QPushButton::clicked, this, &DevEncode::on_pushButton_clicked);
    connect(m_pTable, &QAbstractItemView::doubleClicked, this, &DevEncode::on_oEncTableView_doubleClicked);
}

void DevEncode::InitPage()
{
    CServiceManager* svc = Svc();
    const bool allowed = svc && svc->SessionQueryUserPermission(USER_PERM_DEVICE_MANAGEMENT) == 1;
    TxtRc::SetWidgetRights(m_pAdd, allowed);
    TxtRc::SetWidgetRights(m_pDel, allowed);
    TxtRc::SetWidgetRights(m_pStatusBtn, allowed);
    m_pSearch->UpdateBtnRights();
}

void DevEncode::OnServiceEvent(const SvcEvent& ev)
{
    switch (ev.Type()) {
    case SVC_EVENT_DEVICE_STATUS:
        emit dev_status_changed(ev.Param1(), static_cast<long>(ev.Param2()));
        break;
    case SVC_EVENT_DEVICE_CHANGED:
        if (ReloadsList(ev.Numbers()))
            emit refresh_all();
        break;
    case SVC_EVENT_CHANNEL_LIMIT_REACHED:
        emit notifyBindedFullChn();
        break;
    default:
        break;
    }
}

void DevEncode::OnRefreshAll()
{
    if (m_bReloadPending)
        return;
    m_bReloadPending = true;
    m_pReloadTimer->start(kCoalesceMs);
}

void DevEncode::OnRefreshAllDelay(bool bAsked)
{
    m_bReloadPending = false;
    const int scroll = m_pTable->verticalScrollBar()->value();
    const bool read = m_pUnread->Take(DevListOps::ReadList(DEVICE_TYPE_ENCODER, m_listDev), bAsked);
    m_pModel->RefreshAll();
    if (!read) {
        m_pNum->clear(); // no count for a list not read
        return;
    }
    m_pTable->verticalScrollBar()->setValue(scroll);
    m_pNum->setText(tr("Managed Device(%1)").arg(m_listDev.size()));
}

void DevEncode::OnDevStatusChanged(DEV_ID lDevId, long lStatus)
{
    Q_UNUSED(lStatus);
    if (DevListOps::RefreshListed(m_listDev, lDevId) && !m_bRepaintPending) {
        m_bRepaintPending = true;
        m_pStatusTimer->start(kCoalesceMs);
    }
}

void DevEncode::OnRefreshDevStatus()
{
    m_bRepaintPending = false;
    m_pTable->viewport()->update();
}

void DevEncode::onEncTableViewHeaderClicked(int column)
{
    if (column == 0)
        m_pModel->ToggleAllChecked();
}

void DevEncode::mouseEnterEncView(QModelIndex index)
{
    m_pModel->SetHoverRow(index.isValid() ? index.row() : -1);
}

void DevEncode::onFilter(QString str)
{
    m_pModel->SetFilterText(str);
}

void DevEncode::on_pushButton_clicked()
{
    const bool visible = m_pSearch->IsTableVisible();
    m_pSearch->SetTableVisible(!visible);
    m_pHandle->setChecked(!visible);
}

void DevEncode::on_oEncTableView_doubleClicked(QModelIndex index)
{
    if (m_pAdd->isEnabled() && index.column() != 0)
        on_oModifyEncDevBtn_clicked();
}
