#pragma once
// Road items of the kart runner: obstacles that bump or crash the car, and pick-ups (coins,
// speed-up, slow-down, magnet) that it collects. The scene tests each against the car every
// frame; an item that reports true has left the road.
#include "engine/Sprite.h"

class MiniHeroSprite;

enum PropActions { kPropIdle = 0, kPropHitFront = 1, kPropHitLeft = 2, kPropHitRight = 3, kPropNone = -1 };
enum MiniObstacleTypes { kObstacleRoadblock = 0, kObstacleMotor = 1, kObstacleStone = 2, kObstacleBox = 3 };
enum GamePropTypes { kPropCoin = 0, kPropSpeedUp = 1, kPropSlowDown = 2, kPropMagnet = 3 };

class MiniPropSprite : public eng::Sprite {
public:
    virtual void RunPropAction(PropActions action) = 0;
    // True when the item is finished and leaves the road's list.
    virtual bool CollideWitchHero(MiniHeroSprite* car) = 0;
    void removeCallBack() { removeFromParent(); }

protected:
    // The box of a node from its local origin taken to world space.
    static eng::Vec2 worldOrigin(const eng::Node* node);
};

class MiniObstacleSprite : public MiniPropSprite {
public:
    static MiniObstacleSprite* create(MiniObstacleTypes kind);
    using MiniPropSprite::init;
    bool init(MiniObstacleTypes kind);
    void RunPropAction(PropActions action) override;
    bool CollideWitchHero(MiniHeroSprite* car) override;

    MiniObstacleTypes getKind() const { return kind; }
    PropActions getPendingHit() const { return pendingHit; }
    bool isCollidable() const { return collidable; }
    eng::Rect hitBox() const;

private:
    MiniHeroSprite* car = nullptr;  // not owned
    MiniObstacleTypes kind = kObstacleRoadblock;
    PropActions pendingHit = kPropNone;
    bool collidable = true;
};

class MiniGamePropSprite : public MiniPropSprite {
public:
    static MiniGamePropSprite* create(GamePropTypes kind);
    using MiniPropSprite::init;
    bool init(GamePropTypes kind);
    void RunPropAction(PropActions action) override;
    bool CollideWitchHero(MiniHeroSprite* car) override;
    void update(float dt) override;

    GamePropTypes getKind() const { return kind; }
    bool isAttracted() const { return attracted; }

private:
    MiniHeroSprite* car = nullptr;  // not owned
    GamePropTypes kind = kPropCoin;
    bool attracted = false;
};
