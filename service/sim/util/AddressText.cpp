#include "AddressText.h"

#include <arpa/inet.h>
#include <netinet/in.h>

#include <cctype>

namespace {

std::string TrimmedAddressText(const std::string& strText)
{
    size_t begin = 0, end = strText.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(strText[begin])))
        ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(strText[end - 1])))
        --end;
    return strText.substr(begin, end - begin);
}

// Dotted decimal with leading zeros allowed (as the address fields give
// them): "010" is ten here, never octal.
bool ParseDottedDecimal(const std::string& strText, unsigned int& nIp)
{
    unsigned int value = 0;
    int parts = 0;
    size_t i = 0;
    while (parts < 4) {
        unsigned int part = 0;
        size_t digits = 0;
        // Up to four digits are read so that the test below can refuse the fourth; the cap also
        // keeps part from overflowing on a long run.
        while (i < strText.size() && std::isdigit(static_cast<unsigned char>(strText[i])) && digits < 4) {
            part = part * 10 + unsigned(strText[i] - '0');
            ++i;
            ++digits;
        }
        if (digits == 0 || digits > 3 || part > 255)
            return false;
        value = (value << 8) | part;
        ++parts;
        if (parts < 4) {
            if (i >= strText.size() || strText[i] != '.')
                return false;
            ++i;
        }
    }
    if (i != strText.size())
        return false;
    nIp = value;
    return true;
}

// Letters, digits and inner hyphens, 1-63 of them, between dots.
bool IsHostName(const std::string& strText)
{
    size_t begin = 0;
    // The <= lets an empty last label be seen: for "a." begin reaches the size, the label has size
    // 0 and the name is refused, as is an empty text.
    while (begin <= strText.size()) {
        size_t end = strText.find('.', begin);
        if (end == std::string::npos)
            end = strText.size();
        const size_t size = end - begin;
        if (size == 0 || size > 63 || strText[begin] == '-' || strText[end - 1] == '-')
            return false;
        for (size_t i = begin; i < end; ++i)
            if (!std::isalnum(static_cast<unsigned char>(strText[i])) && strText[i] != '-')
                return false;
        begin = end + 1;
    }
    return true;
}

} // namespace

namespace AddressText {

bool ParseIpv4(const std::string& strIp, unsigned int& nIp)
{
    const std::string text = TrimmedAddressText(strIp);
    if (ParseDottedDecimal(text, nIp))
        return true;
    in6_addr v6;
    if (inet_pton(AF_INET6, text.c_str(), &v6) == 1 && IN6_IS_ADDR_V4MAPPED(&v6)) {
        nIp = (unsigned(v6.s6_addr[12]) << 24) | (unsigned(v6.s6_addr[13]) << 16) | (unsigned(v6.s6_addr[14]) << 8)
              | unsigned(v6.s6_addr[15]);
        return true;
    }
    return false;
}

bool IsIpAddress(const std::string& strText)
{
    unsigned int v4 = 0;
    if (ParseIpv4(strText, v4))
        return true;
    std::string text = TrimmedAddressText(strText);
    // The zone, as in "fe80::1%eth0", is cut off before inet_pton. Only its characters are
    // checked, not whether such an interface exists.
    const size_t scope = text.find('%');
    if (scope != std::string::npos) {
        const std::string name = text.substr(scope + 1);
        if (name.empty())
            return false;
        for (const char c : name)
            if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-' && c != '.')
                return false;
        text.resize(scope);
    }
    in6_addr v6;
    return inet_pton(AF_INET6, text.c_str(), &v6) == 1;
}

bool IsDeviceHost(const std::string& strHost)
{
    const std::string text = TrimmedAddressText(strHost);
    if (text.empty() || text.size() > 128)
        return false;
    unsigned int v4 = 0;
    if (ParseIpv4(text, v4))
        return v4 != 0 && v4 != 0xFFFFFFFFu;
    if (text.find_first_not_of("0123456789.") == std::string::npos)
        return false;
    return IsIpAddress(text) || IsHostName(text);
}

std::string Ipv4ToString(unsigned int nIp)
{
    in_addr v4;
    v4.s_addr = htonl(nIp);
    char text[INET_ADDRSTRLEN] = {};
    return inet_ntop(AF_INET, &v4, text, sizeof text) ? std::string(text) : std::string();
}

} // namespace AddressText
