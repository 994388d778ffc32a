#pragma once
// The one time base a user reads recording times in. A stamp is what the
// service keeps: a device time (the device's wall clock counted as this
// machine's local time), or for local recordings (source 8) a local time. The
// shown time is the reading of the device's clock when bDevClock is set
// (configuration 201) and the settings are valid, of this machine's clock
// otherwise; it too counts as a local time. Every time shown or picked, by
// the client and by the service (file names, the picture's time), goes
// through these two.

#include "SvcExport.h"
#include "beans/Device.h"

class CORVANE_SVC_EXPORT CShownTime
{
public:
    static int StampToShown(const CDevTimeCfg& oCfg, int bDevClock, int nStamp, int nSrc);
    static int ShownToStamp(const CDevTimeCfg& oCfg, int bDevClock, int nShown, int nSrc);
};
