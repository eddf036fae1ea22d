/*
 * Keeps a clamped percentage over a retained sprite and moves it with a timed action. The action
 * writes its start value when it starts and a value between its two ends on each update, both
 * through setPercentage; a target that isn't a ProgressTimer is left alone.
 */
#include "engine/ProgressTimer.h"

#include <algorithm>

namespace eng {

ProgressTimer* ProgressTimer::create(Sprite* sprite)
{
    return createObject<ProgressTimer>(sprite);
}

ProgressTimer::~ProgressTimer()
{
    if (sprite_) sprite_->release();
}

bool ProgressTimer::init(Sprite* sprite)
{
    if (sprite == nullptr) return false;
    sprite->retain();
    sprite_ = sprite;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(sprite->getContentSize());
    return true;
}

void ProgressTimer::setPercentage(float percent)
{
    percentage_ = std::min(100.0f, std::max(0.0f, percent));
}

ProgressFromTo* ProgressFromTo::create(float duration, float from, float to)
{
    return createObject<ProgressFromTo>(duration, from, to);
}

bool ProgressFromTo::init(float duration, float from, float to)
{
    from_ = from;
    to_ = to;
    return initWithDuration(duration);
}

void ProgressFromTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    if (auto* timer = dynamic_cast<ProgressTimer*>(target)) timer->setPercentage(from_);
}

void ProgressFromTo::update(float t)
{
    if (auto* timer = dynamic_cast<ProgressTimer*>(target_)) {
        // The end value is written as it stands at t >= 1, so rounding can't leave the percentage
        // short; from 20 to 80, t = 0.25 gives 35.
        timer->setPercentage(t >= 1 ? to_ : from_ + (to_ - from_) * t);
    }
}

}  // namespace eng
