#pragma once
// The host's command line: every value is checked before start-up, and one it cannot use is
// refused with a line naming the option and the values it accepts.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace host {

struct Options {
    std::string assets = "assets";
    std::string writable;  // empty: a scratch folder of this run
    float width = 1080;
    float height = 1920;
    int platform = 3;
    int language = 0;
    float seconds = 2.0f;
    std::optional<std::uint64_t> seed;  // none: every draw seeded from the clock
    bool quietLog = false;
    bool noSessions = false;
    bool listSessions = false;
    bool help = false;
    std::vector<std::string> sessions;  // empty: every session that runs by default
    std::vector<std::string> settings;  // key=value, checked
};

// False with the reason in *why (one line, "camp_host: " not included).
bool parseOptions(int argc, char** argv, Options& options, std::string* why);

std::string usageText();

}  // namespace host
