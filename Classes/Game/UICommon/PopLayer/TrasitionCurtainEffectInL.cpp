/*
 * Switches scenes behind an animated curtain. The old scene stays on show while track 1 closes the
 * curtain, then the completion listener swaps the two scenes and, 0.2 s later, showOutAnimation
 * opens the curtain on track 2. The end of that second animation calls finish. If the curtain
 * can't be built, tick falls back to the base transition's clock.
 */
#include "Game/UICommon/PopLayer/TrasitionCurtainEffectInL.h"

#include "engine/Audio.h"
#include "engine/Scheduler.h"
#include "engine/spine/SkeletonAnimation.h"

extern float sizeScale;

namespace {
const float kCurtainSeconds = 2.2f;
const float kWideAspect = 1.7777778f;
}  // namespace

TrasitionCurtainEffectInL* TrasitionCurtainEffectInL::create(float duration, eng::Scene* scene)
{
    return create(duration, scene, "Images/animation/SceneTransition/skeleton.json",
                  "Images/animation/SceneTransition/curtain.atlas");
}

TrasitionCurtainEffectInL* TrasitionCurtainEffectInL::create(float duration, eng::Scene* scene,
                                                             const std::string& skeletonFile,
                                                             const std::string& atlasFile)
{
    auto* transition = new (std::nothrow) TrasitionCurtainEffectInL();
    if (transition != nullptr && transition->initWithDuration(duration, scene, skeletonFile, atlasFile)) {
        transition->autorelease();
        return transition;
    }
    delete transition;
    return nullptr;
}

bool TrasitionCurtainEffectInL::initWithDuration(float, eng::Scene* scene, const std::string& skeletonFile,
                                                 const std::string& atlasFile)
{
    if (!eng::TransitionScene::initWithDuration(kCurtainSeconds, scene)) {
        return false;
    }
    // A curtain that fails to load doesn't fail the transition: the pointer stays null, and
    // onEnter, showOutAnimation and tick each check for that.
    curtain = eng::spine::SkeletonAnimation::createWithJsonFile(skeletonFile, atlasFile, sizeScale * 0.5f);
    if (curtain == nullptr) {
        return true;  // the switch still happens, on the clock
    }
    const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    // Screens taller than 16:9 get a proportionally larger curtain: at 1080 by 2340 the ratio is
    // 2.167, so the scale grows by about 1.22. The width test avoids a division by zero.
    if (visible.width > 0 && visible.height / visible.width > kWideAspect) {
        curtain->setScale(curtain->getScale() * (visible.height / visible.width) / kWideAspect);
    }
    curtain->setPosition(eng::Vec2(visible.width / 2, visible.height / 2));
    addChild(curtain, 1);
    return true;
}

void TrasitionCurtainEffectInL::onEnter()
{
    eng::TransitionScene::onEnter();
    out_->setVisible(true);
    in_->setVisible(false);
    eng::AudioEngine::getInstance()->playEffect("sound/full_game_in.mp3");
    if (curtain == nullptr) {
        return;
    }
    eng::spine::TrackEntry* in = curtain->setAnimation(1, "Animation_Right_In", false);
    if (in == nullptr) {
        return;
    }
    // The swap waits for the closing animation to complete, so the change of scene happens behind
    // the curtain.
    curtain->setTrackCompleteListener(in, [this](eng::spine::TrackEntry*) {
        out_->setVisible(false);
        in_->setVisible(true);
        scheduleOnce([this](float dt) { showOutAnimation(dt); }, 0.2f, "showOutAnimation");
    });
}

void TrasitionCurtainEffectInL::showOutAnimation(float)
{
    eng::AudioEngine::getInstance()->playEffect("sound/full_game_out.mp3");
    eng::spine::TrackEntry* out = curtain != nullptr ? curtain->setAnimation(2, "Animation_Left_out", false) : nullptr;
    if (out == nullptr) {
        finish();
        return;
    }
    curtain->setTrackCompleteListener(out, [this](eng::spine::TrackEntry*) { finish(); });
}

void TrasitionCurtainEffectInL::tick(float dt)
{
    // While track 1 holds an animation the base tick is skipped, so the clock can't end the switch
    // before the opening animation has played.
    if (curtain == nullptr || curtain->getCurrent(1) == nullptr) {
        eng::TransitionScene::tick(dt);  // no curtain to wait for
        return;
    }
    elapsed_ += dt;
}
