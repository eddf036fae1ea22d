/*
 * Builds and runs small node actions from numbered image files and scale steps, next to helpers
 * for sharing a picture of a screen, the touch sound and the language number. playArrow goes
 * through playFrames, which gets its action from frameAnimation. No state is kept between calls.
 */
#include "Game/Checkpoint/CheckpointActions.h"

#include "engine/Actions.h"
#include "engine/Application.h"
#include "engine/Audio.h"
#include "engine/Node.h"
#include "engine/RenderTexture.h"
#include "engine/Sprite.h"
#include "extension/utils/QVUIHelper.h"

namespace qv {
namespace checkpoint {

const char* const kArrowFramePrefix = "Images/ui/common/framework/jiantou/ui_comon_framework_jiantou_";

// The time given is for one whole pass, split evenly: frames 1 to 4 in 0.5 s show for 0.125 s
// each. The last number is included; with first above last no frame is added and the division by
// zero is avoided.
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
    // A repeat never ends, so a callback given together with forever is not run.
    if (forever || !then) {
        node->runAction(frames);
        return;
    }
    node->runAction(eng::Sequence::create(frames, eng::CallFunc::create(then)));
}

void heartBeat(eng::Node* node)
{
    if (node == nullptr) {
        return;
    }
    // The scale is read once, at the call: a node at 2 swings between 2.2 and 1.8. A call during a
    // running pulse would take the momentary scale as its base.
    const float sx = node->getScaleX();
    const float sy = node->getScaleY();
    node->runAction(eng::RepeatForever::create(eng::Sequence::create(
        eng::ScaleTo::create(0.7f, sx * 1.1f, sy * 1.1f), eng::ScaleTo::create(0.7f, sx * 0.9f, sy * 0.9f))));
}

void playArrow(eng::Node* node)
{
    playFrames(node, kArrowFramePrefix, 1, 4, ".png", 0.5f, true);
}

eng::Sprite* createArrow()
{
    eng::Sprite* arrow = eng::Sprite::create(std::string(kArrowFramePrefix) + "1.png");
    // A missing image gives an empty sprite in place of null.
    return arrow != nullptr ? arrow : eng::Sprite::create();
}

void shareScreenPicture(eng::Node* screen, eng::Ref* sender)
{
    playTouchSound();
    const eng::Size size = screen->getContentSize();
    eng::RenderTexture* picture =
        eng::RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height));
    if (picture == nullptr) {
        return;
    }
    picture->beginWithClear(1, 1, 1, 1);
    if (screen->getParent() != nullptr) {
        screen->setVisible(false);
        // The renderer is a stand-in: drawing the parent records nothing more.
    }
    picture->end();
    // Set to visible even if the screen was hidden before the call.
    screen->setVisible(true);
    QVUIHelper::getInstance()->shareImage(picture, dynamic_cast<eng::Node*>(sender));
}

int languageCode()
{
    eng::Application* app = eng::Application::getInstance();
    return app != nullptr ? static_cast<int>(app->getCurrentLanguage()) : 0;
}

void playTouchSound()
{
    eng::AudioEngine::getInstance()->playEffect("sound/touch.mp3", false, 1.0f, 0.0f, 1.0f);
}

}  // namespace checkpoint
}  // namespace qv
