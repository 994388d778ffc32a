#include "admin/keyboardpickdlg.h"
#include "core/notice.h"
#include "core/childsignals.h"

#include "widgets/pop_info.h"
#include "core/style_sheet.h"
#include "core/svc.h"
#include "core/txt_rc.h"
#include "framework/dialogbuttons.h"
#include "framework/pinyin_manager.h"
#include "framework/searchedit.h"
#include "framework/treemodel.h"
#include "framework/treeviewex.h"
#include "widgets/custombtn.h"

#include <QtWidgets/QFrame>
#include <QtWidgets/QVBoxLayout>

#include <map>

namespace {

const char kFolderIcon[] = ":/piccommon/tree/folder_expand.png";

bool IsCloudKind(int nSubType)
{
    return nSubType >= DEV_SUB_TYPE_CLOUD_36867 && nSubType <= DEV_SUB_TYPE_CLOUD_36871;
}

bool Offered(const CDeviceBean& oDev)
{
    return SvcStatusIsOnline(oDev.nStatus) && !IsCloudKind(oDev.nDevSubType);
}

QString Utf8(const std::string& str)
{
    return QString::fromUtf8(str.c_str());
}

} // namespace

KeyboardPickDlgBase::KeyboardPickDlgBase(QWidget* parent, bool bSearch, int nNodeType)
    : DialogEx(parent), m_nNodeType(nNodeType)
{
    auto* outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout"));
    outer->setSpacing(10);
    outer->setContentsMargins(0, outer->contentsMargins().top(), 0, 0);
    outer->addSpacerItem(new QSpacerItem(20, 30, QSizePolicy::Minimum, QSizePolicy::Fixed));
    auto* column = new QVBoxLayout;
    column->setObjectName(QStringLiteral("verticalLayout_2"));
    column->setContentsMargins(10, 0, 10, 0);
    if (bSearch) {
        oSearchEdit = new SearchEdit(this);
        oSearchEdit->setObjectName(QStringLiteral("oSearchEdit"));
        oSearchEdit->setMinimumHeight(25);
        oSearchEdit->SetInGroup(true);
        column->addWidget(oSearchEdit);
    }
    m_pTree = new TreeViewEx(this);
    column->addWidget(m_pTree, 1);
    outer->addLayout(column, 1);
    CustomMainBtn* ok = nullptr;
    CustomComBtn* cancel = nullptr;
    outer->addWidget(DialogButtons::MakeOkCancelBar(this, tr("OK"), tr("Cancel"), ok, cancel));
    m_pOk = ok;
    QMetaObject::connectSlotsByName(this);

    m_pModel = new TreeModel(m_pTree, true, nullptr);
    m_pTree->setModel(m_pModel);
    m_pDelegate = new TreeItemDelegate(true, false, this);
    m_pDelegate->SetBackgroundColor(m_pTree, StyleSheet::GetInstance()->GetStyle(STYLE_PANEL_BACKGROUND));
    m_pTree->setItemDelegate(m_pDelegate);
    if (oSearchEdit)
        connect(oSearchEdit, &SearchEdit::input_changed, this, &KeyboardPickDlgBase::on_Filter);
}

KeyboardPickDlgBase::~KeyboardPickDlgBase()
{
    m_pTree->setModel(nullptr);
    m_pTree->setItemDelegate(nullptr);
    delete m_pModel;
    delete m_pDelegate;
    // Before the base takes the children down: what they emit then
    // must not reach this part.
    ChildSignals::Cut(this);
}

void KeyboardPickDlgBase::Finish()
{
    LoadTree();
    setWindowTitle(tr("Add Item"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    m_pModel->ExpandAll();
}

TreeItem* KeyboardPickDlgBase::AddNode(TreeItem* pParent, const QVariant& id, const QString& strText, int nNodeType,
                                       const QString& strIcon)
{
    TreeItem node(nullptr);
    node.bean.id = id;
    node.bean.name = strText;
    node.bean.nodeType = static_cast<TREE_NODE_TYPE_E>(nNodeType);
    PinyinManager::GetInstance()->GetPinyinList(strText, node.bean.pinyin);
    node.icon = strIcon;
    return m_pModel->AddItem(node, pParent);
}

void KeyboardPickDlgBase::on_Filter(QString str)
{
    m_pModel->SetFilterText(str);
}

void KeyboardPickDlgBase::on_btnOK_clicked()
{
    QList<qint64> checked;
    m_pModel->GetCheckedIdList(checked, m_nNodeType, false, false);
    if (checked.isEmpty()) {
        ShowNotice(MSG_KIND_INFO, NothingCheckedText());
        return;
    }
    m_pModel->ClearChecked();
    m_pTree->viewport()->update();
    std::list<long long> ids(checked.begin(), checked.end());
    const int rc = Submit(ids);
    if (rc != 0) {
        ShowSvcError(rc);
        return;
    }
    accept();
}

void KeyboardPickDlgBase::on_btnCancel_clicked()
{
    reject();
}

// ---- cameras

Keyboard_Device_Dlg::Keyboard_Device_Dlg(QWidget* parent) : KeyboardPickDlgBase(parent, true, TREE_NODE_CHANNEL)
{
    setObjectName(QStringLiteral("Keyboard_Device_Dlg"));
    resize(327, 486);
    m_pTree->setObjectName(QStringLiteral("cameraTree"));
    m_pTree->setFrameShape(QFrame::NoFrame);
    TxtRc::SetDefaultBtn(m_pOk);
    Finish();
}

QString Keyboard_Device_Dlg::NothingCheckedText() const
{
    return tr("Select a camera.");
}

int Keyboard_Device_Dlg::Submit(std::list<long long>& listId)
{
    CServiceManager* svc = Svc();
    return svc ? svc->NetKBSetCamera(listId) : kSvcMissing;
}

void Keyboard_Device_Dlg::LoadTree()
{
    std::list<CNetKBCameraInfo> mappings;
    CServiceManager* svc = Svc();
    m_pModel->Clear(false);
    // Without the mappings, a mapped camera would be offered twice.
    if (const int rc = svc ? svc->NetKBGetCamera(mappings) : kSvcMissing) {
        ShowSvcError(rc);
        m_pModel->Refresh();
        return;
    }
    QSet<qint64> mapped;
    for (const CNetKBCameraInfo& m : mappings)
        mapped.insert(m.lChnId);
    AddDeviceCameras(mapped);
    AddGroupCameras(mapped);
}

// Online devices by name (of equal names the highest id): recorders at the
// top with their cameras, camera devices under "IPC" (in a folder of their
// own when they have two cameras or more).
void Keyboard_Device_Dlg::AddDeviceCameras(const QSet<qint64>& setMapped)
{
    CServiceManager* svc = Svc();
    std::map<DEV_ID, std::list<CCameraInfo>> cameras;
    if (!svc || svc->DevGetAllDevAndCameraMap(cameras, true) != 0)
        return;
    const QString folder = QLatin1String(kFolderIcon);
    TreeItem* ipc = AddNode(nullptr, QStringLiteral(""), tr("IPC"), TREE_NODE_ORG, folder);
    std::map<std::string, DEV_ID> byName;
    for (const auto& entry : cameras) {
        CDeviceBean dev;
        if (svc->DevGetElement(entry.first, dev) == 0)
            byName[dev.strName] = entry.first;
    }
    TreeItem* recorder = nullptr;
    for (const auto& named : byName) {
        CDeviceBean dev;
        if (svc->DevGetElement(named.second, dev) != 0 || !Offered(dev))
            continue;
        const std::list<CCameraInfo>& list = cameras[named.second];
        TreeItem* parent = recorder;
        if (dev.nDevSubType == DEV_SUB_TYPE_NVR) {
            recorder = AddNode(nullptr, QStringLiteral(""), Utf8(dev.strName), TREE_NODE_ORG, folder);
            parent = recorder;
        } else if (dev.nDevSubType == DEV_SUB_TYPE_IPC) {
            parent = list.size() >= 2 ? AddNode(ipc, QStringLiteral(""), Utf8(dev.strName), TREE_NODE_ORG,
                                                StyleSheet::GetInstance()->GetStyle(STYLE_PIC_CHN_VIDEO))
                                      : ipc;
        }
        for (const CCameraInfo& cam : list) {
            if (!cam.IsOnline() || setMapped.contains(cam.lChnId))
                continue;
            CChannelBean chn;
            // A camera that cannot be read ends this half of the tree there.
            if (svc->GetChnInfo(cam.lChnId, chn) != 0) {
                m_pModel->Refresh();
                return;
            }
            AddNode(parent, QVariant(qlonglong(cam.lChnId)), Utf8(cam.strName), TREE_NODE_CHANNEL, TxtRc::GetChnIcon(chn));
        }
    }
    m_pModel->Refresh();
}

// Camera groups with their unmapped cameras of online devices; a group
// left without a camera is not shown.
void Keyboard_Device_Dlg::AddGroupCameras(const QSet<qint64>& setMapped)
{
    CServiceManager* svc = Svc();
    std::list<CGroupBean> groups;
    if (!svc || svc->GroupQueryElement(groups, 1) != 0)
        return;
    for (const CGroupBean& group : groups) {
        const QString name = group.strName.empty() ? tr("Default Group") : Utf8(group.strName);
        TreeItem* node = AddNode(nullptr, QVariant(qlonglong(group.nGroupId)), name, TREE_NODE_ORG, QLatin1String(kFolderIcon));
        m_pModel->Refresh();
        for (const CCameraInfo& cam : group.lstCamera) {
            if (setMapped.contains(cam.lChnId))
                continue;
            CDeviceBean dev;
            if (svc->DevGetElement(SvcDeviceOfChannel(cam.lChnId), dev) != 0)
                continue;
            CChannelBean chn;
            if (svc->GetChnInfo(cam.lChnId, chn) != 0)
                return;
            if (Offered(dev))
                AddNode(node, QVariant(qlonglong(cam.lChnId)), Utf8(cam.strName), TREE_NODE_CHANNEL, TxtRc::GetChnIcon(chn));
        }
        if (!node->HasChild())
            m_pModel->RemoveItem(node, nullptr);
    }
    m_pModel->Refresh();
}

// ---- video walls

Keyboard_HVWall_Dlg::Keyboard_HVWall_Dlg(QWidget* parent) : KeyboardPickDlgBase(parent, false, TREE_NODE_DECODE_OUT)
{
    setObjectName(QStringLiteral("Keyboard_HVWall_Dlg"));
    resize(326, 447);
    m_pTree->setObjectName(QStringLiteral("HVWallTree"));
    m_pTree->setFrameShape(QFrame::NoFrame);
    TxtRc::SetDefaultBtn(m_pOk);
    Finish();
}

QString Keyboard_HVWall_Dlg::NothingCheckedText() const
{
    return tr("Please select a video wall.");
}

int Keyboard_HVWall_Dlg::Submit(std::list<long long>& listId)
{
    CServiceManager* svc = Svc();
    return svc ? svc->NetKBSetHVWall(listId) : kSvcMissing;
}

void Keyboard_HVWall_Dlg::LoadTree()
{
    m_pModel->Clear(false);
    CServiceManager* svc = Svc();
    std::list<long long> devices;
    if (!svc || svc->DevGetDeviceList(DEVICE_TYPE_DECODER, devices) != 0)
        return;
    std::list<CNetKBHVWallInfo> mappings;
    // Without the mappings, a mapped wall would be offered twice.
    if (const int rc = svc->NetKBGetHVWall(mappings)) {
        ShowSvcError(rc);
        m_pModel->Refresh();
        return;
    }
    QSet<qint64> mapped;
    for (const CNetKBHVWallInfo& m : mappings)
        mapped.insert(m.lWallId);
    const StyleSheet* style = StyleSheet::GetInstance();
    QString icon;
    for (long long id : devices) {
        CDeviceBean dev;
        if (svc->DevGetElement(id, dev) != 0)
            continue;
        const bool online = SvcStatusIsOnline(dev.nStatus);
        if (dev.nDevSubType >= DEVICE_TYPE_WALL_CONTROLLER && dev.nDevSubType <= DEVICE_TYPE_DECODER_130)
            icon = style->GetStyle(online ? STYLE_PIC_DEV_ADU : STYLE_PIC_DEV_ADU_OFFLINE);
        else if (dev.nDevSubType == DEVICE_TYPE_DECODER)
            icon = style->GetStyle(online ? STYLE_PIC_DEV_DECODER : STYLE_PIC_DEV_DECODER_OFFLINE);
        CADUCapability cap;
        if (svc->JnDevGetCap(id, cap) != 0 || !cap.bDecodeSupport)
            continue;
        TreeItem* node = AddNode(nullptr, QVariant(qlonglong(id)), Utf8(dev.strName), TREE_NODE_NONE, icon);
        if (!online)
            continue;
        std::list<CVideoWallInfo> walls;
        if (const int rc = svc->VideoWallGetListOfDev(id, walls))
            ShowSvcError(rc);
        for (const CVideoWallInfo& wall : walls)
            if (!mapped.contains(wall.lWallId))
                AddNode(node, QVariant(qlonglong(wall.lWallId)), Utf8(wall.strName), TREE_NODE_DECODE_OUT, style->GetStyle(STYLE_PIC_WALL));
    }
    m_pModel->Refresh();
}

// ---- sequence resources

Keyboard_SeqRes_Dlg::Keyboard_SeqRes_Dlg(QWidget* parent) : KeyboardPickDlgBase(parent, true, TREE_NODE_SEQUENCE)
{
    setObjectName(QStringLiteral("Keyboard_SeqRes_Dlg"));
    resize(362, 492);
    m_pTree->setObjectName(QStringLiteral("seqresTree"));
    Finish();
}

QString Keyboard_SeqRes_Dlg::NothingCheckedText() const
{
    return tr("Please select a sequence resource.");
}

int Keyboard_SeqRes_Dlg::Submit(std::list<long long>& listId)
{
    CServiceManager* svc = Svc();
    return svc ? svc->NetKBSetSeqRes(listId) : kSvcMissing;
}

void Keyboard_SeqRes_Dlg::LoadTree()
{
    CServiceManager* svc = Svc();
    std::list<CNetKBSeqResInfo> mappings;
    m_pModel->Clear(false);
    // Without the mappings, a mapped sequence would be offered twice.
    if (const int rc = svc ? svc->NetKBGetSeqRes(mappings) : kSvcMissing) {
        ShowSvcError(rc);
        m_pModel->Refresh();
        return;
    }
    QSet<qint64> mapped;
    for (const CNetKBSeqResInfo& m : mappings)
        mapped.insert(m.lSeqResId);
    const QString icon = StyleSheet::GetInstance()->GetStyle(STYLE_PIC_SEQUENCE);
    std::list<CPatrolBean> sequences;
    if (!svc || svc->PatrolQueryElement(sequences, 1) != 0)
        return;
    for (const CPatrolBean& seq : sequences)
        if (!mapped.contains(seq.lId))
            AddNode(nullptr, QVariant(qlonglong(seq.lId)), seq.lId == 0 ? tr("Default") : Utf8(seq.strName), TREE_NODE_SEQUENCE, icon);
    m_pModel->Refresh();
}
