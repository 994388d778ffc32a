/*
 * Converts and writes temperatures, and decides whether a face record is abnormal under the
 * prevention settings. Shown works out the number and TemperatureText formats it, so any cutting
 * is done before the text is made. IsFever compares in Celsius whatever unit the threshold was
 * typed in, so the unit a page shows cannot change the outcome. No state is kept here: Read
 * fetches the settings, and the checks take them as an argument.
 */
#include "core/epidemic.h"
#include "core/svc.h"

#include "SvcConfigIds.h"

#include <cmath>

namespace Epidemic {

bool IsCelsius(const CPreventionParam& oParam)
{
    return oParam.nTempUnit == 1;
}

double ToFahrenheit(double dCelsius)
{
    return dCelsius * 9.0 / 5.0 + 32.0;
}

double ToCelsius(double dFahrenheit)
{
    return (dFahrenheit - 32.0) * 5.0 / 9.0;
}

float ToFahrenheit(float fCelsius)
{
    return fCelsius * 9.0f / 5.0f + 32.0f;
}

float ToCelsius(float fFahrenheit)
{
    return (fFahrenheit - 32.0f) * 5.0f / 9.0f;
}

double InUnit(double dValue, bool bFromCelsius, bool bToCelsius)
{
    if (bFromCelsius == bToCelsius)
        return dValue;
    return bToCelsius ? ToCelsius(dValue) : ToFahrenheit(dValue);
}

QString ConvertedText(double dValue, bool bToCelsius)
{
    // The source is taken to be the other unit, so a conversion always happens: 37 with bToCelsius
    // false gives "98.6".
    return QString::number(InUnit(dValue, !bToCelsius, bToCelsius), 'f', 1);
}

namespace {

double CutToTenth(float fValue)
{
    // The cast drops the remaining decimals: 36.1 Celsius is 96.98 Fahrenheit, times ten 969.8,
    // cut to 969 and shown as 96.9, where Fixed writes 97.0.
    return static_cast<double>(static_cast<long long>(fValue * 10.0f)) / 10.0;
}

} // namespace

double Shown(float fCelsius, bool bCelsius, Style eStyle)
{
    switch (eStyle) {
    case Style::Cut:
        return CutToTenth(bCelsius ? fCelsius : ToFahrenheit(fCelsius));
    case Style::CutFahrenheit:
        return bCelsius ? static_cast<double>(fCelsius) : CutToTenth(ToFahrenheit(fCelsius));
    case Style::Fixed:
        break;
    }
    return bCelsius ? static_cast<double>(fCelsius) : ToFahrenheit(static_cast<double>(fCelsius));
}

QString TemperatureText(float fCelsius, bool bCelsius, Style eStyle)
{
    const double v = Shown(fCelsius, bCelsius, eStyle);
    // Six significant digits also hide the noise of widening a float: 36.55 is written "36.55",
    // not 36.5499992.
    return eStyle == Style::Fixed ? QString::number(v, 'f', 1) : QString::number(v, 'g', 6);
}

QString UnitSign(bool bCelsius)
{
    return bCelsius ? QStringLiteral("℃") : QStringLiteral("℉");
}

bool ThresholdCelsius(const CPreventionParam& oParam, float& fCelsius)
{
    bool number = false;
    // Empty text is no number either; fCelsius is then left as the caller had it.
    const float t = oParam.strTempThreshold.trimmed().toFloat(&number);
    if (!number)
        return false;
    fCelsius = IsCelsius(oParam) ? t : ToCelsius(t);
    return true;
}

bool IsFever(const CFaceRecordLogInfo& oRecord, const CPreventionParam& oParam)
{
    float threshold = 0;
    if (oParam.nTempDetect != 1 || oRecord.fTemperature == 0.0f || !ThresholdCelsius(oParam, threshold))
        return false;
    // Compared in hundredths of a degree: a threshold typed in Fahrenheit
    // converts to Celsius with float noise.
    return std::lround(oRecord.fTemperature * 100.0f) >= std::lround(threshold * 100.0f);
}

bool IsNoMask(const CFaceRecordLogInfo& oRecord, const CPreventionParam& oParam)
{
    return oParam.nMaskDetect == 1 && oRecord.nMaskState == 1;
}

bool IsAlarm(const CFaceRecordLogInfo& oRecord, const CPreventionParam& oParam)
{
    return IsNoMask(oRecord, oParam) || IsFever(oRecord, oParam);
}

CPreventionParam Read()
{
    // Without a service manager the record goes back as constructed.
    CPreventionParam param;
    if (CServiceManager* svc = Svc())
        SvcCodeNotShown(svc->GetSysConfig(SYS_CFG_PREVENTION, &param), SvcWhy::Unasked);
    return param;
}

} // namespace Epidemic
