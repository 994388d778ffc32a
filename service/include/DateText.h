#pragma once
// Days written in digits ("yyyyMMdd", "yyyy-MM-dd"), read as
// QDate::fromString reads them with the same format. QDate::fromString asks
// the C library for the local time zone on every call (a file's status each
// time), which an import of thousands of birthdays pays per line and per
// library: text of exactly the format's digits is read here directly, any
// other text goes to QDate::fromString as before.

#include <QtCore/QDate>
#include <QtCore/QString>

namespace DateText {

// The day the text names in the format ("yyyyMMdd" or "yyyy-MM-dd"; any
// other format is left to QDate::fromString), or an invalid date.
inline QDate FromDigits(const QString& strText, const QString& strFormat)
{
    const bool dashes = strFormat == QLatin1String("yyyy-MM-dd");
    if ((dashes || strFormat == QLatin1String("yyyyMMdd")) && strText.size() == strFormat.size()) {
        int value[3] = {0, 0, 0};
        int part = 0;
        bool digits = true;
        for (int i = 0; digits && i < strText.size(); ++i) {
            const QChar c = strText.at(i);
            if (strFormat.at(i) == QLatin1Char('-')) {
                digits = c == QLatin1Char('-');
                continue;
            }
            digits = c >= QLatin1Char('0') && c <= QLatin1Char('9');
            part = i < 4 ? 0 : i < (dashes ? 7 : 6) ? 1
                                                    : 2;
            value[part] = value[part] * 10 + (c.unicode() - '0');
        }
        if (digits)
            return QDate(value[0], value[1], value[2]);
    }
    return QDate::fromString(strText, strFormat);
}

} // namespace DateText
