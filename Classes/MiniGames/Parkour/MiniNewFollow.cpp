/*
 * Moves one node according to another every step: pan mode shifts it sideways by a damped share of
 * the followed node's distance from mid-screen, while the other mode passes on the followed node's
 * drops.
 */
#include "MiniGames/Parkour/MiniNewFollow.h"

#include <cmath>

#include "Game/GameDefine.h"
#include "engine/Director.h"

MiniNewFollow* MiniNewFollow::create(eng::Node* target, FollowTypes type, const eng::Rect& rect)
{
    return eng::createObject<MiniNewFollow>(target, type, rect);
}

bool MiniNewFollow::initWithTarget(eng::Node* target, FollowTypes type, const eng::Rect& rect)
{
    if (!eng::Follow::init(target, rect)) {
        return false;
    }
    followType = type;
    lastTargetY = target->getPositionY();
    panDivisor = kMiniGameSizeDevice.width == 768 ? 5 : 2;
    return true;
}

void MiniNewFollow::step(float)
{
    if (target_ == nullptr || followed_ == nullptr) {
        return;
    }
    if (followType == kFollowPan) {
        const float half = eng::Director::getInstance()->getWinSize().width / 2;
        target_->setPositionX(std::round((half - followed_->getPositionX()) / panDivisor));
        return;
    }
    const float y = followed_->getPositionY();
    const float d = y - lastTargetY;
    // With sizeScale 1, a drop from 400 to 390 moves the target by -10. Rises move nothing but
    // still update lastTargetY, so the next drop is measured from the new height.
    if (d < 0 && y > 115 * sizeScale) {
        target_->setPositionY(target_->getPositionY() + std::round(d));
    }
    lastTargetY = y;
}
