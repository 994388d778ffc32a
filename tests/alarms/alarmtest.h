#pragma once
// Helpers of the alarm tests: the "alarms" site's ids, alarm records made
// by hand, and the notifications shown.

#include "answermodal.h"
#include "testenv.h"

#include "widgets/pop_info.h"

#include "beans/Alarm.h"
#include "ServiceManager.h"

#include <QtTest/QtTest>
#include <QtWidgets/QApplication>


namespace AlarmTest {

inline CServiceManager* Svc()
{
    return CServiceManager::GetInstance();
}

using TestEnv::ChannelId;
using TestEnv::DeviceId;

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
