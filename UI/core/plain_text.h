#pragma once
// Text from outside (names of users, devices, channels, files, servers,
// alarms) is shown as it is and never read as markup: labels that show it
// are set to Qt::PlainText, and rich text built around it escapes it.

#include <QtCore/QString>

class QLabel;
class QWidget;

namespace PlainText {

// A label named szName that shows its text, and any set later, as it is.
QLabel* Label(const char* szName, const QString& strText, QWidget* parent);

// A tool tip showing the text as it is. Tool tips guess at rich text: a text
// they would take for markup goes in escaped, inside a paragraph that keeps
// its spaces and lines.
QString ToolTip(const QString& strText);

// A name as it is shown: a text holding right-to-left letters or direction
// controls goes inside a first-strong isolate (U+2068 ... U+2069), so an
// override stored in a name ends with the name and cannot reorder what is
// drawn after it. Any other text is returned as it is.
QString Isolated(const QString& strText);

} // namespace PlainText
