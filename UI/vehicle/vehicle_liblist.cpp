/*
 * Shows the vehicle libraries as a searchable tree and turns clicks on its nodes and buttons into
 * service calls or signals. RefreshTree rebuilds the nodes from the service's list, while m_lCurId
 * remembers the chosen library across rebuilds. A click first makes its library the current one,
 * announced by query_lib, and then runs the button's action on it. Adding and renaming call the
 * service directly; clearing and deleting only ask the user and emit sig_del_lib. None of these
 * actions touches the nodes: service events do, through RefreshSoon, which spaces out the reloads.
 */
#include "vehicle/vehicle_liblist.h"
#include "core/form_parts.h"
#include "core/childsignals.h"
#include "vehicle/vehicle_common.h"

#include "widgets/pop_info.h"
#include "core/style_sheet.h"
#include "core/svc.h"
#include "core/txterrcode.h"
#include "face/facelibdlg.h"
#include "framework/mymessagbox.h"
#include "framework/pinyin_manager.h"
#include "framework/searchedit.h"
#include "framework/treemodel.h"
#include "framework/treeviewex.h"
#include "framework/unreadnote.h"
#include "recognition/librarytree.h"

#include "SvcEvents.h"

#include <QtCore/QSet>
#include <QtCore/QTimer>
#include <QtGui/QCursor>
#include <QtWidgets/QToolTip>
#include <QtWidgets/QVBoxLayout>

#include <list>
#include <memory>

namespace {

using VehicleUi::kRootLibrary;
// Compared with the second parameter of the library tree event; the first one then holds the id of
// the library concerned.
const int kLibRemoved = 1;
// The least time between two reads of the libraries' counts while reports
// keep coming.
const int kRefreshGapMs = 250;

// The part of a node text before its last "(": a library's name.
QString LibraryNameOfNode(const QString& strText)
{
    // Searching from the end keeps brackets that belong to the name: "A(1)(12)" gives "A(1)". A
    // text without a bracket is returned whole.
    const int cut = strText.lastIndexOf(QLatin1Char('('));
    return cut < 0 ? strText : strText.left(cut);
}

} // namespace

VehicleLibList::VehicleLibList(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("VehicleLibList"));
    auto* layout = Boxes::V(this, 6, QMargins(0, 0, 0, 0), "verticalLayout");
    m_pSearch = Named<SearchEdit>("oSearchEdit", this);
    m_pSearch->SetInGroup(true);
    m_pTree = Named<TreeViewEx>("treeView", this);
    m_pTree->setFrameShape(QFrame::NoFrame);
    m_pUnread = new UnreadNote(tr("The libraries could not be read."), this);
    layout->addWidget(m_pSearch);
    layout->addWidget(m_pUnread);
    layout->addWidget(m_pTree, 1);
    m_pModel = new TreeModel(m_pTree, false);
    m_pTree->setModel(m_pModel);
    m_pDelegate = new TreeItemDelegate(false, true, this);
    m_pTree->setItemDelegate(m_pDelegate);

    m_pRefreshTimer = new QTimer(this);
    // Single shot, so one delayed refresh follows a burst of events and the timer then rests until
    // RefreshSoon starts it again.
    m_pRefreshTimer->setSingleShot(true);
    connect(m_pRefreshTimer, &QTimer::timeout, this, [this] { RefreshTree(true, false); });
    connect(m_pTree, &TreeViewEx::click_left_button, this, &VehicleLibList::on_pushTreeItemButton);
    connect(m_pTree, &TreeViewEx::mouse_over_button, this, &VehicleLibList::OnMouseOverTreeButton);
    connect(m_pSearch, &SearchEdit::input_changed, this, &VehicleLibList::onFilter);
    ServiceEvents::Connect(this, {EVENT_GROUP_VEHICLE_LIB}, &VehicleLibList::OnReportEvent);
}

VehicleLibList::~VehicleLibList()
{
    // The view lets go of its delegate and model before they are deleted, so it can't reach either
    // of them while it is itself being destroyed later as a child widget.
    m_pSearch->disconnect(this);
    m_pTree->setItemDelegate(nullptr);
    m_pTree->setModel(nullptr);
    delete m_pDelegate;
    delete m_pModel;
    // Before the base takes the children down: what they emit then
    // must not reach this part.
    ChildSignals::Cut(this);
}

void VehicleLibList::InitTree()
{
    RefreshTree(false);
    // With no library chosen, the first click on a node differs from the current id and therefore
    // emits query_lib.
    m_lCurId = -1;
}

// Limits how often events reload the tree. If the last refresh was 100 ms ago, the timer is set
// for the remaining 150 ms, and further events are absorbed while it runs. After 250 ms or more,
// or before any refresh, the reload happens at once.
void VehicleLibList::RefreshSoon()
{
    if (m_pRefreshTimer->isActive())
        return;
    const qint64 since = m_lastRefresh.isValid() ? m_lastRefresh.elapsed() : kRefreshGapMs;
    if (since >= kRefreshGapMs)
        RefreshTree(true, false);
    else
        m_pRefreshTimer->start(int(kRefreshGapMs - since));
}

void VehicleLibList::RefreshTree(bool bKeepState, bool bAsked)
{
    // A reload started from anywhere replaces a pending one, and the clock restarts here so that
    // RefreshSoon measures its gap from this reload.
    m_pRefreshTimer->stop();
    m_lastRefresh.start();
    m_pModel->BeginRefresh(bKeepState);
    std::list<CVehicleLibInfo> libs;
    CServiceManager* svc = Svc();
    // Without a service the list stays empty and the loop below adds no node; the code is still
    // handed to the note, as a failed read would be.
    m_pUnread->Take(svc ? svc->VehicleGetAllLib(libs) : kSvcMissing, bAsked);
    StyleSheet* style = StyleSheet::GetInstance();
    TreeItem* root = nullptr;
    for (const CVehicleLibInfo& lib : libs) {
        TreeItem item;
        item.bean.id = QVariant::fromValue<qlonglong>(lib.lLibId);
        item.icon = QStringLiteral(":/pic/widget/folder_unexpand.png");
        if (lib.nInMonitor)
            item.overlayIcons << QStringLiteral(":/pic/status/monitor_sign.png");
        if (lib.lLibId == kRootLibrary) {
            item.bean.name = QStringLiteral("%1(%2)").arg(tr("Root Library")).arg(lib.nMemberCount);
            // Buttons and hover pictures are appended in step, one picture for each button, so a
            // new button needs its picture at the same position.
            item.buttons.append(TreeButton{BtnNewLibrary, QStringLiteral(":/pic/button/add_3_normal.png")});
            item.hoverPictures << QStringLiteral(":/pic/button/add_3_active.png");
            item.buttons.append(TreeButton{BtnClearAll, QStringLiteral(":/pic/button/empty_nomal.png")});
            item.hoverPictures << QStringLiteral(":/pic/button/empty_active.png");
        } else {
            item.bean.name = QStringLiteral("%1(%2)").arg(QString::fromStdString(lib.strName)).arg(lib.nMemberCount);
            item.buttons.append(TreeButton{BtnEdit, style->GetStyle(STYLE_PIC_EDIT)});
            item.hoverPictures << style->GetStyle(STYLE_PIC_EDIT_ACTIVE);
            item.buttons.append(TreeButton{BtnDelete, style->GetStyle(STYLE_PIC_DELETE)});
            item.hoverPictures << style->GetStyle(STYLE_PIC_DELETE_ACTIVE);
        }
        // The name carries the member count: converted afresh, not cached.
        PinyinManager::GetInstance()->ConvertText(item.bean.name, item.bean.pinyin);
        // The root library must come before the others in the service's list: until it has been
        // added, root is null and a library would be added without a parent.
        TreeItem* added = m_pModel->AddItem(item, lib.lLibId == kRootLibrary ? nullptr : root);
        if (lib.lLibId == kRootLibrary)
            root = added;
    }
    m_pModel->EndRefresh(false, bKeepState);
}

void VehicleLibList::on_pushTreeItemButton(long lBtnId, QModelIndex& index)
{
    TreeItem* node = m_pModel->ItemOf(index);
    if (!node || m_pModel->IsRoot(node) || !node->bean.id.isValid())
        return;
    const qint64 id = TreeModel::IdOf(node->bean.id);
    // A repeated click on the current library doesn't query again. The id has to be set before the
    // switch, because editing, clearing and deleting work on m_lCurId and not on the node.
    if (id != m_lCurId) {
        m_lCurId = id;
        emit query_lib(id);
    }
    switch (lBtnId) {
    case BtnEdit: EditLibrary(); break;
    case BtnNewLibrary: AddLibrary(node); break;
    case BtnClearAll: ClearLibrary(); break;
    case BtnDelete: DeleteLibrary(); break;
    default: break;
    }
}

void VehicleLibList::OnMouseOverTreeButton(int nBtnId)
{
    // ButtonTip expects LibraryTree's ids but gets this tree's, so the build stops if the two sets
    // of values drift apart.
    static_assert(int(BtnEdit) == int(LibraryTree::BtnEdit) && int(BtnNewLibrary) == int(LibraryTree::BtnNewLibrary)
                      && int(BtnClearAll) == int(LibraryTree::BtnClearAll) && int(BtnDelete) == int(LibraryTree::BtnDelete),
                  "the same buttons as the face and access trees");
    const QString tip = LibraryTree::ButtonTip(nBtnId);
    if (!tip.isEmpty())
        QToolTip::showText(QCursor::pos(), tip);
}

void VehicleLibList::onFilter(QString strText)
{
    m_pModel->SetFilterText(strText);
}

// Takes the lowest free number, filling gaps: with "New Library1(4)" and "New Library3(0)" present
// it returns "New Library2". The loop ends because the set of taken names is finite.
QString VehicleLibList::DefaultLibName(const QStringList& listChildTexts)
{
    QSet<QString> taken;
    for (const QString& text : listChildTexts)
        taken.insert(LibraryNameOfNode(text));
    const QString base = tr("New Library");
    for (int n = 1;; ++n) {
        const QString candidate = base + QString::number(n);
        if (!taken.contains(candidate))
            return candidate;
    }
}

// Sends only the new name to the service. pRoot serves just to collect the names in use, and their
// texts still carry the member count, which DefaultLibName strips.
void VehicleLibList::AddLibrary(TreeItem* pRoot)
{
    QStringList texts;
    for (const TreeItem* child : pRoot->children)
        texts << child->bean.name;
    CVehicleLibInfo lib;
    lib.strName = DefaultLibName(texts).toStdString();
    CServiceManager* svc = Svc();
    const int rc = svc ? svc->VehicleAddLib(lib) : kSvcMissing;
    if (rc != SVC_OK)
        ShowSvcError(rc);
}

void VehicleLibList::EditLibrary()
{
    CServiceManager* svc = Svc();
    CVehicleLibInfo lib;
    // The record is read afresh, since the node text holds the name joined with the count. Only
    // strName is replaced before it is sent back.
    int rc = svc ? svc->VehicleGetLibInfo(m_lCurId, lib) : kSvcMissing;
    if (rc != SVC_OK) {
        ShowSvcError(rc);
        return;
    }
    FaceLibDlg dlg(true, QString::fromStdString(lib.strName), this);
    if (dlg.exec() != QDialog::Accepted)
        return;
    QString name;
    dlg.GetName(name);
    lib.strName = name.toStdString();
    // The service pointer needs no second check: a null one gave kSvcMissing above and returned.
    rc = svc->VehicleEditLib(lib);
    if (rc != SVC_OK)
        ShowSvcError(rc);
}

void VehicleLibList::ClearLibrary()
{
    CVehicleLibInfo lib;
    CServiceManager* svc = Svc();
    // Any non-zero code counts as a failure and ends the action before the question is asked.
    if (const int rc = svc ? svc->VehicleGetLibInfo(m_lCurId, lib) : kSvcMissing) {
        ShowSvcError(rc);
        return;
    }
    // An empty library has nothing to clear, so neither the question nor the signal follows.
    if (lib.nMemberCount == 0)
        return;
    if (MyMessagBox::ShowMessage(MSGBOX_YES_NO, tr("Clear all the plates in the library?")) == 1)
        emit sig_del_lib(m_lCurId);
}

void VehicleLibList::DeleteLibrary()
{
    CServiceManager* svc = Svc();
    // The monitoring check comes before the question, so the user isn't asked to confirm a
    // deletion that is then refused.
    if (!svc || svc->isVehicleLibMonitor(m_lCurId)) {
        MyMessagBox::ShowMessage(MSGBOX_OK, tr("This vehicle library is in use for monitoring and cannot be deleted."));
        return;
    }
    if (MyMessagBox::ShowMessage(MSGBOX_YES_NO, tr("Are you sure you want to delete it?")) == 1)
        emit sig_del_lib(m_lCurId);
}

void VehicleLibList::OnReportEvent(const SvcEvent& ev)
{
    switch (ev.Type()) {
    case SVC_EVENT_VEHICLE_LIBRARY_TREE:
    case SVC_EVENT_VEHICLE_LIBRARIES_CHANGED:
    case SVC_EVENT_VEHICLE_TASKS_CHANGED:
        break;
    default:
        return;
    }
    if (ev.Type() == SVC_EVENT_VEHICLE_LIBRARY_TREE && ev.Param2() == kLibRemoved) {
        // For the root library the selection is kept and its vehicles are queried again. When the
        // current library itself is removed, the id is reset first and -1 is announced, so no
        // later action uses the old id. Removal of another library only refreshes the tree.
        if (ev.Param1() == kRootLibrary) {
            emit query_lib(m_lCurId);
        } else if (ev.Param1() == m_lCurId) {
            m_lCurId = -1;
            emit query_lib(-1);
        }
    }
    RefreshSoon();
}
