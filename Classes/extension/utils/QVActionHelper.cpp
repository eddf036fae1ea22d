/*
 * Builds small node effects from engine actions, touch callbacks and shader programs. Both frame
 * animations collect file indices, turn them into an animation in framesOf and start it in
 * runFrames, and the hint arrow reuses the forward one. The joystick turns drags into a knob
 * position and a per-axis ratio in moveDis, which returns to zero on release. The shake action
 * offsets its target from a remembered position, using the random helper at the end.
 */
#include "extension/utils/QVActionHelper.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Sprite.h"
#include "engine/render/GLProgram.h"
#include "engine/render/GLProgramState.h"
#include "extension/utils/SoundManager.h"

namespace qv {

namespace {

const char* const kArrowPrefix = "Images/ui/common/framework/jiantou/ui_comon_framework_jiantou_";

// A null prefix or suffix counts as empty text. Indices are used in the order given, so prefix
// "a_", indices 3 and 2 and suffix ".png" load a_3.png, then a_2.png.
eng::Animation* framesOf(const char* prefix, const std::vector<int>& indices, const char* suffix, float perFrame)
{
    eng::Animation* animation = eng::Animation::create();
    for (int index : indices) {
        animation->addSpriteFrameWithFile(std::string(prefix ? prefix : "") + std::to_string(index) +
                                          (suffix ? suffix : ""));
    }
    animation->setDelayPerUnit(perFrame);
    return animation;
}

// A callback passed with times -1 is dropped, since an endless repeat has no end to report. Any
// other negative count becomes 0 instead of wrapping to a huge unsigned number.
eng::Action* runFrames(eng::Node* node, eng::Animation* animation, std::function<void()> callback, int times)
{
    eng::ActionInterval* once = eng::Animate::create(animation);
    eng::Action* action = nullptr;
    if (times == 1 && callback) {
        action = eng::Sequence::create(once, eng::CallFunc::create(callback));
    } else if (times == -1) {
        action = eng::RepeatForever::create(once);
    } else {
        eng::ActionInterval* unit = callback ? eng::Sequence::create(once, eng::CallFunc::create(callback)) : once;
        action = eng::Repeat::create(unit, times > 0 ? static_cast<unsigned>(times) : 0u);
    }
    return node->runAction(action);
}

}  // namespace

void QVActionHelper::playHeartBeatAction(eng::Node* node, float up, float down, float duration, int times)
{
    if (node == nullptr) {
        return;
    }
    // The scale is read once, so both targets are absolute: at scale 0.5, with up 1.2 and down 1,
    // the node goes to 0.6 and back to 0.5. A call made in mid-beat takes the scale of that moment
    // as its base.
    const float s = node->getScale();
    auto* beat =
        eng::Sequence::create(eng::ScaleTo::create(duration, up * s), eng::ScaleTo::create(duration, down * s));
    if (times == -1) {
        node->runAction(eng::RepeatForever::create(beat));
    } else {
        node->runAction(eng::Repeat::create(beat, times > 0 ? static_cast<unsigned>(times) : 0u));
    }
}

eng::Action* QVActionHelper::playSpriteAnimationAction(eng::Node* node, float duration, const char* prefix, int count,
                                                       int first, std::function<void()> callback, int times,
                                                       const char* suffix, bool stopOthers)
{
    // Refusing a count of zero or less also keeps the division by count below valid.
    if (node == nullptr || count <= 0) {
        return nullptr;
    }
    std::vector<int> indices;
    for (int i = 0; i < count; ++i) indices.push_back(first + i);
    if (stopOthers) {
        node->stopAllActions();
    }
    return runFrames(node, framesOf(prefix, indices, suffix, duration / static_cast<float>(count)), callback, times);
}

eng::Action* QVActionHelper::rePlaySpriteAnimationAction(eng::Node* node, float duration, const char* prefix, int first,
                                                         int last, std::function<void()> callback, int times,
                                                         const char* suffix)
{
    if (node == nullptr || first < last) {
        return nullptr;
    }
    std::vector<int> indices;
    for (int i = first; i >= last; --i) indices.push_back(i);
    // The divisor is the starting index, not the number of frames: from 5 down to 2 in 1 s, four
    // frames show for 0.2 s each and the run takes 0.8 s. From 0 down to -3 the frame count 4 is
    // used, which avoids dividing by zero.
    const int divisor = first > 0 ? first : static_cast<int>(indices.size());
    return runFrames(node, framesOf(prefix, indices, suffix, duration / static_cast<float>(divisor)), callback, times);
}

eng::Node* QVActionHelper::playArrowAction(eng::Node* node, int direction)
{
    if (node == nullptr) {
        return nullptr;
    }
    eng::Sprite* arrow = eng::Sprite::create(std::string(kArrowPrefix) + "1.png");
    if (arrow == nullptr) {
        return nullptr;
    }
    arrow->setName(node->getName());
    const eng::Rect box = node->getBoundingBox();
    const float w = box.size.width, h = box.size.height;
    // One picture serves all four corners, with a negative scale mirroring it on that axis.
    switch (direction) {
        case 1:
            arrow->setPosition(eng::Vec2(w, h));
            arrow->setScale(1, 1);
            break;
        case 2:
            arrow->setPosition(eng::Vec2(w, 0));
            arrow->setScale(1, -1);
            break;
        case 3:
            arrow->setPosition(eng::Vec2(0, h));
            arrow->setScale(-1, 1);
            break;
        case 4:
            arrow->setPosition(eng::Vec2(0, 0));
            arrow->setScale(-1, -1);
            break;
        // An unknown direction still adds and returns an arrow, so callers get a node, but its
        // zero scale hides it.
        default:
            arrow->setPosition(eng::Vec2(0, 0));
            arrow->setScale(0);
            break;
    }
    node->addChild(arrow);
    // Frames 1 to 4 run for 0.125 s each, without end.
    playSpriteAnimationAction(arrow, 0.5f, kArrowPrefix, 4, 1, nullptr, -1, ".png", false);
    return arrow;
}

QVJoyRockerHelper::~QVJoyRockerHelper()
{
    if (listener != nullptr) {
        if (listener->isRegistered() && dispatcher != nullptr) dispatcher->removeEventListener(listener);
        listener->release();  // held so that a dispatcher reset cannot leave it dangling
    }
}

// Set the knob and its background before calling this. The rest position is the middle of the
// background in the background's own coordinates, and the knob is later placed by it. A further
// call takes a new centre and ends the drag state, but keeps the first listener, which stays
// attached to the knob it was created for.
void QVJoyRockerHelper::initJoyRocker()
{
    bDragging = false;
    touchEnter = true;
    if (rocketBg != nullptr) {
        const eng::Size& size = rocketBg->getContentSize();
        centerPosition = eng::Vec2(size.width / 2, size.height / 2);
    }
    if (rocket == nullptr || listener != nullptr) {
        return;
    }
    listener = eng::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](eng::Touch* t, eng::Event* e) { return TouchBegan(t, e); };
    listener->onTouchMoved = [this](eng::Touch* t, eng::Event* e) { TouchMoved(t, e); };
    listener->onTouchEnded = [this](eng::Touch* t, eng::Event* e) { TouchEnded(t, e); };
    // A cancelled touch ends like a lifted finger; otherwise the knob would stay off centre and
    // moveDis would keep its last value.
    listener->onTouchCancelled = [this](eng::Touch* t, eng::Event* e) { TouchEnded(t, e); };
    listener->retain();
    dispatcher = eng::Director::getInstance()->getEventDispatcher();
    dispatcher->addEventListenerWithSceneGraphPriority(listener, rocket);
}

bool QVJoyRockerHelper::TouchBegan(eng::Touch* touch, eng::Event*)
{
    if (rocket == nullptr) {
        return false;
    }
    // The knob's box is given in its parent's space, so the point is taken there too.
    const eng::Vec2 world = touch->getLocation();
    const eng::Vec2 point = rocket->getParent() != nullptr ? rocket->getParent()->convertToNodeSpace(world) : world;
    if (!rocket->getBoundingBox().containsPoint(point) || !touchEnter) {
        return false;
    }
    bDragging = true;
    // The sound waits for the first accepted move, so a mere tap on the knob plays nothing.
    soundStarted = false;
    return true;
}

void QVJoyRockerHelper::TouchMoved(eng::Touch* touch, eng::Event*)
{
    // A maxMove of zero must stop here, because the ratios below divide by it.
    if (!bDragging || !touchEnter || rocket == nullptr || maxMove == 0) {
        return;
    }
    if (!soundStarted) {
        SoundManager::getInstance()->playSound("sound/zoom1.mp3", 1);
        soundStarted = true;
    }
    eng::Vec2 delta = touch->getDelta();
    const eng::Vec2 at = rocket->getPosition();
    const float m = static_cast<float>(maxMove);
    // Each axis is checked alone, and a step that would cross the limit is dropped whole, not
    // shortened. With centre 100, maxMove 40 and the knob at 135, a delta of 10 would reach 145,
    // so x stays at 135 while y may still move.
    if (at.x + delta.x < centerPosition.x - m || at.x + delta.x > centerPosition.x + m) delta.x = 0;
    if (at.y + delta.y < centerPosition.y - m || at.y + delta.y > centerPosition.y + m) delta.y = 0;
    rocket->setPosition(at + delta);
    const eng::Vec2 now = rocket->getPosition();
    // The offset becomes a share of maxMove: 35 to the right of centre with maxMove 40 gives
    // 0.875.
    moveDis = eng::Vec2((now.x - centerPosition.x) / m, (now.y - centerPosition.y) / m);
}

void QVJoyRockerHelper::TouchEnded(eng::Touch*, eng::Event*)
{
    SoundManager::getInstance()->stopCurSound();
    if (bDragging && rocket != nullptr) {
        // Readers of moveDis see zero at once, while the knob still needs 0.08 s to glide back.
        moveDis = eng::Vec2(0, 0);
        rocket->stopAllActions();
        rocket->runAction(eng::MoveTo::create(0.08f, centerPosition));
    }
    bDragging = false;
    soundStarted = false;
}

void QVShaderHelper::spriteToGrayColor(eng::Node* node)
{
    auto* sprite = dynamic_cast<eng::Sprite*>(node);
    if (sprite == nullptr) {
        return;
    }
    // If the program cannot be created, the sprite keeps its present look.
    eng::GLProgram* program = eng::GLProgram::createWithByteArrays(eng::shaders::positionTextureColor_noMVP_vert,
                                                                   eng::shaders::grayScale_frag);
    if (program != nullptr) {
        sprite->setGLProgramState(eng::GLProgramState::create(program));
    }
}

void QVShaderHelper::revertSpriteColor(eng::Node* node)
{
    auto* sprite = dynamic_cast<eng::Sprite*>(node);
    if (sprite == nullptr) {
        return;
    }
    // This sets the engine's standard sprite program, not whichever one the sprite had before it
    // was greyed.
    sprite->setGLProgramState(
        eng::GLProgramState::getOrCreateWithGLProgramName(eng::GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP));
}

QVShake* QVShake::create(float duration, float strengthX, float strengthY)
{
    return eng::createObject<QVShake>(duration, strengthX, strengthY);
}

bool QVShake::init(float duration, float x, float y)
{
    if (!initWithDuration(duration)) {
        return false;
    }
    strengthX = x;
    strengthY = y;
    return true;
}

void QVShake::startWithTarget(eng::Node* target)
{
    eng::ActionInterval::startWithTarget(target);
    // Taken at each start, so a reused action shakes around the place where its target stands
    // then.
    startPosition = target->getPosition();
}

void QVShake::update(float)
{
    if (target_ == nullptr) {
        return;
    }
    // Progress is ignored, and the offset is added to the start position, not the current one, so
    // the jitter cannot drift. Strength 5 keeps x within 5 points of the start.
    const float dx = tlRangeRand(-strengthX, strengthX);
    const float dy = tlRangeRand(-strengthY, strengthY);
    target_->setPosition(startPosition + eng::Vec2(dx, dy));
}

void QVShake::stop()
{
    // The position is put back while the target is still at hand, before the base class ends the
    // action.
    if (target_ != nullptr) {
        target_->setPosition(startPosition);
    }
    eng::ActionInterval::stop();
}

QVShake* QVShake::clone() const
{
    return create(duration_, strengthX, strengthY);
}

QVShake* QVShake::reverse() const
{
    // Negated strengths only swap the ends of the random range, so the reverse shakes just as
    // widely.
    return create(duration_, -strengthX, -strengthY);
}

}  // namespace qv

float tlRangeRand(float low, float high)
{
    // lrand48 yields 0 to 2^31 - 1, which the factor turns into a fraction of the range. A draw of
    // 2^30 gives 0.5, so a range of -5 to 5 returns 0.
    return low + (static_cast<float>(lrand48()) * (1.0f / 2147483648.0f)) * (high - low);
}
