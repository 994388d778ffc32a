#pragma once

class QString;
class QWidget;

// A new application style sheet for every widget at once costs one Qt polish
// per widget, most of them on hidden pages and dialogs. Hidden widgets are
// polished with the new sheet when they are next shown instead. So are the
// parts of a window hidden when it is first shown: each polished widget
// costs again at every change of sheet, shown or not.
namespace DeferredPolish {

// From now on a widget hidden under a parent not yet shown is polished when
// it first shows (a change of sheet installs it too).
void DeferHiddenPolish();

// Installs a new application style sheet: what shows is polished at once,
// every hidden subtree on its next Show.
void ChangeSheet(const QString& qss);

// Polishes what waits under the widget now (for a widget read or shown by
// other means than its Show event); hidden parts under it wait on unless
// asked for too.
void CatchUp(QWidget* pRoot, bool bHiddenToo = false);

// Hidden subtrees waiting for their show (for tests).
int Pending();

} // namespace DeferredPolish
