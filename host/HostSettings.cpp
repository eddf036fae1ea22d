/*
 * Checks key=value settings against two tables of known keys and sorts each value into the
 * configuration's answers by kind. The user's pairs are kept for the whole run, as text and as
 * parsed answers. A SessionSettings object puts a session's pairs on top of a copy of the base
 * answers, skipping keys the user gave, and its destructor puts the user's answers or the kit's
 * configuration back.
 */
#include "HostSettings.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "HostSession.h"
#include "promokit/model/AppConfigItem.h"

namespace host {

namespace {

// The kind decides which values are accepted and where the answer is stored.
enum class Kind { Switch, Number, Text };

// In kExact the name is the whole key; in kPrefixes it is just the start of one.
struct Key {
    const char* name;
    Kind kind;
};

// The configuration's own switches, then the game-function settings the game, the template
// and their Java side read by a fixed key.
const Key kExact[] = {
    {"IsRatingPage", Kind::Switch},
    {"IsMoreGame", Kind::Switch},
    {"IsFriendGame", Kind::Switch},
    {"4488qButton", Kind::Switch},
    {"minigameButton", Kind::Switch},
    {"ShortcutButton", Kind::Switch},
    {"isShow_DramaLevel_EveryTime", Kind::Switch},
    {"isShow_DramaHome_EveryTime", Kind::Switch},
    {"isShow_NativeAD", Kind::Switch},
    {"ShowInterstritialOnly", Kind::Switch},
    {"rate_ADInterstitialVSTapjoyOfferWall", Kind::Number},
    {"time_ADInterstitial_GiftBoxScreen", Kind::Number},
    {"drama_PromotedAppAndroid", Kind::Text},
};

// Settings composed at run time from a prefix and a screen or placement word.
const Key kPrefixes[] = {
    {"isShow_CB_", Kind::Switch},
    {"isOn_CBAlert_", Kind::Switch},
    {"isOn_HBanner_", Kind::Switch},
    {"isOn_Stikeez_", Kind::Switch},
    {"isShow_NativeAD_", Kind::Switch},
    {"isShow_VideoBtn_", Kind::Switch},
    {"isLock_", Kind::Switch},
    {"time_CBShow_", Kind::Number},
    {"rate_CBVSADInterstitial_", Kind::Number},
    {"rate_CBVSfull_", Kind::Number},
    {"rate_HBanner_", Kind::Number},
    {"time_HBannerShow_", Kind::Number},
    {"time_HBannerButtonDelay_", Kind::Number},
    {"time_StikeezShow_", Kind::Number},
    {"weight_NativeAD_Theme", Kind::Number},
    {"scale_BannerBtn_", Kind::Number},
    {"hInterval_BannerBtn_", Kind::Number},
    {"vInterval_BannerBtn_", Kind::Number},
    {"time_VideoBtnShow_", Kind::Number},
    {"rate_Video_", Kind::Number},
    {"rate_VideoVsADInterstitial_", Kind::Number},
};

// Exact keys go first. A prefix needs at least one more character after it, so "isLock_" alone is
// unknown while "isLock_A" is a switch. The pointer returned is into the static tables, null for
// an unknown key.
const Key* find(const std::string& key)
{
    for (const Key& k : kExact) {
        if (key == k.name) return &k;
    }
    for (const Key& k : kPrefixes) {
        const std::size_t n = std::strlen(k.name);
        if (key.size() > n && key.compare(0, n, k.name) == 0) return &k;
    }
    return nullptr;
}

// The answers are derived from the pairs, so the two must change together, as setUserSettings
// does.
struct User {
    std::vector<std::string> pairs;
    AppConfigAnswers answers;
};

User& user()
{
    static User u;
    return u;
}

std::string keyOf(const std::string& pair)
{
    return pair.substr(0, pair.find('='));
}

// What the configuration answers now when the user gave nothing: the kit's snapshot.
AppConfigAnswers kitAnswers()
{
    // Clears answers set by the host first, or the snapshot below could hold an earlier session's
    // values in place of the kit's.
    AppConfig::resetHostAnswers();
    const std::shared_ptr<const tolvane::AppConfigItem> item = AppConfig::item();
    AppConfigAnswers a;
    a.isStartInterstitial = item->getShowStartInterstitial();
    a.isStickee = item->getShowStickee();
    a.isFriendGame = item->getShowFriendGame();
    a.isMoreGame = item->getShowMoreGame();
    a.isRatingPage = item->getShowRatingPage();
    a.isRewardVideo = item->getShowRewardVideo();
    a.bools = item->getGameFunctionSettingBool();
    a.floats = item->getGameFunctionSettingFloat();
    a.strings = item->getGameFunctionSettingString();
    return a;
}

}  // namespace

// On a refusal the answers stay as they were. Splitting at the first equals sign lets a text value
// contain more of them: "drama_PromotedAppAndroid=a=b" stores "a=b".
bool addSetting(const std::string& pair, AppConfigAnswers& answers, std::string* why)
{
    const std::size_t eq = pair.find('=');
    if (eq == std::string::npos || eq == 0) {
        *why = "--setting wants key=value, not \"" + pair + "\"";
        return false;
    }
    const std::string key = pair.substr(0, eq);
    const std::string value = pair.substr(eq + 1);
    const Key* known = find(key);
    if (known == nullptr) {
        *why = "--setting " + key + ": no such game-function setting; the keys are " + knownSettingKeys();
        return false;
    }
    switch (known->kind) {
        case Kind::Switch: {
            if (value != "true" && value != "false") {
                *why = "--setting " + key + " is a switch: true or false, not \"" + value + "\"";
                return false;
            }
            const bool on = value == "true";
            // These three switches have fields of their own in the answers; the other switches go
            // into the map under their key.
            if (key == "IsRatingPage")
                answers.isRatingPage = on;
            else if (key == "IsMoreGame")
                answers.isMoreGame = on;
            else if (key == "IsFriendGame")
                answers.isFriendGame = on;
            else
                answers.bools[key] = on;
            return true;
        }
        case Kind::Number: {
            char* end = nullptr;
            const float number = value.empty() ? 0.0f : std::strtof(value.c_str(), &end);
            // The empty test comes first because strtof was then not called and end is still null.
            // "0.5s" fails on the trailing letter, and "1e99" overflows a float to infinity and
            // fails isfinite.
            if (value.empty() || end == nullptr || *end != '\0' || !std::isfinite(number)) {
                *why = "--setting " + key + " is a number (as 0.5 or 3), not \"" + value + "\"";
                return false;
            }
            answers.floats[key] = number;
            return true;
        }
        // Any text is accepted, an empty one included.
        case Kind::Text: answers.strings[key] = value; return true;
    }
    return false;
}

std::string knownSettingKeys()
{
    std::string out;
    for (const Key& k : kExact) out += std::string(out.empty() ? "" : ", ") + k.name;
    out += ", or a screen's key starting with ";
    bool first = true;
    for (const Key& k : kPrefixes) {
        out += std::string(first ? "" : ", ") + k.name;
        first = false;
    }
    return out;
}

// Starts from blank answers, so a second call replaces the first call's settings instead of adding
// to them, and the new ones take force at once.
void setUserSettings(const std::vector<std::string>& pairs)
{
    User& u = user();
    u.pairs = pairs;
    u.answers = AppConfigAnswers();
    std::string why;
    for (const std::string& pair : pairs) addSetting(pair, u.answers, &why);  // checked when parsed
    restoreUserSettings();
}

bool userGaveSettings()
{
    return !user().pairs.empty();
}

// The loop runs on after a match so that the last pair decides, in line with the map, where a
// later value overwrites an earlier one. For "isLock_A=true" the key has 8 characters, so the
// value starts at position 9. A null value just asks whether the key was given.
bool userSetting(const std::string& key, std::string* value)
{
    bool given = false;
    for (const std::string& pair : user().pairs) {
        if (keyOf(pair) != key) continue;
        given = true;
        if (value != nullptr) *value = pair.substr(key.size() + 1);  // the last one given wins
    }
    return given;
}

void restoreUserSettings()
{
    if (userGaveSettings())
        AppConfig::setHostAnswers(user().answers);
    else
        AppConfig::resetHostAnswers();
}

SessionSettings::SessionSettings(const char* who, const std::vector<std::string>& pairs)
{
    // Works on a copy, so the user's stored answers are not touched. With no user settings the
    // base is the kit's snapshot, which keeps the kit's values for keys the session does not name.
    AppConfigAnswers answers = userGaveSettings() ? user().answers : kitAnswers();
    std::string why;
    for (const std::string& pair : pairs) {
        const std::string key = keyOf(pair);
        std::string given;
        // The user's value is already in the copied answers, so skipping the session's pair is
        // enough to keep it.
        if (userSetting(key, &given)) {
            timeline(who, "--setting " + key + "=" + given + " stands over the session's " + pair);
            continue;
        }
        // A pair that is refused is reported on the timeline, and the remaining pairs still apply.
        if (!addSetting(pair, answers, &why)) timeline(who, "FAILED to answer a setting: " + why);
    }
    AppConfig::setHostAnswers(answers);
}

// Goes back to the user's answers or the kit's, not to whatever was in force before, so two of
// these alive at once do not stack: the first to end drops the answers of both.
SessionSettings::~SessionSettings()
{
    restoreUserSettings();
}

}  // namespace host
