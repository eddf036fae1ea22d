/*
 * Plays the game's levels through synthetic touches, reading the live node tree and the level
 * layers' getters to decide where the finger goes. The table from levels() pairs a checkpoint
 * number with a factory that takes a Hands and returns a Move. A Move is called again and again
 * with the current checkpoint: it looks at the scene afresh, makes at most one gesture or frame's
 * worth of finger movement, and answers with a Step holding whether it acted and a time in
 * seconds. Two Moves, for the fruits and the carrots, also remember something between calls, so a
 * new play needs a new Move from its factory.
 */
#include "LevelPlayer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "Game/Checkpoint/BBQ/BBQLayer.h"
#include "Game/Checkpoint/BeLost/BelostLayer.h"
#include "Game/Checkpoint/BuildTent/BuildTentLayer.h"
#include "Game/Checkpoint/CarRepairing/CarRepairingLayer.h"
#include "Game/Checkpoint/CatchEarthworm/CatchEarthwormLayer.h"
#include "Game/Checkpoint/CatchFruits/CatchFruitsLayer.h"
#include "Game/Checkpoint/CheckpointBase.h"
#include "Game/Checkpoint/FightMosquitoes/FightMosquitoesLayer.h"
#include "Game/Checkpoint/Fishing/FishingLayer.h"
#include "Game/Checkpoint/FrogCrossRiver/FrogCrossRiverLayer.h"
#include "Game/Checkpoint/HarvestCarrots/HarvestCarrotsLayer.h"
#include "Game/Checkpoint/LevelSupport.h"
#include "Game/Checkpoint/MakeHammock/MakeHammockLayer.h"
#include "Game/Checkpoint/PrepareFishing/PrepareFishingLayer.h"
#include "Game/Checkpoint/PrepareFood/PrepareFoodLayer.h"
#include "Game/Checkpoint/Stargazing/StargazingLayer.h"
#include "Game/Checkpoint/TakeTheStove/TakeTheStoveLayer.h"
#include "Game/Checkpoint/WashBucket/WashBucketLayer.h"
#include "Game/Checkpoint/WashCar/WashCarLayer.h"
#include "Game/UICommon/ToolsBarLayer/ToolsBarLayer.h"
#include "ScenePlay.h"
#include "extension/utils/QVDragToRectToolHelper.h"

namespace host::player {

// Returns the first tool, in the tray's own order, whose icon is in the node tree and visible, and
// which is enabled and not busy. Callers get null both when there is no tray and when no tool can
// be picked up yet, and treat the two alike. Visibility is tested on the icon alone, not on its
// ancestors.
QVDragToRectToolHelper* usableTool(qv::CheckpointBase* checkpoint)
{
    if (checkpoint == nullptr || checkpoint->toolsBarLayer == nullptr) return nullptr;
    for (const auto& entry : checkpoint->toolsBarLayer->getTools()) {
        QVDragToRectToolHelper* tool = entry.second;
        eng::Node* icon = tool != nullptr ? tool->getBaseNode() : nullptr;
        if (icon != nullptr && icon->getParent() != nullptr && tool->getBEnable() && !tool->bBusy && icon->isVisible())
            return tool;
    }
    return nullptr;
}

// Holds the tool over the target's centre and shakes it there, for targets that need many move
// events rather than a single arrival.
void rub(QVDragToRectToolHelper* tool, eng::Node* target, int moves)
{
    const eng::Vec2 from = worldOf(tool->getBaseNode());
    eng::input::touchBegan(1, from);
    // The icon's position is read again after the touch has begun, because being picked up may
    // shift it away from the finger. Adding the remaining distance to the finger's start puts the
    // icon, not the finger, on the target. With the finger down at (100, 50), the icon lifted to
    // (100, 80) and the target at (200, 200), the finger goes to (200, 170).
    const eng::Vec2 finger = from + (centreOf(target) - worldOf(tool->getBaseNode()));
    // Even moves land 2 to the right and odd ones 2 to the left, so after the first each move
    // event covers a distance of 4 and none repeats the last position.
    for (int i = 0; i < moves; ++i) eng::input::touchMoved(1, finger + eng::Vec2(i % 2 == 0 ? 2.0f : -2.0f, 0));
    eng::input::touchEnded(1, finger);
}

namespace {

const float kFrame = 1.0f / 60;

void say(const Hands& hands, const char* what, const std::string& text)
{
    // The log callback is optional; with none set the gestures go on silently.
    if (hands.say) hands.say(what, text);
}

// Gives null for a missing checkpoint, a missing layer and a layer of another type alike, so a
// Move called while a different level is up finds nothing to do instead of misreading the layer.
template <class Layer>
Layer* levelOf(qv::CheckpointBase* checkpoint)
{
    return checkpoint != nullptr ? dynamic_cast<Layer*>(checkpoint->getLevelLayer()) : nullptr;
}

void tapAt(const Hands& hands, eng::Node* node, const std::string& what)
{
    // Logged before the tap, so this line precedes whatever the tap itself sets off.
    say(hands, "tap", what);
    eng::input::tap(centreOf(node));
}

// One stroke of the tool over its targets not in `skip`, the finger `offset` below-left of each.
void sweep(const Hands& hands, QVDragToRectToolHelper* tool, const std::vector<eng::Node*>& skip,
           eng::Vec2 (*point)(eng::Node*), const eng::Vec2& offset)
{
    // The finger's last position is carried in this variable, so the touch ends over the last
    // target visited. If every target is skipped, it ends where it began, on the icon, and the log
    // counts 0 targets.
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
    // The tool's number is read after the touch has ended, so the tool must outlive the gesture.
    say(hands, "drag", "tool " + std::to_string(tool->getNo()) + " over " + std::to_string(passed) + " target(s)");
}

using DoneOf = std::function<std::vector<eng::Node*>(qv::CheckpointBase*)>;
// The level's own gesture when no tool is to be dragged; true when it made one.
using Gesture = std::function<bool(qv::CheckpointBase*, const Hands&)>;

// The drag-tray levels: the marked tool rubbed over its next target not yet handled; else the
// level's own gesture; else one of its buttons.
Move trayMove(const Hands& hands, DoneOf done, std::vector<const char*> buttons, Gesture gesture = nullptr)
{
    // Captured by value, since the Move lives on after this factory has returned.
    return [hands, done, buttons, gesture](qv::CheckpointBase* checkpoint) -> Step {
        if (QVDragToRectToolHelper* tool = usableTool(checkpoint)) {
            if (tool->getEndRectNodes().empty()) {  // a tool that acts when picked up
                const eng::Vec2 at = worldOf(tool->getBaseNode());
                say(hands, "pick", "tool " + std::to_string(tool->getNo()));
                eng::input::touchBegan(1, at);
                eng::input::touchEnded(1, at);
                return {true, 1.5f};
            }
            // Without a DoneOf nothing counts as handled, and the first target on screen is taken
            // again on each call until the level itself withdraws the tool or the target.
            const std::vector<eng::Node*> handled = done ? done(checkpoint) : std::vector<eng::Node*>();
            for (eng::Node* target : tool->getEndRectNodes()) {
                if (target == nullptr || std::find(handled.begin(), handled.end(), target) != handled.end() ||
                    !onScreen(target)) {
                    continue;  // handled, or not come in yet
                }
                say(hands, "drag", "tool " + std::to_string(tool->getNo()) + " onto " + target->getName());
                rub(tool, target, 52);
                return {true, 1.0f};
            }
        }
        // Reached when no tool can be used, and also when the usable one has no target left that
        // is on screen and unhandled. Other tools in the tray are not tried in that case.
        if (gesture && gesture(checkpoint, hands)) return {true, 0.6f};
        for (const char* name : buttons) {
            eng::Node* button = findNode(name);
            if (button == nullptr || !visibleUp(button)) continue;
            tapAt(hands, button, name);
            return {true, 0.6f};
        }
        return {false, 0.3f};
    };
}

// Binds a layer type to its getDoneNodes, in the shape trayMove expects. When that layer is not up
// the list is empty, so no target is taken for handled.
template <class Layer>
DoneOf doneOf()
{
    return [](qv::CheckpointBase* checkpoint) {
        Layer* layer = levelOf<Layer>(checkpoint);
        return layer != nullptr ? layer->getDoneNodes() : std::vector<eng::Node*>();
    };
}

// The fishing line: one finger from the point reached last to the next one.
bool traceLine(qv::CheckpointBase* checkpoint, const Hands& hands)
{
    auto* level = levelOf<qv::PrepareFishingLayer>(checkpoint);
    if (level == nullptr || level->getLineStart() == nullptr || level->getLineTarget() == nullptr) return false;
    say(hands, "trace", level->getLineStart()->getName() + " to " + level->getLineTarget()->getName());
    // The end point is fixed before the touch begins, so the move and the release meet at the same
    // spot even if the level advances its line target while the finger is down.
    const eng::Vec2 to = worldOf(level->getLineTarget());
    eng::input::touchBegan(2, worldOf(level->getLineStart()));
    eng::input::touchMoved(2, to);
    eng::input::touchEnded(2, to);
    return true;
}

// Each tool dragged onto its next target, else a stone tapped away, else the tent's centre.
Move buildTent(const Hands& hands)
{
    return [hands](qv::CheckpointBase* checkpoint) -> Step {
        auto* level = levelOf<qv::BuildTentLayer>(checkpoint);
        if (QVDragToRectToolHelper* tool = usableTool(checkpoint); tool != nullptr && level != nullptr) {
            const auto& done = level->getDoneNodes();
            for (eng::Node* target : tool->getEndRectNodes()) {
                // Only done targets are skipped here; unlike trayMove, this loop does not ask
                // whether the target is on screen.
                if (target == nullptr || std::find(done.begin(), done.end(), target) != done.end()) continue;
                const eng::Vec2 from = worldOf(tool->getBaseNode());
                const eng::Vec2 to = centreOf(target);
                say(hands, "drag", "tool " + std::to_string(tool->getNo()) + " onto " + target->getName());
                eng::input::touchBegan(1, from);
                eng::input::touchMoved(1, to);
                eng::input::touchEnded(1, to);
                return {true, 1.5f};
            }
        }
        // Stones are looked at once no tool has a target left to reach. The parent's visibility
        // counts too, because a node can be marked visible while its hidden parent keeps it from
        // being drawn.
        for (int k = 1; k <= 4; ++k) {
            eng::Node* stone = findNode("ButtonStone" + std::to_string(k));
            if (stone != nullptr && stone->isVisible() && stone->getParent() != nullptr &&
                stone->getParent()->isVisible()) {
                tapAt(hands, stone, stone->getName());
                return {true, 0.4f};
            }
        }
        eng::Node* centre = findNode("ButtonCenter");
        if (centre != nullptr && centre->isVisible()) {
            tapAt(hands, centre, "ButtonCenter: the tent goes up");
            return {true, 0.2f};
        }
        return {false, 0.2f};
    };
}

// Each tool swept over its spots with the spray, brush or polisher just beside them.
Move washCar(const Hands& hands)
{
    return [hands](qv::CheckpointBase* checkpoint) -> Step {
        auto* level = levelOf<qv::WashCarLayer>(checkpoint);
        QVDragToRectToolHelper* tool = level != nullptr ? usableTool(checkpoint) : nullptr;
        if (tool == nullptr) return {false, 0.3f};
        const int id = tool->getNo();
        // The sweep subtracts this from each spot, so the finger stands beside it and the tool's
        // working end can cover it. For tool 501 a spot at (200, 150) puts the finger at (176,
        // 126); for 503 it is (170, 156), left and slightly above. Other numbers go straight to
        // the spot.
        const eng::Vec2 offset = id == 501 || id == 502   ? eng::Vec2(24, 24)
                                 : id == 503 || id == 504 ? eng::Vec2(30, -6)
                                 : id == 507              ? eng::Vec2(32, 6)
                                                          : eng::Vec2();
        sweep(hands, tool, level->getDoneNodes(), worldOf, offset);
        return {true, 2.0f};
    };
}

// A tap on the arrow that waits, else the marked tool onto its target.
Move carRepairing(const Hands& hands)
{
    return [hands](qv::CheckpointBase* checkpoint) -> Step {
        auto* level = levelOf<qv::CarRepairingLayer>(checkpoint);
        if (level == nullptr) return {false, 0.3f};
        // The arrow comes before the tools: while one waits, no tool is dragged.
        if (eng::Node* arrow = level->getTapArrow()) {
            tapAt(hands, arrow, arrow->getName());
            return {true, 2.5f};
        }
        QVDragToRectToolHelper* tool = usableTool(checkpoint);
        if (tool == nullptr) return {false, 0.3f};
        sweep(hands, tool, level->getDoneNodes(), centreOf, eng::Vec2());
        return {true, 2.5f};
    };
}

// Once the speech bubble is in, each loose piece onto its own place.
Move lostMap(const Hands& hands)
{
    return [hands](qv::CheckpointBase* checkpoint) -> Step {
        auto* level = levelOf<qv::BelostLayer>(checkpoint);
        eng::Node* bubble = findNode("SpriteBottomR");
        // The opacity test holds the drag back until the bubble has fully faded in. Taking the
        // front piece on each call relies on the level removing a piece from this list once it is
        // placed.
        if (level == nullptr || level->getLoosePieces().empty() || bubble == nullptr || bubble->getOpacity() < 255 ||
            level->isEnded()) {
            return {false, 0.3f};
        }
        eng::Node* piece = level->getLoosePieces().front();
        // The digits after the prefix give the place: "SpriteXSP3" yields 3. Each loose piece must
        // carry that prefix, as the pointer skips its length without comparing it.
        const int number = std::atoi(piece->getName().c_str() + std::strlen("SpriteXSP"));
        eng::Node* place = level->getTarget(number);
        if (place == nullptr) return {false, 0.3f};
        say(hands, "drag", piece->getName() + " onto its place");
        eng::input::touchBegan(1, worldOf(piece));
        eng::input::touchMoved(1, worldOf(place));
        eng::input::touchEnded(1, worldOf(place));
        return {true, 0.5f};
    };
}

// The things to find tapped one by one, then each "next" and each marked tool.
Move makeHammock(const Hands& hands)
{
    return [hands](qv::CheckpointBase* checkpoint) -> Step {
        auto* level = levelOf<qv::MakeHammockLayer>(checkpoint);
        if (level == nullptr || level->getBusy()) return {false, 0.3f};
        // The search runs over two pictures, and the touch phase says which one is in play.
        eng::Node* picture = findNode(level->getTouchPhase() == 1 ? "Bg_1" : "Bg_2");
        // The limit of 20 is the length of the name list below, so a new thing to find means
        // changing both.
        if (level->getStatus() == 0 && picture != nullptr && picture->isVisible() &&
            level->getInfoRowId("rabbit") != 0 && level->getFoundCount() < 20) {
            static const char* const kThings[] = {"vine_1", "vine_2", "vine_3",   "vine_4",   "vine_5",
                                                  "vine_6", "vine_7", "flower_1", "flower_2", "flower_3",
                                                  "fish",   "zp_1",   "zp_2",     "zp_3",     "zp_4",
                                                  "zp_5",   "zp_6",   "zp_7",     "zp_8",     "zp_9"};
            for (const char* name : kThings) {
                // Looked up beneath the current picture rather than in the whole scene, so a node
                // of the same name under the other picture is not tapped by mistake.
                eng::Node* thing = picture->findDescendantByName(name);
                if (thing == nullptr || !thing->isVisible()) continue;
                say(hands, "tap", std::string(name) + ": found");
                eng::input::tap(worldOf(thing));
                return {true, 1.2f};
            }
            // Returns even though nothing was tapped, so the next button and the tools stay
            // untouched while the search is on.
            return {false, 0.3f};
        }
        eng::Node* next = findNode("NextButton");
        // The scale is compared exactly, so a button still growing or shrinking is left alone
        // until it rests at full size.
        if (next != nullptr && next->isVisible() && next->getScale() == 1.0f) {
            say(hands, "tap", "next (status " + std::to_string(level->getStatus()) + ")");
            eng::input::tap(worldOf(next));
            return {true, 2.6f};
        }
        if (QVDragToRectToolHelper* tool = usableTool(checkpoint)) {
            // Items already cleared are passed over; the rest are crossed in a single stroke.
            sweep(hands, tool, level->getClearedItems(), centreOf, eng::Vec2());
            return {true, 2.0f};
        }
        return {false, 0.3f};
    };
}

// The telescope parts into place, the next button, then for each star the joystick held
// towards it until it sits in the viewfinder and the zoom slider pulled to its mark.
Move stargazing(const Hands& hands)
{
    return [hands](qv::CheckpointBase* checkpoint) -> Step {
        auto* level = levelOf<qv::StargazingLayer>(checkpoint);
        if (level == nullptr || level->getFinished()) return {false, 0.3f};
        if (!level->getSearching()) {
            eng::Node* next = level->findDescendantByName("nextButton");
            if (next != nullptr && next->isVisible()) {
                tapAt(hands, next, "nextButton: the star search");
                return {true, 0.5f};
            }
            QVDragToRectToolHelper* tool = usableTool(checkpoint);
            // A tool without targets is refused here, since a sweep over nothing would still press
            // and release the icon and be reported as an action.
            if (tool == nullptr || tool->getEndRectNodes().empty()) return {false, 0.3f};
            sweep(hands, tool, {}, centreOf, eng::Vec2());
            return {true, 1.5f};
        }
        eng::Node* knob = level->findDescendantByName("fx_hong");
        eng::Node* area = level->findDescendantByName("child");
        eng::Node* star = level->currentStar();
        eng::Node* slider = level->findDescendantByName("Slider");
        if (knob == nullptr || area == nullptr || star == nullptr || slider == nullptr) return {false, 0.3f};
        // Kept before the joystick moves, so the log and the slider choice below refer to the star
        // that was aimed at even if the index changes meanwhile.
        const int number = level->getStarIndex();
        // The knob's resting place is read once. It moves with the finger, so measuring from its
        // current position would push the finger further out on every frame.
        const eng::Vec2 home = worldOf(knob);
        eng::input::touchBegan(3, home);
        eng::Vec2 finger = home;
        // Frame by frame while the finger holds, too many to print.
        for (int f = 0; f < 4000 && !level->isShowStarEnter(star); ++f) {
            // Measured anew on each frame, as the distance changes while the joystick is held. An
            // axis within 3 of the mark is left at rest, which stops it swinging back and forth: a
            // distance of (50, -2) holds the finger 24 to the right and level with home.
            const eng::Vec2 d = worldOf(star) - worldOf(area);
            auto push = [](float v) { return std::fabs(v) < 3 ? 0.0f : (v > 0 ? 24.0f : -24.0f); };
            finger = home + eng::Vec2(push(d.x), push(d.y));
            eng::input::touchMoved(3, finger);
            // The frame has to run inside the loop, or the distance would not change between two
            // pushes. The limit of 4000 frames comes to about 67 seconds of game time.
            eng::Director::getInstance()->advance(1, kFrame);
        }
        eng::input::touchEnded(3, finger);
        hands.tick(0.1f);
        say(hands, "stars", "star " + std::to_string(number) + " in the viewfinder");
        const int pull = number == 1 ? 20 : number == 2 ? 90 : number == 3 ? 5 : 75;
        const eng::Rect bar = QVDragToRectToolHelper::getWorldBoundingBox(slider);
        // The percentage is turned into a point along the slider's world box. With the left edge
        // at 60 and a width of 200, a pull of 90 touches x = 240.
        const eng::Vec2 at(bar.getMinX() + bar.size.width * pull / 100.0f, bar.getMidY());
        eng::input::touchBegan(4, at);
        eng::input::touchEnded(4, at);
        say(hands, "stars", "zoom slider to " + std::to_string(pull) + "%");
        return {true, 2.2f};
    };
}

Move catchEarthworm(const Hands& hands)
{
    return [hands](qv::CheckpointBase* checkpoint) -> Step {
        auto* level = levelOf<qv::CatchEarthwormLayer>(checkpoint);
        const std::string worm = "Images/ui/diaoyu/1zhuaqiuyi/tool/dy_qiuyi.png";
        // Holes are numbered from 0 in the level and from 1 in the log. A missing level ends the
        // loop at once and falls through to the idle answer.
        for (int hole = 0; level != nullptr && hole < 9; ++hole) {
            const qv::HoleState* state = level->getHole(hole);
            if (state == nullptr || state->animal == nullptr || state->button == nullptr || !state->canClick ||
                !state->animal->isVisible())
                continue;
            // Whatever else shows up in a hole is told apart by its texture alone, so this path
            // must match the level's image name exactly.
            if (state->animal->getTextureFileName() != worm) continue;
            tapAt(hands, state->button,
                  "earthworm in hole " + std::to_string(hole + 1) + " (" + std::to_string(level->getCaughtCount()) +
                      " in the bucket)");
            return {true, 0.2f};
        }
        return {false, 0.2f};
    };
}

// The finger stays on the character; each frame it goes under the lowest fruit still
// needed, unless something else is about to fall into the basket there.
Move catchFruits(const Hands& hands)
{
    // The finger's x while it is down, or -1 when it is not. It is shared so that the value
    // survives from call to call and stays common to copies of the Move.
    auto finger = std::make_shared<float>(-1.0f);
    return [hands, finger](qv::CheckpointBase* checkpoint) -> Step {
        auto* level = levelOf<qv::CatchFruitsLayer>(checkpoint);
        eng::Node* role = findNode("role");
        eng::Node* basket = findNode("endPanel");
        if (level == nullptr || role == nullptr || basket == nullptr || level->isEnded()) {
            // The release happens once, at the end of a round: resetting the value to -1 keeps
            // later calls from ending a touch that is no longer held or logging the totals again.
            if (*finger >= 0 && role != nullptr) eng::input::touchEnded(7, eng::Vec2(*finger, worldOf(role).y));
            if (*finger >= 0 && level != nullptr) {
                say(hands, "fruits",
                    std::to_string(level->getAppleCount()) + " apples, " + std::to_string(level->getPearCount()) +
                        " pears");
            }
            *finger = -1;
            return {false, 0.1f};
        }
        const eng::Vec2 at = worldOf(role);
        // Runs on the first call and again whenever nothing is falling, which brings the
        // remembered x back to the character's own and removes any gap that has built up between
        // them.
        if (*finger < 0 || level->getFallingItems().empty()) {
            *finger = at.x;
            eng::input::touchBegan(7, at);
        }
        const float lowY = worldOf(basket).y;
        // These limits mirror the round's end in the table: a 13th apple and a 15th pear are still
        // wanted, and anything beyond counts as something to avoid.
        auto needed = [level](const std::string& name) {
            return (name == "apple" && level->getAppleCount() <= 12) || (name == "pear" && level->getPearCount() <= 14);
        };
        // Tells whether the character could stand at x without an unwanted item in the zone around
        // the basket: less than 75 to either side, from 40 below it to 110 above. With the basket
        // at y = 100, an unwanted item at y = 150 and x = 200 rules out x = 260 but not x = 280.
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
            // Fruit more than 10 below the basket is given up as missed. Among the rest the lowest
            // wins, as it arrives first, provided the place 10 to its right is clear.
            if (item->isVisible() && needed(item->getName()) && p.y >= lowY - 10 && p.y < lowest && clear(p.x + 10)) {
                lowest = p.y;
                target = p.x + 10;
            }
        }
        // Also covers the case where no fruit was chosen and the present place is not clear. It
        // tries 40, 50 and so on up to 280 and stops at the first clear one; if none is clear, 280
        // stays as the target.
        for (float x = 40; !clear(target) && x <= 280; x += 10) target = x;
        const bool moved = target != at.x;
        if (moved) {
            *finger += target - at.x;
            // The finger moves by the distance the character has to cover, not to the target
            // itself, so a gap between finger and character is kept.
            eng::input::touchMoved(7, eng::Vec2(*finger, at.y));
        }
        return {moved, kFrame};
    };
}

Move fightMosquitoes(const Hands& hands)
{
    return [hands](qv::CheckpointBase*) -> Step {
        for (int n = 1; n <= 6; ++n) {
            // The cast yields null for a button that is not in the scene as well as for a node of
            // another type, so gaps in the numbering do no harm.
            auto* mosquito = dynamic_cast<eng::ui::Button*>(findNode("Button_" + std::to_string(n)));
            if (mosquito != nullptr && mosquito->isVisible() && mosquito->isTouchEnabled()) {
                tapAt(hands, mosquito, "mosquito " + std::to_string(n));
                return {true, 0.5f};
            }
        }
        return {false, 0.5f};
    };
}

// Casts when the swinging line points at something in the water.
Move fishing(const Hands& hands)
{
    return [hands](qv::CheckpointBase* checkpoint) -> Step {
        auto* level = levelOf<qv::FishingLayer>(checkpoint);
        eng::Node* line = findNode("ImageLine");
        eng::Node* rod = findNode("NodeRod");
        // While the hook is busy no cast is tried, and the scene is looked at again one frame
        // later.
        if (level == nullptr || line == nullptr || rod == nullptr || level->isHookBusy()) return {false, kFrame};
        const eng::Vec2 tip = worldOf(rod);
        for (const auto& entry : level->getCatchables()) {
            const eng::Vec2 to = centreOf(entry.second) - tip;
            // Turns the direction into degrees from straight down, positive to the left, to
            // compare with the line's rotation. A catch 100 to the left and 200 below the tip
            // gives about 26.6.
            const float angle = std::atan2(-to.x, -to.y) * 57.29578f;
            // Things less than 170 below the tip are ignored. The tolerance of one degree is why
            // idle answers ask for a single frame: a longer wait could let the line swing past.
            if (to.y < -170 && std::fabs(angle - line->getRotation()) < 1.0f) {
                say(hands, "tap",
                    "cast at " + entry.first + " (" + std::to_string(level->getCatchCount()) + " caught)");
                // The tap goes to the same spot for any catch; the aim lies wholly in the moment
                // it is made.
                eng::input::tap(eng::Vec2(300, 20));
                return {true, kFrame};
            }
        }
        return {false, kFrame};
    };
}

// Hops lane by lane: the next lane's leaf (or the far bank) once it drifts within reach.
Move crossRiver(const Hands& hands)
{
    return [hands](qv::CheckpointBase* checkpoint) -> Step {
        auto* level = levelOf<qv::FrogCrossRiverLayer>(checkpoint);
        eng::Node* frog = level != nullptr ? level->getFrog() : nullptr;
        eng::Node* seat = frog != nullptr ? frog->getParent() : nullptr;
        // A missing level leaves the frog and the seat null as well, so the seat test must come
        // first, before the level is used.
        if (seat == nullptr || level->getIsOver()) return {false, 0.1f};
        // The tens digit of a leaf's name is its lane: a frog on leaf 23 sits in lane 2 and looks
        // for leaves 30 to 39. The starting place counts as -1, which makes lane 0 the next one.
        const int lane = seat == findNode("NodeBornPosition") ? -1 : qv::convertStringToInt(seat->getName()) / 10;
        std::vector<eng::Node*> targets;
        if (lane == 3) targets.push_back(findNode("ButtonEnd"));
        for (const auto& entry : level->getLeaves()) {
            if (entry.first / 10 == lane + 1) targets.push_back(entry.second);
        }
        for (eng::Node* target : targets) {
            if (target == nullptr) continue;
            const float x = target->getPositionX();
            // Keeps to targets well inside the screen's width and near enough for a hop. The
            // positions are local ones, so the distance is meaningful only while seat and target
            // share a parent's coordinates.
            if (x > 40 && x < 280 && seat->getPosition().distance(target->getPosition()) < 160) {
                tapAt(hands, target, lane == 3 ? "the far bank" : "leaf " + target->getName());
                return {true, 0.5f};
            }
        }
        return {false, kFrame};
    };
}

// Waits for the hole that wiggles (the trap), then pulls every other one.
Move harvestCarrots(const Hands& hands)
{
    // Holds the trap's number, with 0 for not found yet, which works because holes count from 1.
    // It is never cleared, so it is valid for one play only.
    auto trap = std::make_shared<int>(0);
    return [hands, trap](qv::CheckpointBase*) -> Step {
        if (*trap == 0) {
            for (int n = 1; n <= 16 && *trap == 0; ++n) {
                eng::Node* button = findNode("Button" + std::to_string(n));
                if (button != nullptr && button->getParent()->getNumberOfRunningActions() > 0) {
                    *trap = n;
                    say(hands, "carrots", "hole " + std::to_string(n) + " wiggles: the trap");
                }
            }
            // Leaves without pulling anything, even on the call that finds the trap, so no hole is
            // touched before the trap is known.
            return {false, 0.1f};
        }
        for (int n = 1; n <= 16; ++n) {
            auto* button = dynamic_cast<eng::ui::Button*>(findNode("Button" + std::to_string(n)));
            auto* hole = dynamic_cast<eng::Sprite*>(findNode("SpriteHole" + std::to_string(n)));
            if (n == *trap || button == nullptr || hole == nullptr || !button->isTouchEnabled()) continue;
            if (hole->getTextureFileName() != "Images/ui/blb/blb_tool_yz.png") continue;  // rotten, seen
            tapAt(hands, button, "hole " + std::to_string(n));
            return {true, 0.3f};
        }
        return {false, 0.1f};
    };
}

// A round done once the level's own count stands at `n`.
template <class Layer>
std::function<bool(qv::CheckpointBase*)> countIs(int (Layer::*count)() const, int n)
{
    // The count must equal n exactly, not merely reach it, so the test has to run while the count
    // stands there. The checkpoint passed in must hold a layer of this type, as the result of
    // levelOf is used directly.
    return [count, n](qv::CheckpointBase* cp) { return (levelOf<Layer>(cp)->*count)() == n; };
}

}  // namespace

// Built on the first call and kept for the rest of the program, so pointers to its rows stay
// valid. Fields are filled by position: a row that needs the trailing names but has no test of its
// own for a finished round, such as the hammock's, must put nullptr in between.
const std::vector<Level>& levels()
{
    static const std::vector<Level> table = {
        {"frog", 1003, crossRiver,
         [](qv::CheckpointBase* cp) { return levelOf<qv::FrogCrossRiverLayer>(cp)->getIsOver(); }},
        {"tent", 1004, buildTent},
        {"earthworm", 1005, catchEarthworm, countIs(&qv::CatchEarthwormLayer::getCaughtCount, 6), {"countDownUpdate"}},
        {"hammock", 1006, makeHammock, nullptr, {"makehammock.tmUpdate", "makehammock.daoMove"}},
        {"fruits",
         1007,
         catchFruits,
         [](qv::CheckpointBase* cp) {
             auto* level = levelOf<qv::CatchFruitsLayer>(cp);
             return level->getAppleCount() > 12 && level->getPearCount() > 14;
         },
         {"gameUpdate"}},
        {"stars", 1008, stargazing, countIs(&qv::StargazingLayer::getStarIndex, 4)},
        {"food", 1009, [](const Hands& hands) { return trayMove(hands, nullptr, {}); },
         [](qv::CheckpointBase* cp) {
             // Both conditions are needed: no food left on offer, and all four members served.
             auto* level = levelOf<qv::PrepareFoodLayer>(cp);
             return level->getOfferedFoods().empty() && level->getServedMembers().size() == 4;
         }},
        {"bucket", 1010,
         [](const Hands& hands) { return trayMove(hands, doneOf<qv::WashBucketLayer>(), {"ButtonCloseHezi"}); }},
        {"lostmap", 1011, lostMap, countIs(&qv::BelostLayer::getPlacedCount, 8)},
        {"prepfishing", 1012, [](const Hands& hands) { return trayMove(hands, nullptr, {"ButtonBait"}, traceLine); }},
        {"carrots",
         1013,
         harvestCarrots,
         countIs(&qv::HarvestCarrotsLayer::getHarvestCount, 10),
         {"spriteYZAction", "showOverPanel"}},
        {"mosquitoes", 1014, fightMosquitoes, countIs(&qv::FightMosquitoesLayer::getHitCount, 6), {"Countdown"}},
        {"stove", 1015, [](const Hands& hands) { return trayMove(hands, doneOf<qv::TakeTheStoveLayer>(), {}); }},
        {"washcar", 1016, washCar},
        {"fishing", 1017, fishing, countIs(&qv::FishingLayer::getCatchCount, 6), {"moveHook"}},
        {"bbq",
         1018,
         [](const Hands& hands) {
             return trayMove(hands,
                             [](qv::CheckpointBase* cp) {
                                 // Foods already flipped count as handled, which sends the tool on
                                 // to the next one.
                                 auto* bbq = levelOf<qv::BBQLayer>(cp);
                                 return bbq != nullptr ? bbq->getFlippedFoods() : std::vector<eng::Node*>();
                             },
                             {});
         },
         nullptr,
         {"Countdown"}},
        {"carrepair", 1019, carRepairing},
    };
    return table;
}

const Level* levelAt(int checkpoint)
{
    // Returns the first row with this number, so numbers should stay unique. One outside the
    // table, such as 1002, gives null, which the caller has to check.
    for (const Level& level : levels()) {
        if (level.checkpoint == checkpoint) return &level;
    }
    return nullptr;
}

}  // namespace host::player
