#pragma once
// The Alarm Records page ("Latest Alarm" and "History Alarm") and the alarm texts and
// colours every page shows alarm codes with. The texts are returned as
// values of their own, so the export thread may ask for them too.

#include "framework/pageform.h"

#include <QtGui/QColor>

class AlarmRecordHistory;
class AlarmRecordLatest;
class AlarmRecordServer;
class QTabWidget;

class AlarmRecordForm : public PageForm
{
    Q_OBJECT
public:
    explicit AlarmRecordForm(QWidget* parent = nullptr);

    // After every login: an empty latest list, default history filters and
    // no results, on the first tab.
    void InitPage() override;
    void SetCurrentTab(int nIndex);
    int CurrentTab() const;
    QTabWidget* TabWidget() const { return m_pTabs; }
    AlarmRecordLatest* LatestList() const { return m_pLatest; }
    AlarmRecordHistory* History() const { return m_pHistory; }
    AlarmRecordServer* ServerLog() const { return m_pServer; }

    // nMode is not used (callers pass 0). Types 701 and 801 are named by
    // their sub-type when the service knows it.
    static QString GetAlarmTypeName(int nMode, int nType, long long lSubType);
    static QString GetAlarmGroupName(int nGroup);
    static QString GetAlarmLevelName(int nLevel);
    static QColor GetAlarmLevelColor(int nLevel);
    static QString GetAckStatusName(bool bAcknowledged);
    static QString GetEmergencyBellName(int nKind);

private:
    QTabWidget* m_pTabs = nullptr;
    AlarmRecordLatest* m_pLatest = nullptr;
    AlarmRecordHistory* m_pHistory = nullptr;
    AlarmRecordServer* m_pServer = nullptr;
};
