#pragma once
// The chest bonus: a chest flies in, the player watches a rewarded video for diamonds (5 are
// given at once when no video is ready), may watch a second one for more, and claims. The
// host's delegate learns the claimed amount when the scene closes. The diamonds are credited
// by the reward service and the video export (or here, for the five given without a video);
// the reward pictures show what was credited.
//
// A main screen: the base scene fills the safe area, answers the back key and, while on stage,
// turns a paid diamond video into "onCreateDiamondAnimation", which refreshes the chest.
#include <map>
#include <string>

#include "engine/Event.h"
#include "engine/Node.h"
#include "template/ui/PNIAPScene.h"

namespace eng {
class EventCustom;
class Sprite;
namespace ext {
class ControlButton;
}
namespace spine {
class SkeletonAnimation;
}
}  // namespace eng

class ChestBonusSceneDelegate {
public:
    virtual ~ChestBonusSceneDelegate() = default;
    virtual void chestBonusClosed(int claimed) = 0;
};

class ChestBonusScene : public PNIAPScene {
public:
    // Where the balance is kept when a video is asked for; the reward is what it grew by.
    static const char* const kBalanceKey;  // "chestGameDiamond"

    // A new engine scene holding the chest (tag 1), its content layer (order 2) and its top
    // layer (order 3). The caller pushes or replaces it.
    static eng::Scene* scene();
    static ChestBonusScene* create();
    ~ChestBonusScene() override;

    bool init() override;
    void onEnter() override;
    void onExit() override;

    virtual ChestBonusSceneDelegate* getDelegate() const { return delegate; }
    virtual void setDelegate(ChestBonusSceneDelegate* d) { delegate = d; }
    virtual std::map<int, std::string> getChestBonusTokens() const { return chestBonusTokens; }
    virtual void setChestBonusTokens(const std::map<int, std::string>& tokens) { chestBonusTokens = tokens; }
    // The chest follows the balance ("onCreateDiamondAnimation"), not the base's video notice.
    void videoDismiss(int) override {}
    void videoDismissNext(int kind) override;

    void watchBtnClick(eng::Ref* sender);
    void doubleBtnClick(eng::Ref* sender);
    void claimBtnClick(eng::Ref* sender);
    void closeCallback(eng::Ref* sender);
    void newVideoDismissNext(eng::EventCustom* event);

    int getMode() const { return mode; }
    int getAmount() const { return amount; }
    int getSecondAmount() const { return secondAmount; }
    int getClaimed() const { return claimed; }
    eng::Layer* getContentLayer() const { return contentLayer; }
    eng::Layer* getTopLayer() const { return topLayer; }
    eng::spine::SkeletonAnimation* getChestSkeleton() const { return chestSkeleton; }
    eng::ext::ControlButton* getWatchButton() const { return watchButton; }
    eng::ext::ControlButton* getDoubleButton() const { return doubleButton; }
    eng::ext::ControlButton* getClaimButton() const { return claimButton; }
    eng::ext::ControlButton* getCloseButton() const { return closeButton; }
    eng::Sprite* getFirstRewardImage() const { return firstRewardImage; }
    eng::Sprite* getSecondRewardImage() const { return secondRewardImage; }
    // The picture of a reward of 5 ("sz_1") or 30 ("sz_2").
    static const char* rewardImageFor(int diamonds);

private:
    eng::ext::ControlButton* addButton(const char* image, void (ChestBonusScene::*handler)(eng::Ref*),
                                       eng::Node* parent, int order);
    eng::Sprite* addRewardImage(const char* image);
    // Asks for the video that leads to the mode (1 the reward, 2 the double).
    void watchVideo(int nextMode);
    // True while a video of the chest is out or its credit is on its way.
    bool videoAwaited();
    void addChestSkeleton();
    void onChestComplete(int track);
    void flyInDone();
    void refreshChest();
    void rewardShown();
    void doubleShown();
    // The chest's track-0 step: what its completion leads to.
    enum class ChestStep { FlyIn, Single, Double };
    // Plays the chest's opening animation (then mixing into its loop) for the step.
    void openChest(ChestStep next, const char* animation, const char* then);

    ChestBonusSceneDelegate* delegate = nullptr;
    std::map<int, std::string> chestBonusTokens;
    eng::Size designSize;
    eng::Layer* contentLayer = nullptr;  // retained
    eng::Layer* topLayer = nullptr;      // retained
    int mode = 0;
    int amount = 0;        // the first reward
    int secondAmount = 0;  // the reward of the double video
    int claimed = 0;
    bool awaitingVideo = false;  // a reward is to come from the balance kept at the request
    bool videoOut = false;       // the requested video showed and has not paid or ended yet
    int modeBeforeVideo = 0;
    bool closed = false;
    ChestStep chestStep = ChestStep::FlyIn;
    eng::spine::SkeletonAnimation* chestSkeleton = nullptr;
    eng::ext::ControlButton* watchButton = nullptr;
    eng::ext::ControlButton* doubleButton = nullptr;
    eng::ext::ControlButton* claimButton = nullptr;
    eng::ext::ControlButton* closeButton = nullptr;
    eng::Sprite* firstRewardImage = nullptr;
    eng::Sprite* secondRewardImage = nullptr;
    eng::EventListenerCustom* diamondListener = nullptr;
};
