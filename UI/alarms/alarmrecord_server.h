#pragma once
// The server alarm log: a search over the alarms of the server itself (time
// range with quick choices, server alarm types, status and levels) with the
// result page below it in its server mode.

#include <QtCore/QList>
#include <QtWidgets/QWidget>

class AlarmQuickRange;
class AlarmRecordHistoryRecordInfo;
class AlarmRecordLevel;
class CustomBaseComboBox;
class CustomCheck;
class CustomCheckManager;
class CustomComBtn;
class CustomLinkBtn;
class CustomMainBtn;
class QDateTimeEdit;
class CAlarmQueryCond;
struct AlarmTypeItem;

class AlarmRecordServer : public QWidget
{
    Q_OBJECT
public:
    explicit AlarmRecordServer(QWidget* parent = nullptr);
    ~AlarmRecordServer() override;

    void ResetFilters();
    void BuildQueryCond(CAlarmQueryCond& oCond);
    static void GetServerAlarmTypes(QList<AlarmTypeItem>& listType);

    // Widgets, for tests.
    QDateTimeEdit* StartEdit() const { return m_pStart; }
    QDateTimeEdit* EndEdit() const { return m_pEnd; }
    QList<CustomLinkBtn*> QuickButtons() const;
    CustomCheck* SelectAllCheck() const { return m_pSelectAll; }
    CustomCheckManager* TypeGrid() const { return m_pGrid; }
    CustomBaseComboBox* StatusCombo() const { return m_pStatus; }
    AlarmRecordLevel* LevelFilter() const { return m_pLevel; }
    CustomMainBtn* SearchButton() const { return m_pSearch; }
    CustomComBtn* ResetButton() const { return m_pReset; }
    AlarmRecordHistoryRecordInfo* Table() const { return m_pTable; }

private slots:
    void OnQueryServerAlarmLogs();
    void OnResetQuery();

private:
    void InitWidgets();

    QDateTimeEdit* m_pStart = nullptr;
    QDateTimeEdit* m_pEnd = nullptr;
    AlarmQuickRange* m_pQuick = nullptr;
    CustomCheck* m_pSelectAll = nullptr;
    CustomCheckManager* m_pGrid = nullptr;
    CustomBaseComboBox* m_pStatus = nullptr;
    AlarmRecordLevel* m_pLevel = nullptr;
    CustomMainBtn* m_pSearch = nullptr;
    CustomComBtn* m_pReset = nullptr;
    AlarmRecordHistoryRecordInfo* m_pTable = nullptr;
};
