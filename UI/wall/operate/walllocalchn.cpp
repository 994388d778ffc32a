/*
 * Fills a searchable tree with the local inputs of the devices that drive one video wall. SetWall
 * looks up the wall's bindings, collects the devices behind them in m_mapDevice and has
 * RefreshTree build the nodes. A matching service event only emits update_signal, whose queued
 * connection runs OnUpdate later from the event loop, and that calls SetWall again for the same
 * wall. The typed keyword is kept, so a rebuilt tree is filtered as before.
 */
#include "wall/operate/walllocalchn.h"
#include "core/service_events.h"
#include "core/childsignals.h"

#include "core/style_sheet.h"
#include "core/svc.h"
#include "framework/searchedit.h"
#include "framework/treemodel.h"
#include "framework/treeviewex.h"

#include "SvcEvents.h"
#include "SvcResult.h"

#include <QtWidgets/QFrame>
#include <QtWidgets/QVBoxLayout>

namespace {

const int kWallControllerType = 128;

// Online and offline pictures of a local input by its interface.
QString LocalInputPicture(int nInterface, bool bOnline)
{
    // Indexed by the interface, 0 to 6; the offline picture has the number after the online one.
    // Interface 3 gives 220 online and 221 offline, and a value outside the range gives an empty
    // string.
    static const int kOnline[] = {222, 224, 226, 220, 228, 230, 232};
    if (nInterface < 0 || nInterface > 6)
        return QString();
    return StyleSheet::GetInstance()->GetStyle(kOnline[nInterface] + (bOnline ? 0 : 1));
}

} // namespace

WallLocalChn::WallLocalChn(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("WallLocalChn"));
    resize(400, 300);
    auto* outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout_2"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setFrameShape(QFrame::NoFrame);
    frame->setFrameShadow(QFrame::Raised);
    auto* inner = new QVBoxLayout(frame);
    inner->setObjectName(QStringLiteral("verticalLayout"));
    inner->setSpacing(0);
    inner->setContentsMargins(7, 7, 7, 9);
    m_pSearch = new SearchEdit(frame);
    m_pSearch->setObjectName(QStringLiteral("oSearchEdit"));
    m_pSearch->SetInGroup(true);
    inner->addWidget(m_pSearch);
    m_pTree = new TreeViewEx(frame);
    m_pTree->setFrameShape(QFrame::NoFrame);
    m_pTree->setLineWidth(0);
    m_pTree->setAutoScroll(true);
    m_pTree->setProperty("showDropIndicator", true);
    m_pTree->setObjectName(QStringLiteral("TreeShowLine"));
    inner->addWidget(m_pTree);
    outer->addWidget(frame);
    m_pModel = new TreeModel(m_pTree, false, this);
    m_pTree->setModel(m_pModel);
    m_pTree->setItemDelegate(new TreeItemDelegate(true, false, m_pTree));
    m_pTree->SetDragEnable(true, false, false);

    connect(m_pSearch, &SearchEdit::input_changed, this, &WallLocalChn::on_Filter);
    // Queued, so the tree is rebuilt in the widget's own thread and never inside the event
    // callback, wherever that is called from.
    connect(this, &WallLocalChn::update_signal, this, &WallLocalChn::OnUpdate, Qt::QueuedConnection);
    // The two groups bring more events than matter here; OnServiceEvent picks out the ones that
    // lead to a rebuild.
    ServiceEvents::Connect(this, {EVENT_GROUP_DECODER, EVENT_GROUP_VIDEO_WALL}, &WallLocalChn::OnServiceEvent);
}

WallLocalChn::~WallLocalChn()
{
    // The search field puts its prompt back as it loses the focus.
    ChildSignals::Cut(this);
}

void WallLocalChn::OnServiceEvent(const SvcEvent& ev)
{
    // A change of decoder outputs counts whatever the wall, while a wall change counts only for
    // the wall on show.
    if (ev.Type() == SVC_EVENT_DECODER_OUTPUTS_CHANGED
        || (ev.Type() == SVC_EVENT_WALL_CHANGED && ev.Param1() == m_lWallId.load()))
        emit update_signal();
}

void WallLocalChn::OnUpdate()
{
    // -1 means no wall has been set yet, so there is nothing to rebuild.
    if (m_lWallId.load() != -1)
        SetWall(m_lWallId.load());
}

void WallLocalChn::SetWall(WALL_ID lWallId)
{
    // Stored before the lookups, so that events arriving meanwhile are already compared with the
    // new wall.
    m_lWallId.store(lWallId);
    m_mapDevice.clear();
    CServiceManager* svc = Svc();
    CVideoWallInfo wall;
    // If the service or the wall is not to be had, the map stays empty and RefreshTree leaves an
    // empty tree instead of the previous wall's inputs.
    if (svc && svc->VideoWallGetWall(lWallId, wall) == 0) {
        for (const auto& bind : wall.mapBind) {
            CChannelBean chn;
            chn.nChnType = CHN_TYPE_DECODE_OUT;
            // An output id of 0 or less is not looked up, and a binding whose channel cannot be
            // read is passed over without stopping the rest.
            if (bind.second.lOutputId <= 0 || svc->GetChnInfo(bind.second.lOutputId, chn) != 0)
                continue;
            // Several screens can hang on one device. Four bindings to the same decoder cost one
            // DevGetElement call and give one node.
            if (m_mapDevice.count(chn.lDevId))
                continue;
            CDeviceBean dev;
            if (svc->DevGetElement(chn.lDevId, dev) == 0)
                m_mapDevice[chn.lDevId] = dev;
        }
    }
    RefreshTree();
}

void WallLocalChn::RefreshTree()
{
    CServiceManager* svc = Svc();
    m_pModel->BeginRefresh(true);
    for (const auto& entry : m_mapDevice) {
        const CDeviceBean& dev = entry.second;
        if (!svc || !SvcStatusIsOnline(dev.nStatus))
            continue;
        std::list<CChannelBean> inputs;
        // A device whose inputs cannot be read, or that has none, gets no node, so no empty branch
        // appears.
        if (svc->DevGetChannelList(dev.lDevId, CHN_TYPE_LOCAL_INPUT, 0, inputs) != 0 || inputs.empty())
            continue;
        TreeItem devNode(nullptr);
        devNode.bean.id = QVariant(int(dev.lDevId));
        devNode.bean.nodeType = TREE_NODE_DEVICE;
        devNode.bean.name = QString::fromUtf8(dev.strName.c_str());
        devNode.bean.status = dev.nStatus;
        devNode.icon = StyleSheet::GetInstance()->GetStyle(dev.nDevSubType == kWallControllerType ? STYLE_PIC_DEV_ADU : STYLE_PIC_DEV_CONTROLLER);
        // The returned item, not the local devNode, is the parent for the inputs, since devNode
        // ends with this pass of the loop.
        TreeItem* parent = m_pModel->AddItem(devNode, nullptr);
        for (const CChannelBean& chn : inputs) {
            TreeItem node(nullptr);
            node.bean.id = QVariant(qlonglong(chn.lChnId));
            node.bean.nodeType = TREE_NODE_SIGNAL_SOURCE;
            node.bean.name = QString::fromUtf8(chn.strChnName.c_str());
            // Always draggable: the input's own state only shows in its picture.
            node.bean.status = 0;
            node.icon = LocalInputPicture(chn.oAduEncChn.nInterface, SvcStatusIsOnline(chn.nStatus));
            m_pModel->AddItem(node, parent);
        }
    }
    m_pModel->EndRefresh(true, true);
    // The new nodes have not been through the filter yet, so a keyword typed earlier is applied
    // again.
    if (!m_strKeyword.isEmpty())
        m_pModel->SetFilterText(m_strKeyword);
}

void WallLocalChn::on_Filter(QString str)
{
    m_pModel->SetFilterText(str);
    // Kept for RefreshTree, which runs without the user typing anything.
    m_strKeyword = str;
}
