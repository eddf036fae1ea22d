#pragma once
// The kart runner's car: a small machine of actions over its skeleton (idle, start, boosts,
// lane changes with a queue of pending swipes, side bumps, the head-on crash, coins, the
// magnet). Lane changes are serialised: a swipe during one waits for it to end.
#include <deque>
#include <string>

#include "engine/Sprite.h"

namespace eng {
namespace spine {
class SkeletonAnimation;
}
}  // namespace eng

enum HeroActions {
    kHeroIdle = 0,
    kHeroStart = 1,
    kHeroSpeedUp = 2,
    kHeroSlowDown = 3,
    kHeroTurnLeft = 4,
    kHeroTurnRight = 5,
    kHeroCrashFront = 6,
    kHeroBumpLeft = 7,
    kHeroBumpRight = 8,
    kHeroCoin = 9,
    kHeroMagnet = 10,
};

enum HeroTypes { kHeroTypeDefault = 0 };

// The game layer that counts the coins the car picks up (the car's grandparent).
class MiniParkourScoreKeeper {
public:
    virtual void AddGameScore() = 0;

protected:
    ~MiniParkourScoreKeeper() = default;
};

// stopTag values of RunHeroAction besides an action's own tag.
constexpr int kStopNothing = -2;
constexpr int kStopAll = -1;

class MiniHeroSprite : public eng::Sprite {
public:
    static MiniHeroSprite* create(HeroTypes type);
    using eng::Sprite::init;
    virtual bool init(HeroTypes type);
    virtual void restart();
    // stopTag: kStopNothing, kStopAll, or the tag of one action to stop; except for
    // kStopNothing the skeleton's tracks are cleared first.
    virtual void RunHeroAction(HeroActions action, int stopTag);

    virtual int getBlood() const { return blood; }
    virtual void setBlood(int value) { blood = value; }
    virtual int getRoadId() const { return roadId; }
    virtual void setRoadId(int value) { roadId = value; }
    virtual int getoldRoadId() const { return oldRoadId; }
    virtual void setoldRoadId(int value) { oldRoadId = value; }
    virtual bool getSuperCar() const { return superCar; }
    virtual void setSuperCar(bool on) { superCar = on; }
    // Sets and returns the time of a move to height y: |y - the car's y| / 200.
    virtual float getMoveTime(float y);
    virtual void setMoveTime(float value) { moveTime = value; }
    virtual HeroActions getMoveDir() const { return moveDir; }
    virtual void setMoveDir(HeroActions value) { moveDir = value; }
    virtual const eng::Vec2& getMovePoint() const { return movePoint; }
    virtual void setMovePoint(const eng::Vec2& value) { movePoint = value; }

    void doCanMoveCallBack();
    void setHeroNomal() { setRotation(0); }

    bool getCanMove() const { return canMove; }
    size_t pendingCount() const { return pendingActions.size(); }
    float getPickupPitch() const { return pickupPitch; }
    eng::spine::SkeletonAnimation* getSkeleton() const { return skeleton; }
    // The animation shown on track 0 now ("" without a skeleton).
    std::string currentAnimation() const;

private:
    void turn(HeroActions action);
    void sideBump(HeroActions action);
    void crashLook();
    void pickCoin();
    void boost(HeroActions action, const char* sound, const char* animation, float height, float drift);
    const char* runAnimation() const;
    // The animation, then the running animation looping after it (mixed over `mix`).
    void playThenRun(const char* animation, float mix);

    int blood = 3;
    int roadId = 2;
    int oldRoadId = 2;
    bool superCar = false;
    float moveTime = 0;
    HeroActions moveDir = kHeroIdle;
    eng::Vec2 movePoint;
    unsigned engineSoundId = 0;
    float pickupPitch = 1.0f;
    eng::Vec2 turnStart;
    bool canMove = true;
    // A waiting swipe keeps the move point it was given: the scene sets the point for every
    // swipe, even one refused at the road's edge, so a shared point would send a queued turn
    // the wrong way and off the road.
    struct PendingTurn {
        HeroActions action;
        eng::Vec2 movePoint;
    };
    std::deque<PendingTurn> pendingActions;
    eng::spine::SkeletonAnimation* skeleton = nullptr;
};
