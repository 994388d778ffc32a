#include "recognition/librarytree.h"

#include "core/childsignals.h"
#include "core/plain_text.h"
#include "core/service_events.h"
#include "core/style_sheet.h"
#include "core/svc.h"
#include "framework/pinyin_manager.h"
#include "framework/searchedit.h"
#include "framework/treemodel.h"
#include "framework/treeviewex.h"
#include "framework/unreadnote.h"

#include "SvcEvents.h"

#include <QtCore/QSet>

#include <memory>
#include <QtGui/QCursor>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QToolTip>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QVBoxLayout>

// ---- LibDeviceCombo

LibDeviceCombo::LibDeviceCombo(QWidget* parent) : CustomBaseComboBox(parent)
{
    m_pTree = new QTreeWidget(this);
    m_pTree->setRootIsDecorated(false);
    m_pTree->header()->hide();
    m_pTree->setSelectionMode(QAbstractItemView::SingleSelection);
    setModel(m_pTree->model());
    setView(m_pTree);
}

long long LibDeviceCombo::CurrentDeviceId(long long lNone) const
{
    const QVariant data = currentData(Qt::UserRole);
    return data.isValid() ? data.toLongLong() : lNone;
}

void LibDeviceCombo::AddDevice(const QString& strName, long long lId)
{
    auto* item = new QTreeWidgetItem(m_pTree);
    item->setText(0, strName);
    item->setData(0, Qt::UserRole, QVariant::fromValue<qlonglong>(lId));
    item->setToolTip(0, PlainText::ToolTip(strName));
}

// ---- LibraryTree

LibraryTree::LibraryTree(const Look& oLook, LibDeviceCombo* pDevBox, QWidget* parent) : QWidget(parent), m_oLook(oLook)
{
    setObjectName(QLatin1String(oLook.szName));
    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setFrameShape(oLook.bFramed ? QFrame::StyledPanel : QFrame::NoFrame);
    frame->setFrameShadow(QFrame::Raised);
    outer->addWidget(frame);
    auto* inner = new QVBoxLayout(frame);
    inner->setSpacing(oLook.nSpacing);
    inner->setContentsMargins(0, 0, 0, 0);
    m_pSearch = new SearchEdit(frame);
    m_pSearch->setObjectName(QStringLiteral("oSearchEdit"));
    if (oLook.bWideSearch)
        m_pSearch->setMinimumSize(200, 28);
    m_pSearch->SetInGroup(true);
    m_pDevBox = pDevBox;
    m_pDevBox->setParent(frame);
    m_pDevBox->setObjectName(QStringLiteral("oDevBox"));
    m_pDevBox->setAccessibleName(tr("Device"));
    m_pTree = new TreeViewEx(frame);
    m_pTree->setObjectName(QStringLiteral("treeView"));
    m_pTree->setFrameShape(QFrame::NoFrame);
    if (!oLook.bFramed)
        m_pTree->setFrameShadow(QFrame::Raised);
    m_pUnread = new UnreadNote(tr("The libraries could not be read."), frame);
    inner->addWidget(m_pSearch);
    inner->addWidget(m_pDevBox);
    inner->addWidget(m_pUnread);
    inner->addWidget(m_pTree, 1);
    m_pModel = new TreeModel(m_pTree, false);
    m_pTree->setModel(m_pModel);
    m_pDelegate = new TreeItemDelegate(true, false, this);
    m_pTree->setItemDelegate(m_pDelegate);

    connect(m_pTree, &TreeViewEx::click_left_button, this, &LibraryTree::on_pushTreeItemButton);
    connect(m_pTree, &TreeViewEx::mouse_over_button, this, &LibraryTree::OnMouseOverTreeButton);
    connect(m_pSearch, &SearchEdit::input_changed, this, &LibraryTree::onFilter);
    connect(m_pModel, &TreeModel::check_changed, this, &LibraryTree::check_changed);
}

LibraryTree::~LibraryTree()
{
    DetachEvents();
    m_pSearch->disconnect(this);
    m_pTree->setItemDelegate(nullptr);
    m_pTree->setModel(nullptr);
    delete m_pDelegate;
    delete m_pModel;
    // Before the base takes the children down: what they emit then
    // must not reach this part.
    ChildSignals::Cut(this);
}

void LibraryTree::AttachEvents(const QList<int>& listGroups, const QSet<int>& setTypes)
{
    m_listGroups = listGroups;
    m_setTypes = setTypes;
    for (int group : m_listGroups)
        ServiceEvents::Connect(this, {static_cast<tagEventGroup>(group)}, &LibraryTree::TakeReport);
}

void LibraryTree::DetachEvents()
{
    for (int group : m_listGroups)
        ServiceEvents::Disconnect(this, {static_cast<tagEventGroup>(group)});
    m_listGroups.clear();
}

void LibraryTree::TakeReport(const SvcEvent& ev)
{
    if (!m_setTypes.contains(ev.Type()))
        return;
    if (ev.Type() == SVC_EVENT_DEVICE_STATUS)
        FollowDeviceStatus(ev.Param1());
    else
        OnReport(ev);
}

void LibraryTree::SetMode(bool bCheckable, bool bShowSearch, bool bShowDevCombo, bool bShowButtons, bool bSingleDevice)
{
    m_pModel->SetCheckable(bCheckable);
    m_pSearch->setVisible(bShowSearch);
    m_pDevBox->setVisible(bShowDevCombo);
    m_bShowButtons = bShowButtons;
    m_bSingleDevice = bShowDevCombo || bSingleDevice;
}

void LibraryTree::Reset()
{
    RefreshTree(false);
    m_lCurId = -1;
}

void LibraryTree::RefreshTree(bool bKeepState, bool bAsked)
{
    m_pModel->BeginRefresh(bKeepState);
    // One note for the tree, however many devices did not answer.
    int failed = LoadDevices();
    QList<CFaceLibInfo> libs;
    for (DEV_ID dev : failed == SVC_OK ? m_listDev : QList<DEV_ID>()) {
        // The blank entry of a combo: no device, so no nodes.
        if (dev < 0)
            continue;
        libs.clear();
        int rc = ReadLibraries(dev, libs);
        // A device without libraries has no nodes, nor a capacity to ask.
        if (rc == SVC_OK && libs.isEmpty())
            continue;
        if (rc == SVC_OK)
            rc = ReadCapacity(dev, m_mapCap[dev]);
        if (rc == SVC_OK) {
            AddDeviceNodes(libs, dev);
            continue;
        }
        m_mapCap.remove(dev);
        if (failed == SVC_OK)
            failed = rc;
    }
    m_pModel->EndRefresh(false, bKeepState);
    m_pUnread->Take(failed, bAsked);
    emit tree_refresh();
    if (!m_strKeyword.isEmpty())
        onFilter(m_strKeyword);
}

void LibraryTree::AddDeviceNodes(const QList<CFaceLibInfo>& listLib, DEV_ID lDevId)
{
    const CFaceLibCapacity& cap = m_mapCap[lDevId];
    StyleSheet* style = StyleSheet::GetInstance();
    TreeItem* parent = nullptr;
    for (const CFaceLibInfo& lib : listLib) {
        TreeItem item;
        item.icon = style->GetStyle(STYLE_PIC_FOLDER);
        if (lib.bMonitor && MarksMonitoring())
            item.overlayIcons << style->GetStyle(STYLE_PIC_MONITOR_SIGN);
        if (lib.lLibId == 0) {
            item.bean.id = QVariant::fromValue<qlonglong>(lDevId);
            item.bean.nodeType = TREE_NODE_DEVICE;
            item.bean.name = DeviceNodeName(lib, listLib, cap);
            if (m_bShowButtons) {
                item.buttons.append(TreeButton{BtnNewLibrary, style->GetStyle(STYLE_PIC_ADD)});
                item.hoverPictures << style->GetStyle(STYLE_PIC_ADD_ACTIVE);
            }
        } else {
            item.bean.id = QVariant::fromValue<qlonglong>(lib.lLibId);
            item.bean.nodeType = TREE_NODE_LIBRARY;
            item.bean.name = QStringLiteral("%1(%2)").arg(lib.strName).arg(lib.nCount);
            if (m_bShowButtons) {
                item.buttons.append(TreeButton{BtnEdit, style->GetStyle(STYLE_PIC_EDIT)});
                item.hoverPictures << style->GetStyle(STYLE_PIC_EDIT_ACTIVE);
                item.buttons.append(TreeButton{BtnDelete, style->GetStyle(STYLE_PIC_DELETE)});
                item.hoverPictures << style->GetStyle(STYLE_PIC_DELETE_ACTIVE);
            }
        }
        // The name carries the member count: converted afresh, not cached.
        PinyinManager::GetInstance()->ConvertText(item.bean.name, item.bean.pinyin);
        TreeItem* added = m_pModel->AddItem(item, lib.lLibId == 0 ? nullptr : parent);
        if (lib.lLibId == 0)
            parent = added;
    }
}

void LibraryTree::FollowDeviceStatus(DEV_ID lDevId)
{
    m_pDevBox->RefreshDevices();
    // A library id carries its device in its high 32 bits.
    if ((m_lCurId >> 32) == lDevId)
        emit query_lib(m_lCurId);
}

int LibraryTree::OrgDevices(long long lLeftOutOrg, std::list<CDeviceBean>& listDevices)
{
    listDevices.clear();
    CServiceManager* svc = Svc();
    if (!svc)
        return kSvcMissing;
    std::list<COrgBean> pending;
    int rc = svc->OrgGetOrgList(0, pending);
    while (rc == SVC_OK && !pending.empty()) {
        const COrgBean org = pending.front();
        pending.pop_front();
        std::list<COrgBean> sub;
        rc = svc->OrgGetOrgList(org.lOrgId, sub);
        pending.insert(pending.begin(), sub.begin(), sub.end());
        if (rc == SVC_OK && org.lOrgId != lLeftOutOrg)
            rc = svc->OrgGetDevList(org.lOrgId, listDevices);
    }
    // Part of the site is not the site: a device missing from the list
    // would look removed.
    if (rc != SVC_OK)
        listDevices.clear();
    return rc;
}

QString LibraryTree::NewLibraryName(const TreeItem* pDevice)
{
    const QString base = tr("New Library");
    QSet<QString> taken;
    if (pDevice)
        for (const TreeItem* child : pDevice->children) {
            const QString& text = child->bean.name;
            const int cut = text.lastIndexOf(QLatin1Char('('));
            taken.insert(cut < 0 ? text : text.left(cut));
        }
    int n = 1;
    while (taken.contains(base + QString::number(n)))
        ++n;
    return base + QString::number(n);
}

void LibraryTree::on_pushTreeItemButton(long lBtnId, QModelIndex& index)
{
    TreeItem* node = m_pModel->ItemOf(index);
    if (!node || m_pModel->IsRoot(node))
        return;
    OnTreeButton(lBtnId, node);
}

QString LibraryTree::ButtonTip(int nBtnId)
{
    switch (nBtnId) {
    case BtnEdit: return tr("Edit");
    case BtnNewLibrary: return tr("New Library");
    case BtnClearAll: return tr("Clear All");
    case BtnDelete: return tr("Delete");
    default: return QString();
    }
}

void LibraryTree::OnMouseOverTreeButton(int nBtnId)
{
    const QString tip = ButtonTip(nBtnId);
    if (!tip.isEmpty())
        QToolTip::showText(QCursor::pos(), tip);
}

void LibraryTree::onFilter(QString strText)
{
    m_strKeyword = strText;
    m_pModel->SetFilterText(strText);
}

void LibraryTree::showEvent(QShowEvent* pEvent)
{
    QWidget::showEvent(pEvent);
    if (m_nStyleMode == 0) {
        StyleSheet* style = StyleSheet::GetInstance();
        const QString colour = style->GetStyle(STYLE_PANEL_BACKGROUND);
        m_pDelegate->SetBackgroundColor(true, colour);
        m_pTree->setStyleSheet(style->GetStyle(STYLE_TREE_SHEET).arg(colour));
    }
    RefreshTree(m_oLook.bKeepStateOnShow);
}
