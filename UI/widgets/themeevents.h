#pragma once
// Theme switches reach the kit's themed widgets as event 134 of the
// service's event group 36 (ServiceEvents::Connect): the style table holds
// the new skin.

#include "SvcEvents.h"
#include "SvcTypes.h"

namespace ThemeEvents {

const int kThemeGroup = EVENT_GROUP_UI;
const int kThemeSwitched = SVC_EVENT_THEME_SWITCHED;

} // namespace ThemeEvents
