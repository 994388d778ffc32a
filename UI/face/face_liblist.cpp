#include "face/face_liblist.h"
#include "core/childsignals.h"
#include "core/queuedcalls.h"
#include "face/face_common.h"
#include "face/facelibdlg.h"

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

#include <QtCore/QTimer>
#include <QtGui/QCursor>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QToolTip>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QVBoxLayout>

#include <list>

using FaceUi::kLeftOutDeviceType;
using FaceUi::Note;

namespace {

const int kLeftOutOrg = 4;
const int kFailedAlarmBinding = 8;
const int kIpc = DEV_SUB_TYPE_IPC;
const int kRefreshDelayMs = 500;

// The devices of every physical organisation, however deep, in tree order;
// organisation kLeftOutOrg only when bWithLeftOut.
std::list<CDeviceBean> AllDevices(bool bWithLeftOut)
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
        if (org.lOrgId != kLeftOutOrg || bWithLeftOut)
            svc->OrgGetDevList(org.lOrgId, devices);
    }
    return devices;
}

bool FaceCapable(const CDeviceBean& dev)
{
    return (dev.nFaceCapability & FaceUi::kFaceCapability) != 0;
}

// The part of a node text before its last "(": a library's name.
QString NameOfNode(const QString& strText)
{
    const int cut = strText.lastIndexOf(QLatin1Char('('));
    return cut < 0 ? strText : strText.left(cut);
}

} // namespace

// ---- DevComboBox

DevComboBox::DevComboBox(QWidget* parent) : CustomBaseComboBox(parent)
{
    m_pTree = new QTreeWidget(this);
    m_pTree->setRootIsDecorated(false);
    m_pTree->header()->hide();
    m_pTree->setSelectionMode(QAbstractItemView::SingleSelection);
    setModel(m_pTree->model());
    setView(m_pTree);
    RefreshDevices();
}

void DevComboBox::RefreshDevices()
{
    const QString remembered = currentText();
    clear();
    auto add = [this](const QString& strText, long long lId) {
        auto* item = new QTreeWidgetItem(m_pTree);
        item->setText(0, strText);
        item->setData(0, Qt::UserRole, QVariant::fromValue<qlonglong>(lId));
        item->setData(0, Qt::ToolTipRole, strText);
    };
    add(QString(), -1);
    for (const CDeviceBean& dev : AllDevices(false)) {
        if (!FaceCapable(dev) || !SvcStatusIsOnline(dev.nStatus) || dev.nStatusDetail == kFailedAlarmBinding
            || dev.nDevType == kLeftOutDeviceType)
            continue;
        add(QString::fromStdString(dev.strName), dev.lDevId);
    }
    setCurrentIndex(0);
    setCurrentText(remembered);
    if (currentText() != remembered)
        emit activated(currentIndex());
}

// ---- FaceLibList

FaceLibList::FaceLibList(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FaceLibList"));
    resize(400, 300);
    auto* outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setFrameShape(QFrame::NoFrame);
    frame->setFrameShadow(QFrame::Raised);
    outer->addWidget(frame);
    auto* inner = new QVBoxLayout(frame);
    inner->setObjectName(QStringLiteral("verticalLayout_2"));
    inner->setSpacing(5);
    inner->setContentsMargins(0, 0, 0, 0);
    m_pSearch = new SearchEdit(frame);
    m_pSearch->setObjectName(QStringLiteral("oSearchEdit"));
    m_pSearch->SetInGroup(true);
    m_pDevBox = new DevComboBox(frame);
    m_pDevBox->setObjectName(QStringLiteral("oDevBox"));
    m_pTree = new TreeViewEx(frame);
    m_pTree->setObjectName(QStringLiteral("treeView"));
    m_pTree->setFrameShape(QFrame::NoFrame);
    m_pTree->setFrameShadow(QFrame::Raised);
    inner->addWidget(m_pSearch);
    inner->addWidget(m_pDevBox);
    inner->addWidget(m_pTree, 1);
    m_pModel = new TreeModel(m_pTree, false);
    m_pTree->setModel(m_pModel);
    m_pDelegate = new TreeItemDelegate(true, false, this);
    m_pTree->setItemDelegate(m_pDelegate);

    connect(this, &FaceLibList::report_event, this, &FaceLibList::OnReportEvent, Qt::QueuedConnection);
    connect(m_pTree, &TreeViewEx::click_left_button, this, &FaceLibList::on_pushTreeItemButton);
    connect(m_pTree, &TreeViewEx::mouse_over_button, this, &FaceLibList::OnMouseOverTreeButton);
    connect(m_pSearch, &SearchEdit::input_changed, this, &FaceLibList::onFilter);
    connect(m_pDevBox, QOverload<int>::of(&QComboBox::activated), this, &FaceLibList::OnQueryPeopleLib);
    connect(m_pModel, &TreeModel::check_changed, this, &FaceLibList::check_changed);
    if (CServiceManager* svc = Svc()) {
        svc->AttachServiceEvent(this, EVENT_GROUP_FACE_LIB);
        svc->AttachServiceEvent(this, EVENT_GROUP_FACE_TASK);
        svc->AttachServiceEvent(this, EVENT_GROUP_DEVICE);
    }
}

FaceLibList::~FaceLibList()
{
    if (CServiceManager* svc = Svc()) {
        svc->DetachServiceEvent(this, EVENT_GROUP_FACE_LIB);
        svc->DetachServiceEvent(this, EVENT_GROUP_FACE_TASK);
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
void FaceLibList::OnNotify(CEventBean* pEvent)
{
    if (!pEvent)
        return;
    switch (pEvent->nType) {
    case SVC_EVENT_DEVICE_STATUS:
    case SVC_EVENT_FACE_LIBRARY_CHANGED:
    case SVC_EVENT_FACE_TASKS_CHANGED:
    case SVC_EVENT_FACE_MEMBERS_CHANGED:
        emit report_event(new CEventBean(pEvent->nType, pEvent->lParam1, pEvent->lParam2, pEvent->lParam3));
        break;
    case SVC_EVENT_FACE_LIBRARIES_MEMBERS_CHANGED:
        // Its list belongs to the service's copy: the tree needs no ids.
        emit report_event(new CEventBean(pEvent->nType, 0, 0, 0));
        break;
    default:
        break;
    }
}

void FaceLibList::SetMode(bool bCheckable, bool bShowSearch, bool bShowDevCombo, bool bShowButtons, bool bDeviceLimited)
{
    m_pModel->SetCheckable(bCheckable);
    m_pSearch->setVisible(bShowSearch);
    m_pDevBox->setVisible(bShowDevCombo);
    m_bShowButtons = bShowButtons;
    m_bSingleDevice = bShowDevCombo || bDeviceLimited;
}

void FaceLibList::SetDeviceList(const QList<DEV_ID>& listDev)
{
    m_bFixedDevices = true;
    m_listDev = listDev;
    RefreshTree(false);
}

void FaceLibList::GetCheckedLibs(QList<COMMON_ID>& listLib) const
{
    QList<qint64> ids;
    m_pModel->GetCheckedIdList(ids, TREE_NODE_LIBRARY, false, false);
    listLib.clear();
    for (qint64 id : ids)
        listLib.append(id);
}

void FaceLibList::SetCheckedLibs(const QList<COMMON_ID>& listLib)
{
    QList<qint64> ids;
    for (COMMON_ID id : listLib)
        ids.append(id);
    m_pModel->SetCheckedIdList(ids, TREE_NODE_LIBRARY);
}

void FaceLibList::Reset()
{
    RefreshTree(false);
    m_lCurId = -1;
}

void FaceLibList::LoadDevices()
{
    if (m_bFixedDevices)
        return;
    m_listDev.clear();
    m_mapCap.clear();
    if (m_bSingleDevice) {
        const QVariant data = m_pDevBox->currentData(Qt::UserRole);
        m_listDev.append(data.isValid() ? data.toLongLong() : -1);
        return;
    }
    for (const CDeviceBean& dev : AllDevices(true)) {
        if (dev.nStatusDetail != 0 || dev.nDevType == kLeftOutDeviceType)
            continue;
        if (FaceCapable(dev) && SvcStatusIsOnline(dev.nStatus))
            m_listDev.append(dev.lDevId);
    }
}

void FaceLibList::RefreshTree(bool bKeepState)
{
    m_bRefreshPending = false;
    m_pModel->BeginRefresh(bKeepState);
    LoadDevices();
    CServiceManager* svc = Svc();
    QList<CFaceLibInfo> libs;
    for (DEV_ID dev : m_listDev) {
        // The blank entry of the combo: no device, so no nodes (the service
        // answers -1 with every device's libraries, whose device nodes
        // could not be told apart here).
        if (dev < 0)
            continue;
        libs.clear();
        if (svc)
            svc->FaceGetAllLib(dev, libs);
        AddDeviceNodes(libs, dev);
    }
    m_pModel->EndRefresh(false, bKeepState);
    emit tree_refresh();
    if (!m_strKeyword.isEmpty())
        onFilter(m_strKeyword);
}

void FaceLibList::AddDeviceNodes(const QList<CFaceLibInfo>& listLib, DEV_ID lDevId)
{
    CFaceLibCapacity& cap = m_mapCap[lDevId];
    if (CServiceManager* svc = Svc())
        svc->FaceGetLibCap(lDevId, cap);
    StyleSheet* style = StyleSheet::GetInstance();
    TreeItem* parent = nullptr;
    for (const CFaceLibInfo& lib : listLib) {
        TreeItem item;
        item.icon = style->GetStyle(STYLE_PIC_FOLDER);
        if (lib.bMonitor)
            item.overlayIcons << style->GetStyle(STYLE_PIC_MONITOR_SIGN);
        if (lib.lLibId == 0) {
            item.bean.id = QVariant::fromValue<qlonglong>(lDevId);
            item.bean.nodeType = TREE_NODE_DEVICE;
            item.bean.name = QStringLiteral("%1(%2/%3)").arg(lib.strName).arg(cap.nMaxLib - cap.nFreeLib).arg(cap.nMaxLib);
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
        PinyinManager::GetInstance()->GetPinyinList(item.bean.name, item.bean.pinyin);
        TreeItem* added = m_pModel->AddItem(item, lib.lLibId == 0 ? nullptr : parent);
        if (lib.lLibId == 0)
            parent = added;
    }
}

void FaceLibList::on_pushTreeItemButton(long lBtnId, QModelIndex& index)
{
    TreeItem* node = m_pModel->ItemOf(index);
    if (!node || m_pModel->IsRoot(node))
        return;
    const qint64 id = TreeModel::IdOf(node->bean.id);
    if (node->bean.nodeType == TREE_NODE_LIBRARY) {
        if (id != m_lCurId) {
            m_lCurId = id;
            emit query_lib(id);
        }
    } else if (node->bean.nodeType == TREE_NODE_DEVICE) {
        m_lCurId = id;
        emit sig_del_member_list();
    }
    switch (lBtnId) {
    case BtnEdit:
        EditLibrary(node);
        break;
    case BtnNewLibrary:
        AddLibrary(node);
        break;
    case BtnClearAll:
        ClearLibrary();
        break;
    case BtnDelete:
        DeleteLibrary(node);
        break;
    default:
        break;
    }
}

void FaceLibList::OnMouseOverTreeButton(int nBtnId)
{
    QString tip;
    switch (nBtnId) {
    case BtnEdit: tip = tr("Edit"); break;
    case BtnNewLibrary: tip = tr("New Library"); break;
    case BtnClearAll: tip = tr("Clear All"); break;
    case BtnDelete: tip = tr("Delete"); break;
    default: return;
    }
    QToolTip::showText(QCursor::pos(), tip);
}

void FaceLibList::onFilter(QString strText)
{
    m_strKeyword = strText;
    m_pModel->SetFilterText(strText);
}

void FaceLibList::OnReportEvent(CEventBean* pEvent)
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
        if ((m_lCurId >> 32) == pEvent->lParam1)
            emit query_lib(m_lCurId);
        break;
    case SVC_EVENT_FACE_LIBRARY_CHANGED:
        if (pEvent->lParam2 == 0) {
            // The new library becomes current at once; its node with the
            // rebuild that follows.
            m_lCurId = pEvent->lParam1;
            m_bSelectCurrent = true;
            emit query_lib(pEvent->lParam1);
            RefreshSoon();
        } else {
            if (pEvent->lParam2 == 1 && pEvent->lParam1 == m_lCurId) {
                m_lCurId = -1;
                emit query_lib(-1);
            }
            RefreshSoon();
        }
        break;
    case SVC_EVENT_FACE_TASKS_CHANGED:
        // A task took or let go of a library: its in-use mark changes.
        RefreshSoon();
        break;
    case SVC_EVENT_FACE_MEMBERS_CHANGED:
    case SVC_EVENT_FACE_LIBRARIES_MEMBERS_CHANGED:
        // Members came or went: the counts in the node texts change.
        RefreshSoon();
        break;
    default:
        break;
    }
    delete pEvent;
}

void FaceLibList::RefreshSoon()
{
    if (m_bRefreshPending)
        return;
    m_bRefreshPending = true;
    QTimer::singleShot(kRefreshDelayMs, this, [this] {
        if (!m_bRefreshPending)
            return;
        RefreshTree(true);
        if (m_bSelectCurrent)
            m_pModel->SetCurItem(QVariant::fromValue<qlonglong>(m_lCurId), TREE_NODE_LIBRARY);
        m_bSelectCurrent = false;
    });
}

void FaceLibList::OnQueryPeopleLib(int nIndex)
{
    Q_UNUSED(nIndex);
    LoadDevices();
    RefreshSmartStatus(-1);
    RefreshTree(false);
    m_lCurId = -1;
    emit query_lib(-1);
}

void FaceLibList::OnRefreshLater(bool bLater, bool bRefresh)
{
    if (bRefresh && !bLater)
        RefreshTree(true);
}

void FaceLibList::slotRefreshNodeShow()
{
    const QVariant data = m_pDevBox->currentData(Qt::UserRole);
    if (!data.isValid() || data.toLongLong() == -1)
        return;
    const QVariant id = QVariant::fromValue<qlonglong>(m_lCurId);
    m_pModel->SetCurItem(id, TREE_NODE_DEVICE);
    m_pModel->SetCurItem(id, TREE_NODE_LIBRARY);
}

void FaceLibList::showEvent(QShowEvent* pEvent)
{
    QWidget::showEvent(pEvent);
    if (m_nStyleMode == 0) {
        const QString color = StyleSheet::GetInstance()->GetStyle(STYLE_PANEL_BACKGROUND);
        m_pDelegate->SetBackgroundColor(true, color);
        m_pTree->setStyleSheet(StyleSheet::GetInstance()->GetStyle(STYLE_TREE_SHEET).arg(color));
    }
    LoadDevices();
    RefreshTree(false);
}

// ---- Library actions

void FaceLibList::ShowRefusal(int nCode, DEV_ID lDevId)
{
    RefreshSmartStatus(lDevId);
    if (m_oSmartStatus.nEnable == 0 && m_oSmartStatus.listSmartState.contains(0))
        Note(1, tr("You need to enable face detection for face library operations."));
    else
        Note(0, TxtErrCode::GetInstance()->GetErrText(nCode));
}

void FaceLibList::GetDefaultLibName(TreeItem* pDevice, QString& strName) const
{
    const QString base = tr("New Library");
    QSet<QString> taken;
    if (pDevice)
        for (const TreeItem* child : pDevice->children)
            taken.insert(NameOfNode(child->bean.name));
    for (int n = 1;; ++n) {
        const QString candidate = base + QString::number(n);
        if (!taken.contains(candidate)) {
            strName = candidate;
            return;
        }
    }
}

void FaceLibList::AddLibrary(TreeItem* pDevice)
{
    const DEV_ID dev = TreeModel::IdOf(pDevice->bean.id);
    if (m_mapCap.value(dev).nFreeLib == 0) {
        Note(0, TxtErrCode::GetInstance()->GetErrText(SVC_ERR_NO_MORE_LIBRARIES_ALLOWED));
        return;
    }
    CFaceLibInfo lib;
    GetDefaultLibName(pDevice, lib.strName);
    CServiceManager* svc = Svc();
    const int rc = svc ? svc->FaceAddLib(dev, lib) : kSvcMissing;
    if (rc != SVC_OK)
        ShowRefusal(rc, dev);
}

void FaceLibList::EditLibrary(TreeItem* pLibrary)
{
    CServiceManager* svc = Svc();
    CFaceLibInfo lib;
    int rc = svc ? svc->FaceGetLibInfo(m_lCurId, lib) : kSvcMissing;
    if (rc != SVC_OK) {
        Note(0, TxtErrCode::GetInstance()->GetErrText(rc));
        return;
    }
    FaceLibDlg dlg(false, lib.strName, this);
    if (dlg.exec() != QDialog::Accepted)
        return;
    dlg.GetName(lib.strName);
    rc = svc->FaceEditLib(lib);
    if (rc != SVC_OK)
        ShowRefusal(rc, TreeModel::IdOf(pLibrary->bean.id) >> 32);
}

void FaceLibList::ClearLibrary()
{
    CFaceLibInfo lib;
    if (CServiceManager* svc = Svc())
        svc->FaceGetLibInfo(m_lCurId, lib);
    if (lib.nCount == 0)
        return;
    if (MyMessagBox::ShowMessage(MSGBOX_YES_NO, tr("Clear all the faces in the library?")) == 1)
        emit sig_del_lib(m_lCurId);
}

void FaceLibList::DeleteLibrary(TreeItem* pLibrary)
{
    CServiceManager* svc = Svc();
    if (!svc || svc->isFaceLibMonitor(m_lCurId)) {
        MyMessagBox::ShowMessage(MSGBOX_OK, tr("This face library is in use for monitoring and cannot be edited."));
        return;
    }
    if (MyMessagBox::ShowMessage(MSGBOX_YES_NO, tr("Do you want to delete it?")) != 1)
        return;
    const int rc = svc->FaceDeleteLib(m_lCurId, 1);
    if (rc != SVC_OK)
        ShowRefusal(rc, TreeModel::IdOf(pLibrary->bean.id) >> 32);
}

void FaceLibList::RefreshSmartStatus(DEV_ID lDevId)
{
    ClearSmartStatus();
    if (lDevId == -1)
        lDevId = m_listDev.isEmpty() ? -1 : m_listDev.first();
    CServiceManager* svc = Svc();
    CDeviceBean dev;
    if (svc && svc->DevGetElement(lDevId, dev) == SVC_OK && dev.nDevSubType == kIpc) {
        if (svc->FaceGetDevSmartStatus(lDevId, m_oSmartStatus) != SVC_OK)
            Note(1, tr("Failed to obtain device VCA function status."));
    }
    emit sigRefreshNotesStatus();
}

bool FaceLibList::NeedEnableFaceDetection() const
{
    return m_oSmartStatus.nEnable == 0 && m_oSmartStatus.listSmartState.contains(0);
}

void FaceLibList::ClearSmartStatus()
{
    m_oSmartStatus.nEnable = 1;
    m_oSmartStatus.listSmartType.clear();
    m_oSmartStatus.listSmartState.clear();
}

void FaceLibList::EnableFaceDetection()
{
    const bool others = !m_oSmartStatus.listSmartType.isEmpty() && !m_oSmartStatus.listSmartType.contains(0);
    const QString question = others ? tr("Enabling face detection will disable other smart function(s) of the device. Continue?")
                                    : tr("Enable face detection?");
    if (MyMessagBox::ShowMessage(MSGBOX_YES_NO, question) != 1)
        return;
    m_oSmartStatus.listSmartType = {0};
    CServiceManager* svc = Svc();
    for (DEV_ID dev : m_listDev) {
        const int rc = svc ? svc->FaceSetDevSmartStatus(dev, m_oSmartStatus) : kSvcMissing;
        if (rc != SVC_OK) {
            ClearSmartStatus();
            emit sigRefreshNotesStatus();
            Note(1, tr("Failed to enable face detection."));
        } else {
            RefreshSmartStatus(-1);
        }
    }
}
