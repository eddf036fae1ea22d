#pragma once
// Read-only view of the remote app configuration: feature switches and the game-function
// settings, asked by key with a default that answers when the key is missing.
#include <string>

#include "template/CustomCBData.h"

class AppConfig {
public:
    static AppConfig* getInstance();

    virtual bool getIsFriendGame();
    virtual bool getIsMoreGame();
    virtual bool getIsRatingPage();

    bool getGameFunctionSettingBool(const std::string& key, bool defaultValue);
    float getGameFunctionSettingFloat(const std::string& key, float defaultValue);
    std::string getGameFunctionSettingString(const std::string& key, const std::string& defaultValue);

private:
    AppConfig() = default;
};
