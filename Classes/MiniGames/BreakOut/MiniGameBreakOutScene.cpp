/*
 * Runs a brick breaker round in which the game layer holds the rules and the balls, plate, bricks
 * and props are thin nodes. Their update calls hand them back to the layer, which moves them and
 * tests the hits. Balls bounce off bounds worked out from the brick grid, while the walls are
 * pictures laid along those bounds. Broken bricks can drop a prop that gives another ball or loads
 * a rocket on the plate. ballCount and brickCount are shared by these steps, and the layer's own
 * update ends the round when either reaches 0 or the target is met.
 */
#include "MiniGames/BreakOut/MiniGameBreakOutScene.h"

#include <cmath>

#include "Game/GameDefine.h"
#include "MiniGames/Shell/MiniGameRegistry.h"
#include "MiniGames/Shell/MiniGameService.h"
#include "engine/Director.h"
#include "engine/Event.h"
#include "engine/Log.h"
#include "template/RandomSeed.h"

namespace {
// Rows from the top, 12 columns: a letter a to e is a brick of pattern colour 1 to 5.
const char* const brick0[] = {"aa........aa", "abb......bba", "abbccccccbba", "abbcddddcbba", "abbcdeedcbba",
                              "abb..ee..bba", "abb..ee..bba", "abbcdeedcbba", "abbcdeedcbba", "abbcdeedcbba",
                              "abb......bba", "abb......bba", "aa........aa"};
const char* const brick1[] = {"aabbbbbbbbaa", "..aa.dd.aa..", "....eeee....", "...deeeed...", "..cd.ee.dc..",
                              "..cdeeeedc..", ".bcde..edcb.", ".bcdeeeedcb.", ".b..eeee..b.", ".b..eeee..b.",
                              "abcdeeeedcba", "abcd.ee.dcba", "a...e..e...a", "a.c.cccc.c.a", "a.a.aaaa.a.a"};
const char* const brick2[] = {"aa..aaaa..aa", "ec...aa...ce", "ec..dddd..ce", "ec..b.b...ce",
                              "ec..b.b...ce", "ec.ab.ba..ce", "ecaab.baaace", "edcdcaaaaade",
                              "ecccacacccce", "e.ba...ab..e", "e.ba...ab..e", "e.b.aaa.b..e",
                              "e...bbb....e", "e...c.c....e", "e...c.c....e", "............"};
const char* const* const patterns[3] = {brick0, brick1, brick2};
// These must match the rows listed above: cellOf uses them as its bounds, and a larger number
// would read past the end of a pattern.
const int patternRowCount[3] = {13, 15, 16};
constexpr int kColumns = 12;
constexpr float kPi = 3.1415926f;

char cellOf(int p, int row, int column)
{
    if (p < 0 || p > 2 || row < 0 || row >= patternRowCount[p] || column < 0 || column >= kColumns) {
        return '.';
    }
    return patterns[p][row][column];
}

std::string path(const std::string& file)
{
    return MiniGameUtil::getBreakOutPath(file);
}

// Null comes back only when the object could not be made. A missing picture is logged and the node
// is still returned, so the round goes on without that picture.
template <class T>
T* spriteOf(const std::string& file)
{
    auto* s = eng::createObject<T>();
    if (s == nullptr) {
        return nullptr;
    }
    if (!s->initWithFile(file)) {
        eng::log("brick breaker: picture %s is missing", file.c_str());
    }
    return s;
}

// Gives null for a node with no parent or under some other parent, which turns that node's update
// into a no-op.
MiniGameBreakOutScene* ownerOf(eng::Node* node)
{
    return node->getParent() ? dynamic_cast<MiniGameBreakOutScene*>(node->getParent()) : nullptr;
}
}  // namespace

Ball* Ball::create(const std::string& file)
{
    return spriteOf<Ball>(file);
}

void Ball::update(float)
{
    if (MiniGameBreakOutScene* owner = ownerOf(this)) {
        owner->SetBallPostion(this);
    }
}

Plate* Plate::create(const std::string& file)
{
    return spriteOf<Plate>(file);
}

void Plate::update(float)
{
    if (MiniGameBreakOutScene* owner = ownerOf(this)) {
        owner->plateStep(this);
    }
}

Brick* Brick::create(const std::string& file)
{
    return spriteOf<Brick>(file);
}

void Brick::update(float)
{
    if (MiniGameBreakOutScene* owner = ownerOf(this)) {
        owner->brickStep(this);
    }
}

PropElement* PropElement::create(const std::string& file, int kind)
{
    PropElement* prop = spriteOf<PropElement>(file);
    if (prop != nullptr) {
        prop->propKind = kind;
    }
    return prop;
}

void PropElement::update(float)
{
    if (MiniGameBreakOutScene* owner = ownerOf(this)) {
        if (propKind == 3) {
            owner->rocketStep(this);
        } else {
            owner->propStep(this);
        }
    }
}

eng::Scene* MiniGameBreakOutScene::scene()
{
    qv::RandomSeed::seedDraws();  // each open deals anew; a run seed replays
    MiniGameBreakOutScene* layer = MiniGameBreakOutScene::create();
    if (layer == nullptr) {
        return nullptr;
    }
    eng::Scene* scene = eng::Scene::create();
    scene->setName("MiniGameBreakOut");
    if (MiniGameBgLayer* bg = MiniGameBgLayer::layerWithFile(path("bj.png"))) {
        scene->addChild(bg, -2);
    }
    layer->hud = MiniGameCommomBgLayer::creatUILayer(false, 20);
    if (layer->hud != nullptr) {
        scene->addChild(layer->hud, 3);
    }
    scene->addChild(layer);
    return scene;
}

MINIGAME_REGISTER_SCENE(MiniGameBreakOutScene::kGameId, &MiniGameBreakOutScene::scene)

bool MiniGameBreakOutScene::init()
{
    if (!MiniGameBaseLayer::init()) {
        return false;
    }
    setName("MiniGameBreakOutScene");
    entry = MiniGameData::getInstance()->getMiniGameByID(kGameId);
    highScore = MiniGameService::getInstance()->getIntegerForKey(entry.getKey(), 0);
    auto sizeOf = [](const std::string& file) {
        eng::Sprite* s = eng::Sprite::create(path(file));
        return s != nullptr ? s->getContentSize() : eng::Size(0, 0);
    };
    brickSize = sizeOf("zhuankuai1.png");
    barSize = sizeOf("tiao.png");
    plateSize = sizeOf("hengtiao.png");
    ballSize = sizeOf("qiu.png");
    const float w = kMiniGameSizeDevice.width;

    plate = Plate::create(path("hengtiao.png"));
    plate->setPosition(eng::Vec2(0.5f * w, barSize.height + 0.5f * plateSize.height));
    plate->scheduleUpdate();
    addChild(plate, 2);
    plateLine = 0.8f * plateSize.height + barSize.height;

    AddBallToScene();
    // The five pattern letters get the five colours in random order. This has to come before
    // InitBrickMatrix, which picks brick pictures through colorOrder.
    for (int i = 0; i < 5; ++i) {
        colorOrder[i] = confirmColorId();
    }
    // This also sets the left, right and top bounds, so the walls below cannot be placed before
    // it.
    InitBrickMatrix();

    const float barW = barSize.width > 0 ? barSize.width : 1;
    auto wall = [this](const eng::Vec2& at) {
        eng::Sprite* bar = eng::Sprite::create(path("tiao.png"));
        if (bar == nullptr) {
            bar = eng::Sprite::create();
        }
        bar->setPosition(at);
        addChild(bar, 4);
        return bar;
    };
    wall(eng::Vec2(0.5f * w, topBound))->setScaleY(2);
    wall(eng::Vec2(0.5f * w, 0.5f * barSize.height));
    const float l = topBound - plateLine + 2 * barSize.height;
    for (float x : {leftBound - barSize.height, rightBound + barSize.height}) {
        eng::Sprite* side = wall(eng::Vec2(x, plateLine + 0.5f * l));
        // After the quarter turn the bar's x scale runs up the screen, so it sets the wall's
        // length and the y scale its thickness. barW is at least above 0, which keeps this
        // division valid when the bar picture is missing.
        side->setScaleX(l / barW + 3);
        side->setScaleY(2);
        side->setRotation(90);
    }

    // One node of each kind is reused for the whole round, hidden until dropProp places it, so at
    // most one of each falls at a time.
    ballProp = PropElement::create(path("daoju3.png"), 1);
    rocketProp = PropElement::create(path("daoju1.png"), 2);
    for (PropElement* prop : {ballProp, rocketProp}) {
        prop->setVisible(false);
        prop->scheduleUpdate();
        addChild(prop, 3);
    }
    scheduleUpdate();
    setTouchEnabled(true);
    return true;
}

bool MiniGameBreakOutScene::isExistBrick(int p, int row, int column)
{
    return cellOf(p, row, column) != '.';
}

int MiniGameBreakOutScene::patternRows(int p)
{
    return p >= 0 && p <= 2 ? patternRowCount[p] : 0;
}

int MiniGameBreakOutScene::getColorMatrixId(int p, int row, int column) const
{
    const char c = cellOf(p, row, column);
    if (c < 'a' || c > 'e') {
        return 0;
    }
    // If colorOrder holds 4, 1, 5, 2, 3, the letter c has index 2 and gives picture 5.
    return colorOrder[c - 'a'];
}

int MiniGameBreakOutScene::confirmColorId()
{
    // Draws again until a free colour turns up. There are five slots, so a sixth call would never
    // return.
    for (;;) {
        const int c = createRandomInt(0, 4);
        if (!colorSlots[c].isTaken) {
            colorSlots[c].isTaken = true;
            colorSlots[c].colorId = c + 1;
            return c + 1;
        }
    }
}

void MiniGameBreakOutScene::AddBallToScene()
{
    Ball* ball = Ball::create(path("qiu.png"));
    if (ball == nullptr) {
        return;
    }
    // The ball's lower edge starts a tenth of its height above the plate, so the two boxes do not
    // overlap at once.
    ball->setPosition(eng::Vec2(plate->getPositionX(), barSize.height + plateSize.height + 0.6f * ballSize.height));
    ball->scheduleUpdate();
    ball->setTag(ballsMade + kFirstBallTag);
    // The angle is 115 to 165 degrees for a start to the left or 25 to 75 for one to the right,
    // which leaves out nearly flat and nearly upright paths. At 60 degrees a speed of 4 splits
    // into 2 across and about 3.46 up.
    const int c = createRandomInt(0, 99) > 49 ? 115 : 25;
    ball->ballAngle = createRandomInt(c, c + 50) * kPi / 180;
    ball->xSpeed = std::cos(ball->ballAngle) * dynamicValue(4);
    ball->ySpeed = std::sin(ball->ballAngle) * dynamicValue(4);
    addChild(ball, 2);
    balls.push_back(ball);  // children for the whole round: lost balls are only hidden
    ++ballsMade;
    // ballsMade only grows and keeps the tags distinct; ballCount is the number still in play.
    ++ballCount;
}

void MiniGameBreakOutScene::InitBrickMatrix()
{
    pattern = createRandomInt(0, 2);
    const float w = kMiniGameSizeDevice.width;
    // Centres the grid: 12 bricks 50 wide on a layer 640 wide give bounds of 20 and 620.
    leftBound = (w - kColumns * brickSize.width) / 2;
    rightBound = leftBound + kColumns * brickSize.width;
    topBound = eng::Director::getInstance()->getWinSize().height - dynamicValue(100);
    // The centre of row r lies r + 1 brick heights under topBound, so bricks of row 7 are low
    // enough to drop props and those of row 2 are not.
    propRowLimit = topBound - 6 * brickSize.height;
    for (int r = 0; r < patternRows(pattern); ++r) {
        for (int c = 0; c < kColumns; ++c) {
            if (!isExistBrick(pattern, r, c)) {
                continue;
            }
            Brick* brick = Brick::create(path("zhuankuai" + std::to_string(getColorMatrixId(pattern, r, c)) + ".png"));
            if (brick == nullptr) {
                continue;
            }
            brick->setPosition(eng::Vec2(leftBound + (c + 0.5f) * brickSize.width,
                                         topBound - 0.5f * brickSize.height - (r + 0.5f) * brickSize.height));
            brick->scheduleUpdate();
            addChild(brick, 1);
            ++brickCount;
        }
    }
}

Ball* MiniGameBreakOutScene::getBall(int index) const
{
    return index >= 0 && index < static_cast<int>(balls.size()) ? balls[static_cast<size_t>(index)] : nullptr;
}

PropElement* MiniGameBreakOutScene::getRocket() const
{
    return rocket;
}

Ball* MiniGameBreakOutScene::ballMeeting(const eng::Rect& box, size_t& from) const
{
    // The caller keeps the position in from, which moves past the ball returned, so repeated calls
    // visit each meeting ball once. Lost balls stay in the list and have to be skipped.
    for (; from < balls.size(); ++from) {
        Ball* ball = balls[from];
        if (!ball->isLost && ball->getBoundingBox().intersectsRect(box)) {
            return balls[from++];
        }
    }
    return nullptr;
}

void MiniGameBreakOutScene::SetBallPostion(Ball* ball)
{
    if (!playing() || ball->isLost) {
        return;
    }
    float y = ball->getPositionY() + ball->ySpeed;
    // The limits are for the ball's centre, half a ball inside the bounds. With a left limit of
    // 25, a ball at 27 moving by -4 would reach 23; it is put at 25 and its speed becomes 4.
    // Without the clamp it could still be outside on the next frame and be turned back again.
    const float top = topBound - 0.5f * ballSize.height;
    if (y > top) {
        y = top;
        ball->ySpeed = -ball->ySpeed;
    }
    float x = ball->getPositionX() + ball->xSpeed;
    const float left = leftBound + 0.5f * ballSize.width, right = rightBound - 0.5f * ballSize.width;
    if (x < left) {
        x = left;
        ball->xSpeed = -ball->xSpeed;
    } else if (x > right) {
        x = right;
        ball->xSpeed = -ball->xSpeed;
    }
    // The ball is lost once its centre is below the top of the bottom bar. It is hidden, not
    // removed, so the pointers in balls stay valid.
    if (y < barSize.height) {
        ball->isLost = true;
        ball->setVisible(false);
        --ballCount;
    }
    ball->setPosition(eng::Vec2(x, y));
}

void MiniGameBreakOutScene::plateStep(Plate* p)
{
    if (!playing()) {
        return;
    }
    const eng::Rect box = p->getBoundingBox();
    size_t from = 0;
    while (Ball* ball = ballMeeting(box, from)) {
        // A centre above the plate's top edge counts as a landing from above. The lift of a tenth
        // of a ball helps to part the two boxes, since an overlap on the next frame would flip the
        // speed again.
        if (ball->getPositionY() > p->getPositionY() + 0.5f * plateSize.height) {
            ball->ySpeed = -ball->ySpeed;
            ball->setPositionY(ball->getPositionY() + 0.1f * ballSize.height);
        } else {
            // It came in from the side or below.
            ball->isLost = true;
            ball->setVisible(false);
            --ballCount;
        }
    }
}

void MiniGameBreakOutScene::brickStep(Brick* brick)
{
    if (!playing()) {
        return;
    }
    const eng::Rect box = brick->getBoundingBox();
    size_t from = 0;
    if (Ball* ball = ballMeeting(box, from)) {
        // The height between the centres tells the side that was hit. For a brick 20 high, a ball
        // 12 above or below turns back vertically, and one 6 away turns back sideways.
        if (std::fabs(ball->getPositionY() - brick->getPositionY()) > 0.5f * brickSize.height) {
            ball->ySpeed = -ball->ySpeed;
        } else {
            ball->xSpeed = -ball->xSpeed;
        }
        CreateProp(brick);
        breakBrick(brick);
        return;
    }
    // Reached when no ball met the brick. A flying rocket is not used up by a hit, and the bricks
    // it breaks drop no prop.
    if (rocket != nullptr && rocket->rocketState == 2 && rocket->getBoundingBox().intersectsRect(box)) {
        breakBrick(brick);
    }
}

void MiniGameBreakOutScene::breakBrick(Brick* brick)
{
    // A brick that has already left must not be counted again, as brickCount reaching 0 ends the
    // round.
    if (brick->getParent() != this) {
        return;
    }
    --brickCount;
    ++score;
    brick->unscheduleUpdate();
    leaveParentFromOwnHandler(brick);
}

void MiniGameBreakOutScene::dropProp(PropElement* prop, Brick* brick, int& left)
{
    prop->setPosition(brick->getPosition());
    prop->setVisible(true);
    prop->isFalling = true;
    prop->fallSpeed = dynamicValue(1.5f);
    --left;
}

void MiniGameBreakOutScene::CreateProp(Brick* brick)
{
    if (brick->getPositionY() >= propRowLimit || (ballPropLeft <= 0 && rocketPropLeft <= 0)) {
        return;
    }
    const int r = createRandomInt(0, 99);
    // Of the 100 draws, 0 to 60 drop nothing. With both kinds in stock, 61 to 75 choose the rocket
    // prop and 76 to 99 the ball prop; if the chosen one is busy, the other is tried.
    if (r <= 60 || (ballProp->isFalling && (rocketProp->isFalling || isRocketLoaded))) {
        return;
    }
    if (ballPropLeft > 0 && (rocketPropLeft < 1 || r > 75)) {
        if (!ballProp->isFalling) {
            dropProp(ballProp, brick, ballPropLeft);
        } else if (!rocketProp->isFalling && rocketPropLeft > 0) {
            // isRocketLoaded needs no test here: with the ball prop falling, a loaded rocket has
            // already led to the return above.
            dropProp(rocketProp, brick, rocketPropLeft);
        }
    } else if (rocketPropLeft >= 1) {
        if (!rocketProp->isFalling && !isRocketLoaded) {
            dropProp(rocketProp, brick, rocketPropLeft);
        } else if (!ballProp->isFalling && ballPropLeft > 0) {
            dropProp(ballProp, brick, ballPropLeft);
        }
    }
}

void MiniGameBreakOutScene::propStep(PropElement* prop)
{
    if (!playing() || !prop->isFalling || ballCount <= 0) {
        return;
    }
    const float before = prop->getPositionY();
    prop->setPositionY(before - prop->fallSpeed);
    if (before <= 0.8f * plateSize.height || !prop->getBoundingBox().intersectsRect(plate->getBoundingBox())) {
        return;  // a miss keeps falling out of sight
    }
    // Clearing the flag makes the node free for another drop.
    prop->isFalling = false;
    prop->setVisible(false);
    if (prop->propKind == 1) {
        AddBallToScene();
        return;
    }
    rocket = PropElement::create(path("daoju2.png"), 3);
    if (rocket == nullptr) {
        return;
    }
    rocket->setTag(kRocketTag);
    rocket->rocketState = 1;
    // For the rocket this is the climbing speed: rocketStep adds it to y once rocketState is 2. In
    // state 1 the rocket just follows the plate.
    rocket->fallSpeed = dynamicValue(2);
    rocket->setPosition(eng::Vec2(plate->getPositionX(), plateSize.height + 0.5f * rocket->getContentSize().height));
    rocket->scheduleUpdate();
    addChild(rocket, 3);
    isRocketLoaded = true;
}

void MiniGameBreakOutScene::rocketStep(PropElement* flying)
{
    if (!playing()) {
        return;
    }
    if (flying->rocketState == 1) {
        flying->setPositionX(plate->getPositionX());
        return;
    }
    flying->setPositionY(flying->getPositionY() + flying->fallSpeed);
    if (flying->getPositionY() > topBound + 0.1f * kMiniGameSizeDevice.height) {
        // Lets CreateProp offer a rocket again. The rocket pointer is cleared before the node
        // leaves, so brickStep does not test a node that is gone.
        isRocketLoaded = false;
        flying->unscheduleUpdate();
        rocket = nullptr;
        leaveParentFromOwnHandler(flying);
    }
}

bool MiniGameBreakOutScene::onTouchBegan(eng::Touch* touch, eng::Event*)
{
    if (!playing()) {
        return false;
    }
    const eng::Vec2 at = touch->getLocation();
    // A touch above 30 percent of the layer height fires the waiting rocket; the same touch can
    // still go on to drag the plate.
    if (at.y > 0.3f * kMiniGameSizeDevice.height && isRocketLoaded) {
        if (rocket != nullptr && rocket->rocketState == 1) {
            rocket->rocketState = 2;
        }
    }
    touchLast = at;
    return true;
}

void MiniGameBreakOutScene::onTouchMoved(eng::Touch* touch, eng::Event*)
{
    if (!playing()) {
        return;
    }
    touchNow = touch->getLocation();
    const float half = 0.5f * plateSize.width;
    const float x = plate->getPositionX() + touchNow.x - touchLast.x;
    // The plate moves by the finger's change, not to the finger. With bounds of 20 and 620 and a
    // plate 120 wide, its centre stays between 80 and 560.
    plate->setPositionX(std::fmax(leftBound + half, std::fmin(rightBound - half, x)));
    touchLast = touchNow;
}

void MiniGameBreakOutScene::update(float)
{
    if (gameState == 0) {
        if (hud != nullptr) {
            hud->getScoreAndTimer(0, score);
        }
        // The state set here is picked up by the next block in the same frame, and 2 keeps the
        // panel from being shown again.
        if (ballCount == 0 || brickCount == 0 || MiniGameService::getInstance()->targetModeAndReachTheGoal(score)) {
            gameState = 1;
        }
    }
    if (gameState == 1) {
        MiniGameGameOver::showOn(getParent(), this);
        gameState = 2;
    }
}

void MiniGameBreakOutScene::ToResult()
{
    const int coins = MiniGameResult::commonPayOut(entry, score, highScore);
    MiniGameResult::showResult(score, coins, highScore);
}
