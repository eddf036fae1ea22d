#include "template/services/AppConfig.h"

#include <mutex>

// Until the promotion kit delivers a configuration, the answers are the desktop ones: off
// and missing unless a test or the host set them. Read on the engine's thread and on Java
// callers' threads, hence the lock.

namespace {
std::mutex g_mutex;
AppConfigAnswers& answers()
{
    static AppConfigAnswers held;
    return held;
}

template <class Map, class T>
T lookup(const Map& map, const std::string& key, const T& def)
{
    auto it = map.find(key);
    return it == map.end() ? def : it->second;
}
}  // namespace

AppConfig* AppConfig::getInstance()
{
    static AppConfig* instance = new AppConfig();  // lives until the process ends
    return instance;
}

bool AppConfig::getIsFriendGame()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    return answers().isFriendGame;
}

bool AppConfig::getIsMoreGame()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    return answers().isMoreGame;
}

bool AppConfig::getIsRatingPage()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    return answers().isRatingPage;
}

bool AppConfig::getGameFunctionSettingBool(const std::string& key, bool defaultValue)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    return lookup(answers().bools, key, defaultValue);
}

float AppConfig::getGameFunctionSettingFloat(const std::string& key, float defaultValue)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    return lookup(answers().floats, key, defaultValue);
}

std::string AppConfig::getGameFunctionSettingString(const std::string& key, const std::string& defaultValue)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    return lookup(answers().strings, key, defaultValue);
}

void AppConfig::setHostAnswers(const AppConfigAnswers& given)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    answers() = given;
}

void AppConfig::resetHostAnswers()
{
    setHostAnswers(AppConfigAnswers());
}

void CustomCBData::setInstalledChecker(std::function<bool(const CustomCBData&)>)
{
    // Kept by nobody: nothing on this platform asks whether a promoted app is installed.
}
