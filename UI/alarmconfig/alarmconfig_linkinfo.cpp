/*
 * Edits which actions one alarm type of one camera or device triggers. Selecting an element sets
 * m_lCurId and builds the tree of its alarm types; a click on a type sets m_nCurType and m_strKey,
 * and LoadLinkCfg then reads the linkage into m_stored, fills the table and decides which controls
 * are enabled. CheckModified compares the table with m_stored and offers to save. Saving goes to
 * whatever those members name at that moment, so CheckModified has to run before a new selection
 * changes them.
 */
#include "alarmconfig_linkinfo.h"
#include "ChannelRights.h"

#include "alarmcfg_dialogs.h"
#include "alarmconfig_logic.h"
#include "alarminput.h"

#include "alarms/alarmrecordform.h"
#include "widgets/pop_info.h"
#include "core/notice.h"
#include "core/style_sheet.h"
#include "core/svc.h"
#include "core/txt_rc.h"
#include "framework/mymessagbox.h"
#include "framework/pageparts.h"
#include "framework/pagetabs.h"
#include "framework/treemodel.h"
#include "framework/treeviewex.h"
#include "sysconfig/sysconfigdlg.h"
#include "widgets/custombtn.h"
#include "framework/customtablewdt.h"

#include "SvcEvents.h"

#include <QtGui/QIcon>
#include <QtWidgets/QAction>
#include <QtWidgets/QActionGroup>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QVBoxLayout>

#include <functional>
#include <memory>

using namespace AlarmCfgLogic;

namespace {

const TREE_NODE_TYPE_E kGroupNode = TREE_NODE_ORG;
const TREE_NODE_TYPE_E kInputGroupNode = TREE_NODE_GROUP;
const TREE_NODE_TYPE_E kTypeLeaf = TREE_NODE_ALARM_TYPE;
// Ids of the group nodes. They sit in the same bean.id field that holds the alarm type in a leaf,
// and the numbers may coincide, so nodeType has to be tested before an id is read as a type.
enum
{
    kGroupOnline = 0,
    kGroupVca = 1,
    kGroupEvent = 2,
    kGroupDevice = 3,
    kGroupInputStart = 4,
    kGroupInputEnd = 5
};
const int kSystemConfigPermission = USER_PERM_SYSTEM_CONFIG;

QString LinkTypeName(int nType)
{
    return AlarmRecordForm::GetAlarmTypeName(1, nType, -1);
}

// A null pParent puts the node at the top level. nTag is the input number of an alarm input leaf;
// -1 marks a node that has none.
TreeItem* AddLinkTypeNode(TreeModel* pModel, TreeItem* pParent, int nNodeType, int nId, const QString& strName, int nTag = -1)
{
    TreeItem node(nullptr);
    node.bean.id = QVariant(nId);
    node.bean.name = strName;
    node.bean.nodeType = static_cast<TREE_NODE_TYPE_E>(nNodeType);
    TreeItem* added = pModel->AddItem(node, pParent);
    added->bean.tag = nTag; // the model copies the record without it
    return added;
}

CustomIconBtn* MakeLinkIconBtn(QWidget* pParent, const char* szName, const QString& strText, int nNormal, int nActive, int nDisabled)
{
    auto* b = new CustomIconBtn(pParent);
    b->setObjectName(QLatin1String(szName));
    b->setText(strText);
    b->SetIconIds(nNormal, nActive, nDisabled);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

} // namespace

AlarmConfigLinkCfg::AlarmConfigLinkCfg(QWidget* parent) : QWidget(parent)
{
    // The static runs the registration once, however many editors are made.
    static const int s_eventType = qRegisterMetaType<CEventBean*>("CEventBean*");
    Q_UNUSED(s_eventType);
    BuildForm();
    m_pTypeFrame->hide();
    m_pModel = new TreeModel(m_pTree, false, nullptr);
    m_pTree->setModel(m_pModel);
    m_pDelegate = new TreeItemDelegate(true, false, this);
    m_pDelegate->SetBackgroundColor(m_pTree, StyleSheet::GetInstance()->GetStyle(STYLE_LINK_TREE_BACKGROUND));
    m_pTree->setItemDelegate(m_pDelegate);
    m_pActions = new QActionGroup(this);
    // The type travels in the action's data. OnActionTriggered and GetTypeAction read it from
    // there, so the translated text can change freely.
    for (int i = 0; i < ALARM_CAPABILITY_COUNT; ++i) {
        QAction* action = m_pActions->addAction(LinkTypeName(ALARM_CAPABILITY_SET[i]));
        action->setData(ALARM_CAPABILITY_SET[i]);
    }
    m_pWallButtons = new QButtonGroup(this);
    // Not exclusive, so several wall buttons can be checked at the same time.
    m_pWallButtons->setExclusive(false);
    BuildTable();
    m_pTabs->setTabEnabled(0, false);
    m_pTabs->setEnabled(false);
    m_pRightFrame->setEnabled(false);
    m_pActionFrame->setEnabled(false);
    LoadLinkCfg();

    // Connected after the form is built and first loaded, so the tab changes made on the way do
    // not reach showTabByIndex.
    connect(m_pTree, &TreeViewEx::click_left_button, this, &AlarmConfigLinkCfg::slotClickAlarmTypeTree);
    connect(m_pActions, &QActionGroup::triggered, this, &AlarmConfigLinkCfg::OnActionTriggered);
    connect(m_pInput, &AlarmInput::showInputNumberSig, this, &AlarmConfigLinkCfg::showInputNumberSlot);
    connect(m_pWallButtons, QOverload<QAbstractButton*>::of(&QButtonGroup::buttonClicked), this,
            &AlarmConfigLinkCfg::onAlarmJNWallClicked);
    connect(this, &AlarmConfigLinkCfg::eventType, this, &AlarmConfigLinkCfg::showByEventType);
    connect(m_pTabs, &QTabWidget::currentChanged, this, &AlarmConfigLinkCfg::showTabByIndex);
    ServiceEvents::Connect(this, {EVENT_GROUP_DEVICE, EVENT_GROUP_UI}, &AlarmConfigLinkCfg::onEventReport);
}

AlarmConfigLinkCfg::~AlarmConfigLinkCfg()
{
    // The tree is a child widget and outlives this body, so it is parted from model and delegate
    // before they are deleted. The delegate also has this widget as parent; deleting it here takes
    // it off the child list, so it is not deleted twice.
    m_pTree->setModel(nullptr);
    m_pTree->setItemDelegate(nullptr);
    delete m_pModel;
    delete m_pDelegate;
}

void AlarmConfigLinkCfg::BuildForm()
{
    setObjectName(QStringLiteral("AlarmConfigLinkCfg"));
    auto* outerLayout = new QVBoxLayout(this);
    outerLayout->setContentsMargins(0, 0, 0, 0);
    outerLayout->setSpacing(0);
    m_pOuter = new QFrame(this);
    m_pOuter->setObjectName(QStringLiteral("AlarmConfigLeftBorder"));
    auto* row = new QHBoxLayout(m_pOuter);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    outerLayout->addWidget(m_pOuter, 1);

    m_pTypeFrame = new QFrame(m_pOuter);
    m_pTypeFrame->setObjectName(QStringLiteral("AlarmConfigRightBorder"));
    auto* typeColumn = new QVBoxLayout(m_pTypeFrame);
    typeColumn->setContentsMargins(0, 0, 0, 0);
    typeColumn->setSpacing(0);
    auto* typeTitle = new QPushButton(tr("Alarm Type"), m_pTypeFrame);
    typeTitle->setObjectName(QStringLiteral("PanelCtrl"));
    typeColumn->addWidget(typeTitle);
    m_pTree = new TreeViewEx(m_pTypeFrame);
    m_pTree->setObjectName(QStringLiteral("AlarmTypeTree"));
    m_pTree->setMinimumWidth(220);
    m_pTree->setFrameShape(QFrame::NoFrame);
    typeColumn->addWidget(m_pTree, 1);
    row->addWidget(m_pTypeFrame);

    m_pRightFrame = new QFrame(m_pOuter);
    m_pRightFrame->setObjectName(QStringLiteral("AlarmConfigPanelBKG"));
    auto* rightColumn = new QVBoxLayout(m_pRightFrame);
    rightColumn->setContentsMargins(0, 0, 0, 0);
    m_pTabs = new QTabWidget(m_pRightFrame);
    m_pTabs->setObjectName(QStringLiteral("oAlarmTabWgt"));
    rightColumn->addWidget(m_pTabs);
    row->addWidget(m_pRightFrame, 1);

    // Tab 0: the alarm's parameters (its inputs' settings, or the device's
    // own configuration).
    // Each tab's content is made where it stays (the tabs' stack, the
    // scroll area's viewport): a widget moved is styled over again.
    QWidget* tabPages = PageTabs::TabParent(m_pTabs);
    m_pScroll = new QScrollArea(tabPages);
    m_pScroll->setWidgetResizable(true);
    m_pScroll->setFrameShape(QFrame::NoFrame);
    auto* paramArea = new QWidget(m_pScroll->viewport());
    paramArea->setObjectName(QStringLiteral("oAlarmParaWidget"));
    auto* paramColumn = new QVBoxLayout(paramArea);
    paramColumn->setObjectName(QStringLiteral("oAlarmParaLayout"));
    paramColumn->setContentsMargins(20, 20, 20, 20);
    // The input settings and the configuration button below share this column. showByEventType
    // decides which of the two is seen, and the input settings start hidden.
    m_pInput = new AlarmInput(paramArea);
    m_pInput->hide();
    paramColumn->addWidget(m_pInput);
    m_pConfigWidget = new QWidget(paramArea);
    m_pConfigWidget->setObjectName(QStringLiteral("oConfigurationWidget"));
    auto* configRow = new QHBoxLayout(m_pConfigWidget);
    configRow->setContentsMargins(0, 0, 0, 0);
    m_pParaBtn = MakeLinkIconBtn(m_pConfigWidget, "oAlarmParaBtn", tr("Configuration"), 403, 404, 405);
    m_pParaBtn->setMinimumSize(100, 20);
    configRow->addWidget(m_pParaBtn);
    configRow->addStretch();
    paramColumn->addWidget(m_pConfigWidget);
    paramColumn->addStretch();
    m_pScroll->setWidget(paramArea);
    m_pTabs->addTab(m_pScroll, tr("Alarm Parameters"));

    // Tab 1: the actions.
    m_pActionFrame = PageParts::Hidden(new QFrame(tabPages));
    m_pActionFrame->setObjectName(QStringLiteral("oActionFrame"));
    auto* actionColumn = new QVBoxLayout(m_pActionFrame);
    actionColumn->setContentsMargins(0, 0, 0, 0);
    actionColumn->setSpacing(0);
    auto* toolBar = new QFrame(m_pActionFrame);
    toolBar->setObjectName(QStringLiteral("AlarmConfigToolPanelBKG"));
    toolBar->setMinimumHeight(40);
    auto* tools = new QHBoxLayout(toolBar);
    tools->setContentsMargins(10, 0, 10, 0);
    m_pAddBtn = MakeLinkIconBtn(toolBar, "oAddBtn", tr("Add"), 12, 13, 14);
    m_pDeleteBtn = MakeLinkIconBtn(toolBar, "oDeleteBtn", tr("Delete"), 18, 19, 20);
    m_pSendMail = new QCheckBox(tr("Send Email"), toolBar);
    m_pSendMail->setObjectName(QStringLiteral("checkSendMail"));
    m_pMailBtn = MakeLinkIconBtn(toolBar, "btnMail", tr("Email Parameters"), 27, 27, 28);
    tools->addWidget(m_pAddBtn);
    tools->addWidget(m_pDeleteBtn);
    tools->addSpacing(20);
    tools->addWidget(m_pSendMail);
    tools->addWidget(m_pMailBtn);
    tools->addStretch();
    actionColumn->addWidget(toolBar);
    m_pTable = new CustomTableWdt(m_pActionFrame);
    m_pTable->setObjectName(QStringLiteral("tableWidget"));
    actionColumn->addWidget(m_pTable, 1);
    m_pTabs->addTab(m_pActionFrame, tr("Trigger Actions"));

    auto* buttonBar = new QFrame(this);
    buttonBar->setObjectName(QStringLiteral("AlarmConfigOptPanelBKG"));
    auto* buttons = new QHBoxLayout(buttonBar);
    buttons->setContentsMargins(10, 8, 10, 8);
    m_pSave = new CustomMainBtn(buttonBar);
    m_pSave->setObjectName(QStringLiteral("oSaveBtn"));
    m_pSave->setText(tr("Save"));
    m_pSave->setFixedHeight(30);
    // One picture in both skins: nothing to redo at a theme switch.
    m_pCopyBtn = new QPushButton(QIcon(QStringLiteral(":/pic/plan/copy.png")), tr("Copy To"), buttonBar);
    m_pCopyBtn->setObjectName(QStringLiteral("btnCopy"));
    m_pCopyBtn->setFixedHeight(30);
    m_pCopyBtn->setCursor(Qt::PointingHandCursor);
    buttons->addWidget(m_pSave);
    buttons->addWidget(m_pCopyBtn);
    buttons->addStretch();
    outerLayout->addWidget(buttonBar);

    // Slots are found by object name: oSaveBtn leads to on_oSaveBtn_clicked, btnCopy to
    // on_btnCopy_clicked. The buttons must exist and carry these names by now, and a changed name
    // loses its slot at run time without a compile error. Connections already made survive the
    // renaming below.
    QMetaObject::connectSlotsByName(this);
    // The names the style sheets know, once the slots are connected.
    m_pSave->setObjectName(QStringLiteral("btnPublic"));
    m_pCopyBtn->setObjectName(QStringLiteral("IconToolBtn"));
}

void AlarmConfigLinkCfg::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    activateWindow();
    // Done at every show rather than once: the page holds two of these editors in one window, and
    // the one coming to the front makes its own Save the default button.
    TxtRc::SetDefaultBtn(m_pSave);
}

QPushButton* AlarmConfigLinkCfg::CopyButton() const { return m_pCopyBtn; }
QPushButton* AlarmConfigLinkCfg::AddButton() const { return m_pAddBtn; }
QPushButton* AlarmConfigLinkCfg::DeleteButton() const { return m_pDeleteBtn; }
QPushButton* AlarmConfigLinkCfg::MailButton() const { return m_pMailBtn; }

// ---- Selection

void AlarmConfigLinkCfg::ResetSelection()
{
    // -1 means no element, which sends LoadLinkCfg into its first branch: nothing stored, actions
    // disabled. The camera id goes too, because the rights are looked up by it in camera mode.
    // Unsaved edits are not asked about.
    m_lCurId = -1;
    m_lCurCamera = -1;
    m_pTypeFrame->hide();
    LoadLinkCfg();
}

// The callers have set m_lCurId to -1 before this, so the LoadLinkCfg at the end clears the
// linkage and refills the table from nothing.
void AlarmConfigLinkCfg::HideElement(bool bCameraMode)
{
    if (bCameraMode) {
        m_pTree->setEnabled(false);
        m_pTabs->setCurrentIndex(1);
        m_pTabs->setEnabled(false);
        m_pRightFrame->setEnabled(false);
        m_pActionFrame->setEnabled(false);
    } else {
        SetEditEnabled(false);
    }
    m_pTypeFrame->hide();
    LoadLinkCfg();
}

void AlarmConfigLinkCfg::OnSelCamera(CHN_ID lChnId)
{
    // Has to come first: a Yes stores the table under the element and type still held in the
    // members, which are replaced further down.
    CheckModified();
    m_pTabs->setEnabled(true);
    m_pTabs->setTabEnabled(0, true);
    // m_nCurType is still the type of the previous selection here, as it is reset below. isHidden
    // reports the widget's own hidden state, so the answer does not depend on which tab is in
    // front.
    if (m_pConfigWidget->isHidden() && m_nCurType != ALARM_TYPE_ALARM_INPUT_START && m_nCurType != ALARM_TYPE_MOTION_START) {
        m_pTabs->setCurrentIndex(1);
        m_pTabs->setTabEnabled(0, false);
    } else {
        m_pTabs->setCurrentIndex(0);
    }
    m_lCurCamera = lChnId;
    m_lCurId = lChnId;
    m_bDeviceMode = false;
    // No type is chosen yet, so LoadLinkCfg keeps the actions disabled until a leaf of the new
    // tree is clicked.
    m_nCurType = kNoType;
    if (lChnId == -1) {
        HideElement(true);
        showByEventType(kNoType);
        return;
    }
    CServiceManager* svc = Svc();
    CDeviceBean dev;
    // A camera that is off line or cannot be read is treated as no element. With m_lCurId at -1,
    // later status events for it do not reload this editor either.
    if (!svc || svc->DevGetElement(lChnId, dev) != 0 || !SvcStatusIsOnline(dev.nStatus)) {
        m_lCurId = -1;
        HideElement(true);
        return;
    }
    m_pTypeFrame->show();
    m_pTree->setEnabled(true);
    // The right side stays locked although the tree is open; slotClickAlarmTypeTree unlocks it
    // once a type is chosen.
    m_pTabs->setEnabled(false);
    m_pRightFrame->setEnabled(false);
    m_pActionFrame->setEnabled(false);
    m_bVideoLoss = CameraReportsVideoLoss(dev.nDevSubType);
    BuildCameraTree(lChnId, m_bVideoLoss);
    LoadLinkCfg();
    showByEventType(m_nCurType);
}

void AlarmConfigLinkCfg::OnSelDevice(DEV_ID lDevId)
{
    // As for a camera, the question comes while the members still name the old element.
    CheckModified();
    m_pTabs->setEnabled(true);
    m_pTabs->setTabEnabled(0, true);
    if (m_pConfigWidget->isHidden()) {
        m_pTabs->setCurrentIndex(1);
        m_pTabs->setTabEnabled(0, false);
    } else {
        m_pTabs->setCurrentIndex(0);
    }
    m_lCurId = lDevId;
    m_bDeviceMode = true;
    m_nCurType = kNoType;
    if (lDevId == -1) {
        HideElement(false);
        return;
    }
    CServiceManager* svc = Svc();
    CDeviceBean dev;
    if (!svc || svc->DevGetElement(lDevId, dev) != 0 || !SvcStatusIsOnline(dev.nStatus)) {
        m_lCurId = -1;
        HideElement(false);
        return;
    }
    SetEditEnabled(true);
    m_pTypeFrame->show();
    if (dev.nDevSubType == -1) {
        LoadLinkCfg();
        return;
    }
    // An unknown kind of device leaves a tree with the bare "Device" group. Dropping the id keeps
    // LoadLinkCfg from reading anything for it.
    if (!BuildDeviceTree(lDevId, dev.nDevSubType)) {
        m_lCurId = -1;
        m_pTree->setEnabled(true);
    }
    LoadLinkCfg();
}

void AlarmConfigLinkCfg::AddInputGroups(void* pParent, const std::list<CResourceBean>& listInput)
{
    auto* parent = static_cast<TreeItem*>(pParent);
    // Each input appears twice, once under start and once under end. Inputs 1 and 2 give two
    // leaves in either group: the leaves of a group share the alarm type as id and differ by tag,
    // 1 or 2.
    const int groups[][2] = {{kGroupInputStart, ALARM_TYPE_ALARM_INPUT_START}, {kGroupInputEnd, ALARM_TYPE_ALARM_INPUT_END}};
    for (const auto& g : groups) {
        TreeItem* group = AddLinkTypeNode(m_pModel, parent, kInputGroupNode, g[0], LinkTypeName(g[1]));
        // Each input carries its number: its linkage is stored under it.
        for (const CResourceBean& input : listInput)
            AddLinkTypeNode(m_pModel, group, kTypeLeaf, g[1], QString::fromUtf8(input.strName.c_str()), static_cast<int>(input.lId));
    }
}

void AlarmConfigLinkCfg::BuildCameraTree(long long lId, bool bVideoLoss)
{
    std::list<CResourceBean> inputs;
    CServiceManager* svc = Svc();
    // A failed read and an empty list have the same effect: the tree is built without the input
    // groups and no message is shown.
    const bool withInputs = svc && svc->DevGetSwitchInList(lId, inputs) == 0 && !inputs.empty();
    m_pModel->BeginRefresh(false);
    TreeItem* online = AddLinkTypeNode(m_pModel, nullptr, kGroupNode, kGroupOnline, tr("Online/Offline"));
    for (int type : CameraOnlineTypes())
        AddLinkTypeNode(m_pModel, online, kTypeLeaf, type, LinkTypeName(type));
    TreeItem* vca = AddLinkTypeNode(m_pModel, nullptr, kGroupNode, kGroupVca, tr("VCA"));
    for (int type : CameraVcaTypes())
        AddLinkTypeNode(m_pModel, vca, kTypeLeaf, type, LinkTypeName(type));
    TreeItem* event = AddLinkTypeNode(m_pModel, nullptr, kGroupNode, kGroupEvent, tr("Event"));
    if (withInputs)
        AddInputGroups(event, inputs);
    for (int type : CameraEventTypes(bVideoLoss))
        AddLinkTypeNode(m_pModel, event, kTypeLeaf, type, LinkTypeName(type));
    m_pModel->EndRefresh(true, false);
}

bool AlarmConfigLinkCfg::BuildDeviceTree(long long lId, int nDevType)
{
    // DeviceTypes fills the flags: known says whether the tree can be built, inputs whether the
    // device's alarm inputs are to be read, fromDevice whether it must also be asked for its own
    // types.
    bool known = false, inputs = false, fromDevice = false;
    QList<int> types = DeviceTypes(nDevType, known, inputs, fromDevice);
    CServiceManager* svc = Svc();
    if (fromDevice && svc) {
        QList<tagAlarmType> reported;
        // Reported types are added to those already in the list. After an error the tree is still
        // built from the ones at hand.
        const int rc = svc->HVDevGetExpAlarmCapability(lId, reported);
        if (rc != SVC_OK)
            ShowSvcError(rc);
        for (tagAlarmType t : qAsConst(reported))
            types << static_cast<int>(t);
    }
    m_pModel->BeginRefresh(false);
    TreeItem* device = AddLinkTypeNode(m_pModel, nullptr, kGroupNode, kGroupDevice, tr("Device"));
    if (!known) {
        // The refresh was begun above, so it has to be ended on this early way out as well.
        m_pModel->EndRefresh(true, false);
        return false;
    }
    std::list<CResourceBean> list;
    if (inputs && svc && svc->DevGetSwitchInList(lId, list) == 0 && !list.empty())
        AddInputGroups(device, list);
    for (int type : qAsConst(types))
        AddLinkTypeNode(m_pModel, device, kTypeLeaf, type, LinkTypeName(type));
    m_pModel->EndRefresh(true, false);
    return true;
}

void AlarmConfigLinkCfg::slotClickAlarmTypeTree(long, QModelIndex&)
{
    // The clicked index is not used; the model's current item counts. That is why ClickType sets
    // the current index before it calls this slot.
    TreeItem* item = m_pModel->GetCurItem();
    if (!item)
        return;
    // A click on a group locks the right side but leaves m_nCurType alone, so the type loaded
    // before stays the current one.
    if (item->bean.nodeType != kTypeLeaf) {
        m_nNodeType = -1;
        m_pRightFrame->setEnabled(false);
        return;
    }
    m_pTabs->setEnabled(true);
    m_pRightFrame->setEnabled(true);
    m_pActionFrame->setEnabled(true);
    m_nNodeType = item->bean.id.toInt();
    if (item->GetParent() && !m_pModel->IsRoot(item->GetParent())) {
        // An input is named by its number: renaming it keeps its linkage.
        m_strNodeText = IsInputType(m_nNodeType) ? QString::number(item->bean.tag) : item->bean.name;
        SelectAlarmType(m_nNodeType);
    }
}

bool AlarmConfigLinkCfg::ClickType(int nType, int nInputNo)
{
    // Searches depth first and takes the first match. Without an input number (below 0) any leaf
    // of the type will do; with number 2 the leaf's tag must be 2 as well. If nothing matches, the
    // selection stays as it was.
    std::function<TreeItem*(TreeItem*)> find = [&](TreeItem* parent) -> TreeItem* {
        for (TreeItem* child : qAsConst(parent->children)) {
            if (child->bean.nodeType == kTypeLeaf && child->bean.id.toInt() == nType && (nInputNo < 0 || child->bean.tag == nInputNo))
                return child;
            if (TreeItem* found = find(child))
                return found;
        }
        return nullptr;
    };
    TreeItem* leaf = find(m_pModel->Root());
    if (!leaf)
        return false;
    QModelIndex index = m_pModel->IndexOf(leaf);
    m_pTree->setCurrentIndex(index);
    slotClickAlarmTypeTree(0, index);
    return true;
}

// The type is chosen but its element could not be read: what the table
// still shows belongs to the type before, and Save must not store it
// under this one.
void AlarmConfigLinkCfg::ShowElementFailure(int nCode)
{
    if (nCode == SVC_ERR_OBJECT_NOT_FOUND)
        ShowNotice(MSG_KIND_ERROR, tr("The device does not exist."));
    else
        ShowSvcError(nCode);
    // m_stored is emptied before the table is filled, so the two agree and the next CheckModified
    // has no leftover actions to ask about.
    m_stored.Clear();
    FillActionTable();
    SetActionEnabled(false);
}

void AlarmConfigLinkCfg::SelectAlarmType(int nType)
{
    // The click has already changed m_strNodeText, while m_strKey and m_nCurType still name what
    // is loaded. With input 1 edited and input 2 clicked, m_strNodeText is "2" and m_strKey is
    // "1", so a Yes stores under input 1. Moving the lines below above this one would store it
    // under input 2.
    CheckModified();
    m_strKey = m_strNodeText;
    m_nCurType = nType;
    CDeviceBean dev;
    CServiceManager* svc = Svc();
    if (const int rc = svc ? svc->DevGetElement(m_lCurId, dev) : kSvcMissing) {
        ShowElementFailure(rc);
        return;
    }
    // For a wall controller the parameter tab is closed and the actions come to the front; other
    // devices open on their parameters.
    if (dev.nDevSubType == DEV_SUB_TYPE_WALL_CONTROLLER || dev.nDevSubType == DEV_SUB_TYPE_WALL_CONTROLLER_2) {
        m_pConfigWidget->hide();
        m_pTabs->setTabEnabled(0, false);
        m_pTabs->setCurrentIndex(1);
    } else {
        m_pConfigWidget->show();
        m_pTabs->setTabEnabled(0, true);
        m_pTabs->setCurrentIndex(0);
    }
    // Set before the emit, which runs showByEventType within this thread. showInputNumberSlot
    // takes it back if the input panel reports an empty list, and LoadLinkCfg then locks or opens
    // the form by it.
    m_bEditable = true;
    emit eventType(nType);
    LoadLinkCfg();
}

void AlarmConfigLinkCfg::OnActionTriggered(QAction* pAction)
{
    // A null action counts as no type, for which LoadLinkCfg loads nothing.
    const int type = pAction ? pAction->data().toInt() : kNoType;
    CheckModified();
    m_nCurType = type;
    CDeviceBean dev;
    CServiceManager* svc = Svc();
    if (const int rc = svc ? svc->DevGetElement(m_lCurId, dev) : kSvcMissing) {
        ShowElementFailure(rc);
        return;
    }
    const bool wall = dev.nDevSubType == DEV_SUB_TYPE_WALL_CONTROLLER || dev.nDevSubType == DEV_SUB_TYPE_WALL_CONTROLLER_2;
    m_pConfigWidget->setVisible(!wall);
    m_pTabs->setTabEnabled(0, !wall);
    m_pTabs->setCurrentIndex(wall ? 1 : 0);
    m_bEditable = true;
    emit eventType(type);
    LoadLinkCfg();
}

QAction* AlarmConfigLinkCfg::GetTypeAction(int nType) const
{
    for (QAction* action : m_pActions->actions())
        if (action->data().toInt() == nType)
            return action;
    // Null for a type that is not in ALARM_CAPABILITY_SET, so callers have to test the result.
    return nullptr;
}

void AlarmConfigLinkCfg::showByEventType(int nType)
{
    // Hidden for a start, so a type that is not an alarm input does not show the panel of the one
    // before.
    HideAlarmInput();
    if (nType == ALARM_TYPE_MOTION_START) {
        m_pConfigWidget->show();
    } else if (IsInputType(nType)) {
        // The panel is shown if its settings could be read. Otherwise the configuration button
        // takes its place, so the tab is not left empty.
        if (m_pInput->LoadConfig(m_lCurId) != 0) {
            m_pConfigWidget->show();
        } else {
            m_pConfigWidget->hide();
            m_pInput->show();
        }
    }
}

void AlarmConfigLinkCfg::HideAlarmInput()
{
    m_pInput->hide();
}

void AlarmConfigLinkCfg::showInputNumberSlot(std::list<CResourceBean> oList)
{
    if (oList.empty())
        m_bEditable = false;
}

void AlarmConfigLinkCfg::showTabByIndex(int nIndex)
{
    // Ends after one round: switching to tab 1 raises currentChanged again, and with index 1 this
    // test fails.
    if (nIndex == 0 && !m_pTabs->isTabEnabled(0))
        m_pTabs->setCurrentIndex(1);
}

// ---- Loading and saving

int AlarmConfigLinkCfg::LinkId(int nType, long long& lLinkId) const
{
    // The linkage id depends on the device record as well as on the type, so the record is read
    // anew. LoadLinkCfg uses the same LinkIdOf, which makes loading and saving address the same
    // linkage. On an error lLinkId is left untouched and the code must be checked first.
    CServiceManager* svc = Svc();
    CDeviceBean dev;
    const int rc = svc ? svc->DevGetElement(m_lCurId, dev) : kSvcMissing;
    if (rc == 0)
        lLinkId = AlarmCfgLogic::LinkIdOf(nType, m_lCurId, dev);
    return rc;
}

std::string AlarmConfigLinkCfg::KeyUtf8() const
{
    // m_strKey holds the type's display name for ordinary types, and that must not reach the
    // service. Input number 3 gives the key "3"; other types give an empty key.
    return IsInputType(m_nCurType) ? m_strKey.toStdString() : std::string();
}

void AlarmConfigLinkCfg::SetActionEnabled(bool bOn)
{
    for (QWidget* w : std::initializer_list<QWidget*>{m_pSave, m_pCopyBtn, m_pAddBtn, m_pParaBtn, m_pDeleteBtn, m_pTable, m_pSendMail,
                                                      m_pMailBtn, m_pActionFrame})
        w->setEnabled(bOn);
    m_pTabs->setTabEnabled(1, bOn);
    // Switching off moves to tab 1 before tab 0 is closed, so the closed tab is not the current
    // one. Switching on does not reopen tab 0; that is left to the methods that select an element
    // or a type.
    if (!bOn) {
        m_pTabs->setCurrentIndex(1);
        m_pTabs->setTabEnabled(0, false);
    }
}

void AlarmConfigLinkCfg::SetEditEnabled(bool bOn)
{
    m_pTabs->setEnabled(bOn);
    m_pSave->setEnabled(bOn);
    m_pRightFrame->setEnabled(bOn);
    m_pActionFrame->setEnabled(bOn);
}

void AlarmConfigLinkCfg::LoadLinkCfg(SvcFor eFor)
{
    // Cleared before anything is read, so the branches that give up early leave an empty linkage
    // and not the one of the previous type.
    m_stored.Clear();
    CServiceManager* svc = Svc();
    CDeviceBean dev;
    int devRc = SVC_OK;
    if (m_lCurId == -1 || m_nCurType == kNoType || !svc) {
        SetActionEnabled(false);
    } else if ((devRc = svc->DevGetElement(m_lCurId, dev)) != 0 || !SvcStatusIsOnline(dev.nStatus)) {
        // Off line says nothing; a device not read says why.
        SvcFailed(devRc, eFor);
        SetActionEnabled(false);
    } else if (const int rc = svc->AlarmGetLink(AlarmCfgLogic::LinkIdOf(m_nCurType, m_lCurId, dev), m_nCurType, KeyUtf8(), m_stored)) {
        SvcFailed(rc, eFor);
        // The failed call had m_stored as its target, so it is cleared again in case something was
        // written to it.
        m_stored.Clear();
        SetActionEnabled(false);
    } else {
        SetActionEnabled(true);
        // After SetActionEnabled(true), which would open Save and the action frame again if it
        // came later.
        m_pTabs->setEnabled(m_bEditable);
        m_pSave->setEnabled(m_bEditable);
        m_pRightFrame->setEnabled(m_bEditable);
        m_pActionFrame->setEnabled(m_bEditable);
    }
    // Reached from all four branches, so the table matches m_stored after a failure too. From here
    // on controls are only switched off, which is why the permission and rights checks come last.
    FillActionTable();
    if (!svc || svc->SessionQueryUserPermission(kSystemConfigPermission) != 1)
        m_pMailBtn->setEnabled(false);
    CChannelBean rights;
    // Rights not read are no rights: nothing may be saved.
    const int rightsRc = svc ? svc->GetChnInfo(m_bDeviceMode ? m_lCurId : m_lCurCamera, rights) : kSvcMissing;
    // A rights error is reported when an element is chosen and the device was read. Otherwise the
    // cause has been told above already, or nothing is selected.
    if (svc && devRc == SVC_OK && m_lCurId != -1)
        SvcFailed(rightsRc, eFor);
    // Devices and cameras have different right bits. The configuration button is not in the list
    // below and keeps the state set above, since it opens the device's own settings and not the
    // linkage.
    if ((rights.nRights & (m_bDeviceMode ? CHN_RIGHT_DEVICE_ALARM_CONFIG : CHN_RIGHT_CAMERA_ALARM_CONFIG)) == 0)
        for (QWidget* w : std::initializer_list<QWidget*>{m_pSendMail, m_pMailBtn, m_pSave, m_pCopyBtn, m_pAddBtn, m_pDeleteBtn, m_pTable})
            w->setEnabled(false);
}

void AlarmConfigLinkCfg::CheckModified()
{
    CAlarmLinkActCfg edited;
    // A table that cannot be collected counts as unchanged: no question and no message. Changes in
    // the alarm input panel are not part of this comparison.
    if (!CollectActions(edited, false) || edited == m_stored)
        return;
    const int answer = MyMessagBox::ShowMessage(MSGBOX_YES_NO, tr("Settings of the current alarm-triggered action have changed. Save the settings?"),
                                                QString(), QString());
    // The false silences complaints about the table's content; an error from the service is still
    // shown. On No the table goes back to m_stored, so the same edits are not asked about again.
    if (answer == 1)
        SaveLinkCfg(false);
    else
        FillActionTable();
}

bool AlarmConfigLinkCfg::SaveLinkCfg(bool bShowErrors)
{
    CAlarmLinkActCfg edited;
    if (!CollectActions(edited, bShowErrors))
        return false;
    CServiceManager* svc = Svc();
    long long linkId = -1;
    // The write is tried only if the linkage id could be worked out; either failure ends below
    // with one message.
    int rc = svc ? LinkId(m_nCurType, linkId) : kSvcMissing;
    if (rc == 0)
        rc = svc->AlarmSetLink(linkId, m_nCurType, KeyUtf8(), edited);
    if (rc != 0) {
        ShowSvcError(rc);
        return false;
    }
    // Taken over once the service has accepted it, so CheckModified finds no difference
    // afterwards. After a failure m_stored keeps the old state and the edits still count as
    // unsaved.
    m_stored = edited;
    int inputRc = 0;
    // isVisibleTo asks whether the panel would show if the scroll area did. It stays true while
    // "Trigger Actions" is in front, where isVisible would be false and the input settings would
    // be left out.
    if (IsInputType(m_nCurType) && m_pInput->isVisibleTo(m_pScroll))
        inputRc = m_pInput->SaveConfig(m_lCurId);
    // The linkage is stored either way; a refused input setting is said.
    if (inputRc != 0)
        ShowSvcError(inputRc);
    else
        ShowNotice(MSG_KIND_INFO, tr("Configuration succeeded"));
    return true;
}

void AlarmConfigLinkCfg::SaveAlarmInput()
{
    // The same test as in SaveLinkCfg, but here the input settings are saved without the linkage,
    // and success is silent.
    if (!IsInputType(m_nCurType) || !m_pInput->isVisibleTo(m_pScroll))
        return;
    if (const int rc = m_pInput->SaveConfig(m_lCurId))
        ShowSvcError(rc);
}

void AlarmConfigLinkCfg::on_oSaveBtn_clicked()
{
    SaveLinkCfg(true);
}

void AlarmConfigLinkCfg::on_btnCopy_clicked()
{
    std::unique_ptr<CopyAlarmCfgDlg> dlg(new CopyAlarmCfgDlg(this));
    dlg->SetMode(m_bDeviceMode);
    if (dlg->exec() != QDialog::Accepted)
        return;
    QList<long long> targets;
    dlg->GetTargetIds(targets);
    // The targets are copied out by now, so the dialog can go before the steps below show messages
    // of their own.
    dlg.reset();
    CAlarmLinkActCfg edited;
    // What the table shows is copied, saved or not. m_stored is left alone, so unsaved edits
    // remain unsaved for the current element even after a successful copy.
    if (!CollectActions(edited, true))
        return;
    CServiceManager* svc = Svc();
    if (!svc)
        return;
    std::list<long long> ids(targets.begin(), targets.end());
    // The current type and, for an alarm input, its number are sent along for all the targets
    // together; one code answers for the whole list.
    if (const int rc = svc->CopyAlarmCfg(ids, m_nCurType, KeyUtf8(), edited))
        ShowSvcError(rc);
    else
        ShowNotice(MSG_KIND_INFO, tr("Configuration succeeded"));
}

void AlarmConfigLinkCfg::on_oAlarmParaBtn_clicked()
{
    CServiceManager* svc = Svc();
    if (const int rc = svc ? svc->DevGotoRemoteConfig(m_lCurId, 0) : kSvcMissing)
        ShowSvcError(rc);
}

void AlarmConfigLinkCfg::on_btnMail_clicked()
{
    SysConfigDlg dlg(8, this);
    dlg.exec();
}

void AlarmConfigLinkCfg::changeBySwitchId()
{
    // Asked before the reload, because LoadLinkCfg refills the table and the edits would be gone.
    CheckModified();
    LoadLinkCfg();
}

void AlarmConfigLinkCfg::onAlarmConfigLinkCfgMove()
{
    // The question is settled before the signal goes out, so its receivers find the edits either
    // saved or dropped.
    CheckModified();
    emit alarmConfigLinkCfgMove();
}


void AlarmConfigLinkCfg::onEventReport(const SvcEvent& ev)
{
    switch (ev.Type()) {
    case SVC_EVENT_DEVICE_STATUS:
    case SVC_EVENT_DEVICE_CONFIG_CHANGED:
        // Events of other elements are ignored. The test against -1 keeps an event that itself
        // carries -1 from matching when nothing is selected. SvcFor::Client is passed on to
        // SvcFailed, setting this reload apart from one the user asked for.
        if (ev.Param1() == m_lCurId && m_lCurId != -1)
            LoadLinkCfg(SvcFor::Client);
        break;
    // The delegate was given its colour as a value in the constructor, so a theme switch has to
    // hand it the new one.
    case SVC_EVENT_THEME_SWITCHED: m_pDelegate->SetBackgroundColor(m_pTree, StyleSheet::GetInstance()->GetStyle(STYLE_LINK_TREE_BACKGROUND)); break;
    default: break;
    }
}
