#include "cloudmanagepage.h"

#include "cloud/cloudmodels.h"
#include "cloud/cloudrecords.h"
#include "cloud/devcloudinfo.h"
#include "cloud/devcloudshareinfo.h"
#include "cloud/devcloudsharelist.h"
#include "core/notice.h"
#include "core/svc.h"
#include "framework/mymessagbox.h"
#include "framework/tableviewex.h"
#include "framework/tableviewheaderex.h"
#include "framework/unreadnote.h"
#include "widgets/custombasecombobox.h"
#include "widgets/custombtn.h"
#include "widgets/custommenu.h"
#include "widgets/pop_info.h"

#include <QtCore/QEvent>
#include <QtGui/QCursor>
#include <QtWidgets/QAction>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListView>
#include <QtWidgets/QVBoxLayout>

namespace {
const int kMaxManaged = 64;
} // namespace

CloudManagePage::CloudManagePage(QWidget* parent, const char* szName, tagDevCloudType eKind) : QWidget(parent), m_eKind(eKind)
{
    setObjectName(QLatin1String(szName));
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_pTools = new QFrame(this);
    m_pTools->setObjectName(QStringLiteral("ToolPanel"));
    m_pRow = new QHBoxLayout(m_pTools);
    m_pRow->setObjectName(QStringLiteral("horizontalLayout"));
    m_pRow->setSpacing(6);
    m_pRow->setContentsMargins(0, 0, 10, 0);
    m_pNum = new QLabel(m_pTools);
    m_pNum->setObjectName(QStringLiteral("lblNum"));
    m_pNum->setAlignment(Qt::AlignCenter);
    m_pNum->setContentsMargins(20, 0, 10, 0);
    m_pRow->addWidget(m_pNum);
    layout->addWidget(m_pTools);
    m_pUnread = new UnreadNote(tr("The cloud devices could not be read."), this);
    layout->addWidget(m_pUnread);
    m_pTable = new TableViewEx(this);
    m_pTable->setObjectName(QStringLiteral("oTableView"));
    m_pTable->setFrameShape(QFrame::NoFrame);
    m_pTable->setContextMenuPolicy(Qt::CustomContextMenu);
    layout->addWidget(m_pTable, 1);
    CustomIconBtn* manage = AddButton("oBatchManageBtn", tr("Add Manage"), 400, 401, 671);
    CustomIconBtn* cancel = AddButton("oCancelManageBtn", tr("Cancel"), 62, 63, 671);
    connect(manage, &QPushButton::clicked, this, &CloudManagePage::on_oBatchManageBtn_clicked);
    connect(cancel, &QPushButton::clicked, this, &CloudManagePage::on_oCancelManageBtn_clicked);
    m_pUnread->Guard({manage, cancel});
    m_pConfigAction = new QAction(tr("Configuration"), this);
    m_pRestartAction = new QAction(tr("Restart"), this);
    connect(m_pConfigAction, &QAction::triggered, this, &CloudManagePage::doRemoteConfig);
    connect(m_pRestartAction, &QAction::triggered, this, &CloudManagePage::doRestart);
}

CloudManagePage::~CloudManagePage()
{
    m_pTable->setModel(nullptr);
    delete m_pModel;
}

CustomIconBtn* CloudManagePage::AddButton(const char* szName, const QString& strText, int nNormal, int nActive, int nDisabled)
{
    CustomIconBtn* b = MakeToolbarButton(m_pTools, szName, strText, nNormal, nActive, nDisabled);
    m_pRow->addWidget(b);
    return b;
}

void CloudManagePage::FinishTools()
{
    m_pRow->addStretch();
    auto* label = new QLabel(tr("Status"), m_pTools);
    label->setObjectName(QStringLiteral("label"));
    m_pRow->addWidget(label);
    m_pFilter = new CustomBaseComboBox(m_pTools);
    m_pFilter->setObjectName(QStringLiteral("filterBox"));
    m_pFilter->setMinimumWidth(80);
    m_pFilter->setView(new QListView(this));
    m_pFilter->addItems({tr("All"), tr("Online"), tr("Offline")});
    m_pRow->addWidget(m_pFilter);
    connect(m_pFilter, &QComboBox::currentTextChanged, this, &CloudManagePage::onFilter);
}

void CloudManagePage::Build(const std::function<CloudTableModel*(TableViewEx*)>& makeModel, const QList<int>& widths)
{
    m_pModel = makeModel(m_pTable);
    m_pTable->setModel(m_pModel);
    m_pTable->setItemDelegate(new CloudManageDelegate(&m_listDev, m_pModel->StatusColumn(), this));
    for (int i = 0; i < widths.size(); ++i)
        m_pTable->setColumnWidth(i, widths.at(i));
    connect(m_pTable, &QWidget::customContextMenuRequested, this, &CloudManagePage::show_ViewContextMenu);
    if (TableViewHeaderEx* header = m_pTable->HeaderEx())
        connect(m_pModel, &ModelEx::AllCheckedChanged, header, &TableViewHeaderEx::setbCheckedType);
    connect(m_pTable, &QAbstractItemView::entered, this, &CloudManagePage::mouseEnterView);
    connect(m_pTable->horizontalHeader(), &QHeaderView::sectionPressed, this, &CloudManagePage::onTableViewHeaderClicked);
}

QString CloudManagePage::Heading() const
{
    return m_pNum->text();
}

bool CloudManagePage::LoadDevices(bool bShowCode)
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
    m_pModel->SyncHeaderCheck();
    m_pNum->setText(HeadingText(m_listDev.size()));
    return true;
}

void CloudManagePage::SetDevices(std::list<CDeviceBean>& listDev, long long nManaged, bool bClearChecks)
{
    // The account page read these: the list is read again.
    m_pUnread->Take(SVC_OK);
    m_nManaged = nManaged;
    m_bRefreshed = true;
    if (bClearChecks)
        m_pModel->ClearChecked();
    m_listDev = QList<CDeviceBean>(listDev.begin(), listDev.end());
    m_pModel->ForgetAliases();
    m_pModel->RefreshAll();
    m_pModel->SyncHeaderCheck();
    m_pNum->setText(HeadingText(m_listDev.size()));
}

int CloudManagePage::ManagedCount(long long& nCount) const
{
    nCount = m_nManaged;
    if (m_bRefreshed)
        return SVC_OK;
    std::list<CDeviceBean> mine, shared, mineManaged, sharedManaged;
    CServiceManager* svc = Svc();
    const int rc = svc ? svc->DevGetCloudDeviceList(mine, shared, mineManaged, sharedManaged) : kSvcMissing;
    nCount = static_cast<long long>(mineManaged.size() + sharedManaged.size());
    return rc;
}

const CDeviceBean* CloudManagePage::ChosenOne() const
{
    if (!CloudPages::OneChecked(m_pModel->Checked()))
        return nullptr;
    return CloudPages::Chosen(m_listDev, m_pModel->Checked());
}

void CloudManagePage::Rename()
{
    const CDeviceBean* dev = ChosenOne();
    if (!dev)
        return;
    DevCloudInfo dlg(this);
    dlg.SetDevice(dev);
    if (dlg.exec() == QDialog::Accepted)
        LoadDevices();
}

// A checked device the client manages already takes no second place.
void CloudManagePage::on_oBatchManageBtn_clicked()
{
    const QList<qint64> checked = m_pModel->Checked();
    if (!CloudPages::SomeChecked(checked))
        return;
    long long wanted = 0;
    if (const int rc = ManagedCount(wanted)) {
        ShowSvcError(rc);
        return;
    }
    for (qint64 id : checked) {
        const CDeviceBean* dev = CloudPages::Chosen(m_listDev, {id});
        if (!dev || !dev->nManaged)
            ++wanted;
    }
    if (wanted > kMaxManaged) {
        ShowNotice(MSG_KIND_INFO, tr("The number of managed cloud devices reached the upper limit."));
        return;
    }
    emit devManage_sig(std::list<DEV_ID>(checked.begin(), checked.end()), true);
    m_pModel->ClearChecked();
    m_pModel->SyncHeaderCheck();
    m_pTable->viewport()->update();
}

void CloudManagePage::on_oCancelManageBtn_clicked()
{
    const QList<qint64> checked = m_pModel->Checked();
    if (!CloudPages::SomeChecked(checked))
        return;
    emit devManage_sig(std::list<DEV_ID>(checked.begin(), checked.end()), false);
    m_pModel->ClearChecked();
    m_pModel->SyncHeaderCheck();
    m_pTable->viewport()->update();
}

void CloudManagePage::mouseEnterView(QModelIndex index)
{
    m_pModel->SetHoverRow(index.isValid() ? index.row() : -1);
}

void CloudManagePage::show_ViewContextMenu(QPoint pos)
{
    Q_UNUSED(pos);
    const int row = m_pTable->currentIndex().row();
    if (row < 0 || row >= m_listDev.size() || !SvcStatusIsOnline(m_listDev.at(row).nStatus))
        return;
    CustomMenu menu(nullptr);
    menu.addAction(m_pConfigAction);
    menu.addAction(m_pRestartAction);
    menu.exec(QCursor::pos());
}

void CloudManagePage::doRemoteConfig()
{
    if (const CDeviceBean* dev = ChosenOne()) {
        CServiceManager* svc = Svc();
        CloudPages::WebPageResult(svc ? svc->DevGotoRemoteConfig(dev->lDevId, 0) : kSvcMissing);
    }
}

// Only a row still listed is restarted.
void CloudManagePage::doRestart()
{
    if (const CDeviceBean* dev = ChosenOne())
        CloudPages::Restart(dev->lDevId);
}

void CloudManagePage::onTableViewHeaderClicked(int column)
{
    if (column == 0)
        m_pModel->ToggleAllChecked();
}

void CloudManagePage::onFilter(QString str)
{
    m_pModel->SetFilterText(str == tr("All") ? QString() : str);
}

// ---- Own devices

DevCloudMineManage::DevCloudMineManage(QWidget* parent) : CloudManagePage(parent, "DevCloudMineManage", DEV_CLOUD_MINE)
{
    m_pAdd = AddButton("oAddBtn", tr("Add"), 12, 13, 14);
    CustomIconBtn* edit = AddButton("oModifyBtn", tr("Edit"), 15, 16, 17);
    CustomIconBtn* del = AddButton("oDelBtn", tr("Delete"), 18, 19, 20);
    CustomIconBtn* share = AddButton("oShareBtn", tr("Share"), 59, 60, 671);
    CustomIconBtn* records = AddButton("oRecordBtn", tr("Sharing Records"), 65, 66, 671);
    FinishTools();
    // Add counts the listed devices against the limit; the others act on rows.
    Unread()->Guard({m_pAdd, edit, del, share});
    Build([this](TableViewEx* view) { return new CloudDevManageModelEx(view, &m_listDev); }, {25, 80, 150, 150, 150, 120});
    connect(m_pAdd, &QPushButton::clicked, this, &DevCloudMineManage::on_oAddBtn_clicked);
    connect(edit, &QPushButton::clicked, this, &DevCloudMineManage::on_oModifyBtn_clicked);
    connect(del, &QPushButton::clicked, this, &DevCloudMineManage::on_oDelBtn_clicked);
    connect(share, &QPushButton::clicked, this, &DevCloudMineManage::on_oShareBtn_clicked);
    connect(records, &QPushButton::clicked, this, &DevCloudMineManage::on_oRecordBtn_clicked);
    connect(Table(), &QAbstractItemView::doubleClicked, this, &DevCloudMineManage::on_oTableView_doubleClicked);
}

QString DevCloudMineManage::HeadingText(int nCount) const
{
    return tr("My Cloud Device(%1)").arg(nCount);
}

void DevCloudMineManage::on_oAddBtn_clicked()
{
    if (m_listDev.size() >= kMaxOwn) {
        ShowNotice(MSG_KIND_INFO, tr("The number of cloud devices reached the upper limit."));
        return;
    }
    DevCloudInfo dlg(this);
    dlg.SetDevice(nullptr);
    if (dlg.exec() == QDialog::Accepted)
        LoadDevices();
}

void DevCloudMineManage::on_oModifyBtn_clicked()
{
    Rename();
}

void DevCloudMineManage::on_oDelBtn_clicked()
{
    const QList<qint64> checked = Model()->Checked();
    if (!CloudPages::SomeChecked(checked))
        return;
    if (MyMessagBox::ShowMessage(MSGBOX_YES_NO, tr("Deleting the device may affect existing services. Continue?")) != 1)
        return;
    std::list<long long> ids(checked.begin(), checked.end());
    CServiceManager* svc = Svc();
    const int rc = svc ? svc->DevDelElements(ids) : kSvcMissing;
    if (rc != 0) {
        CloudPages::CodeError(rc);
        return;
    }
    LoadDevices();
    Model()->ClearChecked();
    Model()->SyncHeaderCheck();
}

void DevCloudMineManage::on_oShareBtn_clicked()
{
    const CDeviceBean* chosen = ChosenOne();
    if (!chosen)
        return;
    CDeviceBean dev = *chosen;
    CServiceManager* svc = Svc();
    if (const int rc = svc ? svc->GetShareDevInfoByName(&dev) : kSvcMissing) {
        ShowSvcError(rc);
        return;
    }
    DevCloudShareInfo dlg(this);
    dlg.SetDevice(&dev);
    if (dlg.exec() != QDialog::Accepted)
        return;
    ShowNotice(MSG_KIND_INFO, tr("Shared successfully."));
    LoadDevices();
}

void DevCloudMineManage::on_oRecordBtn_clicked()
{
    DevCloudShareList dlg(this);
    dlg.exec();
}

void DevCloudMineManage::on_oTableView_doubleClicked(QModelIndex index)
{
    if (m_pAdd->isEnabled() && index.column() != 0)
        Rename();
}

// ---- Shared devices

DevCloudShareManage::DevCloudShareManage(QWidget* parent) : CloudManagePage(parent, "DevCloudShareManage", DEV_CLOUD_SHARED)
{
    m_pRename = AddButton("oRenameBtn", tr("Edit"), 15, 16, 17);
    CustomIconBtn* cancelShare = AddButton("oCancelShareBtn", tr("Cancel Sharing"), 68, 69, 671);
    FinishTools();
    Unread()->Guard({m_pRename, cancelShare});
    Build([this](TableViewEx* view) { return new CloudShareDevManageModelEx(view, &m_listDev); }, {25, 80, 120, 120, 120, 100, 150});
    connect(m_pRename, &QPushButton::clicked, this, &DevCloudShareManage::on_oRenameBtn_clicked);
    connect(cancelShare, &QPushButton::clicked, this, &DevCloudShareManage::on_oCancelShareBtn_clicked);
    connect(Table(), &QAbstractItemView::doubleClicked, this, &DevCloudShareManage::on_oTableView_doubleClicked);
    ToolPanel()->installEventFilter(this);
}

QString DevCloudShareManage::HeadingText(int nCount) const
{
    return tr("Shared Cloud Device(%1)").arg(nCount);
}

void DevCloudShareManage::SetListVisible(bool bVisible)
{
    Table()->setVisible(bVisible);
}

bool DevCloudShareManage::IsListVisible() const
{
    return !Table()->isHidden();
}

bool DevCloudShareManage::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pWatched == ToolPanel() && pEvent->type() == QEvent::MouseButtonPress)
        emit click_title();
    return CloudManagePage::eventFilter(pWatched, pEvent);
}

void DevCloudShareManage::on_oRenameBtn_clicked()
{
    Rename();
}

void DevCloudShareManage::on_oCancelShareBtn_clicked()
{
    const CDeviceBean* dev = ChosenOne();
    if (!dev || MyMessagBox::ShowMessage(MSGBOX_YES_NO, tr("Cancel sharing the device?")) != 1)
        return;
    CServiceManager* svc = Svc();
    const int rc = svc ? svc->MyCloudUnShareDevice(dev->lDevId) : kSvcMissing;
    if (rc != 0) {
        CloudPages::CodeError(rc);
        return;
    }
    LoadDevices();
}

void DevCloudShareManage::on_oTableView_doubleClicked(QModelIndex index)
{
    // Not on the rows of a list that could not be read again.
    if (index.column() != 0 && m_pRename->isEnabled())
        Rename();
}
