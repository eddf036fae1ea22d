#pragma once
// What the drag-tray levels share beyond the checked look-ups: the drag delegate, the step
// driver's tray calls, and effects safe against missing data: a timeline or a frame
// animation that is not there never stops a level; what waited for it runs at once, with a
// log line.
#include <functional>
#include <string>

#include <vector>

#include "Game/Checkpoint/CheckpointLookups.h"
#include "engine/Types.h"
#include "extension/utils/QVDragToRectToolHelper.h"

namespace eng {
class FiniteTimeAction;
class Node;
class ParticleSystem;
}  // namespace eng

namespace qv {

class FunctionData;
class ToolsBarLayer;

// The drag delegate of a level: the tray's helpers reach the level's operations of the same
// names; moves do nothing.
template <class Layer>
class LevelDragDelegate : public DragToRectToolDelegateHelper {
public:
    explicit LevelDragDelegate(Layer* owner) : layer(owner) {}
    void pickTool(int no) override { layer->pickTool(no); }
    void toolMatch(int no, eng::Node* endNode) override { layer->toolMatch(no, endNode); }
    void toolMove(int) override {}
    void resetTool(int no, float duration) override { layer->resetTool(no, duration); }

protected:
    Layer* layer;
};

namespace checkpoint {

// A tool's row and its drag helper in the tray; the assertion line for each that is missing.
struct ToolLookup {
    FunctionData* row = nullptr;
    QVDragToRectToolHelper* helper = nullptr;
};
ToolLookup lookUpTool(ToolsBarLayer* toolsBar, int id, const char* file, const char* function, int line);

// A two-column step's tools into the tray (ids as the step table writes them), slid in;
// `shown` when they have arrived.
void addStepTools(ToolsBarLayer* toolsBar, const std::vector<std::string>& ids, const std::function<void()>& shown);
// The first tool of the step pulses as the one to use next.
void pulseFirstTool(ToolsBarLayer* toolsBar, const std::vector<std::string>& ids);

// The frames prefix + first .. first + count - 1 + suffix over `seconds`, played `times`
// times on the node, `eachPass` after every pass. Without the node or any frame that loads,
// `eachPass` runs `times` times at once (logged).
void playFramesTimes(eng::Node* node, float seconds, const std::string& prefix, int first, int count,
                     const std::string& suffix, int times, const std::function<void()>& eachPass);
// The named animation of a layout's timeline, once on the target; `then` (may be empty) at
// its last frame. A missing timeline or animation runs `then` at once (logged).
void playTimelineOnce(eng::Node* target, const std::string& layout, const std::string& name,
                      const std::function<void()>& then);
// Runs the action on the node, then `then`; without the node, `then` at once (logged).
void runThen(eng::Node* node, eng::FiniteTimeAction* action, const std::function<void()>& then);
// A particle system from the file, removed when it finishes, added to the parent at the
// point; null (logged) when the parent or the file is missing.
eng::ParticleSystem* addParticle(eng::Node* parent, const std::string& file, const eng::Vec2& at);

}  // namespace checkpoint
}  // namespace qv
