/*
 * Fills the box with alarm groups and, under most of them, the types the service lists for that
 * group. What an entry stands for is held in its data as a qlonglong, so readers go by the number
 * and not by the translated text. A change of the show-all flag rebuilds the whole list.
 */
#include "alarmtypecombobox.h"

#include "core/svc.h"

#include "alarmrecordform.h"

#include <list>

AlarmTypeComboBox::AlarmTypeComboBox(QWidget* parent) : CustomBaseComboBox(parent)
{
    Rebuild();
}

void AlarmTypeComboBox::SetShowAll(bool bShowAll)
{
    m_bShowAll = bShowAll;
    Rebuild();
}

void AlarmTypeComboBox::Rebuild()
{
    // Keeps a rebuild from doubling the entries; the current selection goes with them.
    clear();
    if (m_bShowAll)
        addItem(tr("All"), QVariant(qlonglong(ALARM_GROUP_ALL)));
    CServiceManager* svc = Svc();
    const int groups[] = {ALARM_GROUP_DEVICE, ALARM_GROUP_SYSTEM, ALARM_GROUP_VIDEO_CHANNEL, ALARM_GROUP_VCA,
                          ALARM_GROUP_ALARM_INPUT, ALARM_GROUP_ALARM_PANEL, ALARM_GROUP_DOOR_ACCESS, ALARM_GROUP_EVENT};
    for (int group : groups) {
        // The two groups whose types each user names filter by their one type.
        if (group == ALARM_GROUP_ALARM_PANEL || group == ALARM_GROUP_DOOR_ACCESS) {
            const int type = group == ALARM_GROUP_ALARM_PANEL ? ALARM_TYPE_ALARM_PANEL : ALARM_TYPE_DOOR_ACCESS;
            addItem(AlarmRecordForm::GetAlarmGroupName(group), QVariant(qlonglong(type)));
            continue;
        }
        addItem(AlarmRecordForm::GetAlarmGroupName(group), QVariant(qlonglong(group)));
        std::list<long long> types;
        // A missing service is reported like a failed call, once for each group that asks.
        if (const int rc = svc ? svc->GetAlarmType(static_cast<tagAlarmGroupType>(group), types) : kSvcMissing)
            ShowSvcError(rc);
        for (long long type : types) {
            // Only an answer of 1 drops the type, so one the service cannot judge stays listed.
            if (m_bShowAll && svc && svc->IsRecoverAlarm(static_cast<tagAlarmType>(type)) == 1)
                continue;
            addItem(QStringLiteral("    ") + AlarmRecordForm::GetAlarmTypeName(1, static_cast<int>(type), -1),
                    QVariant(qlonglong(type)));
        }
    }
}
