#pragma once
// Typing into the kit's date and time fields as into a QDateTimeEdit that
// was entered by Tab: the digits go into a selected section and move on to
// the next. Two things stood in the way. A click left the cursor in a
// section without selecting it, where a QDateTimeEdit takes no digit. And a
// field's picker is a pop-up, which takes the keyboard while it is open, so
// what was typed after the click that opened it was lost.

class QDateTimeEdit;
class QEvent;
class QWidget;

namespace TypedTime {

// A click in the field's text selects the section under it (a drag still
// selects what it covers).
void SelectSectionOnClick(QDateTimeEdit* pEdit);

// For the field's event filter on its pop-up: keys for the field's text
// (digits, separators, moving and deleting, Tab) that reach the pop-up
// itself, not an edit of its own, close it and go to the field. True when
// the event was such a key, which the pop-up then no longer sees.
bool PassFromPopup(QWidget* pPopup, QDateTimeEdit* pField, QEvent* pEvent);

} // namespace TypedTime
