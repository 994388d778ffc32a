#pragma once
// The epidemic-control rules of configuration record 203 that every page
// showing live faces applies: one unit rule (Celsius exactly when the unit
// is 1, Fahrenheit otherwise) and one comparison (a measured temperature at
// or above the threshold is abnormal), so that what is counted, listed and
// alarmed always agrees. Records carry Celsius; 0 means not measured.

#include "Beans.h"

#include <QtCore/QString>

namespace Epidemic {

bool IsCelsius(const CPreventionParam& oParam);
// A Celsius value in the configured unit (not rounded).
double Shown(float fCelsius, bool bCelsius);
// The value in the unit with one decimal, and the unit's sign.
QString TemperatureText(float fCelsius, bool bCelsius);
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
