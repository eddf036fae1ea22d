/*
 * Plays a packing game in which family members come in random order and ask for food, which the
 * player drags to the box. refreshFunctionID draws foods and the next member, memberComes brings
 * the member in, memberAsks names a food and a count, toolMatch flies each dropped food to the
 * box, and changeStep counts it and picks what follows. The front of offeredFoods is the food
 * being asked for, and remainingCount says how many of it are still due. With four foods to a
 * batch and two batches, each of the four members asks for two foods before closeBox ends the
 * level.
 */
#include "Game/Checkpoint/PrepareFood/PrepareFoodLayer.h"

#include <algorithm>
#include <cstdlib>

#include "Game/Checkpoint/CheckpointBase.h"
#include "Game/Checkpoint/LevelSupport.h"
#include "Game/DataTable/DataManager.h"
#include "Game/GameDefine.h"
#include "Game/UICommon/ToolsBarLayer/ToolsBarLayer.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Event.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"
#include "engine/Sprite.h"
#include "engine/WidgetsMore.h"
#include "template/services/KRADManager.h"
#include "template/services/KRSpread.h"
#include "template/ui/GameAssert.h"
#include "template/ui/QVCSLoader.h"
#include "template/ui/QVSkeletonAnimation.h"
#include "template/ui/QVUIHelper.h"

namespace qv {

QV_DEFINE_READER(PrepareFoodLayer)

CHECKPOINT_REGISTER_LEVEL(9, PrepareFoodLayer)

namespace {
const char* const kSourcePath = "jni/../../../Classes/Game/Checkpoint/PrepareFood/PrepareFoodLayer";
const char* const kLayout = "Ccs/Checkpoint/PrepareFood/PrepareFoodLayer.csb";
const char* const kTalk = "spine/animation_camping_talk/animation_camping_talk";
// Members are numbered from 1, so number 3 is entry 2, "son", and its animations start with
// "fs_son". The length has to match kMemberCount, which bounds the draw.
const char* const kMembers[] = {"dad", "mom", "son", "sister"};
const int kMemberCount = 4;
// Draws of a food or a member not yet taken give up after this many tries (then the first
// free one is taken), so a draw never loops for ever.
const int kDrawTries = 64;

bool contains(const std::vector<std::int32_t>& list, std::int32_t value)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}

// A value of first .. first + count - 1 not in `taken`, drawn with lrand48; -1 when all are taken.
std::int32_t drawFree(std::int32_t first, int count, const std::vector<std::int32_t>& taken)
{
    for (int tries = 0; tries < kDrawTries; ++tries) {
        // With first 1 and count 4, a draw of 10 gives 1 + 10 % 4 = 3.
        const std::int32_t value = first + static_cast<std::int32_t>(lrand48() % count);
        if (!contains(taken, value)) return value;
    }
    for (std::int32_t value = first; value < first + count; ++value) {
        if (!contains(taken, value)) return value;
    }
    // Callers must not let it come to this, as a member of -1 would index outside kMembers. The
    // food loop stops at four out of four, and the members are counted before the draw.
    return -1;
}
}  // namespace

PrepareFoodLayer* PrepareFoodLayer::layerWithCSLoader()
{
    return dynamic_cast<PrepareFoodLayer*>(QVCSLoader::createNodeWithSafeAreaSize(kLayout));
}

void PrepareFoodLayer::initAndOpen(CheckpointBase* owner)
{
    initData(owner);
    initUIElements();
}

void PrepareFoodLayer::initData(CheckpointBase* owner)
{
    checkpoint = owner;
    topBar.keep(owner);
    toolsBar = owner != nullptr ? owner->toolsBarLayer : nullptr;
    dragDelegate.attach(toolsBar);
    talker = nullptr;
    busy = false;
    ended = false;
    remainingCount = 0;
    // An empty prefix means nobody has come yet, so the first member enters without anyone leaving
    // first.
    memberPrefix.clear();
    offeredFoods.clear();
    servedMembers.clear();
}

void PrepareFoodLayer::initUIElements()
{
    auto need = [](eng::Node* root, const char* name, int line) {
        return checkpoint::need(root, name, {kSourcePath, "initUIElements", line});
    };
    spriteBG = need(this, "SpriteBG", 118);
    if (spriteBG != nullptr) {
        QVUIHelper::getInstance()->fixNodeToFullScreen(spriteBG);
    }
    if (eng::Node* front = need(spriteBG, "fs_b_2", 122)) {
        front->setLocalZOrder(2);
    }
    bubble = need(spriteBG, "SpriteBubble", 125);
    if (bubble != nullptr) {
        // The bubble stays visible and is hidden by its scale alone: memberComes grows it, and a
        // scale of 0 puts it away again.
        bubble->setScale(0);
        bubble->setVisible(true);
    }
    countBadge = need(this, "SpriteRedBG", 130);
    countLabel = dynamic_cast<eng::ui::TextAtlas*>(need(countBadge, "AtlasLabelNumber", 131));
    if (countBadge != nullptr) countBadge->setVisible(false);
    flyPoint = need(this, "MoveNode1", 133);
    boxBG = need(this, "SpriteBoxBG", 134);
    boxCover = need(this, "SpriteBoxCover", 135);
    flyingFood1 = dynamic_cast<eng::Sprite*>(need(this, "SpriteTemp1", 136));
    flyingFood2 = dynamic_cast<eng::Sprite*>(need(this, "SpriteTemp2", 137));
    if (flyingFood1 != nullptr) {
        flyingFood1->setVisible(false);
        // Each flight ends at the box, so the starting place is kept to put the sprite back before
        // the next one.
        flyingFood1Origin = flyingFood1->getPosition();
    }
    if (flyingFood2 != nullptr) {
        flyingFood2->setVisible(false);
        flyingFood2Origin = flyingFood2->getPosition();
    }
    hintFood = dynamic_cast<eng::Sprite*>(need(this, "SpriteHintFood", 146));
    if (hintFood != nullptr) hintFood->setVisible(false);
}

void PrepareFoodLayer::onEnter()
{
    eng::Layer::onEnter();
    listeners.listen(kGameStartEvent, [this](eng::EventCustom* event) { recvGameStartEvent(event); });
}

void PrepareFoodLayer::onExit()
{
    eng::Layer::onExit();
    listeners.removeAll();
}

void PrepareFoodLayer::cleanup()
{
    topBar.restore();  // the level ends here; a scene pushed over it only pauses it
    eng::Layer::cleanup();
}

void PrepareFoodLayer::recvGameStartEvent(eng::EventCustom*)
{
    KRADManager::showMCAdStickee(true, "PrepareFood", 4);
    // Room as for the barbecue, the more button higher still by the top inset.
    topBar.makeRoom(this, KRSpread::getSafeAreaTop());
    checkpoint::playTimeline(this, kLayout, "EnterTool", {kSourcePath, "recvGameStartEvent", __LINE__}, nullptr);
    // The foods must be drawn before the tray is refilled, because addNewTools reads offeredFoods.
    // The first member starts coming in at the same time, so the request may be made before the
    // tools are there; showFunctionCallBack deals with that.
    refreshFunctionID(1);
    if (toolsBar != nullptr) {
        toolsBar->removeFunctions([this] { addNewTools(); });
    }
}

// Refills the foods if none are left, then calls the next member. Mode 1 takes baseFoodId to
// baseFoodId + 3, any other mode the four ids after them. When two foods are left over they stay,
// and the new member asks for those.
void PrepareFoodLayer::refreshFunctionID(int mode)
{
    checkpoint::seedDraws(lrand48());
    if (offeredFoods.empty()) {
        const std::int32_t first = baseFoodId + (mode == 1 ? 0 : 4);
        // Four draws from four values without repeats: the whole batch is offered, and just the
        // order is random.
        while (offeredFoods.size() < 4) {
            offeredFoods.push_back(drawFree(first, 4, offeredFoods));
        }
    }
    if (servedMembers.size() >= static_cast<std::size_t>(kMemberCount)) {
        eng::log("every family member has come: nobody new to call");
        return;
    }
    const std::int32_t member = drawFree(1, kMemberCount, servedMembers);
    servedMembers.push_back(member);
    const std::string next = std::string("fs_") + kMembers[member - 1];
    if (!memberPrefix.empty() && talker != nullptr) {
        if (bubble != nullptr) bubble->setScale(0);
        if (hintFood != nullptr) hintFood->setVisible(false);
        if (countBadge != nullptr) countBadge->setVisible(false);
        // memberPrefix changes in the callback, not before, because playTalker builds the
        // animation name from it: changed earlier, the newcomer's leaving animation would play
        // instead of the old member's.
        playTalker("_right_out", [this, next] {
            memberPrefix = next;
            memberComes();
        });
        return;
    }
    memberPrefix = next;
    if (talker == nullptr && spriteBG != nullptr) {
        talker =
            QVSkeletonAnimation::createWithFile(std::string(kTalk) + ".json", std::string(kTalk) + ".atlas", qv::scale);
        if (talker != nullptr) {
            const eng::Size bgSize = spriteBG->getContentSize();
            talker->setPosition(eng::Vec2(bgSize.width / 2, bgSize.height / 2));
            spriteBG->addChild(talker);
        } else {
            eng::log("the family's skeleton %s is missing", kTalk);
        }
    }
    // Called even without a skeleton: playTalker skips what it cannot play, so the game goes on
    // without the figures.
    memberComes();
}

// Plays the current member's animation once and runs `then` when it completes. If the skeleton or
// the animation is missing, `then` runs at once, so the round does not wait for an end that will
// not come.
void PrepareFoodLayer::playTalker(const std::string& suffix, const std::function<void()>& then)
{
    const std::string name = memberPrefix + suffix;
    if (talker == nullptr || !talker->hasAnimation(name)) {
        eng::log("talk animation %s is missing: it is skipped", name.c_str());
        if (then) then();
        return;
    }
    eng::spine::TrackEntry* entry = talker->setAnimation(0, name, false);
    if (!then) return;
    talker->setTrackCompleteListener(entry, [this, then](eng::spine::TrackEntry*) {
        // After the skeleton's update: the entry is still being played now.
        retain();
        // The retain above keeps the layer alive until this queued task has run. The release has
        // to stay last, as it may be what frees the layer.
        eng::Director::getInstance()->getScheduler()->runOnEngineThread([this, then] {
            if (!ended) then();
            release();
        });
    });
}

void PrepareFoodLayer::memberComes()
{
    if (ended) return;
    playTalker("_right_in", nullptr);
    // The bubble waits 0.6 s while the member walks in, then grows for 0.7 s, so the request is
    // made about 1.3 s after the entrance begins.
    checkpoint::runThen(bubble, eng::Sequence::create(eng::DelayTime::create(0.6f), eng::ScaleTo::create(0.7f, 0.7f)),
                        {kSourcePath, "memberComes", __LINE__}, [this] { memberAsks(); });
}

void PrepareFoodLayer::memberAsks()
{
    if (ended || offeredFoods.empty()) return;
    // The front food is the one asked for until changeStep erases it; showFunctionCallBack relies
    // on the same rule to mark the right tool.
    const std::int32_t id = offeredFoods.front();
    const FunctionData* row = checkpoint::toolRow(id);
    if (row == nullptr) {
        // No tool can bring this food: it counts as brought, so the round goes on.
        eng::log("food %d has no tool row: it is skipped", static_cast<int>(id));
        assertLine(kSourcePath, "memberAsks", 250);
        // A count of 1 makes the decrement in changeStep reach 0, which drops this food and moves
        // on to the next request.
        remainingCount = 1;
        changeStep(id);
        return;
    }
    // One or two pieces: a draw of 8 gives 1, a draw of 7 gives 2.
    remainingCount = static_cast<std::int32_t>(lrand48() % 2) + 1;
    if (countLabel != nullptr) countLabel->setString(std::to_string(remainingCount));
    if (countBadge != nullptr) countBadge->setVisible(true);
    if (hintFood != nullptr) {
        hintFood->setVisible(true);
        hintFood->setTexture(row->getExtraParam());
    }
    if (toolsBar != nullptr) toolsBar->setFunctionHeartBeat(id, nullptr, true);
}

void PrepareFoodLayer::addNewTools()
{
    if (toolsBar == nullptr || ended) return;
    for (std::int32_t id : offeredFoods) toolsBar->addFunction(id, nullptr);
    toolsBar->showFunctions([this] { showFunctionCallBack(); });
}

void PrepareFoodLayer::showFunctionCallBack()
{
    if (toolsBar == nullptr || ended) return;
    for (std::int32_t id : offeredFoods) {
        QVDragToRectToolHelper* helper = toolsBar->getDragNode(id);
        if (helper == nullptr) continue;
        eng::Node* icon = helper->getBaseNode();
        icon->setColor(eng::Color3B::WHITE);
        for (eng::Node* child : icon->getChildren()) child->setColor(eng::Color3B::WHITE);
    }
    // A member who asked before the new foods arrived: the asked one is marked now.
    if (!offeredFoods.empty() && remainingCount > 0) {
        // When the tray is ready before the request, remainingCount is still 0 and this is passed
        // over; memberAsks then marks the tool itself.
        QVDragToRectToolHelper* asked = toolsBar->getDragNode(offeredFoods.front());
        if (asked != nullptr && !asked->getBEnable())
            toolsBar->setFunctionHeartBeat(offeredFoods.front(), nullptr, true);
    }
}

void PrepareFoodLayer::pickTool(int id)
{
    const checkpoint::ToolLookup tool = checkpoint::lookUpTool(toolsBar, id, {kSourcePath, "pickTool", 290});
    if (tool.helper != nullptr && tool.row != nullptr) toolsBar->arrowVisible(true, nullptr);
}

void PrepareFoodLayer::resetTool(int id, float)
{
    const checkpoint::ToolLookup tool = checkpoint::lookUpTool(toolsBar, id, {kSourcePath, "resetTool", 296});
    if (tool.helper != nullptr && tool.row != nullptr) toolsBar->arrowVisible(false, nullptr);
}

eng::Sprite* PrepareFoodLayer::flyingFoodOf(int id) const
{
    return id == 401 || id == 404 || id == 405 || id == 407 ? flyingFood1 : flyingFood2;
}

// Handles one dropped piece. `busy` lets a single flight run at a time, so the count is settled
// before another drop is taken.
void PrepareFoodLayer::toolMatch(int id, eng::Node* endNode)
{
    const checkpoint::ToolLookup tool = checkpoint::lookUpTool(toolsBar, id, {kSourcePath, "toolMatch", 307});
    QVDragToRectToolHelper* helper = tool.helper;
    if (helper == nullptr || tool.row == nullptr || endNode == nullptr || id < 401 || id > 408 || busy || ended) {
        return;
    }
    toolsBar->arrowVisible(false, nullptr);
    eng::Node* icon = helper->getBaseNode();
    icon->setVisible(false);
    // This is the last piece due, so the tool is retired. With two due, the first drop leaves it
    // usable and its icon returns when the flight lands; the second drop leaves the icon hidden.
    if (remainingCount == 1) {
        toolsBar->removeArrow(nullptr);
        helper->bBusy = true;
    }
    helper->backToOrigin();
    eng::Sprite* flying = flyingFoodOf(id);
    const eng::Vec2 origin = flying == flyingFood1 ? flyingFood1Origin : flyingFood2Origin;
    if (flying != nullptr) {
        flying->setTexture(tool.row->getExtraParam());
        flying->setVisible(true);
    }
    busy = true;
    auto arrived = [this, id, icon, flying, origin] {
        if (ended) return;
        // Tested before changeStep lowers the count, so more than 1 means that another piece is
        // due after this one.
        if (remainingCount > 1) icon->setVisible(true);
        busy = false;
        if (flying != nullptr) {
            // Hidden before it is moved back, so the jump from the box to the starting place is
            // not seen.
            flying->setVisible(false);
            flying->setPosition(origin);
        }
        changeStep(id);
    };
    eng::Node* space = flying != nullptr ? flying->getParent() : nullptr;
    // Two legs of 0.5 s, by way of flyPoint to the box. Both goals are converted to the space of
    // the sprite's parent, where MoveTo works.
    checkpoint::runThen(flying,
                        eng::Sequence::create(eng::MoveTo::create(0.5f, checkpoint::positionIn(flyPoint, space)),
                                              eng::MoveTo::create(0.5f, checkpoint::positionIn(boxBG, space))),
                        {kSourcePath, "toolMatch", __LINE__}, arrived);
}

// Counts one piece as packed. Nothing else happens until the count reaches 0; then the food leaves
// the list and the number left decides what comes next.
void PrepareFoodLayer::changeStep(int id)
{
    if (ended) return;
    --remainingCount;
    if (countLabel != nullptr) countLabel->setString(std::to_string(remainingCount));
    if (remainingCount >= 1) return;
    auto it = std::find(offeredFoods.begin(), offeredFoods.end(), id);
    if (it != offeredFoods.end()) offeredFoods.erase(it);
    const std::size_t n = offeredFoods.size();
    const bool everyoneCame = servedMembers.size() >= static_cast<std::size_t>(kMemberCount);
    // An odd number left means the member has had one food and asks for the second. From four
    // foods: 3 left, same member; 2 left, next member; 1 left, same member; 0 left, a new batch
    // and a new member, or the end once all four have come.
    if (n % 2 == 1) {
        memberAsks();
    } else if (n > 0 || !everyoneCame) {
        refreshFunctionID(2);
        // Four foods here means refreshFunctionID has just refilled the list, so the tray is
        // replaced. With two left the tools already shown are still the right ones.
        if (offeredFoods.size() == 4 && toolsBar != nullptr) {
            toolsBar->removeFunctions([this] { addNewTools(); });
        }
    } else {
        closeBox();
    }
}

// Clears the tray and the request, and sends the last member off while the closing timeline runs.
// The win hangs on the timeline, not on the member's animation, so the latter gets no callback.
void PrepareFoodLayer::closeBox()
{
    if (toolsBar != nullptr) toolsBar->removeFunctions(nullptr);
    if (bubble != nullptr) bubble->setScale(0);
    if (hintFood != nullptr) hintFood->setVisible(false);
    if (countBadge != nullptr) countBadge->setVisible(false);
    playTalker("_right_out", nullptr);
    checkpoint::playTimeline(this, kLayout, "LevelTool", {kSourcePath, "closeBox", __LINE__}, [this] {
        if (ended) return;
        // Set at the end of the timeline, just before the covered box is shown and the win
        // reported; the test above keeps that from happening twice.
        ended = true;
        if (boxBG != nullptr) boxBG->setVisible(false);
        if (boxCover != nullptr) boxCover->setVisible(true);
        if (checkpoint != nullptr) checkpoint->finishGame(true);
    });
}

}  // namespace qv
