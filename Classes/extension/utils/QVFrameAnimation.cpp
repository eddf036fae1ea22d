/*
 * Loads numbered picture files into a frame animation and loops one such animation on a node as
 * the hint arrow. The arrow's still sprite and its animation share one path prefix, so the still
 * picture is the same file as the first frame.
 */
#include "extension/utils/QVFrameAnimation.h"

#include "engine/Actions.h"
#include "engine/Sprite.h"

namespace qv {

const char* const kArrowFramePrefix = "Images/ui/common/framework/jiantou/ui_comon_framework_jiantou_";

eng::Animate* frameAnimation(const std::string& prefix, int first, int last, const std::string& suffix, float seconds)
{
    eng::Animation* animation = eng::Animation::create();
    const int step = first <= last ? 1 : -1;
    // The end test sits inside the loop so that last is loaded in both directions: 4 to 1 loads 4,
    // 3, 2, 1.
    for (int n = first;; n += step) {
        animation->addSpriteFrameWithFile(prefix + std::to_string(n) + suffix);
        if (n == last) break;
    }
    const std::size_t frames = animation->getFrames().size();
    if (frames == 0) {
        return nullptr;
    }
    animation->setDelayPerUnit(seconds / static_cast<float>(frames));
    return eng::Animate::create(animation);
}

void playArrow(eng::Node* node)
{
    if (node == nullptr) {
        return;
    }
    if (eng::Animate* pass = frameAnimation(kArrowFramePrefix, 1, 4, ".png", 0.5f)) {
        node->runAction(eng::RepeatForever::create(pass));
    }
}

eng::Sprite* createArrow()
{
    eng::Sprite* arrow = eng::Sprite::create(std::string(kArrowFramePrefix) + "1.png");
    return arrow != nullptr ? arrow : eng::Sprite::create();
}

}  // namespace qv
