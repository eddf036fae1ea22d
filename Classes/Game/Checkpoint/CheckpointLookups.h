#pragma once
// Checked look-ups and small moves that the status-driven levels share: a missing node or
// tool row writes the assertion line so that the caller can skip its step, counts taken
// from table data are bounded by what exists, and points are carried between node spaces.
#include <functional>
#include <string>
#include <vector>

#include "engine/Types.h"

class DragToRectToolDelegateHelper;
class QVDragToRectToolHelper;
namespace eng {
class Node;
}

namespace qv {

class CheckpointBase;
class FunctionData;
class ToolsBarLayer;

namespace checkpoint {

// The node named `name` under `root`, or null without a line.
eng::Node* seek(eng::Node* root, const std::string& name);
// The same; a missing node writes the assertion line of source/operation/line.
eng::Node* need(eng::Node* root, const std::string& name, const char* source, const char* operation, int line);
// The tool row of an id, or null.
FunctionData* toolRow(int id);
// How many of `wanted` can be reached when only `available` exist; logs when fewer.
int reachable(int wanted, int available, const char* what);
// The node's position in world space.
eng::Vec2 worldPosition(eng::Node* node);
// The node's position carried into the space of `space` (the node's own when either is null).
eng::Vec2 positionIn(eng::Node* node, eng::Node* space);
// Blinks `times` per `seconds`, forever.
void blinkForever(eng::Node* node, float seconds, int times);
// A tool's icon takes the image (nothing for an empty name or an icon that is no sprite).
void setIcon(QVDragToRectToolHelper* helper, const std::string& image);
// A locked tool takes touches again; the touch in progress moves it no more.
void makeUsable(QVDragToRectToolHelper* helper);
// The row's sound, looping (nothing without one).
void loopSound(const FunctionData* row);
// The tray of a status level: its delegate given, the tools of the decimal ids added and slid
// in; `entered` runs once they have arrived.
void fillTray(ToolsBarLayer* tray, DragToRectToolDelegateHelper* delegate, const std::vector<std::string>& ids,
              const std::function<void()>& entered);
// The first of the decimal ids, 0 when there is none.
int firstTool(const std::vector<std::string>& ids);
// The top bar's more and mini-game buttons as a level found them. A level that moves or hides
// them keeps them when it opens and puts them back when it leaves, so a replay starts from the
// bar as it was.
class TopBarButtons {
public:
    TopBarButtons() = default;
    TopBarButtons(const TopBarButtons&) = delete;
    TopBarButtons& operator=(const TopBarButtons&) = delete;
    ~TopBarButtons();
    void keep(CheckpointBase* checkpoint);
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

// The top-bar room that the car and barbecue levels make at game start: the more button up
// by 75 points, the mini-game button just above it at the level's right edge.
void raiseMoreButton(CheckpointBase* checkpoint, eng::Node* level);

}  // namespace checkpoint
}  // namespace qv
