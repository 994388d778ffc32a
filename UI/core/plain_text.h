#pragma once
// Text from outside (names of users, devices, channels, files, servers,
// alarms) is shown as it is and never read as markup: labels that show it
// are set to Qt::PlainText, and rich text built around it escapes it.

#include <QtCore/QString>

namespace PlainText {

// A tool tip showing the text as it is. Tool tips guess at rich text: a text
// they would take for markup goes in escaped, inside a paragraph that keeps
// its spaces and lines.
QString ToolTip(const QString& strText);

} // namespace PlainText
