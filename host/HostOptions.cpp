/*
 * Turns argv into an Options in one pass from left to right, stopping at the first argument it
 * cannot use. Numbers, session names and settings are checked as they are read; the folders are
 * checked only after the loop, when the last value given is known. Help and the session list end
 * the work before those folder checks. On a refusal the reason is in *why and the Options may be
 * partly filled.
 */
#include "HostOptions.h"

#include <sys/stat.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "HostSession.h"
#include "HostSettings.h"

namespace host {

namespace {

const char* const kPlatforms = "0 (Windows), 1 (Linux), 2 (Mac), 3 (Android), 4 (iPhone) or 5 (iPad)";
const char* const kLanguages =
    "0 to 12: 0 English, 1 Chinese, 2 French, 3 Italian, 4 German, 5 Spanish, 6 Dutch, 7 Russian, 8 Korean, "
    "9 Japanese, 10 Hungarian, 11 Portuguese, 12 Arabic";

// A decimal number from low to high, the whole text read.
bool number(const char* text, double low, double high, double* out)
{
    char* end = nullptr;
    // strtod sets errno only on a range error and never clears it, so an old ERANGE would refuse a
    // good number.
    errno = 0;
    const double v = std::strtod(text, &end);
    // The isfinite test matters for "nan", which strtod accepts and which would pass both range
    // comparisons, since they are false for it.
    if (end == text || *end != '\0' || errno == ERANGE || !std::isfinite(v) || v < low || v > high) return false;
    *out = v;
    return true;
}

// The same for a whole number in base 10: "3.5" stops at the point and is refused, "010" is ten.
// The bounds must fit an int, as the value is narrowed after the check.
bool whole(const char* text, long low, long high, int* out)
{
    char* end = nullptr;
    errno = 0;
    const long v = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || errno == ERANGE || v < low || v > high) return false;
    *out = static_cast<int>(v);
    return true;
}

// stat follows links, so a link to a folder counts as one. A path that cannot be read gives false,
// the same as a missing one.
bool isFolder(const std::string& path)
{
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool exists(const std::string& path)
{
    struct stat st {};
    return stat(path.c_str(), &st) == 0;
}

// Joins the names with commas for the refusal of an unknown session; the separator is chosen while
// out is still empty, so none leads the list.
std::string sessionList()
{
    std::string out;
    for (const std::string& name : sessionNames()) out += (out.empty() ? "" : ", ") + name;
    return out;
}

}  // namespace

// The platform list is shared with the refusal text, but the languages are written out again here
// to fit the layout, and the defaults repeat those of Options. A change to either has to be made
// in both places.
std::string usageText()
{
    return "usage: camp_host [--assets DIR] [--writable DIR] [--width PX] [--height PX] [--platform N]\n"
           "                 [--language N] [--seconds S] [--seed N] [--session NAME]... [--no-sessions]\n"
           "                 [--list-sessions] [--setting KEY=VALUE]... [--quiet-log]\n"
           "  --assets DIR        the packaged assets (default: assets)\n"
           "  --writable DIR      the app's writable folder, kept between runs (default: a scratch folder)\n"
           "  --width, --height   the frame in pixels, 1 to 16384 (default 1080 x 1920)\n"
           "  --platform N        " +
           std::string(kPlatforms) +
           " (default 3)\n"
           "  --language N        0 to 12 (default 0): 0 English, 1 Chinese, 2 French, 3 Italian, 4 German,\n"
           "                      5 Spanish, 6 Dutch, 7 Russian, 8 Korean, 9 Japanese, 10 Hungarian,\n"
           "                      11 Portuguese, 12 Arabic\n"
           "  --seconds S         how long the start scene runs before the sessions, 0 to 3600 (default 2)\n"
           "  --seed N            seeds every draw of the run (0 to 18446744073709551615): two runs with one\n"
           "                      seed print the same; without it the draws follow the clock\n"
           "  --session NAME      a session to run (repeatable; default: every one not marked opt-in)\n"
           "  --no-sessions       start up, go to the background and back, and stop\n"
           "  --list-sessions     name the sessions and stop\n"
           "  --setting KEY=VALUE answers a game-function setting as a downloaded configuration would\n"
           "                      (repeatable; without any, the kit's configuration answers)\n"
           "  --quiet-log         silences the engine's and the game's own log lines\n";
}

// A value option given twice keeps its last value, while --session and --setting add up in the
// order given.
bool parseOptions(int argc, char** argv, Options& o, std::string* why)
{
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--quiet-log") {
            o.quietLog = true;
            continue;
        }
        if (a == "--no-sessions") {
            o.noSessions = true;
            continue;
        }
        if (a == "--list-sessions") {
            o.listSessions = true;
            continue;
        }
        if (a == "--help" || a == "-h") {
            o.help = true;
            continue;
        }
        // The name is tested before its value is looked for, so an unknown last argument is
        // reported as unknown and not as lacking a value. A new option with a value must be added
        // here as well as to the chain below.
        const bool takesValue = a == "--assets" || a == "--writable" || a == "--width" || a == "--height" ||
                                a == "--platform" || a == "--language" || a == "--seconds" || a == "--seed" ||
                                a == "--session" || a == "--setting";
        if (!takesValue) {
            *why = "unknown argument " + a + " (--help names the options)";
            return false;
        }
        if (i + 1 >= argc) {
            *why = a + " needs a value";
            return false;
        }
        // Steps over the value, whatever it looks like: in "--assets --help" the folder is named
        // "--help" and no help is asked for.
        const char* v = argv[++i];
        double d = 0;
        if (a == "--assets") {
            o.assets = v;
        } else if (a == "--writable") {
            o.writable = v;
            // An empty text is how Options says that no folder was given, so once stored it could
            // not be told from leaving the option out.
            if (o.writable.empty()) {
                *why = "--writable wants a folder, not an empty text";
                return false;
            }
        } else if (a == "--width" || a == "--height") {
            // Fractions such as 1080.5 pass; the range is checked as a double before the value is
            // narrowed to float.
            if (!number(v, 1, 16384, &d)) {
                *why = a + " wants a number of pixels from 1 to 16384, not \"" + v + "\"";
                return false;
            }
            (a == "--width" ? o.width : o.height) = static_cast<float>(d);
        } else if (a == "--seconds") {
            if (!number(v, 0, 3600, &d)) {
                *why = "--seconds wants a number of seconds from 0 to 3600, not \"" + std::string(v) + "\"";
                return false;
            }
            o.seconds = static_cast<float>(d);
        } else if (a == "--platform") {
            if (!whole(v, 0, 5, &o.platform)) {
                *why = "--platform wants " + std::string(kPlatforms) + ", not \"" + v + "\"";
                return false;
            }
        } else if (a == "--language") {
            if (!whole(v, 0, 12, &o.language)) {
                *why = "--language wants " + std::string(kLanguages) + "; not \"" + v + "\"";
                return false;
            }
        } else if (a == "--seed") {
            char* end = nullptr;
            errno = 0;
            const unsigned long long seed = std::strtoull(v, &end, 10);
            // strtoull takes a minus sign and wraps, so "-1" would become 18446744073709551615.
            // Asking for a digit first refuses that, and also an empty text, a leading space and a
            // plus sign.
            if (*v < '0' || *v > '9' || *end != '\0' || errno == ERANGE) {
                *why = "--seed wants a whole number from 0 to 18446744073709551615, not \"" + std::string(v) + "\"";
                return false;
            }
            o.seed = static_cast<std::uint64_t>(seed);
        } else if (a == "--session") {
            // Relies on the sessions having registered before main starts, at static
            // initialisation.
            if (!isSession(v)) {
                *why = "--session " + std::string(v) + ": no such session; the sessions are " + sessionList();
                return false;
            }
            o.sessions.push_back(v);
        } else if (a == "--setting") {
            // A throwaway set of answers: addSetting is run here for its checks alone, and the
            // text of the pair is what gets stored, to be parsed again by setUserSettings.
            AppConfigAnswers check;
            if (!addSetting(v, check, why)) return false;
            o.settings.push_back(v);
        }
    }
    // Placed after the loop, so a bad argument is refused even beside --help, but before the
    // folder checks, so both options work without any assets.
    if (o.help || o.listSessions) return true;
    // The default "assets" is checked as well, relative to the current folder.
    if (!isFolder(o.assets)) {
        *why = "--assets wants the folder of packaged assets; " + o.assets +
               (exists(o.assets) ? " is not a folder" : " does not exist");
        return false;
    }
    if (!isFolder(o.assets + "/GameData")) {
        *why = "--assets " + o.assets + " holds no GameData folder: not a folder of packaged assets";
        return false;
    }
    // A folder that does not exist yet is accepted here; just an existing path that is no folder
    // is refused.
    if (!o.writable.empty() && exists(o.writable) && !isFolder(o.writable)) {
        *why = "--writable wants a folder; " + o.writable + " is a file";
        return false;
    }
    return true;
}

}  // namespace host
