// The "levels" session of camp_host: the drag-tray checkpoints beyond the tent, each played
// from its task intro to its win as a player plays it (tools dragged from the tray and
// rubbed over their targets, buttons tapped), one after the other. Every touch goes through
// the engine's injection.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "Game/Checkpoint/BBQ/BBQLayer.h"
#include "Game/Checkpoint/CheckpointBase.h"
#include "Game/Checkpoint/PrepareFishing/PrepareFishingLayer.h"
#include "Game/Checkpoint/TakeTheStove/TakeTheStoveLayer.h"
#include "Game/Checkpoint/WashBucket/WashBucketLayer.h"
#include "Game/DataTable/DataManager.h"
#include "Game/SceneManager.h"
#include "Game/UICommon/CongratulationLayer/CongratulationLayer.h"
#include "Game/UICommon/ToolsBarLayer/ToolsBarLayer.h"
#include "HostSession.h"
#include "ScenePlay.h"
#include "engine/eng.h"
#include "extension/utils/QVDragToRectToolHelper.h"

namespace {

using host::findNode;
using host::firstOf;
using host::runningName;

struct Level {
    const char* name;
    int checkpointId;
    // The targets the level has handled in its current step (skipped when dragging).
    std::function<std::vector<eng::Node*>(eng::Node* level)> done;
    // Buttons the player taps when they show.
    std::vector<const char*> buttons;
    // The level's own gesture when no tool is to be dragged; true when it did one.
    std::function<bool(eng::Node* level, const host::Tick& tick)> gesture = nullptr;
};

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

eng::Vec2 centreOf(eng::Node* node)
{
    const eng::Size s = node->getContentSize();
    return node->convertToWorldSpace(eng::Vec2(s.width / 2, s.height / 2));
}

eng::Vec2 worldOf(eng::Node* node)
{
    return node->getParent() != nullptr ? node->getParent()->convertToWorldSpace(node->getPosition())
                                        : node->getPosition();
}

bool visibleUp(eng::Node* node)
{
    for (eng::Node* n = node; n != nullptr; n = n->getParent()) {
        if (!n->isVisible()) return false;
    }
    return true;
}

bool onScreen(eng::Node* node)
{
    const eng::Vec2 centre = centreOf(node);
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    return centre.x >= 0 && centre.x <= win.width && centre.y >= 0 && centre.y <= win.height;
}

QVDragToRectToolHelper* usableTool(qv::CheckpointBase* checkpoint)
{
    for (const auto& entry : checkpoint->toolsBarLayer->getTools()) {
        QVDragToRectToolHelper* tool = entry.second;
        eng::Node* icon = tool != nullptr ? tool->getBaseNode() : nullptr;
        if (icon != nullptr && icon->getParent() != nullptr && tool->getBEnable() && !tool->bBusy && icon->isVisible())
            return tool;
    }
    return nullptr;
}

// Picks the tool, brings its icon onto the target and rubs there (one move is a drop; the
// water tools need about fifty), then lets go.
void rub(QVDragToRectToolHelper* tool, eng::Node* target, int moves)
{
    const eng::Vec2 from = worldOf(tool->getBaseNode());
    eng::input::touchBegan(1, from);
    const eng::Vec2 finger = from + (centreOf(target) - worldOf(tool->getBaseNode()));
    for (int i = 0; i < moves; ++i) {
        eng::input::touchMoved(1, finger + eng::Vec2(i % 2 == 0 ? 2.0f : -2.0f, 0));
    }
    eng::input::touchEnded(1, finger);
}

// One player action; false when there was nothing to do.
bool act(const Level& level, qv::CheckpointBase* checkpoint, const host::Tick& tick)
{
    if (QVDragToRectToolHelper* tool = usableTool(checkpoint)) {
        if (tool->getEndRectNodes().empty()) {
            // A tool that acts when picked up.
            const eng::Vec2 at = worldOf(tool->getBaseNode());
            host::timeline("pick", "tool " + std::to_string(tool->getNo()));
            eng::input::touchBegan(1, at);
            eng::input::touchEnded(1, at);
            tick(1.5f);
            return true;
        }
        const std::vector<eng::Node*> done = level.done(checkpoint->getLevelLayer());
        for (eng::Node* target : tool->getEndRectNodes()) {
            if (target == nullptr || std::find(done.begin(), done.end(), target) != done.end() || !onScreen(target)) {
                continue;  // handled, or not come in yet
            }
            host::timeline("drag", "tool " + std::to_string(tool->getNo()) + " onto " + target->getName());
            rub(tool, target, 52);
            tick(1.0f);
            return true;
        }
    }
    if (level.gesture && level.gesture(checkpoint->getLevelLayer(), tick)) {
        return true;
    }
    for (const char* name : level.buttons) {
        eng::Node* button = findNode(name);
        if (button != nullptr && visibleUp(button)) {
            host::tap(name);
            tick(0.6f);
            return true;
        }
    }
    return false;
}

bool play(const Level& level, const host::Tick& tick)
{
    qv::SceneManager::getInstance()->replaceSceneByID(qv::kSceneIDCheckpointFirst, level.checkpointId);
    tick(0.5f);
    auto* checkpoint = firstOf<qv::CheckpointBase>();
    if (checkpoint == nullptr) return lost(level, "no checkpoint scene (running: " + runningName() + ")");
    if (checkpoint->getLevelLayer() == nullptr) return lost(level, "the checkpoint has no level");
    if (checkpoint->toolsBarLayer == nullptr) return lost(level, "the checkpoint has no tools bar");
    host::timeline(level.name, "checkpoint " + std::to_string(level.checkpointId) + ": task intro");
    tick(1.0f);
    if (!host::tap("NextButton")) return lost(level, "no next button on the task intro");
    tick(3.2f);
    qv::CongratulationLayer* result = checkpoint->getCongratulationLayer();
    for (int i = 0; i < 400 && !(result != nullptr && result->isVisible()); ++i) {
        if (!act(level, checkpoint, tick)) tick(0.3f);
    }
    if (result == nullptr || !result->isVisible()) return lost(level, "the level was not won");
    const bool passed = qv::DataManager::getInstance()->getUserInfo()->isPassedCheckpointID(level.checkpointId);
    host::timeline(level.name, std::string("won; progress ") + (passed ? "stored" : "NOT stored"));
    host::reportLevel(level.name, true);
    if (!passed) return fail(level, "the won checkpoint was not stored");
    tick(1.2f);
    return true;
}

// The fishing line: one finger from the point reached last to the next one.
bool traceLine(eng::Node* level, const host::Tick& tick)
{
    auto* fishing = dynamic_cast<qv::PrepareFishingLayer*>(level);
    if (fishing == nullptr || fishing->getLineStart() == nullptr || fishing->getLineTarget() == nullptr) return false;
    host::timeline("trace", fishing->getLineStart()->getName() + " to " + fishing->getLineTarget()->getName());
    const eng::Vec2 to = worldOf(fishing->getLineTarget());
    eng::input::touchBegan(2, worldOf(fishing->getLineStart()));
    eng::input::touchMoved(2, to);
    eng::input::touchEnded(2, to);
    tick(0.6f);
    return true;
}

template <class Layer>
std::function<std::vector<eng::Node*>(eng::Node*)> doneOf()
{
    return [](eng::Node* level) {
        auto* layer = dynamic_cast<Layer*>(level);
        return layer != nullptr ? layer->getDoneNodes() : std::vector<eng::Node*>();
    };
}

bool playLevels(const host::Tick& tick)
{
    const std::vector<Level> levels = {
        {"washbucket", 1010, doneOf<qv::WashBucketLayer>(), {"ButtonCloseHezi"}},
        {"takethestove", 1015, doneOf<qv::TakeTheStoveLayer>(), {}},
        {"preparefood", 1009, [](eng::Node*) { return std::vector<eng::Node*>(); }, {}},
        {"preparefishing", 1012, [](eng::Node*) { return std::vector<eng::Node*>(); }, {"ButtonBait"}, traceLine},
        {"bbq",
         1018,
         [](eng::Node* level) {
             auto* bbq = dynamic_cast<qv::BBQLayer*>(level);
             return bbq != nullptr ? bbq->getFlippedFoods() : std::vector<eng::Node*>();
         },
         {}},
    };
    for (const Level& level : levels) {
        if (!play(level, tick)) return false;
    }
    host::timeline("levels", "every level won; back to the start scene");
    qv::SceneManager::getInstance()->replaceSceneByID(qv::kSceneIDStart, 0);
    tick(1.0f);
    return runningName() == "StartScene";
}

const bool registered = host::registerSession("levels", playLevels);

}  // namespace
