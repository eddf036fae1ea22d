#include "template/KRAnalytics.h"

#include <string>

namespace {
std::function<int()>& levelGetter()
{
    static std::function<int()> getter;
    return getter;
}
}  // namespace

std::string KRAnalytics::getToken(QelvoTrackConst id, int level)
{
    return "{\"id\":" + std::to_string(static_cast<int>(id)) + ",\"level\":" + std::to_string(level) + "}";
}

void KRAnalytics::setLevelGetter(std::function<int()> getter)
{
    levelGetter() = std::move(getter);
}

std::function<int()> KRAnalytics::getLevelGetter()
{
    if (!levelGetter()) {
        levelGetter() = [] { return 1; };
    }
    return levelGetter();
}

// The analytics back ends (the TalkingData wrapper, Flurry through Java, the kit's
// statistics) are not reachable from here yet: the reports go nowhere.
void KRAnalytics::onPlayLevel(int) {}
void KRAnalytics::onLevelEnd(int, bool) {}
void KRAnalytics::onMissionBegin(const char*) {}
void KRAnalytics::onMissionCompleted(const char*) {}
void KRAnalytics::onEvent(const char*, const std::map<std::string, std::string>&, int) {}
