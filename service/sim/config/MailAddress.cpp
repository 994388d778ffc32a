#include "MailAddress.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QString>

namespace Svc {

bool ValidMailAddress(const std::string& strAddress)
{
    // A dot-atom before the at sign (no leading, trailing or doubled dot:
    // "../../x@host" is no mailbox), host name labels after it.
    static const QRegularExpression re(QStringLiteral("^[A-Za-z0-9!#$%&'*+/=?^_`{|}~-]+(?:\\.[A-Za-z0-9!#$%&'*+/=?^_`{|}~-]+)*"
                                                      "@[A-Za-z0-9](?:[A-Za-z0-9-]{0,61}[A-Za-z0-9])?"
                                                      "(?:\\.[A-Za-z0-9](?:[A-Za-z0-9-]{0,61}[A-Za-z0-9])?)*$"));
    return strAddress.size() <= 254 && re.match(QString::fromStdString(strAddress)).hasMatch();
}

} // namespace Svc
