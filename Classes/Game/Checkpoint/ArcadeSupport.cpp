/*
 * Gives levels node look-ups, frame animations, timelines and random draws that cope with missing
 * assets. framesThen and timelineThen report completion through a callback, and when the node,
 * pictures or timeline are absent they call it at once, so a level's chain of steps goes on. Both
 * frame players build their animation in loadFrames. The draws share the C library's single
 * drand48 state: seedDraws sets it, then draw and drawBelow advance it.
 */
#include "Game/Checkpoint/ArcadeSupport.h"

#include <cstdlib>
#include <memory>

#include "Game/Checkpoint/CheckpointActions.h"
#include "engine/Actions.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Timeline.h"
#include "template/RandomSeed.h"
#include "template/ui/GameAssert.h"
#include "template/ui/QVUIHelper.h"

namespace qv {
namespace arcade {

namespace {
// The frames of the list that load; 0 when none does.
eng::Animation* loadFrames(const std::string& prefix, int first, int last, const std::string& suffix, float seconds)
{
    eng::Animation* animation = eng::Animation::create();
    int frames = 0;
    for (int n = first; n <= last; ++n) {
        // The growth of the list shows whether a picture was added, so gaps in the numbering are
        // not counted.
        const std::size_t before = animation->getFrames().size();
        animation->addSpriteFrameWithFile(prefix + std::to_string(n) + suffix);
        if (animation->getFrames().size() > before) ++frames;
    }
    if (frames == 0) {
        eng::log("frame animation %s has no frames", prefix.c_str());
        return nullptr;
    }
    // Dividing by the loaded count keeps the total at `seconds`: 1 to 4 with one file missing over
    // 1.5 s gives 3 frames of 0.5 s. The return above keeps the divisor from being zero.
    animation->setDelayPerUnit(seconds / static_cast<float>(frames));
    return animation;
}
}  // namespace

eng::Node* seek(eng::Node* root, const std::string& name)
{
    return root != nullptr ? QVUIHelper::getInstance()->seekNodeByName(root, name) : nullptr;
}

eng::Node* need(eng::Node* root, const std::string& name, const char* source, const char* operation, int line)
{
    eng::Node* node = seek(root, name);
    if (node == nullptr) {
        eng::log("node %s not found", name.c_str());
        assertLine(source, operation, line);
    }
    return node;
}

std::string numbered(const std::string& base, int number)
{
    return base + std::to_string(number);
}

void framesThen(eng::Node* node, const std::string& prefix, int first, int last, const std::string& suffix,
                float seconds, const std::function<void()>& then)
{
    eng::Animation* animation = node != nullptr ? loadFrames(prefix, first, last, suffix, seconds) : nullptr;
    if (animation == nullptr) {
        if (node == nullptr) eng::log("frame animation %s has no node", prefix.c_str());
        // Runs before framesThen returns, so a caller must have its own state ready when it makes
        // the call.
        if (then) then();
        return;
    }
    if (!then) {
        node->runAction(eng::Animate::create(animation));
        return;
    }
    node->runAction(eng::Sequence::create(eng::Animate::create(animation), eng::CallFunc::create(then)));
}

void framesForever(eng::Node* node, const std::string& prefix, int first, int last, const std::string& suffix,
                   float seconds)
{
    if (node == nullptr) return;
    if (eng::Animation* animation = loadFrames(prefix, first, last, suffix, seconds)) {
        node->runAction(eng::RepeatForever::create(eng::Animate::create(animation)));
    }
}

void timelineThen(eng::Node* target, const std::string& layoutPath, const std::string& name,
                  const std::function<void()>& then)
{
    eng::ActionTimeline* timeline = target != nullptr ? eng::createTimeline(layoutPath) : nullptr;
    if (timeline == nullptr || !timeline->isAnimationInfoExists(name)) {
        eng::log("timeline %s is missing", name.c_str());
        if (then) then();
        return;
    }
    target->runAction(timeline);
    if (then) {
        // Held by shared pointer so that copies of the callback see one flag and the non-mutable
        // lambda can still set it.
        auto fired = std::make_shared<bool>(false);
        timeline->setLastFrameCallFunc([fired, then] {
            if (*fired) return;  // once, even when the timeline is played again
            *fired = true;
            then();
        });
    }
    timeline->play(name, false);
}

int reachable(int wanted, int available, const char* what)
{
    if (available >= wanted) return wanted;
    eng::log("%s: %d wanted, only %d exist", what, wanted, available);
    // With 5 wanted, 3 available gives 3, and a negative count gives 0.
    return available > 0 ? available : 0;
}

long nextSeed()
{
    // srand48 keeps 32 bits; 47 leave room for the extra added to it.
    return static_cast<long>(RandomSeed::next() & 0x7fffffffffffULL);
}

void seedDraws(long extra)
{
    srand48(nextSeed() + extra);
}

long draw()
{
    return lrand48();
}

int drawBelow(long bound)
{
    // lrand48 is never negative, so the result lies in 0 to bound - 1: a draw of 17 with bound 5
    // gives 2. A bound below 1 uses up no draw.
    return bound < 1 ? 0 : static_cast<int>(draw() % bound);
}

}  // namespace arcade
}  // namespace qv
