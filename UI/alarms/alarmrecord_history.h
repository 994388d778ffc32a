#pragma once
// "History Alarm": the search form over the stored alarms (source text,
// alarm types, a time range with three quick choices, acknowledgement
// status, acknowledging user and levels) and the result page below it.

#include "alarmconfig_subtype.h"

#include "widgets/custombasecombobox.h"


#include <QtWidgets/QWidget>

class CAlarmQueryCond;

class AlarmConfigSubType;
class AlarmQuickRange;
class AlarmRecordHistoryRecordInfo;
class AlarmRecordLevel;
class AlarmSubType;
class CustomCheck;
class CScopeSelectWgt;
class CustomEdit;
class CustomLinkBtn;
class CustomMainBtn;
class CustomComBtn;
class QPushButton;
class QTreeWidget;

// "Acknowledged By": "All" or one of the users the logged-in user may see,
// read from the service each time the list opens. The choice is the user's
// name as the item carries it, so a user called "All" is a user like any
// other and not the "All" entry.
class UserComboBox : public CustomBaseComboBox
{
    Q_OBJECT
public:
    explicit UserComboBox(QWidget* parent = nullptr);

    void showPopup() override;
    // The "All" entry.
    void SelectAll();
    // The chosen user's name; empty for "All".
    QString SelectedUser() const;
    // Fills the list as an opening does, without showing it; false when the
    // service refused (the error was shown).
    bool Rebuild();
    QTreeWidget* Tree() const { return m_pTree; }

private:
    QTreeWidget* m_pTree = nullptr;
};

class AlarmRecordHistory : public QWidget
{
    Q_OBJECT
public:
    explicit AlarmRecordHistory(QWidget* parent = nullptr);
    ~AlarmRecordHistory() override;

    // After every login: default filters and an empty table.
    void ClearQuery();
    void ResetFilters();
    void BuildQueryCond(CAlarmQueryCond& oCond);

    // Widgets, for tests.
    CustomEdit* SourceEdit() const { return m_pSourceEdit; }
    CScopeSelectWgt* TimeRange() const { return m_pTime; }
    QList<CustomLinkBtn*> QuickButtons() const;
    CustomEdit* TypeEdit() const { return m_pTypeEdit; }
    AlarmConfigSubType* TypeDialog() const { return m_pTypeDlg; }
    // Created on the first press of "Alarm Sub Type"; none before.
    AlarmSubType* SubTypeDialog() const { return m_pSubTypeDlg; }
    CustomComBtn* SubTypeButton() const { return m_pSubTypeBtn; }
    CustomBaseComboBox* StatusCombo() const { return m_pStatus; }
    UserComboBox* UserCombo() const { return m_pUser; }
    AlarmRecordLevel* LevelFilter() const { return m_pLevel; }
    CustomMainBtn* SearchButton() const { return m_pSearch; }
    CustomComBtn* ResetButton() const { return m_pReset; }
    AlarmRecordHistoryRecordInfo* Table() const { return m_pTable; }

signals:
    void ResetCtrlSignal();
    void update_progress(int iProgress);
    void quit_request();

private slots:
    void queryBtn_slot();
    void resetBtn_slot();
    void subTypeBtn_slot();
    void UpdateCheckAllStatus(ALARMRECORD_MAIN_TYPE eType);
    void OnShowUserTip(const QString& strText);
    void slotAlarmType();
    void slotTimeChanged();

private:
    void InitWidgets();
    // Sub-types refine only "Detector/Access Control": any other choice
    // hides the button and drops them.
    void ShowSubTypeChoice(bool bShow);

    CustomEdit* m_pSourceEdit = nullptr;
    CScopeSelectWgt* m_pTime = nullptr;
    AlarmQuickRange* m_pQuick = nullptr;
    CustomEdit* m_pTypeEdit = nullptr;
    QPushButton* m_pTypeBtn = nullptr;
    CustomCheck* m_pCheckAll = nullptr;
    CustomComBtn* m_pSubTypeBtn = nullptr;
    CustomBaseComboBox* m_pStatus = nullptr;
    UserComboBox* m_pUser = nullptr;
    AlarmRecordLevel* m_pLevel = nullptr;
    CustomMainBtn* m_pSearch = nullptr;
    CustomComBtn* m_pReset = nullptr;
    AlarmRecordHistoryRecordInfo* m_pTable = nullptr;
    AlarmConfigSubType* m_pTypeDlg = nullptr;
    AlarmSubType* m_pSubTypeDlg = nullptr;
};
