#pragma once
// The one check of every free text the service stores: names, remarks,
// descriptions, LED texts. A text read back anywhere is the text that was
// given, and it cannot break the line, log or table it is shown in, nor
// reorder what is shown after it:
//  - strict UTF-8 (no overlong forms, surrogates or values past U+10FFFF);
//  - no control character (C0, C1, DEL), no line or paragraph separator, no
//    bidirectional embedding, override or isolate (U+202A-U+202E,
//    U+2066-U+2069); a text of several lines allows its own line break
//    between lines and nothing else;
//  - not blank (only spaces, or invisible spaces);
//  - not longer than its limit.
// Raw bytes would be kept by one table and turned into U+FFFD by the next,
// and a NUL cuts a name read through c_str().

#include "SvcResult.h"

#include <cstddef>
#include <string>

class QString;

namespace Svc {

// The one code a text with invalid content is refused with.
constexpr int kInvalidText = SVC_ERR_INVALID_PARAMETER;

// What one stored text may be.
struct TextRule
{
    // The longest text, 0 for none; counted in characters as the client's
    // edits count them (UTF-16 units), or in UTF-8 bytes (InBytes).
    size_t nMax = 0;
    bool bBytes = false;
    // A name must be given: empty or blank answers 2139. An optional text
    // may be empty; blank it is refused like invalid content.
    bool bRequired = true;
    // The line break of a text of several lines ('\n' typed in a box, '\r'
    // between LED lines), or 0 for one line.
    char cLineBreak = 0;

    constexpr TextRule InBytes() const { return {nMax, true, bRequired, cLineBreak}; }
    constexpr TextRule Lines(char cBreak) const { return {nMax, bBytes, bRequired, cBreak}; }
};

// A name: required, one line, at most nMax characters.
constexpr TextRule Name(size_t nMax) { return {nMax, false, true, 0}; }
// Remarks or a description: optional, lines parted by '\n'.
constexpr TextRule Remarks(size_t nMax) { return {nMax, false, false, '\n'}; }
// Any other optional one-line text (a login name, a model, a code).
constexpr TextRule Optional(size_t nMax) { return {nMax, false, false, 0}; }

// 0 for a text the rule takes; 2139 for a missing name, kInvalidText for
// invalid content (or an optional text that is blank), 2140 when too long.
int CheckText(const std::string& strText, const TextRule& rule);

// The name of a file given with its bytes (a photo): optional, a text the
// check above takes on one line, and a name only: no directory separator
// ('/' or '\\'), not "." or "..". kInvalidText otherwise, 2140 when longer
// than nMax bytes.
int CheckFileName(const std::string& strName, size_t nMax = 255);

// The same for a text handed as a QString. Bytes that were not UTF-8 reach
// a QString only as what decoding left of them: U+FFFD for each invalid
// sequence, or an unpaired surrogate (which the conversion back would turn
// into '?', storing another name than the one given). Both are refused as
// invalid content, as the bytes themselves are in a std::string.
int CheckText(const QString& strText, const TextRule& rule);
int CheckFileName(const QString& strName, size_t nMax = 255);
inline int CheckText(const char* szText, const TextRule& rule) { return CheckText(std::string(szText), rule); }

// True for a text without invalid content on one line (blank or empty
// included): what CheckText would not refuse as invalid.
bool IsCleanText(const std::string& strText);

} // namespace Svc
