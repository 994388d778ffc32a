#pragma once
// "Select All" and one toggle button per alarm level: which levels a history
// search or the server alarm log covers. With "Select All" checked the
// search is not restricted by level; otherwise the checked levels (0..4)
// are the restriction, which may be none of them.

#include <QtCore/QList>
#include <QtWidgets/QWidget>

class CustomCheck;
class QPushButton;

class AlarmRecordLevel : public QWidget
{
    Q_OBJECT
public:
    explicit AlarmRecordLevel(QWidget* parent = nullptr);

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
