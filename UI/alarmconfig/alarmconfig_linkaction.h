#pragma once
// The third step of the alarm plan wizard: the plan's sources on the left,
// the actions of the selected one on the right (live view, goto preset,
// alarm output and alarm to video wall). Only the selected
// source's actions live in the tabs; the others stay in their rules, which
// the step keeps until the wizard takes them back.

#include "beans/Alarm.h"

#include <QtCore/QList>
#include <QtWidgets/QWidget>

#include <list>

class AlarmConfigLinkLive;
class AlarmConfigLinkPreset;
class AlarmConfigLinkSwitch;
class AlarmConfigSrcList;
class QTabWidget;

// The wall tab's side of the exchange: its actions per source, and the
// count of wall actions of the other sources asked through the signal.
class AlarmLinkWallTab : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;
    virtual void SetActions(std::list<CLinkWallBean>& listAct) = 0;
    virtual void GetActions(std::list<CLinkWallBean>& listAct) = 0;

signals:
    void link_wall_changed(qint32& lOtherActionCount);
};

class AlarmConfigLinkAction : public QWidget
{
    Q_OBJECT
public:
    explicit AlarmConfigLinkAction(QWidget* parent = nullptr);

    // Adds the "Alarm to Video Wall" tab; without one, the rules' wall
    // tasks travel unchanged.
    void SetWallTab(AlarmLinkWallTab* pTab);

    void SetLinkRules(std::list<CAlarmLinkRule>& listRule);
    void GetLinkRules(std::list<CAlarmLinkRule>& listRule);
    void SyncSources(QList<CAlarmSrcBean>& listSrc);

    const CAlarmSrcBean& CurrentSource() const { return m_oCurSrc; }
    AlarmConfigSrcList* SourceList() const { return m_pSrcList; }
    QTabWidget* Tabs() const { return m_pTabs; }
    AlarmConfigLinkLive* LiveTab() const { return m_pLive; }
    AlarmConfigLinkPreset* PresetTab() const { return m_pPreset; }
    AlarmConfigLinkSwitch* SwitchTab() const { return m_pSwitch; }

public slots:
    void OnSelAlarmSrc(CAlarmSrcBean& oAlarmSrc);
    void OnLinkLiveActionChanged(qint32& lOtherActionCount);
    void OnLinkPresetActionChanged(qint32& lOtherActionCount);
    void OnLinkSwitchActionChanged(qint32& lOtherActionCount);
    void OnLinkWallActionChanged(qint32& lOtherActionCount);

private:
    CAlarmLinkRule* RuleOf(const CAlarmSrcBean& oSrc);
    void StoreTabs(CAlarmLinkRule& oRule);
    void LoadTabs(CAlarmLinkRule& oRule);
    void ShowSources();

    CAlarmSrcBean m_oCurSrc;
    std::list<CAlarmLinkRule> m_listRules;
    AlarmConfigSrcList* m_pSrcList = nullptr;
    QTabWidget* m_pTabs = nullptr;
    AlarmConfigLinkLive* m_pLive = nullptr;
    AlarmConfigLinkPreset* m_pPreset = nullptr;
    AlarmConfigLinkSwitch* m_pSwitch = nullptr;
    AlarmLinkWallTab* m_pWall = nullptr;
};
