/*
 * Runs one kart round as a state machine in gameState: -1 waits, 0 asks for the start, 1 drives
 * and 3 is the pause after a crash. While driving, update() slides the road down at the speed
 * service's rate, adds a segment when the built road is about to run out, has the road test its
 * items against the car and refreshes the display. Swipes go to the car as turn actions; the blood
 * it loses comes back through update(), which ends the round. startRound() brings the speed
 * service into play, and ToResult() and the destructor drop it.
 */
#include "MiniGames/Parkour/MiniGameParkourScene.h"

#include <cmath>

#include "Game/GameDefine.h"
#include "MiniGames/Parkour/MiniHeroSprite.h"
#include "MiniGames/Parkour/MiniMapNode.h"
#include "MiniGames/Parkour/MiniNewFollow.h"
#include "MiniGames/Parkour/MiniPropSprite.h"
#include "MiniGames/Parkour/MiniSpeedService.h"
#include "MiniGames/Shell/MiniGameData.h"
#include "MiniGames/Shell/MiniGameService.h"
#include "engine/Director.h"
#include "engine/Event.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "template/RandomSeed.h"

eng::Scene* MiniGameParkourScene::scene()
{
    // Comes before create(), because init() builds the road and that already draws random item
    // groups for the first segment.
    qv::RandomSeed::seedDraws();  // each open deals anew; a run seed replays
    MiniGameParkourScene* layer = MiniGameParkourScene::create();
    if (layer == nullptr) {
        eng::log("kart runner: the game cannot be built");
        return nullptr;
    }
    eng::Scene* scene = eng::Scene::create();
    scene->addChild(layer);
    MiniGameCommomBgLayer* display = MiniGameCommomBgLayer::creatUILayer(true, 0);
    if (display != nullptr) {
        const float shift = 5 * sizeScale;
        if (eng::Node* clock = display->getClock()) {
            clock->setVisible(false);
        }
        if (eng::Node* level = display->getLevel()) {
            level->setVisible(true);
            level->setPositionX(level->getPositionX() + shift);
        }
        if (eng::Node* time = display->getTimeLable()) {
            time->setPositionX(time->getPositionX() + shift);
        }
        // Order 9 keeps the display above the game layer and below the result, which ToResult()
        // adds at 10.
        scene->addChild(display, 9);
        layer->hud = display;
    }
    return scene;
}

bool MiniGameParkourScene::init()
{
    if (!MiniGameBaseLayer::init()) {
        return false;
    }
    gameScore = 0;
    stretchCount = 0;
    segmentCount = 0;
    // No branch of update() acts on -1, so the road holds still until the state becomes 0.
    gameState = -1;
    entry = MiniGameData::getInstance()->getMiniGameByID(kGameId);
    highScore = MiniGameService::getInstance()->getIntegerForKey(kHighScoreKey, 0);
    colourLayer = eng::LayerColor::create(eng::Color4B(0, 0, 0, 0));
    addChild(colourLayer);
    roadMap = MiniMapNode::create();
    if (roadMap == nullptr) {
        return false;
    }
    colourLayer->addChild(roadMap);
    hero = MiniHeroSprite::create(kHeroTypeDefault);
    if (hero == nullptr) {
        return false;
    }
    hero->RunHeroAction(kHeroIdle, kStopAll);
    placeCarAtStart();
    colourLayer->addChild(hero);
    colourLayer->runAction(MiniNewFollow::create(hero, kFollowPan));
    roadMap->runAction(MiniNewFollow::create(hero, kFollowDown));
    initTapLayer();
    scheduleUpdate();
    return true;
}

MiniGameParkourScene::~MiniGameParkourScene()
{
    MiniSpeedService::destroyInstance();
}

// The speed service is no node of the scene: it pauses and resumes with the game by hand.
void MiniGameParkourScene::onEnter()
{
    MiniGameRoundLayer::onEnter();
    // On the first entry no round has started and the service may not exist yet, hence the check.
    if (MiniSpeedService::hasInstance()) MiniSpeedService::getInstance()->resumeSteps();
}

void MiniGameParkourScene::onExit()
{
    if (MiniSpeedService::hasInstance()) MiniSpeedService::getInstance()->pauseSteps();
    MiniGameRoundLayer::onExit();
}

void MiniGameParkourScene::placeCarAtStart()
{
    hero->setPosition(eng::Vec2(getContentSize().width * 0.5f, 115 * sizeScale));
}

void MiniGameParkourScene::initTapLayer()
{
    MiniGameCountDownLayer::showOn(this, this);
}

void MiniGameParkourScene::startRound()
{
    setTouchEnabled(true);  // one touch at a time
    MiniSpeedService::getInstance()->restart();
}

void MiniGameParkourScene::update(float dt)
{
    if (gameState == 0) {
        gameState = 1;
        hero->RunHeroAction(kHeroStart, kStopAll);
        return;
    }
    if (gameState != 1) {
        return;
    }
    if (hero->getBlood() < 1) {
        hero->stopAllActions();
        // Leaving state 1 makes later frames return early, so the game-over timer is set once and
        // swipes are refused during its 3 seconds.
        gameState = 3;
        scheduleOnce([this](float t) { GameOver(t); }, 3.0f, "gameOver");
        return;
    }
    roadMap->setPositionY(roadMap->getPositionY() - MiniSpeedService::getInstance()->getSpeed() * dt);
    // The road's top edge lies at its y plus its built height. At scale 1 with 2000 points built,
    // the next segment is added once y falls to -1040, when that edge has come down to 960.
    if (roadMap->getPositionY() <= 960 * sizeScale - roadMap->getMapsHeight()) {
        appendSegment();
    }
    roadMap->collideItems(hero);
    if (hud != nullptr) {
        hud->getScoreAndTimer(stretchCount == 0 ? 1 : stretchCount, gameScore);
    }
}

// Even segments take map 0, odd ones cycle through maps 1 to 3: segment 1 gets 0 % 3 + 1 = 1,
// segment 3 map 2, segment 5 map 3 and segment 7 map 1 again. Neighbouring segments thus never
// share a map, which matters because addMap() moves a map's single layer instead of copying it.
void MiniGameParkourScene::appendSegment()
{
    ++segmentCount;
    if (segmentCount % 2 == 0) {
        MiniSpeedService::getInstance()->startAddSpeed();
        roadMap->addMap(0, segmentCount, roadMap->getMapsHeight());
    } else {
        roadMap->addMap(stretchCount % 3 + 1, segmentCount, roadMap->getMapsHeight());
        ++stretchCount;
    }
}

bool MiniGameParkourScene::onTouchBegan(eng::Touch* touch, eng::Event*)
{
    if (gameState != 1) {
        return false;
    }
    touchStart = touch->getLocation();
    touchNow = touchStart;
    // One touch gives at most one lane change: the first long enough move disarms it, and a new
    // touch is needed to arm it again.
    touchArmed = true;
    return true;
}

void MiniGameParkourScene::onTouchMoved(eng::Touch* touch, eng::Event*)
{
    touchNow = touch->getLocation();
    if (gameState != 1 || !touchArmed) {
        return;
    }
    const float dx = touchNow.x - touchStart.x;
    if (std::fabs(dx) < 10) {
        return;
    }
    const float tileWidth = roadMap->getTileSize().width;
    const bool right = dx > 0;
    // A lane is three tiles wide, so with 40-point tiles a right swipe moves the car by 120 and a
    // left one by -120.
    hero->setMovePoint(eng::Vec2((right ? 3 : -3) * tileWidth, 0));
    // During a turn roadId already names the lane being entered, so this judges a swipe by where
    // the car will be.
    const bool edge = right ? hero->getRoadId() == 3 : hero->getRoadId() == 1;
    if (!edge && hero->getBlood() > 0) {
        hero->RunHeroAction(right ? kHeroTurnRight : kHeroTurnLeft, kStopNothing);
    }
    touchArmed = false;
}

void MiniGameParkourScene::GameOver(float)
{
    MiniGameGameOver::showOn(this, this);
}

void MiniGameParkourScene::ToResult()
{
    if (gameScore > highScore) {
        highScore = gameScore;
        MiniGameService::getInstance()->setIntegerForKey(kHighScoreKey, highScore);
    }
    // The result reads the current game's catalogue entry: make it this game's.
    MiniGameService::getInstance()->setGlobleGameId(kGameId);
    MiniSpeedService::destroyInstance();  // the round is over
    eng::Scene* running = eng::Director::getInstance()->getRunningScene();
    if (running != nullptr) {
        if (eng::Node* result = MiniGameResult::scene(gameScore, 0, highScore)) {
            running->addChild(result, 10);
        }
    }
}

void MiniGameParkourScene::restart(eng::Ref*)
{
    gameState = -1;
    stretchCount = 0;
    segmentCount = 0;
    hero->RunHeroAction(kHeroIdle, kStopAll);
    placeCarAtStart();
    hero->restart();
    // This also drops the follow action, which is why a new one is started below. The position
    // must return to zero because the rebuilt road begins at height 0 again.
    roadMap->stopAllActions();
    roadMap->setPosition(eng::Vec2::ZERO);
    roadMap->runAction(MiniNewFollow::create(hero, kFollowDown));
    roadMap->restart();
    MiniSpeedService::getInstance()->restart();
}

void MiniGameParkourScene::menuSpeedUpCallBack(eng::Ref*)
{
    MiniSpeedService::getInstance()->startAddSpeed();
}

void MiniGameParkourScene::menuSpeedDownCallBack(eng::Ref*)
{
    MiniSpeedService::getInstance()->startDownSpeed();
}
