#pragma once
// A device's address and port as the user types them, checked as the
// service checks them (AddressText), so a refusal comes with its reason
// instead of a bare error code, and nothing is turned into another port.

class QString;

namespace DevAddress {

// Empty when the service takes the address (or port); else the message to
// show. An empty port is left to the caller.
QString AddressProblem(const QString& strAddress);
QString PortProblem(const QString& strPort);
// The address's problem, else the port's.
QString Problem(const QString& strAddress, const QString& strPort);

} // namespace DevAddress
