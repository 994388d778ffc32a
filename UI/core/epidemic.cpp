#include "core/epidemic.h"
#include "core/svc.h"

#include "SvcConfigIds.h"

#include <cmath>

namespace Epidemic {

bool IsCelsius(const CPreventionParam& oParam)
{
    return oParam.nTempUnit == 1;
}

double Shown(float fCelsius, bool bCelsius)
{
    return bCelsius ? static_cast<double>(fCelsius) : static_cast<double>(fCelsius) * 9.0 / 5.0 + 32.0;
}

QString TemperatureText(float fCelsius, bool bCelsius)
{
    return QString::number(Shown(fCelsius, bCelsius), 'f', 1);
}

QString UnitSign(bool bCelsius)
{
    return bCelsius ? QStringLiteral("℃") : QStringLiteral("℉");
}

bool ThresholdCelsius(const CPreventionParam& oParam, float& fCelsius)
{
    bool number = false;
    const float t = oParam.strTempThreshold.trimmed().toFloat(&number);
    if (!number)
        return false;
    fCelsius = IsCelsius(oParam) ? t : (t - 32.0f) * 5.0f / 9.0f;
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
    CPreventionParam param;
    if (CServiceManager* svc = Svc())
        svc->GetSysConfig(SYS_CFG_PREVENTION, &param);
    return param;
}

} // namespace Epidemic
