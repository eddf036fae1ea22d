#pragma once
// Look-ups and effects the drag-tray levels share, each safe against missing data: a node,
// a tool row, a timeline or a frame animation that is not there never stops a level; what
// waited for it runs at once, with a log line.
#include <functional>
#include <string>

#include <vector>

#include "engine/Types.h"
#include "extension/utils/QVDragToRectToolHelper.h"

namespace eng {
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

// The tool's row in "GameData/Function.csv", or null.
FunctionData* toolRow(int id);
// The named node under root (searched through the whole tree), or null.
eng::Node* seek(eng::Node* root, const std::string& name);
// As seek; a missing node writes the assertion line of that source file and operation.
eng::Node* need(eng::Node* root, const std::string& name, const char* file, const char* function, int line);
// Position of a node taken into the space of another node's parent (null-safe: the
// position unchanged when either has no parent).
eng::Vec2 positionIn(eng::Node* node, eng::Node* other);

// The frames prefix + first .. first + count - 1 + suffix over `seconds`, played `times`
// times on the node, `eachPass` after every pass. Without the node or any frame that loads,
// `eachPass` runs `times` times at once (logged).
void playFramesTimes(eng::Node* node, float seconds, const std::string& prefix, int first, int count,
                     const std::string& suffix, int times, const std::function<void()>& eachPass);
// The named animation of a layout's timeline, once on the target; `then` (may be empty) at
// its last frame. A missing timeline or animation runs `then` at once (logged).
void playTimelineOnce(eng::Node* target, const std::string& layout, const std::string& name,
                      const std::function<void()>& then);
// A particle system from the file, removed when it finishes, added to the parent at the
// point; null (logged) when the parent or the file is missing.
eng::ParticleSystem* addParticle(eng::Node* parent, const std::string& file, const eng::Vec2& at);

}  // namespace checkpoint
}  // namespace qv
