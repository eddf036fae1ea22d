// The "story" session of camp_host: from the title screen through the transitions layer,
// the mission screen and the first mission's drama chain to its task intro, and the
// request for the checkpoint scene. Every tap goes through the engine's touch injection.
#include <string>

#include "Game/DataTable/DataManager.h"
#include "Game/Scenes/DramaScene.h"
#include "Game/Scenes/MissionLayer.h"
#include "Game/UICommon/TaskIntroLayer/TaskIntroLayer.h"
#include "HostSession.h"
#include "ScenePlay.h"
#include "engine/eng.h"

namespace {

using host::findNode;
using host::firstOf;
using host::runningName;
using host::tap;

bool fail(const std::string& why)
{
    host::timeline("story", "FAILED: " + why);
    return false;
}

// Needs the title screen to be running already; it does not open it. Each step depends on the
// screen the last one opened, so the first failure ends the session.
bool playStory(const host::Tick& tick)
{
    if (runningName() != "StartScene") return fail("the title screen is not showing");
    host::timeline("story", "title screen");

    if (!tap("ButtonStory")) return fail("no story button");
    tick(0.1f);
    if (findNode("TransitionsLayer") == nullptr) return fail("no transitions layer");
    host::timeline("story", "transitions layer; its next button pops in after 5 s");
    // Half a second more than the button's five, so that it is there to be tapped.
    tick(5.5f);
    if (!tap("NextButton")) return fail("no next button");
    tick(0.3f);

    auto* missions = firstOf<qv::MissionLayer>();
    if (missions == nullptr) return fail("no mission screen");
    int locked = 0;
    // Each comparison adds 1 for an image that has a "locker" child and 0 for one without.
    for (eng::Node* image : missions->missionImages()) locked += image->getChildByName("locker") != nullptr;
    host::timeline("story", "mission screen: " + std::to_string(missions->missionImages().size()) + " missions, " +
                                std::to_string(locked) + " locked (the first one unlocking)");
    tick(1.3f);
    if (!tap("ButtonClick1")) return fail("no first mission");
    tick(0.3f);

    auto* drama = firstOf<qv::DramaScene>();
    if (drama == nullptr) return fail("the first mission opened no drama (running: " + runningName() + ")");
    host::timeline("story", "drama scene from step " + std::to_string(drama->getDramaID()));
    std::string lastLine;
    // At most 80 waits of a quarter second, 20 s in all, and fewer once the drama has made its
    // task intro.
    for (int i = 0; i < 80 && drama->getTaskIntroLayer() == nullptr; ++i) {
        tick(0.25f);
        auto* content = dynamic_cast<eng::ui::Text*>(findNode("TextContent"));
        // A line is tapped once, and only when the drama allows going on. One that shows too early
        // is not remembered, so the next pass tries it again.
        if (content != nullptr && !content->getString().empty() && content->getString() != lastLine &&
            drama->getNextAllowed()) {
            lastLine = content->getString();
            qv::DramaData* row = drama->getCurrentDramaData();
            host::timeline("drama", "step " + std::to_string(row ? row->getDramaID() : 0) + ": \"" + lastLine + "\"");
            tap("MainPanel");
        }
    }
    qv::TaskIntroLayer* intro = drama->getTaskIntroLayer();
    // Catches both a drama that ran out of passes and an intro without data, which the lines below
    // read.
    if (intro == nullptr || intro->getTaskIntroData() == nullptr) return fail("the drama reached no task intro");
    auto* title = dynamic_cast<eng::ui::TextBMFont*>(findNode("Text"));
    // Copied out before the tap below, because the log still needs the number after the scene may
    // have changed.
    const int checkpoint = intro->getTaskIntroData()->getCheckpointID();
    host::timeline("story", "task intro " + std::to_string(intro->getTaskIntroData()->getTaskIntroID()) + ": \"" +
                                (title ? title->getString() : std::string()) + "\", checkpoint " +
                                std::to_string(checkpoint));
    tick(1.6f);
    if (!tap("ButtonNext")) return fail("no next button on the task intro");
    tick(0.8f);
    // The running scene is logged, not checked: the session succeeds once the next button has been
    // tapped.
    host::timeline("story", "checkpoint scene " + std::to_string(checkpoint) + " requested, role " +
                                std::to_string(qv::DataManager::getInstance()->getUserInfo()->getRoleType()) +
                                "; running: " + runningName());
    return true;
}

// Runs during static initialisation, which puts the session under the name that the
// "template-java" session also uses to run it.
const bool registered = host::registerSession("story", playStory);

}  // namespace
