#pragma once
// What the service refuses in every text it stores (names, numbers,
// remarks), checked where the text is typed, so the form says which field
// and why instead of the service's bare "Invalid parameter." after the
// last step: control characters (C0, C1, DEL), the line and paragraph
// separators, and the marks that embed, override or isolate the direction
// of text (U+202A-U+202E, U+2066-U+2069), which would reorder what a list
// shows after the name.

#include <QtCore/QString>

namespace TextCheck {

// The index of the first such character in strText, or -1. bLines: a text
// of several lines, whose own line break ('\n') is allowed.
int ForbiddenAt(const QString& strText, bool bLines = false);

// The note naming the field and the character, or empty when the text holds
// none. The character is named by its code, never shown: shown, it would
// reorder the note itself.
QString Fault(const QString& strField, const QString& strText, bool bLines = false);

} // namespace TextCheck
