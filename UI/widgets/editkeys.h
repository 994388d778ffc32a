#pragma once
// Which key presses change the text of a line edit. A field that shows a
// stand-in (a kept password) keeps it through every other key, so that
// Return, Tab or an arrow never turns a kept password into a wrong one.

class QKeyEvent;

// True for a character typed, Backspace and Delete (by word too), Paste,
// Cut and the line edit's other deleting shortcuts. Keys that move, leave,
// confirm or cancel (Return, Enter, Tab, Escape, arrows, Home, End,
// Ctrl+A) and shortcuts that type nothing are false.
bool KeyEditsText(const QKeyEvent& key);
