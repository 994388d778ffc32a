#pragma once
// Theme switch subscription of the kit's themed widgets: event group 36 of
// the service, whose event 134 says the style table holds the new skin.

#include "Observer.h"
#include "SvcEvents.h"
#include "SvcTypes.h"

class CEventBean;

namespace ThemeEvents {

const int kThemeGroup = EVENT_GROUP_UI;
const int kThemeSwitched = SVC_EVENT_THEME_SWITCHED;

// Attaches to / detaches from group 36; also makes CEventBean* queueable.
void Attach(IObserver<CEventBean>* pObserver);
void Detach(IObserver<CEventBean>* pObserver);

} // namespace ThemeEvents
