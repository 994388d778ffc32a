#pragma once

class QString;
class QWidget;

// A new application style sheet for every widget at once costs one Qt polish
// per widget, most of them on hidden pages and dialogs. Hidden widgets are
// polished with the new sheet when they are next shown instead.
namespace DeferredPolish {

// Installs a new application style sheet: what shows is polished at once,
// every hidden subtree on its next Show.
void ChangeSheet(const QString& qss);

// Polishes what a change left unpolished under the widget now (for a
// widget read or shown by other means than its Show event).
void CatchUp(QWidget* pRoot);

// Hidden subtrees waiting for their Show (for tests).
int Pending();

} // namespace DeferredPolish
