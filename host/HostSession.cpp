/*
 * Keeps the sessions by name and the tally of what they report, each in a static inside a
 * function. Running a session first brings the game back to a lone title screen and checks that it
 * got there, then hands the session the tick that drives the frames.
 */
#include "HostSession.h"

#include <map>

#include "Game/SceneManager.h"
#include "engine/eng.h"

namespace host {

namespace {
struct Entry {
    SessionFn run;
    bool byDefault;
};

// Built on first use, because sessions register from other files during static initialisation,
// whose order across files is not fixed.
std::map<std::string, Entry>& sessions()
{
    static std::map<std::string, Entry> all;  // ordered by name
    return all;
}

PlayReport& report()
{
    static PlayReport r;
    return r;
}

std::vector<std::string> names(bool onlyDefault)
{
    std::vector<std::string> out;
    for (const auto& entry : sessions()) {
        if (!onlyDefault || entry.second.byDefault) {
            out.push_back(entry.first);
        }
    }
    return out;
}
}  // namespace

bool registerSession(const std::string& name, SessionFn run, bool runByDefault)
{
    // emplace keeps the first entry under a name; a second registration changes nothing and
    // returns false.
    return sessions().emplace(name, Entry{std::move(run), runByDefault}).second;
}

std::vector<std::string> sessionNames()
{
    return names(false);
}

std::vector<std::string> defaultSessionNames()
{
    return names(true);
}

bool isSession(const std::string& name)
{
    return sessions().count(name) != 0;
}

bool runSession(const std::string& name, const Tick& tick)
{
    auto it = sessions().find(name);
    if (it == sessions().end() || !it->second.run) {
        return false;
    }
    // Whatever the session before left open (a pushed mini-game, a pop-up, a finger down),
    // this one starts where a player who just opened the game starts.
    eng::input::reset();
    auto* director = eng::Director::getInstance();
    director->popToRootScene();
    qv::SceneManager::getInstance()->replaceSceneByID(qv::kSceneIDStart, 0);
    // The scene change needs frames to take effect, so half a second runs before the result is
    // checked.
    tick(0.5f);
    eng::Scene* scene = director->getRunningScene();
    const std::string running = scene != nullptr ? scene->getDescription() : "none";
    // With no running scene the text is "none", so the first test already fails and scene is not
    // dereferenced.
    if (running != "StartScene" || director->getSceneCount() != 1 || scene->findDescendantByName("MissionLayer")) {
        timeline(name.c_str(), "FAILED: the title screen did not come back (running: " + running + ")");
        return false;
    }
    return it->second.run(tick);
}

void reportLevel(const std::string& level, bool won)
{
    (won ? report().won : report().lost).push_back(level);
}

void reportRound(const std::string& game, int score, int paid)
{
    report().rounds.push_back(game + ": score " + std::to_string(score) + ", paid " + std::to_string(paid));
    // The total adds up over the rounds: payments of 20 and 30 leave 50.
    report().paid += paid;
}

void reportKitUpload(const std::string& what)
{
    report().kitUploads.push_back(what);
}

const PlayReport& playReport()
{
    return report();
}

}  // namespace host
