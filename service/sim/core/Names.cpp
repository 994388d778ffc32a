/*
 * Decides whether a text may be stored by walking its UTF-8 bytes once and gathering whether it is
 * valid, whether it is blank and how many UTF-16 units it takes. CheckText turns these into a code
 * in a fixed order, empty, invalid, blank, then too long, so a text with several defects answers
 * with the first. The file name check adds its own rules after that, and the QString forms convert
 * and use the std::string ones.
 */
#include "Names.h"

#include <QtCore/QString>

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
    // Must come before the loop: a sequence cut off by the end of the text would otherwise be read
    // past it.
    if (len > nLeft)
        return 0;
    for (size_t i = 1; i < len; ++i) {
        if ((p[i] & 0xC0) != 0x80)
            return 0;
        cp = (cp << 6) | (p[i] & 0x3F);
    }
    // The bit patterns alone admit overlong forms: C0 80 decodes to 0, below the two-byte minimum
    // 0x80, and is refused here.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    return len;
}

// Characters that break a line, a log or a table, or reorder the text
// around them.
bool IsRefused(char32_t cp)
{
    return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F) || cp == 0x2028 || cp == 0x2029 || (cp >= 0x202A && cp <= 0x202E)
           || (cp >= 0x2066 && cp <= 0x2069);
}

// Spaces, and the invisible characters a name of nothing but them would look
// empty with.
bool IsBlank(char32_t cp)
{
    return cp == 0x20 || cp == 0xA0 || cp == 0x1680 || (cp >= 0x2000 && cp <= 0x200D) || cp == 0x202F || cp == 0x205F
           || cp == 0x2060 || cp == 0x3000 || cp == 0xFEFF || cp == 0x180E;
}

struct Scan
{
    bool bValid = true;
    bool bBlank = true;
    size_t nUnits = 0; // UTF-16 units
};

Scan ScanText(const std::string& strText, char cLineBreak)
{
    Scan s;
    const auto* p = reinterpret_cast<const unsigned char*>(strText.data());
    size_t left = strText.size();
    while (left > 0) {
        char32_t cp = 0;
        const size_t len = DecodeUtf8(p, left, cp);
        // With cLineBreak 0 no break is allowed; the test against 0 keeps a NUL in the text from
        // counting as one.
        const bool lineBreak = cLineBreak != 0 && cp == static_cast<unsigned char>(cLineBreak);
        if (len == 0 || (IsRefused(cp) && !lineBreak)) {
            s.bValid = false;
            return s;
        }
        if (!lineBreak && !IsBlank(cp))
            s.bBlank = false;
        // U+1F600 counts 2 here, although it takes 4 bytes in UTF-8.
        s.nUnits += cp >= 0x10000 ? 2 : 1;
        p += len;
        left -= len;
    }
    return s;
}

} // namespace

int CheckText(const std::string& strText, const TextRule& rule)
{
    if (strText.empty())
        return rule.bRequired ? int(SVC_ERR_NAME_EMPTY) : int(SVC_OK);
    const Scan s = ScanText(strText, rule.cLineBreak);
    if (!s.bValid)
        return kInvalidText;
    if (s.bBlank)
        return rule.bRequired ? int(SVC_ERR_NAME_EMPTY) : kInvalidText;
    const size_t length = rule.bBytes ? strText.size() : s.nUnits;
    if (rule.nMax > 0 && length > rule.nMax)
        return SVC_ERR_NAME_TOO_LONG;
    return SVC_OK;
}

int CheckFileName(const std::string& strName, size_t nMax)
{
    // An empty name passes here with 0, as it is optional, and passes the tests below too.
    if (const int rc = CheckText(strName, Optional(nMax).InBytes()))
        return rc;
    if (strName == "." || strName == ".." || strName.find_first_of("/\\") != std::string::npos)
        return kInvalidText;
    return SVC_OK;
}

namespace {
bool DecodedCleanly(const QString& strText)
{
    return strText.isValidUtf16() && !strText.contains(QChar::ReplacementCharacter);
}
} // namespace

int CheckText(const QString& strText, const TextRule& rule)
{
    return DecodedCleanly(strText) ? CheckText(strText.toStdString(), rule) : kInvalidText;
}

int CheckFileName(const QString& strName, size_t nMax)
{
    return DecodedCleanly(strName) ? CheckFileName(strName.toStdString(), nMax) : kInvalidText;
}

bool IsCleanText(const std::string& strText)
{
    return ScanText(strText, 0).bValid;
}

} // namespace Svc
