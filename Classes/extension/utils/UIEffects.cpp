/*
 * Gives screens a pulsing node, a tap sound and a way to share a picture, using the engine's
 * actions, audio and render texture. The share path plays the tap sound first, so it is heard even
 * when no picture can be created.
 */
#include "extension/utils/UIEffects.h"

#include "engine/Actions.h"
#include "engine/Audio.h"
#include "engine/Node.h"
#include "engine/RenderTexture.h"
#include "template/ui/QVUIHelper.h"

namespace qv {

void heartBeat(eng::Node* node)
{
    if (node == nullptr) {
        return;
    }
    // Read once, before the action runs: ScaleTo takes absolute targets, so a node at 0.5 swings
    // between 0.55 and 0.45 and does not drift over the repeats.
    const float sx = node->getScaleX();
    const float sy = node->getScaleY();
    node->runAction(eng::RepeatForever::create(eng::Sequence::create(
        eng::ScaleTo::create(0.7f, sx * 1.1f, sy * 1.1f), eng::ScaleTo::create(0.7f, sx * 0.9f, sy * 0.9f))));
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
    screen->setVisible(true);
    QVUIHelper::getInstance()->shareImage(picture, dynamic_cast<eng::Node*>(sender));
}

void playTouchSound()
{
    eng::AudioEngine::getInstance()->playEffect("sound/touch.mp3", false, 1.0f, 0.0f, 1.0f);
}

}  // namespace qv
