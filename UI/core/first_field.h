#pragma once
// A dialog opens with the keyboard in its first field. A window that shows
// without a focus widget of its own gets from Qt the first control of its
// focus chain: in the client's dialogs a button of the title bar (made
// before the form), or the default button. What the user then types goes
// nowhere, and Return may close the dialog. So every dialog that shows with
// a field to type in and the focus elsewhere (nowhere, in its title bar, on
// the button its code made the default) gets it in its first field in Tab
// order; a field its code chose keeps it. A dialog without fields is left
// as Qt and its code have it. Installed once per application by the base
// library itself, in the client as in its tests.

class QWidget;

namespace FirstField {

// Widgets that take typed input: edits, spin and date-time boxes, combo boxes.
bool IsInput(const QWidget* pWidget);

// The window's first input field in Tab order that can take the focus now;
// null when it has none.
QWidget* FirstInput(QWidget* pWindow);

// What a dialog that shows is given (see above); done by itself at every
// show of a dialog.
void Place(QWidget* pWindow);

} // namespace FirstField
