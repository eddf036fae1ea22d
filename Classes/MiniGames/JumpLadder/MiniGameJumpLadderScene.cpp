/*
 * Runs a timed stair-climbing round in which two buttons hop a runner one or two steps up, scoring
 * a point per step climbed and ending on a bomb, on the clock or on a reached target. After the
 * first hop the runner stays in place and the stairs, decorations and middle ground slide down and
 * left beneath it. Each press locks the buttons, moves the runner's index, scrolls and appends
 * steps; the landing callback then judges the step, trims old ones and unlocks. The frame update
 * counts time and a short delay after a bomb, and both lead to the same single game over.
 */
#include "MiniGames/JumpLadder/MiniGameJumpLadderScene.h"

#include <cstdlib>

#include "Game/GameDefine.h"
#include "MiniGames/Shell/MiniGameRegistry.h"
#include "MiniGames/Shell/MiniGameService.h"
#include "engine/Actions.h"
#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "template/RandomSeed.h"

namespace {
// Both sounds come from other mini-games' folders, so moving or renaming those files affects this
// game too.
const char* const kJumpSound = "sound/MiniGames/FindDifferences/touchWrong.mp3";
const char* const kBoomSound = "sound/MiniGames/WhackBoo/WhackBoo_boom.mp3";

std::string path(const std::string& file)
{
    return MiniGameUtil::getGetJumpLadderPath(file);
}

// Falls back to an empty sprite when the picture can't be loaded, because callers position and add
// the result without a null check.
eng::Sprite* spriteOf(const std::string& file)
{
    eng::Sprite* sprite = eng::Sprite::create(path(file));
    if (sprite == nullptr) {
        eng::log("jump ladder: picture %s is missing", file.c_str());
        sprite = eng::Sprite::create();
    }
    return sprite;
}

std::string numbered(const char* stem, long n)
{
    return stem + std::to_string(n) + ".png";
}

// Picture numbers start at 1: stem "ren" with count 4 loads ren1.png to ren4.png.
eng::Animation* frames(const char* stem, int count, float delay)
{
    eng::Animation* animation = eng::Animation::create();
    for (int i = 1; i <= count; ++i) {
        animation->addSpriteFrameWithFile(path(numbered(stem, i)));
    }
    animation->setDelayPerUnit(delay);
    return animation;
}

}  // namespace

// ---- a step

LadderProp* LadderProp::create(bool isBomb, int decoration)
{
    // The step's own sprite is kept transparent and gives the size and position; what the player
    // sees are its children, the cloud and an optional item. A bomb ignores the decoration
    // argument; otherwise a negative decoration deals a random item and 0 or more leaves the cloud
    // bare.
    auto* step = eng::createObject<LadderProp>();
    if (step == nullptr) {
        return nullptr;
    }
    const std::string cloud = isBomb ? "yun5.png" : numbered("yun", lrand48() % 4 + 1);
    if (!step->initWithFile(path(cloud))) {
        step->init();
    }
    step->setOpacity(0);
    step->cloudSprite = spriteOf(isBomb ? "yun5.png" : numbered("yun", lrand48() % 4 + 1));
    const eng::Size size = step->getContentSize();
    const eng::Vec2 centre(size.width / 2, size.height / 2);
    step->cloudSprite->setPosition(centre);
    // One wobble takes 0.4 s: the cloud narrows to 0.9 of its width and recovers, then does the
    // same with its height.
    step->cloudSprite->runAction(eng::RepeatForever::create(
        eng::Sequence::create(eng::ScaleTo::create(0.1f, 0.9f, 1.0f), eng::ScaleTo::create(0.1f, 1.0f, 1.0f),
                              eng::ScaleTo::create(0.1f, 1.0f, 0.9f), eng::ScaleTo::create(0.1f, 1.0f, 1.0f))));
    step->addChild(step->cloudSprite);
    if (isBomb) {
        step->itemSprite = spriteOf("zd.png");
        step->itemSprite->runAction(eng::RepeatForever::create(
            eng::Sequence::create(eng::ScaleTo::create(0.1f, 1.2f), eng::ScaleTo::create(0.1f, 1.0f))));
        step->propKind = kBomb;
    } else if (decoration < 0) {
        // The draw gives 1 to 10, used both as the picture number and as the step's kind.
        const long c = lrand48() % 10 + 1;
        step->itemSprite = spriteOf(numbered("daoju", c));
        step->propKind = static_cast<int>(c);
    }
    if (step->itemSprite != nullptr) {
        // The low anchor puts most of the item above the cloud's centre, so it seems to stand on
        // the cloud.
        step->itemSprite->setAnchorPoint(eng::Vec2(0.5f, 0.2f));
        step->itemSprite->setPosition(centre);
        step->addChild(step->itemSprite, 1);
    }
    return step;
}

// Lengths passed here are in high-resolution pixels and are halved otherwise, so 10 becomes 5.
// This is the reverse of stepScale, whose lengths are in low-resolution units and get doubled.
float LadderProp::dynamicValue(float length)
{
    return MiniGameUtil::shouldShowHighRetinaImages() ? length : length / 2;
}

// ---- the game

eng::Scene* MiniGameJumpLadderScene::scene()
{
    // Must come before create, since init already draws random clouds, items and decorations.
    qv::RandomSeed::seedDraws();  // each open deals anew; a run seed replays
    MiniGameJumpLadderScene* layer = MiniGameJumpLadderScene::create();
    if (layer == nullptr) {
        return nullptr;
    }
    eng::Scene* scene = eng::Scene::create();
    scene->setName("MiniGameJumpLadder");
    if (MiniGameBgLayer* bg = MiniGameBgLayer::layerWithFile(path("beijing.png"))) {
        scene->addChild(bg, -2);
    }
    layer->hud = MiniGameCommomBgLayer::creatUILayer(true, 20);
    if (layer->hud != nullptr) {
        scene->addChild(layer->hud, 3);
    }
    // The buttons and backdrop are siblings of the game layer rather than children, so they can
    // sit at depths 3 and -1, in front of it and behind it.
    scene->addChild(layer->buttonLayer, 3);
    scene->addChild(layer);
    scene->addChild(layer->backdropLayer, -1);
    layer->initCountDownLayer();
    return scene;
}

MINIGAME_REGISTER_SCENE(MiniGameJumpLadderScene::kGameId, &MiniGameJumpLadderScene::scene)

MiniGameJumpLadderScene::MiniGameJumpLadderScene() : MiniGameRoundLayer(EnterBanner::kShowWithoutStickee)
{
    entry = MiniGameData::getInstance()->getMiniGameByID(kGameId);
    highScore = MiniGameService::getInstance()->getIntegerForKey(entry.getKey(), 0);
}

// Gives back the extra reference taken on each step, decoration and separate layer. Steps and
// decorations dropped during play were released when they left their lists, so what remains here
// is released once.
MiniGameJumpLadderScene::~MiniGameJumpLadderScene()
{
    for (LadderProp* step : steps) {
        step->release();
    }
    for (eng::Sprite* deco : decoSprites) {
        deco->release();
    }
    if (buttonLayer != nullptr) {
        buttonLayer->release();
    }
    if (backdropLayer != nullptr) {
        backdropLayer->release();
    }
}

bool MiniGameJumpLadderScene::init()
{
    if (!MiniGameBaseLayer::init()) {
        return false;
    }
    setName("MiniGameJumpLadderScene");
    layerSize = kMiniGameSizeDevice;
    stepScale = MiniGameUtil::shouldShowHighRetinaImages() ? 2.0f : 1.0f;
    stairLayer = eng::Layer::create();
    addChild(stairLayer, 1);
    MiniGameUtil::scaleLayerToMiddleTop(stairLayer, layerSize);
    buttonLayer = eng::Layer::create();
    // The layer has no parent until scene() adds it, so this reference keeps it alive after init
    // returns; the backdrop layer needs the same.
    buttonLayer->retain();
    backdropLayer = eng::Layer::create();
    backdropLayer->retain();
    initDaojuBeijing();
    InitPropArray();
    middleGround = spriteOf("zhongjing.png");
    middleGround->setAnchorPoint(eng::Vec2::ZERO);
    middleGround->setPosition(eng::Vec2::ZERO);
    backdropLayer->addChild(middleGround);
    oneStepButton = eng::MenuItemImage::create(path("anniu3.png"), path("anniu4.png"),
                                               [this](eng::Ref* sender) { jumpOneGrid(sender); });
    twoStepButton = eng::MenuItemImage::create(path("anniu1.png"), path("anniu2.png"),
                                               [this](eng::Ref* sender) { jumpTwoGrid(sender); });
    if (oneStepButton == nullptr || twoStepButton == nullptr) {
        eng::log("jump ladder: the jump buttons' pictures are missing");
        return false;
    }
    oneStepButton->setName("oneStepButton");
    twoStepButton->setName("twoStepButton");
    eng::Menu* menu = eng::Menu::create(oneStepButton, twoStepButton);
    menu->alignItemsHorizontallyWithPadding(10 * stepScale);
    menu->setPosition(eng::Vec2(0.5f * layerSize.width, 0.15f * layerSize.height));
    buttonLayer->addChild(menu);
    scheduleUpdate();
    setTouchEnabled(true);
    return true;
}

void MiniGameJumpLadderScene::initDaojuBeijing()
{
    const eng::Vec2 places[2] = {{123 * stepScale, 342 * stepScale}, {262 * stepScale, 396 * stepScale}};
    for (const eng::Vec2& at : places) {
        eng::Sprite* deco = spriteOf(numbered("beidaoju", lrand48() % 6 + 1));
        deco->setPosition(at);
        stairLayer->addChild(deco, 0);
        deco->retain();
        decoSprites.push_back(deco);
    }
}

void MiniGameJumpLadderScene::InitPropArray()
{
    for (int i = 0; i < 6; ++i) {
        // The opening stairs are fixed in kind: step 0 is bare for the runner to stand on, steps 1
        // to 4 carry items and step 5 is a bomb.
        LadderProp* step = LadderProp::create(i == 5, i >= 1 && i <= 4 ? -1 : 0);
        if (step == nullptr) {
            continue;
        }
        const float cloudWidth = step->cloudSprite->getContentSize().width;
        step->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        // Steps rise to the right by 62 and 44 units times stepScale. With equal cloud widths and
        // a scale of 1, step 3 lies 186 right of step 0 and 132 above it.
        step->setPosition(
            eng::Vec2(0.6f * cloudWidth + 62 * stepScale * i, 0.3f * layerSize.height + 44 * stepScale * i));
        stairLayer->addChild(step, 1);
        step->retain();
        steps.push_back(step);
    }
    // The last step dealt above is a bomb, so the count of steps since a bomb starts at zero.
    sinceBomb = 0;
    runner = spriteOf("ren1.png");
    runner->setAnchorPoint(eng::Vec2(0.6f, 0));
    if (!steps.empty()) {
        runner->setPosition(steps.front()->getPosition());
    }
    stairLayer->addChild(runner, 2);
    runnerIndex = 0;
}

// Appends one random step above the topmost one. It places the step relative to the last one's
// current position, so it has to run before the scroll actions start.
void MiniGameJumpLadderScene::addPropActor()
{
    if (steps.empty()) {
        return;
    }
    const int n = sinceBomb;
    // The chance of a bomb grows with the steps dealt since the last one: 0% for counts 0 and 1,
    // 20% at 2, 30% from 3 to 5 and 50% from 6. At least two harmless steps therefore follow each
    // bomb, so bombs are never adjacent and a two-step hop can clear one.
    const int chance = n >= 6 ? 50 : n >= 3 ? 30 : n == 2 ? 20 : 0;
    const bool bomb = lrand48() % 100 < chance;
    sinceBomb = bomb ? 0 : sinceBomb + 1;
    LadderProp* step = LadderProp::create(bomb, -1);
    if (step == nullptr) {
        return;
    }
    step->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    step->setPosition(steps.back()->getPosition() + stepOffset(1));
    stairLayer->addChild(step, 1);
    step->retain();
    steps.push_back(step);
    eng::log("addPropActor prop NUM = %d", static_cast<int>(steps.size()));
}

void MiniGameJumpLadderScene::setButtonsEnabled(bool on)
{
    oneStepButton->setEnabled(on);
    twoStepButton->setEnabled(on);
}

void MiniGameJumpLadderScene::jumpOneGrid(eng::Ref*)
{
    jump(1);
}

void MiniGameJumpLadderScene::jumpTwoGrid(eng::Ref*)
{
    jump(2);
}

// Starts a hop and leaves its outcome to jumpEnd. The buttons' enabled flag doubles as the lock
// against a second hop while one is in flight.
void MiniGameJumpLadderScene::jump(int stepsUp)
{
    if (isBombHit || gameState != 0 || !oneStepButton->isEnabled()) {
        return;
    }
    setButtonsEnabled(false);
    eng::AudioEngine::getInstance()->playEffect(kJumpSound);
    // The index moves at take-off, so on landing it already points to the step to judge.
    runnerIndex += stepsUp;
    const float s = stepScale;
    eng::FiniteTimeAction* hop = nullptr;
    if (isFirstJump) {
        // The first hop carries the runner itself up the stairs and scrolls nothing, so it appends
        // no steps. Later hops have a zero offset, since the stairs move by the same distance the
        // other way.
        hop = eng::JumpBy::create(0.2f, stepOffset(stepsUp), (stepsUp == 1 ? 66 : 110) * s, 1);
        isFirstJump = false;
    } else {
        hop = eng::JumpBy::create(0.2f, eng::Vec2::ZERO, (stepsUp == 1 ? 88 : 132) * s, 1);
        moveBg(stepsUp);
    }
    runner->runAction(hop);
    eng::Animation* run = frames("ren", 4, 0.05f);
    // Puts the standing picture back once the four running frames have played.
    run->setRestoreOriginalFrame(true);
    // Four frames of 0.05 s last 0.2 s, the same as the hop and the scroll, so the landing is
    // handled as the movement ends.
    runner->runAction(eng::Sequence::create(playFramesOrWait(run, 0.2f),
                                            eng::CallFunc::create([this, stepsUp] { jumpEnd(stepsUp); })));
}

void MiniGameJumpLadderScene::moveBg(int stepsUp)
{
    const eng::Vec2 by = -stepOffset(stepsUp);
    if (middleGround != nullptr) {
        middleGround->runAction(eng::MoveBy::create(0.2f, by));
        // With its anchor at the lower left corner, an x below minus its width means the picture
        // has left the screen on the left. The test sees the position before this hop's scroll, so
        // removal comes one hop later. The pointer is cleared because no other picture takes its
        // place.
        if (middleGround->getPositionX() < -middleGround->getContentSize().width) {
            middleGround->removeFromParent();
            middleGround = nullptr;
        }
    }
    updateBeiJingDaoju(by);
    ChangePropArray(stepsUp, by);
}

void MiniGameJumpLadderScene::updateBeiJingDaoju(const eng::Vec2& by)
{
    // Checking the front one is enough, as the list runs from left to right and replacements are
    // appended beyond the right edge. At most one decoration is replaced per hop.
    if (!decoSprites.empty() && decoSprites.front()->getPositionX() < -decoSprites.front()->getContentSize().width) {
        eng::Sprite* gone = decoSprites.front();
        decoSprites.erase(decoSprites.begin());
        // Detached first and released last, so the sprite stays valid until both are done with it.
        gone->removeFromParent();
        gone->release();
        eng::Sprite* deco = spriteOf(numbered("beidaoju", lrand48() % 6 + 1));
        const eng::Size size = deco->getContentSize();
        // The new decoration starts just past the top right corner, shifted by 0 or 5 across and
        // by 0, 2 or -2 in height. It joins the list before the loop below, so it scrolls with the
        // rest.
        const float x = layerSize.width + size.width / 2 + static_cast<float>(lrand48() % 2 * 5);
        const float heights[] = {0.0f, 2.0f, -2.0f};
        deco->setPosition(eng::Vec2(x, layerSize.height + size.height + heights[lrand48() % 3]));
        stairLayer->addChild(deco, 0);
        deco->retain();
        decoSprites.push_back(deco);
    }
    for (eng::Sprite* deco : decoSprites) {
        deco->runAction(eng::MoveBy::create(0.2f, by));
    }
    eng::log("updateBeiJingDaoju daojuBeijing NUM = %d", static_cast<int>(decoSprites.size()));
}

void MiniGameJumpLadderScene::ChangePropArray(int stepsUp, const eng::Vec2& by)
{
    // Adding as many steps as the hop climbs keeps the number ahead of the runner constant. After
    // a first hop of one, index 1 of 6 leaves four ahead; another hop of one gives index 2 of 7,
    // again four. New steps are added before the loop so that they take the same scroll and keep
    // their spacing.
    for (int i = 0; i < stepsUp; ++i) {
        addPropActor();
    }
    for (LadderProp* step : steps) {
        step->runAction(eng::MoveBy::create(0.2f, by));
    }
}

void MiniGameJumpLadderScene::jumpEnd(int stepsUp)
{
    eng::log(stepsUp == 1 ? "jumpOneGridEndCallBack prop NUM = %d" : "jumpTwoGridEndCallBack prop NUM = %d",
             static_cast<int>(steps.size()));
    if (gameState != 0) {
        return;  // landed after the game over: the score the panel showed stands
    }
    if (runnerIndex >= 0 && runnerIndex < static_cast<int>(steps.size())) {
        LadderProp* landing = steps[static_cast<size_t>(runnerIndex)];
        // A bomb landing scores nothing and leaves before the trim and the unlocking below.
        if (landing->propKind == LadderProp::kBomb) {
            propBombRunAction(landing);
            return;  // the buttons stay off: the game is over
        }
        score += stepsUp;
        if (landing->itemSprite != nullptr) {
            landing->itemSprite->runAction(eng::FadeOut::create(0.1f));
        }
        const float dip = LadderProp::dynamicValue(10);
        landing->cloudSprite->runAction(eng::Sequence::create(eng::MoveBy::create(0.05f, eng::Vec2(0, -dip)),
                                                              eng::MoveBy::create(0.05f, eng::Vec2(0, dip))));
    }
    // Drops steps whose centre has passed the left edge, at most as many as were climbed. The
    // index goes down with each removal so that it still names the same step, and the trim stops
    // at index 0 to keep the one under the runner.
    for (int check = 0; check < stepsUp && !steps.empty(); ++check) {
        LadderProp* lowest = steps.front();
        if (lowest->getPositionX() >= 0 || runnerIndex <= 0) {
            break;
        }
        steps.erase(steps.begin());
        lowest->removeFromParent();
        lowest->release();
        --runnerIndex;
    }
    setButtonsEnabled(true);
}

void MiniGameJumpLadderScene::propBombRunAction(LadderProp* step)
{
    step->stopAllActions();
    step->setVisible(false);
    eng::Sprite* boom = spriteOf("baozha_1.png");
    boom->setPosition(runner->getPosition());
    stairLayer->addChild(boom, 3);
    eng::Animation* blast = eng::Animation::create();
    for (int i = 1; i <= 3; ++i) {
        blast->addSpriteFrameWithFile(path("baozha_" + std::to_string(i) + ".png"));
    }
    blast->setDelayPerUnit(0.1f);
    boom->runAction(playFramesOrWait(blast, 0.3f));
    eng::AudioEngine::getInstance()->playEffect(kBoomSound);
    // The game over is left to update, which counts frames from here so that the blast can be seen
    // first.
    isBombHit = true;
    bombFrames = 0;
}

void MiniGameJumpLadderScene::update(float)
{
    if (gameState != 0) {
        return;
    }
    GameTimeUpdate();
    // The state is tested again because the clock or the target may just have ended the game in
    // the call above.
    if (gameState == 0 && isBombHit) {
        hitBombProcess();
    }
}

void MiniGameJumpLadderScene::endGame()
{
    // The clock and the bomb may end the game in one frame: one game over.
    if (gameState == 1) {
        return;
    }
    if (MiniGameGameOver::showOn(getParent(), this)) {
        ++gameOvers;
    }
    // Set even when no panel was shown, so update stops and further hops are refused either way.
    gameState = 1;
}

// Time is counted in updates, not in elapsed seconds, and shown at 60 per second: 120 frames left
// reads as 2.
void MiniGameJumpLadderScene::GameTimeUpdate()
{
    ++frameCount;
    if (hud != nullptr) {
        hud->getScoreAndTimer((totalFrames - frameCount) / 60, score);
    }
    const bool reached = MiniGameService::getInstance()->targetModeAndReachTheGoal(score);
    if (frameCount >= totalFrames || reached) {
        endGame();
    }
}

void MiniGameJumpLadderScene::hitBombProcess()
{
    // 18 updates at 60 per second make 0.3 s, the length of the three blast frames of 0.1 s.
    if (++bombFrames >= 18) {
        endGame();
    }
}

void MiniGameJumpLadderScene::ToResult()
{
    // The payout is worked out first because the result display needs the coins.
    const int coins = MiniGameResult::commonPayOut(entry, score, highScore);
    MiniGameResult::showResult(score, coins, highScore);
}
