#pragma once
// The command line of corvane-client, read before anything is made (no
// application object, key, store or window): --help and --version are
// answered at once, and an option the client does not know is refused
// rather than ignored. Qt's own options (-platform, -style, -reverse …) are
// known too: QApplication takes them later.

#include <string>

namespace CommandLine {

enum class Action
{
    Run,     // start the client
    Help,    // print Usage() and end with 0
    Version, // print the version and end with 0
    Refuse,  // print Refusal() and Usage(), and end with kExitUsage
};

// The exit status of a refused command line (beside StartupFailure's).
constexpr int kExitUsage = 9;

struct Parsed
{
    Action action = Action::Run;
    std::string strRefusal; // for Refuse: what was wrong, one line
};

// Any refused argument wins over --help, which wins over --version.
Parsed Parse(int argc, const char* const argv[]);

// The usage text, ending in a newline.
std::string Usage(const std::string& strProgram);

} // namespace CommandLine
