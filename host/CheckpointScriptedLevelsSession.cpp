// The "levels2" session of camp_host: the wash-car, car-repairing, lost-map, hammock and
// stargazing checkpoints played one after the other as a player plays them, each from its
// task intro to its win, the stored progress and the way back to the start scene. Every
// touch goes through the engine's injection.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "Game/Checkpoint/BeLost/BelostLayer.h"
#include "Game/Checkpoint/CarRepairing/CarRepairingLayer.h"
#include "Game/Checkpoint/CheckpointBase.h"
#include "Game/Checkpoint/MakeHammock/MakeHammockLayer.h"
#include "Game/Checkpoint/Stargazing/StargazingLayer.h"
#include "Game/Checkpoint/WashCar/WashCarLayer.h"
#include "Game/DataTable/DataManager.h"
#include "Game/SceneManager.h"
#include "Game/UICommon/CongratulationLayer/CongratulationLayer.h"
#include "Game/UICommon/TaskIntroLayer/TaskIntroLayer.h"
#include "Game/UICommon/ToolsBarLayer/ToolsBarLayer.h"
#include "HostSession.h"
#include "ScenePlay.h"
#include "engine/eng.h"
#include "extension/utils/QVDragToRectToolHelper.h"

namespace {

using host::firstOf;
using host::runningName;
using host::tap;

eng::Vec2 worldOf(eng::Node* node)
{
    return node->getParent() != nullptr ? node->getParent()->convertToWorldSpace(node->getPosition())
                                        : node->getPosition();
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

// One stroke of the tool over its targets, the finger `offset` below-left of each.
void sweep(QVDragToRectToolHelper* tool, const std::vector<eng::Node*>& skip, eng::Vec2 (*point)(eng::Node*),
           const eng::Vec2& offset)
{
    eng::Vec2 at = worldOf(tool->getBaseNode());
    eng::input::touchBegan(1, at);
    int passed = 0;
    for (eng::Node* target : tool->getEndRectNodes()) {
        if (target == nullptr || std::find(skip.begin(), skip.end(), target) != skip.end()) continue;
        at = point(target) - offset;
        eng::input::touchMoved(1, at);
        ++passed;
    }
    eng::input::touchEnded(1, at);
    host::timeline("drag", "tool " + std::to_string(tool->getNo()) + " over " + std::to_string(passed) + " target(s)");
}

// The wash car: each tool swept over its spots with the spray, brush or polisher just
// beside them.
bool washCarAct(qv::CheckpointBase* checkpoint, const host::Tick& tick)
{
    auto* level = dynamic_cast<qv::WashCarLayer*>(checkpoint->getLevelLayer());
    QVDragToRectToolHelper* tool = level != nullptr ? usableTool(checkpoint) : nullptr;
    if (tool == nullptr) return false;
    const int id = tool->getNo();
    const eng::Vec2 offset = id == 501 || id == 502   ? eng::Vec2(24, 24)
                             : id == 503 || id == 504 ? eng::Vec2(30, -6)
                             : id == 507              ? eng::Vec2(32, 6)
                                                      : eng::Vec2();
    sweep(tool, level->getDoneNodes(), worldOf, offset);
    tick(2.0f);
    return true;
}

eng::Vec2 centreOf(eng::Node* node)
{
    const eng::Size s = node->getContentSize();
    return node->convertToWorldSpace(eng::Vec2(s.width / 2, s.height / 2));
}

// The car repair: a tap on the arrow that waits, else the marked tool onto its target.
bool carRepairingAct(qv::CheckpointBase* checkpoint, const host::Tick& tick)
{
    auto* level = dynamic_cast<qv::CarRepairingLayer*>(checkpoint->getLevelLayer());
    if (level == nullptr) return false;
    if (eng::Node* arrow = level->getTapArrow()) {
        host::timeline("tap", arrow->getName());
        eng::input::tap(centreOf(arrow));
        tick(2.5f);
        return true;
    }
    QVDragToRectToolHelper* tool = usableTool(checkpoint);
    if (tool == nullptr) return false;
    sweep(tool, level->getDoneNodes(), centreOf, eng::Vec2());
    tick(2.5f);
    return true;
}

// The lost map: once the speech bubble is in, each loose piece onto its own place.
bool lostMapAct(qv::CheckpointBase* checkpoint, const host::Tick& tick)
{
    auto* level = dynamic_cast<qv::BelostLayer*>(checkpoint->getLevelLayer());
    eng::Node* bubble = host::findNode("SpriteBottomR");
    if (level == nullptr || level->getLoosePieces().empty() || bubble == nullptr || bubble->getOpacity() < 255) {
        return false;
    }
    eng::Node* piece = level->getLoosePieces().front();
    const int number = std::atoi(piece->getName().c_str() + std::strlen("SpriteXSP"));
    eng::Node* place = level->getTarget(number);
    if (place == nullptr) return false;
    host::timeline("drag", piece->getName() + " onto its place");
    eng::input::touchBegan(1, worldOf(piece));
    eng::input::touchMoved(1, worldOf(place));
    eng::input::touchEnded(1, worldOf(place));
    tick(0.5f);
    return true;
}

// The hammock: the things to find tapped one by one, then each "next" and each marked tool.
bool makeHammockAct(qv::CheckpointBase* checkpoint, const host::Tick& tick)
{
    auto* level = dynamic_cast<qv::MakeHammockLayer*>(checkpoint->getLevelLayer());
    if (level == nullptr || level->getBusy()) return false;
    eng::Node* picture = host::findNode(level->getTouchPhase() == 1 ? "Bg_1" : "Bg_2");
    if (level->getStatus() == 0 && picture != nullptr && picture->isVisible() && level->getInfoRowId("rabbit") != 0 &&
        level->getFoundCount() < 20) {
        static const char* const kThings[] = {
            "vine_1", "vine_2", "vine_3", "vine_4", "vine_5", "vine_6", "vine_7", "flower_1", "flower_2", "flower_3",
            "fish",   "zp_1",   "zp_2",   "zp_3",   "zp_4",   "zp_5",   "zp_6",   "zp_7",     "zp_8",     "zp_9"};
        for (const char* name : kThings) {
            eng::Node* thing = picture->findDescendantByName(name);
            if (thing == nullptr || !thing->isVisible()) continue;
            host::timeline("tap", std::string(name) + ": found");
            eng::input::tap(worldOf(thing));
            tick(1.2f);
            return true;
        }
        return false;
    }
    eng::Node* next = host::findNode("NextButton");
    if (next != nullptr && next->isVisible() && next->getScale() == 1.0f) {
        host::timeline("tap", "next (status " + std::to_string(level->getStatus()) + ")");
        eng::input::tap(worldOf(next));
        tick(2.6f);
        return true;
    }
    QVDragToRectToolHelper* tool = usableTool(checkpoint);
    if (tool == nullptr) return false;
    sweep(tool, level->getClearedItems(), centreOf, eng::Vec2());
    tick(2.0f);
    return true;
}

// The stars: the telescope parts into place, the next button, then for each star the joystick
// held towards it until it sits in the viewfinder and the zoom slider pulled to its mark.
bool stargazingAct(qv::CheckpointBase* checkpoint, const host::Tick& tick)
{
    auto* level = dynamic_cast<qv::StargazingLayer*>(checkpoint->getLevelLayer());
    if (level == nullptr || level->getFinished()) return false;
    if (!level->getSearching()) {
        eng::Node* next = level->findDescendantByName("nextButton");
        if (next != nullptr && next->isVisible()) {
            host::timeline("tap", "nextButton: the star search");
            eng::input::tap(centreOf(next));
            tick(0.5f);
            return true;
        }
        QVDragToRectToolHelper* tool = usableTool(checkpoint);
        if (tool == nullptr || tool->getEndRectNodes().empty()) return false;
        sweep(tool, {}, centreOf, eng::Vec2());
        tick(1.5f);
        return true;
    }
    eng::Node* knob = level->findDescendantByName("fx_hong");
    eng::Node* area = level->findDescendantByName("child");
    eng::Node* star = level->currentStar();
    eng::Node* slider = level->findDescendantByName("Slider");
    if (knob == nullptr || area == nullptr || star == nullptr || slider == nullptr) return false;
    const int number = level->getStarIndex();
    const eng::Vec2 home = worldOf(knob);
    eng::input::touchBegan(3, home);
    eng::Vec2 finger = home;
    for (int frame = 0; frame < 4000 && !level->isShowStarEnter(star); ++frame) {
        const eng::Vec2 d = worldOf(star) - worldOf(area);
        auto push = [](float v) { return std::fabs(v) < 3 ? 0.0f : (v > 0 ? 24.0f : -24.0f); };
        finger = home + eng::Vec2(push(d.x), push(d.y));
        eng::input::touchMoved(3, finger);
        eng::Director::getInstance()->advance(1, 1.0f / 60);
    }
    eng::input::touchEnded(3, finger);
    tick(0.1f);
    host::timeline("stars", "star " + std::to_string(number) + " in the viewfinder");
    const int pull = number == 1 ? 20 : number == 2 ? 90 : number == 3 ? 5 : 75;
    const eng::Rect bar = QVDragToRectToolHelper::getWorldBoundingBox(slider);
    const eng::Vec2 at(bar.getMinX() + bar.size.width * pull / 100.0f, bar.getMidY());
    eng::input::touchBegan(4, at);
    eng::input::touchEnded(4, at);
    host::timeline("stars", "zoom slider to " + std::to_string(pull) + "%");
    tick(2.2f);
    return true;
}

struct LevelRun {
    int checkpointId;
    const char* name;
    std::function<bool(qv::CheckpointBase*, const host::Tick&)> act;
};

bool fail(const char* level, const std::string& why)
{
    host::timeline(level, "FAILED: " + why);
    return false;
}

// A failure before the level was won.
bool lost(const char* level, const std::string& why)
{
    host::reportLevel(level, false);
    return fail(level, why);
}

bool playLevel(const LevelRun& run, const host::Tick& tick)
{
    qv::SceneManager::getInstance()->replaceSceneByID(qv::kSceneIDCheckpointFirst, run.checkpointId);
    tick(0.5f);
    auto* checkpoint = firstOf<qv::CheckpointBase>();
    if (checkpoint == nullptr) return lost(run.name, "no checkpoint scene (running: " + runningName() + ")");
    if (checkpoint->getLevelLayer() == nullptr) return lost(run.name, "the checkpoint has no level");
    if (checkpoint->toolsBarLayer == nullptr) return lost(run.name, "the checkpoint has no tools bar");
    host::timeline(run.name, "checkpoint " + std::to_string(run.checkpointId) + ": task intro");
    tick(1.0f);
    // Under the intro: a level may have a "NextButton" of its own.
    auto* intro = dynamic_cast<eng::Node*>(checkpoint->getTaskIntroLayer());
    eng::Node* introNext = intro != nullptr ? intro->findDescendantByName("NextButton") : nullptr;
    if (introNext == nullptr) return lost(run.name, "no next button on the task intro");
    host::timeline("tap", "NextButton");
    eng::input::tap(centreOf(introNext));
    tick(3.2f);
    qv::CongratulationLayer* result = checkpoint->getCongratulationLayer();
    for (int i = 0; i < 800 && !(result != nullptr && result->isVisible()); ++i) {
        if (!run.act(checkpoint, tick)) tick(0.3f);
    }
    if (result == nullptr || !result->isVisible()) return lost(run.name, "the level was not won");
    const bool passed = qv::DataManager::getInstance()->getUserInfo()->isPassedCheckpointID(run.checkpointId);
    host::timeline(run.name, std::string("won; progress ") + (passed ? "stored" : "NOT stored"));
    host::reportLevel(run.name, true);
    if (!passed) return fail(run.name, "the won checkpoint was not stored");
    tick(1.2f);
    if (!tap("Button_next")) return fail(run.name, "no tap-to-continue");
    tick(2.5f);
    if (!tap("spineNext")) return fail(run.name, "no next button on the result");
    tick(1.0f);
    if (runningName() != "StartScene")
        return fail(run.name, "not back on the start scene (running: " + runningName() + ")");
    return true;
}

bool playScriptedLevels(const host::Tick& tick)
{
    const std::vector<LevelRun> runs = {
        {1016, "washcar", washCarAct},     {1019, "carrepair", carRepairingAct}, {1011, "lostmap", lostMapAct},
        {1006, "hammock", makeHammockAct}, {1008, "stars", stargazingAct},       {2008, "stars", stargazingAct},
    };
    for (const LevelRun& run : runs) {
        if (!playLevel(run, tick)) return false;
    }
    // The sessions after this one start from the title screen, not the mission screen.
    qv::SceneManager::getInstance()->replaceSceneByID(qv::kSceneIDStart, 0);
    tick(1.0f);
    return true;
}

const bool registered = host::registerSession("levels2", playScriptedLevels);

}  // namespace
