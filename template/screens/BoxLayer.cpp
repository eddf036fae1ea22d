/*
 * Shows a reward chest over a dimming mask, in two stages chosen by the flag given to show. Init
 * builds the mask, the chest skeleton and the close button; show(false) adds the shaking chest
 * with its open button, and show(true) plays the opening, reveals the reward and tells the
 * delegate. The reward picture has to be set before the first opened show, because the reveal
 * skeleton is built only once. Both skeletons are optional and a missing one is logged, but the
 * mask is required, since show and hide use it unchecked.
 */
#include "template/screens/BoxLayer.h"

#include "engine/Actions.h"
#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/Event.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/Widgets.h"
#include "template/services/KRAD.h"
#include "template/ui/QVSkeletonAnimation.h"
#include "template/ui/SizeScale.h"

namespace {
const char* const kFont = "Fonts/TaiLeb.ttf";
const char* const kChest = "ImagesExtension/adModule/chest/";
}  // namespace

BoxLayer* BoxLayer::create()
{
    return eng::createObject<BoxLayer>();
}

bool BoxLayer::init()
{
    if (!eng::Layer::init()) return false;
    visibleSize = eng::Director::getInstance()->getVisibleSize();
    const float adHeight = KRAD::getAdHeight();
    rewardSet = false;

    // The mask leaves the ad's height free at the top: 1136 visible with an ad of 100 gives a mask
    // 1036 high. Its alpha of 90 is replaced by the opacity of 200 set below.
    maskLayer = eng::LayerColor::create(eng::Color4B(0, 0, 0, 90), visibleSize.width, visibleSize.height - adHeight);
    if (maskLayer == nullptr) return false;
    maskLayer->setPosition(eng::Vec2(0, 0));
    maskLayer->setOpacity(200);
    auto* swallow = eng::EventListenerTouchOneByOne::create();
    swallow->setSwallowTouches(true);
    // Returning true claims the touch, and with swallowing on it goes no further to what lies
    // beneath. The mask's own buttons are drawn in front of it, so they are asked first.
    swallow->onTouchBegan = [](eng::Touch*, eng::Event*) { return true; };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(swallow, maskLayer);
    addChild(maskLayer);

    const std::string folder = kChest;
    chestSkeleton = QVSkeletonAnimation::createWithFile(folder + "box.json", folder + "box.atlas", sizeScale * 0.4f);
    if (chestSkeleton != nullptr) {
        maskLayer->addChild(chestSkeleton);
    } else {
        eng::log("box layer: no chest skeleton");
    }
    const eng::Size mask = maskLayer->getContentSize();
    // Placed by fractions of the mask rather than the screen, so it stays clear of the ad strip.
    // It has to exist before show, which hides it once the chest opens.
    closeBoxBtn = eng::ui::Button::create(folder + "ui_close.png", "", "", eng::ui::TextureResType::LOCAL);
    if (closeBoxBtn != nullptr) {
        closeBoxBtn->setPosition(eng::Vec2(mask.width * 0.95f, mask.height * 0.95f));
        maskLayer->addChild(closeBoxBtn, 1);
    }
    return true;
}

eng::Vec2 BoxLayer::centre() const
{
    // Uses the whole visible area, ad strip included, unlike the buttons and the caption, which
    // are placed within the mask.
    return eng::Vec2(visibleSize.width / 2, visibleSize.height / 2);
}

void BoxLayer::addLabel(eng::Node* parent, const std::string& text, float size, const eng::Color4B& outline,
                        const eng::Vec2& position)
{
    eng::Label* label = eng::Label::createWithTTF(text, kFont, size);
    if (label == nullptr) return;
    // The outline width is cut to a whole number: a sizeScale of 1.7 gives 1.
    label->enableOutline(outline, static_cast<int>(sizeScale));
    label->setTextColor(eng::Color4B::WHITE);
    label->setPosition(position);
    parent->addChild(label);
}

void BoxLayer::show(bool opened)
{
    eng::AudioEngine* audio = eng::AudioEngine::getInstance();
    const std::string folder = kChest;
    const eng::Size mask = maskLayer->getContentSize();
    if (!opened) {
        audio->playEffect("sound/full_game_in.mp3");
        if (chestSkeleton != nullptr) {
            // The mix blends the two animations over 0.2 s, so the chest does not jump when the
            // appearing gives way to the shaking.
            chestSkeleton->setMix("chest_appear", "chest_shake", 0.2f);
            chestSkeleton->setAnimation(0, "chest_appear", false);
            chestSkeleton->addAnimation(0, "chest_shake", true);  // once the appearing ends
            chestSkeleton->setEventListener([this](eng::spine::TrackEntry*, eng::spine::SpineEvent* event) {
                // The sound is tied to an event inside the animation, so it repeats in time with
                // the shaking. Each new sound replaces the stored id, which leaves stopShakeSound
                // able to stop just the latest one.
                if (event != nullptr && event->name == "ChestShake") {
                    shakeSoundId = eng::AudioEngine::getInstance()->playEffect("sound/chestShaking.mp3");
                }
            });
            chestSkeleton->setPosition(centre());
        }
        openBoxBtn = eng::ui::Button::create(folder + "ui_button.png");
        if (openBoxBtn == nullptr) {
            eng::log("box layer: no open button");
            return;
        }
        openBoxBtn->setPosition(eng::Vec2(mask.width * 0.5f, mask.height * 0.2f));
        maskLayer->addChild(openBoxBtn, 1);
        addLabel(maskLayer, "Open the Box", sizeScale * 18, eng::Color4B(0, 0, 255, 255),
                 eng::Vec2(mask.width * 0.5f, mask.height * 0.3f));
        const eng::Size button = openBoxBtn->getContentSize();
        if (eng::Sprite* video = eng::Sprite::create(folder + "ui_video.png")) {
            // Children of the button use its own coordinates: on one 200 wide, the video icon is
            // centred at x 32 and the text at x 120.
            video->setPosition(eng::Vec2(button.width * 0.16f, button.height * 0.55f));
            openBoxBtn->addChild(video);
        }
        openBoxBtn->setZoomScale(0);
        addLabel(openBoxBtn, "Watch Video", sizeScale * 16, eng::Color4B(0, 0, 0, 255),
                 eng::Vec2(button.width * 0.6f, button.height * 0.5f));
        // Reached only when the open button exists; the early return above leaves the flag as it
        // was.
        isWatchVideo = true;
        return;
    }
    // From here on the layer no longer offers its close button.
    if (closeBoxBtn != nullptr) closeBoxBtn->setVisible(false);
    audio->playEffect("sound/level_completed.mp3");
    if (chestSkeleton != nullptr) {
        chestSkeleton->setMix("chest_open", "chest_open_repeat", 0.2f);
        chestSkeleton->setAnimation(0, "chest_open", false);
        chestSkeleton->addAnimation(0, "chest_open_repeat", true);
        chestSkeleton->setPosition(centre());
    }
    // Made on the first opened show and kept afterwards, so a later setReward does not change the
    // picture already shown.
    if (diamondSkeleton == nullptr) {
        diamondSkeleton = QVSkeletonAnimation::createWithFile("ImagesExtension/adModule/chest_diamond/diamond.json",
                                                              "ImagesExtension/adModule/chest_diamond/diamond.atlas",
                                                              sizeScale * 0.4f);
        if (diamondSkeleton != nullptr) {
            // The picture is swapped in only when a reward was set. If the swap fails, the
            // skeleton still appears, with the failure logged.
            if (rewardSet && !diamondSkeleton->setAttachmentTexture("diamond_1", "key/key", rewardPath)) {
                eng::log("box layer: reward picture %s not shown", rewardPath.c_str());
            }
            diamondSkeleton->setPosition(centre());
            maskLayer->addChild(diamondSkeleton);
            diamondSkeleton->setMix("diamon_appear", "diamond_blink", 0.2f);
            diamondSkeleton->setAnimation(0, "diamon_appear", false);
            diamondSkeleton->addAnimation(0, "diamond_blink", true);
        } else {
            eng::log("box layer: no diamond skeleton");
        }
    }
    // Called as soon as the animations have been started, not when they end, and also when a
    // skeleton is missing.
    if (boxDelegate != nullptr) boxDelegate->boxLayerOpened(true);
}

void BoxLayer::hide(bool animated, bool remove)
{
    if (!animated) {
        maskLayer->setOpacity(0);
        // Removal may release this layer, so nothing touches its members afterwards.
        if (remove) removeFromParentAndCleanup(true);
        return;
    }
    // Stops an earlier fade, so that two do not work on the opacity together.
    maskLayer->stopAllActions();
    maskLayer->runAction(eng::FadeTo::create(0.4f, 0));
    // The delay equals the fade time, so the layer goes just as the mask reaches zero. It runs on
    // the layer itself, because the whole layer is removed and not only the mask.
    if (remove) runAction(eng::Sequence::create({eng::DelayTime::create(0.4f), eng::RemoveSelf::create(true)}));
}

void BoxLayer::setReward(const std::string& path)
{
    // A separate flag, so that an empty path still counts as a reward having been set.
    rewardSet = true;
    rewardPath = path;
}

void BoxLayer::stopShakeSound()
{
    // An id of 0 stands for no sound to stop.
    if (shakeSoundId != 0) eng::AudioEngine::getInstance()->stopEffect(shakeSoundId);
}
