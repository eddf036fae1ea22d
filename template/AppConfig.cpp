#include "template/AppConfig.h"

// Until the promotion kit has delivered a configuration, every switch is off and every
// game-function setting answers with the caller's default.

AppConfig* AppConfig::getInstance()
{
    static AppConfig* instance = new AppConfig();  // lives until the process ends
    return instance;
}

bool AppConfig::getIsFriendGame() { return false; }
bool AppConfig::getIsMoreGame() { return false; }
bool AppConfig::getIsRatingPage() { return false; }

bool AppConfig::getGameFunctionSettingBool(const std::string&, bool defaultValue)
{
    return defaultValue;
}

float AppConfig::getGameFunctionSettingFloat(const std::string&, float defaultValue)
{
    return defaultValue;
}

std::string AppConfig::getGameFunctionSettingString(const std::string&, const std::string& defaultValue)
{
    return defaultValue;
}

void CustomCBData::setInstalledChecker(std::function<bool(const CustomCBData&)>)
{
    // Kept by nobody: nothing on this platform asks whether a promoted app is installed.
}
