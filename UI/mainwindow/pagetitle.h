#pragma once
// Titles of the main window's pages and names of its module buttons, in the
// translation context of the module tiles, which own this vocabulary.

#include <QtCore/QString>

namespace PageTitle {

// "Control Panel", "Live View(1)" … "Access Control"; empty for an unknown id.
QString PageName(int nPage);
// "Live View", "Playback" … for a PAGE_BTN_E; empty for an unknown id.
QString ModuleName(int nButton);

} // namespace PageTitle
