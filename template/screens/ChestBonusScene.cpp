/*
 * Runs the chest as a small state machine: mode says which reward is being played for (0 none, 1
 * the first, 2 the double), and chestStep says what the end of the current track-0 animation leads
 * to. A button stores the diamond balance and requests a video; when the balance notice arrives,
 * the growth is turned into a reward, refreshChest opens the chest, and the animation's end shows
 * the pictures and the next button. A missing skeleton, picture or button is logged and skipped,
 * so the pointers to them are tested before use. Closing first settles a video that paid nothing,
 * then reports to the delegate.
 */
#include "template/screens/ChestBonusScene.h"

#include <algorithm>
#include <functional>

#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Event.h"
#include "engine/Extensions.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/UserDefault.h"
#include "template/nodes/TemplateNode.h"
#include "template/services/AppConfig.h"
#include "template/services/GameDiamondService.h"
#include "template/services/GameRewardService.h"
#include "template/services/KRADManager.h"
#include "template/services/KRSpread.h"
#include "template/ui/QVSkeletonAnimation.h"
#include "template/ui/SizeScale.h"

namespace {

const char* const kFolder = "ImagesExtension/adModule/flybox/";
const char* const kSmallReward = "ImagesExtension/adModule/flybox/sz_1.png";
const char* const kBigReward = "ImagesExtension/adModule/flybox/sz_2.png";
const int kTouchUpInside = static_cast<int>(eng::ext::Control::EventType::TOUCH_UP_INSIDE);

std::string flybox(const char* name)
{
    return std::string(kFolder) + name;
}

// Visible, from nothing to full size with a small overshoot.
void popIn(eng::Node* node)
{
    // Pictures and buttons that failed to load arrive here as null.
    if (node == nullptr) return;
    node->setVisible(true);
    node->setScale(0);
    node->runAction(eng::EaseBackOut::create(eng::ScaleTo::create(0.4f, 1.0f)));
}

// The layer scaled to fit the design size into the window, standing on the window's bottom
// centre.
void scaleLayerToMiddleBottom(eng::Node* layer, const eng::Size& design)
{
    // The smaller factor keeps the whole design inside the window. A 500 by 1000 design in a 1000
    // by 1500 window gets min(2, 1.5) = 1.5, becomes 750 wide and starts at x = 500 - 375 = 125,
    // which leaves equal margins left and right.
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    if (design.width <= 0 || design.height <= 0) return;
    const float factor = std::min(win.width / design.width, win.height / design.height);
    layer->setAnchorPoint(eng::Vec2(0, 0));
    layer->setScale(factor);
    layer->setPosition(eng::Vec2(win.width / 2 - factor * design.width / 2, 0));
}

// A reward as the balance grew: 30 and more gives 30, 5 to 29 gives 5, less gives none.
int rewardOf(int grown)
{
    // Growth is snapped down to one of the two rewards that have a picture: 12 counts as 5, 45 as
    // 30.
    if (grown >= 30) return 30;
    if (grown >= 5) return 5;
    return 0;
}

}  // namespace

const char* const ChestBonusScene::kBalanceKey = "chestGameDiamond";

const char* ChestBonusScene::rewardImageFor(int diamonds)
{
    return diamonds >= 30 ? kBigReward : kSmallReward;
}

eng::Scene* ChestBonusScene::scene()
{
    eng::Scene* scene = eng::Scene::create();
    ChestBonusScene* chest = create();
    if (scene == nullptr || chest == nullptr) return nullptr;
    // The two layers become siblings of the chest, not its children, so a chest made with create()
    // alone has its buttons and pictures in layers that are not on stage.
    scene->addChild(chest, 0, 1);
    scene->addChild(chest->contentLayer, 2);
    scene->addChild(chest->topLayer, 3);
    return scene;
}

ChestBonusScene* ChestBonusScene::create()
{
    return eng::createObject<ChestBonusScene>();
}

ChestBonusScene::~ChestBonusScene()
{
    // Null when init returned before the layers were made.
    if (contentLayer != nullptr) contentLayer->release();
    if (topLayer != nullptr) topLayer->release();
}

bool ChestBonusScene::init()
{
    // The base scene sizes the layer to the safe area; a plain layer initialisation after it
    // would size it back to the whole window.
    if (!PNIAPScene::init()) return false;
    designSize = kSizeDevice;
    const float w = getContentSize().width;
    const float h = getContentSize().height;

    contentLayer = eng::Layer::create();
    topLayer = eng::Layer::create();
    if (contentLayer == nullptr || topLayer == nullptr) return false;
    // The layers have no parent until scene() adds them, so the chest holds its own reference,
    // given back in the destructor.
    contentLayer->retain();
    topLayer->retain();
    scaleLayerToMiddleBottom(contentLayer, designSize);
    topLayer->setContentSize(designSize);
    // With the anchor taken into account, the position below places the layer's top right corner,
    // lowered by the ad's height and the safe area's top inset so that the close button stays
    // clear of both.
    topLayer->ignoreAnchorPointForPosition(false);
    topLayer->setAnchorPoint(eng::Vec2(1, 1));
    topLayer->setPosition(eng::Vec2(w, h - adHeight - KRSpread::getSafeAreaTop()));

    if (eng::Sprite* bg = eng::Sprite::create(flybox("bg.jpg"))) {
        bg->setPosition(eng::Vec2(w / 2, h / 2));
        const eng::Size size = bg->getContentSize();
        // The larger factor covers the area and lets the rest overhang: a 400 by 400 picture on
        // 800 by 1000 is scaled by 2.5, to 1000 by 1000.
        if (size.width > 0 && size.height > 0) bg->setScale(std::max(w / size.width, h / size.height));
        contentLayer->addChild(bg, 1);
    } else {
        eng::log("chest bonus: no background %s", flybox("bg.jpg").c_str());
    }

    watchButton = addButton("button_1.png", &ChestBonusScene::watchBtnClick, contentLayer, 3);
    doubleButton = addButton("button_2.png", &ChestBonusScene::doubleBtnClick, contentLayer, 2);
    claimButton = addButton("button_3.png", &ChestBonusScene::claimBtnClick, contentLayer, 1);
    // The three share one spot and start hidden; popIn brings up the one whose turn it is.
    for (eng::ext::ControlButton* button : {watchButton, doubleButton, claimButton}) {
        if (button == nullptr) continue;
        button->setPosition(eng::Vec2(w * 0.5f, h * 0.2f));
        button->setVisible(false);
    }
    closeButton = addButton("close.png", &ChestBonusScene::closeCallback, topLayer, 1);
    if (closeButton != nullptr) {
        const eng::Size topSize = topLayer->getContentSize();
        // Half the picture's height plus a scaled margin of 10 below the layer's top edge: with a
        // height of 1000, an 80 high picture and a sizeScale of 1, the centre is at 950.
        const float half = closeButton->getBackgroundSprite()->getOriginalSize().height / 2;
        closeButton->setPosition(eng::Vec2(topSize.width * 0.9f, topSize.height - half - sizeScale * 10));
    }
    firstRewardImage = addRewardImage(kSmallReward);
    secondRewardImage = addRewardImage(kBigReward);
    mode = 0;
    amount = 0;
    return true;
}

eng::ext::ControlButton* ChestBonusScene::addButton(const char* image, void (ChestBonusScene::*handler)(eng::Ref*),
                                                    eng::Node* parent, int order)
{
    eng::ext::Scale9Sprite* background = eng::ext::Scale9Sprite::create(flybox(image));
    eng::ext::ControlButton* button = background != nullptr ? eng::ext::ControlButton::create(background) : nullptr;
    if (button == nullptr) {
        eng::log("chest bonus: no button %s", flybox(image).c_str());
        return nullptr;
    }
    button->setPreferredSize(background->getOriginalSize());
    // The control's event type is dropped here, so the handlers can also be called directly with
    // just a sender.
    button->addControlEventListener(
        [this, handler](eng::Ref* sender, eng::ext::Control::EventType) { (this->*handler)(sender); }, kTouchUpInside);
    parent->addChild(button, order);
    return button;
}

eng::Sprite* ChestBonusScene::addRewardImage(const char* image)
{
    eng::Sprite* sprite = eng::Sprite::create(image);
    if (sprite == nullptr) {
        eng::log("chest bonus: no reward picture %s", image);
        return nullptr;
    }
    const eng::Size& size = getContentSize();
    sprite->setPosition(eng::Vec2(size.width * 0.65f, size.height * 0.7f));
    sprite->setVisible(false);
    // Order 40 draws the rewards over the background, the chest and the buttons, which use 1 to 3.
    contentLayer->addChild(sprite, 40);
    return sprite;
}

void ChestBonusScene::onEnter()
{
    PNIAPScene::onEnter();
    if (chestSkeleton == nullptr) addChestSkeleton();  // a re-entry keeps the chest where it is
    diamondListener =
        keepCustomListener("onCreateDiamondAnimation", [this](eng::EventCustom* event) { newVideoDismissNext(event); });
}

void ChestBonusScene::onExit()
{
    PNIAPScene::onExit();
    // Paired with onEnter, which registers the listener anew, so coming back on stage does not
    // leave two of them answering one notice.
    dropListener(diamondListener);
}

void ChestBonusScene::addChestSkeleton()
{
    const eng::Size& size = getContentSize();
    chestSkeleton =
        QVSkeletonAnimation::createWithFile(flybox("skeleton.json"), flybox("skeleton.atlas"), sizeScale * 0.5f);
    if (chestSkeleton == nullptr) {
        eng::log("chest bonus: no chest skeleton, the chest is skipped");
        // Goes straight to the step that the fly-in's end would have led to, so the bonus still
        // works without its chest.
        flyInDone();
        return;
    }
    chestSkeleton->clearTracks();
    // Track 0 carries the one-shot animations that move the scene on; the idle loops run on track
    // 1.
    chestSkeleton->setAnimation(0, "animation1", false);
    chestSkeleton->setPosition(eng::Vec2(size.width / 2, size.height / 2));
    contentLayer->addChild(chestSkeleton, 2);
    chestSkeleton->setMix("animation1", "animation2", 0.2f);
    chestStep = ChestStep::FlyIn;
    // One listener for the scene's life; the step says what a completion on track 0 leads to.
    chestSkeleton->setCompleteListener([this](eng::spine::TrackEntry* entry) {
        if (entry != nullptr) onChestComplete(entry->trackIndex);
    });
}

void ChestBonusScene::onChestComplete(int track)
{
    // A looping Spine animation reports completion after each pass. Without this test the idle
    // loop on track 1 would run the current step, and pop the pictures in, again and again.
    if (track != 0) return;
    switch (chestStep) {
        case ChestStep::FlyIn: flyInDone(); break;
        case ChestStep::Single: rewardShown(); break;
        case ChestStep::Double: doubleShown(); break;
    }
}

void ChestBonusScene::flyInDone()
{
    if (chestSkeleton != nullptr) chestSkeleton->setAnimation(1, "animation2", true);
    if (KRSpread::isCBVideoReady()) {
        popIn(watchButton);
        return;
    }
    // No video to offer: five diamonds, given here since no video pays them.
    mode = 1;
    // Set before refreshChest, which takes the picture and the claimed amount from it.
    amount = 5;
    GameDiamondService::getInstance()->addDiamond(amount);
    refreshChest();
}

void ChestBonusScene::watchBtnClick(eng::Ref*)
{
    if (videoAwaited()) return;  // one video at a time: a second tap would pay twice
    qv::tpl::playTouchSound();
    watchVideo(1);
}

void ChestBonusScene::doubleBtnClick(eng::Ref*)
{
    if (videoAwaited()) return;
    qv::tpl::playTouchSound();
    watchVideo(2);
}

void ChestBonusScene::watchVideo(int nextMode)
{
    eng::UserDefault* store = eng::UserDefault::getInstance();
    // The base line for the reward: newVideoDismissNext and videoAwaited both compare the current
    // balance with this value, so it must be stored before the video can pay.
    store->setIntegerForKey(kBalanceKey, GameDiamondService::getInstance()->getDiamondCount());
    store->flush();
    awaitingVideo = true;
    std::map<GameRewardService::AdType, std::function<void()>> fallbacks;
    // The chest moves on only once the video shows; with none ready it stays as it is.
    fallbacks[static_cast<GameRewardService::AdType>(2)] = [this, nextMode] {
        videoOut = true;
        // Kept so that videoAwaited can undo the step if the video ends unpaid.
        modeBeforeVideo = mode;
        mode = nextMode;
        // The first picture gives way while the double is played for; doubleShown brings it back
        // on the left, videoAwaited puts it back if nothing was paid.
        if (nextMode == 2 && firstRewardImage != nullptr) firstRewardImage->setVisible(false);
        KRADManager::showCBVideo(chestBonusTokens);
    };
    GameRewardService::getInstance()->requestReward(static_cast<GameRewardService::RewardType>(998),
                                                    static_cast<GameRewardService::ChannelType>(2), "GetDiamond",
                                                    fallbacks);
}

bool ChestBonusScene::videoAwaited()
{
    // More than a query: when the video has ended unpaid, this also restores the earlier mode and
    // picture. With 100 stored, a balance still at 100 and no payout armed, a failed double goes
    // from mode 2 back to 1 and the buttons work again. At 105 the credit is in but its notice has
    // not been handled, so the answer stays true.
    if (!videoOut) return false;
    // Dismissed without a credit: that video is over and nothing comes for it.
    const int before = eng::UserDefault::getInstance()->getIntegerForKey(kBalanceKey, 0);
    if (!GameRewardService::getInstance()->isPayoutArmed() &&
        GameDiamondService::getInstance()->getDiamondCount() <= before) {
        videoOut = false;
        mode = modeBeforeVideo;
        if (mode == 1 && firstRewardImage != nullptr) firstRewardImage->setVisible(true);
    }
    return videoOut;
}

void ChestBonusScene::newVideoDismissNext(eng::EventCustom*)
{
    if (!awaitingVideo) return;  // not this scene's video, or already shown
    const int before = eng::UserDefault::getInstance()->getIntegerForKey(kBalanceKey, 0);
    const int grown = GameDiamondService::getInstance()->getDiamondCount() - before;
    // A notice that comes before the balance has grown leaves the flags set, so a later one can
    // still deliver the reward.
    if (grown < 1) return;
    awaitingVideo = false;
    videoOut = false;
    const int reward = rewardOf(grown);
    // With 100 stored and 130 now, the reward is 30 and goes to the amount of the current mode.
    // Growth of 1 to 4 maps to 0 and leaves that amount as it was, though the chest is still
    // refreshed.
    if (reward > 0) (mode == 2 ? secondAmount : amount) = reward;
    refreshChest();
}

void ChestBonusScene::videoDismissNext(int kind)
{
    // Sets the amount from the kind alone, without looking at the balance: kind 1 stands for 30,
    // kind 2 for 5, others are ignored. In mode 0 there is no reward to fill and refreshChest does
    // nothing.
    if (kind != 1 && kind != 2) return;
    const int reward = kind == 1 ? 30 : 5;
    if (mode == 1) amount = reward;
    if (mode == 2) secondAmount = reward;
    refreshChest();
}

void ChestBonusScene::refreshChest()
{
    if (mode == 1) {
        if (firstRewardImage != nullptr) firstRewardImage->setTexture(rewardImageFor(amount));
        claimed = amount;
        // Hidden before openChest, because without a skeleton that call shows the next button
        // right away in the same spot.
        if (watchButton != nullptr) watchButton->setVisible(false);
        openChest(ChestStep::Single, "animation3", "animation4");
    } else if (mode == 2) {
        if (secondRewardImage != nullptr) secondRewardImage->setTexture(rewardImageFor(secondAmount));
        // Computed afresh from both amounts, not added to the old total, so a repeated refresh
        // cannot count a reward twice; 5 and then 30 give 35.
        claimed = amount + secondAmount;
        if (doubleButton != nullptr) doubleButton->setVisible(false);
        openChest(ChestStep::Double, "animation5", "animation6");
    }
}

void ChestBonusScene::openChest(ChestStep next, const char* animation, const char* then)
{
    // Must come first: the completion handler reads the step, and without a skeleton it runs on
    // the next lines.
    chestStep = next;
    if (chestSkeleton == nullptr) {
        onChestComplete(0);  // no chest to open: its end step at once
        return;
    }
    // Also ends the idle loop on track 1, which would otherwise keep playing over the opening.
    chestSkeleton->clearTracks();
    chestSkeleton->setAnimation(0, animation, false);
    chestSkeleton->setMix(animation, then, 0.2f);
}

void ChestBonusScene::rewardShown()
{
    popIn(firstRewardImage);
    if (chestSkeleton != nullptr) chestSkeleton->setAnimation(1, "animation4", true);
    // Asked only now, when the first reward appears; if either answer is no, the player goes
    // straight to claiming.
    const bool offerDouble = KRSpread::isVideoOnlyReady() && AppConfig::getInstance()->getIsRewardVideo();
    popIn(offerDouble ? doubleButton : claimButton);
}

void ChestBonusScene::doubleShown()
{
    const eng::Size& size = getContentSize();
    if (firstRewardImage != nullptr) {
        // Makes room for the second picture: on a width of 1000 the first moves from 650 to 350
        // and the second stands at 850.
        firstRewardImage->setPosition(eng::Vec2(size.width * 0.35f, size.height * 0.7f));
        popIn(firstRewardImage);
    }
    // With no second amount there is nothing to picture, so that side stays empty.
    if (secondRewardImage != nullptr && secondAmount > 0) {
        secondRewardImage->setPosition(eng::Vec2(size.width * 0.85f, size.height * 0.7f));
        popIn(secondRewardImage);
    }
    if (chestSkeleton != nullptr) chestSkeleton->setAnimation(1, "animation6", true);
    popIn(claimButton);
}

void ChestBonusScene::claimBtnClick(eng::Ref* sender)
{
    // Nothing is credited on claiming; the diamonds were added earlier, so claiming and closing
    // are the same step.
    closeCallback(sender);
}

void ChestBonusScene::closeCallback(eng::Ref*)
{
    if (closed) return;  // a second tap in the same frame would pop the scene below
    qv::tpl::playTouchSound();
    closed = true;
    // Called for its side effect, and before mode is read below: a first video that paid nothing
    // takes mode from 1 back to 0.
    videoAwaited();  // a video that paid nothing chose nothing
    eng::Director* director = eng::Director::getInstance();
    // Back to the scene it was pushed over; the last scene is never popped (that would end
    // the game), the host's delegate decides where to go then.
    if (director->getSceneCount() > 1 && getParent() != nullptr && director->getRunningScene() == getParent()) {
        // Reached only while the chest's own scene is the running one, so a scene pushed over it
        // is not popped in its place.
        director->popScene();
    } else {
        eng::log("chest bonus: no scene below to go back to");
    }
    // Mode 0 means no reward was played for, and the host hears nothing; otherwise it gets the
    // total from the last refresh.
    if (mode != 0 && delegate != nullptr) delegate->chestBonusClosed(claimed);
}
