/*
 * Implements instant actions, timed actions that interpolate a node property, composites that
 * drive inner actions, and easing curves. Timed actions that start from the node's current state
 * read it in startWithTarget() and compute their values from it in update(t). Composites retain
 * their inner actions at init, release them in the destructor and pass start, update and stop on
 * to them; RepeatForever drives its inner action through step() instead. An action object holds
 * the state of one run, so it must be started before it is updated, and a new run needs a new
 * start.
 */
#include "engine/Actions.h"
#include <algorithm>
#include <cmath>
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Sprite.h"

namespace eng {

namespace {
constexpr float kPi = 3.14159265358979f;

template <class T, class... Args>
T* make(Args&&... args)
{
    return createObject<T>(std::forward<Args>(args)...);
}

// Copies are needed because an action stores its own target and progress, so one object can't
// serve two runs at once.
std::vector<FiniteTimeAction*> cloneAll(const std::vector<FiniteTimeAction*>& v)
{
    std::vector<FiniteTimeAction*> out;
    for (auto* a : v) out.push_back(a->clone());
    return out;
}

// Relative moves stack: whatever moved the node since the last update (another action, the
// game) carries the path's start along, so moves on one node add up.
void stepAlongPath(Node* target, Vec2& start, Vec2& previous, const Vec2& offset)
{
    // With start (0,0), previous (10,0) and the node found at (10,5), start becomes (0,5). An
    // offset of (20,0) then puts the node at (20,5), which keeps the outside move.
    start += target->getPosition() - previous;
    previous = start + offset;
    target->setPosition(previous);
}
}  // namespace

// ---- instants

CallFunc* CallFunc::create(const std::function<void()>& fn)
{
    return make<CallFunc>(fn);
}
CallFunc* CallFunc::clone() const
{
    return create(fn_);
}
void CallFunc::update(float)
{
    if (fn_) fn_();
}

Show* Show::create()
{
    return make<Show>();
}
void Show::update(float)
{
    if (target_) target_->setVisible(true);
}
ActionInstant* Show::reverse() const
{
    return Hide::create();
}

Hide* Hide::create()
{
    return make<Hide>();
}
void Hide::update(float)
{
    if (target_) target_->setVisible(false);
}

RemoveSelf* RemoveSelf::create(bool cleanup)
{
    return make<RemoveSelf>(cleanup);
}
void RemoveSelf::update(float)
{
    // Removal can stop the very action that is running this update, so target_ may be null once
    // the call returns.
    if (target_) target_->removeFromParentAndCleanup(cleanup_);
}

Place* Place::create(const Vec2& p)
{
    return make<Place>(p);
}
void Place::update(float)
{
    if (target_) target_->setPosition(pos_);
}

// ---- timed

DelayTime* DelayTime::create(float d)
{
    return make<DelayTime>(d);
}

MoveTo* MoveTo::create(float d, const Vec2& p)
{
    return make<MoveTo>(d, p);
}
void MoveTo::startWithTarget(Node* t)
{
    ActionInterval::startWithTarget(t);
    start_ = t->getPosition();
}
void MoveTo::update(float t)
{
    // At the end the stored target position is used directly, so interpolation rounding can't
    // leave the node slightly off.
    if (target_) target_->setPosition(t >= 1 ? end_ : start_ + (end_ - start_) * t);
}

MoveBy* MoveBy::create(float d, const Vec2& delta)
{
    return make<MoveBy>(d, delta);
}
void MoveBy::startWithTarget(Node* t)
{
    ActionInterval::startWithTarget(t);
    start_ = t->getPosition();
    // Starting equal to start_ means the first update sees just the movement made by others since
    // the start.
    previous_ = start_;
}
void MoveBy::update(float t)
{
    if (target_) stepAlongPath(target_, start_, previous_, delta_ * t);
}

JumpBy* JumpBy::create(float d, const Vec2& delta, float h, int jumps)
{
    return make<JumpBy>(d, delta, h, jumps);
}
bool JumpBy::init(float d, const Vec2& delta, float h, int jumps)
{
    delta_ = delta;
    height_ = h;
    // Zero or negative counts become one jump, so update() always has an arc to follow.
    jumps_ = std::max(1, jumps);
    return initWithDuration(d);
}
void JumpBy::startWithTarget(Node* t)
{
    ActionInterval::startWithTarget(t);
    start_ = t->getPosition();
    previous_ = start_;
}
void JumpBy::update(float t)
{
    if (!target_) return;
    // The fraction within the current jump. With 2 jumps, t = 0.25 gives 0.5, the top of the first
    // arc, where 4 * 0.5 * 0.5 is 1 and y equals height_.
    float frac = std::fmod(t * jumps_, 1.0f);
    float y = t >= 1 ? 0 : height_ * 4 * frac * (1 - frac);
    stepAlongPath(target_, start_, previous_, Vec2(delta_.x * t, delta_.y * t + y));
}

ScaleTo* ScaleTo::create(float d, float sx, float sy)
{
    return make<ScaleTo>(d, sx, sy);
}
void ScaleTo::startWithTarget(Node* t)
{
    ActionInterval::startWithTarget(t);
    startX_ = t->getScaleX();
    startY_ = t->getScaleY();
}
void ScaleTo::update(float t)
{
    if (!target_) return;
    target_->setScaleX(t >= 1 ? endX_ : startX_ + (endX_ - startX_) * t);
    target_->setScaleY(t >= 1 ? endY_ : startY_ + (endY_ - startY_) * t);
}

RotateTo* RotateTo::create(float d, float deg)
{
    return make<RotateTo>(d, deg);
}
namespace {
// The start angle folded into (-360, 360) and the shorter way from it to dst.
void shorterWay(float current, float dst, float& start, float& diff)
{
    // From 350 to 10 the raw difference is -340, which becomes 20. One correction is enough while
    // dst and start are at most 540 degrees apart; a difference of exactly 180 keeps its sign.
    start = std::fmod(current, 360.0f);
    diff = dst - start;
    if (diff > 180) diff -= 360;
    if (diff < -180) diff += 360;
}
}  // namespace

void RotateTo::startWithTarget(Node* t)
{
    ActionInterval::startWithTarget(t);
    shorterWay(t->getRotation(), dst_, start_, diff_);
}
void RotateTo::update(float t)
{
    // The final angle can differ from dst_ by a full turn: going from 350 to 10 ends at 370, which
    // looks the same on screen.
    if (target_) target_->setRotation(start_ + diff_ * t);
}

RotateTo3D* RotateTo3D::create(float d, float x, float y)
{
    return make<RotateTo3D>(d, x, y);
}
void RotateTo3D::startWithTarget(Node* t)
{
    ActionInterval::startWithTarget(t);
    // Each axis picks its shorter way on its own, so the two may turn in opposite directions.
    shorterWay(t->getRotationX(), dstX_, startX_, diffX_);
    shorterWay(t->getRotationY(), dstY_, startY_, diffY_);
}
void RotateTo3D::update(float t)
{
    if (target_) target_->setRotation3D(startX_ + diffX_ * t, startY_ + diffY_ * t);
}

RotateBy* RotateBy::create(float d, float delta)
{
    return make<RotateBy>(d, delta);
}
void RotateBy::startWithTarget(Node* t)
{
    ActionInterval::startWithTarget(t);
    start_ = t->getRotation();
}
void RotateBy::update(float t)
{
    // The angle is set absolutely from start_, so rotation applied by others during the run is
    // overwritten, unlike the stacking moves of MoveBy.
    if (target_) target_->setRotation(start_ + delta_ * t);
}

FadeTo* FadeTo::create(float d, uint8_t o)
{
    return make<FadeTo>(d, o);
}
void FadeTo::startWithTarget(Node* t)
{
    ActionInterval::startWithTarget(t);
    from_ = t->getOpacity();
}
void FadeTo::update(float t)
{
    if (!target_) return;
    // Computed in float so that fading down gives a negative difference rather than wrapping in 8
    // bits. From 200 to 100 at t = 0.25 the result is 175.
    float v = from_ + (static_cast<float>(to_) - from_) * t;
    target_->setOpacity(t >= 1 ? to_ : static_cast<uint8_t>(std::lround(v)));
}
FadeIn* FadeIn::create(float d)
{
    auto* a = createObject<FadeIn>();
    // Just the end opacity is fixed here. The start comes from the node, so a half-faded node
    // fades in from where it is.
    if (a) a->FadeTo::init(d, 255);
    return a;
}
FadeTo* FadeIn::reverse() const
{
    // The reverse fades to 0, not back to the opacity the node had at the start.
    return FadeOut::create(duration_);
}
FadeOut* FadeOut::create(float d)
{
    auto* a = createObject<FadeOut>();
    if (a) a->FadeTo::init(d, 0);
    return a;
}

Blink* Blink::create(float d, int times)
{
    return make<Blink>(d, std::max(1, times));
}
void Blink::startWithTarget(Node* t)
{
    ActionInterval::startWithTarget(t);
    wasVisible_ = t->isVisible();
}
void Blink::update(float t)
{
    // The last update leaves visibility alone because stop() restores it.
    if (!target_ || t >= 1) return;
    // Each blink is hidden for its first half and visible for the second. With 2 blinks a slice is
    // 0.5, so t = 0.1 hides the node and t = 0.3 shows it.
    float slice = 1.0f / static_cast<float>(times_);
    float m = std::fmod(t, slice);
    target_->setVisible(m > slice / 2);
}
void Blink::stop()
{
    // Must come before the base stop(), which clears target_. It also restores the node when the
    // action is removed in mid-blink.
    if (target_) target_->setVisible(wasVisible_);
    ActionInterval::stop();
}

// ---- Sequence

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions)
{
    return make<Sequence>(actions);
}
bool Sequence::init(const std::vector<FiniteTimeAction*>& actions)
{
    float total = 0;
    for (auto* a : actions) {
        if (!a) continue;
        a->retain();
        actions_.push_back(a);
        // Each entry is the sum of the durations before it: durations 1, 0 and 2 give starts 0, 1
        // and 1, with a total of 3. Null actions are skipped and take no slot.
        starts_.push_back(total);
        total += a->getDuration();
    }
    // A sequence with nothing to run is refused, so current_ has a valid action to point at after
    // a start.
    if (actions_.empty()) return false;
    started_.assign(actions_.size(), false);
    return initWithDuration(total);
}
Sequence::~Sequence()
{
    for (auto* a : actions_) a->release();
}
void Sequence::startWithTarget(Node* t)
{
    ActionInterval::startWithTarget(t);
    current_ = 0;
    // Cleared on every start so that a surrounding Repeat can play the sequence again from its
    // first action.
    started_.assign(actions_.size(), false);
}
void Sequence::update(float t)
{
    float now = t * duration_;
    // One update may pass several actions. With durations 1 and 2, t = 0.5 means now = 1.5: the
    // first action is finished with update(1) and stopped, then the second starts and gets (1.5 -
    // 1) / 2 = 0.25.
    while (current_ < actions_.size()) {
        FiniteTimeAction* a = actions_[current_];
        if (!started_[current_]) {
            started_[current_] = true;
            // Started when its turn comes, not with the sequence, so that for example a MoveTo
            // reads the position left by the action before it.
            a->startWithTarget(target_);
        }
        float d = a->getDuration();
        float end = starts_[current_] + d;
        // At t >= 1 whatever is left runs to its end, whatever rounding did to the start times.
        // Zero-length actions finish here too, before the division below.
        if (t >= 1 || d <= 0 || now + 1e-6f >= end) {
            a->update(1);
            a->stop();
            ++current_;
            if (!target_) return;  // an inner action removed the whole thing
            continue;
        }
        a->update(std::max(0.0f, (now - starts_[current_]) / d));
        break;
    }
}
void Sequence::stop()
{
    // Earlier actions were stopped when they finished and later ones never started, so just the
    // current one needs it.
    if (current_ < actions_.size() && started_[current_]) actions_[current_]->stop();
    ActionInterval::stop();
}
Sequence* Sequence::clone() const
{
    auto v = cloneAll(actions_);
    return create(v);
}
Sequence* Sequence::reverse() const
{
    std::vector<FiniteTimeAction*> v;
    for (auto it = actions_.rbegin(); it != actions_.rend(); ++it) {
        // One action without a reverse makes the whole sequence irreversible, and the caller gets
        // null.
        FiniteTimeAction* r = (*it)->reverse();
        if (!r) {
            log("Sequence::reverse: an action has no reverse");
            return nullptr;
        }
        v.push_back(r);
    }
    return create(v);
}

// ---- Spawn

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions)
{
    return make<Spawn>(actions);
}
bool Spawn::init(const std::vector<FiniteTimeAction*>& actions)
{
    float d = 0;
    for (auto* a : actions) {
        if (!a) continue;
        a->retain();
        actions_.push_back(a);
        // The longest action sets the length; shorter ones finish early within it.
        d = std::max(d, a->getDuration());
    }
    if (actions_.empty()) return false;
    return initWithDuration(d);
}
Spawn::~Spawn()
{
    for (auto* a : actions_) a->release();
}
void Spawn::startWithTarget(Node* t)
{
    ActionInterval::startWithTarget(t);
    finished_.assign(actions_.size(), false);
    // All actions start together, so they all read the node's state from before the first update.
    for (auto* a : actions_) a->startWithTarget(t);
}
void Spawn::update(float t)
{
    float now = t * duration_;
    for (size_t i = 0; i < actions_.size(); ++i) {
        if (finished_[i]) continue;
        float d = actions_[i]->getDuration();
        // Each action runs on its own duration. With durations 1 and 3, t = 0.5 means now = 1.5:
        // the first is finished and the second gets 0.5.
        if (t >= 1 || d <= 0 || now + 1e-6f >= d) {
            // Set before update(1), so that a stop() of this Spawn triggered inside that call
            // skips the action, which is stopped right after.
            finished_[i] = true;
            actions_[i]->update(1);
            actions_[i]->stop();
        } else {
            actions_[i]->update(now / d);
        }
    }
}
void Spawn::stop()
{
    // The size check covers a Spawn that was never started, whose finished_ is still empty.
    for (size_t i = 0; i < actions_.size(); ++i)
        if (i < finished_.size() && !finished_[i]) actions_[i]->stop();
    ActionInterval::stop();
}
Spawn* Spawn::clone() const
{
    auto v = cloneAll(actions_);
    return create(v);
}
Spawn* Spawn::reverse() const
{
    std::vector<FiniteTimeAction*> v;
    for (auto* a : actions_) {
        FiniteTimeAction* r = a->reverse();
        if (!r) return nullptr;
        v.push_back(r);
    }
    return create(v);
}

// ---- Repeat

Repeat* Repeat::create(FiniteTimeAction* a, unsigned times)
{
    return make<Repeat>(a, times);
}
bool Repeat::init(FiniteTimeAction* a, unsigned times)
{
    // Zero repetitions are refused, so a started Repeat has at least one run to play.
    if (!a || times == 0) return false;
    inner_ = a;
    inner_->retain();
    times_ = times;
    return initWithDuration(a->getDuration() * static_cast<float>(times));
}
Repeat::~Repeat()
{
    if (inner_) inner_->release();
}
void Repeat::startWithTarget(Node* t)
{
    ActionInterval::startWithTarget(t);
    done_ = 0;
    inner_->startWithTarget(t);
}
void Repeat::update(float t)
{
    float total = t * static_cast<float>(times_);
    // Counts the runs that should be complete by now. With 3 runs, t = 0.5 gives total 1.5: one
    // run is finished, the next is started and then updated with 0.5. The tolerance keeps a total
    // just under a whole number from delaying the end of a run.
    unsigned whole = t >= 1 ? times_ : static_cast<unsigned>(std::floor(total + 1e-6f));
    while (done_ < whole && done_ < times_) {
        inner_->update(1);
        inner_->stop();
        ++done_;
        // Not restarted after the last run, so no inner action is left started when the Repeat
        // ends.
        if (done_ < times_) inner_->startWithTarget(target_);
    }
    // The tolerance above can count a run slightly early and make the difference negative, hence
    // the clamp to 0.
    if (done_ < times_) inner_->update(std::max(0.0f, total - static_cast<float>(done_)));
}
void Repeat::stop()
{
    // After the last run the inner action is already stopped, so it is not stopped a second time.
    if (done_ < times_) inner_->stop();
    ActionInterval::stop();
}
Repeat* Repeat::clone() const
{
    return create(inner_->clone(), times_);
}
Repeat* Repeat::reverse() const
{
    FiniteTimeAction* r = inner_->reverse();
    return r ? create(r, times_) : nullptr;
}

RepeatForever* RepeatForever::create(ActionInterval* a)
{
    return make<RepeatForever>(a);
}
bool RepeatForever::init(ActionInterval* a)
{
    if (!a) return false;
    inner_ = a;
    inner_->retain();
    return initWithDuration(a->getDuration());
}
RepeatForever::~RepeatForever()
{
    if (inner_) inner_->release();
}
void RepeatForever::startWithTarget(Node* t)
{
    ActionInterval::startWithTarget(t);
    inner_->startWithTarget(t);
}
void RepeatForever::step(float dt)
{
    // The base step() is not called, so this action's own elapsed_ and firstTick_ never advance
    // and the inherited isDone() stays false. Time is counted by the inner action alone.
    inner_->step(dt);
    int guard = 0;
    // Ends early when a callback has stopped this action and cleared target_. The guard limits one
    // step to 1000 restarts, so a huge dt with a tiny duration can't stall the frame; the time
    // left over is then dropped.
    while (inner_->isDone() && target_ && guard++ < 1000) {
        // Read before the restart, which resets the inner elapsed time. With an inner duration of
        // 0.5, a first step of 1.2 leaves 0.7, then 0.2, so two restarts happen and no time is
        // lost.
        float over = inner_->getElapsed() - inner_->getDuration();
        inner_->stop();
        inner_->startWithTarget(target_);
        inner_->update(0);  // the next run shows its start at the boundary
        // A zero-length inner action takes the break and so restarts once per step instead of
        // spinning.
        if (over > 1e-6f && inner_->getDuration() > 0)
            inner_->step(over);
        else
            break;
    }
}
void RepeatForever::stop()
{
    inner_->stop();
    ActionInterval::stop();
}
RepeatForever* RepeatForever::clone() const
{
    return create(inner_->clone());
}
RepeatForever* RepeatForever::reverse() const
{
    ActionInterval* r = inner_->reverse();
    return r ? create(r) : nullptr;
}

// ---- Animation / Animate

Animation* Animation::create()
{
    return make<Animation>();
}
Animation* Animation::createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delay, unsigned loops)
{
    Animation* a = create();
    for (auto* f : frames) a->addSpriteFrame(f);
    a->delay_ = delay;
    a->loops_ = loops;
    return a;
}
Animation::~Animation()
{
    for (auto* f : frames_) f->release();
}
void Animation::addSpriteFrame(SpriteFrame* f)
{
    if (!f) return;
    // The animation owns one reference per added frame, released in its destructor; a frame added
    // twice is retained twice.
    f->retain();
    frames_.push_back(f);
}
void Animation::addSpriteFrameWithFile(const std::string& file)
{
    Texture2D* t = Director::getInstance()->getTextureCache()->addImage(file);
    // An image that can't be loaded adds no frame, and the caller is not told.
    if (!t) return;
    // The frame keeps the name it was asked by.
    addSpriteFrame(SpriteFrame::create(file, Rect(Vec2::ZERO, t->getContentSize())));
}

Animate* Animate::create(Animation* a)
{
    return make<Animate>(a);
}
bool Animate::init(Animation* a)
{
    if (!a) return false;
    animation_ = a;
    a->retain();
    // A loop count of 0 plays once, here and in update().
    return initWithDuration(a->getDuration() * static_cast<float>(std::max(1u, a->getLoops())));
}
Animate::~Animate()
{
    if (animation_) animation_->release();
    if (original_) original_->release();
}
void Animate::startWithTarget(Node* t)
{
    ActionInterval::startWithTarget(t);
    // No real index is -1, so the first update sets a frame.
    current_ = -1;
    // A second run drops the frame captured by the first before it captures the sprite's present
    // one.
    if (original_) original_->release();
    original_ = nullptr;
    if (auto* s = dynamic_cast<Sprite*>(t)) {
        original_ = s->getSpriteFrame();
        // Held by a reference because the sprite shows other frames while the animation runs.
        if (original_) original_->retain();
    }
}
void Animate::update(float t)
{
    auto* s = dynamic_cast<Sprite*>(target_);
    const auto& frames = animation_->getFrames();
    if (!s || frames.empty()) return;
    unsigned loops = std::max(1u, animation_->getLoops());
    float inLoop = t >= 1 ? 1.0f : std::fmod(t * static_cast<float>(loops), 1.0f);
    int n = static_cast<int>(frames.size());
    // With 4 frames and 2 loops, t = 0.625 is 0.25 into the second loop and gives index 1. The
    // small addition keeps rounding just below a frame boundary from showing the previous frame,
    // and the clamp keeps it from running past the last one.
    int idx = t >= 1 ? n - 1 : std::min(n - 1, static_cast<int>(std::floor(inLoop * n + 1e-4f)));
    if (idx != current_) {
        current_ = idx;
        s->setSpriteFrame(frames[static_cast<size_t>(idx)]);
    }
}
void Animate::stop()
{
    // Done before the base stop(), since the sprite is reached through target_.
    if (animation_->getRestoreOriginalFrame() && original_) {
        if (auto* s = dynamic_cast<Sprite*>(target_)) s->setSpriteFrame(original_);
    }
    ActionInterval::stop();
}
Animate* Animate::reverse() const
{
    // A new Animation is built because the list belongs to the shared one; the frames themselves
    // are reused and retained again.
    std::vector<SpriteFrame*> rev(animation_->getFrames().rbegin(), animation_->getFrames().rend());
    return create(Animation::createWithSpriteFrames(rev, animation_->getDelayPerUnit(), animation_->getLoops()));
}

// ---- ActionTween

ActionTween* ActionTween::create(float d, const std::string& key, float from, float to)
{
    return make<ActionTween>(d, key, from, to);
}
bool ActionTween::init(float d, const std::string& key, float from, float to)
{
    key_ = key;
    from_ = from;
    to_ = to;
    return initWithDuration(d);
}
void ActionTween::update(float t)
{
    // A target that doesn't implement the delegate is skipped silently.
    auto* del = dynamic_cast<ActionTweenDelegate*>(target_);
    if (!del) return;
    del->updateTweenAction(t >= 1 ? to_ : from_ + (to_ - from_) * t, key_);
}

// ---- Follow

Follow* Follow::create(Node* followed, const Rect& r)
{
    return make<Follow>(followed, r);
}
bool Follow::init(Node* followed, const Rect& r)
{
    if (!followed) return false;
    followed_ = followed;
    followed_->retain();
    worldRect_ = r;
    // A zero rect means that following has no limits.
    boundarySet_ = !(r == Rect::ZERO);
    // The window size is read once, so a later size change does not alter the limits.
    Size win = Director::getInstance()->getWinSize();
    fullScreen_ = Vec2(win.width, win.height);
    halfScreen_ = fullScreen_ * 0.5f;
    if (boundarySet_) {
        // Limits for the target's position, which moves opposite to the followed node. In a window
        // 100 wide, a world from 0 to 300 gives -200 on the left and 0 on the right.
        leftBoundary_ = -((r.origin.x + r.size.width) - fullScreen_.x);
        rightBoundary_ = -r.origin.x;
        topBoundary_ = -r.origin.y;
        bottomBoundary_ = -((r.origin.y + r.size.height) - fullScreen_.y);
        // A world smaller than the window gives crossed limits, and both become their middle.
        // Width 60 in a window of 100 gives 40 and 0, so the world is centred at 20.
        if (rightBoundary_ < leftBoundary_) rightBoundary_ = leftBoundary_ = (leftBoundary_ + rightBoundary_) / 2;
        if (topBoundary_ < bottomBoundary_) topBoundary_ = bottomBoundary_ = (topBoundary_ + bottomBoundary_) / 2;
        // With no room on either axis, step() leaves the target where it is.
        fullyCovered_ = topBoundary_ == bottomBoundary_ && leftBoundary_ == rightBoundary_;
    }
    return true;
}
Follow::~Follow()
{
    if (followed_) followed_->release();
}
void Follow::step(float)
{
    if (!target_) return;
    // The position that puts the followed node in mid-screen. In a window 100 wide, a node at x =
    // 120 gives -70; at 290 it gives -240, which the limit of -200 holds back.
    Vec2 p = halfScreen_ - followed_->getPosition();
    if (boundarySet_) {
        if (fullyCovered_) return;
        p.x = std::max(leftBoundary_, std::min(rightBoundary_, p.x));
        p.y = std::max(bottomBoundary_, std::min(topBoundary_, p.y));
    }
    target_->setPosition(p);
}
bool Follow::isDone() const
{
    // There is no time limit: the action lasts until the followed node stops running.
    return !followed_->isRunning();
}
void Follow::stop()
{
    Action::stop();
}

// ---- easing

namespace easing {
float easeIn(float t, float rate)
{
    return std::pow(t, rate);
}
float easeOut(float t, float rate)
{
    // The inverse of easeIn at the same rate: with rate 2, 0.5 eases in to 0.25, and 0.25 eases
    // out to 0.5.
    return std::pow(t, 1 / rate);
}
float easeInOut(float t, float rate)
{
    // Each half runs the power curve over its own 0 to 1 range, and the two meet at 0.5.
    t *= 2;
    if (t < 1) return 0.5f * std::pow(t, rate);
    return 1.0f - 0.5f * std::pow(2 - t, rate);
}
float sineIn(float t)
{
    // The float cosine of a quarter turn is not exactly 0, so the end is returned directly.
    return t >= 1 ? 1 : 1 - std::cos(t * kPi / 2);
}
float sineOut(float t)
{
    return std::sin(t * kPi / 2);
}
float sineInOut(float t)
{
    return t >= 1 ? 1 : -0.5f * (std::cos(kPi * t) - 1);
}
float expoIn(float t)
{
    // The power alone gives about 0.001 at t = 0, so both ends are set by hand.
    return t <= 0 ? 0 : t >= 1 ? 1 : std::pow(2.0f, 10 * (t - 1));
}
float expoOut(float t)
{
    return t >= 1 ? 1 : t <= 0 ? 0 : 1 - std::pow(2.0f, -10 * t);
}
float expoInOut(float t)
{
    if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
    if (t < 0.5f) return 0.5f * std::pow(2.0f, 10 * (2 * t - 1));
    return 0.5f * (2 - std::pow(2.0f, -10 * (2 * t - 1)));
}
constexpr float kBack = 1.70158f;
float backIn(float t)
{
    // Dips below 0 before rising: t = 0.5 gives about -0.088. Callers must accept values outside 0
    // to 1.
    return t >= 1 ? 1 : t * t * ((kBack + 1) * t - kBack);
}
float backOut(float t)
{
    if (t >= 1) return 1;
    // Shifted to run from -1 to 0, which mirrors backIn: t = 0.5 gives about 1.088.
    t -= 1;
    return t * t * ((kBack + 1) * t + kBack) + 1;
}
float backInOut(float t)
{
    if (t >= 1) return 1;
    const float s = kBack * 1.525f;
    t *= 2;
    if (t < 1) return (t * t * ((s + 1) * t - s)) / 2;
    t -= 2;
    return (t * t * ((s + 1) * t + s)) / 2 + 1;
}
float elasticIn(float t, float period)
{
    if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
    // A quarter period of shift puts the sine at its peak at t = 1, so the curve arrives at
    // exactly 1 there. The period is a divisor and must not be 0.
    float s = period / 4;
    t -= 1;
    return -std::pow(2.0f, 10 * t) * std::sin((t - s) * 2 * kPi / period);
}
float elasticOut(float t, float period)
{
    if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
    float s = period / 4;
    return std::pow(2.0f, -10 * t) * std::sin((t - s) * 2 * kPi / period) + 1;
}
float elasticInOut(float t, float period)
{
    if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
    float s = period / 4;
    t = t * 2 - 1;
    if (t < 0) return -0.5f * std::pow(2.0f, 10 * t) * std::sin((t - s) * 2 * kPi / period);
    return std::pow(2.0f, -10 * t) * std::sin((t - s) * 2 * kPi / period) * 0.5f + 1;
}
float bounceOut(float t)
{
    if (t >= 1) return 1;
    // Four parabolas that meet at height 1, with dips to 0.75, 0.9375 and 0.984375 between them,
    // each shallower and shorter than the one before.
    if (t < 1 / 2.75f) return 7.5625f * t * t;
    if (t < 2 / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}
float bounceIn(float t)
{
    return t >= 1 ? 1 : 1 - bounceOut(1 - t);
}
float bounceInOut(float t)
{
    if (t >= 1) return 1;
    if (t < 0.5f) return bounceIn(t * 2) * 0.5f;
    return bounceOut(t * 2 - 1) * 0.5f + 0.5f;
}

// An unknown name returns t unchanged and reports false through known, which may be null. A
// parameter of 0 or less selects the default rate or period, so the curves never divide by 0.
float byName(const std::string& n, float t, float p, bool* known)
{
    if (known) *known = true;
    if (n == "EaseIn") return easeIn(t, p > 0 ? p : 2);
    if (n == "EaseOut") return easeOut(t, p > 0 ? p : 2);
    if (n == "EaseInOut") return easeInOut(t, p > 0 ? p : 2);
    if (n == "EaseSineIn") return sineIn(t);
    if (n == "EaseSineOut") return sineOut(t);
    if (n == "EaseSineInOut") return sineInOut(t);
    if (n == "EaseExponentialIn") return expoIn(t);
    if (n == "EaseExponentialOut") return expoOut(t);
    if (n == "EaseExponentialInOut") return expoInOut(t);
    if (n == "EaseBackIn") return backIn(t);
    if (n == "EaseBackOut") return backOut(t);
    if (n == "EaseBackInOut") return backInOut(t);
    if (n == "EaseElasticIn") return elasticIn(t, p > 0 ? p : 0.3f);
    if (n == "EaseElasticOut") return elasticOut(t, p > 0 ? p : 0.3f);
    if (n == "EaseElasticInOut") return elasticInOut(t, p > 0 ? p : 0.45f);
    if (n == "EaseBounceIn") return bounceIn(t);
    if (n == "EaseBounceOut") return bounceOut(t);
    if (n == "EaseBounceInOut") return bounceInOut(t);
    if (known) *known = false;
    return t;
}
}  // namespace easing

ActionEase* ActionEase::create(const std::string& kind, ActionInterval* inner, float param)
{
    bool known = false;
    // A trial call whose result is dropped; it checks the name once, so that update() can rely on
    // it. A null inner action ends in the same log line and a null result.
    easing::byName(kind, 0.5f, param, &known);
    if (!known || !inner) {
        log("no easing named %s", kind.c_str());
        return nullptr;
    }
    auto* e = createObject<ActionEase>();
    if (e && !e->initWithAction(inner, kind, param)) return nullptr;
    return e;
}
bool ActionEase::initWithAction(ActionInterval* inner, const std::string& kind, float param)
{
    // Expects a non-null action, which create() has checked.
    inner_ = inner;
    inner_->retain();
    kind_ = kind;
    param_ = param;
    return initWithDuration(inner->getDuration());
}
ActionEase::~ActionEase()
{
    if (inner_) inner_->release();
}
void ActionEase::startWithTarget(Node* t)
{
    ActionInterval::startWithTarget(t);
    inner_->startWithTarget(t);
}
void ActionEase::update(float t)
{
    // The end bypasses the curve so the inner action gets exactly 1. It is driven through
    // update(), so its own elapsed time does not advance.
    inner_->update(t >= 1 ? 1.0f : easing::byName(kind_, t, param_));
}
void ActionEase::stop()
{
    inner_->stop();
    ActionInterval::stop();
}
ActionEase* ActionEase::clone() const
{
    return create(kind_, inner_->clone(), param_);
}
ActionEase* ActionEase::reverse() const
{
    // The inner action is reversed and the curve is swapped, so both must exist for a result.
    ActionInterval* r = inner_->reverse();
    if (!r) return nullptr;
    std::string k = kind_;
    auto swap = [&k](const std::string& a, const std::string& b) {
        if (k.size() >= a.size() && k.compare(k.size() - a.size(), a.size(), a) == 0 &&
            (k.size() < 5 || k.compare(k.size() - 5, 5, "InOut") != 0))
            k = k.substr(0, k.size() - a.size()) + b;
    };
    // Names ending in InOut also end in Out, so they are ruled out first and keep their curve.
    // EaseSineIn becomes EaseSineOut and the other way round; param_ is passed on unchanged.
    if (k.size() < 5 || k.compare(k.size() - 5, 5, "InOut") != 0) {
        if (k.size() >= 2 && k.compare(k.size() - 2, 2, "In") == 0)
            k = k.substr(0, k.size() - 2) + "Out";
        else
            swap("Out", "In");
    }
    // EaseIn/EaseOut with a rate reverse with the inverse rate, as the pair they are.
    return create(k, r, param_);
}

}  // namespace eng
