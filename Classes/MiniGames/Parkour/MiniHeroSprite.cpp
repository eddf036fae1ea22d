/*
 * Turns action codes into sound, skeleton animation and movement of the car, and keeps its lane
 * and blood. RunHeroAction() is the single entry: it first stops what stopTag names, then hands
 * over to a helper for the action. Moves carry their action code as tag, so that a later action
 * can stop exactly the one it replaces. A turn closes canMove and its final callback reopens it
 * and starts the next waiting swipe; a side bump cuts the turn off and must therefore run that
 * callback itself. The skeleton is optional, and movement and scoring work without it.
 */
#include "MiniGames/Parkour/MiniHeroSprite.h"

#include <cmath>
#include <new>

#include "Game/GameDefine.h"
#include "MiniGames/Parkour/MiniSpeedService.h"
#include "MiniGames/Shell/MiniGameService.h"
#include "engine/Actions.h"
#include "engine/Audio.h"
#include "engine/Log.h"
#include "engine/spine/SkeletonAnimation.h"

namespace {
const char* const kEngineLoop = "sound/MiniGames/Parkour/EngineLoop.mp3";
const char* const kTurnLeft = "sound/MiniGames/Parkour/Turn1.mp3";
const char* const kTurnRight = "sound/MiniGames/Parkour/Turn2.mp3";
const char* const kCrash = "sound/MiniGames/Parkour/crash.mp3";
const char* const kStarPickup = "sound/MiniGames/Parkour/StarPickup.mp3";
const char* const kSideBump = "sound/MiniGames/Parkour/SideBump.mp3";
const char* const kSpeedUp = "sound/MiniGames/Parkour/SpeedUp.mp3";
const char* const kSlowdown = "sound/MiniGames/Parkour/Slowdown.mp3";

const char* const kExhaustName = "Exhaust";

eng::AudioEngine* audio()
{
    return eng::AudioEngine::getInstance();
}

eng::ActionInterval* eased(eng::ActionInterval* action)
{
    return eng::EaseInOut::create(action, 2.0f);
}
}  // namespace

MiniHeroSprite* MiniHeroSprite::create(HeroTypes type)
{
    auto* car = new (std::nothrow) MiniHeroSprite();
    if (car == nullptr) {
        return nullptr;
    }
    // The car enters the autorelease pool only after a successful init, so a failed one is deleted
    // directly.
    if (!car->init(type)) {
        delete car;
        return nullptr;
    }
    car->autorelease();
    return car;
}

bool MiniHeroSprite::init(HeroTypes)
{
    if (!eng::Sprite::init()) {
        return false;
    }
    skeleton = eng::spine::SkeletonAnimation::createWithJsonFile(MiniGameUtil::getParkourPath("car/carboy.json"),
                                                                 MiniGameUtil::getParkourPath("car/car.atlas"),
                                                                 sizeScale * 0.15f);
    if (skeleton != nullptr) {
        addChild(skeleton);
    } else {
        eng::log("kart runner: the car's skeleton is missing; it drives without animations");
    }
    for (const char* sound :
         {kEngineLoop, kTurnLeft, kTurnRight, kCrash, kStarPickup, kSideBump, kSpeedUp, kSlowdown}) {
        audio()->preloadEffect(sound);
    }
    restart();
    return true;
}

void MiniHeroSprite::restart()
{
    // canMove is reset here because stopping all actions in the middle of a turn also removes the
    // callback that would have reopened it.
    blood = 3;
    roadId = 2;
    canMove = true;
    pendingActions.clear();
}

float MiniHeroSprite::getMoveTime(float y)
{
    // The speed is 200 points a second: from y 115 to 215 takes 0.5 seconds.
    moveTime = std::fabs(y - getPositionY()) / 200;
    return moveTime;
}

std::string MiniHeroSprite::currentAnimation() const
{
    if (skeleton == nullptr) {
        return std::string();
    }
    eng::spine::TrackEntry* entry = skeleton->getCurrent(0);
    return entry != nullptr ? entry->animationName() : std::string();
}

// Picks the look for the damage so far: blood 3 or more gives run 1, 2 gives run 2, and anything
// lower gives run 3.
const char* MiniHeroSprite::runAnimation() const
{
    if (blood >= 3) {
        return "Animation_run_1";
    }
    return blood == 2 ? "Animation_run_2" : "Animation_run_3";
}

void MiniHeroSprite::playThenRun(const char* animation, float mix)
{
    if (skeleton == nullptr) {
        return;
    }
    skeleton->setMix(animation, runAnimation(), mix);
    // Setting replaces whatever is on track 0, while adding queues the looping run behind the
    // one-shot animation. The run is chosen now, from the present blood.
    skeleton->setAnimation(0, animation, false);
    skeleton->addAnimation(0, runAnimation(), true);
}

void MiniHeroSprite::RunHeroAction(HeroActions action, int stopTag)
{
    if (stopTag != kStopNothing) {
        if (stopTag == kStopAll) {
            stopAllActions();
        } else {
            stopActionByTag(stopTag);
        }
        if (skeleton != nullptr) {
            skeleton->clearTracks();
        }
    }
    switch (action) {
        case kHeroIdle:
            engineSoundId = audio()->playEffect(kEngineLoop, true);
            if (skeleton != nullptr) {
                skeleton->setAnimation(0, "Animation_wait", true);
                // Applies the waiting pose without advancing time, so the bounds measured next
                // belong to it. The skeleton is then shifted by the negative origin to put the
                // box's lower left corner at the car's own origin: an origin of (-30, -10) gives
                // the position (30, 10).
                skeleton->update(0);
                const eng::Rect box = skeleton->getSkeletonBounds();
                setContentSize(box.size);
                skeleton->setPosition(eng::Vec2(-box.origin.x, -box.origin.y));
            }
            break;
        case kHeroStart:
            audio()->stopEffect(engineSoundId);
            if (skeleton != nullptr) {
                skeleton->setMix("Animation_wait", "Animation_run_1", 0.2f);
                // When the caller has cleared the tracks, as the scene does with kStopAll, the
                // queued run starts at once.
                skeleton->addAnimation(0, "Animation_run_1", true);
            }
            break;
        // Both boosts end at the starting height of 115: speeding up goes to 215 and drifts back
        // 100, slowing down drops to 75 and rises 40.
        case kHeroSpeedUp: boost(action, kSpeedUp, "Animation_speedup", 215, -100); break;
        case kHeroSlowDown: boost(action, kSlowdown, "Animation_slowdown", 75, 40); break;
        case kHeroTurnLeft:
        case kHeroTurnRight: turn(action); break;
        case kHeroCrashFront:
            audio()->playEffect(kCrash);
            moveDir = kHeroStart;
            // Taking 3 empties any blood up to the full 3, so the scene's next update ends the
            // round.
            blood -= 3;
            crashLook();
            MiniSpeedService::getInstance()->stopAllSpeed();
            break;
        case kHeroBumpLeft:
        case kHeroBumpRight: sideBump(action); break;
        case kHeroCoin: pickCoin(); break;
        case kHeroMagnet:
            superCar = true;
            // Replaces a running timer, so a second magnet 3 seconds after the first lasts until
            // second 7, not 4.
            unschedule("magnetOff");
            scheduleOnce([this](float) { superCar = false; }, 4.0f, "magnetOff");
            break;
    }
}

void MiniHeroSprite::boost(HeroActions action, const char* sound, const char* animation, float height, float drift)
{
    audio()->playEffect(sound);
    playThenRun(animation, 0.1f);
    // Two boosts at once would add up their vertical moves. The new one starts from the height
    // reached so far and still aims at a fixed height, so interrupted boosts don't accumulate.
    stopActionByTag(kHeroSpeedUp);
    stopActionByTag(kHeroSlowDown);
    const float target = height * sizeScale;
    const float time = getMoveTime(target);
    // Relative moves with no sideways part let a boost run together with a turn, which changes
    // only x.
    eng::Action* move = eng::Sequence::create(eased(eng::MoveBy::create(time, eng::Vec2(0, target - getPositionY()))),
                                              eng::DelayTime::create(0.1f),
                                              eased(eng::MoveBy::create(2.0f, eng::Vec2(0, drift * sizeScale))));
    move->setTag(action);
    runAction(move);
}

// Starts a lane change, queues it while another is under way, or refuses it at the road's edge. A
// refusal also empties the queue, so no later swipe is left waiting without a turn to start it.
void MiniHeroSprite::turn(HeroActions action)
{
    const bool left = action == kHeroTurnLeft;
    if (!canMove) {
        pendingActions.push_back({action, movePoint});
        return;
    }
    if ((left && roadId <= 1) || (!left && roadId >= 3)) {
        pendingActions.clear();
        return;
    }
    canMove = false;
    audio()->playEffect(left ? kTurnLeft : kTurnRight);
    moveDir = action;
    // The old lane and position are kept for sideBump(), which sends the car back to them. The
    // lane number changes now, before the car has moved.
    oldRoadId = roadId;
    roadId += left ? -1 : 1;
    turnStart = getPosition();
    if (skeleton != nullptr) {
        skeleton->clearTracks();
    }
    playThenRun(left ? "Animation_turn_left" : "Animation_turn_right", 0.1f);
    eng::Action* move = eng::Sequence::create(eased(eng::MoveBy::create(0.2f, movePoint)),
                                              eng::CallFunc::create([this] { doCanMoveCallBack(); }));
    move->setTag(action);
    runAction(move);
}

void MiniHeroSprite::doCanMoveCallBack()
{
    // Must precede the call below, or turn() would find the car still busy and put the swipe back
    // in the queue. One swipe is taken per call, since its own turn ends here again.
    canMove = true;
    if (pendingActions.empty()) {
        return;
    }
    const PendingTurn next = pendingActions.front();
    pendingActions.pop_front();
    movePoint = next.movePoint;
    RunHeroAction(next.action, kStopNothing);
}

void MiniHeroSprite::crashLook()
{
    if (skeleton != nullptr) {
        skeleton->setAnimation(0, "Animation_crash_front", false);
    }
    // The exhaust is added once and recognised by its name, so another crash doesn't stack a
    // second one.
    if (getChildByName(kExhaustName) != nullptr) {
        return;
    }
    auto* exhaust = eng::spine::SkeletonAnimation::createWithJsonFile(
        MiniGameUtil::getParkourPath("car/exhaustboy.json"), MiniGameUtil::getParkourPath("car/exhaust.atlas"), 0.3f);
    if (exhaust == nullptr) {
        eng::log("kart runner: the exhaust skeleton is missing");
        return;
    }
    exhaust->setName(kExhaustName);
    exhaust->setAnimation(0, "Animation_stop", true);
    const eng::Size size = getContentSize();
    exhaust->setPosition(eng::Vec2(size.width / 2, size.height / 2));
    addChild(exhaust);
}

void MiniHeroSprite::sideBump(HeroActions action)
{
    // Without stopping the turn, its move would go on pulling the car into the blocked lane while
    // the way back runs.
    stopActionByTag(kHeroTurnLeft);
    stopActionByTag(kHeroTurnRight);
    moveDir = kHeroStart;
    roadId = oldRoadId;
    // Blood is still the value before this bump. At 3 the car returns and runs on with look 2, at
    // 2 with look 3; at 1 it crashes, and the decrement below brings it to 0, which ends the
    // round.
    if (blood >= 2) {
        audio()->playEffect(kSideBump);
        eng::Action* back = eng::Sequence::create(eased(eng::MoveTo::create(0.1f, turnStart)),
                                                  eng::CallFunc::create([this] { doCanMoveCallBack(); }));
        back->setTag(action);
        runAction(back);
        if (skeleton != nullptr) {
            const char* bump = action == kHeroBumpLeft ? "Animation_crash_left_1" : "Animation_crash_right_1";
            const char* next = blood >= 3 ? "Animation_run_2" : "Animation_run_3";
            skeleton->setMix(runAnimation(), bump, 0.2f);
            skeleton->setMix(bump, next, 0.2f);
            skeleton->setAnimation(0, bump, false);
            skeleton->addAnimation(0, next, true);
        }
    } else {
        audio()->playEffect(kCrash);
        crashLook();
    }
    blood -= 1;
}

void MiniHeroSprite::pickCoin()
{
    eng::Node* parent = getParent();
    // The car's parent is the colour layer and the scene is one above it. Under any other parent
    // the cast gives null and the coin isn't counted.
    if (auto* scene = dynamic_cast<MiniParkourScoreKeeper*>(parent != nullptr ? parent->getParent() : nullptr)) {
        scene->AddGameScore();
    }
    if (superCar) {
        audio()->playEffect(kStarPickup, false, 1.3f);
        return;
    }
    audio()->playEffect(kStarPickup, false, pickupPitch);
    // Coins picked up in quick succession sound higher by 0.1 each, up to about 1.6, then start
    // over at 1.0. Half a second without a coin also resets the pitch, as each pickup restarts
    // that timer.
    pickupPitch = pickupPitch < 1.6f ? pickupPitch + 0.1f : 1.0f;
    unschedule("pitchReset");
    scheduleOnce([this](float) { pickupPitch = 1.0f; }, 0.5f, "pitchReset");
}
