#include "access/accessfacelist.h"
#include "core/childsignals.h"
#include "core/queuedcalls.h"
#include "access/access_common.h"
#include "access/accessfacelibdlg.h"

#include "widgets/pop_info.h"
#include "core/style_sheet.h"
#include "core/svc.h"
#include "core/txterrcode.h"
#include "framework/mymessagbox.h"
#include "framework/pinyin_manager.h"
#include "framework/searchedit.h"
#include "framework/treemodel.h"
#include "framework/treeviewex.h"

#include "SvcEvents.h"
#include "SvcResult.h"

#include <QtGui/QCursor>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QToolTip>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QVBoxLayout>

#include <list>

namespace {


// Every device of every organisation, however deep, in the order met.
std::list<CDeviceBean> TreeAllDevices()
{
    std::list<CDeviceBean> devices;
    CServiceManager* svc = Svc();
    if (!svc)
        return devices;
    std::list<COrgBean> pending;
    svc->OrgGetOrgList(0, pending);
    while (!pending.empty()) {
        const COrgBean org = pending.front();
        pending.pop_front();
        std::list<COrgBean> sub;
        svc->OrgGetOrgList(org.lOrgId, sub);
        pending.insert(pending.begin(), sub.begin(), sub.end());
        svc->OrgGetDevList(org.lOrgId, devices);
    }
    return devices;
}


} // namespace

// ---- AccessDevComboBox

AccessDevComboBox::AccessDevComboBox(QWidget* parent) : CustomBaseComboBox(parent)
{
    m_pTree = new QTreeWidget(this);
    m_pTree->setRootIsDecorated(false);
    m_pTree->header()->hide();
    m_pTree->setSelectionMode(QAbstractItemView::SingleSelection);
    setModel(m_pTree->model());
    setView(m_pTree);
    RefreshDevices();
}

void AccessDevComboBox::RefreshDevices()
{
    const QString remembered = currentText();
    clear();
    for (const CDeviceBean& dev : TreeAllDevices()) {
        if (!AccessUi::IsFaceAccessDevice(dev))
            continue;
        const QString name = QString::fromStdString(dev.strName);
        auto* item = new QTreeWidgetItem(m_pTree);
        item->setText(0, name);
        item->setData(0, Qt::UserRole, QVariant::fromValue<qlonglong>(dev.lDevId));
        item->setData(1, Qt::UserRole, name);
        item->setToolTip(0, name);
    }
    QString wanted = remembered;
    if (count() > 0)
        wanted = itemText(0);
    setCurrentIndex(findText(wanted));
    // The box came out empty while a terminal had been shown.
    if (currentText() != wanted)
        emit activated(currentIndex());
}

long long AccessDevComboBox::CurrentDeviceId() const
{
    const QVariant data = currentData(Qt::UserRole);
    return data.isValid() ? data.toLongLong() : 0;
}

// ---- AccessFaceLibList

AccessFaceLibList::AccessFaceLibList(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("AccessFaceLibList"));
    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    outer->addWidget(frame);
    auto* inner = new QVBoxLayout(frame);
    inner->setSpacing(0);
    inner->setContentsMargins(0, 0, 0, 0);
    m_pSearch = new SearchEdit(frame);
    m_pSearch->setObjectName(QStringLiteral("oSearchEdit"));
    m_pSearch->setMinimumSize(200, 28);
    m_pSearch->SetInGroup(true);
    m_pDevBox = new AccessDevComboBox(frame);
    m_pDevBox->setObjectName(QStringLiteral("oDevBox"));
    m_pTree = new TreeViewEx(frame);
    m_pTree->setObjectName(QStringLiteral("treeView"));
    m_pTree->setFrameShape(QFrame::NoFrame);
    inner->addWidget(m_pSearch);
    inner->addWidget(m_pDevBox);
    inner->addWidget(m_pTree, 1);
    m_pModel = new TreeModel(m_pTree, false);
    m_pTree->setModel(m_pModel);
    m_pDelegate = new TreeItemDelegate(true, false, this);
    m_pTree->setItemDelegate(m_pDelegate);

    connect(this, &AccessFaceLibList::sigReportEvent, this, &AccessFaceLibList::slotReportEvent, Qt::QueuedConnection);
    connect(m_pTree, &TreeViewEx::click_left_button, this, &AccessFaceLibList::slotPushTreeItemButton);
    connect(m_pTree, &TreeViewEx::mouse_over_button, this, &AccessFaceLibList::slotMouseOverTreeButton);
    connect(m_pTree, &TreeViewEx::sig_switch_style, this, &AccessFaceLibList::slotRefreshLibList);
    connect(m_pDevBox, QOverload<int>::of(&QComboBox::activated), this, &AccessFaceLibList::slotQueryPeopleLib);
    connect(m_pModel, &TreeModel::check_changed, this, &AccessFaceLibList::sigCheckChanged);
    connect(m_pSearch, &SearchEdit::input_changed, this, &AccessFaceLibList::slotFilter);
    if (CServiceManager* svc = Svc()) {
        svc->AttachServiceEvent(this, EVENT_GROUP_ACCESS_LIB);
        svc->AttachServiceEvent(this, EVENT_GROUP_DEVICE);
    }
}

AccessFaceLibList::~AccessFaceLibList()
{
    if (CServiceManager* svc = Svc()) {
        svc->DetachServiceEvent(this, EVENT_GROUP_ACCESS_LIB);
        svc->DetachServiceEvent(this, EVENT_GROUP_DEVICE);
    }
    QueuedCalls::Discard(this);
    m_pSearch->disconnect(this);
    m_pTree->setItemDelegate(nullptr);
    m_pTree->setModel(nullptr);
    delete m_pDelegate;
    delete m_pModel;
    // Before the base takes the children down: what they emit then
    // must not reach this part.
    ChildSignals::Cut(this);
}

// A service thread: copies what the tree follows and hands it on.
void AccessFaceLibList::OnNotify(CEventBean* pEvent)
{
    if (!pEvent)
        return;
    switch (pEvent->nType) {
    case SVC_EVENT_DEVICE_STATUS:
    case SVC_EVENT_PERSON_LIBRARIES_CHANGED:
    case SVC_EVENT_PERSON_LIBRARY_OTHER:
    case 95:
        emit sigReportEvent(new CEventBean(*pEvent));
        break;
    default:
        break;
    }
}

void AccessFaceLibList::SetMode(bool bCheckable, bool bShowSearch, bool bShowDeviceBox, bool bWithButtons, bool bDeviceFromBox)
{
    m_pModel->SetCheckable(bCheckable);
    m_pSearch->setVisible(bShowSearch);
    m_pDevBox->setVisible(bShowDeviceBox);
    m_bDeviceFromBox = bDeviceFromBox || bShowDeviceBox;
    m_bWithButtons = bWithButtons;
}

void AccessFaceLibList::Reset()
{
    RefreshTree(false);
    m_lCurLibId = -1;
}

void AccessFaceLibList::GetCheckedLibIds(QList<qint64>& listOut) const
{
    listOut.clear();
    m_pModel->GetCheckedIdList(listOut, TREE_NODE_LIBRARY, true, false);
}

void AccessFaceLibList::SetCheckedLibIds(const QList<qint64>& listId)
{
    m_pModel->SetCheckedIdList(listId, TREE_NODE_LIBRARY);
}

void AccessFaceLibList::LoadDeviceIds()
{
    m_listDevId.clear();
    m_mapCap.clear();
    if (m_bDeviceFromBox) {
        m_listDevId.append(m_pDevBox->CurrentDeviceId());
        return;
    }
    for (const CDeviceBean& dev : TreeAllDevices())
        if (AccessUi::IsFaceAccessDevice(dev))
            m_listDevId.append(dev.lDevId);
}

void AccessFaceLibList::RefreshTree(bool bKeepState)
{
    m_pModel->BeginRefresh(bKeepState);
    LoadDeviceIds();
    CServiceManager* svc = Svc();
    for (qint64 dev : m_listDevId) {
        QList<CFaceLibInfo> libs;
        if (svc)
            svc->AccessGetDevLib(dev, libs);
        AddDeviceNodes(libs, dev);
    }
    m_pModel->EndRefresh(false, bKeepState);
    emit sigTreeRefresh();
    if (!m_strKeyword.isEmpty())
        slotFilter(m_strKeyword);
}

void AccessFaceLibList::AddDeviceNodes(const QList<CFaceLibInfo>& listLib, qint64 lDevId)
{
    CServiceManager* svc = Svc();
    CFaceLibCapacity& cap = m_mapCap[lDevId];
    if (svc)
        svc->GetAccessLibCap(lDevId, cap);
    StyleSheet* style = StyleSheet::GetInstance();
    TreeItem* parent = nullptr;
    for (const CFaceLibInfo& lib : listLib) {
        TreeItem item;
        item.icon = style->GetStyle(STYLE_PIC_FOLDER);
        if (lib.lLibId == 0) {
            item.bean.id = QVariant::fromValue<qlonglong>(lDevId);
            item.bean.nodeType = TREE_NODE_DEVICE;
            if (m_bWithButtons) {
                int persons = 0;
                for (const CFaceLibInfo& l : listLib)
                    if (l.lLibId != 0)
                        persons += l.nCount;
                item.bean.name = QStringLiteral("%1(%2)").arg(lib.strName).arg(persons);
                item.buttons.append(TreeButton{BtnNewLibrary, style->GetStyle(STYLE_PIC_ADD)});
                item.hoverPictures << style->GetStyle(STYLE_PIC_ADD_ACTIVE);
            } else {
                if (svc)
                    svc->GetAccessLibCap(lDevId, cap);
                item.bean.name = QStringLiteral("%1(%2%3)").arg(lib.strName, tr("Free Space:")).arg(cap.nFreeSpace);
            }
        } else {
            item.bean.id = QVariant::fromValue<qlonglong>(lib.lLibId);
            item.bean.nodeType = TREE_NODE_LIBRARY;
            item.bean.name = QStringLiteral("%1(%2)").arg(lib.strName).arg(lib.nCount);
            if (m_bWithButtons) {
                item.buttons.append(TreeButton{BtnEdit, style->GetStyle(STYLE_PIC_EDIT)});
                item.hoverPictures << style->GetStyle(STYLE_PIC_EDIT_ACTIVE);
                item.buttons.append(TreeButton{BtnDelete, style->GetStyle(STYLE_PIC_DELETE)});
                item.hoverPictures << style->GetStyle(STYLE_PIC_DELETE_ACTIVE);
            }
        }
        PinyinManager::GetInstance()->GetPinyinList(item.bean.name, item.bean.pinyin);
        TreeItem* added = m_pModel->AddItem(item, lib.lLibId == 0 ? nullptr : parent);
        if (lib.lLibId == 0)
            parent = added;
    }
}

void AccessFaceLibList::slotReportEvent(CEventBean* pEvent)
{
    if (QueuedCalls::Discarding(this)) {
        delete pEvent;
        return;
    }
    if (!pEvent)
        return;
    switch (pEvent->nType) {
    case SVC_EVENT_DEVICE_STATUS:
        m_pDevBox->RefreshDevices();
        if ((m_lCurLibId >> 32) == pEvent->lParam1)
            emit sigQueryLib(m_lCurLibId);
        break;
    case SVC_EVENT_PERSON_LIBRARIES_CHANGED:
        if (!m_bSuspended)
            RefreshTree(true);
        if (pEvent->lParam2 == 0) {
            m_pModel->SetCurItem(QVariant::fromValue<qlonglong>(pEvent->lParam1), TREE_NODE_LIBRARY);
            m_lCurLibId = pEvent->lParam1;
            emit sigQueryLib(m_lCurLibId);
        } else if (pEvent->lParam2 == 1 && pEvent->lParam1 == m_lCurLibId) {
            m_lCurLibId = -1;
            emit sigQueryLib(-1);
        }
        break;
    default:
        break;
    }
    delete pEvent;
}

void AccessFaceLibList::slotPushTreeItemButton(long lBtnId, QModelIndex& index)
{
    TreeItem* node = m_pModel->ItemOf(index);
    if (!node || m_pModel->IsRoot(node))
        return;
    const qint64 id = TreeModel::IdOf(node->bean.id);
    if (node->bean.nodeType == TREE_NODE_LIBRARY && id != m_lCurLibId) {
        m_lCurLibId = id;
        emit sigResetFaceLib();
        emit sigQueryLib(id);
    }
    switch (lBtnId) {
    case BtnEdit:
        RenameLibrary();
        break;
    case BtnNewLibrary:
        AddLibrary(node);
        break;
    case BtnDelete:
        DeleteLibrary();
        break;
    default:
        break;
    }
}

void AccessFaceLibList::AddLibrary(TreeItem* pDevice)
{
    if (!pDevice)
        return;
    const qint64 dev = TreeModel::IdOf(pDevice->bean.id);
    if (m_mapCap[dev].nFreeLib == 0) {
        ShowSvcError(SVC_ERR_NO_MORE_LIBRARIES_ALLOWED);
        return;
    }
    CFaceLibInfo lib;
    lib.strName = MakeNewLibName(pDevice);
    lib.nType = 3;
    CServiceManager* svc = Svc();
    const int rc = svc ? svc->AccessAddLib(dev, lib) : kSvcMissing;
    if (rc != 0)
        ShowSvcError(rc);
}

QString AccessFaceLibList::MakeNewLibName(TreeItem* pDevice) const
{
    const QString base = tr("New Library");
    QStringList names;
    for (const TreeItem* child : pDevice->children) {
        const QString text = child->bean.name;
        const int cut = text.lastIndexOf(QLatin1Char('('));
        names << (cut < 0 ? text : text.left(cut));
    }
    int n = 1;
    while (names.contains(base + QString::number(n)))
        ++n;
    return base + QString::number(n);
}

void AccessFaceLibList::DeleteLibrary()
{
    if (MyMessagBox::ShowMessage(MSGBOX_YES_NO, tr("Do you want to delete it?")) != 1)
        return;
    CServiceManager* svc = Svc();
    const int rc = svc ? svc->AccessDeleteLib(m_lCurLibId, 1) : kSvcMissing;
    if (rc != 0)
        ShowSvcError(rc);
}

void AccessFaceLibList::RenameLibrary()
{
    CServiceManager* svc = Svc();
    CFaceLibInfo lib;
    int rc = svc ? svc->GetAccessLibInfo(m_lCurLibId, lib) : kSvcMissing;
    if (rc != 0) {
        ShowSvcError(rc);
        return;
    }
    AccessFaceLibDlg dlg(lib.strName, this);
    if (dlg.exec() != QDialog::Accepted)
        return;
    lib.strName = dlg.GetLibName();
    rc = svc->AccessEditLib(lib);
    if (rc != 0)
        ShowSvcError(rc);
}

void AccessFaceLibList::slotMouseOverTreeButton(int nBtnId)
{
    QString tip;
    switch (nBtnId) {
    case BtnEdit: tip = tr("Edit"); break;
    case BtnNewLibrary: tip = tr("New Library"); break;
    case BtnDelete: tip = tr("Delete"); break;
    default: return;
    }
    QToolTip::showText(QCursor::pos(), tip);
}

void AccessFaceLibList::slotFilter(QString strText)
{
    m_strKeyword = strText;
    m_pModel->SetFilterText(strText);
}

void AccessFaceLibList::slotQueryPeopleLib(int nIndex)
{
    Q_UNUSED(nIndex);
    RefreshTree(false);
    m_lCurLibId = -1;
    emit sigQueryLib(-1);
}

void AccessFaceLibList::slotRefreshLater(bool bSuspend, bool bRefresh)
{
    m_bSuspended = bSuspend;
    if (bRefresh && !bSuspend)
        RefreshTree(true);
}

void AccessFaceLibList::slotRefreshLibList()
{
    RefreshTree(false);
}

void AccessFaceLibList::showEvent(QShowEvent* pEvent)
{
    QWidget::showEvent(pEvent);
    if (m_nStyleMode == 0) {
        StyleSheet* style = StyleSheet::GetInstance();
        const QString colour = style->GetColor(STYLE_PANEL_BACKGROUND).name();
        m_pDelegate->SetBackgroundColor(true, colour);
        m_pTree->setStyleSheet(style->GetStyle(STYLE_TREE_SHEET).arg(colour));
    }
    RefreshTree(true);
}
