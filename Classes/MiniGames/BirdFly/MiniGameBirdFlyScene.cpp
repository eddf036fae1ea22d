/*
 * Runs a side-scrolling flight round: the scene layer keeps the clock, score and scenery, the
 * flight layer holds the bird and what it meets, and a follow action moves the flight and middle
 * layers from the bird's x. The nodes advance in their own update calls and reach shared state
 * through owner pointers. gameState is -1 while waiting for the tap, 0 in flight, 1 on landing and
 * 2 once the game over panel is up. The end of the clock takes touch away, and the landing found
 * by the bird then ends the round through gameDown.
 */
#include "MiniGames/BirdFly/MiniGameBirdFlyScene.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "Game/GameDefine.h"
#include "MiniGames/Shell/MiniGameRegistry.h"
#include "MiniGames/Shell/MiniGameService.h"
#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/Event.h"
#include "engine/Log.h"
#include "template/RandomSeed.h"

namespace {
const char* const kTimeSound = "sound/MiniGames/WhackBoo/WhackBoo_time.mp3";
const char* const kNormalSound = "sound/MiniGames/WhackBoo/WhackBoo_normal.mp3";
const char* const kBlackSound = "sound/MiniGames/WhackBoo/WhackBoo_baohu.mp3";
const char* const kBoomSound = "sound/MiniGames/WhackBoo/WhackBoo_boom.mp3";

std::string path(const std::string& file)
{
    return MiniGameUtil::getBirdFlyPath(file);
}

eng::Sprite* spriteOf(const std::string& file)
{
    eng::Sprite* sprite = eng::Sprite::create(path(file));
    if (sprite == nullptr) {
        eng::log("bird flight: picture %s is missing", file.c_str());
        sprite = eng::Sprite::create();
    }
    return sprite;
}

eng::Animation* frames(std::initializer_list<const char*> files, float delay)
{
    eng::Animation* animation = eng::Animation::create();
    for (const char* file : files) {
        animation->addSpriteFrameWithFile(path(file));
    }
    animation->setDelayPerUnit(delay);
    return animation;
}

int randomBetween(float low, float high)
{
    return createRandomInt(static_cast<int>(low), static_cast<int>(high));
}

float winHeight()
{
    return eng::Director::getInstance()->getWinSize().height;
}
}  // namespace

// ---- the bird

Bird* Bird::create(BirdFlyGameLayer* layer)
{
    auto* bird = eng::createObject<Bird>();
    if (bird == nullptr) {
        return nullptr;
    }
    bird->flyLayer = layer;
    bird->bodySprite = spriteOf("n1.png");
    bird->bodySprite->runAction(
        eng::RepeatForever::create(playFramesOrWait(frames({"n1.png", "n2.png", "n3.png"}, 0.1f), 0.3f)));
    bird->addChild(bird->bodySprite);
    return bird;
}

float Bird::halfHeight() const
{
    return bodySprite->getContentSize().height / 2;
}

// One step per frame, with dt ignored. Gravity is taken off before the move, so a ySpeed of 3
// lifts the bird by 2.5 where dynamicValue leaves numbers unchanged. In phase 2 nothing moves it.
void Bird::update(float)
{
    if (flyPhase == 0) {
        setPositionX(getPositionX() + xSpeed);
    } else if (flyPhase == 1) {
        ySpeed -= dynamicValue(0.5f);
        setPosition(eng::Vec2(getPositionX() + xSpeed, getPositionY() + ySpeed));
    }
    comfirmGameOver();
}

void Bird::comfirmGameOver()
{
    if (flyPhase == 2) {
        return;
    }
    // Half the bird is taken off so that its upper edge is what meets the line. The position is
    // not clamped: losing the hold leaves gravity to bring the bird back, and a new touch is
    // needed to climb again.
    const float ceiling = winHeight() - dynamicValue(100) - halfHeight();
    if (getPositionY() > ceiling) {
        flyLayer->isTouching = false;  // no climbing past the ceiling line
    } else if (getPositionY() + ySpeed < halfHeight()) {
        // The test looks one move ahead, so the bird stops before its lower edge would pass 0.
        // gameDown changes the state, which keeps it to one call a round; flyPhase 2 then makes
        // isFlying false and halts spawning, hits and the clock.
        MiniGameBirdFlyScene* scene = flyLayer->getOwner();
        if (scene != nullptr && scene->getGameState() == 0) {
            scene->gameDown();
        }
        flyPhase = 2;
        bodySprite->stopAllActions();
    }
}

// ---- flying elements and scenery

BirdFlyElement* BirdFlyElement::create(MiniGameBirdFlyScene* scene, int kind, int picture)
{
    auto* element = eng::createObject<BirdFlyElement>();
    if (element == nullptr) {
        return nullptr;
    }
    element->owner = scene;
    element->elementKind = kind;
    switch (kind) {
        case kBonus: element->elementSprite = spriteOf("xin.png"); break;
        case kWhiteBalloon: element->elementSprite = spriteOf("qiqiu1.png"); break;
        case kBlackBalloon: element->elementSprite = spriteOf("qiqiu2.png"); break;
        case kThundercloud: element->elementSprite = spriteOf("wuyun.png"); break;
        case kCloud: element->elementSprite = spriteOf("yun" + std::to_string(picture) + ".png"); break;
        default:
            element->elementSprite = spriteOf("bj" + std::to_string(picture) + ".png");
            element->elementSprite->setAnchorPoint(eng::Vec2(0.5f, 0));
            break;
    }
    element->addChild(element->elementSprite);
    // The string hangs by its top from the balloon's lower edge. getElementSize measures
    // elementSprite alone, so the string takes no part in hits or group spacing.
    if (kind == kWhiteBalloon || kind == kBlackBalloon) {
        eng::Sprite* string = spriteOf(kind == kWhiteBalloon ? "xian1.png" : "xian2.png");
        string->setAnchorPoint(eng::Vec2(0.5f, 1));
        string->setPosition(eng::Vec2(0, -element->getElementSize().height / 2));
        element->addChild(string);
    }
    return element;
}

eng::Size BirdFlyElement::getElementSize() const
{
    return elementSprite->getContentSize();
}

void BirdFlyElement::update(float)
{
    if (owner == nullptr || owner->getFlyLayer() == nullptr) {
        return;
    }
    // The order of the Kind values matters: the two scenery kinds come last, so one comparison
    // splits them from the elements that can touch the bird.
    if (elementKind >= kCloud) {
        updateScenery();
    } else {
        updateFlying();
    }
}

void BirdFlyElement::updateScenery()
{
    if (owner->getGameState() != 0 || getParent() == nullptr) {
        return;
    }
    // A piece's own x stays fixed while the middle layer scrolls, so its place on screen has to
    // come from world space. A piece 200 wide is moved once its world x is under -100.
    const float worldX = getParent()->convertToWorldSpace(getPosition()).x;
    if (worldX >= -getElementSize().width / 2) {
        return;
    }
    const eng::Size& size = owner->getFlyLayer()->getLayerSize();
    const float x = owner->nextSceneryX(elementKind);  // drawn before the height
    const float y =
        elementKind == kCloud ? static_cast<float>(randomBetween(0.4f * size.height, 0.6f * size.height)) : 0;
    setPosition(eng::Vec2(x, y));
}

void BirdFlyElement::updateFlying()
{
    BirdFlyGameLayer* layer = owner->getFlyLayer();
    if (!layer->isFlying() || getParent() == nullptr) {
        return;
    }
    Bird* bird = layer->getBird();
    const float width = layer->getLayerSize().width;
    // A stunned bird has xSpeed 0, which also stops the balloons from rising. Thunderclouds pass
    // this test but keep a riseSpeed of 0, because the spawner sets a speed for balloons alone.
    if (bird->xSpeed > 0 &&
        (elementKind == kWhiteBalloon || elementKind == kBlackBalloon || elementKind == kThundercloud)) {
        if (getParent()->convertToWorldSpace(getPosition()).x < 1.4f * width) {
            setPositionY(getPositionY() + riseSpeed);
        }
    }
    const eng::Size size = getElementSize();
    // With a layer 640 wide and an element 100 wide, the element goes once it is more than 370
    // behind the bird. Returning at once keeps the hit test from counting it out a second time.
    if (getPositionX() < bird->getPositionX() - (width + size.width) * 0.5f) {
        --layer->elementCount;
        leaveParentFromOwnHandler(this);
        return;
    }
    // Bonuses are hit on full boxes, the rest on boxes cut to 70 percent. For an element 100 wide
    // and a bird 80 wide, the centres must be closer than 63 across instead of 90.
    const float cut = elementKind == kBonus ? 1.0f : 0.7f;
    const eng::Size& birdSize = layer->getBirdSize();
    const float dx = std::fabs(getPositionX() - bird->getPositionX());
    const float dy = std::fabs(getPositionY() - bird->getPositionY());
    if (dx < cut * (size.width + birdSize.width) / 2 && dy < cut * (size.height + birdSize.height) / 2) {
        touchBird();
    }
}

void BirdFlyElement::touchBird()
{
    BirdFlyGameLayer* layer = owner->getFlyLayer();
    Bird* bird = layer->getBird();
    // Taken while the element still has its parent, which the conversion needs. showFloating wants
    // a world point because it draws in the scene layer, which does not scroll with the flight.
    const eng::Vec2 world = getParent()->convertToWorldSpace(getPosition());
    auto* audio = eng::AudioEngine::getInstance();
    switch (elementKind) {
        case kBonus:
            // The clock counts frames and reportScore shows 60 of them as a second, so 180 frames
            // are 3 seconds.
            owner->addFrames(180);
            owner->showFloating("add3.png", world);
            audio->playEffect(kTimeSound);
            break;
        case kWhiteBalloon:
            // The speed is replaced, not added to, so a falling bird is thrown up as hard as a
            // rising one. This works even after touch has been taken away.
            bird->ySpeed = dynamicValue(9);
            owner->addFrames(60);
            owner->showFloating("add1.png", world);
            audio->playEffect(kNormalSound);
            break;
        case kBlackBalloon:
            bird->ySpeed = dynamicValue(9);
            owner->addFrames(-180);
            owner->showFloating("reduce3.png", world);
            audio->playEffect(kBlackSound);
            break;
        default:
            // The bird falls through the cloud over many frames: one stun per cloud.
            if (!hasStruck) {
                hasStruck = true;
                layer->stunBird();
                audio->playEffect(kBoomSound);
            }
            return;  // the cloud stays
    }
    --layer->elementCount;
    leaveParentFromOwnHandler(this);
}

// ---- the camera

BirdFollow* BirdFollow::create(eng::Node* bird, const eng::Rect& worldRect, eng::Node* middleLayer)
{
    auto* follow = new (std::nothrow) BirdFollow();
    if (follow == nullptr) {
        return nullptr;
    }
    // Until autorelease is reached the object belongs to this function, so a failed init has to
    // delete it by hand.
    if (!follow->init(bird, worldRect)) {
        delete follow;
        return nullptr;
    }
    follow->middle = middleLayer;
    follow->autorelease();
    return follow;
}

// In a window 640 wide, a bird at x 1000 puts the flight layer at 160 - 1000 = -840 and the middle
// layer at -210. The clamp comes before both moves, so the two layers stop together at the ends of
// the world. The bird's height is ignored, so the view does not follow climbs.
void BirdFollow::step(float)
{
    if (target_ == nullptr) {
        return;
    }
    float x = 0.25f * fullScreen_.x - followed_->getPositionX();
    if (boundarySet_) {
        x = std::max(leftBoundary_, std::min(rightBoundary_, x));
    }
    target_->setPosition(eng::Vec2(x, 0));
    if (middle != nullptr) {
        middle->setPosition(eng::Vec2(0.25f * x, 0));
    }
}

// ---- the flight layer

BirdFlyGameLayer* BirdFlyGameLayer::createLevel(MiniGameBirdFlyScene* scene)
{
    auto* layer = eng::createObject<BirdFlyGameLayer>();
    if (layer == nullptr) {
        return nullptr;
    }
    if (!layer->initLevel(scene)) {
        return nullptr;  // left to the pool
    }
    return layer;
}

bool BirdFlyGameLayer::initLevel(MiniGameBirdFlyScene* scene)
{
    owner = scene;
    // These are bird positions along x, not scores; beyond each one spawnKind uses another table.
    // startRound shifts them and nextSpawnX by the distance scrolled during the glide, so waiting
    // before the start brings nothing closer.
    hardMark1 = dynamicValue(2000);
    hardMark2 = dynamicValue(3000);
    hardMark3 = dynamicValue(5000);
    nextSpawnX = dynamicValue(400);
    layerSize = kMiniGameSizeDevice;
    MiniGameUtil::scaleLayerToMiddleBottom(this, layerSize);
    setTouchEnabled(true);
    scheduleUpdate();
    loadLevel();
    return true;
}

void BirdFlyGameLayer::loadLevel()
{
    const float w = layerSize.width, h = layerSize.height;
    // One sprite serves as the whole ground: its texture rectangle is far wider than the picture,
    // and the repeat wrap fills that width with copies.
    if (eng::Texture2D* texture = eng::Director::getInstance()->getTextureCache()->addImage(path("qianjing.png"))) {
        foreground = eng::Sprite::createWithTexture(texture);
        eng::Texture2D::TexParams params;  // linear, repeated across, clamped upwards
        params.wrapS = eng::Texture2D::Wrap::REPEAT;
        params.wrapT = eng::Texture2D::Wrap::CLAMP_TO_EDGE;
        texture->setTexParameters(params);
        foreground->setTextureRect(
            eng::Rect(0, 0, w * dynamicValue(10000), static_cast<float>(texture->getPixelsHigh())));
    } else {
        eng::log("bird flight: picture qianjing.png is missing");
        foreground = eng::Sprite::create();
    }
    foreground->setAnchorPoint(eng::Vec2::ZERO);
    foreground->setPosition(eng::Vec2::ZERO);
    addChild(foreground, -1);

    bird = Bird::create(this);
    bird->setPosition(eng::Vec2(0.4f * w, 0.5f * h));
    bird->xSpeed = dynamicValue(2);
    addChild(bird, 2);
    bird->scheduleUpdate();
    birdSize = bird->bodySprite->getContentSize();

    // The world is as wide as the ground strip. The middle layer is fetched here, so the scene has
    // to create it before the flight layer.
    followAction = BirdFollow::create(bird, eng::Rect(0, 0, w * dynamicValue(10000), h),
                                      owner != nullptr ? owner->getMiddleLayer() : nullptr);
    if (followAction != nullptr) {
        runAction(followAction);
        followAction->step(0);
    }
}

void BirdFlyGameLayer::onEnter()
{
    eng::Layer::onEnter();
    showMiniGameBanner(true);
}

void BirdFlyGameLayer::onExit()
{
    // A finger lifted while another scene (the pause) is on top is never reported here: the
    // flight goes on from no touch.
    isTouching = false;
    eng::Layer::onExit();
}

bool BirdFlyGameLayer::isFlying() const
{
    return owner != nullptr && owner->getGameState() == 0 && bird != nullptr && bird->flyPhase == 1;
}

bool BirdFlyGameLayer::onTouchBegan(eng::Touch*, eng::Event*)
{
    if (canTouch) {
        isTouching = true;
    }
    return true;
}

void BirdFlyGameLayer::onTouchEnded(eng::Touch*, eng::Event*)
{
    if (canTouch) {
        isTouching = false;
    }
}

void BirdFlyGameLayer::onTouchCancelled(eng::Touch* touch, eng::Event* event)
{
    onTouchEnded(touch, event);
}

void BirdFlyGameLayer::update(float)
{
    if (!isFlying()) {
        return;
    }
    CreatWhiteBalloon_BlackBalloon();
    // The hold puts a floor under the speed. A balloon's kick of 9 lies above that floor and is
    // left alone until gravity has worn it down.
    if (isTouching && bird->ySpeed < dynamicValue(3)) {
        bird->ySpeed = dynamicValue(3);
    }
}

int BirdFlyGameLayer::spawnKind(float birdX, int r) const
{
    using K = BirdFlyElement;
    // The farthest mark is tested first, since a bird past hardMark3 is past the others too. A
    // draw of 55 gives a black balloon beyond hardMark3 or hardMark2, a white one beyond hardMark1
    // and a bonus before that.
    if (birdX > hardMark3) {
        return r > 60 ? K::kThundercloud : r > 40 ? K::kBlackBalloon : r > 20 ? K::kWhiteBalloon : K::kBonus;
    }
    if (birdX > hardMark2) {
        return r > 50 ? K::kBlackBalloon : r > 25 ? K::kWhiteBalloon : K::kBonus;
    }
    if (birdX > hardMark1) {
        return r > 40 ? K::kWhiteBalloon : K::kBonus;
    }
    return K::kBonus;
}

BirdFlyElement* BirdFlyGameLayer::addElement(int kind, const eng::Vec2& at)
{
    BirdFlyElement* element = BirdFlyElement::create(owner, kind);
    if (element == nullptr) {
        return nullptr;
    }
    element->setPosition(at);
    addChild(element, 1);
    element->scheduleUpdate();
    ++elementCount;
    return element;
}

void BirdFlyGameLayer::CreatWhiteBalloon_BlackBalloon()
{
    const float b = bird->getPositionX();
    if (b <= nextSpawnX) {
        return;
    }
    const int kind = spawnKind(b, createRandomInt(1, 99));
    int count = 1;
    switch (kind) {
        case BirdFlyElement::kBonus: count = createRandomInt(1, 2); break;
        case BirdFlyElement::kBlackBalloon: count = createRandomInt(2, 3); break;
        default: count = createRandomInt(2, 5); break;
    }
    const float h = layerSize.height;
    const float first = b + 0.8f * layerSize.width;
    float x = first;
    float previousWidth = 0;
    for (int i = 0; i < count; ++i) {
        BirdFlyElement* element = BirdFlyElement::create(owner, kind);
        if (element == nullptr) {
            continue;
        }
        const eng::Size size = element->getElementSize();
        // Member i stands i gaps from the first, the gap drawn anew for each member.
        if (i > 0) {
            // With first at 1252, a draw of 40 and a previous width of 60, member 2 stands at 1252
            // + 2 * 100 = 1452 before scaling.
            x = first +
                static_cast<float>(i) * dynamicValue(static_cast<float>(createRandomInt(30, 50)) + previousWidth);
        }
        previousWidth = size.width;
        // On a short window the top falls below the low bound: the draw gives the low bound.
        const float top = winHeight() - dynamicValue(100) - size.height;
        int y = 0;
        switch (kind) {
            case BirdFlyElement::kBonus: y = randomBetween(0.35f * h, top); break;
            case BirdFlyElement::kThundercloud: y = randomBetween(0.5f * h, top); break;
            default:
                y = randomBetween(-0.1f * h, 0.2f * h);
                element->riseSpeed = dynamicValue(static_cast<float>(createRandomInt(1, 3)));
                break;
        }
        element->setPosition(eng::Vec2(x, static_cast<float>(y)));
        addChild(element, 1);
        element->scheduleUpdate();
        ++elementCount;
    }
    // The next group waits until the bird has passed this one. If no member could be made, x is
    // still first, so the spawner moves on instead of trying again on the next frame.
    nextSpawnX = x + dynamicValue(static_cast<float>(createRandomInt(150, 300)));
}

void BirdFlyGameLayer::stunBird()
{
    canTouch = false;
    isTouching = false;
    // The endless wing animation has to stop first, or its next frame would replace the stun
    // picture.
    bird->bodySprite->stopAllActions();
    bird->bodySprite->setTexture(path("n4.png"));
    eng::Sprite* spark = spriteOf("dian1.png");
    spark->setPosition(bird->getPosition());
    addChild(spark, 2);
    spark->runAction(eng::Sequence::create(
        playFramesOrWait(frames({"dian1.png", "dian2.png", "dian1.png", "dian2.png"}, 0.1f), 0.4f),
        eng::FadeOut::create(0.2f), eng::RemoveSelf::create()));
    // Sideways flight ends but ySpeed is kept, so gravity carries the bird down to the landing
    // that closes the round.
    bird->xSpeed = 0;
}

// ---- the game

eng::Scene* MiniGameBirdFlyScene::scene()
{
    // Seeding has to come before create, because init already draws the clouds and hills.
    qv::RandomSeed::seedDraws();  // each open deals anew; a run seed replays
    MiniGameBirdFlyScene* layer = MiniGameBirdFlyScene::create();
    if (layer == nullptr) {
        return nullptr;
    }
    eng::Scene* scene = eng::Scene::create();
    scene->setName("MiniGameBirdFly");
    if (MiniGameBgLayer* bg = MiniGameBgLayer::layerWithFile(path("beijing.png"))) {
        scene->addChild(bg, -2);
    }
    layer->hud = MiniGameCommomBgLayer::creatUILayer(true, 20);
    if (layer->hud != nullptr) {
        scene->addChild(layer->hud, 3);
    }
    scene->addChild(layer);
    // This uses getParent(), so the layer must have joined the scene first.
    layer->initTapLayer();
    return scene;
}

MINIGAME_REGISTER_SCENE(MiniGameBirdFlyScene::kGameId, &MiniGameBirdFlyScene::scene)

// The flight layer asks for the banner as it comes on screen.
MiniGameBirdFlyScene::MiniGameBirdFlyScene() : MiniGameRoundLayer(EnterBanner::kNone)
{
    gameState = -1;  // until the tap layer starts the flight
    entry = MiniGameData::getInstance()->getMiniGameByID(kGameId);
    highScore = MiniGameService::getInstance()->getIntegerForKey(entry.getKey(), 0);
}

bool MiniGameBirdFlyScene::init()
{
    if (!MiniGameBaseLayer::init()) {
        return false;
    }
    setName("MiniGameBirdFlyScene");
    layerSize = kMiniGameSizeDevice;
    middleLayer = eng::Layer::create();
    MiniGameUtil::scaleLayerToMiddleBottom(this, layerSize);
    MiniGameUtil::scaleLayerToMiddleBottom(middleLayer, layerSize);
    addChild(middleLayer, 0);
    isHalfScale = !MiniGameUtil::shouldShowHighRetinaImages();
    flyLayer = BirdFlyGameLayer::createLevel(this);
    if (flyLayer == nullptr) {
        return false;
    }
    addChild(flyLayer, 2);
    LoadMiddleLayer();
    scheduleUpdate();
    setTouchEnabled(true);
    return true;
}

void MiniGameBirdFlyScene::LoadMiddleLayer()
{
    const float w = layerSize.width, h = layerSize.height;
    // A step is the previous width, a gap and the piece's own width. At a layer width of 640, a
    // first piece 100 wide with a gap of 300 stands at 128 + 300 + 100 = 528, and a next one 120
    // wide with a gap of 200 at 528 + 100 + 200 + 120 = 948.
    for (int kind : {BirdFlyElement::kCloud, BirdFlyElement::kHill}) {
        float x = 0.2f * w;
        float previousWidth = 0;
        const int count = createRandomInt(3, 5);
        for (int i = 0; i < count; ++i) {
            const int picture = kind == BirdFlyElement::kCloud ? createRandomInt(1, 3) : createRandomInt(3, 5);
            BirdFlyElement* piece = BirdFlyElement::create(this, kind, picture);
            if (piece == nullptr) {
                continue;
            }
            const float width = piece->getElementSize().width;
            x = x + previousWidth + static_cast<float>(randomBetween(0.3f * w, 0.8f * w)) + width;
            previousWidth = width;
            const float y = kind == BirdFlyElement::kCloud ? static_cast<float>(randomBetween(0.4f * h, 0.6f * h)) : 0;
            piece->setPosition(eng::Vec2(x, y));
            piece->elementIndex = i;
            middleLayer->addChild(piece);
            piece->scheduleUpdate();
        }
        (kind == BirdFlyElement::kCloud ? lastCloudX : lastHillX) = x;
    }
}

float MiniGameBirdFlyScene::nextSceneryX(int kind)
{
    // Held by reference, so the end of the row moves with each call: from 948 and a draw of 400
    // the piece goes to 1348, and the next call counts from there.
    float& last = kind == BirdFlyElement::kCloud ? lastCloudX : lastHillX;
    last += static_cast<float>(randomBetween(0.5f * layerSize.width, layerSize.width));
    return last;
}

void MiniGameBirdFlyScene::initTapLayer()
{
    MiniGameTapLayer::showOn(getParent(), this);
    gameState = -1;
}

void MiniGameBirdFlyScene::startRound()
{
    Bird* bird = flyLayer->getBird();
    bird->flyPhase = 1;
    bird->xSpeed = dynamicValue(3.5f);
    bird->ySpeed = dynamicValue(3);
    // The size of the layer's x is the distance scrolled so far. After a glide that scrolled 340,
    // the first spawn moves from 400 to 740 before scaling, the marks move as far, and startX
    // keeps those 340 out of the score.
    const float d = std::fabs(flyLayer->getPositionX());
    flyLayer->nextSpawnX += d;
    flyLayer->hardMark1 += d;
    flyLayer->hardMark2 += d;
    flyLayer->hardMark3 += d;
    startX = d;
}

void MiniGameBirdFlyScene::gameDown()
{
    // The landing frame's move counts: the score is the distance reached.
    reportScore();
    // This only asks for the game over panel: update shows it and moves the state on to 2, so it
    // appears once.
    gameState = 1;
}

void MiniGameBirdFlyScene::update(float)
{
    if (gameState == 0 && flyLayer->isFlying()) {
        GameTimeUpdate();
    }
    if (gameState == 1) {
        MiniGameGameOver::showOn(getParent(), this);
        gameState = 2;
        ++gameOvers;
    }
}

void MiniGameBirdFlyScene::reportScore()
{
    // With startX at 340 and the bird at 1340 the score is 100. The doubling for half-scale
    // pictures follows the cut to a whole number, so those scores are even.
    score = static_cast<int>((flyLayer->getBird()->getPositionX() - startX) / 10);
    if (isHalfScale) {
        score *= 2;
    }
    if (hud != nullptr) {
        // A black balloon can take the clock below 0: the display stops at 0.
        hud->getScoreAndTimer(std::max(0, (totalFrames - frameCount) / 60), score);
    }
}

void MiniGameBirdFlyScene::GameTimeUpdate()
{
    ++frameCount;
    reportScore();
    // At or past the end: a black balloon can take the total below the count.
    if (frameCount >= totalFrames || MiniGameService::getInstance()->targetModeAndReachTheGoal(score)) {
        // The round does not end here. The bird sinks without touch, and the score goes on
        // counting until comfirmGameOver finds the landing.
        flyLayer->canTouch = false;
        flyLayer->isTouching = false;
    }
}

void MiniGameBirdFlyScene::showFloating(const std::string& picture, const eng::Vec2& world)
{
    eng::Sprite* sprite = spriteOf(picture);
    sprite->setPosition(convertToNodeSpace(world));
    addChild(sprite, 2);
    sprite->runAction(eng::Sequence::create(eng::MoveBy::create(0.3f, eng::Vec2(0, dynamicValue(60))),
                                            eng::FadeOut::create(0.3f), eng::RemoveSelf::create()));
}

void MiniGameBirdFlyScene::ToResult()
{
    const int coins = MiniGameResult::commonPayOut(entry, score, highScore);
    eng::log("---%d==", coins);
    MiniGameResult::showResult(score, coins, highScore);
}
