#include "Names.h"
#include "SvcResult.h"

namespace Svc {

namespace {

// Length of the UTF-8 sequence at p (1..4), or 0 when it is not valid;
// the code point goes to cp.
size_t DecodeUtf8(const unsigned char* p, size_t nLeft, char32_t& cp)
{
    const unsigned char b = p[0];
    size_t len = 0;
    char32_t min = 0;
    if (b < 0x80) {
        cp = b;
        return 1;
    } else if ((b & 0xE0) == 0xC0) {
        len = 2;
        cp = b & 0x1F;
        min = 0x80;
    } else if ((b & 0xF0) == 0xE0) {
        len = 3;
        cp = b & 0x0F;
        min = 0x800;
    } else if ((b & 0xF8) == 0xF0) {
        len = 4;
        cp = b & 0x07;
        min = 0x10000;
    } else {
        return 0;
    }
    if (len > nLeft)
        return 0;
    for (size_t i = 1; i < len; ++i) {
        if ((p[i] & 0xC0) != 0x80)
            return 0;
        cp = (cp << 6) | (p[i] & 0x3F);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    return len;
}

} // namespace

bool IsCleanText(const std::string& strText)
{
    const auto* p = reinterpret_cast<const unsigned char*>(strText.data());
    size_t left = strText.size();
    while (left > 0) {
        char32_t cp = 0;
        const size_t len = DecodeUtf8(p, left, cp);
        if (len == 0 || cp < 0x20 || (cp >= 0x7F && cp <= 0x9F))
            return false;
        p += len;
        left -= len;
    }
    return true;
}

int CheckName(const std::string& strName, size_t nMaxBytes)
{
    if (strName.empty())
        return SVC_ERR_NAME_EMPTY;
    if (strName.size() > nMaxBytes)
        return SVC_ERR_NAME_TOO_LONG;
    return IsCleanText(strName) ? SVC_OK : SVC_ERR_INVALID_PARAMETER;
}

} // namespace Svc
