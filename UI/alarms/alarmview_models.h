#pragma once
// The two tables of the alarm-triggered view: the alarms it recorded
// (source, type, time) and the channels it plays (window, channel name).
// Both read lists their view owns; neither has a check column.

#include "framework/modelex.h"

#include "beans/Alarm.h"

#include <QtCore/QHash>
#include <QtCore/QList>

class AlarmSrcDevModelEx : public ModelEx
{
    Q_OBJECT
public:
    AlarmSrcDevModelEx(QTableView* pView, const QList<CAlarmBean>* pList, QObject* pParent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    const QList<CAlarmBean>* pList;
};

class AlarmLinkDevModelEx : public ModelEx
{
    Q_OBJECT
public:
    AlarmLinkDevModelEx(QTableView* pView, const QList<CHN_ID>* pList, QObject* pParent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // Reads the names of the listed channels and resets the table; data()
    // answers from what this read, without calling the service.
    void Reload();

private:
    const QList<CHN_ID>* pList;
    QHash<CHN_ID, QString> m_names;
};
