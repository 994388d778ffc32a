/*
 * Decides whether a whole text is a host or a mailbox. Names and numeric addresses are tested
 * apart, and a text of only digits and dots can pass only as an address. IsMailbox checks the
 * local part itself and uses the same two tests for the domain.
 */
#include "mailaddress.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QStringList>
#include <QtNetwork/QHostAddress>

namespace MailAddress {

namespace {

bool IsHostName(const QString& strText)
{
    if (strText.isEmpty() || strText.size() > 253)
        return false;
    // One to 63 characters: a first, up to 61 inner ones and a last. An empty label fails, so
    // doubled, leading and trailing dots are refused.
    static const QRegularExpression label(QStringLiteral("^[A-Za-z0-9]([A-Za-z0-9-]{0,61}[A-Za-z0-9])?$"));
    const QStringList labels = strText.split(QLatin1Char('.'));
    for (const QString& part : labels)
        if (!label.match(part).hasMatch())
            return false;
    // All digits would be an IPv4 address, which QHostAddress judges.
    static const QRegularExpression digitsAndDots(QStringLiteral("^[0-9.]+$"));
    return !digitsAndDots.match(strText).hasMatch();
}

bool IsAddress(const QString& strText)
{
    QHostAddress address;
    if (!address.setAddress(strText))
        return false;
    // QHostAddress also takes "1" or "1.2" as IPv4 shorthand; a server is
    // written as four numbers.
    if (address.protocol() == QAbstractSocket::IPv4Protocol)
        return strText.count(QLatin1Char('.')) == 3;
    return true;
}

} // namespace

bool IsHost(const QString& strText)
{
    return IsHostName(strText) || IsAddress(strText);
}

bool IsMailbox(const QString& strText)
{
    const int at = strText.lastIndexOf(QLatin1Char('@'));
    // The index equals the length of the local part, which must be 1 to 64. An earlier @ would
    // fall into that part and fail localChars.
    if (at <= 0 || at > 64)
        return false;
    const QString local = strText.left(at);
    const QString domain = strText.mid(at + 1);
    static const QRegularExpression localChars(QStringLiteral("^[A-Za-z0-9!#$%&'*+/=?^_`{|}~.-]+$"));
    if (!localChars.match(local).hasMatch() || local.startsWith(QLatin1Char('.')) || local.endsWith(QLatin1Char('.'))
        || local.contains(QLatin1String("..")))
        return false;
    if (domain.startsWith(QLatin1Char('[')) && domain.endsWith(QLatin1Char(']')))
        return IsAddress(domain.mid(1, domain.size() - 2));
    return IsHostName(domain);
}

} // namespace MailAddress
