/*
 * Lets the user tick alarm types while the tree shows one main type at a time. m_working gathers
 * the ticks across main types, and m_confirmed holds what OK or SelectAllTypes settled. A change
 * of the combo box runs slotChangeAlarmType, which folds the visible ticks into m_working, reads
 * the new types, rebuilds the tree and ticks it again from m_working. OK takes the same path
 * before copying m_working to m_confirmed; Cancel leaves both alone, so RestoreSelection is what
 * drops unconfirmed ticks.
 */
#include "alarmconfig_subtype.h"
#include "core/childsignals.h"

#include "alarmrecordform.h"

#include "core/style_sheet.h"
#include "core/svc.h"
#include "core/txt_rc.h"
#include "framework/pinyin_manager.h"
#include "framework/searchedit.h"
#include "framework/treemodel.h"
#include "framework/treeviewex.h"
#include "widgets/custombasecombobox.h"
#include "widgets/custombtn.h"

#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListView>
#include <QtWidgets/QVBoxLayout>

namespace {

// An alarm type may have the same id; the row's TREE_NODE_NONE type keeps it out of the checked
// ids, which are asked for by TREE_NODE_ALARM_TYPE.
const int kSelectAllId = 1;

// Appends to listOut without clearing it, which lets ALARM_MAIN_ALL join three groups. A failure
// is shown to the user, and with no service ids stays empty and nothing is added.
void ReadGroup(int nGroup, QList<AlarmTypeItem>& listOut)
{
    std::list<long long> ids;
    CServiceManager* svc = Svc();
    const int rc = svc ? svc->GetAlarmType(static_cast<tagAlarmGroupType>(nGroup), ids) : kSvcMissing;
    if (rc != SVC_OK)
        ShowSvcError(rc);
    for (long long id : ids) {
        AlarmTypeItem item;
        item.id = static_cast<int>(id);
        item.name = AlarmRecordForm::GetAlarmTypeName(0, item.id, -1);
        listOut << item;
    }
}

} // namespace

AlarmConfigSubType::AlarmConfigSubType(bool bPanelGroup, QWidget* parent, bool bWriteService)
    : DialogEx(parent), m_bPanelGroup(bPanelGroup), m_bWriteService(bWriteService)
{
    setObjectName(QStringLiteral("AlarmConfigSubType"));
    resize(538, 390);
    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(10);
    outer->setContentsMargins(0, 40, 0, 11);

    auto* top = new QFrame(this);
    top->setObjectName(QStringLiteral("frame"));
    auto* topLayout = new QHBoxLayout(top);
    topLayout->setContentsMargins(20, 0, 20, 0);
    topLayout->setSpacing(19);
    auto* label = new QLabel(tr("Alarm Main Type"), top);
    label->setObjectName(QStringLiteral("label_mainType"));
    topLayout->addWidget(label);
    m_pMainType = new CustomBaseComboBox(top);
    m_pMainType->setObjectName(QStringLiteral("cbx_alarmMainType"));
    m_pMainType->setFixedWidth(220);
    m_pMainType->setView(new QListView(m_pMainType));
    topLayout->addWidget(m_pMainType);
    topLayout->addStretch();
    outer->addWidget(top);

    auto* middle = new QVBoxLayout;
    middle->setContentsMargins(20, 0, 20, 0);
    middle->setSpacing(6);
    m_pSearch = new SearchEdit(this);
    m_pSearch->setObjectName(QStringLiteral("oSearchEdit"));
    middle->addWidget(m_pSearch);
    m_pTree = new TreeViewEx(this);
    m_pTree->setObjectName(QStringLiteral("oAlarmTypeTree"));
    m_pTree->setMinimumWidth(220);
    m_pTree->setFrameShape(QFrame::NoFrame);
    middle->addWidget(m_pTree, 1);
    outer->addLayout(middle, 1);

    auto* line = new QFrame(this);
    line->setObjectName(QStringLiteral("line"));
    line->setFrameShape(QFrame::HLine);
    outer->addWidget(line);
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(20, 0, 20, 0);
    buttons->addStretch();
    auto* ok = new CustomMainBtn(this);
    ok->setObjectName(QStringLiteral("btnOK"));
    ok->setText(tr("OK"));
    auto* cancel = new CustomComBtn(this);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    cancel->setText(tr("Cancel"));
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    outer->addLayout(buttons);
    // Matches slots to children by object name, so btnOK and btnCancel must be named before this
    // call; on_btnOK_clicked and on_btnCancel_clicked have no other connection.
    QMetaObject::connectSlotsByName(this);

    TxtRc::SetDefaultBtn(ok);
    m_pModel = new TreeModel(m_pTree, true, nullptr);
    m_pTree->setModel(m_pModel);
    m_pDelegate = new TreeItemDelegate(true, false, this);
    m_pDelegate->SetBackgroundColor(true, StyleSheet::GetInstance()->GetStyle(STYLE_PANEL_BACKGROUND));
    m_pTree->setItemDelegate(m_pDelegate);
    m_pTree->setObjectName(QStringLiteral("AlarmConfigSubType"));
    line->setObjectName(QStringLiteral("Line"));
    m_pTree->setRootIsDecorated(false);
    m_pSearch->SetInGroup(true);
    connect(m_pSearch, &SearchEdit::input_changed, this, &AlarmConfigSubType::on_FilterAlarm);
    connect(m_pTree, &TreeViewEx::sig_switch_style, this, &AlarmConfigSubType::slotSwitchStyle);

    m_pMainType->addItem(tr("All"), ALARM_MAIN_ALL);
    m_pMainType->addItem(tr("Device"), ALARM_MAIN_DEVICE);
    m_pMainType->addItem(tr("VCA"), ALARM_MAIN_VCA);
    m_pMainType->addItem(tr("Event"), ALARM_MAIN_EVENT);
    m_nShownMainType = ALARM_MAIN_ALL;
    m_nConfirmedMainType = ALARM_MAIN_ALL;
    m_pMainType->setCurrentIndex(0);
    // Connected after the entries are added, because the first addItem on an empty combo box
    // already changes the current index. The first fill is the direct slotChangeAlarmType call
    // below.
    connect(m_pMainType, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &AlarmConfigSubType::slotChangeAlarmType);
    setWindowTitle(tr("Alarm Type"));
    slotChangeAlarmType(0);
    QList<AlarmTypeItem> all;
    GetSubTypeList(ALARM_MAIN_ALL, all);
    // Counted once here; the detector types that OfferDetectorType can add are not part of it.
    m_nAllTypeCount = all.size();
}

AlarmConfigSubType::~AlarmConfigSubType()
{
    // The view lets go of the model and delegate before they are deleted. The model has no parent,
    // so it must be deleted here; deleting the delegate removes it from the dialog's children, so
    // it is not deleted twice.
    m_pTree->setModel(nullptr);
    m_pTree->setItemDelegate(nullptr);
    delete m_pModel;
    delete m_pDelegate;
    // Before the base takes the children down: what they emit then
    // must not reach this part.
    ChildSignals::Cut(this);
}

// Appends to listOut; an unknown main type adds nothing. ALARM_MAIN_ALL covers only the device,
// VCA and event groups.
void AlarmConfigSubType::GetSubTypeList(int nMainType, QList<AlarmTypeItem>& listOut)
{
    switch (nMainType) {
    case ALARM_MAIN_DEVICE: ReadGroup(ALARM_GROUP_DEVICE, listOut); break;
    case ALARM_MAIN_VIDEO_CHANNEL: ReadGroup(ALARM_GROUP_VIDEO_CHANNEL, listOut); break;
    case ALARM_MAIN_VCA: ReadGroup(ALARM_GROUP_VCA, listOut); break;
    case ALARM_MAIN_ALARM_INPUT: ReadGroup(ALARM_GROUP_ALARM_INPUT, listOut); break;
    case ALARM_MAIN_EVENT: ReadGroup(ALARM_GROUP_EVENT, listOut); break;
    case ALARM_MAIN_DETECTOR: ReadGroup(ALARM_GROUP_EXTERNAL, listOut); break;
    case ALARM_MAIN_ALL:
        for (int group : {ALARM_GROUP_DEVICE, ALARM_GROUP_VCA, ALARM_GROUP_EVENT})
            ReadGroup(group, listOut);
        break;
    default: break;
    }
}

void AlarmConfigSubType::OfferDetectorType()
{
    if (m_pMainType->findData(ALARM_MAIN_DETECTOR) < 0)
        m_pMainType->addItem(tr("Detector/Access Control"), ALARM_MAIN_DETECTOR);
}

int AlarmConfigSubType::ComboMainType() const
{
    return m_pMainType->currentData().toInt();
}

// Merges the tree's ticks into m_working for the main type still in the tree, leaving other ids
// alone. With m_working 1, 2, 7 and a tree of 7 and 8 where only 8 is ticked, the result is 1, 2,
// 8.
void AlarmConfigSubType::SaveCheckState()
{
    QList<AlarmTypeItem> shown;
    GetSubTypeList(m_nShownMainType, shown);
    // The combo box has already moved on when a switch gets here, so the old tree's main type
    // comes from m_nShownMainType, which is replaced only after it was used.
    m_nShownMainType = ComboMainType();
    QList<qint64> checked;
    m_pModel->GetCheckedIdList(checked, TREE_NODE_ALARM_TYPE, true, false);
    for (const AlarmTypeItem& item : shown) {
        if (checked.contains(item.id)) {
            if (!m_working.contains(item.id))
                m_working.append(item.id);
        } else {
            m_working.removeOne(item.id);
        }
    }
}

void AlarmConfigSubType::RebuildTree()
{
    m_pModel->BeginRefresh(false);
    if (!m_listShown.isEmpty()) {
        TreeItem top(nullptr);
        top.bean.id = QVariant(int(kSelectAllId));
        top.bean.name = tr("Select All");
        top.bean.nodeType = TREE_NODE_NONE;
        PinyinManager::GetInstance()->GetPinyinList(top.bean.name, top.bean.pinyin);
        TreeItem* parent = m_pModel->AddItem(top, nullptr);
        for (const AlarmTypeItem& type : qAsConst(m_listShown)) {
            TreeItem node(nullptr);
            node.bean.id = QVariant(int(type.id));
            node.bean.name = type.name;
            node.bean.nodeType = TREE_NODE_ALARM_TYPE;
            PinyinManager::GetInstance()->GetPinyinList(type.name, node.bean.pinyin);
            m_pModel->AddItem(node, parent);
        }
    }
    m_pModel->EndRefresh(true, false);
}

void AlarmConfigSubType::slotChangeAlarmType(int nIndex)
{
    Q_UNUSED(nIndex);
    // Must come first: RebuildTree replaces the rows whose ticks are saved here.
    SaveCheckState();
    m_listShown.clear();
    GetSubTypeList(ComboMainType(), m_listShown);
    RebuildTree();
    // Ids of types outside the current main type have no row here and simply stay in m_working.
    m_pModel->SetCheckedIdList(m_working, TREE_NODE_ALARM_TYPE);
}

void AlarmConfigSubType::on_btnOK_clicked()
{
    if (m_bWriteService) {
        CServiceManager* svc = Svc();
        std::list<long long> panel, door;
        // Both groups are written together: the one not edited here is
        // read first, and a read that fails writes nothing over it.
        int rc = svc ? svc->GetAlarmType(ALARM_GROUP_ALARM_PANEL, panel) : kSvcMissing;
        if (rc == SVC_OK)
            rc = svc->GetAlarmType(ALARM_GROUP_DOOR_ACCESS, door);
        QList<qint64> checked;
        m_pModel->GetCheckedIdList(checked, TREE_NODE_ALARM_TYPE, true, false);
        // A reference, so assign edits the very list handed to InitAlarmSubType; the other one
        // goes back as it was read.
        std::list<long long>& target = m_bPanelGroup ? panel : door;
        target.assign(checked.begin(), checked.end());
        if (rc == SVC_OK)
            rc = svc->InitAlarmSubType(panel, door);
        if (rc != SVC_OK) {
            ShowSvcError(rc);
            return;
        }
    }
    m_nConfirmedMainType = ComboMainType();
    // Run for its SaveCheckState: ticks made since the last switch reach m_working only here, and
    // must do so before the copy to m_confirmed.
    slotChangeAlarmType(m_pMainType->currentIndex());
    m_confirmed = m_working;
    accept();
}

void AlarmConfigSubType::on_btnCancel_clicked()
{
    reject();
}

void AlarmConfigSubType::on_FilterAlarm(QString strKeyword)
{
    m_pModel->SetFilterText(strKeyword);
}

void AlarmConfigSubType::slotSwitchStyle()
{
    m_pDelegate->SetBackgroundColor(true, StyleSheet::GetInstance()->GetStyle(STYLE_PANEL_BACKGROUND));
}

void AlarmConfigSubType::RestoreSelection(int nMainType)
{
    const int index = m_pMainType->findData(nMainType);
    if (index >= 0)
        m_pMainType->setCurrentIndex(index);
    // setCurrentIndex may have run slotChangeAlarmType, which saves unconfirmed ticks into
    // m_working, so m_working is overwritten only after it.
    m_working = m_confirmed;
    // The tree must match first, because the call below begins by saving the tree's ticks into
    // m_working.
    m_pModel->SetCheckedIdList(m_working, TREE_NODE_ALARM_TYPE);
    slotChangeAlarmType(m_pMainType->currentIndex());
}

void AlarmConfigSubType::ResetSelection()
{
    m_confirmed.clear();
    m_working.clear();
    m_nConfirmedMainType = ALARM_MAIN_ALL;
    // A real change of index runs slotChangeAlarmType, which can put old ticks back into
    // m_working; SelectAllTypes clears it again.
    m_pMainType->setCurrentIndex(0);
    SelectAllTypes();
}

// Fills both lists, so the full selection counts as confirmed without OK.
void AlarmConfigSubType::SelectAllTypes()
{
    QList<AlarmTypeItem> all;
    GetSubTypeList(ALARM_MAIN_ALL, all);
    m_nShownMainType = ALARM_MAIN_ALL;
    m_confirmed.clear();
    m_working.clear();
    for (const AlarmTypeItem& item : all)
        m_working.append(item.id);
    m_confirmed = m_working;
    m_pModel->SetCheckedIdList(m_working, TREE_NODE_ALARM_TYPE);
}
