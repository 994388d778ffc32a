/*
 * Shows a list of cloud devices as a table under a tool row, once for the user's own managed
 * devices and once for shared ones. The base page does the work; a subclass passes its kind to the
 * constructor and must then call Build from its own, because the other methods and the destructor
 * use what Build creates. The model and the row delegate hold a pointer to the page's device list,
 * so LoadDevices and SetDevices replace its contents in place and then refresh the model. Commands
 * go by the checked rows: edit, configure, remote and restart need exactly one, cancel and time
 * sync at least one.
 */
#include "cloudlistpage.h"
#include "core/notice.h"
#include "core/childsignals.h"

#include "cloud/cloudmodels.h"
#include "cloud/cloudrecords.h"
#include "cloud/devcloudinfo.h"
#include "core/svc.h"
#include "devices/devencodethreads.h"
#include "devices/devlistops.h"
#include "framework/mymessagbox.h"
#include "framework/searchedit.h"
#include "framework/tableviewex.h"
#include "framework/unreadnote.h"
#include "framework/tableviewheaderex.h"
#include "widgets/custombtn.h"
#include "widgets/pop_info.h"

#include <QtCore/QEvent>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

// The kind is kept because LoadDevices passes it to the service to choose which list is read.
CloudListPage::CloudListPage(QWidget* parent, const char* szName, tagDevCloudType eKind) : QWidget(parent), m_eKind(eKind)
{
    setObjectName(QLatin1String(szName));
}

CloudListPage::~CloudListPage()
{
    // The running device finishes; the rest is skipped.
    m_pTimeSync->Stop();
    // Destroying a QThread that is still running aborts the program, so the page blocks here until
    // the worker has ended. The thread has no parent and is deleted by hand.
    m_pTimeSync->wait();
    delete m_pTimeSync;
    // The view lets go of the model before it is deleted. Both happen in the destructor body,
    // while the device list the model points to still exists.
    m_pTable->setModel(nullptr);
    delete m_pModel;
    // Before the base takes the children down: what they emit then
    // must not reach this part.
    ChildSignals::Cut(this);
}

// Builds the widgets, then the model, then the connections. The factory lets each subclass supply
// its model while the view is already there to be passed in; widths gives one entry per column,
// the last being the operations column.
void CloudListPage::Build(const std::function<CloudTableModel*(TableViewEx*)>& makeModel, const QList<int>& widths)
{
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_pTools = new QFrame(this);
    m_pTools->setObjectName(QStringLiteral("ToolPanel"));
    auto* row = new QHBoxLayout(m_pTools);
    row->setObjectName(QStringLiteral("horizontalLayout"));
    row->setSpacing(6);
    row->setContentsMargins(0, 0, 10, 0);
    m_pNum = new QLabel(m_pTools);
    m_pNum->setObjectName(QStringLiteral("lblNum"));
    m_pNum->setAlignment(Qt::AlignCenter);
    m_pNum->setContentsMargins(20, 0, 10, 0);
    row->addWidget(m_pNum);
    CustomIconBtn* cancel = MakeToolbarButton(m_pTools, "oCancelManageBtn", tr("Cancel"), 62, 63, 671);
    CustomIconBtn* sync = MakeToolbarButton(m_pTools, "btnTimeSync", tr("Time Sync"), 56, 57, 671);
    row->addWidget(cancel);
    row->addWidget(sync);
    row->addStretch();
    m_pKeyword = new SearchEdit(m_pTools);
    m_pKeyword->setObjectName(QStringLiteral("oSearchWidget"));
    m_pKeyword->setFixedWidth(180);
    row->addWidget(m_pKeyword);
    layout->addWidget(m_pTools);
    m_pUnread = new UnreadNote(tr("The cloud devices could not be read."), this);
    // Ties both buttons to the unread note, so they have to exist before this call.
    m_pUnread->Guard({cancel, sync});
    layout->addWidget(m_pUnread);
    m_pTable = new TableViewEx(this);
    m_pTable->setObjectName(QStringLiteral("oTableView"));
    m_pTable->setFrameShape(QFrame::NoFrame);
    layout->addWidget(m_pTable, 1);

    m_pModel = makeModel(m_pTable);
    m_pTable->setModel(m_pModel);
    // The operations column is the last one: 8 widths give column 7, 9 widths give column 8.
    const int operations = widths.size() - 1;
    // Has to follow makeModel, since the status column is asked of the model.
    m_pTable->setItemDelegate(new DecodeDelegate(this, m_pTable, &m_listDev, m_pModel->StatusColumn()));
    for (int i = 0; i < widths.size(); ++i)
        m_pTable->setColumnWidth(i, widths.at(i));
    m_pTable->SetOperateList({OPERAT_EDIT, OPERAT_CONFIG, OPERAT_REMOTE, OPERAT_RESTART}, operations);

    // The slots for these four row operations take no row; they act on the one checked device.
    connect(m_pTable, &TableViewEx::sigDevEdit, this, &CloudListPage::on_oModifyBtn_clicked);
    connect(m_pTable, &TableViewEx::sigOpenCfgDlg, this, &CloudListPage::doConfig);
    connect(m_pTable, &TableViewEx::sigRemote, this, &CloudListPage::doRemoteConfig);
    connect(m_pTable, &TableViewEx::sigRestart, this, &CloudListPage::doRestart);
    if (TableViewHeaderEx* header = m_pTable->HeaderEx())
        connect(m_pModel, &ModelEx::AllCheckedChanged, header, &TableViewHeaderEx::setbCheckedType);
    connect(m_pTable, &QAbstractItemView::entered, this, &CloudListPage::mouseEnterView);
    connect(m_pTable->horizontalHeader(), &QHeaderView::sectionPressed, this, &CloudListPage::onTableViewHeaderClicked);
    connect(m_pKeyword, &SearchEdit::input_changed, this, &CloudListPage::onFilter);
    connect(m_pTable, &QAbstractItemView::doubleClicked, this, &CloudListPage::on_oTableView_doubleClicked);
    connect(cancel, &QPushButton::clicked, this, &CloudListPage::on_oCancelManageBtn_clicked);
    connect(sync, &QPushButton::clicked, this, &CloudListPage::on_btnTimeSync_clicked);
    m_pTimeSync = new TimeSyncThread;
    // The worker thread emits finished; the queued connection runs the notice later in the page's
    // own thread.
    connect(m_pTimeSync, &QThread::finished, this, &CloudListPage::TimeSyncfinished, Qt::QueuedConnection);
}

QString CloudListPage::Heading() const
{
    return m_pNum->text();
}

// Returns false when the list was not read, and then rows, checks and heading stay as they were. A
// missing service is reported through the same note as a failed call.
bool CloudListPage::LoadDevices(bool bShowCode)
{
    std::list<CDeviceBean> list;
    CServiceManager* svc = Svc();
    // A list not read would show every device gone: the shown ones stay,
    // under the note.
    if (!m_pUnread->Take(svc ? svc->DevGetCloudDeviceList(m_eKind, list) : kSvcMissing, bShowCode))
        return false;
    m_pModel->ClearChecked();
    m_listDev = QList<CDeviceBean>(list.begin(), list.end());
    m_pModel->ForgetAliases();
    m_pModel->RefreshAll();
    m_pNum->setText(HeadingText(m_listDev.size(), false));
    return true;
}

void CloudListPage::SetDevices(std::list<CDeviceBean>& listDev, bool bClearChecks)
{
    // The list comes from the caller, so there is no read to fail, and an earlier unread state is
    // replaced by success.
    m_pUnread->Take(SVC_OK);
    if (bClearChecks)
        m_pModel->ClearChecked();
    m_listDev = QList<CDeviceBean>(listDev.begin(), listDev.end());
    m_pModel->ForgetAliases();
    m_pModel->RefreshAll();
    m_pNum->setText(HeadingText(m_listDev.size(), true));
}

// Null unless exactly one id is checked and it is found in the current list, so callers test the
// result before use.
const CDeviceBean* CloudListPage::ChosenOne() const
{
    if (!CloudPages::OneChecked(m_pModel->Checked()))
        return nullptr;
    return CloudPages::Chosen(m_listDev, m_pModel->Checked());
}

void CloudListPage::on_oModifyBtn_clicked()
{
    const CDeviceBean* dev = ChosenOne();
    if (!dev)
        return;
    DevCloudInfo dlg(this);
    dlg.SetDevice(dev);
    // The list is read again only after the dialog was accepted; a cancelled edit leaves the table
    // alone.
    if (dlg.exec() == QDialog::Accepted)
        LoadDevices();
}

void CloudListPage::on_oCancelManageBtn_clicked()
{
    if (!CloudPages::SomeChecked(m_pModel->Checked()))
        return;
    const QList<qint64>& checked = m_pModel->Checked();
    // The ids are copied into a new list before the signal goes out, so a receiver may change the
    // checks or the devices meanwhile.
    emit devManage_sig(std::list<DEV_ID>(checked.begin(), checked.end()), false);
    m_pModel->SyncHeaderCheck();
}

void CloudListPage::doConfig()
{
    if (const CDeviceBean* dev = ChosenOne())
        CloudPages::Configure(*dev);
}

void CloudListPage::doRemoteConfig()
{
    if (const CDeviceBean* dev = ChosenOne()) {
        CServiceManager* svc = Svc();
        CloudPages::WebPageResult(svc ? svc->DevGotoRemoteConfig(dev->lDevId, 0) : kSvcMissing);
    }
}

// Only a row still listed is restarted: an id whose device went is not sent.
void CloudListPage::doRestart()
{
    if (const CDeviceBean* dev = ChosenOne())
        CloudPages::Restart(dev->lDevId);
}

void CloudListPage::on_btnTimeSync_clicked()
{
    const QList<qint64> checked = m_pModel->Checked();
    if (!CloudPages::SomeChecked(checked))
        return;
    // Returning here keeps the checks, so the same devices can be sent once the running sync has
    // ended.
    if (m_pTimeSync->isRunning()) {
        ShowNotice(MSG_KIND_ERROR, tr("Time sync is in progress."));
        return;
    }
    const QList<DEV_ID> sync = DevListOps::TimeSyncable(QList<DEV_ID>(checked.begin(), checked.end()));
    if (!sync.isEmpty() && MyMessagBox::ShowMessage(MSGBOX_YES_NO, tr("The device will sync time with your PC. Continue?")) == 1) {
        // The list is handed over before start, while the thread is not running.
        m_pTimeSync->SetDeviceList(sync);
        m_pTimeSync->start(QThread::InheritPriority);
    }
    // Reached whether the question was answered yes or no, or was not asked because no checked
    // device can be synced; the checks go in each case.
    m_pModel->ClearChecked();
    m_pModel->SyncHeaderCheck();
    m_pTable->viewport()->update();
}

void CloudListPage::TimeSyncfinished()
{
    ShowNotice(MSG_KIND_INFO, tr("Time sync completed."));
}

// Takes one id out of the checks by clearing them and checking the others again: with 4, 7 and 9
// checked, removing 7 leaves 4 and 9. An unchecked id changes nothing.
void CloudListPage::upateCheckedList(CHN_ID lDevId)
{
    if (m_pModel->IsChecked(lDevId)) {
        QList<qint64> keep = m_pModel->Checked();
        keep.removeOne(lDevId);
        m_pModel->ClearChecked();
        for (qint64 id : keep)
            m_pModel->Check(id);
    }
}

void CloudListPage::mouseEnterView(QModelIndex index)
{
    // Row -1 stands for no hovered row.
    m_pModel->SetHoverRow(index.isValid() ? index.row() : -1);
}

void CloudListPage::onTableViewHeaderClicked(int column)
{
    if (column == 0)
        m_pModel->ToggleAllChecked();
}

void CloudListPage::onFilter(QString str)
{
    m_pModel->SetFilterText(str);
}

void CloudListPage::on_oTableView_doubleClicked(QModelIndex index)
{
    // Column 0 holds the check boxes, so a double click there does not open the editor.
    if (index.column() != 0)
        on_oModifyBtn_clicked();
}

// ---- The two lists

DevCloudMine::DevCloudMine(QWidget* parent) : CloudListPage(parent, "DevCloudMine", DEV_CLOUD_MINE_MANAGED)
{
    Build([this](TableViewEx* view) { return new CloudDevModelEx(view, &m_listDev); }, {25, 150, 150, 200, 200, 120, 250, 120});
}

QString DevCloudMine::HeadingText(int nCount, bool bAdded) const
{
    return bAdded ? tr("My Cloud Device(Added %1)").arg(nCount) : tr("My Cloud Device(%1)").arg(nCount);
}

DevCloudShare::DevCloudShare(QWidget* parent) : CloudListPage(parent, "DevCloudShare", DEV_CLOUD_SHARED_MANAGED)
{
    Build([this](TableViewEx* view) { return new CloudShareDevModelEx(view, &m_listDev); }, {25, 120, 150, 200, 120, 200, 100, 150, 120});
    ToolPanel()->installEventFilter(this);
}

QString DevCloudShare::HeadingText(int nCount, bool bAdded) const
{
    return bAdded ? tr("Shared Cloud Device(Added %1)").arg(nCount) : tr("Shared Cloud Device(%1)").arg(nCount);
}

void DevCloudShare::SetListVisible(bool bVisible)
{
    Table()->setVisible(bVisible);
}

bool DevCloudShare::IsListVisible() const
{
    // isHidden reports only the table's own setting; isVisible would also be false while the page
    // around it is not shown.
    return !Table()->isHidden();
}

bool DevCloudShare::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pWatched == ToolPanel() && pEvent->type() == QEvent::MouseButtonPress)
        emit click_title();
    // The press is passed on after the signal, so the panel still handles it. A child widget that
    // accepts its press keeps it from the panel, and click_title is not emitted.
    return CloudListPage::eventFilter(pWatched, pEvent);
}
