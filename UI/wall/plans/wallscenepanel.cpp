/*
 * Shows a wall's stored scenes as a filtered tree and turns clicks into signals, most of which
 * carry a scene id. A new wall, a list event for the same wall, a style switch and a click on a
 * start button all end in RefreshScenes, which reads the scenes again and rebuilds the rows. The
 * wall id and the filter text are kept across a rebuild, so handlers take the id from a row and do
 * not store the row itself.
 */
#include "wall/plans/wallscenepanel.h"
#include "core/notice.h"
#include "core/childsignals.h"

#include "widgets/pop_info.h"
#include "core/style_sheet.h"
#include "core/svc.h"
#include "framework/mymessagbox.h"
#include "framework/pinyin_manager.h"
#include "framework/searchedit.h"
#include "framework/treemodel.h"
#include "framework/treeviewex.h"
#include "widgets/custombtn.h"

#include "SvcEvents.h"

#include <QtGui/QCursor>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QToolTip>
#include <QtWidgets/QVBoxLayout>

#include <memory>

namespace {

// Id of the start button in each row; RefreshScenes gives it to the button, and the click and
// hover handlers compare against it.
const long kScenePlayButton = 0;

} // namespace

WallScenePanel::WallScenePanel(QWidget* parent) : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("WallScenePanel"));
    resize(349, 335);
    auto* outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("LivePanelFrame"));
    auto* frameLayout = new QHBoxLayout(frame);
    frameLayout->setSpacing(0);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    m_pButtons = new QWidget(frame);
    m_pButtons->setObjectName(QStringLiteral("oButtons"));
    auto* row = new QHBoxLayout(m_pButtons);
    row->setSpacing(20);
    row->setContentsMargins(20, 5, 20, 5);
    row->addStretch();
    auto button = [this, row](const char* name, const QString& tip, int normal) {
        auto* b = new CustomTranPicBtn(m_pButtons);
        b->setObjectName(QLatin1String(name));
        b->setToolTip(tip);
        // Each button takes three consecutive icon ids from its first one: Add uses 12 to 14, Edit
        // 15 to 17 and Delete 18 to 20. A new button needs a free run of three.
        b->SetIconIds(normal, normal + 1, normal + 2);
        // Disabled until SetWall brings a wall.
        b->setEnabled(false);
        row->addWidget(b);
        return b;
    };
    m_pAdd = button("btnAdd", tr("Add"), 12);
    m_pEdit = button("btnEdit", tr("Edit"), 15);
    m_pDel = button("btnDel", tr("Delete"), 18);
    frameLayout->addWidget(m_pButtons);
    outer->addWidget(frame);

    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("framePanel"));
    auto* panelLayout = new QVBoxLayout(panel);
    panelLayout->setSpacing(5);
    // The bottom margin stays at the layout's own default; the other three are fixed.
    panelLayout->setContentsMargins(7, 6, 7, panelLayout->contentsMargins().bottom());
    m_pSearch = new SearchEdit(panel);
    m_pSearch->setObjectName(QStringLiteral("oSearchEdit"));
    m_pSearch->SetInGroup(true);
    panelLayout->addWidget(m_pSearch);
    m_pTree = new TreeViewEx(panel);
    m_pTree->setObjectName(QStringLiteral("treeView"));
    m_pTree->setFrameShape(QFrame::NoFrame);
    m_pTree->setTabKeyNavigation(false);
    m_pTree->setDropIndicatorShown(false);
    m_pTree->setRootIsDecorated(true);
    panelLayout->addWidget(m_pTree, 1);
    outer->addWidget(panel, 1);

    m_pModel = new TreeModel(m_pTree, false, nullptr);
    m_pTree->setModel(m_pModel);
    m_pTree->setItemDelegate(new TreeItemDelegate(false, false, m_pTree));
    m_pTree->SetDragEnable(true, true, false);

    connect(m_pTree, &TreeViewEx::click_left_button, this, &WallScenePanel::On_pushTreeItemButton);
    connect(m_pTree, &TreeViewEx::mouse_over_button, this, &WallScenePanel::OnMouseOverTreeButton);
    connect(m_pTree, &TreeViewEx::sig_switch_style, this, &WallScenePanel::slotSwitchStyle);
    connect(m_pSearch, &SearchEdit::input_changed, this, &WallScenePanel::OnFilter);
    // The slots have names that connectSlotsByName would match to these buttons. They are
    // connected by hand, so calling it here too would run each handler twice per click.
    connect(m_pAdd, &QPushButton::clicked, this, &WallScenePanel::on_btnAdd_clicked);
    connect(m_pEdit, &QPushButton::clicked, this, &WallScenePanel::on_btnEdit_clicked);
    connect(m_pDel, &QPushButton::clicked, this, &WallScenePanel::on_btnDel_clicked);
    ServiceEvents::Connect(this, {EVENT_GROUP_VIDEO_WALL}, &WallScenePanel::OnEventReport);
}

WallScenePanel::~WallScenePanel()
{
    // The view lets go of the model before the model is deleted, so it is not left working on a
    // dead one while the children are taken down.
    m_pTree->setModel(nullptr);
    delete m_pModel;
    // Before the base takes the children down: what they emit then
    // must not reach this part.
    ChildSignals::Cut(this);
}

void WallScenePanel::SetWall(COMMON_ID lWallId)
{
    m_lWallId = lWallId;
    // The buttons depend on the wall alone, not on the selection, which is why the edit and delete
    // handlers check for a selected row themselves.
    for (CustomTranPicBtn* b : {m_pAdd, m_pEdit, m_pDel})
        b->setEnabled(lWallId != -1);
    RefreshScenes();
}

void WallScenePanel::SetButtonsVisible(bool bVisible)
{
    m_pButtons->setVisible(bVisible);
}

// A list that cannot be read is said, not shown as a wall without scenes.
void WallScenePanel::RefreshScenes()
{
    // The refresh also runs with no wall set: the list is then empty and the rows of the former
    // wall disappear.
    m_pModel->BeginRefresh(false);
    // Cleared before the call, so that after a failure no scenes of the previous wall or state
    // remain in it.
    m_listScene.clear();
    CServiceManager* svc = Svc();
    if (m_lWallId != -1) {
        const int rc = svc ? svc->VideoWallGetSceneList(m_lWallId, m_listScene) : kSvcMissing;
        if (rc != 0)
            ShowSvcError(rc);
    }
    const StyleSheet* style = StyleSheet::GetInstance();
    for (const CVideoWallSceneInfo& scene : m_listScene) {
        TreeItem record(nullptr);
        const QString name = QString::fromUtf8(scene.strName.c_str());
        record.bean.id = QVariant(qlonglong(scene.lId));
        // A numbered scene shows its number first: number 3 with the name "Lobby" becomes "3
        // Lobby", while number 0 shows "Lobby" alone.
        record.bean.name = scene.nSceneNo != 0 ? QStringLiteral("%1 %2").arg(scene.nSceneNo).arg(name) : name;
        record.bean.nodeType = TREE_NODE_VIEW_SCENE;
        // Built from the name as displayed, so it includes the scene number.
        PinyinManager::GetInstance()->GetPinyinList(record.bean.name, record.bean.pinyin);
        // Pictures are fetched from the style while the rows are built, so a style switch needs a
        // full refresh to show.
        record.icon = style->GetStyle(scene.nPlaying != 0 ? STYLE_PIC_SCENE_PLAN_PLAYING : STYLE_PIC_SCENE_PLAN_PAUSED);
        record.buttons << TreeButton{int(kScenePlayButton), style->GetStyle(STYLE_PIC_PLAY)};
        record.hoverPictures << style->GetStyle(STYLE_PIC_PLAY_HOVER);
        m_pModel->AddItem(record, nullptr);
    }
    m_pModel->EndRefresh(true, false);
    // The keyword is applied again to the new rows; otherwise a reload caused by an event would
    // drop the filter while the search box still shows its text.
    if (!m_strFilter.isEmpty())
        m_pModel->SetFilterText(m_strFilter);
}

void WallScenePanel::OnEventReport(const SvcEvent& ev)
{
    // Scene list changes of other walls are ignored. The wall id is compared at delivery, so an
    // event for a wall left in the meantime does nothing.
    if (ev.Type() != SVC_EVENT_WALL_SCENE_LIST_CHANGED || ev.Param1() != m_lWallId)
        return;
    RefreshScenes();
}

void WallScenePanel::On_pushTreeItemButton(long lBtnId, QModelIndex& index)
{
    const TreeItem* item = m_pModel->ItemOf(index);
    if (lBtnId != kScenePlayButton || !item)
        return;
    // The signal goes out before the reload: a directly connected handler has returned by then,
    // and the playing mark is read after it. The item must not be used after RefreshScenes, which
    // rebuilds the rows.
    emit switch_scene(TreeModel::IdOf(item->bean.id));
    RefreshScenes();
}

void WallScenePanel::OnMouseOverTreeButton(int nBtnId)
{
    if (nBtnId == kScenePlayButton)
        QToolTip::showText(QCursor::pos(), tr("Start"));
}

// The count includes the rows the filter hides.
void WallScenePanel::on_btnAdd_clicked()
{
    emit add_scene(m_pModel->rowCount());
}

void WallScenePanel::on_btnEdit_clicked()
{
    const TreeItem* item = m_pTree->GetCurItem();
    if (!item) {
        ShowNotice(MSG_KIND_INFO, tr("Please select a scene."));
        return;
    }
    emit edit_scene(TreeModel::IdOf(item->bean.id));
}

void WallScenePanel::on_btnDel_clicked()
{
    const TreeItem* item = m_pTree->GetCurItem();
    if (!item) {
        ShowNotice(MSG_KIND_INFO, tr("Please select a scene."));
        return;
    }
    // The id is copied before the question is asked, so the answer applies to the scene selected
    // at the click even if the list is reloaded while the box is open.
    const COMMON_ID id = TreeModel::IdOf(item->bean.id);
    if (MyMessagBox::ShowMessage(MSGBOX_YES_NO, tr("Are you sure you want to delete it?"), QString(), QString()) == 1)
        emit del_scene(id);
}

void WallScenePanel::OnFilter(QString strKeyword)
{
    // Remembered because RefreshScenes has to apply it to every new set of rows.
    m_strFilter = strKeyword;
    m_pModel->SetFilterText(strKeyword);
}

void WallScenePanel::slotSwitchStyle()
{
    RefreshScenes();
}
