/*
 * Lets the user pick an alarm type in a tree, check devices or channels that can raise it, and add
 * them to the plan's source list. A click on a type runs PickType, which remembers the group and
 * type and sets the panel's filter; on_btnAdd_clicked later joins that pair with the checked ids.
 * AlarmPlanLogic decides which filter fits a group and which candidates may be added. SetSources
 * must be called to fill the page, as the constructor leaves the type tree empty. The tree is
 * rebuilt as a whole after a subtype is added or deleted.
 */
#include "alarmconfigsource.h"

#include "alarmconfigsrclist.h"
#include "alarmplan_logic.h"

#include "alarms/alarmconfig_subtype.h"
#include "alarms/alarmrecordform.h"
#include "widgets/pop_info.h"
#include "core/notice.h"
#include "core/style_sheet.h"
#include "core/svc.h"
#include "core/syslog.h"
#include "framework/pinyin_manager.h"
#include "framework/treemodel.h"
#include "framework/treeviewex.h"

#include "SvcConfigIds.h"

#include <QtCore/QTimer>
#include <QtGui/QCursor>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolTip>
#include <QtWidgets/QVBoxLayout>

namespace {

const int kBtnAddType = 100;
const int kBtnDelType = 101;
const int kTreeRebuildDelayMs = 500;
const char* const kSourceLogFile = "UI/alarmconfig_source";

// The groups whose types the user can add and delete. The answer decides three things that must
// agree: the buttons on the rows, how a type gets its name, and whether a click on the add button
// is accepted.
bool IsNamedGroup(int nGroup)
{
    return nGroup == ALARM_GROUP_ALARM_PANEL || nGroup == ALARM_GROUP_DOOR_ACCESS;
}

QString SourceUtf8(const std::string& s)
{
    return QString::fromUtf8(s.c_str(), static_cast<int>(s.size()));
}

// Only the channels of the picked external-alarm kind stay.
void KeepExternalKind(int nSubKind, std::list<CChannelBean>& listChn)
{
    listChn.remove_if([nSubKind](const CChannelBean& c) { return c.nSecondValue != nSubKind; });
}

} // namespace

// ---- AlarmSrcPanel

AlarmSrcPanel::AlarmSrcPanel(QWidget* parent) : DevicePanel(parent)
{
    setObjectName(QStringLiteral("oAlarmSrcPanel"));
    InitTree(true, false, false, false);
}

// The three values are stored before the reload because the overrides below read them while
// deciding what the tree shows. An empty set of device types lets no device through.
void AlarmSrcPanel::SetSourceFilter(const QSet<int>& setDevTypes, int nChnKind, int nSubKind)
{
    m_setDevTypes = setDevTypes;
    m_nChnKind = nChnKind;
    m_nSubKind = nSubKind;
    ReloadTree();
}

bool AlarmSrcPanel::FilterDevice(const CDeviceBean& oDev, bool& bKeepNode)
{
    if (!m_setDevTypes.contains(oDev.nDevSubType))
        return false;
    // For signal sources the device row itself is kept and counts are off; for the other kinds it
    // is the other way round. bShowCount is not local to this call, so the last accepted device
    // sets it, and since it depends on the kind alone, every device sets the same value.
    bKeepNode = m_nChnKind == CHN_TYPE_SIGNAL_SOURCE;
    bShowCount = m_nChnKind != CHN_TYPE_SIGNAL_SOURCE;
    return true;
}

// Reads the channels of the given devices for the current kind. A refused read is shown to the
// user, while a missing service returns quietly and leaves the map as it came.
void AlarmSrcPanel::LoadChannelMap(const QSet<DEV_ID>& setDev, std::map<DEV_ID, std::list<CChannelBean>>& mapChn)
{
    CServiceManager* svc = Svc();
    if (!svc)
        return;
    const int rc = svc->DevGetChannelList(setDev, static_cast<tagChannelType>(m_nChnKind), m_nChnKind == 0 ? 1u : 0u, mapChn);
    if (rc != 0) {
        ShowLoadError(rc);
        return;
    }
    // Sub-kind 2 means no narrowing. With sub-kind 1 only channels whose nSecondValue is 1 remain,
    // with 2 all of them stay. GetOrgExtChannels applies the same test, and the two must stay
    // alike or the tree would mix kinds.
    if (m_nChnKind == CHN_TYPE_10 && m_nSubKind != 2)
        for (auto& entry : mapChn)
            KeepExternalKind(m_nSubKind, entry.second);
}

// Does for an organization's external channels what LoadChannelMap does for devices, but a failed
// read shows no message. The list is cleared first, so an early return for want of a service hands
// back no channels.
void AlarmSrcPanel::GetOrgExtChannels(ORG_ID lOrgId, std::list<CChannelBean>& listChn)
{
    listChn.clear();
    CServiceManager* svc = Svc();
    if (!svc)
        return;
    if (svc->OrgGetExtChnList(lOrgId, static_cast<tagChannelType>(m_nChnKind), m_nChnKind == 0 ? 1u : 0u, listChn) != 0)
        return;
    if (m_nChnKind == CHN_TYPE_10 && m_nSubKind != 2)
        KeepExternalKind(m_nSubKind, listChn);
}

// ---- AlarmConfigSource

AlarmConfigSource::AlarmConfigSource(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("AlarmConfigSource"));
    resize(1124, 577);
    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 50, 0, 50);
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("TableViewframe"));
    frame->setFrameShape(QFrame::NoFrame);
    frame->setMinimumSize(482, 477);
    auto* columns = new QHBoxLayout(frame);
    columns->setSpacing(0);
    columns->setContentsMargins(0, 0, 0, 0);
    auto* typeColumn = new QVBoxLayout;
    auto* typeTitle = new QPushButton(tr("Alarm Type"), frame);
    typeTitle->setObjectName(QStringLiteral("PanelCtrl"));
    typeColumn->addWidget(typeTitle);
    m_pTree = new TreeViewEx(frame);
    m_pTree->setObjectName(QStringLiteral("oAlarmTypeTree"));
    m_pTree->setMinimumWidth(220);
    m_pTree->setFrameShape(QFrame::NoFrame);
    typeColumn->addWidget(m_pTree);
    columns->addLayout(typeColumn);
    auto* srcColumn = new QVBoxLayout;
    auto* srcTitle = new QPushButton(tr("Alarm Source"), frame);
    srcTitle->setObjectName(QStringLiteral("PanelCtrl"));
    srcColumn->addWidget(srcTitle);
    m_pPanel = new AlarmSrcPanel(frame);
    srcColumn->addWidget(m_pPanel);
    columns->addLayout(srcColumn);
    layout->addWidget(frame);
    auto* middle = new QVBoxLayout;
    middle->setContentsMargins(10, 0, 10, 0);
    middle->addStretch();
    m_pAdd = new QPushButton(this);
    m_pAdd->setObjectName(QStringLiteral("btnAdd"));
    m_pAdd->setMaximumWidth(60);
    m_pAdd->setIcon(QIcon(QStringLiteral(":/pic/widget/import_normal.png")));
    m_pAdd->setIconSize(QSize(60, 24));
    middle->addWidget(m_pAdd);
    middle->addStretch();
    layout->addLayout(middle);
    m_pSrcList = new AlarmConfigSrcList(this);
    m_pSrcList->setObjectName(QStringLiteral("oSrcList"));
    layout->addWidget(m_pSrcList, 1);

    // The model has no parent, so the destructor has to delete it.
    m_pTypeModel = new TreeModel(m_pTree, false, nullptr);
    m_pTree->setModel(m_pTypeModel);
    m_pDelegate = new TreeItemDelegate(false, true, this);
    m_pTree->setItemDelegate(m_pDelegate);
    m_pSrcList->SetEditable(true);
    // The button must be called btnAdd at this moment, because on_btnAdd_clicked is matched by
    // object name. The connection belongs to the object and not to its name, so the renaming below
    // does not undo it; done earlier, it would leave the button without a slot.
    QMetaObject::connectSlotsByName(this);
    m_pAdd->setObjectName(QStringLiteral("btnStep1"));
    connect(m_pTree, &TreeViewEx::click_left_button, this, &AlarmConfigSource::OnClickAlarmTypeTree);
    connect(m_pTree, &TreeViewEx::mouse_over_button, this, &AlarmConfigSource::OnMouseOverTreeButton);
}

// The tree is a child widget and is destroyed only after this body has run. Model and delegate are
// therefore detached first, so the view never holds a pointer to a deleted one.
AlarmConfigSource::~AlarmConfigSource()
{
    m_pTree->setItemDelegate(nullptr);
    m_pTree->setModel(nullptr);
    delete m_pDelegate;
    delete m_pTypeModel;
}

// Shows the sources of a plan's rules and builds the type tree. A subtype that fails its check
// does not remove its source from the list; the failure is only reported.
void AlarmConfigSource::SetSources(const std::list<CAlarmLinkRule>& listRule)
{
    QList<CAlarmSrcBean> sources;
    CServiceManager* svc = Svc();
    int failed = SVC_OK;
    for (const CAlarmLinkRule& r : listRule) {
        sources.append(r.oAlarmSrc);
        // Rules without a subtype need no check, and checking stops at the first failure so that
        // one message appears. If the second of three rules fails, the third is not checked but is
        // still listed.
        if (r.oAlarmSrc.nSubType > 0 && svc && failed == SVC_OK)
            failed = svc->CheckAlarmSubType(r.oAlarmSrc.nSubType);
    }
    if (failed != SVC_OK)
        ShowSvcError(failed);
    m_pSrcList->SetSources(sources);
    InitAlarmType();
}

void AlarmConfigSource::GetSources(QList<CAlarmSrcBean>& listSrc) const
{
    m_pSrcList->GetSources(listSrc);
}

// Adds the row of one group and returns it as the parent for its types, or null for an id outside
// the range from ALARM_GROUP_DEVICE to ALARM_GROUP_EXTERNAL. The id stored in the bean is what a
// click reads back, both to open the subtype dialog and to find the group of a picked type.
TreeItem* AlarmConfigSource::AddGroupNode(int nGroupId, TreeItem* pParent)
{
    if (nGroupId < ALARM_GROUP_DEVICE || nGroupId > ALARM_GROUP_EXTERNAL)
        return nullptr;
    TreeItem node(nullptr);
    node.bean.id = QVariant(int(nGroupId));
    if (nGroupId == ALARM_GROUP_SYSTEM) {
        CCustomizedInfo info;
        CServiceManager* svc = Svc();
        // The system group carries the application's configured name. A failed read is reported
        // and the row is still added.
        if (const int rc = svc ? svc->GetSysConfig(SYS_CFG_CUSTOMIZED, &info) : kSvcMissing)
            ShowSvcError(rc);
        node.bean.name = SourceUtf8(info.strAppName);
    } else {
        node.bean.name = AlarmRecordForm::GetAlarmGroupName(nGroupId);
    }
    node.icon = QStringLiteral(":/piccommon/tree/folder_expand.png");
    if (IsNamedGroup(nGroupId)) {
        // A button and its hover picture are appended together, so the two lists keep the same
        // length and order.
        node.buttons.append(TreeButton{kBtnAddType, QStringLiteral(":/pic/button/add_normal.png")});
        node.hoverPictures << QStringLiteral(":/pic/button/add_active.png");
    }
    PinyinManager::GetInstance()->GetPinyinList(node.bean.name, node.bean.pinyin);
    return m_pTypeModel->AddItem(node, pParent);
}

// Adds one type row under its group. What nTypeId means depends on the group: in the two named
// groups it is a subtype of one fixed alarm type, in the others it is looked up directly.
TreeItem* AlarmConfigSource::AddTypeNode(int nGroupId, int nTypeId, TreeItem* pParent)
{
    CServiceManager* svc = Svc();
    TreeItem node(nullptr);
    node.bean.id = QVariant(int(nTypeId));
    // This mark is how OnClickAlarmTypeTree tells a type from a group, as AddGroupNode does not
    // set it.
    node.bean.nodeType = TREE_NODE_ALARM_TYPE;
    if (nGroupId == ALARM_GROUP_EXTERNAL) {
        node.bean.name = AlarmRecordForm::GetEmergencyBellName(nTypeId);
    } else if (IsNamedGroup(nGroupId)) {
        const int type = nGroupId == ALARM_GROUP_ALARM_PANEL ? ALARM_TYPE_ALARM_PANEL : ALARM_TYPE_DOOR_ACCESS;
        node.bean.name = AlarmRecordForm::GetAlarmTypeName(1, type, nTypeId);
        node.buttons.append(TreeButton{kBtnDelType, StyleSheet::GetInstance()->GetStyle(STYLE_PIC_DELETE)});
        node.hoverPictures << StyleSheet::GetInstance()->GetStyle(STYLE_PIC_DELETE_ACTIVE);
    } else {
        // Types the service reports as recovery alarms get no row, so they cannot be picked as a
        // source. Without a service the test is passed over.
        if (svc && svc->IsRecoverAlarm(static_cast<tagAlarmType>(nTypeId)) == 1)
            return nullptr;
        node.bean.name = AlarmRecordForm::GetAlarmTypeName(1, nTypeId, -1);
    }
    PinyinManager::GetInstance()->GetPinyinList(node.bean.name, node.bean.pinyin);
    return m_pTypeModel->AddItem(node, pParent);
}

// Rebuilds the whole tree between BeginRefresh and EndRefresh. A group whose types cannot be read
// still gets its row, just without children.
void AlarmConfigSource::InitAlarmType()
{
    CServiceManager* svc = Svc();
    CDeviceVerInfo version;
    // One note for the tree, however many reads fail.
    int failed = svc ? svc->GetDevVersion(version) : kSvcMissing;
    const auto hasKind = [&version](int kind) {
        return std::find(version.listKind.begin(), version.listKind.end(), kind) != version.listKind.end();
    };
    m_pTypeModel->BeginRefresh(false);
    for (int group = ALARM_GROUP_DEVICE; group <= ALARM_GROUP_EXTERNAL; ++group) {
        // Optional groups appear only where the version information lists them. With listKind
        // holding 10 but not 14, and nExternalAlarm at 0, the alarm panel group is shown while
        // door access and external are left out.
        if ((group == ALARM_GROUP_ALARM_PANEL && !hasKind(10)) || (group == ALARM_GROUP_DOOR_ACCESS && !hasKind(14))
            || (group == ALARM_GROUP_EXTERNAL && version.nExternalAlarm == 0))
            continue;
        TreeItem* node = AddGroupNode(group, nullptr);
        std::list<long long> types;
        const int rc = svc ? svc->GetAlarmType(static_cast<tagAlarmGroupType>(group), types) : kSvcMissing;
        // The first failure is kept, so an error from the version read is not replaced by a later
        // one.
        if (failed == SVC_OK)
            failed = rc;
        for (long long type : types)
            AddTypeNode(group, static_cast<int>(type), node);
    }
    m_pTypeModel->EndRefresh(true, false);
    if (failed != SVC_OK)
        ShowSvcError(failed);
}

void AlarmConfigSource::OnMouseOverTreeButton(int nBtnId)
{
    if (nBtnId == kBtnDelType)
        QToolTip::showText(QCursor::pos(), tr("Delete"));
    else if (nBtnId == kBtnAddType)
        QToolTip::showText(QCursor::pos(), tr("Add"));
}

// Handles both the buttons on a row and the row itself. Buttons are dealt with first and return,
// so pressing one does not change the picked type.
void AlarmConfigSource::OnClickAlarmTypeTree(long lBtnId, QModelIndex& index)
{
    Q_UNUSED(index);
    TreeItem* item = m_pTypeModel->GetCurItem();
    if (!item)
        return;
    const int id = item->bean.id.toInt();
    if (lBtnId == kBtnDelType) {
        CServiceManager* svc = Svc();
        if (const int rc = svc ? svc->RemoveAlarmSubType(id) : kSvcMissing)
            ShowSvcError(rc);
        // The rebuild waits until this handler has returned, so the rows are not replaced while
        // the click is still being handled. It also runs after a refused removal, which brings the
        // tree back in line with the service. With this as the context object, Qt drops the call
        // if the widget is destroyed first.
        QTimer::singleShot(kTreeRebuildDelayMs, this, &AlarmConfigSource::InitAlarmType);
        return;
    }
    if (lBtnId == kBtnAddType) {
        if (!IsNamedGroup(id)) {
            SYS_LOG_AT(LOG_LEVEL_FAILED, kSourceLogFile, __LINE__, QStringLiteral("Invalid alarm group %1").arg(id));
            return;
        }
        AlarmConfigSubType dlg(id == ALARM_GROUP_ALARM_PANEL, this, true);
        if (dlg.exec() == 1)
            QTimer::singleShot(kTreeRebuildDelayMs, this, &AlarmConfigSource::InitAlarmType);
        return;
    }
    if (item->bean.nodeType != TREE_NODE_ALARM_TYPE) {
        // A group row is no alarm type, so the earlier pick is dropped and the empty set takes all
        // devices out of the panel.
        m_nCurGroup = AlarmPlanLogic::kNoGroup;
        m_nCurType = -1;
        m_pPanel->SetSourceFilter({}, CHN_TYPE_SIGNAL_SOURCE, 2);
        return;
    }
    m_nCurType = id;
    TreeItem* parent = item->GetParent();
    // The group is known only from the parent row, so a type directly under the root cannot be
    // picked.
    if (!parent || m_pTypeModel->IsRoot(parent))
        return;
    PickType(parent->bean.id.toInt(), id);
}

void AlarmConfigSource::PickType(int nGroup, int nType)
{
    m_nCurGroup = nGroup;
    m_nCurType = nType;
    AlarmPlanLogic::SourceFilter filter;
    if (!AlarmPlanLogic::FilterOfGroup(nGroup, nType, filter)) {
        SYS_LOG_AT(LOG_LEVEL_FAILED, kSourceLogFile, __LINE__, QStringLiteral("Invalid alarm group %1").arg(nGroup));
        return;
    }
    m_pPanel->SetSourceFilter(filter.setDevTypes, filter.nChnKind, filter.nSubKind);
}

// Turns the checked entries into sources of the picked group and type. Device groups yield device
// ids and the others channel ids; both go into one qint64 list, so the rest is the same for
// either.
void AlarmConfigSource::on_btnAdd_clicked()
{
    QList<qint64> ids;
    if (AlarmPlanLogic::IsDeviceGroup(m_nCurGroup)) {
        QList<DEV_ID> devs;
        if (!m_pPanel->GetCheckedDevList(devs, true))
            return;
        for (DEV_ID d : devs)
            ids.append(d);
    } else {
        QList<CHN_ID> chns;
        if (!m_pPanel->GetCheckedChnList(chns, true))
            return;
        for (CHN_ID c : chns)
            ids.append(c);
    }
    if (ids.isEmpty())
        return;
    QList<CAlarmSrcBean> chosen, candidates;
    // The sources already listed go in with the candidates, since what may be added depends on
    // both.
    m_pSrcList->GetSources(chosen);
    for (qint64 id : qAsConst(ids))
        candidates.append(AlarmPlanLogic::SourceOf(m_nCurGroup, m_nCurType, id));
    bool limit = false;
    const QList<CAlarmSrcBean> added = AlarmPlanLogic::SourcesToAdd(chosen, candidates, limit);
    // Reaching the limit does not cancel the action: the notice appears and whatever SourcesToAdd
    // returned is still added.
    if (limit)
        ShowNotice(MSG_KIND_INFO, tr("Up to %1 alarm sources are allowed.").arg(AlarmPlanLogic::kMaxSources));
    m_pSrcList->AddSources(added);
    // The checks are cleared so that the next click starts from a fresh selection.
    m_pPanel->ClearChecked();
}
