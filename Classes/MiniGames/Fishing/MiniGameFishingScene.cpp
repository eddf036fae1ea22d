/*
 * Runs a fishing round: the scene drives the line, the clock and the spawning, while fish, shells
 * and bubbles are sprites with an update of their own. A tap turns the swing into a cast, and a
 * fish or open shell that finds hookMeets true calls hookCatch, which starts the reel. When
 * updateHook brings the hook home it goes back to swinging; the catch reads that as its sign to
 * call carryToBasket, and at basketPoint it reports its points through landCatch. Times are
 * counted in frames, 60 to the second, and a gameState other than 0 stops play and scoring.
 */
#include "MiniGames/Fishing/MiniGameFishingScene.h"

#include <cmath>
#include <cstdlib>

#include "Game/GameDefine.h"
#include "MiniGames/Shell/MiniGameRegistry.h"
#include "MiniGames/Shell/MiniGameService.h"
#include "engine/Actions.h"
#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/Event.h"
#include "engine/Log.h"
#include "template/RandomSeed.h"

namespace {
const char* const kReelSound = "sound/MiniGames/Fishing/lagan.mp3";
const char* const kCatchSound = "sound/MiniGames/WhackBoo/WhackBoo_normal.mp3";
const char* const kReelRepeatKey = "fishingReelSound";

std::string path(const std::string& file)
{
    return MiniGameUtil::getFishingPath(file);
}

// The picture, or an empty sprite with a log line when it is missing.
bool initPicture(eng::Sprite* sprite, const std::string& file)
{
    // A missing picture still leaves an initialised sprite of no size, so callers can place and
    // add it without a test of their own.
    if (sprite->initWithFile(path(file))) {
        return true;
    }
    eng::log("fishing: picture %s is missing", file.c_str());
    return sprite->init();
}

eng::Sprite* spriteOf(const std::string& file)
{
    auto* sprite = eng::Sprite::create();
    initPicture(sprite, file);
    return sprite;
}

// A frame loop that always takes its time, even with its pictures missing.
eng::ActionInterval* loopOf(std::initializer_list<std::string> files, float delay)
{
    eng::Animation* animation = eng::Animation::create();
    for (const std::string& file : files) {
        animation->addSpriteFrameWithFile(path(file));
    }
    animation->setDelayPerUnit(delay);
    // The wait is worked out from the names asked for, not from the frames that loaded: five names
    // at 0.5 s make 2.5 s.
    return playFramesOrWait(animation, delay * static_cast<float>(files.size()));
}

// A uniform draw in [0, 1).
float unit()
{
    return static_cast<float>(lrand48()) / 2147483648.0f;
}
}  // namespace

// ---- a fish

FishTag* FishTag::create(MiniGameFishingScene* scene, const std::string& picture)
{
    auto* fish = new (std::nothrow) FishTag();
    if (fish == nullptr) {
        return nullptr;
    }
    // The picture has to be loaded before the size is read below, because update measures the
    // sea's edges in fish widths.
    initPicture(fish, picture);
    fish->owner = scene;
    fish->fishSize = fish->getContentSize();
    fish->autorelease();
    return fish;
}

// Runs the fish through swimming, hooked and carried; the fish moves itself and asks the scene
// about the hook, so the scene keeps no list of its fish.
void FishTag::update(float)
{
    // After the clock nothing more is caught or counted: a fish on its way scores nothing.
    if (owner == nullptr || owner->getGameState() != 0 || getParent() == nullptr) {
        return;
    }
    const float layerWidth = kMiniGameSizeDevice.width;
    switch (fishState) {
        case kSwimming: {
            // The sign of swimSpeed is the direction: negative swims left.
            setPositionX(getPositionX() + swimSpeed);
            const float w = fishSize.width;
            // New fish start 1 to 1.5 widths outside the layer, so the limit of 2 widths lets them
            // swim in before it can remove them.
            if (getPositionX() < -2 * w || getPositionX() > layerWidth + 2 * w) {
                // The replacement is added before this fish leaves, and nothing may touch the fish
                // after it has left its parent, hence the return.
                owner->addOneFishToScene();
                leaveParentFromOwnHandler(this);
                return;
            }
            if (owner->hookMeets(this)) {
                owner->hookCatch(isBig() ? 0.5f : 1.0f);
                fishState = kHooked;
                // A fish swimming right is mirrored by a scale of -1; this undoes it so that the
                // rotation below turns every catch the same way.
                setScaleX(1);
                setRotation(owner->getSwingAngle() + 90);
                if (isGolden) {
                    // Takes 300 frames off the clock's count, which is 5 s more to play.
                    owner->addTime(300);
                    owner->showFloating("j5s.png", getPosition(), 60);
                }
            }
            break;
        }
        case kHooked:
            if (owner->getHookState() == MiniGameFishingScene::kReeling) {
                eng::Sprite* hook = owner->getHook();
                // The hook is anchored at its top, so its height is taken off to hang the fish at
                // its lower end.
                setPosition(hook->getPosition() - eng::Vec2(0, hook->getContentSize().height));
            } else {
                // The hook is swinging again, so the line is home: the fish is straightened and
                // starts its way to the basket.
                setRotation(0);
                fishState = kCarried;
                owner->carryToBasket(this, 0.1f);
            }
            break;
        default:
            // Arrival is told by the position being equal to the basket point, which is the target
            // of the second move in carryToBasket. The replacement fish comes at landing, not at
            // the bite.
            if (getPosition() == owner->getBasketPoint()) {
                owner->addOneFishToScene();
                owner->landCatch(isBig() ? 5 : 2);
                leaveParentFromOwnHandler(this);
                return;
            }
            break;
    }
}

// ---- a shell

ShellTag* ShellTag::create(MiniGameFishingScene* scene)
{
    auto* shell = new (std::nothrow) ShellTag();
    if (shell == nullptr) {
        return nullptr;
    }
    initPicture(shell, "beike1.png");
    shell->owner = scene;
    shell->shellSize = shell->getContentSize();
    shell->autorelease();
    return shell;
}

// A shell lies closed for its first 89 frames, can be hooked from the 90th, and fades when
// lifeFrames is reached. Being hooked stops the ageing, so a shell on the line doesn't fade.
void ShellTag::update(float)
{
    if (owner == nullptr || owner->getGameState() != 0 || getParent() == nullptr) {
        return;
    }
    switch (shellState) {
        case kLying:
            ++ageFrames;
            if (ageFrames >= lifeFrames) {
                stopAllActions();
                runAction(eng::FadeOut::create(1.5f));
                shellState = kFading;
                // The counter is used again for the fade: the default case below counts 90 frames,
                // the 1.5 s that FadeOut takes.
                ageFrames = 0;
                return;
            }
            // Frame 90 is also about when the 1.5 s fade-in ends. Stopping the actions could cut
            // that fade short, so the opacity is set to full by hand.
            if (ageFrames == 90) {
                stopAllActions();
                setOpacity(255);
                runAction(eng::RepeatForever::create(
                    loopOf({"beike1.png", "beike2.png", "beike3.png", "beike2.png", "beike1.png"}, 0.5f)));
            }
            if (isOpen() && owner->hookMeets(this)) {
                owner->hookCatch(1.0f);
                shellState = kHooked;
            }
            break;
        case kHooked:
            if (owner->getHookState() == MiniGameFishingScene::kReeling) {
                setPosition(owner->getHook()->getPosition());
            } else {
                shellState = kCarried;
                // Ends the endless picture loop, so that only the carrying actions run from here
                // on.
                stopAllActions();
                owner->carryToBasket(this, 0.2f);
            }
            break;
        case kCarried:
            if (getPosition() == owner->getBasketPoint()) {
                owner->landCatch(10);
                // Gives back the shell's place in shellCount; without it addShelleToScene would
                // stop at two shells for the rest of the round.
                owner->shellGone();
                leaveParentFromOwnHandler(this);
                return;
            }
            break;
        default:
            if (++ageFrames >= 90) {
                owner->shellGone();
                leaveParentFromOwnHandler(this);
                return;
            }
            break;
    }
}

// ---- a bubble

BubbleTag* BubbleTag::create()
{
    auto* bubble = new (std::nothrow) BubbleTag();
    if (bubble == nullptr) {
        return nullptr;
    }
    initPicture(bubble, "pao.png");
    bubble->autorelease();
    return bubble;
}

// Bubbles don't ask for the game state, so they go on rising and fading after the round has ended.
void BubbleTag::update(float)
{
    if (getParent() == nullptr) {
        return;
    }
    if (isFading) {
        // 60 frames match the 1 s fade started below; the bubble then removes itself.
        if (++fadeFrames >= 60) {
            leaveParentFromOwnHandler(this);
        }
        return;
    }
    if (getPositionY() >= topY) {
        // The rise is an endless action and has to be stopped, or the bubble would climb on while
        // it fades.
        stopAllActions();
        runAction(eng::FadeOut::create(1.0f));
        isFading = true;
    }
}

// ---- the game

eng::Scene* MiniGameFishingScene::scene()
{
    // Must come before create(), because the constructor already draws the three spawn intervals.
    qv::RandomSeed::seedDraws();  // each open deals anew; a run seed replays
    MiniGameFishingScene* layer = MiniGameFishingScene::create();
    if (layer == nullptr) {
        return nullptr;
    }
    eng::Scene* scene = eng::Scene::create();
    scene->setName("MiniGameFishing");
    layer->hud = MiniGameCommomBgLayer::creatUILayer(true, 30);
    if (layer->hud != nullptr) {
        scene->addChild(layer->hud, 3);
    }
    scene->addChild(layer);
    layer->initCountDownLayer();
    return scene;
}

MINIGAME_REGISTER_SCENE(MiniGameFishingScene::kGameId, &MiniGameFishingScene::scene)

MiniGameFishingScene::MiniGameFishingScene() : MiniGameRoundLayer(EnterBanner::kShowWithoutStickee)
{
    entry = MiniGameData::getInstance()->getMiniGameByID(kGameId);
    highScore = MiniGameService::getInstance()->getIntegerForKey(entry.getKey(), 0);
    // The intervals are drawn in seconds and kept in frames: a draw of 5 gives 300 frames, a draw
    // of 15 gives 900.
    goldenInterval = createRandomInt(5, 15) * 60;
    shellInterval = createRandomInt(3, 8) * 60;
    bubbleInterval = createRandomInt(3, 6) * 60;
}

bool MiniGameFishingScene::init()
{
    if (!MiniGameBaseLayer::init()) {
        return false;
    }
    setName("MiniGameFishingScene");
    const float w = kMiniGameSizeDevice.width, h = kMiniGameSizeDevice.height;
    MiniGameUtil::scaleLayerToMiddleBottom(this, kMiniGameSizeDevice);
    isHighRetina = MiniGameUtil::shouldShowHighRetinaImages();
    sizeFactor = isHighRetina ? 2 : 1;
    const float f = static_cast<float>(sizeFactor);

    eng::Sprite* sea = spriteOf("sea.jpg");
    const float seaWidth = sea->getContentSize().width;
    // A missing sea picture has no width; the factor then stays 1 instead of dividing by zero.
    const float wide = seaWidth > 0 ? w / seaWidth : 1.0f;
    sea->setScaleX(wide);
    sea->setAnchorPoint(eng::Vec2(0.5f, 0));
    sea->setPosition(eng::Vec2(0.5f * w, 0));
    addChild(sea, 0);

    const bool tall = eng::Director::getInstance()->getWinSize().height > 960 && !MiniGameUtil::isIpad();
    // On tall screens other than the iPad the strip above the sea is thinner: with a factor of 1
    // the sea ends 120 below the top instead of 150.
    seaTop = h - (tall ? 120.0f : 150.0f) * f;

    eng::Sprite* land = spriteOf("bg.jpg");
    land->setScaleX(wide);
    land->setAnchorPoint(eng::Vec2(0.5f, 0));
    land->setPosition(eng::Vec2(0.5f * w, seaTop));
    addChild(land, 0);

    eng::Sprite* boat = spriteOf("chuan.png");
    const eng::Size boatSize = boat->getContentSize();
    boat->setAnchorPoint(eng::Vec2::ZERO);
    boat->setPosition(eng::Vec2(0.5f * w, seaTop - 0.2f * boatSize.height));
    addChild(boat, 0);
    // The boat's anchor is its lower left corner, set 0.2 of its height below seaTop. Adding 0.2
    // of the height back puts the basket point level with seaTop.
    basketPoint = boat->getPosition() + eng::Vec2(0.4f * boatSize.width, 0.2f * boatSize.height);

    lineSprite = spriteOf("xian.png");
    lineSize = lineSprite->getContentSize();
    // Anchored at the top middle, the line stretches and turns about the pivot, as the hook
    // position in updateHook expects.
    lineSprite->setAnchorPoint(eng::Vec2(0.5f, 1));
    lineSprite->setScaleY(lineScale * f);
    lineSprite->setRotation(0);
    pivot = eng::Vec2(0.5f * w + 2 * f, seaTop + 0.63f * boatSize.height);
    lineSprite->setPosition(pivot);
    addChild(lineSprite, 1);
    // The hook's height when the line hangs straight down at its starting scale. The 25 has to
    // match the initial lineScale, since updateHook ends the reeling by this height.
    hookRestY = pivot.y - lineSize.height * 25 * f;
    // The way point of a catch: carryToBasket goes here first and then to the basket.
    boatSidePoint = eng::Vec2(pivot.x - 0.1f * w, pivot.y + 0.1f * h);

    hookSprite = spriteOf("gou.png");
    hookSize = hookSprite->getContentSize();
    hookSprite->setAnchorPoint(eng::Vec2(0.5f, 1));
    // The same place updateHook works out for an angle of 0, so the hook doesn't jump on the first
    // frame.
    hookSprite->setPosition(eng::Vec2(pivot.x, pivot.y - lineSize.height * lineScale * f));
    addChild(hookSprite, 1);

    scheduleUpdate();
    setTouchEnabled(true);
    return true;
}

// From here on the number of fish is kept up by the fish themselves, each adding one as it swims
// out or lands.
void MiniGameFishingScene::startRound()
{
    for (int i = 0; i < 5; ++i) {
        addOneFishToScene();
    }
}

bool MiniGameFishingScene::onTouchBegan(eng::Touch*, eng::Event*)
{
    // A tap counts only while the line swings; during a cast or a reel it is refused, so
    // savedSwing can't be overwritten with a state that is no swing.
    if (gameState != 0 || (hookState != kSwingRight && hookState != kSwingLeft)) {
        return false;
    }
    // Kept so that the line swings on in the same direction once it is home.
    savedSwing = hookState;
    hookState = kCasting;
    return true;
}

// Draws the picture, speed, side and depth of a fish and starts its update. It may come out golden
// if enough frames have passed since the last golden one.
FishTag* MiniGameFishingScene::addOneFishToScene()
{
    const float w = kMiniGameSizeDevice.width, h = kMiniGameSizeDevice.height;
    const int n = createRandomInt(1, 16);
    FishTag* fish = FishTag::create(this, "y" + std::to_string(n) + ".png");
    if (fish == nullptr) {
        return nullptr;
    }
    fish->fishNumber = n;
    fish->setAnchorPoint(eng::Vec2(0.3f, 0.5f));
    const float f = static_cast<float>(sizeFactor);
    // Gives 1 to 2 units a frame before the size factor: a draw of 3 makes 1.3.
    fish->swimSpeed = (static_cast<float>(createRandomInt(0, 10)) / 10 + 1) * f;
    const bool leftward = createRandomInt(0, 9) < 5;
    if (leftward) {
        fish->swimSpeed = -fish->swimSpeed;
    }
    const float height = fish->fishSize.height;
    // Where the sea is too shallow for the fish the draw gives the low bound.
    fish->setPositionY(
        static_cast<float>(createRandomInt(static_cast<int>(0.1f * h), static_cast<int>(seaTop - 2 * height))));
    const float m = static_cast<float>(createRandomInt(0, 5)) / 10;
    if (leftward) {
        fish->setPositionX(w + (1 + m) * fish->fishSize.width);
    } else {
        fish->setScaleX(-1);
        fish->setPositionX(-(1 + m) * fish->fishSize.width);
    }
    // The test is made only when a fish is added, so the golden one comes as the next replacement
    // after the interval, not at the moment it runs out.
    if (goldenFrames > goldenInterval) {
        const int g = createRandomInt(11, 12);
        const std::string stem = "y" + std::to_string(g) + "_";
        fish->setTexture(path(stem + "1.png"));
        // The new picture may have another size, and the fish's edge test goes by fishSize.
        fish->fishSize = fish->getContentSize();
        fish->runAction(
            eng::RepeatForever::create(loopOf({stem + "1.png", stem + "2.png", stem + "3.png", stem + "4.png"}, 0.1f)));
        // Its points and reel speed still follow the number drawn for it: only the picture is golden.
        fish->isGolden = true;
        // Replaces the drawn speed by a fixed one but keeps the side, so the sign has to be set
        // again.
        fish->swimSpeed = leftward ? -dynamicValue(2.1f) : dynamicValue(2.1f);
        goldenFrames = 0;
        goldenInterval = createRandomInt(5, 15) * 60;
    }
    addChild(fish, 2);
    fish->scheduleUpdate();
    return fish;
}

ShellTag* MiniGameFishingScene::addShell(const eng::Vec2& at)
{
    ShellTag* shell = ShellTag::create(this);
    if (shell == nullptr) {
        return nullptr;
    }
    // Gives 240 to 360 frames. As a shell opens at 90, it can be hooked for 150 to 270 of them.
    shell->lifeFrames = createRandomInt(4, 6) * 60;
    shell->setPosition(at);
    shell->setOpacity(0);
    shell->runAction(eng::FadeIn::create(1.5f));
    addChild(shell, 2);
    shell->scheduleUpdate();
    // Paired with shellGone, which the shell calls when it lands or has faded.
    ++shellCount;
    return shell;
}

void MiniGameFishingScene::addShelleToScene()
{
    ++shellFrames;
    // The counter runs on while two shells lie there, so the next one can come in the very frame
    // after a place is free.
    if (shellFrames <= shellInterval || shellCount >= 2) {
        return;
    }
    shellFrames = 0;
    shellInterval = createRandomInt(3, 8) * 60;
    const float w = kMiniGameSizeDevice.width, h = kMiniGameSizeDevice.height;
    const float x = w * static_cast<float>(createRandomInt(2, 8)) / 10;
    addShell(eng::Vec2(x, 25.0f * static_cast<float>(sizeFactor) + h * unit() / 10));
}

void MiniGameFishingScene::addBubbleToScene()
{
    if (++bubbleFrames < bubbleInterval) {
        return;
    }
    bubbleFrames = 0;
    bubbleInterval = createRandomInt(3, 6) * 60;
    const float w = kMiniGameSizeDevice.width;
    const float f = static_cast<float>(sizeFactor);
    const int count = createRandomInt(1, 4);
    for (int i = 0; i < count; ++i) {
        BubbleTag* bubble = BubbleTag::create();
        if (bubble == nullptr) {
            continue;
        }
        const float height = bubble->getContentSize().height;
        // Starts one height below the layer's edge, so the bubble rises into view.
        bubble->setPosition(eng::Vec2(w * static_cast<float>(createRandomInt(2, 8)) / 10, -height));
        bubble->setScale(static_cast<float>(createRandomInt(0, 10)) / 10);
        bubble->topY = seaTop - static_cast<float>(createRandomInt(30, 100)) * f - height;
        const float rise = (static_cast<float>(createRandomInt(0, 10)) / 10 + 1) * 30 * f;
        // One step of 30 to 60 units, times the size factor, every half second; BubbleTag::update
        // ends it at topY.
        bubble->runAction(eng::RepeatForever::create(eng::MoveBy::create(0.5f, eng::Vec2(0, rise))));
        addChild(bubble, 10);
        bubble->scheduleUpdate();
    }
}

void MiniGameFishingScene::playSoundLagan()
{
    // Clears the running sound and its timer first, so two reels never overlap and the key is free
    // for the new timer.
    stopSoundLagan();
    auto* audio = eng::AudioEngine::getInstance();
    reelSoundId = static_cast<int>(audio->playEffect(kReelSound));
    // Each repeat stores its new id; stopSoundLagan would otherwise stop a sound that is already
    // over and leave the latest one playing.
    schedule([this](float) { reelSoundId = static_cast<int>(eng::AudioEngine::getInstance()->playEffect(kReelSound)); },
             2.0f, kReelRepeatKey);
}

void MiniGameFishingScene::stopSoundLagan()
{
    if (reelSoundId >= 0) {
        eng::AudioEngine::getInstance()->stopEffect(static_cast<unsigned>(reelSoundId));
        reelSoundId = -1;
    }
    // Done even with no sound noted, so that no timer is left to start one later.
    unschedule(kReelRepeatKey);
}

bool MiniGameFishingScene::hookMeets(eng::Node* node) const
{
    // An empty hook can catch on its way out and on its way back. isHooked is set by the first
    // catch, so a second fish touching the hook in the same frame is turned away.
    if ((hookState != kCasting && hookState != kReeling) || isHooked) {
        return false;
    }
    return hookSprite->getBoundingBox().intersectsRect(node->getBoundingBox());
}

void MiniGameFishingScene::hookCatch(float speed)
{
    isHooked = true;
    hookState = kReeling;
    // Holds until the line is home, where updateHook sets it back to 1 for the next cast.
    reelSpeed = speed;
    playSoundLagan();
}

void MiniGameFishingScene::carryToBasket(eng::Node* node, float endScale)
{
    // Two steps of 1 s, each moving, scaling and turning at once: first to the boat's side at
    // scale 0.6, then to the basket at endScale.
    node->runAction(eng::Sequence::create(
        eng::Spawn::create(eng::MoveTo::create(1.0f, boatSidePoint), eng::ScaleTo::create(1.0f, 0.6f),
                           eng::RotateBy::create(1.0f, 360)),
        eng::Spawn::create(eng::MoveTo::create(1.0f, basketPoint), eng::ScaleTo::create(1.0f, endScale),
                           eng::RotateBy::create(1.0f, 480))));
}

void MiniGameFishingScene::landCatch(int points)
{
    score += points;
    // The points name the picture, so a new value needs its own file: 5 points show j5.png.
    showFloating("j" + std::to_string(points) + ".png", basketPoint, 50);
    eng::AudioEngine::getInstance()->playEffect(kCatchSound);
}

void MiniGameFishingScene::showFloating(const std::string& picture, const eng::Vec2& at, float rise)
{
    eng::Sprite* sprite = spriteOf(picture);
    sprite->setPosition(at);
    addChild(sprite, 10);
    // RemoveSelf comes last, so the sprite goes once it has faded and needs no owner to clear it.
    sprite->runAction(eng::Sequence::create(eng::MoveBy::create(0.5f, eng::Vec2(0, rise)), eng::FadeOut::create(0.5f),
                                            eng::RemoveSelf::create()));
}

void MiniGameFishingScene::update(float)
{
    if (gameState != 0) {
        if (reelSoundId >= 0) {
            stopSoundLagan();
        }
        return;
    }
    // The pause screen stops every sound: a reel that was running starts again after it.
    if (hud != nullptr && hud->isPauseUsed() && !pauseSeen) {
        pauseSeen = true;
        resumeWait = true;
        resumeFrames = 0;
    }
    // The count also runs in the frame that sets resumeWait, so the sound starts again on the next
    // update.
    if (resumeWait && ++resumeFrames >= 2) {
        resumeWait = false;
        if (reelSoundId >= 0) {
            playSoundLagan();
        }
    }
    if (!isHooked && reelSoundId >= 0) {
        stopSoundLagan();
    }
    ++goldenFrames;
    GameTimeUpdate();
    // GameTimeUpdate may just have ended the round, so the state is tested again before the hook
    // moves or anything new is added.
    if (gameState != 0) {
        return;
    }
    updateHook();
    addShelleToScene();
    addBubbleToScene();
}

void MiniGameFishingScene::GameTimeUpdate()
{
    ++frameCount;
    if (hud != nullptr) {
        // Whole seconds, rounded down: after 61 frames (1800 - 61) / 60 shows 28. A golden catch
        // at frame 100 sets the count to -200, and the display goes up to 33.
        hud->getScoreAndTimer((totalFrames - frameCount) / 60, score);
    }
    if (frameCount >= totalFrames || MiniGameService::getInstance()->targetModeAndReachTheGoal(score)) {
        MiniGameGameOver::showOn(getParent(), this);
        // Besides stopping play, this keeps update from coming here again and showing the game
        // over twice.
        gameState = 1;
        stopSoundLagan();
    }
}

// Moves the line one frame on and then sets the hook at its end. The states go from swing to cast
// to reel and back to the saved swing.
void MiniGameFishingScene::updateHook()
{
    const float w = kMiniGameSizeDevice.width;
    const float f = static_cast<float>(sizeFactor);
    switch (hookState) {
        case kSwingRight:
            swingAngle += 1;
            // At one degree a frame a sweep from -60 to 60 takes 120 frames.
            if (swingAngle >= 60) {
                hookState = kSwingLeft;
            }
            lineSprite->setRotation(swingAngle);
            break;
        case kSwingLeft:
            swingAngle -= 1;
            if (swingAngle <= -60) {
                hookState = kSwingRight;
            }
            lineSprite->setRotation(swingAngle);
            break;
        case kCasting: {
            lineScale += reelSpeed;
            lineSprite->setScaleY(lineScale * f);
            // This is the hook's place from the previous call, as it is moved only at the end.
            // Leaving at either side or the bottom starts an empty reel.
            const eng::Vec2 at = hookSprite->getPosition();
            if (at.x < 0 || at.x > w || at.y < 0) {
                hookState = kReeling;
            }
            break;
        }
        default:
            lineScale -= reelSpeed;
            lineSprite->setScaleY(lineScale * f);
            if (hookSprite->getPositionY() > hookRestY) {
                hookState = savedSwing;
                reelSpeed = 1.0f;
                // Frees the hook for the next cast; the catch sees the changed hookState and sets
                // off for the basket.
                isHooked = false;
                stopSoundLagan();
            }
            break;
    }
    const float length = lineSize.height * lineScale * f;
    const float a = swingAngle * 0.017453292f;
    // The end of a line of this length turned about the pivot: a length of 100 at 30 degrees puts
    // the hook 50 to the left and about 87 down. A positive angle leans left.
    hookSprite->setPosition(eng::Vec2(pivot.x - length * std::sin(a), pivot.y - length * std::cos(a)));
    hookSprite->setRotation(swingAngle);
}

void MiniGameFishingScene::ToResult()
{
    const int coins = MiniGameResult::commonPayOut(entry, score, highScore);
    MiniGameResult::showResult(score, coins, highScore);
}
