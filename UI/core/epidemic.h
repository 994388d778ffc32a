#pragma once
// The epidemic-control rules of configuration record 203 that every page
// showing live faces applies: one unit rule (Celsius exactly when the unit
// is 1, Fahrenheit otherwise) and one comparison (a measured temperature at
// or above the threshold is abnormal), so that what is counted, listed and
// alarmed always agrees. Records carry Celsius; 0 means not measured.

#include "beans/Config.h"

#include <QtCore/QString>

class CFaceRecordLogInfo;

namespace Epidemic {

bool IsCelsius(const CPreventionParam& oParam);

// The conversions between the two units, written here only. The single
// precision forms are for the pages whose values are floats throughout.
double ToFahrenheit(double dCelsius);
double ToCelsius(double dFahrenheit);
float ToFahrenheit(float fCelsius);
float ToCelsius(float fFahrenheit);
// A value shown in one unit, in the wanted one (unchanged when the same).
double InUnit(double dValue, bool bFromCelsius, bool bToCelsius);
// A shown value converted into the other unit, with one decimal (unit switches).
QString ConvertedText(double dValue, bool bToCelsius);

// How a page writes a temperature. Face pages round to one decimal and
// always write it ("97.0"); access pages cut to one decimal toward zero in
// single precision and drop trailing zeros ("96.9", "37"); the access pass
// detail keeps Celsius as measured ("36.55") and cuts only Fahrenheit.
enum class Style
{
    Fixed,
    Cut,
    CutFahrenheit
};
// A Celsius reading in the unit as the style shows it (Fixed: not rounded).
double Shown(float fCelsius, bool bCelsius, Style eStyle = Style::Fixed);
// The number as the style writes it, without the unit's sign.
QString TemperatureText(float fCelsius, bool bCelsius, Style eStyle = Style::Fixed);
QString UnitSign(bool bCelsius);
// The threshold in Celsius; false when the text is no number (then no
// temperature is abnormal).
bool ThresholdCelsius(const CPreventionParam& oParam, float& fCelsius);
// With temperature detection on: a measured temperature at or above the threshold.
bool IsFever(const CFaceRecordLogInfo& oRecord, const CPreventionParam& oParam);
// With mask detection on: a record without a mask (state 1).
bool IsNoMask(const CFaceRecordLogInfo& oRecord, const CPreventionParam& oParam);
// Either of the two: the record raises the epidemic alarm.
bool IsAlarm(const CFaceRecordLogInfo& oRecord, const CPreventionParam& oParam);
// Record 203 as the service holds it now (defaults when it cannot be read).
CPreventionParam Read();

} // namespace Epidemic
