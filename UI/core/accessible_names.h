#pragma once
// Screen readers call a control by its accessible name, else by its text,
// else by the label whose buddy it is. Many of the client's controls show a
// picture only, their name in the tool tip, or stand beside a label nobody
// made their buddy. When such a control is first polished it gets a name: a
// picture-only button its tool tip (following later changes of the tip), a
// field or a text-less check box the label beside it in its layout (made
// its buddy, so the name follows the label's text). A name set in code is
// never replaced. Installed once per application by the base library
// itself, in the client as in its tests.

class QString;
class QWidget;

namespace AccessibleNames {

// Names one widget as above, if it needs a name; done by itself when a
// widget is first polished.
void Fill(QWidget* pWidget);

// What a screen reader reads as the widget's name.
QString NameOf(QWidget* pWidget);

} // namespace AccessibleNames
