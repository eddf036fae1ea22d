// The "arcade" session of camp_host: the tap and count-down checkpoints played one after the
// other, each from its task intro to its win, every touch through the engine's injection.
// The levels' draws come from a fixed run seed, so every run plays the same rounds.
#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Game/Checkpoint/CatchEarthworm/CatchEarthwormLayer.h"
#include "Game/Checkpoint/CatchFruits/CatchFruitsLayer.h"
#include "Game/Checkpoint/CheckpointBase.h"
#include "Game/Checkpoint/Fishing/FishingLayer.h"
#include "Game/Checkpoint/FrogCrossRiver/FrogCrossRiverLayer.h"
#include "Game/Checkpoint/HarvestCarrots/HarvestCarrotsLayer.h"
#include "Game/Checkpoint/LevelSupport.h"
#include "Game/DataTable/DataManager.h"
#include "Game/SceneManager.h"
#include "Game/UICommon/CongratulationLayer/CongratulationLayer.h"
#include "HostSession.h"
#include "ScenePlay.h"
#include "engine/eng.h"
#include "template/RandomSeed.h"

namespace {

using host::firstOf;
using host::runningName;

eng::Vec2 centreOf(eng::Node* node)
{
    const eng::Size s = node->getContentSize();
    return node->convertToWorldSpace(eng::Vec2(s.width / 2, s.height / 2));
}

void tapAt(eng::Node* node, const std::string& what)
{
    host::timeline("tap", what);
    eng::input::tap(centreOf(node));
}

// One player move of a level: true while the level goes on.
using Move = std::function<void(eng::Node* level, const host::Tick& tick)>;

struct Level {
    const char* name;
    int checkpoint;
    Move move;
};

void catchEarthworm(eng::Node* node, const host::Tick& tick)
{
    auto* level = dynamic_cast<qv::CatchEarthwormLayer*>(node);
    const std::string worm = "Images/ui/diaoyu/1zhuaqiuyi/tool/dy_qiuyi.png";
    for (int hole = 0; level != nullptr && hole < 9; ++hole) {
        const qv::HoleState* state = level->getHole(hole);
        if (state == nullptr || state->animal == nullptr || state->button == nullptr || !state->canClick ||
            !state->animal->isVisible())
            continue;
        if (state->animal->getTextureFileName() != worm) continue;
        tapAt(state->button, "earthworm in hole " + std::to_string(hole + 1) + " (" +
                                 std::to_string(level->getCaughtCount()) + " in the bucket)");
        break;
    }
    tick(0.2f);
}

eng::Vec2 worldOf(eng::Node* node)
{
    return node->getParent() != nullptr ? node->getParent()->convertToWorldSpace(node->getPosition())
                                        : node->getPosition();
}

// The finger stays on the character; each frame it goes under the lowest fruit still
// needed, unless something else is about to fall into the basket there.
void catchFruits(eng::Node* node, const host::Tick& tick)
{
    auto* level = dynamic_cast<qv::CatchFruitsLayer*>(node);
    eng::Node* role = host::findNode("role");
    eng::Node* basket = host::findNode("endPanel");
    if (level == nullptr || role == nullptr || basket == nullptr || level->isEnded()) {
        tick(0.1f);
        return;
    }
    static float finger = -1;
    const eng::Vec2 at = worldOf(role);
    if (finger < 0 || level->getFallingItems().empty()) {
        finger = at.x;
        eng::input::touchBegan(7, at);
    }
    const float lowY = worldOf(basket).y;
    auto needed = [level](const std::string& name) {
        return (name == "apple" && level->getAppleCount() <= 12) || (name == "pear" && level->getPearCount() <= 14);
    };
    auto clear = [&](float x) {
        for (eng::Sprite* item : level->getFallingItems()) {
            const std::string& name = item->getName();
            if (!item->isVisible() || needed(name) || name == "yz1" || name == "yz2") continue;
            const eng::Vec2 p = worldOf(item);
            if (std::fabs(p.x - x) < 75 && p.y > lowY - 40 && p.y < lowY + 110) return false;
        }
        return true;
    };
    float target = at.x;
    float lowest = 1e9f;
    for (eng::Sprite* item : level->getFallingItems()) {
        const eng::Vec2 p = worldOf(item);
        if (item->isVisible() && needed(item->getName()) && p.y >= lowY - 10 && p.y < lowest && clear(p.x + 10)) {
            lowest = p.y;
            target = p.x + 10;
        }
    }
    for (float x = 40; !clear(target) && x <= 280; x += 10) target = x;
    if (target != at.x) {
        finger += target - at.x;
        eng::input::touchMoved(7, eng::Vec2(finger, at.y));
    }
    tick(1.0f / 60);
    if (level->isEnded()) {
        eng::input::touchEnded(7, eng::Vec2(finger, at.y));
        finger = -1;
        host::timeline("fruits", std::to_string(level->getAppleCount()) + " apples, " +
                                     std::to_string(level->getPearCount()) + " pears");
    }
}

void fightMosquitoes(eng::Node*, const host::Tick& tick)
{
    for (int n = 1; n <= 6; ++n) {
        auto* mosquito = dynamic_cast<eng::ui::Button*>(host::findNode("Button_" + std::to_string(n)));
        if (mosquito != nullptr && mosquito->isVisible() && mosquito->isTouchEnabled()) {
            tapAt(mosquito, "mosquito " + std::to_string(n));
            break;
        }
    }
    tick(0.5f);
}

// Casts when the swinging line points at something in the water.
void fish(eng::Node* node, const host::Tick& tick)
{
    auto* level = dynamic_cast<qv::FishingLayer*>(node);
    eng::Node* line = host::findNode("ImageLine");
    eng::Node* rod = host::findNode("NodeRod");
    if (level == nullptr || line == nullptr || rod == nullptr || level->isHookBusy()) {
        tick(1.0f / 60);
        return;
    }
    const eng::Vec2 tip = worldOf(rod);
    for (const auto& entry : level->getCatchables()) {
        const eng::Vec2 to = centreOf(entry.second) - tip;
        const float angle = std::atan2(-to.x, -to.y) * 57.29578f;
        if (to.y < -170 && std::fabs(angle - line->getRotation()) < 1.0f) {
            host::timeline("tap",
                           "cast at " + entry.first + " (" + std::to_string(level->getCatchCount()) + " caught)");
            eng::input::tap(eng::Vec2(300, 20));
            break;
        }
    }
    tick(1.0f / 60);
}

// Hops lane by lane: the next lane's leaf (or the far bank) once it drifts within reach.
void crossRiver(eng::Node* node, const host::Tick& tick)
{
    auto* level = dynamic_cast<qv::FrogCrossRiverLayer*>(node);
    eng::Node* frog = level != nullptr ? level->getFrog() : nullptr;
    eng::Node* seat = frog != nullptr ? frog->getParent() : nullptr;
    if (seat == nullptr || level->getIsOver()) {
        tick(0.1f);
        return;
    }
    const int lane = seat == host::findNode("NodeBornPosition") ? -1 : qv::convertStringToInt(seat->getName()) / 10;
    std::vector<eng::Node*> targets;
    if (lane == 3) targets.push_back(host::findNode("ButtonEnd"));
    for (const auto& entry : level->getLeaves()) {
        if (entry.first / 10 == lane + 1) targets.push_back(entry.second);
    }
    for (eng::Node* target : targets) {
        const float x = target->getPositionX();
        if (target != nullptr && x > 40 && x < 280 && seat->getPosition().distance(target->getPosition()) < 160) {
            tapAt(target, lane == 3 ? "the far bank" : "leaf " + target->getName());
            tick(0.5f);
            return;
        }
    }
    tick(1.0f / 60);
}

// Waits for the hole that wiggles (the trap), then pulls every other one.
void harvestCarrots(eng::Node*, const host::Tick& tick)
{
    static int trap = 0;
    if (trap == 0) {
        for (int n = 1; n <= 16 && trap == 0; ++n) {
            eng::Node* button = host::findNode("Button" + std::to_string(n));
            if (button != nullptr && button->getParent()->getNumberOfRunningActions() > 0) {
                trap = n;
                host::timeline("carrots", "hole " + std::to_string(n) + " wiggles: the trap");
            }
        }
        tick(0.1f);
        return;
    }
    for (int n = 1; n <= 16; ++n) {
        auto* button = dynamic_cast<eng::ui::Button*>(host::findNode("Button" + std::to_string(n)));
        auto* hole = dynamic_cast<eng::Sprite*>(host::findNode("SpriteHole" + std::to_string(n)));
        if (n == trap || button == nullptr || hole == nullptr || !button->isTouchEnabled()) continue;
        if (hole->getTextureFileName() != "Images/ui/blb/blb_tool_yz.png") continue;  // rotten, seen
        tapAt(button, "hole " + std::to_string(n));
        tick(0.3f);
        return;
    }
    trap = 0;
    tick(0.1f);
}

bool fail(const Level& level, const std::string& why)
{
    host::timeline(level.name, "FAILED: " + why);
    return false;
}

// A failure before the level was won.
bool lost(const Level& level, const std::string& why)
{
    host::reportLevel(level.name, false);
    return fail(level, why);
}

bool playLevel(const Level& level, const host::Tick& tick)
{
    qv::SceneManager::getInstance()->replaceSceneByID(qv::kSceneIDCheckpointFirst, level.checkpoint);
    tick(0.5f);
    auto* checkpoint = firstOf<qv::CheckpointBase>();
    if (checkpoint == nullptr) return lost(level, "no checkpoint scene (running: " + runningName() + ")");
    eng::Node* layer = checkpoint->getLevelLayer();
    if (layer == nullptr) return lost(level, "the checkpoint has no level");
    host::timeline(level.name, "checkpoint " + std::to_string(level.checkpoint) + ": task intro");
    tick(1.0f);
    eng::Node* intro = host::findNode("LabelTask");
    eng::Node* next = intro != nullptr ? intro->findDescendantByName("NextButton") : nullptr;
    if (next == nullptr) return lost(level, "no next button on the task intro");
    tapAt(next, "NextButton");
    qv::CongratulationLayer* result = checkpoint->getCongratulationLayer();
    for (int i = 0; i < 20000 && !(result != nullptr && result->isVisible()); ++i) level.move(layer, tick);
    if (result == nullptr || !result->isVisible()) return lost(level, "not finished");
    if (!result->getSpineShow()) return lost(level, "lost");
    const bool passed = qv::DataManager::getInstance()->getUserInfo()->isPassedCheckpointID(level.checkpoint);
    host::timeline(level.name, std::string("won; progress ") + (passed ? "stored" : "NOT stored"));
    host::reportLevel(level.name, true);
    return passed || fail(level, "the won checkpoint was not stored");
}

bool playArcade(const host::Tick& tick)
{
    // A run seed of the host's own is kept; without one these rounds replay from 2000.
    const std::optional<std::uint64_t> given = qv::RandomSeed::runSeed();
    if (!given) qv::RandomSeed::setRunSeed(2000);
    const std::vector<Level> levels = {
        {"frog", 1003, crossRiver},        {"earthworm", 1005, catchEarthworm},
        {"fruits", 1007, catchFruits},     {"mosquitoes", 1014, fightMosquitoes},
        {"carrots", 1013, harvestCarrots}, {"fishing", 1017, fish},
    };
    bool ok = true;
    for (const Level& level : levels) {
        if (!playLevel(level, tick)) {
            ok = false;
            break;
        }
    }
    if (!given) qv::RandomSeed::clearRunSeed();
    // Back to the title screen, where the other sessions begin.
    qv::SceneManager::getInstance()->replaceSceneByID(qv::kSceneIDStart, 0);
    tick(0.5f);
    host::timeline("arcade", "back on the title screen (running: " + runningName() + ")");
    return ok;
}

const bool registered = host::registerSession("arcade", playArcade);

}  // namespace
