#pragma once
// "Alarm Sub Type": the sub-types of alarm control panels and of door access
// control in two checkable lists, at most 16 of them in both together. The
// choice is kept at each check (not on OK) and read by the history search.

#include "framework/dialogex.h"

#include <QtCore/QList>
#include <QtCore/QString>

class SearchEdit;
class TreeItem;
class TreeItemDelegate;
class TreeModel;
class TreeViewEx;

class AlarmSubType : public DialogEx
{
    Q_OBJECT
public:
    static constexpr int kMaxSelected = 16;

    explicit AlarmSubType(QWidget* parent = nullptr);

    // Door access sub-types are 100400..100999; every other id is a panel's.
    static bool IsDoorSubType(long long lId);
    ~AlarmSubType() override;

    // Appends the chosen ids (panel, then door) joined by "," to the text.
    void GetSelectedText(QString& strText) const;
    void ClearSelection();

    // State, for the search's tests.
    QList<qint64> PanelSelection() const { return m_panelSelected; }
    QList<qint64> DoorSelection() const { return m_doorSelected; }
    TreeModel* PanelModel() const { return m_pPanelModel; }
    TreeModel* DoorModel() const { return m_pDoorModel; }
    SearchEdit* PanelSearch() const { return m_pPanelSearch; }
    SearchEdit* DoorSearch() const { return m_pDoorSearch; }

private slots:
    void on_FilterAlarm(QString str);
    void on_FilterDoor(QString str);
    void on_btnOK_clicked();
    void on_btnCancel_clicked();
    void OnAlarmPanelCheckChange();
    void OnAlarmDoorCheckChange();
    void OnBtnResetClicked();
    void slotSwitchStyle();

private:
    void LoadPanelTypes();
    void LoadDoorTypes();
    TreeItem* AddSubTypeNode(TreeModel* pModel, long long lId, TreeItem* pParent);
    void OnCheckChange(TreeModel* pModel, QList<qint64>& listOwn, const QList<qint64>& listOther);

    TreeModel* m_pPanelModel = nullptr;
    TreeModel* m_pDoorModel = nullptr;
    TreeItemDelegate* m_pPanelDelegate = nullptr;
    TreeItemDelegate* m_pDoorDelegate = nullptr;
    TreeViewEx* m_pPanelTree = nullptr;
    TreeViewEx* m_pDoorTree = nullptr;
    SearchEdit* m_pPanelSearch = nullptr;
    SearchEdit* m_pDoorSearch = nullptr;
    QList<qint64> m_panelSelected;
    QList<qint64> m_doorSelected;
};
