#pragma once
// Screen readers call a control by its accessible name, else by its text,
// else by the label whose buddy it is. Many of the client's controls show a
// picture only, their name in the tool tip, or stand beside a label nobody
// made their buddy. When such a control is first polished it gets a name: a
// picture-only button its tool tip (following later changes of the tip), a
// field or a text-less check box the label beside it in its layout (made
// its buddy, so the name follows the label's text); the end field of a
// range "Time [..] ~ [..]" is "Time (to)", never "~". A name set in code is
// never replaced. Installed once per application by the base library
// itself, in the client as in its tests. A combo box is named so too
// (Qt's own would read its value as its name).

#include <QtGui/QAccessible>

class QString;
class QWidget;

namespace AccessibleNames {

// Names one widget as above, if it needs a name; done by itself when a
// widget is first polished.
void Fill(QWidget* pWidget);

// A widget that draws a control of its own is announced in eRole (a tab
// of the module bar as a page tab, not as the label inside it). Set before
// the widget is first shown.
void SetRole(QWidget* pWidget, QAccessible::Role eRole);
// Selected or not, for a widget given a role that can be (the current tab).
void SetSelected(QWidget* pWidget, bool bSelected);

// What a screen reader reads as the widget's name.
QString NameOf(QWidget* pWidget);

} // namespace AccessibleNames
