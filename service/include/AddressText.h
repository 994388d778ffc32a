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
// A device's address as every device operation takes it: an IPv4 address a
// host can have (not 0.0.0.0 nor 255.255.255.255), an IPv6 address, or a
// host name of up to 128 characters. Text of digits and dots alone is an IPv4
// address or nothing: 999.1.1.1 and 1.2.3 are no host names.
CORVANE_SVC_EXPORT bool IsDeviceHost(const std::string& strHost);
// A device's port: 1-65535, nothing taken for a default.
inline bool IsDevicePort(long long nPort) { return nPort >= 1 && nPort <= 65535; }
// Dotted decimal text of an IPv4 address number.
CORVANE_SVC_EXPORT std::string Ipv4ToString(unsigned int nIp);

} // namespace AddressText
