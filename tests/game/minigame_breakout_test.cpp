// Brick breaker: a dragged paddle keeps the balls up, each broken brick scores 1, lower bricks
// drop pick-ups (an extra ball, a rocket fired by a tap high on the screen), and the round ends
// when no ball or no brick is left; the bounces off bricks, paddle and walls as a table.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "MiniGames/BreakOut/MiniGameBreakOutScene.h"
#include "MiniGames/Shell/MiniGameResult.h"
#include "MiniGames/Shell/MiniGameService.h"
#include "engine/eng.h"
#include "support/minigame_env.h"

namespace {

// Plays the brick breaker frame by frame, with simulated touches or with balls and pick-ups put in
// place by hand. The fixture seeds the run and opens a game before each test; a test that needs a
// fresh board calls open() again, which replaces the scene and renews the game pointer. Brick,
// ball and rocket pointers taken before such a call belong to the old scene and must not be used
// after it. For the paddle, holdPaddle() has to come before dragPaddleTo(), since both share the
// finger's place in touchX.
class BreakOut : public minigame_test::MiniGameScreens {
protected:
    // The seed is set before the game is opened, so what the new scene draws at random is the same
    // on each run.
    void SetUp() override
    {
        MiniGameScreens::SetUp();
        qv::RandomSeed::setRunSeed(8);
        open();
    }
    void open()
    {
        eng::Scene* scene = MiniGameService::getInstance()->createGameScene(8);
        ASSERT_NE(scene, nullptr);
        // The director needs runWithScene for the first scene and replaceScene once one is
        // running; the tests that open a game per case come through the second branch.
        if (eng::Director::getInstance()->getRunningScene() == nullptr) {
            eng::Director::getInstance()->runWithScene(scene);
        } else {
            eng::Director::getInstance()->replaceScene(scene);
        }
        step();
        game = layerOf<MiniGameBreakOutScene>();
        ASSERT_NE(game, nullptr);
    }
    // Builds a new list from the scene's children on each call, so a caller may break bricks while
    // it loops over the result. The pointers are not retained: a brick that leaves the scene may
    // be freed.
    std::vector<Brick*> bricks() const
    {
        std::vector<Brick*> all;
        for (eng::Node* child : game->getChildren()) {
            if (auto* brick = dynamic_cast<Brick*>(child)) all.push_back(brick);
        }
        return all;
    }
    // Drags the paddle (touch 1, held low on the screen) so that its centre comes to x.
    void dragPaddleTo(float x)
    {
        // The paddle follows the finger's shift, not its place. With the paddle at 160 and x = 100
        // the finger moves by -60. The shift is measured from where the paddle really is, so a
        // move that was cut short is made up by the next call.
        const float dx = x - game->getPlate()->getPositionX();
        touchX += dx;
        eng::input::touchMoved(1, eng::Vec2(touchX, 20));
    }
    void holdPaddle()
    {
        // The finger starts at the paddle's centre and at height 20, well below the part of the
        // screen where a tap fires the rocket.
        touchX = game->getPlate()->getPositionX();
        eng::input::touchBegan(1, eng::Vec2(touchX, 20));
    }

    MiniGameBreakOutScene* game = nullptr;
    float touchX = 0;
};

TEST_F(BreakOut, APlayerFollowingTheBallsBreaksBricksUntilTheLastBrick)
{
    EXPECT_EQ(game->getGameState(), 0) << "no count-down: play starts at once";
    int shown = 0;
    // Counts the filled cells of the chosen pattern, to be compared with the game's own counter
    // and with the brick nodes in the scene.
    for (int r = 0; r < MiniGameBreakOutScene::patternRows(game->getPattern()); ++r) {
        for (int c = 0; c < 12; ++c) shown += MiniGameBreakOutScene::isExistBrick(game->getPattern(), r, c);
    }
    const int bricksAtStart = game->getBrickCount();
    EXPECT_EQ(bricksAtStart, shown);
    EXPECT_EQ(static_cast<int>(bricks().size()), bricksAtStart);
    holdPaddle();
    int rocketsFired = 0;
    // The frame limit keeps a round that never ends from hanging the test; the checks after the
    // loop then report it.
    for (int frame = 0; frame < 7200 && game->getGameState() == 0; ++frame) {
        // The lowest ball coming down, else a falling pick-up, else the lowest ball.
        float target = game->getPlate()->getPositionX(), lowest = 1e9f;
        // getBallsMade() also counts balls already lost, so those are skipped here, as are rising
        // ones. If no ball is coming down, the target stays at the paddle and lowest stays huge.
        for (int i = 0; i < game->getBallsMade(); ++i) {
            Ball* ball = game->getBall(i);
            if (ball->isLost || ball->ySpeed >= 0 || ball->getPositionY() >= lowest) continue;
            lowest = ball->getPositionY();
            target = ball->getPositionX();
        }
        // A pick-up is worth the detour only when it is more than 40 points below the lowest
        // falling ball. With that ball at 120, one at 70 is fetched and one at 90 is not. At
        // height 8 or less it is given up. If both qualify, the rocket's wins, being looked at
        // last.
        for (PropElement* prop : {game->getBallProp(), game->getRocketProp()}) {
            if (prop->isFalling && prop->getPositionY() > 8 && lowest - prop->getPositionY() > 40)
                target = prop->getPositionX();
        }
        dragPaddleTo(target);
        PropElement* rocket = game->getRocket();
        // State 1 is a rocket waiting on the paddle and 2 one in flight. The tap uses touch 2, so
        // the drag held by touch 1 goes on undisturbed.
        if (rocket != nullptr && rocket->rocketState == 1) {
            eng::input::touchBegan(2, eng::Vec2(160, 300));
            eng::input::touchEnded(2, eng::Vec2(160, 300));
            EXPECT_EQ(rocket->rocketState, 2);
            ++rocketsFired;
        }
        step();
        // Checked on each frame, so that a brick scored twice or removed without a score stops the
        // test at the frame where it happens.
        ASSERT_EQ(game->getScore(), bricksAtStart - game->getBrickCount());
        // The counter and the nodes in the scene must agree as well.
        ASSERT_EQ(static_cast<int>(bricks().size()), game->getBrickCount());
    }
    // Seeded: every pick-up is caught, each rocket fired, and the last brick ends the round
    // with balls still in play.
    EXPECT_EQ(game->getBrickCount(), 0);
    // Balls are left, so it was the last brick and not the last ball that ended the round.
    EXPECT_GT(game->getBallCount(), 0);
    EXPECT_NE(game->getGameState(), 0);
    // One ball from the start and three from pick-ups make four.
    EXPECT_EQ(game->getBallsMade(), 4) << "three extra balls at most";
    EXPECT_EQ(rocketsFired, 3);
    EXPECT_EQ(game->getBallPropLeft() + game->getRocketPropLeft(), 0);
    eng::input::touchEnded(1, eng::Vec2(touchX, 20));
    const int score = game->getScore();
    MiniGameResult* result = okToResult();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(score, bricksAtStart);
    EXPECT_EQ(result->getShownScore(), score);
    EXPECT_EQ(stored(game->getEntry().getKey()), score);
}

TEST_F(BreakOut, BallsBounceOffBricksPaddleAndWalls)
{
    enum Anchor { kBrick, kPlate, kLeftBottom, kLeftTop };
    // Each row places the ball relative to an anchor, runs one frame and gives the speed wanted
    // after it. A hit turns one axis and keeps the other: the lower corner, met at (2, 2), gives
    // (2, -2). A lost ball keeps its speed.
    struct Case {
        const char* name;
        Anchor anchor;
        float dx, dy, vx, vy;  // the ball's place from the anchor and its speed
        float wantVx, wantVy;
        bool lost, brickGone;
    } cases[] = {
        {"a brick from below", kBrick, 0, -12, 0, 3, 0, -3, false, true},
        {"a brick from above", kBrick, 0, 12, 0, -3, 0, 3, false, true},
        {"a brick from the left", kBrick, -18, 0, 3, 0, -3, 0, false, true},
        {"a brick from the right", kBrick, 18, 0, -3, 0, 3, 0, false, true},
        {"a brick's lower corner", kBrick, -16, -11, 2, 2, 2, -2, false, true},
        {"a brick missed", kBrick, -20, 0, -2, 0, -2, 0, false, false},
        {"the paddle's top", kPlate, 0, 8, 1, -3, 1, 3, false, false},
        {"the paddle's side", kPlate, -34, 0, 2, 0, 2, 0, true, false},
        {"the top wall", kLeftTop, 40, -6, 1, 3, 1, -3, false, false},
        {"the left wall", kLeftBottom, 6, 200, -3, 1, 3, 1, false, false},
        {"the bottom", kLeftBottom, 40, 7, 1, -3, 1, -3, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A case can lose the only ball or break the last brick, either of which ends the round,
        // so each one starts on a new board.
        open();
        // One brick of the lowest row away from the walls stays; the others go.
        Brick* lone = nullptr;
        for (Brick* brick : bricks()) {
            const float x = brick->getPositionX();
            // The margin keeps the walls out of the brick cases. The farthest ball starts 20
            // points to the side, moves 2 and is 5 from centre to edge: 27, still less than 30.
            if (x < game->getLeftBound() + 30 || x > game->getRightBound() - 30) continue;
            if (lone == nullptr || brick->getPositionY() < lone->getPositionY()) lone = brick;
        }
        ASSERT_NE(lone, nullptr);
        for (Brick* brick : bricks()) {
            // Going through breakBrick keeps the game's counter in step with the scene, which the
            // check for one remaining brick relies on.
            if (brick != lone) game->breakBrick(brick);
        }
        step();
        ASSERT_EQ(game->getBrickCount(), 1);
        eng::Vec2 at;
        switch (c.anchor) {
            case kBrick: at = lone->getPosition(); break;
            case kPlate: at = game->getPlate()->getPosition(); break;
            case kLeftBottom: at = eng::Vec2(game->getLeftBound(), 0); break;
            case kLeftTop: at = eng::Vec2(game->getLeftBound(), game->getTopBound()); break;
        }
        // In the other cases the paddle is moved to the right, away from the balls that are placed
        // at the left wall.
        if (c.anchor != kPlate) game->getPlate()->setPositionX(game->getRightBound() - 40);
        Ball* ball = game->getBall(0);
        ball->setPosition(at + eng::Vec2(c.dx, c.dy));
        ball->xSpeed = c.vx;
        ball->ySpeed = c.vy;
        // Exactly one frame: the wanted values are those right after the contact, before anything
        // else can be met.
        step();
        EXPECT_FLOAT_EQ(ball->xSpeed, c.wantVx);
        EXPECT_FLOAT_EQ(ball->ySpeed, c.wantVy);
        EXPECT_EQ(ball->isLost, c.lost);
        EXPECT_EQ(game->getBrickCount(), c.brickGone ? 0 : 1);
        if (c.lost || c.brickGone) {
            EXPECT_NE(game->getGameState(), 0) << "no ball or no brick ends the round";
        }
        // The new speed already applies in the frame of the hit. The ball starts 8 above the
        // paddle's centre, is lifted by 1 and then moves up by 3, so it ends at 12.
        if (c.anchor == kPlate && !c.lost) {
            EXPECT_FLOAT_EQ(ball->getPositionY(), at.y + c.dy + 1 + c.wantVy) << "lifted by a tenth of the ball";
        }
        // From 6 below the top a move of 3 would leave the centre 3 below it, with the ball's edge
        // outside. It is put back to half a ball, 5 points, under the bound.
        if (c.anchor == kLeftTop) {
            EXPECT_FLOAT_EQ(ball->getPositionY(), game->getTopBound() - 5);
        }
    }
}

TEST_F(BreakOut, OnlyTheLowerRowsDropPickUps)
{
    Brick* top = nullptr;
    Brick* low = nullptr;
    for (Brick* brick : bricks()) {
        if (top == nullptr || brick->getPositionY() > top->getPositionY()) top = brick;
        if (low == nullptr || brick->getPositionY() < low->getPositionY()) low = brick;
    }
    // The limit has to lie between the two bricks, or the halves of the test would not try both
    // sides of it.
    ASSERT_GE(top->getPositionY(), game->getPropRowLimit());
    ASSERT_LT(low->getPositionY(), game->getPropRowLimit());
    // A single call may drop nothing by chance, so a hundred are made before it is taken that the
    // top row gives nothing and that the stock of three and three is untouched.
    for (int i = 0; i < 100; ++i) game->CreateProp(top);
    EXPECT_FALSE(game->getBallProp()->isFalling);
    EXPECT_FALSE(game->getRocketProp()->isFalling);
    EXPECT_EQ(game->getBallPropLeft() + game->getRocketPropLeft(), 6);
    for (int i = 0; i < 100; ++i) game->CreateProp(low);
    EXPECT_TRUE(game->getBallProp()->isFalling);
    EXPECT_TRUE(game->getRocketProp()->isFalling);
    // A hundred calls take just one of each kind from the stock, 3 - 1 = 2: while a pick-up is
    // falling, no second one of its kind is dropped.
    EXPECT_EQ(game->getBallPropLeft(), 2);
    EXPECT_EQ(game->getRocketPropLeft(), 2);
    EXPECT_EQ(game->getBallProp()->getPosition(), low->getPosition());
}

TEST_F(BreakOut, TheRocketFiresOnlyFromHighTapsAndBreaksEveryBrickOnItsWay)
{
    // Keep the ball safe from the paddle's side: park it high on a wall-to-wall path.
    PropElement* pick = game->getRocketProp();
    // From 20 points above the paddle's centre, at 1.5 a frame, the pick-up gets there within 14
    // frames, so the limit of 30 leaves room.
    pick->setPosition(game->getPlate()->getPosition() + eng::Vec2(0, 20));
    pick->isFalling = true;
    pick->fallSpeed = 1.5f;
    for (int i = 0; i < 30 && game->getRocket() == nullptr; ++i) step();
    PropElement* rocket = game->getRocket();
    ASSERT_NE(rocket, nullptr);
    EXPECT_TRUE(game->getIsRocketLoaded());
    EXPECT_EQ(rocket->rocketState, 1);
    holdPaddle();
    dragPaddleTo(game->getLeftBound() + 80);
    eng::input::touchEnded(1, eng::Vec2(touchX, 20));
    step();
    EXPECT_FLOAT_EQ(rocket->getPositionX(), game->getPlate()->getPositionX()) << "riding on the paddle";
    // The limit is 0.3 * 480 = 144, and this tap at 143 is just below it.
    eng::input::touchBegan(2, eng::Vec2(160, 0.3f * 480 - 1));
    eng::input::touchEnded(2, eng::Vec2(160, 0.3f * 480 - 1));
    EXPECT_EQ(rocket->rocketState, 1) << "a tap in the lowest 0.3 never fires";
    // The bricks the rocket's column meets.
    const float x = rocket->getPositionX(), half = 0.5f * rocket->getContentSize().width;
    std::vector<Brick*> onTheWay;
    for (Brick* brick : bricks()) {
        const eng::Rect box = brick->getBoundingBox();
        // A brick counts as soon as its box touches the rocket's width, the edges included. The
        // column is fixed by now, since the paddle is not moved again before the shot.
        if (box.getMaxX() >= x - half && box.getMinX() <= x + half) onTheWay.push_back(brick);
    }
    ASSERT_FALSE(onTheWay.empty());
    // A broken brick leaves its parent and could be freed with it. The extra reference keeps the
    // pointers good for the getParent check after the flight; each is released there.
    for (Brick* brick : onTheWay) brick->retain();
    Ball* ball = game->getBall(0);
    // A ball at rest is neither lost nor breaks bricks, so the round cannot end during the flight
    // and the bricks that go are the rocket's.
    ball->setPosition(eng::Vec2(game->getRightBound() - 20, 60));
    ball->xSpeed = 0;
    ball->ySpeed = 0;  // held in place for the flight
    eng::input::touchBegan(2, eng::Vec2(160, 300));
    eng::input::touchEnded(2, eng::Vec2(160, 300));
    EXPECT_EQ(rocket->rocketState, 2);
    // At 2 points a frame the whole height of 480 takes 240 frames, well within the limit.
    for (int i = 0; i < 600 && game->getRocket() != nullptr; ++i) step();
    EXPECT_EQ(game->getRocket(), nullptr) << "gone above the top";
    EXPECT_FALSE(game->getIsRocketLoaded());
    for (Brick* brick : onTheWay) {
        EXPECT_EQ(brick->getParent(), nullptr);
        brick->release();
    }
    // At least, not exactly: the ball was moving while the pick-up fell and may have broken bricks
    // of its own.
    EXPECT_GE(game->getScore(), static_cast<int>(onTheWay.size()));
}

// Every ball leaves the paddle at 4 points a frame, between 25 and 75 degrees or 115 and 165,
// from just above the paddle.
TEST_F(BreakOut, BallsLeaveThePaddleAtTheirSpeedAndAngle)
{
    bool right = false, left = false;
    for (int i = 0; i < 60; ++i) game->AddBallToScene();
    // The loop goes by the number of balls really made and takes in the first one. That ball has
    // already moved in the frame run by open(), so its starting height is not checked.
    for (int i = 0; i < game->getBallsMade(); ++i) {
        Ball* ball = game->getBall(i);
        SCOPED_TRACE(i);
        EXPECT_NEAR(std::hypot(ball->xSpeed, ball->ySpeed), 4, 1e-4);
        // Turns the speed back into an angle. At 60 degrees the speed is (2, 3.46), and a ball
        // going up to the left comes out above 90. The small margin on the ranges below allows for
        // float rounding at their ends.
        const float degrees = std::atan2(ball->ySpeed, ball->xSpeed) * 180 / 3.1415926f;
        const bool inRight = degrees >= 25 - 1e-3f && degrees <= 75 + 1e-3f;
        const bool inLeft = degrees >= 115 - 1e-3f && degrees <= 165 + 1e-3f;
        EXPECT_TRUE(inRight || inLeft) << degrees;
        right |= inRight;
        left |= inLeft;
        if (i > 0) {
            EXPECT_FLOAT_EQ(ball->getPositionY(),
                            game->getBarHeight() + game->getPlateSize().height + 0.6f * game->getBallSize().height);
        }
    }
    // Without this the test would pass even if all balls left to the same side.
    EXPECT_TRUE(right && left) << "both ways come";
    // Where a ball is after a bounce off the left wall: back the way it came, speed kept.
    Ball* ball = game->getBall(0);
    // The centre of a ball whose edge touches the left wall, which is as far left as it can come.
    const float wall = game->getLeftBound() + 0.5f * game->getBallSize().width;
    ball->setPosition(eng::Vec2(wall + 2, 200));
    ball->xSpeed = -3;
    ball->ySpeed = 1;
    // Two points from the wall at speed -3, the first frame ends at the wall and not 1 beyond it;
    // the next two add 3 each. The height gains 1 a frame throughout, from 200 to 203.
    step(3);
    EXPECT_FLOAT_EQ(ball->getPositionX(), wall + 6) << "at the wall, then 3 and 3 back";
    EXPECT_FLOAT_EQ(ball->getPositionY(), 203);
}

// A dropped pick-up falls 1.5 points a frame; the rocket climbs 2.
TEST_F(BreakOut, PickUpsFallAndTheRocketClimbsAtTheirSpeeds)
{
    PropElement* pick = game->getBallProp();
    // The paddle is kept at the other side, so that the pick-up falls freely and is not caught.
    game->getPlate()->setPositionX(game->getRightBound() - 40);
    pick->setPosition(eng::Vec2(game->getLeftBound() + 40, 300));
    pick->setVisible(true);
    pick->isFalling = true;
    pick->fallSpeed = 1.5f;  // as a drop sets it; checked below on a real drop
    Ball* ball = game->getBall(0);
    ball->setPosition(eng::Vec2(game->getRightBound() - 20, 200));
    // The ball rests, so it cannot end the round while the fall is measured.
    ball->xSpeed = ball->ySpeed = 0;
    step(10);
    EXPECT_FLOAT_EQ(pick->getPositionY(), 300 - 15);
    // A real drop from a low brick.
    Brick* low = nullptr;
    for (Brick* brick : bricks()) {
        if (low == nullptr || brick->getPositionY() < low->getPositionY()) low = brick;
    }
    // The pick-up placed by hand is taken out of play before real drops are drawn.
    pick->isFalling = false;
    // A rocket comes on 15 of the 100 draws, 61 to 75, so many tries are allowed. The loop stops
    // at the first, and no frame has run when the place is compared.
    for (int i = 0; i < 200 && !game->getRocketProp()->isFalling; ++i) game->CreateProp(low);
    PropElement* drop = game->getRocketProp();
    ASSERT_TRUE(drop->isFalling);
    EXPECT_EQ(drop->getPosition(), low->getPosition());
    step(4);
    // Four frames at 1.5 make 6. The speed was not set by the test here, so it comes from the drop
    // itself.
    EXPECT_FLOAT_EQ(drop->getPositionY(), low->getPositionY() - 6);
    // The rocket: caught, fired, climbing.
    drop->setPosition(game->getPlate()->getPosition() + eng::Vec2(0, 20));
    for (int i = 0; i < 30 && game->getRocket() == nullptr; ++i) step();
    PropElement* rocket = game->getRocket();
    ASSERT_NE(rocket, nullptr);
    eng::input::touchBegan(2, eng::Vec2(160, 300));
    eng::input::touchEnded(2, eng::Vec2(160, 300));
    // Read after the shot and before the next frame, so that the five frames measured are all
    // flight: 5 * 2 = 10.
    const float y = rocket->getPositionY();
    step(5);
    EXPECT_FLOAT_EQ(rocket->getPositionY(), y + 10);
}

// Which pick-up a low brick drops, by the draw r: nothing up to 60; above it an extra ball when
// r is above 75 (or no rocket is left), else a rocket.
TEST_F(BreakOut, APickUpDropsByItsDraw)
{
    bool saw[3] = {false, false, false};  // nothing, a ball, a rocket
    for (long seed = 1; seed <= 60; ++seed) {
        // A new game per seed, since a pick-up still falling or a smaller stock would change what
        // the next draw gives. It comes before srand48, as making a scene may use up draws.
        open();
        Brick* low = nullptr;
        for (Brick* brick : bricks()) {
            if (low == nullptr || brick->getPositionY() < low->getPositionY()) low = brick;
        }
        srand48(seed);
        const int r = createRandomInt(0, 99);
        // The same seed twice: the test reads the draw first, then CreateProp gets the same
        // number. This holds as long as the draw from 0 to 99 is the first one CreateProp makes.
        srand48(seed);
        game->CreateProp(low);
        SCOPED_TRACE(r);
        const bool ball = game->getBallProp()->isFalling, rocket = game->getRocketProp()->isFalling;
        // At the edges, 60 gives nothing, 61 and 75 a rocket and 76 a ball. The stock is full in
        // each new game, so the case with no rocket left does not come up here.
        EXPECT_EQ(ball, r > 75);
        EXPECT_EQ(rocket, r > 60 && r <= 75);
        saw[ball ? 1 : rocket ? 2 : 0] = true;
    }
    // Makes sure that the sixty seeds reached all three outcomes; otherwise a range could go
    // untested unnoticed.
    EXPECT_TRUE(saw[0] && saw[1] && saw[2]);
}

}  // namespace
