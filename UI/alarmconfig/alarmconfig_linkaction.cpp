/*
 * Edits the action rules of several alarm sources through one shared set of tabs. The rules are
 * kept as a working copy in m_listRules, while the tabs hold the actions of m_oCurSrc, so that
 * source's entry in the list may lag behind the screen. StoreTabs writes the tabs back when
 * another source is selected and when the wizard collects the rules. The tabs also ask, by signal,
 * how many actions the other sources have, and the slots answer through the signal's reference
 * argument.
 */
#include "alarmconfig_linkaction.h"

#include "alarmconfig_linktabs.h"
#include "alarmconfig_linkwall.h"
#include "alarmconfigsrclist.h"
#include "alarmplan_logic.h"

#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QVBoxLayout>

AlarmConfigLinkAction::AlarmConfigLinkAction(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("AlarmConfigLinkAction"));
    // No set minimum: the source list and the action tabs' own minimums
    // decide, and the tables would be cut under any smaller one.
    resize(950, 635);
    auto* row = new QHBoxLayout(this);
    row->setSpacing(10);
    row->setContentsMargins(0, 50, 0, 50);
    m_pSrcList = new AlarmConfigSrcList(this);
    m_pSrcList->setObjectName(QStringLiteral("oSrcList"));
    m_pSrcList->setMinimumWidth(482);
    row->addWidget(m_pSrcList);
    auto* right = new QFrame(this);
    right->setObjectName(QStringLiteral("TableViewframe"));
    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    rightLayout->setSpacing(0);
    auto* title = new QPushButton(tr("Trigger Actions"), right);
    title->setObjectName(QStringLiteral("PanelCtrl"));
    rightLayout->addWidget(title);
    auto* frame = new QFrame(right);
    frame->setObjectName(QStringLiteral("frame"));
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->setContentsMargins(10, 0, 10, 10);
    m_pTabs = new QTabWidget(frame);
    m_pTabs->setObjectName(QStringLiteral("tabWidget"));
    frameLayout->addWidget(m_pTabs);
    rightLayout->addWidget(frame);
    row->addWidget(right, 1);
    m_pLive = new AlarmConfigLinkLive(m_pTabs);
    m_pLive->setObjectName(QStringLiteral("oLinkLive"));
    m_pPreset = new AlarmConfigLinkPreset(m_pTabs);
    m_pPreset->setObjectName(QStringLiteral("oLinkPreset"));
    m_pSwitch = new AlarmConfigLinkSwitch(m_pTabs);
    m_pSwitch->setObjectName(QStringLiteral("oLinkSwitch"));
    m_pTabs->addTab(m_pLive, tr("Live View"));
    m_pTabs->addTab(m_pPreset, tr("Goto Preset"));
    m_pTabs->addTab(m_pSwitch, tr("Alarm Output"));

    m_pSrcList->SetEditable(false);
    m_pTabs->setCurrentIndex(0);
    connect(m_pSrcList, &AlarmConfigSrcList::click_alarm_src, this, &AlarmConfigLinkAction::OnSelAlarmSrc);
    // The slot answers by writing to the qint32 reference, so it has to run before the emit
    // returns. A queued call would come too late, which is why all four tabs are connected
    // directly.
    connect(m_pLive, &AlarmConfigLinkLive::link_live_changed, this, &AlarmConfigLinkAction::OnLinkLiveActionChanged,
            Qt::DirectConnection);
    connect(m_pPreset, &AlarmConfigLinkPreset::link_preset_changed, this,
            &AlarmConfigLinkAction::OnLinkPresetActionChanged, Qt::DirectConnection);
    connect(m_pSwitch, &AlarmConfigLinkSwitch::link_switch_changed, this,
            &AlarmConfigLinkAction::OnLinkSwitchActionChanged, Qt::DirectConnection);
    SetWallTab(new AlarmConfigLinkWall(m_pTabs));
}

void AlarmConfigLinkAction::SetWallTab(AlarmLinkWallTab* pTab)
{
    // One wall tab at most: once m_pWall is set, a further tab is neither parented nor added and
    // stays its caller's to delete. The constructor already sets one.
    if (!pTab || m_pWall)
        return;
    m_pWall = pTab;
    pTab->setParent(m_pTabs);
    pTab->setObjectName(QStringLiteral("oLinkWall"));
    m_pTabs->addTab(pTab, tr("Alarm to Video Wall"));
    connect(pTab, &AlarmLinkWallTab::link_wall_changed, this, &AlarmConfigLinkAction::OnLinkWallActionChanged,
            Qt::DirectConnection);
    // A tab added after a source was selected gets that source's tasks here, as no selection
    // change will follow to load them.
    if (CAlarmLinkRule* rule = RuleOf(m_oCurSrc))
        pTab->SetActions(rule->listWallTask);
}

CAlarmLinkRule* AlarmConfigLinkAction::RuleOf(const CAlarmSrcBean& oSrc)
{
    // The first match wins, and null means the source has no rule. The pointer leads into
    // m_listRules, so it must not be kept across SetLinkRules or SyncSources, which change that
    // list.
    for (CAlarmLinkRule& r : m_listRules)
        if (r.oAlarmSrc == oSrc)
            return &r;
    return nullptr;
}

void AlarmConfigLinkAction::StoreTabs(CAlarmLinkRule& oRule)
{
    // The tabs do not know whose actions they hold. The callers therefore pass the rule of
    // m_oCurSrc and no other.
    m_pLive->GetActions(oRule.listLive);
    m_pPreset->GetActions(oRule.listPreset);
    m_pSwitch->GetActions(oRule.listSwitch);
    if (m_pWall)
        m_pWall->GetActions(oRule.listWallTask);
}

void AlarmConfigLinkAction::LoadTabs(CAlarmLinkRule& oRule)
{
    m_pLive->SetActions(oRule.listLive);
    m_pPreset->SetActions(oRule.listPreset);
    m_pSwitch->SetActions(oRule.listSwitch);
    if (m_pWall)
        m_pWall->SetActions(oRule.listWallTask);
}

void AlarmConfigLinkAction::ShowSources()
{
    QList<CAlarmSrcBean> sources;
    for (const CAlarmLinkRule& r : m_listRules)
        sources.append(r.oAlarmSrc);
    m_pSrcList->SetSources(sources);
}

void AlarmConfigLinkAction::SetLinkRules(std::list<CAlarmLinkRule>& listRule)
{
    // The rules are copied, so the caller's list does not follow the edits; GetLinkRules hands the
    // result back.
    m_listRules = listRule;
    ShowSources();
}

void AlarmConfigLinkAction::OnSelAlarmSrc(CAlarmSrcBean& oAlarmSrc)
{
    // Loading the same source again would overwrite edits in the tabs with the older actions kept
    // in its rule.
    if (oAlarmSrc == m_oCurSrc)
        return;
    // The list's record may go with the rows it is refilled from.
    const CAlarmSrcBean chosen = oAlarmSrc;
    // Storing comes before loading because both use the same tabs. With A selected and a third
    // live action added to its two, a click on B first writes three actions into A's rule and then
    // fills the tabs from B's. On the first selection no rule matches and nothing is stored.
    if (CAlarmLinkRule* leaving = RuleOf(m_oCurSrc))
        StoreTabs(*leaving);
    if (CAlarmLinkRule* coming = RuleOf(chosen))
        LoadTabs(*coming);
    // Moves on last, since the lookup of the rule being left depends on the old value.
    m_oCurSrc = chosen;
}

void AlarmConfigLinkAction::SyncSources(QList<CAlarmSrcBean>& listSrc)
{
    // Rules first, then the list: a click on a source looks up its rule, which has to be there by
    // then.
    AlarmPlanLogic::SyncRules(m_listRules, listSrc);
    m_pSrcList->SetSources(listSrc);
}

void AlarmConfigLinkAction::GetLinkRules(std::list<CAlarmLinkRule>& listRule)
{
    // The selected source's edits exist just in the tabs until now; without this step the wizard
    // would get its actions as they were when it was selected.
    if (CAlarmLinkRule* current = RuleOf(m_oCurSrc))
        StoreTabs(*current);
    listRule = m_listRules;
}

void AlarmConfigLinkAction::OnLinkLiveActionChanged(qint32& lOtherActionCount)
{
    // The current source is passed along to be set apart: its entry in m_listRules may be behind
    // what the tab shows, so the tab has to count its own actions itself.
    lOtherActionCount = AlarmPlanLogic::OtherActionCount(m_listRules, m_oCurSrc, AlarmPlanLogic::KindLive);
}

void AlarmConfigLinkAction::OnLinkPresetActionChanged(qint32& lOtherActionCount)
{
    lOtherActionCount = AlarmPlanLogic::OtherActionCount(m_listRules, m_oCurSrc, AlarmPlanLogic::KindPreset);
}

void AlarmConfigLinkAction::OnLinkSwitchActionChanged(qint32& lOtherActionCount)
{
    lOtherActionCount = AlarmPlanLogic::OtherActionCount(m_listRules, m_oCurSrc, AlarmPlanLogic::KindSwitch);
}

void AlarmConfigLinkAction::OnLinkWallActionChanged(qint32& lOtherActionCount)
{
    lOtherActionCount = AlarmPlanLogic::OtherActionCount(m_listRules, m_oCurSrc, AlarmPlanLogic::KindWall);
}
