#include "template/services/KRAnalytics.h"

#include "template/jni/KRJni.h"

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
// statistics) are not reachable from here yet: each report is only noted in the call log.
namespace {
std::string text(const char* s)
{
    return s ? s : "";
}
}  // namespace

void KRAnalytics::onPlayLevel(int level)
{
    KRJavaCallLog::record("onPlayLevel", {std::to_string(level)});
}

void KRAnalytics::onLevelEnd(int level, bool passed)
{
    KRJavaCallLog::record("onLevelEnd", {std::to_string(level), passed ? "true" : "false"});
}

void KRAnalytics::onMissionBegin(const char* name)
{
    KRJavaCallLog::record("onMissionBegin", {text(name)});
}

void KRAnalytics::onMissionCompleted(const char* name)
{
    KRJavaCallLog::record("onMissionCompleted", {text(name)});
}

void KRAnalytics::onEvent(const char* name, const std::map<std::string, std::string>& params, int flags)
{
    std::vector<std::string> args{text(name)};
    for (const auto& param : params) {
        args.push_back(param.first + "=" + param.second);
    }
    args.push_back("flags=" + std::to_string(flags));
    KRJavaCallLog::record("onEvent", std::move(args));
}
