#pragma once
// Network addresses as text, read with the C library (no Qt network module
// needed on the client's start path).

#include "SvcExport.h"

#include <string>

namespace AddressText {

// An IPv4 address in dotted decimal: four numbers 0-255 (leading zeros read
// as decimal, as the address fields give them; blanks around ignored), or an
// IPv4-mapped IPv6 address. nIp is left alone when the text is none.
CORVANE_SVC_EXPORT bool ParseIpv4(const std::string& strIp, unsigned int& nIp);
// An IPv4 or IPv6 address (an IPv6 one may name its interface after '%'),
// never a host name.
CORVANE_SVC_EXPORT bool IsIpAddress(const std::string& strText);
// Dotted decimal text of an IPv4 address number.
CORVANE_SVC_EXPORT std::string Ipv4ToString(unsigned int nIp);

} // namespace AddressText
