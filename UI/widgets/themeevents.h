#pragma once
// Theme switch subscription of the kit's themed widgets: event group 36 of
// the service, whose event 134 says the style table holds the new skin.

#include "Observer.h"

class CEventBean;

namespace ThemeEvents {

const int kThemeGroup = 36;
const int kThemeSwitched = 134;

// Attaches to / detaches from group 36; also makes CEventBean* queueable.
void Attach(IObserver<CEventBean>* pObserver);
void Detach(IObserver<CEventBean>* pObserver);

} // namespace ThemeEvents
