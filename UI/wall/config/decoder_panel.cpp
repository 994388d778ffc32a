/*
 * Shows decoding devices and their output channels in a tree for building a video wall.
 * SetWallType loads the devices into m_mapDevice and picks one of two modes: a combo box that
 * shows one controller's outputs at a time, or a searchable tree of all devices. Later refreshes
 * rebuild the tree from that map, while a decoder event reloads the devices as well. The owner
 * answers get_decchn_status to say whether an output is in use and learns of controller changes
 * through adu_changed.
 */
#include "wall/config/decoder_panel.h"
#include "core/childsignals.h"
#include "core/service_events.h"

#include "core/style_sheet.h"
#include "core/svc.h"
#include "core/syslog.h"
#include "framework/searchedit.h"
#include "framework/treemodel.h"
#include "framework/treeviewex.h"
#include "widgets/custombasecombobox.h"

#include "SvcEvents.h"

#include <QtCore/QTimer>
#include <QtWidgets/QFrame>
#include <QtWidgets/QListView>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

namespace {

const char* const kDecoderPanelSource = "UI/decoder_panel";

// Only devices of these subtypes are offered in the controller combo box.
bool DecPanelIsController(const CDeviceBean& oDev)
{
    return oDev.nDevSubType == 1 || oDev.nDevSubType == 128 || oDev.nDevSubType == 129;
}

} // namespace

DecoderPanel::DecoderPanel(QWidget* parent) : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("DecoderPanel"));
    resize(400, 300);
    auto* outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("framePanel"));
    auto* inner = new QVBoxLayout(frame);
    inner->setObjectName(QStringLiteral("verticalLayout_2"));
    inner->setContentsMargins(0, 2, 0, 0);
    m_pCombo = new CustomBaseComboBox(frame);
    m_pCombo->setObjectName(QStringLiteral("cbxDevType"));
    m_pCombo->setView(new QListView(m_pCombo));
    m_pSearch = new SearchEdit(frame);
    m_pSearch->setObjectName(QStringLiteral("oSearchEdit"));
    m_pSearch->SetInGroup(true);
    m_pView = new TreeViewEx(frame);
    m_pView->setObjectName(QStringLiteral("treeView"));
    m_pView->setFrameShape(QFrame::NoFrame);
    m_pView->setLineWidth(0);
    m_pView->setAutoScroll(true);
    m_pView->setProperty("showDropIndicator", true);
    inner->addWidget(m_pCombo);
    inner->addWidget(m_pSearch);
    inner->addWidget(m_pView, 1);
    outer->addWidget(frame);
    m_pCombo->hide();
    m_pSearch->hide();

    connect(m_pSearch, &SearchEdit::input_changed, this, &DecoderPanel::on_Filter);
    // The activated signal comes only from the user's own choice, not from setCurrentIndex. Code
    // that changes the selection therefore has to call ListAduChannels itself.
    connect(m_pCombo, QOverload<int>::of(&QComboBox::activated), this, &DecoderPanel::OnAduChanged);
    m_pModel = new TreeModel(m_pView, false, nullptr);
    m_pView->setModel(m_pModel);
    m_pView->EnableHorizontalScroll();
    m_pDelegate = new TreeItemDelegate(true, false, this);
    m_pView->setItemDelegate(m_pDelegate);
    m_pView->SetDragEnable(true, false, false);
    // Queued, so the reload runs from the event loop after the service event handler has returned.
    connect(this, &DecoderPanel::update_signal, this, &DecoderPanel::OnUpdate, Qt::QueuedConnection);
    ServiceEvents::Connect(this, {EVENT_GROUP_DECODER}, &DecoderPanel::OnServiceEvent);
}

// The view lets go of the model and the delegate before they are deleted, so it never holds
// pointers to destroyed objects.
DecoderPanel::~DecoderPanel()
{
    m_pView->setModel(nullptr);
    m_pView->setItemDelegate(nullptr);
    delete m_pModel;
    delete m_pDelegate;
    // Before the base takes the children down: what they emit then
    // must not reach this part.
    ChildSignals::Cut(this);
}

// The order matters: LoadDevices reads the wall type, and both ways of filling read the device map
// it leaves behind. The search box and the combo box are never offered together.
void DecoderPanel::SetWallType(int nWallType, bool bAddMode)
{
    m_nWallType = nWallType;
    m_bAddMode = bAddMode;
    LoadDevices();
    m_bAduMode = nWallType == VIDEO_WALL_JN || nWallType == VIDEO_WALL_CARD;
    m_pCombo->setVisible(m_bAduMode);
    m_pSearch->setVisible(!m_bAduMode);
    if (m_bAduMode)
        FillAduCombo(bAddMode);
    else
        BuildDecoderTree(false);
}

// The map is emptied first, so it stays empty when the service is missing or the list cannot be
// read. A single device that fails to load is skipped without affecting the rest.
void DecoderPanel::LoadDevices()
{
    m_mapDevice.clear();
    CServiceManager* svc = Svc();
    std::list<long long> ids;
    const tagDeviceType type = m_nWallType == VIDEO_WALL_CARD ? tagDeviceType(0) : tagDeviceType(1);
    if (!svc || svc->DevGetDeviceList(type, ids) != 0)
        return;
    for (long long id : ids) {
        CDeviceBean dev;
        if (svc->DevGetElement(id, dev) != 0)
            continue;
        // A device of another type is kept only when the service confirms it as a card device by
        // returning 1.
        if (dev.nDevType != 1 && svc->DevCheckDevCard(id) != 1)
            continue;
        m_mapDevice[id] = dev;
    }
}

// Gives -1 when nothing is selected. Callers treat only ids above 0 as a real controller.
DEV_ID DecoderPanel::CurrentAdu() const
{
    return m_pCombo->currentIndex() >= 0 ? m_pCombo->currentData().toLongLong() : -1;
}

// Refills the combo box and tries to keep the selection, which is read first because clear() drops
// it. Without an earlier controller the first entry is taken and announced. A controller still
// present is selected again with no adu_changed, as nothing changed for the owner. One that has
// gone is replaced and the replacement announced. The outputs are listed in all three cases.
void DecoderPanel::FillAduCombo(bool bAddMode)
{
    CServiceManager* svc = Svc();
    const DEV_ID previous = CurrentAdu();
    m_pCombo->clear();
    for (const auto& entry : m_mapDevice) {
        const CDeviceBean& dev = entry.second;
        if (!DecPanelIsController(dev))
            continue;
        if (bAddMode && svc) {
            CADUCapability cap;
            ShowSvcFailure(svc->JnDevGetCap(dev.lDevId, cap));
            const int maxWalls = cap.nMaxWall;
            // When adding a wall, a controller with no room left is not offered: with a maximum of
            // 4, one that has 4 walls is skipped and one that has 3 stays.
            if (svc->VideoWallGetDevWallNum(dev.lDevId) >= maxWalls) {
                SYS_LOG_AT(LOG_LEVEL_TRACE, kDecoderPanelSource, __LINE__,
                           QStringLiteral("Adu %1 reach max wall %2").arg(dev.lDevId).arg(maxWalls));
                continue;
            }
        }
        m_pCombo->addItem(QString::fromUtf8(dev.strName.c_str()), QVariant(qlonglong(dev.lDevId)));
    }
    if (previous < 1) {
        const DEV_ID chosen = m_pCombo->count() > 0 ? m_pCombo->itemData(0).toLongLong() : 0;
        m_pCombo->setCurrentIndex(m_pCombo->count() > 0 ? 0 : -1);
        emit adu_changed(chosen);
        ListAduChannels(chosen, false);
        return;
    }
    const int index = m_pCombo->findData(QVariant(qlonglong(previous)));
    m_pCombo->setCurrentIndex(index);
    if (index >= 0) {
        ListAduChannels(previous, false);
        return;
    }
    // SelectAdu disables the combo box outside add mode. The choice is then fixed, so no other
    // controller is picked in its place and 0 is announced.
    if (m_pCombo->isEnabled() && m_pCombo->count() > 0)
        m_pCombo->setCurrentIndex(0);
    const DEV_ID chosen = CurrentAdu() > 0 ? CurrentAdu() : 0;
    emit adu_changed(chosen);
    ListAduChannels(chosen, false);
}

TreeItem* DecoderPanel::AddDeviceNode(const CDeviceBean& oDev)
{
    const bool online = SvcStatusIsOnline(oDev.nStatus);
    // Each wall type has its own pair of pictures, one for online and one for offline.
    int picture = online ? 184 : 185;
    if (m_nWallType == VIDEO_WALL_JN)
        picture = online ? 182 : 183;
    else if (m_nWallType == VIDEO_WALL_CARD)
        picture = online ? 180 : 181;
    TreeItem record(nullptr);
    record.bean.id = QVariant(qlonglong(oDev.lDevId));
    record.bean.name = QString::fromUtf8(oDev.strName.c_str());
    record.bean.nodeType = TREE_NODE_DEVICE;
    record.bean.status = oDev.nStatus;
    record.icon = StyleSheet::GetInstance()->GetStyle(picture);
    // The item returned by the model, not the local record, is the parent to hang the outputs
    // under.
    return m_pModel->AddItem(record, nullptr);
}

void DecoderPanel::AddOutputNode(const CChannelBean& oChn, TreeItem* pParent)
{
    TreeItem record(nullptr);
    record.bean.id = QVariant(qlonglong(oChn.lChnId));
    record.bean.name = QString::fromUtf8(oChn.strChnName.c_str());
    record.bean.nodeType = TREE_NODE_DECODE_OUT;
    record.bean.status = 0;
    record.bean.order = oChn.nSecondValue;
    record.icon = StyleSheet::GetInstance()->GetStyle(STYLE_PIC_CHN_DECODER);
    qint32 status = 0;
    // The signal is used as a question, and the receiver writes its answer into status before emit
    // returns. This needs a direct connection; with no receiver the value stays 0 and the output
    // gets no bound mark.
    emit get_decchn_status(oChn.lChnId, status);
    if (status == 1)
        record.overlayIcons << StyleSheet::GetInstance()->GetStyle(STYLE_PIC_BOUND);
    m_pModel->AddItem(record, pParent);
}

void DecoderPanel::AddOutputs(const CDeviceBean& oDev, int nKind, TreeItem* pParent)
{
    CServiceManager* svc = Svc();
    std::list<CChannelBean> outputs;
    if (!svc || svc->DevGetChannelList(oDev.lDevId, tagChannelType(nKind), 0, outputs) != 0)
        return;
    for (const CChannelBean& out : outputs) {
        const std::list<int>& codes = out.oDecodeChn.listResolution;
        // An output that reports no resolutions is left out, whatever filter is set.
        if (codes.empty())
            continue;
        // The value 27 switches the filter off. With 20 set, only outputs whose list contains 20
        // remain.
        if (m_nResolution != 27 && std::find(codes.begin(), codes.end(), m_nResolution) == codes.end())
            continue;
        AddOutputNode(out, pParent);
    }
}

// Shows a single device. An id that is not in the map adds nothing, but EndRefresh still runs, so
// each BeginRefresh has its partner.
void DecoderPanel::ListAduChannels(DEV_ID lDevId, bool bKeepState)
{
    CServiceManager* svc = Svc();
    m_pModel->BeginRefresh(bKeepState);
    auto it = m_mapDevice.find(lDevId);
    if (it != m_mapDevice.end()) {
        TreeItem* node = AddDeviceNode(it->second);
        // An offline device appears without outputs, and the service is not asked for them.
        if (SvcStatusIsOnline(it->second.nStatus))
            AddOutputs(it->second, svc && svc->DevCheckDevCard(lDevId) == 1 ? CHN_TYPE_CARD_OUT : CHN_TYPE_DECODE_OUT, node);
    }
    m_pModel->EndRefresh(true, bKeepState);
    // Applied again after each rebuild, so that the new nodes obey the search text too.
    if (!m_strFilter.isEmpty())
        m_pModel->SetFilterText(m_strFilter);
}

void DecoderPanel::BuildDecoderTree(bool bKeepState)
{
    CServiceManager* svc = Svc();
    m_pModel->BeginRefresh(bKeepState);
    for (const auto& entry : m_mapDevice) {
        const CDeviceBean& dev = entry.second;
        // Devices of this subtype are left out once the service reports that a card wall exists
        // for them.
        if (dev.nDevSubType == 512 && svc && svc->CheckDecDevWallExist(dev.lDevId, VIDEO_WALL_CARD) != 0)
            continue;
        TreeItem* node = AddDeviceNode(dev);
        if (SvcStatusIsOnline(dev.nStatus))
            AddOutputs(dev, CHN_TYPE_DECODE_OUT, node);
    }
    m_pModel->EndRefresh(true, bKeepState);
    if (!m_strFilter.isEmpty())
        m_pModel->SetFilterText(m_strFilter);
}

// Rebuilds from the devices already in the map but asks the service again for their outputs. A
// device added since the last LoadDevices does not show up here.
void DecoderPanel::RefreshChannels(bool bKeepState)
{
    if (m_bAduMode)
        ListAduChannels(CurrentAdu(), bKeepState);
    else
        BuildDecoderTree(bKeepState);
}

void DecoderPanel::SetResolution(int nCode)
{
    m_nResolution = nCode;
    RefreshChannels(false);
}

// Sends no adu_changed, as the choice comes from the caller. Outside add mode the combo box is
// locked on this controller.
void DecoderPanel::SelectAdu(DEV_ID lDevId, bool bAddMode)
{
    m_pCombo->setCurrentIndex(m_pCombo->findData(QVariant(qlonglong(lDevId))));
    ListAduChannels(lDevId, false);
    m_pCombo->setEnabled(bAddMode);
}

void DecoderPanel::OnChnStatusChanged()
{
    if (m_bRefreshPending)
        return;
    m_bRefreshPending = true;
    // Many status changes in one pass of the event loop lead to a single rebuild: ten calls in a
    // row start one timer. The flag is reset before the rebuild, so a change arriving during it
    // schedules another. With this as context, the timer does not fire once the panel is gone.
    QTimer::singleShot(0, this, [this] {
        m_bRefreshPending = false;
        RefreshChannels(true);
    });
}

void DecoderPanel::on_Filter(QString str)
{
    m_pModel->SetFilterText(str);
    // Remembered because each rebuild of the tree has to set the filter again.
    m_strFilter = str;
}

void DecoderPanel::OnAduChanged(int)
{
    const DEV_ID id = CurrentAdu();
    // Listed before the signal goes out, so receivers already find the new controller's outputs in
    // the tree.
    ListAduChannels(id, false);
    emit adu_changed(id);
}

void DecoderPanel::OnUpdate()
{
    const DEV_ID noted = m_bAduMode ? CurrentAdu() : -1;
    // Runs the whole setup again with the last wall type and mode, which also reads the device
    // list anew.
    SetWallType(m_nWallType, m_bAddMode);
    if (noted > 0)
        m_pCombo->setCurrentIndex(m_pCombo->findData(QVariant(qlonglong(noted))));
}

void DecoderPanel::GetChannelList(std::list<CHN_ID>& listChn) const
{
    std::list<qint64> ids;
    m_pModel->GetVisibleIdList(TREE_NODE_DECODE_OUT, ids);
    // Appends to the caller's list, so entries already in it are kept.
    listChn.insert(listChn.end(), ids.begin(), ids.end());
}

int DecoderPanel::GetFreeChannelCount()
{
    std::list<CHN_ID> ids;
    GetChannelList(ids);
    int count = 0;
    for (CHN_ID id : ids) {
        // Reset for each output, so one answer cannot carry over to the next. Answers of 0, 1 and
        // 0 make the count 2, and an output nobody answers for counts as free.
        qint32 status = 0;
        emit get_decchn_status(id, status);
        if (status == 0)
            ++count;
    }
    return count;
}

void DecoderPanel::OnServiceEvent(const SvcEvent& ev)
{
    // Other events of the decoder group are ignored.
    if (ev.Type() == SVC_EVENT_DECODER_OUTPUTS_CHANGED)
        emit update_signal();
}
