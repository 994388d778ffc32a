/*
 * Shows the service's saved views as a two-group tree and turns clicks on it into signals to play,
 * cycle or delete views. RefreshTree rebuilds the tree from a fresh query, and the nodes keep
 * little more than id, name and kind, so an action reads the full view again by its id. Service
 * events do not touch the tree directly: they pass through a pending flag, a queued signal and a
 * short timer. The buttons and menu entries that edit or delete work on the model's current item,
 * so that item must be set before they run.
 */
#include "shared/view_panel.h"
#include "shared/multiseqeditdlg.h"
#include "core/notice.h"
#include "core/service_events.h"
#include "shared/resource_tree.h"
#include "shared/viewconfig_dlg.h"

#include "widgets/pop_info.h"
#include "core/style_sheet.h"
#include "core/svc.h"
#include "core/syslog.h"
#include "shared/groupinfo.h"
#include "framework/mymessagbox.h"
#include "framework/pinyin_manager.h"
#include "framework/searchedit.h"
#include "framework/treeviewex.h"
#include "framework/unreadnote.h"
#include "widgets/custombtn.h"
#include "widgets/custommenu.h"

#include "SvcEvents.h"
#include "SvcResult.h"

#include <QtCore/QTimer>
#include <QtGui/QCursor>
#include <QtWidgets/QAction>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QStyle>
#include <QtWidgets/QToolTip>
#include <QtWidgets/QVBoxLayout>

namespace {

// Groups and views share one id field in the tree, so the groups take negative ids to stay apart
// from the default views 1 to 5.
const int kDefaultGroupId = -1;
const int kCustomGroupId = -2;
const int kViewRebuildDelayMs = 200;
int (*g_askViewInterval)(int&) = nullptr;
void (*g_runViewMenu)(QMenu*) = nullptr;

QString ViewPanelStyle(int nId)
{
    return StyleSheet::GetInstance()->GetStyle(nId);
}

// The names of the default views 1 to 5.
QString DefaultViewName(long long lId)
{
    // The empty result is more than a fallback: RefreshTree uses it to drop a default view whose
    // id lies outside 1 to 5.
    switch (lId) {
    case 1: return ViewPanel::tr("1-Split");
    case 2: return ViewPanel::tr("4-Split");
    case 3: return ViewPanel::tr("9-Split");
    case 4: return ViewPanel::tr("16-Split");
    case 5: return ViewPanel::tr("25-Split");
    default: return QString();
    }
}

void AddViewButton(TreeItem& record, int nId, int nPicture)
{
    // The picture and its hover picture are appended together, so both lists keep the same order.
    // A picture id of 293 pairs with hover picture 294.
    record.buttons.append(TreeButton{nId, ViewPanelStyle(nPicture)});
    record.hoverPictures << ViewPanelStyle(nPicture + 1);
}

} // namespace

ViewPanel::ViewPanel(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ViewPanel"));
    setMinimumWidth(225);
    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    // This call fills btnAdd, btnEdit and btnDel, which are null until then; the guard and the
    // connections below depend on it.
    m_pBar = BuildPanelBar(this, {{&btnAdd, "btnAdd", tr("Add"), 12},
                                  {&btnEdit, "btnEdit", tr("Edit"), 15},
                                  {&btnDel, "btnDel", tr("Delete"), 18}});
    outer->addWidget(m_pBar);
    // The bar stays hidden until ShowOperateButtons grants the editing right.
    m_pBar->hide();
    m_pUnread = new UnreadNote(tr("The views could not be read."), this);
    m_pUnread->Guard({btnEdit, btnDel});
    outer->addWidget(m_pUnread);
    auto* treeFrame = new QFrame(this);
    treeFrame->setObjectName(QStringLiteral("LiveLeftPanel"));
    outer->addWidget(treeFrame, 1);
    const ResourceTreeParts parts = BuildResourceTree(treeFrame, true);
    m_pSearch = parts.pSearch;
    m_pTree = parts.pTree;
    m_pModel = parts.pModel;
    m_pTree->SetExpandAll(true);

    // The actions belong to the panel, not to the menu, which is a local object built anew for
    // each click on the menu button.
    m_pRename = new QAction(tr("Rename"), this);
    m_pDelete = new QAction(tr("Delete"), this);
    connect(m_pRename, &QAction::triggered, this, &ViewPanel::OnEdit);
    connect(m_pDelete, &QAction::triggered, this, &ViewPanel::OnDelete);
    connect(m_pTree, &TreeViewEx::click_left_button, this, &ViewPanel::on_pushTreeItemButton);
    connect(m_pTree, &TreeViewEx::mouse_over_button, this, &ViewPanel::OnMouseOverTreeButton);
    connect(m_pTree, &TreeViewEx::mouse_double_click, this, &ViewPanel::OnDoubleClicked);
    connect(m_pTree, &QAbstractItemView::clicked, this, &ViewPanel::on_treeView_clicked);
    // The queued connection runs OnEventReport from the event loop of the panel's thread, wherever
    // report_event was emitted, so the timer is started in that thread.
    connect(this, &ViewPanel::report_event, this, &ViewPanel::OnEventReport, Qt::QueuedConnection);
    connect(btnAdd, &QAbstractButton::clicked, this, &ViewPanel::on_btnAdd_clicked);
    connect(btnEdit, &QAbstractButton::clicked, this, &ViewPanel::on_btnEdit_clicked);
    connect(btnDel, &QAbstractButton::clicked, this, &ViewPanel::on_btnDel_clicked);
    // Subscribing comes last, when the widgets and connections an event relies on exist.
    ServiceEvents::Connect(this, {EVENT_GROUP_VIEW, EVENT_GROUP_UI}, &ViewPanel::OnServiceEvent);
}

ViewPanel::~ViewPanel()
{
    // Only the keyword: the box reports a change while it goes. Its other
    // connections (the style sheet's watch of its end among them) stay.
    disconnect(m_pSearch, &SearchEdit::input_changed, nullptr, nullptr);
}

void ViewPanel::SetIntervalAskerForTest(int (*fnAsk)(int&))
{
    // Null brings the real dialog back.
    g_askViewInterval = fnAsk;
}

void ViewPanel::SetMenuRunnerForTest(void (*fnRun)(QMenu*))
{
    g_runViewMenu = fnRun;
}

// A burst of changes asks for one rebuild.
void ViewPanel::OnServiceEvent(const SvcEvent& ev)
{
    if (ev.Type() != SVC_EVENT_VIEWS_CHANGED && ev.Type() != SVC_EVENT_THEME_SWITCHED)
        return;
    // Only the event that flips the flag from false to true emits the signal. Ten events within
    // the delay therefore cause one rebuild, and the flag stays set until the timer fires.
    if (!m_bPending.exchange(true))
        emit report_event();
}

void ViewPanel::OnEventReport()
{
    // With the panel as context object, the pending call is dropped if the panel is destroyed
    // before the delay ends.
    QTimer::singleShot(kViewRebuildDelayMs, this, [this] {
        // Cleared before the rebuild, so a change that arrives while the views are being read asks
        // for another one instead of being lost.
        m_bPending = false;
        RefreshTree();
    });
}

void ViewPanel::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // SetMode only stores the mode, so a mode set while the panel was hidden takes effect here,
    // along with the current list of views.
    RefreshTree();
}

void ViewPanel::ShowOperateButtons(bool bShow)
{
    m_bOperate = bShow;
    m_pBar->setVisible(bShow && m_nMode == 0);
    RefreshTree();
}

QString ViewPanel::IconOf(const CViewBean& oView, bool bSelected) const
{
    // Default views have a pair of pictures each, the selected one first. View 1 uses 266 and 267;
    // view 3 uses 266 + 4 = 270 when selected and 271 when not.
    if (oView.nKind == 0 && oView.lId >= 1 && oView.lId <= 5)
        return ViewPanelStyle(266 + 2 * static_cast<int>(oView.lId - 1) + (bSelected ? 0 : 1));
    return ViewPanelStyle(bSelected ? STYLE_PIC_VIEW_SELECTED : STYLE_PIC_VIEW);
}

TreeItem* ViewPanel::AddGroup(int nId, const QString& strName, bool bButtons)
{
    TreeItem record(nullptr);
    record.bean.id = QVariant(qlonglong(nId));
    record.bean.name = strName;
    record.bean.nodeType = TREE_NODE_VIEW_FOLDER;
    if (bButtons) {
        AddViewButton(record, kBtnSequence, 293);
        // The add button depends on the editing right, while the sequence button comes with the
        // group in live mode.
        if (m_bOperate)
            AddViewButton(record, kBtnAddView, 12);
    }
    PinyinManager::GetInstance()->GetPinyinList(strName, record.bean.pinyin);
    return m_pModel->AddItem(record, nullptr);
}

void ViewPanel::RefreshTree()
{
    // Worked out again here because the mode may have changed since ShowOperateButtons; playback
    // never shows the bar.
    m_pBar->setVisible(m_bOperate && m_nMode == 0);
    CServiceManager* svc = Svc();
    std::list<CViewBean> views;
    // Without a service the list stays empty and only the group nodes are drawn; the result goes
    // to the unread note either way.
    const bool read = m_pUnread->Take(svc ? svc->ViewQueryElement(views, 1) : kSvcMissing);
    m_pModel->BeginRefresh(true);
    const bool live = m_nMode == 0;
    // Null in playback mode. The filter below skips default views then, so the null is never
    // passed on as their parent.
    TreeItem* defaults = live ? AddGroup(kDefaultGroupId, tr("Default View"), false) : nullptr;
    TreeItem* customs = AddGroup(kCustomGroupId, tr("Custom View"), live);
    for (const CViewBean& view : views) {
        const bool isDefault = view.nKind == 0;
        // Live mode drops only default views without a known name, such as kind 0 with id 7.
        // Playback drops kind 0 by the first half and kind 2 by the second, which leaves kind 1.
        if ((isDefault && (!live || DefaultViewName(view.lId).isEmpty())) || (!live && view.nKind != 1))
            continue;
        TreeItem record(nullptr);
        record.bean.id = QVariant(qlonglong(view.lId));
        // Default views show the translated name from this program, not the one stored in the
        // service.
        record.bean.name = isDefault ? DefaultViewName(view.lId) : QString::fromUtf8(view.strName.c_str());
        record.bean.nodeType = TREE_NODE_VIEW_SCENE;
        record.bean.tag = view.nKind;
        record.icon = IconOf(view, view.lId == m_lCurViewId);
        if (live) {
            // In live mode a default view gets sequence and play, a custom view gets menu and
            // play, and the menu is left out without the editing right.
            if (isDefault)
                AddViewButton(record, kBtnSequence, 293);
            else if (m_bOperate)
                AddViewButton(record, kBtnMenu, 262);
            AddViewButton(record, kBtnPlay, 290);
        }
        PinyinManager::GetInstance()->GetPinyinList(record.bean.name, record.bean.pinyin);
        m_pModel->AddItem(record, isDefault ? defaults : customs);
    }
    m_pModel->EndRefresh(false, true);
    if (read)
        m_pTree->style()->polish(m_pTree);
}

void ViewPanel::ResetSearch()
{
    m_pSearch->ClearText();
    // The filter is emptied directly, so the reset does not depend on the box reporting its own
    // clearing.
    m_pModel->SetFilterText(QString());
    m_pModel->ExpandAll();
}

long long ViewPanel::GetCurViewId() const
{
    // The current node may be a group, and then its negative id comes back. Callers should take a
    // negative result as no view: -1 also stands for no current item.
    const TreeItem* item = m_pModel->GetCurItem();
    return item ? TreeModel::IdOf(item->bean.id) : -1;
}

void ViewPanel::setCurView(CViewBean oView)
{
    // The id must be set before the rebuild, since RefreshTree compares it with each view to
    // choose the icon.
    m_lCurViewId = oView.lId;
    RefreshTree();
    // The view on screen is also the node the buttons act on.
    m_pModel->SetCurItem(QVariant(qlonglong(oView.lId)), TREE_NODE_VIEW_SCENE);
}

void ViewPanel::PlayView(long long lViewId, OnReadFailure eFailure)
{
    CServiceManager* svc = Svc();
    CViewBean view;
    // Zero means the view was read. A missing service takes the same error path through
    // kSvcMissing, so svc is not used when null.
    if (const int rc = svc ? svc->ViewGetElement(lViewId, view) : kSvcMissing) {
        if (eFailure == OnReadFailure::Tell)
            ShowSvcError(rc);
        else
            SvcCodeNotShown(rc, SvcWhy::Unasked);
        return;
    }
    // The view is marked before the signal, so a receiver that asks the panel already finds the
    // new current view. The signal passes the local copy by reference.
    setCurView(view);
    emit play_view(view);
}

void ViewPanel::OnDoubleClicked(QModelIndex& index)
{
    if (!index.isValid()) {
        SYS_LOG(LOG_LEVEL_INVALID, QStringLiteral("Invalid index"));
        return;
    }
    TreeItem* item = m_pModel->ItemOf(index);
    if (!item) {
        SYS_LOG(LOG_LEVEL_FAILED, QStringLiteral("pItem is null"));
        return;
    }
    // Group nodes also report double clicks; only view nodes can be played.
    if (item->bean.nodeType == TREE_NODE_VIEW_SCENE)
        PlayView(TreeModel::IdOf(item->bean.id));
}

bool ViewPanel::AskInterval(int& nInterval)
{
    // The installed function answers with nonzero for OK and zero for cancel, the same meaning as
    // the dialog branch below.
    if (g_askViewInterval)
        return g_askViewInterval(nInterval) != 0;
    MultiSeqEditDlg dialog(nullptr);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    nInterval = dialog.GetInterval();
    return true;
}

// Dispatches a hover button by node type first, then by button id, because the sequence button
// means different things on a group and on a default view.
void ViewPanel::on_pushTreeItemButton(long lBtnId, QModelIndex& index)
{
    TreeItem* item = m_pModel->ItemOf(index);
    if (!item)
        return;
    const qint64 id = TreeModel::IdOf(item->bean.id);
    if (item->bean.nodeType == TREE_NODE_VIEW_FOLDER) {
        if (id != kCustomGroupId)
            return;
        // The right is checked again at the click, not only when the button was drawn.
        if (lBtnId == kBtnAddView && m_bOperate) {
            on_btnAdd_clicked();
        } else if (lBtnId == kBtnSequence) {
            // Every custom view, whatever the keyword hides.
            QList<qint64> ids;
            for (const TreeItem* child : item->children)
                ids << TreeModel::IdOf(child->bean.id);
            int interval = 0;
            if (AskInterval(interval))
                emit seq_display_custom_views(ids, interval);
        }
        return;
    }
    if (lBtnId == kBtnMenu) {
        if (!m_bOperate)
            return;
        // OnEdit and OnDelete take the model's current item, not the node whose button was
        // pressed, so that node is made current before the menu opens.
        m_pModel->SetCurItem(item->bean.id, TREE_NODE_VIEW_SCENE);
        CustomMenu menu(this);
        menu.addAction(m_pRename);
        menu.addAction(m_pDelete);
        if (g_runViewMenu)
            g_runViewMenu(&menu);
        else
            menu.exec(QCursor::pos());
        return;
    }
    CViewBean view;
    CServiceManager* svc = Svc();
    // Reading first lets the sequence branch check the view's kind and pass the whole view on.
    if (const int rc = svc ? svc->ViewGetElement(id, view) : kSvcMissing) {
        ShowSvcError(rc);
        return;
    }
    if (lBtnId == kBtnPlay) {
        // Play takes the same path as a double click, so PlayView reads the view once more and
        // marks it.
        OnDoubleClicked(index);
    } else if (lBtnId == kBtnSequence && view.nKind == 0) {
        int interval = 0;
        // Cancelling the interval question leaves the current view as it was.
        if (!AskInterval(interval))
            return;
        emit seq_display_default_view(view, interval);
        setCurView(view);
    }
}

void ViewPanel::OnMouseOverTreeButton(int nBtnId)
{
    QString tip;
    switch (nBtnId) {
    case kBtnMenu: tip = tr("Menu"); break;
    case kBtnPlay: tip = tr("Play"); break;
    case kBtnAddView: tip = tr("Add View"); break;
    case kBtnSequence: tip = tr("Sequence Display"); break;
    default: return;
    }
    QToolTip::showText(QCursor::pos(), tip);
}

void ViewPanel::on_treeView_clicked(const QModelIndex&)
{
    const TreeItem* item = m_pModel->GetCurItem();
    // A click on the Default View group is not reported; one on the Custom View group is.
    if (item && TreeModel::IdOf(item->bean.id) != kDefaultGroupId)
        emit selview_changed();
}

TreeItem* ViewPanel::EditableCurrent()
{
    TreeItem* item = m_pModel->GetCurItem();
    if (!item) {
        ShowNotice(MSG_KIND_ERROR, tr("Please select one item."));
        return nullptr;
    }
    TreeItem* parentItem = item->GetParent();
    // A group node hangs directly under the root. It gives null without a message, unlike the two
    // cases that tell the user.
    if (!parentItem || m_pModel->IsRoot(parentItem))
        return nullptr;
    // The parent group decides whether the node is a default view, so no query to the service is
    // needed.
    if (TreeModel::IdOf(parentItem->bean.id) == kDefaultGroupId) {
        ShowNotice(MSG_KIND_ERROR, tr("Cannot edit or delete a default view."));
        return nullptr;
    }
    return item;
}

void ViewPanel::on_btnAdd_clicked()
{
    // The null view opens the editor for adding. The tree is not rebuilt here: it follows the
    // service's change event.
    ViewConfigDlg dialog(nullptr, this);
    dialog.Run();
}

void ViewPanel::on_btnEdit_clicked()
{
    TreeItem* item = EditableCurrent();
    if (!item)
        return;
    CViewBean view;
    CServiceManager* svc = Svc();
    // The editor starts from the service's present data, as the node holds only part of the view.
    // It copies the view it is given.
    const int rc = svc ? svc->ViewGetElement(TreeModel::IdOf(item->bean.id), view) : kSvcMissing;
    if (rc != SVC_OK) {
        ShowSvcError(rc);
        return;
    }
    ViewConfigDlg dialog(&view, this);
    dialog.Run();
}

void ViewPanel::on_btnDel_clicked()
{
    OnDelete();
}

void ViewPanel::OnDelete()
{
    TreeItem* item = EditableCurrent();
    if (!item)
        return;
    // Taken before the question: the message box runs its own event loop, in which a delayed
    // refresh can rebuild the tree under the item pointer.
    const qint64 id = TreeModel::IdOf(item->bean.id);
    if (MyMessagBox::ShowMessage(MSGBOX_YES_NO, tr("Are you sure you want to delete it?"), QString(), QString()) != 1)
        return;
    std::list<CBatchTaskResult> batch{CBatchTaskResult(id, 0)};
    CServiceManager* svc = Svc();
    int rc = svc ? svc->ViewDelElements(batch) : kSvcMissing;
    // Success is reported on two levels. The batch call can succeed while its single entry failed,
    // so the entry's own result decides.
    if (rc == SVC_OK)
        rc = batch.front().nResult;
    if (rc != SVC_OK) {
        ShowSvcError(rc);
        return;
    }
    // Sent only after the service has deleted the view, so receivers can drop it without asking
    // again.
    emit delete_view(id);
}

// Changes the name only, through a small dialog; on_btnEdit_clicked opens the full editor instead.
void ViewPanel::OnEdit()
{
    TreeItem* item = m_pModel->GetCurItem();
    if (!item || item->bean.nodeType != TREE_NODE_VIEW_SCENE)
        return;
    GroupInfo dialog(this);
    dialog.setWindowTitle(tr("Edit View Name"));
    dialog.SetName(item->bean.name);
    if (dialog.exec() != QDialog::Accepted)
        return;
    CViewBean view;
    CServiceManager* svc = Svc();
    // Read after the dialog closes, so the modify call writes back the service's latest contents
    // with just the name replaced.
    if (const int rc = svc ? svc->ViewGetElement(TreeModel::IdOf(item->bean.id), view) : kSvcMissing) {
        // The name typed is not lost without a word.
        ShowSvcError(rc);
        return;
    }
    // toStdString gives UTF-8, which is what RefreshTree expects when it shows the name.
    view.strName = dialog.GetName().toStdString();
    const int rc = svc->ViewModifyElement(view);
    if (rc != SVC_OK)
        ShowSvcError(rc);
    else
        ShowNotice(MSG_KIND_INFO, tr("View modified successfully."));
}
