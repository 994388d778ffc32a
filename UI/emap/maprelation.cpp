/*
 * Builds the tree of maps and hot spots from the service and reports clicks in it as signals.
 * InitModel reads the top maps, AddMapNode descends from each one, and CreateNode makes the rows;
 * DelayInitModel merges bursts of changes into one such rebuild. m_oCurMap and m_bReview decide
 * which rows get the locate button, so a change to either in review mode needs a rebuild. Edit and
 * Delete take the selected map through CurrentMapNode and go to the service, leaving the tree to
 * the next rebuild.
 */
#include "emap/maprelation.h"

#include "emap/mapzoneedit.h"
#include "widgets/pop_info.h"
#include "core/notice.h"
#include "core/style_sheet.h"
#include "core/svc.h"
#include "core/txt_rc.h"
#include "framework/mymessagbox.h"
#include "framework/treemodel.h"
#include "framework/treeviewex.h"
#include "framework/unreadnote.h"
#include "widgets/custombtn.h"

#include <QtCore/QTimer>
#include <QtGui/QCursor>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QToolTip>
#include <QtWidgets/QVBoxLayout>

namespace {

// How long DelayInitModel waits before it rebuilds.
const int kRebuildDelayMs = 500;
// The kinds of hot spot the tree lists, in the order it gathers them.
const int kListedTypes[] = {CHN_TYPE_VIDEO, CHN_TYPE_ALARM_IN, CHN_TYPE_ALARM_POINT, CHN_TYPE_DOOR, CHN_TYPE_DEVICE,
                            CHN_TYPE_ALARM_OUT};

} // namespace

MapRelation::MapRelation(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("MapRelation"));
    resize(285, 408);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto* frame = new QFrame(this);
    frame->setFrameShape(QFrame::NoFrame);
    outer->addWidget(frame);
    auto* column = new QVBoxLayout(frame);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* title = new QFrame(frame);
    title->setFixedHeight(39);
    auto* row = new QHBoxLayout(title);
    row->setSpacing(5);
    row->setContentsMargins(10, 0, 5, 0);
    auto* label = new QLabel(tr("Map Resources"), title);
    label->setObjectName(QStringLiteral("label"));
    QFont bold = label->font();
    bold.setWeight(75);
    label->setFont(bold);
    row->addWidget(label);
    row->addStretch();
    m_pBtnEdit = new CustomTranPicBtn(title);
    m_pBtnEdit->setObjectName(QStringLiteral("btnEdit"));
    m_pBtnEdit->setToolTip(tr("Edit"));
    m_pBtnEdit->SetIconIds(579, 580, 17);
    m_pBtnDel = new CustomTranPicBtn(title);
    m_pBtnDel->setObjectName(QStringLiteral("btnDel"));
    m_pBtnDel->setToolTip(tr("Delete"));
    m_pBtnDel->SetIconIds(572, 573, 20);
    row->addWidget(m_pBtnEdit);
    row->addWidget(m_pBtnDel);
    column->addWidget(title);
    // The map view shows the code of the same read: the list only says it.
    m_pUnread = new UnreadNote(tr("The maps could not be read."), frame);
    m_pUnread->Guard({m_pBtnEdit, m_pBtnDel});
    column->addWidget(m_pUnread);
    m_pTree = new TreeViewEx(frame);
    m_pTree->setFrameShape(QFrame::NoFrame);
    column->addWidget(m_pTree, 1);
    m_pModel = new TreeModel(m_pTree, false, nullptr);
    m_pTree->setModel(m_pModel);
    m_pDelegate = new TreeItemDelegate(true, false, this);
    m_pTree->setItemDelegate(m_pDelegate);
    m_pTree->SetExpandAll(true);
    frame->setObjectName(QStringLiteral("PanelBackgroud"));
    title->setObjectName(QStringLiteral("PanelCtrl"));
    m_pTree->setObjectName(QStringLiteral("TreeShowLine"));

    m_pDelay = new QTimer(this);
    // One rebuild per start; a repeating timer would rebuild every 500 ms.
    m_pDelay->setSingleShot(true);
    m_pDelay->setInterval(kRebuildDelayMs);
    connect(m_pDelay, &QTimer::timeout, this, &MapRelation::InitModel);
    connect(m_pTree, &TreeViewEx::click_left_button, this, &MapRelation::on_pushTreeItemButton);
    connect(m_pTree, &TreeViewEx::mouse_over_button, this, &MapRelation::OnMouseOverTreeButton);
    connect(m_pTree, &TreeViewEx::sig_switch_style, this, &MapRelation::slotSwitchStyle);
    connect(m_pBtnEdit, &QPushButton::clicked, this, &MapRelation::on_btnEdit_clicked);
    connect(m_pBtnDel, &QPushButton::clicked, this, &MapRelation::on_btnDel_clicked);
}

MapRelation::~MapRelation()
{
    // The view lets go of the model first, so it does not refer to it while it is destroyed.
    // Deleting the delegate here also takes it off this widget's list of children.
    m_pTree->setModel(nullptr);
    delete m_pModel;
    delete m_pDelegate;
}

void MapRelation::InitModel()
{
    // A rebuild made now serves a delayed one still waiting as well.
    m_pDelay->stop();
    m_bPending = false;
    ++m_nRebuilds;
    m_pModel->BeginRefresh(true);
    std::list<CEmapPointBean> roots;
    CServiceManager* svc = Svc();
    // Id 0 asks for the top level. On a failed read the note gets the code, and the tree holds
    // whatever roots came back, normally none.
    m_pUnread->Take(svc ? svc->EmapGetHotZone(0, roots) : kSvcMissing, false);
    for (const CEmapPointBean& root : roots)
        AddMapNode(root, nullptr);
    m_pModel->EndRefresh(true, true);
}

// Adds one element and everything below it, calling itself for each sub map. Returns null when the
// element got no row, and then nothing below it is added either.
TreeItem* MapRelation::AddMapNode(const CEmapPointBean& oElement, TreeItem* pParent)
{
    // The row has to exist before its children, which are added under it.
    TreeItem* node = CreateNode(oElement, pParent);
    std::list<CEmapPointBean> children;
    // The map on show lists what the view loaded, so the locate buttons
    // match the items the view can find.
    if (m_bReview && oElement.lId == m_oCurMap.lId) {
        children = m_oCurMap.lstPoints;
    } else if (CServiceManager* svc = Svc()) {
        // The whole map record: its hot spots as well as its sub maps.
        CEmapBean map;
        // A map that cannot be read keeps its row but shows no children.
        if (svc->EmapGetElement(oElement.lId, map) == SVC_OK)
            children.swap(map.lstPoints);
    }
    if (!node)
        return nullptr;
    // One pass over the points per type groups them by kind: a door stored before a camera is
    // still listed after it. Hot spots of a type not in kListedTypes get no row.
    for (int type : kListedTypes)
        AddLinkedPoints(children, type, node);
    // Sub maps come after all the hot spots. Elements with nPointType 0 were handled by the passes
    // above.
    for (const CEmapPointBean& child : children)
        if (child.nPointType != 0)
            AddMapNode(child, node);
    return node;
}

void MapRelation::AddLinkedPoints(const std::list<CEmapPointBean>& listPoint, int nChnType, TreeItem* pParent)
{
    CServiceManager* svc = Svc();
    if (!svc)
        return;
    // Taken by value because the list is const while the link check gets a point it may change.
    for (CEmapPointBean point : listPoint) {
        if (point.nPointType != 0 || svc->EmapCheckLinkChannel(point) != 1)
            continue;
        CChannelBean chn;
        chn.nChnType = point.nChnType;
        // The type is compared after the call, so the one in the channel record at that time
        // decides the group.
        if (svc->GetChnInfo(point.lLinkId, chn) != SVC_OK || chn.nChnType != nChnType)
            continue;
        CreateNode(point, pParent);
    }
}

// Makes the row of one map or hot spot. A hot spot whose channel cannot be looked up gets none and
// returns null; a map needs no channel and skips that part.
TreeItem* MapRelation::CreateNode(const CEmapPointBean& oElement, TreeItem* pParent)
{
    TreeItem record(nullptr);
    // Element ids lie above 2^32: the node keeps the whole id.
    record.bean.id = QVariant(qlonglong(oElement.lId));
    record.bean.name = QString::fromUtf8(oElement.strName.c_str());
    const bool zone = oElement.nPointType != 0;
    record.bean.nodeType = zone ? TREE_NODE_MAP : TREE_NODE_MAP_ENTRY;
    // Only elements placed directly on the map on show can be located, since the view has only
    // those loaded. Button and hover picture are appended as a pair to keep both lists in step.
    if (m_bReview && oElement.lMapId == m_oCurMap.lId) {
        TreeButton locate;
        locate.id = kLocateButton;
        locate.picture = StyleSheet::GetInstance()->GetStyle(STYLE_PIC_LOCATE);
        record.buttons << locate;
        record.hoverPictures << StyleSheet::GetInstance()->GetStyle(STYLE_PIC_LOCATE_ACTIVE);
    }
    if (zone) {
        record.icon = QStringLiteral(":/piccommon/minibtn/hot_area.png");
    } else {
        CServiceManager* svc = Svc();
        CEmapPointBean point = oElement;
        CChannelBean chn;
        chn.nChnType = oElement.nChnType;
        if (!svc)
            return nullptr;
        svc->EmapCheckLinkChannel(point);
        if (svc->GetChnInfo(oElement.lLinkId, chn) != SVC_OK)
            return nullptr;
        record.bean.status = chn.nStatus;
        record.icon = TxtRc::GetChnIcon(chn);
        if (oElement.nCloudFlag != 0)
            record.overlayIcons << QStringLiteral(":/piccommon/status/cloud_sign.png");
    }
    // The local record only describes the row; the pointer to work with is the one AddItem
    // returns.
    return m_pModel->AddItem(record, pParent);
}

void MapRelation::on_pushTreeItemButton(long n, QModelIndex&)
{
    TreeItem* item = m_pTree->GetCurItem();
    if (!item)
        return;
    const COMMON_ID id = TreeModel::IdOf(item->bean.id);
    // The locate button is tested first because map rows can carry it too. Any other click on a
    // hot spot does nothing.
    if (n == kLocateButton)
        emit find_point(id);
    else if (item->bean.nodeType == TREE_NODE_MAP)
        emit sel_map(id);
}

void MapRelation::OnMouseOverTreeButton(int nBtnId)
{
    if (nBtnId == kLocateButton)
        QToolTip::showText(QCursor::pos(), tr("Locate"));
}

TreeItem* MapRelation::CurrentMapNode()
{
    TreeItem* item = m_pTree->GetCurItem();
    // Edit and Delete are for maps: a hot spot is never edited as a zone
    // (its channel link would become a picture id) nor deleted as one.
    if (!item || item->bean.nodeType != TREE_NODE_MAP) {
        ShowNotice(MSG_KIND_INFO, tr("Please select a map first."));
        return nullptr;
    }
    return item;
}

void MapRelation::on_btnEdit_clicked()
{
    TreeItem* item = CurrentMapNode();
    CServiceManager* svc = Svc();
    if (!item || !svc)
        return;
    CEmapPointBean element;
    // The row holds only what it displays, so the element is read from the service for editing.
    // The CEmapPointBean asks for the map as an element, where AddMapNode reads it as a CEmapBean
    // with its points.
    if (svc->EmapGetElement(TreeModel::IdOf(item->bean.id), element) != SVC_OK)
        return;
    MapZoneEdit dialog(element, this);
    dialog.exec();
}

void MapRelation::on_btnDel_clicked()
{
    TreeItem* item = CurrentMapNode();
    if (!item)
        return;
    // Any answer but 1 leaves the map alone.
    if (MyMessagBox::ShowMessage(MSGBOX_YES_NO, tr("Deleting the map will also remove all the items on it. Continue?")) != 1)
        return;
    const COMMON_ID id = TreeModel::IdOf(item->bean.id);
    // The call takes a batch, here of one, and reports in two places: rc for the call as a whole
    // and nResult for each entry. Both must be SVC_OK before the map counts as deleted.
    std::list<CBatchTaskResult> results{CBatchTaskResult(id, 0)};
    CServiceManager* svc = Svc();
    const int rc = svc ? svc->EmapDelHotZones(results) : kSvcMissing;
    if (rc != SVC_OK) {
        ShowSvcError(rc);
        return;
    }
    if (results.front().nResult != SVC_OK) {
        ShowSvcError(results.front().nResult);
        return;
    }
    // When the map on show is gone, its parent is opened instead. Deleting another map leaves the
    // view where it is.
    if (id == m_oCurMap.lId)
        emit sel_map(m_oCurMap.lMapId);
}

void MapRelation::OnSetCurrentMap(CEmapBean& oMap)
{
    m_oCurMap = oMap;
    // The locate buttons belong to the old map's rows, so review mode rebuilds the tree. Edit mode
    // has none and only moves the selection.
    if (m_bReview) {
        InitModel();
        return;
    }
    TreeItem* item = m_pTree->GetCurItem();
    // With no row selected the selection is left alone, and a map already selected is not selected
    // again.
    if (!item || TreeModel::IdOf(item->bean.id) == oMap.lId)
        return;
    m_pModel->SetCurItem(QVariant(qlonglong(oMap.lId)), TREE_NODE_NONE);
}

void MapRelation::SetReviewMode(bool bReview)
{
    m_bReview = bReview;
    m_pBtnEdit->setVisible(!bReview);
    m_pBtnDel->setVisible(!bReview);
    // The rebuild adds or removes the locate buttons, which are fixed when a row is made.
    InitModel();
}

void MapRelation::DelayInitModel()
{
    // Later calls do not restart the wait, so steady changes cannot put the rebuild off forever.
    // Calls at 0, 200 and 450 ms give one rebuild at 500; a call at 600 gives the next at 1100.
    if (m_bPending)
        return;
    m_bPending = true;
    m_pDelay->start();
}

void MapRelation::slotSwitchStyle()
{
    InitModel();
}
