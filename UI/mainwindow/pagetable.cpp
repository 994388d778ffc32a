#include "pagetable.h"

#include "customform.h"
#include "frame.h"
#include "guideadddev.h"

#include "access/accessctrlform.h"
#include "access/accessform.h"
#include "admin/logform.h"
#include "admin/userform.h"
#include "alarmconfig/alarmcfgpageform.h"
#include "alarms/alarmhostform.h"
#include "alarms/alarmrecordform.h"
#include "analytics/behaviorform.h"
#include "analytics/mixdetectionform.h"
#include "analytics/passengerform.h"
#include "devices/devmanageform.h"
#include "emap/mapform.h"
#include "face/faceform.h"
#include "intercom/audioform.h"
#include "live/liveform.h"
#include "live/patrolform.h"
#include "live/viewconfigform.h"
#include "playback/playbackform.h"
#include "recplan/recplanform.h"
#include "vehicle/vehicleform.h"
#include "wall/config/wallconfigform.h"
#include "wall/wall_form.h"

#include "SvcTypes.h"

#include <QtWidgets/QButtonGroup>

namespace {

std::vector<int> Permissions(int nFirst, int nLast)
{
    std::vector<int> perms;
    for (int perm = nFirst; perm <= nLast; ++perm)
        perms.push_back(perm);
    return perms;
}

// Indexed by PAGE_BTN_E.
const ModuleRule kModuleRules[PAGE_BTN_COUNT] = {
    /* HOME */ {UI_CAP_HOME, {}},
    /* LIVE */ {UI_CAP_LIVE, {USER_PERM_LIVE}},
    /* PLAYBACK */ {UI_CAP_PLAYBACK, {USER_PERM_PLAYBACK}},
    /* EMAP */ {UI_CAP_MAP, {USER_PERM_EDIT_MAP, USER_PERM_BROWSE_MAP}},
    /* VIDEO_WALL */ {UI_CAP_VIDEO_WALL, {USER_PERM_CONFIG_WALL, USER_PERM_OPERATE_WALL}},
    /* VIEW */ {UI_CAP_VIEW, {USER_PERM_VIEW}},
    /* ALARM_CONFIG */ {UI_CAP_ALARM_CONFIG, {USER_PERM_ALARM_CONFIG}},
    /* ALARM_RECORD */ {UI_CAP_ALARM_RECORDS, {}},
    /* SYS_CONFIG */ {UI_CAP_SYSTEM_CONFIG, {USER_PERM_SYSTEM_CONFIG}},
    /* SEQUENCE */ {UI_CAP_SEQUENCE, {USER_PERM_EDIT_SEQUENCE}},
    /* AUDIO */ {UI_CAP_AUDIO, {USER_PERM_TWO_WAY_AUDIO, USER_PERM_BROADCAST}},
    /* PEOPLE_COUNTING */ {UI_CAP_PEOPLE_COUNTING, {USER_PERM_PEOPLE_COUNTING}},
    /* ALARM_PANEL */ {UI_CAP_ALARM_PANEL, {USER_PERM_ALARM_PANEL_1, USER_PERM_ALARM_PANEL_2}},
    /* DOOR_ACCESS */ {UI_CAP_DOOR_ACCESS, Permissions(USER_PERM_DOOR_ACCESS_FIRST, USER_PERM_DOOR_ACCESS_LAST)},
    /* FACE */ {UI_CAP_FACE, Permissions(USER_PERM_FACE_FIRST, USER_PERM_FACE_LAST)},
    /* LPR */ {UI_CAP_VEHICLE, Permissions(USER_PERM_VEHICLE_FIRST, USER_PERM_VEHICLE_LAST)},
    /* DEVICES */ {UI_CAP_DEVICES, {USER_PERM_DEVICE_MANAGEMENT}},
    /* USERS */ {UI_CAP_USERS, {USER_PERM_USERS}},
    // Schedules are kept by administrators: operators cannot be given them.
    /* RECORD_PLAN */ {UI_CAP_RECORD_SCHEDULE, {}, USER_LEVEL_ADMIN},
    // Every user reads the log: an operator his own entries.
    /* OPERATION_LOG */ {UI_CAP_LOG, {}},
    /* ACCESS_CONTROL */ {UI_CAP_ACCESS_CONTROL, Permissions(USER_PERM_ACCESS_CONTROL_FIRST, USER_PERM_ACCESS_CONTROL_LAST)},
    // Attendance is worked out from the door access records.
    /* ATTENDANCE */ {UI_CAP_ATTENDANCE, Permissions(USER_PERM_DOOR_ACCESS_FIRST, USER_PERM_DOOR_ACCESS_LAST)},
    // Screen control sets up the walls' screens.
    /* SCREEN_CONTROL */ {UI_CAP_SCREEN_CONTROL, {USER_PERM_CONFIG_WALL}},
    /* BEHAVIOR */ {UI_CAP_BEHAVIOR, {USER_PERM_BEHAVIOR}},
    /* MIX_DETECTION */ {UI_CAP_MIXED_DETECTION, {USER_PERM_MIXED_DETECTION_1, USER_PERM_MIXED_DETECTION_2}},
};

template <class T>
PageForm* MakePage(Frame&, TAB_PAGE_E)
{
    return new T(nullptr);
}

PageForm* MakeHomePage(Frame& frame, TAB_PAGE_E)
{
    auto* home = new CustomForm(nullptr);
    for (QButtonGroup* group : {home->CommonGroup(), home->BasicGroup(), home->SmartGroup()})
        QObject::connect(group, &QButtonGroup::idClicked, &frame, &Frame::showTab_slot);
    QObject::connect(home, &CustomForm::sigBasicBtnClicked, &frame, &Frame::showTab_slot);
    return home;
}

PageForm* MakeLivePage(Frame& frame, TAB_PAGE_E eId)
{
    // The first live page is screen 0; the others are numbered by their page id.
    auto* live = new LiveForm(eId == TAB_PAGE_LIVE_1 ? 0 : static_cast<int>(eId), nullptr, true);
    if (eId == TAB_PAGE_LIVE_1 && frame.AddDeviceGuide())
        QObject::connect(frame.AddDeviceGuide(), &GuideAddDev::sigGuideGotoPlayLive, live, &LiveForm::sigGuidePlayLive);
    return live;
}

PageForm* MakePlaybackPage(Frame&, TAB_PAGE_E)
{
    return new PlayBackForm(1, nullptr, true);
}

// clang-format off
const std::vector<PageDescriptor> kPages = {
    // id                        button                    step  disk   closes  full   factory
    {TAB_PAGE_HOME,            PAGE_BTN_HOME,            1,  false, false, false, MakeHomePage},
    {TAB_PAGE_LIVE_1,          PAGE_BTN_LIVE,            2,  false, false, true,  MakeLivePage},
    {TAB_PAGE_LIVE_2,          PAGE_BTN_LIVE,            2,  false, false, true,  MakeLivePage},
    {TAB_PAGE_LIVE_3,          PAGE_BTN_LIVE,            2,  false, false, true,  MakeLivePage},
    {TAB_PAGE_LIVE_4,          PAGE_BTN_LIVE,            2,  false, false, true,  MakeLivePage},
    {TAB_PAGE_PLAYBACK,        PAGE_BTN_PLAYBACK,        3,  false, false, true,  MakePlaybackPage},
    {TAB_PAGE_ALARM_CONFIG,    PAGE_BTN_ALARM_CONFIG,    4,  false, false, false, MakePage<AlarmCfgPageForm>},
    {TAB_PAGE_ALARM_RECORD,    PAGE_BTN_ALARM_RECORD,    5,  false, false, false, MakePage<AlarmRecordForm>},
    {TAB_PAGE_EMAP,            PAGE_BTN_EMAP,            6,  false, false, false, MakePage<MapForm>},
    {TAB_PAGE_VIEW,            PAGE_BTN_VIEW,            7,  false, false, false, MakePage<ViewConfigForm>},
    {TAB_PAGE_VIDEO_WALL,      PAGE_BTN_VIDEO_WALL,      8,  false, false, false, MakePage<WallForm>},
    {TAB_PAGE_WALL_CONFIG,     PAGE_BTN_SCREEN_CONTROL,  8,  false, false, false, MakePage<WallConfigForm>},
    {TAB_PAGE_SEQUENCE,        PAGE_BTN_SEQUENCE,        9,  false, false, false, MakePage<PatrolForm>},
    {TAB_PAGE_AUDIO,           PAGE_BTN_AUDIO,           10, false, false, false, MakePage<AudioForm>},
    {TAB_PAGE_PEOPLE_COUNTING, PAGE_BTN_PEOPLE_COUNTING, 10, false, false, true,  MakePage<PassengerForm>},
    {TAB_PAGE_ALARM_PANEL,     PAGE_BTN_ALARM_PANEL,     12, false, false, false, MakePage<AlarmHostForm>},
    {TAB_PAGE_DOOR_ACCESS,     PAGE_BTN_DOOR_ACCESS,     13, true,  true,  false, MakePage<AccessCtrlForm>},
    {TAB_PAGE_FACE,            PAGE_BTN_FACE,            14, true,  true,  false, MakePage<FaceForm>},
    {TAB_PAGE_FACE_ACCESS,     PAGE_BTN_ACCESS_CONTROL,  15, false, false, false, MakePage<AccessForm>},
    {TAB_PAGE_VEHICLE,         PAGE_BTN_LPR,             16, true,  true,  false, MakePage<VehicleForm>},
    {TAB_PAGE_MIX_DETECTION,   PAGE_BTN_MIX_DETECTION,   16, false, true,  false, MakePage<MixDetectionForm>},
    {TAB_PAGE_BEHAVIOR,        PAGE_BTN_BEHAVIOR,        16, false, false, true,  MakePage<BehaviorForm>},
    {TAB_PAGE_DEVICES,         PAGE_BTN_DEVICES,         16, false, false, false, MakePage<DevManageForm>},
    {TAB_PAGE_USERS,           PAGE_BTN_USERS,           16, false, false, false, MakePage<UserForm>},
    {TAB_PAGE_RECORD_PLAN,     PAGE_BTN_RECORD_PLAN,     16, false, false, false, MakePage<RecPlanForm>},
    {TAB_PAGE_OPERATION_LOG,   PAGE_BTN_OPERATION_LOG,   16, false, false, false, MakePage<LogForm>},
};
// clang-format on

} // namespace

const ModuleRule* FindModuleRule(int nBtn)
{
    return nBtn >= 0 && nBtn < PAGE_BTN_COUNT ? &kModuleRules[nBtn] : nullptr;
}

const std::vector<PageDescriptor>& PageTable()
{
    return kPages;
}

const PageDescriptor* FindPage(int nPage)
{
    for (const PageDescriptor& page : kPages)
        if (page.eId == nPage)
            return &page;
    return nullptr;
}

TAB_PAGE_E PageOfButton(int nBtn)
{
    if (nBtn == PAGE_BTN_LIVE)
        return TAB_PAGE_NONE;
    for (const PageDescriptor& page : kPages)
        if (page.eButton == nBtn)
            return page.eId;
    return TAB_PAGE_NONE;
}
