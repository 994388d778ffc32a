/*
 * Sorts the arguments into one action in a single pass, printing nothing itself. Parse tries the
 * client's own options first, then looks the bare name up in the two Qt tables through Listed. The
 * first argument it cannot place ends the pass with a refusal that quotes it.
 */
#include "command_line.h"

namespace CommandLine {

namespace {

// Qt's options, without their leading dash (Qt takes "-x" and "--x"), as
// QGuiApplication and QApplication read them; "=value" or the next
// argument is the value of one that takes a value.
const char* const kQtWithValue[] = {"platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
                                    "qwindowicon", "qwindowtitle", "session", "display", "geometry",
                                    "style", "stylesheet", "qmljsdebugger"};
const char* const kQtFlags[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

template <size_t N>
bool Listed(const char* const (&list)[N], const std::string& strName)
{
    for (const char* entry : list)
        if (strName == entry)
            return true;
    return false;
}

} // namespace

Parsed Parse(int argc, const char* const argv[])
{
    // Only noted during the pass, so a bad argument further on still refuses: "--help foo" gives
    // Refuse, not Help.
    bool help = false, version = false;
    for (int i = 1; i < argc; ++i) {
        // A null entry becomes an empty string, which the length check below refuses, as it does a
        // lone "-".
        const std::string arg = argv[i] ? argv[i] : "";
        if (arg == "--help" || arg == "-h" || arg == "-?") {
            help = true;
            continue;
        }
        if (arg == "--version") {
            version = true;
            continue;
        }
        if (arg.size() < 2 || arg[0] != '-')
            return {Action::Refuse, "unexpected argument '" + arg + "'"};
        // "--style=fusion" loses both dashes here and is cut at the "=" below, leaving "style" to
        // look up.
        std::string name = arg.substr(arg.compare(0, 2, "--") == 0 ? 2 : 1);
        const size_t equals = name.find('=');
        const bool hasValue = equals != std::string::npos;
        if (hasValue)
            name.resize(equals);
        // A flag given a value, such as "-reverse=1", falls through to the unknown option refusal.
        if (Listed(kQtFlags, name) && !hasValue)
            continue;
        if (Listed(kQtWithValue, name)) {
            if (hasValue)
                continue;
            // The next argument is taken as the value unread, even with a dash: "-style --help"
            // gives Run, not Help.
            if (i + 1 < argc) {
                ++i;
                continue;
            }
            return {Action::Refuse, "option '" + arg + "' needs a value"};
        }
        return {Action::Refuse, "unknown option '" + arg + "'"};
    }
    if (help)
        return {Action::Help, std::string()};
    return {version ? Action::Version : Action::Run, std::string()};
}

std::string Usage(const std::string& strProgram)
{
    return "Usage: " + strProgram + " [--help] [--version] [Qt options]\n"
                                    "Starts the Corvane client: its embedded service, then the login window.\n"
                                    "\n"
                                    "  -h, --help     show this text and end\n"
                                    "  --version      show the version and end\n"
                                    "\n"
                                    "Qt options, as every Qt program takes them: -platform NAME, -display DISPLAY,\n"
                                    "-style NAME, -stylesheet FILE, -reverse, -qwindowgeometry GEOMETRY and the like.\n"
                                    "The data folder is the one CORVANE_DATA_DIR names, else the user's data folder.\n";
}

} // namespace CommandLine
