/*
 * Fills the device combo and the library tree from the service and carries out the actions on
 * libraries. A picked device sends activated, on which the device list, the face detection status
 * and the tree are read again in that order. m_lCurId holds the chosen library or device, -1 for
 * none; edit, clear and delete act on it, so OnTreeButton sets it before it starts an action.
 * Changes of libraries, tasks and members arrive as events, and RefreshSoon gathers a burst of
 * them into one rebuild.
 */
#include "face/face_liblist.h"
#include "face/face_common.h"
#include "face/facelibdlg.h"

#include "widgets/pop_info.h"
#include "core/notice.h"
#include "core/style_sheet.h"
#include "core/svc.h"
#include "core/txterrcode.h"
#include "framework/mymessagbox.h"
#include "framework/treemodel.h"

#include "SvcEvents.h"
#include "SvcResult.h"

#include <QtCore/QTimer>

#include <algorithm>
#include <list>

using FaceUi::kLeftOutDeviceType;

namespace {

const int kLeftOutOrg = 4;
const int kFailedAlarmBinding = 8;
const int kIpc = DEV_SUB_TYPE_IPC;
// Events that arrive within this half second after the first one share its rebuild.
const int kRefreshDelayMs = 500;

// A device counts when at least one bit of the face mask is set in its capability.
bool FaceCapable(const CDeviceBean& dev)
{
    return (dev.nFaceCapability & FaceUi::kFaceCapability) != 0;
}

} // namespace

// ---- DevComboBox

DevComboBox::DevComboBox(QWidget* parent) : LibDeviceCombo(parent)
{
    RefreshDevices();
}

// Fills the combo anew and tries to stay on the device chosen before, found again by its text.
void DevComboBox::RefreshDevices()
{
    const QString remembered = currentText();
    clear();
    // The blank entry carries -1, which the rest of the class reads as no device.
    AddDevice(QString(), -1);
    std::list<CDeviceBean> devices;
    // Filled as the page is made and again at each device's change of
    // status: the client's own reads, whose failure is logged.
    SvcCodeNotShown(LibraryTree::OrgDevices(kLeftOutOrg, devices), SvcWhy::Unasked);
    for (const CDeviceBean& dev : devices) {
        if (!FaceCapable(dev) || !SvcStatusIsOnline(dev.nStatus) || dev.nStatusDetail == kFailedAlarmBinding
            || dev.nDevType == kLeftOutDeviceType)
            continue;
        AddDevice(QString::fromStdString(dev.strName), dev.lDevId);
    }
    // Index 0 is the fallback: setCurrentText leaves the index as it is when no entry of a
    // read-only combo has that text, for instance when the device went offline.
    setCurrentIndex(0);
    setCurrentText(remembered);
    // The library page opens on a device, not on the blank entry.
    if (currentIndex() <= 0 && count() > 1)
        setCurrentIndex(1);
    // Qt sends activated for a user's choice only. Sent here by hand, it makes the list load the
    // libraries of the new device; with the same text as before nothing is reloaded.
    if (currentText() != remembered)
        emit activated(currentIndex());
}

// ---- FaceLibList

FaceLibList::FaceLibList(QWidget* parent)
    : LibraryTree({"FaceLibList", false, 5, false, false}, new DevComboBox, parent)
{
    // The cast holds because the base class was given a DevComboBox just above. The combo filled
    // itself in its own constructor, before the connection below, so that first fill starts no
    // query.
    m_pDevBox = static_cast<DevComboBox*>(DeviceComboBase());
    resize(400, 300);
    connect(m_pDevBox, QOverload<int>::of(&QComboBox::activated), this, &FaceLibList::OnQueryPeopleLib);
    // A rebuild for any reason serves a burst that is waiting.
    connect(this, &LibraryTree::tree_refresh, this, [this] { m_bRefreshPending = false; });
    AttachEvents({EVENT_GROUP_FACE_LIB, EVENT_GROUP_FACE_TASK, EVENT_GROUP_DEVICE},
                 {SVC_EVENT_DEVICE_STATUS, SVC_EVENT_FACE_LIBRARY_CHANGED, SVC_EVENT_FACE_TASKS_CHANGED, SVC_EVENT_FACE_MEMBERS_CHANGED,
                  SVC_EVENT_FACE_LIBRARIES_MEMBERS_CHANGED});
}

FaceLibList::~FaceLibList()
{
    // Done here and not left to the base class, so that no event comes in once this class's
    // OnReport is gone.
    DetachEvents();
}

// The flag has to be set before the rebuild: it makes LoadDevices keep the given list instead of
// reading its own.
void FaceLibList::SetDeviceList(const QList<DEV_ID>& listDev)
{
    m_bFixedDevices = true;
    Devices() = listDev;
    RefreshTree(false);
}

void FaceLibList::GetCheckedLibs(QList<COMMON_ID>& listLib) const
{
    QList<qint64> ids;
    Model()->GetCheckedIdList(ids, TREE_NODE_LIBRARY, false, false);
    listLib.clear();
    for (qint64 id : ids)
        listLib.append(id);
}

void FaceLibList::SetCheckedLibs(const QList<COMMON_ID>& listLib)
{
    QList<qint64> ids;
    for (COMMON_ID id : listLib)
        ids.append(id);
    Model()->SetCheckedIdList(ids, TREE_NODE_LIBRARY);
}

// Decides which devices the tree shows: the list given from outside, the one in the combo, or the
// online face-capable ones of the service. In the last case the code of the read is returned and
// Devices holds just what that read gave.
int FaceLibList::LoadDevices()
{
    if (m_bFixedDevices)
        return SVC_OK;
    Devices().clear();
    Capacities().clear();
    if (SingleDevice()) {
        // Appends -1 when the combo stands on no device, so the list has one entry here in either
        // case.
        Devices().append(m_pDevBox->CurrentDeviceId(-1));
        return SVC_OK;
    }
    std::list<CDeviceBean> devices;
    const int rc = LibraryTree::OrgDevices(-1, devices);
    for (const CDeviceBean& dev : devices) {
        if (dev.nStatusDetail != 0 || dev.nDevType == kLeftOutDeviceType)
            continue;
        if (FaceCapable(dev) && SvcStatusIsOnline(dev.nStatus))
            Devices().append(dev.lDevId);
    }
    return rc;
}

// The service answers device -1 with every device's libraries, whose device
// nodes could not be told apart: the tree never asks for it.
int FaceLibList::ReadLibraries(DEV_ID lDevId, QList<CFaceLibInfo>& listLib)
{
    CServiceManager* svc = Svc();
    return svc ? svc->FaceGetAllLib(lDevId, listLib) : kSvcMissing;
}

int FaceLibList::ReadCapacity(DEV_ID lDevId, CFaceLibCapacity& oCap)
{
    CServiceManager* svc = Svc();
    return svc ? svc->FaceGetLibCap(lDevId, oCap) : kSvcMissing;
}

// Shows used and allowed libraries, the used ones derived from the free ones: with 16 allowed and
// 13 free the node reads "Name(3/16)".
QString FaceLibList::DeviceNodeName(const CFaceLibInfo& oDevice, const QList<CFaceLibInfo>&, const CFaceLibCapacity& oCap)
{
    return QStringLiteral("%1(%2/%3)").arg(oDevice.strName).arg(oCap.nMaxLib - oCap.nFreeLib).arg(oCap.nMaxLib);
}

// Makes the node current before the action runs. EditLibrary, ClearLibrary and DeleteLibrary work
// on m_lCurId and would otherwise touch the library chosen before.
void FaceLibList::OnTreeButton(long lBtnId, TreeItem* node)
{
    const qint64 id = TreeModel::IdOf(node->bean.id);
    if (node->bean.nodeType == TREE_NODE_LIBRARY) {
        // A second click on the current library does not load its members again.
        if (id != m_lCurId) {
            m_lCurId = id;
            emit query_lib(id);
        }
    } else if (node->bean.nodeType == TREE_NODE_DEVICE) {
        // A device has no members of its own, so the page is told to empty its list. The device's
        // id is kept as the current one, which OpenOnLibrary and slotRefreshNodeShow count on.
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

void FaceLibList::OnReport(const SvcEvent& oEvent)
{
    switch (oEvent.Type()) {
    case SVC_EVENT_FACE_LIBRARY_CHANGED:
        // Param2 tells the kind of change and Param1 the library: 0 is a new library, 1 one that
        // is gone. Any other value leads to a rebuild alone.
        if (oEvent.Param2() == 0) {
            // The new library becomes current at once; its node with the
            // rebuild that follows.
            m_lCurId = oEvent.Param1();
            m_bSelectCurrent = true;
            emit query_lib(oEvent.Param1());
            RefreshSoon();
        } else {
            // The current library is gone: -1 is reported so that the page does not keep its
            // members. The loss of another library leaves the choice alone.
            if (oEvent.Param2() == 1 && oEvent.Param1() == m_lCurId) {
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
}

// The first event starts the timer and later ones find the flag set. Events at 0, 100 and 400 ms
// lead to one rebuild at 500 ms.
void FaceLibList::RefreshSoon()
{
    if (m_bRefreshPending)
        return;
    m_bRefreshPending = true;
    QTimer::singleShot(kRefreshDelayMs, this, [this] {
        // The flag is down when the tree was rebuilt for another reason meanwhile; that rebuild
        // already shows the changes, so this one is skipped.
        if (!m_bRefreshPending)
            return;
        RefreshTree(true, false);
        // Has to follow the rebuild, as the node of a new library does not exist before it.
        if (m_bSelectCurrent)
            Model()->SetCurItem(QVariant::fromValue<qlonglong>(m_lCurId), TREE_NODE_LIBRARY);
        m_bSelectCurrent = false;
    });
}

// The devices are loaded first because RefreshSmartStatus(-1) takes the first of them, and would
// otherwise ask about the device left behind.
void FaceLibList::OnQueryPeopleLib(int nIndex)
{
    Q_UNUSED(nIndex);
    // The tree below reads them again and tells of a failure.
    SvcCodeNotShown(LoadDevices(), SvcWhy::Replaced);
    RefreshSmartStatus(-1);
    RefreshTree(false);
    // The old choice is dropped so that OpenOnLibrary looks for a library of the new device. When
    // it picks none, -1 is reported to empty the page.
    m_lCurId = -1;
    if (!OpenOnLibrary())
        emit query_lib(-1);
}

void FaceLibList::showEvent(QShowEvent* pEvent)
{
    LibraryTree::showEvent(pEvent);
    // A current library that is still in the tree is kept, so showing the page again does not lose
    // the user's choice.
    OpenOnLibrary();
}

bool FaceLibList::OpenOnLibrary()
{
    if (!m_bOpenOnLibrary)
        return false;
    std::list<qint64> libs;
    Model()->GetVisibleIdList(TREE_NODE_LIBRARY, libs);
    // The library shown stays the one marked: a rebuild must not leave
    // another row looking chosen, nor the chosen one unmarked.
    // A device row the user chose stays chosen too.
    if (m_lCurId != -1 && Devices().contains(m_lCurId))
        return false;
    // The current library is still there: it is marked again, but not reported, as its members are
    // already the ones asked for. The false tells the caller that nothing new was chosen.
    if (std::find(libs.begin(), libs.end(), m_lCurId) != libs.end()) {
        Model()->SetCurItem(QVariant::fromValue<qlonglong>(m_lCurId), TREE_NODE_LIBRARY);
        return false;
    }
    if (libs.empty())
        return false;
    // Set before the signal goes out, so a receiver that comes back to this class finds the new
    // library as the current one.
    m_lCurId = libs.front();
    Model()->SetCurItem(QVariant::fromValue<qlonglong>(m_lCurId), TREE_NODE_LIBRARY);
    emit query_lib(m_lCurId);
    return true;
}

// Only a refresh asked for now is done; one put off, or none, changes nothing here.
void FaceLibList::OnRefreshLater(bool bLater, bool bRefresh)
{
    if (bRefresh && !bLater)
        RefreshTree(true, false);
}

void FaceLibList::slotRefreshNodeShow()
{
    const QVariant data = m_pDevBox->currentData(Qt::UserRole);
    if (!data.isValid() || data.toLongLong() == -1)
        return;
    const QVariant id = QVariant::fromValue<qlonglong>(m_lCurId);
    // m_lCurId can be the id of a device or of a library, so it is looked for as both.
    Model()->SetCurItem(id, TREE_NODE_DEVICE);
    Model()->SetCurItem(id, TREE_NODE_LIBRARY);
}

// ---- Library actions

void FaceLibList::ShowRefusal(int nCode, DEV_ID lDevId)
{
    // The status is read anew, so the reason given fits the device as it is now. For a device that
    // is not of type kIpc the cleared status says enabled, and the service's own error text is
    // shown.
    RefreshSmartStatus(lDevId);
    if (m_oSmartStatus.nEnable == 0 && m_oSmartStatus.listSmartState.contains(0))
        ShowNotice(MSG_KIND_INFO, tr("You need to enable face detection for face library operations."));
    else
        ShowNotice(MSG_KIND_ERROR, TxtErrCode::GetInstance()->GetErrText(nCode));
}

// A device with no free place is refused before the service is asked. After a success nothing is
// added to the tree here: OnReport makes the new library current when its event comes.
void FaceLibList::AddLibrary(TreeItem* pDevice)
{
    const DEV_ID dev = TreeModel::IdOf(pDevice->bean.id);
    if (Capacities().value(dev).nFreeLib == 0) {
        ShowNotice(MSG_KIND_ERROR, TxtErrCode::GetInstance()->GetErrText(SVC_ERR_NO_MORE_LIBRARIES_ALLOWED));
        return;
    }
    CFaceLibInfo lib;
    lib.strName = NewLibraryName(pDevice);
    CServiceManager* svc = Svc();
    const int rc = svc ? svc->FaceAddLib(dev, lib) : kSvcMissing;
    if (rc != SVC_OK)
        ShowRefusal(rc, dev);
}

// Reads the full record, changes its name and sends it back, so its other fields return as they
// were read.
void FaceLibList::EditLibrary(TreeItem* pLibrary)
{
    CServiceManager* svc = Svc();
    CFaceLibInfo lib;
    int rc = svc ? svc->FaceGetLibInfo(m_lCurId, lib) : kSvcMissing;
    if (rc != SVC_OK) {
        ShowNotice(MSG_KIND_ERROR, TxtErrCode::GetInstance()->GetErrText(rc));
        return;
    }
    FaceLibDlg dlg(false, lib.strName, this);
    if (dlg.exec() != QDialog::Accepted)
        return;
    dlg.GetName(lib.strName);
    rc = svc->FaceEditLib(lib);
    // The upper 32 bits of a library's id are its device's id: (5 << 32) + 3 belongs to device 5.
    if (rc != SVC_OK)
        ShowRefusal(rc, TreeModel::IdOf(pLibrary->bean.id) >> 32);
}

// Reads the member count from the service rather than from the tree, and does nothing for an empty
// library. The deleting itself is left to the receiver of sig_del_lib.
void FaceLibList::ClearLibrary()
{
    CFaceLibInfo lib;
    CServiceManager* svc = Svc();
    const int rc = svc ? svc->FaceGetLibInfo(m_lCurId, lib) : kSvcMissing;
    if (rc != SVC_OK) {
        ShowSvcError(rc);
        return;
    }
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
    // A success needs no step here: the library's event lets OnReport clear the choice and rebuild
    // the tree.
    const int rc = svc->FaceDeleteLib(m_lCurId, 1);
    if (rc != SVC_OK)
        ShowRefusal(rc, TreeModel::IdOf(pLibrary->bean.id) >> 32);
}

// Starts from the cleared status, so a device of another type or a failed query does not keep the
// answer of the device before. The signal goes out in every case, and its receivers can take the
// cleared status as no need for a note.
void FaceLibList::RefreshSmartStatus(DEV_ID lDevId)
{
    ClearSmartStatus();
    // -1 stands for the first listed device and stays -1 when the list is empty.
    if (lDevId == -1)
        lDevId = Devices().isEmpty() ? -1 : Devices().first();
    CServiceManager* svc = Svc();
    CDeviceBean dev;
    if (svc && svc->DevGetElement(lDevId, dev) == SVC_OK && dev.nDevSubType == kIpc) {
        if (svc->FaceGetDevSmartStatus(lDevId, m_oSmartStatus) != SVC_OK)
            ShowNotice(MSG_KIND_INFO, tr("Failed to obtain device VCA function status."));
    }
    emit sigRefreshNotesStatus();
}

bool FaceLibList::NeedEnableFaceDetection() const
{
    return m_oSmartStatus.nEnable == 0 && m_oSmartStatus.listSmartState.contains(0);
}

// Cleared means enabled with no states listed, so NeedEnableFaceDetection answers false until a
// device says otherwise.
void FaceLibList::ClearSmartStatus()
{
    m_oSmartStatus.nEnable = 1;
    m_oSmartStatus.listSmartType.clear();
    m_oSmartStatus.listSmartState.clear();
}

void FaceLibList::EnableFaceDetection()
{
    // 0 is the type for face detection. A list such as {2} brings the warning that other functions
    // will be switched off; an empty list, or one that already has 0, brings the plain question.
    const bool others = !m_oSmartStatus.listSmartType.isEmpty() && !m_oSmartStatus.listSmartType.contains(0);
    const QString question = others ? tr("Enabling face detection will disable other smart function(s) of the device. Continue?")
                                    : tr("Enable face detection?");
    if (MyMessagBox::ShowMessage(MSGBOX_YES_NO, question) != 1)
        return;
    m_oSmartStatus.listSmartType = {0};
    CServiceManager* svc = Svc();
    for (DEV_ID dev : Devices()) {
        const int rc = svc ? svc->FaceSetDevSmartStatus(dev, m_oSmartStatus) : kSvcMissing;
        if (rc != SVC_OK) {
            ClearSmartStatus();
            emit sigRefreshNotesStatus();
            ShowNotice(MSG_KIND_INFO, tr("Failed to enable face detection."));
        } else {
            RefreshSmartStatus(-1);
        }
    }
}
