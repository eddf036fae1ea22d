#pragma once
// Read-only view of the remote app configuration: feature switches and the game-function
// settings, asked by key with a default that answers when the key is missing.
#include <map>
#include <string>

#include "template/services/CustomCBData.h"

// What the configuration answers on a desktop build, where no configuration is downloaded:
// by default every switch is off and every setting missing. Tests and the host set them.
struct AppConfigAnswers {
    bool isFriendGame = false;
    bool isMoreGame = false;
    bool isRatingPage = false;
    std::map<std::string, bool> bools;
    std::map<std::string, float> floats;
    std::map<std::string, std::string> strings;
};

class AppConfig {
public:
    static AppConfig* getInstance();
    virtual ~AppConfig() = default;

    virtual bool getIsFriendGame();
    virtual bool getIsMoreGame();
    virtual bool getIsRatingPage();

    // The setting under the key (matched exactly), or the default when it is missing.
    bool getGameFunctionSettingBool(const std::string& key, bool defaultValue);
    float getGameFunctionSettingFloat(const std::string& key, float defaultValue);
    std::string getGameFunctionSettingString(const std::string& key, const std::string& defaultValue);

    static void setHostAnswers(const AppConfigAnswers& answers);
    static void resetHostAnswers();

private:
    AppConfig() = default;
};
