#include "devaddress.h"

#include "AddressText.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QString>

namespace DevAddress {

QString AddressProblem(const QString& strAddress)
{
    if (AddressText::IsDeviceHost(strAddress.toStdString()))
        return QString();
    return QCoreApplication::translate("DevAddress", "Please enter a valid IP address or domain name.");
}

QString PortProblem(const QString& strPort)
{
    const QString text = strPort.trimmed();
    bool ok = true;
    const long long port = text.isEmpty() ? 1 : text.toLongLong(&ok);
    if (ok && AddressText::IsDevicePort(port))
        return QString();
    return QCoreApplication::translate("DevAddress", "The port must be from 1 to 65535.");
}

QString Problem(const QString& strAddress, const QString& strPort)
{
    const QString address = AddressProblem(strAddress);
    return address.isEmpty() ? PortProblem(strPort) : address;
}

} // namespace DevAddress
