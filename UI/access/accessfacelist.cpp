#include "access/accessfacelist.h"
#include "access/access_common.h"
#include "access/accessfacelibdlg.h"

#include "widgets/pop_info.h"
#include "core/style_sheet.h"
#include "core/svc.h"
#include "core/txterrcode.h"
#include "framework/mymessagbox.h"
#include "framework/treemodel.h"
#include "framework/treeviewex.h"

#include "SvcEvents.h"
#include "SvcResult.h"


#include <list>

// ---- AccessDevComboBox

AccessDevComboBox::AccessDevComboBox(QWidget* parent) : LibDeviceCombo(parent)
{
    RefreshDevices();
}

void AccessDevComboBox::RefreshDevices()
{
    const QString remembered = currentText();
    clear();
    std::list<CDeviceBean> devices;
    // Filled as the page is made and again at each device's change of
    // status: the client's own reads, whose failure is logged.
    SvcCodeNotShown(LibraryTree::OrgDevices(-1, devices), SvcWhy::Unasked);
    for (const CDeviceBean& dev : devices) {
        if (!AccessUi::IsFaceAccessDevice(dev))
            continue;
        AddDevice(QString::fromStdString(dev.strName), dev.lDevId);
    }
    QString wanted = remembered;
    if (count() > 0)
        wanted = itemText(0);
    setCurrentIndex(findText(wanted));
    // The box came out empty while a terminal had been shown.
    if (currentText() != wanted)
        emit activated(currentIndex());
}

// ---- AccessFaceLibList

AccessFaceLibList::AccessFaceLibList(QWidget* parent)
    : LibraryTree({"AccessFaceLibList", true, 0, true, true}, new AccessDevComboBox, parent)
{
    m_pDevBox = static_cast<AccessDevComboBox*>(DeviceComboBase());
    connect(TreeView(), &TreeViewEx::sig_switch_style, this, &AccessFaceLibList::slotRefreshLibList);
    connect(m_pDevBox, QOverload<int>::of(&QComboBox::activated), this, &AccessFaceLibList::slotQueryPeopleLib);
    // Persons coming and going change the counts the node texts carry.
    AttachEvents({EVENT_GROUP_ACCESS_LIB, EVENT_GROUP_DEVICE},
                 {SVC_EVENT_DEVICE_STATUS, SVC_EVENT_PERSON_LIBRARIES_CHANGED, SVC_EVENT_PERSONS_CHANGED});
}

AccessFaceLibList::~AccessFaceLibList()
{
    DetachEvents();
}

void AccessFaceLibList::GetCheckedLibIds(QList<qint64>& listOut) const
{
    listOut.clear();
    Model()->GetCheckedIdList(listOut, TREE_NODE_LIBRARY, true, false);
}

void AccessFaceLibList::SetCheckedLibIds(const QList<qint64>& listId)
{
    Model()->SetCheckedIdList(listId, TREE_NODE_LIBRARY);
}

int AccessFaceLibList::LoadDevices()
{
    Devices().clear();
    Capacities().clear();
    if (SingleDevice()) {
        Devices().append(m_pDevBox->CurrentDeviceId());
        return SVC_OK;
    }
    std::list<CDeviceBean> devices;
    const int rc = LibraryTree::OrgDevices(-1, devices);
    for (const CDeviceBean& dev : devices)
        if (AccessUi::IsFaceAccessDevice(dev))
            Devices().append(dev.lDevId);
    return rc;
}

int AccessFaceLibList::ReadLibraries(DEV_ID lDevId, QList<CFaceLibInfo>& listLib)
{
    CServiceManager* svc = Svc();
    return svc ? svc->AccessGetDevLib(lDevId, listLib) : kSvcMissing;
}

int AccessFaceLibList::ReadCapacity(DEV_ID lDevId, CFaceLibCapacity& oCap)
{
    CServiceManager* svc = Svc();
    return svc ? svc->GetAccessLibCap(lDevId, oCap) : kSvcMissing;
}

// With buttons (the library page) a terminal counts its persons; in the
// chooser it tells its free space.
QString AccessFaceLibList::DeviceNodeName(const CFaceLibInfo& oDevice, const QList<CFaceLibInfo>& listLib, const CFaceLibCapacity& oCap)
{
    if (!ShowButtons())
        return QStringLiteral("%1(%2%3)").arg(oDevice.strName, tr("Free Space:")).arg(oCap.nFreeSpace);
    int persons = 0;
    for (const CFaceLibInfo& l : listLib)
        if (l.lLibId != 0)
            persons += l.nCount;
    return QStringLiteral("%1(%2)").arg(oDevice.strName).arg(persons);
}

void AccessFaceLibList::OnReport(const SvcEvent& oEvent)
{
    if (oEvent.Type() == SVC_EVENT_PERSONS_CHANGED) {
        if (!m_bSuspended)
            RefreshTree(true, false);
        return;
    }
    if (oEvent.Type() != SVC_EVENT_PERSON_LIBRARIES_CHANGED)
        return;
    if (!m_bSuspended)
        RefreshTree(true, false);
    if (oEvent.Param2() == 0) {
        Model()->SetCurItem(QVariant::fromValue<qlonglong>(oEvent.Param1()), TREE_NODE_LIBRARY);
        m_lCurId = oEvent.Param1();
        emit query_lib(m_lCurId);
    } else if (oEvent.Param2() == 1 && oEvent.Param1() == m_lCurId) {
        m_lCurId = -1;
        emit query_lib(-1);
    }
}

void AccessFaceLibList::OnTreeButton(long lBtnId, TreeItem* node)
{
    const qint64 id = TreeModel::IdOf(node->bean.id);
    if (node->bean.nodeType == TREE_NODE_LIBRARY && id != m_lCurId) {
        m_lCurId = id;
        emit sigResetFaceLib();
        emit query_lib(id);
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
    if (Capacities()[dev].nFreeLib == 0) {
        ShowSvcError(SVC_ERR_NO_MORE_LIBRARIES_ALLOWED);
        return;
    }
    CFaceLibInfo lib;
    lib.strName = NewLibraryName(pDevice);
    lib.nType = 3;
    CServiceManager* svc = Svc();
    const int rc = svc ? svc->AccessAddLib(dev, lib) : kSvcMissing;
    if (rc != 0)
        ShowSvcError(rc);
}

void AccessFaceLibList::DeleteLibrary()
{
    if (MyMessagBox::ShowMessage(MSGBOX_YES_NO, tr("Do you want to delete it?")) != 1)
        return;
    CServiceManager* svc = Svc();
    const int rc = svc ? svc->AccessDeleteLib(m_lCurId, 1) : kSvcMissing;
    if (rc != 0)
        ShowSvcError(rc);
}

void AccessFaceLibList::RenameLibrary()
{
    CServiceManager* svc = Svc();
    CFaceLibInfo lib;
    int rc = svc ? svc->GetAccessLibInfo(m_lCurId, lib) : kSvcMissing;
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

void AccessFaceLibList::slotQueryPeopleLib(int nIndex)
{
    Q_UNUSED(nIndex);
    RefreshTree(false);
    m_lCurId = -1;
    emit query_lib(-1);
}

void AccessFaceLibList::slotRefreshLater(bool bSuspend, bool bRefresh)
{
    m_bSuspended = bSuspend;
    if (bRefresh && !bSuspend)
        RefreshTree(true, false);
}

void AccessFaceLibList::slotRefreshLibList()
{
    RefreshTree(false);
}
