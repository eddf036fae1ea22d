#pragma once
// What every checkpoint level shares, with one rule for missing data: a node, picture,
// timeline or row that is not there writes the assertion line of the caller's place (Where),
// and whatever waited for it runs at once, so that a damaged layout never leaves a level
// waiting for an end that cannot come.
//
//   look-ups:   seek, need, numbered, toolRow, lookUpTool, reachable, worldPosition, positionIn
//   effects:    playFrames, loopFrames, framesAction, playTimeline, runThen, addParticle,
//               blinkForever
//   the tray:   LevelDragDelegate, fillTray, addStepTools, pulseFirstTool, firstTool, setIcon,
//               makeUsable, showSilhouette / hideSilhouette / clearSilhouette, convertStringToInt
//   kept while the level lives: LevelListeners, LevelLoops, TopBarButtons
//   draws:      nextSeed, seedDraws, draw, drawBelow
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Types.h"
#include "extension/utils/QVDragToRectToolHelper.h"
#include "extension/utils/QVFrameAnimation.h"

namespace eng {
class Action;
class ActionInterval;
class EventCustom;
class EventDispatcher;
class EventListenerCustom;
class FiniteTimeAction;
class Node;
class ParticleSystem;
}  // namespace eng

namespace qv {

class CheckpointBase;
class FunctionData;
class ToolsBarLayer;

// Decimal (the atoi rule) unless the text starts with a lower-case "0x": then hexadecimal,
// carriage returns skipped, other characters counting as 0 ("0X1A" gives 0).
int convertStringToInt(const std::string& text);

namespace checkpoint {

// The caller's place, written in the assertion line when something it needs is missing.
struct Where {
    const char* file;
    const char* function;
    int line;
};

// --- look-ups

// The node named `name` under `root`, or null without a line (for the nodes a level may lack).
eng::Node* seek(eng::Node* root, const std::string& name);
// The same; a missing node writes the assertion line.
eng::Node* need(eng::Node* root, const std::string& name, const Where& where);
// `base` followed by the decimal number (the names made with "%d").
std::string numbered(const std::string& base, int number);
// The tool row of an id, or null.
FunctionData* toolRow(int id);
// A tool's row and its drag helper in the tray; the assertion line for each that is missing
// (the helper's at the line after the row's by 4).
struct ToolLookup {
    FunctionData* row = nullptr;
    QVDragToRectToolHelper* helper = nullptr;
};
ToolLookup lookUpTool(ToolsBarLayer* toolsBar, int id, const Where& where);
// How many of `wanted` can be reached when only `available` exist (logged when fewer): a
// win never waits for targets the layout lacks.
int reachable(int wanted, int available, const char* what);
// The node's position in world space.
eng::Vec2 worldPosition(eng::Node* node);
// The node's position carried into the space of `space` (the node's own when either is null).
eng::Vec2 positionIn(eng::Node* node, eng::Node* space);

// --- effects

// Pictures prefix + n + suffix for n from first to last (counting down when first is above
// last), one pass lasting `seconds`.
struct Frames {
    std::string prefix;
    int first;
    int last;
    float seconds;
    std::string suffix = ".png";
};
// One pass of the frames on the node, then `then` (may be empty).
void playFrames(eng::Node* node, const Frames& frames, const Where& where, const std::function<void()>& then);
// `passes` passes, `eachPass` after every one of them; missing: `eachPass` `passes` times at once.
void playFrames(eng::Node* node, const Frames& frames, int passes, const Where& where,
                const std::function<void()>& eachPass);
// The frames for ever on the node (nothing waits for them); the action, or null when missing.
eng::Action* loopFrames(eng::Node* node, const Frames& frames, const Where& where);
// One pass as an action for a sequence; missing pictures give an empty pause, so what follows
// in the sequence runs at once.
eng::ActionInterval* framesAction(const Frames& frames, const Where& where);
// The named animation of a layout's timeline, once, on the target; `then` (may be empty) at
// its last frame, once even when the timeline is played again.
void playTimeline(eng::Node* target, const std::string& layout, const std::string& name, const Where& where,
                  const std::function<void()>& then);
// Runs the action on the node, then `then`.
void runThen(eng::Node* node, eng::FiniteTimeAction* action, const Where& where, const std::function<void()>& then);
// A particle system from the file, removed when it finishes, added to the parent at the
// point; null when the parent or the file is missing.
eng::ParticleSystem* addParticle(eng::Node* parent, const std::string& file, const eng::Vec2& at, const Where& where);
// Shown, blinking `times` per `seconds`, for ever.
void blinkForever(eng::Node* node, float seconds, int times);

// --- the tray

// The drag delegate of a level: the tray's helpers reach the level's pickTool, toolMatch and
// resetTool, and its toolMove when it has one. A member of the level; attach gives it to the
// tray, which it holds until the delegate goes (the level's end), and it hands the tray's
// delegate back then, whichever of the two is freed first.
class LevelDrag : public DragToRectToolDelegateHelper {
public:
    LevelDrag() = default;
    LevelDrag(const LevelDrag&) = delete;
    LevelDrag& operator=(const LevelDrag&) = delete;
    virtual ~LevelDrag();
    void attach(ToolsBarLayer* tray);
    void detach();

private:
    ToolsBarLayer* tray = nullptr;
};

template <class Layer>
class LevelDragDelegate final : public LevelDrag {
public:
    explicit LevelDragDelegate(Layer* owner) : layer(owner) {}
    void pickTool(int no) override { layer->pickTool(no); }
    void toolMatch(int no, eng::Node* endNode) override { layer->toolMatch(no, endNode); }
    void toolMove(int no) override
    {
        if constexpr (HasToolMove<Layer>::value) layer->toolMove(no);
    }
    void resetTool(int no, float duration) override { layer->resetTool(no, duration); }

private:
    template <class L, class = void>
    struct HasToolMove : std::false_type {};
    template <class L>
    struct HasToolMove<L, std::void_t<decltype(std::declval<L&>().toolMove(0))>> : std::true_type {};

    Layer* layer;
};

// A status level's tray: the delegate attached, the tools of the decimal ids added and slid
// in; `entered` runs once they have arrived.
void fillTray(ToolsBarLayer* tray, LevelDrag& delegate, const std::vector<std::string>& ids,
              const std::function<void()>& entered);
// A two-column step's tools into the tray (ids as the step table writes them), slid in;
// `shown` when they have arrived.
void addStepTools(ToolsBarLayer* toolsBar, const std::vector<std::string>& ids, const std::function<void()>& shown);
// The first tool of the step pulses as the one to use next.
void pulseFirstTool(ToolsBarLayer* toolsBar, const std::vector<std::string>& ids);
// The first of the decimal ids, 0 when there is none.
int firstTool(const std::vector<std::string>& ids);
// A tool's icon takes the image (nothing for an empty name or an icon that is no sprite).
void setIcon(QVDragToRectToolHelper* helper, const std::string& image);
// A locked tool takes touches again; the touch in progress moves it no more.
void makeUsable(QVDragToRectToolHelper* helper);
// The tool's single target under its end-node root (looked up from the level layer): black
// at half opacity, blinking. Nothing when the root is not found or the tool has several
// targets.
void showSilhouette(eng::Node* level, const FunctionData* row);
// Back to normal and hidden (a released tool).
void hideSilhouette(eng::Node* level, const FunctionData* row);
// Back to normal, visibility kept (a matched tool).
void clearSilhouette(eng::Node* target);

// --- kept while the level lives

// The custom events a level hears while it is on screen: listen when it enters, removeAll
// when it leaves (a level off screen hears nothing). Each listener is held until removed,
// and what is still registered goes with the helper.
class LevelListeners {
public:
    using Handler = std::function<void(eng::EventCustom*)>;
    LevelListeners() = default;
    LevelListeners(const LevelListeners&) = delete;
    LevelListeners& operator=(const LevelListeners&) = delete;
    ~LevelListeners();
    void listen(const std::string& event, const Handler& handler);
    void removeAll();

private:
    std::vector<std::pair<eng::EventDispatcher*, eng::EventListenerCustom*>> listeners;
};
// The looping sounds a level started: paused while a scene is pushed over the level, going on
// when the level is back, stopped when it ends (its cleanup), so that none plays on after the
// player left the level.
class LevelLoops {
public:
    void play(const std::string& path);
    void pause();
    void resume();
    void stop();

private:
    std::vector<unsigned> ids;
};
// The row's sound, looping (nothing without one).
void loopSound(LevelLoops& loops, const FunctionData* row);
// The one way a level moves or hides the top bar's more and mini-game buttons. The level
// keeps them as it found them when it opens, changes them through this, and puts them back
// once when it ends (its cleanup), not when a scene is pushed over it: the level goes on
// under that scene, and a replay finds the bar as the first round did.
class TopBarButtons {
public:
    TopBarButtons() = default;
    TopBarButtons(const TopBarButtons&) = delete;
    TopBarButtons& operator=(const TopBarButtons&) = delete;
    ~TopBarButtons();  // puts back what was kept and not yet put back
    // Keeps the buttons of the checkpoint's bar; a second call while they are kept changes nothing.
    void keep(CheckpointBase* checkpoint);
    void hide();
    // The room of the car, barbecue and food levels: the more button up by 75 points (and
    // `extraUp` more), the mini-game button just above it at the level's right edge.
    void makeRoom(eng::Node* level, float extraUp = 0);
    void raiseMiniGame(float by);
    // Back as kept; once (later calls change nothing until the next keep).
    void restore();

private:
    struct Kept {
        eng::Node* button = nullptr;
        eng::Vec2 position;
        bool visible = true;
    };
    Kept more;
    Kept mini;
};

// --- draws

// A fresh seed for a level's draws, taken from the game's one seed source (qv::RandomSeed):
// every open deals anew, and a run seed (the host's, a test's) makes a run replay.
long nextSeed();
// Seeds the drand48 family with a fresh seed (plus `extra`).
void seedDraws(long extra = 0);
// The next non-negative 31-bit draw.
long draw();
// draw() mod `bound`, 0 for a bound below 1.
int drawBelow(long bound);

}  // namespace checkpoint
}  // namespace qv
