/*
 * Fills two checkable lists from one set of sub-type ids, divided by id range, and keeps the
 * ticked ids of each. A tick reaches OnCheckChange, which either stores the model's new ticks or
 * puts the stored ones back when both lists together exceed the limit. The two stored lists are
 * therefore the last accepted choice, and GetSelectedText reads them rather than the models. The
 * constructor creates the models and delegates, fills the models and then connects the signals;
 * the destructor detaches the views before deleting what they use.
 */
#include "alarmrecord_subtype.h"
#include "core/notice.h"
#include "core/childsignals.h"

#include "widgets/pop_info.h"
#include "core/style_sheet.h"
#include "core/svc.h"
#include "core/txt_rc.h"
#include "framework/pinyin_manager.h"
#include "framework/searchedit.h"
#include "framework/treemodel.h"
#include "framework/treeviewex.h"
#include "widgets/custombtn.h"

#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace {

// One of the two side-by-side lists: header, keyword field and list.
QFrame* SubTypeColumn(QWidget* parent, const QString& strHeader, SearchEdit*& pSearch, TreeViewEx*& pTree,
                      const char* szSearch, const char* szTree)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(QStringLiteral("TableViewframe"));
    frame->setMinimumSize(300, 477);
    auto* column = new QVBoxLayout(frame);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* header = new QPushButton(strHeader, frame);
    header->setObjectName(QStringLiteral("PanelCtrl"));
    column->addWidget(header);
    auto* inner = new QVBoxLayout;
    inner->setContentsMargins(10, 10, 10, 10);
    inner->setSpacing(6);
    // The references set the caller's member pointers, so the constructor can use the search
    // fields and trees only after both columns are made.
    pSearch = new SearchEdit(frame);
    pSearch->setObjectName(QLatin1String(szSearch));
    pSearch->SetInGroup(true);
    inner->addWidget(pSearch);
    pTree = new TreeViewEx(frame);
    pTree->setObjectName(QLatin1String(szTree));
    pTree->setMinimumWidth(220);
    pTree->setFrameShape(QFrame::NoFrame);
    // The loaders add every node without a parent, so the list is flat and has no branches to
    // expand.
    pTree->setRootIsDecorated(false);
    inner->addWidget(pTree, 1);
    column->addLayout(inner, 1);
    return frame;
}

} // namespace

AlarmSubType::AlarmSubType(QWidget* parent) : DialogEx(parent)
{
    setObjectName(QStringLiteral("AlarmSubType"));
    resize(725, 636);
    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(10);
    outer->setContentsMargins(20, 40, 20, 0);
    auto* lists = new QHBoxLayout;
    lists->setSpacing(20);
    lists->addWidget(SubTypeColumn(this, tr("Alarm Control Panel"), m_pPanelSearch, m_pPanelTree, "oPanelSearchEdit",
                                   "oAlarmPanelTree"));
    lists->addWidget(SubTypeColumn(this, tr("Door Access Control"), m_pDoorSearch, m_pDoorTree, "oDoorSearchEdit",
                                   "oAlarmDoorTree"));
    outer->addLayout(lists, 1);
    auto* note = new QLabel(this);
    note->setObjectName(QStringLiteral("TipText"));
    outer->addWidget(note);

    auto* bottom = new QFrame(this);
    bottom->setObjectName(QStringLiteral("frameBottom"));
    auto* buttons = new QHBoxLayout(bottom);
    buttons->setContentsMargins(0, 0, 0, 11);
    buttons->addStretch();
    auto* ok = new CustomMainBtn(bottom);
    ok->setObjectName(QStringLiteral("btnOK"));
    ok->setText(tr("OK"));
    auto* reset = new CustomComBtn(bottom);
    reset->setObjectName(QStringLiteral("btnReset"));
    reset->setText(tr("Reset"));
    buttons->addWidget(ok);
    buttons->addWidget(reset);
    outer->addWidget(bottom);
    TxtRc::SetDefaultBtn(ok);
    setWindowTitle(tr("Alarm Sub Type"));

    m_pPanelModel = new TreeModel(m_pPanelTree, true, nullptr);
    m_pPanelTree->setModel(m_pPanelModel);
    m_pPanelDelegate = new TreeItemDelegate(false, false, this);
    m_pPanelTree->setItemDelegate(m_pPanelDelegate);
    m_pDoorModel = new TreeModel(m_pDoorTree, true, nullptr);
    m_pDoorTree->setModel(m_pDoorModel);
    m_pDoorDelegate = new TreeItemDelegate(false, false, this);
    m_pDoorTree->setItemDelegate(m_pDoorDelegate);
    // Sets the initial background. It uses both delegates, so it must come after they are created.
    slotSwitchStyle();

    // Each list is filled between BeginRefresh and EndRefresh, and before check_changed is
    // connected, so loading does not reach the selection handlers.
    m_pPanelModel->BeginRefresh(false);
    LoadPanelTypes();
    m_pPanelModel->EndRefresh(true, false);
    m_pDoorModel->BeginRefresh(false);
    LoadDoorTypes();
    m_pDoorModel->EndRefresh(true, false);

    note->setText(tr("Note: Up to %1 alarm sub types are allowed.").arg(kMaxSelected));

    connect(ok, &QPushButton::clicked, this, &AlarmSubType::on_btnOK_clicked);
    connect(reset, &QPushButton::clicked, this, &AlarmSubType::OnBtnResetClicked);
    connect(m_pPanelModel, &TreeModel::check_changed, this, &AlarmSubType::OnAlarmPanelCheckChange);
    connect(m_pDoorModel, &TreeModel::check_changed, this, &AlarmSubType::OnAlarmDoorCheckChange);
    connect(m_pPanelSearch, &SearchEdit::input_changed, this, &AlarmSubType::on_FilterAlarm);
    connect(m_pDoorSearch, &SearchEdit::input_changed, this, &AlarmSubType::on_FilterDoor);
    connect(m_pPanelTree, &TreeViewEx::sig_switch_style, this, &AlarmSubType::slotSwitchStyle);
}

// Both ends are included: 100400 and 100999 are door ids, 100399 and 101000 are not. Both loaders
// use this one test, so an id lands in exactly one list.
bool AlarmSubType::IsDoorSubType(long long lId)
{
    return lId >= 100400 && lId <= 100999;
}

AlarmSubType::~AlarmSubType()
{
    // A view owns neither its model nor its delegate. Both are detached first so that no tree
    // refers to an object deleted below.
    for (TreeViewEx* tree : {m_pPanelTree, m_pDoorTree}) {
        tree->setModel(nullptr);
        tree->setItemDelegate(nullptr);
    }
    delete m_pPanelModel;
    delete m_pDoorModel;
    // The delegates are also children of this dialog. Deleting a child removes it from its parent,
    // so it is not deleted a second time.
    delete m_pPanelDelegate;
    delete m_pDoorDelegate;
    // Before the base takes the children down: what they emit then
    // must not reach this part.
    ChildSignals::Cut(this);
}

// Recolours both lists, although only the panel tree's sig_switch_style is connected to it.
void AlarmSubType::slotSwitchStyle()
{
    const QString colour = StyleSheet::GetInstance()->GetStyle(STYLE_PANEL_BACKGROUND);
    m_pPanelDelegate->SetBackgroundColor(m_pPanelTree, colour);
    m_pDoorDelegate->SetBackgroundColor(m_pDoorTree, colour);
}

void AlarmSubType::LoadPanelTypes()
{
    std::list<long long> ids;
    CServiceManager* svc = Svc();
    // A missing service is reported through its own code, kSvcMissing. The loop below still runs
    // over whatever ids were received.
    if (const int rc = svc ? svc->AlarmGetSubTypeList(ids) : kSvcMissing)
        ShowSvcError(rc);
    for (long long id : ids)
        if (!IsDoorSubType(id))
            AddSubTypeNode(m_pPanelModel, id, nullptr);
}

// Asks the service for the ids itself instead of sharing the panel's result, so a lasting failure
// is reported once for each list.
void AlarmSubType::LoadDoorTypes()
{
    std::list<long long> ids;
    CServiceManager* svc = Svc();
    if (const int rc = svc ? svc->AlarmGetSubTypeList(ids) : kSvcMissing)
        ShowSvcError(rc);
    for (long long id : ids)
        if (IsDoorSubType(id))
            AddSubTypeNode(m_pDoorModel, id, nullptr);
}

// Returns null when there is no service or the name cannot be read. Both loaders ignore the
// result, so such a sub-type is left out of its list without a message.
TreeItem* AlarmSubType::AddSubTypeNode(TreeModel* pModel, long long lId, TreeItem* pParent)
{
    CServiceManager* svc = Svc();
    std::string name;
    if (!svc || svc->AlarmGetSubTypeName(lId, name) != 0)
        return nullptr;
    TreeItem node(nullptr);
    node.bean.id = QVariant(int(lId));
    node.bean.name = QString::fromUtf8(name.c_str());
    // Must match the node type OnCheckChange passes when it reads and restores the ticks.
    node.bean.nodeType = TREE_NODE_ALARM_TYPE;
    // The pinyin list is derived from the name, so the name has to be set first.
    PinyinManager::GetInstance()->GetPinyinList(node.bean.name, node.bean.pinyin);
    return pModel->AddItem(node, pParent);
}

// Accepts or undoes a change in one list, counting the other list's stored ids as well. With 10
// panel ids and 5 door ids, one more tick makes 16 and is stored; the next makes 17, so a notice
// is shown and the previous ticks return.
void AlarmSubType::OnCheckChange(TreeModel* pModel, QList<qint64>& listOwn, const QList<qint64>& listOther)
{
    QList<qint64> checked;
    pModel->GetCheckedIdList(checked, TREE_NODE_ALARM_TYPE, true, false);
    if (checked.size() + listOther.size() <= kMaxSelected) {
        listOwn = checked;
        return;
    }
    ShowNotice(MSG_KIND_INFO, tr("The number of selected alarm sub types reached the upper limit."));
    // The stored list has not been touched yet and still holds the last accepted ticks. Should
    // restoring them emit check_changed again, they are within the limit and are simply stored
    // once more.
    pModel->SetCheckedIdList(listOwn, TREE_NODE_ALARM_TYPE);
}

void AlarmSubType::OnAlarmPanelCheckChange()
{
    OnCheckChange(m_pPanelModel, m_panelSelected, m_doorSelected);
}

void AlarmSubType::OnAlarmDoorCheckChange()
{
    // The list to overwrite comes first, the one only counted second; the panel handler passes
    // them the other way round.
    OnCheckChange(m_pDoorModel, m_doorSelected, m_panelSelected);
}

void AlarmSubType::on_FilterAlarm(QString str)
{
    m_pPanelModel->SetFilterText(str);
}

void AlarmSubType::on_FilterDoor(QString str)
{
    m_pDoorModel->SetFilterText(str);
}

void AlarmSubType::GetSelectedText(QString& strText) const
{
    QStringList ids;
    // Panel ids come before door ids: panel 7 and door 100400 give "7,100400". No comma is put
    // between earlier text and the first id.
    for (qint64 id : m_panelSelected + m_doorSelected)
        ids << QString::number(id);
    // Nothing chosen leaves the text as it was: the search passes it empty.
    if (!ids.isEmpty())
        strText += ids.join(QLatin1Char(','));
}

void AlarmSubType::ClearSelection()
{
    // The models are cleared before the stored lists, so the lists end up empty whatever the check
    // handlers store in between.
    m_pDoorModel->ClearChecked();
    m_pPanelModel->ClearChecked();
    m_doorSelected.clear();
    m_panelSelected.clear();
}

void AlarmSubType::OnBtnResetClicked()
{
    // Unticks everything but leaves the dialog open.
    ClearSelection();
}

void AlarmSubType::on_btnOK_clicked()
{
    accept();
}

void AlarmSubType::on_btnCancel_clicked()
{
    // Does not bring back an earlier choice, since OnCheckChange has already stored each accepted
    // tick.
    reject();
}
