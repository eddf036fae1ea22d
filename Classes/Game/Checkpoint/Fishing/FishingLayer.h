#pragma once
// The fishing level: the line swings under the rod; a tap lets it grow in its direction and
// whatever the hook touches first is caught and wound up. Six catches win; there is no timer
// and no way to lose. Play starts after the checkpoint's count-down.
#include <map>
#include <string>
#include <vector>

#include "Game/Checkpoint/LevelSupport.h"
#include "engine/Layout.h"
#include "engine/Node.h"
#include "template/ui/QVCcsFileInit.h"
#include "template/ui/QVReader.h"

namespace eng {
class EventCustom;
class Sprite;
namespace ui {
class Button;
class TextAtlas;
}  // namespace ui
}  // namespace eng

namespace qv {

class CheckpointBase;

class FishingLayer : public eng::LayoutCallbackOwner, public QVCcsFileInit, public eng::Layer {
public:
    ENG_CREATE_FUNC(FishingLayer)
    FishingLayer();
    // Loads "Ccs/Checkpoint/Fishing/FishingLayer.csb"; null when it cannot be loaded.
    static FishingLayer* layerWithCSLoader();
    void initAndOpen(CheckpointBase* checkpoint);
    void onEnter() override;
    void onExit() override;

    void recvGameStartEvent(eng::EventCustom* event);
    void recvGameCountDownEvent(eng::EventCustom* event);
    void startSwingHook();
    void addAnimalsSpine();
    void setAnimalsMoveLine();
    void runRandomPositionAndDirection(eng::Node* fish);
    void onClickTouchPanel();
    void moveHook(float dt);
    // The bounding box with its origin carried to world space through the parent.
    static eng::Rect getWorldBoundingBox(eng::Node* node);
    // The colour of an extra fish by its draw: even red, 1 or 5 yellow, 3 blue (mod 6).
    static std::string fishStemForDraw(long draw);

    int getCatchCount() const { return catchCount; }
    bool isHookBusy() const { return hookBusy; }
    bool isEnded() const { return ended; }
    const std::map<std::string, eng::Node*>& getCatchables() const { return catchables; }
    const std::vector<std::string>& getFishSpines() const { return fishSpines; }

private:
    void initData(CheckpointBase* owner);
    void initUIElements();
    void catchEntry(const std::string& name, eng::Node* node);
    void windUp();

    const std::string redStem;
    const std::string blueStem;
    const std::string yellowStem;
    CheckpointBase* checkpoint = nullptr;
    bool hookBusy = false;
    bool hookBack = false;
    bool ended = false;
    bool playing = false;  // the count-down is over: taps cast
    int catchCount = 0;
    int catchTarget = 6;  // the catchables the layout has, at most six
    eng::Node* background = nullptr;
    eng::Node* fishLine = nullptr;
    eng::Node* fishHook = nullptr;
    eng::Sprite* caughtSprite = nullptr;
    eng::Node* staticSprite = nullptr;
    eng::Node* fishRod = nullptr;
    std::vector<eng::ui::Button*> fishButtons;
    std::vector<eng::Vec2> fishStarts;
    std::map<std::string, eng::Node*> catchables;
    std::vector<std::string> fishSpines;
    eng::ui::Button* pufferButton = nullptr;
    eng::ui::Button* turtleButton = nullptr;
    eng::ui::Button* crabButton = nullptr;
    eng::ui::TextAtlas* countLabel = nullptr;
    checkpoint::LevelListeners listeners;
};

QV_DECLARE_READER(FishingLayer)

}  // namespace qv
