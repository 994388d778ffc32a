/*
 * Scans typed text one UTF-16 unit at a time; Fault builds its note from the first position
 * ForbiddenAt reports, so both agree on what is refused.
 */
#include "textcheck.h"

#include <QtCore/QCoreApplication>

namespace TextCheck {

namespace {

bool Forbidden(uint c, bool bLines)
{
    if (bLines && c == '\n')
        return false;
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029 || (c >= 0x202A && c <= 0x202E)
           || (c >= 0x2066 && c <= 0x2069);
}

} // namespace

int ForbiddenAt(const QString& strText, bool bLines)
{
    for (int i = 0; i < strText.size(); ++i)
        if (Forbidden(strText.at(i).unicode(), bLines))
            return i;
    return -1;
}

QString Fault(const QString& strField, const QString& strText, bool bLines)
{
    const int at = ForbiddenAt(strText, bLines);
    if (at < 0)
        return QString();
    // Zero-padded to four hex digits: a tab (9) reads U+0009, and toUpper turns 202e into 202E.
    const QString code = QStringLiteral("U+%1").arg(strText.at(at).unicode(), 4, 16, QLatin1Char('0')).toUpper();
    return QCoreApplication::translate("TextCheck", "%1 cannot contain control or text-direction characters (%2).")
        .arg(strField, code);
}

} // namespace TextCheck
