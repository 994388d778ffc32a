#pragma once
// "Select All" and one toggle button per alarm level: which levels a history
// search or the server alarm log covers. With "Select All" checked the
// search is not restricted by level; otherwise the checked levels (0..4)
// are the restriction, which may be none of them.

#include "widgets/custombasecombobox.h"

#include <QtCore/QList>
#include <QtWidgets/QWidget>

class CustomCheck;
class QFrame;
class QLineEdit;
class QListWidget;
class QPushButton;

class AlarmRecordLevel : public QWidget
{
    Q_OBJECT
public:
    explicit AlarmRecordLevel(QWidget* parent = nullptr);

    // The checkable button of one level (0..4), as the latest alarms' filter
    // shows it too: its picture and name, a name too wide elided with the
    // whole name as tool tip.
    static QPushButton* MakeLevelButton(QWidget* pParent, int nLevel);

    void SelectAllLevels();
    bool IsAllSelected() const;
    // The checked levels joined by ","; empty when "Select All" is checked.
    void GetSelectedLevels(QString& strText) const;

    CustomCheck* SelectAllCheck() const { return m_pSelectAll; }
    QList<QPushButton*> LevelButtons() const { return m_listBtn; }

signals:
    void sig_checkchange();

private slots:
    void OnSelectLevelAll();
    void OnSelectLevel();

private:
    CustomCheck* m_pSelectAll = nullptr;
    QList<QPushButton*> m_listBtn;
};

// One level in the level combo's list: a check with the level's name and a
// small square in the level's colour.
class AlarmLevelCheck : public QWidget
{
    Q_OBJECT
public:
    AlarmLevelCheck(int nLevel, QWidget* parent = nullptr);

    int Level() const { return m_nLevel; }
    bool IsChecked() const;
    void SetChecked(bool bChecked);
    QFrame* ColourFrame() const { return m_pFrame; }

signals:
    void clicked();

private:
    int m_nLevel;
    CustomCheck* m_pCheck = nullptr;
    QFrame* m_pFrame = nullptr;
};

// The levels as a combo: "Select All" and the five levels in its list, the
// chosen level numbers (1..5) as its text.
class AlarmLevelComboBox : public CustomBaseComboBox
{
    Q_OBJECT
public:
    explicit AlarmLevelComboBox(QWidget* parent = nullptr);

    void InitItems();
    void UpdateText();
    bool IsAllChecked() const;
    // The checked levels (0..4) in list order.
    void GetCheckedLevels(QList<int>& listLevel) const;

    CustomCheck* SelectAllCheck() const { return m_pSelectAll; }
    QList<AlarmLevelCheck*> LevelChecks() const;
    QListWidget* List() const { return m_pList; }

private slots:
    void OnCheckStateChanged();
    void OncheckAll(bool bChkAll);

private:
    QListWidget* m_pList = nullptr;
    QLineEdit* m_pEdit = nullptr;
    CustomCheck* m_pSelectAll = nullptr;
};
