/*
 * Tests road items against the car in world space and turns a meeting into an action on the car.
 * The caller passes the car to CollideWitchHero, which remembers it, compares the boxes and calls
 * RunPropAction on a hit. An obstacle stays on the road after a hit and ignores the car for a
 * moment, while a pick-up removes itself. A true result means the item has already left its
 * parent, so the caller should drop it. Pick-ups near a car in its super state are also pulled
 * toward it by their own update.
 */
#include "MiniGames/Parkour/MiniPropSprite.h"

#include <cmath>
#include <cstdio>
#include <new>

#include "Game/GameDefine.h"
#include "MiniGames/Parkour/MiniHeroSprite.h"
#include "MiniGames/Parkour/MiniSpeedService.h"
#include "engine/Actions.h"
#include "engine/Log.h"

namespace {

// Returns nullptr when allocation or init fails. An item that fails init is deleted directly
// because it has not been autoreleased yet; a finished one is handed over autoreleased, so the
// caller owns no reference.
template <class T, class Kind>
T* createItem(Kind kind)
{
    T* item = new (std::nothrow) T();
    if (item == nullptr) {
        return nullptr;
    }
    if (!item->init(kind)) {
        delete item;
        return nullptr;
    }
    item->autorelease();
    return item;
}

// Shows the named frame of the cache; an item keeps an empty picture without it.
bool showFrame(eng::Sprite* sprite, const char* frame)
{
    if (!sprite->initWithSpriteFrameName(frame)) {
        eng::log("kart runner: sprite frame %s is missing", frame);
        return sprite->init();
    }
    return true;
}

// The box is as wide as the car and starts a tenth of its height below the origin point. For a car
// 100 high and a share of 0.75 it runs from 10 below that point to 65 above it.
eng::Rect carBox(const MiniHeroSprite* car, float heightShare)
{
    const eng::Node* parent = car->getParent();
    const eng::Vec2 c = parent != nullptr ? car->convertToWorldSpace(eng::Vec2::ZERO) : car->getPosition();
    const eng::Size s = car->getContentSize();
    return eng::Rect(c.x - 0.5f * s.width, c.y - 0.1f * s.height, s.width, heightShare * s.height);
}

}  // namespace

// A node without a parent has its own position taken as the world position.
eng::Vec2 MiniPropSprite::worldOrigin(const eng::Node* node)
{
    return node->getParent() != nullptr ? node->convertToWorldSpace(eng::Vec2::ZERO) : node->getPosition();
}

// ---- obstacles

MiniObstacleSprite* MiniObstacleSprite::create(MiniObstacleTypes kind)
{
    return createItem<MiniObstacleSprite>(kind);
}

bool MiniObstacleSprite::init(MiniObstacleTypes value)
{
    static const char* const kFrames[] = {"za_lz.png", "za_mt.png", "za_st.png", "za_mx.png"};
    // A kind outside the enum falls back to the roadblock, which keeps the index inside the frame
    // table.
    const int index = value >= kObstacleRoadblock && value <= kObstacleBox ? value : kObstacleRoadblock;
    kind = static_cast<MiniObstacleTypes>(index);
    pendingHit = kPropNone;
    collidable = true;
    return showFrame(this, kFrames[index]);
}

eng::Rect MiniObstacleSprite::hitBox() const
{
    const eng::Vec2 o = worldOrigin(this);
    const eng::Size s = getContentSize();
    // Motors and stones get a lower box. At a picture size of 100 by 100 the box is 70 wide and
    // starts 40 below the origin; it ends 16 above it for these two kinds and 40 above it for the
    // others.
    const float share = kind == kObstacleMotor || kind == kObstacleStone ? 0.56f : 0.8f;
    return eng::Rect(o.x - 0.35f * s.width, o.y - 0.4f * s.height, 0.7f * s.width, share * s.height);
}

bool MiniObstacleSprite::CollideWitchHero(MiniHeroSprite* hero)
{
    car = hero;
    // During the pause after a hit the off-screen test below is skipped too, so removal waits
    // until the obstacle is collidable again.
    if (!collidable || hero == nullptr) {
        return false;
    }
    const eng::Rect mine = hitBox();
    const eng::Rect theirs = carBox(hero, 0.75f);
    if (mine.intersectsRect(theirs)) {
        // The side was worked out in an earlier frame, before the boxes overlapped. An obstacle
        // that meets the car on its very first test has none yet and counts as a frontal hit.
        const PropActions hit = pendingHit == kPropNone ? kPropHitFront : pendingHit;
        pendingHit = kPropNone;
        // Cleared before the action runs, since overlapping boxes would otherwise hit again on the
        // next frame; RunPropAction schedules the moment it is set back.
        collidable = false;
        RunPropAction(hit);
        return false;
    }
    if (worldOrigin(this).y < -getContentSize().height) {
        removeFromParent();
        return true;
    }
    // Where the car is now decides how a meeting in the next frame counts.
    const float dx = mine.getMidX() - theirs.getMidX();
    const float dy = mine.getMidY() - theirs.getMidY();
    // Half the summed widths is the distance at which the boxes just touch sideways. With widths
    // 70 and 100 it is 85: an obstacle 90 to the left and close enough in height becomes a left
    // hit, while one 80 to the left already overlaps the car's column and stays a frontal one.
    const float half = (mine.size.width + theirs.size.width) / 2;
    const float reach = half + 25 * sizeScale;
    if (dx < 0 && std::fabs(dx) > half && std::fabs(dy) < reach) {
        pendingHit = kPropHitLeft;
    } else if (dx > half && std::fabs(dy) < reach) {
        pendingHit = kPropHitRight;
    } else {
        pendingHit = kPropHitFront;
    }
    return false;
}

void MiniObstacleSprite::RunPropAction(PropActions action)
{
    stopAllActions();
    if (action == kPropIdle) {
        return;
    }
    if (car != nullptr) {
        switch (action) {
            case kPropHitFront: car->RunHeroAction(kHeroCrashFront, kStopAll); break;
            case kPropHitLeft: car->RunHeroAction(kHeroBumpLeft, kHeroBumpLeft); break;
            case kPropHitRight: car->RunHeroAction(kHeroBumpRight, kHeroBumpRight); break;
            default: break;
        }
    }
    // Makes the obstacle collidable again after 0.1 seconds. The stopAllActions call above cancels
    // an earlier timer, so a new hit gets its full pause.
    runAction(
        eng::Sequence::create(eng::DelayTime::create(0.1f), eng::CallFunc::create([this] { collidable = true; })));
}

// ---- pick-ups

MiniGamePropSprite* MiniGamePropSprite::create(GamePropTypes kind)
{
    return createItem<MiniGamePropSprite>(kind);
}

bool MiniGamePropSprite::init(GamePropTypes value)
{
    static const char* const kFrames[] = {"za_jb_1.png", "za_js.png", "za_jm.png", "za_xts.png"};
    const int index = value >= kPropCoin && value <= kPropMagnet ? value : kPropCoin;
    kind = static_cast<GamePropTypes>(index);
    attracted = false;
    return showFrame(this, kFrames[index]);
}

void MiniGamePropSprite::RunPropAction(PropActions action)
{
    if (action == kPropIdle) {
        eng::ActionInterval* loop = nullptr;
        if (kind == kPropCoin) {
            eng::Animation* spin = eng::Animation::create();
            for (int i = 1; i <= 6; ++i) {
                char name[32];
                std::snprintf(name, sizeof name, "za_jb_%d.png", i);
                // Frames absent from the cache are left out, so the coin spins through those that
                // exist.
                if (eng::SpriteFrame* frame = eng::SpriteFrameCache::getInstance()->getSpriteFrameByName(name)) {
                    spin->addSpriteFrame(frame);
                }
            }
            if (spin->getFrames().empty()) {
                return;  // no pictures to spin through
            }
            spin->setDelayPerUnit(0.1f);
            loop = eng::Animate::create(spin);
        } else if (kind == kPropMagnet) {
            loop = eng::Sequence::create(eng::EaseInOut::create(eng::ScaleTo::create(0.2f, 0.8f), 2.0f),
                                         eng::DelayTime::create(0.1f),
                                         eng::EaseInOut::create(eng::ScaleTo::create(0.2f, 1.2f), 2.0f));
        } else {
            loop = eng::Sequence::create(eng::ScaleTo::create(0.2f, 0.9f), eng::DelayTime::create(0.1f),
                                         eng::ScaleTo::create(0.2f, 1.0f));
        }
        runAction(eng::RepeatForever::create(loop));
        return;
    }
    // Only a frontal hit goes further, and it ends with the item removed from its parent.
    if (action != kPropHitFront) {
        return;  // pick-ups are only collected
    }
    if (car != nullptr) {
        switch (kind) {
            case kPropCoin: car->RunHeroAction(kHeroCoin, kStopNothing); break;
            case kPropSpeedUp:
                car->RunHeroAction(kHeroSpeedUp, kStopNothing);
                MiniSpeedService::getInstance()->startUpSpeed();
                break;
            case kPropSlowDown:
                car->RunHeroAction(kHeroSlowDown, kStopNothing);
                MiniSpeedService::getInstance()->startDownSpeed();
                break;
            case kPropMagnet: car->RunHeroAction(kHeroMagnet, kStopNothing); break;
        }
    }
    removeCallBack();  // last: nothing of this item is used after it leaves
}

bool MiniGamePropSprite::CollideWitchHero(MiniHeroSprite* hero)
{
    car = hero;
    if (hero == nullptr) {
        return false;
    }
    const eng::Vec2 p = worldOrigin(this);
    const eng::Size s = getContentSize();
    const eng::Rect mine(p.x - 0.5f * s.width, p.y - 0.5f * s.height, s.width, s.height);
    if (mine.intersectsRect(carBox(hero, 0.7f))) {
        // The action has already taken the item off its parent, so nothing but the result follows.
        RunPropAction(kPropHitFront);
        return true;
    }
    // The flag is never cleared during play, so the update is scheduled once and the pull goes on
    // even if the car's super state ends. Only the height difference counts here, not the sideways
    // distance.
    if (hero->getSuperCar() && !attracted) {
        const eng::Vec2 c = worldOrigin(hero);
        if (std::fabs(p.y - c.y) < 200 * sizeScale) {
            attracted = true;
            scheduleUpdate();
        }
    }
    if (p.y < -s.height) {
        removeFromParent();
        return true;
    }
    return false;
}

void MiniGamePropSprite::update(float)
{
    if (!attracted || car == nullptr || getParent() == nullptr || car->getParent() == nullptr) {
        return;
    }
    // The car and the item may have different parents, so the car's position goes through world
    // space into the item's parent space. Both parents are needed for this, hence the checks
    // above.
    const eng::Vec2 target = getParent()->convertToNodeSpace(car->getParent()->convertToWorldSpace(car->getPosition()));
    const eng::Vec2 here = getPosition();
    // Each call covers a fifth of the remaining distance: a gap of 100 shrinks to 80, then to 64.
    setPosition(here + (target - here) * 0.2f);
}
