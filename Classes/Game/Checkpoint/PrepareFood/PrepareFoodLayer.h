#pragma once
// The food-box level: the four family members come to the box one after the other; each
// asks in a speech bubble for two foods in turn, one or two pieces of each, and the player
// drags the food from the tray into the box. The first two members take from the foods 401
// to 404, the last two from 405 to 408; after the fourth member the box closes and the level
// is won. The level draws its foods and members itself (no step table).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Game/Checkpoint/LevelSupport.h"
#include "engine/Layout.h"
#include "engine/Node.h"
#include "template/ui/QVCcsFileInit.h"
#include "template/ui/QVReader.h"

class QVSkeletonAnimation;
namespace eng {
class EventCustom;
class Sprite;
namespace ui {
class TextAtlas;
}
}  // namespace eng

namespace qv {

class CheckpointBase;
class ToolsBarLayer;
class PrepareFoodLayer;

class PrepareFoodLayer : public eng::LayoutCallbackOwner, public QVCcsFileInit, public eng::Layer {
public:
    ENG_CREATE_FUNC(PrepareFoodLayer)
    // Loads "Ccs/Checkpoint/PrepareFood/PrepareFoodLayer.csb"; null when it cannot be loaded.
    static PrepareFoodLayer* layerWithCSLoader();
    void initAndOpen(CheckpointBase* checkpoint);
    void initData(CheckpointBase* checkpoint);
    void initUIElements();
    void onEnter() override;
    void onExit() override;
    void cleanup() override;

    void recvGameStartEvent(eng::EventCustom* event);
    // Fills the food set when it is used up (mode 1: 401 to 404, mode 2: 405 to 408) and
    // calls the next member.
    void refreshFunctionID(int mode);
    void addNewTools();
    void showFunctionCallBack();
    void pickTool(int id);
    void toolMatch(int id, eng::Node* endNode);
    void resetTool(int id, float duration);
    // One piece of the food `id` has reached the box.
    void changeStep(int id);

    const std::vector<std::int32_t>& getOfferedFoods() const { return offeredFoods; }
    const std::vector<std::int32_t>& getServedMembers() const { return servedMembers; }
    const std::string& getMemberPrefix() const { return memberPrefix; }
    std::int32_t getRemainingCount() const { return remainingCount; }
    bool isBusy() const { return busy; }
    bool isEnded() const { return ended; }
    QVSkeletonAnimation* getTalker() const { return talker; }

private:
    void memberAsks();
    void memberComes();
    void closeBox();
    void playTalker(const std::string& suffix, const std::function<void()>& then);
    eng::Sprite* flyingFoodOf(int id) const;

    CheckpointBase* checkpoint = nullptr;
    checkpoint::TopBarButtons topBar;
    ToolsBarLayer* toolsBar = nullptr;
    checkpoint::LevelDragDelegate<PrepareFoodLayer> dragDelegate{this};
    std::vector<std::int32_t> offeredFoods;
    std::vector<std::int32_t> servedMembers;
    bool busy = false;
    bool ended = false;  // the box was closed; nothing changes afterwards
    std::int32_t baseFoodId = 401;
    eng::Node* spriteBG = nullptr;
    eng::Node* boxCover = nullptr;
    eng::Node* flyPoint = nullptr;
    eng::Node* boxBG = nullptr;
    eng::Sprite* flyingFood1 = nullptr;
    eng::Sprite* flyingFood2 = nullptr;
    eng::Node* bubble = nullptr;
    eng::ui::TextAtlas* countLabel = nullptr;
    eng::Sprite* hintFood = nullptr;
    eng::Node* countBadge = nullptr;
    eng::Vec2 flyingFood1Origin;
    eng::Vec2 flyingFood2Origin;
    QVSkeletonAnimation* talker = nullptr;
    std::string memberPrefix;
    std::int32_t remainingCount = 0;
    checkpoint::LevelListeners listeners;
};

QV_DECLARE_READER(PrepareFoodLayer)

}  // namespace qv
