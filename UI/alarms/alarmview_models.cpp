/*
 * Presents two lists owned elsewhere as flat, read-only tables. The models keep pointers to the
 * lists, so the lists must outlive them, and a change shows reliably only after the table is
 * refreshed. Alarm rows are turned into text on each request, while channel names come from a
 * cache that Reload() fills.
 */
#include "alarmview_models.h"
#include "alarmlogic.h"

#include "core/svc.h"

#include "alarmrecordform.h"

AlarmSrcDevModelEx::AlarmSrcDevModelEx(QTableView* pView, const QList<CAlarmBean>* pList, QObject* pParent)
    : ModelEx(pView, pParent), pList(pList)
{
    SetCheckable(false);
    headerList << tr("Alarm Source") << tr("Alarm Type") << tr("Alarm Time");
}

int AlarmSrcDevModelEx::rowCount(const QModelIndex& parent) const
{
    // A valid parent means a cell is asked for children, and a flat table has none.
    return parent.isValid() || !pList ? 0 : pList->size();
}

int AlarmSrcDevModelEx::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 3;
}

QVariant AlarmSrcDevModelEx::data(const QModelIndex& index, int role) const
{
    // The row is checked against the list as it is now, since the list may shrink before the table
    // is refreshed.
    if (!index.isValid() || index.row() < 0 || index.column() < 0 || !pList || index.row() >= pList->size())
        return QVariant();
    if (role != kTextRole)
        return ModelEx::data(index, role);
    const CAlarmBean& alarm = pList->at(index.row());
    switch (index.column()) {
    case 0: return QString::fromUtf8(alarm.strSourceName.c_str());
    case 1: return AlarmRecordForm::GetAlarmTypeName(0, alarm.nAlarmType, alarm.nSubType);
    case 2: return AlarmLogic::AlarmTimeText(alarm);
    default: return QVariant();
    }
}

AlarmLinkDevModelEx::AlarmLinkDevModelEx(QTableView* pView, const QList<CHN_ID>* pList, QObject* pParent)
    : ModelEx(pView, pParent), pList(pList)
{
    SetCheckable(false);
    headerList << tr("Window") << tr("Video Channel");
}

int AlarmLinkDevModelEx::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || !pList ? 0 : pList->size();
}

int AlarmLinkDevModelEx::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 2;
}

QVariant AlarmLinkDevModelEx::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.column() < 0 || !pList || index.row() >= pList->size())
        return QVariant();
    if (role != kTextRole)
        return ModelEx::data(index, role);
    // Windows are numbered from 1, so row 0 shows "1".
    if (index.column() == 0)
        return QString::number(index.row() + 1);
    if (index.column() != 1)
        return QVariant();
    // An id whose name could not be read gives an empty string.
    return m_names.value(pList->at(index.row()));
}

void AlarmLinkDevModelEx::Reload()
{
    m_names.clear();
    CServiceManager* svc = Svc();
    for (const CHN_ID id : pList ? *pList : QList<CHN_ID>()) {
        CChannelBean chn;
        // The contains() test saves a second service call when a channel is listed twice.
        if (svc && !m_names.contains(id) && svc->GetChnInfo(id, chn) == 0)
            m_names.insert(id, QString::fromUtf8(chn.strChnName.c_str()));
    }
    RefreshAll();
}
