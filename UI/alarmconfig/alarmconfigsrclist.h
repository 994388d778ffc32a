#pragma once
// The alarm sources of a plan as a table (No., Alarm Source, Alarm Type)
// with a type filter and a keyword. Editable in the source chooser (check
// column and Delete), read-only in the trigger-action step, where a click
// picks the source whose actions are edited.

#include "framework/checklistmodel.h"

#include "beans/Alarm.h"

#include <QtCore/QList>
#include <QtWidgets/QWidget>

class AlarmTypeComboBox;
class QLineEdit;
class QPushButton;
class TableViewEx;

// The text a source is shown with: a device's name, or "device:channel".
QString GetAlarmSourceName(const CAlarmSrcBean& oSrc);

struct AlarmSrcItem
{
    int nKey = 0;
    CAlarmSrcBean oBean;
};

class AlarmSrcModel : public CheckListModel
{
    Q_OBJECT
public:
    AlarmSrcModel(QTableView* view, QList<AlarmSrcItem*>* items, QObject* parent);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

public slots:
    void OnChangePos(int nRowA, int nRowB);

protected:
    int KeyCount() const override { return m_pItems->size(); }
    qint64 KeyOf(int nRow) const override { return m_pItems->at(nRow)->nKey; }

private:
    QList<AlarmSrcItem*>* m_pItems = nullptr;
};

class AlarmConfigSrcList : public QWidget
{
    Q_OBJECT
public:
    explicit AlarmConfigSrcList(QWidget* parent = nullptr);
    ~AlarmConfigSrcList() override;

    void SetEditable(bool bEditable);
    void SetSources(const QList<CAlarmSrcBean>& listSrc);
    void AddSources(const QList<CAlarmSrcBean>& listSrc);
    void GetSources(QList<CAlarmSrcBean>& listSrc) const;
    int GetSourceCount() const { return m_lstItems.size(); }

    QList<int> Keys() const;
    AlarmSrcModel* Model() const { return m_pModel; }
    TableViewEx* Table() const { return m_pTable; }
    AlarmTypeComboBox* TypeFilter() const { return m_pTypeCbx; }
    QLineEdit* KeywordEdit() const { return m_pKeyEdit; }
    QPushButton* DeleteButton() const { return m_pDel; }

signals:
    void click_alarm_src(CAlarmSrcBean& oSrc);

public slots:
    void on_btnSearch_clicked();
    void OnClickTable(QModelIndex index);
    void on_btnDel_clicked();
    void onTableViewHeaderClicked(int column);
    void on_oKeyEdit_returnPressed();

private:
    QList<AlarmSrcItem*> m_lstItems;
    AlarmSrcModel* m_pModel = nullptr;
    TableViewEx* m_pTable = nullptr;
    AlarmTypeComboBox* m_pTypeCbx = nullptr;
    QLineEdit* m_pKeyEdit = nullptr;
    QPushButton* m_pDel = nullptr;
    QPushButton* m_pSearch = nullptr;
};
