#pragma once
// The alarm-to-video-wall tasks: Add and Edit open the task editor, Delete
// removes every checked task in one call of the service and reports the
// tasks that could not go. The host reloads the list when the service
// reports changed tasks; every reload clears the checks.

#include "alarmchecklist.h"

#include "beans/Wall.h"

#include <QtCore/QHash>
#include <QtCore/QList>

class AlarmConfigWallModel : public CheckListModel
{
    Q_OBJECT
public:
    // names: the walls' names by id, read with the tasks.
    AlarmConfigWallModel(QTableView* view, QList<CVideoWallSceneInfo>* tasks, const QHash<qint64, QString>* names,
                         QObject* parent);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

public slots:
    void OnChangePos(int nRowA, int nRowB);

protected:
    int KeyCount() const override { return m_pTasks->size(); }
    qint64 KeyOf(int nRow) const override { return m_pTasks->at(nRow).lId; }

private:
    QList<CVideoWallSceneInfo>* m_pTasks = nullptr;
    const QHash<qint64, QString>* m_pNames = nullptr;
};

class AlarmConfigWall : public AlarmCheckList
{
    Q_OBJECT
public:
    explicit AlarmConfigWall(QWidget* parent = nullptr);
    ~AlarmConfigWall() override;

    const QList<CVideoWallSceneInfo>& Tasks() const { return m_lstTasks; }

public slots:
    void on_btnAdd_clicked();
    void on_btnEdit_clicked();
    void on_btnDel_clicked();

protected:
    int ReadRows() override;

private:
    static QVector<Button> Buttons();

    QList<CVideoWallSceneInfo> m_lstTasks;
    QHash<qint64, QString> m_wallNames;
};
