#pragma once
// Helpers of the alarm tests: the "alarms" site's ids, alarm records made
// by hand, and the notifications shown.

#include "answermodal.h"

#include "core/pop_info.h"

#include "Beans.h"
#include "ServiceManager.h"

#include <QtTest/QtTest>
#include <QtWidgets/QApplication>


namespace AlarmTest {

inline CServiceManager* Svc()
{
    return CServiceManager::GetInstance();
}

inline long long DeviceId(const char* szName)
{
    QList<CDeviceBean> list;
    Svc()->DevQueryListByType({}, {}, list);
    for (const CDeviceBean& d : list)
        if (d.strName == szName)
            return d.lDevId;
    return -1;
}

// Channel ids carry kind and index above their device's id.
inline long long ChannelId(long long lDevId, int nKind, int nIndex)
{
    const unsigned long long high = (static_cast<unsigned long long>(nKind) << 16) | static_cast<unsigned>(nIndex);
    return static_cast<long long>((high << 32) | static_cast<uint32_t>(lDevId));
}

inline CAlarmBean MakeAlarm(long long lId, int nType, int nLevel, const char* szTime, long long lSource = 1,
                            const char* szName = "Cam", const char* szDetail = "")
{
    CAlarmBean a;
    a.lAlarmId = lId;
    a.nAlarmType = nType;
    a.nAlarmLevel = nLevel;
    a.strAlarmTime = szTime;
    a.lSourceId = lSource;
    a.strSourceName = szName;
    a.strSourceDetail = szDetail;
    return a;
}

// The texts of the notifications shown while it lives.
class Notes : public QObject
{
public:
    Notes()
    {
        PopInfo::GetInstance()->pMainFrame = &host;
        PopInfo::GetInstance()->SetIntervalForTest(5);
        connect(PopInfo::GetInstance(), &PopInfo::already_show_msg, this, [this](PopMsg& msg) { texts << msg.strText; });
    }
    ~Notes() override { PopInfo::GetInstance()->pMainFrame = nullptr; }
    QWidget host;
    QStringList texts;
};

} // namespace AlarmTest
