#pragma once
// The game-function settings the host may answer with --setting, and the layering of the
// sessions' own answers under the user's: a session that needs a switch on sets it for its
// own length, a key the user gave keeps the user's value, and the user's answers (or the
// kit's configuration, when none were given) are back in force when the session ends.
#include <string>
#include <vector>

#include "template/services/AppConfig.h"

namespace host {

// Checks one key=value and adds it to the answers; false with the reason in *why (naming the
// key and what it accepts).
bool addSetting(const std::string& pair, AppConfigAnswers& answers, std::string* why);

// The keys the host knows, for the usage text: exact keys, then prefixes ending in "_".
std::string knownSettingKeys();

// The user's --setting pairs, in the order given; none: the kit's configuration answers.
void setUserSettings(const std::vector<std::string>& pairs);
bool userGaveSettings();
// Whether the user set the key, and the value given last.
bool userSetting(const std::string& key, std::string* value = nullptr);

// While it lives, the configuration answers the session's answers below the user's.
class SessionSettings {
public:
    // key=value pairs in the form of --setting; `who` names the session in the line that
    // reports a key whose value the user's stands over.
    SessionSettings(const char* who, const std::vector<std::string>& pairs);
    ~SessionSettings();
    SessionSettings(const SessionSettings&) = delete;
    SessionSettings& operator=(const SessionSettings&) = delete;
};

// Puts the user's answers (or the kit's configuration) back in force.
void restoreUserSettings();

}  // namespace host
