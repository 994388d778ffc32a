#pragma once

#include <functional>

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
// every hidden subtree on its next Show. fnWidgetSheets, when given, sets
// widgets' own sheets just before the new one goes in, while no application
// sheet is in force: a widget's own sheet set then costs a polish by its own
// rules alone.
void ChangeSheet(const QString& qss, const std::function<void()>& fnWidgetSheets = std::function<void()>());

// Polishes what waits under the widget now (for a widget read or shown by
// other means than its Show event); hidden parts under it wait on unless
// asked for too.
void CatchUp(QWidget* pRoot, bool bHiddenToo = false);

// A part shown now and then (a page of the main window): ten seconds after
// it is hidden, its widgets give back the style rules Qt keeps for them, a
// few at a time in idle turns, and are polished again when it next shows. Qt
// frees every widget's rules at a change of sheet: the first switch of skin
// after a day of pages opened spent most of its stall freeing those. A part
// looked at again sooner (a tab flipped back to) keeps them.
void TrimWhenHidden(QWidget* pRoot);
// How long a part waits hidden before it is set back (10 s); tests
// shorten it.
void SetPartTrimDelayMs(int nMs);

// Hidden subtrees waiting for their show (for tests).
int Pending();

} // namespace DeferredPolish
