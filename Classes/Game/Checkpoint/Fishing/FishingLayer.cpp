/*
 * Runs the fishing round, in which one hook is cast again and again until enough animals are
 * caught. A tap stops the swinging line and starts a timer whose ticks first lengthen the line,
 * then shorten it, and finally call windUp, which counts the catch and either swings the hook
 * again or ends the level. The flags hookBusy and hookBack hold the phase of the cast. The
 * catchables map holds what can still be caught: initUIElements fills it and catchEntry removes
 * from it. The keys of that map also choose the picture shown on the hook.
 */
#include "Game/Checkpoint/Fishing/FishingLayer.h"

#include "Game/Checkpoint/CheckpointBase.h"
#include "Game/Checkpoint/LevelSupport.h"
#include "Game/GameDefine.h"
#include "engine/Actions.h"
#include "engine/Audio.h"
#include "engine/Event.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/Widgets.h"
#include "engine/WidgetsMore.h"
#include "engine/spine/SkeletonAnimation.h"
#include "extension/utils/SoundManager.h"
#include "template/services/KRSpread.h"
#include "template/ui/GameAssert.h"
#include "template/ui/QVCSLoader.h"
#include "template/ui/QVSkeletonAnimation.h"
#include "template/ui/QVUIHelper.h"

namespace qv {

QV_DEFINE_READER(FishingLayer)

CHECKPOINT_REGISTER_LEVEL(17, FishingLayer)

namespace {
const char* const kSourcePath = "jni/../../../Classes/Game/Checkpoint/Fishing/FishingLayer";
const char* const kLayout = "Ccs/Checkpoint/Fishing/FishingLayer.csb";
const char* const kHookTimer = "moveHook";
const char* const kPuffer = "dy_yu_hetunx";
const char* const kTurtle = "dy_wugui";
const char* const kCrab = "dy_pangxie";
const int kTarget = 6;

// The colour word of a fish stem ("red", "blue", "yellow").
std::string colourOf(const std::string& stem)
{
    for (const char* colour : {"red", "blue", "yellow"}) {
        if (stem.find(std::string("_") + colour) != std::string::npos) return colour;
    }
    return "red";
}

// Maps a catchables key to its picture. Fish keys carry an index, so only the prefix is compared:
// "fish_blue_1" becomes "dy_yu_lanyux". The keys of the other animals are picture names already
// and pass through unchanged.
std::string hookImage(const std::string& name)
{
    std::string image = name;
    if (name.compare(0, 9, "fish_red_") == 0) image = "dy_yu_hongyux";
    if (name.compare(0, 10, "fish_blue_") == 0) image = "dy_yu_lanyux";
    if (name.compare(0, 12, "fish_yellow_") == 0) image = "dy_yu_huangyux";
    return "Images/ui/diaoyu/4diaoyu/tool/" + image + ".png";
}

void addSpine(eng::Node* button, const std::string& stem)
{
    if (button == nullptr) return;
    QVSkeletonAnimation* spine = QVSkeletonAnimation::createWithFile(stem + ".json", stem + ".atlas", qv::scale);
    if (spine == nullptr) {
        assertLine(kSourcePath, "addAnimalsSpine", 90);
        return;
    }
    const eng::Size size = button->getContentSize();
    spine->setPosition(eng::Vec2(size.width / 2, size.height / 2));
    // catchEntry finds the skeleton by this name to hide it when the animal is caught.
    spine->setName("SpineAnimation");
    button->addChild(spine, 1);
    spine->setAnimation(0, "animation_dy_yu", true);
}
}  // namespace

FishingLayer::FishingLayer()
    : redStem("spine/animation_dy_red/animation_dy_red"),
      blueStem("spine/animation_dy_blue/animation_dy_blue"),
      yellowStem("spine/animation_dy_yellow/animation_dy_yellow")
{}

FishingLayer* FishingLayer::layerWithCSLoader()
{
    return dynamic_cast<FishingLayer*>(QVCSLoader::createNodeWithSafeAreaSize(kLayout));
}

eng::Rect FishingLayer::getWorldBoundingBox(eng::Node* node)
{
    // Only the corner is carried into world space; width and height stay as measured in the
    // parent's space. The node must not be null.
    eng::Rect box = node->getBoundingBox();
    if (node->getParent() != nullptr) box.origin = node->getParent()->convertToWorldSpace(box.origin);
    return box;
}

std::string FishingLayer::fishStemForDraw(long draw)
{
    // Remainders 0, 2 and 4 give red, 3 gives blue, 1 and 5 give yellow, so red is the most
    // frequent. A draw of 9 leaves 3 and gives blue.
    const long d = draw % 6;
    if (d % 2 == 0) return "spine/animation_dy_red/animation_dy_red";
    if (d == 3) return "spine/animation_dy_blue/animation_dy_blue";
    return "spine/animation_dy_yellow/animation_dy_yellow";
}

void FishingLayer::initAndOpen(CheckpointBase* owner)
{
    // Has to run first: initUIElements builds the fish keys from the stems chosen here and fills
    // the containers emptied here.
    initData(owner);
    initUIElements();
}

void FishingLayer::initData(CheckpointBase* owner)
{
    checkpoint::seedDraws(checkpoint::draw());
    checkpoint = owner;
    hookBusy = hookBack = ended = playing = false;
    catchCount = 0;
    fishButtons.clear();
    fishStarts.clear();
    catchables.clear();
    // The first three entries guarantee one fish of each colour; only the last two are drawn at
    // random.
    fishSpines = {redStem, blueStem, yellowStem, fishStemForDraw(checkpoint::draw()),
                  fishStemForDraw(checkpoint::draw())};
}

void FishingLayer::initUIElements()
{
    background = checkpoint::need(this, "SpriteBG", {kSourcePath, "initUIElements", 140});
    if (background != nullptr) QVUIHelper::getInstance()->fixNodeToFullScreen(background);
    if (auto* panel = dynamic_cast<eng::ui::Button*>(
            checkpoint::need(this, "TouchPanel", {kSourcePath, "initUIElements", 143}))) {
        panel->addClickEventListener([this](eng::Ref*) { onClickTouchPanel(); });
    }
    fishLine = checkpoint::need(this, "ImageLine", {kSourcePath, "initUIElements", 146});
    // A missing line is harmless here: the look-up under a null root gives null, and
    // onClickTouchPanel refuses to cast without a hook.
    fishHook = checkpoint::need(fishLine, "ImageHook", {kSourcePath, "initUIElements", 147});
    caughtSprite =
        dynamic_cast<eng::Sprite*>(checkpoint::need(this, "SpriteAnimal", {kSourcePath, "initUIElements", 148}));
    if (caughtSprite != nullptr) caughtSprite->setVisible(false);
    staticSprite = checkpoint::need(this, "SpriteStatic1", {kSourcePath, "initUIElements", 150});
    if (staticSprite != nullptr) staticSprite->setPositionY(staticSprite->getPositionY() - KRSpread::getSafeAreaTop());
    fishRod = checkpoint::need(this, "NodeRod", {kSourcePath, "initUIElements", 152});
    for (int n = 1; n <= 5; ++n) {
        auto* fish = dynamic_cast<eng::ui::Button*>(
            checkpoint::need(this, checkpoint::numbered("ButtonFishBig", n), {kSourcePath, "initUIElements", 155}));
        if (fish == nullptr) continue;
        fishButtons.push_back(fish);
        fishStarts.push_back(fish->getPosition());
        // The index keeps fish of the same colour apart in the map. If the fourth stem is red, its
        // key is "fish_red_3" next to "fish_red_0" of the first.
        catchables["fish_" + colourOf(fishSpines[n - 1]) + "_" + std::to_string(n - 1)] = fish;
    }
    countLabel = dynamic_cast<eng::ui::TextAtlas*>(
        checkpoint::need(this, "AtlasLabelNum", {kSourcePath, "initUIElements", 162}));
    if (countLabel != nullptr) countLabel->setString("0/6");
    pufferButton =
        dynamic_cast<eng::ui::Button*>(checkpoint::need(this, "ButtonFishHT", {kSourcePath, "initUIElements", 165}));
    turtleButton =
        dynamic_cast<eng::ui::Button*>(checkpoint::need(this, "ButtonWuGui", {kSourcePath, "initUIElements", 166}));
    crabButton =
        dynamic_cast<eng::ui::Button*>(checkpoint::need(this, "ButtonPX", {kSourcePath, "initUIElements", 167}));
    // Only nodes that were found enter the map, so moveHook can use each entry without a null
    // test.
    if (pufferButton != nullptr) catchables[kPuffer] = pufferButton;
    if (turtleButton != nullptr) catchables[kTurtle] = turtleButton;
    if (crabButton != nullptr) catchables[kCrab] = crabButton;
    // Five fish and three other animals make eight possible catches, more than the six needed. If
    // the layout has fewer than six, the goal drops to that number.
    catchTarget = checkpoint::reachable(kTarget, static_cast<int>(catchables.size()), "catches");
}

void FishingLayer::onEnter()
{
    eng::Layer::onEnter();
    listeners.listen(kGameStartEvent, [this](eng::EventCustom* event) { recvGameStartEvent(event); });
    listeners.listen(kCountDownOverEvent, [this](eng::EventCustom* event) { recvGameCountDownEvent(event); });
}

void FishingLayer::onExit()
{
    eng::Layer::onExit();
    listeners.removeAll();
}

void FishingLayer::recvGameStartEvent(eng::EventCustom*)
{
    if (checkpoint != nullptr) checkpoint->countdown();
}

void FishingLayer::recvGameCountDownEvent(eng::EventCustom*)
{
    // Casting is refused until this is set, so taps during the intro and the count-down do
    // nothing.
    playing = true;
    startSwingHook();
    addAnimalsSpine();
    setAnimalsMoveLine();
}

void FishingLayer::startSwingHook()
{
    if (fishLine == nullptr) return;
    // Also called after each cast, so what is left of an earlier swing is stopped before a new one
    // starts. The line begins upright, which makes the first 40 degrees take as long as each later
    // sweep of 80.
    fishLine->stopAllActions();
    fishLine->setRotation(0);
    fishLine->runAction(eng::RepeatForever::create(
        eng::Sequence::create(eng::RotateTo::create(1.5f, 40), eng::RotateTo::create(1.5f, -40))));
}

void FishingLayer::addAnimalsSpine()
{
    addSpine(pufferButton, "spine/animation_dy_hetun/animation_dy_hetun");
    addSpine(turtleButton, "spine/animation_dy_wugui/animation_dy_wugui");
    addSpine(crabButton, "spine/animation_dy_pangxie/animation_dy_pangxie");
    for (std::size_t k = 0; k < fishButtons.size() && k < fishSpines.size(); ++k)
        addSpine(fishButtons[k], fishSpines[k]);
}

void FishingLayer::setAnimalsMoveLine()
{
    struct Pace {
        eng::Node* node;
        float out, outSeconds, back, backSeconds;
    };
    // Offsets count from the animal's starting x, not from where it last turned. At scale 1 a
    // puffer starting at 400 swims to 520 in 3 seconds, turns, swims to 250 in 4 seconds and turns
    // back. Since the targets are fixed, the path doesn't drift over the repeats.
    const Pace paces[] = {{pufferButton, 120, 3.0f, -150, 4.0f},
                          {turtleButton, -100, 6.5f, 120, 8.0f},
                          {crabButton, -120, 5.5f, 100, 6.0f}};
    for (const Pace& pace : paces) {
        if (pace.node == nullptr) continue;
        const float x0 = pace.node->getPositionX();
        const float y = pace.node->getPositionY();
        pace.node->runAction(eng::RepeatForever::create(
            eng::Sequence::create(eng::MoveTo::create(pace.outSeconds, eng::Vec2(x0 + pace.out * qv::scale, y)),
                                  eng::RotateTo3D::create(0.01f, 0, 180),
                                  eng::MoveTo::create(pace.backSeconds, eng::Vec2(x0 + pace.back * qv::scale, y)),
                                  eng::RotateTo3D::create(0.01f, 0, 0))));
    }
    for (eng::ui::Button* fish : fishButtons) runRandomPositionAndDirection(fish);
}

// Sends a fish across the whole width, then calls itself again from the end of the sequence for a
// new height, side and speed. The chain lasts until catchEntry stops the fish's actions, which
// drops the pending call as well.
void FishingLayer::runRandomPositionAndDirection(eng::Node* fish)
{
    if (fish == nullptr) return;
    fish->setRotation3D(0, 0);
    checkpoint::seedDraws(checkpoint::draw());
    // The crossing takes 4 or 5 seconds.
    const float seconds = static_cast<float>(checkpoint::drawBelow(2) + 4);
    checkpoint::draw();
    const bool fromLeft = checkpoint::draw() % 2 == 0;
    const float width = getContentSize().width;
    // Heights run from 200 up to just under 500 scaled points: at scale 1 a draw of 120 gives 320.
    const float y = static_cast<float>(checkpoint::drawBelow(static_cast<long>(300 * qv::scale))) + 200 * qv::scale;
    const float left = -200 * qv::scale;
    const float right = width + 200 * qv::scale;
    // Start and goal both lie 200 scaled points beyond the edges, so the jump back to a new start
    // is meant to happen out of view.
    fish->setPosition(eng::Vec2(fromLeft ? left : right, y));
    fish->runAction(
        eng::Sequence::create(eng::RotateTo3D::create(0, 0, fromLeft ? 0 : 180),
                              eng::MoveTo::create(seconds, eng::Vec2(fromLeft ? right : left, y)),
                              eng::CallFunc::create([this, fish] { runRandomPositionAndDirection(fish); })));
}

void FishingLayer::onClickTouchPanel()
{
    // hookBusy allows one cast at a time; windUp clears it when the line is back and the round
    // goes on.
    if (!playing || hookBusy || ended || fishLine == nullptr || fishHook == nullptr) return;
    hookBusy = true;
    // Stopping the swing freezes the line at its current angle, and that angle is the direction of
    // the cast.
    fishLine->stopAllActions();
    SoundManager::getInstance()->playSound("sound/paogan.mp3", 0);
    schedule([this](float dt) { moveHook(dt); }, 0.05f, kHookTimer);
}

// Turns a touched animal into the picture on the hook. The count doesn't change yet: windUp adds
// the catch once the line is up, and recognises it by the visible picture.
void FishingLayer::catchEntry(const std::string& name, eng::Node* node)
{
    node->stopAllActions();
    if (auto* spine = dynamic_cast<eng::spine::SkeletonAnimation*>(node->getChildByName("SpineAnimation"))) {
        spine->clearTracks();
        spine->setVisible(false);
    }
    // Makes the next tick shorten the line instead of lengthening it.
    hookBack = true;
    if (caughtSprite != nullptr) {
        caughtSprite->setTexture(hookImage(name));
        caughtSprite->setVisible(true);
        caughtSprite->setPosition(name == kTurtle ? eng::Vec2(67 * qv::scale, 85 * qv::scale)
                                                  : eng::Vec2(23 * qv::scale, 22 * qv::scale));
    } else {
        assertLine(kSourcePath, "moveHook", 300);
    }
    // Called from moveHook, name refers to the key inside this very entry, so it must not be read
    // after the erase. Removing the entry also keeps the animal from being caught again.
    catchables.erase(name);
    SoundManager::getInstance()->playSound("sound/good.mp3", 0);
    SoundManager::getInstance()->playSound("sound/lagan.mp3", 0);
}

// One tick of a cast. While hookBack is false the line grows by 10 scaled points and looks for a
// catch; afterwards it shrinks by 20, so it returns at twice the speed.
void FishingLayer::moveHook(float)
{
    if (!hookBack) {
        eng::Size line = fishLine->getContentSize();
        line.height += 10 * qv::scale;
        fishLine->setContentSize(line);
        const eng::Vec2 point = fishHook->convertToWorldSpace(fishHook->getPosition());
        const eng::Rect hookBox = getWorldBoundingBox(fishHook);
        // Past the left, right or lower edge the cast has missed. The hook picture stays hidden,
        // so windUp counts nothing.
        if (point.x < 0 || point.y < 0 || point.x > getContentSize().width) {
            SoundManager::getInstance()->playSound("sound/lagan.mp3", 0);
            hookBack = true;
            return;
        }
        for (const auto& entry : catchables) {
            const eng::Rect box = getWorldBoundingBox(entry.second);
            // Either the hook's point or an overlap of the boxes is enough. If several animals
            // touch the hook at once, the first in map order is taken, so a cast catches one at
            // most.
            if (box.containsPoint(point) || box.intersectsRect(hookBox)) {
                catchEntry(entry.first, entry.second);  // erases the entry: stop here
                break;
            }
        }
        return;
    }
    eng::Size line = fishLine->getContentSize();
    // The last step may end below the limit: at scale 1 a line of 205 goes to 185, then to 165,
    // and the tick after that winds up.
    if (line.height > 167 * qv::scale) {
        line.height -= 20 * qv::scale;
        fishLine->setContentSize(line);
        return;
    }
    windUp();
}

void FishingLayer::windUp()
{
    // Cuts off the reeling sound, along with any other effect still playing.
    eng::AudioEngine::getInstance()->stopAllEffects();
    unschedule(kHookTimer);
    if (caughtSprite != nullptr && caughtSprite->isVisible()) {
        caughtSprite->setVisible(false);
        ++catchCount;
        if (countLabel != nullptr) countLabel->setString(std::to_string(catchCount) + "/6");
    }
    // A target of 0 means that nothing in the layout can be caught. Without the second test the
    // first empty cast would count as a win.
    if (catchCount < catchTarget || catchTarget == 0) {
        hookBack = false;
        hookBusy = false;
        startSwingHook();
        return;
    }
    // From here hookBusy also stays true, so further taps start no cast while the closing moves
    // run.
    ended = true;
    if (staticSprite != nullptr) {
        staticSprite->runAction(eng::MoveTo::create(0.5f, eng::Vec2(-500 * qv::scale, staticSprite->getPositionY())));
    }
    if (fishRod != nullptr) {
        fishRod->runAction(eng::MoveTo::create(0.5f, eng::Vec2(1500 * qv::scale, fishRod->getPositionY())));
    }
    eng::Node* bucket = checkpoint::seek(this, "SpriteBucket");
    // The win is normally reported when the bucket has grown to full size. Without a bucket it is
    // reported at once, so that the level still ends.
    if (bucket == nullptr) {
        if (checkpoint != nullptr) checkpoint->finishGame(true);
        return;
    }
    bucket->setScale(0);
    bucket->setVisible(true);
    bucket->runAction(eng::Sequence::create(eng::ScaleTo::create(0.5f, 1.0f), eng::CallFunc::create([this] {
                                                if (checkpoint != nullptr) checkpoint->finishGame(true);
                                            })));
}

}  // namespace qv
