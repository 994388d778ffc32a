#pragma once
// Test control of the site's edition (beside SimControl): what
// GetDevVersion answers as nInternational, so tests can enter plates with and
// without a province. Effective only while the test control is enabled;
// stored with the site, so it lasts until the next reset.

#include "SvcExport.h"

class CORVANE_SVC_EXPORT SimEdition
{
public:
    // 0, or the store's code; 1 while the test control is off.
    static int SetInternational(bool bInternational);
};
