/*
 * Turns alarm codes into translated texts and colours, and builds the tabbed page that holds the
 * alarm lists. The lookups are static and work on constant tables, asking the service for a name
 * with just two alarm types, so callers need no page object. Texts are stored as untranslated
 * literals and translated at the moment of the call. The page itself is assembled in deferred
 * steps that fill the member pointers one after another. The methods that use those pointers
 * therefore count on the steps having run.
 */
#include "alarmrecordform.h"
#include "framework/pageparts.h"
#include "framework/pagetabs.h"

#include "alarmrecord_history.h"
#include "alarmrecord_latest.h"
#include "alarmrecord_server.h"

#include "core/svc.h"
#include "core/syslog.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QVBoxLayout>

namespace {

// One row of the code-to-text table. It holds the plain source text, so the table can be constant
// data that needs no translator at the time it is set up.
struct TypeText
{
    int nType;
    // The source text doubles as the key for Tr(). It points at a string literal, so nobody owns
    // or frees it.
    const char* szText;
};

// Several codes share one text; every code not listed is invalid.
const TypeText kTypeTexts[] = {
    {1, QT_TRANSLATE_NOOP("AlarmRecordForm", "Disk Offline")},
    {304, QT_TRANSLATE_NOOP("AlarmRecordForm", "Disk Offline")},
    {2, QT_TRANSLATE_NOOP("AlarmRecordForm", "Disk Offline Cleared")},
    {3, QT_TRANSLATE_NOOP("AlarmRecordForm", "Disk Abnormal")},
    {9, QT_TRANSLATE_NOOP("AlarmRecordForm", "Disk Abnormal")},
    {306, QT_TRANSLATE_NOOP("AlarmRecordForm", "Disk Abnormal")},
    {4, QT_TRANSLATE_NOOP("AlarmRecordForm", "Storage Error")},
    {307, QT_TRANSLATE_NOOP("AlarmRecordForm", "Storage Error")},
    {5, QT_TRANSLATE_NOOP("AlarmRecordForm", "Running Out of Recording Space")},
    {308, QT_TRANSLATE_NOOP("AlarmRecordForm", "Running Out of Recording Space")},
    {6, QT_TRANSLATE_NOOP("AlarmRecordForm", "Running Out of Recording Space Cleared")},
    {7, QT_TRANSLATE_NOOP("AlarmRecordForm", "Recording Space Used Up")},
    {309, QT_TRANSLATE_NOOP("AlarmRecordForm", "Recording Space Used Up")},
    {8, QT_TRANSLATE_NOOP("AlarmRecordForm", "Recording Space Used Up Cleared")},
    {10, QT_TRANSLATE_NOOP("AlarmRecordForm", "Disk Abnormal Cleared")},
    {11, QT_TRANSLATE_NOOP("AlarmRecordForm", "Array Back to Normal")},
    {12, QT_TRANSLATE_NOOP("AlarmRecordForm", "Array Damaged")},
    {310, QT_TRANSLATE_NOOP("AlarmRecordForm", "Array Damaged")},
    {13, QT_TRANSLATE_NOOP("AlarmRecordForm", "Array Damaged Cleared")},
    {14, QT_TRANSLATE_NOOP("AlarmRecordForm", "Array Degraded")},
    {311, QT_TRANSLATE_NOOP("AlarmRecordForm", "Array Degraded")},
    {15, QT_TRANSLATE_NOOP("AlarmRecordForm", "Array Degraded Cleared")},
    {16, QT_TRANSLATE_NOOP("AlarmRecordForm", "Disk Online")},
    {305, QT_TRANSLATE_NOOP("AlarmRecordForm", "Disk Online")},
    {17, QT_TRANSLATE_NOOP("AlarmRecordForm", "Disk Online Cleared")},
    {18, QT_TRANSLATE_NOOP("AlarmRecordForm", "Device Online")},
    {19, QT_TRANSLATE_NOOP("AlarmRecordForm", "Device Offline")},
    {21, QT_TRANSLATE_NOOP("AlarmRecordForm", "Video Stream Changed")},
    {22, QT_TRANSLATE_NOOP("AlarmRecordForm", "High Temperature")},
    {23, QT_TRANSLATE_NOOP("AlarmRecordForm", "Low Temperature")},
    {24, QT_TRANSLATE_NOOP("AlarmRecordForm", "Temperature Alarm Cleared")},
    {25, QT_TRANSLATE_NOOP("AlarmRecordForm", "Illegal Access")},
    {300, QT_TRANSLATE_NOOP("AlarmRecordForm", "Illegal Access")},
    {26, QT_TRANSLATE_NOOP("AlarmRecordForm", "High Temperature Cleared")},
    {27, QT_TRANSLATE_NOOP("AlarmRecordForm", "Low Temperature Cleared")},
    {28, QT_TRANSLATE_NOOP("AlarmRecordForm", "Fan Failure")},
    {29, QT_TRANSLATE_NOOP("AlarmRecordForm", "Fan Failure Cleared")},
    {30, QT_TRANSLATE_NOOP("AlarmRecordForm", "LED Distribution Box High Temperature")},
    {31, QT_TRANSLATE_NOOP("AlarmRecordForm", "LED Distribution Box High Temperature Cleared")},
    {32, QT_TRANSLATE_NOOP("AlarmRecordForm", "LED Distribution Box Smoke Alarm")},
    {33, QT_TRANSLATE_NOOP("AlarmRecordForm", "LED Distribution Box Smoke Alarm Cleared")},
    {301, QT_TRANSLATE_NOOP("AlarmRecordForm", "Network Disconnection")},
    {302, QT_TRANSLATE_NOOP("AlarmRecordForm", "Network Disconnection Cleared")},
    {303, QT_TRANSLATE_NOOP("AlarmRecordForm", "IP Conflict")},
    {312, QT_TRANSLATE_NOOP("AlarmRecordForm", "Array Normal")},
    {313, QT_TRANSLATE_NOOP("AlarmRecordForm", "Server Fault")},
    {314, QT_TRANSLATE_NOOP("AlarmRecordForm", "Server Fault Cleared")},
    {501, QT_TRANSLATE_NOOP("AlarmRecordForm", "Motion Detection Started")},
    {502, QT_TRANSLATE_NOOP("AlarmRecordForm", "Motion Detection Ended")},
    {503, QT_TRANSLATE_NOOP("AlarmRecordForm", "Tampering Detection Started")},
    {504, QT_TRANSLATE_NOOP("AlarmRecordForm", "Tampering Detection Ended")},
    {505, QT_TRANSLATE_NOOP("AlarmRecordForm", "Video Loss Started")},
    {506, QT_TRANSLATE_NOOP("AlarmRecordForm", "Video Loss Ended")},
    {507, QT_TRANSLATE_NOOP("AlarmRecordForm", "IPC Online")},
    {508, QT_TRANSLATE_NOOP("AlarmRecordForm", "IPC Offline")},
    {601, QT_TRANSLATE_NOOP("AlarmRecordForm", "Alarm Input Started")},
    {602, QT_TRANSLATE_NOOP("AlarmRecordForm", "Alarm Input Ended")},
    {901, QT_TRANSLATE_NOOP("AlarmRecordForm", "Audio Detection Started")},
    {902, QT_TRANSLATE_NOOP("AlarmRecordForm", "Audio Detection Ended")},
    {903, QT_TRANSLATE_NOOP("AlarmRecordForm", "Face Detection")},
    {904, QT_TRANSLATE_NOOP("AlarmRecordForm", "Intrusion Detection")},
    {905, QT_TRANSLATE_NOOP("AlarmRecordForm", "Cross Line Detection")},
    {906, QT_TRANSLATE_NOOP("AlarmRecordForm", "Defocus Detection Started")},
    {907, QT_TRANSLATE_NOOP("AlarmRecordForm", "Defocus Detection Ended")},
    {908, QT_TRANSLATE_NOOP("AlarmRecordForm", "Scene Change Detection")},
    {909, QT_TRANSLATE_NOOP("AlarmRecordForm", "Face Recognition Not Match Alarm")},
    {910, QT_TRANSLATE_NOOP("AlarmRecordForm", "Face Recognition Not Match Alarm Cleared")},
    {911, QT_TRANSLATE_NOOP("AlarmRecordForm", "Face Recognition Match Alarm")},
    {912, QT_TRANSLATE_NOOP("AlarmRecordForm", "Face Recognition Match Alarm Cleared")},
    {913, QT_TRANSLATE_NOOP("AlarmRecordForm", "People Gathering")},
    {914, QT_TRANSLATE_NOOP("AlarmRecordForm", "Object Left Behind")},
    {915, QT_TRANSLATE_NOOP("AlarmRecordForm", "Auto Tracking")},
    {916, QT_TRANSLATE_NOOP("AlarmRecordForm", "Auto Tracking Alarm Cleared")},
    {917, QT_TRANSLATE_NOOP("AlarmRecordForm", "Loitering Detection")},
    {918, QT_TRANSLATE_NOOP("AlarmRecordForm", "Vehicle Recognition Match Alarm")},
    {919, QT_TRANSLATE_NOOP("AlarmRecordForm", "Vehicle Recognition Match Alarm Cleared")},
    {920, QT_TRANSLATE_NOOP("AlarmRecordForm", "Enter Area")},
    {921, QT_TRANSLATE_NOOP("AlarmRecordForm", "Leave Area")},
    {922, QT_TRANSLATE_NOOP("AlarmRecordForm", "Object Removed")},
    {923, QT_TRANSLATE_NOOP("AlarmRecordForm", "Vehicle Recognition Not Match Alarm")},
    {924, QT_TRANSLATE_NOOP("AlarmRecordForm", "Vehicle Recognition Not Match Alarm Cleared")},
    {925, QT_TRANSLATE_NOOP("AlarmRecordForm", "Human Body Detection")},
    {926, QT_TRANSLATE_NOOP("AlarmRecordForm", "Parking Lot Blacklist Vehicle Alarm")},
    {1200, QT_TRANSLATE_NOOP("AlarmRecordForm", "Manual Alarm")},
};

// Translates in the context "AlarmRecordForm", the same one the QT_TRANSLATE_NOOP marks name. The
// two must stay equal: a lookup in another context would not find the entries and would hand back
// the English source text. That is also what comes back when the language in use has no entry.
QString Tr(const char* szText)
{
    return QCoreApplication::translate("AlarmRecordForm", szText);
}

// Types named by their sub-type: the service's name, else the type's own.
QString SubTypeName(long long lSubType, const char* szFallback)
{
    // Written by the service call below and read after it reports success.
    std::string name;
    CServiceManager* svc = Svc();
    // The pointer is tested first, so a missing service and any result other than 0 both end at
    // the fallback name.
    if (svc && svc->AlarmGetSubTypeName(lSubType, name) == 0)
        return QString::fromUtf8(name.c_str());
    // The fallback arrives as a marked but untranslated literal, so it is translated here and not
    // by the caller.
    return Tr(szFallback);
}

} // namespace

// Creates the tab widget at once and hands the three child pages to PageParts::Later. Until a step
// has run, its member pointer is still null from the class definition. The order of the two addTab
// steps gives the tab numbers: 0 for the latest alarms, 1 for the history.
AlarmRecordForm::AlarmRecordForm(QWidget* parent) : PageForm(parent)
{
    setObjectName(QStringLiteral("AlarmRecordForm"));
    resize(983, 706);
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout_6"));
    layout->setContentsMargins(0, 0, 0, 0);
    m_pTabs = new QTabWidget(this);
    m_pTabs->setObjectName(QStringLiteral("tabWidget"));
    layout->addWidget(m_pTabs);
    // Taken here once and captured by value in the steps below, so the pointer is still usable
    // there after this constructor has returned.
    QWidget* tabPages = PageTabs::TabParent(m_pTabs);
    // One tab a turn while the page is made in steps.
    PageParts::Later([this, tabPages] {
        // The page starts under the parent that TabParent() gives; addTab() then takes it into the
        // tab widget, which owns it from there on.
        m_pLatest = new AlarmRecordLatest(tabPages);
        m_pTabs->addTab(m_pLatest, tr("Latest Alarm"));
    });
    PageParts::Later([this, tabPages] {
        m_pHistory = new AlarmRecordHistory(tabPages);
        m_pTabs->addTab(m_pHistory, tr("History Alarm"));
    });
    // Built with the page, on no tab: nothing on the page opens it.
    PageParts::Later([this] {
        m_pServer = new AlarmRecordServer(this);
        // A child widget without a layout would appear in the form's corner as soon as the form is
        // shown. An explicit hide() keeps it hidden through that.
        m_pServer->hide();
    });
}

// Uses both list pages without testing the pointers, so it must run after the deferred steps that
// create them. The server page keeps its state.
void AlarmRecordForm::InitPage()
{
    m_pLatest->ResetList();
    m_pHistory->ClearQuery();
    m_pTabs->setCurrentIndex(0);
}

// An index without a tab leaves the current one in place, as QTabWidget ignores it.
void AlarmRecordForm::SetCurrentTab(int nIndex)
{
    m_pTabs->setCurrentIndex(nIndex);
}

// Gives -1 while the tab widget has no tab yet.
int AlarmRecordForm::CurrentTab() const
{
    return m_pTabs->currentIndex();
}

// Names the two sub-typed alarm types first, since they have no row in kTypeTexts and would
// otherwise be reported as invalid. Other types are searched in the table and ignore lSubType.
// Types 1 and 304, for example, both give "Disk Offline".
QString AlarmRecordForm::GetAlarmTypeName(int nMode, int nType, long long lSubType)
{
    Q_UNUSED(nMode);
    if (nType == ALARM_TYPE_ALARM_PANEL)
        return SubTypeName(lSubType, QT_TRANSLATE_NOOP("AlarmRecordForm", "Alarm Control Panel"));
    if (nType == ALARM_TYPE_DOOR_ACCESS)
        return SubTypeName(lSubType, QT_TRANSLATE_NOOP("AlarmRecordForm", "Door Access Control"));
    // A linear scan in which the first match wins. The rows need no sorting, but a second row for
    // the same code would never be reached.
    for (const TypeText& t : kTypeTexts)
        if (t.nType == nType)
            return Tr(t.szText);
    // Code 20, for instance, has no row: it is logged and yields a null string, which callers show
    // as blank text.
    SYS_LOG(LOG_LEVEL_FAILED, QStringLiteral("Invalid alarm type [%1]").arg(nType));
    return QString();
}

// Each text is marked where it is written, because Tr() receives a variable and the translation
// tools collect literals only.
QString AlarmRecordForm::GetAlarmGroupName(int nGroup)
{
    switch (nGroup) {
    case ALARM_GROUP_DEVICE: return Tr(QT_TRANSLATE_NOOP("AlarmRecordForm", "Device"));
    case ALARM_GROUP_SYSTEM: return Tr(QT_TRANSLATE_NOOP("AlarmRecordForm", "System"));
    case ALARM_GROUP_VIDEO_CHANNEL: return Tr(QT_TRANSLATE_NOOP("AlarmRecordForm", "Video Channel"));
    case ALARM_GROUP_VCA: return Tr(QT_TRANSLATE_NOOP("AlarmRecordForm", "VCA"));
    case ALARM_GROUP_ALARM_INPUT: return Tr(QT_TRANSLATE_NOOP("AlarmRecordForm", "Alarm Input"));
    case ALARM_GROUP_ALARM_PANEL: return Tr(QT_TRANSLATE_NOOP("AlarmRecordForm", "Alarm Control Panel"));
    case ALARM_GROUP_DOOR_ACCESS: return Tr(QT_TRANSLATE_NOOP("AlarmRecordForm", "Door Access Control"));
    case ALARM_GROUP_EXTERNAL: return Tr(QT_TRANSLATE_NOOP("AlarmRecordForm", "External Alarm"));
    case ALARM_GROUP_EVENT: return Tr(QT_TRANSLATE_NOOP("AlarmRecordForm", "Event"));
    // An unlisted group gives a null string without a log entry, unlike an unlisted type.
    // ALARM_GROUP_ALL has no case here; the filter box adds its own "All" text.
    default: return QString();
    }
}

// Levels are counted from 0 while the texts count from 1: level 0 reads "Level 1" and level 4
// reads "Level 5".
QString AlarmRecordForm::GetAlarmLevelName(int nLevel)
{
    // Keeps the index inside the five entries of kNames. A further level needs this bound, kNames,
    // and the bound and table in GetAlarmLevelColor() changed together.
    if (nLevel < 0 || nLevel > 4) {
        SYS_LOG(LOG_LEVEL_FAILED, QStringLiteral("Invalid alarm level [%1]").arg(nLevel));
        return QString();
    }
    static const char* const kNames[] = {
        QT_TRANSLATE_NOOP("AlarmRecordForm", "Level 1"), QT_TRANSLATE_NOOP("AlarmRecordForm", "Level 2"),
        QT_TRANSLATE_NOOP("AlarmRecordForm", "Level 3"), QT_TRANSLATE_NOOP("AlarmRecordForm", "Level 4"),
        QT_TRANSLATE_NOOP("AlarmRecordForm", "Level 5")};
    // Translating on each call lets the name follow a change of language.
    return Tr(kNames[nLevel]);
}

// Uses the same zero-based levels as GetAlarmLevelName(), so level 1 gives #FFB452. A level
// outside 0 to 4, such as 5, gives white and is not logged.
QColor AlarmRecordForm::GetAlarmLevelColor(int nLevel)
{
    static const char* const kColors[] = {"#F80000", "#FFB452", "#FFD739", "#01C5FE", "#017DFE"};
    return QColor(QLatin1String(nLevel >= 0 && nLevel <= 4 ? kColors[nLevel] : "#FFFFFF"));
}

QString AlarmRecordForm::GetAckStatusName(bool bAcknowledged)
{
    return bAcknowledged ? Tr(QT_TRANSLATE_NOOP("AlarmRecordForm", "Acknowledged"))
                         : Tr(QT_TRANSLATE_NOOP("AlarmRecordForm", "Not Acknowledged"));
}

// Kind 0 is type A and kind 1 is type B; other values give a null string without a log entry.
QString AlarmRecordForm::GetEmergencyBellName(int nKind)
{
    if (nKind == 0)
        return Tr(QT_TRANSLATE_NOOP("AlarmRecordForm", "Emergency Bell (Type A)"));
    if (nKind == 1)
        return Tr(QT_TRANSLATE_NOOP("AlarmRecordForm", "Emergency Bell (Type B)"));
    return QString();
}
