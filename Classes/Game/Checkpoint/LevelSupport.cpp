#include "Game/Checkpoint/LevelSupport.h"

#include <memory>
#include <vector>

#include "Game/Checkpoint/CheckpointLevel.h"
#include "Game/DataTable/DataManager.h"
#include "Game/UICommon/ToolsBarLayer/ToolsBarLayer.h"
#include "engine/Actions.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Particles.h"
#include "engine/Timeline.h"
#include "template/ui/GameAssert.h"
#include "template/ui/QVUIHelper.h"

namespace qv {
namespace checkpoint {

ToolLookup lookUpTool(ToolsBarLayer* toolsBar, int id, const char* file, const char* function, int line)
{
    ToolLookup found;
    found.row = toolRow(id);
    if (found.row == nullptr) {
        assertLine(file, function, line);
    }
    found.helper = toolsBar != nullptr ? toolsBar->getDragNode(id) : nullptr;
    if (found.helper == nullptr) {
        assertLine(file, function, line + 4);
    }
    return found;
}

void addStepTools(ToolsBarLayer* toolsBar, const std::vector<std::string>& ids, const std::function<void()>& shown)
{
    if (toolsBar == nullptr) {
        return;
    }
    for (const std::string& id : ids) {
        toolsBar->addFunction(convertStringToInt(id), nullptr);
    }
    toolsBar->showFunctions(shown);
}

void pulseFirstTool(ToolsBarLayer* toolsBar, const std::vector<std::string>& ids)
{
    if (toolsBar != nullptr && !ids.empty()) {
        toolsBar->setFunctionHeartBeat(convertStringToInt(ids.front()), nullptr, true);
    }
}

void playFramesTimes(eng::Node* node, float seconds, const std::string& prefix, int first, int count,
                     const std::string& suffix, int times, const std::function<void()>& eachPass)
{
    eng::Animation* animation = eng::Animation::create();
    for (int i = 0; i < count; ++i) {
        animation->addSpriteFrameWithFile(prefix + std::to_string(first + i) + suffix);
    }
    if (node == nullptr || animation->getFrames().empty()) {
        eng::log("frame animation %s has no frames: it is skipped", prefix.c_str());
        for (int k = 0; k < times && eachPass; ++k) {
            eachPass();
        }
        return;
    }
    animation->setDelayPerUnit(seconds / static_cast<float>(animation->getFrames().size()));
    eng::ActionInterval* pass = eng::Animate::create(animation);
    if (eachPass) {
        pass = eng::Sequence::create(pass, eng::CallFunc::create(eachPass));
    }
    node->runAction(eng::Repeat::create(pass, times > 0 ? static_cast<unsigned>(times) : 1u));
}

void playTimelineOnce(eng::Node* target, const std::string& layout, const std::string& name,
                      const std::function<void()>& then)
{
    eng::ActionTimeline* timeline = target != nullptr ? eng::createTimeline(layout) : nullptr;
    if (timeline == nullptr || !timeline->isAnimationInfoExists(name)) {
        eng::log("timeline animation %s of %s is missing: it is skipped", name.c_str(), layout.c_str());
        if (then) then();
        return;
    }
    target->runAction(timeline);
    if (then) {
        auto pending = std::make_shared<std::function<void()>>(then);
        timeline->setLastFrameCallFunc([pending] {
            std::function<void()> once = std::move(*pending);
            *pending = nullptr;
            if (once) once();
        });
    }
    timeline->play(name, false);
}

void runThen(eng::Node* node, eng::FiniteTimeAction* action, const std::function<void()>& then)
{
    if (node == nullptr) {
        eng::log("a node to animate is missing: what follows runs at once");
        if (then) then();
        return;
    }
    node->runAction(then ? eng::Sequence::create(action, eng::CallFunc::create(then)) : action);
}

eng::ParticleSystem* addParticle(eng::Node* parent, const std::string& file, const eng::Vec2& at)
{
    eng::ParticleSystem* particle = parent != nullptr ? eng::ParticleSystemQuad::create(file) : nullptr;
    if (particle == nullptr) {
        eng::log("particle %s has no parent or file: it is skipped", file.c_str());
        return nullptr;
    }
    particle->setAutoRemoveOnFinish(true);
    particle->setPosition(at);
    parent->addChild(particle);
    return particle;
}

}  // namespace checkpoint
}  // namespace qv
