/*
 * Runs a jumping game steered by tilting the device: the jumper rises, falls and bounces on
 * platforms, each used up by one touch. The scene holds the score and game state, and the world
 * layer holds the jumper, the platforms and the height built so far. The jumper hops in place
 * until startRound sets jumpPhase to 1, and its next landing launches it into phase 2, where
 * platforms and clouds come alive. The layer stacks new patterns above it, and a long fall or a
 * reached goal sets gameState to 1, which the scene turns into the game over.
 */
#include "MiniGames/Jump/MiniGameJumpScene.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "Game/GameDefine.h"
#include "MiniGames/Shell/MiniGameRegistry.h"
#include "MiniGames/Shell/MiniGameService.h"
#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/input/Device.h"
#include "template/RandomSeed.h"

namespace {
const char* const kBounceSound = "sound/MiniGames/WhackBoo/WhackBoo_normal.mp3";

// The platform patterns, rows from the bottom: # a platform, . none.
std::vector<std::string> repeat(std::initializer_list<std::pair<const char*, int>> runs)
{
    std::vector<std::string> rows;
    for (const auto& run : runs) {
        // Writes a run out as equal rows: {"####", 20} becomes twenty rows of four platforms.
        rows.insert(rows.end(), static_cast<size_t>(run.second), run.first);
    }
    return rows;
}

// Takes k without a check, so callers must first bring it into 0 to 20. The table is built on the
// first call and shared after that.
const std::vector<std::string>& matrix(int k)
{
    static const std::vector<std::string> patterns[JumpGameLayer::kPatternCount] = {
        {"########", ".#######", "..######", "...#####", "....####", ".....###", "......##", ".......#", "#.......",
         "##......", "###.....", "####....", "#####...", "######.."},
        repeat({{"####", 20}}),
        {"##########", ".########.", "..######..", "...####...", "....##...."},
        {"#.#", ".#.", "#.#"},
        {"##...", ".##..", "..##.", "...##", "..##.", ".##..", "##...", ".##..", "..##.", "...##", "..##.", ".##..",
         "##..."},
        {"...##", "..##.", ".##..", "##...", ".##..", "..##.", "...##", "..##.", ".##..", "##...", ".##..", "..##.",
         "...##"},
        {"...#...", "..###..", ".#####.", "#######", ".#####.", "..###..", "...#..."},
        repeat({{"#", 20}}),
        repeat({{"#", 20}}),
        repeat({{"#..", 5}, {".#.", 5}, {"..#", 5}}),
        repeat({{"..#", 5}, {".#.", 5}, {"#..", 5}}),
        repeat({{"#.", 1}, {".#", 1}, {"#.", 1}, {".#", 1}, {"#.", 1}, {".#", 1}, {"#.", 1}, {".#", 1}}),
        {"#"},
        {"#..#"},
        {"...#...", "..#.#..", ".#...#.", "#.....#"},
        {".##....", "....##.", "..##...", ".....##", "##....."},
        {"##"},
        {"..#", ".#.", "#..", "#..", "#..", "#..", ".#.", "..#", ".#.", "#..", "#..", "#..", "#.."},
        {".#....", ".....#", "#.....", "....#."},
        repeat({{".#.", 6}, {"...", 3}, {"#.#", 6}, {"...", 3}, {"..#", 6}}),
        repeat({{".#.", 6}, {"...", 3}, {"#.#", 6}, {"...", 3}, {"#..", 6}}),
    };
    return patterns[k];
}

// Per pattern: gaps across and up, the range of the random left margin and the shift per row
// (in platform widths).
const int matrixDisX[JumpGameLayer::kPatternCount] = {10,  20, 5,   50, 5,  5,   5,   0,  0,   200, 200,
                                                      300, 0,  120, 20, 35, 350, 230, 40, 225, 225};
// InitOneMatrix halves these values before scaling them, as it does with the other three tables.
// All four are indexed by pattern and must stay in step with the list above.
const int matrixDisY[JumpGameLayer::kPatternCount] = {10,  25, 200, 50,  50,  50, 5,   40,  40, 160, 160,
                                                      200, 0,  0,   200, 200, 0,  200, 200, 0,  0};
// For pattern 8 the range is measured back from the right edge, for the others from the left edge.
const int matrixRandomMax[JumpGameLayer::kPatternCount] = {90,  340, 4,  360, 320, 320, 190, 10, 10, 60, 60,
                                                           220, 580, 40, 100, 10,  170, 0,   30, 10, 10};
// Only patterns 7 and 8 lean: a positive value moves each higher row to the right, a negative one
// to the left.
const float matrixDisOffX[JumpGameLayer::kPatternCount] = {0, 0, 0, 0, 0, 0, 0, 0.5f, -0.5f, 0, 0,
                                                           0, 0, 0, 0, 0, 0, 0, 0,    0,     0};

std::string path(const std::string& file)
{
    return MiniGameUtil::getJumpPath(file);
}

eng::Sprite* spriteOf(const std::string& file)
{
    eng::Sprite* sprite = eng::Sprite::create(path(file));
    // An empty sprite takes the place of a missing picture, so callers can use the result at once;
    // its size is then zero.
    if (sprite == nullptr) {
        eng::log("tilt jump: picture %s is missing", file.c_str());
        sprite = eng::Sprite::create();
    }
    return sprite;
}

// A uniform draw in [0, 1).
float unit()
{
    return static_cast<float>(lrand48()) / 2147483648.0f;
}
}  // namespace

// ---- the jumper

Jumper* Jumper::create(JumpGameLayer* layer)
{
    auto* jumper = eng::createObject<Jumper>();
    if (jumper == nullptr) {
        return nullptr;
    }
    jumper->world = layer;
    jumper->bodySprite = spriteOf("dh1.png");
    // The picture is a child, so playFrames animates it apart from the jumper's own movement.
    jumper->addChild(jumper->bodySprite);
    return jumper;
}

void Jumper::playFrames(std::initializer_list<const char*> files, float delay)
{
    eng::Animation* animation = eng::Animation::create();
    for (const char* file : files) {
        animation->addSpriteFrameWithFile(path(file));
    }
    animation->setDelayPerUnit(delay);
    // If no picture could be loaded, the animation already running is left alone.
    if (!animation->getFrames().empty()) {
        bodySprite->stopAllActions();
        bodySprite->runAction(eng::Animate::create(animation));
    }
}

// Moves the jumper by one frame. Phase 0 hops in place before play, phase 1 waits for that hop to
// end, and phase 2 is the real climb.
void Jumper::update(float)
{
    MiniGameJumpScene* scene = world->getOwner();
    if (scene == nullptr || scene->getGameState() != 0) {
        return;
    }
    if (MiniGameService::getInstance()->targetModeAndReachTheGoal(scene->getScore())) {
        // State 1 asks for the end; the scene's update answers it by showing the game over.
        scene->setGameState(1);
        return;
    }
    ySpeed -= dynamicValue(0.25f);
    // Leaving with +jumpSpeed and losing the same amount each frame, the jumper is back where it
    // left when the speed reaches -jumpSpeed. Before scaling, 8 falls to -8 in 64 steps of 0.25,
    // and the moves in between add up to zero.
    if (jumpPhase < 2 && ySpeed <= -jumpSpeed) {
        // Back at the start height.
        if (jumpPhase == 1) {
            jumpSpeed = dynamicValue(9);
            // The launch has twice the bounce speed, 18 against 9 before scaling, to carry the
            // jumper up to the first platforms.
            ySpeed = 2 * jumpSpeed;
            jumpPhase = 2;
        } else {
            ySpeed = jumpSpeed;
            playFrames({"dh1.png", "dh2.png", "dh3.png", "dh4.png", "dh5.png"}, 0.1f);
        }
        eng::AudioEngine::getInstance()->playEffect(kBounceSound);
        // Leaves without moving: the jumper already stands at its start height, and a further step
        // would let the hops drift.
        return;
    }
    if (jumpPhase == 2) {
        if (ySpeed >= 0) {
            // Zero stands for "not falling". Any bounce makes the speed positive and clears the
            // mark, so each fall is measured from its own top.
            fallStartY = 0;
        } else if (fallStartY == 0) {
            fallStartY = getPositionY();
        }
    }
    const float w = world->getLayerSize().width;
    float x = getPositionX() + xSpeed;
    // Leaving at one side brings the jumper in at the other.
    if (x > w) {
        x = 0;
    } else if (x < 0) {
        x = w;
    }
    setPosition(eng::Vec2(x, getPositionY() + ySpeed));
    scene->reachHeight(getPositionY());
    comfirmGameOver();
}

void Jumper::comfirmGameOver()
{
    // The round is lost after falling more than one layer height below the last top, wherever that
    // was. It is tested after the move, so the new position counts.
    if (jumpPhase == 2 && fallStartY != 0 && std::fabs(fallStartY - getPositionY()) > world->getLayerSize().height) {
        world->getOwner()->setGameState(1);
    }
}

// ---- platforms and clouds

GameElement* GameElement::create(JumpGameLayer* layer, const std::string& picture, bool cloud)
{
    auto* element = eng::createObject<GameElement>();
    if (element == nullptr) {
        return nullptr;
    }
    // The element reads the jumper through the layer in its update, so the layer's jumper has to
    // exist before elements are scheduled.
    element->world = layer;
    element->isCloud = cloud ? 1 : 0;
    element->elementSprite = spriteOf(picture);
    element->addChild(element->elementSprite);
    return element;
}

// Nothing here happens before phase 2. A cloud is moved up and used again, while a platform leaves
// for good when it is touched or left behind.
void GameElement::update(float)
{
    MiniGameJumpScene* scene = world->getOwner();
    Jumper* jumper = world->getJumper();
    if (scene == nullptr || jumper->jumpPhase != 2 || getParent() == nullptr) {
        return;
    }
    const eng::Size& size = world->getLayerSize();
    // Clouds drift in phase 2 whatever the game state; platforms only while the round runs.
    if (!isCloud && scene->getGameState() != 0) {
        return;
    }
    if (isCloud) {
        // A cloud more than 0.6 heights below the jumper is put at least 1.2 heights further up,
        // at 0.3 to 0.7 of the width.
        if (getPositionY() < jumper->getPositionY() - 0.6f * size.height) {
            const float r1 = unit(), r2 = unit();
            setPosition(eng::Vec2(r1 * 0.4f * size.width + 0.3f * size.width,
                                  getPositionY() + r2 * 0.5f * size.width + 1.2f * size.height));
        } else if (jumper->getPositionY() >= 0.5f * size.height) {
            // Going along at half the jumper's speed, the cloud slides past at half the pace of
            // the platforms and looks further away.
            setPositionY(getPositionY() + jumper->ySpeed / 2);
        }
        return;
    }
    // The camera aims to hold the jumper at 0.4 of the screen height, so a platform 0.8 heights
    // below it is normally well out of view.
    if (getPositionY() < jumper->getPositionY() - 0.8f * size.height) {
        --world->elementCount;
        leaveParentFromOwnHandler(this);
        return;
    }
    const eng::Size mine = elementSprite->getContentSize();
    const eng::Size body = jumper->bodySprite->getContentSize();
    // Two boxes around their centres overlap when the distance on both axes is below half the sum
    // of the sizes: a platform 60 wide and a body 40 wide meet within 50.
    if (std::fabs(getPositionX() - jumper->getPositionX()) < (mine.width + body.width) / 2 &&
        std::fabs(getPositionY() - jumper->getPositionY()) < (mine.height + body.height) / 2) {
        // Only ever raises the speed, so the double-speed launch isn't slowed by platforms on its
        // way. The touch also counts while rising: before scaling, a speed of 3 becomes 9.
        if (jumper->ySpeed < jumper->jumpSpeed) {
            jumper->ySpeed = jumper->jumpSpeed;
        }
        jumper->playFrames({"dh5.png", "dh4.png", "dh5.png"}, 0.05f);
        eng::AudioEngine::getInstance()->playEffect(kBounceSound);
        --world->elementCount;
        leaveParentFromOwnHandler(this);  // last: the platform is used up
    }
}

// ---- the camera

BRFollow* BRFollow::create(eng::Node* jumper, const eng::Rect& worldRect, MiniGameJumpScene* scene)
{
    auto* follow = new (std::nothrow) BRFollow();
    if (follow == nullptr) {
        return nullptr;
    }
    if (!follow->init(jumper, worldRect)) {
        // The object hasn't been handed to the pool yet, so it has to be deleted here.
        delete follow;
        return nullptr;
    }
    follow->owner = scene;
    follow->autorelease();
    return follow;
}

// Moves the layer against the jumper, which keeps the jumper at the middle across and at 0.4 of
// the screen height, leaving more room to see what lies above.
void BRFollow::step(float)
{
    if (target_ == nullptr) {
        return;
    }
    float x = halfScreen_.x - followed_->getPositionX();
    float y = 0.4f * fullScreen_.y - followed_->getPositionY();
    if (boundarySet_) {
        // Holds the layer inside the world rectangle, so the view doesn't run past its edges.
        x = std::max(leftBoundary_, std::min(rightBoundary_, x));
        y = std::max(bottomBoundary_, std::min(topBoundary_, y));
    }
    target_->setPosition(eng::Vec2(x, y));
    if (owner != nullptr) {
        // The backgrounds take a quarter of the vertical movement and so look far away: on a
        // screen 960 high, a jumper at 1000 gives y = -616 and puts them at -154.
        const eng::Vec2 behind(x, 0.25f * y);
        if (owner->getRepeatBackground() != nullptr) {
            owner->getRepeatBackground()->setPosition(behind);
        }
        if (owner->getSkyBackground() != nullptr) {
            owner->getSkyBackground()->setPosition(behind);
        }
    }
}

// ---- the world layer

JumpGameLayer* JumpGameLayer::createLevel(MiniGameJumpScene* scene)
{
    auto* layer = eng::createObject<JumpGameLayer>();
    if (layer == nullptr) {
        return nullptr;
    }
    if (!layer->initLevel(scene)) {
        return nullptr;  // left to the pool
    }
    return layer;
}

bool JumpGameLayer::initLevel(MiniGameJumpScene* scene)
{
    owner = scene;
    layerSize = kMiniGameSizeDevice;
    // The height at which the next pattern starts. It and layerSize must be set before loadLevel,
    // which builds platforms from them.
    buildHeight = 0.5f * layerSize.height;
    MiniGameUtil::scaleLayerToMiddleBottom(this, layerSize);
    scheduleUpdate();
    setAccelerometerEnabled(true);
    loadLevel();
    return true;
}

int JumpGameLayer::rowsOf(int pattern)
{
    return static_cast<int>(matrix(pattern > 20 || pattern < 0 ? 9 : pattern).size());
}

int JumpGameLayer::placesOf(int pattern)
{
    // The first row's length stands for the whole pattern, so all rows of a pattern must be
    // equally long.
    return static_cast<int>(matrix(pattern > 20 || pattern < 0 ? 9 : pattern).front().size());
}

int JumpGameLayer::getMatrixInfo(int pattern, int row, int place)
{
    const std::vector<std::string>& rows = matrix(pattern > 20 || pattern < 0 ? 9 : pattern);
    // A cell outside the pattern counts as empty.
    if (row < 0 || place < 0 || row >= static_cast<int>(rows.size()) ||
        place >= static_cast<int>(rows[static_cast<size_t>(row)].size())) {
        return 0;
    }
    return rows[static_cast<size_t>(row)][static_cast<size_t>(place)] == '#' ? 1 : 0;
}

void JumpGameLayer::loadLevel()
{
    const float w = layerSize.width, h = layerSize.height;
    // The jumper comes first, because the camera follows it and InitMatrix measures from its
    // position.
    jumper = Jumper::create(this);
    jumper->setPosition(eng::Vec2(0.5f * w, 0.08f * h));
    // Both speeds must start equal for the waiting hop to end at the height it began.
    jumper->ySpeed = jumper->jumpSpeed = dynamicValue(8);
    addChild(jumper, 2);
    jumper->scheduleUpdate();
    jumper->playFrames({"dh1.png", "dh2.png", "dh3.png", "dh4.png", "dh5.png"}, 0.1f);

    followAction = BRFollow::create(jumper, eng::Rect(0, 0, w, 100 * h), owner);
    if (followAction != nullptr) {
        runAction(followAction);
        // Takes one step at once, so layer and backgrounds are in place before the first frame.
        // The scene must have made its backgrounds by then, or they are skipped.
        followAction->step(0);
    }
    InitMatrix();
    const int clouds = createRandomInt(2, 4);
    for (int i = 0; i < clouds; ++i) {
        GameElement* cloud = GameElement::create(this, "yun" + std::to_string(createRandomInt(2, 4)) + ".png", true);
        if (cloud == nullptr) {
            continue;
        }
        const float r1 = unit(), r2 = unit();
        cloud->setPosition(eng::Vec2(r1 * 0.4f * w + 0.3f * w,
                                     0.5f * h + r2 * 0.5f * h + cloud->elementSprite->getContentSize().height));
        addChild(cloud, 0);
        cloud->scheduleUpdate();
    }
}

void JumpGameLayer::InitMatrix()
{
    // Fills the first layer height above the jumper. It ends because InitOneMatrix raises
    // buildHeight each time, if only by the closing gap.
    while (buildHeight - jumper->getPositionY() < layerSize.height) {
        InitOneMatrix(createRandomInt(0, 5));
    }
}

// Sets one pattern down from buildHeight upwards and leaves buildHeight where the next one starts.
// A number outside 0 to 20 gives pattern 9.
void JumpGameLayer::InitOneMatrix(int k)
{
    k = k > 20 || k < 0 ? 9 : k;
    // Used when the reference picture is missing, so that rows still get a height and spacing.
    eng::Size platform(30, 8);
    if (eng::Sprite* reference = eng::Sprite::create(path("d10.png"))) {
        platform = reference->getContentSize();
    }
    const float pw = platform.width, ph = platform.height;
    const float w = layerSize.width;
    const float gx = dynamicValue(static_cast<float>(matrixDisX[k]) * 0.5f);
    const float gy = dynamicValue(static_cast<float>(matrixDisY[k]) * 0.5f);
    const float shift = dynamicValue(matrixDisOffX[k] * 0.5f);
    // Kept apart because the loop below changes buildHeight with each row, while every row is
    // measured from the pattern's foot.
    const float y0 = buildHeight;
    float x0 = 0;
    if (k == 8) {
        // Leaning left, pattern 8 starts at the right edge.
        x0 = static_cast<float>(
                 createRandomInt(static_cast<int>(w - dynamicValue(matrixRandomMax[8] * 0.5f)), static_cast<int>(w))) -
             0.5f * pw;
    } else {
        x0 = static_cast<float>(createRandomInt(0, static_cast<int>(dynamicValue(matrixRandomMax[k] * 0.5f)))) +
             0.5f * pw;
    }
    const int rows = rowsOf(k), places = placesOf(k);
    for (int r = 0; r < rows; ++r) {
        // Rows are one platform height plus the gap apart: with a height of 10 and a gap of 25,
        // row 2 lies 70 above the foot.
        const float y = y0 + static_cast<float>(r) * (gy + ph);
        for (int c = 0; c < places; ++c) {
            if (getMatrixInfo(k, r, c) == 0) {
                continue;
            }
            GameElement* element =
                GameElement::create(this, "d" + std::to_string(createRandomInt(1, 16)) + ".png", false);
            if (element == nullptr) {
                continue;
            }
            element->setPosition(
                eng::Vec2(x0 + static_cast<float>(c) * (pw + gx) + static_cast<float>(r) * shift * pw, y));
            addChild(element, 1);
            element->scheduleUpdate();
            ++elementCount;
        }
        // Set for rows without platforms too, so empty rows in a pattern still take up their
        // height.
        buildHeight = y;
    }
    int gap = 0;
    // The gap to the next pattern grows with the height reached: 80 or 160 at first, then 160 or
    // 200, and at the top 200, 220 or 240 with equal chances.
    if (buildHeight < 3840) {
        gap = createRandomInt(0, 10) < 5 ? 80 : 160;
    } else if (buildHeight < 8640) {
        gap = createRandomInt(0, 10) > 4 ? 160 : 200;
    } else {
        const int d = createRandomInt(0, 11);
        gap = d < 4 ? 220 : d < 8 ? 200 : 240;
    }
    buildHeight += dynamicValue(static_cast<float>(gap) * 0.5f) + ph;
}

void JumpGameLayer::MatrixUpdate()
{
    // Builds only when less than one layer height is ready above the jumper, and then one pattern
    // a frame.
    if (buildHeight - jumper->getPositionY() >= layerSize.height) {
        return;
    }
    int k = 0;
    if (buildHeight < 3840) {
        k = createRandomInt(0, 5);
    } else if (buildHeight < 8640) {
        k = createRandomInt(5, 11);
        // The lowest draw stands for an easier pattern: one draw in seven goes back to the first
        // group.
        if (k == 5) {
            k = createRandomInt(0, 5);
        }
    } else {
        k = createRandomInt(11, 20);
        // Likewise one draw in ten here takes a pattern from the middle group.
        if (k == 11) {
            k = createRandomInt(6, 11);
        }
    }
    InitOneMatrix(k);
}

void JumpGameLayer::onEnter()
{
    eng::Layer::onEnter();
    showMiniGameBanner(true);
    eng::Device::setAccelerometerEnabled(true);
    // Asks for one reading per frame, the pace at which update uses them.
    eng::Device::setAccelerometerInterval(eng::Director::getInstance()->getAnimationInterval());
}

void JumpGameLayer::onExit()
{
    // The sensor is switched for the whole device, so it is turned off again as the layer leaves
    // the screen.
    eng::Device::setAccelerometerEnabled(false);
    eng::Layer::onExit();
}

void JumpGameLayer::onAcceleration(eng::Acceleration* reading, eng::Event*)
{
    if (reading != nullptr) {
        // Only stored here; update applies the last reading each frame, so a late reading just
        // leaves the former tilt in force.
        acceleration = *reading;
    }
}

void JumpGameLayer::didOperate()
{
    // Limits the tilt to 0.6 either way, which makes at most 15 units a frame with high retina
    // pictures and 7.5 without.
    const float tilt = std::max(-0.6f, std::min(0.6f, static_cast<float>(acceleration.x)));
    jumper->xSpeed = tilt * 25 * (MiniGameUtil::shouldShowHighRetinaImages() ? 1.0f : 0.5f);
}

// Feeds the tilt to the jumper and keeps platforms ready; the jumper and the elements move in
// their own updates.
void JumpGameLayer::update(float)
{
    didOperate();
    MatrixUpdate();
}

// ---- the game

eng::Scene* MiniGameJumpScene::scene()
{
    // Must come before create(), because init already draws the first platforms and clouds.
    qv::RandomSeed::seedDraws();  // each open deals anew; a run seed replays
    MiniGameJumpScene* layer = MiniGameJumpScene::create();
    if (layer == nullptr) {
        return nullptr;
    }
    eng::Scene* scene = eng::Scene::create();
    scene->setName("MiniGameJump");
    scene->addChild(layer);
    layer->hud = MiniGameCommomBgLayer::creatUILayer(false, 0);
    if (layer->hud != nullptr) {
        scene->addChild(layer->hud, 3);
    }
    // Needs the layer to be in the scene, as initTapLayer passes on its parent.
    layer->initTapLayer();
    return scene;
}

MINIGAME_REGISTER_SCENE(MiniGameJumpScene::kGameId, &MiniGameJumpScene::scene)

// The world layer asks for the banner as it comes on screen.
MiniGameJumpScene::MiniGameJumpScene() : MiniGameRoundLayer(EnterBanner::kNone)
{
    entry = MiniGameData::getInstance()->getMiniGameByID(kGameId);
    highScore = MiniGameService::getInstance()->getIntegerForKey(entry.getKey(), 0);
}

bool MiniGameJumpScene::init()
{
    if (!MiniGameBaseLayer::init()) {
        return false;
    }
    setName("MiniGameJumpScene");
    layerSize = kMiniGameSizeDevice;
    const float w = layerSize.width, h = layerSize.height;
    // Both backgrounds are made before the world layer, whose first camera step already moves
    // them.
    repeatBackground = spriteOf("bj1.png");
    repeatBackground->setAnchorPoint(eng::Vec2::ZERO);
    repeatBackground->setPosition(eng::Vec2::ZERO);
    if (eng::Texture2D* texture = repeatBackground->getTexture()) {
        eng::Texture2D::TexParams params;  // linear, clamped across, repeated upwards
        params.wrapS = eng::Texture2D::Wrap::CLAMP_TO_EDGE;
        params.wrapT = eng::Texture2D::Wrap::REPEAT;
        texture->setTexParameters(params);
        // A rectangle 100 layer heights tall over a texture that repeats upwards makes one sprite
        // cover the whole climb, as tall as the world given to the camera.
        repeatBackground->setTextureRect(eng::Rect(0, 0, w, 100 * h));
    }
    addChild(repeatBackground, -1);
    skyBackground = spriteOf("bj3.png");
    skyBackground->setAnchorPoint(eng::Vec2::ZERO);
    skyBackground->setPosition(eng::Vec2::ZERO);
    const eng::Size sky = skyBackground->getContentSize();
    // A missing picture has no size, and the scale would divide by zero.
    if (sky.width > 0 && sky.height > 0) {
        skyBackground->setScaleX(w / sky.width);
        skyBackground->setScaleY(h / sky.height);
    }
    addChild(skyBackground, -1);
    jumpLayer = JumpGameLayer::createLevel(this);
    if (jumpLayer == nullptr) {
        return false;
    }
    addChild(jumpLayer, 1);
    isHalfScale = !MiniGameUtil::shouldShowHighRetinaImages();
    // Scheduled only once jumpLayer exists, since update reads its jumper without a test.
    scheduleUpdate();
    setTouchEnabled(true);
    return true;
}

void MiniGameJumpScene::initTapLayer()
{
    MiniGameTapLayer::showOn(getParent(), this);
}

void MiniGameJumpScene::startRound()
{
    // The jumper isn't launched here: it ends its present hop first, and its update moves on to
    // phase 2 at the landing.
    jumpLayer->getJumper()->jumpPhase = 1;
}

// The score is the greatest height so far and never falls. Heights are doubled with the smaller
// pictures, so that both sizes score alike: 150.4 then counts as 300.
void MiniGameJumpScene::reachHeight(float y)
{
    const float h = isHalfScale ? 2 * y : y;
    if (h > static_cast<float>(score)) {
        score = static_cast<int>(h);
    }
}

void MiniGameJumpScene::update(float)
{
    if (gameState == 0 && jumpLayer->getJumper()->jumpPhase == 2 && hud != nullptr) {
        hud->getScoreAndTimer(0, score);
    }
    if (gameState == 1) {
        MiniGameGameOver::showOn(getParent(), this);
        // State 2 keeps the game over from being shown again on the next frame, and the jumper
        // stays stopped because the state isn't 0.
        gameState = 2;
        ++gameOvers;
    }
}

void MiniGameJumpScene::ToResult()
{
    // An equal score is stored as the best too.
    if (score >= highScore) {
        // Raised before the payout and the result, so both get the new best score.
        highScore = score;
        MiniGameService::getInstance()->setIntegerForKey(entry.getKey(), highScore);
    }
    const int coins = MiniGameResult::commonPayOut(entry, score, highScore);
    MiniGameResult::showResult(score, coins, highScore);
}
