#pragma once
// Analytics facade: mission, level and named events, statistics tokens and the level getter.
#include <functional>
#include <map>
#include <string>

// Tracking ids handed to the statistics facade as plain integers (the game passes 1, 2, 14,
// 15, 1000 and so on: static_cast<QelvoTrackConst>(14)).
enum QelvoTrackConst : int {};

class KRAnalytics {
public:
    // The statistics token text of an id and a level: {"id":<id>,"level":<level>}.
    static std::string getToken(QelvoTrackConst id, int level);
    static void setLevelGetter(std::function<int()> getter);
    // The registered getter; with none registered, one returning 1 is stored and returned.
    static std::function<int()> getLevelGetter();
    static void onPlayLevel(int level);
    static void onLevelEnd(int level, bool passed);
    static void onMissionBegin(const char* name);
    static void onMissionCompleted(const char* name);
    static void onEvent(const char* name, const std::map<std::string, std::string>& params, int flags);
};
