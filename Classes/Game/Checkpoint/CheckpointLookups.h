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
// The tray of a status level: its delegate given, the tools of the decimal ids added and slid
// in; `entered` runs once they have arrived.
void fillTray(ToolsBarLayer* tray, DragToRectToolDelegateHelper* delegate, const std::vector<std::string>& ids,
              const std::function<void()>& entered);
// The first of the decimal ids, 0 when there is none.
int firstTool(const std::vector<std::string>& ids);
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

}  // namespace checkpoint
}  // namespace qv
