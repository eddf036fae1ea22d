#pragma once
// Named analytics events of the game; empty names send nothing.
#include <string>

#include "template/Singleton.h"

// Mission-type prefixes of the mini-game mission events.
extern const char* const GAMissionTypeMiniGameFree;    // "Mini_"
extern const char* const GAMissionTypeMiniGameTarget;  // "Main_"

class GameAnalyticsService : public qv::Singleton<GameAnalyticsService> {
public:
    // Sets the analytics account and game server when the app version and device id are known.
    void refreshUserInfo();
    void enterMiniGamePage(const std::string& source);
    void onMissionBegin(const char* prefix, const std::string& name);
    void onMissionCompleted(const char* prefix, const std::string& name);
    void onMissionFailed(const char* prefix, const std::string& name, const std::string& reason);
    void setUserLevel(int level);
    void showFriendGame(const std::string& name);
    void TriggerFriendGame(const std::string& name);
};
