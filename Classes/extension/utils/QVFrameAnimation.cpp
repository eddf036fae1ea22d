#include "extension/utils/QVFrameAnimation.h"

#include "engine/Actions.h"
#include "engine/Sprite.h"

namespace qv {
namespace checkpoint {

const char* const kArrowFramePrefix = "Images/ui/common/framework/jiantou/ui_comon_framework_jiantou_";

eng::ActionInterval* frameAnimation(const std::string& prefix, int first, int last, const std::string& suffix,
                                    float seconds, bool forever)
{
    eng::Animation* animation = eng::Animation::create();
    int frames = 0;
    for (int n = first; n <= last; ++n) {
        animation->addSpriteFrameWithFile(prefix + std::to_string(n) + suffix);
        ++frames;
    }
    animation->setDelayPerUnit(frames > 0 ? seconds / frames : seconds);
    eng::Animate* animate = eng::Animate::create(animation);
    if (forever) {
        return eng::RepeatForever::create(animate);
    }
    return animate;
}

void playFrames(eng::Node* node, const std::string& prefix, int first, int last, const std::string& suffix,
                float seconds, bool forever, const std::function<void()>& then)
{
    if (node == nullptr) {
        return;
    }
    eng::ActionInterval* frames = frameAnimation(prefix, first, last, suffix, seconds, forever);
    if (forever || !then) {
        node->runAction(frames);
        return;
    }
    node->runAction(eng::Sequence::create(frames, eng::CallFunc::create(then)));
}

void playArrow(eng::Node* node)
{
    playFrames(node, kArrowFramePrefix, 1, 4, ".png", 0.5f, true);
}

eng::Sprite* createArrow()
{
    eng::Sprite* arrow = eng::Sprite::create(std::string(kArrowFramePrefix) + "1.png");
    return arrow != nullptr ? arrow : eng::Sprite::create();
}

}  // namespace checkpoint
}  // namespace qv
