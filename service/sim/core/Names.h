#pragma once
// The one check every operation that stores a name runs (devices,
// organisations, users, ...), so a name read back anywhere is the text that
// was given: valid UTF-8 without control characters. Raw bytes would be
// kept by one table and turned into U+FFFD by the next, and a NUL cuts a
// name read through c_str().

#include <string>

namespace Svc {

// True for strict UTF-8 (no overlong forms, surrogates or values past
// U+10FFFF) holding no C0 or C1 control character and no DEL.
bool IsCleanText(const std::string& strText);

// 0 for a usable name; 2139 when empty, 2140 when longer than nMaxBytes,
// 2 for invalid UTF-8 or a control character.
int CheckName(const std::string& strName, size_t nMaxBytes);

} // namespace Svc
