#pragma once
// "Alarm Type": alarm types chosen from a checkable tree, one main type
// (Device, VCA, Event or All of them) at a time; checks made under one main
// type survive a switch to another. OK confirms the choice for the page that
// opened it to read back.
//
// Only alarm configuration writes the choice into the service's type lists
// of group 5005 or 5006 (bWriteService); the alarm lists use the dialog as a
// filter of their own and change nothing the service keeps for everyone.

#include "framework/dialogex.h"

#include <QtCore/QList>
#include <QtCore/QString>

class CustomBaseComboBox;
class SearchEdit;
class TreeItemDelegate;
class TreeModel;
class TreeViewEx;

// The main alarm types the dialog offers types under.
enum ALARMRECORD_MAIN_TYPE
{
    ALARM_MAIN_DEVICE = 0,
    ALARM_MAIN_VIDEO_CHANNEL = 1,
    ALARM_MAIN_VCA = 2,
    ALARM_MAIN_ALARM_INPUT = 3,
    ALARM_MAIN_DETECTOR = 4,
    ALARM_MAIN_EVENT = 5,
    ALARM_MAIN_ALL = 6
};

// One alarm type of the client's lists.
struct AlarmTypeItem
{
    int id = 0;
    QString name;
};

class AlarmConfigSubType : public DialogEx
{
    Q_OBJECT
public:
    // bPanelGroup: group 5005 is the target, else 5006.
    AlarmConfigSubType(bool bPanelGroup, QWidget* parent = nullptr, bool bWriteService = false);
    ~AlarmConfigSubType() override;

    QList<qint64> GetSelectedTypes() const { return m_confirmed; }
    int GetMainType() const { return m_nConfirmedMainType; }
    int GetAllTypeCount() const { return m_nAllTypeCount; }
    // Back to the confirmed state, showing the given main type.
    void RestoreSelection(int nMainType);
    void ResetSelection();
    void SelectAllTypes();
    static void GetSubTypeList(int nMainType, QList<AlarmTypeItem>& listOut);
    // Adds "Detector/Access Control" (alarm panels and door access) to the
    // main types offered: the history search refines it by sub-type.
    void OfferDetectorType();

    // State, for the pages' tests.
    QList<qint64> WorkingSelection() const { return m_working; }
    TreeModel* Model() const { return m_pModel; }
    CustomBaseComboBox* MainTypeCombo() const { return m_pMainType; }
    SearchEdit* KeywordEdit() const { return m_pSearch; }
    TreeViewEx* Tree() const { return m_pTree; }

private slots:
    void slotSwitchStyle();
    void on_btnOK_clicked();
    void on_btnCancel_clicked();
    void on_FilterAlarm(QString strKeyword);
    void slotChangeAlarmType(int nIndex);

private:
    int ComboMainType() const;
    void SaveCheckState();
    void RebuildTree();

    bool m_bPanelGroup;
    bool m_bWriteService;
    int m_nShownMainType = ALARM_MAIN_ALL;
    int m_nConfirmedMainType = ALARM_MAIN_ALL;
    QList<AlarmTypeItem> m_listShown;
    QList<qint64> m_working;
    QList<qint64> m_confirmed;
    int m_nAllTypeCount = 0;
    CustomBaseComboBox* m_pMainType = nullptr;
    SearchEdit* m_pSearch = nullptr;
    TreeViewEx* m_pTree = nullptr;
    TreeModel* m_pModel = nullptr;
    TreeItemDelegate* m_pDelegate = nullptr;
};
