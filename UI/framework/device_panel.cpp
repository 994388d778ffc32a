#include "framework/device_panel.h"

#include "core/pop_info.h"
#include "core/style_sheet.h"
#include "core/svc.h"
#include "core/syslog.h"
#include "core/txt_rc.h"
#include "framework/searchedit.h"
#include "framework/treeviewex.h"

#include <QtCore/QTimer>
#include <QtGui/QCursor>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStyle>
#include <QtWidgets/QToolTip>
#include <QtWidgets/QVBoxLayout>

namespace {

const char* const kDevicePanelSource = "UI/device_panel";

QString DevicePanelStyle(int nId)
{
    return StyleSheet::GetInstance()->GetStyle(nId);
}

// Channel kind -> node type; -1: the kind gets no node.
int NodeTypeOfKind(int nKind)
{
    switch (nKind) {
    case 0: return TREE_NODE_CHANNEL;
    case 1: return TREE_NODE_DECODE_OUT;
    case 2: return TREE_NODE_ALARM_IN;
    case 3: return TREE_NODE_ALARM_OUT;
    case 5: return TREE_NODE_AUDIO;
    case 7: return TREE_NODE_ALARM_POINT;
    case 8: return TREE_NODE_DOOR;
    case 10: return TREE_NODE_ALARM_IN;
    case 11: return TREE_NODE_SIGNAL_SOURCE;
    default: return -1;
    }
}

} // namespace

DevicePanel::DevicePanel(QWidget* pParent) : QWidget(pParent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("DevicePanel"));
    resize(147, 300);
    setWindowTitle(QString());

    QVBoxLayout* verticalLayout_2 = new QVBoxLayout(this);
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    verticalLayout_2->setSpacing(0);
    verticalLayout_2->setContentsMargins(0, 0, 0, 0);
    m_frameAlarmPanel = new QFrame(this);
    m_frameAlarmPanel->setObjectName(QStringLiteral("frameAlarmPanel"));
    verticalLayout_2->addWidget(m_frameAlarmPanel);

    QVBoxLayout* verticalLayout = new QVBoxLayout(m_frameAlarmPanel);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(5);
    verticalLayout->setContentsMargins(0, 6, 0, 0);
    m_frameExpand = new QFrame(m_frameAlarmPanel);
    m_frameExpand->setObjectName(QStringLiteral("frameExpand"));
    verticalLayout->addWidget(m_frameExpand);

    QHBoxLayout* horizontalLayout = new QHBoxLayout(m_frameExpand);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(0);
    horizontalLayout->setContentsMargins(10, 0, 10, 0);
    m_expandBtn = new QPushButton(m_frameExpand);
    m_expandBtn->setObjectName(QStringLiteral("ExpandBtn"));
    horizontalLayout->addWidget(m_expandBtn);
    m_searchEdit = new SearchEdit(m_frameExpand);
    m_searchEdit->setObjectName(QStringLiteral("oSearchEdit"));
    m_searchEdit->setSizePolicy(QSizePolicy::Expanding, m_searchEdit->sizePolicy().verticalPolicy());
    horizontalLayout->addWidget(m_searchEdit);

    m_treeView = new TreeViewEx(m_frameAlarmPanel);
    m_treeView->setObjectName(QStringLiteral("treeView"));
    m_treeView->setFrameShape(QFrame::NoFrame);
    verticalLayout->addWidget(m_treeView);

    m_model = new TreeModel(m_treeView, false, nullptr);
    m_treeView->setModel(m_model);
    m_delegate = new TreeItemDelegate(true, false, nullptr);
    m_treeView->setItemDelegate(m_delegate);

    m_searchEdit->SetInGroup(true);
    m_expandBtn->hide();

    connect(m_searchEdit, &SearchEdit::input_changed, this, &DevicePanel::on_Filter);
    connect(this, &DevicePanel::report_event, this, &DevicePanel::onEventReport, Qt::QueuedConnection);
    connect(m_model, &TreeModel::check_changed, this, &DevicePanel::check_changed);
    connect(m_treeView, &TreeViewEx::click_left_button, this, &DevicePanel::onTreeItemLeftClicked);
    connect(m_treeView, &TreeViewEx::mouse_double_click, this, &DevicePanel::onTreeItemDoubleClicked);
    connect(m_treeView, &TreeViewEx::mouse_over_button, this, &DevicePanel::OnMouseOverTreeButton);
    connect(m_treeView, &TreeViewEx::sig_mouse_leave_btn, this, &DevicePanel::sig_hide_chn_preview);
    connect(m_treeView, &TreeViewEx::sig_preview_change, this, &DevicePanel::sig_preview_change);
    connect(m_treeView, &TreeViewEx::click_right_button, this, &DevicePanel::onTreeItemRightClicked);
    connect(m_treeView, &TreeViewEx::sig_switch_style, this, &DevicePanel::slotSwitchStyle);

    if (CServiceManager* svc = Svc())
        svc->AttachServiceEvent(this, EVENT_GROUP_DEVICE);
}

DevicePanel::~DevicePanel()
{
    // First: no callback may reach a half-destroyed panel.
    if (CServiceManager* svc = Svc())
        svc->DetachServiceEvent(this, EVENT_GROUP_DEVICE);
    // Closing the panel takes the focus from the search box, which reports
    // a keyword change: the model must not be asked any more.
    disconnect(m_searchEdit, nullptr, this, nullptr);
    m_treeView->setModel(nullptr);
    delete m_model;
    m_model = nullptr;
    delete m_delegate;
}

// ---- Events and rebuilds

void DevicePanel::OnNotify(CEventBean* pEvent)
{
    if (!pEvent || (pEvent->nType != 34 && pEvent->nType != 35))
        return;
    if (m_shown.load())
        emit report_event();
    else
        m_refreshPending = true;
}

void DevicePanel::onEventReport()
{
    if (m_refreshPending.exchange(true))
        return;
    QTimer::singleShot(500, this, &DevicePanel::OnRefreshTree);
}

void DevicePanel::DelayRefresh()
{
    onEventReport();
}

void DevicePanel::OnRefreshTree()
{
    if (!m_refreshPending.load())
        return;
    // Cleared before building: an event arriving during the rebuild asks
    // for the next one instead of being lost.
    m_refreshPending = false;
    RefreshTree(false);
}

void DevicePanel::showEvent(QShowEvent* pEvent)
{
    QWidget::showEvent(pEvent);
    m_shown = true;
    QTimer::singleShot(10, this, &DevicePanel::OnRefreshTree);
}

void DevicePanel::hideEvent(QHideEvent* pEvent)
{
    QWidget::hideEvent(pEvent);
    m_shown = false;
}

void DevicePanel::slotSwitchStyle()
{
    // New pictures for the same tree: what the user opened, ticked, chose
    // and typed in the search box stays.
    RefreshTree(false);
}

void DevicePanel::RefreshTree(bool bReset)
{
    if (!m_model) {
        SYS_LOG_AT(3, kDevicePanelSource, __LINE__, QStringLiteral("pModel is null"));
        return;
    }
    m_errorShown = false;
    m_model->BeginRefresh(!bReset);
    LoadTree();
    m_model->EndRefresh(false, !bReset);
    if (bReset) {
        m_searchEdit->ClearText();
        m_keyword.clear();
    } else if (!m_keyword.isEmpty()) {
        m_model->SetFilterText(m_keyword);
    }
    emit tree_refresh();
}

void DevicePanel::InitTree(bool bCheckable, bool bDragEnable, bool bOfflineDraggable, bool bParentsDraggable)
{
    m_model->SetCheckable(bCheckable);
    m_treeView->SetDragEnable(bDragEnable, bOfflineDraggable, bParentsDraggable);
    m_searchEdit->ClearText();
    RefreshTree(true);
}

void DevicePanel::ReloadTree()
{
    m_searchEdit->ClearText();
    RefreshTree(true);
}

void DevicePanel::ShowLoadError(int nCode)
{
    if (m_errorShown)
        return;
    m_errorShown = true;
    ShowSvcError(nCode);
}

// ---- Building

void DevicePanel::LoadTree()
{
    CServiceManager* svc = Svc();
    if (!svc)
        return;
    std::list<COrgBean> orgs;
    const int rc = svc->OrgGetOrgList(0, orgs);
    if (rc != 0) {
        ShowLoadError(rc);
        return;
    }
    for (const COrgBean& org : orgs) {
        int online = 0, total = 0;
        AddOrgNode(org, nullptr, online, total);
    }
}

bool DevicePanel::LoadOrgChildren(const COrgBean& oOrg, std::list<COrgBean>& listSub, std::list<CDeviceBean>& listDev,
                                  std::list<CChannelBean>& listChn)
{
    listSub.clear();
    listDev.clear();
    listChn.clear();
    CServiceManager* svc = Svc();
    if (!svc)
        return false;
    int rc = svc->OrgGetOrgList(oOrg.lOrgId, listSub);
    if (rc == 0) {
        if (oOrg.nOrgType == 4)
            GetOrgExtChannels(oOrg.lOrgId, listChn);
        else
            rc = svc->OrgGetDevList(oOrg.lOrgId, listDev);
    }
    if (rc != 0) {
        ShowLoadError(rc);
        return false;
    }
    return true;
}

void DevicePanel::FillOrgNode(const COrgBean& oOrg, TreeItem& item)
{
    item.bean.id = QVariant(qlonglong(oOrg.lOrgId));
    item.bean.name = oOrg.lOrgId == 1 ? tr("root") : QString::fromUtf8(oOrg.strOrgName.c_str());
    if (oOrg.nOrgType == 0)
        item.bean.nodeType = TREE_NODE_ORG;
    else if (oOrg.nOrgType == 2)
        item.bean.nodeType = TREE_NODE_GROUP;
    item.bean.tag = oOrg.nOrgType;
}

TreeItem* DevicePanel::AddOrgNode(const COrgBean& oOrg, TreeItem* pParent, int& nOnline, int& nTotal)
{
    nOnline = 0;
    nTotal = 0;
    std::list<COrgBean> subs;
    std::list<CDeviceBean> devs;
    std::list<CChannelBean> chns;
    if (!LoadOrgChildren(oOrg, subs, devs, chns))
        return nullptr;
    if (subs.empty() && (oOrg.nOrgType == 4 ? chns.empty() : devs.empty()))
        return nullptr;

    TreeItem record(nullptr);
    FillOrgNode(oOrg, record);
    TreeItem* node = m_model->AddItem(record, pParent);

    for (const COrgBean& sub : subs) {
        int online = 0, total = 0;
        AddOrgNode(sub, node, online, total);
        nOnline += online;
        nTotal += total;
    }
    if (oOrg.nOrgType == 4) {
        for (const CChannelBean& chn : chns) {
            DevicePanel::AddChannelNode(chn, node);
            // Every own channel counts, also one that got no node.
            ++nTotal;
            if (IsOnline(chn.nStatus))
                ++nOnline;
        }
    } else {
        QSet<DEV_ID> ids;
        for (const CDeviceBean& dev : devs)
            ids.insert(dev.lDevId);
        std::map<DEV_ID, std::list<CChannelBean>> channels;
        LoadChannelMap(ids, channels);
        static const std::list<CChannelBean> none;
        for (const CDeviceBean& dev : devs) {
            auto it = channels.find(dev.lDevId);
            int online = 0, total = 0;
            AddDeviceNode(dev, node, it != channels.end() ? it->second : none, online, total);
            nOnline += online;
            nTotal += total;
        }
    }
    if (!node->HasChild()) {
        m_model->RemoveItem(node, pParent);
        return nullptr;
    }
    if (bShowCount)
        node->bean.name += CountText(nOnline, nTotal);
    return node;
}

QString DevicePanel::GetDeviceIcon(const CDeviceBean& oDev) const
{
    const int type = oDev.nDevSubType;
    const bool online = IsOnline(oDev.nStatus);
    const bool update = online && oDev.bUpdate != 0;
    int onlineId = 186, updateId = 186, offlineId = 187;
    switch (type) {
    case 1: onlineId = 166; updateId = 168; offlineId = 167; break;
    case 2: case 256: case 1024: case 2048: case 12288: onlineId = updateId = 169; offlineId = 170; break;
    case 4: case 8: onlineId = updateId = 184; offlineId = 185; break;
    case 16: onlineId = updateId = 178; offlineId = 179; break;
    case 32: onlineId = updateId = 188; offlineId = 189; break;
    case 64: case 4096: case 8192: onlineId = updateId = 192; offlineId = 193; break;
    case 128: case 129: case 512: onlineId = updateId = 182; offlineId = 183; break;
    case 36868: case 36869: onlineId = 173; updateId = 175; offlineId = 174; break;
    default: break;
    }
    return DevicePanelStyle(!online ? offlineId : (update ? updateId : onlineId));
}

void DevicePanel::AddDeviceNode(const CDeviceBean& oDev, TreeItem* pParent, const std::list<CChannelBean>& listChn, int& nOnline,
                                int& nTotal)
{
    nOnline = 0;
    nTotal = 0;
    if (!pParent) {
        SYS_LOG_AT(3, kDevicePanelSource, __LINE__, QStringLiteral("pParentItem is null"));
        return;
    }
    bool keepNode = false;
    if (!FilterDevice(oDev, keepNode))
        return;
    TreeItem record(nullptr);
    record.bean.id = QVariant(qlonglong(oDev.lDevId));
    record.bean.name = QString::fromUtf8(oDev.strName.c_str());
    record.bean.nodeType = TREE_NODE_DEVICE;
    record.bean.status = oDev.nStatus;
    GetDeviceButtons(oDev, record.buttons, record.hoverPictures);
    record.icon = GetDeviceIcon(oDev);

    const int count = static_cast<int>(listChn.size());
    TreeItem* devNode = nullptr;
    if (keepNode || count > 1 || ((oDev.nDevSubType == 1 || oDev.nDevSubType == 36869) && count == 1))
        devNode = m_model->AddItem(record, pParent);
    for (const CChannelBean& chn : listChn) {
        if (AddChannelNode(chn, devNode ? devNode : pParent)) {
            ++nTotal;
            if (IsOnline(chn.nStatus))
                ++nOnline;
        }
    }
    if (!devNode)
        return;
    if (!keepNode && !devNode->HasChild()) {
        m_model->RemoveItem(devNode, pParent);
        return;
    }
    if (bShowCount)
        devNode->bean.name += CountText(nOnline, nTotal);
}

TreeItem* DevicePanel::AddChannelNode(const CChannelBean& oChn, TreeItem* pParent)
{
    TreeItem record(nullptr);
    record.bean.id = QVariant(qlonglong(oChn.lChnId));
    record.bean.name = QString::fromUtf8(oChn.strChnName.c_str());
    record.bean.status = oChn.nStatus;
    record.bean.order = oChn.nSecondValue;
    if (!FilterChannel(oChn, record.overlayIcons))
        return nullptr;
    GetChannelButtons(oChn, record.buttons, record.hoverPictures);
    const int nodeType = NodeTypeOfKind(oChn.nChnType);
    if (nodeType < 0)
        return nullptr;
    record.bean.nodeType = static_cast<TREE_NODE_TYPE_E>(nodeType);
    record.icon = TxtRc::GetChnIcon(oChn);
    return m_model->AddItem(record, pParent);
}

// ---- Hooks of the base

void DevicePanel::LoadChannelMap(const QSet<DEV_ID>&, std::map<DEV_ID, std::list<CChannelBean>>&) {}

bool DevicePanel::FilterDevice(const CDeviceBean&, bool& bKeepNode)
{
    bKeepNode = false;
    return true;
}

bool DevicePanel::FilterChannel(const CChannelBean& oChn, QStringList& listExtraIcon)
{
    CDeviceBean dev;
    if (CServiceManager* svc = Svc())
        svc->DevGetElement(static_cast<DEV_ID>(static_cast<qint32>(oChn.lChnId & 0xffffffffLL)), dev);
    const int type = dev.nDevSubType;
    if (type == 36870 || type == 36871
        || ((type == 36867 || type == 36868 || type == 36869) && (oChn.nChnType == 2 || oChn.nChnType == 3)))
        listExtraIcon << QStringLiteral(":/piccommon/status/cloud_sign.png");
    return true;
}

bool DevicePanel::GetChannelButtons(const CChannelBean&, QList<TreeButton>&, QStringList&)
{
    return false;
}

bool DevicePanel::GetDeviceButtons(const CDeviceBean&, QList<TreeButton>&, QStringList&)
{
    return false;
}

void DevicePanel::GetOrgExtChannels(ORG_ID, std::list<CChannelBean>& listChn)
{
    listChn.clear();
}

// ---- User input

void DevicePanel::on_Filter(QString str)
{
    if (m_model)
        m_model->SetFilterText(str);
    m_keyword = str;
}

void DevicePanel::OnSetSelectChn(CHN_ID lChnId)
{
    if (lChnId < 0)
        return;
    m_model->SetCurItem(QVariant(qlonglong(lChnId)), TREE_NODE_CHANNEL);
}

void DevicePanel::onExpandNode(bool bExpand)
{
    m_model->SetAllExpanded(bExpand);
}

void DevicePanel::onRefreshBtn()
{
    ReloadTree();
}

void DevicePanel::onTreeItemLeftClicked(long lBtnId, QModelIndex& index)
{
    TreeItem* item = m_model->ItemOf(index);
    if (!item)
        return;
    const qint64 id = TreeModel::IdOf(item->bean.id);
    switch (lBtnId) {
    case 0: emit open_collect_dialog(id); break;
    case 1: emit del_collect_chn(id); break;
    case 2: emit refresh_device_chn(id); break;
    case 5: emit sigAlarmOutputControl(id); break;
    default: break;
    }
    emit sel_changed();
}

void DevicePanel::onTreeItemDoubleClicked(QModelIndex&)
{
    emit sel_changed();
}

void DevicePanel::onTreeItemRightClicked(QVariant, TREE_NODE_TYPE_E, QPoint) {}

void DevicePanel::OnMouseOverTreeButton(int nBtnId)
{
    QString text;
    switch (nBtnId) {
    case 0: text = tr("Add Favorite"); break;
    case 1: text = tr("Delete Favorite"); break;
    case 2: text = tr("Refresh"); break;
    case 3: text = tr("Refreshing"); break;
    case 5: text = tr("Alarm Output Control"); break;
    default: return;
    }
    QToolTip::showText(QCursor::pos(), text);
}

// ---- Public operations

void DevicePanel::SetModel(TreeModel* pModel)
{
    if (!pModel)
        return;
    if (m_model) {
        disconnect(m_model, &TreeModel::check_changed, this, &DevicePanel::check_changed);
        m_treeView->setModel(nullptr);
        delete m_model;
    }
    m_model = pModel;
    m_model->SetView(m_treeView);
    m_treeView->setModel(m_model);
    connect(m_model, &TreeModel::check_changed, this, &DevicePanel::check_changed);
}

void DevicePanel::SetBackgroundColor(const QString& strColor)
{
    m_delegate->SetBackgroundColor(m_treeView, strColor);
    m_frameAlarmPanel->setStyleSheet(DevicePanelStyle(93).arg(strColor));
    m_searchEdit->RefreshStyle();
}

void DevicePanel::ClearChecked()
{
    m_model->ClearChecked();
}

void DevicePanel::SetCheckedList(const QList<qint64>& listId, int nNodeType)
{
    m_model->SetCheckedIdList(listId, nNodeType);
}

bool DevicePanel::GetCheckedDevList(QList<DEV_ID>& listDev, bool bWarn)
{
    QList<qint64> ids;
    m_model->GetCheckedIdList(ids, TREE_NODE_DEVICE, true, true);
    listDev = ids;
    if (listDev.isEmpty() && bWarn)
        PopInfo::GetInstance()->ShowMsg(PopMsg(1, tr("Please select at least one device.")));
    return !listDev.isEmpty();
}

bool DevicePanel::GetCheckedChnList(QList<CHN_ID>& listChn, bool bWarn, bool bUnique)
{
    listChn.clear();
    static const int types[] = {TREE_NODE_CHANNEL, TREE_NODE_DECODE_OUT, TREE_NODE_ALARM_IN, TREE_NODE_ALARM_OUT,
                                TREE_NODE_AUDIO,   TREE_NODE_ALARM_POINT, TREE_NODE_DOOR,    TREE_NODE_SIGNAL_SOURCE};
    for (int type : types) {
        QList<qint64> ids;
        m_model->GetCheckedIdList(ids, type, true, bUnique);
        listChn += ids;
    }
    if (listChn.isEmpty() && bWarn)
        PopInfo::GetInstance()->ShowMsg(PopMsg(1, tr("Please select at least one channel.")));
    return !listChn.isEmpty();
}

qint64 DevicePanel::GetCurItemId(int nNodeType) const
{
    const TreeItem* item = m_model->GetCurItem();
    if (!item || item->bean.nodeType != nNodeType)
        return -1;
    return TreeModel::IdOf(item->bean.id);
}
