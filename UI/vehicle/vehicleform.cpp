#include "vehicleform.h"
#include "framework/pageparts.h"
#include "framework/pagetabs.h"
#include "vehicle/vehicle_configform.h"
#include "vehicle/vehicle_libform.h"
#include "vehicle/vehicle_liveform.h"
#include "vehicle/vehicle_recordsearch.h"

#include "core/svc.h"

#include <QtCore/QCoreApplication>

#include <QtWidgets/QTabWidget>
#include <QtWidgets/QVBoxLayout>

namespace {

const char* const kContext = "VehicleForm";
// Who sets up vehicle monitoring tasks.
const int kLivePermission = USER_PERM_VEHICLE_FIRST;
const int kPassingPermission = USER_PERM_VEHICLE_FIRST + 1;
const int kTaskPermission = USER_PERM_VEHICLE_FIRST + 2;
const int kAlarmPermission = USER_PERM_VEHICLE_FIRST + 3;

// Plate and vehicle colours share their codes; the vehicle colour of 18 ends
// in a blank of its own (see GetVehicleColorText).
const char* const kColors[] = {
    QT_TRANSLATE_NOOP("VehicleForm", "Black"), QT_TRANSLATE_NOOP("VehicleForm", "White"),
    QT_TRANSLATE_NOOP("VehicleForm", "Gray"), QT_TRANSLATE_NOOP("VehicleForm", "Red"),
    QT_TRANSLATE_NOOP("VehicleForm", "Blue"), QT_TRANSLATE_NOOP("VehicleForm", "Yellow"),
    QT_TRANSLATE_NOOP("VehicleForm", "Orange"), QT_TRANSLATE_NOOP("VehicleForm", "Brown"),
    QT_TRANSLATE_NOOP("VehicleForm", "Green"), QT_TRANSLATE_NOOP("VehicleForm", "Purple"),
    QT_TRANSLATE_NOOP("VehicleForm", "Cyan"), QT_TRANSLATE_NOOP("VehicleForm", "Pink"),
    QT_TRANSLATE_NOOP("VehicleForm", "Transparent"), QT_TRANSLATE_NOOP("VehicleForm", "Silvery White"),
    QT_TRANSLATE_NOOP("VehicleForm", "Dark"), QT_TRANSLATE_NOOP("VehicleForm", "Light"),
    QT_TRANSLATE_NOOP("VehicleForm", "No Color"), QT_TRANSLATE_NOOP("VehicleForm", "Yellow&Green"),
    QT_TRANSLATE_NOOP("VehicleForm", "Gradated Green")};
const int kColorCount = int(sizeof kColors / sizeof *kColors);

const char* const kPlateTypes[] = {
    QT_TRANSLATE_NOOP("VehicleForm", "Large Vehicle Plate"),
    QT_TRANSLATE_NOOP("VehicleForm", "Small Vehicle Plate"),
    QT_TRANSLATE_NOOP("VehicleForm", "Embassy Vehicle Plate"),
    QT_TRANSLATE_NOOP("VehicleForm", "Consulate Vehicle Plate"),
    QT_TRANSLATE_NOOP("VehicleForm", "Common Motorcycle Plate"),
    QT_TRANSLATE_NOOP("VehicleForm", "Light Motorcycle Plate"),
    QT_TRANSLATE_NOOP("VehicleForm", "Embassy Motorcycle Plate"),
    QT_TRANSLATE_NOOP("VehicleForm", "Consulate Motorcycle Plate"),
    QT_TRANSLATE_NOOP("VehicleForm", "Low Speed Vehicle Plate"),
    QT_TRANSLATE_NOOP("VehicleForm", "Tractor Plate"),
    QT_TRANSLATE_NOOP("VehicleForm", "Trailer Plate"),
    QT_TRANSLATE_NOOP("VehicleForm", "Coach Vehicle Plate"),
    QT_TRANSLATE_NOOP("VehicleForm", "Coach Motorcycle Plate"),
    QT_TRANSLATE_NOOP("VehicleForm", "Temporary Entry Vehicle Plate"),
    QT_TRANSLATE_NOOP("VehicleForm", "Temporary Entry Motorcycle Plate"),
    QT_TRANSLATE_NOOP("VehicleForm", "Temporary Vehicle Plate"),
    QT_TRANSLATE_NOOP("VehicleForm", "Police Vehicle Plate"),
    QT_TRANSLATE_NOOP("VehicleForm", "Police Motorcycle Plate"),
    QT_TRANSLATE_NOOP("VehicleForm", "Border Crossing Vehicle (Hong Kong) Plate"),
    QT_TRANSLATE_NOOP("VehicleForm", "Border Crossing Vehicle (Macau) Plate"),
    QT_TRANSLATE_NOOP("VehicleForm", "Armed Police Plate"),
    QT_TRANSLATE_NOOP("VehicleForm", "Military Plate")};
const int kPlateTypeCount = int(sizeof kPlateTypes / sizeof *kPlateTypes);

// Code 27 has no text of its own ("Other"); 28 is "Unknown".
const char* const kVehicleTypes[] = {
    QT_TRANSLATE_NOOP("VehicleForm", "3-Wheel Vehicle"), QT_TRANSLATE_NOOP("VehicleForm", "Bus"),
    QT_TRANSLATE_NOOP("VehicleForm", "Small Vehicle"), QT_TRANSLATE_NOOP("VehicleForm", "Mid-size Vehicle"),
    QT_TRANSLATE_NOOP("VehicleForm", "Large Vehicle"), QT_TRANSLATE_NOOP("VehicleForm", "2-wheel Vehicle"),
    QT_TRANSLATE_NOOP("VehicleForm", "Motorcycle"), QT_TRANSLATE_NOOP("VehicleForm", "Tractor"),
    QT_TRANSLATE_NOOP("VehicleForm", "Farm Truck"), QT_TRANSLATE_NOOP("VehicleForm", "Sedan"),
    QT_TRANSLATE_NOOP("VehicleForm", "SUV"), QT_TRANSLATE_NOOP("VehicleForm", "Minibus"),
    QT_TRANSLATE_NOOP("VehicleForm", "Van"), QT_TRANSLATE_NOOP("VehicleForm", "Medium car"),
    QT_TRANSLATE_NOOP("VehicleForm", "Large Bus"), QT_TRANSLATE_NOOP("VehicleForm", "Large Truck"),
    QT_TRANSLATE_NOOP("VehicleForm", "Pickup"), QT_TRANSLATE_NOOP("VehicleForm", "MPV"),
    QT_TRANSLATE_NOOP("VehicleForm", "Roadster"), QT_TRANSLATE_NOOP("VehicleForm", "Mini Car"),
    QT_TRANSLATE_NOOP("VehicleForm", "Two-box Sedan"), QT_TRANSLATE_NOOP("VehicleForm", "Three-box Sedan"),
    QT_TRANSLATE_NOOP("VehicleForm", "Light Bus"), QT_TRANSLATE_NOOP("VehicleForm", "Medium Duty Truck"),
    QT_TRANSLATE_NOOP("VehicleForm", "Trailer"), QT_TRANSLATE_NOOP("VehicleForm", "Tanker"),
    QT_TRANSLATE_NOOP("VehicleForm", "Street Sprinkler")};
const int kVehicleTypeCount = int(sizeof kVehicleTypes / sizeof *kVehicleTypes);
const int kVehicleTypeUnknown = 28;

const char* const kMonitorReasons[] = {
    QT_TRANSLATE_NOOP("VehicleForm", "All"), QT_TRANSLATE_NOOP("VehicleForm", "Robbed Vehicle"),
    QT_TRANSLATE_NOOP("VehicleForm", "Stolen Vehicle"), QT_TRANSLATE_NOOP("VehicleForm", "Suspect Vehicle"),
    QT_TRANSLATE_NOOP("VehicleForm", "Traffic Violation"), QT_TRANSLATE_NOOP("VehicleForm", "Emergency Control")};
const int kMonitorReasonCount = int(sizeof kMonitorReasons / sizeof *kMonitorReasons);

QString Tr(const char* szText)
{
    return QCoreApplication::translate(kContext, szText);
}

QString Other()
{
    return QCoreApplication::translate("VehicleForm", "Other");
}

QString FromTable(const char* const* table, int nCount, int nCode)
{
    return nCode >= 0 && nCode < nCount ? Tr(table[nCode]) : Other();
}

int ToCode(const char* const* table, int nCount, const QString& strText, int nNone)
{
    for (int code = 0; code < nCount; ++code)
        if (Tr(table[code]) == strText)
            return code;
    return nNone;
}

} // namespace

VehicleForm::VehicleForm(QWidget* parent) : PageForm(parent)
{
    setObjectName(QStringLiteral("VehicleForm"));
    setAttribute(Qt::WA_StyledBackground);
    tabWidget = PageTabs::Fill(this, 5);
    QWidget* tabPages = PageTabs::TabParent(tabWidget);
    // One tab a turn while the page is made in steps.
    PageParts::Later([this, tabPages] { m_pLiveForm = PageParts::Hidden(new VehicleLiveForm(tabPages)); });
    PageParts::Later([this, tabPages] { m_pPassingForm = PageParts::Hidden(new VehicleRecordPassing(tabPages)); });
    PageParts::Later([this, tabPages] { m_pConfigForm = PageParts::Hidden(new VehicleConfigForm(tabPages)); });
    PageParts::Later([this, tabPages] { m_pAlarmForm = PageParts::Hidden(new VehicleRecordAlarm(tabPages)); });
    PageParts::Later([this, tabPages] { m_pLibForm = PageParts::Hidden(new VehicleLibForm(tabPages)); });
}

VehicleForm::~VehicleForm()
{
    delete m_pLiveForm;
    delete m_pPassingForm;
    delete m_pConfigForm;
    delete m_pAlarmForm;
    delete m_pLibForm;
}

void VehicleForm::InitPage()
{
    PageTabs::ShowPermitted(
        tabWidget,
        {{m_pLibForm, tr("Vehicle Library Management"), PageTabs::kEveryone, [this] { m_pLibForm->InitPage(); }},
         {m_pConfigForm, tr("Monitoring Task"), kTaskPermission, [this] { m_pConfigForm->ReloadTaskList(); }},
         {m_pLiveForm, tr("Realtime Monitoring"), kLivePermission, [this] { m_pLiveForm->InitPage(); }},
         {m_pAlarmForm, tr("Alarm Records"), kAlarmPermission, [this] { m_pAlarmForm->InitPage(); }},
         {m_pPassingForm, tr("Pass-Thru Records"), kPassingPermission, [this] { m_pPassingForm->InitPage(); }}});
}

void VehicleForm::OnPageClose()
{
    m_pLiveForm->ClosePage();
}

QString VehicleForm::GetPlateColorText(int nCode)
{
    return FromTable(kColors, kColorCount, nCode);
}

QString VehicleForm::GetVehicleColorText(int nCode)
{
    if (nCode == kColorCount - 1)
        return QCoreApplication::translate("VehicleForm", "Gradated Green ");
    return FromTable(kColors, kColorCount, nCode);
}

QString VehicleForm::GetPlateTypeText(int nCode)
{
    return FromTable(kPlateTypes, kPlateTypeCount, nCode);
}

QString VehicleForm::GetVehicleTypeText(int nCode)
{
    if (nCode == kVehicleTypeUnknown)
        return QCoreApplication::translate("VehicleForm", "Unknown");
    return FromTable(kVehicleTypes, kVehicleTypeCount, nCode);
}

QString VehicleForm::GetMonitorReasonText(int nCode)
{
    return FromTable(kMonitorReasons, kMonitorReasonCount, nCode);
}

QString VehicleForm::GetSpeedUnitText(int nCode)
{
    switch (nCode) {
    case 0: return QStringLiteral("km/h");
    case 1: return QStringLiteral("mph");
    default: return QString();
    }
}

QString VehicleForm::GetAlarmCauseText(int nCode)
{
    switch (nCode) {
    case 0: return QCoreApplication::translate("VehicleForm", "Match Alarm");
    case 1: return QCoreApplication::translate("VehicleForm", "Not Match Alarm");
    default: return QString();
    }
}

int VehicleForm::GetPlateColorCode(const QString& strText)
{
    return ToCode(kColors, kColorCount, strText, kColorCount);
}

int VehicleForm::GetVehicleColorCode(const QString& strText)
{
    return ToCode(kColors, kColorCount, strText, kColorCount);
}

int VehicleForm::GetPlateTypeCode(const QString& strText)
{
    return ToCode(kPlateTypes, kPlateTypeCount, strText, kPlateTypeCount);
}
