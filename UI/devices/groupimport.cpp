/*
 * Lets the user pick cameras from a tree of online devices and import them into a group shown in a
 * second tree. Both import buttons turn tree nodes into camera ids and pass them to ImportCameras,
 * which finds the target group from the group tree's current node. Changes to groups go to the
 * service first, and the group tree is then rebuilt from what the service reports. Rebuilding
 * replaces the nodes, so ids are taken out of a node beforehand. The buttons' enabled state
 * depends on both trees and is recalculated in one place.
 */
#include "groupimport.h"
#include "core/notice.h"
#include "core/childsignals.h"

#include "widgets/pop_info.h"
#include "core/style_sheet.h"
#include "core/svc.h"
#include "core/txt_rc.h"
#include "devices/devselectgroupdlg.h"
#include "shared/groupinfo.h"
#include "framework/mymessagbox.h"
#include "framework/pinyin_manager.h"
#include "framework/searchedit.h"
#include "framework/treemodel.h"
#include "framework/treeviewex.h"
#include "widgets/custombtn.h"

#include "SvcResult.h"

#include <QtGui/QCursor>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolTip>
#include <QtWidgets/QVBoxLayout>

#include <map>

namespace {

// Hover buttons of a group's camera node.
const long kImportRenameButton = 100;
// These ids come back from the tree in on_pushTreeItemButton and OnMouseOverTreeButton, so the two
// must differ.
const long kImportDeleteButton = 101;

const char kCloudSign[] = ":/piccommon/status/cloud_sign.png";
const char kFolderIcon[] = ":/piccommon/tree/folder_expand.png";

// Takes the whole span of codes, both ends included, not just recorders and cameras.
bool IsCloudKind(int nSubType)
{
    return nSubType >= DEV_SUB_TYPE_CLOUD_36867 && nSubType <= DEV_SUB_TYPE_CLOUD_36871;
}

bool IsCameraKind(int nSubType)
{
    return nSubType == DEV_SUB_TYPE_IPC || nSubType == DEV_SUB_TYPE_CLOUD_IPC;
}

// Fills a record that the caller holds; the node joins a tree when the record is passed to
// AddItem.
void ImportNode(TreeItem& record, const QVariant& id, const QString& strName, TREE_NODE_TYPE_E eType, const QString& strIcon)
{
    record.bean.id = id;
    record.bean.name = strName;
    record.bean.nodeType = eType;
    PinyinManager::GetInstance()->GetPinyinList(strName, record.bean.pinyin);
    record.icon = strIcon;
}

// A node without children of its own id (folders and devices).
TreeItem* AddImportFolder(TreeModel* pModel, const QString& strName, const QString& strIcon, TreeItem* pParent)
{
    // The empty id and the type TREE_NODE_NONE keep folders out of an import, since camera ids are
    // collected from TREE_NODE_CHANNEL nodes.
    TreeItem record(nullptr);
    ImportNode(record, QStringLiteral(""), strName, TREE_NODE_NONE, strIcon);
    return pModel->AddItem(record, pParent);
}

// A camera whose channel cannot be read keeps the plain camera picture.
QString CameraIcon(CServiceManager* pSvc, long long lChnId)
{
    CChannelBean chn;
    if (pSvc->GetChnInfo(lChnId, chn) == 0)
        return TxtRc::GetChnIcon(chn);
    return StyleSheet::GetInstance()->GetStyle(STYLE_PIC_CHN_VIDEO);
}

const QSize kTreeMinimum(180, 150);

// Returns the frame and hands the title label back through ppTitle, which must not be null.
// BuildForm relies on the layout being a QHBoxLayout.
QFrame* HeaderFrame(QWidget* pParent, QLabel** ppTitle, const QString& strTitle, int nRightMargin)
{
    auto* header = new QFrame(pParent);
    header->setObjectName(QStringLiteral("PanelCtrl"));
    auto* row = new QHBoxLayout(header);
    row->setSpacing(0);
    row->setContentsMargins(6, 0, nRightMargin, 0);
    *ppTitle = new QLabel(strTitle, header);
    (*ppTitle)->setObjectName(QStringLiteral("WallPatrolVideoBtn"));
    (*ppTitle)->setMinimumHeight(25);
    (*ppTitle)->setTextFormat(Qt::PlainText);
    row->addWidget(*ppTitle);
    return header;
}

} // namespace

GroupImport::GroupImport(QWidget* parent) : DialogEx(parent)
{
    setObjectName(QStringLiteral("GroupImport"));
    setWindowTitle(tr("Import Camera"));
    resize(756, 459);
    // Creates the widgets, so it has to run before the connections below.
    BuildForm();
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    SetMaximizable(false);

    connect(m_pGroupTree, &TreeViewEx::click_left_button, this, &GroupImport::on_pushTreeItemButton);
    connect(m_pGroupTree, &TreeViewEx::mouse_over_button, this, &GroupImport::OnMouseOverTreeButton);
    connect(m_pEncFilter, &SearchEdit::input_changed, this, &GroupImport::onFilterEnc);
    connect(m_pGroupFilter, &SearchEdit::input_changed, this, &GroupImport::onFilterGroup);
    connect(m_pImportAll, &QPushButton::clicked, this, &GroupImport::on_btnImportAll_clicked);
    connect(m_pImportSel, &QPushButton::clicked, this, &GroupImport::on_btnImportSel_clicked);
    connect(m_pAddGroup, &QPushButton::clicked, this, &GroupImport::on_addBtn_clicked);

    // The filter slots use the models without a test, so no keyword may be entered before both
    // models exist.
    m_pDevModel = new TreeModel(m_pEncTree, true, nullptr);
    m_pEncTree->setModel(m_pDevModel);
    DevSelectGroupDlg::StyleDialogTree(m_pEncTree, true);
    // The device model has to be in place before LoadGroupTree runs, because that ends in
    // slotChangeBtnImportType, which reads both trees.
    LoadDevTree();
    m_pGroupModel = new TreeModel(m_pGroupTree, false, nullptr);
    m_pGroupTree->setModel(m_pGroupModel);
    DevSelectGroupDlg::StyleDialogTree(m_pGroupTree, true);
    LoadGroupTree();

    // Overrides the state LoadGroupTree has just set: both buttons start disabled and wait for the
    // first signal from either tree.
    m_pImportSel->setEnabled(false);
    m_pImportAll->setEnabled(false);
    connect(m_pDevModel, &TreeModel::check_changed, this, &GroupImport::slotChangeBtnImportType);
    connect(m_pGroupTree, &TreeViewEx::check_expanded, this, &GroupImport::slotChangeBtnImportType);
}

GroupImport::~GroupImport()
{
    // The views let go of the models before these are deleted, so no view is left pointing at a
    // deleted model while the child widgets are taken down.
    m_pEncTree->setModel(nullptr);
    m_pGroupTree->setModel(nullptr);
    delete m_pDevModel;
    delete m_pGroupModel;
    // Before the base takes the children down: what they emit then
    // must not reach this part.
    ChildSignals::Cut(this);
}

// Three columns: the two trees share the spare width through a stretch of 1 each, while the button
// column between them stays at its own width.
void GroupImport::BuildForm()
{
    auto* outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout_4"));
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addSpacing(30);
    auto* content = new QFrame(this);
    content->setObjectName(QStringLiteral("BottomFrame"));
    auto* columns = new QHBoxLayout(content);
    columns->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(content, 1);

    auto* left = new QFrame(content);
    left->setObjectName(QStringLiteral("PanelDevBackgroud"));
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setSpacing(2);
    leftLayout->setContentsMargins(0, 0, 0, 10);
    QLabel* devTitle = nullptr;
    leftLayout->addWidget(HeaderFrame(left, &devTitle, tr("Encoding Device"), 0));
    m_pEncFilter = new SearchEdit(left);
    m_pEncFilter->setObjectName(QStringLiteral("oEncFilter"));
    m_pEncFilter->setMinimumHeight(25);
    m_pEncFilter->SetInGroup(true);
    leftLayout->addWidget(m_pEncFilter);
    m_pEncTree = new TreeViewEx(left);
    m_pEncTree->setObjectName(QStringLiteral("oEncTree"));
    m_pEncTree->setFrameShape(QFrame::NoFrame);
    // Made small, the dialog still shows a few rows of each tree.
    m_pEncTree->setMinimumSize(kTreeMinimum);
    leftLayout->addWidget(m_pEncTree, 1);
    columns->addWidget(left, 1);

    auto* middle = new QFrame(content);
    middle->setObjectName(QStringLiteral("FrameLeftRightBorder"));
    auto* middleLayout = new QVBoxLayout(middle);
    middleLayout->setContentsMargins(10, 0, 10, 0);
    // Together with the stretch at the end, this keeps the two buttons in the middle of the
    // height.
    middleLayout->addStretch();
    m_pImportSel = new QPushButton(tr("Import Selected"), middle);
    m_pImportSel->setObjectName(QStringLiteral("BtnImportSelect"));
    middleLayout->addWidget(m_pImportSel);
    m_pImportAll = new QPushButton(tr("Import All"), middle);
    m_pImportAll->setObjectName(QStringLiteral("BtnImportSelect"));
    middleLayout->addWidget(m_pImportAll);
    KeepTextWidth(m_pImportSel);
    KeepTextWidth(m_pImportAll);
    middleLayout->addStretch();
    columns->addWidget(middle);

    auto* right = new QFrame(content);
    right->setObjectName(QStringLiteral("PanelDevBackgroud"));
    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->setSpacing(2);
    rightLayout->setContentsMargins(0, 0, 0, 10);
    QLabel* groupTitle = nullptr;
    QFrame* groupHeader = HeaderFrame(right, &groupTitle, tr("Group"), 8);
    groupHeader->setFixedHeight(25);
    auto* addBtn = new CustomTranPicBtn(groupHeader);
    addBtn->setObjectName(QStringLiteral("addBtn"));
    addBtn->setFlat(true);
    addBtn->setToolTip(tr("Add"));
    addBtn->SetIconIds(12, 13, 14);
    // addStretch() is not part of QLayout, hence the cast; it holds because HeaderFrame creates a
    // QHBoxLayout. The stretch pushes the add button to the right edge.
    static_cast<QHBoxLayout*>(groupHeader->layout())->addStretch();
    groupHeader->layout()->addWidget(addBtn);
    m_pAddGroup = addBtn;
    rightLayout->addWidget(groupHeader);
    m_pGroupFilter = new SearchEdit(right);
    m_pGroupFilter->setObjectName(QStringLiteral("oGroupFilter"));
    m_pGroupFilter->setMinimumHeight(25);
    m_pGroupFilter->SetInGroup(true);
    rightLayout->addWidget(m_pGroupFilter);
    m_pGroupTree = new TreeViewEx(right);
    m_pGroupTree->setObjectName(QStringLiteral("oGroupTree"));
    m_pGroupTree->setFrameShape(QFrame::NoFrame);
    m_pGroupTree->setMinimumSize(kTreeMinimum);
    rightLayout->addWidget(m_pGroupTree, 1);
    columns->addWidget(right, 1);
}

DEV_ID GroupImport::DeviceOfCamera(long long lCameraId)
{
    return SvcDeviceOfChannel(lCameraId);
}

void GroupImport::SetCurGroup(ORG_ID lGroupId)
{
    m_pGroupModel->SetCurItem(QVariant(qlonglong(lGroupId)), TREE_NODE_GROUP);
}

// Online devices by name (of equal names the highest id), their cameras
// under the IPC folder, the ACCESS folder or the last recorder before them.
void GroupImport::LoadDevTree()
{
    m_pDevModel->Clear(false);
    CServiceManager* svc = Svc();
    std::map<DEV_ID, std::list<CCameraInfo>> cameras;
    if (!svc || svc->DevGetAllDevAndCameraMap(cameras, true) != 0) {
        // The tree was cleared above, so it is refreshed on this way out as well.
        m_pDevModel->Refresh();
        return;
    }
    // Both folders are added up front and remain even when no camera ends up in them.
    TreeItem* ipc = AddImportFolder(m_pDevModel, tr("IPC"), QLatin1String(kFolderIcon), nullptr);
    TreeItem* access = AddImportFolder(m_pDevModel, QStringLiteral("ACCESS"), QLatin1String(kFolderIcon), nullptr);
    // The map does the sorting and drops equal names. Devices arrive by rising id, so with ids 5
    // and 9 both named "Gate" the later 9 replaces 5, and the cameras of 5 do not appear. Names
    // sort by their UTF-8 bytes, so "Z" comes before "a". A device whose record cannot be read is
    // left out.
    std::map<std::string, CDeviceBean> byName;
    for (const auto& entry : cameras) {
        CDeviceBean dev;
        if (svc->DevGetElement(entry.first, dev) == 0)
            byName[dev.strName] = dev;
    }
    // Kept from one device to the next: a device that is neither recorder, camera nor access
    // device puts its cameras under the last recorder. Before the first recorder this is null, and
    // they go to the top level like the folders.
    TreeItem* recorder = nullptr;
    for (const auto& named : byName) {
        const CDeviceBean& dev = named.second;
        if (!SvcStatusIsOnline(dev.nStatus))
            continue;
        // An id missing from the map gets an empty list here, so that device simply adds no
        // cameras.
        const std::list<CCameraInfo>& list = cameras[dev.lDevId];
        const QString name = QString::fromUtf8(dev.strName.c_str());
        const bool cloud = IsCloudKind(dev.nDevSubType);
        TreeItem* parent = recorder;
        if (dev.nDevSubType == DEV_SUB_TYPE_NVR || dev.nDevSubType == DEV_SUB_TYPE_CLOUD_NVR) {
            recorder = AddImportFolder(m_pDevModel, name, QStringLiteral(":/piccommon/tree_node/encode_device_normal.png"), nullptr);
            parent = recorder;
        } else if (IsCameraKind(dev.nDevSubType)) {
            parent = ipc;
            // A camera device with one channel goes straight into the IPC folder; with two or more
            // it gets a folder of its own there, so its channels stay together.
            if (list.size() >= 2)
                parent = AddImportFolder(m_pDevModel, name, StyleSheet::GetInstance()->GetStyle(cloud ? STYLE_PIC_CHN_VIDEO_CLOUD : STYLE_PIC_CHN_VIDEO), ipc);
        } else if (dev.nDevSubType == DEV_SUB_TYPE_ACCESS) {
            parent = access;
        }
        for (const CCameraInfo& cam : list) {
            TreeItem node(nullptr);
            // The id is the camera's key as text, while the group tree stores the channel id as a
            // number. CameraIds later reads the text back as a number.
            ImportNode(node, QString::fromUtf8(cam.strKey.c_str()), QString::fromUtf8(cam.strName.c_str()), TREE_NODE_CHANNEL,
                       CameraIcon(svc, cam.lChnId));
            if (cloud)
                node.overlayIcons << QLatin1String(kCloudSign);
            m_pDevModel->AddItem(node, parent);
        }
    }
    m_pDevModel->Refresh();
    m_pDevModel->ExpandAll();
}

// Rebuilds the tree from the service and tries to keep the selection. Node pointers taken before
// this call must not be used after it.
void GroupImport::LoadGroupTree()
{
    // Id and type are copied as values because the node itself belongs to the tree cleared next.
    const TreeItem* current = m_pGroupModel->GetCurItem();
    const QVariant currentId = current ? current->bean.id : QVariant();
    const int currentType = current ? current->bean.nodeType : TREE_NODE_NONE;
    m_pGroupModel->Clear(false);
    CServiceManager* svc = Svc();
    std::list<CGroupBean> groups;
    // A failed query may have filled part of the list, so it is emptied. It is empty without a
    // service too, and the loop that uses svc then does not run.
    if (!svc || svc->GroupQueryElement(groups, 1) != 0)
        groups.clear();
    const StyleSheet* style = StyleSheet::GetInstance();
    for (const CGroupBean& group : groups) {
        TreeItem* groupNode = DevSelectGroupDlg::AddGroupNode(m_pGroupModel, group, false);
        for (const CCameraInfo& cam : group.lstCamera) {
            CDeviceBean dev;
            // A camera whose device cannot be read gets no node, although the group still contains
            // it.
            if (svc->DevGetElement(SvcDeviceOfChannel(cam.lChnId), dev) != 0)
                continue;
            TreeItem node(nullptr);
            ImportNode(node, QVariant(qulonglong(cam.lChnId)), QString::fromUtf8(cam.strName.c_str()), TREE_NODE_CHANNEL,
                       CameraIcon(svc, cam.lChnId));
            if (IsCloudKind(dev.nDevSubType))
                node.overlayIcons << QLatin1String(kCloudSign);
            node.buttons << TreeButton{int(kImportRenameButton), style->GetStyle(STYLE_PIC_EDIT)}
                         << TreeButton{int(kImportDeleteButton), style->GetStyle(STYLE_PIC_DELETE)};
            // Listed in the same order as the buttons: edit first, then delete.
            node.hoverPictures << style->GetStyle(STYLE_PIC_EDIT_ACTIVE) << style->GetStyle(STYLE_PIC_DELETE_ACTIVE);
            m_pGroupModel->AddItem(node, groupNode);
        }
    }
    m_pGroupModel->Refresh();
    m_pGroupModel->ExpandAll();
    if (currentId.isValid())
        m_pGroupModel->SetCurItem(currentId, currentType);
    m_pGroupTree->viewport()->update();
    // The earlier selection may be gone after the reload, so the import buttons are worked out
    // again.
    slotChangeBtnImportType();
}

// Skips folders, devices and groups by node type, and any camera id that is not a whole decimal
// number: "4294967301" is kept, "12x" is dropped. The order of the nodes is kept.
std::list<long long> GroupImport::CameraIds(const QList<TreeItem*>& listNodes)
{
    std::list<long long> ids;
    for (const TreeItem* node : listNodes) {
        if (node->bean.nodeType != TREE_NODE_CHANNEL)
            continue;
        bool ok = false;
        const long long id = node->bean.id.toString().toLongLong(&ok);
        if (ok)
            ids.push_back(id);
    }
    return ids;
}

void GroupImport::ImportCameras(const std::list<long long>& listCameraId)
{
    // With nothing to import it ends silently, before the user is asked for a group.
    if (listCameraId.empty())
        return;
    const TreeItem* node = m_pGroupModel->GetCurItem();
    if (!node) {
        ShowNotice(MSG_KIND_INFO, tr("Please select a group."));
        return;
    }
    // With a camera selected, the import goes to the group holding it. One step up is enough,
    // since LoadGroupTree puts cameras directly under their group.
    if (!m_pGroupModel->IsRoot(node->GetParent()))
        node = node->GetParent();
    // The service is given a copy, because the caller's list is const.
    std::list<long long> ids = listCameraId;
    CServiceManager* svc = Svc();
    // Last use of node: the reload below replaces it. A missing service is given an error code of
    // its own and so ends in the failure notice.
    const int rc = svc ? svc->GroupImportCamera(TreeModel::IdOf(node->bean.id), ids) : kSvcMissing;
    // Reloads after a failure too, so the tree shows what the service holds now. The result was
    // saved first and decides the notice.
    LoadGroupTree();
    if (rc == 0) {
        ShowNotice(MSG_KIND_INFO, tr("Imported successfully."));
    } else {
        SvcCodeNotShown(rc, SvcWhy::Noted);
        ShowNotice(MSG_KIND_ERROR, tr("Import failed."));
    }
}

// Hidden cameras are imported too: "all" is every camera of the tree.
void GroupImport::on_btnImportAll_clicked()
{
    QList<TreeItem*> nodes;
    // Starts from the top level and so picks up folders as well; CameraIds sorts them out.
    m_pDevModel->GetChildItems(nullptr, nodes);
    ImportCameras(CameraIds(nodes));
}

// The checks go, whatever the import answers.
void GroupImport::on_btnImportSel_clicked()
{
    QList<TreeItem*> checked;
    m_pDevModel->GetCheckedItems(checked, TREE_NODE_CHANNEL);
    // The ids are read out before the checks are cleared, so the import no longer depends on the
    // check state.
    const std::list<long long> ids = CameraIds(checked);
    m_pDevModel->ClearChecked();
    ImportCameras(ids);
}

void GroupImport::on_addBtn_clicked()
{
    // A cancelled or failed creation leaves the tree as it is.
    if (DevSelectGroupDlg::CreateGroup(this, true))
        LoadGroupTree();
}

// Acts on the tree's current node and not on index. Group nodes are turned away, as both buttons
// work on a camera.
void GroupImport::on_pushTreeItemButton(long lBtnId, QModelIndex& index)
{
    Q_UNUSED(index);
    const TreeItem* node = m_pGroupModel->GetCurItem();
    if (!node || node->bean.nodeType != TREE_NODE_CHANNEL)
        return;
    // Copied before a dialog opens, so the service call does not need the node again.
    const long long cameraId = TreeModel::IdOf(node->bean.id);
    CServiceManager* svc = Svc();
    if (!svc)
        return;
    if (lBtnId == kImportDeleteButton) {
        // Any answer but 1 counts as no, including closing the box.
        if (MyMessagBox::ShowMessage(MSGBOX_YES_NO, tr("Are you sure you want to delete it?"), QString(), QString()) != 1)
            return;
        std::list<long long> ids{cameraId};
        // Reports a failure but still reloads below, so the tree matches the service either way. A
        // failed rename instead returns without a reload, as the old name still stands in the
        // tree.
        if (const int rc = svc->GroupDeleteCamera(ids))
            ShowSvcError(rc);
        LoadGroupTree();
    } else if (lBtnId == kImportRenameButton) {
        GroupInfo info(this);
        info.SetName(node->bean.name);
        // 1 is QDialog::Accepted; anything else leaves the name alone.
        if (info.exec() != 1)
            return;
        // The whole camera id: two cameras of one recorder differ only above
        // the device's 32 bits.
        if (const int rc = svc->GroupSetCamera(cameraId, info.GetName().toUtf8().toStdString())) {
            ShowSvcError(rc);
            return;
        }
        LoadGroupTree();
    }
}

// The ids are those given to the camera nodes' buttons; any other id shows no tip.
void GroupImport::OnMouseOverTreeButton(int nBtnId)
{
    if (nBtnId == kImportDeleteButton)
        QToolTip::showText(QCursor::pos(), tr("Delete"));
    else if (nBtnId == kImportRenameButton)
        QToolTip::showText(QCursor::pos(), tr("Rename"));
}

// Importing all needs a current node in the group tree; importing the selection needs a checked
// camera as well. That node may be a camera, since ImportCameras steps up to its group. Runs on
// each check change, on check_expanded from the group tree and after each reload of that tree.
void GroupImport::slotChangeBtnImportType()
{
    const bool group = m_pGroupModel->GetCurItem() != nullptr;
    QList<TreeItem*> checked;
    // Without a target group the checks make no difference, so the list stays empty and both
    // buttons are disabled.
    if (group)
        m_pDevModel->GetCheckedItems(checked, TREE_NODE_CHANNEL);
    m_pImportAll->setEnabled(group);
    m_pImportSel->setEnabled(group && !checked.isEmpty());
}

void GroupImport::onFilterEnc(QString strKeyword)
{
    m_pDevModel->SetFilterText(strKeyword);
}

void GroupImport::onFilterGroup(QString strKeyword)
{
    m_pGroupModel->SetFilterText(strKeyword);
}
